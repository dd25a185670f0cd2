/*
 * Matches an animation event's name exactly and passes it to the handler of that name; an unknown
 * name has no effect.
 */
#include "ui/AnimatorEventListener.h"

void AnimatorEventListener::OnFinishedAnimationClip() {
    // Calling an empty std::function would throw, so an unset callback is skipped.
    if (onFinished) {
        onFinished();
    }
}

void AnimatorEventListener::OnFiredEvent() {
    if (onFiredEvent) {
        onFiredEvent();
    }
}

void AnimatorEventListener::OnAnimationEvent(std::string_view function) {
    if (function == "OnFinishedAnimationClip") {
        OnFinishedAnimationClip();
    } else if (function == "OnFiredEvent") {
        OnFiredEvent();
    } else if (function == "OnTagMatchFail") {
        OnTagMatchFail();
    } else if (function == "OnTagMatchSuccess") {
        OnTagMatchSuccess();
    }
}
