#pragma once
// The debug log. Lines read "[Tag] message". Debug, Info and Warning lines are written only while
// the switch is on; errors are always written. Registered secrets (the session token, restore
// codes) are cut out of every line before it reaches any sink, so no caller can leak one by
// accident.

#include <functional>
#include <string>
#include <string_view>

namespace engine {

enum class LogLevel { Debug, Info, Warning, Error };

class Log {
public:
    // Receives each finished line (already redacted). The default sink writes to standard error.
    using Sink = std::function<void(LogLevel, std::string_view line)>;

    static void SetEnabled(bool enabled);
    static bool Enabled();
    static void SetSink(Sink sink);  // an empty sink restores the default

    static void Write(LogLevel level, std::string_view tag, std::string_view message);
    static void Debug(std::string_view tag, std::string_view message) {
        Write(LogLevel::Debug, tag, message);
    }
    static void Info(std::string_view tag, std::string_view message) {
        Write(LogLevel::Info, tag, message);
    }
    static void Warning(std::string_view tag, std::string_view message) {
        Write(LogLevel::Warning, tag, message);
    }
    static void Error(std::string_view tag, std::string_view message) {
        Write(LogLevel::Error, tag, message);
    }

    // A named secret is replaced by "<name>" wherever its value appears in a line. Setting an
    // empty value forgets the secret.
    static void SetSecret(std::string_view name, std::string value);
    static void ClearSecrets();
    // As at start: on, the default sink, no secrets.
    static void Reset();
    static std::string Redact(std::string_view line);
};

}  // namespace engine
