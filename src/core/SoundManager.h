#pragma once
// Background music and sound effects, played through the engine's audio state
// (engine/audio.h).
//
// Contract:
// - One music player, a child object of the manager made by Init, plays the music. PlayBGM
//   changes it by a fade-out and a fade-in of FadeTime (0.5 s) each: the new track starts 0.5 s
//   after the call and reaches the music volume 0.5 s later. Asking for the track that is
//   playing does nothing; a new PlayBGM during a change cancels it and starts again.
// - Each effect gets a short-lived player of its own on a host object under the music player's
//   object; the host is destroyed once the clip's length has passed (or its fade-out is over).
//   Once an effect is over, the music last asked for is asked for again, which restarts it only
//   when it has stopped.
// - Clips are "Sound/" + the eSoundID name (content/Sound/<name>.wav), cached by name from the
//   first play until Clear; a missing clip plays nothing and changes nothing audible.
// - Muting keeps the music player running silently. The stored switches ("BGMON", "SFXON")
//   are applied by the game manager and the settings page through SetBGMMute and
//   SetSfxVolume; this class reads no setting itself.
// - Routines (music change, effect fades and removals, RePlayBGM) run on the manager's object,
//   resumed once per frame. The manager follows the engine's audio-configuration notice from
//   Init until it is destroyed.
//
// Main thread only.

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>

#include "core/MonoSingleton.h"
#include "core/eSoundID.h"
#include "engine/audio.h"
#include "engine/routine.h"

// Ready as soon as it exists: its creation hook runs Init.
class SoundManager : public MonoSingleton<SoundManager> {
public:
    using ClipPtr = std::shared_ptr<const engine::AudioClip>;

    // Writes "SoundManager Init"; adds the listener; takes the first audio player among the
    // children as the music player, or makes one on a new child; follows the audio notice.
    // Running it again adds nothing twice.
    void Init() override;
    // Empties the clip cache; the music keeps playing.
    void Clear() override;

    // The clip of the id, from the cache or loaded (and then cached); null when there is none.
    ClipPtr LoadAudioClip(eSoundID eID);
    void PlayBGM(eSoundID eID, bool bLoop);
    // False: stops the music player. True: plays the interrupt music instead, looping, and
    // forgets it.
    void StopBGM(bool bInterruptBGM);
    void SetBGMMute(bool bMute);
    // Each is capped at 1; the music volume and the pitch apply to the music player at once.
    void SetBgmVolume(float fVolume);
    void SetSfxVolume(float fVolume);
    void SetPitch(float fPitch);
    // `goTarget` hosts the effect's player when given; else a new object named after the id.
    void PlaySFX(eSoundID eID, bool isWithFadeOut = false, engine::GameObject* goTarget = nullptr);
    // Plays, looping, the music named by the personal-room prop's `sound_name` (an eSoundID name
    // or number); nothing for an unknown prop or a name that names no id.
    void PlayJukeboxBGM(std::int64_t musicProbId);
    // Waits `leght` seconds, then asks for the current music again, looping. Started by name.
    engine::Routine RePlayBGM(float leght);
    // The engine's notice that the audio output changed.
    void OnAudioConfigurationChanged(bool deviceWasChanged);
    eSoundID GetCurrentPlayBgm() const { return m_ePlayBGM_ID; }
    // Fades `audioSource` from 0 up to the music volume over `fadeSeconds`, then ends.
    engine::Routine FadeIn(engine::AudioSource* audioSource, float fadeSeconds);

    // Starts a routine of this class by its name ("RePlayBGM"); empty for an unknown name.
    engine::RoutineHandle StartRoutineByName(const std::string& name, float argument);

    // Read-only views for the settings page and tests.
    engine::AudioSource* BgmAudioSource() const { return m_BgmAudioSource.Get(); }
    bool IsBgmMute() const { return m_bgmMute; }
    float BgmVolume() const { return m_fBgmVolume; }
    float SfxVolume() const { return m_fSfxVolume; }
    float BgmPitch() const { return m_fBgmPitch; }
    float SfxPitch() const { return m_fSfxPitch; }
    bool IsChangingBgm() const { return m_changeRoutine.IsRunning(); }

    static constexpr float FadeTime = 0.5f;
    // The settings-store keys (engine::Settings, int, 1 = on) of the music and effect switches,
    // which the game manager applies at start-up and the settings page writes.
    static constexpr std::string_view BGMON_KEY = "BGMON";
    static constexpr std::string_view SFXON_KEY = "SFXON";

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    engine::Routine CoChangeBGM(bool bLoop);
    engine::Routine CoFadeOutSFX(engine::Ref<engine::AudioSource> source,
                                 engine::Ref<engine::GameObject> host, float seconds);
    engine::Routine CoRemoveSFX(engine::Ref<engine::AudioSource> source,
                                engine::Ref<engine::GameObject> host, float seconds);
    bool IsIntroScene() const;

    std::unordered_map<std::string, ClipPtr> m_dicClip;
    engine::Ref<engine::GameObject> m_TransBgmSource;
    engine::Ref<engine::AudioSource> m_BgmAudioSource;
    ClipPtr m_nextBgmAudioSource;
    eSoundID m_ePlayBGM_ID = eSoundID::None;
    eSoundID m_eInterruptBgm_ID = eSoundID::None;
    bool m_bgmMute = false;
    float m_fMaxVolume = 1.0f;
    float m_fBgmVolume = 1.0f;
    float m_fSfxVolume = 1.0f;
    float m_fMaxPitch = 1.0f;
    float m_fBgmPitch = 1.0f;
    float m_fSfxPitch = 1.0f;
    engine::RoutineHandle m_changeRoutine;
    int m_audioListenerId = 0;  // the audio-notice subscription; 0 when none
};
