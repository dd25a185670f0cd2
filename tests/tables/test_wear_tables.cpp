// The wear, item and reward tables, the tutorial tables and the personal room tables: their
// loaders, groupings, release filters and lookups, and the conversions their records carry.

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include <boost/describe/enumerators.hpp>
#include <boost/describe/members.hpp>
#include <boost/mp11/algorithm.hpp>

#include "core/GameManager.h"
#include "core/TimeManager.h"
#include "tables/WearPlaceIndex.h"
#include "tables/WearSlotColumns.h"
#include "tables_fixture.h"

namespace tablestest {
namespace {

class WearTablesTest : public TablesTest {
protected:
    // Writes the file and runs its loader to the end. Running the loader moves the clock on, so a
    // test that needs an exact time sets it after its loads.
    void Load(const std::string& fileName, std::string_view text) {
        WriteTable(fileName, text);
        RunToEnd(Tables().MakeLoader(fileName));
    }

    // Takes the parsed value without checking it, so it is meant for literals that are known to
    // parse.
    static DateTime At(std::string_view text) { return *DateTime::ParseExact(text); }

    // Lists the keys as the container walks them, so comparing with a vector checks the order
    // along with the content.
    template <class Map>
    static std::vector<typename Map::key_type> Keys(const Map& map) {
        std::vector<typename Map::key_type> keys;
        for (const auto& [key, value] : map) {
            keys.push_back(key);
        }
        return keys;
    }
};

// ---- plain keyed and listed tables ----

struct PlainCase {
    const char* file;
    const char* text;
    // The keys (or, for a list, the ids) in the order the container holds them, and one field of
    // the last row, as the table read them.
    std::function<std::vector<std::int64_t>(const TableManager&)> keys;
    // Read through a function because the containers and field types differ from table to table.
    std::function<int(const TableManager&)> lastField;
    std::vector<std::int64_t> expectedKeys;
    int expectedField;
};

// Widens the keys to 64 bits, so one type of expected list serves every table.
template <class Map>
std::vector<std::int64_t> KeysOf(const Map& map) {
    std::vector<std::int64_t> keys;
    for (const auto& [key, value] : map) {
        keys.push_back(key);
    }
    return keys;
}

// For tables kept as plain lists, where an id may come more than once and each occurrence is
// listed.
template <class Row>
std::vector<std::int64_t> IdsOf(const std::vector<Row>& list) {
    std::vector<std::int64_t> ids;
    for (const Row& row : list) {
        ids.push_back(row.id);
    }
    return ids;
}

// The rows are written out of numeric order in several files, so a container that sorted its keys
// would fail. myspace_lv.json is keyed by its lv, not its id: ids 7 and 8 give the keys 1 and 2. A
// number written as a string, like the type "19", reads as the number.
TEST_F(WearTablesTest, PlainTablesKeepTheirRowsByKeyInFileOrder) {
    const std::vector<PlainCase> cases = {
        {"item_table.json",
         R"([{"id": 3001, "return_coin": 5, "type": 7}, {"id": 1001, "type": "19"}])",
         [](const TableManager& t) { return KeysOf(t.itemDataDic); },
         [](const TableManager& t) { return t.itemDataDic.at(1001).type; },
         {3001, 1001},
         19},
        {"level.json",
         R"([{"level": 2, "required_exp": 50, "total_exp": 60, "reward_id": 4}, {"level": 1}])",
         [](const TableManager& t) { return KeysOf(t.levelDataDic); },
         [](const TableManager& t) { return t.levelDataDic.at(2).total_exp; },
         {2, 1},
         60},
        {"myspace_lv.json",
         R"([{"id": 7, "lv": 1, "prop_capacity_max": 100}, {"id": 8, "lv": 2, "max_cha": 3}])",
         [](const TableManager& t) { return KeysOf(t.myspaceLvDic); },
         [](const TableManager& t) { return t.myspaceLvDic.at(2).max_cha; },
         {1, 2},
         3},
        {"myspace_prop.json",
         R"([{"id": 400000002, "cost": 4, "isslot": true}, {"id": 400000001, "cost": 9}])",
         [](const TableManager& t) { return KeysOf(t.myspacePropDic); },
         [](const TableManager& t) { return t.myspacePropDic.at(400000001).cost; },
         {400000002, 400000001},
         9},
        {"decoration_item.json",
         R"([{"deco_name": "frame_a", "id": 5, "sell_type": 2, "req_vip_level": 3}])",
         [](const TableManager& t) { return KeysOf(t.dressroomDecoDataDic); },
         [](const TableManager& t) { return t.dressroomDecoDataDic.at(5).req_vip_level; },
         {5},
         3},
        {"wish_list_table.json",
         R"([{"id": 1, "open_level": 1}, {"id": 2, "open_level": 10, "open_cost": 200}])",
         [](const TableManager& t) { return KeysOf(t.wishListDataDic); },
         [](const TableManager& t) { return t.wishListDataDic.at(2).open_cost; },
         {1, 2},
         200},
        {"tutorial.json",
         R"([{"id": 20, "tutorial_kind": 2}, {"id": 10, "tutorial_kind": 1}])",
         [](const TableManager& t) { return KeysOf(t.tutorialDataDic); },
         [](const TableManager& t) { return t.tutorialDataDic.at(10).tutorial_kind; },
         {20, 10},
         1},
        {"reward_package_table.json",
         R"([{"id": 2, "package_id": 1, "reward_type": 8, "reward_value": 77},
             {"id": 1, "package_id": 1, "reward_type": 6, "reward_cnt": 1},
             {"id": 1, "package_id": 2}])",
         [](const TableManager& t) { return IdsOf(t.rewardPackageList); },
         [](const TableManager& t) { return t.rewardPackageList.back().package_id; },
         {2, 1, 1},
         2},
        {"tutorial_supply_table.json",
         R"([{"id": 3, "tutorial_id": 1, "cnt": 2}, {"id": 1, "tutorial_id": 4, "cnt": 5}])",
         [](const TableManager& t) { return IdsOf(t.tutorialSupplyDataList); },
         [](const TableManager& t) { return t.tutorialSupplyDataList.back().cnt; },
         {3, 1},
         5},
    };
    for (const PlainCase& c : cases) {
        // Names the file in any failure inside the loop, since all cases share the same checks.
        SCOPED_TRACE(c.file);
        Load(c.file, c.text);
        EXPECT_EQ(c.keys(Tables()), c.expectedKeys);
        EXPECT_EQ(c.lastField(Tables()), c.expectedField);
        // A second load of the same file replaces the rows rather than adding to them.
        Load(c.file, c.text);
        EXPECT_EQ(c.keys(Tables()), c.expectedKeys);
    }
    // The first reward row has type 8, which converts to ItemTicket; item 3001 has type 7, which
    // converts to design_paper.
    EXPECT_EQ(Tables().rewardPackageList.front().GetRewardType(), eRewardType::ItemTicket);
    EXPECT_EQ(Tables().itemDataDic.at(3001).GetItemType(), eItemType::design_paper);
    // Neither the second loads nor the repeated id 1 in the reward list may count as a repeated
    // key: a load starts from an empty container, and a list has no keys to clash.
    EXPECT_FALSE(LoggedPart("has same key"));
}

// ---- groupings built on first use ----

TEST_F(WearTablesTest, TicketGroupsAreBuiltOnFirstUseAndRebuiltAfterAReload) {
    // Ticket 10 has its two wears apart in the file, with a row of ticket 20 between them, so the
    // grouping has to gather rows that are not neighbours.
    Load("wear_ticket_table.json",
         R"([{"id": 1, "wear_ticket_id": 10, "wear_id": 501},
             {"id": 2, "wear_ticket_id": 20, "wear_id": 0},
             {"id": 3, "wear_ticket_id": 10, "wear_id": 502},
             {"id": 4, "wear_ticket_id": 20, "wear_id": 0}])");
    // The groups come from a call, not from a field.
    const auto& wears = Tables().wearTicketDataGroupByTicketID();
    EXPECT_EQ(Keys(wears), (std::vector<int>{10, 20}));
    EXPECT_EQ(wears.at(10), (std::vector<int>{501, 502}));
    // A wear_id of 0 adds no wear, but the ticket still gets its group. A caller can look up
    // ticket 20 and find it empty rather than missing.
    EXPECT_TRUE(wears.at(20).empty());  // only "nothing" rows

    Load("wear_ticket_table.json", R"([{"id": 1, "wear_ticket_id": 30, "wear_id": 601}])");
    // The groups are asked for again after the load; the reference taken before it is not used any
    // more. Tickets 10 and 20 must be gone, or the old grouping was handed out again.
    const auto& reloaded = Tables().wearTicketDataGroupByTicketID();
    EXPECT_EQ(Keys(reloaded), (std::vector<int>{30}));
    EXPECT_EQ(reloaded.at(30), (std::vector<int>{601}));

    Load("item_ticket_table.json",
         R"([{"id": 1, "item_ticket_id": 5, "item_id": 0, "cnt": 1},
             {"id": 2, "item_ticket_id": 6, "item_id": 1001},
             {"id": 3, "item_ticket_id": 5, "item_id": 1002, "cnt": 3}])");
    const auto& items = Tables().itemTicketDataGroupByTicketID();
    // Unlike the wear tickets, item tickets keep whole rows, and the order in the file puts the
    // row with cnt 3 second.
    ASSERT_EQ(items.at(5).size(), 2u);  // no row is skipped, item 0 included
    EXPECT_EQ(items.at(5)[1].cnt, 3);
    // A table without rows has to clear the groups as well, not leave those of the load before.
    Load("item_ticket_table.json", "[]");
    EXPECT_TRUE(Tables().itemTicketDataGroupByTicketID().empty());
}

TEST_F(WearTablesTest, PartsLocksAndVendingRewardsGroupByTheirOwnerInFileOrder) {
    Load("wear_parts_lock.json",
         R"([{"id": 1, "wear_id": 501, "lock_parts": 2}, {"id": 2, "wear_id": 502, "lock_parts": 3},
             {"id": 3, "wear_id": 501, "lock_parts": 3}])");
    // The flat list keeps all three rows; the grouping is a second view of the same table.
    ASSERT_EQ(Tables().wearPartsLockList.size(), 3u);
    const auto& locks = Tables().wearPartsLockDataDic();
    ASSERT_EQ(locks.at(501).size(), 2u);
    // Wear 501 owns rows 1 and 3, in that order, although row 2 of another wear lies between them.
    EXPECT_EQ(locks.at(501)[1].id, 3);

    Load("wear_parts_lock.json", R"([{"id": 9, "wear_id": 700, "lock_parts": 1}])");
    // After the reload just the new owner is left, so the grouping was built anew and not added
    // to.
    EXPECT_EQ(Keys(Tables().wearPartsLockDataDic()), (std::vector<int>{700}));

    Load("limited_item.json",
         R"([{"id": 1, "vending_id": 3, "reward_type": 1, "reward_id": 501},
             {"id": 2, "vending_id": 4, "reward_id": 400000001},
             {"id": 3, "vending_id": 3, "reward_type": 1, "reward_id": 502}])");
    // This grouping is a plain field and is ready as soon as the load has ended.
    const auto& vending = Tables().vendingLimitedItemDic;
    EXPECT_EQ(Keys(vending), (std::vector<int>{3, 4}));
    ASSERT_EQ(vending.at(3).size(), 2u);
    EXPECT_EQ(vending.at(3)[1].reward_id, 502);
}

// ---- release filters ----

TEST_F(WearTablesTest, ReleaseFiltersDropWhatHasNotComeYet) {
    // The dates cover the cases of the filter against 12:00:00: the very second, one second later,
    // empty, unreadable, and a past date without a time.
    Load("wear_table.json",
         R"([{"id": 1, "isuse": "2024-03-01 12:00:00"},
             {"id": 2, "isuse": "2024-03-01 12:00:01"},
             {"id": 3, "isuse": ""},
             {"id": 4, "isuse": "soon"},
             {"id": 5, "isuse": "2023-12-24"}])");
    Load("set_table.json", R"([{"id": 10, "top": 1}, {"id": 11, "top": 2}, {"id": 12, "top": 5}])");
    // The release date of a set is in its UI row, not in the set row. Set 10 is left out here on
    // purpose, to show what happens without a date.
    Load("wear_set_uidata.json",
         R"([{"id": 11, "isuse": "2099-01-01 00:00:00"}, {"id": 12, "isuse": "2024-01-01"}])");

    // Set after the loads, whose frames move the clock on.
    TimeManager::Instance().StartTimer(At("2024-03-01 12:00:00"));
    // The filters erase rows from the loaded tables in place, measured against the time just set,
    // so they must run after both the loads and the timer.
    Tables().CheckUseWear();
    Tables().CheckUseSet();

    // Equal to the server time to the tick stays; a second later, empty or unreadable goes.
    EXPECT_EQ(Keys(Tables().wearDataDic), (std::vector<int>{1, 5}));
    // Set 10 has no UI row and stays; set 11's UI row is in the future, and only the set goes.
    EXPECT_EQ(Keys(Tables().wearSetDataDic), (std::vector<int>{10, 12}));
    EXPECT_EQ(Keys(Tables().wearSetUIDataDic), (std::vector<int>{11, 12}));
    // The message gives the 3 sets that were loaded, not the 2 that are left.
    EXPECT_TRUE(Logged("[TableManager] wearSetDataDic.Count : 3"));

    // What was dropped comes back with the next load.
    Load("set_table.json", R"([{"id": 10}, {"id": 11}])");
    // Set 11 is back although its UI row still lies in the future: a load does not filter, so the
    // filter has to run again after each load.
    EXPECT_EQ(Keys(Tables().wearSetDataDic), (std::vector<int>{10, 11}));
}

// ---- dress-room wear types and hidden items ----

struct WearTypeCase {
    // A node is named by exactly one of the three numbers, with the others 0; none or more than
    // one is refused as a wrong value.
    int type;
    int category;
    int subCategory;
    eWearType expected;
    const char* logged;  // the error line, or nullptr for none
};

TEST_F(WearTablesTest, DressRoomNodesGiveTheWearTypeOfTheirFirstMatchingWear) {
    // Category 13 has the type 0, so it can be found but leads to no type.
    Load("dressroom_category_data.json",
         R"([{"id": 11, "type_id": 1}, {"id": 12, "type_id": 1}, {"id": 13, "type_id": 0}])");
    Load("dressroom_subcategory_data.json",
         R"([{"id": 111, "category_id": 11}, {"id": 121, "category_id": 12}])");
    // Wears 1 to 3 share type 1 and category 11, but wear 1 sits in a sub-category. For the
    // category alone wears 2 and 3 are left, and wear 2 comes first with type id 5. Wear 5 has a
    // type id that no wear type has.
    Load("wear_table.json", R"([
        {"id": 1, "type_id": 2, "type": 1, "category": 11, "sub_category": 111},
        {"id": 2, "type_id": 5, "type": 1, "category": 11, "sub_category": 0},
        {"id": 3, "type_id": 3, "type": 1, "category": 11, "sub_category": 0},
        {"id": 4, "type_id": 1, "type": 4, "category": 0, "sub_category": 0},
        {"id": 5, "type_id": 77, "type": 1, "category": 12, "sub_category": 121}
    ])");
    // Two kinds of none are told apart: type 2 merely has no wear and stays silent, while an
    // unknown category or sub-category, a category without a type, and the unconvertible type id
    // 77 each log an error.
    const std::vector<WearTypeCase> cases = {
        {0, 0, 0, eWearType::none, "[TableManager] wrong value"},
        {1, 11, 0, eWearType::none, "[TableManager] wrong value"},
        {0, 11, 111, eWearType::none, "[TableManager] wrong value"},
        // A sub-category matches only a wear of that very sub-category.
        {0, 0, 111, eWearType::top, nullptr},
        // Type ids 5 and 3 share their place; the one whose first wear came first wins.
        {0, 11, 0, eWearType::outer, nullptr},
        {4, 0, 0, eWearType::hair, nullptr},
        {2, 0, 0, eWearType::none, nullptr},  // a type no wear sits under directly
        {0, 0, 999, eWearType::none, "[TableManager] can not found sub_category : 999"},
        {0, 98, 0, eWearType::none, "[TableManager] can not found category : 98"},
        {0, 13, 0, eWearType::none, "[TableManager] can not found type : 13"},
        {0, 0, 121, eWearType::none, "[TableManager] failed to pares wearType : 77"},
    };
    for (const WearTypeCase& c : cases) {
        SCOPED_TRACE(testing::Message() << c.type << "/" << c.category << "/" << c.subCategory);
        // Emptied for each case, so a message of the case before cannot satisfy this one, and the
        // error count starts at zero.
        lines.clear();
        EXPECT_EQ(Tables().GetWearTypeId(c.type, c.category, c.subCategory), c.expected);
        if (c.logged != nullptr) {
            EXPECT_TRUE(Logged(c.logged));
        } else {
            EXPECT_EQ(ErrorCount(), 0u);
        }
    }
}

TEST_F(WearTablesTest, HiddenItemTypesAreExactlyTheListedOnesAndUnknownItems) {
    std::string rows = "[";
    // The id carries the type: type 7 becomes item 1007. Every row can end in a comma because item
    // 1099 closes the list.
    for (int type = 0; type <= 40; ++type) {
        rows += "{\"id\": " + std::to_string(1000 + type) + ", \"type\": " + std::to_string(type) +
                "},";
    }
    rows += R"({"id": 1099, "type": 99}])";
    Load("item_table.json", rows);

    // Checked in both directions over types 0 to 40, so a type hidden by mistake fails just like a
    // listed one that is shown.
    const std::vector<int> hidden = {7, 8, 20, 22, 23, 24, 25, 26, 27, 28, 33, 35};
    for (int type = 0; type <= 40; ++type) {
        const bool expected = std::find(hidden.begin(), hidden.end(), type) != hidden.end();
        EXPECT_EQ(Tables().IsHideItemType(1000 + type), expected) << "type " << type;
    }
    // Type 99 is unknown, yet the item itself is in the table, so it is shown and no error is
    // logged.
    EXPECT_FALSE(Tables().IsHideItemType(1099));
    EXPECT_EQ(ErrorCount(), 0u);

    // An id that is not in the table counts as hidden and is logged.
    EXPECT_TRUE(Tables().IsHideItemType(5));  // not in the table
    EXPECT_TRUE(Logged("[TableManager] can not found item id : 5"));
}

// ---- outfits and name search ----

TEST_F(WearTablesTest, SetOutfitListsItsFilledSlotsInColumnOrder) {
    // The slots are filled in a mixed order, skin first and hair last, so the expected order can
    // come from the columns alone. The column leg_deck is listed under the type leg_deco.
    TableManager::WearSetData set;
    set.skin = 9;
    set.top = 501;
    set.leg_deck = 503;
    set.hair = 500;
    const tsl::ordered_map<eWearType, int> outfit = set.GetWearSetDic();
    EXPECT_EQ(Keys(outfit), (std::vector<eWearType>{eWearType::hair, eWearType::top,
                                                    eWearType::leg_deco, eWearType::skin}));
    EXPECT_EQ(outfit.at(eWearType::leg_deco), 503);
    // Slots holding 0 are left out, so a fresh set gives an empty outfit and not a list of zeros.
    EXPECT_TRUE(TableManager::WearSetData{}.GetWearSetDic().empty());
}

// The slot lookup is a table by wear-type value; a slip in it would hand one slot's wear to
// another. Every column is filled with its own number and read back by the type of its name.
TEST(WearSlotColumnsTest, EveryWearTypeReadsTheColumnOfItsName) {
    using Members = boost::describe::describe_members<WearSlotColumns, boost::describe::mod_public>;
    WearSlotColumns row;
    // Numbers from 100 upwards are all different and never 0, so a mixed-up column cannot be taken
    // for an empty slot.
    int next = 100;
    boost::mp11::mp_for_each<Members>([&](auto member) { row.*member.pointer = next++; });
    int matched = 0;
    // Walks all described wear types and finds each one's column by comparing names. This checks
    // the lookup against the declarations and not against a second handwritten list.
    boost::mp11::mp_for_each<boost::describe::describe_enumerators<eWearType>>([&](auto type) {
        // Stays 0 for a wear type without a column of its name, which is also what Slot must
        // return for it.
        int expected = 0;
        boost::mp11::mp_for_each<Members>([&](auto member) {
            if (std::string_view(member.name) == type.name) {
                expected = row.*member.pointer;
                ++matched;
            }
        });
        EXPECT_EQ(row.Slot(type.value), expected) << type.name;
    });
    // Guards the loop itself: if names stopped matching, the expected value would quietly fall to
    // 0. A new slot with its wear type raises this number.
    EXPECT_EQ(matched, 29);
    // A value outside the enum must give 0 and not read outside the lookup table.
    EXPECT_EQ(row.Slot(static_cast<eWearType>(-1)), 0);

    // The slots come back in the order asked for, and one without a column is kept with 0, whereas
    // GetWearSetDic leaves empty slots out.
    const std::array order = {eWearType::skin, eWearType::hair, eWearType::none};
    const auto slots = ListWearSlots(row, order);
    const std::vector<std::pair<eWearType, int>> expected = {
        {eWearType::skin, row.skin}, {eWearType::hair, row.hair}, {eWearType::none, 0}};
    EXPECT_EQ(slots, expected);
}

TEST_F(WearTablesTest, NameSearchIgnoresCaseAndBlanksAndKeepsKnownIds) {
    // The texts are set by hand and list wear 502 before 501, so the results below can be seen not
    // to follow the order of the texts.
    Tables().languageDataDic = {
        {"wear_name_502", "Blue Denim Jacket"},
        {"wear_name_501", "Denim skirt"},
        {"wear_name_503", "Denim Cap"},  // not in the wear table
        {"set_name_12", "Denim Day"},    // a set, never a wear hit
        {"wear_desc_501", "Denim"},      // not a name key
        {"wear_name_x", "Denim"},        // no id: 0, logged, not a wear
        {"set_name_13", "Summer"},
    };
    Load("wear_table.json", R"([{"id": 501}, {"id": 502}])");
    Load("set_table.json", R"([{"id": 12}, {"id": 13}])");

    // Case and blanks are dropped on both sides: "DENIM J" becomes "denimj", which is found inside
    // "bluedenimjacket". The match may start anywhere in the name.
    EXPECT_EQ(Tables().GetSearchItemIndices("DENIM J"), (std::vector<int>{502}));
    // Wear 503 has a fitting name but no row in the wear table, and wear_desc_501 is no name key,
    // so neither adds a hit.
    EXPECT_EQ(Tables().GetSearchItemIndices("  denim"), (std::vector<int>{501, 502}));
    // The key wear_name_x has no number behind its prefix; the failed conversion is logged and the
    // search goes on with the other names.
    EXPECT_TRUE(LoggedPart("IntConvert Fail > _str  = x"));
    // An empty search text is contained in every name, so it gives all named wears that the table
    // knows.
    EXPECT_EQ(Tables().GetSearchItemIndices(""), (std::vector<int>{501, 502}));
    EXPECT_TRUE(Tables().GetSearchItemIndices("wool").empty());

    EXPECT_EQ(Tables().GetSetNameSearchSetIDList("denimday"), (std::vector<int>{12}));
    // A blank is dropped before the search, which leaves the empty text and so gives every set.
    EXPECT_EQ(Tables().GetSetNameSearchSetIDList(" "), (std::vector<int>{12, 13}));
}

TEST_F(WearTablesTest, NameSearchFollowsEveryLoadOfTheTextTable) {
    Load("wear_table.json", R"([{"id": 501}, {"id": 502}])");
    Load("set_table.json", R"([{"id": 12}])");
    // Both languages stand in the same file, so that switching the language and loading again
    // changes the names while the ids stay the same.
    const char* const texts = R"([{"key": "wear_name_501", "EN": "Denim skirt", "KR": "데님 치마"},
                                  {"key": "wear_name_502", "EN": "Silk scarf", "KR": "실크 스카프"},
                                  {"key": "set_name_12", "EN": "Denim Day", "KR": "데님 데이"}])";
    GameManager::Instance().language = eLanguageType::EN;
    Load("language_data.json", texts);
    EXPECT_EQ(Tables().GetSearchItemIndices("denim"), (std::vector<int>{501}));
    EXPECT_EQ(Tables().GetSetNameSearchSetIDList("denimday"), (std::vector<int>{12}));

    // The language switched: the same table read again in Korean.
    GameManager::Instance().language = eLanguageType::KR;
    Load("language_data.json", texts);
    // A search still working with the names of the load before would find wear 501 here.
    EXPECT_TRUE(Tables().GetSearchItemIndices("denim").empty());
    EXPECT_EQ(Tables().GetSearchItemIndices("실크"), (std::vector<int>{502}));
    EXPECT_EQ(Tables().GetSetNameSearchSetIDList("데님데이"), (std::vector<int>{12}));

    // A new table of the same language; then a wear dropped from the wear table.
    Load("language_data.json", R"([{"key": "wear_name_501", "KR": "실크 블라우스"},
                                   {"key": "wear_name_502", "KR": "실크 스카프"}])");
    EXPECT_EQ(Tables().GetSearchItemIndices("실크"), (std::vector<int>{501, 502}));
    // The new table has no set names. Even the empty search, which fits any name, must come back
    // empty.
    EXPECT_TRUE(Tables().GetSetNameSearchSetIDList("").empty());
    // Here the texts stay as they are and just the wear table changes, so the result has to follow
    // that table too: 501 still has a name but is no longer a wear.
    Load("wear_table.json", R"([{"id": 502}])");
    EXPECT_EQ(Tables().GetSearchItemIndices("실크"), (std::vector<int>{502}));
}

TEST_F(WearTablesTest, WearPlacesFollowEveryLoadAndTheReleaseFilter) {
    Load("wear_table.json",
         R"([{"id": 7, "type_id": 2, "type": 2, "category": 21, "sub_category": 3, "rank": 4,
              "brand_id": 17, "return_coin": 10, "return_cloth_type": 1001,
              "return_cloth_cnt": 2, "isuse": "2024-01-01"},
             {"id": 3, "type": 1, "isuse": "2099-01-01"},
             {"id": 5, "type": 2, "category": 22, "isuse": "2024-01-01"}])");
    // The index is fetched once and kept through all the changes below; it is handed the tables
    // with each question and has to notice by itself that they changed.
    WearPlaceIndex& index = WearPlaceIndex::Of(Tables());
    // Find gives null for an unknown wear, so this check must stop the test before the result is
    // dereferenced.
    ASSERT_NE(index.Find(Tables(), 7), nullptr);
    const WearPlaceIndex::Place& place = *index.Find(Tables(), 7);
    // All ten fields are compared at once, with different numbers in most of them, so that swapped
    // fields show up.
    EXPECT_EQ(std::vector<int>({place.id, place.type_id, place.type, place.category,
                                place.sub_category, place.rank, place.brand_id, place.return_coin,
                                place.return_cloth_type, place.return_cloth_cnt}),
              (std::vector<int>{7, 2, 2, 21, 3, 4, 17, 10, 1001, 2}));
    EXPECT_EQ(Keys(index.All(Tables())), (std::vector<int>{7, 3, 5}));  // the table's order
    // The result holds positions in All, not wear ids. With the order 7, 3, 5 the wears of type 2
    // stand at 0 and 2, and position 2 leads to wear 5. Such positions fit just the table they
    // were asked from.
    const auto typeTwo = index.OfType(Tables(), 2);
    ASSERT_EQ(typeTwo.size(), 2u);
    EXPECT_EQ(index.All(Tables()).values_container()[typeTwo[1]].first, 5);
    EXPECT_TRUE(index.OfType(Tables(), 9).empty());

    // The lobby drops the wears not out yet; then a new load replaces the rows.
    TimeManager::Instance().StartTimer(At("2024-03-01 12:00:00"));
    Tables().CheckUseWear();
    // Dropping wear 3 must close the gap and leave the order of the others alone; wear 5 moves
    // from position 2 to 1.
    EXPECT_EQ(Keys(index.All(Tables())), (std::vector<int>{7, 5}));
    EXPECT_TRUE(index.OfType(Tables(), 1).empty());
    Load("wear_table.json", R"([{"id": 5, "type": 1, "category": 11, "rank": 2}])");
    EXPECT_EQ(index.Find(Tables(), 7), nullptr);
    ASSERT_NE(index.Find(Tables(), 5), nullptr);
    EXPECT_EQ(index.Find(Tables(), 5)->category, 11);
    EXPECT_EQ(index.OfType(Tables(), 1).size(), 1u);
    // Wear 5 has changed from type 2 to type 1, so it must leave its old group as well as enter
    // the new one.
    EXPECT_TRUE(index.OfType(Tables(), 2).empty());

    // A row put in by hand is seen at the next read.
    TableManager::WearData added;
    added.id = 8;
    added.type = 2;
    // Written straight into the table, with no load and no filter run that could tell the index
    // about it.
    Tables().wearDataDic[8] = added;
    EXPECT_EQ(index.OfType(Tables(), 2).size(), 1u);
    EXPECT_EQ(Keys(index.All(Tables())), (std::vector<int>{5, 8}));
}

// ---- tutorial steps ----

TEST_F(WearTablesTest, TutorialStepsGroupByTutorialInFileOrder) {
    // The row of tutorial 3 lies between those of tutorial 2, so the steps of one tutorial have to
    // be gathered across the file while keeping their order.
    Load("tutorial_new.json",
         R"([{"id": 1, "tutorial_id": 2, "action": 102, "join_previous": true},
             {"id": 2, "tutorial_id": 3},
             {"id": 3, "tutorial_id": 2, "action": 999},
             {"id": 4, "tutorial_id": 2, "action": 5, "is_use": true}])");
    const auto& steps = Tables().tutorialClientDataDic2;
    EXPECT_EQ(Keys(steps), (std::vector<int>{2, 3}));
    ASSERT_EQ(steps.at(2).size(), 3u);
    EXPECT_EQ(IdsOf(steps.at(2)), (std::vector<std::int64_t>{1, 3, 4}));
    EXPECT_TRUE(steps.at(2)[0].join_previous);
    EXPECT_EQ(steps.at(2)[2].ActionType(), eTutorialActionType::RemoveGuideEffect);
    EXPECT_EQ(TutorialActionTypeName(steps.at(2)[0].ActionType()),
              "UIDressRoom_GuideToTouchWearTab");
    // An action without a name is shown by its number and does not make the row unusable.
    EXPECT_EQ(TutorialActionTypeName(steps.at(2)[1].ActionType()), "999");

    // The older client table is grouped by tutorial_kind, so rows 1 and 3 come together under kind
    // 1.
    Load("tutorial_client.json",
         R"([{"id": 1, "tutorial_kind": 1}, {"id": 2, "tutorial_kind": 2},
             {"id": 3, "tutorial_kind": 1, "tutorial_teller": "jang"}])");
    ASSERT_EQ(Tables().tutorialClientDataDic.at(1).size(), 2u);
    EXPECT_EQ(Tables().tutorialClientDataDic.at(1)[1].tutorial_teller, "jang");
}

TEST(TutorialStep, StartPageAndPopupReadNamesOrNumbersExactly) {
    struct Case {
        const char* text;
        eUIPage page;
        eUIPopup popup;
    };
    // End stands for "no such member" in both enums. A number is converted for each enum by
    // itself: 4 is a member of both, 80 just of the popups, 500 of neither. Names have to match in
    // case as well.
    const std::vector<Case> cases = {
        {"UIShop", eUIPage::UIShop, eUIPopup::End},
        {"uishop", eUIPage::End, eUIPopup::End},
        {"", eUIPage::End, eUIPopup::End},
        {"4", eUIPage::UIShop, static_cast<eUIPopup>(4)},
        {"80", eUIPage::End, static_cast<eUIPopup>(80)},
        {"500", eUIPage::End, eUIPopup::End},  // numbers no member
        {"-1", eUIPage::End, eUIPopup::End},
        {"UIPopupPersonalShop", eUIPage::End, eUIPopup::UIPopupPersonalShop},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        TableManager::TutorialClientData2 step;
        // The same text goes into both fields, which also shows that a page name is not taken for
        // a popup and the other way round.
        step.start_page = c.text;
        step.start_popup = c.text;
        EXPECT_EQ(step.StartPageType(), c.page);
        EXPECT_EQ(step.StartPopupType(), c.popup);
    }
}

TEST(TutorialStep, ParametersLoseBracketsQuotesAndEmptyPieces) {
    struct Case {
        const char* text;
        std::vector<std::string> expected;
    };
    // Empty pieces are dropped before blanks are trimmed. That is why "[ ]" gives one empty text,
    // its piece being a blank, while "[]" gives nothing at all. Doubled brackets and quotes go
    // too, and a comma at the end adds no piece.
    const std::vector<Case> cases = {
        {R"(["12", "UIShop"])", {"12", "UIShop"}},
        {"[1,,2]", {"1", "2"}},
        {"[ ]", {""}},
        {"[]", {}},
        {"", {}},
        {"[[3, 4]]", {"3", "4"}},
        {R"([""a"" , b,])", {"a", "b"}},
        {"5", {"5"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        TableManager::TutorialClientData2 step;
        step.param_arr = c.text;
        EXPECT_EQ(step.ParamStrArr(), c.expected);
    }
}

// ---- personal room ----

TEST(RoomRecords, KindsOutsideTheirEnumsAreNone) {
    struct Case {
        int value;
        ePropType prop;
        eSpecialCategoryType category;
    };
    // Both enums are asked about the same number, but their ranges differ: 4 and 10 are prop
    // kinds, while the special categories know neither. The values 11 and 99 lie outside both.
    const std::vector<Case> cases = {
        {0, ePropType::None, eSpecialCategoryType::None},
        {1, ePropType::Furniture, eSpecialCategoryType::Bookmark},
        {3, ePropType::Jukebox, eSpecialCategoryType::BG},
        {4, ePropType::Summon, eSpecialCategoryType::None},
        {10, ePropType::JukeboxMusic, eSpecialCategoryType::None},
        {11, ePropType::None, eSpecialCategoryType::None},
        {99, ePropType::None, eSpecialCategoryType::None},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.value);
        TableManager::MyspaceProp prop;
        prop.prop_type = c.value;
        prop.category = c.value;
        EXPECT_EQ(prop.GetPropType(), c.prop);
        EXPECT_EQ(prop.GetSpecialCategoryType(), c.category);
    }
}

TEST_F(WearTablesTest, RoomPropsReadTheirDateAndSoundTolerantly) {
    TableManager::MyspaceProp prop;
    prop.open_dt = "2024-05-01 10:00:00";
    EXPECT_EQ(prop.getOpenDt(), At("2024-05-01 10:00:00"));
    // An empty or unreadable date becomes the smallest date there is, so a caller gets a date that
    // can be compared and no exception.
    for (const char* unreadable : {"", "someday"}) {
        prop.open_dt = unreadable;
        EXPECT_EQ(prop.getOpenDt(), DateTime::MinValue()) << unreadable;
    }

    TableManager::MyspacePropClient client;
    // A record without a sound name falls back to the lobby music, and so does one with an unknown
    // name; just a name that is a member of the enum replaces it.
    EXPECT_EQ(client.getSoundName(), eSoundID::bgm_lobby_bgm_01);
    client.sound_name = "no_such_sound";
    EXPECT_EQ(client.getSoundName(), eSoundID::bgm_lobby_bgm_01);
    client.sound_name = "bgm_logo_bgm_01";
    EXPECT_EQ(client.getSoundName(), eSoundID::bgm_logo_bgm_01);
}

TEST_F(WearTablesTest, RoomMenuKeepsTheFirstEntryOfEachCategoryPair) {
    // Two pairs come twice: category 3 with sub 2 in rows 2 and 3, and category 3 with sub 0 in
    // rows 1 and 5.
    Load("myspace_prop_inven_client.json",
         R"([{"id": 1, "category": 3, "category_sub": 0, "menu_language_id": "menu_3"},
             {"id": 2, "category": 3, "category_sub": 2, "icon_image": "first"},
             {"id": 3, "category": 3, "category_sub": 2, "icon_image": "second"},
             {"id": 4, "category": 1, "category_sub": 1},
             {"id": 5, "category": 3, "category_sub": 0}])");
    const auto& menu = Tables().myspacePropInvenClientDic;
    EXPECT_EQ(Keys(menu), (std::vector<int>{3, 1}));
    // The inner keys keep file order as well, and the repeats add no entry.
    EXPECT_EQ(Keys(menu.at(3)), (std::vector<int>{0, 2}));
    EXPECT_EQ(menu.at(3).at(2).icon_image, "first");  // the repeat is dropped quietly
    // Row 1 stays for sub 0; row 5, which repeats the pair, does not replace it.
    EXPECT_EQ(menu.at(3).at(0).id, 1);
    EXPECT_FALSE(LoggedPart("same key : 2"));
    // The two repeats are treated alike in the data but not in the log: the one under sub 0 is
    // reported, the one under sub 2 is not.
    EXPECT_TRUE(Logged("[TableManager] myspace_prop_inven_client.json has same key : 0"));
}

}  // namespace
}  // namespace tablestest
