/*
 * Fills a purchase confirmation from five positional numbers. Only the product's name is looked up
 * in a table; count and price are displayed exactly as the caller passed them, with nothing
 * checked against the product.
 */
#include "shop/gacha/UIPopupGachaPurchaseConfirm.h"

#include <string>

#include "engine/log.h"
#include "tables/TableManager.h"
#include "tables/TableText.h"
#include "ui/UIParam.h"
#include "ui/UIRefs.h"

void UIPopupGachaPurchaseConfirm::OnAwake() {
    UIPopup::OnAwake();
    SetTexts();
}

void UIPopupGachaPurchaseConfirm::SetTexts() {
    UIRefs::SetText(PopupTitle, Text("luckyshop_buy_title"));
    UIRefs::SetText(DescLabel, Text("luckyshop_buy_des_01"));
    UIRefs::SetText(WarningDescLabel, Text("luckyshop_buy_des_02"));
}

void UIPopupGachaPurchaseConfirm::SetData(const ParameterArray& param) {
    SetTexts();
    for (const auto* label : {&PopupTitle, &ProductName, &BuyCountLabel, &DescLabel,
                              &WarningDescLabel, &PriceLabel}) {
        UIRefs::SetText(*label, "");
    }
    // Each missing parameter becomes 0, so a call without a cost type shows the sapphire icon and
    // a price of 0.
    productid = UIParam::GetOr<int>(param, 0, 0);
    ticketid = UIParam::GetOr<int>(param, 1, 0);
    count = UIParam::GetOr<int>(param, 2, 0);
    price = UIParam::GetOr<int>(param, 3, 0);
    costType = UIParam::GetOr<int>(param, 4, 0);
    const auto& products = TableManager::Instance().luckyShopProductDic;
    // An unknown product leaves the name blank, as cleared by the loop above.
    if (const auto product = products.find(productid); product != products.end()) {
        UIRefs::SetText(ProductName, Text(product->second.lucky_product_language_id));
    }
    if (engine::Sprite* sprite = PriceType.Get()) {
        // For a cost type other than 0 or 1 the sprite keeps whatever it showed before.
        if (costType == 1) {
            sprite->SetSpriteName("common_hud_coin_s");
        } else if (costType == 0) {
            sprite->SetSpriteName("common_hud_sapphire_s");
        }
    }
    UIRefs::SetText(BuyCountLabel, std::to_string(count));
    UIRefs::SetText(PriceLabel, std::to_string(price));
}

void UIPopupGachaPurchaseConfirm::OnClickBuyItem() {
    engine::Log::Info("UIPopupGachaPurchaseConfirm", "price : " + std::to_string(price));
}
