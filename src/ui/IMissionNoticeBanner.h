#pragma once
// The mission-completion banner as the page stack drives it: the stack builds the banner's
// template under "UI Root/MissionNoti", hands it the queue's next notice and closes it when a
// content move drops the queue. The missions build the banner itself; the stack reaches it
// through this, without including the missions.

#include "ui/UIParam.h"

class IMissionNoticeBanner {
public:
    virtual ~IMissionNoticeBanner() = default;

    // Shows the MissionData at position 0 of the array.
    virtual void SetData(const ParameterArray& param) = 0;
    // Shows the next queued notice on the same banner, or takes the banner down when the queue is
    // empty.
    virtual void ClosePopup() = 0;
};
