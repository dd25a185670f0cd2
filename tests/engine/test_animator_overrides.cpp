/*
 * Drives an animator through overrides, play and queue calls, and steps a test engine's clock to
 * see what each change does to the playing state. The fixture adds two non-looping states, Idle of
 * 1 s and Jump of 0.5 s, and the times below are worked out from those lengths. An override is
 * looked up by the clip name a state was added with, while Play and Queue take state names.
 */
#include <gtest/gtest.h>

#include "engine/animator.h"
#include "support/engine_harness.h"

namespace {

using engine::AnimationClip;
using engine::AnimationState;
using engine::Animator;

class AnimatorOverrideTest : public support::EngineTest {
protected:
    AnimatorOverrideTest() {
        animator = engine::GameObject::Create("fx")->AddComponent<Animator>();
        animator->AddState({"Idle", 1.0f, false, {}});
        animator->AddState({"Jump", 0.5f, false, {}});
    }
    Animator* animator = nullptr;
};

TEST_F(AnimatorOverrideTest, OverridesStayKeyedByTheClipAStateWasAddedWith) {
    EXPECT_EQ(animator->ClipName("Idle"), "Idle");
    // The return value counts the states changed: 1 here, 0 for a name that matches none.
    EXPECT_EQ(animator->OverrideClip("Idle", {"Idle_Sad", 2.5f, true, {}}), 1);
    EXPECT_EQ(animator->ClipName("Idle"), "Idle_Sad");
    EXPECT_EQ(animator->ClipName("Jump"), "Jump");

    EXPECT_EQ(animator->OverrideClip("Idle_Sad", {"Other", 9.0f, false, {}}), 0)
        << "the override's own name is no key";
    EXPECT_EQ(animator->OverrideClip("Idle", {"Idle_Happy", 0.25f, false, {}}), 1);
    EXPECT_EQ(animator->ClipName("Idle"), "Idle_Happy");
    ASSERT_TRUE(animator->Play("Idle"));
    EXPECT_EQ(animator->CurrentStateLength(), 0.25f);
    EXPECT_EQ(animator->ClipName("Missing"), "");
    EXPECT_EQ(animator->OverrideClip("Missing", {"x", 1.0f, false, {}}), 0);

    animator->AddState({"Idle", 1.0f, false, {}});
    EXPECT_EQ(animator->ClipName("Idle"), "Idle") << "a state added again plays its own clip";
}

TEST_F(AnimatorOverrideTest, APlayingStateGoesOnWithTheNewLength) {
    ASSERT_TRUE(animator->Play("Idle"));
    engine.AdvanceSeconds(0.5, 0.1);
    ASSERT_TRUE(animator->IsPlaying());
    animator->OverrideClip("Idle", {"Idle_Long", 3.0f, false, {}});
    // Brings the total to 1.5 s, past Idle's own 1 s but inside the override's 3 s.
    engine.AdvanceSeconds(1.0, 0.1);
    EXPECT_TRUE(animator->IsPlaying()) << "past the old length of 1 s";
    EXPECT_GT(animator->Time(), 1.0f);
    EXPECT_EQ(animator->CurrentState()->name, "Idle");
}

TEST_F(AnimatorOverrideTest, AQueuedStateStartsWhereTheCurrentOneEnds) {
    animator->AddState({"Loop", 2.0f, true, {}});
    EXPECT_FALSE(animator->Queue("Missing"));
    ASSERT_TRUE(animator->Play("Jump"));
    ASSERT_TRUE(animator->Queue("Loop"));
    engine.AdvanceSeconds(0.3, 0.1);
    EXPECT_EQ(animator->CurrentState()->name, "Jump") << "the queued state waits for the end";
    // 0.3 s and 0.5 s add up to 0.8 s, so Jump's 0.5 s have run out.
    engine.AdvanceSeconds(0.5, 0.1);
    EXPECT_EQ(animator->CurrentState()->name, "Loop");
    EXPECT_TRUE(animator->IsPlaying());
    EXPECT_TRUE(animator->Queued().empty());

    ASSERT_TRUE(animator->Play("Jump"));
    animator->Queue("Idle");
    ASSERT_TRUE(animator->Play("Jump"));
    EXPECT_TRUE(animator->Queued().empty()) << "a new play forgets the queue";
    // Jump ends after 0.5 s of this; a queued Idle left over would by now be the current state.
    engine.AdvanceSeconds(1.0, 0.1);
    EXPECT_EQ(animator->CurrentState()->name, "Jump");
    EXPECT_FALSE(animator->IsPlaying());

    ASSERT_TRUE(animator->Queue("Idle")) << "nothing plays: it starts now";
    EXPECT_EQ(animator->CurrentState()->name, "Idle");
}

}  // namespace
