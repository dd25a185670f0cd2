#pragma once
// Touches, keys and typed text, as the app and tests inject them.
//
// Nothing is delivered inside the call that injects it: events are queued and delivered in the
// engine's input stage (right after completions, before Update), one queued frame per engine
// frame. Single events (Press, Move, Release, KeyDown, KeyUp, TypeText) join the last queued frame;
// gestures spread over frames the way a finger does: Tap presses in one frame and releases in the
// next, Drag presses, moves once per frame and releases in the frame after the last move, PressKey
// goes down in one frame and up in the next. So `Input::Tap(p); engine.RunFrames(2);` clicks.
//
// Screen positions are pixels with the origin at the bottom-left corner, y upwards; under the UI
// root that is also the widgets' world space (see widgets/ui_root.h). An object path
// ("UI Root/Page/btnClose", active objects only) stands for the centre of the widget on that
// object, or of the widgets under it, taken when the call is made.
//
// A press is hit-tested against the widget tree (widgets/widget_tree.h) and delivered to the touch
// handlers of the objects hit (widgets/touch_handler.h); the scroll views at or above the object
// that consumed the press follow the touch and may take it over once it moves past their threshold.
// A press that lands outside the focused input field takes its focus away.
//
// Key states: GetKeyDown and GetKeyUp read true from the input stage that delivered the key until
// the next input stage (that is, during that frame and between it and the next); GetKey while held.
// The back key is Key::Escape.
//
// The mouse. Buttons are numbered as the platform numbers them (MouseButton::Left 0, Right 1,
// Middle 2). Finger 0 is the mouse as well, as on a phone: its press, moves and release hold the
// left button and move the pointer, while going to the widgets as touches. The mouse's own events
// (MouseDown, MouseMove, MouseUp, Scroll) move the pointer and the buttons only, they touch no
// widget. Button states read like keys: GetMouseButtonDown and GetMouseButtonUp from the input
// stage that delivered them until the next one, GetMouseButton while held. The wheel's steps of a
// frame add up and read on the axis "Mouse ScrollWheel" (positive away from the user) until the
// next input stage; other axis names read the virtual axes (virtual_axes.h).
//
// The input system attaches itself to the engine that exists when something is injected (or when a
// UI root wakes); a new engine starts it afresh, with an empty queue and no touches or listeners.

#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "engine/math.h"
#include "engine/widgets/touch_handler.h"

namespace engine {

class GameObject;

enum class Key { Escape, Return, Backspace, Delete, LeftArrow, RightArrow, Home, End, Tab };

enum MouseButton : int { Left = 0, Right = 1, Middle = 2 };

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

// A raw touch as the frame sees it, whatever it hit.
struct Touch {
    int id = 0;
    Vec2 position;
    Vec2 deltaPosition;  // since the previous frame
    TouchPhase phase = TouchPhase::Began;
};

class Input {
public:
    // Hooks the input stage of the current engine; does nothing when already hooked to it.
    static void Attach();
    // Drops queued events, touches, key states and listeners.
    static void Reset();

    // ---- injection ----
    static void Press(Vec2 screen, int touchId = 0);
    static void Move(Vec2 screen, int touchId = 0);
    static void Release(Vec2 screen, int touchId = 0);
    static void Tap(Vec2 screen, int touchId = 0);
    // `frames` moves (at least 1), evenly spaced from `from` to `to`.
    static void Drag(Vec2 from, Vec2 to, int frames, int touchId = 0);
    // False, with a warning in the log, when no active object has that path.
    static bool TapObject(std::string_view path, int touchId = 0);
    static bool PressObject(std::string_view path, int touchId = 0);
    static bool DragObject(std::string_view path, Vec2 screenDelta, int frames, int touchId = 0);
    static std::optional<Vec2> ScreenPointOf(std::string_view path);
    static Vec2 ScreenPointOf(const GameObject& object);
    // The object a press at this point would go to now (as LastTouchedObject then names it), or
    // null when nothing there takes touches.
    static GameObject* TouchedAt(Vec2 screen);

    static void PressKey(Key key);
    static void KeyDown(Key key);
    static void KeyUp(Key key);
    // Goes to the focused input field; dropped when none has the focus at delivery.
    static void TypeText(std::string_view utf8);

    static void MouseDown(int button, Vec2 screen);
    static void MouseMove(Vec2 screen);
    static void MouseUp(int button, Vec2 screen);
    // Holds `button` down at `from` in one frame, moves once per frame (`frames` moves, at least
    // 1) to `to`, and lets go in the frame after the last move, as Drag does with a finger.
    static void MouseDrag(int button, Vec2 from, Vec2 to, int frames);
    static void Scroll(float steps);

    // Frames of events still queued.
    static size_t PendingFrames();

    // Forgets every finger that is down and the raw touches of the frame, at once, as when the
    // application comes back from the background: releases that happened while it was away never
    // arrive, and a finger left down would hold its button pressed and its scroll view still. The
    // mouse buttons held are let go as well, without a release.
    // Each forgotten finger ends as a cancelled touch, inside this call: the objects it pressed get
    // OnTouchPress(false) with `cancelled` set and OnTouchDragEnd when a drag had started, the
    // scroll views following it get their end of touch, and nothing is clicked. Queued events stay
    // queued (a queued move or release of a forgotten finger then touches nothing); keys, the last
    // touched object and the listeners are kept.
    static void ClearTouches();

    // ---- queries ----
    static bool GetKeyDown(Key key);
    static bool GetKey(Key key);
    static bool GetKeyUp(Key key);

    static Vec2 MousePosition();
    static bool GetMouseButtonDown(int button);
    static bool GetMouseButton(int button);
    static bool GetMouseButtonUp(int button);
    // "Mouse ScrollWheel", or a virtual axis.
    static float GetAxis(std::string_view name);

    // The touches of the current frame: those that began, moved, stayed or ended in it.
    static size_t TouchCount();
    static Touch GetTouch(size_t index);

    // The touch being delivered while a touch handler runs; null outside a delivery.
    static const TouchEvent* CurrentTouch();
    // The object that consumed the touch's press, while the touch lasts; null when nothing took
    // it, once a scroll view has taken the touch over, and after the release.
    static GameObject* PressedObject(int touchId = 0);
    // The object the last press went to (the one that consumed it, or else the topmost one hit),
    // and its name; they keep the name when the object is gone. Null/empty before any press.
    static GameObject* LastTouchedObject();
    static const std::string& LastTouchedName();
    // Called with that object at each press that hits one, after the handlers had their press.
    static int AddTouchedListener(std::function<void(GameObject&)> listener);
    static bool RemoveTouchedListener(int id);
    // The toolkit's global press notification: called at every press, whatever it hit, after the
    // handlers and the touched listeners had it, with the object the press went to (as
    // LastTouchedObject) or null when it hit nothing. Releases are not reported. Listeners walk a
    // snapshot (widgets/listeners.h): one added during a notification hears the next press.
    static int AddPressListener(std::function<void(GameObject*)> listener);
    static bool RemovePressListener(int id);
};

}  // namespace engine
