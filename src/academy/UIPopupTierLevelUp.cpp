/*
 * Shows the name and picture of a fashion-academy tier, waits, closes itself and, on a first tier
 * up, opens the reward popup for that tier. SetData stores the tier and the flag that the timed
 * routine started in OnStart uses at the end.
 */
#include "academy/UIPopupTierLevelUp.h"

#include <string>

#include "core/ResourceManager.h"
#include "core/Utils.h"
#include "core/eIconSize.h"
#include "engine/log.h"
#include "missions/vip/UIPopupVipReward.h"
#include "tables/TableManager.h"
#include "tables/eUIPopup.h"
#include "ui/UIManager.h"

namespace {

// Tier-map ids count the final ranks first; the tier pictures start at the first tier.
constexpr int kFirstTierId = 21;

}  // namespace

void UIPopupTierLevelUp::SetData(const ParameterArray& param) {
    UIPopup::SetData(param);
    currTier = UIParam::GetOr<int>(param, 0, 0);
    isFirstTierUp = UIParam::GetOr<bool>(param, 1, false);
    TableManager& tables = TableManager::Instance();
    const auto row = tables.fashionAcademyTierMapDataDic.find(currTier);
    // An unknown id is logged and leaves the label as it was; the picture below is still asked
    // for.
    if (row == tables.fashionAcademyTierMapDataDic.end()) {
        engine::Log::Error("UIPopupTierLevelUp", "can not found tier id : " + std::to_string(currTier));
    } else if (tierLabel) {
        tierLabel->SetText(Utils::CreateStringBuilderStrFormat(tables.GetString("rank_tier_{0}"),
                                                               {row->second.tier}) +
                           " " + std::to_string(row->second.tier_step));
    }
    if (tierTexture) {
        // Tier pictures count from 0, so id 21 takes picture 0 and id 25 picture 4.
        tierTexture->SetImage(ResourceManager::Instance().GetTierTexture(currTier - kFirstTierId, eIconSize::middle));
        tierTexture->MakePixelPerfect();
    }
}

void UIPopupTierLevelUp::OnStart() {
    UIPopup::OnStart();
    StartRoutine(CoClose());
}

engine::Routine UIPopupTierLevelUp::CoClose() {
    engine::Ref<UIPopupTierLevelUp> self(this);
    co_await engine::WaitForSeconds{kShowSeconds};
    // The popup may be destroyed during the wait; the routine then ends without opening the
    // reward.
    if (!self) {
        co_return;
    }
    // Both values are copied before the close, after which the popup should no longer be read.
    const bool first = self->isFirstTierUp;
    const int tier = self->currTier;
    self->OnClose();
    if (first) {
        // The reward popup reads its state as its own enum: a bare number would open its VIP view.
        UIManager::Instance().AddPopup(eUIPopup::UIPopupVipReward,
                                       Utils::ToParameter(UIPopupVipReward::ePopupState::TierUpReward, tier));
    }
}
