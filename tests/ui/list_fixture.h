#pragma once
// The engine harness with a UI root on a 720 × 1280 screen (scale 1: a layout unit is a pixel, the
// layout origin is the screen point (360, 640)), and helpers to build scroll views the way
// templates do (the object inactive until its fields are set).

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "engine/input.h"
#include "engine/widgets/panel.h"
#include "engine/widgets/ui_root.h"
#include "engine/widgets/widget.h"
#include "support/engine_harness.h"

namespace listtest {

class ListTest : public support::EngineTest {
protected:
    ListTest() {
        root = engine::UIRoot::Create();
        engine.RunFrames(1);
    }

    engine::GameObject* RootObject() const { return root->Owner(); }

    // An inactive object: add components, set their fields, then activate it so they wake set.
    engine::GameObject* Inactive(const std::string& name, engine::GameObject* parent,
                                 engine::Vec2 position = {}) {
        engine::GameObject* object = engine::GameObject::Create(name, parent);
        object->SetActive(false);
        object->GetTransform().localPosition = position;
        return object;
    }

    // A clipping window of `size` centred on its object's origin.
    static void SetWindow(engine::GameObject& object, engine::Vec2 size) {
        auto* panel = object.GetComponent<engine::Panel>();
        if (panel == nullptr) {
            panel = object.AddComponent<engine::Panel>();
        }
        panel->SetClipping(engine::Clipping::Clip);
        panel->SetClipRegion({0.0f, 0.0f}, size);
    }

    engine::Vec2 Screen(engine::Vec2 layout) const { return root->LocalToScreen(layout); }

    engine::UIRoot* root = nullptr;
};

}  // namespace listtest
