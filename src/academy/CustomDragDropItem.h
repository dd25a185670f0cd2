#pragma once
// The vote screen's draggable card: the toolkit's drag item that stands still once the day's
// votes are used up, and keeps the card within a box around its origin (a limit of 0 leaves
// that axis free).

#include "engine/math.h"
#include "engine/widgets/drag_drop_item.h"

class CustomDragDropItem : public engine::DragDropItem {
public:
    engine::Vec2 maxLocalPosition;

protected:
    void OnDragDropMove(engine::Vec2 delta) override;
};
