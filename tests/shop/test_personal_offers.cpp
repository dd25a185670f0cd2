// The personal-offer popup: its pages, the page buttons and their press looks, the page kept in
// the popup history, the offer cells' states, the offers' windows on the device and server
// clocks as the top bar's check opens them, the refresh after a purchase, and the table gaps.

#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <vector>

#include "core/DateTime.h"
#include "core/TimeManager.h"
#include "engine/device_clock.h"
#include "engine/input.h"
#include "engine/settings_store.h"
#include "lobby/UIHUD.h"
#include "player/DataManager.h"
#include "shop/UIPopupInappPackageInfo.h"
#include "shop/offers/UIPopupPersonalShop.h"
#include "tables/TableManager.h"
#include "ui/UIPopupCommonNotice.h"
#include "ui/ui_fixture.h"

namespace {

using Row = ShopTables::PersonalShopClient;
using Kind = ePersonalShopType;

// The first tests check the popup's static page building and discount text without any UI. The
// rest share a fixture that links offers to cash-shop rows and products, sets the join time and
// both clocks, and opens the lobby. From there OpenNewbie taps the top bar's button, or a test
// adds the popup itself, and the checks read the popup's pages, cells, clips and history.
// Purchases are written straight into the client's history, so a popup already open shows them
// only after Refresh.
constexpr const char* kPopup = "Popup/UIPopupPersonalShop/UIPopupNormal/";

// The cash-shop id follows from the row id: offer 3 gets 903. The defaults are 15 % off, as the
// rate counts tenths of a percent, and a window of 24 hours.
Row Offer(int id, int type, int rate = 150, int duration = 24, int openLv = 0) {
    return Row{id, 900 + id, type, rate, duration, openLv};
}

// Reduces pages to their row ids, one inner list per page, so one comparison covers the split, the
// page order and the order within a page.
std::vector<std::vector<int>> Ids(const std::vector<PersonalShopPage>& pages) {
    std::vector<std::vector<int>> ids;
    for (const PersonalShopPage& page : pages) {
        ids.emplace_back();
        for (const Row& row : page.itemList) {
            ids.back().push_back(row.id);
        }
    }
    return ids;
}

// A banner does not end the list page begun before it: offer 5 still joins 2 and 3, and that page
// keeps its place ahead of banner 4. Only a full page starts a new one, as with 1, 2, 4 and then 5
// in the second case.
TEST(PersonalShopPages, BannersStandAloneAndListOffersFillPagesOfThree) {
    EXPECT_EQ(Ids(UIPopupPersonalShop::BuildPages(
                  {Offer(1, 1), Offer(2, 2), Offer(3, 2), Offer(4, 1), Offer(5, 2)})),
              (std::vector<std::vector<int>>{{1}, {2, 3, 5}, {4}}));
    EXPECT_EQ(Ids(UIPopupPersonalShop::BuildPages(
                  {Offer(1, 3), Offer(2, 3), Offer(3, 7), Offer(4, 3), Offer(5, 3), Offer(6, 1)})),
              (std::vector<std::vector<int>>{{1, 2, 4}, {5}, {6}}))
        << "a row of another type is left out";
    const auto pages = UIPopupPersonalShop::BuildPages({Offer(1, 3)});
    EXPECT_EQ(pages.front().shopPageType, ePersonalShopPageType::Common);
    EXPECT_TRUE(UIPopupPersonalShop::BuildPages({}).empty());
}

// The rate is in tenths of a percent and the fraction is dropped, so 305 gives 30. A zero leaves
// just the sign.
TEST(PersonalShopPages, TheDiscountPrintsNoDigitsForZero) {
    EXPECT_EQ(PersonalShopOfferCell::DiscountText(150), "15%");
    EXPECT_EQ(PersonalShopOfferCell::DiscountText(305), "30%");
    EXPECT_EQ(PersonalShopOfferCell::DiscountText(0), "%");
}

// Five newcomer offers (two banners) and a common offer opened at level 5, over cash-shop rows
// 901.. and product rows 5001..; the player joined at midnight, the device's UTC clock reads
// 10:00 and the server clock 12:00.
class PersonalOfferTest : public uitest::UITest {
protected:
    // The tables, join time and clocks are all in place before the lobby opens, so whatever checks
    // the offers from then on finds them complete.
    PersonalOfferTest() {
        DataManager::Instance().Init();
        auto& offers = TableManager::Instance().personalShopClientDIc;
        offers.clear();
        // Row 8's newcomer window of no hours is never open.
        for (const Row& row : {Offer(5, 2), Offer(1, 1, 300), Offer(2, 2, 0), Offer(3, 2),
                               Offer(4, 1), Offer(6, 2), Offer(7, 3, 200, 48, 5),
                               Offer(8, 2, 150, 0)}) {
            // Rows go in with 5 ahead of 1, while the paging test expects them by id.
            offers[row.id] = row;
        }
        auto& shop = TableManager::Instance().cashshopClientDataDic;
        auto& products = TableManager::Instance().productMapDataDic;
        for (const auto& [id, row] : offers) {
            ShopTables::CashShopClientData cash;
            cash.id = row.cash_shop_id;
            cash.menu_id = 9;
            // Completes the chain a cell follows: offer 1, cash-shop row 901, product 5001.
            // Purchases are recorded under the last of these, so Bought takes 5001 and not 1.
            cash.product_id = 5000 + id;
            cash.name_language_id = "offer_name_" + std::to_string(id);
            cash.txt_language_id = "offer_txt";
            shop[cash.id] = cash;
            ShopTables::ProductMapData product;
            product.id = cash.product_id;
            product.product_type = 5;
            products[product.id] = product;
        }
        products[5002].product_type = 8;  // free
        products[5003].product_limit_cnt = 3;
        SetTexts({{"offer_name_1", "Starter bundle"},
                  {"offer_txt", "Sapphires and coins"},
                  {"txt_free", "Free"},
                  {"txt_product_limit", "Limit "},
                  {"txt_customoffer_buy_limited", "Once each"},
                  {"msg_youpurchasedallitems", "All bought"}});
        // With the default 24 hours, the newcomer window ends at midnight on March 2, 14 hours
        // after the device time set next.
        DataManager::Instance().m_cMyInfo->join_time = *DateTime::ParseExact("2024-03-01 00:00:00");
        DeviceUtc("2024-03-01 10:00:00");
        // The two hours between the clocks let a test tell which one a window is measured on.
        TimeManager::Instance().StartTimer(*DateTime::ParseExact("2024-03-01 12:00:00"));
        hud = ui().UserInformationUI();
        Open(eUIPage::UIMainLobby);
    }
    // The override is static state and would otherwise carry over into later tests.
    ~PersonalOfferTest() override { engine::DeviceClock::ClearOverride(); }

    static void DeviceUtc(const char* text) {
        engine::DeviceClock::SetOverride(DateTime::ParseExact(text)->ToTimePoint(),
                                         std::chrono::minutes(0));
    }
    // Sets the count rather than adding to it, and sends nothing to a server.
    static void Bought(int product, int times = 1) {
        DataManager::Instance().serverPurchaseHistoryDic[product] = times;
    }
    static UIPopupPersonalShop* Shop() {
        return UIManager::Instance().GetCurrentPopupInstance<UIPopupPersonalShop>();
    }
    // A null reference counts as not shown, and so does an active object under an inactive parent.
    static bool Shown(const engine::Ref<engine::GameObject>& object) {
        return object && object->ActiveInHierarchy();
    }
    // Opens the newcomer offers the way the top bar's button does, once the bar has checked them.
    UIPopupPersonalShop* OpenNewbie() {
        hud->SetHUDState(UIHUD::eHUDState::CHAR_INFO);
        engine.AdvanceSeconds(UIPopup::kCloseButtonGuardSeconds);
        // A tap that finds no target gives null, so callers assert on the result before using it.
        if (!engine::Input::TapObject(hud->personalOfferForNewbbie->Owner()->Path())) {
            return nullptr;
        }
        engine.RunFrames(2);
        return Shop();
    }

    UIHUD* hud = nullptr;
};

TEST_F(PersonalOfferTest, TheTopBarsButtonOpensTheKindsOffersPagedByIdAndThePageButtonsStopAtTheEnds) {
    UIPopupPersonalShop* shop = OpenNewbie();
    ASSERT_NE(shop, nullptr);
    EXPECT_EQ(shop->shopType, Kind::Newbie);
    // Row 7 is of the common kind and row 8's window is never open, so both are left out. Offers
    // 2, 3 and 5 fill a page, and 6 starts another after banner 4.
    EXPECT_EQ(Ids(shop->shopPageList), (std::vector<std::vector<int>>{{1}, {2, 3, 5}, {4}, {6}}));
    EXPECT_EQ(shop->limitNotiLabel->Text(), "Once each");
    EXPECT_TRUE(Shown(shop->bannerPageRoot));
    EXPECT_FALSE(Shown(shop->listPageRoot));
    EXPECT_EQ(shop->banner->titleLabel->Text(), "Starter bundle");
    EXPECT_EQ(shop->banner->discountRateLabel->Text(), "30%");
    EXPECT_FALSE(Shown(shop->prevPageBtnRoot));
    EXPECT_TRUE(Shown(shop->nextPageBtnRoot));

    ASSERT_TRUE(Tap(std::string(kPopup) + "nextPageBtnRoot/btnPage"));
    EXPECT_EQ(shop->_curPage, 1);
    EXPECT_TRUE(Shown(shop->listPageRoot));
    EXPECT_FALSE(Shown(shop->bannerPageRoot));
    EXPECT_EQ(shop->itemSlotArr[0]->id, 2);
    EXPECT_EQ(shop->itemSlotArr[2]->id, 5);
    auto* clips = shop->listPageRoot->GetComponent<engine::Animator>();
    ASSERT_NE(clips->CurrentState(), nullptr);
    // The clip depends on the direction as well as the page type: going forward brings the list in
    // from the right, going back below brings the banner in from the left.
    EXPECT_EQ(clips->CurrentState()->name, UIPopupPersonalShop::kClipListedFromRight);
    const ParameterArray* kept = ui().GetPopupParamInHistory(eUIPopup::UIPopupPersonalShop);
    ASSERT_NE(kept, nullptr);
    // The page is the second parameter, after the kind. The fallback of -1 makes a missing entry
    // fail the check.
    EXPECT_EQ(UIParam::GetOr<int>(*kept, 1, -1), 1);

    ASSERT_TRUE(Tap(std::string(kPopup) + "nextPageBtnRoot/btnPage"));
    ASSERT_TRUE(Tap(std::string(kPopup) + "nextPageBtnRoot/btnPage"));
    EXPECT_EQ(shop->_curPage, 3);
    EXPECT_FALSE(Shown(shop->nextPageBtnRoot)) << "the pages do not wrap";
    EXPECT_TRUE(Shown(shop->itemSlotArr[0]->Owner()));
    EXPECT_FALSE(Shown(shop->itemSlotArr[1]->Owner())) << "a page of one offer";
    ASSERT_TRUE(Tap(std::string(kPopup) + "prevPageBtnRoot/btnPage"));
    EXPECT_EQ(shop->_curPage, 2);
    EXPECT_EQ(shop->bannerPageRoot->GetComponent<engine::Animator>()->CurrentState()->name,
              UIPopupPersonalShop::kClipBannerFromLeft);

    // Valid pages here are 0 to 3. A number outside them is logged and the current page stays.
    shop->SetPage(9);
    EXPECT_TRUE(Logged("wrong page"));
    EXPECT_EQ(shop->_curPage, 2);
}

TEST_F(PersonalOfferTest, APageButtonShowsItsPressedLookWhileHeld) {
    UIPopupPersonalShop* shop = OpenNewbie();
    ASSERT_NE(shop, nullptr);
    ASSERT_TRUE(engine::Input::PressObject("UI Root/" + std::string(kPopup) + "nextPageBtnRoot/btnPage"));
    engine.RunFrames(1);
    EXPECT_TRUE(Shown(shop->nextBtn_pressed));
    EXPECT_FALSE(Shown(shop->nextBtn_normal));
    // Released over the button itself; the frame after it lets the look change back before the
    // checks.
    engine::Input::Release(engine::Input::ScreenPointOf(*shop->nextPageBtnRoot));
    engine.RunFrames(1);
    EXPECT_FALSE(Shown(shop->nextBtn_pressed));
    EXPECT_TRUE(Shown(shop->nextBtn_normal));
}

TEST_F(PersonalOfferTest, TheOfferComesBackOnThePageLastShown) {
    UIPopupPersonalShop* shop = OpenNewbie();
    ASSERT_NE(shop, nullptr);
    // The page set here is what the popup history has to keep while the shop page is open.
    shop->SetPage(2);
    Open(eUIPage::UIShop);
    ui().RemoveUIBaseInfo();  // back to the lobby, whose last popup was the offers
    engine.RunFrames(2);
    // The popup is fetched again because the earlier pointer belongs to the one shown before the
    // page change.
    shop = Shop();
    ASSERT_NE(shop, nullptr);
    EXPECT_EQ(shop->_curPage, 2);
    EXPECT_EQ(shop->banner->id, 4);
}

TEST_F(PersonalOfferTest, CellsShowFreeBoughtAndLimitedOffers) {
    // Recorded before the popup opens, so the cells are drawn bought from the start. Page 1 holds
    // offers 2, 3 and 5 in slots 0, 1 and 2.
    Bought(5003);
    UIPopupPersonalShop* shop = OpenNewbie();
    ASSERT_NE(shop, nullptr);
    shop->SetPage(1);
    UIPersonalShopSlot& free = *shop->itemSlotArr[0];
    UIPersonalShopSlot& bought = *shop->itemSlotArr[1];
    UIPersonalShopSlot& open = *shop->itemSlotArr[2];
    EXPECT_EQ(free.priceLabel->Text(), "Free");
    // A free offer leaves the label empty, where DiscountText would give a bare percent sign for
    // its rate of 0.
    EXPECT_EQ(free.discountRateLabel->Text(), "");
    EXPECT_TRUE(Shown(free.purchaseBtn_activeRoot));
    // Bought once although three are allowed: shown bought, with its limit line.
    EXPECT_FALSE(Shown(bought.purchaseBtn_activeRoot));
    EXPECT_TRUE(Shown(bought.purchaseBtn_purchasedRoot));
    EXPECT_TRUE(Shown(bought.purchaseBtn_inactiveRoot));
    EXPECT_EQ(bought.buyLimitLabel->Text(), "Limit 1/3");
    EXPECT_EQ(open.buyLimitLabel->Text(), "");
    EXPECT_EQ(open.discountRateLabel->Text(), "15%");
    EXPECT_TRUE(Shown(open.purchaseBtn_activeRoot));
    EXPECT_FALSE(Shown(open.purchaseBtn_purchasedRoot));
}

TEST_F(PersonalOfferTest, TheInfoButtonOpensTheFirstCashShopRowOfTheProduct) {
    // The test popup registered under this id keeps the parameters it receives, which are checked
    // below.
    uitest::RegisterTestPopup(eUIPopup::UIPopupInappPackageInfo);
    ShopTables::CashShopClientData earlier = TableManager::Instance().cashshopClientDataDic[901];
    earlier.id = 42;
    // Inserted ahead of row 901 in table order.
    auto& shop = TableManager::Instance().cashshopClientDataDic;
    // An ordered map iterates in insertion order, so adding row 42 to the existing table would put
    // it last. Rebuilding the table puts it ahead of 901, and both rows carry product 5001.
    tsl::ordered_map<int, ShopTables::CashShopClientData> reordered;
    reordered[42] = earlier;
    for (const auto& [id, row] : shop) {
        reordered[id] = row;
    }
    shop = reordered;
    ASSERT_NE(OpenNewbie(), nullptr);
    ASSERT_TRUE(Tap(std::string(kPopup) + "bannerPageRoot/banner/btnInfo"));
    auto* info = ui().GetCurrentPopupInstance<uitest::TestPopup>();
    ASSERT_NE(info, nullptr);
    // The fallbacks, rewards here and 0 below, differ from the expected values, so a parameter
    // that was not passed fails the test.
    EXPECT_EQ(UIParam::GetOr<UIPopupInappPackageInfo::eType>(info->received, 0,
                                                             UIPopupInappPackageInfo::eType::rewards),
              UIPopupInappPackageInfo::eType::package);
    EXPECT_EQ(UIParam::GetOr<int>(info->received, 1, 0), 42);
    EXPECT_NE(ui().GetPopupParamInHistory(eUIPopup::UIPopupInappPackageInfo), nullptr);
}

TEST_F(PersonalOfferTest, OffersOpenOnlyInsideTheirWindowsOnTheDeviceClock) {
    // The newcomer window runs from joining, on the device's clock: 25 hours on, all are over.
    DeviceUtc("2024-03-02 01:00:00");
    hud->SetHUDState(UIHUD::eHUDState::CHAR_INFO);
    EXPECT_FALSE(Shown(engine::Ref<engine::GameObject>(hud->personalOfferForNewbbie->Owner())));
    // Added directly because the button is hidden. With no pages, even the first page is out of
    // range, which explains the log line expected below.
    ui().AddPopup(eUIPopup::UIPopupPersonalShop, Utils::ToParameter(Kind::Newbie), true);
    ASSERT_NE(Shop(), nullptr);
    EXPECT_TRUE(Shop()->shopPageList.empty());
    EXPECT_TRUE(Logged("wrong page"));

    // The common window runs from the stored level-up of its level, 48 hours (across the leap
    // day).
    DeviceUtc("2024-03-01 10:00:00");
    struct Case {
        const char* stored;
        bool open;
    };
    // The second case tells the clocks apart: 48 hours from 10:30 on February 28 end at 10:30 on
    // March 1, still ahead of the device's 10:00 but past the server's 12:00. The third ends at
    // 09:59, a minute too early. Text that is no time leaves the offer closed.
    const Case cases[] = {{"2024-03-01 09:00:00", true},
                          {"2024-02-28 10:30:00", true},
                          {"2024-02-28 09:59:00", false},
                          {"", false},
                          {"not a time", false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stored);
        // The number in the key is row 7's opening level.
        engine::Settings::SetString("PS_LastLevelUpAt5", c.stored);
        // The top bar's check and the popup's own pages have to agree in every case. The kind is
        // passed to the popup as an int here, and as the enum above.
        EXPECT_EQ(hud->CheckPersonalShop(Kind::Common), c.open);
        ui().AddPopup(eUIPopup::UIPopupPersonalShop, Utils::ToParameter(static_cast<int>(Kind::Common)),
                      true);
        ASSERT_NE(Shop(), nullptr);
        EXPECT_EQ(Ids(Shop()->shopPageList),
                  c.open ? std::vector<std::vector<int>>{{7}} : std::vector<std::vector<int>>{});
    }
}

TEST_F(PersonalOfferTest, ARefreshWithEverythingBoughtSaysSoElseRedrawsThePage) {
    UIPopupPersonalShop* shop = OpenNewbie();
    ASSERT_NE(shop, nullptr);
    shop->SetPage(1);
    Bought(5005);
    // With other offers still to buy, the same popup stays and its page is redrawn. Slot 2 shows
    // offer 5, whose product was just bought.
    shop->Refresh();
    EXPECT_EQ(Shop(), shop);
    EXPECT_TRUE(Shown(shop->itemSlotArr[2]->purchaseBtn_purchasedRoot)) << "redrawn";

    // Together with 5005 above, these are all the newcomer offers on the pages. 5007 belongs to
    // the common kind and does not count.
    for (int product : {5001, 5002, 5003, 5004, 5006}) {  // 5008's window never opened
        Bought(product);
    }
    shop->Refresh();
    engine::GameObject* notice = uiRoot->Owner()->FindChild("Popup/UIPopupCommonNotice");
    ASSERT_NE(notice, nullptr);
    EXPECT_EQ(notice->GetComponent<UIPopupCommonNotice>()->lbDesc->Text(), "All bought");
    // The refresh reaches the top bar too: its button goes once nothing of the kind is left to
    // buy.
    EXPECT_FALSE(Shown(engine::Ref<engine::GameObject>(hud->personalOfferForNewbbie->Owner())));
}

TEST_F(PersonalOfferTest, MissingCashShopAndProductRowsAreLoggedAndTheCellKeepsItsLook) {
    UIPopupPersonalShop* shop = OpenNewbie();
    ASSERT_NE(shop, nullptr);
    UIPersonalShopBanner& banner = *shop->banner;
    // No cash-shop row 777 exists, so the cell stops at the first lookup and still shows offer 1,
    // drawn when the popup opened.
    banner.Init(8, Row{8, 777, 1, 100, 24, 0});
    EXPECT_TRUE(Logged("custom offer cashshop data not found! cashshop_id:777"));
    EXPECT_EQ(banner.titleLabel->Text(), "Starter bundle");
    // Cash-shop row 901 stays, so this time the first lookup succeeds and the product lookup is
    // the one that fails.
    TableManager::Instance().productMapDataDic.erase(5001);
    banner.Init(1, TableManager::Instance().personalShopClientDIc[1]);
    EXPECT_TRUE(Logged("custom offer product data not found! product_map_id:5001"));
    EXPECT_EQ(banner.titleLabel->Text(), "Starter bundle");
}

}  // namespace
