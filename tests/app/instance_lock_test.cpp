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

}  // namespace
}  // namespace vd
