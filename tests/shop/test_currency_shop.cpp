// The currency shop over loopback: each of the six shops lists its rows and buys one through its
// purchase popup, tapped where the buttons are drawn, leaving the client holding what the
// stand-in holds; the brand exhibition shop opens the catalogue page instead. Then the list's
// order, a sapphire shortage and the purchase popup's count.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "currency_fixture.h"
#include "analytics/FirebaseLogManager.h"
#include "ui/CategoryScrollView.h"
#include "closet/UIPopupWearSearch.h"
#include "devserver/faults.h"
#include "engine/input.h"
#include "net/PlatformManager.h"
#include "player/state/academy/DispatchRecords.h"
#include "ui/CommonWearCellData.h"
#include "engine/platform/platform.h"
#include "net/NetworkManager.h"
#include "ui/NationalFlagSprite.h"
#include "ui/UIReuseGrid.h"
#include "support/stand_in.h"

namespace shoptest {
namespace {

namespace json = boost::json;
using nettest::BodyOf;
using State = UIShop::eState;

class CurrencyShop : public CurrencyShopTest {
protected:
    // Every currency and item the shops are paid in, on both sides.
    void FundEveryShop() {
        ASSERT_TRUE(game.SetUserRecordValue(kMina, "princess_coin", 1000));
        ASSERT_TRUE(game.SetUserRecordValue(kMina, "honor_coin", 1000));
        // These are the two items that the mileage and potato cases expect as their rows' pay
        // type.
        GiveItems(2001, 40);
        GiveItems(11000, 20);
        CopyPurseFromStandIn();
        PlayerData& me = *DataManager::Instance().m_cMyInfo;
        me.princess_coin = 1000;
        me.honor_coin = 1000;
    }
    std::int64_t Held(const char* key) const { return StandInNumber(key); }
};

TEST_F(CurrencyShop, EachShopBuysItsFirstRowAndTheClientHoldsWhatTheStandInHolds) {
    struct Case {
        State state;
        // Zero means the case demands no particular pay item, so the row's pay type is then left
        // unchecked.
        int payItem;
    };
    const Case cases[] = {
        {State::normal, 0},         {State::mileage, 2001},       {State::potato, 11000},
        {State::fashionWeek, 0},    {State::fashionAcademy, 0},
    };
    // The record's currency of a pay type; null for an item.
    auto currency = [](int payType) -> const char* {
        // Types 0, 1 and 3 name a number in the user record. Any other type is taken as an item
        // id: 2001 gives null here, and the caller then reads StandInItem(2001).
        switch (payType) {
            case 0: return "coin";
            case 1: return "princess_coin";
            case 3: return "honor_coin";
            default: return nullptr;
        }
    };
    // Funded once for all the cases, so the balances run down from shop to shop. That is why the
    // checks below use differences or compare the two sides, and expect no fixed balance.
    FundEveryShop();
    for (const Case& c : cases) {
        SCOPED_TRACE(UIShop::StateName(c.state));
        UIShop* page = OpenShop(c.state, c.payItem);
        ASSERT_NE(page, nullptr);
        ASSERT_TRUE(page->curShopData.has_value()) << "the list selects its first row";
        // A copy, so the row bought can still be compared with the request whatever the page does
        // with its selection during the purchase.
        const TableManager::ShopData row = *page->curShopData;
        EXPECT_EQ(row.exhibit_type, static_cast<int>(c.state));
        if (c.payItem != 0) {
            EXPECT_EQ(row.pay_type, c.payItem);
        }
        const char* paid = currency(row.pay_type);
        const std::int64_t before = paid != nullptr ? Held(paid) : StandInItem(row.pay_type);
        // The list of received requests keeps growing over the cases, so the test counts from
        // here. Exactly one more means that the tap bought once and was not sent twice.
        const size_t sent = Received("/v1/shop").size();

        ASSERT_TRUE(Tap(kPanelBuy));
        ASSERT_NE(PurchasePopup(), nullptr);
        ASSERT_TRUE(Tap(kPurchaseBuy));
        // The reward popup has to be up before any balance is read, since the checks below need
        // the answer to have been handled.
        ASSERT_TRUE(RewardShown());
        const auto received = Received("/v1/shop");
        ASSERT_EQ(received.size(), sent + 1);
        const json::object body = BodyOf(received.back());
        // The request carries its numbers as strings. Reading a field with as_string throws if it
        // arrives as a JSON number, which fails the test as well.
        EXPECT_EQ(body.at("product_id").as_string(), std::to_string(row.id));
        EXPECT_EQ(body.at("cnt").as_string(), "1");
        EXPECT_EQ(body.at("exhibit_type").as_string(), std::to_string(row.exhibit_type));
        const std::int64_t after = paid != nullptr ? Held(paid) : StandInItem(row.pay_type);
        // One piece was bought, so the difference is the row's amount with no multiplication.
        EXPECT_EQ(before - after, row.amount);

        EXPECT_EQ(ClientWears(), StandInWears());
        const PlayerData& me = *DataManager::Instance().m_cMyInfo;
        // All three currencies are compared, not just the one paid, so a client that charges the
        // wrong one is noticed.
        EXPECT_EQ(me.coin, Held("coin"));
        EXPECT_EQ(me.princess_coin, Held("princess_coin"));
        EXPECT_EQ(me.honor_coin, Held("honor_coin"));
        // 4001 is compared too, although FundEveryShop does not hand it out.
        for (int item : {2001, 11000, 4001}) {
            EXPECT_EQ(ClientItem(item), StandInItem(item)) << "item " << item;
        }
        // The reward is closed so that the next case can open its shop and tap without a popup in
        // the way.
        ASSERT_TRUE(Tap(kRewardConfirm));
    }
}

TEST_F(CurrencyShop, TheExhibitionShopOpensTheBrandPageWithoutSessionAndBuysNothing) {
    CopyPurseFromStandIn();
    UIShop* page = OpenShop(State::exhibition);
    ASSERT_NE(page, nullptr);
    ASSERT_TRUE(page->curShopData.has_value());
    EXPECT_EQ(page->curShopData->id, 8);
    ASSERT_TRUE(page->uiClickWearInfo);
    EXPECT_EQ(page->uiClickWearInfo->lbDollar->Text(), "89") << "the real price, plain digits";
    // With the real price on lbDollar, the object for the in-game price has to be hidden.
    EXPECT_FALSE(page->uiClickWearInfo->objPrice->ActiveSelf());

    // Counted before the tap, so that the check below sees just the page this tap opened.
    const size_t opened = engine::Platform::Locals().browser.Opened().size();
    ASSERT_TRUE(Tap(kPanelBuy));
    // Gives a purchase request the time to arrive; without the wait the empty list below would
    // prove little.
    RunFor(std::chrono::milliseconds(50));
    EXPECT_EQ(PurchasePopup(), nullptr);
    EXPECT_TRUE(Received("/v1/shop").empty());
    const auto& urls = engine::Platform::Locals().browser.Opened();
    ASSERT_EQ(urls.size(), opened + 1);
    EXPECT_NE(urls.back().find("/v1/catalogue?lang_code="), std::string::npos);
    // Searches the whole address, so a session is found wherever it might stand in it.
    EXPECT_EQ(urls.back().find("session"), std::string::npos);
}

TEST_F(CurrencyShop, OwnedGoodsSinkToTheEndAndAnOwnedDesignCannotBeBoughtAgain) {
    TableManager& tables = TableManager::Instance();
    // Three tops in the normal shop, the first one owned.
    for (int id : {10, 11, 12}) {
        TableManager::ShopData row;
        row.id = id;
        row.exhibit_type = 1;
        row.amount = 100;
        row.product_type = 1;
        // Rows 10, 11 and 12 sell wears 501, 502 and 504; owning 501 therefore marks row 10 as
        // owned.
        row.product_id = id == 10 ? 501 : (id == 11 ? 502 : 504);
        tables.shopDataDic[id] = row;
    }
    // The exact list expected below has room for the three new rows alone, so the sample table's
    // row 1 is taken out.
    tables.shopDataDic.erase(1);
    DataManager& data = DataManager::Instance();
    data.ServerWearDataDict.clear();
    ServerWearData owned;
    owned.wear_id = 501;
    owned.cnt = 1;
    data.ServerWearDataDict[501] = owned;
    // Tables and wears have to be complete before this call, because the grid is read straight
    // afterwards without a refresh.
    UIShop* page = OpenShop(State::normal);
    ASSERT_NE(page, nullptr);
    std::vector<int> listed;
    for (int i = 0; i < page->reuseGrid->MaxCellData(); ++i) {
        // dataID is the shop row's id, not the wear's, and the cells are read in the order the
        // grid lists them.
        listed.push_back(page->reuseGrid->GetCellData<CommonWearCellData>(i)->dataID);
    }
    // The rows still to be had keep their order, 11 then 12, and the owned row 10 goes behind them
    // although its id is the lowest.
    EXPECT_EQ(listed, (std::vector<int>{11, 12, 10}));
    EXPECT_EQ(page->curShopData->id, 11) << "the first row the player lacks";
}

TEST_F(CurrencyShop, ASapphireRowThatNeitherPoolCoversAloneSendsNothing) {
    // Together the pools hold 40, enough for a price of 30, but each holds only 20. This pins the
    // rule that one purchase is not split between the two pools.
    ASSERT_TRUE(game.SetUserRecordValue(kMina, "free_sapphire", 20));
    ASSERT_TRUE(game.SetUserRecordValue(kMina, "inapp_sapphire", 20));
    CopyPurseFromStandIn();
    UIShop* page = OpenShop(State::normal);
    ASSERT_NE(page, nullptr);
    // The row is selected through the page's method instead of a tap on its cell, so the test does
    // not depend on where row 4 is listed.
    page->SetSelectedItem(TableManager::Instance().shopDataDic.at(4));  // 30 sapphires
    page->ShowBuyPopup(1);
    engine.RunFrames(3);
    ASSERT_NE(PurchasePopup(), nullptr) << "the page leaves sapphire prices to the popup";
    ASSERT_TRUE(Tap(kPurchaseBuy));
    EXPECT_NE(CommonPopup(), nullptr) << "the shortage offer";
    // The time is needed for the empty check to mean anything: a request sent by mistake would
    // have arrived by now.
    RunFor(std::chrono::milliseconds(100));
    EXPECT_TRUE(Received("/v1/shop").empty());
}

TEST_F(CurrencyShop, TheSapphireRowIsPaidWholeFromTheFreePoolAfterItsConfirmation) {
    CopyPurseFromStandIn();  // 120 free, 300 in-app
    UIShop* page = OpenShop(State::normal);
    ASSERT_NE(page, nullptr);
    page->SetSelectedItem(TableManager::Instance().shopDataDic.at(4));
    // Two pieces at 30 sapphires cost 60, which the free pool's 120 covers alone, so 60 are left
    // there and the in-app 300 stay untouched.
    page->ShowBuyPopup(2);
    engine.RunFrames(3);
    ASSERT_TRUE(Tap(kPurchaseBuy));
    ASSERT_NE(CommonPopup(), nullptr) << "the free-sapphire confirmation";
    // Checked between the two taps: the purchase may go out only after the confirmation.
    EXPECT_TRUE(Received("/v1/shop").empty());
    ASSERT_TRUE(TapCommon("btnConfirm"));
    ASSERT_TRUE(RewardShown());
    EXPECT_EQ(Held("free_sapphire"), 120 - 60);
    EXPECT_EQ(Held("inapp_sapphire"), 300);
    const PlayerData& me = *DataManager::Instance().m_cMyInfo;
    EXPECT_EQ(me.free_sapphire, 60);
    EXPECT_EQ(me.inapp_sapphire, 300);
    EXPECT_EQ(ClientWears(), StandInWears());
}

TEST_F(CurrencyShop, ThePurchaseSendsTheCountHeldInsideTheStepper) {
    struct Case {
        int start;
        const char* sent;  // null: nothing is sent
    };
    // The count sent is held between 1 and 99: 0 and -3 go out as 1, 150 as 99, and 5 is sent as
    // it is.
    const Case cases[] = {{0, "1"}, {-3, "1"}, {5, "5"}, {150, "99"}};
    CopyPurseFromStandIn();
    // The four purchases add up to 1 + 1 + 5 + 99 = 106 pieces, so coins must not run short. The
    // amount is set on both sides, after the copy, because the last check compares them.
    ASSERT_TRUE(game.SetUserRecordValue(kMina, "coin", 9999999));
    DataManager::Instance().m_cMyInfo->coin = 9999999;
    UIShop* page = OpenShop(State::normal);
    ASSERT_NE(page, nullptr);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.start);
        const size_t before = Received("/v1/shop").size();
        // The popup is opened directly, since a starting count such as -3 has to come from its
        // opener.
        UIManager::Instance().AddPopup(
            eUIPopup::UIPopupShopPurchase,
            Utils::ToParameter(UIPopupShopPurchase::eType::shop, *page->curShopData, c.start));
        engine.RunFrames(3);
        ASSERT_NE(PurchasePopup(), nullptr);
        // The stepper shows the opener's number unchanged, even -3 or 150; the limit takes effect
        // on the way to the request.
        EXPECT_EQ(PurchasePopup()->uiCount->count, c.start) << "the opener's count is shown";
        ASSERT_TRUE(Tap(kPurchaseBuy));
        ASSERT_TRUE(RewardShown());
        const auto received = Received("/v1/shop");
        ASSERT_EQ(received.size(), before + 1);
        EXPECT_EQ(BodyOf(received.back()).at("cnt").as_string(), c.sent);
        ASSERT_TRUE(Tap(kRewardConfirm));
    }
    // Compared once after all four purchases, so a count that one side clamped differently would
    // leave the wears or coins apart.
    EXPECT_EQ(ClientWears(), StandInWears());
    EXPECT_EQ(DataManager::Instance().m_cMyInfo->coin, StandInNumber("coin"));
}

TEST_F(CurrencyShop, ASelectionTicketWithNoneHeldSendsNothing) {
    TableManager::ItemSelectTicketData ticket;
    ticket.id = 5;
    // The ticket item itself, of which the player has none; the row's own id, 5, is what the popup
    // is opened with below.
    ticket.ticket_id = 29002;
    ticket.ticket_type = 1;
    ticket.select_obj_id = 502;
    TableManager::Instance().itemSelectTicketDataDic[5] = ticket;
    CopyPurseFromStandIn();
    OpenShop(State::normal);
    UIManager::Instance().AddPopup(eUIPopup::UIPopupShopPurchase,
                                   Utils::ToParameter(UIPopupShopPurchase::eType::itemSelect, 5, 1));
    engine.RunFrames(3);
    ASSERT_NE(PurchasePopup(), nullptr);
    // No ticket gives an empty optional and not a count of zero, so a caller can tell that there
    // is nothing to send.
    EXPECT_FALSE(PurchasePopup()->CountToSend().has_value()) << "no ticket held";
    ASSERT_TRUE(Tap(kPurchaseBuy));
    RunFor(std::chrono::milliseconds(100));
    // Selection tickets go to an address of their own, so the shop's request list would not show a
    // mistake here.
    EXPECT_TRUE(Received("/v1/ticket/select").empty());
}

TEST_F(CurrencyShop, ADispatchVehicleTakesTheServersPoolsAndIsStoredOnce) {
    struct Case {
        const char* name;
        bool heldBefore;  // the client already lists the vehicle
        bool rewardShown;
    };
    const Case cases[] = {{"a new vehicle", false, true}, {"one the client holds", true, false}};
    PlatformManager::Instance().firebaseApp = "default";
    // Only vehicle 2 gets a name, because the second case, with vehicle 3, is expected to log no
    // gain.
    FirebaseLogManager::Instance().korStringDic = {{"vehicle_name_2", "Van"},
                                                   {"common_free_sapphire", "Sapphire"}};
    OpenShop(State::normal);
    int vehicle = 2;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Repeated in each case, since the one before has spent sapphires.
        CopyPurseFromStandIn();
        DataManager& data = DataManager::Instance();
        data.serverDispatchVehicleDic.clear();
        if (c.heldBefore) {
            ServerDispatchVehicle held;
            held.vehicle_id = vehicle;
            data.serverDispatchVehicleDic[vehicle] = held;
        }
        // Clears what the previous case logged, as the number of events is checked per case.
        engine::Platform::Locals().analytics.ClearRecords();
        TableManager::DispatchVehicle item;
        item.id = vehicle;
        item.sell_type = 1;
        item.price = 50;
        UIManager::Instance().AddPopup(eUIPopup::UIPopupShopPurchase,
                                       Utils::ToParameter(UIPopupShopPurchase::eType::dispatch, item));
        engine.RunFrames(3);
        ASSERT_TRUE(Tap(kPurchaseBuy));
        ASSERT_TRUE(TapCommon("btnConfirm")) << "the sapphire confirmation";
        // Waits for things to settle instead of for a reward, because the second case shows none.
        ASSERT_TRUE(Settle());
        engine.RunFrames(3);
        const PlayerData& me = *data.m_cMyInfo;
        EXPECT_EQ(me.free_sapphire, StandInNumber("free_sapphire")) << "the server's pools";
        EXPECT_EQ(me.inapp_sapphire, StandInNumber("inapp_sapphire"));
        // One entry in both cases: a new vehicle is added to an empty list, and a held one is not
        // listed again.
        EXPECT_EQ(data.serverDispatchVehicleDic.size(), 1u);
        EXPECT_EQ(engine::GameObject::Find("UI Root/" + std::string(kRewardConfirm)) != nullptr,
                  c.rewardShown);
        // A vehicle bought is logged as gained; one already held is not.
        const auto gained = engine::Platform::Locals().analytics.EventsNamed("GetInfrastructure");
        EXPECT_EQ(gained.size(), c.rewardShown ? 1u : 0u);
        if (c.rewardShown) {
            ASSERT_TRUE(Tap(kRewardConfirm));
        }
        ++vehicle;
    }
}

// The closet's wear search, opened from the shop's search button, narrows the shop to its rows
// of the wears found; a search whose wears the shop does not sell leaves the popup up.
TEST_F(CurrencyShop, TheWearSearchNarrowsTheShopOrStaysUpWhenItSellsNoneOfTheWears) {
    const std::string popup = "Popup/UIPopupWearSearch/UIPopupNormal/";
    // The search runs over these names. "rose" finds 702 and 703 and "lilac" finds 504, so capital
    // letters must not matter.
    SetTexts({{"wear_name_702", "Rose gown"},
              {"wear_name_703", "Rose shoes"},
              {"wear_name_504", "Lilac skirt"},
              {"wear_name_501", "Blue blouse"},
              {"txt_cloth_error", "Nothing found"}});
    // The input is tapped before the typing, so that it has the focus when the text arrives, and
    // the frames afterwards let it take the text over before the search button is pressed.
    auto search = [&](const std::string& keyword) {
        EXPECT_TRUE(Tap("Page/UIShop/btnSearch"));
        EXPECT_TRUE(Tap(popup + "tabs/tabName"));
        EXPECT_TRUE(Tap(popup + "nameInfo/input"));
        engine::Input::TypeText(keyword);
        engine.RunFrames(2);
        EXPECT_TRUE(Tap(popup + "objBottomBtn2/btnSearchWear"));
    };
    auto searchPopup = [] {
        return UIManager::Instance().GetCurrentPopupInstance<UIPopupWearSearch>();
    };
    UIShop* page = OpenShop(State::normal);
    ASSERT_NE(page, nullptr);
    // Reads the page's rows afresh at each call. It keeps the page pointer, so the same page has
    // to stay open to the end of the test.
    auto products = [page] {
        std::vector<int> ids;
        for (const auto& [id, row] : page->shopData) {
            ids.push_back(row.product_id);
        }
        return ids;
    };
    ASSERT_EQ(products(), (std::vector<int>{501, 702, 703}));

    // The skirt is sold only by the mileage shop.
    search("lilac");
    EXPECT_NE(searchPopup(), nullptr) << "the popup stays";
    EXPECT_EQ(ToastText(), "Nothing found");
    EXPECT_EQ(products(), (std::vector<int>{501, 702, 703}));
    // The close button is guarded for a while, so the clock moves just past that time before the
    // tap.
    engine.AdvanceSeconds(UIPopup::kCloseButtonGuardSeconds + 0.1);
    ASSERT_TRUE(Tap(popup + "button_close"));
    EXPECT_EQ(searchPopup(), nullptr);

    search("rose");
    EXPECT_EQ(searchPopup(), nullptr) << "handed over and closed";
    EXPECT_EQ(products(), (std::vector<int>{702, 703}));
    // The two buttons change places: while a search is in force the page offers to undo it, and
    // undoing brings all three rows back.
    EXPECT_TRUE(page->btnUndoSearch->ActiveSelf());
    EXPECT_FALSE(page->btnSearch->ActiveSelf());
    ASSERT_TRUE(Tap("Page/UIShop/btnUndoSearch"));
    EXPECT_EQ(products(), (std::vector<int>{501, 702, 703}));
}

// Payloads that do not say what was bought (the stand-in has taken the price and handed the wear
// over by then): the purchase ends under the transport's notice, whose confirm starts again from
// the title with the server's state, and the client takes neither the price nor a wear record of
// its own making (these close the game on their notice's confirm, so each is a test of its own).
class CurrencyShopUnread : public CurrencyShop,
                           public ::testing::WithParamInterface<devserver::Fault> {};

TEST_P(CurrencyShopUnread, APurchaseThatDoesNotReadEndsUnderTheNoticeAndChangesNothingHeld) {
    // Mina holds the first row's wear already, as a new account holds the starter's blouse.
    boost::json::array wears;
    // Any row of wear 501 is dropped and one with id 77 and count 1 is added, so the record
    // checked at the end is known exactly.
    for (const boost::json::value& row : game.UserTable(kMina, "user_wear")) {
        if (row.at("wear_id").to_number<std::int64_t>() != 501) {
            wears.push_back(row);
        }
    }
    wears.push_back(boost::json::object{
        {"id", 77}, {"wear_id", 501}, {"cnt", 1}, {"user_id", kMina}, {"favorite_yn", "N"}});
    ASSERT_TRUE(game.SetUserTable(kMina, "user_wear", wears));
    CopyPurseFromStandIn();
    UIShop* page = OpenShop(State::normal);
    ASSERT_NE(page, nullptr);
    ASSERT_TRUE(page->curShopData.has_value());
    // The wear bought must be the one already held; otherwise the checks on record 77 would say
    // nothing about this purchase.
    ASSERT_EQ(page->curShopData->product_id, 501);
    const DataManager& data = DataManager::Instance();
    const int coins = data.m_cMyInfo->coin;

    // Set just before the taps, so that it meets the purchase, which is the next POST to this
    // address.
    game.Faults().FailNext("POST", "/v1/shop", GetParam());
    ASSERT_TRUE(Tap(kPanelBuy));
    ASSERT_TRUE(Tap(kPurchaseBuy));
    EXPECT_TRUE(RunUntil([] {
        const engine::GameObject* notice = engine::GameObject::Find(
            "UI Root/Popup/UIPopupCommonNotice/UIPopupNormal/btnConfirm");
        // Being found is not enough, as the button could exist in a hidden popup; it has to be
        // active together with its parents.
        return notice != nullptr && notice->ActiveInHierarchy();
    })) << "the transport's notice";
    // One request in all: the purchase is not sent again on its own after an unreadable answer.
    ASSERT_EQ(Received("/v1/shop").size(), 1u);
    EXPECT_EQ(engine::GameObject::Find("UI Root/" + std::string(kRewardConfirm)), nullptr);
    EXPECT_EQ(data.m_cMyInfo->coin, coins);
    const auto held = data.ServerWearDataDict.find(501);
    ASSERT_NE(held, data.ServerWearDataDict.end());
    EXPECT_EQ(held->second.id, 77u) << "the held record keeps its id";
    EXPECT_EQ(held->second.cnt, 1);
}

// Runs the test above once with the keys missing and once with values of the wrong type, naming
// each run after its fault.
INSTANTIATE_TEST_SUITE_P(Faults, CurrencyShopUnread,
                         ::testing::Values(devserver::Fault::KeysMissing,
                                           devserver::Fault::WrongTypes),
                         [](const auto& info) { return support::FaultTestName(info.param); });

}  // namespace
// A tapped category tab gets the plate behind it and full colour; the other tabs are dimmed.
TEST_F(CurrencyShop, TheTappedCategoryTabHasThePlateBehindItAndTheOthersAreDimmed) {
    UIShop* page = OpenShop(State::normal);
    ASSERT_NE(page, nullptr);
    ASSERT_TRUE(page->categoryView);
    std::vector<engine::GameObject*> shown;
    for (const auto& tab : page->categoryView->categoryObjArr) {
        // The array can hold empty places and hidden tabs; neither can be tapped.
        if (tab && tab->ActiveSelf()) {
            shown.push_back(tab.Get());
        }
    }
    ASSERT_GE(shown.size(), 2u) << "the sample normal shop sells more than one category";
    const auto* plate = page->categoryView->Owner()->GetComponent<CategoryButtonBackImg>();
    ASSERT_NE(plate, nullptr);
    // The second tab goes first, so that the tap on the first one has to bring the plate back and
    // restore the colours.
    for (engine::GameObject* pressed : {shown[1], shown[0]}) {
        ASSERT_TRUE(TapOn(pressed));
        ASSERT_TRUE(plate->backImg);
        // The plate is moved under the pressed tab in the object tree, not just placed at its
        // position.
        EXPECT_EQ(plate->backImg->Parent(), pressed);
        for (engine::GameObject* tab : shown) {
            EXPECT_FLOAT_EQ(tab->GetComponent<engine::Sprite>()->GetColor().a, tab == pressed ? 1.0f : 0.5859375f)
                << tab->Name() << " after " << pressed->Name();
        }
    }
}

// The side panel shows the selected wear's brand flag on its flag sprite: the flag of the wear's
// country, drawn from the flag atlas, where a plain white block stood before.
TEST_F(CurrencyShop, TheWearPanelShowsTheFlagOfTheWearsCountry) {
    UIShop* page = OpenShop(State::normal);
    ASSERT_NE(page, nullptr);
    ASSERT_TRUE(page->curShopData.has_value());
    const auto wear = TableManager::Instance().wearDataDic.find(page->curShopData->product_id);
    // The product id is a wear id only if the row sells a wear, so this has to hold before the
    // entry is used.
    ASSERT_NE(wear, TableManager::Instance().wearDataDic.end()) << "the first row sells a wear";
    ASSERT_TRUE(page->uiClickWearInfo && page->uiClickWearInfo->sprBrandFlag);
    const engine::Sprite& flag = *page->uiClickWearInfo->sprBrandFlag;
    EXPECT_TRUE(flag.Enabled());
    EXPECT_EQ(flag.AtlasName(), NationalFlagSprite::kAtlas);
    // The expected name is derived from the wear's own country, so the test follows the table when
    // the first row changes.
    EXPECT_EQ(flag.SpriteName(), NationalFlagSprite::SpriteNameOf(wear->second.country_id));
}

}  // namespace shoptest
