// Dispatch over loopback with the sample's garage: the set-up popups from a stage of the first
// chapter (the reward wear, the crew with its estimate and refusals, the options paid in
// stamps, the trip sent with its notification on the answer's slot), the long-press detail
// giving the crew choice back as it was, and the collection page (its order, the new marks
// cleared once, the information panel, the slot list and its refresh after a finish now).

#include <gtest/gtest.h>

#include "academy/UIDispatch.h"
#include "academy/UIPopupDispatch.h"
#include "craft/UIPopupJangWorkshopSlots.h"
#include "craft/craft_fixture.h"
#include "engine/input.h"
#include "net/PlatformManager.h"
#include "tables/TableText.h"
#include "ui/UIPopupCommonItemDetail.h"

namespace crafttest {
namespace {

namespace json = boost::json;

// Both clocks are set to this moment; the trip placed by hand in the last test ends at 13:00:00,
// one hour later, so it is still out when the page is checked.
constexpr const char* kStart = "2026-05-10 12:00:00";
constexpr int kStage = 21101;
constexpr int kPlainWear = 502;
constexpr int kStar3Wear = 503;
constexpr int kStamp = 15000;

class Dispatch : public CraftTest {
protected:
    void SetUp() override {
        CraftTest::SetUp();
        TableManager& t = TableManager::Instance();
        // The tables belong to a singleton, so rows left by another test would otherwise show up
        // in the lists, whose exact ids are checked.
        t.dispatchVehicleDic.clear();
        Load<TableManager::DispatchVehicle>("dispatch_vehicle.json", [&t](const auto& r) { t.dispatchVehicleDic[r.id] = r; });
        t.dispatchTeammateDic.clear();
        Load<TableManager::DispatchTeammate>("dispatch_teammate.json", [&t](const auto& r) { t.dispatchTeammateDic[r.id] = r; });
        Load<TableManager::DispatchDetail>("dispatch_detail.json", [&t](const auto& r) { t.dispatchDetail = r; });
        Load<TableManager::StageData>("stage.json", [&t](const auto& r) { t.stageDataDic[r.id] = r; });
        std::vector<TableManager::WearTicketData> tickets;
        Load<TableManager::WearTicketData>("wear_ticket_table.json", [&tickets](const auto& r) { tickets.push_back(r); });
        // This table is loaded by a routine that runs over frames, so the set-up has to wait for
        // its end before going on.
        engine::RoutineHandle load = t.StartRoutine(t.Load_wear_ticket_table("wear_ticket_table.json", tickets));
        ASSERT_TRUE(RunUntil([&load] { return !load.IsRunning(); }));
        t.luckydayToday.clear();
        game.SetNow(kStart);
        SetServerTime(kStart);
        // PlatformManager is a singleton that outlives the test, which is why TearDown sets this
        // flag back to false.
        PlatformManager::Instance()._isInitLocalPush = true;
        DataManager::Instance().m_cMyInfo->night_push_allowed_yn = "Y";
        // The sample's starter garage, as a new player has it.
        ASSERT_TRUE(game.SetUserTable(kMina, "user_dispatch_vehicle",
                                      json::array{json::object{{"vehicle_id", 1}, {"on_dispatch", 0}, {"new_mark", "Y"}}}));
        ASSERT_TRUE(game.SetUserTable(kMina, "user_dispatch_teammate",
                                      json::array{json::object{{"teammate_id", 1}, {"vehicle_id", 0}, {"new_mark", "Y"}},
                                                  json::object{{"teammate_id", 2}, {"vehicle_id", 0}, {"new_mark", "Y"}}}));
        // Two stamps pay for exactly two of the three trip options, which the option locks in the
        // first test depend on.
        Hold({}, {{kStamp, 2}});
        SetStandInNumber("free_sapphire", 1000);
        CopyPurseFromStandIn();
        bool loaded = false;
        // The callback writes to a local variable, so the wait below must see it called before
        // SetUp returns.
        NetworkManager::Instance().RequestGetDispatch([&loaded](const ParameterArray&) { loaded = true; });
        ASSERT_TRUE(RunUntil([&loaded] { return loaded; }));
    }
    void TearDown() override {
        PlatformManager::Instance()._isInitLocalPush = false;
        CraftTest::TearDown();
    }
    // Searches by name below the given root only, then runs two frames so that the effect of the
    // tap can be checked at once.
    bool TapNamed(engine::GameObject* root, const char* name) {
        const bool tapped = TapOn(FindNamed(root, name));
        engine.RunFrames(2);
        return tapped;
    }
    template <class Popup>
    static Popup* Current() { return UIManager::Instance().GetCurrentPopupInstance<Popup>(); }
    // The grid cell showing entry `id`, or null.
    static engine::GameObject* CellOf(UIReuseGrid& grid, int id) {
        // Looks through the grid's cells rather than its data, so an entry without an active cell
        // gives null even when the list contains it.
        for (const auto& cell : grid.CellListData()) {
            auto* slot = dynamic_cast<CommonCompactWearSlot*>(cell.Get());
            // A cell may be of another type, hold no data or be inactive, so these are tested as
            // well as the id; an inactive cell could still carry an old entry.
            if (slot != nullptr && slot->Data() && slot->Data()->id == id && slot->Owner()->ActiveInHierarchy()) {
                return FindNamed(slot->Owner(), "btnSlot");
            }
        }
        return nullptr;
    }
    // Reads the grid's data and not its cells, so the order covers entries that are not drawn.
    static std::vector<int> Listed(UIReuseGrid& grid) {
        std::vector<int> ids;
        for (int i = 0; i < grid.MaxCellData(); ++i) {
            ids.push_back(grid.GetCellData<CommonWearCompactCellData>(i)->id);
        }
        return ids;
    }
    // Takes the short way to the crew choice with the plain wear of the second slot. Gives null as
    // soon as a step fails, so callers check the result before using it.
    UIPopupDispatchSelectDetail* OpenCrewChoice() {
        UIManager::Instance().AddPopup(eUIPopup::UIPopupDispatchItemSelect, Utils::ToParameter(kStage, false), true);
        engine.RunFrames(3);
        auto* select = Current<UIPopupDispatchItemSelect>();
        // The operands run from left to right and stop at the first failure: the slot has to be
        // tapped before the confirm button, which without a chosen wear only shows a toast.
        if (select == nullptr || !TapNamed(select->objSlot[1].Get(), "btnSlot") ||
            !TapNamed(select->Owner(), "btnConfirm") || !Settle()) {
            return nullptr;
        }
        engine.RunFrames(3);
        return Current<UIPopupDispatchSelectDetail>();
    }
    // Asks the local notification store by id; the reminder of trip slot 1 has id 4.
    static bool Scheduled(int id) { return engine::Platform::Locals().notifications.Find(id).has_value(); }
};

TEST_F(Dispatch, ATripIsSetUpFromAStageAndSentWithItsOptions) {
    UIManager::Instance().AddPopup(eUIPopup::UIPopupDispatchItemSelect, Utils::ToParameter(kStage, false), true);
    engine.RunFrames(3);
    auto* select = Current<UIPopupDispatchItemSelect>();
    ASSERT_NE(select, nullptr);
    // The first slot offers the three-star wear and the second the plain one, so index 0 is the
    // locked choice and index 1 the open one below.
    EXPECT_EQ(select->targetWearId, (std::array<int, 2>{kStar3Wear, kPlainWear}));
    EXPECT_TRUE(select->objLock[0]->ActiveSelf()) << "three crowns not won yet";
    EXPECT_EQ(select->lbNumber[1]->Text(), "2");
    ASSERT_TRUE(TapNamed(select->objSlot[0].Get(), "btnSlot"));
    EXPECT_EQ(select->selectedWearId, 0) << "the held three-star wear cannot be chosen";
    // Confirming without a chosen wear keeps the popup open and only tells the player to choose.
    ASSERT_TRUE(TapNamed(select->Owner(), "btnConfirm"));
    EXPECT_EQ(ToastText(), Text("dispatch_select_wear_desc"));
    ASSERT_TRUE(TapNamed(select->objSlot[1].Get(), "btnSlot"));
    EXPECT_EQ(select->selectedWearId, kPlainWear);
    EXPECT_TRUE(select->objChoice[1]->ActiveSelf());
    ASSERT_TRUE(TapNamed(select->Owner(), "btnConfirm"));
    ASSERT_TRUE(Settle());
    engine.RunFrames(3);

    auto* crew = Current<UIPopupDispatchSelectDetail>();
    ASSERT_NE(crew, nullptr);
    EXPECT_EQ(crew->selectedVehicle.id, 1) << "the owned van lists first";
    // The odds are counted in millionths: 500000 is one half, the value that enters the duration
    // below.
    EXPECT_EQ(crew->wearOdd, 500000);
    EXPECT_EQ(crew->lbDuration->Text(), Text("dispatch_time")) << "seats still empty";
    ASSERT_TRUE(TapNamed(crew->Owner(), "btnConfirm"));
    EXPECT_EQ(ToastText(), Text("dispatch_lack_teammate"));
    ASSERT_TRUE(TapNamed(crew->Owner(), "btnTeamMate"));
    // The request about the new marks leaves when the tab opens, so it must be answered before the
    // count on the next line is read.
    ASSERT_TRUE(Settle());
    EXPECT_EQ(ReceivedOn("/v1/dispatch/teammate").size(), 1u) << "the new marks told seen once";
    ASSERT_TRUE(TapOn(CellOf(*crew->reuseGrid, 1)));
    // SetUp gives the player teammates 1 and 2 only, so this tap must leave the crew at one.
    ASSERT_TRUE(TapOn(CellOf(*crew->reuseGrid, 3)));  // not owned: nothing
    EXPECT_EQ(crew->selectedTeammate.size(), 1u);
    ASSERT_TRUE(TapOn(CellOf(*crew->reuseGrid, 2)));
    // (60 - 5 - 5) minutes x ((1,000,000 - 500,000) / 1,000,000 x 1 wear + 1) = 75 minutes.
    EXPECT_EQ(crew->lbDuration->Text(), "01:15:00");
    EXPECT_EQ(crew->lbCoin->Text(), "350");
    EXPECT_EQ(crew->lbMileage->Text(), "3");
    EXPECT_TRUE(crew->teammateSlots[1]->objActive->ActiveSelf());
    EXPECT_TRUE(crew->teammateSlots[2]->objInactive->ActiveSelf()) << "the van has two seats";
    ASSERT_TRUE(TapNamed(crew->Owner(), "btnConfirm"));

    auto* info = Current<UIPopupDispatchInfo>();
    ASSERT_NE(info, nullptr);
    EXPECT_EQ(info->hasMileageCount, 2);
    // The options' buttons share one name, so the search starts at the parent of the option's own
    // label to reach the right one.
    ASSERT_TRUE(TapNamed(info->lbOption[0]->Owner()->Parent(), "btnOption"));
    ASSERT_TRUE(TapNamed(info->lbOption[2]->Owner()->Parent(), "btnOption"));
    EXPECT_TRUE(info->objOptionLock[1]->ActiveSelf()) << "two stamps spent on the others";
    // The locked option can still be tapped, but it answers with a toast and stays unchosen, as
    // the "N" in the request shows.
    ASSERT_TRUE(TapNamed(info->lbOption[1]->Owner()->Parent(), "btnOption"));
    EXPECT_EQ(ToastText(), Text("dispatch_lack_item"));
    ASSERT_TRUE(TapNamed(info->lbOption[2]->Owner()->Parent(), "btnOption"));
    EXPECT_FALSE(info->objOptionLock[1]->ActiveSelf()) << "unchoosing one frees a stamp";
    // Chosen again, so that the trip leaves with the first and third options and both stamps
    // spent.
    ASSERT_TRUE(TapNamed(info->lbOption[2]->Owner()->Parent(), "btnOption"));
    ASSERT_TRUE(TapNamed(info->Owner(), "btnConfirm"));
    ASSERT_TRUE(Settle());
    engine.RunFrames(3);

    // The flags sent match the options tapped: the first reduces the time, the second would add
    // coins and the third adds a wear.
    const json::object body = nettest::BodyOf(ReceivedOn("/v1/dispatch").back());
    EXPECT_EQ(body.at("vehicle_id").as_int64(), 1);
    EXPECT_EQ(body.at("teammate_ids"), (json::array{1, 2}));
    EXPECT_EQ(body.at("wear_id").as_int64(), kPlainWear);
    EXPECT_EQ(body.at("stage_id").as_int64(), kStage);
    EXPECT_EQ(body.at("reduce_time_yn").as_string(), "Y");
    EXPECT_EQ(body.at("extra_coin_yn").as_string(), "N");
    EXPECT_EQ(body.at("extra_wear_yn").as_string(), "Y");
    EXPECT_EQ(ToastText(), Text("dispatch_begin_success"));
    EXPECT_EQ(Current<UIPopupDispatchInfo>(), nullptr) << "the info popup closed";
    EXPECT_EQ(DataManager::Instance().serverDispatchSlotDic.at(1).vehicle_id, 1);
    // Two stamps held less two options paid leaves none.
    EXPECT_EQ(DataManager::Instance().GetHaveItemCount(kStamp), 0) << "the answer's stamps stored";
    EXPECT_TRUE(Scheduled(4)) << "the reminder of slot 1";
}

TEST_F(Dispatch, TheCrewRefusesWhatCannotBoardAndALongPressGivesTheChoiceBack) {
    // A third teammate of Ami's name group, and one out on another trip.
    json::array mates = game.UserTable(kMina, "user_dispatch_teammate");
    // SetUp's load is already over, so these two rows reach the client only through the load made
    // while the crew choice opens.
    mates.push_back(json::object{{"teammate_id", 3}, {"vehicle_id", 0}, {"new_mark", "N"}});
    // Vehicle 7 is not the chosen van, and the teammate is marked as out, which is what the
    // boarding refusal needs.
    mates.push_back(json::object{{"teammate_id", 4}, {"vehicle_id", 7}, {"on_dispatch", 1}, {"new_mark", "N"}});
    ASSERT_TRUE(game.SetUserTable(kMina, "user_dispatch_teammate", mates));
    auto* crew = OpenCrewChoice();
    ASSERT_NE(crew, nullptr);
    ASSERT_TRUE(TapNamed(crew->Owner(), "btnTeamMate"));
    ASSERT_TRUE(TapOn(CellOf(*crew->reuseGrid, 1)));
    // The group refusal needs teammate 1 aboard first: 3 is refused for sharing a group with
    // someone already seated, not for being unavailable.
    ASSERT_TRUE(TapOn(CellOf(*crew->reuseGrid, 3)));
    EXPECT_EQ(ToastText(), Text("dispatch_disable_same_group"));
    ASSERT_TRUE(TapOn(CellOf(*crew->reuseGrid, 4)));
    EXPECT_EQ(ToastText(), Text("dispatch_already_boarding"));
    EXPECT_EQ(crew->selectedTeammate.size(), 1u);
    ASSERT_TRUE(TapNamed(crew->teammateSlots[0]->Owner(), "btnSeat"));
    EXPECT_TRUE(crew->selectedTeammate.empty()) << "a tapped seat gets off";
    // The choice kept is teammate 2 while teammate 1 is the one held below, so a release wrongly
    // taken as a tap would show in the restored crew.
    ASSERT_TRUE(TapOn(CellOf(*crew->reuseGrid, 2)));

    // Held for over a second: the teammate's detail, the crew choice kept in the history.
    engine::GameObject* held = CellOf(*crew->reuseGrid, 1);
    ASSERT_NE(held, nullptr);
    const engine::Vec2 at = engine::Input::ScreenPointOf(*held);
    // Input is pressed directly here, so the popup's guard time has to be passed by hand first.
    engine.AdvanceSeconds(UIPopup::kCloseButtonGuardSeconds + 0.05);
    // Press and release are sent apart because a tap would let go too early for the hold to count.
    engine::Input::Press(at);
    engine.AdvanceSeconds(1.2);
    // The finger is lifted only after the detail has been called up; this release must not be read
    // as choosing the teammate.
    engine::Input::Release(at);
    engine.RunFrames(3);
    EXPECT_NE(UIManager::Instance().GetCurrentPopupInstance<UIPopupCommonItemDetail>(), nullptr);
    UIManager::Instance().RemovePopup();
    engine.RunFrames(3);
    // The popup is fetched again after the detail closes, because the earlier pointer may belong
    // to an instance that is gone.
    crew = Current<UIPopupDispatchSelectDetail>();
    ASSERT_NE(crew, nullptr) << "the crew choice came back";
    // The tab comes back along with the crew, so the player returns to the teammates list.
    EXPECT_EQ(crew->tab, eDispatchItem::teammate);
    EXPECT_EQ(crew->selectedTeammate.size(), 1u);
    EXPECT_TRUE(crew->selectedTeammate.contains(2)) << "the release chose nobody";
    // The stored plan is used up by the return, so nothing of it is left in the history for a
    // later opening.
    EXPECT_EQ(UIManager::Instance().GetPopupParamInHistory(eUIPopup::UIPopupDispatchSelectDetail), nullptr);

    // The back button goes to the wear choice; the plan is not kept past it.
    ASSERT_TRUE(TapNamed(crew->Owner(), "btnBack"));
    EXPECT_NE(Current<UIPopupDispatchItemSelect>(), nullptr);
}

TEST_F(Dispatch, TheCollectionListsOwnedFirstTellsHowToGetAndFollowsTheSlotList) {
    // As the content move opens it, once the trips are loaded.
    UIManager::Instance().AddUIBaseInfo(UIBaseInfo::Make(eUIPage::UIDispatch), {}, false);
    engine.RunFrames(3);
    auto* page = UIManager::Instance().GetCurrentPageInstance<UIDispatch>();
    ASSERT_NE(page, nullptr);
    // Vehicle 1 is the only one owned and leads the list; the others follow in the order of their
    // ids.
    EXPECT_EQ(Listed(*page->reuseGrid), (std::vector<int>{1, 2, 3, 4}));
    EXPECT_TRUE(page->reuseGrid->GetCellData<CommonWearCompactCellData>(0)->newMark);
    EXPECT_EQ(page->lbHold->Text(), Text("dispatch_in_stock"));
    // The label shows the two stamps given in SetUp.
    EXPECT_EQ(page->lbMileage->Text(), "2");
    // The scooter is sold for sapphires, the coach granted by VIP, the cart won on a stage.
    ASSERT_TRUE(TapOn(CellOf(*page->reuseGrid, 2)));
    EXPECT_TRUE(page->objPurchase->ActiveSelf());
    EXPECT_EQ(page->lbPrice->Text(), "50");
    ASSERT_TRUE(TapOn(CellOf(*page->reuseGrid, 3)));
    EXPECT_FALSE(page->objPurchase->ActiveSelf());
    EXPECT_EQ(page->lbHowToGet->Text(), Utils::CreateStringBuilderStrFormat(Text("dispatch_obtain_vip_level"), {3}));
    // The scooter is selected again because the coach, just looked at, offers no purchase.
    ASSERT_TRUE(TapOn(CellOf(*page->reuseGrid, 2)));
    ASSERT_TRUE(TapNamed(page->Owner(), "btnGet"));
    EXPECT_NE(Current<UIPopup>(), nullptr) << "the purchase popup";
    UIManager::Instance().RemovePopup();
    engine.RunFrames(2);

    // The teammates: the marks shown once and told seen once.
    ASSERT_TRUE(TapNamed(page->Owner(), "btnTeamMate"));
    EXPECT_TRUE(page->reuseGrid->GetCellData<CommonWearCompactCellData>(0)->newMark);
    // Leaving the tab and coming back is what clears the marks: the first visit still shows them,
    // the second does not.
    ASSERT_TRUE(TapNamed(page->Owner(), "btnCar"));
    ASSERT_TRUE(TapNamed(page->Owner(), "btnTeamMate"));
    EXPECT_FALSE(page->reuseGrid->GetCellData<CommonWearCompactCellData>(0)->newMark);
    ASSERT_TRUE(Settle());
    // Two visits to the tab, yet one request: the second finds no marks left to report.
    EXPECT_EQ(ReceivedOn("/v1/dispatch/teammate").size(), 1u);

    // A trip out: the progress counts it, the slot list finishes it now and the page follows.
    json::array vehicles = game.UserTable(kMina, "user_dispatch_vehicle");
    vehicles[0].as_object()["on_dispatch"] = 1;
    vehicles[0].as_object()["dispatch_end_time"] = "2026-05-10 13:00:00";
    vehicles[0].as_object()["earn_wear_id"] = kPlainWear;
    ASSERT_TRUE(game.SetUserTable(kMina, "user_dispatch_vehicle", vehicles));
    ASSERT_TRUE(game.SetUserTable(kMina, "user_dispatch_slot",
                                  json::array{json::object{{"id", 1}, {"slot_num", 1}, {"vehicle_id", 1}}}));
    // The client still holds the garage from before the edit, so it has to load again before the
    // page is told to refresh.
    NetworkManager::Instance().RequestGetDispatch([](const ParameterArray&) {});
    ASSERT_TRUE(Settle());
    // Called directly to make the open page read the newly loaded trips; the label then counts the
    // one trip in progress.
    page->OnCompleteDispatchSlot();
    EXPECT_EQ(page->lbProgress->Text(), Utils::CreateStringBuilderStrFormat("{0}({1})", {Text("common_proceeding"), 1}));
    EXPECT_FALSE(page->objProgressNew->ActiveSelf()) << "still on its way";
    // No popup sent this trip, so its reminder is scheduled by hand. Without it the later check
    // that slot 1 has none would pass even if finishing cancelled nothing. The 3600 seconds match
    // the hour until the trip's end.
    PlatformManager::Instance().AddLocalPushDispatch(1, kPlainWear, 3600.0f);
    ASSERT_TRUE(TapNamed(page->Owner(), "btnProgress"));
    auto* list = Current<UIPopupJangWorkshopSlots>();
    ASSERT_NE(list, nullptr);
    auto* row = dynamic_cast<UIJangWorkshopSlot*>(list->grid->CellListData()[0].Get());
    ASSERT_NE(row, nullptr);
    ASSERT_TRUE(TapNamed(row->Owner(), "btnProcessing"));
    ASSERT_TRUE(TapCommon("btnConfirm"));
    ASSERT_TRUE(Settle());
    engine.RunFrames(2);
    // A second confirmation may follow the first; the test accepts both courses and answers it
    // only when it is there.
    if (CommonPopup() != nullptr) {
        ASSERT_TRUE(TapCommon("btnConfirm"));  // the sapphire spend
        ASSERT_TRUE(Settle());
        engine.RunFrames(2);
    }
    // However many confirmations came up, the finish is sent exactly once.
    EXPECT_EQ(ReceivedOn("/v1/dispatch/slot").size(), 1u);
    EXPECT_FALSE(Scheduled(4)) << "a trip finished now tells nobody later";
    // The page was never reopened, so this mark shows that finishing from the slot list also
    // refreshes the page beneath it.
    EXPECT_TRUE(page->objProgressNew->ActiveSelf()) << "the page shows the trip home";
}

}  // namespace
}  // namespace crafttest
