#pragma once
// The game servers the client can talk to. The values are stored and compared as these integers.

#include <boost/describe/enum.hpp>

enum class eServer { NONE = 0, DEV = 1, QA = 2, PR = 3, GS = 4, LIVE = 5 };
BOOST_DESCRIBE_ENUM(eServer, NONE, DEV, QA, PR, GS, LIVE)
