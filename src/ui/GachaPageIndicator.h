#pragma once
// One dot of a page indicator: filled for the page shown, empty for the others.

#include "engine/object.h"

class GachaPageIndicator : public engine::Component {
public:
    // The filled dot.
    engine::Ref<engine::GameObject> activeObj;

    void SetState(bool isActive) {
        if (activeObj) {
            activeObj->SetActive(isActive);
        }
    }
};
