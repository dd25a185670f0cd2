#pragma once
// A request's bytes as they go on the wire, made without Beast's serializer.

#include <boost/beast/http/message.hpp>
#include <boost/beast/http/string_body.hpp>
#include <string>

namespace engine::detail {

// The request as Beast's serializer writes it when the body has a length rather than chunks:
// the start line, each field as it is stored, the blank line and the body. Not for a chunked
// message.
std::string RequestText(const boost::beast::http::request<boost::beast::http::string_body>& message);

}  // namespace engine::detail
