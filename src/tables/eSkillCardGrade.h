#pragma once
// The grades of a skill card (`grade` of the skill card tables). A number outside the list keeps
// its numeric value.

#include <boost/describe/enum.hpp>

enum class eSkillCardGrade {
    normal = 1,
    rare = 2,
    superRare = 3,
};
BOOST_DESCRIBE_ENUM(eSkillCardGrade, normal, rare, superRare)
