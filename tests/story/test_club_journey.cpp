// The club journey's layout of the chapter map: the chapter's club stages listed in table order
// with the club's points, locks and clears, the list starting at the last stage the club opened,
// and a stage tapped where it is drawn opening its stage info in the club state.

#include <memory>
#include <string>

#include <boost/json.hpp>

#include "club/ClubJourneyStageSlot.h"
#include "club/UIClubChapterList.h"
#include "lobby/lobby_fixture.h"
#include "story/StoryTypes.h"
#include "story/UIChapter.h"
#include "story/UIPopupStageInfo.h"

namespace {

using lobbytest::LobbyTest;
namespace json = boost::json;

// Stage ids are built from it as kChapter + n, so the chapter's three stages are 90101 to 90103.
constexpr int kChapter = 90100;

// Fills the club tables and the club's own records, then opens the chapter map with the parameters
// that put it in the club state. Each test starts with the map already on screen.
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
            // The progress shown in a cell is the club's points as a share of these 900.
            row.clear_point = 900;
            tables.clubStageDataDic[row.id] = row;
        }
        tables.clubChapterDataDic.clear();
        // The second value is the chapter number the player sees, so the first stage's label reads
        // "4 - 1" and not the id.
        tables.clubChapterDataDic[kChapter] = {kChapter, 4, 3};
        SetTexts({{"stage_close_des", "Not open yet"}});
        // A stage of another chapter, with a club record of its own below, so that the list has
        // something to leave out.
        ClubTables::ClubStage elsewhere;
        elsewhere.id = 90201;
        elsewhere.chapter_id = 90200;
        elsewhere.stage_num = 1;
        tables.clubStageDataDic[elsewhere.id] = elsewhere;
        // Stages 1 and 2 have a record and stage 3 has none, which is how a stage the club has not
        // reached appears. The record for 90201 must not leak into this chapter.
        DataManager::Instance().serverClubChapterData.user_club_stage = json::array{
            json::object{{"stage_id", kChapter + 1}, {"point", 1200}, {"is_open", "Y"},
                         {"cleared_yn", "Y"}},
            json::object{{"stage_id", kChapter + 2}, {"point", 600}, {"is_open", "Y"},
                         {"cleared_yn", "N"}},
            json::object{{"stage_id", 90201}, {"point", 5}, {"is_open", "Y"}}};
        UIManager::Instance().AddUIBaseInfo(UIBaseInfo::Make(eUIPage::UIChapter),
                                            Utils::ToParameter(true, kChapter));
        engine.RunFrames(3);
    }
    // Gives null when the current page is not the chapter map, so callers assert on it before use.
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
    ClubJourneyStageSlot* second = nullptr;
    ClubJourneyStageSlot* third = nullptr;
    // Cells are matched by stage id because their place in the pool does not tell which stage they
    // show. Unbound and inactive ones are skipped, since a spare cell may hold no data.
    for (const auto& cell : grid->CellListData()) {
        auto* slot = dynamic_cast<ClubJourneyStageSlot*>(cell.Get());
        if (slot != nullptr && slot->Data() && slot->Owner()->ActiveSelf()) {
            first = slot->Data()->stage_id == kChapter + 1 ? slot : first;
            second = slot->Data()->stage_id == kChapter + 2 ? slot : second;
            third = slot->Data()->stage_id == kChapter + 3 ? slot : third;
        }
    }
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    ASSERT_NE(third, nullptr);
    EXPECT_EQ(first->stageInfoLabel->Text(), "4 - 1");
    // Beyond the clear points the cell shows a full bar; the club's record keeps its points.
    EXPECT_EQ(first->stageProgressLabel->Text(), "100%");
    // 1200 of 900 points would be 133%, so the cap applies to the display alone and the stored
    // number must come through unchanged.
    EXPECT_EQ(DataManager::Instance().serverClubChapterData.user_club_stage.as_array()[0].at("point"), 1200);
    // 600 of 900 is 66.67%, and the fraction is cut off, not rounded up to 67.
    EXPECT_EQ(second->stageProgressLabel->Text(), "66%") << "the whole part of 2/3";
    EXPECT_FALSE(first->stageInactiveObj->ActiveSelf());
    EXPECT_TRUE(third->stageInactiveObj->ActiveSelf()) << "the club has no record of it yet";
    EXPECT_FALSE(third->progressSlider->Owner()->Parent()->ActiveSelf());
    // The tap does land on the locked cell's button; it is the cell that must refuse to open the
    // stage info.
    ASSERT_TRUE(TapOn(third->Owner()->FindChild("body/btnSlot")));
    EXPECT_EQ(UIManager::Instance().GetCurrentPopupInstance<UIPopupStageInfo>(), nullptr);

    ASSERT_TRUE(TapOn(first->Owner()->FindChild("body/btnSlot")));
    auto* info = UIManager::Instance().GetCurrentPopupInstance<UIPopupStageInfo>();
    ASSERT_NE(info, nullptr);
    EXPECT_EQ(info->chapterState, eChapterState::ClubJourney);
    EXPECT_EQ(info->chapterID, kChapter);
    EXPECT_EQ(info->stageID, kChapter + 1);
}

TEST_F(ClubJourney, TheChapterListLocksWhatTheClubHasNotOpenedAndTheClearRewardEndsWithItsCoins) {
    TableManager& tables = TableManager::Instance();
    // A second chapter, numbered 5, which the club's records below mark as not open.
    tables.clubChapterDataDic[90200] = {90200, 5, 1};
    DataManager::Instance().serverClubChapterData.user_club_chapter =
        json::array{json::object{{"chapter_id", kChapter}, {"is_open", "Y"}},
                    json::object{{"chapter_id", 90200}, {"is_open", "N"}}};
    SetTexts({{"server_error_6003", "Locked chapter"}});
    UIManager::Instance().AddPopup(eUIPopup::UIPopupClubChapterList, Utils::ToParameter(kChapter));
    engine.RunFrames(3);
    auto* list = UIManager::Instance().GetCurrentPopupInstance<UIPopupClubChapterList>();
    ASSERT_NE(list, nullptr);
    ChapterListClubSlot* open = nullptr;
    ChapterListClubSlot* locked = nullptr;
    for (const auto& cell : list->reuseGrid->CellListData()) {
        auto* slot = dynamic_cast<ChapterListClubSlot*>(cell.Get());
        // Two chapters exist, so a bound cell that is not kChapter's must be the locked one. A
        // third chapter in the tables would break this split.
        if (slot != nullptr && slot->cell && slot->Owner()->ActiveSelf()) {
            (slot->cell->chapter_id == kChapter ? open : locked) = slot;
        }
    }
    ASSERT_NE(open, nullptr);
    ASSERT_NE(locked, nullptr);
    EXPECT_TRUE(open->selectObj->ActiveSelf());
    EXPECT_FALSE(open->lockObj->ActiveSelf());
    EXPECT_EQ(open->chapterNumLabel->GetColor(), (engine::Color{217.0f / 255.0f, 166.0f / 255.0f, 162.0f / 255.0f, 1.0f}));
    EXPECT_EQ(open->sprite->SpriteName(), "popup_contents_frame_4");
    EXPECT_TRUE(locked->lockObj->ActiveSelf());
    EXPECT_EQ(locked->chapterNumLabel->GetColor(), (engine::Color{0.0f, 0.0f, 0.0f, 1.0f})) << "chapter 5: black";
    // The locked cell's frame is darkened through its colour, so the red part drops from 1 to
    // 170/255.
    EXPECT_FLOAT_EQ(locked->sprite->GetColor().r, 170.0f / 255.0f);
    ASSERT_TRUE(TapOn(locked->Owner()->FindChild("body/btnSlot")));
    EXPECT_EQ(UIManager::Instance().GetCurrentPopupInstance<UIPopupClubChapterList>(), list) << "a locked chapter stays";

    // The last value is the coins, and the fourth and fifth in the next row are an item and its
    // count. Item places left at 0 get no cell, so the first row yields just its coins.
    tables.clubStageClearRewardDataDic[kChapter + 1] = {kChapter + 1, 0, 0, 0, 0, 0, 0, 300};
    tables.clubStageClearRewardDataDic[kChapter + 2] = {kChapter + 2, 0, 0, 1001, 2, 0, 0, 500};
    // Opens the reward popup for a stage and returns what its grid was given as pairs of item and
    // coins. If the popup did not open, the loop ends at once and the empty result fails the
    // comparison.
    const auto cellsOf = [this](int stage) {
        UIManager::Instance().AddPopup(eUIPopup::UIPopupClubCompleteRewardInfo, Utils::ToParameter(stage));
        engine.RunFrames(3);
        auto* info = UIManager::Instance().GetCurrentPopupInstance<UIPopupClubCompleteRewardInfo>();
        std::vector<std::pair<int, int>> cells;  // item, coin
        for (size_t i = 0; info != nullptr && i < info->reuseGrid->DataList()->size(); ++i) {
            // Reads the data handed to the grid and not the drawn cells, so entries scrolled out
            // of view would count too.
            auto cell = info->reuseGrid->GetCellData<ClubStageCompleteRewardSlot::Cell>(static_cast<int>(i));
            cells.emplace_back(cell->item_id, cell->coin);
        }
        return cells;
    };
    EXPECT_EQ(cellsOf(kChapter + 1), (std::vector<std::pair<int, int>>{{0, 300}})) << "no items: the coins alone";
    // The item's cell carries no coins and the coins' cell no item, and the coins come last.
    EXPECT_EQ(cellsOf(kChapter + 2), (std::vector<std::pair<int, int>>{{1001, 0}, {0, 500}}));
}

}  // namespace
