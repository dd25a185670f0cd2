/*
 * Turns a tap on an inventory entry into an edit of the room's working copy plus an Outcome that
 * tells the caller what to show and redraw. OnClickCell prices the tap with CostChange, holds it
 * against Capacity, then hands over to the placement for the entry's kind, which edits a slot or
 * the layered list in place. Slots hold one prop and act as toggles; the layered list runs from
 * the top layer at index 0 down to layer 1. The layer functions rely on that order, because
 * MoveLayer finds its prop by arithmetic and not by search.
 */
#include "room/InteriorRules.h"

#include <algorithm>
#include <cmath>

#include "player/DataManager.h"
#include "tables/TableManager.h"

namespace InteriorRules {

namespace {

// Points into the table itself, or is null for an id without a row, so callers test it before
// reading.
const TableManager::MyspaceProp* PropRow(int propId) {
    const auto& props = TableManager::Instance().myspacePropDic;
    const auto row = props.find(propId);
    return row != props.end() ? &row->second : nullptr;
}

const TableManager::MyspacePropClient* ClientRow(int propId) {
    const auto& props = TableManager::Instance().myspacePropClientDic;
    const auto row = props.find(propId);
    return row != props.end() ? &row->second : nullptr;
}

// A prop without a row counts as free, which lets the sums in CostChange work without a test of
// their own.
int CostOf(int propId) {
    const TableManager::MyspaceProp* row = PropRow(propId);
    return row != nullptr ? row->cost : 0;
}

int SlotCost(const std::optional<MyspacePlacedPropData>& slot) {
    return slot ? CostOf(slot->prop_id) : 0;
}

// The -1 keeps a place in refreshIds for a slot that was empty.
int IdOf(const std::optional<MyspacePlacedPropData>& slot) {
    return slot ? slot->prop_id : -1;
}

// A prop for a slot (background, wall, floor, music): at the room's centre on layer 1.
MyspacePlacedPropData SlotProp(int propId, const std::string& myUserId) {
    return MyspacePlacedPropData(0, propId, 0.0f, 0.0f, 1.0f, 0, false, 1, myUserId);
}

// Empties a slot into the outcome: the prop leaves the view and its cell is redrawn.
void TakeOut(std::optional<MyspacePlacedPropData>& slot, Outcome& outcome) {
    // The prop is copied to the outcome before the reset destroys it. An empty slot adds nothing,
    // so callers may pass slots without looking first.
    if (slot) {
        outcome.removed.push_back(*slot);
        slot.reset();
    }
}

Outcome Removed(std::optional<MyspacePlacedPropData>& slot) {
    Outcome outcome;
    outcome.kind = Outcome::Kind::Removed;
    // The id has to be read before TakeOut empties the slot; afterwards IdOf would give -1.
    outcome.refreshIds.push_back(IdOf(slot));
    TakeOut(slot, outcome);
    return outcome;
}

Outcome Refused(const char* toast) {
    Outcome outcome;
    outcome.kind = Outcome::Kind::Refused;
    outcome.toast = toast;
    return outcome;
}

// Only the prop ids are compared. An empty slot or a null entry never matches, so a true result
// means the tap hit what is already in the slot.
bool SameProp(const std::optional<MyspacePlacedPropData>& slot,
              const MyspaceInventoryPropData* entry) {
    return slot && entry != nullptr && slot->prop_id == entry->prop_id;
}

}  // namespace

int Capacity(const OwnSpace& page) {
    if (!page.interior_data) {
        // With a capacity of 0, a tap that costs 5 in an empty room already ends in the capacity
        // notice, as 0 < 0 + 5.
        return 0;
    }
    const auto& levels = TableManager::Instance().myspaceLvDic;
    const auto level = levels.find(page.interior_data->space_lv);
    return level != levels.end() ? level->second.prop_capacity_max : 0;
}

int CostChange(const UIMyspacePageData& page, const MyspaceInventoryPropData& entry) {
    const int cost = CostOf(entry.prop_id);
    switch (entry.GetPropType()) {
        case ePropType::Furniture:
        case ePropType::Jukebox:
            return cost;
        case ePropType::Background:
            if (SameProp(page.bgProp, &entry)) {
                // Tapping the prop that is already in the slot takes it out, so its whole cost
                // comes back: a placed background of cost 30 gives -30.
                return -cost;
            }
            // Empty slots count 0. A background of cost 50 over a wall of 20 and a floor of 10
            // gives 50 - 0 - 20 - 10 = 20. The slots subtracted here must stay the ones
            // DisposeProp_BG empties.
            return cost - SlotCost(page.bgProp) - SlotCost(page.wallProp) -
                   SlotCost(page.floorProp);
        case ePropType::Wall:
            if (SameProp(page.wallProp, &entry)) {
                return -cost;
            }
            // The floor is left out because DisposeSide keeps it. A wall of cost 20 that replaces
            // a background of 50 gives -30.
            return cost - SlotCost(page.bgProp) - SlotCost(page.wallProp);
        case ePropType::Floor:
            if (SameProp(page.floorProp, &entry)) {
                return -cost;
            }
            return cost - SlotCost(page.bgProp) - SlotCost(page.floorProp);
        default:
            return 0;
    }
}

Outcome OnClickCell(OwnSpace& page, const MyspaceInventoryPropData& entry, Vector3 centre,
                    const std::string& myUserId) {
    const ePropType type = entry.GetPropType();
    const int used = page.GetCostSum();
    const int change = CostChange(page, entry);
    // Taps that lower the cost or leave it alone skip the check, so a room already over its
    // capacity can still be emptied. An exact fit passes: with capacity 100 and 90 used, a change
    // of 10 goes ahead and 15 gives the notice with 10 left.
    if (change > 0 && Capacity(page) < used + change) {
        Outcome outcome;
        outcome.kind = Outcome::Kind::CapacityNotice;
        outcome.capacityLeft = Capacity(page) - used;
        // This is the entry's full cost, not the net change that was tested above.
        outcome.cost = CostOf(entry.prop_id);
        return outcome;
    }
    switch (type) {
        case ePropType::Furniture:
            return DisposeProp_Normal(page, entry, centre);
        case ePropType::Background:
            return DisposeProp_BG(page, &entry, myUserId);
        case ePropType::Wall:
            return DisposeProp_Wall(page, &entry, myUserId);
        case ePropType::Floor:
            return DisposeProp_Floor(page, &entry, myUserId);
        case ePropType::Jukebox:
            return DisposeProp_Jukebox(page, entry, centre);
        case ePropType::JukeboxMusic:
            return DisposeProp_JukeboxMusic(page, &entry, myUserId);
        case ePropType::OwnerCharacter:
        case ePropType::OtherCharacter: {
            Outcome outcome;
            outcome.kind = Outcome::Kind::FocusFigure;
            // The list runs from the top layer down, so the uppermost match is the one focused.
            for (const MyspacePlacedPropData& prop : page.layablePropList) {
                if (prop.prop_id == entry.prop_id) {
                    outcome.focus = prop;
                    break;
                }
            }
            return outcome;
        }
        default:
            return {};
    }
}

Outcome DisposeProp_Normal(OwnSpace& page, const MyspaceInventoryPropData& entry, Vector3 centre) {
    const auto placed = std::count_if(page.layablePropList.begin(), page.layablePropList.end(),
                                      [&](const auto& p) { return p.prop_id == entry.prop_id; });
    if (!page.inventory_data) {
        return {};
    }
    const auto& list = page.inventory_data->inventory_prop_list;
    const auto owned = std::find_if(list.begin(), list.end(),
                                    [&](const auto& e) { return e.prop_id == entry.prop_id; });
    if (owned == list.end()) {
        return {};
    }
    // Copies in the room are held against copies owned: with 3 owned, the third can be placed and
    // the fourth is refused.
    if (placed >= owned->count) {
        return Refused(kCantPlaceAnymore);
    }
    // Repeated here for callers that do not come through OnClickCell. A failure gives the Nothing
    // outcome, not the capacity notice.
    if (Capacity(page) < page.GetCostSum() + CostOf(entry.prop_id)) {
        return {};
    }
    // Starting from 0 gives the first prop layer 1. Taking the highest layer and not the count
    // keeps the new prop on top even if the numbers have gaps: layers 1, 2 and 4 lead to 5.
    int top = 0;
    for (const MyspacePlacedPropData& prop : page.layablePropList) {
        top = std::max(top, prop.layer);
    }
    MyspacePlacedPropData prop(0, entry.prop_id, centre.x, centre.y, 1.0f, 0, false, top + 1, "");
    if (entry.GetPropType() == ePropType::OwnerCharacter) {
        prop.wearSetDic = WearSetByName(DataManager::Instance().wearUserDic);
    }
    // The front of the list is the top layer, so the prop with the highest number goes there; at
    // the back, the next RenumberLayers would send it to layer 1.
    page.layablePropList.insert(page.layablePropList.begin(), prop);
    page.ApplyInteriorData();
    Outcome outcome;
    outcome.kind = Outcome::Kind::Placed;
    outcome.added = prop;
    outcome.refreshIds.push_back(entry.prop_id);
    return outcome;
}

Outcome DisposeProp_Jukebox(OwnSpace& page, const MyspaceInventoryPropData& entry, Vector3 centre) {
    // The test goes by prop id: a second copy of the same jukebox is refused however many are
    // owned, while a jukebox with another id passes.
    const bool already =
        std::any_of(page.layablePropList.begin(), page.layablePropList.end(),
                    [&](const auto& p) { return p.prop_id == entry.prop_id; });
    if (already) {
        return Refused(kJukeboxLimit);
    }
    return DisposeProp_Normal(page, entry, centre);
}

Outcome DisposeProp_JukeboxMusic(OwnSpace& page, const MyspaceInventoryPropData* entry,
                                 const std::string& myUserId) {
    // Handled before the jukebox test, so the music can still be taken out when no jukebox is left
    // in the room.
    if (entry == nullptr || SameProp(page.jukeboxMusic, entry)) {
        return Removed(page.jukeboxMusic);
    }
    const bool hasJukebox = std::any_of(
        page.layablePropList.begin(), page.layablePropList.end(),
        [](const auto& p) { return p.GetPropType() == ePropType::Jukebox; });
    if (!hasJukebox) {
        return Refused(kNoJukebox);
    }
    Outcome outcome;
    outcome.kind = Outcome::Kind::Placed;
    // Collected before TakeOut clears the slot: music 7 replacing music 5 gives 7 and 5, and 7 and
    // -1 when none was set.
    outcome.refreshIds = {entry->prop_id, IdOf(page.jukeboxMusic)};
    TakeOut(page.jukeboxMusic, outcome);
    page.jukeboxMusic = SlotProp(entry->prop_id, myUserId);
    outcome.added = page.jukeboxMusic;
    page.ApplyInteriorData();
    return outcome;
}

Outcome DisposeProp_BG(OwnSpace& page, const MyspaceInventoryPropData* entry,
                       const std::string& myUserId) {
    if (entry == nullptr || SameProp(page.bgProp, entry)) {
        if (!page.bgProp) {
            // Nothing was set, so the page is not applied and its cached data is not dropped.
            return {};
        }
        Outcome outcome = Removed(page.bgProp);
        page.ApplyInteriorData();
        return outcome;
    }
    Outcome outcome;
    outcome.kind = Outcome::Kind::Placed;
    // All four ids are read while the slots are still filled; the three calls below empty them.
    outcome.refreshIds = {entry->prop_id, IdOf(page.bgProp), IdOf(page.wallProp),
                          IdOf(page.floorProp)};
    TakeOut(page.wallProp, outcome);
    TakeOut(page.floorProp, outcome);
    TakeOut(page.bgProp, outcome);
    page.bgProp = SlotProp(entry->prop_id, myUserId);
    outcome.added = page.bgProp;
    page.ApplyInteriorData();
    return outcome;
}

namespace {

// The wall and the floor share one rule: either takes a background away and keeps the other.
Outcome DisposeSide(OwnSpace& page, std::optional<MyspacePlacedPropData>& slot,
                    const MyspaceInventoryPropData* entry, const std::string& myUserId) {
    if (slot && (entry == nullptr || SameProp(slot, entry))) {
        Outcome outcome = Removed(slot);
        page.ApplyInteriorData();
        return outcome;
    }
    // Together with the test above this covers every null entry, so the code below can read entry
    // without another check. The kind stays Nothing, so Changed() is false.
    if (!slot && entry == nullptr) {
        Outcome outcome;
        outcome.refreshIds.push_back(-1);
        return outcome;
    }
    Outcome outcome;
    outcome.kind = Outcome::Kind::Placed;
    outcome.refreshIds = {entry->prop_id, IdOf(page.bgProp), IdOf(slot)};
    TakeOut(page.bgProp, outcome);
    TakeOut(slot, outcome);
    // The slot is a reference into the page, so this assignment is what puts the new wall or floor
    // into the room.
    slot = SlotProp(entry->prop_id, myUserId);
    outcome.added = slot;
    page.ApplyInteriorData();
    return outcome;
}

}  // namespace

Outcome DisposeProp_Wall(OwnSpace& page, const MyspaceInventoryPropData* entry,
                         const std::string& myUserId) {
    return DisposeSide(page, page.wallProp, entry, myUserId);
}

Outcome DisposeProp_Floor(OwnSpace& page, const MyspaceInventoryPropData* entry,
                          const std::string& myUserId) {
    return DisposeSide(page, page.floorProp, entry, myUserId);
}

// Searches the whole client table, as it is keyed by another id, and stops at the first row that
// names this jukebox.
std::optional<int> MusicOfJukebox(int jukeboxPropId) {
    for (const auto& [id, row] : TableManager::Instance().myspacePropClientDic) {
        if (row.jukebox_id == jukeboxPropId) {
            return row.id;
        }
    }
    return std::nullopt;
}

std::optional<int> EditToolFlags(const MyspacePlacedPropData& prop) {
    const TableManager::MyspacePropClient* client = ClientRow(prop.prop_id);
    // Scaling and rotating have to be allowed by the client row; without a row neither button is
    // offered. Furniture that allows both gets 1 + 2 + 4 + 16 = 23.
    int allowed = 0;
    if (client != nullptr && client->isscale) {
        allowed |= static_cast<int>(eEditToolBtnState::Scale);
    }
    if (client != nullptr && client->isrotate) {
        allowed |= static_cast<int>(eEditToolBtnState::Rotate);
    }
    constexpr int kDelete = static_cast<int>(eEditToolBtnState::Delete);
    constexpr int kFlip = static_cast<int>(eEditToolBtnState::Flip);
    constexpr int kSetting = static_cast<int>(eEditToolBtnState::Setting);
    switch (prop.GetPropType()) {
        case ePropType::Furniture:
        case ePropType::Summon:
            return kDelete | kFlip | allowed;
        case ePropType::OwnerCharacter:
        case ePropType::OtherCharacter:
            return kFlip | allowed;
        case ePropType::Jukebox:
            return kDelete | kFlip | kSetting | allowed;
        case ePropType::JukeboxMusic:
            return std::nullopt;
        default:
            // Backgrounds, walls and floors end here, and whatever the client row allows is
            // dropped for them.
            return static_cast<int>(eEditToolBtnState::DisableAll);
    }
}

float ClampScale(int propId, float scale) {
    const TableManager::MyspacePropClient* client = ClientRow(propId);
    if (client == nullptr) {
        return scale;
    }
    const float lo = static_cast<float>(client->scale_range_min) / 100.0f;
    const float hi = static_cast<float>(client->scale_range_max) / 100.0f;
    // std::clamp is undefined when its upper bound is below the lower one, so a reversed range
    // collapses to its minimum: 50 and 30 give 0.5 for any scale. With 50 and 200, a scale of 2.5
    // becomes 2.0.
    return std::clamp(scale, lo, std::max(lo, hi));
}

float ReduceRotation(float degrees) {
    return std::fmod(degrees, 360.0f);
}

// The index holds only until the list is next changed; an insert, erase or swap can make it point
// at another prop.
std::optional<size_t> FindLayable(const UIMyspacePageData& page, std::int64_t guid) {
    for (size_t i = 0; i < page.layablePropList.size(); ++i) {
        if (page.layablePropList[i].guid == guid) {
            return i;
        }
    }
    return std::nullopt;
}

// Three props get layers 3, 2 and 1. MoveLayer needs this gapless numbering to turn a layer into
// an index.
void RenumberLayers(UIMyspacePageData& page) {
    const int count = static_cast<int>(page.layablePropList.size());
    for (int i = 0; i < count; ++i) {
        page.layablePropList[i].layer = count - i;
    }
}

bool MoveLayer(UIMyspacePageData& page, int prevLayer, int dstLayer,
               const std::function<void(std::int64_t, std::int64_t)>& onSwap) {
    const int count = static_cast<int>(page.layablePropList.size());
    if (prevLayer < 1 || prevLayer > count || dstLayer < 1 || dstLayer > count) {
        return false;
    }
    // Layer and index mirror each other. With 5 props, moving layer 5 to layer 2 goes from index 0
    // to index 3 in three swaps, and the props passed each move up one layer.
    int at = count - prevLayer;
    const int to = count - dstLayer;
    auto& list = page.layablePropList;
    while (at != to) {
        const int next = at < to ? at + 1 : at - 1;
        if (onSwap) {
            // Runs before the swap, with the moving prop's guid first. The callback must not
            // resize the list, since both indices are used again right after it.
            onSwap(list[at].guid, list[next].guid);
        }
        std::swap(list[at], list[next]);
        at = next;
    }
    // The swaps carry the old layer numbers along with the props, so they have to be set anew from
    // the positions.
    RenumberLayers(page);
    return true;
}

bool RemoveLayable(UIMyspacePageData& page, std::int64_t guid) {
    const std::optional<size_t> at = FindLayable(page, guid);
    if (!at) {
        return false;
    }
    page.layablePropList.erase(page.layablePropList.begin() + static_cast<std::ptrdiff_t>(*at));
    // Closes the gap the removed prop left. Storing the changed layout is left to the caller, here
    // as in MoveLayer.
    RenumberLayers(page);
    return true;
}

}  // namespace InteriorRules
