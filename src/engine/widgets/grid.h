#pragma once
// A grid of fixed-size cells: each laid-out child's position (its pivot) is put at the corner of
// its cell, the first cell at the grid object's origin, lines growing right and downwards.
//
// Horizontal arrangement fills a row of `maxPerLine` cells, then starts the next row below;
// vertical fills a column downwards, then starts the next column to the right. `maxPerLine` 0 means
// one single line. Layout is lazy (see layout_group.h).

#include <functional>
#include <string>

#include "engine/widgets/layout_group.h"

namespace engine {

class Grid : public LayoutGroup {
public:
    enum class Arrangement { Horizontal, Vertical };
    enum class Sorting { None, Alphabetic, Custom };
    using Comparison = std::function<bool(const GameObject& a, const GameObject& b)>;

    Grid() = default;

    Arrangement GetArrangement() const { return arrangement_; }
    void SetArrangement(Arrangement arrangement) { Set(arrangement_, arrangement); }
    float CellWidth() const { return cellWidth_; }
    float CellHeight() const { return cellHeight_; }
    void SetCellSize(float width, float height);
    int MaxPerLine() const { return maxPerLine_; }
    void SetMaxPerLine(int count) { Set(maxPerLine_, count < 0 ? 0 : count); }

    Sorting GetSorting() const { return sorting_; }
    void SetSorting(Sorting sorting) { Set(sorting_, sorting); }
    // Used with Sorting::Custom; a strict weak order, true when `a` comes first. What it reads
    // from the children is not watched: call MarkDirty when their order may have changed.
    void SetComparison(Comparison comparison);

    // The cell position (in the grid object's units) of the n-th laid-out child.
    Vec2 CellPosition(int index) const;

protected:
    void Layout(const std::vector<GameObject*>& children) override;
    void Sort(std::vector<GameObject*>& children) const override;
    void Fingerprint(const GameObject& child, std::vector<uint64_t>& key) const override;

private:
    Arrangement arrangement_ = Arrangement::Horizontal;
    float cellWidth_ = 200.0f;
    float cellHeight_ = 200.0f;
    int maxPerLine_ = 0;
    Sorting sorting_ = Sorting::None;
    Comparison comparison_;
};

}  // namespace engine
