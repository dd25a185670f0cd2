/*
 * Extends the engine's scroll view with wheel and pan scrolling, scroll bars that fade, tweened
 * moves and drags driven by code. Content moves by shifting the owner's local position, and the
 * panel's clip offset goes the opposite way so that the window stays in place. Each Update reports
 * a change of press, runs the engine's own step, then the wheel momentum, the tween and the fading
 * of the bars. The steps share mShouldMove, which lets StepWheel move the content, and move_, the
 * running tween. mIgnoreCallbacks breaks the loop between bars that move the content and content
 * that moves the bars.
 */
#include "ui/UICommonScrollView.h"

#include <algorithm>
#include <cmath>

#include "engine/engine.h"
#include "engine/log.h"
#include "engine/widgets/panel.h"
#include "engine/widgets/ui_root.h"
#include "ui/UIScrollBar.h"

namespace {

constexpr const char* kTag = "UICommonScrollView";
// A drag driven by code uses a touch id no finger has.
constexpr int kScriptTouchId = 1 << 20;
// Momentum and pending wheel scroll at or below this size count as standing still in StepWheel.
constexpr float kRest = 0.0001f;

float Clamp01(float v) {
    return std::clamp(v, 0.0f, 1.0f);
}

float SquaredLength(engine::Vec2 v) {
    return v.x * v.x + v.y * v.y;
}

// Eases a value towards a target at `strength` per second.
float SpringLerp(float from, float to, float strength, float dt) {
    // The exponential makes the result independent of the frame rate: two half steps land where
    // one whole step does. With strength 20 and dt 0.05 the factor is 1 − e^−1, so about 63% of
    // the remaining distance is covered.
    return from + (to - from) * (1.0f - std::exp(-strength * dt));
}

// Momentum in units per sixtieth of a second, decaying at `strength` per second: returns how far
// it carries the content over `dt` and decays it.
engine::Vec2 SpringDampen(engine::Vec2& momentum, float strength, float dt) {
    const float decay = std::exp(-strength * dt);
    // This is the integral of the decaying momentum over dt; 60 turns units per sixtieth into
    // units per second, and strength 0 needs its own branch to avoid dividing by zero. Momentum 10
    // at strength 9 over 1/60 s gives decay 0.861 and travel 0.929, so the content moves about 9.3
    // units and 8.6 of momentum is left.
    const float travel = strength > 0.0f ? 60.0f * (1.0f - decay) / strength : 60.0f * dt;
    const engine::Vec2 offset = momentum * travel;
    momentum = momentum * decay;
    return offset;
}

// Offsets have y growing upwards, 1 at the top. SetDragAmount counts y from the top, so callers
// pass 1 − y.
engine::Vec2 PivotOffset(UICommonScrollView::Pivot pivot) {
    using P = UICommonScrollView::Pivot;
    switch (pivot) {
        case P::TopLeft:
            return {0.0f, 1.0f};
        case P::Top:
            return {0.5f, 1.0f};
        case P::TopRight:
            return {1.0f, 1.0f};
        case P::Left:
            return {0.0f, 0.5f};
        case P::Center:
            return {0.5f, 0.5f};
        case P::Right:
            return {1.0f, 0.5f};
        case P::BottomLeft:
            return {0.0f, 0.0f};
        case P::Bottom:
            return {0.5f, 0.0f};
        case P::BottomRight:
            return {1.0f, 0.0f};
    }
    return {0.0f, 1.0f};
}

// The pivot whose offset lies nearest to a relative point (by thirds of each axis).
UICommonScrollView::Pivot NearestPivot(engine::Vec2 offset) {
    using P = UICommonScrollView::Pivot;
    // The row is flipped because y grows upwards while kGrid starts with the top row: (0.5, 0.9)
    // gives column 1, row 0, which is Top.
    const int column = offset.x < 1.0f / 3.0f ? 0 : (offset.x < 2.0f / 3.0f ? 1 : 2);
    const int row = offset.y < 1.0f / 3.0f ? 2 : (offset.y < 2.0f / 3.0f ? 1 : 0);
    static constexpr P kGrid[3][3] = {{P::TopLeft, P::Top, P::TopRight},
                                      {P::Left, P::Center, P::Right},
                                      {P::BottomLeft, P::Bottom, P::BottomRight}};
    return kGrid[row][column];
}

// The list holds bare pointers, so a view has to take itself out before it goes. Being local to
// the function, it is built on first use and does not depend on the order of static
// initialisation.
std::vector<UICommonScrollView*>& EnabledViews() {
    static std::vector<UICommonScrollView*> views;
    return views;
}

}  // namespace

UICommonScrollView::UICommonScrollView() {
    // Keeps the threshold the engine view starts with, so that SetSmoothDragStart(true) can bring
    // it back after false has set it to 0.
    smoothThreshold_ = DragThreshold();
    SetSpringStrength(8.0f);
}

UICommonScrollView::~UICommonScrollView() {
    // A view torn down with its engine never sees OnDisable; the list must not keep it.
    std::erase(EnabledViews(), this);
}

const std::vector<UICommonScrollView*>& UICommonScrollView::list() {
    return EnabledViews();
}

// ---- settings and engine events ----

void UICommonScrollView::SetMovement(Movement kind, engine::Vec2 custom) {
    movement_ = kind;
    customMovement_ = custom;
    // The engine's view moves on whole axes; a custom movement locks the axes whose weight is 0.
    using EM = engine::ScrollView::Movement;
    EM axes = EM::Horizontal;
    switch (kind) {
        case Movement::Horizontal:
            axes = EM::Horizontal;
            break;
        case Movement::Vertical:
            axes = EM::Vertical;
            break;
        case Movement::Unrestricted:
            axes = EM::Unrestricted;
            break;
        case Movement::Custom:
            if (custom.x != 0.0f && custom.y != 0.0f) {
                axes = EM::Unrestricted;
            } else {
                axes = custom.y != 0.0f ? EM::Vertical : EM::Horizontal;
            }
            break;
    }
    engine::ScrollView::SetMovement(axes);
}

void UICommonScrollView::SetSmoothDragStart(bool smooth) {
    SetDragThreshold(smooth ? smoothThreshold_ : 0.0f);
}

// Awake calls this once; a second call would register every listener again and double the
// callbacks. The callbacks are tested when an event comes, so a feature may assign them later.
void UICommonScrollView::HookEngineEvents() {
    AddDragStartedListener([this] {
        if (onDragStarted) {
            onDragStarted();
        }
    });
    AddDragFinishedListener([this] {
        NoteSpringStart();
        if (onDragFinished) {
            onDragFinished();
        }
    });
    AddMomentumMoveListener([this] {
        NoteSpringStart();
        if (onMomentumMove) {
            onMomentumMove();
        }
    });
    AddStoppedMovingListener([this] {
        mShouldMove = false;
        // A tweened move reports its own end.
        if (!move_.active && onStoppedMoving) {
            onStoppedMoving();
        }
    });
    AddScrollListener([this](engine::Vec2 delta) {
        // onScroll comes last, after the bars are refreshed and a drag is held within bounds, so
        // its listeners read the final position. The delta they get is still the one of the
        // original movement.
        OnMoved(delta);
        UpdateScrollbars(false);
        if (IsDragging()) {
            if (onDrag) {
                onDrag(*this, delta);
            }
            const engine::Panel* panel = GetPanel();
            if (constrainOnDrag && RestrictWithinPanel() && panel != nullptr && panel->Clips() &&
                GetDragEffect() != DragEffect::MomentumAndSpring && !constraining_) {
                // Restricting moves the content, which can bring control back into this listener
                // while the drag goes on. The flag stops that recursion.
                constraining_ = true;
                RestrictWithinBounds(true);
                constraining_ = false;
            }
        }
        onScroll.Invoke(kTag, *this, delta);
    });
}

// Detects the moment a spring starts by comparing with the state seen last time, so
// onDownScrollEnd is raised once per spring however often this runs. A target below the current y
// means the content was pulled past its bottom end: at y 520 with target 500 it fires, at y −20
// with target 0 it does not.
void UICommonScrollView::NoteSpringStart() {
    const bool springing = IsSpringing();
    if (springing && !springSeen_ && Owner() != nullptr &&
        SpringTarget().y < Owner()->GetTransform().localPosition.y && onDownScrollEnd) {
        onDownScrollEnd();
    }
    springSeen_ = springing;
}

// ---- lifecycle ----

void UICommonScrollView::Awake() {
    engine::ScrollView::Awake();
    // A scale that isn't zero replaces the movement setting unless that is already Custom. (1, 0),
    // (0, 1) and (1, 1) map to the plain kinds, and other values, such as (0.5, 1), become the
    // weights of a custom movement. It is cleared afterwards, so it is applied once.
    if (movement_ != Movement::Custom && SquaredLength(scale) > 0.001f) {
        if (scale.x == 1.0f && scale.y == 0.0f) {
            SetMovement(Movement::Horizontal);
        } else if (scale.x == 0.0f && scale.y == 1.0f) {
            SetMovement(Movement::Vertical);
        } else if (scale.x == 1.0f && scale.y == 1.0f) {
            SetMovement(Movement::Unrestricted);
        } else {
            SetMovement(Movement::Custom, scale);
        }
        scale = {};
    }
    // relativePositionOnReset counts y from the top, hence the flip: (0, 1) becomes offset (0, 0),
    // which is BottomLeft. A contentPivot other than TopLeft wins over it, and (0, 0) already
    // means TopLeft.
    if (contentPivot == Pivot::TopLeft && SquaredLength(relativePositionOnReset) >= 1e-10f) {
        contentPivot = NearestPivot({relativePositionOnReset.x, 1.0f - relativePositionOnReset.y});
        relativePositionOnReset = {};
    }
    HookEngineEvents();
}

void UICommonScrollView::OnEnable() {
    auto& views = EnabledViews();
    if (std::find(views.begin(), views.end(), this) == views.end()) {
        views.push_back(this);
    }
    // The first time, Start hooks the bars; later enables have to do it here because Start does
    // not run again.
    if (mStarted) {
        CheckScrollbars();
    }
}

void UICommonScrollView::Start() {
    mStarted = true;
    CheckScrollbars();
}

void UICommonScrollView::OnDisable() {
    engine::ScrollView::OnDisable();
    std::erase(EnabledViews(), this);
    // Cleared without raising onPressed(false). If the view is enabled again while still pressed,
    // Update reports a new press.
    mPressed = false;
}

void UICommonScrollView::OnDestroy() {
    std::erase(EnabledViews(), this);
    if (UIScrollBar* bar = horizontalScrollBar.Get(); bar != nullptr && hBarListener_ != 0) {
        bar->RemoveChangeListener(hBarListener_);
    }
    if (UIScrollBar* bar = verticalScrollBar.Get(); bar != nullptr && vBarListener_ != 0) {
        bar->RemoveChangeListener(vBarListener_);
    }
}

// Runs at Start and on each later enable, so the previous listener is removed before a new one is
// added; otherwise one change of a bar would call OnScrollBar several times.
void UICommonScrollView::CheckScrollbars() {
    engine::Ref<UICommonScrollView> self(this);
    auto hook = [&self](UIScrollBar* bar, int& id) {
        if (bar == nullptr) {
            return;
        }
        if (id != 0) {
            bar->RemoveChangeListener(id);
        }
        // The listener reaches the view through a Ref that it checks on each change, since a bar
        // can outlive the view.
        id = bar->AddChangeListener([self](float) {
            if (UICommonScrollView* view = self.Get()) {
                view->OnScrollBar();
            }
        });
        bar->CacheDefaultColor();
    };
    UIScrollBar* hb = horizontalScrollBar.Get();
    UIScrollBar* vb = verticalScrollBar.Get();
    hook(hb, hBarListener_);
    hook(vb, vBarListener_);
    // Sets the starting alpha at once, without a fade. Under ShowCondition::Always nothing changes
    // it later, as StepScrollBars returns early then.
    if (hb != nullptr) {
        hb->SetAlpha(showScrollBars == ShowCondition::Always || shouldMoveHorizontally() ? 1.0f
                                                                                         : 0.0f);
    }
    if (vb != nullptr) {
        vb->SetAlpha(showScrollBars == ShowCondition::Always || shouldMoveVertically() ? 1.0f
                                                                                       : 0.0f);
    }
}

void UICommonScrollView::Update() {
    const engine::FrameTime& time = engine::Engine::Get().Time();
    // Runs before the engine's step, so a new press discards leftover wheel scroll and momentum
    // before anything moves in this frame.
    if (IsPressed() != mPressed) {
        mPressed = IsPressed();
        if (mPressed) {
            mScroll = 0.0f;
            mMomentum = {};
        }
        if (onPressed) {
            onPressed(*this, mPressed);
        }
    }
    engine::ScrollView::Update();
    NoteSpringStart();
    // The wheel and the bars run on unscaled time and the tween on scaled time, so changing the
    // time scale affects the tween but not them.
    StepWheel(time.unscaledDeltaTime);
    StepMove(time.deltaTime);
    StepScrollBars(time.unscaledDeltaTime);
}

// ---- geometry ----

engine::Bounds UICommonScrollView::bounds() {
    return ContentBounds();
}

bool UICommonScrollView::canMoveHorizontally() const {
    return movement_ == Movement::Horizontal || movement_ == Movement::Unrestricted ||
           (movement_ == Movement::Custom && customMovement_.x != 0.0f);
}

bool UICommonScrollView::canMoveVertically() const {
    return movement_ == Movement::Vertical || movement_ == Movement::Unrestricted ||
           (movement_ == Movement::Custom && customMovement_.y != 0.0f);
}

bool UICommonScrollView::SoftClips() const {
    const engine::Panel* panel = GetPanel();
    return panel != nullptr && panel->Clips();
}

bool UICommonScrollView::shouldMoveHorizontally() {
    const engine::Panel* panel = GetPanel();
    const engine::Bounds b = bounds();
    if (panel == nullptr || b.empty) {
        return false;
    }
    const float soft = SoftClips() ? panel->ClipSoftness().x : 0.0f;
    // Softness at both edges counts as lost window space, and the overflow is rounded to whole
    // units. In an 800 wide window without softness, content of 800.4 rounds to 0 and fits, while
    // 801 does not; with softness 10, content of 790 overflows by 10.
    return std::nearbyint(b.Size().x + soft * 2.0f - panel->LocalClipRect().width) > 0.0f;
}

bool UICommonScrollView::shouldMoveVertically() {
    const engine::Panel* panel = GetPanel();
    const engine::Bounds b = bounds();
    if (panel == nullptr || b.empty) {
        return false;
    }
    const float soft = SoftClips() ? panel->ClipSoftness().y : 0.0f;
    return std::nearbyint(b.Size().y + soft * 2.0f - panel->LocalClipRect().height) > 0.0f;
}

float UICommonScrollView::ScreenWidthUnits() const {
    const engine::UIRoot* root = engine::UIRoot::Find();
    return root != nullptr ? root->VisibleSize().x : engine::UIRoot::kReferenceWidth;
}

float UICommonScrollView::ScreenHeightUnits() const {
    const engine::UIRoot* root = engine::UIRoot::Find();
    return root != nullptr ? root->VisibleSize().y : engine::UIRoot::kReferenceHeight;
}

bool UICommonScrollView::shouldMove() {
    if (!DisableDragIfFits()) {
        return true;
    }
    const engine::Panel* panel = GetPanel();
    const engine::Bounds b = bounds();
    if (panel == nullptr || b.empty) {
        return false;
    }
    const engine::Rect clip = panel->LocalClipRect();
    const engine::Vec2 centre{clip.x + clip.width * 0.5f, clip.y + clip.height * 0.5f};
    const engine::Vec2 half{clip.width > 0.0f ? clip.width * 0.5f : ScreenWidthUnits(),
                            clip.height > 0.0f ? clip.height * 0.5f : ScreenHeightUnits()};
    // Keeps rounding error from making content that fits exactly count as movable. The test
    // compares edges, not sizes, so small content that sticks out of the window on a movable axis
    // also counts.
    constexpr float kMargin = 0.001f;
    if (canMoveHorizontally() &&
        (b.min.x < centre.x - half.x - kMargin || b.max.x > centre.x + half.x + kMargin)) {
        return true;
    }
    return canMoveVertically() &&
           (b.min.y < centre.y - half.y - kMargin || b.max.y > centre.y + half.y + kMargin);
}

// ---- scroll bars ----

void UICommonScrollView::UpdateScrollbar(UIScrollBar& bar, float contentMin, float contentMax,
                                         float contentSize, float viewSize, bool inverted) {
    float a = 0.0f;
    float b = 0.0f;
    // contentMin and contentMax are the lengths hidden beyond each end. With content 1000, window
    // 400 and 150 and 450 hidden, a is 0.15 and b 0.45: the bar's size is 0.4 and its value 0.25,
    // or 0.75 when inverted. The vertical bar is inverted because its first end is the bottom,
    // while value 0 stands for the top.
    if (viewSize < contentSize) {
        a = Clamp01(contentMin / contentSize);
        b = Clamp01(contentMax / contentSize);
    } else {
        // When the content fits, the hidden lengths are negative gaps, so the signs are turned.
        // UpdateScrollbars skips an axis whose content has no size, which keeps this from dividing
        // by zero.
        a = Clamp01(-contentMin / contentSize);
        b = Clamp01(-contentMax / contentSize);
    }
    float padding = a + b;
    float value = 0.0f;
    if (inverted) {
        value = padding > 0.001f ? 1.0f - a / padding : 0.0f;
    } else {
        value = padding > 0.001f ? a / padding : 1.0f;
    }
    if (viewSize >= contentSize && contentSize > 0.0f) {
        padding = Clamp01(a / contentSize) + Clamp01(b / contentSize);
    }
    bar.SetBarSize(1.0f - padding);
    bar.SetValue(value);
}

// Pass true after the content itself has changed, false after a mere move, where the bounds
// already held will do. mShouldMove is worked out again just when there is a bar.
void UICommonScrollView::UpdateScrollbars(bool recalculateBounds) {
    const engine::Panel* panel = GetPanel();
    if (panel == nullptr) {
        return;
    }
    UIScrollBar* hb = horizontalScrollBar.Get();
    UIScrollBar* vb = verticalScrollBar.Get();
    if (hb == nullptr && vb == nullptr) {
        if (recalculateBounds) {
            InvalidateBounds();
        }
        return;
    }
    if (recalculateBounds) {
        InvalidateBounds();
        mShouldMove = shouldMove();
    }
    const engine::Bounds b = bounds();
    const engine::Rect clip = panel->LocalClipRect();
    const engine::Vec2 centre{clip.x + clip.width * 0.5f, clip.y + clip.height * 0.5f};
    const engine::Vec2 soft = SoftClips() ? panel->ClipSoftness() : engine::Vec2{};
    // The half window, from an even whole number of units so both halves are whole too.
    auto halfView = [](float size, float softness) {
        // For example, size 401 becomes 400 and gives a half of 200, or 190 with softness 10.
        int whole = static_cast<int>(std::nearbyint(size));
        whole -= whole & 1;
        return std::nearbyint(static_cast<float>(whole) * 0.5f) - softness;
    };
    // Setting a bar's value can call OnScrollBar, which would move the content again from the
    // value just derived from it.
    mIgnoreCallbacks = true;
    if (hb != nullptr && b.Size().x > 0.0f) {
        const float h = halfView(clip.width, soft.x);
        UpdateScrollbar(*hb, centre.x - h - b.min.x, b.max.x - (centre.x + h), b.Size().x, h * 2.0f,
                        false);
    }
    if (vb != nullptr && b.Size().y > 0.0f) {
        const float h = halfView(clip.height, soft.y);
        UpdateScrollbar(*vb, centre.y - h - b.min.y, b.max.y - (centre.y + h), b.Size().y, h * 2.0f,
                        true);
    }
    mIgnoreCallbacks = false;
}

void UICommonScrollView::OnScrollBar() {
    if (mIgnoreCallbacks) {
        return;
    }
    const UIScrollBar* hb = horizontalScrollBar.Get();
    const UIScrollBar* vb = verticalScrollBar.Get();
    // An axis without a bar passes 0, the left or top end.
    const float x = hb != nullptr ? hb->Value() : 0.0f;
    const float y = vb != nullptr ? vb->Value() : 0.0f;
    mIgnoreCallbacks = true;
    SetDragAmount(x, y, false);
    mIgnoreCallbacks = false;
    // Here the listeners get the bar values, from 0 to 1, and not a distance moved as on the other
    // paths.
    onScroll.Invoke(kTag, *this, {x, y});
}

void UICommonScrollView::StepScrollBars(float dt) {
    UIScrollBar* hb = horizontalScrollBar.Get();
    UIScrollBar* vb = verticalScrollBar.Get();
    if (showScrollBars == ShowCondition::Always || (hb == nullptr && vb == nullptr)) {
        return;
    }
    bool horizontal = false;
    bool vertical = false;
    // WhenDragging shows the bars during a drag and while momentum above 0.01 remains; the other
    // condition that gets here shows them whenever the content overflows.
    if (showScrollBars != ShowCondition::WhenDragging || IsDragging() ||
        currentMomentum().Length() > 0.01f) {
        horizontal = shouldMoveHorizontally();
        vertical = shouldMoveVertically();
    }
    auto fade = [dt](UIScrollBar* bar, bool shown) {
        if (bar == nullptr) {
            return;
        }
        // A full fade in takes a sixth of a second, a full fade out a third.
        const float alpha = std::clamp(bar->Alpha() + (shown ? dt * 6.0f : -dt * 3.0f), 0.0f, 1.0f);
        if (alpha != bar->Alpha()) {
            bar->SetAlpha(alpha);
        }
    };
    fade(hb, horizontal);
    fade(vb, vertical);
}

// ---- moving ----

void UICommonScrollView::MoveRelative(engine::Vec2 relative) {
    engine::ScrollView::MoveRelative(relative);
}

void UICommonScrollView::MoveAbsolute(engine::Vec2 absolute) {
    const engine::GameObject* parent = Owner() ? Owner()->Parent() : nullptr;
    if (parent == nullptr) {
        MoveRelative(absolute);
        return;
    }
    // Subtracting the converted origin removes the parent's position, so a displacement is
    // converted rather than a point. Under a parent at x 100 with scale 2, a move of 10 gives −45
    // − (−50) = 5.
    MoveRelative(engine::Space::WorldToLocal(*parent, absolute) -
                 engine::Space::WorldToLocal(*parent, engine::Vec2{0.0f, 0.0f}));
}

// Bypasses MoveRelative, so callers refresh the bars themselves, and raise onScroll where
// listeners have to know.
void UICommonScrollView::ShiftQuietly(engine::Vec2 delta) {
    if (Owner() == nullptr || (delta.x == 0.0f && delta.y == 0.0f)) {
        return;
    }
    engine::Transform& t = Owner()->GetTransform();
    t.localPosition += delta;
    if (engine::Panel* panel = GetPanel()) {
        const engine::Vec2 s = t.localScale;
        // The clip offset is in the panel's own scaled units: a shift of 30 at scale 2 changes it
        // by −15. A zero scale leaves that axis alone instead of dividing by it.
        panel->SetClipOffset(
            panel->ClipOffset() -
            engine::Vec2{s.x != 0.0f ? delta.x / s.x : 0.0f, s.y != 0.0f ? delta.y / s.y : 0.0f});
    }
}

bool UICommonScrollView::RestrictWithinBounds(bool instant) {
    return RestrictWithinBounds(instant, true, true);
}

// Returns true when the content was out of bounds on a requested axis, even if the correction is a
// spring that has only started.
bool UICommonScrollView::RestrictWithinBounds(bool instant, bool horizontal, bool vertical) {
    if (GetPanel() == nullptr) {
        return false;
    }
    engine::Vec2 constraint = ConstraintOffset();
    if (!horizontal) {
        constraint.x = 0.0f;
    }
    if (!vertical) {
        constraint.y = 0.0f;
    }
    // The limit applies to the squared length, so an offset of up to about 0.32 units is
    // tolerated.
    if (SquaredLength(constraint) <= 0.1f) {
        return false;
    }
    const bool springs = !instant && GetDragEffect() == DragEffect::MomentumAndSpring;
    // A hard stop drops the pending wheel scroll and the momentum of the corrected axis, so that
    // it doesn't push out again; momentum along the other axis survives.
    if (!springs) {
        mScroll = 0.0f;
        if (std::fabs(constraint.x) > 0.01f) {
            mMomentum.x = 0.0f;
        }
        if (std::fabs(constraint.y) > 0.01f) {
            mMomentum.y = 0.0f;
        }
    }
    if (horizontal && vertical) {
        engine::ScrollView::RestrictWithinBounds(instant);
    } else if (!springs) {
        MoveRelative(constraint);
    } else {
        // The spring runs on the axes the view moves along; one axis alone cannot spring.
        engine::ScrollView::RestrictWithinBounds(false);
    }
    NoteSpringStart();
    return true;
}

// Places the content by shares from 0 to 1, x from the left and y from the top. Any spring is
// stopped first, even if the content then turns out to have no size, because it would pull the
// content away from the new place.
void UICommonScrollView::SetDragAmount(float x, float y, bool updateScrollbars) {
    engine::Panel* panel = GetPanel();
    if (panel == nullptr || Owner() == nullptr) {
        return;
    }
    DisableSpring();
    const engine::Bounds b = bounds();
    if (b.Size().x == 0.0f || b.Size().y == 0.0f) {
        return;
    }
    const engine::Rect clip = panel->LocalClipRect();
    const float cx = clip.x + clip.width * 0.5f;
    const float cy = clip.y + clip.height * 0.5f;
    float left = b.min.x + clip.width * 0.5f;
    float right = b.max.x - clip.width * 0.5f;
    float bottom = b.min.y + clip.height * 0.5f;
    float top = b.max.y - clip.height * 0.5f;
    if (SoftClips()) {
        const engine::Vec2 soft = panel->ClipSoftness();
        left -= soft.x;
        right += soft.x;
        bottom -= soft.y;
        top += soft.y;
    }
    // The window's centre travels between these limits. For content from y −1000 to 0 and a window
    // 400 high, top is −200 and bottom −800, so y 0.25 puts the centre at −350.
    const float ox = left + Clamp01(x) * (right - left);
    const float oy = top + Clamp01(y) * (bottom - top);
    // With updateScrollbars set, the owner stays where it is and the clip offset alone changes,
    // which scrolls the window over the content.
    if (!updateScrollbars) {
        engine::Vec2& pos = Owner()->GetTransform().localPosition;
        if (canMoveHorizontally()) {
            pos.x += cx - ox;
        }
        if (canMoveVertically()) {
            pos.y += cy - oy;
        }
    }
    // The window's centre without the offset: the offset puts it on (ox, oy).
    const engine::Vec2 offset = panel->ClipOffset();
    const engine::Vec2 base{cx - offset.x, cy - offset.y};
    panel->SetClipOffset({canMoveHorizontally() ? ox - base.x : offset.x,
                          canMoveVertically() ? oy - base.y : offset.y});
    if (updateScrollbars) {
        // During a drag the bounds in hand are kept; otherwise they are measured again.
        UpdateScrollbars(!IsDragging());
    }
}

// Does nothing while the object is inactive, so a reset has to follow activation.
void UICommonScrollView::ResetPosition() {
    if (Owner() == nullptr || !Owner()->ActiveInHierarchy()) {
        return;
    }
    InvalidateBounds();
    const engine::Vec2 pv = PivotOffset(contentPivot);
    // The first call moves the content and the window together. The second finds the window
    // already on that point, leaves the position alone and refreshes the bars.
    SetDragAmount(pv.x, 1.0f - pv.y, false);
    SetDragAmount(pv.x, 1.0f - pv.y, true);
}

void UICommonScrollView::UpdatePosition() {
    const UIScrollBar* hb = horizontalScrollBar.Get();
    const UIScrollBar* vb = verticalScrollBar.Get();
    if (mIgnoreCallbacks || (hb == nullptr && vb == nullptr)) {
        return;
    }
    InvalidateBounds();
    const engine::Vec2 pv = PivotOffset(contentPivot);
    // Reads the bar values before UpdateScrollbars overwrites them, so the view keeps its relative
    // place when the content has changed size. An axis without a bar goes to the content pivot.
    SetDragAmount(hb != nullptr ? hb->Value() : pv.x, vb != nullptr ? vb->Value() : 1.0f - pv.y,
                  false);
    UpdateScrollbars(true);
}

// ---- wheel and pan ----

void UICommonScrollView::Scroll(float delta) {
    if (!IsActiveAndEnabled() || scrollWheelFactor == 0.0f) {
        return;
    }
    DisableSpring();
    // StepWheel throws away pending scroll unless mShouldMove is set, so content that fits is not
    // moved by the wheel when dragging is disabled for it.
    mShouldMove = mShouldMove || shouldMove();
    // A step against the pending direction cancels what is left of the pending scroll.
    const bool sameSign = (mScroll >= 0.0f) == (delta >= 0.0f);
    mScroll = (sameSign ? mScroll : 0.0f) + scrollWheelFactor * delta;
}

void UICommonScrollView::OnPan(engine::Vec2 delta) {
    UIScrollBar* hb = horizontalScrollBar.Get();
    UIScrollBar* vb = verticalScrollBar.Get();
    // If there is a bar, the pan goes to the bars and adds nothing to the pending wheel scroll.
    if (hb != nullptr || vb != nullptr) {
        if (hb != nullptr) {
            hb->OnPan(delta);
        }
        if (vb != nullptr) {
            vb->OnPan(delta);
        }
        return;
    }
    switch (movement_) {
        case Movement::Vertical:
            Scroll(delta.y);
            break;
        case Movement::Horizontal:
        case Movement::Unrestricted:
            Scroll(delta.x);
            break;
        case Movement::Custom:
            // A custom movement with both weights set takes the pan's x, as an unrestricted one
            // does.
            if (customMovement_.x != 0.0f) {
                Scroll(delta.x);
            } else if (customMovement_.y != 0.0f) {
                Scroll(delta.y);
            }
            break;
    }
}

void UICommonScrollView::SetCurrentMomentum(engine::Vec2 momentum) {
    mMomentum = momentum;
    // Set without asking shouldMove(), so the momentum carries even content that fits; without it
    // StepWheel would let the momentum die unused.
    mShouldMove = true;
}

void UICommonScrollView::StepWheel(float dt) {
    if (!mShouldMove || IsPressed()) {
        mScroll = 0.0f;
        // The offset returned is dropped on purpose: the momentum fades while the content stays
        // put.
        SpringDampen(mMomentum, 9.0f, dt);
        return;
    }
    if (mMomentum.Length() > kRest || std::fabs(mScroll) > kRest) {
        // Each frame 5% of the pending scroll feeds the momentum while the pending part itself
        // drains. A positive scroll lowers y, which takes a vertical list back towards its top.
        const float w = mScroll * 0.05f;
        switch (movement_) {
            case Movement::Horizontal:
                mMomentum.x -= w;
                break;
            case Movement::Vertical:
                mMomentum.y -= w;
                break;
            case Movement::Unrestricted:
                mMomentum = mMomentum - engine::Vec2{w, w};
                break;
            case Movement::Custom:
                mMomentum = mMomentum - engine::Vec2{w * customMovement_.x, w * customMovement_.y};
                break;
        }
        mScroll = SpringLerp(mScroll, 0.0f, 20.0f, dt);
        MoveRelative(SpringDampen(mMomentum, DampenStrength(), dt));
        const engine::Panel* panel = GetPanel();
        if (RestrictWithinPanel() && panel != nullptr && panel->Clips()) {
            // Limited to the axes the view can move along, so an offset on a locked axis is not
            // corrected here.
            RestrictWithinBounds(false, canMoveHorizontally(), canMoveVertically());
        }
        wheelMoving_ = true;
        if (onMomentumMove) {
            onMomentumMove();
        }
        return;
    }
    mScroll = 0.0f;
    mMomentum = {};
    // wheelMoving_ records that momentum has moved the content, so coming to rest is reported once
    // and not on each idle frame. While a spring still runs, the report waits.
    if (wheelMoving_ && !IsSpringing()) {
        wheelMoving_ = false;
        mShouldMove = false;
        if (onStoppedMoving) {
            onStoppedMoving();
        }
    }
}

// ---- code-driven drags ----

void UICommonScrollView::StartDrag(engine::GameObject* /*go*/) {
    // The scripted touch starts at the owner's position, and its id marks it as running until
    // EndDrag resets it. Drag and EndDrag do nothing without it.
    scriptTouch_ = {};
    scriptTouch_.touchId = kScriptTouchId;
    if (Owner() != nullptr) {
        scriptTouch_.position = Owner()->WorldPosition();
    }
    scriptTouch_.pressPosition = scriptTouch_.position;
    BeginTouch(scriptTouch_);
}

void UICommonScrollView::Drag(engine::GameObject* /*go*/, engine::Vec2 delta) {
    if (scriptTouch_.touchId != kScriptTouchId) {
        return;
    }
    // delta is the step since the previous call, not the distance since StartDrag; the position
    // and the total are summed here.
    scriptTouch_.delta = delta;
    scriptTouch_.position += delta;
    scriptTouch_.totalDelta += delta;
    MoveTouch(scriptTouch_);
}

void UICommonScrollView::EndDrag(engine::GameObject* /*go*/) {
    if (scriptTouch_.touchId != kScriptTouchId) {
        return;
    }
    scriptTouch_.delta = {};
    EndTouch(scriptTouch_, false);
    scriptTouch_ = {};
}

// ---- tweened moves ----

void UICommonScrollView::MoveSpring(engine::Vec2 localPos, float duration,
                                    std::function<void()> onFinished,
                                    std::function<void()> onUpdate) {
    if (Owner() == nullptr) {
        return;
    }
    // A move still running jumps to its target and fires its callbacks first, so the new one
    // starts from there.
    FinishMove(true, true);
    engine::Log::Debug(kTag, "scroll move start!");
    move_.active = true;
    move_.from = Owner()->GetTransform().localPosition;
    move_.to = localPos;
    move_.duration = duration;
    move_.elapsed = 0.0f;
    move_.onFinished = std::move(onFinished);
    move_.onUpdate = std::move(onUpdate);
}

void UICommonScrollView::StepMove(float dt) {
    if (!move_.active || Owner() == nullptr) {
        return;
    }
    move_.elapsed += dt;
    // A duration of zero or less finishes on the first step. The easing starts fast and slows
    // down: at half the time, a move from 0 to 400 is at 300.
    const float t = move_.duration > 0.0f ? std::min(1.0f, move_.elapsed / move_.duration) : 1.0f;
    const float eased = 1.0f - (1.0f - t) * (1.0f - t);
    const engine::Vec2 target = move_.from + (move_.to - move_.from) * eased;
    // The shift is measured from where the content is now, so movement from elsewhere, such as the
    // wheel step just before, is overridden and cannot build up.
    ShiftQuietly(target - Owner()->GetTransform().localPosition);

    // Reached an end of the content on the way: stay at that end rather than go past it.
    const engine::Vec2 constraint = ConstraintOffset();
    const engine::Vec2 way = move_.to - move_.from;
    // The constraint points back into bounds, so a sign opposite to the way means the move has
    // passed the end it was heading for, such as way +400 with constraint −30. With equal signs
    // the content is returning from outside and may go on.
    if (constraint.x * way.x < 0.0f || constraint.y * way.y < 0.0f) {
        ShiftQuietly(constraint);
        // No jump, since the target lies beyond the end just restored; the callbacks still run, so
        // the caller learns that the move is over.
        FinishMove(false, true);
        return;
    }
    UpdateScrollbars(false);
    if (move_.onUpdate) {
        // A copy: the callback may start another move.
        const std::function<void()> onUpdate = move_.onUpdate;
        onUpdate();
    }
    if (t >= 1.0f && move_.active) {
        FinishMove(true, true);
    }
}

void UICommonScrollView::FinishMove(bool jump, bool withCallbacks) {
    if (!move_.active) {
        return;
    }
    // The state is taken out and cleared before any callback runs, so onFinished can start another
    // move without it being wiped here.
    MoveState done = std::move(move_);
    move_ = MoveState{};
    if (jump && Owner() != nullptr) {
        ShiftQuietly(done.to - Owner()->GetTransform().localPosition);
    }
    UpdateScrollbars(false);
    if (!withCallbacks) {
        return;
    }
    onScroll.Invoke(kTag, *this, currentMomentum());
    if (done.onFinished) {
        done.onFinished();
    }
    if (onStoppedMoving) {
        onStoppedMoving();
    }
    engine::Log::Debug(kTag, "scroll move end!");
}

void UICommonScrollView::MoveStatic(engine::Vec2 localPos) {
    if (Owner() == nullptr) {
        return;
    }
    // A running tween jumps to its target and its onFinished is dropped. The distance reported
    // below is therefore measured from that target.
    FinishMove(true, false);
    const engine::Vec2 distance = localPos - Owner()->GetTransform().localPosition;
    ShiftQuietly(distance);
    UpdateScrollbars(false);
    onScroll.Invoke(kTag, *this, distance);
}

void UICommonScrollView::StopSpring() {
    // Read before FinishMove clears it. A finished tween reports the stop itself, so this avoids a
    // second onStoppedMoving. The tween ends at its target, not where it happened to be.
    const bool moving = move_.active;
    FinishMove(true, true);
    UpdateScrollbars(false);
    if (!moving && onStoppedMoving) {
        onStoppedMoving();
    }
}

void UICommonScrollView::StopScroll() {
    StopSpring();
    // From here StepWheel discards pending scroll and lets the remaining momentum fade without
    // moving the content.
    mShouldMove = false;
    DisableSpring();
}

void UICommonScrollView::DisableSpring() {
    StopMoving();
    // Lets NoteSpringStart treat the next spring as a new one.
    springSeen_ = false;
}
