// The analytics' names: the Korean text of a key in the lobby, line breaks, the countries, the
// stage names and the club and dispatch lookups that read the tables.

#include <string>

#include "analytics/FirebaseLogManager.h"
#include "lobby/lobby_fixture.h"
#include "tables/TableManager.h"

namespace lobbytest {
namespace {

// The tests fill small text and table dictionaries by hand and compare the names the log manager
// builds from them. SetUp assigns whole dictionaries after the base set-up, so the Korean texts
// are exactly the ones listed here. Table rows are added inside the tests, and a lookup whose row
// or text is absent shows its fallback.
class AnalyticsNames : public LobbyTest {
protected:
    void SetUp() override {
        LobbyTest::SetUp();
        Fire().korStringDic = {{"item_name_5", "천"},
                               {"two_lines", "a/nb\\nc"},
                               {"common_sub_txt", "S"},
                               {"stage_name_904", "X"},
                               {"brand_name_12", "Lumen"},
                               {"club_hashtag_2_3", "Calm"},
                               {"country_name_kr", "Korea"}};
        // The same key has a different text here, so a result of "Cloth" would show that the wrong
        // dictionary was read.
        TableManager::Instance().systemLanguageDataDic = {{"item_name_5", "Cloth"}};
    }
    static FirebaseLogManager& Fire() { return FirebaseLogManager::Instance(); }
};

TEST_F(AnalyticsNames, KeysReadTheKoreanTextsWithTheirLineBreaks) {
    EXPECT_EQ(Fire().TPGetItemWearName(false, 5), "천");
    // The stored text holds a slash with n and a backslash with n, not real line breaks; both
    // forms become a newline.
    EXPECT_EQ(Fire().TPGetString("two_lines"), "a\nb\nc");
    EXPECT_EQ(Fire().TPGetString("missing"), "");
}

TEST_F(AnalyticsNames, CountriesStagesClubsAndDispatchGrades) {
    TableManager& tables = TableManager::Instance();
    EXPECT_EQ(Fire().TPGetStringCountyName(80000), "CORVENA");
    EXPECT_EQ(Fire().TPGetStringCountryNameByCode(""), "CORVENA");
    EXPECT_EQ(Fire().TPGetStringCountryNameByCode("ZZ"), "CORVENA");
    // An empty row is enough: the name comes from the text under country_name_kr, with the code in
    // lower case.
    tables.countryMapClientDataDic["KR"] = {};
    EXPECT_EQ(Fire().TPGetStringCountryNameByCode("KR"), "Korea");

    TableManager::ChapterData chapter;
    chapter.id = 30;
    chapter.chapter_num = 3;
    tables.chapterDataDic[30] = chapter;
    TableManager::StageData stage;
    stage.id = 904;
    stage.chapter_id = 30;
    stage.stage_num = 4;
    stage.stage_type = TableManager::StageData::kSubStageType;
    tables.stageDataDic[904] = stage;
    // Stage 904 points to chapter 30, whose number is 3. The sub stage type puts the S before
    // stage number 4, and X is the text of stage_name_904. The plain number below leaves out both.
    EXPECT_EQ(Fire().TPGetStringStageName(904), "3-S4 X");
    EXPECT_EQ(Fire().TPGetStringStageNum(904), "3-4");
    EXPECT_EQ(Fire().TPGetStringStageNum(905), "");

    tables.clientBrandDataDic[12] = {};
    // With HASHTAG_MAX the second number is a brand id, read through brand_name_12; other kinds
    // build the key from both numbers, as in club_hashtag_2_3.
    EXPECT_EQ(Fire().TPGetStringClubHashtagAnswer(TableManager::ClubData::HASHTAG_MAX, 12), "Lumen");
    EXPECT_EQ(Fire().TPGetStringClubHashtagAnswer(2, 3), "Calm");
    EXPECT_EQ(Fire().TPGetStringClubHashtagAnswer(2, 0), "");

    TableManager::DispatchVehicle vehicle;
    vehicle.time_rank = 3;
    tables.dispatchVehicleDic[1] = vehicle;
    vehicle.time_rank = 9;
    tables.dispatchVehicleDic[2] = vehicle;
    EXPECT_EQ(Fire().TPGetStringDispatchItemGradeTime(eDispatchItem::vehicle, 1), "S");
    // Rank 9 and an id without a row both end in the grade E, so E does not tell them apart.
    EXPECT_EQ(Fire().TPGetStringDispatchItemGradeTime(eDispatchItem::vehicle, 2), "E");
    EXPECT_EQ(Fire().TPGetStringDispatchItemGradeTime(eDispatchItem::vehicle, 3), "E");
    EXPECT_EQ(Fire().TPGetStringDispatchItemGradeWear(3), "0");
}

}  // namespace
}  // namespace lobbytest
