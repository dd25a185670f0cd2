#pragma once
// Lets a touchable object drag a scroll view: put it on a cell, a background or a drag zone.
//
// Its own widget takes touches (the object needs one). When the view is an ancestor of the object,
// the engine's input already hands every touch pressed here to the view, so the forwarder only
// keeps its reference fresh; when the view lies elsewhere in the tree (a drag zone beside the
// list), the forwarder hands the press, the moves and the release to the view itself.
//
// Finding the view: `scrollView` (or the older `draggablePanel`) when set; otherwise the nearest
// UICommonScrollView among the parents, marked auto-found. An auto-found reference is looked up
// again after each release and when the object is enabled again. Disabling while pressed releases
// the view and forgets an auto-found reference.

#include "engine/object.h"
#include "engine/widgets/touch_handler.h"
#include "ui/ScrollTouchForwarder.h"

class UICommonScrollView;

class UICommonDragView : public engine::Component, public engine::TouchHandler {
public:
    UICommonDragView() = default;

    engine::Ref<UICommonScrollView> scrollView;
    engine::Ref<UICommonScrollView> draggablePanel;

    bool IsAutoFound() const { return mAutoFind; }

    // The wheel and a pan gesture go to the view.
    void OnScroll(float delta);
    void OnPan(engine::Vec2 delta);

    void OnEnable() override;
    void Start() override;
    void OnDisable() override;

    void OnTouchPress(bool pressed, const engine::TouchEvent& touch) override;
    void OnTouchDrag(const engine::TouchEvent& touch) override;

private:
    void FindScrollView();

    bool mAutoFind = false;
    bool mStarted = false;
    bool mPressed = false;
    ScrollTouchForwarder forwarder_;
};
