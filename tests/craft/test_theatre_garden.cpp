// The theatre's garden over loopback: entered through the content hub (GET /v1/theatre), its
// dug cells and hints drawn from the state, a cell dug with a shovel and its hint played, a failed
// dig keeping the shovel and the cell, a dig without shovels opening the shovel offer whose ticket
// adds one, the prize's cell replanting the garden, and the shovels refilling on the server clock
// while the page lives.

#include <gtest/gtest.h>

#include "craft/UICreationTheaterField.h"
#include "craft/craft_fixture.h"
#include "lobby/ContentsMoveManager.h"
#include "net/PlatformManager.h"
#include "shop/currency/UIPopupCharge.h"
#include "support/analytics_events.h"

namespace crafttest {
namespace {

namespace json = boost::json;

// The lobby fixture's day: a later server date would make the lobby refuse every request.
constexpr const char* kStart = "2026-05-10 12:00:00";

// SetUp fills the tables and sets the clocks, Plant writes the garden on the server, and Open
// fetches it, so a test must call Plant before Open. Two numberings meet here: the server's cells
// count from 1, while page.slots counts from 0. Cell 11 is slots[10], and a dig on slot 8 sends
// cell 9.
class TheatreGarden : public CraftTest {
protected:
    void SetUp() override {
        CraftTest::SetUp();
        TableManager& tables = TableManager::Instance();
        std::vector<TableManager::ItemTicketData> tickets;
        for (const json::value& row : support::SampleRows("item_ticket_table.json")) {
            TableManager::ItemTicketData ticket;
            ASSERT_TRUE(ReadGameRecord(row, ticket));
            tickets.push_back(ticket);
        }
        // The load is a routine, so it advances with the frames; the frames run below give it that
        // time before the rest of the setup.
        [[maybe_unused]] engine::RoutineHandle load =
            tables.StartRoutine(tables.Load_item_ticket_table("item_ticket_table.json", tickets));
        engine.RunFrames(3);
        tables.adRewardDic.clear();
        for (const json::value& row : support::SampleRows("advertisement_reward.json")) {
            TableManager::AdReward ad;
            ASSERT_TRUE(ReadGameRecord(row, ad));
            tables.adRewardDic[ad.id] = ad;
        }
        tables.theatreSetting = TableManager::TheatreSetting{1, 5, 1800, 50, 50, 30, 3};
        DataManager::Instance().serverAdRewardData.clear();
        // Each ad gets a record with nothing but its id set. 1301 is the ad that the shovel offer
        // carries in the second test.
        for (int ad : {1301, 1401}) {
            ServerAdRewad record;
            record.ad_id = ad;
            DataManager::Instance().serverAdRewardData[ad] = record;
        }
        SetTexts({{"item_name_22101", "Golden rose seed"}});
        // The server and the client are set to the same moment, which Plant also writes as the
        // last refill time, so a refill countdown starts with no time already used up.
        game.SetNow(kStart);
        SetServerTime(kStart);
        PlatformManager::Instance().firebaseApp = "default";
        // Drops whatever setup recorded. The first test reads the front of the list, so an older
        // record would take that place.
        engine::Platform::Locals().analytics.ClearRecords();
    }

    // The stand-in's garden for Mina: `shovels` of 5, the prize under cell `prize`, `dug` open.
    void Plant(int shovels, int prize, const std::vector<int>& dug) {
        // Each entry holds a cell number counted from 1, not a slot index: {3, 11} opens slots 2
        // and 10.
        json::array history;
        for (int cell : dug) {
            history.push_back(json::object{{"digging_part_id", cell}});
        }
        ASSERT_TRUE(game.SetUserValue(
            kMina, "theatre",
            json::object{{"shovel_data", json::object{{"cnt", shovels}, {"max_cnt", 5},
                                                      {"refill_remain", 1800},
                                                      {"last_refill_time", kStart}}},
                         {"user_conv_data", json::array()},
                         {"garden_data", json::object{{"winning_reward_ticket", 2201},
                                                      {"winning_position_id", prize}}},
                         {"mission_prog_data", json::array()},
                         {"dig_history", history}}));
    }
    // MoveContents only starts the move. Settle lets the request finish and the frames let the
    // page draw. The result can be null, so a test must assert on it before reading slots or
    // labels.
    UICreationTheaterField* Open() {
        ContentsMoveManager::Instance().MoveContents(eMoveContents::TheatreGarden);
        Settle();
        engine.RunFrames(3);
        return UIManager::Instance().GetCurrentPageInstance<UICreationTheaterField>();
    }
    // Takes a slot index from 0. The result says only that the tap landed, not that anything was
    // dug: it is true for a cell already open, for a refused dig and for a tap without shovels. A
    // test has to check IsDug, the label or the requests for the outcome.
    bool Dig(UICreationTheaterField& page, int idx) {
        const bool tapped = TapOn(page.slots[static_cast<size_t>(idx)]->Owner());
        Settle();
        engine.RunFrames(2);
        return tapped;
    }
    // An unset reference counts as hidden, so an EXPECT_FALSE on it also passes when the object is
    // missing.
    static bool Shown(const engine::Ref<engine::GameObject>& object) {
        return object && object->ActiveSelf();
    }
    // The popup may come some time after the dig's reply, so this waits up to three seconds for it
    // before removing it. The two frames let the page go on before the test's next step.
    void CloseRewardPopup() {
        ASSERT_TRUE(RunUntil([] { return LivePopup() != nullptr; }, support::Patience::Clock(3.0)));
        UIManager::Instance().RemovePopup();
        engine.RunFrames(2);
    }
};

TEST_F(TheatreGarden, TheGardenOpensWithItsDugCellsAndADigNextToThePrizePlaysItsHint) {
    // The prize, cell 10, is slot 9. With rows of eight, slot 10 is its right neighbour, while
    // slot 2 lies above slot 10 and so only diagonal to the prize, which earns no hint.
    Plant(2, 10, {3, 11});
    // Counted before opening, so that Sent(from) lists just the requests that opening the page
    // makes.
    const size_t from = ReceivedCount();
    UICreationTheaterField* page = Open();
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(Sent(from), (std::vector<std::string>{"GET /v1/theatre"}));
    EXPECT_EQ(page->lbShovelCnt->Text(), "2/5");
    EXPECT_EQ(page->lbReward->Text(), "Golden rose seed");
    EXPECT_TRUE(page->slots[2]->IsDug());
    EXPECT_FALSE(Shown(page->slots[2]->objHintHold)) << "cell 3 is not next to cell 10";
    EXPECT_TRUE(Shown(page->slots[10]->objHintHold)) << "cell 11 is";

    // A dug cell takes no tap; the cell left of the prize is dug and hints.
    const size_t before = ReceivedCount();
    ASSERT_TRUE(Dig(*page, 2));
    EXPECT_EQ(ReceivedCount(), before) << "nothing sent for a dug cell";
    ASSERT_TRUE(Dig(*page, 8));
    const json::object body = nettest::BodyOf(ReceivedOn("/v1/theatre/garden").back());
    EXPECT_EQ(body.at("dig_id").as_int64(), 9);
    EXPECT_EQ(page->lbShovelCnt->Text(), "1/5");
    CloseRewardPopup();
    // The hint is first played and then held. Enough time passes here for the animation to end, so
    // the checks see the held hint on and the animated one off.
    engine.AdvanceSeconds(3.5);
    engine.RunFrames(3);
    EXPECT_TRUE(page->slots[8]->IsDug());
    EXPECT_TRUE(Shown(page->slots[8]->objHintHold));
    EXPECT_FALSE(Shown(page->slots[8]->objHintAni));
    // The dig may yield one of three items, so their counts are summed: exactly one in total
    // passes whichever came.
    EXPECT_EQ(DataManager::Instance().GetHaveItemCount(22102) +
                  DataManager::Instance().GetHaveItemCount(22103) +
                  DataManager::Instance().GetHaveItemCount(22104),
              1)
        << "the dug item reached the cache";
    // An assertion, because front() on an empty list is undefined.
    ASSERT_FALSE(support::AnalyticsNames().empty());
    EXPECT_EQ(support::AnalyticsNames().front(), "UseToken");
}

TEST_F(TheatreGarden, AFailedDigKeepsTheShovelAndTheCellAndNoShovelsOpenTheOffer) {
    Plant(1, 10, {});
    UICreationTheaterField* page = Open();
    ASSERT_NE(page, nullptr);
    // The server refuses the dig without digging.
    server.SetAnswerFilter([](const devserver::HttpRequest& request,
                              const std::function<devserver::HttpResponse()>&)
                               -> std::optional<devserver::HttpResponse> {
        // An empty optional lets the request through to the normal handler, so only digs are
        // refused. The handler passed as the second argument is never called, which leaves the
        // garden on the server as planted.
        if (request.path != "/v1/theatre/garden") {
            return std::nullopt;
        }
        devserver::HttpResponse response;
        // The refusal is carried by the code in the body; the response's other fields keep their
        // defaults.
        response.body = R"({"code":57003,"msg":""})";
        return response;
    });
    ASSERT_TRUE(Dig(*page, 0));
    // The filter must go before the retry below, which digs the same cell and needs the real
    // handler.
    server.SetAnswerFilter({});
    EXPECT_EQ(page->lbShovelCnt->Text(), "1/5");
    EXPECT_FALSE(page->slots[0]->IsDug());
    ASSERT_TRUE(Tap("Popup/UIPopupCommonNotice/UIPopupNormal/btnConfirm")) << "the refusal's notice";

    // The last shovel, then a tap without shovels: the offer, whose ticket adds one.
    ASSERT_TRUE(Dig(*page, 0));
    CloseRewardPopup();
    EXPECT_EQ(page->lbShovelCnt->Text(), "0/5");
    ASSERT_TRUE(Dig(*page, 1));
    auto* offer = Popup<UIPopupCommonBuyWealthAd>();
    ASSERT_NE(offer, nullptr) << "no shovel: the shovel offer";
    EXPECT_EQ(offer->data.itemId, UICreationTheaterField::SHOVEL_TICKET_ID);
    EXPECT_EQ(offer->data.adId, 1301);
    GiveItems(UICreationTheaterField::SHOVEL_TICKET_ID, 1);
    // The client's cached count is raised too, since GiveItems alone is not relied on to change
    // it. Using the ticket takes it back from 1 to 0, which the last line checks.
    DataManager::Instance().ChangeNormalItemNum(UICreationTheaterField::SHOVEL_TICKET_ID, 1);
    ASSERT_TRUE(Tap("Popup/UIPopupCommonBuyWealthAd/UIPopupNormal/objItem/btnUseItem"));
    ASSERT_TRUE(RunUntil([page] { return page->lbShovelCnt->Text() == "1/5"; }));
    EXPECT_EQ(DataManager::Instance().GetHaveItemCount(UICreationTheaterField::SHOVEL_TICKET_ID), 0);
}

TEST_F(TheatreGarden, ThePrizesCellReplantsTheGardenAndShovelsRefillOnTheServerClock) {
    Plant(5, 10, {1, 2});
    UICreationTheaterField* page = Open();
    ASSERT_NE(page, nullptr);
    EXPECT_FALSE(Shown(page->objRemainTime)) << "full shovels: no countdown";
    ASSERT_TRUE(Dig(*page, 9));
    ASSERT_TRUE(RunUntil([] { return LivePopup() != nullptr; }, support::Patience::Clock(3.0)));
    // Accepts either moment: the prize mark is still shown on the open cell, or the garden has
    // already been replanted and the cell is closed again.
    EXPECT_TRUE(Shown(page->slots[9]->objWinning) || !page->slots[9]->IsDug());
    EXPECT_EQ(DataManager::Instance().GetHaveItemCount(22101), 1) << "the grand prize";
    UIManager::Instance().RemovePopup();
    engine.RunFrames(2);
    // Slots 0 and 1 were open from the start and slot 9 was dug just now, so all three closed
    // means the whole history was dropped, not just the last dig.
    for (int idx : {0, 1, 9}) {
        EXPECT_FALSE(page->slots[static_cast<size_t>(idx)]->IsDug()) << "a new garden: " << idx;
    }
    EXPECT_NE(DataManager::Instance().serverTheatreData.garden_data.winning_position_id, 10);

    // The dig from full shovels started the refill at the dig's moment.
    EXPECT_EQ(page->lbShovelCnt->Text(), "4/5");
    engine.RunFrames(2);
    EXPECT_TRUE(Shown(page->objRemainTime));
    // Only the start is compared, because the rest of the text runs with the clock; an interval of
    // 1800 seconds stays under an hour.
    EXPECT_EQ(page->lbRemainTime->Text().substr(0, 3), "00:");
    // One second past the 1800-second interval makes one refill due. It takes 4 to 5, the cap, so
    // the countdown disappears as well.
    engine.AdvanceSeconds(1801);
    engine.RunFrames(2);
    EXPECT_EQ(page->lbShovelCnt->Text(), "5/5");
    EXPECT_FALSE(Shown(page->objRemainTime));
}

}  // namespace
}  // namespace crafttest
