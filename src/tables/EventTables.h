#pragma once
// The records and containers of the event tables; TableManager derives from it.

#include <cstdint>
#include <string>
#include <vector>

#include <tsl/ordered_map.h>
#include <boost/describe/class.hpp>

#include "tables/TableDomain.h"

struct EventTables {
    // ---- rows the shop tables' lookups read; their loaders come with their tables ----
    // A lucky day ("lucky_day_detail.json"): a buff that applies between two dates.
    struct Luckyday {
        enum class eBuffType {
            none = 0,
            coin = 1,
            exp = 2,
            dispatchTime = 3,
            workshopTime = 4,
            luckshopDiscount = 5,
        };

        int id = 0;
        std::string start_date;
        std::string end_date;
        int buff_type = 0;
        float buff_rate = 0.0f;
    };

    // ---- containers ----
    // Buff type -> the lucky day that gives it now.
    tsl::ordered_map<Luckyday::eBuffType, Luckyday> luckydayToday;
};

BOOST_DESCRIBE_STRUCT(EventTables::Luckyday, (), (id, start_date, end_date, buff_type, buff_rate))
