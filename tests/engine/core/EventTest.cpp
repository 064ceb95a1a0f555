#include "engine/core/Event.h"

#include <gtest/gtest.h>
#include <memory>
#include <stdexcept>

namespace {

// A handler that throws must not leave the list thinking it is still being called: what is
// cleared afterwards is let go, with everything its handlers hold.
TEST(Event, AThrowingHandlerLeavesTheListUsable) {
    engine::Event<> tapped;
    const auto held = std::make_shared<int>(7);
    int calls = 0;
    tapped.Subscribe([held, &calls] { calls += *held > 0 ? 1 : 0; });
    tapped.Subscribe([] { throw std::runtime_error("no such screen"); });
    EXPECT_THROW(tapped.Invoke(), std::runtime_error);
    EXPECT_EQ(calls, 1);

    tapped.Clear();
    EXPECT_TRUE(tapped.empty());
    EXPECT_EQ(held.use_count(), 1) << "the cleared handler still holds what it captured";
    int later = 0;
    tapped.Subscribe([&later] { ++later; });
    tapped.Invoke();
    EXPECT_EQ(later, 1);
}

} // namespace
