#include "engine/log.h"

#include "engine/log_capture.h"
#include "engine/log_tally.h"

#include <atomic>
#include <iostream>
#include <map>
#include <mutex>
#include <string>
#include <utility>
#include <vector>

namespace engine {
namespace {

// The stand-in server logs from its own thread in tests, so lines and secrets share one lock.
struct LogState {
    std::recursive_mutex mutex;
    // Read without the lock: the request path asks it several times an answer, and a lock for
    // one flag cost more than the reading it spares.
    std::atomic<bool> enabled = true;
    Log::Sink sink;
    std::map<std::string, std::string, std::less<>> secrets;
    // Warning and error lines since the last LogTally::Take, and the first of them.
    std::atomic<std::uint64_t> tallied = 0;
    std::mutex firstMutex;
    std::string first;
    // Set before the lines are counted and read after (LogTally::Ignore, IgnoreStartingWith).
    struct Ignored {
        std::string tag;
        std::string message;
        bool prefix = false;  // the message's start, whatever follows it
    };
    std::vector<Ignored> ignored;
};

thread_local LogCapture* t_capture = nullptr;

LogState& State() {
    static LogState state;
    return state;
}

const char* LevelName(LogLevel level) {
    switch (level) {
        case LogLevel::Debug:
            return "debug";
        case LogLevel::Info:
            return "info";
        case LogLevel::Warning:
            return "warning";
        case LogLevel::Error:
            return "error";
    }
    return "";
}

}  // namespace

void Log::SetEnabled(bool enabled) {
    std::lock_guard lock(State().mutex);
    State().enabled = enabled;
}

bool Log::Enabled() {
    return State().enabled.load(std::memory_order_relaxed);
}

void Log::SetSink(Sink sink) {
    std::lock_guard lock(State().mutex);
    State().sink = std::move(sink);
}

LogCapture::LogCapture() : outer_(t_capture) {
    t_capture = this;
}

LogCapture::~LogCapture() {
    t_capture = outer_;
}

void LogCapture::Replay(const std::vector<Line>& lines) {
    for (const Line& line : lines) {
        Log::Write(line.level, line.tag, line.message);
    }
}

namespace {

// Counted where the line is finally written, not where a capture keeps it: a captured line is
// replayed through Write once, so it counts once.
void Tally(LogState& state, LogLevel level, std::string_view tag, std::string_view message) {
    for (const LogState::Ignored& ignored : state.ignored) {
        if (tag == ignored.tag &&
            (ignored.prefix ? message.starts_with(ignored.message) : message == ignored.message)) {
            return;
        }
    }
    if (state.tallied.fetch_add(1, std::memory_order_relaxed) != 0) {
        return;
    }
    std::string line = LevelName(level);
    line += " [";
    line += tag;
    line += "] ";
    line += message;
    line = Log::Redact(line);
    std::lock_guard lock(state.firstMutex);
    state.first = std::move(line);
}

}  // namespace

LogTally::Taken LogTally::Take() {
    LogState& state = State();
    Taken taken;
    // The first line is stored after the count is raised: take the text under its lock, then
    // the count, so a line raced in between is counted in the next Take rather than lost.
    std::lock_guard lock(state.firstMutex);
    taken.lines = state.tallied.exchange(0, std::memory_order_relaxed);
    taken.first = taken.lines > 0 ? std::move(state.first) : std::string();
    state.first.clear();
    return taken;
}

void LogTally::Ignore(std::string tag, std::string message) {
    State().ignored.push_back({std::move(tag), std::move(message), false});
}

void LogTally::IgnoreStartingWith(std::string tag, std::string start) {
    State().ignored.push_back({std::move(tag), std::move(start), true});
}

void Log::Write(LogLevel level, std::string_view tag, std::string_view message) {
    if (t_capture != nullptr) {
        t_capture->lines_.push_back({level, std::string(tag), std::string(message)});
        return;
    }
    LogState& state = State();
    if (level == LogLevel::Warning || level == LogLevel::Error) {
        Tally(state, level, tag, message);
    }
    // A line the switch drops is dropped before the lock: an answer may raise hundreds of them.
    if (level != LogLevel::Error && !state.enabled.load(std::memory_order_relaxed)) {
        return;
    }
    std::lock_guard lock(state.mutex);
    if (!state.enabled && level != LogLevel::Error) {
        return;
    }
    std::string line;
    line.reserve(tag.size() + message.size() + 3);
    line += '[';
    line += tag;
    line += "] ";
    line += message;
    line = Redact(line);
    if (state.sink) {
        state.sink(level, line);
    } else {
        std::cerr << LevelName(level) << ' ' << line << '\n';
    }
}

void Log::SetSecret(std::string_view name, std::string value) {
    std::lock_guard lock(State().mutex);
    auto& secrets = State().secrets;
    if (value.empty()) {
        secrets.erase(std::string(name));
    } else {
        secrets[std::string(name)] = std::move(value);
    }
}

void Log::ClearSecrets() {
    std::lock_guard lock(State().mutex);
    State().secrets.clear();
}

void Log::Reset() {
    std::lock_guard lock(State().mutex);
    State().enabled = true;
    State().sink = {};
    State().secrets.clear();
}

namespace {

// The value as an address or a form carries it: every byte but the unreserved ones as "%XX"
// (upper- or lower-case hex), a space as "+" in the form spelling.
std::string PercentEncoded(std::string_view value, bool lowerHex, bool plusForSpace) {
    const char* digits = lowerHex ? "0123456789abcdef" : "0123456789ABCDEF";
    std::string out;
    for (const char c : value) {
        const auto byte = static_cast<unsigned char>(c);
        const bool unreserved = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') ||
                                (c >= '0' && c <= '9') || c == '-' || c == '.' || c == '_' ||
                                c == '~';
        if (unreserved) {
            out.push_back(c);
        } else if (c == ' ' && plusForSpace) {
            out.push_back('+');
        } else {
            out.push_back('%');
            out.push_back(digits[byte >> 4]);
            out.push_back(digits[byte & 0x0F]);
        }
    }
    return out;
}

// A character that runs on with its neighbours into one word of an address or a value.
bool WordChar(char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' ||
           c == '.' || c == '_' || c == '~';
}

// From this length on a value is masked wherever it stands, inside a longer word too: no address
// holds it by chance, and a token run on into other characters must not leak.
constexpr size_t kMaskedAnywhere = 8;

// A shorter value where it stands whole only: not the same characters inside a longer word (a
// short session value inside a port number or a path would garble the address it is part of).
void Mask(std::string& out, const std::string& value, const std::string& mask) {
    if (value.empty()) {
        return;
    }
    const bool anywhere = value.size() >= kMaskedAnywhere;
    for (size_t at = out.find(value); at != std::string::npos;) {
        const size_t end = at + value.size();
        const bool startsWord = at == 0 || !WordChar(out[at - 1]) || !WordChar(value.front());
        const bool endsWord = end == out.size() || !WordChar(out[end]) || !WordChar(value.back());
        if (anywhere || (startsWord && endsWord)) {
            out.replace(at, value.size(), mask);
            at = out.find(value, at + mask.size());
        } else {
            at = out.find(value, at + 1);
        }
    }
}

}  // namespace

std::string Log::Redact(std::string_view line) {
    std::lock_guard lock(State().mutex);
    std::string out(line);
    for (const auto& [name, value] : State().secrets) {
        const std::string mask = "<" + name + ">";
        Mask(out, value, mask);
        // A failed request logs its address, where the secret stands percent-encoded.
        for (const bool lower : {false, true}) {
            for (const bool plus : {false, true}) {
                Mask(out, PercentEncoded(value, lower, plus), mask);
            }
        }
    }
    return out;
}

}  // namespace engine
