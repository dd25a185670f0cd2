/*
 * Exercises the JSON list wrapper, the collection and index helpers, the guarded callbacks, the
 * pair and read-only map types, and the parameter, enum, outfit and bookmark utilities. Tests feed
 * small literal inputs and compare exact results, so key order, spacing and log wording are part
 * of what they pin. The tests share a harness fixture whose `lines` gathers log output for Logged
 * and LoggedLine to search, so a test that needs silence or a fresh match must clear it first. The
 * bookmark tests go through engine::Settings and check both the stored text and the list read back
 * from it.
 */
#include <any>
#include <cstdint>
#include <deque>
#include <map>
#include <queue>
#include <stdexcept>
#include <string>
#include <unordered_set>
#include <vector>

#include <tsl/ordered_map.h>
#include <boost/describe/class.hpp>
#include <boost/json.hpp>

#include "core/CollectionExtention.h"
#include "core/JsonHelper.h"
#include "core/Pair.h"
#include "core/ReadOnlyDictionary.h"
#include "core/Utils.h"
#include "engine/settings_store.h"
#include "support/engine_harness.h"

namespace {

struct Row {
    int id = 0;
    std::string name;
};
// Makes id and name visible to Boost's compile-time reflection. A member added to Row but not
// listed here stays invisible to it.
BOOST_DESCRIBE_STRUCT(Row, (), (id, name))

class CollectionsTest : public support::EngineTest {};

// ---- JSON array wrapper ----

TEST_F(CollectionsTest, WrapperRoundTripsLists) {
    const std::vector<Row> rows = {{1, "코트"}, {2, "hat"}};
    const std::string text = JsonHelper::ToJson(rows);
    EXPECT_EQ(text, R"({"Items":[{"id":1,"name":"코트"},{"id":2,"name":"hat"}]})");
    const std::optional<std::vector<Row>> back = JsonHelper::FromJson<Row>(text);
    ASSERT_TRUE(back);
    // A fatal check, because the next line indexes element 1.
    ASSERT_EQ(back->size(), 2u);
    EXPECT_EQ((*back)[1].name, "hat");

    EXPECT_EQ(JsonHelper::ToJson(std::vector<int>{}), R"({"Items":[]})");
    // An empty list is a value of its own; only a refused text gives an empty optional.
    const auto empty = JsonHelper::FromJson<int>(R"({"Items":[]})");
    ASSERT_TRUE(empty);
    EXPECT_TRUE(empty->empty());

    // The second argument selects the indented form: four blanks per level and no newline at the
    // end.
    EXPECT_EQ(JsonHelper::ToJson(std::vector<int>{1, 2}, true),
              "{\n    \"Items\": [\n        1,\n        2\n    ]\n}");
}

TEST_F(CollectionsTest, WrapperRefusesOtherShapes) {
    // A bare array is valid JSON, yet it is refused with the same message as text that does not
    // parse.
    EXPECT_FALSE(JsonHelper::FromJson<Row>("[1,2]"));
    EXPECT_TRUE(Logged("FromJson : not a JSON object"));
    // Without this the line logged for the first text would satisfy the check for the second.
    lines.clear();
    EXPECT_FALSE(JsonHelper::FromJson<Row>("{broken"));
    EXPECT_TRUE(Logged("FromJson : not a JSON object"));
    // A JSON object without the list has no items; that is not an error of the text.
    lines.clear();
    EXPECT_FALSE(JsonHelper::FromJson<Row>(R"({"rows":[]})"));
    EXPECT_FALSE(JsonHelper::FromJson<Row>(R"({"Items":{}})"));
    EXPECT_TRUE(lines.empty());
}

TEST_F(CollectionsTest, BareArraysAreWrapped) {
    struct Case {
        const char* text;
        bool wrapped;
        // What the string must hold after the call, since IsArrayJsonText rewrites its argument in
        // place when it answers true.
        const char* after;
    };
    // The brackets must be the very first and last characters: one blank before or after them
    // gives false and leaves the text as it was.
    const Case cases[] = {
        {"[1,2]", true, R"({"Items":[1,2]})"},
        {"[]", true, R"({"Items":[]})"},
        {R"({"a":1})", false, R"({"a":1})"},
        {" [1]", false, " [1]"},
        {"[1] ", false, "[1] "},
        {"", false, ""},
    };
    for (const Case& c : cases) {
        std::string text = c.text;
        EXPECT_EQ(JsonHelper::IsArrayJsonText(text), c.wrapped) << c.text;
        EXPECT_EQ(text, c.after) << c.text;
    }
    // A bare-array table reads through the wrapper once wrapped.
    std::string table = R"([{"id":"7","name":"a"},{"id":8}])";
    // This check also does the work: the call wraps the table. Without it FromJson would refuse
    // the bare array.
    ASSERT_TRUE(JsonHelper::IsArrayJsonText(table));
    const auto rows = JsonHelper::FromJson<Row>(table);
    ASSERT_TRUE(rows);
    // The id is written as the string "7" and still arrives as the number 7; the second object has
    // no name and is accepted all the same.
    EXPECT_EQ((*rows)[0].id, 7);
    EXPECT_EQ((*rows)[1].id, 8);
}

// ---- collection tests, conversions and index guards ----

TEST_F(CollectionsTest, MissingAndEmptyCollections) {
    // A typed null, because a bare nullptr would not tell the helper which collection is meant.
    const std::vector<int>* noList = nullptr;
    const std::vector<int> empty;
    const std::vector<int> one = {1};
    EXPECT_TRUE(CollectionExtention::isNullOrEmpty(noList));
    EXPECT_TRUE(CollectionExtention::isNullOrEmpty(&empty));
    EXPECT_FALSE(CollectionExtention::isNullOrEmpty(&one));
    // The helper also takes the list itself, not just a pointer to it.
    EXPECT_FALSE(CollectionExtention::isNullOrEmpty(one));

    std::queue<int> queue;
    std::unordered_set<int> set = {3};
    tsl::ordered_map<std::string, int> dictionary;
    std::array<int, 0> array{};
    EXPECT_TRUE(CollectionExtention::isNullOrEmpty(&queue));
    EXPECT_FALSE(CollectionExtention::isNullOrEmpty(&set));
    EXPECT_TRUE(CollectionExtention::isNullOrEmpty(&dictionary));
    EXPECT_TRUE(CollectionExtention::isNullOrEmpty(&array));

    dictionary["a"] = 1;
    const tsl::ordered_map<std::string, int>* noDictionary = nullptr;
    EXPECT_TRUE(CollectionExtention::haveKey(&dictionary, std::string("a")));
    EXPECT_FALSE(CollectionExtention::haveKey(&dictionary, std::string("b")));
    // A missing map holds no key, so the answer is false and nothing is dereferenced.
    EXPECT_FALSE(CollectionExtention::haveKey(noDictionary, std::string("a")));
}

TEST_F(CollectionsTest, ConversionsKeepOrderAndTellMissingFromEmpty) {
    const std::vector<int> numbers = {3, 1, 2};
    const auto texts =
        CollectionExtention::CastList(&numbers, [](int n) { return std::to_string(n * 10); });
    ASSERT_TRUE(texts);
    EXPECT_EQ(*texts, (std::vector<std::string>{"30", "10", "20"}));
    const std::vector<int>* none = nullptr;
    // A missing source gives no value, while the empty map at the end of this test gives an empty
    // list.
    EXPECT_FALSE(CollectionExtention::CastList(none, [](int n) { return n; }));

    // The ordered map iterates in insertion order, so keys 30, 10, 20 give c, a, b; a map sorted
    // by key would give a, b, c.
    tsl::ordered_map<int, std::string> byId;
    byId[30] = "c";
    byId[10] = "a";
    byId[20] = "b";
    EXPECT_EQ(*CollectionExtention::ConvertToList(&byId),
              (std::vector<std::string>{"c", "a", "b"}));
    // The callback gets the value alone; the integer key plays no part in the result.
    const auto sizes = CollectionExtention::ConvertAndCastToList(
        &byId, [](const std::string& s) { return s + s; });
    EXPECT_EQ(*sizes, (std::vector<std::string>{"cc", "aa", "bb"}));
    const tsl::ordered_map<int, std::string>* noMap = nullptr;
    EXPECT_FALSE(CollectionExtention::ConvertToList(noMap));
    const tsl::ordered_map<int, std::string> emptyMap;
    ASSERT_TRUE(CollectionExtention::ConvertToList(&emptyMap));
    EXPECT_TRUE(CollectionExtention::ConvertToList(&emptyMap)->empty());
}

TEST_F(CollectionsTest, IndexGuards) {
    const std::vector<int> list = {1, 2, 3};
    struct Case {
        // Signed, so that -1 reaches the guards as a negative index.
        long long index;
        bool out;
    };
    for (const Case c :
         {Case{-1, true}, Case{0, false}, Case{2, false}, Case{3, true}, Case{100, true}}) {
        // With three elements 0 to 2 are inside and 3, the size itself, is the first index out.
        // Both helpers must agree on that.
        EXPECT_EQ(Extensions::OutOfBound(list, c.index), c.out) << c.index;
        EXPECT_EQ(ListExtension::OutOfRange(list, c.index), c.out) << c.index;
    }
    EXPECT_TRUE(Extensions::OutOfBound(std::vector<int>{}, 0));
}

TEST_F(CollectionsTest, ListSafeCodeGuardsIndexAndCallback) {
    std::vector<int> list = {1, 2, 3};
    // The callback takes its element by reference, so 2 becomes 20 in the list and not in a copy.
    EXPECT_TRUE(ListExtension::SafeCode<int>(&list, 1, [](int& n) { n *= 10; }));
    EXPECT_EQ(list[1], 20);
    EXPECT_FALSE(ListExtension::SafeCode<int>(&list, 3, [](int& n) { n = 0; }));
    EXPECT_FALSE(ListExtension::SafeCode<int>(nullptr, 0, [](int& n) { n = 0; }));
    // With a valid index a null callback counts as success: there is simply nothing to run.
    EXPECT_TRUE(ListExtension::SafeCode<int>(&list, 0, nullptr));
    // Refusing a bad index or a null list is silent; a log line is kept for callbacks that throw.
    EXPECT_TRUE(lines.empty());

    // The exception ends inside SafeCode. Its text goes to the log with the element index, and the
    // caller sees false.
    EXPECT_FALSE(ListExtension::SafeCode<int>(
        &list, 2, [](int&) { throw std::runtime_error("cell vanished"); }));
    EXPECT_TRUE(LoggedLine("[SafeCode] cell vanished --- in a callback on list element 2"));
}

class Counter : public engine::Component {
public:
    int calls = 0;
};

TEST_F(CollectionsTest, ComponentSafeCodeSkipsWhatIsGone) {
    engine::GameObject* host = engine::GameObject::Create("Host");
    engine::Ref<Counter> counter = host->AddComponent<Counter>();
    EXPECT_TRUE(Extensions::SafeCode<Counter>(counter, [](Counter& c) { ++c.calls; }));
    EXPECT_EQ(counter->calls, 1);
    EXPECT_TRUE(Extensions::SafeCode<Counter>(counter, nullptr));
    EXPECT_EQ(counter->calls, 1);

    EXPECT_FALSE(Extensions::SafeCode<Counter>(
        counter, [](Counter&) { throw std::logic_error("bad state"); }));
    // The text after "on " is left open, so this test does not fix how the component is described.
    EXPECT_TRUE(Logged("[SafeCode] bad state --- in a callback on "));

    engine::Destroy(host);
    // A frame runs between Destroy and the next call, so the refusal is pinned from the following
    // frame on.
    engine.RunFrames(1);
    bool called = false;
    EXPECT_FALSE(Extensions::SafeCode<Counter>(counter, [&](Counter&) { called = true; }));
    EXPECT_FALSE(called);
    // With neither component nor callback the missing component decides: false, where a null
    // callback on a live component gave true.
    EXPECT_FALSE(Extensions::SafeCode<Counter>(static_cast<Counter*>(nullptr), nullptr));
}

// ---- pair, read-only view, parameters, enums ----

TEST_F(CollectionsTest, PairCopiesShallowly) {
    auto shared = std::make_shared<std::string>("value");
    Pair<std::string, std::shared_ptr<std::string>> pair("key", shared);
    auto copy = pair.Clone();
    *copy.Second = "changed";
    EXPECT_EQ(*pair.Second, "changed");
    EXPECT_EQ(copy.First, "key");
    // Still equal after the change, because shared pointers compare by address and both pairs hold
    // the same one.
    EXPECT_EQ(copy, pair);
}

TEST_F(CollectionsTest, ReadOnlyDictionaryReadsThrough) {
    tsl::ordered_map<std::string, int> owner;
    owner["b"] = 2;
    owner["a"] = 1;
    // The view reads from the owner instead of keeping a copy, so the owner must outlive it.
    const ReadOnlyDictionary<std::string, int> view(owner);
    static_assert(ReadOnlyDictionary<std::string, int>::IsReadOnly);
    EXPECT_EQ(view.Count(), 2u);
    EXPECT_EQ(view["a"], 1);
    // Indexing an absent key throws; the map's own operator[] would insert a default value
    // instead.
    EXPECT_THROW((void)view["zz"], std::out_of_range);
    int value = 0;
    EXPECT_TRUE(view.TryGetValue("b", value));
    EXPECT_EQ(value, 2);
    EXPECT_FALSE(view.TryGetValue("c", value));
    EXPECT_EQ(view.Keys(), (std::vector<std::string>{"b", "a"}));
    EXPECT_EQ(view.Values(), (std::vector<int>{2, 1}));
    EXPECT_TRUE(view.Contains({"a", 1}));
    // Contains compares the value as well, so a key that exists with another value does not match.
    EXPECT_FALSE(view.Contains({"a", 2}));

    std::vector<std::pair<std::string, int>> target(3);
    // Two entries from index 1 fill slots 1 and 2. From index 2 the second would need slot 3, so
    // that copy is refused.
    EXPECT_TRUE(view.CopyTo(target, 1));
    EXPECT_EQ(target[1].first, "b");
    EXPECT_EQ(target[2].second, 1);
    EXPECT_FALSE(view.CopyTo(target, 2));

    owner["c"] = 3;  // the view shows the owner's changes
    EXPECT_TRUE(view.ContainsKey("c"));
}

class SomePage {};

TEST_F(CollectionsTest, ParameterArraysKeepOrderAndTypes) {
    SomePage page;
    const ParameterArray params = Utils::ToParameter(&page, 7, "title", true);
    ASSERT_EQ(params.size(), 4u);
    // any_cast throws unless the stored type matches exactly, so these lines check the types too:
    // the literal "title" is held as std::string.
    EXPECT_EQ(std::any_cast<SomePage*>(params[0]), &page);
    EXPECT_EQ(std::any_cast<int>(params[1]), 7);
    EXPECT_EQ(std::any_cast<std::string>(params[2]), "title");
    EXPECT_TRUE(std::any_cast<bool>(params[3]));
    // An array passed alone is the array, not an array holding it.
    const ParameterArray again = Utils::ToParameter(params);
    EXPECT_EQ(again.size(), 4u);
    EXPECT_TRUE(Utils::ToParameter().empty());
    EXPECT_EQ(Utils::ToIngameEvtParameter("32", std::string("btn_close")),
              (std::vector<std::string>{"32", "btn_close"}));
}

TEST_F(CollectionsTest, EnumsByTheirExactName) {
    EXPECT_EQ(Utils::ConvertEnumData<eWearType>("one_piece"), eWearType::one_piece);
    EXPECT_EQ(Utils::ConvertEnumData<eRewardType>("Wear"), eRewardType::Wear);
    // The match is case sensitive: "Wear" is found, "wear" is not.
    EXPECT_FALSE(Utils::ConvertEnumData<eRewardType>("wear"));
    EXPECT_TRUE(Logged("ConvertEnumData : no value named wear"));
    EXPECT_FALSE(Utils::ConvertEnumData<eWearType>(""));
}

// ---- outfits and bookmarks ----

TEST_F(CollectionsTest, OutfitOfThirtyWearTypes) {
    const auto empty = Utils::ParseWearDic(boost::json::object());
    // The result has an entry for every wear type even from an empty object, so later at() calls
    // on a type cannot throw.
    ASSERT_EQ(empty.size(), 30u);
    EXPECT_EQ(empty.begin()->first, eWearType::none);
    EXPECT_EQ(std::prev(empty.end())->first, eWearType::skin);
    for (const auto& [type, wear] : empty) {
        EXPECT_EQ(wear, 0);
    }

    const boost::json::value json = boost::json::parse(
        R"({"hair": 101001, "top": "201002", "skin": 3, "earings": "x", "bg": 4000})");
    const auto outfit = Utils::ParseWearDic(json.get_object());
    EXPECT_EQ(outfit.size(), 30u);
    EXPECT_EQ(outfit.at(eWearType::hair), 101001);
    EXPECT_EQ(outfit.at(eWearType::top), 201002);
    EXPECT_EQ(outfit.at(eWearType::skin), 3);
    // "x" is not a number: the slot keeps 0 and the failure is logged, while "201002" in quotes is
    // read as a number.
    EXPECT_EQ(outfit.at(eWearType::earings), 0);
    EXPECT_TRUE(LoggedLine("[Utils] IntConvert Fail > _str  = x"));
}

TEST_F(CollectionsTest, BookmarksAreStoredAsAJsonArray) {
    EXPECT_TRUE(Utils::Myspace::GetAllBookmarkedProp().empty());
    EXPECT_FALSE(Utils::Myspace::IsPropBookmarked(1001));

    Utils::Myspace::SetPropBookmark(1001, true);
    Utils::Myspace::SetPropBookmark(2005, true);
    Utils::Myspace::SetPropBookmark(1001, true);  // no duplicate
    EXPECT_EQ(engine::Settings::GetString("PROP_BOOKMARK_KEY"), "[1001,2005]");
    EXPECT_TRUE(Utils::Myspace::IsPropBookmarked(2005));

    Utils::Myspace::SetPropBookmark(1001, false);
    Utils::Myspace::SetPropBookmark(9999, false);  // absent: nothing to remove
    EXPECT_EQ(Utils::Myspace::GetAllBookmarkedProp(), (std::vector<std::int64_t>{2005}));
    Utils::Myspace::SetPropBookmark(2005, false);
    // Removing the last id leaves an empty array behind, not a missing key.
    EXPECT_EQ(engine::Settings::GetString("PROP_BOOKMARK_KEY"), "[]");

    // 64-bit ids survive, and the list is on disk, not only in memory.
    Utils::Myspace::SetPropBookmark(9007199254740993, true);
    engine::Settings::Close();
    // The id is 2^53 + 1, which a double cannot hold, so a detour through floating point would
    // change it to 9007199254740992.
    EXPECT_EQ(Utils::Myspace::GetAllBookmarkedProp(),
              (std::vector<std::int64_t>{9007199254740993}));
}

TEST_F(CollectionsTest, DamagedBookmarkSettingIsReadAsFarAsItGoes) {
    engine::Settings::SetString("PROP_BOOKMARK_KEY", "not json");
    EXPECT_TRUE(Utils::Myspace::GetAllBookmarkedProp().empty());
    EXPECT_TRUE(Logged("PROP_BOOKMARK_KEY is not a JSON array"));

    engine::Settings::SetString("PROP_BOOKMARK_KEY", R"([1, "2", 3.5, 4])");
    // The integers 1 and 4 survive; the string "2" and the fraction 3.5 are passed over.
    EXPECT_EQ(Utils::Myspace::GetAllBookmarkedProp(), (std::vector<std::int64_t>{1, 4}));
    Utils::Myspace::SetPropBookmark(5, true);
    // The write stores the list as it was read plus the new id, so the entries passed over are
    // gone from the setting afterwards.
    EXPECT_EQ(engine::Settings::GetString("PROP_BOOKMARK_KEY"), "[1,4,5]");
}

}  // namespace
