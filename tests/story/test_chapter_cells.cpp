// The chapter popups' cells played through taps: the list's strips (a short strip hides what it
// lacks and a cell reused for a full strip shows all four again; only an open entry other than
// the map's moves), the unlock popup's condition rows with their progress and the set's detail,
// the reward popup's tiers in their three looks with a claim over loopback, and the stage info's
// ranking lines, its compact reward cells with the three-crown mark and its dispatch faces.

#include <string>
#include <vector>

#include <boost/json.hpp>

#include "engine/assets.h"
#include "engine/widgets/panel.h"
#include "engine/widgets/texture.h"
#include "lobby/lobby_fixture.h"
#include "player/state/academy/DispatchRecords.h"
#include "story/ChapterPopups.h"
#include "story/StageInfoRankSlot.h"
#include "story/UIPopupStageInfo.h"
#include "ui/CommonCompactWearSlot.h"
#include "ui/UIPopupCommonItemDetail.h"
#include "ui/UIPopupCommonReward.h"
#include "ui/UIReuseGrid.h"

namespace {

using lobbytest::LobbyTest;

// Tests here fill the static tables and the player's record first, open a popup through the UI
// manager, then look up its grid cells by data index and tap them. The tables and the player data
// are singletons, so whatever a popup should show has to be written before Open is called.
class ChapterCells : public LobbyTest {
protected:
    void SetUp() override {
        LobbyTest::SetUp();
        TableManager& tables = TableManager::Instance();
        // Emptied after the base set-up, so that the chapters and unlock conditions a test sees
        // are the ones it adds itself. Exact expectations, such as a second strip holding a single
        // entry, rest on this.
        tables.chapterDataDic.clear();
        tables.chapterClearDataList.clear();
        DataManager::Instance().m_cMyInfo->journey_difficulty_open_yn = "Y";
        // The popups stand over a page of their own.
        nettest::RegisterPage<nettest::RecordingPage>(eUIPage::UIChapter);
        UIManager::Instance().AddUIBaseInfo(UIBaseInfo::Make(eUIPage::UIChapter), {});
        engine.RunFrames(1);
    }
    // Writes the table row and the player's record under the same id, so a second call with that
    // id replaces the row and updates the record. Four stages and one sub stage at three crowns
    // each give every such chapter a maximum of (4 + 1) * 3 = 15 crowns.
    static void Chapter(int id, int num, int difficulty, bool open, int badges = 0) {
        StoryTables::ChapterData row;
        row.id = id;
        row.chapter_num = num;
        row.chapter_type = 1;
        row.difficulty = difficulty;
        row.country_id = 20000;
        row.num_of_stage = 4;
        row.num_of_sub = 1;
        TableManager::Instance().chapterDataDic[id] = row;
        auto& record = DataManager::Instance().serverJourneyData.userChapterDataDic[id];
        record.chapter_id = id;
        // The record keeps its flags as "Y" and "N" text, the form the game data uses, and not as
        // a bool.
        record.is_open = open ? "Y" : "N";
        record.badges = badges;
    }
    // The pool cell bound to data item `index`, or null.
    template <class Cell>
    static Cell* CellAt(const engine::Ref<UIReuseGrid>& grid, int index) {
        // The pool's order says nothing about which item a cell shows, so the match is made on the
        // cell's own index. The active check matters as much: a cell put aside after the list
        // shrank may still carry an old index. The cast passes over null and cells of another
        // type. Look a cell up again after the grid's data changes, since the same object may then
        // stand for another item.
        for (const auto& pooled : grid->CellListData()) {
            auto* cell = dynamic_cast<Cell*>(pooled.Get());
            if (cell != nullptr && cell->Owner()->ActiveInHierarchy() && cell->Index() == index) {
                return cell;
            }
        }
        return nullptr;
    }
    // The three frames let the popup come up and its grid bind its cells, because callers fetch
    // both right after this returns.
    void Open(eUIPopup popup, ParameterArray param) {
        UIManager::Instance().AddPopup(popup, std::move(param), false);
        engine.RunFrames(3);
    }
};

// Five normal chapters fill one strip of four and leave one entry for the second, while four hard
// chapters fill exactly one strip. Going from the first tab to the second therefore takes the grid
// from a short last strip to none, which is what puts the reuse of cells to the test.
TEST_F(ChapterCells, TheListsStripsShowTheirEntriesAndOnlyAnOpenOtherEntryMoves) {
    for (int i = 1; i <= 5; ++i) {
        // Traced: i = 1 gives 21100, open with 7 crowns; i = 4 gives 21400, closed and last in the
        // first strip; i = 5 gives 21500, alone in the second strip.
        Chapter(21000 + 100 * i, i, 1, i <= 3, i == 1 ? 7 : 0);
    }
    for (int i = 1; i <= 4; ++i) {
        Chapter(22000 + 100 * i, i, 2, true);
    }
    // The parameters are the chapter type, the difficulty and the chapter the map stands on. 21200
    // is the second chapter, so entry 1 of the first strip is the selected one.
    Open(eUIPopup::UIPopupChapterList, Utils::ToParameter(1, 1, 21200));
    auto* list = Popup<UIPopupChapterList>();
    ASSERT_NE(list, nullptr);
    ChapterListFilmSlot* first = CellAt<ChapterListFilmSlot>(list->reuseGrid, 0);
    ChapterListFilmSlot* second = CellAt<ChapterListFilmSlot>(list->reuseGrid, 1);
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    UIChapterStageSlot* entry = first->stageSlotArr[0].Get();
    EXPECT_EQ(entry->gradeCrownCountLabel->Text(), "7/15");
    EXPECT_EQ(entry->slotImage->SpriteName(), "Chapter_nation_Korea");
    EXPECT_FALSE(entry->lockObject->ActiveSelf());
    EXPECT_TRUE(first->stageSlotArr[1]->selectObject->ActiveSelf()) << "the map's chapter";
    EXPECT_TRUE(first->stageSlotArr[3]->lockObject->ActiveSelf()) << "a closed chapter";
    EXPECT_TRUE(second->stageSlotArr[0]->Owner()->ActiveSelf());
    for (size_t i = 1; i < ChapterListFilmSlot::kEntries; ++i) {
        EXPECT_FALSE(second->stageSlotArr[i]->Owner()->ActiveSelf()) << "a short strip hides entry " << i;
    }
    // The selected entry and a locked one do nothing.
    ASSERT_TRUE(TapOn(first->stageSlotArr[1]->Owner()));
    ASSERT_TRUE(TapOn(first->stageSlotArr[3]->Owner()));
    ASSERT_EQ(Popup<UIPopupChapterList>(), list);
    // The hard tab's one strip is full: the cell that showed the short strip shows four again.
    ASSERT_TRUE(Tap("Popup/UIPopupChapterList/UIPopupNormal/btnGoddess"));
    EXPECT_EQ(list->difficulty, 2);
    // Fetched anew after the tab change, since the pointers taken before may now be bound to other
    // strips or be out of use.
    ChapterListFilmSlot* hard = CellAt<ChapterListFilmSlot>(list->reuseGrid, 0);
    ASSERT_NE(hard, nullptr);
    for (const auto& shown : hard->stageSlotArr) {
        EXPECT_TRUE(shown->Owner()->ActiveSelf());
    }
    // Four chapters need one strip, so no active cell may answer to index 1, even if a pooled one
    // was bound to it before.
    EXPECT_EQ(CellAt<ChapterListFilmSlot>(list->reuseGrid, 1), nullptr);
    // An open entry closes the list (and moves a live map there).
    ASSERT_TRUE(TapOn(hard->stageSlotArr[2]->Owner()));
    EXPECT_EQ(Popup<UIPopupChapterList>(), nullptr);
}

// Three conditions of different kinds share one cell class, and each must switch on its own look
// and write its own progress. The player owns a single wear, which counts towards both the brand
// row and the set row.
TEST_F(ChapterCells, TheUnlockRowsShowEachKindsProgressAndTheSetOpensItsDetail) {
    Chapter(21100, 1, 1, true, 4);
    TableManager& tables = TableManager::Instance();
    WearTables::WearData wear;
    wear.id = 101;
    wear.brand_id = 7;
    wear.country_id = 20000;
    tables.wearDataDic[101] = wear;
    ServerWearData owned;
    owned.wear_id = 101;
    owned.cnt = 1;
    // Cleared so that the collected counts come from the one wear added below and from nothing the
    // base set-up may have given the player.
    DataManager::Instance().ServerWearDataDict.clear();
    DataManager::Instance().ServerWearDataDict[101] = owned;
    WearTables::WearSetData set;
    // The set asks for wears 101 and 104 and the player has just 101, hence the "1 / 2" expected
    // further down.
    set.id = 50;
    set.hair = 101;
    set.top = 104;
    tables.wearSetDataDic[50] = set;
    // A row holds its own id, the chapter, the condition kind, what that kind refers to and the
    // amount needed. Kind 2 asks for 3 wears of brand 7, kind 4 for 4 crowns and kind 5 for set
    // 50. The set's amount is 0 here because the number of its wears is used instead.
    tables.chapterClearDataList = {{1, 21100, 2, 7, 3}, {2, 21100, 4, 0, 4}, {3, 21100, 5, 50, 0}};
    Open(eUIPopup::UIPopupChapterUnlock, Utils::ToParameter(21100));
    auto* unlock = Popup<UIPopupChapterUnlock>();
    ASSERT_NE(unlock, nullptr);
    // The popup tallies owned wears by brand and by country when it opens; at() throws on a
    // missing key, so an absent tally fails the test instead of reading as zero.
    EXPECT_EQ(unlock->brandWearCollectDic.at(7), 1);
    EXPECT_EQ(unlock->countryWearCollectDic.at(20000), 1);
    struct Row {
        int index;
        // A pointer to member lets one loop check a different look object in each row.
        engine::Ref<engine::GameObject> ChapterUnlockConditionSlot::*look;
        const char* progress;
    };
    for (const Row& row : {Row{0, &ChapterUnlockConditionSlot::objBrandWearCollect, "1 / 3"},
                           Row{1, &ChapterUnlockConditionSlot::objCrownCollect, "4 / 4"},
                           Row{2, &ChapterUnlockConditionSlot::objWearSetCollect, "1 / 2"}}) {
        auto* cell = CellAt<ChapterUnlockConditionSlot>(unlock->reuseGrid, row.index);
        ASSERT_NE(cell, nullptr) << row.index;
        EXPECT_TRUE((cell->*row.look)->ActiveSelf()) << row.index;
        EXPECT_EQ(cell->lbProgress->Text(), row.progress);
    }
    auto* brand = CellAt<ChapterUnlockConditionSlot>(unlock->reuseGrid, 0);
    EXPECT_FALSE(brand->objWearSetCollect->ActiveSelf());
    // One of three wears fills a third of the bar. The half unit of tolerance allows for a width
    // that was rounded.
    EXPECT_NEAR(brand->slProgress->Size().x, ChapterUnlockConditionSlot::kBarWidth / 3.0f, 0.5f);
    auto* setRow = CellAt<ChapterUnlockConditionSlot>(unlock->reuseGrid, 2);
    ASSERT_TRUE(TapOn(setRow->objWearSetCollect->FindChild("btnSetDetail")));
    engine.RunFrames(3);
    // The set's detail is a page and not a popup, so the check reads the current page's info.
    const auto page = UIManager::Instance().GetCurrentUIBaseInfo();
    ASSERT_TRUE(page);
    EXPECT_EQ(page->pageEnum, eUIPage::UICollectionSetDetail);
}

// The server's answer and the popup's closing are two separate moments: the clear request is sent
// and answered first, the effect then starts, and the popup goes away when that has ended.
TEST_F(ChapterCells, TheUnlockWaitsForItsEffectsEndBeforeItClosesAndMovesOn) {
    Chapter(21100, 1, 1, true);
    Chapter(21200, 2, 1, false);
    // No stage to crown and no condition: the chapter may go on.
    TableManager::Instance().chapterDataDic[21100].num_of_stage = 0;
    Open(eUIPopup::UIPopupChapterUnlock, Utils::ToParameter(21100));
    auto* unlock = Popup<UIPopupChapterUnlock>();
    ASSERT_NE(unlock, nullptr);
    ASSERT_TRUE(unlock->objUnlockActive->ActiveSelf());
    // Taken before the tap, so that Sent(from) lists just the requests the tap causes and none
    // from the set-up.
    const size_t from = ReceivedCount();
    ASSERT_TRUE(Tap("Popup/UIPopupChapterUnlock/UIPopupNormal/objUnlockActive"));
    ASSERT_TRUE(Settle());
    EXPECT_EQ(Sent(from), std::vector<std::string>{"POST /v1/chapter/clear"});
    ASSERT_EQ(Popup<UIPopupChapterUnlock>(), unlock) << "the effect plays first";
    EXPECT_TRUE(unlock->objUnlockFx->ActiveSelf());
    // Time is moved forward past the end of the effect; the request has long been settled, so the
    // closing seen here comes from the effect and not from the answer.
    engine.AdvanceSeconds(1.1);
    EXPECT_EQ(Popup<UIPopupChapterUnlock>(), nullptr) << "its end closes the popup";
}

TEST_F(ChapterCells, TheRewardTiersShowTheirStatesAndAClaimedTierShowsTaken) {
    Chapter(103, 3, 1, true, 12);
    // The loopback game keeps its own user data, so the chapter has to be open and cleared there
    // too for the claim to be answered; the record written by Chapter serves the client's side.
    game.SetUserValue(nettest::kMina, "user_chapter_data",
                      boost::json::parse(R"([{"chapter_id": 103, "chapter_num": 3, "is_open": "Y",
                                              "cleared_yn": "Y"}])"));
    WearTables::RewardData reward;
    reward.id = 8001;
    reward.coin = 100;
    TableManager::Instance().rewardDataDic[8001] = reward;
    using State = eChapterRewardState;
    // Each tier gives its reward id, the crowns it needs and its state. With 12 crowns the tiers
    // at 5 and 10 are reached and the one at 15 is not. The states are handed in with the
    // parameters, so they must agree with the crowns by hand.
    const std::vector<ChapterRewardTier> tiers = {
        {8001, 5, State::Already_Get}, {8001, 10, State::Available}, {8001, 15, State::Not_Available}};
    // The player's pools as the stand-in holds them.
    PlayerData& me = *DataManager::Instance().m_cMyInfo;
    // Both sides start from 20 in each pool because the claim's answer carries sapphire totals,
    // not gains. If the client began at another number, the difference would show up as part of
    // the reward.
    for (const auto& [key, pool] : {std::pair{"free_sapphire", &me.free_sapphire},
                                    std::pair{"inapp_sapphire", &me.inapp_sapphire}}) {
        *pool = 20;
        game.SetUserRecordValue(nettest::kMina, key, boost::json::value(20));
    }
    const int coinBefore = DataManager::Instance().m_cMyInfo->coin;
    Open(eUIPopup::UIPopupChapterReward, Utils::ToParameter(103, tiers));
    auto* popup = Popup<UIPopupChapterReward>();
    ASSERT_NE(popup, nullptr);
    ASSERT_EQ(popup->chapterRewardSlotList.size(), 3u);
    // Reads the three looks as they are at the moment of the call, in the order taken, claimable,
    // crowns missing. Comparing the whole vector also proves that the other two looks are hidden.
    const auto looks = [&](size_t i) {
        const ChapterRewardSlot& tier = *popup->chapterRewardSlotList[i];
        return std::vector<bool>{tier.completeObj->ActiveSelf(), tier.rewardButton->ActiveSelf(),
                                 tier.crownObj->ActiveSelf()};
    };
    EXPECT_EQ(looks(0), (std::vector<bool>{true, false, false}));
    EXPECT_EQ(looks(1), (std::vector<bool>{false, true, false}));
    EXPECT_EQ(looks(2), (std::vector<bool>{false, false, true}));
    EXPECT_TRUE(popup->chapterRewardSlotList[1]->itemSlotList[1]->Owner()->ActiveSelf()) << "the coins";
    EXPECT_FALSE(popup->chapterRewardSlotList[1]->itemSlotList[0]->Owner()->ActiveSelf()) << "no item";
    EXPECT_EQ(popup->totalCrownCountLabel->Text(), "15");
    const size_t from = ReceivedCount();
    const int freeBefore = DataManager::Instance().m_cMyInfo->free_sapphire;
    ASSERT_TRUE(TapOn(popup->chapterRewardSlotList[1]->rewardButton.Get()));
    // Waits for the coins to change and not for a set number of frames, because the answer travels
    // over a real connection and its arrival time varies.
    ASSERT_TRUE(RunUntil([&] { return DataManager::Instance().m_cMyInfo->coin != coinBefore; }));
    EXPECT_EQ(Sent(from), std::vector<std::string>{"GET /v1/chapter/reward"});
    // Coins arrive as a gain and are added to what the player has, whereas the sapphire pool below
    // is overwritten with the total from the answer.
    EXPECT_EQ(me.coin, coinBefore + 100) << "the answer's coins added";
    EXPECT_EQ(me.free_sapphire, freeBefore + 5);
    // The reward popup may already have taken this one's place, so the pointer is fetched again
    // and the tier's state is read only if the popup is still the current one.
    if (auto* still = UIManager::Instance().GetCurrentPopupInstance<UIPopupChapterReward>()) {
        EXPECT_EQ(still->chapterRewardSlotList[1]->chapterRewardState, State::Already_Get);
    }
    // The reward popup takes the claim's place: the coins, then the sapphires as one gain.
    auto* shown = UIManager::Instance().GetCurrentPopupInstance<UIPopupCommonReward>();
    ASSERT_NE(shown, nullptr);
    ASSERT_EQ(shown->rewardList->size(), 2u);
    EXPECT_EQ((*shown->rewardList)[0].rewardType, eRewardType::Coin);
    EXPECT_EQ((*shown->rewardList)[0].Count, 100);
    EXPECT_EQ((*shown->rewardList)[1].rewardType, eRewardType::FreeSapphire);
    EXPECT_EQ((*shown->rewardList)[1].Count, 5);
}

// Adds one hard chapter with one stage, whose reward pays one ticket for three crowns and one
// plain ticket. A test adds its own ranking, character or dispatch data on top and then calls
// OpenInfo.
class StageInfoCells : public ChapterCells {
protected:
    void SetUp() override {
        ChapterCells::SetUp();
        Chapter(22100, 1, 2, true);
        StoryTables::StageData stage;
        stage.id = 22101;
        stage.chapter_id = 22100;
        stage.reward_id = 8101;
        TableManager& tables = TableManager::Instance();
        tables.stageDataDic[22101] = stage;
        WearTables::RewardData reward;
        reward.id = 8101;
        reward.star3_wear_ticket = 71;
        reward.wear_ticket = 72;
        tables.rewardDataDic[8101] = reward;
        // The ticket rows go through the table's own loader, which is a routine and needs frames
        // to run. They tie ticket 71 to wear 501 and ticket 72 to wear 502.
        engine::RoutineHandle load = tables.StartRoutine(tables.Load_wear_ticket_table(
            "wear_ticket_table.json", {{1, 71, 501, 1}, {2, 72, 502, 1}}));
        engine.RunFrames(2);
        // A fatal failure in SetUp keeps the test body from running, so no test goes on with a
        // ticket table that is only half loaded.
        ASSERT_FALSE(load.IsRunning());
        auto& record = DataManager::Instance().serverJourneyData.userChapterDataDic[22100].stageDataDic[22101];
        record.stage_id = 22101;
        // The stage already has its three crowns, so the reward cell marks the wear as a
        // three-crown one but does not show the first-time mark.
        record.best_clear_star = 3;
    }
    // Returns null when the popup did not come up, so each caller asserts on it first. The stage's
    // data must be complete before the call.
    UIPopupStageInfo* OpenInfo() {
        Open(eUIPopup::UIPopupStageInfo, Utils::ToParameter(eChapterState::Journey, 22100, 22101));
        return Popup<UIPopupStageInfo>();
    }
};

TEST_F(StageInfoCells, RankLinesShowTheirMedalsAndKeepALineHandedTheSameNickname) {
    auto& record = DataManager::Instance().serverJourneyData.userChapterDataDic[22100].stageDataDic[22101];
    record.myRankData.nickName = "Mina";
    record.myRankData.score = 1200;
    // Entries are handed over from the highest score down. Ari and Bo tie at 1500 and share first
    // place, so Mina at 1200 is third and Cy is fourth: places 1, 1, 3, 4.
    for (const auto& [name, score] : {std::pair{"Ari", 1500}, std::pair{"Bo", 1500}, std::pair{"Mina", 1200},
                                      std::pair{"Cy", 900}}) {
        StageInfoRankSlotData entry;
        entry.nickName = name;
        entry.score = score;
        entry.profile_country_code = "KR";
        record.topRankDataList.push_back(entry);
    }
    UIPopupStageInfo* info = OpenInfo();
    ASSERT_NE(info, nullptr);
    struct Line {
        int index;
        const char* nickname;
        engine::Ref<engine::GameObject> StageInfoRankSlot::*medal;
        const char* score;
    };
    for (const Line& line : {Line{0, "Ari", &StageInfoRankSlot::objFristRank, "1,500"},
                             Line{1, "Bo", &StageInfoRankSlot::objFristRank, "1,500"},
                             Line{2, "Mina", &StageInfoRankSlot::objThirdRank, "1,200"},
                             Line{3, "Cy", &StageInfoRankSlot::objNormalRank, "900"}}) {
        auto* cell = CellAt<StageInfoRankSlot>(info->topRankingReuseGrid, line.index);
        ASSERT_NE(cell, nullptr) << line.index;
        EXPECT_EQ(cell->lbNickName->Text(), line.nickname);
        EXPECT_EQ(cell->lbScore->Text(), line.score);
        EXPECT_TRUE((cell->*line.medal)->ActiveSelf()) << line.nickname;
        // With two players in first place nobody is second, so that medal must stay hidden on all
        // four lines.
        EXPECT_FALSE(cell->objSecondRank->ActiveSelf());
    }
    EXPECT_EQ(info->myInfoRankSlot->lbRank->Text(), "3");
    // The same nickname again leaves the line as it was drawn.
    auto* cell = CellAt<StageInfoRankSlot>(info->topRankingReuseGrid, 0);
    auto same = std::make_shared<StageInfoRankSlotCellData>();
    same->entry.nickName = "Ari";
    // The score differs on purpose: a redraw would turn the text into "1", so the unchanged
    // "1,500" shows that the cell left early on the equal nickname.
    same->entry.score = 1;
    cell->UpdateData(same);
    EXPECT_EQ(cell->lbScore->Text(), "1,500");
}

// The three-crown ticket's wear comes first in the grid and the plain ticket's second, so index 0
// is wear 501 with the mark and index 1 is the cell without it.
TEST_F(StageInfoCells, RewardCellsMarkTheThreeCrownWearAndATapOpensTheDetail) {
    UIPopupStageInfo* info = OpenInfo();
    ASSERT_NE(info, nullptr);
    auto* crown = CellAt<CommonCompactWearSlot>(info->rewardReuseGrid, 0);
    auto* plain = CellAt<CommonCompactWearSlot>(info->rewardReuseGrid, 1);
    ASSERT_NE(crown, nullptr);
    ASSERT_NE(plain, nullptr);
    EXPECT_EQ(crown->Data()->id, 501);
    EXPECT_TRUE(crown->objTripleCrown->ActiveSelf());
    EXPECT_FALSE(crown->objFirstTripleCrown->ActiveSelf());
    EXPECT_FALSE(plain->objTripleCrown->ActiveSelf());
    EXPECT_EQ(crown->Data()->slotState, eCommonWearCompactSlotState::stage);
    ASSERT_TRUE(TapOn(plain->Owner()->FindChild("btnSlot")));
    auto* detail = Popup<UIPopupCommonItemDetail>();
    ASSERT_NE(detail, nullptr);
}

TEST_F(StageInfoCells, TheStageCharacterIsItsDressedFigureFramedBesideTheStagesFacts) {
    TableManager& tables = TableManager::Instance();
    // The stage points to figure 7 and asks for emotion 2; the figure's row then names the prefab
    // to place under the pivot.
    StoryTables::StageCharaData chara;
    chara.stage_id = 22101;
    chara.character_image = 7;
    chara.character_emotion = 2;
    tables.stageCharaDataDic[22101] = chara;
    StoryTables::NpcData npc;
    npc.id = 7;
    npc.character_prefab = "Standing_Rival";
    npc.common = 1;
    tables.npcDataDic[7] = npc;
    UIPopupStageInfo* info = OpenInfo();
    ASSERT_NE(info, nullptr);
    engine::GameObject* pivot = info->npcImagePivotTr.Get();
    ASSERT_EQ(pivot->ChildCount(), 1u);
    engine::GameObject* figure = pivot->Child(0);
    // The figure is a drawn picture, not a block of colour; the mood the stage asks for shows.
    const engine::GameObject* drawn = figure->FindChild("figure");
    ASSERT_NE(drawn, nullptr) << "the figure has its picture";
    const auto* picture = drawn->GetComponent<engine::Texture>();
    ASSERT_NE(picture, nullptr);
    // Loading the named texture proves that the picture exists among the assets, which a name
    // alone would not.
    const auto image = engine::Assets::LoadTexture(picture->TextureName());
    ASSERT_NE(image, nullptr) << picture->TextureName();
    const engine::GameObject* moods = figure->FindChild("Emotion");
    // Emotions count from 1 while children count from 0, so emotion 2 is Child(1) and Child(0) has
    // to be off.
    EXPECT_FALSE(moods->Child(0)->ActiveSelf());
    EXPECT_TRUE(moods->Child(1)->ActiveSelf());
    // Its frame holds it: what sticks out is clipped, and none of the stage's facts, its
    // description or its rewards lie under the frame.
    const engine::GameObject* frame = pivot->Parent();
    const auto* clip = frame->GetComponent<engine::Panel>();
    ASSERT_NE(clip, nullptr);
    EXPECT_EQ(clip->GetClipping(), engine::Clipping::Clip);
    const engine::Rect box =
        frame->FindChild("npcBackdrop")->GetComponent<engine::Widget>()->WorldRect();
    const engine::Vec2 eyes = moods->WorldPosition();
    EXPECT_TRUE(box.Contains(eyes)) << "the face shows in the frame";
    // The comparisons are strict, so parts that merely touch do not overlap: a box from 0 to 10
    // and a label starting at 10 fail the test 10 < 10.
    const auto overlaps = [&box](const engine::Rect& other) {
        return other.x < box.x + box.width && box.x < other.x + other.width &&
               other.y < box.y + box.height && box.y < other.y + other.height;
    };
    for (const auto& part : {info->lbStageName.Get(), info->lbStagePlayCntLimit.Get(),
                             info->lbPlayCost.Get(), info->lbStageDesc.Get(), info->lbReward.Get()}) {
        ASSERT_NE(part, nullptr);
        EXPECT_FALSE(overlaps(part->WorldRect())) << part->Owner()->Name();
    }
    auto* reward = CellAt<CommonCompactWearSlot>(info->rewardReuseGrid, 0);
    ASSERT_NE(reward, nullptr);
    EXPECT_FALSE(overlaps(engine::Widget::On(*reward->Owner())->WorldRect())) << "a reward";
}

// All four cases run in one test against the same singletons, so each pass clears the dispatch
// data, builds its own and takes its popup down at the end.
TEST_F(StageInfoCells, TheDispatchButtonShowsTheTripOfThisStage) {
    using State = ServerDispatchSlot::eState;
    struct Case {
        const char* name;
        int endInSeconds;  // the trip's end from now; 0: no trip on this stage
        bool onThisStage;
        State face;
    };
    // A trip of 600 seconds is still running and one that ended 60 seconds ago is waiting to be
    // collected. A trip on another stage counts for nothing here, so the button offers a dispatch
    // just as it does with no trip at all.
    for (const Case& c : {Case{"running", 600, true, State::Processing}, Case{"back", -60, true, State::Complete},
                          Case{"elsewhere", 600, false, State::Empty}, Case{"none", 0, true, State::Empty}}) {
        DataManager& data = DataManager::Instance();
        data.serverDispatchSlotDic.clear();
        data.serverDispatchVehicleDic.clear();
        if (c.endInSeconds != 0) {
            ServerDispatchSlot slot;
            slot.slot_num = 1;
            slot.vehicle_id = 5;
            slot.open_yn = true;
            data.serverDispatchSlotDic[1] = slot;
            ServerDispatchVehicle vehicle;
            vehicle.vehicle_id = 5;
            vehicle.on_dispatch = 1;
            vehicle.stage_id = c.onThisStage ? 22101 : 22102;
            // Counted from the server's present time and written as text in the record's format,
            // so that the state is worked out against the same clock.
            vehicle.dispatch_end_time =
                TimeManager::Instance().presentServerTime().AddSeconds(c.endInSeconds).ToString("yyyy-MM-dd HH:mm:ss");
            data.serverDispatchVehicleDic[5] = vehicle;
            // The slot holds just the vehicle's id and no end time, so the vehicle has to be
            // stored before the state is asked for. A trip elsewhere is Processing here too, even
            // though this stage's button shows the empty face.
            EXPECT_EQ(slot.CalcState(), c.endInSeconds > 0 ? State::Processing : State::Complete) << c.name;
        }
        UIPopupStageInfo* info = OpenInfo();
        ASSERT_NE(info, nullptr);
        EXPECT_TRUE(info->objDispatchBtn->ActiveSelf()) << c.name;
        EXPECT_EQ(info->objDispatchNow->ActiveSelf(), c.face == State::Processing) << c.name;
        EXPECT_EQ(info->objDispatchDone->ActiveSelf(), c.face == State::Complete) << c.name;
        EXPECT_EQ(info->objDispatchDo->ActiveSelf(), c.face == State::Empty) << c.name;
        // Removed so that the next pass opens a fresh popup that reads the new dispatch data; the
        // frames let the removal finish.
        UIManager::Instance().RemovePopup();
        engine.RunFrames(2);
    }
}

}  // namespace
