// The fashion week: the season record, the vote refill and the season's phase.

#include <boost/json.hpp>

#include "core/DateTime.h"
#include "core/TimeManager.h"
#include "engine/log.h"
#include "player/DataManager.h"
#include "player/AnswerReading.h"
#include "tables/TableManager.h"

namespace {

constexpr const char* kTag = "DataManager";
constexpr const char* kVoteTick = "FashionWeekVote";
// After a season's end its results are worked out for this long.
constexpr double kCalculateHours = 2.0;

using answer::Find;
using answer::ObjectOf;
using answer::Text;
using answer::TolerantInt;

DateTime Now() {
    return TimeManager::Instance().presentServerTime();
}

// The season keys that both the season answer and the top ranking's own data carry.
void ReadSeason(ServerFashionWeekData& record, const boost::json::object* season) {
    record.vote_limit = TolerantInt(season, "vote_limit");
    record.season = TolerantInt(season, "season");
    for (auto [key, field] : {std::pair{"start_date", &record.start_date},
                              std::pair{"end_date", &record.end_date}}) {
        if (!answer::HasText(season, key)) {
            continue;
        }
        const std::string text = Text(season, key);
        if (const std::optional<DateTime> date = DateTime::ParseExact(text)) {
            *field = *date;
        } else {
            engine::Log::Error(kTag, std::string("fashion week ") + key + " not readable : " + text);
        }
    }
    if (answer::HasText(season, "delay_seconds")) {
        if (const std::optional<int> delay = answer::StrictInt(Find(season, "delay_seconds"))) {
            record.delay_seconds = *delay;
        } else {
            engine::Log::Error(kTag, "fashion week delay_seconds not readable : " +
                                         Text(season, "delay_seconds"));
        }
    }
}

void ReadEntry(ServerFashionWeekData& record, const boost::json::object* entry) {
    record.id = TolerantInt(entry, "id");
    record.collected_vote = TolerantInt(entry, "collected_vote");
    record.percentile = TolerantInt(entry, "percentile");
    record.ranking = TolerantInt(entry, "ranking");
    record.vote_refill_remain = TolerantInt(entry, "vote_refill_remain");
    record.daily_vote_cnt = TolerantInt(entry, "daily_vote_cnt");
    record.season_vote_cnt = TolerantInt(entry, "season_vote_cnt");
    record.user_id = Text(entry, "user_id");
    record.reward_yn = Text(entry, "reward_yn");
}

void ReadLastVoteTime(ServerFashionWeekData& record, const boost::json::object* entry) {
    if (Find(entry, "last_vote_time") == nullptr) {
        return;
    }
    const std::string text = Text(entry, "last_vote_time");
    if (text.find_first_not_of(" \t\r\n") == std::string::npos) {
        record.last_vote_time = DateTime::MinValue();
        return;
    }
    engine::Log::Warning(kTag, "last_vote_time : " + text);
    record.last_vote_time = DateTime::ParseTolerant(text);
}

// Season and entry, from the object that holds "season_data" and "fashion_week_data".
void ReadSeasonAndEntry(ServerFashionWeekData& record, const boost::json::object* holder) {
    const boost::json::object* season = ObjectOf(Find(holder, "season_data"));
    const boost::json::object* entry = ObjectOf(Find(holder, "fashion_week_data"));
    ReadSeason(record, season);
    record.join_time = Now();
    ReadEntry(record, entry);
}

}  // namespace

void DataManager::InitUserFashionWeekData(const boost::json::value& receiveData) {
    const boost::json::value* list = Find(answer::MsgOf(receiveData), "user_fashion_week");
    if (list == nullptr || !list->is_array()) {
        return;
    }
    ServerFashionWeekData& record = ServerFashionWeekData_;
    for (const boost::json::value& element : list->get_array()) {
        const boost::json::object* entry = element.if_object();
        ReadEntry(record, entry);
        record.involved_yn = Text(entry, "involved_yn");
    }
}

void DataManager::InitFashionWeekData(const std::string& receiveData) {
    boost::system::error_code error;
    const boost::json::value answer = boost::json::parse(receiveData, error);
    if (error) {
        engine::Log::Error(kTag, "InitFashionWeekData : the answer is no JSON");
        return;
    }
    const boost::json::object* msg = answer::MsgOf(answer);
    ServerFashionWeekData& record = ServerFashionWeekData_;
    ReadSeasonAndEntry(record, msg);
    const boost::json::object* entry = ObjectOf(Find(msg, "fashion_week_data"));
    record.event_buff_end_time = DateTime::ParseTolerant(Text(entry, "event_buff_end_time"));
    ReadLastVoteTime(record, entry);
    static const boost::json::value kNoLook;
    const boost::json::value* look = Find(msg, "user_wear_data");
    SetWearDefaultDic(look != nullptr ? *look : kNoLook);
    AddFashionWeekTickEvent();
}

void DataManager::UpdateFashionWeekData(const std::string& receiveData) {
    boost::system::error_code error;
    const boost::json::value own = boost::json::parse(receiveData, error);
    if (error) {
        engine::Log::Error(kTag, "UpdateFashionWeekData : own_data is no JSON");
        return;
    }
    const boost::json::object* holder = own.if_object();
    ServerFashionWeekData& record = ServerFashionWeekData_;
    ReadSeasonAndEntry(record, holder);
    const boost::json::object* entry = ObjectOf(Find(holder, "fashion_week_data"));
    record.involved_yn = Text(entry, "involved_yn");
    ReadLastVoteTime(record, entry);
}

void DataManager::InitFashionWeekDummyData(const boost::json::value& loadData) {
    WearDefaultDicClear();
    const DateTime now = Now();
    const TableManager& tables = TableManager::Instance();
    const TableManager::FashionWeekSeasonData* next = nullptr;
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
    record.collected_vote = 0;
    record.percentile = 0;
    record.ranking = 0;
    const boost::json::value* reserve = Find(answer::MsgOf(loadData), "reserve_data");
    record.res_involved_yn = Text(ObjectOf(reserve), "res_involved_yn");
    // The reserve data carries all 29 wear keys; a missing one is an empty slot.
    static const boost::json::value kNoLook;
    SetWearDefaultDic(reserve != nullptr ? *reserve : kNoLook);
}

void DataManager::AddFashionWeekTickEvent() {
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
        record.join_time = now;
        --record.daily_vote_cnt;
        record.vote_refill_remain = record.delay_seconds;
    }
    // The voting page (subsystem 20) redraws its votes and countdown from this record on each
    // tick while it is on top.
}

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
        state.seasonIndex = static_cast<int>(i);
        if (start <= now && now < end) {
            state.seasonState = eSeasonContentsState::Process;
            return state;
        }
        if (start <= now && now < calculated) {
            state.seasonState = eSeasonContentsState::Calculate;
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

bool DataManager::CheckCurrFashionWeekOpen() const {
    return Now() < ServerFashionWeekData_.end_date;
}
