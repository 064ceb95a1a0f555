#pragma once

#include "engine/routine/Routine.h"

#include <cstdint>
#include <memory>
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
        int resuming = 0;
        bool finished = false;
    };

    void Resume(Entry& entry, Routine::Handle at);
    void Finish(Entry& entry);
    bool Due(const Entry& entry, Routine::Handle leaf) const;
    Entry* FindEntry(RoutineHandle handle) const;

    std::vector<std::unique_ptr<Entry>> entries_;
    std::uint64_t nextId_ = 1;
    int ticking_ = 0;
};

} // namespace engine
