/*
 * Draws one recycled reward cell from a Cell, which carries both what to show and what a tap
 * calls. UpdateData turns away foreign or equal data, resets the shared pieces to a common
 * starting look, then lets the state's case fill in or hide what differs. OnClick reads the same
 * stored data later, so a tap reports the index of the cell last accepted.
 */
#include "ui/CommonMiniWearSlot.h"

#include <string>
#include <vector>

#include "core/ResourceManager.h"
#include "core/TextFormat.h"
#include "engine/widgets/widget.h"
#include "player/RewardInfo.h"
#include "ui/AppellactionSlotCmp.h"
#include "ui/UIRefs.h"

namespace {

using UIRefs::SetShown;

}  // namespace

bool CommonMiniWearSlot::Cell::Equals(const IReuseCellData* other) const {
    // A null or another data class fails the cast and so compares unequal instead of being read as
    // a Cell.
    const auto* cell = dynamic_cast<const Cell*>(other);
    return cell != nullptr && cell->state == state && cell->id == id && cell->count == count &&
           cell->rewardType == rewardType;
}

void CommonMiniWearSlot::UpdateData(const std::shared_ptr<IReuseCellData>& cellData) {
    SetShown(objInfo, false);
    auto cell = std::dynamic_pointer_cast<Cell>(cellData);
    if (!cell) {
        return;
    }
    if (data_ && data_->Equals(cell.get())) {
        return;
    }
    data_ = std::move(cell);
    // Undoes what an earlier state may have left: empty and Entitle switch the icon off, and
    // Entitle can add a badge under the icon place.
    if (engine::Texture* icon = texIcon.Get()) {
        icon->Owner()->SetActive(true);
    }
    if (engine::GameObject* place = objIconPlace.Get()) {
        for (size_t i = 0; i < place->ChildCount(); ++i) {
            engine::Destroy(place->Child(i));
        }
    }
    if (engine::Label* count = lbCount.Get()) {
        count->Owner()->SetActive(data_->count != -1);
        count->SetText(TextFormat::ToString(data_->count, "N0"));
    }
    SetShown(objGot, data_->hasItem);
    SetShown(objInactive, false);
    switch (data_->state) {
        case eSlotState::empty:
            // Overrides the common part above, which has just set the mark from hasItem and the
            // count label from count.
            SetShown(objGot, false);
            if (lbCount) {
                lbCount->Owner()->SetActive(false);
            }
            if (texIcon) {
                texIcon->Owner()->SetActive(false);
            }
            SetShown(objInactive, true);
            break;
        case eSlotState::Reward:
            if (texIcon) {
                texIcon->SetImage(
                    RewardInfo::GetRewardUIData(data_->rewardType, data_->id, eIconSize::icon)
                        .texture);
            }
            break;
        case eSlotState::Entitle: {
            if (texIcon) {
                texIcon->Owner()->SetActive(false);
            }
            engine::GameObject* place = objIconPlace ? objIconPlace.Get() : Owner();
            const engine::Template badge = ResourceManager::Instance().LoadAssetBundleUIObject(
                eUIType::Components, "ChatAppellationSlotIcon");
            if (engine::GameObject* copy = badge ? badge.Instantiate(place) : nullptr) {
                if (auto* title = copy->GetComponent<AppellactionSlotCmp>()) {
                    title->Set(data_->id);
                }
                std::vector<engine::Widget*> widgets;
                copy->GetComponentsInChildren(widgets, true);
                // The same offset goes to each collected widget, so the badge rises as a whole and
                // keeps its inner layering: depths 2 and 5 become 122 and 125.
                for (engine::Widget* widget : widgets) {
                    widget->SetDepth(widget->Depth() + 120);
                }
            }
            break;
        }
    }
}

void CommonMiniWearSlot::OnClick() {
    if (data_ && data_->clickAction) {
        data_->clickAction(data_->Index());
    }
}
