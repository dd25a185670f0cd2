// The input widgets: the count stepper with hold-to-repeat, the text checks, the long press, drag
// forwarding, the auto-hiding scroll bar, the swipe detector, the particle clipper and the
// joystick.

#include <cmath>
#include <string>
#include <vector>

#include "engine/material.h"
#include "engine/widgets/panel.h"
#include "engine/widgets/touch_listener.h"
#include "ui/CorvenaScrollBar.h"
#include "ui/CustomUIClipper.h"
#include "ui/EventListenerExtension.h"
#include "ui/ICommonDraggable.h"
#include "ui/SwipeDirection.h"
#include "ui/TextInputController.h"
#include "ui/UICountController.h"
#include "ui/UIEventListenerExtension.h"
#include "ui/UIJoystick.h"
#include "ui/UITemplateKit.h"
#include "widgets_fixture.h"

namespace {

using engine::Vec2;
using widgettest::kCentre;

// The widgets are driven either by calling their handlers or by sending touches through
// engine::Input and running frames, after which counts, events and visibility are read back.
// Widgets that use their neighbours on waking are built under an inactive object, wired and only
// then activated. Delays are measured on the engine's clock, with a little slack because steps
// fall on whole frames. The virtual axes and the last swipe direction are global, so they outlive
// the single gesture that set them.
class InputWidgetTest : public widgettest::WidgetTest {
protected:
    // A stepper like the common count popup's: minus, plus, min and max buttons and the label.
    UICountController* MakeStepper() {
        engine::GameObject* stepper = engine::GameObject::Create("stepper", root);
        // An inactive object keeps the controller from waking when it is added, which happens
        // before its buttons exist.
        stepper->SetActive(false);
        auto* controller = stepper->AddComponent<UICountController>();
        controller->objMinusBtn =
            UITemplateKit::Button("btnMinus", stepper, {-150.0f, 0.0f}, {70.0f, 70.0f})->Owner();
        controller->objPlusBtn =
            UITemplateKit::Button("btnPlus", stepper, {150.0f, 0.0f}, {70.0f, 70.0f})->Owner();
        controller->objMinBtn =
            UITemplateKit::Button("btnMin", stepper, {-240.0f, 0.0f}, {80.0f, 70.0f})->Owner();
        controller->objMaxBtn =
            UITemplateKit::Button("btnMax", stepper, {240.0f, 0.0f}, {80.0f, 70.0f})->Owner();
        controller->lbCount = UITemplateKit::Label("lbCount", stepper, {}, {190.0f, 56.0f});
        stepper->SetActive(true);  // wakes with its buttons in place
        // After the callback come the starting count, the minimum and the maximum: 1, 1 and 5.
        controller->Init(
            true, [this](int count) { changes.push_back(count); }, 1, 1, 5);
        // Init() has just reported its starting count through the callback. Dropping that entry
        // lets a test see its own changes alone.
        changes.clear();
        return controller;
    }

    std::vector<int> changes;
};

// ---- count stepper ----

TEST_F(InputWidgetTest, StepperClampsAtItsEnds) {
    UICountController* stepper = MakeStepper();
    int outOfRange = 0;
    stepper->SetOutOfRangeCount([&outOfRange] { ++outOfRange; });

    stepper->Init(
        true, [this](int count) { changes.push_back(count); }, 5, 1, 5);
    EXPECT_EQ(changes, std::vector<int>{5});  // Init reports its count once
    changes.clear();

    // The count already stands at the maximum of 5. Plus leaves it there, calls the out-of-range
    // handler and still reports 5, so a listener must not take a report as proof of a change.
    stepper->OnClickedPlus();
    EXPECT_EQ(stepper->count, 5);
    EXPECT_EQ(outOfRange, 1);
    EXPECT_EQ(changes, std::vector<int>{5});  // reported even though nothing changed

    // Set directly to one above the minimum, so that a single minus reaches the end while the hold
    // is repeating.
    stepper->count = 2;
    stepper->OnPressedMinus();
    ASSERT_TRUE(stepper->IsRepeating());
    stepper->OnClickedMinus();
    EXPECT_EQ(stepper->count, 1);
    EXPECT_FALSE(stepper->IsRepeating());  // reaching the minimum ends the repeat

    stepper->OnClickedMax();
    EXPECT_EQ(stepper->count, 5);
    // Leaves a repeat running, so that the jump to the minimum has one to end.
    stepper->OnPressedPlus();
    stepper->OnClickedMin();
    EXPECT_EQ(stepper->count, 1);
    EXPECT_FALSE(stepper->IsRepeating());  // a jump ends the repeat too
    EXPECT_EQ(stepper->lbCount->Text(), "1");
}

TEST_F(InputWidgetTest, StepperShowsTheMaximumOnlyFromShowMaxCountUntilInitRewritesIt) {
    UICountController* stepper = MakeStepper();
    stepper->Init(true, nullptr, 3, 1, 10);
    // From this call on the label reads count/maximum, but Init() writes the bare number once
    // more. The label therefore goes from 3/10 to 3, and to 4/10 with the next step.
    stepper->ShowMaxCount();
    EXPECT_EQ(stepper->lbCount->Text(), "3/10");

    stepper->Init(true, nullptr, 3, 1, 10);
    EXPECT_EQ(stepper->lbCount->Text(), "3");  // a bare number until the next step
    stepper->OnClickedPlus();
    EXPECT_EQ(stepper->lbCount->Text(), "4/10");
}

TEST_F(InputWidgetTest, HoldingPlusRepeatsFasterAfterOneAndAfterTwoAndAHalfSeconds) {
    UICountController* stepper = MakeStepper();
    // The range is far wider than the roughly 70 steps of this hold, because reaching an end could
    // stop the repeat early.
    stepper->Init(true, nullptr, 0, 0, 100000);
    std::vector<double> times;
    // Set after Init(), so that the report Init() makes is not recorded as a step.
    stepper->OnChangedCount = [this, &times](int) { times.push_back(engine.Time().time); };

    const double pressedAt = engine.Time().time;
    stepper->OnPressedPlus();
    Seconds(3.5);
    stepper->OnReleasedPlus();
    const size_t steps = times.size();
    Seconds(0.5);
    EXPECT_EQ(times.size(), steps);  // releasing ends the repeat

    const double frame = 1.0 / 60.0;
    // The gaps are sorted by the time since the press. The stretches around 1.0 and 2.5 seconds
    // are left out, because a gap there can fall between two speeds.
    std::vector<double> early, middle, late;
    // Starts at 1 because a gap needs the step before it. The first step is checked separately, as
    // the delay after the press.
    for (size_t i = 1; i < times.size(); ++i) {
        const double at = times[i] - pressedAt;
        const double gap = times[i] - times[i - 1];
        EXPECT_GE(gap, frame - 1e-6) << "two steps in one frame at " << at;
        if (at < 0.95) {
            early.push_back(gap);
        } else if (at > 1.15 && at < 2.45) {
            middle.push_back(gap);
        } else if (at > 2.6) {
            late.push_back(gap);
        }
    }
    // Steps can only happen on frames, so a due time may be missed by part of a frame. One and a
    // half frames allow 25 ms.
    EXPECT_NEAR(times.front() - pressedAt, 0.2, 1.5 * frame);
    ASSERT_FALSE(early.empty());
    ASSERT_FALSE(middle.empty());
    ASSERT_FALSE(late.empty());
    for (double gap : early) {
        EXPECT_NEAR(gap, 0.2, 1.5 * frame);
    }
    for (double gap : middle) {
        EXPECT_NEAR(gap, 0.1, 1.5 * frame);
    }
    // At 60 frames a second, 0.02 s is 1.2 frames, so a single gap is one or two frames long and
    // never the interval itself. Only the average over the whole phase shows the rate.
    double lateTotal = 0.0;
    for (double gap : late) {
        EXPECT_LE(gap, 2 * frame + 1e-6);
        lateTotal += gap;
    }
    EXPECT_NEAR(lateTotal / static_cast<double>(late.size()), 0.02, 0.003);
}

TEST_F(InputWidgetTest, ATapOnThePlusButtonStepsOnceAndHoldingItRepeats) {
    UICountController* stepper = MakeStepper();
    const Vec2 plus = kCentre + Vec2{150.0f, 0.0f};

    engine::Input::Tap(plus);
    engine.RunFrames(3);
    EXPECT_EQ(stepper->count, 2);  // the click; the press was too short to repeat

    engine::Input::Press(plus);
    Seconds(0.45);  // two repeats at 0.2 and 0.4 s
    engine::Input::Release(plus);
    engine.RunFrames(2);
    EXPECT_EQ(stepper->count, 5);  // 2 + two repeats + the click of the release
    EXPECT_FALSE(stepper->IsRepeating());
}

// ---- text checks ----

TEST(TextInputControllerTest, LengthsCountUtf16UnitsAgainstTheNameRanges) {
    // The rows put the nickname limits at 3 and 10 units and the club limits at 2 and 12, both
    // ends included. A Hangul syllable is one unit but three bytes in UTF-8, so a count of bytes
    // would wrongly accept 가나 as a nickname of 6.
    struct Case {
        std::string text;
        bool nicknameOut;
        bool clubOut;
    };
    const Case cases[] = {
        {"", true, true},
        {"a", true, true},
        {"ab", true, false},
        {"abc", false, false},
        {"abcdefghij", false, false},
        {"abcdefghijk", true, false},
        {"abcdefghijkl", true, false},
        {"abcdefghijklm", true, true},
        {"가나", true, false},
        {"가나다", false, false},
        {"\U0001F600", true, false},  // an emoji outside the basic plane counts two
        {"\U0001F600a", false, false},
    };
    TextInputController controller;
    for (const Case& c : cases) {
        EXPECT_EQ(TextInputController::IsOutOfRangeNickname(c.text), c.nicknameOut) << c.text;
        EXPECT_EQ(controller.IsOutOfRangeClubName(c.text), c.clubOut) << c.text;
    }
}

TEST(TextInputControllerTest, CleanUpsRemoveSpacesLineFeedsAndCountLineFeeds) {
    // Holds one space and one line feed, so each clean-up has to remove its own character and
    // leave the other.
    const std::string text = "a b\nc";
    EXPECT_EQ(TextInputController::ReplaceSpaceText(text), "ab\nc");
    EXPECT_EQ(TextInputController::ReplaceNextLineText(text), "a bc");
    // Line feeds are counted, not lines: three lines give 2 and a single line gives 0.
    EXPECT_EQ(TextInputController::CalculateEnterText("one\ntwo\nthree", "ignored"), 2);
    EXPECT_EQ(TextInputController::CalculateEnterText("one line"), 0);
    TextInputController controller;
    // The result is returned and also kept in isEmpty. A lone space counts as text.
    EXPECT_TRUE(controller.CheckEmptyText(""));
    EXPECT_TRUE(controller.isEmpty);
    EXPECT_FALSE(controller.CheckEmptyText(" "));
}

TEST(TextInputControllerTest, EmojiOfEveryShapeGoAndOtherSymbolsStay) {
    struct Case {
        std::string in;
        std::string out;
    };
    // An emoji can be a sequence of several code points, and the sequence has to go as a whole:
    // taking out just the pictographs would leave joiners, selectors or tags behind. In the keycap
    // row the 1 and the # go with their marks while the plain 12 stays, which leaves the two
    // spaces in front of it.
    const Case cases[] = {
        {"a\U0001F600b", "ab"},                                  // a pictograph
        {"\u2764\uFE0Fok", "ok"},                                // with the variation selector
        {"\u00A9 2024", " 2024"},                                // text-style emoji too
        {"1\uFE0F\u20E3 #\u20E3 12", "  12"},                    // keycaps; plain digits stay
        {"\U0001F44D\U0001F3FD!", "!"},                          // a skin tone
        {"\U0001F1F0\U0001F1F7\U0001F1EF\U0001F1F5", ""},        // two flags
        {"x\U0001F468\u200D\U0001F469\u200D\U0001F467y", "xy"},  // a joined family
        {"\U0001F3F4\U000E0067\U000E0062\U000E0065\U000E006E\U000E0067\U000E007F.", "."},  // tags
        {"\U0001FAD6\U0001FAD7\U0001FAE0", ""},  // emoji newer than the game's own go too
        {"\u2605\u266A\u2713 \uAC00\u3042\u4E2D", "\u2605\u266A\u2713 \uAC00\u3042\u4E2D"},
        {"a\u200Db", "a\u200Db"},  // a lone joiner is no emoji
    };
    for (const Case& c : cases) {
        EXPECT_EQ(TextInputController::ReplaceEmojiText(c.in), c.out) << c.in;
    }
}

class ProfanityTest : public widgettest::WidgetTest {};

TEST_F(ProfanityTest, TheContentWordListFindsBadWordsInEveryScript) {
    TextInputController controller;
    // Matches are reported as the list spells them: BADWORD is found regardless of case and comes
    // back as badword, and 바보 is found inside the longer 바보야.
    EXPECT_TRUE(controller.CheckIllegalityText("you BADWORD, 바보야"));
    EXPECT_TRUE(controller.isBadwords);
    EXPECT_EQ(controller.badWordList, (std::vector<std::string>{"badword", "바보"}));

    EXPECT_TRUE(controller.CheckIllegalityText("この笨蛋"));
    // Each check replaces the result of the one before, so the earlier two words are gone. The
    // clean text below empties the list and resets the flag.
    EXPECT_EQ(controller.badWordList, std::vector<std::string>{"笨蛋"});

    EXPECT_FALSE(controller.CheckIllegalityText("a lovely dress"));
    EXPECT_FALSE(controller.isBadwords);
    EXPECT_TRUE(controller.badWordList.empty());
    EXPECT_FALSE(controller.CheckIllegalityText(""));
}

// ---- long press ----

class LongPressTest : public widgettest::WidgetTest {
protected:
    void SetUp() override {
        target = SpriteObject("target", {}, {200.0f, 200.0f});
        listener = engine::TouchListener::Get(*target);
        // The last argument is the hold time in milliseconds, so a press has to last half a second
        // here.
        UIEventListenerExtension::SetLongClickHandler(
            listener, [this](engine::GameObject* object) { fired.push_back(object); }, 500);
    }

    // Holds the press for `seconds`, moving `offset` from the start in the first frames.
    void Hold(double seconds, Vec2 offset) {
        engine::Input::Press(kCentre);
        // Lets the press be handled at its starting point before the finger moves, since the
        // distance is measured from there.
        engine.RunFrames(1);
        if (offset != Vec2{}) {
            engine::Input::Move(kCentre + offset);
        }
        Seconds(seconds);
        engine::Input::Release(kCentre + offset);
        engine.RunFrames(2);
    }

    engine::GameObject* target = nullptr;
    engine::TouchListener* listener = nullptr;
    std::vector<engine::GameObject*> fired;
};

TEST_F(LongPressTest, FiresAfterItsTimeWhenTheFingerStaysWithinTwentyPixels) {
    // Held 50 ms longer than needed and moved 15 pixels, which is inside the limit.
    Hold(0.55, {15.0f, 0.0f});
    ASSERT_EQ(fired.size(), 1u);
    EXPECT_EQ(fired[0], target);
}

TEST_F(LongPressTest, MovingFurtherOrLiftingEarlyGivesUpSilently) {
    // Each of these two fails in one way only. The first lasts long enough but moves 25 pixels;
    // the second stays in place but is lifted after 0.4 of the 0.5 seconds.
    Hold(0.6, {25.0f, 0.0f});
    Hold(0.4, {});
    EXPECT_TRUE(fired.empty());
    Hold(0.55, {});  // each touch-down starts afresh
    EXPECT_EQ(fired.size(), 1u);
}

TEST_F(LongPressTest, TheHandlerReplacesTheListenersPressCallback) {
    int earlier = 0;
    // Takes the place of the handler from SetUp(), and the next call then has to push it out in
    // turn.
    listener->onPress = [&earlier](bool, const engine::TouchEvent&) { ++earlier; };
    UIEventListenerExtension::SetLongClickHandler(
        listener, [this](engine::GameObject* object) { fired.push_back(object); }, 100);
    // 0.2 seconds is more than the new 100 ms but less than the 500 ms of SetUp(), so a hit can
    // only come from the new handler.
    Hold(0.2, {});
    EXPECT_EQ(earlier, 0);
    EXPECT_EQ(fired.size(), 1u);
}

// ---- drag forwarding ----

class RecordingDraggable : public engine::Component, public ICommonDraggable {
public:
    // Records the name of the object passed in, which shows that the list is told of the cell
    // being dragged and not of itself.
    void StartDrag(engine::GameObject* go) override { calls.push_back("start " + go->Name()); }
    void EndDrag(engine::GameObject* go) override { calls.push_back("end " + go->Name()); }
    void Drag(engine::GameObject* go, Vec2 delta) override {
        calls.push_back("drag " + go->Name());
        moved += delta;
    }
    std::vector<std::string> calls;
    Vec2 moved;
};

TEST_F(InputWidgetTest, DragsOfACellReachTheListBehindItOnceEach) {
    engine::GameObject* cell = SpriteObject("cell", {}, {300.0f, 100.0f});
    auto* list = engine::GameObject::Create("list", root)->AddComponent<RecordingDraggable>();
    engine::TouchListener* source = engine::TouchListener::Get(*cell);
    EventListenerExtension::PassDragEvent(source, list);
    EventListenerExtension::PassDragEvent(source, list);  // bound once all the same

    engine::Input::Drag(kCentre, kCentre + Vec2{0.0f, 90.0f}, 3);
    engine.RunFrames(6);
    // The least that a complete drag can give: a start, one movement and an end.
    ASSERT_GE(list->calls.size(), 3u);
    EXPECT_EQ(list->calls.front(), "start cell");
    EXPECT_EQ(list->calls.back(), "end cell");
    EXPECT_EQ(std::count(list->calls.begin(), list->calls.end(), "start cell"), 1);
    // The deltas add up to the finger's full path of 90 pixels. A second binding would double the
    // sum to 180.
    EXPECT_FLOAT_EQ(list->moved.y, 90.0f);

    engine::Destroy(list->Owner());
    engine.RunFrames(1);
    engine::Input::Drag(kCentre, kCentre + Vec2{0.0f, 50.0f}, 2);
    engine.RunFrames(5);  // a destroyed list is not called
}

// ---- auto-hiding scroll bar ----

TEST_F(InputWidgetTest, ScrollBarShowsWhileDraggedAndHidesOneAndAHalfSecondsAfter) {
    engine::GameObject* holder = engine::GameObject::Create("scroll", root);
    // Kept inactive until scrollBarObj is set, because waking is what hides the bar.
    holder->SetActive(false);
    auto* bar = holder->AddComponent<CorvenaScrollBar>();
    bar->scrollBarObj = SpriteObject("bar", {300.0f, 0.0f}, {10.0f, 600.0f}, holder);
    holder->SetActive(true);
    EXPECT_FALSE(bar->scrollBarObj->ActiveSelf());  // hidden at rest

    bar->OnDragStart();
    EXPECT_TRUE(bar->scrollBarObj->ActiveSelf());
    bar->OnDragEnd();
    Seconds(1.0);
    bar->OnDragEnd();  // a second end without a start: the first countdown still runs
    // 1.0 + 0.4 = 1.4 seconds after the first end, still short of 1.5; another 0.15 makes 1.55.
    // Had the second end restarted the countdown, the bar would have stayed until 2.5.
    Seconds(0.4);
    EXPECT_TRUE(bar->scrollBarObj->ActiveSelf());
    Seconds(0.15);
    EXPECT_FALSE(bar->scrollBarObj->ActiveSelf());

    bar->OnDragStart();
    bar->OnDragEnd();
    bar->OnDragStart();  // a new drag stops the countdown
    // Longer than the 1.5 second countdown, so one that was still running would have hidden the
    // bar by now.
    Seconds(2.0);
    EXPECT_TRUE(bar->scrollBarObj->ActiveSelf());
    // Hides the bar at once, without a countdown and without waiting for the drag to end.
    bar->ScrollBarHide();
    EXPECT_FALSE(bar->scrollBarObj->ActiveSelf());
}

// ---- swipe detector ----

TEST_F(InputWidgetTest, SwipesNameTheirAxisOrTheirQuadrantsDiagonal) {
    auto* swipe = engine::GameObject::Create("swipe", root)->AddComponent<SwipeDirection>();
    using E = SwipeDirection::ESwipe;
    struct Case {
        Vec2 swipe;
        E direction;
    };
    // Positive y is up. A swipe slightly off an axis still counts as that axis: (10, 3) is about
    // 17 degrees off and gives Right, while (-9, 6) at about 34 degrees is already a diagonal. (0,
    // -4) points straight down but is too short to count.
    const Case cases[] = {
        {{10.0f, 3.0f}, E::Right},     {{10.0f, 10.0f}, E::UpRight}, {{0.0f, -4.0f}, E::None},
        {{-20.0f, 4.0f}, E::Left},     {{2.0f, 30.0f}, E::Up},       {{0.0f, -30.0f}, E::Down},
        {{-7.0f, -7.0f}, E::DownLeft}, {{-9.0f, 6.0f}, E::UpLeft},   {{12.0f, -9.0f}, E::DownRight},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(swipe->Classify(c.swipe), c.direction) << c.swipe.x << "," << c.swipe.y;
    }

    // Through real touches, anywhere on the screen.
    engine::Input::Drag({100.0f, 100.0f}, {160.0f, 110.0f}, 3);
    engine.RunFrames(6);
    // The movement of (60, 10) is about 9 degrees off the axis. The result is a static member, so
    // it is shared by all detectors and stays until the next swipe replaces it.
    EXPECT_EQ(SwipeDirection::m_eDirection, E::Right);
    engine::Input::Drag({100.0f, 100.0f}, {102.0f, 97.0f}, 2);
    engine.RunFrames(5);
    EXPECT_EQ(SwipeDirection::m_eDirection, E::None);  // too short: not the previous direction
}

// ---- particle clipper ----

class ClipperTest : public widgettest::WidgetTest {
protected:
    // A clipping panel of the given clip size at a local position, under `parent`.
    engine::Panel* ClipPanel(const std::string& name, Vec2 position, Vec2 clipSize,
                             engine::GameObject* parent) {
        engine::GameObject* object = engine::GameObject::Create(name, parent);
        object->GetTransform().localPosition = position;
        auto* panel = object->AddComponent<engine::Panel>();
        panel->SetClipping(engine::Clipping::Clip);
        // The empty first argument centres the clip region on the panel's own position.
        panel->SetClipRegion({}, clipSize);
        return panel;
    }

    // Returns the same material object that the renderer list holds, so a test can read the shader
    // and the values the clipper puts on it.
    std::shared_ptr<engine::Material> Effect(engine::GameObject* parent, const char* shader) {
        engine::GameObject* object = engine::GameObject::Create("fx", parent);
        auto* materials = object->AddComponent<engine::RendererMaterials>();
        materials->materials.push_back(
            std::make_shared<engine::Material>(engine::Shader::Find(shader)));
        return materials->materials.back();
    }
};

TEST_F(ClipperTest, ParticlesGetTheClipShadersAndThePanelsAreaNarrowedByOuterPanels) {
    engine::Panel* outer = ClipPanel("outer", {0.0f, 0.0f}, {400.0f, 400.0f}, root);
    engine::Panel* inner = ClipPanel("inner", {100.0f, 150.0f}, {300.0f, 300.0f}, outer->Owner());
    auto additive = Effect(inner->Owner(), engine::Shader::kParticlesAdditive);
    auto blended = Effect(inner->Owner(), engine::Shader::kParticlesAlphaBlended);

    auto* clipper = inner->Owner()->AddComponent<CustomUIClipper>();
    engine.RunFrames(1);

    EXPECT_EQ(additive->GetShader()->Name(), "ParticlesAdditiveAreaClip");
    EXPECT_EQ(blended->GetShader()->Name(), "ParticlesAlphaBlendedAreaClip");
    // Inner: centre (460, 790) on screen, 300 wide; outer: centre (360, 640), 400 wide.
    const engine::Vec4 expected{310.0f, 640.0f, 560.0f, 840.0f};
    // Inner spans 310 to 610 across and 640 to 940 up; outer spans 160 to 560 and 440 to 840.
    // Their overlap, written as left, bottom, right, top, is 310, 640, 560, 840.
    EXPECT_EQ(additive->GetVector("_Area"), expected);
    EXPECT_EQ(blended->GetVector("_Area"), expected);
    EXPECT_EQ(additive->GetFloat("_StencilComp"), 0.0f);  // soft clipping needs no stencil

    // The area follows the panel every frame.
    inner->Owner()->GetTransform().localPosition = {0.0f, 0.0f};
    engine.RunFrames(1);
    // Inner is now centred at (360, 640) and lies wholly inside outer, so its own 300 by 300 area
    // is used without narrowing.
    EXPECT_EQ(additive->GetVector("_Area"), (engine::Vec4{210.0f, 490.0f, 510.0f, 790.0f}));
    EXPECT_TRUE(clipper->Enabled());
}

TEST_F(ClipperTest, AnOuterPanelThatDoesNotClipEndsTheNarrowing) {
    // If this panel counted, its 100 by 100 region would cut the area to 310 to 410 across and 590
    // to 690 up. The plain panel between the two ends the walk first, so inner keeps its full 300
    // by 200.
    engine::Panel* outer = ClipPanel("outer", {}, {100.0f, 100.0f}, root);
    engine::GameObject* plain = engine::GameObject::Create("plain", outer->Owner());
    plain->AddComponent<engine::Panel>();
    engine::Panel* inner = ClipPanel("inner", {}, {300.0f, 200.0f}, plain);
    // Starts with a clip shader already in place, which has to receive the area just like the
    // plain shaders that are swapped for one.
    auto material = Effect(inner->Owner(), "ParticlesAdditiveAreaClip");
    inner->Owner()->AddComponent<CustomUIClipper>();
    engine.RunFrames(1);
    EXPECT_EQ(material->GetVector("_Area"), (engine::Vec4{210.0f, 540.0f, 510.0f, 740.0f}));
}

TEST_F(ClipperTest, WithoutAClippingPanelItLogsAndStaysOff) {
    engine::GameObject* bare = engine::GameObject::Create("bare", root);
    auto* noPanel = bare->AddComponent<CustomUIClipper>();
    // No frame has run yet, so the clipper must have switched itself off while it was being added.
    EXPECT_FALSE(noPanel->Enabled());
    EXPECT_TRUE(Logged("no panel to clip"));

    // Here a panel exists but does not clip. That gives a different log entry, and the material
    // must keep its plain shader.
    engine::GameObject* flat = engine::GameObject::Create("flat", root);
    flat->AddComponent<engine::Panel>();
    auto material = Effect(flat, engine::Shader::kParticlesAdditive);
    auto* noClip = flat->AddComponent<CustomUIClipper>();
    engine.RunFrames(1);
    EXPECT_FALSE(noClip->Enabled());
    EXPECT_TRUE(Logged("Don't need to clip"));
    EXPECT_EQ(material->GetShader()->Name(), engine::Shader::kParticlesAdditive);
}

// ---- joystick ----

TEST_F(InputWidgetTest, JoystickFeedsItsAxesWithinItsRadiusAndLetsGoOnRelease) {
    engine::GameObject* stick = SpriteObject("stick", {-200.0f, -400.0f}, {200.0f, 200.0f});
    // Inactive until the thumb and the callbacks are set, so that the joystick wakes complete.
    stick->SetActive(false);
    auto* joystick = stick->AddComponent<UIJoystick>();
    joystick->sprThumb =
        SpriteObject("thumb", {}, {60.0f, 60.0f}, stick)->GetComponent<engine::Sprite>();
    // The thumb lies on top of the stick; taken out of hit testing, it cannot catch the press
    // meant for the stick.
    joystick->sprThumb->SetHitMode(engine::HitMode::Invisible);
    std::vector<std::string> events;
    joystick->OnMoveStart = [&events] { events.push_back("start"); };
    joystick->OnMoveEnd = [&events] { events.push_back("end"); };
    stick->SetActive(true);
    EXPECT_TRUE(engine::VirtualInput::AxisExists("Horizontal"));
    EXPECT_TRUE(engine::VirtualInput::AxisExists("Vertical"));

    const Vec2 centre = kCentre + Vec2{-200.0f, -400.0f};
    engine::Input::Press(centre + Vec2{30.0f, 40.0f});
    engine.RunFrames(2);
    EXPECT_TRUE(joystick->isPressed);
    // Half the width of the 200 pixel stick.
    EXPECT_FLOAT_EQ(joystick->radius, 100.0f);
    // The point (30, 40) is 50 pixels from the centre and so within the radius, which is why the
    // axes carry the offset unchanged, in pixels.
    EXPECT_FLOAT_EQ(engine::VirtualInput::GetAxis("Horizontal"), 30.0f);
    EXPECT_FLOAT_EQ(engine::VirtualInput::GetAxis("Vertical"), 40.0f);

    engine::Input::Move(centre + Vec2{0.0f, 300.0f});  // far outside: held to the rim
    engine.RunFrames(3);
    // The offset of 300 is cut to the radius of 100. The axis gives pixels, while `position` gives
    // the share of the radius: 100 / 100 = 1.
    EXPECT_FLOAT_EQ(engine::VirtualInput::GetAxis("Vertical"), 100.0f);
    EXPECT_FLOAT_EQ(joystick->position.y, 1.0f);
    EXPECT_FLOAT_EQ(joystick->sprThumb->Owner()->WorldPosition().y, centre.y + 100.0f);

    engine::Input::Release(centre + Vec2{0.0f, 300.0f});
    engine.RunFrames(2);
    // The finger was lifted far outside the stick, and that still has to end the hold and bring
    // the axes and the position back to zero.
    EXPECT_FALSE(joystick->isPressed);
    EXPECT_FLOAT_EQ(engine::VirtualInput::GetAxis("Vertical"), 0.0f);
    EXPECT_EQ(joystick->position, Vec2{});
    EXPECT_EQ(events, (std::vector<std::string>{"start", "end"}));

    // The axes are global, so the joystick has to take them away again when it is switched off.
    stick->SetActive(false);
    EXPECT_FALSE(engine::VirtualInput::AxisExists("Horizontal"));
    EXPECT_FALSE(engine::VirtualInput::AxisExists("Vertical"));
}

}  // namespace
