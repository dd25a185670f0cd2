#pragma once
// The settings popup's game tab: on-off switches for the music, the sound effects, the push
// notifications, the night-time push notifications and the moving background.
//
// The sound switches are stored on the device ("BGMON", "SFXON": non-zero on, absent off). The
// push switches show the account record's consents and change them on the server; night push
// needs day push. While the push client or the permission prompt is awaited, the network block
// keeps the player from touching anything. The moving-background switch only shows the stored
// flag.
//
// A switch "shows" a state by which of its two looks is active; every handler reads the state
// from there, so a tap on the state already shown does nothing.

#include <string>

#include "engine/object.h"
#include "engine/routine.h"
#include "engine/widgets/label.h"
#include "ui/UIBase.h"

class ConfigurationGameSetting : public UIBase {
public:
    // One switch: its title, its on and off looks with their labels.
    struct Switch {
        engine::Ref<engine::Label> lbTitle;
        engine::Ref<engine::GameObject> objActive;
        engine::Ref<engine::Label> lbActive;
        engine::Ref<engine::GameObject> objInactive;
        engine::Ref<engine::Label> lbInactive;

        bool ShowsOn() const;
        void Show(bool on) const;
    };

    engine::Ref<engine::Label> lbSoundTitle;
    Switch bgm;
    Switch sfx;
    engine::Ref<engine::Label> lbPushTitle;
    Switch push;
    Switch nightPush;
    engine::Ref<engine::Label> lbGyroTitle;
    Switch gyro;

    void OnAwake() override;

    // Each time the tab is selected: the music switch from "BGMON" (the music left as it is),
    // then SetSFX, SetPush, SetGyro.
    void SetGameSettingInfo();
    void SetBGM();
    void SetSFX();
    void SetPush();
    void SetGyro();

    void OnClickBGMOnButton();
    void OnClickBGMOffButton();
    void OnClickSFXOnButton();
    void OnClickSFXOffButton();
    void OnClickPushOnButton();
    void OnClickPushOffButton();
    void OnClickNightPushOnButton();
    void OnClickNightPushOffButton();
    void OnClickedGyroOn() {}
    void OnClickedGyroOff() {}

    // Registers the day or the night push: needs a stored push token and the notification
    // permission; toasts "client_error_0001" or "msg_pushnotidenied" and sends nothing without
    // them.
    void RequestPushReg(bool isNightPush);

private:
    // The push client switched on with both blocks up, then the registration.
    void EnablePush(bool isNightPush);
    engine::Routine CoRequestPushReg(bool isNightPush, std::string token);
    static void SetBlocks(bool block);
    engine::RoutineHandle pushRegRoutine_;
};
