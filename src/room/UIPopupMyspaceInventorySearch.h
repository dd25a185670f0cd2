#pragma once
// The prop inventory's search popup (template "UIPopupMyspaceSearch"): the word typed, and up to
// two rows of chips of earlier words, newest first, which search again when tapped. The history
// is kept in the settings store, one submit at a time.

#include <functional>
#include <stack>
#include <string>
#include <vector>

#include "engine/templates.h"
#include "engine/widgets/input_field.h"
#include "engine/widgets/label.h"
#include "engine/widgets/touch_listener.h"
#include "ui/UIPopup.h"

class UIPopupMyspaceInventorySearch : public UIPopup {
public:
    static constexpr int MAX_HISTORY_COUNT = 10;
    static constexpr const char* MYSPACE_SEARCH_HISTORY_KEY = "MyspaceSearchHistoryString";
    // The chip template: a label (first child) on a tappable widget (second child).
    static constexpr const char* kChipTemplate = "UI/Components/MyspaceSearchHistoryChip";

    // [the action taking the submitted text].
    void SetData(const ParameterArray& param) override;
    void OnInputChange();
    void OnSubmit(const std::string& text);

    std::stack<std::string, std::vector<std::string>> _searchHistoryStack;
    std::function<void(const std::string&)> _onSubmitCallback;

    engine::Ref<engine::InputField> SearchInput;
    engine::Ref<engine::Label> SearchInputHintLabel;
    engine::Ref<engine::TouchListener> SearchBtnListener;
    engine::Template SearchHistoryLabelPrefab;
    engine::Ref<engine::Widget> SearchHistoryRoot;

private:
    void LayOutHistory(const std::vector<std::string>& words);
};
