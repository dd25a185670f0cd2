// The in-app shop page over loopback, tapped where it is drawn: the sample catalogue's tabs and
// their order, a free package claimed from the stand-in (its price label "txt_free"), a paid
// package bought and then shown sold out until its reset, the package contents popup, the event
// package cell's sapphire purchase, and table gaps drawn around.

#include <gtest/gtest.h>

#include <memory>
#include <random>
#include <string>
#include <vector>

#include "events/EventPackageSlot.h"
#include "inapp_fixture.h"
#include "player/state/EventState.h"
#include "shop/UIInAppShop.h"
#include "shop/UIPopupInappPackageInfo.h"
#include "shop/inapp/InAppProductSlots.h"
#include "ui/UIBaseInfo.h"
#include "ui/UIPopupCommonReward.h"

namespace shoptest {
namespace {

using Category = UIInAppShop::eCategory;
using Package = UIInAppShop::ePackageType;

class InAppShopPage : public InAppTest {
protected:
    void SetUp() override {
        InAppTest::SetUp();
        SetTexts({{"txt_free", "Free"},
                  {"txt_product_limit", "Limit "},
                  {"common_vip_point", "VIP points"},
                  {"cash_name_22", "Daily gift"},
                  {"common_coin", "Coins"},
                  {"toast_search_0002", "Nothing matches that search."},
                  {"common_schedule5", "{0} hours"}});
    }
    UIInAppShop* Open(Category category) {
        const ParameterArray param = Utils::ToParameter(static_cast<int>(category));
        UIManager::Instance().AddUIBaseInfo(UIBaseInfo::Make(eUIPage::UIInAppShop, false, param),
                                            param);
        engine.RunFrames(3);
        return UIManager::Instance().GetCurrentPageInstance<UIInAppShop>();
    }
    // The drawn cell of the current list showing the cash-shop row, or null.
    static InAppCommonItemSlot* CellOf(UIInAppShop* page, int cashShopId) {
        for (const auto& cell : page->CurrentGrid()->CellListData()) {
            auto* slot = dynamic_cast<InAppCommonItemSlot*>(cell.Get());
            if (slot != nullptr && slot->_itemCellData && !slot->_itemCellData->isEmpty &&
                slot->_itemCellData->clientData.id == cashShopId && slot->Owner()->ActiveInHierarchy()) {
                return slot;
            }
        }
        return nullptr;
    }
    static std::vector<int> ShopIds(const std::vector<std::shared_ptr<InAppCommonItemCellData>>& cells) {
        std::vector<int> ids;
        for (const auto& cell : cells) {
            ids.push_back(cell->clientData.id);
        }
        return ids;
    }
};

TEST_F(InAppShopPage, EachTabListsItsProductsFreeFirstAndTheEventTabFillsTwoCells) {
    std::mt19937 random(7);
    struct Case {
        Category category;
        Package tab;
        std::vector<int> shopIds;
    };
    const Case cases[] = {
        {Category::Sapphire, Package::Daily, {1, 2}},
        {Category::Event, Package::Daily, {11}},
        {Category::Package, Package::Daily, {22, 21}},  // the free gift first
        {Category::Package, Package::Weekly, {23}},
        {Category::Package, Package::Monthly, {25, 24}},  // MonthlyFree under Monthly
        {Category::Monthly, Package::Daily, {41}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.category) * 10 + static_cast<int>(c.tab));
        EXPECT_EQ(ShopIds(UIInAppShop::BuildCells(c.category, c.tab, random)), c.shopIds);
    }
    // The outfits: a bought one sinks, whatever the shuffle.
    DataManager::Instance().serverPurchaseHistoryDic[2201] = 1;
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(ShopIds(UIInAppShop::BuildCells(Category::Dress, Package::Daily, random)),
                  (std::vector<int>{32, 31}));
    }

    UIInAppShop* page = Open(Category::Event);
    ASSERT_NE(page, nullptr);
    ASSERT_EQ(page->CurrentGrid()->MaxCellData(), 2);
    EXPECT_TRUE(page->CurrentGrid()->GetCellData<InAppCommonItemCellData>(1)->isEmpty);
}

TEST_F(InAppShopPage, AFreePackageIsClaimedOnceFromTheStandInAndShowsFreeAsItsPrice) {
    UIInAppShop* page = Open(Category::Package);
    ASSERT_NE(page, nullptr);
    InAppCommonItemSlot* gift = CellOf(page, 22);
    ASSERT_NE(gift, nullptr);
    EXPECT_EQ(gift->lbPrice->Text(), "Free") << "the key txt_free, not a broken one";
    EXPECT_FALSE(gift->objVipPoint->ActiveSelf());
    EXPECT_EQ(gift->lbRestPurchasableCnt->Text(), "Limit 0/1");
    const int coins = DataManager::Instance().m_cMyInfo->coin;

    ASSERT_TRUE(TapOn(gift->objPurchaseBtnActive.Get()));
    ASSERT_TRUE(Settle());
    EXPECT_EQ(Received("/v1/shop/free_package").size(), 1u);
    EXPECT_EQ(DataManager::Instance().serverPurchasePackageStatusDic.at(212).purchase_cnt, 1);
    EXPECT_EQ(DataManager::Instance().m_cMyInfo->coin, coins + 500);
    EXPECT_EQ(StandInNumber("coin"), coins + 500) << "the stand-in granted what the client shows";
    EXPECT_EQ(ClientItem(29002), StandInItem(29002));
    EXPECT_NE(UIManager::Instance().GetCurrentPopupInstance<UIPopupCommonReward>(), nullptr);

    gift = CellOf(page, 22);
    ASSERT_NE(gift, nullptr);
    EXPECT_FALSE(gift->_canPurchase);
    EXPECT_TRUE(gift->objTimeLimitPurchased->ActiveSelf());
    EXPECT_EQ(gift->lbRestPurchasableCnt->Text(), "Limit 1/1");
    EXPECT_EQ(gift->RunningCountdowns(), 1) << "the reset countdown to the next day";
    gift->OnClickSlot();
    ASSERT_TRUE(Settle());
    EXPECT_EQ(Received("/v1/shop/free_package").size(), 1u) << "the second tap sends nothing";
}

TEST_F(InAppShopPage, APaidPackageBoughtThroughTheStoreTurnsSoldOutUntilItsReset) {
    UIInAppShop* page = Open(Category::Package);
    ASSERT_NE(page, nullptr);
    InAppCommonItemSlot* daily = CellOf(page, 21);
    ASSERT_NE(daily, nullptr);
    EXPECT_EQ(daily->lbPrice->Text(), "$0.99") << "the store's price";
    EXPECT_EQ(daily->lbVipPoint->Text(), "30 VIP points");
    const int hearts = static_cast<int>(StandInNumber("heart"));
    ASSERT_TRUE(TapOn(daily->objPurchaseBtnActive.Get()));
    ASSERT_TRUE(RunUntil([] { return !InAppPurchaseManager::Instance().IsBusy(); }));
    ASSERT_TRUE(Settle());
    EXPECT_EQ(VerifyRequests(), 1u);
    EXPECT_EQ(DataManager::Instance().m_cMyInfo->heart, hearts + 10);
    EXPECT_EQ(StandInNumber("heart"), hearts + 10);
    daily = CellOf(page, 21);
    ASSERT_NE(daily, nullptr);
    EXPECT_FALSE(daily->_canPurchase);
    EXPECT_TRUE(daily->objPurchaseBtnInactive->ActiveSelf());
    EXPECT_EQ(daily->lbPrice->Text(), "11 hours") << "the whole hours to the next day";
}

TEST_F(InAppShopPage, TheDetailButtonListsThePackageContentsByTheirRewardCodes) {
    UIInAppShop* page = Open(Category::Event);
    ASSERT_NE(page, nullptr);
    InAppCommonItemSlot* starter = CellOf(page, 11);
    ASSERT_NE(starter, nullptr);
    ASSERT_TRUE(TapOn(starter->objDetailBtn.Get()));
    auto* popup = UIManager::Instance().GetCurrentPopupInstance<UIPopupInappPackageInfo>();
    ASSERT_NE(popup, nullptr);
    UIReuseGrid* grid = popup->reuseGrid.Get();
    ASSERT_EQ(grid->MaxCellData(), 3);
    const auto coin = grid->GetCellData<InAppPackageInfoItemCellData>(1);
    EXPECT_EQ(coin->descLanguageKey, "common_coin");
    EXPECT_EQ(coin->rewardType, static_cast<int>(eRewardType::Coin));
    const auto wear = grid->GetCellData<InAppPackageInfoItemCellData>(2);
    EXPECT_EQ(wear->rewardType, static_cast<int>(eRewardType::Wear));
    EXPECT_EQ(wear->itemId, 503);

    // Codes that name nothing here list nothing; honor coins are reward kind 12, not 8.
    std::vector<TableManager::CashPackageData> rows(4);
    rows[0].reward_type = 10;
    rows[1].reward_type = 15;
    rows[2].reward_type = 8;
    rows[2].reward_cnt = 1500;
    rows[3].reward_type = 19;
    const auto entries = UIPopupInappPackageInfo::EntriesOf(rows);
    ASSERT_EQ(entries.size(), 1u);
    EXPECT_EQ(entries[0]->rewardType, static_cast<int>(eRewardType::HonorCoin));
    EXPECT_EQ(entries[0]->count, 1500);
}

TEST_F(InAppShopPage, TableGapsAreLoggedAndLeftOutOfTheList) {
    TableManager& tables = TableManager::Instance();
    TableManager::CashShopClientData orphan = tables.cashshopClientDataDic.at(21);
    orphan.id = 90;
    orphan.product_id = 777777;  // no product-map row
    tables.cashshopClientDataDic[90] = orphan;
    TableManager::CashShopClientData empty = tables.cashshopClientDataDic.at(11);
    empty.id = 91;
    empty.product_id = 1001;  // a product without package rows, in the event tab
    tables.cashshopClientDataDic[91] = empty;
    std::mt19937 random(1);
    EXPECT_EQ(ShopIds(UIInAppShop::BuildCells(Category::Package, Package::Daily, random)),
              (std::vector<int>{22, 21}));
    EXPECT_EQ(ShopIds(UIInAppShop::BuildCells(Category::Event, Package::Daily, random)),
              std::vector<int>{11});
    EXPECT_TRUE(Logged("can not found proudct id : 777777"));
    EXPECT_TRUE(Logged("can not found product id : 1"));
}

TEST_F(InAppShopPage, AnEventPackagePaidInSapphiresCountsForItsWholeGroup) {
    TableManager& tables = TableManager::Instance();
    tables.eventPackageProductList.clear();
    for (const std::int64_t id : {501, 502}) {
        TableManager::EventPackageProduct row;
        row.id = id;
        row.event_type = 2;
        row.pay_type = EventPackageSlot::kSapphirePay;
        row.price = 100;  // what the stand-in charges for an event package
        row.purchase_limit = 1;
        row.product_group = 7;
        tables.eventPackageProductList.push_back(row);
    }
    DataManager::Instance().eventPackagePurchaseData.clear();
    engine::GameObject* host = engine::Templates::Get("UI/Components/EventPackageSlot").Instantiate(
        engine::GameObject::Find("UI Root/Popup"));
    ASSERT_NE(host, nullptr);
    auto* first = host->GetComponent<EventPackageSlot>();
    auto cell = std::make_shared<EventPackageSlot::Cell>();
    cell->packageProduct = tables.eventPackageProductList[0];
    first->UpdateData(cell);
    EXPECT_TRUE(first->CanPurchase());
    EXPECT_EQ(first->lbPrice->Text(), "100");
    EXPECT_EQ(first->lbLimitCount->Text(), "Limit 0/1");
    const int sapphires = DataManager::Instance().m_cMyInfo->sapphire;

    first->SapphirePurchase();
    ASSERT_TRUE(Settle());
    ASSERT_EQ(Received("/v1/event/package").size(), 1u);
    EXPECT_EQ(DataManager::Instance().m_cMyInfo->sapphire, sapphires - 100);
    EXPECT_FALSE(first->CanPurchase());
    EXPECT_TRUE(first->objPurchased->ActiveSelf());
    EXPECT_TRUE(DataManager::Instance().serverSystemMailItemDataDic.contains(0));
    EXPECT_EQ(EventPackageSlot::GroupPurchaseCount(tables.eventPackageProductList[1]), 1)
        << "the other package of the group shows the same count";
}

}  // namespace
}  // namespace shoptest
