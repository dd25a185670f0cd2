/*
 * Plays music through one lasting player and each effect through a short-lived player of its own.
 * A music request takes its clip from the cache or loads it, stores it as the next one and starts
 * a routine that fades the old track out, swaps the clip and fades the new one in; that routine's
 * handle is kept so a later request can cancel it. An effect starts a cleanup routine and a
 * delayed repeat of the last music request. Init has to provide the music player before music can
 * sound, and routines look their objects up again after each frame, since these may have gone
 * meanwhile.
 */
#include "core/SoundManager.h"

#include <optional>

#include "core/ContentRows.h"
#include "core/GameManager.h"
#include "core/ResourceManager.h"
#include "core/SceneBase.h"
#include "engine/assets.h"
#include "engine/engine.h"
#include "engine/log.h"

namespace {

constexpr std::string_view kTag = "SoundManager";

float FrameDelta() {
    return engine::Engine::Get().Time().deltaTime;
}

// Maps routine names to member functions. The table is built on the first call and then shared, so
// PlaySFX and StartRoutineByName resolve a name in the same way.
const engine::RoutineTable<SoundManager, float>& Routines() {
    static const engine::RoutineTable<SoundManager, float> table = [] {
        engine::RoutineTable<SoundManager, float> t;
        t.Add("RePlayBGM", &SoundManager::RePlayBGM);
        return t;
    }();
    return table;
}

}  // namespace

void SoundManager::Awake() {
    MonoSingleton::Awake();
    Init();
}

void SoundManager::OnDestroy() {
    MonoSingleton::OnDestroy();
    // The notice holds this manager; it must not outlive it.
    if (m_audioListenerId != 0) {
        engine::AudioSettings::RemoveConfigurationChangedListener(m_audioListenerId);
        m_audioListenerId = 0;
    }
}

void SoundManager::Init() {
    MonoSingleton::Init();
    engine::Log::Debug(kTag, "SoundManager Init");
    engine::GameObject* owner = Owner();
    if (owner->GetComponent<engine::AudioListener>() == nullptr) {
        owner->AddComponent<engine::AudioListener>();
    }
    // Each step of Init tests for its own result first, so a second run neither replaces the music
    // player nor subscribes twice.
    if (!m_BgmAudioSource) {
        engine::AudioSource* found = nullptr;
        for (size_t i = 0; i < owner->ChildCount() && found == nullptr; ++i) {
            found = owner->Child(i)->GetComponentInChildren<engine::AudioSource>(true);
        }
        if (found == nullptr) {
            engine::GameObject* child = engine::GameObject::Create("BgmAudioSource", owner);
            found = child->AddComponent<engine::AudioSource>();
            found->SetPlayOnAwake(false);
        }
        m_BgmAudioSource = found;
        // The found player may sit deeper than a direct child, so the object kept is the player's
        // real owner. PlaySFX parents its own hosts to it.
        m_TransBgmSource = found->Owner();
    }
    if (m_audioListenerId == 0) {
        // The callback captures a Ref instead of a bare pointer, so a notice that arrives after
        // the manager is gone finds null and does nothing.
        engine::Ref<SoundManager> self(this);
        m_audioListenerId =
            engine::AudioSettings::AddConfigurationChangedListener([self](bool deviceWasChanged) {
                if (SoundManager* manager = self.Get()) {
                    manager->OnAudioConfigurationChanged(deviceWasChanged);
                }
            });
    }
}

void SoundManager::Clear() {
    MonoSingleton::Clear();
    // Drops only the cache's share of each clip. The music clip last asked for stays alive through
    // m_nextBgmAudioSource.
    m_dicClip.clear();
}

SoundManager::ClipPtr SoundManager::LoadAudioClip(eSoundID eID) {
    const std::string name = SoundIDName(eID);
    if (const auto it = m_dicClip.find(name); it != m_dicClip.end()) {
        return it->second;
    }
    ClipPtr clip = engine::Assets::LoadSound("Sound/" + name);
    if (!clip) {
        clip = ResourceManager::Instance().LoadAudioClip(name);
    }
    // Only found clips are cached, so a missing one is searched for in both places again at the
    // next request.
    if (clip) {
        m_dicClip.emplace(name, clip);
    }
    return clip;
}

void SoundManager::PlayBGM(eSoundID eID, bool bLoop) {
    engine::AudioSource* player = m_BgmAudioSource.Get();
    // The id is compared with the last one asked for, which during a fade-out is already the new
    // track. Repeating that request therefore lets the running change go on instead of starting
    // the fade again.
    if (eID == m_ePlayBGM_ID && player != nullptr && player->IsPlaying()) {
        return;
    }
    m_ePlayBGM_ID = eID;
    ClipPtr clip = LoadAudioClip(eID);
    if (!clip) {
        engine::Log::Error(kTag, "PlayBGM : no clip for " + SoundIDName(eID));
        return;
    }
    m_nextBgmAudioSource = std::move(clip);
    if (!m_bgmMute) {
        // The old change has to stop first: two of these routines running together would both
        // write the player's volume.
        StopRoutine(m_changeRoutine);
        m_changeRoutine = StartRoutine(CoChangeBGM(bLoop));
    }
    engine::Log::Debug(kTag, "PlayBGM : " + SoundIDName(eID));
}

engine::Routine SoundManager::CoChangeBGM(bool bLoop) {
    // Taken once, so the fade-out falls in a straight line. With volume 0.8 and frames of 0.1 s,
    // each frame takes off 0.8 * 0.1 / 0.5 = 0.16, which reaches silence in about five frames.
    const float start = m_fBgmVolume;
    float volume = start;
    while (volume > 0.0f) {
        volume -= start * FrameDelta() / FadeTime;
        if (engine::AudioSource* player = m_BgmAudioSource.Get()) {
            player->SetVolume(volume);
        }
        co_await engine::NextFrame{};
    }
    // The last step usually lands a little below 0; the fade-in has to start from exactly 0.
    volume = 0.0f;
    engine::AudioSource* player = m_BgmAudioSource.Get();
    if (player == nullptr) {
        m_changeRoutine = {};
        co_return;
    }
    player->SetClip(m_nextBgmAudioSource);
    player->SetVolume(0.0f);
    player->SetLoop(bLoop);
    player->Play();
    while (true) {
        // The target is read from the field on every frame, so a volume set during the fade-in is
        // the one it ends at. The final write removes any overshoot of the last step.
        if (volume >= m_fBgmVolume) {
            if (engine::AudioSource* live = m_BgmAudioSource.Get()) {
                live->SetVolume(m_fBgmVolume);
            }
            m_changeRoutine = {};
            co_return;
        }
        // A change that began at volume 0 climbs at the volume set since, so it still ends.
        const float rate = start > 0.0f ? start : m_fBgmVolume;
        volume += rate * FrameDelta() / FadeTime;
        if (engine::AudioSource* live = m_BgmAudioSource.Get()) {
            live->SetVolume(volume);
        }
        co_await engine::NextFrame{};
    }
}

void SoundManager::StopBGM(bool bInterruptBGM) {
    if (!bInterruptBGM) {
        if (engine::AudioSource* player = m_BgmAudioSource.Get()) {
            player->Stop();
        }
        return;
    }
    PlayBGM(m_eInterruptBgm_ID, true);
    m_eInterruptBgm_ID = eSoundID::None;
}

bool SoundManager::IsIntroScene() const {
    const GameManager* game = GameManager::IsExist();
    // With no game manager or no current scene the answer is false, so SetBGMMute may then start
    // the lobby music.
    const SceneBase* scene = game != nullptr ? game->GetCurScene() : nullptr;
    // The returned id marks the subscription as made; OnDestroy needs it to unsubscribe.
    return scene != nullptr && scene->GetCurSceneType() == eSceneType::Intro;
}

void SoundManager::SetBGMMute(bool bMute) {
    // Stored before the player is looked up, so the switch is remembered even while there is no
    // player.
    m_bgmMute = bMute;
    engine::AudioSource* player = m_BgmAudioSource.Get();
    if (player == nullptr) {
        return;
    }
    player->SetMute(bMute);
    // Past this point the call is an unmute that found the player stopped, the one case in which
    // the lobby music is started.
    if (player->IsPlaying() || bMute) {
        return;
    }
    player->Stop();
    if (!IsIntroScene()) {
        m_ePlayBGM_ID = eSoundID::bgm_lobby_bgm_01;
        PlayBGM(eSoundID::bgm_lobby_bgm_01, true);
    }
}

// Acts on the player at once. A fade in progress overwrites the value on its next frame, but its
// fade-in still ends at the volume set here.
void SoundManager::SetBgmVolume(float fVolume) {
    m_fBgmVolume = fVolume >= m_fMaxVolume ? m_fMaxVolume : fVolume;
    if (engine::AudioSource* player = m_BgmAudioSource.Get()) {
        player->SetVolume(m_fBgmVolume);
    }
}

// Read when an effect starts, so effects already sounding keep their volume.
void SoundManager::SetSfxVolume(float fVolume) {
    m_fSfxVolume = fVolume >= m_fMaxVolume ? m_fMaxVolume : fVolume;
}

void SoundManager::SetPitch(float fPitch) {
    const float pitch = fPitch >= m_fMaxPitch ? m_fMaxPitch : fPitch;
    m_fBgmPitch = pitch;
    m_fSfxPitch = pitch;
    if (engine::AudioSource* player = m_BgmAudioSource.Get()) {
        player->SetPitch(m_fBgmPitch);
    }
}

void SoundManager::PlaySFX(eSoundID eID, bool isWithFadeOut, engine::GameObject* goTarget) {
    // The many buttons that ask for this one are meant to be silent.
    if (eID == eSoundID::sfx_button_touch_01 || m_fSfxVolume <= 0.0f) {
        return;
    }
    ClipPtr clip = LoadAudioClip(eID);
    if (!clip) {
        return;
    }
    engine::GameObject* host = goTarget;
    const bool ownHost = host == nullptr;
    // An effect without a target gets its own object, and ownHost decides later whether the
    // cleanup removes the whole object or just the player.
    if (ownHost) {
        host = engine::GameObject::Create(SoundIDName(eID), m_TransBgmSource.Get());
    }
    auto* source = host->AddComponent<engine::AudioSource>();
    source->SetPlayOnAwake(false);
    source->SetClip(clip);
    // Effects play at half their setting: 0.8 gives a player volume of 0.4.
    source->SetVolume(m_fSfxVolume * 0.5f);
    source->SetPitch(m_fSfxPitch);
    source->SetLoop(false);
    source->Play();

    // A host the caller lent stays the caller's: only the player made here goes.
    const engine::Ref<engine::GameObject> ownedHost = ownHost ? host : nullptr;
    const float length = clip->Length();
    if (isWithFadeOut) {
        // The fade begins together with the sound and lasts half the clip, so a 2 s clip is silent
        // and removed after 1 s.
        StartRoutine(CoFadeOutSFX(source, ownedHost, length * 0.5f));
    } else {
        StartRoutine(CoRemoveSFX(source, ownedHost, length));
    }
    // Waits the full clip length even when the effect was faded out sooner. PlayBGM ignores the
    // request if the music is still playing.
    Routines().Start(*this, "RePlayBGM", length);
}

engine::Routine SoundManager::CoFadeOutSFX(engine::Ref<engine::AudioSource> source,
                                           engine::Ref<engine::GameObject> host, float seconds) {
    const float start = source ? source->Volume() : 0.0f;
    float volume = start;
    // The test on `seconds` keeps a clip of zero length from dividing by zero; such an effect goes
    // straight to the cleanup.
    while (volume > 0.0f && seconds > 0.0f) {
        volume -= start * FrameDelta() / seconds;
        if (engine::AudioSource* live = source.Get()) {
            live->SetVolume(volume);
        }
        co_await engine::NextFrame{};
    }
    if (engine::AudioSource* live = source.Get()) {
        live->Stop();
        live->SetVolume(start);
    }
    // `host` is set only for an object PlaySFX created. For a lent target it is empty and just the
    // added player is removed.
    if (host) {
        engine::Destroy(host.Get());
    } else {
        engine::Destroy(source.Get());
    }
}

engine::Routine SoundManager::CoRemoveSFX(engine::Ref<engine::AudioSource> source,
                                          engine::Ref<engine::GameObject> host, float seconds) {
    co_await engine::WaitForSeconds{seconds};
    engine::Destroy(source.Get());
    engine::Destroy(host.Get());
}

engine::Routine SoundManager::RePlayBGM(float leght) {
    co_await engine::WaitForSeconds{leght};
    // The id is read after the wait, so music requested in the meantime is the one asked for
    // again.
    PlayBGM(m_ePlayBGM_ID, true);
}

engine::RoutineHandle SoundManager::StartRoutineByName(const std::string& name, float argument) {
    return Routines().Start(*this, name, argument);
}

void SoundManager::PlayJukeboxBGM(std::int64_t musicProbId) {
    const std::optional<ContentRows::PropNames> prop = ContentRows::Get().Prop(musicProbId);
    if (!prop) {
        return;
    }
    if (const std::optional<eSoundID> id = ParseSoundID(*prop->soundName)) {
        PlayBGM(*id, true);
    }
}

void SoundManager::OnAudioConfigurationChanged(bool deviceWasChanged) {
    // The line is put together before the reset below, so it reports the playing state and
    // position as the notice found them.
    std::string line = std::string("OnAudioConfigurationChanged deviceWasChanged:") +
                       (deviceWasChanged ? "true" : "false");
    engine::AudioSource* player = m_BgmAudioSource.Get();
    if (player != nullptr && player->Clip()) {
        line += std::string(" isPlaying:") + (player->IsPlaying() ? "true" : "false") +
                " time:" + std::to_string(player->Time());
    }
    engine::Log::Debug(kTag, line);
    if (deviceWasChanged) {
        engine::AudioConfiguration config = engine::AudioSettings::GetConfiguration();
        config.dspBufferSize = 1024;
        engine::AudioSettings::Reset(config);
    }
    if (!m_bgmMute && player != nullptr && player->Clip()) {
        player->Play();
    }
}

engine::Routine SoundManager::FadeIn(engine::AudioSource* audioSource, float fadeSeconds) {
    // Climbs from 0 to the music volume and stops there: the player's own start volume may be 0,
    // from which a fade at its rate would never grow, and a volume below 1 never reaches 1.
    const engine::Ref<engine::AudioSource> source(audioSource);
    // Taken once, unlike the target in CoChangeBGM: a music volume set during this fade does not
    // move its end. A `fadeSeconds` of 0 or less skips the loop and sets the target at once.
    const float target = m_fBgmVolume;
    float volume = 0.0f;
    while (volume < target && fadeSeconds > 0.0f) {
        volume += target * FrameDelta() / fadeSeconds;
        if (engine::AudioSource* live = source.Get()) {
            live->SetVolume(volume < target ? volume : target);
        }
        co_await engine::NextFrame{};
    }
    if (engine::AudioSource* live = source.Get()) {
        live->SetVolume(target);
    }
}
