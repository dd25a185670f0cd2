/*
 * Runs the notice and constant loaders and checks what they leave outside their own tables: the
 * player's stored settings and the static CommonConstants fields. Both outlive a load, so several
 * tests load twice and look at what the second load must not touch. Notice rows are also built by
 * hand to test their paths, routes and dates without a file. Constants are mapped directly in a
 * set of small cases, then once through the whole loader, frame by frame.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/TimeManager.h"
#include "engine/settings_store.h"
#include "tables/DT_Constants.h"
#include "tables_fixture.h"

namespace tablestest {
namespace {

using Notices = TablesTest;

// A stored flag, NOTICEINIT, separates the first load from later ones. The first sets every
// notice's own key to 1 and the flag to 0; after that, loads leave the keys alone.
TEST_F(Notices, FirstLoadMarksEveryNoticeAndLaterLoadsKeepThePlayersChoices) {
    WriteTable("notice.json", R"([{"id": 5, "show_sequence": 3}, {"id": 9, "show_sequence": 1},
                                  {"id": 7, "show_sequence": 2}])");
    RunToEnd(Tables().MakeLoader("notice.json"));

    std::vector<int> order;
    for (const auto& notice : Tables().noticeDataList) {
        order.push_back(notice.id);
    }
    // Sorted by show_sequence, not by id or file order: 9 has 1, 7 has 2 and 5 has 3.
    EXPECT_EQ(order, (std::vector<int>{9, 7, 5}));
    EXPECT_EQ(engine::Settings::GetInt("Notice5"), 1);
    EXPECT_EQ(engine::Settings::GetInt("Notice9"), 1);
    // The default passed is 1, so reading 0 proves that the flag was really stored.
    EXPECT_EQ(engine::Settings::GetInt("NOTICEINIT", 1), 0);

    // The player ticks "do not show" on notice 5; a later load brings notice 11.
    engine::Settings::SetInt("Notice5", 0);
    WriteTable("notice.json", R"([{"id": 5, "show_sequence": 1}, {"id": 11, "show_sequence": 2}])");
    RunToEnd(Tables().MakeLoader("notice.json"));
    EXPECT_EQ(Tables().noticeDataList.size(), 2u);
    // With -1 as default, 0 means the player's choice is still stored, not that the key was
    // erased.
    EXPECT_EQ(engine::Settings::GetInt("Notice5", -1), 0);
    // Notice 11 is in the list but gets no key, since marking belongs to the first load alone.
    EXPECT_FALSE(engine::Settings::HasKey("Notice11"));
}

// The flag drops to 0 even though there was no notice to mark.
TEST_F(Notices, MissingFileStillEndsTheFirstLoad) {
    RunToEnd(Tables().MakeLoader("notice.json"));
    EXPECT_TRUE(Tables().noticeDataList.empty());
    EXPECT_EQ(engine::Settings::GetInt("NOTICEINIT", 1), 0);
}

TEST_F(Notices, RowPropertiesReadTheirTexts) {
    TableManager::NoticeData notice;
    notice.small_image_link = "x/y/banner.png";
    notice.big_image_link = "";
    notice.touch_route = 7;
    notice.touch_route_value = "12";
    notice.notice_type = 1;
    // Only the part after the last slash is kept and placed under the local EventBanner folder. A
    // link without a slash is used whole, and an empty link gives an empty path, not the bare
    // folder.
    EXPECT_EQ(notice.smallBannerPath(), folder.string() + "/EventBanner/banner.png");
    EXPECT_EQ(notice.bigBannerPath(), "");
    notice.big_image_link = "plain.png";
    EXPECT_EQ(notice.bigBannerPath(), folder.string() + "/EventBanner/plain.png");
    EXPECT_EQ(notice.touchRoute(), TableManager::NoticeData::eTouchRoute::Bingo);
    EXPECT_EQ(notice.noticeType(), TableManager::NoticeData::eNoticeType::Recommend);
    EXPECT_EQ(notice.touchRouteValue(), 12);
    notice.touch_route_value = "twelve";
    EXPECT_EQ(notice.touchRouteValue(), 0);
    notice.touch_route = 42;
    // A route number without a name passes through the enum unchanged, so code that switches on it
    // must expect such values.
    EXPECT_EQ(static_cast<int>(notice.touchRoute()), 42);
}

TEST_F(Notices, ShownStrictlyBetweenItsDates) {
    // Noon lies inside the first pair of dates below, which run from one midnight to the next.
    TimeManager::Instance().StartTimer(*DateTime::ParseExact("2024-06-01 12:00:00"));
    TableManager::NoticeData notice;
    notice.show_date = "2024-06-01 00:00:00";
    notice.expire_date = "2024-06-02 00:00:00";
    EXPECT_TRUE(notice.IsShow());
    notice.show_date = "2024-06-01 12:00:00";  // not strictly before
    EXPECT_FALSE(notice.IsShow());
    notice.show_date = "soon";  // unreadable: long past
    EXPECT_TRUE(notice.IsShow());
    // Both dates fall back to the past, with opposite effects: an unreadable start lets the notice
    // show, an unreadable end hides it.
    notice.expire_date = "never";  // unreadable: long past too
    EXPECT_FALSE(notice.IsShow());
}

// One mapping of constant rows, and what CommonConstants holds after it.
struct MappingCase {
    // Becomes part of the gtest test name, so it must be unique and made of letters and digits.
    const char* name;
    std::vector<DT_Constants::Node> rows;
    // 99 here means the rows must leave the field alone, because the test puts 99 there before
    // mapping.
    int maxLikeCnt;
    // Expected as 0 wherever no row names it, so each case has to start with this field at 0.
    int likePoint;
    std::optional<std::string> mainPopupUrl;
};

// Name and value are enough for a mapping, since the constant's own type decides the conversion.
// An empty optional is a row without a value.
DT_Constants::Node Row(const char* name, std::optional<std::string> value) {
    DT_Constants::Node node;
    node.name = name;
    node.value = std::move(value);
    return node;
}

class ConstantsMapping : public TablesTest, public ::testing::WithParamInterface<MappingCase> {};

TEST_P(ConstantsMapping, StoresByTheFieldsType) {
    CommonConstants::max_like_cnt = 99;  // what an earlier load left
    DT_Constants constants;
    constants.commons = GetParam().rows;
    constants.MappingToConstants();
    EXPECT_EQ(CommonConstants::max_like_cnt, GetParam().maxLikeCnt);
    EXPECT_EQ(CommonConstants::like_point, GetParam().likePoint);
    EXPECT_EQ(CommonConstants::main_popup_url, GetParam().mainPopupUrl);
}

// Names are trimmed but case-sensitive. Numbers are trimmed and cut toward zero, so -3.5 gives -3,
// not -4. A number that can't be read or doesn't fit an int, such as 1e12, skips its row and the
// rest still apply. Text is stored with its blanks.
INSTANTIATE_TEST_SUITE_P(
    Rows, ConstantsMapping,
    ::testing::Values(
        MappingCase{"BlanksAroundTheName", {Row("  max_like_cnt \t", "12")}, 12, 0, {}},
        MappingCase{
            "CutTowardZero", {Row("max_like_cnt", "10.7"), Row("like_point", "-3.5")}, 10, -3, {}},
        MappingCase{"BlanksAroundTheNumber", {Row("max_like_cnt", " 8 ")}, 8, 0, {}},
        MappingCase{"NotANumberKeepsTheValueAndLaterRowsApply",
                    {Row("max_like_cnt", "ten"), Row("like_point", "4")},
                    99,
                    4,
                    {}},
        MappingCase{"MissingValueKeepsTheValue", {Row("max_like_cnt", std::nullopt)}, 99, 0, {}},
        MappingCase{"OutOfRangeKeepsTheValue", {Row("max_like_cnt", "1e12")}, 99, 0, {}},
        MappingCase{
            "UnknownNameChangesNothing", {Row("MAX_LIKE_CNT", "5"), Row("other", "1")}, 99, 0, {}},
        MappingCase{"LaterRowWins", {Row("max_like_cnt", "5"), Row("max_like_cnt", "6")}, 6, 0, {}},
        MappingCase{"TextKeepsItsBlanks",
                    {Row("main_popup_url", "  https://x.test/a  ")},
                    99,
                    0,
                    "  https://x.test/a  "},
        MappingCase{"TextWithoutValueStoresNothing",
                    {Row("main_popup_url", std::nullopt)},
                    99,
                    0,
                    std::nullopt}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(TablesTest, ConstantsLoadAppendsOneRowPerFrameThenMaps) {
    WriteTable("constlist.json", R"([
        {"id": 1, "name": "max_post_cnt", "value": "30", "realtype": "int"},
        {"id": 2, "name": "max_like_cnt", "value": "10", "realtype": "int"},
        {"id": 3, "name": "main_popup_url", "value": "0", "realtype": "string"}
    ])");
    const int frames = RunToEnd(Tables().MakeLoader("constlist.json"));
    EXPECT_EQ(frames, 4);  // three rows, then the frame after the mapping
    EXPECT_EQ(CommonConstants::max_post_cnt, 30);
    EXPECT_EQ(CommonConstants::max_like_cnt, 10);
    // The value looks like a number but stays text, because the field is a string.
    EXPECT_EQ(CommonConstants::main_popup_url, "0");

    // A missing file maps nothing and keeps what the last load set.
    std::filesystem::remove(folder / "Table" / "constlist.json");
    RunToEnd(Tables().MakeLoader("constlist.json"));
    EXPECT_EQ(CommonConstants::max_like_cnt, 10);
}

}  // namespace
}  // namespace tablestest
