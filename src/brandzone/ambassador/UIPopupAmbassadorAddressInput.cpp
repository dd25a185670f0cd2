/*
 * Fills the prize-address popup for one brand and leads the player out to the form in the browser
 * or to the mail app, then closes. SetData turns off the back-key flag, which is shared through
 * UIManager, so each way out of the popup has to turn it on again: OnClose and OnDestroying both
 * do. A further way out would need the same line.
 */
#include "brandzone/ambassador/UIPopupAmbassadorAddressInput.h"

#include "brandzone/ambassador/AmbassadorLinks.h"
#include "core/GameManager.h"
#include "core/TextFormat.h"
#include "core/Utils.h"
#include "core/WebAddress.h"
#include "player/DataManager.h"
#include "player/PlayerData.h"
#include "tables/TableManager.h"
#include "tables/TableText.h"
#include "ui/UIManager.h"
#include "ui/UIParam.h"
#include "ui/UIRefs.h"

namespace {

using UIRefs::SetText;

}  // namespace

void UIPopupAmbassadorAddressInput::SetData(const ParameterArray& param) {
    UIManager::Instance().isEnableAndroidBackButton = false;
    UIPopup::SetData(param);
    // The other handlers never read the brand id; it picks the brand name in the second text, and
    // a missing parameter leaves it at 0.
    _brandId = UIParam::GetOr(param, 0, 0);
    const PlayerData& me = *DataManager::Instance().m_cMyInfo;
    SetText(lbMain, Text("product_delivery_address_popup_1"));
    Utils::SetNicknameLabel(lbDes1.Get(), TextFormat::Format(Text("product_delivery_address_popup_2"),
                                                             {FormatArg(me.nickname),
                                                              FormatArg(TableManager::Instance().GetStringBrandName(_brandId))}));
    SetText(lbDes2, Text("product_delivery_address_popup_3"));
    SetText(lbWarning, Text("product_delivery_address_popup_4"));
    SetText(lbGoingFormBtn, Text("product_delivery_address_popup_button_1"));
    SetText(lbGoingAskBtn, Text("product_delivery_address_popup_button_2"));
}

void UIPopupAmbassadorAddressInput::OnClickedForm() {
    const std::string address =
        AmbassadorLinks::PrizeFormAddress(Text("product_delivery_form"), DataManager::Instance().m_cMyInfo->user_id);
    WebAddress::OpenInBrowser(address);
    OnClose();
}

void UIPopupAmbassadorAddressInput::OnClickedAsk() {
    GameManager::Instance().OpenQuestionMailApp();
    OnClose();
}

// Both buttons end here, after their outside app has been asked for.
void UIPopupAmbassadorAddressInput::OnClose() {
    UIPopup::OnClose();
    UIManager::Instance().isEnableAndroidBackButton = true;
}

void UIPopupAmbassadorAddressInput::OnDestroying() {
    // Runs after a normal OnClose too; setting the flag twice changes nothing.
    UIManager::Instance().isEnableAndroidBackButton = true;
    UIPopup::OnDestroying();
}
