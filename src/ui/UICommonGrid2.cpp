/*
 * Keeps a list of records (dataList), each with a position, a size and its number in the list, and
 * shows them through cell objects in cellList. Adding, inserting, moving and full updates go
 * through UpdateData, which places a record and then lets UpdateCell bind it to a cell that Show
 * sizes, fills and moves. With common size and `optimize`, slot k of cellList serves record
 * GetLTIdx() + k, so a few cells serve a long list; in the other modes the slot equals the
 * record's index. Scrolling enters through InvalidateOnScroll, which turns the cell list round,
 * rebinds the visible range and hides the spare cells. Records must be placed in ascending order
 * when they have their own sizes, since each position builds on earlier ones.
 */
#include "ui/UICommonGrid2.h"

#include <algorithm>
#include <cmath>

#include "engine/tween.h"
#include "engine/widgets/bounds.h"
#include "engine/widgets/panel.h"
#include "ui/UICommonScrollView.h"

namespace {

constexpr const char* kTag = "UICommonGrid2";
// Pivot x 0 is the left edge and y 1 the top, matching record positions, which are top-left
// corners.
constexpr engine::Vec2 kTopLeft{0.0f, 1.0f};

// Cuts toward zero, so 49.8 becomes 49. Only widget sizes pass through here; the records keep
// their fractions, and positions are built from those.
float Truncate(float v) {
    return std::trunc(v);
}

}  // namespace

// ---- records ----

int UICommonGrid2::PlacementColumns() const {
    switch (arrangement) {
        case eArrangement::Vertical:
            return 1;
        case eArrangement::Horizontal:
            // With as many columns as records, index % columns is the index and index / columns is
            // 0, which puts the records in a single row. The lower bound of 1 keeps an empty list
            // from causing a division by zero.
            return std::max(1, childCount());
        case eArrangement::Cell:
            return std::max(1, maxColumn);
    }
    return 1;
}

// Writes the position into the record. Common size needs only the index and also overwrites the
// record's width and height; own sizes read the neighbours before it from dataList, so those must
// already be placed.
void UICommonGrid2::ComputePosition(int index, Data& record) {
    if (isCommonSize && maxColumn > 0) {
        const int columns = PlacementColumns();
        record.width = cellWidth;
        record.height = cellHeight;
        // With maxColumn 3, cells of 100 by 50, spaces of 10 and 5 and no padding, index 4 is
        // column 1 of row 1 and lands at (110, -55).
        record.position = {
            paddingLeft + (cellWidth + horizontalSpace) * static_cast<float>(index % columns),
            -(paddingTop + (cellHeight + verticalSpace) * static_cast<float>(index / columns))};
        return;
    }
    const Data* previous = index > 0 ? dataList[static_cast<size_t>(index - 1)].get() : nullptr;
    switch (arrangement) {
        case eArrangement::Vertical:
            record.position = {
                paddingLeft,
                previous ? previous->position.y - previous->height - verticalSpace : -paddingTop};
            break;
        case eArrangement::Horizontal:
            record.position = {
                previous ? previous->position.x + previous->width + horizontalSpace : paddingLeft,
                -paddingTop};
            break;
        case eArrangement::Cell: {
            const int columns = std::max(1, maxColumn);
            const int column = index % columns;
            // A cell hangs from the one directly above it in its own column, not from the tallest
            // of that row. With two columns, heights 40 and 60 in the first row and no space,
            // record 2 starts at y -40 and record 3 at -60.
            const Data* above =
                index >= columns ? dataList[static_cast<size_t>(index - columns)].get() : nullptr;
            record.position = {
                column == 0 || previous == nullptr
                    ? paddingLeft
                    : previous->position.x + previous->width + horizontalSpace,
                above ? above->position.y - above->height - verticalSpace : -paddingTop};
            break;
        }
    }
}

// The record is stored, placed and numbered before the visibility test, because IsNeedToVisible
// reads its position back from dataList. `data` is a copy of the pointer, so passing the very slot
// that is overwritten is fine. A null record or an index out of range changes nothing.
void UICommonGrid2::UpdateData(int index, DataPtr data, bool updateCellImmediately,
                               bool withAnimation, bool ignoreVisibility) {
    if (!data || index < 0 || index >= childCount()) {
        return;
    }
    dataList[static_cast<size_t>(index)] = data;
    ComputePosition(index, *data);
    data->Index = index;
    if (updateCellImmediately && (ignoreVisibility || IsNeedToVisible(index))) {
        UpdateCell(index, withAnimation, false);
    }
}

void UICommonGrid2::AddRecord(const DataPtr& data, bool updateImmediately, bool withAnimation,
                              engine::Panel* withPanel) {
    if (!data) {
        return;
    }
    // The first panel to arrive is kept; a later `withPanel` doesn't replace one that is already
    // set.
    if (withPanel != nullptr && !panel) {
        panel = withPanel;
    }
    data->parentGrid = this;
    // Numbered before the push, when childCount() is still the index the record is about to get.
    data->Index = childCount();
    dataList.push_back(data);
    UpdateData(data->Index, data, updateImmediately, withAnimation, false);
    ResizeGrid();
}

// Accepts only the index of an existing record, or 0 on an empty list, which turns into an add.
// With three records, 0 to 2 work and 3 is refused; AddRecord is the way to append.
bool UICommonGrid2::InsertRecord(int index, const DataPtr& data, bool updateImmediately,
                                 bool withAnimation) {
    if (!data) {
        return false;
    }
    if (index < 0 || index >= childCount()) {
        if (index != 0) {
            return false;
        }
        AddRecord(data, updateImmediately, withAnimation, nullptr);
        return true;
    }
    data->Index = index;
    data->parentGrid = this;
    dataList.insert(dataList.begin() + index, data);
    // The cell list grows along with the records. The new cell stays inactive until Show gives it
    // a record, and when there are fewer cells than `index` it goes to the end. If no cell can be
    // obtained, the record is still inserted.
    if (UICommonGridCell2* cell = ObtainCell()) {
        const size_t at = std::min(static_cast<size_t>(index), cellList.size());
        cellList.insert(cellList.begin() + static_cast<std::ptrdiff_t>(at), cell);
        cell->Owner()->SetActive(false);
    }
    // Animation starts one past the inserted record: the newcomer appears in its place while the
    // records behind it glide along.
    Renumber(index, updateImmediately, withAnimation, index + 1);
    ResizeGrid();
    HideSpareCells();
    return true;
}

// Goes upwards on purpose, since with own sizes each record is placed from those before it.
// Records below `animateFrom` are set in place without a glide even when animation is asked for.
void UICommonGrid2::Renumber(int from, bool updateImmediately, bool withAnimation,
                             int animateFrom) {
    for (int i = std::max(0, from); i < childCount(); ++i) {
        UpdateData(i, dataList[static_cast<size_t>(i)], updateImmediately,
                   withAnimation && i >= animateFrom, false);
    }
}

// `destIndex` is the index the record has afterwards, once it has been taken out. Move(0, 2) on A
// B C D first leaves B C D and then gives B C A D.
bool UICommonGrid2::Move(int prevIndex, int destIndex, bool updateImmediately, bool withAnimation) {
    const int count = childCount();
    if (prevIndex < 0 || prevIndex >= count || destIndex < 0 || destIndex >= count) {
        return false;
    }
    DataPtr moved = dataList[static_cast<size_t>(prevIndex)];
    dataList.erase(dataList.begin() + prevIndex);
    dataList.insert(dataList.begin() + destIndex, moved);
    // Begins at the lower of the two indices, as nothing before it changes, and runs to the end of
    // the list because with own sizes a change of order can shift all later records.
    for (int i = std::min(prevIndex, destIndex); i < count; ++i) {
        // Positions follow the order, so they are computed again with the numbers.
        UpdateData(i, dataList[static_cast<size_t>(i)], updateImmediately, withAnimation, true);
    }
    return true;
}

void UICommonGrid2::DeleteItem(int index, bool updateImmediately, bool withAnimation) {
    if (index < 0 || index >= childCount()) {
        return;
    }
    dataList.erase(dataList.begin() + index);
    // The remaining records and the erased one still carry their old numbers here, which is what
    // lets `index` identify the cell. Renumbering has to come after this search.
    auto shown = std::find_if(cellList.begin(), cellList.end(), [index](const auto& ref) {
        const UICommonGridCell2* cell = ref.Get();
        return cell != nullptr && cell->data() && cell->data()->Index == index;
    });
    if (shown == cellList.end()) {
        return;
    }
    UICommonGridCell2* cell = shown->Get();
    cell->Owner()->SetActive(false);
    inactiveCellStack.emplace_back(cell->Owner());
    cellList.erase(shown);
    Renumber(0, updateImmediately, withAnimation, 0);
    ResizeGrid();
    HideSpareCells();
}

// Drops the records but keeps cellList and the idle stack, so later records can take over existing
// cell objects instead of new ones being instantiated.
void UICommonGrid2::Clear() {
    dataList.clear();
    ResizeGrid();
}

void UICommonGrid2::ClearAbsolutely() {
    for (size_t i = 0; Owner() != nullptr && i < Owner()->ChildCount(); ++i) {
        engine::Destroy(Owner()->Child(i));
    }
    cellList.clear();
    dataList.clear();
    inactiveCellStack.clear();
}

void UICommonGrid2::ClearNullChildren() {
    // Runs backwards so that an erase shifts only entries already looked at. InvalidateOnScroll
    // calls this first, because a dead entry would hold a slot that its arithmetic assigns to a
    // record.
    for (size_t i = cellList.size(); i-- > 0;) {
        if (!cellList[i]) {
            cellList.erase(cellList.begin() + static_cast<std::ptrdiff_t>(i));
        }
    }
}

void UICommonGrid2::Swap(int idx1, int idx2) {
    if (idx1 < 0 || idx2 < 0 || idx1 >= childCount() || idx2 >= childCount()) {
        return;
    }
    // Exchanging the numbers and sorting by them swaps the two records, which relies on Index
    // matching the list order beforehand. Equal indices leave the list as it was.
    std::swap(dataList[static_cast<size_t>(idx1)]->Index,
              dataList[static_cast<size_t>(idx2)]->Index);
    std::stable_sort(dataList.begin(), dataList.end(),
                     [](const DataPtr& a, const DataPtr& b) { return a->Index < b->Index; });
    // Each record takes the other's place, so both are placed again before their cells move.
    UpdateData(idx1, dataList[static_cast<size_t>(idx1)], true, true, true);
    UpdateData(idx2, dataList[static_cast<size_t>(idx2)], true, true, true);
}

// Orders the cells, not dataList, and moves nothing on screen. `comparison` receives null for a
// cell whose object is gone, so it must accept null, and it has to be a strict ordering as
// std::stable_sort requires.
void UICommonGrid2::Sort(
    const std::function<bool(UICommonGridCell2*, UICommonGridCell2*)>& comparison) {
    std::stable_sort(cellList.begin(), cellList.end(), [&comparison](const auto& a, const auto& b) {
        return comparison(a.Get(), b.Get());
    });
    int n = 0;
    for (const auto& ref : cellList) {
        if (UICommonGridCell2* cell = ref.Get(); cell != nullptr && cell->data()) {
            cell->data()->Index = n;
        }
        ++n;
    }
}

void UICommonGrid2::AddChildObj_Debug(UICommonGridCell2* cell, bool updateImmediately) {
    if (cell == nullptr) {
        return;
    }
    if (engine::TouchListener* listener = cell->EventListener()) {
        listener->Clear();
    }
    DataPtr record = cell->data() ? cell->data() : std::make_shared<Data>();
    record->parentGrid = this;
    dataList.push_back(record);
    const size_t at = static_cast<size_t>(std::max(0, record->Index));
    // The cell takes the slot named by its record's Index, or the end when that lies past the
    // list; a negative Index counts as 0.
    if (at < cellList.size()) {
        cellList.insert(cellList.begin() + static_cast<std::ptrdiff_t>(at), cell);
    } else {
        cellList.emplace_back(cell);
    }
    if (isCommonSize) {
        const int index = std::clamp(record->Index, 0, childCount() - 1);
        ComputePosition(index, *record);
    }
    if (updateImmediately) {
        UpdateCell(record->Index, false, false);
    }
}

// ---- visibility ----

engine::Vec2 UICommonGrid2::ScrollPosition() const {
    // Scrolling moves the panel object itself, so its local position is the scroll offset. Going
    // down a list makes y grow and going right makes x fall, which is why the index calculations
    // use scroll.y but -scroll.x. Without a panel the offset is zero.
    const engine::Panel* p = panel.Get();
    return p && p->Owner() ? p->Owner()->GetTransform().localPosition : engine::Vec2{};
}

engine::Vec2 UICommonGrid2::WindowSize() const {
    const engine::Panel* p = panel.Get();
    if (p == nullptr) {
        return {};
    }
    const engine::Rect clip = p->LocalClipRect();
    return {clip.width, clip.height};
}

// Index of the first record in the window; for rows of cells, of the first cell in that row. It is
// never below 0, but with common size it can lie past the last record when scrolled beyond the
// end. GetRBIdx is capped at the last record, so a loop from one to the other then simply doesn't
// run.
int UICommonGrid2::GetLTIdx() const {
    const int n = childCount();
    if (n == 0) {
        return 0;
    }
    const engine::Vec2 scroll = ScrollPosition();
    const float s = cellHeight + verticalSpace;
    const float t = cellWidth + horizontalSpace;
    auto record = [this](int i) -> const Data& { return *dataList[static_cast<size_t>(i)]; };
    // Own sizes: the first record whose far edge lies past the window's near edge.
    auto firstBelow = [&](float top) {
        for (int i = 0; i < n; ++i) {
            // Positions run to negative y, so -y is the distance down from the grid's top, and
            // adding the height gives the record's bottom edge.
            if (top < -record(i).position.y + record(i).height) {
                return i;
            }
        }
        return n - 1;
    };
    int first = 0;
    switch (arrangement) {
        case eArrangement::Vertical:
            // With cells 50 high, a space of 10, paddingTop 20 and scroll.y 150, (150 - 20) / 60
            // is 2.17 and the first record is 2, which covers 140 to 190. Pulling the list above
            // its start gives a negative row, which the final max turns into 0.
            first = isCommonSize && s > 0.0f
                        ? static_cast<int>(std::floor((scroll.y - paddingTop) / s))
                        : firstBelow(scroll.y);
            break;
        case eArrangement::Horizontal:
            if (isCommonSize && t > 0.0f) {
                first = static_cast<int>(std::floor((-scroll.x - paddingLeft) / t));
            } else {
                first = n - 1;
                for (int i = 0; i < n; ++i) {
                    if (-scroll.x < record(i).position.x + record(i).width) {
                        first = i;
                        break;
                    }
                }
            }
            break;
        case eArrangement::Cell: {
            const int columns = std::max(1, maxColumn);
            if (isCommonSize && s > 0.0f) {
                // Whole rows scrolled past, times the cells per row. Three columns, a step of 60,
                // no padding and scroll.y 130 give row 2 and so index 6.
                first = columns * static_cast<int>(std::floor((scroll.y - paddingTop) / s));
            } else {
                const int i = firstBelow(scroll.y);
                // Steps back to the start of the row: record 7 in three columns gives 6.
                first = i - i % columns;
            }
            break;
        }
    }
    return std::max(0, first);
}

// Index of the last record in the window. An empty list gives -1 against GetLTIdx's 0, so a loop
// over the range does nothing.
int UICommonGrid2::GetRBIdx() const {
    const int n = childCount();
    if (n == 0) {
        return -1;
    }
    const engine::Vec2 scroll = ScrollPosition();
    const engine::Vec2 window = WindowSize();
    const int first = GetLTIdx();
    const float s = cellHeight + verticalSpace;
    const float t = cellWidth + horizontalSpace;
    auto record = [this](int i) -> const Data& { return *dataList[static_cast<size_t>(i)]; };
    // Own sizes: the first record from `first` whose bottom reaches the window's bottom.
    auto reachingBottom = [&](float bottom) {
        for (int i = first; i < n; ++i) {
            if (-record(i).position.y + record(i).height >= bottom) {
                return i;
            }
        }
        return n - 1;
    };
    int last = n - 1;
    switch (arrangement) {
        case eArrangement::Vertical:
            if (isCommonSize && s > 0.0f) {
                // A partly scrolled row lets one more row in at the bottom, hence the ceil of the
                // remainder. With a step of 60, paddingTop 20, a window of 300 and scroll.y 150,
                // the remainder 10 adds 1, first is 2 and floor(280 / 60) is 4, giving 7. At
                // scroll.y 140 the remainder is 0 and the result 6. Remainders below one unit
                // count as none.
                const float into = std::trunc(std::fmod(scroll.y - paddingTop, s));
                last = static_cast<int>(std::ceil(into / s)) + first +
                       static_cast<int>(std::floor((window.y - paddingTop - paddingBottom) / s));
            } else {
                last = reachingBottom(scroll.y + window.y);
            }
            break;
        case eArrangement::Horizontal:
            if (isCommonSize && t > 0.0f) {
                // `p` is the width still showing of the first cell, plus the padding. With a step
                // of 100, no padding, a window of 400 and scroll.x -250, p is 50 and q is 1, so
                // last is 2 + ceil(1 + 3.5 - 1) = 6, the cell covering 600 to 700 where the window
                // ends at 650.
                const float p = paddingLeft + t - std::fmod(-scroll.x, t);
                const float q = std::ceil(p / t);
                last = first +
                       static_cast<int>(std::ceil(q + (window.x - p - paddingLeft) / t - 1.0f));
            } else {
                for (int i = first; i < n; ++i) {
                    if (record(i).position.x + record(i).width >= -scroll.x + window.x) {
                        last = i;
                        break;
                    }
                }
            }
            break;
        case eArrangement::Cell: {
            const int columns = std::max(1, maxColumn);
            if (isCommonSize && s > 0.0f) {
                // Becomes 1 when the top row is partly scrolled out and 0 when it is flush. Three
                // columns, a step of 60, a window of 300, no padding and scroll.y 130 give first 6
                // and ceil(1 + 5) = 6 rows, so last is 6 + 18 - 1 = 23.
                const float into = std::ceil(std::trunc(std::fmod(scroll.y, s)) / s);
                last = first +
                       columns * static_cast<int>(std::ceil(
                                     into + (window.y - paddingTop - paddingBottom) / s)) -
                       1;
            } else {
                const int i = reachingBottom(scroll.y + window.y);
                // Extends to the end of the row: record 7 in three columns gives 8. An incomplete
                // last row would overshoot the list, which the min below cuts back.
                last = i - i % columns + columns - 1;
            }
            break;
        }
    }
    return std::min(n - 1, last);
}

UICommonGrid2::Window UICommonGrid2::VisibleWindow() const {
    // Real edges need a panel that clips. In the other cases a default Window is returned, and
    // Inside consults its `everything` flag before looking at edges.
    const engine::Panel* p = panel.Get();
    if (p == nullptr || !p->Clips() || p->Owner() == nullptr) {
        return {};
    }
    // The grid's origin in the panel's units; records are laid out from it in the grid's units.
    const engine::Vec2 g = engine::Space::WorldToLocal(*p->Owner(), Owner()->WorldPosition());
    const engine::Rect clip = p->LocalClipRect();
    const engine::Vec2 offset = p->ClipOffset();
    const engine::Vec2 pos = p->Owner()->GetTransform().localPosition;
    // ClipOffset is taken out of the clip centre and the panel's local position is subtracted
    // below in its place; subtracting g then counts the edges from the grid's origin. With a
    // centre of 0, a height of 300, pos.y 100 and g.y 150, top is -100 and bottom -400, the same
    // units as record positions.
    const float cx = clip.x + clip.width * 0.5f - offset.x;
    const float cy = clip.y + clip.height * 0.5f - offset.y;
    Window window;
    window.everything = false;
    window.left = cx - clip.width / 2.0f - pos.x - g.x;
    window.right = cx + clip.width / 2.0f - pos.x - g.x;
    window.top = cy + clip.height / 2.0f - pos.y - g.y;
    window.bottom = cy - clip.height / 2.0f - pos.y - g.y;
    return window;
}

bool UICommonGrid2::Inside(const Window& window, int index) const {
    if (index < 0 || index >= childCount()) {
        return false;
    }
    if (window.everything) {
        return true;
    }
    const Data& r = *dataList[static_cast<size_t>(index)];
    // An overlap test in which touching edges count. As y grows upwards, a record reaches from
    // position.y down to position.y - height: one at y -60 with height 40 ends at -100 and still
    // counts as inside a window whose top is -100.
    return r.position.x <= window.right && r.position.y - r.height <= window.top &&
           r.position.x + r.width >= window.left && r.position.y >= window.bottom;
}

bool UICommonGrid2::IsNeedToVisible(int index) const {
    if (index < 0 || index >= childCount()) {
        return false;
    }
    return Inside(VisibleWindow(), index);
}

bool UICommonGrid2::isVisibleNow(int index) const {
    // Asks the cells rather than the geometry: a record counts as shown when an active cell
    // carries its number. That can lag behind IsNeedToVisible until the cells are refreshed.
    return std::any_of(cellList.begin(), cellList.end(), [index](const auto& ref) {
        const UICommonGridCell2* cell = ref.Get();
        return cell != nullptr && cell->Owner()->ActiveSelf() && cell->data() &&
               cell->data()->Index == index;
    });
}

// ---- cells ----

UICommonGridCell2* UICommonGrid2::ObtainCell() {
    // Takes the newest idle object, discarding entries whose object has been destroyed, and
    // instantiates the template only when none is left. The cell isn't activated or added to
    // cellList here; callers do that. Null means failure, already logged.
    engine::GameObject* go = nullptr;
    while (go == nullptr && !inactiveCellStack.empty()) {
        go = inactiveCellStack.back().Get();
        inactiveCellStack.pop_back();
    }
    if (go == nullptr) {
        go = cellPrefab.Instantiate(Owner());
    }
    if (go == nullptr) {
        engine::Log::Error(kTag, Owner()->Name() + ": no cell template");
        return nullptr;
    }
    auto* cell = go->GetComponent<UICommonGridCell2>();
    if (cell == nullptr) {
        engine::Log::Error(kTag, go->Name() + ": the cell has no UICommonGridCell2");
        // An object without the cell component is of no use to the grid and would otherwise stay
        // behind as its child.
        engine::Destroy(go);
        return nullptr;
    }
    if (engine::Widget::On(*go) == nullptr) {
        go->AddComponent<engine::Widget>();
    }
    return cell;
}

// The record, size and active state are set before onCellChanged runs, so the callback gets a
// bound, active cell; the position follows afterwards. `slot` is the place in cellList, which with
// `optimize` counts from the first visible record: a callback that needs the record's number
// should take it from the cell's data.
void UICommonGrid2::Show(int slot, UICommonGridCell2& cell, const DataPtr& record,
                         bool withAnimation) {
    cell.data(record);
    engine::GameObject* go = cell.Owner();
    if (engine::Widget* w = cell.Widget()) {
        w->SetSize({Truncate(record->width), Truncate(record->height)});
        w->SetPivot(kTopLeft);
    }
    go->SetActive(true);
    if (onCellChanged) {
        onCellChanged(slot, &cell);
    }
    if (withAnimation) {
        auto* tween = engine::TweenPosition::Begin(*go, kMoveSeconds, record->position);
        tween->SetCurve(engine::Curve::EaseOut());
        // A callback left from an earlier glide carries that glide's target and would put the cell
        // in the wrong place at the end.
        tween->ClearOnFinished();
        // The cell object may be destroyed before the glide ends, so the callback holds a Ref and
        // checks it. Setting the target there makes the cell end exactly on its record's position.
        engine::Ref<engine::GameObject> weak(go);
        const engine::Vec2 target = record->position;
        tween->AddOnFinished(
            [weak, target] {
                if (engine::GameObject* o = weak.Get()) {
                    o->GetTransform().localPosition = target;
                }
            },
            true);
    } else {
        // A glide still running would go on moving the cell away from the position set below.
        if (auto* tween = go->GetComponent<engine::TweenPosition>()) {
            tween->Stop();
        }
        go->GetTransform().localPosition = record->position;
    }
}

// Binds one record to its cell, creating cells as needed. Needs a panel in every mode, and expects
// the record to be placed already, since Show copies its position.
void UICommonGrid2::UpdateCell(int index, bool withAnimation, bool stopScroll) {
    if (index < 0 || index >= childCount()) {
        return;
    }
    engine::Panel* p = panel.Get();
    if (p == nullptr) {
        engine::Log::Error(kTag, "UICommonGridCell2: no panel!");
        return;
    }
    if (optimize && stopScroll && p->Owner() != nullptr) {
        if (auto* view = p->Owner()->GetComponent<UICommonScrollView>()) {
            view->StopScroll();
        }
    }
    const DataPtr& record = dataList[static_cast<size_t>(index)];
    if (isCommonSize) {
        int slot = index;
        if (optimize) {
            const int first = GetLTIdx();
            // Records outside the window have no slot while cells are recycled. Inside it the slot
            // counts from the first visible one: with first at 12, record 15 uses slot 3.
            if (index < first || index > GetRBIdx()) {
                return;
            }
            slot = index - first;
        }
        const int cells = static_cast<int>(cellList.size());
        // Slots fill strictly in order. The slot right after the last cell is created below, while
        // one further on would leave a gap and is refused; callers therefore walk their range
        // upwards.
        if (slot > cells) {
            engine::Log::Warning(kTag, "preceding cell not yet initialized!");
            return;
        }
        if (slot == cells) {
            UICommonGridCell2* created = ObtainCell();
            if (created == nullptr) {
                return;
            }
            cellList.emplace_back(created);
        }
        if (UICommonGridCell2* cell = cellList[static_cast<size_t>(slot)].Get()) {
            Show(slot, *cell, record, withAnimation);
        }
    } else if (index < static_cast<int>(cellList.size())) {
        UICommonGridCell2* cell = cellList[static_cast<size_t>(index)].Get();
        if (cell == nullptr) {
            return;
        }
        // The cell gets its record even when it stays out of view, so that code finding or sorting
        // cells by data()->Index sees the right number.
        cell->data(record);
        if (!IsNeedToVisible(index)) {
            return;
        }
        Show(index, *cell, record, withAnimation);
    } else {
        // Fills the missing slots up to `index`, each with its own record. `at` never exceeds
        // `index`, which was checked against the list, so the lookup stays in range.
        while (static_cast<int>(cellList.size()) <= index) {
            UICommonGridCell2* created = ObtainCell();
            if (created == nullptr) {
                return;
            }
            const int at = static_cast<int>(cellList.size());
            cellList.emplace_back(created);
            Show(at, *created, dataList[static_cast<size_t>(at)], withAnimation);
        }
    }
    // During a pass the caller hides the spare cells once at the end, instead of after each cell.
    if (passDepth_ == 0) {
        HideSpareCells();
    }
}

void UICommonGrid2::HideSpareCells() {
    if (Ring()) {
        // With recycling the first slots hold the visible range and the rest are spare: first 12
        // and last 17 keep slots 0 to 5. This branch only switches cells off; Show switches them
        // on. An empty list hides the lot.
        const int visible = childCount() == 0 ? 0 : GetRBIdx() - GetLTIdx() + 1;
        for (size_t i = static_cast<size_t>(std::max(0, visible)); i < cellList.size(); ++i) {
            if (UICommonGridCell2* cell = cellList[i].Get()) {
                cell->Owner()->SetActive(false);
            }
        }
        return;
    }
    if (cellList.empty()) {
        return;
    }
    const Window window = VisibleWindow();
    for (size_t i = 0; i < cellList.size(); ++i) {
        if (UICommonGridCell2* cell = cellList[i].Get()) {
            // Here slot and record index agree, so the cell goes on or off by its record's place.
            // Slots past the last record are switched off too, since Inside refuses their index.
            cell->Owner()->SetActive(Inside(window, static_cast<int>(i)));
        }
    }
}

// ---- layout ----

void UICommonGrid2::UpdateAndApplyAllCells(bool withAnimation, bool ignoreVisibility) {
    // Lays the list out afresh: cells sorted by record number, records placed, cells bound, spares
    // hidden. The widget is resized before or after the placing depending on the sizing mode.
    const int n = childCount();
    if (n == 0) {
        HideSpareCells();
        return;
    }
    const Pass pass(*this);
    // Only as many cells as there are records take part in the sort; those beyond stay at the end
    // as spares. A cell without a record sorts as number 0.
    const size_t sorted = std::min(dataList.size(), cellList.size());
    std::stable_sort(cellList.begin(), cellList.begin() + static_cast<std::ptrdiff_t>(sorted),
                     [](const auto& a, const auto& b) {
                         const UICommonGridCell2* ca = a.Get();
                         const UICommonGridCell2* cb = b.Get();
                         return (ca && ca->data() ? ca->data()->Index : 0) <
                                (cb && cb->data() ? cb->data()->Index : 0);
                     });
    if (isCommonSize) {
        // Has to precede the placing, because with fixedBase Grid this is where the cell size is
        // derived from the widget, and positions are multiples of that size.
        ResizeGrid();
        if (optimize) {
            const int first = GetLTIdx();
            const int last = GetRBIdx();
            for (int index = first; index <= last; ++index) {
                UpdateData(index, dataList[static_cast<size_t>(index)], true, withAnimation,
                           ignoreVisibility);
            }
        } else {
            // Every item gets its cell, in order, so no slot is ever skipped; the cells outside
            // the window are hidden below.
            for (int index = 0; index < n; ++index) {
                UpdateData(index, dataList[static_cast<size_t>(index)], true, withAnimation, true);
            }
        }
    } else {
        // Must start at 0 and go upwards, as each position builds on the sizes and positions
        // before it.
        for (int index = 0; index < n; ++index) {
            UpdateData(index, dataList[static_cast<size_t>(index)], true, withAnimation,
                       ignoreVisibility);
        }
        ResizeGrid();
    }
    HideSpareCells();
}

void UICommonGrid2::ResizeGrid() {
    engine::Widget* grid = widget();
    if (grid == nullptr) {
        return;
    }
    // With the pivot at the top left, a change of size extends the widget right and down and
    // leaves the origin of the records where it is.
    grid->SetPivot(kTopLeft);
    const int n = childCount();
    if ((n == 0 && arrangement != eArrangement::Cell) ||
        (arrangement == eArrangement::Cell && maxColumn < 1)) {
        ApplyEmpty(0);
        return;
    }
    if (isCommonSize) {
        // The shared sizing code can overwrite maxColumn, so the configured value is remembered
        // and put back for columns and rows. The own-size path below does the same.
        const int columns = maxColumn;
        ApplyCommonSize(n);
        // Rows and columns place the records; the shape is resolved there, per record.
        if (arrangement != eArrangement::Cell) {
            maxColumn = columns;
        }
        return;
    }
    if (fixedBase == eFixedSizeBase::Child) {
        const int columns = PlacementColumns();
        float widest = paddingLeft + paddingRight;
        float rowsHeight = 0.0f;
        int rows = 0;
        for (int first = 0; first < n; first += columns, ++rows) {
            float rowWidth = paddingLeft + paddingRight;
            float tallest = 0.0f;
            for (int i = first; i < std::min(n, first + columns); ++i) {
                const Data& r = *dataList[static_cast<size_t>(i)];
                // A space is added after each cell, the last one included: two cells of 100 with a
                // space of 10 and no padding make a row 220 wide.
                rowWidth += r.width + horizontalSpace;
                tallest = std::max(tallest, r.height);
            }
            widest = std::max(widest, rowWidth);
            rowsHeight += Truncate(tallest);
        }
        // Spaces go between rows only. Rows whose tallest cells are 50.6 and 40, a space of 5 and
        // padding of 10 at both ends give 20 + 90 + 5 = 115. With no rows the space counts
        // negatively, which the max below keeps from producing a negative height.
        const float height =
            paddingTop + paddingBottom + rowsHeight + verticalSpace * static_cast<float>(rows - 1);
        grid->SetSize({widest, std::max(0.0f, height)});
        return;
    }
    std::vector<engine::Vec2> sizes;
    sizes.reserve(dataList.size());
    for (const DataPtr& r : dataList) {
        sizes.push_back({r->width, r->height});
    }
    const int columns = maxColumn;
    const engine::Vec2 extent = OwnSizeExtent(sizes);
    if (arrangement != eArrangement::Cell) {
        maxColumn = columns;
    }
    grid->SetSize({Truncate(extent.x), Truncate(extent.y)});
}

// ---- scrolling ----

void UICommonGrid2::InvalidateOnScroll(engine::Panel* /*scrollPanel*/, bool forceUpdate) {
    // Brings the cells in line with the scroll position in three steps: turn the cell list so that
    // cells still in view can keep their records, place the visible records, then rebind and hide
    // cells. Without `optimize` the cells aren't turned, and the visible records are simply
    // refreshed in their own slots.
    const int n = childCount();
    if (n == 0) {
        return;
    }
    ClearNullChildren();
    const int first = GetLTIdx();
    const int last = GetRBIdx();
    const int cells = static_cast<int>(cellList.size());
    const bool rows = arrangement != eArrangement::Horizontal;
    const int columns = std::max(1, maxColumn);
    // Turning only decides which object serves which record; the content is set by UpdateCell
    // below. If cells hold 10 to 15 in a row and first becomes 11, one turn leaves 11 to 15 in
    // slots 0 to 4, and just the last cell changes its record. `forceUpdate` skips this and
    // rebinds in place.
    if (Ring() && !forceUpdate && cells > 1) {
        const UICommonGridCell2* head = cellList.front().Get();
        const int headIndex = head && head->data() ? head->data()->Index : 0;
        if (first < headIndex) {
            // Scrolling back: the last cells come round to the front.
            const int turns =
                rows ? (cells > columns ? columns : 0) : std::min(cells, headIndex - first);
            for (int i = 0; i < turns; ++i) {
                std::rotate(cellList.rbegin(), cellList.rbegin() + 1, cellList.rend());
            }
        } else {
            int highest = -1;
            for (const auto& ref : cellList) {
                if (const UICommonGridCell2* cell = ref.Get();
                    cell && cell->Owner()->ActiveSelf() && cell->data()) {
                    highest = std::max(highest, cell->data()->Index);
                }
            }
            // When an active cell already carries the last visible record, nothing new has come in
            // at the far end and the call stops before touching a cell. With no active cell
            // `highest` stays -1, so the work goes on.
            if (highest >= std::min(last, n - 1)) {
                return;
            }
            const int turns =
                rows ? (cells > 2 * columns ? columns : 0) : std::min(cells, first - headIndex);
            for (int i = 0; i < turns; ++i) {
                std::rotate(cellList.begin(), cellList.begin() + 1, cellList.end());
            }
        }
    }
    // Positions of common-size records follow from their index alone; own sizes chain from the
    // first record. Either way nothing past the visible range needs placing now.
    for (int i = isCommonSize ? first : 0; i <= last; ++i) {
        // Places and numbers only; the cells are bound in the steps below, after the whole range
        // has its positions.
        UpdateData(i, dataList[static_cast<size_t>(i)], false, false, false);
    }
    if (optimize) {
        HideSpareCells();
        for (int i = first; i <= last; ++i) {
            UpdateCell(i, false, false);
        }
        return;
    }
    {
        const Pass pass(*this);
        for (int i = 0; i < n; ++i) {
            if (IsNeedToVisible(i)) {
                UpdateCell(i, false, false);
            }
        }
    }
    ResizeGrid();
    HideSpareCells();
}

// Scrolls so that the record's middle meets the window's middle, as far as the content's ends
// allow. A vertical position of -window / 2 - middle does that: a record at y -600 with height 100
// has its middle at -650, and a window of 300 needs y 500.
void UICommonGrid2::FocusCell(UICommonScrollView* scrollview, int index, bool immediately,
                              bool invalidateEveryFrameDuringMove) {
    if (scrollview == nullptr || index < 0 || index >= childCount() ||
        scrollview->Owner() == nullptr) {
        return;
    }
    engine::Panel* p = scrollview->GetPanel();
    if (p == nullptr) {
        return;
    }
    const Data& record = *dataList[static_cast<size_t>(index)];
    const float middle = record.position.y + (-record.height / 2.0f);
    const float window = p->LocalClipRect().height;
    const float scrolled = p->Owner()->GetTransform().localPosition.y;
    const engine::Vec2 current = scrollview->Owner()->GetTransform().localPosition;
    // The view may run `refresh` later, during or after its move, when the grid or the panel may
    // be gone, so both are held as Refs and looked up at that time.
    engine::Ref<UICommonGrid2> self(this);
    engine::Ref<engine::Panel> weakPanel(p);
    auto refresh = [self, weakPanel] {
        if (UICommonGrid2* grid = self.Get()) {
            grid->InvalidateOnScroll(weakPanel.Get(), false);
        }
    };
    float y = 0.0f;
    if (scrollview->canMoveVertically()) {
        scrollview->CompleteMove(true);
        const engine::Bounds b = scrollview->bounds();
        const float gridY = Owner()->GetTransform().localPosition.y;
        const float extent = b.Size().y * 0.5f;
        const float centre = b.Center().y;
        // The record lies above the window's middle, so the view goes back, but no further than
        // the top of the content.
        if (middle > -window / 2.0f - scrolled) {
            y = std::max(gridY - (centre + extent), -window / 2.0f - middle);
        } else if (middle < -window / 2.0f - scrolled) {
            // The record lies below the middle, so the view goes on until the content's bottom
            // meets the window's. With gridY 0, content from 0 to -1000 and a window of 300 the
            // limit is 700, so a record with its middle at -950, which would need 800, gets 700.
            y = std::min(gridY - (centre - extent) - window, -window / 2.0f - middle);
        } else {
            scrollview->CompleteMove(false);
            refresh();
            return;
        }
    } else {
        const engine::Widget* w = widget();
        // Brings the record's top edge to the window's top instead of centring it, limited by the
        // grid's height. For a height of 1000 and a window of 300, a record at -600 gives 600 and
        // one at -900 gives 700.
        y = std::min(std::max((w ? w->Height() : 0.0f) - window, 0.0f), -record.position.y);
    }
    const engine::Vec2 target{current.x, y};
    if (immediately) {
        scrollview->MoveStatic(target);
        refresh();
        return;
    }
    scrollview->MoveSpring(
        target, 0.2f, refresh,
        invalidateEveryFrameDuringMove ? std::function<void()>(refresh) : std::function<void()>());
}

// ---- lifecycle ----

void UICommonGrid2::Start() {
    // Only the direct parent is asked for a scroll view; under any other object the grid stays
    // unhooked and must be refreshed by its user.
    engine::GameObject* parent = Owner()->Parent();
    UICommonScrollView* view = parent ? parent->GetComponent<UICommonScrollView>() : nullptr;
    if (view == nullptr) {
        return;
    }
    // Removing the earlier listener first keeps a second Start from registering the grid twice.
    if (UICommonScrollView* old = hookedView_.Get(); old != nullptr && scrollListener_ != 0) {
        old->onScroll.Remove(scrollListener_);
    }
    hookedView_ = view;
    engine::Ref<UICommonGrid2> self(this);
    engine::Ref<UICommonScrollView> weakView(view);
    scrollListener_ = view->onScroll.Add([self](UICommonScrollView& v, engine::Vec2) {
        if (UICommonGrid2* grid = self.Get()) {
            grid->InvalidateOnScroll(v.GetPanel(), false);
        }
    });
    // This is an assignment, so it replaces a handler set before, whereas onScroll adds to its
    // listeners. The handler gets no view as an argument, hence the captured Ref.
    view->onMomentumMove = [self, weakView] {
        UICommonGrid2* grid = self.Get();
        UICommonScrollView* v = weakView.Get();
        if (grid != nullptr && v != nullptr) {
            grid->InvalidateOnScroll(v->GetPanel(), false);
        }
    };
}

void UICommonGrid2::OnDestroy() {
    // The onMomentumMove handler stays on the view, but does nothing once its Ref to the grid
    // yields null.
    if (UICommonScrollView* view = hookedView_.Get(); view != nullptr && scrollListener_ != 0) {
        view->onScroll.Remove(scrollListener_);
    }
}
