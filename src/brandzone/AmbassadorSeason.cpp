/*
 * Answers questions about the contest's season from the season tables, the server's clock and the
 * player's record held in DataManager. The short queries use only what is already held and take a
 * missing record as "no". CheckSeasonState goes further: when the tables and the clock do not
 * settle the state, it asks the server, and for an open feed asks a second time, before it hands
 * the state to its callback. RecordJoined changes the shared record in place, and RecordSeasonSeen
 * writes to the local settings.
 */
#include "brandzone/AmbassadorSeason.h"

#include <string>
#include <utility>
#include <vector>

#include "brandzone/ambassador/AmbassadorPostRecords.h"
#include "brandzone/ambassador/AmbassadorRules.h"
#include "core/TimeManager.h"
#include "core/Utils.h"
#include "engine/log.h"
#include "engine/settings_store.h"
#include "net/NetworkManager.h"
#include "player/DataManager.h"
#include "tables/TableManager.h"
#include "ui/UIParam.h"

namespace {

constexpr const char* kTag = "UIBrandAmbassador";
// The lobby's red dot for the contest reads these (CorvenaNewMarkManager).
constexpr std::string_view kNewSeasonKey = "ambassador_new_season_newmark";
constexpr std::string_view kCloseSeasonKey = "ambassador_close_season_newmark";

// The season day of the player's last feed post, as a number or a text.
int DayIndex(const boost::json::value& value) {
    if (value.is_int64()) {
        return static_cast<int>(value.as_int64());
    }
    if (value.is_uint64()) {
        return static_cast<int>(value.as_uint64());
    }
    if (value.is_string()) {
        return Utils::IntConvert(std::string(value.as_string()));
    }
    // Null, a fraction or any other kind of value counts as day 0.
    return 0;
}

// All five parts must be null. One part that is an empty object or array already makes the feed
// count as present.
bool IsEmptyFeed(const RecvAmbOtherUserFeedData& feed) {
    return feed.feed_cloth_data.is_null() && feed.feed_cloth_object_data.is_null() &&
           feed.user_feed_data.is_null() && feed.user_set_data.is_null() &&
           feed.user_data.is_null();
}

}  // namespace

namespace AmbassadorSeason {

// The id may have no row in the table, so the functions below look it up with find and handle a
// miss.
int GetSeasonId() {
    return AmbassadorRules::CurrentSeason(TableManager::Instance().ambassadorSeasonDic,
                                          TimeManager::Instance().presentServerTime());
}

int GetVoteMaxCount() {
    const TableManager& tables = TableManager::Instance();
    const auto& held = DataManager::Instance().ambassadorGetData;
    // With no record held, the limit is the one for players without the pass.
    const bool pass = held && held->user_amb_data.pass_purchase_yn == "Y";
    const auto rule = AmbassadorRules::VoteRuleOf(tables.ambassadorSeasonDic, tables.ambassadorPassRewardDataDic,
                                                  TimeManager::Instance().presentServerTime(), pass);
    return rule ? rule->max : 0;
}

// Brings the held record to the state of a player who has just joined, without a request.
void RecordJoined(int brandId) {
    DataManager& data = DataManager::Instance();
    if (!data.ambassadorGetData) {
        data.ambassadorGetData.emplace();
    }
    RecvAmbassadorGetData& season = *data.ambassadorGetData;
    // A player who already has a brand is left alone, so a second call cannot refill the votes or
    // drop the pass.
    if (season.user_amb_data.inv_brand_id != 0) {
        return;
    }
    const TableManager& tables = TableManager::Instance();
    const DateTime now = TimeManager::Instance().presentServerTime();
    AmbUserData joined;
    joined.inv_brand_id = brandId;
    joined.pass_purchase_yn = "N";
    joined.last_vote_refill_time = now.ToString();
    // The rule is asked for without a pass, to match the "N" set above. With no rule, the vote
    // count and the refill time keep their defaults.
    if (const auto rule = AmbassadorRules::VoteRuleOf(tables.ambassadorSeasonDic,
                                                      tables.ambassadorPassRewardDataDic, now,
                                                      /*passOwned=*/false)) {
        joined.vote_cnt = rule->max;
        joined.vote_refill_remain = rule->period;
    }
    // Replaces the whole user record: any field not set above goes back to its default.
    season.user_amb_data = joined;
    // Null here is what CheckSeasonState tests for, so the room counts as absent until an answer
    // fills it.
    season.room_complexity = nullptr;
}

void RecordSeasonSeen() {
    const int season = GetSeasonId();
    const auto& seasons = TableManager::Instance().ambassadorSeasonDic;
    const auto row = seasons.find(season);
    const bool playing = row != seasons.end() && row->second.IsPlaySeason();
    // Stores the season's id, not a flag, so a season with another id differs from what was seen.
    // Season 7 seen while it plays writes 7 under the first key; seen outside play, or with no row
    // in the table, it goes under the second.
    engine::Settings::SetInt(playing ? kNewSeasonKey : kCloseSeasonKey, season);
}

bool AchievementRewardWaiting() {
    const auto& held = DataManager::Instance().ambassadorGetData;
    if (!held) {
        return false;
    }
    for (const AmbassadorAchieveData& record : AmbassadorRows::ListOf<AmbassadorAchieveData>(held->user_amb_achieve_data)) {
        // Both flags must be "Y": a reward flag of "Y" counts here as a reward still to be taken.
        if (record.achieved_yn == "Y" && record.achieved_reward_yn == "Y") {
            return true;
        }
    }
    return false;
}

bool PassRewardWaiting() {
    const auto& held = DataManager::Instance().ambassadorGetData;
    // A pass record of nothing is no pass yet.
    const bool passHeld = held && !held->pass_data.is_null() &&
                          !(held->pass_data.is_object() && held->pass_data.as_object().empty()) &&
                          !(held->pass_data.is_array() && held->pass_data.as_array().empty());
    // Without a pass the reward rows are not looked at, even if one is marked "Y".
    if (!passHeld) {
        return false;
    }
    for (const AmbPassRewardData& row : AmbassadorRows::ListOf<AmbPassRewardData>(held->pass_reward_data)) {
        if (row.reward_yn == "Y") {
            return true;
        }
    }
    return false;
}

bool VotesFull(int season) {
    const auto& held = DataManager::Instance().ambassadorGetData;
    if (!held) {
        return false;
    }
    const auto& seasons = TableManager::Instance().ambassadorSeasonDic;
    const auto row = seasons.find(season);
    // On the season's first day the votes do not count as full: 10 of 10 gives false that day and
    // true on the next. A season missing from the table skips this test.
    if (row != seasons.end() &&
        AmbassadorRules::SameDay(row->second.GetStartDate(), TimeManager::Instance().presentServerTime())) {
        return false;
    }
    return held->user_amb_data.vote_cnt >= GetVoteMaxCount();
}

void CheckSeasonState(std::function<void(eAmbassadorSeasonState)> onFinished) {
    // Every path reports through this wrapper, so an empty callback is allowed. The request
    // handlers hold it by copy, as they can run after this function has returned.
    auto report = [onFinished](eAmbassadorSeasonState state) {
        if (onFinished) {
            onFinished(state);
        }
    };
    const auto& seasons = TableManager::Instance().ambassadorSeasonDic;
    const DateTime now = TimeManager::Instance().presentServerTime();
    const auto row = seasons.find(GetSeasonId());
    // A missing season is logged and still reported, as ready, so the caller is not left waiting.
    if (row == seasons.end()) {
        engine::Log::Error(kTag, "can not found season data");
        report(eAmbassadorSeasonState::ready);
        return;
    }
    // When the tables and the time settle the state, the callback runs before this function
    // returns and no request is sent.
    if (const auto known = AmbassadorRules::StateBeforeAsking(seasons, now)) {
        report(*known);
        return;
    }
    NetworkManager::Instance().RequestGetAmbassador(
        false, [report, season = row->second](const ParameterArray&) {
            DataManager& data = DataManager::Instance();
            // The answer is read from DataManager, not from the handler's parameters. With nothing
            // held there, a blank record stands in: no room, day 0, brand 0.
            const RecvAmbassadorGetData held =
                data.ambassadorGetData ? *data.ambassadorGetData : RecvAmbassadorGetData{};
            const eAmbassadorSeasonState state = AmbassadorRules::StateAfterAnswer(
                season, !held.room_complexity.is_null(), DayIndex(held.last_feed_update),
                TimeManager::Instance().presentServerTime());
            // The open feed is reported only from the second answer, once the feed has been
            // stored.
            if (state == eAmbassadorSeasonState::openFeed) {
                NetworkManager::Instance().RequestGetAmbassadorFeed(
                    {}, [report](const ParameterArray& results) {
                        const auto* feed = UIParam::Get<RecvAmbOtherUserFeedData>(results, 0);
                        DataManager& store = DataManager::Instance();
                        if (feed != nullptr && !IsEmptyFeed(*feed)) {
                            store.ambassadorUserFeedData = *feed;
                        } else {
                            // An empty answer clears the feed held from before, so the callback
                            // does not find an old one.
                            store.ambassadorUserFeedData.reset();
                        }
                        report(eAmbassadorSeasonState::openFeed);
                    });
                return;
            }
            // The page for the player's brand is set before the report, so the callback finds it
            // ready.
            if (state == eAmbassadorSeasonState::openRegistration) {
                DiaryPageDetailData page;
                page.frameID = 0;
                page.type = 1;
                page.brand_id = held.user_amb_data.inv_brand_id;
                data.currentDiaryPageDetailData = page;
            }
            report(state);
        });
}

}  // namespace AmbassadorSeason
