#pragma once
// A button that raises an indexed event, with an optional click sound.
//
// The event carries one int, the button index, to any number of listeners; it fires on the
// trigger the template chose: touch-down (OnPress), touch-up (OnRelease) or a completed click
// (OnClick, the default). Nothing fires while the component is disabled or its collider
// (Collider2D on the same object, looked up when the component wakes) is switched off. Only a
// click plays the click sound, after the listeners ran, when the sound id is not None.
//
// Listeners run on the main thread in the input stage; a listener may destroy the button.
// Destroying the button drops every listener of its event. The event is shared: GetButtonEvent
// hands out the same event the button fires, SetButtonEvent replaces it.

#include <functional>
#include <memory>

#include "core/eSoundID.h"
#include "engine/math.h"
#include "engine/object.h"
#include "engine/widgets/label.h"
#include "engine/widgets/listeners.h"
#include "engine/widgets/sprite.h"
#include "engine/widgets/touch_handler.h"
#include "ui/Collider2D.h"

class CustomButton : public engine::Component, public engine::TouchHandler {
public:
    class ButtonEvent {
    public:
        using Listener = std::function<void(int)>;
        // Returns an id for RemoveListener; 0 for an empty listener.
        int AddListener(Listener listener) { return listeners_.Add(std::move(listener)); }
        bool RemoveListener(int id) { return listeners_.Remove(id); }
        void RemoveAllListeners() { listeners_.Clear(); }
        size_t ListenerCount() const { return listeners_.Count(); }
        void Invoke(int index) { listeners_.Invoke("CustomButton", index); }

    private:
        engine::Listeners<int> listeners_;
    };
    using ButtonEventPtr = std::shared_ptr<ButtonEvent>;

    enum class EventTrigger { OnPress = 0, OnClick = 1, OnRelease = 2 };

    ButtonEventPtr OnButtonEvent;
    EventTrigger eTrigger = EventTrigger::OnClick;
    int nBtnIndex = 0;
    engine::Ref<Collider2D> m_Collider;
    // Template data the code never reads.
    engine::Ref<engine::Sprite> m_Sprite;
    engine::Ref<engine::Label> m_Label;
    engine::Color m_LabelColor;
    bool m_bDisabled = false;
    eSoundID eBtnSoundID = eSoundID::None;

    // Sets the index, creates the event when there is none and adds the listener; returns the
    // listener's id, which RemoveEvent takes.
    int AddEvent(ButtonEvent::Listener listener, int btnIndex);
    void RemoveEvent(int listenerId, int btnIndex);
    void SetButtonEvent(ButtonEventPtr buttonEvent) { OnButtonEvent = std::move(buttonEvent); }
    ButtonEventPtr GetButtonEvent() const { return OnButtonEvent; }
    int GetButtonIdx() const { return nBtnIndex; }

    // The toolkit's press and click, also callable as a tutorial's simulated tap.
    void OnPress(bool pressed);
    void OnClick();

    void OnTouchPress(bool pressed, const engine::TouchEvent& touch) override;
    void OnTouchClick(const engine::TouchEvent& touch) override;

    void Awake() override;
    void OnDestroy() override;

private:
    bool CanFire() const;
    void Fire();
};
