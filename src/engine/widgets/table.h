#pragma once
// A table of cells sized by their content: each laid-out child is measured by the bounds of the
// widgets in its subtree; a column is as wide as its widest cell and a row as tall as its tallest;
// every cell has `padding` on each side. Children are placed so that their content's top-left
// corner sits at the top-left corner of their cell (rows run downwards, or upwards with
// Direction::Up, where the bottom-left corner is used). `columns` 0 puts everything in one row.
// Layout is lazy (see layout_group.h); a child whose content changes size is noticed.

#include <vector>

#include "engine/math.h"
#include "engine/widgets/layout_group.h"

namespace engine {

class Table : public LayoutGroup {
public:
    enum class Direction { Down, Up };

    Table() = default;

    int Columns() const { return columns_; }
    void SetColumns(int columns) { Set(columns_, columns < 0 ? 0 : columns); }
    Direction GetDirection() const { return direction_; }
    void SetDirection(Direction direction) { Set(direction_, direction); }
    Vec2 Padding() const { return padding_; }
    void SetPadding(Vec2 padding) { Set(padding_, padding); }

    // Column widths and row heights of the last layout, padding excluded.
    const std::vector<float>& ColumnWidths() const { return columnWidths_; }
    const std::vector<float>& RowHeights() const { return rowHeights_; }

protected:
    void Layout(const std::vector<GameObject*>& children) override;
    void Fingerprint(const GameObject& child, std::vector<uint64_t>& key) const override;

private:
    int columns_ = 0;
    Direction direction_ = Direction::Down;
    Vec2 padding_;
    std::vector<float> columnWidths_;
    std::vector<float> rowHeights_;
};

}  // namespace engine
