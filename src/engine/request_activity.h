#pragma once
// How busy the web requests (engine/web_request.h) are, for a loop that decides whether the time
// between two frames is worth waiting on the network, and for the figures of a run. Main thread
// only, like the requests.

#include <cstddef>

namespace engine {

class RequestActivity {
public:
    // Requests sent whose end has not been reached yet. An end reached but not yet delivered no
    // longer counts: the dispatcher holds it for the next frame.
    static std::size_t InFlight();
    // Real time, over the whole run, during which at least one request was in flight.
    static double BusySeconds();
};

}  // namespace engine
