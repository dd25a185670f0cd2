/*
 * Fills two scrolling lists for a lucky-shop product: the wears it can give, grouped by category
 * with an optional country filter, and the chances of a limited product. Both clear their reuse
 * grid, add the cells, initialise the grid if that has not happened yet and then update all cells.
 * In the wear list, a chosen country goes through OnClickedDropDownList back to RefreshWearList. A
 * clicked wear goes through OnClickSlot, which hands over the product, country and scroll height
 * in the order SetData reads them, so the list can be rebuilt in the same place.
 */
#include "shop/gacha/UIPopupGachaRewardList.h"

#include <algorithm>
#include <memory>
#include <string>

#include "engine/log.h"
#include "engine/widgets/panel.h"
#include "player/DataManager.h"
#include "shop/gacha/GachaCtrl.h"
#include "tables/TableText.h"
#include "tables/eUIPopup.h"
#include "tables/eUserItemType.h"
#include "ui/BingoRewardPercentageSlotData.h"
#include "ui/CommonWearCompactCellData.h"
#include "ui/UIManager.h"
#include "ui/UIParam.h"
#include "ui/UIRefs.h"
#include "ui/UIReuseScrollView.h"

namespace {

constexpr const char* kTag = "UIPopupGachaRewardList";
// Product types 2 and 3 are the ones that offer the country drop-down; the two values are matched
// exactly, not as a range.
constexpr int kCountryFilterTypeLow = 2;
constexpr int kCountryFilterTypeHigh = 3;

using UIRefs::SetText;

// A filler that only takes up a grid position; its height should equal that of the cells sharing
// its row.
std::shared_ptr<CommonWearCompactCellData> Blank(int height) {
    auto cell = std::make_shared<CommonWearCompactCellData>();
    cell->slotState = eCommonWearCompactSlotState::empty;
    cell->cellSize = height;
    return cell;
}

}  // namespace

// ---------------------------------------------------------------------------------------------
// The wears a product gives

bool UIPopupGachaRewardList::KeepsCategory(const std::vector<int>& wears, int country) {
    // Country 0 stands for no filter.
    if (country == 0) {
        return true;
    }
    const auto& table = TableManager::Instance().wearDataDic;
    // One matching wear keeps the whole category: with wears of countries 1 and 4, filter 4 lists
    // both. Ids missing from the wear table never match, so a category made only of those is
    // dropped under a filter.
    return std::any_of(wears.begin(), wears.end(), [&](int wearId) {
        const auto wear = table.find(wearId);
        return wear != table.end() && wear->second.country_id == country;
    });
}

void UIPopupGachaRewardList::SetData(const ParameterArray& param) {
    if (const auto* row = UIParam::Get<TableManager::LuckyShopData>(param, 0)) {
        luckyShopData = *row;
    }
    // Without this parameter the country chosen earlier stays in force.
    if (const int* country = UIParam::Get<int>(param, 1)) {
        _searchCountryId = *country;
    }
    SetText(titleLabel, Text("txt_luckyshop_getwearlist"));
    // Without a product row there is no filter, and RefreshWearList returns before touching the
    // grid.
    const bool filtered = luckyShopData && (luckyShopData->type == kCountryFilterTypeLow ||
                                            luckyShopData->type == kCountryFilterTypeHigh);
    if (objDropDown) {
        objDropDown->SetActive(filtered);
    }
    if (filtered) {
        if (objDropDownList) {
            objDropDownList->SetActive(false);
        }
        size_t button = 0;
        for (int country : kFilterCountries) {
            // Buttons are paired with kFilterCountries in order. The first missing button ends the
            // pairing, and the countries after it get no entry.
            if (button >= dropDownButtons.size() || !dropDownButtons[button]) {
                engine::Log::Warning(kTag, "need to more btns object");
                break;
            }
            CustomButton* live = dropDownButtons[button++].Get();
            // SetData can run again on the same buttons; without the removal, one click would call
            // the handler once for every earlier run.
            if (live->OnButtonEvent) {
                live->OnButtonEvent->RemoveAllListeners();
            }
            engine::Ref<UIPopupGachaRewardList> self(this);
            live->AddEvent(
                [self, country](int) {
                    if (self) {
                        self->OnClickedDropDownList(country);
                    }
                },
                live->GetButtonIdx());
            for (size_t i = 0; i < live->Owner()->ChildCount(); ++i) {
                if (auto* caption = live->Owner()->Child(i)->GetComponent<engine::Label>()) {
                    caption->SetText(TableManager::Instance().GetStringCountyName(country));
                }
            }
        }
    }
    SetCaption();
    RefreshWearList();
    // Comes after RefreshWearList, because the position can only be restored and bounded once the
    // list has its content.
    if (const float* height = UIParam::Get<float>(param, 2); height != nullptr && reuseGridSik) {
        // Back from a wear's detail: the list where it was.
        if (UIReuseScrollView* view = reuseGridSik->m_ReuseScrollView.Get()) {
            view->Owner()->GetTransform().localPosition.y = *height;
            if (auto* panel = view->Owner()->GetComponent<engine::Panel>()) {
                // The clip offset is the opposite of the list's shift, which keeps the visible
                // window in place: a height of 300 needs an offset of -300.
                panel->SetClipOffset({0.0f, -*height});
            }
            view->RestrictWithinBounds(true);
        }
    }
}

void UIPopupGachaRewardList::SetCaption() {
    SetText(lbDropDown, _searchCountryId == 0
                            ? Text("wardrobe_output_all")
                            : TableManager::Instance().GetStringCountyName(_searchCountryId));
}

void UIPopupGachaRewardList::RefreshWearList() {
    UIReuseGrid* grid = reuseGridSik.Get();
    if (grid == nullptr || !luckyShopData) {
        return;
    }
    grid->ClearItem(false);
    // Grouped from the table only while empty, so a change of filter rebuilds the cells but not
    // the grouping.
    if (categoryList.empty()) {
        for (const auto& row : TableManager::Instance().luckyShopGetWearDataList) {
            if (row.lucky_shop_id == luckyShopData->product_id) {
                categoryList[row.lucky_wear_category].push_back(row.wear_id);
            }
        }
    }
    wearIDList.clear();
    const DataManager& store = DataManager::Instance();
    engine::Ref<UIPopupGachaRewardList> self(this);
    for (const auto& [category, wears] : categoryList) {
        if (!KeepsCategory(wears, _searchCountryId)) {
            continue;
        }
        // A heading is four cells of the same height with the name in the second one.
        grid->AddItem(Blank(kHeaderHeight), false);
        auto name = std::make_shared<CommonWearCompactCellData>();
        name->slotState = eCommonWearCompactSlotState::name;
        name->name = Text("lucky_wear_cartegory_name_" + std::to_string(category));
        name->cellSize = kHeaderHeight;
        grid->AddItem(name, false);
        grid->AddItem(Blank(kHeaderHeight), false);
        grid->AddItem(Blank(kHeaderHeight), false);
        for (int wearId : wears) {
            auto cell = std::make_shared<CommonWearCompactCellData>();
            cell->slotState = eCommonWearCompactSlotState::gachaList;
            cell->rewardType = eRewardType::Wear;
            cell->id = wearId;
            // Ownership is read when the cell is built, so a wear gained later shows as owned only
            // after another refresh.
            cell->isHold = store.IsHaveUserItem(eUserItemType::wear, wearId);
            cell->cellSize = kWearHeight;
            // The click delivers a grid index, which also counts headings and fillers; WearAt
            // turns it into a wear id.
            cell->slotClickAction = [self](int index) {
                if (self) {
                    self->OnClickSlot(index);
                }
            };
            grid->AddItem(cell, false);
            wearIDList.push_back(wearId);
        }
        // Completes the last row so the next heading does not start in the middle of it. With four
        // columns, six wears leave 6 % 4 = 2, and the loop adds two fillers; a full last row gives
        // 0 and adds none.
        for (size_t fill = wears.size() % kColumns; fill != 0 && fill < kColumns; ++fill) {
            grid->AddItem(Blank(kWearHeight), false);
        }
    }
    if (!grid->IsInit()) {
        grid->InitData();
    }
    grid->UpdateAllCellData(true);
}

// Returns 0 for a missing grid or cell and for headings and fillers, so callers treat 0 as no
// wear.
int UIPopupGachaRewardList::WearAt(int index) const {
    const std::shared_ptr<CommonWearCompactCellData> cell =
        reuseGridSik ? reuseGridSik->GetCellData<CommonWearCompactCellData>(index) : nullptr;
    return cell != nullptr && cell->slotState == eCommonWearCompactSlotState::gachaList ? cell->id
                                                                                         : 0;
}

void UIPopupGachaRewardList::OnClickSlot(int index) {
    const int wearId = WearAt(index);
    if (wearId == 0 || !luckyShopData) {
        return;
    }
    // Stays 0, the top of the list, when there is no scroll view to read.
    float height = 0.0f;
    if (reuseGridSik && reuseGridSik->m_ReuseScrollView) {
        height = reuseGridSik->m_ReuseScrollView->Owner()->GetTransform().localPosition.y;
    }
    UIManager& ui = UIManager::Instance();
    ui.AddPopupDic(eUIPopup::UIPopupGachaRewardList,
                   Utils::ToParameter(*luckyShopData, _searchCountryId, height));
    ui.AddPopup(eUIPopup::UIPopupCommonItemDetail,
                Utils::ToParameter(wearId, eRewardType::Wear, 0));
}

// Works as a toggle: closing the open list this way also resets the filter to all countries.
void UIPopupGachaRewardList::OnClickedDropDown() {
    if (!objDropDownList) {
        return;
    }
    if (objDropDownList->ActiveSelf()) {
        objDropDownList->SetActive(false);
        OnClickedDropDownList(0);
        return;
    }
    objDropDownList->SetActive(true);
    SetText(lbDropDown, Text("wardrobe_output_all"));
}

void UIPopupGachaRewardList::OnClickedDropDownList(int country) {
    if (objDropDownList) {
        objDropDownList->SetActive(false);
    }
    // Choosing the current country needs no rebuild, but the caption must be restored, because
    // opening the list replaced it with the text for all.
    if (country == _searchCountryId) {
        SetCaption();
        return;
    }
    _searchCountryId = country;
    SetCaption();
    RefreshWearList();
}

// ---------------------------------------------------------------------------------------------
// The chances of a limited product

void UIPopupGachaRewardInfo::SetData(const ParameterArray& param) {
    SetText(lbTitle, Text("txt_luckyshop_prob_check"));
    SetText(lbDesc, Text("lucky_prob_guide"));
    UIReuseGrid* grid = reuseGrid.Get();
    const auto* row = UIParam::Get<TableManager::LuckyShopData>(param, 0);
    // Without a grid or a product row only the title and description are set.
    if (grid == nullptr || row == nullptr) {
        return;
    }
    grid->ClearItem(false);
    // The map and the grid share the same cell objects, so a chance written through the map
    // further down also reaches the listed cell.
    tsl::ordered_map<int, std::shared_ptr<BingoRewardPercentageSlotData>> cells;
    for (const auto& listed : TableManager::Instance().luckyShopLimitedWearDataList) {
        if (listed.lucky_shop_id != row->product_id) {
            continue;
        }
        // The first row for a wear wins; a repeated one is logged and gets no second cell.
        if (cells.contains(listed.wear_id)) {
            engine::Log::Warning(kTag, "duplicated wear id : " + std::to_string(listed.wear_id));
            continue;
        }
        auto cell = std::make_shared<BingoRewardPercentageSlotData>();
        cell->type = BingoRewardPercentageSlotData::eType::luckyShop;
        cell->rewardID = listed.wear_id;
        cells[listed.wear_id] = cell;
        grid->AddItem(cell, false);
    }
    const std::vector<ServerGachaLeftPickData> left = GachaCtrl::GetLeftPick(row->product_id);
    // Only wears that are still left receive a chance here; the other cells keep their initial
    // value.
    for (const ServerGachaLeftPickData& pick : left) {
        const auto cell = cells.find(pick.pick_id);
        if (cell == cells.end()) {
            engine::Log::Warning(kTag, "can not found wear id : " + std::to_string(pick.pick_id));
            continue;
        }
        // Every remaining pick gets an equal share of 10000 in whole numbers: 8 left give 1250
        // each, 3 left give 3333 with the remainder dropped. The divisor cannot be 0 inside this
        // loop.
        cell->second->prob = 10000 / static_cast<int>(left.size());
    }
    if (!grid->IsInit()) {
        grid->InitData();
    }
    grid->UpdateAllCellData(true);
}
