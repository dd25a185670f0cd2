#pragma once
// Lines written off the main thread, kept for the main thread to write in their place.
//
// While a capture is open on a thread, the lines written on that thread (Log::Write and its
// shorthands) are kept in it instead of reaching a sink: work done off the main thread hands them
// over with its result, and the main thread writes them with Replay, in their order, where the
// work is taken up, so the log reads as if the main thread had done the work itself. Captures
// nest; the innermost one keeps the lines. A capture belongs to the thread that opened it.

#include <string>
#include <vector>

#include "engine/log.h"

namespace engine {

class LogCapture {
public:
    // A line as it was written, before the switch and the redaction apply.
    struct Line {
        LogLevel level;
        std::string tag;
        std::string message;
    };

    LogCapture();
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    std::vector<Line> Take() { return std::move(lines_); }
    // Writes each line as Log::Write would have when it was captured: the switch and the secrets
    // of the moment of the replay apply.
    static void Replay(const std::vector<Line>& lines);

private:
    friend class Log;
    std::vector<Line> lines_;
    LogCapture* outer_;
};

}  // namespace engine
