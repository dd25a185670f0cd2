// A dice roll's answer, as the dice page reads it and applies it to the cached state. Any text
// reads without throwing; the piece only ever stands on one of the sixteen tiles, its walk to the
// landing tile ends within one lap, the goal bar stays within its length, and the lap rewards
// keep the cache whole (the sapphire total is the sum of its pools).

#include <boost/json.hpp>

#include "core/TolerantConverters.h"
#include "events/DiceBoard.h"
#include "fuzz_target.h"
#include "player/DataManager.h"
#include "player/PlayerData.h"
#include "player/RewardInfo.h"
#include "player/state/events/EventRecords.h"
#include "support/answer.h"
#include "support/targets.h"
#include "support/world.h"

namespace fuzz {

void SetUpDiceRoll() {
    SetUpWorld();
    DataManager::Instance().Init();
}

void OneDiceRoll(Bytes input) {
    const std::optional<boost::json::value> parsed = AnswerPayload(input);
    if (!parsed) {
        return;
    }
    const boost::json::value& payload = *parsed;
    RecvPostEventMarble roll;
    if (!ReadGameRecord(payload, roll)) {
        return;
    }
    DataManager& data = DataManager::Instance();
    data.Init();
    PlayerData& me = *data.m_cMyInfo;
    me.SetSapphire(40, 100);

    int tile = 3;
    for (size_t i = 0; i < roll.passing_slot_list.size(); ++i) {
        const std::vector<int> upTo(roll.passing_slot_list.begin(),
                                    roll.passing_slot_list.begin() + static_cast<std::ptrdiff_t>(i) + 1);
        const int landed = DiceBoard::LandingTile(tile, upTo);
        Require(DiceBoard::IsTile(landed), "the piece stands on the ring");
        const std::vector<int> walk = DiceBoard::Walk(tile, landed);
        Require(walk.size() < static_cast<size_t>(DiceBoard::kTiles), "a walk ends within a lap");
        Require(walk.empty() || walk.back() == landed, "a walk ends on its tile");
        tile = landed;
    }
    const int width = DiceBoard::GoalBarWidth(roll.complete_cnt, {1, 3, 6, 10});
    Require(width >= 0 && width <= DiceBoard::kBarLength, "the goal bar stays within its length");
    for (const RecvReward& lap : roll.complete_result) {
        std::vector<RewardInfo> gained = RewardInfo::CreateRewardList2(&lap);
        data.OnGainedReward(&gained, false, false);
    }
    Require(me.sapphire == me.free_sapphire + me.inapp_sapphire,
            "the sapphire total is the sum of its pools");
}

}  // namespace fuzz
