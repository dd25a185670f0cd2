/*
 * Steps audio sources through frames of fixed length and compares their playing state, position
 * and volume with values worked out by hand. The fixture gives each test one object whose source
 * holds a one-second clip that has not started; a test changes that source, runs frames, then
 * reads it back. Position moves only as frames run, while calls such as Stop, SetClip or SetActive
 * show their effect at once. The listener's volume and pause and the audio settings are static and
 * outlive a test, so whatever changes them has to be put back.
 */
#include <memory>
#include <string>
#include <vector>

#include "engine/audio.h"
#include "support/engine_harness.h"

using engine::AudioClip;
using engine::AudioListener;
using engine::AudioSettings;
using engine::AudioSource;
using engine::GameObject;

namespace {

// Frames of a quarter second keep every sum exact in binary floating point.
constexpr double kFrame = 0.25;

std::shared_ptr<const AudioClip> Clip(const char* name, float seconds) {
    return std::make_shared<const AudioClip>(name, seconds);
}

// Starts a source from its own Update, to show where a clip started mid-frame counts from.
class PlayOnFirstUpdate : public engine::Component {
public:
    explicit PlayOnFirstUpdate(AudioSource* source) : source_(source) {}
    void Update() override {
        if (source_ != nullptr) {
            source_->Play();
            // Clearing the pointer makes this happen once; otherwise Play would be called again on
            // every later Update.
            source_ = nullptr;
        }
    }

private:
    AudioSource* source_;
};

class AudioTest : public support::EngineTest {
protected:
    AudioTest() {
        host = GameObject::Create("Sound");
        // The source is added before it has a clip, so although sources play on awake by default,
        // nothing starts here and each test decides when to call Play.
        source = host->AddComponent<AudioSource>();
        source->SetClip(Clip("bgm_lobby", 1.0f));
    }
    // Runs even when an ASSERT ends a test early, so a halved volume or a paused listener never
    // reaches the next test.
    ~AudioTest() override {
        AudioListener::SetVolume(1.0f);
        AudioListener::SetPause(false);
    }
    void Frames(int count) { engine.RunFrames(count, kFrame); }

    GameObject* host = nullptr;
    AudioSource* source = nullptr;
};

TEST_F(AudioTest, ClipPlaysUntilItsEndThenStops) {
    source->Play();
    Frames(3);
    EXPECT_TRUE(source->IsPlaying());
    EXPECT_FLOAT_EQ(source->Time(), 0.75f);
    // The fourth frame brings the position to 4 x 0.25 = 1.0, the clip's full length, which ends
    // it and rewinds to zero.
    Frames(1);
    EXPECT_FALSE(source->IsPlaying());
    EXPECT_FLOAT_EQ(source->Time(), 0.0f);
    Frames(2);
    EXPECT_FALSE(source->IsPlaying());
}

TEST_F(AudioTest, LoopingClipWrapsAndKeepsPlaying) {
    source->SetLoop(true);
    source->Play();
    // Six frames cover 1.5 seconds; wrapping at 1.0 leaves 0.5.
    Frames(6);
    EXPECT_TRUE(source->IsPlaying());
    EXPECT_FLOAT_EQ(source->Time(), 0.5f);
    // Dropping the loop midway lets the current pass finish: two more frames go from 0.5 to 1.0
    // and the clip ends there.
    source->SetLoop(false);
    Frames(2);
    EXPECT_FALSE(source->IsPlaying());
}

TEST_F(AudioTest, PositionFollowsUnscaledTimeTimesPitch) {
    engine.SetTimeScale(0.0f);  // a paused game still plays its music
    source->SetPitch(2.0f);
    source->Play();
    Frames(1);
    EXPECT_FLOAT_EQ(source->Time(), 0.5f);
    source->SetPitch(9.0f);
    EXPECT_FLOAT_EQ(source->Pitch(), 3.0f);
    // Zero pitch holds the clip at 0.5 without ending it. At the clamped pitch of 3 these four
    // frames would cover three seconds and run past the end.
    source->SetPitch(0.0f);
    Frames(4);
    EXPECT_FLOAT_EQ(source->Time(), 0.5f);
    EXPECT_TRUE(source->IsPlaying());
}

TEST_F(AudioTest, ClipStartedDuringAFrameCountsFromTheNext) {
    // The starter updates first in the frame, so the source's own Update follows the Play.
    GameObject* starter = GameObject::Create("Starter");
    GameObject* late = GameObject::Create("Late");
    auto* target = late->AddComponent<AudioSource>();
    // With play on awake off, the only thing that can start this source is the starter's Play.
    target->SetPlayOnAwake(false);
    target->SetClip(Clip("sfx_dial_01", 1.0f));
    starter->AddComponent<PlayOnFirstUpdate>(target);
    Frames(1);
    EXPECT_TRUE(target->IsPlaying());
    EXPECT_FLOAT_EQ(target->Time(), 0.0f);
    Frames(1);
    EXPECT_FLOAT_EQ(target->Time(), 0.25f);
}

TEST_F(AudioTest, MuteAndVolumeChangeWhatIsHeardNotWhatPlays) {
    source->SetVolume(1.7f);
    EXPECT_FLOAT_EQ(source->Volume(), 1.0f);
    source->SetVolume(-1.0f);
    EXPECT_FLOAT_EQ(source->Volume(), 0.0f);
    source->SetVolume(0.8f);
    AudioListener::SetVolume(0.5f);
    // The source's own volume times the listener's: 0.8 x 0.5 = 0.4.
    EXPECT_FLOAT_EQ(source->EffectiveVolume(), 0.4f);

    source->Play();
    source->SetMute(true);
    Frames(2);
    EXPECT_TRUE(source->IsPlaying());  // a muted source runs on silently
    EXPECT_FLOAT_EQ(source->Time(), 0.5f);
    EXPECT_FLOAT_EQ(source->EffectiveVolume(), 0.0f);
    const auto playing = AudioSource::NowPlaying();
    ASSERT_EQ(playing.size(), 1u);
    EXPECT_EQ(playing[0].objectPath, "Sound");
    EXPECT_EQ(playing[0].clipName, "bgm_lobby");
    EXPECT_FLOAT_EQ(playing[0].volume, 0.0f);

    // Muting left the stored volume alone, so 0.4 is back at once, with no frame run in between.
    source->SetMute(false);
    EXPECT_FLOAT_EQ(AudioSource::NowPlaying()[0].volume, 0.4f);
}

TEST_F(AudioTest, OneShotsRunBesideTheClipUntilTheirLengthElapses) {
    source->SetVolume(0.5f);
    // The one-shot's scale multiplies the source's volume, 0.5 x 0.5 = 0.25, which is what
    // NowPlaying reports below.
    source->PlayOneShot(Clip("sfx_reward_get", 0.5f), 0.5f);
    Frames(1);
    source->PlayOneShot(Clip("sfx_vote_01", 1.0f));
    EXPECT_FALSE(source->IsPlaying());  // one-shots leave the clip alone
    ASSERT_EQ(source->OneShots().size(), 2u);
    auto playing = AudioSource::NowPlaying();
    ASSERT_EQ(playing.size(), 2u);
    EXPECT_TRUE(playing[0].oneShot);
    EXPECT_FLOAT_EQ(playing[0].volume, 0.25f);
    EXPECT_FLOAT_EQ(playing[0].time, 0.25f);

    // The first one-shot reaches its 0.5 seconds and is dropped. The second, started a frame
    // later, is at 0.25 and needs three more frames to reach 1.0.
    Frames(1);
    ASSERT_EQ(source->OneShots().size(), 1u);
    EXPECT_EQ(source->OneShots()[0].clip->Name(), "sfx_vote_01");
    Frames(2);
    EXPECT_EQ(source->OneShots().size(), 1u);
    Frames(1);
    EXPECT_TRUE(source->OneShots().empty());

    // Five seconds long and given no frames, so only Stop can have removed it.
    source->PlayOneShot(Clip("sfx_win_01", 5.0f));
    source->Stop();
    EXPECT_TRUE(source->OneShots().empty());
}

TEST_F(AudioTest, PauseHoldsThePositionAndTheListenerHoldsEverySource) {
    source->Play();
    Frames(1);
    source->Pause();
    Frames(2);
    EXPECT_FALSE(source->IsPlaying());
    EXPECT_TRUE(source->IsPaused());
    EXPECT_TRUE(AudioSource::NowPlaying().empty());
    source->UnPause();
    Frames(1);
    EXPECT_FLOAT_EQ(source->Time(), 0.5f);

    // Unlike the source's own Pause, a listener pause leaves IsPlaying true; just the position
    // stands still.
    AudioListener::SetPause(true);
    Frames(4);
    EXPECT_TRUE(source->IsPlaying());
    EXPECT_FLOAT_EQ(source->Time(), 0.5f);
    AudioListener::SetPause(false);
    Frames(1);
    EXPECT_FLOAT_EQ(source->Time(), 0.75f);
}

TEST_F(AudioTest, DisabledSourcesStopAndRefuseToPlay) {
    source->Play();
    source->PlayOneShot(Clip("sfx_win_01", 1.0f));
    host->SetActive(false);
    EXPECT_FALSE(source->IsPlaying());
    EXPECT_TRUE(source->OneShots().empty());
    source->Play();
    EXPECT_FALSE(source->IsPlaying());
    EXPECT_TRUE(Logged("disabled source"));

    host->SetActive(true);
    source->SetEnabled(false);
    source->Play();
    EXPECT_FALSE(source->IsPlaying());
    source->SetEnabled(true);
    // An enabled source without a clip has nothing to start. Its log message differs from the
    // disabled one, which tells the two refusals apart.
    source->SetClip(nullptr);
    source->Play();
    EXPECT_FALSE(source->IsPlaying());
    EXPECT_TRUE(Logged("Play without a clip"));
}

TEST_F(AudioTest, PlayOnAwakeStartsTheClipEachTimeTheSourceIsEnabled) {
    GameObject* hidden = GameObject::Create("Jingle");
    hidden->SetActive(false);
    // The clip is there from the start but the object is inactive, so playing on awake waits for
    // the activation below.
    auto* jingle = hidden->AddComponent<AudioSource>(Clip("sfx_unlock_01", 1.0f));
    EXPECT_FALSE(jingle->IsPlaying());
    hidden->SetActive(true);
    EXPECT_TRUE(jingle->IsPlaying());

    auto* quiet = host->AddComponent<AudioSource>();
    quiet->SetPlayOnAwake(false);
    quiet->SetClip(Clip("bgm_main", 1.0f));
    host->SetActive(false);
    host->SetActive(true);
    EXPECT_FALSE(quiet->IsPlaying());
}

TEST_F(AudioTest, SettingAClipStopsTheOldOne) {
    source->Play();
    Frames(1);
    source->SetClip(Clip("bgm_shop", 2.0f));
    EXPECT_FALSE(source->IsPlaying());
    EXPECT_FLOAT_EQ(source->Time(), 0.0f);
    // Seeking past the end clamps to the length of the new clip, 2.0, and not to the old clip's
    // 1.0.
    source->SetTime(5.0f);
    EXPECT_FLOAT_EQ(source->Time(), 2.0f);
}

TEST_F(AudioTest, ResetStopsEverySourceAndTheNoticeArrivesNextFrame) {
    // The count is static and other tests may have raised it, so only the difference is checked.
    const int resetsBefore = AudioSettings::ResetCount();
    std::vector<bool> notices;
    const int id = AudioSettings::AddConfigurationChangedListener(
        [&](bool deviceWasChanged) { notices.push_back(deviceWasChanged); });
    int removedCalls = 0;
    const int removed =
        AudioSettings::AddConfigurationChangedListener([&](bool) { ++removedCalls; });

    source->Play();
    AudioSettings::NotifyConfigurationChanged(true);
    EXPECT_TRUE(notices.empty());  // never inside the call
    // Removed after the notification but before the frame that delivers it: the pending notice
    // must no longer reach this listener.
    AudioSettings::RemoveConfigurationChangedListener(removed);
    Frames(1);
    EXPECT_EQ(notices, std::vector<bool>{true});
    EXPECT_EQ(removedCalls, 0);
    // A configuration notice by itself does not stop sources; the Reset further down does.
    EXPECT_TRUE(source->IsPlaying());

    engine::AudioConfiguration config = AudioSettings::GetConfiguration();
    // Kept so that the last line can restore the settings for later tests.
    const engine::AudioConfiguration before = config;
    config.dspBufferSize = 1024;
    EXPECT_TRUE(AudioSettings::Reset(config));
    EXPECT_EQ(AudioSettings::GetConfiguration().dspBufferSize, 1024);
    EXPECT_EQ(AudioSettings::ResetCount(), resetsBefore + 1);
    EXPECT_FALSE(source->IsPlaying());
    // Runs a frame so that a notice queued by the reset would have had its chance to arrive.
    Frames(1);
    EXPECT_EQ(notices.size(), 1u);  // a reset raises no notice of its own

    config.sampleRate = 0;
    EXPECT_FALSE(AudioSettings::Reset(config));
    EXPECT_EQ(AudioSettings::GetConfiguration().dspBufferSize, 1024);

    // The listener holds a reference to the local vector, so it has to go before the test returns.
    AudioSettings::RemoveConfigurationChangedListener(id);
    AudioSettings::Reset(before);
}

}  // namespace
