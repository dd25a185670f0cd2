#pragma once
// The display languages. A value's name is the column of its texts in the downloaded text table
// and the language part of the notice archive's address.

#include <boost/describe/enum.hpp>

enum class eLanguageType { None = 0, EN = 1, KR = 2, JP = 3, SC = 4, TC = 5 };
BOOST_DESCRIBE_ENUM(eLanguageType, None, EN, KR, JP, SC, TC)
