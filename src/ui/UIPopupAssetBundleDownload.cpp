/*
 * Drives one prompt object that is reused by toggling its active state. Set stores the action and
 * fills the labels, and either button then hides the object again. The overrides do not call the
 * base OnClose, so the page stack is left untouched.
 */
#include "ui/UIPopupAssetBundleDownload.h"

#include "core/GameManager.h"
#include "core/Utils.h"
#include "tables/TableText.h"

void UIPopupAssetBundleDownload::Set(EType type, std::uint64_t filesize, UIAction action) {
    func = std::move(action);
    // Labels are optional: an unassigned one is skipped.
    auto setText = [](const engine::Ref<engine::Label>& label, const char* key) {
        if (label) {
            label->SetText(TableText::GetString(key));
        }
    };
    if (type == EType::Confirm) {
        setText(lbTitle, "txt_intro_data_download_warning");
        setText(lbLeftBtn, "common_confirm");
        setText(lbRightBtn, "common_cancel");
    } else if (type == EType::Fail) {
        setText(lbTitle, "txt_intro_data_download_fail");
        setText(lbLeftBtn, "txt_connect_retry");
        setText(lbRightBtn, "txt_intro_move_first");
    }
    setText(lbDesc, "txt_intro_download_msg");
    setText(lbSubDesc, "txt_download_msg");
    if (lbFileSize) {
        lbFileSize->SetText(Utils::SizeSuffix(filesize, 2));
    }
    if (Owner() != nullptr) {
        Owner()->SetActive(true);
    }
    // Has to follow the activation, because the search for the animation skips inactive objects.
    PlayOpenAnimation();
}

void UIPopupAssetBundleDownload::OnClickConfirm() {
    // Runs a copy, so an action that assigns func does not destroy the callable while it is
    // executing.
    if (UIAction action = func) {
        action();
    }
    if (Owner() != nullptr) {
        Owner()->SetActive(false);
    }
}

void UIPopupAssetBundleDownload::OnClose() {
    GameManager::Instance().ResetGame();
    if (Owner() != nullptr) {
        Owner()->SetActive(false);
    }
}

// Also false while a parent object is inactive, even if the popup's own flag is on.
bool UIPopupAssetBundleDownload::IsShown() const {
    return Owner() != nullptr && Owner()->ActiveInHierarchy();
}
