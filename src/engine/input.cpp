/*
 * Queues injected events in per-frame batches and turns one batch per input stage into touch
 * handler calls, scroll view calls, text field input and readable mouse, key and touch state. The
 * injecting methods build Event values and pass them through Enqueue; InputStage takes the front
 * batch, updates the mouse and then hands each event to the matching Deliver function. A finger
 * lives in State from its press to its release, and moves and releases without one are ignored.
 * Everything works on the single State behind S(), which Attach replaces whenever the engine hook
 * that fed it is gone, so code that adds to the state has to attach first.
 */
#include "engine/input.h"

#include <algorithm>
#include <deque>
#include <exception>
#include <map>
#include <memory>
#include <set>
#include <vector>

#include "engine/engine.h"
#include "engine/log.h"
#include "engine/object.h"
#include "engine/virtual_axes.h"
#include "engine/widgets/bounds.h"
#include "engine/widgets/input_field.h"
#include "engine/widgets/listeners.h"
#include "engine/widgets/scroll_view.h"
#include "engine/widgets/widget.h"
#include "engine/widgets/widget_tree.h"

namespace engine {
namespace {

// The object a press with these hits goes to: the one that consumes it, else the topmost hit.
GameObject* TouchedOf(const std::vector<Widget*>& hits) {
    if (hits.empty()) {
        return nullptr;
    }
    // Only the last hit is tested, so this relies on the list running topmost first and ending at
    // the widget that consumes the press.
    return (hits.back()->GetHitMode() == HitMode::Consume ? hits.back() : hits.front())->Owner();
}

// One shape for all kinds; the kind decides which fields mean anything. Touch events leave button
// at Left, which is what lets finger 0 act as the left button in DeliverMouse.
struct Event {
    enum class Kind { Press, Move, Release, KeyDown, KeyUp, Text, MouseDown, MouseMove, MouseUp, Scroll };
    explicit Event(Kind k) : kind(k) {}
    Kind kind;
    int touchId = 0;
    Vec2 position;
    Key key = Key::Escape;
    std::string text;
    int button = MouseButton::Left;
    float steps = 0.0f;
};

// One finger from press to release.
struct Finger {
    TouchEvent touch;
    // Emptied when a scroll view takes the touch over, so nothing here hears of the release a
    // second time.
    std::vector<Ref<GameObject>> pressed;  // every object the press reached, topmost first
    Ref<GameObject> consumer;              // the object that took the press; drags go to it
    std::vector<Ref<ScrollView>> views;    // at or above the consumer, nearest first
    Ref<ScrollView> captor;                // the view that took the touch over
    bool dragStarted = false;
};

struct State {
    // Alive exactly as long as the hook registered with the engine: when that engine is gone,
    // the hook is destroyed with it and the next Attach starts afresh.
    std::weak_ptr<int> engineToken;
    // Each inner vector is one frame's events; the front is delivered next and new events go to
    // the back.
    std::deque<std::vector<Event>> queue;
    std::map<int, Finger> fingers;
    // Ended and cancelled touches stay listed until the next input stage, so that queries can
    // still see them.
    std::vector<Touch> frameTouches;
    // held lasts from key down to key up; down and up are edges that InputStage clears at every
    // run.
    std::set<Key> held, down, up;
    Ref<GameObject> lastTouched;
    std::string lastTouchedName;
    Listeners<GameObject&> touched;
    Listeners<GameObject*> pressed;
    // Points at the caller's touch while a handler runs, so it must not be kept beyond that call.
    const TouchEvent* current = nullptr;
    Vec2 mouse;
    std::set<int> buttonsHeld, buttonsDown, buttonsUp;
    float scroll = 0.0f;
};

// The object is constructed once and later replaced only by assignment, so a State& taken before
// an Attach or Reset still refers to the live state afterwards.
State& S() {
    static State state;
    return state;
}

void InputStage();

// Adds to the last batch unless a new frame is asked for or nothing is queued. On an empty queue a
// Tap makes two batches, press then release, and a KeyDown injected after it joins the release.
void Enqueue(Event event, bool newFrame = false) {
    if (!Engine::Exists()) {
        Log::Warning("Input", "no engine: input dropped");
        return;
    }
    // Comes before the push because attaching to a new engine replaces the whole state, queue
    // included.
    Input::Attach();
    State& s = S();
    if (newFrame || s.queue.empty()) {
        s.queue.emplace_back();
    }
    s.queue.back().push_back(std::move(event));
}

Event TouchAt(Event::Kind kind, Vec2 position, int touchId) {
    Event e(kind);
    e.position = position;
    e.touchId = touchId;
    return e;
}

// Runs a handler call on every touch handler of an object, the way the engine guards hooks.
template <class F>
void ForHandlers(GameObject* object, const TouchEvent& touch, const char* what, F&& call) {
    if (object == nullptr) {
        return;
    }
    // The components are collected first because a handler may add or remove some, which would
    // upset a walk by index over the live list.
    std::vector<Ref<Component>> components;
    for (size_t i = 0; i < object->ComponentCount(); ++i) {
        components.emplace_back(object->ComponentAt(i));
    }
    State& s = S();
    for (const Ref<Component>& ref : components) {
        Component* c = ref.Get();
        auto* handler = ComponentCast<TouchHandler>(c);
        // Tested right before each call, so a component that an earlier handler switched off in
        // this same round is skipped.
        if (handler == nullptr || !c->IsActiveAndEnabled()) {
            continue;
        }
        // The previous value is put back instead of null because deliveries nest: a handler that
        // calls ClearTouches sets off further handler calls inside its own.
        const TouchEvent* outer = s.current;
        s.current = &touch;
        // An exception ends only this handler's call; it is logged, the current touch is restored
        // below, and the remaining components still get theirs.
        try {
            call(*handler);
        } catch (const std::exception& e) {
            Log::Error("Input", c->Name() + " (" + c->TypeName() + ") " + what + ": " + e.what());
        } catch (...) {
            Log::Error("Input", c->Name() + " (" + c->TypeName() + ") " + what + ": unknown");
        }
        s.current = outer;
    }
}

// Keeps one entry per touch life, not per id. Press, release and press again of finger 0 within
// one batch leave two entries, one Ended and one Began, because finished entries are not matched.
void RecordTouch(int id, Vec2 position, TouchPhase phase) {
    auto& touches = S().frameTouches;
    auto it = std::find_if(touches.begin(), touches.end(), [id](const Touch& t) {
        return t.id == id && t.phase != TouchPhase::Ended && t.phase != TouchPhase::Canceled;
    });
    if (it == touches.end() || phase == TouchPhase::Began) {
        touches.push_back({id, position, {}, phase});
        return;
    }
    // Adds up all moves of a frame, and must run before position is overwritten. Moves from x 10
    // to 13 and then to 18 give a delta of 3 + 5 = 8.
    it->deltaPosition += position - it->position;
    it->position = position;
    // A touch that began this frame still reads as begun until it ends.
    if (!(it->phase == TouchPhase::Began && phase == TouchPhase::Moved)) {
        // Ended does replace Began, so a press and release in one batch show up as Ended alone.
        it->phase = phase;
    }
}

void EndFinger(Finger& finger, bool click);

// The finger is fully built and stored before any handler runs, so PressedObject already answers
// during OnTouchPress. Listeners come last, after handlers and scroll views.
void DeliverPress(const Event& e) {
    State& s = S();
    if (auto old = s.fingers.find(e.touchId); old != s.fingers.end()) {
        // A press on a finger that never lifted: end the old one without a click.
        Finger stale = std::move(old->second);
        // Taken out of the map before its handlers run, so that a ClearTouches from one of them
        // cannot end it twice.
        s.fingers.erase(old);
        RecordTouch(e.touchId, stale.touch.position, TouchPhase::Canceled);
        EndFinger(stale, false);
    }
    RecordTouch(e.touchId, e.position, TouchPhase::Began);

    Finger finger;
    finger.touch.touchId = e.touchId;
    finger.touch.position = e.position;
    finger.touch.pressPosition = e.position;
    const std::vector<Widget*> hits = WidgetTree::HitTest(e.position);
    for (Widget* w : hits) {
        // An object can own several of the widgets hit; it must still get a single press, at the
        // place of its topmost widget.
        if (std::find(finger.pressed.begin(), finger.pressed.end(), Ref<GameObject>(w->Owner())) ==
            finger.pressed.end()) {
            finger.pressed.emplace_back(w->Owner());
        }
    }
    GameObject* consumer = nullptr;
    // Without a consuming widget the finger has no consumer and no views: the objects hit still
    // get press and click, but no drag and no scrolling follows.
    if (!hits.empty() && hits.back()->GetHitMode() == HitMode::Consume) {
        consumer = hits.back()->Owner();
        finger.consumer = consumer;
        for (GameObject* o = consumer; o != nullptr; o = o->Parent()) {
            if (auto* view = o->GetComponent<ScrollView>(); view && view->IsActiveAndEnabled()) {
                finger.views.emplace_back(view);
            }
        }
    }
    GameObject* touched = TouchedOf(hits);

    // Done before the handlers run, so a handler that focuses a field during this press is not
    // undone. A press on the focused field itself keeps its focus.
    if (InputField* focused = InputField::Focused();
        focused != nullptr && focused->Owner() != consumer) {
        focused->Unfocus();
    }
    // Copies, because the finger is moved into the map below and a handler may empty that map
    // through ClearTouches.
    const std::vector<Ref<GameObject>> pressed = finger.pressed;
    const std::vector<Ref<ScrollView>> views = finger.views;
    const TouchEvent touch = finger.touch;
    s.fingers[e.touchId] = std::move(finger);

    for (const Ref<GameObject>& object : pressed) {
        ForHandlers(object.Get(), touch, "OnTouchPress",
                    [&touch](TouchHandler& h) { h.OnTouchPress(true, touch); });
    }
    for (const Ref<ScrollView>& view : views) {
        if (ScrollView* v = view.Get()) {
            v->BeginTouch(touch);
        }
    }
    if (touched != nullptr) {
        s.lastTouched = touched;
        s.lastTouchedName = touched->Name();
        s.touched.Invoke("Input", *touched);
    }
    s.pressed.Invoke("Input", touched);
}

// The press of every object it reached is called off: a scroll view has the touch now.
void CancelPresses(Finger& finger) {
    // Only the copy is marked cancelled; the finger's own touch goes on unmarked to the view that
    // now follows it.
    TouchEvent cancelled = finger.touch;
    cancelled.cancelled = true;
    for (const Ref<GameObject>& object : finger.pressed) {
        ForHandlers(object.Get(), cancelled, "OnTouchPress",
                    [&cancelled](TouchHandler& h) { h.OnTouchPress(false, cancelled); });
    }
    if (finger.dragStarted) {
        ForHandlers(finger.consumer.Get(), cancelled, "OnTouchDragEnd",
                    [&cancelled](TouchHandler& h) { h.OnTouchDragEnd(cancelled); });
        finger.dragStarted = false;
    }
    // With no pressed objects left, the later release can send neither a second
    // OnTouchPress(false) nor a click, and PressedObject returns null although consumer is still
    // set.
    finger.pressed.clear();
}

// A move goes to one of three places, tried in order: the view that already has the touch, a view
// that claims it now, or the consumer as a drag.
void DeliverMove(const Event& e) {
    State& s = S();
    auto it = s.fingers.find(e.touchId);
    if (it == s.fingers.end()) {
        return;  // a move without a press touches nothing
    }
    RecordTouch(e.touchId, e.position, TouchPhase::Moved);
    Finger& finger = it->second;
    // delta is measured from the last position, so it must be computed before that is overwritten.
    // A press at x 100 with moves to 104 and 110 gives deltas 4 and 6, and total deltas 4 and 10.
    finger.touch.delta = e.position - finger.touch.position;
    finger.touch.position = e.position;
    finger.touch.totalDelta = e.position - finger.touch.pressPosition;
    const TouchEvent touch = finger.touch;

    if (ScrollView* captor = finger.captor.Get()) {
        captor->MoveTouch(touch);
        return;
    }
    for (const Ref<ScrollView>& view : finger.views) {
        ScrollView* v = view.Get();
        // MoveTouch returning true claims the touch. Views are asked nearest first, and those
        // further out are not asked once one has claimed it.
        if (v == nullptr || !v->MoveTouch(touch)) {
            continue;
        }
        finger.captor = view;
        for (const Ref<ScrollView>& other : finger.views) {
            if (ScrollView* o = other.Get(); o != nullptr && !(other == view)) {
                // The true flag sets losing the touch to another view apart from the finger
                // ending, where EndFinger passes false.
                o->EndTouch(touch, true);
            }
        }
        // Handlers below may inject or destroy; `finger` stays valid, the map is not touched.
        CancelPresses(finger);
        return;
    }
    // A move that goes nowhere neither starts nor continues a drag, though the views above have
    // seen it.
    if (touch.delta.x == 0.0f && touch.delta.y == 0.0f) {
        return;
    }
    // There is no distance threshold here: the first real move sends OnTouchDragStart and then
    // OnTouchDrag for the same touch.
    if (!finger.dragStarted) {
        finger.dragStarted = true;
        ForHandlers(finger.consumer.Get(), touch, "OnTouchDragStart",
                    [&touch](TouchHandler& h) { h.OnTouchDragStart(touch); });
    }
    ForHandlers(finger.consumer.Get(), touch, "OnTouchDrag",
                [&touch](TouchHandler& h) { h.OnTouchDrag(touch); });
}

// Callers take the finger out of the map first. A captured finger tells only its view, since its
// presses were called off at the takeover; otherwise the order is views, press off, drag end,
// click.
void EndFinger(Finger& finger, bool click) {
    const TouchEvent touch = finger.touch;
    if (ScrollView* captor = finger.captor.Get()) {
        captor->EndTouch(touch, false);
        return;
    }
    for (const Ref<ScrollView>& view : finger.views) {
        if (ScrollView* v = view.Get()) {
            v->EndTouch(touch, false);
        }
    }
    for (const Ref<GameObject>& object : finger.pressed) {
        ForHandlers(object.Get(), touch, "OnTouchPress",
                    [&touch](TouchHandler& h) { h.OnTouchPress(false, touch); });
    }
    if (finger.dragStarted) {
        ForHandlers(finger.consumer.Get(), touch, "OnTouchDragEnd",
                    [&touch](TouchHandler& h) { h.OnTouchDragEnd(touch); });
    }
    // A stale or forgotten finger stops here. A drag does not rule a click out; only the place of
    // the release counts.
    if (!click) {
        return;
    }
    // A click needs the release to land on the object the press went to.
    const std::vector<Widget*> hits = WidgetTree::HitTest(touch.position);
    for (const Ref<GameObject>& object : finger.pressed) {
        GameObject* o = object.Get();
        const bool landed = o != nullptr && std::any_of(hits.begin(), hits.end(),
                                                        [o](Widget* w) { return w->Owner() == o; });
        if (landed) {
            ForHandlers(o, touch, "OnTouchClick",
                        [&touch](TouchHandler& h) { h.OnTouchClick(touch); });
        }
    }
}

void DeliverRelease(const Event& e) {
    State& s = S();
    auto it = s.fingers.find(e.touchId);
    if (it == s.fingers.end()) {
        return;
    }
    RecordTouch(e.touchId, e.position, TouchPhase::Ended);
    // Moved out and erased before any handler runs, so PressedObject is already null during the
    // release handlers.
    Finger finger = std::move(it->second);
    s.fingers.erase(it);
    // The release position counts towards delta and the click test, but it is not delivered as a
    // move: a press and a distant release with no move between them start no drag.
    finger.touch.delta = e.position - finger.touch.position;
    finger.touch.position = e.position;
    finger.touch.totalDelta = e.position - finger.touch.pressPosition;
    EndFinger(finger, true);
}

void DeliverKey(const Event& e) {
    State& s = S();
    if (e.kind == Event::Kind::KeyDown) {
        // A repeated KeyDown for a held key changes nothing: no new edge, and the field does not
        // handle it again.
        if (s.held.insert(e.key).second) {
            s.down.insert(e.key);
            if (InputField* field = InputField::Focused()) {
                field->HandleKey(e.key);
            }
        }
    } else if (s.held.erase(e.key) > 0) {
        // Reached only for a key that was held, so a stray KeyUp leaves no edge. KeyDown and KeyUp
        // in one batch make both edges read true while GetKey reads false.
        s.up.insert(e.key);
    }
}

// The mouse's share of an event: its own events, and finger 0 standing for the left button.
void DeliverMouse(const Event& e) {
    State& s = S();
    // Other fingers never move the pointer. Mouse events carry touch id -1 and are recognised by
    // their kind instead.
    const bool finger0 = e.touchId == 0;
    switch (e.kind) {
        case Event::Kind::Press:
        case Event::Kind::MouseDown:
            if (e.kind == Event::Kind::MouseDown || finger0) {
                s.mouse = e.position;
                // Finger 0 and a real left button share one held entry: the second press gives no
                // new edge, and whichever lets go first releases the button.
                if (s.buttonsHeld.insert(e.button).second) {
                    s.buttonsDown.insert(e.button);
                }
            }
            break;
        case Event::Kind::Move:
        case Event::Kind::MouseMove:
            if (e.kind == Event::Kind::MouseMove || finger0) {
                s.mouse = e.position;
            }
            break;
        case Event::Kind::Release:
        case Event::Kind::MouseUp:
            if (e.kind == Event::Kind::MouseUp || finger0) {
                s.mouse = e.position;
                if (s.buttonsHeld.erase(e.button) > 0) {
                    s.buttonsUp.insert(e.button);
                }
            }
            break;
        case Event::Kind::Scroll:
            // Steps are summed over the batch: 1, 1 and -0.5 read as 1.5.
            s.scroll += e.steps;
            break;
        default:
            break;
    }
}

void InputStage() {
    State& s = S();
    // The edges are cleared even when nothing is queued; returning earlier would leave a key or
    // button reading as just pressed for many frames.
    s.down.clear();
    s.up.clear();
    s.buttonsDown.clear();
    s.buttonsUp.clear();
    s.scroll = 0.0f;
    std::erase_if(s.frameTouches, [](const Touch& t) {
        return t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled;
    });
    for (Touch& t : s.frameTouches) {
        // The default for touches still down; a move in this batch turns it into Moved.
        t.phase = TouchPhase::Stationary;
        t.deltaPosition = {};
    }
    if (s.queue.empty()) {
        return;
    }
    // Taken off the queue before delivery, so whatever handlers inject waits for a later stage,
    // and a Reset from a handler cannot destroy the batch being walked.
    const std::vector<Event> frame = std::move(s.queue.front());
    s.queue.pop_front();
    for (const Event& e : frame) {
        // Runs first, so handlers of this event already see its pointer position and button edges.
        DeliverMouse(e);
        switch (e.kind) {
            case Event::Kind::Press:
                DeliverPress(e);
                break;
            case Event::Kind::Move:
                DeliverMove(e);
                break;
            case Event::Kind::Release:
                DeliverRelease(e);
                break;
            case Event::Kind::KeyDown:
            case Event::Kind::KeyUp:
                DeliverKey(e);
                break;
            case Event::Kind::Text:
                // Looked up at delivery, so a press earlier in the same batch may already have
                // changed the focus.
                if (InputField* field = InputField::Focused()) {
                    field->Insert(e.text);
                }
                break;
            default:
                break;
        }
    }
}

}  // namespace

void Input::Attach() {
    State& s = S();
    if (!s.engineToken.expired() || !Engine::Exists()) {
        return;
    }
    s = State{};
    // The number is never read; only the pointer's lifetime matters. Once this function returns,
    // the hook's captured copy is the sole owner, so the weak pointer expires together with the
    // hook.
    auto token = std::make_shared<int>(0);
    s.engineToken = token;
    Engine::Get().AddStageHook(Engine::Stage::Input, [token] { InputStage(); });
}

void Input::Reset() {
    State& s = S();
    // Kept across the wipe: without it the next Attach would take the engine for a new one and add
    // a second hook, and two batches would be delivered per frame.
    std::weak_ptr<int> token = s.engineToken;
    s = State{};
    s.engineToken = token;
}

void Input::Press(Vec2 screen, int touchId) {
    Enqueue(TouchAt(Event::Kind::Press, screen, touchId));
}

void Input::Move(Vec2 screen, int touchId) {
    Enqueue(TouchAt(Event::Kind::Move, screen, touchId));
}

void Input::Release(Vec2 screen, int touchId) {
    Enqueue(TouchAt(Event::Kind::Release, screen, touchId));
}

void Input::Tap(Vec2 screen, int touchId) {
    Enqueue(TouchAt(Event::Kind::Press, screen, touchId));
    Enqueue(TouchAt(Event::Kind::Release, screen, touchId), true);
}

// Drag takes frames + 2 batches. From x 0 to 100 in 4 frames: press at 0, moves at 25, 50, 75 and
// 100, release at 100.
void Input::Drag(Vec2 from, Vec2 to, int frames, int touchId) {
    // Zero or negative counts become 1, which also keeps the division below from dividing by zero.
    frames = std::max(1, frames);
    Enqueue(TouchAt(Event::Kind::Press, from, touchId));
    for (int i = 1; i <= frames; ++i) {
        const float t = static_cast<float>(i) / static_cast<float>(frames);
        Enqueue(TouchAt(Event::Kind::Move, from + (to - from) * t, touchId), true);
    }
    Enqueue(TouchAt(Event::Kind::Release, to, touchId), true);
}

GameObject* Input::TouchedAt(Vec2 screen) {
    return TouchedOf(WidgetTree::HitTest(screen));
}

Vec2 Input::ScreenPointOf(const GameObject& object) {
    // The rectangles read below are only current once pending layout has been done.
    WidgetTree::EnsureLayoutAll();
    for (Widget* w : object.GetComponents<Widget>()) {
        // The first enabled widget on the object decides. A rectangle at x 10 with width 40 gives
        // x 30.
        if (w->Enabled()) {
            const Rect r = w->WorldRect();
            return {r.x + r.width * 0.5f, r.y + r.height * 0.5f};
        }
    }
    // Without an enabled widget of its own, the object is measured by the widgets below it, in its
    // own local space, hence the conversion. With none there either, its position has to do.
    const Bounds below = WidgetBounds::Calculate(object, object);
    if (!below.empty) {
        return Space::LocalToWorld(object, below.Center());
    }
    return object.WorldPosition();
}

std::optional<Vec2> Input::ScreenPointOf(std::string_view path) {
    const GameObject* object = GameObject::Find(path);
    if (object == nullptr) {
        return std::nullopt;
    }
    return ScreenPointOf(*object);
}

namespace {

std::optional<Vec2> PointOrWarn(std::string_view path, const char* what) {
    std::optional<Vec2> point = Input::ScreenPointOf(path);
    if (!point) {
        Log::Warning("Input", std::string(what) + ": no active object at " + std::string(path));
    }
    return point;
}

}  // namespace

// True means that the path was found, not that the object was tapped: the hit test happens at
// delivery, and a widget in front may take the press.
bool Input::TapObject(std::string_view path, int touchId) {
    const std::optional<Vec2> point = PointOrWarn(path, "tap");
    if (point) {
        Tap(*point, touchId);
    }
    return point.has_value();
}

bool Input::PressObject(std::string_view path, int touchId) {
    const std::optional<Vec2> point = PointOrWarn(path, "press");
    if (point) {
        Press(*point, touchId);
    }
    return point.has_value();
}

bool Input::DragObject(std::string_view path, Vec2 screenDelta, int frames, int touchId) {
    const std::optional<Vec2> point = PointOrWarn(path, "drag");
    if (point) {
        // The delta is relative to the object's point: from (200, 300) a delta of (0, -100) ends
        // at (200, 200).
        Drag(*point, *point + screenDelta, frames, touchId);
    }
    return point.has_value();
}

// Down and up go into separate batches so that GetKey reads true for a frame in between.
void Input::PressKey(Key key) {
    Event down(Event::Kind::KeyDown);
    down.key = key;
    Enqueue(down);
    Event up(Event::Kind::KeyUp);
    up.key = key;
    Enqueue(up, true);
}

void Input::KeyDown(Key key) {
    Event e(Event::Kind::KeyDown);
    e.key = key;
    Enqueue(e);
}

void Input::KeyUp(Key key) {
    Event e(Event::Kind::KeyUp);
    e.key = key;
    Enqueue(e);
}

void Input::TypeText(std::string_view utf8) {
    Event e(Event::Kind::Text);
    // Copied, because the text is delivered after this call has returned and the caller's buffer
    // may be gone.
    e.text = std::string(utf8);
    Enqueue(std::move(e));
}

namespace {

// InputStage has no case of its own for these kinds, so they end in DeliverMouse and reach no
// widget.
Event MouseAt(Event::Kind kind, int button, Vec2 position) {
    Event e(kind);
    e.position = position;
    e.button = button;
    e.touchId = -1;  // not a finger
    return e;
}

}  // namespace

void Input::MouseDown(int button, Vec2 screen) {
    Enqueue(MouseAt(Event::Kind::MouseDown, button, screen));
}

void Input::MouseMove(Vec2 screen) {
    // The button is only a filler here; DeliverMouse does not read it for moves.
    Enqueue(MouseAt(Event::Kind::MouseMove, MouseButton::Left, screen));
}

void Input::MouseUp(int button, Vec2 screen) {
    Enqueue(MouseAt(Event::Kind::MouseUp, button, screen));
}

// With 2 frames from x 0 to 10 this queues four batches: down at 0, moves at 5 and 10, up at 10.
void Input::MouseDrag(int button, Vec2 from, Vec2 to, int frames) {
    frames = std::max(1, frames);
    Enqueue(MouseAt(Event::Kind::MouseDown, button, from));
    for (int i = 1; i <= frames; ++i) {
        const float t = static_cast<float>(i) / static_cast<float>(frames);
        Enqueue(MouseAt(Event::Kind::MouseMove, button, from + (to - from) * t), true);
    }
    Enqueue(MouseAt(Event::Kind::MouseUp, button, to), true);
}

void Input::Scroll(float steps) {
    Event e(Event::Kind::Scroll);
    e.steps = steps;
    e.touchId = -1;
    Enqueue(std::move(e));
}

Vec2 Input::MousePosition() {
    return S().mouse;
}

bool Input::GetMouseButtonDown(int button) {
    return S().buttonsDown.contains(button);
}

bool Input::GetMouseButton(int button) {
    return S().buttonsHeld.contains(button);
}

bool Input::GetMouseButtonUp(int button) {
    return S().buttonsUp.contains(button);
}

float Input::GetAxis(std::string_view name) {
    if (name == "Mouse ScrollWheel") {
        return S().scroll;
    }
    return VirtualInput::GetAxis(name);
}

size_t Input::PendingFrames() {
    // Counts batches, not events.
    return S().queue.size();
}

void Input::ClearTouches() {
    State& s = S();
    // Taken out first: a handler below may press again or clear again.
    std::map<int, Finger> fingers = std::move(s.fingers);
    // A moved-from map is valid but its contents are unspecified, so it is emptied explicitly.
    s.fingers.clear();
    s.frameTouches.clear();
    // No up edge is recorded, and a release still in the queue will find nothing held and add none
    // either.
    s.buttonsHeld.clear();
    for (auto& [id, finger] : fingers) {
        // EndFinger copies this touch for every call it makes, so handlers and views alike see the
        // flag.
        finger.touch.cancelled = true;
        EndFinger(finger, false);
    }
}

bool Input::GetKeyDown(Key key) {
    return S().down.count(key) != 0;
}
bool Input::GetKey(Key key) {
    return S().held.count(key) != 0;
}
bool Input::GetKeyUp(Key key) {
    return S().up.count(key) != 0;
}

size_t Input::TouchCount() {
    return S().frameTouches.size();
}

Touch Input::GetTouch(size_t index) {
    const auto& touches = S().frameTouches;
    // An index out of range gives a default Touch, which reads as id 0 that just began, so callers
    // should check against TouchCount.
    return index < touches.size() ? touches[index] : Touch{};
}

const TouchEvent* Input::CurrentTouch() {
    return S().current;
}

GameObject* Input::PressedObject(int touchId) {
    const auto& fingers = S().fingers;
    auto it = fingers.find(touchId);
    // The pressed list is what tells that a scroll view took over, as consumer stays set. The
    // consumer may also be null, when the press hit objects but none consumed it.
    if (it == fingers.end() || it->second.pressed.empty()) {
        return nullptr;
    }
    return it->second.consumer.Get();
}

GameObject* Input::LastTouchedObject() {
    return S().lastTouched.Get();
}
const std::string& Input::LastTouchedName() {
    return S().lastTouchedName;
}

int Input::AddTouchedListener(std::function<void(GameObject&)> listener) {
    // Attached first, or the first injected event would replace the state and drop the listener.
    // One added while no engine exists is lost that way at the next Attach that finds one.
    Attach();
    return S().touched.Add(std::move(listener));
}

bool Input::RemoveTouchedListener(int id) {
    return S().touched.Remove(id);
}

// Kept in a list separate from the touched listeners, so its id belongs with RemovePressListener
// only.
int Input::AddPressListener(std::function<void(GameObject*)> listener) {
    Attach();
    return S().pressed.Add(std::move(listener));
}

bool Input::RemovePressListener(int id) {
    return S().pressed.Remove(id);
}

}  // namespace engine
