#include "app/instance_lock.h"

#include <gtest/gtest.h>

#include "temp_folder.h"

namespace vd {
namespace {

TEST(InstanceLock, OneHolderAtATime) {
    testing::TempFolder folder;
    std::optional<InstanceLock> first = InstanceLock::acquire(folder.path());
    ASSERT_TRUE(first);
    EXPECT_FALSE(InstanceLock::acquire(folder.path()));
    first.reset();
    EXPECT_TRUE(InstanceLock::acquire(folder.path()));
}

TEST(InstanceLock, HandOversArriveInOrderOnce) {
    testing::TempFolder folder;
    ASSERT_TRUE(hand_over(folder.path(), {"/home/a b/huis.velduran"}));
    ASSERT_TRUE(hand_over(folder.path(), {"velduran://open?example=zaak", "met\nregeleinde", ""}));
    const auto got = take_handovers(folder.path());
    ASSERT_EQ(got.size(), 2u);
    EXPECT_EQ(got[0], (std::vector<std::string>{"/home/a b/huis.velduran"}));
    EXPECT_EQ(got[1], (std::vector<std::string>{"velduran://open?example=zaak", ""}));
    EXPECT_TRUE(take_handovers(folder.path()).empty());
}

// A window left alone draws nothing, so the look for hand-overs goes by the
// clock: at most every half second, and then it takes what is waiting.
TEST(InstanceLock, HandOversAreLookedForByTheClock) {
    testing::TempFolder folder;
    HandoverPoll poll;
    EXPECT_TRUE(poll_handovers(poll, folder.path(), 10.0).empty());
    ASSERT_TRUE(hand_over(folder.path(), {"velduran://open?example=zaak"}));
    EXPECT_TRUE(poll_handovers(poll, folder.path(), 10.0 + kHandoverPollSeconds / 2).empty()) << "too soon";
    const auto got = poll_handovers(poll, folder.path(), 10.0 + kHandoverPollSeconds);
    ASSERT_EQ(got.size(), 1u);
    EXPECT_EQ(got[0], (std::vector<std::string>{"velduran://open?example=zaak"}));
    // However long nothing was drawn, the next look comes.
    ASSERT_TRUE(hand_over(folder.path(), {"/tmp/huis.velduran"}));
    EXPECT_EQ(poll_handovers(poll, folder.path(), 500.0).size(), 1u);
}

}  // namespace
}  // namespace vd
