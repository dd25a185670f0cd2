/*
 * Runs three popups in which a player picks a club emblem, answers the hashtag questions or types
 * a new club name, and draws the grid slots for the first two. SetData fills a popup; a tapped
 * frame or hashtag slot looks up the current popup and hands it its cell, and the popup moves the
 * selected flag and redraws the grid. Confirming checks the choice, closes through
 * UIPopup::OnClose and then passes the result to the UIClubSetting page, if that is the current
 * page. Cells are shared between grid and popup, so a flag set by the popup shows at the next grid
 * update.
 */
#include "club/UIClubSettingPopups.h"

#include "core/ResourceManager.h"
#include "core/Utils.h"
#include "engine/log.h"
#include "net/NetworkManager.h"
#include "player/DataManager.h"
#include "tables/TableManager.h"
#include "tables/TableText.h"
#include "ui/ClubView.h"
#include "ui/UIManager.h"
#include "ui/UIParam.h"

using ClubView::Say;
using ClubView::Show;

namespace {

constexpr const char* kTag = "Club";
constexpr int kHiddenBrand = 1001;

UIClubSetting* SettingsPage() {
    return UIManager::Instance().GetCurrentPageInstance<UIClubSetting>();
}

// A row with emblem_active_type 0 is open to everyone. With any other type it stays locked until
// the server's set holds its id: type 2 with id 305 is locked exactly while 305 is absent from
// serverClubEmblemSet.
bool Locked(const TableManager::ClubEmblemData& row) {
    return row.emblem_active_type != 0 &&
           !DataManager::Instance().serverClubEmblemSet.contains(row.id);
}

}  // namespace

// ---- cells ----

void ClubFrameSlot::UpdateData(const std::shared_ptr<IReuseCellData>& cellData) {
    cell = std::dynamic_pointer_cast<Cell>(cellData);
    if (!cell) {
        return;
    }
    const auto& rows = TableManager::Instance().clubEmblemDataDic;
    const auto row = rows.find(cell->frameId);
    if (row == rows.end()) {
        engine::Log::Error(kTag, "can not found frame id : " + std::to_string(cell->frameId));
        return;
    }
    // The table holds mascots as well as frames, so finding the id is not enough; a mascot id is
    // logged and not drawn.
    if (row->second.emblem_type == 1) {
        engine::Log::Error(kTag, "can not use mascot type : " + std::to_string(cell->frameId));
        return;
    }
    if (texFrame) {
        texFrame->SetImage(ResourceManager::Instance().GetClubEmblemIcon(cell->frameId, 1));
    }
    // The lock is only a mark. A locked frame can still be tapped and selected, which lets the
    // player read how it is gained; OnClickConfirm is where it is refused.
    Show(objSelected, cell->selected);
    Show(objLock, Locked(row->second));
}

void ClubFrameSlot::OnClicked() {
    if (auto* popup = UIManager::Instance().GetCurrentPopupInstance<UIPopupClubEmblem>(); popup && cell) {
        popup->OnClickedFrameSlot(cell);
    }
}

void ClubHashtagSlot::UpdateData(const std::shared_ptr<IReuseCellData>& cellData) {
    cell = std::dynamic_pointer_cast<Cell>(cellData);
    if (!cell) {
        return;
    }
    Say(lbDesc, TableManager::Instance().GetStringClubHashtagAnswer(cell->id, cell->subId));
    Show(objSelected, cell->selected);
}

void ClubHashtagSlot::OnClicked() {
    if (auto* popup = UIManager::Instance().GetCurrentPopupInstance<UIPopupClubHashtag>(); popup && cell) {
        popup->OnClickedHashSlot(cell);
    }
}

// ---- the emblem popup ----

void UIPopupClubEmblem::SetData(const ParameterArray& param) {
    // Parameters go by position: mascot id, frame id, setting type, club level. Missing ones fall
    // back to 0, 0, make and 1, where id 0 means nothing is chosen yet.
    selectedMascotId = UIParam::GetOr<int>(param, 0, 0);
    selectedFrameId = UIParam::GetOr<int>(param, 1, 0);
    settingType = UIParam::GetOr<UIClubSetting::eType>(param, 2, UIClubSetting::eType::make);
    clubLevel = UIParam::GetOr<int>(param, 3, 1);
    prevSelectedMascotId = selectedMascotId;
    Say(lbTitle, Text("club_emblem_change"));
    Say(lbConfirmBtn, Text("common_apply"));
    Say(lbNameDefault, Text("club_icon_default_msg"));
    // A club's mascot is chosen once, at its founding.
    Show(objGoMascotBtn, settingType == UIClubSetting::eType::make);
    currType = eType::frame;
    Show(objFrame, true);
    Show(objMascot, false);
    // Old cells and the old selection go before the refill; otherwise a second SetData would list
    // the frames twice and keep a selected cell that the grid no longer holds.
    frameCellData.clear();
    selectedFrameCell.reset();
    if (gridFrame) {
        gridFrame->ClearItem(false);
    }
    for (const auto& [id, row] : TableManager::Instance().clubEmblemFrameDataDic) {
        auto made = std::make_shared<ClubFrameSlot::Cell>();
        made->frameId = id;
        made->selected = id == selectedFrameId;
        if (made->selected) {
            selectedFrameCell = made;
        }
        frameCellData.push_back(made);
        if (gridFrame) {
            gridFrame->AddItem(made, false);
        }
    }
    if (gridFrame) {
        gridFrame->UpdateAllCellData(true);
    }
    RefreshEmblemIcon();
    RefreshName();
}

// Moves the one selection: the old cell loses its flag before the new one gets it, so at most one
// frame is marked. Cells are compared by pointer, which works because grid and popup share the
// same objects.
void UIPopupClubEmblem::OnClickedFrameSlot(const std::shared_ptr<ClubFrameSlot::Cell>& cell) {
    if (cell == selectedFrameCell) {
        return;
    }
    if (selectedFrameCell) {
        selectedFrameCell->selected = false;
    }
    cell->selected = true;
    selectedFrameCell = cell;
    selectedFrameId = cell->frameId;
    if (gridFrame) {
        gridFrame->UpdateAllCellData(false);
    }
    RefreshEmblemIcon();
    RefreshName();
}

void UIPopupClubEmblem::RefreshEmblemIcon() {
    if (iconCmp) {
        iconCmp->Set(selectedMascotId, selectedFrameId, clubLevel);
    }
}

// The text depends on the tab: the mascot's name, or how the chosen frame is gained. With id 0 or
// an empty table text the default hint takes its place, so just one of the two labels is shown.
void UIPopupClubEmblem::RefreshName() {
    const TableManager& tables = TableManager::Instance();
    std::string text;
    if (currType == eType::mascot && selectedMascotId != 0) {
        text = tables.GetStringClubMascotName(selectedMascotId);
    } else if (currType == eType::frame && selectedFrameId != 0) {
        text = tables.GetStringClubEmblemGainCondition(selectedFrameId);
    }
    Show(lbName, !text.empty());
    Show(lbNameDefault, text.empty());
    Say(lbName, text);
}

// Empties the holder before placing the model; without that, each arrow tap would leave one more
// model in it.
void UIPopupClubEmblem::RefreshMascot() {
    if (!trMascotModel) {
        return;
    }
    ClubView::EmptyChildren(trMascotModel.Get());
    ClubView::PlaceModel(ResourceManager::Instance().LoadClubMascotModel(selectedMascotId, 1),
                         trMascotModel.Get());
}

void UIPopupClubEmblem::GoToSelectFrame() {
    currType = eType::frame;
    Show(objFrame, true);
    Show(objMascot, false);
    RefreshEmblemIcon();
    RefreshName();
}

void UIPopupClubEmblem::OnClickedGoSelectMascot() {
    if (currType == eType::mascot) {
        return;
    }
    // Saved before a default is put in, so that leaving the tab through OnClose can bring back
    // even the state with no mascot. Entering with 0 when the first mascot is 7 shows 7, and
    // closing returns to 0.
    prevSelectedMascotId = selectedMascotId;
    const auto& mascots = TableManager::Instance().clubEmblemMascotDataDic;
    if (selectedMascotId == 0 && !mascots.empty()) {
        selectedMascotId = mascots.begin()->first;
    }
    currType = eType::mascot;
    Show(objFrame, false);
    Show(objMascot, true);
    RefreshEmblemIcon();
    RefreshMascot();
    RefreshName();
}

// Steps through the mascots in table order as a ring; 1 goes forward and any other value goes
// back. With ids 1, 2, 3, next from 3 gives 1 and previous from 1 gives 3. An id that is not in
// the table leads to the first mascot, whatever the direction.
void UIPopupClubEmblem::OnClickedHorizonArrow(int direction) {
    const auto& mascots = TableManager::Instance().clubEmblemMascotDataDic;
    if (mascots.empty()) {
        return;
    }
    auto at = mascots.find(selectedMascotId);
    if (at == mascots.end()) {
        at = mascots.begin();
    } else if (direction == 1) {
        ++at;
        if (at == mascots.end()) {
            at = mascots.begin();
        }
    } else {
        at = at == mascots.begin() ? std::prev(mascots.end()) : std::prev(at);
    }
    selectedMascotId = at->first;
    RefreshMascot();
    RefreshEmblemIcon();
    RefreshName();
}

// The ids are copied first so that the hand-over reads nothing from the popup after it has closed.
// Naming the base OnClose skips the override, which on the mascot tab would only step back to the
// frames.
void UIPopupClubEmblem::HandBack() {
    const int mascot = selectedMascotId;
    const int frame = selectedFrameId;
    UIPopup::OnClose();
    if (UIClubSetting* page = SettingsPage()) {
        page->OnSelectedEmblem(mascot, frame);
    }
}

// On the mascot tab, confirming accepts the mascot and returns to the frames. On the frame tab it
// needs both ids and refuses a locked frame; change then hands back at once, while make first asks
// the player to accept a warning.
void UIPopupClubEmblem::OnClickConfirm() {
    if (currType == eType::mascot) {
        prevSelectedMascotId = selectedMascotId;
        GoToSelectFrame();
        return;
    }
    if (selectedMascotId == 0 || selectedFrameId == 0) {
        UIManager::Instance().SetToastPopup(Text("club_icon_default_msg"));
        return;
    }
    const auto& rows = TableManager::Instance().clubEmblemDataDic;
    if (const auto row = rows.find(selectedFrameId); row != rows.end() && Locked(row->second)) {
        UIManager::Instance().SetToastPopup(Text("club_no_has_frame"));
        return;
    }
    if (settingType == UIClubSetting::eType::change) {
        HandBack();
        return;
    }
    engine::Ref<UIPopupClubEmblem> self(this);
    UIManager::Instance().SetCommonSelectPopup(Text("common_noti"), Text("club_select_mascot_warning"),
                                               [self] {
                                                   if (self) {
                                                       self->HandBack();
                                                   }
                                               });
}

void UIPopupClubEmblem::OnClose() {
    // Closing on the mascot tab drops the mascot browsed since entering and goes back to the
    // frames; it takes a second close to leave the popup.
    if (currType == eType::mascot) {
        selectedMascotId = prevSelectedMascotId;
        GoToSelectFrame();
        return;
    }
    UIPopup::OnClose();
}

// ---- the hashtag popup ----

void UIPopupClubHashtag::SetData(const ParameterArray& param) {
    Say(lbTitle, Text("club_set_hashtag_title"));
    Say(lbNextBtnText, Text("txt_next2"));
    Say(lbCompleteBtn, Text("common_complete_do"));
    AskQuestion(UIParam::GetOr<int>(param, 0, 1));
}

// Sets the popup up for one question. Questions below HASHTAG_MAX list their answers in gridHash,
// and the last one lists brands in gridBrand. If the maximum were 5, question 2 would show "(2/5)"
// with the next button, and question 5 "(5/5)" with the complete button.
void UIPopupClubHashtag::AskQuestion(int question) {
    constexpr int kMax = TableManager::ClubData::HASHTAG_MAX;
    const TableManager& tables = TableManager::Instance();
    questionId = question;
    // Both selections are dropped, so an answer picked for the previous question cannot confirm
    // this one.
    selectedHashCell.reset();
    selectedBrandCell.reset();
    Say(lbQuestion, tables.GetStringClubHashTagQuestion(question));
    Show(objNextBtn, question < kMax);
    Show(objCompleteBtn, question == kMax);
    std::string count = "(";
    count += std::to_string(question);
    count += '/';
    count += std::to_string(kMax);
    count += ')';
    Say(lbNextBtnCount, count);
    Show(objBrand, question == kMax);
    Show(objHash, question != kMax);
    UIReuseGrid* grid = (question == kMax ? gridBrand : gridHash).Get();
    if (grid == nullptr) {
        return;
    }
    grid->ClearItem(false);
    if (question == kMax) {
        engine::Ref<UIPopupClubHashtag> self(this);
        for (const auto& [id, brand] : tables.clientBrandDataDic) {
            if (id == kHiddenBrand) {
                continue;
            }
            auto row = std::make_shared<BrandSearchCellData>();
            row->brand_id = id;
            row->OnClicked = [self](const std::shared_ptr<BrandSearchCellData>& clicked) {
                if (self) {
                    self->OnClickedBrandSlot(clicked);
                }
            };
            grid->AddItem(row, false);
        }
    } else {
        for (const auto& [id, row] : tables.clubHashTagDataDic) {
            // Answers to different questions share one table, so rows of other questions are
            // passed over.
            if (row.hashtag_id != question) {
                continue;
            }
            auto cell = std::make_shared<ClubHashtagSlot::Cell>();
            cell->id = question;
            cell->subId = row.hashtag_sub_id;
            grid->AddItem(cell, false);
        }
    }
    grid->UpdateAllCellData(true);
}

void UIPopupClubHashtag::OnClickedHashSlot(const std::shared_ptr<ClubHashtagSlot::Cell>& cell) {
    if (cell == selectedHashCell) {
        return;
    }
    if (selectedHashCell) {
        selectedHashCell->selected = false;
    }
    cell->selected = true;
    selectedHashCell = cell;
    if (gridHash) {
        gridHash->UpdateAllCellData(false);
    }
}

void UIPopupClubHashtag::OnClickedBrandSlot(const std::shared_ptr<BrandSearchCellData>& cell) {
    if (cell == selectedBrandCell) {
        return;
    }
    if (selectedBrandCell) {
        selectedBrandCell->isSelected = false;
    }
    cell->isSelected = true;
    selectedBrandCell = cell;
    if (gridBrand) {
        gridBrand->UpdateAllCellData(false);
    }
}

// With nothing selected neither branch runs and the question stays. Earlier questions store the
// answer's subId under their own number, and the last stores a brand id under HASHTAG_MAX: answer
// 3 to question 2 becomes selectedHashData[2] = 3, and AskQuestion(3) follows.
void UIPopupClubHashtag::OnClickConfirm() {
    constexpr int kMax = TableManager::ClubData::HASHTAG_MAX;
    if (questionId == kMax && selectedBrandCell) {
        selectedHashData[kMax] = selectedBrandCell->brand_id;
        const tsl::ordered_map<int, int> answers = selectedHashData;
        UIPopup::OnClose();
        if (UIClubSetting* page = SettingsPage()) {
            page->OnSelectedHashTag(answers);
        }
        return;
    }
    if (questionId < kMax && selectedHashCell) {
        selectedHashData[questionId] = selectedHashCell->subId;
        AskQuestion(questionId + 1);
    }
}

void UIPopupClubHashtag::OnClose() {
    selectedHashData.clear();
    UIPopup::OnClose();
}

// ---- the name popup ----

void UIPopupClubNameSetting::SetData(const ParameterArray&) {
    Say(lbTitle, Text("common_noti"));
    Say(lbDesc, TextFormat::Format(Text("club_change_name_msg"),
                                   {TableManager::Instance().clubData.rename_cost}));
    Say(lbConfirmBtn, Text("common_confirm"));
    if (inputName) {
        engine::Ref<UIPopupClubNameSetting> self(this);
        inputName->AddChangeListener([self](const std::string&) {
            if (self) {
                self->OnChangedInputName();
            }
        });
    }
}

void UIPopupClubNameSetting::OnChangedInputName() {
    if (!inputName || inputName->Text().empty()) {
        return;
    }
    std::string name = TextInputController::ReplaceEmojiText(
        TextInputController::ReplaceSpaceText(inputName->Text()));
    std::erase(name, '\n');
    std::erase(name, '\r');
    // Written back only when cleaning changed something. If SetText sets off the change listener
    // again, a text that is already clean ends the chain here.
    if (name != inputName->Text()) {
        inputName->SetText(name);
    }
}

// An unchanged name returns silently, while a bad length or a banned word gives a toast. Only a
// name past these checks reaches CheckSapphireUse with the rename cost, and the request is sent
// from its callback.
void UIPopupClubNameSetting::OnClickConfirm() {
    const std::string name = inputName ? inputName->Text() : "";
    const ServerClubData& club = DataManager::Instance().serverClubData.detail;
    if (name == club.name) {
        return;
    }
    if (inputCtrl.IsOutOfRangeClubName(name)) {
        UIManager::Instance().SetToastPopup(Text("club_name_outofrange"));
        return;
    }
    if (inputCtrl.CheckIllegalityText(name)) {
        UIManager::Instance().SetToastPopup(Text("club_name_ban_word"));
        return;
    }
    engine::Ref<UIPopupClubNameSetting> self(this);
    // The name and club id are captured by value, because the callbacks may run after this
    // method's locals are gone.
    UIManager::Instance().CheckSapphireUse(
        TableManager::Instance().clubData.rename_cost, [self, name, id = club.id] {
            NetworkManager::Instance().RequestPutClub(
                [self, name](const ParameterArray&) {
                    if (self) {
                        self->OnConfirmedChangeName(name);
                    }
                },
                1, id, name, true, true, "", 0, {});
        });
}

void UIPopupClubNameSetting::OnConfirmedChangeName(const std::string& name) {
    UIPopup::OnClose();
    if (UIClubSetting* page = SettingsPage()) {
        page->OnFinishedChangingName(name);
    }
}

void UIPopupClubNameSetting::OnClose() {
    UIPopup::OnClose();
}
