// The journey's analytics names and its start event: a stage's category from its chapter's type
// and difficulty, its name from its numbers, and a start logging the play and the hearts only for
// chapters of the story's three types.

#include <string>
#include <vector>

#include "analytics/FirebaseLogManager.h"
#include "engine/platform/platform.h"
#include "lobby/lobby_fixture.h"
#include "login/PlatformManager.h"

namespace {

using lobbytest::LobbyTest;

const std::string kJourney = "\xEC\x97\xAC\xEC\xA0\x95";  // 여정
const std::string kGirl = "\xEC\x86\x8C\xEB\x85\x80\xEA\xB8\x89";
const std::string kGoddess = "\xEC\x97\xAC\xEC\x8B\xA0\xEA\xB8\x89";
const std::string kLabyrinth = "\xEC\x9E\xA5\xEC\x9D\x98 " + kJourney;
const std::string kEvent = "\xEC\x9D\xB4\xEB\xB2\xA4\xED\x8A\xB8 " + kJourney;

class JourneyAnalytics : public LobbyTest {
protected:
    void SetUp() override {
        LobbyTest::SetUp();
        PlatformManager::Instance().firebaseApp = "default";
        FirebaseLogManager::Instance().korStringDic = {{"common_heart", "Heart"},
                                                       {"common_sub_txt", "S"},
                                                       {"stage_name_901", "Debut"},
                                                       {"stage_name_902", "Side"}};
        engine::Platform::Locals().analytics.ClearRecords();
    }
    static void Chapter(int id, int type, int difficulty, int hearts) {
        StoryTables::ChapterData row;
        row.id = id;
        row.chapter_num = 3;
        row.chapter_type = type;
        row.difficulty = difficulty;
        row.require_heart = hearts;
        TableManager::Instance().chapterDataDic[id] = row;
    }
    static void Stage(int id, int chapter, int num, int type) {
        StoryTables::StageData row;
        row.id = id;
        row.chapter_id = chapter;
        row.stage_num = num;
        row.stage_type = type;
        TableManager::Instance().stageDataDic[id] = row;
    }
    static std::vector<std::string> Names() {
        std::vector<std::string> names;
        for (const auto& event : engine::Platform::Locals().analytics.Events()) {
            names.push_back(event.name);
        }
        return names;
    }
};

TEST_F(JourneyAnalytics, CategoriesFollowTheChapterTypeAndTheStoryDifficulty) {
    struct Case {
        int type, difficulty;
        std::string category;
    };
    const Case cases[] = {
        {1, 1, kGirl + " " + kJourney}, {1, 2, kGoddess + " " + kJourney}, {1, 0, kJourney},
        {2, 2, kLabyrinth},  // the difficulty counts on story chapters only
        {3, 2, kEvent},      {0, 1, ""},
        {7, 1, ""},
    };
    FirebaseLogManager& analytics = FirebaseLogManager::Instance();
    for (const Case& c : cases) {
        Chapter(900, c.type, c.difficulty, 5);
        Stage(901, 900, 4, 1);
        EXPECT_EQ(analytics.GetStageCategorySlug(901), c.category) << c.type << "/" << c.difficulty;
    }
    EXPECT_EQ(analytics.GetStageCategorySlug(12345), "");
    Chapter(900, 1, 1, 5);
    Stage(902, 900, 4, 2);
    EXPECT_EQ(analytics.TPGetStringStageName(901), "3-4 Debut");
    EXPECT_EQ(analytics.TPGetStringStageName(902), "3-S4 Side");
}

TEST_F(JourneyAnalytics, AStartLogsThePlayAndTheHeartsOfAStoryChapterOnly) {
    DataManager::Instance().m_cMyInfo->heart = 40;
    Chapter(900, 1, 1, 5);
    Stage(901, 900, 4, 1);
    FirebaseLogManager::Instance().OnJourneyStart(901);
    const auto& events = engine::Platform::Locals().analytics.Events();
    ASSERT_EQ(Names(), (std::vector<std::string>{"PlayStage", "UseCurrency"}));
    const auto value = [&events](size_t event, const char* name) -> engine::AnalyticsValue {
        for (const auto& parameter : events[event].parameters) {
            if (parameter.name == name) {
                return parameter.value;
            }
        }
        return std::string("<none>");
    };
    EXPECT_EQ(std::get<std::string>(value(0, "stage_slug")), "3-4 Debut");
    EXPECT_EQ(std::get<std::string>(value(0, "stage_category_slug")), kGirl + " " + kJourney);
    EXPECT_EQ(std::get<double>(value(1, "currency_quantity")), 5.0);
    EXPECT_EQ(std::get<double>(value(1, "currency_total_quantity")), 40.0);

    engine::Platform::Locals().analytics.ClearRecords();
    Chapter(900, 0, 1, 5);
    FirebaseLogManager::Instance().OnJourneyStart(901);
    EXPECT_EQ(Names(), (std::vector<std::string>{"PlayStage"})) << "no heart use outside types 1-3";
    engine::Platform::Locals().analytics.ClearRecords();
    FirebaseLogManager::Instance().OnJourneyStart(12345);
    EXPECT_TRUE(Names().empty()) << "a stage without a row has no name to log";
}

}  // namespace
