/*
 * Plays one named state at a time and passes its timed events to the components of the same owner.
 * states_ and clips_ are parallel: index i in both describes one state, so they are extended and
 * replaced together. Play starts a state, Update advances it and fires the events in the stretch
 * just covered, then a finished state gives way to the queued one. Receivers may add, replace or
 * start states while events fire, so no pointer into states_ is used after the first of them is
 * called.
 */
#include "engine/animator.h"

#include <algorithm>
#include <exception>
#include <string>

#include "engine/engine.h"
#include "engine/log.h"

namespace engine {

void Animator::AddState(AnimationState state) {
    // Built before `state` is moved from. A state of the same name is replaced in place, which
    // keeps current_ pointing at the right index.
    ClipSlot slot{state.name, state.name};
    for (size_t i = 0; i < states_.size(); ++i) {
        if (states_[i].name == state.name) {
            states_[i] = std::move(state);
            clips_[i] = std::move(slot);
            return;
        }
    }
    states_.push_back(std::move(state));
    clips_.push_back(std::move(slot));
}

int Animator::OverrideClip(std::string_view clipName, const AnimationClip& clip) {
    int changed = 0;
    for (size_t i = 0; i < states_.size(); ++i) {
        // Compared with the authored name, not the playing one: after "walk" is overridden by a
        // clip named "run", the next override still has to ask for "walk".
        if (clips_[i].authored != clipName) {
            continue;
        }
        states_[i].length = clip.length;
        states_[i].looping = clip.looping;
        states_[i].events = clip.events;
        clips_[i].playing = clip.name;
        ++changed;
    }
    return changed;
}

std::string Animator::ClipName(std::string_view stateName) const {
    for (size_t i = 0; i < states_.size(); ++i) {
        if (states_[i].name == stateName) {
            return clips_[i].playing;
        }
    }
    return {};
}

bool Animator::HasState(std::string_view name) const {
    for (const AnimationState& state : states_) {
        if (state.name == name) {
            return true;
        }
    }
    return false;
}

bool Animator::Play(std::string_view stateName) {
    for (size_t i = 0; i < states_.size(); ++i) {
        if (states_[i].name == stateName) {
            current_ = static_cast<int>(i);
            time_ = 0.0f;
            playing_ = true;
            // Update skips the frame in which the state started, so the first advance comes in a
            // later one.
            startFrame_ = Engine::Exists() ? Engine::Get().Time().frameCount : 0;
            // An event at time 0 belongs to the first advance, so it fires once per start.
            firedStart_ = false;
            queued_.clear();
            return true;
        }
    }
    return false;
}

// Holds a single name: a second call replaces the first, and Play drops it. Behind a looping state
// the name waits as long as that state loops.
bool Animator::Queue(std::string_view stateName) {
    if (!HasState(stateName)) {
        return false;
    }
    if (!playing_ || CurrentState() == nullptr) {
        return Play(stateName);
    }
    queued_ = std::string(stateName);
    return true;
}

const AnimationState* Animator::CurrentState() const {
    if (current_ < 0 || current_ >= static_cast<int>(states_.size())) {
        return nullptr;
    }
    return &states_[static_cast<size_t>(current_)];
}

float Animator::CurrentStateLength() const {
    const AnimationState* state = CurrentState();
    return state != nullptr ? state->length : 0.0f;
}

void Animator::SetTime(float seconds) {
    const AnimationState* state = CurrentState();
    if (state == nullptr) {
        return;
    }
    time_ = std::clamp(seconds, 0.0f, state->length > 0.0f ? state->length : 0.0f);
    // Seeking fires nothing: events at time 0 count as done, and those up to and including the new
    // time are passed over.
    firedStart_ = true;
}

void Animator::Update() {
    if (!playing_ || CurrentState() == nullptr) {
        return;
    }
    const FrameTime& frame = Engine::Get().Time();
    if (frame.frameCount <= startFrame_) {
        return;
    }
    // What the advance needs of the state, kept before a receiver may add or replace states; not
    // the whole state, whose name and events a looping animation would copy in every frame.
    const bool looping = CurrentState()->looping;
    const float length = CurrentState()->length;
    const float from = time_;
    float to = from + frame.deltaTime * speed_;
    // With length 1.0, a step from 0.9 by 0.2 is cut to 1.0, so events at the very end still fire
    // before the state stops.
    if (!looping && to >= length) {
        to = length;
        playing_ = false;
    }
    time_ = to;
    FireEvents(from, to);
    // A receiver that called Play has set playing_ and emptied the queue, so its choice stands.
    if (!playing_ && !queued_.empty()) {
        // Taken out first because Play clears queued_, which would empty the name it is reading.
        const std::string next = std::move(queued_);
        queued_.clear();
        Play(next);
        return;
    }
    if (looping && length > 0.0f && time_ >= length) {
        // Events of the next lap that the same advance passed fire in the next Update.
        time_ -= length;
        firedStart_ = false;
    }
}

void Animator::FireEvents(float from, float to) {
    const AnimationState* state = CurrentState();
    if (state == nullptr || Owner() == nullptr) {
        return;
    }
    // The names are copied before any receiver runs, since one that adds or replaces states could
    // invalidate `state`.
    std::vector<std::string> due;
    for (const AnimationEvent& event : state->events) {
        const bool atStart = event.time <= 0.0f && !firedStart_;
        // The start is excluded and the end included, so neighbouring steps do not fire an event
        // twice: from 0.2 to 0.4, one at 0.4 fires and one at 0.2 does not.
        if (atStart || (event.time > from && event.time <= to)) {
            due.push_back(event.function);
        }
    }
    // Set before the receivers run, so that a Play called by one can reset it for the new state.
    firedStart_ = true;
    for (const std::string& function : due) {
        for (size_t i = 0; i < Owner()->ComponentCount(); ++i) {
            auto* receiver = ComponentCast<AnimationEventReceiver>(Owner()->ComponentAt(i));
            if (receiver == nullptr) {
                continue;
            }
            // A receiver that throws is logged, and the remaining receivers and events still get
            // their turn.
            try {
                receiver->OnAnimationEvent(function);
            } catch (const std::exception& e) {
                Log::Error("Animator", Owner()->Name() + " event " + function + ": " + e.what());
            }
        }
    }
}

}  // namespace engine

namespace engine {

void Animator::SetTrigger(std::string_view name) {
    // Recorded even when no state has this name; a matching state also starts at once, from time
    // 0.
    triggers_.emplace_back(name);
    if (HasState(name)) {
        Play(name);
    }
}

}  // namespace engine
