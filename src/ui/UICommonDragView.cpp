/*
 * Passes presses, drags, wheel and pan input from one object to a scroll view. The view is settled
 * at start, on enabling and around each press, and the forwarder is given the current one with
 * each event.
 */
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
    // Before Start there is no search here; Start does the first one itself.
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
    // A view set by hand that differs from the nearest parent view is kept and stays out of the
    // automatic search.
    if (!scrollView || (mAutoFind && found != scrollView.Get())) {
        scrollView = found;
        mAutoFind = true;
    } else if (scrollView.Get() == found) {
        mAutoFind = true;
    }
}

void UICommonDragView::OnTouchPress(bool pressed, const engine::TouchEvent& touch) {
    mPressed = pressed;
    if (mAutoFind) {
        UICommonScrollView* found = NearestParentView(Owner());
        if (found != nullptr && found != scrollView.Get()) {
            scrollView = found;
            // The object now sits under another view; with the flag cleared, the release does not
            // search again.
            mAutoFind = false;
        }
    }
    forwarder_.Press(*this, scrollView.Get(), pressed, touch);
    if (!pressed && mAutoFind) {
        FindScrollView();
    }
}

void UICommonDragView::OnTouchDrag(const engine::TouchEvent& touch) {
    forwarder_.Drag(*this, scrollView.Get(), touch);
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
        // Needs the view, so it runs before the reference is dropped.
        forwarder_.Cancel(scrollView.Get());
        if (mAutoFind) {
            scrollView.Reset();
        }
    }
    mPressed = false;
    forwarder_.Forget();
}
