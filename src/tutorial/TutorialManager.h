#pragma once
// The first tutorial runner, kept beside its successor.

#include "core/MonoSingleton.h"

class TutorialManager : public MonoSingleton<TutorialManager> {
public:
    void Clear() override;

    // A tutorial of this runner is playing: the request transport then skips the lobby's day
    // check, so a tutorial is never cut off by a reset.
    bool isTutorialPlaying = false;
};
