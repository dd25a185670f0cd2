/*
 * Audio here is a small state machine: sources hold a clip position, flags and a list of
 * one-shots, and the per-frame Update moves them on through Advance. Starting a sound records the
 * frame number, which Advance compares with the current frame to decide whether that sound may
 * move yet. The listener's state and the output's state are process-wide singletons, while sources
 * are found afresh by walking the scene roots when a snapshot or an output reset needs them.
 * Configuration notices go through the dispatcher and look listeners up when they are delivered.
 */
#include "engine/audio.h"

#include <algorithm>
#include <cmath>
#include <map>

#include "engine/dispatch.h"
#include "engine/engine.h"
#include "engine/log.h"

namespace engine {
namespace {

constexpr std::string_view kTag = "Audio";

struct ListenerState {
    float volume = 1.0f;
    bool paused = false;
};

ListenerState& Listener() {
    static ListenerState state;
    return state;
}

struct OutputState {
    AudioConfiguration config;
    int resetCount = 0;
    int nextListenerId = 1;
    std::map<int, AudioSettings::ConfigurationChanged> listeners;
};

OutputState& Output() {
    static OutputState state;
    return state;
}

// Gives 0 when no engine exists, so a start can be stamped without one.
uint64_t CurrentFrame() {
    return Engine::Exists() ? Engine::Get().Time().frameCount : 0;
}

// Every source of the live tree, inactive ones included, in tree order.
std::vector<AudioSource*> AllSources() {
    std::vector<AudioSource*> sources;
    if (!Engine::Exists()) {
        return sources;
    }
    Engine& engine = Engine::Get();
    for (size_t i = 0; i < engine.RootCount(); ++i) {
        engine.Root(i)->GetComponentsInChildren<AudioSource>(sources, true);
    }
    return sources;
}

}  // namespace

// The test is written so that NaN, which compares false with everything, also becomes length 0.
AudioClip::AudioClip(std::string name, float lengthSeconds, int frequency, int channels,
                     std::filesystem::path path)
    : name_(std::move(name)),
      length_(lengthSeconds > 0.0f ? lengthSeconds : 0.0f),
      frequency_(frequency),
      channels_(channels),
      path_(std::move(path)) {}

void AudioSource::SetClip(std::shared_ptr<const AudioClip> clip) {
    // Handles are compared, not names: setting the same clip again leaves it playing at its
    // position, while another handle to an equal clip rewinds.
    if (clip == clip_) {
        return;
    }
    clip_ = std::move(clip);
    playing_ = false;
    paused_ = false;
    position_ = 0.0;
}

void AudioSource::Play() {
    if (!clip_) {
        Log::Warning(kTag, Name() + ": Play without a clip");
        return;
    }
    if (!IsActiveAndEnabled()) {
        Log::Warning(kTag, Name() + ": cannot play " + clip_->Name() + " from a disabled source");
        return;
    }
    playing_ = true;
    // Clearing the pause also releases one-shots that were held by it, since clip and one-shots
    // share one flag.
    paused_ = false;
    position_ = 0.0;
    startFrame_ = CurrentFrame();
}

void AudioSource::Stop() {
    playing_ = false;
    paused_ = false;
    position_ = 0.0;
    oneShots_.clear();
}

void AudioSource::Pause() {
    // With nothing running this does nothing, so a one-shot started later is not held by an
    // earlier Pause.
    if (playing_ || !oneShots_.empty()) {
        paused_ = true;
    }
}

void AudioSource::UnPause() {
    paused_ = false;
}

void AudioSource::SetTime(float seconds) {
    // Without a clip the range shrinks to 0..0, so the position goes to 0.
    const double length = clip_ ? clip_->Length() : 0.0;
    position_ = std::clamp(static_cast<double>(seconds), 0.0, length);
}

void AudioSource::PlayOneShot(std::shared_ptr<const AudioClip> clip, float volumeScale) {
    if (!clip) {
        Log::Warning(kTag, Name() + ": PlayOneShot without a clip");
        return;
    }
    if (!IsActiveAndEnabled()) {
        Log::Warning(kTag, Name() + ": cannot play " + clip->Name() + " from a disabled source");
        return;
    }
    oneShots_.push_back({std::move(clip), std::max(volumeScale, 0.0f), 0.0, CurrentFrame()});
}

void AudioSource::SetVolume(float volume) {
    volume_ = std::clamp(volume, 0.0f, 1.0f);
}

void AudioSource::SetPitch(float pitch) {
    pitch_ = std::clamp(pitch, 0.0f, 3.0f);
}

float AudioSource::EffectiveVolume() const {
    // The scale of a one-shot is not included; NowPlaying multiplies it in for each shot.
    return mute_ ? 0.0f : volume_ * AudioListener::Volume();
}

std::vector<PlayingSound> AudioSource::NowPlaying() {
    std::vector<PlayingSound> playing;
    for (const AudioSource* source : AllSources()) {
        if (source->paused_ || source->IsDestroying()) {
            continue;
        }
        const std::string path = source->Owner()->Path();
        const float volume = source->EffectiveVolume();
        if (source->playing_) {
            // clip_ is not null while playing_ is set: Play refuses a null clip and SetClip clears
            // the flag when the clip changes.
            playing.push_back(
                {path, source->clip_->Name(), source->Time(), volume, source->loop_, false});
        }
        for (const OneShot& shot : source->oneShots_) {
            playing.push_back({path, shot.clip->Name(), static_cast<float>(shot.elapsed),
                               volume * shot.volumeScale, false, true});
        }
    }
    return playing;
}

void AudioSource::OnEnable() {
    // The clip is tested here so that a source without one is enabled quietly instead of drawing
    // Play's warning.
    if (playOnAwake_ && clip_) {
        Play();
    }
}

void AudioSource::Update() {
    // Returning before Advance also postpones the removal of finished one-shots, so they stay
    // listed until the pause ends.
    if (AudioListener::Paused() || paused_) {
        return;
    }
    const FrameTime& time = Engine::Get().Time();
    Advance(static_cast<double>(time.unscaledDeltaTime) * pitch_, time.frameCount);
}

void AudioSource::OnDisable() {
    Stop();
}

void AudioSource::Advance(double seconds, uint64_t frame) {
    // A clip started in frame 10 stays at 0 if Update runs in frame 10, and first moves in frame
    // 11.
    if (playing_ && frame > startFrame_) {
        const double length = clip_->Length();
        position_ += seconds;
        if (position_ >= length) {
            // The remainder carries over so a loop keeps its timing: with length 2.0, position 2.2
            // becomes 0.2, and 5.0 becomes 1.0 even though a whole pass was skipped. Length 0 must
            // take the other branch, as fmod by 0 gives NaN.
            if (loop_ && length > 0.0) {
                position_ = std::fmod(position_, length);
            } else {
                playing_ = false;
                position_ = 0.0;
            }
        }
    }
    for (OneShot& shot : oneShots_) {
        if (frame > shot.startFrame) {
            shot.elapsed += seconds;
        }
    }
    // Removal waits until the loop above is done, because erasing shifts the vector's elements. A
    // shot of length 0 goes at the first Advance, even in its start frame, as 0 >= 0.
    std::erase_if(oneShots_,
                  [](const OneShot& shot) { return shot.elapsed >= shot.clip->Length(); });
}

float AudioListener::Volume() {
    return Listener().volume;
}

void AudioListener::SetVolume(float volume) {
    Listener().volume = std::clamp(volume, 0.0f, 1.0f);
}

bool AudioListener::Paused() {
    return Listener().paused;
}

void AudioListener::SetPause(bool paused) {
    Listener().paused = paused;
}

void AudioListener::ResetToDefaults() {
    Listener() = ListenerState{};
}

void AudioSettings::ResetToDefaults() {
    Output() = OutputState{};
}

AudioConfiguration AudioSettings::GetConfiguration() {
    return Output().config;
}

bool AudioSettings::Reset(const AudioConfiguration& config) {
    // Checked before anything is written, so a refusal leaves the configuration, the count and the
    // sources untouched.
    if (config.sampleRate <= 0 || config.dspBufferSize <= 0 || config.speakerChannels <= 0) {
        Log::Error(kTag, "refused an output configuration with a value that is not positive");
        return false;
    }
    OutputState& output = Output();
    output.config = config;
    ++output.resetCount;
    for (AudioSource* source : AllSources()) {
        source->Stop();
    }
    Log::Debug(kTag, "output re-initialised at " + std::to_string(config.sampleRate) + " Hz, " +
                         std::to_string(config.dspBufferSize) + " samples");
    return true;
}

int AudioSettings::ResetCount() {
    return Output().resetCount;
}

int AudioSettings::AddConfigurationChangedListener(ConfigurationChanged listener) {
    OutputState& output = Output();
    // Ids only grow between resets and the map is ordered by id, so listeners are called in the
    // order they were added.
    const int id = output.nextListenerId++;
    output.listeners.emplace(id, std::move(listener));
    return id;
}

void AudioSettings::RemoveConfigurationChangedListener(int id) {
    Output().listeners.erase(id);
}

void AudioSettings::NotifyConfigurationChanged(bool deviceWasChanged) {
    Dispatcher::Post([deviceWasChanged] {
        // A listener may add or remove listeners: walk the ids fixed now, skipping the removed.
        std::vector<int> ids;
        for (const auto& entry : Output().listeners) {
            ids.push_back(entry.first);
        }
        for (int id : ids) {
            // Looked up again for each id, since an earlier listener may have erased this one. One
            // added during the walk is not in ids and waits for the next notice.
            const auto it = Output().listeners.find(id);
            if (it == Output().listeners.end()) {
                continue;
            }
            // The copy keeps the callable alive while it runs; erasing the map entry would
            // otherwise destroy it in mid-call.
            const ConfigurationChanged listener = it->second;  // may remove itself
            listener(deviceWasChanged);
        }
    });
}

}  // namespace engine
