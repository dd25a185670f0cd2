#pragma once
// What the tutorial actions share: the overlay, the routine host, markers and the pointer step.

#include <functional>
#include <string>

#include "engine/object.h"
#include "engine/routine.h"
#include "engine/widgets/widget.h"
#include "tutorial/TutorialCompletionSource.h"

class TutorialGuideObj;

namespace tutorial_support {

// The manager's overlay, created on first use; null without a UI root.
TutorialGuideObj* Guide();
// Runs an action's routine on the tutorial manager, whose reset stops it.
void RunRoutine(engine::Routine routine);
// A new empty widget of 100 by 100 under the object, at its local origin, one depth above the
// highest widget under it: the target of a pointer or a highlight. Each call makes a new one.
engine::Widget* Marker(engine::GameObject& object);
// The first widget on the object, or a marker when it has none.
engine::Widget* WidgetOrMarker(engine::GameObject& object);
// The object's child at that position, or null.
engine::GameObject* ChildAt(engine::GameObject* object, size_t index);
// Puts the pointer on the target: its touch runs `onTouch` and then sets the step done.
void Point(const TutorialCmplSrc& src, engine::Widget& target, std::function<void()> onTouch);
void Highlight(engine::Widget& target);

}  // namespace tutorial_support
