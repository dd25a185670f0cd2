#pragma once
// Runs the common loading template's animation only while the template is shown: its animation
// object is shown and hidden with it.

#include "engine/object.h"

class UICommonLoading : public engine::Component {
public:
    engine::Ref<engine::GameObject> animRoot;

    void OnEnable() override {
        if (animRoot) {
            animRoot->SetActive(true);
        }
    }
    void OnDisable() override {
        if (animRoot) {
            animRoot->SetActive(false);
        }
    }
};
