// The top bar's side menu: which rows get a button, what each button hands to the hub, the dots
// on the buttons and on the open-and-close button, and the refresh of a list with no button.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/DateTime.h"
#include "core/TimeManager.h"
#include "engine/templates.h"
#include "lobby/CorvenaNewMarkManager.h"
#include "lobby/UIHUDSideMenu.h"
#include "net/NetworkManager.h"
#include "ui/UIPopupCommonNotice.h"
#include "player/DataManager.h"
#include "ui/UICommonGrid.h"
#include "ui/UIParam.h"
#include "ui/ui_fixture.h"

namespace {

using Menu = UIHUDSideMenu::eSideMenuType;

// Builds the real side menu under the HUD layer from table rows written by each test, then reads
// the result back through its grid. The usual order is Row, then Build, then a call or tap that
// fills the list, since Build alone leaves it empty. Menu data, tables and the clock live in
// singletons, so a test changes what the menu sees by writing there, and must then refresh or
// rebuild before it looks. Buttons, Slot and MenuDot read through the menu pointer, so they need a
// Build that succeeded.
class SideMenuTest : public uitest::UITest {
protected:
    SideMenuTest() {
        DataManager::Instance().Init();
        // Noon on 15 March 2025 is the fixed present for these tests. Season dates are set
        // relative to it, so nothing depends on the day the tests run.
        TimeManager::Instance().StartTimer(*DateTime::FromParts(2025, 3, 15, 12));
        SetTexts({{"side_mail", "Mail"}, {"side_quiz", "Quiz"}, {"side_shop", "Shop"}});
    }

    static TableManager& Tables() { return TableManager::Instance(); }
    static DataManager& Data() { return DataManager::Instance(); }
    static DateTime Now() { return TimeManager::Instance().presentServerTime(); }

    // The icon name does double duty: the grid cell's object carries it, so Buttons, Slot and the
    // tap paths find a button by it. Keep icons distinct within a test. A repeated id overwrites
    // the earlier row.
    static void Row(int id, Menu type, const std::string& icon, int menutypeId = 0,
                    const std::string& text = "side_mail") {
        TableManager::HUDSideButtonData row;
        row.id = id;
        row.menutype = static_cast<int>(type);
        row.menutype_id = menutypeId;
        row.icon_image = icon;
        row.menu_language_id = text;
        Tables().hudSideButtonDataDic[id] = row;
    }

    // Returns null when the template cannot be instantiated or lacks the component, hence the
    // ASSERT_NE around each call. No button exists yet on return; SIdeMenuInit, CreateSideMenu or
    // the first tap on the menu button creates them.
    UIHUDSideMenu* Build() {
        engine::GameObject* hud = engine::GameObject::Find(UIManager::kHudLayer);
        engine::GameObject* root = engine::Templates::Instantiate(UIHUDSideMenu::kTemplate, hud);
        menu = root != nullptr ? root->GetComponent<UIHUDSideMenu>() : nullptr;
        engine.RunFrames(1);
        return menu;
    }

    // The icons of the buttons, in grid order, and the slot of one.
    std::vector<std::string> Buttons() const {
        std::vector<std::string> icons;
        for (ICommonGridCell* cell : menu->sidemenuGrid->cellArray()) {
            icons.push_back(cell->Go()->Name());
        }
        return icons;
    }
    // Gives null when no cell has that icon or the cell is of another type. Some tests dereference
    // the result directly, so they must ask only for rows known to have a button.
    UIHUDSidemenuSlot* Slot(const std::string& icon) const {
        for (ICommonGridCell* cell : menu->sidemenuGrid->cellArray()) {
            if (cell->Go()->Name() == icon) {
                return dynamic_cast<UIHUDSidemenuSlot*>(cell);
            }
        }
        return nullptr;
    }
    // Reads the dot's own active flag rather than its state in the hierarchy, so a hidden parent
    // does not change the answer.
    bool MenuDot() const { return menu->menubtnNewmark->ActiveSelf(); }

    UIHUDSideMenu* menu = nullptr;
};

// SIdeMenuInit and CreateSideMenu both fill the list, but the first leaves the menu open and the
// second leaves it closed. UpdateNewMarkAll only touches dots, so a season that starts or ends
// shows in the list at the next rebuild.
TEST_F(SideMenuTest, SeasonalButtonsFollowTheirSeasonOnlyAtARebuild) {
    Row(1, Menu::mailbox, "icon_mail");
    Row(2, Menu::eventquiz, "icon_quiz", 0, "side_quiz");
    Row(3, Menu::ComebackUserEvent, "icon_comeback");
    Row(4, Menu::welcomemission, "icon_welcome");
    ASSERT_NE(Build(), nullptr);
    menu->SIdeMenuInit();
    EXPECT_EQ(Buttons(), (std::vector<std::string>{"icon_mail"}));
    EXPECT_TRUE(menu->IsOpened());
    EXPECT_EQ(LabelText("HUD/UIHUDSideMenu/openedRoot/sidemenuScrollview/sidemenuGrid/icon_mail/"
                        "face/nameLabel"),
              "Mail");

    // Two quiz seasons in play, a returning player on day 7, a welcome period ending now.
    const DateTime now = *DateTime::FromParts(2025, 3, 16, 9);
    // Both seasons cover the present, yet the quiz is expected once: the list has one button per
    // row, not per season.
    for (int season : {1, 2}) {
        TableManager::EventQuizSeason quiz;
        quiz.season = season;
        quiz.start_date = now.AddDays(-1).ToString();
        quiz.end_date = now.AddDays(1).ToString();
        Tables().eventQuizSeasonDic[season] = quiz;
    }
    Data().serverComebackUserData.user_comeback = ServerComebackData{7, "", ""};
    Data().welcomeMissionInfo = ServerWelcomeMissionInfo{};
    // The start falls on 8 March at 09:00:01. At 09:00:00 on the 16th the period is one second
    // short of eight days and the button still shows; one second later it is exactly eight days
    // old and the button goes.
    Data().welcomeMissionInfo->start_date = now.AddDays(-8).AddSeconds(1).ToString();
    // The clock still says noon on the 15th, which already lies inside the quiz season that began
    // at 09:00 that day. The list staying at one button is therefore due to the refresh not
    // rebuilding, not to the dates.
    menu->UpdateNewMarkAll();
    EXPECT_EQ(Buttons().size(), 1u) << "a refresh does not rebuild";
    TimeManager::Instance().StartTimer(now);
    menu->CreateSideMenu();
    EXPECT_EQ(Buttons(), (std::vector<std::string>{"icon_mail", "icon_quiz", "icon_comeback",
                                                   "icon_welcome"}));
    EXPECT_FALSE(menu->IsOpened()) << "a rebuild leaves the menu closed";

    // Day 7 was the last with a button, so one step to 8 removes it. The quiz seasons run another
    // day and keep theirs.
    Data().serverComebackUserData.user_comeback->current_day_num = 8;
    TimeManager::Instance().StartTimer(now.AddSeconds(1));
    menu->CreateSideMenu();
    EXPECT_EQ(Buttons(), (std::vector<std::string>{"icon_mail", "icon_quiz"}));
}

// Two shop rows share a type and differ only in menutype_id, which proves that the parameter comes
// from the row and not from the type.
TEST_F(SideMenuTest, EachButtonHandsItsParametersAndOneTouchEntersOnce) {
    Row(1, Menu::inappshop, "icon_shop_a", 3, "side_shop");
    Row(2, Menu::inappshop, "icon_shop_b", 5, "side_shop");
    Row(3, Menu::mailbox, "icon_mail");
    Row(4, Menu::eventexchange, "icon_exchange");
    Row(5, Menu::Luckyday, "icon_lucky");
    // A number with no matching content still gets a button; its entry carries the contents type
    // none and no parameter.
    Row(6, static_cast<Menu>(99), "icon_other");
    ASSERT_NE(Build(), nullptr);
    menu->SIdeMenuInit();
    EXPECT_EQ(Buttons(),
              (std::vector<std::string>{"icon_shop_a", "icon_shop_b", "icon_mail", "icon_other"}));

    // At most one of menuId and flag is set. A menuId expects that number as the first parameter,
    // flag expects true there, and neither expects no parameter array at all.
    struct Case {
        const char* icon;
        eContentsType contents;
        std::optional<int> menuId;
        bool flag;
    };
    const Case cases[] = {
        {"icon_shop_a", eContentsType::InAppShop, 3, false},
        {"icon_shop_b", eContentsType::InAppShop, 5, false},
        {"icon_mail", eContentsType::MailBox, std::nullopt, true},
        {"icon_other", eContentsType::none, std::nullopt, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.icon);
        UIHUDSidemenuSlot* slot = Slot(c.icon);
        ASSERT_NE(slot, nullptr);
        EXPECT_EQ(slot->contentEntry->GetContentsType(), c.contents);
        const std::optional<ParameterArray>& param = slot->_entryParam;
        if (c.menuId) {
            ASSERT_TRUE(param.has_value());
            // The fallback of -1 matches no expected id, so a missing or wrongly typed parameter
            // fails here instead of passing by accident. The false fallback below does the same
            // for the flag.
            EXPECT_EQ(UIParam::GetOr<int>(*param, 0, -1), *c.menuId);
        } else if (c.flag) {
            ASSERT_TRUE(param.has_value());
            EXPECT_TRUE(UIParam::GetOr<bool>(*param, 0, false));
        } else {
            EXPECT_FALSE(param.has_value());
        }
    }

    engine.AdvanceSeconds(0.3);  // the cells slide into place
    // Counted before the tap so that only the lines this touch adds are judged; a second handler
    // on the same button would make the difference 2.
    const size_t before = CountLogged("OnClickedContentButton");
    ASSERT_TRUE(Tap("HUD/UIHUDSideMenu/openedRoot/sidemenuScrollview/sidemenuGrid/icon_shop_b"));
    EXPECT_EQ(CountLogged("OnClickedContentButton"), before + 1);
    EXPECT_TRUE(LoggedLine("[UIComponentContentEntry] OnClickedContentButton : 26"));
}

TEST_F(SideMenuTest, TheMenuButtonShowsADotWhileAnyButtonHasOne) {
    Row(1, Menu::mailbox, "icon_mail");
    Row(2, Menu::AnniversaryEvent, "icon_anniversary");
    Row(3, Menu::attend, "icon_attend");
    // The season runs from a day before to a day after the present, but with no reward record
    // waiting it raises no dot by itself.
    TableManager::SequentialAttendanceSeason season;
    season.season = 4;
    season.start_time = Now().AddDays(-1).ToString();
    season.end_time = Now().AddDays(1).ToString();
    Tables().sequentialAttSeasonDic[4] = season;
    ASSERT_NE(Build(), nullptr);
    menu->SIdeMenuInit();
    EXPECT_FALSE(MenuDot());

    Data().serverSystemMailItemDataDic[1] = ServerMailItemData{};
    menu->UpdateNewMarkAll();
    EXPECT_TRUE(MenuDot());
    EXPECT_TRUE(Slot("icon_mail")->IsNewmarkShown());
    EXPECT_FALSE(Slot("icon_anniversary")->IsNewmarkShown());
    // The result is the dot state of the one type asked for. It is false here although the mailbox
    // still has a dot, so it must not be written to the menu button.
    EXPECT_FALSE(menu->UpdateNewMark(Menu::AnniversaryEvent));
    EXPECT_TRUE(MenuDot()) << "one type's refresh leaves the menu's dot alone";

    ServerSequentialAttData reward;
    reward.season = 4;
    // The record needs both parts: season 4 matches the season in play, and N marks the reward as
    // not yet taken.
    reward.rewarded_yn = "N";
    Data().serverSequentialAttRewardList.push_back(reward);
    EXPECT_TRUE(menu->UpdateNewMark(Menu::AnniversaryEvent));
    EXPECT_TRUE(Slot("icon_anniversary")->IsNewmarkShown());
    Data().serverSystemMailItemDataDic.clear();
    Data().serverSequentialAttRewardList.clear();
    // Emptying the data changes nothing on screen; the full refresh is what recomputes the menu
    // button's dot from all the buttons.
    menu->UpdateNewMarkAll();
    EXPECT_FALSE(MenuDot());
}

// Neither event has a season in the tables, so rows exist but no cell does. Every call that walks
// the list must return with it empty.
TEST_F(SideMenuTest, ATableWithEveryRowHiddenRefreshesWithoutEnd) {
    Row(1, Menu::eventquiz, "icon_quiz");
    Row(2, Menu::eventdice, "icon_dice");
    ASSERT_NE(Build(), nullptr);
    menu->SIdeMenuInit();
    menu->UpdateNewMarkAll();
    menu->CreateSideMenu();
    menu->OnClickSidemenuSlot();
    EXPECT_TRUE(Buttons().empty());
    EXPECT_FALSE(MenuDot());
}

TEST_F(SideMenuTest, TheMenuButtonOpensAndClosesAfterItsAnimation) {
    Row(1, Menu::mailbox, "icon_mail");
    ASSERT_NE(Build(), nullptr);
    menu->CreateSideMenu();
    ASSERT_FALSE(menu->IsOpened());
    ASSERT_TRUE(Tap("HUD/UIHUDSideMenu/menuBtn"));
    EXPECT_TRUE(menu->IsOpened());
    ASSERT_TRUE(Tap("HUD/UIHUDSideMenu/menuBtn"));
    EXPECT_TRUE(menu->IsOpened()) << "the close plays first";
    // Closing takes effect only when the animation ends, so game time has to pass; half a second
    // is enough to cover it.
    engine.AdvanceSeconds(0.5);
    EXPECT_FALSE(menu->IsOpened());
}

// The mail is in place before the first tap, so the dots must be worked out as part of opening,
// with no separate refresh.
TEST_F(SideMenuTest, TheMenuButtonOpensAListNoRefreshBuiltOntoItsButtonsAndDots) {
    Row(1, Menu::mailbox, "icon_mail");
    Row(2, Menu::attend, "icon_attend");
    Data().serverSystemMailItemDataDic[1] = ServerMailItemData{};
    ASSERT_NE(Build(), nullptr);
    ASSERT_TRUE(Buttons().empty());

    ASSERT_TRUE(Tap("HUD/UIHUDSideMenu/menuBtn"));
    EXPECT_TRUE(menu->IsOpened());
    EXPECT_EQ(Buttons(), (std::vector<std::string>{"icon_mail", "icon_attend"}));
    EXPECT_TRUE(Slot("icon_mail")->IsNewmarkShown());
    EXPECT_TRUE(MenuDot());

    // A built list is kept: the next tap only closes the menu.
    ASSERT_TRUE(Tap("HUD/UIHUDSideMenu/menuBtn"));
    engine.AdvanceSeconds(0.5);
    EXPECT_FALSE(menu->IsOpened());
    EXPECT_EQ(Buttons().size(), 2u);
}

TEST_F(SideMenuTest, APagesOwnSideMenuButtonRunsItsActionFromItsIcon) {
    Row(7, Menu::mailbox, "icon_mail");
    ASSERT_NE(Build(), nullptr);
    engine::GameObject* hud = engine::GameObject::Find(UIManager::kHudLayer);
    engine::GameObject* object =
        engine::Templates::Instantiate(UIHUDSideMenuButtton::kTemplate, hud);
    ASSERT_NE(object, nullptr);
    auto* button = object->GetComponent<UIHUDSideMenuButtton>();
    ASSERT_NE(button, nullptr);
    int runs = 0;
    // The parameters are the row id, the action and the text key, in that order. The sprite and
    // the menu type are looked up from row 7. The action holds runs by reference, so the counter
    // must outlive the taps.
    button->SetData(Utils::ToParameter(7, UIAction{[&runs] { ++runs; }}, "side_mail"));
    engine.RunFrames(1);
    EXPECT_EQ(LabelText("HUD/UIHUDSideMenuButtton/nameLabel"), "Mail");
    EXPECT_EQ(button->imgSprite->SpriteName(), "icon_mail");
    EXPECT_EQ(button->menuType, Menu::mailbox);

    ASSERT_TRUE(Tap("HUD/UIHUDSideMenuButtton/btnIcon"));
    EXPECT_EQ(runs, 1);

    // This overload takes a button outside the grid and sets that button's own dot, returning the
    // state it set.
    EXPECT_FALSE(menu->UpdateNewMark(*button));
    EXPECT_FALSE(button->newMarkObj->ActiveSelf());
    Data().serverSystemMailItemDataDic[1] = ServerMailItemData{};
    EXPECT_TRUE(menu->UpdateNewMark(*button));
    EXPECT_TRUE(button->newMarkObj->ActiveSelf());

    // Without an action the icon takes the tap and does nothing.
    button->SetData(Utils::ToParameter(7, std::any{}, "side_mail"));
    ASSERT_TRUE(Tap("HUD/UIHUDSideMenuButtton/btnIcon"));
    EXPECT_EQ(runs, 1);
}

// Init on an object without a widget logs the problem and leaves the entry uninitialized. Later
// calls such as PlayOpenAnimation must still be possible on it.
TEST_F(SideMenuTest, AnEntryWithoutAWidgetHasNoClick) {
    engine::GameObject* object = engine::GameObject::Create("bare");
    auto* entry = object->AddComponent<UIComponentContentEntry>();
    entry->Init(eContentsType::MailBox, {});
    EXPECT_TRUE(Logged("No widget!"));
    EXPECT_FALSE(entry->IsInitialized());
    entry->PlayOpenAnimation();
    EXPECT_TRUE(Logged("PlayOpenAnimation"));
}

}  // namespace

namespace {

TEST_F(SideMenuTest, ConfirmingTheEventEndedErrorInTheLobbyRebuildsTheList) {
    Row(1, Menu::mailbox, "icon_mail");
    Row(2, Menu::eventdice, "icon_dice");
    ASSERT_NE(Build(), nullptr);
    menu->SIdeMenuInit();
    ASSERT_EQ(Buttons().size(), 1u);
    // The dice season starts only after the list was built without it, so the dice button can
    // appear only through a rebuild.
    TableManager::EventDiceSeason dice;
    dice.season = 1;
    dice.start_date = Now().AddDays(-1).ToString();
    dice.end_date = Now().AddDays(1).ToString();
    Tables().eventDiceSeasonDic[1] = dice;

    NetworkManager::Instance().CommonErrorPopup(20004, "");
    auto* notice = dynamic_cast<UIPopupCommonNotice*>(ui().commonSelectPopup.Get());
    ASSERT_NE(notice, nullptr);
    EXPECT_EQ(Buttons().size(), 1u) << "not before the player confirms";
    notice->OnClickConfirm();
    engine.RunFrames(2);
    EXPECT_EQ(Buttons(), (std::vector<std::string>{"icon_mail", "icon_dice"}));
}


TEST_F(SideMenuTest, AGuideMissionAnswerRedrawsTheGuideDotOnlyInTheLobby) {
    Row(1, Menu::GuideMission, "icon_guide");
    // N leaves the final goal reward unclaimed, which is what lets the dot appear later.
    Data().guideMissionGoalRewardData = GuideMissionGoalRewardData{"N", ""};
    for (int id = 1; id <= 3; ++id) {
        TableManager::GuideMissionData row;
        row.id = id;
        row.goal_cnt = 2;
        Tables().guideMissionDataDic[id] = row;
    }
    ASSERT_NE(Build(), nullptr);
    menu->SIdeMenuInit();
    ASSERT_NE(Slot("icon_guide"), nullptr);
    EXPECT_FALSE(Slot("icon_guide")->IsNewmarkShown());

    // Every mission done and rewarded, and a goal at three: the final reward can be taken.
    Tables().guideGoalRewardList.push_back({1, 3, 0});
    std::vector<ServerGuideMissionData> answer;
    // Each record reaches 2 of the 2 its table row asks for, so three missions count as done and
    // meet the goal of three. With their own rewards already taken, the goal reward is the one
    // left to claim.
    for (int id = 1; id <= 3; ++id) {
        ServerGuideMissionData record;
        record.mission_id = id;
        record.is_enabled = 1;
        record.complete_cnt = 2;
        record.rewarded_yn = "Y";
        answer.push_back(record);
    }
    // The same answer is delivered twice, first in the login scene and then in the lobby, so the
    // current scene is the only difference between no redraw and a redraw.
    scene->Become(eSceneType::Login);
    Data().InitGuideMissionData(answer);
    EXPECT_FALSE(Slot("icon_guide")->IsNewmarkShown()) << "the lobby scene is not current";

    scene->Become(eSceneType::MainLobby);
    Data().InitGuideMissionData(answer);
    EXPECT_TRUE(Slot("icon_guide")->IsNewmarkShown());
}

}  // namespace
