/*
 * Checks that request text built directly by the engine equals, byte for byte, what Beast's
 * serializer produces for the same request. Serialized gives the reference text. One test hands
 * the same message to both sides; another hands parts to the engine and turns those parts into a
 * message for Beast. The last covers the field names for which the parts form declines and leaves
 * its output alone.
 */
#include <gtest/gtest.h>

#include <boost/beast/core/buffers_range.hpp>
#include <boost/beast/http/serializer.hpp>
#include <optional>
#include <string>
#include <vector>

#include "engine/http_request_text.h"

namespace {

namespace beast = boost::beast;
namespace http = boost::beast::http;
using Request = http::request<http::string_body>;

// Drives the serializer by hand, with a string in place of a socket: next offers some buffers,
// they are copied, and consume reports how much was taken. The serializer keeps a reference to the
// request, which has to live through the loop.
std::string Serialized(const Request& request) {
    std::string text;
    http::request_serializer<http::string_body> serializer{request};
    beast::error_code ec;
    while (!serializer.is_done()) {
        std::size_t taken = 0;
        // The type of the buffer sequence changes between the stages of a message, hence the
        // generic parameter.
        serializer.next(ec, [&text, &taken](beast::error_code&, const auto& buffers) {
            for (const auto buffer : beast::buffers_range_ref(buffers)) {
                text.append(static_cast<const char*>(buffer.data()), buffer.size());
                taken += buffer.size();
            }
        });
        // Not an ASSERT, because those return without a value and this function returns a string.
        EXPECT_FALSE(ec) << ec.message();
        // Without this, next would offer the same bytes again and the loop would not end.
        serializer.consume(taken);
    }
    return text;
}

Request Make(http::verb verb, std::string target, unsigned version, bool keepAlive,
             std::string body, std::initializer_list<std::pair<std::string, std::string>> fields,
             bool withLength) {
    Request request{verb, std::move(target), version};
    request.set(http::field::host, "127.0.0.1:8080");
    request.set(http::field::user_agent, "Runway");
    // Writes a Connection field only where the wish differs from the version's default: "close"
    // for false in HTTP/1.1, "keep-alive" for true in HTTP/1.0.
    request.keep_alive(keepAlive);
    for (const auto& [name, value] : fields) {
        request.set(name, value);
    }
    request.body() = std::move(body);
    if (withLength) {
        // Has to follow the body, whose size it reads. An empty body gets "Content-Length: 0" for
        // POST and PUT, but no such field for GET.
        request.prepare_payload();
    }
    return request;
}

TEST(HttpRequestTextTest, MatchesTheSerializerByteForByte) {
    const std::string longBody(70000, 'x');
    // The version is written as 11 for HTTP/1.1 and 10 for HTTP/1.0; the HEAD request is the one
    // 1.0 case, so it covers the explicit keep-alive field.
    const Request cases[] = {
        Make(http::verb::get, "/v1/status", 11, true, "null", {{"Cache-Control", "no-cache"}},
             true),
        Make(http::verb::get, "/v1/account?user_id=a%20b", 11, true, "", {}, false),
        Make(http::verb::post, "/v2/mail", 11, false, R"({"session":"s"})",
             {{"Content-Type", "application/json; charset=utf-8"}, {"X-Custom", ""}}, true),
        Make(http::verb::put, "/", 11, true, "", {}, true),  // an empty body announced as 0
        Make(http::verb::head, "/content/a.zip", 10, true, "", {{"Range", "bytes=0-"}}, false),
        Make(http::verb::delete_, "/v1/room/3", 11, true, longBody, {}, true),
    };
    for (const Request& request : cases) {
        // Names the failing case by method and target, as the compared texts may be 70000 bytes
        // long.
        SCOPED_TRACE(std::string(request.method_string()) + " " + std::string(request.target()));
        EXPECT_EQ(engine::detail::RequestText(request), Serialized(request));
    }
}

using Fields = std::vector<std::pair<std::string, std::string>>;

// The message a web request made of these parts before its bytes were made straight from them.
Request AsMessage(http::verb verb, const engine::detail::RequestParts& parts) {
    Request request{verb, std::string(parts.target), 11};
    request.set(http::field::host, std::string(parts.host));
    request.set(http::field::user_agent, "Runway");
    request.keep_alive(parts.keepAlive);
    for (const auto& [name, value] : parts.fields) {
        // Setting a field removes an earlier one of the same name, whatever its case, and appends
        // the new one. So the caller's "user-agent" and "HOST" push out the two set above, and
        // that request lists user-agent, X-A, HOST.
        request.set(name, value);
    }
    request.body() = std::string(parts.body);
    if (parts.announceLength) {
        request.prepare_payload();
    }
    return request;
}

TEST(HttpRequestTextTest, PartsMakeTheBytesTheirMessageWould) {
    struct Case {
        http::verb verb;
        bool keepAlive;
        Fields fields;
        std::string body;
        // Separate from the body being empty: an empty POST that announces its length carries a
        // zero, one that does not carries no length at all.
        bool announceLength;
    };
    const std::vector<Case> cases = {
        {http::verb::get, true, {{"Cache-Control", "no-cache"}}, "null", true},
        {http::verb::get, true, {}, "", false},
        {http::verb::post, true, {{"Content-Type", "application/json; charset=UTF-8"}}, "{}", true},
        {http::verb::post, false, {}, "", true},  // an empty body announced as 0, and a close
        {http::verb::put, true, {{"X-Empty", ""}}, "", true},
        {http::verb::delete_, true, {}, std::string(70000, 'x'), true},
        {http::verb::head, false, {{"Range", "bytes=0-"}}, "", false},
        // A caller's own Host and User-Agent take the place of ours, at the end, in their case;
        // values lose the spaces and tabs around them.
        {http::verb::get, true, {{"user-agent", " Tester\t"}, {"X-A", "1"}, {"HOST", "a.b"}}, "",
         false},
    };
    // Written over one room from case to case, as a renewed request writes them: a longer text
    // before a shorter leaves nothing of itself behind.
    std::string room;
    // The short HEAD request comes right after the DELETE with 70000 bytes, which is where
    // leftovers in the room would show.
    for (const Case& c : cases) {
        const engine::detail::RequestParts parts{.method = http::to_string(c.verb),
                                                 .target = "/v1/status?session=a%20b",
                                                 .host = "127.0.0.1:8080",
                                                 .keepAlive = c.keepAlive,
                                                 .fields = c.fields,
                                                 .body = c.body,
                                                 .announceLength = c.announceLength};
        SCOPED_TRACE(std::string(http::to_string(c.verb)) + " with " +
                     std::to_string(c.fields.size()) + " fields");
        const std::optional<std::string> text = engine::detail::RequestText(parts);
        // Fatal, because the lines below read the optional's value.
        ASSERT_TRUE(text);
        EXPECT_EQ(*text, Serialized(AsMessage(c.verb, parts)));
        ASSERT_TRUE(engine::detail::WriteRequestText(parts, room));
        // The text has just been matched against Beast, so comparing with it is enough for the
        // second way of writing.
        EXPECT_EQ(room, *text);
    }
}

TEST(HttpRequestTextTest, FieldsWithBeastsOwnRulesAreLeftToTheMessage) {
    // Beast handles these three itself when it sets keep-alive or the payload length. Each is
    // spelled in a different case, so the match must ignore case.
    for (const char* name : {"connection", "Content-Length", "TRANSFER-ENCODING"}) {
        // The refused name comes second, after a field that could be written. Output begun before
        // all names were looked at would show in the room.
        const Fields fields = {{"X-A", "1"}, {name, "x"}};
        const engine::detail::RequestParts parts{
            .method = "GET", .target = "/", .host = "h", .fields = fields};
        EXPECT_FALSE(engine::detail::RequestText(parts)) << name;
        std::string room = "kept";
        EXPECT_FALSE(engine::detail::WriteRequestText(parts, room)) << name;
        EXPECT_EQ(room, "kept") << name;
    }
}

}  // namespace
