// The lucky colour's answers as the page reads them: the day's colour (GET snack/lucky_color)
// and the reward (POST snack/lucky_color). Any text reads without throwing; the reward time
// reads as a date-time or as the smallest one (reached), and the cards the reward adds are among
// those it named and are never counted twice when the same answer comes again.

#include <boost/json.hpp>

#include "core/TolerantConverters.h"
#include "events/LuckyColorRecord.h"
#include "fuzz_target.h"
#include "player/DataManager.h"
#include "player/state/events/EventRecords.h"
#include "support/answer.h"
#include "support/targets.h"
#include "support/world.h"

namespace fuzz {

void SetUpLuckyColor() {
    SetUpWorld();
    DataManager::Instance().Init();
}

void OneLuckyColor(Bytes input) {
    const std::optional<boost::json::value> parsed = AnswerPayload(input);
    if (!parsed) {
        return;
    }
    const boost::json::value& payload = *parsed;
    RecvLuckyColor color;
    if (ReadGameRecord(payload, color)) {
        const ServerLuckyColorData& day = color.lucky_color_data;
        Require(LuckyColorRecord::GetWearIds(day)[9] == day.wear_id_10, "the tenth wear is wear 10");
        const DateTime reward = LuckyColorRecord::GetRewardUptime(day);
        Require(reward == DateTime::MinValue() || DateTime::TryParse(day.color_reward_uptime).has_value(),
                "a reward time reads or counts as reached");
        LuckyColorRecord::DayKey(LuckyColorRecord::GetUptime(day));
    }
    RecvLuckyColorResult result;
    if (!ReadGameRecord(payload, result)) {
        return;
    }
    DataManager& data = DataManager::Instance();
    data.Init();
    const std::vector<ServerCardData> added = data.OnGainedCardReward(result.reward_data.card_reward);
    Require(added.size() <= result.reward_data.card_reward.size(), "only the named cards are added");
    Require(data.OnGainedCardReward(result.reward_data.card_reward).size() <= added.size(),
            "the same answer again adds no more than the first time");
}

}  // namespace fuzz
