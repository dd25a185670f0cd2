// What the table steps show on the scene that runs them, while it is the live scene.

#include "core/GameManager.h"
#include "core/ITableStepProgress.h"
#include "tables/TableManager.h"

namespace {

ITableStepProgress* LiveProgress() {
    SceneBase* scene = GameManager::Instance().GetCurScene();
    if (scene == nullptr || scene->GetCurSceneType() != eSceneType::Login) {
        return nullptr;
    }
    return dynamic_cast<ITableStepProgress*>(scene);
}

}  // namespace

void TableManager::ReportDownloadedBytes(std::uint64_t bytes) {
    if (ITableStepProgress* progress = LiveProgress()) {
        progress->SetDownloadFileSize(bytes);
    }
}

void TableManager::HideLoginProgressBar() {
    if (ITableStepProgress* progress = LiveProgress()) {
        progress->HideTableProgressBar();
    }
}
