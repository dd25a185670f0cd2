#pragma once
// The recycling list for rows of different heights (chat messages, board posts, conversation
// lines): a UIReuseGrid whose items are ItemCellData, each carrying its height in `cellSize`.
//
// Rows are `max(m_Column, 1)` consecutive items, as tall as their tallest item; row i of a vertical
// list sits at y = −(sum of the heights of rows 0 … i − 1). Whenever the first visible row changes,
// every visible cell is bound again (the rows' heights differ, so no cell keeps its place). An item
// that is not an ItemCellData counts as `m_cellHeight` tall. The pool is measured with
// `m_cellHeight`, which should be the smallest row height so the pool covers the window.
// Horizontal lists use the fixed `m_cellWidth`, exactly as UIReuseGrid does.

#include <memory>
#include <vector>

#include "ui/UIReuseGrid.h"

class UIReuseGridTov : public UIReuseGrid {
public:
    UIReuseGridTov() = default;

    float upperUpdatePos = 0.0f;
    float underUpdatePos = 0.0f;
    int beforeStartIndex = -1;

    // Scrolls to the newest entry at the bottom, when the list is taller than the window.
    void SetLastPosision();
    // Whether the window shows the end of the list, give or take `bufferHeight`.
    bool IsLastPosition(int bufferHeight);
    void SetPosition(int idx) override;

    // The height of each row, in order.
    std::vector<int> RowHeights() const;

protected:
    void UpdateBounds(int count) override;
    void FollowScroll() override;
    void Validate(bool scroll, bool refresh) override;

private:
    // An item as the last reading found it: which item stood at that place and, when it carries a
    // height, the item as an ItemCellData. The weak reference keeps the item's owner block, so a
    // new item can never pass for one that was seen before.
    struct SeenItem {
        const IReuseCellData* item = nullptr;
        std::weak_ptr<IReuseCellData> owner;
        const ItemCellData* sized = nullptr;
    };

    // Reads the items' heights (their cellSize, read afresh every time) into itemHeights_ and the
    // rows' into rowHeights_. Only an item new at its place has its type looked at, so a long list
    // read every frame costs a walk over it, not a type check of every item.
    void ReadHeights() const;
    // The first row whose bottom lies below the scroll position (rows when there is none).
    int FirstVisibleRow(const std::vector<int>& heights, float y) const;
    void UpdateRowsVer();

    mutable std::vector<SeenItem> seen_;
    mutable std::vector<int> itemHeights_;
    mutable std::vector<int> rowHeights_;
};
