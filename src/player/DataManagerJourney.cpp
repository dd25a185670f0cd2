// DataManager: the player's chapter and stage records from chapter answers.

#include <algorithm>
#include <map>
#include <optional>
#include <string>

#include <boost/json/value.hpp>

#include "core/GameManager.h"
#include "core/TextFormat.h"
#include "core/TimeManager.h"
#include "core/Utils.h"
#include "engine/log.h"
#include "player/AnswerReading.h"
#include "player/DataManager.h"
#include "player/answers/JourneyAnswers.h"
#include "tables/TableManager.h"

namespace {

// Turns journey answers into the player's chapter and stage records, the contest and reward data
// of a stage, and its ranking lists, and answers questions about progress from them. Most answers
// come as JSON, are read into a typed record and then handed to an Apply or an overload that does
// the work; an unreadable one leaves the state alone. Chapter and stage answers are merged into
// what is held, whereas contest, reward and event data start afresh with each answer. Chapters go
// in before their stages, and a stage must be held before its ranking can be stored.
constexpr const char* kTag = "DataManager";

}  // namespace

// Binds the converter set to the record type, so a caller such as InitServerChapterList need not
// name one.
const engine::FieldConverters& engine::RecordConverters<RecvUserChapter>::Get() {
    return answer::RequiredConverters();
}
const engine::FieldConverters& engine::RecordConverters<RecvUserStage>::Get() {
    return answer::RequiredConverters();
}
const engine::FieldConverters& engine::RecordConverters<RecvBonusSoul>::Get() {
    return answer::RequiredConverters();
}
const engine::FieldConverters& engine::RecordConverters<RecvStageRank>::Get() {
    return answer::RequiredConverters();
}
// This record takes the lenient set, unlike the stage rank answer that contains it.
const engine::FieldConverters& engine::RecordConverters<RecvFriendRankPoint>::Get() {
    return answer::LenientConverters();
}

// Merges one chapter into the held records. All checks come before the first write, so a rejected
// chapter leaves neither a half-filled record nor a changed last chapter.
void DataManager::SetServerChapterData(const RecvUserChapter& chapter, bool setLastChapter) {
    if (!chapter.chapter_id) {
        engine::Log::Error(kTag, "SetServerChapterData : no chapter_id");
        return;
    }
    const int id = *chapter.chapter_id;
    // The theatre chapter is not kept among the journey chapters. It is passed over without an
    // error, and it does not become the last chapter either.
    if (id == TableManager::THEATRE_CHAPTER_ID) {
        return;
    }
    // These fields are dereferenced below, and an empty optional must not be. One missing field
    // rejects the whole chapter; chapter_num is not in the list because it has a fallback.
    if (!chapter.badges || !chapter.current_stage_num || !chapter.current_sub_stage_num ||
        !chapter.last_stage_id || !chapter.cleared_yn || !chapter.is_open) {
        engine::Log::Error(kTag, "SetServerChapterData : incomplete chapter " + std::to_string(id));
        return;
    }
    auto& chapters = serverJourneyData.userChapterDataDic;
    if (!chapters.contains(id)) {
        ServerUserChapterData created;
        created.chapter_id = id;
        chapters.emplace(id, std::move(created));
    }
    // The held record is updated field by field and not replaced, because it also carries the
    // stage records in stageDataDic, which a chapter answer does not contain.
    ServerUserChapterData& record = chapters.at(id);
    record.badges = *chapter.badges;
    record.current_stage_num = *chapter.current_stage_num;
    record.current_sub_stage_num = *chapter.current_sub_stage_num;
    record.last_stage_id = *chapter.last_stage_id;
    record.cleared_yn = *chapter.cleared_yn;
    record.is_open = *chapter.is_open;
    // An answer without a number keeps the one already known.
    record.chapter_num = chapter.chapter_num.value_or(record.chapter_num);
    if (setLastChapter) {
        serverJourneyData.lastChapterData = ServerLastChapterData{id};
    }
}

void DataManager::SetServerChapterData(const boost::json::value& chapter, bool setLastChapter) {
    // Anything but an object is a chapter without an id.
    RecvUserChapter record;
    // The result of the read need not be checked: a failed one leaves chapter_id empty, which the
    // overload logs and refuses.
    engine::ReadRecord(chapter, record);
    SetServerChapterData(record, setLastChapter);
}

// Merges stage progress into the chapter records. A chapterId of 0 means the caller does not know
// the chapter, and it is then looked up for each stage in the stage table; another value is used
// for all the stages given. A bad element is skipped and the rest still go in.
void DataManager::SetServerStageData(const std::vector<RecvUserStage>& stages, int chapterId) {
    const auto& stageTable = TableManager::Instance().stageDataDic;
    for (const RecvUserStage& element : stages) {
        if (!element.stage_id) {
            engine::Log::Error(kTag, "SetServerStageData : no stage_id");
            continue;
        }
        const int id = *element.stage_id;
        int chapter = chapterId;
        if (chapter == 0) {
            const auto row = stageTable.find(id);
            chapter = row != stageTable.end() ? row->second.chapter_id : 0;
        }
        // Tested after the lookup, so theatre stages are left out whether the chapter came from
        // the caller or from the table.
        if (chapter == TableManager::THEATRE_CHAPTER_ID) {
            continue;
        }
        if (chapter == 0) {
            engine::Log::Error(kTag,
                               "SetServerStageData : no chapter for stage " + std::to_string(id));
            continue;
        }
        auto record = serverJourneyData.userChapterDataDic.find(chapter);
        if (record == serverJourneyData.userChapterDataDic.end()) {
            // Callers load the chapter first; a stage that comes before it still keeps its
            // progress, in a chapter record the next chapter answer completes.
            engine::Log::Error(kTag, "SetServerStageData : no chapter " + std::to_string(chapter) +
                                         " for stage " + std::to_string(id) + ", created");
            ServerUserChapterData created;
            created.chapter_id = chapter;
            // emplace returns the iterator to the new record, so the code below works the same for
            // a found and a created chapter.
            record =
                serverJourneyData.userChapterDataDic.emplace(chapter, std::move(created)).first;
        }
        // operator[] creates the stage at its first mention. The reference is taken through
        // value(), since the iterator itself gives const access.
        ServerStageData& stage = record.value().stageDataDic[id];
        stage.stage_id = id;
        // Fields absent from the answer keep their held value: with a play_cnt of 3 and an element
        // that names just is_open, play_cnt stays 3.
        stage.is_open = element.is_open.value_or(stage.is_open);
        stage.played_yn = element.played_yn.value_or(stage.played_yn);
        stage.recharge_cnt = element.recharge_cnt.value_or(stage.recharge_cnt);
        stage.play_cnt = element.play_cnt.value_or(stage.play_cnt);
        stage.best_clear_star = element.best_clear_star.value_or(stage.best_clear_star);
        stage.bonus_soul_cnt = element.bonus_soul_cnt.value_or(stage.bonus_soul_cnt);
    }
}

void DataManager::SetServerStageData(const boost::json::value& stages, int chapterId) {
    // Anything but a list names no stage.
    std::vector<RecvUserStage> list;
    engine::ReadRecord(stages, list);
    SetServerStageData(list, chapterId);
}

// ---------------------------------------------------------------------------------------------
// Chapter answers

void DataManager::InitLastChapter(const std::string& text) {
    const auto answer = answer::ReadMsgText<RecvLastChapter>(text, "InitLastChapter");
    // The answer lists one chapter per difficulty: difficulty 1 reads the first entry, and every
    // other value reads the second.
    const std::size_t index = m_cMyInfo->last_stage_difficulty == 1 ? 0 : 1;
    // The size is compared with the index, since a list of one entry is enough for index 0 but not
    // for index 1. On failure the earlier last chapter stays.
    if (!answer || answer->user_chapter_data.size() <= index) {
        engine::Log::Error(kTag, "InitLastChapter : no chapter " + std::to_string(index));
        return;
    }
    const std::optional<std::int32_t> id = answer->user_chapter_data[index].chapter_id;
    if (!id) {
        engine::Log::Error(kTag, "InitLastChapter : no chapter_id");
        return;
    }
    // Just the id of the last chapter is set; no chapter record is created or changed.
    serverJourneyData.lastChapterData = ServerLastChapterData{*id};
}

void DataManager::InitServerChapterData(const RecvChapterData& msg, bool isLastChapter,
                                        int chapterId) {
    // The chapter goes in before its stages, which look for its record. An answer without a
    // chapter still has its stages applied.
    if (msg.user_chapter) {
        SetServerChapterData(*msg.user_chapter, isLastChapter);
    }
    SetServerStageData(msg.user_stage, chapterId);
}

void DataManager::InitServerChapterData(const boost::json::value& msg, bool isLastChapter,
                                        int chapterId) {
    if (const auto chapter = answer::Read<RecvChapterData>(msg, "InitServerChapterData")) {
        InitServerChapterData(*chapter, isLastChapter, chapterId);
    }
}

template <>
void DataManager::Apply(const RecvChapterOpen& answer) {
    // Newly opened chapters are stored first so that the stages below find their records. They do
    // not change which chapter was played last.
    for (const RecvUserChapter& chapter : answer.chapter_open.open_chapter) {
        SetServerChapterData(chapter, false);
    }
    // The opened stages may belong to several chapters, so 0 is passed and the stage table gives
    // the chapter of each.
    SetServerStageData(answer.chapter_open.open_stage, 0);
}

template <>
void DataManager::Apply(const std::vector<RecvUserChapter>& chapters) {
    // The list is merged: a held chapter that it does not mention stays as it is.
    for (const RecvUserChapter& chapter : chapters) {
        SetServerChapterData(chapter, false);
    }
}

void DataManager::InitServerChapterList(const boost::json::value& answer) {
    if (const auto chapters =
            answer::ReadMsg<std::vector<RecvUserChapter>>(answer, "InitServerChapterList")) {
        Apply(*chapters);
    }
}

template <>
void DataManager::Apply(const RecvEventJourney& answer) {
    // Starts from defaults, so nothing of an earlier event remains, and an empty list leaves no
    // event.
    serverEventJourneyData = ServerEventJourneyData{};
    ServerEventJourneyData& journey = serverEventJourneyData;
    for (const RecvUserEventJourney& element : answer.user_event_journey) {
        // The elements are folded into one record, a later value winning over an earlier one. If
        // the first gives an id and the second just a new_mark, both end up in the record.
        journey.id = element.id.value_or(journey.id);
        journey.event_journey_id = element.event_journey_id.value_or(journey.event_journey_id);
        journey.new_mark = element.new_mark.value_or(journey.new_mark);
    }
}

void DataManager::InitServerEventJourney(const boost::json::value& answer) {
    if (const auto journey = answer::ReadMsg<RecvEventJourney>(answer, "InitServerEventJourney",
                                                              answer::LenientConverters())) {
        Apply(*journey);
    }
}

// Goes from the stage's table row to its chapter, then to the held stage record, and asks for at
// least one star. A gap at any step means not cleared, so an unknown stage id gives false and no
// error.
bool ServerJourneyData::IsCleared(int stageId) const {
    const auto& stages = TableManager::Instance().stageDataDic;
    const auto stageRow = stages.find(stageId);
    if (stageRow == stages.end()) {
        return false;
    }
    const auto chapter = userChapterDataDic.find(stageRow->second.chapter_id);
    if (chapter == userChapterDataDic.end()) {
        return false;
    }
    const auto stage = chapter->second.stageDataDic.find(stageId);
    return stage != chapter->second.stageDataDic.end() && stage->second.best_clear_star > 0;
}

// ---------------------------------------------------------------------------------------------
// The contest of a stage start

template <>
void DataManager::Apply(const RecvStagePlay& answer) {
    PlayerData& info = *m_cMyInfo;
    // The heart count from the answer is set first, because the time until the hearts are full is
    // worked out from it below.
    info.SetHeart(answer.user.heart);
    info.heart_remain_time = answer.user.heart_remain_time;
    // The answer gives a remaining time, which is turned into a point on the server clock so that
    // later ticks can measure against it.
    info.heart_refill_time =
        TimeManager::Instance().presentServerTime().AddSeconds(info.heart_remain_time);
    GameManager& game = GameManager::Instance();
    if (info.heart < game.maxHeartCount) {
        // The next heart takes the remaining time and each one after it a full period. With a
        // maximum of 5, 2 hearts held, 120 seconds left and a period of 600, that is 120 + 600 *
        // (5 - 2 - 1) = 1320 seconds.
        const int seconds = info.heart_remain_time +
                            game.heartRemainTime * (game.maxHeartCount - info.heart - 1);
        PlayerData::HeartsFullIn().Emit(static_cast<float>(seconds));
    } else {
        // With the hearts full there is no waiting time, which listeners are told by an empty
        // value and not by zero.
        PlayerData::HeartsFullIn().Emit(std::nullopt);
    }

    // Reset first, so that tags of the previous contest do not linger in tagAddPointDic.
    serverJourneyContestData = ServerJourneyContestData{};
    ServerJourneyContestData& contest = serverJourneyContestData;
    contest.result = answer.result;
    const RecvContestPoints& points = answer.final_point;
    contest.user_total_point = points.user_total_point;
    contest.npc_total_point = points.npc_total_point;
    contest.user_total_b_point = points.user_total_b_point;
    contest.user_total_t_point = points.user_total_t_point;
    contest.user_final_total_point = points.user_final_total_point;
    for (const auto& tags : points.tag_add_point) {
        for (const auto& [tag, point] : tags) {
            // A tag the server names twice keeps the last value it gave.
            contest.tagAddPointDic[Utils::IntConvert(tag)] = point;
        }
    }
    // The answer has five named stages, while the contest keeps an array; this table pairs them by
    // position. The loop runs over stage_points, so that array must not become longer than the
    // table.
    const RecvContestStage* steps[] = {&answer.stage1, &answer.stage2, &answer.stage3,
                                       &answer.stage4, &answer.stage5};
    for (std::size_t step = 0; step < contest.stage_points.size(); ++step) {
        ServerContestStageData& stage = contest.stage_points[step];
        stage.attribute = steps[step]->attribute;
        stage.npc_point = steps[step]->npc_point;
        stage.user_point = steps[step]->user_point;
        stage.user_b_point = steps[step]->user_b_point;
    }
}

void DataManager::InitServerJourneyContestData(const boost::json::value& answer) {
    if (const auto play = answer::ReadMsg<RecvStagePlay>(answer, "InitServerJourneyContestData",
                                                         answer::LenientConverters())) {
        Apply(*play);
    }
}

// ---------------------------------------------------------------------------------------------
// The rewards of a stage result

template <>
void DataManager::Apply(const RecvStageResult& answer) {
    // The old rewards are dropped before the new ones are gathered. The lambdas below write to the
    // new list through this reference.
    serverJourneyRewardData = ServerJourneyRewardData{};
    std::vector<RewardInfo>& list = serverJourneyRewardData.rewardInfoList;

    // Lists one wear and, unless it is new to a collection, stores it. The count in the answer is
    // the total after the reward, so the gain is the difference to what is held: 3 in the answer
    // and 2 held lists a gain of 1. The entry has to be filled in before RefreshWearItem, which
    // raises the held count and would turn the gain into 0 and isNew into false.
    const auto addWear = [this, &list](const RecvRewardWear& wear) {
        RewardInfo entry(eRewardType::Wear, wear.cnt - GetHaveWearCount(wear.wear_id),
                         wear.wear_id, false);
        entry.sortId = wear.id;
        entry.isNew = !IsHaveUserItem(eUserItemType::wear, wear.wear_id);
        entry.isNewCollectionWear = CheckNewCollectionWear(wear.wear_id);
        list.push_back(entry);
        // A wear new to a collection is listed with its flag set but not stored by this method.
        if (!entry.isNewCollectionWear) {
            ServerWearData record;
            record.wear_id = wear.wear_id;
            record.cnt = wear.cnt;
            record.id = entry.sortId;
            RefreshWearItem(record);
        }
    };
    const RecvStageReward& reward = answer.reward;
    if (reward.first_star3_reward) {
        addWear(*reward.first_star3_reward);
    }
    // Both lists may contain null elements, which are skipped. Their order here is the order in
    // which the rewards are listed.
    for (const auto* wears : {&reward.star3_wear_reward, &reward.normal_wear_reward}) {
        for (const std::optional<RecvRewardWear>& wear : *wears) {
            if (wear) {
                addWear(*wear);
            }
        }
    }
    // As with wears, the answer gives a total. ChangeNormalItemNum wants a gain, so the held count
    // is subtracted before the change: a total of 6 with 4 held lists 2 and adds 2.
    const auto addItem = [this, &list](int itemId, int total) {
        const int gained = total - GetHaveItemCount(itemId);
        list.emplace_back(eRewardType::Item, gained, itemId, false);
        ChangeNormalItemNum(itemId, gained);
    };
    for (const RecvRewardItem& item : reward.item_reward) {
        addItem(item.item_id, item.cnt);
    }
    if (const std::optional<RecvBonusSoul>& soul = answer.bonus_soul) {
        if (soul->item_id && soul->cnt) {
            // The bonus soul can also be among the item rewards. It is then already listed and
            // counted, and a second entry for it would show the reward twice.
            const bool listed = std::any_of(list.begin(), list.end(), [&](const RewardInfo& e) {
                return e.rewardType == eRewardType::Item && e.Id == *soul->item_id;
            });
            if (!listed) {
                addItem(*soul->item_id, *soul->cnt);
            }
        } else {
            engine::Log::Error(kTag, "InitServerJourneyRewardData : unreadable bonus_soul");
        }
    }
    // Vehicles and teammates the stage grants: listed once each, and held whole; one already
    // held is replaced rather than kept twice.
    const auto grant = [&list](auto& held, int id, const auto& record, const std::string& what,
                               const std::vector<RewardInfo>& entries) {
        // The entries are added before the check, so a vehicle or teammate already held still
        // appears among the rewards.
        list.insert(list.end(), entries.begin(), entries.end());
        if (held.contains(id)) {
            engine::Log::Error(kTag, "already has dispatch " + what + " : " + std::to_string(id));
        }
        held.insert_or_assign(id, record);
    };
    for (const ServerDispatchVehicle& vehicle : answer.vehicles) {
        grant(serverDispatchVehicleDic, vehicle.vehicle_id, vehicle, "vehicle",
              RewardInfo::CreateRewardListByDispatchVehicle(vehicle.vehicle_id));
    }
    for (const ServerDispatchTeamMate& mate : answer.teammates) {
        grant(serverDispatchTeamMateDic, mate.teammate_id, mate, "teammate",
              RewardInfo::CreateRewardListByDispatchTeammate(mate.teammate_id));
    }
    // These figures are copied into the reward data alone; this method does not put the coins,
    // experience or level on the account record.
    ServerJourneyRewardData& data = serverJourneyRewardData;
    data.get_coin = reward.coin;
    data.get_exp = reward.exp;
    data.current_exp = answer.user.current_exp;
    data.total_exp = answer.user.total_exp;
    data.user_coin = answer.user.coin;
    data.target_exp = answer.user.target_exp;
    data.level = answer.user.level;
    data.clear_star = answer.clear_star;
}

void DataManager::InitServerJourneyRewardData(const boost::json::value& answer) {
    if (const auto result = answer::ReadMsg<RecvStageResult>(answer, "InitServerJourneyRewardData",
                                                             answer::LenientConverters())) {
        Apply(*result);
    }
}

// ---------------------------------------------------------------------------------------------
// Stage ranking

namespace {

// Copies the decorations shared by top lines and friend users. One that the answer lacks keeps the
// slot's own default.
void TakeDecorations(const RecvRankDecorations& from, StageInfoRankSlotData& line) {
    line.profile_country_code = from.profile_country_code.value_or(line.profile_country_code);
    line.using_album = from.using_album.value_or(line.using_album);
    line.using_entitle_id = from.using_entitle_id.value_or(line.using_entitle_id);
    line.using_name_tag = from.using_name_tag.value_or(line.using_name_tag);
}

// A list by user id; the first element of a user wins.
template <class Element>
std::map<std::string, const Element*> ByUser(const std::vector<Element>& list) {
    // The map points into the given list and owns nothing, so it must not outlive that list or be
    // used after the list changes.
    std::map<std::string, const Element*> byUser;
    for (const Element& element : list) {
        // An element without a user id cannot be matched to anyone and is left out.
        if (element.user_id) {
            byUser.emplace(*element.user_id, &element);
        }
    }
    return byUser;
}

}  // namespace

// Rebuilds the ranking of one stage: the player's own line, the top list and the friend list. The
// stage must already be in the chapter records, as it is not created here. The friend list is put
// together from three parts of the answer joined by user id, then sorted and ranked on the client.
void DataManager::InitServerStageRankData(int chapterId, int stageId, const RecvStageRank& answer) {
    auto chapter = serverJourneyData.userChapterDataDic.find(chapterId);
    if (chapter == serverJourneyData.userChapterDataDic.end() ||
        !chapter->second.stageDataDic.contains(stageId)) {
        engine::Log::Error(kTag, "InitServerStageRankData : no stage " + std::to_string(stageId));
        return;
    }
    ServerStageData& stage = chapter.value().stageDataDic.at(stageId);
    const PlayerData& info = *m_cMyInfo;
    // Both lists are filled by appending, so a second answer for the same stage would otherwise
    // double them.
    stage.topRankDataList.clear();
    stage.friendRankDataList.clear();

    StageInfoRankSlotData mine;
    mine.nickName = info.nickname;
    mine.profile_country_code = info.profile_country_code;
    // Without a user_rank the own line still has the name and country, with rank, score and
    // percentile at their defaults.
    if (const std::optional<RecvOwnRank>& rank = answer.user_rank) {
        mine.rank = rank->ranking.value_or(mine.rank);
        mine.score = rank->stage_point.value_or(mine.score);
        mine.percentile = rank->percentile.value_or(mine.percentile);
    }
    stage.myRankData = mine;

    for (const std::optional<RecvRankLine>& element : answer.stage_rank) {
        if (!element) {
            continue;
        }
        StageInfoRankSlotData line;
        // A line with missing fields is still shown, with an empty name or a zero in their place.
        line.nickName = element->nickname.value_or("");
        line.rank = element->ranking.value_or(0);
        line.score = element->stage_point.value_or(0);
        TakeDecorations(*element, line);
        stage.topRankDataList.push_back(std::move(line));
    }

    if (const std::optional<RecvFriendRank>& friends = answer.friend_rank) {
        const auto looks = ByUser(friends->profile_set);
        const auto points = ByUser(friends->stage_point);
        for (const RecvFriendRankUser& user : friends->user_data) {
            // A user without an id gets the end iterator, the same as one without points, so a
            // single test drops both.
            const auto point = user.user_id ? points.find(*user.user_id) : points.end();
            if (point == points.end()) {
                continue;
            }
            StageInfoRankSlotData line;
            line.isFirendSlot = true;
            line.nickName = user.nickname.value_or("");
            TakeDecorations(user, line);
            line.score = point->second->stage_point;
            // The id can be dereferenced here, because a user without one was skipped above. A
            // friend without a profile set stays in the list with an empty look.
            if (const auto look = looks.find(*user.user_id); look != looks.end()) {
                line.wearDic = PresentLook(*look->second);
            }
            stage.friendRankDataList.push_back(std::move(line));
        }
    }

    // The player's own line is added even when the answer has no friend_rank, so the friend list
    // has at least one entry. Its score comes from myRankData, which therefore has to be set
    // earlier.
    StageInfoRankSlotData own;
    own.isFirendSlot = true;
    own.nickName = info.nickname;
    own.score = stage.myRankData.score;
    own.profile_country_code = info.profile_country_code;
    own.using_entitle_id = info.using_entitle_id;
    own.using_album = info.using_album;
    own.using_name_tag = info.using_name_tag;
    // The own look is the first set; the list may be empty or its first slot unset, and the look
    // then stays empty.
    if (!userSetDataList.empty() && userSetDataList[0]) {
        own.wearDic = userSetDataList[0]->userSetDic;
    }
    stage.friendRankDataList.push_back(std::move(own));

    // A stable sort keeps equal scores in the order they were added. The player was added last and
    // so stands below friends with the same score.
    std::stable_sort(stage.friendRankDataList.begin(), stage.friendRankDataList.end(),
                     [](const StageInfoRankSlotData& a, const StageInfoRankSlotData& b) {
                         return a.score > b.score;
                     });
    for (std::size_t i = 0; i < stage.friendRankDataList.size(); ++i) {
        StageInfoRankSlotData& line = stage.friendRankDataList[i];
        // Equal scores share a rank and the next lower score skips ahead: 90, 80, 80, 70 get ranks
        // 1, 2, 2, 4. The rank of the line before is reused, so the loop must run from the top
        // down.
        line.rank = i > 0 && line.score == stage.friendRankDataList[i - 1].score
                        ? stage.friendRankDataList[i - 1].rank
                        : static_cast<int>(i) + 1;
    }
}

void DataManager::InitServerStageRankData(int chapterId, int stageId,
                                          const boost::json::value& answer) {
    if (const auto rank = answer::ReadMsg<RecvStageRank>(answer, "InitServerStageRankData")) {
        InitServerStageRankData(chapterId, stageId, *rank);
    }
}

// ---------------------------------------------------------------------------------------------
// Shortcuts into a stage

bool DataManager::CheckCanJoinTargetStage(int stageId) const {
    // Decides from the table row and the held chapter record whether a stage can be entered. Sub
    // stages are settled by badges and sub progress and return before the main stage rules, so
    // is_open is not looked at for them. An unknown stage or a chapter not held is logged and
    // refused.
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
        // A chapter without a table row asks for no badges.
        const int subOpen =
            chapterRow != tables.chapterDataDic.end() ? chapterRow->second.sub_open_cnt : 0;
        if (chapter.badges < subOpen) {
            return false;
        }
        // The first sub stage has no earlier one to follow, so it depends on the main stage it
        // branches from. The player must be past that stage: with a parent of 5, current_stage_num
        // has to be 6 or more. If no parent is found it stays 0.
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
        // Later sub stages follow the sub progress: at 3, stages 2 and 3 are open and 4 is not.
        return chapter.current_sub_stage_num >= stageRow.stage_num;
    }
    if (chapter.is_open == "N") {
        return false;
    }
    // In a chapter of type 2 a stage can be tied to other chapters through their
    // labyrinth_open_stage_id. It stays shut while one of those is held and not cleared; a tied
    // chapter that is not held does not block it.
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
    // The current stage itself can be entered: at 7, stage 7 is open and stage 8 is not.
    return chapter.current_stage_num >= stageRow.stage_num;
}

// Gives the highest chapter_num among the open chapters, not their count and not an id. Open
// chapters 1, 2 and 4 give 4, and with none open the result is 1.
int DataManager::GetOpenedChapter() const {
    int opened = 1;
    for (const auto& [id, chapter] : serverJourneyData.userChapterDataDic) {
        if (Utils::ConvertYN(chapter.is_open)) {
            opened = std::max(opened, chapter.chapter_num);
        }
    }
    // The game manager's tag, which this line has always carried.
    engine::Log::Debug("GameManager", TextFormat::Format("===== opend chapter : {0}", {opened}));
    return opened;
}
