/*
 * Fills a popup with the prices of two lucky-shop rows and turns a button press into a pool check,
 * a spend confirmation and then a draw request. SetData has to run first, because both handlers
 * work from the optional rows it stores and return at once while theirs is empty.
 */
#include "shop/currency/UIPopupSapphirePurchase.h"

#include <string>

#include "core/TextFormat.h"
#include "core/eWealthType.h"
#include "engine/log.h"
#include "shop/gacha/GachaCtrl.h"
#include "tables/TableText.h"
#include "ui/UIManager.h"
#include "ui/UIParam.h"
#include "ui/UIRefs.h"

namespace {

constexpr const char* kTag = "UIPopupSapphirePurchase";

using UIRefs::SetText;

// Logs an unknown id and returns nullopt, so one absent row blanks its own price and button and
// leaves the other usable.
std::optional<TableManager::LuckyShopData> RowOf(int id) {
    const auto& rows = TableManager::Instance().luckyShopDic;
    const auto found = rows.find(id);
    if (found == rows.end()) {
        engine::Log::Error(kTag, "can not found lucky shop id : " + std::to_string(id));
        return std::nullopt;
    }
    return found->second;
}

}  // namespace

void UIPopupSapphirePurchase::SetData(const ParameterArray& param) {
    SetText(lbTitle, Text("common_buying"));
    SetText(lbMessage, Text("sapphire_distinction_text"));
    SetText(lbFreeCaption, Text("free_sapphire_buy"));
    SetText(lbInappCaption, Text("cash_sapphire_buy"));
    SetText(lbCancel, Text("common_cancel"));
    id = UIParam::GetOr<int>(param, 0, 0);
    freeSapphireData = RowOf(id);
    // Opening with id 5 pairs row 5 for the free price with row 7 for the in-app price.
    inappSapphireData = RowOf(id + 2);
    SetText(lbFreeValue,
            freeSapphireData ? TextFormat::ToString(freeSapphireData->cost, "N0") : "");
    SetText(lbInappValue,
            inappSapphireData ? TextFormat::ToString(inappSapphireData->cost, "N0") : "");
}

void UIPopupSapphirePurchase::OnClickedFreeSapphire() {
    if (!freeSapphireData) {
        return;
    }
    UIManager& ui = UIManager::Instance();
    const int row = freeSapphireData->id;
    const int cost = freeSapphireData->cost;
    if (!ui.CheckWealth(eWealthType::free_sapphire, cost)) {
        return;
    }
    // The callback captures the row number by value and needs nothing from the popup when the
    // confirmation runs it.
    ui.SetSapphireUsePopup(false, false, cost,
                           [row] { GachaCtrl::SendRequestLuckyShopWrapper(row, -1); });
}

void UIPopupSapphirePurchase::OnClickedInappSapphire() {
    if (!inappSapphireData) {
        return;
    }
    UIManager& ui = UIManager::Instance();
    const int row = inappSapphireData->id;
    const int cost = inappSapphireData->cost;
    if (!ui.CheckWealth(eWealthType::inapp_sapphire, cost)) {
        return;
    }
    ui.SetSapphireUsePopup(true, false, cost,
                           [row] { GachaCtrl::SendRequestLuckyShopWrapper(row, -1); });
}
