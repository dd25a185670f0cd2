/*
 * Decides whether a list may be dragged, by measuring its content box against the panel's clip
 * window, and tracks which way a horizontal list has been pulled past its limits. The box in
 * mBounds is filled by the grid; while it is empty or there is no panel, the size checks answer
 * no.
 */
#include "ui/UIReuseScrollView.h"

#include "engine/widgets/panel.h"

UIReuseScrollView::UIReuseScrollView() {
    SetMovement(Movement::Vertical);
    SetSpringStrength(13.0f);
}

void UIReuseScrollView::Awake() {
    SetDisableDragIfFits(true);
    UICommonScrollView::Awake();
    // The glide after a release ends in a second drag-finished notice, which the lists read as
    // "the list has come to rest".
    AddStoppedMovingListener([this] {
        // Looked up when the movement stops, so a callback assigned after Awake is still called.
        if (onDragFinished) {
            onDragFinished();
        }
    });
}

bool UIReuseScrollView::shouldMoveHorizontally() {
    const engine::Panel* panel = GetPanel();
    if (panel == nullptr || mBounds.empty) {
        return false;
    }
    // Softness counts at both ends: content of 290 in a window of 300 with softness 10 needs 310,
    // so it moves.
    const float soft = SoftClips() ? panel->ClipSoftness().x : 0.0f;
    return panel->LocalClipRect().width < mBounds.Size().x + soft * 2.0f;
}

bool UIReuseScrollView::shouldMoveVertically() {
    const engine::Panel* panel = GetPanel();
    if (panel == nullptr || mBounds.empty) {
        return false;
    }
    const float soft = SoftClips() ? panel->ClipSoftness().y : 0.0f;
    return panel->LocalClipRect().height < mBounds.Size().y + soft * 2.0f;
}

bool UIReuseScrollView::shouldMove() {
    if (!DisableDragIfFits()) {
        return true;
    }
    const engine::Panel* panel = GetPanel();
    if (panel == nullptr || mBounds.empty) {
        return false;
    }
    const engine::Rect clip = panel->LocalClipRect();
    const float halfW = clip.width > 0.0f ? clip.width * 0.5f : ScreenWidthUnits();
    const float halfH = clip.height > 0.0f ? clip.height * 0.5f : ScreenHeightUnits();
    const float cx = clip.x + clip.width * 0.5f;
    const float cy = clip.y + clip.height * 0.5f;
    // Compares edges, not sizes, so content that would fit but lies partly outside the window can
    // still be dragged.
    if (canMoveHorizontally() && (mBounds.min.x < cx - halfW || mBounds.max.x > cx + halfW)) {
        return true;
    }
    return canMoveVertically() && (mBounds.min.y < cy - halfH || mBounds.max.y > cy + halfH);
}

void UIReuseScrollView::ResetPosition() {
    // A reset asked for while the object is inactive is dropped, not postponed.
    if (Owner() == nullptr || !Owner()->ActiveInHierarchy()) {
        return;
    }
    SetDragAmount(relativePositionOnReset.x, relativePositionOnReset.y, false);
    SetDragAmount(relativePositionOnReset.x, relativePositionOnReset.y, true);
}

void UIReuseScrollView::DisableSpring() {
    UICommonScrollView::DisableSpring();
    mSpringDirection = ESPRING_DIRECTION::None;
}

void UIReuseScrollView::OnMoved(engine::Vec2 /*delta*/) {
    if (canMoveHorizontally()) {
        UpdateSpringDirection();
    }
}

// The first direction holds until the offset is back within 1 unit or DisableSpring clears it: -5
// sets Left, a jump to 4 keeps Left, 0.5 gives None.
void UIReuseScrollView::UpdateSpringDirection() {
    const float x = ConstraintOffset().x;
    if (x >= -1.0f && x <= 1.0f) {
        mSpringDirection = ESPRING_DIRECTION::None;
    } else if (mSpringDirection == ESPRING_DIRECTION::None) {
        mSpringDirection = x < 0.0f ? ESPRING_DIRECTION::Left : ESPRING_DIRECTION::Right;
    }
}
