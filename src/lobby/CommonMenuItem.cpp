/*
 * Switches each part by its owner object, not the widget alone, and records the selection even
 * when there is no part to show it.
 */
#include "lobby/CommonMenuItem.h"

namespace {

void Show(engine::Component* part, bool shown) {
    if (part != nullptr) {
        part->Owner()->SetActive(shown);
    }
}

}  // namespace

void CommonMenuItem::Select(bool selected) {
    Show(spriteSelected.Get(), selected);
    Show(labelSelected.Get(), selected);
    Show(spriteUnselected.Get(), !selected);
    Show(labelUnselected.Get(), !selected);
    _isSelected = selected;
}

void CommonMenuItem::SetNewMark(bool show) {
    if (newmarkObj) {
        newmarkObj->SetActive(show);
    }
}
