/*
 * Converts an outfit record to and from a wear dictionary by way of a table that pairs each wear
 * type with the int field of the same name. The table is built by reflection on first use and
 * shared from then on. Slot is the one way into it, and both conversions walk the types from hair
 * to skin through Slot. They dereference its result unchecked, so each type in that range needs a
 * like-named int field.
 */
#include "player/state/social/UserProfileSetData.h"

#include <array>
#include <string_view>
#include <type_traits>

#include <boost/describe/enum_to_string.hpp>
#include <boost/describe/members.hpp>
#include <boost/mp11/algorithm.hpp>

namespace {

constexpr int kFirstWear = static_cast<int>(eWearType::hair);
constexpr int kLastWear = static_cast<int>(eWearType::skin);

using SlotPointer = int UserProfileSetData::*;

// The record's int field of each wear type, found by the field's name once.
const std::array<SlotPointer, kLastWear + 1>& Slots() {
    static const std::array<SlotPointer, kLastWear + 1> slots = [] {
        // Value-initialized, so a type that matches no field keeps a null pointer, which Slot
        // turns into nullptr.
        std::array<SlotPointer, kLastWear + 1> found{};
        using Members = boost::describe::describe_members<UserProfileSetData,
                                                          boost::describe::mod_public>;
        boost::mp11::mp_for_each<Members>([&found](auto member) {
            // Drops the text fields at compile time, since their member pointers have another type
            // and could not be stored in the table.
            if constexpr (std::is_same_v<std::remove_cv_t<decltype(member.pointer)>, SlotPointer>) {
                for (int type = kFirstWear; type <= kLastWear; ++type) {
                    const char* name =
                        boost::describe::enum_to_string(static_cast<eWearType>(type), "");
                    if (std::string_view(name) == member.name) {
                        found[type] = member.pointer;
                    }
                }
            }
        });
        return found;
    }();
    return slots;
}

}  // namespace

int* UserProfileSetData::Slot(eWearType type) {
    const int index = static_cast<int>(type);
    // The range is tested first because the table is indexed with the number.
    if (index < kFirstWear || index > kLastWear || Slots()[index] == nullptr) {
        return nullptr;
    }
    return &(this->*Slots()[index]);
}

const int* UserProfileSetData::Slot(eWearType type) const {
    // The cast only lets the lookup be shared: the other overload computes an address and writes
    // nothing, and the result goes out as a pointer to const.
    return const_cast<UserProfileSetData*>(this)->Slot(type);
}

UserProfileSetData::WearDic UserProfileSetData::GetUserWearDic() const {
    WearDic wears;
    wears.reserve(kLastWear);
    for (int type = kFirstWear; type <= kLastWear; ++type) {
        const eWearType wear = static_cast<eWearType>(type);
        wears[wear] = *Slot(wear);
    }
    return wears;
}

UserProfileSetData UserProfileSetData::Convert(const WearDic& wearSet, const std::string& setName) {
    UserProfileSetData record;
    for (int type = kFirstWear; type <= kLastWear; ++type) {
        const eWearType wear = static_cast<eWearType>(type);
        const auto found = wearSet.find(wear);
        *record.Slot(wear) = found != wearSet.end() ? found->second : 0;
    }
    record.description = setName;
    return record;
}
