#pragma once
// The interior editor's rules over its working copy, apart from any page or view: what a tap on
// an inventory entry places or takes away, what the room's capacity allows, how a prop's scale,
// rotation and layer change. The editor applies an outcome to its widgets; the rules never touch
// one.

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "core/Vector3.h"
#include "player/state/room/MyspacePageData.h"

// Flags of the prop edit tool's buttons.
enum class eEditToolBtnState : int {
    DisableAll = 0,
    Delete = 1,
    Flip = 2,
    Scale = 4,
    Setting = 8,
    Rotate = 16,
};

namespace InteriorRules {

using OwnSpace = UIMyspacePageData::InteriorData::OwnSpace;

// What a placement did, for the editor to show.
struct Outcome {
    enum class Kind {
        Nothing,         // a kind the editor does not place, or nothing to take away
        Placed,          // `added` is in the room (a layered prop or a slot)
        Removed,         // a slot was emptied
        Refused,         // `toast` says why (a text key)
        CapacityNotice,  // the capacity notice: `capacityLeft` left, `cost` asked
        FocusFigure,     // a figure's entry: centre the view on `focus` (none: not placed)
    };
    Kind kind = Kind::Nothing;
    std::string toast;
    int capacityLeft = 0;
    int cost = 0;
    std::optional<MyspacePlacedPropData> added;
    // Props taken out of the room (the view removes them).
    std::vector<MyspacePlacedPropData> removed;
    // Inventory entries whose cell shows another count or mark now (-1 for an empty slot).
    std::vector<int> refreshIds;
    std::optional<MyspacePlacedPropData> focus;

    bool Changed() const { return kind == Kind::Placed || kind == Kind::Removed; }
};

inline constexpr const char* kCantPlaceAnymore = "txt_msg_cant_place_anymore";
inline constexpr const char* kJukeboxLimit = "txt_jukebox_limit_warning";
inline constexpr const char* kNoJukebox = "txt_msg_no_jukebox";

// The room level's capacity; 0 for a level without a row.
int Capacity(const OwnSpace& page);
// How much the used capacity grows when the entry is tapped: its cost less that of what it
// replaces (a background replaces the background, wall and floor; a wall the background and the
// wall; a floor the background and the floor). A tap that takes a slot's prop away, the music
// and kinds that are never placed change nothing.
int CostChange(const UIMyspacePageData& page, const MyspaceInventoryPropData& entry);

// The inventory tap: the capacity check (every kind), then the placement of its kind. `centre`
// is the room point under the screen's centre, where a new layered prop goes.
Outcome OnClickCell(OwnSpace& page, const MyspaceInventoryPropData& entry, Vector3 centre,
                    const std::string& myUserId);

// The placements of each kind; an empty entry takes that slot's prop away.
Outcome DisposeProp_Normal(OwnSpace& page, const MyspaceInventoryPropData& entry, Vector3 centre);
Outcome DisposeProp_Jukebox(OwnSpace& page, const MyspaceInventoryPropData& entry, Vector3 centre);
Outcome DisposeProp_JukeboxMusic(OwnSpace& page, const MyspaceInventoryPropData* entry,
                                 const std::string& myUserId);
Outcome DisposeProp_BG(OwnSpace& page, const MyspaceInventoryPropData* entry,
                       const std::string& myUserId);
Outcome DisposeProp_Wall(OwnSpace& page, const MyspaceInventoryPropData* entry,
                         const std::string& myUserId);
Outcome DisposeProp_Floor(OwnSpace& page, const MyspaceInventoryPropData* entry,
                          const std::string& myUserId);

// The music prop a jukebox plays (the client row whose jukebox_id is it); none without one.
std::optional<int> MusicOfJukebox(int jukeboxPropId);
// The edit tool's buttons for a selected prop; none for the music (the flags stay).
std::optional<int> EditToolFlags(const MyspacePlacedPropData& prop);

// A scale within the prop's client range (its min / 100 .. max / 100); unchanged without a row.
float ClampScale(int propId, float scale);
// Degrees reduced modulo 360 keeping their sign: 370 -> 10, -400 -> -40.
float ReduceRotation(float degrees);

// Index of the layered prop with that guid; none when it is not layered.
std::optional<size_t> FindLayable(const UIMyspacePageData& page, std::int64_t guid);
// Renumbers the layered props: index i gets layer count - i.
void RenumberLayers(UIMyspacePageData& page);
// Moves the prop of layer `prevLayer` to layer `dstLayer` by neighbour swaps (each reported
// with the two guids, upper first in list order), then renumbers. False, changing nothing, when
// either layer is outside 1..count.
bool MoveLayer(UIMyspacePageData& page, int prevLayer, int dstLayer,
               const std::function<void(std::int64_t, std::int64_t)>& onSwap = {});
// Removes a layered prop by guid and renumbers the rest; false when it is not layered.
bool RemoveLayable(UIMyspacePageData& page, std::int64_t guid);

}  // namespace InteriorRules
