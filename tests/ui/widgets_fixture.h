#pragma once
// A widget test on a manual clock: a fresh data folder, fresh platform services, "UI Root" on a
// 720 × 1280 screen (one layout unit per pixel, the root's origin at the screen's centre), and the
// log captured. Helpers make plain widget objects under the root and drive frames by seconds.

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
#include "engine/virtual_axes.h"
#include "engine/widgets/sprite.h"
#include "engine/widgets/ui_root.h"

namespace widgettest {

// The screen position of the root's origin.
inline constexpr engine::Vec2 kCentre{360.0f, 640.0f};

class WidgetTest : public ::testing::Test {
protected:
    WidgetTest() : engine(std::make_unique<engine::ManualClock>()) {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        dataDir_ = std::filesystem::path(::testing::TempDir()) /
                   (std::string("w1_") + info->test_suite_name() + "_" + info->name());
        std::filesystem::remove_all(dataDir_);
        std::filesystem::create_directories(dataDir_);
        engine::DataFolder::Set(dataDir_);
        engine::Platform::Reset();
        engine::DeviceClock::ClearOverride();
        engine::VirtualInput::Reset();
        engine::Log::SetEnabled(true);
        engine::Log::SetSink(
            [this](engine::LogLevel, std::string_view line) { logLines.emplace_back(line); });
        engine::UIRoot::SetScreenSize({720.0f, 1280.0f});
        root = engine::UIRoot::Create()->Owner();
    }

    ~WidgetTest() override {
        engine::Log::SetSink(nullptr);
        engine::VirtualInput::Reset();
        engine::Templates::Clear();
        std::filesystem::remove_all(dataDir_);
    }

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

    bool Logged(std::string_view fragment) const {
        for (const auto& line : logLines) {
            if (line.find(fragment) != std::string::npos) {
                return true;
            }
        }
        return false;
    }

    engine::Engine engine;
    engine::GameObject* root = nullptr;
    std::vector<std::string> logLines;

private:
    std::filesystem::path dataDir_;
};

}  // namespace widgettest
