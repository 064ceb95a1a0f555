#pragma once

#include "engine/routine/Routine.h"

#include <cstdint>
#include <exception>
#include <memory>
#include <unordered_map>
#include <vector>

namespace engine {

class Component;

// Keeps the running routines of every component and resumes those whose wait is over.
class RoutineScheduler {
public:
    RoutineHandle Start(const Component* owner, Routine routine);
    void Stop(RoutineHandle handle);
    void StopAll(const Component* owner);
    bool IsRunning(RoutineHandle handle) const;
    void Tick();
    void Clear();
    size_t runningCount() const;

private:
    struct Entry {
        std::uint64_t id = 0;
        const Component* owner = nullptr;
        Routine routine;
        int lastFrame = 0;
        // Nonzero while the routine's code (or its wait condition) is on the call stack: its
        // frame must outlive that, so a stop only marks it and the frame goes afterwards.
        int resuming = 0;
        bool finished = false;
    };

    void Resume(Entry& entry, Routine::Handle at);
    void ReportFailure(Entry& entry, const std::exception_ptr& failure);
    void Finish(Entry& entry);
    void EndFrame(Entry& entry);
    void RemoveFinished();
    bool Due(const Entry& entry, Routine::Handle leaf) const;
    Entry* FindEntry(RoutineHandle handle) const;

    std::vector<std::unique_ptr<Entry>> entries_;
    // Running routines per owner, so stopping a component without any costs nothing.
    std::unordered_map<const Component*, int> runningPerOwner_;
    std::uint64_t nextId_ = 1;
    // Nonzero while a caller walks entries_ by index: finished entries stay until it is done.
    int listHeld_ = 0;
    bool anyFinished_ = false;
};

} // namespace engine
