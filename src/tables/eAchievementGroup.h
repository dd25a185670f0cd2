#pragma once
// The groups of the achievements (`group_id` of "achievement.json"), one tab each in the mission
// hub.

#include <boost/describe/enum.hpp>

enum class eAchievementGroup {
    growth = 1,
    collect = 2,
    journey = 3,
    craft = 4,
    wealth = 5,
    life = 6,
};
BOOST_DESCRIBE_ENUM(eAchievementGroup, growth, collect, journey, craft, wealth, life)
