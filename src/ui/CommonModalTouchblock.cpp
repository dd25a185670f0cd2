/*
 * Ties a backdrop to a content panel: SetData copies the panel's depth, takes the sorting order
 * just below it and installs the tap that hides both.
 */
#include "ui/CommonModalTouchblock.h"

#include "engine/widgets/touch_listener.h"
#include "ui/UIParam.h"

void CommonModalTouchblock::SetData(const ParameterArray& param) {
    engine::Panel* panel = UIParam::GetOr<engine::Panel*>(param, 0, nullptr);
    if (panel == nullptr || Owner() == nullptr) {
        return;
    }
    auto* listener = Owner()->GetComponentInChildren<engine::TouchListener>(true);
    if (listener == nullptr) {
        return;
    }
    content = panel;
    engine::Panel* own = Owner()->GetComponent<engine::Panel>();
    if (own == nullptr) {
        own = Owner()->AddComponent<engine::Panel>();
    }
    own->SetDepth(panel->Depth());
    // Content at order 10 puts the backdrop at 9.
    own->SetSortingOrder(panel->SortingOrder() - 1);
    // The callback outlives this call, so it captures a Ref it can test rather than a bare this.
    engine::Ref<CommonModalTouchblock> self(this);
    listener->onClick = [self](const engine::TouchEvent&) {
        if (!self) {
            return;
        }
        if (self->content && self->content->Owner() != nullptr) {
            self->content->Owner()->SetActive(false);
        }
        self->Owner()->SetActive(false);
    };
}
