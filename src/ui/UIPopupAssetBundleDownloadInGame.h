#pragma once
// The size prompt of the chapter download page (popup UIPopupAssetbundleDownloadInGame): how many
// bytes the chapter's package weighs, with a confirmation that runs the caller's action.
//
// Parameters: the mode (EType, or its number), the size in bytes (unsigned 64-bit, or any
// integer), and the action to run on confirmation (UIAction) or none. Confirm and Fail set the
// title and the two captions; another mode leaves them as they are. The left button confirms,
// the right one closes.
// Template: "UI/Popup/UIPopupAssetbundleDownloadInGame" (BuildTemplate). Main thread only.

#include "engine/widgets/label.h"
#include "ui/UIParam.h"
#include "ui/UIPopup.h"

class UIPopupAssetBundleDownloadInGame : public UIPopup {
public:
    enum class EType { Confirm = 0, Fail = 1 };

    engine::Ref<engine::Label> lbTitle;
    engine::Ref<engine::Label> lbFileSize;
    engine::Ref<engine::Label> lbDesc;
    engine::Ref<engine::Label> lbSubDesc;
    engine::Ref<engine::Label> lbLeftBtn;
    engine::Ref<engine::Label> lbRightBtn;
    UIAction func;

    void SetData(const ParameterArray& param) override;
    // Runs the action when one is set, then closes the popup.
    void OnClickConfirm() override;
    void OnClose() override;

    static engine::GameObject* BuildTemplate(engine::GameObject* parent);
};
