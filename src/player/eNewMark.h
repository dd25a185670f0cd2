#pragma once
// The red dots a change of the player's state earns, announced for the lobby's new-mark manager,
// which keeps them.

enum class eNewMark {
    ProfileNametag,   // a name tag was gained
    ProfileFrame,     // a profile frame was gained
    ClosetItem,       // a select ticket was gained (with its item id)
    Wear,             // a wear was gained for the first time (with its wear id)
    StyleArenaEvent,  // the academy's event reward has been played for enough
};
