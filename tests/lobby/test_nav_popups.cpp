// The lobby's navigation popups against the stand-in over loopback: the content-unlock popup
// after a level-up or a stage result, the sub-contents chooser, the help button with its guide
// pages and the game-guide popup, and the page-move popup for a coin shortage and a lost
// contest.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "core/DateTime.h"
#include "core/TimeManager.h"
#include "craft/UIDesign.h"
#include "engine/platform/platform.h"
#include "lobby/CorvenaGuideButton.h"
#include "lobby/UIHUD.h"
#include "lobby/UIMainLobby.h"
#include "lobby/UIPopupContentUnlock.h"
#include "lobby/UIPopupGameGuide.h"
#include "lobby/UIPopupPageMoveSelect.h"
#include "lobby/UIPopupSubContents.h"
#include "lobby_net_fixture.h"
#include "net/net_fixture.h"
#include "player/DataManager.h"
#include "player/state/brandzone/AmbassadorRecords.h"
#include "shop/UIShop.h"
#include "social/diary/UIDiaryMain.h"
#include "story/UIChapter.h"
#include "tables/TableManager.h"
#include "ui/UIParam.h"
#include "ui/WebViewController.h"

namespace {

using nettest::kMina;
using L = eLimitedContents;
using G = eGuideContents;
using Settings = engine::Settings;

// Adds nothing to UIPopup. The help-button test builds the stage info popup from it, so the guide
// expected there can't come from the popup's real class.
class PlainPopup : public UIPopup {};

// Signs a player in and puts the lobby at the bottom of the page stack, so that each test can open
// pages and popups above it. Most of the state lives in singletons (UIManager, DataManager,
// TableManager, Settings), which the tests write directly before they open the popup that reads
// them. Requests are judged from received_ onward, an index into the server's list of received
// requests.
class NavPopupsTest : public lobbytest::SignedInTest {
protected:
    // The base signs in first, since m_cMyInfo is dereferenced right after it. The request
    // baseline is taken last, so that the traffic of signing in never shows up in what a test
    // counts.
    void SetUp() override {
        SignedInTest::SetUp();
        // Level 12 meets both level rows used below, 10 for the secret lab and 12 for the closet;
        // the second holds only if the limit itself counts as reached.
        DataManager::Instance().m_cMyInfo->level = 12;
        SetTexts({{"content_name_wardrobe", "Wardrobe"},
                  {"txt_closet_open", "Sort what you own."},
                  {"content_name_mission", "Achievements"},
                  {"contentname_SecretLab", "Secret Lab"},
                  {"content_name_soulmaking", "Soul Making"},
                  {"chapter_difficulty_2", "Hard"},
                  {"content_name_club", "Club"},
                  {"txt_club_open", "Join a club."},
                  {"contents_limit_txt_12", "The wardrobe opens later."}});
        ui().AddUIBaseInfo(UIBaseInfo::Make(eUIPage::UIMainLobby), {}, false);
        received_ = server.Received().size();
    }
    // The web view is reached through a static, so a page that a test left open is destroyed here
    // before the base tears the rest down, and the next test starts without one.
    void TearDown() override {
        WebViewController::DestroyWebView();
        NetTest::TearDown();
    }

    static UIManager& ui() { return UIManager::Instance(); }
    // Gives null when the popup on top isn't a T or when none is open. The tests use it both ways:
    // to get the popup, and to prove that it has closed.
    template <class T>
    static T* Popup() {
        return ui().GetCurrentPopupInstance<T>();
    }
    static eUIPage TopPage() { return ui().GetCurrentUIBaseInfo()->pageEnum; }
    // An unset label yields a marker text, so a missing reference fails the comparison with a
    // readable message and isn't dereferenced.
    static std::string Text(const engine::Ref<engine::Label>& label) {
        return label ? label->Text() : "<no label>";
    }
    // The "condition" of every PUT /v1/contents since the fixture was set up.
    std::vector<std::string> ConditionsPut() const {
        std::vector<std::string> sent;
        const auto all = server.Received();
        // The scan starts at received_, so a test that moves the baseline also narrows this list.
        // Refused requests count too, because the server records a request whatever it answers.
        // The condition is read as a JSON string: "18", not 18.
        for (size_t i = received_; i < all.size(); ++i) {
            if (all[i].method == "PUT" && all[i].path == "/v1/contents") {
                sent.emplace_back(nettest::BodyOf(all[i]).at("condition").as_string());
            }
        }
        return sent;
    }
    // Runs the engine until no request is pending. It is satisfied at once when nothing has been
    // sent yet, so a tap that needs a frame to be handled must get that frame before this is
    // called.
    bool Settle() {
        return RunUntil([] { return !NetworkManager::Instance().HasPendingRequest(); });
    }
    // Writes the row under the content's own id, replacing one already there. Type 1 is used here
    // with a player level, type 2 with a stage id: LimitRow(L::CraftSoul, 2, 10302) ties soul
    // making to stage 10302.
    static void LimitRow(L content, int type, int condition) {
        const int id = static_cast<int>(content);
        TableManager::Instance().contentsLimitDataDic[id] = {id, id, type, condition};
    }
    static const std::vector<std::string>& WebPages() {
        return engine::Platform::Locals().webView.Opened();
    }
    static UIHUD* Hud() { return ui().UserInformationUI(); }
    // The key press is only queued input until the engine runs, so the frames are part of the
    // press; an assertion made before them would see the old state.
    void PressBack() {
        engine::Input::PressKey(engine::Key::Escape);
        engine.RunFrames(2);
    }
};

// ---- content unlock ----

TEST_F(NavPopupsTest, ALevelUpAnnouncesEachOpenedContentAndTellsTheServerOfTheSecretLab) {
    LimitRow(L::SecretLab, 1, 10);
    LimitRow(L::Closet, 1, 12);
    // The key ends in the content's id. The secret lab (18) and the closet (12) are at 0 and get
    // announced; id 0 is at 1 and stays out of the list expected below.
    Settings::SetInt("CONTENTSOPENNOTI18", 0);
    Settings::SetInt("CONTENTSOPENNOTI12", 0);
    Settings::SetInt("CONTENTSOPENNOTI0", 1);
    int continued = 0;
    // No stage was won here, so the level alone has to open the contents. The callback holds a
    // reference to the local counter and must run before the test ends.
    UIMainLobby::SetNotifyOpeningContent(false, 0, [&continued] { ++continued; });

    auto* popup = Popup<UIPopupContentUnlock>();
    ASSERT_NE(popup, nullptr);
    // The entries aren't in ascending id order: the secret lab, 18, comes before the closet, 12.
    // The steps below depend on this, since the first entry is reported to the server and the last
    // is not.
    EXPECT_EQ(popup->openContentsList, (std::vector<int>{18, 12}));
    EXPECT_EQ(Text(popup->contentsNameLabel), "Secret Lab");
    EXPECT_EQ(popup->contentIcon->SpriteName(), "bottom_icon_3_6");

    popup->OnClickConfirm();
    EXPECT_EQ(Text(popup->contentsNameLabel), "Secret Lab") << "the next waits for the answer";
    // This press must be swallowed. If it were taken, a second "18" would be sent, or the wardrobe
    // entry would be skipped before it was seen.
    popup->OnClickConfirm();  // a second press while the answer is awaited
    ASSERT_TRUE(Settle());
    EXPECT_EQ(ConditionsPut(), std::vector<std::string>{"18"});
    EXPECT_EQ(Text(popup->contentsNameLabel), "Wardrobe");
    EXPECT_EQ(Text(popup->descLabel), "Sort what you own.");
    EXPECT_EQ(popup->contentIcon->SpriteName(), "bottom_icon_5_4");

    // The last entry goes through the back key: sends nothing, closes, then the caller goes on.
    EXPECT_EQ(continued, 0);
    // Back acts as a confirm on the entry shown. Because the closet is the last one, the popup
    // closes and the stored callback runs, while the list of sent conditions stays at the single
    // "18".
    PressBack();
    ASSERT_TRUE(Settle());
    EXPECT_EQ(ConditionsPut(), std::vector<std::string>{"18"});
    EXPECT_EQ(Popup<UIPopupContentUnlock>(), nullptr);
    EXPECT_EQ(continued, 1);
}

TEST_F(NavPopupsTest, AStageResultAnnouncesItsContentAndARefusalKeepsTheEntryUp) {
    LimitRow(L::CraftSoul, 2, 10302);
    Settings::SetInt("CONTENTSOPENNOTI1", 0);
    Settings::SetInt("CONTENTSOPENNOTI0", 1);
    int continued = 0;
    // With a lost stage there is nothing to announce, so the callback runs within the call itself.
    // The caller's flow goes on whether or not a popup opens.
    UIMainLobby::SetNotifyOpeningContent(false, 10302, [&continued] { ++continued; });
    EXPECT_EQ(continued, 1) << "a lost stage opens nothing";
    // The same stage, now won, matches the type 2 row. This callback is held back until the popup
    // closes, so the counter stays at 1 through the refusal and reaches 2 only at the end.
    UIMainLobby::SetNotifyOpeningContent(true, 10302, [&continued] { ++continued; });
    auto* popup = Popup<UIPopupContentUnlock>();
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(Text(popup->contentsNameLabel), "Soul Making");

    // Only the next PUT is refused. The first confirm gets the 400 and the second one goes
    // through, with no further setup between them.
    game.FailNext("PUT", "/v1/contents", 400);
    popup->OnClickConfirm();
    ASSERT_TRUE(Settle());
    engine.RunFrames(2);
    ASSERT_EQ(Popup<UIPopupContentUnlock>(), popup) << "a refusal leaves the entry up";
    EXPECT_EQ(continued, 1);
    popup->OnClickConfirm();
    ASSERT_TRUE(Settle());
    // Both attempts carry id 1. The refused one reached the server as well, so two entries mean
    // one refusal and one success, not a doubled press.
    EXPECT_EQ(ConditionsPut(), (std::vector<std::string>{"1", "1"})) << "confirming asks again";
    EXPECT_EQ(Popup<UIPopupContentUnlock>(), nullptr);
    EXPECT_EQ(continued, 2);
}

TEST_F(NavPopupsTest, TheHardDifficultyAsksNothingAndAnIconComesBackAfterAnEntryWithout) {
    // Passes the ids straight to the popup, bypassing the limit table and the settings. The order
    // matters: 1 is reported to the server, 0 is not, 16 has no icon and 7 has one, so the icon
    // has to go off and come back on. The empty action stands for a caller with nothing to
    // continue.
    ui().AddPopup(eUIPopup::UIPopupContentUnlock, {std::vector<int>{1, 0, 16, 7}, UIAction{}},
                  false);
    auto* popup = Popup<UIPopupContentUnlock>();
    ASSERT_NE(popup, nullptr);
    EXPECT_TRUE(popup->contentIconRoot->ActiveSelf());

    popup->OnClickConfirm();  // soul making: told to the server
    ASSERT_TRUE(Settle());
    EXPECT_EQ(Text(popup->contentsNameLabel), "Hard");
    EXPECT_EQ(popup->curOpenContent, static_cast<L>(0));
    popup->OnClickConfirm();  // the hard difficulty: nothing to tell
    ASSERT_TRUE(Settle());
    EXPECT_EQ(ConditionsPut(), std::vector<std::string>{"1"});
    EXPECT_EQ(Text(popup->contentsNameLabel), "Achievements");
    EXPECT_FALSE(popup->contentIconRoot->ActiveSelf());
    // There is no wait after this confirm: the achievements entry moves on to the club within the
    // call, unlike soul making, which first needs the server's answer.
    popup->OnClickConfirm();
    EXPECT_EQ(Text(popup->contentsNameLabel), "Club");
    EXPECT_EQ(popup->contentIcon->SpriteName(), "bottom_icon_2_6");
    EXPECT_TRUE(popup->contentIconRoot->ActiveSelf()) << "the club's icon shows again";

    // Without an action the last confirm just closes.
    popup->OnClickConfirm();
    engine.RunFrames(1);
    EXPECT_EQ(Popup<UIPopupContentUnlock>(), nullptr);
}

// ---- sub contents ----

TEST_F(NavPopupsTest, TheSubContentsChooserEntersTheAcademyAndTheLuckyColourAfterTheirData) {
    SetTexts({{"content_name_fashion_academy", "Fashion Academy"},
              {"content_name_divination", "Lucky Colour"}});
    struct Case {
        const char* button;
        const char* request;
        eUIPage page;
    };
    const std::vector<Case> cases = {
        {"m_AcademyButton", "GET /v1/fashion_academy", eUIPage::UIFashionAcademyReady},
        {"m_LuckyColorButton", "GET /v1/snack/lucky_color", eUIPage::UILuckyColor},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.button);
        // Each case starts again from the lobby alone. Without this the academy page opened by the
        // first case would still lie in the stack under the second.
        ui().ClearUIBaseInfo();
        ui().AddUIBaseInfo(UIBaseInfo::Make(eUIPage::UIMainLobby), {}, false);
        ui().AddPopup(eUIPopup::UIPopupSubContents, {}, false);
        auto* popup = Popup<UIPopupSubContents>();
        ASSERT_NE(popup, nullptr);
        EXPECT_EQ(Text(popup->m_PashionAcademyTag), "Fashion Academy");
        EXPECT_EQ(Text(popup->m_LuckyColor), "Lucky Colour");
        EXPECT_FALSE(popup->m_LuckyColorLock->ActiveSelf());
        // Taken after the popup is up and just before the tap, so Sent() holds the tap's own
        // request and nothing from the earlier case or from opening the popup.
        received_ = server.Received().size();
        ASSERT_TRUE(engine::Input::TapObject("UI Root/Popup/UIPopupSubContents/UIPopupNormal/" +
                                             std::string(c.button)));
        // The page is expected only once its data has arrived, so the test waits for the page
        // itself. The single request checked next shows that the data was asked for once.
        ASSERT_TRUE(RunUntil([&c] { return TopPage() == c.page; }));
        EXPECT_EQ(Sent(), std::vector<std::string>{c.request});
        EXPECT_TRUE(ui().GetCurrentUIBaseInfo()->pageParam.empty());
    }
    EXPECT_TRUE(DataManager::Instance().serverLuckyColorData.has_value())
        << "the lucky colour's request stored the day's colour";
}

// ---- help button and game guide ----

TEST_F(NavPopupsTest, EachPageMapsToItsGuideByItsState) {
    // These two pages need a template because their live instance matters: chapterIn below
    // dereferences the current UIChapter, which would be null if no page had been built.
    nettest::RegisterPage<UIDesign>(eUIPage::UIDesign);
    nettest::RegisterPage<UIChapter>(eUIPage::UIChapter);
    using S = UIShop::eState;
    using C = UIChapter::eChapterState;
    // The page is opened with param first and then runs afterwards, because it changes the page
    // instance, which doesn't exist before that. A case without the step is decided by the page
    // and its parameters alone.
    struct Case {
        const char* name;
        eUIPage page;
        ParameterArray param;
        G guide;
        std::function<void()> then = nullptr;
    };
    auto chapterIn = [](C state) {
        return [state] { ui().GetCurrentPageInstance<UIChapter>()->chapterState = state; };
    };
    // One page can map to several guides. The shop goes by the state in its parameters: normal
    // gives CoinShop, exhibition gives BrandShop, and mileage and fashionAcademy give none. The
    // chapter page is always opened with the same parameters, so there only the state set on the
    // live page tells the journeys apart.
    const std::vector<Case> cases = {
        {"lobby", eUIPage::UIMainLobby, {}, G::None},
        {"closet", eUIPage::UICloset, {}, G::Closet},
        {"dress room", eUIPage::UIDressRoom, {eUIPage::UIMainLobby}, G::MainLobbyDressroom},
        {"shop", eUIPage::UIShop, {S::normal}, G::CoinShop},
        {"exhibition shop", eUIPage::UIShop, {S::exhibition}, G::BrandShop},
        {"mileage shop", eUIPage::UIShop, {S::mileage, 7}, G::None},
        {"academy shop", eUIPage::UIShop, {S::fashionAcademy}, G::None},
        {"design reform", eUIPage::UIDesign, {eDesignPageState::Reform}, G::Dye},
        {"club craft", eUIPage::UIDesign, {eDesignPageState::ClubCraft}, G::Clubcraft},
        {"journey", eUIPage::UIChapter, {false, 103}, G::Journey},
        {"club journey",
         eUIPage::UIChapter,
         {false, 103},
         G::ClubJoruney,
         chapterIn(C::ClubJourney)},
        {"labyrinth",
         eUIPage::UIChapter,
         {false, 103},
         G::JangJourney,
         chapterIn(C::LabyrinthGarden)},
        {"event journey without a live chapter page", eUIPage::UIEventJourney, {}, G::None},
        {"diary", eUIPage::UIDiaryMain, {UIDiaryMain::DiaryState{true}}, G::Diary},
        {"magazine", eUIPage::UIDiaryMain, {UIDiaryMain::DiaryState{false}}, G::Magazine},
        {"club raid", eUIPage::UIClubRaid, {}, G::ClubRaid},
        {"theatre messenger", eUIPage::UICreationTheaterMessenger, {}, G::TheatreMessenger},
    };
    // The stack isn't cleared between cases. Pages pile up and only the top one may count, so a
    // lookup that searched further down would return the guide of an earlier case.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ui().AddUIBaseInfo(UIBaseInfo::Make(c.page), c.param, false);
        if (c.then) {
            c.then();
        }
        EXPECT_EQ(CorvenaGuideButton::GetPageGuide(), c.guide);
        // This popup has no guide of its own. Opening it over each page shows that the button
        // keeps the state of the page beneath.
        ui().AddPopup(eUIPopup::UIPopupContentUnlock, {std::vector<int>{}}, false);
        EXPECT_EQ(Hud()->objHelp->ActiveSelf(), c.guide != G::None)
            << "the top bar's help button follows the page, not its popup";
    }
    EXPECT_EQ(GuideContentsName(G::ClubJoruney), "ClubJoruney") << "the stored key's spelling";
}

TEST_F(NavPopupsTest, EachPageMapsToItsAdviceByItsCallerOrState) {
    nettest::RegisterPage<UIChapter>(eUIPage::UIChapter);
    using A = CorvenaGuideButton::eJangAdvice;
    using C = UIChapter::eChapterState;
    // Returns a step that rewrites season row 1. The range 2000 to 2099 contains the present,
    // while 2098 to 2099 lies ahead of it, so the cases don't depend on the day they run.
    auto season = [](const char* start, const char* end) {
        return [start, end] {
            auto& row = TableManager::Instance().ambassadorSeasonDic[1];
            row.season = 1;
            row.start_date = start;
            row.end_date = end;
        };
    };
    // Replaces the whole held record, so the unrated case starts with room_complexity unset and
    // can't inherit the 3 written by the rated case before it.
    auto rated = [](bool yes) {
        return [yes] {
            RecvAmbassadorGetData held;
            if (yes) {
                held.room_complexity = 3;
            }
            DataManager::Instance().ambassadorGetData = held;
        };
    };
    auto chapterIn = [](C state) {
        return [state] { ui().GetCurrentPageInstance<UIChapter>()->chapterState = state; };
    };
    struct Case {
        const char* name;
        eUIPage page;
        ParameterArray param;
        A advice;
        std::vector<std::function<void()>> then = {};
    };
    // The dress room's advice depends on the page named in its parameter: lobby and theatre have
    // their own, closet has none. The ambassador gives brandAmbbassador1 only when the season is
    // running and the room is rated; with either missing it gives brandAmbbassador2. Guides and
    // advice are separate maps: club craft and the club raid have a guide and yet no advice.
    const std::vector<Case> cases = {
        {"lobby", eUIPage::UIMainLobby, {}, A::none},
        {"dress room from the lobby",
         eUIPage::UIDressRoom,
         {eUIPage::UIMainLobby},
         A::dressroomLobby},
        {"dress room from the theatre",
         eUIPage::UIDressRoom,
         {eUIPage::UICreationTheaterMessenger},
         A::dressroomStage},
        {"dress room from the closet", eUIPage::UIDressRoom, {eUIPage::UICloset}, A::none},
        {"closet", eUIPage::UICloset, {}, A::closet},
        {"design reform", eUIPage::UIDesign, {eDesignPageState::Reform}, A::dye},
        {"club craft, which has a guide but no advice",
         eUIPage::UIDesign,
         {eDesignPageState::ClubCraft},
         A::none},
        {"journey", eUIPage::UIChapter, {false, 103}, A::journey},
        {"labyrinth",
         eUIPage::UIChapter,
         {false, 103},
         A::jangJourney,
         {chapterIn(C::LabyrinthGarden)}},
        {"event journey", eUIPage::UIChapter, {false, 103}, A::none, {chapterIn(C::EventJourney)}},
        {"magazine", eUIPage::UIDiaryMain, {UIDiaryMain::DiaryState{false}}, A::magazine},
        {"ambassador in season, room rated",
         eUIPage::UIBrandAmbassador,
         {},
         A::brandAmbbassador1,
         {season("2000-01-01 00:00:00", "2099-12-31 00:00:00"), rated(true)}},
        {"ambassador in season, room not rated",
         eUIPage::UIBrandAmbassador,
         {},
         A::brandAmbbassador2,
         {season("2000-01-01 00:00:00", "2099-12-31 00:00:00"), rated(false)}},
        {"ambassador out of season, room rated",
         eUIPage::UIBrandAmbassador,
         {},
         A::brandAmbbassador2,
         {season("2098-01-01 00:00:00", "2099-12-31 00:00:00"), rated(true)}},
        {"theatre messenger", eUIPage::UICreationTheaterMessenger, {}, A::theatre},
        {"club raid", eUIPage::UIClubRaid, {}, A::none},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ui().AddUIBaseInfo(UIBaseInfo::Make(c.page), c.param, false);
        // The steps run once the page is up, since the chapter ones write to its instance. The
        // ambassador needs two, one for the season and one for the rating, hence a list.
        for (const auto& step : c.then) {
            step();
        }
        EXPECT_EQ(CorvenaGuideButton::GetJangAdvice(), c.advice);
    }
}

TEST_F(NavPopupsTest, TheTheatresDesignerDetailHidesTheHelpButton) {
    // A theatre page of the test's own: the real page's detail panel is its child of that name.
    const std::string name = UIPageName(eUIPage::UICreationTheaterMain);
    // Must be registered before the page is opened, because the page is built from the template of
    // its name. The detail panel starts inactive, which is the state in which the help button
    // shows.
    engine::Templates::Register("UI/Page/" + name, [name](engine::GameObject* parent) {
        engine::GameObject* root = UITemplateKit::BeginRoot(name, parent);
        root->AddComponent<nettest::RecordingPage>();
        UITemplateKit::Object("objDesignerDetail", root, {})->SetActive(false);
        return UITemplateKit::Finish(root);
    });
    ui().AddUIBaseInfo(UIBaseInfo::Make(eUIPage::UICreationTheaterMain), {}, false);
    ASSERT_EQ(CorvenaGuideButton::GetPageGuide(), G::TheatreMain);
    EXPECT_TRUE(Hud()->objHelp->ActiveSelf()) << "detail closed";

    engine::GameObject* detail =
        ui().GetCurrentPageInstance<UIPage>()->Owner()->FindChild("objDesignerDetail");
    ASSERT_NE(detail, nullptr);
    detail->SetActive(true);
    // The panel is switched directly, so the test asks the top bar to work out its button again.
    // The page and its guide haven't changed; only the panel's active state can make the
    // difference.
    Hud()->SetHelpBtn();
    EXPECT_FALSE(Hud()->objHelp->ActiveSelf()) << "detail open";
    detail->SetActive(false);
    Hud()->SetHelpBtn();
    EXPECT_TRUE(Hud()->objHelp->ActiveSelf());
}

TEST_F(NavPopupsTest, TheEventJourneysChapterMapOpensNoCurrencyPanel) {
    nettest::RegisterPage<UIChapter>(eUIPage::UIChapter);
    struct Case {
        UIChapter::eChapterState state;
        bool panel;
    };
    for (const Case& c : {Case{UIChapter::eChapterState::Journey, true},
                          Case{UIChapter::eChapterState::EventJourney, false}}) {
        SCOPED_TRACE(static_cast<int>(c.state));
        // A new chapter page is opened for each case and its state is set before the tap. The
        // event journey comes second, after the journey has opened the panel, so its expected
        // false also rules out a panel left over from the first case.
        ui().AddUIBaseInfo(UIBaseInfo::Make(eUIPage::UIChapter), {false, 103}, false);
        ui().GetCurrentPageInstance<UIChapter>()->chapterState = c.state;
        Hud()->SetHUDState(UIHUD::eHUDState::BACK_BUTTON_WITH_WEALTH);
        ASSERT_TRUE(engine::Input::TapObject("UI Root/HUD/UIHUD/topGoods/thirdWealth"));
        engine.RunFrames(2);
        EXPECT_EQ(Hud()->thirdWealth->IsSubWealthShown(), c.panel);
    }
}

TEST_F(NavPopupsTest, TheHelpButtonOpensTheGuidePageOfItsKeyInTheWebView) {
    // The key is GUIDE_ followed by the guide's name and the value is a path, which is appended to
    // the API base address. With the closet on top, the button opens the base plus
    // /guide/en/closet.
    SetTexts({{"GUIDE_Closet", "/guide/en/closet"}, {"GUIDE_StageResult", "/guide/stage_info"}});
    const std::string base = NetworkManager::Instance().apiUri_v1;
    ui().AddUIBaseInfo(UIBaseInfo::Make(eUIPage::UICloset), {}, false);
    ASSERT_TRUE(Hud()->objHelp->ActiveSelf());
    ASSERT_TRUE(engine::Input::TapObject("UI Root/HUD/UIHUD/objHelp"));
    engine.RunFrames(2);
    ASSERT_EQ(WebPages().size(), 1u);
    EXPECT_EQ(WebPages().back(), base + "/guide/en/closet");

    // A new text for the key changes the page that opens.
    WebViewController::DestroyWebView();
    engine.RunFrames(1);
    SetTexts({{"GUIDE_Closet", "/guide/en/closet_v2"}});
    // The text is looked up at the click and not kept from the first opening, so the replaced
    // entry takes effect without reopening the page.
    Hud()->OnClickedHelp();
    EXPECT_EQ(WebPages().back(), base + "/guide/en/closet_v2");

    // A popup's guide; a popup without one, and a guide without text, open nothing.
    WebViewController::DestroyWebView();
    engine.RunFrames(1);
    // The pages field is how many web pages the step should add, measured as a difference, because
    // the platform's list of opened pages keeps growing through the test.
    struct Case {
        const char* name;
        std::function<void()> open;
        size_t pages;
    };
    const std::string stageInfo = UIPopupName(eUIPopup::UIPopupStageInfo);
    engine::Templates::Register("UI/Popup/" + stageInfo, [stageInfo](engine::GameObject* parent) {
        engine::GameObject* root = UITemplateKit::BeginRoot(stageInfo, parent);
        root->AddComponent<PlainPopup>();
        return UITemplateKit::Finish(root);
    });
    const size_t before = WebPages().size();
    const std::vector<Case> cases = {
        {"stage info popup",
         [] {
             ui().AddPopup(eUIPopup::UIPopupStageInfo, {}, false);
             CorvenaGuideButton::ShowGuideWebView(CorvenaGuideButton::GetPopupGuide());
         },
         1},
        {"popup without a guide",
         [] {
             ui().AddPopup(eUIPopup::UIPopupContentUnlock, {std::vector<int>{}}, false);
             CorvenaGuideButton::ShowGuideWebView(CorvenaGuideButton::GetPopupGuide());
         },
         0},
        {"guide without text", [] { CorvenaGuideButton::ShowGuideWebView(G::Collection); }, 0},
        {"no guide", [] { CorvenaGuideButton::ShowGuideWebView(G::None); }, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const size_t start = WebPages().size();
        c.open();
        EXPECT_EQ(WebPages().size() - start, c.pages);
        WebViewController::DestroyWebView();
        engine.RunFrames(1);
    }
    // Across the four cases just one page was added, the stage info's. The other three must leave
    // the list alone, so the last page is still that one.
    EXPECT_EQ(WebPages().size(), before + 1);
    EXPECT_EQ(WebPages().back(), base + "/guide/stage_info");
    EXPECT_TRUE(Logged("help page url is empty : Collection"));
    EXPECT_TRUE(Logged("GuideNotFound"));
}

TEST_F(NavPopupsTest, TheGameGuidePopupOpensThePagesGuideAndClosesOnTheAdvice) {
    SetTexts({{"GUIDE_Closet", "/guide/en/closet"}, {"game_guide_title", "Game Guide"}});
    ui().AddUIBaseInfo(UIBaseInfo::Make(eUIPage::UICloset), {}, false);
    // The guide choice runs first, so the missing advice line is checked before the advice choice
    // has had a chance to log it. Both choices close the popup, but only the guide opens a page.
    for (const bool guide : {true, false}) {
        SCOPED_TRACE(guide ? "guide" : "advice");
        ui().AddPopup(eUIPopup::UIPopupGameGuide, {}, false);
        auto* popup = Popup<UIPopupGameGuide>();
        ASSERT_NE(popup, nullptr);
        EXPECT_EQ(Text(popup->lbTitle), "Game Guide");
        const size_t before = WebPages().size();
        guide ? popup->OnClickedGuide() : popup->OnClickedJangAdvice();
        engine.RunFrames(1);
        EXPECT_EQ(Popup<UIPopupGameGuide>(), nullptr);
        EXPECT_EQ(WebPages().size(), before + (guide ? 1u : 0u));
        EXPECT_EQ(Logged("no advice to show: 14"), !guide) << "the closet's advice topic";
        WebViewController::DestroyWebView();
        engine.RunFrames(1);
    }
}

// ---- page move ----

TEST_F(NavPopupsTest, ACoinShortageOffersTheContentsThatEarnItAndMovesToTheOneTapped) {
    SetTexts({{"server_error_20005", "Not enough princess coins."},
              {"txt_content_move", "Where to Go"},
              {"txt_pagemove_Closet", "Take wears apart"},
              {"txt_pagemove_FashionAcademy", "Win honor coins"}});
    nettest::RegisterPage<nettest::RecordingPage>(eUIPage::UICloset);
    nettest::RegisterPage<nettest::RecordingPage>(eUIPage::UIFashionAcademyReady);
    auto& rows = TableManager::Instance().pageMoveDataList;
    // The middle number selects the rows: a princess coin shortage takes those with 1, so
    // achievements, with 2, drops out. The grid then holds closet, skill card and academy at
    // positions 0, 1 and 2, which are the row numbers of the cases below and not the ids in the
    // table.
    rows = {{1, 1, static_cast<int>(L::Closet)},
            {2, 2, static_cast<int>(L::Achievement)},
            {3, 1, static_cast<int>(L::SkillCard)},
            {4, 1, static_cast<int>(L::FashionAcademy)}};
    // The closet is gated by the server; the academy asks for its data.
    LimitRow(L::Closet, 1, 10);
    DataManager::Instance().LimitedContentsServerData[L::Closet] = {12, true};
    // 5 coins against the 50 asked for below makes the check fail in every case.
    DataManager::Instance().m_cMyInfo->princess_coin = 5;

    struct Case {
        const char* name;
        int row;
        std::vector<std::string> requests;
        eUIPage page;
    };
    const std::vector<Case> cases = {
        {"closet", 0, {"POST /v1/contents"}, eUIPage::UICloset},
        {"skill card does nothing", 1, {}, eUIPage::UIMainLobby},
        {"academy", 2, {"GET /v1/fashion_academy"}, eUIPage::UIFashionAcademyReady},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ui().ClearUIBaseInfo();
        ui().AddUIBaseInfo(UIBaseInfo::Make(eUIPage::UIMainLobby), {}, false);
        // The check does two things: it returns false and it opens the page-move popup, which is
        // why no AddPopup appears here.
        EXPECT_FALSE(ui().CheckWealth(eWealthType::princess_coin, 50));
        auto* popup = Popup<UIPopupPageMoveSelect>();
        ASSERT_NE(popup, nullptr);
        EXPECT_EQ(Text(popup->titleLabel), "Where to Go");
        EXPECT_EQ(Text(popup->descLabel), "Not enough princess coins.");
        engine.RunFrames(1);
        UIReuseGrid* grid = popup->reuseGrid.Get();
        ASSERT_EQ(grid->MaxCellData(), 3) << "the princess-coin rows in table order";
        auto* slot = dynamic_cast<PageMoveSlot*>(grid->CellListData()[0].Get());
        ASSERT_NE(slot, nullptr);
        EXPECT_EQ(Text(slot->descLabel), "Take wears apart");
        EXPECT_EQ(slot->imgTexture->TextureName(), "pagemove_Closet_icon");
        EXPECT_TRUE(slot->arrowObj->ActiveSelf());
        received_ = server.Received().size();
        // A tap where the row is drawn: the list must stand above the popup's window.
        engine.AdvanceSeconds(0.3);
        ASSERT_TRUE(engine::Input::TapObject(
            "UI Root/Popup/UIPopupPageMoveSelect/UIPopupNormal/listRoot/ScrollView/reuseGrid/"
            "PageMoveSlot_" +
            std::to_string(c.row) + "/btnSlot"));
        // The order matters. The frames let the tap be handled and its request go out; only then
        // is there something for Settle to wait for. The frame after it lets the page opened by
        // the answer take over.
        engine.RunFrames(2);
        ASSERT_TRUE(Settle());
        engine.RunFrames(1);
        EXPECT_EQ(Sent(), c.requests);
        EXPECT_EQ(TopPage(), c.page);
        // The skill card leaves the player in the lobby, so its popup must still be open; for the
        // closet and the academy it must be gone.
        EXPECT_EQ(Popup<UIPopupPageMoveSelect>() != nullptr, c.page == eUIPage::UIMainLobby)
            << "the popup stays until a move replaces it";
    }

    // A locked content: its toast, and the popup stays.
    DataManager::Instance().LimitedContentsServerData[L::Closet] = {12, false};
    ui().ClearUIBaseInfo();
    ui().AddUIBaseInfo(UIBaseInfo::Make(eUIPage::UIMainLobby), {}, false);
    ui().CheckWealth(eWealthType::princess_coin, 50);
    engine.RunFrames(1);
    auto* popup = Popup<UIPopupPageMoveSelect>();
    ASSERT_NE(popup, nullptr);
    // The level still meets the closet's row, 12 against 10. What differs from the case that moved
    // is the flag held from the server, now false, and that is enough to keep the player in place.
    popup->ClickSlotAction(L::Closet);
    engine.RunFrames(2);
    EXPECT_EQ(Popup<UIPopupPageMoveSelect>(), popup);
    EXPECT_EQ(TopPage(), eUIPage::UIMainLobby);
}

TEST_F(NavPopupsTest, ALostContestOffersTheGuidesAndTheTrainingReplacesTheContestsEntries) {
    SetTexts({{"defeat_guide_popup_title", "Better Luck Next Time"},
              {"defeat_guide_popup_1", "How to clear a stage"},
              {"GUIDE_Stageclear", "/guide/stage_clear"},
              {"GUIDE_Tagstage", "/guide/tag_stage"}});
    nettest::RegisterPage<nettest::RecordingPage>(eUIPage::UITraining);
    using S = UIPopupPageMoveSelect::PopupData::ePopupState;
    // Opens the popup as a lost contest would, with the outcome in its data, and returns the
    // instance. The pointer is only good until a move closes the popup.
    auto lose = [](S state) {
        UIPopupPageMoveSelect::PopupData data;
        data.popupState = state;
        ui().AddPopup(eUIPopup::UIPopupPageMoveSelect, Utils::ToParameter(data), false);
        return Popup<UIPopupPageMoveSelect>();
    };
    const std::string base = NetworkManager::Instance().apiUri_v1;
    // A lost stage offers two rows and a lost tag stage three. Both begin with the stage guide; at
    // position 1 the tag stage has its own guide, where the plain stage already has the training.
    for (const auto& [state, rows] : {std::pair{S::stageLose, 2}, std::pair{S::tagstageLose, 3}}) {
        SCOPED_TRACE(rows);
        UIPopupPageMoveSelect* popup = lose(state);
        ASSERT_NE(popup, nullptr);
        engine.RunFrames(1);
        EXPECT_EQ(Text(popup->titleLabel), "Better Luck Next Time");
        UIReuseGrid* grid = popup->reuseGrid.Get();
        ASSERT_EQ(grid->MaxCellData(), rows);
        auto* first = dynamic_cast<PageMoveSlot*>(grid->CellListData()[0].Get());
        EXPECT_EQ(Text(first->descLabel), "How to clear a stage");
        EXPECT_EQ(first->imgTexture->TextureName(), "pagemove_Stageguide_icon");
        EXPECT_FALSE(first->arrowObj->ActiveSelf()) << "the lost-contest rows keep no arrow";
        first->OnClickCell();
        EXPECT_EQ(WebPages().back(), base + "/guide/stage_clear");
        WebViewController::DestroyWebView();
        engine.RunFrames(1);
        if (state == S::tagstageLose) {
            dynamic_cast<PageMoveSlot*>(grid->CellListData()[1].Get())->OnClickCell();
            EXPECT_EQ(WebPages().back(), base + "/guide/tag_stage");
            WebViewController::DestroyWebView();
            engine.RunFrames(1);
        }
    }

    // The contest's road: chapter, dress room, stage, contest; the three entries of the
    // contest go and the training stands above the chapter.
    ui().ClearUIBaseInfo();
    for (eUIPage page :
         {eUIPage::UIChapter, eUIPage::UIDressRoom, eUIPage::UIJourney, eUIPage::UIContest}) {
        ui().AddUIBaseInfo(UIBaseInfo::Make(page), {}, false);
    }
    // The loop adds four pages but five entries are expected: the lobby stays at the bottom of the
    // stack without being added here.
    ASSERT_EQ(ui().uiBaseInfoList.size(), 5u);
    UIPopupPageMoveSelect* popup = lose(S::stageLose);
    ASSERT_NE(popup, nullptr);
    engine.RunFrames(1);
    auto* training = dynamic_cast<PageMoveSlot*>(popup->reuseGrid->CellListData()[1].Get());
    ASSERT_NE(training, nullptr);
    // The move drops entries before it adds one: lobby, chapter, dress room, journey, contest
    // loses its top three and becomes lobby, chapter, training. If the training were just pushed
    // on top, going back would land in the contest already lost.
    training->OnClickCell();
    engine.RunFrames(1);
    std::vector<eUIPage> stack;
    for (const auto& entry : ui().uiBaseInfoList) {
        stack.push_back(entry->pageEnum);
    }
    EXPECT_EQ(stack, (std::vector<eUIPage>{eUIPage::UIMainLobby, eUIPage::UIChapter,
                                           eUIPage::UITraining}));
    EXPECT_EQ(Popup<UIPopupPageMoveSelect>(), nullptr);
    ui().RemoveUIBaseInfo();
    engine.RunFrames(1);
    EXPECT_EQ(TopPage(), eUIPage::UIChapter) << "the training's back returns below the contest";
}

}  // namespace
