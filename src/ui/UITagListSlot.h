#pragma once
// One stage tag condition row: a tag on a wear type (kind 2: the type's icon and name) or a
// number of tagged wears of any type (kind 3, and any other kind: the number), with a match and
// a no-match mark that a row may lack. Tapped in the dress room, the row lists the player's wears
// that fit it.

#include "engine/object.h"
#include "engine/widgets/label.h"
#include "engine/widgets/sprite.h"
#include "tables/TableManager.h"

class UITagListSlot : public engine::Component {
public:
    engine::Ref<engine::Label> tagDescLabel;
    engine::Ref<engine::Sprite> categorySprite;
    engine::Ref<engine::GameObject> categoryObj;
    engine::Ref<engine::GameObject> allObj;
    engine::Ref<engine::GameObject> matchObj;
    engine::Ref<engine::GameObject> unMatchObj;
    TableManager::TagData slotData;

    // Keeps the row, shows the slot and draws the row's text.
    void SetSlot(const TableManager::TagData& tagData);
    // Shows the match mark exactly when matched and the other exactly when not, each if present.
    void SetState(bool isMatch);
    // In the dress room: the owned wears that fit the row become its search result and the popup
    // holding the row closes; a toast when none fits. Elsewhere nothing happens.
    void OnClickSlot();
};
