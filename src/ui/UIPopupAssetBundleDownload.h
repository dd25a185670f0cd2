#pragma once
// The download size prompt of the login flow: how much the table download will fetch, or that a
// download failed. It sits hidden in the login scene and is shown and hidden by the login flow
// directly, not through the page stack. The template binds OnClickConfirm to the left button
// (confirm or retry) and OnClose to the right one (cancel or move first); closing sends the whole
// game back to the intro scene through the reset.

#include <cstdint>

#include "engine/widgets/label.h"
#include "ui/UIParam.h"
#include "ui/UIPopup.h"

class UIPopupAssetBundleDownload : public UIPopup {
public:
    enum class EType { Confirm = 0, Fail = 1 };

    engine::Ref<engine::Label> lbTitle;
    engine::Ref<engine::Label> lbFileSize;
    engine::Ref<engine::Label> lbDesc;
    engine::Ref<engine::Label> lbSubDesc;
    engine::Ref<engine::Label> lbLeftBtn;
    engine::Ref<engine::Label> lbRightBtn;
    UIAction func;

    // Fills the popup for the mode and shows it; another mode value leaves the title and
    // captions as they were.
    void Set(EType type, std::uint64_t filesize, UIAction action);
    // Runs the action when one is set, then hides the popup.
    void OnClickConfirm() override;
    // Resets the game and hides the popup.
    void OnClose() override;

    bool IsShown() const;
};
