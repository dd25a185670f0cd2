#pragma once
// The product cells of the in-app shop page: InAppCommonItemSlot for every category but
// sapphires (title, icon, price or free label, VIP points, purchase limit, sale mark, the
// display, duration and reset countdowns, the buy and detail buttons), and InAppSapphireItemSlot
// for sapphire products. A free package is claimed from the server; a paid product is bought
// through InAppPurchaseFlow, whose verified answer alone changes the player's records.
//
// InAppCommonItemSlot also shows one day of the returning player's attendance (comeback mode):
// a free day claimed from the server, or a paid day bought as a product.
//
// Countdowns run once per frame while their cell is alive and write their label through one
// kept text; a recycled cell stops them before it draws its new product.
//
// Templates: "UI/Components/InAppCommonItemSlot", "UI/Components/InAppSapphireItemSlot".

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/DateTime.h"
#include "core/IReuseCellData.h"
#include "engine/object.h"
#include "engine/routine.h"
#include "engine/signal.h"
#include "engine/widgets/label.h"
#include "engine/widgets/sprite.h"
#include "engine/widgets/texture.h"
#include "tables/TableManager.h"
#include "ui/UIReuseScrollViewCell.h"

class InAppCommonItemCellData : public ItemCellData {
public:
    bool isEmpty = false;
    bool isPurchased = false;
    TableManager::ProductMapData productData;
    TableManager::CashProductData sapphireData;
    std::vector<TableManager::CashPackageData> packageData;
    TableManager::CashDurationProductData durationData;
    TableManager::CashShopClientData clientData;
    // The outfit order's bought flag: the history holds this product or the first product-map
    // row of its content (set by the page's list build).
    bool sortsAsBought = false;
};

// The purchase records read the same way by both cells and the page.
namespace InAppPurchaseRules {
// By the product's type: durations while not running, packages (5 to 10) while their status
// count is below the limit, any other type while its history count is below the limit or the
// limit is 0.
bool CanPurchase(const TableManager::ProductMapData& product);
// What the limit label counts: the package status for types 5 to 10, the history otherwise.
int PurchasedCount(const TableManager::ProductMapData& product);
// "{txt_product_limit}{min(limit, count)}/{limit}", or "" for a limit below 1.
std::string LimitText(const TableManager::ProductMapData& product);
// The reset time of a package type (next day, week or month); none for another type.
std::optional<DateTime> ResetTime(const TableManager::ProductMapData& product);
// The store's price text of a paid product, from the platform store's catalogue; "" when the
// store does not sell it.
std::string StorePrice(const TableManager::ProductMapData& product);
}  // namespace InAppPurchaseRules

class InAppCommonItemSlot : public UIReuseScrollViewCell {
public:
    engine::Ref<engine::GameObject> objDetailBtn;
    engine::Ref<engine::GameObject> objTimeLimit;
    engine::Ref<engine::Label> lbDeadLineRemainTime;
    engine::Ref<engine::GameObject> trTimeLimitPivotDefault;
    engine::Ref<engine::GameObject> trTimeLimitPivotWear;
    engine::Ref<engine::GameObject> objCommonCmp;
    engine::Ref<engine::GameObject> objInactiveCmp;
    engine::Ref<engine::GameObject> objMonthlyCmp;
    engine::Ref<engine::GameObject> objWearCmp;
    engine::Ref<engine::GameObject> objPackageCmp;
    engine::Ref<engine::GameObject> objNonUseInWear;
    engine::Ref<engine::Label> lbTitle;
    engine::Ref<engine::Texture> texProduct;
    engine::Ref<engine::Label> lbPrice;
    engine::Ref<engine::Label> lbRestPurchasableCnt;
    engine::Ref<engine::GameObject> objPurchaseBtnActive;
    engine::Ref<engine::GameObject> objPurchaseBtnInactive;
    engine::Ref<engine::GameObject> objCommonDesc;
    engine::Ref<engine::Label> lbCommonDesc;
    engine::Ref<engine::GameObject> objVipPoint;
    engine::Ref<engine::Label> lbVipPoint;
    engine::Ref<engine::Texture> texWearCmpItem;
    engine::Ref<engine::Sprite> sprWearCmpBrand;
    engine::Ref<engine::Label> lbWearCmpBrand;
    engine::Ref<engine::GameObject> prtWearCmpEfx;
    engine::Ref<engine::GameObject> objWearPurchased;
    engine::Ref<engine::Label> lbWearPurchased;
    engine::Ref<engine::GameObject> objCommonPurchased;
    engine::Ref<engine::GameObject> objTimeLimitPurchased;
    engine::Ref<engine::GameObject> objOnSale;
    engine::Ref<engine::Label> lbMonthlyCmpInstant;
    engine::Ref<engine::Label> lbMonthlyCmpMonthlyGet;
    engine::Ref<engine::Label> lbPackageCmpDesc;

    std::shared_ptr<InAppCommonItemCellData> _itemCellData;
    bool _canPurchase = false;
    engine::RoutineHandle _updatePurchasableDuration;
    engine::RoutineHandle _updateDurationPacakge;
    engine::RoutineHandle _updateResetPackage;
    int comebackDailyRewardId = 0;

    int Index() const override { return _itemCellData ? _itemCellData->Index() : 0; }
    void UpdateData(const std::shared_ptr<IReuseCellData>& cellData) override;

    void Init();
    bool CanPurchase() const;
    void SetPurchaseLimitCount();
    void SetActivePurchaseState(bool canPurchase);
    void CheckUpdatePurchasableDuration();
    void CheckUpdateDurationPackageTimer();
    void CheckUpdateResetPackageTimer();
    void OnClickSlot();
    void OnClickRewardList();

    // ---- comeback mode ----
    // A free comeback reward was claimed: the attendance popup that lists the period redraws its
    // red dots. A function's own static.
    static engine::Signal<>& ComebackRewardClaimed();
    void SetComebackUserRewardSlot(int rewardId);
    void RefreshComebackUserSlotState();
    void SetActiveComebackUserPurchaseState(bool canPurchase);
    void SetPurchaseCountLabel();
    void OnClickComebackReward();
    void OnClickComebackRewardList();

    // How many countdowns run now (display, duration, reset).
    int RunningCountdowns() const;

private:
    void StopCountdowns();
    engine::Routine CoDisplayCountdown(DateTime end);
    engine::Routine CoDurationCountdown(DateTime end);
    engine::Routine CoResetCountdown(DateTime end);
    bool ComebackDayPurchasable() const;
    bool ComebackDayClaimable() const;
    void ClaimFree();
    void PlaceTimeLimit(engine::GameObject* pivot);
    void SetWearBrand();
    void ShowPriceAndPicture(const InAppCommonItemCellData& cell);
    std::string _text;  // the countdown label's text, kept for the cell's life
};

class InAppSapphireItemSlot : public UIReuseScrollViewCell {
public:
    engine::Ref<engine::Texture> itemIcon;
    engine::Ref<engine::Label> titleLabel;
    engine::Ref<engine::Label> firstLabel;
    engine::Ref<engine::Label> priceLabel;
    engine::Ref<engine::Label> timeLimitDescLabel;
    engine::Ref<engine::Label> timeLimitTimerLabel;
    engine::Ref<engine::GameObject> timeLimitObj;
    engine::Ref<engine::GameObject> firstObj;
    engine::Ref<engine::GameObject> objVipPoint;
    engine::Ref<engine::Label> lbVipPoint;

    std::shared_ptr<InAppCommonItemCellData> _itemCellData;
    bool _canPurchase = false;
    engine::RoutineHandle _updateRemainTimer;

    void Awake() override;
    int Index() const override { return _itemCellData ? _itemCellData->Index() : 0; }
    void UpdateData(const std::shared_ptr<IReuseCellData>& cellData) override;
    void Init();
    void OnClickSlot();

private:
    engine::Routine CoRemainTimer(DateTime end);
    std::string _text;
};
