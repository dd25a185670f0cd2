/*
 * Checks two cell grids against positions worked out by hand: UICommonGrid, which has an object
 * for each item and slides it into place, and UICommonGrid2, which keeps a record for each item
 * and, with optimize on, makes cells for little more than the window shows. Both fixtures register
 * a cell template, set the grid up on an inactive object and then activate it. Many tests add
 * items with layout off (false), ask for one layout, and then read local positions. Y is negative
 * downwards, so row n of 50-high cells without spacing sits at -50n.
 */
#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "engine/templates.h"
#include "list_fixture.h"
#include "ui/UICommonGrid.h"
#include "ui/UICommonGrid2.h"
#include "ui/UICommonScrollView.h"

using engine::GameObject;
using engine::Vec2;

namespace {

// A concrete type for the template to attach, and for FindItem to be asked for by type.
class TestGridCell : public UICommonGridCell {};
class TestGridCell2 : public UICommonGridCell2 {};

constexpr const char* kCell = "UI/Components/TestGridCell";
constexpr const char* kCell2 = "UI/Components/TestGridCell2";

template <class Cell>
void RegisterCell(const char* name, Vec2 size) {
    // The size is captured by value because the factory runs later, when RegisterCell has long
    // returned.
    engine::Templates::Register(name, [size](GameObject* parent) {
        GameObject* root = GameObject::Create("Cell", parent);
        root->AddComponent<engine::Widget>()->SetSize(size);
        root->AddComponent<Cell>();
        return root;
    });
}

// Go() cannot be called through a const pointer, hence the cast; the cell is only read.
Vec2 At(const ICommonGridCell* cell) {
    return const_cast<ICommonGridCell*>(cell)->Go()->GetTransform().localPosition;
}

// ---- the common grid ----

class CommonGridTest : public listtest::ListTest {
protected:
    // Sets up a single column with common cells of 100 by 50. With the Child base the cell size is
    // given and the grid's own size follows from it. The object is activated last, so the grid
    // wakes with its settings in place.
    CommonGridTest() {
        RegisterCell<TestGridCell>(kCell, {100.0f, 50.0f});
        GameObject* object = Inactive("Grid", RootObject());
        grid = object->AddComponent<UICommonGrid>();
        grid->cellPrefab = engine::Templates::Get(kCell);
        grid->isCommonSize = true;
        grid->fixedBase = eFixedSizeBase::Child;
        grid->cellWidth = 100.0f;
        grid->cellHeight = 50.0f;
        object->SetActive(true);
    }

    // Lets the cells' 0.1-second slides end.
    void Settle() { engine.AdvanceSeconds(0.2); }

    UICommonGrid* grid = nullptr;
};

TEST_F(CommonGridTest, CellsSlideIntoAColumnOnceTheLayoutIsAskedFor) {
    grid->paddingTop = 10.0f;
    grid->paddingLeft = 5.0f;
    grid->verticalSpace = 4.0f;
    for (int i = 0; i < 3; ++i) {
        grid->AddItem(false);
    }
    Settle();
    // Time has passed and still nothing moved: adding without layout leaves the cells at their
    // starting point.
    for (ICommonGridCell* cell : grid->cellArray()) {
        EXPECT_FLOAT_EQ(At(cell).y, 0.0f) << "no layout yet";
    }
    // One call with true lays out the three earlier cells as well as the new one.
    grid->AddItem(true);
    engine.RunFrames(1);
    // The fourth cell's target is -(10 + 3 × 54) = -172. After one frame it must still be above
    // that, which shows it slides and does not jump.
    EXPECT_GT(At(grid->GetItem(3)).y, -172.0f) << "on its way";
    Settle();
    for (int i = 0; i < 4; ++i) {
        EXPECT_FLOAT_EQ(At(grid->GetItem(i)).x, 5.0f);
        // The step of 54 is the cell height of 50 plus the space of 4.
        EXPECT_FLOAT_EQ(At(grid->GetItem(i)).y, -(10.0f + 54.0f * static_cast<float>(i))) << i;
        EXPECT_EQ(grid->GetItem(i)->Index(), i);
    }
    EXPECT_FLOAT_EQ(grid->widget()->Width(), 105.0f);
    // Four cells of 50 have three gaps of 4 between them, and the top padding is counted once: 222
    // in all.
    EXPECT_FLOAT_EQ(grid->widget()->Height(), 10.0f + 200.0f + 12.0f);
    EXPECT_EQ(grid->widget()->Pivot(), (Vec2{0.0f, 1.0f}));
}

TEST_F(CommonGridTest, InsertingOutsideTheListOnlyWorksAtTheStartOfAnEmptyOne) {
    EXPECT_NE(grid->InsertItem(0), nullptr) << "an empty grid: index 0 adds";
    grid->AddItem();
    // A refused insert must leave the count alone: the two cells below are the one from index 0
    // and the one from AddItem.
    EXPECT_EQ(grid->InsertItem(5), nullptr);
    EXPECT_EQ(grid->childCount(), 2);
    ICommonGridCell* inserted = grid->InsertItem(1);
    ASSERT_NE(inserted, nullptr);
    EXPECT_EQ(grid->GetItem(1), inserted);
    // The cell that was at index 1 is now at 2, and its Index has to follow its place in the list.
    EXPECT_EQ(grid->GetItem(2)->Index(), 2) << "the cells after it are numbered on";
    EXPECT_EQ(grid->GetItem(9), nullptr);
}

TEST_F(CommonGridTest, DeletedCellsWaitOnAStackAndAreReusedNewestFirst) {
    std::vector<GameObject*> objects;
    for (int i = 0; i < 4; ++i) {
        objects.push_back(grid->AddItem()->Go());
    }
    // From objects 0, 1, 2, 3 the list becomes 0, 2, 3. Object 1 is switched off and moved behind
    // its siblings, so the order of the active ones still matches the list.
    grid->DeleteItem(1);
    EXPECT_EQ(grid->childCount(), 3);
    EXPECT_EQ(grid->GetItem(1)->Go(), objects[2]);
    EXPECT_EQ(grid->GetItem(1)->Index(), 1);
    EXPECT_EQ(grid->GetItem(2)->Index(), 2);
    EXPECT_FALSE(objects[1]->ActiveSelf());
    EXPECT_EQ(objects[1]->SiblingIndex(), 3u) << "idle cells wait last among the siblings";

    EXPECT_EQ(grid->AddItem()->Go(), objects[1]) << "the deleted object comes back";
    EXPECT_TRUE(objects[1]->ActiveSelf());

    grid->Clear();
    EXPECT_EQ(grid->childCount(), 0);
    EXPECT_EQ(grid->IdleCount(), 4u);
    // objects[0] is the grid's first cell and yet ends on top of the stack, so Clear must put it
    // there last.
    EXPECT_EQ(grid->AddItem()->Go(), objects[0]) << "the last one cleared comes back first";
    EXPECT_EQ(grid->Owner()->ChildCount(), 4u) << "nothing new was made";
}

TEST_F(CommonGridTest, AnEmptyColumnHasNoHeightAndKeepsItsWidth) {
    // Starts with both sides above zero, so that a height that drops and a width that stays can be
    // told apart.
    grid->widget()->SetSize({300.0f, 120.0f});
    grid->UpdateAllCells();
    EXPECT_FLOAT_EQ(grid->widget()->Height(), 0.0f);
    EXPECT_FLOAT_EQ(grid->widget()->Width(), 300.0f);
}

TEST_F(CommonGridTest, AGivenGridSizeSharesItselfAmongTheCells) {
    // The reverse of the fixture's setting: the grid's size is given and the cell size is worked
    // out from it, overwriting cellWidth and cellHeight.
    grid->fixedBase = eFixedSizeBase::Grid;
    grid->arrangement = eArrangement::Cell;
    grid->maxColumn = 2;
    grid->verticalSpace = 10.0f;
    grid->widget()->SetSize({200.0f, 100.0f});
    for (int i = 0; i < 4; ++i) {
        grid->AddItem(false);
    }
    grid->UpdateAllCells();
    Settle();
    EXPECT_FLOAT_EQ(grid->cellHeight, 45.0f) << "(100 − 10) / 2";
    EXPECT_FLOAT_EQ(grid->cellWidth, 100.0f);
    // Four cells in two columns make two rows. The second row starts at 45 + 10 = 55 below the
    // top.
    const Vec2 expected[] = {{0, 0}, {100, 0}, {0, -55}, {100, -55}};
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(At(grid->GetItem(i)), expected[i]) << i;
        EXPECT_FLOAT_EQ(grid->GetItem(i)->Widget()->Height(), 45.0f);
    }
}

TEST_F(CommonGridTest, ASwapWaitsForTheNextLayout) {
    for (int i = 0; i < 3; ++i) {
        grid->AddItem();
    }
    Settle();
    ICommonGridCell* first = grid->GetItem(0);
    ICommonGridCell* third = grid->GetItem(2);
    // Swaps the places in the list and nothing else; objects move when the next layout runs.
    grid->Swap(0, 2);
    EXPECT_EQ(grid->GetItem(0), third);
    EXPECT_EQ(grid->GetItem(2), first);
    Settle();
    EXPECT_FLOAT_EQ(At(first).y, 0.0f) << "nothing moved yet";
    grid->UpdateAllCells();
    Settle();
    // The first cell is now third, at 2 × 50 below the top.
    EXPECT_FLOAT_EQ(At(first).y, -100.0f);
    EXPECT_FLOAT_EQ(At(third).y, 0.0f);

    // Which order this gives does not matter, as the check is just that Index follows the new
    // places.
    grid->Sort([](ICommonGridCell* a, ICommonGridCell* b) { return a->Go() > b->Go(); });
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(grid->GetItem(i)->Index(), i) << "renumbered in the new order";
    }
}

TEST_F(CommonGridTest, CellsOfTheirOwnSizesFillRowsOfMaxColumn) {
    grid->isCommonSize = false;
    grid->arrangement = eArrangement::Cell;
    grid->maxColumn = 2;
    grid->paddingLeft = 5.0f;
    grid->paddingTop = 7.0f;
    grid->horizontalSpace = 3.0f;
    grid->verticalSpace = 2.0f;
    const Vec2 sizes[] = {{100, 50}, {60, 80}, {40, 30}};
    for (const Vec2& size : sizes) {
        // With isCommonSize off the layout measures each cell's widget, so the size must be set
        // before the layout runs.
        grid->AddItem(false)->Widget()->SetSize(size);
    }
    grid->UpdateAllCells();
    Settle();
    EXPECT_EQ(At(grid->GetItem(0)), (Vec2{5, -7}));
    // The second column starts after the padding, the first cell and the space: 5 + 100 + 3 = 108.
    EXPECT_EQ(At(grid->GetItem(1)), (Vec2{108, -7}));
    // The first row is as tall as its tallest cell, 80 and not 50, so the next row starts at 7 +
    // 80 + 2 = 89.
    EXPECT_EQ(At(grid->GetItem(2)), (Vec2{5, -89})) << "below the row's tallest cell";
    // The first row is the widest, 100 + 60. The height adds the tallest cell of each row, 80 +
    // 30.
    EXPECT_FLOAT_EQ(grid->widget()->Width(), 5.0f + 160.0f + 3.0f);
    EXPECT_FLOAT_EQ(grid->widget()->Height(), 7.0f + 110.0f + 2.0f);

    TestGridCell* found = nullptr;
    EXPECT_TRUE(grid->FindItem<TestGridCell>(
        [](TestGridCell& c) { return c.Widget()->Width() == 60.0f; }, found));
    EXPECT_EQ(found, grid->GetItem(1));
    // A search without a match returns false and logs.
    EXPECT_FALSE(grid->FindItem<TestGridCell>([](TestGridCell&) { return false; }, found));
    EXPECT_TRUE(Logged("FindItem -- not found!"));
}

// A 100 × 200 window over a column of twenty 100 × 50 cells.
TEST_F(CommonGridTest, CellsWellOutsideTheWindowAreHiddenAndAFocusCentresACell) {
    GameObject* scroll = Inactive("Scroll", RootObject());
    SetWindow(*scroll, {100.0f, 200.0f});
    auto* view = scroll->AddComponent<UICommonScrollView>();
    view->SetMovement(UICommonScrollView::Movement::Vertical);
    grid->Owner()->SetParent(scroll);
    // The window is centred on its object, so its top-left corner is half its width to the left
    // and half its height up: (-50, 100).
    grid->Owner()->GetTransform().localPosition = {-50.0f, 100.0f};
    scroll->SetActive(true);
    engine.RunFrames(1);
    for (int i = 0; i < 20; ++i) {
        grid->AddItem(false);
    }
    grid->UpdateAllCells();
    Settle();
    // At the start the window covers 0 to 200, which is cells 0 to 3. Cells 10 and 19 begin at 500
    // and 950, far past its edge; cells close to the edge are not checked.
    grid->HideInvisibleCells(view->GetPanel());
    EXPECT_TRUE(grid->GetItem(0)->Go()->ActiveSelf());
    EXPECT_TRUE(grid->GetItem(3)->Go()->ActiveSelf());
    EXPECT_FALSE(grid->GetItem(10)->Go()->ActiveSelf());
    EXPECT_FALSE(grid->GetItem(19)->Go()->ActiveSelf());

    grid->FocusCell(view, grid->GetItem(12));
    // The focus moves the view over time, so the position is read after it has ended.
    engine.AdvanceSeconds(0.3);
    EXPECT_FLOAT_EQ(scroll->GetTransform().localPosition.y, 525.0f)
        << "the cell's middle (625 below the top) in the window's middle (100 below it)";
    EXPECT_TRUE(grid->GetItem(12)->Go()->ActiveSelf()) << "shown again as the view moved";
    EXPECT_FALSE(grid->GetItem(0)->Go()->ActiveSelf());

    grid->FocusCell(view, grid->GetItem(19));
    engine.AdvanceSeconds(0.3);
    // Centring cell 19 would need 975 - 100 = 875, but the column is 1000 high and the window 200,
    // so the view stops at 800.
    EXPECT_FLOAT_EQ(scroll->GetTransform().localPosition.y, 800.0f) << "no further than the end";
}

// ---- the virtualised grid ----

// A vertical view with a 200 × 300 window at the layout origin; the grid at its top-left corner
// shows 200 × 50 items, six rows at a time.
class VirtualGridTest : public listtest::ListTest {
protected:
    // The grid starts at (-100, 150), the top-left corner of the centred 200 by 300 window. It
    // needs the view's panel to know which items are in sight, so the panel is assigned before the
    // grid is activated.
    VirtualGridTest() {
        RegisterCell<TestGridCell2>(kCell2, {200.0f, 50.0f});
        GameObject* scroll = Inactive("Scroll", RootObject());
        SetWindow(*scroll, {200.0f, 300.0f});
        view = scroll->AddComponent<UICommonScrollView>();
        view->SetMovement(UICommonScrollView::Movement::Vertical);
        GameObject* object = Inactive("Grid", scroll, {-100.0f, 150.0f});
        grid = object->AddComponent<UICommonGrid2>();
        grid->panel = scroll->GetComponent<engine::Panel>();
        grid->cellPrefab = engine::Templates::Get(kCell2);
        grid->isCommonSize = true;
        grid->fixedBase = eFixedSizeBase::Child;
        grid->cellWidth = 200.0f;
        grid->cellHeight = 50.0f;
        grid->optimize = true;
        object->SetActive(true);
        scroll->SetActive(true);
        engine.RunFrames(1);
    }

    // Adds the records without layout and then updates once, so cells are made for the final
    // number of items.
    void Fill(int count) {
        for (int i = 0; i < count; ++i) {
            grid->AddItem(std::make_shared<UICommonGridCell2::Data>(), false);
        }
        grid->UpdateAndApplyAllCells(false, false);
    }

    // The item each live, active cell shows, in ring order, and that it sits at its own place.
    std::vector<int> Shown() const {
        std::vector<int> items;
        for (const auto& ref : grid->cellList) {
            const UICommonGridCell2* cell = ref.Get();
            // Skips dead references and hidden cells, so the result is what can be seen and not
            // what the ring owns.
            if (cell == nullptr || !cell->Owner()->ActiveSelf()) {
                continue;
            }
            const int index = cell->data()->Index;
            // Each call also checks positions. The expected -50 × index holds just for common
            // 50-high items without padding or spacing.
            EXPECT_FLOAT_EQ(cell->Owner()->GetTransform().localPosition.y,
                            -50.0f * static_cast<float>(index))
                << "item " << index;
            items.push_back(index);
        }
        return items;
    }

    // Both ends are included.
    static std::vector<int> Range(int first, int last) {
        std::vector<int> r;
        for (int i = first; i <= last; ++i) {
            r.push_back(i);
        }
        return r;
    }

    UICommonScrollView* view = nullptr;
    UICommonGrid2* grid = nullptr;
};

TEST_F(VirtualGridTest, OnlyTheVisibleRangeHasCellsAndAScrollTurnsTheRing) {
    Fill(100);
    EXPECT_EQ(grid->GetLTIdx(), 0);
    // Rows 0 to 5 fill the 300-high window, and row 6, which begins exactly at its lower edge, is
    // counted too: seven cells.
    EXPECT_EQ(grid->GetRBIdx(), 6);
    EXPECT_EQ(grid->cellList.size(), 7u) << "the visible range, whatever the number of items";
    EXPECT_EQ(Shown(), Range(0, 6));
    EXPECT_FLOAT_EQ(grid->widget()->Height(), 5000.0f);

    const UICommonGridCell2* head = grid->cellList.front().Get();
    // One row of scrolling takes item 0 out and brings item 7 in. The cell that leaves at the top
    // is given the new item, so no cell is made.
    view->MoveRelative({0.0f, 50.0f});
    EXPECT_EQ(grid->cellList.back().Get(), head) << "the first cell went round to the end";
    EXPECT_EQ(Shown(), Range(1, 7));
    view->MoveRelative({0.0f, -50.0f});
    EXPECT_EQ(grid->cellList.front().Get(), head) << "and comes back to the front";
    EXPECT_EQ(Shown(), Range(0, 6));
    EXPECT_EQ(grid->cellList.size(), 7u);
}

TEST_F(VirtualGridTest, AJumpShowsTheVisibleRangeAtOnce) {
    Fill(100);
    view->MoveStatic({0.0f, 2000.0f});
    // 2000 / 50 = 40, far outside the cells' old range, so the whole range has to be refilled and
    // not turned one by one.
    EXPECT_EQ(grid->GetLTIdx(), 40);
    EXPECT_EQ(Shown(), Range(40, 46));

    grid->FocusCell(view, 70, true, false);
    // The middle of item 70 is at 3525, less half the window, 150. This is read without letting
    // time pass, unlike the focus on item 99 below.
    EXPECT_FLOAT_EQ(view->Owner()->GetTransform().localPosition.y, 3375.0f)
        << "item 70's middle in the window's middle";
    // The window now runs from 3375 to 3675, or 67.5 to 73.5 rows. The top is rounded down and the
    // bottom up, which gives 67 to 74: eight items, one more than when the rows line up.
    EXPECT_EQ(Shown(), Range(67, 74));
    EXPECT_TRUE(grid->isVisibleNow(70));
    EXPECT_FALSE(grid->isVisibleNow(40));

    grid->FocusCell(view, 99, false, true);
    engine.AdvanceSeconds(0.3);
    // Centring item 99 would need 4825, but 5000 - 300 is as far as the view goes.
    EXPECT_FLOAT_EQ(view->Owner()->GetTransform().localPosition.y, 4700.0f) << "the end";
    // At the end the ring stops turning; cells above the window may still show their own items.
    const std::vector<int> shown = Shown();
    for (int item = 94; item <= 99; ++item) {
        EXPECT_NE(std::find(shown.begin(), shown.end(), item), shown.end()) << item;
    }
    // Eight is what the range 67 to 74 needed; the end of the list must not add to it.
    EXPECT_EQ(grid->cellList.size(), 8u) << "no more cells than one range";
}

TEST_F(VirtualGridTest, ACellSlotPastTheNextFreeOneIsRefused) {
    grid->optimize = false;
    for (int i = 0; i < 3; ++i) {
        grid->AddItem(std::make_shared<UICommonGridCell2::Data>(), false);
    }
    grid->UpdateCell(0, false, false);
    ASSERT_EQ(grid->cellList.size(), 1u);
    // With one cell made, slot 1 is the next free one. Slot 2 would leave a hole in cellList, so
    // it is refused and logged.
    grid->UpdateCell(2, false, false);
    EXPECT_TRUE(Logged("preceding cell not yet initialized!"));
    EXPECT_EQ(grid->cellList.size(), 1u);

    grid->panel = nullptr;
    // Slot 1 would be accepted by the rule above, so the missing panel is what stops it here.
    grid->UpdateCell(1, false, false);
    EXPECT_TRUE(Logged("UICommonGridCell2: no panel!"));
    EXPECT_EQ(grid->cellList.size(), 1u);
}

TEST_F(VirtualGridTest, DeletingAnItemWithoutACellOnlyDropsItsRecord) {
    for (int i = 0; i < 3; ++i) {
        grid->AddItem(std::make_shared<UICommonGridCell2::Data>(), false);
    }
    const Vec2 size = grid->widget()->Size();
    // Holds the record itself, since its index changes from 2 to 1 with the deletion. AddItem has
    // already given it the position -100, even without a layout.
    auto last = grid->dataList.back();
    grid->DeleteItem(1, true, false);
    EXPECT_EQ(grid->childCount(), 2);
    // As item 1 it would belong at -50; it moves there once a layout is asked for, which the last
    // argument declines here.
    EXPECT_FLOAT_EQ(last->position.y, -100.0f) << "positions unchanged";
    EXPECT_EQ(grid->widget()->Size(), size) << "grid size unchanged";
}

TEST_F(VirtualGridTest, ClearKeepsTheCellsAndAnEmptyUpdateOnlyHidesThem) {
    Fill(20);
    const size_t cells = grid->cellList.size();
    grid->Clear();
    EXPECT_EQ(grid->childCount(), 0);
    EXPECT_EQ(grid->cellList.size(), cells);
    // Clear drops the items from the grid but leaves the cells switched on with their last
    // records, so Shown can still read an index from them. The update with no items is what hides
    // them.
    EXPECT_FALSE(Shown().empty());
    grid->UpdateAndApplyAllCells(false, false);
    EXPECT_TRUE(Shown().empty());
    EXPECT_EQ(grid->cellList.size(), cells);
}

TEST_F(VirtualGridTest, InsertingOutsideTheListOnlyWorksAtTheStartOfAnEmptyOne) {
    auto first = grid->InsertItem(0, std::make_shared<UICommonGridCell2::Data>());
    ASSERT_NE(first, nullptr);
    grid->AddItem(std::make_shared<UICommonGridCell2::Data>());
    EXPECT_EQ(grid->InsertItem(3, std::make_shared<UICommonGridCell2::Data>()), nullptr);
    // Goes in ahead of the first record, which becomes item 1 and moves to -50. With two records
    // in the list, index 3 above was past the end and was refused.
    auto inserted = grid->InsertItem(0, std::make_shared<UICommonGridCell2::Data>());
    ASSERT_NE(inserted, nullptr);
    EXPECT_EQ(grid->childCount(), 3);
    EXPECT_EQ(first->Index, 1);
    EXPECT_FLOAT_EQ(first->position.y, -50.0f) << "moved down a place";
    // The record is given a link back to its grid when it is inserted.
    EXPECT_EQ(first->parentGrid.Get(), grid);
}

TEST_F(VirtualGridTest, WithoutTheRingEveryItemHasACellAndClippingHidesSome) {
    grid->optimize = false;
    Fill(10);
    EXPECT_EQ(grid->cellList.size(), 10u);
    EXPECT_TRUE(grid->IsNeedToVisible(5));
    EXPECT_FALSE(grid->IsNeedToVisible(7)) << "350 below the top of a 300 window";
    // All ten cells exist, but those out of sight are inactive. Item 6 begins at 300, right on the
    // window's edge, and still counts as visible.
    EXPECT_EQ(Shown(), Range(0, 6));

    GameObject* plain = GameObject::Create("Plain", RootObject());
    // Swaps in a panel that was given no window, so there is nothing to clip against and all ten
    // items are shown.
    grid->panel = plain->AddComponent<engine::Panel>();
    for (int i = 0; i < 10; ++i) {
        EXPECT_TRUE(grid->IsNeedToVisible(i)) << "a panel that does not clip shows everything";
    }
    grid->UpdateAndApplyAllCells(false, false);
    EXPECT_EQ(Shown(), Range(0, 9));
}

TEST_F(VirtualGridTest, ItemsOfTheirOwnHeightsFollowOneAnother) {
    grid->optimize = false;
    grid->isCommonSize = false;
    grid->paddingTop = 4.0f;
    grid->verticalSpace = 5.0f;
    const float heights[] = {30.0f, 60.0f, 40.0f};
    for (float h : heights) {
        auto record = std::make_shared<UICommonGridCell2::Data>();
        // The size is on the record and not on a cell, so an item can be placed before it has a
        // cell.
        record->height = h;
        record->width = 200.0f;
        grid->AddItem(record, true);
    }
    EXPECT_FLOAT_EQ(grid->dataList[0]->position.y, -4.0f);
    // 4 of padding, 30 for the first item and 5 of space make 39; the next item adds 60 + 5 and
    // starts at 104.
    EXPECT_FLOAT_EQ(grid->dataList[1]->position.y, -39.0f);
    EXPECT_FLOAT_EQ(grid->dataList[2]->position.y, -104.0f);
    // The heights add up to 130, with two spaces of 5 between three items.
    EXPECT_FLOAT_EQ(grid->widget()->Height(), 4.0f + 130.0f + 10.0f);
    ASSERT_EQ(grid->cellList.size(), 3u);
    // The cell takes its height from the record, not from the 50 of its template.
    EXPECT_FLOAT_EQ(grid->cellList[1]->Widget()->Height(), 60.0f);
    EXPECT_FLOAT_EQ(grid->cellList[2]->Owner()->GetTransform().localPosition.y, -104.0f);
}

}  // namespace
