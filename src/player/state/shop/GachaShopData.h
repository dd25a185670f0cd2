#pragma once
// The lucky-draw shop's per-player records and the purchase history records, as DataManager keeps
// them.

#include <cstdint>

#include <boost/describe/class.hpp>

#include "core/DateTime.h"

// One free-pick product: when its last free pick was taken and how many it holds now.
struct ServerGachaFreePickData {
    DateTime lastPickTime;  // the smallest date when none was taken
    std::int32_t remainTime = 0;  // seconds, as the server sent them
    std::int32_t currentPickCount = 0;
    std::int32_t freeProductID = 0;
    // This client granted a free pick by its own timer since the last shop answer.
    bool updateData = false;

    bool operator==(const ServerGachaFreePickData&) const = default;
};

// A limited pick still open in a season of a shop type.
struct ServerGachaLeftPickData {
    std::int32_t type = 0;
    std::int32_t season_id = 0;
    std::int32_t pick_id = 0;

    bool operator==(const ServerGachaLeftPickData&) const = default;
};
BOOST_DESCRIBE_STRUCT(ServerGachaLeftPickData, (), (type, season_id, pick_id))

// A time-limited product the player cannot buy again until `finished_date`.
struct ServerDurationProductStatus {
    std::int32_t product_id = 0;
    DateTime finished_date;

    bool operator==(const ServerDurationProductStatus&) const = default;
};

// How often the player bought a package.
struct ServerPackageStatus {
    std::int32_t purchase_cnt = 0;
    std::int32_t package_id = 0;
    std::int32_t package_type_id = 0;

    bool operator==(const ServerPackageStatus&) const = default;
};
BOOST_DESCRIBE_STRUCT(ServerPackageStatus, (), (purchase_cnt, package_id, package_type_id))
