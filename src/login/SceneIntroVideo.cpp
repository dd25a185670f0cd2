/*
 * Registers itself as the current scene, awaits the base scene's start-up routine and then
 * requests login.
 */
#include "login/SceneIntroVideo.h"

#include "core/GameManager.h"

void SceneIntroVideo::Initialize() {
    m_eCurScene = eSceneType::IntroVideo;
    GameManager::Instance().SetCurScene(this);
    StartRoutine(CoInitialize());
}

engine::Routine SceneIntroVideo::CoInitialize() {
    co_await SceneBase::CoInitialize();
    SetNextScene(eSceneType::Login);
}
