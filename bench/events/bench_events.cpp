// The events' speed goals, in a Release build:
// - a bingo pick's answer on a live page: the cell opened, the line check that completes four
//   lines through the centre and the whole board, their effects and routines queued, the
//   rewards applied (at most 0.1 ms of processor time);
// - the bingo tables of a year of seasons (20 times the sample's rows) read into the table store
//   and looked up as the page and its popups do on entry (at most 4 ms);
// - a frame of the dice page with its refill clock running, its goal bar drawn and the piece
//   hopping round the ring (at most 0.1 ms of processor time);
// - the dice tables of a year of seasons read into the table store and looked up as the page
//   does on entry (at most 4 ms);
// - the quiz's, the roulette's and the accumulated purchase's tables of a year of seasons read
//   and looked up as their pages do on entry (at most 4 ms).

#include <benchmark/benchmark.h>

#include <cstdio>
#include <memory>
#include <string>

#include <boost/json.hpp>

#include "bench_content.h"
#include "goal.h"
#include "app/GameStartup.h"
#include "core/TolerantConverters.h"
#include "engine/engine.h"
#include "engine/log.h"
#include "engine/templates.h"
#include "core/TimeManager.h"
#include "events/EventChargeRules.h"
#include "events/UIEventBingo.h"
#include "events/UIEventDice.h"
#include "events/UIPopupBingoReward.h"
#include "player/DataManager.h"
#include "runway/content_dir.h"
#include "tables/TableManager.h"
#include "ui/UIRootLayers.h"

namespace {

namespace json = boost::json;

constexpr int kSeasons = 20;

std::string ReadSample(const char* table) {
    const std::string path = std::string(RUNWAY_CONTENT_DIR) + "/Tables/static/static_data/" + table;
    std::FILE* file = std::fopen(path.c_str(), "rb");
    std::string text;
    if (file != nullptr) {
        char buffer[4096];
        for (size_t got; (got = std::fread(buffer, 1, sizeof buffer, file)) > 0;) {
            text.append(buffer, got);
        }
        std::fclose(file);
    }
    return text;
}

// The sample's rows `times` over, each copy's ids moved past the last.
std::string Repeated(const char* table, int times) {
    const json::array rows = json::parse(ReadSample(table)).as_array();
    json::array all;
    for (int copy = 0; copy < times; ++copy) {
        for (const json::value& row : rows) {
            json::object moved = row.as_object();
            moved["id"] = moved["id"].to_number<std::int64_t>() + copy * 1000;
            all.push_back(std::move(moved));
        }
    }
    return json::serialize(all);
}

template <class Map>
void Load(const std::string& text, Map& into) {
    into.clear();
    const json::value rows = json::parse(text);
    for (const json::value& row : rows.as_array()) {
        typename Map::mapped_type record{};
        if (ReadGameRecord(row, record)) {
            into[record.id] = record;
        }
    }
}

struct BingoWorld {
    BingoWorld() : engine(std::make_unique<engine::ManualClock>()) {
        engine::Log::SetEnabled(false);
        bench::RegisterGameContent();
        bench::AnalyticsReady();
        UIRootLayers::Create();
        DataManager::Instance().Init();
        bench::LoadSampleTables(engine);
        TableManager& tables = TableManager::Instance();
        Load(ReadSample("reward_table.json"), tables.rewardDataDic);
        Load(ReadSample("bingo_detail.json"), tables.bingoDetailDataDic);
        Load(ReadSample("bingo_reward.json"), tables.bingoRewardDic);
        Load(ReadSample("bingo_line_reward.json"), tables.bingoLineRewardDic);
        DataManager::Instance().ChangeNormalItemNum(29101, 1000000);
        engine::GameObject* made = engine::Templates::Instantiate("UI/Page/UIEventBingo");
        page = made != nullptr ? made->GetComponent<UIEventBingo>() : nullptr;
        answer = json::object{
            {"code", 0},
            {"msg", json::object{{"reward", json::array{6101}},
                                 {"bingo_result", json::array{json::object{{"collected_bingo_id", 13}}}},
                                 {"reward_data", json::array{json::object{{"coin", 100}},
                                                             json::object{{"coin", 300}},
                                                             json::object{{"free_sapphire", 400}}}}}}};
    }
    // Every cell open but the centre, drawn as the page draws a reopened board.
    void Reset() {
        ServerEventBingoData& state = DataManager::Instance().serverBingoData;
        state = ServerEventBingoData{};
        for (int number = 1; number <= 25; ++number) {
            if (number != 13) {
                state.collectBingoNumList.push_back(number);
                state.rewardDic[number] = 6101;
            }
        }
        page->StopAllRoutines();
        // The stopped routines leave the scheduler at the next frame, as they do in play.
        engine.RunFrames(1);
        page->ResetBingoSlot();
        page->SetBingoInfo();
    }

    engine::Engine engine;
    bench::SettingsSavedAtEnd settingsSaved;
    UIEventBingo* page = nullptr;
    json::value answer;
};

void BM_BingoPickLineCheck(benchmark::State& state) {
    BingoWorld world;
    if (world.page == nullptr) {
        state.SkipWithError("no bingo page");
        return;
    }
    for (auto _ : state) {
        state.PauseTiming();
        world.Reset();
        state.ResumeTiming();
        world.page->GetReward(world.answer);
    }
    state.counters["lines"] = world.page->currentClearLine;
}
BENCHMARK(BM_BingoPickLineCheck)->Unit(benchmark::kMicrosecond);
RUNWAY_GOAL("BM_BingoPickLineCheck", "us", AtMost, 100);

void BM_BingoYearTablesAtEntry(benchmark::State& state) {
    engine::Engine engine(std::make_unique<engine::ManualClock>());
    engine::Log::SetEnabled(false);
    const std::string details = Repeated("bingo_detail.json", kSeasons);
    const std::string rewards = Repeated("bingo_reward.json", kSeasons);
    const std::string lines = Repeated("bingo_line_reward.json", kSeasons);
    TableManager& tables = TableManager::Instance();
    size_t found = 0;
    for (auto _ : state) {
        Load(details, tables.bingoDetailDataDic);
        Load(rewards, tables.bingoRewardDic);
        Load(lines, tables.bingoLineRewardDic);
        found = BingoRewardRows::OfType(0).size() + BingoRewardRows::OfType(1).size() +
                BingoRewardRows::OfType(2).size() + BingoRewardRows::FirstOfEachLineCount().size();
        benchmark::DoNotOptimize(tables.bingoDetailDataDic.begin()->second.bingo_exchange_item_id);
    }
    state.counters["rows"] = static_cast<double>(found);
}
BENCHMARK(BM_BingoYearTablesAtEntry)->Unit(benchmark::kMillisecond);
RUNWAY_GOAL("BM_BingoYearTablesAtEntry", "ms", AtMost, 4);

// ---- the dice board ----

// The sample's dice rows `times` over, each copy a season of its own.
std::string RepeatedSeasons(const char* table, const char* seasonKey, int times) {
    const json::array rows = json::parse(ReadSample(table)).as_array();
    json::array all;
    for (int copy = 0; copy < times; ++copy) {
        for (const json::value& row : rows) {
            json::object moved = row.as_object();
            moved[seasonKey] = moved[seasonKey].to_number<std::int64_t>() + copy;
            if (moved.contains("id")) {
                moved["id"] = moved["id"].to_number<std::int64_t>() + copy * 10000;
            }
            all.push_back(std::move(moved));
        }
    }
    return json::serialize(all);
}

void LoadDice(const std::string& seasons, const std::string& tiles, const std::string& goals) {
    TableManager& tables = TableManager::Instance();
    tables.eventDiceSeasonDic.clear();
    const json::value seasonRows = json::parse(seasons);
    for (const json::value& row : seasonRows.as_array()) {
        TableManager::EventDiceSeason record{};
        if (ReadGameRecord(row, record)) {
            tables.eventDiceSeasonDic[record.season] = record;
        }
    }
    tables.eventDiceTileDic.clear();
    const json::value tileRows = json::parse(tiles);
    for (const json::value& row : tileRows.as_array()) {
        TableManager::EventDiceTile record{};
        if (ReadGameRecord(row, record)) {
            tables.eventDiceTileDic[record.season_id][record.slot_id] = record;
        }
    }
    tables.eventDiceGoalDic.clear();
    const json::value goalRows = json::parse(goals);
    for (const json::value& row : goalRows.as_array()) {
        TableManager::EventDiceGoal record{};
        if (ReadGameRecord(row, record)) {
            tables.eventDiceGoalDic[record.season_id][record.step] = record;
        }
    }
}

struct DiceWorld {
    DiceWorld() : engine(std::make_unique<engine::ManualClock>()) {
        engine::Log::SetEnabled(false);
        bench::RegisterGameContent();
        UIRootLayers::Create();
        DataManager& data = DataManager::Instance();
        data.Init();
        bench::LoadSampleTables(engine);
        Load(ReadSample("reward_table.json"), TableManager::Instance().rewardDataDic);
        LoadDice(ReadSample("event_marble_season.json"), ReadSample("event_marble_slot_reward.json"),
                 ReadSample("event_marble_complete_reward.json"));
        TimeManager::Instance().StartTimer(*DateTime::ParseExact("2026-05-10 12:00:00"));
        data.serverEventDiceData = ServerEventDiceData{0, 1, 3, 4};
        // Two dice short, the next one due in ten minutes: the clock ticks every frame.
        data.serverEventDiceConsumeData = ServerEventDiceConsumeData{"2026-05-10 12:00:00", 600, 3, 5};
        engine::GameObject* made = engine::Templates::Instantiate("UI/Page/UIEventDicegame");
        page = made != nullptr ? made->GetComponent<UIEventDice>() : nullptr;
        if (page != nullptr) {
            page->SetData({});
            Walk();
        }
    }
    // Round the ring from tile 3 back to tile 2, and again when it gets there.
    void Walk() {
        page->MovePlayingPiece(3, 2, [this] { walkAgain = true; });
    }

    engine::Engine engine;
    bench::SettingsSavedAtEnd settingsSaved;
    UIEventDice* page = nullptr;
    bool walkAgain = false;
};

void BM_DicePageFrame(benchmark::State& state) {
    DiceWorld world;
    if (world.page == nullptr) {
        state.SkipWithError("no dice page");
        return;
    }
    int walks = 0;
    for (auto _ : state) {
        world.engine.RunFrames(1);
        if (world.walkAgain) {
            state.PauseTiming();
            world.walkAgain = false;
            world.page->WarpPlayingPiecePosition(3);
            world.Walk();
            ++walks;
            state.ResumeTiming();
        }
    }
    state.counters["walks"] = walks;
}
BENCHMARK(BM_DicePageFrame)->Unit(benchmark::kMicrosecond);
RUNWAY_GOAL("BM_DicePageFrame", "us", AtMost, 100);

void BM_DiceYearTablesAtEntry(benchmark::State& state) {
    engine::Engine engine(std::make_unique<engine::ManualClock>());
    engine::Log::SetEnabled(false);
    // The seasons in play are found on the server's clock.
    TimeManager::Instance().StartTimer(*DateTime::ParseExact("2026-05-10 12:00:00"));
    const std::string seasons = RepeatedSeasons("event_marble_season.json", "season", kSeasons);
    const std::string tiles = RepeatedSeasons("event_marble_slot_reward.json", "season_id", kSeasons);
    const std::string goals = RepeatedSeasons("event_marble_complete_reward.json", "season_id", kSeasons);
    TableManager::Instance().rewardDataDic.clear();
    Load(ReadSample("reward_table.json"), TableManager::Instance().rewardDataDic);
    size_t found = 0;
    for (auto _ : state) {
        LoadDice(seasons, tiles, goals);
        const TableManager& tables = TableManager::Instance();
        // The hub's season in play, then the page's rows of it and the tiles' rewards.
        found = 0;
        for (const auto& [season, row] : tables.eventDiceSeasonDic) {
            if (row.IsPlaySeason()) {
                found += tables.eventDiceTileDic.at(season).size() + tables.eventDiceGoalDic.at(season).size();
                for (const auto& [slot, tile] : tables.eventDiceTileDic.at(season)) {
                    // The start tile shows its text, not a reward, as the board's tiles do.
                    if (tile.slot_id != DiceBoard::kStartTile) {
                        found += RewardInfo::CreateRewardList(tile.slot_reward_id).size();
                    }
                }
                break;
            }
        }
        benchmark::DoNotOptimize(found);
    }
    state.counters["rows"] = static_cast<double>(found);
}
BENCHMARK(BM_DiceYearTablesAtEntry)->Unit(benchmark::kMillisecond);
RUNWAY_GOAL("BM_DiceYearTablesAtEntry", "ms", AtMost, 4);

// ---- the quiz, the roulette and the accumulated purchase ----

template <class Row>
void LoadList(const std::string& text, std::vector<Row>& into) {
    into.clear();
    const json::value rows = json::parse(text);
    for (const json::value& row : rows.as_array()) {
        Row record{};
        if (ReadGameRecord(row, record)) {
            into.push_back(record);
        }
    }
}

void BM_OtherEventsYearTablesAtEntry(benchmark::State& state) {
    engine::Engine engine(std::make_unique<engine::ManualClock>());
    engine::Log::SetEnabled(false);
    TimeManager::Instance().StartTimer(*DateTime::ParseExact("2026-05-10 12:00:00"));
    const std::string quizSeasons = RepeatedSeasons("event_quiz_season.json", "season", kSeasons);
    const std::string questions = RepeatedSeasons("event_quiz_question.json", "season_id", kSeasons);
    const std::string goals = RepeatedSeasons("event_quiz_reward.json", "season_id", kSeasons);
    const std::string spins = RepeatedSeasons("spinner_reward.json", "season_id", kSeasons);
    const std::string chargeSeasons =
        RepeatedSeasons("sapphire_recharge_event_season.json", "event_id", kSeasons);
    const std::string steps = RepeatedSeasons("sapphire_recharge_reward.json", "event_id", kSeasons);
    TableManager& tables = TableManager::Instance();
    Load(ReadSample("reward_table.json"), tables.rewardDataDic);
    Load(ReadSample("wear_table.json"), tables.wearDataDic);
    size_t found = 0;
    for (auto _ : state) {
        tables.eventQuizSeasonDic.clear();
        const json::value quizRows = json::parse(quizSeasons);
        for (const json::value& row : quizRows.as_array()) {
            TableManager::EventQuizSeason record{};
            if (ReadGameRecord(row, record)) {
                tables.eventQuizSeasonDic[record.season] = record;
            }
        }
        LoadList(questions, tables.eventQuizQuestionList);
        LoadList(goals, tables.eventQuizGoalRewardList);
        LoadList(spins, tables.rouletteRewardList);
        LoadList(chargeSeasons, tables.rechargeEventSeasonDataList);
        LoadList(steps, tables.rechargeRewardDataList);
        found = 0;
        // The quiz hub's season in play, with its questions and goals.
        for (const auto& [season, row] : tables.eventQuizSeasonDic) {
            if (row.IsPlaySeason()) {
                for (const auto& question : tables.eventQuizQuestionList) {
                    found += question.season_id == season ? 1 : 0;
                }
                for (const auto& goal : tables.eventQuizGoalRewardList) {
                    found += goal.season_id == season ? 1 : 0;
                }
                break;
            }
        }
        // The wheel's slots of its season.
        for (const auto& slot : tables.rouletteRewardList) {
            found += slot.season_id == 1 ? 1 : 0;
        }
        // The side menu's recharge season in play, its ladder and its carousel.
        for (const auto& season : tables.rechargeEventSeasonDataList) {
            if (season.IsPlaySeason()) {
                found += EventCharge::Steps(tables.rechargeRewardDataList, season.event_id, 2500, {}).size();
                found += EventCharge::WearSetIds(tables, season.event_id).size();
                break;
            }
        }
        benchmark::DoNotOptimize(found);
    }
    state.counters["rows"] = static_cast<double>(found);
}
BENCHMARK(BM_OtherEventsYearTablesAtEntry)->Unit(benchmark::kMillisecond);
RUNWAY_GOAL("BM_OtherEventsYearTablesAtEntry", "ms", AtMost, 4);

}  // namespace
