#pragma once
// Audio kept as state: clips, sources, the listener's volume and pause, and the output's
// configuration. No sound is made (the output device is null); what would be heard is what tests
// and the runner read back: which clips play, where, how loud.
//
// Time. A source's position advances in its Update by the engine's unscaled frame time times its
// pitch, so time scale never slows audio. A clip started during frame N (by any stage of it)
// counts from frame N + 1: the delta of frame N elapsed before it started. A non-looping clip
// that reaches its end stops (IsPlaying turns false, position back to 0); a looping one wraps.
// One-shots run beside the clip, each until its own length has elapsed, then drop out.
//
// What stops a source: Stop, a new clip, disabling the component or deactivating its object
// (as on the original platform, nothing plays from a disabled source), and AudioSettings::Reset.
// Pause holds the clip and the one-shots where they are until UnPause; the listener's pause holds
// every source without changing what each one reports.
//
// Main thread only. The listener's volume and pause and the output configuration are
// process-wide and outlive engines.

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/object.h"

namespace engine {

class AudioClip {
public:
    // `frequency` (samples per second) and `channels` are 0 when unknown; a negative length
    // reads as 0.
    AudioClip(std::string name, float lengthSeconds, int frequency = 0, int channels = 0,
              std::filesystem::path path = {});

    const std::string& Name() const { return name_; }
    float Length() const { return length_; }
    int Frequency() const { return frequency_; }
    int Channels() const { return channels_; }
    // The file it was read from; empty for a clip made in code.
    const std::filesystem::path& Path() const { return path_; }

private:
    std::string name_;
    float length_;
    int frequency_;
    int channels_;
    std::filesystem::path path_;
};

// One entry of AudioSource::NowPlaying.
struct PlayingSound {
    std::string objectPath;  // the source's object, from its scene root
    std::string clipName;
    float time = 0.0f;    // seconds into the clip
    float volume = 0.0f;  // what would be heard: 0 when muted, listener volume applied
    bool loop = false;
    bool oneShot = false;
};

class AudioSource : public Component {
public:
    AudioSource() = default;
    explicit AudioSource(std::shared_ptr<const AudioClip> clip) : clip_(std::move(clip)) {}

    const std::shared_ptr<const AudioClip>& Clip() const { return clip_; }
    // Stops the clip playing now (one-shots go on) and rewinds.
    void SetClip(std::shared_ptr<const AudioClip> clip);

    // Plays the clip from its start, or from the start again when it is already playing.
    // Refused with a warning when there is no clip or the source is not active and enabled.
    void Play();
    // Stops the clip and every one-shot and rewinds.
    void Stop();
    // Holds the clip and one-shots where they are; IsPlaying is false until UnPause.
    void Pause();
    void UnPause();
    bool IsPlaying() const { return playing_ && !paused_; }
    bool IsPaused() const { return paused_; }

    // Seconds into the clip; setting it is clamped to the clip's length.
    float Time() const { return static_cast<float>(position_); }
    void SetTime(float seconds);

    // Plays `clip` once beside the current clip, at volume × volumeScale, with no effect on the
    // clip. Refused like Play. volumeScale below 0 reads as 0.
    void PlayOneShot(std::shared_ptr<const AudioClip> clip, float volumeScale = 1.0f);
    struct OneShot {
        std::shared_ptr<const AudioClip> clip;
        float volumeScale = 1.0f;
        double elapsed = 0.0;
        uint64_t startFrame = 0;
    };
    // The one-shots still running, oldest first.
    const std::vector<OneShot>& OneShots() const { return oneShots_; }

    float Volume() const { return volume_; }
    void SetVolume(float volume);  // clamped to 0..1
    bool Mute() const { return mute_; }
    // A muted source keeps running silently.
    void SetMute(bool mute) { mute_ = mute; }
    bool Loop() const { return loop_; }
    void SetLoop(bool loop) { loop_ = loop; }
    float Pitch() const { return pitch_; }
    // Clamped to 0..3; 0 holds the position where it is.
    void SetPitch(float pitch);
    // When on (the default), the source plays its clip each time it becomes active and enabled.
    bool PlayOnAwake() const { return playOnAwake_; }
    void SetPlayOnAwake(bool play) { playOnAwake_ = play; }

    // The volume that would be heard: 0 when muted, else volume × the listener's volume.
    float EffectiveVolume() const;

    // Every clip and one-shot playing in the live tree, in tree order, paused ones left out.
    static std::vector<PlayingSound> NowPlaying();

    void OnEnable() override;
    void Update() override;
    void OnDisable() override;

private:
    void Advance(double seconds, uint64_t frame);

    std::shared_ptr<const AudioClip> clip_;
    std::vector<OneShot> oneShots_;
    double position_ = 0.0;
    uint64_t startFrame_ = 0;
    bool playing_ = false;
    bool paused_ = false;
    float volume_ = 1.0f;
    bool mute_ = false;
    bool loop_ = false;
    float pitch_ = 1.0f;
    bool playOnAwake_ = true;
};

// What hears the scene. The global volume and pause live here, as on the original platform.
class AudioListener : public Component {
public:
    static float Volume();
    static void SetVolume(float volume);  // clamped to 0..1
    // While paused, no source advances; each still reports what it plays.
    static bool Paused();
    static void SetPause(bool paused);
    // Full volume, not paused.
    static void ResetToDefaults();
};

struct AudioConfiguration {
    int sampleRate = 48000;
    int dspBufferSize = 512;  // samples
    int speakerChannels = 2;
    bool operator==(const AudioConfiguration&) const = default;
};

// The output's configuration and the platform's notice that it changed (a headset plugged in).
class AudioSettings {
public:
    static AudioConfiguration GetConfiguration();
    // Re-initialises the output with `config`. As on a real device, every source in the live tree
    // stops and must be started again. Raises no notice itself. False (and nothing changes) when
    // a value is not positive.
    static bool Reset(const AudioConfiguration& config);
    // How many times Reset has re-initialised the output since start.
    static int ResetCount();

    // Called with true when the output device changed, false when only its settings did.
    using ConfigurationChanged = std::function<void(bool deviceWasChanged)>;
    // Returns an id for RemoveConfigurationChangedListener.
    static int AddConfigurationChangedListener(ConfigurationChanged listener);
    static void RemoveConfigurationChangedListener(int id);
    // What the platform layer (or a test) reports. The notice reaches every listener registered
    // at delivery time, in the next frame's dispatch, never inside this call.
    static void NotifyConfigurationChanged(bool deviceWasChanged);

    // The default output, no re-initialisation counted, no listeners.
    static void ResetToDefaults();
};

}  // namespace engine
