#pragma once
// What the tutorial actions share: the overlay, the routine host, markers and the pointer step.

#include <functional>
#include <string>
#include <vector>

#include <boost/json/object.hpp>

#include "engine/object.h"
#include "engine/routine.h"
#include "engine/widgets/widget.h"
#include "player/RewardInfo.h"
#include "tutorial/TutorialCompletionSource.h"

class TutorialGuideObj;

namespace tutorial_support {

// The manager's overlay, created on first use; null without a UI root.
TutorialGuideObj* Guide();
// Runs an action's routine on the tutorial manager, whose reset stops it.
void RunRoutine(engine::Routine routine);
// A new empty widget under the object, at its local origin, as large as the object (100 by 100
// when it has no size), one depth above the highest widget under it: the target of a pointer or
// a highlight. It paints nothing. Each call makes a new one.
engine::Widget* Marker(engine::GameObject& object);
// The first widget on the object, or a marker when it has none.
engine::Widget* WidgetOrMarker(engine::GameObject& object);
// The object's child at that position, or null.
engine::GameObject* ChildAt(engine::GameObject* object, size_t index);
// Puts the pointer on the target: its touch runs `onTouch` and then sets the step done.
void Point(const TutorialCmplSrc& src, engine::Widget& target, std::function<void()> onTouch);
void Highlight(engine::Widget& target);

// A tutorial's supply rows, in table order, as rewards; `grantedApart` leaves out the wears and
// items, which the server's answer gives with their new totals.
std::vector<RewardInfo> SupplyTableRewards(int tutorialId, bool grantedApart);
// The rewards of a supply answer ({wear_reward, item_reward} with the new totals) after the
// table's other rows: the wears stored (a new collection wear is stored when the reward popup
// reaches it), and every reward but the wears credited to the cached player.
std::vector<RewardInfo> GrantSupplyAnswer(int tutorialId, const boost::json::object& msg);

}  // namespace tutorial_support
