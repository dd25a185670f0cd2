#pragma once
// An animation player kept as state, as particles and audio are: nothing is drawn. It holds the
// object's animation states (a name, a length in seconds, whether it loops, and the animation
// events placed along it) and plays one state at a time on its first (and only) layer. What the
// game reads is which state plays, how long it is and how far it has run.
//
// Timing. Play starts a state at time 0; the time advances in the player's Update by the engine's
// scaled frame time, from the frame after Play (so a state started in a frame has run one frame
// time at the end of the next). A non-looping state stops at its length and stays there: it is
// still the current state, IsPlaying turns false. A looping state starts over at its length. A
// player on an inactive object does not advance.
//
// Events. An event fires in the Update whose advance passes its time (time > previous time and
// time <= new time; an event at time 0 fires in the first Update after Play). It is delivered by
// name, synchronously on the main thread, to every AnimationEventReceiver component on the
// player's own object, in component order, the way the original called handlers by method
// name. A looping state fires its events again on every lap. A receiver that throws is logged
// and the others still run.

#include <string>
#include <string_view>
#include <vector>

#include "engine/object.h"

namespace engine {

struct AnimationEvent {
    float time = 0.0f;
    std::string function;  // the handler name the receivers are called with
};

struct AnimationState {
    std::string name;
    float length = 0.0f;
    bool looping = false;
    std::vector<AnimationEvent> events;
};

// What a state plays: a state is added with a clip of its own name, which an override replaces.
struct AnimationClip {
    std::string name;
    float length = 0.0f;
    bool looping = false;
    std::vector<AnimationEvent> events;
};

// Implemented by components that take the animation events of the player on their object.
class AnimationEventReceiver {
public:
    virtual ~AnimationEventReceiver() = default;
    virtual void OnAnimationEvent(std::string_view function) = 0;
};

class Animator : public Component {
public:
    Animator() = default;

    // Adds a state, or replaces the state of the same name.
    void AddState(AnimationState state);
    bool HasState(std::string_view name) const;
    const std::vector<AnimationState>& States() const { return states_; }

    // Clip overrides. Every state that was added with the clip `clipName` (a state's own name
    // when it was added) plays `clip` from now on: the state takes the clip's length, looping and
    // events, and ClipName reports the clip's name. Overrides stack and stay keyed by the name the
    // state was added with, so overriding "Idle" twice replaces the first override. A state that
    // is playing goes on from its time with the new length. Returns the number of states changed.
    int OverrideClip(std::string_view clipName, const AnimationClip& clip);
    // The name of the clip the named state plays; empty for an unknown state.
    std::string ClipName(std::string_view stateName) const;

    // Starts the named state from its beginning; false (and nothing changes) for an unknown name.
    // A state queued before is forgotten.
    bool Play(std::string_view stateName);
    // Starts the named state in the Update in which the current state reaches its end (after that
    // state's events), as a skeleton's track plays its next entry; when nothing plays it starts
    // now. One state waits at a time: queueing again replaces it. False for an unknown name.
    bool Queue(std::string_view stateName);
    const std::string& Queued() const { return queued_; }
    void Stop() { playing_ = false; }

    // A named trigger, as a controller with transitions takes it: the trigger is kept in the
    // order fired (what the game's tests and tools read) and starts the state of that name when
    // there is one; a trigger without a state only stays recorded.
    void SetTrigger(std::string_view name);
    const std::vector<std::string>& Triggers() const { return triggers_; }
    void ClearTriggers() { triggers_.clear(); }

    bool IsPlaying() const { return playing_; }
    // The state last started, or null before any Play.
    const AnimationState* CurrentState() const;
    // The length of the current state; 0 when there is none.
    float CurrentStateLength() const;
    float Time() const { return time_; }
    // Moves the current state to `seconds` (clamped to 0..its length) without firing the events
    // passed over; nothing without a current state.
    void SetTime(float seconds);
    // How many seconds of the state one second of frame time advances (1 by default); 0 holds the
    // pose, negative values count as 0.
    float Speed() const { return speed_; }
    void SetSpeed(float speed) { speed_ = speed > 0.0f ? speed : 0.0f; }

    void Update() override;

private:
    void FireEvents(float from, float to);

    std::vector<AnimationState> states_;
    std::vector<std::string> triggers_;
    std::string queued_;
    // Per state, in the order of states_: the clip it was added with and the clip it plays.
    struct ClipSlot {
        std::string authored;
        std::string playing;
    };
    std::vector<ClipSlot> clips_;
    int current_ = -1;
    float time_ = 0.0f;
    float speed_ = 1.0f;
    bool playing_ = false;
    bool firedStart_ = false;  // the events at time 0 of this lap have fired
    uint64_t startFrame_ = 0;
};

}  // namespace engine
