#pragma once
// The engine harness with "UI Root" on a 720 × 1280 screen (one layout unit per pixel, the root's
// origin at the screen's centre). Helpers make plain widget objects under the root and drive frames
// by seconds.

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "engine/input.h"
#include "engine/widgets/sprite.h"
#include "engine/widgets/ui_root.h"
#include "support/engine_harness.h"

namespace widgettest {

// The screen position of the root's origin.
inline constexpr engine::Vec2 kCentre{360.0f, 640.0f};

class WidgetTest : public support::EngineTest {
protected:
    WidgetTest() { root = engine::UIRoot::Create()->Owner(); }

    // An object under `parent` (the root when null) carrying a sprite of that size at that
    // local position.
    engine::GameObject* SpriteObject(const std::string& name, engine::Vec2 position,
                                     engine::Vec2 size, engine::GameObject* parent = nullptr) {
        engine::GameObject* object = engine::GameObject::Create(name, parent ? parent : root);
        object->GetTransform().localPosition = position;
        object->AddComponent<engine::Sprite>()->SetSize(size);
        return object;
    }

    // Frames of 1/60 s until `seconds` have passed.
    void Seconds(double seconds) { engine.AdvanceSeconds(seconds); }

    engine::GameObject* root = nullptr;
};

}  // namespace widgettest
