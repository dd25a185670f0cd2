#pragma once
// The failure sweep over the road scripts under content/Scripts/: each request a script sends
// that no leg of the main road or the tutorials road sends is failed in every way while the
// script plays, as `scripts/run --fast --script` plays it. A person who meets the failure
// confirms its notice and does again what sent the request; the script must then play to its
// end, with the player's state whole on both sides.

#include <filesystem>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "devserver/faults.h"
#include "devserver/http_types.h"
#include "reliability/sweep.h"
#include "support/stand_in.h"

namespace reliability {

// One request of a script's play: the `skip`-th (from 0) on its method and path.
struct ScriptRequest {
    const char* script;  // the script's file name under content/Scripts/, without ".txt"
    const char* method;
    const char* path;
    int skip;
};
inline void PrintTo(const ScriptRequest& request, std::ostream* out) {
    *out << request.script << ": " << request.method << ' ' << request.path << " #"
         << request.skip + 1;
}

// The scripts' rows, script by script, each script's in the order it sends them.
const std::vector<ScriptRequest>& ScriptRoadRequests();

// "METHOD path" of the road scripts' requests whose rows do not pass yet.
const std::vector<std::string>& RequestsNotYetSwept();

// What of `received` no sweep fails: "METHOD path" of each request whose method and path has no
// row in any sweep's table, once each, in the order first sent.
std::vector<std::string> Unswept(const std::vector<devserver::HttpRequest>& received);

// How many times a play does again what sent a request before it counts as stuck.
inline constexpr int kScriptRetries = 3;

// Plays the row's script on a fresh install in `folder` with the one failure (none: clean). A
// script whose header names another plays that one first, clean, on the same install. `sent`,
// when given, receives every request of the row's script's own play, "METHOD path".
CaseResult PlayScriptWithFailure(support::StandIn& standIn, const std::filesystem::path& folder,
                                 const ScriptRequest& request,
                                 std::optional<devserver::Fault> fault,
                                 std::vector<std::string>* sent = nullptr);

}  // namespace reliability
