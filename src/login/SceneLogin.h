#pragma once
// The login scene's component: version and table steps, sign-in and the way into the lobby.

#include <cstdint>

#include "core/SceneBase.h"
#include "engine/object.h"
#include "login/UILoginProcess.h"

class SceneLogin : public SceneBase {
public:
    // Marks the login scene as the live one.
    void Initialize() override;

    // Adds downloaded bytes to the running total that the progress shows against the table
    // manager's downloadFileSize.
    void SetDownloadFileSize(std::uint64_t bytes);
    std::uint64_t DownloadedFileSize() const { return downloadedFileSize; }

    // The scene's progress display, when its template has one.
    engine::Ref<UILoginProcess> uiLoginProcess;

private:
    std::uint64_t downloadedFileSize = 0;
};
