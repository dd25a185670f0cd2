#pragma once
// The records and containers of the tutorial tables; TableManager derives from it.

#include <cstdint>
#include <string>
#include <vector>

#include <tsl/ordered_map.h>
#include <boost/describe/class.hpp>

#include "tables/TableDomain.h"

struct TutorialTables {
    // One message step of a scripted guide ("tutorial_client.json"; the workshop's advice scripts
    // of "jang_advice.json" share it), grouped by `tutorial_kind`.
    struct TutorialClientData {
        int id = 0;
        int tutorial_kind = 0;
        std::string tutorial_script_id;
        std::string tutorial_teller;
        int script_position = 0;
        int action_type = 0;
        std::string effect_parent;
        int is_pivot_change = 0;
        int is_delay_message = 0;
        int is_tutorial_supply = 0;
    };
};

BOOST_DESCRIBE_STRUCT(TutorialTables::TutorialClientData, (),
                      (id, tutorial_kind, tutorial_script_id, tutorial_teller, script_position,
                       action_type, effect_parent, is_pivot_change, is_delay_message,
                       is_tutorial_supply))
