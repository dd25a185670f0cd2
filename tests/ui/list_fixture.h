#pragma once
// A list test on a manual clock: a fresh data folder, no templates but the test's own, a UI root
// on a 720 × 1280 screen (scale 1: a layout unit is a pixel, the layout origin is the screen point
// (360, 640)), the log captured, and helpers to build scroll views the way templates do (the
// object inactive until its fields are set).

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/data_folder.h"
#include "engine/device_clock.h"
#include "engine/engine.h"
#include "engine/input.h"
#include "engine/log.h"
#include "engine/platform/platform.h"
#include "engine/templates.h"
#include "engine/widgets/panel.h"
#include "engine/widgets/ui_root.h"
#include "engine/widgets/widget.h"

namespace listtest {

class ListTest : public ::testing::Test {
protected:
    ListTest() : engine(std::make_unique<engine::ManualClock>()) {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        dataDir_ = std::filesystem::path(::testing::TempDir()) /
                   (std::string("lists_") + info->test_suite_name() + "_" + info->name());
        std::filesystem::remove_all(dataDir_);
        std::filesystem::create_directories(dataDir_);
        engine::DataFolder::Set(dataDir_);
        engine::Platform::Reset();
        engine::DeviceClock::ClearOverride();
        engine::Templates::Clear();
        logWasEnabled_ = engine::Log::Enabled();
        engine::Log::SetEnabled(true);
        engine::Log::SetSink(
            [this](engine::LogLevel, std::string_view line) { logLines.emplace_back(line); });
        engine::UIRoot::SetScreenSize({720.0f, 1280.0f});
        root = engine::UIRoot::Create();
        engine.RunFrames(1);
    }

    ~ListTest() override {
        engine::Log::SetSink(nullptr);
        engine::Log::SetEnabled(logWasEnabled_);
        engine::Templates::Clear();
        std::filesystem::remove_all(dataDir_);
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

    bool Logged(std::string_view fragment) const {
        for (const auto& line : logLines) {
            if (line.find(fragment) != std::string::npos) {
                return true;
            }
        }
        return false;
    }

    engine::Engine engine;
    engine::UIRoot* root = nullptr;
    std::vector<std::string> logLines;

private:
    std::filesystem::path dataDir_;
    bool logWasEnabled_ = false;
};

}  // namespace listtest
