/*
 * Runs a popup that sells copies of an item for coins or breaks down copies of a wear for cloth
 * and coins. SetData picks one of two modes and fills the same widgets for it, so each mode also
 * has to show or hide what the other one uses. The count control then calls OnChangedCount, which
 * works out the reward preview. Confirming sends a sale at once, while a wear first goes through a
 * timed effect and is requested afterwards. Replies do not go back through the popup: they are
 * handed to the item detail page, if that is the current page, and then sent out on the mission
 * signal.
 */
#include "closet/UIPopupClosetItemSell.h"

#include "closet/ClosetUi.h"

#include "closet/UIClosetItemDetail.h"
#include "core/ResourceManager.h"
#include "core/SoundManager.h"
#include "core/TextFormat.h"
#include "engine/log.h"
#include "net/NetworkManager.h"
#include "player/DataManager.h"
#include "tables/TableManager.h"
#include "ui/ITopBar.h"
#include "ui/UIManager.h"

namespace {

using ClosetUi::SetLabel;
using ClosetUi::Show;

constexpr const char* kTag = "UIPopupClosetItemSell";

// Switches the widget's owning object rather than the widget itself, and does nothing when the
// reference is empty.
template <class W>
void ShowWidget(const engine::Ref<W>& widget, bool show) {
    if (W* live = widget.Get()) {
        live->Owner()->SetActive(show);
    }
}

std::string Grouped(int value) { return TextFormat::ToString(value, "N0"); }

// The answers are applied by the page that is current when they arrive: the popup may be gone.
void ApplySale(const std::string& reply, bool allSell) {
    // If the player has moved to another page there is nothing to refresh, but the reply is still
    // emitted below for the mission listeners.
    if (auto* page = UIManager::Instance().GetCurrentPageInstance<UIClosetItemDetail>()) {
        page->ItemSellResult(reply, allSell);
    }
    NetworkManager::MissionAnswered().Emit(reply);
}

void ApplyDispose(const std::string& reply) {
    if (auto* page = UIManager::Instance().GetCurrentPageInstance<UIClosetItemDetail>()) {
        page->DisAssembleResult(reply, true);
    }
    NetworkManager::MissionAnswered().Emit(reply);
}

}  // namespace

// Turns the wear's use flags into three icons. A wear with the craft and workshop bits shows the
// first and third and hides the second; id 0 or a wear without a table row gives no bits, so all
// three are hidden.
void DecomposeIconComponents::Set(int wearId) {
    const auto& uses = TableManager::Instance().usingMakingWearDic;
    const auto found = uses.find(wearId);
    const int bits = wearId != 0 && found != uses.end() ? static_cast<int>(found->second) : 0;
    Show(objDesign, (bits & static_cast<int>(eUsingMakingWear::craft)) != 0);
    Show(objDye, (bits & static_cast<int>(eUsingMakingWear::reform)) != 0);
    Show(objWorkshop, (bits & static_cast<int>(eUsingMakingWear::workshop)) != 0);
    // The layout comes last, once each icon has its final visibility.
    if (engine::Grid* layout = grid.Get()) {
        layout->Reposition();
    }
}

// Only the texts shared by both modes are set here; those that depend on the mode wait for
// SetData.
void UIPopupClosetItemSell::OnAwake() {
    UIPopup::OnAwake();
    SetLabel(TitleLabel, Text("wardrobe_item_info"));
    SetLabel(possessiontext, Text("common_have2"));
    SetLabel(lbGetReward, Text("common_obtain_reward"));
}

// Parameter 0 is the id and parameter 1 tells item from wear, with 0 and item as the defaults.
// Both fields must be set before the mode setup, because idxNum is looked up in the item tables or
// the wear tables depending on isItem.
void UIPopupClosetItemSell::SetData(const ParameterArray& param) {
    idxNum = UIParam::GetOr<int>(param, 0, 0);
    isItem = UIParam::GetOr<bool>(param, 1, true);
    if (isItem) {
        SetItemMode();
    } else {
        SetWearMode();
    }
}

void UIPopupClosetItemSell::SetItemMode() {
    const TableManager& tables = TableManager::Instance();
    haveCnt = DataManager::Instance().GetUserItemCount(eUserItemType::item, idxNum);
    SetLabel(buttonText, Text("wardrobe_sale"));
    SetLabel(DescriptionLabel, Text("wardrobe_sale_des"));
    ShowWidget(DescriptionWarningLabel, false);
    SetLabel(DecompositionCountLabel, Text("wardrobe_sale_count") + " :");
    SetLabel(upcycleDescLabel, "");
    Show(clothRewardObj, false);
    Show(upcycleRewardObj, false);
    ShowWidget(mannequin, false);
    if (engine::Grid* grid = rewardGrid.Get()) {
        grid->Reposition();
    }
    Show(WearInfo, true);
    for (const auto& badge : Type) {
        ShowWidget(badge, true);
    }
    const auto item = tables.itemDataDic.find(idxNum);
    const auto ui = tables.itemUIDataDic.find(idxNum);
    const std::string iconName = ui != tables.itemUIDataDic.end() ? ui->second.icon_image : "";
    // Without a UI row the name is empty. A missing icon is logged and the setup carries on, so
    // the rest of the popup is still filled.
    ResourceManager::TexturePtr icon = ResourceManager::Instance().GetOtherIconTexture(iconName, true);
    if (!icon) {
        engine::Log::Error(kTag, iconName + " is missing.");
    }
    // A design paper is previewed on the mannequin, so the flat picture is hidden. Everything
    // else, including an id with no item row, uses the picture and leaves the mannequin hidden as
    // set above.
    if (item != tables.itemDataDic.end() && item->second.GetItemType() == eItemType::design_paper) {
        if (MannequinBox* box = mannequin.Get()) {
            box->Owner()->SetActive(true);
            box->SetSelectItemWithDesign(idxNum);
        }
        ShowWidget(ItemTexture, false);
    } else if (engine::Texture* texture = ItemTexture.Get()) {
        texture->Owner()->SetActive(true);
        texture->SetImage(icon);
        texture->MakePixelPerfect();
    }
    if (engine::Texture* coin = rewardIcon.Get()) {
        coin->SetImage(ResourceManager::Instance().GetOtherIconTexture("common_hud_coin_small", true));
    }
    SetLabel(NameLabel, Text("item_name_" + std::to_string(idxNum)));
    SetLabel(BrandLabel, "");
    if (NationalFlagSprite* flag = nationalFlag.Get()) {
        flag->Set(0);
    }
    for (const auto& badge : Type) {
        ShowWidget(badge, false);
    }
    if (StarGridCtrl* stars = starGrid.Get()) {
        stars->Set(0);
    }
    SetLabel(haveCntLbl, std::to_string(haveCnt));
    // The count callback holds a reference that it checks on each call instead of a bare this, so
    // a call that comes after the popup is gone does nothing.
    engine::Ref<UIPopupClosetItemSell> self(this);
    if (UICountController* count = uiCount.Get()) {
        count->Init(true, [self](int value) {
            if (auto* live = self.Get()) {
                live->OnChangedCount(value);
            }
        }, 0, 0, haveCnt);
        count->EnableMinMaxButtons(true);
    }
    rweardClothCnt = 0;
    rewardCoinCnt = 0;
    SetLabel(rewardCntLbl, "0");
    SetLabel(rewardCoinCntLable, "0");
    if (DecomposeIconComponents* icons = decomposeIcons.Get()) {
        icons->Owner()->SetActive(false);
    }
}

// Attributes count from 1 and the colours from 0, so attribute 3 takes colours[2]. An attribute
// outside the table keeps the badge's present colour but still gets its label text. An index past
// the badges in Type is ignored.
void UIPopupClosetItemSell::SetBadge(size_t index, int attribute) {
    if (index >= Type.size()) {
        return;
    }
    engine::Sprite* badge = Type[index].Get();
    if (badge == nullptr) {
        return;
    }
    const auto& colours = DataManager::Instance().eTypeColor;
    if (attribute >= 1 && static_cast<size_t>(attribute) <= colours.size()) {
        badge->SetColor(colours[static_cast<size_t>(attribute - 1)]);
    }
    if (badge->Owner()->ChildCount() > 0) {
        if (auto* label = badge->Owner()->Child(0)->GetComponent<engine::Label>()) {
            label->SetText(Text(Utils::GetAttributeName(attribute)));
        }
    }
}

void UIPopupClosetItemSell::SetWearMode() {
    const TableManager& tables = TableManager::Instance();
    haveCnt = DataManager::Instance().GetUserItemCount(eUserItemType::wear, idxNum);
    SetLabel(buttonText, Text("common_decomposition"));
    SetLabel(DescriptionLabel, Text("wardrobe_decomposition_des1"));
    ShowWidget(DescriptionWarningLabel, true);
    SetLabel(DescriptionWarningLabel, Text("wardrobe_decomposition_des2"));
    SetLabel(DecompositionCountLabel, Text("wardrobe_decomposition_count") + " :");
    SetLabel(upcycleDescLabel, Text("wear_decomposition_desc"));
    Show(clothRewardObj, true);
    Show(upcycleRewardObj, false);
    if (engine::Grid* grid = rewardGrid.Get()) {
        grid->Reposition();
    }
    ShowWidget(mannequin, true);
    ShowWidget(ItemTexture, false);
    Show(WearInfo, true);
    for (const auto& badge : Type) {
        ShowWidget(badge, true);
    }
    const auto wear = tables.wearDataDic.find(idxNum);
    const auto ui = tables.wearUIDataDic.find(idxNum);
    const std::string iconName = ui != tables.wearUIDataDic.end() ? ui->second.wear_icon : "";
    // The texture is fetched only to log a missing icon; the picture shown comes from the
    // mannequin.
    if (!ResourceManager::Instance().GetWearIconTexture(iconName)) {
        engine::Log::Error(kTag, iconName + " is missing.");
    }
    if (MannequinBox* box = mannequin.Get()) {
        box->SetSelectItem(idxNum);
    }
    if (wear != tables.wearDataDic.end()) {
        const TableManager::WearData& row = wear->second;
        // The reward icon is the picture of the material this wear returns, found through the item
        // UI table. It is replaced only when both the row and its texture exist.
        const auto material = tables.itemUIDataDic.find(row.return_cloth_type);
        if (material != tables.itemUIDataDic.end()) {
            if (auto texture = ResourceManager::Instance().GetOtherIconTexture(material->second.large_image, true)) {
                if (engine::Texture* icon = rewardIcon.Get()) {
                    icon->SetImage(texture);
                }
            }
        }
        SetLabel(NameLabel, Text("wear_name_" + std::to_string(idxNum)));
        SetLabel(BrandLabel, Text("brand_name_" + std::to_string(row.brand_id)));
        if (NationalFlagSprite* flag = nationalFlag.Get()) {
            flag->Set(row.country_id);
        }
        SetBadge(0, row.attribute_1);
        SetBadge(1, row.attribute_2);
        if (StarGridCtrl* stars = starGrid.Get()) {
            stars->Set(row.rank);
        }
    }
    SetLabel(haveCntLbl, std::to_string(haveCnt));
    engine::Ref<UIPopupClosetItemSell> self(this);
    // The limit is one less than the number held, so that a copy stays with the player: with 3
    // held, 2 can be broken down. Item mode passes the full number instead.
    if (UICountController* count = uiCount.Get()) {
        count->Init(true, [self](int value) {
            if (auto* live = self.Get()) {
                live->OnChangedCount(value);
            }
        }, 0, 0, haveCnt - 1);
        count->EnableMinMaxButtons(true);
    }
    rweardClothCnt = 0;
    rewardCoinCnt = 0;
    SetLabel(rewardCntLbl, "0");
    SetLabel(rewardCoinCntLable, "0");
    if (engine::Texture* upcycle = texUpcycle.Get()) {
        upcycle->SetImage(ResourceManager::Instance().GetOtherIconTexture("common_hud_upcycleCoin_small", true));
    }
    SetLabel(lbUpcycleCount, TextFormat::Format(Text("common_count"), {std::string("0")}));
    if (DecomposeIconComponents* icons = decomposeIcons.Get()) {
        icons->Owner()->SetActive(true);
        icons->Set(idxNum);
    }
}

// A missing count control reads as 0, which OnClickConfirmBtn treats as nothing chosen.
int UIPopupClosetItemSell::Count() const {
    const UICountController* count = uiCount.Get();
    return count != nullptr ? count->count : 0;
}

// Totals are recomputed from the chosen count each time, not adjusted, so they cannot drift. With
// a return_coin of 50 and a count of 3 the coin total is 150; an id without a table row gives 0.
void UIPopupClosetItemSell::OnChangedCount(int value) {
    const TableManager& tables = TableManager::Instance();
    if (isItem) {
        const auto item = tables.itemDataDic.find(idxNum);
        rewardCoinCnt = item != tables.itemDataDic.end() ? item->second.return_coin * value : 0;
        SetLabel(rewardCoinCntLable, Grouped(rewardCoinCnt));
    } else {
        const auto wear = tables.wearDataDic.find(idxNum);
        rewardCoinCnt = wear != tables.wearDataDic.end() ? wear->second.return_coin * value : 0;
        rweardClothCnt = wear != tables.wearDataDic.end() ? value * wear->second.return_cloth_cnt : 0;
        SetLabel(rewardCntLbl, Grouped(rweardClothCnt));
        SetLabel(rewardCoinCntLable, Grouped(rewardCoinCnt));
    }
    SetLabel(lbUpcycleCount, TextFormat::Format(Text("common_count"), {Grouped(value)}));
}

void UIPopupClosetItemSell::OnClickConfirmBtn() {
    const int count = Count();
    // With nothing chosen the player gets a notice and no request is sent.
    if (count < 1) {
        UIManager::Instance().SetCommonSelectPopup(Text("common_noti"), Text("txt_shop_set_itemcount"), {}, {});
        return;
    }
    engine::Ref<UIPopupClosetItemSell> self(this);
    if (isItem) {
        SoundManager::Instance().PlaySFX(eSoundID::sfx_closet_item_sell);
        // Decided at the press and captured by value, so the reply handler needs nothing from the
        // popup, which may have closed by then.
        const bool allSell = count == haveCnt;
        NetworkManager::Instance().RequestClosetItemSell(idxNum, count, [allSell](const ParameterArray& result) {
            ApplySale(UIParam::Text(result, 0), allSell);
        });
        return;
    }
    SoundManager::Instance().PlaySFX(eSoundID::sfx_closet_decompose);
    // No request is sent yet: the effect starts here and CoWaitTime leads on to the request when
    // the wait is over.
    Show(particle, true);
    StartRoutine(CoWaitTime());
}

// Blocks touches through the top bar for 1.5 seconds while the effect plays, then lifts the block
// before the request goes out.
engine::Routine UIPopupClosetItemSell::CoWaitTime() {
    ITopBar* hud = UIManager::Instance().TopBar();
    if (hud != nullptr) {
        hud->SetTouchBlock(true);
    }
    co_await engine::WaitForSeconds{1.5f};
    // The top bar is looked up again because the pointer taken before the wait may no longer be
    // valid.
    if (ITopBar* live = UIManager::Instance().TopBar()) {
        live->SetTouchBlock(false);
    }
    EndDisassembleAnimation();
}

void UIPopupClosetItemSell::EndDisassembleAnimation() {
    engine::Log::Warning(kTag, "EndDisassembleAnimation");
    // Count() is read here, after the wait, so the number sent is the one the control holds now.
    // The reply handler captures nothing from the popup.
    NetworkManager::Instance().RequestDispose(idxNum, Count(), [](const ParameterArray& result) {
        ApplyDispose(UIParam::Text(result, 0));
    });
}

// Unlike the handler in OnClickConfirmBtn, this compares the count with haveCnt when the reply is
// handled, so it depends on the popup's state at that moment.
void UIPopupClosetItemSell::RequestClosetItemSellCallBack(const ParameterArray& param) {
    ApplySale(UIParam::Text(param, 0), Count() == haveCnt);
}

void UIPopupClosetItemSell::RequestDisposeCallBack(const ParameterArray& param) {
    ApplyDispose(UIParam::Text(param, 0));
}

void UIPopupClosetItemSell::OnClose() { UIPopup::OnClose(); }
