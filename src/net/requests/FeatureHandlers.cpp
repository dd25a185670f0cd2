// The handler forms the feature catalogues share beyond the standard handler, made from the
// handlers of FeatureHandlers.h.

#include "net/requests/FeatureHandlers.h"

#include "net/NetworkManager.h"

// Builds three handler forms around a shape function: one places the mission update before or
// after the callback, one stores the envelope first, and one passes on the raw answer text.
NetworkManager::ParamHandler NetworkManager::MissionParam(Shape shape, bool updateBefore) {
    return requests::Standard(
        [shape = std::move(shape)](const requests::Answer& answer) {
            return shape ? shape(answer.envelope) : ParameterArray{};
        },
        updateBefore ? requests::Mission::BeforeCallBack : requests::Mission::AfterCallBack);
}

NetworkManager::ParamHandler NetworkManager::StoringParam(std::function<void(const Envelope&)> store,
                                                          Shape shape) {
    // The store runs before the shape, so a shape that reads the stored data sees this answer's
    // values.
    return StandardParam([store = std::move(store), shape = std::move(shape)](const Envelope& envelope) {
        store(envelope);
        return shape ? shape(envelope) : ParameterArray{};
    });
}

NetworkManager::ParamHandler NetworkManager::TextParam(
    std::function<void(const std::string& sent)> before) {
    // `before` sits inside the shape, so a non-zero code or an unreadable envelope skips it.
    return requests::Standard([before = std::move(before)](const requests::Answer& answer) {
        if (before) {
            before(answer.sent);
        }
        return requests::TextResult(answer);
    });
}
