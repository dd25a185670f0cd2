// The texts of named things that read the story, wear, mission, card and dispatch tables, and the
// loaders of those tables.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "runway/content_dir.h"
#include "core/GameManager.h"
#include "core/SceneBase.h"
#include "devserver/faults.h"
#include "tables_fixture.h"

namespace tablestest {
namespace {

// A bare scene for the fixture. Creating the component doesn't make it current; that happens in
// Enter, so the fixture calls it by hand.
class LobbyScene : public SceneBase {
public:
    void Enter() {
        // The type is set before the scene is handed to GameManager, so a reader of the current
        // scene finds MainLobby there from the start.
        m_eCurScene = eSceneType::MainLobby;
        GameManager::Instance().SetCurScene(this);
    }
};

// Base for both groups of tests. It writes a table's text where the loader reads it and then
// drives that loader to its end, so a test can look at the finished dictionaries straight after
// Load.
class NamedTables : public TablesTest {
protected:
    // Loading the same file name again replaces the stored text and runs a fresh loader over the
    // same TableManager. The reload tests depend on this to see what one load leaves for the next.
    void Load(const std::string& fileName, std::string_view text) {
        WriteTable(fileName, text);
        RunToEnd(Tables().MakeLoader(fileName));
    }

    // A table of the sample content, stored and loaded as the download and the pass would.
    void LoadSample(const std::string& group, const std::string& fileName) {
        // The group name appears twice in the path: group "static" with "stage.json" reads
        // Tables/static/static_data/stage.json under the content folder.
        const fs::path path =
            fs::path(RUNWAY_CONTENT_DIR) / "Tables" / group / (group + "_data") / fileName;
        const std::string text = ReadBytes(path);
        // A fatal assertion leaves only this helper, so SetUp goes on to the next table. The
        // failure is still recorded, and gtest then skips the test body.
        ASSERT_FALSE(text.empty()) << path;
        Load(fileName, text);
    }
};

// The sample tables in English, in the lobby.
class NamedTexts : public NamedTables {
protected:
    void SetUp() override {
        NamedTables::SetUp();
        // The language is chosen before language_data.json loads, so the load and the later
        // lookups run under the same one. The expected texts below are the English ones.
        GameManager::Instance().language = eLanguageType::EN;
        engine::GameObject::Create("Scene")->AddComponent<LobbyScene>()->Enter();
        LoadSample("language", "language_data.json");
        LoadSample("client", "brand_client.json");
        LoadSample("static", "chapter.json");
        LoadSample("static", "stage.json");
        LoadSample("static", "wear_table.json");
        LoadSample("static", "set_table.json");
        LoadSample("static", "set_reward_table.json");
        LoadSample("client", "dressroom_type_data.json");
        LoadSample("client", "dressroom_category_data.json");
        LoadSample("client", "dressroom_subcategory_data.json");
        LoadSample("static", "daily_mission.json");
        LoadSample("static", "season_pass_quest.json");
        LoadSample("static", "skill_card.json");
        LoadSample("static", "dispatch_vehicle.json");
        LoadSample("static", "dispatch_teammate.json");
        // A sample table that logs an error stops the test here, before a lookup can fail for a
        // reason that lies in the content.
        ASSERT_EQ(ErrorCount(), 0u);
        // Drops what loading logged, so the lines a test examines come from its own lookups.
        lines.clear();
    }
};

// The common notice's body is the text of the server's code: the stand-in's failure code, which
// a person playing against its chaos mode meets anywhere, has one.
TEST_F(NamedTexts, TheStandInsFailureCodeHasItsText) {
    // The code comes from default settings instead of a literal, so changing that default makes
    // this test ask for a text under the new number.
    const int code = devserver::FaultSettings{}.errorCode;
    EXPECT_NE(Tables().GetString("server_error_" + std::to_string(code)), "");
}

// Each refusal the ambassador contest's server answers with comes to the player as its text.
TEST_F(NamedTexts, TheAmbassadorContestsRefusalsHaveTheirTexts) {
    // No post, no vote left, too few sapphires, the mini-game answered, no season, today's post
    // made, today's celebration made, no reward waiting.
    for (const int code : {49001, 49002, 49003, 49004, 49005, 49006, 49007, 49008}) {
        // The code is printed on failure because the texts compared don't say which of the eight
        // was missing.
        EXPECT_NE(Tables().GetString("server_error_" + std::to_string(code)), "") << code;
    }
}

// Wear 501 takes its set from its own row, 601 from its set reward, and 503 ends at set 0. Each
// way has its own expected text, so a wrong turn shows.
TEST_F(NamedTexts, WearsNameTheirBrandAndSet) {
    TableManager& tables = Tables();
    // Wear 503 belongs to no set, and its lookup ends at the key set_name_0. Planting a text there
    // tells that path apart from a lookup that gave up with an empty string.
    tables.languageDataDic.Set("set_name_0", "No set");
    EXPECT_EQ(tables.GetStringBrandByWear(501), "Maison Rose");
    EXPECT_EQ(tables.GetStringSetNameByWear(501), "Rose Garden Set");
    // 601 has no set of its own; its set reward row puts it in set 2.
    EXPECT_EQ(tables.GetStringSetNameByWear(601), "Atelier Set");
    EXPECT_EQ(tables.GetStringSetNameByWear(503), "No set");
    // Asking by set id needs a row in set_table, while asking by wear doesn't. That is why set 2
    // has a name through wear 601 above and none when asked for directly.
    EXPECT_EQ(tables.GetStringSetNameBySetId(1), "Rose Garden Set");
    // Set 2 has a name but no set_table row.
    EXPECT_EQ(tables.GetStringSetNameBySetId(2), "");

    // An unknown wear gives an empty string even for the set name, not the "No set" planted for
    // set 0.
    EXPECT_EQ(tables.GetStringBrandByWear(999), "");
    EXPECT_EQ(tables.GetStringSetNameByWear(999), "");
    EXPECT_EQ(ErrorCount(), 0u);  // a missing wear is quiet
}

// Covers a plain stage, a sub stage, and both difficulties. Sub stages write "Sub" before their
// number, so 21151 reads 1-Sub1 where 21102 reads 1-2.
TEST_F(NamedTexts, StagesWriteTheirChapterAndNumber) {
    TableManager& tables = Tables();
    EXPECT_EQ(tables.GetStringStageNum(21201), "2-1");
    EXPECT_EQ(tables.GetStringStageName(21102), "1-2 Street Snap");
    EXPECT_EQ(tables.GetStringStageName(21151), "1-Sub1 Backstage");
    // The id passed is the stage that has to be cleared, not the one being unlocked: 22103 yields
    // its own chapter 1-3 and its own difficulty.
    EXPECT_EQ(tables.GetStringOpenConditionStage(22103), "Clear Hard Korea chapter 1-3");
    EXPECT_EQ(tables.GetStringOpenConditionStage(21201), "Clear Normal Korea chapter 2-1");
    // The clear text keeps the difficulty but, unlike the open condition, leaves out the country.
    EXPECT_EQ(tables.GetStringStageClear(21102), "Clear Normal stage 1-2");
    EXPECT_EQ(tables.GetStringStageClear(21151), "Clear Normal stage 1-Sub1");
}

TEST_F(NamedTexts, StagesWithoutARowOrChapterGiveNothing) {
    TableManager& tables = Tables();
    // The subscript creates row 77 with just its chapter set. The stage is then found, and the
    // lookup fails one step later, at the chapter.
    tables.stageDataDic[77].chapter_id = 555;  // a stage whose chapter the tables lack

    // Pairs each builder with its own words for a missing stage: two log "stage id" and two log
    // "specific id". A missing chapter reads the same for all four.
    struct Case {
        std::string (TableManager::*builder)(int) const;
        const char* missingStageLine;
    };
    for (const Case& c :
         {Case{&TableManager::GetStringStageNum, "can not found stage id : 999"},
          Case{&TableManager::GetStringStageName, "can not found stage id : 999"},
          Case{&TableManager::GetStringOpenConditionStage, "can not found specific id : 999"},
          Case{&TableManager::GetStringStageClear, "can not found specific id : 999"}}) {
        // The builders share messages, so without this a line logged by an earlier case could
        // satisfy the check for a later one.
        lines.clear();
        EXPECT_EQ((tables.*c.builder)(999), "");
        EXPECT_TRUE(Logged(std::string("[TableManager] ") + c.missingStageLine))
            << c.missingStageLine;
        // Stage 77 exists, so this call gets past the stage check and must stop at chapter 555.
        EXPECT_EQ((tables.*c.builder)(77), "");
        EXPECT_TRUE(Logged("[TableManager] can not found chapter id : 555"));
    }
}

// Good ids come first and must log nothing; the misses follow, since each of them adds to the log.
TEST_F(NamedTexts, MissionsQuestsAndCardsFillTheirTexts) {
    TableManager& tables = Tables();
    EXPECT_EQ(tables.GetStringDailyMissionDesc(1), "Clear 5 stage(s)");
    EXPECT_EQ(tables.GetStringDailyMissionDesc(4), "Clear 1 stage(s)");
    EXPECT_EQ(tables.GetStringSeasonPassTitle(1), "Stylist");
    EXPECT_EQ(tables.GetStringSeasonPassDesc(1), "Win 10 contests");
    // Card 8 has a different text for its main, sub and opposing attribute, so reading the wrong
    // column can't pass unnoticed.
    EXPECT_EQ(tables.GetStringCardAttribute(eSkillCardAttribute::main, 8), "Cute");
    EXPECT_EQ(tables.GetStringCardAttribute(eSkillCardAttribute::sub, 8), "Girlish");
    EXPECT_EQ(tables.GetStringCardAttribute(eSkillCardAttribute::opp, 8), "Sexy");
    EXPECT_EQ(ErrorCount(), 0u);

    EXPECT_EQ(tables.GetStringDailyMissionDesc(9), "");
    EXPECT_TRUE(Logged("[TableManager] can not found daily mission id : 9"));
    EXPECT_EQ(tables.GetStringCardAttribute(eSkillCardAttribute::main, 99), "");
    EXPECT_TRUE(Logged("[TableManager] can not found skill card id : 99"));
    // Card 8 exists, so the empty result comes from the attribute value 5, which is none of the
    // three above.
    EXPECT_EQ(tables.GetStringCardAttribute(static_cast<eSkillCardAttribute>(5), 8), "");

    lines.clear();
    EXPECT_EQ(tables.GetStringSeasonPassTitle(5), "");
    EXPECT_EQ(tables.GetStringSeasonPassDesc(5), "");
    // Fatal because lines[0] is read next. Two failed lookups must leave exactly two lines.
    ASSERT_EQ(lines.size(), 2u);
    // A missing season pass quest is logged as Info, so checks that count errors don't see it.
    EXPECT_EQ(lines[0].level, engine::LogLevel::Info);
    EXPECT_EQ(lines[0].text, "[TableManager] can not found id : 5");
}

// Ranks come out as letters and the wear and teammate grades as plain counts, which is why their
// fallbacks differ: "E" for a rank, "0" for a count.
TEST_F(NamedTexts, DispatchGradesReadTheirRanksAndCounts) {
    TableManager& tables = Tables();
    EXPECT_EQ(tables.GetStringDispatchItemGradeTime(eDispatchItem::vehicle, 4), "S");
    EXPECT_EQ(tables.GetStringDispatchItemGradeTime(eDispatchItem::vehicle, 2), "A");
    EXPECT_EQ(tables.GetStringDispatchItemGradeTime(eDispatchItem::teammate, 3), "SS");
    EXPECT_EQ(tables.GetStringDispatchItemGradeWear(3), "2");
    EXPECT_EQ(tables.GetStringDispatchItemGradeTeamMate(3), "3");
    EXPECT_EQ(tables.GetStringDispatchItemGradeCoin(1), "SS");
    EXPECT_EQ(tables.GetStringDispatchItemGradeMileage(1), "A");
    // Id 4 is a real vehicle with rank S, so the "E" is due to the item kind 7. Unlike an unknown
    // id, an unknown kind logs no error.
    EXPECT_EQ(tables.GetStringDispatchItemGradeTime(static_cast<eDispatchItem>(7), 4), "E");
    EXPECT_EQ(ErrorCount(), 0u);

    // Ids the sample's vans and teammates do not hold.
    EXPECT_EQ(tables.GetStringDispatchItemGradeTime(eDispatchItem::vehicle, 9), "E");
    EXPECT_EQ(tables.GetStringDispatchItemGradeTime(eDispatchItem::teammate, 9), "E");
    EXPECT_EQ(tables.GetStringDispatchItemGradeWear(9), "0");
    EXPECT_EQ(tables.GetStringDispatchItemGradeTeamMate(9), "0");
    EXPECT_EQ(tables.GetStringDispatchItemGradeCoin(9), "E");
    EXPECT_EQ(tables.GetStringDispatchItemGradeMileage(9), "E");
    // One error for each of the six failed lookups above, counted from the zero just checked.
    EXPECT_EQ(ErrorCount(), 6u);
    // The teammate's lookups log under the vehicle's words, as the vehicle's do.
    EXPECT_TRUE(Logged("[TableManager] can not found vehicle id : 9"));
}

// A wear type's place holds a sub-category, a category and a type id, and the deepest one that
// isn't zero supplies both the icon and the name.
TEST_F(NamedTexts, WearTypesTakeTheDeepestDressRoomNode) {
    TableManager& tables = Tables();
    // Wear type 2 is first worn by 501 (sub-category 211), 3 by 502 (category 22), 1 by 503
    // (type 1 alone).
    EXPECT_EQ(tables.GetStringWearTypeSpriteName(2), "icon_dressroom_blouse");
    EXPECT_EQ(tables.GetStringWearTypeName(2), "Blouses");
    EXPECT_EQ(tables.GetStringWearTypeSpriteName(3), "icon_dressroom_bottom");
    EXPECT_EQ(tables.GetStringWearTypeName(3), "Bottoms");
    EXPECT_EQ(tables.GetStringWearTypeSpriteName(1), "icon_dressroom_hair");
    EXPECT_EQ(tables.GetStringWearTypeName(1), "Hair");

    // All ids of this place are zero, so there is no node to ask. That is not treated as an error.
    tables.wearTypeIdDataDic[40] = {40, 0, 0, 0};
    // Separates two ways of ending up without a name. Type 40 still looks up its empty key and
    // gets this text, while type 41 below stops at its missing category and returns an empty
    // string.
    tables.languageDataDic.Set("", "the empty key's text");
    EXPECT_EQ(tables.GetStringWearTypeSpriteName(40), "");
    EXPECT_EQ(tables.GetStringWearTypeName(40), "the empty key's text");
    EXPECT_EQ(ErrorCount(), 0u);

    // Category 99 has no row, so the lookup logs it and gives up.
    tables.wearTypeIdDataDic[41] = {41, 0, 99, 0};
    EXPECT_EQ(tables.GetStringWearTypeSpriteName(41), "");
    EXPECT_EQ(tables.GetStringWearTypeName(41), "");
    EXPECT_TRUE(Logged("[TableManager] can not found category : 99"));
    EXPECT_EQ(tables.GetStringWearTypeName(77), "");
    EXPECT_TRUE(Logged("[TableManager] can not found wear type id : 77"));
}

using NamedLoaders = NamedTables;

TEST_F(NamedLoaders, ChaptersSkipTheTheatreAndStagesKeepTheFirstOfARepeat) {
    Load("chapter.json",
         R"([{"id": 101, "chapter_num": 1, "require_heart": "5"}, {"id": 700000},
             {"id": 102, "chapter_num": 2}])");
    // Three rows go in and two stay: the one with id 700000 is dropped.
    ASSERT_EQ(Tables().chapterDataDic.size(), 2u);
    EXPECT_FALSE(Tables().chapterDataDic.contains(TableManager::THEATRE_CHAPTER_ID));
    EXPECT_EQ(Tables().chapterDataDic.at(101).GetRequireHeart(), 5);  // text reads as a number

    // Id 1 comes twice, with stage numbers 3 and 4. The first row stays, the second is only
    // logged, and loading goes on to id 2.
    Load("stage.json", R"([{"id": 1, "stage_num": 3}, {"id": 1, "stage_num": 4}, {"id": 2}])");
    EXPECT_EQ(Tables().stageDataDic.size(), 2u);
    EXPECT_EQ(Tables().stageDataDic.at(1).stage_num, 3);
    EXPECT_TRUE(Logged("[TableManager] stage.json has same key : 1"));

    // An empty array still clears the earlier rows, so a reload replaces the stages instead of
    // adding to them.
    Load("stage.json", "[]");
    EXPECT_TRUE(Tables().stageDataDic.empty());
}

TEST_F(NamedLoaders, WearTableBuildsIndexesThatOutliveAReload) {
    Load("wear_table.json", R"([
        {"id": 1, "brand_id": 7, "type_id": 2, "type": 1, "category": 11},
        {"id": 2, "brand_id": 8, "type_id": 3, "type": 1, "category": 12},
        {"id": 3, "brand_id": 7, "type_id": 2, "type": 1, "category": 99},
        {"id": 4, "brand_id": 7, "type_id": 5, "sub_category": 111, "isuse": "2024-01-01"}
    ])");
    TableManager& tables = Tables();
    EXPECT_EQ(tables.wearDataDic.size(), 4u);
    EXPECT_EQ(tables.wearDataDic.at(4).isuse, "2024-01-01");
    // The value is the zero-based position of the brand's last row in the file, not a wear id.
    // Brand 7 is at positions 0, 2 and 3, so 3 remains; brand 8 is only at 1.
    EXPECT_EQ(tables.brandLastUpdatedWearIdxDic.at(7), 3);
    EXPECT_EQ(tables.brandLastUpdatedWearIdxDic.at(8), 1);
    std::vector<int> typeOrder;
    // Walks the index itself because its order is checked too. The second wear of type 2 adds no
    // entry.
    for (const auto& [typeId, place] : tables.wearTypeIdDataDic) {
        typeOrder.push_back(typeId);
    }
    EXPECT_EQ(typeOrder, (std::vector<int>{2, 3, 5}));
    EXPECT_EQ(tables.wearTypeIdDataDic.at(2).category, 11);  // the first wear of the type
    EXPECT_EQ(tables.wearTypeIdDataDic.at(5).sub_category, 111);

    // The wears are replaced, but the two indexes are only added to or updated. Brand 7 moves to
    // position 0, brand 8 keeps its position from the earlier file, and type 2 keeps category 11
    // instead of taking 50.
    Load("wear_table.json", R"([{"id": 9, "brand_id": 7, "type_id": 2, "category": 50}])");
    EXPECT_EQ(tables.wearDataDic.size(), 1u);
    EXPECT_EQ(tables.brandLastUpdatedWearIdxDic.at(7), 0);
    EXPECT_EQ(tables.brandLastUpdatedWearIdxDic.at(8), 1);  // kept from the first load
    EXPECT_EQ(tables.wearTypeIdDataDic.at(2).category, 11);
    EXPECT_EQ(tables.wearTypeIdDataDic.size(), 3u);
}

TEST_F(NamedLoaders, SetRewardsGroupTheirRowsAndTheFirstSetOfAWearWins) {
    Load("set_reward_table.json",
         R"([{"id": 1, "set_reward_id": 9000012, "wear_id": 501},
             {"id": 2, "set_reward_id": 9000013, "wear_id": 501},
             {"id": 3, "set_reward_id": 9000012, "wear_id": 502}])");
    TableManager& tables = Tables();
    // The set id comes from the reward id, 9000012 giving 12. Wear 501 is also in 9000013, but its
    // first row has already settled it.
    EXPECT_EQ(tables.setRewardSetIdDic.at(501), 12);
    EXPECT_EQ(tables.setRewardSetIdDic.at(502), 12);
    ASSERT_EQ(tables.setRewardDataDic.at(9000012).size(), 2u);
    // Rows keep file order inside their group, so row 3 follows row 1 although row 2 of another
    // group lies between them.
    EXPECT_EQ(tables.setRewardDataDic.at(9000012)[1].id, 3);
    // Losing the wear index doesn't drop the row: wear 501's second reward is still in its own
    // group and knows its set, 13.
    EXPECT_EQ(tables.setRewardDataDic.at(9000013).front().GetSetID(), 13);

    Load("set_table.json", R"({"id": 12, "top": 501, "leg_deck": 503, "skin": 7})");
    ASSERT_EQ(tables.wearSetDataDic.size(), 1u);  // one object is one row
    EXPECT_EQ(tables.wearSetDataDic.at(12).leg_deck, 503);
    EXPECT_EQ(tables.wearSetDataDic.at(12).skin, 7);
}

TEST_F(NamedLoaders, DressRoomRowsListTheirNonZeroReversions) {
    Load("dressroom_type_data.json",
         R"([{"id": 1, "reversion_id_03": 7, "language_id": "t"},
             {"id": 2, "reversion_id_01": 4, "reversion_id_10": "9", "reversion_id_list": [1]}])");
    EXPECT_EQ(Tables().typeDataDic.at(1).reversion_id_list, (std::vector<int>{7}));
    // The list is built from the numbered columns in column order, with text read as a number: 4
    // from 01, then 9 from 10. The reversion_id_list given in the file is not used.
    EXPECT_EQ(Tables().typeDataDic.at(2).reversion_id_list, (std::vector<int>{4, 9}));

    Load("dressroom_category_data.json",
         R"([{"id": 11, "type_id": 1, "reversion_id_02": 3, "reversion_id_05": 8}])");
    // Categories build their list by the same rule: the missing columns count as zero and are
    // skipped, leaving 3 and 8.
    EXPECT_EQ(Tables().categoryDataDic.at(11).reversion_id_list, (std::vector<int>{3, 8}));
    EXPECT_EQ(Tables().categoryDataDic.at(11).type_id, 1);

    Load("dressroom_subcategory_data.json",
         R"([{"id": 111, "category_id": 11, "icon_image": "i"}])");
    EXPECT_EQ(Tables().subCategoryDataDic.at(111).icon_image, "i");
}

TEST_F(NamedLoaders, MissionCardAndDispatchRowsReadEveryField) {
    Load("daily_mission.json",
         R"([{"id": 1, "clear_cnt": "5", "type": 3, "group": 2, "clear_point": 10}])");
    EXPECT_EQ(Tables().dailyMissionDic.at(1).clear_cnt, 5);
    EXPECT_EQ(Tables().dailyMissionDic.at(1).group, 2);

    Load("season_pass_quest.json",
         R"([{"id": 4, "season_id": 1, "belong_pass_level": 3, "mission_type": 2,
              "required_cnt": 10}])");
    EXPECT_EQ(Tables().seasonPassQuestDataDic.at(4).belong_pass_level, 3);
    EXPECT_EQ(Tables().seasonPassQuestDataDic.at(4).required_cnt, 10);

    Load(
        "skill_card.json",
        R"([{"id": 8, "main_status_type": 7, "main_status_value": 1.5, "opp_status_level": "0.25"}])");
    // 1.5 and 0.25 are exact in binary, so comparing floats for equality holds here. The second
    // one also arrives as text.
    EXPECT_EQ(Tables().skillCardDataDic.at(8).main_status_value, 1.5f);
    EXPECT_EQ(Tables().skillCardDataDic.at(8).opp_status_level, 0.25f);

    Load("dispatch_vehicle.json",
         R"([{"id": 4, "sell_type": 2, "price": 30, "max_slot_cnt": 2, "time_rank": 3}])");
    // This reference points into the dictionary, so use it only until the vehicles are loaded
    // again.
    const auto& vehicle = Tables().dispatchVehicleDic.at(4);
    EXPECT_EQ(vehicle.sellType(), TableManager::DispatchItem::eSellType::vip);  // the base's
    EXPECT_EQ(vehicle.price, 30);
    EXPECT_EQ(vehicle.max_slot_cnt, 2);

    Load("dispatch_teammate.json",
         R"([{"id": 1, "stage_id": 10101, "coin_rank": 2, "stamp_rank": 5}])");
    EXPECT_EQ(Tables().dispatchTeammateDic.at(1).stage_id, 10101);
    EXPECT_EQ(Tables().dispatchTeammateDic.at(1).stamp_rank, 5);
    EXPECT_EQ(ErrorCount(), 0u);

    std::filesystem::remove(folder / "Table" / "dispatch_teammate.json");
    // Runs the loader directly, since Load would write the file back. The missing file must still
    // clear the teammate loaded above.
    RunToEnd(Tables().MakeLoader("dispatch_teammate.json"));
    EXPECT_TRUE(Tables().dispatchTeammateDic.empty());
}

}  // namespace
}  // namespace tablestest
