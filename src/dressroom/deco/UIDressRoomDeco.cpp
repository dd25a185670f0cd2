/*
 * Runs the photo composer's page through three steps held in decoStep: decorating the picture,
 * choosing a frame or name card, and sharing. Placed objects live in decoLayer from back to front,
 * and a list position gives its object's draw order. Each tab refills a shared grid with cells
 * whose callbacks return to the page with the tapped index; the handlers then place, select or
 * remove a controller and bring the cell marks, selectedCtrl and layer buttons up to date. Looks
 * of the characters sit beside this in wearDicList, where position plus one is the character's
 * number. A step is changed by writing decoStep first and calling SetDecoUI after it, which sets
 * visibility from decoStep, joinType and isFrameSelect.
 */
#include "dressroom/deco/UIDressRoomDeco.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>

#include "core/ResourceManager.h"
#include "core/SoundManager.h"
#include "core/TextFormat.h"
#include "engine/animator.h"
#include "engine/render/render_texture.h"
#include "engine/render/renderer.h"
#include "engine/settings_store.h"
#include "engine/widgets/layers.h"
#include "engine/widgets/texture.h"
#include "engine/widgets/ui_root.h"
#include "player/DataManager.h"
#include "tables/TableManager.h"
#include "tables/TableText.h"
#include "tables/eUIPopup.h"
#include "ui/ITopBar.h"
#include "ui/UIManager.h"
#include "ui/UIRefs.h"

namespace {

using UIRefs::SetShown;

using UIRefs::SetText;

// Returns a pointer into the table's own map, not a copy, and null for an id without a row, so
// callers test it before they read sell_type or deco_name.
const TableManager::DressroomDecoData* DecoRow(int id) {
    const auto& decos = TableManager::Instance().dressroomDecoDataDic;
    const auto row = decos.find(id);
    return row != decos.end() ? &row->second : nullptr;
}

// Stickers, frames and cards share one table, and deco_type alone tells them apart. SetDecoList
// leaves out both of these types; SetFrameList and SetCardList each take one.
constexpr int kFrameType = 4;
constexpr int kCardType = 5;
constexpr int kBackgroundItemType = 9;
// Decides what a refused tap shows: with this sell_type the toast names the VIP level needed, with
// another one the purchase popup opens. CanUseDeco also lets a VIP level open sell_type 4, but a
// refusal there leads to the popup.
constexpr int kVipOnlySellType = 2;

// Turns a position in decoLayer into a draw order: index 0 gives 101, index 1 gives 112, index 2
// gives 123. The step of 11 leaves ten orders free between neighbours. Once an erase shifts
// positions, the orders must be given out again.
int OrderAt(size_t index) { return 101 + 11 * static_cast<int>(index); }

}  // namespace

// ---- page life ----

void UIDressRoomDeco::OnAwake() {
    if (ITopBar* hud = UIManager::Instance().TopBar()) {
        hud->SetHUDState(eHUDState::ONLY_BACK_BUTTON);
    }
    SetText(completeBtnLabel, Text("common_complete_do"));
    for (const auto& label : layerUpBtnLabel) {
        SetText(label, Text("dressroom_deco_layer_up"));
    }
    for (const auto& label : layerDownBtnLabel) {
        SetText(label, Text("dressroom_deco_layer_down"));
    }
    SetText(snsShareBtnLabel, Text("txt_sns_share"));
    SetText(saveBtnLabel, Text("txt_save_photo"));
    SetText(frameBtnLabel, Text("dressroom_deco_frameselect"));
    // Both labels hang on one test because index 1 is read as well; an array with a single entry
    // leaves that entry without text.
    if (subCategoryBtnLabelArr.size() > 1) {
        SetText(subCategoryBtnLabelArr[0], Text("dressroom_deco_frame"));
        SetText(subCategoryBtnLabelArr[1], Text("dressroom_deco_card"));
    }
    SetText(uploadBtnLabel, Text("magazine_upload"));
    static const char* const kTabs[] = {"dressroom_deco_menu1", "dressroom_bg", "common_effect",
                                        "dressroom_deco_menu4", "dressroom_deco_menu5"};
    // The loop follows the labels bound in the template, not the five keys, so the index is
    // checked and a label past the fifth asks for the empty key instead of reading beyond the
    // array.
    for (size_t i = 0; i < categoryBtnLabelArr.size(); ++i) {
        SetText(categoryBtnLabelArr[i], Text(i < std::size(kTabs) ? kTabs[i] : ""));
    }
}

void UIDressRoomDeco::OnStart() {
    engine::Texture* stretched = outBgTexture.Get();
    if (stretched == nullptr || !topAnchorTr || !bottomRightAnchor) {
        return;
    }
    const engine::Vec2 corner = bottomRightAnchor->GetTransform().localPosition;
    // The background keeps its shape: driven by the height on a screen of another shape, by the
    // width on the reference one.
    if (std::fabs(topAnchorTr->GetTransform().localPosition.y) != 640.0f) {
        const float height = std::fabs(corner.y) * 2.0f / rootHeight * 2048.0f;
        stretched->SetSize({height, static_cast<float>(ModelUIData::RoundHalfEven(height))});
    } else {
        // The corner's distance from the origin is half the visible width, hence the doubling.
        // With a rootWidth of 720, a corner.x of 360 gives 2048, and a corner.x of 450 gives 2560.
        const float width = static_cast<float>(ModelUIData::RoundHalfEven(corner.x * 2.0f / rootWidth * 2048.0f));
        stretched->SetSize({width, width});
    }
}

void UIDressRoomDeco::SetData(const ParameterArray& param) {
    SetShown(cardScreenChangeBtnObj, false);
    // The join type may arrive as a plain int or as the enum itself. The int is read first with 0
    // as the fallback, and an enum in the same place then overrides it.
    joinType = static_cast<eDecoJoinType>(UIParam::GetOr<int>(param, 0, 0));
    if (const auto* typed = UIParam::Get<eDecoJoinType>(param, 0)) {
        joinType = *typed;
    }
    // Must be known before DefaultSet, which uses refPage to decide how many user ids to keep and
    // whether a second character is placed.
    if (joinType == eDecoJoinType::Magazine) {
        refPage = DataManager::Instance().currentDiaryPageDetailData.refPageId;
    }
    SetMagazineUI();
    DefaultSet();
    SetDecoUI(false);
    if (joinType == eDecoJoinType::Magazine) {
        SetCardUI();
        SetTagLabel();
    }
}

// Back goes one step at a time, from Share to FreameSelect to Decoration. Just the last step
// leaves the page, and there the base OnClose runs from the popup's confirm callback, not from
// here.
void UIDressRoomDeco::OnClose() {
    switch (decoStep) {
        case eDecoStep::Share:
            // The caption is put back before SetDecoUI runs, because SetDecoUI sets the back label
            // of the step being entered; in the other order that label would be touched again
            // afterwards.
            TellBackCaption(true);
            decoStep = eDecoStep::FreameSelect;
            Fire(eAnim::FrameOn);
            SetDecoUI(false);
            return;
        case eDecoStep::FreameSelect:
            TellBackCaption(true);
            decoStep = eDecoStep::Decoration;
            SetDecoUI(true);
            // OnClickFrameSelectBtn took the deco layer out of the screen's culling mask, and that
            // bit stays cleared. The placed objects and the background therefore have to go back
            // to the UI layer, or they would not show while decorating.
            MoveToLayer(false);
            return;
        case eDecoStep::Decoration: {
            // The popup can outlive the page, so the callback holds a Ref and asks for the live
            // page when it runs, instead of keeping a bare this.
            engine::Ref<UIDressRoomDeco> self(this);
            UIManager::Instance().SetCommonSelectPopup(
                Text("txt_information"), Text("txt_stage_exit_popup3"), [self] {
                    if (UIDressRoomDeco* live = self.Get()) {
                        live->TellBackCaption(true);
                        live->UIPage::OnClose();
                    }
                });
            return;
        }
    }
}

void UIDressRoomDeco::OnMoveUp() {
    // Unlike OnClose, this asks in every step and does not walk back through them; one
    // confirmation leaves from wherever the page stands.
    engine::Ref<UIDressRoomDeco> self(this);
    UIManager::Instance().SetCommonSelectPopup(Text("txt_information"), Text("txt_stage_exit_popup3"),
                                               [self] {
                                                   if (UIDressRoomDeco* live = self.Get()) {
                                                       live->UIPage::OnMoveUp();
                                                   }
                                               });
}

void UIDressRoomDeco::Refresh() {
    if (UIReuseGrid* grid = reuseGrid.Get()) {
        grid->UpdateAllCellData(false);
    }
    if (UIReuseGrid* grid = frameReuseGrid.Get()) {
        grid->UpdateAllCellData(false);
    }
    SetTagLabel();
}

// ---- default picture and steps ----

void UIDressRoomDeco::DefaultSet() {
    // Builds the starting picture for both SetData and the reset button, so whatever an earlier
    // picture left must go first. The objects are destroyed before the list is cleared, since the
    // list is how they are reached here.
    for (const auto& placed : decoLayer) {
        if (DressRoomDecoController* live = placed.Get()) {
            engine::Destroy(live->Owner());
        }
    }
    decoLayer.clear();
    wearDicList.clear();
    userIdNickNameDic.clear();
    selectedCtrl.Reset();
    DataManager& data = DataManager::Instance();
    userIdNickNameDic[data.m_cMyInfo->user_id] = data.m_cMyInfo->nickname;
    if (joinType == eDecoJoinType::Magazine) {
        // The reference makes the resize change the shared page record itself. SetManagingList
        // names character i from entry i + 1, so two entries cover the player's own character and
        // three also cover the second one placed for a referenced page.
        auto& users = data.currentDiaryPageDetailData.styleUserIdList;
        const size_t keep = refPage != 0 ? 3 : 2;
        if (users.size() > keep) {
            users.resize(keep);
        }
    }
    // Worked on separately from wearCurrentDic: the two scene objects are taken out of this look
    // and placed as props of their own, so the character must not wear them too.
    Look look(data.wearCurrentDic);
    currBackground = engine::Settings::GetInt(kBackgroundKey, kDefaultBackground);
    SetBackgroundTextures(currBackground);
    // Hands back the worn id and leaves 0 in its place. A type missing from the look gives 0, and
    // the test before the write keeps operator[] from adding an entry for it.
    const auto take = [&look](eWearType type) {
        const auto entry = look.find(type);
        const int wear = entry != look.end() ? entry->second : 0;
        if (entry != look.end()) {
            look[type] = 0;
        }
        return wear;
    };
    const int bg = take(eWearType::backgroundobject);
    const int fg = take(eWearType::foregroundobject);
    // Creation order is depth order here. With both props worn, the background prop gets 101, the
    // character 112 and the foreground prop 123; moving one of these blocks would change what
    // covers what.
    if (bg != 0) {
        CreateDeco(Kind::Prop, bg);
    }
    if (DressRoomDecoController* own = CreateDecoController(createPos.Get())) {
        decoLayer.emplace_back(own);
        wearDicList.push_back(look);
        // The controller is already in the list, so its index is size - 1, whereas CreateDeco asks
        // for the order before it appends; both arrive at the same number. The last argument is
        // the character's number, which starts at 1.
        own->CreateCharacter(OrderAt(decoLayer.size() - 1), {rootWidth, rootHeight}, wearDicList.back(),
                             static_cast<int>(wearDicList.size()));
        Select(own);
        if (joinType == eDecoJoinType::Magazine && refPage != 0) {
            // The player's own character moves 150 to the left when a second one is going to share
            // the picture.
            own->Owner()->GetTransform().localPosition = {-150.0f, 0.0f};
            CreateRefUserCharacter();
        }
    }
    if (fg != 0) {
        CreateDeco(Kind::Prop, fg);
    }
    UpdateLayerBtnState();
    SetCharacterList();
    SetCategoryBtnActive(0);
}

// Reads decoStep and does not set it, so callers store the new step first. It may be called again
// for the current step, as the reset button does, and then applies the same state once more.
void UIDressRoomDeco::SetDecoUI(bool playAnim) {
    SetShown(previewObj, decoStep != eDecoStep::Decoration);
    SetShown(screenChangeBtnObj, decoStep == eDecoStep::Share);
    SetShown(shareBtnObj, joinType == eDecoJoinType::DressroomDeco && decoStep == eDecoStep::Share);
    switch (decoStep) {
        case eDecoStep::Share:
            // Our triggers only set the step's end state, so they run with or without the
            // animation.
            (void)playAnim;
            Fire(eAnim::FrameClose);
            if (ITopBar* hud = UIManager::Instance().PeekTopBar()) {
                // The back label names where back leads: from Share that is the frame selection,
                // while the FreameSelect branch uses the page's own name.
                hud->OverrideBackButtonLabel(Text("dressroom_deco_frameselect"));
            }
            SetShown(magazineAttrObj, false);
            if (cardObj) {
                cardObj->GetTransform().localPosition = {0.0f, 100.0f};
            }
            // The line before the switch shows the preview in both later steps. It is hidden again
            // here when the name card was the view last chosen, so that picture and card do not
            // stand on top of each other.
            if (!isFrameSelect) {
                SetShown(previewObj, false);
            }
            SetShown(magazineUploadBtnObj, joinType != eDecoJoinType::DressroomDeco);
            break;
        case eDecoStep::FreameSelect:
            // Our triggers only set the step's end state, so they run with or without the
            // animation.
            (void)playAnim;
            Fire(eAnim::UIClose);
            // Just the handles go; selectedCtrl keeps its object. That is how the Decoration
            // branch can switch the handles on again for the same object when the player comes
            // back.
            if (DressRoomDecoController* selected = selectedCtrl.Get()) {
                selected->SelectControl(false);
            }
            if (ITopBar* hud = UIManager::Instance().PeekTopBar()) {
                hud->OverrideBackButtonLabel(eUIPage::UIDressRoomDeco);
            }
            SetShown(magazineAttrObj, joinType == eDecoJoinType::Magazine);
            if (cardObj) {
                cardObj->GetTransform().localPosition = {0.0f, 310.0f};
            }
            // Cards belong to Magazine alone, so the other join types land on the frame list
            // whatever isFrameSelect says. For Magazine the flag also remembers the view that was
            // showing in Share, and back returns to that tab.
            if (joinType != eDecoJoinType::Magazine || isFrameSelect) {
                SetShown(cardObj, false);
                SetSubCategoryBtnActive(0);
                SetFrameList();
            } else {
                SetShown(previewObj, false);
                SetSubCategoryBtnActive(1);
                SetCardList();
            }
            SetShown(magazineUploadBtnObj, false);
            break;
        case eDecoStep::Decoration:
            // Our triggers only set the step's end state, so they run with or without the
            // animation.
            (void)playAnim;
            Fire(eAnim::UIOpen);
            if (DressRoomDecoController* selected = selectedCtrl.Get()) {
                selected->SelectControl(true);
            }
            SetShown(magazineAttrObj, false);
            SetShown(magazineUploadBtnObj, false);
            SetShown(cardObj, false);
            break;
    }
}

void UIDressRoomDeco::SetMagazineUI() {
    SetShown(magazineAttrObj, false);
    SetShown(cardBtnObj, joinType == eDecoJoinType::Magazine);
}

void UIDressRoomDeco::OnClickFrameSelectBtn() {
    // The step and isFrameSelect are both set before SetDecoUI, which picks the list to fill from
    // them: a Magazine page opens on cards, the others on frames.
    decoStep = eDecoStep::FreameSelect;
    isFrameSelect = joinType != eDecoJoinType::Magazine;
    SetDecoUI(true);
    // The first row of each type in table order becomes the default. This runs on each entry, so
    // coming back from Decoration drops the earlier choice of frame and card. With no row of a
    // type, its default keeps the value it had.
    for (const auto& [id, row] : TableManager::Instance().dressroomDecoDataDic) {
        if (row.deco_type == kFrameType) {
            DEFAULT_FRAME_ID = id;
            break;
        }
    }
    for (const auto& [id, row] : TableManager::Instance().dressroomDecoDataDic) {
        if (row.deco_type == kCardType) {
            DEFAULT_CARD_ID = id;
            break;
        }
    }
    SetShown(previewObj, isFrameSelect);
    if (joinType == eDecoJoinType::Magazine) {
        SetShown(cardObj, !isFrameSelect);
    }
    selectedFrame = DEFAULT_FRAME_ID;
    selectedCard = DEFAULT_CARD_ID;
    CreateFrame(selectedFrame);
    if (UIDecoCard* card = decoCard.Get()) {
        card->SetNameCardTexture(DEFAULT_CARD_ID);
    }
    // Has to come before the camera draws, because the camera's mask lets through the deco layer
    // and nothing else. CreateFrame puts the frame on that layer by itself.
    MoveToLayer(true);
    if (!decoCamera && mainBgTr) {
        // At the picture's centre; made when frame selection first needs it.
        engine::GameObject* holder = engine::GameObject::Create("decoCamera", mainBgTr.Get());
        decoCamera = holder->AddComponent<engine::Camera>();
    }
    if (engine::Camera* camera = decoCamera.Get()) {
        const int layer = DressRoomDecoController::DecoLayer();
        // A negative layer means there is none to show. The test gives an empty mask then, and
        // also avoids a shift by a negative count, which C++ leaves undefined.
        camera->SetCullingMask(layer >= 0 ? (1u << layer) : 0u);
        // The picture shows only through its preview from here on: the screen's own view of the
        // placed objects would stand beside the preview, and stick out under its frame.
        if (engine::UIRoot* root = engine::UIRoot::Above(*Owner()); root != nullptr && layer >= 0) {
            // Clears one bit and leaves the rest of the screen's layers visible; for a layer of 8
            // that is the bit worth 256. Doing it again on a later entry changes nothing.
            root->SetCullingMask(root->CullingMask() & ~(1u << layer));
        }
        const float top = topAnchorTr ? std::fabs(topAnchorTr->GetTransform().localPosition.y) : 640.0f;
        // Taller layouts need a smaller view: a top of 640 gives 1, a top of 800 gives 1280 / 1600
        // = 0.8. The test for zero or less keeps the division from running on an anchor at the
        // origin.
        camera->SetOrthographicSize(top == 640.0f || top <= 0.0f ? 1.0f : 1280.0f / (2.0f * top));
        // Drawn at the pixels the preview shows on this screen, the camera's view the same: a
        // whole screen's target held four times them, and with the picture the photo card's
        // save draws beside it, that was the game's highest memory.
        const engine::Vec2 shown =
            previewDecoTexture ? previewDecoTexture->Size() : engine::Vec2{720.0f, 1280.0f};
        const float pixels = engine::Renderer::LayoutScale();
        // A preview of 720 by 1280 at a layout scale of 1.5 asks for 1080 by 1920 pixels. The
        // lower bound of 1 keeps a preview without size from asking for an empty target.
        auto target = std::make_shared<engine::RenderTexture>(
            "decoPreview", std::max(1, static_cast<int>(std::lround(shown.x * pixels))),
            std::max(1, static_cast<int>(std::lround(shown.y * pixels))));
        // Mask, size and target are all in place before Render, since the picture is drawn with
        // them. Each entry makes a new target, so the size follows the preview's present one.
        camera->SetTargetTexture(target);
        camera->Render();
        if (engine::Texture* preview = previewDecoTexture.Get()) {
            preview->SetImage(target->AsTexture());
        }
    }
    // Needed although SetDecoUI has already filled a list: that happened before selectedFrame and
    // selectedCard were reset, so its marks could still show the earlier choice. This call fills
    // the list again with the right one marked.
    OnClickSubCategoryBtn(joinType == eDecoJoinType::Magazine ? 1 : 0);
}

// Tab 0 is frames and tab 1 is cards. isFrameSelect records the choice, and Share and the screen
// change button later read it to know which view is up.
void UIDressRoomDeco::OnClickSubCategoryBtn(int num) {
    SetSubCategoryBtnActive(num);
    isFrameSelect = num == 0;
    SetShown(previewObj, num == 0);
    SetShown(cardObj, num == 1);
    if (num != 0) {
        SetCardList();
    } else {
        SetFrameList();
    }
}

void UIDressRoomDeco::OnClickScreenChange() {
    // Outside Magazine there is no card to swap in, so the button just hides and shows the framed
    // preview.
    isFrameSelect = !isFrameSelect;
    SetShown(previewObj, isFrameSelect);
    if (joinType == eDecoJoinType::Magazine) {
        SetShown(cardObj, !isFrameSelect);
    }
}

void UIDressRoomDeco::OnClickCompleteBtn() {
    // Only a diary style page carries a title; from the dress room or for an ambassador post the
    // page record may be absent or left over from an earlier page, and its title is not asked.
    if (joinType == eDecoJoinType::Magazine &&
        DataManager::Instance().currentDiaryPageDetailData.frameID == -1) {
        UIManager::Instance().SetToastPopup(Text("magazine_create_warning"));
        return;
    }
    decoStep = eDecoStep::Share;
    SetDecoUI(true);
}

void UIDressRoomDeco::OnClickResetBtn() {
    // Goes back to the starting picture but leaves decoStep alone; SetDecoUI then applies the
    // current step to the new objects.
    DefaultSet();
    SetDecoUI(false);
}

void UIDressRoomDeco::OnClickBottomBtn() {
    // The trigger is picked from the old state, so the flag flips afterwards. Fire reads the flag
    // too when it brings the menu back for Decoration.
    Fire(menuOpen ? eAnim::MenuClose : eAnim::MenuOpen);
    menuOpen = !menuOpen;
}

void UIDressRoomDeco::OnClickTagSetting() {
    UIManager::Instance().AddPopup(eUIPopup::UIPopupDecoSearch, {});
}

void UIDressRoomDeco::OnClickCategoryBtn(int num) {
    SetCategoryBtnActive(num);
    switch (static_cast<eMenuCategory>(num)) {
        case eMenuCategory::Character: SetCharacterList(); break;
        case eMenuCategory::Background: SetBackgroundList(); break;
        case eMenuCategory::Prop: SetPropList(); break;
        case eMenuCategory::Deco: SetDecoList(); break;
        case eMenuCategory::Managing: SetManagingList(); break;
    }
}

void UIDressRoomDeco::SetCategoryBtnActive(int active) {
    // One pass colours both the new tab and the one left behind. A number that matches no label
    // leaves all of them inactive.
    for (size_t i = 0; i < categoryBtnLabelArr.size(); ++i) {
        if (engine::Label* label = categoryBtnLabelArr[i].Get()) {
            label->SetColor(static_cast<int>(i) == active ? activeColor : inActiveColor);
        }
    }
}

void UIDressRoomDeco::SetSubCategoryBtnActive(int active) {
    for (size_t i = 0; i < subCategoryBtnLabelArr.size(); ++i) {
        if (engine::Label* label = subCategoryBtnLabelArr[i].Get()) {
            label->SetColor(static_cast<int>(i) == active ? activeColor : inActiveColor);
        }
    }
}

// ---- lists ----

std::shared_ptr<DressRoomDecoListSlot::Cell> UIDressRoomDeco::MakeCell(
    SlotState state, int id, void (UIDressRoomDeco::*click)(int), void (UIDressRoomDeco::*remove)(int)) {
    // Binds a cell to two page methods through member pointers. A null pointer leaves that action
    // empty, which is how a cell goes without a delete button binding. The callbacks hold a Ref,
    // so a cell tapped after the page is gone does nothing.
    auto cell = std::make_shared<DressRoomDecoListSlot::Cell>();
    cell->slotState = state;
    cell->id = id;
    cell->isOpen = true;
    engine::Ref<UIDressRoomDeco> self(this);
    if (click != nullptr) {
        cell->clickAction = [self, click](int idx) {
            if (UIDressRoomDeco* live = self.Get()) {
                (live->*click)(idx);
            }
        };
    }
    if (remove != nullptr) {
        cell->deleteAction = [self, remove](int idx) {
            if (UIDressRoomDeco* live = self.Get()) {
                (live->*remove)(idx);
            }
        };
    }
    return cell;
}

std::shared_ptr<DressRoomDecoListSlot::Cell> UIDressRoomDeco::CellOf(UIReuseGrid* grid, int idx) const {
    return grid != nullptr ? grid->GetCellData<DressRoomDecoListSlot::Cell>(idx) : nullptr;
}

std::shared_ptr<DressRoomDecoListSlot::Cell> UIDressRoomDeco::TakeControl(UIReuseGrid* grid,
                                                                           int idx) {
    // A cell that is found also proves the grid is not null, which is why the loop below uses grid
    // without a test of its own.
    const auto tapped = CellOf(grid, idx);
    if (!tapped) {
        return nullptr;
    }
    // Moves the mark between cells and switches the old object's handles off, but selects nothing:
    // the caller has to follow with Select. The loop clears the tapped cell as well, so its mark
    // is set after it.
    Unselect();
    for (int i = 0; i < grid->MaxCellData(); ++i) {
        if (const auto cell = CellOf(grid, i)) {
            cell->isContolling = false;
        }
    }
    tapped->isContolling = true;
    return tapped;
}

void UIDressRoomDeco::SetBackgroundList() {
    // Backgrounds, props, stickers, characters and placed objects take turns in this one grid.
    // Each list replaces the whole content, so an index from a cell is good just for the tab that
    // is showing.
    UIReuseGrid* grid = reuseGrid.Get();
    if (grid == nullptr) {
        return;
    }
    grid->ClearItem(false);
    for (const auto& [id, item] : TableManager::Instance().itemDataDic) {
        if (item.type != kBackgroundItemType) {
            continue;
        }
        auto cell = MakeCell(SlotState::BG, id, &UIDressRoomDeco::ClickBgSlot, nullptr);
        cell->isSelect = id == currBackground;
        grid->AddItem(cell, false);
    }
    grid->UpdateAllCellData(true);
}

void UIDressRoomDeco::SetPropList() {
    UIReuseGrid* grid = reuseGrid.Get();
    if (grid == nullptr) {
        return;
    }
    grid->ClearItem(false);
    const DataManager& data = DataManager::Instance();
    const bool brandPost = joinType == eDecoJoinType::Ambassador ||
                           joinType == eDecoJoinType::AmbassadorEdit ||
                           joinType == eDecoJoinType::MainLobbyAmbassador;
    const int brand = data.currentDiaryPageDetailData.brand_id;
    // The outer loop puts foreground props ahead of background ones, whatever their order in the
    // table.
    for (const eWearType group : {eWearType::foregroundobject, eWearType::backgroundobject}) {
        for (const auto& [id, wear] : TableManager::Instance().wearDataDic) {
            if (wear.type_id != static_cast<int>(group)) {
                continue;
            }
            // Owned wear is listed in every join type. For the three ambassador types, wear of the
            // page's brand is offered without being owned: with brand_id 7 on the page, an unowned
            // item of brand 7 appears there but not for Magazine.
            const bool allowed = data.IsHaveUserItem(eUserItemType::wear, id) ||
                                 (brandPost && wear.brand_id == brand);
            if (!allowed) {
                continue;
            }
            auto cell = MakeCell(SlotState::Prop, id, &UIDressRoomDeco::ClickPropSlot,
                                 &UIDressRoomDeco::ClickDeleteBtn);
            // The marks are worked out from the placed objects each time, so they are right again
            // after the player has been on another tab.
            const DressRoomDecoController* placed = Placed(Kind::Prop, id);
            cell->isSelect = placed != nullptr;
            cell->isContolling = placed != nullptr && placed == selectedCtrl.Get();
            grid->AddItem(cell, false);
        }
    }
    grid->UpdateAllCellData(true);
}

void UIDressRoomDeco::SetDecoList() {
    UIReuseGrid* grid = reuseGrid.Get();
    if (grid == nullptr) {
        return;
    }
    grid->ClearItem(false);
    for (const auto& [id, row] : TableManager::Instance().dressroomDecoDataDic) {
        // Frames and cards have a grid of their own in the next step. Stickers the player may not
        // use yet do stay in this list; ClickDecoSlot deals with them on the tap.
        if (row.deco_type == kFrameType || row.deco_type == kCardType) {
            continue;
        }
        auto cell = MakeCell(SlotState::Deco, id, &UIDressRoomDeco::ClickDecoSlot,
                             &UIDressRoomDeco::ClickDeleteBtn);
        const DressRoomDecoController* placed = Placed(Kind::Deco, id);
        cell->isSelect = placed != nullptr;
        cell->isContolling = placed != nullptr && placed == selectedCtrl.Get();
        grid->AddItem(cell, false);
    }
    grid->UpdateAllCellData(true);
}

void UIDressRoomDeco::SetManagingList() {
    UIReuseGrid* grid = reuseGrid.Get();
    if (grid == nullptr) {
        return;
    }
    grid->ClearItem(false);
    const DataManager& data = DataManager::Instance();
    for (size_t i = 0; i < wearDicList.size(); ++i) {
        const int number = static_cast<int>(i) + 1;
        // The player's own character, number 1, gets no delete action, and with a referenced page
        // neither does number 2. The test is therefore number > 2 with a refPage and number > 1
        // without one.
        auto cell = MakeCell(SlotState::Character, number, &UIDressRoomDeco::ClickManageSlot,
                             number > (refPage != 0 ? 2 : 1) ? &UIDressRoomDeco::ClickManageSlotDeleteBtn
                                                             : nullptr);
        cell->wearDic = wearDicList[i];
        cell->isSelect = true;
        cell->nickName = data.m_cMyInfo->nickname;
        const auto& users = data.currentDiaryPageDetailData.styleUserIdList;
        // Entry 0 of the user list is skipped, so character number 1 takes its name from entry 1.
        // Past the end of the list, or outside Magazine, the player's own nickname stands; an id
        // without a known name gives an empty one.
        if (joinType == eDecoJoinType::Magazine && i + 1 < users.size()) {
            const auto name = userIdNickNameDic.find(users[i + 1]);
            cell->nickName = name != userIdNickNameDic.end() ? name->second : std::string();
        }
        const DressRoomDecoController* selected = selectedCtrl.Get();
        // The kind is compared as well as the id because character numbers are small counters and
        // could equal the table id of a prop or sticker.
        cell->isContolling = selected != nullptr && selected->decoControlType == Kind::Character &&
                             selected->id == number;
        grid->AddItem(cell, false);
    }
    std::vector<engine::Ref<DressRoomDecoController>> others;
    for (const auto& placed : decoLayer) {
        if (placed && placed->decoControlType != Kind::Character) {
            others.push_back(placed);
        }
    }
    AddReuseGridData(others);
    grid->UpdateAllCellData(true);
}

void UIDressRoomDeco::AddReuseGridData(const std::vector<engine::Ref<DressRoomDecoController>>& controllers) {
    // Adds to what the grid already holds, without clearing or redrawing; SetManagingList does
    // both around it. Whatever is not a sticker becomes a prop cell, so the caller must filter out
    // characters first.
    UIReuseGrid* grid = reuseGrid.Get();
    if (grid == nullptr) {
        return;
    }
    for (const auto& placed : controllers) {
        const DressRoomDecoController* live = placed.Get();
        if (live == nullptr) {
            continue;
        }
        auto cell = MakeCell(live->decoControlType == Kind::Deco ? SlotState::Deco : SlotState::Prop, live->id,
                             &UIDressRoomDeco::ClickManageSlot, &UIDressRoomDeco::ClickManageSlotDeleteBtn);
        cell->isSelect = true;
        cell->isContolling = live == selectedCtrl.Get();
        grid->AddItem(cell, false);
    }
}

void UIDressRoomDeco::SetFrameList() {
    UIReuseGrid* grid = frameReuseGrid.Get();
    if (grid == nullptr) {
        return;
    }
    grid->ClearItem(false);
    for (const auto& [id, row] : TableManager::Instance().dressroomDecoDataDic) {
        if (row.deco_type == kFrameType) {
            auto cell = MakeCell(SlotState::Frame, id, &UIDressRoomDeco::ClickFrameSlot, nullptr);
            cell->isSelect = id == selectedFrame;
            grid->AddItem(cell, false);
        }
    }
    grid->UpdateAllCellData(true);
}

void UIDressRoomDeco::SetCardList() {
    // Shares its grid with the frame list, so a cell's slotState is what tells the click handler
    // which of the two was tapped.
    UIReuseGrid* grid = frameReuseGrid.Get();
    if (grid == nullptr) {
        return;
    }
    grid->ClearItem(false);
    for (const auto& [id, row] : TableManager::Instance().dressroomDecoDataDic) {
        if (row.deco_type == kCardType) {
            auto cell = MakeCell(SlotState::Card, id, &UIDressRoomDeco::ClickCardSlot, nullptr);
            cell->isSelect = id == selectedCard;
            grid->AddItem(cell, false);
        }
    }
    grid->UpdateAllCellData(true);
}

// ---- placing ----

bool UIDressRoomDeco::CanUseDeco(int decoId) {
    // A row with sell_type 0 is open to everyone. For 2 and 4 a VIP level equal to the required
    // one is enough: level 5 passes a requirement of 5. Level 4 falls through to the ownership
    // test, so an owned item still passes. An unknown id is refused.
    const TableManager::DressroomDecoData* row = DecoRow(decoId);
    if (row == nullptr) {
        return false;
    }
    if (row->sell_type == 0) {
        return true;
    }
    const DataManager& data = DataManager::Instance();
    if ((row->sell_type == 2 || row->sell_type == 4) && data.serverVipData.level >= row->req_vip_level) {
        return true;
    }
    const auto owned = data.serverDecorationData.find(decoId);
    return owned != data.serverDecorationData.end() && owned->second.avaliable_type != 0;
}

bool UIDressRoomDeco::CheckCreateDeco(Kind decoType) const {
    // The limit counts per kind, so a full set of props does not block stickers. CreateDeco does
    // not ask for itself; PlaceOrSelect has to check before calling it.
    return PlacedCount(decoType) < kPlaceLimit;
}

int UIDressRoomDeco::PlacedCount(Kind kind) const {
    // Refs whose object is gone are skipped, so they do not use up the limit.
    return static_cast<int>(std::count_if(decoLayer.begin(), decoLayer.end(), [kind](const auto& placed) {
        return placed && placed->decoControlType == kind;
    }));
}

DressRoomDecoController* UIDressRoomDeco::Placed(Kind kind, int id) const {
    for (const auto& placed : decoLayer) {
        DressRoomDecoController* live = placed.Get();
        // Ids are unique within a kind only, so both are compared: a character's number and a
        // sticker's id may be the same.
        if (live != nullptr && live->decoControlType == kind && live->id == id) {
            return live;
        }
    }
    return nullptr;
}

int UIDressRoomDeco::LayerIndexOf(const DressRoomDecoController* controller) const {
    for (size_t i = 0; i < decoLayer.size(); ++i) {
        // Compares addresses, and gives -1 for a controller not in the list. A null argument would
        // equal the Get() of a dead Ref and return that position, which is why RemoveFromLayer
        // turns null away first.
        if (decoLayer[i].Get() == controller) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

DressRoomDecoController* UIDressRoomDeco::CreateDecoController(engine::GameObject* parent) {
    // A prefab bound to the page wins over the shared template. No template, a failed
    // instantiation and a missing component all come back as null, so callers need a single test.
    const engine::Template made = controllerPrefab ? controllerPrefab
                                                   : engine::Templates::Get(DressRoomDecoController::kTemplate);
    engine::GameObject* object = made ? made.Instantiate(parent) : nullptr;
    return object != nullptr ? object->GetComponent<DressRoomDecoController>() : nullptr;
}

void UIDressRoomDeco::CreateDeco(Kind decoType, int id) {
    DressRoomDecoController* made = CreateDecoController(createPos.Get());
    if (made == nullptr) {
        return;
    }
    // Taken before the append, so the current size is the index the new object will have: with two
    // objects placed it gets 123. When nothing could be made, the function has already returned
    // and the list is unchanged.
    const int order = OrderAt(decoLayer.size());
    if (decoType == Kind::Deco) {
        made->CreateDecoration(order, {rootWidth, rootHeight}, id);
    } else {
        made->CreateBackground(order, {rootWidth, rootHeight}, id);
    }
    // New objects start without handles. Selecting is left to the caller, since DefaultSet places
    // props that must not take the selection from the character.
    made->SelectControl(false);
    decoLayer.emplace_back(made);
}

void UIDressRoomDeco::Select(DressRoomDecoController* controller) {
    // Does not touch the previous selection's handles, so callers run Unselect first or have
    // removed the old object. Null is allowed and leaves nothing selected.
    selectedCtrl = engine::Ref<DressRoomDecoController>(controller);
    if (controller != nullptr) {
        controller->SelectControl(true);
    }
}

void UIDressRoomDeco::Unselect() {
    // Switches the handles off but leaves selectedCtrl pointing at the same object; the caller
    // stores the next one.
    if (DressRoomDecoController* selected = selectedCtrl.Get()) {
        selected->SelectControl(false);
    }
    SetRotationCtrlBtnState(false);
}

void UIDressRoomDeco::PlaceOrSelect(Kind kind, int idx) {
    UIReuseGrid* grid = reuseGrid.Get();
    const auto cell = CellOf(grid, idx);
    if (!cell) {
        return;
    }
    // In these lists isSelect means the item is already in the picture, so a second tap takes hold
    // of the placed object instead of adding another of the same id.
    if (cell->isSelect) {
        Unselect();
        selectedCtrl = engine::Ref<DressRoomDecoController>(Placed(kind, cell->id));
    } else {
        // Checked before Unselect, so a refused tap leaves the current selection and its handles
        // as they were.
        if (!CheckCreateDeco(kind)) {
            UIManager::Instance().SetToastPopup(Text("dressroom_deco_limit"));
            return;
        }
        Unselect();
        CreateDeco(kind, cell->id);
        // CreateDeco returns nothing but appends at the end, so the new controller is read from
        // the back of the list.
        selectedCtrl = decoLayer.empty() ? engine::Ref<DressRoomDecoController>() : decoLayer.back();
    }
    for (int i = 0; i < grid->MaxCellData(); ++i) {
        if (const auto other = CellOf(grid, i)) {
            other->isContolling = false;
        }
    }
    cell->isSelect = true;
    cell->isContolling = true;
    if (DressRoomDecoController* selected = selectedCtrl.Get()) {
        selected->SelectControl(true);
    }
    UpdateLayerBtnState();
    grid->UpdateAllCellData(false);
}

void UIDressRoomDeco::ClickBgSlot(int idx) {
    UIReuseGrid* grid = reuseGrid.Get();
    const auto tapped = CellOf(grid, idx);
    if (!tapped) {
        return;
    }
    for (int i = 0; i < grid->MaxCellData(); ++i) {
        if (const auto cell = CellOf(grid, i)) {
            cell->isSelect = false;
        }
    }
    tapped->isSelect = true;
    grid->UpdateAllCellData(false);
    // The choice goes to the textures and currBackground, not to the stored setting here.
    // DefaultSet reads the setting again, so a reset starts from that value.
    SetBackgroundTextures(tapped->id);
    currBackground = tapped->id;
}

void UIDressRoomDeco::ClickPropSlot(int idx) {
    PlaceOrSelect(Kind::Prop, idx);
}

void UIDressRoomDeco::ClickDecoSlot(int idx) {
    const auto cell = CellOf(reuseGrid.Get(), idx);
    if (!cell) {
        return;
    }
    // Asked on the tap, not when the list is built, so a sticker bought in the meantime works
    // without refilling the list.
    if (CanUseDeco(cell->id)) {
        PlaceOrSelect(Kind::Deco, idx);
        return;
    }
    const TableManager::DressroomDecoData* row = DecoRow(cell->id);
    if (row != nullptr && row->sell_type == kVipOnlySellType) {
        UIManager::Instance().SetToastPopup(
            TextFormat::Format(Text("deco_sell_type_notice_4"), {row->req_vip_level}));
    } else {
        UIManager::Instance().AddPopup(eUIPopup::UIPopupDecorationPurchase, {cell->id});
    }
}

void UIDressRoomDeco::ClickManageSlot(int idx) {
    UIReuseGrid* grid = reuseGrid.Get();
    const auto tapped = TakeControl(grid, idx);
    if (!tapped) {
        return;
    }
    // The cell's state is turned into a controller kind to find the object. TakeControl has
    // already switched off the old handles, as Select requires.
    Select(Placed(SlotStateToCtrlType(tapped->slotState), tapped->id));
    UpdateLayerBtnState();
    grid->UpdateAllCellData(false);
}

void UIDressRoomDeco::RemoveFromLayer(DressRoomDecoController* controller) {
    if (controller == nullptr) {
        return;
    }
    // Works on the picture only: wearDicList, the cells and the draw orders are the callers' task.
    // With orders 101, 112 and 123, removing the middle object leaves 123 at index 1, so both
    // delete handlers call RefreshSortOrder afterwards.
    controller->SelectControl(false);
    const int at = LayerIndexOf(controller);
    if (at >= 0) {
        decoLayer.erase(decoLayer.begin() + at);
    }
    // Done before Destroy, while the pointer still names a live object, so the selection never
    // stays on the one being removed.
    if (selectedCtrl.Get() == controller) {
        selectedCtrl.Reset();
    }
    // Detached at once so the lists and the capture no longer see it this frame.
    controller->Owner()->SetActive(false);
    engine::Destroy(controller->Owner());
}

void UIDressRoomDeco::SelectTopAfterRemoval(UIReuseGrid* grid, SlotState cellState, int cellId) {
    // The back of the list is the frontmost object, and it inherits the selection. An empty list
    // selects nothing.
    DressRoomDecoController* top = decoLayer.empty() ? nullptr : decoLayer.back().Get();
    Select(top);
    if (grid == nullptr) {
        return;
    }
    for (int i = 0; i < grid->MaxCellData(); ++i) {
        const auto cell = CellOf(grid, i);
        if (!cell) {
            continue;
        }
        if (cell->slotState == cellState && cell->id == cellId) {
            cell->isContolling = false;
        }
        // The new selection may have no cell in the current list, for example a character while
        // props are showing; then no cell is marked. Free places are left out explicitly because
        // they stand for no placed object.
        if (top != nullptr && SlotStateToCtrlType(cell->slotState) == top->decoControlType &&
            cell->id == top->id && cell->slotState != SlotState::EmptyCharacter) {
            cell->isContolling = true;
        }
    }
}

void UIDressRoomDeco::ClickDeleteBtn(int idx) {
    UIReuseGrid* grid = reuseGrid.Get();
    const auto cell = CellOf(grid, idx);
    if (!cell) {
        return;
    }
    SetRotationCtrlBtnState(false);
    RemoveFromLayer(Placed(SlotStateToCtrlType(cell->slotState), cell->id));
    // The item stays in this list and can be placed again, so just its mark goes. In the managing
    // list the cell itself is removed.
    cell->isSelect = false;
    // The selection moves only if the deleted item held it; deleting another one leaves the
    // current object selected.
    if (cell->isContolling) {
        SelectTopAfterRemoval(grid, cell->slotState, cell->id);
    }
    RefreshSortOrder();
    UpdateLayerBtnState();
    grid->UpdateAllCellData(false);
}

void UIDressRoomDeco::ClickManageSlotDeleteBtn(int idx) {
    UIReuseGrid* grid = reuseGrid.Get();
    const auto cell = CellOf(grid, idx);
    if (!cell) {
        return;
    }
    SetRotationCtrlBtnState(false);
    const Kind kind = SlotStateToCtrlType(cell->slotState);
    RemoveFromLayer(Placed(kind, cell->id));
    if (cell->isContolling) {
        SelectTopAfterRemoval(grid, cell->slotState, cell->id);
        UpdateLayerBtnState();
    }
    RefreshSortOrder();
    // The shared pointer held in this function keeps the cell alive after the grid lets it go, so
    // its id can still be read below.
    grid->RemoveItem(cell, false);
    if (kind == Kind::Character) {
        // A character also has a look in wearDicList, and its number is its position there plus
        // one. When number 2 of 3 goes, the former 3 must become 2, or SetManagingList would no
        // longer match it. The data is therefore removed first and the numbers follow.
        DeleteCharacterData(cell->id);
        RefreshCharacterID();
    }
    grid->UpdateAllCellData(false);
}

void UIDressRoomDeco::ClickFrameSlot(int idx) {
    UIReuseGrid* grid = frameReuseGrid.Get();
    const auto tapped = CellOf(grid, idx);
    // A tap on the frame or card already chosen ends here, so the frame is not destroyed and built
    // again for nothing.
    if (!tapped || tapped->isSelect) {
        return;
    }
    // Refusal returns before selectedFrame, selectedCard or a mark has changed, so the earlier
    // choice stays in the picture and in the list.
    if (!CanUseDeco(tapped->id)) {
        const TableManager::DressroomDecoData* row = DecoRow(tapped->id);
        if (row != nullptr && row->sell_type == kVipOnlySellType) {
            UIManager::Instance().SetToastPopup(
                TextFormat::Format(Text("deco_sell_type_notice_4"), {row->req_vip_level}));
        } else {
            UIManager::Instance().AddPopup(eUIPopup::UIPopupDecorationPurchase, {tapped->id});
        }
        return;
    }
    const bool isCard = tapped->slotState == SlotState::Card;
    if (isCard) {
        selectedCard = tapped->id;
        if (UIDecoCard* card = decoCard.Get()) {
            card->SetNameCardTexture(tapped->id);
        }
    } else {
        selectedFrame = tapped->id;
        CreateFrame(tapped->id);
    }
    for (int i = 0; i < grid->MaxCellData(); ++i) {
        if (const auto cell = CellOf(grid, i)) {
            cell->isSelect = false;
        }
    }
    tapped->isSelect = true;
    grid->UpdateAllCellData(false);
}

void UIDressRoomDeco::ClickCardSlot(int idx) {
    // The same tests as a frame; the cell's kind picks what is chosen.
    ClickFrameSlot(idx);
}

void UIDressRoomDeco::CreateFrame(int id) {
    engine::GameObject* holder = frameCreatePos.Get();
    if (holder == nullptr) {
        return;
    }
    // The old frame is switched off as well as destroyed so that it does not show in a render made
    // in the same call, as OnClickFrameSelectBtn does. This happens before the row is looked up,
    // so an unknown id leaves the picture without a frame.
    for (size_t i = 0; i < holder->ChildCount(); ++i) {
        holder->Child(i)->SetActive(false);
        engine::Destroy(holder->Child(i));
    }
    const TableManager::DressroomDecoData* row = DecoRow(id);
    if (row == nullptr) {
        return;
    }
    // The object's name is built from the row: a deco_name of "frame_a" loads "frame_a_middle".
    const engine::Template frame = ResourceManager::Instance().LoadDressroomDecoObj(row->deco_name + "_middle");
    if (engine::GameObject* made = frame ? frame.Instantiate(holder) : nullptr) {
        // The preview camera sees the deco layer alone, so the frame has to be put on it. This
        // reaches the object and its direct children, one level down.
        made->SetLayer(DressRoomDecoController::DecoLayer());
        for (size_t i = 0; i < made->ChildCount(); ++i) {
            made->Child(i)->SetLayer(DressRoomDecoController::DecoLayer());
        }
    }
}

void UIDressRoomDeco::CreateCard(int id) {
    if (UIDecoCard* card = decoCard.Get()) {
        card->SetNameCardTexture(id);
    }
}

// ---- card and tags ----

void UIDressRoomDeco::SetCardUI() {
    const DataManager& data = DataManager::Instance();
    const int frameID = data.currentDiaryPageDetailData.frameID;
    // Until a title is chosen the card shows the request to choose one in its place. A frameID
    // that has no row in the title table falls back to the empty key.
    std::string title = Text("magazine_create_warning");
    if (frameID != -1) {
        const auto& titles = TableManager::Instance().diaryStyleTitleDic;
        const auto row = titles.find(frameID);
        title = Text(row != titles.end() ? row->second.style_txt : std::string());
    }
    engine::Ref<UIDressRoomDeco> self(this);
    if (UIDecoCard* card = decoCard.Get()) {
        card->SetCard(UIDecoCard::CardState::Edit, data.m_cMyInfo->nickname, title,
                      data.m_cMyInfo->profile_country_code,
                      [self] {
                          if (UIDressRoomDeco* live = self.Get()) {
                              live->ClickTitleEdit();
                          }
                      },
                      {}, {}, data.wearUserDic);
    }
}

void UIDressRoomDeco::ClickTitleEdit() {
    UIManager::Instance().AddPopup(eUIPopup::UIPopupDiaryLayoutSelect, {false, false});
}

void UIDressRoomDeco::ChangeCardTitle() {
    const auto& titles = TableManager::Instance().diaryStyleTitleDic;
    // Looks up the title alone, with no case for -1: an id without a row, -1 included, gives the
    // text of the empty key.
    const auto row = titles.find(DataManager::Instance().currentDiaryPageDetailData.frameID);
    if (UIDecoCard* card = decoCard.Get()) {
        card->ChangeTitle(Text(row != titles.end() ? row->second.style_txt : std::string()));
    }
}

void UIDressRoomDeco::SetTagLabel() {
    const DiaryPageDetailData& page = DataManager::Instance().currentDiaryPageDetailData;
    const auto tagText = [](int tag) {
        // One number covers two kinds of tag. 0 shows dashes, anything above 10000 is looked up in
        // the tag table, and the rest are brands: 10001 goes to the table, while 7 and 10000
        // become "brand_name_7" and "brand_name_10000".
        if (tag == 0) {
            return std::string("----");
        }
        if (tag > 10000) {
            const auto& tags = TableManager::Instance().magazineTagDataDic;
            const auto row = tags.find(tag);
            return Text(row != tags.end() ? row->second.key : std::string());
        }
        return Text("brand_name_" + std::to_string(tag));
    };
    SetText(tag1Label, tagText(page.tag_1));
    SetText(tag2Label, tagText(page.tag_2));
}

// ---- helpers ----

void UIDressRoomDeco::Fire(eAnim trigger) {
    // Indexed by the trigger's value, so the names must stay in the order of eAnim. A state found
    // in the animator is played and ends the call.
    static const char* const kNames[] = {"MenuOpen", "MenuClose", "UIClose", "UIOpen", "FrameClose", "FrameOn"};
    if (engine::Animator* animator = anim.Get()) {
        const char* name = kNames[static_cast<int>(trigger)];
        if (animator->HasState(name)) {
            animator->Play(name);
            return;
        }
    }
    // Without the template's animations the triggers' end states are set at once: the menu and
    // the bottom bar of the Decoration step, the frame choice of the FreameSelect step.
    const auto show = [this](const char* child, bool shown) {
        if (engine::GameObject* part = Owner()->FindChild(child)) {
            part->SetActive(shown);
        }
    };
    switch (trigger) {
        case eAnim::MenuOpen: show("menu", true); break;
        case eAnim::MenuClose: show("menu", false); break;
        case eAnim::UIClose:
            show("menu", false);
            show("bottomBar", false);
            show("frameSelectObj", true);
            break;
        case eAnim::UIOpen:
            // UIClose hides the menu without changing menuOpen, so the flag still holds the
            // player's own choice: a menu folded before the frame step comes back folded.
            show("menu", menuOpen);
            show("bottomBar", true);
            show("frameSelectObj", false);
            break;
        case eAnim::FrameClose: show("frameSelectObj", false); break;
        case eAnim::FrameOn: show("frameSelectObj", true); break;
    }
}

void UIDressRoomDeco::SetBackgroundTextures(int itemId) {
    const auto& items = TableManager::Instance().itemUIDataDic;
    const auto row = items.find(itemId);
    // Stays empty for an id without a row, and the loop still hands it on, so all three textures
    // lose the old background together instead of showing different ones.
    ResourceManager::TexturePtr picture;
    if (row != items.end()) {
        picture = ResourceManager::Instance().GetBGTexture(row->second.middle_image, true);
    }
    for (const auto& texture : {bgTexture, outBgTexture, preViewBgTexture}) {
        if (engine::Texture* live = texture.Get()) {
            live->SetImage(picture);
        }
    }
}

// With true the picture moves to the layer the preview camera draws, with false back to the
// screen's UI layer. Placed objects change through their controllers, the background's tree
// through the walk below.
void UIDressRoomDeco::MoveToLayer(bool isDecoUI) {
    for (const auto& placed : decoLayer) {
        if (DressRoomDecoController* live = placed.Get()) {
            live->ChangeLayer(isDecoUI);
        }
    }
    if (engine::GameObject* background = mainBgTr.Get()) {
        const int layer = isDecoUI ? DressRoomDecoController::DecoLayer()
                                   : engine::Layers::NameToLayer(DressRoomDecoController::kUILayer);
        // A std::function because the lambda has to call itself for the children. It captures by
        // reference, which holds since it runs only within this call.
        std::function<void(engine::GameObject&)> apply = [&](engine::GameObject& object) {
            object.SetLayer(layer);
            for (size_t i = 0; i < object.ChildCount(); ++i) {
                apply(*object.Child(i));
            }
        };
        apply(*background);
    }
}

void UIDressRoomDeco::TellBackCaption(bool /*toPreviousPage*/) {
    if (ITopBar* hud = UIManager::Instance().PeekTopBar()) {
        hud->SetBackButtonPreInfo();
    }
}
