// The UI manager's shared services: the wealth check and its offers, the content gate, the main
// lobby's idle hide, the captures, the mission notice, the cut-ins and the time of day.

#include <gmock/gmock.h>

#include <chrono>
#include <optional>
#include <string>
#include <vector>

#include "engine/render/camera.h"
#include "engine/widgets/layers.h"
#include "engine/widgets/widget.h"
#include "lobby/UIMainLobby.h"
#include "lobby/UIPopupPageMoveSelect.h"
#include "login/UIGameInspectionNotice.h"
#include "missions/UIPopupMissionNotice.h"
#include "net/NetworkManager.h"
#include "player/DataManager.h"
#include "shop/UIPopupCutIn_GachaAction.h"
#include "social/CaptureDiary.h"
#include "tutorial/TutorialManager2.h"
#include "ui/AchievementEventManager.h"
#include "ui/UIPopupCommonSelect.h"
#include "ui/UIShareDetail.h"
#include "ui_fixture.h"

namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

int Layer(const char* name) {
    return engine::Layers::NameToLayer(name);
}

// A lobby page on the "UI" layer with a menu button, and its room view on "Myspace".
// The lobby page without its own build (room, entry queue, requests): these tests are about the
// services the page stack offers it.
class QuietLobby : public UIMainLobby {
public:
    void OnAwake() override {}
    void OnStart() override {}
    void OnDestroying() override {}
};

void RegisterLobby() {
    // Room and menu sit on different layers because hiding the interface works by layer: the root
    // stops seeing "UI" while "Myspace" stays in view.
    engine::Templates::Register("UI/Page/UIMainLobby", [](engine::GameObject* parent) {
        engine::GameObject* root = UITemplateKit::BeginRoot("UIMainLobby", parent);
        auto* lobby = root->AddComponent<QuietLobby>();
        root->SetLayer(Layer("UI"));
        engine::GameObject* room = engine::GameObject::Create("room", root);
        room->AddComponent<engine::Widget>()->SetSize({720.0f, 1280.0f});
        lobby->space = room->AddComponent<UIMyspaceSpaceWidget>();
        room->SetLayer(Layer("Myspace"));
        engine::GameObject* menu = engine::GameObject::Create("menu", root);
        menu->AddComponent<engine::Widget>()->SetSize({100.0f, 100.0f});
        menu->SetLayer(Layer("UI"));
        return UITemplateKit::Finish(root);
    });
}

template <class Component>
void RegisterComponentTemplate(const std::string& path, const std::string& name) {
    // The name is copied into the builder, which runs when the template is instantiated, when the
    // caller's string may be gone.
    engine::Templates::Register(path, [name](engine::GameObject* parent) {
        engine::GameObject* root = UITemplateKit::BeginRoot(name, parent);
        root->AddComponent<Component>();
        root->AddComponent<engine::Widget>()->SetSize({40.0f, 40.0f});
        return UITemplateKit::Finish(root);
    });
}

class ServicesTest : public uitest::UITest {
protected:
    ServicesTest() {
        RegisterLobby();
        uitest::RegisterTestPage(eUIPage::UIInAppShop);
        uitest::RegisterTestPage(eUIPage::UICaptureMyspace);
        RegisterComponentTemplate<UIPopupPageMoveSelect>("UI/Popup/UIPopupPageMoveSelect",
                                                         "UIPopupPageMoveSelect");
        RegisterComponentTemplate<UIPopupMissionNotice>("UI/Popup/UIPopupMissionNotice",
                                                        "UIPopupMissionNotice");
        // Both cut-ins use one component, so the object's name is what tells them apart in the
        // tree.
        for (const char* name : {"UIPopupCutIn_GachaAction", "UIPopupEventluckyShop_GachaAction"}) {
            RegisterComponentTemplate<UIPopupCutIn_GachaAction>(std::string("UI/Popup/") + name,
                                                                name);
        }
        SetTexts({{"sapphire_lack", "Not enough sapphires"},
                  {"sapphire_lack_des", "Buy sapphires?"},
                  {"toast_lack_coin", "Not enough coins"},
                  {"common_charge_des4", "Buy coins?"},
                  {"toast_haert_lack", "Not enough hearts"},
                  {"common_charge_des1", "Buy hearts?"},
                  {"toast_lack_free_sapphire", "Not enough free sapphires"},
                  {"server_error_20005", "Earn princess coins here"},
                  {"upcycle_coin_fail", "Earn upcycle coins here"},
                  {"honor_coin_fail", "Earn honour coins here"},
                  {"contents_limit_txt_7", "Clubs open at level 10"}});
        // Marks the tutorials as done for the account. With "N" and no progress loaded, the idle
        // hide would refuse to arm and the lobby tests below could not start.
        DataManager::Instance().m_cMyInfo->tutorial_complete_yn = "Y";
    }

    PlayerData& Account() { return *DataManager::Instance().m_cMyInfo; }
    // Null both when no select popup is open and when the one held is of another type; SelectTitle
    // turns that null into a text that matches no expected title.
    UIPopupCommonSelect* Select() const {
        return dynamic_cast<UIPopupCommonSelect*>(UIManager::Instance().commonSelectPopup.Get());
    }
    std::string SelectTitle() const {
        return Select() != nullptr ? Select()->lbTitle->Text() : "<no select>";
    }
    std::string Toast() const {
        // The message is read from the object tree. If the label or its component is missing the
        // result is an empty text, which the tests take to mean that no toast was shown.
        engine::GameObject* label = uiRoot->Owner()->FindChild("TOAST/UIPopupToastMsg/sprBG/lbMsg");
        auto* text = label != nullptr ? label->GetComponent<engine::Label>() : nullptr;
        return text != nullptr ? text->Text() : "";
    }
    UIPopupPageMoveSelect* PageMove() const {
        return UIManager::Instance().GetCurrentPopupInstance<UIPopupPageMoveSelect>();
    }
    // The interface is hidden through what the root sees, so this says nothing about whether the
    // objects themselves are active.
    bool InterfaceShown() const { return uiRoot->SeesLayer(Layer("UI")); }
    // The lobby template above builds no touchblock: it exists once the manager has made it, and
    // the result is null before that.
    engine::GameObject* Catcher() const {
        return uiRoot->Owner()->FindChild("Page/UIMainLobby/touchblock");
    }
};

// ---- wealth ----

TEST_F(ServicesTest, WealthCheckPassesOrShowsTheOfferOfItsCurrency) {
    struct Case {
        const char* what;
        eWealthType type;
        int freeSapphire, paidSapphire, coin, heart;
        int amount;
        bool enough;
        const char* selectTitle;  // null: no select popup
        const char* toast;        // null: no toast
    };
    const std::vector<Case> cases = {
        {"total: 60 free + 60 paid never make 100", eWealthType::total_sapphire, 60, 60, 0, 0, 100,
         false, "Not enough sapphires", nullptr},
        {"total: the free pool alone", eWealthType::total_sapphire, 100, 0, 0, 0, 100, true,
         nullptr, nullptr},
        {"total: the paid pool alone", eWealthType::total_sapphire, 0, 100, 0, 0, 100, true,
         nullptr, nullptr},
        {"paid sapphires short", eWealthType::inapp_sapphire, 500, 99, 0, 0, 100, false,
         "Not enough sapphires", nullptr},
        {"free sapphires short: a toast only", eWealthType::free_sapphire, 99, 500, 0, 0, 100,
         false, nullptr, "Not enough free sapphires"},
        {"coins exactly enough", eWealthType::coin, 0, 0, 100, 0, 100, true, nullptr, nullptr},
        {"coins short", eWealthType::coin, 0, 0, 99, 0, 100, false, "Not enough coins", nullptr},
        {"hearts short", eWealthType::heart, 0, 0, 0, 4, 5, false, "Not enough hearts", nullptr},
        {"none is never enough: an empty select", eWealthType::none, 0, 0, 0, 0, 0, false, "Notice",
         nullptr},
    };
    Open(eUIPage::UIShop);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // All four balances are set, so nothing left from the case before can pay for this one.
        Account().free_sapphire = c.freeSapphire;
        Account().inapp_sapphire = c.paidSapphire;
        Account().coin = c.coin;
        Account().heart = c.heart;
        EXPECT_EQ(ui().CheckWealth(c.type, c.amount), c.enough);
        engine.RunFrames(1);
        if (c.selectTitle != nullptr) {
            EXPECT_EQ(SelectTitle(), c.selectTitle);
        } else {
            EXPECT_EQ(Select(), nullptr);
        }
        EXPECT_EQ(Toast(), c.toast != nullptr ? c.toast : "");
        // Removes the popup so that the next case finds no select unless it opens one itself.
        if (UIPopup* popup = ui().commonSelectPopup.Get()) {
            engine::Destroy(popup->Owner());
        }
        if (engine::GameObject* toast = uiRoot->Owner()->FindChild("TOAST/UIPopupToastMsg")) {
            // Detached first, so the path lookup no longer finds it even if its destruction takes
            // until the next frame.
            toast->SetParent(nullptr);
            engine::Destroy(toast);
        }
        engine.RunFrames(1);
    }
}

TEST_F(ServicesTest, ShortageConfirmsTopUpThroughTheTopBar) {
    Open(eUIPage::UIShop);
    ASSERT_FALSE(ui().CheckWealth(eWealthType::coin, 1));
    engine.AdvanceSeconds(0.3);
    ASSERT_TRUE(Tap("Popup/UIPopupCommonSelect/UIPopupNormal/grid/btnConfirm"));
    // Confirming opens the charge popup with the missing currency as its first parameter. The
    // fallback none makes an absent parameter fail the check instead of passing unnoticed.
    auto* charge = Popup();
    ASSERT_NE(charge, nullptr);
    EXPECT_EQ(UIParam::GetOr(charge->received, 0, eWealthType::none), eWealthType::coin);
    EXPECT_NE(ui().GetPopupParamInHistory(eUIPopup::UIPopupCharge), nullptr) << "recorded";

    // The sapphire offer is also what SetWealthAddPopup shows for free sapphires.
    ui().SetWealthAddPopup(eWealthType::free_sapphire);
    EXPECT_EQ(SelectTitle(), "Not enough sapphires");
    engine.AdvanceSeconds(0.3);
    ASSERT_TRUE(Tap("Popup/UIPopupCommonSelect/UIPopupNormal/grid/btnConfirm"));
    EXPECT_EQ(CurrentPage(), eUIPage::UIInAppShop);
    EXPECT_EQ(UIParam::GetOr(Page()->received, 0, 0), 3) << "the sapphire tab";
}

TEST_F(ServicesTest, SpecialCoinShortageOffersTheirContentsInTableOrder) {
    auto& rows = TableManager::Instance().pageMoveDataList;
    // Rows 1, 3 and 5 share the second number 1 and name the contents 7, 3 and 13. That is the
    // order expected below, so the offer keeps table order and does not sort by content. The rows
    // with 2 and 3 serve the other two coins, with one content each.
    rows = {{1, 1, 7}, {2, 2, 4}, {3, 1, 3}, {4, 3, 8}, {5, 1, 13}};
    Open(eUIPage::UIShop);
    Account().princess_coin = 9;
    EXPECT_FALSE(ui().CheckWealth(eWealthType::princess_coin, 10));
    ASSERT_NE(PageMove(), nullptr);
    EXPECT_EQ(PageMove()->popupData.descStr, "Earn princess coins here");
    EXPECT_THAT(PageMove()->popupData.contentsList,
                ElementsAre(eLimitedContents::Club, eLimitedContents::Gachashop,
                            eLimitedContents::Collection));
    EXPECT_EQ(ui().GetPopupParamInHistory(eUIPopup::UIPopupPageMoveSelect), nullptr)
        << "not recorded";

    ui().SetWealthAddPopup(eWealthType::honor_coin);
    EXPECT_EQ(PageMove()->popupData.descStr, "Earn honour coins here");
    EXPECT_THAT(PageMove()->popupData.contentsList, ElementsAre(eLimitedContents::Fashionweek));
    ui().SetWealthAddPopup(eWealthType::upcycle_coin);
    EXPECT_THAT(PageMove()->popupData.contentsList, ElementsAre(eLimitedContents::DesignCraft));
}

// ---- content gate (the server's answer is in test_ui_services_net.cpp) ----

TEST_F(ServicesTest, ContentGateAnswersLockedAndFreeContentsWithoutTheServer) {
    // Club has a condition of 10 and a record of false, so it is locked. Diary has a condition of
    // 5 and Closet one of 0, both with a record of true; Shop has neither row nor record.
    auto& rows = TableManager::Instance().contentsLimitDataDic;
    rows[7] = {7, 7, 1, 10};
    rows[2] = {2, 2, 1, 5};
    rows[12] = {12, 12, 1, 0};
    auto& records = DataManager::Instance().LimitedContentsServerData;
    records[eLimitedContents::Club] = {1, false};
    records[eLimitedContents::Diary] = {2, true};
    records[eLimitedContents::Closet] = {3, true};
    Open(eUIPage::UIShop);

    std::vector<eLimitedContents> called;
    const auto record = [&called](eLimitedContents c) { called.push_back(c); };
    // The callback is the way in: a locked content shows its text and leaves the callback
    // uncalled.
    ui().CheckContentsJoinable(eLimitedContents::Club, record);
    engine.RunFrames(1);
    EXPECT_EQ(Toast(), "Clubs open at level 10");
    EXPECT_THAT(called, IsEmpty());

    ui().CheckContentsJoinable(eLimitedContents::Diary, record);   // always free
    ui().CheckContentsJoinable(eLimitedContents::Closet, record);  // limit_condition 0
    ui().CheckContentsJoinable(eLimitedContents::Shop, record);    // no row, never gated
    // No frame runs between the calls and this check: a free content gets its callback within the
    // call.
    EXPECT_THAT(called, ElementsAre(eLimitedContents::Diary, eLimitedContents::Closet,
                                    eLimitedContents::Shop));
    EXPECT_FALSE(NetworkManager::Instance().HasPendingRequest());
}

// ---- idle hide ----

class IdleHideTest : public ServicesTest {
protected:
    // Arming can be refused, so it is asserted; otherwise a test would wait a minute for a hide
    // that cannot come. The function is void because ASSERT macros need that.
    void ArmInLobby() {
        Open(eUIPage::UIMainLobby);
        ui().ActivateAutoIdle(true);
        ASSERT_TRUE(ui().IsAutoIdleActivated());
    }
    // The default is the middle of a 720 × 1280 layout, the size of the room. Three frames carry
    // the press and the release through.
    void TapScreen(engine::Vec2 at = {360.0f, 640.0f}) {
        engine::Input::Tap(at);
        engine.RunFrames(3);
    }
};

TEST_F(IdleHideTest, AMinuteWithoutAPressHidesAllButTheRoom) {
    ArmInLobby();
    engine::GameObject* room = uiRoot->Owner()->FindChild("Page/UIMainLobby/room");
    room->SetLayer(0);  // something put it elsewhere; hiding puts it back
    engine.AdvanceSeconds(59.0);
    EXPECT_TRUE(InterfaceShown());
    engine.AdvanceSeconds(1.1);
    EXPECT_FALSE(InterfaceShown());
    // The catcher has to be on the layer that stays visible, or the tap meant to bring the
    // interface back would not reach it.
    ASSERT_NE(Catcher(), nullptr);
    EXPECT_TRUE(Catcher()->ActiveSelf());
    EXPECT_EQ(Catcher()->Layer(), Layer("Myspace"));
    EXPECT_EQ(room->Layer(), Layer("Myspace"));
    EXPECT_TRUE(uiRoot->SeesLayer(Layer("Myspace")));
}

TEST_F(IdleHideTest, APressRestartsTheMinuteAndATapBringsTheInterfaceBack) {
    ArmInLobby();
    // Fifty seconds, a press and fifty more make 100 s since arming but 50 since the press.
    // Another 11 s make 61, and the interface goes.
    engine.AdvanceSeconds(50.0);
    TapScreen({700.0f, 20.0f});  // anywhere, even where nothing takes it
    engine.AdvanceSeconds(50.0);
    EXPECT_TRUE(InterfaceShown()) << "the press restarted the minute";
    engine.AdvanceSeconds(11.0);
    ASSERT_FALSE(InterfaceShown());

    TapScreen();  // lands on the catcher
    EXPECT_TRUE(InterfaceShown());
    // The catcher is switched off once the interface is back, so it no longer stands between a tap
    // and the buttons.
    EXPECT_FALSE(Catcher()->ActiveSelf());
    engine.AdvanceSeconds(59.0);
    EXPECT_TRUE(InterfaceShown());
    engine.AdvanceSeconds(1.1);
    EXPECT_FALSE(InterfaceShown()) << "and the minute started again";
}

TEST_F(IdleHideTest, OnlyTheLobbyHidesAndOpeningAPageWakesTheInterface) {
    ArmInLobby();
    engine.AdvanceSeconds(61.0);
    ASSERT_FALSE(InterfaceShown());
    Open(eUIPage::UIShop);
    engine.RunFrames(1);
    EXPECT_TRUE(InterfaceShown());
    engine.AdvanceSeconds(120.0);
    EXPECT_TRUE(InterfaceShown()) << "the timer ran out on another page";

    // Disarmed before the lobby opens, which shows that being on the right page is not enough by
    // itself.
    ui().ActivateAutoIdle(false);
    Open(eUIPage::UIMainLobby);
    engine.AdvanceSeconds(120.0);
    EXPECT_TRUE(InterfaceShown()) << "disarmed";
}

// Arming needs an account marked as done, or loaded progress in which the forced tutorials are
// complete. A tutorial that is playing blocks it even for an account that is done.
TEST_F(IdleHideTest, ArmingWaitsForTheForcedTutorials) {
    struct Case {
        const char* what;
        const char* accountDone;
        bool progressLoaded;
        const char* forcedRecord;  // complete_yn of tutorial 2
        bool playing;
        bool arms;
    };
    const std::vector<Case> cases = {
        {"progress not loaded, account not done", "N", false, "Y", false, false},
        {"a forced tutorial still open", "N", true, "n", false, false},
        {"forced tutorials done", "N", true, "Y", false, true},
        {"account done, but one plays", "Y", false, "Y", true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The case before may have armed the hide; starting disarmed makes the result belong to
        // this one.
        ui().ActivateAutoIdle(false);
        ASSERT_FALSE(ui().IsAutoIdleActivated());
        Account().tutorial_complete_yn = c.accountDone;
        TutorialManager2& tutorial = TutorialManager2::Instance();
        tutorial._tutorialDataInitialized = c.progressLoaded;
        auto& progress = DataManager::Instance().serverTutorialDataDic;
        // Tutorials 1 and 3 are complete in all cases, so the answer turns on number 2.
        progress = {{1, {1, "Y"}}, {2, {2, c.forcedRecord}}, {3, {3, "Y"}}};
        tutorial.SetTutorialPlaying(c.playing);
        Open(eUIPage::UIMainLobby);
        ui().ActivateAutoIdle(true);
        EXPECT_EQ(ui().IsAutoIdleActivated(), c.arms);
        engine.AdvanceSeconds(61.0);
        EXPECT_EQ(InterfaceShown(), !c.arms);
        // Undone by hand because the tutorial manager is shared and the case that arms leaves the
        // interface hidden.
        tutorial.SetTutorialPlaying(false);
        ui().ShowUI(true);
    }
}

// ---- captures ----

TEST_F(ServicesTest, RoomCaptureRendersThePropPanelAloneAndRestoresTheCamera) {
    engine::GameObject* room = engine::GameObject::Create("room", uiRoot->Owner());
    engine::GameObject* panel = engine::GameObject::Create("propPanel", room);
    panel->SetLayer(Layer("Myspace"));
    engine::GameObject* props = engine::GameObject::Create("lprops", panel);
    props->GetTransform().localPosition = {100.0f, 50.0f};
    auto* prop = props->AddComponent<engine::Widget>();
    prop->SetSize({400.0f, 300.0f});
    // Solid red sets the prop off from the background, which the pixel count below relies on.
    prop->SetColor({1.0f, 0.0f, 0.0f, 1.0f});
    engine::GameObject* cameraObject = engine::GameObject::Create("captureCamera", room);
    auto* camera = cameraObject->AddComponent<engine::Camera>();
    const uint32_t mask = engine::Layers::Mask({"Myspace"});
    camera->SetCullingMask(mask);

    // Stays empty until the callback runs, which tells a refused capture from a blank picture.
    std::optional<engine::Image> picture;
    const auto capture = [&] {
        ui().DoCaptureMyspace([&picture](const engine::Image& p) { picture = p; }, true, room,
                              camera, {}, true);
        engine.RunFrames(3);
    };
    Open(eUIPage::UIMainLobby);
    capture();
    EXPECT_FALSE(picture.has_value()) << "only from the capture page";
    EXPECT_EQ(panel->Layer(), Layer("Myspace"));

    Open(eUIPage::UICaptureMyspace);
    capture();
    ASSERT_TRUE(picture.has_value());
    EXPECT_EQ(picture->Width(), 2880);
    EXPECT_EQ(picture->Height(), 1600);
    EXPECT_EQ(picture->At(0, 0).a, 255) << "no alpha in the picture";
    // The corner pixel stands for the background: a picture of one flat colour would count 0
    // different pixels.
    EXPECT_GT(picture->CountDifferent(picture->At(0, 0)), 0) << "the prop is in it";
    // The camera must have its mask, target and position back, and the objects their layers; a
    // leftover target would keep the camera drawing into the picture's texture instead of the
    // screen.
    EXPECT_EQ(camera->CullingMask(), mask);
    EXPECT_EQ(camera->TargetTexture(), nullptr);
    EXPECT_EQ(cameraObject->GetTransform().localPosition.x, 0.0f);
    EXPECT_EQ(panel->Layer(), Layer("Myspace"));
    EXPECT_EQ(props->Layer(), Layer("Myspace"));
}

TEST_F(ServicesTest, DiaryStoryCaptureUsesTheLayoutsShareTemplate) {
    struct Case {
        int layout;
        const char* image;
        bool withSlot;
    };
    for (const Case& c : {Case{4, "diary_a", false}, Case{5, "diary_b", true}}) {
        SCOPED_TRACE(c.image);
        // The template's name is the layout's image plus a suffix: layout 4 with "diary_a" is
        // looked up as UI/Components/diary_a_share.
        const std::string name = std::string(c.image) + "_share";
        TableManager::Instance().diaryPageLayoutDic[c.layout].layout_image = c.image;
        // Name and case are captured by copy, since the builder stays in the registry after this
        // pass has ended.
        engine::Templates::Register("UI/Components/" + name, [name, c](engine::GameObject* parent) {
            engine::GameObject* root = UITemplateKit::BeginRoot(name, parent);
            auto* capture = root->AddComponent<CaptureDiary>();
            capture->captureCam = engine::Ref<engine::Camera>(
                engine::GameObject::Create("cam", root)->AddComponent<engine::Camera>());
            capture->texFrame = engine::Ref<engine::Texture>(
                UITemplateKit::Texture("texFrame", root, {}, {200.0f, 200.0f}));
            if (c.withSlot) {
                engine::GameObject::Create("DiaryPageSlot", root);
            }
            return UITemplateKit::Finish(root);
        });
        // Cleared so that a message from the pass before cannot count for this one.
        lines.clear();
        bool finished = false;
        DiaryPageDetailData page;
        page.pageID = 31;
        page.frameID = c.layout;
        ui().DoCaptureDiaryStory([&finished] { finished = true; }, page);
        if (c.withSlot) {
            engine::GameObject* built = uiRoot->Owner()->FindChild(name);
            ASSERT_NE(built, nullptr);
            EXPECT_EQ(built->GetComponent<CaptureDiary>()->capturedPageID, 31);
            EXPECT_FALSE(finished) << "the picture takes a few frames";
        }
        engine.RunFrames(6);
        EXPECT_TRUE(finished) << "with or without its slot, the capture finishes";
        EXPECT_EQ(Logged("Can't find DiaryPageSlot"), !c.withSlot);
        // The built object is gone once the capture has finished, so captures do not pile up under
        // the root.
        EXPECT_EQ(uiRoot->Owner()->FindChild(name), nullptr);
    }
}

TEST_F(ServicesTest, ShareCaptureBuildsUnderTheRootAndFinishes) {
    int finished = 0;
    ui().DoCaptureInDressroom(
        false, [&finished] { ++finished; }, nullptr);
    ui().DoCaptureDressroomDeco([&finished] { ++finished; }, true, nullptr, {}, 2);
    std::vector<UIShareDetail*> built;
    // Both are found under the root in the order they were started; the share flag tells them
    // apart.
    uiRoot->Owner()->GetComponentsInChildren(built);
    ASSERT_EQ(built.size(), 2u);
    EXPECT_FALSE(built[0]->isShare);
    EXPECT_TRUE(built[1]->isShare);
    engine.RunFrames(6);
    EXPECT_EQ(finished, 2);
}

// ---- notices and cut-ins ----

TEST_F(ServicesTest, MissionNoticeShowsTheQueueOneAtATime) {
    // The queue belongs to a shared manager; showing a notice takes it off the front.
    auto& queue = AchievementEventManager::Instance().notifyQue;
    for (const char* text : {"first", "second"}) {
        MissionData data;
        data.currMissionStr = text;
        queue.push_back(data);
    }
    // Closing with no banner must not use up an entry, or "first" would be lost here.
    ui().CloseMissionNoticePopup();  // nothing shown: nothing happens
    ui().SetMissionNoticePopup();
    ui().SetMissionNoticePopup();  // one is shown: it waits
    EXPECT_THAT(LayerChildren("MissionNoti"), ElementsAre("UIPopupMissionNotice"));
    auto* notice = uiRoot->Owner()
                       ->FindChild("MissionNoti/UIPopupMissionNotice")
                       ->GetComponent<UIPopupMissionNotice>();
    EXPECT_EQ(notice->missionData.currMissionStr, "first");
    EXPECT_EQ(queue.size(), 1u);

    ui().CloseMissionNoticePopup();
    EXPECT_EQ(notice->missionData.currMissionStr, "second") << "the same banner goes on";
    // With the queue empty, closing removes the banner, and a frame passes before the tree is
    // read.
    ui().CloseMissionNoticePopup();
    engine.RunFrames(1);
    EXPECT_THAT(LayerChildren("MissionNoti"), IsEmpty());
}

TEST_F(ServicesTest, CutInsGetTheirActionAndSkipFlag) {
    // The actions add 1 and 10, so 11 means that each ran once; one of them run twice would give 2
    // or 20.
    int ran = 0;
    ui().SetGachaCutScene([&ran] { ++ran; }, true);
    ui().SetEventGachaCutScene([&ran] { ran += 10; }, false);
    EXPECT_THAT(LayerChildren("CutScene"),
                ElementsAre("UIPopupCutIn_GachaAction", "UIPopupEventluckyShop_GachaAction"));
    for (const auto& [name, skip] : {std::pair{"UIPopupCutIn_GachaAction", true},
                                     std::pair{"UIPopupEventluckyShop_GachaAction", false}}) {
        auto* cut = uiRoot->Owner()
                        ->FindChild(std::string("CutScene/") + name)
                        ->GetComponent<UIPopupCutIn_GachaAction>();
        EXPECT_EQ(cut->showSkip, skip) << name;
        // Called directly in place of the cut-in's own ending, to show that the action given at
        // the start was passed on.
        cut->finishedAction();
    }
    EXPECT_EQ(ran, 11);
}

TEST_F(ServicesTest, ResetDestroysTheMaintenanceBanner) {
    ui().InitInspectionNotice(DateTime(), "server");
    ASSERT_THAT(LayerChildren("SystemMsg"), ElementsAre("UIGameInspectionNotice"));
    ui().Clear();
    // The frame lets the destruction take effect. The next call has to build a new banner, so the
    // manager must not go on treating the destroyed one as shown.
    engine.RunFrames(1);
    EXPECT_THAT(LayerChildren("SystemMsg"), IsEmpty());
    ui().InitInspectionNotice(DateTime(), "server");
    EXPECT_THAT(LayerChildren("SystemMsg"), ElementsAre("UIGameInspectionNotice"))
        << "made again after the reset";
}

// ---- time of day ----

TEST_F(ServicesTest, DayTimeBandsFollowTheDevicesLocalClock) {
    using namespace std::chrono;
    struct Case {
        int utcHour, minute, offsetHours;
        UIManager::eDayTime band;
    };
    // The times lie on both sides of the bands' edges: day runs from 06:00 to 15:59, evening to
    // 21:59 and night over midnight to 05:59.
    const std::vector<Case> cases = {
        {15, 59, 0, UIManager::eDayTime::day},     {16, 0, 0, UIManager::eDayTime::evening},
        {21, 59, 0, UIManager::eDayTime::evening}, {22, 0, 0, UIManager::eDayTime::night},
        {5, 59, 0, UIManager::eDayTime::night},    {6, 0, 0, UIManager::eDayTime::day},
        {21, 30, 9, UIManager::eDayTime::day},  // 06:30 the next day, local
    };
    const sys_days date = year{2024} / March / 1;
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.utcHour) + ":" + std::to_string(c.minute) + " +" +
                     std::to_string(c.offsetHours));
        // The clock is set in UTC with a separate offset, and the band follows the sum: 21:30 plus
        // 9 hours is 06:30 and so day, though 21:30 itself would be evening.
        engine::DeviceClock::SetOverride(date + hours(c.utcHour) + minutes(c.minute),
                                         hours(c.offsetHours));
        EXPECT_EQ(ui().GetDayTime(), c.band);
    }
    // The override is global and would otherwise hold for the tests that run after this one.
    engine::DeviceClock::ClearOverride();
}

}  // namespace
