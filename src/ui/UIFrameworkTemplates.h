#pragma once
// The templates of the UI framework's own pages, popups and overlays, registered with the
// engine's template registry under their resource paths:
//   UI/Popup/UIPopupToastMsg, UIPopupCommonNotice, UIPopupCommonSelect, UIPopupCommonSpend,
//     UIPopupCommonCount, UIPopupCommonInput, UIPopupCommonConfirm, UILoading
//   UI/UIPrefabs/CommonLoadingPrefab, TextLoadingPrefab
//   UI/Prefabs/TopLetterBox, BottomLetterBox, RightLetterBox, LeftLetterBox, NetworkBlock,
//     UIPopupNotice (the login scene's notice), UIPopupAssetBundleDownload (its download prompt)
//   UI/Components/UIHUD (the top bar, lobby/UIHUD.h)
//   UI/Page/UIResourceDownload, UI/Popup/UIPopupAssetbundleDownloadInGame and
//     UI/Components/UIAssetBundleGame (the chapter download screens, core/)
//   Fx/TouchFx
//   and the reward and item-detail popups (UIRewardPopupTemplates.h)
// Each builds the named widgets its class reads ("lbTitle", "btnConfirm", "button_close", ...).
// The app registers them once at start, before the first scene; tests register them in their
// fixtures.

class UIFrameworkTemplates {
public:
    static void Register();
};
