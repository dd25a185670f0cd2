// The wish list's material walk: base wears with their shop prices, making recipes through a
// five-deep chain, owned copies claimed once per walk, skipped missing recipes, and a recipe
// cycle in the table data, which must end.

#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "closet/WishListMaterials.h"
#include "lobby/LobbyServices.h"
#include "search_fixture.h"

namespace searchtest {
namespace {

constexpr int kCoinCost = 2;  // cost_type of a coin price

class WishListMaterialsTest : public SearchTablesTest {
protected:
    // The walk reads the routes from the lobby's route keeper, registered as the start-up does.
    void SetUp() override {
        SearchTablesTest::SetUp();
        LobbyServices::Register();
    }
    void Route(int wearId, int type) {
        TableManager::GetRouteData row;
        row.id = ++routeId_;
        row.set_kind = 2;
        row.set_id = wearId;
        row.type = type;
        Tables().getRouteDataDic[row.id] = row;
    }
    static void Design(int wearId, std::vector<std::pair<int, int>> wears, int cloth, int clothCount,
                       int coins) {
        TableManager::WearCraftMaterialTableData row;
        row.design_wear_id = wearId;
        wears.resize(3);
        row.material_wear_id_1 = wears[0].first;
        row.material_wear_cnt_1 = wears[0].second;
        row.material_wear_id_2 = wears[1].first;
        row.material_wear_cnt_2 = wears[1].second;
        row.material_wear_id_3 = wears[2].first;
        row.material_wear_cnt_3 = wears[2].second;
        row.cloth_type = cloth;
        row.cloth_cnt = clothCount;
        row.cost_type = kCoinCost;
        row.cost = coins;
        Tables().wearCraftMaterialResultDic[wearId] = row;
    }
    static void Reform(int wearId, int base, int cloth, int coins) {
        TableManager::ClothReformData row;
        row.design_wear_id = wearId;
        row.wear_id = base;
        row.cloth_type = cloth;
        row.cloth_cnt = 1;
        row.cost_type = kCoinCost;
        row.cost = coins;
        Tables().clothReformDataDic[wearId] = row;
    }
    static void ShopForCoins(int wearId, int price) {
        TableManager::ShopData row;
        row.id = wearId;
        row.pay_type = 0;
        row.amount = price;
        row.product_id = wearId;
        row.product_type = 1;
        Tables().normalShopDataDic[wearId] = row;
    }
    static int Need(const MaterialMap& needs, const MaterialInfo& key) {
        const auto found = needs.find(key);
        return found != needs.end() ? found->second : -1;
    }
    static MaterialInfo W(int id) { return MaterialInfo(eUserItemType::wear, id); }
    static MaterialInfo I(int id) { return MaterialInfo(eUserItemType::item, id); }
    static MaterialInfo Coins() { return MaterialInfo(eWealthType::coin); }

    struct Walked {
        MaterialMap needs;
        MaterialMap used;
    };
    static Walked Walk(const std::vector<int>& wears) {
        Walked walked;
        for (int id : wears) {
            WishListMaterials::FindMaterials(id, 1, walked.needs, walked.used);
        }
        return walked;
    }

private:
    int routeId_ = 0;
};

TEST_F(WishListMaterialsTest, BaseWearsNeedThemselvesAndTheirShopPrice) {
    AddWear({.id = 1});
    AddWear({.id = 2});
    Route(1, 5);
    ShopForCoins(1, 300);
    Route(2, 2);  // a stage drop: a base wear without a price
    Walked walked = Walk({1, 2});
    EXPECT_EQ(Need(walked.needs, W(1)), 1);
    EXPECT_EQ(Need(walked.needs, Coins()), 300);
    EXPECT_EQ(Need(walked.needs, W(2)), 1);
    EXPECT_EQ(walked.needs.size(), 3u);

    AddWear({.id = 3});
    Route(3, 5);  // sold, but not in the normal shop table
    walked = Walk({3});
    EXPECT_EQ(Need(walked.needs, W(3)), 1);
    EXPECT_TRUE(Logged("can not found shop data : 3"));
}

TEST_F(WishListMaterialsTest, MaterialWearsAndOwnedCopies) {
    // 10 is designed from 2 of base wear 11; 20 from 2 of wear 21, which is itself designed.
    for (int id : {10, 11, 20, 21}) {
        AddWear({.id = id});
    }
    Route(10, 13);
    Design(10, {{11, 2}}, 900, 1, 0);
    Route(20, 13);
    Design(20, {{21, 2}}, 0, 0, 0);
    Route(21, 13);
    Design(21, {}, 901, 4, 0);
    Own(11, 2);
    Own(21, 2);
    Walked walked = Walk({10});
    // The first time a material wear is met its amount is one more: 3 against the 2 held.
    EXPECT_EQ(Need(walked.needs, W(11)), 3);
    EXPECT_EQ(Need(walked.needs, I(900)), 1);
    EXPECT_FALSE(WishListMaterials::IsCovered(W(11), 3));

    walked = Walk({20});
    // Three copies of 21 asked, two held: its recipe runs once more; 21 itself needs nothing.
    EXPECT_EQ(Need(walked.needs, W(21)), 0);
    EXPECT_EQ(Need(walked.needs, I(901)), 4);
    EXPECT_EQ(Need(walked.used, W(21)), 3);

    // Two wears sharing a material share the held copies: the second walk claims none.
    walked = Walk({20, 20});
    EXPECT_EQ(Need(walked.needs, I(901)), 4 + 8);
}

TEST_F(WishListMaterialsTest, FiveDeepChainAddsEveryLevelsParts) {
    // 1 designed from 2, reformed from 3, worked from 4, designed from 5, process-designed.
    for (int id = 1; id <= 5; ++id) {
        AddWear({.id = id});
    }
    Route(1, 13);
    Design(1, {{2, 1}}, 900, 2, 100);
    Route(2, 14);
    Reform(2, 3, 901, 50);
    Route(3, 16);
    TableManager::JangWorkshop work;
    work.design_wear_id = 3;
    work.wear_id = 4;
    work.wear_cnt = 1;
    work.item_id = 902;
    work.item_cnt = 1;
    work.cost_type = kCoinCost;
    work.cost = 10;
    Tables().jangWorkshopDataDic[3] = work;
    Route(4, 13);
    Design(4, {{5, 1}}, 906, 1, 2);
    Route(5, 15);
    TableManager::UpcycleData upcycle;
    upcycle.design_wear_id = 5;
    upcycle.cloth_type = 905;
    upcycle.cloth_cnt = 1;
    upcycle.cost_type = kCoinCost;
    upcycle.cost = 7;
    upcycle.upcycle_coin_cnt = 3;
    Tables().upcycleDataDic[5] = upcycle;

    const Walked walked = Walk({1});
    // Each level makes one more copy than the level above asks (2, 3, 4, 5 copies).
    const std::vector<std::pair<MaterialInfo, int>> expected = {
        {W(2), 0}, {W(3), 0}, {W(4), 0}, {W(5), 0},
        {I(905), 5}, {Coins(), 7 * 5 + 2 * 4 + 10 * 3 + 50 * 2 + 100},
        {MaterialInfo(eWealthType::upcycle_coin), 15},
        {I(906), 4}, {I(902), 3}, {I(901), 2}, {I(900), 2},
    };
    std::vector<std::pair<MaterialInfo, int>> got(walked.needs.begin(), walked.needs.end());
    EXPECT_TRUE(got == expected);
}

TEST_F(WishListMaterialsTest, RecipeCycleEndsAndCountsTheWearAsBase) {
    AddWear({.id = 7});
    AddWear({.id = 8});
    Route(7, 13);
    Design(7, {{8, 1}}, 0, 0, 0);
    Route(8, 14);
    Reform(8, 7, 0, 0);
    const Walked walked = Walk({7});
    EXPECT_EQ(Need(walked.needs, W(8)), 0);
    EXPECT_EQ(Need(walked.needs, W(7)), 3);
    EXPECT_TRUE(Logged("recipe cycle at wear id : 7"));
}

TEST_F(WishListMaterialsTest, MissingRecipeFallsToTheNextRouteAndHoldNeedsEverythingAtHand) {
    AddWear({.id = 30});
    AddWear({.id = 31});
    Route(30, 14);  // no reform row
    Route(30, 13);
    Design(30, {{31, 1}}, 900, 1, 500);
    Walked walked = Walk({30});
    EXPECT_TRUE(Logged("can not found clothReformDataDic : 30"));
    EXPECT_EQ(Need(walked.needs, W(31)), 2);
    EXPECT_EQ(Need(walked.needs, I(900)), 1);

    EXPECT_FALSE(WishListMaterials::IsHold(30));
    Own(31, 2);
    OwnItem(900, 1);
    EXPECT_TRUE(WishListMaterials::IsHold(30));  // the coins are not looked at
    EXPECT_FALSE(WishListMaterials::IsHold(99));  // no route at all: it needs only itself
}

}  // namespace
}  // namespace searchtest
