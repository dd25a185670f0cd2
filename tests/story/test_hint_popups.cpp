// The stage hint, mission-accept and review popups played through input: the hint opened from the
// stage info's hint button over the chapter map lists the story (a teller-4 row left out, a
// teller-3 row without a name, a line break as a space) and has no narrowing button; its wear tab
// shows a cell per recommended wear on a character otherwise in its default look, a cell tapped
// opens the where-to-get popup and the hint comes back on the wear tab; a stage without a hint row
// keeps its tab and toasts. The mission accept closes the story page with it, and the review's
// close action runs whether the player rates or not.

#include <string>
#include <vector>

#include "ui/UIMultiRoleCharacter.h"
#include "ui/WearTemplates.h"
#include "engine/platform/external_apps.h"
#include "engine/platform/platform.h"
#include "lobby/lobby_fixture.h"
#include "story/StoryTypes.h"
#include "story/UIPopupHint.h"
#include "story/UIStageRewardItemSlot.h"
#include "ui/UIPopupCommonItemDetail.h"
#include "story/UIPopupReview.h"
#include "story/UIPopupStageInfo.h"
#include "ui/CommonAttribute.h"

namespace {

using lobbytest::LobbyTest;

// Fills the tables for one chapter with two stages, of which only kStage has story rows and a hint
// row, and reaches the popups by tapping. The hint is opened through the stage info over a
// recording chapter page, because both its buttons and its return depend on what lies under it.
// Tests that need other rows change them before opening. The review, mission-accept and
// reward-cell tests use the same fixture but leave the hint closed.
constexpr int kChapter = 21100;
constexpr int kStage = 21101;
constexpr int kPlainStage = 21102;
const std::string kHint = "Popup/UIPopupHint/UIPopupNormal/";

class HintPopup : public LobbyTest {
protected:
    void SetUp() override {
        LobbyTest::SetUp();
        TableManager& tables = TableManager::Instance();
        StoryTables::ChapterData chapter;
        chapter.id = kChapter;
        chapter.chapter_num = 1;
        chapter.chapter_type = 1;
        chapter.difficulty = 1;
        tables.chapterDataDic[kChapter] = chapter;
        for (const int id : {kStage, kPlainStage}) {
            StoryTables::StageData stage;
            stage.id = id;
            stage.chapter_id = kChapter;
            // Numbers the stages from their ids: 21101 becomes 1 and 21102 becomes 2.
            stage.stage_num = id - kChapter;
            stage.stage_type = 1;
            stage.attribute_1 = 2;
            stage.attribute_2 = 7;
            tables.stageDataDic[id] = stage;
        }
        // Rows from elsewhere would add lines to the story list, which is compared as a whole.
        tables.storyDataDic.clear();
        // Adds a row of the same two characters for kStage, so the rows differ just in who speaks
        // and what is said.
        const auto line = [&tables](int id, int teller, const char* key) {
            StoryTables::StoryData row;
            row.id = id;
            row.stage_id = kStage;
            row.type_id = 1;
            row.character_1_id = 1;
            row.character_2_id = 2;
            row.teller_id = teller;
            row.script_language_id = key;
            tables.storyDataDic[id] = row;
        };
        line(1, 1, "hint_line_1");
        line(2, 4, "hint_line_2");
        line(3, 3, "hint_line_3");
        WearTemplates::Register();
        // 503 is worn as the hair and 702 as the shoes. These are the only two of the hint's wears
        // that have a row here.
        for (const auto& [id, type] : {std::pair{503, 1}, std::pair{702, 8}}) {
            WearTables::WearData wear;
            wear.id = id;
            wear.type_id = type;
            wear.country_id = 1;
            tables.wearDataDic[id] = wear;
            TableManager::WearUIData ui;
            ui.id = id;
            ui.wear_prefab = "wear_" + std::to_string(id);
            ui.effect_fg = "0";
            ui.sound_fx = "0";
            tables.wearUIDataDic[id] = ui;
        }
        TableManager::StageHintData hint;
        hint.id = 1;
        hint.stage_id = kStage;
        hint.hair = 503;
        hint.shoes = 702;
        hint.top = 999;  // no such wear: skipped
        // The row has to be complete before this call and stored after it: the table keeps a copy,
        // so later changes to hint would not reach it.
        TableManager::StageHintData::FillHintWearIds(hint);
        tables.stageHintDataDic.clear();
        // kPlainStage gets no row, which is what locks its wear tab.
        tables.stageHintDataDic[kStage] = hint;
        SetTexts({{"character_name_1", "Jiwoo"},
                  {"hint_line_1", "Hello\nthere"},
                  {"hint_line_2", "Not listed"},
                  {"hint_line_3", "Somewhere in Seoul"},
                  {"dressroom_hint_error", "No look"},
                  {"hint_wear", "Look"}});
        nettest::RegisterPage<nettest::RecordingPage>(eUIPage::UIChapter);
        UIManager::Instance().AddUIBaseInfo(UIBaseInfo::Make(eUIPage::UIChapter), {});
        engine.RunFrames(1);
    }

    // Takes the player's way in: the stage info first, then its hint button. The frames after each
    // step let the popup open before the next line uses it.
    void OpenFromStageInfo(int stage) {
        UIManager::Instance().AddPopup(eUIPopup::UIPopupStageInfo,
                                       Utils::ToParameter(eChapterState::Journey, kChapter, stage),
                                       true);
        engine.RunFrames(2);
        ASSERT_TRUE(Tap("Popup/UIPopupStageInfo/UIPopupNormal/hintButton"));
        engine.RunFrames(2);
        ASSERT_NE(Hint(), nullptr);
    }
    // Looks up the popup that is current now and gives null when it is not the hint. Tests call it
    // again after a popup has closed, since the reopened hint may be another object.
    static UIPopupHint* Hint() { return UIManager::Instance().GetCurrentPopupInstance<UIPopupHint>(); }
    std::string Toast() const {
        engine::GameObject* label = uiRoot->Owner()->FindChild("TOAST/UIPopupToastMsg/sprBG/lbMsg");
        auto* text = label != nullptr ? label->GetComponent<engine::Label>() : nullptr;
        return text != nullptr ? text->Text() : "";
    }
};

TEST_F(HintPopup, FromTheStageInfoItListsTheStoryAndHasNoNarrowingButton) {
    OpenFromStageInfo(kStage);
    UIPopupHint* hint = Hint();
    // Tab 0 is the story and tab 1 the recommended look.
    EXPECT_EQ(hint->openHintTab, 0);
    EXPECT_TRUE(hint->storyObj->ActiveSelf());
    EXPECT_FALSE(hint->wearObj->ActiveSelf());
    EXPECT_FALSE(hint->wearHintAutoObj->ActiveSelf()) << "over the chapter map";
    // The first row has its speaker's name in colour and bold on a line of its own. The third row
    // has none and begins with its text. Each entry ends in a line break, so joining them gives
    // the whole list checked below.
    EXPECT_EQ(hint->textListLines,
              (std::vector<std::string>{"[C0B27D][b]Jiwoo[/b][-]\nHello there\n",
                                        "Somewhere in Seoul\n"}));
    EXPECT_EQ(hint->textList->Text(), hint->textListLines[0] + hint->textListLines[1]);
    // The stage's attributes count from 1 and the colours from 0, so attribute 2 takes the colour
    // at index 1.
    EXPECT_EQ(hint->attribute_1->attrSprite->GetColor(), DataManager::Instance().eTypeColor[1]);
    // The stage info stays in the history beside the hint.
    const auto current = UIManager::Instance().GetCurrentUIBaseInfo();
    EXPECT_TRUE(current->popupDic.contains(eUIPopup::UIPopupHint));
}

TEST_F(HintPopup, TheWearTabShowsTheRecommendedLookAndComesBackAfterTheRoute) {
    OpenFromStageInfo(kStage);
    ASSERT_TRUE(Tap(kHint + "wearHintButton"));
    UIPopupHint* hint = Hint();
    EXPECT_EQ(hint->openHintTab, 1);
    EXPECT_TRUE(hint->wearObj->ActiveSelf());
    EXPECT_FALSE(hint->storyObj->ActiveSelf());
    EXPECT_FALSE(hint->wearHintLock->ActiveSelf());
    ASSERT_EQ(hint->reuseGrid->DataList()->size(), 2u) << "hair and shoes; the unknown top skipped";
    EXPECT_EQ(hint->character->WornId(eWearType::hair), 503);
    EXPECT_EQ(hint->character->WornId(eWearType::shoes), 702);
    // 0 means that no wear was put in this slot: the unknown 999 leaves it alone instead of
    // emptying it.
    EXPECT_EQ(hint->character->WornId(eWearType::top), 0) << "the default top stays";
    // The empty check has to come first, because at() throws when the key is missing.
    EXPECT_TRUE(DataManager::Instance().wearCurrentDic.empty() ||
                DataManager::Instance().wearCurrentDic.at(eWearType::hair) != 503)
        << "the working look is not written";

    const auto& cells = hint->reuseGrid->CellListData();
    ASSERT_FALSE(cells.empty());
    // The first cell is enough, as the tap is there to leave the hint for another popup and see it
    // come back.
    ASSERT_TRUE(TapOn(cells[0]->Owner()->FindChild("btnSlot")));
    auto current = UIManager::Instance().GetCurrentUIBaseInfo();
    ASSERT_NE(current->popupInstance.Get(), nullptr);
    EXPECT_EQ(current->popupInstance->Owner()->Name(), "UIPopupGetPath");
    UIManager::Instance().RemovePopup();
    // Closing the route popup and reopening the hint takes some frames, so the hint is looked up
    // only after them.
    engine.RunFrames(3);
    ASSERT_NE(Hint(), nullptr) << "the history reopens the hint";
    EXPECT_EQ(Hint()->openHintTab, 1);
    EXPECT_TRUE(Hint()->wearObj->ActiveSelf());
}

TEST_F(HintPopup, AStageWithoutAHintRowKeepsItsTabAndToasts) {
    OpenFromStageInfo(kPlainStage);
    EXPECT_TRUE(Hint()->wearHintLock->ActiveSelf());
    // The button still takes the tap while locked: it answers with the toast and leaves the tab at
    // 0.
    ASSERT_TRUE(Tap(kHint + "wearHintButton"));
    EXPECT_EQ(Toast(), "No look");
    EXPECT_EQ(Hint()->openHintTab, 0);
    EXPECT_TRUE(Hint()->storyObj->ActiveSelf());
}

TEST_F(HintPopup, ASetRecommendationNamesTheSetOfItsHair) {
    TableManager& tables = TableManager::Instance();
    // The name is found through the hair: wear 503 gets set 4, and its text key is set_name_4. The
    // rows are changed before the popup is opened, since it reads them then.
    tables.wearDataDic[503].set_id = 4;
    tables.stageHintDataDic[kStage].is_set = 1;
    SetTexts({{"set_name_4", "Spring Set"}});
    OpenFromStageInfo(kStage);
    EXPECT_TRUE(Hint()->wearSetNameObj->ActiveSelf());
    EXPECT_EQ(Hint()->wearSetNameLabel->Text(), "Spring Set");
}

TEST_F(HintPopup, ReviewRunsItsCloseActionRatedOrNot) {
    // The cast gives null when the platform's store is not the local one, which records the
    // addresses asked for and can be read back.
    auto* store = dynamic_cast<engine::LocalStorePage*>(&engine::Platform::Store());
    ASSERT_NE(store, nullptr);
    for (const char* button : {"btnConfirm", "btnClose"}) {
        int closed = 0;
        // The action holds a reference to closed, which lives until the end of this pass. The
        // popup is checked to be gone before then.
        UIManager::Instance().AddPopup(eUIPopup::UIPopupReview,
                                       Utils::ToParameter(UIAction([&closed] { ++closed; })));
        engine.RunFrames(2);
        // The store keeps its record over both passes, so each compares with the count before its
        // own tap: one more for btnConfirm, none for btnClose.
        const size_t opened = store->Opened().size();
        ASSERT_TRUE(Tap(std::string("Popup/UIPopupReview/UIPopupNormal/grid/") + button)) << button;
        EXPECT_EQ(closed, 1) << button;
        EXPECT_EQ(UIManager::Instance().GetCurrentPopupInstance<UIPopupReview>(), nullptr);
        const bool rated = std::string(button) == "btnConfirm";
        ASSERT_EQ(store->Opened().size(), opened + (rated ? 1 : 0));
        if (rated) {
            EXPECT_EQ(store->Opened().back(), UIPopupReview::StoreAddress());
            EXPECT_TRUE(store->Opened().back().starts_with("market://details?id="));
        }
    }
}

TEST_F(HintPopup, MissionAcceptClosesTheStoryPageWithIt) {
    nettest::RegisterPage<nettest::RecordingPage>(eUIPage::UIStory);
    // The story page is put on top of the chapter page, so closing has two things to remove, the
    // popup and the page under it.
    UIManager::Instance().AddUIBaseInfo(UIBaseInfo::Make(eUIPage::UIStory), {});
    engine.RunFrames(1);
    UIManager::Instance().AddPopup(eUIPopup::UIPopupMissionAccept, {});
    engine.RunFrames(2);
    ASSERT_TRUE(Tap("Popup/UIPopupMissionAccept/UIPopupNormal/button_close"));
    auto current = UIManager::Instance().GetCurrentUIBaseInfo();
    ASSERT_NE(current, nullptr);
    // The chapter page is current again and has no popup of its own open.
    EXPECT_EQ(current->pageEnum, eUIPage::UIChapter);
    EXPECT_EQ(current->popupInstance.Get(), nullptr);
}

// A stage reward cell: a first-clear wear the player owns shows its badge and the owned mark, a
// three-crown item its own badge; a count below 1 hides the count; a tap opens the detail.
TEST_F(HintPopup, AStageRewardCellShowsItsBadgesAndOwnedMarkAndOpensTheDetail) {
    SetTexts({{"stage_3star_reward", "First clear"}, {"common_reward", "Reward"}});
    // The player owns 503 but not 702. The first two cases are otherwise alike, so ownership alone
    // decides the mark.
    ServerWearData owned;
    owned.wear_id = 503;
    owned.cnt = 1;
    DataManager::Instance().ServerWearDataDict[503] = owned;
    engine::GameObject* holder = engine::GameObject::Find("UI Root/Page/UIChapter");
    ASSERT_NE(holder, nullptr);
    // The cell is made from its template under the chapter page's object, so that it can be tapped
    // like one in a real list.
    engine::GameObject* made = engine::Templates::Instantiate(UIStageRewardItemSlot::kTemplate, holder);
    ASSERT_NE(made, nullptr);
    auto* cell = made->GetComponent<UIStageRewardItemSlot>();
    struct Case {
        int id;
        eRewardType type;
        bool first, star3;
        int count;
        bool ownedMark;
    };
    // One cell shows all three rows in turn, so each update must also switch off what the row
    // before switched on. The second has to hide the owned mark, and the third the first-clear
    // badge and the count.
    const Case cases[] = {{503, eRewardType::Wear, true, false, 1, true},
                          {702, eRewardType::Wear, true, false, 1, false},
                          {1001, eRewardType::Item, false, true, 0, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        auto data = std::make_shared<StageRewardItemCellData>();
        data->idx = c.id;
        data->rewardType = static_cast<int>(c.type);
        data->isFirstReward = c.first;
        data->isStar3Reward = c.star3;
        data->itemName = "reward " + std::to_string(c.id);
        data->itemCount = c.count;
        cell->UpdateData(data);
        EXPECT_EQ(cell->Name->Text(), data->itemName);
        EXPECT_EQ(cell->FirstReward->ActiveSelf(), c.first);
        EXPECT_EQ(cell->Star3Reward->ActiveSelf(), c.star3);
        EXPECT_EQ(cell->GetObject->ActiveSelf(), c.ownedMark);
        // The boundary is 1: a count of 1 is still shown and 0 is hidden.
        EXPECT_EQ(cell->Count->ActiveSelf(), c.count >= 1);
    }
    engine.RunFrames(1);
    // The cell still holds the last row's data, so this tap asks for the detail of item 1001.
    ASSERT_TRUE(TapOn(made->FindChild("btnSlot")));
    const auto* detail = UIManager::Instance().GetCurrentPopupInstance<UIPopupCommonItemDetail>();
    EXPECT_NE(detail, nullptr);
}

}  // namespace
