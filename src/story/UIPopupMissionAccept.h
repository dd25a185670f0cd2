#pragma once
// A confirmation over the story page that sends the player on to the dress room. Closing it
// closes the story page as well.

#include "engine/widgets/label.h"
#include "ui/UIPopup.h"

class UIPopupMissionAccept : public UIPopup {
public:
    engine::Ref<engine::Label> titleLabel, descriptionLabel, confirmButtonLabel;

    void OnAwake() override;
    void OnStart() override;
    void OnClose() override;
    void OnClickConfirmButton();
};
