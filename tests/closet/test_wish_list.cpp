// The wish list over the stand-in: slots opened by level or for sapphires, a set recommended,
// pinned and removed, the way to the set's collection page, the wears taken off the model kept
// across it, and the craft event's view.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "analytics/FirebaseLogManager.h"
#include "closet/UICollectionSetDetail.h"
#include "closet/UIPopupWishList.h"
#include "closet_fixture.h"
#include "lobby/ContentsMoveManager.h"
#include "net/NetworkManager.h"
#include "net/PlatformManager.h"
#include "player/PlayerData.h"
#include "support/analytics_events.h"

namespace closettest {
namespace {

// Prepares slot, set and sapphire data, opens the wish list popup through the contents mover, and
// checks its slots, frames, requests and analytics after taps. The saved slots sit on the server
// side, so tests write them before opening the popup. A slot tap selects a slot or starts opening
// it, and the selected slot decides whether the empty or the set frame shows. The craft event
// tests reuse the fixture and the same popup class in another mode. The node path spells the
// popup's name with a small \"l\", unlike the class.
const std::string kPopup = "Popup/UIPopupWishlist/UIPopupNormal/";

class WishListPopup : public ClosetTest {
protected:
    void SetUp() override {
        ClosetTest::SetUp();
        TableManager& tables = TableManager::Instance();
        // With the player at level 6, slots 1 and 2 are within reach and slot 3, at level 10, is
        // the first that is not.
        const int levels[] = {1, 5, 10, 20, 30};
        for (int slot = 1; slot <= 5; ++slot) {
            TableManager::WishList row;
            row.id = slot;
            row.open_level = levels[slot - 1];
            // The price grows by 50 per slot: 0 for slot 1, 100 for slot 3, 150 for slot 4.
            row.open_cost = 50 * (slot - 1);
            tables.wishListDataDic[slot] = row;
        }
        AddSet(1, {kTopId, kBottomId, kShoesId});
        AddSet(2, {kHairId, kOtherTopId});
        SetTexts({{"wishlist_not_found_recommend_set", "No set to recommend"},
                  {"wishlist_expand_slot_msg_free", "Slot {1} opens at level {0}"}});
        DataManager& data = DataManager::Instance();
        data.m_cMyInfo->level = 6;
        // Both balances start equal, so a test can tell which one a purchase draws from.
        data.m_cMyInfo->free_sapphire = 500;
        data.m_cMyInfo->sapphire = 500;
        // Makes the player own one of set 1's three wears.
        Hold(kTopId, 1);
        ASSERT_NE(OpenCloset(), nullptr);
    }
    // Takes the wears as top, bottom and shoes, with 0 for a missing one; the list must not be
    // empty. Set 2 is the exception and reads its two as hair and top.
    static void AddSet(int id, const std::vector<int>& wears) {
        TableManager::WearSetData set;
        set.id = id;
        set.brand_id = 17;
        set.top = wears[0];
        set.bottom = wears.size() > 1 ? wears[1] : 0;
        set.shoes = wears.size() > 2 ? wears[2] : 0;
        if (id == 2) {
            // Clears the row first: the general mapping has just put the hair in top and the other
            // top in bottom, and the bottom would otherwise stay.
            set = {};
            set.id = 2;
            set.brand_id = 17;
            set.hair = wears[0];
            set.top = wears[1];
        }
        TableManager::Instance().wearSetDataDic[id] = set;
        // The player's side of the set, not complete at the start. Tests set isComplete on this
        // entry.
        DataManager::Instance().serverCollectionSetDataDic[id] = ServerWearSetData{id, false, false};
    }
    // Replaces the server's rows for this player. It has to run before Open, which brings the rows
    // to the client.
    void Slots(boost::json::array rows) { ASSERT_TRUE(game.SetUserTable(kMina, "user_wish_list", std::move(rows))); }
    // Opens by way of the contents mover and waits for the popup, as it does not appear at once.
    // The wait's result is not checked; a null return tells the caller.
    UIPopupWishList* Open() {
        ContentsMoveManager::Instance().MoveContents(eMoveContents::WishList, {});
        RunUntil([] { return Popup() != nullptr; });
        engine.RunFrames(2);
        return Popup();
    }
    static UIPopupWishList* Popup() { return UIManager::Instance().GetCurrentPopupInstance<UIPopupWishList>(); }
    // Counts from zero, so slot_id 1 is index 0. The popup must be open.
    static WishListSetSlot* SlotAt(int i) { return Popup()->setSlots[static_cast<size_t>(i)].Get(); }
    bool TapSlot(int i) { return Tap(kPopup + "objWishListTop/setSlot" + std::to_string(i)); }
    // A reference that points to nothing counts as not shown.
    static bool Shown(const engine::Ref<engine::GameObject>& object) { return object && object->ActiveSelf(); }
    bool AfterRequest(const std::string& path) {
        // Counted before the tap, so a request that goes out at once is noticed too.
        const size_t before = ReceivedCount();
        const bool tapped = Tap(path);
        // Until the answer is in, not only the request out: a loaded machine answers late.
        RunUntil([&] {
            return ReceivedCount() > before && !NetworkManager::Instance().HasPendingRequest();
        });
        engine.RunFrames(4);
        // Reports the tap alone. If the answer never comes, the caller's own checks have to show
        // it.
        return tapped;
    }
};

// The analytics service up, with the texts its events name things by.
void ReadyAnalytics() {
    PlatformManager::Instance().firebaseApp = "default";
    // The events carry names from this dictionary, so \"Moonlight\" below is set 1.
    FirebaseLogManager::Instance().korStringDic = {{"common_free_sapphire", "Free sapphire"},
                                                   {"set_name_1", "Moonlight"}};
    // Drops whatever was recorded so far, so the tests count events from this call on.
    engine::Platform::Locals().analytics.ClearRecords();
}

TEST_F(WishListPopup, SlotsOpenFreeFromTheirLevelOrEarlierForSapphires) {
    // Two rows mean two open slots: the first holds set 1, and the 0 in the second means that no
    // set is pinned.
    Slots({boost::json::object{{"slot_id", 1}, {"saved_set_id", 1}},
           boost::json::object{{"slot_id", 2}, {"saved_set_id", 0}}});
    ASSERT_NE(Open(), nullptr);
    // Just the next slot to open carries the plus; the one after it does not.
    EXPECT_TRUE(Shown(SlotAt(2)->objInactivePlus));
    EXPECT_EQ(LabelText(SlotAt(2)->lbInactice), "Lv.10");
    EXPECT_FALSE(Shown(SlotAt(3)->objInactivePlus));
    EXPECT_EQ(LabelText(SlotAt(4)->lbInactice), "Lv.30");
    // A pinned set shows the owned share: one wear of three.
    EXPECT_EQ(LabelText(SlotAt(0)->lbProgress), "33");
    ASSERT_TRUE(TapSlot(3));  // closed and not next: nothing
    EXPECT_EQ(DataManager::Instance().serverWishList.size(), 2u);

    // Slot 3 below its level: its price in sapphires, after the spend popup.
    ASSERT_TRUE(TapSlot(2));
    // Called once the spend popup is up, so the recorded events are those of the purchase.
    ReadyAnalytics();
    ASSERT_TRUE(AfterRequest("Popup/UIPopupCommonSpend/UIPopupNormal/grid/btnConfirm"));
    // The sapphires it cost, then the wish list's third slot.
    ASSERT_EQ(support::AnalyticsNames(),
              (std::vector<std::string>{"UseCurrency", "LevelUpInfrastructure", "goods_use"}));
    // The event names the slot by its number, 3, not by its index.
    EXPECT_EQ(support::AnalyticsNumber(1, "item_level_to"), 3.0);
    EXPECT_EQ(server.Received().back().method, "PUT");
    EXPECT_EQ(DataManager::Instance().serverWishList.size(), 3u);
    // 500 minus 50 * (3 - 1) is 400, taken from the free sapphires.
    EXPECT_EQ(DataManager::Instance().m_cMyInfo->free_sapphire, 400);
    EXPECT_TRUE(SlotAt(2)->_isActive);
    EXPECT_TRUE(SlotAt(2)->_isSelected);
    // The slot just opened becomes the selected one, and being empty it shows the frame without a
    // set.
    EXPECT_EQ(Popup()->SelectedIndex(), 2);
    EXPECT_TRUE(Shown(Popup()->objNoneFrame));
    // The plus has moved on to slot 4.
    EXPECT_TRUE(Shown(SlotAt(3)->objInactivePlus));

    // Slot 4 at its level: free after the notice.
    DataManager::Instance().m_cMyInfo->level = 20;
    // Level 20 is exactly slot 4's opening level, which is enough. The notice popup takes the
    // place of the spend popup, and its price of 150 is not charged.
    ASSERT_TRUE(TapSlot(3));
    ASSERT_TRUE(AfterRequest("Popup/UIPopupCommonNotice/UIPopupNormal/btnConfirm"));
    EXPECT_EQ(DataManager::Instance().serverWishList.size(), 4u);
    EXPECT_EQ(DataManager::Instance().m_cMyInfo->free_sapphire, 400);
    // The server's own table has to agree with the client's copy.
    EXPECT_EQ(game.UserTable(kMina, "user_wish_list").size(), 4u);
}

TEST_F(WishListPopup, RecommendPinsTheOneObtainableSetAndRemoveEmptiesTheSlot) {
    Slots({boost::json::object{{"slot_id", 1}, {"saved_set_id", 0}},
           boost::json::object{{"slot_id", 2}, {"saved_set_id", 0}}});
    // Leaves set 1 as the sole candidate, so the outcome does not depend on which set is picked.
    DataManager::Instance().serverCollectionSetDataDic[2].isComplete = true;  // never picked
    ASSERT_NE(Open(), nullptr);
    // No wear of set 1 has a way to get it but the owned top: nothing to recommend.
    ASSERT_TRUE(Tap(kPopup + "objNoneFrame/btnRecommendSet"));
    EXPECT_EQ(ToastText(), "No set to recommend");
    // Gives both wears the player lacks a route. The top needs none because it is owned, so set 1
    // can now be recommended.
    for (int wear : {kBottomId, kShoesId}) {
        TableManager::GetRouteData route;
        route.id = 900 + wear;
        route.set_kind = 2;
        route.set_id = wear;
        route.type = 5;
        TableManager::Instance().getRouteDataDic[route.id] = route;
    }
    // Called after the failed attempt, so that the pin is the first event recorded.
    ReadyAnalytics();
    ASSERT_TRUE(Tap(kPopup + "objNoneFrame/btnRecommendSet"));
    // The client's list is keyed by slot id, so 1 is the first slot; the server's table below is
    // an array, and the same row is at 0.
    EXPECT_TRUE(RunUntil([] { return DataManager::Instance().serverWishList[1].saved_set_id == 1; }));
    // The pinned set is a quest taken up; removed, one given up: each named by the set.
    ASSERT_EQ(support::AnalyticsNames(), std::vector<std::string>{"PlayQuest"});
    EXPECT_EQ(support::AnalyticsText(0, "quest_slug"), "Moonlight");
    EXPECT_EQ(game.UserTable(kMina, "user_wish_list")[0].as_object().at("saved_set_id").to_number<int>(), 1);
    EXPECT_TRUE(Shown(Popup()->objSetFrame));
    // The model gets the whole set, including the two wears the player does not own.
    EXPECT_EQ(Popup()->GetSelectedSlot().size(), 3u);

    ASSERT_TRUE(Tap(kPopup + "objSetFrame/objRemoveSetBtn"));
    // Removal is carried out after this confirmation, not on the first tap.
    ASSERT_TRUE(Tap("Popup/UIPopupCommonSelect/UIPopupNormal/grid/btnConfirm"));
    EXPECT_TRUE(RunUntil([] { return DataManager::Instance().serverWishList[1].saved_set_id == 0; }));
    // The records were not cleared in between, so index 1 is the removal.
    ASSERT_EQ(support::AnalyticsNames(), (std::vector<std::string>{"PlayQuest", "PlayQuest"}));
    EXPECT_EQ(support::AnalyticsText(1, "quest_slug"), "Moonlight");
    EXPECT_TRUE(Shown(Popup()->objNoneFrame));
    // The slot stays open and merely loses its set.
    EXPECT_TRUE(Shown(SlotAt(0)->objNonSelected));
}

TEST_F(WishListPopup, ASavedSetFoundCompleteIsItsQuestCleared) {
    Slots({boost::json::object{{"slot_id", 1}, {"saved_set_id", 1}},
           boost::json::object{{"slot_id", 2}, {"saved_set_id", 2}}});
    // Called before the popup opens, so an event sent by the opening itself would be caught.
    ReadyAnalytics();
    ASSERT_NE(Open(), nullptr);
    EXPECT_TRUE(support::AnalyticsNames().empty()) << "set 1 is not complete yet";
    // Its last wear came: the redraw of its slot finds it complete.
    DataManager::Instance().serverCollectionSetDataDic[1].isComplete = true;
    // Redraws the second slot, whose set 2 is not complete. Set 1 already is by now, but its slot
    // has not been redrawn, so no event is due.
    ASSERT_TRUE(TapSlot(1));
    EXPECT_TRUE(support::AnalyticsNames().empty()) << "set 2 is not complete";
    ASSERT_TRUE(TapSlot(0));
    ASSERT_EQ(support::AnalyticsNames(), std::vector<std::string>{"PlayQuest"});
    EXPECT_EQ(support::AnalyticsText(0, "quest_slug"), "Moonlight");
    EXPECT_EQ(support::AnalyticsText(0, "quest_category_slug"), "위시리스트");
}

TEST_F(WishListPopup, TheCollectionPageGetsTheSetAndTheModelComesBackAsItWas) {
    Slots({boost::json::object{{"slot_id", 1}, {"saved_set_id", 1}}});
    DataManager::Instance().serverCollectionSetDataDic[1].isComplete = true;
    // A copy, so that later changes to the live outfit would show in the comparison.
    const auto outfit = DataManager::Instance().wearCurrentDic;
    ASSERT_NE(Open(), nullptr);
    EXPECT_EQ(DataManager::Instance().wearCurrentDic, outfit) << "looking leaves the outfit alone";
    // A tap on a wear of the list toggles it on the model; here it takes the skirt off.
    ASSERT_TRUE(TapCellIn(Popup()->reuseWears.Get(), kBottomId));  // taken off the model
    EXPECT_EQ(Popup()->GetSelectedSlot().count(kBottomId), 0u);
    ASSERT_TRUE(Tap(kPopup + "objSetFrame/objGoToCollection"));
    auto* detail = UIManager::Instance().GetCurrentPageInstance<UICollectionSetDetail>();
    ASSERT_NE(detail, nullptr);
    EXPECT_EQ(detail->setId, 1);
    // The page gets a list with just this set, so it has no neighbours to go to.
    EXPECT_EQ(detail->listInfoSetID, (std::vector<int>{1}));
    detail->OnClose();
    // Closing the page brings the popup back after some frames. It is looked up again rather than
    // kept in a pointer, since it may be a new instance.
    RunUntil([] { return Popup() != nullptr; });
    ASSERT_NE(Popup(), nullptr);
    // Top and shoes without the skirt: the wear taken off before the detour is still off.
    EXPECT_EQ(Popup()->GetSelectedSlot(), (UIPopupWishList::WearSet{kTopId, kShoesId}));
}

TEST_F(WishListPopup, MaterialsListOnlyWhatIsNotAtHand) {
    Slots({boost::json::object{{"slot_id", 1}, {"saved_set_id", 1}}});
    TableManager& tables = TableManager::Instance();
    TableManager::GetRouteData route;
    route.id = 950;
    route.set_kind = 2;
    route.set_id = kBottomId;
    route.type = 5;
    tables.getRouteDataDic[route.id] = route;
    // The price of the skirt, stored under the wear's id.
    TableManager::ShopData shop;
    shop.id = kBottomId;
    shop.pay_type = 0;
    shop.amount = 300;
    tables.normalShopDataDic[kBottomId] = shop;
    // 1000 coins cover the price of 300, so coins are not listed as lacking at first.
    DataManager::Instance().m_cMyInfo->coin = 1000;
    ASSERT_NE(Open(), nullptr);
    // The skirt needs itself and 300 coins, which are at hand; the shoes need themselves.
    EXPECT_TRUE(Shown(Popup()->objLackMaterialFrame));
    EXPECT_EQ(ListedIn(Popup()->reuseMaterial.Get()), (std::vector<int>{kBottomId, kShoesId}));
    // Now 100 coins fall short of 300. Changing the balance redraws nothing by itself; the tap on
    // the shoes does.
    DataManager::Instance().m_cMyInfo->coin = 100;
    ASSERT_TRUE(TapCellIn(Popup()->reuseWears.Get(), kShoesId));  // off: the list is redrawn
    // The coins appear as id 0 ahead of the skirt, and the shoes are gone because they are no
    // longer on the model.
    EXPECT_EQ(ListedIn(Popup()->reuseMaterial.Get()), (std::vector<int>{0, kBottomId}));
    // With the skirt off too, the owned top is all that remains, so nothing is lacking.
    ASSERT_TRUE(TapCellIn(Popup()->reuseWears.Get(), kBottomId));
    EXPECT_TRUE(Shown(Popup()->objEnoughMaterialFrame));
}

}  // namespace
}  // namespace closettest

namespace closettest {
namespace {

// Takes over the whole wish list setup, including the owned top, which counts as the first wear
// made for the event.
class CraftEventPopup : public WishListPopup {
protected:
    // Adds a season with its target wears. The dates span 2000 to 2099, so the season is running
    // whenever the tests are run.
    static void Season(int season, const std::vector<int>& wears) {
        TableManager& tables = TableManager::Instance();
        TableManager::EventCraftSeason row;
        row.id = season;
        row.season = season;
        row.start_date = "2000-01-01 00:00:00";
        row.end_date = "2099-12-31 00:00:00";
        tables.eventCraftSeasonDic[season] = {row};
        // Keeps the given order, which decides the wear that counts when two share a type. With no
        // wears an empty list is still stored for the season.
        std::vector<TableManager::EventCraftWear> targets;
        for (int wear : wears) {
            TableManager::EventCraftWear target;
            target.season = season;
            target.target_wear_id = wear;
            targets.push_back(target);
        }
        tables.eventCraftWearDic[season] = targets;
    }
    UIPopupWishList* OpenEvent() {
        ContentsMoveManager::Instance().MoveContents(eMoveContents::EventCraft, {});
        engine.RunFrames(3);
        return Popup();
    }
};

TEST_F(CraftEventPopup, OneWearPerTypeTheReceiptOnceAndThenTheFinishMark) {
    Season(3, {kTopId, kOtherTopId, kBottomId});  // two tops: only the first counts
    SetTexts({{"event_craft_3", "Spring craft"}, {"common_schedule4", "{0} days left"}});
    ASSERT_NE(OpenEvent(), nullptr);
    EXPECT_EQ(LabelText(Popup()->lbMissionTitle), "Spring craft");
    // Two tops and a bottom make two types, so the goal is 2, and the owned top gives the 1.
    EXPECT_EQ(LabelText(Popup()->lbMissionProgress), "1/2");
    EXPECT_TRUE(Shown(Popup()->objMissionProgressBtn));
    EXPECT_FALSE(LabelText(Popup()->lbTimer).empty());
    // Closed and opened again below, so the progress is counted anew with the bottom in hand.
    Popup()->OnClose();
    engine.RunFrames(2);

    Hold(kBottomId, 1);
    ASSERT_NE(OpenEvent(), nullptr);
    EXPECT_EQ(LabelText(Popup()->lbMissionProgress), "2/2");
    ASSERT_TRUE(Shown(Popup()->objMissionReceiveBtn));
    // Read before the tap, so the gain is measured against the balance before the reward.
    const int coins = DataManager::Instance().m_cMyInfo->coin;
    ASSERT_TRUE(Tap(kPopup + "objMissionFrame/objMissionReceiveBtn"));
    // The season enters the history with the server's answer; this entry marks it as received.
    ASSERT_TRUE(RunUntil([] { return DataManager::Instance().serverEventCraftHistorySet.count(3) != 0; }));
    engine.RunFrames(3);
    EXPECT_EQ(server.Received().back().path, "/v1/craft_event");
    EXPECT_EQ(DataManager::Instance().m_cMyInfo->coin, coins + 100);
    // The reward popup took its place; closed, the event view comes back finished.
    UIManager::Instance().GetCurrentPopupInstance<UIPopup>()->OnClose();
    engine.RunFrames(3);
    ASSERT_NE(Popup(), nullptr);
    EXPECT_TRUE(Shown(Popup()->objMissionFinishBtn));
    // With the receive button gone, the reward cannot be taken a second time from this view.
    EXPECT_FALSE(Shown(Popup()->objMissionReceiveBtn));
}

TEST_F(CraftEventPopup, ASeasonWithoutTargetsNeverShowsTheView) {
    SetTexts({{"event_exchange_expired", "The event is over"}});
    Season(4, {});
    // Opened directly instead of through the contents mover, so it is the popup itself that has to
    // refuse a season with nothing to make.
    UIManager::Instance().AddPopup(eUIPopup::UIPopupWishlist,
                                   Utils::ToParameter(UIPopupWishList::eType::eventCraft, 0), true);
    engine.RunFrames(3);
    EXPECT_EQ(ToastText(), "The event is over");
    EXPECT_EQ(Popup(), nullptr);
}

}  // namespace
}  // namespace closettest
