// The academy's and the fashion week's speed goals, each within 1 ms in a Release build:
// - a 100 KB academy state answer (its opponents, best and recent looks of many themes and the
//   exam) read into the academy's records (and, apart, with the envelope's parse of its text);
// - a ranking answer of 20 players and 20 sample entries, each with 29 wear keys, read into its
//   rows and ranked;
// - the vote page's frame while the vote card is dragged across it (the counters give the
//   slowest frame).

#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include <boost/describe/enum_to_string.hpp>
#include <boost/json.hpp>

#include "bench_content.h"
#include "goal.h"
#include "academy/UIFashionWeekVote.h"
#include "academy/UIRank.h"
#include "app/GameStartup.h"
#include "core/DateTime.h"
#include "core/TimeManager.h"
#include "engine/engine.h"
#include "engine/input.h"
#include "engine/log.h"
#include "frame_times.h"
#include "player/DataManager.h"
#include "core/eWearType.h"
#include "ui/UIManager.h"
#include "ui/UIRootLayers.h"

namespace {

namespace json = boost::json;

void AddLook(json::object& row, int seed) {
    for (int type = static_cast<int>(eWearType::hair); type <= static_cast<int>(eWearType::skin); ++type) {
        row[boost::describe::enum_to_string(static_cast<eWearType>(type), "")] = 10000 + seed * 31 + type;
    }
}

// An academy state answer of about 100 KB: its looks of many themes make up the size.
std::string AcademyAnswer() {
    json::array best;
    json::array recent;
    for (int tagSet = 1; tagSet <= 98; ++tagSet) {
        json::object row{{"tag_set_id", tagSet}, {"score", 300 + tagSet}};
        AddLook(row, tagSet);
        best.push_back(row);
        row.erase("score");
        recent.push_back(row);
    }
    json::array opponents;
    for (int diff = 1; diff <= 3; ++diff) {
        json::object row{{"user_id", "bot-" + std::to_string(diff)}, {"nickname", "Rival"}, {"point", 100 * diff},
                         {"collection_percentage", 10.5 * diff}, {"tag_set_id", 101}, {"diff", diff}};
        AddLook(row, diff);
        opponents.push_back(row);
    }
    json::array exam;
    for (int id = 1; id <= 4; ++id) {
        exam.push_back(json::object{{"id", id}, {"r_value", id % 2}});
    }
    return json::serialize(json::object{
        {"code", 0},
        {"msg", json::object{{"season_date", json::object{{"max_recharge_cnt", 3}, {"recharge_cost", 50}, {"max_play_cnt", 5}}},
                             {"user_fashion_academy_data",
                              json::object{{"daily_play_cnt", 1}, {"point", 30}, {"ranking", 2}, {"winning_crown", 1},
                                           {"season_play_cnt", 1}, {"play_recharge_cnt", 0}, {"init_tier_reward_step", 0},
                                           {"reward_yn", "N"}, {"exam_fin_yn", "N"}, {"playing_tag_set_id", 101}}},
                             {"user_fashion_academy_play_data", best},
                             {"user_fashion_academy_recent_play_data", recent},
                             {"opponent_user_data", opponents},
                             {"exam_result", exam}}}});
}

std::string RankingAnswer() {
    json::array players;
    json::array bots;
    for (int i = 0; i < 20; ++i) {
        json::object player{{"user_id", "player" + std::to_string(i)}, {"nickname", "Player"},
                            {"collected_vote", 500 - 7 * i}, {"profile_country_code", "KR"}};
        AddLook(player, i);
        players.push_back(player);
        json::object bot{{"id", "fwbot-" + std::to_string(i)}, {"nickname", "Entry"}, {"collected_vote", 300 - 5 * i}};
        AddLook(bot, 100 + i);
        bots.push_back(bot);
    }
    return json::serialize(json::object{
        {"code", 0}, {"msg", json::object{{"top_ranking_data", players}, {"bot_ranking_data", bots}}}});
}

struct World {
    World() : engine(std::make_unique<engine::ManualClock>()) {
        engine::Log::SetEnabled(false);
        bench::RegisterGameContent();
        UIRootLayers::Create();
        DataManager::Instance().Init();
        TimeManager::Instance().StartTimer(*DateTime::ParseExact("2026-05-10 12:00:00"));
    }
    engine::Engine engine;
    bench::SettingsSavedAtEnd settingsSaved;
};

// The answer as the envelope hands it on, read into the academy's records; the envelope's own
// parse of the text, which every answer shares, is timed apart below.
void BM_AcademyStateAnswer(benchmark::State& state) {
    World world;
    const std::string text = AcademyAnswer();
    const json::value answer = json::parse(text);
    for (auto _ : state) {
        DataManager::Instance().InitServerAcademyData(answer);
        benchmark::DoNotOptimize(DataManager::Instance().serverAcademyData.opponents.size());
    }
    state.counters["answer_kb"] = static_cast<double>(text.size()) / 1024.0;
    state.counters["themes"] = static_cast<double>(DataManager::Instance().serverAcademyData.playTagSetHighScoreDic.size());
}
BENCHMARK(BM_AcademyStateAnswer)->Unit(benchmark::kMillisecond);
RUNWAY_GOAL("BM_AcademyStateAnswer", "ms", AtMost, 1);

// The same from the answer's text: the envelope's parse and the read together.
void BM_AcademyStateAnswerFromText(benchmark::State& state) {
    World world;
    const std::string text = AcademyAnswer();
    for (auto _ : state) {
        DataManager::Instance().InitServerAcademyData(json::parse(text));
        benchmark::DoNotOptimize(DataManager::Instance().serverAcademyData.opponents.size());
    }
    state.counters["answer_kb"] = static_cast<double>(text.size()) / 1024.0;
}
BENCHMARK(BM_AcademyStateAnswerFromText)->Unit(benchmark::kMillisecond);
RUNWAY_GOAL("BM_AcademyStateAnswerFromText", "ms", AtMost, 1);

void BM_RankingAnswer(benchmark::State& state) {
    World world;
    const std::string text = RankingAnswer();
    size_t rows = 0;
    for (auto _ : state) {
        const json::value answer = json::parse(text);
        std::vector<std::shared_ptr<RankingCellData>> list;
        const json::object& msg = answer.at("msg").as_object();
        for (const char* key : {"top_ranking_data", "bot_ranking_data"}) {
            for (const json::value& element : msg.at(key).as_array()) {
                list.push_back(std::make_shared<RankingCellData>(UIRank::ReadRow(element.as_object(), false)));
            }
        }
        UIRank::RankRows(list);
        rows = list.size();
        benchmark::DoNotOptimize(list.data());
    }
    state.counters["rows"] = static_cast<double>(rows);
}
BENCHMARK(BM_RankingAnswer)->Unit(benchmark::kMillisecond);
RUNWAY_GOAL("BM_RankingAnswer", "ms", AtMost, 1);

void BM_VotePageDragFrame(benchmark::State& state) {
    World world;
    ServerFashionWeekData& week = DataManager::Instance().ServerFashionWeekData_;
    week.vote_limit = 10;
    week.season = 1;
    json::array pair;
    for (int i = 0; i < 2; ++i) {
        json::object entry{{"id", "fwbot-" + std::to_string(i)}, {"nickname", "Entry"}, {"collected_vote", 10}};
        AddLook(entry, i);
        pair.push_back(json::object{{"bot_data", entry}});
    }
    UIManager::Instance().AddUIBaseInfo(UIBaseInfo::Make(eUIPage::UIFashionWeekVote),
                                        Utils::ToParameter(json::value(pair)));
    world.engine.RunFrames(3);
    if (UIManager::Instance().GetCurrentPageInstance<UIFashionWeekVote>() == nullptr) {
        state.SkipWithError("no vote page");
        return;
    }
    bench::FrameTimes times;
    for (auto _ : state) {
        // A drag of 60 frames across the card's box, each frame timed.
        engine::Input::DragObject("UI Root/Page/UIFashionWeekVote/voteCard", {90.0f, 0.0f}, 60);
        for (int i = 0; i < 62; ++i) {
            times.Time([&world] { world.engine.RunFrames(1); });
        }
    }
    state.counters["slowest_frame_ms"] = times.SlowestWallMs();
    state.counters["slowest_frame_cpu_ms"] = times.SlowestCpuMs();
    state.counters["frames"] = static_cast<double>(times.Frames());
}
BENCHMARK(BM_VotePageDragFrame)->Unit(benchmark::kMillisecond)->Iterations(20);
RUNWAY_GOAL("BM_VotePageDragFrame", "slowest_frame_ms", AtMost, 1);

}  // namespace
