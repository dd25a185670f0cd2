#pragma once
// The engine harness for the game manager and the scenes, with engine scenes of the test's own
// ("Intro", "Login", "MainLobby") each holding one TestScene.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/GameManager.h"
#include "core/SceneBase.h"
#include "engine/engine.h"
#include "support/engine_harness.h"
#include "ui/UIManager.h"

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

class GameTest : public support::EngineTest {
protected:
    void SetUp() override {
        Journal() = SceneJournal{};
        for (eSceneType type : {eSceneType::Intro, eSceneType::Login, eSceneType::MainLobby}) {
            engine.RegisterScene(SceneBase::SceneName(type), [type] {
                engine::GameObject::Create("Scene")->AddComponent<TestScene>(type);
            });
        }
    }

    // Loads a test scene and runs the frames that build it and start it.
    TestScene* EnterScene(eSceneType type) {
        engine.LoadScene(SceneBase::SceneName(type));
        engine.RunFrames(2);
        return dynamic_cast<TestScene*>(GameManager::Instance().GetCurScene());
    }
};

}  // namespace gametest
