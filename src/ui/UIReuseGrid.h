#pragma once
// A recycling list: a small pool of cell objects, enough to cover the window plus one line, made
// once and bound again to whichever data items scroll into view, so a list of thousands of items
// costs a few dozen objects.
//
// Layout: put the grid on a child of a UIReuseScrollView's object, at the top-left corner of the
// window (the cells' positions are top-left corners, y growing upwards, so line i of a vertical
// list sits at y = −i × m_cellHeight; a horizontal list's line i at x = i × m_cellWidth). The
// scroll view rests at local position (0, 0), which shows the start of the list. Cell templates
// carry a UIReuseScrollViewCell on their root and should be pivoted at the top-left.
//
// Ownership: the pool's cell objects are children of the grid, owned by it, destroyed only by
// RemoveCellAll and ReCreateListObject. Data items are shared: the feature owns them, the grid
// keeps references in `m_listData` (its own list, or the feature's after ChangeItem).
//
// The pool: `m_maxLine` = ⌈window / cell⌉ + 1 lines of max(m_Column, 1) cells. Data line i always
// lands in pool line i mod m_maxLine. Each frame in which the scroll view moved, the grid follows:
// a move of at most one cell binds only the line that came into view at either end (cells of the
// lines that stayed are not bound again), a longer move binds every visible cell again. A frame in
// which the scroll position did not change costs nothing. The grid also keeps a child
// "Touch_Panel" covering the whole content, gaps included, so a drag anywhere on the list scrolls
// it; that area is also what gives the scroll view the content's extent.
//
// States: uninitialised (no pool) until InitData, AddItem or its start with m_InitCreateData; a
// full refresh (UpdateAllCellData) of an uninitialised grid logs a warning and does nothing.
// Missing scroll view, or one that moves other than Horizontal or Vertical, leaves the grid inert
// with an error in the log. The window must not change size while the list lives.
//
// Main thread only: all work happens in the frame step and in the feature's calls.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/IReuseCellData.h"
#include "engine/math.h"
#include "engine/object.h"
#include "engine/templates.h"
#include "ui/UIReuseScrollViewCell.h"

class UIReuseScrollView;

class UIReuseGrid : public engine::Component {
public:
    using CreateFunction = std::function<engine::GameObject*()>;

    UIReuseGrid();

    engine::Ref<UIReuseScrollView> m_ReuseScrollView;
    engine::Ref<UIReuseScrollView> m_ScrollView;
    engine::Template m_ScrollViewPrefab;
    int m_cellWidth = 0;
    int m_cellHeight = 0;
    bool m_InitCreateData = false;
    int m_Column = 1;
    int m_maxLine = 0;
    // The pool: m_maxLine × max(m_Column, 1) cells; empty until initialised.
    std::vector<engine::Ref<UIReuseScrollViewCell>> m_cellList;
    float lastPos = -1.0f;
    std::shared_ptr<ReuseCellDataList> m_listData;
    engine::Vec2 defaultPos;
    // Makes one cell object; used for the next pool creation only, then cleared.
    CreateFunction create_fn;

    // ---- the data ----
    void InitData(CreateFunction function = {});
    bool IsInit() const { return !m_cellList.empty(); }
    void AddItem(std::shared_ptr<IReuseCellData> ListData, bool Update);
    void InsertItem(int idx, std::shared_ptr<IReuseCellData> ListData, bool Update);
    bool RemoveItem(const std::shared_ptr<IReuseCellData>& ListData, bool Update);
    void ClearItem(bool Update);
    // Shares the feature's list; no layout.
    void ChangeItem(std::shared_ptr<ReuseCellDataList> list);

    // ---- the pool ----
    void RemoveCellAll();
    void ReCreateListObject();
    void GridPrefabChange(engine::Template _prefab, int width, int height, int _column);

    // ---- layout ----
    // The full refresh: bounds, pool measure, and every visible cell bound again; with
    // `setReposition` the list also goes back to its start.
    void UpdateAllCellData(bool setReposition);
    void UpdateCellData(int idx);
    void UpdateCellData(int idx, const std::shared_ptr<IReuseCellData>& cellData);
    // Scrolls so that data item `idx` is at the start of the window (as far as the list allows).
    virtual void SetPosition(int idx);

    // ---- reading ----
    std::shared_ptr<IReuseCellData> GetCellData(int index) const;
    template <class T>
    std::shared_ptr<T> GetCellData(int index) const {
        if (!m_listData || index < 0 || index >= static_cast<int>(m_listData->size())) {
            return nullptr;
        }
        return std::dynamic_pointer_cast<T>((*m_listData)[static_cast<size_t>(index)]);
    }
    int MaxCellData() const { return m_listData ? static_cast<int>(m_listData->size()) : 0; }
    const std::shared_ptr<ReuseCellDataList>& DataList() const { return m_listData; }
    const std::vector<engine::Ref<UIReuseScrollViewCell>>& CellListData() const {
        return m_cellList;
    }
    int MaxCellList() const { return static_cast<int>(m_cellList.size()); }

    void SendMessageFromCellList(const std::string& methodName);
    void SendMessageFromCellList(const std::string& methodName, int idx);

    // Times a cell was bound to an item since the grid was made (diagnostics, tests, benchmarks).
    uint64_t BindCount() const { return bindCount_; }

    void Start() override;
    void Update() override;

protected:
    bool IsVertical() const;
    int Columns() const { return m_Column < 2 ? 1 : m_Column; }
    int DataCount() const { return MaxCellData(); }
    // The pool size the frame step compares the data count with.
    int PoolLines() const;
    float PanelHeight() const;
    float PanelWidth() const;

    // Measures the pool and keeps the touch area over the content.
    virtual void Repostion();
    void CreateListItem();
    // Hands the content box for `count` lines to the scroll view and keeps it within it.
    virtual void UpdateBounds(int count);
    // Follows the scroll view, once per frame.
    virtual void FollowScroll();
    virtual void Validate(bool scroll, bool refresh);
    int BeginPass(bool scroll, bool refresh);
    template <class LinePos>
    bool MustRebind(int line, int start, int end, float at, bool holdsOther, LinePos linePos) const;
    void UpdateList(bool scroll, bool refresh);

    void SizeTouchPanel(int w, int h);
    void DeactivateCells();
    void DestroyPool();
    void Bind(size_t slot, UIReuseScrollViewCell& cell, int dataIndex);
    void AllocatePool();
    float ScrollAxis() const;

    // The data index each pool slot was last bound to (−1: none).
    std::vector<int> boundIndex_;
    // Pool lines as allocated: the passes walk these, whatever a later measure says.
    int allocLines_ = 0;
    uint64_t bindCount_ = 0;

private:
    void OrderedRefresh(bool reposition);
};
