#pragma once
// The sapphire pools after an operation that spent or granted sapphires, as new totals.

#include <boost/describe/class.hpp>

struct RewardSapphire {
    int inapp_sapphire = 0;
    int free_sapphire = 0;
    int season_collect_sapphire = 0;
};

BOOST_DESCRIBE_STRUCT(RewardSapphire, (), (inapp_sapphire, free_sapphire, season_collect_sapphire))
