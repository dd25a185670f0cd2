#pragma once
// The lucky shop's purchase confirmation (eUIPopup UIPopupGachaPurchaseConfirm): the product's
// name, the count and the price in coins or sapphires. No flow of the shop opens it: the draw
// buttons buy at once; its buy button only logs the price.

#include "engine/widgets/label.h"
#include "engine/widgets/sprite.h"
#include "ui/UIPopup.h"

class UIPopupGachaPurchaseConfirm : public UIPopup {
public:
    engine::Ref<engine::Label> PopupTitle;
    engine::Ref<engine::Label> ProductName;
    engine::Ref<engine::Label> BuyCountLabel;
    engine::Ref<engine::Label> DescLabel;
    engine::Ref<engine::Label> WarningDescLabel;
    engine::Ref<engine::Label> PriceLabel;
    engine::Ref<engine::Sprite> PriceType;
    int productid = 0;
    int ticketid = 0;
    int count = 0;
    int price = 0;
    int costType = 0;  // 0 sapphires, 1 coins

    void OnAwake() override;
    // [product id, ticket id, count, price, cost type].
    void SetData(const ParameterArray& param) override;
    void OnClickBuyItem();

private:
    void SetTexts();
};
