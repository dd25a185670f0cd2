// Profile requests.

#include <algorithm>

#include "core/TolerantConverters.h"
#include "engine/log.h"
#include "net/NetworkManager.h"
#include "net/requests/Reply.h"
#include "net/requests/RequestHelpers.h"
#include "player/DataManager.h"

using namespace requests;

namespace {


struct ProfileQuery {
    std::string session;
    std::string target_user_id;
};
BOOST_DESCRIBE_STRUCT(ProfileQuery, (), (session, target_user_id))

}  // namespace

void NetworkManager::RequestGetProfile(const std::string& target_user_id, ParamCallBack callback,
                                       NormalCallBack onFailed) {
    // The id often comes from another client (a chat frame, a ranking row): only an account
    // number is asked for; anything else ends as the server's answer for no such account would.
    if (!IsAccountNumber(target_user_id)) {
        RefuseUnsent("RequestGetProfile", kRefusedNoAccount,
                     RecvRequestGetProfile(target_user_id, std::move(onFailed)), std::move(callback));
        return;
    }
    SendParam("/v1/profile" + Query(ProfileQuery{CurrentSession(), target_user_id}), nullptr,
              Method::Get, RecvRequestGetProfile(target_user_id, std::move(onFailed)),
              std::move(callback));
}

NetworkManager::ParamHandler NetworkManager::RecvRequestGetProfile(std::string target_user_id,
                                                                   NormalCallBack onFailed) {
    return Reply([target_user_id](const Answer& answer) -> std::optional<ParameterArray> {
        // An answer without the profile itself is unreadable: read as an
        // empty profile it was shown, and kept as the player's own for the
        // session, as a nameless level-0 account.
        const boost::json::object* msg = answer.Msg().if_object();
        const boost::json::value* own =
            msg != nullptr ? msg->if_contains("user_profile_data") : nullptr;
        std::optional<RecvGetProfile> read = ReadPayload<RecvGetProfile>(answer);
        if (own == nullptr || !own->is_object() || !read) {
            return std::nullopt;
        }
        RecvGetProfile profile = std::move(*read);
        // Only the player's own profile lists the titles the player owns.
        DataManager& data = DataManager::Instance();
        if (target_user_id == data.m_cMyInfo->user_id) {
            data.InitServerUserEntitleData(&profile.user_entitle_list);
        }
        return Utils::ToParameter(std::move(profile));
    }).OnError(Run(std::move(onFailed)));
}

namespace {

struct NicknameBody {
    std::string session;
    std::string nickname;
};
struct IntroBody {
    std::string session;
    std::string intro;
};
struct ProfileLookBody {
    std::string session;
    int album = 0;
    int entitle_id = 0;
    int name_tag = 0;
};
struct ProfileCountryBody {
    std::string session;
    std::string profile_country_code;
};

BOOST_DESCRIBE_STRUCT(NicknameBody, (), (session, nickname))
BOOST_DESCRIBE_STRUCT(IntroBody, (), (session, intro))
BOOST_DESCRIBE_STRUCT(ProfileLookBody, (), (session, album, entitle_id, name_tag))
BOOST_DESCRIBE_STRUCT(ProfileCountryBody, (), (session, profile_country_code))

}  // namespace

void NetworkManager::RequestSetProfile(bool isNickName, const std::string& value,
                                       NormalCallBack callBack) {
    const std::string session = CurrentSession();
    // The kept text travels with its own answer, so a second change sent before this one is
    // answered writes its own text back, and a nickname never lands in the introduction.
    ProfileTextChange kept;
    kept.isNick = isNickName;
    (isNickName ? kept.nicknameValue : kept.introduceValue) = value;
    if (isNickName) {
        SendNormal("/v1/profile", NicknameBody{session, value}, Method::Post,
                   RequestSetProfileCallBack(std::move(kept)), std::move(callBack));
    } else {
        SendNormal("/v1/profile", IntroBody{session, value}, Method::Post,
                   RequestSetProfileCallBack(std::move(kept)), std::move(callBack));
    }
}

NetworkManager::ParamHandler NetworkManager::RequestSetProfileCallBack(ProfileTextChange kept) {
    return Reply(Step([kept = std::move(kept)] {
        PlayerData& account = *DataManager::Instance().m_cMyInfo;
        if (kept.isNick) {
            account.nickname = kept.nicknameValue;
        } else {
            account.introduction = kept.introduceValue;
        }
    }));
}

void NetworkManager::RequestPostProfile(int album, int entitle_id, int name_tag,
                                        ParamCallBack callback) {
    SendParam("/v1/profile", ProfileLookBody{CurrentSession(), album, entitle_id, name_tag},
              Method::Post, RecvPostProfile(), std::move(callback));
}

NetworkManager::ParamHandler NetworkManager::RecvPostProfile() {
    return Reply(PayloadText);
}

void NetworkManager::RequestPutProfileCountry(const std::string& countryCode,
                                              ParamCallBack _callback) {
    // The id becomes part of the path: anything but an account number could name another one.
    if (!IsAccountNumber(strUserID)) {
        RefuseUnsent("RequestPutProfileCountry", kRefusedNotYourAccount, RecvPutProfileCountry(),
                     std::move(_callback));
        return;
    }
    SendParam("/v1/user/" + strUserID, ProfileCountryBody{CurrentSession(), countryCode},
              Method::Put, RecvPutProfileCountry(), std::move(_callback));
}

NetworkManager::ParamHandler NetworkManager::RecvPutProfileCountry() {
    return Reply(PayloadText);
}
