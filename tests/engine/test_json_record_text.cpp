// Records read straight from JSON text: each text either reads into exactly what the tree reader
// makes of its tree, or is refused, writing nothing, so that its caller reads the tree instead.

#include <boost/json/parse.hpp>
#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/json_record.h"
#include "engine/json_record_text.h"
#include "engine/log.h"
#include "engine/log_capture.h"

namespace recordtexttest {

struct Step {
    std::int32_t id = 0;
    std::string done = "N";
    bool operator==(const Step&) const = default;
};
BOOST_DESCRIBE_STRUCT(Step, (), (id, done))

struct Base {
    std::int64_t serial = 0;
    bool operator==(const Base&) const = default;
};
BOOST_DESCRIBE_STRUCT(Base, (), (serial))

struct Quest : Base {
    std::int32_t count = 3;
    std::uint8_t grade = 0;
    double ratio = 0;
    bool open = false;
    std::string name = "unnamed";
    std::optional<std::int32_t> limit;
    std::optional<Step> next;
    std::vector<Step> steps;
    std::vector<std::int32_t> tags;
    std::optional<std::vector<Step>> extra;
    Step first;
    std::map<std::string, std::int32_t> counts;
    boost::json::value look;
    std::vector<boost::json::value> marks;
    bool operator==(const Quest&) const = default;
};
BOOST_DESCRIBE_STRUCT(Quest, (Base),
                      (count, grade, ratio, open, name, limit, next, steps, tags, extra, first,
                       counts, look, marks))

struct Envelope {
    std::optional<Quest> msg;
    bool operator==(const Envelope&) const = default;
};
BOOST_DESCRIBE_STRUCT(Envelope, (), (msg))

// Reads a number's text as the number and logs any other text, as the game's tolerant set does.
std::int32_t TextInt(const boost::json::value& json, std::int32_t current) {
    if (const std::int64_t* value = json.if_int64()) {
        return static_cast<std::int32_t>(*value);
    }
    if (const boost::json::string* text = json.if_string()) {
        try {
            return std::stoi(std::string(*text));
        } catch (const std::exception&) {
            engine::Log::Error("Test", "not a number: " + std::string(*text));
        }
    }
    return current;
}

engine::FieldConverters TextIntConverters() {
    engine::FieldConverters converters;
    converters.readInt32 = &TextInt;
    return converters;
}

template <class T>
std::optional<T> FromTree(std::string_view text, const engine::FieldConverters& converters) {
    boost::system::error_code error;
    const boost::json::value tree = boost::json::parse(text, error);
    T record{};
    if (error || !engine::ReadRecord(tree, record, converters)) {
        return std::nullopt;
    }
    return record;
}

TEST(JsonRecordTextTest, ReadsWhatTheTreeReaderReads) {
    const std::vector<std::string> texts{
        // every field, in another order than declared, with keys it does not know
        R"({"code":0,"msg":{"steps":[{"id":1,"done":"Y"},{"done":"Y","id":2}],"serial":9,
            "count":12,"grade":200,"ratio":0.25,"open":true,"name":"spring","limit":4,
            "next":{"id":3},"tags":[5,6,7],"extra":[{"id":8}],"first":{"id":4,"x":[1,{"y":2}]},
            "unknown":{"deep":[[1,2],{"a":null}]}}})",
        // escapes in keys and strings, given to the handler in parts
        R"({"msg":{"na\u006de":"tab\there \"quoted\" \u00e9t\u00e9","steps":[{"d\u006fne":"\u0059"}]}})",
        // null empties an optional and goes to a plain field's converter
        R"({"msg":{"limit":null,"next":null,"extra":null,"count":null,"name":null}})",
        // a scalar where a record or list belongs, an object where a list belongs: kept as is
        R"({"msg":{"first":7,"steps":{"id":1},"tags":"none","next":5,"extra":{"a":1}}})",
        // a list's row of another kind reads as a default row
        R"({"msg":{"steps":[3,{"id":1},[2],null]}})",
        // numbers out of a field's range, and numbers as text, through the converter
        R"({"msg":{"grade":300,"count":"41","limit":"17","serial":18446744073709551615}})",
        // JSON values: scalars as they stand, empty objects and arrays
        R"({"msg":{"look":"red","marks":[1,-2,18446744073709551615,0.5,true,null,"x",[],{}]}})",
        R"({"msg":{"look":[],"marks":{}}})",
        R"({"msg":{"look":{},"marks":7}})",
        R"({"msg":{"look":null,"marks":null}})",
        // empty containers; "msg" left out or null
        R"({"msg":{"steps":[],"tags":[],"first":{}}})",
        R"({"code":1})",
        R"({"msg":null})",
        "  {\"msg\" : { \"count\" : -5 } }  ",
    };
    const engine::FieldConverters converters = TextIntConverters();
    for (const std::string& text : texts) {
        SCOPED_TRACE(text);
        const std::optional<Envelope> tree = FromTree<Envelope>(text, converters);
        ASSERT_TRUE(tree.has_value());
        Envelope direct;
        ASSERT_TRUE(engine::ReadRecordText(text, direct, converters));
        EXPECT_EQ(direct, *tree);
    }

    // A list at the top, read over what it held.
    std::vector<Step> steps{Step{9, "Y"}};
    ASSERT_TRUE(engine::ReadRecordText(R"([{"id":1},{"id":2,"done":"Y"}])", steps, converters));
    EXPECT_EQ(steps, (std::vector<Step>{Step{1, "N"}, Step{2, "Y"}}));
}

// The scanner's own reading of the text: what it takes in place, what it unescapes, the numbers
// it reads itself and those it hands on, each as the tree has it.
TEST(JsonRecordTextTest, ScansTextAsTheTreeParserDoes) {
    const std::vector<std::string> texts{
        // raw UTF-8 of two, three and four bytes, at and across eight-byte boundaries
        "{\"msg\":{\"name\":\"\xC3\xA9t\xC3\xA9 \xE2\x82\xAC \xF0\x9F\x91\x97 1234567\xE2\x82\xAC\"}}",
        R"({"msg":{"name":"1234567","steps":[{"done":"12345678"},{"done":"123456789abcdefg"}]}})",
        // every escape, a surrogate pair, a NUL, and escapes after raw UTF-8
        R"({"msg":{"name":"\"\\\/\b\f\n\r\t \ud83d\udc57 \u0000 \u20AC"}})",
        "{\"msg\":{\"name\":\"\xC3\xA9\\n\xE2\x82\xAC\"}}",
        // all four kinds of space, everywhere space may stand
        "\t{\r\n\"msg\" :\n{ \"tags\" : [ 1 ,\t2 ] , \"open\":true } }\n",
        // integers the scanner reads, and those it leaves to the parser's own reading
        R"({"msg":{"count":0,"serial":-123456789012345678,"tags":[999999999999999999,-1]}})",
        R"({"msg":{"serial":1234567890123456789,"count":-0,"tags":[-9223372036854775808]}})",
        R"({"msg":{"serial":9223372036854775808,"ratio":-0.5e-3}})",
        R"({"msg":{"ratio":1E2,"count":2.0,"limit":1e3,"tags":[12345678901234567890123]}})",
        // literals, and values of every kind under keys no field reads
        R"({"msg":{"open":false,"limit":null,"x":[true,false,null,"a\u0041",1.5,{"y":[]}]}})",
        // nested as deep as the parser allows, the innermost container empty
        R"({"msg":{"x":)" + std::string(30, '[') + std::string(30, ']') + "}}",
        R"({"msg":{"x":)" + std::string(29, '[') + "{}" + std::string(29, ']') + "}}",
        R"({"msg":{"x":[{"y":)" + std::string(27, '[') + "{}" + std::string(27, ']') + "}]}}",
    };
    const engine::FieldConverters converters = TextIntConverters();
    for (const std::string& text : texts) {
        SCOPED_TRACE(text);
        const std::optional<Envelope> tree = FromTree<Envelope>(text, converters);
        ASSERT_TRUE(tree.has_value());
        Envelope direct;
        ASSERT_TRUE(engine::ReadRecordText(text, direct, converters));
        EXPECT_EQ(direct, *tree);
    }
}

// The paths that skip work for the usual text: the key expected next tested where it stands,
// integers and strings set straight into a field whose converter takes them as they are, and
// empty containers read with no frame. Each must read as the tree reader reads the text, on
// the path taken and on the one it falls back to.
TEST(JsonRecordTextTest, ShortPathsReadAsTheTreeReaderReads) {
    const std::vector<std::string> texts{
        // every key where it is expected, then each of them out of order or with unknown ones
        R"({"msg":{"serial":1,"count":2,"grade":3,"ratio":4,"open":true,"name":"n","limit":5}})",
        R"({"msg":{"name":"n","count":2,"serial":1,"open":true,"grade":3,"limit":5,"ratio":4}})",
        R"({"msg":{"serial":1,"x":0,"count":2,"y":{"count":9},"grade":3,"z":[],"open":true}})",
        // members left out one at a time, each key then the second expected
        R"({"msg":{"serial":1,"grade":3,"open":true,"limit":5,"steps":[],"extra":[]}})",
        // the expected key written with an escape, with spaces, or as a longer or shorter name
        R"({"msg":{"serial":1,"count":2,"grade" :3,"ratio": 4,"openx":true,"ope":false}})",
        R"({"msg":{"steps":[{"id":1,"done":"Y"},{"done":"N","id":2},{"idx":3,"done":"Y"}]}})",
        // keys near the end of the text, shorter than a word from there
        R"({"msg":{"tags":[1],"extra":[{"id":1}],"first":{"id":2}}})",
        // integers of every size into fields of other widths and kinds, strings into numbers
        R"({"msg":{"grade":255,"count":-2147483648,"serial":-9223372036854775807,"ratio":7}})",
        R"({"msg":{"grade":256,"count":2147483648,"serial":123456789012345678901,"open":1}})",
        R"({"msg":{"grade":-1,"count":"12","name":5,"limit":3000000000,"look":42}})",
        R"({"msg":{"name":"tab\t\u00e9","steps":[{"done":7},{"done":""}],"tags":["3",-4]}})",
        // empty objects and arrays in every kind of place
        R"({"msg":{"next":{},"extra":[],"steps":[],"tags":{},"first":[],"look":{},"x":{}}})",
        R"({"msg":{"x":[{},[],[[]],{"a":{}}],"steps":[{},{}],"marks":[[],{}]}})",
        R"({"msg":{}})",
        // and with space inside, read the general way
        R"({"msg":{"next":{ },"extra":[ ],"steps":[ ],"tags":{ },"first":[ ],"look":[ ]}})",
    };
    // Through converters that take numbers as they stand, and through ones that do not, where
    // a shortcut would read differently.
    const engine::FieldConverters changed = [] {
        engine::FieldConverters set;
        set.readInt32 = [](const boost::json::value& json, std::int32_t current) {
            return json.is_int64() ? static_cast<std::int32_t>(json.get_int64() + 1) : current;
        };
        set.readUint8 = [](const boost::json::value& json, std::uint8_t current) {
            return json.is_int64() ? std::uint8_t{200} : current;
        };
        set.readString = [](const boost::json::value& json, const std::string& current) {
            return json.is_string() ? "read " + std::string(json.get_string()) : current;
        };
        return set;
    }();
    const engine::FieldConverters plain;
    for (const engine::FieldConverters* converters : {&plain, &changed}) {
        for (const std::string& text : texts) {
            SCOPED_TRACE(text);
            const std::optional<Envelope> tree = FromTree<Envelope>(text, *converters);
            ASSERT_TRUE(tree.has_value());
            Envelope direct;
            ASSERT_TRUE(engine::ReadRecordText(text, direct, *converters));
            EXPECT_EQ(direct, *tree);
        }
    }
    // The expected key where the text ends before a whole block of it is left.
    for (const char* text : {R"({"id":1})", R"({"id":12})", R"({"done":"","id":3})"}) {
        SCOPED_TRACE(text);
        Step step;
        ASSERT_TRUE(engine::ReadRecordText(text, step, plain));
        EXPECT_EQ(step, FromTree<Step>(text, plain));
    }

    Envelope read;
    ASSERT_TRUE(engine::ReadRecordText(R"({"msg":{"count":4,"grade":5,"name":"n"}})", read,
                                       changed));
    ASSERT_TRUE(read.msg.has_value());
    EXPECT_EQ(read.msg->count, 5);
    EXPECT_EQ(read.msg->grade, 200);
    EXPECT_EQ(read.msg->name, "read n");
}

// Text the tree parser refuses is refused too: read from the text, it would otherwise stand
// where the tree reader writes its error and reads nothing.
TEST(JsonRecordTextTest, RefusesTextTheParserRefuses) {
    const std::vector<std::string> texts{
        // malformed UTF-8: a lone tail, overlong forms, a surrogate, beyond U+10FFFF, cut short
        "{\"msg\":{\"name\":\"\x80\"}}",
        "{\"msg\":{\"name\":\"\xC0\xAF\"}}",
        "{\"msg\":{\"name\":\"\xE0\x80\xAF\"}}",
        "{\"msg\":{\"name\":\"\xED\xA0\x80\"}}",
        "{\"msg\":{\"name\":\"\xF4\x90\x80\x80\"}}",
        "{\"msg\":{\"name\":\"\xF5\x80\x80\x80\"}}",
        "{\"msg\":{\"name\":\"\xE2\x82\"}}",
        "{\"msg\":{\"n\xFFme\":1}}",
        "{\"msg\":{\"name\":\"ab\\n\xC3\"}}",
        // a control character, a bad escape, lone surrogate halves, short hex
        "{\"msg\":{\"name\":\"a\tb\"}}",
        R"({"msg":{"name":"\x41"}})",
        R"({"msg":{"name":"\ud83d"}})",
        R"({"msg":{"name":"\ud83dx"}})",
        R"({"msg":{"name":"\ud83d\u0041"}})",
        R"({"msg":{"name":"\udc57"}})",
        R"({"msg":{"name":"\u00e"}})",
        // numbers JSON does not have
        R"({"msg":{"count":01}})",
        R"({"msg":{"count":-}})",
        R"({"msg":{"count":1.}})",
        R"({"msg":{"count":.5}})",
        R"({"msg":{"count":+1}})",
        R"({"msg":{"count":1e}})",
        R"({"msg":{"count":-01}})",
        R"({"msg":{"count":1-2}})",
        // literals cut short or run on, trailing commas, comments, missing parts
        R"({"msg":{"open":tru}})",
        R"({"msg":{"open":truex}})",
        R"({"msg":{"open":nul}})",
        R"({"msg":{"tags":[1,]}})",
        R"({"msg":{"count":1,}})",
        R"({"msg":{/* c */"count":1}})",
        R"({"msg":{"count" 1}})",
        R"({"msg":{count:1}})",
        R"({"msg":{"count":1})",
        R"({"msg":{"name":"open)",
        "",
        "   ",
        "\xEF\xBB\xBF{\"msg\":{}}",
        // nested one deeper than the parser allows, the innermost container empty
        R"({"msg":{"x":)" + std::string(31, '[') + std::string(31, ']') + "}}",
        R"({"msg":{"x":)" + std::string(30, '[') + "{}" + std::string(30, ']') + "}}",
        R"({"msg":{"x":[{"y":)" + std::string(28, '[') + "{}" + std::string(28, ']') + "}]}}",
    };
    const engine::FieldConverters converters = TextIntConverters();
    for (const std::string& text : texts) {
        SCOPED_TRACE(text);
        boost::system::error_code error;
        boost::json::parse(text, error);
        ASSERT_TRUE(error) << "the parser takes it";
        Envelope direct;
        EXPECT_FALSE(engine::ReadRecordText(text, direct, converters));
    }
}

TEST(JsonRecordTextTest, RefusesWhatOnlyTheTreeReadsAsItMeans) {
    engine::FieldConverters rowsOnly = TextIntConverters();
    rowsOnly.skipRowsOfOtherKind = true;
    engine::FieldConverters withReads = TextIntConverters();
    withReads.reads = [](const boost::json::value&, engine::FieldConverters::Kind) { return true; };
    struct Case {
        const char* name;
        std::string text;
        const engine::FieldConverters* converters = nullptr;
    };
    const std::vector<Case> cases{
        {"not JSON", R"({"msg":{"count":1})"},
        {"text after the value", R"({"msg":{}} {})"},
        {"a scalar at the top", R"(5)"},
        {"an array at the top of a record", R"([{"msg":{}}])"},
        {"a key given twice", R"({"msg":{"count":1,"name":"a","count":2}})"},
        {"a key given twice where it is expected", R"({"msg":{"serial":1,"count":2,"serial":3,
            "count":4}})"},
        {"an expected key given twice after the keys out of order",
         R"({"msg":{"grade":1,"count":2,"grade":3}})"},
        {"a key given twice where it is the second expected",
         R"({"msg":{"grade":1,"serial":2,"grade":3}})"},
        {"a key cut short where it is expected", R"({"msg":{"serial":1,"count")"},
        {"an empty object where a scalar belongs", R"({"msg":{"count":{}}})"},
        {"an empty array where text belongs", R"({"msg":{"name":[]}})"},
        {"a row's key given twice", R"({"msg":{"steps":[{"id":1},{"id":2,"id":3}]}})"},
        {"an object where a number belongs", R"({"msg":{"count":{"a":1}}})"},
        {"an array where text belongs", R"({"msg":{"name":["a"]}})"},
        {"a map", R"({"msg":{"counts":{"a":1}}})"},
        {"an array with something in it given to a JSON value", R"({"msg":{"look":[[]]}})"},
        {"an object with something in it given to a JSON value", R"({"msg":{"look":{"a":1}}})"},
        {"a list element with something in it", R"({"msg":{"marks":[1,{"a":null}]}})"},
        {"a number that does not read", R"({"msg":{"count":"many"}})"},
        {"a row of another kind left out", R"({"msg":{"steps":[1,{"id":2}]}})", &rowsOnly},
        {"an optional record under a reading test", R"({"msg":{"next":{"id":1}}})", &withReads},
    };
    const engine::FieldConverters converters = TextIntConverters();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        engine::LogCapture outer;
        Envelope direct;
        EXPECT_FALSE(engine::ReadRecordText(c.text, direct,
                                            c.converters != nullptr ? *c.converters : converters));
        // Nothing is written: the tree reader's reading writes what there is to write.
        EXPECT_TRUE(outer.Take().empty());
    }

    // A key given twice where the reader does not look is no matter.
    Envelope twice;
    EXPECT_TRUE(engine::ReadRecordText(R"({"msg":{"x":1,"x":2,"count":2}})", twice, converters));
    ASSERT_TRUE(twice.msg.has_value());
    EXPECT_EQ(twice.msg->count, 2);
}

// A text's own list of rows is made once at about its size, from the bytes its first row takes,
// rather than grown to it row by row; the rows read are the tree reader's all the same.
TEST(JsonRecordTextTest, ATextsListOfRowsIsMadeAtAboutItsSize) {
    const auto rowsText = [](std::size_t count, std::string_view first, std::string_view rest) {
        std::string text = "[";
        for (std::size_t i = 0; i < count; ++i) {
            text += i == 0 ? "" : ",\n ";
            text += i == 0 ? first : rest;
        }
        return text + "]";
    };
    struct Case {
        const char* name;
        std::string text;
        std::size_t rows;
    };
    const std::vector<Case> cases = {
        // Grown one by one, 600 rows leave room for 1,024.
        {"alike rows", rowsText(600, R"({"id":7,"done":"Y"})", R"({"id":7,"done":"Y"})"), 600},
        {"a first row longer than the rest",
         rowsText(600, R"({"id":7,"done":"a long text for the first row alone"})",
                  R"({"id":7,"done":"Y"})"),
         600},
        // The first row's length promises far more rows than come: the room left over is given
        // back.
        {"a first row shorter than the rest",
         rowsText(600, R"({"id":7})", R"({"id":7,"done":"a longer text in every other row"})"),
         600},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<Step> rows;
        ASSERT_TRUE(engine::ReadRecordText(c.text, rows));
        ASSERT_EQ(rows.size(), c.rows);
        EXPECT_EQ(rows, FromTree<std::vector<Step>>(c.text, engine::DefaultConverters()));
        EXPECT_LE(rows.capacity(), rows.size() + rows.size() / 4);
    }

    // A short first element before a long text makes room for no more than a few bytes a byte of
    // text, whatever its length promises: seen where the reading gives up, which leaves the room.
    const std::string padded = R"(["a",")" + std::string(1 << 16, ' ') + R"(",[]])";
    std::vector<std::string> texts;
    EXPECT_FALSE(engine::ReadRecordText(padded, texts));
    EXPECT_LE(texts.capacity() * sizeof(std::string), 5 * padded.size());
}

}  // namespace recordtexttest
