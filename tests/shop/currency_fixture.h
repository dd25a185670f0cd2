#pragma once
// The currency shop's tests: the shops' start with the sample shop rows, wears and items in the
// table store (the rows the stand-in's catalogue sells), and helpers that open the shop page and
// tap the shop's and the common popups' buttons where they are drawn.

#include <string>

#include "shop/UIPopupShopPurchase.h"
#include "shop/UIShop.h"
#include "shop_fixture.h"
#include "tables/eUIPage.h"
#include "ui/UIBaseInfo.h"

namespace shoptest {

struct ShopRowCase {
    int id, exhibit, pay, amount, productType, product;
};
// As the sample shop.json and the stand-in's kShopRows.
inline const ShopRowCase kShopRows[] = {
    {1, 1, 0, 500, 1, 501},  {2, 4, 3, 120, 1, 502},    {3, 1, 0, 800, 1, 702},
    {4, 1, 2, 30, 1, 703},   {5, 2, 2001, 10, 1, 504}, {6, 3, 11000, 5, 1, 503},
    {7, 5, 3, 50, 0, 4001},  {8, 6, 0, 89, 1, 601},     {9, 4, 1, 150, 1, 701},
};

inline constexpr const char* kPanelBuy = "Page/UIShop/UIShopWearItemInfo/btnBuy";
inline constexpr const char* kPurchaseBuy = "Popup/UIPopupShopPurchase/UIPopupNormal/btnBuy";
inline constexpr const char* kRewardConfirm = "Popup/UIPopupCommonReward/UIPopupNormal/btnConfirm";

class CurrencyShopTest : public ShopTest {
protected:
    void SetUp() override {
        ShopTest::SetUp();
        TableManager& tables = TableManager::Instance();
        tables.shopDataDic.clear();
        for (const ShopRowCase& c : kShopRows) {
            TableManager::ShopData row;
            row.id = c.id;
            row.exhibit_type = c.exhibit;
            row.pay_type = c.pay;
            row.amount = c.amount;
            row.product_type = c.productType;
            row.product_id = c.product;
            tables.shopDataDic[row.id] = row;
        }
        const std::pair<int, int> wears[] = {{501, 2}, {502, 2}, {503, 1}, {504, 2},
                                             {601, 2}, {701, 2}, {702, 3}, {703, 8}};
        for (const auto& [id, type] : wears) {
            TableManager::WearData wear;
            wear.id = id;
            wear.type = type;
            wear.country_id = 20000;
            wear.rank = 3;
            tables.wearDataDic[id] = wear;
            TableManager::WearUIData ui;
            ui.id = id;
            ui.wear_icon = "icon_wear_" + std::to_string(id);
            ui.brand_link = id == 601 ? "https://brand.example.invalid/601" : "0";
            tables.wearUIDataDic[id] = ui;
        }
        for (int id : {2001, 4001, 11000, 29001}) {
            TableManager::ItemData item;
            item.id = id;
            item.type = 1;
            tables.itemDataDic[id] = item;
            TableManager::ItemUIData ui;
            ui.id = id;
            ui.icon_image = "item_" + std::to_string(id);
            tables.itemUIDataDic[id] = ui;
        }
        SetTexts({{"common_buying", "Buy"},
                  {"common_have2", "Owned"},
                  {"common_count", "x{0}"},
                  {"toast_lack_money", "Not enough to pay."},
                  {"content_name_shop", "Shop"}});
    }

    UIShop* OpenShop(UIShop::eState state, int payItem = 0) {
        const ParameterArray param = payItem != 0 ? ParameterArray{std::any(state), std::any(payItem)}
                                                  : Utils::ToParameter(state);
        UIManager::Instance().AddUIBaseInfo(UIBaseInfo::Make(eUIPage::UIShop), param);
        RunUntil([] { return UIManager::Instance().GetCurrentPageInstance<UIShop>() != nullptr; });
        engine.RunFrames(3);
        return UIManager::Instance().GetCurrentPageInstance<UIShop>();
    }
    static UIPopupShopPurchase* PurchasePopup() {
        return UIManager::Instance().GetCurrentPopupInstance<UIPopupShopPurchase>();
    }
    bool RewardShown() {
        return RunUntil([] {
            return engine::GameObject::Find("UI Root/" + std::string(kRewardConfirm)) != nullptr;
        });
    }
};

}  // namespace shoptest
