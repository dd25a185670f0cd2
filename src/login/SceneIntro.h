#pragma once
// The first scene of every run and the one a game reset returns to: fixes the run settings,
// makes the managers that must exist before anything else, plays the splash and the logo,
// settles the language, loads the built-in texts, starts the analytics-event and attribution
// clients and moves to the login scene. It shows no text and asks nothing.
//
// Template: the scene "Intro" (LoginScenes::Register).

#include "core/SceneBase.h"
#include "engine/object.h"
#include "engine/routine.h"

class SceneIntro : public SceneBase {
public:
    // How long the logo plays before the scene goes on: scene data.
    float m_fLogoDelayTime = 1.5f;
    engine::Ref<engine::GameObject> texGoogle;
    engine::Ref<engine::GameObject> aniLogo;
    bool canFinishScene = false;

    static constexpr float kSplashSeconds = 1.0f;

    void Initialize() override;
    engine::Routine CoInitialize() override;
    engine::Routine PlayLogoAnimation();
    engine::Routine ATTAuthorizationProcess();

protected:
    // The display and run settings, at creation.
    void Awake() override;
};
