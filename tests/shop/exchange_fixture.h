#pragma once
// The exchange shop's tests: the shops' start in the lobby with the rows of the stand-in's
// exchange catalogue (tools/devserver/routes/exchange.h) in the table store, the player a member
// of club 5 with its first stage cleared, and helpers that open the page in a mode, tap its cells
// where they are drawn and read the log.

#include <string>
#include <vector>

#include <boost/json.hpp>

#include "player/state/club/ClubRecords.h"
#include "engine/log.h"
#include "shop/exchange/UIExchangeShop.h"
#include "shop/exchange/UIPopupExchangeShopPurchase.h"
#include "shop/shop_fixture.h"
#include "tables/eUIPage.h"
#include "ui/CommonWearSlot.h"
#include "ui/UIBaseInfo.h"
#include "ui/UIReuseGrid.h"

namespace shoptest {

inline constexpr int kToken = 25001;
inline constexpr int kClubId = 5;
inline constexpr int kDesigner = 7;
inline constexpr const char* kExchangeButton =
    "Popup/UIPopupExchangeShopPurchase/UIPopupNormal/btnExchange";

class ExchangeTest : public ShopTest {
protected:
    void SetUp() override {
        ShopTest::SetUp();
        ASSERT_TRUE(EnterLobby());
        TableManager& tables = TableManager::Instance();
        // Wears: 801 the event's; 811 and 813 of set 81, 812 of set 82 (the club's); 10101 and
        // 10102 sewn; 701 the sewing's activation wear.
        for (const auto& [id, set] : std::vector<std::pair<int, int>>{
                 {801, 80}, {811, 81}, {812, 82}, {813, 81}, {10101, 90}, {10102, 90}, {701, 70}}) {
            TableManager::WearData wear;
            wear.id = id;
            wear.type = 2;
            wear.set_id = set;
            wear.rank = 3;
            wear.country_id = 20000;
            tables.wearDataDic[id] = wear;
        }
        for (int id : {kToken, 29001, 14001, 14002, 14003, 22001, 22002, 22003, 22004, 22005}) {
            TableManager::ItemData item;
            item.id = id;
            item.type = 1;
            tables.itemDataDic[id] = item;
            TableManager::ItemUIData ui;
            ui.id = id;
            ui.icon_image = ui.large_image = ui.middle_image = "item_" + std::to_string(id);
            tables.itemUIDataDic[id] = ui;
        }
        // Reward rows 9xx: 901 wear 801, 902 two of 29001, 903 500 coins, 904 50 sapphires,
        // 911-913 the club's wears, 905 a row of two rewards.
        auto reward = [&](int id, auto fill) {
            TableManager::RewardData row;
            row.id = id;
            fill(row);
            tables.rewardDataDic[id] = row;
        };
        reward(901, [](auto& r) { r.wear_id = 801; });
        reward(902, [](auto& r) { r.item_id = 29001; r.item_cnt = 2; });
        reward(903, [](auto& r) { r.coin = 500; });
        reward(904, [](auto& r) { r.sapphire = 50; });
        reward(905, [](auto& r) { r.coin = 5; r.wear_id = 801; });
        reward(911, [](auto& r) { r.wear_id = 811; });
        reward(912, [](auto& r) { r.wear_id = 812; });
        reward(913, [](auto& r) { r.wear_id = 813; });

        TableManager::EventJourneyData journey;
        journey.id = 1;
        journey.event_type = 2;
        journey.exchange_id = 1;
        journey.item_id = kToken;
        journey.start_date = "2026-05-01 00:00:00";
        journey.end_date = "2026-05-20 00:00:00";
        tables.eventJourneyDataDic[1] = journey;
        tables.eventJourneyExchangeDataDic.clear();
        EventRow(1, 1, 901, 5);
        EventRow(2, 1, 902, 3);
        EventRow(3, 2, 903, 10);
        EventRow(4, 2, 904, 20);
        tables.eventJourneyExchangeClientDataDic[1] = {1, "exchange_title_1", "bg"};
        tables.eventJourneyCategoryClientDataDic[1] = {1, 1, "char_1", "exchange_char_1"};
        tables.eventJourneyCategoryClientDataDic[2] = {1, 2, "char_2", "exchange_char_2"};

        tables.clubExchangeDataDic.clear();
        ClubRow(1, 2, 3001, 911, 14001, 3, 14002, 1);
        ClubRow(2, 1, 3001, 912, 14001, 2, 0, 0);
        ClubRow(3, 3, 3002, 913, 14003, 1, 0, 0);
        tables.clubChapterDataDic[1] = {1, 4, 10};
        TableManager::ClubStage stage;
        stage.id = 3001;
        stage.stage_num = 1;
        tables.clubStageDataDic[3001] = stage;
        stage.id = 3002;
        stage.stage_num = 2;
        tables.clubStageDataDic[3002] = stage;
        DataManager& data = DataManager::Instance();
        data.serverClubChapterData.user_club_stage = boost::json::parse(
            R"([{"stage_id": 3001, "cleared_yn": "Y"}, {"stage_id": 3002, "cleared_yn": "N"}])");
        ServerUserClubMember member;
        member.club_id = kClubId;
        member.member_type = 1;
        data.serverUserClubMember = member;
        ASSERT_TRUE(game.SetUserTable(
            kMina, "user_club_member",
            boost::json::array{boost::json::object{{"club_id", kClubId}, {"member_type", 1},
                                                   {"user_id", kMina}}}));

        tables.theatreSewingDic.clear();
        SewingRow(101, 701, 10101);
        SewingRow(102, 702, 10102);

        SetTexts({{"content_name_eventchange", "Exchange"},
                  {"txt_event_stage_shop_change", "Trade"},
                  {"txt_item_error", "Not enough items."},
                  {"txt_event_stage_item_count", "Owned {0}"},
                  {"exchange_title_1", "Spring exchange"},
                  {"exchange_char_1", "Bloom"},
                  {"exchange_char_2", "Breeze"},
                  {"club_stage_inactive_desc", "Clear {0}-{1} first"},
                  {"toast_sewing_des", "Own the pattern wear first"},
                  {"theatre_sewing", "Sewing"},
                  {"txt_close", "Closed"},
                  {"common_schedule4", "{0} days left"},
                  {"common_schedule5", "{0} hours left"},
                  {"common_schedule6", "{0} minutes left"},
                  {"common_schedule7", "{0} seconds left"},
                  {"common_coin", "Coins"},
                  {"common_free_sapphire", "Sapphires"},
                  {"item_name_29001", "Ribbon"},
                  {"wear_name_801", "Spring coat"}});
        lines.clear();
        engine::Log::SetSink([this](engine::LogLevel, std::string_view line) {
            lines.emplace_back(line);
        });
    }
    void TearDown() override {
        engine::Log::SetSink({});
        ShopTest::TearDown();
    }

    static void EventRow(int id, int category, int reward, int price) {
        TableManager::EventJourneyExchangeData row;
        row.id = id;
        row.exchange_group = 1;
        row.exchange_category = category;
        row.reward_id = reward;
        row.exchange_count = price;
        row.start_date = "2026-05-01 00:00:00";
        row.end_date = "2026-05-20 00:00:00";
        TableManager::Instance().eventJourneyExchangeDataDic[id] = row;
    }
    static void ClubRow(int id, int order, int stage, int reward, int item1, int cnt1, int item2,
                        int cnt2) {
        TableManager::ClubStageExchange row;
        row.id = id;
        row.chapter_id = 1;
        row.order_num = order;
        row.open_stage_id = stage;
        row.reward_id = reward;
        row.ex_item_1_id = item1;
        row.ex_item_1_cnt = cnt1;
        row.ex_item_2_id = item2;
        row.ex_item_2_cnt = cnt2;
        TableManager::Instance().clubExchangeDataDic[id] = row;
    }
    static void SewingRow(int id, int active, int result) {
        TableManager::TheatreSewing row;
        row.id = id;
        row.designer_id = kDesigner;
        row.active_wear_id = active;
        row.material_1_id = 22001;
        row.material_1_cnt = 2;
        row.material_2_id = 22002;
        row.material_2_cnt = 1;
        row.result_wear_id = result;
        TableManager::Instance().theatreSewingDic[kDesigner].push_back(row);
    }

    // Opens the page with its parameters and waits until it is built.
    UIExchangeShop* Open(ParameterArray param) {
        UIManager::Instance().AddUIBaseInfo(UIBaseInfo::Make(eUIPage::UIExchangeShop),
                                            std::move(param));
        RunUntil([] { return Page() != nullptr; });
        engine.RunFrames(3);
        return Page();
    }
    UIExchangeShop* OpenEvent(eUIPage from = eUIPage::UIMainLobby) {
        return Open(Utils::ToParameter(from, TableManager::Instance().GetCurrentExchangeShop()));
    }
    UIExchangeShop* OpenClub() { return Open(Utils::ToParameter(eUIPage::UIClubMain, 1)); }
    UIExchangeShop* OpenTheatre() {
        TableManager::TheatreChapter chapter;
        chapter.id = 1;
        chapter.designer_id = kDesigner;
        return Open(Utils::ToParameter(eUIPage::UICreationTheaterMessenger, chapter));
    }
    static UIExchangeShop* Page() {
        return UIManager::Instance().GetCurrentPageInstance<UIExchangeShop>();
    }
    static UIPopupExchangeShopPurchase* Purchase() {
        return UIManager::Instance().GetCurrentPopupInstance<UIPopupExchangeShopPurchase>();
    }

    // The cells' (id, dataID) in list order.
    static std::vector<std::pair<int, int>> Cells() {
        std::vector<std::pair<int, int>> cells;
        const UIReuseGrid* grid = Page() != nullptr ? Page()->reuseGrid.Get() : nullptr;
        for (int i = 0; grid != nullptr && i < grid->MaxCellData(); ++i) {
            const auto cell = grid->GetCellData<CommonWearCellData>(i);
            cells.emplace_back(cell->id, cell->dataID);
        }
        return cells;
    }
    // The live cell showing list index `index`, or null.
    static engine::GameObject* CellButton(int index) {
        const UIReuseGrid* grid = Page() != nullptr ? Page()->reuseGrid.Get() : nullptr;
        if (grid == nullptr) {
            return nullptr;
        }
        for (const auto& cell : grid->CellListData()) {
            auto* slot = dynamic_cast<CommonWearSlot*>(cell.Get());
            if (slot != nullptr && slot->Owner()->ActiveInHierarchy() && slot->Data() &&
                slot->Data()->Index() == index) {
                return slot->Owner()->FindChild("btnSlot");
            }
        }
        return nullptr;
    }
    bool TapCell(int index) { return TapOn(CellButton(index)); }
    // Taps the exchange button and waits for the trade's answer to be handled.
    bool Trade() {
        const size_t before = server.Received().size();
        if (!Tap(kExchangeButton)) {
            return false;
        }
        return RunUntil([&] {
            return server.Received().size() > before &&
                   !NetworkManager::Instance().HasPendingRequest();
        });
    }
    bool Logged(std::string_view text) const {
        for (const std::string& line : lines) {
            if (line.find(text) != std::string::npos) {
                return true;
            }
        }
        return false;
    }

    std::vector<std::string> lines;
};

}  // namespace shoptest
