/*
 * Fills the event lucky shop popup for one product, and runs the small popup that leads to the
 * raffle page. SetData stores the product id and its two draw rows in GachaCtrl's static
 * selection, and the counts, pictures, ticket display, buy clicks and list clicks all read them
 * from there, so the selection has to be set before the other fill methods run. A named tick keeps
 * both buy buttons current until OnDestroying removes it. The arrows work out the current page
 * from the scroll view's clip offset, then move strip, offset and dots together.
 */
#include "shop/gacha/UIPopupEventLuckyShop.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "core/GameManager.h"
#include "core/ResourceManager.h"
#include "core/SoundManager.h"
#include "core/TextFormat.h"
#include "core/TimeManager.h"
#include "engine/log.h"
#include "net/NetworkManager.h"
#include "player/DataManager.h"
#include "player/PlayerData.h"
#include "shop/ShopLinks.h"
#include "shop/gacha/GachaCtrl.h"
#include "tables/TableText.h"
#include "tables/eUIPage.h"
#include "tables/eUIPopup.h"
#include "tables/eUserItemType.h"
#include "ui/IMainLobbyPage.h"
#include "ui/ITopBar.h"
#include "ui/UIManager.h"
#include "ui/UIParam.h"
#include "ui/UIRefs.h"

namespace {

using UIRefs::SetText;

// Returns a copy of the row, or nullopt when the id is not in the table, so a product without one
// of its draws gives an empty selection, not an error.
std::optional<TableManager::LuckyShopData> RowOf(int id) {
    const auto& rows = TableManager::Instance().luckyShopDic;
    const auto found = rows.find(id);
    return found != rows.end() ? std::optional(found->second) : std::nullopt;
}

}  // namespace

// ---------------------------------------------------------------------------------------------
// The event lucky shop

void UIPopupEventLuckyShop::SetData(const ParameterArray& param) {
    if (ITopBar* hud = UIManager::Instance().PeekTopBar()) {
        hud->UpdateSideMenuNewMarkAll();
    }
    const int productId = UIParam::GetOr<int>(param, 0, 0);
    GachaCtrl::selectedProductId = productId;
    GachaCtrl::selectedOneGachaData = RowOf(productId);
    // The ten-draw row sits at the id right after the single draw: product 40 uses rows 40 and 41.
    // OnClickBuy10Product relies on the same step.
    GachaCtrl::selectedTenGachaData = RowOf(productId + 1);
    if (Buy1Buttoncomponent) {
        Buy1Buttoncomponent->InitData(GachaCtrl::selectedOneGachaData);
    }
    if (Buy10Buttoncomponent) {
        Buy10Buttoncomponent->InitData(GachaCtrl::selectedTenGachaData);
    }
    if (texBackground) {
        // With no picture for this product the background keeps the one it already has.
        if (auto picture = ResourceManager::Instance().GetEventLukcyShopBackground(productId)) {
            texBackground->SetImage(std::move(picture));
        }
    }
    const TableManager& tables = TableManager::Instance();
    const auto product = tables.luckyShopProductDic.find(productId);
    SetText(productNameLabel, product != tables.luckyShopProductDic.end()
                                  ? Text(product->second.lucky_product_language_id)
                                  : "");
    // Run once directly so the buttons show their state without waiting for the first tick event.
    TimeTick();
    engine::Ref<UIPopupEventLuckyShop> self(this);
    // The callback tests its Ref on each run, so a tick that finds it empty does nothing. The name
    // is what OnDestroying uses to take the event off again.
    TimeManager::Instance().AddTickEvent(kTickName, [self] {
        if (self) {
            self->TimeTick();
        }
    });
    InitLimitWearList();
    SetText(rewordListBtnLabel, Text("txt_luckyshop_getwearlist"));
    SetText(probListBtnLabel, Text("txt_luckyshop_prob_check"));
    SetPages();
    SetTicket();
    if (discountObj) {
        discountObj->SetActive(false);
    }
}

void UIPopupEventLuckyShop::OnDestroying() {
    TimeManager::Instance().RemoveTickEvent(kTickName);
    UIPopup::OnDestroying();
}

void UIPopupEventLuckyShop::TimeTick() {
    if (Buy1Buttoncomponent) {
        // Passes a pointer into the static optional, or null when the row is missing. The state is
        // worked out anew on each tick from whatever is selected at that moment.
        Buy1Buttoncomponent->TimeTick(GachaCtrl::GetPurchaseBtnState(
            GachaCtrl::selectedOneGachaData ? &*GachaCtrl::selectedOneGachaData : nullptr));
    }
    if (Buy10Buttoncomponent) {
        Buy10Buttoncomponent->TimeTick(GachaCtrl::GetPurchaseBtnState(
            GachaCtrl::selectedTenGachaData ? &*GachaCtrl::selectedTenGachaData : nullptr));
    }
}

// Counts the selected product's limited-wear rows and how many of those wears the player has: 8
// rows with 3 owned shows "3/8". Each row counts by itself, so a wear listed twice adds twice to
// both numbers.
void UIPopupEventLuckyShop::InitLimitWearList() {
    limitWearList.clear();
    int listed = 0;
    int owned = 0;
    const DataManager& store = DataManager::Instance();
    for (const auto& row : TableManager::Instance().luckyShopLimitedWearDataList) {
        if (row.lucky_shop_id == GachaCtrl::selectedProductId) {
            ++listed;
            owned += store.IsHaveUserItem(eUserItemType::wear, row.wear_id) ? 1 : 0;
        }
    }
    if (limitWaerCollectCountLabel) {
        // Hides the label's parent so that whatever surrounds the count goes with it; a label
        // without a parent is hidden alone.
        engine::GameObject* box = limitWaerCollectCountLabel->Owner()->Parent();
        (box != nullptr ? box : limitWaerCollectCountLabel->Owner())->SetActive(listed > 0);
    }
    SetText(limitWaerCollectCountLabel, TextFormat::Format("{0}/{1}", {owned, listed}));
}

// Rebuilds the picture strip and its dots for the selected product and returns to page 0. It can
// run again on the same popup, so it resets the scroll state and removes the old dots first.
void UIPopupEventLuckyShop::SetPages() {
    std::vector<TableManager::LuckyShopEventImageData> images;
    for (const auto& row : TableManager::Instance().luckyShopEventImgList) {
        if (row.lucky_shop_id == GachaCtrl::selectedProductId) {
            images.push_back(row);
        }
    }
    // Stable, so pictures with an equal img_order keep their table order.
    std::stable_sort(images.begin(), images.end(),
                     [](const auto& a, const auto& b) { return a.img_order < b.img_order; });
    if (imageTr) {
        imageTr->GetTransform().localPosition.x = 0.0f;
        springTarget = 0.0f;
        ResourceManager& resources = ResourceManager::Instance();
        for (size_t i = 0; i < imageTr->ChildCount(); ++i) {
            engine::GameObject* cell = imageTr->Child(i);
            const bool shown = i < images.size();
            // Cells are reused, not created: those past the last picture are switched off and come
            // back when a later product has more.
            cell->SetActive(shown);
            if (auto* picture = cell->GetComponent<engine::Texture>(); shown && picture != nullptr) {
                picture->SetImage(resources.GetEventLuckyShopModelImg(images[i].img_name));
            }
        }
    }
    if (scrollView) {
        scrollView->SetClipOffset({0.0f, 0.0f});
    }
    for (const engine::Ref<GachaPageIndicator>& dot : indicatorArr) {
        if (dot) {
            // The dots' objects are reached through these Refs, so they must be destroyed before
            // the list is cleared.
            engine::Destroy(dot->Owner());
        }
    }
    indicatorArr.clear();
    if (indicatorTr && indicatorTemplate) {
        for (size_t i = 0; i < images.size(); ++i) {
            engine::GameObject* made = indicatorTemplate.Instantiate(indicatorTr.Get());
            // Centres the row of dots on its parent, 30 units apart: three pictures give -30, 0
            // and 30, two give -15 and 15.
            made->GetTransform().localPosition.x =
                (static_cast<float>(i) - (static_cast<float>(images.size()) - 1.0f) * 0.5f) * 30.0f;
            auto* dot = made->GetComponent<GachaPageIndicator>();
            if (dot != nullptr) {
                dot->SetState(false);
                indicatorArr.emplace_back(dot);
            }
        }
    }
    // This count is the page limit that OnClickArrow hands to ArrowTarget.
    horiCnt = static_cast<int>(images.size());
    horiIndex = 0;
    if (!indicatorArr.empty() && indicatorArr.front()) {
        indicatorArr.front()->SetState(true);
    }
}

// Without a single-draw row the ticket id is 0. An id that has no UI row leaves the icon as it
// was, while the count label is still written.
void UIPopupEventLuckyShop::SetTicket() {
    const auto& one = GachaCtrl::selectedOneGachaData;
    const int ticket = one ? one->free_pick_item_id : 0;
    const TableManager& tables = TableManager::Instance();
    const auto ui = tables.itemUIDataDic.find(ticket);
    if (ticketTexture && ui != tables.itemUIDataDic.end()) {
        ticketTexture->SetImage(
            ResourceManager::Instance().GetOtherIconTexture(ui->second.large_image, true));
    }
    SetText(gachaTicketCntLabel,
            TextFormat::ToString(DataManager::Instance().GetHaveItemCount(ticket), "N0"));
}

void UIPopupEventLuckyShop::OnClickBuy1Product() {
    SoundManager::Instance().PlaySFX(eSoundID::bgm_gacha_direction_01);
    GachaCtrl::BuyLuckyShop(GachaCtrl::selectedProductId);
}

void UIPopupEventLuckyShop::OnClickBuy10Product() {
    SoundManager::Instance().PlaySFX(eSoundID::bgm_gacha_direction_01);
    GachaCtrl::BuyLuckyShop(GachaCtrl::selectedProductId + 1);
}

void UIPopupEventLuckyShop::OnClickShowRewordList() {
    if (GachaCtrl::selectedOneGachaData) {
        UIManager::Instance().AddPopup(eUIPopup::UIPopupGachaRewardList,
                                       Utils::ToParameter(*GachaCtrl::selectedOneGachaData));
    }
}

void UIPopupEventLuckyShop::OnClickShowProbList() {
    const TableManager& tables = TableManager::Instance();
    const auto product = tables.luckyShopProductDic.find(GachaCtrl::selectedProductId);
    if (product != tables.luckyShopProductDic.end()) {
        OpenWebAddress(Text(product->second.url_prob_language_id));
    }
}

std::optional<int> UIPopupEventLuckyShop::ArrowTarget(float offset, int pageCount, bool isRight) {
    std::optional<int> current;
    for (int page = 0; page < pageCount; ++page) {
        const float centre = kPageWidth * static_cast<float>(page);
        if (offset >= centre - kPageWidth * 0.5f && offset < centre + kPageWidth * 0.5f) {
            current = page;
            break;
        }
    }
    if (!current) {
        // Off every page: the right arrow stays, the left one goes to the last page but one.
        if (isRight) {
            return std::nullopt;
        }
        // Four pages give index 2. With one page or none the result is negative, so nothing moves.
        const int target = pageCount - 2;
        return target >= 0 ? std::optional(target) : std::nullopt;
    }
    const int target = *current + (isRight ? 1 : -1);
    // The ends do not wrap: right on the last page and left on the first leave the strip where it
    // is.
    if (target < 0 || target >= pageCount) {
        return std::nullopt;
    }
    return target;
}

void UIPopupEventLuckyShop::ShowPage(int page) {
    for (size_t i = 0; i < indicatorArr.size(); ++i) {
        if (indicatorArr[i]) {
            indicatorArr[i]->SetState(static_cast<int>(i) == page);
        }
    }
}

// A value of 1 means right, and any other means left. The start page comes from the clip offset,
// not from horiIndex, so the step begins where the view stands now.
void UIPopupEventLuckyShop::OnClickArrow(int isRight) {
    SoundManager::Instance().PlaySFX(eSoundID::sfx_button_touch_01);
    const float offset = scrollView ? scrollView->ClipOffset().x : 0.0f;
    const std::optional<int> target = ArrowTarget(offset, horiCnt, isRight == 1);
    if (!target) {
        return;
    }
    horiIndex = *target;
    // Strip position and clip offset have opposite signs: page 2 puts the strip at minus two page
    // widths and the offset at plus two, which ArrowTarget reads back as page 2.
    springTarget = -kPageWidth * static_cast<float>(*target);
    // The strip moves to its page; its clip offset follows so the next arrow reads it.
    if (imageTr) {
        imageTr->GetTransform().localPosition.x = springTarget;
    }
    if (scrollView) {
        scrollView->SetClipOffset({-springTarget, 0.0f});
    }
    ShowPage(*target);
}

// ---------------------------------------------------------------------------------------------
// The raffle address

void UIPopupGachaAddressInput::SetData(const ParameterArray& param) {
    UIPopup::SetData(param);
    SetText(lbDesc, Text("product_delivery_address_gacha_1"));
    SetText(lbDescSub, Text("product_delivery_address_gacha_2"));
    SetText(lbInput, Text("product_delivery_address_popup_button_1"));
    SetText(lbAsking, Text("product_delivery_address_popup_button_2"));
}

void UIPopupGachaAddressInput::OnClickedInput() {
    OpenWebAddress(NetworkManager::Instance().GetRafflePageUrl());
    OnClose();
}

void UIPopupGachaAddressInput::OnClickedAsking() {
    GameManager::Instance().OpenQuestionMailApp();
    OnClose();
}

// Both buttons end here too, after opening their target. The base close runs first, so the current
// page is looked up afterwards. Only on the main lobby does the lobby flow go on and the raffle
// flag get cleared; closed over another page, the popup leaves the flag set.
void UIPopupGachaAddressInput::OnClose() {
    UIPopup::OnClose();
    UIManager& ui = UIManager::Instance();
    const auto info = ui.GetCurrentUIBaseInfo();
    if (info && info->pageEnum == eUIPage::UIMainLobby) {
        if (IMainLobbyPage* lobby = ui.GetCurrentPageInstance<IMainLobbyPage>()) {
            lobby->MainLobbyFlowNext();
        }
        DataManager::Instance().m_cMyInfo->raffle_to_regist = false;
    }
}
