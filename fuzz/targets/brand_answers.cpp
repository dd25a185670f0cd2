// The brand collection's answers: the first byte of the input picks the reader, the rest is the
// answer's JSON text. The set-complete reader only accepts code 0 with both flags "Y"; the set
// reward applies its new totals to the cache and shows only gains: the sapphire pools end holding
// exactly the totals the answer names (or what they held), the reward list never shows a sapphire
// reward that is not a rise, and the set's waiting flag is gone.

#include <algorithm>
#include <cstdint>
#include <limits>
#include <string>

#include <boost/json.hpp>

#include "brandzone/mall/BrandZoneRules.h"
#include "closet/ClosetReplies.h"
#include "fuzz_target.h"
#include "player/DataManager.h"
#include "player/PlayerData.h"
#include "support/targets.h"
#include "support/world.h"

namespace fuzz {

namespace {

// A sum of the answer's numbers as the player's purse holds it: at an int's bound, not wrapped.
int HeldInt(int64_t sum) {
    return static_cast<int>(std::clamp<int64_t>(sum, std::numeric_limits<int>::min(),
                                                std::numeric_limits<int>::max()));
}

constexpr int kSet = 1;

// A whole-number value that fits the pools, as the reply reads numbers.
bool SmallInteger(const boost::json::object& msg, const char* key, int& out) {
    const boost::json::value* value = msg.if_contains(key);
    if (value == nullptr || !value->is_int64()) {
        return false;
    }
    const std::int64_t number = value->get_int64();
    if (number < -1'000'000'000 || number > 1'000'000'000) {
        return false;
    }
    out = static_cast<int>(number);
    return true;
}

void OneSetComplete(const boost::json::value& answer) {
    const bool accepted = BrandZoneRules::SetCompleteAccepted(answer);
    const boost::json::object* root = answer.if_object();
    const boost::json::value* code = root != nullptr ? root->if_contains("code") : nullptr;
    if (accepted) {
        Require(code != nullptr && code->is_int64() && code->get_int64() == 0,
                "only code 0 completes a set");
    }
}

void OneSetReward(const boost::json::value& answer) {
    DataManager& data = DataManager::Instance();
    PlayerData& me = *data.m_cMyInfo;
    me.SetSapphire(50, 70);
    data.serverCollectionSetDataDic[kSet] = ServerWearSetData{kSet, true, true};
    const std::vector<RewardInfo> rewards = ClosetReplies::ApplyCollectionReward(kSet, answer);
    const boost::json::object* root = answer.if_object();
    const boost::json::value* msgValue = root != nullptr ? root->if_contains("msg") : nullptr;
    const boost::json::object* msg = msgValue != nullptr ? msgValue->if_object() : nullptr;
    int free = 70;
    int inapp = 50;
    const bool exactFree = msg != nullptr && SmallInteger(*msg, "free_sapphire", free);
    const bool exactInapp = msg != nullptr && SmallInteger(*msg, "inapp_sapphire", inapp);
    if ((exactFree || msg == nullptr || !msg->contains("free_sapphire")) &&
        (exactInapp || msg == nullptr || !msg->contains("inapp_sapphire"))) {
        Require(me.free_sapphire == free && me.inapp_sapphire == inapp, "the pools hold the answer's totals");
        for (const RewardInfo& reward : rewards) {
            if (reward.rewardType == eRewardType::FreeSapphire) {
                Require(reward.Count == HeldInt(int64_t{free} - 70 + (int64_t{inapp} - 50)) &&
                            reward.Count > 0,
                        "a sapphire reward is the rise of both pools");
            }
        }
    }
    Require(me.sapphire == HeldInt(int64_t{me.free_sapphire} + me.inapp_sapphire),
            "the total is the two pools, held within an int");
    Require(!data.serverCollectionSetDataDic.at(kSet).isReward, "the set's reward is no longer waiting");
}

}  // namespace

void SetUpBrandAnswers() {
    SetUpWorld();
    DataManager::Instance().Init();
}

void OneBrandAnswers(Bytes input) {
    if (input.empty()) {
        return;
    }
    boost::system::error_code error;
    const boost::json::value answer = boost::json::parse(Text(input.subspan(1)), error);
    if (error) {
        return;
    }
    if (input[0] % 2 == 0) {
        OneSetComplete(answer);
    } else {
        OneSetReward(answer);
    }
}

}  // namespace fuzz
