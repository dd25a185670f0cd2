// The vending machine's three rules as tables: the way a pick is paid (slot 3 down to 1, the
// free pick over all), the way to pay shown when nothing is affordable, and the pick buttons'
// states; and the local deduction of what the server charged.

#include <optional>

#include <gtest/gtest.h>

#include "shop/vending_fixture.h"

namespace shoptest {
namespace {

using P = eVendingPayType;
using S = GachaCtrl::ePurchaseButtonState;

// The cases write the purse, tickets, machines and free-pick times into shared managers and then
// ask the logic, so a case has to set each value its answer depends on.
class VendingLogicTest : public VendingTest {
protected:
    VendingLogic logic;
};

// One row of the payment table: what the player holds, how many picks are asked for, and the
// record that should come back.
struct PayCase {
    const char* name;
    int coin;
    int freeSapphire;
    int tickets;
    int picks;
    // An empty optional means that no slot covers the whole price.
    std::optional<VendingPayData> expected;
};

TEST_F(VendingLogicTest, ThePickIsPaidByTheLowestAffordableSlot) {
    // Slot 1 coins 100, slot 2 free sapphires 10, slot 3 tickets 1 each; no free pick.
    AddMachine(5, {3, 2, 4}, {100, 10, 1}, 0, kCapsuleTicket, 0);
    // The record holds the way to pay, the slot counted from 1, and the price of all the picks
    // together. Ten picks at 100 coins cost 1000, so 500 coins fail slot 1 and slot 2 takes 10 x
    // 10 = 100 free sapphires. A price is never split: nine tickets pay for none of the ten.
    const PayCase cases[] = {
        {"coins cover one", 500, 50, 0, 1, VendingPayData{P::Coin, 1, 100}},
        {"coins short, sapphires cover", 50, 50, 0, 1, VendingPayData{P::FreeSapphire, 2, 10}},
        {"ten for coins", 1000, 0, 0, 10, VendingPayData{P::Coin, 1, 1000}},
        {"ten, coins short", 500, 100, 0, 10, VendingPayData{P::FreeSapphire, 2, 100}},
        {"only tickets", 0, 0, 1, 1, VendingPayData{P::Ticket, 3, 1}},
        {"nine tickets for ten", 0, 0, 9, 10, std::nullopt},
        {"ten tickets for ten", 0, 0, 10, 10, VendingPayData{P::Ticket, 3, 10}},
        {"nothing reaches", 99, 9, 0, 1, std::nullopt},
    };
    for (const PayCase& c : cases) {
        SCOPED_TRACE(c.name);
        // The in-app pool is kept full although no slot asks for it. With 9 free sapphires against
        // a price of 10, the last row still expects nothing, so in-app sapphires must not make up
        // the difference.
        SetPurse(c.coin, c.freeSapphire, 10000);
        SetTickets(c.tickets);
        EXPECT_EQ(logic.GetFinalVendingPickData(Machine(5), c.picks), c.expected);
    }
}

TEST_F(VendingLogicTest, TheFreePickIsDueByTheDeviceClockStrictlyAfterItsDelay) {
    AddMachine(5, {3, 2, 99}, {100, 10, 0}, 0, 0, 24);
    // A free pick belongs to no slot and costs nothing, hence slot 0 and price 0.
    const VendingPayData free{P::FreePick, 0, 0};
    // Never picked free: free even without any currency; ten picks never are.
    EXPECT_EQ(logic.GetFinalVendingPickData(Machine(5), 1), free);
    EXPECT_EQ(logic.GetFinalVendingPickData(Machine(5), 10), std::nullopt);
    struct Case {
        double hoursAgo;
        bool due;
    };
    // 1/3600 of an hour is one second. At exactly 24 hours the pick is still waiting; one second
    // later it is due.
    for (const Case c : {Case{23.9, false}, Case{24.0, false}, Case{24.0 + 1.0 / 3600, true}}) {
        SCOPED_TRACE(c.hoursAgo);
        FreePickedHoursAgo(5, c.hoursAgo);
        EXPECT_EQ(logic.GetFinalVendingPickData(Machine(5), 1) == free, c.due);
    }
    // The server clock far ahead changes nothing: the rule reads the device.
    FreePickedHoursAgo(5, 1.0);
    SetServerTime("2026-06-10 12:00:00");
    EXPECT_EQ(logic.GetFinalVendingPickData(Machine(5), 1), std::nullopt);
    // The last free pick was one hour ago, so 24 hours more make 25 and pass the delay.
    engine::DeviceClock::AdvanceOverride(std::chrono::hours(24));
    EXPECT_EQ(logic.GetFinalVendingPickData(Machine(5), 1), free);
}

TEST_F(VendingLogicTest, TheShownWayFallsBackToTheFirstCurrencySlot) {
    // Slot 1 takes tickets and slot 2 coins, so a fallback to coins has to step over the ticket
    // slot and report slot 2.
    AddMachine(5, {4, 3, 99}, {1, 100, 0}, 0, kCapsuleTicket, 24);
    // One hour into a 24-hour delay keeps the free pick out of the first two checks.
    FreePickedHoursAgo(5, 1.0);
    // No tickets, no coins: the coin slot, at its price for the picks.
    EXPECT_EQ(logic.GetFinalVendingPickDataIncludeNotEnoughNow(Machine(5), 1, true),
              (VendingPayData{P::Coin, 2, 100}));
    EXPECT_EQ(logic.GetFinalVendingPickDataIncludeNotEnoughNow(Machine(5), 10, false),
              (VendingPayData{P::Coin, 2, 1000}));
    // A due free pick: shown when asked for, else the same coin record.
    FreePickedHoursAgo(5, 30.0);
    EXPECT_EQ(logic.GetFinalVendingPickDataIncludeNotEnoughNow(Machine(5), 1, true),
              (VendingPayData{P::FreePick, 0, 0}));
    EXPECT_EQ(logic.GetFinalVendingPickDataIncludeNotEnoughNow(Machine(5), 1, false),
              (VendingPayData{P::Coin, 2, 100}));
    // Affordable tickets are shown as they are, once no free pick is due.
    FreePickedHoursAgo(5, 1.0);
    SetTickets(3);
    EXPECT_EQ(logic.GetFinalVendingPickDataIncludeNotEnoughNow(Machine(5), 1, false),
              (VendingPayData{P::Ticket, 1, 1}));
    // Slots of tickets only, or a slot kind 0 first: nothing to show.
    SetTickets(0);
    AddMachine(6, {4, 99, 99}, {1, 0, 0}, 0, kCapsuleTicket, 0);
    EXPECT_EQ(logic.GetFinalVendingPickDataIncludeNotEnoughNow(Machine(6), 1, true), std::nullopt);
    // Slot 2 could be shown by itself. Nothing is expected because a first slot of kind 0 ends the
    // search, while a ticket slot is only stepped over.
    AddMachine(7, {0, 3, 99}, {0, 100, 0}, 0, 0, 0);
    EXPECT_EQ(logic.GetFinalVendingPickDataIncludeNotEnoughNow(Machine(7), 1, true), std::nullopt);
}

TEST_F(VendingLogicTest, TheButtonsFollowTheOrderedRules) {
    struct Case {
        const char* name;
        std::array<int, 3> types;
        int ticket;
        int freeDelay;
        double freeHoursAgo;  // < 0: never picked free
        int tickets;
        S one;
        S ten;
    };
    // Each button is judged by its own count: one ticket turns the single pick into a ticket pick
    // but leaves the ten-pick normal, and ten tickets turn both. The free pick, due or waiting,
    // shows on the single button only. With all slot kinds 0, a ticket item is enough for the
    // ticket look, even with none held.
    const Case cases[] = {
        {"free pick due", {3, 99, 99}, 0, 24, -1, 0, S::FreePick, S::Normal},
        {"free pick waiting", {3, 99, 99}, 0, 24, 1, 0, S::FreePickWaiting, S::Normal},
        {"waiting, tickets held", {4, 3, 99}, kCapsuleTicket, 24, 1, 10, S::FreePickWaitingAndTicketPick,
         S::TicketPick},
        {"tickets held", {4, 3, 99}, kCapsuleTicket, 0, -1, 1, S::TicketPick, S::Normal},
        {"no slots, a ticket", {0, 0, 0}, kCapsuleTicket, 0, -1, 0, S::TicketPickNormal,
         S::TicketPickNormal},
        {"plain", {1, 2, 3}, 0, 0, -1, 0, S::Normal, S::Normal},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        AddMachine(9, c.types, {1, 100, 100}, 0, c.ticket, c.freeDelay);
        // Every row reuses machine 9, so the free-pick time of an earlier row must go before a row
        // that means "never picked free".
        DataManager::Instance().serverVendingFreePick.clear();
        if (c.freeHoursAgo >= 0) {
            FreePickedHoursAgo(9, c.freeHoursAgo);
        }
        SetTickets(c.tickets);
        EXPECT_EQ(logic.GetPurchaseBtnState(9, 1), c.one);
        EXPECT_EQ(logic.GetPurchaseBtnState(9, 10), c.ten);
    }
    EXPECT_EQ(logic.GetPurchaseBtnState(404, 1), S::None) << "a machine without a row";
}

TEST_F(VendingLogicTest, TheDeductionTakesThePoolTheServerNamesNeverBelowZero) {
    struct Case {
        const char* name;
        P type;
        int usage;
        int coin, freeSapphire, inapp, tickets;
        int coinAfter, freeAfter, inappAfter, ticketsAfter;
    };
    // In the first row 20 are charged against 5 free sapphires: the pool stops at 0 and the 40
    // in-app ones stay, so the missing 15 are not taken elsewhere.
    const Case cases[] = {
        {"free sapphires short stay in the free pool", P::FreeSapphire, 20, 0, 5, 40, 0, 0, 0, 40, 0},
        {"free sapphires", P::FreeSapphire, 20, 0, 30, 40, 0, 0, 10, 40, 0},
        {"in-app", P::InappSapphire, 30, 0, 100, 40, 0, 0, 100, 10, 0},
        {"coins", P::Coin, 3000, 3500, 0, 0, 0, 500, 0, 0, 0},
        {"coins short", P::Coin, 3000, 100, 0, 0, 0, 0, 0, 0, 0},
        {"tickets", P::Ticket, 10, 0, 0, 0, 12, 0, 0, 0, 2},
        {"free pick", P::FreePick, 0, 7, 7, 7, 7, 7, 7, 7, 7},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetPurse(c.coin, c.freeSapphire, c.inapp);
        SetTickets(c.tickets);
        ServerVendingResult result;
        result.vending_id = 2;
        result.vending_pay_type = c.type;
        result.vending_currency_usage = c.usage;
        VendingLogic::DeductUsage(result);
        // All pools are checked in every row, so a deduction from the wrong one shows up too.
        const PlayerData& me = *DataManager::Instance().m_cMyInfo;
        EXPECT_EQ(me.coin, c.coinAfter);
        EXPECT_EQ(me.free_sapphire, c.freeAfter);
        EXPECT_EQ(me.inapp_sapphire, c.inappAfter);
        // The combined sapphire count must follow the two pools after a deduction, for example 10
        // + 40 = 50 in the second row.
        EXPECT_EQ(me.sapphire, c.freeAfter + c.inappAfter);
        EXPECT_EQ(ClientItem(kCapsuleTicket), c.ticketsAfter);
    }
}

TEST_F(VendingLogicTest, APityRewardOfThisMachineChoosesTheRareCutScene) {
    EXPECT_EQ(VendingLogic::CutSceneName(1, {1, 3, 5}), "vending_capsule");
    // Reward 6 is machine 1's pity reward, and it is found in the middle of the list, so its
    // position does not matter.
    EXPECT_EQ(VendingLogic::CutSceneName(1, {1, 6, 5}), "vending_capsule_rare");
    EXPECT_EQ(VendingLogic::CutSceneName(2, {6}), "vending_capsule") << "another machine's pity";
    EXPECT_EQ(VendingLogic::CutSceneName(404, {6}), "") << "no look row";
}

}  // namespace
}  // namespace shoptest
