#pragma once
// The keys that several club catalogues send: the club of a query or a body, with the session.

#include <string>

#include <boost/describe/class.hpp>

namespace requests {

struct ClubIdKeys {
    std::string session;
    int club_id = 0;
};
BOOST_DESCRIBE_STRUCT(ClubIdKeys, (), (session, club_id))

}  // namespace requests
