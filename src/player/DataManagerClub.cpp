// The player's club state.

#include <boost/json.hpp>

#include "core/TolerantConverters.h"
#include "core/Utils.h"
#include "engine/log.h"
#include "player/AnswerReading.h"
#include "player/DataManager.h"
#include "player/answers/ClubAnswers.h"

// Holds the player's club state: membership and join requests, the last leave, the stage contest,
// the craft data and the weekly rank reward. Most answers are read into a record first and then
// applied, while the stage contest is picked out of the JSON field by field so that a missing part
// leaves just that part at its default. Applying an answer mostly replaces what was held, but a
// rank reward that is absent keeps the earlier one. The fixed table here gives the raid multiplier
// for keys 1 to 4.
const tsl::ordered_map<int, float>& DataManager::clubRaidFeelingMagnificationData() {
    static const tsl::ordered_map<int, float> table{{1, 0.8f}, {2, 1.2f}, {3, 1.5f}, {4, 2.0f}};
    return table;
}

// Splits the list by member type. Waiting entries become join requests keyed by club, and any
// other entry becomes the membership itself. An empty list clears both.
template <>
void DataManager::Apply(const RecvUserClubMember& answer) {
    serverUserClubReqJoinDic.clear();
    if (answer.user_club_member.empty()) {
        serverUserClubMember.reset();
        return;
    }
    for (const ServerUserClubMember& member : answer.user_club_member) {
        if (member.GetMemberType() == eClubMemberType::waiting) {
            // try_emplace keeps the first request for a club if it is listed twice, whereas for
            // the membership below the last entry wins.
            serverUserClubReqJoinDic.try_emplace(member.club_id, member);
        } else {
            serverUserClubMember = member;
        }
    }
}

void DataManager::InitServerUserClubMemberByUserData(const boost::json::value& data) {
    if (const auto members =
            answer::ReadMsg<RecvUserClubMember>(data, "InitServerUserClubMemberByUserData")) {
        Apply(*members);
    }
}

// Only the first entry is kept, and an empty list drops the one held before.
template <>
void DataManager::Apply(const RecvUserClubLeaver& answer) {
    if (answer.user_club_leaver.empty()) {
        serverUserClubLeaver.reset();
        return;
    }
    serverUserClubLeaver = answer.user_club_leaver.front();
}

void DataManager::InitServerUserClubLeaverByUserData(const boost::json::value& data) {
    if (const auto leavers =
            answer::ReadMsg<RecvUserClubLeaver>(data, "InitServerUserClubLeaverByUserData")) {
        Apply(*leavers);
    }
}

// Resets the contest before reading, so an answer without a msg object leaves a blank record
// instead of the previous contest's points.
void DataManager::InitServerClubStageContestData(const boost::json::value& loaddata) {
    serverJourneyContestData = ServerJourneyContestData{};
    ServerJourneyContestData& contest = serverJourneyContestData;
    const boost::json::object* root = loaddata.if_object();
    const boost::json::value* msgValue = root != nullptr ? root->if_contains("msg") : nullptr;
    const boost::json::object* msg = msgValue != nullptr ? msgValue->if_object() : nullptr;
    if (msg == nullptr) {
        engine::Log::Error("DataManager", "club stage contest without msg");
        return;
    }
    // A result that cannot be given as scalar text, such as an object, is stored as an empty
    // string.
    if (const boost::json::value* result = msg->if_contains("result")) {
        contest.result = JsonScalarText(*result).value_or("");
    }
    const boost::json::value* finalValue = msg->if_contains("final_point");
    const boost::json::object* finalPoint =
        finalValue != nullptr ? finalValue->if_object() : nullptr;
    // The totals are optional as a group. Without a final_point object they stay at their
    // defaults, and the stages below are still read.
    if (finalPoint != nullptr) {
        contest.user_total_point = answer::TolerantInt(finalPoint, "user_total_point");
        contest.user_final_total_point = answer::TolerantInt(finalPoint, "user_final_total_point");
        contest.npc_total_point = answer::TolerantInt(finalPoint, "npc_total_point");
        contest.user_total_b_point = answer::TolerantInt(finalPoint, "user_total_b_point");
        contest.user_total_t_point = answer::TolerantInt(finalPoint, "user_total_t_point");
    }
    // The keys count from 1 and the array from 0, so stage3 fills stage_points[2]. A stage that is
    // missing or no object is skipped without shifting the others.
    for (int i = 1; i <= 5; ++i) {
        const boost::json::value* stageValue = msg->if_contains("stage" + std::to_string(i));
        const boost::json::object* stage =
            stageValue != nullptr ? stageValue->if_object() : nullptr;
        if (stage == nullptr) {
            continue;
        }
        ServerContestStageData& entry = contest.stage_points[static_cast<size_t>(i - 1)];
        entry.attribute = answer::TolerantInt(stage, "attribute");
        entry.npc_point = answer::TolerantInt(stage, "npc_point");
        entry.user_point = answer::TolerantInt(stage, "user_point");
        entry.user_b_point = answer::TolerantInt(stage, "user_b_point");
    }
    // The tag bonuses sit inside final_point as an array of objects, each property being a tag id
    // and its points. An element holding 30 under the key 12 sets tagAddPointDic[12] to 30.
    const boost::json::value* tags =
        finalPoint != nullptr ? finalPoint->if_contains("tag_add_point") : nullptr;
    if (tags != nullptr && tags->is_array()) {
        for (const boost::json::value& element : tags->get_array()) {
            const boost::json::object* object = element.if_object();
            if (object == nullptr) {
                continue;
            }
            for (const auto& property : *object) {
                // The value goes through text before it becomes a number, and a value without
                // scalar text is passed on as nullopt.
                const std::optional<std::string> points = JsonScalarText(property.value());
                // A repeated tag id: the later value wins.
                contest.tagAddPointDic[Utils::IntConvert(std::string_view(property.key()))] =
                    Utils::IntConvert(points ? Utils::OptionalText(*points) : std::nullopt);
            }
        }
    }
}

// Rebuilds the craft containers from one answer, clearing each before it is filled so that entries
// gone from the server disappear here too. Of the club's own data only the level changes.
void DataManager::InitServerClubCraftData(const RecvClubCraftGetData& clubCraftGetData) {
    serverClubCraftDevDataDic.clear();
    for (const ServerClubCraftDevData& dev : clubCraftGetData.club_craft_dev_data) {
        serverClubCraftDevDataDic[dev.dev_id] = dev;
    }
    serverClubCraftDevProgDataDic.clear();
    for (const ServerClubCraftDevProgData& progress : clubCraftGetData.club_craft_dev_prog_data) {
        // A development can have several progress rows, so they are collected in a list in the
        // answer's order. The development and stage maps instead keep the last row for an id.
        serverClubCraftDevProgDataDic[progress.club_dev_id].push_back(progress);
    }
    serverClubCraftStageDataDic.clear();
    for (const ServerClubStageData& stage : clubCraftGetData.club_stage_data) {
        serverClubCraftStageDataDic[stage.stage_id] = stage;
    }
    serverClubCraftLikeDataSet.clear();
    for (const ServerClubCraftLikeData& like : clubCraftGetData.club_craft_dev_like_data) {
        // Only the ids are kept, so liking is a plain membership test and repeated rows collapse
        // into one.
        serverClubCraftLikeDataSet.insert(like.dev_id);
    }
    serverClubData.detail.level = clubCraftGetData.club_level_data.level;
}

// An answer without reward info is no reset: the reward info already held stays.
template <>
void DataManager::Apply(const RecvClubRankReward& answer) {
    if (answer.rank_reward_info) {
        serverClubRankWeeklyRewardInfo = answer.rank_reward_info;
    }
}

void DataManager::InitServerClubRankRewardData(const boost::json::value& receiveData) {
    if (const auto reward =
            answer::ReadMsg<RecvClubRankReward>(receiveData, "InitServerClubRankRewardData")) {
        Apply(*reward);
    }
}

// A trial can be bought only while none has been recharged: a count of 0 allows it, 1 does not.
// Without boss play data the answer is no, and that check must come first because the count is
// read through it.
bool DataManager::CanBuyClubBossTrial() const {
    return serverClubBossPlayData && serverClubBossPlayData->boss_try_recharge_cnt <= 0;
}
