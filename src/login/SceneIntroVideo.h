#pragma once
// The scene of the intro video, which goes on to the login scene when the video ends. The game
// ships no intro video and no scene switches here; the scene's video is over once its first
// frame has passed.
//
// Template: the scene "IntroVideo" (LoginScenes::Register).

#include "core/SceneBase.h"
#include "engine/routine.h"

class SceneIntroVideo : public SceneBase {
public:
    void Initialize() override;
    engine::Routine CoInitialize() override;
};
