/*
 * Puts the vending part of the shop into one known state before each test and offers helpers to
 * move away from it. SetUp lets the base fixture start first, then replaces the vending tables,
 * drops the server's vending records and empties the purse. The tables and the player's data sit
 * in singletons, so whatever a test changes there stays until the next SetUp writes over it. The
 * clock override must be set before FreePickedHoursAgo is used, because that helper counts back
 * from the device clock.
 */
#pragma once
// The vending tests: the shops' start with the sample machines of the stand-in's catalogue in
// the table store (vending.json as tools/vending_content.py writes it), the device clock frozen,
// and helpers that set a machine's slots, the player's purse and free-pick records.

#include <chrono>
#include <string>

#include "engine/device_clock.h"
#include "player/DataManager.h"
#include "player/PlayerData.h"
#include "shop/shop_fixture.h"
#include "shop/vending/VendingLogic.h"
#include "tables/TableManager.h"

namespace shoptest {

// Used both as the item that machine 2 takes as its ticket and as the item that reward 7 gives.
inline constexpr int kCapsuleTicket = 29004;

class VendingTest : public ShopTest {
protected:
    void SetUp() override {
        ShopTest::SetUp();
        // The device's UTC clock, which the free pick reads: the server day's noon.
        engine::DeviceClock::SetOverride(
            DateTime::ParseExact("2026-05-10 12:00:00")->ToTimePoint(), std::chrono::minutes(0));
        TableManager& tables = TableManager::Instance();
        // Emptied rather than overwritten, so that no row left by the base fixture can add a
        // machine or reward beyond those below.
        tables.vendingDic.clear();
        tables.vendingRewardDic.clear();
        tables.vendingPityDic.clear();
        tables.vendingUIDic.clear();
        // Machine 1 asks 30, 30 or 3000 by slot, has pity at 50 picks, names no ticket item and
        // has a free pick delay of 24.
        AddMachine(1, {1, 2, 3}, {30, 30, 3000}, 50, 0, 24);
        // Machine 2 has neither pity nor a free pick delay; its first slot costs 1 and its second
        // 1000.
        AddMachine(2, {4, 3, 99}, {1, 1000, 0}, 0, kCapsuleTicket, 0);
        // The columns are reward id, coins and wear id. Rows 2, 5 and 7 are zero here because
        // their contents do not fit these columns and are filled in the loop.
        const int rows[][3] = {{1, 500, 0}, {2, 0, 0}, {3, 0, 702}, {4, 0, 703},
                               {5, 0, 0},   {6, 0, 701}, {7, 0, 0}, {8, 0, 504}, {9, 200, 0}};
        for (const auto& row : rows) {
            TableManager::VendingReward reward;
            reward.id = row[0];
            reward.coin = row[1];
            reward.wear_id = row[2];
            // The count follows the id, so a reward without a wear also has a wear count of 0.
            reward.wear_cnt = row[2] != 0 ? 1 : 0;
            if (row[0] == 2) {
                reward.free_sapphire = 10;
            } else if (row[0] == 5) {
                reward.heart = 5;
            } else if (row[0] == 7) {
                reward.item_id = kCapsuleTicket;
                reward.item_cnt = 1;
            }
            tables.vendingRewardDic[reward.id] = reward;
        }
        TableManager::VendingPity pity;
        pity.id = 1;
        pity.vending_id = 1;
        // Reward 6 is the row that carries wear 701.
        pity.reward_id = 6;
        tables.vendingPityDic[1] = pity;
        for (int id : {1, 2}) {
            TableManager::VendingUI look;
            look.id = id;
            look.sequence = id;
            look.category_name = "vending_tab_" + std::to_string(id);
            look.vending_name = "vending_name_" + std::to_string(id);
            look.vending_desc = "vending_desc_" + std::to_string(id);
            look.img1 = "vending_" + std::to_string(id) + "_1";
            look.img2 = look.img3 = look.img4 = look.img5 = look.img6 = "0";
            look.cutscene = "vending_capsule";
            look.cutscene_rare = "vending_capsule_rare";
            tables.vendingUIDic[id] = look;
        }
        DataManager& data = DataManager::Instance();
        // A free pick recorded by an earlier test would otherwise still count against this one.
        data.serverVendingData.clear();
        data.serverVendingFreePick.clear();
        SetPurse(0, 0, 0);
    }
    void TearDown() override {
        // Cleared before the base is torn down, so the frozen time does not reach later tests.
        engine::DeviceClock::ClearOverride();
        ShopTest::TearDown();
    }

    // Writes the row under its id, replacing an earlier one, and returns a reference to the stored
    // row, so a test can alter a field afterwards. The sale period runs from 2024 to 2099, which
    // keeps the frozen day of 2026 inside it.
    static TableManager::Vending& AddMachine(int id, std::array<int, 3> types,
                                             std::array<int, 3> prices, int pity, int ticket,
                                             int freeDelay) {
        TableManager::Vending row;
        row.id = id;
        row.type1 = types[0];
        row.type2 = types[1];
        row.type3 = types[2];
        row.type1_cnt = prices[0];
        row.type2_cnt = prices[1];
        row.type3_cnt = prices[2];
        row.pity_cnt = pity;
        row.ticket_item_id = ticket;
        row.free_pick_delay = freeDelay;
        row.start_date = "2024-01-01 00:00:00";
        row.end_date = "2099-12-31 23:59:59";
        row.tenth_bonus = id == 1 ? 1 : 0;
        return TableManager::Instance().vendingDic[id] = row;
    }
    // Uses at(), which throws for an unknown id instead of adding a blank machine.
    static const TableManager::Vending& Machine(int id) {
        return TableManager::Instance().vendingDic.at(id);
    }
    static void SetPurse(int coin, int freeSapphire, int inappSapphire) {
        PlayerData& me = *DataManager::Instance().m_cMyInfo;
        me.coin = coin;
        // SetSapphire takes the paid amount first, the reverse of this helper's own parameter
        // order.
        me.SetSapphire(inappSapphire, freeSapphire);
    }
    static void SetTickets(int count) {
        DataManager& data = DataManager::Instance();
        // Passes a difference, not a total: going from 3 tickets to 1 passes -2.
        data.ChangeNormalItemNum(kCapsuleTicket, count - data.GetHaveItemCount(kCapsuleTicket));
    }
    // The machine's last free pick, `hoursAgo` before the device clock.
    static void FreePickedHoursAgo(int machine, double hoursAgo) {
        const DateTime now = DateTime::FromTimePoint(engine::DeviceClock::NowUtc());
        user_vending_free_pick record;
        record.vending_id = machine;
        // Fractions of an hour work too: at noon on 10 May, 23.5 hours ago is 12:30 on 9 May.
        record.last_free_pick_time = now.AddHours(-hoursAgo).ToString();
        DataManager::Instance().serverVendingFreePick[machine] = record;
    }
};

}  // namespace shoptest
