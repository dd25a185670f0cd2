/*
 * Fills the popup's labels when it wakes and turns a press of its button into a wealth request,
 * whose answer reaches a static callback that works from the answer's key alone.
 */
#include "qatools/UIPopupShortage.h"

#ifdef RUNWAY_QA_TOOLS

#include <string>

#include "net/NetworkManager.h"
#include "player/DataManager.h"
#include "tables/TableText.h"
#include "ui/UIManager.h"

void UIPopupShortage::OnAwake() {
    UIPopup::OnAwake();
    if (Lbl_Title) Lbl_Title->SetText(TableText::GetString("sapphire_lack"));
    if (Lbl_Desc) Lbl_Desc->SetText(TableText::GetString("sapphire_lack_des"));
    if (Lbl_buttontext) Lbl_buttontext->SetText(TableText::GetString("common_charge"));
}

void UIPopupShortage::OnClickAddCash() {
    // The local count waits for the next answer that carries it.
    const int wanted = DataManager::Instance().m_cMyInfo->sapphire + kCheatSapphires;
    // The request carries a new total, not an increment: with 250 sapphires known locally it asks
    // for 1250, and for 1250 again until that local count changes.
    NetworkManager::Instance().RequestChangeWealth("sapphire", wanted, 0,
                                                   &UIPopupShortage::RequestChangeWealthCallBack);
}

void UIPopupShortage::RequestChangeWealthCallBack(const ParameterArray& param) {
    const std::string key = UIParam::Text(param, 0);
    if (key == "heart") {
        UIManager::Instance().SetToastPopup(TableText::GetString("common_heartcharge_complete"));
    } else if (key == "coin") {
        UIManager::Instance().SetToastPopup(TableText::GetString("common_coincharge_complete"));
        // Of the three known keys, coin alone changes local state here; an unknown key falls
        // through without a toast.
        ++DataManager::Instance().m_cMyInfo->coin_refill_cnt;
    } else if (key == "sapphire") {
        UIManager::Instance().SetToastPopup(
            TableText::GetString("common_sapphirecharge_complete"));
    }
}

#endif  // RUNWAY_QA_TOOLS
