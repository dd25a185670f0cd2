// The answer scan against the tree it stands in for: for every text, the same verdict on the
// envelope and the same value at every path, or word that only the tree has it.

#include <gtest/gtest.h>

#include <boost/json/parse.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/TolerantConverters.h"
#include "net/NetworkManager.h"
#include "net/requests/AnswerScan.h"
#include "net/requests/Reply.h"

namespace {

using requests::ScannedValue;
using requests::ScanPath;

// What the tree holds at `path`, in the scan's terms.
struct TreeView {
    ScannedValue::Is is = ScannedValue::Is::Absent;
    std::optional<std::string> text;  // JsonScalarText of a scalar
};

TreeView ViewOf(const boost::json::value& root, const ScanPath& path) {
    const boost::json::value* at = &root;
    for (std::size_t i = 0; i < path.size; ++i) {
        const boost::json::object* object = at->if_object();
        if (object == nullptr) {
            return {ScannedValue::Is::Other, std::nullopt};
        }
        at = object->if_contains(path.keys[i]);
        if (at == nullptr) {
            return {};
        }
    }
    if (at->is_object() || at->is_array()) {
        return {ScannedValue::Is::Other, std::nullopt};
    }
    return {ScannedValue::Is::Scalar, JsonScalarText(*at)};
}

std::string Nested(int depth) {
    return std::string(depth, '[') + std::string(depth, ']');
}

// Every text scanned for `paths` reads as its tree: the same verdict, code and values.
void ExpectScanReadsAsTree(const std::vector<ScanPath>& paths,
                           const std::vector<std::string>& texts) {
    for (const std::string& text : texts) {
        SCOPED_TRACE(text.size() > 200 ? text.substr(0, 200) + "..." : text);
        boost::system::error_code error;
        const boost::json::value tree = boost::json::parse(text, error);
        const bool object = !error && tree.is_object();

        std::vector<ScannedValue> values(paths.size());
        const requests::ScannedAnswer scanned = requests::ScanAnswer(text, paths, values);
        ASSERT_EQ(scanned.object, object);
        const std::optional<NetworkManager::Envelope> envelope = NetworkManager::ReadEnvelope(text);
        EXPECT_EQ(scanned.code, envelope ? std::optional<int>(envelope->code) : std::nullopt);
        EXPECT_EQ(requests::ReadEnvelopeCode(text), scanned.code);
        if (!object) {
            continue;
        }
        for (std::size_t i = 0; i < paths.size(); ++i) {
            SCOPED_TRACE("path " + std::to_string(i));
            const TreeView expected = ViewOf(tree, paths[i]);
            ASSERT_EQ(values[i].is, expected.is);
            if (expected.is == ScannedValue::Is::Scalar) {
                EXPECT_EQ(values[i].TakeScalarText(), expected.text);
            }
        }
    }
}

TEST(AnswerScan, ReadsWhatTheTreeReads) {
    const std::vector<ScanPath> paths = {
        {"msg"},
        {"msg", "a"},
        {"msg", "b"},
        {"msg", "inner", "c"},
        {"msg", "inner", "deep", "d"},
        {"list"},
    };
    const std::string longEscaped = std::string(9000, 'x') + "\\n" + std::string(9000, 'y');
    const std::vector<std::string> texts = {
        // envelopes
        R"({"code":0,"msg":{"a":"one","b":2,"inner":{"c":true,"deep":{"d":null}}}})",
        R"({"code":"  17 ","msg":{}})",
        R"({"code":"","msg":{}})",
        R"({"code":2.0})",
        R"({"code":1e5})",
        R"({"code":-0.0})",
        R"({"code":2.5})",
        R"({"code":4294967296})",
        R"({"code":18446744073709551615})",
        R"({"code":true})",
        R"({"code":null})",
        R"({"code":{"code":0}})",
        R"({"code":[0]})",
        R"({"msg":{"code":0}})",
        R"({"c\u006fde":3,"m\u0073g":{"\u0061":"esc\"aped"}})",
        // a key given twice counts by its last value, whatever the first held
        R"({"code":1,"code":0})",
        R"({"code":0,"code":"x"})",
        R"({"code":{},"code":5})",
        R"({"code":0,"msg":{"a":"first","b":1},"msg":{"a":"second"}})",
        R"({"code":0,"msg":"{\"a\":1}","msg":{"a":"object"}})",
        R"({"code":0,"msg":{"a":"object"},"msg":"text"})",
        R"({"code":0,"msg":{"inner":{"c":1},"inner":[{"c":2}]}})",
        R"({"code":0,"msg":{"inner":{"c":{"x":1}},"inner":{"deep":{"d":"kept"}}}})",
        // paths through what is no object, and the same keys where they do not count
        R"({"code":0,"msg":[{"a":1}],"list":[1,2]})",
        R"({"code":0,"msg":{"a":[1],"b":{"b":2}},"x":{"msg":{"a":"not here"}}})",
        R"({"code":0,"msg":5})",
        R"({"code":0,"msg":null})",
        R"({"code":0,"list":{"code":9}})",
        R"({"code":0,"msg":{"a":")" + longEscaped + R"("}})",
        R"({"code":0,"msg":{")" + longEscaped + R"(":1,"a":"after"}})",
        // what is no envelope, or no JSON
        R"([{"code":0}])",
        R"("code")",
        "0",
        "",
        "   ",
        "<html>busy</html>",
        R"({"code":0})" " trailing",
        R"({"code":0} {"code":1})",
        R"({"code":0,})",
        R"({"code":0 /* note */})",
        R"({"code":0,"msg":{"a":"unterminated})",
        R"({"code":0,"deep":)" + Nested(31) + "}",
        R"({"code":0,"deep":)" + Nested(32) + "}",
        "\t{\"code\" : 0 }\n",
    };
    ExpectScanReadsAsTree(paths, texts);
}

// Keys of every length against keys of the same length that differ in one byte, at their start,
// in their middle or at their end: only the very same key is a match.
TEST(AnswerScan, MatchesOnlyTheSameKey) {
    const std::vector<std::string> keys = {"k", "key", "keys", "sixkey", "eightkey",
                                           "elevenkeys!", "sixteen-key-text", "seventeen_key_txt",
                                           "twenty-byte-key-text", "twenty-four-bytes-of-key",
                                           "a-key-of-twenty-six-bytes"};
    std::vector<ScanPath> paths;
    for (const std::string& key : keys) {
        paths.push_back({"msg", key});
    }
    std::vector<std::string> texts;
    for (const std::string& key : keys) {
        for (const std::size_t at : {std::size_t{0}, key.size() / 2, key.size() - 1}) {
            std::string near = key;
            near[at] = near[at] == 'Z' ? 'Y' : 'Z';
            texts.push_back(R"({"code":0,"msg":{")" + near + R"(":"near",")" + key + R"(x":1}})");
            texts.push_back(R"({"code":0,"msg":{")" + near + R"(":"near",")" + key + R"(":"it"}})");
        }
    }
    ExpectScanReadsAsTree(paths, texts);
}

// The envelopes the server sends are read by the plain reading, with no parser; what strays from
// plain JSON in any way is left to the parser, which reads it as the tree does.
TEST(AnswerScan, ReadsPlainEnvelopesWithoutTheParser) {
    struct Case {
        std::string text;
        bool plain;
    };
    const std::vector<Case> cases = {
        {R"({"code":0,"msg":{"server_status":{"aos_server_status":"G",)"
         R"("kor_link":"http://127.0.0.1/notice/kr"}}})",
         true},
        {R"({"code":17})", true},
        {R"({"code":"3","msg":null})", true},
        {R"({"msg":[1,-2,true,false,null,[],{}],"code":-5,"extra":{"code":1}})", true},
        {" \r\n\t{ \"code\" :\t0 ,\r\n \"msg\" : [ ] } \n", true},
        {R"({"code":0,"msg":"esc\"aped"})", false},
        {"{\"code\":0,\"msg\":\"caf\xc3\xa9 \xe2\x82\xac \xf0\x9f\x91\x97\"}", true},
        {"{\"code\":0,\"msg\":\"caf\xc3\"}", false},
        {"{\"code\":0,\"msg\":\"\xed\xa0\x80\"}", false},
        {R"({"code":0.0})", false},
        {R"({"code":1e2})", false},
        {R"({"code":-0})", false},
        {R"({"code":1234567890123456789})", false},
        {R"({"code":0,"deep":)" + Nested(17) + "}", false},
        {R"([{"code":0}])", false},
        {R"({"code":0,})", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(requests::ScanPlainAnswer(c.text).has_value(), c.plain);
    }
}

// Integers where the plain reading stops and the parser takes over, and codes near the int's
// ends: each reads as the tree reads it, whichever reading took it.
TEST(AnswerScan, ReadsNumbersAsTheTree) {
    std::vector<std::string> texts;
    for (const std::string number :
         {"0", "7", "-7", "-0", "00", "01", "-01", "-", "--1", "1.", "0.5", "1e2", "1E2",
          "2147483647", "2147483648", "-2147483648", "-2147483649", "123456789012345678",
          "-123456789012345678",
          "1234567890123456789", "9223372036854775807", "-9223372036854775808",
          "9223372036854775808", "18446744073709551616"}) {
        texts.push_back(R"({"code":)" + number + "}");
        texts.push_back(R"({"msg":{"a":)" + number + R"(},"code":0})");
        texts.push_back(R"({"code":0,"msg":[)" + number + "]}");
    }
    ExpectScanReadsAsTree({{"msg", "a"}}, texts);
}

// Every prefix of a plain envelope, and the envelope with any one byte changed to one that
// matters to a reader: the plain reading must never take a text the parser refuses, nor read an
// accepted one otherwise.
TEST(AnswerScan, ReadsBrokenPlainTextsAsTheTree) {
    // With a member no path goes into, which is only checked.
    const std::string envelope = R"({"code":0,"msg":{"a":"one","b":-12,)"
                                 R"("inner":{"c":true,"deep":{"d":null}},"l":[1,{"x":false},[]]},)"
                                 R"("skip":{"k":["v",-3,null,true,{"z":"w"}],"n":{}}})";
    const std::vector<ScanPath> paths = {{"msg", "a"}, {"msg", "b"}, {"msg", "inner", "c"},
                                         {"msg", "inner", "deep", "d"}, {"msg", "l"}};
    std::vector<std::string> texts;
    for (std::size_t size = 0; size < envelope.size(); ++size) {
        texts.push_back(envelope.substr(0, size));
    }
    for (std::size_t at = 0; at < envelope.size(); ++at) {
        for (const char byte : std::string_view("\"\\,:{}[] 0-.ex\x01\x7f\xc3")) {
            std::string changed = envelope;
            changed[at] = byte;
            texts.push_back(std::move(changed));
        }
    }
    ExpectScanReadsAsTree(paths, texts);
}

}  // namespace
