/*
 * Measures every child first and places them afterwards, because a column's width and a row's
 * height depend on all the cells in them. Fingerprint adds each child's content bounds and scale
 * to the key built by LayoutGroup, since these decide where Layout puts the cells.
 */
#include "engine/widgets/table.h"

#include <algorithm>
#include <bit>
#include <cmath>

#include "engine/widgets/bounds.h"

namespace engine {
namespace {

struct Cell {
    GameObject* child;
    Bounds bounds;  // in the child's own units
    Vec2 size;      // in the table's units
};

Cell Measure(GameObject* child) {
    Cell cell{child, WidgetBounds::CalculateOwn(*child), {}};
    const Vec2 scale = child->GetTransform().localScale;
    const Vec2 size = cell.bounds.Size();
    // A mirrored child has a negative scale but still takes up a positive size.
    cell.size = {std::fabs(size.x * scale.x), std::fabs(size.y * scale.y)};
    return cell;
}

}  // namespace

void Table::Layout(const std::vector<GameObject*>& children) {
    std::vector<Cell> cells;
    cells.reserve(children.size());
    for (GameObject* child : children) {
        cells.push_back(Measure(child));
    }
    // At least 1 even with no children, so the divisions below stay valid.
    const size_t perRow =
        columns_ > 0 ? static_cast<size_t>(columns_) : std::max<size_t>(1, cells.size());
    // Rounds up: 7 cells at 3 per row make 3 rows.
    const size_t rows = cells.empty() ? 0 : (cells.size() + perRow - 1) / perRow;
    columnWidths_.assign(std::min(perRow, cells.size()), 0.0f);
    rowHeights_.assign(rows, 0.0f);
    for (size_t i = 0; i < cells.size(); ++i) {
        columnWidths_[i % perRow] = std::max(columnWidths_[i % perRow], cells[i].size.x);
        rowHeights_[i / perRow] = std::max(rowHeights_[i / perRow], cells[i].size.y);
    }

    for (size_t i = 0; i < cells.size(); ++i) {
        const size_t column = i % perRow;
        const size_t row = i / perRow;
        float x = padding_.x;
        for (size_t c = 0; c < column; ++c) {
            // Each earlier column adds its width and the padding on both its sides: after a 40
            // wide column with padding 5, the next content starts at 5 + 40 + 10 = 55.
            x += columnWidths_[c] + 2.0f * padding_.x;
        }
        float y = padding_.y;
        for (size_t r = 0; r < row; ++r) {
            y += rowHeights_[r] + 2.0f * padding_.y;
        }
        const Cell& cell = cells[i];
        const Vec2 scale = cell.child->GetTransform().localScale;
        Vec2& position = cell.child->GetTransform().localPosition;
        // With no content to align, the child's origin itself goes to the corner.
        if (cell.bounds.empty) {
            position = {x, direction_ == Direction::Down ? -y : y};
            continue;
        }
        // The corner of the content that faces the cell's origin, through the child's own scale.
        position.x = x - cell.bounds.min.x * scale.x;
        // The y axis points up, so downward rows have negative positions and align the content's
        // top edge (max.y), while upward rows align its bottom edge (min.y).
        position.y = direction_ == Direction::Down ? -y - cell.bounds.max.y * scale.y
                                                   : y - cell.bounds.min.y * scale.y;
    }
}

void Table::Fingerprint(const GameObject& child, std::vector<uint64_t>& key) const {
    LayoutGroup::Fingerprint(child, key);
    const Bounds bounds = WidgetBounds::CalculateOwn(child);
    const Vec2 scale = child.GetTransform().localScale;
    for (float v : {bounds.min.x, bounds.min.y, bounds.max.x, bounds.max.y, scale.x, scale.y}) {
        // The exact bits are stored, so even a tiny change in size alters the key.
        key.push_back(std::bit_cast<uint32_t>(v));
    }
}

}  // namespace engine
