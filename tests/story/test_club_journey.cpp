// The club journey's layout of the chapter map: the chapter's club stages listed in table order
// with the club's points, locks and clears, the list starting at the last stage the club opened,
// and a stage tapped where it is drawn opening its stage info in the club state.

#include <memory>
#include <string>

#include <boost/json.hpp>

#include "club/ClubJourneyStageSlot.h"
#include "lobby/lobby_fixture.h"
#include "story/StoryTypes.h"
#include "story/UIChapter.h"
#include "story/UIPopupStageInfo.h"

namespace {

using lobbytest::LobbyTest;
namespace json = boost::json;

constexpr int kChapter = 90100;

class ClubJourney : public LobbyTest {
protected:
    void SetUp() override {
        LobbyTest::SetUp();
        TableManager& tables = TableManager::Instance();
        tables.clubStageDataDic.clear();
        for (int n = 1; n <= 3; ++n) {
            ClubTables::ClubStage row;
            row.id = kChapter + n;
            row.chapter_id = kChapter;
            row.stage_num = n;
            tables.clubStageDataDic[row.id] = row;
        }
        ClubTables::ClubStage elsewhere;
        elsewhere.id = 90201;
        elsewhere.chapter_id = 90200;
        elsewhere.stage_num = 1;
        tables.clubStageDataDic[elsewhere.id] = elsewhere;
        DataManager::Instance().serverClubChapterData.user_club_stage = json::array{
            json::object{{"stage_id", kChapter + 1}, {"point", 1200}, {"is_open", "Y"},
                         {"cleared_yn", "Y"}},
            json::object{{"stage_id", kChapter + 2}, {"point", 300}, {"is_open", "Y"},
                         {"cleared_yn", "N"}},
            json::object{{"stage_id", 90201}, {"point", 5}, {"is_open", "Y"}}};
        UIManager::Instance().AddUIBaseInfo(UIBaseInfo::Make(eUIPage::UIChapter),
                                            Utils::ToParameter(true, kChapter));
        engine.RunFrames(3);
    }
    static UIChapter* Map() { return UIManager::Instance().GetCurrentPageInstance<UIChapter>(); }
};

TEST_F(ClubJourney, TheChapterListsItsClubStagesAndATapOpensTheStageInfo) {
    UIChapter* map = Map();
    ASSERT_NE(map, nullptr);
    EXPECT_EQ(map->chapterState, eChapterState::ClubJourney);
    EXPECT_TRUE(map->clubObj->ActiveSelf());
    UIReuseGrid* grid = map->clubStageReuseGrid.Get();
    ASSERT_NE(grid, nullptr);
    ASSERT_EQ(grid->DataList()->size(), 3u) << "only this chapter's stages";
    ClubJourneyStageSlot* first = nullptr;
    ClubJourneyStageSlot* third = nullptr;
    for (const auto& cell : grid->CellListData()) {
        auto* slot = dynamic_cast<ClubJourneyStageSlot*>(cell.Get());
        if (slot != nullptr && slot->Data() && slot->Owner()->ActiveSelf()) {
            first = slot->Data()->stage_id == kChapter + 1 ? slot : first;
            third = slot->Data()->stage_id == kChapter + 3 ? slot : third;
        }
    }
    ASSERT_NE(first, nullptr);
    ASSERT_NE(third, nullptr);
    EXPECT_EQ(first->stageNumLabel->Text(), "1");
    EXPECT_EQ(first->pointLabel->Text(), "1200");
    EXPECT_TRUE(first->clearObj->ActiveSelf());
    EXPECT_FALSE(first->lockObj->ActiveSelf());
    EXPECT_TRUE(third->lockObj->ActiveSelf()) << "the club has no record of it yet";
    EXPECT_FALSE(third->clearObj->ActiveSelf());

    ASSERT_TRUE(TapOn(first->Owner()->FindChild("body/btnSlot")));
    auto* info = UIManager::Instance().GetCurrentPopupInstance<UIPopupStageInfo>();
    ASSERT_NE(info, nullptr);
    EXPECT_EQ(info->chapterState, eChapterState::ClubJourney);
    EXPECT_EQ(info->chapterID, kChapter);
    EXPECT_EQ(info->stageID, kChapter + 1);
}

}  // namespace
