/*
 * Runs the theatre's entry page, the cells of its lists and the popup that switches theatres. The
 * shared state is _theatreId: the code that changes it then calls OnChangedTheatreId, which copies
 * that theatre's designers into _designers and redraws the page. The detail mode and the taps on
 * designers read _designers, so the theatre must be settled before either is used. A list is
 * filled by wrapping each row in a new Cell, adding the cells to a grid and updating it; the slots
 * then draw themselves in UpdateData and send taps back to the current page or popup.
 */
#include "craft/UICreationTheaterMain.h"

#include <utility>

#include "core/ResourceManager.h"
#include "core/SoundManager.h"
#include "core/Utils.h"
#include "engine/log.h"
#include "engine/settings_store.h"
#include "engine/widgets/scroll_view.h"
#include "player/DataManager.h"
#include "tables/TableText.h"
#include "ui/INewMarks.h"
#include "ui/ITopBar.h"
#include "ui/UIBaseInfo.h"
#include "ui/UIManager.h"
#include "ui/UIParam.h"
#include "ui/UIRefs.h"
#include "ui/UIReuseScrollView.h"

namespace {

constexpr const char* kTag = "UICreationTheaterMain";

TableManager& Tables() { return TableManager::Instance(); }

using UIRefs::SetShown;

using UIRefs::SetText;

// Gives "2/5" while the two numbers differ and the complete text once they agree, so a finished
// theatre shows no digits.
std::string CountText(int done, int all) {
    return done == all ? Text("common_complete_do")
                       : std::to_string(done) + "/" + std::to_string(all);
}

// Gives 0 for a designer without a conversation record, which keeps closed each interview whose
// activate_num is above 0.
int ConvProgress(int designerId) {
    for (const ServerUserConvData& conv : DataManager::Instance().serverTheatreData.user_conv_data) {
        if (conv.designer_id == designerId) {
            return conv.conv_prog_id;
        }
    }
    return 0;
}

// Yields an empty reference when there is no grid, so callers can test grid and scroll view with
// one condition.
engine::Ref<UIReuseScrollView> ScrollOf(const engine::Ref<UIReuseGrid>& grid) {
    return grid ? grid->m_ScrollView : engine::Ref<UIReuseScrollView>();
}

}  // namespace

void DressTheatreModel(UIMultiRoleCharacter* model, int wearSetId) {
    if (model == nullptr) {
        return;
    }
    // The defaults go on first, so a reused model does not start from the previous designer's
    // look, and an unknown set id leaves the model in them.
    model->SetDefaultWear();
    const auto& sets = Tables().wearSetDataDic;
    const auto set = sets.find(wearSetId);
    if (set == sets.end()) {
        engine::Log::Error(kTag, "can not found set id : " + std::to_string(wearSetId));
        return;
    }
    for (const auto& [type, wear] : set->second.GetWearSetDic()) {
        if (type != eWearType::foregroundobject && type != eWearType::backgroundobject) {
            model->SetWearByPrefab(wear, false, true);
        }
    }
}

// ---- cells ----

void CreationTheaterDesignerListSlot::UpdateData(const std::shared_ptr<IReuseCellData>& cellData) {
    auto cell = std::dynamic_pointer_cast<Cell>(cellData);
    // A cell already shown is skipped, which saves dressing the model again. Each refill of the
    // grid makes new Cell objects, so fresh data still gets through; changing a Cell in place
    // would not.
    if (!cell || cell == _cell) {
        return;
    }
    _cell = cell;
    SetText(lbName, Tables().GetStringTheatreDesignerName(cell->data.theatre_id, cell->data.designer_id));
    DressTheatreModel(model.Get(), cell->data.wear_set_id);
}

void CreationTheaterDesignerListSlot::OnClickedSlot() {
    auto* page = UIManager::Instance().GetCurrentPageInstance<UICreationTheaterMain>();
    if (page != nullptr && _cell) {
        page->OnClickedDesignerSlot(_cell->data.designer_id);
    }
}

void DesignerInterviewSlot::Set(int idx, const TableManager::TheatreInterviewMagazine* data,
                                int userActiveNum) {
    if (data == nullptr) {
        return;
    }
    SetText(lbTitle, "INTERVIEW");
    SetText(lbNumber, std::to_string(idx + 1));
    SetText(lbActiveMsg, Tables().GetStringTheatreInterviewMsg(data->id));
    SetText(lbInactiveMsg, Text("theatre_interview_blank"));
    // The threshold itself counts as open: with activate_num 3, progress 2 shows the blank text
    // and progress 3 shows the interview.
    const bool open = userActiveNum >= data->activate_num;
    SetShown(objActive, open);
    SetShown(objInactive, !open);
}

void CreationTheaterMagazineSlot::UpdateData(const std::shared_ptr<IReuseCellData>& cellData) {
    auto cell = std::dynamic_pointer_cast<Cell>(cellData);
    // The interviews are worked out once per Cell. New conversation progress shows when
    // OnClickedDesignerDetail builds the cells anew, not on a plain update of the same ones.
    if (!cell || cell == _cell) {
        return;
    }
    _cell = cell;
    const TableManager::TheatreChapter& row = cell->data;
    SetText(lbTitle, Tables().GetStringTheatreName(row.theatre_id));
    // The theatre's title belongs to the first page of the list only, so the label's whole object
    // is switched by isTop. It has to be set both ways because the slot is reused for other rows.
    if (lbTitle) {
        lbTitle->Owner()->SetActive(cell->isTop);
    }
    SetText(lbDesignerName, Tables().GetStringTheatreDesignerName(row.theatre_id, row.designer_id));
    DressTheatreModel(model.Get(), row.wear_set_id);
    const auto& magazine = Tables().theatreInterviewMagazineDic;
    const auto theatre = magazine.find(row.theatre_id);
    if (theatre == magazine.end()) {
        engine::Log::Error(kTag, "can not found theatre id : " + std::to_string(row.theatre_id));
        return;
    }
    const auto designer = theatre->second.find(row.designer_id);
    if (designer == theatre->second.end()) {
        engine::Log::Error(kTag, "can not found designer id : " + std::to_string(row.designer_id));
        return;
    }
    const int progress = ConvProgress(row.designer_id);
    const auto& interviews = designer->second;
    // Stops at the shorter of the two lists: with 4 slots and 3 interviews the fourth slot is not
    // touched.
    for (size_t i = 0; i < slots.size() && i < interviews.size(); ++i) {
        if (slots[i]) {
            slots[i]->Set(static_cast<int>(i), &interviews[i], progress);
        }
    }
}

void CreationTheaterMagazineSlot::OnClickedModel() {
    auto* page = UIManager::Instance().GetCurrentPageInstance<UICreationTheaterMain>();
    if (page != nullptr && _cell) {
        page->OnClickedModelViewDetail(_cell->data.wear_set_id);
    }
}

// Unlike the designer and magazine slots, this one redraws even when it is handed the cell it
// already shows.
void CreationTheaterMagazineListSlot::UpdateData(const std::shared_ptr<IReuseCellData>& cellData) {
    auto cell = std::dynamic_pointer_cast<Cell>(cellData);
    if (!cell) {
        return;
    }
    _cell = cell;
    // Theatre id 0 marks a filler. Both object groups are switched on each update, since one slot
    // may show a theatre and later a filler.
    const bool theatre = cell->theatreId != 0;
    for (const auto& object : objActive) {
        SetShown(object, theatre);
    }
    for (const auto& object : objInactive) {
        SetShown(object, !theatre);
    }
    if (!theatre) {
        return;
    }
    if (texMain) {
        texMain->SetImage(ResourceManager::Instance().GetTheatreImg(cell->theatreId, eIconSize::icon));
    }
    SetText(lbTitle, Tables().GetStringTheatreName(cell->theatreId));
    SetText(lbEmpty, Text("txt_empty"));
    SetText(lbComplete, CountText(cell->completeCnt, cell->maxCnt));
}

void CreationTheaterMagazineListSlot::OnClickedSlot() {
    auto* popup = UIManager::Instance().GetCurrentPopupInstance<UIPopupCreationTheaterMagazineList>();
    // A filler cell has no theatre to open, so its tap is dropped here.
    if (popup != nullptr && _cell && _cell->theatreId != 0) {
        popup->OnClickedSlot(_cell->theatreId);
    }
}

// ---- the page ----

bool UICreationTheaterMain::IsMagazineComplete(const TableManager::TheatreChapter& designer) {
    // A set the collection has no entry for counts as not complete, the same as one that is only
    // partly collected.
    const auto& sets = DataManager::Instance().serverCollectionSetDataDic;
    const auto set = sets.find(designer.wear_set_id);
    return set != sets.end() && set->second.isComplete;
}

// Static, because the magazine list popup needs the count for each theatre, not just the one the
// page shows. An unknown theatre gives 0.
int UICreationTheaterMain::CompleteCount(int theatreId) {
    const auto& chapters = Tables().theatreChapterDic;
    const auto theatre = chapters.find(theatreId);
    int complete = 0;
    if (theatre != chapters.end()) {
        for (const TableManager::TheatreChapter& designer : theatre->second) {
            complete += IsMagazineComplete(designer) ? 1 : 0;
        }
    }
    return complete;
}

void UICreationTheaterMain::OnAwake() {
    for (const auto& grid : {gridDesigner, gridDesignerDetail}) {
        if (grid && !grid->IsInit()) {
            grid->InitData();
        }
    }
    // The detail has to start hidden: IsDetailOpen reads this object's active state, and OnClose
    // chooses by it between leaving the mode and leaving the page.
    SetShown(objDesignerDetail, false);
    SoundManager::Instance().PlayBGM(eSoundID::bgm_main, true);
}

void UICreationTheaterMain::SetData(const ParameterArray& param) {
    const auto& chapters = Tables().theatreChapterDic;
    if (chapters.empty()) {
        engine::Log::Error(kTag, "can not found theatre Chapter data");
        return;
    }
    INewMarks::Get().SetTheatreNewmark();
    if (newGardenBtn) {
        newGardenBtn->SetEventNotice(INewMarks::Get().CheckTheatreGarden());
    }
    int theatreId = UIParam::GetOr<int>(param, 0, 0);
    // A second parameter is where the designer list was scrolled when the page was left.
    const bool scrolled = param.size() > 1;
    const float scroll = scrolled ? UIParam::GetOr<float>(param, 1, 0.0f) : 0.0f;
    // The parameters are used once. Clearing them keeps a later rebuild of the page from jumping
    // to the same theatre and reopening the detail.
    if (!param.empty()) {
        UIManager::Instance().SetCurrentBasePageParam({});
    }
    if (ITopBar* bar = UIManager::Instance().TopBar()) {
        bar->SetHUDState(eHUDState::BACK_BUTTON_WITH_WEALTH);
    }
    SetText(lbTitle, Text("contentname_UICreationTheaterMain"));
    SetText(lbCompleteTitle, Text("theatre_magazineperfection"));
    SetText(lbGardenBtn, Text("contentname_UICreationTheaterField"));
    // Id 0 means no theatre was asked for, so the stored one is used, or 1 when nothing is stored.
    if (theatreId == 0) {
        theatreId = engine::Settings::GetInt(THEATRE_VIEW_KEY, 1);
    }
    // A stored or passed id may not be in the table. With theatres 1 to 3, an id of 9 falls back
    // to the table's first key, 1.
    if (!chapters.contains(theatreId)) {
        engine::Log::Error(kTag, "can not found theatre id : " + std::to_string(theatreId));
        theatreId = chapters.begin()->first;
    }
    _theatreId = theatreId;
    OnChangedTheatreId();
    // Must follow OnChangedTheatreId, as the detail is filled from _designers. The view moves by a
    // difference, not to a position: with 340 saved and the view now at 100, it moves by 240. Any
    // motion is stopped first so that it does not add to this.
    if (scrolled) {
        OnClickedDesignerDetail();
        if (auto view = ScrollOf(gridDesignerDetail)) {
            view->StopMoving();
            view->MoveRelative({0.0f, scroll - view->Owner()->GetTransform().localPosition.y});
        }
    }
}

bool UICreationTheaterMain::IsDetailOpen() const {
    return objDesignerDetail && objDesignerDetail->ActiveSelf();
}

// Closing works in two steps: while the detail is open it only brings the main view back, and the
// next close leaves the page.
void UICreationTheaterMain::OnClose() {
    if (!IsDetailOpen()) {
        UIPage::OnClose();
        return;
    }
    for (const auto& object : objDeactiveDetailTarget) {
        SetShown(object, true);
    }
    SetShown(objDesignerDetail, false);
    if (ITopBar* bar = UIManager::Instance().TopBar()) {
        bar->SetHelpBtn();
        bar->SetBackButtonPreInfo();
    }
}

void UICreationTheaterMain::OnChangedTheatreId() {
    const auto& chapters = Tables().theatreChapterDic;
    const auto theatre = chapters.find(_theatreId);
    // An unknown theatre gives an empty list, which also keeps OnClickedDesignerDetail from
    // opening.
    _designers = theatre != chapters.end() ? theatre->second : std::vector<TableManager::TheatreChapter>{};
    RefreshMainTexture();
    RefreshMainBtn();
    RefreshCompleteCount();
    RefreshDesigners();
}

void UICreationTheaterMain::RefreshMainTexture() {
    if (texMain) {
        texMain->SetImage(ResourceManager::Instance().GetTheatreImg(_theatreId, eIconSize::middle));
    }
}

// Relies on theatre ids running from 1 to the number of theatres without gaps, as do the two arrow
// handlers. With 3 theatres, id 1 shows only the next arrow, id 2 both and id 3 only the previous
// one.
void UICreationTheaterMain::RefreshMainBtn() {
    const int count = static_cast<int>(Tables().theatreChapterDic.size());
    SetShown(objPrevBtn, count >= 2 && _theatreId > 1);
    SetShown(objNextBtn, count >= 2 && _theatreId < count);
}

void UICreationTheaterMain::RefreshCompleteCount() {
    SetText(lbCompleteValue, CountText(CompleteCount(_theatreId), static_cast<int>(_designers.size())));
}

// The old cells are cleared first and the grid is updated once, after the last cell is in, rather
// than once per designer.
void UICreationTheaterMain::RefreshDesigners() {
    if (!gridDesigner) {
        return;
    }
    gridDesigner->ClearItem(false);
    for (size_t i = 0; i < _designers.size(); ++i) {
        auto cell = std::make_shared<CreationTheaterDesignerListSlot::Cell>();
        cell->m_Index = static_cast<int>(i);
        cell->data = _designers[i];
        gridDesigner->AddItem(cell, false);
    }
    gridDesigner->UpdateAllCellData(true);
}

void UICreationTheaterMain::OnClickedPrevBtn() {
    if (_theatreId - 1 > 0) {
        --_theatreId;
        OnChangedTheatreId();
    }
}

void UICreationTheaterMain::OnClickedNextBtn() {
    if (_theatreId + 1 <= static_cast<int>(Tables().theatreChapterDic.size())) {
        ++_theatreId;
        OnChangedTheatreId();
    }
}

// Picking the theatre already on show changes nothing, which spares a rebuild of the list and its
// models.
void UICreationTheaterMain::OnClickedSlotInMagazineList(int theatreId) {
    if (theatreId != _theatreId) {
        _theatreId = theatreId;
        OnChangedTheatreId();
    }
}

void UICreationTheaterMain::OnClickedDesignerDetail() {
    if (_designers.empty()) {
        return;
    }
    SetShown(objDesignerDetail, true);
    if (ITopBar* bar = UIManager::Instance().TopBar()) {
        bar->SetHelpBtn();
    }
    for (const auto& object : objDeactiveDetailTarget) {
        SetShown(object, false);
    }
    if (gridDesignerDetail) {
        gridDesignerDetail->ClearItem(false);
        for (size_t i = 0; i < _designers.size(); ++i) {
            auto cell = std::make_shared<CreationTheaterMagazineSlot::Cell>();
            cell->m_Index = static_cast<int>(i);
            cell->data = _designers[i];
            // Only the first designer's page carries the theatre title.
            cell->isTop = i == 0;
            gridDesignerDetail->AddItem(cell, false);
        }
        gridDesignerDetail->UpdateAllCellData(true);
    }
    if (ITopBar* bar = UIManager::Instance().TopBar()) {
        bar->SetBackButtonPreInfo();
    }
}

void UICreationTheaterMain::OnClickedDesignerSlot(int designerId) {
    for (const TableManager::TheatreChapter& designer : _designers) {
        if (designer.designer_id == designerId) {
            // The messenger page reads its first parameter as a whole TheatreChapter row, so the
            // row itself is passed and not the designer's id.
            UIManager::Instance().AddUIBaseInfo(
                UIBaseInfo::Make(eUIPage::UICreationTheaterMessenger), Utils::ToParameter(designer));
            return;
        }
    }
}

void UICreationTheaterMain::OnClickedGarden() {
    UIManager::Instance().AddUIBaseInfo(UIBaseInfo::Make(eUIPage::UICreationTheaterField), {});
}

void UICreationTheaterMain::OnClickedList() {
    UIManager::Instance().AddPopup(eUIPopup::UIPopupCreationTheaterMagazineList, {}, false);
}

void UICreationTheaterMain::OnClickedModelViewDetail(int wearSetId) {
    float scroll = 0.0f;
    if (auto view = ScrollOf(gridDesignerDetail)) {
        scroll = view->Owner()->GetTransform().localPosition.y;
    }
    // Stored on this page before the next one is added, so that coming back runs SetData with two
    // parameters. The presence of the second one reopens the detail, even when the scroll value is
    // 0.
    UIManager::Instance().SetCurrentBasePageParam(Utils::ToParameter(_theatreId, scroll));
    DataManager::Instance().InitColletionBrandData();
    DataManager::Instance().InitColletionData();
    UIManager::Instance().AddUIBaseInfo(UIBaseInfo::Make(eUIPage::UICollectionSetDetail),
        Utils::ToParameter(wearSetId, std::vector<int>{wearSetId}));
}

// Writes the id that SetData falls back on when the page is opened without a theatre; a page
// already open does not change.
void UICreationTheaterMain::SetTheatreEntryChapter(int value) {
    engine::Settings::SetInt(THEATRE_VIEW_KEY, value);
}

void UICreationTheaterMain::SetJangAdviceState() {
    // OnClose is called only with the detail open, where it ends that mode; without this check it
    // would close the page itself.
    if (IsDetailOpen()) {
        OnClose();
    }
    _theatreId = 1;
    OnChangedTheatreId();
}

// ---- the magazine list ----

void UIPopupCreationTheaterMagazineList::SetData(const ParameterArray& /*param*/) {
    SetText(lbTitle, Text("theatre_contents"));
    if (!grid) {
        return;
    }
    if (!grid->IsInit()) {
        grid->InitData();
    }
    grid->ClearItem(false);
    int index = 0;
    for (const auto& [theatreId, designers] : Tables().theatreChapterDic) {
        auto cell = std::make_shared<CreationTheaterMagazineListSlot::Cell>();
        cell->m_Index = index++;
        cell->theatreId = theatreId;
        cell->maxCnt = static_cast<int>(designers.size());
        cell->completeCnt = UICreationTheaterMain::CompleteCount(theatreId);
        grid->AddItem(cell, false);
    }
    // Short lists are padded to 4 cells with fillers that keep theatreId 0: 2 theatres get 2
    // fillers, 3 get 1, and 4 or more get none.
    if (Tables().theatreChapterDic.size() <= 3) {
        while (index < 4) {
            auto cell = std::make_shared<CreationTheaterMagazineListSlot::Cell>();
            cell->m_Index = index++;
            grid->AddItem(cell, false);
        }
    }
    grid->UpdateAllCellData(true);
}

void UIPopupCreationTheaterMagazineList::OnClickedSlot(int theatreId) {
    // The popup closes before the page is told, so the page redraws with the list already
    // dismissed.
    OnClose();
    if (auto* page = UIManager::Instance().GetCurrentPageInstance<UICreationTheaterMain>()) {
        page->OnClickedSlotInMagazineList(theatreId);
    }
}
