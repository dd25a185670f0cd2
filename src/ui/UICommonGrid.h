#pragma once
// A grid of a modest number of cells, one live cell object per item (menu entries, room editing
// lists, tab rows): it lays them out in a column, a row or rows of `maxColumn`, sizes its own
// widget to fit them (fixedBase Child) or the cells to fit its widget (fixedBase Grid), slides
// cells into place over 0.1 seconds, and hides the cells that lie well outside the clipping panel
// of the scroll view it sits in. Long lists use the recycling grids instead.
//
// Positions are top-left corners in the grid's units, y growing upwards: the first cell sits at
// (paddingLeft, −paddingTop) and rows go to negative y. The grid's widget is pivoted at its
// top-left corner by every layout.
//
// Ownership: the grid owns its cell objects, live and idle. Deleted cells wait, inactive and last
// among the siblings, on an idle stack and are reused newest first; only ClearAbsolutely destroys
// them. Callers get the cell component (ICommonGridCell) and fill it.
//
// Layout runs on UpdateAllCells (or an add, insert, move, delete or clear asked to update at once),
// and whenever the grid object is enabled. Out-of-range indices are refused silently.
//
// When the grid starts under an object carrying a UICommonScrollView, it hides and shows its cells
// as the view scrolls (onScroll, onMomentumMove and onDrag of the view; the last two are replaced).

#include <functional>
#include <vector>

#include "engine/log.h"
#include "engine/math.h"
#include "engine/object.h"
#include "engine/templates.h"
#include "engine/widgets/widget.h"
#include "ui/UICommonGridCell.h"

namespace engine {
class Panel;
}
class UICommonScrollView;

enum class eArrangement { Vertical, Horizontal, Cell };
enum class eFixedSizeBase { Grid, Child };

// The layout settings and sizing rules that the common grid and the virtualised grid share.
class CommonGridLayout : public engine::Component {
public:
    eArrangement arrangement = eArrangement::Vertical;
    bool isCommonSize = false;
    eFixedSizeBase fixedBase = eFixedSizeBase::Grid;
    float cellWidth = 0.0f;
    float cellHeight = 0.0f;
    int maxColumn = 1;
    float paddingTop = 0.0f;
    float paddingBottom = 0.0f;
    float paddingLeft = 0.0f;
    float paddingRight = 0.0f;
    float verticalSpace = 0.0f;
    float horizontalSpace = 0.0f;
    engine::Template cellPrefab;

    // The grid object's widget, found once (added when the object has none).
    engine::Widget* widget();

protected:
    enum class Shape { Column, Row, Rows };

    // Which shape n cells take; sets maxColumn to 1 for a column and to n for a row.
    Shape ResolveShape(int n);
    // With common size: the grid's widget from the cell size (Child), or the cell size from the
    // widget (Grid), for n cells.
    void ApplyCommonSize(int n);
    // The grid size for cells of their own sizes, in order.
    engine::Vec2 OwnSizeExtent(const std::vector<engine::Vec2>& sizes);
    // An empty list: a vertical grid gets height 0, a horizontal one width 0. True when empty.
    bool ApplyEmpty(int n);
    // The top-left corner of cell i with common size.
    engine::Vec2 CommonTarget(int i) const;

    engine::Ref<engine::Widget> _widget;
};

class UICommonGrid : public CommonGridLayout {
public:
    static constexpr float kMoveSeconds = 0.1f;

    UICommonGrid() = default;

    std::function<void(int index, ICommonGridCell* cell)> onCellChanged;

    // The cells, in display order.
    std::vector<ICommonGridCell*> cellArray() const;
    int childCount() const { return static_cast<int>(cellList_.size()); }
    engine::Vec2 FinalSize() const;
    size_t IdleCount() const { return inactiveCellList_.size(); }

    ICommonGridCell* AddItem(bool updateImmediately = true);
    template <class T>
    T* AddItem(bool updateImmediately = true) {
        return dynamic_cast<T*>(AddItem(updateImmediately));
    }
    ICommonGridCell* InsertItem(int index, bool updateImmediately = true);
    template <class T>
    T* InsertItem(int index, bool updateImmediately = true) {
        return dynamic_cast<T*>(InsertItem(index, updateImmediately));
    }
    bool Move(int prevIndex, int destIndex, bool updateImmediately = true);
    void DeleteItem(int index, bool updateImmediately = true);
    void Clear(bool updateImmediately = true);
    void ClearAbsolutely();
    void Init() { ClearAbsolutely(); }

    ICommonGridCell* GetItem(int index) const;
    // The cell when it is a T; a cell of another type logs an error and gives null.
    template <class T>
    T* GetItem(int index) const {
        ICommonGridCell* cell = GetItem(index);
        if (cell == nullptr) {
            return nullptr;
        }
        T* typed = dynamic_cast<T*>(cell);
        if (typed == nullptr) {
            engine::Log::Error("UICommonGrid", "GetItem: the cell is of another type");
        }
        return typed;
    }
    template <class T>
    bool FindItem(const std::function<bool(T&)>& findFunc, T*& cell) const {
        for (ICommonGridCell* c : cellArray()) {
            if (T* typed = dynamic_cast<T*>(c); typed != nullptr && findFunc(*typed)) {
                cell = typed;
                return true;
            }
        }
        engine::Log::Warning("UICommonGrid", "FindItem -- not found!");
        cell = nullptr;
        return false;
    }
    void UpdateCell(int index, ICommonGridCell* cell);
    void Swap(int idx1, int idx2);
    // `comparison(a, b)`: true when a comes first.
    void Sort(const std::function<bool(ICommonGridCell*, ICommonGridCell*)>& comparison);

    void UpdateAllCells();
    // Glides the view so that the cell comes to the middle of its window (vertical lists whose
    // content is taller than the window).
    void FocusCell(UICommonScrollView* scrollview, ICommonGridCell* cell);
    void HideInvisibleCells(engine::Panel* panel);
    void OnScroll(UICommonScrollView& scrollview, engine::Vec2 momentum);

    void Start() override;
    void OnEnable() override;
    void OnDestroy() override;

private:
    struct Entry {
        engine::Ref<engine::Component> component;
        ICommonGridCell* cell = nullptr;
        ICommonGridCell* Get() const { return component ? cell : nullptr; }
    };

    // A cell object from the idle stack (activated, placed at `sibling`) or a new one.
    ICommonGridCell* ObtainCell(size_t sibling);
    void Renumber(size_t from);
    void SortByIndex();
    void MoveCell(ICommonGridCell& cell, engine::Vec2 target, bool ownSize);
    void LayoutOwnSizes();

    std::vector<Entry> cellList_;
    std::vector<engine::Ref<engine::GameObject>> inactiveCellList_;
    engine::Ref<UICommonScrollView> hookedView_;
    int scrollListener_ = 0;
};
