/*
 * Drives a scroll view with simulated fingers, wheel steps, tweens, scroll bars and direct calls,
 * and checks where its content ends up. The fixture builds a fresh vertical list for a test, and
 * most checks rest on the content's y: 0 at the top, 600 at the lower end. Simulated drags take
 * effect as engine frames run, so the number of frames after one decides whether the checks see it
 * in mid-drag, at its release or at rest. Callbacks count into locals of the test while those
 * frames run.
 */
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "engine/input.h"
#include "engine/widgets/button.h"
#include "engine/widgets/touch_listener.h"
#include "list_fixture.h"
#include "ui/UICommonAutosizeScrollBar.h"
#include "ui/UICommonDragView.h"
#include "ui/UICommonScrollView.h"
#include "ui/UIScrollBar.h"

using engine::GameObject;
using engine::Input;
using engine::Vec2;

namespace {

// A vertical view: a 400 × 400 window at the layout origin over ten 400 × 100 button cells, the
// first level with the window's top (content from y 200 down to y −800).
class ScrollViewTest : public listtest::ListTest {
protected:
    // The object stays inactive until window, movement and cells are in place, so the view wakes
    // with its whole content present. One frame then runs before a test begins.
    ScrollViewTest() {
        GameObject* object = Inactive("Scroll", RootObject());
        SetWindow(*object, {400.0f, 400.0f});
        view = object->AddComponent<UICommonScrollView>();
        view->SetMovement(UICommonScrollView::Movement::Vertical);
        for (int i = 0; i < 10; ++i) {
            GameObject* cell = GameObject::Create("cell" + std::to_string(i), object);
            // Cell 0 has its centre at 150 and so its top edge at 200, level with the window; cell
            // 9 has its centre at −750 and ends at −800.
            cell->GetTransform().localPosition = {0.0f, 150.0f - 100.0f * static_cast<float>(i)};
            cell->AddComponent<engine::Widget>()->SetSize({400.0f, 100.0f});
            cell->AddComponent<engine::Button>()->AddClickListener([this, i] { ++clicks[i]; });
        }
        object->SetActive(true);
        engine.RunFrames(1);
    }

    // Upward movement is positive. At rest the value lies within 0 to 600, the 1000 units of
    // content less the 400 of the window.
    float Y() const { return view->Owner()->GetTransform().localPosition.y; }

    // A finger pressed at `from`, moved to `to` over `frames` frames, then released.
    void DragAndRelease(Vec2 from, Vec2 to, int frames) {
        Input::Drag(Screen(from), Screen(to), frames);
        // One frame for the press, one per move and one for the release: a drag over 5 frames
        // needs 7.
        engine.RunFrames(frames + 2);
    }

    UICommonScrollView* view = nullptr;
    int clicks[10] = {};
};

TEST_F(ScrollViewTest, ADragMovesTheContentGlidesOnAndReportsEachStage) {
    int started = 0;
    int finished = 0;
    int stopped = 0;
    int glides = 0;
    float scrolled = 0.0f;
    std::vector<bool> presses;
    view->onDragStarted = [&started] { ++started; };
    view->onDragFinished = [&finished] { ++finished; };
    view->onStoppedMoving = [&stopped] { ++stopped; };
    view->onMomentumMove = [&glides] { ++glides; };
    view->onPressed = [&presses](UICommonScrollView&, bool pressed) { presses.push_back(pressed); };
    view->onScroll.Add([&scrolled](UICommonScrollView&, Vec2 d) { scrolled += d.y; });

    // Five moves of 20 units: the first passes the threshold without moving the content.
    Input::Drag(Screen({0, -100}), Screen({0, 0}), 5);
    // The press and the five moves, with the finger still down: the four moves that count give 4 ×
    // 20 = 80.
    engine.RunFrames(6);
    EXPECT_FLOAT_EQ(Y(), 80.0f);
    EXPECT_EQ(started, 1);
    engine.RunFrames(1);  // the release
    EXPECT_EQ(finished, 1);
    const float atRelease = Y();

    engine.RunFrames(180);
    EXPECT_GT(Y(), atRelease + 10.0f) << "the content glides on after the release";
    EXPECT_GT(glides, 10);
    EXPECT_EQ(stopped, 1);
    // The content began at 0, so the sum of the reported steps must equal its position; a glide
    // step left unreported would make the two differ.
    EXPECT_FLOAT_EQ(scrolled, Y()) << "every move was reported";
    EXPECT_EQ(presses, (std::vector<bool>{true, false}));
    EXPECT_EQ(clicks[4], 0) << "the view took the touch from the pressed cell";
}

TEST_F(ScrollViewTest, PulledPastItsLowerEndItSpringsBackAtStrengthEight) {
    int downEnds = 0;
    view->onDownScrollEnd = [&downEnds] { ++downEnds; };
    view->SetDragAmount(0.0f, 1.0f, false);
    ASSERT_FLOAT_EQ(Y(), 600.0f) << "the bottom of the content on the window's bottom";

    Input::Drag(Screen({0, -150}), Screen({0, 50}), 5);
    engine.RunFrames(7);
    EXPECT_TRUE(view->IsSpringing());
    EXPECT_EQ(downEnds, 1);
    EXPECT_GT(Y(), 620.0f);

    // Each frame the spring closes the same share of the remaining distance: e^(−8/60).
    const float expected = std::exp(-8.0f / 60.0f);
    for (int frame = 0; frame < 5; ++frame) {
        // Measured from the resting place, since the ratio holds for the distance left. With
        // e^(−8/60) ≈ 0.875, 40 units become about 35 after one frame.
        const float before = Y() - 600.0f;
        engine.RunFrames(1);
        EXPECT_NEAR((Y() - 600.0f) / before, expected, 1e-3f) << "frame " << frame;
    }
    engine.RunFrames(120);
    EXPECT_FLOAT_EQ(Y(), 600.0f);
    EXPECT_FALSE(view->IsSpringing());
    EXPECT_EQ(downEnds, 1) << "raised once, when the spring-back started";
}

TEST_F(ScrollViewTest, PulledPastItsTopTheContentComesBackByTheDragEffect) {
    struct Case {
        UICommonScrollView::DragEffect effect;
        bool springs;
    };
    for (const Case& c : {Case{UICommonScrollView::DragEffect::MomentumAndSpring, true},
                          Case{UICommonScrollView::DragEffect::None, false}}) {
        int downEnds = 0;
        view->onDownScrollEnd = [&downEnds] { ++downEnds; };
        view->SetDragEffect(c.effect);
        engine.RunFrames(1);
        // A downward pull from the top gives a negative y. The release frame is included, so a
        // springing view is still on its way here while the other is already back at 0.
        DragAndRelease({0, 150}, {0, 50}, 5);
        EXPECT_EQ(view->IsSpringing(), c.springs);
        if (c.springs) {
            EXPECT_LT(Y(), -1.0f);
        } else {
            EXPECT_FLOAT_EQ(Y(), 0.0f) << "put back at once";
        }
        engine.RunFrames(120);
        EXPECT_FLOAT_EQ(Y(), 0.0f);
        EXPECT_EQ(downEnds, 0) << "the top is not the lower end";
    }
}

TEST_F(ScrollViewTest, ContentThatFitsDoesNotMoveWhenAskedNotTo) {
    for (int i = 1; i < 10; ++i) {
        view->Owner()->FindChild("cell" + std::to_string(i))->SetActive(false);
    }
    EXPECT_TRUE(view->shouldMove()) << "free to move unless told otherwise";
    view->SetDisableDragIfFits(true);
    EXPECT_FALSE(view->shouldMove());
    engine.RunFrames(1);
    // Both ends lie within cell 0, which spans 100 to 200, so a press and release that the view
    // leaves alone count as a click on that cell.
    DragAndRelease({0, 110}, {0, 190}, 4);
    EXPECT_FLOAT_EQ(Y(), 0.0f);
    EXPECT_EQ(clicks[0], 1) << "the view never took the touch";
}

TEST_F(ScrollViewTest, EachSettingHasOneHomeThatFramesDoNotOverwrite) {
    engine::ScrollView& base = *view;
    // Custom weights are turned into a direction of the engine's view: a zero x leaves vertical
    // movement even with a y of 2, and two non-zero weights free both axes.
    view->SetMovement(UICommonScrollView::Movement::Custom, {0.0f, 2.0f});
    EXPECT_EQ(base.GetMovement(), engine::ScrollView::Movement::Vertical);
    view->SetMovement(UICommonScrollView::Movement::Custom, {1.0f, 1.0f});
    EXPECT_EQ(base.GetMovement(), engine::ScrollView::Movement::Unrestricted);
    EXPECT_TRUE(view->canMoveHorizontally());
    // Set on the engine's view, a setting is the game view's too, and stays so.
    base.SetMomentumAmount(70.0f);
    base.SetRestrictWithinPanel(false);
    view->SetSmoothDragStart(false);
    // Frames run between writing and reading, since a second copy written back per frame would
    // show up here.
    engine.RunFrames(2);
    EXPECT_FLOAT_EQ(view->MomentumAmount(), 70.0f);
    EXPECT_FALSE(view->RestrictWithinPanel());
    EXPECT_FLOAT_EQ(base.DragThreshold(), 0.0f);
    view->SetSmoothDragStart(true);
    EXPECT_GT(base.DragThreshold(), 0.0f);
}

TEST_F(ScrollViewTest, AWheelStepAgainstThePendingOneDiscardsIt) {
    view->Scroll(1.0f);
    EXPECT_FLOAT_EQ(view->PendingScroll(), 0.25f);
    view->Scroll(1.0f);
    EXPECT_FLOAT_EQ(view->PendingScroll(), 0.5f);
    // The sign is opposite, so the pending 0.5 is dropped before −2 × 0.25 = −0.5 is added. Simply
    // summing would leave 0.
    view->Scroll(-2.0f);
    EXPECT_FLOAT_EQ(view->PendingScroll(), -0.5f);

    engine.RunFrames(120);
    EXPECT_GT(Y(), 0.5f) << "a step towards the end moves the content up";
    EXPECT_NEAR(view->PendingScroll(), 0.0f, 1e-3f);

    view->scrollWheelFactor = 0.0f;
    view->Scroll(5.0f);
    EXPECT_NEAR(view->PendingScroll(), 0.0f, 1e-3f);
}

TEST_F(ScrollViewTest, TheScrollBarFollowsTheContentAndMovesIt) {
    GameObject* barObject = Inactive("Bar", RootObject(), {220.0f, 0.0f});
    auto* track = GameObject::Create("Track", barObject)->AddComponent<engine::Widget>();
    track->SetSize({10.0f, 400.0f});
    auto* thumb = GameObject::Create("Thumb", barObject)->AddComponent<engine::Widget>();
    auto* bar = barObject->AddComponent<UIScrollBar>();
    bar->backgroundWidget = track;
    bar->foregroundWidget = thumb;
    barObject->SetActive(true);
    view->verticalScrollBar = bar;
    // The view hooks its bars when it is enabled.
    view->Owner()->SetActive(false);
    view->Owner()->SetActive(true);
    view->UpdateScrollbars(true);

    EXPECT_FLOAT_EQ(bar->Value(), 0.0f) << "at the top";
    EXPECT_FLOAT_EQ(bar->BarSize(), 0.4f) << "window 400 of content 1000";
    // The thumb takes 0.4 of the 400 track. Its centre can then travel (400 − 160) / 2 = 120
    // either way from the middle.
    EXPECT_FLOAT_EQ(thumb->Height(), 160.0f);
    EXPECT_FLOAT_EQ(thumb->Owner()->GetTransform().localPosition.y, 120.0f) << "thumb at the top";

    Input::Drag(Screen({0, -100}), Screen({0, 0}), 5);
    engine.RunFrames(6);
    EXPECT_NEAR(bar->Value(), 80.0f / 600.0f, 1e-5f) << "the bar follows each move";
    // Lets the glide after the release run out, or it would go on moving the content away from the
    // place the bar sets.
    engine.RunFrames(200);

    bar->SetValue(0.5f);
    EXPECT_FLOAT_EQ(Y(), 300.0f) << "the bar moves the content";
    bar->SetValue(1.0f);
    EXPECT_FLOAT_EQ(Y(), 600.0f);
    EXPECT_FLOAT_EQ(thumb->Owner()->GetTransform().localPosition.y, -120.0f);
}

TEST_F(ScrollViewTest, ATweenedMoveGlidesThereOrStopsAtTheEnd) {
    int finished = 0;
    int stopped = 0;
    view->onStoppedMoving = [&stopped] { ++stopped; };
    view->MoveSpring({0.0f, 300.0f}, 0.2f, [&finished] { ++finished; });
    // At 60 frames a second 0.2 s are 12 frames, so 6 are half the time and the next 7 pass the
    // end.
    engine.RunFrames(6);
    EXPECT_GT(Y(), 150.0f) << "eased out: more than half way at half time";
    EXPECT_LT(Y(), 300.0f);
    engine.RunFrames(7);
    EXPECT_FLOAT_EQ(Y(), 300.0f);
    EXPECT_EQ(finished, 1);
    EXPECT_EQ(stopped, 1);
    EXPECT_TRUE(Logged("scroll move start!"));
    EXPECT_TRUE(Logged("scroll move end!"));

    // The target lies far beyond the end at 600. The move is cut short there, yet its finish
    // callback still runs, so a caller waiting for it goes on.
    view->MoveSpring({0.0f, 5000.0f}, 0.5f, [&finished] { ++finished; });
    engine.RunFrames(40);
    EXPECT_FALSE(view->IsMoving());
    EXPECT_FLOAT_EQ(Y(), 600.0f) << "stopped at the end instead of leaving the content outside";
    EXPECT_EQ(finished, 2);

    Vec2 reported;
    view->onScroll.Add([&reported](UICommonScrollView&, Vec2 d) { reported = d; });
    // Jumps within the call, with no tween: from 600 to 100 is one reported step of −500. The clip
    // offset is the negative of the content's position, so the two cancel out.
    view->MoveStatic({0.0f, 100.0f});
    EXPECT_FLOAT_EQ(Y(), 100.0f);
    EXPECT_FLOAT_EQ(reported.y, -500.0f);
    EXPECT_FLOAT_EQ(view->GetPanel()->ClipOffset().y, -100.0f) << "the window stays in place";
}

TEST_F(ScrollViewTest, ADragViewBesideTheListDragsIt) {
    // The zone spans y −350 to −550, clear of the window, which ends at −200, so a touch there
    // reaches the list through the forwarder.
    GameObject* zone = Inactive("Zone", RootObject(), {0.0f, -450.0f});
    zone->AddComponent<engine::Widget>()->SetSize({400.0f, 200.0f});
    auto* forwarder = zone->AddComponent<UICommonDragView>();
    forwarder->scrollView = view;
    zone->SetActive(true);
    // No view is assigned to this one: it has to find the list among its parents, and reports that
    // it did.
    GameObject* inner = Inactive("Inner", view->Owner()->FindChild("cell2"));
    inner->AddComponent<engine::Widget>()->SetSize({50.0f, 50.0f});
    auto* inside = inner->AddComponent<UICommonDragView>();
    inner->SetActive(true);
    engine.RunFrames(1);
    EXPECT_FALSE(forwarder->IsAutoFound());
    EXPECT_TRUE(inside->IsAutoFound());
    EXPECT_EQ(inside->scrollView.Get(), view);

    Input::Drag(Screen({0, -500}), Screen({0, -400}), 5);
    engine.RunFrames(6);
    EXPECT_FLOAT_EQ(Y(), 80.0f);
    engine.RunFrames(1);
    EXPECT_FALSE(view->IsPressed());
}

TEST_F(ScrollViewTest, ADragDrivenByCodeMovesLikeAFinger) {
    int finished = 0;
    view->onDragFinished = [&finished] { ++finished; };
    // Start, steps and end must come in this order; a step after the end is ignored. No frames run
    // here, so the steps act at once and no glide adds to the 80.
    view->StartDrag(nullptr);
    for (int i = 0; i < 5; ++i) {
        view->Drag(nullptr, {0.0f, 20.0f});
    }
    EXPECT_FLOAT_EQ(Y(), 80.0f) << "the first step passes the threshold, the rest move";
    view->EndDrag(nullptr);
    EXPECT_EQ(finished, 1);
    EXPECT_FALSE(view->IsPressed());
    view->Drag(nullptr, {0.0f, 20.0f});
    EXPECT_FLOAT_EQ(Y(), 80.0f) << "no drag after the release";
}

TEST_F(ScrollViewTest, TheAutosizeBarHidesOneAndAHalfSecondsAfterTheLastDrag) {
    GameObject* barObject = Inactive("AutoBar", RootObject(), {220.0f, 0.0f});
    barObject->AddComponent<engine::Widget>()->SetSize({10.0f, 400.0f});
    auto* track = GameObject::Create("Track", barObject)->AddComponent<engine::Widget>();
    track->SetSize({10.0f, 400.0f});
    auto* fore = GameObject::Create("Fore", barObject)->AddComponent<engine::Widget>();
    auto* thumb = GameObject::Create("Thumb", barObject)->AddComponent<engine::Widget>();
    GameObject* window = GameObject::Create("Window", RootObject());
    window->AddComponent<engine::Widget>()->SetSize({400.0f, 400.0f});
    auto* bar = barObject->AddComponent<UICommonAutosizeScrollBar>();
    bar->backgroundWidget = track;
    bar->foregroundWidget = fore;
    bar->scrollBarSize = thumb;
    bar->scrollView = view;
    bar->scrollViewContentWindow = window->GetComponent<engine::Widget>();
    bar->scrollBarEventListener = engine::TouchListener::Get(*barObject);
    barObject->SetActive(true);
    engine.RunFrames(1);
    EXPECT_FLOAT_EQ(bar->Alpha(), 0.0f);
    EXPECT_FLOAT_EQ(thumb->Height(), 160.0f) << "400² / 1000";
    EXPECT_FLOAT_EQ(fore->Height(), 240.0f);
    EXPECT_FLOAT_EQ(thumb->Owner()->GetTransform().localPosition.y, 120.0f) << "at the top";

    DragAndRelease({0, -100}, {0, 0}, 3);
    EXPECT_FLOAT_EQ(bar->Alpha(), 1.0f);
    engine.AdvanceSeconds(1.0);
    EXPECT_FLOAT_EQ(bar->Alpha(), 1.0f);
    Input::Drag(Screen({0, -100}), Screen({0, 0}), 3);
    engine.RunFrames(4);
    EXPECT_FALSE(bar->IsHideTimerRunning()) << "a new drag stops the pending hide";
    engine.RunFrames(1);  // released
    // This is about 2.4 s after the first release but 1.4 s after the second: still visible, so
    // the wait counts from the last drag. Another 0.2 s makes 1.6 s and hides the bar.
    engine.AdvanceSeconds(1.4);
    EXPECT_FLOAT_EQ(bar->Alpha(), 1.0f);
    engine.AdvanceSeconds(0.2);
    EXPECT_FLOAT_EQ(bar->Alpha(), 0.0f);
}

TEST_F(ScrollViewTest, OlderSettingsAreConvertedWhenTheViewWakes) {
    GameObject* object = Inactive("Old", RootObject());
    SetWindow(*object, {100.0f, 100.0f});
    auto* old = object->AddComponent<UICommonScrollView>();
    // The older fields hold a direction and a corner as vectors: on waking, (0, 1) becomes
    // vertical movement and (1, 1) the bottom right pivot.
    old->scale = {0.0f, 1.0f};
    old->relativePositionOnReset = {1.0f, 1.0f};
    object->SetActive(true);
    EXPECT_EQ(old->GetMovement(), UICommonScrollView::Movement::Vertical);
    EXPECT_EQ(old->contentPivot, UICommonScrollView::Pivot::BottomRight);
    // The squared length of the old field is zero once the conversion has cleared it, so it no
    // longer competes with the new setting.
    EXPECT_FLOAT_EQ(old->scale.x * old->scale.x + old->scale.y * old->scale.y, 0.0f);

    // The list gains the view on activation and loses it on deactivation. Being held by reference,
    // it shows the change without being fetched again.
    const auto& views = UICommonScrollView::list();
    EXPECT_NE(std::find(views.begin(), views.end(), old), views.end());
    object->SetActive(false);
    EXPECT_EQ(std::find(views.begin(), views.end(), old), views.end());
}

}  // namespace
