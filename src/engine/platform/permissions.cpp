/*
 * Answers permission and tracking requests from state in memory, with a settable answer in place
 * of the player's choice. Request either posts a state that is already settled, or works out an
 * answer now and stores it only on delivery, just before the callback runs. Until then Check and
 * Status return the old value.
 */
#include "engine/platform/permissions.h"

namespace engine {

const char* ToString(Permission permission) {
    switch (permission) {
        case Permission::Notifications:
            return "Notifications";
        case Permission::GalleryWrite:
            return "GalleryWrite";
        case Permission::Camera:
            return "Camera";
    }
    return "Unknown";
}

const char* ToString(PermissionState state) {
    switch (state) {
        case PermissionState::NotDetermined:
            return "NotDetermined";
        case PermissionState::Granted:
            return "Granted";
        case PermissionState::Denied:
            return "Denied";
        case PermissionState::DeniedForever:
            return "DeniedForever";
    }
    return "Unknown";
}

PermissionState LocalPermissions::Check(Permission permission) const {
    const auto it = states_.find(permission);
    return it == states_.end() ? PermissionState::NotDetermined : it->second;
}

void LocalPermissions::Request(Permission permission, ServiceCallback<PermissionState> done) {
    const PermissionState current = Check(permission);
    // Denied is not settled: it goes on to a prompt and can still turn into Granted.
    if (current == PermissionState::Granted || current == PermissionState::DeniedForever) {
        PostAnswer(std::move(done), ServiceAnswer<PermissionState>::Success(current));
        return;
    }
    // Counted when asked, not when answered: two requests made before the first answer arrives
    // count as two prompts.
    if (behaviour_.Mode() != ServiceBehaviour::Fail) {
        ++prompts_[permission];
    }
    const auto answerIt = answers_.find(permission);
    const PermissionState picked =
        answerIt == answers_.end() ? PermissionState::Granted : answerIt->second;
    // The answer is fixed here, so a SetAnswer made before delivery affects only later requests.
    ServiceAnswer<PermissionState> answer = behaviour_.Answer(picked);
    // The state changes when the player answers, which is when the answer is delivered.
    behaviour_.Deliver([this, alive = life_.Watch(), permission, answer = std::move(answer),
                      done = std::move(done)]() {
        // The service may be gone by now, so the token is tested before states_ is touched; the
        // caller still gets its answer.
        if (!alive.expired() && answer.Succeeded()) {
            states_[permission] = answer.value;
        }
        if (done) {
            done(answer);
        }
    });
}

void LocalPermissions::OpenAppSettings() {
    if (canOpenSettings_) {
        ++settingsOpened_;
    }
}

int LocalPermissions::PromptCount(Permission permission) const {
    const auto it = prompts_.find(permission);
    return it == prompts_.end() ? 0 : it->second;
}

void LocalTrackingAuthorisation::Request(ServiceCallback<TrackingStatus> done) {
    // Unlike a permission, Denied is final here: no further prompt follows unless SetStatus puts
    // the status back to NotDetermined.
    if (status_ != TrackingStatus::NotDetermined) {
        PostAnswer(std::move(done), ServiceAnswer<TrackingStatus>::Success(status_));
        return;
    }
    if (behaviour_.Mode() != ServiceBehaviour::Fail) {
        ++prompts_;
    }
    ServiceAnswer<TrackingStatus> answer = behaviour_.Answer(answer_);
    Dispatcher::Post(
        [this, alive = life_.Watch(), answer = std::move(answer), done = std::move(done)]() {
            if (!alive.expired() && answer.Succeeded()) {
                status_ = answer.value;
            }
            if (done) {
                done(answer);
            }
        });
}

}  // namespace engine
