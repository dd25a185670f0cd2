#include "ui/UIReuseDragScrollView.h"

#include "ui/UIReuseScrollView.h"

namespace {

UIReuseScrollView* NearestParentView(const engine::GameObject* object) {
    for (const engine::GameObject* o = object ? object->Parent() : nullptr; o != nullptr;
         o = o->Parent()) {
        if (auto* view = o->GetComponent<UIReuseScrollView>()) {
            return view;
        }
    }
    return nullptr;
}

}  // namespace

void UIReuseDragScrollView::SetScrollView(UIReuseScrollView* scroll) {
    scrollView = scroll;
    draggablePanel = scroll;
    mAutoFind = false;
}

void UIReuseDragScrollView::OnEnable() {
    if (!scrollView && draggablePanel) {
        scrollView = draggablePanel;
    }
    Find();
}

void UIReuseDragScrollView::Find() {
    UIReuseScrollView* found = NearestParentView(Owner());
    if (!scrollView || scrollView.Get() == found) {
        scrollView = found;
        mAutoFind = found != nullptr;
    }
}

bool UIReuseDragScrollView::MustForward(const UIReuseScrollView& view) const {
    for (const engine::GameObject* o = Owner(); o != nullptr; o = o->Parent()) {
        if (o == view.Owner()) {
            return false;
        }
    }
    return true;
}

void UIReuseDragScrollView::OnTouchPress(bool pressed, const engine::TouchEvent& touch) {
    lastTouch_ = touch;
    UIReuseScrollView* view = scrollView.Get();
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
        Find();
    }
}

void UIReuseDragScrollView::OnTouchDrag(const engine::TouchEvent& touch) {
    lastTouch_ = touch;
    UIReuseScrollView* view = scrollView.Get();
    if (view != nullptr && forwarded_ && IsActiveAndEnabled()) {
        view->MoveTouch(touch);
    }
}

void UIReuseDragScrollView::OnScroll(float delta) {
    if (UIReuseScrollView* view = scrollView.Get(); view != nullptr && IsActiveAndEnabled()) {
        view->Scroll(delta);
    }
}

void UIReuseDragScrollView::OnDisable() {
    if (UIReuseScrollView* view = scrollView.Get(); view != nullptr && forwarded_) {
        view->EndTouch(lastTouch_, true);
    }
    forwarded_ = false;
}
