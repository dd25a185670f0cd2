#pragma once
// An answer's envelope, and the few values a handler reads from it, taken straight from the
// answer's text without its tree: for small answers read for a field or two, where making the
// tree (an object per level, a string per value, all freed again at once) costs more than the
// reading.
//
// What the scan gives is what the tree gives: the same text is refused (the parser's own rules,
// its depth limit included), a key given twice in one object counts by its last value, and the
// code reads as NetworkManager::ReadEnvelope reads it. Where the tree would hold something the
// scan does not keep (an object or an array at a path, a path through a value that is no object)
// it says so, and the caller asks the tree.

#include <array>
#include <boost/json/value.hpp>
#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace requests {

// The code of an envelope as an int: an integer, a number with no fraction or the text of an
// integer (spaces around it allowed); none for anything else, and for a code the int cannot hold
// (4294967296 would otherwise narrow to 0 and read as success).
std::optional<int> EnvelopeCode(const boost::json::value& value);
std::optional<int> EnvelopeCodeText(std::string_view text);

// Object keys from the top of the answer, at most kMostKeys of them.
struct ScanPath {
    static constexpr std::size_t kMostKeys = 4;
    std::array<std::string_view, kMostKeys> keys{};
    std::size_t size = 0;

    constexpr ScanPath() = default;
    constexpr ScanPath(std::initializer_list<std::string_view> path) {
        for (const std::string_view key : path) {
            if (size < kMostKeys) {
                keys[size++] = key;
            }
        }
    }
};

// The value at a path, as the tree holds it there.
struct ScannedValue {
    enum class Is {
        Absent,  // no such key
        Scalar,  // a string, number, bool or null
        Other,   // an object or array, or a key under a value that is no object: ask the tree
    };
    ScannedValue() = default;
    // A string's text may point into its own `kept`, which a copy would leave behind.
    ScannedValue(const ScannedValue&) = delete;
    ScannedValue& operator=(const ScannedValue&) = delete;

    Is is = Is::Absent;
    // A scalar's kind and value: a string's in `text`, a number's or bool's in its own field.
    boost::json::kind kind = boost::json::kind::null;
    std::int64_t int64 = 0;
    std::uint64_t uint64 = 0;
    double number = 0.0;
    bool flag = false;
    // A string's text where it stands in the scanned text, which must outlive the value; or, when
    // the parser gave it unescaped or in parts, in `kept`. A handler that keeps it copies it once,
    // where it keeps it.
    std::string_view text;
    std::string kept;

    // The scalar as the tree's value; a string's without its text. Only for a scalar.
    boost::json::value Value() const;
    // The value's text as JsonScalarText gives it for a scalar (a string as it is, a number in
    // decimal, a bool as "True" or "False"); none when absent or null. Not for Other, whose text
    // only the tree has.
    std::optional<std::string> TakeScalarText() const;
    // The same text as a view, "" where TakeScalarText gives none: a string's where it stands,
    // a number's or bool's written into `room`.
    std::string_view ScalarText(std::string& room) const;
};

struct ScannedAnswer {
    bool object = false;      // the text is one JSON object
    std::optional<int> code;  // its "code", as EnvelopeCode reads it
};

constexpr std::size_t kMostScanPaths = 15;

// The paths of a scan made ready for it: the different keys asked at each level, each with the
// paths that ask it, so that a key read is held once against each of them. Made once for a
// handler's constant paths (at most kMostScanPaths of them; the rest are not read), whose keys'
// texts it keeps by reference.
class ScanPlan {
public:
    using Mask = std::uint32_t;  // one bit per path, the envelope's code first
    static_assert(kMostScanPaths + 1 <= 32);

    // One key asked at a level, and the paths asking it there.
    struct Key {
        std::string_view text;
        Mask paths = 0;
        Mask ends = 0;       // those of `paths` whose last key it is
        bool plain = false;  // printable ASCII with no quote or backslash: as a JSON text reads it
    };

    explicit ScanPlan(std::span<const ScanPath> paths);

    // The caller's paths.
    std::size_t Size() const { return size_; }
    // Every path that names a key, the code's included.
    Mask All() const { return all_; }
    // The keys at `level`, in the order of the first path asking each: the order the server
    // writes them in, as the paths follow it.
    std::span<const Key> KeysAt(std::size_t level) const {
        return std::span<const Key>(levels_[level]).first(counts_[level]);
    }

private:
    std::array<std::array<Key, kMostScanPaths + 1>, ScanPath::kMostKeys> levels_{};
    std::array<std::uint8_t, ScanPath::kMostKeys> counts_{};
    Mask all_ = 0;
    std::size_t size_ = 0;
};

// At most kMostScanPaths paths; `values` has room for one value per path, as made (absent), and
// is written in their order. A string value may point into `text`: it is read while the text is
// kept.
ScannedAnswer ScanAnswer(std::string_view text, const ScanPlan& plan,
                         std::span<ScannedValue> values);
ScannedAnswer ScanAnswer(std::string_view text, std::span<const ScanPath> paths = {},
                         std::span<ScannedValue> values = {});
// The same reading for a plain text only (strings with no escape, well-formed UTF-8,
// integers of up to 18 digits, no deep nesting): none for any other text, which only the general
// parse in ScanAnswer reads. Where it reads, it reads as ScanAnswer does.
std::optional<ScannedAnswer> ScanPlainAnswer(std::string_view text, const ScanPlan& plan,
                                             std::span<ScannedValue> values);
std::optional<ScannedAnswer> ScanPlainAnswer(std::string_view text,
                                             std::span<const ScanPath> paths = {},
                                             std::span<ScannedValue> values = {});

}  // namespace requests
