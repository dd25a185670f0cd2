/*
 * Lets the player pick one brand, country or price grade and hands the pick to the page below on
 * confirm. SetData picks the opening tab, then ClearSelections, RefreshTap and RefreshPage run in
 * that order, as they do on a tab change. RefreshPage rebuilds the open tab's list, whose cells
 * call back into the OnClicked methods. Those methods keep the chosen cell in a shared pointer,
 * and OnClickConfirm reads it from there.
 */
#include "shop/inapp/UIPopupInappWearSearch.h"

#include <utility>

#include "tables/TableText.h"
#include "ui/UIBrandSearchSlot.h"
#include "core/eCorvenaCountry.h"
#include "tables/TableManager.h"
#include "ui/UIBaseInfo.h"
#include "ui/UIManager.h"
#include "ui/UIRefs.h"
#include "ui/UIParam.h"
#include "ui/UIReuseGrid.h"
#include "tables/eUIPage.h"

namespace {

// Kept apart from kCountries because FillCountries can leave it out through ignoreCVBrand. It is
// an int because that is what the country cells carry.
constexpr int kOwnBrandCountry = static_cast<int>(eCorvenaCountry::Corvena);
// The countries a wear can come from, ascending; the lab and the own brand country are not
// among them (the own one is offered first, apart).
constexpr eCorvenaCountry kCountries[] = {eCorvenaCountry::Kor, eCorvenaCountry::Tha,
                                          eCorvenaCountry::Ukr, eCorvenaCountry::Chn,
                                          eCorvenaCountry::Hun, eCorvenaCountry::Usa,
                                          eCorvenaCountry::Mem};

using UIRefs::SetShown;
using UIRefs::SetText;

// With no current page info this gives the zero value of eUIPage instead of dereferencing null.
eUIPage LivePage() {
    const auto info = UIManager::Instance().GetCurrentUIBaseInfo();
    return info ? info->pageEnum : eUIPage{};
}

}  // namespace

void UIPopupInappWearSearch::OnAwake() {
    // The base popup's own creation step is left out on purpose: this popup has no open
    // animation of its own.
    SetText(lbTitle, Text("dressroom_search"));
    SetText(lbSearchBtn, Text("dressroom_search"));
    SetText(lbTapBrand, Text("common_brand"));
    SetText(lbTapCountry, Text("common_search_country"));
    SetText(lbTapPrice, Text("common_search_price"));
    SetText(lbPrice1, Text("inapp_shop_search_price_1"));
    SetText(lbPrice2, Text("inapp_shop_search_price_2"));
    SetText(lbPrice3, Text("inapp_shop_search_price_3"));
}

void UIPopupInappWearSearch::SetData(const ParameterArray& param) {
    _currTap = kBrand;
    // The state is optional: without an eState at index 0 the popup stays on the brand tab set
    // above.
    if (const auto* state = UIParam::Get<eState>(param, 0)) {
        popupState = *state;
        if (popupState == eState::BrandCountry) {
            _currTap = kCountry;
            SetShown(objTopButton, false);
            // Must be set before RefreshPage below, because FillCountries reads it to decide
            // whether the own brand country is offered.
            ignoreCVBrand = true;
        }
    }
    ClearSelections();
    RefreshTap();
    RefreshPage();
}

// Only the popup's own references are dropped; the cells keep their isSelected mark. RefreshPage
// therefore has to follow, since it fills the open list with new, unmarked cells.
void UIPopupInappWearSearch::ClearSelections() {
    _selectedBrandCell.reset();
    _selectedCountryCell.reset();
    _selectedPrice = 0;
}

void UIPopupInappWearSearch::RefreshTap() {
    // The objects named inactive are shown for the tab that is open and hidden for the other two.
    SetShown(objTapBrandInactive, _currTap == kBrand);
    SetShown(objTapCountryInactive, _currTap == kCountry);
    SetShown(objTapPriceInactive, _currTap == kPrice);
}

// Opening the brand or country tab refills its list from scratch, so a cell selected earlier no
// longer belongs to the list afterwards. The price tab has no list and only moves its mark, which
// is why OnClickedPriceSlot can call this without losing the choice.
void UIPopupInappWearSearch::RefreshPage() {
    SetShown(objBrand, _currTap == kBrand);
    SetShown(objCountry, _currTap == kCountry);
    SetShown(objPrice, _currTap == kPrice);
    switch (_currTap) {
        case kPrice:
            SetShown(objPriceActive1, _selectedPrice == 1);
            SetShown(objPriceActive2, _selectedPrice == 2);
            SetShown(objPriceActive3, _selectedPrice == 3);
            break;
        case kCountry: FillCountries(); break;
        default: FillBrands(); break;
    }
}

void UIPopupInappWearSearch::FillCountries() {
    UIReuseGrid* grid = reuseCounty.Get();
    if (grid == nullptr) {
        return;
    }
    // The list is filled anew each time its tab opens, so the old cells go first; otherwise the
    // countries would pile up.
    grid->ClearItem(false);
    // The cell callbacks hold this reference and test it on each click, instead of relying on a
    // bare this pointer.
    engine::Ref<UIPopupInappWearSearch> self(this);
    auto add = [&](int country) {
        auto cell = std::make_shared<UICountrySearchSlot::Cell>();
        cell->country = country;
        cell->onClicked = [self](const std::shared_ptr<UICountrySearchSlot::Cell>& clicked) {
            if (self) {
                self->OnClickedCountrySlot(clicked);
            }
        };
        grid->AddItem(std::move(cell), false);
    };
    if (!ignoreCVBrand) {
        add(kOwnBrandCountry);
    }
    for (eCorvenaCountry country : kCountries) {
        add(static_cast<int>(country));
    }
    grid->UpdateAllCellData(true);
}

void UIPopupInappWearSearch::FillBrands() {
    UIReuseGrid* grid = reuseBrand.Get();
    if (grid == nullptr) {
        return;
    }
    grid->ClearItem(false);
    engine::Ref<UIPopupInappWearSearch> self(this);
    for (const auto& [id, row] : TableManager::Instance().clientBrandDataDic) {
        // The lab brand is the one row left out. The own brand is not filtered here: ignoreCVBrand
        // affects the country list alone.
        if (id == TableManager::LAB_BRAND_ID) {
            continue;
        }
        auto cell = std::make_shared<BrandSearchCellData>();
        cell->brand_id = id;
        cell->OnClicked = [self](const std::shared_ptr<BrandSearchCellData>& clicked) {
            if (self) {
                self->OnClickedBrandSlot(clicked);
            }
        };
        grid->AddItem(std::move(cell), false);
    }
    grid->UpdateAllCellData(true);
}

// A click on the open tab changes nothing, so its choice survives. Moving to another tab clears
// all three choices, which is what keeps at most one of them set when the search is confirmed.
void UIPopupInappWearSearch::OnClickedTap(int tap) {
    if (tap == _currTap) {
        return;
    }
    _currTap = tap;
    ClearSelections();
    RefreshTap();
    RefreshPage();
}

void UIPopupInappWearSearch::OnClickedPriceSlot(int grade) {
    // Grades run from 1 to kPriceGrades, and 0 stands for no choice. Clicking the chosen grade
    // again does not unset it, unlike a brand or country; changing the tab does.
    if (grade == _selectedPrice || grade < 1 || grade > kPriceGrades) {
        return;
    }
    _selectedPrice = grade;
    RefreshPage();
}

// Toggles a brand. Clicking A and then B unmarks A and marks B; clicking B again leaves nothing
// chosen. Cells are compared by pointer, not by brand id.
void UIPopupInappWearSearch::OnClickedBrandSlot(const std::shared_ptr<BrandSearchCellData>& cell) {
    if (!cell) {
        return;
    }
    if (_selectedBrandCell == cell) {
        cell->isSelected = false;
        _selectedBrandCell.reset();
    } else {
        if (_selectedBrandCell) {
            _selectedBrandCell->isSelected = false;
        }
        cell->isSelected = true;
        _selectedBrandCell = cell;
    }
    if (UIReuseGrid* grid = reuseBrand.Get()) {
        // The existing cells are redrawn, not refilled: new cells would no longer match the
        // pointer in _selectedBrandCell. The whole list is updated because the previously chosen
        // cell changes too.
        grid->UpdateAllCellData(false);
    }
}

// Works as OnClickedBrandSlot does, for the country list; the chosen cell's country is read only
// when the search is confirmed.
void UIPopupInappWearSearch::OnClickedCountrySlot(
    const std::shared_ptr<UICountrySearchSlot::Cell>& cell) {
    if (!cell) {
        return;
    }
    if (_selectedCountryCell == cell) {
        cell->isSelected = false;
        _selectedCountryCell.reset();
    } else {
        if (_selectedCountryCell) {
            _selectedCountryCell->isSelected = false;
        }
        cell->isSelected = true;
        _selectedCountryCell = cell;
    }
    if (UIReuseGrid* grid = reuseCounty.Get()) {
        grid->UpdateAllCellData(false);
    }
}

void UIPopupInappWearSearch::OnClickConfirm() {
    UIManager& ui = UIManager::Instance();
    if (popupState == eState::BrandCountry) {
        auto* page = ui.GetCurrentPageInstance<IBrandCountrySearchTarget>();
        // The country filter is sent only if a country is chosen and the brand ambassador page is
        // the live one; the popup closes either way.
        if (_selectedCountryCell && page != nullptr && LivePage() == eUIPage::UIBrandAmbassador) {
            page->BrandCountrySearch(_selectedCountryCell->country);
        }
    } else if (auto* page = ui.GetCurrentPageInstance<IInappWearSearchTarget>();
               page != nullptr && LivePage() == eUIPage::UIInAppShop) {
        // The shop page gets the call even when nothing is chosen, as two null cells and grade 0,
        // so the receiver must accept that.
        page->OnConfirmedSearch(_selectedBrandCell, _selectedCountryCell, _selectedPrice);
    }
    OnClose();
}
