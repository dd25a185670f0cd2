// The common small popups: toast, notice, select, spend, count, input and confirm.

#include <gmock/gmock.h>

#include "engine/widgets/input_field.h"
#include "engine/widgets/panel.h"
#include "ui/CustomButton.h"
#include "ui/UITemplateKit.h"
#include "tutorial/IngameEvtManager.h"
#include "ui/UICountController.h"
#include "ui/UIPopupCommonConfirm.h"
#include "ui/UIPopupCommonCount.h"
#include "ui/UIPopupCommonInput.h"
#include "ui/UIPopupCommonNotice.h"
#include "ui/UIPopupCommonSelect.h"
#include "ui/UIPopupCommonSpend.h"
#include "ui_fixture.h"

namespace uitest {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

// The tests raise popups through the UI manager, drive them by taps, the back key or direct
// handler calls, and then check which callbacks ran and which children are left in the layers.
// Callbacks write to locals captured by reference, so both their order and their number can be
// compared. Two pieces of manager state matter: the commonSelectPopup slot, which the notice,
// select and input popups use, and the popup stack, where the confirm popup lives. Where a popup
// is destroyed or starts up over a frame, a test runs one before it looks at the result.
class CommonPopupTest : public UITest {
protected:
    // Opened in the constructor, so a test body starts with a current page. The test for the state
    // before any page has to undo this with Clear().
    CommonPopupTest() { Open(eUIPage::UIMainLobby); }
};

TEST_F(CommonPopupTest, ASecondToastReplacesTheFirstAtOnce) {
    ui().SetToastPopup("first");
    ui().SetToastPopup("second");
    // No frame has run since either call, so the second toast must have pushed the first out
    // within its own call.
    EXPECT_THAT(LayerChildren("TOAST"), ElementsAre("UIPopupToastMsg"));
    EXPECT_EQ(LabelText("TOAST/UIPopupToastMsg/sprBG/lbMsg"), "second");
    // Its fade ends it.
    engine.AdvanceSeconds(2.2);
    EXPECT_THAT(LayerChildren("TOAST"), IsEmpty());
}

TEST_F(CommonPopupTest, NoticeShowsDefaultsKeepsTheBackKeyOffAndClosesOnlyByItsButton) {
    int confirmed = 0;
    UIPopup* first = ui().SetCommonNoticePopup("", "first text", "", [&confirmed] { ++confirmed; });
    UIPopup* second = ui().SetCommonNoticePopup("Title", "second text", "Go", {});
    ASSERT_NE(first, nullptr);
    // The slot points at the latest notice, but opening that one does not remove the earlier one:
    // both stay in the layer.
    EXPECT_EQ(ui().commonSelectPopup.Get(), second);
    EXPECT_THAT(LayerChildren("Popup"), ElementsAre("UIPopupCommonNotice", "UIPopupCommonNotice"));
    EXPECT_EQ(dynamic_cast<UIPopupCommonNotice*>(first)->lbTitle->Text(), "Notice");
    EXPECT_EQ(dynamic_cast<UIPopupCommonNotice*>(first)->lbButton->Text(), "OK");
    EXPECT_EQ(dynamic_cast<UIPopupCommonNotice*>(second)->lbButton->Text(), "Go");
    EXPECT_FALSE(ui().isEnableAndroidBackButton);

    PressBack();  // not read while a notice is open
    EXPECT_EQ(LayerChildren("Popup").size(), 2u);

    first->OnClickConfirm();
    engine.RunFrames(1);
    EXPECT_EQ(confirmed, 1);
    EXPECT_EQ(ui().commonSelectPopup.Get(), second);  // the older one was not in the slot
    second->OnClickConfirm();
    engine.RunFrames(1);
    EXPECT_THAT(LayerChildren("Popup"), IsEmpty());
    // With the notice in the slot closed as well, the slot is empty and the back key works again.
    EXPECT_FALSE(ui().commonSelectPopup);
    EXPECT_TRUE(ui().isEnableAndroidBackButton);
}

// A popup under the notice whose list sorts above the layer (as every scroll panel of a popup
// does) must not take the notice's taps: the notice goes above every panel of its layer.
TEST_F(CommonPopupTest, ANoticeOverAPopupsScrollPanelTakesItsOwnTaps) {
    engine::GameObject* layer = uiRoot->Owner()->FindChild("Popup");
    engine::GameObject* under = engine::GameObject::Create("UIPopupUnder", layer);
    engine::GameObject* list = engine::GameObject::Create("ScrollView", under);
    auto* panel = list->AddComponent<engine::Panel>();
    UITemplateKit::SortAboveEnclosingPanel(*panel);
    int listTaps = 0;
    // The cell is 720 by 1280 so that it lies over the area of the notice's button. If the list
    // sorted above the notice, the tap would raise listTaps and leave confirmed at 0.
    CustomButton* cover = UITemplateKit::Button("cell", list, {0.0f, 0.0f}, {720.0f, 1280.0f}, "lbCell");
    cover->AddEvent([&listTaps](int) { ++listTaps; }, 0);
    int confirmed = 0;
    ASSERT_NE(ui().SetCommonNoticePopup("t", "x", "", [&confirmed] { ++confirmed; }), nullptr);
    engine.RunFrames(1);
    // A tap is sent instead of calling OnClickConfirm() directly, because the question is which
    // panel receives the touch.
    ASSERT_TRUE(Tap("Popup/UIPopupCommonNotice/UIPopupNormal/btnConfirm"));
    EXPECT_EQ(confirmed, 1);
    EXPECT_EQ(listTaps, 0);
}

TEST_F(CommonPopupTest, NoticeNeedsThePopupLayer) {
    engine::Destroy(uiRoot->Owner()->FindChild("Popup"));
    engine.RunFrames(1);
    // Without its layer the call gives null instead of a popup, so a caller that uses the result
    // has to be ready for that.
    EXPECT_EQ(ui().SetCommonNoticePopup("t", "x", "", {}), nullptr);
}

// Which actions run, in which order, for each way a select popup ends.
TEST_F(CommonPopupTest, SelectRunsItsCancelActionOnEveryClose) {
    const std::string row = "Popup/UIPopupCommonSelect/UIPopupNormal/grid/";
    // One way to end the popup: `end` performs it and `expected` is the exact order of the
    // callbacks. Without a confirm action the popup shows one button, and tapping it runs the
    // cancel action alone.
    struct Case {
        const char* name;
        bool withConfirm;
        std::function<void()> end;
        std::vector<std::string> expected;
        bool cancelShown;
    };
    // A tapped confirm runs both actions, confirm first. A cancel action given to this popup
    // therefore has to be fit to run after a confirm too.
    const Case cases[] = {
        {"confirm tapped",
         true,
         [&] { EXPECT_TRUE(Tap(row + "btnConfirm")); },
         {"confirm", "cancel"},
         true},
        {"cancel tapped", true, [&] { EXPECT_TRUE(Tap(row + "btnCancel")); }, {"cancel"}, true},
        {"back key", true, [] { UIManager::Instance().BackButtonAction(); }, {"cancel"}, true},
        {"the one button, centred, tapped",
         false,
         [&] { EXPECT_TRUE(Tap(row + "btnConfirm")); },
         {"cancel"},
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Fresh for each case, so an entry can only come from the popup of that case.
        std::vector<std::string> ran;
        UIAction confirm;
        if (c.withConfirm) {
            confirm = [&ran] { ran.push_back("confirm"); };
        }
        auto* popup = dynamic_cast<UIPopupCommonSelect*>(
            ui().SetCommonSelectPopup("", "text", confirm, [&ran] { ran.push_back("cancel"); }));
        ASSERT_NE(popup, nullptr);
        EXPECT_EQ(popup->lbTitle->Text(), "Notice");
        EXPECT_EQ(popup->lbConfirm->Text(), "OK");
        EXPECT_EQ(popup->btnCancel->Owner()->ActiveSelf(), c.cancelShown);
        engine.AdvanceSeconds(0.3);  // the window's opening scale has ended
        c.end();
        engine.RunFrames(1);
        EXPECT_EQ(ran, c.expected);
        EXPECT_THAT(LayerChildren("Popup"), IsEmpty());
    }
}

TEST_F(CommonPopupTest, SelectButtonsCanBeRelabelled) {
    // The texts are set first because the by-key call looks its labels up: btn_yes must come out
    // as "Yes".
    SetTexts({{"btn_yes", "Yes"}, {"btn_no", "No"}});
    auto* popup = dynamic_cast<UIPopupCommonSelect*>(ui().SetCommonSelectPopup("t", "x", [] {}));
    popup->SetButtonLabelByKey("btn_yes", "btn_no");
    EXPECT_EQ(popup->lbConfirm->Text(), "Yes");
    EXPECT_EQ(popup->lbCancel->Text(), "No");
    // The by-text call shows its strings as they are and replaces the labels set by key.
    popup->SetButtonLabelByText("Sure", "Never");
    EXPECT_EQ(popup->lbConfirm->Text(), "Sure");
    EXPECT_EQ(popup->lbCancel->Text(), "Never");
}

TEST_F(CommonPopupTest, SelectBeforeAnyPageRunsBothActionsFromTheNoticeButton) {
    // Takes away the page the constructor opened, which the next line confirms.
    ui().Clear();
    ASSERT_FALSE(ui().GetCurrentUIBaseInfo());
    std::vector<std::string> ran;
    UIPopup* shown = ui().SetCommonSelectPopup(
        "Title", "text", [&ran] { ran.push_back("confirm"); }, [&ran] { ran.push_back("cancel"); });
    // The select request comes back as a notice here, so code that keeps the returned pointer must
    // not assume the select type.
    auto* notice = dynamic_cast<UIPopupCommonNotice*>(shown);
    ASSERT_NE(notice, nullptr);
    EXPECT_EQ(notice->lbButton->Text(), "OK");
    EXPECT_EQ(notice->lbDesc->Text(), "text");
    engine.AdvanceSeconds(0.3);
    ASSERT_TRUE(Tap("Popup/UIPopupCommonNotice/UIPopupNormal/btnConfirm"));
    // The notice has a single button, so that button carries both actions, in the same order as a
    // confirmed select popup.
    EXPECT_EQ(ran, (std::vector<std::string>{"confirm", "cancel"}));
}

TEST_F(CommonPopupTest, SpendShowsThePriceGroupedAndRunsCancelAfterConfirm) {
    std::vector<std::string> ran;
    auto* popup = dynamic_cast<UIPopupCommonSpend*>(ui().SetCommonSpendPopup(
        "Buy", "Really?", eWealthType::coin, 1234567, [&ran] { ran.push_back("confirm"); },
        [&ran] { ran.push_back("cancel"); }));
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->lbPrice->Text(), "1,234,567");
    EXPECT_EQ(popup->lbConfirm->Text(), "OK");
    EXPECT_EQ(popup->lbCancel->Text(), "Cancel");
    engine.AdvanceSeconds(0.3);
    ASSERT_TRUE(Tap("Popup/UIPopupCommonSpend/UIPopupNormal/grid/btnConfirm"));
    // As with the select popup, the cancel action follows a confirm and is not kept for refusals.
    EXPECT_EQ(ran, (std::vector<std::string>{"confirm", "cancel"}));
    EXPECT_THAT(LayerChildren("Popup"), IsEmpty());
}

TEST_F(CommonPopupTest, SapphireUseOpensTheSpendPopupForThePool) {
    // With `total` set the sentence names no pool; without it, `paid` chooses between the paid and
    // the free wording. The amount 1500 appears grouped as "1,500" in the sentence and in the
    // price.
    struct Case {
        bool paid;
        bool total;
        const char* text;
    };
    for (const Case& c :
         {Case{true, true, "Use 1,500 sapphires?"}, Case{true, false, "Use 1,500 paid sapphires?"},
          Case{false, false, "Use 1,500 free sapphires?"}}) {
        SCOPED_TRACE(c.text);
        bool passed = false;
        auto* popup = dynamic_cast<UIPopupCommonSpend*>(
            ui().SetSapphireUsePopup(c.paid, c.total, 1500, [&passed] { passed = true; }));
        ASSERT_NE(popup, nullptr);
        EXPECT_EQ(popup->lbTitle->Text(), "Notice");
        EXPECT_EQ(popup->lbDesc->Text(), c.text);
        EXPECT_EQ(popup->lbPrice->Text(), "1,500");
        // The handler runs the callback before it returns, so no frame is needed before the check.
        popup->OnClickConfirm();
        EXPECT_TRUE(passed);
    }
}

TEST_F(CommonPopupTest, CountOfZeroOnlyShowsTheToast) {
    std::vector<int> chosen;
    auto* popup = dynamic_cast<UIPopupCommonCount*>(
        ui().SetCommonCountPopup("Use", "How many?", 0, [&chosen](int n) { chosen.push_back(n); }));
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->lbOwned->Text(), "Owned: 0");
    EXPECT_EQ(popup->lbConfirm->Text(), "OK");
    popup->countController->OnClickedPlus();  // capped at the owned count
    popup->OnClickConfirm();
    engine.RunFrames(1);
    // Confirming a count of 0 neither calls back nor closes the popup; it only raises the toast.
    EXPECT_TRUE(chosen.empty());
    EXPECT_EQ(LabelText("TOAST/UIPopupToastMsg/sprBG/lbMsg"), "Choose at least one");
    EXPECT_THAT(LayerChildren("Popup"), ElementsAre("UIPopupCommonCount"));
}

TEST_F(CommonPopupTest, CountConfirmsTheChosenCountThroughTheStepperButtons) {
    std::vector<int> chosen;
    auto* popup = dynamic_cast<UIPopupCommonCount*>(
        ui().SetCommonCountPopup("Use", "How many?", 5, [&chosen](int n) { chosen.push_back(n); }));
    engine.AdvanceSeconds(0.3);
    const std::string stepper = "Popup/UIPopupCommonCount/UIPopupNormal/countController/";
    ASSERT_TRUE(Tap(stepper + "btnPlus"));
    ASSERT_TRUE(Tap(stepper + "btnPlus"));
    // Max sets the count to 5 whatever the two plus taps made of it, and the minus after it gives
    // 4.
    ASSERT_TRUE(Tap(stepper + "btnMax"));
    ASSERT_TRUE(Tap(stepper + "btnMinus"));
    EXPECT_EQ(popup->countController->count, 4);
    // The label is checked apart from the field, so a count that changes without being redrawn is
    // noticed.
    EXPECT_EQ(LabelText(stepper + "lbCount"), "4");
    ASSERT_TRUE(Tap("Popup/UIPopupCommonCount/UIPopupNormal/btnConfirm"));
    EXPECT_EQ(chosen, (std::vector<int>{4}));
    EXPECT_THAT(LayerChildren("Popup"), IsEmpty());
}

TEST_F(CommonPopupTest, InputRefusesTheCharacterPastItsMaximum) {
    std::vector<std::string> typed;
    auto* popup = dynamic_cast<UIPopupCommonInput*>(ui().SetCommonInputPoup(
        "Name", "Type it", [&typed](const std::string& t) { typed.push_back(t); }, 20, 0));
    // The popup's start step runs in this frame and empties the field, so text inserted earlier
    // would be lost.
    engine.RunFrames(1);
    engine::InputField* field = popup->input.Get();
    field->Focus();
    // The letters a to t are exactly 20 characters, which is still allowed, so the field keeps the
    // focus.
    field->Insert("abcdefghijklmnopqrst");
    EXPECT_EQ(field->Text(), "abcdefghijklmnopqrst");
    EXPECT_TRUE(field->IsFocused());
    // The 21st character is refused: the text stays as it was and the field loses the focus as
    // well.
    field->Insert("u");
    EXPECT_EQ(field->Text(), "abcdefghijklmnopqrst");
    EXPECT_FALSE(field->IsFocused());
    popup->OnClickConfirm();
    EXPECT_EQ(typed, (std::vector<std::string>{"abcdefghijklmnopqrst"}));
}

TEST_F(CommonPopupTest, InputRemovesSpacesAndEmojiAsTheyAreTyped) {
    auto* popup = dynamic_cast<UIPopupCommonInput*>(ui().SetCommonInputPoup(
        "Name", "", [](const std::string&) {}, 20, 0));
    engine.RunFrames(1);
    engine::InputField* field = popup->input.Get();
    field->Focus();
    // The face is one character written as four UTF-8 bytes. The literal is split after it because
    // c is a hex digit and would otherwise be read as part of the last escape.
    field->Insert(
        "a b\xF0\x9F\x98\x80"
        "c");  // a, space, b, grinning face, c
    EXPECT_EQ(field->Text(), "abc");
    EXPECT_FALSE(popup->lbPlaceholder->Owner()->ActiveSelf());
}

TEST_F(CommonPopupTest, InputChecksItsMinimumWhenConfirmed) {
    std::vector<std::string> typed;
    auto* popup = dynamic_cast<UIPopupCommonInput*>(ui().SetCommonInputPoup(
        "Name", "", [&typed](const std::string& t) { typed.push_back(t); }, 10, 2));
    engine.RunFrames(1);
    // The start step already picks the inactive look, since an empty field is below the minimum of
    // 2.
    EXPECT_FALSE(popup->objConfirmActive->ActiveSelf());
    engine::InputField* field = popup->input.Get();
    field->Focus();
    // Every keystroke is kept though the text is still too short.
    field->Insert("a");
    EXPECT_EQ(field->Text(), "a");
    // Called directly, so the minimum has to be enforced in the handler and not just by the look
    // of the button. With 1 of 2 characters nothing is passed on and the popup stays open.
    popup->OnClickConfirm();
    EXPECT_TRUE(typed.empty());
    EXPECT_THAT(LayerChildren("Popup"), ElementsAre("UIPopupCommonInput"));
    field->Insert("b");
    // The second character reaches the minimum, and the two looks of the button change places.
    EXPECT_TRUE(popup->objConfirmActive->ActiveSelf());
    EXPECT_FALSE(popup->objConfirmInactive->ActiveSelf());
    popup->OnClickConfirm();
    engine.RunFrames(1);
    EXPECT_EQ(typed, (std::vector<std::string>{"ab"}));
    EXPECT_THAT(LayerChildren("Popup"), IsEmpty());
}

TEST_F(CommonPopupTest, InputDestroysTheSlotsPopupWithoutItsCancel) {
    bool cancelled = false;
    // An ordinary close of this popup would run its cancel action. The input popup takes over the
    // slot and must remove it without going through that close.
    ui().SetCommonSelectPopup(
        "t", "x", [] {}, [&cancelled] { cancelled = true; });
    UIPopup* input = ui().SetCommonInputPoup(
        "t", "x", [](const std::string&) {}, 10, 0);
    engine.RunFrames(1);
    EXPECT_FALSE(cancelled);
    EXPECT_THAT(LayerChildren("Popup"), ElementsAre("UIPopupCommonInput"));
    EXPECT_EQ(ui().commonSelectPopup.Get(), input);
    // Closing it runs nothing and empties the slot.
    input->OnClose();
    engine.RunFrames(1);
    EXPECT_FALSE(ui().commonSelectPopup);
}

TEST_F(CommonPopupTest, InputOpensWithoutPublishingAndResetsItsField) {
    std::vector<std::string> events;
    // Registered before the popup opens, since an event published while it opens would otherwise
    // be missed.
    IngameEvtManager::Instance().AddListener(eEvtType::OpenPopup, "t",
                                             [&events](const std::vector<std::string>& p) {
                                                 events.push_back(p[1]);
                                                 return false;
                                             });
    auto* popup = dynamic_cast<UIPopupCommonInput*>(ui().SetCommonInputPoup(
        "t", "x", [](const std::string&) {}, 10, 0));
    // Written before the first frame, so that the start step has something to clear.
    popup->input->SetText("left over");
    engine.RunFrames(1);
    EXPECT_TRUE(events.empty());
    EXPECT_EQ(popup->input->Text(), "");
    // The active and the inactive look have a label each, and both need the default text.
    EXPECT_EQ(popup->lbConfirmActive->Text(), "OK");
    EXPECT_EQ(popup->lbConfirmInactive->Text(), "OK");
    EXPECT_TRUE(popup->lbPlaceholder->Owner()->ActiveSelf());
}

TEST_F(CommonPopupTest, ConfirmIsAStackPopupThatRunsActionsOnlyFromItsButtons) {
    std::vector<std::string> ran;
    // Opens the same popup with either value of `record`. Both rounds write to the one `ran`
    // vector.
    auto open = [this, &ran](bool record) {
        return ui().SetCommonConfirmPopup(
            "Title", "Text", [&ran] { ran.push_back("confirm"); },
            [&ran] { ran.push_back("cancel"); }, record);
    };
    UIPopup* popup = open(true);
    ASSERT_EQ(ui().GetCurrentPopupInstance<UIPopup>(), popup);
    auto* typed = dynamic_cast<UIPopupCommonConfirm*>(popup);
    EXPECT_EQ(typed->lbTitle->Text(), "Title");
    EXPECT_EQ(typed->lbConfirm->Text(), "OK");
    EXPECT_EQ(typed->lbCancel->Text(), "Cancel");
    // Opened with `record` true, the popup is entered in the current page's popupDic.
    EXPECT_EQ(ui().GetCurrentUIBaseInfo()->popupDic.count(eUIPopup::UIPopupCommonConfirm), 1u);
    engine.AdvanceSeconds(0.3);
    ASSERT_TRUE(Tap("Popup/UIPopupCommonConfirm/UIPopupNormal/grid/btnConfirm"));
    // The cancel action does not follow a confirm here, unlike in the select and spend popups, so
    // moving a caller from one kind to another changes which actions it gets.
    EXPECT_EQ(ran, (std::vector<std::string>{"confirm"}));
    EXPECT_EQ(ui().GetCurrentPopupInstance<UIPopup>(), nullptr);

    popup = open(false);
    PressBack();
    // The back key closed the popup but ran neither action: the one entry is still that of the
    // first round.
    EXPECT_EQ(ran, (std::vector<std::string>{"confirm"}));
    EXPECT_EQ(ui().GetCurrentPopupInstance<UIPopup>(), nullptr);
}

TEST_F(CommonPopupTest, ConfirmDoesNotCloseThePopupItsActionOpened) {
    UIPopup* confirm = ui().SetCommonConfirmPopup(
        "t", "x", [this] { ui().AddPopup(eUIPopup::UIPopupHint, {}, false); }, {}, false);
    // The action opens the hint while the confirm popup is still handling its click. The popup has
    // to close itself and not whatever is on top of the stack by then, or the hint would vanish at
    // once.
    confirm->OnClickConfirm();
    engine.RunFrames(1);
    ASSERT_NE(Popup(), nullptr);
    EXPECT_EQ(Popup()->popupEnum(), eUIPopup::UIPopupHint);
}

TEST_F(CommonPopupTest, CommonPopupsSurvivePageChanges) {
    ui().SetCommonNoticePopup("t", "x", "", {});
    // The notice belongs to no page, so neither the opening nor the closing of the shop may take
    // it away.
    Open(eUIPage::UIShop);
    Page()->OnClose();
    engine.RunFrames(1);
    EXPECT_THAT(LayerChildren("Popup"), ElementsAre("UIPopupCommonNotice"));
}

}  // namespace
}  // namespace uitest
