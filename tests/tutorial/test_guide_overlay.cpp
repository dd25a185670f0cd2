// The guide overlay: where the pointer stands and which way it faces, that under the touch block
// only the pointer takes a tap (tapped by path, as the runner taps), the message box's place, and
// the highlights adding up until removed.

#include <gtest/gtest.h>

#include "engine/assets.h"
#include "engine/input.h"
#include "engine/widgets/sprite.h"
#include "engine/widgets/ui_root.h"
#include "net/NetworkManager.h"
#include "ui/UIManager.h"
#include "ui/UIPopup.h"
#include "tutorial/TutorialGuideObj.h"
#include "tutorial/TutorialManager2.h"
#include "ui/ui_fixture.h"

namespace {

// Drives the tutorial guide directly over a real main lobby page, with no tutorial step playing.
// The tests put buttons on the page, hand them to the guide, run a few frames so the engine
// applies the change, then tap by path or compare rectangles. Who took a tap is read from two
// counts: the page buttons add to one shared by the fixture, the pointer's callback to one local
// to its test. The guide belongs to a singleton manager, which is cleared after each test.
class GuideOverlay : public uitest::UITest {
protected:
    // The lobby has to be open before a test runs, since PageButton looks it up by path to parent
    // its buttons.
    GuideOverlay() {
        Open(eUIPage::UIMainLobby);
        guide = TutorialManager2::Instance().GuideObj();
    }
    // The manager outlives the fixture. This body runs before the base fixture's destructor, so
    // the manager is cleared while the UI fixture still exists.
    ~GuideOverlay() override { TutorialManager2::Instance().Clear(); }

    // A button on the page at a screen position, with its pivot.
    CustomButton* PageButton(const std::string& name, engine::Vec2 at, engine::Vec2 pivot) {
        engine::GameObject* page = engine::GameObject::Find("UI Root/Page/UIMainLobby");
        CustomButton* button = UITemplateKit::Button(name, page, at, {120.0f, 80.0f});
        engine::Widget::On(*button->Owner())->SetPivot(pivot);
        // All buttons made here share one count: zero proves that none of them was clicked, while
        // one does not tell which.
        button->AddEvent([this](int) { ++pageClicks; }, 0);
        return button;
    }

    // Borrowed from the manager, not owned. Each test asserts that it is set before using it.
    TutorialGuideObj* guide = nullptr;
    int pageClicks = 0;
};

// A touch block left up by a tutorial that is no longer playing (the game was reset from under
// it) would keep an error notice out of reach: the notice lifts it.
TEST_F(GuideOverlay, AnErrorNoticeLiftsATouchBlockNoTutorialHolds) {
    ASSERT_NE(guide, nullptr);
    // Raised by hand rather than by a step, which gives the state under test: a block is up while
    // IsTutorialPlaying is false.
    guide->ActiveTouchBlock();
    ASSERT_FALSE(TutorialManager2::Instance().IsTutorialPlaying());
    NetworkManager::Instance().CommonErrorPopup(9, "");
    engine.RunFrames(2);
    // The block is only hidden: the object must still exist after the notice, but be inactive in
    // the hierarchy.
    ASSERT_TRUE(guide->touchBlock);
    EXPECT_FALSE(guide->touchBlock->ActiveInHierarchy());
    const UIPopup* notice = UIManager::Instance().commonSelectPopup.Get();
    ASSERT_NE(notice, nullptr);
    engine::GameObject* confirm = notice->Owner()->FindChild("UIPopupNormal/btnConfirm");
    ASSERT_NE(confirm, nullptr);
    // Asks what a touch at the button's own screen point would hit, so anything still lying over
    // the notice shows up here.
    const engine::GameObject* touched =
        engine::Input::TouchedAt(engine::Input::ScreenPointOf(*confirm));
    bool reaches = false;
    // The hit may land on a child of the button, so the walk goes up through the parents until one
    // is the button. With nothing hit the loop does not run and the check fails.
    for (const engine::GameObject* at = touched; at != nullptr; at = at->Parent()) {
        reaches = reaches || at == confirm;
    }
    EXPECT_TRUE(reaches) << (touched != nullptr ? touched->Path() : "nothing");
}

TEST_F(GuideOverlay, UnderTheTouchBlockOnlyThePointerTakesATap) {
    ASSERT_NE(guide, nullptr);
    CustomButton* button = PageButton("btnTarget", {-150.0f, 100.0f}, {0.5f, 0.5f});
    int pointerTaps = 0;
    guide->SetPointingEffect(*engine::Widget::On(*button->Owner()), [&] { ++pointerTaps; }, {}, 700);
    engine.RunFrames(1);
    const std::string target = "UI Root/Page/UIMainLobby/btnTarget";
    // The tap goes to the button's place on the screen, where the pointer now lies on top, so the
    // pointer's callback runs and the button's does not.
    ASSERT_TRUE(engine::Input::TapObject(target));
    engine.RunFrames(3);
    EXPECT_EQ(pageClicks, 0) << "the control itself is under the pointer";
    EXPECT_EQ(pointerTaps, 1);

    // Stands 300 units across and 400 down from the target, so this tap meets the block and not
    // the pointer.
    PageButton("btnOther", {150.0f, -300.0f}, {0.5f, 0.5f});
    ASSERT_TRUE(engine::Input::TapObject("UI Root/Page/UIMainLobby/btnOther"));
    engine.RunFrames(3);
    EXPECT_EQ(pageClicks, 0) << "the touch block takes it";
    ASSERT_TRUE(engine::Input::TapObject(target + "/TutorialEffectPanel/PointingEffect"));
    engine.RunFrames(3);
    // One tap through the target plus one on the pointer's own path. A count of 3 would mean the
    // tap on btnOther had reached the pointer too.
    EXPECT_EQ(pointerTaps, 2);

    guide->InactiveTouchBlock();
    guide->DestroyPointingEffectObj();
    engine.RunFrames(2);
    ASSERT_TRUE(engine::Input::TapObject("UI Root/Page/UIMainLobby/btnOther"));
    engine.RunFrames(3);
    // The same button that stayed silent now answers, so the zero counts above came from the
    // overlay and not from a dead button.
    EXPECT_EQ(pageClicks, 1);
}

TEST_F(GuideOverlay, ThePointerCentresOnItsTargetAndFacesTheScreenMiddle) {
    ASSERT_NE(guide, nullptr);
    struct Case {
        const char* name;
        engine::Vec2 at;
        engine::Vec2 pivot;
        // Expected horizontal scale of the pointer: 1 on the left half, -1 mirrors it on the right
        // half.
        float scaleX;
    };
    // The last case moves the pivot to a corner, 60 by 40 units from the middle of a 120 by 80
    // button, so a pointer placed on the pivot instead of the centre would fail.
    const Case cases[] = {
        {"left half", {-200.0f, 0.0f}, {0.5f, 0.5f}, 1.0f},
        {"right half", {200.0f, 0.0f}, {0.5f, 0.5f}, -1.0f},
        {"top-left pivot", {-200.0f, 0.0f}, {0.0f, 1.0f}, 1.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CustomButton* button = PageButton(std::string("btn_") + c.name, c.at, c.pivot);
        engine::Widget& target = *engine::Widget::On(*button->Owner());
        engine::GameObject* panel = guide->SetPointingEffect(target, [] {}, {}, 700);
        engine.RunFrames(1);
        engine::GameObject* effect = panel->FindChild("PointingEffect");
        ASSERT_NE(effect, nullptr);
        const engine::Rect rect = target.WorldRect();
        const engine::Vec2 centre{rect.x + rect.width / 2, rect.y + rect.height / 2};
        EXPECT_NEAR(effect->WorldPosition().x, centre.x, 0.5f);
        EXPECT_NEAR(effect->WorldPosition().y, centre.y, 0.5f);
        EXPECT_EQ(effect->GetTransform().localScale.x, c.scaleX);
    }
    engine.RunFrames(2);
    std::vector<engine::GameObject*> panels;
    engine::GameObject* page = engine::GameObject::Find("UI Root/Page/UIMainLobby");
    // Each panel hangs under its own target, so every button on the page is searched. Three
    // pointers were set without removing any in between, and only the last may remain; panels
    // already being destroyed do not count.
    for (size_t i = 0; i < page->ChildCount(); ++i) {
        if (engine::GameObject* p = page->Child(i)->FindChild("TutorialEffectPanel");
            p != nullptr && !p->IsDestroying()) {
            panels.push_back(p);
        }
    }
    EXPECT_EQ(panels.size(), 1u) << "one pointer at a time";
}

// The pointer must not hide what it points at: the player reads the control's caption and is
// shown the control by a hand beside it, inside the screen, on either side and at the foot.
TEST_F(GuideOverlay, ThePointersHandStandsBesideItsTargetAndLeavesItsCaptionReadable) {
    ASSERT_NE(guide, nullptr);
    struct Case {
        const char* name;
        engine::Vec2 at;
    };
    const Case cases[] = {
        {"left half", {-200.0f, 0.0f}},
        {"right half", {200.0f, 100.0f}},
        {"foot of the screen", {-100.0f, -580.0f}},
    };
    const engine::Vec2 screen = engine::UIRoot::ScreenSize();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        engine::GameObject* page = engine::GameObject::Find("UI Root/Page/UIMainLobby");
        CustomButton* button = UITemplateKit::Button(std::string("btn_") + c.name, page, c.at,
                                                     {240.0f, 100.0f}, "label");
        UITemplateKit::Caption(button, "label")->SetText("Draw");
        engine::Widget& target = *engine::Widget::On(*button->Owner());
        engine::GameObject* panel = guide->SetPointingEffect(target, [] {}, {}, 700);
        engine.RunFrames(1);
        const engine::Rect rect = target.WorldRect();
        const engine::Vec2 centre{rect.x + rect.width / 2, rect.y + rect.height / 2};
        std::vector<engine::Widget*> drawn;
        panel->GetComponentsInChildren<engine::Widget>(drawn, false);
        // Every widget paints, a plain one as a block of its colour: only the clear ones don't.
        std::erase_if(drawn, [](const engine::Widget* part) { return part->FinalAlpha() <= 0.0f; });
        // Exactly one visible widget is required, which also makes drawn.front() below certain to
        // be the hand.
        ASSERT_EQ(drawn.size(), 1u) << "the hand alone is painted";
        const auto* hand = dynamic_cast<const engine::Sprite*>(drawn.front());
        ASSERT_NE(hand, nullptr);
        const auto atlas = engine::Assets::LoadAtlas(hand->AtlasName());
        ASSERT_NE(atlas, nullptr);
        // A sprite name absent from its atlas would still have a rectangle and pass the geometry
        // checks, so the picture is checked first.
        EXPECT_NE(atlas->Find(hand->SpriteName()), nullptr) << hand->SpriteName();
        const engine::Rect at = hand->WorldRect();
        EXPECT_FALSE(at.Contains(centre)) << "the caption in the middle stays uncovered";
        const engine::Vec2 middle{at.x + at.width / 2, at.y + at.height / 2};
        EXPECT_FALSE(rect.Contains(middle)) << "the hand stands beside the control";
        // The two rectangles overlap or just meet on both axes. A control ending at x 340 and a
        // hand starting at 340 still touch. With the check above, the hand reaches the control
        // while its own middle lies outside.
        const bool touches = at.x <= rect.x + rect.width && rect.x <= at.x + at.width &&
                             at.y <= rect.y + rect.height && rect.y <= at.y + at.height;
        EXPECT_TRUE(touches) << "and reaches its corner";
        // Half a unit of slack on each screen edge absorbs rounding.
        EXPECT_GE(at.y, -0.5f);
        EXPECT_LE(at.y + at.height, screen.y + 0.5f);
        EXPECT_GE(at.x, -0.5f);
        EXPECT_LE(at.x + at.width, screen.x + 0.5f);
    }
}

TEST_F(GuideOverlay, TheMessageBoxStandsAtItsSideAndHighlightsAddUp) {
    ASSERT_NE(guide, nullptr);
    // The box is expected one background height from its anchor, down for the top and up for the
    // bottom: with a height of 200, y is -200 and then 200.
    const float height = engine::Widget::On(*guide->messageBox->FindChild("Background"))->Height();
    guide->SetMessageBox(1, "tutorial_guide", "common_noti", false);
    EXPECT_EQ(guide->anchorSide, TutorialGuideObj::eAnchorSide::Top);
    EXPECT_EQ(guide->messageBox->GetTransform().localPosition.y, -height);
    // The text shown is the looked-up wording, not the key that was passed in.
    EXPECT_EQ(guide->messageText->Text(), "Notice");
    guide->SetMessageBox(3, "tutorial_guide", "common_noti", false);
    EXPECT_EQ(guide->anchorSide, TutorialGuideObj::eAnchorSide::Bottom);
    EXPECT_EQ(guide->messageBox->GetTransform().localPosition.y, height);
    EXPECT_TRUE(guide->touchBlock->ActiveInHierarchy());

    CustomButton* a = PageButton("btnA", {0.0f, 0.0f}, {0.5f, 0.5f});
    guide->SetHighlight(*engine::Widget::On(*a->Owner()));
    // The same widget is highlighted twice on purpose: repeats are not merged, so the list holds
    // two entries, and one call removes both.
    guide->SetHighlight(*engine::Widget::On(*a->Owner()));
    EXPECT_EQ(guide->highlightObjList.size(), 2u);
    guide->DestroyAllHighlightObj();
    EXPECT_TRUE(guide->highlightObjList.empty());
}

}  // namespace
