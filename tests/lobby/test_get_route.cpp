// The where-to-get routes against the stand-in over loopback: a route's check and refusal toast,
// the page or popup it opens with its parameters and route mark, the follow-up on the opened page,
// the route history cut at five route entries with the top bar's captions, and the get-path
// popup listing a thing's routes. A recording page stands in for each page the routes open and
// notes the follow-up's calls, so a route is held to what it asks of its page, whatever the page
// then does.

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "core/DateTime.h"
#include "core/TimeManager.h"
#include "craft/UIDesign.h"
#include "engine/input.h"
#include "lobby/GetRouteManager.h"
#include "lobby/UIHUD.h"
#include "lobby/UIPopupGetPath.h"
#include "lobby_net_fixture.h"
#include "net/net_fixture.h"
#include "player/DataManager.h"
#include "shop/UIPopupShopPurchase.h"
#include "shop/UIShop.h"
#include "tables/TableManager.h"
#include "ui/GetRouteTargets.h"
#include "ui/UIParam.h"

namespace {

using lobbytest::RecordingPopup;
using lobbytest::RegisterRecordingPopup;

using nettest::kMina;

// Every follow-up call any stand-in page received, in order, as "Name(args)".
std::vector<std::string>& FocusCalls() {
    // Made on the first call and shared from then on by all pages and tests in the process, so the
    // list has to be emptied before each test.
    static std::vector<std::string> calls;
    return calls;
}

// Builds the text the expectations compare with: Call("SetNeedWearData", {5001, 2}) gives
// "SetNeedWearData(5001,2)", and an empty list gives "SetInitUI()". There is no space after a
// comma. Flags arrive as ints, so true is written as 1.
std::string Call(const char* name, std::initializer_list<int> args) {
    std::string text = std::string(name) + "(";
    bool first = true;
    for (int arg : args) {
        text += (first ? "" : ",") + std::to_string(arg);
        first = false;
    }
    return text + ")";
}

// A page a route opens, standing in for all of them.
class FocusPage : public UIPage,
                  public IGetRouteChapterTarget,
                  public IGetRouteShopTarget,
                  public IGetRouteDesignTarget,
                  public IGetRouteClosetTarget,
                  public IGetRouteVipTarget,
                  public IGetRouteExchangeShopTarget,
                  public IGetRouteInnerPanelPage,
                  public IGetRouteSavedStatePage {
public:
    static inline bool panelShown = false;

    // This and the other recorders only append to the shared list, so the list's order is the
    // order of calls across all pages. It tells which method was called but not on which page;
    // tests that care about the page look at the stack as well.
    void SetNeedWearData(int wearId, int count) override {
        FocusCalls().push_back(Call("SetNeedWearData", {wearId, count}));
    }
    void ShowInfoPopup(int stageId) override {
        FocusCalls().push_back(Call("ShowInfoPopup", {stageId}));
    }
    void InitByGetRouteManager(int shopId, int count) override {
        FocusCalls().push_back(Call("InitByGetRouteManager", {shopId, count}));
    }
    void SetDevState(bool dev) override { FocusCalls().push_back(Call("SetDevState", {dev})); }
    void onClickCategory(int category) override {
        FocusCalls().push_back(Call("onClickCategory", {category}));
    }
    // For the design craft the index received is the wear's id: "OpenIteminfoPopup(5001,1,4)"
    // means wear 5001, opened from a get-path route, four needed.
    void OpenIteminfoPopup(int index, bool getPath, int count) override {
        FocusCalls().push_back(Call("OpenIteminfoPopup", {index, getPath, count}));
    }
    void ClubCraftDesignFocus(int designId) override {
        FocusCalls().push_back(Call("ClubCraftDesignFocus", {designId}));
    }
    void OnClickBatchDisassembleBtn() override {
        FocusCalls().push_back(Call("OnClickBatchDisassembleBtn", {}));
    }
    void SetVIPUI(int level) override { FocusCalls().push_back(Call("SetVIPUI", {level})); }
    void SetCurrentCategory(int category) override {
        FocusCalls().push_back(Call("SetCurrentCategory", {category}));
    }
    void SetInitUI() override { FocusCalls().push_back(Call("SetInitUI", {})); }
    void OnClickCharacter() override { FocusCalls().push_back(Call("OnClickCharacter", {})); }
    void OpenPurchasePopup(int exchangeId, int itemId, int rewardType, int owned) override {
        FocusCalls().push_back(Call("OpenPurchasePopup", {exchangeId, itemId, rewardType, owned}));
    }
    // A query and not a follow-up, so it leaves no entry: working out a caption must not disturb
    // the recorded calls.
    bool IsInnerPanelShown() const override { return panelShown; }
    void SaveState() override { FocusCalls().push_back(Call("SaveState", {})); }
};

// Each kind of thing has its own id, so a route looked up under the wrong kind finds nothing.
// Tests that need a clash between kinds use kWear as an item's id on purpose.
constexpr int kWear = 5001;
constexpr int kItem = 7001;
constexpr int kProp = 9001;
constexpr int kChapter = 103;  // Mina's chapter on the stand-in

// Prepares a signed-in player, recording pages and popups, the texts, one chapter and a stack
// holding only the lobby. The tests then add just the route rows and the player data they are
// about, and usually go through Follow().
class GetRouteTest : public lobbytest::SignedInTest {
protected:
    void SetUp() override {
        SignedInTest::SetUp();
        // Both are statics that outlive a test; without the reset, an earlier test's calls or open
        // panel would leak into the next one's expectations.
        FocusCalls().clear();
        FocusPage::panelShown = false;
        // Follow-up calls can be recorded only on pages registered here. A page outside the list,
        // such as UIEventBingo, gets no recorder from this fixture, and its test reads just the
        // stack entry.
        for (eUIPage page : {eUIPage::UIChapter, eUIPage::UIShop, eUIPage::UIDesign,
                             eUIPage::UICloset, eUIPage::UIVip, eUIPage::UICollectionSetDetail,
                             eUIPage::UIGachaShop, eUIPage::UIDressRoom,
                             eUIPage::UIExchangeShop}) {
            nettest::RegisterPage<FocusPage>(page);
        }
        for (eUIPopup popup : {eUIPopup::UIPopupShopPurchase, eUIPopup::UIPopupDailyMission,
                               eUIPopup::UIPopupEventChargeInfo, eUIPopup::UIPopupAttendance2}) {
            RegisterRecordingPopup(popup);
        }
        // The refusal texts differ from one another, so a toast shows which check refused. The
        // spaces at the end of "Normal ", "France " and "Sub " matter: captions join the parts
        // without adding any, as in "Normal France 3-5".
        SetTexts({{"contents_limit_txt_3", "The lucky shop opens later."},
                  {"route_type_msg_type1_7", "Found in the story."},
                  {"route_type_msg_type2", "Clear the stage before it first."},
                  {"route_type_msg_type3", "The event has ended."},
                  {"route_type_msg_type30", "No ticket for it."},
                  {"route_type_msg_type1_2", "Not available now."},
                  {"TXT_route_Event_End_Msg", "That event is over."},
                  {"server_error_20004", "The lucky shop is closed."},
                  {"club_craft_get_route_error", "Join a club first."},
                  {"contentname_UIMainLobby", "Lobby"},
                  {"contentname_UIShop", "Shop"},
                  {"contentname_UICloset", "Closet"},
                  {"contentname_UIVip", "VIP"},
                  {"contentname_UIDressRoom", "Dress room"},
                  {"contentname_Upcycle", "Upcycle"},
                  {"contentname_DesignCraft", "Design"},
                  {"common_wear_route", "Where to get"},
                  {"common_have2", "Owned"},
                  {"wear_name_5001", "Red coat"},
                  {"content_name_shop", "Shop"},
                  {"workshop_name", "Workshop"},
                  {"txt_stage_level_1", "Normal "},
                  {"txt_stage_level_2", "Hard "},
                  {"country_name_1", "France "},
                  {"common_sub_txt", "Sub "}});
        TableManager& tables = TableManager::Instance();
        // The sub_open_cnt of 2 lies between the badge counts 1 and 5 used by the stage check
        // test, so one is refused and the other let through. Difficulty 1 makes it the normal
        // chapter in the route bits and the captions.
        tables.chapterDataDic[kChapter] = {.id = kChapter, .country_id = 1, .chapter_num = 3,
                                           .difficulty = 1, .sub_open_cnt = 2};
        // The lobby is the bottom entry from the start; routes that open a popup over the lobby,
        // and the up action, are expected to come back to it.
        ui().AddUIBaseInfo(UIBaseInfo::Make(eUIPage::UIMainLobby), {}, false);
        // Taken as the last step, so the mark already counts the requests made while setting up,
        // and those that come later can be told apart.
        received_ = server.Received().size();
    }

    static UIManager& ui() { return UIManager::Instance(); }
    static GetRouteManager& routes() { return GetRouteManager::Instance(); }

    // Kind is 1 for an item, 2 for a wear and 3 for a prop; type chooses where the route leads,
    // and value is that place's own argument. AddRoute(1, 2, kWear, 2, 10302) says that wear 5001
    // is found in stage 10302. The button key matters only to the types whose caption reads it. A
    // second call with the same id replaces the row.
    static void AddRoute(int id, int kind, int thing, int type, int value,
                         const char* button = "") {
        TableManager::Instance().getRouteDataDic[id] = {id, kind, thing, type, value, button};
    }
    // Type 1 is a main stage and type 2 a sub stage. The parent is a stage number within the
    // chapter, not a stage id.
    static void AddStage(int id, int stageNum, int stageType = 1, int parent = 0) {
        TableManager::Instance().stageDataDic[id] = {.id = id, .chapter_id = kChapter,
                                                     .stage_num = stageNum,
                                                     .stage_type = stageType,
                                                     .parent_stage_num = parent};
    }
    // The type comes back in the design follow-ups: a wear of type 4 leads to
    // "onClickCategory(4)".
    static void AddWear(int id, int type, int rank = 0) {
        WearTables::WearData& wear = TableManager::Instance().wearDataDic[id];
        wear.id = id;
        wear.type = type;
        wear.rank = rank;
    }
    // Returns the player's own record, made on the first call, so a test changes it in place. A
    // later call hands back the same record with the earlier values still in it.
    static ServerUserChapterData& UserChapter() {
        ServerUserChapterData& chapter =
            DataManager::Instance().serverJourneyData.userChapterDataDic[kChapter];
        chapter.chapter_id = kChapter;
        return chapter;
    }
    // A lock has two halves: a limit row in the tables, and the server's word that the content is
    // not open yet. Both are filed under the same content id.
    static void Lock(eLimitedContents content) {
        const int id = static_cast<int>(content);
        TableManager::Instance().contentsLimitDataDic[id] = {id, id, 1, 0};
        DataManager::Instance().LimitedContentsServerData[content] = {id, false};
    }
    // Sets the count rather than adding to it, so a loop can call it again with another number.
    // Any kind but a wear goes into the item table with its owner.
    static void Own(eUserItemType kind, int id, int count) {
        DataManager& data = DataManager::Instance();
        if (kind == eUserItemType::wear) {
            data.ServerWearDataDict[id].cnt = count;
        } else {
            data.ServerItemDataDict[id] = {id, count, kMina};
        }
    }

    // Runs from the bottom entry to the top one, so the page on show is the last element.
    static std::vector<eUIPage> Stack() {
        std::vector<eUIPage> pages;
        for (const auto& entry : ui().uiBaseInfoList) {
            pages.push_back(entry->pageEnum);
        }
        return pages;
    }
    // Needs a stack that is not empty. The reference leads into the top entry, so read it afresh
    // after anything that may pop that entry.
    static const UIBaseInfo& Top() { return *ui().uiBaseInfoList.back(); }
    static RecordingPopup* Popup() { return ui().GetCurrentPopupInstance<RecordingPopup>(); }
    // Gives an empty text both when no toast was ever built and when it was cleared, so an empty
    // result means only that there is nothing to read.
    std::string Toast() const {
        engine::GameObject* label =
            uiRoot->Owner()->FindChild("TOAST/UIPopupToastMsg/sprBG/lbMsg");
        auto* text = label != nullptr ? label->GetComponent<engine::Label>() : nullptr;
        return text != nullptr ? text->Text() : "";
    }
    // Follows a route and lets its requests and its follow-up run.
    void Follow(int id, int needCount = 1) {
        // The two frames come after the requests have settled, because the follow-up can run only
        // once the answer has opened the page. The fatal check inside returns from this helper
        // alone; the calling test carries on with its own expectations.
        routes().CheckAbleContents(id, needCount);
        ASSERT_TRUE(Settle());
        engine.RunFrames(2);
    }
};

// ---- routes reaching their page or popup ----

TEST_F(GetRouteTest, AWearsStageRouteLoadsTheChapterAndFocusesTheStage) {
    AddStage(10302, 2);
    AddRoute(1, 2, kWear, 2, 10302);
    // The player's record holds no stages yet: the route asks the server for them first.
    UserChapter().current_stage_num = 3;
    UserChapter().is_open = "Y";

    Follow(1, 2);

    EXPECT_EQ(Sent(), std::vector<std::string>{"GET /v1/chapter"});
    EXPECT_EQ(Top().pageEnum, eUIPage::UIChapter);
    EXPECT_TRUE(Top().isGetRoute);
    // The fallbacks are chosen to differ from the expected values, true against false and 0
    // against 103, so a missing parameter cannot pass. The chapter is not named by the route; it
    // comes from the stage's row.
    EXPECT_EQ(UIParam::GetOr(Top().pageParam, 0, true), false);
    EXPECT_EQ(UIParam::GetOr(Top().pageParam, 1, 0), kChapter);
    // The needed count has to reach the page before the stage's popup is opened, and the order of
    // the list holds the route to that.
    EXPECT_EQ(FocusCalls(),
              (std::vector<std::string>{"SetNeedWearData(5001,2)", "ShowInfoPopup(10302)"}));
}

TEST_F(GetRouteTest, AnItemsDailyMissionRouteOpensThePopupOverAFreshLobby) {
    AddRoute(2, 1, kItem, 25, 0);
    // A page above the lobby makes the clearing visible: the stack must be back to the lobby alone
    // when the popup opens.
    ui().AddUIBaseInfo(UIBaseInfo::Make(eUIPage::UIShop), {}, false);

    Follow(2);

    EXPECT_EQ(Sent(), std::vector<std::string>{"GET /v1/daily_mission"});
    EXPECT_EQ(Stack(), std::vector<eUIPage>{eUIPage::UIMainLobby});
    ASSERT_NE(Popup(), nullptr);
    EXPECT_EQ(Popup()->Owner()->Name(), "UIPopupDailyMission");
}

TEST_F(GetRouteTest, APropsLuckyShopRouteOpensTheShopOfItsSeason) {
    // The season runs from 1 June to 1 July 2025, and the test's clock has to fall inside it. The
    // tests use this same window for whatever must be current, and an end on 1 June for what must
    // be over.
    ShopTables::ShopEventDurationData season;
    season.lucky_shop_id = 31;
    season.start_datetime = *DateTime::FromParts(2025, 6, 1, 0);
    season.end_datetime = *DateTime::FromParts(2025, 7, 1, 0);
    TableManager::Instance().shopEventDurationDataList = {season};
    AddRoute(3, 3, kProp, 12, 31);

    Follow(3);

    EXPECT_EQ(Sent(), std::vector<std::string>{"GET /v1/lucky_shop"});
    EXPECT_EQ(Stack(), (std::vector<eUIPage>{eUIPage::UIMainLobby, eUIPage::UIGachaShop}));
    // A plain entry: the lucky shop page does not count among the route entries when the history
    // is cut.
    EXPECT_FALSE(Top().isGetRoute);
    EXPECT_EQ(UIParam::GetOr(Top().pageParam, 0, 0), 31);
}

TEST_F(GetRouteTest, RoutesThatAskTheServerOpenTheirPageOnTheAnswer) {
    struct Case {
        const char* name;
        int type;
        int value;
        std::vector<std::string> requests;
        eUIPage page;
        bool routeEntry;
    };
    TableManager& tables = TableManager::Instance();
    // The season number equals the quiz route's value, 4, and its dates cover the test's clock, so
    // the route finds a running season.
    tables.eventQuizSeasonDic[4].season = 4;
    tables.eventQuizSeasonDic[4].start_date = "2025-06-01 00:00:00";
    tables.eventQuizSeasonDic[4].end_date = "2025-07-01 00:00:00";
    const std::vector<Case> cases = {
        {"bingo", 22, 0, {"GET /v1/event/bingo"}, eUIPage::UIEventBingo, true},
        {"quiz", 28, 4, {"GET /v1/event/quiz"}, eUIPage::UIEventQuizMain, true},
        // The fashion week's gate needs no server check; outside its calculation it is a route
        // entry.
        {"fashion week", 31, 0, {"GET /v1/fashion_week"}, eUIPage::UIFashionWeekReady, true},
        // The theatre goes through the content hub, which opens plain entries.
        {"theatre garden", 38, 0, {"GET /v1/theatre"}, eUIPage::UICreationTheaterField, false},
        {"theatre", 38, 5, {"GET /v1/theatre"}, eUIPage::UICreationTheaterMain, false},
    };
    // The stack is not reset between these cases. No more than three of them leave route entries,
    // which stays below the five at which the history is cut.
    int id = 300;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Sent() keeps growing through the loop. The count taken before the route is followed lets
        // the earlier cases' requests be cut off the front.
        const size_t before = Sent().size();
        AddRoute(++id, 1, kItem, c.type, c.value);
        Follow(id);
        std::vector<std::string> sent = Sent();
        sent.erase(sent.begin(), sent.begin() + static_cast<long>(before));
        EXPECT_EQ(sent, c.requests);
        EXPECT_EQ(Top().pageEnum, c.page);
        EXPECT_EQ(Top().isGetRoute, c.routeEntry);
    }
}

TEST_F(GetRouteTest, AnAttendanceRouteForAWearTheSetDoesNotHoldIsRefusedAfterTheAnswer) {
    // The set offers wear 4444 while the route is for 5001. The mismatch shows only against the
    // attendance data, which is why one request is expected even though the route is refused.
    TableManager::Instance().attWearSetDataDic[1].top = 4444;
    AddRoute(4, 2, kWear, 23, 0);

    Follow(4);

    EXPECT_EQ(Sent(), std::vector<std::string>{"GET /v1/attendance"});
    EXPECT_EQ(Toast(), "Not available now.");
    EXPECT_EQ(Stack(), std::vector<eUIPage>{eUIPage::UIMainLobby});
    EXPECT_EQ(Popup(), nullptr);

    // The wear the set offers opens the attendance over the lobby.
    AddRoute(5, 2, 4444, 23, 0);
    Follow(5);
    ASSERT_NE(Popup(), nullptr);
    EXPECT_EQ(Popup()->Owner()->Name(), "UIPopupAttendance2");
}

TEST_F(GetRouteTest, RefusedRoutesToastTheirReasonAndLeaveTheStack) {
    struct Case {
        const char* name;
        std::function<void()> arrange;
        int type;
        int value;
        const char* toast;
    };
    const std::vector<Case> cases = {
        {"an informing route", [] {}, 1, 7, "Found in the story."},
        {"a locked mileage shop", [] { Lock(eLimitedContents::Gachashop); }, 6, 0,
         "The lucky shop opens later."},
        {"an ended event journey",
         [] {
             // The journey gives the very item the route is for, so it is found, and the refusal
             // comes from its end date alone.
             auto& journey = TableManager::Instance().eventJourneyDataDic[60];
             journey.id = 60;
             journey.item_id = kItem;
             journey.end_date = "2025-06-01 00:00:00";
         },
         3, 0, "The event has ended."},
        {"a lucky shop out of season", [] {}, 12, 99, "The lucky shop is closed."},
        {"a charge event out of season",
         [] {
             TableManager::Instance().rechargeEventSeasonDataList = {
                 {1, 77, "2025-01-01 00:00:00", "2025-02-01 00:00:00"}};
         },
         27, 77, "That event is over."},
        {"a club craft without a club", [] {}, 33, 0, "Join a club first."},
        {"a welcome mission never started", [] {}, 36, 0, "Not available now."},
        {"an item-select ticket not owned",
         [] { TableManager::Instance().itemSelectTicketDataDic[8] = {8, 800, 1, kItem, 2}; }, 30,
         0, "No ticket for it."},
        // A ticket row that yields nothing cannot say how many tickets the player needs.
        {"an item-select ticket yielding nothing",
         [] {
             // Overwrites the row of the case before with a yield of 0. Four tickets are owned
             // now, so the refusal cannot come from having none; it has to come from the yield
             // that the need would be divided by.
             TableManager::Instance().itemSelectTicketDataDic[8] = {8, 800, 1, kItem, 0};
             Own(eUserItemType::item, 800, 4);
         },
         30, 0, "No ticket for it."},
    };
    int id = 100;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Table rows and locks pile up from case to case, as nothing is undone in between. The
        // order of the cases is therefore part of the test, and a new case must not rest on a
        // table being empty.
        c.arrange();
        AddRoute(++id, 1, kItem, c.type, c.value);
        Follow(id, 3);
        EXPECT_EQ(Toast(), c.toast);
        EXPECT_EQ(Stack(), std::vector<eUIPage>{eUIPage::UIMainLobby});
        EXPECT_EQ(Popup(), nullptr);
        // Each of these refusals is decided on the client's own data, before any request goes out.
        EXPECT_TRUE(Sent().empty());
        // Clears the text so that a silent route cannot pass on the toast of the one before. The
        // last two cases expect the same words and could not be told apart otherwise.
        UIManager::Instance().SetToastPopup("");
    }
}

TEST_F(GetRouteTest, TheStageCheckOpensOnlyStagesThePlayerHasReached) {
    struct Case {
        const char* name;
        int stageNum;
        int stageType;
        int parent;
        int current;
        int currentSub;
        int badges;
        const char* isOpen;
        bool opens;
    };
    // A main stage opens up to and including the current number, in an open chapter. Sub stage 1
    // needs its parent to be already passed, so parent 2 opens at current 3 and parent 3 does not,
    // and it needs enough badges: 5 will do, 1 will not. Sub stage 2 goes by the sub stage
    // reached, so 2 opens it and 1 does not.
    const std::vector<Case> cases = {
        {"a main stage at the current number", 3, 1, 0, 3, 0, 0, "Y", true},
        {"a main stage past it", 4, 1, 0, 3, 0, 0, "Y", false},
        {"a closed chapter", 1, 1, 0, 3, 0, 0, "N", false},
        {"sub stage 1 past its parent", 1, 2, 2, 3, 0, 5, "Y", true},
        {"sub stage 1 at its parent", 1, 2, 3, 3, 0, 5, "Y", false},
        {"sub stage 1 without the badges", 1, 2, 2, 3, 0, 1, "Y", false},
        {"sub stage 2 reached", 2, 2, 0, 3, 2, 5, "Y", true},
        {"sub stage 2 not reached", 2, 2, 0, 3, 1, 5, "Y", false},
    };
    // Every stage is in the table before the first route reads the chapter's sub stages.
    for (int n = 1; n <= 3; ++n) {
        AddStage(10300 + n, n);
    }
    // The case at index i gets stage id 10350 + i, clear of the main stages 10301 to 10303 added
    // above.
    for (size_t i = 0; i < cases.size(); ++i) {
        AddStage(10350 + static_cast<int>(i), cases[i].stageNum, cases[i].stageType,
                 cases[i].parent);
    }
    int id = 200;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Read before the id is raised below: the first case has id 200 and takes stage 10350,
        // then adds route 201. Raising the id earlier would shift every case to its neighbour's
        // stage.
        const int stage = 10350 + (id - 200);
        ServerUserChapterData& user = UserChapter();
        user.current_stage_num = c.current;
        user.current_sub_stage_num = c.currentSub;
        user.badges = c.badges;
        user.is_open = c.isOpen;
        // Records of every main stage reached, so the map opens without asking the server.
        user.stageDataDic.clear();
        for (int n = 1; n <= c.current; ++n) {
            user.stageDataDic[10300 + n].stage_id = 10300 + n;
        }
        AddRoute(++id, 2, kWear, 2, stage);
        // Drops what the case before opened and sets up a single entry again. Otherwise a refused
        // route could find the chapter page still on top and look as if it had opened.
        ui().ClearUIBaseInfo();
        ui().AddUIBaseInfo(ui().PopUIBaseInfo(), {}, false);
        Follow(id);
        EXPECT_EQ(Top().pageEnum == eUIPage::UIChapter, c.opens);
        EXPECT_EQ(Toast(), c.opens ? "" : "Clear the stage before it first.");
        // Holds for the opening cases too, because the stage records filled in above spare the
        // chapter request.
        EXPECT_TRUE(Sent().empty());
        UIManager::Instance().SetToastPopup("");
    }
}

TEST_F(GetRouteTest, FollowUpsPassTheNeededCountWhereTheRouteTakesIt) {
    // Type 4 is the category that the workshop and design follow-ups are expected to click.
    AddWear(kWear, 4);
    AddRoute(1, 2, kWear, 5, 44);   // shop
    AddRoute(2, 2, kWear, 16, 0);   // workshop: always one
    AddRoute(3, 2, kWear, 13, 0);   // design craft
    AddRoute(4, 1, kItem, 13, 0);   // design craft for an item: no craft popup

    // Each route is followed with a need of 4, so what differs in the calls comes from the route:
    // the shop and the design craft pass 4 on, while the workshop passes 1.
    Follow(1, 4);
    Follow(2, 4);
    Follow(3, 4);
    Follow(4, 4);

    // The fourth route adds no entry: for an item the design page opens without a category click
    // or a craft popup.
    EXPECT_EQ(FocusCalls(), (std::vector<std::string>{
                                "InitByGetRouteManager(44,4)", "onClickCategory(4)",
                                "OpenIteminfoPopup(5001,1,1)", "onClickCategory(4)",
                                "OpenIteminfoPopup(5001,1,4)"}));
}

TEST_F(GetRouteTest, AnExchangeRouteOpensTheShopOnTheRowThatGivesTheWear) {
    TableManager& tables = TableManager::Instance();
    // The route's value 70 names a journey, and that journey's exchange_id 9 names the exchange
    // group. Only rows of group 9 can be the one to focus.
    tables.eventJourneyDataDic[70].id = 70;
    tables.eventJourneyDataDic[70].exchange_id = 9;
    auto exchangeRow = [&tables](int id, int group, int category, int reward) {
        auto& row = tables.eventJourneyExchangeDataDic[id];
        row.id = id;
        row.exchange_group = group;
        row.exchange_category = category;
        row.reward_id = reward;
        row.start_date = "2025-06-01 00:00:00";
        row.end_date = "2025-07-01 00:00:00";
    };
    exchangeRow(1, 9, 1, 501);  // gives an item with the wear's id
    exchangeRow(2, 8, 2, 502);  // gives the wear, in another journey's shop
    exchangeRow(3, 9, 3, 502);  // gives the wear
    // Both rewards carry the number 5001, one as an item and the other as a wear, so the search
    // has to match the kind as well as the id.
    tables.rewardDataDic[501].item_id = kWear;
    tables.rewardDataDic[502].wear_id = kWear;
    Own(eUserItemType::wear, kWear, 1);
    AddRoute(1, 2, kWear, 10, 70);

    // Followed from the list it belongs to, as the get-path popup does.
    routes().GetCurrentRouteData(eUserItemType::wear, kWear);
    Follow(1);

    EXPECT_EQ(Top().pageEnum, eUIPage::UIExchangeShop);
    // The first parameter is the page the shop was opened from, the lobby here; the fallback End
    // differs from it, so a missing parameter fails.
    EXPECT_EQ(UIParam::GetOr(Top().pageParam, 0, eUIPage::End), eUIPage::UIMainLobby);
    const auto* rows =
        UIParam::Get<std::vector<StoryTables::EventJourneyExchangeData>>(Top().pageParam, 1);
    ASSERT_NE(rows, nullptr);
    EXPECT_EQ(rows->size(), 3u);  // every current row, not only the journey's
    // Row 1 drops out because it gives an item and row 2 because it belongs to group 8, which
    // leaves row 3 in category 3. The category is set before the page is drawn up, and the
    // purchase popup comes last with row 3, wear 5001 and the one piece owned.
    EXPECT_EQ(FocusCalls(),
              (std::vector<std::string>{"SetCurrentCategory(3)", "SetInitUI()",
                                        "OnClickCharacter()", "OpenPurchasePopup(3,5001,6,1)"}));
}

TEST_F(GetRouteTest, AnItemSelectRouteAsksForTheTicketsTheNeedTakesUpToThoseOwned) {
    TableManager::Instance().itemSelectTicketDataDic[8] = {8, 800, 1, kItem, 2};
    AddRoute(1, 1, kItem, 30, 0);
    struct Case {
        int need;
        int owned;
        int asked;
    };
    // A ticket yields two, and the count is rounded up and then held to what is owned: 5 needed is
    // 2.5, so 3 tickets; with only 1 owned it is 1; 4 needed is exactly 2; nothing needed asks for
    // 0.
    for (const Case c : {Case{5, 10, 3}, Case{5, 1, 1}, Case{4, 10, 2}, Case{0, 10, 0}}) {
        SCOPED_TRACE(std::to_string(c.need) + " needed, " + std::to_string(c.owned) + " owned");
        Own(eUserItemType::item, 800, c.owned);
        Follow(1, c.need);
        ASSERT_NE(Popup(), nullptr);
        EXPECT_EQ(UIParam::GetOr(Popup()->received, 0, UIPopupShopPurchase::eType{}),
                  UIPopupShopPurchase::eType::itemSelect);
        EXPECT_EQ(UIParam::GetOr(Popup()->received, 1, 0), 8);
        // The fallback is -1 because 0 is a proper result here, and a missing count must not pass
        // for it.
        EXPECT_EQ(UIParam::GetOr(Popup()->received, 2, -1), c.asked);
    }
}

TEST_F(GetRouteTest, AChargeEventNoSeasonNamesStillOpensItsPopupOverTheLobby) {
    // No season row mentions 555. That differs from the refused charge event, whose season is in
    // the table and over: only a known season that has ended blocks the route.
    AddRoute(1, 1, kItem, 27, 555);
    ui().AddUIBaseInfo(UIBaseInfo::Make(eUIPage::UIShop), {}, false);

    Follow(1);

    EXPECT_EQ(Stack(), std::vector<eUIPage>{eUIPage::UIMainLobby});
    ASSERT_NE(Popup(), nullptr);
    EXPECT_EQ(UIParam::GetOr(Popup()->received, 0, 0), 555);
    // Recorded: coming back to the lobby brings it back.
    EXPECT_NE(ui().GetPopupParamInHistory(eUIPopup::UIPopupEventChargeInfo), nullptr);
}

// ---- the route table ----

TEST_F(GetRouteTest, RouteBitsCoverWearsAndPropsAndAreBuiltOnce) {
    TableManager& tables = TableManager::Instance();
    // Stage 10301 belongs to chapter 103 of difficulty 1 and stage 10401 to chapter 104 of
    // difficulty 2. A stage's bit follows the difficulty of its chapter, not the stage itself.
    AddStage(10301, 1);
    tables.chapterDataDic[104] = {.id = 104, .difficulty = 2};
    tables.stageDataDic[10401] = {.id = 10401, .chapter_id = 104, .stage_num = 1};
    AddRoute(1, 2, 11, 2, 10301);  // a stage of a normal chapter
    AddRoute(2, 2, 11, 5, 0);      // and a shop
    AddRoute(3, 2, 12, 2, 10401);  // a stage of a hard chapter
    AddRoute(4, 2, 13, 2, 99999);  // a stage not in the table
    AddRoute(5, 1, 14, 5, 0);      // an item
    AddRoute(6, 3, 15, 32, 1);     // a prop
    AddRoute(7, 2, 16, 21, 0);     // a route kind without a bit

    using R = eBatchDisassembleRoute;
    const auto& bits = routes().WearRouteDic();
    // Routes of one thing are joined with OR, so wear 11 carries both its stage and its shop.
    // Wears 13 and 16 have an entry with no bit set, while item 14 has no entry at all; a caller
    // has to tell "no bits" from "not there".
    EXPECT_EQ(bits.at(11), R::girlstage | R::shop);
    EXPECT_EQ(bits.at(12), R::goddessstage);
    EXPECT_EQ(bits.at(13), R::none);
    EXPECT_FALSE(bits.contains(14));
    EXPECT_EQ(bits.at(15), R::fashionweekevent);
    EXPECT_EQ(bits.at(16), R::none);
    EXPECT_FALSE(bits.contains(17));

    // Kept: a later table row is not seen until the manager is cleared by a reset.
    AddRoute(8, 2, 17, 14, 0);
    EXPECT_FALSE(routes().WearRouteDic().contains(17));
    // Clearing drops the built table, and the next call builds it from the rows as they are now.
    // The reference taken above is not used past this point.
    routes().Clear();
    EXPECT_EQ(routes().WearRouteDic().at(17), R::reform);

    // A wear with at least one bit counts as recommended, and wear 16, whose only route has no
    // bit, does not.
    EXPECT_TRUE(routes().IsRecommendSetWear(11));
    EXPECT_FALSE(routes().IsRecommendSetWear(16));
}

TEST_F(GetRouteTest, CaptionsFollowTheirRouteType) {
    AddStage(10305, 5);
    AddStage(10306, 2, 2);
    TableManager& tables = TableManager::Instance();
    tables.chapterDataDic[104] = {.id = 104, .country_id = 1, .chapter_num = 4, .difficulty = 2};
    tables.stageDataDic[10401] = {.id = 10401, .chapter_id = 104, .stage_num = 1};
    // The {0} is filled with the route's value, so a value of 12 turns the text into "Week 12
    // event".
    SetTexts({{"route_fw_event", "Week {0} event"}, {"route_own", "Own caption"}});
    AddRoute(1, 2, kWear, 2, 10305);
    AddRoute(2, 2, kWear, 2, 10306);
    AddRoute(3, 2, kWear, 2, 10401);
    AddRoute(4, 2, kWear, 5, 0, "route_own");
    AddRoute(5, 2, kWear, 32, 12, "route_fw_event");
    AddRoute(6, 2, kWear, 33, 0, "route_own");

    // A stage caption is put together from difficulty, country, chapter number and stage number:
    // "Normal ", "France " and "3-5". A sub stage puts "Sub " before its number.
    EXPECT_EQ(routes().GetRouteButtonText(1), "Normal France 3-5");
    EXPECT_EQ(routes().GetRouteButtonText(2), "Normal France 3-Sub 2");
    EXPECT_EQ(routes().GetRouteButtonText(3), "Hard France 4-1");
    // The shop route has a key of its own but still shows the shop's name; its type ignores the
    // key. The last route, of type 33, does use it.
    EXPECT_EQ(routes().GetRouteButtonText(4), "Shop");
    EXPECT_EQ(routes().GetRouteButtonText(5), "Week 12 event");
    EXPECT_EQ(routes().GetRouteButtonText(6), "Own caption");
    // Asking for a caption also leaves that route's type behind in the manager, so Type() answers
    // for the last route asked about.
    EXPECT_EQ(routes().Type(), 33);
}

// ---- route history and captions ----

TEST_F(GetRouteTest, FiveRouteEntriesAreCutToFourAndTheTopBarNamesTheWayBack) {
    UIHUD* hud = ui().UserInformationUI();
    ASSERT_NE(hud, nullptr);
    AddRoute(1, 2, kWear, 5, 0);   // shop
    AddRoute(2, 2, kWear, 18, 0);  // closet
    AddRoute(3, 2, kWear, 20, 0);  // VIP
    AddRoute(4, 2, kWear, 13, 0);  // design craft
    AddRoute(5, 2, kWear, 24, 7);  // collection set detail
    // A plain page between two route entries goes with the older one.
    Follow(1);
    // Put in straight after the shop, this entry belongs to the shop's stretch of the history and
    // shares its fate when the cut comes.
    ui().AddUIBaseInfo(UIBaseInfo::Make(eUIPage::UIDressRoom), {}, false);
    Follow(2);
    Follow(3);
    Follow(4);
    EXPECT_EQ(Stack().size(), 6u);  // four route entries are never cut

    // Seven entries stand for a moment: lobby, shop, dress room, closet, VIP, design and
    // collection detail. Five of them are route entries, so the oldest, the shop, goes together
    // with the dress room above it, and five entries are left.
    Follow(5);

    EXPECT_EQ(Stack(), (std::vector<eUIPage>{eUIPage::UIMainLobby, eUIPage::UICloset,
                                             eUIPage::UIVip, eUIPage::UIDesign,
                                             eUIPage::UICollectionSetDetail}));
    // The back caption names the entry directly below the top one, and the up caption names the
    // bottom entry.
    EXPECT_EQ(hud->backBtnPreInfoLabel->Text(), "Design");
    EXPECT_EQ(hud->upBtnPreInfoLabel->Text(), "Lobby");

    // The up action leaves the lobby alone on the stack.
    ui().UpButtonAction();
    engine.RunFrames(2);
    EXPECT_EQ(Stack(), std::vector<eUIPage>{eUIPage::UIMainLobby});
}

TEST_F(GetRouteTest, TheCutKeepsTheBottomEntryAndDropsOneStretch) {
    // lobby, chapter*, story, dress room, shop*, design*, closet*, VIP*
    auto& stack = ui().uiBaseInfoList;
    // The list is filled by hand, past the UI manager, so no page opens and the cut happens only
    // at the explicit call below.
    stack.clear();
    for (const auto& [page, route] :
         std::vector<std::pair<eUIPage, bool>>{{eUIPage::UIMainLobby, true},
                                               {eUIPage::UIChapter, true},
                                               {eUIPage::UIStory, false},
                                               {eUIPage::UIDressRoom, false},
                                               {eUIPage::UIShop, true},
                                               {eUIPage::UIDesign, true},
                                               {eUIPage::UICloset, true},
                                               {eUIPage::UIVip, true}}) {
        stack.push_back(UIBaseInfo::Make(page, route));
    }

    // The lobby carries the route mark too but is kept as the bottom entry. The cut takes the
    // chapter with the story and dress room above it and stops at the shop, the next route entry.
    routes().CheckGetRouteUIBaseInfoList();

    EXPECT_EQ(Stack(), (std::vector<eUIPage>{eUIPage::UIMainLobby, eUIPage::UIShop,
                                             eUIPage::UIDesign, eUIPage::UICloset,
                                             eUIPage::UIVip}));
}

TEST_F(GetRouteTest, TheBackCaptionNamesTheDesignStateOrTheOpenPanel) {
    EXPECT_EQ(routes().SetBackButtonPreInfo(), "");  // the lobby alone
    // The state handed to the design page decides its caption: with Upcycle it reads "Upcycle" and
    // not "Design", the name it has without a state.
    ui().AddUIBaseInfo(UIBaseInfo::Make(eUIPage::UIDesign),
                       Utils::ToParameter(eDesignPageState::Upcycle), false);
    ui().AddUIBaseInfo(UIBaseInfo::Make(eUIPage::UIDressRoom), {}, false);
    EXPECT_EQ(routes().SetBackButtonPreInfo(), "Upcycle");
    // With an inner panel open on the top page, going back leads to that page itself, so its own
    // name is shown instead of the one beneath.
    FocusPage::panelShown = true;
    EXPECT_EQ(routes().SetBackButtonPreInfo(), "Dress room");
}

// ---- the get-path popup ----

class GetPathPopupTest : public GetRouteTest {
protected:
    // The frame lets the popup set itself up before it is read. The pointer belongs to the UI
    // manager and is of use only while the popup is open.
    UIPopupGetPath* Open(ParameterArray param) {
        ui().AddPopup(eUIPopup::UIPopupGetPath, std::move(param), false);
        engine.RunFrames(1);
        return ui().GetCurrentPopupInstance<UIPopupGetPath>();
    }
    // Copies the data of all rows, including any without a cell on screen, so these copies can be
    // kept after the popup has changed.
    static std::vector<GetPathItemCellData> Rows(UIPopupGetPath* popup) {
        std::vector<GetPathItemCellData> rows;
        for (int i = 0; i < popup->reuseGrid->MaxCellData(); ++i) {
            rows.push_back(*popup->reuseGrid->GetCellData<GetPathItemCellData>(i));
        }
        return rows;
    }
    // The grid reuses its cells, so a cell's place in the list need not be its row. The row is
    // taken from Index(), and cells with no data bound are passed over. Null means that no cell
    // shows the row just now.
    static UIGetPathSlot* Slot(UIPopupGetPath* popup, int index) {
        for (const auto& cell : popup->reuseGrid->m_cellList) {
            auto* slot = dynamic_cast<UIGetPathSlot*>(cell.Get());
            if (slot != nullptr && slot->itemCellData && slot->Index() == index) {
                return slot;
            }
        }
        return nullptr;
    }
};

TEST_F(GetPathPopupTest, AWearListsItsRoutesWithTheOwnedAndNeededCounts) {
    AddWear(kWear, 4, 3);
    Own(eUserItemType::wear, kWear, 2);
    AddRoute(1, 2, kWear, 5, 44);
    AddRoute(2, 2, 9999, 5, 0);  // another wear's
    AddRoute(3, 1, kWear, 5, 0);  // an item with the same id
    AddRoute(4, 2, kWear, 16, 0);

    // The parameters are the thing's id, its kind and the count needed. The count owned is not
    // passed in; the popup takes it from the player's data.
    UIPopupGetPath* popup = Open(Utils::ToParameter(kWear, eUserItemType::wear, 3));
    ASSERT_NE(popup, nullptr);

    EXPECT_EQ(popup->titleLbl->Text(), "Where to get");
    EXPECT_EQ(popup->nameLbl->Text(), "Red coat");
    EXPECT_EQ(popup->countLbl->Text(), "2");
    EXPECT_TRUE(popup->holdIconObj->ActiveSelf());
    const auto rows = Rows(popup);
    ASSERT_EQ(rows.size(), 2u);
    // The slotIdx holds the route's id, not its place in the list: the second row has 4, because
    // routes 2 and 3 belong to another wear and to an item.
    EXPECT_EQ(rows[0].slotIdx, 1);
    EXPECT_EQ(rows[0].text, "Shop");
    EXPECT_EQ(rows[0].needCount, 3);
    EXPECT_EQ(rows[1].slotIdx, 4);
    EXPECT_EQ(rows[1].text, "Workshop");
    UIGetPathSlot* shop = Slot(popup, 0);
    ASSERT_NE(shop, nullptr);
    EXPECT_EQ(shop->normalConditiontextLabel->Text(), "Shop");

    // A tap follows the route with the popup's needed count; the shop replaces the popup.
    // Tapped where it is drawn: the list stands above the popup's window.
    engine.AdvanceSeconds(0.3);
    // Sent through the input layer at the place the button is drawn, so something covering it
    // would make the tap miss. The other popup tests call the slot's handler directly.
    ASSERT_TRUE(engine::Input::TapObject(shop->normalCondition->Path()));
    engine.RunFrames(3);
    EXPECT_EQ(Top().pageEnum, eUIPage::UIShop);
    EXPECT_TRUE(Top().isGetRoute);
    EXPECT_EQ(FocusCalls(), std::vector<std::string>{"InitByGetRouteManager(44,3)"});
}

TEST_F(GetPathPopupTest, ARefusedRouteLeavesThePopupOpenAndTwoParametersNeedOne) {
    AddRoute(1, 1, kItem, 1, 7);
    AddRoute(2, 1, kItem, 5, 44);
    // An item's routes are listed only when it has a display row, so this test has to supply one
    // to see any.
    auto& display = TableManager::Instance().itemUIDataDic[kItem];
    display.id = kItem;
    display.middle_image = "icon_7001";
    // The third parameter is left out, and the rows then carry a needed count of 1.
    UIPopupGetPath* popup = Open(Utils::ToParameter(kItem, eUserItemType::item));
    ASSERT_NE(popup, nullptr);
    EXPECT_FALSE(popup->holdIconObj->ActiveSelf());
    ASSERT_EQ(Rows(popup).size(), 2u);
    EXPECT_EQ(Rows(popup)[1].needCount, 1);

    Slot(popup, 0)->OnClickBaseSlot();
    engine.RunFrames(2);
    EXPECT_EQ(Toast(), "Found in the story.");
    // Compares the pointer, so the very same popup must still be there, not a new one opened in
    // its place.
    EXPECT_EQ(ui().GetCurrentPopupInstance<UIPopupGetPath>(), popup);
}

TEST_F(GetPathPopupTest, ThingsWithoutADisplayShowNoRoutes) {
    // Both things do have a route, so an empty grid can only come from how the popup treats the
    // thing.
    AddRoute(1, 3, kProp, 5, 0);
    AddRoute(2, 1, kItem, 5, 0);
    RoomTables::MyspaceProp character;
    character.id = kProp;
    // A prop of this type stands for the owner's character; its table row exists, yet the popup
    // lists no routes for it.
    character.prop_type = static_cast<int>(ePropType::OwnerCharacter);
    TableManager::Instance().myspacePropDic[kProp] = character;

    UIPopupGetPath* prop = Open(Utils::ToParameter(kProp, eUserItemType::prop));
    ASSERT_NE(prop, nullptr);
    EXPECT_EQ(prop->reuseGrid->MaxCellData(), 0);
    // An item without its display row.
    UIPopupGetPath* item = Open(Utils::ToParameter(kItem, eUserItemType::item));
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item->reuseGrid->MaxCellData(), 0);
}

TEST_F(GetPathPopupTest, ARouteFromTheCollectionSetDetailKeepsThatPageFirst) {
    // Placed on the stack before the popup opens, so this is the page the route is followed from.
    ui().AddUIBaseInfo(UIBaseInfo::Make(eUIPage::UICollectionSetDetail), {}, false);
    AddWear(kWear, 0);
    AddRoute(1, 2, kWear, 20, 0);  // VIP
    UIPopupGetPath* popup = Open(Utils::ToParameter(kWear, eUserItemType::wear));
    ASSERT_NE(popup, nullptr);

    Slot(popup, 0)->OnClickBaseSlot();
    engine.RunFrames(3);

    // The detail page stores its state before the VIP page is told anything; the other way round,
    // the page would already be left when it came to saving. The 0 is the route's own value,
    // passed on as the level.
    EXPECT_EQ(FocusCalls(), (std::vector<std::string>{"SaveState()", "SetVIPUI(0)"}));
    EXPECT_EQ(Top().pageEnum, eUIPage::UIVip);
}

}  // namespace
