/*
 * Lays out and recycles the cells of a vertical list whose rows differ in height, and hands
 * horizontal lists to the base class in the layout and scrolling overrides. A frame's scroll
 * position is turned into a first visible row; when that row changes, the pass hides the pool and
 * binds it again from that row down. Each pass reads the heights afresh into buffers shared by the
 * methods, so a changed cellSize counts at the next reading. The jump methods move the view and
 * the clip window first and refresh afterwards, because the refresh works from the view's
 * position.
 */
#include "ui/UIReuseGridTov.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "engine/widgets/panel.h"
#include "ui/UIReuseScrollView.h"

// Without a data list the count is 0, so the list is not dereferenced and both height buffers end
// up empty. A null item has no sized form and counts as m_cellHeight.
void UIReuseGridTov::ReadHeights() const {
    const int count = DataCount();
    const size_t n = static_cast<size_t>(count);
    seen_.resize(n);
    itemHeights_.resize(n);
    for (size_t i = 0; i < n; ++i) {
        const std::shared_ptr<IReuseCellData>& item = (*m_listData)[i];
        SeenItem& seen = seen_[i];
        // Neither owner sorting before the other means both share one control block; the address
        // alone could also match a new item placed where a freed one stood.
        const bool same = seen.item == item.get() && !seen.owner.owner_before(item) &&
                          !item.owner_before(seen.owner);
        if (!same) {
            seen.item = item.get();
            seen.owner = item;
            seen.sized = dynamic_cast<const ItemCellData*>(item.get());
        }
        itemHeights_[i] = seen.sized ? seen.sized->cellSize : m_cellHeight;
    }
    const int columns = Columns();
    rowHeights_.clear();
    // The last row may be short: item heights 40, 60, 30 in two columns give rows of 60 and 30.
    for (int first = 0; first < count; first += columns) {
        int tallest = 0;
        for (int i = first; i < std::min(count, first + columns); ++i) {
            tallest = std::max(tallest, itemHeights_[static_cast<size_t>(i)]);
        }
        rowHeights_.push_back(tallest);
    }
}

std::vector<int> UIReuseGridTov::RowHeights() const {
    ReadHeights();
    return rowHeights_;
}

// A position above the start, as when the list is pulled past its top, counts as 0. The comparison
// is strict, so a row that ends exactly at the window's top is already passed: with rows of 40, 60
// and 30, y = 39 gives row 0 and y = 40 gives row 1. Rows of height 0 are skipped.
int UIReuseGridTov::FirstVisibleRow(const std::vector<int>& heights, float y) const {
    const float top = std::max(y, 0.0f);
    float bottom = 0.0f;
    for (size_t row = 0; row < heights.size(); ++row) {
        bottom += static_cast<float>(heights[row]);
        if (bottom > top) {
            return static_cast<int>(row);
        }
    }
    return static_cast<int>(heights.size());
}

void UIReuseGridTov::UpdateBounds(int count) {
    if (!IsVertical()) {
        UIReuseGrid::UpdateBounds(count);
        return;
    }
    UIReuseScrollView* view = m_ScrollView.Get();
    if (view == nullptr) {
        return;
    }
    ReadHeights();
    int total = 0;
    for (int h : rowHeights_) {
        total += h;
    }
    // The box runs from the grid's own position down by the sum of the rows, with half a unit
    // around the far corner. For a grid at (0, 0) and rows totalling 130 it reaches from y =
    // -130.5 to 0, and the touch panel gets the truncated height, 130.
    const engine::Vec2 g = Owner()->GetTransform().localPosition;
    const engine::Vec2 corner{-g.x, g.y - static_cast<float>(total)};
    engine::Bounds box;
    box.Encapsulate(corner - engine::Vec2{0.5f, 0.5f});
    box.Encapsulate(corner + engine::Vec2{0.5f, 0.5f});
    box.Encapsulate(g);
    view->mBounds = box;
    SizeTouchPanel(static_cast<int>(PanelWidth()), static_cast<int>(box.Size().y));
    view->UpdateScrollbars(false);
    view->RestrictWithinBounds(true);
}

// The heights are read only in a frame that moved, and cells are bound only when another row has
// become the first. The starting value -1 of beforeStartIndex matches no row, so the first move
// seen always binds.
void UIReuseGridTov::FollowScroll() {
    if (!IsVertical()) {
        UIReuseGrid::FollowScroll();
        return;
    }
    const float y = ScrollAxis();
    if (y == lastPos) {
        return;  // nothing moved: no work this frame
    }
    lastPos = y;
    ReadHeights();
    const int first = FirstVisibleRow(rowHeights_, y);
    if (first != beforeStartIndex) {
        Validate(true, true);
    }
    beforeStartIndex = first;
}

void UIReuseGridTov::Validate(bool scroll, bool refresh) {
    if (!IsVertical()) {
        UIReuseGrid::Validate(scroll, refresh);
        return;
    }
    if (m_cellList.empty() || allocLines_ == 0 || !m_ScrollView) {
        return;
    }
    // Only a refresh that does not come from scrolling stops the spring; FollowScroll passes
    // scroll as true, so a running spring goes on while rows are bound again.
    if (!scroll && refresh) {
        m_ScrollView->DisableSpring();
    }
    UpdateRowsVer();
}

// Every cell is hidden first and only those given an item are shown again, so cells left over at
// the end of the data stay hidden. Validate has already ruled out an empty pool and a missing
// view, which this pass relies on.
void UIReuseGridTov::UpdateRowsVer() {
    DeactivateCells();
    UIReuseScrollView* view = m_ScrollView.Get();
    const std::vector<int> heights = RowHeights();
    const int rows = static_cast<int>(heights.size());
    const int columns = Columns();
    const int count = DataCount();
    const int m = allocLines_;
    const int first = FirstVisibleRow(heights, view->Owner()->GetTransform().localPosition.y);
    // At most as many rows as the pool has lines, so no cell is bound twice in one pass.
    const int end = std::min(rows, first + m);
    int top = 0;
    for (int row = 0; row < first; ++row) {
        top += heights[static_cast<size_t>(row)];
    }
    // Keeps row i in pool line i mod m. With 5 lines of 2 cells and first row 7, the pass starts
    // at slot 4, and row 10 wraps round to slot 0.
    size_t slot = static_cast<size_t>((first % std::max(m, 1)) * columns);
    for (int row = first; row < end; ++row) {
        for (int column = 0; column < columns; ++column) {
            const int index = row * columns + column;
            if (index >= count) {
                break;
            }
            const size_t here = slot;
            // Advanced before the null check, so a cell that no longer exists leaves a gap instead
            // of shifting the items after it into other slots.
            slot = (slot + 1) % m_cellList.size();
            UIReuseScrollViewCell* cell = m_cellList[here].Get();
            if (cell == nullptr) {
                continue;
            }
            cell->Owner()->SetActive(true);
            Bind(here, *cell, index);
            cell->Owner()->GetTransform().localPosition = {
                columns > 1 ? static_cast<float>(column * m_cellWidth) : 0.0f,
                static_cast<float>(-top)};
        }
        top += heights[static_cast<size_t>(row)];
    }
    if (columns > 1) {
        // Spare cells wait out of the way, hidden.
        for (const auto& ref : m_cellList) {
            if (UIReuseScrollViewCell* cell = ref.Get(); cell && !cell->Owner()->ActiveSelf()) {
                cell->Owner()->GetTransform().localPosition = defaultPos;
            }
        }
    }
}

void UIReuseGridTov::SetLastPosision() {
    UIReuseScrollView* view = m_ScrollView.Get();
    if (view == nullptr || view->Owner() == nullptr) {
        return;
    }
    ReadHeights();
    int total = 0;
    for (int h : itemHeights_) {
        total += h;
    }
    const float panelH = PanelHeight();
    if (static_cast<float>(total) > panelH) {
        // For a total of 500 and a window of 299.5 the offset is 200. The clip offset takes the
        // opposite sign of the view's position, so the window stays in place on screen while the
        // content moves up.
        const int offset = total - static_cast<int>(std::ceil(panelH));
        if (engine::Panel* panel = view->GetPanel()) {
            panel->SetClipOffset({panel->ClipOffset().x, static_cast<float>(-offset)});
        }
        view->Owner()->GetTransform().localPosition = {0.0f, static_cast<float>(offset)};
    }
    // Runs even when the list fits and nothing was moved; false keeps the position just set, where
    // true would send the list back to its start.
    UpdateAllCellData(false);
}

bool UIReuseGridTov::IsLastPosition(int bufferHeight) {
    const UIReuseScrollView* view = m_ScrollView.Get();
    if (view == nullptr || view->Owner() == nullptr) {
        return true;
    }
    // The last item is left out of the sum, so the answer turns true before the very bottom. With
    // 460 above the last item, a window of 300 and a buffer of 20, any position from 140 on counts
    // as the end. A list too short to scroll gives a threshold of 0 or less and always counts.
    ReadHeights();
    int allButLast = 0;
    for (size_t i = 0; i + 1 < itemHeights_.size(); ++i) {
        allButLast += itemHeights_[i];
    }
    const int y = static_cast<int>(std::ceil(view->Owner()->GetTransform().localPosition.y));
    return std::abs(y) >= allButLast - bufferHeight - static_cast<int>(std::ceil(PanelHeight()));
}

void UIReuseGridTov::SetPosition(int idx) {
    if (!IsVertical()) {
        UIReuseGrid::SetPosition(idx);
        return;
    }
    UIReuseScrollView* view = m_ScrollView.Get();
    if (view == nullptr || view->Owner() == nullptr) {
        return;
    }
    const int count = DataCount();
    float y = 0.0f;
    if (m_Column < 2) {
        y = static_cast<float>(m_cellHeight * std::min(count - m_maxLine + 1, idx));
    } else {
        const int columns = m_Column;
        if (count % columns == 0) {
            idx = std::min(idx, count - (m_maxLine - 1) * columns);
        } else {
            idx = std::min(idx, count - count % columns + (2 - m_maxLine) * columns);
        }
        y = static_cast<float>((idx / columns + 1) * m_cellHeight);
    }
    if (engine::Panel* panel = view->GetPanel()) {
        panel->SetClipOffset({0.0f, -y});
    }
    view->Owner()->GetTransform().localPosition = {0.0f, y};
    UpdateAllCellData(false);
}
