// The sound manager: music changes with their fades, mute, volumes and pitch, effects and their
// short-lived players, the music brought back after an effect, the audio-output notice, the
// jukebox, and the clips the app ships.

#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "runway/content_dir.h"
#include "content_fixture.h"
#include "core/GameManager.h"
#include "core/SceneBase.h"
#include "core/SoundManager.h"
#include "engine/assets.h"
#include "engine/audio.h"
#include "tables/TableManager.h"

namespace {

using engine::AudioSettings;
using engine::AudioSource;
using engine::GameObject;

// A scene component that reports itself as the live scene of the given kind, as scenes do.
template <eSceneType Kind>
class ProbeScene : public SceneBase {
public:
    // The kind is set before the scene hands itself to GameManager, so whoever asks for the live
    // scene finds one that already knows what it is.
    void Initialize() override {
        m_eCurScene = Kind;
        GameManager::Instance().SetCurScene(this);
    }
};

// Fixture that writes six clips and registers two scenes. An id outside those six, such as
// bgm_club_bgm_01 or sfx_vote_01, serves the tests as a sound with no file. The clip lengths are
// part of the tests' time sums, so changing one means going through the AdvanceSeconds values too.
class SoundManagerTest : public coretest::ContentTest {
protected:
    SoundManagerTest() : savedConfig_(AudioSettings::GetConfiguration()) {
        WriteClip("bgm_lobby_bgm_01", 2.0);
        WriteClip("bgm_shop_bgm_01", 2.0);
        // The tests play this one without looping: half a second of fade-out plus one second of
        // clip means it is over 1.5 s after the request.
        WriteClip("bgm_gacha_direction_01", 1.0);
        // The two effects differ in length so that one can be seen to end while the other still
        // plays.
        WriteClip("sfx_reward_get", 0.4);
        WriteClip("sfx_win_01", 0.6);
        WriteClip("sfx_button_touch_01", 0.3);
        engine.RegisterScene("Intro", [] {
            GameObject::Create("Intro")->AddComponent<ProbeScene<eSceneType::Intro>>();
        });
        engine.RegisterScene("MainLobby", [] {
            GameObject::Create("MainLobby")->AddComponent<ProbeScene<eSceneType::MainLobby>>();
        });
    }
    // The audio configuration is shared by the whole process and the output-device test changes
    // it, so the saved one is put back for the next test.
    ~SoundManagerTest() override { AudioSettings::Reset(savedConfig_); }

    AudioSource& Player() { return *sm.BgmAudioSource(); }
    // The sound name of the music playing ("bgm_lobby_bgm_01"), or the empty text.
    std::string PlayingClip() {
        // Silence before a start, after an end and after a stop all read as the empty text. A
        // muted player that is still running does not: it keeps its clip name.
        if (!Player().IsPlaying() || !Player().Clip()) {
            return "";
        }
        const std::string& name = Player().Clip()->Name();
        // Clips are named by their path below the content root; "Sound/" is six characters, so
        // "Sound/sfx_win_01" becomes "sfx_win_01".
        return name.starts_with("Sound/") ? name.substr(6) : name;
    }
    // Loads the scene and runs its first frame, in which it reports itself live.
    void LoadScene(const std::string& name) {
        engine.LoadScene(name);
        engine.RunFrames(2);
    }
    // The effect hosts under the music player's object.
    std::vector<GameObject*> EffectHosts() {
        std::vector<GameObject*> hosts;
        GameObject* holder = Player().Owner();
        for (size_t i = 0; i < holder->ChildCount(); ++i) {
            // A host on its way out can still be listed as a child, so it is left out here and the
            // count covers live effects only.
            if (!holder->Child(i)->IsDestroying()) {
                hosts.push_back(holder->Child(i));
            }
        }
        return hosts;
    }

    // Members are initialised before the constructor body runs, so the manager is fetched before
    // any clip is written.
    SoundManager& sm = SoundManager::Instance();

private:
    engine::AudioConfiguration savedConfig_;
};

TEST_F(SoundManagerTest, InitMakesAnIdleMusicPlayerAndAListenerOnce) {
    EXPECT_TRUE(Logged("[SoundManager] SoundManager Init"));
    GameObject* host = sm.Owner();
    ASSERT_NE(sm.BgmAudioSource(), nullptr);
    // The music player sits on a child of the manager's object, and the effect hosts are in turn
    // children of that child, which is where EffectHosts looks.
    EXPECT_EQ(sm.BgmAudioSource()->Owner()->Parent(), host);
    EXPECT_FALSE(sm.BgmAudioSource()->IsPlaying());
    EXPECT_FALSE(sm.BgmAudioSource()->PlayOnAwake());
    EXPECT_NE(host->GetComponent<engine::AudioListener>(), nullptr);
    EXPECT_EQ(sm.GetCurrentPlayBgm(), eSoundID::None);

    // A repeated Init must add neither a second music child nor a second listener.
    sm.Init();
    EXPECT_EQ(host->ChildCount(), 1u);
    EXPECT_EQ(host->GetComponents<engine::AudioListener>().size(), 1u);
}

// Pins the timeline that the other music tests build on: half a second of fade-out, even from
// silence, then the clip starts, then half a second of fade-in.
TEST_F(SoundManagerTest, NewTrackStartsAfterTheFadeOutAndReachesTheVolumeAfterTheFadeIn) {
    sm.SetBgmVolume(0.8f);
    sm.PlayBGM(eSoundID::bgm_lobby_bgm_01, true);
    EXPECT_TRUE(Logged("PlayBGM : bgm_lobby_bgm_01"));

    engine.AdvanceSeconds(0.45);
    EXPECT_EQ(PlayingClip(), "");
    engine.AdvanceSeconds(0.1);
    EXPECT_EQ(PlayingClip(), "bgm_lobby_bgm_01");
    EXPECT_TRUE(Player().Loop());
    // At 0.55 s the clip has been fading in for about 0.05 s of its 0.5 s, so the volume lies
    // strictly between nothing and the target.
    EXPECT_GT(Player().Volume(), 0.0f);
    EXPECT_LT(Player().Volume(), 0.8f);

    // This brings the total to 1.05 s, just past the 1.0 s both fades need.
    engine.AdvanceSeconds(0.5);
    EXPECT_FLOAT_EQ(Player().Volume(), 0.8f);
    EXPECT_FALSE(sm.IsChangingBgm());
}

TEST_F(SoundManagerTest, TheTrackThatPlaysIsLeftAloneAndAnEndedOneStartsAgain) {
    sm.PlayBGM(eSoundID::bgm_lobby_bgm_01, true);
    // About 1.0 s into the 2.0 s clip: far enough from the loop point that one more frame cannot
    // wrap the position and upset the comparison below.
    engine.AdvanceSeconds(1.5);
    const float position = Player().Time();

    sm.PlayBGM(eSoundID::bgm_lobby_bgm_01, true);
    EXPECT_FALSE(sm.IsChangingBgm());
    engine.RunFrames(1);
    EXPECT_GT(Player().Time(), position);

    sm.PlayBGM(eSoundID::bgm_gacha_direction_01, false);
    // Fade-out, clip length and a small margin.
    engine.AdvanceSeconds(0.5 + 1.0 + 0.1);
    EXPECT_EQ(PlayingClip(), "");  // the one-shot track has ended

    sm.PlayBGM(eSoundID::bgm_gacha_direction_01, false);
    // The id is the same as last time, but the player is idle, so the request counts as a new one
    // and goes through the fade again.
    EXPECT_TRUE(sm.IsChangingBgm());
    engine.AdvanceSeconds(0.55);
    EXPECT_EQ(PlayingClip(), "bgm_gacha_direction_01");
}

TEST_F(SoundManagerTest, MissingClipLogsAndLeavesTheMusicPlaying) {
    sm.PlayBGM(eSoundID::bgm_lobby_bgm_01, true);
    engine.AdvanceSeconds(1.1);

    sm.PlayBGM(eSoundID::bgm_club_bgm_01, true);

    EXPECT_TRUE(Logged("bgm_club_bgm_01"));
    EXPECT_FALSE(sm.IsChangingBgm());
    // The current id is the last one requested, not the one heard: it changes even though the
    // lobby track plays on.
    EXPECT_EQ(sm.GetCurrentPlayBgm(), eSoundID::bgm_club_bgm_01);
    engine.AdvanceSeconds(1.0);
    EXPECT_EQ(PlayingClip(), "bgm_lobby_bgm_01");
    // Full volume a second later shows that no fade-out was begun for the clip that could not be
    // loaded.
    EXPECT_FLOAT_EQ(Player().Volume(), 1.0f);
}

// The second request, made at 0.2 s, gets a whole fade-out of its own. At 0.65 s the lobby track
// would already be playing if its change had survived; the shop track is due at 0.7 s and is found
// at 0.75 s.
TEST_F(SoundManagerTest, SecondRequestWithinTheFadeCancelsTheFirst) {
    sm.PlayBGM(eSoundID::bgm_lobby_bgm_01, true);
    engine.AdvanceSeconds(0.2);
    sm.PlayBGM(eSoundID::bgm_shop_bgm_01, true);

    engine.AdvanceSeconds(0.45);
    EXPECT_EQ(PlayingClip(), "");  // the first track never started
    engine.AdvanceSeconds(0.1);
    EXPECT_EQ(PlayingClip(), "bgm_shop_bgm_01");
}

TEST_F(SoundManagerTest, MutedRequestsChangeNothingAudibleAndUnmutingAnIdlePlayerPlaysTheLobby) {
    LoadScene("MainLobby");
    sm.PlayBGM(eSoundID::bgm_shop_bgm_01, true);
    engine.AdvanceSeconds(1.1);

    sm.SetBGMMute(true);
    // While muted, a request only records its id; the clip on the player stays as it was.
    sm.PlayBGM(eSoundID::bgm_lobby_bgm_01, true);
    engine.AdvanceSeconds(1.1);
    EXPECT_EQ(PlayingClip(), "bgm_shop_bgm_01");  // running silently
    EXPECT_EQ(Player().EffectiveVolume(), 0.0f);
    EXPECT_EQ(sm.GetCurrentPlayBgm(), eSoundID::bgm_lobby_bgm_01);

    sm.SetBGMMute(false);  // the player is still running: nothing else changes
    EXPECT_EQ(PlayingClip(), "bgm_shop_bgm_01");
    EXPECT_FALSE(sm.IsChangingBgm());

    sm.SetBGMMute(true);
    // Stopping makes the player idle, so the unmute that follows, unlike the one above, starts the
    // lobby track, with the usual half-second wait.
    sm.StopBGM(false);
    sm.SetBGMMute(false);
    EXPECT_EQ(sm.GetCurrentPlayBgm(), eSoundID::bgm_lobby_bgm_01);
    engine.AdvanceSeconds(0.55);
    EXPECT_EQ(PlayingClip(), "bgm_lobby_bgm_01");
}

TEST_F(SoundManagerTest, UnmutingAnIdlePlayerInTheIntroScenePlaysNothing) {
    LoadScene("Intro");
    sm.SetBGMMute(true);
    sm.SetBGMMute(false);
    // Long enough for a fade-out and a fade-in, so a track started by the unmute would be heard by
    // now.
    engine.AdvanceSeconds(1.1);
    EXPECT_EQ(PlayingClip(), "");
    EXPECT_EQ(sm.GetCurrentPlayBgm(), eSoundID::None);
}

// Values above 1.0 are cut to 1.0 (2.0, 1.7 and a pitch of 1.5), while 0.3 and 0.8 pass through
// unchanged.
TEST_F(SoundManagerTest, VolumesAndPitchAreCappedAndReachThePlayers) {
    sm.SetBgmVolume(2.0f);
    EXPECT_FLOAT_EQ(sm.BgmVolume(), 1.0f);
    sm.SetBgmVolume(0.3f);
    EXPECT_FLOAT_EQ(Player().Volume(), 0.3f);
    sm.SetSfxVolume(1.7f);
    EXPECT_FLOAT_EQ(sm.SfxVolume(), 1.0f);

    sm.SetPitch(1.5f);
    EXPECT_FLOAT_EQ(sm.BgmPitch(), 1.0f);
    EXPECT_FLOAT_EQ(sm.SfxPitch(), 1.0f);
    EXPECT_FLOAT_EQ(Player().Pitch(), 1.0f);

    sm.SetPitch(0.8f);
    EXPECT_FLOAT_EQ(Player().Pitch(), 0.8f);
    // The pitch was set before this effect existed, so its new player must pick the value up when
    // it is made.
    sm.PlaySFX(eSoundID::sfx_reward_get);
    const std::vector<GameObject*> hosts = EffectHosts();
    ASSERT_EQ(hosts.size(), 1u);
    EXPECT_FLOAT_EQ(hosts[0]->GetComponent<AudioSource>()->Pitch(), 0.8f);
}

TEST_F(SoundManagerTest, EffectPlaysAtHalfTheEffectVolumeOnAHostThatGoesWhenItEnds) {
    sm.PlaySFX(eSoundID::sfx_reward_get);

    std::vector<GameObject*> hosts = EffectHosts();
    ASSERT_EQ(hosts.size(), 1u);
    EXPECT_EQ(hosts[0]->Name(), "sfx_reward_get");
    AudioSource* effect = hosts[0]->GetComponent<AudioSource>();
    ASSERT_NE(effect, nullptr);
    EXPECT_TRUE(effect->IsPlaying());
    EXPECT_FLOAT_EQ(effect->Volume(), 0.5f);
    EXPECT_FALSE(effect->Loop());

    sm.PlaySFX(eSoundID::sfx_win_01);  // effects overlap, each with its own player
    EXPECT_EQ(EffectHosts().size(), 2u);

    // 0.45 s is past the 0.4 s effect but short of the 0.6 s one; the next step reaches 0.7 s and
    // ends both.
    engine.AdvanceSeconds(0.45);
    ASSERT_EQ(EffectHosts().size(), 1u);
    EXPECT_EQ(EffectHosts()[0]->Name(), "sfx_win_01");
    engine.AdvanceSeconds(0.25);
    EXPECT_TRUE(EffectHosts().empty());
}

TEST_F(SoundManagerTest, SilentAndMissingEffectsLeaveNoHost) {
    // The fixture wrote a clip for this id, so the absent host is not due to a missing file.
    sm.PlaySFX(eSoundID::sfx_button_touch_01);
    sm.PlaySFX(eSoundID::sfx_vote_01);  // no clip
    EXPECT_TRUE(EffectHosts().empty());

    sm.SetSfxVolume(0.0f);
    sm.PlaySFX(eSoundID::sfx_reward_get);
    EXPECT_TRUE(EffectHosts().empty());
}

// Half of the 0.4 s clip gives a 0.2 s fade from 0.5. At 0.1 s the volume is part of the way down,
// and at 0.25 s the host is gone, so the effect pointer must not be used after that step.
TEST_F(SoundManagerTest, FadingEffectFadesOverHalfItsLengthAndIsRemoved) {
    sm.PlaySFX(eSoundID::sfx_reward_get, true);
    AudioSource* effect = EffectHosts().at(0)->GetComponent<AudioSource>();

    engine.AdvanceSeconds(0.1);
    EXPECT_GT(effect->Volume(), 0.0f);
    EXPECT_LT(effect->Volume(), 0.5f);
    engine.AdvanceSeconds(0.15);
    EXPECT_TRUE(EffectHosts().empty());
}

// With a host passed in, the player is put on that object instead of on a new child, and only the
// AudioSource is taken off once the clip ends.
TEST_F(SoundManagerTest, LentHostKeepsItsObjectAndLosesOnlyThePlayer) {
    GameObject* button = GameObject::Create("button");
    sm.PlaySFX(eSoundID::sfx_reward_get, false, button);
    ASSERT_NE(button->GetComponent<AudioSource>(), nullptr);

    engine.AdvanceSeconds(0.5);
    const engine::Ref<GameObject> alive(button);
    ASSERT_TRUE(alive);
    EXPECT_EQ(button->GetComponent<AudioSource>(), nullptr);
}

TEST_F(SoundManagerTest, AnEffectBringsBackTheEndedOneShotTrackLooping) {
    sm.PlayBGM(eSoundID::bgm_gacha_direction_01, false);
    engine.AdvanceSeconds(0.5 + 1.0 + 0.1);
    ASSERT_EQ(PlayingClip(), "");

    // The effect lasts 0.6 s: nothing changes at 0.55 s, the music change is under way at 0.65 s,
    // and the track is playing by 1.2 s. It comes back looping although it was first requested
    // without a loop.
    sm.PlaySFX(eSoundID::sfx_win_01);
    engine.AdvanceSeconds(0.55);
    EXPECT_FALSE(sm.IsChangingBgm());  // the effect has not ended yet
    engine.AdvanceSeconds(0.1);
    EXPECT_TRUE(sm.IsChangingBgm());
    engine.AdvanceSeconds(0.55);
    EXPECT_EQ(PlayingClip(), "bgm_gacha_direction_01");
    EXPECT_TRUE(Player().Loop());
}

TEST_F(SoundManagerTest, RePlayBgmStartsByItsName) {
    sm.PlayBGM(eSoundID::bgm_lobby_bgm_01, true);
    engine.AdvanceSeconds(1.1);
    sm.StopBGM(false);
    EXPECT_EQ(PlayingClip(), "");

    // An unknown routine name gives a handle that tests false instead of failing hard.
    EXPECT_FALSE(sm.StartRoutineByName("NoSuchRoutine", 0.0f));
    EXPECT_TRUE(sm.StartRoutineByName("RePlayBGM", 0.2f).IsRunning());
    // 0.25 s covers the 0.2 s given to the routine, and 0.55 s covers the fade-out before the clip
    // starts.
    engine.AdvanceSeconds(0.25 + 0.55);
    EXPECT_EQ(PlayingClip(), "bgm_lobby_bgm_01");
}

TEST_F(SoundManagerTest, OutputDeviceChangeReinitialisesAndRestartsTheMusicUnlessMuted) {
    sm.PlayBGM(eSoundID::bgm_lobby_bgm_01, true);
    engine.AdvanceSeconds(1.5);
    // The count runs on across tests, so only the difference from here is compared.
    const int resets = AudioSettings::ResetCount();

    AudioSettings::NotifyConfigurationChanged(true);
    engine.RunFrames(1);

    EXPECT_EQ(AudioSettings::ResetCount(), resets + 1);
    EXPECT_EQ(AudioSettings::GetConfiguration().dspBufferSize, 1024);
    // One frame is too short for the half-second fade-out, so the restart does not go through the
    // usual change of track.
    EXPECT_EQ(PlayingClip(), "bgm_lobby_bgm_01");
    EXPECT_LT(Player().Time(), 0.1f);  // from the beginning
    EXPECT_TRUE(Logged("OnAudioConfigurationChanged"));

    // Muted, the output is still reset, but the track is not started again afterwards.
    sm.SetBGMMute(true);
    AudioSettings::NotifyConfigurationChanged(true);
    engine.RunFrames(1);
    EXPECT_EQ(AudioSettings::ResetCount(), resets + 2);
    EXPECT_EQ(PlayingClip(), "");
}

TEST_F(SoundManagerTest, FadeInClimbsToTheMusicVolumeAndEnds) {
    sm.SetBgmVolume(0.6f);
    GameObject* holder = GameObject::Create("holder");
    auto* source = holder->AddComponent<AudioSource>();

    // FadeIn works on whatever source it is given and takes its target from the manager's music
    // volume, here 0.6, not from the source.
    const engine::RoutineHandle fade = sm.StartRoutine(sm.FadeIn(source, 0.5f));
    engine.AdvanceSeconds(0.25);
    EXPECT_GT(source->Volume(), 0.1f);
    EXPECT_LT(source->Volume(), 0.6f);

    engine.AdvanceSeconds(0.3);
    EXPECT_FLOAT_EQ(source->Volume(), 0.6f);
    EXPECT_FALSE(fade.IsRunning());
}

TEST_F(SoundManagerTest, ClearEmptiesTheClipCacheAndTheMusicPlaysOn) {
    sm.PlayBGM(eSoundID::bgm_lobby_bgm_01, true);
    engine.AdvanceSeconds(1.1);
    // With the file deleted and the engine's cache emptied, a successful load can only come from
    // the manager's own cache, which is the one Clear must empty.
    std::filesystem::remove(engine::Assets::ContentRoot() / "Sound/bgm_lobby_bgm_01.wav");
    engine::Assets::ClearCache();
    EXPECT_TRUE(sm.LoadAudioClip(eSoundID::bgm_lobby_bgm_01));  // from the cache

    sm.Clear();

    EXPECT_FALSE(sm.LoadAudioClip(eSoundID::bgm_lobby_bgm_01));
    // The player holds on to its clip, so emptying the cache does not cut off the music.
    EXPECT_EQ(PlayingClip(), "bgm_lobby_bgm_01");
}

// A sound name may be an id's name or its number: "3" is the lobby track. An unknown word, an
// empty text, a number out of range and a prop id with no row (99) all leave the current track
// alone.
TEST_F(SoundManagerTest, JukeboxPlaysTheTrackItsPropNames) {
    auto& props = TableManager::Instance().myspacePropClientDic;
    const struct {
        std::int64_t id;
        std::string soundName;
    } rows[] = {{1, "bgm_shop_bgm_01"}, {2, "3"}, {3, "lobby"}, {4, ""}, {5, "200"}};
    for (const auto& row : rows) {
        TableManager::MyspacePropClient prop;
        prop.id = static_cast<int>(row.id);
        prop.sound_name = row.soundName;
        props[row.id] = prop;
    }

    sm.PlayJukeboxBGM(1);
    EXPECT_EQ(sm.GetCurrentPlayBgm(), eSoundID::bgm_shop_bgm_01);
    sm.PlayJukeboxBGM(2);
    EXPECT_EQ(sm.GetCurrentPlayBgm(), eSoundID::bgm_lobby_bgm_01);
    for (std::int64_t ignored : {3, 4, 5, 99}) {
        sm.PlayJukeboxBGM(ignored);
        EXPECT_EQ(sm.GetCurrentPlayBgm(), eSoundID::bgm_lobby_bgm_01) << ignored;
    }
}

// Names must match in case, and numbers may carry a plus sign but no trailing text. Numbers
// outside the enum are refused, not cast.
TEST(SoundIDTest, NamesAndNumbersParse) {
    const struct {
        std::string text;
        std::optional<eSoundID> id;
    } cases[] = {{"bgm_shop_bgm_01", eSoundID::bgm_shop_bgm_01},
                 {"sfx_dial_01", eSoundID::sfx_dial_01},
                 {"34", eSoundID::bgm_shop_bgm_01},
                 {"+3", eSoundID::bgm_lobby_bgm_01},
                 {"0", eSoundID::None},
                 {"89", std::nullopt},
                 {"-1", std::nullopt},
                 {"3x", std::nullopt},
                 {"", std::nullopt},
                 {"BGM_SHOP_BGM_01", std::nullopt}};
    for (const auto& c : cases) {
        EXPECT_EQ(ParseSoundID(c.text), c.id) << c.text;
    }
    EXPECT_EQ(SoundIDName(eSoundID::sfx_fw_vote), "sfx_fw_vote");
    // A value with no name is written as its number.
    EXPECT_EQ(SoundIDName(static_cast<eSoundID>(120)), "120");
}

TEST(SoundIDTest, TheAppShipsAClipForEveryId) {
    engine::Assets::SetContentRoot(RUNWAY_CONTENT_DIR);
    // Zero is None and END is only the bound, so neither needs a clip.
    for (int value = 1; value < static_cast<int>(eSoundID::END); ++value) {
        const std::string name = SoundIDName(static_cast<eSoundID>(value));
        const auto clip = engine::Assets::LoadSound("Sound/" + name);
        // Stops the test at the first missing clip, because the next line dereferences it.
        ASSERT_TRUE(clip) << name;
        EXPECT_GT(clip->Length(), 0.0f) << name;
    }
}

}  // namespace
