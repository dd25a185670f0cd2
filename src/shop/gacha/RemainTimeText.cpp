/*
 * Picks the largest unit of which more than one is left and writes the number into that unit's
 * format. Update compares unit and value with those of the last call, returns early when both
 * match, and otherwise rebuilds text_, calling LoadFormats the first time a format is needed.
 * kUnitKeys, kUnitSeconds and formats_ share one index, so their order must stay the same.
 */
#include "shop/gacha/RemainTimeText.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <string_view>

#include "core/TimeManager.h"
#include "tables/TableManager.h"

namespace {

constexpr std::array<const char*, 4> kUnitKeys = {"common_schedule4", "common_schedule5",
                                                  "common_schedule6", "common_schedule7"};
constexpr std::array<double, 4> kUnitSeconds = {86400.0, 3600.0, 60.0, 1.0};

// Casting a double outside int's range is undefined, so a huge quotient ends at the int maximum.
int Whole(double value) {
    const double cut = std::trunc(value);
    return cut >= static_cast<double>(std::numeric_limits<int>::max())
               ? std::numeric_limits<int>::max()
               : static_cast<int>(cut);
}

}  // namespace

RemainTimeText::RemainTimeText() {
    // Room for any unit's text, so a rebuild writes into the same buffer.
    text_.reserve(64);
}

void RemainTimeText::LoadFormats() {
    const TableManager& tables = TableManager::Instance();
    for (size_t i = 0; i < kUnitKeys.size(); ++i) {
        formats_[i] = tables.GetString(kUnitKeys[i]);
    }
    formatsLoaded_ = true;
}

bool RemainTimeText::Update(const DateTime& end) {
    const DateTime now = TimeManager::Instance().presentServerTime();
    int unit = -1;
    int value = -1;
    if (!(end < now)) {
        const double left = end.SecondsSince(now);
        for (size_t i = 0; i < kUnitSeconds.size(); ++i) {
            // Strictly above 1, so a full unit is shown in the next smaller one: 86400 seconds
            // give 24 hours, 86401 give 1 day.
            if (left / kUnitSeconds[i] > 1.0) {
                unit = static_cast<int>(i);
                value = Whole(left / kUnitSeconds[i]);
                break;
            }
        }
    }
    if (unit == unit_ && value == value_) {
        return false;
    }
    unit_ = unit;
    value_ = value;
    text_.clear();
    if (unit < 0) {
        return true;
    }
    if (!formatsLoaded_) {
        LoadFormats();
    }
    std::array<char, 16> digits{};
    const auto written = std::to_chars(digits.data(), digits.data() + digits.size(), value);
    const std::string_view number(digits.data(), static_cast<size_t>(written.ptr - digits.data()));
    const std::string_view format = formats_[static_cast<size_t>(unit)];
    for (size_t at = 0; at < format.size();) {
        if (format.compare(at, 3, "{0}") == 0) {
            text_.append(number);
            at += 3;
        } else {
            text_.push_back(format[at++]);
        }
    }
    return true;
}
