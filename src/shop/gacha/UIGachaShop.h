#pragma once
// The lucky-shop page (eUIPage 15): a tab per open product, the selected product's name,
// description, pictures, period, limited-wear count, lucky-day discount, tickets, mileage shop,
// real-prize count and its two buy buttons. Buying is GachaCtrl's; the page shows the product
// the controller keeps selected and re-reads its buttons every second (tick "GachaShop").
//
// Template: "UI/Page/UIGachaShop" with its tab "UIButtonNations" and buy buttons
// "GachaShopBuyButton" (ShopTemplates).

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "engine/object.h"
#include "engine/routine.h"
#include "engine/tween.h"
#include "engine/widgets/label.h"
#include "engine/widgets/texture.h"
#include "shop/gacha/EventGachaShopImageSlot.h"
#include "shop/gacha/GachaCtrl.h"
#include "shop/gacha/RemainTimeText.h"
#include "tables/TableManager.h"
#include "ui/UIBase.h"
#include "ui/UIPage.h"

class CustomButton;

class GachaShopBuyButton : public UIBase {
public:
    engine::Ref<engine::Label> gachalabel;
    engine::Ref<engine::Label> discountLabel;
    engine::Ref<engine::Label> freePickTimerLabel;
    engine::Ref<engine::GameObject> holdPickObject;
    engine::Ref<engine::Label> gachaiprice;
    engine::Ref<engine::Label> lbFixedPrice;
    engine::Ref<engine::Texture> costIconTexture;
    engine::Ref<engine::GameObject> newMark;
    GachaCtrl::ePurchaseButtonState nowBtnState = GachaCtrl::ePurchaseButtonState::None;
    bool isNewCheck = false;
    std::optional<TableManager::LuckyShopData> luckyShopData;

    void OnAwake() override;
    void InitData(const std::optional<TableManager::LuckyShopData>& row);
    void TimeTick(GachaCtrl::ePurchaseButtonState state);
    void SetPrice();

private:
    void SetButtonState(GachaCtrl::ePurchaseButtonState state);
    void SetCostIcon(bool ticket);
    // The free pick's countdown text, rebuilt in one buffer each second.
    RemainTimeText timerText_;
};

class UIButtonNations : public UIBase {
public:
    enum class eBUTTONSTATUS { NORMAL = 0, SELECT = 1, LOCK = 2 };

    engine::Ref<engine::GameObject> normalstatus;
    engine::Ref<engine::GameObject> selectedstatus;
    engine::Ref<engine::GameObject> lockimgGO;
    engine::Ref<engine::Label> nationlabel_normal;
    engine::Ref<engine::Label> nationlabel_selection;
    engine::Ref<engine::GameObject> newMark;
    engine::Ref<CustomButton> button;
    std::optional<TableManager::LuckyShopListOrder> _orderData;
    std::optional<TableManager::LuckyShopProductData> _productData;
    eBUTTONSTATUS Buttonstatus = eBUTTONSTATUS::LOCK;

    void OnAwake() override;
    void Set(const TableManager::LuckyShopProductData& product,
             const TableManager::LuckyShopListOrder& order);
    void SetActiveNewMark(bool shown);
    void SetNormalStatus();
    void SetSelectedStatus();
    void SetLockStatus();
    int ProductId() const;
    void OnClick();
};

class UIGachaShop : public UIPage {
public:
    static constexpr const char* kTick = "GachaShop";

    engine::Ref<engine::Label> titlelabel;
    engine::Ref<engine::Label> lbCountry;
    engine::Ref<engine::Label> productNameLabel;
    engine::Ref<engine::Label> productDescLabel;
    engine::Ref<engine::Label> limitWaerCollectCountLabel;
    engine::Ref<engine::Label> rewardListBtnLabel;
    engine::Ref<engine::Label> probListBtnLabel;
    engine::Ref<engine::Label> mileageShopBtnLabel;
    engine::Ref<engine::Label> gachaTicketCntLabel;
    engine::Ref<engine::Label> discountValueLabel;
    engine::Ref<engine::Label> discountDateLabel;
    engine::Ref<engine::Label> lbLuckyday;
    engine::Ref<engine::Label> lbPeriodTitle;
    engine::Ref<engine::Label> lbPeriodRemain;
    engine::Ref<engine::Label> lbRealPrizeName;
    engine::Ref<engine::Label> lbRealPrizeCount;
    engine::Ref<engine::GameObject> mileageShopBtnObj;
    engine::Ref<engine::Texture> mileageShopTexture;
    engine::Ref<engine::Texture> ticketTexture;
    engine::Ref<engine::GameObject> objTicketBtn;
    engine::Ref<engine::GameObject> discountObj;
    engine::Ref<engine::GameObject> objPeriod;
    engine::Ref<engine::GameObject> objArrow;
    engine::Ref<engine::GameObject> objRealPrize;
    engine::Ref<engine::Texture> texRealPrize;
    engine::Ref<engine::GameObject> gridCountryBtn;
    std::vector<engine::Ref<UIButtonNations>> countrybuttonlist;
    engine::Ref<GachaShopBuyButton> Buy1Buttoncomponent;
    engine::Ref<GachaShopBuyButton> Buy10Buttoncomponent;
    // Left, centre, right; the roles rotate as the carousel slides.
    std::array<engine::Ref<EventGachaShopImageSlot>, 3> imagesSlots;
    std::vector<engine::Ref<engine::GameObject>> indicators;
    int _imageIdx = 0;
    std::vector<TableManager::LuckyShopEventImageData> _imageList;
    std::vector<engine::Ref<engine::TweenPosition>> _tweenList;
    bool _isMoving = false;
    engine::RoutineHandle _autoMoveTimer;

    static constexpr float kSlideSeconds = 0.5f;
    static constexpr float kAutoMoveSeconds = 4.0f;
    static constexpr float kSlotX = 560.0f;
    // Past this many shown tabs the strip can be dragged.
    static constexpr size_t kVisibleTabs = 6;

    void OnDestroying() override;
    // [] or [product id].
    void SetData(const ParameterArray& param) override;
    // A finished draw asks the page to show its counts again.
    void Refresh() override;

    void SetGachaNationButtons();
    void OnClickGachaNation(int productId);
    void InitLimitWearList();
    void SetTicketData();
    void RefreshRealPrizeCount();
    void TimeTick();

    void OnClickBuy1Product();
    void OnClickBuy10Product();
    void OnClickShowRewardList();
    void OnClickShowProbList();
    // The chances of the selected draw: its reward info for a type-5 draw, else the
    // product's probability page in the browser (web addresses only). The vending page
    // shows a lucky-shop tab's chances through it too.
    static void ShowSelectedProbability();
    void OnClickMileageShop();
    void OnClickArrow(int isRight);
    // Slides one picture on (forward) or back, wrapping at both ends.
    void MoveImage(bool forward);
    void OnFinishedMoveImage();
    void OnClickedRefreshRealPrize();

    // The open products' list-order rows, in list order, at the present server time.
    static std::vector<TableManager::LuckyShopListOrder> OpenProducts();

private:
    void ShowGachaCategory();
    void RefreshImageSlots();
    engine::Routine AutoMoveTimer();
    void StartAutoMove();
    void StopAutoMove();
    void ResetCarousel();
    void SetUpdateRemainTimer();
    void SetBuyButtons();
    void SetMileageShopBtn();
    void SetLuckydayIcon();
    void SetCountryLabel();
    std::optional<TableManager::LuckyShopListOrder> periodRow_;
    RemainTimeText periodText_;
};
