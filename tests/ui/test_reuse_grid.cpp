/*
 * Tests the pooled scrolling lists by what their cells show, where the cells sit and how often
 * they are bound or clicked. Most tests build a list with MakeList, fill it with numbered items
 * through Fill, move it by drag, SetPosition or MoveRelative, and run frames so that the grid
 * follows the view. The checks then go from the pool through ShownCells, which pairs each active
 * cell with the item number it holds. Input and scrolling take effect over frames, so the frame
 * calls between an action and its check are part of the test.
 */
#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "engine/input.h"
#include "engine/templates.h"
#include "engine/widgets/button.h"
#include "list_fixture.h"
#include "ui/UIReuseGrid.h"
#include "ui/UIReuseGridTov.h"
#include "ui/UIReuseScrollView.h"
#include "ui/UITemplateKit.h"

using engine::GameObject;
using engine::Input;
using engine::Vec2;

namespace {

// An item whose m_value tells it apart even after its index changes, which is how the removal test
// sees that item 10 has moved to place 9. The height is read by UIReuseGridTov only; tests of the
// plain grid leave it at 0.
class TestCellData : public ItemCellData {
public:
    explicit TestCellData(int value, int height = 0) {
        m_value = value;
        cellSize = height;
    }
};

// A pooled cell that remembers what it shows and counts its clicks.
class TestSlot : public UIReuseScrollViewCell {
public:
    // Shares ownership of the item, so a cell can still be asked what it last showed. The click
    // count belongs to the cell and not the item, and rebinding does not reset it.
    std::shared_ptr<TestCellData> shown;
    int clicks = 0;
    int Index() const override { return shown ? shown->Index() : -1; }
    // The cast gives null for an item of another type, so such a cell counts as showing nothing:
    // Index() then returns -1 and ShownCells skips it.
    void UpdateData(const std::shared_ptr<IReuseCellData>& CellData) override {
        shown = std::dynamic_pointer_cast<TestCellData>(CellData);
    }
};

constexpr const char* kSlot = "UI/Components/TestSlot";

// Must run before the template is looked up or a grid is built from it. The size is captured by
// value because the builder runs later, when the grid makes its cells.
void RegisterSlot(Vec2 size) {
    engine::Templates::Register(kSlot, [size](GameObject* parent) {
        GameObject* root = GameObject::Create("TestSlot", parent);
        auto* widget = root->AddComponent<engine::Widget>();
        widget->SetSize(size);
        // With the pivot at the top left, a cell's localPosition is its top-left corner, so the
        // tests can compare positions with plain multiples of the cell size.
        widget->SetPivot({0.0f, 1.0f});
        auto* slot = root->AddComponent<TestSlot>();
        // The listener holds a weak reference rather than the raw pointer, so a click that comes
        // after the slot is gone does nothing.
        engine::Ref<TestSlot> weak(slot);
        root->AddComponent<engine::Button>()->AddClickListener([weak] {
            if (TestSlot* s = weak.Get()) {
                ++s->clicks;
            }
        });
        return root;
    });
}

// A list in a 400 × 400 window centred on the layout origin, the grid at its top-left corner.
class ReuseGridTest : public listtest::ListTest {
protected:
    // Builds the view and the grid inactive, wires them, and activates them last, so that neither
    // starts with its fields unset. The pool is not made here: that takes an added item or
    // InitData. The result keeps the concrete grid type for calls such as RowHeights, while the
    // fixture's own pointer has the base type.
    template <class Grid = UIReuseGrid>
    Grid* MakeList(UICommonScrollView::Movement movement, Vec2 cell, int columns = 1) {
        RegisterSlot(cell);
        GameObject* scroll = Inactive("List", RootObject());
        SetWindow(*scroll, {400.0f, 400.0f});
        view = scroll->AddComponent<UIReuseScrollView>();
        view->SetMovement(movement);
        // Half the window's size to the left and up from its centre: (-200, 200) is the corner of
        // a 400 × 400 window.
        GameObject* object = Inactive("Grid", scroll, {-200.0f, 200.0f});
        auto* made = object->AddComponent<Grid>();
        made->m_ReuseScrollView = view;
        made->m_ScrollViewPrefab = engine::Templates::Get(kSlot);
        made->m_cellWidth = static_cast<int>(cell.x);
        made->m_cellHeight = static_cast<int>(cell.y);
        made->m_Column = columns;
        object->SetActive(true);
        scroll->SetActive(true);
        grid = made;
        engine.RunFrames(1);
        return made;
    }

    // Adds items numbered from 0 without a refresh for each, then refreshes once. The full refresh
    // has to follow the adds, since it is refused while there is no pool. The returned items let a
    // test remove one or look at its index later.
    std::vector<std::shared_ptr<TestCellData>> Fill(int count, bool refresh = true) {
        std::vector<std::shared_ptr<TestCellData>> items;
        for (int i = 0; i < count; ++i) {
            items.push_back(std::make_shared<TestCellData>(i));
            grid->AddItem(items.back(), false);
        }
        if (refresh) {
            grid->UpdateAllCellData(true);
        }
        return items;
    }

    // Scrolling moves the view's own object, while the cells keep their places relative to the
    // grid. Y grows as a vertical list goes towards its end; X falls below zero as a horizontal
    // one does.
    float Y() const { return view->Owner()->GetTransform().localPosition.y; }
    float X() const { return view->Owner()->GetTransform().localPosition.x; }

    struct Shown {
        int value;
        Vec2 at;
        // Pool order says nothing about item order once cells have been reused, so ShownCells
        // sorts by item with this.
        bool operator<(const Shown& o) const { return value < o.value; }
    };
    // What the active pooled cells show, by item.
    std::vector<Shown> ShownCells() const {
        std::vector<Shown> shown;
        for (const auto& ref : grid->CellListData()) {
            const auto* slot = dynamic_cast<const TestSlot*>(ref.Get());
            if (slot != nullptr && slot->Owner()->ActiveSelf() && slot->shown) {
                shown.push_back(
                    {slot->shown->m_value, slot->Owner()->GetTransform().localPosition});
            }
        }
        std::sort(shown.begin(), shown.end());
        return shown;
    }

    // Every visible line shows its own item, at its own top-left corner.
    void ExpectLinesFrom(int first, int lines, int count) {
        // Fits only vertical lists of one column with cells 100 high. Cells beyond the asked range
        // are accepted, as the pool has a spare line. The range is cut at the item count: from
        // 996, four lines of 1000 items means 996 to 999. A failed ASSERT leaves only this helper,
        // and the calling test goes on.
        const std::vector<Shown> shown = ShownCells();
        const int last = std::min(count, first + lines);
        ASSERT_GE(static_cast<int>(shown.size()), last - first);
        for (int item = first; item < last; ++item) {
            auto it = std::find_if(shown.begin(), shown.end(),
                                   [item](const Shown& s) { return s.value == item; });
            ASSERT_NE(it, shown.end()) << "item " << item << " is not shown";
            EXPECT_FLOAT_EQ(it->at.y, -100.0f * static_cast<float>(item)) << "item " << item;
            EXPECT_FLOAT_EQ(it->at.x, 0.0f);
        }
    }

    // Neither pointer is owned. MakeList sets both, or a test does so by hand, and the helpers use
    // them unchecked, so a list must exist before any helper is called.
    UIReuseScrollView* view = nullptr;
    UIReuseGrid* grid = nullptr;
};

TEST_F(ReuseGridTest, AThousandItemsKeepASmallPoolAndShowTheRightItemsAfterADrag) {
    MakeList(UICommonScrollView::Movement::Vertical, {400, 100});
    Fill(1000);
    EXPECT_EQ(grid->MaxCellList(), 5) << "⌈400 / 100⌉ + 1 lines";
    EXPECT_EQ(grid->m_maxLine, 5);
    ExpectLinesFrom(0, 5, 1000);
    const GameObject* area = grid->Owner()->FindChild("Touch_Panel");
    ASSERT_NE(area, nullptr);
    EXPECT_FLOAT_EQ(area->GetTransform().size.y, 100000.0f) << "the touch area covers the list";

    // 15 units a frame; the first move only passes the threshold. Then the list glides on.
    Input::Drag(Screen({0, -150}), Screen({0, 150}), 20);
    engine.RunFrames(22);
    // Twenty moves of 15 units, less the one spent on the threshold, make 19 × 15 = 285; the glide
    // after the release adds the rest.
    EXPECT_GT(Y(), 285.0f);
    engine.RunFrames(240);
    const int first = static_cast<int>(std::floor(Y() / 100.0f));
    EXPECT_GT(first, 2);
    // Four lines and not five: the top line is usually cut by the window's edge, and only the
    // first four from it are certain to be needed.
    ExpectLinesFrom(first, 4, 1000);
    EXPECT_EQ(grid->CellListData().size(), 5u) << "no cell was made on the way";
    int slots = 0;
    // The grid has other children, such as the touch area, so only those with a TestSlot are
    // counted. This would also find a cell that was made but left out of the pool list.
    for (size_t i = 0; i < grid->Owner()->ChildCount(); ++i) {
        slots += grid->Owner()->Child(i)->GetComponent<TestSlot>() != nullptr ? 1 : 0;
    }
    EXPECT_EQ(slots, 5);
}

TEST_F(ReuseGridTest, AMoveOfAtMostOneCellBindsOnlyTheLineThatEnters) {
    MakeList(UICommonScrollView::Movement::Vertical, {400, 100});
    Fill(10000);
    EXPECT_EQ(grid->MaxCellList(), 5) << "the pool does not grow with the list";
    struct Step {
        float to;
        uint64_t binds;
        const char* why;
    };
    const Step steps[] = {
        {50.0f, 0, "no line entered"},
        {150.0f, 1, "one cell: the line at the bottom entered"},
        {250.0f, 1, "one more"},
        {150.0f, 1, "back one cell: the line at the top came back"},
        {600.0f, 5, "more than a cell in one frame binds every visible line again"},
        {600.0f, 0, "a frame without a move costs nothing"},
    };
    for (const Step& step : steps) {
        const uint64_t before = grid->BindCount();
        // MoveRelative takes a distance, so the target is turned into one: from 250 to 150 it is
        // -100, and for the last step it is 0.
        view->MoveRelative({0.0f, step.to - Y()});
        engine.RunFrames(1);
        EXPECT_EQ(grid->BindCount() - before, step.binds) << step.why;
        ExpectLinesFrom(static_cast<int>(step.to / 100.0f), 4, 10000);
    }
}

TEST_F(ReuseGridTest, ScrollingPastTheEndSpringsBack) {
    MakeList(UICommonScrollView::Movement::Vertical, {400, 100});
    Fill(1000);
    grid->SetPosition(999);
    // 1000 lines of 100 make 100000, less the window's 400. Item 999 cannot reach the top of the
    // window, so the position stops there.
    EXPECT_FLOAT_EQ(Y(), 99600.0f) << "the last item at the bottom of the window";
    ExpectLinesFrom(996, 4, 1000);

    Input::Drag(Screen({0, -150}), Screen({0, 50}), 5);
    engine.RunFrames(7);
    EXPECT_GT(Y(), 99620.0f);
    EXPECT_TRUE(view->IsSpringing());
    // The overshoot is the divisor of the next check, which is why the drag must first be shown to
    // have gone past the end.
    const float before = Y() - 99600.0f;
    engine.RunFrames(1);
    // Each frame of a sixtieth of a second leaves exp(-13 / 60), about 0.805, of the overshoot:
    // 100 units past the end would become about 80.5.
    EXPECT_NEAR((Y() - 99600.0f) / before, std::exp(-13.0f / 60.0f), 1e-3f) << "strength 13";
    engine.RunFrames(120);
    EXPECT_FLOAT_EQ(Y(), 99600.0f);
    ExpectLinesFrom(996, 4, 1000);
}

TEST_F(ReuseGridTest, AFullRefreshBeforeThePoolIsMadeIsRefused) {
    MakeList(UICommonScrollView::Movement::Vertical, {400, 100});
    ASSERT_FALSE(grid->IsInit());
    grid->UpdateAllCellData(true);
    // SetPosition must not make the pool by a side way either; the checks below cover both calls.
    grid->SetPosition(3);
    EXPECT_TRUE(Logged("a full refresh before the pool was made"));
    EXPECT_FALSE(grid->IsInit());
    EXPECT_EQ(grid->MaxCellList(), 0);

    grid->AddItem(std::make_shared<TestCellData>(0), true);
    EXPECT_TRUE(grid->IsInit()) << "adding an item makes the pool";
    ExpectLinesFrom(0, 1, 1);
}

TEST_F(ReuseGridTest, AGridWithoutAUsableViewStaysInert) {
    struct Case {
        bool withView;
        UICommonScrollView::Movement movement;
        const char* log;
    };
    for (const Case& c :
         {Case{false, UICommonScrollView::Movement::Vertical, "m_ReuseScrollView == null"},
          Case{true, UICommonScrollView::Movement::Unrestricted,
               "Check... m_ReuseScrollView.movement"}}) {
        GameObject* scroll = Inactive("Odd", RootObject());
        auto* oddView = scroll->AddComponent<UIReuseScrollView>();
        oddView->SetMovement(c.movement);
        GameObject* object = Inactive("OddGrid", scroll);
        auto* odd = object->AddComponent<UIReuseGrid>();
        odd->m_ReuseScrollView = c.withView ? oddView : nullptr;
        odd->m_cellWidth = 100;
        // Set so that the grid has a reason to make its pool at the start; IsInit() staying false
        // then shows that the view was the obstacle.
        odd->m_InitCreateData = true;
        object->SetActive(true);
        scroll->SetActive(true);
        engine.RunFrames(1);
        EXPECT_TRUE(Logged(c.log)) << c.log;
        EXPECT_FALSE(odd->IsInit());
        EXPECT_FALSE(odd->m_ScrollView);
    }
}

TEST_F(ReuseGridTest, ColumnsFillLinesLeftToRightAndLinesGoDown) {
    MakeList(UICommonScrollView::Movement::Vertical, {100, 100}, 3);
    Fill(7);
    // Five lines of three columns. With seven items only seven of the 15 cells are active, and the
    // last line holds item 6 alone.
    EXPECT_EQ(grid->MaxCellList(), 15);
    const std::vector<Shown> shown = ShownCells();
    ASSERT_EQ(shown.size(), 7u);
    for (const Shown& s : shown) {
        EXPECT_FLOAT_EQ(s.at.x, 100.0f * static_cast<float>(s.value % 3)) << s.value;
        EXPECT_FLOAT_EQ(s.at.y, -100.0f * static_cast<float>(s.value / 3)) << s.value;
    }
    EXPECT_NEAR(view->bounds().Size().y, 300.0f, 0.5f) << "three lines high";
}

TEST_F(ReuseGridTest, AnEmptyOrShortListStaysAtItsStart) {
    MakeList(UICommonScrollView::Movement::Vertical, {400, 100});
    // With no item to add, InitData is what makes the pool; the full refresh after it would be
    // refused otherwise.
    grid->InitData();
    grid->UpdateAllCellData(true);
    EXPECT_TRUE(ShownCells().empty()) << "an empty list hides every pooled cell";
    const engine::Bounds box = view->bounds();
    EXPECT_LE(box.min.y, 200.0f);
    EXPECT_GE(box.max.y, 200.0f) << "the content box still holds the grid's own position";

    Fill(1);
    grid->SetPosition(5);
    EXPECT_FLOAT_EQ(Y(), 0.0f) << "the restriction brings one item back to the start";
    ExpectLinesFrom(0, 1, 1);
    Input::Drag(Screen({0, 100}), Screen({0, 180}), 4);
    engine.RunFrames(6);
    EXPECT_FLOAT_EQ(Y(), 0.0f) << "content that fits does not move";
}

TEST_F(ReuseGridTest, RemovingAShownItemRebindsFromTheStart) {
    MakeList(UICommonScrollView::Movement::Vertical, {400, 100});
    auto items = Fill(20);
    grid->SetPosition(8);
    ExpectLinesFrom(8, 4, 20);
    EXPECT_TRUE(grid->RemoveItem(items[9], true));
    EXPECT_FALSE(grid->RemoveItem(items[9], true)) << "no longer in the list";
    EXPECT_FALSE(grid->RemoveItem(nullptr, true));
    EXPECT_FLOAT_EQ(Y(), 0.0f);
    std::vector<Shown> shown = ShownCells();
    ASSERT_EQ(shown.size(), 5u);
    for (size_t i = 0; i < shown.size(); ++i) {
        EXPECT_EQ(shown[i].value, static_cast<int>(i));
    }

    grid->SetPosition(8);
    shown = ShownCells();
    ASSERT_EQ(shown.size(), 5u);
    // Place 8 still holds item 8, but place 9 now holds item 10. Its top is at -900, the place's
    // position, and its index is now 9.
    EXPECT_EQ(shown[1].value, 10) << "the items after the removed one moved up a place";
    EXPECT_FLOAT_EQ(shown[1].at.y, -900.0f);
    EXPECT_EQ(items[10]->Index(), 9);
    EXPECT_EQ(grid->GetCellData<TestCellData>(9), items[10]);
    EXPECT_EQ(grid->GetCellData<TestCellData>(99), nullptr);
}

TEST_F(ReuseGridTest, ACellTapsWhenTouchedAndScrollsWhenDragged) {
    MakeList(UICommonScrollView::Movement::Vertical, {400, 100});
    Fill(50);
    Input::Tap(Screen({0, 50}));  // line 1: y 100 … 0 below the window's top at 200
    engine.RunFrames(2);
    TestSlot* second = nullptr;
    for (const auto& ref : grid->CellListData()) {
        auto* slot = dynamic_cast<TestSlot*>(ref.Get());
        if (slot->shown && slot->shown->m_value == 1) {
            second = slot;
        }
    }
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(second->clicks, 1);

    Input::Drag(Screen({0, 50}), Screen({0, 150}), 5);
    engine.RunFrames(7);
    // Five moves of 20 units, the first spent on the threshold, leave 80. The drag begins on the
    // cell tapped before, so a click wrongly sent on release would raise its count to 2.
    EXPECT_GT(Y(), 70.0f);
    EXPECT_EQ(second->clicks, 1) << "the drag was taken from the cell";
}

// Templates place a list's window away from its parent's origin (below a page's tabs, say). A
// full refresh puts the scroll view back where it started; the window and its cells must stay
// where the template put them, before and after a scroll.
TEST_F(ReuseGridTest, ATemplatesListAwayFromItsParentsOriginStaysInItsWindow) {
    RegisterSlot({400, 100});
    // The kit builds the view and the grid here in place of MakeList, so the fixture's pointers
    // are filled by hand for the helpers to work.
    grid = UITemplateKit::ReuseGrid(RootObject(), {0.0f, -180.0f}, {400.0f, 400.0f}, {400.0f, 100.0f}, kSlot);
    view = grid->m_ReuseScrollView.Get();
    engine.RunFrames(1);
    Fill(50);
    engine.RunFrames(1);
    // The items the tap clicked.
    auto tapped = [this](Vec2 at) {
        // The counters add up over all the taps of the test, so a click is seen as a difference
        // for the same pool entry.
        std::vector<int> before;
        for (const auto& ref : grid->CellListData()) {
            before.push_back(dynamic_cast<const TestSlot*>(ref.Get())->clicks);
        }
        Input::Tap(Screen(at));
        engine.RunFrames(2);
        std::vector<int> values;
        for (size_t i = 0; i < before.size(); ++i) {
            const auto* slot = dynamic_cast<const TestSlot*>(grid->CellListData()[i].Get());
            if (slot->clicks != before[i] && slot->shown) {
                values.push_back(slot->shown->m_value);
            }
        }
        return values;
    };
    // The window spans y 20 … -380: line 1 is drawn from -80 to -180.
    EXPECT_EQ(tapped({0.0f, -130.0f}), std::vector<int>{1});

    grid->UpdateAllCellData(true);
    engine.RunFrames(1);
    EXPECT_EQ(tapped({0.0f, -130.0f}), std::vector<int>{1}) << "after a full refresh";

    view->MoveRelative({0.0f, 200.0f});
    engine.RunFrames(1);
    ExpectLinesFrom(2, 4, 50);
    EXPECT_EQ(tapped({0.0f, -130.0f}), std::vector<int>{3}) << "scrolled two lines";
    // 40 units above the window's top edge, where a cell scrolled out of view must not take the
    // tap.
    EXPECT_EQ(tapped({0.0f, 60.0f}), std::vector<int>{}) << "above the window";
}

TEST_F(ReuseGridTest, AHorizontalListGoesRightAndFollowsAScrollLeft) {
    MakeList(UICommonScrollView::Movement::Horizontal, {100, 400});
    Fill(30);
    EXPECT_EQ(grid->MaxCellList(), 5);
    for (const Shown& s : ShownCells()) {
        EXPECT_FLOAT_EQ(s.at.x, 100.0f * static_cast<float>(s.value));
        EXPECT_FLOAT_EQ(s.at.y, 0.0f);
    }
    view->MoveRelative({-100.0f, 0.0f});
    engine.RunFrames(1);
    // The way is split in two so that neither move is longer than a cell. At 190 the window spans
    // 190 to 590 and cuts items 1 and 5, so all five pooled cells are needed.
    view->MoveRelative({-90.0f, 0.0f});
    engine.RunFrames(1);
    const std::vector<Shown> shown = ShownCells();
    for (int item = 1; item <= 5; ++item) {
        EXPECT_TRUE(std::any_of(shown.begin(), shown.end(),
                                [item](const Shown& s) {
                                    return s.value == item &&
                                           s.at.x == 100.0f * static_cast<float>(item);
                                }))
            << "item " << item;
    }
    grid->SetPosition(28);
    // 30 cells of 100 less the window's 400 make 2600; item 28 at the left edge would need 2800.
    EXPECT_FLOAT_EQ(X(), -2600.0f) << "as far as the list allows: the last item at the right edge";
}

TEST_F(ReuseGridTest, RowsOfDifferentHeightsStackByTheirTallestItem) {
    auto* tov = MakeList<UIReuseGridTov>(UICommonScrollView::Movement::Vertical, {100, 50}, 2);
    const int heights[] = {80, 120, 60, 60, 90};
    for (int i = 0; i < 5; ++i) {
        tov->AddItem(std::make_shared<TestCellData>(i, heights[i]), false);
    }
    tov->UpdateAllCellData(true);
    // Each row takes the larger height of its pair: 80 and 120 give 120, 60 and 60 give 60.
    EXPECT_EQ(tov->RowHeights(), (std::vector<int>{120, 60, 90}))
        << "the third row holds the one item left";
    const std::vector<Shown> shown = ShownCells();
    ASSERT_EQ(shown.size(), 5u);
    // Indexed by item, not by row. Each top is the sum of the rows above: item 4 starts at -(120 +
    // 60) = -180.
    const float rowTop[] = {0.0f, 0.0f, -120.0f, -120.0f, -180.0f};
    for (const Shown& s : shown) {
        EXPECT_FLOAT_EQ(s.at.y, rowTop[s.value]) << s.value;
        EXPECT_FLOAT_EQ(s.at.x, 100.0f * static_cast<float>(s.value % 2)) << s.value;
    }
    EXPECT_TRUE(tov->IsLastPosition(0)) << "a list shorter than the window is at its end";
}

// The list keeps what it read of the items between refreshes: a changed height, an item put in
// another's place, one that carries no height and a shorter list must all read as they stand.
TEST_F(ReuseGridTest, RowHeightsFollowTheItemsAsTheyStandNow) {
    // Implements the bare interface and so has no cellSize; its row falls back to the height of 50
    // given to MakeList.
    class Plain : public IReuseCellData {
    public:
        int Index() const override { return 0; }
        void SetIndex(int) override {}
    };
    auto* tov = MakeList<UIReuseGridTov>(UICommonScrollView::Movement::Vertical, {400, 50});
    auto list = std::make_shared<ReuseCellDataList>();
    for (int i = 0; i < 4; ++i) {
        list->push_back(std::make_shared<TestCellData>(i, 60 + 10 * i));
    }
    tov->ChangeItem(list);
    tov->UpdateAllCellData(true);
    // This first read also gives the grid heights to remember, without which the later reads could
    // not turn out stale.
    ASSERT_EQ(tov->RowHeights(), (std::vector<int>{60, 70, 80, 90}));

    // The grid works on this same list, so the edits reach it without another ChangeItem, and the
    // heights are read again with no refresh in between.
    std::static_pointer_cast<TestCellData>((*list)[1])->cellSize = 200;
    (*list)[2] = std::make_shared<TestCellData>(9, 30);
    (*list)[3] = std::make_shared<Plain>();
    EXPECT_EQ(tov->RowHeights(), (std::vector<int>{60, 200, 30, 50}))
        << "a height changed in place, a new item, and one without a height at the cell's";
    (*list)[3] = std::make_shared<TestCellData>(3, 110);
    EXPECT_EQ(tov->RowHeights(), (std::vector<int>{60, 200, 30, 110}));

    list->resize(2);
    tov->UpdateAllCellData(true);
    EXPECT_EQ(tov->RowHeights(), (std::vector<int>{60, 200}));
    EXPECT_TRUE(tov->IsLastPosition(0)) << "260 high in a 400 window";
}

TEST_F(ReuseGridTest, AChatListShowsItsNewestEntryAtTheBottom) {
    auto* tov = MakeList<UIReuseGridTov>(UICommonScrollView::Movement::Vertical, {400, 50});
    for (int i = 0; i < 30; ++i) {
        tov->AddItem(std::make_shared<TestCellData>(i, i % 2 == 0 ? 50 : 100), false);
    }
    tov->UpdateAllCellData(true);
    EXPECT_FALSE(tov->IsLastPosition(0));
    tov->SetLastPosision();
    // Fifteen rows of 50 and fifteen of 100 make 2250; less the window's 400, the view stops at
    // 1850.
    EXPECT_FLOAT_EQ(Y(), 2250.0f - 400.0f);
    EXPECT_TRUE(tov->IsLastPosition(0));
    const std::vector<Shown> shown = ShownCells();
    ASSERT_FALSE(shown.empty());
    EXPECT_EQ(shown.back().value, 29);
    // Item 29 is 100 high, so its top is at 2250 - 100 = 2150.
    EXPECT_FLOAT_EQ(shown.back().at.y, -2150.0f) << "its top: the heights of everything above";

    // Scrolling up a row binds the rows now in view, each at its own height.
    view->MoveRelative({0.0f, -120.0f});
    engine.RunFrames(1);
    for (const Shown& s : ShownCells()) {
        // Rows go in pairs of 50 + 100 = 150, and an odd item also has the 50 of its pair's first
        // row above it. For item 27 that is 13 × 150 + 50 = 2000.
        const int above = (s.value / 2) * 150 + (s.value % 2) * 50;
        EXPECT_FLOAT_EQ(s.at.y, static_cast<float>(-above)) << s.value;
    }
}

}  // namespace
