/*
 * Builds the bytes of an HTTP request in a single string, either from a Beast message or from
 * loose parts. Both routes work in two passes: the first adds up the exact size, the second copies
 * each piece through a moving pointer. The copy has no bounds check, so a piece added to one pass
 * has to be added to the other too. The parts route first looks for fields it leaves to Beast and
 * gives up on them before touching the output.
 */
#include "engine/http_request_text.h"

#include <charconv>
#include <cstring>
#include <string_view>

#include "engine/ascii.h"

namespace engine::detail {

// Made in one piece of the right size: the serializer's walk over its sequence of buffers cost a
// small request more than the system call that sends it.
std::string RequestText(const boost::beast::http::request<boost::beast::http::string_body>& message) {
    const std::string_view method = message.method_string();
    const std::string_view target = message.target();
    constexpr std::string_view kSeparator = ": ";
    constexpr std::string_view kLineEnd = "\r\n";
    const unsigned version = message.version();
    // Version 11 gives the digits 1 and 1, so the text reads " HTTP/1.1". The array has no closing
    // zero, which is why its size is passed along with it.
    const char versionText[] = {' ', 'H', 'T', 'T', 'P', '/', static_cast<char>('0' + version / 10),
                                '.', static_cast<char>('0' + version % 10)};
    // One line end closes the start line, the other is the blank line before the body.
    size_t size = method.size() + 1 + target.size() + sizeof versionText + kLineEnd.size() +
                  kLineEnd.size() + message.body().size();
    for (const auto& field : message.base()) {
        size += field.name_string().size() + kSeparator.size() + field.value().size() +
                kLineEnd.size();
    }
    std::string text(size, '\0');
    char* out = text.data();
    const auto put = [&out](std::string_view piece) {
        std::memcpy(out, piece.data(), piece.size());
        out += piece.size();
    };
    put(method);
    *out++ = ' ';
    put(target);
    put({versionText, sizeof versionText});
    put(kLineEnd);
    for (const auto& field : message.base()) {
        put(field.name_string());
        put(kSeparator);
        put(field.value());
        put(kLineEnd);
    }
    put(kLineEnd);
    put(message.body());
    return text;
}

namespace {

// Gives a view into `value`, not a copy; a value of blanks alone becomes empty.
std::string_view Trimmed(std::string_view value) {
    const auto blank = [](char c) { return c == ' ' || c == '\t'; };
    while (!value.empty() && blank(value.front())) {
        value.remove_prefix(1);
    }
    while (!value.empty() && blank(value.back())) {
        value.remove_suffix(1);
    }
    return value;
}

}  // namespace

std::optional<std::string> RequestText(const RequestParts& parts) {
    std::string text;
    if (!WriteRequestText(parts, text)) {
        return std::nullopt;
    }
    return text;
}

bool WriteRequestText(const RequestParts& parts, std::string& text) {
    constexpr std::string_view kSeparator = ": ";
    constexpr std::string_view kLineEnd = "\r\n";
    constexpr std::string_view kVersion = " HTTP/1.1";
    struct Field {
        std::string_view name;
        std::string_view value;
        bool sent = true;  // false once a caller's field of the same name replaces it
    };
    Field own[] = {{"Host", parts.host}, {"User-Agent", "Runway"}, {"Connection", "close"}};
    own[2].sent = !parts.keepAlive;
    // Runs to its end before `text` is touched, so a refusal leaves the caller's string as it was.
    for (const auto& [name, value] : parts.fields) {
        for (const std::string_view rule : {"Connection", "Content-Length", "Transfer-Encoding"}) {
            if (Ascii::EqualsNoCase(name, rule)) {
                return false;
            }
        }
        // A caller's "host", in any case, switches off the built-in Host; the field is then
        // written once, among the caller's own and in the caller's spelling.
        for (Field& field : own) {
            if (Ascii::EqualsNoCase(name, field.name)) {
                field.sent = false;
            }
        }
    }
    // Room for the 20 digits of the largest 64-bit size. `lengthText` points in here, so the
    // buffer has to live until the copy below.
    char length[24];
    std::string_view lengthText;
    if (parts.announceLength) {
        const auto end = std::to_chars(length, length + sizeof length, parts.body.size()).ptr;
        lengthText = {length, static_cast<size_t>(end - length)};
    }

    const auto fieldSize = [&](std::string_view name, std::string_view value) {
        return name.size() + kSeparator.size() + value.size() + kLineEnd.size();
    };
    // For GET and "/a" with no body this starts at 3 + 1 + 2 + 9 + 2 + 2 = 19 bytes, before any
    // field.
    size_t size = parts.method.size() + 1 + parts.target.size() + kVersion.size() +
                  kLineEnd.size() + kLineEnd.size() + parts.body.size();
    for (const Field& field : own) {
        size += field.sent ? fieldSize(field.name, field.value) : 0;
    }
    for (const auto& [name, value] : parts.fields) {
        // Trimmed here as in the copy below: counting the raw value would leave the string longer
        // than what is written.
        size += fieldSize(name, Trimmed(value));
    }
    if (parts.announceLength) {
        size += fieldSize("Content-Length", lengthText);
    }

    // Every byte is written over: what the room held before does not matter.
    text.resize(size);
    char* out = text.data();
    const auto put = [&out](std::string_view piece) {
        std::memcpy(out, piece.data(), piece.size());
        out += piece.size();
    };
    const auto putField = [&](std::string_view name, std::string_view value) {
        put(name);
        put(kSeparator);
        put(value);
        put(kLineEnd);
    };
    put(parts.method);
    *out++ = ' ';
    put(parts.target);
    put(kVersion);
    put(kLineEnd);
    for (const Field& field : own) {
        if (field.sent) {
            putField(field.name, field.value);
        }
    }
    for (const auto& [name, value] : parts.fields) {
        putField(name, Trimmed(value));
    }
    if (parts.announceLength) {
        putField("Content-Length", lengthText);
    }
    put(kLineEnd);
    put(parts.body);
    return true;
}

}  // namespace engine::detail
