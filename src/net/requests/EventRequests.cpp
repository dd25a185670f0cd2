// Event, bingo, lucky colour and content-gate requests.

#include "core/GameManager.h"
#include "net/NetworkManager.h"

namespace {

struct ContentsJoinCheckBody {
    std::string session;
    std::string contents_type;
};
BOOST_DESCRIBE_STRUCT(ContentsJoinCheckBody, (), (session, contents_type))

}  // namespace

void NetworkManager::RequestContentsJoinCheck(int contentsID, ParamCallBack callback) {
    // RecvContentsJoinCheck: the caller gets the body it sent, whatever the payload holds.
    SendParam(
        "/v1/contents",
        ContentsJoinCheckBody{GameManager::Instance().GetSession(), std::to_string(contentsID)},
        Method::Post, StandardParam([](const Envelope&, const std::string& sent) {
            return Utils::ToParameter(sent);
        }),
        std::move(callback));
}
