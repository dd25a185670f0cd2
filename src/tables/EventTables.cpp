// The loaders, date properties and lookups of the event tables.

#include <string>
#include <string_view>
#include <utility>

#include <boost/describe/enum_to_string.hpp>

#include "core/TimeManager.h"
#include "tables/SeasonDates.h"
#include "tables/TableManager.h"

namespace {

constexpr std::string_view kTag = "TableManager";

// A season date read tolerantly, with the line that names what failed.
DateTime ReadDate(const std::string& text, std::string_view failure, engine::LogLevel level) {
    if (const std::optional<DateTime> parsed = DateTime::TryParse(text)) {
        return *parsed;
    }
    const std::string line = std::string(failure) + text;
    if (level == engine::LogLevel::Error) {
        engine::Log::Error(kTag, line);
    } else {
        engine::Log::Warning(kTag, line);
    }
    return DateTime::MinValue();
}

std::string BuffTypeName(EventTables::Luckyday::eBuffType type) {
    const char* name = boost::describe::enum_to_string(type, nullptr);
    return name != nullptr ? std::string(name) : std::to_string(static_cast<int>(type));
}

// Puts each wear slot of the look under its wear type, in wear-type order, empty slots (0)
// included. The file has no tattoo column, so tattoo never appears; its "breast_deco" is no
// wear type and is never taken.
void FillQuizWearSet(EventTables::EventQuizWearSet& row) {
    static constexpr auto kOrder = WearTypeOrderWithout(eWearType::tattoo);
    row.quizWearSet.clear();
    for (const auto& [type, wearId] : ListWearSlots(row, kOrder)) {
        row.quizWearSet.insert_or_assign(type, wearId);
    }
}

}  // namespace

// ---- record properties ----

DateTime EventTables::EventQuizSeason::GetStartDate() const {
    return DateTime::ParseStrict(start_date);
}

DateTime EventTables::EventQuizSeason::GetEndDate() const {
    return DateTime::ParseStrict(end_date);
}

bool EventTables::EventQuizSeason::IsPlaySeason() const {
    return IsInStrictSeason(GetStartDate(), GetEndDate());
}

DateTime EventTables::EventDiceSeason::GetStartTime() const {
    return ReadDate(start_date, "failed to parse start_time : ", engine::LogLevel::Warning);
}

DateTime EventTables::EventDiceSeason::GetEndTime() const {
    return ReadDate(end_date, "failed to parse end_time : ", engine::LogLevel::Warning);
}

bool EventTables::EventDiceSeason::IsPlaySeason() const {
    return IsStrictlyBetweenNow(GetStartTime(), GetEndTime());
}

DateTime EventTables::EventCraftSeason::GetStartTime() const {
    return ReadDate(start_date, "failed to parse start_time : ", engine::LogLevel::Warning);
}

DateTime EventTables::EventCraftSeason::GetEndTime() const {
    return ReadDate(end_date, "failed to parse end_time : ", engine::LogLevel::Warning);
}

int EventTables::EventCraftSeason::GetCurrentSeasonId() {
    const DateTime now = TimeManager::Instance().presentServerTime();
    for (const auto& [season, rows] : TableManager::Instance().eventCraftSeasonDic) {
        if (rows.empty()) {
            continue;
        }
        const EventCraftSeason& first = rows.front();
        if (first.GetStartTime() <= now && now <= first.GetEndTime()) {
            return season;
        }
    }
    return 0;
}

DateTime EventTables::Luckyday::GetStartTime() const {
    return ReadDate(start_date, "failed to parse time : ", engine::LogLevel::Error);
}

DateTime EventTables::Luckyday::GetEndTime() const {
    return ReadDate(end_date, "failed to parse time : ", engine::LogLevel::Error);
}

EventTables::Luckyday::eBuffType EventTables::Luckyday::GetBuffType() const {
    if (buff_rate <= 0.0f) {
        return eBuffType::none;
    }
    return static_cast<eBuffType>(buff_type);
}

// ---- lookups ----

void EventTables::InitLuckydayToday() {
    luckydayToday.clear();
    const DateTime now = TimeManager::Instance().presentServerTime();
    for (const Luckyday& row : luckydayDataList) {
        if (now < row.GetStartTime() || row.GetEndTime() < now) {
            continue;
        }
        const Luckyday::eBuffType type = row.GetBuffType();
        if (type == Luckyday::eBuffType::none) {
            continue;
        }
        if (!luckydayToday.try_emplace(type, row).second) {
            engine::Log::Error(kTag, "Duplicated buff type : " + BuffTypeName(type));
        }
    }
}

// ---- loaders ----

engine::Routine TableManager::Load_bingo_detail(std::string _fileName) {
    return LoadKeyed<BingoDetailData>(std::move(_fileName), bingoDetailDataDic,
                                      &BingoDetailData::id);
}

engine::Routine TableManager::Load_bingo_line_reward(std::string _fileName) {
    return LoadKeyed<BingoLineRewardData>(std::move(_fileName), bingoLineRewardDic,
                                          &BingoLineRewardData::id);
}

engine::Routine TableManager::Load_bingo_reward(std::string _fileName) {
    return LoadKeyed<BingoRewardData>(std::move(_fileName), bingoRewardDic, &BingoRewardData::id);
}

engine::Routine TableManager::Load_lucky_color_reward(std::string _fileName) {
    return LoadKeyed<LuckyColorReward>(std::move(_fileName), luckyColorRewardDataDic,
                                       &LuckyColorReward::id);
}

engine::Routine TableManager::Load_lucky_color_reward_correction(std::string _fileName) {
    return LoadKeyed<LuckyColorRewardCollection>(std::move(_fileName),
                                                 luckyColorRewardCollectionDataDic,
                                                 &LuckyColorRewardCollection::match_cnt);
}

engine::Routine TableManager::Load_event_craft_season(std::string _fileName) {
    return LoadGrouped<EventCraftSeason>(std::move(_fileName), eventCraftSeasonDic,
                                         &EventCraftSeason::season);
}

engine::Routine TableManager::Load_event_craft_wear(std::string _fileName) {
    return LoadGrouped<EventCraftWear>(std::move(_fileName), eventCraftWearDic,
                                       &EventCraftWear::season);
}

engine::Routine TableManager::Load_event_quiz_season(std::string _fileName) {
    return LoadKeyed<EventQuizSeason>(std::move(_fileName), eventQuizSeasonDic,
                                      &EventQuizSeason::season);
}

engine::Routine TableManager::Load_event_quiz_question(std::string _fileName) {
    return LoadListed<EventQuizQuestion>(std::move(_fileName), eventQuizQuestionList);
}

engine::Routine TableManager::Load_event_quiz_reward(std::string _fileName) {
    return LoadListed<EventQuizGoalReward>(std::move(_fileName), eventQuizGoalRewardList);
}

engine::Routine TableManager::Load_event_marble_season(std::string _fileName) {
    return LoadKeyed<EventDiceSeason>(std::move(_fileName), eventDiceSeasonDic,
                                      &EventDiceSeason::season);
}

engine::Routine TableManager::Load_event_marble_slot_reward(std::string _fileName) {
    return LoadNested<EventDiceTile>(std::move(_fileName), eventDiceTileDic,
                                     &EventDiceTile::season_id, &EventDiceTile::slot_id);
}

engine::Routine TableManager::Load_event_marble_complete_reward(std::string _fileName) {
    return LoadNested<EventDiceGoal>(std::move(_fileName), eventDiceGoalDic,
                                     &EventDiceGoal::season_id, &EventDiceGoal::step);
}

engine::Routine TableManager::Load_spinner_board(std::string _fileName) {
    return LoadKeyed<SpinnerBoard>(std::move(_fileName), rouletteAccRewardDic, &SpinnerBoard::id);
}

engine::Routine TableManager::Load_spinner_reward(std::string _fileName) {
    return LoadListed<SpinnerReward>(std::move(_fileName), rouletteRewardList);
}

engine::Routine TableManager::Load_spinner_detail(std::string _fileName) {
    // A fresh record first, so a file without rows leaves the zero record rather than the last
    // load's.
    rouletteSeason = SpinnerDetail{};
    for (SpinnerDetail& row : LoadLocalTableFile<SpinnerDetail>(_fileName)) {
        rouletteSeason = std::move(row);
    }
    co_await engine::NextFrame{};
}

engine::Routine TableManager::Load_lucky_day_detail(std::string _fileName) {
    return LoadListed<Luckyday>(std::move(_fileName), luckydayDataList);
}

engine::Routine TableManager::Load_event_quiz_question_client(std::string _fileName) {
    return LoadKeyed<EventQuizQuestionClient>(std::move(_fileName), eventQuizQuestionClientDic,
                                              &EventQuizQuestionClient::id);
}

engine::Routine TableManager::Load_event_choice_wearset(std::string _fileName) {
    eventQuizWearSetDic.clear();
    for (EventQuizWearSet& row : LoadLocalTableFile<EventQuizWearSet>(_fileName)) {
        FillQuizWearSet(row);
        const int id = row.id;
        AddRow(_fileName, eventQuizWearSetDic, id, std::move(row));
    }
    co_await engine::NextFrame{};
}
