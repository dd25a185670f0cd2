// The dress room's wear menu: type tabs, decoration sub-tabs, category and wear grids, the sort
// bar, remembered scroll positions, the foreign lists (search results, hints, needed wear) and
// the menu slide.

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "dressroom/DressRoomCells.h"
#include "dressroom/UIDressRoom.h"
#include "engine/tween.h"
#include "engine/widgets/panel.h"
#include "player/DataManager.h"
#include "tables/TableText.h"
#include "ui/INewMarks.h"
#include "ui/TagCellData.h"
#include "ui/UIRefs.h"

namespace {

// The type whose tab toggles the row of decoration sub-tabs instead of opening a grid;
// OnClickTypeButton and SetSearchItem branch on it before they touch a tab position.
constexpr int kDecoType = 9;
// Has the ninth tab, position 8, which the plain "id minus one" rule would give to type 9.
constexpr int kGroundType = 10;
// Highest type id that the flag loops visit, counting from 1. GetFirstHasType answers one more
// than this, 12, when no type has anything listed.
constexpr int kFirstCategories = 11;

using UIRefs::SetShown;

// A position outside the array is ignored, so a loop sized by one array can also drive its partner
// array when that one is shorter.
void ShowAt(const std::vector<engine::Ref<engine::GameObject>>& objects, int position, bool shown) {
    if (position >= 0 && position < static_cast<int>(objects.size())) {
        SetShown(objects[static_cast<size_t>(position)], shown);
    }
}

const std::vector<int>& DecoCategories() {
    // Static because the function returns a reference: the empty list has to outlive the call when
    // the table has no decoration row.
    static const std::vector<int> kNone;
    const auto& types = TableManager::Instance().typeDataDic;
    const auto deco = types.find(kDecoType);
    return deco != types.end() ? deco->second.reversion_id_list : kNone;
}

// An id with no entry reads as false, and the lookup adds nothing to the map, so callers may ask
// about ids that were never seeded.
bool Flag(const tsl::ordered_map<int, bool>& flags, int id) {
    const auto it = flags.find(id);
    return it != flags.end() && it->second;
}

// A missing record, an empty mark and "N" all mean no; every other text counts as a favourite.
bool IsFavourite(const ServerWearData* record) {
    return record != nullptr && !record->favorite_yn.empty() && record->favorite_yn != "N";
}

// The places of `keys` in the order the page's sort gives them. The keys are sorted with their
// places (the sort moves only what it compares, so the order is the one it would give the cells
// themselves).
std::vector<std::uint32_t> SortedOrder(const UIDressRoom& room,
                                       const std::vector<UIDressRoom::WearSortKey>& keys) {
    using WearSortKey = UIDressRoom::WearSortKey;
    // Each key travels with its index in `keys`. The index is never compared, so it does not act
    // as a tie-break; letting it do so would change the order of equal keys.
    std::vector<std::pair<WearSortKey, std::uint32_t>> keyed;
    keyed.reserve(keys.size());
    for (size_t i = 0; i < keys.size(); ++i) {
        keyed.emplace_back(keys[i], static_cast<std::uint32_t>(i));
    }
    // Each order is its own sort, so that its comparison is made inline.
    const auto sortBy = [&keyed](auto compare) {
        std::sort(keyed.begin(), keyed.end(), [compare](const auto& a, const auto& b) {
            // The comparers answer below, at or above zero. Testing for below zero makes equal
            // keys "not less" either way round, which std::sort requires; "<= 0" would break its
            // ordering contract.
            return compare(a.first, b.first) < 0;
        });
    };
    // Every sort type other than Newest falls to the grade order; the brand zone page has its own
    // comparison for Newest only.
    if (room.currentWearSortType != UIDressRoom::eWearSortType::Newest) {
        sortBy([](const WearSortKey& a, const WearSortKey& b) {
            return UIDressRoom::CompareGrade(a, b);
        });
    } else if (room.previewPage == eUIPage::UIBrandZoneCollection) {
        sortBy([](const WearSortKey& a, const WearSortKey& b) {
            return UIDressRoom::CompareNewestBrandZoneCloset(a, b);
        });
    } else {
        sortBy([](const WearSortKey& a, const WearSortKey& b) {
            return UIDressRoom::CompareNewest(a, b);
        });
    }
    // Entry n holds the old index of the item that now comes n-th. If keys 0, 1, 2 sort as 2, 0,
    // 1, the result is {2, 0, 1}, and callers read keys[order[n]].
    std::vector<std::uint32_t> order;
    order.reserve(keyed.size());
    for (const auto& [key, at] : keyed) {
        order.push_back(at);
    }
    return order;
}

// The marker under the chosen sort tab and the tabs' active looks.
void ShowSortLooks(UIDressRoom& room) {
    const bool newest = room.currentWearSortType == UIDressRoom::eWearSortType::Newest;
    TabButtonCmp* tab = newest ? room.tabNewestBtn.Get() : room.tabGradeBtn.Get();
    if (engine::GameObject* marker = room.currentSortNotiIcon.Get();
        marker != nullptr && tab != nullptr) {
        // Only x is copied, so the marker slides along the bar and keeps its own height.
        marker->GetTransform().localPosition.x = tab->Owner()->GetTransform().localPosition.x;
    }
    if (room.tabNewestBtn) {
        room.tabNewestBtn->SetActive(newest);
    }
    if (room.tabGradeBtn) {
        room.tabGradeBtn->SetActive(!newest);
    }
}

}  // namespace

// Types 1 to 8 map to positions 0 to 7 and type 10 to position 8. Type 9 would also come out as 8,
// so callers here divert the decoration type before asking. SetHasWearTypeUI holds the reverse
// mapping; change both together.
int UIDressRoom::TypeTabPosition(int firstCategory) const {
    return firstCategory == kGroundType ? 8 : firstCategory - 1;
}

// `ForEachListed` walks the same rule: keep the two together.
bool UIDressRoom::IsListed(const TableManager::WearData& wear) const {
    return IsListed(wear.id, wear.brand_id);
}

// The brand zone page lists the selected brand's wears whether owned or not, the ambassador page
// adds every owned wear to those, and all other pages list owned wears alone.
bool UIDressRoom::IsListed(int wearId, int brandId) const {
    switch (previewPage) {
        case eUIPage::UIBrandZoneCollection:
            return brandId == selectBrandId;
        case eUIPage::UIBrandAmbassador:
            return brandId == selectBrandId ||
                   DataManager::Instance().IsHaveUserItem(eUserItemType::wear, wearId);
        default:
            return DataManager::Instance().IsHaveUserItem(eUserItemType::wear, wearId);
    }
}

// Calls `visit` with the place and owned record of each wear the page lists. The record can be
// null on the two brand pages, since they also list wears the user does not own, so visitors must
// test it.
template <class Visit>
void UIDressRoom::ForEachListed(Visit&& visit) const {
    const TableManager& tables = TableManager::Instance();
    DataManager& data = DataManager::Instance();
    // The wears' places and grades come from the compact index rather than the wear rows.
    WearPlaceIndex& index = WearPlaceIndex::Of(tables);
    // These pages can list wears without an owned record, so a walk over the records would miss
    // them and the whole index has to be visited.
    if (previewPage == eUIPage::UIBrandZoneCollection || previewPage == eUIPage::UIBrandAmbassador) {
        for (const auto& [id, place] : index.All(tables)) {
            if (IsListed(place.id, place.brand_id)) {
                visit(place, static_cast<const ServerWearData*>(data.GetServerWearData(place.id)));
            }
        }
        return;
    }
    // Every other page lists the owned wears only: walking the owned records finds them without
    // visiting the rest of the wear table, which is most of it, and hands each wear its record.
    // The records lie in blocks of a few across the heap: each is asked for some records ahead.
    constexpr size_t kAhead = 8;
    const auto& records = data.ServerWearDataDict.values_container();
    // The size is read once and the container is held by reference, so a visitor must not add or
    // remove owned wears during the walk.
    const size_t count = records.size();
    for (size_t i = 0; i < count; ++i) {
        // The bound keeps the look-ahead inside the container near its end. Prefetching is a hint
        // to the processor and does not change which wears are visited.
        if (i + kAhead < count) {
            __builtin_prefetch(&records[i + kAhead]);
        }
        const auto& [id, record] = records[i];
        // A record can remain with a count of zero; such a wear is treated as not owned.
        if (record.cnt <= 0) {
            continue;
        }
        // A record whose id has no place in the index is passed over, as there is no type or
        // category to list it under.
        if (const WearPlaceIndex::Place* place = index.Find(tables, id)) {
            // A row keyed by another id than its own is the record of its own id.
            visit(*place, place->id == id ? &record
                                          : static_cast<const ServerWearData*>(
                                                data.GetServerWearData(place->id)));
        }
    }
}

// Rebuilds the flags that grey out tabs and category cells. It changes data only: SetHasWearTypeUI
// and SetHasWearDecoCategoryUI must run afterwards for the tabs to show the result. With
// `favoritesOnly`, a type holding no favourite counts as empty.
void UIDressRoom::SetHasWearTypeCategory(bool favoritesOnly) {
    DressroomHasWearType& flags = currentHasWearType;
    flags = DressroomHasWearType{};
    const TableManager& tables = TableManager::Instance();
    const int categories = static_cast<int>(tables.categoryDataDic.size());
    // Seeds ids from 1 up to the number of category rows. An id beyond that still works, because
    // the walk below adds its entry and Flag reads an absent one as false.
    for (int id = 1; id <= categories; ++id) {
        flags.hasWearCategoryDic[id] = false;
    }
    for (const auto& [id, row] : tables.subCategoryDataDic) {
        flags.hasWearSubCategoryDic[id] = false;
    }
    for (int type = 1; type <= kFirstCategories; ++type) {
        flags.hasWearTypeDic[type] = false;
    }
    // Neighbouring wears mostly share their type and categories: a flag is written when it moves.
    int lastType = 0;
    int lastCategory = 0;
    int lastSubCategory = 0;
    ForEachListed([&](const WearPlaceIndex::Place& wear, const ServerWearData* owned) {
        // On the brand pages `owned` may be null, and IsFavourite answers no for that, so unowned
        // wears drop out of a favourites pass.
        if (favoritesOnly && !IsFavourite(owned)) {
            return;
        }
        if (wear.type > 0 && wear.type != lastType) {
            flags.hasWearTypeDic[wear.type] = true;
            lastType = wear.type;
        }
        if (wear.category > 0 && wear.category != lastCategory) {
            flags.hasWearCategoryDic[wear.category] = true;
            lastCategory = wear.category;
        }
        if (wear.sub_category > 0 && wear.sub_category != lastSubCategory) {
            flags.hasWearSubCategoryDic[wear.sub_category] = true;
            lastSubCategory = wear.sub_category;
        }
    });
}

void UIDressRoom::SetHasWearTypeUI() {
    for (int i = 0; i < static_cast<int>(typeDisableObjArr.size()); ++i) {
        // The reverse of TypeTabPosition: position 8 stands for type 10, the others for their
        // index plus one. Type 9 is therefore never asked about here.
        ShowAt(typeDisableObjArr, i, !CheckTypeActive(i == 8 ? kGroundType : i + 1));
    }
}

void UIDressRoom::SetHasWearDecoCategoryUI() {
    const std::vector<int>& categories = DecoCategories();
    for (int i = 0; i < static_cast<int>(decoDisableObjArr.size()); ++i) {
        // Sub-tabs pair with the decoration row's category list by index. With 5 objects and 3
        // categories, the last two objects have no category and show as disabled.
        const bool has = i < static_cast<int>(categories.size()) &&
                         CheckCategoryActive(categories[static_cast<size_t>(i)]);
        ShowAt(decoDisableObjArr, i, !has);
    }
}

bool UIDressRoom::CheckTypeActive(int type) const {
    return Flag(currentHasWearType.hasWearTypeDic, type);
}
bool UIDressRoom::CheckCategoryActive(int category) const {
    return Flag(currentHasWearType.hasWearCategoryDic, category);
}
bool UIDressRoom::CheckSubCategoryActive(int subCategory) const {
    return Flag(currentHasWearType.hasWearSubCategoryDic, subCategory);
}

int UIDressRoom::GetFirstHasType() const {
    // Goes by type id, not by tab position, so the decoration type 9 is tried before type 10.
    for (int type = 1; type <= kFirstCategories; ++type) {
        if (CheckTypeActive(type)) {
            return type;
        }
    }
    return kFirstCategories + 1;
}

int UIDressRoom::GetFirstHasDecoCategory() const {
    for (int category : DecoCategories()) {
        if (CheckCategoryActive(category)) {
            return category;
        }
    }
    // Zero means none. Only ids above zero are ever flagged, so passing this on to
    // OnClickDecoCategory simply does nothing.
    return 0;
}

// Expects the has-wear flags to be filled already. If type 1 has nothing listed, the last call
// returns early and neither the tab nor the grid changes.
void UIDressRoom::SetDefaultMenu() {
    SetShown(attrSearchObj, false);
    SetShown(tagSearchObj, false);
    SetHasWearTypeUI();
    SetHasWearDecoCategoryUI();
    OnClickTypeButton(1);
}

void UIDressRoom::SetTypeTabLook(int position, bool selected) {
    // The two objects are opposite looks of one tab and are switched together, so exactly one of
    // them shows.
    ShowAt(typeActiveObjArr, position, selected);
    ShowAt(typeInActiveObjArr, position, !selected);
}

void UIDressRoom::TypeButtonReset() {
    for (int i = 0; i < static_cast<int>(typeActiveObjArr.size()); ++i) {
        SetTypeTabLook(i, false);
    }
}

void UIDressRoom::DecoCategoryButtonReset() {
    for (int i = 0; i < static_cast<int>(decoActiveObjArr.size()); ++i) {
        ShowAt(decoActiveObjArr, i, false);
        ShowAt(decoInActiveObjArr, i, true);
    }
}

// Opens a level directly when the menu is already in a browsing, search or favourites state. From
// any other step it slides the menu out first and opens the level while it is off to the side.
void UIDressRoom::OpenLevelOrSlide(std::function<void()> open) {
    using Step = DressRoomStep::eStep;
    if (isSearch || currStep == Step::none || currStep == Step::sub_favorite) {
        open();
        return;
    }
    // Set before the slide because OnChangedWearList records scroll heights only in certain steps,
    // this one among them. Further clicks also take the direct path above from now on.
    currStep = Step::none;
    // The slide finishes after this call has returned, and the page may be gone by then, so the
    // callback holds a Ref and checks it instead of capturing `this`.
    engine::Ref<UIDressRoom> self(this);
    CoMenuMove([self, open = std::move(open)] {
        UIDressRoom* live = self.Get();
        if (live == nullptr) {
            return;
        }
        if (!live->subButtonLabelArr.empty() && live->subButtonLabelArr[0]) {
            // Puts back the label that SetSearchItem and SetNeedAndHintWear changed to the
            // searching text.
            live->subButtonLabelArr[0]->SetText(Text("dressroom_search"));
        }
        live->ActiveAllSubButton(false);
        open();
    });
}

void UIDressRoom::OnClickTypeButton(int firstCategory) {
    // A greyed tab still receives clicks; this is where they are refused, going by the same flags
    // that greyed it.
    if (!CheckTypeActive(firstCategory)) {
        return;
    }
    // Only the row opens or closes. The selected tab and the grid stay as they are until a
    // decoration category is picked.
    if (firstCategory == kDecoType) {
        SetDecoCategoryOpen(!decoCategoryOpen);
        return;
    }
    HidePoseButton();
    // Both rows are cleared because a selection may sit in either one: a type tab or a decoration
    // sub-tab.
    TypeButtonReset();
    DecoCategoryButtonReset();
    // The tab changes its look at once, while the grid may have to wait for the slide in
    // OpenLevelOrSlide.
    SetTypeTabLook(TypeTabPosition(firstCategory), true);
    engine::Ref<UIDressRoom> self(this);
    OpenLevelOrSlide([self, firstCategory] {
        if (UIDressRoom* live = self.Get()) {
            live->SetDressroomType(firstCategory);
        }
    });
}

void UIDressRoom::SetDecoCategoryOpen(bool open) {
    decoCategoryOpen = open;
    if (engine::GameObject* row = decoCategoryRow.Get()) {
        row->SetActive(open);
    }
}

// Selects a sub-tab and opens its category. The pose button needs no handling here, since
// SetDressroomCategory hides it when the level opens.
void UIDressRoom::OnClickDecoCategory(int category) {
    if (!CheckCategoryActive(category)) {
        return;
    }
    TypeButtonReset();
    const std::vector<int>& categories = DecoCategories();
    for (int i = 0; i < static_cast<int>(decoActiveObjArr.size()); ++i) {
        // Compared by id at the same index as in the table's list, so objects beyond the list's
        // end get the inactive look.
        const bool selected = i < static_cast<int>(categories.size()) &&
                              categories[static_cast<size_t>(i)] == category;
        ShowAt(decoActiveObjArr, i, selected);
        ShowAt(decoInActiveObjArr, i, !selected);
    }
    engine::Ref<UIDressRoom> self(this);
    OpenLevelOrSlide([self, category] {
        if (UIDressRoom* live = self.Get()) {
            live->SetDressroomCategory(category);
        }
    });
}

void UIDressRoom::HidePoseButton() {
    // The flag limits the SetPoseButtonState call to the change from shown to hidden, so every
    // entry point can call this freely.
    if (isShowPoseButton) {
        isShowPoseButton = false;
        SetPoseButtonState(0, false);
    }
}

// The grid steps start alike: the saved grid is dropped and the title and step follow the pick.
void UIDressRoom::EnterGridStep(eMenuTitleType title, int id, eWearGridStep step) {
    // Has to come first: it stores the scroll height of the list being left, under the slot still
    // held in _currSavedScrollWearType. The fill that follows overwrites that slot.
    ResetOriginGrid();
    SetMenuTitle(title, id);
    currGridNum = id;
    currGridStep = step;
}

// A type with categories opens the grid of categories; one without goes straight to its wears.
// SetDressroomCategory makes the same choice one level down.
void UIDressRoom::SetDressroomType(int type) {
    EnterGridStep(eMenuTitleType::Type, type, eWearGridStep::type);
    const auto& types = TableManager::Instance().typeDataDic;
    const auto row = types.find(type);
    if (row == types.end() || row->second.reversion_id_list.empty()) {
        ShowTypeWearGrid(type);
    } else {
        OpenCategoryGrid(type);
    }
}

void UIDressRoom::SetDressroomCategory(int category) {
    HidePoseButton();
    EnterGridStep(eMenuTitleType::Category, category, eWearGridStep::category);
    const auto& categories = TableManager::Instance().categoryDataDic;
    const auto row = categories.find(category);
    // A category missing from the table is treated like one without sub-categories, so the wear
    // grid opens and shows whatever matches the id.
    if (row == categories.end() || row->second.reversion_id_list.empty()) {
        ShowCategoryWearGrid(category);
    } else {
        OpenSubCategoryGrid(category);
    }
}

void UIDressRoom::SetDressroomSubCategory(int subCategory) {
    HidePoseButton();
    EnterGridStep(eMenuTitleType::SubCategory, subCategory, eWearGridStep::subcategory);
    ShowSubCategoryWearGrid(subCategory);
}

// Fills the grid with category or sub-category cells. `highlight` turns a wear type row into the
// id it has at this level, or 0 when that row belongs under another parent.
void UIDressRoom::FillBaseCells(const std::vector<int>& ids, int slotState,
                                const std::function<int(const TableManager::WearTypeIdData&)>& highlight) {
    if (scrollBar) {
        scrollBar->ScrollBarHide();
    }
    // These cells are not a wear list. With the slot set to none, OnChangedWearList will not store
    // this grid's scroll height as that of a wear slot.
    SetCurrSavedScrollWearType(eWearType::none);
    UIReuseGrid* grid = reuseGrid.Get();
    if (grid == nullptr) {
        return;
    }
    grid->ClearItem(false);
    grid->GridPrefabChange(baseSlot, static_cast<int>(baseSlotSize.x),
                           static_cast<int>(baseSlotSize.y), 1);
    const TableManager& tables = TableManager::Instance();
    // The ambassador brand's condition slots carry the highlight.
    std::vector<int> highlighted;
    // Suppose one of the brand's rows points to type 2, category 14. Opening type 2 collects 14
    // and lights that cell; opening type 3 collects 0 for the row, which marks no real category.
    if (previewPage == eUIPage::UIBrandAmbassador) {
        if (const auto rows = tables.ambassadorDressroomDetailDic.find(selectBrandId);
            rows != tables.ambassadorDressroomDetailDic.end()) {
            for (const auto& row : rows->second) {
                const auto place = tables.wearTypeIdDataDic.find(row.type_id);
                if (place != tables.wearTypeIdDataDic.end()) {
                    highlighted.push_back(highlight(place->second));
                }
            }
        }
    }
    const bool categories = slotState == UIDressRoomBaseSlot::SlotState::Category;
    for (int id : ids) {
        auto cell = std::make_shared<DressRoomBaseCellData>();
        cell->data_id = id;
        cell->slotState = slotState;
        // Cells for empty levels are still added, only inactive, so the grid keeps the same cells
        // in the same order whatever the user owns.
        cell->isActive = categories ? CheckCategoryActive(id) : CheckSubCategoryActive(id);
        cell->fxOn = std::find(highlighted.begin(), highlighted.end(), id) != highlighted.end();
        grid->AddItem(cell, false);
    }
    grid->UpdateAllCellData(true);
}

void UIDressRoom::OpenCategoryGrid(int type) {
    const auto& types = TableManager::Instance().typeDataDic;
    const auto row = types.find(type);
    // An unknown type passes an empty list instead of returning, so the previous level's cells are
    // still cleared away.
    FillBaseCells(row != types.end() ? row->second.reversion_id_list : std::vector<int>{},
                  UIDressRoomBaseSlot::SlotState::Category,
                  [type](const TableManager::WearTypeIdData& place) {
                      return place.type == type ? place.category : 0;
                  });
}

void UIDressRoom::OpenSubCategoryGrid(int category) {
    const auto& categories = TableManager::Instance().categoryDataDic;
    const auto row = categories.find(category);
    FillBaseCells(row != categories.end() ? row->second.reversion_id_list : std::vector<int>{},
                  UIDressRoomBaseSlot::SlotState::SubCategory,
                  [category](const TableManager::WearTypeIdData& place) {
                      return place.category == category ? place.sub_category : 0;
                  });
}

// Builds a single cell from an id alone. An id missing from the wear table still gets a cell, but
// never the worn mark, as there is no slot to check.
std::shared_ptr<CommonWearCompactCellData> UIDressRoom::MakeWearCell(int wearId) {
    const auto& wears = TableManager::Instance().wearDataDic;
    const auto wear = wears.find(wearId);
    return MakeWearCell(wearId, wear != wears.end() ? &wear->second : nullptr);
}

std::shared_ptr<CommonWearCompactCellData> UIDressRoom::MakeWearCell(int wearId,
                                                                    const TableManager::WearData* wear) {
    return MakeWearCell(wearId, wear != nullptr, wear != nullptr ? wear->type_id : 0);
}

// Showing and binding are separate steps so that FillWearGrid can refill a used cell without
// binding its actions again.
std::shared_ptr<CommonWearCompactCellData> UIDressRoom::MakeWearCell(int wearId, bool inTable,
                                                                    int typeId) {
    auto cell = std::make_shared<CommonWearCompactCellData>();
    ShowWearCell(*cell, wearId, inTable, typeId);
    BindWearCellActions(*cell);
    return cell;
}

void UIDressRoom::ShowWearCell(CommonWearCompactCellData& cell, int wearId, bool inTable,
                               int typeId) const {
    cell.slotState = eCommonWearCompactSlotState::dressroom;
    cell.id = wearId;
    cell.rewardType = eRewardType::Wear;
    // The brand zone page also lists wears the user does not own, and no cell there carries the
    // new mark.
    cell.newMark = previewPage != eUIPage::UIBrandZoneCollection &&
                   INewMarks::Get().CheckDressroomWearNewMark(wearId);
    if (inTable) {
        const auto& look = DataManager::Instance().wearCurrentDic;
        const auto worn = look.find(static_cast<eWearType>(typeId));
        // Worn means that the current look holds this very wear in the wear's own slot. A slot
        // absent from the look counts as empty.
        cell.isPutOn = worn != look.end() && worn->second == wearId;
    }
}

// The actions capture the page and receive the cell's index when called, never a wear id. That is
// why a reused cell can keep them while it shows another wear. Capturing the id here would make
// reused cells act on the old one.
void UIDressRoom::BindWearCellActions(CommonWearCompactCellData& cell) {
    engine::Ref<UIDressRoom> self(this);
    cell.slotClickAction = [self](int index) {
        if (UIDressRoom* live = self.Get()) {
            live->OnClickSlot(index);
        }
    };
    cell.slotPressAction = [self](int index) {
        if (UIDressRoom* live = self.Get()) {
            live->OnPressSlot(index);
        }
    };
    cell.slotReleaseAction = [self](int index) {
        if (UIDressRoom* live = self.Get()) {
            live->OnReleaseSlot(index);
        }
    };
    cell.slotDragEndAction = [self](int index) {
        if (UIDressRoom* live = self.Get()) {
            live->OnSlotDragEnd(index);
        }
    };
    cell.slotDragStartAction = [self](int index) {
        if (UIDressRoom* live = self.Get()) {
            // A drag begins from a press, so the press is released before the drag starts;
            // otherwise the press would still be open during the drag.
            live->OnReleaseSlot(index);
            live->OnSlotDragStart(index);
        }
    };
}

// Shows the listed wears that `level` accepts. It runs in a fixed order: clear, lay out, collect
// keys, sort, fill cells, restore the scroll. `slot` serves as the key both for the remembered
// scroll height and for the worn wear.
void UIDressRoom::FillWearGrid(eWearType slot,
                               const std::function<bool(const WearPlaceIndex::Place&)>& level) {
    UIReuseGrid* grid = reuseGrid.Get();
    if (grid == nullptr) {
        return;
    }
    grid->ClearItem(false);
    // From here on, leaving the list stores its scroll height under this slot, through
    // ResetOriginGrid.
    _currSavedScrollWearType = slot;
    // Resets the scroll position as part of the layout, so the remembered height can only be put
    // back after it, at the end of this method.
    SetWearSortGrid(slot);
    grid->GridPrefabChange(itemSlot, static_cast<int>(slotSize.x), static_cast<int>(slotSize.y), 1);
    // The list is chosen and ordered on its sort keys before any cell is made, and each cell is
    // then made once, in its place: the walk over the owned records stays a short loop whose reads
    // of the scattered records overlap, and no cell is moved after it is made. The keys come from
    // the wear's place and owned record at hand; a search's list holds copies, so its keys and
    // cells read the table as the sort always did.
    std::vector<WearSortKey> keys;
    std::vector<int> typeIds;  // each listed wear's slot, from its place (the table's wears only)
    const bool fromTable = !isSearch;
    // `rank` is the one the sort reads: the place's, or for a search's copy the table's.
    const auto add = [&](const WearPlaceIndex::Place& wear, const ServerWearData* owned, int rank) {
        // The favourites test comes first and accepts a null record, so an unowned wear is dropped
        // whenever the favourites filter is on.
        if ((isFavorite && !IsFavourite(owned)) || !level(wear)) {
            return;
        }
        // A wear that is not owned gets record id 0 and a false owned flag, so the comparers need
        // not look up the record.
        keys.push_back({wear.id, owned != nullptr, owned != nullptr ? owned->id : 0, rank});
        if (fromTable) {
            // Pushed in step with `keys`, so one index serves both: typeIds[at] belongs to
            // keys[at]. Any new filter must skip both or neither.
            typeIds.push_back(wear.type_id);
        }
    };
    // Only a size to reserve. On the brand pages, unowned wears can take the list past it, and the
    // vectors then grow as usual.
    const size_t expected = isSearch ? searchWearDataList.size()
                                     : DataManager::Instance().ServerWearDataDict.size();
    keys.reserve(expected);
    typeIds.reserve(fromTable ? expected : 0);
    if (isSearch) {
        DataManager& data = DataManager::Instance();
        const auto& wears = TableManager::Instance().wearDataDic;
        for (const TableManager::WearData& wear : searchWearDataList) {
            // SetSearchItem stores the search result unfiltered, so the page's own listing rule is
            // applied here as well.
            if (!IsListed(wear)) {
                continue;
            }
            const auto row = wears.find(wear.id);
            // The place is copied from the search's wear but the rank for sorting comes from the
            // table, or is 0 when the table has no such row.
            add({wear.id, wear.type_id, wear.type, wear.category, wear.sub_category, wear.rank,
                 wear.brand_id, wear.return_coin, wear.return_cloth_type, wear.return_cloth_cnt},
                data.GetServerWearData(wear.id), row != wears.end() ? row->second.rank : 0);
        }
    } else {
        ForEachListed([&add](const WearPlaceIndex::Place& wear, const ServerWearData* owned) {
            add(wear, owned, wear.rank);
        });
    }
    if (const auto& list = grid->DataList()) {
        list->reserve(keys.size());
    }
    // Cells are taken from a pool kept between fills: Begin, one Take for each listed wear, then
    // End. Keep the three together, and do not leave the method between them.
    wearCells_.Begin();
    for (std::uint32_t at : SortedOrder(*this, keys)) {
        const int wearId = keys[at].wearId;
        const auto [cell, again] = wearCells_.Take();
        // A used cell is cleared but keeps its bound actions; a fresh one has none yet and is
        // bound once.
        if (again) {
            cell->ResetKeepingActions();
        } else {
            BindWearCellActions(*cell);
        }
        // Places from the index belong to table wears and bring their slot with them, which saves
        // a lookup per cell. A search's wear may be missing from the table and is looked up.
        if (fromTable) {
            ShowWearCell(*cell, wearId, true, typeIds[at]);
        } else {
            const auto& wears = TableManager::Instance().wearDataDic;
            const auto wear = wears.find(wearId);
            const bool inTable = wear != wears.end();
            ShowWearCell(*cell, wearId, inTable, inTable ? wear->second.type_id : 0);
        }
        grid->AddItem(cell, false);
    }
    wearCells_.End();
    ShowSortLooks(*this);
    // A height is present when this slot was left earlier with no menu slide since, because slides
    // clear them all. With 300 saved, the list goes to y 300 and the clip offset to -300. The two
    // must stay opposite, so that the visible window holds still while the content moves.
    const auto saved = _savedScrollHeight.find(slot);
    if (saved != _savedScrollHeight.end() && reuseScrollView) {
        reuseScrollView->Owner()->GetTransform().localPosition.y = saved->second;
        if (scrollViewPanel) {
            scrollViewPanel->SetClipOffset({scrollViewPanel->ClipOffset().x, -saved->second});
        }
        // Ends any movement left over from before, which would otherwise carry the list away from
        // the restored height.
        reuseScrollView->StopScroll();
        grid->UpdateAllCellData(false);
    } else {
        grid->UpdateAllCellData(true);
    }
}

void UIDressRoom::ShowTypeWearGrid(int type) {
    // Levels that do not apply are passed as 0. The slot found this way keys the remembered scroll
    // and the worn wear for this list.
    FillWearGrid(TableManager::Instance().GetWearTypeId(type, 0, 0),
                 [type](const WearPlaceIndex::Place& wear) {
                     // A wear that has a category is left out, since it belongs to that category's
                     // own list.
                     return wear.type == type && wear.category == 0;
                 });
}

// Takes every wear of the category, whatever its sub-category. SetDressroomCategory comes here
// when the category has no sub-categories to choose from.
void UIDressRoom::ShowCategoryWearGrid(int category) {
    FillWearGrid(TableManager::Instance().GetWearTypeId(0, category, 0),
                 [category](const WearPlaceIndex::Place& wear) {
                     return wear.category == category;
                 });
}

void UIDressRoom::ShowSubCategoryWearGrid(int subCategory) {
    FillWearGrid(TableManager::Instance().GetWearTypeId(0, 0, subCategory),
                 [subCategory](const WearPlaceIndex::Place& wear) {
                     return wear.sub_category == subCategory;
                 });
}

// Lays the menu out for a wear list: sort bar shown, a lower list window and the worn wear on
// display. ApplyOriginLayout is its counterpart for the other grids and undoes what is set here.
void UIDressRoom::SetWearSortGrid(eWearType slot) {
    engine::Ref<UIDressRoom> self(this);
    const auto onSort = [self](int sortType) {
        if (UIDressRoom* live = self.Get()) {
            live->OnClickWearSortButton(sortType);
        }
    };
    if (tabNewestBtn) {
        tabNewestBtn->Init(1, Text("txt_new"), onSort);
    }
    if (tabGradeBtn) {
        tabGradeBtn->Init(2, Text("txt_grade"), onSort);
    }
    SetShown(wearSortButtonObj, true);
    SetShown(stageRecentBtnObj, false);
    SetShown(stageBestBtnObj, false);
    if (engine::GameObject* bar = sortDecoBar.Get()) {
        bar->GetTransform().localPosition.y = -31.7f;
    }
    if (scrollBar) {
        scrollBar->SetSliderHeight(wearScrollBarSize);
        scrollBar->Owner()->GetTransform().localPosition = {0.0f, wearScrollBarY};
    }
    // Height of the list window before the part below the screen is cut; the holder and grid
    // positions below are worked out from it.
    const float h = _isHint ? 1150.0f : 890.0f;
    if (engine::Panel* panel = scrollViewPanel.Get()) {
        panel->Owner()->GetTransform().localPosition = {};
        ClipWearList(*panel, 166.0f, h);
    }
    if (engine::GameObject* holder = panelHolder.Get()) {
        // With the window at 890 this gives (890 - 1280) / 2 + 10 = -185, and with 1150 it gives
        // -55.
        holder->GetTransform().localPosition = {-80.0f, (h - 1280.0f) / 2.0f + 10.0f};
    }
    if (engine::GameObject* grid = gridObj.Get()) {
        // Half the uncut height puts the grid's origin on the window's top edge: 445 for 890, 575
        // for 1150. ClipWearList keeps that edge in place, so the two agree.
        grid->GetTransform().localPosition = {-84.5f, h / 2.0f};
    }
    if (reuseScrollView) {
        reuseScrollView->ResetPosition();
    }
    // Zero tells SetEquipedWearUI that nothing is worn: either the list has no slot, or the
    // current look has nothing in it.
    int worn = 0;
    if (slot != eWearType::none) {
        const auto& look = DataManager::Instance().wearCurrentDic;
        if (const auto entry = look.find(slot); entry != look.end()) {
            worn = entry->second;
        }
    }
    SetEquipedWearUI(worn);
}

void UIDressRoom::ClipWearList(engine::Panel& panel, float width, float height) {
    // The top edge stays where the layout puts it; only the part below the screen goes.
    panel.SetClipRegion({0.0f, kWearListBelowScreen / 2.0f},
                        {width, height - kWearListBelowScreen});
}

// The layout for grids without a sort bar. Its fixed numbers follow the formulas of
// SetWearSortGrid with a height of 1130: (1130 - 1280) / 2 + 10 = -65 for the holder and 1130 / 2
// = 565 for the grid. Change the height and both must follow.
void UIDressRoom::ApplyOriginLayout() {
    SetShown(wearSortButtonObj, false);
    SetShown(stageRecentBtnObj, false);
    SetShown(stageBestBtnObj, false);
    if (engine::GameObject* bar = sortDecoBar.Get()) {
        bar->GetTransform().localPosition.y = 0.0f;
    }
    if (scrollBar) {
        scrollBar->SetSliderHeight(wearScrollBarSize);
        scrollBar->Owner()->GetTransform().localPosition = {0.0f, wearScrollBarY};
    }
    if (reuseScrollView) {
        reuseScrollView->SetEnabled(true);
        reuseScrollView->ResetPosition();
    }
    if (engine::Panel* panel = scrollViewPanel.Get()) {
        panel->Owner()->GetTransform().localPosition = {};
        ClipWearList(*panel, 164.0f, 1130.0f);
        // Clears the offset that a restored scroll height may have left on the panel; without this
        // the next grid would be clipped in the wrong place.
        panel->SetClipOffset({0.0f, 0.0f});
    }
    if (engine::GameObject* holder = panelHolder.Get()) {
        holder->GetTransform().localPosition = {-80.0f, -65.0f};
    }
    if (engine::GameObject* grid = gridObj.Get()) {
        grid->GetTransform().localPosition = {-80.0f, 565.0f};
    }
    SetShown(objEquipedWear, false);
    SetShown(objNoneEquipedWearSlot, false);
}

// The order matters: ApplyOriginLayout resets the scroll view, so the height has to be recorded
// before it runs.
void UIDressRoom::ResetOriginGrid() {
    OnChangedWearList();
    ApplyOriginLayout();
}

// Records the height of the wear list on screen, if it is one worth returning to. Despite the name
// it does not touch the list itself.
void UIDressRoom::OnChangedWearList() {
    using Step = DressRoomStep::eStep;
    // Hint and needed-wear lists run in their own step and are turned away here, since they mix
    // wears of several slots.
    if (currStep != Step::none && currStep != Step::search && currStep != Step::sub_favorite) {
        return;
    }
    // None marks a grid that is not the wear list of one slot. The skin slot is left out too, so
    // its list opens without a remembered height.
    if (_currSavedScrollWearType == eWearType::none || _currSavedScrollWearType == eWearType::skin ||
        !reuseScrollView) {
        return;
    }
    _savedScrollHeight[_currSavedScrollWearType] =
        reuseScrollView->Owner()->GetTransform().localPosition.y;
}

void UIDressRoom::ClearSavedScrollHeight() { _savedScrollHeight.clear(); }

void UIDressRoom::SetCurrSavedScrollWearType(eWearType slot) { _currSavedScrollWearType = slot; }

// Sorts the cells already in the grid, building their keys from the cells themselves. The grid is
// not redrawn: the caller has to update its cells afterwards.
void UIDressRoom::SortWear() {
    std::vector<WearSortKey> keys;
    if (const UIReuseGrid* grid = reuseGrid.Get(); grid != nullptr && grid->DataList()) {
        // Each cell's wear is looked up once, not at every comparison.
        keys.reserve(grid->DataList()->size());
        for (const auto& item : *grid->DataList()) {
            const auto* cell = dynamic_cast<const CommonWearCompactCellData*>(item.get());
            // A cell of another kind gets a default key rather than being skipped, so that the
            // keys and the cells keep the same count and the same indexes.
            keys.push_back(cell != nullptr ? SortKeyOf(*cell) : WearSortKey{});
        }
    }
    SortWear(keys);
}

// `keys` must hold one key per cell in the list's present order. Only the count is checked, so
// keys of another list with the same length would sort the cells wrongly.
void UIDressRoom::SortWear(const std::vector<WearSortKey>& keys) {
    UIReuseGrid* grid = reuseGrid.Get();
    if (grid != nullptr && grid->DataList() && grid->DataList()->size() != keys.size()) {
        // This cannot go back and forth for ever: the other overload builds exactly one key per
        // cell, so the counts match the second time.
        SortWear();  // keys of another list: made afresh from this one
        return;
    }
    if (grid != nullptr && grid->DataList()) {
        // The cells are moved once, into the order their keys sort to.
        ReuseCellDataList& list = *grid->DataList();
        ReuseCellDataList sorted;
        sorted.reserve(list.size());
        for (std::uint32_t at : SortedOrder(*this, keys)) {
            // The order names each old index exactly once, so no cell is moved from twice and none
            // is lost.
            sorted.push_back(std::move(list[at]));
        }
        list = std::move(sorted);
    }
    ShowSortLooks(*this);
}

// Starts a search: the has-wear flags are taken from the results instead of the page's whole
// listing, then the menu slides and opens the first type with a result.
void UIDressRoom::SetSearchItem(const std::vector<TableManager::WearData>& list) {
    DressroomHasWearType& flags = currentHasWearType;
    flags = DressroomHasWearType{};
    HidePoseButton();
    for (int id = 1; id <= 29; ++id) {
        flags.hasWearCategoryDic[id] = false;
        flags.hasWearSubCategoryDic[id] = false;
    }
    for (int type = 1; type <= kFirstCategories; ++type) {
        flags.hasWearTypeDic[type] = false;
    }
    for (const TableManager::WearData& wear : list) {
        // The same test as in FillWearGrid, so that a tab is not lit for a result which its list
        // would then leave out.
        if (!IsListed(wear)) {
            continue;
        }
        if (wear.type > 0) {
            flags.hasWearTypeDic[wear.type] = true;
        }
        if (wear.category > 0) {
            flags.hasWearCategoryDic[wear.category] = true;
        }
        if (wear.sub_category > 0) {
            flags.hasWearSubCategoryDic[wear.sub_category] = true;
        }
    }
    // Copied because the lists are filled after the slide and again on each later tab click, long
    // after the caller's list may be gone.
    searchWearDataList = list;
    isSearch = true;
    isFavorite = false;
    TypeButtonReset();
    DecoCategoryButtonReset();
    ActiveSubButton(eSubBtn::search);
    if (!subButtonLabelArr.empty() && subButtonLabelArr[0]) {
        subButtonLabelArr[0]->SetText(Text("searching_wear"));
    }
    currStep = DressRoomStep::eStep::search;
    engine::Ref<UIDressRoom> self(this);
    CoMenuMove([self] {
        UIDressRoom* live = self.Get();
        if (live == nullptr) {
            return;
        }
        // The tabs are greyed while the menu is off to the side, so the change from the old flags
        // to the new is not seen.
        live->SetHasWearTypeUI();
        live->SetHasWearDecoCategoryUI();
        live->DecoCategoryButtonReset();
        const int type = live->GetFirstHasType();
        // No result falls under any type, so no tab is selected and no list is opened.
        if (type > kFirstCategories) {
            return;
        }
        // A decoration result cannot go through its type tab, which would merely toggle the row.
        // Its first category is opened directly and the row is then set open explicitly.
        if (type != kDecoType) {
            live->TypeButtonReset();
            live->SetTypeTabLook(live->TypeTabPosition(type), true);
            live->SetDressroomType(type);
        } else {
            // With isSearch set, OpenLevelOrSlide runs the open at once, so this does not start a
            // second slide from within the first.
            live->OnClickDecoCategory(live->GetFirstHasDecoCategory());
            live->SetDecoCategoryOpen(true);
        }
    });
}

// Lists whole sets after a slide. The cells are set cells, so none of the wear list's sorting,
// favourites or scroll memory applies.
void UIDressRoom::SetSearchSet(const std::vector<int>& setIds) {
    currStep = DressRoomStep::eStep::search;
    TypeButtonReset();
    DecoCategoryButtonReset();
    ActiveSubButton(eSubBtn::search);
    engine::Ref<UIDressRoom> self(this);
    // The ids are captured by value because the caller's vector may no longer exist when the slide
    // has finished.
    CoMenuMove([self, setIds] {
        UIDressRoom* live = self.Get();
        if (live == nullptr || !live->reuseGrid) {
            return;
        }
        live->ResetOriginGrid();
        UIReuseGrid* grid = live->reuseGrid.Get();
        grid->ClearItem(false);
        grid->GridPrefabChange(live->setSlot, static_cast<int>(live->slotSize.x),
                               static_cast<int>(live->slotSize.y), 1);
        for (int id : setIds) {
            auto cell = std::make_shared<DressRoomSetCellData>();
            cell->set_id = id;
            grid->AddItem(cell, false);
        }
        grid->UpdateAllCellData(true);
    });
}

// Shows what was searched for: tag chips in a grid of their own, or attribute slots. It does not
// run a search and leaves the wear grid alone.
void UIDressRoom::SetSearchTypeData(bool isTagSearch, const std::vector<int>& ids) {
    if (isTagSearch) {
        if (UIReuseGrid* chips = tagSearchReuseGrid.Get()) {
            chips->ClearItem(false);
            const auto& tags = TableManager::Instance().tagTypeDataDic;
            for (int id : ids) {
                // An id without a row in the tag table gets no chip and leaves no gap.
                if (const auto tag = tags.find(id); tag != tags.end()) {
                    chips->AddItem(std::make_shared<TagCellData>(tag->second), false);
                }
            }
            chips->UpdateAllCellData(true);
        }
        SetShown(tagSearchObj, true);
    } else {
        // Hidden first, so that a shorter search does not keep an old attribute: after two ids, a
        // search with one shows slot 0 and leaves slot 1 hidden. Ids beyond the number of slots
        // are not shown.
        for (size_t i = 0; i < 2 && i < attrSlotArr.size(); ++i) {
            if (attrSlotArr[i]) {
                attrSlotArr[i]->Owner()->SetActive(false);
            }
        }
        for (size_t i = 0; i < ids.size() && i < attrSlotArr.size(); ++i) {
            if (attrSlotArr[i]) {
                attrSlotArr[i]->Owner()->SetActive(true);
                attrSlotArr[i]->SetAttribute(ids[i]);
            }
        }
        SetShown(attrSearchObj, true);
    }
}

// Shows a given list of wears in one grid, owned or not and whatever their types. The listing rule
// and the favourites filter are not applied to it.
void UIDressRoom::SetNeedAndHintWear(const std::vector<TableManager::WearData>& list, bool isHint) {
    SetShown(attrSearchObj, false);
    SetShown(tagSearchObj, false);
    // Kept in the page rather than in the callback, so the grid shows whichever list is stored
    // here when the slide has finished.
    needAndHintWearDataList = list;
    currStep = DressRoomStep::eStep::hint;
    isFavorite = false;
    isSearch = false;
    if (!subButtonLabelArr.empty() && subButtonLabelArr[0]) {
        subButtonLabelArr[0]->SetText(Text("searching_wear"));
    }
    SetCurrSavedScrollWearType(eWearType::none);
    // Rebuilds the flags from the page's listing, as an earlier search may have narrowed them to
    // its results. It must run before the two calls that grey the tabs.
    SetHasWearTypeCategory(false);
    SetHasWearTypeUI();
    SetHasWearDecoCategoryUI();
    TypeButtonReset();
    DecoCategoryButtonReset();
    ActiveSubButton(eSubBtn::search);
    engine::Ref<UIDressRoom> self(this);
    CoMenuMove([self] {
        UIDressRoom* live = self.Get();
        if (live == nullptr || !live->reuseGrid) {
            return;
        }
        live->ResetOriginGrid();
        UIReuseGrid* grid = live->reuseGrid.Get();
        grid->ClearItem(false);
        grid->GridPrefabChange(live->itemSlot, static_cast<int>(live->slotSize.x),
                               static_cast<int>(live->slotSize.y), 1);
        for (const TableManager::WearData& wear : live->needAndHintWearDataList) {
            const ServerWearData* owned = DataManager::Instance().GetServerWearData(wear.id);
            // For an owned wear the id comes from its record, otherwise from the given row.
            grid->AddItem(live->MakeWearCell(owned != nullptr ? owned->wear_id : wear.id), false);
        }
        // The cells went in by the given list's order; sorting comes before the update so that the
        // grid is drawn in its final order.
        live->SortWear();
        grid->UpdateAllCellData(true);
    });
    // Runs straight away, while the menu is still sliding out; the grid changes only once it is
    // out.
    SetMenuTitle(isHint ? eMenuTitleType::Hint : eMenuTitleType::NeedWear, 0);
}

// What `id` means depends on `type`: a row id for the first three, a sub-button number for
// SubButton, and unused for the last two.
void UIDressRoom::SetMenuTitle(eMenuTitleType type, int id) {
    const TableManager& tables = TableManager::Instance();
    std::string key;
    switch (type) {
        case eMenuTitleType::Type:
            if (const auto row = tables.typeDataDic.find(id); row != tables.typeDataDic.end()) {
                key = row->second.language_id;
            }
            break;
        case eMenuTitleType::Category:
            if (const auto row = tables.categoryDataDic.find(id);
                row != tables.categoryDataDic.end()) {
                key = row->second.language_id;
            }
            break;
        case eMenuTitleType::SubCategory:
            if (const auto row = tables.subCategoryDataDic.find(id);
                row != tables.subCategoryDataDic.end()) {
                key = row->second.language_id;
            }
            break;
        case eMenuTitleType::SubButton:
            key = GetSubButtonTitleKey(static_cast<eSubBtn>(id));
            break;
        case eMenuTitleType::Hint:
            key = "dressroom_hint";
            break;
        case eMenuTitleType::NeedWear:
            key = "txt_stage_dressroom_needcloth";
            break;
    }
    if (menuTitleLabel) {
        // An id without a row leaves the key empty, and the title is then blanked instead of
        // keeping the previous level's name.
        menuTitleLabel->SetText(key.empty() ? "" : Text(key));
    }
}

void UIDressRoom::SetAllSubButtonLooks(bool on, bool includeReset) {
    for (int i = 0; i < static_cast<int>(subButtonObjArr.size()); ++i) {
        // The undo button is skipped in every case, so its look has to be managed elsewhere. The
        // reset button joins in only when asked.
        if (i == static_cast<int>(eSubBtn::undo) ||
            (!includeReset && i == static_cast<int>(eSubBtn::reset))) {
            continue;
        }
        engine::GameObject* button = subButtonObjArr[static_cast<size_t>(i)].Get();
        if (button == nullptr) {
            continue;
        }
        // The two looks are child objects found by name, so renaming them in the layout would
        // silently stop the switching.
        if (engine::GameObject* enable = button->FindChild("Enable")) {
            enable->SetActive(on);
        }
        if (engine::GameObject* disable = button->FindChild("Disable")) {
            disable->SetActive(!on);
        }
    }
}

void UIDressRoom::ActiveAllSubButton(bool on) { SetAllSubButtonLooks(on, true); }

void UIDressRoom::ActiveSubButton(eSubBtn selected) {
    // Turns the others off before the chosen one goes on; the reverse order would switch the
    // chosen one off again. The reset button keeps its look unless it is the one selected.
    SetAllSubButtonLooks(false, false);
    const auto i = static_cast<size_t>(selected);
    if (i < subButtonObjArr.size() && subButtonObjArr[i]) {
        engine::GameObject* button = subButtonObjArr[i].Get();
        if (engine::GameObject* enable = button->FindChild("Enable")) {
            enable->SetActive(true);
        }
        if (engine::GameObject* disable = button->FindChild("Disable")) {
            disable->SetActive(false);
        }
    }
}

void UIDressRoom::SearchPopupClose() {
    // During a search the search button has to stay lit after the popup closes; without one, there
    // is nothing left to mark.
    if (!isSearch) {
        ActiveAllSubButton(false);
    }
}

void UIDressRoom::CheckIsShowButton() {
    HidePoseButton();
}

// Runs `action` while the menu is off to the side, so the grid can be rebuilt out of view. It
// returns before the action runs, so callers must put work that depends on the result inside the
// action.
void UIDressRoom::CoMenuMove(std::function<void()> action) {
    StartRoutine(CoMenuMoveRoutine(std::move(action)));
}

// `action` is taken by value so that it lives in the routine itself across the waits; a reference
// would dangle once CoMenuMove returned.
engine::Routine UIDressRoom::CoMenuMoveRoutine(std::function<void()> action) {
    // A count rather than a flag, because one slide can start while another is still under way.
    ++menuMoves_;
    // Cleared together with the heights: if the old slot stayed, a ResetOriginGrid inside the
    // action would store the old list's height again.
    SetCurrSavedScrollWearType(eWearType::none);
    ClearSavedScrollHeight();
    co_await CoMenuMoveRight();
    if (action) {
        action();
    }
    // Started but not waited for. The count drops one frame later, while the menu is still sliding
    // back, so zero does not mean that the menu has come to rest.
    StartRoutine(CoMenuMoveLeft());
    co_await engine::NextFrame{};
    --menuMoves_;
}

engine::Routine UIDressRoom::CoMenuMoveRight() {
    engine::GameObject* menu = movableObject.Get();
    // Without a menu object the routine ends at once, and the action still runs.
    if (menu == nullptr) {
        co_return;
    }
    // The target is measured from the home position, not from where the menu is now, so
    // overlapping or repeated slides never push it further than 500 out.
    engine::TweenPosition* slide = engine::TweenPosition::Begin(
        *menu, 0.22f, {menuHome_.x + 500.0f, menu->GetTransform().localPosition.y});
    // A missing tween counts as finished; otherwise the wait would never end and the action would
    // never run.
    co_await engine::WaitUntil{[slide] { return slide == nullptr || !slide->IsPlaying(); }};
}

engine::Routine UIDressRoom::CoMenuMoveLeft() {
    engine::GameObject* menu = movableObject.Get();
    if (menu == nullptr) {
        co_return;
    }
    // Returns to the stored home x and keeps the present y, so a slide cut short still ends in the
    // right column.
    engine::TweenPosition::Begin(*menu, 0.22f,
                                 {menuHome_.x, menu->GetTransform().localPosition.y});
    co_return;
}
