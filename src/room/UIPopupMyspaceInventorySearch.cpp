/*
 * Fills the search popup from the stored history and leads both ways of searching, the button and
 * a tapped chip, into OnSubmit. SetData reads the saved words, and LayOutHistory turns those that
 * fit into chips and keeps them in a stack with the newest on top. OnSubmit pushes the new word
 * onto that stack, saves it, calls the opener and closes the popup. The listeners hold a Ref and
 * test it before use, so one that fires after the popup has gone does nothing.
 */
#include "room/UIPopupMyspaceInventorySearch.h"

#include "engine/settings_store.h"
#include "engine/widgets/widget.h"
#include "room/PropInventoryRules.h"
#include "tables/TableText.h"

void UIPopupMyspaceInventorySearch::SetData(const ParameterArray& param) {
    UIPopup::SetData(param);
    if (param.empty()) {
        return;
    }
    using Submit = std::function<void(const std::string&)>;
    const auto* submit = std::any_cast<Submit>(&param[0]);
    // The cast matches the exact std::function type only, so an opener that passes a bare lambda
    // ends up with an empty action, which OnSubmit skips.
    _onSubmitCallback = submit != nullptr ? *submit : Submit{};
    if (!SearchHistoryLabelPrefab) {
        SearchHistoryLabelPrefab = engine::Templates::Get(kChipTemplate);
    }
    const std::vector<std::string> words = PropInventoryRules::ReadHistory(
        engine::Settings::GetString(MYSPACE_SEARCH_HISTORY_KEY, ""));
    engine::Ref<UIPopupMyspaceInventorySearch> self(this);
    if (engine::InputField* input = SearchInput.Get()) {
        input->AddChangeListener([self](const std::string&) {
            if (UIPopupMyspaceInventorySearch* live = self.Get()) {
                live->OnInputChange();
            }
        });
    }
    if (engine::Label* hint = SearchInputHintLabel.Get()) {
        hint->SetText(TableText::GetString("txt_btn_search"));
    }
    LayOutHistory(words);
    if (engine::TouchListener* search = SearchBtnListener.Get()) {
        search->onClick = [self](const engine::TouchEvent&) {
            UIPopupMyspaceInventorySearch* live = self.Get();
            if (live != nullptr && live->SearchInput) {
                live->OnSubmit(live->SearchInput->Text());
            }
        };
    }
    // The change listener runs on edits only, so the hint is set once here for the text already in
    // the field.
    OnInputChange();
}

void UIPopupMyspaceInventorySearch::LayOutHistory(const std::vector<std::string>& words) {
    engine::Widget* area = SearchHistoryRoot.Get();
    if (area == nullptr) {
        return;
    }
    engine::GameObject* root = area->Owner();
    // The loop ends when the child count reaches zero, so each chip is detached first instead of
    // relying on when Destroy takes effect.
    while (root->ChildCount() > 0) {
        engine::GameObject* chip = root->Child(root->ChildCount() - 1);
        chip->SetParent(nullptr);
        engine::Destroy(chip);
    }
    std::vector<std::string> shown;
    float x = 0.0f;
    float y = -10.0f;
    bool secondRow = false;
    engine::Ref<UIPopupMyspaceInventorySearch> self(this);
    const size_t count = std::min<size_t>(words.size(), MAX_HISTORY_COUNT);
    for (size_t i = 0; i < count && SearchHistoryLabelPrefab; ++i) {
        engine::GameObject* chip = SearchHistoryLabelPrefab.Instantiate(root);
        if (chip == nullptr || chip->ChildCount() < 2) {
            break;
        }
        auto* label = chip->Child(0)->GetComponent<engine::Label>();
        auto* body = chip->Child(1)->GetComponent<engine::Widget>();
        if (label != nullptr) {
            label->SetText(words[i]);
        }
        const float width = label != nullptr ? label->PrintedSize().x + 24.0f : 80.0f;
        const float height = body != nullptr ? body->Size().y : 40.0f;
        if (body != nullptr) {
            body->SetWidth(width);
        }
        // Here x is the right edge of the previous chip plus a gap of 10. In an area 300 wide with
        // chips of 100, the first two start at 10 and 120; the third would start at 230, and 230 +
        // 100 + 10 passes 300, so it opens the second row at 10.
        x += 10.0f;
        if (x + width + 10.0f >= area->Width()) {
            // There is no third row: the chip that would start one is discarded and the remaining
            // words are not laid out.
            if (secondRow) {
                chip->SetParent(nullptr);
                engine::Destroy(chip);
                break;
            }
            secondRow = true;
            y = -10.0f - (height + 10.0f);
            x = 10.0f;
        }
        // Turns the offset from the top left corner into a centre-based position: x 10 and width
        // 100 in an area of 300 give 10 - 150 + 50 = -90.
        chip->GetTransform().localPosition = {x - area->Width() * 0.5f + width * 0.5f,
                                              area->Size().y * 0.5f + y - height * 0.5f};
        const std::string word = words[i];
        engine::TouchListener::Get(*chip->Child(1))->onClick = [self, word](const engine::TouchEvent&) {
            if (UIPopupMyspaceInventorySearch* live = self.Get()) {
                live->OnSubmit(word);
            }
        };
        x += width;
        shown.push_back(words[i]);
    }
    _searchHistoryStack = {};
    // Pushed oldest first so that the newest ends on top. Words that did not fit are not in the
    // stack, so the next submit saves the history without them.
    for (auto it = shown.rbegin(); it != shown.rend(); ++it) {
        _searchHistoryStack.push(*it);
    }
}

void UIPopupMyspaceInventorySearch::OnInputChange() {
    if (engine::Label* hint = SearchInputHintLabel.Get()) {
        hint->Owner()->SetActive(!SearchInput || SearchInput->Text().empty());
    }
}

void UIPopupMyspaceInventorySearch::OnSubmit(const std::string& text) {
    if (text.empty()) {
        return;
    }
    _searchHistoryStack.push(text);
    std::vector<std::string> newestFirst;
    // A stack can be read only by popping, so a copy is emptied and the member stays whole.
    auto stack = _searchHistoryStack;
    while (!stack.empty()) {
        newestFirst.push_back(stack.top());
        stack.pop();
    }
    engine::Settings::SetString(MYSPACE_SEARCH_HISTORY_KEY,
                                PropInventoryRules::WriteHistory(newestFirst));
    if (_onSubmitCallback) {
        _onSubmitCallback(text);
    }
    OnClose();
}
