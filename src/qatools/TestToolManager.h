#pragma once
// The one test value player code reads. Testers' builds can flip it to see the quiz entries as
// they are when no quiz season runs; the player's build holds it as a constant false, so the
// check folds away there.

#include "engine/object.h"

class TestToolManager : public engine::Component {
public:
#ifdef RUNWAY_QA_TOOLS
    static inline bool testBool = false;
#else
    static constexpr bool testBool = false;
#endif
};
