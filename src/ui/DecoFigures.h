#pragma once
// How the photo-deco screens dress a figure in somebody's look: default wears first, then the
// skin as the skin and every other entry as an owned wear, without touching the player's working
// look. Without `withEffects` the foreground and background objects are left off.

#include <tsl/ordered_map.h>

#include "core/eWearType.h"
#include "ui/UIMultiRoleCharacter.h"

namespace DecoFigures {

using Look = tsl::ordered_map<eWearType, int>;

void Dress(UIMultiRoleCharacter* figure, const Look& look, bool withEffects = true);
// Puts on (or, with `on` false, takes off) the look's foreground and background objects.
void SetEffects(UIMultiRoleCharacter* figure, const Look& look, bool on);

}  // namespace DecoFigures
