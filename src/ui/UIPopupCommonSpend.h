#pragma once
// The common spend popup: a price in a currency, with confirm and cancel. It lives in the
// common-popup slot under "UI Root/Popup". As with the select popup, the cancel action runs on
// every close, after the confirm action too.
//
// Parameters: 0 title, 1 text, 2 currency (eWealthType), 3 price (int), 4 confirm action,
// 5 cancel action.

#include "core/eWealthType.h"
#include "engine/widgets/label.h"
#include "engine/widgets/texture.h"
#include "ui/UIPopup.h"

class UIPopupCommonSpend : public UIPopup {
public:
    engine::Ref<engine::Label> lbTitle;
    engine::Ref<engine::Label> lbDesc;
    engine::Ref<engine::Texture> texWealth;
    engine::Ref<engine::Label> lbPrice;
    engine::Ref<engine::Label> lbConfirm;
    engine::Ref<engine::Label> lbCancel;

    void SetData(const ParameterArray& param) override;
    void OnClickConfirm() override;
    void OnClickCancel();
    void OnClose() override;

private:
    UIAction confirm_;
    UIAction cancel_;
};
