// The exchange shop over loopback: a trade in each of its three modes, tapped where the cells and
// the exchange button are drawn, with the bodies on the stand-in's record and the client holding
// what the stand-in holds after; then the event mode's categories, the club's sets, the locks,
// the price check and the long press, and the rows the tables lack.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/input.h"
#include "exchange_fixture.h"
#include "net/NetworkManager.h"
#include "player/state/club/ClubRecords.h"
#include "tutorial/TutorialManager2.h"
#include "ui/UIPopupCommonItemDetail.h"
#include "ui/UIPopupCommonSelect.h"

namespace shoptest {
namespace {

namespace json = boost::json;
using nettest::BodyOf;
using State = UIPopupExchangeShopPurchase::eState;

// Both paths leave out the "UI Root/" prefix: Tap takes them as they are, while a direct
// GameObject::Find needs the prefix put in front.
constexpr const char* kRewardConfirm = "Popup/UIPopupCommonReward/UIPopupNormal/btnConfirm";
constexpr const char* kCollectionConfirm = "Popup/UIPopupCollectionEvent/UIPopupNormal/btnConfirm";

class ExchangeShop : public ExchangeTest {
protected:
    // Reads the whole user_wear table, appends one row and writes all of it back, so the wears
    // already held stay. The row id is derived from the wear, 90701 for wear 701. Callers run
    // CopyPurseFromStandIn afterwards, before they open a page. The ASSERT leaves only this
    // helper, not the test that called it.
    void GiveWear(int wearId) {
        json::array rows = game.UserTable(kMina, "user_wear");
        rows.push_back(json::object{{"wear_id", wearId}, {"cnt", 1}, {"user_id", kMina},
                                    {"id", 90000 + wearId}, {"favorite_yn", "N"}});
        ASSERT_TRUE(game.SetUserTable(kMina, "user_wear", rows));
    }
    // Waits on the confirm button itself instead of a number of frames, because the reward popup
    // follows an answer that comes over loopback in real time.
    bool RewardShown() {
        return RunUntil([] {
            return engine::GameObject::Find("UI Root/" + std::string(kRewardConfirm)) != nullptr;
        });
    }
};

// The three cases run in one fixture, one after the other, so what an earlier trade gained is
// still held in the next. They use different items, wears and request paths, which keeps their
// checks apart.
TEST_F(ExchangeShop, EachModeTradesOnceAndTheClientHoldsWhatTheStandInHolds) {
    struct Case {
        const char* mode;
        std::vector<std::pair<int, int>> give;  // items on both sides
        // Granted before the page opens. The first sewing needs wear 701: without its pattern wear
        // a cell only toasts and no popup would open.
        int ownedWear;                          // 0: none
        const char* path;
        json::object body;  // without the session
        int gainedWear;
        std::vector<int> items;  // compared after
    };
    // The event case gives 7 tokens for a row that costs 5, so a price that is not taken, or taken
    // twice, cannot pass for the right one. The first cell is not always row 1: in the club it is
    // exchange 2, because its set comes first.
    const Case cases[] = {
        {"event", {{kToken, 7}}, 0, "/v1/event/exchange",
         json::object{{"event_journey_exchange_id", 1}}, 801, {kToken}},
        {"club", {{14001, 3}, {14002, 1}}, 0, "/v1/club/stage/exchange",
         json::object{{"club_id", kClubId}, {"exchange_id", 2}}, 812, {14001, 14002}},
        {"theatre", {{22001, 2}, {22002, 1}}, 701,
         "/v1/theatre/sewing", json::object{{"sewing_id", 101}}, 10101, {22001, 22002}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mode);
        for (const auto& [item, count] : c.give) {
            GiveItems(item, count);
        }
        if (c.ownedWear != 0) {
            GiveWear(c.ownedWear);
        }
        // Runs after the grants, so both sides start equal and a difference found later comes from
        // the trade.
        CopyPurseFromStandIn();
        const std::string mode = c.mode;
        UIExchangeShop* page = mode == "club"      ? OpenClub()
                               : mode == "theatre" ? OpenTheatre()
                                                   : OpenEvent();
        ASSERT_NE(page, nullptr);
        ASSERT_TRUE(TapCell(0));
        ASSERT_NE(Purchase(), nullptr) << "the first cell's tap opens the trade";
        ASSERT_TRUE(Trade());
        ASSERT_TRUE(RewardShown());

        // Each mode posts to its own path, so exactly one request is expected here whatever the
        // earlier cases sent. A second one would mean the trade went out twice.
        const auto received = Received(c.path);
        ASSERT_EQ(received.size(), 1u);
        json::object body = BodyOf(received.back());
        // The session differs from run to run, so only its presence is checked. With it erased the
        // rest must match exactly, and an extra field fails as well as a missing one.
        EXPECT_TRUE(body.contains("session"));
        body.erase("session");
        EXPECT_EQ(body, c.body);
        // The items are compared while the reward popup is still open: they must be settled by the
        // answer itself. The wears wait until after the confirm, which is what stores a new one.
        for (int item : c.items) {
            EXPECT_EQ(ClientItem(item), StandInItem(item)) << "item " << item;
        }
        // Confirming the rewards stores a wear new to its set (through the collection popup)
        // and redraws the page.
        ASSERT_TRUE(Tap(kRewardConfirm));
        // The collection popup does not have to appear, so it is tapped only when it is there.
        // Left open, it would stand between the test and the wears it has to store.
        if (engine::GameObject::Find("UI Root/" + std::string(kCollectionConfirm)) != nullptr) {
            ASSERT_TRUE(Tap(kCollectionConfirm));
        }
        EXPECT_EQ(ClientWears(), StandInWears());
        EXPECT_EQ(ClientWears().count(c.gainedWear), 1u);
        // Read again after the confirm, so this is the redrawn cell and not the one that was
        // tapped. Its count must include the wear just gained.
        const auto first = Page()->reuseGrid->GetCellData<CommonWearCellData>(0);
        ASSERT_TRUE(first);
        EXPECT_EQ(first->id, c.gainedWear);
        EXPECT_EQ(first->count, ClientWears()[c.gainedWear]) << "the cell counts the wear held now";
        // The first cost slot may be unset. Where it exists, its label must show what the client
        // holds after the price was paid.
        if (page->itemCntArr[0]) {
            EXPECT_EQ(page->itemCntArr[0]->itemCntLabel->Text(),
                      std::to_string(ClientItem(page->itemCntArr[0]->itemId)));
        }
        // Closes this mode's page and lets a few frames pass, so the next case opens its own page
        // on a clean stack.
        UIManager::Instance().RemoveUIBaseInfo();
        engine.RunFrames(3);
    }
}

// Two trades in the second category, 500 coins and then 50 sapphires. The 30 tokens given are
// exactly the sum of the two prices, so both sides must end at 0.
TEST_F(ExchangeShop, AnEventTradeOfCurrenciesAddsWhatTheAnswerSaysAndTakesTheTokens) {
    GiveItems(kToken, 30);
    CopyPurseFromStandIn();
    ASSERT_NE(OpenEvent(), nullptr);
    ASSERT_TRUE(Tap("Page/UIExchangeShop/arrowObj/arrowRight"));
    // The second number of each pair is the exchange row: cell 0 is row 3 and cell 1 is row 4.
    ASSERT_EQ(Cells(), (std::vector<std::pair<int, int>>{{4, 3}, {1, 4}}));
    // A reference, so later reads see the record as the trades change it, while the two numbers
    // below are copies taken before the first trade.
    const PlayerData& me = *DataManager::Instance().m_cMyInfo;
    const int coins = me.coin;
    const int free = me.free_sapphire;

    ASSERT_TRUE(TapCell(0));
    ASSERT_TRUE(Trade());
    ASSERT_TRUE(RewardShown());
    EXPECT_EQ(me.coin, coins + 500);
    EXPECT_EQ(me.coin, StandInNumber("coin"));
    ASSERT_TRUE(Tap(kRewardConfirm));

    // Confirming the first reward redraws the page but must leave it on the second category. If it
    // went back to the first, cell 1 would be row 2, an item and not the sapphires.
    ASSERT_TRUE(TapCell(1));
    ASSERT_TRUE(Trade());
    ASSERT_TRUE(RewardShown());
    EXPECT_EQ(me.free_sapphire, free + 50);
    EXPECT_EQ(me.free_sapphire, StandInNumber("free_sapphire"));
    EXPECT_EQ(me.inapp_sapphire, StandInNumber("inapp_sapphire"));
    EXPECT_EQ(ClientItem(kToken), 0);
    EXPECT_EQ(StandInItem(kToken), 0);
}

TEST_F(ExchangeShop, WithoutEnoughOfAPriceTheTradeIsNotSentAndThePriceShowsRed) {
    GiveItems(kToken, 4);
    CopyPurseFromStandIn();
    ASSERT_NE(OpenEvent(), nullptr);
    // Row 1 costs five tokens: one short.
    ASSERT_TRUE(TapCell(0));
    UIPopupExchangeShopPurchase* popup = Purchase();
    ASSERT_NE(popup, nullptr);
    // With 4 tokens held against a price of 5 the label turns red, but the popup still opens: the
    // shortage is only refused at the exchange button.
    EXPECT_EQ(popup->cost1CountLabel->GetColor(), (engine::Color{1.0f, 0.0f, 0.0f, 1.0f}));
    EXPECT_FALSE(popup->cost2Obj->ActiveSelf()) << "the event's one price";
    ASSERT_TRUE(Tap(kExchangeButton));
    // Read at once: the toast fades within two seconds of frames, which a wait in real time can
    // outrun on a quick machine.
    EXPECT_EQ(ToastText(), "Not enough items.");
    RunFor(std::chrono::milliseconds(50));
    EXPECT_TRUE(Received("/v1/event/exchange").empty());
    EXPECT_NE(Purchase(), nullptr) << "the popup stays";

    // Row 2 costs three: owning more than enough draws the price in the plain colour; so does
    // owning exactly the amount.
    DataManager::Instance().ChangeNormalItemNum(kToken, 1);
    // The parameter is row 1 again, whose price of 5 now equals the amount held. This is the edge
    // of the check: equal counts as enough.
    UIManager::Instance().AddPopup(eUIPopup::UIPopupExchangeShopPurchase,
                                   Utils::ToParameter(1, State::eventJourneyExchange));
    engine.RunFrames(2);
    ASSERT_NE(Purchase(), nullptr);
    EXPECT_EQ(Purchase()->cost1CountLabel->GetColor(), Utils::HexToColor("555555"));
    EXPECT_EQ(Purchase()->cost1CountLabel->Text(), "5");
}

TEST_F(ExchangeShop, TheEventPageStepsThroughItsCategoriesWithoutWrapping) {
    // The own outfit the page must leave as it is.
    DataManager& data = DataManager::Instance();
    data.wearCurrentDic[eWearType::top] = 10101;
    // A copy, not a reference, so the comparison after the category steps would show any change
    // the page made to the outfit.
    const auto outfit = data.wearCurrentDic;
    UIExchangeShop* page = OpenEvent();
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->titleLabel->Text(), "Spring exchange");
    EXPECT_EQ(page->setNameLabel->Text(), "Bloom");
    EXPECT_EQ(page->currentCategory, 1);
    EXPECT_EQ(page->maxCategory, 2);
    EXPECT_FALSE(page->arrowLeft->ActiveSelf());
    EXPECT_TRUE(page->arrowRight->ActiveSelf());
    EXPECT_TRUE(page->moveEventJourneyButton->ActiveSelf()) << "opened from the lobby";
    // One cell per reward entry; an item's amount stands where a wear's owned count does.
    EXPECT_EQ(Cells(), (std::vector<std::pair<int, int>>{{801, 1}, {29001, 2}}));
    // Wear cells and item cells share one data type, so count has two meanings: the number owned
    // for a wear, and the amount one trade gives, here 2, for an item.
    EXPECT_EQ(Page()->reuseGrid->GetCellData<CommonWearCellData>(1)->count, 2);
    EXPECT_EQ(page->remainTimeLabel->Text(), "9 days left");

    ASSERT_TRUE(Tap("Page/UIExchangeShop/arrowObj/arrowRight"));
    EXPECT_EQ(page->currentCategory, 2);
    EXPECT_EQ(page->setNameLabel->Text(), "Breeze");
    EXPECT_TRUE(page->arrowLeft->ActiveSelf());
    EXPECT_FALSE(page->arrowRight->ActiveSelf()) << "no wrap past the last category";
    EXPECT_EQ(Page()->reuseGrid->GetCellData<CommonWearCellData>(0)->count, 500);
    ASSERT_TRUE(Tap("Page/UIExchangeShop/arrowObj/arrowLeft"));
    EXPECT_EQ(page->currentCategory, 1);
    EXPECT_EQ(data.wearCurrentDic, outfit);

    // From the journey's own map the move button is hidden.
    UIManager::Instance().RemoveUIBaseInfo();
    engine.RunFrames(3);
    // The argument is the page the shop is opened from. Coming from the journey map, a button
    // leading back to that same map has no use.
    page = OpenEvent(eUIPage::UIEventJourney);
    ASSERT_NE(page, nullptr);
    EXPECT_FALSE(page->moveEventJourneyButton->ActiveSelf());
}

// The highest category is taken from the group's last row, not from the largest value. With row 6
// of category 1 at the end it becomes 1, although rows 3 and 4 belong to category 2, and the right
// arrow is hidden at once.
TEST_F(ExchangeShop, TheLastRowOfTheGroupBoundsTheCategoriesAndAMissingClientRowIsLogged) {
    // A row of category 1 after the category-2 rows: category 2 cannot be reached.
    EventRow(6, 1, 902, 1);
    // Without the client rows the page has no set name to show, yet it must still open and list
    // its cells. Only a log line tells of the gap, and its text has to match letter for letter.
    TableManager::Instance().eventJourneyExchangeClientDataDic.clear();
    UIExchangeShop* page = OpenEvent();
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->maxCategory, 1);
    EXPECT_FALSE(page->arrowRight->ActiveSelf());
    EXPECT_EQ(Cells().size(), 3u);
    EXPECT_TRUE(Logged("can not foudn exchage group : 1"));
}

// The clock is set shortly before the end. After 1.1 seconds some time is still left, and after
// 10.1 in all the end has passed. The first check looks only at the wording, so it does not depend
// on which second is drawn.
TEST_F(ExchangeShop, TheEventTimerReadsClosedOnceTheEndHasPassed) {
    UIExchangeShop* page = OpenEvent();
    ASSERT_NE(page, nullptr);
    SetServerTime("2026-05-19 23:59:50");
    engine.AdvanceSeconds(1.1);
    engine.RunFrames(3);
    EXPECT_TRUE(page->remainTimeLabel->Text().ends_with(" seconds left"))
        << page->remainTimeLabel->Text();
    engine.AdvanceSeconds(9.0);
    engine.RunFrames(3);
    EXPECT_EQ(page->remainTimeLabel->Text(), "Closed");
    EXPECT_EQ(Cells().size(), 2u) << "the list stays";
}

// Sets are sorted by the order value of their first row, not by id or table position. Row 1
// belongs to set 81, yet set 82 comes first because its row 2 has the earlier order.
TEST_F(ExchangeShop, ClubSetsFollowTheirFirstRowByOrderAndALockedRowOnlyToasts) {
    GiveItems(14003, 1);
    CopyPurseFromStandIn();
    UIExchangeShop* page = OpenClub();
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->clubSetList, (std::vector<int>{82, 81}));
    EXPECT_EQ(Cells(), (std::vector<std::pair<int, int>>{{812, 2}}));
    // The timer belongs to the event mode. The label's parent object is checked, so the whole
    // block has to be off and not just the text.
    EXPECT_FALSE(page->remainTimeLabel->Owner()->Parent()->ActiveSelf());
    ASSERT_TRUE(Tap("Page/UIExchangeShop/arrowObj/arrowRight"));
    // Inside a set the cells keep table order.
    EXPECT_EQ(Cells(), (std::vector<std::pair<int, int>>{{811, 1}, {813, 3}}));
    EXPECT_EQ(page->setNameLabel->Text(), TableManager::Instance().GetString("set_name_81"));

    // Cell 1 of set 81 is row 3, the locked one. The lock is checked on the tap, before any popup
    // or request, unlike a shortage, which waits for the exchange button.
    ASSERT_TRUE(TapCell(1));
    EXPECT_EQ(Purchase(), nullptr);
    EXPECT_EQ(ToastText(), "Clear 4-2 first");
    EXPECT_TRUE(Received("/v1/club/stage/exchange").empty());

    // The first row's two prices both show.
    ASSERT_TRUE(TapCell(0));
    ASSERT_NE(Purchase(), nullptr);
    EXPECT_TRUE(Purchase()->cost2Obj->ActiveSelf());
    EXPECT_EQ(Purchase()->cost2CountLabel->Text(), "1");
}

// The two refusals happen at different points. A missing pattern wear stops the tap on the cell,
// while missing materials let the popup open and stop only the exchange.
TEST_F(ExchangeShop, ASewingWithoutItsPatternWearToastsAndOneWithoutMaterialsIsRefusedLocally) {
    GiveWear(701);
    CopyPurseFromStandIn();
    UIExchangeShop* page = OpenTheatre();
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->titleLabel->Text(), "Sewing");
    EXPECT_FALSE(page->arrowLeft->ActiveSelf());
    EXPECT_FALSE(page->arrowRight->ActiveSelf());
    EXPECT_EQ(Cells(), (std::vector<std::pair<int, int>>{{10101, kDesigner}, {10102, kDesigner}}));
    const auto first = page->reuseGrid->GetCellData<CommonWearCellData>(0);
    // Wear 701 is the pattern of the first sewing, hence canBuy. The flag canMake is separate and
    // follows the materials, none of which were given.
    EXPECT_TRUE(first->canBuy);
    EXPECT_FALSE(first->canMake) << "no materials yet";

    ASSERT_TRUE(TapCell(1));
    EXPECT_EQ(Purchase(), nullptr);
    EXPECT_EQ(ToastText(), "Own the pattern wear first");

    ASSERT_TRUE(TapCell(0));
    ASSERT_NE(Purchase(), nullptr) << "missing materials do not block the popup";
    ASSERT_TRUE(Tap(kExchangeButton));
    EXPECT_EQ(ToastText(), "Not enough items.");
    RunFor(std::chrono::milliseconds(50));
    EXPECT_TRUE(Received("/v1/theatre/sewing").empty());
}

TEST_F(ExchangeShop, APressHeldHalfASecondOpensTheDetailInsteadOfTheTrade) {
    ASSERT_NE(OpenEvent(), nullptr);
    engine::GameObject* cell = CellButton(0);
    ASSERT_NE(cell, nullptr);
    const engine::Vec2 at = engine::Input::ScreenPointOf(*cell);
    // Press and release are sent apart, with frames between them so that the press is seen before
    // time moves on. The 0.6 seconds pass the half-second limit, and the release that follows must
    // no longer count as a tap.
    engine::Input::Press(at);
    engine.RunFrames(2);
    engine.AdvanceSeconds(0.6);
    engine.RunFrames(3);
    engine::Input::Release(at);
    engine.RunFrames(3);
    EXPECT_NE(UIManager::Instance().GetCurrentPopupInstance<UIPopupCommonItemDetail>(), nullptr);
    EXPECT_EQ(Purchase(), nullptr);

    // A short press is an ordinary tap.
    UIManager::Instance().RemovePopup();
    engine.RunFrames(2);
    ASSERT_TRUE(TapCell(0));
    EXPECT_NE(Purchase(), nullptr);
}

TEST_F(ExchangeShop, RowsTheTablesLackAreLoggedAndShowNothing) {
    // The router's form with a row that is not there, or a negative id.
    ASSERT_NE(OpenEvent(), nullptr);
    // Called straight on the page, this route looks the row up before it opens anything, so an
    // unknown id leaves no popup behind. Adding the popup directly, as below, skips that check.
    Page()->OpenPurchasePopup(99, 0, 0, 0);
    Page()->OpenPurchasePopup(-1, 0, 0, 0);
    EXPECT_TRUE(Logged("can not found data (eventJourneyExchangeDataList) : 99"));
    EXPECT_TRUE(Logged("can not found data (eventJourneyExchangeDataList) : -1"));
    EXPECT_EQ(Purchase(), nullptr);

    // A row of two rewards, and a row that is missing, open a popup that shows nothing.
    EventRow(7, 1, 905, 1);
    struct Case {
        int id;
        const char* logged;
    };
    // Here the popup is already open when it finds the row unusable. It logs the reason and keeps
    // the wear view hidden, so nothing from an earlier trade stays on show.
    for (const Case& c : {Case{7, "the row holds two rewards"}, Case{55, "has no reward"}}) {
        UIManager::Instance().AddPopup(eUIPopup::UIPopupExchangeShopPurchase,
                                       Utils::ToParameter(c.id, State::eventJourneyExchange));
        engine.RunFrames(2);
        ASSERT_NE(Purchase(), nullptr);
        EXPECT_TRUE(Logged(c.logged)) << c.id;
        EXPECT_FALSE(Purchase()->wearInfo->ActiveSelf());
    }

    // A club row whose reward row is missing is left out of the sets.
    UIManager::Instance().RemoveUIBaseInfo();
    engine.RunFrames(3);
    // Row 4 is dropped on its own: the sets remain 82 and 81, so one incomplete row does not take
    // the others off the page.
    ClubRow(4, 0, 3001, 999, 14001, 1, 0, 0);
    ASSERT_NE(OpenClub(), nullptr);
    EXPECT_EQ(Page()->clubSetList, (std::vector<int>{82, 81}));
    EXPECT_TRUE(Logged("can not found reward wear of club exchange : 4"));

    // A theatre chapter whose designer has no sewing rows keeps its layout with no list.
    UIManager::Instance().RemoveUIBaseInfo();
    engine.RunFrames(3);
    TableManager::TheatreChapter chapter;
    chapter.designer_id = 8;
    // The page itself must open even though no row belongs to designer 8. The grid is simply
    // empty.
    ASSERT_NE(Open(Utils::ToParameter(eUIPage::UICreationTheaterMessenger, chapter)), nullptr);
    EXPECT_TRUE(Logged("can not found sweing data : 8"));
    EXPECT_TRUE(Cells().empty());
}

TEST_F(ExchangeShop, AServerRefusalChangesNothingAndKeepsThePopup) {
    GiveItems(kToken, 7);
    CopyPurseFromStandIn();
    ASSERT_NE(OpenEvent(), nullptr);
    ASSERT_TRUE(TapCell(0));
    // Set only once the popup is open, right before the trade, so the refusal meets that request
    // and no other.
    game.FailNext("POST", "/v1/event/exchange", 9001);
    // Trade() holds true for a refused request as well: it says that the exchange ran its course,
    // not that it succeeded. What the client holds changes only on a good answer, so all 7 tokens
    // are still there.
    ASSERT_TRUE(Trade());
    EXPECT_EQ(ClientItem(kToken), 7);
    EXPECT_EQ(ClientWears().count(801), 0u);
    EXPECT_NE(Purchase(), nullptr);
}

TEST_F(ExchangeShop, TheMoveButtonOfAnEventChapterAsksForItOnlyWhileTheJourneyIsOpen) {
    // Event type 1 sends the move button to the event chapter request. The story journey, tested
    // last, goes through /v1/chapter instead.
    TableManager::Instance().eventJourneyDataDic[1].event_type = 1;
    SetTexts({{"txt_ready_stage_msg", "The stage is not ready."}});
    PlayerData& me = *DataManager::Instance().m_cMyInfo;
    me.event_journey_open_yn = "N";
    ASSERT_NE(OpenEvent(), nullptr);
    ASSERT_TRUE(Tap("Page/UIExchangeShop/moveEventJourneyButton"));
    auto* select = dynamic_cast<UIPopupCommonSelect*>(CommonPopup());
    ASSERT_NE(select, nullptr);
    EXPECT_EQ(select->lbDesc->Text(), "The stage is not ready.");
    EXPECT_TRUE(Received("/v1/event/chapter").empty());
    // The message has to be closed before the page's button can be tapped a second time.
    ASSERT_TRUE(TapCommon("btnConfirm"));

    // Open: the event chapter is asked for and the map takes the exchange page's place.
    me.event_journey_open_yn = "Y";
    ASSERT_TRUE(Tap("Page/UIExchangeShop/moveEventJourneyButton"));
    ASSERT_TRUE(RunUntil([] {
        const auto info = UIManager::Instance().GetCurrentUIBaseInfo();
        return info && info->pageEnum == eUIPage::UIChapter;
    }));
    EXPECT_EQ(Received("/v1/event/chapter").size(), 1u);
    // Closing the map uncovers what lies below it. The exchange page must not be there, because
    // the map replaced it instead of being stacked on top.
    UIManager::Instance().RemoveUIBaseInfo();
    engine.RunFrames(3);
    const auto back = UIManager::Instance().GetCurrentUIBaseInfo();
    ASSERT_TRUE(back);
    EXPECT_NE(back->pageEnum, eUIPage::UIExchangeShop) << "the exchange page gave its place";
}

TEST_F(ExchangeShop, TheCharacterSlidesTheListOpenAndClosedAndTakesNoTapMeanwhile) {
    UIExchangeShop* page = OpenEvent();
    ASSERT_NE(page, nullptr);
    const char* character = "Page/UIExchangeShop/characterHolder/btnCharacter";
    ASSERT_TRUE(Tap(character));
    // Read right after the tap, before time is advanced, while the slide is still running. A
    // second tap in that span would otherwise start another slide from a half-way position.
    EXPECT_FALSE(page->characterCollider->IsColliderEnabled()) << "off while it slides";
    EXPECT_FALSE(page->arrowObj->ActiveSelf());
    engine.AdvanceSeconds(0.4);
    engine.RunFrames(3);
    EXPECT_TRUE(page->isOpenWearList);
    EXPECT_TRUE(page->characterCollider->IsColliderEnabled());
    // The list moves from 180 when closed to -280 when open. The 0.4 seconds advanced must cover
    // the whole slide, since the exact end position is compared.
    EXPECT_FLOAT_EQ(page->wearList->GetTransform().localPosition.x, -280.0f);

    ASSERT_TRUE(Tap(character));
    engine.AdvanceSeconds(0.4);
    engine.RunFrames(3);
    EXPECT_FALSE(page->isOpenWearList);
    EXPECT_TRUE(page->arrowObj->ActiveSelf());
    EXPECT_FLOAT_EQ(page->wearList->GetTransform().localPosition.x, 180.0f);
}

TEST_F(ExchangeShop, ThePopupShowsEachKindOfRewardInItsOwnView) {
    struct Case {
        int row;
        bool wear;
        const char* name;
        const char* amount;  // the item view's amount, or the wear view's owned line
    };
    // Rows 3 and 4 lie in the second category while the page shows the first. The popup finds its
    // row by id alone, so it need not be on the page.
    const Case cases[] = {
        {1, true, "Spring coat", "Owned 0"},
        {2, false, "Ribbon", "2"},
        {3, false, "Coins", "500"},
        {4, false, "Sapphires", "50"},
    };
    ASSERT_NE(OpenEvent(), nullptr);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.row);
        UIManager::Instance().AddPopup(eUIPopup::UIPopupExchangeShopPurchase,
                                       Utils::ToParameter(c.row, State::eventJourneyExchange));
        engine.RunFrames(2);
        UIPopupExchangeShopPurchase* popup = Purchase();
        ASSERT_NE(popup, nullptr);
        // Exactly one of the two views may be on, so each case checks the hidden one too.
        EXPECT_EQ(popup->wearInfo->ActiveSelf(), c.wear);
        EXPECT_EQ(popup->itemInfo->ActiveSelf(), !c.wear);
        if (c.wear) {
            EXPECT_EQ(popup->wearNameLabel->Text(), c.name);
            EXPECT_EQ(popup->haveCountLabel->Text(), c.amount);
        } else {
            EXPECT_EQ(popup->itemNameLabel->Text(), c.name);
            EXPECT_EQ(popup->itemCountLabel->Text(), c.amount);
        }
        EXPECT_EQ(popup->titleLabel->Text(), "Exchange");
        EXPECT_EQ(popup->purchaseButtonLabel->Text(), "Trade");
    }
}

TEST_F(ExchangeShop, TheMoveButtonOfTheStoryJourneyAsksForItsChapterAndStaysWhenRefused) {
    // The player's journey chapter before the tutorials are done is one the stand-in's sample
    // player does not hold: the request is refused, its error shows and the page stays.
    ASSERT_NE(OpenEvent(), nullptr);
    // The expected chapter is worked out from the client's last chapter through the tutorial
    // manager, so the test follows that rule and holds no fixed number.
    const int chapter = TutorialManager2::Instance().HookingChapterId(
        DataManager::Instance().serverJourneyData.lastChapterData.chapter_id);
    ASSERT_TRUE(Tap("Page/UIExchangeShop/moveEventJourneyButton"));
    ASSERT_TRUE(Settle());
    const auto asked = Received("/v1/chapter");
    ASSERT_EQ(asked.size(), 1u);
    // The chapter travels in the request's target, not in its body.
    EXPECT_NE(asked.back().target.find("chapter_id=" + std::to_string(chapter)), std::string::npos)
        << asked.back().target;
    EXPECT_NE(Notice(), nullptr) << "the common error popup";
    EXPECT_NE(Page(), nullptr);
}

}  // namespace
}  // namespace shoptest
