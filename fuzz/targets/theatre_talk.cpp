// The conversation's answer as the client stores it (POST /v1/theatre): the mission records kept
// for the answer gates and the chat's reward applied to the cache. Any text reads without
// throwing; a plain chat always sends, a hand-in waits for the wears whatever the answer says, a
// stage chat opens only by its own detail's record, the sapphire total stays the sum of its pools
// and no listed reward lacks a kind.

#include <algorithm>

#include <boost/json.hpp>

#include "core/TolerantConverters.h"
#include "player/state/craft/TheatreRecords.h"
#include "craft/TheatreRules.h"
#include "fuzz_target.h"
#include "player/DataManager.h"
#include "player/PlayerData.h"
#include "player/RewardInfo.h"
#include "player/answers/RecvReward.h"
#include "support/answer.h"
#include "support/targets.h"
#include "support/world.h"
#include "tables/TableManager.h"

namespace fuzz {

namespace {

using Gate = TheatreRules::eGate;

// A designer's three chats as the sample scripts them: a plain one, a hand-in of two of a wear
// and a stage to clear.
const std::vector<TableManager::TheatreConvSetting> kChats = {
    {1001, 1, 1, 1, 2, 0}, {1002, 1, 2, 2, 1, 0}, {1003, 1, 3, 3, 1, 0}};
const std::vector<TableManager::TheatreConvDetail> kHandIn = {{10021, 1002, 1, 501, 2}};
const std::vector<TableManager::TheatreConvDetail> kStage = {{10031, 1003, 3, 21101, 1}};

}  // namespace

void SetUpTheatreTalk() {
    SetUpWorld();
    DataManager::Instance().Init();
}

void OneTheatreTalk(Bytes input) {
    const std::optional<boost::json::value> parsed = AnswerPayload(input);
    if (!parsed) {
        return;
    }
    const boost::json::value& payload = *parsed;
    DataManager& data = DataManager::Instance();
    data.Init();
    PlayerData& me = *data.m_cMyInfo;
    me.SetSapphire(40, 100);
    RecvPostTheatre read;
    if (!ReadGameRecord(payload, read)) {
        return;
    }
    data.serverTheatreData.mission_prog_data = read.user_mission_prog_data;
    const RecvGetTheatre& theatre = data.serverTheatreData;
    Require(TheatreRules::AnswerGate(kChats[0], nullptr, theatre) == Gate::Send, "a plain chat always sends");
    // Only the records decide a mission chat, and only the record of its own detail: with an
    // empty closet the hand-in waits whatever the answer says.
    Require(TheatreRules::AnswerGate(kChats[1], &kHandIn, theatre) == Gate::NotReady,
            "a hand-in waits for the wears, not for the answer");
    if (TheatreRules::AnswerGate(kChats[2], &kStage, theatre) == Gate::Send) {
        const bool own = std::any_of(read.user_mission_prog_data.begin(), read.user_mission_prog_data.end(),
                                     [](const ServerTheatreMissionData& record) { return record.conv_detail_id == 10031; });
        Require(own, "a stage chat opens only by its own detail's record");
    }
    RecvReward reward;
    if (ReadGameRecord(read.reward_data, reward)) {
        std::vector<RewardInfo> rewards = RewardInfo::CreateRewardList2(&reward);
        for (const RewardInfo& entry : rewards) {
            Require(entry.rewardType != eRewardType::none, "every listed reward has a kind");
        }
        data.OnGainedReward(&rewards, true, false);
        Require(me.sapphire == me.free_sapphire + me.inapp_sapphire, "the sapphire total is the sum of its pools");
    }
}

}  // namespace fuzz
