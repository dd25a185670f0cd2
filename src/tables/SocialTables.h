#pragma once
// The records and containers of the social and diary tables; TableManager derives from it.

#include <cstdint>
#include <string>
#include <vector>

#include <tsl/ordered_map.h>
#include <boost/describe/class.hpp>

#include "tables/TableDomain.h"

struct SocialTables {};
