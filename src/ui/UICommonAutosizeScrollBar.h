#pragma once
// A vertical scroll bar whose thumb is sized from the content it scrolls and which fades out
// 1.5 seconds after the last drag.
//
// Fields (set by the template): `scrollView`; `scrollViewContentWindow`, the widget of the visible
// window; `scrollViewDragZoneEventListener`, the touch listener of an area that drags the view;
// `scrollBarSize`, the thumb widget; `scrollBarEventListener`, the bar's own touch listener.
//
// When it starts the bar is hidden (with `setAutoHide`) and hooks itself to the view's drag start
// and end and to both listeners' drag start and end (their earlier drag callbacks are replaced).
// A drag start shows the bar, unless there is nothing to scroll, and stops a pending hide; a drag
// end starts the hide timer, which counts scaled frame time and hides the bar once it reaches
// 1.5 seconds. With `setAutosize` the thumb's height is window height² / content height (unless
// `fixThumbSize`), refreshed at start, at each drag start and by DelayedResize; the foreground
// widget becomes the thumb's travel (the track less the thumb), placed over the track. Keep the
// track, the foreground and the thumb under one parent.

#include "engine/object.h"
#include "engine/widgets/touch_listener.h"
#include "engine/widgets/widget.h"
#include "ui/UIScrollBar.h"

class UICommonScrollView;

class UICommonAutosizeScrollBar : public UIScrollBar {
public:
    static constexpr float kHideDelay = 1.5f;
    static constexpr float kResizeDelay = 1.0f;

    UICommonAutosizeScrollBar() = default;

    engine::Ref<UICommonScrollView> scrollView;
    engine::Ref<engine::Widget> scrollViewContentWindow;
    engine::Ref<engine::TouchListener> scrollViewDragZoneEventListener;
    engine::Ref<engine::Widget> scrollBarSize;
    engine::Ref<engine::TouchListener> scrollBarEventListener;
    bool setAutosize = true;
    bool setAutoHide = true;
    bool fixThumbSize = false;

    void Resize();
    // Resizes one second from now (a list that fills over a few frames is measured once it has).
    void DelayedResize();
    void SetScrollBarSize(int y);

    void OnScrollDragStart();
    void OnScrollDragEnd();

    bool IsHideTimerRunning() const { return hideTimer_ >= 0.0f; }

    // The foreground is the thumb's travel: the track less the thumb. The thumb's top runs down
    // it as the value goes from 0 to 1.
    void ForceUpdate() override;

    void Start() override;
    void Update() override;

private:
    float hideTimer_ = -1.0f;    // seconds counted since the drag end; negative: not running
    float resizeTimer_ = -1.0f;  // seconds left before a delayed resize; negative: none
};
