/*
 * Keeps the signals in function-local statics, so each is built on first use and later calls share
 * that instance.
 */
#include "net/RequestEvents.h"

namespace RequestEvents {

engine::Signal<eRequestEvent>& Succeeded() {
    static engine::Signal<eRequestEvent> signal{"requestSucceeded"};
    return signal;
}

engine::Signal<eInstantFinish, int, int>& InstantFinishPaid() {
    static engine::Signal<eInstantFinish, int, int> signal{"instantFinishPaid"};
    return signal;
}

}  // namespace RequestEvents
