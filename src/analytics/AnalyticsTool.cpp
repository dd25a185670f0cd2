/*
 * Turns event parameters of mixed kinds into values the analytics client takes, sends them and
 * writes a matching JSON debug line. An Object holds its value in a variant that two visitors
 * read: Sendable for the client and AppendJson for the log. LogCustomEvent tests readiness,
 * filters the pairs through Sendable, and forms the line only when logging is enabled. SendDirect
 * does neither the conversion nor the line.
 */
#include "analytics/AnalyticsTool.h"

#include <charconv>
#include <cmath>
#include <string_view>

#include <tsl/ordered_map.h>
#include <boost/json/parse.hpp>
#include <boost/json/serialize.hpp>

#include "analytics/AnalyticsReadiness.h"
#include "engine/log.h"
#include "engine/platform/platform.h"

namespace {

// Serializing through a JSON value adds the quotes and escapes the text, so a quote inside a name
// or value cannot end the string early.
void AppendJsonString(std::string& out, std::string_view text) {
    out += boost::json::serialize(boost::json::value(boost::json::string_view(text)));
}

// The shortest decimal form that reads back as the same value of the real's own width; a whole
// value keeps a decimal point and one zero, as a real should read. JSON has no infinities or
// NaN, so those are written as texts.
template <class Real>
void AppendReal(std::string& out, Real value) {
    // std::to_chars would write nan or inf, which JSON does not allow, so both cases return before
    // it and before the ".0" step.
    if (std::isnan(value)) {
        out += "\"NaN\"";
        return;
    }
    if (std::isinf(value)) {
        out += value > 0 ? "\"Infinity\"" : "\"-Infinity\"";
        return;
    }
    char buffer[64];
    const auto [end, error] = std::to_chars(buffer, buffer + sizeof buffer, value);
    const std::string_view text(buffer, error == std::errc() ? end - buffer : 0);
    out += text;
    // 5.0 comes out as 5 and becomes 5.0, while 100000.0 comes out as 1e+05 and stays so, its
    // exponent already marking a real.
    if (text.find_first_of(".e") == std::string_view::npos) {
        out += ".0";
    }
}

}  // namespace

// A std::string must not be built from a null pointer; value_ then keeps its default, the null
// kind.
AnalyticsTool::Object::Object(const char* text) {
    if (text != nullptr) {
        value_ = std::string(text);
    }
}

AnalyticsTool::Object::Object(std::vector<std::string> texts) {
    boost::json::array array;
    array.reserve(texts.size());
    for (std::string& text : texts) {
        array.emplace_back(boost::json::string(std::move(text)));
    }
    value_ = Unsent{std::move(array)};
}

// Writes the object as text first, so that AppendJson serves the nested values too, then parses it
// for storage. Null values stay in: a = 1 and b = null give {"a":1,"b":null}, and no pairs give
// {}.
AnalyticsTool::Object::Object(const std::vector<Pair<std::string, Object>>& pairs) {
    std::string json = "{";
    for (const Pair<std::string, Object>& each : pairs) {
        if (json.size() > 1) {
            json += ',';
        }
        AppendJsonString(json, each.First);
        json += ':';
        each.Second.AppendJson(json);
    }
    json += '}';
    value_ = Unsent{boost::json::parse(json)};
}

std::string AnalyticsTool::Object::Text() const {
    if (IsNull()) {
        return {};
    }
    if (const auto* text = std::get_if<std::string>(&value_)) {
        return *text;
    }
    std::string out;
    AppendJson(out);
    return out;
}

std::optional<engine::AnalyticsValue> AnalyticsTool::Object::Sendable() const {
    struct Visitor {
        std::optional<engine::AnalyticsValue> operator()(std::monostate) const { return {}; }
        std::optional<engine::AnalyticsValue> operator()(const std::string& text) const {
            return engine::AnalyticsValue(text);
        }
        std::optional<engine::AnalyticsValue> operator()(std::int64_t whole) const {
            return engine::AnalyticsValue(whole);
        }
        // Needed as its own overload: a 32-bit integer would otherwise convert equally well to the
        // 64-bit and the real ones, and the call would not compile.
        std::optional<engine::AnalyticsValue> operator()(std::int32_t whole) const {
            return engine::AnalyticsValue(static_cast<std::int64_t>(whole));
        }
        std::optional<engine::AnalyticsValue> operator()(double real) const {
            return engine::AnalyticsValue(real);
        }
        std::optional<engine::AnalyticsValue> operator()(float real) const {
            return engine::AnalyticsValue(static_cast<double>(real));
        }
        std::optional<engine::AnalyticsValue> operator()(const Unsent&) const { return {}; }
    };
    return std::visit(Visitor{}, value_);
}

void AnalyticsTool::Object::AppendJson(std::string& out) const {
    struct Visitor {
        std::string& out;
        void operator()(std::monostate) const { out += "null"; }
        void operator()(const std::string& text) const { AppendJsonString(out, text); }
        void operator()(std::int64_t whole) const { out += std::to_string(whole); }
        void operator()(std::int32_t whole) const { out += std::to_string(whole); }
        void operator()(double real) const { AppendReal(out, real); }
        // Stays a float, so 0.1f is logged as 0.1; widened first, it would read
        // 0.10000000149011612.
        void operator()(float real) const { AppendReal(out, real); }
        void operator()(const Unsent& other) const { out += boost::json::serialize(other.json); }
    };
    std::visit(Visitor{out}, value_);
}

void AnalyticsTool::SendDirect(const std::string& name) {
    if (AnalyticsReadiness::Ready()) {
        engine::Platform::Analytics().LogEvent(name, {});
    }
}

void AnalyticsTool::SendDirect(const std::string& name, const std::string& parameter, int value) {
    if (AnalyticsReadiness::Ready()) {
        engine::Platform::Analytics().LogEvent(
            name, {{parameter, engine::AnalyticsValue(static_cast<std::int64_t>(value))}});
    }
}

void AnalyticsTool::LogCustomEvent(const std::string& eventName,
                                   const std::vector<Parameter>& parameters) {
    if (!AnalyticsReadiness::Ready()) {
        engine::Log::Error(
            "AnalyticsTool",
            "LogCustomEvent : the analytics service does not exist, " + eventName + " is not sent");
        return;
    }

    std::vector<engine::AnalyticsParameter> sent;
    sent.reserve(parameters.size());
    for (const Parameter& each : parameters) {
        if (each.Second.IsNull()) {
            continue;
        }
        if (std::optional<engine::AnalyticsValue> value = each.Second.Sendable()) {
            sent.push_back({each.First, std::move(*value)});
        }
    }
    // A list of only nulls, booleans or enumeration members ends here, before the debug line.
    if (sent.empty()) {
        return;
    }

    if (!engine::Log::Enabled()) {
        // No one reads the line: it is not even formed.
        engine::Platform::Analytics().LogEvent(eventName, std::move(sent));
        return;
    }
    // Every non-null value, sendable or not, so the line shows what the builder handed over.
    tsl::ordered_map<std::string, const Object*> logged;
    for (const Parameter& each : parameters) {
        if (!each.Second.IsNull()) {
            // try_emplace keeps the first value of a repeated name, and the map keeps insertion
            // order. The pointers refer into parameters, which outlives the map.
            logged.try_emplace(each.First, &each.Second);
        }
    }
    std::string line = "AnalyticsTool::LogCustomEvent() - name = " + eventName + "{";
    bool first = true;
    for (const auto& [name, value] : logged) {
        if (!first) {
            line += ',';
        }
        first = false;
        AppendJsonString(line, name);
        line += ':';
        value->AppendJson(line);
    }
    line += '}';
    engine::Log::Debug("FBLog", line);
    engine::Platform::Analytics().LogEvent(eventName, std::move(sent));
}
