// A manager holds each achievement once: earning it again counts it and keeps the first text
// and date beside the latest.
#include <gtest/gtest.h>

#include "human_manager.h"

namespace {

TEST(HumanManagerAchievements, an_achievement_earned_again_is_counted_not_added) {
    HUMAN_MANAGER manager;
    manager.add_achievement(48, "Winning streak of 6");
    manager.add_achievement(23, "6 runs");
    manager.add_achievement(48, "Winning streak of 9");
    ASSERT_EQ(manager.achievements.size(), 2u);
    const ACHIEVEMENT& streak = *manager.achievements[0];
    EXPECT_EQ(streak.achievement_id, 48);
    EXPECT_EQ(streak.times, 2);
    EXPECT_STREQ(streak.first_text.c_str(), "Winning streak of 6");
    EXPECT_STREQ(streak.last_text.c_str(), "Winning streak of 9");
    EXPECT_EQ(manager.achievements[1]->times, 1);
}

} // namespace
