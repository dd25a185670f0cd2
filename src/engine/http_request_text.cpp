#include "engine/http_request_text.h"

#include <cstring>
#include <string_view>

namespace engine::detail {

// Made in one piece of the right size: the serializer's walk over its sequence of buffers cost a
// small request more than the system call that sends it.
std::string RequestText(const boost::beast::http::request<boost::beast::http::string_body>& message) {
    const std::string_view method = message.method_string();
    const std::string_view target = message.target();
    constexpr std::string_view kSeparator = ": ";
    constexpr std::string_view kLineEnd = "\r\n";
    const unsigned version = message.version();
    const char versionText[] = {' ', 'H', 'T', 'T', 'P', '/', static_cast<char>('0' + version / 10),
                                '.', static_cast<char>('0' + version % 10)};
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

}  // namespace engine::detail
