/*
 * Works out which ladder steps a player can claim, which wear sets and page the carousel shows,
 * and what a claim adds to the cache. Steps, PageAt and CenteredPage are pure calculations on
 * their arguments, and WearSetIds reads the tables and logs the gaps it meets. ApplyClaim is the
 * one entry point that changes state: it reads the answer through Member, WholeAt and IntAt,
 * writes to DataManager and its PlayerData, and returns the gains for display. Gains measured
 * against the cache have to be taken before the cache is updated.
 */
#include "events/EventChargeRules.h"

#include <algorithm>
#include <string>

#include <boost/json.hpp>

#include "engine/log.h"
#include "player/DataManager.h"
#include "player/PlayerData.h"
#include "player/answers/WholeNumber.h"

namespace EventCharge {
namespace {

constexpr const char* kTag = "EventCharge";

// Gives null both when the value is no object and when the key is absent, so callers need a single
// check. A key holding JSON null still gives a pointer, which WholeAt then turns into none.
const boost::json::value* Member(const boost::json::value& object, const char* key) {
    const boost::json::object* fields = object.if_object();
    return fields != nullptr ? fields->if_contains(key) : nullptr;
}

// A whole number of the answer, written as a number or its text; none otherwise.
std::optional<long long> WholeAt(const boost::json::value& object, const char* key) {
    const boost::json::value* value = Member(object, key);
    if (value == nullptr) {
        return std::nullopt;
    }
    if (value->is_int64()) {
        return value->get_int64();
    }
    if (value->is_uint64()) {
        return static_cast<long long>(value->get_uint64());
    }
    // Text goes through WholeNumber, so its range is that of an int. A number written with a
    // fraction parses as a double, matches no branch and counts as none.
    if (value->is_string()) {
        if (const std::optional<int> whole = WholeNumber(value->get_string())) {
            return *whole;
        }
    }
    return std::nullopt;
}

// Folds a missing or unreadable field into 0, which is why the callers treat an id of 0 as no
// reward.
int IntAt(const boost::json::value& object, const char* key) {
    return static_cast<int>(WholeAt(object, key).value_or(0));
}

// Here "cnt" is the total owned after the claim, so the gain is its distance from the cache: 3 in
// the answer against 1 cached shows as 2. The entry is completed before RefreshWearItem runs,
// because the gain and both novelty flags compare with the cache as it stood before the claim.
void AddWear(const boost::json::value& wear, DataManager& data, std::vector<RewardInfo>& gains) {
    const int wearId = IntAt(wear, "wear_id");
    if (wearId == 0) {
        return;
    }
    const int owned = IntAt(wear, "cnt");
    RewardInfo entry(eRewardType::Wear, owned - data.GetHaveWearCount(wearId), wearId, false);
    // Clamped before the cast, since a negative id would wrap round to a huge unsigned one.
    entry.sortId = static_cast<std::uint64_t>(std::max(0LL, WholeAt(wear, "id").value_or(0)));
    entry.isNewCollectionWear = data.CheckNewCollectionWear(wearId);
    entry.isNew = !data.IsHaveUserItem(eUserItemType::wear, wearId);
    gains.push_back(entry);
    if (!entry.isNewCollectionWear) {
        ServerWearData record;
        record.wear_id = wearId;
        record.cnt = owned;
        record.id = entry.sortId;
        data.RefreshWearItem(record);
    }
}

}  // namespace

std::vector<Step> Steps(const std::vector<TableManager::RechargeRewardData>& rows, int eventId,
                        int total, const std::vector<int>& claimed) {
    std::vector<Step> steps;
    for (const TableManager::RechargeRewardData& row : rows) {
        if (row.event_id == eventId) {
            steps.push_back(Step{row, 0, eRewardState::ShortOfGoal});
        }
    }
    // Sorting comes before numbering, because a step's place is its index in the sorted list plus
    // one.
    std::stable_sort(steps.begin(), steps.end(), [](const Step& a, const Step& b) {
        return a.row.exchange_cnt < b.row.exchange_cnt;
    });
    for (size_t i = 0; i < steps.size(); ++i) {
        Step& step = steps[i];
        step.step = static_cast<int>(i) + 1;
        // Claimed is tested first, so a claimed step stays claimed whatever the total is. With a
        // total of 250 and steps at 100 (claimed), 200 and 300, the states are Claimed, Claimable
        // and ShortOfGoal.
        if (std::find(claimed.begin(), claimed.end(), step.row.id) != claimed.end()) {
            step.state = eRewardState::Claimed;
        } else if (total >= step.row.exchange_cnt) {
            step.state = eRewardState::Claimable;
        }
    }
    return steps;
}

std::vector<int> WearSetIds(const TableManager& tables, int eventId) {
    std::vector<int> sets;
    for (const TableManager::RechargeRewardData& row : tables.rechargeRewardDataList) {
        if (row.event_id != eventId) {
            continue;
        }
        // For this reward type, reward_id is already the set's id and needs no lookup. It is added
        // without a search, so a wear of set 7, a set step for 7 and another wear of set 7 give 7,
        // 7.
        if (row.reward_type == 1) {
            sets.push_back(row.reward_id);
            continue;
        }
        const auto reward = tables.rewardDataDic.find(row.reward_id);
        if (reward == tables.rewardDataDic.end()) {
            engine::Log::Error(kTag, "can not found reward id " + std::to_string(row.reward_id));
            continue;
        }
        const int wearId = reward->second.wear_id;
        if (wearId == 0) {
            continue;
        }
        const auto wear = tables.wearDataDic.find(wearId);
        if (wear == tables.wearDataDic.end()) {
            engine::Log::Error(kTag, "can not found wear id " + std::to_string(wearId));
            continue;
        }
        const int setId = wear->second.set_id;
        if (setId != 0 && std::find(sets.begin(), sets.end(), setId) == sets.end()) {
            sets.push_back(setId);
        }
    }
    return sets;
}

// Page k's window is centred on k * imageSize and takes its lower bound but not its upper. At a
// width of 300, page 0 holds -150 up to 150 and page 1 holds 150 up to 450, so an offset of
// exactly 150 belongs to page 1.
std::optional<int> PageAt(float x, int imageSize, int count) {
    for (int k = 0; k < count; ++k) {
        // The window's bounds are whole numbers, halves cut towards zero.
        const int low = (2 * k * imageSize - imageSize) / 2;
        const int high = (2 * k * imageSize + imageSize) / 2;
        if (x >= static_cast<float>(low) && x < static_cast<float>(high)) {
            return k;
        }
    }
    return std::nullopt;
}

// Cuts down instead of rounding: at a width of 300, position 599 gives page 1 and 600 gives page
// 2. Negative positions give 0, and there is no upper limit, as the page count isn't known here.
int CenteredPage(float pagePosition, int imageSize) {
    if (imageSize == 0) {
        return 0;
    }
    return std::max(0, static_cast<int>(pagePosition / static_cast<float>(imageSize)));
}

// The player record is dereferenced before any field is read, so it must exist even for an answer
// that brings nothing.
std::vector<RewardInfo> ApplyClaim(const boost::json::value& msg, DataManager& data) {
    std::vector<RewardInfo> gains;
    PlayerData& me = *data.m_cMyInfo;
    if (const boost::json::value* item = Member(msg, "item_reward"); item != nullptr) {
        const int itemId = IntAt(*item, "item_id");
        if (itemId != 0) {
            // The item's "cnt" is a new total too, so the gain is taken before ChangeNormalItemNum
            // is handed that difference.
            const int gained = IntAt(*item, "cnt") - data.GetHaveItemCount(itemId);
            gains.emplace_back(eRewardType::Item, gained, itemId, false);
            data.ChangeNormalItemNum(itemId, gained);
        }
    }
    struct Currency {
        const char* key;
        eRewardType type;
        void (PlayerData::*add)(int);
    };
    // Unlike the item and the wears, these amounts are used as gains directly, with no comparison
    // against the cache. A key that is present with 0 still yields an entry; an absent one yields
    // none.
    static constexpr Currency kCurrencies[] = {
        {"coin", eRewardType::Coin, &PlayerData::SetCoinAdded},
        {"princess_coin", eRewardType::PrincessCoin, &PlayerData::SetPrincessCoinAdded},
        {"honor_coin", eRewardType::HonorCoin, &PlayerData::SetHonorCoinAdded},
        {"heart", eRewardType::Heart, &PlayerData::SetHeartAdded},
        {"upcycle_coin", eRewardType::UpcycleCoin, &PlayerData::SetUpcycleCoinAdded},
    };
    for (const Currency& currency : kCurrencies) {
        if (const std::optional<long long> amount = WholeAt(msg, currency.key)) {
            gains.emplace_back(currency.type, static_cast<int>(*amount), 0, false);
            (me.*currency.add)(static_cast<int>(*amount));
        }
    }
    // Both pools come as new totals, and are taken as they are: a total the server shows lower
    // than the cache lowers it. The player sees what the two grew by as one entry.
    const std::optional<long long> inapp = WholeAt(msg, "inapp_sapphire");
    const std::optional<long long> free = WholeAt(msg, "free_sapphire");
    const int newInapp = inapp ? static_cast<int>(*inapp) : me.inapp_sapphire;
    const int newFree = free ? static_cast<int>(*free) : me.free_sapphire;
    // Must be computed before SetSapphire replaces the old totals. Pools going from 10 and 50 to 5
    // and 80 give -5 + 30 = 25, and a pool missing from the answer keeps its cached total and adds
    // nothing.
    const int raised = (newInapp - me.inapp_sapphire) + (newFree - me.free_sapphire);
    if (inapp || free) {
        me.SetSapphire(newInapp, newFree);
    }
    if (raised > 0) {
        gains.emplace_back(eRewardType::FreeSapphire, raised, 0, false);
    }
    if (const boost::json::value* wear = Member(msg, "wear_reward"); wear != nullptr) {
        AddWear(*wear, data, gains);
    }
    if (const boost::json::value* set = Member(msg, "set_reward"); set != nullptr && set->is_array()) {
        for (const boost::json::value& wear : set->get_array()) {
            AddWear(wear, data, gains);
        }
    }
    return gains;
}

}  // namespace EventCharge
