// The wear search popup over the closet: its selection limits (two attributes with the pair
// swap, four tags, a 29-unit keyword), the kept keywords in the settings store, and the result
// handed back to the closet, all through taps where the controls are drawn.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "closet/UIPopupWearSearch.h"
#include "closet/UITagSearchSlot.h"
#include "closet_fixture.h"
#include "engine/input.h"
#include "engine/settings_store.h"

namespace closettest {
namespace {

// Opens the closet over a small set of tags and wears, then drives the search popup by taps and
// typed text, reading back its selections, toasts and kept keywords. The common tab searches by
// attributes and tags, the name tab by keyword. A search that finds something closes the popup and
// leaves its result in the closet; one that finds nothing leaves it open. Kept keywords pass
// through the settings store, which some tests write beforehand to control what the popup reads.
// The last test borrows the same fixture for the collection search popup.
const std::string kPopup = "Popup/UIPopupWearSearch/UIPopupNormal/";

class WearSearchPopup : public ClosetTest {
protected:
    void SetUp() override {
        ClosetTest::SetUp();
        TableManager& tables = TableManager::Instance();
        for (int tag = 10; tag <= 14; ++tag) {
            TableManager::TagTypeData row;
            row.id = tag;
            row.language_id = "tag_name_" + std::to_string(tag);
            row.order_language_id = "tag_order_" + std::to_string(tag);
            row.colorcode_bg = "F4C2D7";
            row.colorcode_txt = "402030";
            tables.tagTypeDataDic[tag] = row;
            // Listed in reverse: the order texts sort 14 first.
            SetTexts({{row.language_id.c_str(), "Tag"}});
            // Tag 10 gets \"90\" and tag 14 gets \"86\". All five texts have two digits, so
            // comparing them as text gives the same order as comparing numbers.
            tables.languageDataDic.Set(row.order_language_id, std::to_string(100 - tag));
        }
        // One top carries both tags and the other just tag 10, so a search for the pair can tell
        // them apart. Tags 12 to 14 are on no wear.
        for (int tag : {10, 11}) {
            TableManager::TagData own;
            own.type = 1;
            own.target_id = kTopId;
            own.tag_id = tag;
            tables.tagDataDic[1][kTopId].push_back(own);
        }
        TableManager::TagData other;
        other.type = 1;
        other.target_id = kOtherTopId;
        other.tag_id = 10;
        tables.tagDataDic[1][kOtherTopId].push_back(other);
        // The {0} is filled with the limit, which is how the tests come to expect \"At most 29
        // letters\".
        SetTexts({{"toast_club_board_maximum", "At most {0} letters"},
                  {"txt_edit_enter_error", "No line breaks"},
                  {"txt_cloth_error", "Nothing found"},
                  {"search_toast_error", "Type a name"},
                  {"txt_tag_status_select", "Choose a style or a tag"},
                  {"wear_name_504", "Lilac blouse"}});
        ASSERT_NE(OpenCloset(), nullptr);
    }

    // Uses EXPECT because GoogleTest's ASSERT macros cannot be used in a function that returns a
    // value; callers assert the returned pointer instead.
    UIPopupWearSearch* OpenSearch() {
        EXPECT_TRUE(Tap("Page/UICloset/scopeSearchBtn"));
        return Search();
    }
    // Looked up anew on each call, so it gives null once the popup has closed. Helpers that go
    // through it need the popup open.
    static UIPopupWearSearch* Search() {
        return UIManager::Instance().GetCurrentPopupInstance<UIPopupWearSearch>();
    }
    bool TapAttribute(int id) {
        return Tap(kPopup + "attributeInfo/attribute" + std::to_string(id));
    }
    // Finds the slot by the data it shows at the moment, not by position, because a reuse grid
    // hands its cells to other rows. Slots that are hidden or have no data are passed over, and a
    // tag without a drawn slot gives false.
    bool TapTag(int tag) {
        UIReuseGrid* grid = Search()->tagReuseGrid.Get();
        for (const auto& cell : grid->CellListData()) {
            auto* slot = dynamic_cast<UITagSearchSlot*>(cell.Get());
            if (slot != nullptr && slot->itemCellData && slot->itemCellData->tag_type_data_id == tag &&
                slot->Owner()->ActiveInHierarchy()) {
                return TapOn(slot->Owner()->FindChild("btnSlot"));
            }
        }
        return false;
    }
    // The tap gives the input focus, and the text is added to what is already there. True means
    // the box was tapped, not that the text was accepted.
    bool TypeKeyword(const std::string& text) {
        if (!Tap(kPopup + "nameInfo/input")) {
            return false;
        }
        engine::Input::TypeText(text);
        engine.RunFrames(2);
        return true;
    }
    // Sets the text directly and runs a frame so the popup can react before the next step.
    bool ClearKeyword() {
        Search()->m_Input->SetText("");
        engine.RunFrames(1);
        return true;
    }
    static std::string Keyword() { return Search()->m_Input->Text(); }
    // The wears the closet took as its search result.
    static std::vector<int> Found() {
        // Cells of another type are skipped, and the order of the closet's result is kept.
        std::vector<int> ids;
        for (const auto& item : Closet()->searchDataList) {
            if (auto* cell = dynamic_cast<CommonWearCompactCellData*>(item.get())) {
                ids.push_back(cell->id);
            }
        }
        return ids;
    }
    std::vector<int> AttributeMarks() {
        std::vector<int> marked;
        // Button i stands for attribute i + 1, and its second child is the mark. The result
        // therefore comes out ascending, whatever the order of selection.
        for (size_t i = 0; i < Search()->attributeBtnList.size(); ++i) {
            if (Search()->attributeBtnList[i]->Child(1)->ActiveSelf()) {
                marked.push_back(static_cast<int>(i) + 1);
            }
        }
        return marked;
    }
    std::vector<std::string> SlotTexts() {
        std::vector<std::string> texts;
        // Hidden slots are left out, so text remaining in one is not taken for a kept keyword.
        for (const auto& slot : Search()->savedNameSlots) {
            if (slot->Owner()->ActiveSelf()) {
                texts.push_back(slot->lbText->Text());
            }
        }
        return texts;
    }
};

TEST_F(WearSearchPopup, TwoAttributesAtMostWithTheOppositeOfAPairSwappedInPlace) {
    ASSERT_NE(OpenSearch(), nullptr);
    struct Step {
        int tap;
        std::vector<int> selected;
    };
    // The steps form one sequence: each starts from the selection the one before it left.
    // Attributes 1 and 2 are a pair, and so are 5 and 6.
    const std::vector<Step> steps = {
        {1, {1}},
        {2, {2}},     // 2 is the other of 1's pair: it takes 1's place
        {3, {2, 3}},
        {5, {3, 5}},  // a third from a new pair drops the oldest
        {6, {3, 6}},  // swapped in place, not moved to the end
        {3, {6}},     // a chosen one again: removed
    };
    for (const Step& step : steps) {
        ASSERT_TRUE(TapAttribute(step.tap));
        EXPECT_EQ(Search()->searchAttributes, step.selected) << "after " << step.tap;
        // The selection is in pick order while the marks are read in button order, so a sorted
        // copy is compared.
        std::vector<int> sorted = step.selected;
        std::sort(sorted.begin(), sorted.end());
        EXPECT_EQ(AttributeMarks(), sorted) << "after " << step.tap;
    }
}

TEST_F(WearSearchPopup, AFifthTagDropsTheFirstAndTheListFollowsTheOrderTexts) {
    ASSERT_NE(OpenSearch(), nullptr);
    const auto& cells = *Search()->tagReuseGrid->DataList();
    ASSERT_EQ(cells.size(), 5u);
    EXPECT_EQ(std::dynamic_pointer_cast<TagSearchCellData>(cells.front())->tag_type_data_id, 14);
    // After four taps the selection is 10, 11, 12, 13; the tap on 14 pushes out 10, the oldest.
    for (int tag : {10, 11, 12, 13, 14}) {
        ASSERT_TRUE(TapTag(tag)) << tag;
    }
    EXPECT_EQ(Search()->searchTags, (std::vector<int>{11, 12, 13, 14}));
    // The dropped tag has to lose its flag in the cell data as well, or its slot would still be
    // drawn as chosen.
    for (const auto& item : cells) {
        auto cell = std::dynamic_pointer_cast<TagSearchCellData>(item);
        EXPECT_EQ(cell->isSelected, cell->tag_type_data_id != 10) << cell->tag_type_data_id;
    }
    // A second tap on a chosen tag removes it and leaves the others in their order.
    ASSERT_TRUE(TapTag(12));
    EXPECT_EQ(Search()->searchTags, (std::vector<int>{11, 13, 14}));
}

TEST_F(WearSearchPopup, TwoTagsFindTheWearCarryingBothAndTheClosetListsIt) {
    ASSERT_NE(OpenSearch(), nullptr);
    ASSERT_TRUE(Tap(kPopup + "objBottomBtn1/btnSearch"));
    EXPECT_EQ(ToastText(), "Choose a style or a tag");
    // Tag 12 has a tag-type row, so it can be chosen, but no wear carries it.
    ASSERT_TRUE(TapTag(12));
    ASSERT_TRUE(Tap(kPopup + "objBottomBtn1/btnSearch"));
    EXPECT_EQ(ToastText(), "Nothing found");
    ASSERT_NE(Search(), nullptr) << "a failed search leaves the popup open";
    // Takes tag 12 off again. Left in, it would make the next search fail too, as a wear must
    // carry all the chosen tags.
    ASSERT_TRUE(TapTag(12));
    ASSERT_TRUE(TapTag(10));
    ASSERT_TRUE(TapTag(11));
    ASSERT_TRUE(Tap(kPopup + "objBottomBtn1/btnSearch"));
    EXPECT_EQ(Search(), nullptr);
    EXPECT_TRUE(Closet()->isSearch);
    // The other top carries tag 10 but not 11, so it is not listed.
    EXPECT_EQ(Found(), (std::vector<int>{kTopId}));
}

TEST_F(WearSearchPopup, TheKeywordRefusesTheThirtiethUnitAndLineBreaks) {
    ASSERT_NE(OpenSearch(), nullptr);
    ASSERT_TRUE(Tap(kPopup + "tabs/tabName"));
    const std::string limit(29, 'a');
    // Exactly 29 units still fit; the single letter typed next is the thirtieth.
    ASSERT_TRUE(TypeKeyword(limit));
    EXPECT_EQ(Keyword(), limit);
    ASSERT_TRUE(TypeKeyword("b"));
    EXPECT_EQ(Keyword(), limit);
    EXPECT_EQ(ToastText(), "At most 29 letters");
    ClearKeyword();
    // A character beyond the Basic Multilingual Plane counts two units: 28 + 2 is over.
    ASSERT_TRUE(TypeKeyword(std::string(28, 'c')));
    // The character is refused whole, not cut to the one unit that would still fit.
    ASSERT_TRUE(TypeKeyword("\U00020BB7"));
    EXPECT_EQ(Keyword(), std::string(28, 'c'));
    ClearKeyword();
    // Set directly rather than typed, as pasted text would arrive. The line break empties the
    // field instead of bringing back the text before it.
    Search()->m_Input->SetText("two\nlines");
    engine.RunFrames(1);
    EXPECT_EQ(ToastText(), "No line breaks");
    EXPECT_EQ(Keyword(), "");
    ASSERT_TRUE(TypeKeyword("rose\U0001F339"));
    EXPECT_EQ(Keyword(), "rose");  // emoji are taken out
}

TEST_F(WearSearchPopup, KeptKeywordsNewestFirstFiveAtMost) {
    ASSERT_NE(OpenSearch(), nullptr);
    ASSERT_TRUE(Tap(kPopup + "tabs/tabName"));
    // None of these words finds a wear, yet they are kept: a keyword is stored whether or not its
    // search succeeds. With six words and room for five, \"one\" drops out.
    for (const char* word : {"one", "two", "three", "four", "five", "six"}) {
        // Without this the new word would be added to the last one, since a failed search leaves
        // the input filled.
        ClearKeyword();
        ASSERT_TRUE(TypeKeyword(word));
        ASSERT_TRUE(Tap(kPopup + "objBottomBtn2/btnSearchWear"));
        EXPECT_EQ(ToastText(), "Nothing found");
    }
    // Searching a kept keyword keeps its place and still rewrites the store.
    engine::Settings::SetString(UIPopupWearSearch::SAVED_NAME_KEY, "");
    ClearKeyword();
    ASSERT_TRUE(TypeKeyword("three"));
    ASSERT_TRUE(Tap(kPopup + "objBottomBtn2/btnSearchWear"));
    // The store holds the oldest first, the reverse of the slots. The text is compared exactly, so
    // the key name and spacing are part of the check.
    EXPECT_EQ(engine::Settings::GetString(UIPopupWearSearch::SAVED_NAME_KEY),
              R"({"names":["two","three","four","five","six"]})");
    // Slots redraw on entering the tab, not after a search.
    ASSERT_TRUE(Tap(kPopup + "tabs/tabCommon"));
    ASSERT_TRUE(Tap(kPopup + "tabs/tabName"));
    EXPECT_EQ(SlotTexts(), (std::vector<std::string>{"six", "five", "four", "three", "two"}));
    // A slot fills the input without searching; its delete button forgets the keyword.
    ASSERT_TRUE(Tap(kPopup + "nameInfo/gridSavedName/savedName1/btnSlot"));
    EXPECT_EQ(Keyword(), "five");
    // After a deletion the remaining keywords move up, so pressing the first slot's button five
    // times removes all five.
    for (int i = 0; i < 5; ++i) {
        ASSERT_TRUE(Tap(kPopup + "nameInfo/gridSavedName/savedName0/btnDelete"));
    }
    EXPECT_TRUE(SlotTexts().empty());
    EXPECT_EQ(engine::Settings::GetString(UIPopupWearSearch::SAVED_NAME_KEY, "unset"), "");
}

TEST_F(WearSearchPopup, BlankKeywordsAreNeitherKeptNorSearched) {
    ASSERT_NE(OpenSearch(), nullptr);
    ASSERT_TRUE(Tap(kPopup + "tabs/tabName"));
    ASSERT_TRUE(TypeKeyword("   "));
    ASSERT_TRUE(Tap(kPopup + "objBottomBtn2/btnSearchWear"));
    EXPECT_EQ(ToastText(), "Type a name");
    // Getting the fallback back shows that the key was never written.
    EXPECT_EQ(engine::Settings::GetString(UIPopupWearSearch::SAVED_NAME_KEY, "unset"), "unset");
}

TEST_F(WearSearchPopup, StoredKeywordsThatDoNotReadGiveAnEmptyList) {
    struct Case {
        const char* stored;
        std::vector<std::string> shown;
    };
    const std::vector<Case> cases = {
        {R"({"names":["rose","rose","lilac"]})", {"lilac", "rose"}},  // a name twice shows once
        {R"({"names":["rose")", {}},                                   // cut short
        {R"(["rose"])", {}},
        {R"({"names":"rose"})", {}},
        {"not json at all", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stored);
        // Written before the popup opens, and the popup is closed at the end of the turn, so the
        // next case starts from its own stored text.
        engine::Settings::SetString(UIPopupWearSearch::SAVED_NAME_KEY, c.stored);
        ASSERT_NE(OpenSearch(), nullptr);
        ASSERT_TRUE(Tap(kPopup + "tabs/tabName"));
        EXPECT_EQ(SlotTexts(), c.shown);
        Search()->OnClose();
        engine.RunFrames(2);
    }
}

TEST_F(WearSearchPopup, ANameSearchHandsTheFoundWearsToTheCloset) {
    ASSERT_NE(OpenSearch(), nullptr);
    ASSERT_TRUE(Tap(kPopup + "tabs/tabName"));
    // Part of \"Lilac blouse\" in other letter case: the match ignores case and does not need the
    // whole name.
    ASSERT_TRUE(TypeKeyword("LILAC Bl"));
    ASSERT_TRUE(Tap(kPopup + "objBottomBtn2/btnSearchWear"));
    EXPECT_EQ(Search(), nullptr);
    EXPECT_EQ(Found(), (std::vector<int>{kOtherTopId}));
}

}  // namespace
}  // namespace closettest

#include "closet/UIPopupCollectionSearch.h"

namespace closettest {
namespace {

TEST_F(WearSearchPopup, TheCollectionSearchRefusesTheThirtiethUnitAndDoesNothingOffItsPages) {
    UIManager::Instance().AddPopup(eUIPopup::UIPopupCollectionSearch, {}, false);
    engine.RunFrames(2);
    auto* popup = UIManager::Instance().GetCurrentPopupInstance<UIPopupCollectionSearch>();
    ASSERT_NE(popup, nullptr);
    const std::string box = "Popup/UIPopupCollectionSearch/UIPopupNormal/input";
    ASSERT_TRUE(Tap(box));
    engine::Input::TypeText(std::string(29, 'r'));
    engine.RunFrames(2);
    // Sent separately, so that the thirtieth unit meets a field that is already full.
    engine::Input::TypeText("s");
    engine.RunFrames(2);
    EXPECT_EQ(popup->input->Text(), std::string(29, 'r'));
    EXPECT_EQ(ToastText(), "At most 29 letters");
    // The closet is no collection page: the search goes nowhere and the popup stays.
    ASSERT_TRUE(Tap("Popup/UIPopupCollectionSearch/UIPopupNormal/btnSearch"));
    EXPECT_EQ(UIManager::Instance().GetCurrentPopupInstance<UIPopupCollectionSearch>(), popup);
    // The refused letter must not reach the value kept for the search either, not just the visible
    // box.
    EXPECT_EQ(popup->inputvalue, std::string(29, 'r'));
}

}  // namespace
}  // namespace closettest
