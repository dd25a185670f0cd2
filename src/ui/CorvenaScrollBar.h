#pragma once
// A scroll bar that shows while its list is dragged and hides 1.5 seconds of scaled time after
// the drag ends. Pages call OnDragStart and OnDragEnd from their scroll view's drag start and end;
// dragging the bar's own thumb calls them too. ScrollBarHide hides it at once (a tab switch).
//
// Each drag end starts a hide countdown of its own, so two drag ends in a row still hide the bar
// 1.5 s after the first. A drag start, and ScrollBarHide, stop every countdown: one left running
// would hide the bar in the middle of the next drag.

#include <vector>

#include "engine/object.h"
#include "engine/routine.h"
#include "engine/widgets/touch_listener.h"
#include "engine/widgets/widget.h"

class CorvenaScrollBar : public engine::Component {
public:
    static constexpr float kHideDelay = 1.5f;

    engine::Ref<engine::GameObject> scrollBarObj;
    engine::Ref<engine::TouchListener> scrollIconListener;
    engine::Ref<engine::Widget> scrollBarSizeWidget;

    void OnDragStart();
    void OnDragStart(engine::GameObject* /*dragged*/) { OnDragStart(); }
    void OnDragEnd();
    void OnDragEnd(engine::GameObject* /*dragged*/) { OnDragEnd(); }
    void ScrollBarHide();
    // The height of the thumb.
    void SetSliderHeight(int height);

    // Hides the bar and binds the thumb's drag start and end.
    void Awake() override;

private:
    engine::Routine CoHide();
    void StopHiding();

    std::vector<engine::RoutineHandle> hides_;
};
