/*
 * Runs both ends of making a diary page, with DataManager's currentDiaryPageDetailData as the
 * record handed from screen to screen. The chooser popup either writes a fresh record, with type 0
 * for a layout or 1 for a style title, and opens the next page, or changes only the frame id of
 * the current record. The confirmation page draws its preview from that record, sends it through
 * NetworkManager and then brings the local data up to date. The type must be set before the record
 * is read, because it decides which table frameID is looked up in.
 */
#include "social/diary/UIDiaryPageEdit.h"

#include <algorithm>
#include <charconv>

#include <boost/json.hpp>

#include "analytics/AnalyticsTool.h"
#include "core/SoundManager.h"
#include "core/TextFormat.h"
#include "core/TimeManager.h"
#include "core/Utils.h"
#include "dressroom/deco/UIDressRoomDeco.h"
#include "engine/settings_store.h"
#include "net/NetworkManager.h"
#include "player/DataManager.h"
#include "player/state/social/DiaryHubData.h"
#include "social/diary/DiaryRules.h"
#include "social/diary/UIDiaryDetail.h"
#include "social/diary/UIDiaryMain.h"
#include "social/diary/UIDiaryQnA.h"
#include "tables/TableManager.h"
#include "tables/TableText.h"
#include "ui/StyleCreateTime.h"
#include "ui/UIBaseInfo.h"
#include "ui/UIManager.h"
#include "ui/UIRefs.h"

namespace {

void Touch() {
    SoundManager::Instance().PlaySFX(eSoundID::sfx_button_touch_01);
}

using UIRefs::SetText;

using UIRefs::SetShown;

// The first page with the id in `pages` takes the edited page's place.
void ReplaceFirst(std::vector<DiaryPageDetailData>& pages, const DiaryPageDetailData& edited) {
    const auto found = std::find_if(pages.begin(), pages.end(),
                                    [&](const DiaryPageDetailData& page) { return page.pageID == edited.pageID; });
    // A list that does not hold the page stays as it is. Nothing is appended, so an emptied list
    // stays empty.
    if (found != pages.end()) {
        *found = edited;
    }
}

// Reads the leading digits of a decimal id: "123" gives 123. from_chars leaves id untouched when
// the text does not start with a number or the number does not fit, so those cases and an empty
// text give 0.
std::int64_t IdOf(const std::string& text) {
    std::int64_t id = 0;
    std::from_chars(text.data(), text.data() + text.size(), id);
    return id;
}

}  // namespace

// ---- layout rows ----

void DiaryLayoutSelectSlot::UpdateData(const std::shared_ptr<IReuseCellData>& data) {
    auto row = std::dynamic_pointer_cast<DiaryLayoutSelectSlotData>(data);
    if (!row) {
        return;
    }
    // The cell shares the row object with the popup, so a later change of isSelected there is seen
    // by SetSelected without another UpdateData.
    slotData = row;
    const auto& layouts = TableManager::Instance().diaryPageLayoutDic;
    // A layout id missing from the table leaves the sprite the cell already had.
    if (const auto layout = layouts.find(row->layoutID); layout != layouts.end() && backGroundSprite) {
        backGroundSprite->SetSpriteName(layout->second.layout_image);
    }
    SetSelected();
    SetShown(hasPageObj, row->hasPage);
}

// Draws the cell from its row's flag, showing exactly one of the two objects as wanted. A cell
// without a row counts as not selected.
void DiaryLayoutSelectSlot::SetSelected() {
    const bool selected = slotData && slotData->isSelected;
    SetShown(enableObj, selected);
    SetShown(disableObj, !selected);
}

void DiaryLayoutSelectSlot::OnClickSlot() {
    if (!slotData || slotData->hasPage) {
        return;
    }
    // The tap goes to the popup instead of marking this cell, because the choice must also be
    // cleared on the other rows.
    if (auto* popup = UIManager::Instance().GetCurrentPopupInstance<UIPopupDiaryLayoutSelect>()) {
        popup->ClickLayoutContents(slotData->layoutID);
    }
}

// ---- the chooser ----

void UIPopupDiaryLayoutSelect::SetData(const ParameterArray& param) {
    // Parameter 0 picks the mode, with the layout list as default. Parameter 1 is read only for
    // style titles: true starts a new style page on confirm, while a missing value means the title
    // of the current record is changed.
    isLayout = UIParam::GetOr<bool>(param, 0, true);
    if (isLayout) {
        SetText(titleLabel, Text("txt_diary_layout_select"));
        SetLayoutList();
    } else {
        isDiaryMain = UIParam::GetOr<bool>(param, 1, false);
        SetText(titleLabel, Text("txt_diary_style_select"));
        SetStyleTitleList();
    }
    SetText(confirmBtnLabel, Text("common_confirm"));
}

void UIPopupDiaryLayoutSelect::SetLayoutList() {
    if (!reuseGrid) {
        return;
    }
    // One grid serves both lists, so its prefab is switched before the rows go in. Layout cells
    // keep the grid's own size and column count, while style titles set theirs to 580 by 150 in
    // one column.
    reuseGrid->GridPrefabChange(engine::Templates::Get(layoutSlotObj), reuseGrid->m_cellWidth,
                                reuseGrid->m_cellHeight, reuseGrid->m_Column);
    reuseGrid->ClearItem(false);
    for (const auto& [id, layout] : TableManager::Instance().diaryPageLayoutDic) {
        auto row = std::make_shared<DiaryLayoutSelectSlotData>();
        row->layoutID = id;
        reuseGrid->AddItem(row, false);
    }
    reuseGrid->UpdateAllCellData(true);
}

void UIPopupDiaryLayoutSelect::SetStyleTitleList() {
    if (!reuseGrid) {
        return;
    }
    reuseGrid->GridPrefabChange(engine::Templates::Get(answerSlotObj), 580, 150, 1);
    reuseGrid->ClearItem(false);
    int index = 0;
    for (const auto& [id, title] : TableManager::Instance().diaryStyleTitleDic) {
        // The row index is a position counted from 0, while styleThemaID is the table key. Keys 5
        // and 9, for example, would get indexes 0 and 1. ClickSlot matches on the index and
        // OnClickConfirm reads the key back from the row.
        auto row = std::make_shared<DiaryAnswerSlotData>(title.style_txt, index++);
        // This flag makes DiaryAnswerSlot send its taps to this popup instead of to the question
        // page.
        row->isThemaPopup = true;
        row->styleThemaID = id;
        reuseGrid->AddItem(row, false);
    }
    reuseGrid->UpdateAllCellData(true);
}

void UIPopupDiaryLayoutSelect::ClickLayoutContents(int layoutID) {
    Touch();
    // In layout mode selectedID holds the layout id itself, whereas ClickSlot stores a row
    // position in it. OnClickConfirm relies on that difference.
    selectedID = layoutID;
    if (!reuseGrid) {
        return;
    }
    // The flag is written on each row, so the new choice and the clearing of the old one happen in
    // a single pass. This comes before the cells are redrawn, since they read the flag from their
    // rows.
    for (int i = 0; i < reuseGrid->MaxCellData(); ++i) {
        if (auto row = reuseGrid->GetCellData<DiaryLayoutSelectSlotData>(i)) {
            row->isSelected = row->layoutID == layoutID;
        }
    }
    for (const auto& cell : reuseGrid->CellListData()) {
        if (auto* row = dynamic_cast<DiaryLayoutSelectSlot*>(cell.Get())) {
            row->SetSelected();
        }
    }
}

// Selects a style title by the index its row carries. The old row is cleared first, so a second
// tap on the same title leaves it selected.
void UIPopupDiaryLayoutSelect::ClickSlot(int idx) {
    if (!reuseGrid) {
        return;
    }
    // Before the first tap selectedID is -1, so this relies on GetCellData to turn down a position
    // outside the list.
    if (auto before = reuseGrid->GetCellData<DiaryAnswerSlotData>(selectedID)) {
        before->isSelected = false;
    }
    for (int i = 0; i < reuseGrid->MaxCellData(); ++i) {
        auto row = reuseGrid->GetCellData<DiaryAnswerSlotData>(i);
        if (row && row->idx == idx) {
            row->isSelected = true;
            // The position in the grid is kept, not idx, because OnClickConfirm passes it to
            // GetCellData.
            selectedID = i;
            break;
        }
    }
    for (const auto& cell : reuseGrid->CellListData()) {
        if (auto* row = dynamic_cast<DiaryAnswerSlot*>(cell.Get())) {
            row->RefreshCheck();
        }
    }
}

void UIPopupDiaryLayoutSelect::OnClickConfirm() {
    Touch();
    // The start value -1 means nothing was tapped, in either mode. The popup then stays open after
    // the toast.
    if (selectedID == -1) {
        UIManager::Instance().SetToastPopup(Text("txt_diary_layout_select_popup"));
        return;
    }
    DataManager& data = DataManager::Instance();
    if (isLayout) {
        // Starting from a new record keeps answers of an earlier page out of this one. selectedID
        // can be used directly as the frame id, since it is a layout id in this mode.
        DiaryPageDetailData page;
        page.frameID = selectedID;
        page.type = 0;
        data.currentDiaryPageDetailData = page;
        // The own pages are asked for again when the hub next shows them.
        data.serverUserDiaryData.diaryDetailDataList.clear();
        UIManager::Instance().AddUIBaseInfo(UIBaseInfo::Make(eUIPage::UIDiaryQnA), {});
        return;
    }
    // Here selectedID is a row position, so the row has to be fetched to get the title's table
    // key.
    const auto row = reuseGrid ? reuseGrid->GetCellData<DiaryAnswerSlotData>(selectedID) : nullptr;
    if (!row) {
        return;
    }
    if (isDiaryMain) {
        StartStylePage(row->styleThemaID);
    } else {
        ChangeStyleTitle(row->styleThemaID);
    }
}

// Prepares a style page from what the player wears now and opens the dress room. The record is
// stored before the page is added, so it is complete when the dress room opens.
void UIPopupDiaryLayoutSelect::StartStylePage(int styleThemaID) {
    DataManager& data = DataManager::Instance();
    DiaryPageDetailData page;
    page.frameID = styleThemaID;
    page.type = 1;
    page.wearDicList.push_back(data.wearUserDic);
    const std::string me = data.m_cMyInfo ? data.m_cMyInfo->user_id : "";
    // Both entries are the player's own id, or empty strings when the player's info is not loaded.
    page.styleUserIdList = {me, me};
    data.currentDiaryPageDetailData = page;
    data.serverUserDiaryData.diaryDetailDataList.clear();
    UIManager::Instance().AddUIBaseInfo(
        UIBaseInfo::Make(eUIPage::UIDressRoom),
        Utils::ToParameter(eUIPage::UIDiaryQnA, true, false, tsl::ordered_map<eWearType, int>{}));
}

void UIPopupDiaryLayoutSelect::ChangeStyleTitle(int styleThemaID) {
    // The frame id goes into the record before the page under the popup is told to change its
    // title. When neither of the two pages is current, only the record changes, and the popup
    // closes all the same.
    DataManager::Instance().currentDiaryPageDetailData.frameID = styleThemaID;
    UIManager& ui = UIManager::Instance();
    if (auto* detail = ui.GetCurrentPageInstance<UIDiaryDetail>()) {
        detail->ChangeCardTitle();
    } else if (auto* composer = ui.GetCurrentPageInstance<UIDressRoomDeco>()) {
        composer->ChangeCardTitle();
    }
    OnClose();
}

// ---- the confirmation page ----

void UIDiaryPageEdit::SetData(const ParameterArray& param) {
    isEdit = UIParam::GetOr<bool>(param, 0, false);
    const DiaryPageDetailData& page = DataManager::Instance().currentDiaryPageDetailData;
    const TableManager& tables = TableManager::Instance();
    const auto& own = DataManager::Instance().serverUserDiaryData.diaryDetailDataList;
    // Counts the cached own pages of the same type: with three of type 0 and two of type 1, a type
    // 0 page shows 3.
    const auto count = std::count_if(own.begin(), own.end(),
                                     [&](const DiaryPageDetailData& mine) { return mine.type == page.type; });
    std::string templateName;
    if (page.type == 0) {
        SetText(pageCountDescLabel, Text("txt_diary_page"));
        const auto layout = tables.diaryPageLayoutDic.find(page.frameID);
        if (layout != tables.diaryPageLayoutDic.end()) {
            SetText(layoutNameLabel, Text(layout->second.layout_txt));
            // The layout's image name doubles as the template name, but only if layoutList
            // contains it. Otherwise templateName stays empty and no layout template is named in
            // the path below.
            const auto named = std::find(layoutList.begin(), layoutList.end(), layout->second.layout_image);
            if (named != layoutList.end()) templateName = *named;
        }
    } else {
        SetText(pageCountDescLabel, Text("txt_diary_style"));
        const auto title = tables.diaryStyleTitleDic.find(page.frameID);
        SetText(layoutNameLabel, title != tables.diaryStyleTitleDic.end() ? Text(title->second.style_txt) : "");
        templateName = styleObj;
    }
    SetText(pageCountValueLabel, TextFormat::Format("{0}", {static_cast<int>(count)}));
    SetText(confirmBtnLabel, Text(isEdit ? "txt_diary_edit_complete" : "txt_create"));
    if (!createPos) {
        return;
    }
    engine::GameObject* made = engine::Templates::Instantiate("UI/Components/" + templateName, createPos.Get());
    // The slot ends up null both when the template could not be made and when it has no
    // DiaryPageSlot, so one check covers the two cases.
    detailSlot = made != nullptr ? made->GetComponentInChildren<DiaryPageSlot>(true) : nullptr;
    if (!detailSlot) {
        engine::Log::Error("UIDiaryPageEdit", "no page template : " + templateName);
        return;
    }
    made->SetActive(true);
    detailSlot->SetData(page, false, true);
}

// Steps are counted from 0 here and from 1 in UIDiaryQnA, so step 2 opens question 3. The true
// puts that page in editing mode, where it stores one answer and closes.
void UIDiaryPageEdit::EditCompoenet(int step) {
    UIManager::Instance().AddUIBaseInfo(UIBaseInfo::Make(eUIPage::UIDiaryQnA), {step + 1, true});
}

void UIDiaryPageEdit::OnClickConfirmBtn() {
    Touch();
    // The reply can come after this page is gone, so the callbacks hold a Ref and ask it for the
    // live page instead of capturing this.
    engine::Ref<UIDiaryPageEdit> self(this);
    NetworkManager& network = NetworkManager::Instance();
    if (isEdit) {
        network.RequestDiaryPageEditing([self] {
            DataManager& data = DataManager::Instance();
            // Both cached lists are updated even if the page has been closed meanwhile, since the
            // server has the edit by then. Only the closing needs the live page.
            ReplaceFirst(data.diaryPageDetailDataList, data.currentDiaryPageDetailData);
            ReplaceFirst(data.serverUserDiaryData.diaryDetailDataList, data.currentDiaryPageDetailData);
            if (UIDiaryPageEdit* live = self.Get()) {
                // The qualified call skips this class's own OnClose, which would ask the player to
                // confirm leaving.
                live->UIPage::OnClose();
            }
        });
        return;
    }
    network.RequestDiaryPageCreate(
        [self](const ParameterArray& reply) {
            if (UIDiaryPageEdit* live = self.Get()) {
                live->AfterCreate(UIParam::Text(reply, 0));
            }
        },
        0);
}

// Completes the record with what only the server or the player's info can supply, then updates the
// local count, saved time and page stack. The record is filled before the reply is emitted, so
// listeners find it complete.
void UIDiaryPageEdit::AfterCreate(const std::string& reply) {
    DataManager& data = DataManager::Instance();
    DiaryPageDetailData& page = data.currentDiaryPageDetailData;
    const boost::json::value created = DiaryRules::Nested(DiaryRules::Parsed(reply), {"msg", "created_page_id"});
    // A reply without an integer id at this path leaves the page with id 0.
    page.pageID = created.is_int64() ? static_cast<int>(created.as_int64()) : 0;
    if (data.m_cMyInfo) {
        page.userID = IdOf(data.m_cMyInfo->user_id);
        page.level = data.m_cMyInfo->level;
        page.nickName = data.m_cMyInfo->nickname;
        page.profile_country_code = data.m_cMyInfo->profile_country_code;
    }
    const DateTime now = TimeManager::Instance().presentServerTime();
    page.createDate = now;
    auto& count = data.serverUserDiaryData.createCount;
    // The count stops at the limit: one below it rises to the limit, and at the limit it stays
    // there.
    count = std::min(count + 1, UIDiaryMain::DIARY_CREATE_LIMIT);
    // Pages and style pages keep their creation times under separate keys, so making one does not
    // touch the other's time.
    engine::Settings::SetString(page.type == 0 ? DiaryRules::kPageCreateTimeKey : DiaryRules::kStyleCreateTimeKey,
                                StyleCreateTime::ToTicks(now));
    NetworkManager::MissionAnswered().Emit(reply);
    AnalyticsTool::DiaryCreate(page.type == 0);
    // The hub below comes back on the player's own pages.
    UIManager& ui = UIManager::Instance();
    // The entry beneath can only be reached by taking this page's entry off first. Both go back in
    // their old order, hub below and this page on top, so the close at the end still finds this
    // page uppermost. UIDiaryQnA removes its own entry before opening this page, which is why the
    // hub is expected right beneath.
    const auto self = ui.PopUIBaseInfo();
    const auto hub = ui.PopUIBaseInfo();
    if (hub) {
        hub->pageParam = Utils::ToParameter(DiaryHubState{
            .isPage = true, .selectedSubCat = eUISubCategory::MyLogTab, .diaryStep = eDiaryState::none});
        ui.uiBaseInfoList.push_back(hub);
    }
    if (self) {
        ui.uiBaseInfoList.push_back(self);
    }
    UIPage::OnClose();
}

void UIDiaryPageEdit::OnClose() {
    Leave(false);
}

void UIDiaryPageEdit::OnMoveUp() {
    Leave(true);
}

// Asks before leaving, since the unsent page would be given up. Both ways out come through here,
// and the accepted answer calls the base class version, because the overrides would open the same
// question again.
void UIDiaryPageEdit::Leave(bool moveUp) {
    engine::Ref<UIDiaryPageEdit> self(this);
    UIManager::Instance().SetCommonSelectPopup(Text("common_confirm"), Text("txt_stage_exit_popup3"),
                                               [self, moveUp] {
                                                   UIDiaryPageEdit* live = self.Get();
                                                   if (live == nullptr) return;
                                                   if (moveUp) {
                                                       live->UIPage::OnMoveUp();
                                                   } else {
                                                       live->UIPage::OnClose();
                                                   }
                                               },
                                               {});
}
