/*
 * Runs the bar that lies over the pages: back and up buttons, the player's card, three currency
 * boxes, the side menu, the help button and a touch block. SetHUDState picks the visible parts and
 * refreshes them from the player data held by DataManager. OnAwake ties the same drawing to the
 * data and heart signals, so a change redraws the bar without a page asking. The click handlers
 * pass on to UIManager, NetworkManager or ContentsMoveManager. BuildTemplate assembles the object
 * tree in code and fills the references that the drawing and click code works on.
 */
#include "lobby/UIHUD.h"

#include <algorithm>
#include <optional>
#include <string>

#include "core/GameManager.h"
#include "core/ResourceManager.h"
#include "core/SoundManager.h"
#include "core/TextFormat.h"
#include "core/Utils.h"
#include "engine/log.h"
#include "engine/templates.h"
#include "engine/widgets/grid.h"
#include "engine/widgets/panel.h"
#include "engine/widgets/touch_listener.h"
#include "lobby/ContentsMoveManager.h"
#include "lobby/CorvenaGuideButton.h"
#include "lobby/CorvenaNewMarkManager.h"
#include "lobby/GetRouteManager.h"
#include "net/NetworkManager.h"
#include "player/DataManager.h"
#include "player/answers/RecvGetProfile.h"
#include "tables/TableManager.h"
#include "tables/TableText.h"
#include "ui/UICommonGrid.h"
#include "ui/UIManager.h"
#include "ui/UIRefs.h"
#include "ui/UITemplateKit.h"

using UIRefs::SetShown;

namespace {

// Which of the five parts a layout shows.
struct Layout {
    bool topGoods;
    bool charInfo;
    // The solo and the combined back button are built at the same spot, so no layout sets both
    // this and backCombo.
    bool backSolo;
    bool backCombo;
    bool sideMenu;
};

}  // namespace

// The cast gives null when there is no top bar or it is of another type, so callers must test the
// result.
UIHUD* UIManager::UserInformationUI() {
    return dynamic_cast<UIHUD*>(TopBar());
}

UIHUD* UIManager::PeekUserInformationUI() const {
    return dynamic_cast<UIHUD*>(PeekTopBar());
}

// Visibility comes first, then the refresh. The three calls at the end run for every state,
// DISABLE included, so the boxes and the card are already current when a later state shows them
// again.
void UIHUD::SetHUDState(eHUDState state) {
    const auto layout = [state]() -> std::optional<Layout> {
        switch (state) {
            case eHUDState::CHAR_INFO:
                // Values follow the field order of Layout: here the currencies, the card and the
                // side menu are on and both back buttons are off.
                return Layout{true, true, false, false, true};
            case eHUDState::BACK_BUTTON_WITH_WEALTH:
                return Layout{true, false, false, true, false};
            case eHUDState::ONLY_BACK_BUTTON:
                return Layout{false, false, true, false, false};
            case eHUDState::SIDE_MENU:
                return Layout{true, false, false, true, true};
            case eHUDState::DISABLE:
                return Layout{false, false, false, false, false};
            case eHUDState::BOTH_BACK_HOME_BTN:
                return Layout{false, false, false, true, false};
        }
        // A value outside the listed states leaves the visibility of the parts as it was, while
        // the refresh further down still runs.
        return std::nullopt;
    }();
    if (layout) {
        SetShown(topGoods, layout->topGoods);
        SetShown(charInfo, layout->charInfo);
        SetShown(backBtn_solo, layout->backSolo);
        SetShown(backBtn_combo, layout->backCombo);
        // The up button is the other half of the pair.
        SetShown(upBtn, layout->backCombo);
        SetShown(sideMenuObj, layout->sideMenu);
    }
    if (state == eHUDState::CHAR_INFO || state == eHUDState::SIDE_MENU) {
        if (UIHUDSideMenu* menu = sideMenuInstance.Get()) {
            menu->SIdeMenuInit();
        }
    }
    // The only state that shows the card, so the wish list gauge and the shortcut grid under it
    // are refreshed for this state alone.
    if (state == eHUDState::CHAR_INFO) {
        UpdateHUDWishList();
        if (uiSubGrid) {
            if (auto* grid = uiSubGrid->GetComponent<engine::Grid>()) {
                grid->Reposition();
            }
        }
        RefreshPersonalShop();
    }
    // The boxes are drawn afresh by their reset: only the card is left to redraw.
    SetDefaultWealthBox();
    DrawCard();
    UpdateHeartRemainTime();
}

// Undoes whatever currencies a page chose through SetWealthBox. The types are assigned first and
// the boxes reset afterwards; SetHUDState relies on that reset for drawing them.
void UIHUD::SetDefaultWealthBox() {
    SetWealthBox(1, eWealthType::heart);
    SetWealthBox(2, eWealthType::inapp_sapphire);
    SetWealthBox(3, eWealthType::coin);
    for (const engine::Ref<UIHUDWealthBox>& box : {firstWealth, secondWealth, thirdWealth}) {
        if (box) {
            box->InitSubWealthBox();
        }
    }
}

// Positions count from 1, left to right as the boxes are built: position 2 picks boxes[1], the
// second box. A position outside 1 to 3 is logged and changes nothing; a box that has not been
// built is passed over silently.
void UIHUD::SetWealthBox(int position, eWealthType type) {
    UIHUDWealthBox* boxes[] = {firstWealth.Get(), secondWealth.Get(), thirdWealth.Get()};
    // Has to come before the lookup, because position - 1 would otherwise point outside the
    // three-element array.
    if (position < 1 || position > 3) {
        engine::Log::Error("UIHUD",
                           "SetWealthBox : no wealth box at position " + std::to_string(position));
        return;
    }
    if (UIHUDWealthBox* box = boxes[position - 1]) {
        box->SetWealth(type);
    }
}

// Runs on each userInfoChanged and when hearts were gained. It assigns no currency types, so the
// set a page chose with SetWealthBox stays in place, unlike after SetDefaultWealthBox.
void UIHUD::UpdateHud() {
    DrawCard();
    for (const engine::Ref<UIHUDWealthBox>& box : {firstWealth, secondWealth, thirdWealth}) {
        if (box) {
            box->UpdateWealthBox();
        }
    }
}

// Draws from the shared player record, taken by reference, which must exist by the time this runs.
// Each widget is tested separately, so a bar with some parts missing still draws the others.
void UIHUD::DrawCard() {
    PlayerData& info = *DataManager::Instance().m_cMyInfo;
    Utils::SetNicknameLabel(nickName.Get(), info.nickname);
    // A level of 0 or below is raised to 1 in the shared record itself and not just on the label,
    // so later readers of the record see 1 too.
    if (info.level <= 1) {
        info.level = 1;
    }
    if (level_lb) {
        level_lb->SetText("Lv.");
    }
    if (level) {
        level->SetText(std::to_string(info.level));
    }
    // The picture is found by name: VIP level 3 asks for "vip_rank_3_small".
    if (vipLevelTexture) {
        vipLevelTexture->SetImage(ResourceManager::Instance().GetOtherIconTexture(
            "vip_rank_" + std::to_string(DataManager::Instance().serverVipData.level) + "_small",
            true));
    }
    if (nationalFlag) {
        nationalFlag->Set(info.profile_country_code);
    }
    if (profileNewNotice) {
        const bool mark = CorvenaNewMarkManager::Instance().CheckProfileNewmark();
        profileNewNotice->Owner()->SetActive(mark);
        profileNewNotice->SetEventNotice(mark);
    }
    if (expCircle) {
        // A target of 0 (the last level, or a record not filled yet) must not divide by zero.
        float fill = 0.0f;
        if (info.target_exp > 0) {
            fill = static_cast<float>(info.current_exp) / static_cast<float>(info.target_exp);
        }
        // With 50 of 200 experience the ring is a quarter full. With 250 of 200 the quotient is
        // 1.25, which the clamp cuts to a full ring.
        expCircle->SetFillAmount(std::clamp(fill, 0.0f, 1.0f));
    }
    if (userProfileCmp) {
        userProfileCmp->SetFrame(info.using_album);
    }
}

// The gauge is the owned share of the pieces in all wished sets. A piece found in two wished sets
// counts once for each, and owning several copies of a piece still counts as one. With sets of 4
// and 6 pieces and 5 of them owned, total is 10 and the gauge stands at 0.5.
void UIHUD::UpdateHUDWishList() {
    const auto& sets = TableManager::Instance().wearSetDataDic;
    const DataManager& data = DataManager::Instance();
    int total = 0;
    int owned = 0;
    for (const auto& [slot, entry] : data.serverWishList) {
        // A slot with id 0 has no set to look up and adds nothing, without a log line.
        if (entry.saved_set_id == 0) {
            continue;
        }
        auto set = sets.find(entry.saved_set_id);
        // A set id that the tables do not know is logged and left out of both sums, so it cannot
        // keep the gauge from filling up.
        if (set == sets.end()) {
            engine::Log::Debug("UIHUD", "can not found set id : " +
                                            std::to_string(entry.saved_set_id));
            continue;
        }
        for (const auto& [type, wearId] : set->second.GetWearSetDic()) {
            ++total;
            if (data.GetUserItemCount(eUserItemType::wear, wearId) > 0) {
                ++owned;
            }
        }
    }
    // With no wished pieces the gauge is empty; the test avoids dividing 0 by 0. The casts are
    // needed as well, since whole-number division would give 0 for any share below 1.
    const float fill = total == 0 ? 0.0f : static_cast<float>(owned) / static_cast<float>(total);
    if (sprWishList) {
        sprWishList->SetFillAmount(fill);
    }
    engine::Log::Debug("UIHUD", TextFormat::Format("WishList update hud : {0} / {1} => {2}",
                                                   {owned, total, fill}));
}

// Skips the boxes while the bar or one of its parents is switched off. A bar that comes back gets
// its countdown from the next heart tick or the next SetHUDState.
void UIHUD::UpdateHeartRemainTime() {
    if (!Owner()->ActiveInHierarchy()) {
        return;
    }
    for (const engine::Ref<UIHUDWealthBox>& box : {firstWealth, secondWealth, thirdWealth}) {
        if (box) {
            box->UpdateHeartRemainTime();
        }
    }
}

// The Android back button is not a touch and would pass the block object, so its flag is switched
// along with it, even if the object is missing. Calls are not counted: after two calls with true,
// a single false lifts the block.
void UIHUD::SetTouchBlock(bool block) {
    if (touchBlock) {
        touchBlock->SetActive(block);
    }
    UIManager::Instance().isEnableAndroidBackButton = !block;
}

// Asks for the hierarchy state and not the object's own switch: a block turned on under a hidden
// bar covers nothing and gives false here.
bool UIHUD::IsTouchBlocked() const {
    return touchBlock && touchBlock->ActiveInHierarchy();
}

void UIHUD::SetBackButtonPreInfo() {
    if (backBtnPreInfoLabel) {
        backBtnPreInfoLabel->SetText(GetRouteManager::Instance().SetBackButtonPreInfo());
    }
}

void UIHUD::SetUpButtonPreInfo() {
    if (upBtnPreInfoLabel) {
        upBtnPreInfoLabel->SetText(GetRouteManager::Instance().GetUpButtonTargetPageName());
    }
}

// Decides the help button anew from the current page's guide and puts it back to the default depth
// and sorting order, so it undoes earlier calls of SetHelpBtnActive and SetHelpBtnSortOrder.
void UIHUD::SetHelpBtn() {
    if (!objHelp) {
        return;
    }
    const eGuideContents guide = CorvenaGuideButton::GetPageGuide();
    if (guide == eGuideContents::None) {
        objHelp->SetActive(false);
        return;
    }
    objHelp->SetActive(true);
    if (auto* panel = objHelp->GetComponent<engine::Panel>()) {
        panel->SetDepth(defaultDepth);
        panel->SetSortingOrder(defaultDepth * 10);
    }
    // The theatre's designer detail covers the spot the help button takes; it has no guide of
    // its own. The detail is the page template's child "objDesignerDetail".
    UIManager& ui = UIManager::Instance();
    const auto current = ui.GetCurrentUIBaseInfo();
    if (guide == eGuideContents::TheatreMain && current &&
        current->pageEnum == eUIPage::UICreationTheaterMain) {
        const auto* page = ui.GetCurrentPageInstance<UIPage>();
        const engine::GameObject* detail =
            page != nullptr ? page->Owner()->FindChild("objDesignerDetail") : nullptr;
        // The button was switched on further up and is taken back here. The detail is looked at
        // only during this call: opening or closing it later does not move the button until
        // SetHelpBtn runs again. Without a page instance or without that child the button stays
        // shown.
        if (detail != nullptr && detail->ActiveSelf()) {
            objHelp->SetActive(false);
        }
    }
}

// Asks for the guide at the moment of the click instead of keeping the one SetHelpBtn saw, so the
// guide opened fits the page shown then.
void UIHUD::OnClickedHelp() {
    CorvenaGuideButton::OpenGuidePage(CorvenaGuideButton::GetPageGuide());
}

// Changes visibility only, without asking whether the page has a guide; it holds until SetHelpBtn
// decides again.
void UIHUD::SetHelpBtnActive(bool active) {
    SetShown(objHelp, active);
}

// Order 0 stands for the default and goes through SetHelpBtn, which may also show or hide the
// button. Any other order leaves visibility alone and derives the depth from it: 250 gives depth
// 25, the reverse of the factor 10 in SetHelpBtn. The division drops the remainder, so 255 also
// gives depth 25 and differs only in its sorting order.
void UIHUD::SetHelpBtnSortOrder(int order) {
    if (order == 0) {
        SetHelpBtn();
        return;
    }
    if (!objHelp) {
        return;
    }
    if (auto* panel = objHelp->GetComponent<engine::Panel>()) {
        panel->SetDepth(order / 10);
        panel->SetSortingOrder(order);
    }
}

// Steps outside the layouts of SetHUDState. The combined button and the up button go off in both
// cases, so the combined one cannot lie on the solo one, and false leaves no navigation button at
// all.
void UIHUD::SetBackBtn(bool shown) {
    SetShown(backBtn_solo, shown);
    SetShown(backBtn_combo, false);
    SetShown(upBtn, false);
}

bool UIHUD::HasPageGuide() const {
    return CorvenaGuideButton::GetPageGuide() != eGuideContents::None;
}

void UIHUD::UpdateSideMenuNewMarkAll() {
    if (!sideMenuObj) {
        return;
    }
    if (auto* menu = sideMenuObj->GetComponentInChildren<UIHUDSideMenu>(true)) {
        menu->UpdateNewMarkAll();
    }
}

void UIHUD::UpdateSideMenuNewMark(eSideMenuType menu) {
    if (!sideMenuObj) {
        return;
    }
    if (auto* side = sideMenuObj->GetComponentInChildren<UIHUDSideMenu>(true)) {
        side->UpdateNewMark(menu);
    }
}

void UIHUD::SetLuckydayNewMark(bool shown) {
    SetShown(objLuckydayNewMark, shown);
}

// Falls back to the combined button whenever the solo one is not visible, without checking the
// combined one. The result may therefore be hidden, or null if that button was not built.
engine::GameObject* UIHUD::ShownBackButton() const {
    return backBtn_solo && backBtn_solo->ActiveInHierarchy() ? backBtn_solo.Get()
                                                             : backBtn_combo.Get();
}

engine::GameObject* UIHUD::HomeBackButton() const {
    return backBtn_combo.Get();
}

engine::GameObject* UIHUD::HelpButton() const {
    return objHelp.Get();
}

// Takes the menu type as a plain number and compares it with each slot's type cast to int. Only
// direct children of the grid are searched, children without a slot component are passed over and
// the first match wins. Null means no side menu, no grid or no slot of that type.
engine::GameObject* UIHUD::SideMenuSlot(int menuType) const {
    const UIHUDSideMenu* side = sideMenuInstance.Get();
    engine::GameObject* grid = side && side->sidemenuGrid ? side->sidemenuGrid->Owner() : nullptr;
    if (grid == nullptr) {
        return nullptr;
    }
    for (size_t i = 0; i < grid->ChildCount(); ++i) {
        auto* slot = grid->Child(i)->GetComponent<UIHUDSidemenuSlot>();
        if (slot != nullptr && static_cast<int>(slot->sidemenuType) == menuType) {
            return slot->Owner();
        }
    }
    return nullptr;
}

void UIHUD::OverrideBackButtonLabel(eUIPage page) {
    OverrideBackButtonLabel(TableText::GetString("contentname_" + std::string(UIPageName(page))));
}

// Writes to the same label as SetBackButtonPreInfo, so the last of the two to run decides the
// text; a page that overrides it must do so after the route text has been set.
void UIHUD::OverrideBackButtonLabel(const std::string& text) {
    if (backBtnPreInfoLabel) {
        backBtnPreInfoLabel->SetText(text);
    }
}

void UIHUD::OverrideUpButtonLabel(eUIPage page) {
    if (upBtnPreInfoLabel) {
        upBtnPreInfoLabel->SetText(
            TableText::GetString("contentname_" + std::string(UIPageName(page))));
    }
}

// The figure exists only if its template could be instantiated in BuildProfileThumbnail; without
// it there is nothing to dress and the call does nothing.
void UIHUD::UpdataHUDCharacter() {
    if (userProfileCmp && userProfileCmp->model) {
        userProfileCmp->model->Initialize(eCharacterDataType::WearUserDic);
    }
}

void UIHUD::OnClickProfile() {
    SoundManager::Instance().PlaySFX(eSoundID::sfx_button_touch_01);
    // The answer may arrive after the bar has been destroyed, so the callback holds this reference
    // and resolves it before use instead of capturing the raw pointer.
    engine::Ref<UIHUD> self(this);
    DataManager::Instance().GetMyProfile([self](const RecvGetProfile* profile) {
        // Null: the request failed and its error popup is up.
        if (profile == nullptr) {
            return;
        }
        if (UIHUD* hud = self.Get()) {
            // The profile becomes the first element of the parameter array, which
            // RequestGetProfileCallBack reads back as answer[0].
            hud->RequestGetProfileCallBack(Utils::ToParameter(*profile));
        }
    });
}

void UIHUD::RequestGetProfileCallBack(const ParameterArray& answer) {
    // The popup call reads answer[0], so an empty array has to be turned away first.
    if (answer.empty()) {
        return;
    }
    constexpr int kProfileInfoView = 0;  // UIPopupProfile::eType::info
    UIManager::Instance().AddPopup(eUIPopup::UIPopupProfile,
                                   Utils::ToParameter(answer[0], kProfileInfoView), true);
}

// The popup is opened from the reply and not from the click, so the request is over by then. The
// callback captures nothing of the bar and can run even if the bar has gone meanwhile.
void UIHUD::OnClickedWishList() {
    NetworkManager::Instance().RequestGetWishList([](const ParameterArray&) {
        constexpr int kWishListView = 0;  // UIPopupWishList::eType::wishList
        UIManager::Instance().AddPopup(eUIPopup::UIPopupWishlist,
                                       Utils::ToParameter(kWishListView, 0), true);
    });
}

// Both offer buttons open the same popup; the type passed along is the only difference between
// this handler and the next.
void UIHUD::OnClickPersonalOfferForNewbbie() {
    UIManager::Instance().AddPopup(eUIPopup::UIPopupPersonalShop,
                                   Utils::ToParameter(ePersonalShopType::Newbie), true);
}

void UIHUD::OnClickPersonalOffer() {
    UIManager::Instance().AddPopup(eUIPopup::UIPopupPersonalShop,
                                   Utils::ToParameter(ePersonalShopType::Common), true);
}

void UIHUD::OnClickGoToLuckyShop() {
    ContentsMoveManager::Instance().EnterContents(eContentsType::LuckyShop);
}

void UIHUD::GoToBrandZoneMain() {
    UIManager::Instance().AddUIBaseInfo(UIBaseInfo::Make(eUIPage::UIBrandZoneMain), {});
}

// Sets up what stays for the bar's whole life: the signal connections and the fixed captions.
// Texts that follow the player's data are left to DrawCard and the boxes.
void UIHUD::OnAwake() {
    // The floors below announce what the bar shows, and it redraws itself.
    DataManager::userInfoChanged.Connect(*this, [this] { UpdateHud(); });
    GameManager::heartTicked.Connect(*this, [this](int added) { OnHeartTicked(added); });
    SetShown(touchBlock, false);
    if (lbComebackUser) {
        lbComebackUser->SetText(TableText::GetString("content_name_comeback_user"));
    }
    if (lbLuckyDay) {
        lbLuckyDay->SetText(TableText::GetString("content_name_luckyday"));
    }
    if (guideMissionLabel) {
        guideMissionLabel->SetText(TableText::GetString("guide_mission_title"));
    }
}

// A tick that added no hearts changes no amount, so the full redraw is kept for ticks that did. On
// the story page, or with no current page, the countdown call is left out, but gained hearts still
// redraw the amounts.
void UIHUD::OnHeartTicked(int added) {
    if (added > 0) {
        UpdateHud();
    }
    // The story page keeps the bar's countdown as it is.
    const UIManager::BaseInfoPtr page = UIManager::Instance().GetCurrentUIBaseInfo();
    if (page != nullptr && page->pageEnum != eUIPage::UIStory) {
        UpdateHeartRemainTime();
    }
}

namespace {

// The trigger both button animators take: their press animation.
constexpr const char* kClickTrigger = "Click";

void FireClick(const engine::Ref<engine::Animator>& animator) {
    if (animator) {
        animator->Play(kClickTrigger);
    }
}

// A button's animator with its press animation, the length the template gives it.
engine::Animator* ClickAnimator(engine::GameObject* button) {
    auto* animator = button->AddComponent<engine::Animator>();
    animator->AddState(engine::AnimationState{kClickTrigger, 0.2f, false, {}});
    return animator;
}

}  // namespace

void UIHUD::OnClickBack() {
    FireClick(backBtnAnim);
    SoundManager::Instance().PlaySFX(eSoundID::sfx_button_touch_01);
    UIManager& ui = UIManager::Instance();
    // An object of this name anywhere in the scene turns the press into closing the current page.
    // The manager's own back action is then skipped, even when there is no page instance to close.
    if (engine::GameObject::Find("TouchObject") != nullptr) {
        if (auto* page = ui.GetCurrentPageInstance<UIPage>()) {
            page->OnClose();
        }
        return;
    }
    ui.BackButtonAction();
}

void UIHUD::OnClickUp() {
    SoundManager::Instance().PlaySFX(eSoundID::sfx_button_touch_01);
    FireClick(upBtnAnim);
    UIManager& ui = UIManager::Instance();
    // The same split as in OnClickBack: while the object exists the page's OnMoveUp handles the
    // press, otherwise the manager's up action does.
    if (engine::GameObject::Find("TouchObject") != nullptr) {
        if (auto* page = ui.GetCurrentPageInstance<UIPage>()) {
            page->OnMoveUp();
        }
        return;
    }
    ui.UpButtonAction();
}

namespace {

// A box of the wealth bar: icon, amount, maximum and countdown, the plus button and the panel of
// related currencies below it (slots 1 to 3); every box starts as none with its panel hidden.
UIHUDWealthBox* WealthBox(const std::string& name, engine::GameObject* parent,
                          engine::Vec2 position) {
    namespace kit = UITemplateKit;
    engine::Sprite* background =
        kit::Sprite(name, parent, position, {100.0f, 50.0f}, engine::Color{1.0f, 1.0f, 1.0f, 0.8f});
    engine::GameObject* object = background->Owner();
    auto* box = object->AddComponent<UIHUDWealthBox>();
    engine::Ref<UIHUDWealthBox> weak(box);
    engine::TouchListener::Get(*object)->onClick = [weak](const engine::TouchEvent&) {
        if (UIHUDWealthBox* live = weak.Get()) {
            live->OnClickShowSubWealth();
        }
    };
    box->wealthIconTexture =
        kit::Texture("wealthIconTexture", object, {-35.0f, 0.0f}, {30.0f, 30.0f});
    box->countLabel = kit::Label("countLabel", object, {5.0f, 8.0f}, {60.0f, 24.0f},
                                 UIHUDWealthBox::otherFontSize);
    box->maxCountLabel = kit::Label("maxCountLabel", object, {35.0f, 8.0f}, {40.0f, 24.0f}, 18);
    box->timeLabel = kit::Label("timeLabel", object, {5.0f, -14.0f}, {80.0f, 20.0f}, 16);
    box->timeLabel->SetEnabled(false);
    // Depths form a ladder inside the box: icon and texts 1, the plus button's face 2, its sign
    // and the panel 3, the panel's rows 4. A new part needs a step above whatever it has to cover.
    for (engine::Widget* part : std::initializer_list<engine::Widget*>{
             box->wealthIconTexture.Get(), box->countLabel.Get(), box->maxCountLabel.Get(),
             box->timeLabel.Get()}) {
        part->SetDepth(1);
    }

    CustomButton* add = kit::Button("addButton", object, {45.0f, -18.0f}, {24.0f, 24.0f});
    kit::Sign(add, "icon_plus")->SetDepth(3);
    add->Owner()->GetComponent<engine::Sprite>()->SetDepth(2);
    box->addButton = add->Owner()->AddComponent<CommonButtonCtrl>();

    engine::Sprite* panel = kit::Sprite("subWealthParentObj", object, {0.0f, -70.0f},
                                        {110.0f, 90.0f}, engine::Color{0.2f, 0.2f, 0.25f, 0.9f});
    panel->SetDepth(3);
    box->subWealthParentObj = panel->Owner();
    box->subWealthBgWidget = panel;
    // Slots are numbered from 1 to 3, so the arrays have four elements and index 0 stays empty.
    // Code that walks these arrays must start at 1 or test each element.
    box->subWealthObjArr.resize(4);
    box->subWealthIconArr.resize(4);
    box->subWealthCntLabelArr.resize(4);
    for (int slot = 1; slot <= 3; ++slot) {
        // The heights come out as 25, 0 and -25 for slots 1, 2 and 3: three rows centred on the
        // panel, each 22 units high in a 25-unit step.
        engine::GameObject* row = kit::Object("subWealth" + std::to_string(slot), panel->Owner(),
                                              {0.0f, 50.0f - 25.0f * static_cast<float>(slot)});
        box->subWealthObjArr[slot] = row;
        box->subWealthIconArr[slot] =
            kit::Texture("subWealthIcon", row, {-35.0f, 0.0f}, {22.0f, 22.0f});
        box->subWealthCntLabelArr[slot] =
            kit::Label("subWealthCntLabel", row, {10.0f, 0.0f}, {70.0f, 22.0f}, 16);
        box->subWealthIconArr[slot]->SetDepth(4);
        box->subWealthCntLabelArr[slot]->SetDepth(4);
        box->subWealthCntLabelArr[slot]->SetColor(engine::Color{1.0f, 1.0f, 1.0f, 1.0f});
        // Rows are hidden one by one besides the panel itself, so opening the panel shows only the
        // rows that have been switched on.
        row->SetActive(false);
    }
    panel->Owner()->SetActive(false);
    return box;
}

// A button of the character card whose visibility the template decides: the label and the red
// dot are named after the fields, and the button starts hidden.
engine::GameObject* CardButton(const std::string& name, engine::GameObject* parent,
                               engine::Ref<engine::Label>& label, const std::string& labelName,
                               engine::Ref<engine::GameObject>& newMark,
                               const std::string& newMarkName) {
    namespace kit = UITemplateKit;
    // No position is given because the parent is the shortcut grid, which places its children when
    // SetHUDState has it reposition them.
    CustomButton* button = kit::Button(name, parent, {}, {70.0f, 70.0f}, labelName);
    // label and newMark are reference parameters, so these assignments fill the bar's own fields,
    // which OnAwake and SetLuckydayNewMark use later.
    label = kit::Caption(button, labelName);
    if (label) {
        label->SetFontSize(14);
    }
    newMark = kit::Sprite(newMarkName, button->Owner(), {28.0f, 28.0f}, {14.0f, 14.0f},
                          engine::Color{0.9f, 0.1f, 0.1f, 1.0f})
                  ->Owner();
    newMark->SetActive(false);
    button->Owner()->SetActive(false);
    return button->Owner();
}

// A personal-offer button with its countdown label, hidden until an offer is live.
UIHUDPersonalOffer* OfferButton(const std::string& name, engine::GameObject* parent) {
    namespace kit = UITemplateKit;
    // The position is fixed here and not passed in, so both offer buttons land on the same place
    // of the card.
    CustomButton* button = kit::Button(name, parent, {88.0f, -180.0f}, {110.0f, 150.0f});
    auto* offer = button->Owner()->AddComponent<UIHUDPersonalOffer>();
    offer->sprite = button->Owner()->GetComponent<engine::Sprite>();
    offer->label = kit::Label("label", button->Owner(), {0.0f, -55.0f}, {110.0f, 30.0f}, 18);
    offer->label->SetDepth(1);
    button->Owner()->SetActive(false);
    return offer;
}

}  // namespace

namespace {

namespace kit = UITemplateKit;

// The back, up and combined back buttons at the bar's left.
void BuildNavigation(UIHUD* hud, engine::GameObject* root) {
    // The solo back button and the up button are built shown and only the combined one is hidden,
    // until the first SetHUDState brings all three in line with its layout.
    CustomButton* back = kit::Button("backBtn_solo", root, {-280.0f, 590.0f}, {140.0f, 70.0f},
                                     "backBtnPreInfoLabel");
    hud->backBtn_solo = back->Owner();
    hud->backBtnPreInfoLabel = kit::Caption(back, "backBtnPreInfoLabel");
    kit::Icon("icon", back->Owner(), {-52.0f, 0.0f}, {30.0f, 30.0f}, "icon_hud_back")->SetDepth(1);
    kit::Bind(back, hud, &UIHUD::OnClickBack);
    hud->backBtnAnim = ClickAnimator(back->Owner());

    CustomButton* up =
        kit::Button("upBtn", root, {-130.0f, 590.0f}, {140.0f, 70.0f}, "upBtnPreInfoLabel");
    hud->upBtn = up->Owner();
    hud->upBtnPreInfoLabel = kit::Caption(up, "upBtnPreInfoLabel");
    // At the button's left, clear of a short caption.
    kit::Icon("icon", up->Owner(), {-50.0f, 0.0f}, {30.0f, 30.0f}, "icon_hud_home")->SetDepth(1);
    kit::Bind(up, hud, &UIHUD::OnClickUp);
    hud->upBtnAnim = ClickAnimator(up->Owner());

    // Has the place, size and click handler of backBtn_solo, so the two can stand in for each
    // other. It carries only a centred icon: the label that SetBackButtonPreInfo writes to belongs
    // to the solo button.
    CustomButton* combo = kit::Button("backBtn_combo", root, {-280.0f, 590.0f}, {140.0f, 70.0f});
    hud->backBtn_combo = combo->Owner();
    kit::Icon("icon", combo->Owner(), {}, {40.0f, 40.0f}, "icon_hud_back")->SetDepth(1);
    kit::Bind(combo, hud, &UIHUD::OnClickBack);
    hud->backBtn_combo->SetActive(false);
}

// The profile button: the player's framed thumbnail, the level ring and the profile's red dot.
void BuildProfileThumbnail(UIHUD* hud, engine::GameObject* card) {
    CustomButton* profile = kit::Button("userProfileCmp", card, {-80.0f, 0.0f}, {70.0f, 70.0f});
    kit::Bind(profile, hud, &UIHUD::OnClickProfile);
    hud->userProfileCmp = profile->Owner()->AddComponent<UserProfileCmp>();
    hud->userProfileCmp->texFrame = kit::Texture("texFrame", profile->Owner(), {}, {76.0f, 76.0f});
    hud->userProfileCmp->texFrame->SetDepth(1);
    hud->userProfileCmp->texFrame->Owner()->SetActive(false);
    // The player's character, shoulders up, inside the frame.
    engine::GameObject* panel = kit::Object("characterPanel", profile->Owner(), {}, {70.0f, 70.0f});
    auto* clip = panel->AddComponent<engine::Panel>();
    clip->SetClipping(engine::Clipping::Clip);
    // A window of 66 units inside the 70-unit button and the 76-unit frame, so the figure is cut
    // off before it reaches the frame's outer edge.
    clip->SetClipRegion({0.0f, 0.0f}, {66.0f, 66.0f});
    // A panel of depth 0 would draw under the top bar's own panel, behind the button's face.
    kit::SortAboveEnclosingPanel(*clip);
    if (engine::GameObject* figure =
            engine::Templates::Instantiate("UI/Components/UIMultiRoleCharacter", panel)) {
        // The clip window spans heights -33 to 33. With the shift of -90 and the scale of 0.3 that
        // shows the figure's own heights from 190 to 410, since (-33 + 90) / 0.3 = 190 and (33 +
        // 90) / 0.3 = 410. Shift and scale must be changed together, or another part of the body
        // moves into the frame.
        figure->GetTransform().localPosition = {0.0f, -90.0f};
        figure->GetTransform().localScale = {0.3f, 0.3f};
        hud->userProfileCmp->model = figure->GetComponent<UIMultiRoleCharacter>();
    }
    // The ring around the thumbnail, filled clockwise from the top.
    engine::Sprite* ring = kit::Sprite("expCircle", profile->Owner(), {}, {84.0f, 84.0f},
                                       engine::Color{0.45f, 0.8f, 0.5f, 1.0f});
    ring->SetType(engine::Sprite::Type::Filled);
    ring->SetFillDirection(engine::Sprite::FillDirection::Radial360);
    ring->SetFillAmount(0.0f);
    // Puts the sprite behind the button's face, so only its rim is seen: (84 - 70) / 2 = 7 units
    // on each side, less where the frame covers it. DrawCard sets the filled share later.
    ring->SetDepth(-1);
    hud->expCircle = ring;
    engine::Sprite* dot = kit::Sprite("profileNewNotice", profile->Owner(), {28.0f, 28.0f},
                                      {14.0f, 14.0f}, engine::Color{0.9f, 0.1f, 0.1f, 1.0f});
    // One step above the frame's depth of 1, which would otherwise cover the dot at the corner.
    dot->SetDepth(2);
    hud->profileNewNotice = dot->Owner()->AddComponent<UINewNotice>();
    dot->Owner()->SetActive(false);
}

// The lobby's card: the thumbnail, the name and levels, the wish list, the shortcut grid and the
// personal offers; hidden until a page asks for it.
void BuildCharacterCard(UIHUD* hud, engine::GameObject* root) {
    // Shares the top left corner with the back buttons. That works because CHAR_INFO, the one
    // layout that shows the card, turns both back buttons and the up button off.
    engine::GameObject* card = kit::Object("charInfo", root, {-230.0f, 590.0f});
    hud->charInfo = card;
    BuildProfileThumbnail(hud, card);
    hud->nickName = kit::Label("nickName", card, {20.0f, 15.0f}, {160.0f, 30.0f}, 22);
    hud->level_lb = kit::Label("level_lb", card, {-20.0f, -15.0f}, {40.0f, 26.0f}, 18);
    hud->level = kit::Label("level", card, {20.0f, -15.0f}, {40.0f, 26.0f}, 18);
    hud->vipLevelTexture = kit::Texture("vipLevelTexture", card, {60.0f, -15.0f}, {40.0f, 26.0f});
    engine::Texture* flag = kit::Texture("nationalFlag", card, {110.0f, 15.0f}, {30.0f, 20.0f});
    hud->nationalFlag = flag->Owner()->AddComponent<NationalFlagTexture>();

    CustomButton* wish = kit::Button("objWishList", card, {-80.0f, -80.0f}, {70.0f, 50.0f});
    hud->objWishList = wish->Owner();
    // The sign says what the button opens; the gauge under it, how much of the wished sets the
    // player owns.
    kit::Sign(wish, "icon_wishlist")->SetAtlasName(kit::kLobbyAtlas);
    kit::Bind(wish, hud, &UIHUD::OnClickedWishList);
    engine::Sprite* gauge = kit::Sprite("sprWishList", wish->Owner(), {0.0f, -20.0f}, {60.0f, 8.0f},
                                        engine::Color{0.4f, 0.6f, 0.95f, 1.0f});
    gauge->SetType(engine::Sprite::Type::Filled);
    gauge->SetFillDirection(engine::Sprite::FillDirection::Horizontal);
    // Starts empty; UpdateHUDWishList sets the real share when the card is shown.
    gauge->SetFillAmount(0.0f);
    gauge->SetDepth(1);
    hud->sprWishList = gauge;

    engine::GameObject* subGrid = kit::Object("uiSubGrid", card, {0.0f, -80.0f});
    subGrid->AddComponent<engine::Grid>();
    hud->uiSubGrid = subGrid;
    hud->objComebackUser =
        CardButton("objComebackUser", subGrid, hud->lbComebackUser, "lbComebackUser",
                   hud->objComebackUserNewMark, "objComebackUserNewMark");
    hud->objLuckyday = CardButton("objLuckyday", subGrid, hud->lbLuckyDay, "lbLuckyDay",
                                  hud->objLuckydayNewMark, "objLuckydayNewMark");
    // CardButton returns the object and not its button, so the component is fetched again for the
    // binding.
    kit::Bind(hud->objLuckyday->GetComponent<CustomButton>(), hud, &UIHUD::OnClickGoToLuckyShop);
    hud->guideMissionObj = CardButton("guideMissionObj", subGrid, hud->guideMissionLabel,
                                      "guideMissionLabel", hud->guideNewMarkObj, "guideNewMarkObj");
    hud->sequentialAttObj =
        CardButton("sequentialAttObj", subGrid, hud->sequemtialAttLabel, "sequemtialAttLabel",
                   hud->sequentialAttNewMarkObj, "sequentialAttNewMarkObj");

    hud->personalOfferForNewbbie = OfferButton("personalOfferForNewbbie", card);
    kit::Bind(hud->personalOfferForNewbbie->Owner()->GetComponent<CustomButton>(), hud,
              &UIHUD::OnClickPersonalOfferForNewbbie);
    hud->personalOffer = OfferButton("personalOffer", card);
    kit::Bind(hud->personalOffer->Owner()->GetComponent<CustomButton>(), hud,
              &UIHUD::OnClickPersonalOffer);
    card->SetActive(false);
}

// The currency boxes, the side menu, the help button and the touch block.
void BuildGoodsAndMenus(UIHUD* hud, engine::GameObject* root) {
    engine::GameObject* goods = kit::Object("topGoods", root, {60.0f, 590.0f});
    hud->topGoods = goods;
    // Box centres are 110 apart and each background is 100 wide, leaving 10 between neighbours.
    // The order from left to right is the one SetWealthBox counts by.
    hud->firstWealth = WealthBox("firstWealth", goods, {-90.0f, 0.0f});
    hud->secondWealth = WealthBox("secondWealth", goods, {20.0f, 0.0f});
    hud->thirdWealth = WealthBox("thirdWealth", goods, {130.0f, 0.0f});

    // The right edge's column, under the help button: its list of buttons fits inside the
    // screen and ends above the lobby's bottom menu.
    hud->sideMenuObj = kit::Object("sideMenuObj", root, {300.0f, 490.0f});
    // If the template cannot be instantiated, sideMenuInstance stays empty. SetHUDState and
    // SideMenuSlot allow for that, and the rest of the bar is still built.
    if (engine::GameObject* side =
            engine::Templates::Instantiate(UIHUDSideMenu::kTemplate, hud->sideMenuObj.Get())) {
        hud->sideMenuInstance = side->GetComponent<UIHUDSideMenu>();
    }
    hud->sideMenuObj->SetActive(false);

    CustomButton* help = kit::Button("objHelp", root, {300.0f, 590.0f}, {70.0f, 70.0f});
    kit::Sign(help, "icon_help");
    hud->objHelp = help->Owner();
    kit::Bind(help, hud, &UIHUD::OnClickedHelp);
    // With a panel of its own the help button can be sorted apart from the bar. SetHelpBtn and
    // SetHelpBtnSortOrder look this component up on the button and change no order if it is
    // absent.
    auto* helpPanel = help->Owner()->AddComponent<engine::Panel>();
    helpPanel->SetDepth(UIHUD::defaultDepth);
    helpPanel->SetSortingOrder(UIHUD::defaultDepth * 10);
    hud->objHelp->SetActive(false);

    // Over the whole screen, above everything of the bar, taking every touch while up; it
    // draws nothing.
    engine::Widget* block = kit::Backdrop(root, 0.0f);
    block->Owner()->SetName("touchBlock");
    block->SetDepth(1000);
    hud->touchBlock = block->Owner();
    hud->touchBlock->SetActive(false);
}

}  // namespace

engine::GameObject* UIHUD::BuildTemplate(engine::GameObject* parent) {
    engine::GameObject* root = kit::BeginRoot("UIHUD", parent);
    // Added before any part exists, because the three builders store their objects in its fields
    // and bind their buttons to it. Finish comes last, once the whole tree stands.
    auto* hud = root->AddComponent<UIHUD>();
    BuildNavigation(hud, root);
    BuildCharacterCard(hud, root);
    BuildGoodsAndMenus(hud, root);
    return kit::Finish(root);
}
