#pragma once
// The fashion academy's popups: the battle-key charge (eUIPopup 89), the auto-play confirm (95),
// the auto-play result (94) and the crown reward (92).
//
// Templates: "UI/Popup/UIPopupFashionAcademyCharge" and the others by their ids (AcademyTemplates).

#include <vector>

#include "core/eWealthType.h"
#include "engine/object.h"
#include "engine/widgets/label.h"
#include "engine/widgets/texture.h"
#include "player/RewardInfo.h"
#include "ui/UIParam.h"
#include "ui/UIPopup.h"
#include "ui/UIReuseGrid.h"

class UIPopupFashionAcademyCharge : public UIPopup {
public:
    struct PopupData {
        enum class ePopupState { fashionAcadmeyRecharge = 0, fashionAcademyResearch = 1 };
        ePopupState popupState = ePopupState::fashionAcadmeyRecharge;
        UIAction confrimAction;
    };

    PopupData popupData;
    eWealthType wealthType = eWealthType::total_sapphire;
    int cost = 0;
    bool isPass = false;

    engine::Ref<engine::Label> lbTitle;
    engine::Ref<engine::Label> lbConfirm;
    engine::Ref<engine::Label> lbCancel;
    engine::Ref<engine::Label> confrimBtnCostLabel;
    engine::Ref<engine::Texture> texWealthIcon;
    engine::Ref<engine::Label> lbDesc1;
    engine::Ref<engine::Label> lbDesc2;
    engine::Ref<engine::GameObject> ticketChargeObj;
    engine::Ref<engine::GameObject> reSearchObj;

    void SetData(const ParameterArray& param) override;
    void OnClickConfirm() override;
    void Refresh() override;

    void SetFashionAcademyRechargeUI();
    void FasionAcademyConfirm();

    // What a recharge's answer does to the player's state and the live charge popup: the price
    // paid, the count bought, one play given back (never below none played), the toast.
    static void ApplyRecharge();
};

class UIPopupFashionAcademyConfirm : public UIPopup {
public:
    engine::Ref<engine::Label> lbTitle;
    engine::Ref<engine::Label> lbDesc;
    engine::Ref<engine::Label> lbPoint;
    engine::Ref<engine::Label> lbConfirm;
    engine::Ref<engine::Label> lbCancel;

    void SetData(const ParameterArray& param) override;
    void OnClickConfirm() override;

private:
    UIAction action_;
};

class UIPopupFashionAcademyResult : public UIPopup {
public:
    int prevPoint = 0;
    int currPoint = 0;

    engine::Ref<engine::Label> lbTitle;
    engine::Ref<engine::Label> lbConfirm;
    engine::Ref<engine::Label> lbTotalPoint;
    engine::Ref<engine::Label> lbGainPoint;
    engine::Ref<engine::Label> lbCoin;
    engine::Ref<engine::Label> lbHonorCoin;
    engine::Ref<engine::GameObject> objWin;
    engine::Ref<engine::GameObject> objLose;
    engine::Ref<engine::GameObject> objDraw;
    engine::Ref<engine::GameObject> objEventReward;
    engine::Ref<engine::Texture> texEventReward;
    engine::Ref<engine::Label> lbEventReward;

    void SetData(const ParameterArray& param) override;
    void OnClose() override;
    void OnClickConfirm() override { OnClose(); }

    // Opens the tier-up popup when the points crossed into a higher tier; true when it did.
    static bool ProcCheckTierUp(int prev, int curr);
};

class UIPopupFashionAcademyWinpointReward : public UIPopup {
public:
    engine::Ref<engine::Label> titleLabel;
    engine::Ref<engine::Label> confirmBtnLabel;
    engine::Ref<UIReuseGrid> reuseGrid;

    void SetData(const ParameterArray& param) override;
    void OnClickConfirm() override { OnClose(); }
};
