/*
 * Turns touches and leftover momentum into movement of the object the view sits on. BeginTouch
 * claims one finger, MoveTouch decides when it becomes a drag and feeds Drag, and EndTouch leaves
 * the content to Update, which runs momentum and spring until both are over. These paths all
 * displace the object through MoveRelative, which shifts the clip offset with it and tells the
 * scroll listeners. Bounds and constraints are in the view's own units while positions and
 * momentum are in its parent's, so values are scaled by localScale on the way between them.
 */
#include "engine/widgets/scroll_view.h"

#include <cmath>

#include "engine/engine.h"
#include "engine/widgets/panel.h"
#include "engine/widgets/widget_tree.h"

namespace engine {
namespace {

// Exponential decay does not reach zero in any useful time, so Update sets momentum to exactly
// zero below this length; its test for having stopped relies on that.
constexpr float kMomentumRest = 0.0001f;
// Squared: the spring snaps to its target once it is within 0.1 units.
constexpr float kSpringRestSquared = 0.01f;
// Also squared, so content may sit about 0.32 units out of place before it is corrected.
constexpr float kConstraintSlackSquared = 0.1f;
constexpr float kFitSlack = 0.001f;

float SquaredLength(Vec2 v) {
    return v.x * v.x + v.y * v.y;
}

// An axis scaled to zero gives zero movement instead of an infinite one.
Vec2 Divide(Vec2 a, Vec2 b) {
    return {b.x != 0.0f ? a.x / b.x : 0.0f, b.y != 0.0f ? a.y / b.y : 0.0f};
}

// Momentum is kept in units per sixtieth of a second and decays continuously at `strength` per
// second; this returns how far it carries the content over `dt` and decays it.
Vec2 Dampen(Vec2& momentum, float strength, float dt) {
    // The travel is the integral of the decaying speed, so two half steps carry the content as far
    // as one whole step. With strength 9 and dt 1/60, decay is about 0.861 and travel about 0.929:
    // momentum 10 moves the content 9.29 units and leaves 8.61. Zero strength takes the other
    // branch, as the integral would divide by zero.
    const float decay = std::exp(-strength * dt);
    const float travel = strength > 0.0f ? 60.0f * (1.0f - decay) / strength : 60.0f * dt;
    const Vec2 offset = momentum * travel;
    momentum = momentum * decay;
    return offset;
}

}  // namespace

void ScrollView::Awake() {
    if (Panel* panel = Owner()->GetComponent<Panel>()) {
        // A panel that already clips keeps its own clipping mode.
        if (!panel->Clips()) {
            panel->SetClipping(Clipping::Clip);
        }
        return;
    }
    Owner()->AddComponent<Panel>()->SetClipping(Clipping::Clip);
}

Panel* ScrollView::GetPanel() const {
    return Owner() ? Owner()->GetComponent<Panel>() : nullptr;
}

Bounds ScrollView::ContentBounds() const {
    if (Owner() == nullptr) {
        return {};
    }
    // A list rebuilt this frame must be measured where its grid will put it.
    WidgetTree::EnsureLayout(*Owner());
    return WidgetBounds::CalculateOwn(*Owner(), false);
}

Vec2 ScrollView::KeepMovableAxes(Vec2 v) const {
    switch (movement_) {
        case Movement::Horizontal:
            return {v.x, 0.0f};
        case Movement::Vertical:
            return {0.0f, v.y};
        case Movement::Unrestricted:
            return v;
    }
    return v;
}

Vec2 ScrollView::ParentScale() const {
    const GameObject* parent = Owner() ? Owner()->Parent() : nullptr;
    return parent ? parent->WorldScale() : Vec2{1.0f, 1.0f};
}

// Without a panel or any content there is nothing to compare, so the view stays put. Overflow
// counts only on an axis the view moves on.
bool ScrollView::ShouldMove() const {
    if (!disableDragIfFits_) {
        return true;
    }
    const Panel* panel = GetPanel();
    const Bounds bounds = ContentBounds();
    if (panel == nullptr || bounds.empty) {
        return false;
    }
    const Rect clip = panel->LocalClipRect();
    const bool beyondX =
        bounds.min.x < clip.x - kFitSlack || bounds.max.x > clip.x + clip.width + kFitSlack;
    const bool beyondY =
        bounds.min.y < clip.y - kFitSlack || bounds.max.y > clip.y + clip.height + kFitSlack;
    switch (movement_) {
        case Movement::Horizontal:
            return beyondX;
        case Movement::Vertical:
            return beyondY;
        case Movement::Unrestricted:
            return beyondX || beyondY;
    }
    return false;
}

Vec2 ScrollView::ConstraintOffset() const {
    const Panel* panel = GetPanel();
    const Bounds bounds = ContentBounds();
    if (panel == nullptr || bounds.empty) {
        return {};
    }
    return KeepMovableAxes(panel->ConstrainOffset(bounds.ToRect()));
}

void ScrollView::MoveRelative(Vec2 delta) {
    if (Owner() == nullptr || (delta.x == 0.0f && delta.y == 0.0f)) {
        return;
    }
    Transform& t = Owner()->GetTransform();
    t.localPosition += delta;
    if (Panel* panel = GetPanel()) {
        // The clip offset is in the object's own units: a delta of 10 at local scale 2 shifts it
        // by -5, which cancels the object's move on screen.
        panel->SetClipOffset(panel->ClipOffset() - Divide(delta, t.localScale));
    }
    onScroll_.Invoke(Name(), delta);
}

bool ScrollView::RestrictWithinBounds(bool instant) {
    const Vec2 constraint = ConstraintOffset();
    if (SquaredLength(constraint) <= kConstraintSlackSquared) {
        return false;
    }
    // From here on the owner and panel exist, because ConstraintOffset returns zero without them
    // and the check above has then returned.
    const Vec2 move = constraint * Owner()->GetTransform().localScale;
    // Momentum pushing against the end would fight the correction; the end absorbs it.
    if (std::fabs(constraint.x) > 0.01f) {
        momentum_.x = 0.0f;
    }
    if (std::fabs(constraint.y) > 0.01f) {
        momentum_.y = 0.0f;
    }
    if (instant || dragEffect_ != DragEffect::MomentumAndSpring) {
        springing_ = false;
        MoveRelative(move);
        return true;
    }
    const Vec2 target = Owner()->GetTransform().localPosition + move;
    // Whole units, so the content does not come to rest between them.
    springTarget_ = {std::nearbyint(target.x), std::nearbyint(target.y)};
    springing_ = true;
    // Set here so that Update reports the stop when the spring ends, even if the correction was
    // asked for from code with no drag before it.
    moving_ = true;
    return true;
}

void ScrollView::SetDragAmount(float x, float y) {
    const Panel* panel = GetPanel();
    const Bounds bounds = ContentBounds();
    if (panel == nullptr || bounds.empty) {
        return;
    }
    StopMoving();
    x = std::fmin(std::fmax(x, 0.0f), 1.0f);
    y = std::fmin(std::fmax(y, 0.0f), 1.0f);
    const Rect clip = panel->LocalClipRect();
    // With the window from -50 to 50 and content 300 wide, x = 1 gives left = -50 + (100 - 300) =
    // -250, so the content's right edge lands on 50, the window's right edge.
    const Vec2 size = bounds.Size();
    // x 0 puts the content's left edge on the window's left edge, 1 its right edge on the right.
    const float left = clip.x + x * (clip.width - size.x);
    // y 0 puts the content's top edge on the window's top edge, 1 its bottom on the bottom.
    const float top = clip.y + clip.height - y * (clip.height - size.y);
    const Vec2 shift = KeepMovableAxes({left - bounds.min.x, top - bounds.max.y});
    MoveRelative(shift * Owner()->GetTransform().localScale);
}

void ScrollView::ResetPosition() {
    SetDragAmount(0.0f, 0.0f);
}

// Leaves moving_ as it is, so content stopped in mid-glide still gets its stop report from a later
// Update.
void ScrollView::StopMoving() {
    momentum_ = {};
    springing_ = false;
}

void ScrollView::ClearListeners() {
    onDragStarted_.Clear();
    onDragFinished_.Clear();
    onMomentumMove_.Clear();
    onStoppedMoving_.Clear();
    onScroll_.Clear();
}

void ScrollView::BeginTouch(const TouchEvent& touch) {
    if (touchId_ >= 0 || !IsActiveAndEnabled()) {
        return;  // one finger drags a view at a time
    }
    touchId_ = touch.touchId;
    dragging_ = false;
    // Decided once per touch: content that grows or shrinks under the finger does not change the
    // answer until the next press.
    shouldMove_ = ShouldMove();
    // A finger landing on a gliding list stops it.
    StopMoving();
}

bool ScrollView::MoveTouch(const TouchEvent& touch) {
    if (touch.touchId != touchId_ || !IsActiveAndEnabled()) {
        return false;
    }
    if (dragging_) {
        Drag(touch.delta);
        return true;
    }
    if (!shouldMove_) {
        return false;
    }
    // Touch deltas are divided by the parent's scale to compare them with a threshold in layout
    // units. Travel must exceed the threshold; reaching it exactly is not enough.
    const Vec2 moved = Divide(touch.totalDelta, ParentScale());
    bool past = false;
    switch (movement_) {
        case Movement::Horizontal:
            past = std::fabs(moved.x) > dragThreshold_;
            break;
        case Movement::Vertical:
            past = std::fabs(moved.y) > dragThreshold_;
            break;
        case Movement::Unrestricted:
            past = moved.Length() > dragThreshold_;
            break;
    }
    if (!past) {
        return false;
    }
    // The content follows from here on, without jumping by the threshold already travelled.
    dragging_ = true;
    onDragStarted_.Invoke(Name());
    return true;
}

void ScrollView::EndTouch(const TouchEvent& touch, bool lost) {
    if (touch.touchId != touchId_) {
        return;
    }
    touchId_ = -1;
    const bool dragged = dragging_;
    dragging_ = false;
    if (lost || !dragged) {
        return;
    }
    const Panel* panel = GetPanel();
    // A panel that does not clip has no window to hold the content in.
    if (restrictWithinPanel_ && panel != nullptr && panel->Clips()) {
        RestrictWithinBounds(dragEffect_ == DragEffect::None);
    }
    if (dragEffect_ == DragEffect::None) {
        momentum_ = {};
    }
    // Set even when nothing is left to glide, so each drag that finishes here is followed by a
    // stop report.
    moving_ = true;
    onDragFinished_.Invoke(Name());
}

void ScrollView::Drag(Vec2 screenDelta) {
    const Vec2 offset = KeepMovableAxes(Divide(screenDelta, ParentScale()));
    if (offset.x == 0.0f && offset.y == 0.0f) {
        return;
    }
    if (dragEffect_ == DragEffect::None) {
        momentum_ = {};
    } else {
        // With the default amount of 35 the factor is 0.2345, so a 20 unit move adds 4.69 to the
        // momentum.
        momentum_ += offset * (momentumAmount_ * 0.01f * 0.67f);
    }
    // Past an end the content lags the finger, so the edge reads as an edge.
    if (dragEffect_ == DragEffect::MomentumAndSpring && restrictWithinPanel_ &&
        SquaredLength(ConstraintOffset()) > 1.0f) {
        MoveRelative(offset * 0.5f);
        // Halves all the momentum, not just this event's share, so a long pull past the end leaves
        // little to glide on.
        momentum_ = momentum_ * 0.5f;
        return;
    }
    MoveRelative(offset);
}

void ScrollView::StepSpring(float dt) {
    Transform& t = Owner()->GetTransform();
    const Vec2 from = t.localPosition;
    // The share of the remaining distance covered in dt, which makes the easing independent of the
    // frame rate: strength 8 over 1/60 second covers about 12.5 percent.
    const float ease = 1.0f - std::exp(-springStrength_ * dt);
    Vec2 to = from + (springTarget_ - from) * ease;
    if (SquaredLength(springTarget_ - to) < kSpringRestSquared) {
        to = springTarget_;
        springing_ = false;
    }
    MoveRelative(to - from);
}

void ScrollView::Update() {
    const float dt = Engine::Get().Time().unscaledDeltaTime;
    if (IsPressed()) {
        // A finger that stops before lifting leaves little momentum behind.
        momentum_ = momentum_ * std::exp(-dampenStrength_ * dt);
        return;
    }
    if (momentum_.Length() > kMomentumRest) {
        MoveRelative(Dampen(momentum_, dampenStrength_, dt));
        const Panel* panel = GetPanel();
        if (restrictWithinPanel_ && panel != nullptr && panel->Clips()) {
            // May start the spring, which is why the spring step comes after this block: it then
            // takes its first step in the same frame.
            RestrictWithinBounds(false);
        }
        moving_ = true;
        onMomentumMove_.Invoke(Name());
    } else {
        momentum_ = {};
    }
    if (springing_) {
        StepSpring(dt);
    }
    // The exact comparison with zero works because the branch above clears small momentum. The
    // flag is dropped before the listeners run, so one that starts a new spring gets another
    // report when that ends.
    if (moving_ && !springing_ && momentum_.x == 0.0f && momentum_.y == 0.0f) {
        moving_ = false;
        onStoppedMoving_.Invoke(Name());
    }
}

// Forgets the finger, so the view can be pressed again once enabled and the old touch's later
// events no longer match.
void ScrollView::OnDisable() {
    touchId_ = -1;
    dragging_ = false;
    StopMoving();
}

}  // namespace engine
