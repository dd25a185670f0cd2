#pragma once
// The virtualised grid: a list of item records (UICommonGridCell2::Data), each with its own
// top-left corner and size in the grid's units, shown through cell objects. Shops, the brand zone,
// missions and the personal room use it for grids of offers, goods and props.
//
// Two modes:
//  - `optimize` on: only the items in the visible range get cells, and the cells are a ring: the
//    first cell shows the first visible item; scrolling a row on moves the first row of cells to
//    the end (or the last to the front going back) and binds the visible range again. The number
//    of cells is bounded by the visible range, whatever the number of records.
//  - off: every item gets a cell, and the cells whose item lies outside a clipping panel's window
//    are hidden.
// The sizing rules are those of UICommonGrid (common size, or each record's own size; fixedBase
// Child sizes the grid's widget from the cells, Grid the cells from the widget).
//
// Positions: record i with common size sits at (paddingLeft + (cellWidth + horizontalSpace) × c,
// −(paddingTop + (cellHeight + verticalSpace) × r)) for column c and row r; with own sizes each
// record follows the previous one (below it in a column, right of it in a row, and in rows of
// `maxColumn` both). The visible range is read from the panel object's local position: y grows as
// a vertical list scrolls down, x falls as a horizontal one scrolls right.
//
// Binding: a cell gets its record (data) and its widget the record's size; then onCellChanged(slot,
// cell) runs, where the feature fills the cell. Ownership: the grid owns the cell objects (only
// ClearAbsolutely destroys them; deleted items give their cell back to an idle stack); records
// are shared with the feature and with the cell showing them.
//
// Failures: out-of-range indices are refused silently; without a panel "UICommonGridCell2: no
// panel!" is logged, and a cell slot past the next free one "preceding cell not yet
// initialized!", and nothing happens. When the grid starts under an object carrying a
// UICommonScrollView it follows that view's scrolling (onScroll, and onMomentumMove, replaced).

#include <functional>
#include <memory>
#include <vector>

#include "engine/log.h"
#include "engine/object.h"
#include "ui/UICommonGrid.h"
#include "ui/UICommonGridCell2.h"

namespace engine {
class Panel;
}
class UICommonScrollView;

class UICommonGrid2 : public CommonGridLayout {
public:
    using Data = UICommonGridCell2::Data;
    using DataPtr = std::shared_ptr<Data>;
    static constexpr float kMoveSeconds = 0.1f;

    UICommonGrid2() = default;

    engine::Ref<engine::Panel> panel;
    bool optimize = false;
    std::vector<engine::Ref<UICommonGridCell2>> cellList;
    std::vector<DataPtr> dataList;
    std::vector<engine::Ref<engine::GameObject>> inactiveCellStack;
    std::function<void(int slot, UICommonGridCell2* cell)> onCellChanged;

    int childCount() const { return static_cast<int>(dataList.size()); }

    template <class T>
    std::shared_ptr<T> AddItem(std::shared_ptr<T> cellData, bool updateImmediately = true,
                               bool withAnimation = false, engine::Panel* withPanel = nullptr) {
        AddRecord(cellData, updateImmediately, withAnimation, withPanel);
        return cellData;
    }
    template <class T>
    std::shared_ptr<T> InsertItem(int index, std::shared_ptr<T> data, bool updateImmediately = true,
                                  bool withAnimation = false) {
        return InsertRecord(index, data, updateImmediately, withAnimation) ? data : nullptr;
    }
    void UpdateData(int index, DataPtr data, bool updateCellImmediately, bool withAnimation,
                    bool ignoreVisibility);
    void UpdateCell(int index, bool withAnimation, bool stopScroll);
    virtual void UpdateAndApplyAllCells(bool withAnimation, bool ignoreVisibility);
    virtual void ResizeGrid();
    bool Move(int prevIndex, int destIndex, bool updateImmediately, bool withAnimation);
    void DeleteItem(int index, bool updateImmediately, bool withAnimation);
    // Empties the records; the cells stay as they are.
    void Clear();
    void ClearAbsolutely();
    void Init() { ClearAbsolutely(); }
    void ClearNullChildren();

    template <class T>
    std::shared_ptr<T> GetItem(int index) const {
        if (index < 0 || index >= childCount()) {
            return nullptr;
        }
        return std::dynamic_pointer_cast<T>(dataList[static_cast<size_t>(index)]);
    }
    template <class T>
    bool TryGetItem(int index, std::shared_ptr<T>& cell) const {
        cell = GetItem<T>(index);
        return cell != nullptr;
    }
    template <class T>
    bool FindItem(const std::function<bool(const T&)>& findFunc, std::shared_ptr<T>& cell) const {
        for (const DataPtr& record : dataList) {
            if (auto typed = std::dynamic_pointer_cast<T>(record); typed && findFunc(*typed)) {
                cell = typed;
                return true;
            }
        }
        engine::Log::Warning("UICommonGrid2", "FindItem -- not found!");
        cell = nullptr;
        return false;
    }
    // The first record satisfying the predicate; false when there is none.
    template <class T>
    bool First(const std::function<bool(const T&)>& findFunc, std::shared_ptr<T>& cell) const {
        cell = nullptr;
        for (const DataPtr& record : dataList) {
            if (auto typed = std::dynamic_pointer_cast<T>(record); typed && findFunc(*typed)) {
                cell = typed;
                break;
            }
        }
        return cell != nullptr;
    }
    void Swap(int idx1, int idx2);
    // Sorts the cells (`comparison(a, b)`: true when a comes first) and numbers their records in
    // the new order.
    void Sort(const std::function<bool(UICommonGridCell2*, UICommonGridCell2*)>& comparison);

    bool isVisibleNow(int index) const;
    bool IsNeedToVisible(int index) const;
    // Scrolls the view so that item `index` comes to the middle of the window.
    void FocusCell(UICommonScrollView* scrollview, int index, bool immediately,
                   bool invalidateEveryFrameDuringMove);
    void AddChildObj_Debug(UICommonGridCell2* cell, bool updateImmediately);

    // Follows the scroll: turns the ring and binds the visible range again.
    void InvalidateOnScroll(engine::Panel* scrollPanel, bool forceUpdate);
    // The first and last visible item, from the panel's scroll position.
    int GetLTIdx() const;
    int GetRBIdx() const;

    void Start() override;
    void OnDestroy() override;

private:
    void AddRecord(const DataPtr& data, bool updateImmediately, bool withAnimation,
                   engine::Panel* withPanel);
    bool InsertRecord(int index, const DataPtr& data, bool updateImmediately, bool withAnimation);
    void ComputePosition(int index, Data& record);
    // Columns for placing records: 1 for a column, all of them for a row, maxColumn for rows.
    int PlacementColumns() const;
    UICommonGridCell2* ObtainCell();
    void Show(int slot, UICommonGridCell2& cell, const DataPtr& record, bool withAnimation);
    void HideSpareCells();
    void Renumber(int from, bool updateImmediately, bool withAnimationAfter, int animateFrom);
    engine::Vec2 ScrollPosition() const;
    engine::Vec2 WindowSize() const;
    // The clipping panel's window in this grid's own units. Finding it walks both objects up to
    // the root, so a pass over the cells finds it once and compares each record's own rectangle.
    struct Window {
        bool everything = true;  // no clipping panel: every item shows
        float left = 0.0f;
        float right = 0.0f;
        float top = 0.0f;
        float bottom = 0.0f;
    };
    Window VisibleWindow() const;
    bool Inside(const Window& window, int index) const;
    // Passes that bind many cells hide the spare ones once, at their end, instead of after each
    // cell; nested passes (a cell's own grid) keep their own count.
    class Pass {
    public:
        explicit Pass(UICommonGrid2& grid) : grid_(grid) { ++grid_.passDepth_; }
        ~Pass() { --grid_.passDepth_; }
        Pass(const Pass&) = delete;
        Pass& operator=(const Pass&) = delete;

    private:
        UICommonGrid2& grid_;
    };
    // Common-size cells in optimised mode form the ring; own sizes keep one cell per item.
    bool Ring() const { return optimize && isCommonSize; }

    engine::Ref<UICommonScrollView> hookedView_;
    int scrollListener_ = 0;
    int passDepth_ = 0;
};
