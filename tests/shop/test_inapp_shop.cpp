// The in-app shop page over loopback, tapped where it is drawn: the sample catalogue's tabs and
// their order, a free package claimed from the stand-in (its price label "txt_free"), a paid
// package bought and then shown sold out until its reset, the rewards of both in the analytics,
// the package contents popup, the wear search's choice kept by the page, the event package
// cell's sapphire purchase at each package's price, and table gaps drawn around.

#include <gtest/gtest.h>

#include <cctype>

#include <algorithm>
#include <cstdint>
#include <functional>
#include <memory>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "analytics/AdjustManager.h"
#include "analytics/FirebaseLogManager.h"
#include "core/TimeManager.h"
#include "devserver/faults.h"
#include "engine/platform/platform.h"
#include "events/EventPackageSlot.h"
#include "inapp_fixture.h"
#include "missions/vip/UIVip.h"
#include "net/PlatformManager.h"
#include "player/state/EventState.h"
#include "search_cells.h"
#include "shop/UIInAppShop.h"
#include "shop/UIPopupInappPackageInfo.h"
#include "shop/inapp/InAppProductSlots.h"
#include "shop/inapp/UIPopupInappWearSearch.h"
#include "support/analytics_events.h"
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
    // The buy button of the drawn sapphire cell showing the cash-shop row, or null.
    static engine::GameObject* SapphireBuyButton(UIInAppShop* page, int cashShopId) {
        for (const auto& cell : page->CurrentGrid()->CellListData()) {
            auto* slot = dynamic_cast<InAppSapphireItemSlot*>(cell.Get());
            if (slot != nullptr && slot->_itemCellData &&
                slot->_itemCellData->clientData.id == cashShopId &&
                slot->Owner()->ActiveInHierarchy()) {
                return FindNamed(slot->Owner(), "btnBuy");
            }
        }
        return nullptr;
    }
    // The shop's VIP button, then the VIP page built and its requests answered.
    bool VisitVipPage() {
        return Tap("Page/UIInAppShop/vipPanel/btnVip") &&
               RunUntil([] { return UIManager::Instance().GetCurrentPageInstance<UIVip>(); }) &&
               Settle();
    }
    // The back key, then the shop rebuilt from the page stack and started.
    bool BackToShop() {
        PressBack();
        if (!RunUntil([] { return UIManager::Instance().GetCurrentPageInstance<UIInAppShop>(); })) {
            return false;
        }
        engine.RunFrames(3);
        return Settle();
    }
    // Confirms the reward popup's rewards one after another.
    bool CloseRewards() {
        for (int shown = 0; shown < 12; ++shown) {
            if (UIManager::Instance().GetCurrentPopupInstance<UIPopupCommonReward>() == nullptr) {
                return true;
            }
            if (!Tap("Popup/UIPopupCommonReward/UIPopupNormal/btnConfirm")) {
                return false;
            }
        }
        return UIManager::Instance().GetCurrentPopupInstance<UIPopupCommonReward>() == nullptr;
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
    // A tap lands whatever the alpha: the button must also be seen.
    EXPECT_GT(gift->objPurchaseBtnActive->GetComponent<engine::Sprite>()->FinalAlpha(), 0.001f);
    EXPECT_GT(gift->lbPrice->FinalAlpha(), 0.001f);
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
    EXPECT_GT(daily->objPurchaseBtnInactive->GetComponent<engine::Sprite>()->FinalAlpha(), 0.001f);
    EXPECT_EQ(daily->lbPrice->Text(), "11 hours") << "the whole hours to the next day";

    // The countdown redraws as the hours go by, not only where it started.
    TimeManager& clock = TimeManager::Instance();
    clock.StartTimer(clock.presentServerTime().AddSeconds(3600.0));
    engine.RunFrames(2);
    EXPECT_EQ(daily->lbPrice->Text(), "10 hours");
}

// A verify answered with an error of the server's own (not a refusal of the receipt) shows the
// common error popup and grants nothing; the store's sale stays unfinished, so the store would
// not sell the product again. The buy button hands that same sale to the server, which grants
// it once; the store's sale is finished and the product sells again.
TEST_F(InAppShopPage, ASaleWhoseVerifyFailedIsHandedInAgainByItsBuyButtonAndGrantedOnce) {
    InAppPurchaseManager::Instance().VerifyUnfinished();  // the sign-in's check, with nothing
    PlayerData& me = *DataManager::Instance().m_cMyInfo;
    const int inapp = static_cast<int>(StandInNumber("inapp_sapphire"));
    UIInAppShop* page = Open(Category::Sapphire);
    ASSERT_NE(page, nullptr);
    game.Faults().FailNext("POST", "/v1/shop/inapp/verify", devserver::Fault::ErrorCode);
    ASSERT_TRUE(TapOn(SapphireBuyButton(page, 2)));
    ASSERT_TRUE(RunUntil([this] { return Notice() != nullptr; }));
    ASSERT_TRUE(Settle());
    EXPECT_FALSE(InAppPurchaseManager::Instance().IsBusy());
    EXPECT_EQ(me.inapp_sapphire, inapp);
    EXPECT_EQ(StandInNumber("inapp_sapphire"), inapp);
    ASSERT_EQ(Store().UnfinishedTransactions().size(), 1u) << "paid, not granted";
    ASSERT_TRUE(TapCommon("btnConfirm"));
    EXPECT_EQ(Notice(), nullptr);

    ASSERT_TRUE(TapOn(SapphireBuyButton(page, 2)));
    ASSERT_TRUE(RunUntil([] { return !InAppPurchaseManager::Instance().IsBusy(); }));
    ASSERT_TRUE(Settle());
    auto sent = Received("/v1/shop/inapp/verify");
    ASSERT_EQ(sent.size(), 2u);
    EXPECT_EQ(sent[1].body, sent[0].body) << "the same sale handed in again";
    EXPECT_EQ(Store().Purchases().size(), 1u) << "the store sold nothing new";
    EXPECT_TRUE(Store().UnfinishedTransactions().empty());
    EXPECT_EQ(me.inapp_sapphire, inapp + 300);
    EXPECT_EQ(StandInNumber("inapp_sapphire"), inapp + 300);
    EXPECT_EQ(DataManager::Instance().serverPurchaseHistoryDic.at(1002), 1);
    ASSERT_TRUE(CloseRewards());

    ASSERT_TRUE(TapOn(SapphireBuyButton(page, 2)));
    ASSERT_TRUE(RunUntil([] { return !InAppPurchaseManager::Instance().IsBusy(); }));
    ASSERT_TRUE(Settle());
    sent = Received("/v1/shop/inapp/verify");
    ASSERT_EQ(sent.size(), 3u);
    EXPECT_NE(sent[2].body, sent[0].body) << "a new sale";
    EXPECT_EQ(Store().Purchases().size(), 2u);
    EXPECT_TRUE(Store().UnfinishedTransactions().empty());
    EXPECT_EQ(me.inapp_sapphire, inapp + 600);
    EXPECT_EQ(StandInNumber("inapp_sapphire"), inapp + 600);
    EXPECT_EQ(DataManager::Instance().serverPurchaseHistoryDic.at(1002), 2);
}

// The same failed verify, and the player leaves the shop for the VIP page: coming back to the
// shop hands the sale to the server, which grants it; the shop tells so. Its next opening finds
// nothing left to hand in.
TEST_F(InAppShopPage, ASaleWhoseVerifyFailedIsGrantedWhenThePlayerComesBackToTheShop) {
    InAppPurchaseManager::Instance().VerifyUnfinished();
    PlayerData& me = *DataManager::Instance().m_cMyInfo;
    const int inapp = static_cast<int>(StandInNumber("inapp_sapphire"));
    UIInAppShop* page = Open(Category::Sapphire);
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(VerifyRequests(), 0u) << "nothing unfinished, nothing sent";
    game.Faults().FailNext("POST", "/v1/shop/inapp/verify", devserver::Fault::ErrorCode);
    ASSERT_TRUE(TapOn(SapphireBuyButton(page, 2)));
    ASSERT_TRUE(RunUntil([this] { return Notice() != nullptr; }));
    ASSERT_TRUE(TapCommon("btnConfirm"));

    ASSERT_TRUE(VisitVipPage());
    EXPECT_EQ(VerifyRequests(), 1u) << "only the shop hands it in";
    ASSERT_TRUE(BackToShop());
    const auto sent = Received("/v1/shop/inapp/verify");
    ASSERT_EQ(sent.size(), 2u);
    EXPECT_EQ(sent[1].body, sent[0].body);
    EXPECT_TRUE(Store().UnfinishedTransactions().empty());
    EXPECT_EQ(me.inapp_sapphire, inapp + 300);
    EXPECT_EQ(StandInNumber("inapp_sapphire"), inapp + 300);
    EXPECT_EQ(ToastText(), "A purchase that was waiting has arrived.");

    ASSERT_TRUE(VisitVipPage());
    ASSERT_TRUE(BackToShop());
    EXPECT_EQ(VerifyRequests(), 2u);
    EXPECT_EQ(StandInNumber("inapp_sapphire"), inapp + 300) << "granted once";
}

TEST_F(InAppShopPage, PackageRewardsReachTheAnalyticsAsABonusWhenFreeAndAsAPurchaseWithItsVip) {
    PlatformManager::Instance().firebaseApp = "default";  // the analytics service is up
    FirebaseLogManager::Instance().korStringDic = {{"cash_name_21", "Daily pack"},
                                                   {"cash_name_22", "Daily gift"},
                                                   {"common_coin", "Coin"},
                                                   {"common_inapp_sapphire", "Sapphire"},
                                                   {"common_heart", "Heart"}};
    engine::LocalAnalyticsClient& analytics = engine::Platform::Locals().analytics;
    analytics.ClearRecords();
    AdjustManager::Instance().Initialize();
    engine::Platform::Locals().attribution.ClearRecords();
    const size_t firstLine = lines.size();
    UIInAppShop* page = Open(Category::Package);
    ASSERT_NE(page, nullptr);
    ASSERT_TRUE(TapOn(CellOf(page, 22)->objPurchaseBtnActive.Get()));
    ASSERT_TRUE(Settle());
    UIManager::Instance().RemovePopup();
    engine.RunFrames(2);
    ASSERT_TRUE(TapOn(CellOf(page, 21)->objPurchaseBtnActive.Get()));
    ASSERT_TRUE(RunUntil([] { return !InAppPurchaseManager::Instance().IsBusy(); }));
    ASSERT_TRUE(Settle());

    // Each event with its texts as the platform got them and the entity, which only the debug
    // line shows (its lines come in the events' order).
    struct Seen {
        std::string name;
        int entity = -1;
        engine::AnalyticsValue category, slug;
    };
    const std::vector<std::string> logged = support::CustomEventLines(lines, firstLine);
    // The catalogue's events (PascalCase) have their lines; the short direct ones go without.
    std::vector<engine::AnalyticsEvent> events;
    std::vector<std::string> direct;
    for (const engine::AnalyticsEvent& event : analytics.Events()) {
        if (!event.name.empty() && std::isupper(static_cast<unsigned char>(event.name[0]))) {
            events.push_back(event);
        } else if (event.name != "goods_get") {  // the goods' own event, not the shop's
            direct.push_back(event.name);
        }
    }
    ASSERT_EQ(logged.size(), events.size());
    EXPECT_EQ(direct, (std::vector<std::string>{"iap_aos_touch", "iap_aos"}))
        << "the free gift is no real-money product";
    std::vector<Seen> seen;
    for (size_t i = 0; i < events.size(); ++i) {
        Seen entry{events[i].name, -1, {}, {}};
        for (const int entity : {5, 10}) {
            if (logged[i].find("\"from_entity\":" + std::to_string(entity) + ",") !=
                std::string::npos) {
                entry.entity = entity;
            }
        }
        for (const engine::AnalyticsParameter& parameter : events[i].parameters) {
            if (parameter.name == "from_category_slug" ||
                parameter.name == "custom_ability_category_slug") {
                entry.category = parameter.value;
            }
            if (parameter.name == "from_slug" || parameter.name == "custom_ability_slug") {
                entry.slug = parameter.value;
            }
        }
        seen.push_back(entry);
    }
    const auto text = [](const char* value) { return engine::AnalyticsValue(std::string(value)); };
    // The free gift's coins as a bonus of the package category, then the daily package's
    // sapphires and hearts as an in-app purchase, then its 30 VIP points; the first level (100
    // points) is not reached.
    std::vector<std::string> bonus, bought, rest;
    for (const Seen& entry : seen) {
        SCOPED_TRACE(entry.name);
        if (entry.entity == 10) {
            bonus.push_back(entry.name);
            EXPECT_EQ(entry.category, text("패키지"));
            EXPECT_EQ(entry.slug, text("Daily gift"));
        } else if (entry.entity == 5) {
            bought.push_back(entry.name);
            EXPECT_EQ(entry.category, text("패키지"));
            EXPECT_EQ(entry.slug, text("Daily pack"));
        } else {
            rest.push_back(entry.name);
        }
    }
    ASSERT_FALSE(bonus.empty());
    EXPECT_EQ(bonus.front(), "GetCurrency") << "the gift's coins";
    EXPECT_EQ(bought, (std::vector<std::string>{"GetCurrency", "GetCurrency"}));
    // The purchase itself comes first, before what it gave.
    EXPECT_EQ(rest, (std::vector<std::string>{"InAppPurchase", "ChangeCustomAbility"}));
    EXPECT_EQ(seen.back().name, "ChangeCustomAbility");
    EXPECT_EQ(seen.back().slug, text("vip point"));
    EXPECT_EQ(seen.back().category, text("vip point"));

    // The bought package only: its revenue, the paying user of the day, the new paying user.
    std::vector<std::string> tokens;
    for (const engine::AttributionEvent& event : engine::Platform::Locals().attribution.Events()) {
        tokens.push_back(event.token);
    }
    EXPECT_EQ(tokens, (std::vector<std::string>{"EVENT_PURCHASE", "EVENT_PU", "EVENT_NPU"}));
}

TEST_F(InAppShopPage, TheWearSearchHandsItsChoiceToThePageWhichKeepsTheMatchingOutfits) {
    TableManager& tables = TableManager::Instance();
    tables.cashshopClientDataDic[32].price_grade = 3;
    // Outfit 31 holds wears 601 and 701 of Korea, outfit 32 wears 702 and 703 of Thailand.
    for (const auto& [wear, country] :
         std::vector<std::pair<int, int>>{{601, 20000}, {701, 20000}, {702, 30000}, {703, 30000}}) {
        TableManager::WearData row;
        row.id = wear;
        row.country_id = country;
        row.brand_id = 1002;
        tables.wearDataDic[wear] = row;
    }
    UIInAppShop* page = Open(Category::Dress);
    ASSERT_NE(page, nullptr);
    constexpr const char* kSearch = "Popup/UIPopupInappWearSearch/UIPopupNormal/";
    const auto listed = [page] {
        std::vector<int> ids;
        for (int i = 0; i < page->CurrentGrid()->MaxCellData(); ++i) {
            ids.push_back(page->CurrentGrid()->GetCellData<InAppCommonItemCellData>(i)->clientData.id);
        }
        std::sort(ids.begin(), ids.end());
        return ids;
    };
    const auto tapCountry = [this](int country) {
        auto* popup = UIManager::Instance().GetCurrentPopupInstance<UIPopupInappWearSearch>();
        return popup != nullptr && TapOn(CountryCellButton(*popup, country));
    };
    struct Case {
        const char* what;
        std::function<bool()> choose;
        std::vector<int> kept;  // empty: nothing matches
    };
    const Case cases[] = {
        {"price grade 3",
         [this] {
             return Tap(std::string(kSearch) + "objTopButton/btnTapPrice") &&
                    Tap(std::string(kSearch) + "objPrice/btnPrice3");
         },
         {32}},
        {"Korea", [&] { return Tap(std::string(kSearch) + "objTopButton/btnTapCountry") &&
                               tapCountry(20000); },
         {31}},
        {"price grade 1",
         [this] {
             return Tap(std::string(kSearch) + "objTopButton/btnTapPrice") &&
                    Tap(std::string(kSearch) + "objPrice/btnPrice1");
         },
         {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_EQ(listed(), (std::vector<int>{31, 32}));
        ASSERT_TRUE(Tap("Page/UIInAppShop/objSearchBtn/btnSearch"));
        ASSERT_NE(UIManager::Instance().GetCurrentPopupInstance<UIPopupInappWearSearch>(), nullptr);
        ASSERT_TRUE(c.choose());
        ASSERT_TRUE(Tap(std::string(kSearch) + "btnSearch"));
        EXPECT_EQ(UIManager::Instance().GetCurrentPopupInstance<UIPopupInappWearSearch>(), nullptr);
        if (c.kept.empty()) {
            EXPECT_EQ(ToastText(), "Nothing matches that search.");
            EXPECT_FALSE(page->IsSearchApplied());
            EXPECT_EQ(listed(), (std::vector<int>{31, 32})) << "the list stays as it was";
            continue;
        }
        EXPECT_TRUE(page->IsSearchApplied());
        EXPECT_TRUE(page->objSearchActive->ActiveSelf());
        EXPECT_EQ(listed(), c.kept);
        // The button again ends the search: the whole tab comes back.
        ASSERT_TRUE(Tap("Page/UIInAppShop/objSearchBtn/btnSearch"));
        EXPECT_FALSE(page->IsSearchApplied());
        EXPECT_EQ(UIManager::Instance().GetCurrentPopupInstance<UIPopupInappWearSearch>(), nullptr);
    }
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

    // Each package costs its own price on the stand-in; one it does not sell costs nothing.
    struct Case {
        std::uint64_t id;
        int charged;
    };
    for (const Case& c : {Case{503, 250}, Case{504, 0}}) {
        SCOPED_TRACE(c.id);
        const std::int64_t before = StandInNumber("sapphire");
        const size_t sent = Received("/v1/event/package").size();
        NetworkManager::Instance().RequestPostEventPackage(2, c.id, [](const ParameterArray&) {});
        ASSERT_TRUE(RunUntil(
            [&] { return Received("/v1/event/package").size() == sent + 1 &&
                         !NetworkManager::Instance().HasPendingRequest(); }));
        EXPECT_EQ(StandInNumber("sapphire"), before - c.charged);
    }
}

}  // namespace
}  // namespace shoptest
