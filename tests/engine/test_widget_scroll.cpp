/*
 * Plays touches on scroll views frame by frame and checks how far the content moves and who gets
 * the click. Scripted drags spend one frame on the press, one on each move and one on the release,
 * so the number of frames run decides whether a check sees the finger still down or already
 * lifted. Distances follow from the 10-unit threshold: the move that crosses it hands the touch to
 * the view without moving the content, and later moves carry it. Running many more frames lets
 * momentum or the spring come to rest.
 */
#include <cmath>
#include <vector>

#include "engine/input.h"
#include "engine/widgets/panel.h"
#include "engine/widgets/scroll_view.h"
#include "test_widget_fixture.h"

using engine::GameObject;
using engine::Input;
using engine::ScrollView;
using engine::Vec2;

namespace {

// A vertical list: a 400 × 400 window at the layout origin, over ten 400 × 100 button cells whose
// top edge starts level with the window's top (content from y 200 down to y -800).
class ScrollTest : public enginetest::UiTest {
protected:
    ScrollTest() {
        view = MakeView("Scroll", RootObject(), ScrollView::Movement::Vertical, {400, 400});
        for (int i = 0; i < 10; ++i) {
            // Cell i is centred at 150 - 100 * i: cell 0 spans 200 to 100 and cell 9 spans -700 to
            // -800. The listeners keep references into `clicks`, which works because the array is
            // a member and never moves.
            cells.push_back(ButtonBox(view->Owner(), "cell" + std::to_string(i),
                                      {0, 150.0f - 100.0f * static_cast<float>(i)}, {400, 100},
                                      clicks[i]));
        }
        engine.RunFrames(1);
    }

    ScrollView* MakeView(const std::string& name, GameObject* parent, ScrollView::Movement movement,
                         Vec2 window) {
        GameObject* object = GameObject::Create(name, parent);
        auto* v = object->AddComponent<ScrollView>();
        v->SetMovement(movement);
        v->GetPanel()->SetClipRegion({0, 0}, window);
        return v;
    }

    // Scrolling moves the view's own object and the cells go with it as children; a positive value
    // means the content has moved up.
    float Y() const { return view->Owner()->GetTransform().localPosition.y; }

    ScrollView* view = nullptr;
    std::vector<engine::Button*> cells;
    int clicks[10] = {};
};

TEST_F(ScrollTest, AShortMoveStillClicksALongOneIsTakenByTheView) {
    // Six units in all stay under the threshold, so the touch remains the cell's, and the four
    // frames cover press, two moves and release.
    Input::Drag(Screen({0, 150}), Screen({0, 156}), 2);
    engine.RunFrames(4);
    EXPECT_EQ(clicks[0], 1);
    EXPECT_FLOAT_EQ(Y(), 0.0f);

    // 20 units a frame: past the 10-unit threshold on the first move, which the content does not
    // jump by; the next two moves carry it 40 units.
    Input::Press(Screen({0, 150}));
    for (int i = 1; i <= 3; ++i) {
        engine.RunFrames(1);
        Input::Move(Screen({0, 150.0f + 20.0f * static_cast<float>(i)}));
    }
    engine.RunFrames(1);
    EXPECT_TRUE(view->IsDragging());
    EXPECT_FALSE(cells[0]->IsPressed()) << "the cell's press was called off";
    EXPECT_FLOAT_EQ(Y(), 40.0f);
    EXPECT_EQ(Input::PressedObject(), nullptr);

    Input::Release(Screen({0, 210}));  // lands on the same cell, which has moved along
    engine.RunFrames(120);
    EXPECT_EQ(clicks[0], 1) << "no click after the view took the touch";
    EXPECT_EQ(clicks[1], 0);
}

TEST_F(ScrollTest, MomentumCarriesTheContentOnAndDecaysToRest) {
    int stopped = 0;
    view->AddStoppedMovingListener([&stopped] { ++stopped; });
    // Five moves of 20 units each, so the finger is still moving when it lifts and leaves momentum
    // behind.
    Input::Drag(Screen({0, 0}), Screen({0, 100}), 5);
    engine.RunFrames(7);  // press, five moves, release
    const float atRelease = Y();
    EXPECT_GT(view->Momentum().y, 0.0f);

    std::vector<float> steps;
    float last = atRelease;
    for (int frame = 0; frame < 150; ++frame) {
        engine.RunFrames(1);
        steps.push_back(Y() - last);
        last = Y();
    }
    EXPECT_GT(steps.front(), 1.0f) << "the content glides on after the finger lifts";
    for (size_t i = 1; i < steps.size(); ++i) {
        // The small allowance is for float rounding in positions; apart from that no step may be
        // larger than the one before.
        EXPECT_LE(steps[i], steps[i - 1] + 1e-4f) << "frame " << i;
    }
    EXPECT_NEAR(steps.back(), 0.0f, 1e-3f);
    EXPECT_EQ(view->Momentum().y, 0.0f);
    EXPECT_EQ(stopped, 1);
    EXPECT_FLOAT_EQ(view->ConstraintOffset().y, 0.0f) << "well inside the content: no spring";
}

TEST_F(ScrollTest, PulledPastTheTopItSpringsBackInside) {
    // Dragging down pulls the top of the content below the window's top edge.
    Input::Drag(Screen({0, 150}), Screen({0, 50}), 5);
    // Press and five moves, with the finger still down. The first move is swallowed, so without
    // lag the content would stand at -80; the bounds below require it to fall short of that.
    engine.RunFrames(6);
    const float pulled = Y();
    EXPECT_LT(pulled, -30.0f);
    EXPECT_GT(pulled, -80.0f) << "past the end the content lags the finger";

    engine.RunFrames(1);  // the release
    EXPECT_TRUE(view->IsSpringing());
    float previous = Y();
    for (int frame = 0; frame < 120; ++frame) {
        engine.RunFrames(1);
        EXPECT_GE(Y(), previous - 1e-4f) << "the spring only moves back towards the top";
        previous = Y();
    }
    EXPECT_FALSE(view->IsSpringing());
    EXPECT_FLOAT_EQ(Y(), 0.0f);
    EXPECT_FLOAT_EQ(view->ConstraintOffset().y, 0.0f);
    EXPECT_EQ(clicks[0], 0);
}

TEST_F(ScrollTest, WithoutSpringTheContentIsPutBackAtOnce) {
    view->SetDragEffect(ScrollView::DragEffect::None);
    Input::Drag(Screen({0, 150}), Screen({0, 50}), 5);
    engine.RunFrames(6);
    // Four counted moves of 20 units. The content may pass its end while held, and the release in
    // the next frame puts it back to 0 in one step.
    EXPECT_FLOAT_EQ(Y(), -80.0f) << "no lag and no momentum without the spring";
    engine.RunFrames(1);
    EXPECT_FLOAT_EQ(Y(), 0.0f);
    EXPECT_FALSE(view->IsSpringing());
}

TEST_F(ScrollTest, ContentThatFitsDoesNotMoveWhenAskedNotTo) {
    for (size_t i = 1; i < cells.size(); ++i) {
        cells[i]->Owner()->SetActive(false);
    }
    view->SetDisableDragIfFits(true);
    // Only cell 0 is left, 100 units in a 400-unit window. The drag of 80 is far beyond the
    // threshold but starts and ends inside that cell, so it can still count as a click.
    Input::Drag(Screen({0, 110}), Screen({0, 190}), 4);
    engine.RunFrames(6);
    EXPECT_FLOAT_EQ(Y(), 0.0f);
    EXPECT_EQ(clicks[0], 1) << "the view never took the touch, so the cell clicked";
}

TEST_F(ScrollTest, DragAmountScrollsBetweenTheEnds) {
    // The content is 1000 units tall and the window 400, so the far end is at 600. Cell 9 then
    // sits at -750 + 600 = -150, where the tap lands.
    view->SetDragAmount(0.0f, 1.0f);
    EXPECT_FLOAT_EQ(Y(), 600.0f) << "the bottom of the content on the window's bottom edge";
    EXPECT_FLOAT_EQ(view->GetPanel()->ClipOffset().y, -600.0f) << "the window stays put";
    TapAt({0, -150});
    EXPECT_EQ(clicks[9], 1);
    view->ResetPosition();
    EXPECT_FLOAT_EQ(Y(), 0.0f);
}

TEST_F(ScrollTest, NestedViewsEachTakeTheirOwnAxis) {
    ScrollView* row = MakeView("Row", view->Owner(), ScrollView::Movement::Horizontal, {400, 100});
    row->Owner()->GetTransform().localPosition = {0, 150};
    // Cell 0 becomes the row's content, and the row takes its old place at y 150. Positions are
    // relative to the parent, so the cell goes back to zero.
    cells[0]->Owner()->SetParent(row->Owner());
    cells[0]->Owner()->GetTransform().localPosition = {0, 0};
    cells[0]->Owner()->GetTransform().size = {1200, 100};  // wider than its row

    // Measured before the release, so momentum has not carried either view further.
    Input::Drag(Screen({0, 150}), Screen({-60, 150}), 3);
    // Press and three moves of 20 units, the first swallowed, which leaves -40 on the row and
    // nothing on the outer view.
    engine.RunFrames(4);
    EXPECT_FLOAT_EQ(row->Owner()->GetTransform().localPosition.x, -40.0f);
    EXPECT_FLOAT_EQ(Y(), 0.0f);

    // One frame for the release and 120 for the row to settle. The cell is wide enough to lie
    // under the next press at x 0 even after moving.
    engine.RunFrames(121);
    Input::Drag(Screen({0, 150}), Screen({0, 210}), 3);
    engine.RunFrames(4);
    EXPECT_FLOAT_EQ(Y(), 40.0f);
    EXPECT_TRUE(view->IsDragging());
    EXPECT_FALSE(row->IsDragging());
    // The release. The outer view has taken the touch, so the cell inside the row must not click.
    engine.RunFrames(1);
    EXPECT_EQ(clicks[0], 0);
}

}  // namespace
