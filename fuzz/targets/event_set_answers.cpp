// The fashion-week event set's answers as the client reads them: the season's claimed sets (GET
// /v1/fashion_week/event/reward), a set's reward (POST of the same) and a craft (POST
// /v1/fashion_week/event/craft). Any text reads without throwing; a claimed group is positive and
// listed once, a made wear names a wear, every listed reward has a kind and the sapphire total
// stays the sum of its pools once the reward is applied.

#include <algorithm>

#include <boost/json.hpp>

#include "academy/EventSetRecords.h"
#include "core/TolerantConverters.h"
#include "fuzz_target.h"
#include "player/DataManager.h"
#include "player/PlayerData.h"
#include "player/RewardInfo.h"
#include "player/answers/RecvReward.h"
#include "support/answer.h"
#include "support/targets.h"
#include "support/world.h"

namespace fuzz {

void SetUpEventSetAnswers() {
    SetUpWorld();
    DataManager::Instance().Init();
}

void OneEventSetAnswers(Bytes input) {
    const std::optional<boost::json::value> parsed = AnswerPayload(input);
    if (!parsed) {
        return;
    }
    const boost::json::value& payload = *parsed;
    const std::vector<int> claimed = EventSetClaimedGroups(payload);
    for (auto group = claimed.begin(); group != claimed.end(); ++group) {
        Require(*group > 0, "a claimed group is a group");
        Require(std::find(std::next(group), claimed.end(), *group) == claimed.end(), "a claimed group is listed once");
    }
    if (const std::optional<EventSetMadeWear> made = EventSetMadeWearOf(payload)) {
        Require(made->wear_id > 0, "a made wear names a wear");
    }
    const boost::json::object* fields = payload.if_object();
    const boost::json::value* data = fields != nullptr ? fields->if_contains("reward_data") : nullptr;
    RecvReward reward;
    if (data != nullptr && ReadGameRecord(*data, reward)) {
        DataManager& cache = DataManager::Instance();
        cache.Init();
        PlayerData& me = *cache.m_cMyInfo;
        me.SetSapphire(40, 100);
        std::vector<RewardInfo> rewards = RewardInfo::CreateRewardList2(&reward);
        for (const RewardInfo& entry : rewards) {
            Require(entry.rewardType != eRewardType::none, "every listed reward has a kind");
        }
        cache.OnGainedReward(&rewards, false, true);
        Require(me.sapphire == me.free_sapphire + me.inapp_sapphire, "the sapphire total is the sum of its pools");
    }
}

}  // namespace fuzz
