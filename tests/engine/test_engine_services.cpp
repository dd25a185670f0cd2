/*
 * Leaves traces in a row of process-wide services under one engine, then checks that the next
 * engine finds none of them. A table pairs a step that dirties a service with a check that it
 * reads as untouched. The checks run twice: under the first engine, where they must fail, and
 * under the second, where they must pass. The first run shows that each check can see its own
 * trace, without which the second would prove nothing.
 */
#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "runway/content_dir.h"
#include "engine/assets.h"
#include "engine/audio.h"
#include "engine/build_config.h"
#include "engine/data_folder.h"
#include "engine/device_clock.h"
#include "engine/dispatch.h"
#include "engine/engine.h"
#include "engine/input.h"
#include "engine/log.h"
#include "engine/material.h"
#include "engine/platform/platform.h"
#include "engine/settings_store.h"
#include "engine/templates.h"
#include "engine/virtual_axes.h"
#include "engine/widgets/layers.h"
#include "engine/widgets/ui_root.h"

namespace {

namespace fs = std::filesystem;

// One service: what a run of the game leaves in it, and whether it reads as a fresh install.
struct Service {
    // Goes into the failure messages, since the loops over the table share their assertions.
    const char* name;
    std::function<void()> dirty;
    // Called under both engines, so it must give a true answer more than once, even where the
    // check itself changes something.
    std::function<bool()> fresh;
};

// Holds no engine: the test decides when each of its two engines begins and ends.
class EngineServicesTest : public ::testing::Test {
protected:
    void SetUp() override {
        // mkdtemp replaces the X's in place, so it needs a writable string, which afterwards holds
        // the name of the folder made.
        std::string pattern = (fs::temp_directory_path() / "runway-fresh-install-XXXXXX").string();
        // A fatal failure in SetUp keeps the test body from running, so the services are not
        // dirtied without a folder of the test's own.
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        folder = pattern;
        // The default data folder lands in the test's own folder instead of the user's.
        ASSERT_EQ(setenv("XDG_DATA_HOME", folder.c_str(), 1), 0);
    }
    // The engines are locals of the test body, so both are gone before their folder is removed.
    void TearDown() override {
        unsetenv("XDG_DATA_HOME");
        fs::remove_all(folder);
    }
    fs::path folder;
};

TEST_F(EngineServicesTest, ANewEngineIsAFreshInstall) {
    // Declared before the table and the engines because the sink below writes to it by reference,
    // and so it has to outlive them.
    std::vector<std::string> oldSinkLines;
    // The order of the rows counts. The settings check moves the data folder to "played" itself,
    // so the data folder's own check has to come before it.
    const std::vector<Service> services = {
        {"data folder", [&] { engine::DataFolder::Set(folder / "played"); },
         [] { return engine::DataFolder::Get() == engine::DataFolder::Default(); }},
        {"settings", [] { engine::Settings::SetInt("played", 1); },
         [&] {
             // Returns to the folder the value was set under; otherwise the key could be absent
             // merely because the new engine looks in another folder.
             engine::DataFolder::Set(folder / "played");
             return !engine::Settings::HasKey("played");
         }},
        {"build settings", [] { engine::BuildConfig::Set("server_api", "http://elsewhere"); },
         [] { return !engine::BuildConfig::Has("server_api"); }},
        {"platform", [] { engine::Platform::Analytics().SetUserId("player"); },
         [] { return engine::Platform::Locals().analytics.UserId().empty(); }},
        {"device clock", [] { engine::DeviceClock::SetOverride({}, std::chrono::minutes(540)); },
         [] { return !engine::DeviceClock::HasOverride(); }},
        {"log switch", [] { engine::Log::SetEnabled(false); },
         [] { return engine::Log::Enabled(); }},
        {"log secrets", [] { engine::Log::SetSecret("session", "s3cret-token"); },
         [] { return engine::Log::Redact("s3cret-token") == "s3cret-token"; }},
        {"log sink",
         [&] {
             engine::Log::SetSink(
                 [&](engine::LogLevel, std::string_view line) { oldSinkLines.emplace_back(line); });
         },
         [&] {
             // Compares counts instead of asking for an empty list, because lines from the first
             // engine stay in it. The log switch is already off when this runs under the first
             // engine, so the row also relies on errors reaching the sink regardless.
             const size_t before = oldSinkLines.size();
             engine::Log::Error("Test", "where does this line go?");
             return oldSinkLines.size() == before;
         }},
        {"templates",
         [] {
             // Only the name is looked up, so the factory may return null.
             engine::Templates::Register("UI/Played", [](engine::GameObject*) { return nullptr; });
         },
         [] { return !engine::Templates::Has("UI/Played"); }},
        {"input",
         [] {
             // No frame runs anywhere in this test, so the press stays pending until the check.
             engine::Input::Press({10.0f, 10.0f});
         },
         [] { return engine::Input::PendingFrames() == 0; }},
        {"axes",
         [] {
             engine::VirtualInput::RegisterAxis(std::make_shared<engine::VirtualAxis>("Played"));
         },
         [] { return engine::VirtualInput::AxisCount() == 0; }},
        {"deferred calls", [] { engine::Dispatcher::Post([] {}); },
         [] { return engine::Dispatcher::Pending() == 0; }},
        {"layers", [] { engine::Layers::Define(20, "Played"); },
         [] { return engine::Layers::NameToLayer("Played") == -1; }},
        {"screen",
         [] {
             engine::UIRoot::SetScreenSize({100.0f, 100.0f});
         },
         [] { return engine::UIRoot::ScreenSize().x == engine::UIRoot::kReferenceWidth; }},
        {"shaders",
         [] {
             engine::Shader::Register(
                 std::make_shared<engine::Shader>("Played", std::vector<std::string>{}));
         },
         [] { return engine::Shader::Find("Played") == nullptr; }},
        {"assets", [&] { engine::Assets::SetContentRoot(folder); },
         [] { return engine::Assets::ContentRoot() == fs::path(RUNWAY_CONTENT_DIR); }},
        {"audio listener", [] { engine::AudioListener::SetVolume(0.25f); },
         [] { return engine::AudioListener::Volume() == 1.0f; }},
        {"audio output",
         [] {
             // The check counts resets and does not compare settings, so these values need not
             // differ from the initial ones.
             engine::AudioSettings::Reset({44100, 256, 1});
         },
         [] { return engine::AudioSettings::ResetCount() == 0; }},
    };

    {
        // The inner scope ends this engine before the next is made; the test does not tell whether
        // the leaving or the arriving one does the resetting.
        engine::Engine played(std::make_unique<engine::ManualClock>());
        // Everything is dirtied before anything is checked, so a service whose trace wipes out
        // another's is noticed too.
        for (const Service& service : services) {
            service.dirty();
        }
        for (const Service& service : services) {
            ASSERT_FALSE(service.fresh()) << service.name << ": the dirtying did not take";
        }
    }
    engine::Engine next(std::make_unique<engine::ManualClock>());
    for (const Service& service : services) {
        // Not fatal, so one run names every service that carried over.
        EXPECT_TRUE(service.fresh()) << service.name << " carried over to the next engine";
    }
}

}  // namespace
