// Profile requests.

#include "core/GameManager.h"
#include "core/TolerantConverters.h"
#include "net/NetworkManager.h"

namespace {

struct ProfileQuery {
    std::string session;
    std::string target_user_id;
};
BOOST_DESCRIBE_STRUCT(ProfileQuery, (), (session, target_user_id))

}  // namespace

void NetworkManager::RequestGetProfile(const std::string& target_user_id, ParamCallBack callback,
                                       NormalCallBack onFailed) {
    SendParam(
        "/v1/profile" + Query(ProfileQuery{GameManager::Instance().GetSession(), target_user_id}),
        nullptr, Method::Get,
        [this, onFailed](const std::string&, const std::string& answer,
                         const ParamCallBack& callBack) {
            const std::optional<Envelope> envelope = ReadEnvelope(answer);
            if (!envelope) {
                return false;
            }
            if (envelope->code != 0) {
                CommonErrorPopup(envelope->code, "");
                if (onFailed) {
                    onFailed();
                }
                return true;
            }
            RecvGetProfile profile;
            ReadGameRecord(envelope->Msg(), profile);
            // The player's title list is replaced from "user_entitle_list" here once the store
            // keeps titles.
            if (callBack) {
                callBack(Utils::ToParameter(std::move(profile)));
            }
            return true;
        },
        std::move(callback));
}
