// The where-to-get route audit over the sample content (clean) and over small tables with
// planted faults, and its grouped route index against the per-wear scan.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>
#include <string>

#include "qatools/ContentTables.h"
#include "qatools/GetRouteCheck.h"
#include "runway/content_dir.h"
#include "support/engine_harness.h"
#include "tables/TableManager.h"

namespace qatest {
namespace {

namespace fs = std::filesystem;
using qatools::GetRouteCheck;
using Type = GetRouteCheck::eGetRouteType;

std::string FileText(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

class RouteCheck : public support::EngineTest {
protected:
    TableManager& T() { return TableManager::Instance(); }

    void Wear(int id) { T().wearDataDic[id] = WearTables::WearData{.id = id}; }
    void Route(int id, int wear, Type type, int value = 0) {
        T().getRouteDataDic[id] = {.id = id, .set_kind = 2, .set_id = wear,
                                   .type = static_cast<int>(type), .type_value = value};
    }
    void Reward(int id, int wear, int ticket = 0, int star3 = 0) {
        WearTables::RewardData row;
        row.id = id;
        row.wear_id = wear;
        row.wear_ticket = ticket;
        row.star3_wear_ticket = star3;
        T().rewardDataDic[id] = row;
    }
    void Ticket(int rowId, int ticket, int wear) {
        T().wearTicketDataDic[rowId] = {.id = rowId, .wear_ticket_id = ticket, .wear_id = wear};
    }
    void Stage(int id, int reward) {
        StoryTables::StageData row;
        row.id = id;
        row.reward_id = reward;
        T().stageDataDic[id] = row;
    }
    void Shop(int id, int exhibit, int pay, int wear) {
        ShopTables::ShopData row;
        row.id = id;
        row.exhibit_type = exhibit;
        row.pay_type = pay;
        row.product_type = 1;
        row.product_id = wear;
        T().shopDataDic[id] = row;
    }
    template <class Row>
    static Row Design(int wear) {
        Row row{};
        row.design_wear_id = wear;
        return row;
    }

    std::string Run(GetRouteCheck& check) {
        std::string error;
        EXPECT_TRUE(check.Check(&error)) << error;
        return FileText(folder.Path() / "WearError.txt");
    }
};

// The sample content's routes cover every wear its sources grant.
TEST_F(RouteCheck, TheSampleContentGrantsNoWearWithoutARoute) {
    std::string error;
    ASSERT_TRUE(qatools::LoadContentTables(RUNWAY_CONTENT_DIR, folder.Path() / "data", &error))
        << error;
    ASSERT_FALSE(T().wearDataDic.empty());
    ASSERT_FALSE(T().getRouteDataDic.empty());
    GetRouteCheck check(folder.Path());
    EXPECT_EQ(Run(check), "");
    EXPECT_EQ(check.wearGetRouteDataListDic.size(), T().wearDataDic.size());
    EXPECT_EQ(FileText(folder.Path() / "RouteError.txt"), "");
    EXPECT_TRUE(LoggedLine("[GetRouteCheck] RouteDone"));
}

// One planted fault for each of the thirteen sources, found in the order they are checked, and
// the rules of the shop, lucky-draw and VIP checks around them.
TEST_F(RouteCheck, PlantedFaultsAreFoundInTheirOrder) {
    for (int id = 1; id <= 20; ++id) {
        Wear(id);
    }
    // 1: two stages grant wear 1 without a route; stage 12's route covers its grant of wear 2.
    Reward(501, 1);
    Reward(502, 1);
    Reward(503, 2);
    Stage(11, 501);
    Stage(12, 502);
    Stage(13, 503);
    Route(1, 2, Type::Stage, 13);
    // 2: a rank reward's wear with a princess-coin route only (the check wants kind 9).
    Reward(504, 3);
    T().fashionWeekRankRewardList.push_back({.id = 1, .reward_id = 504});
    T().fashionWeekRankRewardList.push_back({.id = 2, .reward_id = 504});
    Route(2, 3, Type::PrincessCoinShop);
    // 3: a normal shop's wear without a finding stays silent (wear 4); wear 1, found already,
    // gets ", Shop"; a mileage shop wear is found (wear 5).
    Shop(1, 1, 0, 4);
    Shop(2, 1, 0, 1);
    Shop(3, 2, 0, 5);
    // 4: product 1 is never checked; 10100 takes any event route; 200 needs its own value.
    T().luckyShopProductDic[1] = {};
    T().luckyShopProductDic[10100] = {};
    T().luckyShopProductDic[200] = {};
    Ticket(1, 1, 6);
    Ticket(2, 10100, 7);
    Ticket(3, 200, 8);
    Ticket(4, 200, 9);
    Route(3, 7, Type::EventLuckyShop, 55);
    Route(4, 9, Type::LuckyShop, 201);
    // 5-9: recipes; wear 10 is made by a design and a reform, with neither route.
    T().wearCraftMaterialDic[1] = Design<CraftTables::WearCraftMaterialTableData>(10);
    T().soulDic[11] = Design<CraftTables::SoulData>(11);
    T().clothReformDataDic[10] = Design<CraftTables::ClothReformData>(10);
    T().upcycleDataDic[12] = Design<CraftTables::UpcycleData>(12);
    T().jangWorkshopDataDic[13] = Design<CraftTables::JangWorkshop>(13);
    // 10: level 0 is skipped; any VIP route covers (wear 15 has one of another level).
    Reward(505, 14);
    Reward(506, 15);
    T().vipLevelDataDic[0] = {.id = 1, .level = 0, .level_up_reward = 505};
    T().vipLevelDataDic[3] = {.id = 2, .level = 3, .level_up_reward = 506};
    T().vipLevelDataDic[4] = {.id = 3, .level = 4, .level_up_reward = 505};
    Route(5, 15, Type::Vip, 9);
    // 11-13.
    ShopTables::CashPackageData package;
    package.reward_type = 6;
    package.reward_id = 16;
    T().cashPackageDataDic[1] = package;
    MissionTables::AttendanceWearSetData attendance;
    attendance.seasonWearSet = {{eWearType::hair, 17}, {eWearType::top, 0}};
    T().attWearSetDataDic[1] = attendance;
    T().setRewardSetIdDic[18] = 9001;

    GetRouteCheck check(folder.Path());
    EXPECT_EQ(Run(check),
              "1\tStage : 11, Stage : 12, Shop\n"
              "3\tFashionWeekRank\n"
              "5\tShop\n"
              "8\tLuckyShop\n"
              "9\tLuckyShop\n"
              "10\tCraftDesign, Reform\n"
              "11\tCraftSoul\n"
              "12\tUpcycle\n"
              "13\tWorkshop\n"
              "14\tVIPReward\n"
              "16\tInappShop\n"
              "17\tAttendance\n"
              "18\tCollectionComplete\n");
    EXPECT_EQ(FileText(folder.Path() / "RouteError.txt"), "");
    EXPECT_EQ(check.rankRewardWearIDList, std::vector<int>{3});
    EXPECT_FALSE(check.vipRewardWearIDDic.contains(0));
}

// A wear sold twice: the first shop row is what the index keeps, with an error line; a mileage
// first row adds ", Shop" before the row's own label.
TEST_F(RouteCheck, ShopRowsOfAWearAlreadyFound) {
    Wear(1);
    Reward(501, 1);
    Stage(11, 501);
    Shop(1, 2, 0, 1);
    Shop(2, 3, 0, 1);
    Shop(3, 5, 3, 1);
    GetRouteCheck check(folder.Path());
    EXPECT_EQ(Run(check), "1\tStage : 11, Shop, MileageShop, Shop, PotatoChipShop, Shop, "
                          "HonorCoinShop\n");
    EXPECT_TRUE(LoggedLine("[GetRouteCheck] 상점 중복템 있음"));
    EXPECT_EQ(check.wearIDAndShopIDDic.at(1), 1);
}

TEST_F(RouteCheck, RouteRowsThatNameNoSourceOfTheirWear) {
    for (int id = 1; id <= 4; ++id) {
        Wear(id);
    }
    Reward(501, 1);
    Stage(11, 501);
    Shop(1, 1, 0, 2);
    Ticket(1, 200, 3);
    T().soulDic[4] = Design<CraftTables::SoulData>(4);
    Route(1, 1, Type::Stage, 11);          // holds
    Route(2, 2, Type::Stage, 11);          // stage 11 grants wear 1 only
    Route(3, 2, Type::Shop, 1);            // holds
    Route(4, 1, Type::Shop, 9);            // no shop row 9
    Route(5, 4, Type::LuckyShop, 200);     // ticket 200 lacks wear 4
    Route(6, 4, Type::LuckyShop, 300);     // no ticket 300
    Route(7, 4, Type::EventLuckyShop, 200);
    Route(8, 4, Type::CraftSoul, 4);       // holds
    Route(9, 3, Type::EventExchange);      // nothing grants event-exchange wears
    Route(10, 3, Type::Vip, 1);            // no VIP level 1
    Route(11, 3, Type::Closet, 1);         // not checked
    T().getRouteDataDic[12] = {.id = 12, .set_kind = 1, .set_id = 3, .type = 2, .type_value = 99};
    GetRouteCheck check(folder.Path());
    Run(check);
    check.CheckRouteData();
    EXPECT_EQ(check.errorRoute,
              (std::vector<std::string>{"2", "4", "5set_idError", "6 Type_ValueError 300", "7",
                                        "9", "10"}));
    std::string error;
    ASSERT_TRUE(check.PrintError(&error));
    EXPECT_EQ(FileText(folder.Path() / "RouteError.txt"), "2\n4\n5set_idError\n6 Type_ValueError 300\n7\n9\n10\n");
}

TEST_F(RouteCheck, GroupedIndexMatchesThePerWearScan) {
    std::mt19937 random(7);
    for (int id = 1; id <= 300; ++id) {
        Wear(id * 3);
    }
    for (int id = 1; id <= 2000; ++id) {
        const int wear = static_cast<int>(random() % 1000);  // some name no wear
        T().getRouteDataDic[id] = {.id = id, .set_kind = static_cast<int>(random() % 3) + 1,
                                   .set_id = wear, .type = static_cast<int>(random() % 27) + 1,
                                   .type_value = id};
    }
    const auto grouped = GetRouteCheck::GroupRoutesByWear(T());
    const auto scanned = GetRouteCheck::ScanRoutesPerWear(T());
    ASSERT_EQ(grouped.size(), scanned.size());
    auto g = grouped.begin();
    for (auto s = scanned.begin(); s != scanned.end(); ++s, ++g) {
        ASSERT_EQ(g->first, s->first);
        ASSERT_EQ(g->second.size(), s->second.size()) << s->first;
        for (size_t i = 0; i < s->second.size(); ++i) {
            EXPECT_EQ(g->second[i].id, s->second[i].id);
        }
    }
}

}  // namespace
}  // namespace qatest
