/*
 * Fills three ambassador popups from the parameters they are opened with: the wear types a brand
 * asks for, the reward lists and the player's final rank. Each SetData runs the base
 * UIPopup::SetData first, then reads its parameters by position, with 0 for a missing one. The
 * hint and reward popups close by their confirm button, while the score popup closes itself after
 * a wait and opens the VIP reward popup with the same rank, season and brand.
 */
#include "brandzone/ambassador/AmbassadorInfoPopups.h"

#include "brandzone/AmbassadorSeason.h"
#include "core/TextFormat.h"
#include "core/Utils.h"
#include "engine/widgets/sprite.h"
#include "missions/vip/UIPopupVipReward.h"
#include "player/DataManager.h"
#include "tables/TableManager.h"
#include "tables/TableText.h"
#include "ui/AmbassadorRankRewardSlot.h"
#include "ui/UIManager.h"
#include "ui/UIParam.h"
#include "ui/UIRefs.h"

namespace {

constexpr int kAdvantageTexts = 9;
constexpr int kLastPlace = 4;
// Together with kLastPlace this selects the reward rows shown: rankings up to 4 and 11 pass, while
// 5 to 10 are skipped.
constexpr int kOutsideRanking = 11;

using UIRefs::SetText;

using UIRefs::SetShown;

// Binds the confirm button to the popup's OnClose. The handler holds an engine::Ref and checks it
// on each click, so a click after the popup is gone does nothing.
template <class Popup>
void CloseButton(const engine::Ref<CommonButtonCtrl>& button, Popup* popup) {
    if (CommonButtonCtrl* live = button.Get()) {
        engine::Ref<Popup> self(popup);
        live->SetButton(0, [self](int) {
            if (Popup* open = self.Get()) {
                open->OnClose();
            }
        }, Text("common_confirm"));
        live->SetActive(true);
    }
}

}  // namespace

// ---- the hint ----

void UIPopupAmbassadorHint::SetData(const ParameterArray& param) {
    UIPopup::SetData(param);
    const int brandId = UIParam::GetOr(param, 0, 0);
    const TableManager& tables = TableManager::Instance();
    if (engine::Sprite* logo = brandLogoSprite.Get()) {
        logo->SetSpriteName(tables.GetStringBrandLogoSpriteName(brandId));
    }
    SetText(titleLabel, Text("txt_stage_dressroom_needcloth"));
    SetText(descLabel, Text("ambassador_hint_info"));
    CloseButton(confirmBtn, this);
    engine::GameObject* entries = gridParent.Get();
    if (entries == nullptr) {
        return;
    }
    // All entries are hidden before the lookup, so a brand without rows, or with fewer rows than
    // the last one shown, leaves no old entries visible.
    for (size_t i = 0; i < entries->ChildCount(); ++i) {
        entries->Child(i)->SetActive(false);
    }
    const auto rows = tables.ambassadorDressroomDetailDic.find(brandId);
    if (rows == tables.ambassadorDressroomDetailDic.end()) {
        return;
    }
    // The template holds as many entries as a brand has required wear types at most.
    for (size_t i = 0; i < rows->second.size() && i < entries->ChildCount(); ++i) {
        engine::GameObject* entry = entries->Child(i);
        entry->SetActive(true);
        const int type = rows->second[i].type_id;
        if (auto* sprite = entry->GetComponent<engine::Sprite>()) {
            sprite->SetSpriteName(tables.GetStringWearTypeSpriteName(type));
        }
        // The sprite is on the entry itself, but the label may sit on a child, hence the wider
        // search.
        if (auto* label = entry->GetComponentInChildren<engine::Label>()) {
            label->SetText(tables.GetStringWearTypeName(type));
        }
    }
}

// ---- the reward information ----

void AmbassadorAdvantageSlot::UpdateData(const std::shared_ptr<IReuseCellData>& cellData) {
    // A cell of another type casts to null and leaves the label's text unchanged.
    cell = std::dynamic_pointer_cast<Cell>(cellData);
    if (cell) {
        SetText(descLabel, cell->desc);
    }
}

void UIPopupAmbassadorRewardInfo::SetData(const ParameterArray& param) {
    UIPopup::SetData(param);
    CloseButton(button, this);
    SetText(titleLabel, Text("ambassador_reward_info"));
    SetText(descLabel, Text("ambassador_present_desc"));
    const auto state = static_cast<ePopupState>(UIParam::GetOr(param, 0, 0));
    // At most one of the two sections is visible; any other state hides both and fills neither
    // grid.
    SetShown(approxiRewardObj, state == ePopupState::TotalReward);
    SetShown(detailRewardObj, state == ePopupState::BrandReward);
    if (state == ePopupState::TotalReward) {
        SetTotlaReward();
    } else if (state == ePopupState::BrandReward) {
        SetBrandReward();
    }
}

void UIPopupAmbassadorRewardInfo::SetTotlaReward() {
    UIReuseGrid* grid = approxiRewardGrid.Get();
    if (grid == nullptr) {
        return;
    }
    grid->ClearItem(false);
    for (int n = 1; n <= kAdvantageTexts; ++n) {
        const std::string text = Text("ambassador_present_desc_" + std::to_string(n));
        // Numbers without a usable text are skipped, not treated as the end: if text 3 is empty,
        // texts 1, 2 and 4 are still listed in that order.
        if (!text.empty() && text != "0") {
            grid->AddItem(std::make_shared<AmbassadorAdvantageSlot::Cell>(text), false);
        }
    }
    grid->UpdateAllCellData(true);
}

void UIPopupAmbassadorRewardInfo::SetBrandReward() {
    const auto& held = DataManager::Instance().ambassadorGetData;
    UIReuseGrid* grid = detailRewardGrid.Get();
    // Without ambassador data or a brand of the player's own there is nothing to match rows
    // against, so the grid is left untouched.
    if (!held || held->user_amb_data.inv_brand_id == 0 || grid == nullptr) {
        return;
    }
    const int brand = held->user_amb_data.inv_brand_id;
    const int season = AmbassadorSeason::GetSeasonId();
    grid->ClearItem(false);
    for (const TableManager::AmbassadorReward& row : TableManager::Instance().ambassadorRewardList) {
        if (row.brand_id != brand || row.season_id != season ||
            !(row.ranking <= kLastPlace || row.ranking == kOutsideRanking)) {
            continue;
        }
        auto cell = std::make_shared<AmbassadorRankRewardSlot::Cell>();
        cell->cellState = AmbassadorRankRewardSlot::Cell::eCellState::ambassadorRewardCell;
        cell->rewardData = row;
        grid->AddItem(cell, false);
    }
    grid->UpdateAllCellData(true);
}

// ---- the score ----

void UIPopupAmbassadorScore::SetData(const ParameterArray& param) {
    UIPopup::SetData(param);
    rank = UIParam::GetOr(param, 0, 0);
    season = UIParam::GetOr(param, 1, 0);
    brandId = UIParam::GetOr(param, 2, 0);
    // The two halves exclude each other: rank 2 shows highRankObj with secondRankObj, and rank 7
    // shows only lowRankObj. Both rank texts are set either way.
    SetShown(highRankObj, rank < 4);
    SetShown(lowRankObj, rank > 3);
    SetShown(firstRankObj, rank == 1);
    SetShown(secondRankObj, rank == 2);
    SetShown(thirdRankObj, rank == 3);
    SetText(lowRankLabel, std::to_string(rank));
    SetText(rankLabel, TextFormat::Format(Text("common_ranking_3"), {FormatArg(rank)}));
    // Started last because CoWait reads rank, season and brandId from the popup.
    StartRoutine(CoWait());
}

engine::Routine UIPopupAmbassadorScore::CoWait() {
    co_await engine::WaitForSeconds{kWaitSeconds};
    // The parameters are packed before OnClose, so nothing after closing reads this popup's
    // fields. The state comes first, which moves rank, season and brandId one position along from
    // this popup's own order.
    const ParameterArray next = Utils::ToParameter(UIPopupVipReward::ePopupState::AmbassadorSeasonReward, rank, season, brandId);
    OnClose();
    UIManager::Instance().AddPopup(eUIPopup::UIPopupVipReward, next);
}
