#pragma once
// The records and containers of the menu, navigation and download tables; TableManager derives from
// it.

#include <cstdint>
#include <string>
#include <vector>

#include <tsl/ordered_map.h>
#include <boost/describe/class.hpp>

#include "tables/TableDomain.h"

struct MenuTables {
    // The opening condition of a content ("contents_limit.json"), by id.
    struct ContentsLimitData {
        int id = 0;
        int contents_type = 0;  // an eLimitedContents value
        int limit_type = 0;
        int limit_condition = 0;  // 0: entered without asking the server
    };

    // A content where a special currency is earned ("page_move_table.json"), in file order.
    struct PageMoveData {
        int id = 0;
        int currency_type = 0;  // 1 princess coin, 2 honour coin, 3 upcycle coin
        int contents_id = 0;    // an eLimitedContents value
    };

    // ---- containers ----
    tsl::ordered_map<int, ContentsLimitData> contentsLimitDataDic;
    std::vector<PageMoveData> pageMoveDataList;
};

BOOST_DESCRIBE_STRUCT(MenuTables::ContentsLimitData, (),
                      (id, contents_type, limit_type, limit_condition))
BOOST_DESCRIBE_STRUCT(MenuTables::PageMoveData, (), (id, currency_type, contents_id))
