#pragma once
// Relays the animation events of the object's animation player (engine/animator.h) to callbacks:
// the event "OnFinishedAnimationClip" calls onFinished, "OnFiredEvent" calls onFiredEvent (each
// when set); "OnTagMatchFail" and "OnTagMatchSuccess" are taken and do nothing; other names are
// not this listener's.

#include <functional>
#include <string_view>

#include "engine/animator.h"
#include "engine/object.h"

class AnimatorEventListener : public engine::Component, public engine::AnimationEventReceiver {
public:
    std::function<void()> onFinished;
    std::function<void()> onFiredEvent;

    void SetOnFinishedAnimationClip(std::function<void()> callback) {
        onFinished = std::move(callback);
    }
    void SetOnFiredEventAnimationClip(std::function<void()> callback) {
        onFiredEvent = std::move(callback);
    }

    void OnFinishedAnimationClip();
    void OnFiredEvent();
    void OnTagMatchFail() {}
    void OnTagMatchSuccess() {}

    void OnAnimationEvent(std::string_view function) override;
};
