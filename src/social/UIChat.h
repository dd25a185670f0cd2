#pragma once
// The chat page (lobby and club chat). So far the part the chat socket drives: the socket's
// events reach the page while it is the current page (net/NetworkManager.h). The message list,
// the input and the emoticons come with the chat page's own work.

#include <string>
#include <vector>

#include "social/eChatType.h"
#include "ui/UIPage.h"

class UIChat : public UIPage {
public:
    using eType = eChatType;

    // Hears the chat socket's events while the page lives.
    void OnAwake() override;

    // One text frame from the chat server: the history frame (with "prev_msg") or one chat
    // message. Frames are kept in arrival order for the message list.
    virtual void OnReceivedWebSocket(const std::string& text);
    // The socket closed: only a log line while the page is enabled.
    virtual void OnClosedWebSocket();
    // The socket failed after it had opened: the common notice "chat_error_unknown".
    virtual void OnErrorWebSocket(int state);

    const std::vector<std::string>& ReceivedFrames() const { return receivedFrames; }

private:
    std::vector<std::string> receivedFrames;
};
