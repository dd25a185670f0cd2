#pragma once
// The login scene's progress panel: one status line, a download bar, the button that enters the
// lobby and the button that reopens the card mini-game. Shown once the player taps start; the
// login scene feeds it.

#include <cstdint>

#include "engine/object.h"
#include "engine/widgets/label.h"
#include "engine/widgets/slider.h"
#include "engine/widgets/sprite.h"
#include "ui/UIBase.h"

class UILoginProcess : public UIBase {
public:
    engine::Ref<engine::Label> desc;
    engine::Ref<engine::Slider> slider;
    engine::Ref<engine::Sprite> sprSlider;
    // The object of the progress bar (the slider's own object in the scene's layout).
    engine::Ref<engine::GameObject> objProgressBar;
    engine::Ref<engine::GameObject> btnGoToLobby;
    engine::Ref<engine::Label> lbBtnGameStart;
    engine::Ref<engine::GameObject> btnMinigame;
    engine::Ref<engine::Label> lbBtnMinigame;

    // Status line empty; bar, lobby button and mini-game button hidden.
    void OnAwake() override;
    void SetDesc(const std::string& text);
    void EnableProgressBar();
    void DisableProgressBar();
    // Clamped to 0..1.
    void SetProgressBar(float value);
    void SetProgressBarColor(float r, float g, float b, float a);
    // "txt_intro_data_update" with the sizes done and in all, and their share as a percentage.
    void SetAssetBundleDownloadProgressMsg(std::uint64_t downloaded, std::uint64_t total);
    void SetTableDownloadMsg(int done, int all);
    void EnableGoToLobbyBtn();
    void OnClickedGoToLobby();
    void EnableBtnMinigame();
    void DisableBtnMinigame();
    void OnClickedMinigame();
};
