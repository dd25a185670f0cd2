#include "lobby/SceneMainLobby.h"

#include "core/GameManager.h"
#include "engine/engine.h"
#include "ui/UIRootLayers.h"

void SceneMainLobby::Initialize() {
    m_eCurScene = eSceneType::MainLobby;
    GameManager::Instance().SetCurScene(this);
}

void SceneMainLobby::Register() {
    engine::Engine::Get().RegisterScene(SceneName(eSceneType::MainLobby), [] {
        UIRootLayers::Create();
        engine::GameObject::Create("SceneMainLobby")->AddComponent<SceneMainLobby>();
    });
}
