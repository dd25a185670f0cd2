#pragma once
// The speech bubble beside a jukebox in the room editor: the name of the jukebox's music, whether
// it is the room's music, and the switch. A long name scrolls inside the bubble; each Set
// replaces the scroll routine, and destroying the control ends it.

#include <functional>

#include "core/AsyncTask.h"
#include "engine/object.h"
#include "engine/widgets/label.h"

class UIMusicSettingCtrl : public engine::Component {
public:
    int START_POS_X = -102;
    int ORIGIN_WIDTH = 205;
    int musicPropId = -1;
    bool _musicActive = false;

    engine::Ref<engine::GameObject> objMusicActive;
    engine::Ref<engine::GameObject> objMusicInactive;
    engine::Ref<engine::Label> lbTitle;
    engine::Ref<engine::Label> lbBtn;
    engine::Ref<engine::Label> lbDesc;
    engine::Ref<engine::GameObject> objTailOnNormal;
    engine::Ref<engine::GameObject> objTailOnReverse;
    engine::Ref<engine::GameObject> trPivotOnNormal;
    engine::Ref<engine::GameObject> trPivotOnReverse;

    std::function<void(int musicPropId, bool active)> _onSetMusicActive;
    CancellationTokenSource cnclSrc;

    void Awake() override;
    void Update() override;
    void OnDestroy() override;

    // The music prop (the client row whose jukebox_id is the jukebox), whether it is the
    // room's, and what a switch tap calls.
    void Set(int musicPropId, bool active, std::function<void(int, bool)> onSetMusicActive);
    void SetMusicActiveState(bool state);
    void OnClickMusicActiveBtn();
    void StartFloatingAnimation();

private:
    engine::Routine CoFloating(CancellationToken token);
};
