/*
 * Runs the wardrobe page: a column of category buttons, a reusable grid of cells, and the filters,
 * order menus and collection bars around them. Changing a category, filter or search ends in
 * OnOpenCategoryGrid, which stores the choice in members, builds a fresh cell list, narrows and
 * sorts it, and hands it to the grid. Items come from FillItemCells; wears come from FillWearCells
 * and then pass the accessory, possession and order steps, in that sequence. CurrentParam packs
 * the page state when a cell is opened and SetData unpacks it, so both must agree on order and
 * kinds.
 */
#include "closet/UICloset.h"

#include "closet/ClosetUi.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <utility>

#include "closet/UIPopupBatchDisassemble.h"
#include "core/SoundManager.h"
#include "core/TextFormat.h"
#include "core/UtilityFunc.h"
#include "core/eCorvenaCountry.h"
#include "engine/log.h"
#include "engine/widgets/panel.h"
#include "player/DataManager.h"
#include "tables/TableManager.h"
#include "tables/UtilsTables.h"
#include "tables/WearPlaceIndex.h"
#include "ui/INewMarks.h"
#include "ui/ITopBar.h"
#include "ui/UIManager.h"
#include "ui/UIReuseScrollView.h"

namespace {

using ClosetUi::SetLabel;
using ClosetUi::Show;

constexpr const char* kTag = "UICloset";

// Looks at direct children only and returns the first with that name. A null parent gives null, so
// lookups can be chained without a check between them.
engine::GameObject* Child(engine::GameObject* parent, std::string_view name) {
    if (parent == nullptr) {
        return nullptr;
    }
    for (size_t i = 0; i < parent->ChildCount(); ++i) {
        if (parent->Child(i)->Name() == name) {
            return parent->Child(i);
        }
    }
    return nullptr;
}

// The child may carry the label itself or hold it one level down in an object named "Label"; the
// child's own label wins. When neither is found, nothing changes.
void SetChildLabel(engine::GameObject* parent, std::string_view child, const std::string& text) {
    if (engine::GameObject* object = Child(parent, child)) {
        if (auto* label = object->GetComponent<engine::Label>()) {
            label->SetText(text);
        } else if (engine::GameObject* inner = Child(object, "Label")) {
            if (auto* innerLabel = inner->GetComponent<engine::Label>()) {
                innerLabel->SetText(text);
            }
        }
    }
}

// Both whole and a value outside the enum fall to the "all" caption.
const char* HaveKey(UICloset::eHaveType type) {
    switch (type) {
        case UICloset::eHaveType::have: return "wardrobe_output_have";
        case UICloset::eHaveType::nothave: return "wardrobe_output_nothave";
        default: return "wardrobe_output_all";
    }
}

const char* OrderKey(UICloset::eOrderType type) {
    return type == UICloset::eOrderType::rank ? "wardrobe_sort_rank" : "wardrobe_sort_number";
}

// The accessory groups with their caption keys and the wear category each narrows to.
struct DecoRow {
    UICloset::eDecoType type;
    const char* key;
    int category;
};
// The category is what ProcessDecoBtn compares with a wear's own category, so neck keeps wears of
// category 4. The 0 of the first row is not compared, because that step returns early for all.
constexpr std::array<DecoRow, 7> kDecoRows{{
    {UICloset::eDecoType::all, "wardrobe_output_all", 0},
    {UICloset::eDecoType::head, "common_head", 3},
    {UICloset::eDecoType::neck, "common_neck", 4},
    {UICloset::eDecoType::hands, "common_hand", 5},
    {UICloset::eDecoType::waist, "common_wiast", 6},
    {UICloset::eDecoType::props, "common_prop", 7},
    {UICloset::eDecoType::special, "common_prop_tattoo", 10},
}};

const DecoRow* FindDeco(UICloset::eDecoType type) {
    for (const DecoRow& row : kDecoRows) {
        if (row.type == type) {
            return &row;
        }
    }
    return nullptr;
}

// Indexed by the numeric value of eItemDropDownCategory, so the order here must follow that enum.
// The entries of the drop-down list are captioned from the same positions.
constexpr std::array<const char*, 11> kItemFamilyKeys{
    "wardrobe_output_all", "TXT_ITEM_TYPE_1",  "TXT_ITEM_TYPE_18", "TXT_ITEM_TYPE_10",
    "common_ticket",       "TXT_ITEM_TYPE_16", "TXT_ITEM_TYPE_14", "TXT_ITEM_TYPE_15",
    "TXT_ITEM_TYPE_17",    "TXT_ITEM_TYPE_6",  "TXT_ITEM_TYPE_19"};

// Indexed by category key minus one: key 9 gives "deco" and so the text key
// "collection_chart_deco". The item key has no name here and must not reach this lookup.
constexpr std::array<const char*, 10> kFirstCategoryNames{
    "hair", "top", "bottom", "onepiece", "outer", "socks", "shoes", "makeup", "deco", "ground"};

std::string Counter(int owned, int total) {
    return TextFormat::Format("{0:N0}", {owned}) + " / " + TextFormat::Format("{0:N0}", {total});
}

// An empty category shows an empty bar instead of dividing by zero. Otherwise the value is the
// owned share: 30 of 120 sets 0.25.
void SetBar(const engine::Ref<engine::Slider>& slider, int owned, int total) {
    if (engine::Slider* live = slider.Get()) {
        live->SetValue(total == 0 ? 0.0f : static_cast<float>(owned) / static_cast<float>(total));
    }
}

// Selection-ticket items first, then by item id; an item missing from the table compares equal.
bool ItemBefore(int a, int b) {
    const auto& items = TableManager::Instance().itemDataDic;
    const auto rowA = items.find(a);
    const auto rowB = items.find(b);
    if (rowA == items.end() || rowB == items.end()) {
        return false;
    }
    const bool ticketA = rowA->second.GetItemType() == eItemType::item_select_ticket;
    const bool ticketB = rowB->second.GetItemType() == eItemType::item_select_ticket;
    // Ids decide only between two tickets or two non-tickets. With 40 a ticket and 7 and 12
    // ordinary items, the order is 40, 7, 12.
    if (ticketA != ticketB) {
        return ticketA;
    }
    return a < b;
}

}  // namespace

// ---- ClosetBaseSlot ----

void ClosetBaseSlot::Init(int key, UICloset* page) {
    // Resets the slot to unmarked and unselected. The caller sets a new mark after Init, and
    // ActivateTypeBtns lights the background of the open category, so running either before Init
    // would lose its effect.
    Show(newMark, false);
    idx = key;
    uiCloset = page;
    if (engine::Sprite* bg = clickedBG.Get()) {
        bg->Owner()->SetActive(false);
    }
    if (engine::Sprite* icon = objectIcon.Get()) {
        icon->SetSpriteName(Utils::GetTypeIconName(key));
    }
}

// Passes the page's current filters back unchanged, so moving to another category keeps the
// possession, order and accessory choices. The flag tells the page whether this counts as a tap on
// the category, which matters for the items' new mark.
void ClosetBaseSlot::OnClickBaseSlot(bool isClickCategory) {
    SoundManager::Instance().PlaySFX(eSoundID::sfx_button_touch_01);
    if (UICloset* page = uiCloset.Get()) {
        page->OnOpenCategoryGrid(idx, page->currHaveType, page->currOrderType, page->currDecoType,
                                 isClickCategory, page->currItemDropDownCategory);
    }
}

// ---- UICloset ----

void UICloset::OnAwake() {
    if (ITopBar* hud = UIManager::Instance().TopBar()) {
        hud->SetHUDState(eHUDState::BACK_BUTTON_WITH_WEALTH);
    }
    Show(itemDropDownSubObj, false);
}

// Restores a saved state or starts from the defaults, then redraws the whole page. The state
// members must be set first, since the caption helpers and the grid filling below read them.
void UICloset::SetData(const ParameterArray& param) {
    if (UIReuseGrid* grid = reuseGrid.Get()) {
        // The grid is emptied and hidden until OnOpenCategoryGrid has filled it again. If that
        // call returns early because the wear table is empty, the grid stays hidden.
        grid->RemoveCellAll();
        grid->Owner()->SetActive(false);
    }
    // Must be set before ResetDropDownBtnTimer runs further down, which copies it as the delay in
    // seconds before open menus close.
    fDropDownTimerResetVal = 3.0f;
    // The eight values and their positions are those written by CurrentParam. A shorter list,
    // including an empty one, selects the default state as a whole rather than being read in part.
    if (param.size() >= 8) {
        // A parameter of the wrong kind reads as the default state's value.
        nCurrKey = UIParam::GetOr<int>(param, 0, 1);
        currHaveType = UIParam::GetOr<eHaveType>(param, 1, eHaveType::whole);
        currOrderType = UIParam::GetOr<eOrderType>(param, 2, eOrderType::no);
        currDecoType = UIParam::GetOr<eDecoType>(param, 3, eDecoType::all);
        isSearch = UIParam::GetOr<bool>(param, 4, false);
        searchDataList = UIParam::GetOr<CellList>(param, 5, CellList{});
        beforePos = UIParam::GetOr<float>(param, 6, 0.0f);
        currItemDropDownCategory = static_cast<eItemDropDownCategory>(UIParam::GetOr<int>(param, 7, 0));
        // The key later picks a category name by position, so a value outside the known keys falls
        // back to the first category.
        if (nCurrKey < 1 || nCurrKey > kItemKey) {
            nCurrKey = 1;
        }
        for (const auto& entry : searchDataList) {
            if (auto cell = std::dynamic_pointer_cast<CommonWearCompactCellData>(entry)) {
                // The saved cells still hold actions that refer to the page that created them.
                // Binding them again sends their clicks and drags to this page.
                BindCell(*cell);
                cell->isPutOn = false;
            }
        }
    } else {
        beforePos = 0.0f;
        nCurrKey = 1;
        currHaveType = eHaveType::whole;
        currOrderType = eOrderType::no;
        currDecoType = eDecoType::all;
        currItemDropDownCategory = eItemDropDownCategory::All;
        isSearch = false;
        searchDataList.clear();
    }
    OnOpenTypeGrid();
    Show(decoSearchBtn, false);
    SetLabel(totalCollectionLbl, Text("collection_chart_all"));
    SetLabel(closetTitleLbl, Text("content_name_wardrobe"));
    SetLabel(batchdisassembleLabel, Text("common_decomposition_all"));
    if (engine::GameObject* order = orderSearchBtn.Get()) {
        SetChildLabel(order, "Label", Text(OrderKey(currOrderType)));
        engine::GameObject* sub = Child(order, "SubBtn");
        SetChildLabel(sub, "NumberOrderBtn", Text("wardrobe_sort_number"));
        SetChildLabel(sub, "GradeOrderBtn", Text("wardrobe_sort_rank"));
    }
    if (engine::GameObject* whole = wholeSearchBtn.Get()) {
        engine::GameObject* sub = Child(whole, "SubBtn");
        SetChildLabel(sub, "WholeBtn", Text("wardrobe_output_all"));
        SetChildLabel(sub, "possessBtn", Text("wardrobe_output_have"));
        SetChildLabel(sub, "notpossessBtn", Text("wardrobe_output_nothave"));
    }
    if (engine::GameObject* deco = decoSearchBtn.Get()) {
        engine::GameObject* sub = Child(deco, "SubBtn");
        const std::array<std::pair<const char*, const char*>, 7> options{{
            {"AllBtn", "wardrobe_output_all"}, {"HeadBtn", "common_head"},
            {"HandsBtn", "common_hand"}, {"NeckBtn", "common_neck"}, {"WaistBtn", "common_wiast"},
            {"PropsBtn", "common_prop"}, {"TattooBtn", "common_prop_tattoo"}}};
        for (const auto& [child, key] : options) {
            SetChildLabel(sub, child, Text(key));
        }
    }
    Show(scopeSearchCancelBtn, false);
    SetDecoLabels();
    ResetDropDownBtnTimer();
    SerProssessButtonUI();
    SetDecoCaption();
    SetSearchUI();
    SetItemDropDownLabel();
    // The grid must be filled before SetBeforePosition, which moves the scroll view and then
    // refreshes the cells in it. The false keeps a restored page from counting as a tap on the
    // category.
    OnOpenCategoryGrid(nCurrKey, currHaveType, currOrderType, currDecoType, false,
                       currItemDropDownCategory);
    SetBeforePosition();
}

// Builds the category buttons on the first call only; later calls just refresh the highlight.
// Without the flag, each SetData would add another ten buttons to the column.
void UICloset::OnOpenTypeGrid() {
    if (!typeButtonsBuilt_) {
        // Set before the lookups, so a missing column or grid is not tried again on the next call.
        // The item slot is still added in that case.
        typeButtonsBuilt_ = true;
        engine::GameObject* column = UtilityFunc::GetChildObj(Owner(), "LeftItemScrollView", false);
        engine::GameObject* grid =
            column != nullptr ? UtilityFunc::GetChildObj(column, "Grid", false) : nullptr;
        for (int key = 1; key <= 10 && grid != nullptr; ++key) {
            engine::GameObject* button = baseSlot.Instantiate(grid);
            if (button == nullptr) {
                break;
            }
            // The key is appended to the name, so the third button's name ends in "_3".
            button->SetName(button->Name() + "_" + std::to_string(key));
            if (auto* slot = button->GetComponent<ClosetBaseSlot>()) {
                slot->Init(key, this);
                categoryBtnSlotList.emplace_back(slot);
            }
        }
        // The item button is not instantiated from the prefab like the other ten; it already
        // exists as itemSlot and only needs its key. Its mark is shown after Init, because Init
        // hides it.
        if (ClosetBaseSlot* items = itemSlot.Get()) {
            items->Init(kItemKey, this);
            Show(items->newMark, INewMarks::Get().CheckClosetNewMark());
            categoryBtnSlotList.emplace_back(items);
        }
    }
    ActivateTypeBtns();
}

// Exactly the slots whose key equals nCurrKey are lit and the rest are cleared, so nCurrKey has to
// be updated before this is called.
void UICloset::ActivateTypeBtns() {
    for (const auto& ref : categoryBtnSlotList) {
        if (ClosetBaseSlot* slot = ref.Get()) {
            if (engine::Sprite* bg = slot->clickedBG.Get()) {
                bg->Owner()->SetActive(slot->idx == nCurrKey);
            }
        }
    }
}

void UICloset::SetDecoLabels() {
    static constexpr std::array<const char*, 6> kKeys{"wardrobe_output_all", "common_head",
                                                      "common_neck",         "common_hand",
                                                      "common_wiast",        "common_prop"};
    for (size_t i = 0; i < decoLabels.size() && i < kKeys.size(); ++i) {
        SetLabel(decoLabels[i], Text(kKeys[i]));
    }
}

// Stops the pending close before starting a new one, so only the latest press counts. With the
// delay of 3 seconds, presses at 0 and 2 seconds close the menus at 5 seconds, not at 3.
void UICloset::ResetDropDownBtnTimer() {
    fDropDownTimer = fDropDownTimerResetVal;
    StopRoutine(closeRoutine_);
    closeRoutine_ = StartRoutine(CoCloseDropDownBtn(fDropDownTimer));
}

engine::Routine UICloset::CoCloseDropDownBtn(float delay) {
    co_await engine::WaitForSeconds{delay};
    ActivateSubBtn(false);
}

// Shows or hides the possession, order and accessory menus together. Hiding them also stops the
// timer, so an old countdown cannot close a menu that is opened later.
void UICloset::ActivateSubBtn(bool show) {
    for (const auto* button : {&wholeSearchBtn, &orderSearchBtn, &decoSearchBtn}) {
        if (engine::GameObject* sub = Child(button->Get(), "SubBtn")) {
            sub->SetActive(show);
        }
    }
    if (!show) {
        StopRoutine(closeRoutine_);
    }
}

void UICloset::SerProssessButtonUI() {
    SetChildLabel(wholeSearchBtn.Get(), "Label", Text(HaveKey(currHaveType)));
}

void UICloset::SetDecoCaption() {
    if (const DecoRow* row = FindDeco(currDecoType)) {
        SetChildLabel(decoSearchBtn.Get(), "Label", Text(row->key));
    }
}

void UICloset::SetSearchUI() {
    Show(scopeSearchBtn, !isSearch);
    Show(scopeSearchCancelBtn, isSearch);
}

void UICloset::CancelSearchButtonUI() {
    isSearch = false;
    SetSearchUI();
}

// A family outside the key table uses position 0, the "all" caption, so a restored number cannot
// index past the end. The list entries stop at the shorter of the label array and the key table.
void UICloset::SetItemDropDownLabel() {
    const int family = static_cast<int>(currItemDropDownCategory);
    const bool known = family >= 0 && family < static_cast<int>(kItemFamilyKeys.size());
    SetLabel(selectedItemCatLabel, Text(kItemFamilyKeys[known ? static_cast<size_t>(family) : 0]));
    for (size_t i = 0; i < itemDropDownLabelArr.size() && i < kItemFamilyKeys.size(); ++i) {
        SetLabel(itemDropDownLabelArr[i], Text(kItemFamilyKeys[i]));
    }
}

// Puts the scroll view back where CurrentParam found it; 0 means the top and needs no work. The
// clip offset takes the opposite sign, so a saved 250 moves the content to 250 and the clip to
// -250, which keeps the visible window in place.
void UICloset::SetBeforePosition() {
    if (beforePos == 0.0f) {
        return;
    }
    UIReuseGrid* grid = reuseGrid.Get();
    UIReuseScrollView* scroll = grid != nullptr ? grid->m_ReuseScrollView.Get() : nullptr;
    if (scroll == nullptr) {
        return;
    }
    scroll->Owner()->GetTransform().localPosition = {0.0f, beforePos};
    if (auto* panel = scroll->Owner()->GetComponent<engine::Panel>()) {
        panel->SetClipOffset({0.0f, -beforePos});
    }
    grid->UpdateAllCellData(false);
}

// Several families cover more than one item type: Cloth takes three sizes, Gift takes private and
// public gifts, Ticket takes bingo and lucky tickets. All, and a number that matches no family,
// let each type through.
bool UICloset::CheckItemCategory(eItemDropDownCategory family, eItemType type) {
    using F = eItemDropDownCategory;
    using T = eItemType;
    switch (family) {
        case F::Cloth: return type == T::cloth_small || type == T::cloth_medium || type == T::cloth_big;
        case F::Mileage: return type == T::mileage_item;
        case F::Gift: return type == T::private_gift || type == T::public_gift;
        case F::Ticket: return type == T::bingo || type == T::lucky_ticket;
        case F::Dye: return type == T::dye;
        case F::Catalytic: return type == T::catalytic;
        case F::PotatoChip: return type == T::potato_chip;
        case F::Desire: return type == T::desire;
        case F::Soul: return type == T::soul_brand;
        case F::SelectTicket: return type == T::item_select_ticket;
        default: return true;
    }
}

// The actions hold references that are looked up when the action runs, not raw pointers. A cell
// can outlive the page in a saved parameter list, and its click then does nothing once the page is
// gone.
void UICloset::BindCell(CommonWearCompactCellData& cell) {
    engine::Ref<UICloset> self(this);
    cell.slotClickAction = [self](int index) {
        if (UICloset* live = self.Get()) {
            live->OnClickSlot(index);
        }
    };
    engine::Ref<CorvenaScrollBar> bar = scrollBar;
    cell.slotDragStartAction = [bar](int) {
        if (CorvenaScrollBar* live = bar.Get()) {
            live->OnDragStart();
        }
    };
    cell.slotDragEndAction = [bar](int) {
        if (CorvenaScrollBar* live = bar.Get()) {
            live->OnDragEnd();
        }
    };
}

std::shared_ptr<CommonWearCompactCellData> UICloset::MakeCell(int id, eRewardType type, int count,
                                                             bool newMark) {
    auto cell = std::make_shared<CommonWearCompactCellData>();
    cell->slotState = eCommonWearCompactSlotState::other;
    cell->id = id;
    cell->rewardType = type;
    cell->count = count;
    cell->newMark = newMark;
    BindCell(*cell);
    return cell;
}

// Lists the items held on the server side, sorted by ItemBefore and narrowed to the chosen family.
// The ids are copied out first because the dictionary itself is not reordered.
void UICloset::FillItemCells(CellList& cells) const {
    DataManager& data = DataManager::Instance();
    std::vector<int> ids;
    ids.reserve(data.ServerItemDataDict.size());
    for (const auto& [id, record] : data.ServerItemDataDict) {
        ids.push_back(id);
    }
    std::stable_sort(ids.begin(), ids.end(), ItemBefore);
    const TableManager& tables = TableManager::Instance();
    for (int id : ids) {
        const ServerItemData& record = data.ServerItemDataDict.at(id);
        // Used-up items are dropped before the table lookup, so a zero count with no table row is
        // skipped without an error in the log.
        if (record.cnt == 0) {
            continue;
        }
        const auto row = tables.itemDataDic.find(id);
        if (row == tables.itemDataDic.end()) {
            engine::Log::Error(kTag, "can not found item id : " + std::to_string(id));
            continue;
        }
        if (tables.IsHideItemType(id) || !CheckItemCategory(currItemDropDownCategory, row->second.GetItemType())) {
            continue;
        }
        const bool ticket = row->second.GetItemType() == eItemType::item_select_ticket;
        // Only selection tickets can carry a new mark in the list; for other types the mark is not
        // even asked for.
        const bool mark = ticket && INewMarks::Get().CheckItemNewMark(id);
        // The cast is needed because BindCell stores a reference to a non-const page in the cell's
        // actions. Nothing in the page's own state changes here.
        cells.push_back(const_cast<UICloset*>(this)->MakeCell(id, eRewardType::Item, record.cnt, mark));
    }
}

// Adds the wears of one category to the list and returns how many exist and how many are owned. A
// search returns no counts, since it visits only the hits, and SetCollectionBars then counts the
// category itself.
std::optional<UICloset::CategoryCount> UICloset::FillWearCells(int key, CellList& cells) {
    const TableManager& tables = TableManager::Instance();
    DataManager& data = DataManager::Instance();
    // Cleared before the search branch, so no grades remain from an earlier category. For search
    // results ProcessOrderBtn then takes the grades from the wear table.
    madeGrades_.clear();
    if (isSearch) {
        for (const auto& entry : searchDataList) {
            auto cell = std::dynamic_pointer_cast<CommonWearCompactCellData>(entry);
            if (!cell) {
                continue;
            }
            const auto wear = tables.wearDataDic.find(cell->id);
            // The search list spans categories and only the open one is shown. With hits of type 2
            // and type 5, opening category 2 shows the first group, and tapping category 5 shows
            // the other without a new search.
            if (wear != tables.wearDataDic.end() && wear->second.type == key) {
                BindCell(*cell);
                cells.push_back(cell);
            }
        }
        return std::nullopt;
    }
    // The collection bars count the category in the same walk of its wears.
    CategoryCount counted;
    // Wears of one brand come together: the brand's country is looked up when the brand changes.
    int lastBrand = 0;
    bool lastBrandHidden = false;
    bool brandRead = false;
    WearPlaceIndex& index = WearPlaceIndex::Of(tables);
    const WearPlaceIndex::Places& places = index.All(tables);
    for (const std::uint32_t at : index.OfType(tables, key)) {
        const auto& [id, wear] = places.values_container()[at];
        const int count = data.GetUserItemCount(eUserItemType::wear, id);
        // Counting comes before the brand check, so wears of a hidden brand are part of the bars
        // although they get no cell. Five wears, two owned and one hidden, give 2 of 5 and four
        // cells.
        ++counted.total;
        counted.owned += count != 0 ? 1 : 0;
        // brandRead forces the lookup for the first wear, whose brand id could equal the starting
        // value 0. A brand that is not in the table counts as visible.
        if (!brandRead || wear.brand_id != lastBrand) {
            const auto brand = tables.clientBrandDataDic.find(wear.brand_id);
            lastBrand = wear.brand_id;
            lastBrandHidden = brand != tables.clientBrandDataDic.end() &&
                              brand->second.country_id == static_cast<int>(eCorvenaCountry::Mem);
            brandRead = true;
        }
        if (lastBrandHidden) {
            continue;
        }
        cells.push_back(MakeCell(id, eRewardType::Wear, count, false));
        // Added in step with the cells, so both lists have the same order. ProcessOrderBtn relies
        // on this to match grades in one forward pass.
        madeGrades_.emplace_back(id, wear.rank);
    }
    return counted;
}

// Removes wears outside the chosen accessory group, and also those the place index does not know.
// The static cast holds because the list was filled by FillWearCells, which adds only this cell
// type.
void UICloset::ProcessDecoBtn(CellList& cells) const {
    const DecoRow* row = FindDeco(currDecoType);
    if (row == nullptr || row->type == eDecoType::all) {
        return;
    }
    const TableManager& tables = TableManager::Instance();
    WearPlaceIndex& index = WearPlaceIndex::Of(tables);
    std::erase_if(cells, [&](const std::shared_ptr<IReuseCellData>& entry) {
        const auto* cell = static_cast<const CommonWearCompactCellData*>(entry.get());
        const WearPlaceIndex::Place* wear = index.Find(tables, cell->id);
        return wear == nullptr || wear->category != row->category;
    });
}

// Owning a wear means that its id is a key in ServerWearDataDict; the cell's count is not
// consulted. The comparison with keepOwned serves both filters: "have" erases the absent ids and
// "nothave" the present ones.
void UICloset::ProcessPossessBtn(CellList& cells) const {
    if (currHaveType == eHaveType::whole) {
        return;
    }
    const DataManager& data = DataManager::Instance();
    const bool keepOwned = currHaveType == eHaveType::have;
    std::erase_if(cells, [&](const std::shared_ptr<IReuseCellData>& entry) {
        const auto* cell = static_cast<const CommonWearCompactCellData*>(entry.get());
        return data.ServerWearDataDict.contains(cell->id) != keepOwned;
    });
}

void UICloset::ProcessOrderBtn(CellList& cells) {
    // The grades are read once per cell rather than looked up in every comparison.
    const auto& wears = TableManager::Instance().wearDataDic;
    if (currOrderType == eOrderType::rank) {
        // Highest grade first, the table's order within a grade. Grades span a few values, so
        // the cells are dealt out grade by grade (a stable counting sort) and moved once.
        std::vector<int> ranks;
        ranks.reserve(cells.size());
        size_t made = 0;
        for (const auto& entry : cells) {
            const auto* cell = static_cast<const CommonWearCompactCellData*>(entry.get());
            // The filters only erase cells and never reorder them, so the grades of removed cells
            // can be skipped going forward. With grades (11,3), (12,5), (14,2) and the cells 11
            // and 14 left, the ranks become 3 and 2.
            while (made < madeGrades_.size() && madeGrades_[made].first != cell->id) {
                ++made;
            }
            if (made < madeGrades_.size()) {
                ranks.push_back(madeGrades_[made++].second);
                continue;
            }
            // Reached for search results, which have no prepared grades. A wear that is not in the
            // table gets rank 0.
            const auto wear = wears.find(cell->id);
            ranks.push_back(wear != wears.end() ? wear->second.rank : 0);
        }
        CellList sorted;
        sorted.reserve(cells.size());
        const auto [low, high] = std::minmax_element(ranks.begin(), ranks.end());
        // An empty list has no lowest or highest rank, so the end check must come before either is
        // read. The difference is taken in a wider type because two distant ints could overflow.
        // Below 64, at most 64 passes over the cells are made; a wider span goes to the ordinary
        // stable sort.
        if (low != ranks.end() && static_cast<long long>(*high) - *low < 64) {
            // Ranks 2, 5, 2, 3 are dealt out as 5, 3, 2, 2, and the two cells of rank 2 keep their
            // order. The loop ends at the lowest rank before decrementing, so it also terminates
            // properly at the smallest int.
            for (int rank = *high;; --rank) {
                for (size_t i = 0; i < cells.size(); ++i) {
                    if (ranks[i] == rank) {
                        sorted.push_back(std::move(cells[i]));
                    }
                }
                if (rank == *low) {
                    break;
                }
            }
        } else {
            std::vector<std::uint32_t> order(cells.size());
            for (size_t i = 0; i < order.size(); ++i) {
                order[i] = static_cast<std::uint32_t>(i);
            }
            // Sorts positions rather than cells, because ranks is addressed by the original
            // position and would no longer match once cells moved.
            std::stable_sort(order.begin(), order.end(),
                             [&](std::uint32_t a, std::uint32_t b) { return ranks[a] > ranks[b]; });
            for (std::uint32_t at : order) {
                sorted.push_back(std::move(cells[at]));
            }
        }
        cells = std::move(sorted);
    } else {
        // Any order other than rank sorts by ascending wear id.
        std::sort(cells.begin(), cells.end(), [](const auto& a, const auto& b) {
            return static_cast<const CommonWearCompactCellData*>(a.get())->id <
                   static_cast<const CommonWearCompactCellData*>(b.get())->id;
        });
    }
    SetChildLabel(orderSearchBtn.Get(), "Label", Text(OrderKey(currOrderType)));
}

// Takes the counts gathered while the cells were made, or walks the wear table when there are
// none. The key must be a wear category, 1 to 10, because it picks the name of the bar's caption.
// The second bar covers all categories and does not depend on the key.
void UICloset::SetCollectionBars(int key, std::optional<CategoryCount> counted) {
    const auto& wears = TableManager::Instance().wearDataDic;
    const DataManager& data = DataManager::Instance();
    if (!counted) {
        counted.emplace();
        for (const auto& [id, wear] : wears) {
            if (wear.type != key) {
                continue;
            }
            ++counted->total;
            const auto held = data.ServerWearDataDict.find(id);
            if (held != data.ServerWearDataDict.end() && held->second.cnt != 0) {
                ++counted->owned;
            }
        }
    }
    const int total = counted->total;
    const int owned = counted->owned;
    SetLabel(partialCollectionLbl,
             Text(std::string("collection_chart_") + kFirstCategoryNames[static_cast<size_t>(key - 1)]));
    SetLabel(partialCollectionCntLbl, Counter(owned, total));
    SetBar(partialCollectionSlider, owned, total);
    const int allOwned = static_cast<int>(data.ServerWearDataDict.size());
    const int all = static_cast<int>(wears.size());
    SetLabel(totalCollectionCntLbl, Counter(allOwned, all));
    SetBar(totalCollectionSlider, allOwned, all);
}

// Rebuilds the grid for a category and its filters. With an empty wear table it logs and returns
// before touching the state or the grid. After that check the new choice is stored first, because
// the highlight, fill, filter and sort steps take it from the members rather than from arguments.
void UICloset::OnOpenCategoryGrid(int key, eHaveType have, eOrderType order, eDecoType deco,
                                  bool isClickCategory, eItemDropDownCategory family) {
    if (TableManager::Instance().wearDataDic.empty()) {
        engine::Log::Error(kTag, "wearDataDic = null");
        return;
    }
    currHaveType = have;
    currOrderType = order;
    currDecoType = deco;
    nCurrKey = key;
    currItemDropDownCategory = family;
    Show(itemDropDownSubObj, false);
    UIReuseGrid* grid = reuseGrid.Get();
    if (grid == nullptr) {
        return;
    }
    grid->ClearItem(false);
    // Key 9 is the accessory category, the only one with a group filter.
    Show(decoSearchBtn, key == 9);
    ActivateTypeBtns();
    Show(ItemSortDropDownObj, key == kItemKey);
    CellList cells;
    std::optional<CategoryCount> counted;
    if (key == kItemKey) {
        // Search applies to wears only, so opening the items ends it. The flag is dropped but
        // searchDataList keeps its cells.
        CancelSearchButtonUI();
        FillItemCells(cells);
        Show(dropDownObj, false);
        Show(downMsgObj, false);
    } else {
        counted = FillWearCells(key, cells);
        Show(dropDownObj, true);
        Show(downMsgObj, true);
        if (key == 9) {
            // Both filters run before the sort, so fewer cells are sorted and the remaining ones
            // still follow the order in which their grades were recorded.
            ProcessDecoBtn(cells);
        }
        ProcessPossessBtn(cells);
        ProcessOrderBtn(cells);
    }
    for (auto& cell : cells) {
        // Cells are added without a refresh each time; the single UpdateAllCellData after the loop
        // draws them together once the grid is active.
        grid->AddItem(std::move(cell), false);
    }
    // Starts at 1, so the first child keeps its own scale.
    for (size_t i = 1; i < grid->Owner()->ChildCount(); ++i) {
        grid->Owner()->Child(i)->GetTransform().localScale = {0.9f, 0.9f};
    }
    grid->Owner()->SetActive(true);
    grid->UpdateAllCellData(true);
    // The items' mark is released only when the player taps the category. Restoring the page or
    // changing a filter passes false and leaves the mark alone.
    if (isClickCategory && key == kItemKey) {
        if (ClosetBaseSlot* items = itemSlot.Get()) {
            Show(items->newMark, false);
        }
        INewMarks::Get().ReleaseClosetItemNewMark();
    }
    if (key != kItemKey) {
        SetCollectionBars(key, counted);
    }
}

// Refills the grid after a filter or search change, keeping the category and the wear filters. The
// item family goes back to All.
void UICloset::ReopenCurrent() {
    OnOpenCategoryGrid(nCurrKey, currHaveType, currOrderType, currDecoType, false,
                       eItemDropDownCategory::All);
}

// Flips one menu and restarts the close timer whether the menu was opened or closed. The other
// menus stay as they are until the timer hides them all.
void UICloset::ToggleSubBtn(engine::GameObject* button) {
    SoundManager::Instance().PlaySFX(eSoundID::sfx_button_touch_01);
    if (engine::GameObject* sub = Child(button, "SubBtn")) {
        sub->SetActive(!sub->ActiveInHierarchy());
    }
    ResetDropDownBtnTimer();
}

void UICloset::OnClickWholeSearchBtn() { ToggleSubBtn(wholeSearchBtn.Get()); }
void UICloset::OnClickOrderSearchBtn() { ToggleSubBtn(orderSearchBtn.Get()); }

void UICloset::OnClickDecoSearchBtn() {
    ToggleSubBtn(decoSearchBtn.Get());
    SetDecoLabels();
}

void UICloset::OnClickPossessBtn(eHaveType type) {
    ActivateSubBtn(false);
    currHaveType = type;
    SerProssessButtonUI();
    ReopenCurrent();
}

// No caption update is needed here, unlike for the possession and accessory filters, because
// ProcessOrderBtn writes the order caption as it sorts.
void UICloset::OnClickOrderBtn(eOrderType type) {
    ActivateSubBtn(false);
    currOrderType = type;
    ReopenCurrent();
}

void UICloset::OnClickDecoBtn(eDecoType type) {
    ActivateSubBtn(false);
    currDecoType = type;
    SetDecoCaption();
    ReopenCurrent();
}

void UICloset::OnClickScopeSearchBtn() {
    SoundManager::Instance().PlaySFX(eSoundID::sfx_button_touch_01);
    UIManager::Instance().AddPopup(eUIPopup::UIPopupWearSearch, {}, false);
}

void UICloset::OnClickScopeSearchCancelBtn() {
    CancelSearchButtonUI();
    ReopenCurrent();
}

// Turns the found wears into cells, keeps them as the search list and shows those of the open
// category. isSearch has to be set before the reopening, since FillWearCells uses it to choose
// between the search list and the full category.
bool UICloset::SetSearchItem(const std::vector<TableManager::WearData>& wears) {
    if (UIReuseGrid* grid = reuseGrid.Get()) {
        grid->ClearItem(false);
    }
    searchDataList.clear();
    const DataManager& data = DataManager::Instance();
    for (const TableManager::WearData& wear : wears) {
        searchDataList.push_back(
            MakeCell(wear.id, eRewardType::Wear, data.GetUserItemCount(eUserItemType::wear, wear.id), false));
    }
    isSearch = true;
    SetSearchUI();
    ReopenCurrent();
    return true;
}

void UICloset::OnClickItemDropDownBtn() {
    if (engine::GameObject* list = itemDropDownSubObj.Get()) {
        list->SetActive(!list->ActiveInHierarchy());
    }
}

void UICloset::OnClickItemCategory(int family) {
    OnOpenCategoryGrid(nCurrKey, currHaveType, currOrderType, currDecoType, false,
                       static_cast<eItemDropDownCategory>(family));
    // Comes after the reopening because OnOpenCategoryGrid stores the family that the caption is
    // read from.
    SetItemDropDownLabel();
}

// Packs the state in the order SetData reads it. The family is passed as an int because SetData
// asks for an int at that position, and a value of another kind would read as the default. The
// list is copied, so clearing the search later does not empty the saved one, though both share the
// same cells.
ParameterArray UICloset::CurrentParam() const {
    float y = 0.0f;
    if (const UIReuseGrid* grid = reuseGrid.Get()) {
        if (const UIReuseScrollView* scroll = grid->m_ReuseScrollView.Get()) {
            y = scroll->Owner()->GetTransform().localPosition.y;
        }
    }
    return Utils::ToParameter(nCurrKey, currHaveType, currOrderType, currDecoType, isSearch,
                              CellList(searchDataList), y,
                              static_cast<int>(currItemDropDownCategory));
}

void UICloset::OnClickSlot(int index) {
    UIReuseGrid* grid = reuseGrid.Get();
    auto cell = grid != nullptr ? grid->GetCellData<CommonWearCompactCellData>(index) : nullptr;
    if (!cell) {
        return;
    }
    SoundManager::Instance().PlaySFX(eSoundID::sfx_button_touch_01);
    UIManager& ui = UIManager::Instance();
    // The state, including the scroll position, is stored for this page before the detail page is
    // added, so that a return can restore the same view.
    ui.SetCurrentBasePageParam(CurrentParam());
    const eUserItemType kind =
        cell->rewardType == eRewardType::Item ? eUserItemType::item : eUserItemType::wear;
    // The grid's current list goes along with the id and kind, so the detail page receives the
    // entries as filtered and sorted here.
    ui.AddUIBaseInfo(UIBaseInfo::Make(eUIPage::UIClosetItemDetail),
                     Utils::ToParameter(cell->id, kind, grid->DataList()), false);
}

void UICloset::OnClickBatchDisassembleBtn() {
    SoundManager::Instance().PlaySFX(eSoundID::sfx_button_touch_01);
    auto data = std::make_shared<UIPopupBatchDisassemble::PopupData>();
    data->popupState = UIPopupBatchDisassemble::PopupData::ePopupState::batchDisassemble;
    data->sortOrder = u'n';
    data->selectRoute = 5;
    data->selectMaking = 0;
    data->isCategoryAllSelect = false;
    UIManager::Instance().AddPopup(eUIPopup::UIPopupBatchDisassemble, Utils::ToParameter(data), true);
}

// A reply that cannot be read changes nothing. Otherwise it is applied first, and the cells then
// take their counts from the DataManager again. The list is updated in place and not filtered
// anew, so a cell whose count has dropped to 0 stays until the category is next opened.
void UICloset::DisAssembleResult(const std::string& _receiveData, bool /*bExecute*/) {
    const std::optional<DisassembleReply> reply = ClosetReplies::ReadDisassemble(_receiveData);
    if (!reply) {
        return;
    }
    std::vector<RewardInfo> rewards = ClosetReplies::ApplyDisassemble(*reply, true);
    UIManager::Instance().SetCommonRewardPopup(
        std::make_shared<std::vector<RewardInfo>>(std::move(rewards)), "common_decomposition_all");
    UIReuseGrid* grid = reuseGrid.Get();
    if (grid == nullptr || !grid->DataList()) {
        return;
    }
    const DataManager& data = DataManager::Instance();
    for (const auto& entry : *grid->DataList()) {
        if (auto cell = std::dynamic_pointer_cast<CommonWearCompactCellData>(entry)) {
            cell->count = data.GetUserItemCount(
                cell->rewardType == eRewardType::Item ? eUserItemType::item : eUserItemType::wear,
                cell->id);
        }
    }
    grid->UpdateAllCellData(false);
}

// An empty parameter list is shorter than the eight values SetData expects, so the page returns to
// its defaults: first category, no filters and no search.
void UICloset::SetJangAdviceState() {
    Show(itemDropDownSubObj, false);
    SetData({});
}
