// The workshop's and dispatch's tutorial steps on their live popups over the stand-in, each
// pointer tapped where it is drawn: the touch reaches the control it points at (a catalyst's
// plus, the craft button's confirmation, the slot list from the design hub, a running slot's
// finish-now offer, the popup's close; a wear, the teammate tab and each popup's confirm on the
// way through dispatch), and the steps that look a row up fail on a row that is not there.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "academy/UIPopupDispatch.h"
#include "craft/UIPopupJangWorkshop.h"
#include "craft/UIPopupJangWorkshopSlots.h"
#include "craft/craft_fixture.h"
#include "engine/input.h"
#include "support/tutorial_pointer.h"
#include "support/tutorial_step.h"
#include "tutorial/TutorialManager2.h"

namespace crafttest {
namespace {

namespace json = boost::json;

constexpr const char* kStart = "2026-05-10 12:00:00";
constexpr int kDesign = 621;
constexpr int kTimeCatalyst = 1102;
constexpr int kStage = 21101;
constexpr int kPlainWear = 502;

class TimedSteps : public CraftTest {
protected:
    // The tutorial manager is shared by the whole process, so it is emptied first, while the base
    // fixture's world still stands; a step left in it could reach into the next test.
    void TearDown() override {
        TutorialManager2::Instance().Clear();
        CraftTest::TearDown();
    }

    // Plays one step of that code; `tap` taps its pointer once it is up.
    std::shared_ptr<TutorialAction::PlayResult> PlayStep(int code, std::vector<std::string> params, bool tap) {
        auto result = support::StartTutorialStep(engine, 21, code, std::move(params), action);
        if (tap) {
            const std::string pointer = support::TutorialPointerPath();
            EXPECT_FALSE(pointer.empty()) << "no pointer for " << code;
            // These are EXPECTs because a fatal assertion cannot be used in a function that
            // returns a value. With an empty path the && stops before TapObject, so a step without
            // a pointer fails here and the caller still gets its result.
            EXPECT_TRUE(!pointer.empty() && engine::Input::TapObject(pointer)) << pointer;
            engine.RunFrames(4);
        }
        return result;
    }
    static bool SelectUp() {
        UIPopup* popup = CommonPopup();
        return popup != nullptr && popup->Owner()->ActiveInHierarchy() &&
               popup->Owner()->Name() == "UIPopupCommonSelect";
    }
    // Gives null when the current popup is not a Popup, which the tests use both to find one and
    // to prove it closed. Fetch it again after each change of popup.
    template <class Popup>
    static Popup* Current() { return UIManager::Instance().GetCurrentPopupInstance<Popup>(); }

    std::shared_ptr<TutorialAction> action;
};

class WorkshopSteps : public TimedSteps {
protected:
    void SetUp() override {
        TimedSteps::SetUp();
        TableManager& t = TableManager::Instance();
        t.jangWorkshopDataDic.clear();
        // The row is filled by position: 9500 is the chance in hundredths of a percent and 3600
        // the job's length in seconds. Its materials are among what Hold gives below, so the craft
        // button can ask for its confirmation.
        t.jangWorkshopDataDic[kDesign] = {1, 501, 1, 1001, 1, 1, 1, 2, 200, 9500, 1, 1001, 3600, kDesign};
        t.jangWorkshopSettingData = {1, 10, 1101, 200, kTimeCatalyst, 1000, 1103, 1000, 100, 200};
        game.SetNow(kStart);
        SetServerTime(kStart);
        Hold({{501, 2}}, {{1001, 1}, {1, 1}, {kTimeCatalyst, 2}});
        CopyPurseFromStandIn();
        // The answer comes over later frames, so the flag is polled until the callback sets it. If
        // it does not come, the ASSERT keeps the test body, which looks slots up with at(), from
        // running.
        bool loaded = false;
        NetworkManager::Instance().RequestGetWorkshop([&loaded](const ParameterArray&) { loaded = true; });
        ASSERT_TRUE(RunUntil([&loaded] { return loaded; }));
    }
};

TEST_F(WorkshopSteps, TheJobPopupsStepsReachTheirControls) {
    UIManager::Instance().AddPopup(eUIPopup::UIPopupJangWorkshop, Utils::ToParameter(kDesign), true);
    engine.RunFrames(3);
    auto* popup = Current<UIPopupJangWorkshop>();
    ASSERT_NE(popup, nullptr);
    for (const auto& [code, params] : std::vector<std::pair<int, std::vector<std::string>>>{
             {2101, {"0"}}, {2102, {"2"}}, {2103, {}}}) {
        EXPECT_TRUE(PlayStep(code, params, false)->ended) << code;
    }
    EXPECT_EQ(PlayStep(2101, {"5"}, false)->error, "material slot 5 out of range");

    auto result = PlayStep(2104, {"1"}, true);
    EXPECT_TRUE(result->ended) << result->error;
    EXPECT_EQ(popup->uiCatalyst[1]->Count(), 1) << "the time catalyst's plus";

    result = PlayStep(2105, {}, true);
    EXPECT_TRUE(result->ended) << result->error;
    ASSERT_TRUE(SelectUp()) << "the craft asks to be confirmed";
    // The confirmation is dismissed, not accepted, so no job is sent and the workshop popup is on
    // top again for the close step's pointer.
    CommonPopup()->OnClose();
    engine.RunFrames(3);

    const engine::Ref<UIPopupJangWorkshop> kept(popup);
    result = PlayStep(2106, {}, true);
    EXPECT_TRUE(result->ended) << result->error;
    engine.RunFrames(10);
    EXPECT_EQ(Current<UIPopupJangWorkshop>(), nullptr) << "closed by the pointer's touch";
}

TEST_F(WorkshopSteps, TheSlotListsStepsFindTheJobByTheWearItMakes) {
    UIDesign* design = OpenDesign(eDesignPageState::JangWorkshop);
    ASSERT_NE(design, nullptr);
    ServerWorkshopData& slot = DataManager::Instance().serverWorkshopDic.at(1);
    slot.result_id = kDesign;
    slot.start_time = kStart;
    slot.end_time = "2026-05-10 13:00:00";
    auto result = PlayStep(2107, {}, true);
    EXPECT_TRUE(result->ended) << result->error;
    ASSERT_NE(Current<UIPopupJangWorkshopSlots>(), nullptr) << "the working count opened the slot list";

    EXPECT_TRUE(PlayStep(2108, {std::to_string(kDesign)}, false)->ended);
    // The steps take the wear the job makes, not a slot number, so 999 matches no slot. The
    // message is compared whole, so the step's name must stay spelt as it is here.
    EXPECT_EQ(PlayStep(2110, {"999"}, false)->error,
              "target reward slot not found. reward wear id: 999 :: "
              "TutorialAction::PopupJangsWorkshopSltos_GuideToTouchShowResult");
    result = PlayStep(2109, {std::to_string(kDesign)}, true);
    EXPECT_TRUE(result->ended) << result->error;
    EXPECT_TRUE(SelectUp()) << "the finish-now offer";
}

class DispatchSteps : public TimedSteps {
protected:
    void SetUp() override {
        TimedSteps::SetUp();
        TableManager& t = TableManager::Instance();
        t.dispatchVehicleDic.clear();
        Load<TableManager::DispatchVehicle>("dispatch_vehicle.json", [&t](const auto& r) { t.dispatchVehicleDic[r.id] = r; });
        t.dispatchTeammateDic.clear();
        Load<TableManager::DispatchTeammate>("dispatch_teammate.json", [&t](const auto& r) { t.dispatchTeammateDic[r.id] = r; });
        Load<TableManager::DispatchDetail>("dispatch_detail.json", [&t](const auto& r) { t.dispatchDetail = r; });
        Load<TableManager::StageData>("stage.json", [&t](const auto& r) { t.stageDataDic[r.id] = r; });
        std::vector<TableManager::WearTicketData> tickets;
        Load<TableManager::WearTicketData>("wear_ticket_table.json", [&tickets](const auto& r) { tickets.push_back(r); });
        // The ticket table is built by a routine that runs over frames. The handle and the rows
        // stay in scope until it has stopped, and the wait ends before any popup is opened.
        engine::RoutineHandle load = t.StartRoutine(t.Load_wear_ticket_table("wear_ticket_table.json", tickets));
        ASSERT_TRUE(RunUntil([&load] { return !load.IsRunning(); }));
        t.luckydayToday.clear();
        game.SetNow(kStart);
        SetServerTime(kStart);
        ASSERT_TRUE(game.SetUserTable(kMina, "user_dispatch_vehicle",
                                      json::array{json::object{{"vehicle_id", 1}, {"on_dispatch", 0}, {"new_mark", "N"}}}));
        ASSERT_TRUE(game.SetUserTable(kMina, "user_dispatch_teammate",
                                      json::array{json::object{{"teammate_id", 1}, {"vehicle_id", 0}, {"new_mark", "N"}},
                                                  json::object{{"teammate_id", 2}, {"vehicle_id", 0}, {"new_mark", "N"}}}));
        bool loaded = false;
        NetworkManager::Instance().RequestGetDispatch([&loaded](const ParameterArray&) { loaded = true; });
        ASSERT_TRUE(RunUntil([&loaded] { return loaded; }));
    }
};

TEST_F(DispatchSteps, TheSetUpPopupsStepsLeadThroughToTheTrip) {
    UIManager::Instance().AddPopup(eUIPopup::UIPopupDispatchItemSelect, Utils::ToParameter(kStage, false), true);
    engine.RunFrames(3);
    auto* select = Current<UIPopupDispatchItemSelect>();
    ASSERT_NE(select, nullptr);
    auto result = PlayStep(2702, {"1"}, true);
    EXPECT_TRUE(result->ended) << result->error;
    EXPECT_EQ(select->selectedWearId, kPlainWear) << "the pointed wear chosen";
    result = PlayStep(2703, {}, true);
    EXPECT_TRUE(result->ended) << result->error;
    Settle();
    engine.RunFrames(3);

    auto* crew = Current<UIPopupDispatchSelectDetail>();
    ASSERT_NE(crew, nullptr) << "the confirm led on to the crew";
    // None of these needs a touch to end. Code 2708 ends without complaint even for 5, whereas
    // 2706 reports a cell that is out of range, as checked further down.
    for (const auto& [code, params] : std::vector<std::pair<int, std::vector<std::string>>>{
             {2704, {}}, {2705, {"0"}}, {2708, {"0"}}, {2708, {"1"}}, {2708, {"5"}}}) {
        EXPECT_TRUE(PlayStep(code, params, false)->ended) << code;
    }
    // Any tab number but 0 is the teammates' tab.
    result = PlayStep(2707, {"3"}, true);
    EXPECT_TRUE(result->ended) << result->error;
    Settle();
    EXPECT_EQ(crew->tab, eDispatchItem::teammate);
    // The van's two seats, each filled by the pointed teammate.
    for (const char* cell : {"0", "1"}) {
        result = PlayStep(2706, {cell}, true);
        EXPECT_TRUE(result->ended) << result->error;
    }
    EXPECT_EQ(crew->selectedTeammate.size(), 2u) << "the pointed teammates boarded";
    EXPECT_EQ(PlayStep(2706, {"40"}, false)->error, "live cell 40 of dispatch cell out of range");
    result = PlayStep(2709, {}, true);
    EXPECT_TRUE(result->ended) << result->error;

    auto* info = Current<UIPopupDispatchInfo>();
    ASSERT_NE(info, nullptr) << "the crew's confirm opened the trip's options";
    EXPECT_TRUE(PlayStep(2710, {}, false)->ended);
    result = PlayStep(2711, {}, true);
    EXPECT_TRUE(result->ended) << result->error;
    Settle();
    engine.RunFrames(3);
    // The newest request on the path is taken to be the trip. The list is asserted non-empty first
    // because back() on an empty one is undefined.
    const auto sent = ReceivedOn("/v1/dispatch");
    ASSERT_FALSE(sent.empty());
    EXPECT_EQ(sent.back().method, "POST") << "the trip sent";
    EXPECT_EQ(nettest::BodyOf(sent.back()).at("wear_id").as_int64(), kPlainWear);
}

}  // namespace
}  // namespace crafttest
