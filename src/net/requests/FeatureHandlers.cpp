// The handler forms the feature catalogues share beyond the standard handler.

#include "missions/AchievementEventManager.h"
#include "net/NetworkManager.h"

NetworkManager::ParamHandler NetworkManager::MissionParam(Shape shape, bool updateBefore) {
    return [this, shape = std::move(shape), updateBefore](
               const std::string&, const std::string& answer, const ParamCallBack& callBack) {
        const std::optional<Envelope> envelope = ReadEnvelope(answer);
        if (!envelope) {
            return false;
        }
        if (envelope->code != 0) {
            CommonErrorPopup(envelope->code, "");
            return true;
        }
        if (updateBefore) {
            AchievementEventManager::Instance().MissionUpdate(answer);
        }
        if (callBack) {
            callBack(shape ? shape(*envelope) : ParameterArray{});
        }
        if (!updateBefore) {
            AchievementEventManager::Instance().MissionUpdate(answer);
        }
        return true;
    };
}

NetworkManager::ParamHandler NetworkManager::StoringParam(std::function<void(const Envelope&)> store,
                                                          Shape shape) {
    return StandardParam([store = std::move(store), shape = std::move(shape)](const Envelope& envelope) {
        store(envelope);
        return shape ? shape(envelope) : ParameterArray{};
    });
}

NetworkManager::ParamHandler NetworkManager::TextParam(
    std::function<void(const std::string& sent)> before) {
    return [this, before = std::move(before)](const std::string& sent, const std::string& answer,
                                              const ParamCallBack& callBack) {
        const std::optional<Envelope> envelope = ReadEnvelope(answer);
        if (!envelope) {
            return false;
        }
        if (envelope->code != 0) {
            CommonErrorPopup(envelope->code, "");
            return true;
        }
        if (before) {
            before(sent);
        }
        if (callBack) {
            callBack(Utils::ToParameter(answer));
        }
        return true;
    };
}
