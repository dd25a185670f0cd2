// DataManager: the player's chapter and stage records from chapter answers.

#include <algorithm>
#include <charconv>
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include <boost/describe/enum_to_string.hpp>
#include <boost/json.hpp>

#include "core/GameManager.h"
#include "core/TimeManager.h"
#include "core/Utils.h"

#include "core/TolerantConverters.h"
#include "engine/log.h"
#include "player/AnswerReading.h"
#include "player/DataManager.h"
#include "tables/TableManager.h"

namespace {

constexpr const char* kTag = "DataManager";

using answer::StrictInt;

}  // namespace

void DataManager::SetServerChapterData(const boost::json::value& chapter, bool setLastChapter) {
    const boost::json::object* object = chapter.if_object();
    const std::optional<int> id = object ? StrictInt(*object, "chapter_id") : std::nullopt;
    if (!id) {
        engine::Log::Error(kTag, "SetServerChapterData : no chapter_id");
        return;
    }
    if (*id == TableManager::THEATRE_CHAPTER_ID) {
        return;
    }
    const auto badges = StrictInt(*object, "badges");
    const auto stage = StrictInt(*object, "current_stage_num");
    const auto subStage = StrictInt(*object, "current_sub_stage_num");
    const auto lastStage = StrictInt(*object, "last_stage_id");
    const auto cleared = answer::ScalarText(*object, "cleared_yn");
    const auto open = answer::ScalarText(*object, "is_open");
    if (!badges || !stage || !subStage || !lastStage || !cleared || !open) {
        engine::Log::Error(kTag,
                           "SetServerChapterData : incomplete chapter " + std::to_string(*id));
        return;
    }
    auto& chapters = serverJourneyData.userChapterDataDic;
    if (!chapters.contains(*id)) {
        ServerUserChapterData created;
        created.chapter_id = *id;
        chapters.emplace(*id, std::move(created));
    }
    ServerUserChapterData& record = chapters.at(*id);
    record.badges = *badges;
    record.current_stage_num = *stage;
    record.current_sub_stage_num = *subStage;
    record.last_stage_id = *lastStage;
    record.cleared_yn = *cleared;
    record.is_open = *open;
    if (const auto number = StrictInt(*object, "chapter_num")) {
        record.chapter_num = *number;
    }
    if (setLastChapter) {
        serverJourneyData.lastChapterData = ServerLastChapterData{*id};
    }
}

void DataManager::SetServerStageData(const boost::json::value& stages, int chapterId) {
    const boost::json::array* list = stages.if_array();
    if (list == nullptr) {
        return;
    }
    const auto& stageTable = TableManager::Instance().stageDataDic;
    for (const boost::json::value& element : *list) {
        const boost::json::object* object = element.if_object();
        const std::optional<int> id = object ? StrictInt(*object, "stage_id") : std::nullopt;
        if (!id) {
            engine::Log::Error(kTag, "SetServerStageData : no stage_id");
            continue;
        }
        int chapter = chapterId;
        if (chapter == 0) {
            const auto row = stageTable.find(*id);
            chapter = row != stageTable.end() ? row->second.chapter_id : 0;
        }
        if (chapter == TableManager::THEATRE_CHAPTER_ID) {
            continue;
        }
        if (chapter == 0) {
            engine::Log::Error(kTag,
                               "SetServerStageData : no chapter for stage " + std::to_string(*id));
            continue;
        }
        auto record = serverJourneyData.userChapterDataDic.find(chapter);
        if (record == serverJourneyData.userChapterDataDic.end()) {
            // Callers load the chapter first; a stage that comes before it still keeps its
            // progress, in a chapter record the next chapter answer completes.
            engine::Log::Error(kTag, "SetServerStageData : no chapter " + std::to_string(chapter) +
                                         " for stage " + std::to_string(*id) + ", created");
            ServerUserChapterData created;
            created.chapter_id = chapter;
            record =
                serverJourneyData.userChapterDataDic.emplace(chapter, std::move(created)).first;
        }
        ServerStageData& stage = record.value().stageDataDic[*id];
        stage.stage_id = *id;
        stage.is_open = answer::ScalarText(*object, "is_open").value_or(stage.is_open);
        stage.played_yn = answer::ScalarText(*object, "played_yn").value_or(stage.played_yn);
        stage.recharge_cnt = StrictInt(*object, "recharge_cnt").value_or(stage.recharge_cnt);
        stage.play_cnt = StrictInt(*object, "play_cnt").value_or(stage.play_cnt);
        stage.best_clear_star =
            StrictInt(*object, "best_clear_star").value_or(stage.best_clear_star);
        stage.bonus_soul_cnt = StrictInt(*object, "bonus_soul_cnt").value_or(stage.bonus_soul_cnt);
    }
}

// ---------------------------------------------------------------------------------------------
// Chapter answers

namespace {

const boost::json::value* MsgOf(const boost::json::value& answer) {
    const boost::json::object* object = answer.if_object();
    return object != nullptr ? object->if_contains("msg") : nullptr;
}

const boost::json::value* Member(const boost::json::value* object, std::string_view key) {
    const boost::json::object* inner = object != nullptr ? object->if_object() : nullptr;
    return inner != nullptr ? inner->if_contains(key) : nullptr;
}

// A lenient integer of an object's key: a number, or its text read by Utils::IntConvert.
int Lenient(const boost::json::value* object, std::string_view key) {
    const boost::json::value* value = Member(object, key);
    return Utils::IntConvert(value != nullptr ? JsonScalarText(*value) : std::nullopt);
}

}  // namespace

void DataManager::InitLastChapter(const std::string& text) {
    boost::system::error_code error;
    const boost::json::value answer = boost::json::parse(text, error);
    const boost::json::value* chapters =
        error ? nullptr : Member(MsgOf(answer), "user_chapter_data");
    const boost::json::array* list = chapters != nullptr ? chapters->if_array() : nullptr;
    const std::size_t index = m_cMyInfo->last_stage_difficulty == 1 ? 0 : 1;
    if (list == nullptr || list->size() <= index || !(*list)[index].is_object()) {
        engine::Log::Error(kTag, "InitLastChapter : no chapter " + std::to_string(index));
        return;
    }
    const std::optional<int> id = StrictInt((*list)[index].get_object(), "chapter_id");
    if (!id) {
        engine::Log::Error(kTag, "InitLastChapter : no chapter_id");
        return;
    }
    serverJourneyData.lastChapterData = ServerLastChapterData{*id};
}

void DataManager::InitServerChapterData(const boost::json::value& msg, bool isLastChapter,
                                        int chapterId) {
    if (const boost::json::value* chapter = Member(&msg, "user_chapter")) {
        SetServerChapterData(*chapter, isLastChapter);
    }
    if (const boost::json::value* stages = Member(&msg, "user_stage")) {
        SetServerStageData(*stages, chapterId);
    }
}

void DataManager::InitServerChapterList(const boost::json::value& answer) {
    const boost::json::value* msg = MsgOf(answer);
    const boost::json::array* list = msg != nullptr ? msg->if_array() : nullptr;
    if (list == nullptr) {
        engine::Log::Error(kTag, "InitServerChapterList : msg is no array");
        return;
    }
    for (const boost::json::value& chapter : *list) {
        SetServerChapterData(chapter, false);
    }
}

// ---------------------------------------------------------------------------------------------
// The contest of a stage start

void DataManager::InitServerJourneyContestData(const boost::json::value& answer) {
    const boost::json::value* msg = MsgOf(answer);
    const boost::json::value* user = Member(msg, "user");
    PlayerData& info = *m_cMyInfo;
    info.SetHeart(Lenient(user, "heart"));
    info.heart_remain_time = Lenient(user, "heart_remain_time");
    info.heart_refill_time =
        TimeManager::Instance().presentServerTime().AddSeconds(info.heart_remain_time);
    GameManager& game = GameManager::Instance();
    if (info.heart < game.maxHeartCount) {
        const int seconds = info.heart_remain_time +
                            game.heartRemainTime * (game.maxHeartCount - info.heart - 1);
        PlayerData::HeartsFullIn().Emit(static_cast<float>(seconds));
    } else {
        PlayerData::HeartsFullIn().Emit(std::nullopt);
    }

    serverJourneyContestData = ServerJourneyContestData{};
    ServerJourneyContestData& contest = serverJourneyContestData;
    if (const boost::json::value* result = Member(msg, "result")) {
        contest.result = JsonScalarText(*result).value_or("");
    }
    const boost::json::value* points = Member(msg, "final_point");
    contest.user_total_point = Lenient(points, "user_total_point");
    contest.npc_total_point = Lenient(points, "npc_total_point");
    contest.user_total_b_point = Lenient(points, "user_total_b_point");
    contest.user_total_t_point = Lenient(points, "user_total_t_point");
    contest.user_final_total_point = Lenient(points, "user_final_total_point");
    if (const boost::json::value* tags = Member(points, "tag_add_point")) {
        if (const boost::json::array* list = tags->if_array()) {
            for (const boost::json::value& element : *list) {
                const boost::json::object* object = element.if_object();
                if (object == nullptr) {
                    continue;
                }
                for (const auto& property : *object) {
                    const int tag = Utils::IntConvert(std::string(property.key()));
                    // A tag the server names twice keeps the last value it gave.
                    contest.tagAddPointDic[tag] =
                        Utils::IntConvert(JsonScalarText(property.value()));
                }
            }
        }
    }
    for (int step = 1; step <= 5; ++step) {
        const boost::json::value* round = Member(msg, "stage" + std::to_string(step));
        ServerContestStageData& stage = contest.stage_points[static_cast<std::size_t>(step - 1)];
        stage.attribute = Lenient(round, "attribute");
        stage.npc_point = Lenient(round, "npc_point");
        stage.user_point = Lenient(round, "user_point");
        stage.user_b_point = Lenient(round, "user_b_point");
    }
}

// ---------------------------------------------------------------------------------------------
// The rewards of a stage result

void DataManager::InitServerJourneyRewardData(const boost::json::value& answer) {
    const boost::json::value* msg = MsgOf(answer);
    const boost::json::value* reward = Member(msg, "reward");
    serverJourneyRewardData = ServerJourneyRewardData{};
    std::vector<RewardInfo>& list = serverJourneyRewardData.rewardInfoList;

    const auto addWear = [this, &list](const boost::json::value& wear) {
        const boost::json::value* object = &wear;
        if (!wear.is_object()) {
            return;
        }
        const int wearId = Lenient(object, "wear_id");
        const int total = Lenient(object, "cnt");
        const boost::json::value* instance = Member(object, "id");
        RewardInfo entry(eRewardType::Wear, total - GetHaveWearCount(wearId), wearId, false);
        entry.sortId =
            Utils::UInt64Convert(instance != nullptr ? JsonScalarText(*instance) : std::nullopt);
        entry.isNew = !IsHaveUserItem(eUserItemType::wear, wearId);
        entry.isNewCollectionWear = CheckNewCollectionWear(wearId);
        list.push_back(entry);
        if (!entry.isNewCollectionWear) {
            ServerWearData record;
            record.wear_id = wearId;
            record.cnt = total;
            record.id = entry.sortId;
            RefreshWearItem(record);
        }
    };
    if (const boost::json::value* first = Member(reward, "first_star3_reward")) {
        addWear(*first);
    }
    for (const char* key : {"star3_wear_reward", "normal_wear_reward"}) {
        if (const boost::json::value* wears = Member(reward, key); wears && wears->is_array()) {
            for (const boost::json::value& wear : wears->get_array()) {
                addWear(wear);
            }
        }
    }
    const auto addItem = [this, &list](int itemId, int total) {
        const int gained = total - GetHaveItemCount(itemId);
        list.emplace_back(eRewardType::Item, gained, itemId, false);
        ChangeNormalItemNum(itemId, gained);
    };
    if (const boost::json::value* items = Member(reward, "item_reward");
        items && items->is_array()) {
        for (const boost::json::value& item : items->get_array()) {
            addItem(Lenient(&item, "item_id"), Lenient(&item, "cnt"));
        }
    }
    if (const boost::json::value* soul = Member(msg, "bonus_soul"); soul && soul->is_object()) {
        const std::optional<int> itemId = StrictInt(soul->get_object(), "item_id");
        const std::optional<int> total = StrictInt(soul->get_object(), "cnt");
        if (itemId && total) {
            const bool listed = std::any_of(list.begin(), list.end(), [&](const RewardInfo& e) {
                return e.rewardType == eRewardType::Item && e.Id == *itemId;
            });
            if (!listed) {
                addItem(*itemId, *total);
            }
        } else {
            engine::Log::Error(kTag, "InitServerJourneyRewardData : unreadable bonus_soul");
        }
    }
    // Vehicles and teammates the stage grants: listed once each, and held whole; one already
    // held is replaced rather than kept twice.
    const boost::json::value* vehicles = Member(msg, "vehicles");
    if (vehicles != nullptr && vehicles->is_array()) {
        for (const boost::json::value& element : vehicles->get_array()) {
            ServerDispatchVehicle vehicle;
            ReadGameRecord(element, vehicle);
            const auto entries = RewardInfo::CreateRewardListByDispatchVehicle(vehicle.vehicle_id);
            list.insert(list.end(), entries.begin(), entries.end());
            if (serverDispatchVehicleDic.contains(vehicle.vehicle_id)) {
                engine::Log::Error(
                    kTag, "already has dispatch vehicle : " + std::to_string(vehicle.vehicle_id));
            }
            serverDispatchVehicleDic.insert_or_assign(vehicle.vehicle_id, vehicle);
        }
    }
    const boost::json::value* mates = Member(msg, "teammates");
    if (mates != nullptr && mates->is_array()) {
        for (const boost::json::value& element : mates->get_array()) {
            ServerDispatchTeamMate mate;
            ReadGameRecord(element, mate);
            const auto entries = RewardInfo::CreateRewardListByDispatchTeammate(mate.teammate_id);
            list.insert(list.end(), entries.begin(), entries.end());
            if (serverDispatchTeamMateDic.contains(mate.teammate_id)) {
                engine::Log::Error(
                    kTag, "already has dispatch teammate : " + std::to_string(mate.teammate_id));
            }
            serverDispatchTeamMateDic.insert_or_assign(mate.teammate_id, mate);
        }
    }
    const boost::json::value* user = Member(msg, "user");
    ServerJourneyRewardData& data = serverJourneyRewardData;
    data.get_coin = Lenient(reward, "coin");
    data.get_exp = Lenient(reward, "exp");
    data.current_exp = Lenient(user, "current_exp");
    data.total_exp = Lenient(user, "total_exp");
    data.user_coin = Lenient(user, "coin");
    data.target_exp = Lenient(user, "target_exp");
    data.level = Lenient(user, "level");
    data.clear_star = Lenient(msg, "clear_star");
}

// ---------------------------------------------------------------------------------------------
// Stage ranking

void DataManager::InitServerStageRankData(int chapterId, int stageId,
                                          const boost::json::value& answer) {
    auto chapter = serverJourneyData.userChapterDataDic.find(chapterId);
    if (chapter == serverJourneyData.userChapterDataDic.end() ||
        !chapter->second.stageDataDic.contains(stageId)) {
        engine::Log::Error(kTag, "InitServerStageRankData : no stage " + std::to_string(stageId));
        return;
    }
    ServerStageData& stage = chapter.value().stageDataDic.at(stageId);
    const boost::json::value* msg = MsgOf(answer);
    const PlayerData& info = *m_cMyInfo;
    const auto decorations = [](const boost::json::value* from, StageInfoRankSlotData& line) {
        const boost::json::object* object = from != nullptr ? from->if_object() : nullptr;
        if (object == nullptr) {
            return;
        }
        if (auto country = answer::ScalarText(*object, "profile_country_code")) {
            line.profile_country_code = *country;
        }
        if (auto value = StrictInt(*object, "using_album")) {
            line.using_album = *value;
        }
        if (auto value = StrictInt(*object, "using_entitle_id")) {
            line.using_entitle_id = *value;
        }
        if (auto value = StrictInt(*object, "using_name_tag")) {
            line.using_name_tag = *value;
        }
    };
    stage.topRankDataList.clear();
    stage.friendRankDataList.clear();

    StageInfoRankSlotData mine;
    mine.nickName = info.nickname;
    mine.profile_country_code = info.profile_country_code;
    if (const boost::json::value* rank = Member(msg, "user_rank"); rank && rank->is_object()) {
        const boost::json::object& object = rank->get_object();
        mine.rank = StrictInt(object, "ranking").value_or(mine.rank);
        mine.score = StrictInt(object, "stage_point").value_or(mine.score);
        mine.percentile = StrictInt(object, "percentile").value_or(mine.percentile);
    }
    stage.myRankData = mine;

    if (const boost::json::value* top = Member(msg, "stage_rank"); top && top->is_array()) {
        for (const boost::json::value& element : top->get_array()) {
            if (!element.is_object()) {
                continue;
            }
            StageInfoRankSlotData line;
            line.nickName = answer::ScalarText(element.get_object(), "nickname").value_or("");
            line.rank = StrictInt(element.get_object(), "ranking").value_or(0);
            line.score = StrictInt(element.get_object(), "stage_point").value_or(0);
            decorations(&element, line);
            stage.topRankDataList.push_back(std::move(line));
        }
    }

    if (const boost::json::value* friends = Member(msg, "friend_rank");
        friends && friends->is_object()) {
        // Each list by user id; the first element of a user wins.
        const auto index = [friends](std::string_view key) {
            std::map<std::string, const boost::json::value*> byUser;
            const boost::json::value* list = Member(friends, key);
            if (list != nullptr && list->is_array()) {
                for (const boost::json::value& element : list->get_array()) {
                    const boost::json::value* id = Member(&element, "user_id");
                    const std::optional<std::string> text =
                        id != nullptr ? JsonScalarText(*id) : std::nullopt;
                    if (text) {
                        byUser.emplace(*text, &element);
                    }
                }
            }
            return byUser;
        };
        const auto looks = index("profile_set");
        const auto points = index("stage_point");
        const boost::json::value* users = Member(friends, "user_data");
        if (users != nullptr && users->is_array()) {
            for (const boost::json::value& user : users->get_array()) {
                const boost::json::value* id = Member(&user, "user_id");
                const std::optional<std::string> userId =
                    id != nullptr ? JsonScalarText(*id) : std::nullopt;
                const auto point = userId ? points.find(*userId) : points.end();
                if (point == points.end()) {
                    continue;
                }
                StageInfoRankSlotData line;
                line.isFirendSlot = true;
                line.nickName = user.is_object()
                                    ? answer::ScalarText(user.get_object(), "nickname").value_or("")
                                    : "";
                decorations(&user, line);
                line.score = Lenient(point->second, "stage_point");
                if (const auto look = looks.find(*userId); look != looks.end()) {
                    for (const auto& [type, wearId] : ParseWearData(*look->second)) {
                        if (type != eWearType::none &&
                            Member(look->second, boost::describe::enum_to_string(type, ""))) {
                            line.wearDic[type] = wearId;
                        }
                    }
                }
                stage.friendRankDataList.push_back(std::move(line));
            }
        }
    }

    StageInfoRankSlotData own;
    own.isFirendSlot = true;
    own.nickName = info.nickname;
    own.score = stage.myRankData.score;
    own.profile_country_code = info.profile_country_code;
    own.using_entitle_id = info.using_entitle_id;
    own.using_album = info.using_album;
    own.using_name_tag = info.using_name_tag;
    if (!userSetDataList.empty() && userSetDataList[0]) {
        own.wearDic = userSetDataList[0]->userSetDic;
    }
    stage.friendRankDataList.push_back(std::move(own));

    std::stable_sort(stage.friendRankDataList.begin(), stage.friendRankDataList.end(),
                     [](const StageInfoRankSlotData& a, const StageInfoRankSlotData& b) {
                         return a.score > b.score;
                     });
    for (std::size_t i = 0; i < stage.friendRankDataList.size(); ++i) {
        StageInfoRankSlotData& line = stage.friendRankDataList[i];
        line.rank = i > 0 && line.score == stage.friendRankDataList[i - 1].score
                        ? stage.friendRankDataList[i - 1].rank
                        : static_cast<int>(i) + 1;
    }
}

// ---------------------------------------------------------------------------------------------
// Shortcuts into a stage

bool DataManager::CheckCanJoinTargetStage(int stageId) const {
    const TableManager& tables = TableManager::Instance();
    const auto row = tables.stageDataDic.find(stageId);
    if (row == tables.stageDataDic.end()) {
        engine::Log::Error(kTag, "can not found id : " + std::to_string(stageId));
        return false;
    }
    const auto& stageRow = row->second;
    const auto record = serverJourneyData.userChapterDataDic.find(stageRow.chapter_id);
    if (record == serverJourneyData.userChapterDataDic.end()) {
        engine::Log::Error(
            kTag, "CheckCanJoinTargetStage : no chapter " + std::to_string(stageRow.chapter_id));
        return false;
    }
    const ServerUserChapterData& chapter = record->second;
    const auto chapterRow = tables.chapterDataDic.find(stageRow.chapter_id);
    if (stageRow.stage_type == TableManager::StageData::kSubStageType) {
        const int subOpen =
            chapterRow != tables.chapterDataDic.end() ? chapterRow->second.sub_open_cnt : 0;
        if (chapter.badges < subOpen) {
            return false;
        }
        if (stageRow.stage_num == 1) {
            int parent = 0;
            const auto& subStages = tables.subStageDataDic();
            if (const auto list = subStages.find(stageRow.chapter_id); list != subStages.end()) {
                for (const auto& sub : list->second) {
                    if (sub.id == stageId) {
                        parent = sub.parent_stage_num;
                        break;
                    }
                }
            }
            return chapter.current_stage_num > parent;
        }
        return chapter.current_sub_stage_num >= stageRow.stage_num;
    }
    if (chapter.is_open == "N") {
        return false;
    }
    if (chapterRow != tables.chapterDataDic.end() && chapterRow->second.chapter_type == 2) {
        for (const auto& [id, other] : tables.chapterDataDic) {
            if (other.labyrinth_open_stage_id != stageId) {
                continue;
            }
            const auto held = serverJourneyData.userChapterDataDic.find(id);
            if (held != serverJourneyData.userChapterDataDic.end() &&
                held->second.cleared_yn == "N") {
                return false;
            }
        }
    }
    return chapter.current_stage_num >= stageRow.stage_num;
}
