#pragma once
// What a play made of the one failure injected on a request, watched frame by frame: whether the
// request was sent, the client's answer to it (a notice, a retry, the reset to the intro) and how
// many frames that took, and whether the touch block stayed up with nothing over it. The main
// road's sweep and the scripted roads' sweep watch their plays with it alike.

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>

#include "devserver/http_types.h"
#include "support/stand_in.h"

namespace reliability {

struct CaseResult;

// The client's time-outs cut to the sweep's (kClientTimeOutSeconds): called every frame, as the
// network manager may be made anew after a reset.
void ShortenTimeOuts();

class FailureWatch {
public:
    // Watches the `skip`-th request (from 0) on the method and path sent from now on; `faulted`
    // false watches a clean play, which only the touch block's rule applies to.
    FailureWatch(support::StandIn& standIn, std::string method, std::string path, int skip,
                 bool faulted, CaseResult& result);

    // After each frame: the play's frames so far, those of them that started with nothing on
    // its way and their seconds of game time, and the scene now.
    void AfterFrame(std::uint64_t frames, std::uint64_t settledFrames, double settledSeconds,
                    const std::string& scene);

    // Once the play is over: a failure that was sent and met with nothing the client went on
    // from, and a defined state that came too late is a problem.
    void Conclude(bool finished);

    // How many of the watched requests have been sent since the watch began.
    std::size_t Sent() const;

private:
    std::optional<devserver::HttpRequest> SentAt(std::size_t index) const;

    support::StandIn& standIn_;
    std::string method_;
    std::string path_;
    int skip_;
    bool faulted_;
    CaseResult& result_;
    std::size_t firstRequest_;
    std::size_t seenBefore_;
    std::uint64_t injectedAt_ = 0;
    std::uint64_t injectedAtSettled_ = 0;
    std::chrono::steady_clock::time_point injectedWhen_;
    std::optional<devserver::HttpRequest> failed_;
    std::size_t checkedUpTo_;
    std::string sceneAtInjection_;
    std::optional<double> blockDeadline_;  // settled seconds
};

}  // namespace reliability
