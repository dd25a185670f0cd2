#pragma once
// Runtime permission prompts, and the tracking-authorisation prompt of the other phone platform.
//
// Request asks the player only while the answer is still open (NotDetermined or Denied); a
// permission already Granted or DeniedForever answers with its state without a prompt. Every
// request answers once, in a later frame: Success with the resulting state (a refusal is a
// successful request whose state is Denied), Cancelled when the prompt was dismissed (the state
// is unchanged), Failed when no prompt could be shown.

#include <map>
#include <string>

#include "engine/platform/service_answer.h"

namespace engine {

enum class Permission { Notifications, GalleryWrite, Camera };
enum class PermissionState { NotDetermined, Granted, Denied, DeniedForever };

const char* ToString(Permission permission);
const char* ToString(PermissionState state);

class PermissionService {
public:
    virtual ~PermissionService() = default;
    virtual PermissionState Check(Permission permission) const = 0;
    virtual void Request(Permission permission, ServiceCallback<PermissionState> done) = 0;
    // Whether the app's page of the system settings can be opened, and opening it.
    virtual bool CanOpenSettings() const = 0;
    virtual void OpenAppSettings() = 0;
};

// Every permission starts NotDetermined, and the player grants what is asked (SetAnswer changes
// that). The behaviour decides whether the prompt shows at all (Fail) or is dismissed (Cancel).
class LocalPermissions final : public PermissionService {
public:
    PermissionState Check(Permission permission) const override;
    void Request(Permission permission, ServiceCallback<PermissionState> done) override;
    bool CanOpenSettings() const override { return canOpenSettings_; }
    void OpenAppSettings() override;

    void SetState(Permission permission, PermissionState state) { states_[permission] = state; }
    // What the player picks when asked for `permission`.
    void SetAnswer(Permission permission, PermissionState answer) { answers_[permission] = answer; }
    void SetCanOpenSettings(bool can) { canOpenSettings_ = can; }
    LocalBehaviour& Behaviour() { return behaviour_; }
    int PromptCount(Permission permission) const;
    int SettingsOpened() const { return settingsOpened_; }

private:
    LocalBehaviour behaviour_{"permission prompt"};
    std::map<Permission, PermissionState> states_;
    std::map<Permission, PermissionState> answers_;
    std::map<Permission, int> prompts_;
    bool canOpenSettings_ = true;
    int settingsOpened_ = 0;
    LifeToken life_;
};

enum class TrackingStatus { NotDetermined, Restricted, Denied, Authorised };

class TrackingAuthorisation {
public:
    virtual ~TrackingAuthorisation() = default;
    virtual TrackingStatus Status() const = 0;
    // Prompts while NotDetermined; otherwise answers the current status. Answers in a later frame.
    virtual void Request(ServiceCallback<TrackingStatus> done) = 0;
};

class LocalTrackingAuthorisation final : public TrackingAuthorisation {
public:
    TrackingStatus Status() const override { return status_; }
    void Request(ServiceCallback<TrackingStatus> done) override;

    void SetStatus(TrackingStatus status) { status_ = status; }
    void SetAnswer(TrackingStatus answer) { answer_ = answer; }
    LocalBehaviour& Behaviour() { return behaviour_; }
    int PromptCount() const { return prompts_; }

private:
    LocalBehaviour behaviour_{"tracking authorisation"};
    TrackingStatus status_ = TrackingStatus::NotDetermined;
    TrackingStatus answer_ = TrackingStatus::Authorised;
    int prompts_ = 0;
    LifeToken life_;
};

}  // namespace engine
