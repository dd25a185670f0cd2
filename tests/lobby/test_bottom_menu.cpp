// The lobby's bottom menu: its lists built from the table, opening and closing categories,
// drag-to-select, and the dial that turns under the finger and picks by sector.

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <string>
#include <vector>

#include "core/DateTime.h"
#include "core/TimeManager.h"
#include "engine/audio.h"
#include "engine/input.h"
#include "engine/tween.h"
#include "lobby/UIHUD.h"
#include "lobby/UIHomeContentsMenu.h"
#include "ui/ui_fixture.h"

namespace {

using engine::Vec2;
using Row = TableManager::BottomMenu;

constexpr double kPi = std::numbers::pi;

class BottomMenuTest : public uitest::UITest {
protected:
    BottomMenuTest() {
        TimeManager::Instance().StartTimer(*DateTime::ParseExact("2024-03-01 12:00:00"));
        // Category 1: the collection and the closet, the closet's dress-up row locked between.
        AddRow({1, 15, 1, 0, "icon_journey", "menu_journey", false});
        AddRow({2, 13, 1, 1, "icon_collection", "menu_collection", false});
        AddRow({3, 49, 1, 2, "icon_dressroom", "menu_dressroom", true});
        AddRow({4, 12, 1, 3, "icon_closet", "menu_closet", false});
        // Category 2: the shop, and the event journey that is listed only in its season.
        AddRow({5, 24, 2, 0, "icon_shop", "menu_shop", false});
        AddRow({6, 3, 2, 1, "icon_luckyshop", "menu_luckyshop", false});
        AddRow({7, 57, 2, 2, "icon_journey_event", "menu_event_journey", false});
        // Category 5, the dial: four entries.
        AddRow({8, 0, 5, 0, "icon_more", "menu_more", false});
        AddRow({9, 2, 5, 1, "icon_diary", "menu_diary", false});
        AddRow({10, 7, 5, 2, "icon_club", "menu_club", false});
        AddRow({11, 30, 5, 3, "icon_guestbook", "menu_guestbook", false});
        AddRow({12, 18, 5, 4, "icon_friend", "menu_friend", false});
        SetTexts({{"menu_journey", "Journey"},
                  {"menu_collection", "Collection"},
                  {"menu_closet", "A closet with a very long name indeed, past any cap"},
                  {"menu_luckyshop", "Lucky"},
                  {"menu_event_journey", "Journey"}});
    }

    static void AddRow(const Row& row) {
        TableManager& tables = TableManager::Instance();
        tables.bottomMenuDic[row.category][row.category_sub] = row;
        if (row.category_sub != 0 && !tables.bottomMenuDic_Contents.contains(row.contents_type)) {
            tables.bottomMenuDic_Contents[row.contents_type] = row;
        }
    }

    UIHomeContentsMenu* Build() {
        engine::GameObject* object =
            engine::Templates::Instantiate("UI/Components/UIHomeContentsMenu", uiRoot->Owner());
        menu = object->GetComponent<UIHomeContentsMenu>();
        menu->Init();
        engine.RunFrames(30);
        return menu;
    }

    UIHomeContentsMenu::BottomMenuData& Category(int index) {
        return menu->bottomMenuArr.at(static_cast<size_t>(index));
    }
    std::vector<std::string> EntryNames(int index) {
        std::vector<std::string> names;
        for (const auto& item : Category(index).submenuList) {
            names.push_back(item.cell->Owner()->Name());
        }
        return names;
    }
    template <class Cell>
    Cell* Entry(int index, size_t entry) {
        return dynamic_cast<Cell*>(Category(index).submenuList.at(entry).cell.Get());
    }
    bool PanelShown(int index) { return Category(index).bottomMenuPanel->ActiveSelf(); }

    // Presses a category button and releases it, then lets its sound and the panel's
    // entries settle.
    void PressCategory(int index) {
        const Vec2 at = engine::Input::ScreenPointOf(*Category(index).bottomMenu->Owner());
        engine::Input::Press(at);
        engine.RunFrames(1);
        engine::Input::Release(at);
        engine.AdvanceSeconds(0.5);
    }

    // Sounds of that name still playing: every request of the last 0.4 seconds.
    static int Playing(const std::string& clip) {
        int count = 0;
        for (const auto& sound : engine::AudioSource::NowPlaying()) {
            count += sound.clipName.find(clip) != std::string::npos ? 1 : 0;
        }
        return count;
    }

    UIHomeContentsMenu* menu = nullptr;
};

TEST_F(BottomMenuTest, AListSkipsLockedRowsAndItsLastRowHasNoSeparator) {
    Build();
    EXPECT_EQ(EntryNames(0), (std::vector<std::string>{"submenu_1", "submenu_3"}));
    EXPECT_TRUE(Entry<UIHomeContentsSubmenuCell>(0, 0)->horizontalLine->Owner()->ActiveSelf());
    EXPECT_FALSE(Entry<UIHomeContentsSubmenuCell>(0, 1)->horizontalLine->Owner()->ActiveSelf());
    // Out of season, the event journey is left out.
    EXPECT_EQ(EntryNames(1), std::vector<std::string>{"submenu_1"});
    EXPECT_EQ(Category(0).bottomMenu->labelUnselected->Text(), "Journey");
    EXPECT_EQ(Category(0).bottomMenu->spriteSelected->SpriteName(), "icon_journey");
}

TEST_F(BottomMenuTest, TheEventJourneyIsListedInItsSeason) {
    auto& journeys = TableManager::Instance().eventJourneyDataDic;
    journeys[1] = {1, 1, 0, 0, 0, "2024-02-01 00:00:00", "2024-04-01 00:00:00"};
    Build();
    EXPECT_EQ(EntryNames(1), (std::vector<std::string>{"submenu_1", "submenu_2"}));
}

TEST_F(BottomMenuTest, EveryEntryOfAListTakesTheWidestWidthUpToTheCap) {
    Build();
    // The closet's long name caps its entry at 400; the collection's entry follows it.
    for (size_t i = 0; i < 2; ++i) {
        EXPECT_FLOAT_EQ(Entry<UIHomeContentsSubmenuCell>(0, i)->Widget()->Width(), 400.0f);
        EXPECT_FLOAT_EQ(Entry<UIHomeContentsSubmenuCell>(0, i)->horizontalLine->Width(), 400.0f);
    }
    // A short name: its label plus the room around it, a whole number.
    auto* lucky = Entry<UIHomeContentsSubmenuCell>(1, 0);
    const float expected =
        std::trunc(lucky->activeLabel->Width() + UIHomeContentsSubmenuCell::kLabelMargin);
    EXPECT_LT(expected, 400.0f);
    EXPECT_FLOAT_EQ(lucky->Widget()->Width(), expected);
}

TEST_F(BottomMenuTest, PressingCategoriesOpensOneAtATime) {
    Build();
    EXPECT_FALSE(menu->IsCatcherShown());
    PressCategory(0);
    EXPECT_TRUE(PanelShown(0));
    EXPECT_TRUE(Category(0).bottomMenu->isSelected());
    EXPECT_TRUE(menu->IsCatcherShown());

    PressCategory(1);
    engine.AdvanceSeconds(0.3);  // the first panel's closing animation
    EXPECT_FALSE(PanelShown(0));
    EXPECT_FALSE(Category(0).bottomMenu->isSelected());
    EXPECT_TRUE(PanelShown(1));
    EXPECT_TRUE(menu->IsCatcherShown());

    PressCategory(1);
    engine.AdvanceSeconds(0.3);
    EXPECT_FALSE(PanelShown(1));
    EXPECT_FALSE(menu->IsCatcherShown());

    // A tap on the catcher closes whatever is open.
    PressCategory(0);
    ASSERT_TRUE(Tap("UIHomeContentsMenu/touchBlockEventListener"));
    engine.AdvanceSeconds(0.3);
    EXPECT_FALSE(PanelShown(0));
    EXPECT_FALSE(Category(0).bottomMenu->isSelected());
    EXPECT_FALSE(menu->IsCatcherShown());
}

TEST_F(BottomMenuTest, PressingACategoryAndReleasingOnAnEntryEntersIt) {
    Build();
    auto* closet = Entry<UIHomeContentsSubmenuCell>(0, 1);
    const Vec2 button = engine::Input::ScreenPointOf(*Category(0).bottomMenu->Owner());
    engine::Input::Press(button);
    engine.RunFrames(1);
    ASSERT_TRUE(PanelShown(0)) << "a category opens on the press";
    engine.RunFrames(10);  // the entries slide into place
    const Vec2 target = engine::Input::ScreenPointOf(*closet->Owner());
    for (int step = 1; step <= 6; ++step) {
        const float t = static_cast<float>(step) / 6.0f;
        engine::Input::Move({button.x + (target.x - button.x) * t,
                             button.y + (target.y - button.y) * t});
        engine.RunFrames(1);
    }
    EXPECT_TRUE(closet->IsHighlighted());
    EXPECT_FALSE(Logged("Enter contents : 12"));
    engine::Input::Release(target);
    engine.RunFrames(1);
    EXPECT_TRUE(Logged("Enter contents : 12"));
    EXPECT_FALSE(closet->IsHighlighted());
    EXPECT_FALSE(Logged("Enter contents : 13")) << "sliding past the collection entered nothing";
}

TEST_F(BottomMenuTest, ALockedEntrySoundsLockedAndStillAsksTheHub) {
    Build();
    auto* collection = Entry<UIHomeContentsSubmenuCell>(0, 0);
    collection->SetLimitedContent(true);
    EXPECT_TRUE(collection->IsLockedLookShown());
    PressCategory(0);
    ASSERT_TRUE(engine::Input::TapObject(collection->Owner()->Path()));
    engine.RunFrames(1);
    EXPECT_EQ(Playing("sfx_locked_01"), 1);
    engine.RunFrames(1);
    EXPECT_TRUE(Logged("Enter contents : 13"));

    collection->SetLimitedContent(false);
    engine.AdvanceSeconds(0.5);
    ASSERT_TRUE(engine::Input::TapObject(collection->Owner()->Path()));
    engine.RunFrames(2);
    EXPECT_EQ(Playing("sfx_book_open_01"), 1) << "the collection opens like a book";
}

TEST_F(BottomMenuTest, AnEntryMissingAPartOfItsLookHasNoHandlers) {
    for (bool dial : {false, true}) {
        SCOPED_TRACE(dial ? "dial" : "list");
        engine::GameObject* bare = engine::GameObject::Create("bare", uiRoot->Owner());
        UIHomeContentsEntry* entry = nullptr;
        if (dial) {
            entry = bare->AddComponent<UICircularLayoutCell>();
        } else {
            entry = bare->AddComponent<UIHomeContentsSubmenuCell>();
        }
        entry->Init(eContentsType::Diary, [] {});
        EXPECT_FALSE(entry->IsInitialized());
        EXPECT_FALSE(static_cast<bool>(entry->EventListener()->onClick));
    }
    EXPECT_EQ(CountLogged("composition error : bare"), 2u);
}

TEST_F(BottomMenuTest, TheUnlockAnimationHoldsTouchesAndTheBackKeyForASecond) {
    Build();
    UIHUD* hud = ui().UserInformationUI();
    Entry<UIHomeContentsSubmenuCell>(0, 0)->PlayOpenAnimation();
    EXPECT_TRUE(hud->IsTouchBlocked());
    EXPECT_FALSE(ui().isEnableAndroidBackButton);
    engine.AdvanceSeconds(0.9);
    EXPECT_TRUE(hud->IsTouchBlocked());
    engine.AdvanceSeconds(0.2);
    EXPECT_FALSE(hud->IsTouchBlocked());
    EXPECT_TRUE(ui().isEnableAndroidBackButton);
}

// ---- the dial ----

class DialTest : public BottomMenuTest {
protected:
    UICircularLayout* OpenDial() {
        Build();
        PressCategory(4);  // with the time of the opening sequence
        dial = menu->Dial();
        return dial;
    }
    // A screen point at `radius` from the dial's centre, `degrees` counter-clockwise from up.
    Vec2 Around(float radius, double degrees) const {
        const Vec2 centre = dial->Centre();
        const double a = degrees * kPi / 180.0;
        return {centre.x - radius * static_cast<float>(std::sin(a)),
                centre.y + radius * static_cast<float>(std::cos(a))};
    }
    // The angle of an entry's place, counter-clockwise from the right.
    double EntryAngle(size_t index) const {
        const Vec2 p = dial->cellList.at(index)->Owner()->GetTransform().localPosition;
        double a = std::atan2(p.y, p.x) * 180.0 / kPi;
        return a < 0.0 ? a + 360.0 : a;
    }
    UICircularLayout* dial = nullptr;
};

TEST_F(DialTest, FourEntriesSitAtTheTopLeftBottomAndRight) {
    ASSERT_NE(OpenDial(), nullptr);
    ASSERT_EQ(dial->Count(), 4);
    EXPECT_TRUE(PanelShown(4));
    EXPECT_NEAR(dial->RotationZ(), 0.0f, 1e-3f);
    const double expected[] = {90.0, 180.0, 270.0, 0.0};
    for (size_t i = 0; i < 4; ++i) {
        EXPECT_NEAR(EntryAngle(i), expected[i], 1e-3) << i;
        EXPECT_NEAR(std::hypot(dial->cellList[i]->Owner()->GetTransform().localPosition.x,
                               dial->cellList[i]->Owner()->GetTransform().localPosition.y),
                    dial->RadiusCentorToChild, 1e-3);
    }
    EXPECT_EQ(EntryNames(4),
              (std::vector<std::string>{"submenu_1", "submenu_2", "submenu_3", "submenu_4"}));
}

TEST_F(DialTest, ATapAboveTheCentreEntersTheTopEntry) {
    ASSERT_NE(OpenDial(), nullptr);
    // Between the centre zone and the entries: the dial itself takes the tap.
    engine::Input::Tap(Around(90.0f, 0.0));
    engine.RunFrames(2);
    EXPECT_TRUE(Logged("Enter contents : 2"));
}

TEST_F(DialTest, ATapInTheCentreClosesTheMenu) {
    ASSERT_NE(OpenDial(), nullptr);
    engine::Input::Tap(Around(20.0f, 200.0));
    engine.RunFrames(2);
    EXPECT_FALSE(Logged("Enter contents :"));
    EXPECT_FALSE(menu->IsCatcherShown());
    EXPECT_FALSE(Category(4).bottomMenu->isSelected());
    engine.AdvanceSeconds(0.5);
    EXPECT_FALSE(PanelShown(4));
}

TEST_F(DialTest, SectorsUseTheExactStepWhileEntriesSitOnWholeDegrees) {
    // Three more entries: seven, 51 degrees apart, sectors 51.43 wide.
    AddRow({13, 19, 5, 5, "icon_a", "menu_a", false});
    AddRow({14, 20, 5, 6, "icon_b", "menu_b", false});
    AddRow({15, 21, 5, 7, "icon_c", "menu_c", false});
    ASSERT_NE(OpenDial(), nullptr);
    ASSERT_EQ(dial->Count(), 7);
    EXPECT_NEAR(EntryAngle(6), 90.0 + 6 * 51.0 - 360.0, 1e-3);
    struct Case {
        double degrees;  // counter-clockwise from up
        int index;
    };
    const Case cases[] = {{0.0, 0},   {25.5, 0},  {25.9, 1},  {51.4, 1},  {334.4, 0},
                          {334.2, 6}, {160.0, 3}, {359.9, 0}, {308.0, 6}, {77.0, 1}};
    for (const Case& c : cases) {
        EXPECT_EQ(dial->GetItemIndex(Around(100.0f, c.degrees)), c.index) << c.degrees;
    }
    // Turned by a quarter, the sectors turn with it.
    dial->SetRotationZ(90.0f);
    EXPECT_EQ(dial->GetItemIndex(Around(100.0f, 90.0)), 0);
    EXPECT_EQ(dial->GetItemIndex(Around(100.0f, 0.0)), 5);
}

TEST_F(DialTest, TheRingsSpinAWholeTurnBackOnBuildingAndAfterEachOpening) {
    Build();
    // Building spins the closed dial's ring once.
    engine::TweenRotation* off = menu->anim_onRotateOff2.Get();
    ASSERT_NE(off, nullptr);
    EXPECT_EQ(off->Owner(), menu->animSprite_onRotateOff.Get());
    EXPECT_FLOAT_EQ(off->to - off->from, -360.0f);
    EXPECT_FLOAT_EQ(off->Duration(), 2.0f);
    EXPECT_EQ(off->GetCurve().GetKind(), engine::Curve::Kind::Linear);
    EXPECT_EQ(off->GetStyle(), engine::TweenRotation::Style::Once);
    EXPECT_EQ(menu->anim_onRotateOn2.Get(), nullptr) << "the open ring waits for an opening";
    engine.AdvanceSeconds(2.0);
    EXPECT_FALSE(off->IsPlaying());
    EXPECT_NEAR(off->Angle(), -360.0f, 1e-3f);

    // The tap opens the dial: the open ring's turn is held at its start while the opening plays,
    // then runs on.
    PressCategory(4);
    engine::TweenRotation* on = menu->anim_onRotateOn2.Get();
    ASSERT_NE(on, nullptr);
    EXPECT_EQ(on->Owner(), menu->animSprite_onRotateOn.Get());
    EXPECT_FLOAT_EQ(on->from, 0.0f);
    EXPECT_FLOAT_EQ(on->to, -360.0f);
    EXPECT_TRUE(on->IsPlaying());
    const float afterOpening = on->Angle();
    EXPECT_LT(afterOpening, 0.0f);
    EXPECT_GT(afterOpening, -90.0f) << "restarted until the opening ended 0.4 s in";

    // Closing stops it where it is; opening again restarts the same turn from its start.
    PressCategory(4);
    EXPECT_FALSE(on->IsPlaying());
    const float stopped = on->Angle();
    engine.AdvanceSeconds(0.5);
    EXPECT_FLOAT_EQ(on->Angle(), stopped);
    PressCategory(4);
    EXPECT_EQ(menu->anim_onRotateOn2.Get(), on) << "the turn is kept";
    EXPECT_FLOAT_EQ(on->to, -360.0f);
    EXPECT_NEAR(on->Angle(), afterOpening, 10.0f);
    engine.AdvanceSeconds(2.0);
    EXPECT_NEAR(on->Angle(), -360.0f, 1e-3f);
}

TEST_F(DialTest, AQuarterTurnInSmallStepsSoundsTwiceAndDoesNotSnap) {
    ASSERT_NE(OpenDial(), nullptr);
    // Around the centre inside the entries' ring, from the right (270 from up) a little over a
    // quarter turn counter-clockwise, one frame per step.
    const double startDeg = 270.0;
    engine::Input::Press(Around(100.0f, startDeg));
    engine.RunFrames(1);
    for (int step = 1; step <= 25; ++step) {
        engine::Input::Move(Around(100.0f, startDeg + 4.0 * step));
        engine.RunFrames(1);
    }
    const float turned = dial->RotationZ();
    EXPECT_GT(turned, 90.0f);
    EXPECT_LT(turned, 100.5f);
    EXPECT_EQ(Playing("sfx_dial_01"), 2) << "one sound per 45-degree step crossed";
    // Entry 0 went round with the dial, from the top towards the left.
    EXPECT_NEAR(EntryAngle(0), static_cast<int>(turned + dial->ANGLE_OFFSET) % 360, 1e-3);

    engine::Input::Release(Around(100.0f, startDeg + 100.0));
    engine.RunFrames(2);
    EXPECT_NEAR(dial->RotationZ(), turned, 1e-3f) << "no snapping on release";
    EXPECT_FALSE(Logged("Enter contents :")) << "a drag is not a tap";

    // Closed and opened again, the dial comes back unturned.
    PressCategory(4);
    EXPECT_FALSE(PanelShown(4));
    PressCategory(4);
    EXPECT_NEAR(dial->RotationZ(), 0.0f, 1e-3f);
    EXPECT_NEAR(EntryAngle(0), 90.0, 1e-3);
}

}  // namespace
