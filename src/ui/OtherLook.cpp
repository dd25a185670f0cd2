/*
 * Resets a character to its default wear, then applies a look entry by entry in the map's order;
 * the reset has to come first, or it would undo the look.
 */
#include "ui/OtherLook.h"

#include "ui/UIMultiRoleCharacter.h"

namespace OtherLook {

void Dress(UIMultiRoleCharacter* character, const tsl::ordered_map<eWearType, int>& look) {
    if (character == nullptr) {
        return;
    }
    character->SetDefaultWear();
    for (const auto& [type, wearId] : look) {
        if (wearId == 0) {
            continue;
        }
        if (type == eWearType::skin) {
            character->SetSkinByPrefab(wearId, false);
        } else {
            character->SetWearByPrefab(wearId, false, true);
        }
    }
}

}  // namespace OtherLook
