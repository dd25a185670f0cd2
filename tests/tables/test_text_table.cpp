#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "tables/TextTable.h"

namespace tablestest {
namespace {

using Rows = std::vector<std::pair<std::string, std::string>>;

// A piece made from rows the test owns and then lets go: the table must read its own copies.
TextTable::Piece PieceOf(Rows rows) {
    TextTable::Piece piece;
    piece.TakeFrom(rows, [](const auto& row) { return std::string_view(row.first); },
                   [](const auto& row) { return std::string_view(row.second); });
    for (auto& [key, text] : rows) {
        key.assign(key.size(), '#');
        text.assign(text.size(), '#');
    }
    return piece;
}

Rows Listed(const TextTable& table) {
    Rows rows;
    for (const auto& [key, text] : table) {
        rows.emplace_back(key, text);
    }
    return rows;
}

// Pieces of one table filed in their order: the first row of a key wins, whether its repeat is
// in the same piece or a later one, and the rows list in file order.
TEST(TextTable, PiecesFiledInOrderKeepTheFirstRowOfAKey) {
    TextTable table;
    EXPECT_EQ(table.Append(PieceOf({{"a", "first a"}, {"b", "B"}, {"a", "second a"}})), 1u);
    EXPECT_EQ(table.Append(PieceOf({{"c", ""}, {"b", "later b"}, {"", "the empty key"}})), 1u);
    EXPECT_EQ(table.Append(PieceOf({})), 0u);

    EXPECT_EQ(Listed(table), (Rows{{"a", "first a"}, {"b", "B"}, {"c", ""}, {"", "the empty key"}}));
    EXPECT_EQ(table.size(), 4u);
    EXPECT_EQ(table.at("a"), "first a");
    EXPECT_EQ(table.at(""), "the empty key");
    EXPECT_EQ(table.at("c"), "");
    EXPECT_TRUE(table.contains("b"));
    EXPECT_FALSE(table.contains("d"));
    EXPECT_EQ(table.find("A"), table.end());
    EXPECT_THROW(table.at("missing"), std::out_of_range);
}

// Set replaces a text and adds a key; Insert only adds. Both copy what they are given.
TEST(TextTable, SetReplacesAndInsertOnlyAdds) {
    TextTable table;
    table.Append(PieceOf({{"loaded", "from the file"}}));
    {
        std::string key = "fixture";
        std::string text = "a text the fixture let go";
        table.Set(key, text);
        key = "changed";
        text = "changed";
    }
    table.Set("loaded", "replaced");
    EXPECT_FALSE(table.Insert("loaded", "not taken"));
    EXPECT_TRUE(table.Insert("new", "taken"));

    EXPECT_EQ(Listed(table),
              (Rows{{"loaded", "replaced"}, {"fixture", "a text the fixture let go"}, {"new", "taken"}}));
    table.clear();
    EXPECT_TRUE(table.empty());
    EXPECT_EQ(table.find("loaded"), table.end());
    table.Set("again", "after the clear");
    EXPECT_EQ(table.at("again"), "after the clear");
}

// Far more keys than the index first holds, by pieces and one at a time: every one is found
// after the index grew, with its own text, and keys it does not hold are not.
TEST(TextTable, EveryKeyIsFoundAfterTheIndexGrows) {
    for (const bool byPieces : {true, false}) {
        TextTable table;
        Rows rows;
        for (int i = 0; i < 20000; ++i) {
            rows.emplace_back("key_" + std::to_string(i), "text " + std::to_string(i));
        }
        if (byPieces) {
            for (std::size_t from = 0; from < rows.size(); from += 3000) {
                table.Append(PieceOf(Rows(rows.begin() + static_cast<std::ptrdiff_t>(from),
                                          rows.begin() + static_cast<std::ptrdiff_t>(
                                                             std::min(from + 3000, rows.size())))));
            }
        } else {
            for (const auto& [key, text] : rows) {
                table.Set(key, text);
            }
        }
        ASSERT_EQ(table.size(), rows.size()) << byPieces;
        for (const auto& [key, text] : rows) {
            ASSERT_EQ(table.at(key), text) << key << " " << byPieces;
        }
        EXPECT_FALSE(table.contains("key_20000")) << byPieces;
        EXPECT_FALSE(table.contains("key_")) << byPieces;
    }
}

// A copy holds texts of its own: the original cleared, the copy still reads. Equal tables hold
// the same keys with the same texts, in any order.
TEST(TextTable, CopiesOwnTheirTextsAndCompareByContent) {
    auto original = std::make_unique<TextTable>();
    original->Append(PieceOf({{"x", "X"}, {"y", "Y"}}));
    const TextTable copy = *original;
    original->clear();
    original.reset();
    EXPECT_EQ(copy.at("x"), "X");
    EXPECT_EQ(copy.at("y"), "Y");

    EXPECT_EQ(copy, (TextTable{{"y", "Y"}, {"x", "X"}}));
    EXPECT_NE(copy, (TextTable{{"x", "X"}, {"y", "other"}}));
    EXPECT_NE(copy, (TextTable{{"x", "X"}}));
    EXPECT_NE(copy, (TextTable{{"x", "X"}, {"z", "Y"}}));
}

}  // namespace
}  // namespace tablestest
