#pragma once
// The top bar: the layouts (SetHUDState) with the three currency boxes, the character card (name,
// level, VIP icon, flag, profile red dot, experience ring, profile frame), the wish-list gauge, the
// two personal offers with their countdowns, the redraws the account's currencies and the heart
// tick call (UpdateHud, UpdateHeartRemainTime), and the part the page stack drives: the
// full-screen touch block raised while a page is built, the back and up buttons with their
// captions, and the help button.
//
// Personal offers: eligibility is measured against the device's UTC clock, the countdowns against
// the server clock. Each kind counts down on its own one-second tick ("NewbbieOfferTimer",
// "CommonOfferTimer"), registered by name, so repeated refreshes keep one countdown per kind.
//
// Template: "UI/Components/UIHUD", built under "UI Root/HUD" by UIManager::UserInformationUI.
// Before the first SetHUDState the bar shows the lone back button and the up button, as the page
// stack uses them; the up button belongs to the paired back button (backBtn_combo) and shows and
// hides with it.

#include <string>

#include "core/eWealthType.h"
#include "engine/animator.h"
#include "engine/object.h"
#include "engine/widgets/label.h"
#include "engine/widgets/sprite.h"
#include "engine/widgets/texture.h"
#include "lobby/UIHUDSideMenu.h"
#include "lobby/UIHUDWealthBox.h"
#include "shop/UIHUDPersonalOffer.h"
#include "tables/ePersonalShopType.h"
#include "tables/eUIPage.h"
#include "ui/ITopBar.h"
#include "ui/NationalFlagTexture.h"
#include "ui/UIBase.h"
#include "ui/UINewNotice.h"
#include "ui/UserProfileCmp.h"
#include "ui/eHUDState.h"

class UIHUD : public UIBase, public ITopBar {
public:
    // Panel depth of the help button.
    static constexpr int defaultDepth = 190;

    // The layouts a page picks when it opens.
    using eHUDState = ::eHUDState;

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
    engine::Ref<UserProfileCmp> userProfileCmp;
    engine::Ref<engine::Label> nickName;
    engine::Ref<engine::Label> level;
    engine::Ref<engine::Label> level_lb;
    engine::Ref<NationalFlagTexture> nationalFlag;
    engine::Ref<UINewNotice> profileNewNotice;
    // Filled towards the next level, 0 to 1.
    engine::Ref<engine::Sprite> expCircle;
    engine::Ref<engine::GameObject> objWishList;
    // Filled with the share of owned wears of the saved wish-list sets, 0 to 1.
    engine::Ref<engine::Sprite> sprWishList;
    engine::Ref<UIHUDPersonalOffer> personalOffer;
    engine::Ref<UIHUDPersonalOffer> personalOfferForNewbbie;
    // The buttons under the card keep the visibility their template gives them.
    engine::Ref<engine::Label> lbComebackUser;
    engine::Ref<engine::GameObject> objComebackUser;
    engine::Ref<engine::GameObject> objComebackUserNewMark;
    engine::Ref<engine::Label> lbLuckyDay;
    engine::Ref<engine::GameObject> objLuckyday;
    engine::Ref<engine::GameObject> objLuckydayNewMark;
    engine::Ref<engine::GameObject> uiSubGrid;
    engine::Ref<engine::Texture> vipLevelTexture;
    engine::Ref<engine::Label> guideMissionLabel;
    engine::Ref<engine::GameObject> guideMissionObj;
    engine::Ref<engine::GameObject> guideNewMarkObj;
    engine::Ref<engine::Label> sequemtialAttLabel;
    engine::Ref<engine::GameObject> sequentialAttObj;
    engine::Ref<engine::GameObject> sequentialAttNewMarkObj;
    engine::Ref<engine::GameObject> sideMenuObj;
    engine::Ref<UIHUDSideMenu> sideMenuInstance;
    engine::Ref<engine::GameObject> objHelp;
    // The back and home buttons' animators; a tap fires their "Click".
    engine::Ref<engine::Animator> backBtnAnim;
    engine::Ref<engine::Animator> upBtnAnim;
    engine::Ref<UIHUDWealthBox> firstWealth;
    engine::Ref<UIHUDWealthBox> secondWealth;
    engine::Ref<UIHUDWealthBox> thirdWealth;

    // Shows and hides the wealth bar, the character card, the two back buttons and the side menu
    // as the layout wants them, then resets the boxes (SetDefaultWealthBox) and redraws
    // (UpdateHud, UpdateHeartRemainTime). ONLY_BACK_BUTTON leaves the lone back button alone;
    // DISABLE hides all five. CHAR_INFO also sets the side menu up, recomputes the wish-list gauge
    // and refreshes the personal offers; SIDE_MENU sets the side menu up. A value outside the six
    // changes no part and still redraws.
    void SetHUDState(eHUDState state) override;
    // Box 1 hearts, box 2 in-app sapphires, box 3 coins, each with its panel closed.
    void SetDefaultWealthBox();
    // Shows a currency in box 1, 2 or 3; any other position logs an error and changes nothing.
    void SetWealthBox(int position, eWealthType type) override;
    // Redraws the character card and the three boxes from the account record. A level of 1 or
    // less is stored as 1 in the record and shown so. The experience ring with a target of 0
    // shows 0; its fill is kept within 0..1.
    void UpdateHud() override;
    // Dresses the profile thumbnail's character in the player's own look (wearUserDic).
    void UpdataHUDCharacter();
    // The wish-list gauge: owned / all wears of the saved sets (a wear in two sets counts twice);
    // 0 when there are none. A set id the set table lacks is logged and skipped.
    void UpdateHUDWishList() override;
    // Only while the bar is active in the scene: redraws the heart countdown of the three boxes.
    void UpdateHeartRemainTime();

    // Personal offers: rebuilds the live list of one kind in DataManager::myPersonalShopItems and
    // answers whether an offer of that kind is live and not yet bought. Any other kind: false,
    // nothing changed.
    bool CheckPersonalShop(ePersonalShopType type) override;
    // Hides both offer buttons, checks both kinds and shows each live kind's button counting down
    // from the largest remainder of its rows; newbie at (88, -180), common below it or in its
    // place when no newbie offer is live.
    void RefreshPersonalShop() override;

    // Shows or hides the touch block and sets the back-key switch to the opposite.
    void SetTouchBlock(bool block) override;
    bool IsTouchBlocked() const override;
    // The back caption: the page that going back would open (GetRouteManager).
    void SetBackButtonPreInfo() override;
    // The up caption: the main lobby's name.
    void SetUpButtonPreInfo() override;
    // Shows the help button, at its own depth, when the current page has a guide
    // (CorvenaGuideButton::GetPageGuide); hides it otherwise.
    void SetHelpBtn() override;
    void SetHelpBtnActive(bool active) override;
    // 0 puts the help button back at its own depth (SetHelpBtn); any other order sets its
    // panel's depth to order / 10 and its sorting order to the order.
    void SetHelpBtnSortOrder(int order) override;
    // Shows or hides the lone back button and hides the paired one (story cut-ins).
    void SetBackBtn(bool shown) override;
    // CorvenaGuideButton::GetPageGuide names a guide.
    bool HasPageGuide() const override;
    // Through the side menu under sideMenuObj; nothing when its template made none.
    void UpdateSideMenuNewMarkAll() override;
    void UpdateSideMenuNewMark(eSideMenuType menu) override;
    void SetLuckydayNewMark(bool shown) override;
    engine::GameObject* ShownBackButton() const override;
    engine::GameObject* HomeBackButton() const override;
    engine::GameObject* HelpButton() const override;
    engine::GameObject* SideMenuSlot(int menuType) const override;

    // The back button: the page's close while a tutorial's touch pointer ("TouchObject") is in
    // the scene, else the same action as the back key.
    void OnClickBack();
    // The up button: the page's up action while the pointer is there, else UIManager's.
    void OnClickUp();

    // Captions with the name of a page ("contentname_" + the page's name) or with a text.
    void OverrideBackButtonLabel(eUIPage page) override;
    void OverrideBackButtonLabel(const std::string& text) override;
    void OverrideUpButtonLabel(eUIPage page);

    // The profile button: the own profile from the server, then the profile popup on its info
    // view. A failed request is reported by the request layer and opens nothing.
    void OnClickProfile();
    void RequestGetProfileCallBack(const ParameterArray& answer);
    // The wish-list button: the wish list from the server, then its popup.
    void OnClickedWishList();
    // The two offer buttons: the personal-offer popup of their kind.
    void OnClickPersonalOfferForNewbbie();
    void OnClickPersonalOffer();
    void OnClickGoToLuckyShop();
#ifdef RUNWAY_QA_TOOLS
    // Testers' buttons. 2: `pick` draws of vending machine 2 paid as the player can; 3 and 4: the
    // machine's probability and pity tables; 5: the vending shop (the argument is not used); 6:
    // the machine's reward list.
    void OnClickTestBtn2(int pick);
    void OnClickTestBtn3(int vending_id);
    void OnClickTestBtn4(int vending_id);
    void OnClickTestBtn5(int vending_id);
    void OnClickTestBtn6(int vending_id);
    // The brand-zone test page.
    void OnClickGoToDesignerFavorTestPage();
#endif
    // The brand zone's shortcut: its main list, without parameters.
    void GoToBrandZoneMain();

    void OnAwake() override;

    // The top-up handlers of the currency boxes (the wealth check's shortage popups confirm with
    // them): the in-app shop page on its sapphire tab (3), handed the tab again when it is the
    // current page; the charge popup for coins or hearts, recorded in the page's history.
    void OnClickAddSapphire() override;
    void OnClickAddCoin() override;
    void OnClickAddHeart() override;

    // Registers the template with the engine.
    static engine::GameObject* BuildTemplate(engine::GameObject* parent);

    // ---- help button ----
    // The help button: the current page's guide page in the in-app web view; a guide whose key
    // has no text is logged ("help page url is empty : " + its name) and opens nothing.
    void OnClickedHelp();

private:
    // UpdateHud's character card, without the boxes.
    void DrawCard();
    // The heart tick's announcement in the main lobby, with the hearts it added.
    void OnHeartTicked(int added);
};
