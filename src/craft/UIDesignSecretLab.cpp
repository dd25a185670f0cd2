// The secret lab state of the design hub: the potion tab, which sends the potion request itself,
// and the study tab's filtered recipe list.

#include <string>

#include "analytics/FirebaseLogManager.h"
#include "core/TextFormat.h"
#include "core/TimeManager.h"
#include "craft/CraftRules.h"
#include "craft/SecretLabSlots.h"
#include "craft/UIDesign.h"
#include "engine/log.h"
#include "net/NetworkManager.h"
#include "player/DataManager.h"
#include "player/RewardInfo.h"
#include "tables/TableText.h"
#include "ui/ITopBar.h"
#include "ui/UIManager.h"
#include "ui/UIRefs.h"

namespace {

using UIRefs::SetShown;

using UIRefs::SetText;

// The group number becomes part of the string key, so group 3 reads "secretlab_category_3". Each
// filter value above 0 needs a string under such a key.
std::string Category(int group) {
    return Text("secretlab_category_" + std::to_string(group));
}

}  // namespace

void UIDesign::SetUpSecretLab() {
    // The tab buttons keep this callback, so it holds a weak reference and does nothing once the
    // page is gone.
    engine::Ref<UIDesign> weak(this);
    auto click = [weak](int value) {
        if (UIDesign* live = weak.Get()) {
            live->OnClickedSecretLabTab(value);
        }
    };
    if (TabButtonCmp* potion = tabSecretLabPotion.Get()) {
        potion->Init(0, Text("secretlab_potion_craft"), click);
    }
    if (TabButtonCmp* study = tabSecretLabStudy.Get()) {
        study->Init(1, Text("secretlab_secret_craft"), click);
    }
    // Draws whichever tab secretLabType already names instead of forcing the first one, so setting
    // the page up again keeps the player's tab.
    ShowSecretLabTab();
}

void UIDesign::ShowSecretLabTab() {
    if (TabButtonCmp* potion = tabSecretLabPotion.Get()) {
        potion->SetActive(secretLabType == 0);
    }
    if (TabButtonCmp* study = tabSecretLabStudy.Get()) {
        study->SetActive(secretLabType == 1);
    }
    if (secretLabType == static_cast<int>(eSecretLabTab::study)) {
        SetSecretLabStudy();
    } else {
        SetSecretLabPotion();
    }
}

void UIDesign::OnClickedSecretLabTab(int value) {
    // Checked before the value is stored, because ShowSecretLabTab treats anything that is not the
    // study tab as the potion tab.
    if (value != 0 && value != 1) {
        engine::Log::Error("UIDesign", "wrong value : " + std::to_string(value));
        return;
    }
    // Tapping the open tab again must not redraw it: the study tab's setup would put the filter
    // back to 0 and rebuild the list.
    if (value == secretLabType) {
        return;
    }
    secretLabType = value;
    ShowSecretLabTab();
}

// ---- the potion tab ----

void UIDesign::SetSecretLabPotion() {
    SetShown(objSecretLabPotion, true);
    SetShown(objSecretLabStudy, false);
    SetText(lbSecretLabPotionTitle, Text("secretlab_report_txt"));
    SetText(lbSecretLabPotionMaterialTitle, Text("secretlab_available_goods"));
    SetText(lbSecretLabPotionCreateBtn, Text("secretlab_craft"));
    SetText(lbSecretLabPotionName,
            TableManager::Instance().GetStringName(eUserItemType::item, LOVE_POTION_ID));
    // Paired with secretLabMaterialSlots by index, so the order here decides which currency each
    // slot takes. The slot list must not be longer than these three entries, as the loop runs over
    // the slots.
    const eWealthType currencies[] = {eWealthType::honor_coin, eWealthType::princess_coin,
                                      eWealthType::upcycle_coin};
    for (size_t i = 0; i < secretLabMaterialSlots.size(); ++i) {
        if (SecretLabPotionMaterialSlot* slot = secretLabMaterialSlots[i].Get()) {
            slot->Init(currencies[i]);
        }
    }
    // Runs after the slots are initialised, since the totals are read back from them.
    RefreshMakePotionCount();
}

// Adds both totals up again from the slots instead of adjusting them, so they cannot drift from
// what the slots hold. Slots with 2 potions for 100 coins and 1 for 50 give a count of 3 and a
// cost of 150. The create button checks these two fields, so this must follow each change of a
// slot's count.
void UIDesign::RefreshMakePotionCount() {
    secretLabPotionCoinCost = 0;
    secretLabPotionMakeCount = 0;
    for (const auto& ref : secretLabMaterialSlots) {
        if (const SecretLabPotionMaterialSlot* slot = ref.Get()) {
            secretLabPotionCoinCost += slot->GetTotalCoin();
            secretLabPotionMakeCount += slot->makeCount();
        }
    }
    SetText(lbSecretLabPotionCount,
            TextFormat::Format("{0} : {1}",
                               {Text("secretlab_gain"), std::to_string(secretLabPotionMakeCount)}));
    SetText(lbSecretLabPotionCoinCost, TextFormat::ToString(secretLabPotionCoinCost, "N0"));
}

void UIDesign::OnAddedSecretLabPotionMaterial(const TableManager::SecretLabPotion& data,
                                              int count) {
    for (const auto& ref : secretLabMaterialSlots) {
        SecretLabPotionMaterialSlot* slot = ref.Get();
        // A slot is found by its currency, not by its position. The first match takes the count,
        // which replaces its old one, and data whose currency has no slot changes nothing.
        if (slot != nullptr && slot->wealthType() == data.GetWealthType()) {
            slot->SetMakeCount(count);
            RefreshMakePotionCount();
            return;
        }
    }
}

void UIDesign::OnClickedSecretLabCreatePotion() {
    // Tested before the coins, because an empty selection costs 0 and would otherwise get past the
    // price check.
    if (secretLabPotionMakeCount == 0) {
        UIManager::Instance().SetToastPopup(Text("secretlab_error_2"));
        return;
    }
    if (!DataManager::Instance().IsEnoughWealth(eWealthType::coin, secretLabPotionCoinCost)) {
        UIManager::Instance().SetToastPopup(Text("secretlab_error_1"));
        return;
    }
    StartRoutine(CoCreatePotion());
}

// Shows the brewing effect for one second with touches blocked, then lifts the block and hides the
// effect before the request goes out. The slots are read only in SendPotion, after the wait, so
// the block also keeps the selection from being changed by touch in between.
engine::Routine UIDesign::CoCreatePotion() {
    ITopBar* hud = UIManager::Instance().TopBar();
    if (hud != nullptr) {
        hud->SetTouchBlock(true);
    }
    SetShown(objSecretLabPotionEfx, true);
    co_await engine::WaitForSeconds{1.0f};
    if (hud != nullptr) {
        hud->SetTouchBlock(false);
    }
    SetShown(objSecretLabPotionEfx, false);
    SendPotion();
}

void UIDesign::SendPotion() {
    std::vector<ReqPostSecretLabPotionGoodsList> goods;
    for (const auto& ref : secretLabMaterialSlots) {
        const SecretLabPotionMaterialSlot* slot = ref.Get();
        // Slots with a count of 0 or without table data stay out of the request, as the entry's
        // goods_type comes from that data.
        if (slot != nullptr && slot->makeCount() != 0 && slot->data()) {
            goods.push_back({slot->data()->goods_type, slot->makeCount()});
        }
    }
    engine::Ref<UIDesign> weak(this);
    // Copied now because the answer arrives later, when the page may be gone or its count changed.
    // The log needs the number that was sent.
    const int made = secretLabPotionMakeCount;
    NetworkManager::Instance().RequestPostSecretLabPotion(goods, [weak, made](ParameterArray p) {
        const auto* answer = UIParam::Get<RecvPostSecretLabPotion>(p, 0);
        if (answer == nullptr) {
            return;
        }
        FirebaseLogManager::Instance().OnGirlsWorkshopCraft_SecretLabPotion(*answer, made);
        PlayerData& me = *DataManager::Instance().m_cMyInfo;
        // A balance of -1 means the answer leaves that currency alone. With coin 900 and
        // honor_coin -1, the coins become 900 and the honor coins keep their value. The values are
        // new balances, not differences.
        if (answer->coin != -1) me.SetCoin(answer->coin);
        if (answer->honor_coin != -1) me.SetHonorCoin(answer->honor_coin);
        if (answer->princess_coin != -1) me.SetPrincessCoin(answer->princess_coin);
        if (answer->upcycle_coin != -1) me.SetUpcycleCoin(answer->upcycle_coin);
        RecvReward reward;
        ReadGameRecord(answer->reward_info, reward);
        std::vector<RewardInfo> rewards = RewardInfo::CreateRewardList2(&reward);
        DataManager::Instance().OnGainedReward(&rewards, false, false);
        UIManager::Instance().SetCommonRewardPopup(std::make_shared<std::vector<RewardInfo>>(rewards), {}, {}, 0, {}, true);
        // Balances and rewards above are applied even when the page has closed; only the slots
        // need it alive. Their counts go to 0 first, so that the recount then shows 0 potions and
        // 0 coins.
        if (UIDesign* live = weak.Get()) {
            for (const auto& ref : live->secretLabMaterialSlots) {
                if (SecretLabPotionMaterialSlot* slot = ref.Get()) {
                    slot->SetMakeCount(0);
                }
            }
            live->RefreshMakePotionCount();
        }
    });
}

// ---- the study tab ----

void UIDesign::SetSecretLabStudy() {
    // Each entry to the tab starts unfiltered. This must come before the two refreshes at the end,
    // which read the filter for the label and the list.
    secretLabStudyFilter = 0;
    SetShown(objSecretLabPotion, false);
    SetShown(objSecretLabStudy, true);
    SetShown(objSecretLabStudyFilterList, false);
    SetText(lbSecretLabStudyTitle, Text("secretlab_report_txt"));
    // The position in the label list is the filter value itself: 0 stands for all recipes and 4
    // for category 4.
    for (size_t i = 0; i < lbSecretLabStudyFilterList.size(); ++i) {
        SetText(lbSecretLabStudyFilterList[i],
                i == 0 ? Text("wardrobe_output_all") : Category(static_cast<int>(i)));
    }
    RefreshSecretLabStudyCategoryFilter();
    RefreshSecretLabStudyScroll();
}

void UIDesign::RefreshSecretLabStudyCategoryFilter() {
    SetText(lbSecretLabStudyFilter, secretLabStudyFilter == 0 ? Text("wardrobe_output_all")
                                                              : Category(secretLabStudyFilter));
}

void UIDesign::RefreshSecretLabStudyScroll() {
    UIReuseGrid* grid = reuseGridSecretLabStudy.Get();
    if (grid == nullptr) {
        return;
    }
    // The old cells go first, or recipes of the previous filter would stay beside the new ones.
    grid->RemoveCellAll();
    // Read once, so that the whole list is judged against the same moment.
    const DateTime now = TimeManager::Instance().presentServerTime();
    for (const auto& [id, recipe] : TableManager::Instance().secretLabRecipeList) {
        if (!CraftRules::IsStudyListed(recipe, secretLabStudyFilter, now)) {
            continue;
        }
        auto cell = std::make_shared<LoveStudyListSlot::Cell>();
        cell->recipeData = recipe;
        grid->AddItem(cell, false);
    }
    grid->UpdateAllCellData(true);
}

// Redraws the cells already in the grid without choosing recipes again. A recipe whose listing has
// changed with time appears or goes only when RefreshSecretLabStudyScroll runs.
void UIDesign::RefreshSecretLabStudyScrollSlots() {
    if (UIReuseGrid* grid = reuseGridSecretLabStudy.Get()) {
        grid->UpdateAllCellData(false);
    }
}

void UIDesign::OnClickedSecretLabStudyFilterList() {
    if (engine::GameObject* list = objSecretLabStudyFilterList.Get()) {
        list->SetActive(!list->ActiveSelf());
    }
}

void UIDesign::OnClickedSecretLabStudyFilter(int value) {
    SetShown(objSecretLabStudyFilterList, false);
    // The dropdown is closed by now even if the same filter was picked; only the rebuild of the
    // list is skipped.
    if (value == secretLabStudyFilter) {
        return;
    }
    secretLabStudyFilter = value;
    RefreshSecretLabStudyCategoryFilter();
    RefreshSecretLabStudyScroll();
}
