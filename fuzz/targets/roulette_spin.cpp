// A roulette spin's answer, as the popup reads it and applies it to the cached state. Any text
// reads without throwing; a spin that reads names a slot of the wheel or none (never one past
// its eleven), its resting angle stays within one turn, and its reward keeps the cache whole
// (the sapphire total is the sum of its pools) once the spin's price is paid.

#include <boost/json.hpp>

#include "events/RouletteSpinData.h"
#include "events/RouletteWheel.h"
#include "fuzz_target.h"
#include "player/DataManager.h"
#include "player/PlayerData.h"
#include "player/RewardInfo.h"
#include "support/answer.h"
#include "support/targets.h"
#include "support/world.h"

namespace fuzz {

void SetUpRouletteSpin() {
    SetUpWorld();
    DataManager::Instance().Init();
}

void OneRouletteSpin(Bytes input) {
    const std::optional<boost::json::value> parsed = AnswerPayload(input);
    if (!parsed) {
        return;
    }
    const boost::json::value& payload = *parsed;
    const std::optional<RecvRouletteSpin> spin = ReadRouletteSpin(payload);
    if (!spin) {
        return;
    }
    // The sample season's ids.
    std::vector<int> season;
    for (int id = 101; id <= 111; ++id) {
        season.push_back(id);
    }
    const int slot = RouletteWheel::SlotIndex(season, spin->spinner_data.spinner_reward);
    Require(slot >= -1 && slot < RouletteWheel::kSlots, "a slot of the wheel or none");
    const float angle = RouletteWheel::RestingAngle(slot < 0 ? 0 : slot);
    Require(angle <= 0.0f && angle > -360.0f, "the resting angle within one turn");

    DataManager& data = DataManager::Instance();
    data.Init();
    PlayerData& me = *data.m_cMyInfo;
    me.SetSapphire(40, 100);
    me.UseSapphire(RouletteWheel::kSpinSapphireCost);
    std::vector<RewardInfo> gained = RewardInfo::CreateRewardList2(&spin->reward_data);
    data.OnGainedReward(&gained, false, false);
    Require(me.sapphire == me.free_sapphire + me.inapp_sapphire,
            "the sapphire total is the sum of its pools");
}

}  // namespace fuzz
