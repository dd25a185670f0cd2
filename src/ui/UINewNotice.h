#pragma once
// The red-dot badge with an event mark and a reward mark. Switching a mark on also shows the
// badge itself; switching one off never hides the badge, so a badge whose marks are both off stays
// present and shows nothing.

#include "engine/object.h"

class UINewNotice : public engine::Component {
public:
    engine::Ref<engine::GameObject> objEvent;
    engine::Ref<engine::GameObject> objReward;

    void SetEventNotice(bool enable);
    void SetRewardNotice(bool enable);
};
