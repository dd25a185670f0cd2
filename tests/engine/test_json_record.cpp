#include <boost/json/parse.hpp>
#include <gtest/gtest.h>

#include <tsl/ordered_map.h>

#include <algorithm>
#include <charconv>
#include <iterator>
#include <cstdint>
#include <limits>
#include <map>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/json_record.h"
#include "engine/log.h"

namespace recordtest {

enum class Rarity : std::int16_t { Common = 1, Rare = 2, Legend = 5 };
BOOST_DESCRIBE_ENUM(Rarity, Common, Rare, Legend)

struct Price {
    std::int32_t coin = 0;
    std::uint64_t sapphire = 0;
    bool operator==(const Price&) const = default;
};
BOOST_DESCRIBE_STRUCT(Price, (), (coin, sapphire))

struct RowBase {
    std::int64_t id = 0;
    bool operator==(const RowBase&) const = default;
};
BOOST_DESCRIBE_STRUCT(RowBase, (), (id))

struct WearRow : RowBase {
    std::string name = "unnamed";
    std::int8_t grade = 0;
    std::uint8_t slot = 0;
    std::int16_t stock = 0;
    std::uint16_t order = 0;
    std::int32_t level = 7;
    std::uint32_t flags = 0;
    std::uint64_t serial = 0;
    float ratio = 0;
    double weight = 0;
    bool limited = false;
    Rarity rarity = Rarity::Common;
    Price price;
    std::vector<std::int32_t> tag_ids;
    std::vector<Price> bundles;
    std::vector<bool> switches;
    std::vector<std::vector<std::int32_t>> grid;
    std::optional<std::int32_t> sale_end;
    std::optional<Price> sale_price;
    std::map<std::string, std::int32_t> sorted_counts;
    std::unordered_map<std::string, Price> shop_prices;
    tsl::ordered_map<std::string, std::int32_t> stats;
    boost::json::value extra;
    bool operator==(const WearRow&) const = default;
};
BOOST_DESCRIBE_STRUCT(WearRow, (RowBase),
                      (name, grade, slot, stock, order, level, flags, serial, ratio, weight,
                       limited, rarity, price, tag_ids, bundles, switches, grid, sale_end,
                       sale_price, sorted_counts, shop_prices, stats, extra))

struct Small {
    std::int32_t b = 1;
    std::string a = "x";
    std::optional<std::int32_t> c;
    std::vector<std::int32_t> d{1, 2};
    tsl::ordered_map<std::string, Rarity> e{{"z", Rarity::Rare}, {"a", Rarity::Legend}};
    float f = 0.1f;
};
BOOST_DESCRIBE_STRUCT(Small, (), (b, a, c, d, e, f))

}  // namespace recordtest

namespace {

using recordtest::Price;
using recordtest::Rarity;
using recordtest::WearRow;

boost::json::value Json(std::string_view text) {
    return boost::json::parse(text);
}

const char* const kFullRow = R"({
    "id": 9007199254740993, "name": "니트 스웨터", "grade": -3, "slot": 250, "stock": -30000,
    "order": 65000, "level": 12, "flags": 4000000000, "serial": 18446744073709551615,
    "ratio": 0.25, "weight": 1.5e300, "limited": true, "rarity": 5,
    "price": {"coin": 300, "sapphire": 7},
    "tag_ids": [3, 1, 2],
    "bundles": [{"coin": 1}, {"sapphire": 2}],
    "switches": [true, false, true],
    "grid": [[1, 2], [], [3]],
    "sale_end": 1700000000,
    "sale_price": {"coin": 50},
    "sorted_counts": {"b": 2, "a": 1},
    "shop_prices": {"main": {"coin": 10}},
    "stats": {"zeta": 1, "alpha": 2, "mid": 3},
    "extra": {"free": ["form", 1, null]}
})";

TEST(JsonRecordTest, ReadsEveryFieldType) {
    WearRow row;
    ASSERT_TRUE(engine::ReadRecord(Json(kFullRow), row));
    EXPECT_EQ(row.id, 9007199254740993);  // above 2^53: read as an integer, not via double
    EXPECT_EQ(row.name, "니트 스웨터");
    EXPECT_EQ(row.grade, -3);
    EXPECT_EQ(row.slot, 250);
    EXPECT_EQ(row.stock, -30000);
    EXPECT_EQ(row.order, 65000);
    EXPECT_EQ(row.level, 12);
    EXPECT_EQ(row.flags, 4000000000u);
    EXPECT_EQ(row.serial, std::numeric_limits<std::uint64_t>::max());
    EXPECT_EQ(row.ratio, 0.25f);
    EXPECT_EQ(row.weight, 1.5e300);
    EXPECT_TRUE(row.limited);
    EXPECT_EQ(row.rarity, Rarity::Legend);
    EXPECT_EQ(row.price, (Price{300, 7}));
    EXPECT_EQ(row.tag_ids, (std::vector<std::int32_t>{3, 1, 2}));
    EXPECT_EQ(row.bundles, (std::vector<Price>{{1, 0}, {0, 2}}));
    EXPECT_EQ(row.switches, (std::vector<bool>{true, false, true}));
    EXPECT_EQ(row.grid, (std::vector<std::vector<std::int32_t>>{{1, 2}, {}, {3}}));
    EXPECT_EQ(row.sale_end, 1700000000);
    EXPECT_EQ(row.sale_price, (Price{50, 0}));
    EXPECT_EQ(row.shop_prices.at("main"), (Price{10, 0}));
    EXPECT_EQ(row.extra, Json(R"({"free": ["form", 1, null]})"));
}

TEST(JsonRecordTest, MapsFillInTheirOwnOrder) {
    WearRow row;
    row.stats = {{"stale", 9}};
    row.sorted_counts = {{"stale", 9}};
    ASSERT_TRUE(engine::ReadRecord(Json(kFullRow), row));
    std::vector<std::string> statOrder;
    for (const auto& [key, value] : row.stats) {
        statOrder.push_back(key);
    }
    EXPECT_EQ(statOrder, (std::vector<std::string>{"zeta", "alpha", "mid"}));
    EXPECT_EQ(row.stats.at("mid"), 3);
    EXPECT_EQ(row.sorted_counts, (std::map<std::string, std::int32_t>{{"a", 1}, {"b", 2}}));
}

TEST(JsonRecordTest, UnknownKeysAreIgnoredAndMissingKeysKeepDefaults) {
    WearRow row;
    row.tag_ids = {42};
    row.sale_end = 5;
    ASSERT_TRUE(engine::ReadRecord(Json(R"({"unknown": {"deep": [1]}, "id": 4, "NAME": "no",
                                            "price": {"coin": 8, "bonus": 1}})"),
                                   row));
    EXPECT_EQ(row.id, 4);
    EXPECT_EQ(row.name, "unnamed");
    EXPECT_EQ(row.level, 7);
    EXPECT_EQ(row.price, (Price{8, 0}));
    EXPECT_EQ(row.tag_ids, std::vector<std::int32_t>{42});
    EXPECT_EQ(row.sale_end, 5);
    EXPECT_TRUE(row.extra.is_null());
}

// Keys in another order than the declaration, with unknown keys between them: the ordered fast
// path must fall back to lookups without skipping anything.
TEST(JsonRecordTest, KeyOrderDoesNotMatter) {
    WearRow row;
    ASSERT_TRUE(engine::ReadRecord(Json(R"({"level": 3, "x": 0, "name": "n", "id": 2, "y": 0,
                                            "grade": 1, "stats": {"k": 1}, "slot": 4})"),
                                   row));
    EXPECT_EQ(row.level, 3);
    EXPECT_EQ(row.name, "n");
    EXPECT_EQ(row.id, 2);
    EXPECT_EQ(row.grade, 1);
    EXPECT_EQ(row.slot, 4);
    EXPECT_EQ(row.stats.at("k"), 1);
}

TEST(JsonRecordTest, DefaultConvertersKeepTheFieldOnAMismatch) {
    struct Case {
        const char* json;
        WearRow expected;
    };
    const WearRow defaults;
    auto with = [&](auto change) {
        WearRow row = defaults;
        change(row);
        return row;
    };
    const Case cases[] = {
        {R"({"level": "12"})", defaults},  // text is not a number
        {R"({"level": 3.5})", defaults},   // not a whole number
        {R"({"level": 3.0})", with([](WearRow& r) { r.level = 3; })},
        {R"({"level": 3000000000})", defaults},  // beyond int32
        {R"({"grade": 200, "slot": -1, "order": 70000})", defaults},
        {R"({"serial": -1})", defaults},
        {R"({"ratio": 2, "weight": 7})", with([](WearRow& r) {
             r.ratio = 2;
             r.weight = 7;
         })},
        {R"({"limited": 1, "name": 5, "level": null})", defaults},
        {R"({"name": null, "rarity": "Legend"})", defaults},
        {R"({"price": [], "tag_ids": {}, "stats": [], "bundles": null})", defaults},
        {R"({"tag_ids": [1, "2", 3.5, 4]})", with([](WearRow& r) {
             r.tag_ids = {1, 0, 0, 4};
         })},
        {R"({"rarity": 9})", with([](WearRow& r) { r.rarity = static_cast<Rarity>(9); })},
        {R"({"sale_end": null, "sale_price": null})", defaults},
        {R"({"sale_end": "soon"})", with([](WearRow& r) { r.sale_end = 0; })},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.json);
        WearRow row;
        ASSERT_TRUE(engine::ReadRecord(Json(c.json), row));
        EXPECT_EQ(row, c.expected);
    }
    WearRow preset;
    preset.sale_end = 5;
    preset.sale_price = Price{1, 1};
    ASSERT_TRUE(engine::ReadRecord(Json(R"({"sale_end": null, "sale_price": null})"), preset));
    EXPECT_FALSE(preset.sale_end.has_value());
    EXPECT_FALSE(preset.sale_price.has_value());
}

TEST(JsonRecordTest, WholeValueOfTheWrongKindIsRefused) {
    WearRow row;
    row.name = "kept";
    EXPECT_FALSE(engine::ReadRecord(Json("[1, 2]"), row));
    EXPECT_FALSE(engine::ReadRecord(Json("null"), row));
    EXPECT_EQ(row.name, "kept");

    std::vector<WearRow> rows(1);
    EXPECT_FALSE(engine::ReadRecord(Json(R"({"id": 1})"), rows));
    EXPECT_EQ(rows.size(), 1u);
    ASSERT_TRUE(engine::ReadRecord(Json(R"([{"id": 1}, {"id": 2, "level": 1}, 5])"), rows));
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(rows[1].level, 1);
    EXPECT_EQ(rows[2], WearRow{});  // an element of the wrong kind stays a default row

    // Under the option it is left out; a list of scalars is not touched.
    engine::FieldConverters strictRows;
    strictRows.skipRowsOfOtherKind = true;
    ASSERT_TRUE(engine::ReadRecord(Json(R"([5, {"id": 2}, null, "x", []])"), rows, strictRows));
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0].id, 2);
    std::vector<std::int32_t> numbers;
    ASSERT_TRUE(engine::ReadRecord(Json("[1, true, 3]"), numbers, strictRows));
    EXPECT_EQ(numbers.size(), 3u);
}

// What the game will install: numbers written as text, "" as 0, a line for anything else.
std::int32_t TolerantInt32(const boost::json::value& json, std::int32_t current) {
    if (!json.is_string()) {
        return engine::FieldConverters::StrictInt32(json, current);
    }
    const boost::json::string& text = json.get_string();
    std::int32_t value = 0;
    if (text.empty()) {
        return 0;
    }
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (ec != std::errc() || end != text.data() + text.size()) {
        engine::Log::Error("Test", "IntConvert Fail > _str  = " + std::string(text));
        return 0;
    }
    return value;
}

bool YesNo(const boost::json::value& json, bool current) {
    return json.is_string() ? json.get_string() == "Y" : current;
}

TEST(JsonRecordTest, CustomConvertersReplaceTheDefaults) {
    std::vector<std::string> lines;
    engine::Log::SetSink(
        [&](engine::LogLevel, std::string_view line) { lines.emplace_back(line); });
    engine::FieldConverters tolerant = engine::DefaultConverters();
    tolerant.readInt32 = &TolerantInt32;
    tolerant.readBool = &YesNo;

    WearRow row;
    ASSERT_TRUE(engine::ReadRecord(Json(R"({"level": "12", "price": {"coin": ""},
                                            "tag_ids": ["1", 2, "x3"], "stats": {"a": "40"},
                                            "limited": "Y", "grade": "5"})"),
                                   row, tolerant));
    engine::Log::SetSink(nullptr);
    EXPECT_EQ(row.level, 12);
    EXPECT_EQ(row.price.coin, 0);
    EXPECT_EQ(row.tag_ids, (std::vector<std::int32_t>{1, 2, 0}));
    EXPECT_EQ(row.stats.at("a"), 40);
    EXPECT_TRUE(row.limited);
    EXPECT_EQ(row.grade, 0);  // int8 kept its strict converter
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_NE(lines[0].find("IntConvert Fail > _str  = x3"), std::string::npos);
}

// A set that reads only numbers sent as numbers, and says so.
engine::FieldConverters OnlyNumbers() {
    engine::FieldConverters set = engine::DefaultConverters();
    set.reads = [](const boost::json::value& json, engine::FieldConverters::Kind kind) {
        using Kind = engine::FieldConverters::Kind;
        switch (kind) {
            case Kind::Int32:
                return json.is_int64();
            case Kind::Record:
                return json.is_object();
            case Kind::List:
                return json.is_array();
            default:
                return true;
        }
    };
    return set;
}

struct Maybe {
    std::optional<std::int32_t> count;
    std::int32_t plain = -1;
    std::optional<std::string> name;
    std::optional<Price> price;
    std::optional<std::vector<std::int32_t>> ids;
};
BOOST_DESCRIBE_STRUCT(Maybe, (), (count, plain, name, price, ids))

TEST(JsonRecordTest, AnOptionalGivenWhatItsSetDoesNotReadStaysEmpty) {
    struct Case {
        const char* json;
        bool count, name, price, ids;
    };
    const Case cases[] = {
        {R"({"count": 3, "name": "a", "price": {}, "ids": []})", true, true, true, true},
        {R"({"count": "3", "name": 5, "price": [], "ids": {}})", false, true, false, false},
        {R"({"count": null, "name": null})", false, false, false, false},
    };
    for (const Case& c : cases) {
        Maybe record;
        ASSERT_TRUE(engine::ReadRecord(Json(c.json), record, OnlyNumbers())) << c.json;
        EXPECT_EQ(record.count.has_value(), c.count) << c.json;
        EXPECT_EQ(record.name.has_value(), c.name) << c.json;
        EXPECT_EQ(record.price.has_value(), c.price) << c.json;
        EXPECT_EQ(record.ids.has_value(), c.ids) << c.json;
    }
    // A plain field takes what its converter makes of the value; the default set reads every
    // value, so an optional of the wrong kind holds what the converter kept.
    Maybe plain;
    ASSERT_TRUE(engine::ReadRecord(Json(R"({"plain": "7", "count": "3", "price": []})"), plain,
                                   OnlyNumbers()));
    EXPECT_EQ(plain.plain, -1);
    Maybe defaults;
    ASSERT_TRUE(engine::ReadRecord(Json(R"({"count": "3", "price": []})"), defaults));
    EXPECT_EQ(defaults.count, 0);
    EXPECT_EQ(defaults.price, Price{});
}

// Records whose parts read through sets of their own, whatever set reads the whole.
struct TextCounts {
    std::int32_t a = 0;
};
BOOST_DESCRIBE_STRUCT(TextCounts, (), (a))
struct StrictCounts {
    std::int32_t b = 0;
};
BOOST_DESCRIBE_STRUCT(StrictCounts, (), (b))
struct Mixed : TextCounts, StrictCounts {
    std::int32_t c = 0;
    TextCounts inner;
};
BOOST_DESCRIBE_STRUCT(Mixed, (TextCounts, StrictCounts), (c, inner))

}  // namespace

template <>
struct engine::RecordConverters<TextCounts> {
    static const engine::FieldConverters& Get() {
        static const engine::FieldConverters set = [] {
            engine::FieldConverters text = engine::DefaultConverters();
            text.readInt32 = &TolerantInt32;
            return text;
        }();
        return set;
    }
};

namespace {

TEST(JsonRecordTest, ARecordWithConvertersOfItsOwnReadsThroughThem) {
    std::vector<std::string> lines;
    engine::Log::SetSink(
        [&](engine::LogLevel, std::string_view line) { lines.emplace_back(line); });
    Mixed mixed;
    ASSERT_TRUE(engine::ReadRecord(Json(R"({"a": "1", "b": "2", "c": "3", "inner": {"a": "4"}})"),
                                   mixed));
    engine::Log::SetSink(nullptr);
    EXPECT_EQ(mixed.a, 1) << "the base's own set";
    EXPECT_EQ(mixed.b, 0) << "a base without one reads through the set given";
    EXPECT_EQ(mixed.c, 0);
    EXPECT_EQ(mixed.inner.a, 4) << "a nested record's own set";
    EXPECT_TRUE(lines.empty());
}

TEST(JsonRecordTest, WritesFieldsInDeclarationOrder) {
    EXPECT_EQ(engine::WriteRecordText(recordtest::Small{}),
              R"({"b":1,"a":"x","c":null,"d":[1,2],"e":{"z":2,"a":5},"f":1E-1})");
    WearRow row;
    row.id = 3;
    const boost::json::object written = engine::WriteRecord(row).as_object();
    std::vector<std::string> keys;
    for (const auto& entry : written) {
        keys.emplace_back(entry.key());
    }
    ASSERT_GE(keys.size(), 3u);
    EXPECT_EQ(keys[0], "id");  // the base's fields come first
    EXPECT_EQ(keys[1], "name");
    EXPECT_EQ(keys.back(), "extra");
    EXPECT_EQ(written.at("rarity"), 1);
}

TEST(JsonRecordTest, WrittenRecordReadsBackEqual) {
    WearRow original;
    ASSERT_TRUE(engine::ReadRecord(Json(kFullRow), original));
    original.ratio = 0.1f;
    const std::string text = engine::WriteRecordText(original);
    EXPECT_NE(text.find("\"serial\":18446744073709551615"), std::string::npos);
    EXPECT_NE(text.find("\"ratio\":1E-1"), std::string::npos);

    WearRow copy;
    ASSERT_TRUE(engine::ReadRecord(Json(text), copy));
    EXPECT_EQ(copy, original);
}

// The text is written without the tree, and must not differ from the tree's text by a byte:
// request bodies and stored files are compared and signed as text.
TEST(JsonRecordTest, TextIsTheTreesTextByteForByte) {
    WearRow full;
    ASSERT_TRUE(engine::ReadRecord(Json(kFullRow), full));
    std::string every;
    for (int c = 0; c < 0x80; ++c) {
        every.push_back(static_cast<char>(c));
    }
    WearRow awkward;
    awkward.name = every + "런웨이 \xFF\xC3 \x7F /";  // bytes that are not UTF-8 go out as they are
    awkward.grade = std::numeric_limits<std::int8_t>::min();
    awkward.serial = std::numeric_limits<std::uint64_t>::max();
    awkward.id = std::numeric_limits<std::int64_t>::min();
    awkward.ratio = -0.0f;
    awkward.sale_end = 0;
    awkward.extra = Json(R"({"k\n":[1.5,"\u0001",{}],"":null})");
    awkward.stats = {{"quote\"key", 1}, {"", 2}};
    const std::vector<double> doubles = {0.0,
                                         -0.0,
                                         0.1,
                                         1.0,
                                         -2.5e-308,
                                         4.9e-324,
                                         1.7976931348623157e308,
                                         123456789012345678.0,
                                         std::numeric_limits<double>::infinity(),
                                         -std::numeric_limits<double>::infinity(),
                                         std::numeric_limits<double>::quiet_NaN()};
    std::vector<WearRow> rows = {WearRow{}, full, awkward};
    for (const double weight : doubles) {
        WearRow row;
        row.weight = weight;
        row.ratio = static_cast<float>(weight);
        rows.push_back(row);
    }
    for (const WearRow& row : rows) {
        EXPECT_EQ(engine::WriteRecordText(row), boost::json::serialize(engine::WriteRecord(row)));
    }
    EXPECT_EQ(engine::WriteRecordText(rows), boost::json::serialize(engine::WriteRecord(rows)));
    const std::map<std::string, std::vector<std::optional<Rarity>>> nested = {
        {"a", {Rarity::Legend, std::nullopt}}, {"b", {}}};
    EXPECT_EQ(engine::WriteRecordText(nested), R"({"a":[5,null],"b":[]})");
}

// Seeded records against the tree's text: strings of every length up to 200 from pieces that
// need escapes, control characters, UTF-8 and bytes that are not, next to runs of plain
// letters longer than a word; integers of every width and sign; lists empty and long.
TEST(JsonRecordTest, SeededTextIsTheTreesText) {
    const std::string_view pieces[] = {"a", "plain run of letters", "\"", "\\", "\n", "\t",
                                       std::string_view("\0", 1), "\x01", "\x1F", " ", "\x7F",
                                       "옷", "\xC3\xA9", "\xFF", "/", "'"};
    std::uint64_t seed = 2024;
    const auto next = [&seed] {
        seed = seed * 6364136223846793005ull + 1442695040888963407ull;
        return seed >> 16;
    };
    const auto text = [&](std::size_t size) {
        std::string made;
        while (made.size() < size) {
            made += pieces[next() % std::size(pieces)];
        }
        made.resize(size);  // may cut a UTF-8 letter: such bytes go out as they stand
        return made;
    };
    std::vector<WearRow> rows;
    for (std::size_t size = 0; size <= 200; ++size) {
        WearRow row;
        row.name = text(size);
        row.id = static_cast<std::int64_t>(next() << 16 | next());
        row.serial = next() << 16 ^ next();
        row.grade = static_cast<std::int8_t>(next());
        row.stock = static_cast<std::int16_t>(next());
        row.level = static_cast<std::int32_t>(next());
        row.flags = static_cast<std::uint32_t>(next());
        row.tag_ids.resize(next() % 4);
        for (std::int32_t& tag : row.tag_ids) {
            tag = static_cast<std::int32_t>(next());
        }
        row.grid.resize(next() % 3);
        row.stats.emplace(text(size % 23), static_cast<std::int32_t>(next()));
        SCOPED_TRACE(size);
        ASSERT_EQ(engine::WriteRecordText(row), boost::json::serialize(engine::WriteRecord(row)));
        rows.push_back(std::move(row));
    }
    // A long list whose first row is the shortest, so the text outgrows its first guess, and
    // one whose first is the longest.
    std::vector<WearRow> growing(3000);
    for (std::size_t i = 0; i < growing.size(); ++i) {
        growing[i].name = text(i % 200);
    }
    for (const std::vector<WearRow>& list : {rows, growing}) {
        ASSERT_EQ(engine::WriteRecordText(list), boost::json::serialize(engine::WriteRecord(list)));
    }
    std::reverse(growing.begin(), growing.end());
    ASSERT_EQ(engine::WriteRecordText(growing),
              boost::json::serialize(engine::WriteRecord(growing)));
}

TEST(JsonParserTest, ReportsBadJsonWithItsOffset) {
    struct Case {
        std::string_view text;
        std::size_t offset;
    };
    const Case cases[] = {
        {"", 0},           {"{", 1},       {"[1,2", 4}, {"[1,2,x]", 5},
        {"{\"a\":1}x", 7}, {"{'a':1}", 1}, {"[1,]", 3}, {"\xEF\xBB\xBF", 3},
    };
    engine::JsonParser parser;
    std::vector<std::string> lines;
    engine::Log::SetSink(
        [&](engine::LogLevel, std::string_view line) { lines.emplace_back(line); });
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::PrintToString(std::string(c.text)));
        std::string error;
        EXPECT_EQ(parser.Parse(c.text, &error), nullptr);
        EXPECT_NE(error.find("at byte " + std::to_string(c.offset) + " "), std::string::npos)
            << error;
    }
    engine::Log::SetSink(nullptr);
    EXPECT_EQ(lines.size(), std::size(cases));
    // A failure leaves the parser ready for the next text.
    const boost::json::value* value = parser.Parse("\xEF\xBB\xBF[1]");
    ASSERT_NE(value, nullptr);
    EXPECT_EQ(*value, Json("[1]"));
}

std::string TableText(int rows, const std::string& label) {
    std::string text = "[";
    for (int i = 0; i < rows; ++i) {
        text += R"({"id":)" + std::to_string(i) + R"(,"name":")" + label + std::to_string(i) +
                R"(","tag_ids":[1,2,3],"stats":{"a":1},"extra":{"label":")" + label + "\"}},";
    }
    text.back() = ']';
    return text;
}

// Records read out of the arena must not point into it: the next parse overwrites the buffer.
TEST(JsonParserTest, RecordsOutliveTheNextParse) {
    engine::JsonParser parser(1024);
    std::vector<WearRow> first;
    const boost::json::value* value = parser.Parse(TableText(500, "first"));
    ASSERT_NE(value, nullptr);
    ASSERT_TRUE(engine::ReadRecord(*value, first));
    const std::size_t grown = parser.BufferBytes();

    ASSERT_NE(parser.Parse(TableText(500, "other")), nullptr);
    EXPECT_GT(parser.BufferBytes(), grown);  // the first text spilled, so the buffer grew
    const std::size_t settled = parser.BufferBytes();
    ASSERT_NE(parser.Parse(TableText(500, "again")), nullptr);
    EXPECT_EQ(parser.BufferBytes(), settled);  // and now holds a text of that size

    ASSERT_EQ(first.size(), 500u);
    EXPECT_EQ(first[499].name, "first499");
    EXPECT_EQ(first[499].extra, Json(R"({"label":"first"})"));
    EXPECT_EQ(first[499].stats.at("a"), 1);
}

}  // namespace
