#pragma once
// What a request's own handler tells the analytics when it succeeds, without naming them: the
// analytics connect at the game's start-up, and each event is announced on the main thread in the
// handler, where the call to the analytics stood.

#include "engine/signal.h"

enum class eRequestEvent {
    FashionAcademyPlay,
    FashionAcademyRecharge,
    BingoAllCompleteReward,
};

// The instant finishes paid with sapphires.
enum class eInstantFinish {
    Workshop,
    Dispatch,
};

namespace RequestEvents {

engine::Signal<eRequestEvent>& Succeeded();
// An instant finish answered, with the sapphire pools after it: the analytics check them against
// the pools they kept before it.
engine::Signal<eInstantFinish, int, int>& InstantFinishPaid();

}  // namespace RequestEvents
