/*
 * Lets the player pick spare copies of owned wears and either break them down for coins and
 * material or, in the stamp tour mode, hand them in as a gift. RefreshList filters the owned wears
 * into wearCntDic, which maps each listed wear to its chosen count; SetDisposeWearGrid makes a
 * cell for each entry, SortCells orders the cells and UpdatePreview totals the reward. A filter
 * change runs that whole chain, while a tap changes just the cell, its entry and the preview. Two
 * side arrays, recordAt_ and placeAt_, run parallel to wearCntDic and save lookups; they are
 * hints, checked against the wear's id before use. The OK button sends the nonzero counts, and the
 * answer goes to the page behind the popup.
 */
#include "closet/UIPopupBatchDisassemble.h"

#include "analytics/FirebaseLogManager.h"
#include "closet/ClosetUi.h"
#include "ui/IStampTourGiftTarget.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <map>

#include "closet/UICloset.h"
#include "core/SoundManager.h"
#include "core/TextFormat.h"
#include "core/TolerantConverters.h"
#include "engine/log.h"
#include "engine/settings_store.h"
#include "net/NetworkManager.h"
#include "player/DataManager.h"
#include "player/state/club/ClubRecords.h"
#include "tables/TableManager.h"
#include "tables/UtilsTables.h"
#include "tables/WearPlaceIndex.h"
#include "ui/CommonCompactWearSlot.h"
#include "ui/CommonWearCompactCellData.h"
#include "ui/IGetRoutes.h"
#include "ui/UIManager.h"

namespace {

using ClosetUi::SetLabel;
using ClosetUi::Show;

constexpr const char* kTag = "UIPopupBatchDisassemble";
// The settings keys under which the gift mode keeps its route and making filters.
constexpr const char* kGiveRouteKey = "STAMPTOUR_GIVE_GETROUTE_KEY";
constexpr const char* kGiveMakingKey = "STAMPTOUR_GIVE_CATEGORY_KEY";

// The order is that of the bits in selectMaking: entry 0 names bit 0, which OnClickIgnoreDesignMat
// receives as 1.
constexpr std::array<const char*, 3> kMaterialKeys{"contentname_UIDesign", "contentname_Reform",
                                                   "contentname_JangWorkshop"};
// The order is that of the bits in selectRoute, so moving an entry would put its name beside
// another route's toggle.
constexpr std::array<const char*, 9> kRouteKeys{
    "txt_stage_level_1",    "txt_stage_level_2",      "content_name_shop",
    "content_name_fahsionweek_shop", "contentname_UIDesign", "contentname_Reform",
    "contentname_Upcycle",  "content_name_soulmaking", "contentname_JangWorkshop"};

// Any order other than u'r' and u'c' takes the first key, as OtherOrders and SortCells also treat
// it as the default.
const char* OrderKey(char16_t order) {
    switch (order) {
        case u'r': return UIPopupBatchDisassemble::strSortKeyArr[1];
        case u'c': return UIPopupBatchDisassemble::strSortKeyArr[2];
        default: return UIPopupBatchDisassemble::strSortKeyArr[0];
    }
}

int Owned(int wearId) {
    return DataManager::Instance().GetUserItemCount(eUserItemType::wear, wearId);
}

}  // namespace

// Gives the two orders not in use, in the order the drop-down shows them. OnClickDropDownItem
// takes an index into this same list, so labels and choices agree as long as both ask here.
std::vector<char16_t> UIPopupBatchDisassemble::OtherOrders(char16_t current) {
    switch (current) {
        case u'r': return {u'n', u'c'};
        case u'c': return {u'n', u'r'};
        default: return {u'r', u'c'};
    }
}

// Reads popupData, which therefore has to be set before anything that depends on the mode.
bool UIPopupBatchDisassemble::IsGift() const {
    return popupData->popupState == PopupData::ePopupState::clubStempTour;
}

// Sets the texts for breaking down; SetData later replaces the title and the button text in gift
// mode. Label arrays and key arrays may differ in length, so each loop stops at the shorter one.
void UIPopupBatchDisassemble::OnAwake() {
    UIPopup::OnAwake();
    SetLabel(titleLbl, Text("common_decomposition_all"));
    SetLabel(disassembleBtnLabel, Text("common_decomposition"));
    SetLabel(lbUpcycleCoinDesc, Text("wear_decomposition_desc"));
    for (size_t i = 0; i < ignoreMatLabelArr.size() && i < kMaterialKeys.size(); ++i) {
        SetLabel(ignoreMatLabelArr[i], Text(kMaterialKeys[i]));
    }
    for (size_t i = 0; i < ignoreRouteLabelArr.size() && i < kRouteKeys.size(); ++i) {
        SetLabel(ignoreRouteLabelArr[i], Text(kRouteKeys[i]));
    }
    SetLabel(ignoreMatCatLabel, Text("craft_category"));
    SetLabel(ignoreRouteCatLabel, Text("common_wear_route"));
    SetLabel(selectAllLabel, Text("select_all"));
    SetLabel(categoryAllLabel, Text("select_all"));
    engine::Ref<UIPopupBatchDisassemble> self(this);
    // One check serves all compact wear slots, so it holds a reference to the popup and not a bare
    // pointer. With the popup gone it answers true, which sets no limit.
    CommonCompactWearSlot::DisposeCountCheck() = [self] {
        const UIPopupBatchDisassemble* live = self.Get();
        return live == nullptr || live->CheckChangeCount();
    };
}

// The check is shared beyond this popup, so it is emptied here before the base class tears down.
void UIPopupBatchDisassemble::OnDestroying() {
    CommonCompactWearSlot::DisposeCountCheck() = {};
    UIPopup::OnDestroying();
}

// Parameters without popup data leave the present popupData in place. The list must be refreshed
// before the grid is built, since the grid makes its cells from it.
void UIPopupBatchDisassemble::SetData(const ParameterArray& param) {
    if (const PopupDataPtr* data = UIParam::Get<PopupDataPtr>(param, 0); data != nullptr && *data) {
        popupData = *data;
    }
    if (IsGift()) {
        SetLabel(titleLbl, Text("stamptour_mission_desc_" + std::to_string(popupData->tourMissionId)));
        SetLabel(disassembleBtnLabel, Text("stamptour_mission_gift"));
        if (engine::Texture* icon = clothIconTexture.Get()) {
            icon->SetTextureName("tour_lv_stamp_small");
        }
        Show(upcycleCoinWarningObj, false);
        Show(disassembleIconObj, false);
        Show(rewardCoinObj, false);
    }
    Show(categoryAllActiveObj, popupData->isCategoryAllSelect);
    SetToggleMarks();
    RefreshList();
    SetDisposeWearGrid();
    Show(selectAllObj, isSelectAll);
    SetSortLabels();
}

// Breaking down has no limit. In gift mode a sum equal to the maximum still passes: with a maximum
// of 10, a sum of 10 gives true and 11 gives false.
bool UIPopupBatchDisassemble::CheckChangeCount() const {
    return !IsGift() || ChosenSum() < TOUR_GIFT_MAX_COUNT + 1;
}

int UIPopupBatchDisassemble::ChosenSum() const {
    int sum = 0;
    for (const auto& [wearId, count] : wearCntDic) {
        sum += count;
    }
    return sum;
}

// Bit i drives mark i: a selectMaking of 5, binary 101, shows marks 0 and 2 and hides mark 1.
void UIPopupBatchDisassemble::SetToggleMarks() {
    for (size_t i = 0; i < ignoreMatActiveObjArr.size(); ++i) {
        Show(ignoreMatActiveObjArr[i], (popupData->selectMaking & (1 << i)) != 0);
    }
    for (size_t i = 0; i < ignoreRouteActiveObjArr.size(); ++i) {
        Show(ignoreRouteActiveObjArr[i], (popupData->selectRoute & (1 << i)) != 0);
    }
}

// A wear fits a mission when it meets every condition the mission sets; a condition of 0 is not
// asked. A mission or wear missing from its table never fits.
bool UIPopupBatchDisassemble::CheckTourWear(int missionId, int wearId) {
    const TableManager& tables = TableManager::Instance();
    const auto mission = tables.clubStampTourMissionDic.find(missionId);
    const auto wear = tables.wearDataDic.find(wearId);
    if (mission == tables.clubStampTourMissionDic.end() || wear == tables.wearDataDic.end()) {
        return false;
    }
    const TableManager::ClubStampTourMission& m = mission->second;
    const TableManager::WearData& w = wear->second;
    if (m.type_id != 0 && m.type_id != w.type_id) {
        return false;
    }
    // The rank range includes both ends, so 3 to 5 takes ranks 3, 4 and 5. The upper end is looked
    // at only when the lower one is set.
    if (m.min_rank != 0 && (w.rank < m.min_rank || w.rank > m.max_rank)) {
        return false;
    }
    // Each attribute asked for may sit in either of the wear's two places: a mission asking 4 and
    // 7 takes a wear with 7 and 4, but not one with 4 and 9.
    for (int attribute : {m.attribute_1, m.attribute_2}) {
        if (attribute != 0 && attribute != w.attribute_1 && attribute != w.attribute_2) {
            return false;
        }
    }
    if (m.tag_id != 0) {
        const auto tags = Utils::GetWearTagTypeList(wearId);
        if (std::none_of(tags.begin(), tags.end(),
                         [&](const TableManager::TagTypeData& tag) { return tag.id == m.tag_id; })) {
            return false;
        }
    }
    return m.brand_id == 0 || m.brand_id == w.brand_id;
}

// Brings wearCntDic in line with the records and filters without losing choices: a wear that stays
// listed keeps its count, a new one starts at 0, and one that drops out loses its count.
void UIPopupBatchDisassemble::RefreshList() {
    const TableManager& tables = TableManager::Instance();
    const auto& routes = IGetRoutes::Get().WearRouteDic();
    const auto& records = DataManager::Instance().ServerWearDataDict;
    // Every entry left in the list is either listed again below, with its record's place, or
    // erased; an entry put in the list from outside has no place until then.
    recordAt_.resize(wearCntDic.size(), kNoPlace);
    size_t listedCount = 0;
    // Counts all records, listed or not, so that it is the record's index in the dictionary's
    // value container, where ListedOwned reads it.
    std::uint32_t at = 0;
    for (auto entry = records.begin(); entry != records.end(); ++entry, ++at) {
        const auto& [wearId, record] = *entry;
        // A wear held once has nothing to spare: its filters are not asked.
        bool listed =
            record.cnt >= 2 && (!IsGift() || CheckTourWear(popupData->tourMissionId, wearId));
        if (listed) {
            if (const auto uses = tables.usingMakingWearDic.find(wearId);
                uses != tables.usingMakingWearDic.end()) {
                // Every use of the wear must be ticked, not just one. Uses of 5 with a filter of 4
                // leave 4, which is not 5, so the wear is out; a filter of 7 leaves 5 and lets it
                // in. A wear without a row here passes.
                const int bits = static_cast<int>(uses->second);
                listed = (bits & popupData->selectMaking) == bits;
            }
        }
        if (listed) {
            if (const auto route = routes.find(wearId); route != routes.end()) {
                // The same test as for the uses, except that a wear with the fashion week event
                // bit is out whatever the filter says.
                const int bits = static_cast<int>(route->second);
                listed = (bits & kFashionWeekEvent) == 0 && (bits & popupData->selectRoute) == bits;
            }
        }
        if (listed) {
            // The insert does nothing to an entry already there, which is what keeps the player's
            // count. The record's place goes in at the same position as the entry, to hold the two
            // sequences parallel.
            const auto [kept, added] = wearCntDic.insert({wearId, 0});
            const auto place = static_cast<size_t>(kept - wearCntDic.begin());
            if (added) {
                recordAt_.insert(recordAt_.begin() + static_cast<std::ptrdiff_t>(place), at);
            } else {
                recordAt_[place] = at;
            }
            ++listedCount;
        } else {
            EraseListed(wearId);
        }
    }
    // A wear no longer owned leaves the list too. Every owned wear is now either listed or out
    // of the list, so a list no longer than the listed ones holds no other.
    if (wearCntDic.size() == listedCount) {
        return;
    }
    // The ids are gathered first and erased afterwards, because erasing from the map while walking
    // it would spoil the loop's iterators.
    std::vector<int> gone;
    for (const auto& [wearId, count] : wearCntDic) {
        if (!DataManager::Instance().ServerWearDataDict.contains(wearId)) {
            gone.push_back(wearId);
        }
    }
    for (int wearId : gone) {
        EraseListed(wearId);
    }
}

// Removing an entry moves the later ones down by one, so recordAt_ must lose the same position or
// each later place would belong to its neighbour. The position is worked out before the erase,
// after which the iterator is no longer good.
void UIPopupBatchDisassemble::EraseListed(int wearId) {
    const auto entry = wearCntDic.find(wearId);
    if (entry == wearCntDic.end()) {
        return;
    }
    const auto place = entry - wearCntDic.begin();
    wearCntDic.erase(entry);
    if (place < static_cast<std::ptrdiff_t>(recordAt_.size())) {
        recordAt_.erase(recordAt_.begin() + place);
    }
}

// Reads the owned count without a lookup when it can. The cell's m_value leads to its list entry
// and recordAt_ from there to the record; both must carry the cell's id. If the list or the
// records have moved since, the ordinary lookup answers.
int UIPopupBatchDisassemble::ListedOwned(const CommonWearCompactCellData& cell) const {
    const auto place = static_cast<size_t>(cell.m_value);
    if (place < recordAt_.size() && place < wearCntDic.size() &&
        (wearCntDic.begin() + static_cast<std::ptrdiff_t>(place))->first == cell.id) {
        const auto& records = DataManager::Instance().ServerWearDataDict.values_container();
        const std::uint32_t at = recordAt_[place];
        if (at < records.size() && records[at].first == cell.id) {
            return records[at].second.cnt;
        }
    }
    return Owned(cell.id);
}

// Writes through the cell's place when the entry there has the cell's id, and by key otherwise.
// The keyed write adds the entry if it is absent.
void UIPopupBatchDisassemble::SetListedCount(const CommonWearCompactCellData& cell, int count) {
    const auto place = static_cast<size_t>(cell.m_value);
    if (place < wearCntDic.size()) {
        if (auto entry = wearCntDic.begin() + static_cast<std::ptrdiff_t>(place);
            entry->first == cell.id) {
            entry.value() = count;
            return;
        }
    }
    wearCntDic[cell.id] = count;
}

// Gives null when the grid is missing, so the click handlers need just one test.
std::shared_ptr<CommonWearCompactCellData> UIPopupBatchDisassemble::Cell(int idx) const {
    const UIReuseGrid* grid = reuseGrid.Get();
    return grid != nullptr ? grid->GetCellData<CommonWearCompactCellData>(idx) : nullptr;
}

// Rebuilds all cells from wearCntDic and recounts totalCnt from zero. It expects RefreshList to
// have run, since the places it hands to the cells are places in that list.
void UIPopupBatchDisassemble::SetDisposeWearGrid() {
    if (CorvenaScrollBar* bar = scrollBar.Get()) {
        bar->ScrollBarHide();
    }
    UIReuseGrid* grid = reuseGrid.Get();
    if (grid == nullptr) {
        return;
    }
    grid->ClearItem(false);
    // Counts the chosen wears, not their pieces: three wears with two pieces each make 3.
    totalCnt = 0;
    engine::Ref<UIPopupBatchDisassemble> self(this);
    // The drag actions hold the scroll bar by a reference of its own, so they test the bar itself
    // and do not go through the popup.
    engine::Ref<CorvenaScrollBar> bar = scrollBar;
    if (const auto& list = grid->DataList()) {
        list->reserve(wearCntDic.size());
    }
    // The cells come from the popup's stock: a cell handed out again keeps the actions bound
    // below, the same for every cell of every listing.
    cells_.Begin();
    int place = 0;
    for (const auto& [wearId, count] : wearCntDic) {
        const auto [cell, again] = cells_.Take();
        if (again) {
            cell->ResetKeepingActions();
        } else {
            cell->slotClickAction = [self](int idx) {
                if (auto* live = self.Get()) {
                    live->OnClickWearSlot(idx);
                }
            };
            cell->changeCountAction = [self](int idx, int cnt) {
                if (auto* live = self.Get()) {
                    live->OnChangeWearCount(idx, cnt);
                }
            };
            cell->slotDragStartAction = [bar](int) {
                if (auto* live = bar.Get()) {
                    live->OnDragStart();
                }
            };
            cell->slotDragEndAction = [bar](int) {
                if (auto* live = bar.Get()) {
                    live->OnDragEnd();
                }
            };
        }
        cell->slotState = eCommonWearCompactSlotState::dispose;
        cell->rewardType = eRewardType::Wear;
        cell->id = wearId;
        cell->count = count;
        cell->isPutOn = count >= 1;
        // The place in wearCntDic, given before sorting. It travels with the cell, so a sorted
        // cell still finds its entry, its record and its slot in placeAt_.
        cell->m_value = place++;
        totalCnt += cell->isPutOn ? 1 : 0;
        grid->AddItem(cell, false);
    }
    cells_.End();
    // Sorting comes before the select-all pass because a gift has limited room, and the cells
    // nearest the top get it first.
    SortCells();
    // With select-all on, wears that have just come into the list are chosen too, while counts
    // already chosen stay. One copy is kept back: 4 owned gives 3.
    if (isSelectAll && grid->DataList()) {
        for (const auto& entry : *grid->DataList()) {
            auto* cell = static_cast<CommonWearCompactCellData*>(entry.get());
            if (cell->isPutOn) {
                continue;
            }
            int give = ListedOwned(*cell) - 1;
            // The sum is taken afresh for each cell because the previous turn may have raised it.
            // With a maximum of 10, 8 chosen and 3 to spare, the wear gives 2; once 10 is reached
            // the rest are passed over.
            if (IsGift()) {
                const int sum = ChosenSum();
                if (sum > TOUR_GIFT_MAX_COUNT - 1) {
                    continue;
                }
                give = std::min(give, TOUR_GIFT_MAX_COUNT - sum);
            }
            cell->count = give;
            cell->isPutOn = give >= 1;
            totalCnt += cell->isPutOn ? 1 : 0;
            SetListedCount(*cell, give);
        }
    }
    UpdatePreview();
    Redraw(true);
}

// Orders the cells in the grid's own list and notes each wear's index place in placeAt_ on the
// way. It does not redraw; callers do that afterwards.
void UIPopupBatchDisassemble::SortCells() {
    UIReuseGrid* grid = reuseGrid.Get();
    if (grid == nullptr || !grid->DataList()) {
        return;
    }
    // The sort keys are read once per cell: owned counts and grades, a wear missing from the
    // table keyed so that it compares equal to every other.
    const TableManager& tables = TableManager::Instance();
    WearPlaceIndex& index = WearPlaceIndex::Of(tables);
    const char16_t order = popupData->sortOrder;
    // The keys are sorted with the cells' places, and the cells moved once into their order.
    struct Keyed {
        long long key;
        bool known;
        std::uint32_t at;
    };
    ReuseCellDataList& cells = *grid->DataList();
    std::vector<Keyed> keyed;
    keyed.reserve(cells.size());
    const WearPlaceIndex::Places& places = index.All(tables);
    // Indexed by the place in wearCntDic and not by the cell's sorted position, because
    // UpdatePreview walks wearCntDic.
    placeAt_.assign(wearCntDic.size(), kNoPlace);
    for (size_t i = 0; i < cells.size(); ++i) {
        const auto* cell = static_cast<const CommonWearCompactCellData*>(cells[i].get());
        const auto found = places.find(cell->id);
        const WearPlaceIndex::Place* wear = found != places.end() ? &found->second : nullptr;
        const bool known = wear != nullptr;
        if (const auto listed = static_cast<size_t>(cell->m_value);
            known && listed < placeAt_.size()) {
            placeAt_[listed] = static_cast<std::uint32_t>(found - places.begin());
        }
        // Keys sort upwards, so the default order is by rising id. Counts and ranks are negated to
        // put the largest first: owned counts of 5 and 2 become -5 and -2, and the 5 leads.
        long long key = cell->id;
        if (order == u'c') {
            key = -static_cast<long long>(Owned(cell->id));
        } else if (order == u'r') {
            key = known ? -wear->rank : 0;
        }
        keyed.push_back({key, known, static_cast<std::uint32_t>(i)});
    }
    const auto before = [](const Keyed& a, const Keyed& b) {
        return a.known && b.known && a.key < b.key;
    };
    // A list of known wears already in order is its own stable sort, as a list reopened in the
    // order it was made is.
    const bool allKnown =
        std::all_of(keyed.begin(), keyed.end(), [](const Keyed& entry) { return entry.known; });
    if (allKnown && std::is_sorted(keyed.begin(), keyed.end(), before)) {
        return;
    }
    std::stable_sort(keyed.begin(), keyed.end(), before);
    ReuseCellDataList sorted;
    sorted.reserve(keyed.size());
    // Each key remembers its cell's old position, so the old list must stay unchanged until the
    // last cell has been moved out of it.
    for (const Keyed& entry : keyed) {
        sorted.push_back(std::move(cells[entry.at]));
    }
    cells = std::move(sorted);
}

// Label 0 shows the order in use and the labels after it the other two: for u'r' they are 'r', 'n'
// and 'c'.
void UIPopupBatchDisassemble::SetSortLabels() {
    const std::vector<char16_t> others = OtherOrders(popupData->sortOrder);
    if (!sortLabelArr.empty()) {
        SetLabel(sortLabelArr[0], Text(OrderKey(popupData->sortOrder)));
    }
    for (size_t i = 0; i < others.size() && i + 1 < sortLabelArr.size(); ++i) {
        SetLabel(sortLabelArr[i + 1], Text(OrderKey(others[i])));
    }
}

// Works from wearCntDic and not from the cells, so each change has to reach the map before this is
// called. In gift mode the label shows the mission's points for each piece times the pieces: 20
// points and 3 pieces show 60.
void UIPopupBatchDisassemble::UpdatePreview() {
    if (IsGift()) {
        const auto& missions = TableManager::Instance().clubStampTourMissionDic;
        const auto mission = missions.find(popupData->tourMissionId);
        const int exp = mission != missions.end() ? mission->second.stamp_exp : 0;
        SetLabel(clothSmallCntLabel, TextFormat::ToString(exp * ChosenSum(), "N0"));
        return;
    }
    rewardCoinCnt = 0;
    rewardClothCntDic.clear();
    const TableManager& tables = TableManager::Instance();
    const WearPlaceIndex::Places& places = WearPlaceIndex::Of(tables).All(tables);
    // Each wear's place in the index is the one its cell's sort found, while the index holds it
    // there; neighbouring wears mostly give the same material, summed before it is written.
    int clothType = 0;
    int clothSum = 0;
    bool summing = false;
    size_t listed = 0;
    for (auto entry = wearCntDic.begin(); entry != wearCntDic.end(); ++entry, ++listed) {
        const auto& [wearId, count] = *entry;
        if (count <= 0) {
            continue;
        }
        const WearPlaceIndex::Place* wear = nullptr;
        // The noted place is used only if it lies within the index and holds this wear; a place
        // that is absent or stale falls back to the lookup. A wear in neither adds nothing to the
        // reward.
        if (const std::uint32_t at = listed < placeAt_.size() ? placeAt_[listed] : kNoPlace;
            at < places.size() && (places.begin() + at)->first == wearId) {
            wear = &(places.begin() + at)->second;
        } else if (const auto found = places.find(wearId); found != places.end()) {
            wear = &found->second;
        }
        if (wear == nullptr) {
            continue;
        }
        rewardCoinCnt += count * wear->return_coin;
        // A run of one material is written when the next wear gives another. Types 1, 1, 2, 1 with
        // amounts 3, 2, 4, 1 write 5 to type 1, 4 to type 2, and after the loop 1 more to type 1,
        // making 6. The sums are added because a type can come back.
        if (summing && wear->return_cloth_type != clothType) {
            rewardClothCntDic[clothType] += clothSum;
            clothSum = 0;
        }
        // Tells a run in progress from the start, where clothType is still 0 and must not be
        // written as if it were a material.
        summing = true;
        clothType = wear->return_cloth_type;
        clothSum += count * wear->return_cloth_cnt;
    }
    // The last run has no following wear to close it, so it is written here; with nothing chosen
    // there is none.
    if (summing) {
        rewardClothCntDic[clothType] += clothSum;
    }
    // One material has a label. Amounts of the others stay in rewardClothCntDic, and the label
    // reads 0 when the shown one is not among them.
    const auto shown = rewardClothCntDic.find(kShownMaterial);
    SetLabel(clothSmallCntLabel, shown != rewardClothCntDic.end()
                                     ? TextFormat::ToString(shown->second, "N0")
                                     : std::string("0"));
    SetLabel(coinCntLabel, TextFormat::ToString(rewardCoinCnt, "N0"));
}

void UIPopupBatchDisassemble::Redraw(bool reposition) {
    if (UIReuseGrid* grid = reuseGrid.Get()) {
        grid->UpdateAllCellData(reposition);
    }
}

// A tap turns a chosen wear off, or chooses as many copies as can be spared.
void UIPopupBatchDisassemble::OnClickWearSlot(int idx) {
    auto cell = Cell(idx);
    if (!cell) {
        return;
    }
    if (cell->isPutOn) {
        cell->count = 0;
        cell->isPutOn = false;
        --totalCnt;
    } else {
        // One copy stays with the player. In gift mode the rest is cut to the room left: with a
        // maximum of 10, 8 chosen and 6 owned, 5 plus 8 is too many and 2 are given. With no room
        // left the tap changes nothing and shows a toast.
        int give = Owned(cell->id) - 1;
        if (IsGift()) {
            const int sum = ChosenSum();
            if (give + sum > TOUR_GIFT_MAX_COUNT) {
                give = TOUR_GIFT_MAX_COUNT - sum;
            }
            if (give <= 0) {
                UIManager::Instance().SetToastPopup(Text("stamptour_gift_max"));
                return;
            }
        }
        cell->count = give;
        cell->isPutOn = true;
        ++totalCnt;
    }
    // The map is written before the preview is worked out, since the preview reads its counts from
    // there.
    wearCntDic[cell->id] = cell->count;
    UpdatePreview();
    Redraw(false);
}

// Takes the count set in the slot itself and carries it to the map, the cell, totalCnt and the
// preview.
void UIPopupBatchDisassemble::OnChangeWearCount(int idx, int cnt) {
    auto cell = Cell(idx);
    if (!cell) {
        return;
    }
    const auto entry = wearCntDic.find(cell->id);
    // A report of the count already held ends here, so it does not switch off select-all below.
    if (entry != wearCntDic.end() && entry->second == cnt) {
        return;
    }
    if (IsGift() && ChosenSum() > TOUR_GIFT_MAX_COUNT) {
        UIManager::Instance().SetToastPopup(Text("stamptour_gift_max"));
    }
    wearCntDic[cell->id] = cnt;
    cell->count = cnt;
    // totalCnt moves only when the wear goes between none and some: a change from 0 to 2 adds one,
    // a change from 2 to 3 adds nothing.
    if (cnt > 0) {
        if (!cell->isPutOn) {
            ++totalCnt;
        }
        cell->isPutOn = true;
    } else if (cell->isPutOn) {
        cell->isPutOn = false;
        --totalCnt;
    }
    UpdatePreview();
    // A count set by hand means that the list is no longer simply all selected, so the mark goes
    // out without touching the other counts.
    isSelectAll = false;
    Show(selectAllObj, false);
}

// The first press chooses every spare copy, as far as a gift has room, and the next one sets all
// counts to 0. Map, cells and totalCnt change together both ways, so no regrouping or new listing
// is needed.
void UIPopupBatchDisassemble::OnClickAllSelect() {
    UIReuseGrid* grid = reuseGrid.Get();
    if (grid == nullptr || !grid->DataList()) {
        return;
    }
    if (isSelectAll) {
        isSelectAll = false;
        for (auto entry = wearCntDic.begin(); entry != wearCntDic.end(); ++entry) {
            entry.value() = 0;
        }
        for (const auto& entry : *grid->DataList()) {
            auto* cell = static_cast<CommonWearCompactCellData*>(entry.get());
            cell->count = 0;
            cell->isPutOn = false;
        }
        totalCnt = 0;
    } else {
        isSelectAll = true;
        // Kept up to date by hand in the loop below; asking ChosenSum for each cell would walk the
        // whole list every time.
        int sum = ChosenSum();
        // The owned counts are read in a loop of their own, so that their reads overlap; each
        // cell's record is the one its listing found, unless the records moved since.
        // The records lie in blocks of a few across the heap: each is asked for some cells ahead,
        // at the place of the cell that far into the list (the cells' own order unless sorted).
        const ReuseCellDataList& cells = *grid->DataList();
        const auto& records = DataManager::Instance().ServerWearDataDict.values_container();
        constexpr size_t kAhead = 8;
        std::vector<int> spares;
        spares.reserve(cells.size());
        for (size_t i = 0; i < cells.size(); ++i) {
            // Fetching ahead is a hint and changes no result, but the place must still be tested:
            // an entry may have no record place, and the last cells have none that far ahead.
            if (i + kAhead < recordAt_.size() && recordAt_[i + kAhead] < records.size()) {
                __builtin_prefetch(&records[recordAt_[i + kAhead]]);
            }
            const auto* cell = static_cast<const CommonWearCompactCellData*>(cells[i].get());
            spares.push_back(ListedOwned(*cell) - 1);
        }
        for (size_t i = 0; i < cells.size(); ++i) {
            auto* cell = static_cast<CommonWearCompactCellData*>(cells[i].get());
            const int spare = spares[i];
            // What is still to be added, not the final count: a wear with 2 chosen of 5 to spare
            // gets 3 more, and a full one gets 0 and is passed over.
            int more = cell->isPutOn ? spare - cell->count : spare;
            // With a maximum of 10 and 9 chosen, a wear with 4 to spare gets 1. The sum is then
            // 10, so the wears after it get 0 and stay as they are.
            if (IsGift() && more + sum > TOUR_GIFT_MAX_COUNT) {
                more = TOUR_GIFT_MAX_COUNT - sum;
            }
            if (more == 0) {
                continue;
            }
            // Tested before isPutOn is set on the next line; a wear that was already chosen must
            // not be counted again.
            if (!cell->isPutOn) {
                ++totalCnt;
            }
            cell->isPutOn = true;
            cell->count += more;
            SetListedCount(*cell, cell->count);
            sum += more;
        }
    }
    Redraw(false);
    UpdatePreview();
    Show(selectAllObj, isSelectAll);
}

// Only the gift mode writes its filters to the settings. In the other mode they live in popupData
// alone.
void UIPopupBatchDisassemble::StoreGiftFilters() const {
    if (IsGift()) {
        engine::Settings::SetInt(kGiveMakingKey, popupData->selectMaking);
        engine::Settings::SetInt(kGiveRouteKey, popupData->selectRoute);
    }
}

void UIPopupBatchDisassemble::OnClickIgnoreDesignMat(int val) {
    if (val < 1 || val > 3) {
        return;
    }
    // The buttons count from 1 and the bits from 0, so button 3 flips bit 2, worth 4. The range
    // test above keeps the shift from going negative or reaching a bit without a toggle.
    popupData->selectMaking ^= 1 << (val - 1);
    StoreGiftFilters();
    SetToggleMarks();
    RefreshList();
    SetDisposeWearGrid();
}

void UIPopupBatchDisassemble::OnClickIgnoreRoute(int val) {
    if (val < 1 || val > CATEGORY_COUNT) {
        return;
    }
    popupData->selectRoute ^= 1 << (val - 1);
    StoreGiftFilters();
    // One route flipped by hand ends the all-routes mark, whether the flip turned the route on or
    // off.
    popupData->isCategoryAllSelect = false;
    Show(categoryAllActiveObj, false);
    SetToggleMarks();
    RefreshList();
    SetDisposeWearGrid();
}

void UIPopupBatchDisassemble::OnClickCategoryAllSelect() {
    popupData->isCategoryAllSelect = !popupData->isCategoryAllSelect;
    Show(categoryAllActiveObj, popupData->isCategoryAllSelect);
    // A mask of the lowest CATEGORY_COUNT bits: a count of 3 would give 8 - 1 = 7, binary 111.
    // Bits above the mask are left as they are in both directions.
    constexpr int kAllRoutes = (1 << CATEGORY_COUNT) - 1;
    if (popupData->isCategoryAllSelect) {
        popupData->selectRoute |= kAllRoutes;
    } else {
        popupData->selectRoute &= ~kAllRoutes;
    }
    StoreGiftFilters();
    SetToggleMarks();
    RefreshList();
    SetDisposeWearGrid();
}

void UIPopupBatchDisassemble::OnClickDropDown() {
    isDropDownOpen = !isDropDownOpen;
    Show(dropDownActiveObj, isDropDownOpen);
}

void UIPopupBatchDisassemble::OnClickDropDownItem(int val) {
    // The index refers to the list made from the order now in use, so it is read before sortOrder
    // changes. From u'n', index 1 picks u'c'.
    const std::vector<char16_t> others = OtherOrders(popupData->sortOrder);
    if (val < 0 || val >= static_cast<int>(others.size())) {
        return;
    }
    isDropDownOpen = false;
    Show(dropDownActiveObj, false);
    popupData->sortOrder = others[static_cast<size_t>(val)];
    SetSortLabels();
    // A new order moves the cells and nothing else. The counts, the places in m_value and the
    // totals still hold, so neither the list nor the preview is made again.
    SortCells();
    Redraw(false);
}

// The popup's data is handed to the UIManager before anything is checked, so that happens even
// when nothing is chosen. With no wear chosen a notice appears and no request is sent.
void UIPopupBatchDisassemble::OnClickOkDisassembleBtn() {
    UIManager& ui = UIManager::Instance();
    ui.AddPopupDic(eUIPopup::UIPopupBatchDisassemble, Utils::ToParameter(popupData));
    if (totalCnt < 1) {
        ui.SetCommonSelectPopup(Text("common_noti"), Text("txt_cloth_count_setting_msg"), {}, {});
        return;
    }
    // The answer arrives later, so the callbacks hold a reference and do nothing if the popup has
    // gone by then.
    engine::Ref<UIPopupBatchDisassemble> self(this);
    if (!IsGift()) {
        std::map<int, int> chosen;
        // The list also holds wears with a count of 0, which are left out of the request.
        for (const auto& [wearId, count] : wearCntDic) {
            if (count != 0) {
                chosen[wearId] = count;
            }
        }
        NetworkManager::Instance().RequestBatchDispose(chosen, [self](const ParameterArray& result) {
            if (auto* live = self.Get()) {
                live->RequestBatchDisposeCallBack(UIParam::Text(result, 0));
            }
        });
        return;
    }
    tsl::ordered_map<int, int> given;
    for (const auto& [wearId, count] : wearCntDic) {
        if (count != 0) {
            given[wearId] = count;
        }
    }
    // A player without a club member record sends club id 0.
    const auto& member = DataManager::Instance().serverUserClubMember;
    NetworkManager::Instance().RequestPostClubStampTour(
        member ? member->club_id : 0, popupData->tourMissionId, given,
        [self](const ParameterArray& result) {
            if (auto* live = self.Get(); live != nullptr && !result.empty()) {
                live->GiftResult(result[0]);
            }
        });
}

// The result goes to the closet only if that is the current page; the sound and the signal to
// MissionAnswered's listeners come either way.
void UIPopupBatchDisassemble::RequestBatchDisposeCallBack(const std::string& reply) {
    SoundManager::Instance().PlaySFX(eSoundID::sfx_closet_decompose);
    if (UICloset* closet = UIManager::Instance().GetCurrentPageInstance<UICloset>()) {
        closet->DisAssembleResult(reply, true);
    }
    NetworkManager::MissionAnswered().Emit(reply);
}

// Brings the local records up to date from the answer, closes the popup and reports to the page
// behind it. An answer of another type is logged and changes nothing, leaving the popup open.
void UIPopupBatchDisassemble::GiftResult(const std::any& record) {
    const auto* data = std::any_cast<RecvStampTourPostData>(&record);
    if (data == nullptr) {
        engine::Log::Error(kTag, "the stamp tour's answer did not read");
        return;
    }
    DataManager& store = DataManager::Instance();
    for (const ServerWearData& wear : data->wear_info) {
        store.RefreshWearItem(wear);
    }
    // The answer carries the member's and the club's whole records, as the server now holds them.
    ServerUserClubMember member;
    if (data->club_member_info.is_object() && ReadGameRecord(data->club_member_info, member)) {
        store.serverUserClubMember = member;
    }
    ServerClubData club;
    if (data->club_info.is_object() && ReadGameRecord(data->club_info, club)) {
        store.serverClubData.detail = club;
    }
    // All that is needed after the close is copied or worked out before it, so nothing below
    // OnClose reads the popup's own members.
    const int missionId = popupData->tourMissionId;
    const std::vector<std::pair<int, int>> handedIn(wearCntDic.begin(), wearCntDic.end());
    int wears = 0;
    for (const auto& [wearId, count] : handedIn) {
        wears += count;
    }
    const auto& missions = TableManager::Instance().clubStampTourMissionDic;
    const auto mission = missions.find(missionId);
    // The same product as in the preview: 20 points with 3 pieces make 60. A mission missing from
    // the table gives 0.
    const int points = (mission != missions.end() ? mission->second.stamp_exp : 0) * wears;
    const ServerStampTourData tour = ServerStampTourData::Of(data->club_stamp_tour_info);
    UIPopup::OnClose();
    // The page is asked for by interface, so any current page that implements it can take the
    // result; another page is simply not told.
    if (auto* page = UIManager::Instance().GetCurrentPageInstance<IStampTourGiftTarget>()) {
        page->WearAddComplete(missionId, points, tour);
    }
    FirebaseLogManager::Instance().OnEventStampTourMission(missionId, handedIn);
}
