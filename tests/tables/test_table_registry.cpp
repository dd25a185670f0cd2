#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "tables_fixture.h"

namespace tablestest {
namespace {

using Registry = TablesTest;

std::vector<std::string> Group(TableManager& tables, std::string_view group) {
    const auto& files = tables.dicTableName.at(std::string(group));
    return {files.begin(), files.end()};
}

size_t IndexOf(const std::vector<std::string>& files, const std::string& name) {
    for (size_t i = 0; i < files.size(); ++i) {
        if (files[i] == name) {
            return i;
        }
    }
    return files.size();
}

TEST_F(Registry, EmptyUntilBuiltThenHoldsTheFourGroupsInOrder) {
    TableManager& tables = Tables();
    EXPECT_TRUE(tables.dicTableName.empty());
    EXPECT_TRUE(tables.dicDownloadFileName.empty());
    EXPECT_FALSE(tables.catchedError);
    EXPECT_FALSE(tables.isCompletedLoad);
    EXPECT_EQ(tables.downloadFileSize, 0u);

    tables.AddUsedClientTable();
    EXPECT_EQ(tables.dicDownloadFileName.at("static"), "static_data.zip");
    EXPECT_EQ(tables.dicDownloadFileName.at("client"), "client_data.zip");
    EXPECT_EQ(tables.dicDownloadFileName.at("language"), "language_data.zip");
    EXPECT_EQ(tables.dicDownloadFileName.at("notice"), "notice.zip");

    const auto language = Group(tables, "language");
    const auto notice = Group(tables, "notice");
    const auto statics = Group(tables, "static");
    const auto client = Group(tables, "client");
    EXPECT_EQ(language, std::vector<std::string>{"language_data.json"});
    EXPECT_EQ(notice, std::vector<std::string>{"notice.json"});
    ASSERT_EQ(statics.size(), 172u);
    ASSERT_EQ(client.size(), 76u);
    EXPECT_EQ(statics.front(), "chapter.json");
    EXPECT_EQ(statics.back(), "constlist.json");
    EXPECT_EQ(client.front(), "theatre_chapter.json");
    EXPECT_EQ(client.back(), "brandpage_featured.json");

    std::set<std::string> distinct;
    for (const auto* group : {&language, &notice, &statics, &client}) {
        distinct.insert(group->begin(), group->end());
    }
    EXPECT_EQ(distinct.size(), 250u);

    // Neighbours the load order depends on.
    const size_t detail = IndexOf(statics, "fashion_academy_detail.json");
    EXPECT_EQ(IndexOf(statics, "fashion_academy_season_tag.json"), detail + 1);
    EXPECT_EQ(IndexOf(statics, "fashion_academy_tier_map.json"), detail + 2);
    EXPECT_EQ(IndexOf(statics, "fashion_academy_point_reward.json"), detail + 3);
    const size_t character = IndexOf(client, "stage_character_uidata.json");
    EXPECT_EQ(IndexOf(client, "character_data.json"), character + 1);
    EXPECT_EQ(IndexOf(client, "stage_story_f_data.json"), character + 2);

    // Rebuilding gives the same registry, not a doubled one.
    tables.AddUsedClientTable();
    EXPECT_EQ(Group(tables, "static"), statics);
}

TEST_F(Registry, EveryRegisteredFileHasItsOwnLoader) {
    for (const std::string_view group : TableManager::kGroupOrder) {
        for (const std::string& file : TableManager::RegisteredFiles(group)) {
            EXPECT_TRUE(TableManager::HasLoader(file)) << file;
        }
    }
    EXPECT_FALSE(TableManager::HasLoader("unknown_table.json"));
    EXPECT_FALSE(Tables().MakeLoader("unknown_table.json").Valid());
}

}  // namespace
}  // namespace tablestest
