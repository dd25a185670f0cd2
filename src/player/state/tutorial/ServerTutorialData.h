#pragma once
// The server's progress record of one tutorial.

#include <string>

#include <boost/describe/class.hpp>

struct ServerTutorialData {
    int tutorial_id = 0;
    std::string complete_yn;  // "Y" once done; compared ignoring case
    std::string supply_yn{};  // "Y" once its reward was supplied

    bool operator==(const ServerTutorialData&) const = default;
};

BOOST_DESCRIBE_STRUCT(ServerTutorialData, (), (tutorial_id, complete_yn, supply_yn))
