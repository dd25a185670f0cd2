// The story page played through input: lines typed on the engine's clock, a tap completing a
// line and a second moving on, a choice, a cut scene closed by its end event, and the end of the
// front story handing the stage and its rows to the dress room through the page stack.

#include <string>

#include "engine/settings_store.h"
#include "lobby/lobby_fixture.h"
#include "story/CommonCutSceneScript.h"
#include "story/UIStory.h"

namespace {

using lobbytest::LobbyTest;

class StoryPage : public LobbyTest {
protected:
    // Builds one stage of four story rows, two spoken lines, a choice and a cut scene, and then
    // opens the story page on it. Rows, texts and the stage record are set before the page is
    // added, so they are there from its first frame.
    void SetUp() override {
        LobbyTest::SetUp();
        TableManager& tables = TableManager::Instance();
        StoryTables::ChapterData chapter;
        chapter.id = 21100;
        chapter.chapter_num = 1;
        chapter.chapter_type = 1;
        chapter.difficulty = 1;
        tables.chapterDataDic[21100] = chapter;
        StoryTables::StageData stage;
        stage.id = 21101;
        stage.chapter_id = 21100;
        stage.stage_num = 1;
        stage.stage_type = 1;
        tables.stageDataDic[21101] = stage;
        // Leaves no rows but the four added below, the number the dress room is later expected to
        // receive.
        tables.storyDataDic.clear();
        const auto line = [&tables](int id, const char* key, int teller) {
            StoryTables::StoryData row;
            row.id = id;
            row.stage_id = 21101;
            row.type_id = 1;
            row.animation_id = "0";
            row.popup_image = "0";
            row.character_1_id = 1;
            row.character_2_id = 2;
            row.teller_id = teller;
            row.script_language_id = key;
            row.textbox_type = 1;
            tables.storyDataDic[id] = row;
        };
        line(1, "line_1", 1);
        line(2, "line_2", 2);
        StoryTables::StoryData choice;
        choice.id = 3;
        choice.stage_id = 21101;
        choice.type_id = 3;
        choice.animation_id = "0";
        tables.storyDataDic[3] = choice;
        // Copied from the choice to keep its stage_id; the id, type and animation are then
        // replaced.
        StoryTables::StoryData cut = choice;
        cut.id = 4;
        cut.type_id = 2;
        cut.animation_id = "cutscene_korea_1_1_1";
        cut.bgm_sound = "0";
        tables.storyDataDic[4] = cut;
        // Two options for the choice, so the third slot of the page has to stay hidden.
        tables.storySelectDataList = {{1, 3, 1, "choice_a"}, {2, 3, 2, "choice_b"}};
        SetTexts({{"line_1", "Hi [FF6699]there"},  // an unbalanced "[": plain text
                  {"line_2", "Off we go!\nNow."},
                  {"choice_a", "Bright"},
                  {"choice_b", "Calm"},
                  {"txt_skip_story", "Skip?"}});
        stageRecord.stage_id = 21101;
        stageRecord.is_open = "Y";
        // Not played yet, which makes this a first front story; the skip test depends on it.
        stageRecord.played_yn = "N";
        UIManager::Instance().AddUIBaseInfo(
            UIBaseInfo::Make(eUIPage::UIStory),
            Utils::ToParameter(eUIPage::UIJourney, stageRecord, false));
        engine.RunFrames(2);
    }

    static UIStory* Story() { return UIManager::Instance().GetCurrentPageInstance<UIStory>(); }
    // Gives an empty text when the page or its label is gone, so a check fails with a message
    // instead of crashing the run.
    std::string Shown() const {
        UIStory* story = Story();
        return story != nullptr && story->storyTextLabel ? story->storyTextLabel->Text() : "";
    }
    bool TapTextBox() { return Tap("Page/UIStory/Dialog/textBoxCollider"); }

    ServerStageData stageRecord;
};

TEST_F(StoryPage, PlaysToTheDressRoomWithTheStageAndItsRows) {
    ASSERT_NE(Story(), nullptr);
    EXPECT_EQ(Shown(), "H");  // the first step is shown at once
    // Three steps of 0.07 s and a little slack. Just the first three characters are compared, so a
    // line typed one step further still passes.
    engine.AdvanceSeconds(0.07 * 3 + 0.01);
    engine.RunFrames(1);
    EXPECT_EQ(Shown().substr(0, 3), "Hi ");
    ASSERT_TRUE(TapTextBox());  // completes the line
    EXPECT_EQ(Shown(), "Hi [FF6699]there");
    // A line takes two taps, one to complete it and one to leave it, so the two lines take four
    // taps before the choice shows.
    ASSERT_TRUE(TapTextBox());  // the next line
    ASSERT_TRUE(TapTextBox());
    EXPECT_EQ(Shown(), "Off we go!\nNow.");
    ASSERT_TRUE(TapTextBox());  // the choice
    EXPECT_TRUE(Story()->choiceSlotObjArr[0]->ActiveSelf());
    EXPECT_FALSE(Story()->choiceSlotObjArr[2]->ActiveSelf());
    ASSERT_TRUE(Tap("Page/UIStory/choiceSlotGrid/choiceSlot2"));
    engine.AdvanceSeconds(0.35);
    engine.RunFrames(3);
    // The cut scene plays; its end event closes it and the story ends.
    auto* cut = Story()->cutsceneParant->GetComponentInChildren<CommonCutSceneScript>();
    ASSERT_NE(cut, nullptr);
    auto* relay = cut->Owner()->GetComponentInChildren<SkeletonEventRelay>();
    ASSERT_NE(relay, nullptr);
    // Sent by hand, so this test need not wait for the cut scene to reach its own end.
    relay->OnAnimationEvent("coutEnd");
    engine.RunFrames(3);

    auto current = UIManager::Instance().GetCurrentUIBaseInfo();
    ASSERT_NE(current, nullptr);
    EXPECT_EQ(current->pageEnum, eUIPage::UIDressRoom);
    // Checked before the reads by index: the origin page, the story rows and the stage record, in
    // that order.
    ASSERT_EQ(current->pageParam.size(), 3u);
    EXPECT_EQ(UIParam::GetOr<eUIPage>(current->pageParam, 0, eUIPage::UIMainLobby), eUIPage::UIJourney);
    const auto* rows =
        UIParam::Get<std::vector<StoryTables::StoryData>>(current->pageParam, 1);
    ASSERT_NE(rows, nullptr);
    ASSERT_EQ(rows->size(), 4u);
    // The row now carries the text in place of its key "line_2", with the line break as a
    // backslash and an n; the label showed a real line break.
    EXPECT_EQ((*rows)[1].script_language_id, "Off we go!\\nNow.");
    EXPECT_EQ(UIParam::GetOr<ServerStageData>(current->pageParam, 2, {}).stage_id, 21101);
    // The key ends in the stage id and the value is that id too; the default of 0 would mean
    // nothing was stored.
    EXPECT_EQ(engine::Settings::GetInt("story_stage_f_21101", 0), 21101);
}

TEST_F(StoryPage, SkipOnAFirstStoryJumpsToTheNextCutScene) {
    ASSERT_TRUE(Tap("Page/UIStory/bottomButtonParentObj/skipButton"));
    UIPopup* select = UIManager::Instance().commonSelectPopup.Get();
    ASSERT_NE(select, nullptr);
    select->OnClickConfirm();
    engine.RunFrames(2);
    ASSERT_NE(Story(), nullptr) << "a first front story is not skipped whole";
    // The index counts from 0, so 3 is the row with id 4, the cut scene: the second line and the
    // choice are passed over.
    EXPECT_EQ(Story()->curruntIndex, 3);
    EXPECT_TRUE(Story()->cutsceneParant->ActiveSelf());
    // The stand-in cut scene sends its end event after two seconds.
    engine.AdvanceSeconds(2.1);
    engine.RunFrames(3);
    auto current = UIManager::Instance().GetCurrentUIBaseInfo();
    ASSERT_NE(current, nullptr);
    EXPECT_EQ(current->pageEnum, eUIPage::UIDressRoom);
}

}  // namespace
