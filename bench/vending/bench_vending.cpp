// The vending machine's two speed goals in a Release build:
// - the probability popup of a machine with 500 notice rows (two kinds, ten groups each, the
//   rewards under them): its whole tree built, every row's cell set up (folded or not, as the
//   popup does) and the list laid out once more as after a fold: within 4 ms;
// - the two pick buttons' per-second rules (for the one-pick and the ten-pick button: the pay
//   choice, the shown way and the ordered button rules): within 50 µs.

#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "bench_content.h"
#include "goal.h"
#include "app/GameStartup.h"
#include "engine/engine.h"
#include "engine/object.h"
#include "engine/templates.h"
#include "player/DataManager.h"
#include "player/PlayerData.h"
#include "shop/vending/UIPopupProbability.h"
#include "shop/vending/UIVendingShop.h"
#include "shop/vending/VendingLogic.h"
#include "tables/TableManager.h"
#include "ui/UIManager.h"
#include "ui/UIRootLayers.h"
#include "tables/eUIPopup.h"

namespace {

constexpr int kMachine = 1;
constexpr int kNoticeRows = 500;
constexpr int kGroups = 10;

struct VendingWorld {
    VendingWorld() : engine(std::make_unique<engine::ManualClock>()) {
        bench::RegisterGameContent();
        UIRootLayers::Create();
        DataManager::Instance().Init();
        TableManager& tables = TableManager::Instance();
        TableManager::Vending machine;
        machine.id = kMachine;
        machine.type1 = 4;
        machine.type2 = 2;
        machine.type3 = 3;
        machine.type1_cnt = 1;
        machine.type2_cnt = 30;
        machine.type3_cnt = 3000;
        machine.ticket_item_id = 29004;
        machine.free_pick_delay = 24;
        machine.pity_cnt = 50;
        tables.vendingDic[kMachine] = machine;
        user_vending_free_pick last;
        last.vending_id = kMachine;
        last.last_free_pick_time = "2026-05-10 11:00:00";
        DataManager::Instance().serverVendingFreePick[kMachine] = last;
        PlayerData& me = *DataManager::Instance().m_cMyInfo;
        me.coin = 5000;
        me.SetSapphire(100, 100);
        for (int group = 1; group <= kGroups; ++group) {
            tables.vendingProbGroupDic[group] = {group, "vending_group_" + std::to_string(group)};
        }
        for (int id = 1; id <= kNoticeRows; ++id) {
            TableManager::VendingProbNotice row;
            row.id = id;
            row.vending_id = kMachine;
            row.type = 1 + id % 2;
            row.group_id = 1 + id % kGroups;
            row.reward_name = "wear_name_" + std::to_string(id);
            row.prob = 2000;
            tables.vendingProbNoticeList.push_back(row);
            tables.vendingProbNoticeDic[kMachine][row.type][row.group_id][row.id] = row;
        }
    }

    engine::Engine engine;
    bench::SettingsSavedAtEnd settingsSaved;
};

void BM_ProbabilityTreeOf500Rows(benchmark::State& state) {
    VendingWorld world;
    engine::GameObject* layer = engine::GameObject::Find(UIManager::kPopupLayer);
    int rows = 0;
    for (auto _ : state) {
        state.PauseTiming();
        engine::GameObject* made = engine::Templates::Instantiate("UI/Popup/UIPopupProbability", layer);
        auto* popup = made != nullptr ? made->GetComponent<UIPopupProbability>() : nullptr;
        if (popup == nullptr) {
            state.SkipWithError("no probability popup");
            return;
        }
        state.ResumeTiming();
        popup->SetData(Utils::ToParameter(kMachine, false));
        popup->OnChanged();
        state.PauseTiming();
        std::vector<UIProbNodeCell*> cells;
        made->GetComponentsInChildren(cells, true);
        rows = static_cast<int>(cells.size());
        engine::Destroy(made);
        world.engine.RunFrames(1);
        state.ResumeTiming();
    }
    state.counters["rows"] = rows;
}
BENCHMARK(BM_ProbabilityTreeOf500Rows)->Unit(benchmark::kMillisecond);
RUNWAY_GOAL("BM_ProbabilityTreeOf500Rows", "ms", AtMost, 4);

void BM_PickButtonsPerSecond(benchmark::State& state) {
    VendingWorld world;
    const VendingLogic logic;
    int sum = 0;
    for (auto _ : state) {
        sum += static_cast<int>(logic.GetPurchaseBtnState(kMachine, 1));
        sum += static_cast<int>(logic.GetPurchaseBtnState(kMachine, 10));
        benchmark::DoNotOptimize(sum);
    }
}
BENCHMARK(BM_PickButtonsPerSecond)->Unit(benchmark::kMicrosecond);
RUNWAY_GOAL("BM_PickButtonsPerSecond", "us", AtMost, 50);

}  // namespace
