#pragma once
// One dot of a page indicator: filled for the page shown, empty for the others.

#include <string>

#include "engine/object.h"
#include "engine/templates.h"

class GachaPageIndicator : public engine::Component {
public:
    // The filled dot.
    engine::Ref<engine::GameObject> activeObj;

    // A dot named `name`: a grey sprite with the filled (pink) one over it.
    static engine::Template MakeTemplate(const std::string& name);

    void SetState(bool isActive) {
        if (activeObj) {
            activeObj->SetActive(isActive);
        }
    }
};
