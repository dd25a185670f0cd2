#pragma once
// A plain analytics message record: a category and an event name with two text parameters and
// three whole and three real ones, each a (name, value) pair. Nothing fills or reads it yet.

#include <cstdint>
#include <string>
#include <utility>

struct AnalyticsMessage {
    std::string category;
    std::string eventName;
    std::pair<std::string, std::string> param1;
    std::pair<std::string, std::string> param2;
    std::pair<std::string, std::int64_t> value1long;
    std::pair<std::string, std::int64_t> value2long;
    std::pair<std::string, std::int64_t> value3long;
    std::pair<std::string, std::int64_t> value1double;
    std::pair<std::string, std::int64_t> value2double;
    std::pair<std::string, std::int64_t> value3double;
};
