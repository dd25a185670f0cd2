// The chat socket.
//
// The engine's client reports a connection that drops after it had opened (no close frame, a
// network loss, the server going away) as a close with code 1006; that is the socket's error
// after open, and the chat page hears it as one (chatFailed). A close frame from
// either side is the ordinary close. Binary frames never reach the game: the engine's client
// drops them.

#include "core/GameManager.h"
#include "engine/dispatch.h"
#include "engine/log.h"
#include "net/NetworkManager.h"
#include "net/ServerAddress.h"
#include "player/DataManager.h"
#include "ui/UIManager.h"

namespace {

constexpr const char* kTag = "NetworkManager";
constexpr int kAbnormalClosure = 1006;

}  // namespace

void NetworkManager::OpenWebSocket(int chat_type, int id, std::function<void(bool)> callback) {
    if (_webSocketInst) {
        if (_webSocketInst->GetState() == engine::WebSocketClient::State::Open) {
            _webSocketInst->Close();
        }
        _webSocketInst.reset();
        if (callback) {
            callback(false);
        }
        return;
    }
    _webSocketOpenCallback = std::move(callback);
    CreateWebSocketInstance(chat_type, id);
}

void NetworkManager::CreateWebSocketInstance(int chat_type, int id) {
    if (_webSocketInst) {
        engine::Log::Error(kTag, "CreateWebSocketInstance : a socket exists");
        return;
    }
    const std::string address = ServerAddress::ChatAddress(_server, chat_type, id);
    if (address.empty()) {
        engine::Log::Error(kTag, "no chat address for this server");
        // Reported in a later frame, like every other end of an open.
        engine::Ref<NetworkManager> self(this);
        engine::Dispatcher::Post([self] {
            if (NetworkManager* live = self.Get()) {
                if (std::function<void(bool)> opened = std::move(live->_webSocketOpenCallback)) {
                    live->_webSocketOpenCallback = {};
                    opened(false);
                }
            }
        });
        return;
    }
    _webSocketInst = std::make_unique<engine::WebSocketClient>();
    engine::WebSocketClient* socket = _webSocketInst.get();
    socket->SetOnOpen([this](bool ok, const std::string& error) {
        if (ok) {
            OnOpenWebSocket();
        } else {
            OnErrorWebSocket(error, eWebSocketState::Connecting);
        }
    });
    socket->SetOnMessage([this](const std::string& text) { OnMessageWebSocket(text); });
    socket->SetOnClose([this](int code, const std::string& reason) {
        if (code == kAbnormalClosure) {
            OnErrorWebSocket(reason, eWebSocketState::Open);
        } else {
            OnClosedWebSocket(code, reason);
        }
    });
    // The handshake carries who the player is.
    const engine::WebSocketClient::Headers headers = {
        {"session", GameManager::Instance().GetSession()},
        {"accountstate", DataManager::Instance().m_cMyInfo->account_state}};
    DebugString("OpenWebSocket " + address);
    socket->Open(address, headers);
}

bool NetworkManager::SendMsgWebSocket(const std::string& msg) {
    if (!_webSocketInst || _webSocketInst->GetState() != engine::WebSocketClient::State::Open) {
        return false;
    }
    return _webSocketInst->Send(msg);
}

int NetworkManager::GetWebSocketState() const {
    if (!_webSocketInst) {
        return static_cast<int>(eWebSocketState::Unknown);
    }
    return static_cast<int>(_webSocketInst->GetState());
}

void NetworkManager::CloseWebSocket(bool setNull) {
    if (!_webSocketInst) {
        return;
    }
    _webSocketInst->Close();
    if (setNull) {
        _webSocketInst.reset();
    }
}

void NetworkManager::OnOpenWebSocket() {
    engine::Log::Info(kTag, "OnOpenWebSocket");
    if (std::function<void(bool)> opened = std::move(_webSocketOpenCallback)) {
        _webSocketOpenCallback = {};
        opened(true);
    }
}

void NetworkManager::OnMessageWebSocket(const std::string& text) {
    if (chatReceived.ConnectionCount() > 0) {
        chatReceived.Emit(text);
        return;
    }
    engine::Log::Debug(kTag, "OnMessageWebSocket dropped : " + WithoutSecrets(text));
}

void NetworkManager::OnClosedWebSocket(int code, const std::string& reason) {
    engine::Log::Info(kTag, "OnClosedWebSocket " + std::to_string(code) + " " + reason);
    _webSocketInst.reset();
    chatClosed.Emit();
}

void NetworkManager::OnErrorWebSocket(const std::string& error, eWebSocketState state) {
    engine::Log::Error(kTag, "OnErrorWebSocket " + WithoutSecrets(error));
    if (_webSocketInst) {
        if (state != eWebSocketState::Connecting) {
            chatFailed.Emit(static_cast<int>(state));
        } else if (std::function<void(bool)> opened = std::move(_webSocketOpenCallback)) {
            _webSocketOpenCallback = {};
            opened(false);
        }
    }
    _webSocketInst.reset();
}
