#pragma once
// The lobby's web notice (eUIPopup 189): the page of the constants' main_popup_url inside a
// popup, with a box that hides it for the rest of the day ("Notice_WebView" = 0 when closed
// ticked). Closing always moves the lobby's entry queue on.
//
// Template: "UI/Popup/UIPopupWebView" (LobbyTemplates).

#include <string>

#include "engine/object.h"
#include "engine/routine.h"
#include "engine/widgets/label.h"
#include "ui/UIPopup.h"
#include "ui/WebViewController.h"

class UIPopupWebView : public UIPopup {
public:
    engine::Ref<WebViewController> webViewCtrl;
    engine::Ref<engine::GameObject> checkBoxObj;
    engine::Ref<engine::GameObject> checkIcon;
    engine::Ref<engine::Label> lbDailyOff;
    engine::Ref<engine::GameObject> bannerClickObj;
    bool isDoNotShowChecked = false;

    // [page address]: the page opens one frame later.
    void SetData(const ParameterArray& param) override;
    void OnLoaded(const std::string& message);
    void OnClickSeeCheck();
    void OnClose() override;

private:
    engine::Routine DelayedWebViewCreation(std::string url);
};
