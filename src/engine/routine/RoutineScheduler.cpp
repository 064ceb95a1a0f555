#include "engine/routine/RoutineScheduler.h"

#include "engine/time/Time.h"

#include <algorithm>

namespace engine {

RoutineHandle RoutineScheduler::Start(const Component* owner, Routine routine) {
    if (routine.done()) {
        return {};
    }
    auto entry = std::make_unique<Entry>();
    entry->id = nextId_++;
    entry->owner = owner;
    entry->routine = std::move(routine);
    entry->lastFrame = Time::frameCount();
    Entry& started = *entry;
    entries_.push_back(std::move(entry));
    const RoutineHandle handle{started.id};
    Resume(started, started.routine.handle());
    return handle;
}

void RoutineScheduler::Resume(Entry& entry, Routine::Handle at) {
    ++entry.resuming;
    at.resume();
    --entry.resuming;
    if (entry.resuming == 0 && (entry.finished || entry.routine.done())) {
        Finish(entry);
    }
}

void RoutineScheduler::Finish(Entry& entry) {
    entry.finished = true;
    if (entry.resuming == 0) {
        entry.routine = Routine();
    }
    if (ticking_ == 0) {
        std::erase_if(entries_, [](const auto& e) { return e->finished && e->resuming == 0; });
    }
}

void RoutineScheduler::Stop(RoutineHandle handle) {
    if (Entry* entry = FindEntry(handle)) {
        Finish(*entry);
    }
}

void RoutineScheduler::StopAll(const Component* owner) {
    for (size_t i = 0; i < entries_.size(); ++i) {
        Entry& entry = *entries_[i];
        if (entry.owner == owner && !entry.finished) {
            ++ticking_; // keep the list in place while stopping
            Finish(entry);
            --ticking_;
        }
    }
    if (ticking_ == 0) {
        std::erase_if(entries_, [](const auto& e) { return e->finished && e->resuming == 0; });
    }
}

bool RoutineScheduler::IsRunning(RoutineHandle handle) const {
    const Entry* entry = FindEntry(handle);
    return entry != nullptr && !entry->finished;
}

bool RoutineScheduler::Due(const Entry& entry, Routine::Handle leaf) const {
    if (Time::frameCount() <= entry.lastFrame) {
        return false;
    }
    const RoutineWait& wait = leaf.promise().wait;
    switch (wait.kind) {
    case RoutineWait::Kind::NextFrame:
        return true;
    case RoutineWait::Kind::GameSeconds:
        return Time::timeAsDouble() >= wait.until;
    case RoutineWait::Kind::RealSeconds:
        return Time::unscaledTimeAsDouble() >= wait.until;
    case RoutineWait::Kind::Until:
        return !wait.condition || wait.condition();
    }
    return true;
}

void RoutineScheduler::Tick() {
    ++ticking_;
    const size_t count = entries_.size();
    for (size_t i = 0; i < count; ++i) {
        Entry& entry = *entries_[i];
        if (entry.finished || entry.routine.done()) {
            continue;
        }
        Routine::Handle leaf = entry.routine.handle();
        while (leaf.promise().child) {
            leaf = leaf.promise().child;
        }
        if (Due(entry, leaf)) {
            entry.lastFrame = Time::frameCount();
            Resume(entry, leaf);
        }
    }
    --ticking_;
    if (ticking_ == 0) {
        std::erase_if(entries_, [](const auto& e) { return e->finished && e->resuming == 0; });
    }
}

void RoutineScheduler::Clear() {
    ++ticking_;
    for (auto& entry : entries_) {
        Finish(*entry);
    }
    --ticking_;
    std::erase_if(entries_, [](const auto& e) { return e->finished && e->resuming == 0; });
}

size_t RoutineScheduler::runningCount() const {
    return static_cast<size_t>(std::count_if(entries_.begin(), entries_.end(),
                                             [](const auto& e) { return !e->finished; }));
}

RoutineScheduler::Entry* RoutineScheduler::FindEntry(RoutineHandle handle) const {
    for (const auto& entry : entries_) {
        if (entry->id == handle.id) {
            return entry.get();
        }
    }
    return nullptr;
}

} // namespace engine
