#pragma once
// The top-ups bought with sapphires.
//
// UIPopupCharge (eUIPopup 35): the top bar's plus buttons of coins and hearts. A fixed pack (coin
// recharge row 1; 50 hearts for 50 sapphires) bought a number of times a day that the VIP level
// allows; the price is paid whole from one sapphire pool after its confirmation.
//
// UIPopupCommonBuyWealthAd (eUIPopup 130): an event consumable (quiz plays, dice, ambassador vote
// tickets, theatre-garden shovels) in packs of 1 or 10, paid in free or in in-app sapphires at
// their own prices, never from the other pool; or one owned item spent instead. Its
// advertisement offer does nothing.
//
// UIPopupCommonPlayAd (eUIPopup 132): a workshop or dispatch slot's advertisement offer, shown
// only. UIPopupBoxOpen (eUIPopup 91): a box-opening animation that runs an action at its end.
//
// Templates: "UI/Popup/UIPopupCharge", "UI/Popup/UIPopupCommonBuyWealthAd",
// "UI/Popup/UIPopupCommonPlayAd", "UI/Popup/UIPopupBoxOpen" (CurrencyTemplates).

#include <functional>
#include <optional>

#include "core/eWealthType.h"
#include "engine/object.h"
#include "engine/widgets/label.h"
#include "engine/widgets/texture.h"
#include "player/answers/RecvReward.h"
#include "tables/TableManager.h"
#include "ui/BuyWealthAdData.h"
#include "ui/UIPopup.h"

class UIPopupCharge : public UIPopup {
public:
    static constexpr int SAPPHIRE_COST = 50;
    static constexpr int RECHARGE_HEART_CNT = 50;
    static constexpr int kCoinRechargeRow = 1;
    static constexpr int kHeartRechargeId = 0;
    static constexpr int kCoinRechargeId = 1;

    engine::Ref<engine::Label> lbTitle;
    engine::Ref<engine::Label> Lbl_ChargeCount;
    engine::Ref<engine::GameObject> objHeartPack;
    engine::Ref<engine::GameObject> objCoinPack;
    engine::Ref<engine::Label> lbRemainCaption;
    engine::Ref<engine::Label> lbRemainValue;
    engine::Ref<engine::Label> lbDesc;
    engine::Ref<engine::Label> Lbl_ChargePayCount;
    engine::Ref<engine::GameObject> objChargePay;

    std::optional<TableManager::CoinRechargeData> coinRechargeData;
    eWealthType AddWealthType = eWealthType::coin;

    void OnAwake() override;
    // [eWealthType: coin, heart, or inapp_sapphire (the title only)].
    void SetData(const ParameterArray& param) override;
    void OnClickAddWealth();
    void RequestRechargeWealthCallBack();

    // What the pack costs in sapphires; 0 for no pack.
    int PackPrice() const;
};

class UIPopupCommonBuyWealthAd : public UIPopup {
public:
    using Data = BuyWealthAdData;
    // The pay type the server reads.
    static constexpr int kPayFree = 1;
    static constexpr int kPayInapp = 0;

    engine::Ref<engine::Label> lbTitle;
    engine::Ref<engine::Label> lbMessage;
    engine::Ref<engine::Label> lbCancel;
    engine::Ref<engine::GameObject> objItem;
    engine::Ref<engine::Label> lbItemCaption;
    engine::Ref<engine::Label> lbItemKeep;
    engine::Ref<engine::Label> lbItemCount;
    engine::Ref<engine::Texture> texItem;
    engine::Ref<engine::Texture> texPack1;
    engine::Ref<engine::Texture> texPack10;
    engine::Ref<engine::Label> lbPack1Name;
    engine::Ref<engine::Label> lbPack10Name;
    engine::Ref<engine::Label> lbPack1Free;
    engine::Ref<engine::Label> lbPack10Free;
    engine::Ref<engine::Label> lbPack1Inapp;
    engine::Ref<engine::Label> lbPack10Inapp;

    Data data;

    void SetData(const ParameterArray& param) override;
    void OnClickedBuy(int count);
    void OnClickedBuyInapp(int count);
    void OnConfirmedPurchase(int count, int payType);
    void OnClickedUsingItem();
    void OnClickedAd();
    void OnClose() override;

private:
    // The local ending of every pack's answer: the price from its pool, the popup closed.
    void FinishPurchase(int count, int payType);
};

class UIPopupCommonPlayAd : public UIPopup {
public:
    engine::Ref<engine::Label> lbTitle;
    engine::Ref<engine::Label> lbMessage;
    engine::Ref<engine::Label> lbRemain;
    engine::Ref<engine::GameObject> objRemain;
    engine::Ref<engine::Label> lbConfirm;
    engine::Ref<engine::Label> lbCancel;

    int adId = 0;
    ServerAdRewad serverData;
    TableManager::AdReward tableData;

    // [ad id].
    void SetData(const ParameterArray& param) override;
    void OnClickConfirm() override;
};

class UIPopupBoxOpen : public UIPopup {
public:
    static constexpr float kOpeningSeconds = 1.0f;

    std::function<void()> endAction;

    // Plays the opening, which ends in OnAnimationEnd.
    void OnStart() override;
    // [the action run when the box has opened].
    void SetData(const ParameterArray& param) override;
    void OnAnimationEnd();
};
