#pragma once
// Dresses a character in a look that is not the player's working look: another player's (an
// opponent, a ranking row, a vote entry, a profile) or an event's goal wears. The look is put
// on wear by wear, drawn as owned, and never written to DataManager::wearCurrentDic, so showing
// another player's outfit cannot change what the dress room edits or what a battle sends.

#include <tsl/ordered_map.h>

#include "core/eWearType.h"

class UIMultiRoleCharacter;

namespace OtherLook {

// The default look first, then every non-empty wear of `look`; the skin entry sets the tone.
void Dress(UIMultiRoleCharacter* character, const tsl::ordered_map<eWearType, int>& look);

}  // namespace OtherLook
