/*
 * Checks the keyword on each change and keeps the last accepted text in beforeStr, so a refused
 * edit can be undone. The search button reads the field afresh and hands the text to whichever of
 * the two collection pages is current.
 */
#include "closet/UIPopupCollectionSearch.h"

#include "closet/SearchKeyword.h"
#include "closet/UICollectionBrandSelect.h"
#include "closet/UICollectionSetSelect.h"
#include "tables/TableManager.h"
#include "tables/TableText.h"
#include "ui/UIManager.h"

void UIPopupCollectionSearch::OnAwake() {
    UIPopup::OnAwake();
    engine::Ref<UIPopupCollectionSearch> self(this);
    if (engine::InputField* field = input.Get()) {
        // The listener holds a reference it must resolve on each call, so a change arriving after
        // the popup is gone does nothing.
        field->AddChangeListener([self](const std::string&) {
            if (UIPopupCollectionSearch* live = self.Get()) {
                live->OnTypingText();
            }
        });
        field->AddSubmitListener([self](const std::string&) {
            if (UIPopupCollectionSearch* live = self.Get()) {
                live->OnInputFildSubmit();
            }
        });
    }
}

void UIPopupCollectionSearch::SetData(const ParameterArray& /*_param*/) {
    for (const auto& label : {inputFildLabel, searchTitleLable, searchBtnLabel}) {
        if (engine::Label* live = label.Get()) {
            live->SetText(Text("dressroom_search"));
        }
    }
}

void UIPopupCollectionSearch::OnTypingText() {
    engine::InputField* field = input.Get();
    // While the code itself writes to the field, restoring_ is set, so a change event raised by
    // that write isn't checked again.
    if (field == nullptr || restoring_) {
        return;
    }
    const std::string typed = field->Text();
    const SearchKeyword checked = SearchKeyword::Check(typed);
    if (!checked.refusal.empty()) {
        UIManager::Instance().SetToastPopup(checked.refusal);
        Restore();
        return;
    }
    const std::string& value = checked.value;
    // Stored before the field is rewritten, so the next refusal returns to this accepted value.
    beforeStr = value;
    // Check may accept a text in altered form. The field is rewritten only then.
    if (value != typed) {
        restoring_ = true;
        field->SetText(value);
        restoring_ = false;
    }
}

// Uses input without a test. Its one caller, OnTypingText, has already found the field to exist.
void UIPopupCollectionSearch::Restore() {
    restoring_ = true;
    input->SetText(beforeStr);
    restoring_ = false;
}

void UIPopupCollectionSearch::OnInputFildSubmit() {
    inputvalue = input ? input->Text() : "";
    if (inputvalue.empty()) {
        if (engine::Label* label = inputFildLabel.Get()) {
            label->SetText(Text("dressroom_search"));
        }
    }
}

void UIPopupCollectionSearch::OnSearchBtn() {
    // Read again here, so a search works even if the text was never submitted.
    inputvalue = input ? input->Text() : "";
    const auto info = UIManager::Instance().GetCurrentUIBaseInfo();
    if (!info) {
        return;
    }
    // The page closes the popup when its search finds sets; otherwise it toasts and it stays.
    if (info->pageEnum == eUIPage::UICollectionSetSelect) {
        if (auto* page = UIManager::Instance().GetCurrentPageInstance<UICollectionSetSelect>()) {
            page->Search(inputvalue);
        }
    } else if (info->pageEnum == eUIPage::UICollectionBrandSelect) {
        if (auto* page = UIManager::Instance().GetCurrentPageInstance<UICollectionBrandSelect>()) {
            page->Search(inputvalue);
        }
    }
}

void UIPopupCollectionSearch::OnCloseBtn() { UIPopup::OnClose(); }
