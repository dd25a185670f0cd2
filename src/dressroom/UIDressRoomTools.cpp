// The dress room's tools: the sub-button bar, search, favourites, skin and background grids, the
// wear sort, share mode, and the recent and best looks of a stage.

#include <algorithm>
#include <cstdint>

#include <boost/json.hpp>

#include "core/PermissionChecker.h"
#include "core/ResourceManager.h"
#include "core/SoundManager.h"
#include "dressroom/DressRoomCells.h"
#include "dressroom/UIDressRoom.h"
#include "engine/settings_store.h"
#include "engine/tween.h"
#include "net/NetworkManager.h"
#include "player/DataManager.h"
#include "tables/TableText.h"
#include "ui/Collider2D.h"
#include "ui/ITopBar.h"
#include "ui/UIManager.h"
#include "ui/UIRefs.h"

namespace {

using UIRefs::SetShown;

void Touch() { SoundManager::Instance().PlaySFX(eSoundID::sfx_button_touch_01, false, nullptr); }

// Used by share mode to switch the background's collider off while the figure slides and on again
// when the slide ends. A background without a collider is left as it is.
void SetBackgroundCollider(engine::Texture* background, bool on) {
    if (background == nullptr) {
        return;
    }
    if (auto* collider = background->Owner()->GetComponent<Collider2D>()) {
        collider->SetColliderEnabled(on);
    }
}

}  // namespace

// ---- the bar ----

void UIDressRoom::OnClickSubBtn(int nBtnIdx) {
    using Step = DressRoomStep::eStep;
    const auto button = static_cast<eSubBtn>(nBtnIdx);
    // Undo returns before isFavorite is touched, so stepping back does not drop the favourites
    // filter. Search is exempt from the reset below as well, while reset and share both clear the
    // flag first.
    if (button == eSubBtn::undo) {
        OnClickedUndo();
        return;
    }
    if (button != eSubBtn::search) {
        isFavorite = false;
    }
    if (button == eSubBtn::reset) {
        OnClickResetBtn();
        return;
    }
    if (button == eSubBtn::share) {
        OnClickShareBtn();
        return;
    }
    // The menu callback holds a Ref instead of a bare this, and asks it for the page again when it
    // runs, so a page that has gone away is skipped.
    engine::Ref<UIDressRoom> self(this);
    const auto backToDefault = [self] {
        if (UIDressRoom* live = self.Get()) {
            live->SetDefaultMenu();
        }
    };
    const Step step = GetSubButtonStep(button);
    // Pressing the button of the step already open closes it: the search and category state is
    // cleared, currStep returns to none, and the menu comes back with the default content. For
    // search, the popup opens as well.
    if (step == currStep) {
        isSearch = false;
        ResetSearchTitle();
        SetHasWearTypeCategory(false);
        ActiveAllSubButton(false);
        currStep = Step::none;
        CoMenuMove(backToDefault);
        if (button == eSubBtn::search) {
            OnClickSearchBtn();
        }
        return;
    }
    // From the hint step, search first leaves the hint and then opens its popup, while the menu
    // moves back to the default behind it.
    if (button == eSubBtn::search && currStep == Step::hint) {
        ActiveAllSubButton(false);
        currStep = Step::none;
        SetHasWearTypeCategory(false);
        ResetSearchTitle();
        OnClickSearchBtn();
        CoMenuMove(backToDefault);
        return;
    }
    // From any other step, search only adds its popup and leaves the open menu and currStep as
    // they are.
    if (button == eSubBtn::search) {
        OnClickSearchBtn();
        return;
    }
    // The favourite and load conditions are tested before OpenSubMenu, so a refusal shows a toast
    // while the current menu stays in place.
    if (button == eSubBtn::favorite && !CanOpenFavoriteGrid()) {
        UIManager::Instance().SetToastPopup(Text("favorite_nowear"));
        return;
    }
    if (button == eSubBtn::load && !CanOpenLoadGrid()) {
        UIManager::Instance().SetToastPopup(Text("txt_stage_dressroom_collection_error"));
        return;
    }
    OpenSubMenu(button);
}

// The search title sits in the first entry of subButtonLabelArr; an empty array or an unset label
// is skipped.
void UIDressRoom::ResetSearchTitle() {
    if (!subButtonLabelArr.empty() && subButtonLabelArr[0]) {
        subButtonLabelArr[0]->SetText(Text("dressroom_search"));
    }
}

// The menu moves out and comes back with the sub-button's own grid.
void UIDressRoom::OpenSubMenu(eSubBtn button) {
    isSearch = false;
    ResetSearchTitle();
    SetShown(attrSearchObj, false);
    SetShown(tagSearchObj, false);
    // Favourites is the one sub-button grid that keeps the wear type categories, so the flag is
    // set before the two category UI refreshes below.
    SetHasWearTypeCategory(button == eSubBtn::favorite);
    TypeButtonReset();
    DecoCategoryButtonReset();
    SetHasWearTypeUI();
    SetHasWearDecoCategoryUI();
    SetMenuTitle(eMenuTitleType::SubButton, static_cast<int>(button));
    ActiveSubButton(button);
    engine::Ref<UIDressRoom> self(this);
    // The grid is filled from the menu's callback, not here. The button is captured by value
    // because the parameter is gone once this method returns.
    CoMenuMove([self, button] {
        UIDressRoom* live = self.Get();
        if (live == nullptr) {
            return;
        }
        switch (button) {
            case eSubBtn::favorite: live->OnClickFavoriteWear(); break;
            case eSubBtn::set: live->OnClickSetBtn(); break;
            case eSubBtn::load: live->OnClickLoadBtn(); break;
            case eSubBtn::skin: live->OnClickSkinBtn(); break;
            case eSubBtn::bg: live->OnClickBgBtn(); break;
            // Undo, reset, share and search do not get this far through OnClickSubBtn, which
            // returns for them before calling OpenSubMenu.
            default: break;
        }
    });
}

void UIDressRoom::OnClickSubMenuOpen() {
    subMenuOpen = !subMenuOpen;
    SetShown(subButtonUpObj, !subMenuOpen);
    SetShown(subButtonDownObj, subMenuOpen);
}

// The popup's parameters depend on the page that opened the dress room. Stage pages pass the stage
// id first; the ambassador page passes 0 in that place and the brand id second; other pages pass
// an empty list.
void UIDressRoom::OnClickSearchBtn() {
    Touch();
    ParameterArray param;
    switch (previewPage) {
        case eUIPage::UIEventJourney:
        case eUIPage::UIJourney:
        case eUIPage::UIClubMain:
        case eUIPage::UICreationTheaterMessenger:
            param = Utils::ToParameter(_stageId);
            break;
        case eUIPage::UIBrandAmbassador:
            param = Utils::ToParameter(0, selectBrandId);
            break;
        default:
            break;
    }
    UIManager::Instance().AddPopup(eUIPopup::UIPopupWearSearch, std::move(param), false);
}

// Stops at the first record marked "Y", since a single favourite is enough to open the grid. With
// no records the answer is false.
bool UIDressRoom::CanOpenFavoriteGrid() const {
    for (const auto& [id, record] : DataManager::Instance().ServerWearDataDict) {
        if (record.favorite_yn == "Y") {
            return true;
        }
    }
    return false;
}

void UIDressRoom::OnClickFavoriteWear() {
    currStep = DressRoomStep::eStep::sub_favorite;
    ResetOriginGrid();
    // OnClickSubBtn cleared this flag on the way here, because favourite is not the search button,
    // so it has to be set again.
    isFavorite = true;
    const int type = GetFirstHasType();
    // Type 9 has its own category bar, so it opens at its first owned category instead of a tab.
    // Another type opens its tab if it is within kTypeTabCount; a higher one selects nothing.
    if (type == 9) {
        OnClickDecoCategory(GetFirstHasDecoCategory());
        SetDecoCategoryOpen(true);
    } else if (type <= kTypeTabCount) {
        TypeButtonReset();
        SetTypeTabLook(TypeTabPosition(type), true);
        SetDressroomType(type);
    }
}

// ---- skin and background ----

void UIDressRoom::OnClickSkinBtn() { OnOpenSkinGrid(); }

void UIDressRoom::OnOpenSkinGrid() {
    HidePoseButton();
    // SetDressRoomSkin compares currStep with this value to decide whether the grid on screen
    // needs a refresh.
    currStep = DressRoomStep::eStep::sub_skin;
    ResetOriginGrid();
    UIReuseGrid* grid = reuseGrid.Get();
    if (grid == nullptr) {
        return;
    }
    // Old cells are cleared before the slot prefab changes, and new ones are added after it. The
    // cells are then updated once, after the loop, instead of once per skin.
    grid->ClearItem(false);
    grid->GridPrefabChange(skinSlot, static_cast<int>(slotSize.x), static_cast<int>(slotSize.y), 1);
    for (const auto& [id, row] : TableManager::Instance().skinListDataDic) {
        auto cell = std::make_shared<DressRoomSkinCellData>();
        cell->skin_id = id;
        grid->AddItem(cell, false);
    }
    grid->UpdateAllCellData(true);
}

void UIDressRoom::SetDressRoomSkin(int skinId) {
    // Skin 0 stands for no choice and becomes 1 before it reaches the figure or the settings, so a
    // call with 0 saves 1.
    const int skin = skinId == 0 ? 1 : skinId;
    if (UIMultiRoleCharacter* figure = Character()) {
        figure->SetSkinByPrefab(skin, true);
    }
    engine::Settings::SetInt(kSkinKey, skin);
    // Looks applied from a stage also pass through here while another grid may be open, so the
    // refresh is limited to the skin step. It keeps the scroll position.
    if (currStep == DressRoomStep::eStep::sub_skin) {
        RefreshGridKeepingPosition();
    }
}

void UIDressRoom::OnClickBgBtn() { OnOpenBgGrid(); }

void UIDressRoom::OnOpenBgGrid() {
    HidePoseButton();
    currStep = DressRoomStep::eStep::sub_bg;
    ResetOriginGrid();
    if (scrollBar) {
        scrollBar->SetSliderHeight(setScrollBarSize);
        scrollBar->Owner()->GetTransform().localPosition = {0.0f, setScrollBarY};
    }
    UIReuseGrid* grid = reuseGrid.Get();
    if (grid == nullptr) {
        return;
    }
    grid->ClearItem(false);
    grid->GridPrefabChange(bgSlot, static_cast<int>(slotSize.x), static_cast<int>(slotSize.y), 1);
    engine::Ref<UIDressRoom> self(this);
    for (const auto& [id, item] : TableManager::Instance().itemDataDic) {
        // The item table holds other kinds of items too; only rows of type 9 become background
        // cells.
        if (item.type != 9) {
            continue;
        }
        auto cell = std::make_shared<DressRoomBgCellData>();
        cell->bg_item_id = id;
        cell->dragStartAction = ScrollBarAction(true);
        cell->dragEndAction = ScrollBarAction(false);
        grid->AddItem(cell, false);
    }
    grid->UpdateAllCellData(true);
    // The settings keep an item id, but slots are marked by image name, so the id is looked up
    // first. This comes after the cell update, and without a saved key no slot is refreshed.
    if (engine::Settings::HasKey(kBackgroundKey)) {
        const auto& rows = TableManager::Instance().itemUIDataDic;
        const auto row = rows.find(engine::Settings::GetInt(kBackgroundKey, 0));
        const std::string stored = row != rows.end() ? row->second.middle_image : "";
        for (const auto& cell : grid->CellListData()) {
            if (auto* slot = dynamic_cast<UIDressRoomBgSlot*>(cell.Get())) {
                slot->RefreshActive(stored);
            }
        }
    }
}

// Saves the item id and passes the image name to the slots, the same pair that OnOpenBgGrid uses
// to restore the mark when the grid is reopened.
void UIDressRoom::SetDressRoomBG(int itemId) {
    const auto& rows = TableManager::Instance().itemUIDataDic;
    const auto row = rows.find(itemId);
    const std::string name = row != rows.end() ? row->second.middle_image : "";
    if (bgTexture) {
        bgTexture->SetImage(ResourceManager::Instance().GetBGTexture(name, true));
    }
    shownBackground_ = name;
    engine::Settings::SetInt(kBackgroundKey, itemId);
    if (UIReuseGrid* grid = reuseGrid.Get()) {
        for (const auto& cell : grid->CellListData()) {
            // The shared grid may be showing another kind of cell, and the cast leaves those out.
            if (auto* slot = dynamic_cast<UIDressRoomBgSlot*>(cell.Get())) {
                slot->RefreshActive(name);
            }
        }
    }
}

// ---- the wear sort ----

void UIDressRoom::OnClickWearSortButton(int sortType) {
    // Choosing the current sort again returns early, which keeps the saved scroll heights. A real
    // change clears them, because the cells move to other positions.
    if (sortType == static_cast<int>(currentWearSortType)) {
        return;
    }
    ClearSavedScrollHeight();
    currentWearSortType = static_cast<eWearSortType>(sortType);
    SortWear();
    if (UIReuseGrid* grid = reuseGrid.Get()) {
        grid->UpdateAllCellData(true);
    }
}

// Gathers what the comparisons need in one key. A wear the player lacks gets owned false and
// recordId 0, and a wear without a table row gets rank 0, so the comparisons need no null checks.
UIDressRoom::WearSortKey UIDressRoom::SortKeyOf(const CommonWearCompactCellData& cell) {
    WearSortKey key;
    key.wearId = cell.id;
    const ServerWearData* owned = DataManager::Instance().GetServerWearData(cell.id);
    key.owned = owned != nullptr;
    key.recordId = owned != nullptr ? owned->id : 0;
    const auto& wears = TableManager::Instance().wearDataDic;
    const auto wear = wears.find(cell.id);
    key.rank = wear != wears.end() ? wear->second.rank : 0;
    return key;
}

// Both keys are built anew on each call, so every comparison repeats the record and table lookups
// for its two cells.
int UIDressRoom::SortByNewestWearData(const CommonWearCompactCellData& a,
                                      const CommonWearCompactCellData& b) {
    return CompareNewest(SortKeyOf(a), SortKeyOf(b));
}

int UIDressRoom::SortByNewestWearData_BrandZoneCloset(const CommonWearCompactCellData& a,
                                                      const CommonWearCompactCellData& b) {
    return CompareNewestBrandZoneCloset(SortKeyOf(a), SortKeyOf(b));
}

int UIDressRoom::SortByGradeWearData(const CommonWearCompactCellData& a,
                                     const CommonWearCompactCellData& b) {
    return CompareGrade(SortKeyOf(a), SortKeyOf(b));
}

// ---- share mode ----

void UIDressRoom::OnClickShareBtn() {
    SetShown(shareUI, true);
    // The collider stays off during the slide; OnFinishedActiveShareAni turns it on again when the
    // tween ends.
    SetBackgroundCollider(bgTexture.Get(), false);
    SetShown(topUI, false);
    SetShown(bottomUI, false);
    SetShown(movableObject, false);
    if (ITopBar* hud = UIManager::Instance().TopBar()) {
        hud->SetBackButtonPreInfo();
    }
    if (engine::GameObject* holder = multiRoleCharacterObj.Get()) {
        // Slides the figure to x 0 in 0.2 seconds. InactiveShareUI slides it back to x -81 at the
        // same y of -2, so the two targets have to be changed together.
        engine::TweenPosition* move = engine::TweenPosition::Begin(*holder, 0.2f, {0.0f, -2.0f});
        engine::Ref<UIDressRoom> self(this);
        move->AddOnFinished(
            [self] {
                if (UIDressRoom* live = self.Get()) {
                    live->OnFinishedActiveShareAni();
                }
            },
            true);
    }
}

void UIDressRoom::OnFinishedActiveShareAni() { SetBackgroundCollider(bgTexture.Get(), true); }

// Undoes OnClickShareBtn: the hidden panels return, and the collider goes off again for the slide
// back until OnFinishedInactiveShareAni runs.
void UIDressRoom::InactiveShareUI() {
    SetShown(shareUI, false);
    if (ITopBar* hud = UIManager::Instance().TopBar()) {
        hud->SetHUDState(eHUDState::ONLY_BACK_BUTTON);
    }
    SetShown(topUI, true);
    SetShown(bottomUI, true);
    SetShown(movableObject, true);
    SetBackgroundCollider(bgTexture.Get(), false);
    if (ITopBar* hud = UIManager::Instance().TopBar()) {
        hud->SetBackButtonPreInfo();
    }
    if (engine::GameObject* holder = multiRoleCharacterObj.Get()) {
        engine::TweenPosition* move = engine::TweenPosition::Begin(*holder, 0.2f, {-81.0f, -2.0f});
        engine::Ref<UIDressRoom> self(this);
        move->AddOnFinished(
            [self] {
                if (UIDressRoom* live = self.Get()) {
                    live->OnFinishedInactiveShareAni();
                }
            },
            true);
    }
}

void UIDressRoom::OnFinishedInactiveShareAni() { SetBackgroundCollider(bgTexture.Get(), true); }

void UIDressRoom::OnClickSNSShare() {
    Touch();
    SaveScreenShot(true);
}

void UIDressRoom::OnClickSavePicture() {
    Touch();
    engine::Ref<UIDressRoom> self(this);
    // Saving to the device goes through the storage permission check and captures only from its
    // callback. OnClickSNSShare starts its capture directly.
    PermissionChecker::CheckPermissionAboutWriteExternalStorage([self] {
        if (UIDressRoom* live = self.Get()) {
            live->SaveScreenShot(false);
        }
    });
}

void UIDressRoom::SaveScreenShot(bool isShare) {
    if (isDoingCapture) {
        return;
    }
    // Set before the capture starts, so further taps are ignored until the callback clears it.
    // Setting it after the call would leave it stuck if the callback ran at once.
    isDoingCapture = true;
    engine::Ref<UIDressRoom> self(this);
    UIManager::Instance().DoCaptureInDressroom(
        isShare,
        [self] {
            if (UIDressRoom* live = self.Get()) {
                live->isDoingCapture = false;
            }
        },
        bgTexture ? bgTexture->Image() : nullptr);
}

// ---- stage looks ----

void UIDressRoom::ApplyStageLook(const WearsByType& look) {
    const WearsByType copy(look);
    // The undo data is updated while wearCurrentDic still holds the old look; the next line
    // replaces it.
    UpdateUndoData(copy);
    DataManager::Instance().wearCurrentDic = copy;
    const auto skin = copy.find(eWearType::skin);
    // A look with no skin entry, or with skin 0, falls back to skin 1.
    SetDressRoomSkin(skin != copy.end() && skin->second != 0 ? skin->second : 1);
    if (UIMultiRoleCharacter* figure = Character()) {
        figure->Initialize(eCharacterDataType::NONE);
    }
}

// The academy page takes the look from data already held, keyed by tag_set_id, and sends no
// request. Other pages ask the server by stage id and finish in RequestStageWearCallBack.
void UIDressRoom::OnClickStageRecentBtn() {
    Touch();
    if (previewPage == eUIPage::UIFashionAcademyReady) {
        const ServerAcademyData& academy = DataManager::Instance().serverAcademyData;
        const auto look = academy.playTagSetRecentWearDataDic.find(academy.tag_set_id);
        // Without a stored look a notice is shown and the method returns, so the current outfit
        // and the undo data stay as they were.
        if (look == academy.playTagSetRecentWearDataDic.end()) {
            UIManager::Instance().SetCommonNoticePopup(Text("common_noti"), Text("server_error_6019"),
                                                       Text("common_confirm"), {});
            return;
        }
        ApplyStageLook(look->second);
        return;
    }
    engine::Ref<UIDressRoom> self(this);
    NetworkManager::Instance().RequestStageRecent(_stageId, [self](const ParameterArray& reply) {
        if (UIDressRoom* live = self.Get()) {
            live->RequestStageWearCallBack(reply);
        }
    });
}

// Follows the same two paths as OnClickStageRecentBtn, but reads the high-score looks and has its
// own notice text.
void UIDressRoom::OnClickStageBestBtn() {
    if (previewPage == eUIPage::UIFashionAcademyReady) {
        const ServerAcademyData& academy = DataManager::Instance().serverAcademyData;
        const auto look = academy.playTagSetHighScoreWearDataDic.find(academy.tag_set_id);
        if (look == academy.playTagSetHighScoreWearDataDic.end()) {
            UIManager::Instance().SetCommonNoticePopup(Text("common_noti"), Text("server_error_6012"),
                                                       Text("common_confirm"), {});
            return;
        }
        ApplyStageLook(look->second);
        return;
    }
    engine::Ref<UIDressRoom> self(this);
    NetworkManager::Instance().RequestStageBest(_stageId, [self](const ParameterArray& reply) {
        if (UIDressRoom* live = self.Get()) {
            live->RequestStageWearCallBack(reply);
        }
    });
}

// The reply may carry JSON as text or as a parsed value. Text that fails to parse leaves the
// current look alone, and the error_code overload reports the failure without throwing.
void UIDressRoom::RequestStageWearCallBack(const ParameterArray& reply) {
    if (const auto* text = UIParam::Get<std::string>(reply, 0)) {
        boost::system::error_code error;
        const boost::json::value parsed = boost::json::parse(*text, error);
        if (!error) {
            RefreshRecommendWear(parsed);
        }
    } else if (const auto* value = UIParam::Get<boost::json::value>(reply, 0)) {
        RefreshRecommendWear(*value);
    }
}

void UIDressRoom::RefreshRecommendWear(const boost::json::value& reply) {
    // The look may be wrapped: {"msg": {...}} uses the inner value, while a reply without "msg" is
    // itself taken as the look.
    const boost::json::value* msg = reply.is_object() ? reply.as_object().if_contains("msg") : nullptr;
    const boost::json::value& look = msg != nullptr ? *msg : reply;
    DataManager& data = DataManager::Instance();
    // As in ApplyStageLook, the undo data is updated before the current look is replaced. The skin
    // is then read back from the new wearCurrentDic.
    UpdateUndoData(DataManager::ParseWearData(look));
    data.SetWearCurrentDic(look);
    const auto skin = data.wearCurrentDic.find(eWearType::skin);
    SetDressRoomSkin(skin != data.wearCurrentDic.end() && skin->second != 0 ? skin->second : 1);
    if (UIMultiRoleCharacter* figure = Character()) {
        figure->Initialize(eCharacterDataType::NONE);
    }
    // Has to follow SetWearCurrentDic, because both requirement checks read wearCurrentDic; run
    // earlier, the labels and badge would reflect the previous outfit.
    CheckNeedWear();
}
