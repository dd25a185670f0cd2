// The response envelope: any answer text either gives the integer its "code" denotes, or is
// refused. A code that does not denote an int exactly (out of range, a fraction, not finite,
// not the text of one) must never come back as some other number, least of all as 0, success.

#include <array>
#include <charconv>
#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <utility>

#include <boost/json.hpp>

#include "core/TolerantConverters.h"
#include "fuzz_target.h"
#include "net/NetworkManager.h"
#include "net/requests/AnswerScan.h"
#include "support/targets.h"

namespace fuzz {

namespace {

// The int a JSON code stands for, if it stands for one exactly.
std::optional<int> Denoted(const boost::json::value& code) {
    constexpr std::int64_t kMin = std::numeric_limits<int>::min();
    constexpr std::int64_t kMax = std::numeric_limits<int>::max();
    if (code.is_int64()) {
        const std::int64_t v = code.get_int64();
        return v >= kMin && v <= kMax ? std::optional<int>(static_cast<int>(v)) : std::nullopt;
    }
    if (code.is_uint64()) {
        const std::uint64_t v = code.get_uint64();
        return v <= static_cast<std::uint64_t>(kMax) ? std::optional<int>(static_cast<int>(v))
                                                     : std::nullopt;
    }
    if (code.is_double()) {
        const double v = code.get_double();
        if (!(v >= static_cast<double>(kMin) && v <= static_cast<double>(kMax))) {
            return std::nullopt;
        }
        const int whole = static_cast<int>(v);
        return static_cast<double>(whole) == v ? std::optional<int>(whole) : std::nullopt;
    }
    if (code.is_string()) {
        std::string_view text = code.get_string();
        while (!text.empty() && text.front() == ' ') {
            text.remove_prefix(1);
        }
        while (!text.empty() && text.back() == ' ') {
            text.remove_suffix(1);
        }
        int v = 0;
        const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), v);
        if (!text.empty() && error == std::errc() && end == text.data() + text.size()) {
            return v;
        }
    }
    return std::nullopt;
}

// Paths a handler reads its answer at, the status answer's among them: through objects, a key
// asked by two paths, a path ending where another goes on.
const requests::ScanPath kPaths[] = {
    {"msg"},
    {"msg", "server_status", "kor_link"},
    {"msg", "server_status", "global_link"},
    {"msg", "a"},
    {"msg", "a", "b"},
    {"code"},
    {"list", "0"},
};
const requests::ScanPlan kPlan(kPaths);

// What the tree holds at `path`, as the scan tells it: its kind of place, and a scalar's text.
std::pair<requests::ScannedValue::Is, std::optional<std::string>> TreeAt(
    const boost::json::value& root, const requests::ScanPath& path) {
    using Is = requests::ScannedValue::Is;
    const boost::json::value* at = &root;
    for (std::size_t i = 0; i < path.size; ++i) {
        const boost::json::object* object = at->if_object();
        if (object == nullptr) {
            return {Is::Other, std::nullopt};
        }
        at = object->if_contains(path.keys[i]);
        if (at == nullptr) {
            return {Is::Absent, std::nullopt};
        }
    }
    if (at->is_object() || at->is_array()) {
        return {Is::Other, std::nullopt};
    }
    return {Is::Scalar, JsonScalarText(*at)};
}

}  // namespace

void SetUpEnvelope() {}

void OneEnvelope(Bytes input) {
    const std::string answer(Text(input));
    const std::optional<NetworkManager::Envelope> envelope = NetworkManager::ReadEnvelope(answer);

    boost::system::error_code error;
    const boost::json::value root = boost::json::parse(answer, error);
    const boost::json::object* object = error ? nullptr : root.if_object();
    const boost::json::value* code = object != nullptr ? object->if_contains("code") : nullptr;
    const std::optional<int> denoted = code != nullptr ? Denoted(*code) : std::nullopt;

    Require(envelope.has_value() == denoted.has_value(),
            "an envelope is read exactly when its code denotes an int");
    // The scan that handlers read small answers with, its plain reading first: the same verdict
    // and code as the tree, whichever of its readings took the text.
    const requests::ScannedAnswer scanned = requests::ScanAnswer(answer);
    Require(scanned.object == (object != nullptr), "the scan sees an object where the tree does");
    Require(scanned.code == denoted, "the scan reads the code the tree holds");
    // And with paths, the values a handler reads where the tree holds them.
    std::array<requests::ScannedValue, std::size(kPaths)> values;
    const requests::ScannedAnswer withPaths = requests::ScanAnswer(answer, kPlan, values);
    Require(withPaths.object == scanned.object && withPaths.code == scanned.code,
            "the scan with paths gives the same verdict and code");
    if (object != nullptr) {
        for (std::size_t i = 0; i < std::size(kPaths); ++i) {
            const auto [is, text] = TreeAt(root, kPaths[i]);
            Require(values[i].is == is, "the scan finds a path's value where the tree has it");
            Require(is != requests::ScannedValue::Is::Scalar || values[i].TakeScalarText() == text,
                    "the scan reads a scalar at a path as the tree holds it");
        }
    }
    if (!envelope || !denoted) {
        return;
    }
    Require(envelope->code == *denoted, "the envelope's code is the int its JSON denotes");
    Require(envelope->root == root, "the envelope keeps the answer as it was parsed");
    const boost::json::value* msg = object->if_contains("msg");
    Require(msg != nullptr ? envelope->Msg() == *msg : envelope->Msg().is_null(),
            "the envelope's msg is the answer's, or null");
}

}  // namespace fuzz
