/*
 * Shows one decoration with its price and buys it for sapphires. SetData copies the table row into
 * decoData, which decides the notice, the button and the kind of preview, and later supplies the
 * id and price of the purchase, so it has to run first. A purchase goes from OnClickPurchase
 * through the sapphire check and the server request to DecorationBuyCallBack, which sets the
 * balance, stores the decoration and closes the popup.
 */
#include "dressroom/deco/UIPopupDecorationPurchase.h"

#include <string>

#include "core/ResourceManager.h"
#include "core/TextFormat.h"
#include "core/Utils.h"
#include "dressroom/deco/UIDressRoomDeco.h"
#include "net/NetworkManager.h"
#include "player/DataManager.h"
#include "tables/TableText.h"
#include "ui/DressRoomDecoController.h"
#include "ui/UIManager.h"
#include "ui/UIRefs.h"

namespace {

using UIRefs::SetShown;

}  // namespace

void UIPopupDecorationPurchase::OnAwake() {
    UIPopup::OnAwake();
    if (engine::Label* label = cancelBtnLabel.Get()) {
        label->SetText(Text("common_cancel"));
    }
    if (engine::Label* label = sapphireBtnLabel.Get()) {
        label->SetText(Text("common_buying"));
    }
    // The card stays hidden until SetData finds a decoration of type 5.
    if (UIDecoCard* card = decoCard.Get()) {
        card->Owner()->SetActive(false);
    }
}

void UIPopupDecorationPurchase::SetData(const ParameterArray& param) {
    const TableManager& tables = TableManager::Instance();
    for (const auto& [id, row] : tables.adRewardDic) {
        if (row.ad_type == kAdRewardDecoration) {
            decoAdId = id;
            break;
        }
    }
    const int id = UIParam::GetOr<int>(param, 0, 0);
    // An unknown id leaves decoData as it was, and the rest of the method works from that.
    if (const auto row = tables.dressroomDecoDataDic.find(id); row != tables.dressroomDecoDataDic.end()) {
        decoData = row->second;
    }
    // Shown first and then hidden for 0, 1, 3 and 5. Types 2 and 4 put the required VIP level into
    // the text; with req_vip_level 3, the notice is formatted with 3. Any other type keeps the
    // notice visible with its present text.
    SetShown(noticeObj, true);
    switch (decoData.sell_type) {
        case 0:
        case 1:
        case 3:
        case 5:
            SetShown(noticeObj, false);
            break;
        case 2:
        case 4:
            if (engine::Label* notice = noticeLabel.Get()) {
                notice->SetText(TextFormat::Format(Text("deco_sell_type_notice_4"), {decoData.req_vip_level}));
            }
            break;
        default:
            break;
    }
    if (engine::Label* cost = sapphireCostLabel.Get()) {
        cost->SetText(TextFormat::ToString(decoData.deco_price, "N0"));
    }
    SetShown(sapphireObj, decoData.sell_type != 3);
    // The button row lays itself out again once a button is hidden (its layout is lazy).
    if (decoData.deco_type == 4) {
        // Frames have their own template, named after the decoration with "_middle" added; if it
        // cannot be loaded, no preview is made.
        const engine::Template frame = ResourceManager::Instance().LoadDressroomDecoObj(decoData.deco_name + "_middle");
        if (frame) {
            frame.Instantiate(frameCreatePos.Get());
        }
    } else if (decoData.deco_type == 5) {
        if (UIDecoCard* card = decoCard.Get()) {
            const DataManager& data = DataManager::Instance();
            card->Owner()->SetActive(true);
            // The card is previewed with the player's own nickname, country and working look. Its
            // title changes only if the page being built has a frameID found in the title table.
            card->SetCard(UIDecoCard::CardState::None, data.m_cMyInfo->nickname, "",
                          data.m_cMyInfo->profile_country_code, {}, {}, {}, data.wearUserDic);
            card->SetNameCardTexture(decoData.id);
            const auto& titles = tables.diaryStyleTitleDic;
            if (const auto title = titles.find(data.currentDiaryPageDetailData.frameID); title != titles.end()) {
                card->ChangeTitle(Text(title->second.style_txt));
            }
        }
    } else if (engine::GameObject* preview = engine::Templates::Instantiate(DressRoomDecoController::kTemplate,
                                                                            createPos.Get())) {
        if (auto* controller = preview->GetComponent<DressRoomDecoController>()) {
            controller->CreateDecoration(2200, {720.0f, 1280.0f}, decoData.id);
            controller->SetPreviewState();
        }
    }
}

void UIPopupDecorationPurchase::OnClickPurchase() {
    // The popup may close during the check or the request. The id is copied, so a request can
    // still go out, and the reply is dropped if the popup is gone.
    engine::Ref<UIPopupDecorationPurchase> self(this);
    const int id = decoData.id;
    UIManager::Instance().CheckSapphireUse(decoData.deco_price, [self, id] {
        NetworkManager::Instance().RequestPostDecoration(id, 0, [self](const ParameterArray& reply) {
            if (UIPopupDecorationPurchase* live = self.Get()) {
                live->DecorationBuyCallBack(reply);
            }
        });
    });
}

void UIPopupDecorationPurchase::OnClickWatchAd() {}

void UIPopupDecorationPurchase::DecorationBuyCallBack(const ParameterArray& reply) {
    const auto* bought = UIParam::Get<DecorationData>(reply, 0);
    // Without decoration data in the reply, the balance stays as it is and the popup remains open.
    if (bought == nullptr) {
        return;
    }
    // The reply holds both pools' new totals: taking them whole lets a stale cache catch up,
    // where subtracting the difference only when positive never would.
    PlayerData& account = *DataManager::Instance().m_cMyInfo;
    account.SetSapphire(bought->inapp_sapphire, bought->free_sapphire);
    StoreDecoration(*bought);
    OnClose();
}

void UIPopupDecorationPurchase::DecorationWatchAdCallBack(const ParameterArray& reply) {
    if (const auto* bought = UIParam::Get<DecorationData>(reply, 0)) {
        StoreDecoration(*bought);
        OnClose();
    }
}

void UIPopupDecorationPurchase::StoreDecoration(const DecorationData& bought) {
    // Stored before the refresh, so the composer draws with the new entry in place. The item id is
    // the key, so a repeated reply replaces the entry. When another page is current, only the map
    // changes.
    DataManager::Instance().serverDecorationData[bought.deco_item_id] = bought;
    if (UIDressRoomDeco* composer = UIManager::Instance().GetCurrentPageInstance<UIDressRoomDeco>()) {
        composer->Refresh();
    }
}
