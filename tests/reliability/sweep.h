#pragma once
// One play of the main road with one failure injected through the stand-in, watched frame by
// frame: what the client made of it (a notice, a retry, the reset to the intro, or going on as
// if nothing happened), how many frames that took, whether the touch block ever stayed up with
// nothing to end it, and whether the road then finished with the player's state whole.

#include <cctype>
#include <chrono>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "devserver/faults.h"
#include "reliability/road_player.h"
#include "support/stand_in.h"

namespace reliability {

// One request of a road: the `skip`-th (from 0) on its method and path, in the leg that sends
// it.
struct RoadRequest {
    const char* method;
    const char* path;
    int skip;
    const char* leg;
    Road road = Road::Main;
};
inline void PrintTo(const RoadRequest& request, std::ostream* out) {
    *out << request.method << ' ' << request.path << " #" << request.skip + 1 << " (" << request.leg
         << ')';
}

// A test name made of `text`: every character that is not a letter or a digit becomes "_".
inline std::string ParamName(std::string text) {
    for (char& c : text) {
        if (std::isalnum(static_cast<unsigned char>(c)) == 0) {
            c = '_';
        }
    }
    return text;
}

// The sweep's tables: each road's requests in the order a fresh install sends them.
const std::vector<RoadRequest>& MainRoadRequests();
const std::vector<RoadRequest>& TutorialsRoadRequests();

// The client's time-out in the sweep, and how long the stand-in holds a request it never answers
// (longer, so the client gives up first where it has a time-out at all).
inline constexpr double kClientTimeOutSeconds = 2.5;
inline constexpr int kNoAnswerMs = 5000;
// The most settled frames (RoadPlayer::SettledFrames) from the failed request's arrival to a
// defined state. The frames spent waiting on an answer do not count: a request without a
// time-out of its own (the table files) hears the stand-in's close after kNoAnswerMs of real
// time, whatever number of frames a machine runs meanwhile.
inline constexpr std::uint64_t kOutcomeFrames = 4000;
// The most time the touch block may stay up without a notice over it, on the same clock as the
// road player's patience.
inline constexpr std::chrono::milliseconds kBlockPatience{8000};

enum class Outcome { None, Notice, Retry, Reset, WentOn };
const char* OutcomeName(Outcome outcome);

struct CaseResult {
    bool injected = false;  // the failed request was sent at all
    Outcome outcome = Outcome::None;
    std::uint64_t frames = 0;  // from the failed request's arrival to the outcome
    std::uint64_t settledFrames = 0;  // the same, of those that count (kOutcomeFrames)
    std::chrono::milliseconds took{0};  // the same on the real clock
    std::uint64_t roadFrames = 0;  // the whole first play's, from the intro
    bool finished = false;
    bool restarted = false;  // finished only after the client was started again
    int notices = 0;
    std::vector<std::string> problems;  // anything that is not whole, one line each
    std::string report;                 // the road player's journal when it did not finish

    // The line the sweep prints, of the `skip`-th request (from 0) on the method and path.
    std::string Line(std::string_view method, std::string_view path, int skip,
                     devserver::Fault fault) const;
    std::string Line(const RoadRequest& request, devserver::Fault fault) const {
        return Line(request.method, request.path, request.skip, fault);
    }
    bool Defined() const { return outcome != Outcome::None; }
};

// Plays the request's road on a fresh client in `folder` against `standIn` with the one failure; `fault`
// empty plays it clean. `sent`, when given, receives every request the road sent up to its end
// (the logout of the quit after it left out), "METHOD path".
CaseResult PlayWithFailure(support::StandIn& standIn, const std::filesystem::path& folder,
                           const RoadRequest& request, std::optional<devserver::Fault> fault,
                           std::vector<std::string>* sent = nullptr);

}  // namespace reliability
