#include "engine/platform/advertisements.h"

namespace engine {

bool LocalAdvertisements::IsReady(const std::string& placement) const {
    return !placement.empty() && behaviour_.Mode() != ServiceBehaviour::Fail;
}

void LocalAdvertisements::Show(const std::string& placement, ServiceCallback<NoValue> done) {
    if (showing_) {
        PostAnswer(std::move(done),
                   ServiceAnswer<NoValue>::Failed("an advertisement is already showing"));
        return;
    }
    if (placement.empty()) {
        PostAnswer(std::move(done), ServiceAnswer<NoValue>::Failed("no placement given"));
        return;
    }
    const bool shows = behaviour_.Mode() != ServiceBehaviour::Fail;
    if (shows) {
        shown_.push_back(placement);
        showing_ = true;
    }
    Dispatcher::Post([this, alive = life_.Watch(), shows, answer = behaviour_.Answer(NoValue{}),
                      done = std::move(done)]() {
        if (!alive.expired() && shows) {
            showing_ = false;
        }
        if (done) {
            done(answer);
        }
    });
}

}  // namespace engine
