// The lucky shop's purchase flow: its decision chain and the one-pool sapphire rule as tables,
// then draws over loopback for coins, sapphires, tickets and a free pick, each leaving the client
// holding what the stand-in holds; and the answer's raffle count and totals.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/GameManager.h"
#include "core/TimeManager.h"
#include "devserver/faults.h"
#include "net/NetworkManager.h"
#include "shop/currency/SapphirePool.h"
#include "ui/UIPopupCommonNotice.h"
#include "shop_fixture.h"

namespace shoptest {
namespace {

namespace json = boost::json;
using nettest::BodyOf;

using Buy = GachaCtrl::eBuyStep;
using Send = GachaCtrl::eSendStep;
using Button = GachaCtrl::ePurchaseButtonState;

class GachaFlow : public ShopTest {
protected:
    // A record with count 0 is not the same as no record: 0 means the free pick is still waiting
    // for its timer, while a missing record means the row has none to offer.
    static void SetFreePick(int row, int count) {
        ServerGachaFreePickData pick;
        pick.freeProductID = row;
        pick.currentPickCount = count;
        DataManager::Instance().freePickDataDic[row] = pick;
    }
    static void SetTickets(int item, int count) {
        DataManager& data = DataManager::Instance();
        // ChangeNormalItemNum takes a difference, so the wanted number is turned into one: with 3
        // held and 10 wanted it adds 7.
        data.ChangeNormalItemNum(item, count - data.GetHaveItemCount(item));
    }
    // The number left is the number of entries in the list, filed under 5 and then season 3. The
    // season row for shop 50 has to exist as well, so that the picks can be found. A count of 0
    // files an empty list, which is a different state from no list at all.
    static void SetLeftPicks(int count) {
        TableManager::ShopEventDurationData season;
        season.lucky_shop_id = 50;
        season.season = 3;
        TableManager::Instance().shopEventDurationDataList = {season};
        std::vector<ServerGachaLeftPickData> picks(static_cast<size_t>(count),
                                                    ServerGachaLeftPickData{5, 3, 501});
        DataManager::Instance().leftPickDataDic[5][3] = picks;
    }
    // Clears what the helpers above write, so no case depends on the one before it. The shop table
    // and the purse are left alone.
    void FreshState() {
        DataManager& data = DataManager::Instance();
        data.freePickDataDic.clear();
        data.leftPickDataDic.clear();
        data.ServerItemDataDict.clear();
        TableManager::Instance().shopEventDurationDataList.clear();
    }

    // Runs a draw's answer and its presentation until the result is on screen.
    bool DrawSettles() {
        // The reward list is static and can still hold an earlier draw, so it is not enough alone.
        // The request must also be answered, and the back button, which is off during the
        // presentation, must be on again.
        return RunUntil([] {
            return !NetworkManager::Instance().HasPendingRequest() &&
                   UIManager::Instance().isEnableAndroidBackButton &&
                   !GachaCtrl::luckyShopReward.empty();
        });
    }
    void ExpectClientHoldsWhatTheStandInHolds() {
        const PlayerData& me = *DataManager::Instance().m_cMyInfo;
        EXPECT_EQ(me.coin, StandInNumber("coin"));
        EXPECT_EQ(me.free_sapphire, StandInNumber("free_sapphire"));
        EXPECT_EQ(me.inapp_sapphire, StandInNumber("inapp_sapphire"));
        // The total is stored beside the two pools, so it must be kept in step whenever either of
        // them changes.
        EXPECT_EQ(me.sapphire, me.free_sapphire + me.inapp_sapphire);
        EXPECT_EQ(ClientWears(), StandInWears());
        for (int item : {29001, 29002, 29003, 1001, 4000}) {
            EXPECT_EQ(ClientItem(item), StandInItem(item)) << "item " << item;
        }
    }
};

// The order of the checks is what matters here. Several rows would satisfy more than one of them,
// and the expected step shows which one is asked first.
TEST_F(GachaFlow, TheBuyChecksStopOrHandOnInTheirOrder) {
    struct Case {
        const char* name;
        int row;
        int freePick;  // -1: no record
        int tickets;   // of the row's ticket item
        int leftPicks; // -1: none filed
        Buy expected;
    };
    // Row 50 draws ten at a time: with 0 picks left it is exhausted, with 3 it falls short of the
    // ten, and with exactly 10 it goes on. Row 11 has the same edge for tickets, where 10 bring up
    // the confirmation and 9 fall back to currency. On row 30 the ticket-only stop comes before
    // the free pick.
    const Case cases[] = {
        {"a row the table lacks", 999, -1, 0, -1, Buy::Missing},
        {"the tutorial draw skips every check", 1, 0, 0, 0, Buy::Tutorial},
        {"a limited shop with no picks filed", 50, -1, 0, -1, Buy::Exhausted},
        {"a limited shop with none left", 50, -1, 0, 0, Buy::Exhausted},
        {"a limited ten-draw with three left", 50, -1, 0, 3, Buy::Undercount},
        {"a limited ten-draw with ten left", 50, -1, 0, 10, Buy::Request},
        {"enough tickets ask to use them", 11, -1, 10, -1, Buy::TicketConfirm},
        {"one ticket short pays in currency", 11, -1, 9, -1, Buy::Request},
        {"a free pick outranks tickets", 10, 1, 5, -1, Buy::Request},
        {"a ticket-only row without tickets does nothing", 30, -1, 0, -1, Buy::TicketOnlyStop},
        {"a free pick does not lift the ticket-only stop", 30, 1, 0, -1, Buy::TicketOnlyStop},
        {"a ticket-only row with its ticket", 30, -1, 1, -1, Buy::TicketConfirm},
    };
    for (const Case& c : cases) {
        FreshState();
        if (c.freePick >= 0) {
            SetFreePick(c.row, c.freePick);
        }
        // Looked up with find because row 999 must stay missing. The index operator would insert
        // an empty row, and the first case could then no longer report Missing.
        const auto row = TableManager::Instance().luckyShopDic.find(c.row);
        if (row != TableManager::Instance().luckyShopDic.end() && row->second.free_pick_item_id) {
            SetTickets(row->second.free_pick_item_id, c.tickets);
        }
        if (c.leftPicks >= 0) {
            SetLeftPicks(c.leftPicks);
        }
        EXPECT_EQ(GachaCtrl::DecideBuy(c.row), c.expected) << c.name;
    }
}

// This is the second decision, taken once the buy checks let a draw through. Row 11 shows the
// effect of the flag: with the choice allowed it offers the two pools, and without it the same row
// pays from the total.
TEST_F(GachaFlow, TheCurrencyDecidesHowADrawIsPaid) {
    struct Case {
        const char* name;
        int row;
        bool freePick;
        bool choiceAllowed;
        Send expected;
    };
    const Case cases[] = {
        {"no such row", 999, false, true, Send::Missing},
        {"the tutorial draw is sent at once", 1, false, true, Send::FreeDraw},
        {"a free pick is sent at once", 10, true, true, Send::FreeDraw},
        {"an in-app row", 12, false, true, Send::InappSapphire},
        {"a sapphire row with an in-app twin offers the pools", 11, false, true, Send::ChoosePool},
        {"a re-draw from the result does not", 11, false, false, Send::TotalSapphire},
        {"a sapphire row without a twin", 71, false, true, Send::TotalSapphire},
        {"a coin row", 20, false, true, Send::Coin},
    };
    for (const Case& c : cases) {
        FreshState();
        if (c.freePick) {
            SetFreePick(c.row, 1);
        }
        EXPECT_EQ(GachaCtrl::DecideSend(c.row, c.choiceAllowed), c.expected) << c.name;
    }
}

// Free picks are looked at first, then tickets, then the price. Row 10 has a record with count 0,
// so it shows waiting, with or without the ticket hint. Row 11 needs ten tickets: 3 leave it at
// the normal price button.
TEST_F(GachaFlow, TheBuyButtonShowsFreePicksAndTicketsBeforeThePrice) {
    struct Case {
        const char* name;
        int row;
        int freePick;
        int tickets;
        Button expected;
    };
    const Case cases[] = {
        {"a free pick ready", 10, 1, 0, Button::FreePick},
        {"waiting, with tickets", 10, 0, 1, Button::FreePickWaitingAndTicketPick},
        {"waiting, without tickets", 10, 0, 0, Button::FreePickWaiting},
        {"a row without tickets", 20, -1, 0, Button::Normal},
        {"tickets held", 11, -1, 10, Button::TicketPick},
        {"too few tickets", 11, -1, 3, Button::Normal},
        {"a ticket-only row without them", 31, -1, 0, Button::TicketPickNormal},
    };
    for (const Case& c : cases) {
        FreshState();
        if (c.freePick >= 0) {
            SetFreePick(c.row, c.freePick);
        }
        // The index operator is fine here since each row in the cases exists in the table. The
        // reference points into that table, and its address is what the button check takes.
        const TableManager::LuckyShopData& row = TableManager::Instance().luckyShopDic[c.row];
        if (row.free_pick_item_id != 0) {
            SetTickets(row.free_pick_item_id, c.tickets);
        }
        EXPECT_EQ(GachaCtrl::GetPurchaseBtnState(&row), c.expected) << c.name;
    }
    // A null row is accepted and gives None, so a caller without a row needs no check of its own.
    EXPECT_EQ(GachaCtrl::GetPurchaseBtnState(nullptr), Button::None);
}

// Each case is run twice, through the bare rule and through the player record's own spend, so the
// two cannot drift apart. With 299 free and 300 in-app, a price of 300 takes all 300 in-app and
// leaves the 299 untouched.
TEST_F(GachaFlow, ASapphirePriceIsPaidWholeFromOnePool) {
    struct Case {
        int free;
        int inapp;
        int price;
        eSapphirePool pool;
    };
    const Case cases[] = {
        {300, 0, 300, eSapphirePool::free},     // the free pool exactly covers it
        {300, 500, 300, eSapphirePool::free},   // free first, though in-app could
        {299, 300, 300, eSapphirePool::inapp},  // one short of free: in-app whole
        {200, 200, 300, eSapphirePool::shortage},  // together they would, but never split
        {0, 0, 1, eSapphirePool::shortage},
        {0, 0, 0, eSapphirePool::free},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(PickSapphirePool(c.free, c.inapp, c.price), c.pool)
            << c.free << "/" << c.inapp << " for " << c.price;
        // The player record's spend keeps to the same rule.
        PlayerData& me = *DataManager::Instance().m_cMyInfo;
        // The in-app amount comes first here, the reverse of PickSapphirePool's order. Swapped
        // numbers would still compile and would fill the wrong pools.
        me.SetSapphire(c.inapp, c.free);
        const bool paid = me.UseSapphire(c.price);
        EXPECT_EQ(paid, c.pool != eSapphirePool::shortage);
        // On a shortage both pools must stay as they were. A price of 0 is paid from the free pool
        // even when that is empty, which leaves it at 0.
        EXPECT_EQ(me.free_sapphire, c.pool == eSapphirePool::free ? c.free - c.price : c.free);
        EXPECT_EQ(me.inapp_sapphire, c.pool == eSapphirePool::inapp ? c.inapp - c.price : c.inapp);
    }
}

// ---- over loopback ----

TEST_F(GachaFlow, ACoinDrawAsksThenPaysTheServersTotal) {
    CopyPurseFromStandIn();
    GachaCtrl::BuyLuckyShop(20);
    ASSERT_NE(CommonPopup(), nullptr) << "the coin confirmation";
    EXPECT_TRUE(Received("/v1/lucky_shop").empty()) << "nothing is sent before the confirm";
    ASSERT_TRUE(TapCommon("btnConfirm"));
    ASSERT_TRUE(DrawSettles());

    const auto sent = Received("/v1/lucky_shop");
    ASSERT_EQ(sent.size(), 1u);
    // The full key list is compared, so a ticket_id slipped into a draw paid in coins would fail
    // here.
    EXPECT_EQ(nettest::KeysOf(BodyOf(sent[0])),
              (std::vector<std::string>{"session", "product_id"}));
    EXPECT_EQ(StandInNumber("coin"), 15200 - 5000);
    ExpectClientHoldsWhatTheStandInHolds();
    ASSERT_EQ(GachaCtrl::luckyShopReward.size(), 1u);
    EXPECT_EQ(GachaCtrl::luckyShopReward[0].rewardType, eRewardType::Wear);
}

TEST_F(GachaFlow, ATenDrawForSapphiresStoresEachWearOnceWithTheBonus) {
    ASSERT_TRUE(game.SetUserValue(kMina, "lucky_seed", 7));
    // Two copies of a wear she owns and picks that repeat: counts must not be inflated.
    CopyPurseFromStandIn();
    GachaCtrl::BuyLuckyShop(13);  // the in-app ten-draw
    ASSERT_NE(CommonPopup(), nullptr) << "the in-app spend confirmation";
    ASSERT_TRUE(TapCommon("btnConfirm"));
    ASSERT_TRUE(DrawSettles());

    // 300 - 270 leaves 30 in the in-app pool, and the 120 free sapphires must not be touched,
    // although other rows spend the free pool first.
    EXPECT_EQ(StandInNumber("inapp_sapphire"), 30) << "270 from the in-app pool";
    EXPECT_EQ(StandInNumber("free_sapphire"), 120);
    ExpectClientHoldsWhatTheStandInHolds();
    EXPECT_EQ(ClientItem(29001), 10) << "one mileage per pick";
    int drawn = 0;
    for (const RewardInfo& reward : GachaCtrl::luckyShopReward) {
        // Adds up the counts rather than the entries, because a wear drawn more than once may
        // stand in one entry with a higher count.
        drawn += reward.Count;
    }
    EXPECT_EQ(drawn, 11) << "ten picks and the bonus";
    EXPECT_TRUE(UIManager::Instance().isEnableAndroidBackButton);
}

TEST_F(GachaFlow, ATicketTenDrawTakesTheTicketsAndSendsTheirId) {
    GiveItems(29002, 10);
    CopyPurseFromStandIn();
    GachaCtrl::BuyLuckyShop(11);
    ASSERT_NE(CommonPopup(), nullptr) << "the ticket confirmation";
    ASSERT_TRUE(TapCommon("btnConfirm"));
    ASSERT_TRUE(DrawSettles());

    // at(0) throws when nothing was sent, which fails the test instead of reading past the end of
    // an empty list.
    const json::object body = BodyOf(Received("/v1/lucky_shop").at(0));
    EXPECT_EQ(body.at("ticket_id").as_int64(), 29002);
    // The ten tickets are the whole price: none are left, and both sapphire pools keep their
    // starting amounts.
    EXPECT_EQ(StandInItem(29002), 0);
    EXPECT_EQ(StandInNumber("free_sapphire"), 120) << "no sapphires for a ticket draw";
    EXPECT_EQ(StandInNumber("inapp_sapphire"), 300);
    ExpectClientHoldsWhatTheStandInHolds();
}

TEST_F(GachaFlow, AFreePickIsSentWithoutAskingAndRestartsItsTimer) {
    CopyPurseFromStandIn();
    bool read = false;
    NetworkManager::Instance().RequestGetinfoGachaShop([&read](const ParameterArray& results) {
        DataManager::Instance().InitServerGachaShopData(
            *std::any_cast<json::value>(&results.at(0)));
        read = true;
    });
    ASSERT_TRUE(RunUntil([&read] { return read; }));
    ASSERT_EQ(DataManager::Instance().freePickDataDic.at(10).currentPickCount, 1);

    GachaCtrl::BuyLuckyShop(10);
    EXPECT_EQ(CommonPopup(), nullptr) << "no confirmation for a free pick";
    ASSERT_TRUE(DrawSettles());
    const auto sent = Received("/v1/lucky_shop");
    // The shop info was asked for on the same path, so that request is the first entry and the
    // draw is the second.
    ASSERT_EQ(sent.size(), 2u);
    EXPECT_EQ(sent[1].method, "POST");
    EXPECT_EQ(nettest::KeysOf(BodyOf(sent[1])), (std::vector<std::string>{"session", "product_id"}));
    const ServerGachaFreePickData& pick = DataManager::Instance().freePickDataDic.at(10);
    EXPECT_EQ(pick.currentPickCount, 0);
    const DateTime now = TimeManager::Instance().presentServerTime();
    // A window of five seconds is allowed, because the clock goes on between the answer and this
    // check.
    EXPECT_TRUE(pick.lastPickTime <= now && pick.lastPickTime >= now.AddSeconds(-5))
        << "the timer restarts from the server time of the answer";
    EXPECT_EQ(StandInNumber("free_sapphire"), 120) << "free";
    ExpectClientHoldsWhatTheStandInHolds();
    EXPECT_EQ(ClientItem(29001), 1);
}

// A ticket-only row that gives items, not wears. Ten tickets must put ten items in the inventory,
// and the result must list them as items, again counted by amount.
TEST_F(GachaFlow, AnItemTicketDrawPutsEveryItemInTheInventoryAndShowsThem) {
    GiveItems(29003, 10);
    CopyPurseFromStandIn();
    GachaCtrl::BuyLuckyShop(31);
    ASSERT_TRUE(TapCommon("btnConfirm"));
    ASSERT_TRUE(DrawSettles());
    ExpectClientHoldsWhatTheStandInHolds();
    int shown = 0;
    for (const RewardInfo& reward : GachaCtrl::luckyShopReward) {
        EXPECT_EQ(reward.rewardType, eRewardType::Item);
        shown += reward.Count;
    }
    EXPECT_EQ(shown, 10);
}

TEST_F(GachaFlow, ASapphireShortageSendsNothing) {
    ASSERT_TRUE(game.SetUserRecordValue(kMina, "free_sapphire", 200));
    ASSERT_TRUE(game.SetUserRecordValue(kMina, "inapp_sapphire", 200));
    CopyPurseFromStandIn();
    GachaCtrl::BuyLuckyShop(71);  // 450, no in-app twin
    engine.RunFrames(3);
    EXPECT_NE(CommonPopup(), nullptr) << "the shortage offer";
    // Leaves real time for a stray request to arrive, so that the empty record below means
    // something.
    RunFor(std::chrono::milliseconds(100));
    EXPECT_TRUE(Received("/v1/lucky_shop").empty());
    EXPECT_EQ(DataManager::Instance().m_cMyInfo->free_sapphire, 200);
}

// ---- the answer ----

TEST_F(GachaFlow, ARaffleTicketIsTakenOnlyWhenWonAndTheServersCountWins) {
    struct Case {
        const char* name;
        const char* raffleYn;     // nullptr: absent
        const char* raffleCount;  // nullptr: absent
        int before;
        int after;
        bool won;
    };
    // Winning takes one ticket, 5 to 4, but never below 0. A count in the answer replaces that
    // sum, so 5 with "7" becomes 7 and not 6. Text that is no number is ignored, a negative count
    // ends at 0, and a count without the flag changes the number but is no win.
    const Case cases[] = {
        {"not won", "N", nullptr, 5, 5, false},
        {"won", "Y", nullptr, 5, 4, true},
        {"won, in small letters", "y", nullptr, 5, 4, true},
        {"won with none left stays at 0", "Y", nullptr, 0, 0, true},
        {"the server's count", "Y", "7", 5, 7, true},
        {"a count alone", nullptr, "3", 5, 3, false},
        {"a count that does not read", "N", "many", 5, 5, false},
        {"a negative count", nullptr, "-2", 5, 0, false},
    };
    CopyPurseFromStandIn();
    for (const Case& c : cases) {
        DataManager::Instance().leftGoldTicketCount = c.before;
        // The pick list is empty, so the raffle fields are the only thing that differs between the
        // cases.
        json::object msg{{"collect_data", json::object{{"pick_up_result", json::array()}}},
                         {"addtional_result", "-1"}};
        // The keys are added only when the case has them. Absent is a state of its own here, not
        // the same as an empty text.
        if (c.raffleYn != nullptr) {
            msg["raffle_yn"] = c.raffleYn;
        }
        if (c.raffleCount != nullptr) {
            msg["raffle_cnt"] = c.raffleCount;
        }
        // The handler is called directly with two texts, the answer and the body of the request it
        // belongs to, so no network takes part.
        GachaCtrl::OnRecvLuckyShop(Utils::ToParameter(
            json::serialize(json::object{{"code", 0}, {"msg", msg}}),
            std::string(R"({"session":"s","product_id":70})")));
        EXPECT_EQ(DataManager::Instance().leftGoldTicketCount, c.after) << c.name;
        EXPECT_EQ(GachaCtrl::hasRealPrize, c.won) << c.name;
    }
}

// The totals are taken as they come, not as a price to subtract: coins go up from 15200 to 20000.
// The numbers arrive as text, and the combined sapphires must follow, 500 + 310 = 810.
TEST_F(GachaFlow, TheServersTotalsReplaceThePoolsEvenWhenTheyGrow) {
    CopyPurseFromStandIn();
    const json::object msg{
        {"collect_data", json::object{{"pick_up_result", json::array()}}},
        {"addtional_result", "-1"},
        {"user_finance_data",
         json::object{{"coin", "20000"}, {"free_sapphire", "500"}, {"inapp_sapphire", "310"}}}};
    // The answer's msg may come as text.
    GachaCtrl::OnRecvLuckyShop(Utils::ToParameter(
        json::serialize(json::object{{"code", 0}, {"msg", json::serialize(msg)}}),
        std::string(R"({"session":"s","product_id":70})")));
    const PlayerData& me = *DataManager::Instance().m_cMyInfo;
    EXPECT_EQ(me.coin, 20000);
    EXPECT_EQ(me.free_sapphire, 500);
    EXPECT_EQ(me.inapp_sapphire, 310);
    EXPECT_EQ(me.sapphire, 810);
}

// A draw answered with the right code but a payload that does not read: the server has taken the
// price and handed the wears over, so the client shows no result and takes nothing as drawn; the
// transport's notice starts the game again from the title, whose load tells the client all.
class GachaUnreadable : public GachaFlow, public ::testing::WithParamInterface<devserver::Fault> {};

TEST_P(GachaUnreadable, ADrawWhosePayloadDoesNotReadIsTheTransportsNotice) {
    CopyPurseFromStandIn();
    // The list is static, so it is emptied first. Otherwise rewards left by an earlier draw would
    // spoil the check at the end that nothing was shown.
    GachaCtrl::luckyShopReward.clear();
    const int sapphires = DataManager::Instance().m_cMyInfo->inapp_sapphire;
    const auto wears = ClientWears();
    const int mileage = ClientItem(29001);
    game.Faults().FailNext("POST", "/v1/lucky_shop", GetParam());
    GachaCtrl::BuyLuckyShop(13);  // the in-app ten-draw
    ASSERT_TRUE(TapCommon("btnConfirm"));
    // The spend confirmation is a common popup too, so the wait asks for the notice type and not
    // just for a popup.
    ASSERT_TRUE(RunUntil([] {
        return dynamic_cast<UIPopupCommonNotice*>(CommonPopup()) != nullptr &&
               !NetworkManager::Instance().HasPendingRequest();
    }));
    EXPECT_EQ(StandInNumber("inapp_sapphire"), sapphires - 270) << "the server drew";
    EXPECT_EQ(DataManager::Instance().m_cMyInfo->inapp_sapphire, sapphires);
    EXPECT_EQ(ClientWears(), wears);
    EXPECT_EQ(ClientItem(29001), mileage) << "no mileage for a draw not read";
    EXPECT_TRUE(GachaCtrl::luckyShopReward.empty());
    // The restart begins only when the notice is confirmed, and the dropped login is the sign of
    // it.
    ASSERT_TRUE(TapCommon("btnConfirm"));
    EXPECT_TRUE(RunUntil([] { return !GameManager::Instance().isLogined; }))
        << "the game starts again";
}

INSTANTIATE_TEST_SUITE_P(Faults, GachaUnreadable,
                         ::testing::Values(devserver::Fault::KeysMissing,
                                           devserver::Fault::WrongTypes),
                         [](const auto& info) {
                             // Names each run after its fault in place of a bare index. The test
                             // library accepts only letters, digits and underscores here, and the
                             // names must differ from each other.
                             return info.param == devserver::Fault::KeysMissing ? "KeysMissing"
                                                                                : "WrongTypes";
                         });

}  // namespace
}  // namespace shoptest
