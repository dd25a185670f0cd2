/*
 * Turns touch presses and clicks into calls to the listeners of OnButtonEvent, with eTrigger
 * choosing which of press, release or click fires them.
 */
#include "ui/CustomButton.h"

#include "core/SoundManager.h"

void CustomButton::Awake() {
    if (Owner() != nullptr) {
        m_Collider = Owner()->GetComponent<Collider2D>();
    }
}

void CustomButton::OnDestroy() {
    if (OnButtonEvent) {
        // The event is shared, so its listeners are removed for other holders of the pointer too.
        OnButtonEvent->RemoveAllListeners();
    }
}

int CustomButton::AddEvent(ButtonEvent::Listener listener, int btnIndex) {
    // One index serves the whole button: the latest AddEvent or RemoveEvent sets what every
    // listener receives.
    nBtnIndex = btnIndex;
    if (!OnButtonEvent) {
        OnButtonEvent = std::make_shared<ButtonEvent>();
    }
    return OnButtonEvent->AddListener(std::move(listener));
}

void CustomButton::RemoveEvent(int listenerId, int btnIndex) {
    nBtnIndex = btnIndex;
    if (OnButtonEvent) {
        OnButtonEvent->RemoveListener(listenerId);
    }
}

bool CustomButton::CanFire() const {
    if (!IsActiveAndEnabled()) {
        return false;
    }
    // A button without a collider can still fire; a disabled collider blocks it.
    return !m_Collider || m_Collider->IsColliderEnabled();
}

void CustomButton::Fire() {
    // The event may be replaced by a listener; the one that fires stays alive for the walk.
    ButtonEventPtr event = OnButtonEvent;
    if (event) {
        event->Invoke(nBtnIndex);
    }
}

void CustomButton::OnPress(bool pressed) {
    if (eTrigger == EventTrigger::OnClick || !CanFire()) {
        return;
    }
    if ((pressed && eTrigger == EventTrigger::OnPress) ||
        (!pressed && eTrigger == EventTrigger::OnRelease)) {
        Fire();
    }
}

void CustomButton::OnClick() {
    if (eTrigger != EventTrigger::OnClick || !CanFire()) {
        return;
    }
    // Copied before the listeners run, so a listener that changes eBtnSoundID does not alter this
    // click's sound.
    const eSoundID sound = eBtnSoundID;
    Fire();
    if (sound != eSoundID::None) {
        SoundManager::Instance().PlaySFX(sound);
    }
}

void CustomButton::OnTouchPress(bool pressed, const engine::TouchEvent& /*touch*/) {
    OnPress(pressed);
}

void CustomButton::OnTouchClick(const engine::TouchEvent& /*touch*/) {
    OnClick();
}
