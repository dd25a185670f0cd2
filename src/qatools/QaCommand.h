#pragma once
// The QA command (runway-qa): runs one bulk-client tool by name against the servers of a test
// configuration, prints its progress as it goes and leaves its result files in a folder.
//
//   runway-qa --config FILE --out DIR TOOL [ARG] [--seconds S] [--slots N] [--draws N]
//
// Tools: make-accounts [N], load-user-ids, login-loop WORKERS, draw-check, draw-load, data-get,
// qa-test [N], club-create [N], club-join, join-club [N], hearts [N], ban-nicknames. The loops run
// for --seconds (10 by default); every other tool runs until its workers are done, at most
// --seconds × 30. qa-test and club-create play the stages of the game's tables, read from
// --content DIR (the game's own content folder when left out). The content checkers take
// --content instead of --config (see QaContentTools.h).

#ifdef RUNWAY_QA_TOOLS

#include <functional>
#include <ostream>
#include <span>
#include <string>
#include <string_view>

namespace qatools {

// Runs the command in this process; `args` excludes the program name. Returns the exit code: 0
// when the tool ended with nothing failed, 1 when anything failed (a request or session given up
// on, a script step, a result file, a start the configuration refuses, the time limit), 2 for a
// usage error.
int RunQaCommand(std::span<const std::string_view> args, std::ostream& out);

}  // namespace qatools

#endif
