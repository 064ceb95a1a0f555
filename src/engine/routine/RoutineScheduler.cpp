/*
 * Runs routines from their start to their end, one step per frame at most. Start runs a routine to
 * its first wait, and Tick later resumes those whose wait is over. Routines can start or stop
 * others, or themselves, while running, so two counters delay the cleanup: listHeld_ keeps entries
 * in the list, and an entry's resuming count keeps its coroutine frame alive. Finish marks an
 * entry, EndFrame destroys its frame and RemoveFinished erases it.
 */
#include "engine/routine/RoutineScheduler.h"

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/time/Time.h"

#include <algorithm>
#include <spdlog/spdlog.h>

namespace engine {

RoutineHandle RoutineScheduler::Start(const Component* owner, Routine routine) {
    if (routine.done()) {
        return {};
    }
    auto entry = std::make_unique<Entry>();
    entry->id = nextId_++;
    entry->owner = owner;
    entry->routine = std::move(routine);
    // Marks this frame as used, so a Tick in the same frame does not resume the routine again.
    entry->lastFrame = Time::frameCount();
    // Taken before the move empties `entry`. The list holds pointers, so the reference survives
    // when the vector grows.
    Entry& started = *entry;
    entries_.push_back(std::move(entry));
    ++runningPerOwner_[owner];
    const RoutineHandle handle{started.id};
    ++listHeld_; // the first run may stop other routines; `started` must stay put
    Resume(started, started.routine.handle());
    --listHeld_;
    RemoveFinished();
    return handle;
}

// `at` may be a nested routine, while `entry` stands for the outermost one. A routine that was
// stopped during its own run is only marked then, and its frame is destroyed here once control is
// back.
void RoutineScheduler::Resume(Entry& entry, Routine::Handle at) {
    ++entry.resuming;
    at.resume();
    --entry.resuming;
    // Only the outermost promise is checked: a nested failure is rethrown in the awaiting routine
    // and gets this far only if nothing catches it.
    if (const Routine::Handle root = entry.routine.handle(); root && root.promise().failure) {
        ReportFailure(entry, root.promise().failure);
    }
    if (entry.resuming == 0 && (entry.finished || entry.routine.done())) {
        Finish(entry);
    }
}

void RoutineScheduler::ReportFailure(Entry& entry, const std::exception_ptr& failure) {
    // The text is taken first because `failure` refers to the very field that is cleared at the
    // end.
    const std::string what = ExceptionText(failure);
    if (entry.owner != nullptr) {
        spdlog::error("a routine of {} on '{}' stopped by an exception: {}",
                      ComponentTypeName(*entry.owner), entry.owner->gameObject().name, what);
    } else {
        spdlog::error("a routine stopped by an exception: {}", what);
    }
    // Reported once; the routine has ended and its frame goes with Finish.
    entry.routine.handle().promise().failure = nullptr;
}

void RoutineScheduler::Finish(Entry& entry) {
    if (!entry.finished) {
        entry.finished = true;
        anyFinished_ = true;
        const auto owned = runningPerOwner_.find(entry.owner);
        // An owner with two running routines goes from 2 to 1 and stays; the next finish reaches 0
        // and removes it, which lets StopAll return early.
        if (owned != runningPerOwner_.end() && --owned->second <= 0) {
            runningPerOwner_.erase(owned);
        }
    }
    // Destroying a coroutine that is not suspended is undefined, so a running one is left for
    // Resume or Tick to finish.
    if (entry.resuming == 0) {
        EndFrame(entry);
    }
    RemoveFinished();
}

// Moving the routine out first leaves the entry with an empty one, which counts as done, so a
// second call does nothing.
void RoutineScheduler::EndFrame(Entry& entry) {
    // Destroying the frame runs the routine's local destructors, which may start or stop
    // routines; the entry must not be erased under them.
    ++listHeld_;
    { const Routine ended = std::move(entry.routine); }
    --listHeld_;
}

void RoutineScheduler::RemoveFinished() {
    if (listHeld_ > 0 || !anyFinished_) {
        return;
    }
    anyFinished_ = false;
    std::erase_if(entries_, [](const auto& entry) {
        return entry->finished && entry->resuming == 0 && entry->routine.done();
    });
}

void RoutineScheduler::Stop(RoutineHandle handle) {
    if (Entry* entry = FindEntry(handle); entry != nullptr && !entry->finished) {
        Finish(*entry);
    }
}

void RoutineScheduler::StopAll(const Component* owner) {
    if (!runningPerOwner_.contains(owner)) {
        return;
    }
    ++listHeld_;
    // Indexing with a fresh size each time copes with growth: a routine that a destructor starts
    // for this owner during the loop is stopped as well.
    for (size_t i = 0; i < entries_.size(); ++i) {
        Entry& entry = *entries_[i];
        if (entry.owner == owner && !entry.finished) {
            Finish(entry);
        }
    }
    --listHeld_;
    RemoveFinished();
}

bool RoutineScheduler::IsRunning(RoutineHandle handle) const {
    const Entry* entry = FindEntry(handle);
    return entry != nullptr && !entry->finished;
}

bool RoutineScheduler::Due(const Entry& entry, Routine::Handle leaf) const {
    // Tested before the wait, so a condition is not called in a frame the routine has already run
    // in.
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
    ++listHeld_;
    // Routines started during this tick wait for the next frame.
    const size_t count = entries_.size();
    for (size_t i = 0; i < count; ++i) {
        Entry& entry = *entries_[i];
        if (entry.finished || entry.routine.done()) {
            continue;
        }
        // Follows the child links to the innermost routine, the one really waiting. If A awaits B
        // and B awaits C, C is resumed, and its end passes control back to B.
        Routine::Handle leaf = entry.routine.handle();
        while (leaf.promise().child) {
            leaf = leaf.promise().child;
        }
        ++entry.resuming; // a wait condition may stop its own routine
        bool due = false;
        try {
            due = Due(entry, leaf);
        } catch (const std::exception& error) {
            spdlog::error("routine stopped by an exception in its wait condition: {}",
                          error.what());
            // The resuming count is still raised, so this only marks the entry. The frame is freed
            // by the Finish after the count drops, because the condition being called lives inside
            // that frame.
            Finish(entry);
        } catch (...) {
            spdlog::error("routine stopped by an unknown exception in its wait condition");
            Finish(entry);
        }
        --entry.resuming;
        if (entry.finished) {
            Finish(entry);
        } else if (due) {
            entry.lastFrame = Time::frameCount();
            Resume(entry, leaf);
        }
    }
    --listHeld_;
    RemoveFinished();
}

void RoutineScheduler::Clear() {
    ++listHeld_;
    // Entries already finished pass through harmlessly; one that is running now is only marked and
    // ends when control returns to it.
    for (size_t i = 0; i < entries_.size(); ++i) {
        Finish(*entries_[i]);
    }
    --listHeld_;
    RemoveFinished();
}

size_t RoutineScheduler::runningCount() const {
    return static_cast<size_t>(std::count_if(entries_.begin(), entries_.end(),
                                             [](const auto& entry) { return !entry->finished; }));
}

// Also finds entries that have finished but are not erased yet, so callers must check `finished`.
RoutineScheduler::Entry* RoutineScheduler::FindEntry(RoutineHandle handle) const {
    for (const auto& entry : entries_) {
        if (entry->id == handle.id) {
            return entry.get();
        }
    }
    return nullptr;
}

} // namespace engine
