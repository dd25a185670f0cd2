#pragma once
// Sets the text of the text loading template ("UI/UIPrefabs/TextLoadingPrefab"); the loading
// overlay calls it once when it makes the indicator.

#include <string>

#include "engine/object.h"
#include "engine/widgets/label.h"

class TextLoading : public engine::Component {
public:
    engine::Ref<engine::Label> label;

    void SetText(const std::string& text) {
        if (label) {
            label->SetText(text);
        }
    }
};
