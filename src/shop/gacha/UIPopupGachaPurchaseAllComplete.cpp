/*
 * Reveals a ten-draw one cell at a time and ends on the mileage, prize and draw-again state.
 * SetData is the entry and also every step: it rebuilds all cells from its parameters, animates
 * the cell at the reveal index, and that animation's end calls NextWearPop, which moves to index +
 * 1. The move is a direct SetData call, or for a new wear a detour through the reward popup that
 * adds this popup again with the advanced parameters. Whatever a step needs must therefore travel
 * in the parameter array. Once the index reaches RevealCount, ShowComplete runs and no further
 * step starts.
 */
#include "shop/gacha/UIPopupGachaPurchaseAllComplete.h"

#include <algorithm>
#include <memory>
#include <string>

#include "core/ResourceManager.h"
#include "core/TextFormat.h"
#include "core/TutorialGate.h"
#include "core/eWealthType.h"
#include "engine/log.h"
#include "engine/routine.h"
#include "engine/tween.h"
#include "player/DataManager.h"
#include "shop/gacha/GachaCtrl.h"
#include "tables/TableText.h"
#include "tables/eUIPage.h"
#include "tables/eUIPopup.h"
#include "ui/UIManager.h"
#include "ui/UIParam.h"
#include "ui/UIRefs.h"

namespace {

using UIRefs::SetText;

using UIRefs::SetShown;

// Wears and items share one texture lookup by way of a temporary RewardInfo; an unbound picture is
// skipped.
void ShowPicture(const engine::Ref<engine::Texture>& picture, eRewardType type, int id) {
    if (!picture) {
        return;
    }
    RewardInfo reward(type, 1, id, false);
    picture->SetImage(RewardInfo::GetRewardUIData(&reward, eIconSize::icon).texture);
}

}  // namespace

// ---------------------------------------------------------------------------------------------
// A result cell

void GachaRewardItemSlot::Hide() {
    // A cell still to come stays active and is only faded, so the two fill methods below must
    // raise the panel's alpha to 1 again when its turn comes.
    SetShown(Fxpivot, false);
    if (panelSlot) {
        panelSlot->SetAlpha(0.01f);
    }
}

// With isShow false the name, picture and marks stay as they were, because the cell is filled in
// full by the later step that shows it.
void GachaRewardItemSlot::SetWearData(bool isShow, int wearId, int number, bool isNew) {
    if (!isShow) {
        Hide();
        return;
    }
    SetText(itemname, Text("wear_name_" + std::to_string(wearId)));
    const auto& wears = TableManager::Instance().wearDataDic;
    const auto wear = wears.find(wearId);
    // A wear missing from the table counts as rank 0: no stars and none of the three rank objects.
    const int rank = wear != wears.end() ? wear->second.rank : 0;
    SetRarityStar(rank);
    SetShown(objStar5, rank == 5);
    SetShown(objStar6, rank == 6);
    SetShown(objStar7, rank == 7);
    SetShown(objNewMark, isNew);
    ShowPicture(itemimg, eRewardType::Wear, wearId);
    SetText(count, TextFormat::ToString(number, "N0"));
    SetShown(Fxpivot, true);
    MakeFx();
    if (panelSlot) {
        panelSlot->SetAlpha(1.0f);
    }
}

void GachaRewardItemSlot::SetItemData(bool isShow, int itemId, int number) {
    if (!isShow) {
        Hide();
        return;
    }
    // A cell can be filled more than once, so everything that only a wear uses is switched off
    // here rather than assumed to be off.
    SetShown(objStar5, false);
    SetShown(objStar6, false);
    SetShown(objStar7, false);
    SetShown(objNewMark, false);
    SetText(itemname, Text("item_name_" + std::to_string(itemId)));
    ShowPicture(itemimg, eRewardType::Item, itemId);
    SetText(count, TextFormat::ToString(number, "N0"));
    SetShown(Fxpivot, true);
    MakeFx();
    SetRarityStar(0);
    if (panelSlot) {
        panelSlot->SetAlpha(1.0f);
    }
}

// Lights the first rank children: rank 3 turns on children 0, 1 and 2 and turns the rest off, and
// rank 0 turns off all of them.
void GachaRewardItemSlot::SetRarityStar(int rank) {
    if (!starGrid) {
        return;
    }
    for (size_t i = 0; i < starGrid->ChildCount(); ++i) {
        starGrid->Child(i)->SetActive(static_cast<int>(i) < rank);
    }
}

void GachaRewardItemSlot::MakeFx() {
    // SetData fills the cells already shown again on every step, so without this check each step
    // would add another effect to them. A pivot with two or more children is left alone.
    if (!Fxpivot || Fxpivot->ChildCount() > 1) {
        return;
    }
    const engine::Template fx =
        ResourceManager::Instance().LoadAssetFxObj({}, "Fx_GetItem_common Variant02");
    fx.Instantiate(Fxpivot.Get());
}

// The shrink tween is started from the grow tween's end, so the callback comes after about 0.6 s.
// If the cell is gone when the first tween ends, the chain stops there and the callback is not
// run.
void GachaRewardItemSlot::SetAnimation(std::function<void()> callback) {
    engine::GameObject& cell = *Owner();
    engine::TweenScale* grow = engine::TweenScale::Begin(cell, 0.3f, {1.4f, 1.4f});
    grow->SetCurve(engine::Curve::EaseOut());
    engine::Ref<engine::GameObject> weak(&cell);
    grow->AddOnFinished(
        [weak, callback = std::move(callback)] {
            if (!weak) {
                return;
            }
            engine::TweenScale* shrink = engine::TweenScale::Begin(*weak.Get(), 0.3f, {1.0f, 1.0f});
            shrink->SetCurve(engine::Curve::EaseOut());
            shrink->AddOnFinished(
                [callback] {
                    if (callback) {
                        callback();
                    }
                },
                true);
        },
        true);
}

// ---------------------------------------------------------------------------------------------
// The popup

void UIPopupGachaPurchaseAllComplete::OnAwake() {
    UIPopup::OnAwake();
    SetText(uiTitleLabel, Text("luckyshop_result_title"));
    SetText(uiOkeLabel, Text("common_confirm"));
    SetText(uireGachaLabel, Text("luckyshop_result_again"));
    // Blank until SetData has a product row to take the price from.
    SetText(RePickprice, "");
    UIManager::Instance().isEnableAndroidBackButton = false;
}

// Tells whether this copy deserves the new mark and its own popup. It compares only with the copy
// before, which relies on equal wears standing side by side in realRewards. With wear 7 twice,
// then wear 9, and only 7 new, copy 0 gives true and copies 1 and 2 give false. The position must
// lie inside realRewards.
bool UIPopupGachaPurchaseAllComplete::IsFirstCopyOfNewWear(size_t copy) const {
    const int wearId = realRewards[copy].Id;
    if (std::find(newWears.begin(), newWears.end(), wearId) == newWears.end()) {
        return false;
    }
    return copy == 0 || realRewards[copy - 1].Id != wearId;
}

// A missing row, reward list or wear list keeps its earlier value, while a missing index starts
// the reveal at 0.
void UIPopupGachaPurchaseAllComplete::SetData(const ParameterArray& param) {
    if (const auto* row = UIParam::Get<TableManager::LuckyShopData>(param, 0)) {
        luckyShopData = *row;
    }
    if (const auto* list = UIParam::Get<std::vector<RewardInfo>>(param, 1)) {
        rewards = *list;
    }
    if (const auto* wears = UIParam::Get<std::vector<int>>(param, 2)) {
        newWears = *wears;
    }
    index = UIParam::GetOr<int>(param, 3, 0);
    realRewards.clear();
    // One entry per copy, so that a position here matches a cell: counts 2 and 1 become three
    // entries. Each entry still carries the full Count of its reward, and a count of 0 adds
    // nothing.
    for (const RewardInfo& reward : rewards) {
        for (int copy = 0; copy < reward.Count; ++copy) {
            realRewards.push_back(reward);
        }
    }
    SetShown(bottomAni, false);

    for (size_t i = 0; i < ProductResultList.size(); ++i) {
        GachaRewardItemSlot* cell = ProductResultList[i].Get();
        if (cell == nullptr) {
            continue;
        }
        if (i >= realRewards.size()) {
            cell->Owner()->SetActive(false);
            continue;
        }
        cell->Owner()->SetActive(true);
        // At index 3, cells 0 to 3 are shown and the later ones are faded, though still active.
        const bool shown = static_cast<int>(i) <= index;
        if (IsWearDraw()) {
            cell->SetWearData(shown, realRewards[i].Id, 1, IsFirstCopyOfNewWear(i));
        } else {
            cell->SetItemData(shown, realRewards[i].Id, 1);
        }
        // Only the newest cell animates, and its end drives the next step. At the final index no
        // cell matches, so the chain ends by itself.
        if (static_cast<int>(i) == index) {
            engine::Ref<UIPopupGachaPurchaseAllComplete> self(this);
            cell->SetAnimation([self] {
                if (self) {
                    self->NextWearPop();
                }
            });
        }
    }

    // Must follow the rebuilding of realRewards, on which RevealCount depends. With ten copies and
    // ten cells, indexes 0 to 9 each animate a cell and index 10 is the complete state.
    const bool complete = IsRevealComplete();
    for (const engine::Ref<engine::GameObject>& button : bottomButtons) {
        SetShown(button, complete);
    }
    if (complete) {
        ShowComplete();
    }
    SetRePickPrice();
}

void UIPopupGachaPurchaseAllComplete::ShowComplete() {
    // A mileage id of 0 means the product gives none; bottomAni then stays hidden, as SetData left
    // it.
    const bool hasMileage = luckyShopData.mileage_id != 0;
    if (texMileage) {
        texMileage->Owner()->SetActive(hasMileage);
    }
    if (hasMileage) {
        SetShown(bottomAni, true);
        SetText(lbHasMileage, Text("luckyshop_has_mileage"));
        SetText(lbGainMileage, Text("luckyshop_gain_mileage"));
        SetText(lbGainMileageCount, TextFormat::ToString(luckyShopData.mileage_cnt, "N0"));
        SetText(lbHasMileageCount,
                TextFormat::ToString(
                    DataManager::Instance().GetHaveItemCount(luckyShopData.mileage_id), "N0"));
        if (texMileage) {
            texMileage->SetImage(ResourceManager::Instance().GetItemIcon(luckyShopData.mileage_id,
                                                                          eIconSize::icon));
        }
    }
    // Undoes the lock set in OnAwake, with or without mileage.
    UIManager::Instance().isEnableAndroidBackButton = true;

    // A won raffle ticket comes after the whole reveal, so the results are shown first.
    if (GachaCtrl::hasRealPrize) {
        // Cleared before the popup opens, so the same prize is not announced again by a later
        // result.
        GachaCtrl::hasRealPrize = false;
        UIManager::Instance().SetCommonRewardPopup(
            std::make_shared<std::vector<RewardInfo>>(
                1, RewardInfo(eRewardType::Item, 1, GachaCtrl::GOLD_TICKET_ID, false)),
            {},
            [] {
                // During the tutorial the ticket is still shown, but the address popup does not
                // follow it.
                if (!TutorialGate::Get().IsTutorialPlaying()) {
                    UIManager::Instance().AddPopup(eUIPopup::UIPopupGachaAddressInput, {});
                }
            },
            0, {}, false);
    }
}

// The ticket price takes precedence over the currency price. The check uses the same product id
// that OnClickedReGacha10 buys with.
void UIPopupGachaPurchaseAllComplete::SetRePickPrice() {
    if (GachaCtrl::CheckTicketBuy(luckyShopData.id)) {
        SetText(RePickprice, TextFormat::ToString(luckyShopData.free_pick_item_cnt, "N0"));
        ShowPicture(priceTexture, eRewardType::Item, luckyShopData.free_pick_item_id);
        return;
    }
    SetText(RePickprice, TextFormat::ToString(luckyShopData.GetCost(false), "N0"));
    if (priceTexture) {
        priceTexture->SetImage(ResourceManager::Instance().GetWealthIcon(
            luckyShopData.GetWealthType(), eIconSize::small));
    }
}

// Runs when the newest cell's animation ends and chooses between stepping in place and pausing for
// a new wear.
void UIPopupGachaPurchaseAllComplete::NextWearPop() {
    if (IsRevealComplete()) {
        return;
    }
    // In range, because the reveal is not complete and RevealCount never exceeds the size of
    // realRewards.
    const size_t copy = static_cast<size_t>(index);
    // A further copy of a new wear also steps in place, since its first copy already had the
    // popup.
    if (!IsWearDraw() || !IsFirstCopyOfNewWear(copy)) {
        // Owned wears and items: the next cell, in place.
        SetData(Utils::ToParameter(luckyShopData, rewards, newWears, index + 1));
        return;
    }
    RewardInfo single = realRewards[copy];
    // The expanded entry holds the reward's whole count, but only this one copy is being
    // presented.
    single.Count = 1;
    // The popup reference and the reward are passed as arguments because a coroutine keeps its
    // parameters in its own frame, whereas captures would die with this temporary lambda at the
    // first suspension.
    StartRoutine([](engine::Ref<UIPopupGachaPurchaseAllComplete> self,
                    RewardInfo reward) -> engine::Routine {
        co_await engine::WaitForSeconds{kNewWearPause};
        UIPopupGachaPurchaseAllComplete* live = self.Get();
        // The popup may have gone during the pause; the reveal then simply stops.
        if (live == nullptr) {
            co_return;
        }
        // Taken before the reward popup opens and captured by value, so the reveal can continue
        // without this instance.
        const ParameterArray next = Utils::ToParameter(live->luckyShopData, live->rewards,
                                                       live->newWears, live->index + 1);
        // The wear is stored already: the popup only shows it, then the reveal goes on.
        UIManager::Instance().SetCommonRewardPopup(
            std::make_shared<std::vector<RewardInfo>>(1, reward), {},
            [next] {
                UIManager& ui = UIManager::Instance();
                ui.AddPopup(eUIPopup::UIPopupGachaPurchaseAllComplete, next);
                // The shop page is refreshed only when it is the current one; there may be no
                // current page info at all.
                if (ui.GetCurrentUIBaseInfo() &&
                    ui.GetCurrentUIBaseInfo()->pageEnum == eUIPage::UIGachaShop) {
                    ui.CurrentPageInstanceRefresh();
                }
            },
            0, {}, false);
    }(engine::Ref<UIPopupGachaPurchaseAllComplete>(this), single));
}

void UIPopupGachaPurchaseAllComplete::OnClickedReGacha10() {
    GachaCtrl::BuyLuckyShop(luckyShopData.id);
}
