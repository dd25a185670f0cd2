// The one-pass reading of a plain answer against Beast's parser on the same bytes: where it takes
// an answer it gives what the parser gives, and it leaves every other answer to the parser.

#include <gtest/gtest.h>

#include <boost/beast/http.hpp>
#include <string>
#include <utility>
#include <vector>

#include "engine/web_request_answer.h"

namespace {

namespace http = boost::beast::http;
using engine::detail::PlainAnswer;
using engine::detail::ReadPlainAnswer;

// Only narrows the view, so the result points into the argument's bytes and must not outlive them.
// A value that is all blanks, such as " \t ", is used up by the first loop, and the empty check
// then keeps the second from calling back() on nothing. The parser's field values go through this
// before they are compared, so blanks it may keep round a value make no difference.
std::string_view Trimmed(std::string_view value) {
    while (!value.empty() && (value.front() == ' ' || value.front() == '\t')) {
        value.remove_prefix(1);
    }
    while (!value.empty() && (value.back() == ' ' || value.back() == '\t')) {
        value.remove_suffix(1);
    }
    return value;
}

TEST(PlainAnswer, GivesWhatBeastsParserGivesOrLeavesItToIt) {
    // `plain` is the verdict ReadPlainAnswer must give for `bytes`. A false verdict is the whole
    // check for that case; a true one leads on to the comparison with the parser.
    struct Case {
        std::string bytes;
        bool plain;
    };
    const std::string filler(70, 'f');
    // The literal "a\x01" "b" is split because a hex escape takes in every hex digit that follows
    // it: "\x01b" would be the single byte 0x1B.
    std::vector<Case> cases = {
        {"HTTP/1.1 200 OK\r\nServer: runway-devserver\r\nContent-Type: application/json\r\n"
         "Content-Length: 11\r\n\r\n{\"code\":0}\n",
         true},
        {"HTTP/1.1 200 OK\r\nContent-Length: 0\r\n\r\n", true},
        {"HTTP/1.1 404 Not Found\r\ncontent-length: 3\r\n\r\nno!", true},
        {"HTTP/1.1 599 \r\nContent-Length: 1\r\n\r\nx", true},
        {"HTTP/1.1 500 Server\tError\r\nContent-Length: 1\r\n\r\nx", true},
        {"HTTP/1.1 200 OK\r\nX-Empty:\r\nX-Blank: \t \r\nX-Pad: \t a b\t \r\n"
         "Connection: Keep-Alive\r\nContent-Length: 2\r\n\r\nok",
         true},
        {"HTTP/1.1 201 Created\r\nX-Odd!#$%&'*+-.^_`|~9: v:w\r\nContent-Length:5\r\n\r\nhello",
         true},
        // left to the parser: other versions, codes and bodies that end otherwise
        {"HTTP/1.0 200 OK\r\nContent-Length: 2\r\n\r\nok", false},
        {"HTTP/1.1 100 Continue\r\n\r\n", false},
        {"HTTP/1.1 204 No Content\r\nContent-Length: 0\r\n\r\n", false},
        {"HTTP/1.1 304 Not Modified\r\n\r\n", false},
        {"HTTP/1.1 600 Odd\r\nContent-Length: 0\r\n\r\n", false},
        {"HTTP/1.1 20x OK\r\nContent-Length: 0\r\n\r\n", false},
        {"HTTP/1.1 200\r\nContent-Length: 0\r\n\r\n", false},
        {"HTTP/1.1 200 OK\r\n\r\nto the end", false},
        {"HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\n2\r\nok\r\n0\r\n\r\n", false},
        {"HTTP/1.1 200 OK\r\nConnection: close\r\nContent-Length: 2\r\n\r\nok", false},
        {"HTTP/1.1 200 OK\r\nProxy-Connection: keep-alive\r\nContent-Length: 2\r\n\r\nok", false},
        {"HTTP/1.1 101 Switching\r\nUpgrade: websocket\r\n\r\n", false},
        // lengths that are not one plain count, and bodies that are not all there or more
        {"HTTP/1.1 200 OK\r\nContent-Length: 2\r\nContent-Length: 2\r\n\r\nok", false},
        {"HTTP/1.1 200 OK\r\nContent-Length: +2\r\n\r\nok", false},
        {"HTTP/1.1 200 OK\r\nContent-Length: 2 2\r\n\r\nok", false},
        {"HTTP/1.1 200 OK\r\nContent-Length: 9999999999999999\r\n\r\nok", false},
        {"HTTP/1.1 200 OK\r\nContent-Length: 5\r\n\r\nok", false},
        {"HTTP/1.1 200 OK\r\nContent-Length: 2\r\n\r\nokHTTP/1.1 200 OK\r\n", false},
        // what the protocol allows or forbids in forms this reading does not follow
        {"HTTP/1.1 200 OK\r\nX-Fold: a\r\n b\r\nContent-Length: 2\r\n\r\nok", false},
        {"HTTP/1.1 200 OK\nContent-Length: 2\n\nok", false},
        {"HTTP/1.1 200 OK\r\nX-Bad\r: 1\r\nContent-Length: 2\r\n\r\nok", false},
        {"HTTP/1.1 200 OK\r\nX Space: 1\r\nContent-Length: 2\r\n\r\nok", false},
        {"HTTP/1.1 200 OK\r\nX-Colon : 1\r\nContent-Length: 2\r\n\r\nok", false},
        {"HTTP/1.1 200 OK\r\n: none\r\nContent-Length: 2\r\n\r\nok", false},
        {"HTTP/1.1 200 OK\r\nX-Text: caf\xC3\xA9\r\nContent-Length: 2\r\n\r\nok", false},
        {"HTTP/1.1 200 \xC3\xA9\r\nContent-Length: 2\r\n\r\nok", false},
        {"HTTP/1.1 200 OK\r\nX-Ctl: a\x01" "b\r\nContent-Length: 2\r\n\r\nok", false},
        {"HTTP/1.1 200 OK\r\nX-Filler: " + std::string(9000, 'f') + "\r\nContent-Length: 2\r\n\r\nok",
         false},
        {[&] {
             std::string many = "HTTP/1.1 200 OK\r\n";
             // Seventeen fields of 77 or 78 bytes come to about 1.3 KB, far less than the
             // 9000-byte value in the case above, so what marks this answer is its number of
             // fields: 18 with Content-Length.
             for (int i = 0; i < 17; ++i) {
                 many += "X-" + std::to_string(i) + ": " + filler + "\r\n";
             }
             return many + "Content-Length: 2\r\n\r\nok";
         }(),
         false},
        {"", false},
        {"<html>busy</html>", false},
    };
    // Every odd byte at every place of values and reasons of every length around a word's
    // eight: a tab is text, the others are not.
    for (std::size_t size = 1; size <= 17; ++size) {
        // Sizes 1 to 17 give 153 placements, from the first byte of a word to the last, and reach
        // one byte past two full words of eight. With six odd bytes, each put once in a value and
        // once in a reason, that adds 1836 cases.
        for (std::size_t at = 0; at < size; ++at) {
            // 0x1F and 0x7F sit just outside the printable range 0x20 to 0x7E, 0x80 is the first
            // byte above ASCII, and a stray CR or LF would break the line.
            for (const char odd : {'\t', '\x1F', '\x7F', '\x80', '\n', '\r'}) {
                std::string word(size, 'w');
                word[at] = odd;
                const bool text = odd == '\t';
                cases.push_back({"HTTP/1.1 200 OK\r\nX-A: " + word + "\r\nContent-Length: 2\r\n\r\nok",
                                 text});
                cases.push_back({"HTTP/1.1 200 " + word + "\r\nContent-Length: 2\r\n\r\nok", text});
            }
        }
    }
    for (const Case& c : cases) {
        // Cut to 120 bytes so that a failure in the 9000-byte case stays readable; substr(0, ...)
        // is also valid on the empty case.
        SCOPED_TRACE(c.bytes.substr(0, 120));
        PlainAnswer answer;
        const bool plain = ReadPlainAnswer(c.bytes, answer);
        ASSERT_EQ(plain, c.plain);
        // After a refusal nothing in `answer` is looked at, and the parser is not run, since it
        // may well accept the same bytes.
        if (!plain) {
            continue;
        }
        http::response_parser<http::string_body> parser;
        // Without eager, put() may return once the header is read, and is_done() would then fail
        // for an answer with a body.
        parser.eager(true);
        // With the header limit raised and the body limit lifted, an error from the parser speaks
        // of the form of the bytes and not of their size.
        parser.header_limit(64 * 1024);
        parser.body_limit(boost::none);
        boost::beast::error_code ec;
        const std::size_t used = parser.put(boost::asio::buffer(c.bytes), ec);
        ASSERT_FALSE(ec) << ec.message();
        ASSERT_TRUE(parser.is_done());
        // The answer must end exactly where the bytes do, with nothing left over for a next one.
        EXPECT_EQ(used, c.bytes.size());
        // An accepted answer has to leave the connection open for reuse, which is why `Connection:
        // close` stands among the refused cases.
        EXPECT_TRUE(parser.keep_alive());
        const auto& message = parser.get();
        EXPECT_EQ(answer.status, message.result_int());
        // An empty reason reads as the code's own words, on both sides.
        EXPECT_EQ(answer.reason.empty()
                      ? std::string_view(http::obsolete_reason(message.result()))
                      : answer.reason,
                  std::string_view(message.reason()));
        EXPECT_EQ(answer.body, message.body());
        EXPECT_EQ(answer.contentLength, message.body().size());
        // Compared as ordered lists of copies, so order, number and spelling of the fields all
        // count: `content-length` has to come back in lower case on both sides.
        std::vector<std::pair<std::string, std::string>> expected;
        for (const auto& field : message) {
            expected.emplace_back(std::string(field.name_string()),
                                  std::string(Trimmed(field.value())));
        }
        std::vector<std::pair<std::string, std::string>> got;
        for (std::size_t i = 0; i < answer.fieldCount; ++i) {
            got.emplace_back(std::string(answer.fields[i].first),
                             std::string(answer.fields[i].second));
        }
        EXPECT_EQ(got, expected);
        // Any part of a plain answer is not yet one: the parser reads on.
        for (std::size_t size = 0; size < c.bytes.size(); ++size) {
            // Stops one byte short of the full size, which was accepted above. Even
            // `Content-Length: 0` without its last LF must be refused. These calls reuse `answer`,
            // so its contents are not to be read after this loop.
            ASSERT_FALSE(ReadPlainAnswer(std::string_view(c.bytes).substr(0, size), answer))
                << size;
        }
    }
}

}  // namespace
