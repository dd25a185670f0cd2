// What the table steps show on the login scene while it is the live scene.

#include "core/GameManager.h"
#include "login/SceneLogin.h"
#include "tables/TableManager.h"

namespace {

SceneLogin* LiveLoginScene() {
    SceneBase* scene = GameManager::Instance().GetCurScene();
    if (scene == nullptr || scene->GetCurSceneType() != eSceneType::Login) {
        return nullptr;
    }
    return dynamic_cast<SceneLogin*>(scene);
}

}  // namespace

void TableManager::ReportDownloadedBytes(std::uint64_t bytes) {
    if (SceneLogin* login = LiveLoginScene()) {
        login->SetDownloadFileSize(bytes);
    }
}

void TableManager::HideLoginProgressBar() {
    if (SceneLogin* login = LiveLoginScene()) {
        if (UILoginProcess* process = login->uiLoginProcess.Get()) {
            process->DisableProgressBar();
        }
    }
}
