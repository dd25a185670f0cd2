#pragma once
// The prize-address popup (eUIPopup 171), from the top-rank detail of a winner: the way to the
// outside form where a prize winner leaves a delivery address, and to the support mail. The back
// key is off while it is open.
//
// Template: "UI/Popup/UIPopupAmbassadorAddressInput" (brandzone/ambassador/AmbassadorTemplates.cpp).

#include "engine/widgets/label.h"
#include "ui/UIPopup.h"

class UIPopupAmbassadorAddressInput : public UIPopup {
public:
    engine::Ref<engine::Label> lbMain;
    engine::Ref<engine::Label> lbDes1;
    engine::Ref<engine::Label> lbDes2;
    engine::Ref<engine::Label> lbWarning;
    engine::Ref<engine::Label> lbGoingFormBtn;
    engine::Ref<engine::Label> lbGoingAskBtn;
    int _brandId = 0;

    // [brand id]
    void SetData(const ParameterArray& param) override;
    // The form, with the player's id percent-encoded into its address; then the popup closes.
    void OnClickedForm();
    void OnClickedAsk();
    void OnClose() override;
    // A popup taken down without its close (a page change) gives the back key back too.
    void OnDestroying() override;
};
