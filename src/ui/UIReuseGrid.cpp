/*
 * Shows a long data list with a small pool of cells that are moved and refilled as the view
 * scrolls. Data goes into the list first and a full refresh then hides the cells, sizes the scroll
 * bounds and binds the lines in view; after that Update follows the scroll position and rebinds
 * only the line that enters. A line's pool slot is its number modulo the lines allocated, so pool,
 * positions and bound indices must stay in step. The view must be set before anything is measured,
 * since direction and sizes come from it.
 */
#include "ui/UIReuseGrid.h"

#include <algorithm>
#include <cmath>

#include "engine/log.h"
#include "engine/widgets/layers.h"
#include "engine/widgets/panel.h"
#include "engine/widgets/widget.h"
#include "ui/Collider2D.h"
#include "ui/UIReuseDragScrollView.h"
#include "ui/UIReuseScrollView.h"

namespace {

constexpr const char* kTag = "UIReuseGrid";
constexpr const char* kTouchPanel = "Touch_Panel";

void SetLayerRecursively(engine::GameObject& object, int layer) {
    object.SetLayer(layer);
    for (size_t i = 0; i < object.ChildCount(); ++i) {
        SetLayerRecursively(*object.Child(i), layer);
    }
}

// Removes each "(Clone)", so "Row(Clone)(Clone)" becomes "Row" and names do not grow when clones
// are cloned.
std::string StripClone(std::string name) {
    static const std::string kClone = "(Clone)";
    for (size_t at = name.find(kClone); at != std::string::npos; at = name.find(kClone)) {
        name.erase(at, kClone.size());
    }
    return name;
}

// Rounds up for counts of zero or more: 7 items in 3 columns give (7 + 2) / 3 = 3 lines, and 0
// items give 0. A divisor of 0 or less gives 0.
int CeilDiv(int a, int b) {
    return b > 0 ? (a + b - 1) / b : 0;
}

}  // namespace

UIReuseGrid::UIReuseGrid() : m_listData(std::make_shared<ReuseCellDataList>()) {}

// ---- lifecycle ----

void UIReuseGrid::Start() {
    UIReuseScrollView* view = m_ReuseScrollView.Get();
    if (view == nullptr) {
        engine::Log::Error(kTag, "m_ReuseScrollView == null");
        return;
    }
    if (view->GetMovement() != UICommonScrollView::Movement::Horizontal &&
        view->GetMovement() != UICommonScrollView::Movement::Vertical) {
        engine::Log::Error(kTag, "Check... m_ReuseScrollView.movement");
        return;
    }
    // Otherwise the pool waits for the first AddItem or an explicit InitData.
    if (m_cellWidth != 0 && m_InitCreateData) {
        InitData();
    }
    m_ScrollView = m_ReuseScrollView;
}

void UIReuseGrid::Update() {
    if (m_ScrollView) {
        FollowScroll();
    }
}

void UIReuseGrid::FollowScroll() {
    UIReuseScrollView* view = m_ScrollView.Get();
    const float pos = ScrollAxis();
    if (pos == lastPos) {
        return;
    }
    const float cell = static_cast<float>(IsVertical() ? m_cellHeight : m_cellWidth);
    // A pass without refresh rebinds just one line at either end, which covers a move of up to one
    // cell. A longer jump, say 250 with cells of 210, can pass more than one line and needs every
    // cell bound anew.
    const bool refresh = std::fabs(pos - lastPos) > cell;
    // With fewer items than pool cells, each item already has its cell from the last refresh and
    // nothing needs recycling.
    if (view->DisableDragIfFits() || DataCount() >= PoolLines()) {
        Validate(true, refresh);
    }
    lastPos = pos;
}

// ---- geometry ----

bool UIReuseGrid::IsVertical() const {
    const UIReuseScrollView* view = m_ScrollView.Get();
    // Without a view the grid counts as vertical, so code that depends on the direction must run
    // after the view is set.
    return view == nullptr || view->GetMovement() != UICommonScrollView::Movement::Horizontal;
}

int UIReuseGrid::PoolLines() const {
    // Despite the name this counts cells, to compare with the item count: 6 lines of 3 columns
    // give 18. A horizontal list has one cell per line.
    return IsVertical() && m_Column >= 2 ? m_maxLine * m_Column : m_maxLine;
}

float UIReuseGrid::ScrollAxis() const {
    const UIReuseScrollView* view = m_ScrollView.Get();
    if (view == nullptr || view->Owner() == nullptr) {
        return 0.0f;
    }
    const engine::Vec2 p = view->Owner()->GetTransform().localPosition;
    return IsVertical() ? p.y : p.x;
}

float UIReuseGrid::PanelHeight() const {
    const UIReuseScrollView* view = m_ScrollView.Get();
    const engine::Panel* panel = view ? view->GetPanel() : nullptr;
    // Without a panel the size is 0, which still leaves one line in Repostion.
    return panel ? panel->LocalClipRect().height : 0.0f;
}

float UIReuseGrid::PanelWidth() const {
    const UIReuseScrollView* view = m_ScrollView.Get();
    const engine::Panel* panel = view ? view->GetPanel() : nullptr;
    return panel ? panel->LocalClipRect().width : 0.0f;
}

// Measures the pool and the touch area from the view; it moves no cells. The line count may change
// here while the pool keeps the size it was built with.
void UIReuseGrid::Repostion() {
    UIReuseScrollView* view = m_ScrollView.Get();
    if (view == nullptr || view->Owner() == nullptr) {
        return;
    }
    const engine::Vec2 p = view->Owner()->GetTransform().localPosition;
    defaultPos = p;
    const engine::Vec2 content = view->mBounds.Size();
    int w = 0;
    int h = 0;
    if (IsVertical()) {
        defaultPos.y = p.y - static_cast<float>(m_cellHeight);
        // The lines that cover the panel and one more, as a scrolled panel can cut a line at both
        // ends: a height of 900 with cells of 210 gives 5 + 1 = 6.
        m_maxLine =
            m_cellHeight > 0
                ? static_cast<int>(std::ceil(PanelHeight() / static_cast<float>(m_cellHeight))) + 1
                : 0;
        w = static_cast<int>(PanelWidth());
        h = static_cast<int>(content.y);
    } else {
        defaultPos.x = p.x + static_cast<float>(m_cellWidth);
        m_maxLine =
            m_cellWidth > 0
                ? static_cast<int>(std::ceil(PanelWidth() / static_cast<float>(m_cellWidth))) + 1
                : 0;
        w = static_cast<int>(content.x);
        h = static_cast<int>(PanelHeight());
    }
    if (m_maxLine == 0) {
        engine::Log::Error(kTag, Owner()->Name() + ": the cell size along the scroll is 0");
    }
    SizeTouchPanel(w, h);
}

// Creates the touch area on first use and later only resizes it, finding it by name among the
// grid's children.
void UIReuseGrid::SizeTouchPanel(int w, int h) {
    engine::GameObject* area = Owner()->FindChild(kTouchPanel);
    if (area == nullptr) {
        area = engine::GameObject::Create(kTouchPanel, Owner());
        area->SetLayer(engine::Layers::NameToLayer("UI"));
        area->GetTransform().localScale = {1.0f, 1.0f};
        area->AddComponent<engine::Widget>();
        area->AddComponent<Collider2D>();
        // No view is set on it here; on enable it looks for the nearest one among its parents.
        area->AddComponent<UIReuseDragScrollView>();
        // Below the cells, so a cell's own buttons take the touches that land on them.
        area->SetSiblingIndex(0);
    }
    if (auto* widget = area->GetComponent<engine::Widget>()) {
        widget->SetSize({static_cast<float>(w), static_cast<float>(h)});
    }
    // Offset by half the size to the right and down, the way the lines run from the grid's origin:
    // 600 by 1050 gives 300, -525.
    area->GetTransform().localPosition = {static_cast<float>(w / 2), static_cast<float>((-h) / 2)};
}

// Sets the view's bounds from the number of lines, not items, because the pool covers only part of
// the content.
void UIReuseGrid::UpdateBounds(int count) {
    UIReuseScrollView* view = m_ScrollView.Get();
    if (view == nullptr) {
        return;
    }
    const engine::Vec2 g = Owner()->GetTransform().localPosition;
    engine::Vec2 corner;
    if (IsVertical()) {
        // For a grid at (-300, 400) with 5 lines of 210 the corner is (300, -650): the width
        // mirrors the grid's x and the height is 1050.
        corner = {-g.x, g.y - static_cast<float>(count * m_cellHeight)};
    } else {
        corner = {g.x + static_cast<float>(count * m_cellWidth), -g.y};
    }
    engine::Bounds box;
    // The half unit on each side keeps the box from being flat when there are no lines.
    box.Encapsulate(corner - engine::Vec2{0.5f, 0.5f});
    box.Encapsulate(corner + engine::Vec2{0.5f, 0.5f});
    box.Encapsulate(g);
    view->mBounds = box;
    // The engine's drag and spring measure the touch area; size it to the box before they do.
    const engine::Vec2 size = box.Size();
    if (IsVertical()) {
        SizeTouchPanel(static_cast<int>(PanelWidth()), static_cast<int>(size.y));
    } else {
        SizeTouchPanel(static_cast<int>(size.x), static_cast<int>(PanelHeight()));
    }
    view->UpdateScrollbars(false);
    view->RestrictWithinBounds(true);
}

// ---- the pool ----

void UIReuseGrid::AllocatePool() {
    // Keeps the line count the pool was really built with. A refresh recomputes m_maxLine without
    // rebuilding, so the slot arithmetic must use this one.
    allocLines_ = std::max(0, m_maxLine);
    m_cellList.assign(static_cast<size_t>(allocLines_ * std::max(m_Column, 1)), {});
    // Runs parallel to m_cellList; -1 means the slot has held no item yet.
    boundIndex_.assign(m_cellList.size(), -1);
}

// Builds the pool once; a call on a grid that has one does nothing. A given function makes the
// cells of this pool only, since CreateListItem clears it, and later pools come from the template.
void UIReuseGrid::InitData(CreateFunction function) {
    if (IsInit()) {
        return;
    }
    create_fn = std::move(function);
    if (!m_listData) {
        m_listData = std::make_shared<ReuseCellDataList>();
    }
    if (!m_ScrollView) {
        m_ScrollView = m_ReuseScrollView;
    }
    // The order matters: this computes the line count, AllocatePool sizes the slots by it, and
    // CreateListItem fills them.
    Repostion();
    AllocatePool();
    CreateListItem();
}

void UIReuseGrid::CreateListItem() {
    const int columns = std::max(m_Column, 1);
    for (int line = 0; line < m_maxLine; ++line) {
        for (int column = 0; column < columns; ++column) {
            engine::GameObject* go =
                create_fn ? create_fn() : m_ScrollViewPrefab.Instantiate(Owner());
            if (go == nullptr) {
                engine::Log::Error(kTag, Owner()->Name() + ": no cell template to make the pool");
                // The slot stays empty, and the layout passes skip it.
                continue;
            }
            go->SetParent(Owner());
            if (go->Layer() != Owner()->Layer()) {
                SetLayerRecursively(*go, Owner()->Layer());
            }
            engine::Transform& t = go->GetTransform();
            // Set after SetParent, so scale and position are relative to the grid.
            t.localScale = {1.0f, 1.0f};
            t.localPosition = {};
            const std::string name = StripClone(go->Name());
            go->SetName(m_Column < 2
                            ? name + "_" + std::to_string(line)
                            : name + "_" + std::to_string(column) + "x" + std::to_string(line));
            auto* cell = go->GetComponent<UIReuseScrollViewCell>();
            if (cell == nullptr) {
                engine::Log::Error(kTag, go->Name() + ": the cell has no UIReuseScrollViewCell");
            }
            // Slots run line by line, the same order in which UpdateList walks them.
            m_cellList[static_cast<size_t>(line * columns + column)] = cell;
            // Cells of several columns stay active until a refresh hides them.
            if (m_Column < 2) {
                go->SetActive(false);
            }
        }
    }
    create_fn = nullptr;
}

// Destroys the cells but keeps the data list. The zero line count makes Validate return until a
// new pool exists.
void UIReuseGrid::DestroyPool() {
    for (const auto& cell : m_cellList) {
        if (UIReuseScrollViewCell* c = cell.Get()) {
            engine::Destroy(c->Owner());
        }
    }
    m_cellList.clear();
    boundIndex_.clear();
    allocLines_ = 0;
}

// Empties the data as well as the pool and then builds a new one. Without a pool it does nothing,
// and the data stays too.
void UIReuseGrid::RemoveCellAll() {
    if (m_cellList.empty()) {
        return;
    }
    if (m_listData) {
        m_listData->clear();
    }
    DestroyPool();
    InitData();
}

// Rebuilds the pool for the current panel and cell size and, unlike RemoveCellAll, keeps the data.
// The new cells are unbound, so a full refresh must follow.
void UIReuseGrid::ReCreateListObject() {
    DestroyPool();
    Repostion();
    AllocatePool();
    CreateListItem();
}

// Arguments of 0 or less keep the current value. Before the first pool the settings are just
// stored; afterwards the data is dropped too, so items must be added after this call.
void UIReuseGrid::GridPrefabChange(engine::Template _prefab, int width, int height, int _column) {
    if (_column > 0) {
        m_Column = _column;
    }
    if (width > 0) {
        m_cellWidth = width;
    }
    if (height > 0) {
        m_cellHeight = height;
    }
    // Must be in place before RemoveCellAll, which makes the new pool from it.
    m_ScrollViewPrefab = std::move(_prefab);
    RemoveCellAll();
}

// ---- the data ----

void UIReuseGrid::AddItem(std::shared_ptr<IReuseCellData> ListData, bool Update) {
    // Also restores the list when ChangeItem has set it to null, as InitData makes a new one.
    if (!IsInit()) {
        InitData();
    }
    m_listData->push_back(std::move(ListData));
    // When adding many items, pass false and refresh once at the end; each refresh hides and
    // rebinds the cells.
    if (Update) {
        UpdateAllCellData(true);
    }
}

// Does not make the pool, so with Update set before there is one, the refresh only logs a warning.
void UIReuseGrid::InsertItem(int idx, std::shared_ptr<IReuseCellData> ListData, bool Update) {
    if (!m_listData) {
        m_listData = std::make_shared<ReuseCellDataList>();
    }
    // An index outside the list goes to the nearer end: in a list of 5, -1 inserts at 0 and 99
    // appends.
    const int at = std::clamp(idx, 0, static_cast<int>(m_listData->size()));
    m_listData->insert(m_listData->begin() + at, std::move(ListData));
    if (Update) {
        UpdateAllCellData(true);
    }
}

bool UIReuseGrid::RemoveItem(const std::shared_ptr<IReuseCellData>& ListData, bool Update) {
    if (!ListData || !m_listData) {
        return false;
    }
    // Compares pointers, so an equal copy of an item is not found, and of duplicates only the
    // first goes.
    auto it = std::find(m_listData->begin(), m_listData->end(), ListData);
    if (it == m_listData->end()) {
        return false;
    }
    m_listData->erase(it);
    if (Update) {
        UpdateAllCellData(true);
    }
    return true;
}

// Without Update the cells keep showing the old items until the next refresh.
void UIReuseGrid::ClearItem(bool Update) {
    if (!m_listData) {
        return;
    }
    m_listData->clear();
    if (Update) {
        UpdateAllCellData(true);
    }
}

// Shares the caller's list instead of copying it, so later changes by the caller reach the grid.
// It refreshes nothing; the caller must do so.
void UIReuseGrid::ChangeItem(std::shared_ptr<ReuseCellDataList> list) {
    m_listData = std::move(list);
}

// ---- layout ----

void UIReuseGrid::UpdateAllCellData(bool setReposition) {
    // Nothing to lay out into yet; the data stays and appears with the first refresh after
    // InitData.
    if (m_cellList.empty()) {
        engine::Log::Warning(kTag, Owner()->Name() + ": a full refresh before the pool was made");
        return;
    }
    OrderedRefresh(setReposition);
}

void UIReuseGrid::OrderedRefresh(bool reposition) {
    const int count = DataCount();
    const int lines = Columns() >= 2 ? CeilDiv(count, Columns()) : count;
    // The refresh hides every cell anyway; hiding them first keeps stale cells out of the
    // content measure of the bounds step.
    DeactivateCells();
    // Before Repostion, which reads the content size from the bounds set here.
    UpdateBounds(lines);
    Repostion();
    if (reposition) {
        if (UIReuseScrollView* view = m_ScrollView.Get(); view != nullptr && view->Owner()) {
            view->ResetPosition();
            view->Owner()->GetTransform().localPosition = {};
            if (engine::Panel* panel = view->GetPanel()) {
                panel->SetClipOffset({});
            }
        }
    }
    Validate(false, true);
}

void UIReuseGrid::DeactivateCells() {
    for (const auto& cell : m_cellList) {
        if (UIReuseScrollViewCell* c = cell.Get()) {
            c->Owner()->SetActive(false);
        }
    }
}

void UIReuseGrid::Validate(bool scroll, bool refresh) {
    // An allocated count of 0 would make UpdateList take a remainder by zero.
    if (m_cellList.empty() || allocLines_ == 0 || !m_ScrollView) {
        return;
    }
    UpdateList(scroll, refresh);
}

void UIReuseGrid::Bind(size_t slot, UIReuseScrollViewCell& cell, int dataIndex) {
    const std::shared_ptr<IReuseCellData>& data = (*m_listData)[static_cast<size_t>(dataIndex)];
    if (data) {
        // Before UpdateData, so the cell can already read the new index from its data.
        data->SetIndex(dataIndex);
    }
    boundIndex_[slot] = dataIndex;
    ++bindCount_;
    cell.UpdateData(data);
}

// The first line in view, after the steps every pass starts with: a refresh hides every cell
// first, and a refresh that is not a scroll stops the spring.
int UIReuseGrid::BeginPass(bool scroll, bool refresh) {
    if (refresh) {
        DeactivateCells();
    }
    UIReuseScrollView* view = m_ScrollView.Get();
    const engine::Vec2 at = view->Owner()->GetTransform().localPosition;
    if (!scroll && refresh) {
        view->DisableSpring();
    }
    // Rows go down (the content moves up, y > 0), columns go right (the content moves left).
    const float scrolled = IsVertical() ? at.y : -at.x;
    const float cell = static_cast<float>(IsVertical() ? m_cellHeight : m_cellWidth);
    return static_cast<int>(std::floor(std::max(scrolled, 0.0f) / cell));
}

// Whether the cell laid out for `line` of the window [start, end) must show a new item: the
// first line's cell when it still stands where the line that just left at the far end stood, or
// stands in place holding another item (a pool that was never filled); the last line's cell
// when it still stands where the line before the window stood. Positions are compared exactly,
// as the integer products they are.
template <class LinePos>
bool UIReuseGrid::MustRebind(int line, int start, int end, float at, bool holdsOther,
                             LinePos linePos) const {
    if (line == start &&
        (at == linePos(start + allocLines_) || (at == linePos(start) && holdsOther))) {
        return true;
    }
    return line == end - 1 && at == linePos(start - 1);
}

// One pass for both axes: a vertical list lays out rows of m_Column cells going down, a
// horizontal one a single cell per column going right (its m_Column plays no part here).
void UIReuseGrid::UpdateList(bool scroll, bool refresh) {
    const bool vertical = IsVertical();
    UIReuseScrollView* view = m_ScrollView.Get();
    // Pulled past its start a horizontal list would lay out from the wrong end; the spring brings
    // it back first. A refresh lays out anyway, from the start.
    if (!vertical && !refresh &&
        view->GetDragEffect() == UICommonScrollView::DragEffect::MomentumAndSpring &&
        view->mSpringDirection == UIReuseScrollView::ESPRING_DIRECTION::Left) {
        return;
    }
    const int start = BeginPass(scroll, refresh);
    const int count = DataCount();
    const int columns = vertical ? Columns() : 1;
    const int end = std::min(CeilDiv(count, columns), start + allocLines_);
    const size_t poolSize = static_cast<size_t>(allocLines_ * columns);
    // Where a line starts along the scrolling axis.
    auto lineAt = [this, vertical](int line) {
        return static_cast<float>(vertical ? -line * m_cellHeight : line * m_cellWidth);
    };
    size_t slot = static_cast<size_t>((start % allocLines_) * columns);
    for (int i = start; i < end; ++i) {
        for (int j = 0; j < columns; ++j) {
            const int index = i * columns + j;
            if (index >= count) {
                break;
            }
            const size_t here = slot;
            // Moves on before the empty-slot check, so a missing cell does not shift the items
            // after it.
            slot = (slot + 1) % poolSize;
            UIReuseScrollViewCell* cell = m_cellList[here].Get();
            if (cell == nullptr) {
                continue;
            }
            engine::GameObject* go = cell->Owner();
            go->SetActive(true);
            // Read before the cell moves, because MustRebind judges by the place it had in the
            // last pass.
            const engine::Vec2 was = go->GetTransform().localPosition;
            const float at = vertical ? was.y : was.x;
            if (const auto& data = (*m_listData)[static_cast<size_t>(index)]) {
                // Done even without a rebind, so an item's index follows insertions and removals
                // before it.
                data->SetIndex(index);
            }
            if (refresh || MustRebind(i, start, end, at, boundIndex_[here] != index, lineAt)) {
                Bind(here, *cell, index);
            }
            go->GetTransform().localPosition =
                vertical ? engine::Vec2{static_cast<float>(j * m_cellWidth), lineAt(i)}
                         : engine::Vec2{lineAt(i), 0.0f};
        }
    }
}

// Scrolls so that item idx leads the view, or as near to it as the end of the list allows, and
// then refreshes without going back to the start.
void UIReuseGrid::SetPosition(int idx) {
    UIReuseScrollView* view = m_ScrollView.Get();
    if (view == nullptr || view->Owner() == nullptr) {
        return;
    }
    engine::Panel* panel = view->GetPanel();
    const int count = DataCount();
    if (IsVertical()) {
        const float panelH = PanelHeight();
        float y = 0.0f;
        if (m_Column < 2) {
            const float total = static_cast<float>(count * m_cellHeight);
            const float furthest = panelH > total ? total : total - panelH;
            // With 10 items of 210 in a panel of 900 the furthest is 1200: item 3 gives 630, while
            // item 8 would give 1680 and is held at 1200.
            y = std::min(furthest, static_cast<float>(idx * m_cellHeight));
        } else {
            y = std::min(static_cast<float>(m_cellHeight * (count / m_Column)) - panelH,
                         static_cast<float>((idx / m_Column) * m_cellHeight));
        }
        if (panel != nullptr) {
            // Opposite to the view's own movement, so the clipped window stays where it is while
            // the content moves.
            panel->SetClipOffset({0.0f, -y});
        }
        view->Owner()->GetTransform().localPosition = {0.0f, y};
    } else {
        // With 10 items and 6 lines, item 8 is held at 10 - 6 + 1 = 5.
        const int n = std::min(idx, count - m_maxLine + 1);
        const float x = n == 0 ? 0.0f : static_cast<float>(n * m_cellWidth);
        if (panel != nullptr) {
            panel->SetClipOffset({x, 0.0f});
        }
        view->Owner()->GetTransform().localPosition = {-x, 0.0f};
    }
    // The bounds step of the refresh brings a position past either end back inside.
    UpdateAllCellData(false);
}

// Refills the one cell that shows item idx, leaving layout and scroll position alone. An item
// without a cell is skipped; it is bound when it scrolls into view.
void UIReuseGrid::UpdateCellData(int idx) {
    if (!m_listData) {
        return;
    }
    // Searches by the index stored in the item, which a layout pass sets, not by its place in the
    // list; the two can differ between a change of the list and the next refresh.
    auto data = std::find_if(m_listData->begin(), m_listData->end(),
                             [idx](const auto& d) { return d && d->Index() == idx; });
    if (data == m_listData->end()) {
        return;
    }
    for (const auto& cell : m_cellList) {
        if (UIReuseScrollViewCell* c = cell.Get(); c != nullptr && c->Index() == idx) {
            ++bindCount_;
            c->UpdateData(*data);
            return;
        }
    }
}

// Shows the given data in the cell without storing it in the list, so the next rebind brings back
// the list's own item.
void UIReuseGrid::UpdateCellData(int idx, const std::shared_ptr<IReuseCellData>& cellData) {
    for (const auto& cell : m_cellList) {
        if (UIReuseScrollViewCell* c = cell.Get(); c != nullptr && c->Index() == idx) {
            ++bindCount_;
            c->UpdateData(cellData);
            return;
        }
    }
}

// ---- reading ----

std::shared_ptr<IReuseCellData> UIReuseGrid::GetCellData(int index) const {
    if (!m_listData || m_listData->empty() || index < 0 ||
        index >= static_cast<int>(m_listData->size())) {
        return nullptr;
    }
    return (*m_listData)[static_cast<size_t>(index)];
}

// Reaches every cell left in the pool, hidden ones included, not just those in view.
void UIReuseGrid::SendMessageFromCellList(const std::string& methodName) {
    for (const auto& cell : m_cellList) {
        if (UIReuseScrollViewCell* c = cell.Get()) {
            c->OnCellMessage(methodName);
        }
    }
}

// Here idx is a slot of the pool, not an item index: with 6 single-column lines, item 8 sits in
// slot 2.
void UIReuseGrid::SendMessageFromCellList(const std::string& methodName, int idx) {
    if (idx < 0 || idx >= static_cast<int>(m_cellList.size())) {
        return;
    }
    if (UIReuseScrollViewCell* c = m_cellList[static_cast<size_t>(idx)].Get()) {
        c->OnCellMessage(methodName);
    }
}
