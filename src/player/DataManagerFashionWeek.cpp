// The fashion week: the season record, the vote refill and the season's phase.

#include <optional>
#include <string>
#include <tuple>

#include <boost/json/value.hpp>

#include "core/DateTime.h"
#include "core/TimeManager.h"
#include "engine/log.h"
#include "player/DataManager.h"
#include "player/AnswerReading.h"
#include "player/answers/FashionWeekAnswers.h"
#include "tables/TableManager.h"

namespace {

// Keeps one fashion week record for the player, filled from several server answers or, for a
// reserve, from the season table, and works out which phase the season is in. The readers and the
// tick share join_time, vote_refill_remain and daily_vote_cnt: a reader sets when a wait began and
// how long it is, and the tick gives a spent vote back when the wait is over. The full info answer
// registers that tick. The phase comes from the season table alone, while the open check looks at
// the end date in the record.
constexpr const char* kTag = "DataManager";
// Registering and removing the tick both go by this name.
constexpr const char* kVoteTick = "FashionWeekVote";
// After a season's end its results are worked out for this long.
constexpr double kCalculateHours = 2.0;

DateTime Now() {
    return TimeManager::Instance().presentServerTime();
}

void ReadSeason(ServerFashionWeekData& record, const RecvFashionWeekSeason& season) {
    record.vote_limit = season.vote_limit;
    record.season = season.season;
    // Both dates are handled alike, and the key serves only the error message. A date that is
    // absent, empty or not readable leaves the one already in the record.
    for (auto [key, text, field] :
         {std::tuple{"start_date", &season.start_date, &record.start_date},
          std::tuple{"end_date", &season.end_date, &record.end_date}}) {
        if (!*text || (*text)->empty()) {
            continue;
        }
        if (const std::optional<DateTime> date = DateTime::ParseExact(**text)) {
            *field = *date;
        } else {
            engine::Log::Error(kTag, std::string("fashion week ") + key + " not readable : " + **text);
        }
    }
    // The delay comes as text and follows the same rule as the dates: anything unusable keeps the
    // delay held before.
    if (season.delay_seconds && !season.delay_seconds->empty()) {
        if (const std::optional<int> delay = answer::StrictNumber(*season.delay_seconds)) {
            record.delay_seconds = *delay;
        } else {
            engine::Log::Error(kTag,
                               "fashion week delay_seconds not readable : " + *season.delay_seconds);
        }
    }
}

// The fields that answers share. involved_yn, the last vote time and the buff's end are left to
// the callers, because not every answer sets them.
void ReadEntry(ServerFashionWeekData& record, const RecvFashionWeekEntry& entry) {
    record.id = entry.id;
    record.collected_vote = entry.collected_vote;
    record.percentile = entry.percentile;
    record.ranking = entry.ranking;
    record.vote_refill_remain = entry.vote_refill_remain;
    record.daily_vote_cnt = entry.daily_vote_cnt;
    record.season_vote_cnt = entry.season_vote_cnt;
    record.user_id = entry.user_id;
    record.reward_yn = entry.reward_yn;
}

// Absent and blank mean different things here: without the field the time already held stays,
// while a blank text sets it to MinValue.
void ReadLastVoteTime(ServerFashionWeekData& record, const RecvFashionWeekEntry& entry) {
    if (!entry.last_vote_time) {
        return;
    }
    const std::string& text = *entry.last_vote_time;
    if (text.find_first_not_of(" \t\r\n") == std::string::npos) {
        record.last_vote_time = DateTime::MinValue();
        return;
    }
    engine::Log::Warning(kTag, "last_vote_time : " + text);
    record.last_vote_time = DateTime::ParseTolerant(text);
}

void ReadSeasonAndEntry(ServerFashionWeekData& record, const RecvFashionWeekOwn& own) {
    ReadSeason(record, own.season_data);
    // The refill wait is measured from this moment, so it is set together with the
    // vote_refill_remain that ReadEntry takes. With 30 remaining, a spent vote is due back 30
    // seconds from now.
    record.join_time = Now();
    ReadEntry(record, own.fashion_week_data);
}

}  // namespace

template <>
void DataManager::Apply(const RecvUserFashionWeek& answer) {
    // Each entry writes over the one before, so the last stands; an empty list changes nothing.
    for (const RecvFashionWeekEntry& entry : answer.user_fashion_week) {
        ReadEntry(ServerFashionWeekData_, entry);
        ServerFashionWeekData_.involved_yn = entry.involved_yn;
    }
}

void DataManager::InitUserFashionWeekData(const boost::json::value& receiveData) {
    if (const auto table = answer::ReadMsg<RecvUserFashionWeek>(receiveData,
                                                                "InitUserFashionWeekData")) {
        Apply(*table);
    }
}

template <>
void DataManager::Apply(const RecvFashionWeekInfo& answer) {
    ServerFashionWeekData& record = ServerFashionWeekData_;
    ReadSeasonAndEntry(record, answer);
    const RecvFashionWeekEntry& entry = answer.fashion_week_data;
    record.event_buff_end_time = DateTime::ParseTolerant(entry.event_buff_end_time);
    ReadLastVoteTime(record, entry);
    // The slots are written over the look already held, which is not cleared first as it is for a
    // reserve.
    for (const auto& [type, wear] : WholeLook(answer.user_wear_data)) {
        wearDefaultDic[type] = wear;
    }
    // Comes after the record is filled, because the tick works on the refill time and vote count
    // read above.
    AddFashionWeekTickEvent();
}

void DataManager::InitFashionWeekData(const std::string& receiveData) {
    if (const auto info = answer::ReadMsgText<RecvFashionWeekInfo>(receiveData,
                                                                   "InitFashionWeekData")) {
        Apply(*info);
    }
}

template <>
void DataManager::Apply(const RecvFashionWeekOwn& answer) {
    ServerFashionWeekData& record = ServerFashionWeekData_;
    ReadSeasonAndEntry(record, answer);
    record.involved_yn = answer.fashion_week_data.involved_yn;
    ReadLastVoteTime(record, answer.fashion_week_data);
}

void DataManager::UpdateFashionWeekData(const std::string& receiveData) {
    if (const auto own = answer::ReadText<RecvFashionWeekOwn>(receiveData,
                                                              "UpdateFashionWeekData")) {
        Apply(*own);
    }
}

template <>
void DataManager::Apply(const RecvFashionWeekReserve& answer) {
    // Runs before the season is searched, so it takes effect even when no season is left and the
    // rest is skipped.
    WearDefaultDicClear();
    const DateTime now = Now();
    const TableManager& tables = TableManager::Instance();
    const TableManager::FashionWeekSeasonData* next = nullptr;
    // Takes the first row whose end is still ahead, started or not, so the list has to be in date
    // order for this to be the nearest season.
    for (const TableManager::FashionWeekSeasonData& row : tables.fashionWeekSeasonList) {
        if (DateTime::ParseTolerant(row.end_date) > now) {
            next = &row;
            break;
        }
    }
    if (next == nullptr) {
        return;
    }
    ServerFashionWeekData& record = ServerFashionWeekData_;
    record.season = next->season;
    record.start_date = DateTime::ParseTolerant(next->start_date);
    record.end_date = DateTime::ParseTolerant(next->end_date);
    record.vote_limit = next->vote_limit;
    record.delay_seconds = next->delay_seconds;
    record.join_time = now;
    // Zeroed so that results of an earlier season are not carried into this one.
    record.collected_vote = 0;
    record.percentile = 0;
    record.ranking = 0;
    record.res_involved_yn = answer.reserve_data.res_involved_yn;
    // The reserve data carries all 29 wear keys; a missing one is an empty slot.
    for (const auto& [type, wear] : WholeLook(answer.reserve_data)) {
        wearDefaultDic[type] = wear;
    }
}

void DataManager::InitFashionWeekDummyData(const boost::json::value& loadData) {
    if (const auto reserve =
            answer::ReadMsg<RecvFashionWeekReserve>(loadData, "InitFashionWeekDummyData")) {
        Apply(*reserve);
    }
}

void DataManager::AddFashionWeekTickEvent() {
    // The tick's signal is made with its registration, so that no tick pays for its making.
    FashionWeekVoteTicked();
    TimeManager::Instance().AddTickEvent(kVoteTick,
                                         [] { DataManager::Instance().FashionWeekVoteCntTick(); });
}

void DataManager::RemoveFashionWeekTickEvent() {
    TimeManager::Instance().RemoveTickEvent(kVoteTick);
}

void DataManager::FashionWeekVoteCntTick() {
    ServerFashionWeekData& record = ServerFashionWeekData_;
    const DateTime now = Now();
    // A loop rather than the tick calling itself again: with no delay every spent vote comes
    // back in this tick, however many there are; with a delay at most one does.
    while (record.daily_vote_cnt > 0 &&
           DateTime::TotalSeconds(record.join_time.AddSeconds(record.vote_refill_remain) - now) <=
               0.0) {
        // The next wait starts now, not at the moment the old one ran out, so extra time is lost.
        // With a wait and a delay of 60 seconds and 150 seconds gone by, one vote comes back, not
        // two.
        record.join_time = now;
        --record.daily_vote_cnt;
        record.vote_refill_remain = record.delay_seconds;
    }
    // Sent on every tick, whether or not a vote came back, so a listener cannot take it as news of
    // a returned vote.
    FashionWeekVoteTicked().Emit();
}

// The first call makes the signal and later calls return the same one, so the tick and its
// listeners meet on a single object.
engine::Signal<>& DataManager::FashionWeekVoteTicked() {
    static engine::Signal<> ticked{"fashionWeekVoteTicked"};
    return ticked;
}

// Walks the seasons in table order and returns at the first phase that fits, which needs the rows
// in date order. For a season ending at 10:00, 11:30 is Calculate, and from 12:00 on the next row
// decides, or Prepare if there is none. A next season that starts within those two hours shows
// only once they are over.
SeasonContentsStateData DataManager::GetFashionweekState() const {
    SeasonContentsStateData state;
    const DateTime now = Now();
    const auto& rows = TableManager::Instance().fashionWeekSeasonList;
    if (rows.empty()) {
        state.seasonState = eSeasonContentsState::Prepare;
        state.seasonIndex = 0;
        return state;
    }
    for (size_t i = 0; i < rows.size(); ++i) {
        const DateTime start = DateTime::ParseTolerant(rows[i].start_date);
        const DateTime end = DateTime::ParseTolerant(rows[i].end_date);
        const DateTime calculated = end.AddHours(kCalculateHours);
        // Set on every pass, so the index names the row that decided the phase, or the last row
        // when all seasons are over.
        state.seasonIndex = static_cast<int>(i);
        if (start <= now && now < end) {
            state.seasonState = eSeasonContentsState::Process;
            return state;
        }
        if (start <= now && now < calculated) {
            state.seasonState = eSeasonContentsState::Calculate;
            // The hold time is filled only in the last minute of the calculation: 30 seconds
            // before its end it is 30, and earlier it keeps its default.
            if (now.AddMinutes(1) >= calculated) {
                state.holdTimeSec = static_cast<int>(DateTime::TotalSeconds(calculated - now));
            }
            return state;
        }
        if (now < start) {
            state.seasonState = eSeasonContentsState::Waiting;
            return state;
        }
        if (i + 1 == rows.size() && now > end) {
            state.seasonState = eSeasonContentsState::Prepare;
            return state;
        }
    }
    state.seasonState = eSeasonContentsState::Prepare;
    return state;
}

// Only the end is compared, so a season that has not started yet, as a reserve can store, counts
// as open too.
bool DataManager::CheckCurrFashionWeekOpen() const {
    return Now() < ServerFashionWeekData_.end_date;
}
