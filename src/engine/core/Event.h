#pragma once

#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

namespace engine {

// A callback list that components subscribe to when created and leave when destroyed.
// Subscribing or leaving from inside a callback is safe: a callback added during Invoke
// waits for the next Invoke, one removed during Invoke is not called again.
template <class... Args> class Event {
public:
    using Handler = std::function<void(Args...)>;

    struct Subscription {
        std::uint64_t id = 0;
        explicit operator bool() const { return id != 0; }
        bool operator==(const Subscription&) const = default;
    };

    Subscription Subscribe(Handler handler) {
        if (!handler) {
            return {};
        }
        const Subscription subscription{nextId_++};
        entries_.push_back({subscription.id, std::move(handler)});
        return subscription;
    }

    void Unsubscribe(Subscription subscription) {
        for (Entry& entry : entries_) {
            if (entry.id == subscription.id) {
                entry.id = 0;
            }
        }
        if (invoking_ == 0) {
            RemoveLeft();
        }
    }

    void Invoke(Args... args) {
        // Ends the invocation even when a handler throws, so the list is tidied again.
        struct Invocation {
            Event& event;
            explicit Invocation(Event& event) : event(event) { ++event.invoking_; }
            ~Invocation() {
                if (--event.invoking_ == 0) {
                    event.RemoveLeft();
                }
            }
        };
        const Invocation invocation(*this);
        const size_t count = entries_.size();
        for (size_t i = 0; i < count; ++i) {
            if (entries_[i].id == 0) {
                continue;
            }
            // A copy, so a handler that subscribes (and grows the list) cannot pull its own
            // function out from under itself.
            const Handler handler = entries_[i].handler;
            handler(args...);
        }
    }

    void Clear() {
        for (Entry& entry : entries_) {
            entry.id = 0;
        }
        if (invoking_ == 0) {
            entries_.clear();
        }
    }

    bool empty() const {
        for (const Entry& entry : entries_) {
            if (entry.id != 0) {
                return false;
            }
        }
        return true;
    }

private:
    struct Entry {
        std::uint64_t id;
        Handler handler;
    };

    void RemoveLeft() {
        std::erase_if(entries_, [](const Entry& entry) { return entry.id == 0; });
    }

    std::vector<Entry> entries_;
    std::uint64_t nextId_ = 1;
    int invoking_ = 0;
};

} // namespace engine
