#pragma once
// The wear search popup's drawn country cells, for the tests that tap them.

#include "engine/object.h"
#include "shop/inapp/UICountrySearchSlot.h"
#include "shop/inapp/UIPopupInappWearSearch.h"
#include "ui/UIReuseGrid.h"

namespace shoptest {

// The button of the drawn cell of `country` in the popup's country list; null when none shows it.
inline engine::GameObject* CountryCellButton(const UIPopupInappWearSearch& popup, int country) {
    for (const auto& cell : popup.reuseCounty->CellListData()) {
        auto* slot = dynamic_cast<UICountrySearchSlot*>(cell.Get());
        if (slot != nullptr && slot->Owner()->ActiveInHierarchy() && slot->_cell &&
            slot->_cell->country == country) {
            return slot->Owner()->FindChild("btnSlot");
        }
    }
    return nullptr;
}

}  // namespace shoptest
