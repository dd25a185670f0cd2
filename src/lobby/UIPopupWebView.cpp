/*
 * Shows a web page inside a popup and remembers whether the player ticked the box. SetData
 * prepares the widgets and starts a routine that opens the address a frame later; the tick stays
 * in isDoNotShowChecked until OnClose acts on it.
 */
#include "lobby/UIPopupWebView.h"

#include "engine/log.h"
#include "engine/settings_store.h"
#include "lobby/UIMainLobby.h"
#include "tables/TableText.h"
#include "ui/UIManager.h"
#include "ui/UIParam.h"

void UIPopupWebView::SetData(const ParameterArray& param) {
    if (checkBoxObj) {
        checkBoxObj->SetActive(true);
    }
    if (bannerClickObj) {
        bannerClickObj->SetActive(false);
    }
    // Kept hidden until DelayedWebViewCreation switches it on, just before opening the address.
    if (WebViewController* view = webViewCtrl.Get()) {
        view->Owner()->SetActive(false);
    }
    if (engine::Label* label = lbDailyOff.Get()) {
        label->SetText(TableText::GetString("txt_banner_todaylock"));
    }
    if (checkIcon) {
        checkIcon->SetActive(isDoNotShowChecked);
    }
    StartRoutine(DelayedWebViewCreation(UIParam::Text(param, 0)));
}

// The page needs the popup laid out to know its frame, which takes a frame.
engine::Routine UIPopupWebView::DelayedWebViewCreation(std::string url) {
    co_await engine::NextFrame{};
    WebViewController* view = webViewCtrl.Get();
    if (view == nullptr) {
        co_return;
    }
    view->Owner()->SetActive(true);
    // Loading may finish after the popup has gone, so the callback checks the reference first.
    engine::Ref<UIPopupWebView> self(this);
    view->OpenUrl(url, [self](const std::string& message) {
        if (UIPopupWebView* live = self.Get()) {
            live->OnLoaded(message);
        }
    });
}

void UIPopupWebView::OnLoaded(const std::string& message) {
    if (message == "loaded") {
        engine::Log::Debug("UIPopupWebView", "web notice loaded");
    }
}

void UIPopupWebView::OnClickSeeCheck() {
    isDoNotShowChecked = !isDoNotShowChecked;
    if (checkIcon) {
        checkIcon->SetActive(isDoNotShowChecked);
    }
}

void UIPopupWebView::OnClose() {
    // Copied first because the base close may tear the popup down; nothing after it touches a
    // member.
    const bool hideToday = isDoNotShowChecked;
    UIPopup::OnClose();
    // Null when the current page is not the main lobby, in which case there is no flow to advance.
    if (auto* lobby = UIManager::Instance().GetCurrentPageInstance<UIMainLobby>()) {
        lobby->MainLobbyFlowNext();
    }
    if (hideToday) {
        engine::Settings::SetInt("Notice_WebView", 0);
        engine::Settings::SaveInBackground();
    }
}
