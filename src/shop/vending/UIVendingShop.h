#pragma once
// The draw page (eUIPage 69): the open lucky-shop products and vending machines as tabs side by
// side. The selected tab fills the page: its name and description, a sliding banner with page
// dots, the limited rewards owned, the ticket box, the pity count of a vending machine, the
// mileage shop and the two pick buttons. A vending pick runs through VendingLogic, a lucky-shop
// draw through GachaCtrl. The buttons are re-read every second (tick "GachaShop2").
//
// Template: "UI/Page/UIVendingShop" with its tab "UIVendingTabBtn", banner picture
// "EventGachaShopImageSlot" and page dot "VendingPageIndicator" (VendingTemplates).

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "core/AsyncTask.h"
#include "core/DateTime.h"
#include "engine/object.h"
#include "shop/gacha/EventGachaShopImageSlot.h"
#include "engine/routine.h"
#include "engine/templates.h"
#include "engine/widgets/label.h"
#include "engine/widgets/slider.h"
#include "engine/widgets/sprite.h"
#include "engine/widgets/texture.h"
#include "shop/gacha/GachaCtrl.h"
#include "shop/vending/VendingLogic.h"
#include "tables/TableManager.h"
#include "ui/GetRouteTargets.h"
#include "ui/UIBase.h"
#include "ui/UIPage.h"

class GachaPageIndicator;

// The data of one tab.
struct GachaShopData2 {
    int tabIdx = 0;
    bool isVendingShop = false;
    std::optional<TableManager::LuckyShopData> luckyShopData;
    std::optional<TableManager::Vending> vendingShopData;
    std::function<void(int tabIdx)> onSelect;
};


class UIVendingTabBtn : public engine::Component {
public:
    enum class TabBtnState { Normal = 0, Selected = 1 };

    engine::Ref<engine::GameObject> objNewMark;
    engine::Ref<engine::GameObject> objSelected;
    engine::Ref<engine::GameObject> objNormal;
    engine::Ref<engine::Label> lbTitle;
    engine::Ref<engine::Label> lbSelectedTitle;
    engine::Ref<engine::Sprite> normalBg;
    engine::Ref<engine::Sprite> selectedBg;
    std::optional<GachaShopData2> data;

    void Set(const GachaShopData2& tab);
    void OnClick();
    void SetState(TabBtnState state);
    void SetNewMark(bool shown);
    // Tab i's two colours; a tab at position 7 or later takes colour 0.
    void SetColor(int tabIdx);
};

class VendingShopBuyBtn : public UIBase {
public:
    engine::Ref<engine::Label> gachalabel;
    engine::Ref<engine::Label> gachaiprice;
    engine::Ref<engine::Label> lbFixedPrice;
    engine::Ref<engine::Label> discountLabel;
    engine::Ref<engine::Label> freePickTimerLabel;
    engine::Ref<engine::Texture> costIconTexture;
    engine::Ref<engine::GameObject> pickBonus;
    engine::Ref<engine::GameObject> newMark;
    GachaCtrl::ePurchaseButtonState nowBtnState = GachaCtrl::ePurchaseButtonState::None;
    bool isNewCheck = false;
    std::optional<GachaShopData2> shopData;
    int pickCnt = 1;

    void OnAwake() override;
    void InitData(const std::optional<GachaShopData2>& data, int pickCount);
    void TimeTick(GachaCtrl::ePurchaseButtonState state);
    void SetButtonState(GachaCtrl::ePurchaseButtonState state);
    void SetPrice();
    void SetPriceIcon(bool isTicketPick);
    // The price label's outline: on for the ticket picks, in the pink of the pick buttons.
    void SetTicketPickPriceLabel(bool isTicketPick);
    void SetNormalBtnLabel();

    // The lucky-shop row a draw of this button charges: the tab's row for one pick, the row
    // after it for ten (the ten-draw is its own row with its own price).
    std::optional<TableManager::LuckyShopData> DrawnLuckyRow() const;

private:
    std::string TicketPrice(int rule) const;
    std::string timerText_;
};

class UIVendingShop : public UIPage, public IGetRouteVendingShopTarget {
public:
    static constexpr const char* kTick = "GachaShop2";
    static constexpr float kSlideWaitSeconds = 5.0f;
    static constexpr float kSlideSeconds = 0.5f;

    int selectedTabIdx = 0;
    std::vector<engine::Ref<UIVendingTabBtn>> tabBtns;
    std::vector<engine::Ref<GachaPageIndicator>> indicators;
    std::vector<engine::Ref<EventGachaShopImageSlot>> slideList;
    int curSlideIdx = 0;
    bool slideEnable = true;
    CancellationTokenSource autoSlideCnclSrc;

    engine::Ref<engine::GameObject> objTitle;
    engine::Ref<engine::Label> lbTopTitle;
    engine::Ref<engine::GameObject> tabGrid;
    engine::Ref<engine::GameObject> indicatorGrid;
    engine::Template tabPrefab;
    engine::Template indicatorPrefab;
    engine::Template slideImagePrefab;
    engine::Ref<engine::GameObject> objSlide;
    engine::Ref<engine::GameObject> objLeftArrow;
    engine::Ref<engine::GameObject> objRightArrow;
    engine::Ref<engine::Label> lbProductName;
    engine::Ref<engine::Label> lbProductDesc;
    engine::Ref<engine::Label> lbLimitedCnt;
    engine::Ref<engine::Label> lbRewardBtn;
    engine::Ref<engine::Label> lbProbBtn;
    engine::Ref<engine::GameObject> objMileageShopBtn;
    engine::Ref<engine::Label> lbMileageShopBtn;
    engine::Ref<engine::Texture> texMileageShopBtn;
    engine::Ref<engine::GameObject> objRealPrize;
    engine::Ref<engine::Label> lbRealPrizeName;
    engine::Ref<engine::Label> lbRealPrizeCount;
    engine::Ref<engine::GameObject> objPity;
    engine::Ref<engine::Label> lbPityCount;
    engine::Ref<engine::Label> lbPityDesc;
    engine::Ref<engine::Slider> pgPity;
    engine::Ref<engine::GameObject> objPityProbBtn;
    engine::Ref<engine::GameObject> objBannerSetDetail;
    engine::Ref<engine::GameObject> objTicket;
    engine::Ref<engine::Texture> texTicketIcon;
    engine::Ref<engine::Label> lbTicketCnt;
    engine::Ref<VendingShopBuyBtn> pickBtn_x1;
    engine::Ref<VendingShopBuyBtn> pickBtn_x10;
    engine::Ref<engine::GameObject> touchBlock;

    void OnDestroying() override;
    // [] or [tab index].
    void SetData(const ParameterArray& param) override;
    void Refresh() override { RefreshPage(); }

    void OnSelectTabById(int vendingId) override;
    void OnSelectTab(int tabIdx);
    void RefreshPage();
    void InitShopTabs();
    UIVendingTabBtn* AddTab(GachaShopData2 data, const std::string& name);
    void AddTutorialTabs();
    void AddLuckyShopTabs(const DateTime& now);
    void AddVendingTabs(const DateTime& now);
    void RefreshSlide();
    void TimeTick();

    void OnClickPick_x1();
    void OnClickPick_x10();
    void OnClickLeftArrow();
    void OnClickRightArrow();
    void OnClickRewardList();
    void OnClickShowProb();
    void OnClickShowPityProb();
    void OnClickExchangeShop();
    void OnClickBannerDetail();
    void OnClickedRefreshRealPrize();

    // The selected tab, or none when no tab is built at that index.
    const GachaShopData2* SelectedTab() const;
    // A vending pick of the selected machine: straight to the request for a free or ticket pick,
    // else through the currency-select popup.
    void PickVending(int pickCnt);
    // The handling after a pick's reward popup closed (with the result) or the pick failed.
    void AfterPick(const VendingPayData& pay, int pickCnt,
                   const std::optional<ServerVendingResult>& result);
    // Shows the block, the loading text with its random line, and sends the pick; the page's
    // after-pick handling hears the end. Used by the page and the summary's pick again.
    static void BeginVendingPick(int vendingId, int pickCnt, const VendingPayData& pay);

private:
    void Set(int tab);
    void RefreshVending(const TableManager::Vending& vending);
    void RefreshLuckyShop(const GachaShopData2& tab);
    void UnmarkEventShop(const TableManager::LuckyShopData& one);
    void ShowLimitedWearCount();
    void BuildBanner(const std::vector<std::string>& images);
    void PlaceButtons(bool ticketBox);
    void MoveSlide(bool right);
    engine::Routine CoAutoSlide();

    bool slideStarted_ = false;
};
