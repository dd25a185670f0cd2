// Touch blocking, the letterbox, the loading indicators and overlay, and the touch effect.

#include <gmock/gmock.h>

#include "core/LoadingScript.h"
#include "core/TextLoading.h"
#include "core/UICommonLoading.h"
#include "engine/particle_system.h"
#include "engine/widgets/panel.h"
#include "engine/widgets/sprite.h"
#include "engine/widgets/touch_listener.h"
#include "ui/CommonModalTouchblock.h"
#include "ui/LetterBoxManager.h"
#include "ui/LoadingManager.h"
#include "ui/UILoading.h"
#include "ui/UINetworkTouchBlock.h"
#include "ui/UserTouchManager.h"
#include "ui_fixture.h"

namespace uitest {
namespace {

using OverlayTest = UITest;

TEST_F(OverlayTest, NetworkBlockShowsItsIndicatorOnlyAfterOneSecond) {
    engine::GameObject* object =
        engine::Templates::Instantiate("UI/Prefabs/NetworkBlock", uiRoot->Owner());
    auto* block = object->GetComponent<UINetworkTouchBlock>();
    ASSERT_NE(block, nullptr);

    // Off within the second: the indicator never shows, not even later.
    block->TouchBlockOn();
    EXPECT_TRUE(block->objBlock->ActiveSelf());
    engine.AdvanceSeconds(0.9);
    block->TouchBlockOff();
    engine.AdvanceSeconds(1.0);
    EXPECT_FALSE(block->objBlock->ActiveSelf());
    EXPECT_FALSE(block->objIndicator->ActiveSelf());

    // Up for longer: the indicator and its background follow once the second has passed.
    block->TouchBlockOn();
    engine.AdvanceSeconds(0.95);
    EXPECT_FALSE(block->objIndicator->ActiveSelf());
    engine.AdvanceSeconds(0.1);
    EXPECT_TRUE(block->objIndicator->ActiveSelf());
    EXPECT_TRUE(block->objIndicatorBG->ActiveSelf());

    // A new block restarts the second.
    block->TouchBlockOff();
    block->TouchBlockOn();
    engine.AdvanceSeconds(0.5);
    EXPECT_FALSE(block->objIndicator->ActiveSelf());
    block->ClosePopup();
    EXPECT_FALSE(block->objBlock->ActiveSelf());

    block->TouchBlockOnWithIndicator();
    EXPECT_TRUE(block->objIndicator->ActiveSelf());
}

TEST_F(OverlayTest, TheNetworkBlockTakesEveryTouch) {
    Open(eUIPage::UIMainLobby);
    engine::Templates::Instantiate("UI/Prefabs/NetworkBlock", uiRoot->Owner())
        ->GetComponent<UINetworkTouchBlock>()
        ->TouchBlockOn();
    ui().AddPopup(eUIPopup::UIPopupHint, {}, false);
    engine.AdvanceSeconds(0.3);
    // The block lies above the popup layer's own backdrop here: nothing below is reached.
    engine::GameObject* layer = uiRoot->Owner()->FindChild("NetworkBlock");
    layer->AddComponent<engine::Panel>()->SetSortingOrder(10000);
    ASSERT_TRUE(Tap("Popup/UIPopupHint/button_close"));
    EXPECT_NE(Popup(), nullptr);
}

TEST_F(OverlayTest, ShowingAKeyTwiceKeepsOneIndicatorThatTheFirstTimeOutEnds) {
    LoadingManager& loading = LoadingManager::Instance();
    loading.Show("UIVendingShop_Init", 10.0f);
    engine.AdvanceSeconds(4.0);
    loading.Show("UIVendingShop_Init", 10.0f);
    EXPECT_EQ(loading.IndicatorCount(), 1u);
    EXPECT_THAT(LayerChildren("Popup"), ::testing::ElementsAre("CommonLoadingPrefab"));
    engine.AdvanceSeconds(5.9);
    EXPECT_NE(loading.Indicator("UIVendingShop_Init"), nullptr);
    engine.AdvanceSeconds(0.2);  // ten seconds after the first call
    EXPECT_EQ(loading.Indicator("UIVendingShop_Init"), nullptr);
    EXPECT_TRUE(LayerChildren("Popup").empty());

    // Dismissing an unknown key does nothing; a key goes on its own.
    loading.ShowTextLoading("GuestbookInitLoading", "Loading guestbook", 10.0f);
    loading.Show("PICK_VENDING", 10.0f);
    loading.Dismiss("nothing");
    loading.Dismiss("PICK_VENDING");
    engine.RunFrames(1);
    EXPECT_EQ(loading.IndicatorCount(), 1u);
    auto* text = loading.Indicator("GuestbookInitLoading")->GetComponentInChildren<TextLoading>();
    EXPECT_EQ(text->label->Text(), "Loading guestbook");
    // An existing text indicator keeps its text.
    loading.ShowTextLoading("GuestbookInitLoading", "other", 10.0f);
    EXPECT_EQ(text->label->Text(), "Loading guestbook");
}

TEST_F(OverlayTest, AnIndicatorDismissedAndShownAgainKeepsItsOwnTimeOut) {
    LoadingManager& loading = LoadingManager::Instance();
    loading.Show("GuestbookInitLoading", 10.0f);
    engine.AdvanceSeconds(2.0);
    loading.Dismiss("GuestbookInitLoading");
    engine.AdvanceSeconds(3.0);
    loading.Show("GuestbookInitLoading", 10.0f);
    // The first showing's time-out comes and goes: the second indicator is not its to end.
    engine.AdvanceSeconds(9.0);
    EXPECT_NE(loading.Indicator("GuestbookInitLoading"), nullptr);
    engine.AdvanceSeconds(1.1);
    EXPECT_EQ(loading.Indicator("GuestbookInitLoading"), nullptr);
}

TEST_F(OverlayTest, ADismissedKeyLeavesNoTimeOutWaiting) {
    LoadingManager& loading = LoadingManager::Instance();
    const size_t before = engine.Routines().Count();
    // A page that shows and dismisses its indicator at every open, as the guestbook does.
    for (int open = 0; open < 3; ++open) {
        loading.ShowTextLoading("GuestbookInitLoading", "Loading guestbook", 10.0f);
        loading.ShowTextLoading("GuestbookInitLoading", "Loading guestbook", 10.0f);
        loading.Show("PICK_VENDING", 10.0f);
        loading.Dismiss("GuestbookInitLoading");
    }
    EXPECT_EQ(engine.Routines().Count(), before + 3) << "only the undismissed key's three waits";
    loading.Dismiss("PICK_VENDING");
    EXPECT_EQ(engine.Routines().Count(), before);
    // A time-out that ends its key ends with it.
    loading.Show("PICK_VENDING", 1.0f);
    engine.AdvanceSeconds(1.1);
    EXPECT_EQ(loading.Indicator("PICK_VENDING"), nullptr);
    EXPECT_EQ(engine.Routines().Count(), before);
}

TEST_F(OverlayTest, TheLoadingPopupShowsItsImageAfterOneSecondOnScreen) {
    Open(eUIPage::UIMainLobby);
    auto* popup = dynamic_cast<UILoading*>(ui().AddPopup(eUIPopup::UILoading, {}, false));
    ASSERT_NE(popup, nullptr);
    engine::GameObject* image = popup->objImage.Get();
    engine.AdvanceSeconds(0.5);
    EXPECT_FALSE(image->ActiveSelf());
    popup->Owner()->SetActive(false);
    engine.AdvanceSeconds(1.0);
    EXPECT_FALSE(image->ActiveSelf());

    popup->Owner()->SetActive(true);
    engine.AdvanceSeconds(0.95);
    EXPECT_FALSE(image->ActiveSelf());
    engine.AdvanceSeconds(0.1);
    EXPECT_TRUE(image->ActiveSelf());
}

TEST_F(OverlayTest, LoadingTemplatesAnimateOnlyWhileShown) {
    LoadingManager::Instance().Show("k", 10.0f);
    engine::GameObject* indicator = LoadingManager::Instance().Indicator("k");
    auto* common = indicator->GetComponent<UICommonLoading>();
    auto* script = indicator->GetComponentInChildren<LoadingScript>();
    ASSERT_NE(common, nullptr);
    ASSERT_NE(script, nullptr);
    engine.RunFrames(1);
    engine.AdvanceSeconds(0.5);
    // 0.1 s steps of -30 degrees, at most one per frame.
    EXPECT_NEAR(script->StepCount(), 5, 1);
    EXPECT_FLOAT_EQ(script->ImageAngle(), -30.0f * static_cast<float>(script->StepCount()));
    const int steps = script->StepCount();
    engine.RunFrames(10, 0.2);  // five frames a second: one step a frame
    EXPECT_EQ(script->StepCount(), steps + 10);

    indicator->SetActive(false);
    EXPECT_FALSE(common->animRoot->ActiveSelf());
    indicator->SetActive(true);
    EXPECT_TRUE(common->animRoot->ActiveSelf());
}

TEST_F(OverlayTest, LetterboxBarsFollowTheScreen) {
    struct Case {
        float width;
        float height;
        float topBottom;  // bar height, 0: no bars
        float side;       // bar width, 0: no bars
    };
    const Case cases[] = {
        {1080.0f, 1920.0f, 0.0f, 0.0f},   // 9:16
        {1080.0f, 2400.0f, 0.0f, 0.0f},   // 9:20
        {1080.0f, 2640.0f, 80.0f, 0.0f},  // 9:22: (1760 - 1680) / 2 + 40
        {1536.0f, 2048.0f, 0.0f, 0.0f},   // 3:4
        {1600.0f, 2000.0f, 0.0f, 72.0f},  // 4:5: (1024 - 960) / 2 + 40
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.width) + " x " + std::to_string(c.height));
        engine::UIRoot::SetScreenSize({c.width, c.height});
        LetterBoxManager& letterbox = LetterBoxManager::Instance();
        engine.RunFrames(1);
        EXPECT_EQ(static_cast<bool>(letterbox.topLetterBox), c.topBottom != 0.0f);
        EXPECT_EQ(static_cast<bool>(letterbox.rightLetterBox), c.side != 0.0f);
        if (c.topBottom != 0.0f) {
            EXPECT_FLOAT_EQ(letterbox.topSprite->Height(), c.topBottom);
            EXPECT_FLOAT_EQ(letterbox.bottomSprite->Height(), c.topBottom);
        }
        if (c.side != 0.0f) {
            EXPECT_FLOAT_EQ(letterbox.rightSprite->Width(), c.side);
            EXPECT_FLOAT_EQ(letterbox.leftSprite->Width(), c.side);
        }
        // Each case starts without bars.
        engine::Destroy(letterbox.Owner());
        for (const char* bar :
             {"TopLetterBox", "BottomLetterBox", "RightLetterBox", "LeftLetterBox"}) {
            engine::Destroy(uiRoot->Owner()->FindChild(bar));
        }
        engine.RunFrames(1);
    }
}

TEST_F(OverlayTest, LetterboxRoundsHalvesToEvenAndTheIntroRemovesTopAndBottom) {
    // 1000 × 2440: 2440 / (1000 / 9) / 16 × 1280 = 1756.8 → (1756.8 − 1680) / 2 + 40 = 78.4.
    engine::UIRoot::SetScreenSize({1000.0f, 2440.0f});
    LetterBoxManager& letterbox = LetterBoxManager::Instance();
    engine.RunFrames(1);
    EXPECT_FLOAT_EQ(letterbox.topSprite->Height(), 78.0f);
    letterbox.SetTopBottomLetterBox(42.5f);  // 82.5 → 82
    EXPECT_FLOAT_EQ(letterbox.topSprite->Height(), 82.0f);
    letterbox.SetRightLeftLetterBox(43.5f);  // 83.5 → 84
    EXPECT_FLOAT_EQ(letterbox.rightSprite->Width(), 84.0f);

    scene->Become(eSceneType::Intro);
    engine.RunFrames(2);
    EXPECT_FALSE(letterbox.topLetterBox);
    EXPECT_EQ(uiRoot->Owner()->FindChild("TopLetterBox"), nullptr);
    EXPECT_NE(uiRoot->Owner()->FindChild("RightLetterBox"), nullptr);
}

class TouchEffectTest : public UITest {
protected:
    std::vector<engine::Vec2> EffectPositions() const {
        std::vector<engine::Vec2> positions;
        for (const auto& effect : UserTouchManager::Instance().touchFxList) {
            positions.push_back(effect->GetTransform().localPosition);
        }
        return positions;
    }
};

TEST_F(TouchEffectTest, FourQuickTouchesReuseTheFirstEffect) {
    // The game manager starts the touch routine when it is created (the fixture's scene did).
    engine.RunFrames(1);
    ASSERT_EQ(UserTouchManager::Instance().touchFxList.size(), 3u);
    EXPECT_EQ(EffectPositions()[0], (engine::Vec2{5000.0f, 5000.0f}));
    const engine::Vec2 taps[] = {{100, 100}, {200, 200}, {300, 300}, {400, 400}};
    for (engine::Vec2 tap : taps) {
        engine::Input::Tap(tap);
        engine.RunFrames(2);
    }
    EXPECT_THAT(EffectPositions(), ::testing::ElementsAre(taps[3], taps[1], taps[2]));
    // Once the first ones are over, a touch takes the first idle effect again.
    engine.AdvanceSeconds(1.0);
    engine::Input::Tap({50, 60});
    engine.RunFrames(2);
    EXPECT_EQ(EffectPositions()[0], (engine::Vec2{50, 60}));
}

TEST_F(TouchEffectTest, TouchesOnALetterboxBarPlayNoEffect) {
    engine::UIRoot::SetScreenSize({1080.0f, 2640.0f});
    LetterBoxManager::Instance();
    engine.RunFrames(2);
    engine::Input::Tap({540.0f, 2630.0f});  // on the top bar
    engine.RunFrames(2);
    for (engine::Vec2 position : EffectPositions()) {
        EXPECT_EQ(position, (engine::Vec2{5000.0f, 5000.0f}));
    }
    engine::Input::Tap({540.0f, 1320.0f});
    engine.RunFrames(2);
    EXPECT_EQ(EffectPositions()[0], (engine::Vec2{540.0f, 1320.0f}));

    UserTouchManager::Instance().ChangeTouchEffLayerToHide(true);
    EXPECT_EQ(UserTouchManager::Instance().touchFxList[0]->Layer(), 0);
    UserTouchManager::Instance().ChangeTouchEffLayerToHide(false);
    EXPECT_EQ(UserTouchManager::Instance().touchFxList[0]->Layer(), 5);
}

TEST_F(OverlayTest, ModalBackdropSitsUnderItsContentAndClosesBothWhenTapped) {
    engine::GameObject* content = UITemplateKit::Object("Content", uiRoot->Owner());
    auto* panel = content->AddComponent<engine::Panel>();
    panel->SetDepth(30);
    panel->SetSortingOrder(500);
    engine::GameObject* backdropRoot = UITemplateKit::Object("Backdrop", uiRoot->Owner());
    auto* backdrop = backdropRoot->AddComponent<CommonModalTouchblock>();

    // Without a touch listener below it nothing happens.
    backdrop->SetData(Utils::ToParameter(panel));
    EXPECT_EQ(backdropRoot->GetComponent<engine::Panel>(), nullptr);

    engine::Widget* area = UITemplateKit::Backdrop(backdropRoot);
    engine::TouchListener::Get(*area->Owner());
    backdrop->SetData(Utils::ToParameter(std::string("not a panel")));
    EXPECT_EQ(backdropRoot->GetComponent<engine::Panel>(), nullptr);

    backdrop->SetData(Utils::ToParameter(panel));
    auto* own = backdropRoot->GetComponent<engine::Panel>();
    ASSERT_NE(own, nullptr);
    EXPECT_EQ(own->Depth(), 30);
    EXPECT_EQ(own->SortingOrder(), 499);
    ASSERT_TRUE(Tap("Backdrop/objBackdrop"));
    EXPECT_FALSE(content->ActiveSelf());
    EXPECT_FALSE(backdropRoot->ActiveSelf());
}

}  // namespace
}  // namespace uitest
