/*
 * Turns taps on the switches into stored values or server requests, then redraws each switch from
 * its source and not from the tap. A sound tap writes the settings store and calls SetBGM or
 * SetSFX, which read the value back, apply it to SoundManager and set the look. A push-on tap goes
 * through EnablePush, RequestPushReg and CoRequestPushReg in that order, and the server request's
 * callback runs SetPush, which rereads the account record. Callbacks that may outlive the tab
 * reach it through a weak handle.
 */
#include "login/ConfigurationGameSetting.h"

#include <algorithm>
#include <cctype>

#include "core/GameManager.h"
#include "core/SoundManager.h"
#include "engine/settings_store.h"
#include "net/NetworkManager.h"
#include "net/PlatformManager.h"
#include "player/DataManager.h"
#include "tables/TableText.h"
#include "ui/ITopBar.h"
#include "ui/UIManager.h"
#include "ui/UIRefs.h"

using UIRefs::SetText;

namespace {

// True for an empty text too, since all_of then finds nothing against it. The unsigned char
// parameter matters: isspace is undefined for the negative values a plain char can hold.
bool IsBlank(const std::string& text) {
    return std::all_of(text.begin(), text.end(),
                       [](unsigned char c) { return std::isspace(c) != 0; });
}

bool StoredOn(const char* key) {
    return engine::Settings::GetInt(key, 0) != 0;
}

// Saved at once: a switch the player set must hold after a crash too.
void StoreSwitch(const char* key, int value) {
    engine::Settings::SetInt(key, value);
    engine::Settings::Save();
}

void Toast(const char* key) {
    UIManager::Instance().SetToastPopup(Text(key));
}

}  // namespace

// A dead or unset handle reads as off, so the off handlers then do nothing and the on handlers go
// ahead.
bool ConfigurationGameSetting::Switch::ShowsOn() const {
    const engine::GameObject* on = objActive.Get();
    return on != nullptr && on->ActiveSelf();
}

// The looks are flipped together to stay opposite: ShowsOn reads objActive alone and relies on
// that.
void ConfigurationGameSetting::Switch::Show(bool on) const {
    if (engine::GameObject* live = objActive.Get()) {
        live->SetActive(on);
    }
    if (engine::GameObject* live = objInactive.Get()) {
        live->SetActive(!on);
    }
}

void ConfigurationGameSetting::OnAwake() {
    SetText(lbSoundTitle, Text("setting_sound_title"));
    SetText(bgm.lbTitle, Text("setting_sound_bgm"));
    SetText(sfx.lbTitle, Text("setting_sound_effect"));
    SetText(lbPushTitle, Text("setting_push_title"));
    SetText(push.lbTitle, Text("setting_push_all"));
    SetText(nightPush.lbTitle, Text("setting_push_night"));
    SetText(lbGyroTitle, Text("setting_gyro_title"));
    SetText(gyro.lbTitle, Text("setting_background_move"));
    for (const Switch* each : {&bgm, &sfx, &push, &nightPush, &gyro}) {
        SetText(each->lbActive, "On");
        SetText(each->lbInactive, "Off");
    }
}

void ConfigurationGameSetting::SetGameSettingInfo() {
    bgm.Show(StoredOn(GameManager::BGM_KEY));
    SetSFX();
    SetPush();
    SetGyro();
}

void ConfigurationGameSetting::SetBGM() {
    const bool on = StoredOn(GameManager::BGM_KEY);
    SoundManager::Instance().SetBGMMute(!on);
    bgm.Show(on);
}

// Sets the volume as well as the look, so selecting the tab reapplies the stored effect volume.
void ConfigurationGameSetting::SetSFX() {
    const bool on = StoredOn(GameManager::SFX_KEY);
    SoundManager::Instance().SetSfxVolume(on ? 1.0f : 0.0f);
    sfx.Show(on);
}

// The account record must be loaded before the tab is shown, since it is dereferenced here. Any
// consent value other than "Y" shows as off.
void ConfigurationGameSetting::SetPush() {
    const PlayerData& account = *DataManager::Instance().m_cMyInfo;
    push.Show(account.push_allowed_yn == "Y");
    nightPush.Show(account.night_push_allowed_yn == "Y");
}

void ConfigurationGameSetting::SetGyro() {
    gyro.Show(GameManager::Instance().ActiveGyro());
}

// ---- sound ----

void ConfigurationGameSetting::OnClickBGMOnButton() {
    if (bgm.ShowsOn()) {
        return;
    }
    // Stored first, because SetBGM takes the state from the store and not from an argument.
    StoreSwitch(GameManager::BGM_KEY, 1);
    SetBGM();
}

void ConfigurationGameSetting::OnClickBGMOffButton() {
    if (!bgm.ShowsOn()) {
        return;
    }
    StoreSwitch(GameManager::BGM_KEY, 0);
    SetBGM();
}

void ConfigurationGameSetting::OnClickSFXOnButton() {
    if (sfx.ShowsOn()) {
        return;
    }
    StoreSwitch(GameManager::SFX_KEY, 1);
    SetSFX();
}

void ConfigurationGameSetting::OnClickSFXOffButton() {
    if (!sfx.ShowsOn()) {
        return;
    }
    StoreSwitch(GameManager::SFX_KEY, 0);
    SetSFX();
}

// ---- push ----

void ConfigurationGameSetting::SetBlocks(bool block) {
    if (ITopBar* hud = UIManager::Instance().PeekTopBar()) {
        hud->SetTouchBlock(block);
    }
    NetworkManager::Instance().SetNetworkBlock(block);
}

void ConfigurationGameSetting::EnablePush(bool isNightPush) {
    // Both blocks go up before the client is asked and come down first thing in its answer, on
    // failure too. SetBlocks is static so that they come down even when the tab has gone by then;
    // the registration alone needs the live tab.
    SetBlocks(true);
    engine::Ref<ConfigurationGameSetting> weak(this);
    PlatformManager::Instance().EnableFCM([weak, isNightPush](bool enabled) {
        SetBlocks(false);
        if (!enabled) {
            Toast("client_error_0001");
            return;
        }
        if (ConfigurationGameSetting* live = weak.Get()) {
            live->RequestPushReg(isNightPush);
        }
    });
}

void ConfigurationGameSetting::OnClickPushOnButton() {
    if (push.ShowsOn()) {
        return;
    }
    EnablePush(false);
}

void ConfigurationGameSetting::OnClickNightPushOnButton() {
    // Night push needs day push; while it shows on already, a tap registers it again.
    if (!push.ShowsOn()) {
        return;
    }
    EnablePush(true);
}

void ConfigurationGameSetting::RequestPushReg(bool isNightPush) {
    const std::string token = PlatformManager::Instance().fcmRegistrationToken();
    if (IsBlank(token)) {
        Toast("client_error_0001");
        return;
    }
    // One registration runs at a time: a later call replaces the one still waiting at the
    // permission prompt. The old routine has to be stopped before its handle is overwritten below.
    if (pushRegRoutine_.IsRunning()) {
        StopRoutine(pushRegRoutine_);
    }
    pushRegRoutine_ = StartRoutine(CoRequestPushReg(isNightPush, token));
}

// The token is taken by value because the routine outlives its caller: a reference to
// RequestPushReg's local would dangle after the first suspension.
engine::Routine ConfigurationGameSetting::CoRequestPushReg(bool isNightPush, std::string token) {
    // The block goes down with the routine too: a popup closed under the prompt (a reset) must
    // not leave the screen blocked.
    struct NetworkBlock {
        NetworkBlock() { NetworkManager::Instance().SetNetworkBlock(true); }
        ~NetworkBlock() { Release(); }
        void Release() {
            if (held) {
                held = false;
                if (NetworkManager* network = NetworkManager::IsExist()) {
                    network->SetNetworkBlock(false);
                }
            }
        }
        bool held = true;
    };
    NetworkManager& network = NetworkManager::Instance();
    PlatformManager& platform = PlatformManager::Instance();
    NetworkBlock block;
    co_await platform.RequestNotificationPermission();
    // Released as soon as the prompt is answered, before the toast or the request; `held` turns
    // the destructor's later call into a no-op.
    block.Release();
    if (!platform.IsLocalPushGranted) {
        Toast("msg_pushnotidenied");
        co_return;
    }
    engine::Ref<ConfigurationGameSetting> weak(this);
    network.RequestPushReg(token, isNightPush, [weak] {
        if (ConfigurationGameSetting* live = weak.Get()) {
            live->SetPush();
        }
    });
}

void ConfigurationGameSetting::OnClickPushOffButton() {
    if (!push.ShowsOn()) {
        return;
    }
    PlatformManager::Instance().DisableFCM();
    engine::Ref<ConfigurationGameSetting> weak(this);
    auto refresh = [weak] {
        if (ConfigurationGameSetting* live = weak.Get()) {
            live->SetPush();
        }
    };
    NetworkManager& network = NetworkManager::Instance();
    // The second argument of RequestPushDel picks night (true) or day (false). With both on, the
    // night deletion goes out first, its callback sends the day one, and SetPush redraws once
    // after that. With day push alone on, a single day request is sent.
    if (nightPush.ShowsOn()) {
        network.RequestPushDel(
            [refresh] { NetworkManager::Instance().RequestPushDel(refresh, false); }, true);
        return;
    }
    network.RequestPushDel(refresh, false);
}

void ConfigurationGameSetting::OnClickNightPushOffButton() {
    if (!nightPush.ShowsOn()) {
        return;
    }
    engine::Ref<ConfigurationGameSetting> weak(this);
    NetworkManager::Instance().RequestPushDel(
        [weak] {
            if (ConfigurationGameSetting* live = weak.Get()) {
                live->SetPush();
            }
        },
        true);
}
