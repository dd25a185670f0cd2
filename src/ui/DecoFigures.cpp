/*
 * Applies a look, a map from wear type to wear id, to a figure through its prefab setters; a null
 * figure is ignored.
 */
#include "ui/DecoFigures.h"

namespace {

bool IsEffect(eWearType type) {
    return type == eWearType::foregroundobject || type == eWearType::backgroundobject;
}

}  // namespace

namespace DecoFigures {

void Dress(UIMultiRoleCharacter* figure, const Look& look, bool withEffects) {
    if (figure == nullptr) {
        return;
    }
    // The defaults go on first so that the look's entries are applied over them.
    figure->SetDefaultWear();
    for (const auto& [type, wear] : look) {
        if (type == eWearType::skin) {
            figure->SetSkinByPrefab(wear, false);
        } else if (type != eWearType::none && (withEffects || !IsEffect(type))) {
            figure->SetWearByPrefab(wear, false, true);
        }
    }
}

void SetEffects(UIMultiRoleCharacter* figure, const Look& look, bool on) {
    if (figure == nullptr) {
        return;
    }
    // Just these two slots are visited, so the other wears on the figure stay as they are.
    for (const eWearType type : {eWearType::backgroundobject, eWearType::foregroundobject}) {
        const auto entry = look.find(type);
        // An id of 0 counts as an empty slot, the same as a missing entry.
        if (entry == look.end() || entry->second == 0) {
            continue;
        }
        if (on) {
            figure->SetWearByPrefab(entry->second, false, true);
        } else {
            figure->RemoveWearByPrefab(entry->second, false);
        }
    }
}

}  // namespace DecoFigures
