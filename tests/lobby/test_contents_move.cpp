// The content hub against the stand-in over loopback: every move's requests in the order the
// stand-in received them, the page or popup it asks for with its parameters, the gate, and the
// moves that end without a page.

#include <gtest/gtest.h>

#include "engine/settings_store.h"

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "closet/UIPopupWishList.h"
#include "core/DateTime.h"
#include "core/TimeManager.h"
#include "craft/UIDesign.h"
#include "lobby/ContentsMoveManager.h"
#include "lobby_net_fixture.h"
#include "net/net_fixture.h"
#include "player/DataManager.h"
#include "qatools/TestToolManager.h"
#include "shop/UIShop.h"
#include "social/UIChat.h"
#include "social/diary/UIDiaryMain.h"
#include "story/UIChapter.h"
#include "tutorial/TutorialManager2.h"
#include "ui/LoadingManager.h"
#include "ui/UIParam.h"
#include "ui/UIPopupCommonSelect.h"

namespace {

using lobbytest::RecordingPopup;
using lobbytest::RegisterRecordingPopup;

using nettest::kMina;
using nettest::kNoCountry;
using Move = eMoveContents;
using Menu = eContentsType;

// Runs moves of the content hub for a signed-in player and compares what they did with what was
// expected. A test prepares the tables and the player's data, marks the end of the server's log in
// received_, starts a move and lets the traffic settle with Settle(). It then compares Sent(), the
// requests after the mark, and looks at the top of the page list, the current popup, the toast or
// the notice. The managers are singletons, so state set by one step is still there for the next
// one, and the loops over cases mark received_ and count the pages again before each move.
class ContentsMoveTest : public lobbytest::SignedInTest {
protected:
    // The base SetUp comes first because it signs the player in. After it come the texts the
    // toasts are compared with, the recording popups and a first lobby page, so that a move finds
    // the state of a player standing in the lobby.
    void SetUp() override {
        SignedInTest::SetUp();
        SetTexts({{"contents_limit_txt_12", "The closet opens later."},
                  {"event_exchange_expired", "The event has ended."},
                  {"txt_ready_stage_msg", "Coming soon."}});
        // Popup() looks for a RecordingPopup, so these popups are registered as that type and keep
        // the parameters they are opened with. A new case that opens another popup needs its enum
        // in this list.
        for (eUIPopup popup :
             {eUIPopup::UIPopupShop, eUIPopup::UIPopupAtelier, eUIPopup::UIPopupNoticeList,
              eUIPopup::UIPopupAttendanceNew, eUIPopup::UIPopupGuideMission,
              eUIPopup::UIPopupWelcomeMission, eUIPopup::UIPopupAttendance2,
              eUIPopup::UIPopupEventRoulette, eUIPopup::UIPopupWishlist,
              eUIPopup::UIPopupEventLuckyShop, eUIPopup::UIPopupMailBox,
              eUIPopup::UIPopupDailyMission, eUIPopup::UIPopupEventChargeInfo,
              eUIPopup::UIPopupEventLuckyday, eUIPopup::UIPopupAttendanceReturn,
              eUIPopup::UIPopupSequentialAttendance}) {
            RegisterRecordingPopup(popup);
        }
        // The page list must not be empty before a test reads it: TopPage() and TopPageParam()
        // call back() on it without a check.
        ui().AddUIBaseInfo(UIBaseInfo::Make(eUIPage::UIMainLobby), {}, false);
        // Taken last, so that the requests of signing in lie before the mark and the first Sent()
        // of a test holds only what its own moves sent.
        received_ = server.Received().size();
    }

    static UIManager& ui() { return UIManager::Instance(); }
    static ContentsMoveManager& hub() { return ContentsMoveManager::Instance(); }

    // Reads the last entry of the page list, which is the page on top. It needs at least one
    // entry; SetUp provides the lobby.
    eUIPage TopPage() const { return ui().uiBaseInfoList.back()->pageEnum; }
    const ParameterArray& TopPageParam() const { return ui().uiBaseInfoList.back()->pageParam; }
    // The result can be null when no recording popup is open, so tests that expect one assert on
    // it before they read its enum or parameters.
    RecordingPopup* Popup() const { return ui().GetCurrentPopupInstance<RecordingPopup>(); }
    // Reads the toast's text straight from its label in the object tree. A missing object, a
    // missing Label component and an empty text all give "", so "" stands for no toast; tests that
    // run several moves clear the text in between with SetToastPopup("").
    std::string Toast() const {
        engine::GameObject* label =
            uiRoot->Owner()->FindChild("TOAST/UIPopupToastMsg/sprBG/lbMsg");
        auto* text = label != nullptr ? label->GetComponent<engine::Label>() : nullptr;
        return text != nullptr ? text->Text() : "";
    }
    // A content whose unlock the server decides: limit_type and limit_condition set, and the
    // player's record open or not.
    static void Gate(eLimitedContents content, bool open, int condition = 10) {
        // One number serves as the key of the limit row and as the id in both the row and the
        // player's record, so the two always speak of the same content.
        const int id = static_cast<int>(content);
        // This is the client's table row. A condition other than 0, such as the default 10, makes
        // the hub ask the server before the move; with 0 it does not ask, which the collection
        // case of the gate test relies on.
        TableManager::Instance().contentsLimitDataDic[id] = {id, id, 1, condition};
        DataManager::Instance().LimitedContentsServerData[content] = {id, open};
    }
};

// What one move must send and open. `page` is the page asked for when `popup` is End.
struct MoveCase {
    const char* name;
    // Kept as a function rather than called while the table is built, so that the move starts only
    // after the loop has marked received_ and counted the pages.
    std::function<void()> move;
    // Compared whole with Sent(): the order matters, an extra request fails the case, and an empty
    // list means that nothing may be sent.
    std::vector<std::string> requests;
    // Cases that open a popup also fill this in to reach the fields behind it, but the loops do
    // not compare it for them.
    eUIPage page = eUIPage::UIMainLobby;
    // Decides which half of the checks runs: End means that a page is expected, any other value
    // that this popup is.
    eUIPopup popup = eUIPopup::End;
    // Checks the parameters the page or popup was given; none: not checked.
    std::function<bool(const ParameterArray&)> param = nullptr;
};

// Makes a check that the first parameter exists and equals the value. T comes from the argument
// and is also the type looked up, which is why the room id is written std::string("42"): a bare
// literal would look for a character pointer.
template <class T>
std::function<bool(const ParameterArray&)> FirstIs(T value) {
    // The value is captured by copy because the returned check is stored in a case and called long
    // after FirstIs has returned.
    return [value](const ParameterArray& p) {
        const T* first = UIParam::Get<T>(p, 0);
        // A missing parameter gives a null pointer here and fails the check. A fallback value
        // could hide the gap when it happens to equal the expected one.
        return first != nullptr && *first == value;
    };
}

// Wraps a direct move for a case table. Target and parameters are copied into the closure, so
// temporaries such as Utils::ToParameter(7) are still there when the loop runs it.
std::function<void()> Go(Move target, ContentsMoveManager::MoveParam param = std::nullopt) {
    return [target, param] { ContentsMoveManager::Instance().MoveContents(target, param); };
}

// The same wrapper for the way in through a menu entry. It is kept apart from Go because
// EnterContents can choose other parameters than the direct move: Menu::Journey, for one, ignores
// the chapter it is handed.
std::function<void()> Enter(Menu target, ContentsMoveManager::MoveParam param = std::nullopt) {
    return [target, param] { ContentsMoveManager::Instance().EnterContents(target, param); };
}

// Runs one table of moves from the lobby, first those that open without a request and then those
// that ask the server. The tables hold no gate rows from this test, so no case expects a POST to
// /v1/contents.
TEST_F(ContentsMoveTest, EveryMoveSendsItsRequestsInOrderAndAsksForItsPage) {
    const std::vector<MoveCase> cases = {
        // Moves that open at once.
        {"shop", Go(Move::Shop), {}, eUIPage::UIShop, eUIPopup::End,
         FirstIs(UIShop::eState::normal)},
        {"potato shop", Go(Move::PotatoChipShop), {}, eUIPage::UIShop, eUIPopup::End,
         [](const ParameterArray& p) {
             // The fallbacks given to GetOr differ from the expected values, normal against potato
             // and 0 against 11000, so a parameter that was not passed fails the check instead of
             // slipping through.
             return UIParam::GetOr(p, 0, UIShop::eState::normal) == UIShop::eState::potato &&
                    UIParam::GetOr(p, 1, 0) == 11000;
         }},
        {"mileage shop", Go(Move::MileageShop, Utils::ToParameter(7)), {}, eUIPage::UIShop,
         eUIPopup::End,
         [](const ParameterArray& p) {
             // The caller's pay type 7 has to come out as the second parameter, behind the shop
             // state the move itself puts first.
             return UIParam::GetOr(p, 0, UIShop::eState::normal) == UIShop::eState::mileage &&
                    UIParam::GetOr(p, 1, 0) == 7;
         }},
        {"dress room", Enter(Menu::Inventory), {}, eUIPage::UIDressRoom, eUIPopup::End,
         FirstIs(eUIPage::UIMainLobby)},
        {"in-app shop by menu", Enter(Menu::InAppShop), {}, eUIPage::UIInAppShop, eUIPopup::End,
         FirstIs(1)},
        {"shop select", Go(Move::ShopSelect), {}, eUIPage::UIMainLobby, eUIPopup::UIPopupShop,
         FirstIs(true)},
        {"event page", Go(Move::EventPage), {}, eUIPage::UIMainLobby,
         eUIPopup::UIPopupNoticeList},
        {"returning player drops the caller's parameters",
         Enter(Menu::Event_Return, Utils::ToParameter(5)), {}, eUIPage::UIMainLobby,
         eUIPopup::UIPopupAttendanceReturn, [](const ParameterArray& p) { return p.empty(); }},
        {"design craft, no server check without a row", Go(Move::DesignCraft), {},
         eUIPage::UIDesign, eUIPopup::End, FirstIs(eDesignPageState::DesignCraft)},
        {"secret lab", Enter(Menu::SecretLab), {}, eUIPage::UIDesign, eUIPopup::End,
         FirstIs(eDesignPageState::SecretLab)},
        {"closet", Enter(Menu::Closet), {}, eUIPage::UICloset},
        {"in-app shop", Go(Move::InappShop, Utils::ToParameter(4)), {}, eUIPage::UIInAppShop,
         eUIPopup::End, FirstIs(4)},
        {"honor coin shop", Enter(Menu::StyleArenaShop), {}, eUIPage::UIShop, eUIPopup::End,
         FirstIs(UIShop::eState::fashionAcademy)},
        {"princess coin shop", Enter(Menu::FashionWeekShop), {}, eUIPage::UIShop, eUIPopup::End,
         FirstIs(UIShop::eState::fashionWeek)},
        {"exhibition shop", Enter(Menu::BrandExhibition), {}, eUIPage::UIShop, eUIPopup::End,
         FirstIs(UIShop::eState::exhibition)},
        {"atelier", Go(Move::Atelier), {}, eUIPage::UIMainLobby, eUIPopup::UIPopupAtelier},
        {"reform", Enter(Menu::DesignReform), {}, eUIPage::UIDesign, eUIPopup::End,
         FirstIs(eDesignPageState::Reform)},
        {"upcycle", Enter(Menu::DesignUpcycle), {}, eUIPage::UIDesign, eUIPopup::End,
         FirstIs(eDesignPageState::Upcycle)},
        {"soul realisation", Enter(Menu::CraftSoul), {}, eUIPage::UIDesign, eUIPopup::End,
         FirstIs(eDesignPageState::SoulRealization)},
        {"workshop", Enter(Menu::JangsWorkshop), {}, eUIPage::UIDesign, eUIPopup::End,
         FirstIs(eDesignPageState::JangWorkshop)},
        {"style record", Go(Move::StyleRecord), {}, eUIPage::UIMainLobby, eUIPopup::UIPopupShop,
         FirstIs(false)},
        {"temple", Go(Move::JangFriendDiary), {}, eUIPage::UIGirlTemple},
        {"vip", Go(Move::VIP, Utils::ToParameter(2)), {}, eUIPage::UIVip, eUIPopup::End,
         FirstIs(2)},
        {"beginning attendance", Go(Move::BeginningAttendance), {}, eUIPage::UIMainLobby,
         eUIPopup::UIPopupAttendanceNew},
        {"hall of fame list", Go(Move::AmbassadorTopRankList), {},
         eUIPage::UIBrandAmbassadorTopRank},
        {"hall of fame detail", Go(Move::AmbassadorTopRankDetail, Utils::ToParameter(0)), {},
         eUIPage::UIAmbassadorTopRankDetail, eUIPopup::End, FirstIs(0)},
        {"training", Enter(Menu::Training), {}, eUIPage::UITraining},
        {"a visit", Enter(Menu::MyspaceVisitRoom, Utils::ToParameter(std::string("42"))), {},
         eUIPage::UIMyspaceVisitRoom, eUIPopup::End, FirstIs(std::string("42"))},
        {"brand zone by menu", Enter(Menu::BrandZone), {}, eUIPage::UIBrandZoneMain,
         eUIPopup::End,
         [](const ParameterArray& p) { return p.size() == 1 && !p[0].has_value(); }},
        {"dress room by menu", Enter(Menu::DressRoom), {}, eUIPage::UIDressRoom},
        {"lucky day keeps the caller's parameters", Enter(Menu::Event_LuckyDay,
                                                          Utils::ToParameter(6)),
         {}, eUIPage::UIMainLobby, eUIPopup::UIPopupEventLuckyday, FirstIs(6)},
        // Moves that ask the server.
        {"lucky shop", Enter(Menu::LuckyShop), {"GET /v1/lucky_shop"}, eUIPage::UIGachaShop,
         eUIPopup::End, [](const ParameterArray& p) { return p.empty(); }},
        {"vending shop", Enter(Menu::VendingShop), {"GET /v2/vendingmachine"},
         eUIPage::UIVendingShop},
        {"style arena", Go(Move::StyleArena), {"GET /v1/fashion_academy"},
         eUIPage::UIFashionAcademyReady},
        {"diary", Go(Move::Diary), {"GET /v1/diary"}, eUIPage::UIDiaryMain, eUIPopup::End,
         [](const ParameterArray& p) {
             // Diary and magazine send the same request and open the same page; only isPage in the
             // state they pass tells them apart, true here and false for the magazine.
             const auto* state = UIParam::Get<UIDiaryMain::DiaryState>(p, 0);
             return state != nullptr && state->isPage;
         }},
        {"magazine", Go(Move::Magazine), {"GET /v1/diary"}, eUIPage::UIDiaryMain, eUIPopup::End,
         [](const ParameterArray& p) {
             const auto* state = UIParam::Get<UIDiaryMain::DiaryState>(p, 0);
             return state != nullptr && !state->isPage;
         }},
        {"journey at a held chapter", Go(Move::Journey, Utils::ToParameter(103)),
         {"GET /v1/chapter"}, eUIPage::UIChapter, eUIPopup::End,
         [](const ParameterArray& p) {
             // The fallback true makes a missing first parameter fail, since false is expected.
             // The second one is the chapter, and 103 must arrive unchanged because the server
             // holds it for this player.
             return UIParam::GetOr(p, 0, true) == false && UIParam::GetOr(p, 1, 0) == 103;
         }},
        {"labyrinth garden", Enter(Menu::JangsJourney), {"GET /v1/chapter"}, eUIPage::UIChapter,
         eUIPopup::End, [](const ParameterArray& p) { return UIParam::GetOr(p, 1, 0) == 10100; }},
        {"event journey chapter", Go(Move::EventJourney), {"GET /v1/event/chapter"},
         eUIPage::UIChapter},
        {"friends", Go(Move::Friends), {"GET /v1/friend"}, eUIPage::UIFriend},
        {"theatre", Enter(Menu::CreationTheatre), {"GET /v1/theatre"},
         eUIPage::UICreationTheaterMain},
        {"theatre garden", Go(Move::TheatreGarden), {"GET /v1/theatre"},
         eUIPage::UICreationTheaterField},
        {"dispatch", Go(Move::Dispatch), {"GET /v1/dispatch"}, eUIPage::UIDispatch},
        {"bingo", Go(Move::Bingo), {"GET /v1/event/bingo"}, eUIPage::UIEventBingo},
        {"guide mission", Go(Move::GuideMission), {"GET /v1/guideline_mission"},
         eUIPage::UIMainLobby, eUIPopup::UIPopupGuideMission},
        {"welcome mission", Enter(Menu::WelcomeMission), {"GET /v1/welcome_mission"},
         eUIPage::UIMainLobby, eUIPopup::UIPopupWelcomeMission},
        {"attendance", Go(Move::Attendance), {"GET /v1/attendance"}, eUIPage::UIMainLobby,
         eUIPopup::UIPopupAttendance2, FirstIs(false)},
        {"roulette", Go(Move::Roulette), {"GET /v1/event/spinner"}, eUIPage::UIMainLobby,
         eUIPopup::UIPopupEventRoulette},
        {"wish list", Go(Move::WishList), {"GET /v1/wishlist"}, eUIPage::UIMainLobby,
         eUIPopup::UIPopupWishlist},
        {"event lucky shop", Go(Move::EventLuckyShop, Utils::ToParameter(3)),
         {"GET /v1/lucky_shop"}, eUIPage::UIMainLobby, eUIPopup::UIPopupEventLuckyShop,
         FirstIs(3)},
        {"mail box by menu", Enter(Menu::MailBox), {"GET /v1/mailbox"}, eUIPage::UIMainLobby,
         eUIPopup::UIPopupMailBox, [](const ParameterArray& p) {
             // The size is fixed at three, and the fallbacks 1.0f and false are the opposite of
             // what is expected, so neither the second nor the third parameter can be left out
             // unnoticed.
             return p.size() == 3 && UIParam::GetOr(p, 1, 1.0f) == 0.0f &&
                    UIParam::GetOr(p, 2, false);
         }},
        {"achievement", Enter(Menu::Achievement), {"GET /v1/achievement"},
         eUIPage::UIAchievement},
        {"daily mission", Enter(Menu::DailyMission), {"GET /v1/daily_mission"},
         eUIPage::UIMainLobby, eUIPopup::UIPopupDailyMission},
        {"own guestbook", Enter(Menu::MyspaceGuestbook),
         {std::string("GET /v2/myspace/timeline/") + kMina, "GET /v1/profile"},
         eUIPage::UIMyspaceGuestbook},
    };
    for (const MoveCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Moved forward for each case, otherwise Sent() would still hold the requests of the cases
        // before it.
        received_ = server.Received().size();
        const size_t pages = ui().uiBaseInfoList.size();
        c.move();
        // Waits until the move's traffic has ended. An ASSERT is used because the checks below
        // would read a half-finished move; a failure here ends the whole test, not just the case.
        ASSERT_TRUE(Settle());
        // Two more frames give anything a move leaves to a later frame time to appear before the
        // state is read.
        engine.RunFrames(2);
        EXPECT_EQ(Sent(), c.requests);
        if (c.popup == eUIPopup::End) {
            // Exactly one more page than before: a move that opens nothing and one that pushes its
            // page twice both fail, even if the right page is on top.
            ASSERT_EQ(ui().uiBaseInfoList.size(), pages + 1) << "one page asked for";
            EXPECT_EQ(TopPage(), c.page);
            if (c.param) {
                EXPECT_TRUE(c.param(TopPageParam()));
            }
        } else {
            // Asserted because the next lines read through the pointer.
            ASSERT_NE(Popup(), nullptr);
            EXPECT_EQ(Popup()->popupEnum(), c.popup);
            if (c.param) {
                // RecordingPopup keeps the parameters it was opened with in received, so they can
                // be checked the same way as those of a page.
                EXPECT_TRUE(c.param(Popup()->received));
            }
        }
        EXPECT_EQ(NoticeText(), "<no notice>") << "no error on the way";
        // Puts the lobby back on top, so that the next case starts there and not on the page this
        // one opened. The next count of pages is taken after this push and is not disturbed by it.
        ui().AddUIBaseInfo(UIBaseInfo::Make(eUIPage::UIMainLobby), {}, false);
    }
}

// Follows the gate through its outcomes: a content locked for the player, one the server is asked
// about, one whose row has condition 0, and the shop id that is exempt from asking.
TEST_F(ContentsMoveTest, TheGateAsksTheServerOnlyWhereTheRowSaysSo) {
    struct Case {
        const char* name;
        std::function<void()> move;
        std::vector<std::string> requests;
        std::optional<eUIPage> page = std::nullopt;  // none: the move ends without a page
        // The default says that no toast may appear; it is compared for the moves that succeed as
        // well.
        const char* toast = "";
    };
    // Clubs ask the server first; the closet is locked for the player; the lucky shop's row asks
    // for a check, which the shops never get.
    Gate(eLimitedContents::Club, true);
    Gate(eLimitedContents::Closet, false);
    Gate(eLimitedContents::Gachashop, true);
    // No case in the table uses this row. It is for the direct ContentsJoinCheck call at the end,
    // which must pass without a request although the row has a condition of 10.
    Gate(eLimitedContents::Shop, true);
    Gate(eLimitedContents::Collection, true, 0);
    // Where a check is expected it stands first in the list, because the content's own requests
    // follow only once the server has agreed. The player is in no club, hence the search at the
    // end of the club's list.
    const std::vector<Case> cases = {
        {"club: the join check, then the club tables and the club or the list",
         Enter(Menu::Club),
         {"POST /v1/contents", "GET /v1/data", "GET /v1/club/search"},
         eUIPage::UIClubList},
        {"locked: a toast and nothing sent", Enter(Menu::Closet), {}, std::nullopt,
         "The closet opens later."},
        {"lucky shop: checked by its own row", Enter(Menu::LuckyShop),
         {"POST /v1/contents", "GET /v1/lucky_shop"}, eUIPage::UIGachaShop},
        {"collection: a row with condition 0 is not asked about", Go(Move::Collection), {},
         eUIPage::UICollectionBrandSelect},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The toast keeps its last text, so it is emptied here; otherwise the closet's message
        // would still be read in the cases that follow it.
        ui().SetToastPopup("");
        received_ = server.Received().size();
        const size_t pages = ui().uiBaseInfoList.size();
        c.move();
        ASSERT_TRUE(Settle());
        engine.RunFrames(2);
        EXPECT_EQ(Sent(), c.requests);
        if (c.page) {
            ASSERT_EQ(ui().uiBaseInfoList.size(), pages + 1);
            EXPECT_EQ(TopPage(), *c.page);
        } else {
            // A locked content must leave the page list as it was, besides showing its toast.
            EXPECT_EQ(ui().uiBaseInfoList.size(), pages);
        }
        EXPECT_EQ(Toast(), c.toast);
    }

    // The shops' own id is never asked about, whatever its row says.
    bool passed = false;
    received_ = server.Received().size();
    // No frame runs between this call and the check of passed, so the callback has to be called
    // before ContentsJoinCheck returns. That is also why it may capture a local by reference.
    hub().ContentsJoinCheck(eLimitedContents::Shop, [&passed] { passed = true; });
    EXPECT_TRUE(passed);
    EXPECT_TRUE(Sent().empty());
    // Received() searches the log without regard to the mark, which has just been moved past these
    // requests. The last one is the lucky shop's, since the collection and the direct shop call
    // sent none; its id must travel as the string "3", not as a number.
    const auto body = Received("/v1/contents");
    ASSERT_FALSE(body.empty());
    EXPECT_NE(body.back().body.find(R"("contents_type":"3")"), std::string::npos)
        << body.back().body;
}

// Sets client and server at odds. The player's record on the client says open, so the move gets as
// far as asking, and only the server's answer can stop it.
TEST_F(ContentsMoveTest, ARefusedJoinCheckOpensNothing) {
    Gate(eLimitedContents::Friends, true);
    // The server keeps the friends locked for this account, whatever the client believes.
    ASSERT_TRUE(game.SetUserValue(kMina, "locked_contents", boost::json::array{14}));
    const size_t pages = ui().uiBaseInfoList.size();
    hub().MoveContents(Move::Friends);
    ASSERT_TRUE(Settle());
    // The check is the only request: after a refusal GET /v1/friend must not follow.
    EXPECT_EQ(Sent(), std::vector<std::string>{"POST /v1/contents"});
    EXPECT_EQ(ui().uiBaseInfoList.size(), pages);
    EXPECT_NE(Notice(), nullptr) << "the server's refusal is shown";
}

// Moves that are turned away inside the hub: nothing is sent, no page is added and no popup opens.
// Where the hub explains itself in the log, the line is checked too.
TEST_F(ContentsMoveTest, MovesThatEndWithoutAPage) {
    struct Case {
        const char* name;
        std::function<void()> move;
        const char* logged;  // a line fragment, or empty
    };
    auto& menu = TableManager::Instance().bottomMenuDic_Contents;
    // The lock is set in the table that is keyed by the menu's content number, so it is met by
    // EnterContents, the way in that these two cases take.
    menu[static_cast<int>(Menu::Friends)].menu_lock = true;
    menu[static_cast<int>(Menu::Event_LuckyShop)].menu_lock = true;
    const std::vector<Case> cases = {
        {"no handler for the temple tower", Go(Move::TempleTower),
         "CannotFound MoveContents function"},
        {"none from a menu", Enter(Menu::none), "wrong data : none"},
        {"a number outside the menu", Enter(static_cast<Menu>(99)), "wrong data : 99"},
        {"a locked menu row, even one that would only toast", Enter(Menu::Event_LuckyShop), ""},
        {"a locked menu row", Enter(Menu::Friends), ""},
        {"skill cards", Enter(Menu::SkillCard), ""},
        {"the mileage shop without its pay type", Go(Move::MileageShop),
         "MoveMileageShop without a pay type"},
        {"the mileage shop with an empty list", Go(Move::MileageShop, ParameterArray{}),
         "MoveMileageShop without a pay type"},
        {"a visit without its room", Enter(Menu::MyspaceVisitRoom), "param is null"},
        {"the hall of fame off the live server", [] {
             // The switch to another server lasts beyond this case, as nothing in the test
             // switches back. That is why the case stands at the end of the table.
             NetworkManager::Instance().InitServer(eServer::GS);
             ContentsMoveManager::Instance().EnterContents(Menu::AmbassadorTopRank);
         },
         "LIVE"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        received_ = server.Received().size();
        const size_t pages = ui().uiBaseInfoList.size();
        c.move();
        ASSERT_TRUE(Settle());
        EXPECT_TRUE(Sent().empty());
        EXPECT_EQ(ui().uiBaseInfoList.size(), pages);
        EXPECT_EQ(Popup(), nullptr);
        // An empty fragment marks a move that is expected to end without a log line to look for,
        // so the log is not searched.
        if (*c.logged != '\0') {
            EXPECT_TRUE(Logged(c.logged));
        }
    }
}

// First shows that moves to events out of season end in a toast, then moves the end dates of two
// of them and shows that the same calls go through.
TEST_F(ContentsMoveTest, EventsOutOfSeasonToastAndSendNothing) {
    // Every season table holds one season that ended before the server's today.
    TableManager& tables = TableManager::Instance();
    tables.eventQuizSeasonDic[1].season = 1;
    tables.eventQuizSeasonDic[1].start_date = "2025-01-01 00:00:00";
    tables.eventQuizSeasonDic[1].end_date = "2025-02-01 00:00:00";
    tables.eventDiceSeasonDic[1].season = 1;
    tables.eventDiceSeasonDic[1].start_date = "2025-01-01 00:00:00";
    tables.eventDiceSeasonDic[1].end_date = "2025-02-01 00:00:00";
    ShopTables::RechargeEventSeasonData recharge;
    recharge.id = 4;
    recharge.start_date = "2025-01-01 00:00:00";
    recharge.end_date = "2025-02-01 00:00:00";
    // Replaces the whole list, so this ended season is the only one the recharge move can find.
    tables.rechargeEventSeasonDataList = {recharge};
    // The quiz, dice and recharge seasons were filled in above. The craft and fashion week events
    // get no row from this test and must end in the same toast, so an absent season is treated
    // like one that is over.
    for (Move move : {Move::EventQuiz, Move::EventDice, Move::EventRecharge, Move::EventCraft,
                      Move::FashionWeekEvent}) {
        SCOPED_TRACE(static_cast<int>(move));
        ui().SetToastPopup("");
        received_ = server.Received().size();
        hub().MoveContents(move);
        ASSERT_TRUE(Settle());
        EXPECT_TRUE(Sent().empty());
        EXPECT_EQ(Toast(), "The event has ended.");
    }

    // In season the same moves go ahead.
    tables.eventQuizSeasonDic[1].end_date = "2025-07-01 00:00:00";
    // Only the end moves: the season now runs from 2025-01-01 to 2025-07-01 and so contains the
    // server's today, 2025-06-15.
    tables.rechargeEventSeasonDataList[0].end_date = "2025-07-01 00:00:00";
#ifdef RUNWAY_QA_TOOLS
    // The testers' flag shows the quiz as if its season had ended.
    TestToolManager::testBool = true;
    ui().SetToastPopup("");
    received_ = server.Received().size();
    hub().MoveContents(Move::EventQuiz);
    // Put back before Settle() because the season is judged inside the MoveContents call. Left on,
    // the flag would also turn the in-season quiz below into a toast.
    TestToolManager::testBool = false;
    ASSERT_TRUE(Settle());
    EXPECT_TRUE(Sent().empty());
    EXPECT_EQ(Toast(), "The event has ended.");
#endif
    received_ = server.Received().size();
    hub().MoveContents(Move::EventQuiz);
    ASSERT_TRUE(Settle());
    EXPECT_EQ(Sent(), std::vector<std::string>{"GET /v1/event/quiz"});
    EXPECT_EQ(TopPage(), eUIPage::UIEventQuizMain);
    hub().MoveContents(Move::EventRecharge);
    // There is no Settle() before this check: the recharge popup has to be open as soon as
    // MoveContents returns.
    ASSERT_NE(Popup(), nullptr);
    EXPECT_EQ(Popup()->popupEnum(), eUIPopup::UIPopupEventChargeInfo);
    // The popup is handed the id of the running season, 4; the fallback 0 would show that it was
    // not.
    EXPECT_EQ(UIParam::GetOr(Popup()->received, 0, 0), 4);
}

// Covers the three ways a journey can go: a chapter the server refuses, the fallback it then
// takes, and a chapter that is cached completely and needs no request.
TEST_F(ContentsMoveTest, AJourneyTheServerDoesNotHoldFallsBackToTheFirstChapter) {
    hub().MoveContents(Move::Journey, Utils::ToParameter(999));
    ASSERT_TRUE(Settle());
    // This player holds neither: the fallback is asked for once, not for ever.
    const auto asked = Received("/v1/chapter");
    // Exactly two requests, 999 and then the fallback 21100. Since the fallback is refused as
    // well, a move that simply retried on every refusal would go on asking.
    ASSERT_EQ(asked.size(), 2u);
    EXPECT_EQ(asked[0].query.at("chapter_id"), "999");
    EXPECT_EQ(asked[1].query.at("chapter_id"), "21100");
    EXPECT_EQ(NoticeText(), "<no notice>") << "6001 is the move's to handle";

    // A player who holds the first chapter lands on it.
    ASSERT_TRUE(game.SetUserValue(
        kMina, "user_chapter_data",
        boost::json::array{boost::json::object{{"chapter_id", 21100}, {"chapter_num", 1},
                                               {"is_open", "Y"}, {"cleared_yn", "N"}}}));
    hub().MoveContents(Move::Journey, Utils::ToParameter(999));
    ASSERT_TRUE(Settle());
    // The mark is not involved here, so the first move's requests count too: two from then, and
    // now 999 and 21100 once more make four.
    EXPECT_EQ(Received("/v1/chapter").size(), 4u);
    EXPECT_EQ(TopPage(), eUIPage::UIChapter);
    // The page must be given the chapter that was really loaded, 21100, and not the 999 that was
    // asked for.
    EXPECT_EQ(UIParam::GetOr(TopPageParam(), 1, 0), 21100);

    // A chapter whose main stages are all cached opens without a request.
    StoryTables::StageData stage;
    stage.id = 10301;
    stage.chapter_id = 103;
    // The type matters: chapter 103 counts as cached when the player's data holds all its main
    // stages, and this makes 10301 the one that must be there.
    stage.stage_type = StoryTables::StageData::kMainStageType;
    TableManager::Instance().stageDataDic[stage.id] = stage;
    ServerUserChapterData chapter;
    chapter.chapter_id = 103;
    chapter.current_stage_num = 1;
    // Indexing creates the player's record for stage 10301, the same id as in the table row above.
    // Without it the main stage would be missing from the cache and the move would have to ask for
    // the chapter.
    chapter.stageDataDic[stage.id].stage_id = stage.id;
    DataManager::Instance().serverJourneyData.userChapterDataDic[103] = chapter;
    // The menu takes its chapter from here, so 103 must be opened although the call passes 201.
    DataManager::Instance().serverJourneyData.lastChapterData.chapter_id = 103;
    received_ = server.Received().size();
    // The menu always goes to the player's last chapter, whatever it is handed.
    hub().EnterContents(Menu::Journey, Utils::ToParameter(201));
    ASSERT_TRUE(Settle());
    EXPECT_TRUE(Sent().empty());
    EXPECT_EQ(TopPage(), eUIPage::UIChapter);
    EXPECT_EQ(UIParam::GetOr(TopPageParam(), 1, 0), 103);
}

// The closed state is read from the player's own data, not from a season table, and it is
// announced in the common select popup instead of a toast.
TEST_F(ContentsMoveTest, AClosedEventJourneySaysSoAndSendsNothing) {
    DataManager::Instance().m_cMyInfo->event_journey_open_yn = "N";
    hub().MoveContents(Move::EventJourney);
    ASSERT_TRUE(Settle());
    EXPECT_TRUE(Sent().empty());
    // The manager's reference has a more general type, so the cast is needed to reach lbDesc. It
    // gives null when no popup is open or when it is of another kind.
    auto* select = dynamic_cast<UIPopupCommonSelect*>(ui().commonSelectPopup.Get());
    ASSERT_NE(select, nullptr);
    EXPECT_EQ(select->lbDesc->Text(), "Coming soon.");
}

TEST_F(ContentsMoveTest, TheAchievementFromAMissionReopensTheLobbyUnderIt) {
    // Gives the move something to clear away: with the shop on top of the lobby, a plain move
    // would leave more than two pages in the list.
    ui().AddUIBaseInfo(UIBaseInfo::Make(eUIPage::UIShop), {}, false);
    hub().MoveContents(Move::Achievement, Utils::ToParameter(true));
    ASSERT_TRUE(Settle());
    // Lobby and achievement are all that remains; the shop has gone from between them.
    ASSERT_EQ(ui().uiBaseInfoList.size(), 2u);
    EXPECT_EQ(ui().uiBaseInfoList[0]->pageEnum, eUIPage::UIMainLobby);
    EXPECT_EQ(ui().uiBaseInfoList[1]->pageEnum, eUIPage::UIAchievement);
}

// Starts the second move while the first is still waiting for its answer. Neither may cancel the
// other, and both requests and pages must keep the order of the calls.
TEST_F(ContentsMoveTest, TwoMovesInFlightBothOpenTheLaterOnTop) {
    hub().MoveContents(Move::Friends);
    hub().MoveContents(Move::Bingo);
    ASSERT_TRUE(Settle());
    EXPECT_EQ(Sent(), (std::vector<std::string>{"GET /v1/friend", "GET /v1/event/bingo"}));
    const size_t n = ui().uiBaseInfoList.size();
    // If the later move had replaced the earlier one, the lobby from SetUp would stand in this
    // place.
    EXPECT_EQ(ui().uiBaseInfoList[n - 2]->pageEnum, eUIPage::UIFriend);
    EXPECT_EQ(ui().uiBaseInfoList[n - 1]->pageEnum, eUIPage::UIEventBingo);
}

// While tutorial 4 is playing, the lucky shop move ignores the parameter it is given, 9, and opens
// the page with 100.
TEST_F(ContentsMoveTest, TheLuckyShopTutorialOpensItsOwnShopPage) {
    TutorialManager2& tutorial = TutorialManager2::Instance();
    tutorial.SetTutorialPlaying(true);
    tutorial.SetCurrentTutorialId(4);
    hub().MoveContents(Move::LuckyShop, Utils::ToParameter(9));
    ASSERT_TRUE(Settle());
    // The tutorial stays on through Settle(), so it also covers the time after the server's
    // answer, when the page is opened. It is then switched off because the manager is shared with
    // other tests.
    tutorial.SetTutorialPlaying(false);
    tutorial.SetCurrentTutorialId(TutorialManager2::NONE_TUTORIAL);
    EXPECT_EQ(TopPage(), eUIPage::UIGachaShop);
    EXPECT_EQ(UIParam::GetOr(TopPageParam(), 0, 0), 100);
}

TEST_F(ContentsMoveTest, NoSpinnerOutlivesItsMove) {
    LoadingManager& loading = LoadingManager::Instance();
    // A failed vending load: its error shows and the spinner goes with it, not 10 s later.
    game.FailNext("GET", "/v2/vendingmachine", 40001);
    hub().EnterContents(Menu::VendingShop);
    // Waits for the spinner to be there first. Without this step the later check for its absence
    // would also pass if it had never been shown.
    ASSERT_TRUE(RunUntil([&loading] {
        return loading.Indicator(ContentsMoveManager::VENDING_LOADING_TAG) != nullptr;
    }));
    ASSERT_TRUE(Settle());
    engine.RunFrames(1);
    EXPECT_NE(Notice(), nullptr);
    EXPECT_EQ(loading.Indicator(ContentsMoveManager::VENDING_LOADING_TAG), nullptr);
    // A failed load must not open the page behind the error.
    EXPECT_NE(TopPage(), eUIPage::UIVendingShop);

    // The own room's page: the entry is pushed and the move's indicator gone.
    ConfirmNotice();
    hub().EnterContents(Menu::Interior);
    // Stops as soon as the page is on top, without a Settle(), so the next line checks that the
    // indicator is already gone by then and not at some later time.
    ASSERT_TRUE(RunUntil([this] { return TopPage() == eUIPage::UIMyspaceInterior; }));
    EXPECT_EQ(loading.Indicator(ContentsMoveManager::LOADING_TAG), nullptr);
}

// The counterpart of the test with ended seasons: rows that run from 2025-06-01 to 2025-07-01 let
// the event moves through. Later parts change the page underneath, the server's clock and the
// fashion week to reach the remaining branches.
TEST_F(ContentsMoveTest, MovesIntoRunningEventsAndSeasons) {
    // One row of every season table running on the server's today (2025-06-15 12:00).
    TableManager& tables = TableManager::Instance();
    const char* from = "2025-06-01 00:00:00";
    const char* to = "2025-07-01 00:00:00";
    tables.eventDiceSeasonDic[1] = {1, 0, 0, 0, 0, from, to, 0};
    tables.styleArenaEventSeasonList = {{1, from, to}};
    AcademyTables::FashionWeekEventSeasonData superK;
    // The seasons carry different ids, such as 5 here, 3 for the attendance and 8 for the lucky
    // shop, so the first parameter shows which row a move took its number from.
    superK.season_id = 5;
    superK.start_date = from;
    superK.end_date = to;
    tables.fashionWeekEventSeasonList = {superK};
    MissionTables::SequentialAttendanceSeason sequential;
    sequential.season = 3;
    sequential.start_time = from;
    sequential.end_time = to;
    tables.sequentialAttSeasonDic[3] = sequential;
    tables.eventCraftSeasonDic[2] = {{1, 2, from, to, 0}};
    ShopTables::ShopEventDurationData lucky;
    lucky.lucky_shop_id = 8;
    lucky.start_datetime = DateTime::ParseTolerant(from);
    lucky.end_datetime = DateTime::ParseTolerant(to);
    tables.shopEventDurationDataList = {lucky};
    StoryTables::EventJourneyExchangeData exchange;
    exchange.id = 1;
    exchange.start_date = from;
    exchange.end_date = to;
    tables.eventJourneyExchangeDataDic[1] = exchange;
    MissionTables::SeasonPassSchedule pass;
    pass.season_id = 9;
    pass.start_date = from;
    pass.end_date = to;
    tables.seasonPassScheduleDataDic[9] = pass;
    // The season pass gets a reward row under the same season number, 9, as its schedule.
    tables.seasonPassRewardDataDic[9][1] = {};
    DataManager::Instance().GetFashionWeekData().end_date = DateTime::ParseTolerant(to);
    // The dice season has to be known on both sides: the client's table lets the request go out,
    // and the season in the server's answer then decides whether the page opens.
    ASSERT_TRUE(
        game.SetUserValue(kMina, "marble", boost::json::object{{"current_season", 1}}));

    // The two exchange shop cases differ in their way in. By menu the parameter names the event
    // journey even from the lobby; the direct move names the lobby it was started from.
    const std::vector<MoveCase> cases = {
        {"dice", Go(Move::EventDice), {"GET /v1/event/marble"}, eUIPage::UIEventDicegame},
        {"style arena event", Enter(Menu::Event_AraneStadium), {"GET /v1/fashion_academy"},
         eUIPage::UIEventArenaStadium},
        {"fashion week event", Enter(Menu::Event_SuperKWeek),
         {"GET /v1/fashion_week/event/reward"}, eUIPage::UISuperKDetail, eUIPopup::End,
         FirstIs(5)},
        {"sequential attendance", Enter(Menu::Event_SequentialAttendance),
         {"GET /v1/event/package"}, eUIPage::UIMainLobby, eUIPopup::UIPopupSequentialAttendance,
         FirstIs(3)},
        {"event craft", Go(Move::EventCraft), {}, eUIPage::UIMainLobby, eUIPopup::UIPopupWishlist,
         FirstIs(UIPopupWishList::eType::eventCraft)},
        {"event lucky shop by menu", Enter(Menu::Event_LuckyShop), {"GET /v1/lucky_shop"},
         eUIPage::UIMainLobby, eUIPopup::UIPopupEventLuckyShop, FirstIs(8)},
        {"exchange shop by menu", Enter(Menu::Event_JourneyExchange), {},
         eUIPage::UIExchangeShop, eUIPopup::End, FirstIs(eUIPage::UIEventJourney)},
        {"exchange shop from the lobby", Go(Move::EventExchange), {}, eUIPage::UIExchangeShop,
         eUIPopup::End, FirstIs(eUIPage::UIMainLobby)},
        {"season pass", Enter(Menu::SeasonPass), {"GET /v1/season_pass"}, eUIPage::UISeasonPass},
        {"fashion week", Enter(Menu::FashionWeek), {"GET /v1/fashion_week"},
         eUIPage::UIFashionWeekReady},
    };
    for (const MoveCase& c : cases) {
        SCOPED_TRACE(c.name);
        received_ = server.Received().size();
        const size_t pages = ui().uiBaseInfoList.size();
        c.move();
        ASSERT_TRUE(Settle());
        engine.RunFrames(2);
        EXPECT_EQ(Sent(), c.requests);
        if (c.popup == eUIPopup::End) {
            ASSERT_EQ(ui().uiBaseInfoList.size(), pages + 1) << "one page asked for";
            EXPECT_EQ(TopPage(), c.page);
            if (c.param) {
                EXPECT_TRUE(c.param(TopPageParam()));
            }
        } else {
            ASSERT_NE(Popup(), nullptr);
            EXPECT_EQ(Popup()->popupEnum(), c.popup);
            if (c.param) {
                EXPECT_TRUE(c.param(Popup()->received));
            }
        }
        EXPECT_EQ(NoticeText(), "<no notice>") << "no error on the way";
        // Matters for the exchange shop, whose direct move looks at the current page to decide
        // where it should lead back to.
        ui().AddUIBaseInfo(UIBaseInfo::Make(eUIPage::UIMainLobby), {}, false);
    }

    // From the event journey's own map the exchange shop leads back to the event journey.
    ui().AddUIBaseInfo(UIBaseInfo::Make(eUIPage::UIChapter), {}, false);
    // The page's instance has to exist right after AddUIBaseInfo, as no frame is run before it is
    // used.
    UIChapter* chapter = ui().GetCurrentPageInstance<UIChapter>();
    ASSERT_NE(chapter, nullptr);
    // The chapter page serves several kinds of journey, so the page enum alone is not enough; this
    // state tells the move that it starts from the event journey's map.
    chapter->chapterState = eChapterState::EventJourney;
    hub().MoveContents(Move::EventExchange);
    EXPECT_EQ(TopPage(), eUIPage::UIExchangeShop);
    EXPECT_TRUE(FirstIs(eUIPage::UIEventJourney)(TopPageParam()));
    ui().AddUIBaseInfo(UIBaseInfo::Make(eUIPage::UIMainLobby), {}, false);

    // The server's own word on the dice season counts too: on its clock, before the sample's dice
    // season, it answers season 0.
    game.SetNow("2023-06-01 10:00:00");
    received_ = server.Received().size();
    const size_t pages = ui().uiBaseInfoList.size();
    // The client's row still covers its own today, so the request is sent; only then does the
    // season 0 in the answer end the move with a toast and no page.
    hub().MoveContents(Move::EventDice);
    ASSERT_TRUE(Settle());
    game.SetNow("");
    EXPECT_EQ(Sent(), std::vector<std::string>{"GET /v1/event/marble"});
    EXPECT_EQ(ui().uiBaseInfoList.size(), pages);
    EXPECT_EQ(Toast(), "The event has ended.");

    // In the counting hours after a fashion week the reserved results are asked for instead.
    AcademyTables::FashionWeekSeasonData week;
    week.start_date = "2025-06-08 00:00:00";
    // The week ended at 11:00 and the server's today is 12:00 on the same day, so the move falls
    // one hour into the time after the end and asks for the reserved results. The page is the same
    // one as during a week.
    week.end_date = "2025-06-15 11:00:00";
    tables.fashionWeekSeasonList = {week};
    received_ = server.Received().size();
    hub().EnterContents(Menu::FashionWeek);
    ASSERT_TRUE(Settle());
    EXPECT_EQ(Sent(), std::vector<std::string>{"GET /v1/fashion_week/reserve"});
    EXPECT_EQ(TopPage(), eUIPage::UIFashionWeekReady);
}

// Moves whose outcome depends on more than a season row: the contest and its hall of fame, the
// chat with its own connection, and the props, which need two requests in a fixed order.
TEST_F(ContentsMoveTest, MovesThatAskMoreThanOneThing) {
    // The ambassador contest's second season plays; the first ended two weeks ago.
    TableManager& tables = TableManager::Instance();
    tables.ambassadorSeasonDic[1].season = 1;
    tables.ambassadorSeasonDic[1].start_date = "2025-05-01 00:00:00";
    // Season 1 ends at the very moment season 2 starts, so on 2025-06-15 one contest is running
    // and the one before it has been over for two weeks, long enough for its hall of fame.
    tables.ambassadorSeasonDic[1].end_date = "2025-06-01 00:00:00";
    tables.ambassadorSeasonDic[2].season = 2;
    tables.ambassadorSeasonDic[2].start_date = "2025-06-01 00:00:00";
    tables.ambassadorSeasonDic[2].end_date = "2025-07-01 00:00:00";
    // On the stand-in, Mina has answered the mini-game of its hall of fame (the sample's second
    // season): the hall of fame opens on its detail page.
    game.SetNow("2026-07-12 12:00:00");
    ASSERT_TRUE(game.SetUserValue(nettest::kMina, "amb_minigame_season", 2));
    const std::vector<MoveCase> cases = {
        {"ambassador", Enter(Menu::Ambassador), {"GET /v1/amb"}, eUIPage::UIBrandAmbassador},
        {"hall of fame", Enter(Menu::AmbassadorTopRank), {"GET /v1/amb/celeb"},
         eUIPage::UIAmbassadorTopRankDetail, eUIPopup::End, FirstIs(0)},
        {"chat always on the lobby channel", Enter(Menu::Chat, Utils::ToParameter(1, 7)),
         {"GET /ws/0/1"},
         eUIPage::UIChat, eUIPopup::End,
         [](const ParameterArray& p) {
             // The caller passes 1 and 7, yet the page gets the lobby type and channel 1, in line
             // with the path /ws/0/1. The fallbacks, club and 0, would fail.
             return UIParam::GetOr(p, 0, UIChat::eType::club) == UIChat::eType::lobby &&
                    UIParam::GetOr(p, 1, 0) == 1;
         }},
        {"own room's props", Enter(Menu::PropInventory),
         {"GET /v2/myspace/inventory", "GET /v2/myspace/interior"},
         eUIPage::UIMyspaceInventory},
    };
    // The chat's notice of the day has been seen: it is no error.
    engine::Settings::SetInt(UIChat::OPEN_DAY_KEY, UIChat::NoticeDay());
    for (const MoveCase& c : cases) {
        SCOPED_TRACE(c.name);
        received_ = server.Received().size();
        const size_t pages = ui().uiBaseInfoList.size();
        c.move();
        // Waits for the page itself, and Settle() afterwards lets the remaining traffic end before
        // Sent() is read. No lobby page is pushed between these cases, so each one compares with
        // the count it took itself.
        ASSERT_TRUE(RunUntil([pages] { return ui().uiBaseInfoList.size() > pages; }));
        ASSERT_TRUE(Settle());
        EXPECT_EQ(Sent(), c.requests);
        EXPECT_EQ(TopPage(), c.page);
        if (c.param) {
            EXPECT_TRUE(c.param(TopPageParam()));
        }
        EXPECT_EQ(NoticeText(), "<no notice>") << "no error on the way";
    }
}

// Founds a club through the network manager first, so that the player is a member on the server,
// and then enters by the menu.
TEST_F(ContentsMoveTest, AClubMemberGoesToTheClubThroughThreeRequests) {
    bool created = false;
    NetworkManager::Instance().RequestPostClub([&created](const ParameterArray&) { created = true; },
                                               "Runway", true, true, 2, 7, "KR", {});
    ASSERT_TRUE(Settle());
    // Without the club the move would lead to the club list, as in the gate test, and the checks
    // below would say nothing about members.
    ASSERT_TRUE(created);
    // Clears what founding the club left on the client, so that the membership seen at the end can
    // only come from the move's own requests.
    DataManager::Instance().serverUserClubMember.reset();  // the move reads it again
    received_ = server.Received().size();
    hub().EnterContents(Menu::Club);
    ASSERT_TRUE(Settle());
    // No join check comes first, since this test sets no gate for the club. A member's club is
    // then loaded with GET /v1/club in place of the search a player without one gets.
    EXPECT_EQ(Sent(), (std::vector<std::string>{"GET /v1/data", "GET /v1/club"}));
    EXPECT_EQ(TopPage(), eUIPage::UIClubMain);
    EXPECT_NE(DataManager::Instance().serverUserClubMember, std::nullopt);
}

// Moves the end of season 1 around the server's today, 2025-06-15 12:00, while season 2 still lies
// ahead in all three cases, so only the time since season 1 decides.
TEST_F(ContentsMoveTest, TheHallOfFameWaitsAnHourAfterASeasonEnds) {
    struct Case {
        const char* name;
        const char* firstEnd;     // the end of season 1
        const char* secondStart;  // the start of season 2
        bool asks;
    };
    // At 12:00, a season that ended at 11:30 is 30 minutes old and still gets the toast, while one
    // that ended at 10:00 is two hours old and is asked about. In the first case season 1 is still
    // running and no earlier one exists.
    const Case cases[] = {
        {"season 1 is never ready", "2025-07-01 00:00:00", "2025-08-01 00:00:00", false},
        {"half an hour after season 1", "2025-06-15 11:30:00", "2025-06-20 00:00:00", false},
        {"two hours after season 1", "2025-06-15 10:00:00", "2025-06-20 00:00:00", true},
    };
    SetTexts({{"halloffame_error_ready", "Not yet."}});
    auto& seasons = TableManager::Instance().ambassadorSeasonDic;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Starts from an empty row, so that no field filled for the case before is carried over.
        seasons[1] = {};
        seasons[1].season = 1;
        seasons[1].start_date = "2025-05-01 00:00:00";
        seasons[1].end_date = c.firstEnd;
        seasons[2] = {};
        seasons[2].season = 2;
        seasons[2].start_date = c.secondStart;
        seasons[2].end_date = "2025-09-01 00:00:00";
        ui().SetToastPopup("");
        received_ = server.Received().size();
        hub().MoveContents(Move::AmbassadorTopRank, Utils::ToParameter(0));
        ASSERT_TRUE(Settle());
        // Only the number of requests is compared: one when the hall of fame is ready, none when
        // the toast answers instead.
        EXPECT_EQ(Sent().size(), c.asks ? 1u : 0u);
        EXPECT_EQ(Toast(), c.asks ? "" : "Not yet.");
    }
}

}  // namespace
