#include "engine/platform/attribution_client.h"

#include "engine/log.h"

namespace engine {

void LocalAttributionClient::Start(AttributionConfig config) {
    ++startCount_;
    if (config_) {
        Log::Warning("Attribution", "client started twice; keeping the first configuration");
        return;
    }
    config_ = std::move(config);
}

void LocalAttributionClient::TrackEvent(AttributionEvent event) {
    if (!config_) {
        Log::Warning("Attribution", "event '" + event.token + "' dropped: client not started");
        return;
    }
    events_.push_back(std::move(event));
}

}  // namespace engine
