#include <gtest/gtest.h>

#include <boost/beast/core/buffers_range.hpp>
#include <boost/beast/http/serializer.hpp>
#include <string>

#include "engine/http_request_text.h"

namespace {

namespace beast = boost::beast;
namespace http = boost::beast::http;
using Request = http::request<http::string_body>;

std::string Serialized(const Request& request) {
    std::string text;
    http::request_serializer<http::string_body> serializer{request};
    beast::error_code ec;
    while (!serializer.is_done()) {
        std::size_t taken = 0;
        serializer.next(ec, [&text, &taken](beast::error_code&, const auto& buffers) {
            for (const auto buffer : beast::buffers_range_ref(buffers)) {
                text.append(static_cast<const char*>(buffer.data()), buffer.size());
                taken += buffer.size();
            }
        });
        EXPECT_FALSE(ec) << ec.message();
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
    request.keep_alive(keepAlive);
    for (const auto& [name, value] : fields) {
        request.set(name, value);
    }
    request.body() = std::move(body);
    if (withLength) {
        request.prepare_payload();
    }
    return request;
}

TEST(HttpRequestTextTest, MatchesTheSerializerByteForByte) {
    const std::string longBody(70000, 'x');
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
        SCOPED_TRACE(std::string(request.method_string()) + " " + std::string(request.target()));
        EXPECT_EQ(engine::detail::RequestText(request), Serialized(request));
    }
}

}  // namespace
