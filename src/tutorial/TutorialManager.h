#pragma once
// The first tutorial runner, kept beside its successor.

#include "core/MonoSingleton.h"

class TutorialManager : public MonoSingleton<TutorialManager> {
public:
    void Clear() override;
};
