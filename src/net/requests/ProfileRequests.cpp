// Profile requests.

#include "core/GameManager.h"
#include "core/TolerantConverters.h"
#include "net/NetworkManager.h"

void NetworkManager::RequestGetProfile(const std::string& target_user_id, ParamCallBack callback,
                                       NormalCallBack onFailed) {
    boost::json::object query;
    query["session"] = GameManager::Instance().GetSession();
    query["target_user_id"] = target_user_id;
    Send(
        "/v1/profile" + ParamDicConvertGetParam(query), nullptr,
        [this, onFailed](const std::string&, const std::string& answer) {
            const ParamCallBack callBack = TakeParamCallBack();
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
        Method::Get);
    paramCallBackQ.push_back(std::move(callback));
}
