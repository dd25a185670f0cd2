/*
 * Leads the player through the steps of a diary page and stores each answer through DataManager.
 * SetData reads the layout, the step number and the editing flag, and OnStart then loads the step,
 * handing wear steps of type 1 or 2 and whole style pages to the dress room. A tap on next stores
 * the answer, raises progressCount and loads the following step, until the layout's step count is
 * passed and the confirmation page opens. In editing mode a single answer is stored and the page
 * closes.
 */
#include "social/diary/UIDiaryQnA.h"

#include "core/ResourceManager.h"
#include "core/SoundManager.h"
#include "core/TextFormat.h"
#include "core/Utils.h"
#include "player/DataManager.h"
#include "social/diary/DiaryRules.h"
#include "social/diary/UIDiaryPageEdit.h"
#include "tables/TableText.h"
#include "ui/UIBaseInfo.h"
#include "ui/UIManager.h"
#include "ui/UIRefs.h"

namespace {

void Toast(const std::string& text) {
    UIManager::Instance().SetToastPopup(text);
}

void Touch() {
    SoundManager::Instance().PlaySFX(eSoundID::sfx_button_touch_01);
}

using UIRefs::SetText;

using UIRefs::SetShown;

// Hands the page over to the dress room, which takes this page's place on the stack.
void OpenDressRoom(ParameterArray param) {
    UIManager& ui = UIManager::Instance();
    // Removed before the new page is added, or this entry would remain beneath the dress room.
    ui.PopUIBaseInfo(eUIPage::UIDiaryQnA);
    ui.AddUIBaseInfo(UIBaseInfo::Make(eUIPage::UIDressRoom), std::move(param));
}

}  // namespace

// ---- answer rows ----

void DiaryAnswerSlot::UpdateData(const std::shared_ptr<IReuseCellData>& data) {
    auto row = std::dynamic_pointer_cast<DiaryAnswerSlotData>(data);
    if (!row) {
        return;
    }
    // The row is shared with the grid's data, so ClickSlot can change isSelected on it and
    // RefreshCheck will see the change.
    answerData = row;
    if (imageTexture) {
        // The icon's name is the answer's text key with "_icon" added.
        imageTexture->SetImage(ResourceManager::Instance().GetOtherIconTexture(row->dataStr + "_icon", true));
    }
    SetText(answerLabel, Text(row->dataStr));
    SetShown(hasPageObj, row->hasPage);
    // Indexes start at 0 but the player sees numbers from 1, so index 0 reads "1".
    SetText(choiceNumLabel, std::to_string(row->idx + 1));
    RefreshCheck();
}

void DiaryAnswerSlot::RefreshCheck() {
    SetShown(checkIcon, answerData && answerData->isSelected);
}

void DiaryAnswerSlot::OnClickSlot() {
    if (!answerData) {
        return;
    }
    // The same row class serves the style title chooser and this page, and the flag decides which
    // of them receives the index. hasPage blocks a tap only in the chooser.
    if (answerData->isThemaPopup) {
        if (answerData->hasPage) {
            return;
        }
        if (auto* popup = UIManager::Instance().GetCurrentPopupInstance<UIPopupDiaryLayoutSelect>()) {
            popup->ClickSlot(answerData->idx);
        }
        return;
    }
    if (auto* page = UIManager::Instance().GetCurrentPageInstance<UIDiaryQnA>()) {
        page->ClickSlot(answerData->idx);
    }
}

// ---- the page ----

void UIDiaryQnA::OnAwake() {
    textInputController = std::make_unique<TextInputController>();
    SetText(nextBtnLabel, Text("txt_next2"));
    SetText(editBtnLabel, Text("txt_diary_edit_complete"));
}

void UIDiaryQnA::SetData(const ParameterArray& param) {
    selectedLayoutNum = DataManager::Instance().currentDiaryPageDetailData.frameID;
    // Steps are counted from 1. Without parameters the page starts at the first step as a new
    // page; the confirmation page passes a step and true to have one answer redone.
    progressCount = UIParam::GetOr<int>(param, 0, 1);
    isEditing = UIParam::GetOr<bool>(param, 1, false);
    SetButtons();
}

void UIDiaryQnA::OnStart() {
    // After the page is on the stack: a wear step or a style page gives its place to the dress
    // room at once.
    SetDiaryPageData();
}

void UIDiaryQnA::SetButtons() {
    SetShown(nextButton, !isEditing);
    SetShown(editButton, isEditing);
}

// Loads the step progressCount points at, at the start and again after each stored answer. It
// copies the layout and step rows into members, which StoreAnswer and OnClickNext use afterwards.
void UIDiaryQnA::SetDiaryPageData() {
    const DiaryPageDetailData& page = DataManager::Instance().currentDiaryPageDetailData;
    if (page.type != 0) {
        OpenDressRoom(Utils::ToParameter(eUIPage::UIDiaryQnA, true, isEditing, tsl::ordered_map<eWearType, int>{}));
        return;
    }
    const TableManager& tables = TableManager::Instance();
    const auto layout = tables.diaryPageLayoutDic.find(selectedLayoutNum);
    if (layout == tables.diaryPageLayoutDic.end()) {
        engine::Log::Error("UIDiaryQnA", "no diary layout : " + std::to_string(selectedLayoutNum));
        return;
    }
    pageLayoutData = layout->second;
    const auto& steps = pageLayoutData.pageDataIDList;
    // Step 1 is index 0. A step of 0 turns into a huge unsigned value, fails the size check and
    // ends in the log like a step past the end.
    const size_t at = static_cast<size_t>(progressCount - 1);
    const auto step = at < steps.size() ? tables.diaryPageDataDic.find(steps[at]) : tables.diaryPageDataDic.end();
    if (step == tables.diaryPageDataDic.end()) {
        engine::Log::Error("UIDiaryQnA", "no diary step : " + std::to_string(progressCount));
        return;
    }
    diaryPageData = step->second;
    SetText(progressCountLabel,
            TextFormat::Format("{0}/{1}", {progressCount, pageLayoutData.page_step_count}));
    SetText(layoutLabel, Text(pageLayoutData.layout_txt));
    // An index chosen in the last step could also fit the new answer list, so it must not carry
    // over.
    selectedAnswer = -1;
    if (reuseGrid) {
        // Old rows go before the kind of step is looked at, so an essay step, which adds none,
        // does not show the previous answers.
        reuseGrid->ClearItem(true);
    }
    if (diaryPageData.page_type == static_cast<int>(eDiaryPageType::wear)) {
        if (diaryPageData.type_value == 1 || diaryPageData.type_value == 2) {
            // Unlike the call for a style page, the second value is false, and the layout id and
            // step number take the place of the empty map.
            OpenDressRoom(Utils::ToParameter(eUIPage::UIDiaryQnA, false, isEditing, pageLayoutData.layout_id,
                                             progressCount));
        }
        return;
    }
    if (diaryPageData.page_type == static_cast<int>(eDiaryPageType::qeustion)) {
        ShowQuestion();
    }
}

void UIDiaryQnA::ShowQuestion() {
    SetText(qeustionLabel, Text(diaryPageData.question_key));
    // Hidden first and shown again only for an essay, so a choice step that follows one does not
    // keep the input field.
    if (answerInput) {
        answerInput->Owner()->SetActive(false);
    }
    if (diaryPageData.type_value == static_cast<int>(eDiaryQnATypeValue::textessay)) {
        if (answerInput) {
            answerInput->Owner()->SetActive(true);
            answerInput->SetPlaceholder(Text("txt_diary_answer_typing"));
            answerInput->SetText("");
        }
        // Reset with the field; otherwise a rejected input would bring back text from the step
        // before.
        beforeStr.clear();
        return;
    }
    struct Row {
        const std::string* slot;
        int height;
    };
    // Each kind of choice has its own cell template and row height. The pointer is null only until
    // a case sets it, and the default case returns before it is used.
    Row row{nullptr, 0};
    switch (static_cast<eDiaryQnATypeValue>(diaryPageData.type_value)) {
        case eDiaryQnATypeValue::textObjective: row = {&textAnswerSlot, 160}; break;
        case eDiaryQnATypeValue::imageObjective: row = {&imageAnswerSlot, 240}; break;
        case eDiaryQnATypeValue::textImageObjective: row = {&imageTextAnswerSlot, 310}; break;
        default: return;
    }
    if (!reuseGrid) {
        return;
    }
    reuseGrid->GridPrefabChange(engine::Templates::Get(*row.slot), 100, row.height, reuseGrid->m_Column);
    // The smaller number wins: an answer_count of 5 with 4 answers in the list gives 4 rows, so
    // the index stays inside the list.
    const int count = std::min<int>(diaryPageData.answer_count, static_cast<int>(diaryPageData.answerList.size()));
    for (int index = 0; index < count; ++index) {
        // The row's index equals its place in both the grid and answerList. ClickSlot and
        // StoreAnswer depend on that.
        reuseGrid->AddItem(std::make_shared<DiaryAnswerSlotData>(diaryPageData.answerList[static_cast<size_t>(index)],
                                                                 index),
                           false);
    }
    reuseGrid->UpdateAllCellData(true);
}

void UIDiaryQnA::ClickSlot(int idx) {
    Touch();
    if (!reuseGrid) {
        return;
    }
    if (auto before = reuseGrid->GetCellData<DiaryAnswerSlotData>(selectedAnswer)) {
        before->isSelected = false;
    }
    // The choice moves only when the row exists. The old flag is cleared before this, so tapping
    // the chosen row again keeps it selected.
    if (auto chosen = reuseGrid->GetCellData<DiaryAnswerSlotData>(idx)) {
        chosen->isSelected = true;
        selectedAnswer = idx;
    }
    for (const auto& cell : reuseGrid->CellListData()) {
        if (auto* row = dynamic_cast<DiaryAnswerSlot*>(cell.Get())) {
            row->RefreshCheck();
        }
    }
}

void UIDiaryQnA::OnTypingText() {
    if (!answerInput) {
        return;
    }
    // Emoji are replaced before the check, so the rules are applied to the text that would be
    // kept.
    const std::string typed = TextInputController::ReplaceEmojiText(answerInput->Text());
    switch (DiaryRules::CheckEssayTyping(typed)) {
        case DiaryRules::eEssayTyping::tooLong:
            Toast(TextFormat::Format(Text("toast_club_board_maximum"), {kEssayMaxLength}));
            answerInput->SetText(beforeStr);
            return;
        case DiaryRules::eEssayTyping::lineBreak:
            Toast(Text("txt_edit_enter_error"));
            answerInput->SetText(beforeStr);
            return;
        case DiaryRules::eEssayTyping::accepted:
            break;
    }
    // Written back only if the replacement changed something, which spares the field a needless
    // SetText on ordinary typing.
    if (typed != answerInput->Text()) {
        answerInput->SetText(typed);
    }
    // The accepted text becomes the fallback: after "abc" is accepted, a line break puts "abc"
    // back.
    beforeStr = typed;
}

// Stores the answer for the current step. It returns false after a toast, with nothing stored, so
// the callers stay on the step.
bool UIDiaryQnA::StoreAnswer() {
    DataManager& data = DataManager::Instance();
    const bool essay = diaryPageData.page_type == static_cast<int>(eDiaryPageType::qeustion) &&
                       diaryPageData.type_value == static_cast<int>(eDiaryQnATypeValue::textessay);
    if (essay) {
        const std::string typed = answerInput ? answerInput->Text() : "";
        // The prompt's own wording counts as no answer, just like an empty field.
        if (typed.empty() || typed == Text("txt_diary_answer_typing")) {
            Toast(Text("txt_diary_answer_typing"));
            return false;
        }
        if (textInputController->CheckIllegalityText(typed)) {
            Toast(Text("common_ban_word"));
            return false;
        }
        data.SetDiaryAnswer(progressCount, typed);
        answerInput->SetText("");
        beforeStr.clear();
        return true;
    }
    const auto& answers = diaryPageData.answerList;
    // Catches the -1 that means no choice and keeps the index within the list.
    if (selectedAnswer < 0 || selectedAnswer >= static_cast<int>(answers.size())) {
        Toast(Text("txt_answer_select"));
        return false;
    }
    // The text key is stored, not the translated answer; the rows pass the same key to Text for
    // display.
    data.SetDiaryAnswer(progressCount, answers[static_cast<size_t>(selectedAnswer)]);
    return true;
}

void UIDiaryQnA::OnClickNext() {
    Touch();
    if (!StoreAnswer()) {
        return;
    }
    ++progressCount;
    // With three steps, the answer to step 3 raises the count to 4, which ends the questions.
    if (progressCount <= pageLayoutData.page_step_count) {
        SetButtons();
        SetDiaryPageData();
        return;
    }
    UIManager& ui = UIManager::Instance();
    // This entry goes first, so the confirmation page lies directly above the page that was under
    // the questions. UIDiaryPageEdit::AfterCreate counts on that order. The false marks the page
    // as new.
    ui.PopUIBaseInfo(eUIPage::UIDiaryQnA);
    ui.AddUIBaseInfo(UIBaseInfo::Make(eUIPage::UIDiaryPageEdit), {false});
}

void UIDiaryQnA::OnClickEdit() {
    Touch();
    if (StoreAnswer()) {
        // progressCount stays as it is, so only the answer of this step is replaced. The base
        // class close returns at once, without the question Leave asks.
        UIPage::OnClose();
    }
}

void UIDiaryQnA::OnClose() {
    Leave(false);
}

void UIDiaryQnA::OnMoveUp() {
    Leave(true);
}

// Asks before the unfinished page is left. The popup's callback holds a Ref in case the page is
// gone by then, and it calls the base class versions, since the overrides lead back here.
void UIDiaryQnA::Leave(bool moveUp) {
    engine::Ref<UIDiaryQnA> self(this);
    UIManager::Instance().SetCommonSelectPopup(Text("common_noti"), Text("txt_stage_exit_popup3"),
                                               [self, moveUp] {
                                                   UIDiaryQnA* live = self.Get();
                                                   if (live == nullptr) return;
                                                   if (moveUp) {
                                                       live->UIPage::OnMoveUp();
                                                   } else {
                                                       live->UIPage::OnClose();
                                                   }
                                               },
                                               {});
}
