#pragma once
// Lets a touch area drag a recycling grid's scroll view; the grid puts one on its "Touch_Panel",
// which covers the whole content so that a drag in the gaps between cells scrolls too.
//
// When the view is an ancestor of the object, the engine's input already hands it every touch
// pressed here; otherwise the forwarder hands it the press, moves and release itself. On enable it
// adopts `draggablePanel` when only that is set and looks for the nearest UIReuseScrollView among
// its parents (auto-found); after each release of an auto-found reference it looks again.

#include "engine/object.h"
#include "engine/widgets/drag_surface.h"
#include "engine/widgets/touch_handler.h"
#include "ui/ScrollTouchForwarder.h"

class UIReuseScrollView;

class UIReuseDragScrollView : public engine::Component,
                              public engine::TouchHandler,
                              public engine::DragSurface {
public:
    UIReuseDragScrollView() = default;

    engine::Ref<UIReuseScrollView> scrollView;
    engine::Ref<UIReuseScrollView> draggablePanel;

    // Sets both references; the reference is no longer auto-found.
    void SetScrollView(UIReuseScrollView* scroll);
    bool IsAutoFound() const { return mAutoFind; }

    void OnScroll(float delta);

    void OnEnable() override;
    void OnDisable() override;
    void OnTouchPress(bool pressed, const engine::TouchEvent& touch) override;
    void OnTouchDrag(const engine::TouchEvent& touch) override;

private:
    void Find();

    bool mAutoFind = false;
    ScrollTouchForwarder forwarder_;
};
