#include "social/UIChat.h"

#include "engine/log.h"
#include "net/NetworkManager.h"
#include "tables/TableText.h"
#include "ui/UIManager.h"

namespace {

constexpr const char* kTag = "UIChat";

}  // namespace

void UIChat::OnAwake() {
    UIPage::OnAwake();
    NetworkManager::chatReceived.Connect(*this,
                                         [this](const std::string& text) { OnReceivedWebSocket(text); });
    NetworkManager::chatClosed.Connect(*this, [this] { OnClosedWebSocket(); });
    NetworkManager::chatFailed.Connect(*this, [this](int state) { OnErrorWebSocket(state); });
}

void UIChat::OnReceivedWebSocket(const std::string& text) {
    receivedFrames.push_back(text);
}

void UIChat::OnClosedWebSocket() {
    if (IsActiveAndEnabled()) {
        engine::Log::Info(kTag, "OnClosedWebSocket");
    }
}

void UIChat::OnErrorWebSocket(int state) {
    engine::Log::Info(kTag, "OnErrorWebSocket : " + std::to_string(state));
    UIManager::Instance().SetCommonNoticePopup(TableText::GetString("common_noti"),
                                               TableText::GetString("chat_error_unknown"),
                                               TableText::GetString("common_confirm"), {});
}
