#pragma once
// The records and containers of the personal room tables; TableManager derives from it.

#include <cstdint>
#include <string>
#include <vector>

#include <tsl/ordered_map.h>
#include <boost/describe/class.hpp>

#include "tables/TableDomain.h"

struct RoomTables {
    // A personal-room prop's client row ("myspace_prop_client.json"), by the 64-bit prop id.
    // `sound_name` names an eSoundID.
    struct MyspacePropClient {
        int id = 0;
        bool isrotate = false;
        bool isscale = false;
        int scale_range_min = 0;
        int scale_range_max = 0;
        std::string prop_prefab;
        std::string middle_image;
        std::string icon_image;
        std::string sound_name;
        int jukebox_id = 0;
    };

    // ---- containers ----
    tsl::ordered_map<std::int64_t, MyspacePropClient> myspacePropClientDic;
};

BOOST_DESCRIBE_STRUCT(RoomTables::MyspacePropClient, (),
                      (id, isrotate, isscale, scale_range_min, scale_range_max, prop_prefab,
                       middle_image, icon_image, sound_name, jukebox_id))
