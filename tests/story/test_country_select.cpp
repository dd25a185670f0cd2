// The country select popup's preview characters wear the country's looks as a preview: the
// player's working look is never written by them.

#include "lobby/lobby_fixture.h"
#include "story/UICountrySelect.h"
#include "ui/UIMultiRoleCharacter.h"

namespace {

using lobbytest::LobbyTest;

// Opens the popup over a recording chapter page, with one chapter of six stages and three wears in
// the tables, and compares the player's look with a copy taken beforehand.
class CountrySelect : public LobbyTest {};

TEST_F(CountrySelect, ThePreviewsLeaveTheWorkingLookAsItWas) {
    TableManager& tables = TableManager::Instance();
    StoryTables::ChapterData chapter;
    chapter.id = 21100;
    chapter.chapter_num = 1;
    chapter.chapter_type = 1;
    chapter.difficulty = 1;
    chapter.num_of_stage = 6;
    tables.chapterDataDic[21100] = chapter;
    for (const auto& [id, type] : {std::pair{208006, 1}, std::pair{211003, 2}, std::pair{205029, 4}}) {
        WearTables::WearData wear;
        wear.id = id;
        wear.type_id = type;
        tables.wearDataDic[id] = wear;
    }
    auto& look = DataManager::Instance().wearCurrentDic;
    look.clear();
    // Neither 503 nor 501 is among the wears added above, so a preview that wrote one of those
    // here would change the look.
    look[eWearType::hair] = 503;
    look[eWearType::top] = 501;
    // A copy, while look refers to the live dictionary, so any later write makes the two differ.
    const auto before = look;
    nettest::RegisterPage<nettest::RecordingPage>(eUIPage::UIChapter);
    UIManager::Instance().AddUIBaseInfo(UIBaseInfo::Make(eUIPage::UIChapter), {});
    engine.RunFrames(1);
    UIManager::Instance().AddPopup(eUIPopup::UIPopupCountrySelect, Utils::ToParameter(20000, 21100));
    engine.RunFrames(2);
    auto* popup = UIManager::Instance().GetCurrentPopupInstance<UIPopupCountrySelect>();
    ASSERT_NE(popup, nullptr);
    // Without a preview character the look would stay the same for no reason, and the next check
    // would prove nothing.
    ASSERT_FALSE(popup->characterList.empty());
    EXPECT_EQ(look, before);
    EXPECT_EQ(popup->stageCountValueLabel->Text(), "6");
}

}  // namespace
