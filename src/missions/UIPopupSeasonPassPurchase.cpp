/*
 * Presents one of two pass offers and reports to the page behind it how the offer ended. SetData
 * stores the mode in popupState, and the later steps branch on it: the texts, the product bought
 * and who hears the result. A plain close runs through OnClose and reports false, while a granted
 * purchase runs through OnPurchasedPremium and reports true. The season-pass page is called
 * directly; the ambassador page is reached through a static signal. The store can answer after the
 * popup has gone, so the purchase callbacks hold a Ref and test it.
 */
#include "missions/UIPopupSeasonPassPurchase.h"

#include <memory>

#include "engine/log.h"
#include "player/DataManager.h"
#include "shop/InAppPurchaseFlow.h"
#include "tables/TableText.h"
#include "ui/UIManager.h"
#include "ui/UIParam.h"
#include "ui/UIRefs.h"

using UIRefs::SetShown;
using UIRefs::SetText;

namespace {

constexpr const char* kTag = "UIPopupSeasonPassPurchase";

// The ambassador page is the one on screen, built: it takes the pass at once.
bool AmbassadorPageIsCurrent() {
    const auto& current = UIManager::Instance().currentUIBaseInfo;
    return current && current->pageEnum == eUIPage::UIBrandAmbassador && current->pageInstance;
}

}  // namespace

// The signal is created on the first call and lives until the program ends, so a page can connect
// to it before any popup exists.
engine::Signal<bool>& UIPopupSeasonPassPurchase::AmbassadorPassClosed() {
    static engine::Signal<bool> closed{"ambassadorPassClosed"};
    return closed;
}

// Flattens the rewards of all levels into one list and merges once at the end. Levels giving 100,
// 50 and 100 of the same item come out as one entry of 250.
std::vector<RewardInfo> UIPopupSeasonPassPurchase::PremiumRewards(const SeasonPassRewards& levels) {
    std::vector<RewardInfo> all;
    for (const auto& [level, row] : levels) {
        const std::vector<RewardInfo> rewards = UISeasonPass::Rewards(row.purchased_reward_id);
        all.insert(all.end(), rewards.begin(), rewards.end());
    }
    return RewardInfo::MergeRewardInfo(all);
}

void UIPopupSeasonPassPurchase::OnAwake() {
    UIPopup::OnAwake();
    SetText(lbPopupTitle, Text("common_buying2"));
}

void UIPopupSeasonPassPurchase::SetData(const ParameterArray& param) {
    UIPopup::SetData(param);
    popupState = UIParam::GetOr<ePopupState>(param, 0, ePopupState::SeasonPass);
    SetShown(seasonPassObj, popupState == ePopupState::SeasonPass);
    SetShown(ambassadorPassObj, popupState == ePopupState::AmbassadorPass);
    if (popupState == ePopupState::SeasonPass) {
        // Without the levels the popup still opens, with an empty reward list.
        const auto* levels = UIParam::Get<SeasonPassRewards>(param, 1);
        SetSeasonPass(levels != nullptr ? *levels : SeasonPassRewards{});
    } else {
        SetAmbassadorPass();
    }
}

void UIPopupSeasonPassPurchase::SetSeasonPass(const SeasonPassRewards& levels) {
    SetText(lbTitle, Text("content_jang_seasonpass"));
    SetText(lbDesc, Text("content_jang_seasonpass_des1"));
    SetText(lbSubTitle, Text("content_jang_seasonpass_des2"));
    SetText(lbBtn, Text("content_jang_seasonpass_buy"));
    UIReuseGrid* grid = reuseGrid.Get();
    if (grid == nullptr) {
        return;
    }
    // Cleared first, so that a second SetData does not append to the earlier cells; the grid is
    // refreshed once, after the loop has added them all.
    grid->ClearItem(false);
    for (const RewardInfo& reward : PremiumRewards(levels)) {
        auto cell = std::make_shared<UISeasonPassCompactSlot::Cell>();
        cell->rewardInfo = reward;
        grid->AddItem(cell, false);
    }
    grid->UpdateAllCellData(true);
}

void UIPopupSeasonPassPurchase::SetAmbassadorPass() {
    SetText(lbTitle, Text("ambassador_pass_buy"));
    SetText(lbBtn, Text("ambassador_pass_buy"));
    SetText(lbDesc, Text("ambassador_pass_desc"));
    SetText(lbSubTitle, Text("ambassador_pass_desc"));
    SetText(lbAmbDesc_1, Text("ambassador_pass_desc_1"));
    SetText(lbAmbDesc_2, Text("ambassador_pass_desc_2"));
    SetText(lbAmbDesc_3, Text("ambassador_pass_desc_3"));
}

void UIPopupSeasonPassPurchase::OnUpdatedRemainTime(const std::string& text) {
    if (text.empty()) {
        OnClose();
        return;
    }
    SetText(lbRemainTime, text);
}

void UIPopupSeasonPassPurchase::OnClose() {
    // Read before the base close, so that the branch below does not depend on the popup's members
    // afterwards.
    const bool ambassador = popupState == ePopupState::AmbassadorPass;
    UIPopup::OnClose();
    if (ambassador) {
        if (AmbassadorPageIsCurrent()) {
            AmbassadorPassClosed().Emit(false);
        }
        return;
    }
    if (UISeasonPass* page = UIManager::Instance().GetCurrentPageInstance<UISeasonPass>()) {
        page->OnClosedPopupPurchase(false);
    }
}

void UIPopupSeasonPassPurchase::OnClickConfirm() {
    engine::Ref<UIPopupSeasonPassPurchase> self(this);
    // The pass is the player's once the server has verified the store's receipt; the store's
    // word alone changes nothing.
    if (popupState == ePopupState::AmbassadorPass) {
        InAppPurchaseFlow::Purchase(kAmbassadorPassProductMapId, [self](bool granted) {
            if (!granted) {
                return;
            }
            // Written before the popup is tested, so the season record shows the pass even when
            // the popup was closed while the purchase was running.
            if (auto& season = DataManager::Instance().ambassadorGetData) {
                season->user_amb_data.pass_purchase_yn = 'Y';
            }
            if (UIPopupSeasonPassPurchase* live = self.Get()) {
                live->OnPurchasedPremium();
            }
        });
        return;
    }
    InAppPurchaseFlow::Purchase(kSeasonPassProductMapId, [self](bool granted) {
        if (!granted) {
            return;
        }
        // Three endings: a live popup closes itself and tells the page; with the popup gone, an
        // open season-pass page is told directly; with neither, the player's data takes the flag
        // here.
        if (UIPopupSeasonPassPurchase* live = self.Get()) {
            live->OnPurchasedPremium();
        } else if (UISeasonPass* page =
                       UIManager::Instance().GetCurrentPageInstance<UISeasonPass>()) {
            page->OnClosedPopupPurchase(true);
        } else {
            DataManager::Instance().m_cMyInfo->season_pass_purchased_yn = 'Y';
        }
    });
}

void UIPopupSeasonPassPurchase::OnPurchasedPremium() {
    const ePopupState mode = popupState;
    // Calls the base close, not this class's OnClose, which would first report to the page that
    // nothing was bought.
    UIPopup::OnClose();
    if (mode == ePopupState::AmbassadorPass) {
        if (AmbassadorPageIsCurrent()) {
            AmbassadorPassClosed().Emit(true);
        } else {
            // The page reads the pass from the season record when it next opens.
            engine::Log::Info(kTag, "the ambassador pass was bought away from the ambassador page");
        }
        return;
    }
    if (UISeasonPass* page = UIManager::Instance().GetCurrentPageInstance<UISeasonPass>()) {
        page->OnClosedPopupPurchase(true);
    }
}
