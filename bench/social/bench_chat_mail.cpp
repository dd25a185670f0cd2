// The chat page and the mail box at their largest, in a Release build:
// - 10,000 chat frames parsed, appended and laid out one a frame, the page staying within 1 ms a
//   frame (the rows' tops are running sums, so an append never walks the list);
// - a history of 500 frames replacing the rows, within 4 ms;
// - 500 mails opened (the mail box built from the maps), sorted by expiry and received all at
//   once (the answer's rewards applied), within 4 ms;
// - the stand-in's chat fan-out: 50 clients on one channel, each sending 20 lines a second, and
//   each line's time from its send to each of its deliveries (p50, p99, the most).

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <boost/json.hpp>

#include "bench_content.h"
#include "goal.h"
#include "stand_in_process.h"
#include "app/GameStartup.h"
#include "core/SoundManager.h"
#include "core/TimeManager.h"
#include "engine/engine.h"
#include "engine/json_record.h"
#include "engine/log.h"
#include "engine/templates.h"
#include "engine/web_request.h"
#include "engine/web_socket.h"
#include "net/PlatformManager.h"
#include "player/DataManager.h"
#include "social/MailRewards.h"
#include "social/UIChat.h"
#include "social/UIPopupMailBox.h"
#include "tables/TableManager.h"
#include "tables/eItemType.h"
#include "ui/UIManager.h"
#include "ui/UIRootLayers.h"

namespace {

struct SocialWorld {
    SocialWorld() : engine(std::make_unique<engine::ManualClock>()) {
        engine::Log::SetEnabled(false);
        bench::RegisterGameContent();
        UIRootLayers::Create();
        DataManager::Instance().Init();
        bench::LoadSampleTables(engine);
        TimeManager::Instance().StartTimer(*DateTime::ParseExact("2026-05-10 12:00:00"));
    }
    template <class T>
    T* Make(const char* path, const char* layer) {
        engine::GameObject* made =
            engine::Templates::Instantiate(path, engine::GameObject::Find(layer));
        return made != nullptr ? made->GetComponent<T>() : nullptr;
    }
    engine::Engine engine;
    bench::SettingsSavedAtEnd settingsSaved;
};

std::string Frame(int i) {
    UIChat::ChatData frame;
    frame.profile.nickname = "Player " + std::to_string(i % 50);
    frame.profile.wear_ids.insert_or_assign("hair", 503);  // the sample's own hair and top
    frame.profile.wear_ids.insert_or_assign("top", 501);
    frame.msg.text_msg = i % 7 == 0 ? std::string()
                                    : "Line " + std::to_string(i) +
                                          std::string(static_cast<size_t>(i % 90), 'x');
    frame.msg.emoticon_id = i % 7 == 0 ? 1 : 0;
    frame.user_id = std::to_string(2024030100000 + i % 50);
    frame.datetime = "2026-05-10 12:00:00";
    return engine::WriteRecordText(frame);
}

// One frame of the page: a frame arrives, is appended, and the list is laid out and drawn.
void BM_ChatFrames(benchmark::State& state) {
    SocialWorld world;
    UIChat* page = world.Make<UIChat>("UI/Page/UIChat", UIManager::kPageLayer);
    if (page == nullptr) {
        state.SkipWithError("no chat page");
        return;
    }
    page->SetData({});
    std::vector<std::string> frames;
    for (int i = 0; i < 10000; ++i) frames.push_back(Frame(i));
    size_t next = 0;
    for (auto _ : state) {
        page->OnReceivedWebSocket(frames[next++ % frames.size()]);
        world.engine.RunFrames(1);
    }
    state.counters["rows"] = static_cast<double>(page->Rows().size());
}
BENCHMARK(BM_ChatFrames)->Iterations(10000)->Unit(benchmark::kMicrosecond);
RUNWAY_GOAL("BM_ChatFrames", "us", AtMost, 1000);

void BM_ChatHistory500(benchmark::State& state) {
    SocialWorld world;
    UIChat* page = world.Make<UIChat>("UI/Page/UIChat", UIManager::kPageLayer);
    if (page == nullptr) {
        state.SkipWithError("no chat page");
        return;
    }
    page->SetData({});
    boost::json::array history;
    for (int i = 0; i < 500; ++i) history.push_back(boost::json::parse(Frame(i)));
    const std::string text = boost::json::serialize(boost::json::object{{"prev_msg", history}});
    for (auto _ : state) {
        page->OnReceivedWebSocket(text);
        world.engine.RunFrames(1);
    }
}
BENCHMARK(BM_ChatHistory500)->Unit(benchmark::kMillisecond);
RUNWAY_GOAL("BM_ChatHistory500", "ms", AtMost, 4);

// The box over a page, as it opens in play (the reward popup opens over the same page, and its
// jingle gives the music back to the lobby's), with the rows the receipt reads: the rewarded
// items, the heart cap's rows for the player's levels and a ready analytics service, so the
// timed part writes no error line.
void PrepareMailWorld() {
    TableManager& tables = TableManager::Instance();
    for (int i = 0; i < 40; ++i) {
        tables.itemDataDic[50001 + i] = {50001 + i, 0, static_cast<int>(eItemType::cloth_small)};
    }
    for (int level = 0; level <= 10; ++level) {
        tables.heartRechargeDataDic[level].heart_cnt = 5;
        tables.vipLevelDataDic[level];
    }
    PlatformManager::Instance().firebaseApp = "default";
    // A page that asks the server nothing when it opens (the bench has no stand-in).
    UIManager::Instance().AddUIBaseInfo(UIBaseInfo::Make(eUIPage::UICloset), {}, false);
    SoundManager::Instance().PlayBGM(eSoundID::bgm_lobby_bgm_01, true);
}

void BM_MailOpenSortReceiveAll500(benchmark::State& state) {
    SocialWorld world;
    PrepareMailWorld();
    DataManager& data = DataManager::Instance();
    boost::json::array items;
    for (int i = 0; i < 500; ++i) {
        items.push_back(boost::json::object{{"item_id", 50001 + i % 40}, {"cnt", 1 + i}});
    }
    const boost::json::value answer = boost::json::object{
        {"coin", 500}, {"heart", 5},
        {"user_sapphire", boost::json::object{{"free_sapphire", 10000}, {"inapp_sapphire", 0}}},
        {"item_reward", items}};
    for (auto _ : state) {
        state.PauseTiming();
        data.serverSystemMailItemDataDic.clear();
        for (int i = 1; i <= 500; ++i) {
            ServerMailItemData mail;
            mail.id = static_cast<std::uint64_t>(i);
            mail.mail_lang_id = 1;
            mail.reward_type = i % 3 == 0 ? 3 : 2;
            mail.coin = i;
            mail.expires_at = TimeManager::Instance().presentServerTime().AddMinutes((i * 37) % 5000);
            data.serverSystemMailItemDataDic[mail.id] = mail;
        }
        state.ResumeTiming();
        UIPopupMailBox* box = world.Make<UIPopupMailBox>("UI/Popup/UIPopupMailBox", UIManager::kPopupLayer);
        box->isExpireAsc = true;
        box->SetData({});
        world.engine.RunFrames(1);
        box->RequestMailReceiveAllCallBack(answer);
        world.engine.RunFrames(1);
        state.PauseTiming();
        UIManager::Instance().ClearCurrentBaseInfoPopupDictionary(false);
        UIManager::Instance().RemovePopup();
        engine::Destroy(box->Owner());
        world.engine.RunFrames(1);
        state.ResumeTiming();
    }
}
BENCHMARK(BM_MailOpenSortReceiveAll500)->Unit(benchmark::kMillisecond);
RUNWAY_GOAL("BM_MailOpenSortReceiveAll500", "ms", AtMost, 4);

// 50 clients on one lobby channel of the stand-in, each sending 20 lines at once; every line
// reaches all 50. The counter is the time from the first send to the last delivery.
// A line of the fan-out: its tick, which each delivery reads back to time it.
std::string TickFrame(int tick) {
    UIChat::ChatData frame;
    frame.profile.nickname = "Player";
    frame.msg.text_msg = "tick " + std::to_string(tick);
    frame.datetime = "2026-05-10 12:00:00";
    return engine::WriteRecordText(frame);
}

std::optional<int> TickOf(const std::string& delivered) {
    const size_t at = delivered.find("tick ");
    if (at == std::string::npos) {
        return std::nullopt;
    }
    int tick = 0;
    size_t digit = at + 5;
    for (; digit < delivered.size() && delivered[digit] >= '0' && delivered[digit] <= '9'; ++digit) {
        tick = tick * 10 + (delivered[digit] - '0');
    }
    return digit > at + 5 ? std::optional<int>(tick) : std::nullopt;
}

double Percentile(std::vector<double> values, double share) {
    if (values.empty()) {
        return 0.0;
    }
    const size_t at = std::min(values.size() - 1, static_cast<size_t>(share * static_cast<double>(values.size())));
    std::nth_element(values.begin(), values.begin() + static_cast<std::ptrdiff_t>(at), values.end());
    return values[at];
}

// The stand-in's chat room with 50 clients, each sending 20 lines a second (one every 50 ms, all
// clients on the same tick) for a second: each line's time from its send to each of the 50
// deliveries, as the clients read them.
void BM_ChatFanOut50x20(benchmark::State& state) {
    SocialWorld world;
    bench::StandInProcess standIn("chat");
    const std::string session = standIn.Port() != 0 ? bench::SignUpGuest(world.engine, standIn.Port()).session : "";
    if (session.empty()) {
        state.SkipWithError("the stand-in did not start");
        return;
    }
    constexpr int kClients = 50;
    constexpr int kLines = 20;
    constexpr auto kTick = std::chrono::milliseconds(1000 / kLines);
    using Clock = std::chrono::steady_clock;
    std::vector<double> latencies;
    int round = 0;
    for (auto _ : state) {
        std::vector<std::unique_ptr<engine::WebSocketClient>> clients;
        std::vector<Clock::time_point> sentAt(kLines);
        int delivered = 0;
        int timed = 0;
        int opened = 0;
        const std::string path = "/ws/0/" + std::to_string(900 + round++);
        for (int c = 0; c < kClients; ++c) {
            auto socket = std::make_unique<engine::WebSocketClient>();
            socket->SetOnOpen([&opened](bool ok, const std::string&) { opened += ok ? 1 : 0; });
            socket->SetOnMessage([&](const std::string& text) {
                ++delivered;
                if (const std::optional<int> tick = TickOf(text); tick && *tick < kLines) {
                    latencies.push_back(std::chrono::duration<double, std::milli>(
                                            Clock::now() - sentAt[static_cast<size_t>(*tick)])
                                            .count());
                    ++timed;
                }
            });
            socket->Open("ws://127.0.0.1:" + std::to_string(standIn.Port()) + path,
                         {{"session", session}});
            clients.push_back(std::move(socket));
        }
        for (int i = 0; i < 200000 && (opened < kClients || delivered < kClients); ++i) {
            world.engine.RunFrames(1);
        }
        const Clock::time_point start = Clock::now();
        for (int tick = 0; tick < kLines; ++tick) {
            // The clients keep reading while they wait for their next line's time.
            while (Clock::now() < start + tick * kTick) {
                world.engine.RunFrames(1);
            }
            sentAt[static_cast<size_t>(tick)] = Clock::now();
            for (auto& socket : clients) {
                socket->Send(TickFrame(tick));
            }
        }
        for (int i = 0; i < 2000000 && timed < kClients * kLines * kClients; ++i) {
            world.engine.RunFrames(1);
        }
        if (timed < kClients * kLines * kClients) {
            state.SkipWithError("lines were lost");
        }
        for (auto& socket : clients) socket->Close();
        world.engine.RunFrames(3);
    }
    state.counters["p50_ms"] = Percentile(latencies, 0.50);
    state.counters["p99_ms"] = Percentile(latencies, 0.99);
    state.counters["max_ms"] = Percentile(latencies, 1.0);
}
BENCHMARK(BM_ChatFanOut50x20)->Iterations(3)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
