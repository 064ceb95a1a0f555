/*
 * Collects one unsubscribe closure per subscription and runs them on Clear or on destruction, so a
 * handler that captures its owner goes when the owner does.
 */
#pragma once

#include "engine/core/Event.h"

#include <functional>
#include <vector>

namespace game::Palvex::Shop::UI {

// The shop events a screen component follows, left together when it is destroyed.
class ShopSubscriptions {
public:
    ShopSubscriptions() = default;
    // A copy would unsubscribe the same subscriptions twice.
    ShopSubscriptions(const ShopSubscriptions&) = delete;
    ShopSubscriptions& operator=(const ShopSubscriptions&) = delete;
    ~ShopSubscriptions() { Clear(); }

    template <typename... Args>
    void Add(engine::Event<Args...>& event, typename engine::Event<Args...>::Handler handler) {
        const auto subscription = event.Subscribe(std::move(handler));
        // The closure keeps the event by reference, so the event must still exist when Clear runs.
        leave_.push_back([&event, subscription] { event.Unsubscribe(subscription); });
    }

    void Clear() {
        for (const std::function<void()>& leave : leave_) {
            leave();
        }
        leave_.clear();
    }

private:
    std::vector<std::function<void()>> leave_;
};

} // namespace game::Palvex::Shop::UI
