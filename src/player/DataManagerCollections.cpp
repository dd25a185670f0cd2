// The player's collection sets and the brands' counts of them.

#include <boost/json.hpp>

#include "core/Utils.h"
#include "core/eCorvenaCountry.h"
#include "engine/log.h"
#include "player/AnswerReading.h"
#include "player/DataManager.h"
#include "player/answers/AccountAnswers.h"
#include "tables/TableManager.h"

namespace {

// Tracks which wear sets are complete and how many complete and incomplete sets each brand has.
// InitUserColletionData takes the server's rows, then InitColletionData widens them to all sets of
// the table and adds them to the brand counts. The brands have to be set up by
// InitColletionBrandData before that count. Later, SetCollectionCompleteWear notices a finished
// set and UpdateServerCollectionData moves it from one count to the other.
constexpr const char* kTag = "DataManager";

}  // namespace

// A wear is new to the collection when the player does not own it and it belongs to a set. A
// set_id of 0 means no set, and an unknown id is logged and reads as not new.
bool DataManager::CheckNewCollectionWear(int wearId) const {
    if (ServerWearDataDict.contains(wearId)) {
        return false;
    }
    const auto& wears = TableManager::Instance().wearDataDic;
    const auto row = wears.find(wearId);
    if (row == wears.end()) {
        engine::Log::Error(kTag, "can not found wear id : " + std::to_string(wearId));
        return false;
    }
    return row->second.set_id != 0;
}

// Returns the owned pieces of a set in slot order and marks the set complete once every slot is
// owned. With four of five owned it returns those four and changes nothing.
std::vector<int> DataManager::SetCollectionCompleteWear(int setId) {
    std::vector<int> collected;
    const auto& sets = TableManager::Instance().wearSetDataDic;
    const auto set = sets.find(setId);
    if (set == sets.end()) {
        engine::Log::Error(kTag, "can not found set id : " + std::to_string(setId));
        return collected;
    }
    const tsl::ordered_map<eWearType, int> slots = set->second.GetWearSetDic();
    for (const auto& [type, wearId] : slots) {
        if (ServerWearDataDict.contains(wearId)) {
            collected.push_back(wearId);
        }
    }
    // A set without slots would pass the size comparison as 0 == 0, so it is ruled out first.
    if (!slots.empty() && collected.size() == slots.size()) {
        UpdateServerCollectionData(setId);
    }
    return collected;
}

void DataManager::UpdateServerCollectionData(int setId) {
    // Only a set that is not yet complete changes: marking a complete set again would bring back
    // a reward already claimed and count the set into its brand a second time.
    auto held = serverCollectionSetDataDic.find(setId);
    if (held != serverCollectionSetDataDic.end()) {
        if (held->second.isComplete) {
            return;
        }
        // The map's iterators give read-only access through second, so changes have to go through
        // value().
        held.value().isComplete = true;
        held.value().isReward = true;
    } else {
        serverCollectionSetDataDic.insert({setId, ServerWearSetData{setId, true, true}});
    }
    // The set is already marked by now. An id missing from the table therefore keeps its complete
    // flag, and only the brand counts stay untouched.
    const auto& sets = TableManager::Instance().wearSetDataDic;
    const auto set = sets.find(setId);
    if (set == sets.end()) {
        engine::Log::Error(kTag, "can not found set id : " + std::to_string(setId));
        return;
    }
    if (brandInfoDic.empty()) {
        InitColletionBrandData();
    }
    auto brand = brandInfoDic.find(set->second.brand_id);
    if (brand == brandInfoDic.end()) {
        engine::Log::Error(kTag, "Not Found Brand Info  : " + std::to_string(set->second.brand_id));
        return;
    }
    // The set changes sides, so the brand's total stays the same: 3 complete and 7 incomplete
    // become 4 and 6.
    brand.value().CompleteCollectionCount += 1;
    brand.value().UnCompleteCollectionCount -= 1;
}

// Starts every brand of the client table afresh, which also drops the counts gathered so far.
void DataManager::InitColletionBrandData() {
    brandInfoDic.clear();
    for (const auto& [brandId, row] : TableManager::Instance().clientBrandDataDic) {
        BrandInfo brand(brandId);
        brand.brandLogo = row.logo_prefab;
        brandInfoDic.insert({brandId, std::move(brand)});
    }
}

// Replaces the held sets with the server's rows. If the table is missing, the sets are still
// cleared and the error is logged. A row without an id is skipped alone.
template <>
void DataManager::Apply(const RecvUserSetTable& answer) {
    serverCollectionSetDataDic.clear();
    if (!answer.user_set_table) {
        engine::Log::Error(kTag, "InitUserColletionData : no user_set_table");
        return;
    }
    for (const RecvUserSet& row : *answer.user_set_table) {
        if (!row.set_table_id) {
            engine::Log::Error(kTag, "InitUserColletionData : a set without set_table_id");
            continue;
        }
        ServerWearSetData set;
        set.setID = *row.set_table_id;
        // Only N reads as false here and in the next line, so any other value counts as yes.
        set.isComplete = row.set_accomplished_yn != "N";
        set.isReward = row.set_reward_yn != "N";
        serverCollectionSetDataDic[set.setID] = set;
    }
}

void DataManager::InitUserColletionData(const boost::json::value& data) {
    if (const auto answer = answer::ReadMsg<RecvUserSetTable>(data, "InitUserColletionData")) {
        Apply(*answer);
    }
}

// Gives every set of the table an entry, in table order, carrying over the flags already held.
// With sets 1, 2 and 3 in the table and 2 and 9 held, the result has 1, 2 and 3, and 9 is dropped.
// It is built apart because the old map is read meanwhile.
void DataManager::InitColletionData() {
    tsl::ordered_map<int, ServerWearSetData> rebuilt;
    for (const auto& [setId, row] : TableManager::Instance().wearSetDataDic) {
        ServerWearSetData set;
        set.setID = setId;
        if (const auto held = serverCollectionSetDataDic.find(setId);
            held != serverCollectionSetDataDic.end()) {
            set.isComplete = held->second.isComplete;
            set.isReward = held->second.isReward;
        }
        rebuilt.insert({setId, set});
    }
    serverCollectionSetDataDic = std::move(rebuilt);
    SetBrandSetCount();
}

// Adds each set to one of its brand's two counts. It adds to what is there without resetting, so
// it relies on freshly set up brands. Sets missing from the table are passed over silently,
// unknown brands are logged.
void DataManager::SetBrandSetCount() {
    const auto& sets = TableManager::Instance().wearSetDataDic;
    for (const auto& [setId, state] : serverCollectionSetDataDic) {
        const auto row = sets.find(setId);
        if (row == sets.end()) {
            continue;
        }
        auto brand = brandInfoDic.find(row->second.brand_id);
        if (brand == brandInfoDic.end()) {
            engine::Log::Error(kTag,
                               "Not Found Brand Info  : " + std::to_string(row->second.brand_id));
            continue;
        }
        if (state.isComplete) {
            brand.value().CompleteCollectionCount += 1;
        } else {
            brand.value().UnCompleteCollectionCount += 1;
        }
    }
}

// Counts complete sets except those of the country Mem. The row is compared with end before its
// country is read, so a set missing from the table is simply not counted.
int DataManager::GetCollectionCompleteCount() const {
    const auto& sets = TableManager::Instance().wearSetDataDic;
    int count = 0;
    for (const auto& [setId, state] : serverCollectionSetDataDic) {
        const auto row = sets.find(setId);
        if (state.isComplete && row != sets.end() &&
            row->second.country_id != static_cast<int>(eCorvenaCountry::Mem)) {
            ++count;
        }
    }
    return count;
}
