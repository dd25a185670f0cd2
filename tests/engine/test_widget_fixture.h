#pragma once
// The engine harness with a UI root on a 720 × 1280 screen (scale 1, so a layout unit is a pixel
// and the layout origin is the screen point (360, 640)), and helpers to build touchable boxes.

#include <memory>
#include <string>

#include "engine/input.h"
#include "engine/widgets/button.h"
#include "engine/widgets/ui_root.h"
#include "engine/widgets/widget.h"
#include "support/engine_harness.h"

namespace enginetest {

class UiTest : public support::EngineTest {
protected:
    UiTest() {
        engine::UIRoot::SetScreenSize({720.0f, 1280.0f});
        root = engine::UIRoot::Create();
        engine.RunFrames(1);
    }

    engine::GameObject* RootObject() const { return root->Owner(); }

    // An object with a plain widget, centred at `position` (layout units, relative to `parent`).
    engine::GameObject* Box(engine::GameObject* parent, const std::string& name,
                            engine::Vec2 position, engine::Vec2 size, int depth = 0) {
        engine::GameObject* object = engine::GameObject::Create(name, parent);
        object->GetTransform().localPosition = position;
        auto* widget = object->AddComponent<engine::Widget>();
        widget->SetSize(size);
        widget->SetDepth(depth);
        return object;
    }

    // A button box whose clicks count into `clicks`.
    engine::Button* ButtonBox(engine::GameObject* parent, const std::string& name,
                              engine::Vec2 position, engine::Vec2 size, int& clicks,
                              int depth = 0) {
        auto* button = Box(parent, name, position, size, depth)->AddComponent<engine::Button>();
        button->AddClickListener([&clicks] { ++clicks; });
        return button;
    }

    engine::Vec2 Screen(engine::Vec2 layout) const { return root->LocalToScreen(layout); }

    // A whole tap (press, then release a frame later) at a layout point.
    void TapAt(engine::Vec2 layout) {
        engine::Input::Tap(Screen(layout));
        engine.RunFrames(2);
    }

    engine::UIRoot* root = nullptr;
};

}  // namespace enginetest
