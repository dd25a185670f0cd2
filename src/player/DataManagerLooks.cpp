// The looks: the main, current and default outfits and the saved looks.

#include <array>

#include <boost/describe/enum_from_string.hpp>
#include <boost/json/value.hpp>
#include <boost/mp11/algorithm.hpp>

#include "engine/log.h"
#include "player/AnswerReading.h"
#include "player/DataManager.h"
#include "player/answers/LookAnswers.h"

namespace {

// Turns looks read from server answers into ordered maps from wear type to number, and keeps the
// user's, default and current look. The fields of WearLook are walked by reflection, so WholeLook
// and PresentLook depend on field names matching eWearType names. Applying RecvMyWearSet refills
// the saved slots, takes position 1 as the user's look and then copies that over the default and
// current looks. OverWriteWearSet reads the slots filled there, while the setters for the default
// and current looks change just their own map.
constexpr const char* kTag = "DataManager";
constexpr int kFirstType = static_cast<int>(eWearType::hair);
constexpr int kLastType = static_cast<int>(eWearType::skin);

using LookMembers = boost::describe::describe_members<WearLook, boost::describe::mod_public>;
// Sizes the type table and the map reservations, so a field added to the described members of
// WearLook is counted without an edit here.
constexpr size_t kLookFields = boost::mp11::mp_size<LookMembers>::value;

// The wear type each of the look's fields names, in the fields' order: found by name once, as
// every answer carries many looks.
const std::array<eWearType, kLookFields>& LookFieldTypes() {
    static const std::array<eWearType, kLookFields> types = [] {
        std::array<eWearType, kLookFields> found{};
        size_t at = 0;
        boost::mp11::mp_for_each<LookMembers>([&](auto member) {
            // enum_from_string leaves its output alone when no enumerator has the name, so such a
            // field stays none.
            eWearType type = eWearType::none;
            boost::describe::enum_from_string(member.name, type);
            found[at++] = type;
        });
        return found;
    }();
    return types;
}

// Each wear type the look's fields name, with its value.
template <class Visit>
void ForEachWear(const WearLook& look, Visit visit) {
    // The table was filled by a walk over the same member list, so the running index pairs a field
    // with its own type. Both walks must keep using LookMembers.
    const std::array<eWearType, kLookFields>& types = LookFieldTypes();
    size_t at = 0;
    boost::mp11::mp_for_each<LookMembers>([&](auto member) { visit(types[at++], look.*member.pointer); });
}

void ZeroLook(tsl::ordered_map<eWearType, int>& look) {
    // Both ends are included. Existing keys are overwritten with 0 and missing ones added; nothing
    // is erased, so keys outside this range keep their values.
    for (int type = kFirstType; type <= kLastType; ++type) {
        look[static_cast<eWearType>(type)] = 0;
    }
}

// A single look object; a value that is no object reads as a look that names no wear.
LenientLook LookOf(const boost::json::value& object) {
    LenientLook look;
    engine::ReadRecord(object, look);
    return look;
}

}  // namespace

const engine::FieldConverters& engine::RecordConverters<LenientLook>::Get() {
    return answer::LenientConverters();
}

const engine::FieldConverters& engine::RecordConverters<RecvUserSetLook>::Get() {
    return answer::RequiredConverters();
}

// Gives an entry to any field whose type is at or above `first`, with 0 for one that was not sent.
// Callers that copy the result over another look thereby reset the unsent types.
tsl::ordered_map<eWearType, int> WholeLook(const WearLook& look, eWearType first) {
    tsl::ordered_map<eWearType, int> map;
    map.reserve(kLookFields);
    ForEachWear(look, [&](eWearType type, const std::optional<std::int32_t>& wear) {
        if (type >= first) {
            map[type] = wear.value_or(0);
        }
    });
    return map;
}

// Unlike WholeLook, leaves out fields that were not sent, while a field sent as 0 stays in as 0.
tsl::ordered_map<eWearType, int> PresentLook(const WearLook& look) {
    tsl::ordered_map<eWearType, int> map;
    map.reserve(kLookFields);
    ForEachWear(look, [&](eWearType type, const std::optional<std::int32_t>& wear) {
        if (type != eWearType::none && wear) {
            map[type] = *wear;
        }
    });
    return map;
}

template <>
void DataManager::Apply(const RecvMyWearSet& answer) {
    wearUserDic.clear();
    userSetDataList.assign(kUserSetSlots, std::nullopt);
    if (!answer.user_set) {
        engine::Log::Error(kTag, "InitMyWearSet : no user_set");
    } else {
        for (const RecvUserSetLook& look : *answer.user_set) {
            // Both are optional and are dereferenced below, so an entry lacking either is skipped
            // and the rest still load.
            if (!look.pos || !look.id) {
                engine::Log::Error(kTag, "InitMyWearSet : a saved look without a readable pos or id");
                continue;
            }
            // Position 52 would be written past the last slot.
            if (*look.pos < 1 || *look.pos > kUserSetSlots) {
                engine::Log::Error(kTag, "InitMyWearSet : saved look pos out of range : " +
                                             std::to_string(*look.pos));
                continue;
            }
            tsl::ordered_map<eWearType, int> map = WholeLook(look);
            // The copy has to be made before the map is moved into the saved look. If position 1
            // is sent twice, the later look wins here and in the slot.
            if (*look.pos == 1) {
                wearUserDic = map;
            }
            ServerUserSetData saved(look.description, std::move(map));
            saved.pos = *look.pos;
            saved.id = *look.id;
            // Positions count from 1 and slots from 0: position 3 goes to index 2.
            userSetDataList[static_cast<size_t>(*look.pos - 1)] = std::move(saved);
        }
    }
    // Also reached when looks were sent but none was accepted at position 1.
    if (wearUserDic.empty()) {
        ZeroLook(wearUserDic);
        engine::Log::Debug(kTag, "InitServerWearData user_set = null or count = 0");
    }
    wearDefaultDic = wearUserDic;
    wearCurrentDic = wearUserDic;
}

void DataManager::InitMyWearSet(const boost::json::value& answer) {
    // An answer without its payload still leaves the three looks empty-slotted, as one without
    // saved looks does.
    Apply(answer::ReadMsg<RecvMyWearSet>(answer, "InitMyWearSet", answer::LenientConverters())
              .value_or(RecvMyWearSet{}));
}

void DataManager::OverWriteWearSet() {
    // The list is empty until an answer has been applied, so its size is tested before slot 0 is
    // read.
    if (userSetDataList.empty() || !userSetDataList[0]) {
        engine::Log::Error(kTag, "OverWriteWearSet : no look at position 1");
        return;
    }
    wearUserDic = userSetDataList[0]->userSetDic;
}

void DataManager::SetWearDefaultDic(const boost::json::value& object) {
    for (const auto& [type, wear] : WholeLook(LookOf(object))) {
        wearDefaultDic[type] = wear;
    }
}

void DataManager::SetWearCurrentDic(const boost::json::value& object) {
    // Zeroes the wear range first; the default look's setter has no such step and just writes over
    // what it holds.
    WearCurrentDicClear();
    for (const auto& [type, wear] : WholeLook(LookOf(object))) {
        wearCurrentDic[type] = wear;
    }
}

tsl::ordered_map<eWearType, int> DataManager::ParseWearData(const boost::json::value& object) {
    // Passing none as the lower bound lets in fields that match no wear type; they share the one
    // key none, where the last of them wins.
    return WholeLook(LookOf(object), eWearType::none);
}

void DataManager::WearCurrentDicClear() {
    ZeroLook(wearCurrentDic);
}

void DataManager::WearDefaultDicClear() {
    ZeroLook(wearDefaultDic);
}
