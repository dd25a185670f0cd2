// The room's writes over the stand-in: a layout furnished, saved and loaded back; the room level
// raised for its price; sales within the copies not placed; refusals told to the player.

#include "room/InteriorRules.h"
#include "room/RoomEdits.h"
#include "room/Snapshot.h"
#include "room_fixture.h"
#include "ui/LoadingManager.h"

namespace roomtest {
namespace {

using InteriorRules::Outcome;

class RoomEditsTest : public RoomTest {
protected:
    static constexpr int kSampleCoins = 15200;
    void SetUp() override {
        RoomTest::SetUp();
        // Every key gets a sentence of its own, so comparing NoticeText with one of them also
        // shows which of the three refusals was told.
        SetTexts({{"txt_common_error", "Error"},
                  {"btn_common_confirm", "OK"},
                  {RoomEdits::kSaveFailed, "The room was not saved."},
                  {RoomEdits::kSellFailed, "The prop was not sold."},
                  {RoomEdits::kLvUpFailed, "The room was not expanded."},
                  {"txt_btn_upgrade", "Expand"},
                  {"txt_btn_done", "Done"},
                  {"txt_msg_max_capacity_expanded", "Capacity is now {0}."}});
        SignIn(kMina);
    }

    // The own room as the hub loads it, and the editor's working copy of it. The account record
    // holds the sample's coins, as the login leaves it.
    std::shared_ptr<OwnSpace> LoadOwnRoom() {
        // The coins are put back to 15200 on each load, so the sums in the cases start from a
        // known total.
        DataManager::Instance().m_cMyInfo->coin = kSampleCoins;
        CancellationTokenSource page;
        auto task = NetworkManager::Instance().RequestMyspaceOwnPageData(page.Token());
        Settle();
        RunUntil([&] { return task.IsDone(); });
        EXPECT_TRUE(task.IsCompleted());
        // EXPECT_TRUE records the failure but runs on, and ASSERT cannot be used in a function
        // that returns a value. The null return keeps Result from being read on a failed load, and
        // each caller stops on it with ASSERT_NE.
        if (!task.IsCompleted()) {
            return nullptr;
        }
        return SnapshotableUIPage<OwnSpace>::GenerateSnapshot(*task.Result()).value;
    }

    // The tapped cell carries the count from the room's own inventory, as the rules weigh the
    // copies owned against those placed. Every tap asks for the same spot, so cases tell props
    // apart by id and not by position.
    static Outcome Tap(OwnSpace& room, int propId) {
        return InteriorRules::OnClickCell(room, {propId, room.inventory_data->GetPropCount(propId)},
                                          {50.0f, 20.0f, 0.0f}, kMina);
    }

    bool Save(const std::shared_ptr<OwnSpace>& copy) {
        // Empty means no answer yet, which is different from an answer of false; the wait below
        // ends on either answer.
        std::optional<bool> saved;
        RoomEdits::SaveInterior(copy, [&](bool ok) { saved = ok; });
        Settle();
        RunUntil([&] { return saved.has_value(); });
        engine.RunFrames(2);
        // False covers both a refusal and an answer that did not come within the wait. A case that
        // expects a refusal therefore checks the notice as well.
        return saved.value_or(false);
    }

    static bool Indicating() {
        return LoadingManager::Instance().Indicator(RoomEdits::kWriteLoadingKey) != nullptr;
    }
};

TEST_F(RoomEditsTest, AFurnishedRoomIsSavedAndLoadsBackEqual) {
    auto copy = LoadOwnRoom();
    ASSERT_NE(copy, nullptr);
    // The four taps reach different parts of the room: layablePropList, bgProp and jukeboxMusic
    // are separate fields, and each has to survive the save.
    ASSERT_EQ(Tap(*copy, kSofa).kind, Outcome::Kind::Placed);
    ASSERT_EQ(Tap(*copy, kJukebox).kind, Outcome::Kind::Placed);
    ASSERT_EQ(Tap(*copy, kMusic).kind, Outcome::Kind::Placed);
    ASSERT_EQ(Tap(*copy, kBg).kind, Outcome::Kind::Placed);
    // Turn, mirror and scale are given values of their own. Left as placed, a save that dropped
    // one of them could still load back equal.
    copy->layablePropList[0].rotate = 45;
    copy->layablePropList[0].flip = true;
    copy->layablePropList[0].scale = 1.25f;
    ASSERT_TRUE(Save(copy));
    EXPECT_FALSE(Indicating());
    const auto sent = Received("/v2/myspace/interior");
    ASSERT_FALSE(sent.empty());
    EXPECT_EQ(sent.back().method, "POST");

    // A new run of the game: nothing cached, the room comes from the stand-in.
    DataManager::Instance().Clear();
    auto again = LoadOwnRoom();
    ASSERT_NE(again, nullptr);
    // The sizes must match before the loop, which uses one index for both lists. Comparing by
    // index also checks that the order of the props is kept.
    ASSERT_EQ(again->layablePropList.size(), copy->layablePropList.size());
    for (size_t i = 0; i < copy->layablePropList.size(); ++i) {
        const auto& a = copy->layablePropList[i];
        const auto& b = again->layablePropList[i];
        EXPECT_EQ(b.guid, a.guid);
        EXPECT_EQ(b.prop_id, a.prop_id);
        EXPECT_EQ(b.layer, a.layer);
        EXPECT_EQ(b.rotate, a.rotate);
        EXPECT_EQ(b.flip, a.flip);
        EXPECT_FLOAT_EQ(b.scale, a.scale);
        EXPECT_FLOAT_EQ(b.pos_x, a.pos_x);
    }
    ASSERT_TRUE(again->bgProp);
    EXPECT_EQ(again->bgProp->guid, copy->bgProp->guid);
    ASSERT_TRUE(again->jukeboxMusic);
    EXPECT_EQ(again->jukeboxMusic->prop_id, kMusic);
}

// Save returning false would not by itself show why, so the case also compares the number of
// requests before and after and reads the notice.
TEST_F(RoomEditsTest, ARoomThatDidNotSplitIsNeverSavedAndTheRefusalIsTold) {
    auto copy = LoadOwnRoom();
    ASSERT_NE(copy, nullptr);
    copy->split = false;
    const size_t before = Received("/v2/myspace/interior").size();
    EXPECT_FALSE(Save(copy));
    EXPECT_EQ(Received("/v2/myspace/interior").size(), before) << "nothing was sent";
    EXPECT_EQ(NoticeText(), "The room was not saved.");
    EXPECT_FALSE(Indicating());
}

// Two props are saved, then the client loses the table row of one. The load shows one prop, yet
// the next save must send two: the sofa from the list and the lamp that could not be shown. A save
// built from the visible list alone would delete the lamp from the player's room.
TEST_F(RoomEditsTest, ADamagedPropLeavesTheRestOfTheRoomAndIsKeptBySaves) {
    auto copy = LoadOwnRoom();
    ASSERT_NE(copy, nullptr);
    Tap(*copy, kSofa);
    Tap(*copy, kLamp);
    ASSERT_TRUE(Save(copy));

    // The client's table loses the lamp's row.
    TableManager::Instance().myspacePropDic.erase(kLamp);
    DataManager::Instance().Clear();
    auto damaged = LoadOwnRoom();
    ASSERT_NE(damaged, nullptr);
    EXPECT_TRUE(damaged->split);
    ASSERT_EQ(damaged->layablePropList.size(), 1u);
    EXPECT_EQ(damaged->layablePropList[0].prop_id, kSofa);
    ASSERT_TRUE(Save(damaged));
    // The last request is the one from the damaged room, as the first save came before it.
    const auto saved = boost::json::parse(Received("/v2/myspace/interior").back().body);
    EXPECT_EQ(saved.at("proplist").as_array().size(), 2u) << "the lamp stays in the stored room";
}

// Levels go 1 to 2 to 3. The first step takes 15200 coins to 14200 and the capacity from level 1's
// to level 2's 130, and the copy and the cached server record must both show the new level.
TEST_F(RoomEditsTest, TheRoomLevelIsRaisedForItsPriceAndShowsTheNewMaximum) {
    auto copy = LoadOwnRoom();
    ASSERT_NE(copy, nullptr);
    const int coins = kSampleCoins;
    std::optional<bool> raised;
    RoomEdits::LvUpCapacity(copy, [&](bool ok) { raised = ok; });
    Settle();
    ASSERT_TRUE(RunUntil([&] { return raised.has_value(); }));
    ASSERT_TRUE(*raised);
    EXPECT_EQ(copy->interior_data->space_lv, 2);
    EXPECT_EQ(DataManager::Instance().serverMyspaceInteriorData->space_lv, 2);
    EXPECT_EQ(DataManager::Instance().m_cMyInfo->coin, coins - 1000) << "level 1's coin cost";
    EXPECT_EQ(InteriorRules::Capacity(*copy), 130);
    EXPECT_EQ(NoticeText(), "Capacity is now 130.");
    EXPECT_FALSE(Indicating());

    // Level 2 costs 10 sapphires too; level 3 is the highest and is refused, with a notice.
    raised.reset();
    RoomEdits::LvUpCapacity(copy, [&](bool ok) { raised = ok; });
    Settle();
    ASSERT_TRUE(RunUntil([&] { return raised.has_value(); }));
    ASSERT_TRUE(*raised);
    EXPECT_EQ(copy->interior_data->space_lv, 3);
    // The previous answer is cleared before the next call; otherwise the wait would end at once on
    // the old value.
    raised.reset();
    RoomEdits::LvUpCapacity(copy, [&](bool ok) { raised = ok; });
    Settle();
    ASSERT_TRUE(RunUntil([&] { return raised.has_value(); }));
    // A refusal still calls back, with false, so a page waiting for the answer can go on. The
    // level stays at 3.
    EXPECT_FALSE(*raised);
    EXPECT_EQ(copy->interior_data->space_lv, 3);
    EXPECT_EQ(NoticeText(), "The room was not expanded.");
    EXPECT_FALSE(Indicating());
}

TEST_F(RoomEditsTest, OnlyCopiesNotInTheRoomAreSoldAndTheSaleIsPaidFromTheTable) {
    auto copy = LoadOwnRoom();
    ASSERT_NE(copy, nullptr);
    Tap(*copy, kSofa);
    Tap(*copy, kWall);
    ASSERT_TRUE(Save(copy));
    const int coins = kSampleCoins;

    // Sells from the unchanged copy and waits for the callback. A null room in the pair stands for
    // a refusal, and also for no callback, so the cases below check the notice and the request
    // count too.
    auto sell = [&](int propId, int count) {
        std::optional<std::pair<std::shared_ptr<OwnSpace>, int>> result;
        RoomEdits::SellProp(copy, {propId, copy->inventory_data->GetPropCount(propId)}, count,
                            [&](std::shared_ptr<OwnSpace> fresh, int gained) {
                                result.emplace(std::move(fresh), gained);
                            });
        Settle();
        RunUntil([&] { return result.has_value(); });
        return result.value_or(std::pair<std::shared_ptr<OwnSpace>, int>{nullptr, 0});
    };
    const size_t before = Received("/v2/myspace/sellprop").size();
    // Sellable is owned less placed: the wall is 1 - 1 = 0, the sofa 2 - 1 = 1. Asking for 1 wall
    // or 2 sofas goes over that by one.
    EXPECT_EQ(sell(kWall, 1).first, nullptr) << "the wall in use is its only copy";
    EXPECT_EQ(sell(kSofa, 2).first, nullptr) << "one of the two sofas is placed";
    EXPECT_EQ(Received("/v2/myspace/sellprop").size(), before) << "refused before sending";
    EXPECT_EQ(NoticeText(), "The prop was not sold.");

    auto [fresh, gained] = sell(kSofa, 1);
    ASSERT_NE(fresh, nullptr);
    EXPECT_EQ(gained, 10) << "the row's prop_sell_coin";
    EXPECT_EQ(DataManager::Instance().m_cMyInfo->coin, coins + 10);
    EXPECT_EQ(fresh->inventory_data->GetPropCount(kSofa), 1);
    EXPECT_EQ(DataManager::Instance().serverMyspaceInventoryData->GetPropCount(kSofa), 1);
    // The pointers differ, so the sale did not write its new count into the inventory the caller
    // still holds.
    EXPECT_NE(fresh->inventory_data, copy->inventory_data) << "a fresh copy";
    EXPECT_FALSE(Indicating());
}

// The server has sold the copy and paid for it when it answers; an answer without the coin
// total (its keys gone, or of other kinds) cannot say how many coins the player now holds. It is
// unreadable: the transport's notice, whose confirm starts again from the title and loads the
// room and the purse as the server holds them, rather than the sale's refusal, which left the
// prop and the coins as they were before the sale.
class SaleAnswer : public RoomEditsTest, public ::testing::WithParamInterface<devserver::Fault> {};

TEST_P(SaleAnswer, WithoutTheCoinTotalIsUnreadableAndNotTakenAsARefusal) {
    auto copy = LoadOwnRoom();
    ASSERT_NE(copy, nullptr);
    const int owned = copy->inventory_data->GetPropCount(kSofa);
    // The fault must be set before the sale is sent, since it applies to the next POST on that
    // path.
    game.Faults().FailNext("POST", "/v2/myspace/sellprop", GetParam());
    bool called = false;
    RoomEdits::SellProp(copy, {kSofa, owned}, 1, [&](std::shared_ptr<OwnSpace>, int) { called = true; });
    // There is no wait for the callback here, because the case expects it not to run; the frames
    // give the notice time to appear.
    Settle();
    engine.RunFrames(2);
    EXPECT_EQ(NoticeText(), "Could not connect to the server.");
    EXPECT_FALSE(called) << "the page hears of no sale it could show";
    EXPECT_EQ(DataManager::Instance().m_cMyInfo->coin, kSampleCoins);
    EXPECT_EQ(copy->inventory_data->GetPropCount(kSofa), owned);
}

INSTANTIATE_TEST_SUITE_P(Payloads, SaleAnswer,
                         ::testing::Values(devserver::Fault::KeysMissing, devserver::Fault::WrongTypes),
                         [](const ::testing::TestParamInfo<devserver::Fault>& info) {
                             return info.param == devserver::Fault::KeysMissing ? "KeysMissing" : "WrongTypes";
                         });

}  // namespace
}  // namespace roomtest
