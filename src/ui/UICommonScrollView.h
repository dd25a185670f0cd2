#pragma once
// The game's scroll view: a clipping panel whose content follows the finger, glides on after the
// release, springs back inside its window (strength 8), drives scroll bars, can glide to a target
// with a tweened move, and reports what it does to the grids and pages that listen.
//
// It is the engine's scroll view (engine/widgets/scroll_view.h) with the game's settings and
// events on top, so the engine's input gives it every touch pressed at or below its object,
// takes the touch away from a pressed cell once the finger has moved, and runs drag, momentum and
// spring on the frame clock. Each setting lives in one place: those the engine's view has (drag
// effect, restriction to the panel, no drag when the content fits, momentum, dampening) are its
// own getters and setters, and the game's own (the movement with its custom weights, the smooth
// drag start) are set here and take effect on the engine's view at once.
//
// Mapping of the settings:
//  - Custom movement follows its weights' axes (a zero weight locks that axis); the weights'
//    magnitudes are not applied to the drag.
//  - `iOSDragEmulation` is the engine's half-speed drag past the ends, always on with
//    MomentumAndSpring.
//  - Disabling the spring (DisableSpring, a press) also ends the momentum: the engine keeps both
//    in one motion.
//
// Events (all on the main thread):
//  - onScroll(view, movement): every move of the content, from any cause, with the movement; a
//    multicast list, so grids add and remove their handler by id.
//  - onDrag(view, movement): each move made by a dragging finger.
//  - onPressed(view, pressed): in the frame step of the frame in which the view was pressed or
//    released (the engine delivers touches to the view without a press call of its own).
//  - onDragStarted / onDragFinished: the finger started to drag the content / let go of it.
//  - onMomentumMove: each frame the content glides; onStoppedMoving: once, when the momentum, the
//    spring and any tweened move have all ended.
//  - onDownScrollEnd: when a spring-back starts with the content pulled past its lower end.
//
// `list()` holds every enabled view. Do not call the engine's ClearListeners on this class: the
// view's own events run through those listeners.

#include <functional>
#include <vector>

#include "engine/math.h"
#include "engine/object.h"
#include "engine/widgets/bounds.h"
#include "engine/widgets/listeners.h"
#include "engine/widgets/scroll_view.h"

class UIScrollBar;

class UICommonScrollView : public engine::ScrollView {
public:
    enum class Movement { Horizontal, Vertical, Unrestricted, Custom };
    using DragEffect = engine::ScrollView::DragEffect;
    enum class ShowCondition { Always, OnlyIfNeeded, WhenDragging };
    enum class Pivot {
        TopLeft,
        Top,
        TopRight,
        Left,
        Center,
        Right,
        BottomLeft,
        Bottom,
        BottomRight
    };

    using OnDragNotification = std::function<void()>;
    using OnPressedHandler = std::function<void(UICommonScrollView& view, bool pressed)>;
    using OnDragHandler = std::function<void(UICommonScrollView& view, engine::Vec2 movement)>;

    UICommonScrollView();
    ~UICommonScrollView() override;

    // Every enabled view, in the order they were enabled.
    static const std::vector<UICommonScrollView*>& list();

    // The game's movement, which hides the engine view's axes of the same name (reach those
    // through engine::ScrollView). Custom moves along the axes whose weight in `custom` is not 0.
    Movement GetMovement() const { return movement_; }
    engine::Vec2 CustomMovement() const { return customMovement_; }
    void SetMovement(Movement kind, engine::Vec2 custom = {1.0f, 0.0f});
    // On (the default): the content starts to follow once the finger has passed the drag
    // threshold; off: from the first move.
    bool SmoothDragStart() const { return DragThreshold() > 0.0f; }
    void SetSmoothDragStart(bool smooth);

    std::function<void()> onDownScrollEnd;
    bool constrainOnDrag = false;
    bool iOSDragEmulation = true;
    float scrollWheelFactor = 0.25f;
    engine::Ref<UIScrollBar> horizontalScrollBar;
    engine::Ref<UIScrollBar> verticalScrollBar;
    ShowCondition showScrollBars = ShowCondition::OnlyIfNeeded;
    Pivot contentPivot = Pivot::TopLeft;
    OnDragNotification onDragStarted;
    OnDragNotification onDragFinished;
    OnDragNotification onMomentumMove;
    OnDragNotification onStoppedMoving;
    // The older axis setting, turned into `movement` when the object wakes. Zero means "already
    // converted": a template made in code sets `movement` itself.
    engine::Vec2 scale{0.0f, 0.0f};
    // The older reset setting, turned into `contentPivot` when the object wakes.
    engine::Vec2 relativePositionOnReset{0.0f, 0.0f};

    engine::Listeners<UICommonScrollView&, engine::Vec2> onScroll;
    OnPressedHandler onPressed;
    OnDragHandler onDrag;

    // ---- operations ----
    // A drag driven by code (an event trigger on another object): press, move by screen deltas,
    // release. Touch input needs none of these.
    virtual void StartDrag(engine::GameObject* go);
    virtual void EndDrag(engine::GameObject* go);
    virtual void Drag(engine::GameObject* go, engine::Vec2 delta);

    // The content's box in the view's units.
    virtual engine::Bounds bounds();
    bool canMoveHorizontally() const;
    bool canMoveVertically() const;
    virtual bool shouldMoveHorizontally();
    virtual bool shouldMoveVertically();
    virtual bool shouldMove();
    virtual void UpdateScrollbars(bool recalculateBounds);
    // x and y from 0 to 1: 0 shows the left / top end of the content, 1 the right / bottom end.
    virtual void SetDragAmount(float x, float y, bool updateScrollbars);
    // Moves the content by `relative` (the view's parent units), the window staying in place.
    virtual void MoveRelative(engine::Vec2 relative);
    // The same to a point given in world units.
    void MoveAbsolute(engine::Vec2 absolute);
    bool RestrictWithinBounds(bool instant);
    bool RestrictWithinBounds(bool instant, bool horizontal, bool vertical);
    // The bounds are measured afresh on every call (the content of a list changes from frame to
    // frame), so there is no cached box to drop; kept for the callers that ask for it.
    void InvalidateBounds() {}

    // A wheel step (positive scrolls back towards the start) and a pan gesture.
    void Scroll(float delta);
    void OnPan(engine::Vec2 delta);
    float PendingScroll() const { return mScroll; }

    virtual void ResetPosition();
    // Puts the content where the scroll bars say.
    void UpdatePosition();
    void RefreshSelf() { UpdatePosition(); }
    // A scroll bar's change.
    void OnScrollBar();

    // Glides the view's local position to `localPos` in `duration` seconds (ease out). It stops
    // early when the content reaches an end of its bounds on the way: the content is then put back
    // at that end. On completion onScroll, onFinished and onStoppedMoving run.
    void MoveSpring(engine::Vec2 localPos, float duration, std::function<void()> onFinished = {},
                    std::function<void()> onUpdate = {});
    // Jumps there at once.
    void MoveStatic(engine::Vec2 localPos);
    bool IsMoving() const { return move_.active; }
    // Ends a running move at its target, with or without its callbacks.
    void CompleteMove(bool withCallbacks) { FinishMove(true, withCallbacks); }
    // Completes a running move (with its callbacks) and reports the stop.
    void StopSpring();
    void StopScroll();
    virtual void DisableSpring();

    // The content's motion: the finger's momentum plus any wheel momentum. Setting it (the wheel
    // part) lets the content glide by it.
    engine::Vec2 currentMomentum() const { return Momentum() + mMomentum; }
    void SetCurrentMomentum(engine::Vec2 momentum);

    bool IsStarted() const { return mStarted; }

    void Awake() override;
    void OnEnable() override;
    void Start() override;
    void Update() override;
    void OnDisable() override;
    void OnDestroy() override;

protected:
    // Called on every move of the content, before onScroll; subclasses watch the moves here.
    virtual void OnMoved(engine::Vec2 /*delta*/) {}
    float ScreenWidthUnits() const;
    float ScreenHeightUnits() const;
    bool SoftClips() const;

    bool mPressed = false;
    bool mShouldMove = false;
    bool mIgnoreCallbacks = false;
    bool mStarted = false;
    float mScroll = 0.0f;
    // Wheel momentum, in units per sixtieth of a second (the engine keeps the finger's).
    engine::Vec2 mMomentum;

private:
    struct MoveState {
        bool active = false;
        engine::Vec2 from;
        engine::Vec2 to;
        float duration = 0.0f;
        float elapsed = 0.0f;
        std::function<void()> onFinished;
        std::function<void()> onUpdate;
    };

    void HookEngineEvents();
    void CheckScrollbars();
    void StepWheel(float dt);
    void StepMove(float dt);
    void StepScrollBars(float dt);
    // Ends a running move: at its target (`jump`) or where it is, with or without its callbacks.
    void FinishMove(bool jump, bool withCallbacks);
    // Moves the content without raising onScroll (the tweened move reports at its end).
    void ShiftQuietly(engine::Vec2 delta);
    void NoteSpringStart();
    void UpdateScrollbar(UIScrollBar& bar, float contentMin, float contentMax, float contentSize,
                         float viewSize, bool inverted);

    Movement movement_ = Movement::Horizontal;
    engine::Vec2 customMovement_{1.0f, 0.0f};
    MoveState move_;
    engine::TouchEvent scriptTouch_;
    bool springSeen_ = false;
    bool wheelMoving_ = false;
    bool constraining_ = false;
    float smoothThreshold_ = 10.0f;
    int hBarListener_ = 0;
    int vBarListener_ = 0;
};
