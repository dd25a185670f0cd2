#pragma once
// Asks the player to rate the app on its store page. Parameters: [close action]; the action runs
// whenever the popup closes, rated or not.

#include "engine/widgets/label.h"
#include "ui/UIParam.h"
#include "ui/UIPopup.h"

class UIPopupReview : public UIPopup {
public:
    engine::Ref<engine::Label> DiscText, Disc2Text, BtnLabel, CloseLabel;
    UIAction closeAction;

    // The store address of this app: the store's prefix and the app's own package identifier.
    static std::string StoreAddress();

    void OnAwake() override;
    void SetData(const ParameterArray& param) override;
    void OnClickConfirm() override;
    void OnClose() override;
};
