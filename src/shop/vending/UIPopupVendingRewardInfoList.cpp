/*
 * Fills two vending popups from their parameters. The first collects the distinct group ids among
 * a machine's limited items, hands the grid one data object per group, and restores the scroll
 * offset if one was passed. The second looks up the machine's two set ids, dresses a character for
 * each and slides one strip between them, with _curIdx deciding which arrows and which set name
 * are shown.
 */
#include "shop/vending/UIPopupVendingRewardInfoList.h"

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "engine/log.h"
#include "engine/tween.h"
#include "engine/widgets/panel.h"
#include "shop/vending/VendingLogic.h"
#include "shop/vending/VendingRewardWidgets.h"
#include "ui/UICommonGrid2.h"
#include "ui/UICommonScrollView.h"
#include "ui/UIMultiRoleCharacter.h"
#include "ui/UIParam.h"

namespace {

constexpr const char* kTag = "UIPopupVendingSetDetail";

}  // namespace

// ---------------------------------------------------------------------------------------------
// The limited rewards

void UIPopupVendingRewardInfoList::SetData(const ParameterArray& param) {
    UIPopup::SetData(param);
    const auto* row = UIParam::Get<TableManager::Vending>(param, 0);
    if (row == nullptr || !groupGrid) {
        return;
    }
    vendingData = *row;
    const TableManager& tables = TableManager::Instance();
    // Keeps each group id once, in first-seen order: items with groups 3, 1, 3, 2 give 3, 1, 2.
    std::vector<int> groups;
    const auto limited = tables.vendingLimitedItemDic.find(row->id);
    if (limited != tables.vendingLimitedItemDic.end()) {
        for (const TableManager::VendingLimitedItem& item : limited->second) {
            if (std::find(groups.begin(), groups.end(), item.group_id) == groups.end()) {
                groups.push_back(item.group_id);
            }
        }
    }
    groupGrid->ClearAbsolutely();
    groupGrid->onCellChanged = [](int, UICommonGridCell2* cell) {
        if (cell != nullptr && cell->data()) {
            cell->UpdateCell(*cell->data());
        }
    };
    for (int group : groups) {
        auto data = std::make_shared<VendingRewardInfoGroup::Data>();
        data->scrollView = scrollView;
        data->panel = groupGrid->panel;
        data->vending_id = row->id;
        data->group_id = group;
        groupGrid->AddItem(data, false);
    }
    groupGrid->ResizeGrid();
    groupGrid->UpdateAndApplyAllCells(false, false);
    // The offset is applied only after the cells exist and the grid has its size; the second
    // update then fits the cells to the moved view. Without a second parameter the list stays at
    // its start.
    if (const int* offset = UIParam::Get<int>(param, 1); offset != nullptr && scrollView) {
        scrollView->MoveRelative({0.0f, static_cast<float>(*offset)});
        groupGrid->UpdateAndApplyAllCells(false, false);
        groupGrid->InvalidateOnScroll(groupGrid->panel.Get(), false);
    }
    if (titleLabel) {
        titleLabel->SetText(tables.GetString("txt_luckyshop_getwearlist"));
    }
}

// ---------------------------------------------------------------------------------------------
// The featured sets

void UIPopupVendingSetDetail::SetData(const ParameterArray& param) {
    UIPopup::SetData(param);
    if (param.empty()) {
        engine::Log::Error(kTag, "param length is 0. \nRequired param[0]:vending_id");
        return;
    }
    _vendingId = UIParam::GetOr(param, 0, -1);
    const TableManager::VendingUI* look = VendingLogic::FindVendingUI(_vendingId);
    if (look == nullptr) {
        return;
    }
    _setIdArr = {look->set_id_1, look->set_id_2};
    for (size_t i = 0; i < objCharaArr.size(); ++i) {
        UIMultiRoleCharacter* character = objCharaArr[i].Get();
        const int set = _setIdArr[i];
        if (character == nullptr) {
            continue;
        }
        // A set id of 0 means the machine has no set in that place, so its character is hidden
        // instead of dressed.
        if (set != 0) {
            character->SetWearBySet(set, false, false, false);
        } else {
            character->Owner()->SetActive(false);
        }
    }
    _curIdx = 0;
    RefreshSlide();
}

void UIPopupVendingSetDetail::RefreshSlide() {
    if (objLeftArrow) {
        objLeftArrow->SetActive(_curIdx > 0);
    }
    if (objRightArrow) {
        // There are two places at most, so the right arrow needs both the first place and a second
        // set to go to.
        objRightArrow->SetActive(_curIdx == 0 && _setIdArr[1] != 0);
    }
    if (lbSetName) {
        lbSetName->SetText(TableManager::Instance().GetString(
            "set_name_" + std::to_string(_setIdArr[static_cast<size_t>(_curIdx)])));
    }
}

void UIPopupVendingSetDetail::SlideTo(int index) {
    UIMultiRoleCharacter* character = objCharaArr[static_cast<size_t>(index)].Get();
    if (objSlide && character != nullptr) {
        const engine::Vec2 at = objSlide->GetTransform().localPosition;
        // The strip moves by the opposite of the character's own position: a character at x 800
        // brings the strip to -800. The strip keeps its y.
        engine::TweenPosition::Begin(
            *objSlide, kSlideSeconds, {-character->Owner()->GetTransform().localPosition.x, at.y});
    }
    _curIdx = index;
    RefreshSlide();
}
