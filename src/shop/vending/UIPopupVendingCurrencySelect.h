#pragma once
// The choice of currency for a vending pick (eUIPopup 184): two pay buttons, slots 1 and 2 of
// the machine, or 2 and 3 when slot 1 is paid by ticket. A button the player can pay hands its
// way of paying to the opener and closes; one the player cannot pay offers the top-up.
//
// Parameters: [machine id, pick count, std::function<void(const VendingPayData&)>].

#include <functional>
#include <optional>

#include "engine/object.h"
#include "engine/widgets/label.h"
#include "engine/widgets/texture.h"
#include "shop/vending/VendingLogic.h"
#include "ui/UIPopup.h"

class UIPopupVendingCurrencySelect : public UIPopup {
public:
    using PayConfirm = std::function<void(const VendingPayData&)>;

    engine::Ref<engine::Label> lbTitle;
    engine::Ref<engine::GameObject> objBtn1;
    engine::Ref<engine::GameObject> objBtn2;
    engine::Ref<engine::Label> lbCurrency_1;
    engine::Ref<engine::Label> lbCurrency_2;
    engine::Ref<engine::Label> lbDesc_1;
    engine::Ref<engine::Label> lbDesc_2;
    engine::Ref<engine::Texture> texCurrency_1;
    engine::Ref<engine::Texture> texCurrency_2;
    engine::Ref<engine::Label> lbPrice_1;
    engine::Ref<engine::Label> lbPrice_2;
    int firstIdx = 1;
    int secondIdx = 2;
    int pickCnt = 1;
    std::optional<TableManager::Vending> vendingData;
    PayConfirm onPayConfirm;

    void SetData(const ParameterArray& param) override;
    void OnClickBtn_1() { OnClickSlot(firstIdx); }
    void OnClickBtn_2() { OnClickSlot(secondIdx); }

private:
    void SetButton(int slot, const engine::Ref<engine::GameObject>& button,
                   const engine::Ref<engine::Label>& currency, const engine::Ref<engine::Label>& desc,
                   const engine::Ref<engine::Texture>& icon, const engine::Ref<engine::Label>& price);
    void OnClickSlot(int slot);
};
