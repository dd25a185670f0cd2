// Buttons, toggles, tabs and dropdowns, and the popup helpers and scene notice.

#include <gmock/gmock.h>

#include "core/SoundManager.h"
#include "engine/audio.h"
#include "engine/renderer_component.h"
#include "engine/widgets/grid.h"
#include "engine/widgets/panel.h"
#include "engine/widgets/touch_listener.h"
#include "ui/BackgroundSort.h"
#include "ui/CommonButtonCtrl.h"
#include "ui/CommonDropdown.h"
#include "ui/CommonToggleGroup.h"
#include "ui/PopupClose.h"
#include "ui/PopupOutsideClosing.h"
#include "ui/TabButtonCmp.h"
#include "ui/UIPopupNotice.h"
#include "ui_fixture.h"

namespace uitest {
namespace {

using ::testing::ElementsAre;

using WidgetTest = UITest;

namespace kit = UITemplateKit;
using engine::GameObject;

// Each case sends a press, a release and a click to a fresh button. phase names the call in
// progress, so fired shows which of them ran the event: with OnRelease it holds "up" and nothing
// else.
TEST_F(WidgetTest, CustomButtonFiresOnItsTriggerOnly) {
    struct Case {
        CustomButton::EventTrigger trigger;
        const char* expected;
    };
    const Case cases[] = {
        {CustomButton::EventTrigger::OnPress, "down"},
        {CustomButton::EventTrigger::OnRelease, "up"},
        {CustomButton::EventTrigger::OnClick, "click"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.expected);
        CustomButton* button = kit::Button("btn", uiRoot->Owner(), {}, {100, 100});
        button->eTrigger = c.trigger;
        std::string phase;
        std::vector<std::string> fired;
        button->AddEvent(
            [&](int index) {
                // The number given to AddEvent as its second argument comes back as the callback's
                // argument.
                EXPECT_EQ(index, 7);
                fired.push_back(phase);
            },
            7);
        phase = "down";
        button->OnPress(true);
        phase = "up";
        button->OnPress(false);
        phase = "click";
        button->OnClick();
        EXPECT_THAT(fired, ElementsAre(c.expected));
        // The rounds and the tap further down all use the name "btn". The old button is destroyed
        // and a frame is run before the next one is made, so that a lookup by name cannot find a
        // leftover.
        engine::Destroy(button->Owner());
        engine.RunFrames(1);
    }
    // A real tap reaches the button through its collider.
    CustomButton* button = kit::Button("btn", uiRoot->Owner(), {}, {100, 100});
    int clicks = 0;
    button->AddEvent([&clicks](int) { ++clicks; }, 0);
    ASSERT_TRUE(Tap("btn"));
    EXPECT_EQ(clicks, 1);
    // Tap still has to return true with the collider off: its result does not tell whether the
    // button was hit, only the unchanged count does.
    button->m_Collider->SetColliderEnabled(false);
    ASSERT_TRUE(Tap("btn"));
    EXPECT_EQ(clicks, 1);
}

// The fired total runs through the whole test: 1 after the press, 2 after the click, and still 2
// after both ways of disabling the button.
TEST_F(WidgetTest, OnlyAClickPlaysTheButtonSoundAndADisabledButtonFiresNothing) {
    CustomButton* button = kit::Button("btn", uiRoot->Owner(), {}, {100, 100});
    button->eBtnSoundID = eSoundID::sfx_popup_close;
    int fired = 0;
    button->AddEvent([&fired](int) { ++fired; }, 0);
    // Looks for part of the clip name, so a path or a suffix around it makes no difference.
    auto sfxPlaying = [] {
        for (const auto& sound : engine::AudioSource::NowPlaying()) {
            if (sound.clipName.find("sfx_popup_close") != std::string::npos) {
                return true;
            }
        }
        return false;
    };

    button->eTrigger = CustomButton::EventTrigger::OnPress;
    button->OnPress(true);
    EXPECT_EQ(fired, 1);
    // The silent check gets the same one frame as the later check that expects the sound, so the
    // two results can be compared.
    engine.RunFrames(1);
    EXPECT_FALSE(sfxPlaying());

    button->eTrigger = CustomButton::EventTrigger::OnClick;
    button->OnClick();
    EXPECT_EQ(fired, 2);
    engine.RunFrames(1);
    EXPECT_TRUE(sfxPlaying());

    button->m_Collider->SetColliderEnabled(false);
    button->OnClick();
    EXPECT_EQ(fired, 2);
    // The collider goes back on so that SetEnabled(false) is the only thing left to block the next
    // click.
    button->m_Collider->SetColliderEnabled(true);
    button->SetEnabled(false);
    button->OnClick();
    EXPECT_EQ(fired, 2);
}

// SetButton treats a null caption and an empty one differently: after "Shop", nullptr leaves
// "Shop" standing while an empty string blanks the label. Each call also replaces the callback
// before it, so the single click at the end reports 14 and neither 12 nor 13.
TEST_F(WidgetTest, CommonButtonCtrlReplacesTheButtonsEventAndKeepsOrBlanksCaptions) {
    engine::GameObject* root = kit::BeginRoot("ctrl", uiRoot->Owner());
    CustomButton* button = kit::Button("btn", root, {}, {100, 100}, "lbName");
    int earlier = 0;
    // This event must never run. The controller takes over the button's click as soon as it is set
    // up, even before the first SetButton call.
    button->AddEvent([&earlier](int) { ++earlier; }, 3);
    auto* ctrl = button->Owner()->AddComponent<CommonButtonCtrl>();
    ctrl->buttonNameLabelArr = {kit::Caption(button, "lbName")};
    ctrl->activeObj = kit::Object("on", button->Owner());
    ctrl->inActiveObj = kit::Object("off", button->Owner());
    ctrl->newNoticeObj = kit::Object("dot", button->Owner());
    kit::Finish(root);

    button->OnClick();  // no callback yet: ignored
    EXPECT_EQ(earlier, 0);
    std::vector<int> ids;
    ctrl->SetButton(
        12, [&ids](int id) { ids.push_back(id); }, "Shop");
    EXPECT_EQ(ctrl->buttonNameLabelArr[0]->Text(), "Shop");
    ctrl->SetButton(
        13, [&ids](int id) { ids.push_back(id); }, nullptr);
    EXPECT_EQ(ctrl->buttonNameLabelArr[0]->Text(), "Shop");
    ctrl->SetButton(
        14, [&ids](int id) { ids.push_back(id); }, std::string());
    EXPECT_EQ(ctrl->buttonNameLabelArr[0]->Text(), "");
    button->OnClick();
    EXPECT_THAT(ids, ElementsAre(14));
    EXPECT_EQ(earlier, 0);

    // The two looks are opposites: switching the controller off hides one object and shows the
    // other.
    ctrl->SetActive(false);
    EXPECT_FALSE(ctrl->activeObj->ActiveSelf());
    EXPECT_TRUE(ctrl->inActiveObj->ActiveSelf());
    ctrl->SetNewNoticeActive(false);
    EXPECT_FALSE(ctrl->newNoticeObj->ActiveSelf());
}

// Init writes the caption to both labels, so SetActive can swap the looks without setting any text
// again.
TEST_F(WidgetTest, TabButtonShowsItsLookAndReportsItsId) {
    engine::GameObject* tabObject = kit::Object("tab", uiRoot->Owner());
    auto* tab = tabObject->AddComponent<TabButtonCmp>();
    tab->objActive = kit::Object("on", tabObject);
    tab->lbActive = kit::Label("lbOn", tab->objActive.Get(), {}, {100, 40});
    tab->objInactive = kit::Object("off", tabObject);
    tab->lbInActive = kit::Label("lbOff", tab->objInactive.Get(), {}, {100, 40});
    tab->OnClickedTab();  // no callback: ignored
    // Starts at a value that differs from the id given to Init, so a 4 can only have come from the
    // callback.
    int clicked = -1;
    tab->Init(4, "Tops", [&clicked](int id) { clicked = id; });
    EXPECT_EQ(tab->lbActive->Text(), "Tops");
    EXPECT_EQ(tab->lbInActive->Text(), "Tops");
    tab->OnClickedTab();
    EXPECT_EQ(clicked, 4);
    tab->SetActive(false);
    EXPECT_FALSE(tab->objActive->ActiveSelf());
    EXPECT_TRUE(tab->objInactive->ActiveSelf());
}

// A page deciding its toggles: it refuses taps on the toggle it names.
class TogglePage : public engine::Component, public ICommonToggleListener {
public:
    int current = 0;
    // No toggle has index -1, so nothing is refused until a test sets this.
    int refused = -1;
    std::vector<std::pair<int, int>> taps;
    // Answers the same for every group, which is enough while the page serves a single one.
    int CommonToggle_GetCurrentIdx(int /*group*/) override { return current; }
    void CommonToggle_OnClick(int group, int idx) override {
        // The tap is recorded before the decision, so a refused tap shows up in taps as well.
        taps.emplace_back(group, idx);
        if (idx != refused) {
            current = idx;
        }
    }
};

// The group follows the listener's answer and not the tap itself. A tap on toggle1 moves current
// to 1 and the group goes with it; a tap on toggle2 while 2 is refused leaves current at 1, so the
// group stays there too.
TEST_F(WidgetTest, ToggleGroupSelectsWhatTheListenerAnswers) {
    engine::GameObject* root = kit::BeginRoot("toggles", uiRoot->Owner());
    auto* page = root->AddComponent<TogglePage>();
    auto* group = root->AddComponent<CommonToggleGroup>();
    group->toggleGroup = 2;
    group->toggleListener = page;
    for (int i = 0; i < 3; ++i) {
        // The toggles stand at x = -200, 0 and 200 and are 100 wide, so they do not overlap and a
        // tap hits just one of them.
        engine::Sprite* look =
            kit::Sprite("toggle" + std::to_string(i), root,
                        {-200.0f + 200.0f * static_cast<float>(i), 0.0f}, {100, 100});
        look->Owner()->AddComponent<Collider2D>();
        auto* toggle = look->Owner()->AddComponent<CommonToggleObject>();
        toggle->objSelected = kit::Object("selected", look->Owner());
        // Starts hidden, so that a selected look seen later must have been switched on by the
        // group.
        toggle->objSelected->SetActive(false);
        toggle->objNormal = kit::Object("normal", look->Owner());
        group->toggleObjects.emplace_back(toggle);
    }
    kit::Finish(root);
    engine.RunFrames(1);
    auto selected = [group](int i) {
        return group->toggleObjects[static_cast<size_t>(i)]->objSelected->ActiveSelf();
    };
    // The page already answers 0 here, yet the group has no selection of its own until SetToggle
    // or a tap gives it one.
    EXPECT_EQ(group->SelectedIdx(), -1);

    // Out of range: nothing.
    group->SetToggle(-1);
    // With three toggles the valid indices are 0 to 2, so 3 is the first one past the end.
    group->SetToggle(3);
    EXPECT_EQ(group->SelectedIdx(), -1);
    group->SetToggle(0);
    EXPECT_TRUE(selected(0));

    ASSERT_TRUE(Tap("toggles/toggle1"));
    // The pair is the group's toggleGroup, 2, and the tapped index, 1. It is the only entry, so
    // the earlier SetToggle(0) did not go through the listener's click method.
    EXPECT_THAT(page->taps, ElementsAre(std::make_pair(2, 1)));
    EXPECT_EQ(group->SelectedIdx(), 1);
    EXPECT_FALSE(selected(0));
    EXPECT_TRUE(selected(1));

    // A refused tap leaves the old toggle selected.
    page->refused = 2;
    ASSERT_TRUE(Tap("toggles/toggle2"));
    EXPECT_EQ(group->SelectedIdx(), 1);
    EXPECT_TRUE(selected(1));
    EXPECT_FALSE(selected(2));
    EXPECT_TRUE(group->toggleObjects[2]->objNormal->ActiveSelf());
}

// Builds a closed dropdown by hand: a head to tap, a normal and an opened object, and a grid under
// the opened one for the items. The list stays empty until a test calls Init, so each test picks
// its own names, callback and start index, and can swap the item template first.
class DropdownTest : public UITest {
protected:
    DropdownTest() {
        engine::GameObject* root = kit::BeginRoot("dropdown", uiRoot->Owner());
        dropdown = root->AddComponent<CommonDropdown>();
        dropdown->objNormal = kit::Object("normal", root);
        dropdown->objOpened = kit::Object("opened", root);
        engine::Sprite* head = kit::Sprite("head", root, {0, 300}, {300, 60});
        dropdown->dropdownBgListener = engine::TouchListener::Get(*head->Owner());
        dropdown->lbCurSelected = kit::Label("lbCurSelected", root, {0, 300}, {280, 50});
        dropdown->bg = kit::Sprite("bg", dropdown->objOpened.Get(), {}, {300, 10});
        GameObject* list = kit::Object("list", dropdown->objOpened.Get(), {0, 250});
        auto* grid = list->AddComponent<engine::Grid>();
        grid->SetCellSize(300.0f, 50.0f);
        grid->SetArrangement(engine::Grid::Arrangement::Vertical);
        dropdown->grid = grid;
        dropdown->trDropdownItemParent = list;
        // Builds one list cell each time the dropdown needs an item. The CommonDropdownItem and
        // its label are both required; the test with the bad templates leaves them out one at a
        // time.
        dropdown->itemTemplate = engine::Template("item", [](GameObject* parent) {
            engine::Sprite* cell = kit::Sprite("item", parent, {}, {300, 50});
            // A tap can only land on the cell if it has a collider.
            cell->Owner()->AddComponent<Collider2D>();
            engine::TouchListener::Get(*cell->Owner());
            auto* item = cell->Owner()->AddComponent<CommonDropdownItem>();
            item->label = kit::Label("lbItem", cell->Owner(), {}, {280, 40});
            return cell->Owner();
        });
        kit::Finish(root);
        // Begin closed, so that the first tap on the head opens the list.
        dropdown->ActiveDropdown(false);
    }

    CommonDropdown* dropdown = nullptr;
};

// Three names make 0 to 2 valid, so -1 and 3 both fall back to 0 while 2 is kept. Init also
// reports its choice through the callback, exactly once.
TEST_F(DropdownTest, InitSelectsTheInitialIndexWhenItIsInsideTheList) {
    const std::vector<std::string> names = {"Newest", "Oldest", "Grade"};
    // All rounds share one dropdown, so each Init must replace the items of the round before; the
    // count stays at 3 and does not grow to 6.
    for (int initial : {0, -1, 3, 2}) {
        SCOPED_TRACE(initial);
        std::vector<int> selected;
        dropdown->Init(
            names, [&selected](int i) { selected.push_back(i); }, initial);
        const int expected = initial == 2 ? 2 : 0;
        EXPECT_THAT(selected, ElementsAre(expected));
        EXPECT_EQ(dropdown->lbCurSelected->Text(), names[static_cast<size_t>(expected)]);
        ASSERT_EQ(dropdown->ItemCount(), 3u);
        for (size_t i = 0; i < 3; ++i) {
            // Bold type marks the selected item, and no other item may keep it.
            EXPECT_EQ(dropdown->Items()[i]->label->Bold(), static_cast<int>(i) == expected);
        }
    }
    // 4.2 cells of 50 units.
    EXPECT_FLOAT_EQ(dropdown->bg->Height(), 210.0f);
    // The height is 210 although three items fill only 150, so it does not follow the item count.
    // The pivot at the top edge lets the background hang down from there whatever its height.
    EXPECT_FLOAT_EQ(dropdown->bg->Pivot().y, 1.0f);
    // Init has run four times on this list. A frame passes before the children are counted, so
    // that items removed in earlier rounds are gone from the parent.
    engine.RunFrames(1);
    EXPECT_EQ(dropdown->trDropdownItemParent->ChildCount(), 3u);
    EXPECT_EQ(dropdown->trDropdownItemParent->Child(1)->Name(), "dropdownItem_1");
}

// Init reports its start index too, so selected already holds 1 before the first tap, and choosing
// the third item makes it 1, 2.
TEST_F(DropdownTest, TappingTheHeadAndAnItemSelectsAndCloses) {
    std::vector<int> selected;
    dropdown->Init(
        {"A", "B", "C"}, [&selected](int i) { selected.push_back(i); }, 1);
    ASSERT_TRUE(Tap("dropdown/head"));
    EXPECT_TRUE(dropdown->objOpened->ActiveSelf());
    EXPECT_FALSE(dropdown->objNormal->ActiveSelf());
    // Item names carry the index counted from zero, so dropdownItem_2 is "C".
    ASSERT_TRUE(Tap("dropdown/opened/list/dropdownItem_2"));
    EXPECT_THAT(selected, ElementsAre(1, 2));
    EXPECT_EQ(dropdown->lbCurSelected->Text(), "C");
    EXPECT_FALSE(dropdown->objOpened->ActiveSelf());
    // The same index again still fires; past the end nothing.
    dropdown->SelectItem(2);
    // Index 3 is one past the last of three items, so the callback must not run and the list stays
    // at three entries.
    dropdown->SelectItem(3);
    EXPECT_THAT(selected, ElementsAre(1, 2, 2));
}

// The two templates fail at different steps. Without the item component nothing can be kept and
// the list is empty; without a label the first item is already in the list when the build stops.
// In both cases Init returns and leaves a log entry.
TEST_F(DropdownTest, ABadItemTemplateLeavesAPartialOrEmptyList) {
    dropdown->itemTemplate =
        engine::Template("bare", [](GameObject* parent) { return kit::Object("bare", parent); });
    dropdown->Init(
        {"A", "B"}, [](int) {}, 0);
    EXPECT_EQ(dropdown->ItemCount(), 0u);
    EXPECT_TRUE(Logged("no CommonDropdownItem"));

    dropdown->itemTemplate = engine::Template("nolabel", [](GameObject* parent) {
        GameObject* object = kit::Object("item", parent);
        object->AddComponent<CommonDropdownItem>();
        return object;
    });
    dropdown->Init(
        {"A", "B"}, [](int) {}, 0);
    // One and not two: the missing label on the first item ends the build before "B" gets its
    // turn.
    EXPECT_EQ(dropdown->ItemCount(), 1u);
    EXPECT_TRUE(Logged("no label"));
}

// ---- popup helpers ----

TEST_F(WidgetTest, PopupCloseClosesItsPopupAndDoesNothingOutsideOne) {
    Open(eUIPage::UIMainLobby);
    engine::Templates::Register("UI/Popup/UIPopupFAQ", [](GameObject* parent) {
        GameObject* root = kit::BeginRoot("UIPopupFAQ", parent);
        root->AddComponent<TestPopup>();
        CustomButton* button = kit::Button("btnX", kit::Object("window", root), {}, {80, 80});
        // PopupClose takes over the button's click, so this event fails the test if it is still
        // attached when the tap comes.
        button->AddEvent([](int) { ADD_FAILURE() << "replaced"; }, 0);
        button->Owner()->AddComponent<PopupClose>();
        return kit::Finish(root);
    });
    ui().AddPopup(eUIPopup::UIPopupFAQ, {}, false);
    ASSERT_TRUE(Tap("Popup/UIPopupFAQ/window/btnX"));
    EXPECT_EQ(Popup(), nullptr);

    CustomButton* loose = kit::Button("loose", uiRoot->Owner(), {}, {80, 80});
    loose->Owner()->AddComponent<PopupClose>();
    EXPECT_FALSE(loose->Owner()->GetComponent<PopupClose>()->parentPopup);
    loose->OnClick();  // nothing to close, nothing breaks
}

// The same tap is made twice. The first comes right after the popup opens and is refused; the
// second comes 0.2 seconds later and closes it. This keeps a tap that is still going on during the
// opening from closing the popup at once.
TEST_F(WidgetTest, OutsideTapsCloseOnlyAfterAFifthOfASecond) {
    Open(eUIPage::UIMainLobby);
    engine::Templates::Register("UI/Popup/UIPopupGift", [](GameObject* parent) {
        GameObject* root = kit::BeginRoot("UIPopupGift", parent);
        root->AddComponent<TestPopup>();
        engine::Widget* outside = kit::Backdrop(root);
        auto* closing = outside->Owner()->AddComponent<PopupOutsideClosing>();
        engine::Ref<PopupOutsideClosing> weak(closing);
        engine::TouchListener::Get(*outside->Owner())->onClick = [weak](const engine::TouchEvent&) {
            weak->OnClicked();
        };
        return kit::Finish(root);
    });
    ui().AddPopup(eUIPopup::UIPopupGift, {}, false);
    ASSERT_TRUE(Tap("Popup/UIPopupGift/objBackdrop"));
    EXPECT_NE(Popup(), nullptr);
    // The log entry shows that the tap did arrive. Without this check, a tap that missed the
    // backdrop would also leave the popup open and pass.
    EXPECT_TRUE(Logged("OnClickOutsideClosing"));
    engine.AdvanceSeconds(0.2);
    ASSERT_TRUE(Tap("Popup/UIPopupGift/objBackdrop"));
    EXPECT_EQ(Popup(), nullptr);
}

// The renderers start at 0, 1 and 2, and the base is added to those numbers. A panel at 30 gives
// 30, 31, 32; a new base of 40 gives 40, 41, 42 and not 70, 71, 72, because a base replaces the
// one before it.
TEST_F(WidgetTest, BackgroundSortKeepsRelativeOrdersAboveItsPanel) {
    GameObject* panelObject = kit::Object("panel", uiRoot->Owner());
    panelObject->AddComponent<engine::Panel>()->SetSortingOrder(30);
    GameObject* wear = kit::Object("wear", panelObject);
    std::vector<engine::RendererComponent*> renderers;
    renderers.push_back(wear->AddComponent<engine::MeshRenderer>());
    GameObject* hidden = kit::Object("fx", wear);
    // An inactive object has to be sorted as well, or its effect would come up with a stale order
    // once it is shown.
    hidden->SetActive(false);
    renderers.push_back(hidden->AddComponent<engine::ParticleSystemRenderer>());
    renderers.push_back(kit::Object("fx2", wear)->AddComponent<engine::ParticleSystemRenderer>());
    for (size_t i = 0; i < renderers.size(); ++i) {
        // These become the relative orders, so they must be set before BackgroundSort is first
        // applied.
        renderers[i]->SetSortingOrder(static_cast<int>(i));
    }
    auto* sort = wear->AddComponent<BackgroundSort>();
    sort->SetGroundObject(true, false);
    auto orders = [&renderers] {
        std::vector<int> out;
        for (auto* r : renderers) {
            out.push_back(r->SortingOrder());
        }
        return out;
    };
    EXPECT_THAT(orders(), ElementsAre(30, 31, 32));
    sort->ChangeSortOrder(40);
    EXPECT_THAT(orders(), ElementsAre(40, 41, 42));
    // UpdateGroundSortOrder reads the panel's order afresh, so 7 takes the place of the 40 that
    // was set by hand.
    panelObject->GetComponent<engine::Panel>()->SetSortingOrder(7);
    sort->UpdateGroundSortOrder();
    EXPECT_THAT(orders(), ElementsAre(7, 8, 9));
}

// Creates the notice straight from its template in the login scene, without opening it through the
// popup manager. The tests then drive it by calling SetNoticePopupInfo, which both fills and shows
// it.
class SceneNoticeTest : public UITest {
protected:
    SceneNoticeTest() {
        scene->Become(eSceneType::Login);
        SetTexts({});
        // The text that must appear in place of the server's placeholder.
        TableManager::Instance().systemLanguageDataDic["server_error_400"] = "Server error";
        GameObject* object =
            engine::Templates::Instantiate("UI/Prefabs/UIPopupNotice", uiRoot->Owner());
        notice = object->GetComponent<UIPopupNotice>();
    }
    UIPopupNotice* notice = nullptr;
};

TEST_F(SceneNoticeTest, TheServersPlaceholderTextIsReplaced) {
    // A fatal assertion cannot be used in the fixture's constructor, so the component lookup made
    // there is checked here.
    ASSERT_NE(notice, nullptr);
    EXPECT_FALSE(notice->IsShown());
    // The spaces around the placeholder must not keep it from being recognised. Ordinary text such
    // as "message" below goes through unchanged.
    notice->SetNoticePopupInfo("Error", "  MSG ", "OK", {});
    EXPECT_TRUE(notice->IsShown());
    EXPECT_EQ(notice->descriptionText->Text(), "Server error");
    // The short form carries one caption and one callback, so the right button has nothing to show
    // and is hidden.
    EXPECT_FALSE(notice->rightBtnObj->ActiveSelf());
    notice->SetNoticePopupInfo("Error", "message", "OK", {});
    EXPECT_EQ(notice->descriptionText->Text(), "message");
}

// With true, false as the last two arguments, the left button runs its callback and leaves the
// notice up, while the right one runs its own and hides it. Both taps can therefore be made on one
// notice, left first.
TEST_F(SceneNoticeTest, TwoButtonsWithTheirOwnAutoClose) {
    std::vector<std::string> ran;
    notice->SetNoticePopupInfo(
        "Quit", "Sure?", "Yes", [&ran] { ran.push_back("left"); }, "No",
        [&ran] { ran.push_back("right"); }, true, false);
    EXPECT_TRUE(notice->rightBtnObj->ActiveSelf());
    EXPECT_EQ(notice->rightBtnText->Text(), "No");
    engine.AdvanceSeconds(0.3);
    ASSERT_TRUE(Tap("UIPopupNotice/UIPopupNormal/grid/btnLeft"));
    EXPECT_THAT(ran, ElementsAre("left"));
    EXPECT_TRUE(notice->IsShown());
    ASSERT_TRUE(Tap("UIPopupNotice/UIPopupNormal/grid/btnRight"));
    EXPECT_THAT(ran, ElementsAre("left", "right"));
    EXPECT_FALSE(notice->IsShown());
    // Hidden, not destroyed: the next notice shows it again.
    notice->SetNoticePopupInfo("t", "x", "OK", {});
    EXPECT_TRUE(notice->IsShown());
}

}  // namespace
}  // namespace uitest
