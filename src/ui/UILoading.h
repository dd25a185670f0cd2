#pragma once
// The loading popup: its image shows only once the popup has been on screen for one second of
// scaled game time. Each showing starts the second again; hiding stops the wait, so an image whose
// second has not passed stays hidden.

#include "engine/routine.h"
#include "engine/widgets/texture.h"
#include "ui/UIPopup.h"

class UILoading : public UIPopup {
public:
    engine::Ref<engine::Texture> BG;
    engine::Ref<engine::GameObject> objImage;

    void OnEnable() override;

    static constexpr float kImageDelaySeconds = 1.0f;

private:
    engine::Routine DelayEnableImage();
};
