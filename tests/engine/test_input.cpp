/*
 * Plays touches and keys into the engine and checks which widget answers, from overlapping buttons
 * to cancelled fingers and double clicks. A press, move, release, tap or key is queued by its
 * Input call and takes effect while a frame runs, so a test queues, runs frames, then reads its
 * counters. ClearTouches is the exception and acts inside the call. Buttons add to counters held
 * by the test, which must live as long as a tap can reach the button. Table tests give each case a
 * new page, as leftover widgets would lie under the same finger.
 */
#include <algorithm>
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/input.h"
#include "engine/widgets/panel.h"
#include "engine/widgets/scroll_view.h"
#include "engine/widgets/touch_listener.h"
#include "engine/widgets/widget_tree.h"
#include "test_widget_fixture.h"

using engine::Button;
using engine::GameObject;
using engine::HitMode;
using engine::Input;
using engine::Key;
using engine::Panel;
using engine::TouchListener;
using engine::Vec2;

namespace {

class InputTest : public enginetest::UiTest {
protected:
    // A fresh page for each case of a table; the old one goes at the end of this frame.
    GameObject* NewPage() {
        // The frame has to run before the new page is made. Until then the old buttons still cover
        // the same spot, answer to the same path and add to counters of a loop pass that is over.
        if (page != nullptr) {
            engine::Destroy(page);
            engine.RunFrames(1);
        }
        page = GameObject::Create("Page", RootObject());
        return page;
    }
    // A panel that is a sorting root, of the given sorting order.
    static GameObject* Root(GameObject* parent, const char* name, int order) {
        // The order given here is weighed against other roots and against plain panels outside
        // every root. Orders set further inside the root count among its own parts.
        GameObject* object = GameObject::Create(name, parent);
        auto* panel = object->AddComponent<Panel>();
        panel->SetSortingOrder(order);
        panel->SetSortingRoot(true);
        return object;
    }
    // Null until the first NewPage. The object tree owns the page, so a test leaves its
    // destruction to NewPage, which would otherwise destroy it through a stale pointer.
    GameObject* page = nullptr;
};

// Both buttons of a case cover the same box and the tap at (10, 10) lies in both, so one counter
// must reach 1 while the other stays 0. Each case sets the rule under test against a weaker one
// that would pick the other button.
TEST_F(InputTest, TapGoesToTheTopmostOfOverlappingButtons) {
    struct Case {
        const char* what;
        std::function<void(GameObject* page, int& a, int& b)> build;
        bool aWins;
    };
    const std::vector<Case> cases = {
        {"higher depth on top, though built first",
         [this](GameObject* p, int& a, int& b) {
             // Depth 5 against 1: sibling order, which favours b here, settles only equal depths.
             ButtonBox(p, "a", {0, 0}, {100, 100}, a, 5);
             ButtonBox(p, "b", {0, 0}, {100, 100}, b, 1);
         },
         true},
        {"equal depth: the later sibling",
         [this](GameObject* p, int& a, int& b) {
             ButtonBox(p, "a", {0, 0}, {100, 100}, a);
             ButtonBox(p, "b", {0, 0}, {100, 100}, b);
         },
         false},
        {"equal depth: a child over its parent",
         [this](GameObject* p, int& a, int& b) {
             // Neither button is given a depth, so nesting alone decides and the child b lies over
             // a.
             Button* parent = ButtonBox(p, "a", {0, 0}, {100, 100}, a);
             ButtonBox(parent->Owner(), "b", {0, 0}, {100, 100}, b);
         },
         false},
        {"a panel's depth lifts everything in it over a deeper widget",
         [this](GameObject* p, int& a, int& b) {
             // Widget depths 0 and 100 would favour b, but they are compared within one panel.
             // Between the two panels 3 beats 0, so a wins.
             GameObject* high = GameObject::Create("high", p);
             high->AddComponent<Panel>()->SetDepth(3);
             GameObject* low = GameObject::Create("low", p);
             low->AddComponent<Panel>()->SetDepth(0);
             ButtonBox(high, "a", {0, 0}, {100, 100}, a, 0);
             ButtonBox(low, "b", {0, 0}, {100, 100}, b, 100);
         },
         true},
        {"sorting order beats panel depth",
         [this](GameObject* p, int& a, int& b) {
             // The first panel has order 1 and no depth set, the second depth 10 and no order set.
             // Order is compared first, so the 10 is not reached.
             GameObject* first = GameObject::Create("first", p);
             first->AddComponent<Panel>()->SetSortingOrder(1);
             GameObject* second = GameObject::Create("second", p);
             second->AddComponent<Panel>()->SetDepth(10);
             ButtonBox(first, "a", {0, 0}, {100, 100}, a);
             ButtonBox(second, "b", {0, 0}, {100, 100}, b);
         },
         true},
        {"the higher sorting root wins, whatever orders lie inside the lower one",
         [this](GameObject* p, int& a, int& b) {
             // The 3000 ranks menu among the parts of the root "low". Against the other root low
             // counts with its own 0, which loses to 200.
             GameObject* low = Root(p, "low", 0);
             GameObject* menu = GameObject::Create("menu", low);
             menu->AddComponent<Panel>()->SetSortingOrder(3000);
             ButtonBox(menu, "b", {0, 0}, {100, 100}, b, 50);
             ButtonBox(Root(p, "high", 200), "a", {0, 0}, {100, 100}, a);
         },
         true},
        {"a plain panel outside every root is placed among the roots by its order",
         [this](GameObject* p, int& a, int& b) {
             // Here 300 meets the layer's 200 and wins. The inner panel's 5000 stays inside the
             // layer and does not lift b over a.
             GameObject* top = GameObject::Create("top", p);
             top->AddComponent<Panel>()->SetSortingOrder(300);
             ButtonBox(top, "a", {0, 0}, {100, 100}, a);
             GameObject* inner = GameObject::Create("inner", Root(p, "layer", 200));
             inner->AddComponent<Panel>()->SetSortingOrder(5000);
             ButtonBox(inner, "b", {0, 0}, {100, 100}, b);
         },
         true},
        {"a root inside a root leaves the outer one's order",
         [this](GameObject* p, int& a, int& b) {
             // If the pointer were held inside its page it would count with the page's 0 and lose
             // to the popup's 200. As a root of its own it competes with 12000.
             ButtonBox(Root(Root(p, "page", 0), "pointer", 12000), "a", {0, 0}, {100, 100}, a);
             ButtonBox(Root(p, "popup", 200), "b", {0, 0}, {100, 100}, b);
         },
         true},
        {"inside a root its parts keep their own order",
         [this](GameObject* p, int& a, int& b) {
             // Both buttons share the root of order 200, so the parts are compared: the inner
             // panel's 3000 puts a over b, although b has widget depth 100.
             GameObject* layer = Root(p, "layer", 200);
             GameObject* high = GameObject::Create("high", layer);
             high->AddComponent<Panel>()->SetSortingOrder(3000);
             ButtonBox(high, "a", {0, 0}, {100, 100}, a);
             ButtonBox(layer, "b", {0, 0}, {100, 100}, b, 100);
         },
         true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        int a = 0;
        int b = 0;
        c.build(NewPage(), a, b);
        TapAt({10, 10});
        EXPECT_EQ(a, c.aWins ? 1 : 0);
        EXPECT_EQ(b, c.aWins ? 0 : 1);
        // What takes the tap is what is drawn on top.
        const std::vector<engine::Widget*> drawn = engine::WidgetTree::DrawOrder();
        // Gives the place of the first widget whose object has this name, so names must be unique
        // within a case. A name that is not drawn gives drawn.size(), which is greater than any
        // real place.
        const auto at = [&drawn](const char* name) {
            return std::find_if(drawn.begin(), drawn.end(),
                                [name](const engine::Widget* w) { return w->Owner()->Name() == name; }) -
                   drawn.begin();
        };
        // The list runs from back to front, so the greater index is the widget drawn on top.
        EXPECT_EQ(at("a") > at("b"), c.aWins);
    }
}

// A large button lies under a smaller one, and each case puts the smaller one out of use in
// another way. The tap at (0, 0) is inside both, so the counter of the lower button tells whether
// the touch was let through.
TEST_F(InputTest, UnclickableButtonsNeverClickAndLetTheTouchThroughUnlessTheyConsume) {
    struct Case {
        const char* what;
        std::function<void(Button& top)> change;
        bool belowClicks;
    };
    const std::vector<Case> cases = {
        {"disabled button", [](Button& b) { b.SetIsEnabled(false); }, true},
        {"disabled component", [](Button& b) { b.SetEnabled(false); }, true},
        {"inactive object", [](Button& b) { b.Owner()->SetActive(false); }, true},
        {"hidden widget", [](Button& b) { engine::Widget::On(*b.Owner())->SetVisible(false); },
         true},
        {"hidden panel above",
         [](Button& b) { Panel::On(*b.Owner()->Parent())->SetVisible(false); }, true},
        {"disabled button set to consume",
         [](Button& b) {
             // Consume keeps the touch although the button is disabled, so neither counter moves.
             // Without it this would be the first case, where the tap falls through.
             b.SetIsEnabled(false);
             engine::Widget::On(*b.Owner())->SetHitMode(HitMode::Consume);
         },
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        GameObject* p = NewPage();
        int below = 0;
        int top = 0;
        ButtonBox(p, "below", {0, 0}, {400, 400}, below);
        // The popup has two uses: depth 5 puts its button over the one below, and it is the parent
        // panel that the "hidden panel above" case switches off.
        GameObject* popup = GameObject::Create("popup", p);
        popup->AddComponent<Panel>()->SetDepth(5);
        Button* topButton = ButtonBox(popup, "top", {0, 0}, {100, 100}, top);
        c.change(*topButton);
        TapAt({0, 0});
        EXPECT_EQ(top, 0);
        EXPECT_EQ(below, c.belowClicks ? 1 : 0);
    }
}

// Alpha is a look: a touch area drawn fully transparent, by its own alpha or a panel's above it,
// is left out of the drawing but keeps taking taps in its place in the depth order, over what lies
// below and under what lies above.
TEST_F(InputTest, ATransparentTouchAreaTakesTapsInItsDepthOrder) {
    struct Case {
        const char* what;
        std::function<void(Button& area)> fade;
    };
    const std::vector<Case> cases = {
        {"its own alpha", [](Button& b) { engine::Widget::On(*b.Owner())->SetAlpha(0.0f); }},
        {"a panel's alpha above", [](Button& b) { Panel::On(*b.Owner()->Parent())->SetAlpha(0.0f); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        GameObject* p = NewPage();
        int below = 0;
        int area = 0;
        int above = 0;
        // Boxes are centred on their position: below spans -200 to 200 on both axes, area -100 to
        // 100, above 60 to 100. So (0, 0) lies in the first two and (80, 80) in all three, which
        // lets two taps test both sides of the area.
        ButtonBox(p, "below", {0, 0}, {400, 400}, below);
        GameObject* popup = GameObject::Create("popup", p);
        popup->AddComponent<Panel>()->SetDepth(5);
        Button* areaButton = ButtonBox(popup, "area", {0, 0}, {200, 200}, area);
        GameObject* top = GameObject::Create("top", p);
        top->AddComponent<Panel>()->SetDepth(9);
        ButtonBox(top, "above", {80, 80}, {40, 40}, above);
        c.fade(*areaButton);
        // Asked for straight after the fade, to show that the area is really absent from the
        // drawing before the taps show that it is still hit.
        const std::vector<engine::Widget*> drawn = engine::WidgetTree::DrawOrder();
        EXPECT_EQ(std::find(drawn.begin(), drawn.end(), engine::Widget::On(*areaButton->Owner())),
                  drawn.end());

        TapAt({0, 0});
        EXPECT_EQ(area, 1);
        EXPECT_EQ(below, 0) << "the transparent area does not let the tap through";
        TapAt({80, 80});
        EXPECT_EQ(above, 1);
        EXPECT_EQ(area, 1) << "what is above it still comes first";
        ASSERT_TRUE(Input::TapObject("UI Root/Page/popup/area"));
        // Two frames let the queued press and release both arrive. The path leads to the middle of
        // the area, which the button above does not cover.
        engine.RunFrames(2);
        EXPECT_EQ(area, 2) << "a tap by path finds it too";
    }
}

// A bar faded out by hand must not catch taps, though a transparent touch area does: the panel's
// switch, not its alpha, takes its subtree out of the hit test, and drawing is left to the alpha.
TEST_F(InputTest, APanelThatTakesNoTouchesLetsTapsThroughToWhatIsBelow) {
    GameObject* p = NewPage();
    int below = 0;
    int bar = 0;
    ButtonBox(p, "below", {0, 0}, {400, 400}, below);
    GameObject* hud = GameObject::Create("hud", p);
    auto* panel = hud->AddComponent<Panel>();
    panel->SetDepth(5);
    Button* barButton = ButtonBox(hud, "bar", {0, 0}, {200, 200}, bar);
    // The alpha is left alone here, so the switch is the only thing that can keep the bar from the
    // tap.
    panel->SetTakesTouches(false);
    TapAt({0, 0});
    EXPECT_EQ(bar, 0);
    EXPECT_EQ(below, 1);
    const std::vector<engine::Widget*> drawn = engine::WidgetTree::DrawOrder();
    EXPECT_NE(std::find(drawn.begin(), drawn.end(), engine::Widget::On(*barButton->Owner())),
              drawn.end())
        << "it still draws";
    // Switching it back on restores the bar's place over the button: bar goes to 1 while below
    // stays at 1.
    panel->SetTakesTouches(true);
    TapAt({0, 0});
    EXPECT_EQ(bar, 1);
    EXPECT_EQ(below, 1);
}

// A clipping panel limits touches as well as drawing: the same child is out of reach or clickable
// depending on where the clip window stands.
TEST_F(InputTest, ClippingHidesChildrenOutsideThePanelFromTouches) {
    GameObject* window = GameObject::Create("window", RootObject());
    auto* panel = window->AddComponent<Panel>();
    panel->SetClipping(engine::Clipping::Clip);
    // The window is 200 wide around 0 and shows x from -100 to 100. The button at 250 spans 200 to
    // 300 and so lies wholly outside it.
    panel->SetClipRegion({0, 0}, {200, 200});
    int inside = 0;
    int outside = 0;
    int behind = 0;
    // Depth -1 puts this button under the window's content, so it can get the tap at 250 only if
    // the clipped button is skipped.
    ButtonBox(RootObject(), "behind", {250, 0}, {100, 100}, behind, -1);
    ButtonBox(window, "inside", {0, 0}, {100, 100}, inside);
    ButtonBox(window, "outside", {250, 0}, {100, 100}, outside);

    TapAt({0, 0});
    TapAt({250, 0});
    EXPECT_EQ(inside, 1);
    EXPECT_EQ(outside, 0);
    EXPECT_EQ(behind, 1);  // the clipped-away button does not block what is under it

    // Moving the clip offset (as a scroll view does) brings it into the window.
    panel->SetClipOffset({200, 0});
    // The window now shows x from 100 to 300, so the button at 250 is inside it and takes the tap
    // ahead of the one behind.
    TapAt({250, 0});
    EXPECT_EQ(outside, 1);
}

// One overlay, larger than the button and at depth 10 above it, goes through three states: no
// handler, Consume, then PassThrough with a listener. The button's counter runs 1, 1, 2 over the
// three taps.
TEST_F(InputTest, BlockersConsumeAndPassThroughWidgetsShareTheTouch) {
    int below = 0;
    ButtonBox(RootObject(), "below", {0, 0}, {300, 300}, below);
    GameObject* overlay = Box(RootObject(), "overlay", {0, 0}, {720, 1280}, 10);
    auto* overlayWidget = engine::Widget::On(*overlay);

    TapAt({0, 0});
    EXPECT_EQ(below, 1) << "a plain widget without a handler is invisible to touches";

    overlayWidget->SetHitMode(HitMode::Consume);
    TapAt({0, 0});
    EXPECT_EQ(below, 1) << "a blocker takes the touch";

    int overlayClicks = 0;
    TouchListener::Get(*overlay)->onClick = [&](const engine::TouchEvent&) { ++overlayClicks; };
    // With PassThrough the overlay's listener hears the click and the touch still goes on to the
    // button, so one tap raises both counters.
    overlayWidget->SetHitMode(HitMode::PassThrough);
    TapAt({0, 0});
    EXPECT_EQ(below, 2);
    EXPECT_EQ(overlayClicks, 1);
}

// The buttons span x from -150 to -50 and from 50 to 150. A press belongs to the object it began
// on, so lifting over the other button clicks neither of them.
TEST_F(InputTest, AClickNeedsPressAndReleaseOnTheSameButton) {
    int left = 0;
    int right = 0;
    Button* leftButton = ButtonBox(RootObject(), "left", {-100, 0}, {100, 100}, left);
    ButtonBox(RootObject(), "right", {100, 0}, {100, 100}, right);

    // The frame must run before the checks, because the press reaches the button during the frame
    // and not inside the call.
    Input::Press(Screen({-100, 0}));
    engine.RunFrames(1);
    EXPECT_TRUE(leftButton->IsPressed());
    EXPECT_EQ(Input::PressedObject(), leftButton->Owner());
    Input::Release(Screen({100, 0}));
    engine.RunFrames(1);
    EXPECT_FALSE(leftButton->IsPressed());
    EXPECT_EQ(left + right, 0);

    // Sliding off and back on before lifting still clicks.
    Input::Press(Screen({-100, 0}));
    engine.RunFrames(1);
    // Crossing the right button does not hand it the touch. Each move gets its own frame so that
    // leaving and coming back are both seen.
    Input::Move(Screen({100, 0}));
    engine.RunFrames(1);
    // The finger returns to -90, inside the left button but 10 away from where it pressed: the
    // click asks for the same button, not the same point.
    Input::Move(Screen({-90, 0}));
    engine.RunFrames(1);
    Input::Release(Screen({-90, 0}));
    engine.RunFrames(1);
    EXPECT_EQ(left, 1);
    EXPECT_EQ(right, 0);
}

// A click runs its listeners in a row, and one of them may destroy the popup or throw without
// keeping the rest from running.
TEST_F(InputTest, ClickListenersMayCloseTheirPopupAndOneThrowingDoesNotStopTheOthers) {
    GameObject* popup = GameObject::Create("Popup", RootObject());
    int clicks = 0;
    Button* close = ButtonBox(popup, "btnClose", {0, 0}, {100, 100}, clicks);
    int later = 0;
    // Destroying the popup from its own button works because the object lives until the end of the
    // frame, so the listeners after this one still have a button to run on.
    close->AddClickListener([popup] { engine::Destroy(popup); });
    close->AddClickListener([] { throw std::runtime_error("listener failed"); });
    close->AddClickListener([&later] { ++later; });
    // After the tap the raw popup and close pointers must not be used. The Ref can still be asked,
    // as it turns false once the object is gone.
    const engine::Ref<GameObject> handle(popup);

    TapAt({0, 0});
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(later, 1);
    EXPECT_TRUE(Logged("listener failed"));
    EXPECT_FALSE(handle) << "the popup is gone at the end of the frame";

    // Removed and cleared listeners stop running.
    int kept = 0;
    int dropped = 0;
    GameObject* again = GameObject::Create("Again", RootObject());
    Button* button = ButtonBox(again, "b", {0, 0}, {100, 100}, kept);
    const int id = button->AddClickListener([&dropped] { ++dropped; });
    EXPECT_TRUE(button->RemoveClickListener(id));
    TapAt({0, 0});
    EXPECT_EQ(kept, 1);
    EXPECT_EQ(dropped, 0);
    // Clearing also drops the listener that ButtonBox added for the counter, so kept stays at 1
    // through the next tap.
    button->ClearClickListeners();
    TapAt({0, 0});
    EXPECT_EQ(kept, 1);
}

// A path names each object from the UI root down. A path that leads nowhere or to an inactive
// object returns false.
TEST_F(InputTest, ObjectsAreTappedByPath) {
    GameObject* p = GameObject::Create("Page", RootObject());
    int clicks = 0;
    ButtonBox(p, "btnClose", {200, -300}, {80, 80}, clicks);
    GameObject* hidden = Box(p, "hidden", {0, 0}, {80, 80});
    hidden->SetActive(false);

    EXPECT_TRUE(Input::TapObject("UI Root/Page/btnClose"));
    engine.RunFrames(2);
    EXPECT_EQ(clicks, 1);

    EXPECT_FALSE(Input::TapObject("UI Root/Page/missing"));
    EXPECT_TRUE(Logged("UI Root/Page/missing"));
    EXPECT_FALSE(Input::TapObject("UI Root/Page/hidden"));
    // A refused tap leaves nothing queued, so later frames do not deliver a stray press.
    EXPECT_EQ(Input::PendingFrames(), 0u);
}

TEST_F(InputTest, TheBackKeyReadsDownDuringExactlyOneFrame) {
    // Reads the key once per frame in Update, as game code would. It counts frames instead of
    // setting flags, so a state that lasted two frames would show as 2.
    class BackWatcher : public engine::Component {
    public:
        void Update() override {
            downs += Input::GetKeyDown(Key::Escape) ? 1 : 0;
            heldFrames += Input::GetKey(Key::Escape) ? 1 : 0;
            ups += Input::GetKeyUp(Key::Escape) ? 1 : 0;
        }
        int downs = 0;
        int heldFrames = 0;
        int ups = 0;
    };
    auto* watcher = GameObject::Create("watcher")->AddComponent<BackWatcher>();
    engine.RunFrames(1);

    // One PressKey covers the whole stroke: the key reads down and held in the first frame, then
    // up in a later one. The three extra frames below show that none of these repeats.
    Input::PressKey(Key::Escape);
    EXPECT_FALSE(Input::GetKeyDown(Key::Escape)) << "nothing is delivered inside the call";
    engine.RunFrames(1);
    EXPECT_TRUE(Input::GetKeyDown(Key::Escape));
    engine.RunFrames(3);
    EXPECT_EQ(watcher->downs, 1);
    EXPECT_EQ(watcher->heldFrames, 1);
    EXPECT_EQ(watcher->ups, 1);
    EXPECT_FALSE(Input::GetKeyDown(Key::Escape));
}

TEST_F(InputTest, GameCodeLearnsTheLastTouchedObject) {
    int clicks = 0;
    ButtonBox(RootObject(), "btnShop", {0, 0}, {100, 100}, clicks);
    std::vector<std::string> published;
    Input::AddTouchedListener([&](GameObject& o) { published.push_back(o.Name()); });
    EXPECT_EQ(Input::LastTouchedObject(), nullptr);

    TapAt({0, 0});
    TapAt({300, 500});  // nothing there: the last touched object stays
    EXPECT_EQ(Input::LastTouchedName(), "btnShop");
    // A single entry after two taps: this listener is not called for a press that hits nothing.
    EXPECT_EQ(published, std::vector<std::string>{"btnShop"});
}

// Unlike the touched listener above, a press listener is also told about presses on empty space
// and gets a null object for them, so it must check the pointer before using it.
TEST_F(InputTest, PressNotificationHearsEveryPressOnceAndNoRelease) {
    int clicks = 0;
    ButtonBox(RootObject(), "btnShop", {0, 0}, {100, 100}, clicks);
    std::vector<std::string> heard;
    int id = Input::AddPressListener(
        [&](GameObject* o) { heard.push_back(o != nullptr ? o->Name() : "<nothing>"); });

    TapAt({0, 0});
    TapAt({300, 500});  // nothing there, still a press
    // Two taps make two entries, so the releases added none.
    EXPECT_EQ(heard, (std::vector<std::string>{"btnShop", "<nothing>"}));

    EXPECT_TRUE(Input::RemovePressListener(id));
    TapAt({0, 0});
    EXPECT_EQ(heard.size(), 2u) << "a removed listener hears nothing";
    // Both taps on the button clicked it, the second after the removal: listening for presses has
    // no part in delivering them.
    EXPECT_EQ(clicks, 2);
}

// A drag of one step lasts three frames: began, moved, ended. The fourth frame has no touch left.
TEST_F(InputTest, RawTouchesShowTheirPhaseFrameByFrame) {
    Input::Drag(Screen({0, 0}), Screen({30, 0}), 1);
    std::vector<engine::TouchPhase> phases;
    for (int frame = 0; frame < 4; ++frame) {
        engine.RunFrames(1);
        // The touch is read only while one exists. Canceled is used here as the mark for a frame
        // without a touch, since this drag is not cancelled.
        phases.push_back(Input::TouchCount() == 1 ? Input::GetTouch(0).phase
                                                  : engine::TouchPhase::Canceled);
    }
    using P = engine::TouchPhase;
    EXPECT_EQ(phases, (std::vector<P>{P::Began, P::Moved, P::Ended, P::Canceled}));
}

// The area reaches 200 to either side, so a drag of 90 ends inside it. That is why a click still
// follows the drag, after the release and the drag's end.
TEST_F(InputTest, ATouchAreaSeesPressDragAndReleaseInOrder) {
    GameObject* area = Box(RootObject(), "area", {0, 0}, {400, 400});
    TouchListener* listener = TouchListener::Get(*area);
    std::vector<std::string> seen;
    float dragged = 0.0f;
    listener->onPress = [&](bool down, const engine::TouchEvent&) {
        seen.push_back(down ? "press" : "release");
    };
    listener->onDragStart = [&](const engine::TouchEvent&) { seen.push_back("dragStart"); };
    listener->onDrag = [&](const engine::TouchEvent& t) { dragged += t.delta.x; };
    listener->onDragEnd = [&](const engine::TouchEvent&) { seen.push_back("dragEnd"); };
    listener->onClick = [&](const engine::TouchEvent&) { seen.push_back("click"); };

    Input::Drag(Screen({0, 0}), Screen({90, 0}), 3);
    engine.RunFrames(5);
    EXPECT_EQ(seen,
              (std::vector<std::string>{"press", "dragStart", "release", "dragEnd", "click"}));
    // The deltas add up to the full 90, so the move that starts the drag is reported to onDrag
    // too.
    EXPECT_FLOAT_EQ(dragged, 90.0f);
}

// Three fingers are held on a button, a touch area in mid-drag and a scroll view, and then dropped
// together. Each holder has to let go without taking it for a click.
TEST_F(InputTest, ClearedTouchesEndCancelledAndClickNothing) {
    int clicks = 0;
    Button* button = ButtonBox(RootObject(), "button", {-200, 0}, {100, 100}, clicks);
    GameObject* area = Box(RootObject(), "area", {200, 0}, {100, 100});
    std::vector<std::string> seen;
    TouchListener* listener = TouchListener::Get(*area);
    listener->onPress = [&](bool down, const engine::TouchEvent& t) {
        seen.push_back(std::string(down ? "press" : "release") + (t.cancelled ? " cancelled" : ""));
    };
    listener->onDragStart = [&](const engine::TouchEvent&) { seen.push_back("dragStart"); };
    listener->onDragEnd = [&](const engine::TouchEvent&) { seen.push_back("dragEnd"); };
    listener->onClick = [&](const engine::TouchEvent&) { seen.push_back("click"); };
    GameObject* list = GameObject::Create("list", RootObject());
    list->GetTransform().localPosition = {0, 400};
    auto* view = list->AddComponent<engine::ScrollView>();
    view->GetPanel()->SetClipRegion({0, 0}, {200, 200});
    int cellClicks = 0;
    // The cell lies inside the view, so one press on it must also count as a press on the view
    // around it.
    ButtonBox(list, "cell", {0, 0}, {200, 100}, cellClicks);
    engine.RunFrames(1);

    Input::Press(Screen({-200, 0}), 0);
    Input::Press(Screen({200, 0}), 1);
    Input::Press(Screen({0, 400}), 2);
    engine.RunFrames(1);
    // Five units are enough to start a drag, which gives ClearTouches an open drag to close.
    Input::Move(Screen({205, 0}), 1);
    engine.RunFrames(1);
    ASSERT_TRUE(button->IsPressed());
    ASSERT_TRUE(view->IsPressed());
    ASSERT_EQ(Input::TouchCount(), 3u);

    Input::ClearTouches();
    // No frame is run before these checks: the widgets are already let go when ClearTouches
    // returns.
    EXPECT_FALSE(button->IsPressed());
    EXPECT_FALSE(view->IsPressed()) << "the view is free to glide and spring again";
    // The area still hears its release, marked as cancelled, and the end of its drag, so a
    // listener can undo what it began. The click that would end a normal drag is missing.
    EXPECT_EQ(seen,
              (std::vector<std::string>{"press", "dragStart", "release cancelled", "dragEnd"}));
    EXPECT_EQ(Input::TouchCount(), 0u);
    EXPECT_EQ(Input::PressedObject(0), nullptr);

    // The releases that come late belong to fingers no longer known.
    Input::Release(Screen({-200, 0}), 0);
    // Finger 1 has had its release already. A second one would make seen longer than the four
    // entries checked below.
    Input::Release(Screen({205, 0}), 1);
    Input::Release(Screen({0, 400}), 2);
    engine.RunFrames(1);
    EXPECT_EQ(clicks + cellClicks, 0);
    EXPECT_EQ(seen.size(), 4u);
    EXPECT_EQ(Input::TouchCount(), 0u);

    TapAt({-200, 0});
    EXPECT_EQ(clicks, 1) << "touches work as before afterwards";
}

}  // namespace

TEST_F(InputTest, TwoClicksWithinTheDoubleClickTimeMakeOneDoubleClick) {
    GameObject* area = Box(RootObject(), "area", {0, 0}, {200, 200});
    TouchListener* listener = TouchListener::Get(*area);
    int clicks = 0;
    int doubles = 0;
    listener->onClick = [&](const engine::TouchEvent&) { ++clicks; };
    listener->onDoubleClick = [&](const engine::TouchEvent&) { ++doubles; };
    // Three quick taps: one pair, then the third starts a new one.
    for (int i = 0; i < 3; ++i) {
        // Two frames per tap keep the taps within the double click time. Taps one and two make the
        // pair. If the third paired with the second, doubles would be 2.
        Input::Tap(Screen({0, 0}));
        engine.RunFrames(2);
    }
    EXPECT_EQ(clicks, 3);
    EXPECT_EQ(doubles, 1);
    // A slow second tap is a click of its own.
    engine.AdvanceSeconds(1.0);
    // The third quick tap is still without a partner, and the second that passed before this tap
    // keeps the two from pairing.
    Input::Tap(Screen({0, 0}));
    engine.RunFrames(2);
    // The wait is built from the limit itself, so it stays too long for a pair if the constant
    // changes. The total is then 3 + 1 + 1 = 5 clicks and still one double.
    engine.AdvanceSeconds(TouchListener::kDoubleClickSeconds + 0.1);
    Input::Tap(Screen({0, 0}));
    engine.RunFrames(2);
    EXPECT_EQ(clicks, 5);
    EXPECT_EQ(doubles, 1);
}
