/*
 * Runs a bubble that hangs under its jukebox object: Set fills it and starts the title's scroll, a
 * tap flips the state and reports it through the callback, and Update places the bubble again from
 * the jukebox's height on screen. The scroll's life hangs on one cancellation source, which Set
 * replaces and OnDestroy cancels. Awake has to come before the first Set, as the scroll returns to
 * the position and width it records.
 */
#include "room/UIMusicSettingCtrl.h"

#include <cmath>
#include <string>

#include "engine/input.h"
#include "engine/routine.h"
#include "engine/widgets/ui_root.h"
#include "tables/TableText.h"

namespace {

constexpr float kStep = 0.01f;
// A jukebox this close to the top of the screen (pixels) shows the bubble below it.
constexpr float kTopMargin = 400.0f;

void SetVisible(const engine::Ref<engine::GameObject>& object, bool visible) {
    if (engine::GameObject* live = object.Get()) {
        live->SetActive(visible);
    }
}

}  // namespace

// Read from the layout before a scroll moves the title; the header's values stand only when there
// is no title. The casts drop fractions, so -102.5 becomes -102.
void UIMusicSettingCtrl::Awake() {
    if (engine::Label* title = lbTitle.Get()) {
        START_POS_X = static_cast<int>(title->Owner()->GetTransform().localPosition.x);
        ORIGIN_WIDTH = static_cast<int>(title->Width());
    }
}

void UIMusicSettingCtrl::OnDestroy() {
    cnclSrc.Cancel();
}

void UIMusicSettingCtrl::Set(int propId, bool active, std::function<void(int, bool)> onSet) {
    cnclSrc.Cancel();
    // A cancelled source stays cancelled, so without a new one the next routine's loop would end
    // before its first step.
    cnclSrc = CancellationTokenSource();
    musicPropId = propId;
    _onSetMusicActive = std::move(onSet);
    if (engine::Label* title = lbTitle.Get()) {
        title->SetText(TableText::GetString("prop_name_" + std::to_string(propId)));
    }
    _musicActive = active;
    SetMusicActiveState(active);
    StartFloatingAnimation();
}

// Only draws the state. The next tap flips _musicActive, which is not written here.
void UIMusicSettingCtrl::SetMusicActiveState(bool state) {
    SetVisible(objMusicActive, state);
    SetVisible(objMusicInactive, !state);
    if (engine::Label* button = lbBtn.Get()) {
        button->SetText(TableText::GetString(state ? "txt_on" : "txt_off"));
    }
}

void UIMusicSettingCtrl::OnClickMusicActiveBtn() {
    _musicActive = !_musicActive;
    SetMusicActiveState(_musicActive);
    if (_onSetMusicActive) {
        _onSetMusicActive(musicPropId, _musicActive);
    }
}

void UIMusicSettingCtrl::StartFloatingAnimation() {
    StartRoutine(CoFloating(cnclSrc.Token()));
}

void UIMusicSettingCtrl::Update() {
    engine::GameObject* jukebox = Owner()->Parent();
    if (jukebox == nullptr) {
        return;
    }
    // Screen points grow downwards from the top.
    const bool nearTop = engine::Input::ScreenPointOf(*jukebox).y < kTopMargin;
    SetVisible(objTailOnNormal, !nearTop);
    SetVisible(objTailOnReverse, nearTop);
    const engine::Ref<engine::GameObject>& pivot = nearTop ? trPivotOnReverse : trPivotOnNormal;
    if (engine::GameObject* at = pivot.Get()) {
        Owner()->GetTransform().localPosition = at->GetTransform().localPosition;
    }
}

engine::Routine UIMusicSettingCtrl::CoFloating(CancellationToken token) {
    engine::Label* title = lbTitle.Get();
    if (title == nullptr) {
        co_return;
    }
    // The label can go during a wait, so after one it is reached through this reference, not
    // through `title`.
    engine::Ref<engine::Label> held(title);
    auto place = [&held](float x, float width) {
        if (engine::Label* live = held.Get()) {
            live->Owner()->GetTransform().localPosition.x = x;
            live->SetWidth(std::trunc(width));
        }
    };
    float x = static_cast<float>(START_POS_X);
    float width = static_cast<float>(ORIGIN_WIDTH);
    place(x, width);
    const float fullWidth = title->PrintedSize().x;
    co_await engine::WaitForSeconds{1.0f};
    while (!token.IsCancellationRequested()) {
        // A step is 0.01 * 60 = 0.6 units: the title shifts left while its box grows by as much,
        // so a name 60 units wider than the box takes about 100 steps.
        x -= kStep * 60.0f;
        width += kStep * 60.0f;
        place(x, width);
        co_await engine::WaitForSeconds{kStep};
        if (token.IsCancellationRequested()) {
            break;
        }
        if (fullWidth > width) {
            continue;
        }
        co_await engine::WaitForSeconds{1.0f};
        x = static_cast<float>(START_POS_X);
        width = static_cast<float>(ORIGIN_WIDTH);
        place(x, width);
        co_await engine::WaitForSeconds{1.0f};
    }
}
