#pragma once
// What the platform's analytics client recorded, read the way the analytics tests compare it:
// the event names in order, and one parameter of one event.

#include <string>
#include <vector>

#include "engine/platform/platform.h"

namespace support {

inline std::vector<std::string> AnalyticsNames() {
    std::vector<std::string> names;
    for (const auto& event : engine::Platform::Locals().analytics.Events()) {
        names.push_back(event.name);
    }
    return names;
}

// The parameter `name` of event `event`, or the text "<none>" when the event does not carry it.
inline engine::AnalyticsValue AnalyticsValue(size_t event, const char* name) {
    const auto& events = engine::Platform::Locals().analytics.Events();
    for (const auto& parameter : events.at(event).parameters) {
        if (parameter.name == name) {
            return parameter.value;
        }
    }
    return std::string("<none>");
}

// The same, as a text ("<not text>" for a number).
inline std::string AnalyticsText(size_t event, const char* name) {
    const engine::AnalyticsValue value = AnalyticsValue(event, name);
    const std::string* text = std::get_if<std::string>(&value);
    return text != nullptr ? *text : "<not text>";
}

// The same, as a number (-1 for a text).
inline double AnalyticsNumber(size_t event, const char* name) {
    const engine::AnalyticsValue value = AnalyticsValue(event, name);
    if (const double* real = std::get_if<double>(&value)) {
        return *real;
    }
    if (const int64_t* whole = std::get_if<int64_t>(&value)) {
        return static_cast<double>(*whole);
    }
    return -1.0;
}

// The debug lines of the catalogue's events among `lines` from `first` on: they alone show an
// event's entities, which the platform's client is never sent.
inline std::vector<std::string> CustomEventLines(const std::vector<std::string>& lines, size_t first) {
    std::vector<std::string> logged;
    for (size_t i = first; i < lines.size(); ++i) {
        if (lines[i].find("LogCustomEvent() - name = ") != std::string::npos) {
            logged.push_back(lines[i]);
        }
    }
    return logged;
}

}  // namespace support
