#pragma once
// What the where-to-get routes ask of the pages around them. One frame after a route opened its
// page, the route's follow-up focuses that page on the wanted thing (the stage's info popup, the
// product's buy popup, the craft popup...) through the interface of the page's kind, which the
// page implements. A live page that does not implement it, or no live page at all (a page whose
// template is missing opens as a bare stack entry), is left as it opened: the follow-up logs and
// does nothing, as the player would see an unfocused page.
//
// Main thread only, like every page.

#include "ui/IDesignPage.h"

// The chapter map (UIChapter) of stage routes.
class IGetRouteChapterTarget {
public:
    virtual ~IGetRouteChapterTarget() = default;
    // Remembers the wear and count that the route wants, for the stage popups.
    virtual void SetNeedWearData(int wearId, int needCount) = 0;
    // Selects the stage on the map and opens its info popup.
    virtual void ShowInfoPopup(int stageId) = 0;
};

// The shop page (UIShop) of shop routes.
class IGetRouteShopTarget {
public:
    virtual ~IGetRouteShopTarget() = default;
    // Selects the shop row and opens its buy popup for the count.
    virtual void InitByGetRouteManager(int shopId, int count) = 0;
};

// The event-journey exchange shop (UIExchangeShop).
class IGetRouteExchangeShopTarget {
public:
    virtual ~IGetRouteExchangeShopTarget() = default;
    // The page's currentCategory.
    virtual void SetCurrentCategory(int category) = 0;
    virtual void SetInitUI() = 0;
    virtual void OnClickCharacter() = 0;
    // (exchange row id, item id, eRewardType value, owned count)
    virtual void OpenPurchasePopup(int exchangeId, int itemId, int rewardType, int owned) = 0;
};

// The vending shop (UIVendingShop).
class IGetRouteVendingShopTarget {
public:
    virtual ~IGetRouteVendingShopTarget() = default;
    virtual void OnSelectTabById(int vendingId) = 0;
};

// The design page (UIDesign) of the making routes and the club craft.
// Its category and craft popup are what the guide-mission jump asks of it too (IDesignPage).
class IGetRouteDesignTarget : public IDesignPage {
public:
    // The page's isDevState: the club-craft development list (true) or the design list.
    virtual void SetDevState(bool isDevState) = 0;
    virtual void ClubCraftDesignFocus(int designId) = 0;
};

// The closet (UICloset).
class IGetRouteClosetTarget {
public:
    virtual ~IGetRouteClosetTarget() = default;
    virtual void OnClickBatchDisassembleBtn() = 0;
};

// The VIP page (UIVip).
class IGetRouteVipTarget {
public:
    virtual ~IGetRouteVipTarget() = default;
    virtual void SetVIPUI(int level) = 0;
};

// The fashion-week event page (UISuperKDetail).
class IGetRouteSuperKDetailTarget {
public:
    virtual ~IGetRouteSuperKDetailTarget() = default;
    virtual void GetRouteClick(int wearId) = 0;
};

// A page with an inner panel that the back button closes first (the dress room's share panel,
// the achievement list, the dice game's wear rewards, the theatre's designer detail): while it
// is shown the back caption names the page itself.
class IGetRouteInnerPanelPage {
public:
    virtual ~IGetRouteInnerPanelPage() = default;
    virtual bool IsInnerPanelShown() const = 0;
};

// The collection set detail (UICollectionSetDetail), which stores its parameters for the way
// back before a route leaves it.
class IGetRouteSavedStatePage {
public:
    virtual ~IGetRouteSavedStatePage() = default;
    virtual void SaveState() = 0;
};
