#include "login/SceneIntro.h"

#include "analytics/AdjustManager.h"
#include "analytics/AnalyticsManager.h"
#include "analytics/FirebaseLogManager.h"
#include "core/GameManager.h"
#include "core/ResourceManager.h"
#include "engine/engine.h"
#include "net/PlatformManager.h"
#include "tables/TableManager.h"

void SceneIntro::Awake() {
    SceneBase::Awake();
    // A desktop screen neither dims nor pauses the app in the background, and the debug log is
    // the run's own choice (the runner's --verbose): the frame rate is the one setting left.
    engine::Engine::Get().SetTargetFrameRate(60);
}

void SceneIntro::Initialize() {
    m_eCurScene = eSceneType::Intro;
    GameManager::Instance().SetCurScene(this);
    if (PlatformManager::IsExist() == nullptr) {
        PlatformManager::Instance().Init();
    }
    if (AnalyticsManager::IsExist() == nullptr) {
        AnalyticsManager::Instance().Init();
    }
    if (ResourceManager::IsExist() == nullptr) {
        ResourceManager& resources = ResourceManager::Instance();
        resources.Init();
        resources.LoadDefaultFont();
    }
    StartRoutine(CoInitialize());
}

engine::Routine SceneIntro::CoInitialize() {
    co_await PlayLogoAnimation();
    GameManager::Instance().CheckLanguage();
    co_await TableManager::Instance().LoadSystemLanguageData();
    if (!FirebaseLogManager::Initialized()) {
        FirebaseLogManager::Instance().Init();
    }
    co_await ATTAuthorizationProcess();
    if (!AdjustManager::Initialized()) {
        AdjustManager::Instance().Initialize();
    }
    co_await engine::WaitUntil{[this] { return canFinishScene; }};
    SetNextScene(eSceneType::Login);
}

engine::Routine SceneIntro::PlayLogoAnimation() {
    if (engine::GameObject* splash = texGoogle.Get()) {
        splash->SetActive(true);
    }
    co_await engine::WaitForSeconds{kSplashSeconds};
    if (engine::GameObject* splash = texGoogle.Get()) {
        splash->SetActive(false);
    }
    GameManager::Instance().SetInitSoundConfig();
    if (engine::GameObject* logo = aniLogo.Get()) {
        logo->SetActive(true);
    }
    co_await engine::WaitForSeconds{m_fLogoDelayTime};
}

engine::Routine SceneIntro::ATTAuthorizationProcess() {
    // This platform has no tracking-authorisation prompt: the step ends at once.
    canFinishScene = true;
    co_return;
}
