#pragma once
// A fresh world per test for the game manager and the scenes: an engine on a manual clock, a
// temporary data folder with an empty settings store, fresh platform services, the device clock
// unfrozen, the log captured, and engine scenes of the test's own ("Intro", "Login",
// "MainLobby") each holding one TestScene.

#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/GameManager.h"
#include "core/SceneBase.h"
#include "engine/build_config.h"
#include "engine/data_folder.h"
#include "engine/device_clock.h"
#include "engine/engine.h"
#include "engine/log.h"
#include "engine/platform/platform.h"
#include "engine/settings_store.h"
#include "ui/UIManager.h"
#include "fresh_install.h"

namespace gametest {

// What the test scenes saw, across loads.
struct SceneJournal {
    std::vector<std::string> events;        // "Initialize Login", "Clear Login", ...
    std::vector<size_t> stackAtInitialize;  // UIManager's page stack size at each Initialize
    int scenesMade = 0;
};

inline SceneJournal& Journal() {
    static SceneJournal journal;
    return journal;
}

// A scene component as the game's scenes are written: Initialize marks its type, registers with
// the game manager and starts CoInitialize.
class TestScene : public SceneBase {
public:
    explicit TestScene(eSceneType type) : type_(type) {}

    // Tells scenes apart where addresses cannot: a freed scene's memory is often the next one's.
    const int serial = ++Journal().scenesMade;

    void Initialize() override {
        m_eCurScene = type_;
        GameManager::Instance().SetCurScene(this);
        Journal().events.push_back("Initialize " + SceneName(type_));
        Journal().stackAtInitialize.push_back(UIManager::Instance().uiBaseInfoList.size());
        StartRoutine(CoInitialize());
    }
    void Clear() override { Journal().events.push_back("Clear " + SceneName(type_)); }

private:
    eSceneType type_;
};

class GameTest : public ::testing::Test {
protected:
    GameTest() : engine(std::make_unique<engine::ManualClock>()) {}

    void SetUp() override {
        ASSERT_NO_FATAL_FAILURE(fresh_install::Begin(folder));
        engine::Log::SetSink(
            [this](engine::LogLevel, std::string_view line) { lines.emplace_back(line); });
        Journal() = SceneJournal{};
        for (eSceneType type : {eSceneType::Intro, eSceneType::Login, eSceneType::MainLobby}) {
            engine.RegisterScene(SceneBase::SceneName(type), [type] {
                engine::GameObject::Create("Scene")->AddComponent<TestScene>(type);
            });
        }
    }

    void TearDown() override {
        fresh_install::End(folder);
    }

    // Loads a test scene and runs the frames that build it and start it.
    TestScene* EnterScene(eSceneType type) {
        engine.LoadScene(SceneBase::SceneName(type));
        engine.RunFrames(2);
        return dynamic_cast<TestScene*>(GameManager::Instance().GetCurScene());
    }

    bool Logged(std::string_view line) const {
        for (const std::string& each : lines) {
            if (each == line) {
                return true;
            }
        }
        return false;
    }

    size_t CountLogged(std::string_view part) const {
        size_t count = 0;
        for (const std::string& each : lines) {
            count += each.find(part) != std::string::npos ? 1 : 0;
        }
        return count;
    }

    engine::Engine engine;
    std::filesystem::path folder;
    std::vector<std::string> lines;
};

}  // namespace gametest
