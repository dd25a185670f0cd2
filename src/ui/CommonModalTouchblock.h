#pragma once
// A modal backdrop under a content panel: drawn just below the content, it takes every touch
// around it, and a tap on it closes the content (and itself) by deactivating both.
//
// Parameters: 0 the content panel (engine::Panel*). Without a panel, or without a touch listener
// among the backdrop's children, SetData does nothing.

#include "engine/widgets/panel.h"
#include "ui/UIBase.h"

class CommonModalTouchblock : public UIBase {
public:
    engine::Ref<engine::Panel> content;

    void SetData(const ParameterArray& param) override;
};
