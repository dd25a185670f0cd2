#pragma once
// The choice of pool for a lucky-shop draw sold both ways (eUIPopup 159): row `id` paid with free
// sapphires or row `id` + 2 paid with in-app sapphires, each at its own price. Each button checks
// its own pool only and asks the spend confirmation; the confirmation sends that row's draw.
//
// Template: "UI/Popup/UIPopupSapphirePurchase" (ShopTemplates).

#include <optional>

#include "engine/widgets/label.h"
#include "tables/TableManager.h"
#include "ui/UIPopup.h"

class UIPopupSapphirePurchase : public UIPopup {
public:
    engine::Ref<engine::Label> lbTitle;
    engine::Ref<engine::Label> lbMessage;
    engine::Ref<engine::Label> lbFreeCaption;
    engine::Ref<engine::Label> lbFreeValue;
    engine::Ref<engine::Label> lbInappCaption;
    engine::Ref<engine::Label> lbInappValue;
    engine::Ref<engine::Label> lbCancel;

    int id = 0;
    std::optional<TableManager::LuckyShopData> freeSapphireData;
    std::optional<TableManager::LuckyShopData> inappSapphireData;

    // [the free-sapphire row id].
    void SetData(const ParameterArray& param) override;
    void OnClickedFreeSapphire();
    void OnClickedInappSapphire();
};
