/*
 * Copies table rows into the static fields of CommonConstants, matching names at run time against
 * the member list Boost.Describe builds at compile time. Each match goes to Store, which picks the
 * conversion by the field's type. Numeric text passes through trimming, decimal parsing and, for
 * integers, a range-checked cut; a failure at any of these steps leaves the field's earlier value
 * in place.
 */
#include "tables/DT_Constants.h"

#include <boost/describe/members.hpp>
#include <boost/mp11/algorithm.hpp>

#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>
#include <string_view>
#include <type_traits>

#include "tables/CommonConstants.h"

namespace {

std::string_view TrimBlanks(std::string_view text) {
    constexpr std::string_view kBlanks = " \t\r\n\v\f";
    const size_t first = text.find_first_not_of(kBlanks);
    if (first == std::string_view::npos) {
        return {};
    }
    const size_t last = text.find_last_not_of(kBlanks);
    return text.substr(first, last - first + 1);
}

// The whole text as a decimal number, a leading "+" allowed; nothing for anything else.
std::optional<double> ReadDecimal(std::string_view text) {
    // from_chars takes a leading minus but rejects a plus, so the plus is dropped first.
    if (!text.empty() && text.front() == '+') {
        text.remove_prefix(1);
    }
    if (text.empty()) {
        return std::nullopt;
    }
    double value = 0.0;
    const auto [end, error] =
        std::from_chars(text.data(), text.data() + text.size(), value, std::chars_format::general);
    // Stopping short of the end counts as failure: "12abc" gives nothing, not 12.
    if (error != std::errc() || end != text.data() + text.size()) {
        return std::nullopt;
    }
    return value;
}

template <class Int>
std::optional<Int> CutTowardZero(double value) {
    // from_chars also reads "inf" and "nan"; a NaN would slip past both range comparisons below.
    if (!std::isfinite(value)) {
        return std::nullopt;
    }
    const double cut = std::trunc(value);
    // Both bounds are exact powers of two as doubles, so the comparison is exact.
    constexpr double kBelow = static_cast<double>(std::numeric_limits<Int>::min());
    // Int must be signed, or both bounds would be zero. For a 32-bit int, 2147483647.9 is cut to
    // 2147483647 and fits, while 2147483648 is refused.
    constexpr double kAbove = -kBelow;
    if (cut < kBelow || cut >= kAbove) {
        return std::nullopt;
    }
    return static_cast<Int>(cut);
}

template <class Field>
void Store(Field& field, const DT_Constants::Node& node) {
    if (!node.value) {
        return;
    }
    if constexpr (std::is_integral_v<Field>) {
        if (const auto number = ReadDecimal(TrimBlanks(*node.value))) {
            if (const auto cut = CutTowardZero<Field>(*number)) {
                field = *cut;
            }
        }
    } else if constexpr (std::is_floating_point_v<Field>) {
        if (const auto number = ReadDecimal(TrimBlanks(*node.value))) {
            field = static_cast<Field>(*number);
        }
    } else {
        field = *node.value;
    }
}

}  // namespace

void DT_Constants::MappingToConstants() const {
    using Statics =
        boost::describe::describe_members<CommonConstants, boost::describe::mod_public |
                                                               boost::describe::mod_static>;
    for (const Node& node : commons) {
        const std::string_view name = TrimBlanks(node.name);
        if (name.empty()) {
            continue;
        }
        boost::mp11::mp_for_each<Statics>([&](auto member) {
            if (name == member.name) {
                // A static member's pointer is a plain pointer, so no CommonConstants object is
                // needed.
                Store(*member.pointer, node);
            }
        });
    }
}
