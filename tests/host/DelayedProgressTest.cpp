/*
 * Checks that progress is held back until the delay has passed, with a clock the test moves by
 * hand, so nothing really waits.
 */
#include "host/DelayedProgress.h"

#include <gtest/gtest.h>

#include <vector>

namespace deskhost {
namespace {

TEST(DelayedProgress, passes_nothing_on_within_the_delay_then_every_step) {
    auto now = std::chrono::steady_clock::time_point();
    std::vector<int> shown;
    DelayedProgress progress([&](int percent) { shown.push_back(percent); }, std::chrono::seconds(1), [&] { return now; });
    progress(10);
    now += std::chrono::milliseconds(999);
    progress(20);
    EXPECT_TRUE(shown.empty()) << "a task done within a second shows nothing";
    // Now exactly 1000 ms have passed, 999 + 1, and 30 is let through: reaching the delay is
    // enough.
    now += std::chrono::milliseconds(1);
    progress(30);
    progress(100);
    EXPECT_EQ(shown, (std::vector<int>{30, 100}));
}

}  // namespace
}  // namespace deskhost
