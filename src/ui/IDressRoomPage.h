#pragma once
// What the popups over the dress room ask of it: the wear search, the stage hints, the tag rows
// and the club raid's bonus hint narrow its wear list, and the welcome mission presses its share
// button. They find the live page on the stack through this, without including the dress room.

#include <vector>

#include "tables/TableManager.h"
#include "tables/eUIPage.h"

class IDressRoomPage {
public:
    enum class eSubBtn { search = 0, favorite = 1, set = 2, load = 3, skin = 4, bg = 5, reset = 6, undo = 7, share = 8 };

    // The body skin the player last chose, which every dressed figure of the game wears.
    static constexpr const char* kSkinKey = "dressroom_skin_id";

    virtual ~IDressRoomPage() = default;

    // The page the dress room was opened from to dress for (a stage, an academy week ...).
    virtual eUIPage PreviewPage() const = 0;
    // Lists only these wears.
    virtual void SetSearchItem(const std::vector<TableManager::WearData>& list) = 0;
    // Lists only the wears of these sets.
    virtual void SetSearchSet(const std::vector<int>& setIds) = 0;
    // Marks the searched tags (or attributes) on the list.
    virtual void SetSearchTypeData(bool isTagSearch, const std::vector<int>& ids) = 0;
    // Lists the wears a stage needs or hints at.
    virtual void SetNeedAndHintWear(const std::vector<TableManager::WearData>& list, bool isHint) = 0;
    // A press of a sub-menu button (eSubBtn).
    virtual void OnClickSubBtn(int nBtnIdx) = 0;
};
