/*
 * A plain value of two fields with memberwise equality, described for reflection by field name.
 */
#pragma once
// One title the player owns.

#include <string>

#include <boost/describe/class.hpp>

struct UserEntitle {
    int entitle_id = 0;
    std::string open_yn;

    bool operator==(const UserEntitle&) const = default;
};

BOOST_DESCRIBE_STRUCT(UserEntitle, (), (entitle_id, open_yn))
