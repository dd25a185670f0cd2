// The page and popup stack: opening and closing pages and popups, their histories, the up and
// back keys, the close-button guard and the in-game events of opening.

#include <gmock/gmock.h>

#include "engine/input.h"
#include "engine/templates.h"
#include "lobby/UIHUD.h"
#include "login/SceneLogin.h"
#include "net/NetworkManager.h"
#include "tutorial/IngameEvtManager.h"
#include "tutorial/TutorialManager2.h"
#include "ui/UIPopupCommonSelect.h"
#include "ui/WebViewController.h"
#include "ui_fixture.h"

namespace uitest {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

using PageStackTest = UITest;

TEST_F(PageStackTest, OpeningAPageDestroysTheOldOneAndClosingRebuildsItWithItsLastPopup) {
    Open(eUIPage::UIMainLobby);
    Open(eUIPage::UIDressRoom, Utils::ToParameter("look-7"));
    ui().AddPopup(eUIPopup::UIPopupHint, Utils::ToParameter("hint-1"), true);
    ui().AddPopup(eUIPopup::UIPopupProfile, Utils::ToParameter("profile-2"), true);
    engine.RunFrames(1);
    ASSERT_THAT(LayerChildren("Popup"), ElementsAre("UIPopupProfile"));

    Open(eUIPage::UICloset);
    engine.RunFrames(1);
    EXPECT_THAT(LayerChildren("Page"), ElementsAre("UICloset"));
    EXPECT_THAT(LayerChildren("Popup"), IsEmpty());
    EXPECT_THAT(Stack(),
                ElementsAre(eUIPage::UIMainLobby, eUIPage::UIDressRoom, eUIPage::UICloset));

    Page()->OnClose();
    engine.RunFrames(1);
    EXPECT_EQ(CurrentPage(), eUIPage::UIDressRoom);
    EXPECT_THAT(LayerChildren("Page"), ElementsAre("UIDressRoom"));
    EXPECT_EQ(Page()->FirstText(), "look-7");
    // The last recorded popup comes back with its own parameters, not recorded again.
    ASSERT_NE(Popup(), nullptr);
    EXPECT_EQ(Popup()->popupEnum(), eUIPopup::UIPopupProfile);
    EXPECT_EQ(Popup()->FirstText(), "profile-2");
    EXPECT_EQ(ui().GetCurrentUIBaseInfo()->popupDic.size(), 2u);
    EXPECT_THAT(Stack(), ElementsAre(eUIPage::UIMainLobby, eUIPage::UIDressRoom));
}

TEST_F(PageStackTest, ClosingALonePage) {
    // The main lobby as the only entry cannot be closed.
    Open(eUIPage::UIMainLobby);
    TestPage* lobby = Page();
    ui().RemoveUIBaseInfo();
    engine.RunFrames(1);
    EXPECT_EQ(Page(), lobby);
    EXPECT_THAT(Stack(), ElementsAre(eUIPage::UIMainLobby));

    // Any other lone page gives way to a fresh lobby.
    ui().uiBaseInfoList.clear();
    Open(eUIPage::UIShop);
    ui().RemoveUIBaseInfo();
    engine.RunFrames(1);
    EXPECT_EQ(CurrentPage(), eUIPage::UIMainLobby);
    EXPECT_THAT(Stack(), ElementsAre(eUIPage::UIMainLobby));
    EXPECT_THAT(LayerChildren("Page"), ElementsAre("UIMainLobby"));
}

TEST_F(PageStackTest, UnbuiltEntriesAreBuiltWhenGoingBackReachesThem) {
    Open(eUIPage::UIMainLobby);
    // The content hub pushes an entry without a live page, so that going back leads through it.
    ui().uiBaseInfoList.push_back(
        UIBaseInfo::Make(eUIPage::UICloset, false, Utils::ToParameter("pushed")));
    Open(eUIPage::UIShop);
    Page()->OnClose();
    EXPECT_EQ(CurrentPage(), eUIPage::UICloset);
    EXPECT_EQ(Page()->FirstText(), "pushed");
    Page()->OnClose();
    EXPECT_EQ(CurrentPage(), eUIPage::UIMainLobby);
}

TEST_F(PageStackTest, UpButtonClearsTheStackToAFreshMainLobby) {
    Open(eUIPage::UIMainLobby);
    ui().AddPopup(eUIPopup::UIPopupHint, {}, true);
    Open(eUIPage::UIDressRoom);
    Open(eUIPage::UICloset);
    TestPage* closet = Page();

    ui().UpButtonAction();
    engine.RunFrames(1);
    EXPECT_THAT(Stack(), ElementsAre(eUIPage::UIMainLobby));
    EXPECT_EQ(CurrentPage(), eUIPage::UIMainLobby);
    EXPECT_THAT(LayerChildren("Page"), ElementsAre("UIMainLobby"));
    EXPECT_NE(Page(), closet);
    // A fresh lobby: the old lobby's popup history is gone with its entry.
    EXPECT_TRUE(ui().GetCurrentUIBaseInfo()->popupDic.empty());
    EXPECT_EQ(Popup(), nullptr);

    // While a tutorial plays the up button only shows the toast.
    Open(eUIPage::UIShop);
    TutorialManager2::Instance().SetTutorialPlaying(true);
    ui().UpButtonAction();
    engine.RunFrames(1);
    EXPECT_EQ(CurrentPage(), eUIPage::UIShop);
    EXPECT_EQ(LabelText("TOAST/UIPopupToastMsg/sprBG/lbMsg"), "Finish the tutorial first");
}

// The popup history after closing, for each way the popups were opened.
TEST_F(PageStackTest, ClosingAPopupReopensTheLastRecordedOne) {
    struct Case {
        const char* name;
        bool firstRecorded;
        bool secondRecorded;
        eUIPopup expectedAfterClose;
    };
    const Case cases[] = {
        {"recorded over recorded", true, true, eUIPopup::UIPopupHint},
        {"unrecorded over recorded", true, false, eUIPopup::UIPopupHint},
        {"the last recorded one", false, true, eUIPopup::End},
        {"nothing recorded", false, false, eUIPopup::End},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ui().uiBaseInfoList.clear();
        Open(eUIPage::UIDressRoom);
        ui().AddPopup(eUIPopup::UIPopupHint, Utils::ToParameter("first"), c.firstRecorded);
        ui().AddPopup(eUIPopup::UIPopupProfile, Utils::ToParameter("second"), c.secondRecorded);
        ui().RemovePopup();
        engine.RunFrames(1);
        UIPopup* live = ui().GetCurrentPopupInstance<UIPopup>();
        EXPECT_EQ(live != nullptr ? live->popupEnum() : eUIPopup::End, c.expectedAfterClose);
        if (live != nullptr) {
            EXPECT_EQ(Popup()->FirstText(), "first");
        }
    }
}

TEST_F(PageStackTest, AnUnrecordedPopupIsNotReopenedWithItsPage) {
    Open(eUIPage::UIMainLobby);
    ui().AddPopup(eUIPopup::UIPopupHint, {}, false);
    Open(eUIPage::UIDressRoom);
    Page()->OnClose();
    engine.RunFrames(1);
    EXPECT_EQ(CurrentPage(), eUIPage::UIMainLobby);
    EXPECT_EQ(Popup(), nullptr);
    EXPECT_THAT(LayerChildren("Popup"), IsEmpty());
}

TEST_F(PageStackTest, AReplacedPopupGoesWithoutItsCloseOperation) {
    Open(eUIPage::UIMainLobby);
    bool cancelled = false;
    ui().SetCommonConfirmPopup(
        "t", "x", [] {}, [&cancelled] { cancelled = true; }, false);
    ui().AddPopup(eUIPopup::UIPopupHint, {}, false);
    engine.RunFrames(1);
    EXPECT_THAT(LayerChildren("Popup"), ElementsAre("UIPopupHint"));
    EXPECT_FALSE(cancelled);
}

TEST_F(PageStackTest, SetCurrentBasePageParamKeepsAnEntryPushedAboveTheCurrentPage) {
    Open(eUIPage::UIMainLobby);
    Open(eUIPage::UIDressRoom, Utils::ToParameter("before"));
    // Navigation pushes the entry of the next page before building it...
    ui().uiBaseInfoList.push_back(UIBaseInfo::Make(eUIPage::UICloset));
    // ...and the dress room saves its state meanwhile.
    ui().SetCurrentBasePageParam(Utils::ToParameter("after"));
    EXPECT_THAT(Stack(),
                ElementsAre(eUIPage::UIMainLobby, eUIPage::UIDressRoom, eUIPage::UICloset));

    // With the page on top, going back to it rebuilds it with the saved parameters.
    ui().uiBaseInfoList.pop_back();
    Open(eUIPage::UIShop);
    Page()->OnClose();
    EXPECT_EQ(CurrentPage(), eUIPage::UIDressRoom);
    EXPECT_EQ(Page()->FirstText(), "after");
    EXPECT_THAT(Stack(), ElementsAre(eUIPage::UIMainLobby, eUIPage::UIDressRoom));
}

TEST_F(PageStackTest, PopUIBaseInfoPopsOnlyTheMatchingPage) {
    EXPECT_EQ(ui().PopUIBaseInfo(), nullptr);
    EXPECT_TRUE(Logged("uibaseInfoList is empty"));
    Open(eUIPage::UIMainLobby);
    Open(eUIPage::UIShop);
    EXPECT_EQ(ui().PopUIBaseInfo(eUIPage::UICloset), nullptr);
    EXPECT_TRUE(Logged("not matched page data : UICloset, curr : UIShop"));
    EXPECT_THAT(Stack(), ElementsAre(eUIPage::UIMainLobby, eUIPage::UIShop));
    auto popped = ui().PopUIBaseInfo(eUIPage::UIShop);
    ASSERT_NE(popped, nullptr);
    EXPECT_EQ(popped->pageEnum, eUIPage::UIShop);
    EXPECT_THAT(Stack(), ElementsAre(eUIPage::UIMainLobby));
}

TEST_F(PageStackTest, ClearUIBaseInfoLeavesAFreshLobbyEntryAndTheLivePage) {
    Open(eUIPage::UIMainLobby);
    Open(eUIPage::UIShop);
    ui().ClearUIBaseInfo();
    EXPECT_THAT(Stack(), ElementsAre(eUIPage::UIMainLobby));
    EXPECT_FALSE(ui().uiBaseInfoList.front()->pageInstance);
    EXPECT_EQ(CurrentPage(), eUIPage::UIShop);
    Open(eUIPage::UICloset);
    Page()->OnClose();
    EXPECT_EQ(CurrentPage(), eUIPage::UIMainLobby);
}

TEST_F(PageStackTest, AMissingTemplateStillPushesItsEntry) {
    // A content build without the page's or the popup's template.
    engine::Templates::Unregister("UI/Page/UIGachaShop");
    engine::Templates::Unregister("UI/Popup/UIPopupWearSearch");
    Open(eUIPage::UIMainLobby);
    Open(eUIPage::UIGachaShop);
    EXPECT_TRUE(Logged("UIGachaShop"));
    EXPECT_EQ(CurrentPage(), eUIPage::UIGachaShop);
    EXPECT_FALSE(ui().GetCurrentUIBaseInfo()->pageInstance);
    EXPECT_EQ(ui().AddPopup(eUIPopup::UIPopupWearSearch, {}, true), nullptr);
    EXPECT_TRUE(ui().GetCurrentUIBaseInfo()->popupDic.empty())
        << "a popup that could not open is not opened again at the next close";
    // With no live page to close, the back key still walks the stack, so the player is not
    // stuck on an entry that shows nothing.
    PressBack();
    EXPECT_EQ(CurrentPage(), eUIPage::UIMainLobby);
    EXPECT_NE(Page(), nullptr);

    // Nor is a finger: the bar shows its back button over the empty page, and a tap where it is
    // drawn leaves.
    Open(eUIPage::UIGachaShop);
    UIHUD* hud = ui().UserInformationUI();
    ASSERT_NE(hud, nullptr);
    ASSERT_NE(hud->ShownBackButton(), nullptr);
    engine::Input::Tap(engine::Input::ScreenPointOf(*hud->ShownBackButton()));
    engine.RunFrames(2);
    EXPECT_EQ(CurrentPage(), eUIPage::UIMainLobby);
}

TEST_F(PageStackTest, PopupHistoryOperations) {
    ui().AddPopupDic(eUIPopup::UIPopupHint, {});
    EXPECT_TRUE(Logged("current ui base info is null"));
    Open(eUIPage::UIMainLobby);
    ui().AddPopupDic(eUIPopup::UIPopupHint, Utils::ToParameter("a"));
    ui().AddPopupDic(eUIPopup::UIPopupProfile, Utils::ToParameter("b"));
    ui().AddPopupDic(eUIPopup::UIPopupHint, Utils::ToParameter("c"));  // keeps its place
    const auto& history = ui().GetCurrentUIBaseInfo()->popupDic;
    ASSERT_EQ(history.size(), 2u);
    EXPECT_EQ(history.begin()->first, eUIPopup::UIPopupHint);
    EXPECT_EQ(UIParam::Text(*ui().GetPopupParamInHistory(eUIPopup::UIPopupHint), 0), "c");
    EXPECT_EQ(ui().GetPopupParamInHistory(eUIPopup::UIPopupMailBox), nullptr);

    ui().AddPopup(eUIPopup::UIPopupMailBox, {}, false);
    ui().ClearCurrentBaseInfoPopupDictionary(true);
    engine.RunFrames(1);
    EXPECT_TRUE(ui().GetCurrentUIBaseInfo()->popupDic.empty());
    EXPECT_EQ(Popup(), nullptr);
    EXPECT_THAT(LayerChildren("Popup"), IsEmpty());
}

// ---- the back key ----

TEST_F(PageStackTest, BackKeyClosesTheSmallPopupThenThePopupThenThePage) {
    Open(eUIPage::UIMainLobby);
    Open(eUIPage::UIDressRoom);
    ui().AddPopup(eUIPopup::UIPopupHint, {}, false);
    bool cancelled = false;
    ui().SetCommonSelectPopup(
        "title", "text", [] {}, [&cancelled] { cancelled = true; });
    engine.RunFrames(1);
    ASSERT_THAT(LayerChildren("Popup"), ElementsAre("UIPopupHint", "UIPopupCommonSelect"));

    PressBack();
    EXPECT_THAT(LayerChildren("Popup"), ElementsAre("UIPopupHint"));
    EXPECT_TRUE(cancelled);
    EXPECT_FALSE(ui().commonSelectPopup);

    PressBack();
    EXPECT_THAT(LayerChildren("Popup"), IsEmpty());
    EXPECT_EQ(CurrentPage(), eUIPage::UIDressRoom);

    PressBack();
    EXPECT_EQ(CurrentPage(), eUIPage::UIMainLobby);
    EXPECT_THAT(LayerChildren("Page"), ElementsAre("UIMainLobby"));

    // On the lobby the back key asks whether to quit; confirming quits the application.
    PressBack();
    auto* select = dynamic_cast<UIPopupCommonSelect*>(ui().commonSelectPopup.Get());
    ASSERT_NE(select, nullptr);
    EXPECT_EQ(LabelText("Popup/UIPopupCommonSelect/UIPopupNormal/lbTitle"), "Quit");
    EXPECT_EQ(LabelText("Popup/UIPopupCommonSelect/UIPopupNormal/lbDesc"), "Quit the game?");
    EXPECT_EQ(CurrentPage(), eUIPage::UIMainLobby);
    engine.AdvanceSeconds(0.3);
    ASSERT_TRUE(Tap("Popup/UIPopupCommonSelect/UIPopupNormal/grid/btnConfirm"));
    EXPECT_TRUE(engine.QuitRequested());
}

TEST_F(PageStackTest, BackKeyIsRefusedOrRedirectedBeforeTheStackIsTouched) {
    Open(eUIPage::UIMainLobby);
    Open(eUIPage::UIDressRoom);

    // A web view is open: only it closes.
    engine::GameObject* view = engine::GameObject::Create("DefaultWebView", uiRoot->Owner());
    WebViewController::instance = view->AddComponent<WebViewController>();
    PressBack();
    EXPECT_FALSE(WebViewController::instance);
    EXPECT_EQ(CurrentPage(), eUIPage::UIDressRoom);

    // The network block is up while a request is on its way: the key waits for its end, and
    // then goes back.
    engine::GameObject* block = engine::GameObject::Create("NetworkBlock");
    NetworkManager::Instance().networkBlock = block;
    PressBack();
    engine.RunFrames(3);
    EXPECT_EQ(CurrentPage(), eUIPage::UIDressRoom);
    block->SetActive(false);
    engine.RunFrames(2);
    EXPECT_EQ(CurrentPage(), eUIPage::UIMainLobby);
    Open(eUIPage::UIDressRoom);

    // One a page switched off on purpose stays off, request or not.
    block->SetActive(true);
    ui().isEnableAndroidBackButton = false;
    PressBack();
    block->SetActive(false);
    ui().isEnableAndroidBackButton = true;
    engine.RunFrames(3);
    EXPECT_EQ(CurrentPage(), eUIPage::UIDressRoom);

    // A tutorial plays: only the toast.
    TutorialManager2::Instance().SetJangsAdvice(true);
    PressBack();
    EXPECT_EQ(CurrentPage(), eUIPage::UIDressRoom);
    EXPECT_THAT(LayerChildren("TOAST"), ElementsAre("UIPopupToastMsg"));
    TutorialManager2::Instance().SetJangsAdvice(false);

    // The top bar's touch block is up: the key is not read at all.
    ui().UserInformationUI()->SetTouchBlock(true);
    EXPECT_FALSE(ui().isEnableAndroidBackButton);
    PressBack();
    EXPECT_EQ(CurrentPage(), eUIPage::UIDressRoom);
    ui().UserInformationUI()->SetTouchBlock(false);
    PressBack();
    EXPECT_EQ(CurrentPage(), eUIPage::UIMainLobby);
}

TEST_F(PageStackTest, InTheLoginSceneTheBackKeyAsksWithTheSceneNotice) {
    ui();  // the scene switch into the login scene made the manager
    auto* login = engine::GameObject::Create("SceneLogin")->AddComponent<SceneLogin>();
    engine.RunFrames(1);
    ASSERT_EQ(GameManager::Instance().GetCurScene(), login);
    auto& texts = TableManager::Instance().systemLanguageDataDic;
    texts["common_gameover"] = "Leave";
    texts["txt_exit_popup"] = "Leave the game?";
    login->uiPopupNotice =
        engine::Templates::Instantiate("UI/Prefabs/UIPopupNotice", uiRoot->Owner())
            ->GetComponent<UIPopupNotice>();
    PressBack();
    UIPopupNotice* notice = login->uiPopupNotice.Get();
    ASSERT_TRUE(notice->IsShown());
    EXPECT_EQ(notice->titleText->Text(), "Leave");
    EXPECT_EQ(notice->descriptionText->Text(), "Leave the game?");
    EXPECT_TRUE(notice->rightBtnObj->ActiveSelf());
    // While the notice is shown the key does nothing more; its right button only hides it.
    PressBack();
    EXPECT_TRUE(notice->IsShown());
    engine.AdvanceSeconds(0.3);
    ASSERT_TRUE(Tap("UIPopupNotice/UIPopupNormal/grid/btnRight"));
    EXPECT_FALSE(notice->IsShown());
    EXPECT_FALSE(engine.QuitRequested());
    EXPECT_TRUE(LayerChildren("Popup").empty());
}

TEST_F(PageStackTest, TheTopBarsBlockIsUpOnlyWhileAPageIsBuilt) {
    bool blockedDuringBuild = false;
    engine::Templates::Register("UI/Page/UIRank", [&blockedDuringBuild](engine::GameObject* p) {
        blockedDuringBuild = !UIManager::Instance().isEnableAndroidBackButton;
        engine::GameObject* root = UITemplateKit::BeginRoot("UIRank", p);
        root->AddComponent<TestPage>();
        return UITemplateKit::Finish(root);
    });
    Open(eUIPage::UIRank);
    EXPECT_TRUE(blockedDuringBuild);
    EXPECT_TRUE(ui().isEnableAndroidBackButton);
    EXPECT_FALSE(ui().UserInformationUI()->IsTouchBlocked());
}

TEST_F(PageStackTest, TheTopBarShowsWhereBackAndUpLead) {
    Open(eUIPage::UIMainLobby);
    Open(eUIPage::UIDressRoom);
    UIHUD* hud = ui().UserInformationUI();
    ASSERT_NE(hud, nullptr);
    EXPECT_EQ(hud->backBtnPreInfoLabel->Text(), "Lobby");
    EXPECT_EQ(hud->upBtnPreInfoLabel->Text(), "Lobby");
    Open(eUIPage::UICloset);
    EXPECT_EQ(hud->backBtnPreInfoLabel->Text(), "Dress room");
    Open(eUIPage::UIAchievement);
    Open(eUIPage::UIShop);
    EXPECT_EQ(hud->backBtnPreInfoLabel->Text(), "Missions");

    // The bar's back button is the back key.
    ASSERT_TRUE(Tap("HUD/UIHUD/backBtn_solo"));
    EXPECT_EQ(CurrentPage(), eUIPage::UIAchievement);
    ASSERT_TRUE(Tap("HUD/UIHUD/upBtn"));
    EXPECT_THAT(Stack(), ElementsAre(eUIPage::UIMainLobby));
}

// ---- popups' own behaviour ----

TEST_F(PageStackTest, TheCloseButtonIgnoresTapsForItsFirstFifthOfASecond) {
    Open(eUIPage::UIMainLobby);
    ui().AddPopup(eUIPopup::UIPopupHint, {}, false);
    engine::Ref<Collider2D> collider =
        uiRoot->Owner()->FindChild("Popup/UIPopupHint/button_close")->GetComponent<Collider2D>();
    EXPECT_FALSE(collider->IsColliderEnabled());
    ASSERT_TRUE(Tap("Popup/UIPopupHint/button_close"));
    ASSERT_NE(Popup(), nullptr);

    engine.AdvanceSeconds(0.2);
    EXPECT_TRUE(collider->IsColliderEnabled());
    ASSERT_TRUE(Tap("Popup/UIPopupHint/button_close"));
    EXPECT_EQ(Popup(), nullptr);
}

TEST_F(PageStackTest, TheCloseButtonIsFoundWhateverItsLetterCase) {
    RegisterTestPopup(eUIPopup::UIPopupGift, "Button_Close");
    RegisterTestPopup(eUIPopup::UIPopupReview, "btnClose");
    Open(eUIPage::UIMainLobby);
    UIPopup* gift = ui().AddPopup(eUIPopup::UIPopupGift, {}, false);
    ASSERT_NE(gift->FindCloseBtn(), nullptr);
    EXPECT_FALSE(gift->FindCloseBtn()->GetComponent<Collider2D>()->IsColliderEnabled());

    UIPopup* review = ui().AddPopup(eUIPopup::UIPopupReview, {}, false);
    EXPECT_EQ(review->FindCloseBtn(), nullptr);
    auto* other = review->Owner()->FindChild("btnClose")->GetComponent<Collider2D>();
    EXPECT_TRUE(other->IsColliderEnabled());
    review->EnableCloseBtnCollider();
    EXPECT_TRUE(Logged("can not found button_close"));
}

TEST_F(PageStackTest, OpeningPublishesThePageAndPopupIds) {
    std::vector<std::vector<std::string>> events;
    auto record = [&events](const std::vector<std::string>& param) {
        events.push_back(param);
        return false;
    };
    IngameEvtManager::Instance().AddListener(eEvtType::Enter, "test", record);
    IngameEvtManager::Instance().AddListener(eEvtType::OpenPopup, "test", record);
    Open(eUIPage::UIMainLobby);
    ui().AddPopup(eUIPopup::UIPopupCharge, {}, false);
    EXPECT_THAT(events, ElementsAre(ElementsAre("0", "0")));
    engine.RunFrames(1);  // a popup publishes when it starts
    EXPECT_THAT(events, ElementsAre(ElementsAre("0", "0"), ElementsAre("1", "35")));

    // A popup whose object bears no popup name reports End.
    ui().GetCurrentPopupInstance<UIPopup>()->Owner()->SetName("SomethingElse");
    EXPECT_EQ(ui().GetCurrentPopupInstance<UIPopup>()->popupEnum(), eUIPopup::End);
    engine::GameObject* loose = UITemplateKit::Object("NotAPopup", uiRoot->Owner());
    loose->AddComponent<TestPopup>();
    engine.RunFrames(1);
    EXPECT_THAT(events.back(), ElementsAre("1", "190"));
}

}  // namespace
}  // namespace uitest
