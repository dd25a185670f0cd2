/*
 * Offers two ways of paying for a vending pick and reports the chosen one to the opener. SetData
 * looks up the machine, decides which two of its pay slots the buttons stand for and has SetButton
 * fill them. A click goes through the stored slot index to OnClickSlot, which reads the pay data
 * again and either confirms and closes or checks the missing currency.
 */
#include "shop/vending/UIPopupVendingCurrencySelect.h"

#include <string>

#include "core/ResourceManager.h"
#include "engine/log.h"
#include "player/DataManager.h"
#include "ui/UIManager.h"
#include "ui/UIParam.h"
#include "ui/UIRefs.h"

namespace {

constexpr const char* kTag = "UIPopupVendingCurrencySelect";

using UIRefs::SetText;

}  // namespace

void UIPopupVendingCurrencySelect::SetData(const ParameterArray& param) {
    UIPopup::SetData(param);
    const int machine = UIParam::GetOr(param, 0, 0);
    const TableManager::Vending* row = VendingLogic::FindVending(machine);
    if (row == nullptr) {
        engine::Log::Error(kTag, "can not found vending id : " + std::to_string(machine));
        return;
    }
    // The row is copied into the popup before the buttons are filled, since SetButton reads it
    // without a test. For an unknown machine the method has already returned.
    vendingData = *row;
    pickCnt = UIParam::GetOr(param, 1, 1);
    onPayConfirm = UIParam::GetOr<PayConfirm>(param, 2, {});
    const VendingLogic logic;
    // Ticket payment is not offered here: if slot 1 takes tickets the buttons stand for slots 2
    // and 3, otherwise for 1 and 2.
    if (logic.GetPayType(*row, 1) == eVendingPayType::Ticket) {
        firstIdx = 2;
        secondIdx = 3;
    } else {
        firstIdx = 1;
        secondIdx = 2;
    }
    SetButton(firstIdx, objBtn1, lbCurrency_1, lbDesc_1, texCurrency_1, lbPrice_1);
    SetButton(secondIdx, objBtn2, lbCurrency_2, lbDesc_2, texCurrency_2, lbPrice_2);
}

void UIPopupVendingCurrencySelect::SetButton(int slot, const engine::Ref<engine::GameObject>& button,
                                             const engine::Ref<engine::Label>& currency,
                                             const engine::Ref<engine::Label>& desc,
                                             const engine::Ref<engine::Texture>& icon,
                                             const engine::Ref<engine::Label>& price) {
    const VendingLogic logic;
    const eVendingPayType type = logic.GetPayType(*vendingData, slot);
    if (button) {
        // A free pick is no currency to choose, so its button is hidden.
        button->SetActive(type != eVendingPayType::FreePick);
    }
    // Pay types not listed keep an empty key, which leaves the currency label blank instead of
    // looking up a text.
    std::string key;
    switch (type) {
        case eVendingPayType::InappSapphire: key = "common_inapp_sapphire"; break;
        case eVendingPayType::FreeSapphire: key = "common_free_sapphire"; break;
        case eVendingPayType::Coin: key = "common_coin"; break;
        default: break;
    }
    const TableManager& tables = TableManager::Instance();
    SetText(currency, key.empty() ? std::string() : tables.GetString(key));
    SetText(desc, tables.GetString("txt_vending_currency_select_desc_01"));
    if (icon) {
        const eWealthType wealth = logic.GetWealthType(type);
        icon->SetImage(wealth != eWealthType::none
                           ? ResourceManager::Instance().GetWealthIcon(wealth, eIconSize::middle)
                           : nullptr);
    }
    // Price of the whole purchase: 10 picks at 50 show 500.
    SetText(price, std::to_string(pickCnt * logic.GetCost(*vendingData, slot)));
}

void UIPopupVendingCurrencySelect::OnClickSlot(int slot) {
    if (!vendingData) {
        return;
    }
    const VendingLogic logic;
    const std::optional<VendingPayData> pay = logic.GetVendingPayData(*vendingData, slot);
    if (!pay || !pay->payType) {
        return;
    }
    const eWealthType wealth = logic.GetWealthType(*pay->payType);
    // The balance is checked against the total, while the callback receives the pay data with the
    // cost of one pick.
    const int total = pickCnt * pay->cost;
    if (logic.HasEnoughCurrency(*DataManager::Instance().m_cMyInfo, wealth, total)) {
        if (onPayConfirm) {
            onPayConfirm(*pay);
        }
        UIManager::Instance().RemovePopup();
        return;
    }
    // The popup stays open here, so the player can still take the other button. A pay type that
    // maps to no wealth has nothing to check.
    if (wealth != eWealthType::none) {
        UIManager::Instance().CheckWealth(wealth, total);
    }
}
