#pragma once
// The kinds of in-game event. The values are fixed: a kind travels as its decimal number, the
// first item of every event's parameter list.

enum class eEvtType : int {
    Enter = 0,
    OpenPopup = 1,
    TouchAnywhere = 2,
    TouchObj = 3,
    FinishDelay = 4,
    Tutorial1_ContestAnimationPaused = 101,
    FinishTutorial = 102,
};
