#pragma once
// For the engine's own sources: an HTTP answer of the plain kind read whole in one pass, for the
// small answers of a kept connection, which come in one packet. Beast's parser, resumable and
// ready for every form the protocol allows, cost such an answer more than the rest of its
// handling; this one knows only the forms that leave nothing to decide, and says no to
// everything else, which then goes to Beast's parser from its first byte as before.
//
// Plain: "HTTP/1.1", a status of 200 to 599 with a body (not 204 or 304), a reason of printable
// ASCII, at most kMostPlainFields fields, each a token name, a colon and a value of printable
// ASCII and tabs, one Content-Length of digits, no Transfer-Encoding, Upgrade or
// Proxy-Connection, a Connection of "keep-alive" at most, the head within kMostPlainHead bytes,
// and exactly the announced body after it: nothing missing, nothing beyond. What it gives then
// is what Beast's parser gives for the same bytes: values trimmed of spaces and tabs, names as
// written, the connection kept.

#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>
#include <utility>

namespace engine::detail {

struct PlainAnswer {
    static constexpr std::size_t kMostPlainFields = 16;
    static constexpr std::size_t kMostPlainHead = 8 * 1024;

    int status = 0;
    std::string_view reason;
    std::array<std::pair<std::string_view, std::string_view>, kMostPlainFields> fields{};
    std::size_t fieldCount = 0;
    std::uint64_t contentLength = 0;
    std::string_view body;  // the last contentLength bytes of what was read
};

// True, with `answer` pointing into `bytes`, when `bytes` is exactly one whole plain answer.
bool ReadPlainAnswer(std::string_view bytes, PlainAnswer& answer);

}  // namespace engine::detail
