#pragma once
// A scroll view: the content under a clipping panel slides with the finger, glides on after the
// release and springs back inside its window when pulled past the ends.
//
// Place it on the panel's object (a clipping panel is added when there is none); the content is
// every widget below that object. Moving the view moves the object and shifts the panel's clip
// offset the opposite way, so the window stays still on screen while the content slides under it
// (the recycling lists read the object's local position as the scroll position).
//
// Touches: a press on any touchable widget at or below the view (a cell, a button, the view's own
// drag area) makes the view follow that touch. Once the finger has moved more than `dragThreshold`
// layout units along an axis the view moves on, the view takes the touch: the object pressed gets a
// cancelled release and no click (see touch_handler.h), and the content starts to follow the
// finger from there. Nested views: the nearest one whose axis matches the movement takes it.
//
// Motion runs in Update on the real frame time (time scale does not slow the UI):
//  - while dragging, momentum builds from the finger's movement; past the ends the content moves
//    at half the finger's speed (MomentumAndSpring);
//  - after the release, momentum decays exponentially at `dampenStrength` per second, moving the
//    content as it goes, until it is negligible;
//  - content outside its window is brought back: MomentumAndSpring springs it back, easing at
//    `springStrength` per second (default 8); the other effects put it back at once.
// Listeners run on the main thread: drag started / finished, each momentum step, stopped moving
// (once, when momentum and spring have both ended), and scroll (each move, with the movement).

#include "engine/math.h"
#include "engine/object.h"
#include "engine/widgets/bounds.h"
#include "engine/widgets/listeners.h"
#include "engine/widgets/touch_handler.h"

namespace engine {

class Panel;

class ScrollView : public Component, public TouchHandler {
public:
    enum class Movement { Horizontal, Vertical, Unrestricted };
    enum class DragEffect { None, Momentum, MomentumAndSpring };

    ScrollView() = default;

    Movement GetMovement() const { return movement_; }
    void SetMovement(Movement movement) { movement_ = movement; }
    DragEffect GetDragEffect() const { return dragEffect_; }
    void SetDragEffect(DragEffect effect) { dragEffect_ = effect; }
    bool RestrictWithinPanel() const { return restrictWithinPanel_; }
    void SetRestrictWithinPanel(bool restrict) { restrictWithinPanel_ = restrict; }
    // With this on, content that fits its window does not move at all.
    bool DisableDragIfFits() const { return disableDragIfFits_; }
    void SetDisableDragIfFits(bool disable) { disableDragIfFits_ = disable; }
    float MomentumAmount() const { return momentumAmount_; }
    void SetMomentumAmount(float amount) { momentumAmount_ = amount; }
    float DampenStrength() const { return dampenStrength_; }
    void SetDampenStrength(float strength) { dampenStrength_ = strength; }
    float SpringStrength() const { return springStrength_; }
    void SetSpringStrength(float strength) { springStrength_ = strength; }
    // In layout units (the units of the view's parent).
    float DragThreshold() const { return dragThreshold_; }
    void SetDragThreshold(float threshold) { dragThreshold_ = threshold; }

    Panel* GetPanel() const;
    // The content's bounds in the view object's units, its grids and tables laid out first.
    Bounds ContentBounds() const;
    // Whether a drag would move anything (always, unless DisableDragIfFits).
    bool ShouldMove() const;
    // How far the content must move, in the view's units, to sit within its window (on the axes
    // the view moves on).
    Vec2 ConstraintOffset() const;

    // Moves the view (and content) by `delta` in the parent's units, keeping the window in place.
    void MoveRelative(Vec2 delta);
    // Puts the content back inside its window: at once, or by the spring. False when it was
    // already inside (within 0.1 squared units).
    bool RestrictWithinBounds(bool instant);
    // Scrolls to a relative position: 0 shows the left / top end, 1 the right / bottom end.
    void SetDragAmount(float x, float y);
    // Back to the top-left end.
    void ResetPosition();
    // Ends momentum and spring where the content is.
    void StopMoving();

    Vec2 Momentum() const { return momentum_; }
    bool IsPressed() const { return touchId_ >= 0; }
    bool IsDragging() const { return dragging_; }
    bool IsSpringing() const { return springing_; }
    Vec2 SpringTarget() const { return springTarget_; }

    int AddDragStartedListener(std::function<void()> l) { return onDragStarted_.Add(std::move(l)); }
    int AddDragFinishedListener(std::function<void()> l) {
        return onDragFinished_.Add(std::move(l));
    }
    int AddMomentumMoveListener(std::function<void()> l) {
        return onMomentumMove_.Add(std::move(l));
    }
    int AddStoppedMovingListener(std::function<void()> l) {
        return onStoppedMoving_.Add(std::move(l));
    }
    int AddScrollListener(std::function<void(Vec2)> l) { return onScroll_.Add(std::move(l)); }
    void ClearListeners();

    // ---- called by Input for touches pressed at or below the view ----
    void BeginTouch(const TouchEvent& touch);
    // True when the view drags this touch (it just passed the threshold, or already had).
    bool MoveTouch(const TouchEvent& touch);
    // `lost`: another view took the touch first.
    void EndTouch(const TouchEvent& touch, bool lost);

    void Awake() override;
    void Update() override;
    void OnDisable() override;

private:
    Vec2 ParentScale() const;
    Vec2 KeepMovableAxes(Vec2 v) const;
    void Drag(Vec2 screenDelta);
    void StepSpring(float dt);

    Movement movement_ = Movement::Horizontal;
    DragEffect dragEffect_ = DragEffect::MomentumAndSpring;
    bool restrictWithinPanel_ = true;
    bool disableDragIfFits_ = false;
    float momentumAmount_ = 35.0f;
    float dampenStrength_ = 9.0f;
    float springStrength_ = 8.0f;
    float dragThreshold_ = 10.0f;

    int touchId_ = -1;
    bool shouldMove_ = false;
    bool dragging_ = false;
    bool moving_ = false;  // momentum or spring ran since the view last stopped
    Vec2 momentum_;
    bool springing_ = false;
    Vec2 springTarget_;

    Listeners<> onDragStarted_;
    Listeners<> onDragFinished_;
    Listeners<> onMomentumMove_;
    Listeners<> onStoppedMoving_;
    Listeners<Vec2> onScroll_;
};

}  // namespace engine
