// Event, bingo, lucky colour and content-gate requests.

#include "core/GameManager.h"
#include "net/NetworkManager.h"

void NetworkManager::RequestContentsJoinCheck(int contentsID, ParamCallBack callback) {
    boost::json::object body;
    body["session"] = GameManager::Instance().GetSession();
    body["contents_type"] = std::to_string(contentsID);
    // RecvContentsJoinCheck: the caller gets the body it sent, whatever the payload holds.
    Send(
        "/v1/contents", &body,
        [this](const std::string& sent, const std::string& answer) {
            return StandardParam(answer,
                                 [&sent](const Envelope&) { return Utils::ToParameter(sent); });
        },
        Method::Post);
    paramCallBackQ.push_back(std::move(callback));
}
