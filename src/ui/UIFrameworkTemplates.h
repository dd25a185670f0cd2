#pragma once
// The builders of the UI framework's own pages, popups and overlays; the folder's rows
// (ui/UIFrameworkRows.cpp) list each under its resource path:
//   UI/Popup/UIPopupToastMsg, UIPopupCommonNotice, UIPopupCommonSelect, UIPopupCommonSpend,
//     UIPopupCommonCount, UIPopupCommonInput, UIPopupCommonConfirm, UILoading
//   UI/UIPrefabs/CommonLoadingPrefab, TextLoadingPrefab
//   UI/Prefabs/TopLetterBox, BottomLetterBox, RightLetterBox, LeftLetterBox, NetworkBlock,
//     UIPopupNotice (the login scene's notice), UIPopupAssetBundleDownload (its download prompt)
//   Fx/TouchFx
// Each builds the named widgets its class reads ("lbTitle", "btnConfirm", "button_close", ...).

namespace engine {
class GameObject;
}

namespace UIFrameworkTemplates {

engine::GameObject* BuildToast(engine::GameObject* parent);
engine::GameObject* BuildNotice(engine::GameObject* parent);
engine::GameObject* BuildSelect(engine::GameObject* parent);
engine::GameObject* BuildSpend(engine::GameObject* parent);
engine::GameObject* BuildCount(engine::GameObject* parent);
engine::GameObject* BuildInput(engine::GameObject* parent);
engine::GameObject* BuildConfirm(engine::GameObject* parent);
engine::GameObject* BuildLoadingPopup(engine::GameObject* parent);
engine::GameObject* BuildCommonLoading(engine::GameObject* parent);
engine::GameObject* BuildTextLoading(engine::GameObject* parent);
engine::GameObject* BuildTopLetterBox(engine::GameObject* parent);
engine::GameObject* BuildBottomLetterBox(engine::GameObject* parent);
engine::GameObject* BuildRightLetterBox(engine::GameObject* parent);
engine::GameObject* BuildLeftLetterBox(engine::GameObject* parent);
engine::GameObject* BuildNetworkBlock(engine::GameObject* parent);
engine::GameObject* BuildSceneNotice(engine::GameObject* parent);
engine::GameObject* BuildDownloadPrompt(engine::GameObject* parent);
engine::GameObject* BuildTouchFx(engine::GameObject* parent);

}  // namespace UIFrameworkTemplates
