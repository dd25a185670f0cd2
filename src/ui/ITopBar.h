#pragma once
// The top bar as the page stack and the contents drive it: the lobby's bar implements this on the
// component its template "UIHUD" builds, so the page stack lays it out per page and a content's
// page picks its layout, its boxes and its captions without naming it. UIManager::TopBar() builds
// it on first use; PeekTopBar() only finds it.

#include <string>

#include "core/eSideMenuType.h"
#include "core/eWealthType.h"
#include "tables/ePersonalShopType.h"
#include "tables/eUIPage.h"
#include "ui/eHUDState.h"

namespace engine {
class GameObject;
}

class ITopBar {
public:
    virtual ~ITopBar() = default;
    // Holds the bar's buttons while a page is being built.
    virtual void SetTouchBlock(bool block) = 0;
    virtual bool IsTouchBlocked() const = 0;
    // The back and up buttons as the page stack's depth gives them.
    virtual void SetBackButtonPreInfo() = 0;
    virtual void SetUpButtonPreInfo() = 0;
    // The help button as the current page gives it.
    virtual void SetHelpBtn() = 0;
    virtual void SetHelpBtnActive(bool active) = 0;
    // The help button's drawing order (0: the page's own), so a panel can stand over it.
    virtual void SetHelpBtnSortOrder(int order) = 0;
    // Whether the current page has a guide for the help button to open.
    virtual bool HasPageGuide() const = 0;
    // The currency boxes' top-up actions.
    virtual void OnClickAddSapphire() = 0;
    virtual void OnClickAddCoin() = 0;
    virtual void OnClickAddHeart() = 0;

    // ---- what a content's page sets ----
    virtual void SetHUDState(eHUDState state) = 0;
    // Shows a currency in box 1, 2 or 3.
    virtual void SetWealthBox(int position, eWealthType type) = 0;
    // Redraws the character card and the boxes from the account record.
    virtual void UpdateHud() = 0;
    virtual void UpdateHUDWishList() = 0;
    // The personal offers: whether one of the kind is live and not yet bought, and the buttons
    // redrawn from what is live.
    virtual bool CheckPersonalShop(ePersonalShopType type) = 0;
    virtual void RefreshPersonalShop() = 0;
    // Shows or hides the lone back button and hides the paired one (story cut-ins).
    virtual void SetBackBtn(bool shown) = 0;
    // Captions with the name of a page or with a text.
    virtual void OverrideBackButtonLabel(eUIPage page) = 0;
    virtual void OverrideBackButtonLabel(const std::string& text) = 0;
    // The side menu's red dots, recomputed; a bar that holds no side menu does nothing.
    virtual void UpdateSideMenuNewMarkAll() = 0;
    virtual void UpdateSideMenuNewMark(eSideMenuType menu) = 0;
    // The lucky-day card's red dot.
    virtual void SetLuckydayNewMark(bool shown) = 0;

    // ---- what the tutorials point at (null when the bar lacks it) ----
    // The back button that is shown: the lone one when it is active, else the paired one.
    virtual engine::GameObject* ShownBackButton() const = 0;
    // The back button paired with the home button.
    virtual engine::GameObject* HomeBackButton() const = 0;
    virtual engine::GameObject* HelpButton() const = 0;
    // The side menu's slot of that `menutype`.
    virtual engine::GameObject* SideMenuSlot(int menuType) const = 0;
};
