#pragma once
// The three effects of a skill card: its main effect, its sub effect and its effect on the
// opponent.

#include <boost/describe/enum.hpp>

enum class eSkillCardAttribute { main = 0, sub = 1, opp = 2 };
BOOST_DESCRIBE_ENUM(eSkillCardAttribute, main, sub, opp)
