#pragma once
// The top bar. So far: the layouts (SetHUDState) with the three currency boxes and the character
// card's name and level, the redraws the account's currencies and the heart tick call (UpdateHud,
// UpdateHeartRemainTime), and the part the page stack drives: the full-screen touch block raised
// while a page is built, the back and up buttons with their captions, and the help button. The
// side menu, the wish-list gauge, the personal offers, the rest of the character card (VIP icon,
// flag, red dot, experience ring, profile frame) and the boxes' panels and plus buttons come with
// the lobby's own work.
//
// Template: "UI/Components/UIHUD", built under "UI Root/HUD" by UIManager::UserInformationUI.
// Before the first SetHUDState the bar shows the lone back button and the up button, as the page
// stack uses them; the up button belongs to the paired back button (backBtn_combo) and shows and
// hides with it.

#include "engine/object.h"
#include "engine/widgets/label.h"
#include "lobby/UIHUDWealthBox.h"
#include "player/eWealthType.h"
#include "ui/UIBase.h"

class UIHUD : public UIBase {
public:
    // The layouts a page picks when it opens.
    enum class eHUDState {
        CHAR_INFO = 0,
        BACK_BUTTON_WITH_WEALTH = 1,
        ONLY_BACK_BUTTON = 2,
        SIDE_MENU = 3,
        DISABLE = 4,
        BOTH_BACK_HOME_BTN = 5,
    };

    // The wealth bar holding the three boxes.
    engine::Ref<engine::GameObject> topGoods;
    engine::Ref<engine::GameObject> touchBlock;
    engine::Ref<engine::GameObject> backBtn_solo;
    // The back button paired with the up (home) button.
    engine::Ref<engine::GameObject> backBtn_combo;
    engine::Ref<engine::Label> backBtnPreInfoLabel;
    engine::Ref<engine::GameObject> upBtn;
    engine::Ref<engine::Label> upBtnPreInfoLabel;
    // The character card.
    engine::Ref<engine::GameObject> charInfo;
    engine::Ref<engine::Label> nickName;
    engine::Ref<engine::Label> level;
    engine::Ref<engine::Label> level_lb;
    engine::Ref<engine::GameObject> sideMenuObj;
    engine::Ref<engine::GameObject> objHelp;
    engine::Ref<UIHUDWealthBox> firstWealth;
    engine::Ref<UIHUDWealthBox> secondWealth;
    engine::Ref<UIHUDWealthBox> thirdWealth;

    // Shows and hides the wealth bar, the character card, the two back buttons and the side menu
    // as the layout wants them, then resets the boxes (SetDefaultWealthBox) and redraws
    // (UpdateHud, UpdateHeartRemainTime). ONLY_BACK_BUTTON leaves the lone back button alone;
    // DISABLE hides all five. A value outside the six changes no part and still redraws. (The
    // side menu's set-up and the offers and wish list that CHAR_INFO also refreshes come with the
    // lobby's work.)
    void SetHUDState(eHUDState state);
    // Box 1 hearts, box 2 in-app sapphires, box 3 coins.
    void SetDefaultWealthBox();
    // Shows a currency in box 1, 2 or 3; any other position logs an error and changes nothing.
    void SetWealthBox(int position, eWealthType type);
    // Redraws the character card's name and level and the three boxes from the account record.
    // A level of 1 or less is stored as 1 in the record and shown so.
    void UpdateHud();
    // Only while the bar is active in the scene: redraws the heart countdown of the three boxes.
    void UpdateHeartRemainTime();

    // Shows or hides the touch block and sets the back-key switch to the opposite.
    void SetTouchBlock(bool block);
    bool IsTouchBlocked() const;
    // The back caption: the page that going back would open (GetRouteManager).
    void SetBackButtonPreInfo();
    // The up caption: the main lobby's name.
    void SetUpButtonPreInfo();
    // Shows the help button when the current page or popup has a guide page. No page has one
    // until the game guides are built, so it hides the button.
    void SetHelpBtn();

    // The back button: the page's close while a tutorial's touch pointer ("TouchObject") is in
    // the scene, else the same action as the back key.
    void OnClickBack();
    // The up button: the page's up action while the pointer is there, else UIManager's.
    void OnClickUp();

    // The top-up handlers of the currency boxes (the wealth check's shortage popups confirm with
    // them): the in-app shop page on its sapphire tab (3), handed the tab again when it is the
    // current page; the charge popup for coins or hearts, recorded in the page's history.
    void OnClickAddSapphire();
    void OnClickAddCoin();
    void OnClickAddHeart();

    // Registers the template with the engine.
    static void RegisterTemplate();
};
