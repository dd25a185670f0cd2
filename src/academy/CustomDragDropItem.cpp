/*
 * Filters a drag step by the item's axis restriction, passes it to the toolkit, and only then
 * bounds the card's local position.
 */
#include "academy/CustomDragDropItem.h"

#include <cmath>

#include "player/DataManager.h"

void CustomDragDropItem::OnDragDropMove(engine::Vec2 delta) {
    const ServerFashionWeekData& week = DataManager::Instance().ServerFashionWeekData_;
    if (week.daily_vote_cnt == week.vote_limit) {
        return;
    }
    if (restriction == Restriction::Horizontal) {
        delta.y = 0.0f;
    } else if (restriction == Restriction::Vertical) {
        delta.x = 0.0f;
    }
    DragDropMove(delta);
    engine::Vec2& at = Owner()->GetTransform().localPosition;
    // Copysign keeps the card on its own side: with a limit of 300, an x of -340 becomes -300.
    if (maxLocalPosition.x != 0.0f && std::fabs(at.x) > maxLocalPosition.x) {
        at.x = std::copysign(maxLocalPosition.x, at.x);
    }
    if (maxLocalPosition.y != 0.0f && std::fabs(at.y) > maxLocalPosition.y) {
        at.y = std::copysign(maxLocalPosition.y, at.y);
    }
}
