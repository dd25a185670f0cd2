#pragma once
// The base of popups. A popup object bears exactly the name of its template, which is the name
// of its popup id, so the id follows the template.
//
// Close-button guard: when a popup is created it looks for its close button (an object named
// "button_close" in any letter case) and switches the button's collider off for 0.2 seconds of
// game time, so a tap that lands right after opening cannot close it at once. A popup without a
// close button is left alone.
//
// When the popup starts it publishes the in-game event OpenPopup with its id as a decimal text.

#include "engine/routine.h"
#include "tables/eUIPopup.h"
#include "ui/UIBase.h"

class UIPopup : public UIBase {
public:
    void OnAwake() override;
    void OnStart() override;
    void OnDestroying() override {}
    // Asks the page stack to close the live popup.
    void OnClose() override;
    // The popup's confirm action; tutorial steps press a popup's confirm through it.
    virtual void OnClickConfirm() {}

    // The id named by this popup object's name, or End when the name is no popup id.
    eUIPopup popupEnum() const;

    // The first object of the popup's own hierarchy (the popup included, inactive objects too)
    // whose lower-cased name is "button_close"; null when there is none.
    engine::GameObject* FindCloseBtn() const;
    // Switches the close button's collider on; logs "can not found button_close" without one.
    void EnableCloseBtnCollider();
    // Rewinds and plays the animation (the tweens) of the first active object of the popup
    // whose name starts with "UIPopupNormal"; nothing when there is none. Popups shown again
    // without being rebuilt call it when they reopen.
    void PlayOpenAnimation();

    static constexpr float kCloseButtonGuardSeconds = 0.2f;

protected:
    // The close of a popup that lives in UIManager's common-popup slot, outside the page stack.
    // The first call marks the popup closed, runs `last` (the tidy-up the popup owes whoever
    // opened it, run exactly once whichever way the popup ends), empties the slot when it holds
    // this popup and destroys the popup; a later call (a second tap, or the back key, in the same
    // frame) does nothing.
    void CloseCommonPopup(UIAction last = {});
    // Runs `confirm` and then the popup's own OnClose, unless the popup has closed already.
    void ConfirmCommonPopup(UIAction confirm);
    bool IsCommonPopupClosed() const { return commonPopupClosed_; }

private:
    engine::Routine CoGuardCloseButton();

    bool commonPopupClosed_ = false;
};
