#include "login/SceneLogin.h"

#include "core/GameManager.h"

void SceneLogin::Initialize() {
    m_eCurScene = eSceneType::Login;
    GameManager::Instance().SetCurScene(this);
}

void SceneLogin::SetDownloadFileSize(std::uint64_t bytes) {
    downloadedFileSize += bytes;
}
