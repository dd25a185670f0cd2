// Records read from text that gives their members in order: each text reads into exactly what
// the tree reader makes of its tree, or the reading gives up and a fresh record is read the
// general way, to the same end.

#include <boost/json/parse.hpp>
#include <gtest/gtest.h>

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/json_record.h"
#include "engine/json_record_in_order.h"
#include "engine/log_capture.h"

namespace inordertest {

enum class Colour : std::int16_t { None = 0, Red = 3 };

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

// Every kind the reading in order takes, and a few it leaves to the general way.
struct Card : Base {
    std::int32_t count = 3;
    std::uint8_t grade = 0;
    Colour colour = Colour::None;
    std::string name = "unnamed";
    std::optional<Step> next;
    std::vector<Step> steps;
    std::vector<std::int32_t> tags;
    std::optional<std::vector<Step>> extra;
    Step first;
    boost::json::value look;
    std::vector<boost::json::value> marks;
    bool open = false;
    std::optional<std::int32_t> limit;
    std::map<std::string, std::int32_t> counts;
    bool operator==(const Card&) const = default;
};
BOOST_DESCRIBE_STRUCT(Card, (Base),
                      (count, grade, colour, name, next, steps, tags, extra, first, look, marks,
                       open, limit, counts))

struct Envelope {
    boost::json::value code;
    std::optional<Card> msg;
    bool operator==(const Envelope&) const = default;
};
BOOST_DESCRIBE_STRUCT(Envelope, (), (code, msg))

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

TEST(JsonRecordInOrderTest, ReadsTheTextInOrderAsTheTreeReaderReadsIt) {
    const std::vector<std::string> texts{
        // every member it takes, in order, as the server writes them
        R"({"code":0,"msg":{"serial":-922337203685477580,"count":-2147483648,"grade":255,)"
        R"("colour":3,"name":"spring","next":{"id":1,"done":"Y"},"steps":[{"id":2},)"
        R"({"done":""},{}],"tags":[0,-4,2147483647],"extra":[{"id":8}],)"
        R"("first":{"id":4,"done":"d"},"look":"red","marks":[1,-2,"x",true,false,null,[],{}]}})",
        // members left out anywhere, the first and the last among them
        R"({"msg":{"count":1,"tags":[5]}})",
        R"({"code":"ok","msg":{"marks":[]}})",
        R"({"msg":{"serial":7}})",
        // empty containers, and null for an optional record or list
        R"({"code":{},"msg":{"next":{},"steps":[],"extra":[],"first":{},"look":[]}})",
        R"({"code":[],"msg":{"next":null,"extra":null,"look":{}}})",
        R"({"code":null,"msg":null})",
        R"({"msg":{}})",
        R"({})",
        // raw UTF-8 of two, three and four bytes, and a string at a run's every length
        "{\"msg\":{\"name\":\"\xC3\xA9t\xC3\xA9 \xE2\x82\xAC \xF0\x9F\x91\x97\","
        "\"steps\":[{\"done\":\"1234567\"},{\"done\":\"123456789abcdefgh\"}]}}",
    };
    const engine::FieldConverters plain;
    for (const std::string& text : texts) {
        SCOPED_TRACE(text);
        const std::optional<Envelope> tree = FromTree<Envelope>(text, plain);
        ASSERT_TRUE(tree.has_value());
        Envelope inOrder;
        ASSERT_TRUE(engine::ReadRecordTextInOrder(text, inOrder, plain));
        EXPECT_EQ(inOrder, *tree);
    }

    // Over what the record held: a list emptied first, a member left out kept as it was.
    std::vector<Step> steps{Step{9, "Y"}};
    ASSERT_TRUE(engine::ReadRecordTextInOrder(R"([{"id":1},{"id":2,"done":"Y"}])", steps, plain));
    EXPECT_EQ(steps, (std::vector<Step>{Step{1, "N"}, Step{2, "Y"}}));
    Step kept{5, "Y"};
    ASSERT_TRUE(engine::ReadRecordTextInOrder(R"({"id":6})", kept, plain));
    EXPECT_EQ(kept, (Step{6, "Y"}));
}

// What is not the plain form is given up on, and a fresh record then reads it the general way:
// the same as the tree either way, through converters that take values as they stand and
// through ones that do not.
TEST(JsonRecordInOrderTest, GivesUpOnAnythingElseAndTheFreshReadingReadsItAsTheTree) {
    const std::vector<std::string> texts{
        // out of order, unknown, twice
        R"({"msg":{"count":1,"serial":2}})",
        R"({"msg":{"serial":1,"x":2,"count":3}})",
        R"({"msg":{"steps":[{"done":"Y","id":2}]}})",
        R"({"msg":{"x":1,"x":2,"count":2}})",
        R"({"msg":{"count":1,"count":2}})",
        R"({"code":0,"code":1})",
        // space, escapes, a key a byte longer or shorter than a member's
        R"({"msg": {"count":1}})",
        "{\"msg\":{\"count\":1}}\n",
        R"({"msg":{"name":"tab\there"}})",
        R"({"msg":{"na\u006de":"n"}})",
        R"({"msg":{"countx":1}})",
        R"({"msg":{"coun":1}})",
        // numbers that are no plain integer, or out of the field's range
        R"({"msg":{"count":1.5}})",
        R"({"msg":{"serial":1234567890123456789}})",
        R"({"msg":{"count":-0}})",
        R"({"msg":{"count":2147483648}})",
        R"({"msg":{"grade":-1}})",
        R"({"msg":{"tags":[1e3]}})",
        // values of another kind than the field's, or that only a converter takes
        R"({"msg":{"count":"12"}})",
        R"({"msg":{"name":5}})",
        R"({"msg":{"first":7}})",
        R"({"msg":{"steps":{"id":1}}})",
        R"({"msg":{"steps":[3,{"id":1}]}})",
        R"({"msg":{"next":5}})",
        R"({"msg":{"count":null}})",
        R"({"msg":{"look":[1]}})",
        R"({"msg":{"look":1.5}})",
        R"({"msg":{"first":null}})",
        // the kinds it leaves to the general way
        R"({"msg":{"open":true}})",
        R"({"msg":{"limit":4}})",
        R"({"msg":{"limit":null}})",
        R"({"msg":{"counts":{"a":1}}})",
    };
    const engine::FieldConverters plain;
    const engine::FieldConverters changed = [] {
        engine::FieldConverters set;
        set.readInt32 = [](const boost::json::value& json, std::int32_t current) {
            return json.is_int64() ? static_cast<std::int32_t>(json.get_int64() + 1) : current;
        };
        set.readString = [](const boost::json::value& json, const std::string& current) {
            return json.is_string() ? "read " + std::string(json.get_string()) : current;
        };
        return set;
    }();
    for (const engine::FieldConverters* converters : {&plain, &changed}) {
        for (const std::string& text : texts) {
            SCOPED_TRACE(text);
            const std::optional<Envelope> tree = FromTree<Envelope>(text, *converters);
            ASSERT_TRUE(tree.has_value());
            Envelope inOrder;
            EXPECT_FALSE(engine::ReadRecordTextInOrder(text, inOrder, *converters));
            Envelope fresh;
            engine::LogCapture lines;
            if (engine::ReadFreshRecordText(text, fresh, *converters)) {
                EXPECT_EQ(fresh, *tree);
            }
            lines.Take();
        }
    }
    // A value only a changed converter reads differently is left to it, in order or not.
    const std::string text = R"({"msg":{"count":4,"name":"n"}})";
    Envelope read;
    EXPECT_FALSE(engine::ReadRecordTextInOrder(text, read, changed));
    Envelope fresh;
    ASSERT_TRUE(engine::ReadFreshRecordText(text, fresh, changed));
    ASSERT_TRUE(fresh.msg.has_value());
    EXPECT_EQ(fresh.msg->count, 5);
    EXPECT_EQ(fresh.msg->name, "read n");
}

// Whatever it reads is JSON the tree parser takes: text it refuses is given up on.
TEST(JsonRecordInOrderTest, RefusesTextTheParserRefuses) {
    const std::vector<std::string> texts{
        "{\"msg\":{\"name\":\"\x80\"}}",
        "{\"msg\":{\"name\":\"\xC0\xAF\"}}",
        "{\"msg\":{\"name\":\"\xED\xA0\x80\"}}",
        "{\"msg\":{\"name\":\"\xE2\x82\"}}",
        "{\"msg\":{\"name\":\"a\tb\"}}",
        R"({"msg":{"count":01}})",
        R"({"msg":{"count":-}})",
        R"({"msg":{"count":1.}})",
        R"({"msg":{"tags":[1,]}})",
        R"({"msg":{"count":1,}})",
        R"({"msg":{"count":1})",
        R"({"msg":{"name":"open)",
        R"({"msg":{}} {})",
        R"({"msg":{}},)",
        R"({"code":tru})",
        R"({"code":nul})",
        R"({"code":[})",
        R"({"code":{])",
        "",
        "{",
    };
    const engine::FieldConverters plain;
    for (const std::string& text : texts) {
        SCOPED_TRACE(text);
        boost::system::error_code error;
        boost::json::parse(text, error);
        ASSERT_TRUE(error) << "the parser takes it";
        Envelope inOrder;
        EXPECT_FALSE(engine::ReadRecordTextInOrder(text, inOrder, plain));
    }
}

struct Nest {
    std::vector<Nest> inner;
    bool operator==(const Nest&) const = default;
};
BOOST_DESCRIBE_STRUCT(Nest, (), (inner))

// As deep as the tree parser allows, and one deeper, which it refuses.
TEST(JsonRecordInOrderTest, NestsAsDeepAsTheParserAllows) {
    const auto nested = [](int objects) {
        std::string text;
        for (int i = 0; i < objects; ++i) {
            text += i + 1 < objects ? R"({"inner":[)" : "{}";
        }
        for (int i = 1; i < objects; ++i) {
            text += "]}";
        }
        return text;
    };
    const engine::FieldConverters plain;
    // Each object but the last opens an array too: 16 objects are 31 containers deep.
    const std::string deepest = nested(16);
    Nest read;
    ASSERT_TRUE(engine::ReadRecordTextInOrder(deepest, read, plain));
    EXPECT_EQ(read, FromTree<Nest>(deepest, plain));

    const std::string past = R"({"inner":[)" + nested(16) + "]}";
    boost::system::error_code error;
    boost::json::parse(past, error);
    ASSERT_TRUE(error) << "the parser takes it";
    Nest refused;
    EXPECT_FALSE(engine::ReadRecordTextInOrder(past, refused, plain));
}

}  // namespace inordertest
