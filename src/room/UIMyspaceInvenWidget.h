/*
 * Splits an inventory panel into three layers: the widget holds the player's choices, one Data
 * record per entry carries what a cell has to draw, and the cell classes paint from that record. A
 * tab, an order, a search word or new page data is stored in a member first, and ShowResult then
 * rebuilds the records from those members; the two Refresh methods only rewrite records already in
 * the grid. Taps travel the other way, from the closures kept in a record to the page's handler.
 * Init has to come first, because it supplies the page data and the handler and builds the tabs
 * that the click methods search.
 */
#pragma once
// The panel listing the props the player owns: main-category tabs, the sub-category tabs of the
// chosen one, the sort buttons, a search word, prices or names, and a grid of one cell per owned
// prop kind. It filters, searches and sorts by itself (PropInventoryRules); what a tap or a long
// press on a cell does is the page's, through its handler. It never changes the page data.

#include <memory>
#include <string>

#include "engine/object.h"
#include "engine/routine.h"
#include "engine/widgets/label.h"
#include "engine/widgets/sprite.h"
#include "engine/widgets/texture.h"
#include "engine/widgets/touch_listener.h"
#include "engine/widgets/widget.h"
#include "player/state/room/MyspacePageData.h"
#include "room/PropInventoryRules.h"
#include "tables/TableManager.h"
#include "ui/UICommonGrid.h"
#include "ui/UICommonGridCell.h"
#include "ui/UICommonGrid2.h"
#include "ui/UICommonGridCell2.h"
#include "ui/UICommonScrollView.h"

class UIMultiRoleCharacter;

// Reached through the closures that FillCell puts into each record, so an implementer gets the
// entry of the cell and not the cell itself.
class BaseMyspaceInvenWidgetEvtHandler {
public:
    virtual ~BaseMyspaceInvenWidgetEvtHandler() = default;
    virtual void OnClickCell(const MyspaceInventoryPropData& entry) = 0;
    virtual void OnLongClickCell(const MyspaceInventoryPropData& entry) = 0;
};

// The three looks of an inventory cell, shared by the grid's cell and the plain one.
struct MyspaceInventorySlotLooks {
    // The bookmark, chara and prop prefixes mark the three groups, each with a slot root of its
    // own.
    engine::Ref<engine::GameObject> bookmarkSlotRoot;
    engine::Ref<engine::Texture> bookmarkIcon;
    engine::Ref<engine::Label> bookmarkCountLabel;
    engine::Ref<engine::GameObject> bookmarkCostRoot;
    engine::Ref<engine::Label> bookmarkCostLabel;
    engine::Ref<engine::GameObject> bookmarkCostBgpropRoot;
    engine::Ref<engine::GameObject> bookmarkCostNormalpropRoot;
    engine::Ref<engine::Label> bookmarkTextLabel;
    engine::Ref<engine::GameObject> charaSlotRoot;
    engine::Ref<UIMultiRoleCharacter> charaIconCmp;
    engine::Ref<engine::Label> charaTitleLabel;
    engine::Ref<engine::GameObject> propSlotRoot;
    engine::Ref<engine::Texture> propIcon;
    engine::Ref<engine::Label> propCountLabel;
    engine::Ref<engine::GameObject> propCostRoot;
    engine::Ref<engine::Label> propCostLabel;
    engine::Ref<engine::GameObject> propCostBgpropRoot;
    engine::Ref<engine::GameObject> propCostNormalpropRoot;
    engine::Ref<engine::Label> propTextLabel;
    engine::Ref<engine::GameObject> propTagNew;
    engine::Ref<engine::Label> propTagNewLabel;
    engine::Ref<engine::GameObject> propTagHot;
    engine::Ref<engine::GameObject> selectedFrame;

    // Draws an entry with its count, its name or its price.
    void Draw(const MyspaceInventoryPropData& entry, int finalCount, bool titleVisible);
};

// Paints from its record alone: the widget changes a record and asks the grid to update, and the
// grid's onCellChanged callback then leads to UpdateCell.
class UIMyspaceInventorySlot2 : public UICommonGridCell2, public MyspaceInventorySlotLooks {
public:
    class Data : public UICommonGridCell2::Data {
    public:
        // A copy made by ShowResult. Later changes to the page's inventory list do not reach it
        // until the list is rebuilt.
        MyspaceInventoryPropData invenPropData;
        // Can differ from invenPropData.count: in the interior editor it is the sellable count,
        // elsewhere the entry's own count.
        int finalCount = 0;
        bool titleVisible = false;
        engine::Ref<UICommonScrollView> scrollView;
        std::function<void(const MyspaceInventoryPropData&)> onClick;
        std::function<void(const MyspaceInventoryPropData&)> onLongClick;
        // Set by FillCell for an owner-character prop and for a prop now placed as background,
        // wall, floor or jukebox music.
        bool selected = false;
    };

    engine::Ref<engine::GameObject> dragView;
    engine::Ref<engine::TouchListener> eventListener;

    // May hand out an empty pointer, so test it before dereferencing, as the widget's
    // onCellChanged callback does.
    const std::shared_ptr<UICommonGridCell2::Data>& data() const override { return _data; }
    void data(std::shared_ptr<UICommonGridCell2::Data> record) override;
    void UpdateCell(const UICommonGridCell2::Data& record) override;
    void Select(bool set);
    void SetNew(bool) {}
    void SetHot(bool) {}
};

// A cell outside any grid, drawn as the grid's cell is; nothing draws a list with it.
class UIMyspaceInventorySlot : public engine::Component, public MyspaceInventorySlotLooks {
public:
    int index = 0;
    engine::Ref<engine::GameObject> dragView;
    void Init(const MyspaceInventoryPropData& entry, int count, bool showName);
    void Select(bool set);
    void SetNew(bool) {}
    void SetHot(bool) {}
};

// Found again by its category number and not by its position, since some categories get no tab.
class UIMyspaceInventoryMaincategoryBarSlot : public UICommonGridCell {
public:
    int category = 0;
    engine::Ref<engine::Sprite> icon;
    engine::Ref<engine::Sprite> selectedIcon;
    engine::Ref<engine::Label> label;
    engine::Ref<engine::Label> selectedLabel;
    engine::Ref<engine::TouchListener> eventListener;
    engine::Ref<engine::GameObject> dragView;

    void Awake() override;
    void Init(const std::string& text, const std::string& iconName);
    void OnSlotSelect(bool set);
};

class UIMyspaceInventorySubcategoryBarSlot : public UICommonGridCell {
public:
    int category = 0;
    // The number OnClickSubcategory matches against; the widget reads it back after Init to bind
    // the tap.
    int subcategory = 0;
    engine::Ref<engine::TouchListener> eventListener;
    engine::Ref<engine::Label> label;
    engine::Ref<engine::Label> selectedLabel;
    engine::Ref<engine::GameObject> dragView;

    void Awake() override;
    // The row is null for the single ALL tab of the bookmark category, so it must be checked
    // before use.
    void Init(const std::string& text, const TableManager::MyspacePropInvenClient* row);
    void OnSlotSelect(bool set);
};

// Holds the choices as plain members that ShowResult reads afresh on each rebuild, so a new choice
// must be stored before that call.
class UIMyspaceInvenWidget : public engine::Component {
public:
    using eFilter = PropInventoryRules::eFilter;
    using OwnSpace = UIMyspacePageData::InteriorData::OwnSpace;
    static constexpr int kLongPressMs = 700;
    static constexpr const char* kCellTemplate = "UI/Components/UIMyspaceInventorySlot2";
    static constexpr const char* kMainTabTemplate = "UI/Components/UIMyspaceInventoryMaincategoryBarSlot";
    static constexpr const char* kSubTabTemplate = "UI/Components/UIMyspaceInventorySubcategoryBarSlot";

    engine::Ref<engine::Widget> _widgetBotFrame;
    // Null means no main category is chosen, and ShowResult then leaves the grid empty.
    engine::Ref<UIMyspaceInventoryMaincategoryBarSlot> _maincategoryCell;
    // Null does not empty the list: ShowResult then asks for all sub-categories of the main tab.
    engine::Ref<UIMyspaceInventorySubcategoryBarSlot> _subcategoryCell;
    bool _toggleDescriptionOn = false;
    // Becomes None when the player taps the active order again.
    eFilter _filter = eFilter::ReleaseDay;
    // Decides whether _searchText counts at all, and which message an empty list gets.
    bool _isSearchResult = false;
    std::string _searchText;
    // Not owned. It has to outlive the widget's last tap, as the closures only test it for null.
    BaseMyspaceInvenWidgetEvtHandler* _invenWidgetEvtHandler = nullptr;
    // Shared with the page. FillCell dereferences it unchecked, so records may exist only while it
    // is set.
    std::shared_ptr<OwnSpace> _pageDataRef;

    engine::Ref<engine::Widget> bodyBG;
    engine::Ref<UICommonGrid> maincategoryBarGrid;
    engine::Ref<UICommonScrollView> maincategoryScrollview;
    engine::Ref<UICommonGrid> subcategoryBarGrid;
    engine::Ref<UICommonScrollView> subcategoryScrollview;
    engine::Ref<engine::GameObject> leftMover;
    engine::Ref<engine::GameObject> rightMover;
    engine::Ref<engine::GameObject> hidableFilterArea;
    engine::Ref<UICommonScrollView> filterScrollview;
    engine::Ref<engine::GameObject> normalFilterReleaseRoot, normalFilterPriceRoot, normalFilterPopularRoot;
    engine::Ref<engine::GameObject> selectedFilterReleaseRoot, selectedFilterPriceRoot,
        selectedFilterPopularRoot;
    engine::Ref<engine::Label> normalFilterReleaseLabel, normalFilterCostLabel, normalFilterPopularLabel;
    engine::Ref<engine::Label> selectedFilterReleaseLabel, selectedFilterCostLabel,
        selectedFilterPopularLabel;
    engine::Ref<engine::TouchListener> filterReleaseDayListener, filterPriceListener,
        filterPopularListener;
    engine::Ref<engine::GameObject> searchBtn;
    engine::Ref<engine::Label> searchBtnLabel_lb;
    engine::Ref<engine::GameObject> searchedWordObj;
    engine::Ref<engine::Label> searchedWordLabel;
    engine::Ref<engine::GameObject> onToggleDescriptionBtn;
    engine::Ref<engine::GameObject> offToggleDescriptionBtn;
    engine::Ref<engine::TouchListener> toggleDescriptionBtnListener;
    engine::Ref<UICommonGrid2> inventoryGrid;
    engine::Ref<UICommonScrollView> inventoryScrollView;
    engine::Ref<engine::Widget> inventoryScrollbarThumb;
    engine::Ref<engine::Widget> inventoryScrollbarRange;
    engine::Ref<engine::Widget> emptyResultDescWidget;
    engine::Ref<engine::Label> emptyResultDescLabel_lb;
    engine::Ref<engine::GameObject> contentRoot;
    engine::Ref<engine::GameObject> onoffHandleIcon;

    // The page on top of the stack is the interior editor.
    static bool isInterior();

    void Init(engine::Widget* frame, std::shared_ptr<OwnSpace> pageData,
              BaseMyspaceInvenWidgetEvtHandler* handler);
    // Swaps the page data and rebuilds the list under the chosen tabs, order and search word,
    // which stay as they are.
    void UpdateData(std::shared_ptr<OwnSpace> pageData);
    void OnResetInterior(std::shared_ptr<OwnSpace> pageData) { UpdateData(std::move(pageData)); }
    // The full rebuild, needed whenever the set or the order of the entries may change; it also
    // sends the list back to its top.
    void ShowResult();
    // Recomputes counts, titles and selection of the entries already listed. It adds, drops and
    // reorders nothing, and starts no scroll reset.
    void RefreshInventory();
    void RefreshCell(int propId);
    // Pass -1 to choose no category, which empties the list.
    void OnClickMaincategory(int category);
    void OnClickSubcategory(int subcategory);
    // With set false the filter argument is ignored and the order becomes None.
    void OnClickFilter(eFilter filter, bool set);
    void OnClickToggleDescriptionBtn(bool on);
    void OnClickSearchBtn();
    void OnClickSearchCancle();
    void OnClickOffArea();
    engine::Routine RepaintInventoryAsync();
    void InitSubcategoryMoveButton();
    void OnScrollSubcategory(UICommonScrollView& view, engine::Vec2 momentum);
    void OnClickLeftMover();
    void OnClickRightMover();
    void ApplySnapshot(const std::string&) {}

    // The grid's entries as shown now, in order.
    std::vector<MyspaceInventoryPropData> ShownEntries() const;

private:
    void BuildMainTabs();
    // Fills every field except invenPropData, which the caller must have set, since the count and
    // the selection are worked out from it.
    void FillCell(UIMyspaceInventorySlot2::Data& cell) const;
    void DrawFilters();
    void ApplySearch(const std::string& text);
    // Id of the handler on the sub-category strip's onScroll, or -1 before Init has added one.
    int scrollListenerId_ = -1;
};
