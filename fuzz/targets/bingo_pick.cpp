// A bingo pick's answer, as the page reads it and applies its rewards to the cached state. Any
// text reads without throwing; a cell number or reward id is taken only as the answer sends it;
// and the rewards keep the cache whole: the sapphire total is the sum of its pools, no wear the
// player held loses a copy, and every listed entry is a kind the answer carried.

#include <cstdint>
#include <string>

#include <boost/json.hpp>

#include "events/BingoPick.h"
#include "fuzz_target.h"
#include "player/DataManager.h"
#include "player/PlayerData.h"
#include "support/targets.h"
#include "support/world.h"

namespace fuzz {

namespace {

constexpr int kHeldWear = 502;

}  // namespace

void SetUpBingoPick() {
    SetUpWorld();
    DataManager::Instance().Init();
}

void OneBingoPick(Bytes input) {
    boost::system::error_code error;
    const boost::json::value answer = boost::json::parse(Text(input), error);
    if (error) {
        return;
    }
    DataManager& data = DataManager::Instance();
    data.Init();
    PlayerData& me = *data.m_cMyInfo;
    me.SetSapphire(40, 100);
    ServerWearData held;
    held.wear_id = kHeldWear;
    held.cnt = 2;
    held.id = 9;
    data.RefreshWearItem(held);

    const BingoPick::Answer read = BingoPick::Read(answer);
    Require(read.rewardId == BingoPick::kNoReward || answer.is_object(),
            "a reward id comes only from an answer");
    Require(!read.cellNumber || answer.is_object(), "a cell comes only from an answer");
    const std::vector<RewardInfo> rewards = BingoPick::ApplyRewards(read.rewardData);
    Require(me.sapphire == me.free_sapphire + me.inapp_sapphire,
            "the sapphire total is the sum of its pools");
    Require(data.GetUserItemCount(eUserItemType::wear, kHeldWear) >= 2,
            "a held wear never loses a copy");
    for (const RewardInfo& reward : rewards) {
        Require(reward.rewardType != eRewardType::none, "every listed entry has a kind");
    }
}

}  // namespace fuzz
