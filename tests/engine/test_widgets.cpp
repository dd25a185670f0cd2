/*
 * Builds small widget trees under the fixture's root, drives them through setters, queued input
 * and frames, and compares the resulting text, positions, values and draw lists with figures
 * worked out by hand. Layout is lazy: a setter marks a group, and the next hit test, frame or
 * explicit ensure call does the work, so layout counts are checked beside positions. Typed text,
 * keys and drags are queued on Input and take effect when frames run, which is why expectations on
 * them follow RunFrames. Local coordinates have their origin in the middle of the screen with y
 * pointing up, so later rows sit at negative y.
 */
#include <algorithm>
#include <string>
#include <vector>

#include "engine/input.h"
#include "engine/widgets/grid.h"
#include "engine/widgets/input_field.h"
#include "engine/widgets/label.h"
#include "engine/widgets/layers.h"
#include "engine/widgets/panel.h"
#include "engine/widgets/slider.h"
#include "engine/widgets/sprite.h"
#include "engine/widgets/table.h"
#include "engine/widgets/text_markup.h"
#include "engine/widgets/toggle.h"
#include "engine/widgets/widget_tree.h"
#include "test_widget_fixture.h"

using engine::GameObject;
using engine::Grid;
using engine::Input;
using engine::InputField;
using engine::Key;
using engine::Label;
using engine::Table;
using engine::Toggle;
using engine::UIRoot;
using engine::Vec2;

namespace {

using WidgetTest = enginetest::UiTest;

// ---- labels ----

TEST_F(WidgetTest, LabelEstimatesPrintedSizeByCodePoints) {
    // The expected sizes follow from the character widths. A box 110 wide holds nine narrow
    // characters (108), so the wrap falls after "hello big". Shrinking "aaaa bbbb" into 60 by 20
    // ends at 11, where nine characters of 6.6 take 59.4; at 12 they take 64.8, and two lines
    // would be 24 high. With a limit of one line, eight characters in 36 end at 7 (33.6), since 8
    // gives 38.4.
    struct Case {
        const char* what;
        std::string text;
        Label::Overflow overflow;
        // Zero stands in a direction that the overflow mode works out for itself, as the height
        // does under ResizeHeight.
        Vec2 box;
        // Zero sets no limit: the CJK case prints three lines with it.
        int maxLines;
        // Holds the soft wraps as newlines. The blank at which a line wraps is replaced by the
        // newline, not kept in front of it.
        std::string processed;
        // Differs from the requested 20 only in Shrink cases; the other modes cut or grow instead.
        int fontSize;
        Vec2 size;  // the widget's size afterwards
    };
    // Font size 20: a narrow character is 12 wide, a wide one 20, a line 20 high.
    const std::vector<Case> cases = {
        {"resize freely takes the printed size",
         "Runway",
         Label::Overflow::ResizeFreely,
         {0, 0},
         0,
         "Runway",
         20,
         {72, 20}},
        {"wide characters count a whole font size",
         "안녕하세요",
         Label::Overflow::ResizeFreely,
         {0, 0},
         0,
         "안녕하세요",
         20,
         {100, 20}},
        {"explicit lines, cut by the line limit",
         "one\ntwo\nthree",
         Label::Overflow::ResizeFreely,
         {0, 0},
         2,
         "one\ntwo",
         20,
         {36, 20 * 2}},
        {"wraps after a space",
         "hello big world",
         Label::Overflow::ResizeHeight,
         {110, 0},
         0,
         "hello big\nworld",
         20,
         {110, 40}},
        {"a word longer than the line breaks",
         "abcdefghij",
         Label::Overflow::ResizeHeight,
         {60, 0},
         0,
         "abcde\nfghij",
         20,
         {60, 40}},
        {"CJK breaks between any two characters",
         "こんにちは世界",
         Label::Overflow::ResizeHeight,
         {60, 0},
         0,
         "こんに\nちは世\n界",
         20,
         {60, 60}},
        {"clamp cuts the lines that do not fit",
         "aaaa bbbb cccc",
         Label::Overflow::Clamp,
         {60, 45},
         0,
         "aaaa\nbbbb",
         20,
         {60, 45}},
        {"shrink steps the font down until it fits",
         "aaaa bbbb",
         Label::Overflow::Shrink,
         {60, 20},
         0,
         "aaaa bbbb",
         11,
         {60, 20}},
        {"shrink honours the line limit",
         "aa bb cc",
         Label::Overflow::Shrink,
         {36, 100},
         1,
         "aa bb cc",
         7,
         {36, 100}},
        {"one line inside its width drops the blanks it ends with",
         "09:41  ",
         Label::Overflow::Shrink,
         {200, 30},
         0,
         "09:41",
         20,
         {200, 30}},
        {"without a width the blanks stay",
         "ab  ",
         Label::Overflow::ResizeFreely,
         {0, 0},
         0,
         "ab  ",
         20,
         {48, 20}},
        {"a line exactly as wide as its box stays whole",
         "abcde",
         Label::Overflow::ResizeHeight,
         {60, 0},
         0,
         "abcde",
         20,
         {60, 20}},
        {"one short line in a box too low shrinks",
         "ab",
         Label::Overflow::Shrink,
         {200, 10},
         0,
         "ab",
         10,
         {200, 10}},
        {"clamp with no room for a line prints nothing",
         "ab",
         Label::Overflow::Clamp,
         {200, 10},
         0,
         "",
         20,
         {200, 10}},
        {"damaged bytes print as the replacement character",
         "a\xff",
         Label::Overflow::ResizeFreely,
         {0, 0},
         0,
         "a\xef\xbf\xbd",
         20,
         {24, 20}},
    };
    // A new label per case keeps the layout of one case from reaching the next, and the trace
    // names the case when an expectation fails.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        GameObject* object = GameObject::Create("label", RootObject());
        auto* label = object->AddComponent<Label>();
        label->SetSize(c.box);
        label->SetFontSize(20);
        label->SetMaxLineCount(c.maxLines);
        label->SetOverflow(c.overflow);
        label->SetText(c.text);
        EXPECT_EQ(label->ProcessedText(), c.processed);
        EXPECT_EQ(label->FinalFontSize(), c.fontSize);
        // Clamp and Shrink must leave the box as it was set, while the resizing modes write the
        // printed size back into the widget, so the same check covers both.
        EXPECT_FLOAT_EQ(label->Width(), c.size.x);
        EXPECT_FLOAT_EQ(label->Height(), c.size.y);
        engine::Destroy(object);
    }
}

// At 60 by 20 the second word needs a second line, 40 high in all, and is cut. At 120 wide the
// nine characters take 108 and go on one line. Neither the text nor the font is set again, so the
// new size alone has to make the kept layout stale.
TEST_F(WidgetTest, LabelRecomputesWhenItsBoxChanges) {
    auto* label = GameObject::Create("label", RootObject())->AddComponent<Label>();
    label->SetOverflow(Label::Overflow::Clamp);
    label->SetFontSize(20);
    label->SetSize({60, 20});
    label->SetText("aaaa bbbb");
    EXPECT_EQ(label->ProcessedText(), "aaaa");
    // Text that was cut counts as not fitting, even though what remains lies inside the box.
    EXPECT_FALSE(label->Fits());
    label->SetSize({120, 20});
    EXPECT_EQ(label->ProcessedText(), "aaaa bbbb");
    EXPECT_TRUE(label->Fits());
}

// Colours nest: in "[FF0000]a[00FF00]b[-]c[-]d" the first [-] returns to red for the "c" and the
// second to no colour for the "d". A [-] with nothing open is still taken out, which leaves two
// blanks before "[zz]", while brackets that form no tag stay as text.
TEST_F(WidgetTest, MarkupTagsArePrintedAsTheirRunsAndOtherBracketsAsText) {
    struct Case {
        std::string text;
        std::string visible;
        // the styled runs: their visible text, and colour (0xRRGGBB, -1 for none) or bold
        std::vector<std::pair<std::string, int>> colored;
        // A run that is both coloured and bold, such as "Mina", is expected in both lists.
        std::vector<std::string> bold;
    };
    const std::vector<Case> cases = {
        {"Rare wear in [c][FF0000]50[/c] picks", "Rare wear in 50 picks", {{"50", 0xFF0000}}, {}},
        {"[C0B27D][b]Mina[/b][-]\nHello", "Mina\nHello", {{"Mina", 0xC0B27D}}, {"Mina"}},
        {"[FF0000]a[00FF00]b[-]c[-]d",
         "abcd",
         {{"a", 0xFF0000}, {"b", 0x00FF00}, {"c", 0xFF0000}},
         {}},
        {"[Event] [1] [-] [zz]", "[Event] [1]  [zz]", {}, {}},
        {"[FF0000]open to the end", "open to the end", {{"open to the end", 0xFF0000}}, {}},
        {"half [b", "half [b", {}, {}},
        {"\xEC\x95\x88[b]\xEB\x85\x95[/b]", "\xEC\x95\x88\xEB\x85\x95", {}, {"\xEB\x85\x95"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        const engine::ParsedMarkup parsed = engine::ParseMarkup(c.text);
        EXPECT_EQ(parsed.visible, c.visible);
        // A text has markup exactly when parsing takes something out of it, so "half [b" reports
        // none while a lone [-] does.
        EXPECT_EQ(engine::HasMarkup(c.text), c.text != c.visible);
        std::vector<std::pair<std::string, int>> colored;
        std::vector<std::string> bold;
        for (const engine::MarkupSpan& span : parsed.spans) {
            // Span ends are byte offsets into the visible text, not into the source and not
            // counted in characters: the bold Korean syllable covers bytes 3 to 6.
            const std::string run = parsed.visible.substr(span.begin, span.end - span.begin);
            if (span.hasColor) {
                // The half rounds to the nearest step. Without it a channel such as 192, kept as a
                // fraction of one, could come back a hair lower and be cut to 191.
                const auto byte = [](float v) { return static_cast<int>(v * 255.0f + 0.5f); };
                // Packs the channels as 0xRRGGBB to match the table. Shifts bind tighter than the
                // bitwise or, so no brackets are needed. A span without a colour adds no entry.
                colored.emplace_back(run, byte(span.r) << 16 | byte(span.g) << 8 | byte(span.b));
            }
            if (span.bold) {
                bold.push_back(run);
            }
        }
        EXPECT_EQ(colored, c.colored);
        EXPECT_EQ(bold, c.bold);
    }
}

// Markup is read unless it is switched off, and the switch has to work in both directions on a
// label that has already been laid out.
TEST_F(WidgetTest, ALabelThatReadsNoMarkupPrintsItsTagsAsTyped) {
    auto* label = GameObject::Create("label", RootObject())->AddComponent<Label>();
    label->SetOverflow(Label::Overflow::ResizeFreely);
    label->SetFontSize(20);
    label->SetText("[FF0000]Mina[-][b]!");
    EXPECT_TRUE(label->ReadsMarkup());
    EXPECT_EQ(label->ProcessedText(), "Mina!");
    // Taken as a number before the switch, because the next query lays the label out anew. Five
    // visible characters are measured here against nineteen once the tags count as text.
    const float shown = label->PrintedSize().x;
    // Switched off after a layout: the kept layout is of the old reading and must not be reused.
    label->SetMarkup(false);
    EXPECT_FALSE(label->ReadsMarkup());
    EXPECT_EQ(label->ProcessedText(), "[FF0000]Mina[-][b]!");
    EXPECT_GT(label->PrintedSize().x, shown) << "the tags take room when they are text";
    label->SetMarkup(true);
    EXPECT_EQ(label->ProcessedText(), "Mina!");
}

// The line is 60 wide, room for five narrow characters. The visible text is "aaaa bbbb", so it
// breaks at the blank; had the tags been measured, the breaks would fall elsewhere. The source
// text keeps its tags, which lets the runs be parsed from it again.
TEST_F(WidgetTest, ALabelWrapsItsVisibleTextAndItsRunsFollowTheWrapping) {
    auto* label = GameObject::Create("label", RootObject())->AddComponent<Label>();
    label->SetOverflow(Label::Overflow::ResizeHeight);
    label->SetFontSize(20);
    label->SetSize({60, 20});
    label->SetText("[FF0000]aaaa[-] [b]bbbb[/b]");
    EXPECT_EQ(label->ProcessedText(), "aaaa\nbbbb") << "the tags take no room";
    EXPECT_EQ(label->Text(), "[FF0000]aaaa[-] [b]bbbb[/b]");

    const engine::ParsedMarkup parsed = engine::ParseMarkup(label->Text());
    // Spans are found in the visible text, but drawing needs them in the wrapped text, where
    // blanks may have become breaks or the end may be gone. The mapping takes both texts to carry
    // the offsets over.
    const auto spans = engine::MapSpans(parsed.spans, parsed.visible, label->ProcessedText());
    // An assertion that stops the test, since the lines below index both spans.
    ASSERT_EQ(spans.size(), 2u);
    EXPECT_EQ(label->ProcessedText().substr(spans[0].begin, spans[0].end - spans[0].begin), "aaaa");
    EXPECT_EQ(label->ProcessedText().substr(spans[1].begin, spans[1].end - spans[1].begin), "bbbb");

    // A justified text lays its soft wraps out as line separators; a clamped one loses its end.
    const auto justified = engine::MapSpans(parsed.spans, parsed.visible, "aaaa\u2028bbbb");
    ASSERT_EQ(justified.size(), 2u);
    // The line separator takes three bytes in UTF-8, so after four letters the second run begins
    // at 4 + 3 = 7, against 5 with a plain newline.
    EXPECT_EQ(justified[1].begin, 7u);
    // Nothing of the second run is left in the cut text, so its span is dropped, not kept empty.
    EXPECT_EQ(engine::MapSpans(parsed.spans, parsed.visible, "aaaa").size(), 1u);
}

// ---- layout ----

TEST_F(WidgetTest, GridPlacesChildrenInCellsAndLaysOutOnceAfterManyChanges) {
    GameObject* object = GameObject::Create("grid", RootObject());
    auto* grid = object->AddComponent<Grid>();
    std::vector<GameObject*> items;
    // The children start at a position no cell has, so one that the layout passes over can be told
    // from one it placed.
    for (int i = 0; i < 5; ++i) {
        items.push_back(Box(object, "item" + std::to_string(i), {999, 999}, {10, 10}));
    }
    grid->SetCellSize(100, 50);
    grid->SetMaxPerLine(3);
    grid->SetArrangement(Grid::Arrangement::Horizontal);
    // An inactive child takes no cell and keeps its position. The remaining four fill (0, 0),
    // (100, 0) and (200, 0), and the fourth wraps to (0, -50).
    items[1]->SetActive(false);
    EXPECT_EQ(grid->LayoutCount(), 0u) << "setters only mark the layout";

    // A hit test needs current positions, so it lays out first. The second one finds nothing
    // marked and must leave the count at one.
    engine::WidgetTree::HitTest({0, 0});
    engine::WidgetTree::HitTest({1, 1});
    EXPECT_EQ(grid->LayoutCount(), 1u);
    const std::vector<Vec2> expected = {{0, 0}, {999, 999}, {100, 0}, {200, 0}, {0, -50}};
    for (size_t i = 0; i < items.size(); ++i) {
        EXPECT_EQ(items[i]->GetTransform().localPosition, expected[i]) << "item " << i;
    }

    // Setting the values already in place must not mark the grid, or code that repeats its setters
    // every frame would pay for a layout each time.
    grid->SetCellSize(100, 50);  // no change
    engine.RunFrames(2);
    EXPECT_EQ(grid->LayoutCount(), 1u);

    // A child re-activated (or added) is noticed without being told.
    items[1]->SetActive(true);
    // Vertical fills a column of three before starting the next, so with five active children item
    // 3 opens the second column at (100, 0) and item 4 lies below it. Both changes are served by
    // one layout.
    grid->SetArrangement(Grid::Arrangement::Vertical);
    engine.RunFrames(1);
    EXPECT_EQ(grid->LayoutCount(), 2u);
    EXPECT_EQ(items[3]->GetTransform().localPosition, (Vec2{100, 0}));
    EXPECT_EQ(items[4]->GetTransform().localPosition, (Vec2{100, -50}));
}

// The children are created as "b" then "a", so creation order and name order differ and only
// sorting can put "a" first. After the rename to "c" the order turns round, which shows that a
// changed name is noticed without a call on the grid.
TEST_F(WidgetTest, GridSortsByNameWhenAsked) {
    GameObject* object = GameObject::Create("grid", RootObject());
    auto* grid = object->AddComponent<Grid>();
    grid->SetCellSize(10, 10);
    GameObject* b = Box(object, "b", {}, {10, 10});
    GameObject* a = Box(object, "a", {}, {10, 10});
    grid->SetSorting(Grid::Sorting::Alphabetic);
    grid->EnsureLayout();
    EXPECT_EQ(a->GetTransform().localPosition, (Vec2{0, 0}));
    EXPECT_EQ(b->GetTransform().localPosition, (Vec2{10, 0}));
    a->SetName("c");
    grid->EnsureLayout();
    EXPECT_EQ(b->GetTransform().localPosition, (Vec2{0, 0}));
}

// The layout walk passes over subtrees that hold no layout group, by counts kept as groups are
// added and removed and as objects move and go: a group must still be laid out wherever it has
// been added or moved to, and one gone must leave nothing counted behind it.
TEST_F(WidgetTest, TheLayoutWalkFindsEveryGroupWhereverTheTreeHasPutIt) {
    // The chain is shelf, mid, deep. The objects between hold no group themselves, so the walk can
    // reach the grid only if the counts on its ancestors are right.
    GameObject* shelf = GameObject::Create("shelf", RootObject());
    GameObject* deep = GameObject::Create("deep", GameObject::Create("mid", shelf));
    GameObject* elsewhere = GameObject::Create("elsewhere");  // a root of its own
    EXPECT_EQ(RootObject()->LayoutGroupsBelow(), 0u);

    auto* grid = deep->AddComponent<Grid>();
    grid->SetCellSize(10, 10);
    Box(deep, "a", {}, {10, 10});
    GameObject* b = Box(deep, "b", {}, {10, 10});
    EXPECT_EQ(RootObject()->LayoutGroupsBelow(), 1u);
    // CountOf looks at the object's own components, while LayoutGroupsBelow on the root sums over
    // the tree beneath it.
    EXPECT_EQ(deep->CountOf(engine::ComponentKind::LayoutGroup), 1u);
    engine::WidgetTree::EnsureLayoutAll();
    EXPECT_EQ(grid->LayoutCount(), 1u) << "found three levels down";
    EXPECT_EQ(b->GetTransform().localPosition, (Vec2{10, 0}));

    // Moved under another root: counted there and no longer here, and still laid out.
    deep->SetParent(elsewhere);
    // Both the old parent chain and the new one are checked. A count left too high costs needless
    // walking, and one left too low would hide the group from layout.
    EXPECT_EQ(RootObject()->LayoutGroupsBelow(), 0u);
    EXPECT_EQ(shelf->LayoutGroupsBelow(), 0u);
    EXPECT_EQ(elsewhere->LayoutGroupsBelow(), 1u);
    // Marks the grid again, so that the next walk has work to do and the rising count proves it
    // was reached under its new root.
    grid->SetCellSize(20, 20);
    engine::WidgetTree::EnsureLayoutAll();
    EXPECT_EQ(grid->LayoutCount(), 2u);
    EXPECT_EQ(b->GetTransform().localPosition, (Vec2{20, 0}));

    // A second group, on an object that had none, above the first one brought back.
    auto* table = shelf->AddComponent<Table>();
    Box(shelf, "c", {}, {30, 30});
    // Moving the subtree back carries its count along: one for the table and one for the grid make
    // two under the root. The move alone does not mark the grid, so its layout count stays at two.
    deep->SetParent(shelf);
    EXPECT_EQ(RootObject()->LayoutGroupsBelow(), 2u);
    EXPECT_EQ(elsewhere->LayoutGroupsBelow(), 0u);
    engine::WidgetTree::EnsureLayoutAll();
    EXPECT_EQ(table->LayoutCount(), 1u);
    EXPECT_EQ(grid->LayoutCount(), 2u) << "nothing of the grid's changed";

    // Gone: one group by its component, the other with its object.
    engine::Destroy(table);
    // Removal is completed by a frame, so the counts are read after one has run.
    engine.RunFrames(1);
    EXPECT_EQ(shelf->CountOf(engine::ComponentKind::LayoutGroup), 0u);
    EXPECT_EQ(RootObject()->LayoutGroupsBelow(), 1u);
    // Destroys the object that holds the grid, not the grid itself; its share of the count must
    // leave the ancestors all the same.
    engine::Destroy(deep);
    engine.RunFrames(1);
    EXPECT_EQ(shelf->LayoutGroupsBelow(), 0u);
    EXPECT_EQ(RootObject()->LayoutGroupsBelow(), 0u);
}

// Widgets and panels are found by their kind without a cast: the base finds every class derived
// from it, first in component order, while a derived class still finds only its own.
TEST_F(WidgetTest, AWidgetIsFoundByItsKindAndADerivedClassByItsOwn) {
    // Starts with no components, so that both lookups are seen to give null before anything is
    // added.
    GameObject* object = GameObject::Create("cell", RootObject());
    EXPECT_EQ(object->GetComponent<engine::Widget>(), nullptr);
    EXPECT_EQ(engine::Panel::On(*object), nullptr);
    auto* sprite = object->AddComponent<engine::Sprite>();
    auto* label = object->AddComponent<Label>();
    auto* panel = object->AddComponent<engine::Panel>();

    // The sprite was added first, so it is the one the base lookup returns; GetComponents lists
    // both widgets in the order they were added.
    EXPECT_EQ(object->GetComponent<engine::Widget>(), sprite);
    EXPECT_EQ(object->GetComponents<engine::Widget>(),
              (std::vector<engine::Widget*>{sprite, label}));
    EXPECT_EQ(object->GetComponent<Label>(), label) << "a sprite is a widget, not a label";
    // The cast checks the component's real kind, so a sprite seen through the base pointer gives
    // null as a label, and a panel gives null as a widget.
    EXPECT_EQ(engine::ComponentCast<Label>(static_cast<engine::Component*>(sprite)), nullptr);
    EXPECT_EQ(engine::ComponentCast<engine::Widget>(static_cast<engine::Component*>(panel)),
              nullptr);
    EXPECT_EQ(engine::Panel::On(*object), panel);
    EXPECT_EQ(object->CountOf(engine::ComponentKind::Widget), 2u);

    engine::Destroy(sprite);
    // Lookups pass over the sprite at once after Destroy, before any frame has run. The count is
    // read only after the frame.
    EXPECT_EQ(object->GetComponent<engine::Widget>(), label) << "one being destroyed is passed";
    engine.RunFrames(1);
    EXPECT_EQ(object->CountOf(engine::ComponentKind::Widget), 1u);
    engine::Destroy(label);
    engine::Destroy(panel);
    engine.RunFrames(1);
    EXPECT_EQ(object->GetComponent<engine::Widget>(), nullptr);
    EXPECT_EQ(object->CountOf(engine::ComponentKind::Panel), 0u);
}

TEST_F(WidgetTest, TableSizesColumnsAndRowsByTheirLargestCell) {
    // Two columns put c0 and c1 in the first row and c2 in the second. Column widths are max(100,
    // 120) = 120 and 60, row heights max(40, 80) = 80 and 20.
    GameObject* object = GameObject::Create("table", RootObject());
    auto* table = object->AddComponent<Table>();
    table->SetColumns(2);
    table->SetPadding({5, 5});
    // Cells of different sizes, pivots in their centres.
    GameObject* c0 = Box(object, "c0", {}, {100, 40});
    GameObject* c1 = Box(object, "c1", {}, {60, 80});
    GameObject* c2 = Box(object, "c2", {}, {120, 20});
    table->EnsureLayout();

    EXPECT_EQ(table->ColumnWidths(), (std::vector<float>{120, 60}));
    EXPECT_EQ(table->RowHeights(), (std::vector<float>{80, 20}));
    // Each cell's top-left corner at its cell's, pivot at the centre: position = corner + half.
    EXPECT_EQ(c0->GetTransform().localPosition, (Vec2{5 + 50, -5 - 20}));
    // The gap of 10 is the right padding of the first column plus the left padding of the second.
    // That puts the corner at x = 135 and the centre at 165.
    EXPECT_EQ(c1->GetTransform().localPosition, (Vec2{5 + 120 + 10 + 30, -5 - 40}));
    EXPECT_EQ(c2->GetTransform().localPosition, (Vec2{5 + 60, -(5 + 80 + 10) - 10}));

    const uint64_t before = table->LayoutCount();
    table->EnsureLayout();
    EXPECT_EQ(table->LayoutCount(), before) << "nothing changed, nothing to do";
    // The change goes through the cell's widget and the table is not told, so it has to compare
    // its cells' sizes when asked to lay out. The column becomes max(200, 120).
    engine::Widget::On(*c0)->SetSize({200, 40});
    table->EnsureLayout();
    EXPECT_EQ(table->ColumnWidths()[0], 200.0f) << "a cell that grew is noticed";
}

// ---- input fields ----

TEST_F(WidgetTest, InputFieldLimitCountsCodePoints) {
    // The typed text mixes Korean and Japanese, whose characters take three bytes each in UTF-8,
    // so a limit or a caret counted in bytes would give other results.
    GameObject* object = Box(RootObject(), "field", {0, 0}, {300, 60});
    auto* field = object->AddComponent<InputField>();
    auto* label = GameObject::Create("text", object)->AddComponent<Label>();
    field->SetLabel(label);
    field->SetPlaceholder("name");
    field->SetCharacterLimit(5);
    std::vector<std::string> changes;
    std::vector<std::string> submits;
    // The listeners hold references to the two vectors, so these must outlive any input sent to
    // the field.
    field->AddChangeListener([&](const std::string& t) { changes.push_back(t); });
    field->AddSubmitListener([&](const std::string& t) { submits.push_back(t); });
    // An empty field shows its placeholder through the same label that later shows the text.
    EXPECT_EQ(label->Text(), "name");

    TapAt({0, 0});
    ASSERT_TRUE(field->IsFocused());
    Input::TypeText("안녕");
    // Two characters are in already, so the limit of five leaves room for three and the rest is
    // dropped. Both pieces arrive in one frame but are reported as two changes.
    Input::TypeText("こんにちは");  // three of five fit
    engine.RunFrames(1);
    EXPECT_EQ(field->Text(), "안녕こんに");
    EXPECT_EQ(field->Length(), 5u);

    // Backspace removes a whole character; typing goes in at the caret.
    Input::PressKey(Key::Backspace);
    Input::PressKey(Key::Home);
    engine.RunFrames(3);
    Input::TypeText("A");
    Input::PressKey(Key::Return);
    engine.RunFrames(2);
    EXPECT_EQ(field->Text(), "A안녕こん");
    EXPECT_EQ(field->Caret(), 1u);
    EXPECT_EQ(label->Text(), "A안녕こん");
    // Four edits, four reports: Home and Return change no text, so they add nothing here.
    EXPECT_EQ(changes, (std::vector<std::string>{"안녕", "안녕こんに", "안녕こん", "A안녕こん"}));
    EXPECT_EQ(submits, std::vector<std::string>{"A안녕こん"});

    // A press elsewhere takes the focus; typing then goes nowhere.
    TapAt({0, 400});
    EXPECT_FALSE(field->IsFocused());
    Input::TypeText("x");
    engine.RunFrames(1);
    EXPECT_EQ(field->Text(), "A안녕こん");

    // Text set by code is held to the limit as well: seven characters come out as the first five.
    field->SetText("가나다라마바사");
    EXPECT_EQ(field->Text(), "가나다라마");
}

// ---- toggles and sliders ----

TEST_F(WidgetTest, ToggleGroupKeepsOneOn) {
    std::vector<Toggle*> toggles;
    std::vector<std::string> log;
    // The tabs are 100 wide with centres at -200, 0 and 200, so they do not overlap and a tap
    // reaches one of them.
    for (int i = 0; i < 3; ++i) {
        GameObject* object = Box(RootObject(), "tab" + std::to_string(i),
                                 {-200.0f + 200.0f * static_cast<float>(i), 0}, {100, 100});
        auto* toggle = object->AddComponent<Toggle>();
        toggle->SetGroup(7);
        // The index is copied because the loop variable is gone by the time the listener runs; the
        // log is shared by reference so that the order across toggles can be checked.
        toggle->AddChangeListener(
            [&log, i](bool on) { log.push_back(std::to_string(i) + (on ? " on" : " off")); });
        toggles.push_back(toggle);
    }
    toggles[0]->Set(true);
    // Turning the third toggle on switches the first one off, and the log fixes the order: the old
    // one reports off before the new one reports on.
    TapAt({200, 0});
    EXPECT_FALSE(toggles[0]->IsOn());
    EXPECT_TRUE(toggles[2]->IsOn());
    EXPECT_EQ(Toggle::ActiveOfGroup(7), toggles[2]);
    EXPECT_EQ(log, (std::vector<std::string>{"0 on", "0 off", "2 on"}));

    TapAt({200, 0});
    EXPECT_TRUE(toggles[2]->IsOn()) << "a group always keeps one on";
    // Once the toggle allows none, tapping it while it is on switches it off, and the group then
    // has no active member, reported as null.
    toggles[2]->SetOptionCanBeNone(true);
    TapAt({200, 0});
    EXPECT_EQ(Toggle::ActiveOfGroup(7), nullptr);
}

TEST_F(WidgetTest, SliderTakesItsValueFromTheTouch) {
    // The slider is 400 wide around x = 0, so it runs from -200 to 200 and a touch at -100 gives
    // (-100 + 200) / 400 = 0.25.
    GameObject* object = Box(RootObject(), "slider", {0, 0}, {400, 40});
    auto* slider = object->AddComponent<engine::Slider>();
    auto* fill = GameObject::Create("fill", object)->AddComponent<engine::Sprite>();
    slider->SetForeground(fill);
    std::vector<float> values;
    slider->AddChangeListener([&values](float v) { values.push_back(v); });

    TapAt({-100, 0});  // a quarter of the way along
    EXPECT_FLOAT_EQ(slider->Value(), 0.25f);
    EXPECT_FLOAT_EQ(fill->FillAmount(), 0.25f);
    // Three steps allow 0, 0.5 and 1. The current 0.25 lies halfway between two of them and goes
    // up to 0.5, at once and with a report to the listeners.
    slider->SetNumberOfSteps(3);
    EXPECT_FLOAT_EQ(slider->Value(), 0.5f);
    // The drag starts where the value snaps to 0.5 again, which is no change and is not reported.
    // It ends well past the right edge, where the value stops at 1.
    Input::Drag(Screen({-100, 0}), Screen({500, 0}), 2);
    engine.RunFrames(4);
    EXPECT_FLOAT_EQ(slider->Value(), 1.0f);
    EXPECT_EQ(values, (std::vector<float>{0.25f, 0.5f, 1.0f}));
}

// ---- the UI root, layers and looks ----

TEST_F(WidgetTest, RootFitsTheReferenceLayoutInsideAnyScreen) {
    // The scale is the smaller of width / 720 and height / 1280. For 1080 by 2400 that is min(1.5,
    // 1.875) = 1.5, leaving 2400 / 1.5 = 1600 visible in height; for 1536 by 2048 it is min(2.13,
    // 1.6) = 1.6, leaving 960 in width.
    struct Case {
        Vec2 screen;
        float scale;
        Vec2 visible;
    };
    const std::vector<Case> cases = {
        {{720, 1280}, 1.0f, {720, 1280}},
        {{1080, 2400}, 1.5f, {720, 1600}},  // a tall phone shows more height
        {{1536, 2048}, 1.6f, {960, 1280}},  // a tablet shows more width
    };
    int clicks = 0;
    // Its y of 700 lies above the reference layout's upper edge at 640, so it is on screen only
    // where more height is visible.
    ButtonBox(RootObject(), "corner", {-300, 700}, {100, 100}, clicks);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.screen.x);
        UIRoot::SetScreenSize(c.screen);
        EXPECT_FLOAT_EQ(root->Scale(), c.scale);
        EXPECT_NEAR(root->VisibleSize().x, c.visible.x, 1e-3f);
        EXPECT_NEAR(root->VisibleSize().y, c.visible.y, 1e-3f);
        // The screen's origin is its lower left corner, which in layout units is minus half the
        // visible size on both axes.
        const Vec2 corner = root->ScreenToLocal({0, 0});
        EXPECT_NEAR(corner.x, -c.visible.x * 0.5f, 1e-3f);
        EXPECT_NEAR(corner.y, -c.visible.y * 0.5f, 1e-3f);
    }
    // On the tall phone, a layout point above the reference height is on screen and touchable.
    UIRoot::SetScreenSize({1080, 2400});
    Input::Tap({540.0f - 300.0f * 1.5f, 1200.0f + 700.0f * 1.5f});
    engine.RunFrames(2);
    EXPECT_EQ(clicks, 1);
}

TEST_F(WidgetTest, CullingMaskHidesLayersFromDrawingAndTouches) {
    // The mask lets the UI layer alone through. A button on the default layer is then neither
    // drawn nor touchable, and moving it to the UI layer brings touches back without building it
    // anew.
    int clicks = 0;
    engine::Button* button = ButtonBox(RootObject(), "fx", {0, 0}, {100, 100}, clicks);
    button->Owner()->SetLayer(engine::Layers::NameToLayer("Default"));
    root->SetCullingMask(engine::Layers::Mask({"UI"}));
    TapAt({0, 0});
    EXPECT_EQ(clicks, 0);
    EXPECT_TRUE(engine::WidgetTree::DrawOrder().empty());
    button->Owner()->SetLayer(engine::Layers::NameToLayer("UI"));
    TapAt({0, 0});
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(engine::Layers::NameToLayer("CaptureUI"), 9);
    // An unknown name gives -1, so the result has to be checked before it is used as a layer
    // index.
    EXPECT_EQ(engine::Layers::NameToLayer("Nowhere"), -1);
}

// What is built under an object of a layer, and left on the default layer, goes with that layer:
// leaving the interface's layer out hides its buttons too, while a child put on a layer of its
// own stays.
TEST_F(WidgetTest, AChildOnTheDefaultLayerIsDrawnAndTouchedWithItsParentsLayer) {
    // Separate counters, so that a tap on one button cannot be taken for a tap on the other.
    int hidden = 0;
    int kept = 0;
    GameObject* screen = GameObject::Create("screen", RootObject());
    screen->SetLayer(engine::Layers::NameToLayer("UI"));
    engine::Button* button = ButtonBox(screen, "ok", {0, 0}, {100, 100}, hidden);
    engine::Button* room = ButtonBox(screen, "room", {0, 300}, {100, 100}, kept);
    room->Owner()->SetLayer(engine::Layers::NameToLayer("Myspace"));
    // Takes one layer out and leaves the others in, so the second button's own layer still passes.
    root->SetCullingMask(engine::Layers::kEverything & ~engine::Layers::Mask({"UI"}));
    TapAt({0, 0});
    TapAt({0, 300});
    EXPECT_EQ(hidden, 0);
    EXPECT_EQ(kept, 1);
    const std::vector<engine::Widget*> drawn = engine::WidgetTree::DrawOrder();
    // Counted by pointer, so the first button's widget must be absent from the list and the
    // second's present exactly once.
    EXPECT_EQ(std::count(drawn.begin(), drawn.end(), engine::Widget::On(*button->Owner())), 0);
    EXPECT_EQ(std::count(drawn.begin(), drawn.end(), engine::Widget::On(*room->Owner())), 1);
    EXPECT_TRUE(engine::WidgetTree::DrawOrder(*button->Owner()).empty())
        << "a subtree drawn on its own takes its ancestors' layer too";

    root->SetCullingMask(engine::Layers::kEverything);
    TapAt({0, 0});
    EXPECT_EQ(hidden, 1);
}

TEST_F(WidgetTest, AlphaMultipliesDownTheTreeAndDrawOrderFollowsDepth) {
    // The panel's 0.5 and the frame's 0.5 reach the icon as 0.25, though the icon's own alpha is
    // left alone.
    GameObject* popup = GameObject::Create("popup", RootObject());
    auto* panel = popup->AddComponent<engine::Panel>();
    panel->SetAlpha(0.5f);
    GameObject* frame = Box(popup, "frame", {}, {100, 100}, 2);
    engine::Widget::On(*frame)->SetAlpha(0.5f);
    GameObject* icon = Box(frame, "icon", {}, {50, 50}, 1);
    auto* iconWidget = engine::Widget::On(*icon);
    EXPECT_FLOAT_EQ(iconWidget->FinalAlpha(), 0.25f);

    const std::vector<engine::Widget*> order = engine::WidgetTree::DrawOrder();
    // The frame and the icon make two entries; the panel fades and hides what is below it but is
    // not drawn itself.
    ASSERT_EQ(order.size(), 2u);
    EXPECT_EQ(order[0], iconWidget) << "lower depth draws first, child or not";
    // Hiding the panel empties the list, since both widgets are beneath it.
    panel->SetVisible(false);
    EXPECT_TRUE(engine::WidgetTree::DrawOrder().empty());
}

}  // namespace
