// The designer theatre's conversation at its longest, in a Release build: a history of 500
// finished lines (a hundred chats of four designer lines and the player's answer, texts of one to
// four wrapped lines) rebuilt, every row's wrapped height measured from the sample row, within
// 4 ms.

#include <benchmark/benchmark.h>

#include <any>
#include <memory>
#include <string>

#include "bench_content.h"
#include "app/GameStartup.h"
#include "goal.h"
#include "core/TimeManager.h"
#include "craft/UICreationTheaterMessenger.h"
#include "craft/UIPopupJangWorkshopSlots.h"
#include "frame_allocs.h"
#include "engine/engine.h"
#include "engine/log.h"
#include "engine/templates.h"
#include "player/DataManager.h"
#include "tables/TableManager.h"
#include "ui/UIManager.h"
#include "ui/UIRootLayers.h"

namespace {

constexpr int kDesigner = 1;
constexpr int kChats = 100;
constexpr int kLinesPerChat = 5;  // four designer lines, then the player's answer

struct TheatreWorld {
    TheatreWorld() : engine(std::make_unique<engine::ManualClock>()) {
        engine::Log::SetEnabled(false);
        bench::RegisterGameContent();
        UIRootLayers::Create();
        DataManager::Instance().Init();
        bench::LoadSampleTables(engine);
        TimeManager::Instance().StartTimer(*DateTime::ParseExact("2026-05-10 12:00:00"));
        Script();
    }
    // A designer whose talk stands past its hundredth chat.
    static void Script() {
        TableManager& t = TableManager::Instance();
        auto& chats = t.theatreConvSettingDic[kDesigner];
        auto& lines = t.theatreConvClientDic[kDesigner];
        auto& choices = t.theatreConvChoiceDic[kDesigner];
        chats.clear();
        for (int chat = 1; chat <= kChats; ++chat) {
            chats.push_back({chat, kDesigner, chat, 1, 1, 0});
            choices[chat] = {{chat * 10 + 1, kDesigner, chat, 1}};
            auto& talk = lines[chat];
            talk.clear();
            for (int n = 0; n < kLinesPerChat; ++n) {
                const int id = chat * 10 + n;
                const bool answer = n + 1 == kLinesPerChat;
                talk.push_back({id, kDesigner, chat, n + 1, answer ? 1 : 2, answer ? 2 : 1, 0});
                t.languageDataDic.Set("theatre_interview_text_" + std::to_string(id), "A line of the talk " + std::string(static_cast<size_t>(20 + (id * 37) % 140), 'x'));
            }
        }
        DataManager::Instance().serverTheatreData.user_conv_data = {{kChats + 1, kDesigner}};
    }
    engine::Engine engine;
    bench::SettingsSavedAtEnd settingsSaved;
};

void BM_TheatreTalkHistory500(benchmark::State& state) {
    TheatreWorld world;
    engine::GameObject* made = engine::Templates::Instantiate(
        "UI/Page/UICreationTheaterMessenger", engine::GameObject::Find(UIManager::kPageLayer));
    auto* page = made != nullptr ? made->GetComponent<UICreationTheaterMessenger>() : nullptr;
    if (page == nullptr) {
        state.SkipWithError("no conversation page");
        return;
    }
    TableManager::TheatreChapter designer;
    designer.theatre_id = 1;
    designer.designer_id = kDesigner;
    designer.wear_set_id = 1;  // the look the sample's chapter of that designer is dressed in
    page->SetData({std::any(designer)});
    for (auto _ : state) {
        page->InitChatMsg(false);
        world.engine.RunFrames(1);
    }
    state.counters["rows"] = static_cast<double>(page->grid->MaxCellData());
}
BENCHMARK(BM_TheatreTalkHistory500)->Unit(benchmark::kMillisecond);
RUNWAY_GOAL("BM_TheatreTalkHistory500", "ms", AtMost, 4.0);

}  // namespace

// ---- the slot rows ----
// A frame of the workshop's slot list with its three rows counting down with their finish-now
// prices: within 0.1 ms, allocating nothing in the frames between two seconds (the texts change
// once a second).
namespace {

void RunThreeJobs() {
    DataManager& data = DataManager::Instance();
    TableManager::Instance().jangWorkshopSettingData.complete_cost = 10;
    data.serverWorkshopDic.clear();
    for (int id = 1; id <= 3; ++id) {
        ServerWorkshopData slot;
        slot.slot_id = id;
        slot.open_yn = "Y";
        slot.start_time = "2026-05-10 12:00:00";
        slot.end_time = "2026-05-10 1" + std::to_string(2 + id) + ":00:00";
        slot.result_id = 621;
        data.serverWorkshopDic[id] = slot;
    }
}

void BM_WorkshopSlotRowsFrame(benchmark::State& state) {
    TheatreWorld world;
    RunThreeJobs();
    engine::GameObject* made = engine::Templates::Instantiate(
        "UI/Popup/UIPopupJangWorkshopSlots", engine::GameObject::Find(UIManager::kPopupLayer));
    auto* popup = made != nullptr ? made->GetComponent<UIPopupJangWorkshopSlots>() : nullptr;
    if (popup == nullptr) {
        state.SkipWithError("no slot list");
        return;
    }
    popup->SetData({std::any(0)});
    world.engine.RunFrames(10);
    for (auto _ : state) {
        world.engine.AdvanceSeconds(1.0 / 60.0);
    }
    state.counters["rows"] = static_cast<double>(popup->grid->MaxCellData());
}
BENCHMARK(BM_WorkshopSlotRowsFrame)->Unit(benchmark::kMicrosecond);
RUNWAY_GOAL("BM_WorkshopSlotRowsFrame", "us", AtMost, 100);

void BM_WorkshopSlotRowsAllocations(benchmark::State& state) {
    TheatreWorld world;
    RunThreeJobs();
    engine::GameObject* made = engine::Templates::Instantiate(
        "UI/Popup/UIPopupJangWorkshopSlots", engine::GameObject::Find(UIManager::kPopupLayer));
    auto* popup = made != nullptr ? made->GetComponent<UIPopupJangWorkshopSlots>() : nullptr;
    if (popup == nullptr) {
        state.SkipWithError("no slot list");
        return;
    }
    popup->SetData({std::any(0)});
    world.engine.RunFrames(10);
    // Start just after a second turned, so the counted frames all fall within one second.
    auto* row = dynamic_cast<UIJangWorkshopSlot*>(popup->grid->CellListData()[0].Get());
    const std::string first = row != nullptr && row->lbProcessRemainTime ? row->lbProcessRemainTime->Text() : "";
    for (int i = 0; i < 120 && row != nullptr && row->lbProcessRemainTime->Text() == first; ++i) {
        world.engine.AdvanceSeconds(1.0 / 60.0);
    }
    bench::CountFrameAllocations(state, world.engine);
}
// Fifty-eight frames within one second change no text.
BENCHMARK(BM_WorkshopSlotRowsAllocations)->Iterations(58);
RUNWAY_GOAL("BM_WorkshopSlotRowsAllocations", "allocs_per_frame", AtMost, 0);

}  // namespace
