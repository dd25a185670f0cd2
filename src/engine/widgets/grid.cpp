/*
 * Places children in fixed-size cells by their index in the list, and can order that list by name
 * or by a caller's comparison.
 */
#include "engine/widgets/grid.h"

#include <algorithm>

namespace engine {

void Grid::SetCellSize(float width, float height) {
    Set(cellWidth_, width);
    Set(cellHeight_, height);
}

void Grid::SetComparison(Comparison comparison) {
    comparison_ = std::move(comparison);
    MarkDirty();
}

Vec2 Grid::CellPosition(int index) const {
    const int line = maxPerLine_ > 0 ? index / maxPerLine_ : 0;
    const int along = maxPerLine_ > 0 ? index % maxPerLine_ : index;
    if (arrangement_ == Arrangement::Horizontal) {
        return {static_cast<float>(along) * cellWidth_, -static_cast<float>(line) * cellHeight_};
    }
    return {static_cast<float>(line) * cellWidth_, -static_cast<float>(along) * cellHeight_};
}

void Grid::Layout(const std::vector<GameObject*>& children) {
    for (size_t i = 0; i < children.size(); ++i) {
        children[i]->GetTransform().localPosition = CellPosition(static_cast<int>(i));
    }
}

void Grid::Sort(std::vector<GameObject*>& children) const {
    if (sorting_ == Sorting::Alphabetic) {
        // Stable, so children with equal names keep their existing order and do not swap between
        // layouts.
        std::stable_sort(children.begin(), children.end(),
                         [](GameObject* a, GameObject* b) { return a->Name() < b->Name(); });
    } else if (sorting_ == Sorting::Custom && comparison_) {
        std::stable_sort(children.begin(), children.end(),
                         [this](GameObject* a, GameObject* b) { return comparison_(*a, *b); });
    }
}

void Grid::Fingerprint(const GameObject& child, std::vector<uint64_t>& key) const {
    LayoutGroup::Fingerprint(child, key);
    // Names affect the layout only when sorting, so a rename changes the key only then.
    if (sorting_ != Sorting::None) {
        key.push_back(std::hash<std::string>{}(child.Name()));
    }
}

}  // namespace engine
