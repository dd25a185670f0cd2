#include "ui/UICommonDragView.h"

#include "ui/UICommonScrollView.h"

namespace {

UICommonScrollView* NearestParentView(const engine::GameObject* object) {
    for (const engine::GameObject* o = object ? object->Parent() : nullptr; o != nullptr;
         o = o->Parent()) {
        if (auto* view = o->GetComponent<UICommonScrollView>()) {
            return view;
        }
    }
    return nullptr;
}

}  // namespace

void UICommonDragView::OnEnable() {
    if (!scrollView && draggablePanel) {
        scrollView = draggablePanel;
        draggablePanel.Reset();
    }
    if (mStarted && (mAutoFind || !scrollView)) {
        FindScrollView();
    }
}

void UICommonDragView::Start() {
    mStarted = true;
    FindScrollView();
}

void UICommonDragView::FindScrollView() {
    UICommonScrollView* found = NearestParentView(Owner());
    if (!scrollView || (mAutoFind && found != scrollView.Get())) {
        scrollView = found;
        mAutoFind = true;
    } else if (scrollView.Get() == found) {
        mAutoFind = true;
    }
}

bool UICommonDragView::MustForward(const UICommonScrollView& view) const {
    for (const engine::GameObject* o = Owner(); o != nullptr; o = o->Parent()) {
        if (o == view.Owner()) {
            return false;
        }
    }
    return true;
}

void UICommonDragView::OnTouchPress(bool pressed, const engine::TouchEvent& touch) {
    mPressed = pressed;
    lastTouch_ = touch;
    if (mAutoFind) {
        UICommonScrollView* found = NearestParentView(Owner());
        if (found != nullptr && found != scrollView.Get()) {
            scrollView = found;
            mAutoFind = false;
        }
    }
    UICommonScrollView* view = scrollView.Get();
    if (view != nullptr && IsActiveAndEnabled() && MustForward(*view)) {
        if (pressed) {
            view->BeginTouch(touch);
            forwarded_ = true;
        } else if (forwarded_) {
            view->EndTouch(touch, touch.cancelled);
            forwarded_ = false;
        }
    }
    if (!pressed && mAutoFind) {
        FindScrollView();
    }
}

void UICommonDragView::OnTouchDrag(const engine::TouchEvent& touch) {
    lastTouch_ = touch;
    UICommonScrollView* view = scrollView.Get();
    if (view != nullptr && forwarded_ && IsActiveAndEnabled()) {
        view->MoveTouch(touch);
    }
}

void UICommonDragView::OnScroll(float delta) {
    if (UICommonScrollView* view = scrollView.Get(); view != nullptr && IsActiveAndEnabled()) {
        view->Scroll(delta);
    }
}

void UICommonDragView::OnPan(engine::Vec2 delta) {
    if (UICommonScrollView* view = scrollView.Get(); view != nullptr && IsActiveAndEnabled()) {
        view->OnPan(delta);
    }
}

void UICommonDragView::OnDisable() {
    if (mPressed) {
        if (UICommonScrollView* view = scrollView.Get(); view != nullptr && forwarded_) {
            view->EndTouch(lastTouch_, true);
        }
        if (mAutoFind) {
            scrollView.Reset();
        }
    }
    mPressed = false;
    forwarded_ = false;
}
