/*
 * Gives tutorial steps two kinds of help: aiming the guide overlay at a control, and turning a
 * tutorial's supply into rewards. For pointing, a caller gets a widget from an object, creating a
 * marker child if need be, and hands it to the overlay owned by the tutorial manager; the touch
 * then completes the step's completion source. For supply, table rows and the server's answer are
 * merged into one reward list while the cached player data is updated. Nothing is kept here
 * between calls: state lives in the managers and the object tree.
 */
#include "tutorial/TutorialActionSupport.h"

#include <algorithm>

#include "core/TolerantConverters.h"
#include "core/Utils.h"
#include "engine/widgets/label.h"
#include "player/DataManager.h"
#include "tables/TableManager.h"
#include "tutorial/TutorialGuideObj.h"
#include "tutorial/TutorialManager2.h"

namespace tutorial_support {

namespace {

constexpr int kPointerLongClickMs = 700;

// Walks the whole subtree recursively, starting from 0, so an object without widgets, or with only
// negative depths, gives 0. With depth 3 on the object and 7 on a grandchild the result is 7.
int HighestDepth(const engine::GameObject& object) {
    int highest = 0;
    if (const engine::Widget* widget = engine::Widget::On(object)) {
        highest = widget->Depth();
    }
    for (size_t i = 0; i < object.ChildCount(); ++i) {
        highest = std::max(highest, HighestDepth(*object.Child(i)));
    }
    return highest;
}

// A member read as a whole number, whether the server wrote it as a number or as text.
int IntMember(const boost::json::object& object, const char* key) {
    // A missing key gives 0, so callers cannot tell it from a stored zero.
    const auto* value = object.if_contains(key);
    return value != nullptr ? Utils::IntConvert(JsonScalarText(*value).value_or("")) : 0;
}

}  // namespace

TutorialGuideObj* Guide() {
    return TutorialManager2::Instance().GuideObj();
}

void RunRoutine(engine::Routine routine) {
    TutorialManager2::Instance().RunActionRoutine(std::move(routine));
}

engine::Widget* Marker(engine::GameObject& object) {
    // Measured over the whole subtree, not just the object's own widget, so the marker also clears
    // nested children: a highest depth of 7 puts it at 8.
    const int depth = HighestDepth(object) + 1;
    engine::GameObject* marker = engine::GameObject::Create("TutorialMarker", &object);
    marker->SetLayer(object.Layer());
    // The newest marker comes first among its siblings, so that a path names the one in use.
    marker->SetSiblingIndex(0);
    auto* widget = marker->AddComponent<engine::Widget>();
    // The marker stands for the control's rectangle and paints nothing over it: a switched-off
    // widget keeps its place and size, draws no block of colour and leaves the pointer under it
    // its own look.
    const engine::Vec2 size = object.GetTransform().size;
    // Both sides must be positive for the object's size to be used; 200 by 0 becomes 100 by 100,
    // not 200 by 100.
    widget->SetSize(size.x > 0.0f && size.y > 0.0f ? size : engine::Vec2{100.0f, 100.0f});
    widget->SetDepth(depth);
    widget->SetHitMode(engine::HitMode::Invisible);
    widget->SetEnabled(false);
    return widget;
}

// A marker's widget sits on a child, not on the object itself, so calling this again for an object
// without a widget adds another marker.
engine::Widget* WidgetOrMarker(engine::GameObject& object) {
    if (engine::Widget* widget = engine::Widget::On(object)) {
        return widget;
    }
    return Marker(object);
}

engine::GameObject* ChildAt(engine::GameObject* object, size_t index) {
    // Accepting null lets lookups be nested, as in ChildAt(ChildAt(root, 0), 2), with one null
    // check at the end.
    if (object == nullptr || index >= object->ChildCount()) {
        return nullptr;
    }
    return object->Child(index);
}

void Point(const TutorialCmplSrc& src, engine::Widget& target, std::function<void()> onTouch) {
    TutorialGuideObj* guide = Guide();
    if (guide == nullptr) {
        // With no overlay there is nothing to touch, so the step is failed here; otherwise whoever
        // waits on it would never continue.
        src->TrySetException("tutorial guide not found");
        return;
    }
    guide->SetPointingEffect(
        target,
        [src, onTouch] {
            // The touch can come after the step has already ended by another route; then neither
            // the callback nor the result may run.
            if (!src->IsPending()) {
                return;
            }
            if (onTouch) {
                // Runs before the result is set, so the step's own effect has been started by the
                // time it counts as done.
                onTouch();
            }
            src->TrySetResult();
        },
        {}, kPointerLongClickMs);
}

void Highlight(engine::Widget& target) {
    // Without an overlay this does nothing, unlike Point, because no step's completion depends on
    // it.
    if (TutorialGuideObj* guide = Guide()) {
        guide->SetHighlight(target);
    }
}

// The supply table's rows of the tutorial, in table order, as rewards; `grantedApart` leaves out
// the wears and items, which the server's answer gives with their new totals.
std::vector<RewardInfo> SupplyTableRewards(int tutorialId, bool grantedApart) {
    std::vector<RewardInfo> rewards;
    for (const auto& row : TableManager::Instance().tutorialSupplyDataList) {
        if (row.tutorial_id != tutorialId ||
            (grantedApart && (row.reward_type == 6 || row.reward_type == 11))) {
            continue;
        }
        RewardInfo reward;
        reward.Id = row.reward_id;
        reward.Count = row.cnt;
        reward.rewardType = static_cast<eRewardType>(row.reward_type);
        rewards.push_back(reward);
    }
    return rewards;
}

std::vector<RewardInfo> GrantSupplyAnswer(int tutorialId, const boost::json::object& msg) {
    DataManager& data = DataManager::Instance();
    PlayerData& me = *data.m_cMyInfo;
    // Wears and items are left out of the table rows because the answer's entries are appended
    // below; including both would list and credit them twice.
    std::vector<RewardInfo> rewards = SupplyTableRewards(tutorialId, true);
    if (const auto* wears = msg.if_contains("wear_reward"); wears && wears->is_array()) {
        for (const auto& entry : wears->as_array()) {
            if (!entry.is_object()) {
                continue;
            }
            const auto& wear = entry.as_object();
            const int wearId = IntMember(wear, "wear_id");
            const int total = IntMember(wear, "cnt");
            RewardInfo reward;
            reward.rewardType = eRewardType::Wear;
            reward.sortId = static_cast<std::uint64_t>(IntMember(wear, "id"));
            reward.Id = wearId;
            // The answer carries the new total while a reward shows the gain: a total of 5 with 3
            // held gives 2. This and the two flags below must be read before RefreshWearItem
            // stores the new total.
            reward.Count = total - data.GetUserItemCount(eUserItemType::wear, wearId);
            reward.isNewCollectionWear = data.CheckNewCollectionWear(wearId);
            reward.isNew = !data.IsHaveUserItem(eUserItemType::wear, wearId);
            if (!reward.isNewCollectionWear) {
                ServerWearData record;
                record.id = reward.sortId;
                record.wear_id = wearId;
                record.cnt = total;
                data.RefreshWearItem(record);
            }
            rewards.push_back(reward);
        }
    }
    if (const auto* items = msg.if_contains("item_reward"); items && items->is_array()) {
        for (const auto& entry : items->as_array()) {
            if (!entry.is_object()) {
                continue;
            }
            const int itemId = IntMember(entry.as_object(), "item_id");
            RewardInfo reward;
            reward.rewardType = eRewardType::Item;
            reward.Id = itemId;
            // Also a gain, not a total, because the loop below passes it to ChangeNormalItemNum as
            // the amount to add.
            reward.Count = IntMember(entry.as_object(), "cnt") -
                           data.GetUserItemCount(eUserItemType::item, itemId);
            rewards.push_back(reward);
        }
    }
    // Crediting waits until the list is complete, so item gains are worked out against the counts
    // held before this loop changes them. Wears fall to the default case since they were dealt
    // with above; a reward type without a case is returned but changes nothing in the player data.
    for (const RewardInfo& reward : rewards) {
        switch (reward.rewardType) {
            case eRewardType::FreeSapphire: me.SetFreeSapphireAdded(reward.Count); break;
            case eRewardType::Coin: me.SetCoinAdded(reward.Count); break;
            case eRewardType::Heart: me.SetHeartAdded(reward.Count); break;
            case eRewardType::PrincessCoin: me.SetPrincessCoinAdded(reward.Count); break;
            case eRewardType::Item: data.ChangeNormalItemNum(reward.Id, reward.Count); break;
            case eRewardType::HonorCoin: me.SetHonorCoinAdded(reward.Count); break;
            case eRewardType::UpcycleCoin: me.SetUpcycleCoinAdded(reward.Count); break;
            default: break;
        }
    }
    return rewards;
}

}  // namespace tutorial_support
