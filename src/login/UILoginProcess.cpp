/*
 * Shows the login screen's message, progress bar and two buttons as its callers direct, and passes
 * button clicks on to the current SceneLogin. It keeps no login progress of its own. The bar and
 * buttons start hidden and appear through their Enable methods, while all progress text goes
 * through SetDesc, each message replacing the last.
 */
#include "login/UILoginProcess.h"

#include <algorithm>
#include <cstdio>

#include "core/GameManager.h"
#include "core/Utils.h"
#include "login/SceneLogin.h"
#include "login/UIPopupCardMinigame.h"
#include "tables/TableText.h"
#include "ui/UIRefs.h"

using UIRefs::SetShown;

namespace {

// Null when the current scene is not a SceneLogin; the click handlers then do nothing.
SceneLogin* LoginScene() {
    return dynamic_cast<SceneLogin*>(GameManager::Instance().GetCurScene());
}

}  // namespace

void UILoginProcess::OnAwake() {
    SetDesc("");
    SetShown(objProgressBar, false);
    SetShown(btnGoToLobby, false);
    SetShown(btnMinigame, false);
}

void UILoginProcess::SetDesc(const std::string& text) {
    if (desc) {
        desc->SetText(text);
    }
}

void UILoginProcess::EnableProgressBar() {
    // Reset before the bar is shown, so a value from an earlier run does not flash up.
    SetProgressBar(0.0f);
    SetShown(objProgressBar, true);
}

void UILoginProcess::DisableProgressBar() {
    SetShown(objProgressBar, false);
}

void UILoginProcess::SetProgressBar(float value) {
    if (slider) {
        // Out-of-range values are pinned to the ends: 1.2 fills the bar, -0.1 empties it.
        slider->SetValue(std::clamp(value, 0.0f, 1.0f));
    }
}

void UILoginProcess::SetProgressBarColor(float r, float g, float b, float a) {
    if (sprSlider) {
        sprSlider->SetColor(engine::Color{r, g, b, a});
    }
}

// Only the text changes here; the bar is moved by SetProgressBar. 50 of 200 bytes reads 25.00%,
// and more bytes than the total still reads 100.00%.
void UILoginProcess::SetAssetBundleDownloadProgressMsg(std::uint64_t downloaded,
                                                       std::uint64_t total) {
    // Single precision, as the percentage has always been computed; a total of 0 reads 0 %.
    const float share =
        total == 0 ? 0.0f
                   : std::clamp(static_cast<float>(downloaded) / static_cast<float>(total), 0.0f,
                                1.0f);
    char percent[32];
    std::snprintf(percent, sizeof percent, "%.2f%%", static_cast<double>(share * 100.0f));
    SetDesc(Utils::CreateStringBuilderStrFormat(
        TableText::GetString("txt_intro_data_update"),
        {Utils::SizeSuffix(downloaded, 2), Utils::SizeSuffix(total, 2), std::string(percent)}));
}

// Both counts are ignored, so the text stays the same for the whole table download.
void UILoginProcess::SetTableDownloadMsg(int /*done*/, int /*all*/) {
    SetDesc(TableText::GetString("txt_data_check"));
}

void UILoginProcess::EnableGoToLobbyBtn() {
    if (lbBtnGameStart) {
        lbBtnGameStart->SetText(TableText::GetString("txt_intro_start_button"));
    }
    SetShown(btnGoToLobby, true);
}

void UILoginProcess::OnClickedGoToLobby() {
    if (SceneLogin* login = LoginScene()) {
        login->OnClickGameStart();
    }
}

void UILoginProcess::EnableBtnMinigame() {
    if (lbBtnMinigame) {
        lbBtnMinigame->SetText(TableText::GetString("card_minigame_start"));
    }
    SetShown(btnMinigame, true);
}

void UILoginProcess::DisableBtnMinigame() {
    SetShown(btnMinigame, false);
}

void UILoginProcess::OnClickedMinigame() {
    SceneLogin* login = LoginScene();
    if (login == nullptr) {
        return;
    }
    // The popup belongs to the scene and is only shown again here, not created; with none set the
    // click has no effect.
    if (UIPopupCardMinigame* game = login->uiPopupCardMinigame.Get()) {
        game->ShowAgain();
    }
}
