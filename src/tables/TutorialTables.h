#pragma once
// The records and containers of the tutorial tables; TableManager derives from it. The tutorial
// manager reads them directly and turns each step row into an action; the step record converts
// its text columns into a page, a popup and a parameter list on every read.

#include <string>
#include <vector>

#include <tsl/ordered_map.h>
#include <boost/describe/class.hpp>

#include "tables/TableDomain.h"
#include "tables/eTutorialActionType.h"
#include "tables/eUIPage.h"
#include "tables/eUIPopup.h"

struct TutorialTables {
    // A tutorial the server keeps ("tutorial.json"), by id.
    struct TutorialData {
        int id = 0;
        int tutorial_kind = 0;
    };

    // A step of the older scripts ("tutorial_client.json"), grouped by kind; the workshop's
    // advice scripts ("jang_advice.json") share it.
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

    // A step of the newer scripts ("tutorial_new.json"), grouped by tutorial: the page or popup
    // that starts it (member names), the stage it waits for, an action code and its parameters.
    struct TutorialClientData2 {
        int id = 0;
        int preceding_stage = 0;
        int preceding_tutorial = 0;  // a tutorial that must be done first, 0 for none
        int tutorial_id = 0;
        std::string start_page;
        std::string start_popup;
        int chapter_id = 0;
        int stage_id = 0;
        int action = 0;
        std::string param_arr;
        bool join_previous = false;
        bool clean_effect = false;
        bool is_use = false;

        eTutorialActionType ActionType() const { return static_cast<eTutorialActionType>(action); }
        // The page (popup) named by `start_page` (`start_popup`), by its exact name or its number;
        // End for the empty text and for any text that names none.
        eUIPage StartPageType() const;
        eUIPopup StartPopupType() const;
        // `param_arr` without its enclosing brackets, split at commas, empty pieces dropped, each
        // piece trimmed of blanks and then of double quotes: ["12", "UIShop"] gives 12 and
        // UIShop, [] nothing, [ ] one empty text.
        std::vector<std::string> ParamStrArr() const;
    };

    // A reward a tutorial hands out ("tutorial_supply_table.json").
    struct TutorialSupplyData {
        int id = 0;
        int tutorial_id = 0;
        int reward_type = 0;
        int reward_id = 0;
        int cnt = 0;
    };

    // ---- containers ----
    tsl::ordered_map<int, TutorialData> tutorialDataDic;
    // Tutorial kind -> its steps in file order.
    tsl::ordered_map<int, std::vector<TutorialClientData>> tutorialClientDataDic;
    // Tutorial id -> its steps in file order.
    tsl::ordered_map<int, std::vector<TutorialClientData2>> tutorialClientDataDic2;
    std::vector<TutorialSupplyData> tutorialSupplyDataList;
};

BOOST_DESCRIBE_STRUCT(TutorialTables::TutorialData, (), (id, tutorial_kind))
BOOST_DESCRIBE_STRUCT(TutorialTables::TutorialClientData, (),
                      (id, tutorial_kind, tutorial_script_id, tutorial_teller, script_position,
                       action_type, effect_parent, is_pivot_change, is_delay_message,
                       is_tutorial_supply))
BOOST_DESCRIBE_STRUCT(TutorialTables::TutorialClientData2, (),
                      (id, preceding_stage, preceding_tutorial, tutorial_id, start_page,
                       start_popup, chapter_id, stage_id, action, param_arr, join_previous,
                       clean_effect, is_use))
BOOST_DESCRIBE_STRUCT(TutorialTables::TutorialSupplyData, (),
                      (id, tutorial_id, reward_type, reward_id, cnt))
