/*
 * Prepares the shared managers for a lobby visit behind a cover, then starts the tutorial
 * manager's check as a routine. Register supplies the factory that builds the scene object and
 * hands it the cover which SetActiveCover switches.
 */
#include "lobby/SceneMainLobby.h"

#include "core/GameManager.h"
#include "core/TimeManager.h"
#include "engine/engine.h"
#include "engine/settings_store.h"
#include "engine/widgets/widget.h"
#include "net/NetworkManager.h"
#include "player/DataManager.h"
#include "tables/TableManager.h"
#include "tutorial/IngameEvtManager.h"
#include "tutorial/TutorialManager2.h"
#include "ui/UIManager.h"
#include "ui/UIRootLayers.h"
#include "ui/UITemplateKit.h"

void SceneMainLobby::Initialize() {
    m_eCurScene = eSceneType::MainLobby;
    GameManager::Instance().SetCurScene(this);
    // The cover goes up before the preparation below, so that work stays hidden.
    SetActiveCover(true);

    TableManager& tables = TableManager::Instance();
    tables.CheckUseWear();
    tables.CheckUseSet();
    tables.InitLuckydayToday();
    // Every entry into the lobby scene offers the two notice steps again; the notices hidden for
    // today keep their own keys.
    engine::Settings::SetInt("ShowNotice", 1);
    engine::Settings::SetInt("ShowNoticeWebView", 1);
    // The day key is taken from the server's time, so a wrong device clock does not shift it.
    NetworkManager::Instance().firstCallTime =
        NetworkManager::DayKey(TimeManager::Instance().presentServerTime());
    DataManager::Instance().MaxHeartCountUpdate();
    DataManager::Instance().m_cMyInfo->SetHeartRemainTimer();
    IngameEvtManager::Instance().Init();
    TutorialManager2::Instance().Init();
    // The event and tutorial managers are initialised first because this routine awaits the
    // tutorial manager's check. The maintenance poll on the next line does not wait for the
    // routine to end.
    StartRoutine(CoInitialize());
    GameManager::Instance().StartUpdateSendMaintenance();
}

engine::Routine SceneMainLobby::CoInitialize() {
    co_await TutorialManager2::Instance().CoCheckTutorialAllFinish();
}

void SceneMainLobby::SetActiveCover(bool active) {
    // Without a cover the call does nothing, so it may come before Register has assigned one or
    // after it was destroyed.
    if (objCover) {
        objCover->SetActive(active);
    }
}

void SceneMainLobby::Register() {
    engine::Engine::Get().RegisterScene(SceneName(eSceneType::MainLobby), [] {
        // The layers come first, since the page layer is looked up by name below. If it is not
        // found, the cover goes under the scene's root.
        UIRootLayers::Create();
        engine::GameObject* root = engine::GameObject::Create("SceneMainLobby");
        auto* scene = root->AddComponent<SceneMainLobby>();
        // Over the pages, under the top bar and the popups, so an error popup still shows.
        engine::GameObject* layer = engine::GameObject::Find(UIManager::kPageLayer);
        engine::Widget* cover = UITemplateKit::Sprite("objCover", layer != nullptr ? layer : root,
                                                      {}, {720.0f, 1280.0f},
                                                      engine::Color{0.96f, 0.93f, 0.95f, 1.0f});
        cover->SetDepth(1000);
        scene->objCover = cover->Owner();
    });
}
