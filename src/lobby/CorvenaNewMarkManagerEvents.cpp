// The red-dot checks of the mail, the missions, the friends, the profile, the clubs, the events,
// the workshop and the theatre.

#include <algorithm>
#include <optional>
#include <string_view>
#include <unordered_set>
#include <vector>

#include <tsl/ordered_set.h>

#include "core/TimeManager.h"
#include "core/Utils.h"
#include "player/state/craft/CraftRecords.h"
#include "engine/log.h"
#include "engine/settings_store.h"
#include "lobby/CorvenaNewMarkManager.h"
#include "player/DataManager.h"
#include "tables/TableManager.h"

namespace {

constexpr const char* kTag = "CorvenaNewMarkManager";

// The due times and day numbers checked below are compared with this one clock, so a change here
// moves the quiz, dice, lucky day, lucky color and theatre marks together.
DateTime Now() { return TimeManager::Instance().presentServerTime(); }

// A time the red dots stored as text, read back leniently; none when absent or unreadable.
std::optional<DateTime> StoredTime(std::string_view key) {
    // An absent key returns before any text is read, so callers decide for themselves what "never
    // stored" means: the club chat takes it as the earliest time, the lucky day as a reason to
    // show the dot.
    if (!engine::Settings::HasKey(key)) {
        return std::nullopt;
    }
    return DateTime::TryParse(engine::Settings::GetString(key));
}

// When several seasons are in play, the earliest in table order wins. The result points into the
// table list itself, so it must not be kept across a reload of that list.
const ShopTables::RechargeEventSeasonData* FirstRechargeSeasonInPlay() {
    // The loop variable has to be a reference: its address is returned, and the address of a copy
    // would dangle.
    for (const auto& season : TableManager::Instance().rechargeEventSeasonDataList) {
        if (season.IsPlaySeason()) {
            return &season;
        }
    }
    return nullptr;
}

}  // namespace

// ---------------------------------------------------------------------------------------------
// Mail

bool CorvenaNewMarkManager::CheckMailBoxNewMark() const {
    // The in-app conditions here repeat those of CheckMailBoxInappTab(), so a change to one
    // belongs in the other as well, or the mailbox and its tab will disagree.
    return GetServerFlag(eNewMarkContents::Mailbox) ||
           GetServerFlag(eNewMarkContents::InappMail) || CheckMailBoxSystemTab() ||
           CheckMailBoxFriendTab() || !DataManager::Instance().serverInappMailItemDataDic.empty();
}

bool CorvenaNewMarkManager::CheckMailBoxInappTab() const {
    // Either source is enough: the server flag shows the dot even while the local list is still
    // empty.
    return GetServerFlag(eNewMarkContents::InappMail) ||
           !DataManager::Instance().serverInappMailItemDataDic.empty();
}

bool CorvenaNewMarkManager::CheckMailBoxSystemTab() const {
    return !DataManager::Instance().serverSystemMailItemDataDic.empty();
}

// Friend mail counts only while the player can still collect hearts. At exactly
// FRIEND_HEART_COLLECT_MAX the strict comparison fails and the dot goes out, though mail may
// remain in the list.
bool CorvenaNewMarkManager::CheckMailBoxFriendTab() const {
    const DataManager& data = DataManager::Instance();
    return !data.serverFriendMailItemDataDic.empty() &&
           data.m_cMyInfo->friend_heart_collect < FRIEND_HEART_COLLECT_MAX;
}

// ---------------------------------------------------------------------------------------------
// Missions and season pass

bool CorvenaNewMarkManager::CheckAchievementNewMark() const {
    const auto& rows = TableManager::Instance().achievementDataDic;
    for (const auto& [id, record] : DataManager::Instance().achievementServerDataDic) {
        // Both fields must be "Y" here. The polarity differs from rewarded_yn in the guide and
        // welcome missions, where "Y" means the reward no longer raises a dot. Records whose
        // achievement has no table row are passed over.
        if (rows.contains(record.achievement_id) && record.achieved_yn == "Y" &&
            record.achieved_reward_yn == "Y") {
            return true;
        }
    }
    return false;
}

bool CorvenaNewMarkManager::CheckDailyMissionNewMark() const {
    const auto& daily = DataManager::Instance().serverDailyMissionData;
    for (const auto& [id, mission] : daily.missionDic) {
        // A mission needs both flags, so one that is cleared but has reward_yn off shows nothing.
        // The goal rewards below follow the same rule.
        if (Utils::ConvertYN(mission.cleared_yn) && Utils::ConvertYN(mission.reward_yn)) {
            return true;
        }
    }
    for (const auto& goal : daily.goalRewardList) {
        if (Utils::ConvertYN(goal.cleared_yn) && Utils::ConvertYN(goal.reward_yn)) {
            return true;
        }
    }
    return false;
}

// One pass gathers two answers: whether some completed mission still has its reward waiting, and
// how many are completed and rewarded. The waiting reward decides first; the count matters only
// for the final reward.
bool CorvenaNewMarkManager::CheckGuideMission() const {
    const auto& rows = TableManager::Instance().guideMissionDataDic;
    bool rewardWaits = false;
    int finished = 0;
    for (const auto& [id, record] : DataManager::Instance().guideMissionDataDic) {
        const auto row = rows.find(record.mission_id);
        if (row == rows.end()) {
            // A record without a table row has no goal to compare with, so it is logged and left
            // out of both answers.
            engine::Log::Debug(kTag, "Data Not Found mission_id : " + std::to_string(record.mission_id));
            continue;
        }
        // The count must equal the goal exactly: with a goal of 5, a record at 5 goes on, while 4
        // or 6 is skipped. Disabled missions are skipped whatever their count.
        if (record.is_enabled == 0 || record.complete_cnt != row->second.goal_cnt) {
            continue;
        }
        // Text other than "N" or "Y" neither raises the dot nor adds to the finished count.
        if (record.rewarded_yn == "N") {
            rewardWaits = true;
        } else if (record.rewarded_yn == "Y") {
            ++finished;
        }
    }
    if (rewardWaits) {
        return true;
    }
    // The final reward's goal: exactly that many finished missions (more means it was taken).
    const auto& goals = TableManager::Instance().guideGoalRewardList;
    // Only the first goal row is read, and the empty test must come before front(). With a
    // goal_cnt of 10, 9 finished missions give false, 10 give true and 11 give false.
    return !goals.empty() && finished == goals.front().goal_cnt;
}

bool CorvenaNewMarkManager::CheckWelcomeMissionNewMark() const {
    // Mission ids are gathered per day_group because the day check takes one day's ids at a time.
    // One day with a waiting reward is enough, and the step rewards are asked only when no day has
    // one.
    tsl::ordered_map<int, std::unordered_set<int>> groups;
    for (const auto& [id, row] : TableManager::Instance().welcomeMissionMissionDataDic) {
        groups[row.day_group].insert(row.id);
    }
    for (const auto& [group, ids] : groups) {
        if (CheckWelcomeMissionDayMissionComplete(ids)) {
            return true;
        }
    }
    return CheckWelcomeMissionStepRward();
}

bool CorvenaNewMarkManager::CheckWelcomeMissionDayMissionComplete(
    const std::unordered_set<int>& dayMissionIdHash) const {
    const auto& rows = TableManager::Instance().welcomeMissionMissionDataDic;
    const auto& records = DataManager::Instance().welcomeMissionDataDic;
    for (const int id : dayMissionIdHash) {
        const auto record = records.find(id);
        const auto row = rows.find(id);
        // An id needs both a server record and a table row to count. Progress past the goal still
        // qualifies, such as 7 of 5, and any rewarded_yn other than "Y" is treated as unclaimed.
        if (record != records.end() && row != rows.end() && record->second.rewarded_yn != "Y" &&
            record->second.cur_cnt >= row->second.goal_cnt) {
            return true;
        }
    }
    return false;
}

bool CorvenaNewMarkManager::CheckWelcomeMissionStepRward() const {
    for (const auto& [id, step] : DataManager::Instance().welcomeMissionStepDataDic) {
        // No progress is compared here: a step record raises the dot by its "N" alone.
        if (step.rewarded_yn == "N") {
            return true;
        }
    }
    return false;
}

bool CorvenaNewMarkManager::CheckSeasonPassNewMark() const {
    const auto& pass = DataManager::Instance().serverSeasonPassData;
    // The pass may be absent, so it is tested before its flag is read; without one there is no
    // dot.
    return pass && Utils::ConvertYN(pass->new_mark_yn);
}

// ---------------------------------------------------------------------------------------------
// Friends, profile and clubs

bool CorvenaNewMarkManager::CheckFriendReceiveNewMark() const {
    for (const auto& [id, friendRecord] : DataManager::Instance().serverFriendData) {
        // Status 0 is the only value that raises this dot, and one such record is enough.
        if (friendRecord.status == 0) {
            return true;
        }
    }
    return false;
}

bool CorvenaNewMarkManager::CheckNewFriendNewMark() const {
    for (const auto& [id, friendRecord] : DataManager::Instance().serverFriendData) {
        if (friendRecord.new_mark == "Y") {
            return true;
        }
    }
    return false;
}

bool CorvenaNewMarkManager::CheckProfileNewmark() const {
    return CheckProfileFrame() || CheckProfileEntitle() || CheckProfileNametag();
}

bool CorvenaNewMarkManager::CheckProfileFrame() const {
    // The three profile dots are saved as numbers on the device. Only 1 shows a dot, and a key
    // never written reads as 0, so a new install starts without them.
    return engine::Settings::GetInt(profileFrameKey, 0) == 1;
}

bool CorvenaNewMarkManager::CheckProfileEntitle() const {
    return engine::Settings::GetInt(profileEntitleKey, 0) == 1;
}

bool CorvenaNewMarkManager::CheckProfileNametag() const {
    return engine::Settings::GetInt(profileNametagKey, 0) == 1;
}

namespace {

// The player's club, when the player is in one and its record has arrived.
bool InClubWithDetail() {
    // Both halves matter to callers: the first allows them to dereference the member, the second
    // tells them the club detail is filled in, since an id of 0 stands for no record.
    const DataManager& data = DataManager::Instance();
    return data.serverUserClubMember.has_value() && data.serverClubData.detail.id != 0;
}

}  // namespace

bool CorvenaNewMarkManager::CheckClubInMainLobby() const {
    if (!InClubWithDetail()) {
        return false;
    }
    const auto& member = *DataManager::Instance().serverUserClubMember;
    // daily_care_yn is negated while reward_yn is not: the dot shows while the daily care is still
    // undone, but only once a reward is flagged.
    return CheckClubMemberRequest() || !Utils::ConvertYN(member.daily_care_yn) ||
           Utils::ConvertYN(member.reward_yn) || CheckClubNewStage();
}

bool CorvenaNewMarkManager::CheckClubMemberRequest() const {
    const auto& member = DataManager::Instance().serverUserClubMember;
    // Members with a member_type above 2 get no dot even when the server flag is raised.
    return member && member->member_type <= 2 &&
           GetServerFlag(eNewMarkContents::ClubJoinRequest);
}

bool CorvenaNewMarkManager::CheckClubNewStage() const {
    const auto& member = DataManager::Instance().serverUserClubMember;
    // This is also called without the lobby's club check, so it tests the member itself before
    // reading the flag.
    return member && Utils::ConvertYN(member->stage_open_yn);
}

bool CorvenaNewMarkManager::CheckClubRankReward() const {
    const DataManager& data = DataManager::Instance();
    // Missing reward info does not count as rewarded; only an explicit "Y" ends the check here.
    if (data.serverClubRankWeeklyRewardInfo && data.serverClubRankWeeklyRewardInfo->rewarded_yn == "Y") {
        return false;
    }
    if (!InClubWithDetail()) {
        return false;
    }
    const auto& detail = data.serverClubData.detail;
    const auto& rank = TableManager::Instance().clubRankDetail;
    // Both minimums are inclusive and look at the previous week. If they were 100 points and 5
    // members, a club with exactly 100 and 5 would show the dot, while 500 points with 4 members
    // would not.
    return detail.prev_weekly_activity_point >= rank.min_weekly_activity_point &&
           detail.prev_week_member_cnt >= rank.min_club_member_cnt;
}

bool CorvenaNewMarkManager::CheckClubBossPlayCnt() const {
    // A saved 1 shows the dot on its own, even before the boss play data exists. Otherwise at
    // least one try must be left in that data.
    if (engine::Settings::GetInt(clubBossPlayCntKey, 0) == 1) {
        return true;
    }
    const auto& play = DataManager::Instance().serverClubBossPlayData;
    return play && play->boss_try_cnt > 0;
}

bool CorvenaNewMarkManager::CheckClubChat() const {
    const DataManager& data = DataManager::Instance();
    // With no readable stored time, the earliest possible time stands in, so any accepted chat
    // time counts as unseen.
    const DateTime seen = StoredTime(clubChatKey).value_or(DateTime::MinValue());
    if (!data.serverUserClubMember) {
        return false;
    }
    const auto last = DateTime::TryParse(data.serverClubData.last_club_chat_time);
    // Times before the year 2000 are treated as no chat at all, like unreadable text. The date
    // built here is fixed and valid, which is why its optional is dereferenced directly.
    if (!last || *last < *DateTime::FromParts(2000, 1, 1)) {
        return false;
    }
    // The comparison is strict, so a chat time equal to the stored one is already seen.
    return seen < *last;
}

// ---------------------------------------------------------------------------------------------
// Events

bool CorvenaNewMarkManager::CheckEventPage() const {
    using eTouchRoute = TableManager::NoticeData::eTouchRoute;
    // The event dot follows the notices: an event with a waiting reward adds nothing unless a
    // notice leading to it is being shown. Routes without a case below never raise the dot, and
    // the first hit ends the search.
    for (const auto& notice : TableManager::Instance().noticeDataList) {
        if (!notice.IsShow()) {
            continue;
        }
        bool hit = false;
        switch (notice.touchRoute()) {
            case eTouchRoute::EventJourney:
                hit = CheckNewEventJourney();
                break;
            case eTouchRoute::EventRecharge:
                hit = CheckEventRechargeNewSeason() || CheckEventRechargeReward();
                break;
            case eTouchRoute::EventCraft:
                hit = CheckEventCraftReward();
                break;
            case eTouchRoute::EventQuiz:
                hit = CheckEventQuiz();
                break;
            case eTouchRoute::EventDice:
                hit = CheckEventDice();
                break;
            default:
                break;
        }
        if (hit) {
            return true;
        }
    }
    return false;
}

bool CorvenaNewMarkManager::CheckEventRechargeNewSeason() const {
    const auto* season = FirstRechargeSeasonInPlay();
    // The table season only opens the gate; the saved number is compared with the player's own
    // sapphire_reward_season. With nothing saved it reads as 0, so the dot shows for a player
    // whose season is, say, 3, until 3 is saved.
    return season != nullptr && season->id != 0 &&
           engine::Settings::GetInt(eventRechargeSeason, 0) !=
               DataManager::Instance().m_cMyInfo->sapphire_reward_season;
}

bool CorvenaNewMarkManager::CheckEventRechargeReward() const {
    if (FirstRechargeSeasonInPlay() == nullptr) {
        return false;
    }
    const DataManager& data = DataManager::Instance();
    const PlayerData& player = *data.m_cMyInfo;
    const auto& taken = data.eventRechargeRewardList;
    for (const auto& row : TableManager::Instance().rechargeRewardDataList) {
        // A row raises the dot when it belongs to the player's season, its id is not among those
        // taken, and its price is reached. A row with an exchange_cnt of 300 counts from exactly
        // 300 collected.
        if (row.event_id == player.sapphire_reward_season &&
            std::find(taken.begin(), taken.end(), row.id) == taken.end() &&
            row.exchange_cnt <= player.season_collect_sapphire) {
            return true;
        }
    }
    return false;
}

bool CorvenaNewMarkManager::CheckEventCraftReward() const {
    const int season = TableManager::EventCraftSeason::GetCurrentSeasonId();
    // Season 0 means that none is running, and a season already in the craft history has nothing
    // more to show.
    if (season == 0 || DataManager::Instance().serverEventCraftHistorySet.contains(season)) {
        return false;
    }
    const auto& lists = TableManager::Instance().eventCraftWearDic;
    const auto list = lists.find(season);
    if (list == lists.end()) {
        engine::Log::Debug(kTag, "can not found event craft season : " + std::to_string(season));
        return false;
    }
    for (const auto& wear : list->second) {
        // The dot stands for a complete set, so the first wear the player does not own ends the
        // check.
        if (DataManager::Instance().GetUserItemCount(eUserItemType::wear, wear.target_wear_id) == 0) {
            return false;
        }
    }
    return true;
}

bool CorvenaNewMarkManager::CheckEventQuiz() const {
    bool inPlay = false;
    for (const auto& [id, season] : TableManager::Instance().eventQuizSeasonDic) {
        if (season.IsPlaySeason()) {
            inPlay = true;
            break;
        }
    }
    if (!inPlay) {
        return false;
    }
    const auto& quiz = DataManager::Instance().serverEventQuizData;
    // Missing quiz data shows the dot during a season. Otherwise a free play must be left, or the
    // refill time must already have passed.
    return !quiz || quiz->freeCnt > 0 || quiz->nextRefillTime < Now();
}

bool CorvenaNewMarkManager::CheckEventDice() const {
    bool inPlay = false;
    for (const auto& [id, season] : TableManager::Instance().eventDiceSeasonDic) {
        if (season.IsPlaySeason()) {
            inPlay = true;
            break;
        }
    }
    if (!inPlay) {
        return false;
    }
    const auto& dice = DataManager::Instance().serverEventDiceConsumeData;
    // Missing data, a die in hand or an empty refill time shows the dot at once. Returning here
    // also keeps the empty text away from the parser below.
    if (!dice || dice->cnt > 0 || dice->last_refill_time.empty()) {
        return true;
    }
    const DateTime refilled = DateTime::ParseTolerant(dice->last_refill_time);
    // The refill is due refill_remain seconds after the last one. With 10:00:00 and 600 seconds,
    // the dot appears once the time is past 10:10:00, not at that very second.
    return refilled.AddSeconds(dice->refill_remain) < Now();
}

bool CorvenaNewMarkManager::CheckBingoNewMark() const {
    const auto& details = TableManager::Instance().bingoDetailDataDic;
    if (details.empty()) {
        return false;
    }
    // Only the first bingo row is used, for both the exchange item and its count; the empty test
    // above makes begin() usable.
    const auto& first = details.begin()->second;
    const DataManager& data = DataManager::Instance();
    // Holding enough exchange items is not sufficient: once 25 numbers are collected, the dot
    // stays off however many items remain.
    return data.GetUserItemCount(eUserItemType::item, first.bingo_exchange_item_id) >=
               first.bingo_exchange_item_cnt &&
           data.serverBingoData.collectBingoNumList.size() != 25;
}

bool CorvenaNewMarkManager::CheckRouletteNewMark() const {
    // The saved mark and the waiting reward are independent, so clearing the saved one leaves the
    // dot on while a reward can be taken.
    return engine::Settings::GetInt(rouletteKey, 0) == 1 || CheckRouletteCanReward();
}

bool CorvenaNewMarkManager::CheckRouletteCanReward() const {
    const auto& roulette = DataManager::Instance().serverRouletteData;
    if (!roulette) {
        return false;
    }
    const auto& boards = TableManager::Instance().rouletteAccRewardDic;
    const auto board = boards.find(roulette->current_season_id);
    // The required count comes from the board of the player's current season. A season without a
    // board, or a reward flag other than "N", gives no dot.
    return board != boards.end() && roulette->acc_cnt >= board->second.acc_required_cnt &&
           roulette->acc_rewarded_yn == "N";
}

bool CorvenaNewMarkManager::CheckLuckyday() const {
    const auto seen = StoredTime(luckydayKey);
    // Only the day of the year counts: the same day a year later shows no dot.
    return !seen || seen->DayOfYear() != Now().DayOfYear();
}

bool CorvenaNewMarkManager::CheckLuckyColorRewardNewMark() const {
    const auto& color = DataManager::Instance().serverLuckyColorData;
    if (!color) {
        return false;
    }
    // Unreadable reward text becomes the earliest time, which is before now and so shows the dot.
    // Only missing color data turns it off outright.
    const DateTime rewardTime =
        DateTime::TryParse(color->color_reward_uptime).value_or(DateTime::MinValue());
    return rewardTime < Now();
}

bool CorvenaNewMarkManager::CheckComebackUserNewMark() const {
    // The reward field is raw JSON and may hold a list of records or a single one. Both shapes go
    // through the same test, and any other shape gives no dot.
    const boost::json::value& rewards = DataManager::Instance().serverComebackUserData.user_comeback_reward;
    const auto waits = [](const boost::json::value& record) {
        const boost::json::object* object = record.if_object();
        if (object == nullptr) {
            return false;
        }
        const boost::json::value* value = object->if_contains("rewarded_yn");
        const boost::json::string* text = value ? value->if_string() : nullptr;
        // A missing or non-text rewarded_yn reaches ConvertYN as an empty optional, so that
        // function decides how such a record counts.
        return !Utils::ConvertYN(text ? Utils::OptionalText(std::string_view(*text)) : std::nullopt);
    };
    if (const boost::json::array* list = rewards.if_array()) {
        // For an empty list any_of gives false, so no dot is shown.
        return std::any_of(list->begin(), list->end(), waits);
    }
    return rewards.is_object() && waits(rewards);
}

// ---------------------------------------------------------------------------------------------
// Workshop and theatre

bool CorvenaNewMarkManager::CheckJangWorkShop() const {
    for (const auto& [id, slot] : DataManager::Instance().serverWorkshopDic) {
        // The state is worked out at the moment of the call, so a slot can turn complete without
        // its record being replaced.
        if (slot.CalcState() == ServerWorkshopData::eState::Complete) {
            return true;
        }
    }
    return false;
}

bool CorvenaNewMarkManager::CheckTheatre() const {
    // The saved number is the day of the year of the last mark: 45 saved and day 46 today shows
    // the dot. A key never written reads as 0, which matches no day, so the first check shows it
    // too.
    return CheckTheatreGarden() ||
           engine::Settings::GetInt(theatreKey, 0) != Now().DayOfYear();
}

bool CorvenaNewMarkManager::CheckTheatreGarden() const {
    const auto& shovel = DataManager::Instance().serverTheatreData.shovel_data;
    // Absent shovel data counts as no shovels.
    return shovel && shovel->cnt > 0;
}
