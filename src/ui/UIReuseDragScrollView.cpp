/*
 * Keeps a reference to the scroll view that touches on this object should move, and passes touches
 * on to it through the forwarder. The reference is either set by a caller or found among the
 * parents.
 */
#include "ui/UIReuseDragScrollView.h"

#include "ui/UIReuseScrollView.h"

namespace {

// Starts at the parent, so a view on the object itself is not considered.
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
    // Fills an empty reference or confirms one that already names the nearest view; a reference to
    // another view stays untouched.
    if (!scrollView || scrollView.Get() == found) {
        scrollView = found;
        mAutoFind = found != nullptr;
    }
}

void UIReuseDragScrollView::OnTouchPress(bool pressed, const engine::TouchEvent& touch) {
    // The release goes out before the search below, so it reaches the view that was referenced
    // during the drag.
    forwarder_.Press(*this, scrollView.Get(), pressed, touch);
    if (!pressed && mAutoFind) {
        Find();
    }
}

void UIReuseDragScrollView::OnTouchDrag(const engine::TouchEvent& touch) {
    forwarder_.Drag(*this, scrollView.Get(), touch);
}

void UIReuseDragScrollView::OnScroll(float delta) {
    if (UIReuseScrollView* view = scrollView.Get(); view != nullptr && IsActiveAndEnabled()) {
        view->Scroll(delta);
    }
}

void UIReuseDragScrollView::OnDisable() {
    forwarder_.Cancel(scrollView.Get());
}
