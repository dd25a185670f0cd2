#pragma once
// Red-dot flags that pages check before drawing a mark and release after a visit. Each flag is
// one int of the settings store: 1 shows the mark, 0 (or no key) does not.

#include <string>

#include "core/MonoSingleton.h"

// Keeps the base's hooks: its Init and Clear do nothing.
class CorvenaNewMarkManager : public MonoSingleton<CorvenaNewMarkManager> {
public:
    // "wear_new_mark_<id>": the wear is new in the dress room.
    void SetWearNewMark(int wearId, bool isActive);
    // "item_new_mark_<id>": a select ticket is new in the closet.
    void SetClosetItemNewMark(int itemId, bool isActive);
    // "profileFrame_newmark" and "profileNametag_newmark": a new frame or name tag was gained.
    void SetProfileFrame();
    void SetProfileNametag();
    // "style_arena_event_newmark": with true the season number of the first style-arena event
    // season in play (nothing is written while none is), with false 0.
    void SetStypeArenaEvent(bool enable);

    // ---- lobby-hub ----
    // The mail box's server flag off: the player has opened the mail box.
    void ReleaseMailBoxNewMark();
};
