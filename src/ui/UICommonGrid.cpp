/*
 * Lays out a changing set of cells in a column, a row or wrapped rows, slides them into place and
 * switches off those well outside a scroll view's window. Edits change one ordered list and the
 * cells' indices; a layout pass then drops dead entries, sorts by index, settles column count and
 * sizes, and gives each cell a target. Removed cells are hidden and pooled, and adding tries the
 * pool before making a new object. Callbacks from the parent scroll view rerun the visibility
 * test.
 */
#include "ui/UICommonGrid.h"

#include <algorithm>
#include <cmath>

#include "engine/tween.h"
#include "engine/widgets/bounds.h"
#include "engine/widgets/panel.h"
#include "ui/UICommonScrollView.h"

namespace {

constexpr const char* kTag = "UICommonGrid";
constexpr engine::Vec2 kTopLeft{0.0f, 1.0f};

float Truncate(float v) {
    return std::trunc(v);
}

// How far a box must move along one axis to rest inside an area. A box given with its ends
// swapped has no extent of its own, so it tests overlap with a margin instead: the grid's
// visibility box is built that way, to keep cells a little beyond the window alive.
float ConstrainAxis(float lo, float hi, float areaLo, float areaHi) {
    const float content = hi - lo;
    const float area = areaHi - areaLo;
    if (content > area) {
        // A box larger than the area may rest wherever it covers the area. For a box of 500 and an
        // area of 0 to 400 the limits become -100 to 500, so 0 to 500 gives 0 and 20 to 520 gives
        // -20.
        const float diff = content - area;
        areaLo -= diff;
        areaHi += diff;
    }
    float offset = 0.0f;
    if (lo < areaLo) {
        offset += areaLo - lo;
    }
    if (hi > areaHi) {
        offset -= hi - areaHi;
    }
    return offset;
}

}  // namespace

// ---- the shared layout rules ----

engine::Widget* CommonGridLayout::widget() {
    if (engine::Widget* cached = _widget.Get()) {
        return cached;
    }
    if (Owner() == nullptr) {
        return nullptr;
    }
    engine::Widget* found = engine::Widget::On(*Owner());
    if (found == nullptr) {
        found = Owner()->AddComponent<engine::Widget>();
    }
    _widget = found;
    return found;
}

// Also writes maxColumn: 1 for a column, n for a row. Placement works from i % columns and i /
// columns alone, so this must run again after the count changes; with an old value a horizontal
// grid would wrap its new cells onto a second row.
CommonGridLayout::Shape CommonGridLayout::ResolveShape(int n) {
    if (arrangement == eArrangement::Vertical ||
        (arrangement == eArrangement::Cell && maxColumn == 1)) {
        maxColumn = 1;
        return Shape::Column;
    }
    if (arrangement == eArrangement::Horizontal ||
        (arrangement == eArrangement::Cell && maxColumn == n)) {
        maxColumn = n;
        return Shape::Row;
    }
    return Shape::Rows;
}

// True means there is nothing to place: no cells, or a Cell grid without a column. Only the side
// that grows with the count is set to 0; a Cell grid keeps its size.
bool CommonGridLayout::ApplyEmpty(int n) {
    if (n > 0 && !(arrangement == eArrangement::Cell && maxColumn < 1)) {
        return false;
    }
    if (engine::Widget* w = widget()) {
        if (arrangement == eArrangement::Vertical) {
            w->SetHeight(0.0f);
        } else if (arrangement == eArrangement::Horizontal) {
            w->SetWidth(0.0f);
        }
    }
    return true;
}

void CommonGridLayout::ApplyCommonSize(int n) {
    engine::Widget* w = widget();
    if (w == nullptr || n <= 0) {
        return;
    }
    const Shape shape = ResolveShape(n);
    const int columns = std::max(maxColumn, 1);
    // Rounds up: 7 cells in 3 columns give 6 / 3 + 1 = 3 rows.
    const int rows = (n - 1) / columns + 1;
    const float fn = static_cast<float>(n);
    const float fc = static_cast<float>(columns);
    const float fr = static_cast<float>(rows);
    if (fixedBase == eFixedSizeBase::Child) {
        float width = 0.0f;
        float height = 0.0f;
        switch (shape) {
            case Shape::Column:
                width = cellWidth + paddingLeft + paddingRight;
                height = paddingTop + paddingBottom + cellHeight * fn + verticalSpace * (fn - 1.0f);
                break;
            case Shape::Row:
                width = paddingLeft + paddingRight + cellWidth * fn + horizontalSpace * (fn - 1.0f);
                height = cellHeight + paddingTop + paddingBottom;
                break;
            case Shape::Rows:
                width = paddingLeft + paddingRight + cellWidth * fc + horizontalSpace * (fc - 1.0f);
                height = paddingTop + paddingBottom + cellHeight * fr + verticalSpace * (fr - 1.0f);
                break;
        }
        w->SetSize({Truncate(width), Truncate(height)});
        return;
    }
    // The other way round: the cell size comes out of the widget's size. A width of 320 with 3
    // columns, gaps of 10 and no padding gives (320 - 20) / 3 = 100. The cell fields are
    // overwritten, and placement and the visibility test read them afterwards.
    const float width = w->Width();
    const float height = w->Height();
    switch (shape) {
        case Shape::Column:
            cellHeight = (height - paddingTop - paddingBottom - verticalSpace * (fn - 1.0f)) / fn;
            cellWidth = width - paddingLeft - paddingRight;
            break;
        case Shape::Row:
            cellHeight = height - paddingTop - paddingBottom;
            cellWidth = (width - paddingLeft - paddingRight - horizontalSpace * (fn - 1.0f)) / fn;
            break;
        case Shape::Rows:
            cellWidth = (width - paddingLeft - paddingRight - horizontalSpace * (fc - 1.0f)) / fc;
            cellHeight = (height - paddingTop - paddingBottom - verticalSpace * (fr - 1.0f)) / fr;
            break;
    }
}

engine::Vec2 CommonGridLayout::OwnSizeExtent(const std::vector<engine::Vec2>& sizes) {
    const int n = static_cast<int>(sizes.size());
    const Shape shape = ResolveShape(n);
    const float fn = static_cast<float>(n);
    float width = 0.0f;
    float height = 0.0f;
    switch (shape) {
        case Shape::Column: {
            float widest = 0.0f;
            float sum = 0.0f;
            for (const engine::Vec2& s : sizes) {
                widest = std::max(widest, s.x);
                sum += s.y;
            }
            width = paddingLeft + paddingRight + widest;
            height = paddingTop + paddingBottom + sum + verticalSpace * (fn - 1.0f);
            break;
        }
        case Shape::Row: {
            float tallest = 0.0f;
            float sum = 0.0f;
            for (const engine::Vec2& s : sizes) {
                tallest = std::max(tallest, s.y);
                sum += s.x;
            }
            width = paddingLeft + paddingRight + sum + horizontalSpace * (fn - 1.0f);
            height = paddingTop + paddingBottom + tallest;
            break;
        }
        case Shape::Rows: {
            const int columns = std::max(maxColumn, 1);
            float widestRow = 0.0f;
            float rowsHeight = 0.0f;
            int rows = 0;
            // Each row is as high as its tallest cell, and the widest row sets the width. With 2
            // columns, gaps of 10, no padding and cells of 100x40, 50x60 and 120x30, the rows are
            // 150 and 120 wide, 60 and 30 high, which makes 160 by 100.
            for (int first = 0; first < n; first += columns, ++rows) {
                float rowWidth = 0.0f;
                float tallest = 0.0f;
                for (int i = first; i < std::min(n, first + columns); ++i) {
                    rowWidth += sizes[static_cast<size_t>(i)].x;
                    tallest = std::max(tallest, sizes[static_cast<size_t>(i)].y);
                }
                widestRow = std::max(widestRow, rowWidth);
                rowsHeight += tallest;
            }
            width = paddingLeft + paddingRight + widestRow +
                    horizontalSpace * static_cast<float>(columns - 1);
            height = paddingTop + paddingBottom + rowsHeight +
                     verticalSpace * static_cast<float>(rows - 1);
            break;
        }
    }
    return {width, height};
}

// Measured from the grid's top left corner, with y negative downwards. Index 4 in 3 columns is
// column 1 of row 1: cells of 100 by 50 with gaps of 10 and no padding put it at (110, -60).
engine::Vec2 CommonGridLayout::CommonTarget(int i) const {
    const int columns = std::max(maxColumn, 1);
    return {paddingLeft + (cellWidth + horizontalSpace) * static_cast<float>(i % columns),
            -(paddingTop + (cellHeight + verticalSpace) * static_cast<float>(i / columns))};
}

// ---- the common grid ----

std::vector<ICommonGridCell*> UICommonGrid::cellArray() const {
    std::vector<ICommonGridCell*> cells;
    cells.reserve(cellList_.size());
    for (const Entry& e : cellList_) {
        cells.push_back(e.Get());
    }
    return cells;
}

engine::Vec2 UICommonGrid::FinalSize() const {
    const int columns = std::max(maxColumn, 1);
    const int count = childCount();
    return {paddingLeft + paddingRight + cellWidth * static_cast<float>(columns) +
                horizontalSpace * static_cast<float>(columns - 1),
            paddingTop + paddingBottom + cellHeight * static_cast<float>(count) +
                verticalSpace * static_cast<float>(count / columns)};
}

ICommonGridCell* UICommonGrid::ObtainCell(size_t sibling) {
    engine::GameObject* go = nullptr;
    // Pooled objects may be gone by now, so dead references are dropped until a live one turns up.
    while (go == nullptr && !inactiveCellList_.empty()) {
        go = inactiveCellList_.back().Get();
        inactiveCellList_.pop_back();
    }
    if (go != nullptr) {
        go->SetActive(true);
        go->SetSiblingIndex(sibling);
    } else {
        go = cellPrefab.Instantiate(Owner());
    }
    if (go == nullptr) {
        engine::Log::Error(kTag, Owner()->Name() + ": no cell template");
        return nullptr;
    }
    auto* cell = go->GetComponent<ICommonGridCell>();
    if (cell == nullptr) {
        engine::Log::Error(kTag, go->Name() + ": the cell has no ICommonGridCell");
        engine::Destroy(go);
        return nullptr;
    }
    return cell;
}

ICommonGridCell* UICommonGrid::AddItem(bool updateImmediately) {
    ICommonGridCell* cell = ObtainCell(cellList_.size());
    if (cell == nullptr) {
        return nullptr;
    }
    cell->SetIndex(childCount());
    // A pooled cell can still carry the callbacks of its earlier use, so callers set theirs after
    // this returns.
    if (engine::TouchListener* listener = cell->EventListener()) {
        listener->Clear();
    }
    cellList_.push_back({dynamic_cast<engine::Component*>(cell), cell});
    if (updateImmediately) {
        UpdateAllCells();
    }
    return cell;
}

ICommonGridCell* UICommonGrid::InsertItem(int index, bool updateImmediately) {
    // An empty grid takes index 0 as a plain add. In a grid with cells, an index equal to the
    // count is refused.
    if (index < 0 || index >= childCount()) {
        return index == 0 ? AddItem(updateImmediately) : nullptr;
    }
    ICommonGridCell* cell = ObtainCell(static_cast<size_t>(index));
    if (cell == nullptr) {
        return nullptr;
    }
    cell->SetIndex(index);
    if (engine::TouchListener* listener = cell->EventListener()) {
        listener->Clear();
    }
    cellList_.insert(cellList_.begin() + index, {dynamic_cast<engine::Component*>(cell), cell});
    Renumber(static_cast<size_t>(index));
    if (updateImmediately) {
        UpdateAllCells();
    }
    return cell;
}

// List order and cell indices must agree, because the layout sorts by index: if a moved cell kept
// its old number, the next UpdateAllCells would put it back.
void UICommonGrid::Renumber(size_t from) {
    for (size_t i = from; i < cellList_.size(); ++i) {
        if (ICommonGridCell* cell = cellList_[i].Get()) {
            cell->SetIndex(static_cast<int>(i));
        }
    }
}

bool UICommonGrid::Move(int prevIndex, int destIndex, bool updateImmediately) {
    const int count = childCount();
    if (prevIndex < 0 || prevIndex >= count || destIndex < 0 || destIndex >= count) {
        return false;
    }
    Entry moved = cellList_[static_cast<size_t>(prevIndex)];
    cellList_.erase(cellList_.begin() + prevIndex);
    // The destination counts in the list as it is after the removal: moving 0 to 2 in A B C D
    // gives B C A D. Cells before the smaller index keep their numbers.
    cellList_.insert(cellList_.begin() + destIndex, moved);
    Renumber(static_cast<size_t>(std::min(prevIndex, destIndex)));
    if (updateImmediately) {
        UpdateAllCells();
    }
    return true;
}

void UICommonGrid::DeleteItem(int index, bool updateImmediately) {
    if (index < 0 || index >= childCount() || static_cast<size_t>(index) >= Owner()->ChildCount()) {
        return;
    }
    ICommonGridCell* cell = cellList_[static_cast<size_t>(index)].Get();
    if (engine::GameObject* go = cell ? cell->Go() : nullptr) {
        // Kept for ObtainCell to reuse, hidden and placed behind the other children.
        inactiveCellList_.emplace_back(go);
        go->SetActive(false);
        go->SetSiblingIndex(Owner()->ChildCount() - 1);
    }
    // An entry whose object is gone is dropped as well, rather than left to be laid out.
    cellList_.erase(cellList_.begin() + index);
    Renumber(static_cast<size_t>(index));
    if (updateImmediately) {
        UpdateAllCells();
    }
}

void UICommonGrid::Clear(bool updateImmediately) {
    // Going backwards keeps the lower indices valid and leaves nothing to renumber. The clear
    // below drops entries that DeleteItem refused.
    for (int i = childCount() - 1; i >= 0; --i) {
        DeleteItem(i, false);
    }
    cellList_.clear();
    if (updateImmediately) {
        UpdateAllCells();
    }
}

void UICommonGrid::ClearAbsolutely() {
    // Works on the children, not on the cell list, so pooled objects and children that are not
    // cells go as well.
    for (size_t i = 0; Owner() != nullptr && i < Owner()->ChildCount(); ++i) {
        engine::Destroy(Owner()->Child(i));
    }
    cellList_.clear();
    inactiveCellList_.clear();
}

ICommonGridCell* UICommonGrid::GetItem(int index) const {
    if (index < 0 || index >= childCount()) {
        return nullptr;
    }
    return cellList_[static_cast<size_t>(index)].Get();
}

void UICommonGrid::UpdateCell(int index, ICommonGridCell* cell) {
    if (index < 0 || index >= childCount() || static_cast<size_t>(index) >= Owner()->ChildCount()) {
        return;
    }
    // The old cell is not pooled and the new one is not numbered here: it must already carry this
    // index, or the next sort by index moves it elsewhere.
    cellList_[static_cast<size_t>(index)] = {dynamic_cast<engine::Component*>(cell), cell};
    if (onCellChanged) {
        onCellChanged(index, cell);
    }
}

void UICommonGrid::Swap(int idx1, int idx2) {
    ICommonGridCell* a = GetItem(idx1);
    ICommonGridCell* b = GetItem(idx2);
    if (a == nullptr || b == nullptr) {
        return;
    }
    // Only the numbers and the list order change; the objects slide over at the next
    // UpdateAllCells.
    a->SetIndex(idx2);
    b->SetIndex(idx1);
    SortByIndex();
}

// The comparison must return false for equal cells and is given null for an entry whose object is
// gone. Renumbering makes the order last through the next layout's sort.
void UICommonGrid::Sort(const std::function<bool(ICommonGridCell*, ICommonGridCell*)>& comparison) {
    std::stable_sort(
        cellList_.begin(), cellList_.end(),
        [&comparison](const Entry& a, const Entry& b) { return comparison(a.Get(), b.Get()); });
    Renumber(0);
}

void UICommonGrid::SortByIndex() {
    std::stable_sort(cellList_.begin(), cellList_.end(), [](const Entry& a, const Entry& b) {
        const ICommonGridCell* ca = a.Get();
        const ICommonGridCell* cb = b.Get();
        return (ca ? ca->Index() : 0) < (cb ? cb->Index() : 0);
    });
}

// ---- layout ----

void UICommonGrid::UpdateAllCells() {
    // Must come first: the loops below use each entry's cell without a null check.
    std::erase_if(cellList_, [](const Entry& e) { return e.Get() == nullptr; });
    SortByIndex();
    engine::Widget* grid = widget();
    if (grid == nullptr) {
        return;
    }
    grid->SetPivot(kTopLeft);
    const int n = childCount();
    if (ApplyEmpty(n)) {
        return;
    }
    if (!isCommonSize) {
        LayoutOwnSizes();
        return;
    }
    ApplyCommonSize(n);
    // The target follows the place in the list, not the stored index, which can have gaps once
    // dead entries are dropped.
    for (int i = 0; i < n; ++i) {
        ICommonGridCell* cell = cellList_[static_cast<size_t>(i)].Get();
        engine::GameObject* go = cell->Go();
        engine::Widget* w = cell->Widget();
        if (w == nullptr) {
            w = go->AddComponent<engine::Widget>();
        }
        // Only the size is cut to whole units; targets keep the fraction. Cells 106.67 wide
        // without gaps are drawn 106 wide at 0, 106.67 and 213.33, so the loss does not add up
        // along the row.
        w->SetSize({Truncate(cellWidth), Truncate(cellHeight)});
        w->SetPivot(kTopLeft);
        go->SetActive(true);
        MoveCell(*cell, CommonTarget(i), false);
    }
}

void UICommonGrid::LayoutOwnSizes() {
    std::vector<engine::Vec2> sizes;
    for (const Entry& e : cellList_) {
        const engine::Widget* w = e.Get()->Widget();
        sizes.push_back(w ? w->Size() : engine::Vec2{});
    }
    // OwnSizeExtent also settles maxColumn, so it has to run before the columns are read below.
    const engine::Vec2 extent = OwnSizeExtent(sizes);
    widget()->SetSize({Truncate(extent.x), Truncate(extent.y)});
    const int n = childCount();
    const int columns = std::max(maxColumn, 1);
    float y = -paddingTop;
    for (int first = 0; first < n; first += columns) {
        float x = paddingLeft;
        float tallest = 0.0f;
        for (int i = first; i < std::min(n, first + columns); ++i) {
            ICommonGridCell* cell = cellList_[static_cast<size_t>(i)].Get();
            // Hidden cells are switched on to slide; the callback at the slide's end hides those
            // outside the window again.
            cell->Go()->SetActive(true);
            MoveCell(*cell, {x, y}, true);
            x += sizes[static_cast<size_t>(i)].x + horizontalSpace;
            tallest = std::max(tallest, sizes[static_cast<size_t>(i)].y);
        }
        y -= tallest + verticalSpace;
    }
}

void UICommonGrid::MoveCell(ICommonGridCell& cell, engine::Vec2 target, bool ownSize) {
    engine::GameObject* go = cell.Go();
    auto* tween = go->GetComponent<engine::TweenPosition>();
    // A tween still playing may only be passing through the target on its way elsewhere, so the
    // position alone is not enough.
    if (go->GetTransform().localPosition == target && (tween == nullptr || !tween->IsPlaying())) {
        return;  // already there: nothing to slide
    }
    tween = engine::TweenPosition::Begin(*go, kMoveSeconds, target);
    tween->SetCurve(engine::Curve::EaseOut());
    // The tween may be left from an earlier slide, whose callbacks would otherwise run again when
    // this one ends.
    tween->ClearOnFinished();
    if (ownSize) {
        engine::Ref<UICommonGrid> self(this);
        tween->AddOnFinished(
            [self] {
                if (UICommonGrid* grid = self.Get()) {
                    engine::Widget* w = grid->widget();
                    grid->HideInvisibleCells(w ? engine::Panel::Above(*w->Owner()) : nullptr);
                }
            },
            true);
    }
}

// ---- visibility and focus ----

void UICommonGrid::HideInvisibleCells(engine::Panel* panel) {
    if (panel == nullptr) {
        return;
    }
    engine::Rect area = panel->LocalClipRect();
    if (panel->Clips()) {
        const engine::Vec2 soft = panel->ClipSoftness();
        area = {area.x + soft.x, area.y + soft.y, area.width - soft.x * 2.0f,
                area.height - soft.y * 2.0f};
    }
    for (const Entry& e : cellList_) {
        ICommonGridCell* cell = e.Get();
        engine::Widget* w = cell ? cell->Widget() : nullptr;
        if (w == nullptr || cell->Go() == nullptr) {
            continue;
        }
        engine::GameObject* go = cell->Go();
        // The sum is the cell's place in the space of the grid's parent. It is compared directly
        // with the panel's local clip area, so the grid has to sit directly under the panel's
        // object, without rotation or scale.
        const engine::Vec2 parent =
            go->Parent() ? go->Parent()->GetTransform().localPosition : engine::Vec2{};
        const engine::Vec2 p = go->GetTransform().localPosition + parent;
        const float cw = w->Width();
        const float ch = w->Height();
        // For a cell of 100 by 100 with the cell size also 100, the box runs from p.x + 150 to p.x
        // and from p.y + 50 to p.y - 200. In a window from -200 to 200 on both axes the cell stays
        // on for p.x from -350 to 200 and p.y from -250 to 400.
        const float minX = p.x + cw * 0.5f + cellWidth;
        const float minY = p.y - ch * 0.5f + cellHeight;
        const float maxX = p.x + cw - cellWidth;
        const float maxY = p.y - ch - cellHeight;
        const float ox = ConstrainAxis(minX, maxX, area.x, area.x + area.width);
        const float oy = ConstrainAxis(minY, maxY, area.y, area.y + area.height);
        // A needed shift on either axis means the cell is outside. The same line switches
        // returning cells on; pooled ones are not in the list and stay off.
        go->SetActive(ox == 0.0f && oy == 0.0f);
    }
}

void UICommonGrid::OnScroll(UICommonScrollView& scrollview, engine::Vec2 /*momentum*/) {
    HideInvisibleCells(scrollview.GetPanel());
}

void UICommonGrid::FocusCell(UICommonScrollView* scrollview, ICommonGridCell* cell) {
    if (scrollview == nullptr || cell == nullptr || cell->Go() == nullptr ||
        !scrollview->shouldMoveVertically()) {
        return;
    }
    engine::Panel* panel = scrollview->GetPanel();
    if (panel == nullptr) {
        return;
    }
    // Cell, window and content heights are all taken relative to the clip offset so they can be
    // compared; o is the cell's middle, given a top left pivot.
    const engine::Vec2 offset = panel->ClipOffset();
    const float a =
        engine::Space::WorldToLocal(*panel->Owner(), cell->Go()->WorldPosition()).y - offset.y;
    const engine::Widget* w = cell->Widget();
    const float o = a - (w ? w->Height() : 0.0f) / 2.0f;
    const engine::Rect clip = panel->LocalClipRect();
    const float cy = clip.y + clip.height * 0.5f - offset.y;
    const float ch = clip.height;
    const engine::Bounds b = scrollview->bounds();
    const float top = b.max.y - offset.y;
    const float bottom = b.min.y - offset.y;
    const float c = scrollview->ConstraintOffset().y;

    scrollview->CompleteMove(true);
    const engine::Vec2 current = scrollview->Owner()->GetTransform().localPosition;
    float y = current.y;
    // A cell above the middle pulls the content down by its distance, but not past the content's
    // top edge. With the window from -200 to 200, the cell's middle at 150, the content's top at
    // 280 and no padding, the move is min(80, 150) = 80. A positive constraint offset blocks it.
    if (c <= 0.0f && o > cy) {
        y -= std::min(top - (cy + ch / 2.0f - paddingTop), o - cy);
    } else if (c >= 0.0f && o < cy) {
        // The mirror case: a cell's middle at -300 and the content's bottom at -350 give min(150,
        // 300) = 150 upwards.
        y += std::min(cy - ch / 2.0f + paddingBottom - bottom, cy - o);
    } else {
        scrollview->CompleteMove(false);
        return;
    }
    engine::Ref<UICommonGrid> self(this);
    engine::Ref<engine::Panel> weakPanel(panel);
    scrollview->MoveSpring({current.x, y}, 0.2f, [self, weakPanel] {
        if (UICommonGrid* grid = self.Get()) {
            grid->HideInvisibleCells(weakPanel.Get());
        }
    });
}

// ---- lifecycle ----

void UICommonGrid::Start() {
    engine::GameObject* parent = Owner()->Parent();
    // Only the direct parent is looked at. Without a scroll view there, scrolling does not hide
    // cells.
    UICommonScrollView* view = parent ? parent->GetComponent<UICommonScrollView>() : nullptr;
    if (view == nullptr) {
        return;
    }
    // If Start runs again, the earlier listener goes first, so one scroll does not trigger two
    // tests.
    if (UICommonScrollView* old = hookedView_.Get(); old != nullptr && scrollListener_ != 0) {
        old->onScroll.Remove(scrollListener_);
    }
    hookedView_ = view;
    engine::Ref<UICommonGrid> self(this);
    scrollListener_ = view->onScroll.Add([self](UICommonScrollView& v, engine::Vec2 momentum) {
        if (UICommonGrid* grid = self.Get()) {
            grid->OnScroll(v, momentum);
        }
    });
    engine::Ref<UICommonScrollView> weakView(view);
    auto hide = [self, weakView] {
        UICommonGrid* grid = self.Get();
        UICommonScrollView* v = weakView.Get();
        if (grid != nullptr && v != nullptr) {
            grid->HideInvisibleCells(v->GetPanel());
        }
    };
    // These two are plain assignments and replace what was set before, whereas onScroll takes
    // added listeners.
    view->onMomentumMove = hide;
    view->onDrag = [hide](UICommonScrollView&, engine::Vec2) { hide(); };
}

void UICommonGrid::OnEnable() {
    // Takes in changes made with updateImmediately off, and switches cells hidden by the
    // visibility test back on until it next runs.
    UpdateAllCells();
}

void UICommonGrid::OnDestroy() {
    // Only the added scroll listener is taken off; the drag and momentum callbacks stay on the
    // view and do nothing once the grid is gone.
    if (UICommonScrollView* view = hookedView_.Get(); view != nullptr && scrollListener_ != 0) {
        view->onScroll.Remove(scrollListener_);
    }
}
