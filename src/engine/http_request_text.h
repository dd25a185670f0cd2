#pragma once
// A request's bytes as they go on the wire, made without Beast's serializer.

#include <boost/beast/http/message.hpp>
#include <boost/beast/http/string_body.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace engine::detail {

// The request as Beast's serializer writes it when the body has a length rather than chunks:
// the start line, each field as it is stored, the blank line and the body. Not for a chunked
// message.
std::string RequestText(const boost::beast::http::request<boost::beast::http::string_body>& message);

// What a request is made of before it is sent: the start line's method and target, the Host
// field, whether the connection is to be kept, the caller's own fields (one per name, whatever
// its case) and the body, with its length announced or not.
struct RequestParts {
    std::string_view method;  // as the start line spells it
    std::string_view target;
    std::string_view host;
    bool keepAlive = true;
    const std::vector<std::pair<std::string, std::string>>& fields;
    std::string_view body;
    bool announceLength = false;
};

// The HTTP/1.1 request Beast's message would carry for these parts, byte for byte: Host, then
// "User-Agent: Runway", then "Connection: close" unless kept, each replaced by a caller's field
// of its name, which goes last with the caller's others, values trimmed of spaces and tabs as
// Beast trims them; then the announced Content-Length. Nothing when a caller's field is one
// whose rules Beast applies itself (Connection, Content-Length, Transfer-Encoding): such a
// request is made as Beast's message.
std::optional<std::string> RequestText(const RequestParts& parts);
// The same written over `text`, whose room it keeps; false, with `text` as it was, where
// RequestText gives nothing.
bool WriteRequestText(const RequestParts& parts, std::string& text);

}  // namespace engine::detail
