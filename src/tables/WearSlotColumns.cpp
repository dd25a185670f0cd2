/*
 * Maps a wear type to its column through a table of member pointers, so code can read slots by
 * type instead of by name. ListWearSlots calls Slot for each type in the caller's order.
 */
#include "tables/WearSlotColumns.h"

namespace {

// Indexed by wear type, so a lookup is one step; the test of the columns checks each entry
// against the described field of the wear type's name.
using Column = int WearSlotColumns::*;
// Each entry's position must equal its wear type's value, so a new type needs its column at the
// matching place. An entry left out at the end becomes null and reads as 0.
constexpr std::array<Column, static_cast<std::size_t>(eWearType::max)> kColumns = {
    nullptr,
    &WearSlotColumns::hair,
    &WearSlotColumns::top,
    &WearSlotColumns::bottom,
    &WearSlotColumns::one_piece,
    &WearSlotColumns::outer,
    &WearSlotColumns::socks_foot,
    &WearSlotColumns::socks_leg,
    &WearSlotColumns::shoes,
    &WearSlotColumns::makeup,
    &WearSlotColumns::hat,
    &WearSlotColumns::hairpin,
    &WearSlotColumns::earings,
    &WearSlotColumns::eye_deco,
    &WearSlotColumns::face_deco,
    &WearSlotColumns::necklace,
    &WearSlotColumns::scarf,
    &WearSlotColumns::bracelet_left,
    &WearSlotColumns::bracelet_right,
    &WearSlotColumns::gloves,
    &WearSlotColumns::hand_deco,
    &WearSlotColumns::belt,
    &WearSlotColumns::props_left,
    &WearSlotColumns::props_right,
    &WearSlotColumns::shoulder,
    &WearSlotColumns::tattoo,
    &WearSlotColumns::leg_deco,
    &WearSlotColumns::foregroundobject,
    &WearSlotColumns::backgroundobject,
    &WearSlotColumns::skin,
};

}  // namespace

int WearSlotColumns::Slot(eWearType type) const {
    const auto index = static_cast<std::size_t>(type);
    // A negative value would turn into a huge index in the unsigned cast, so this one upper bound
    // covers both ends.
    if (index >= kColumns.size() || kColumns[index] == nullptr) {
        return 0;
    }
    return this->*kColumns[index];
}

std::vector<std::pair<eWearType, int>> ListWearSlots(const WearSlotColumns& row,
                                                     std::span<const eWearType> order) {
    std::vector<std::pair<eWearType, int>> slots;
    slots.reserve(order.size());
    for (const eWearType type : order) {
        // With top 12 and hat 0, the order top, hat gives (top, 12), (hat, 0).
        slots.emplace_back(type, row.Slot(type));
    }
    return slots;
}
