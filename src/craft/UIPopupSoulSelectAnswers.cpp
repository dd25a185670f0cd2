// The exchange and input popup's confirm, its requests and what each answer changes.

#include <string>
#include <vector>

#include "analytics/FirebaseLogManager.h"
#include "closet/UIClosetItemDetail.h"
#include "core/TolerantConverters.h"
#include "craft/CraftRules.h"
#include "craft/UIDesign.h"
#include "craft/UIPopupSoulSelect.h"
#include "net/NetworkManager.h"
#include "player/DataManager.h"
#include "player/PlayerData.h"
#include "player/RewardInfo.h"
#include "player/state/club/ClubRecords.h"
#include "ui/AchievementEventManager.h"
#include "ui/UIManager.h"
#include "ui/UIParam.h"

namespace {

DataManager& Data() { return DataManager::Instance(); }

void Toast(const char* key) {
    UIManager::Instance().SetToastPopup(TableManager::Instance().GetString(key));
}

// Reads a field that may hold either one record or a list of them. A lone object becomes a list of
// one, and an object that cannot be read gives an empty list, so callers can treat the result the
// same way in both cases.
template <class T>
std::vector<T> ReadList(const boost::json::value& value) {
    std::vector<T> rows;
    if (value.is_object()) {
        T one;
        if (ReadGameRecord(value, one)) {
            rows.push_back(one);
        }
    } else {
        ReadGameRecord(value, rows);
    }
    return rows;
}

}  // namespace

// Asks for the holdings as they are now rather than using hasCount, which dates from the fill. The
// need is the unit cost times the count, so 20 a unit and a count of 3 ask for 60. clubMatData
// must be set; OnClickConfirm tests it first.
bool UIPopupSoulSelect::ClubEnough(int count) const {
    const TableManager::ClubCraftDevMatData& mat = *clubMatData;
    const int need = mat.material_cnt * count;
    switch (mat.material_type) {
        case 6:
            return Data().GetUserItemCount(eUserItemType::wear, mat.material_value) >= need;
        case 7:
            return Data().GetUserItemCount(eUserItemType::item, mat.material_value) >= need;
        // Type 1 passes when either sapphire check covers the full need, in the same order in
        // which OnClubAnswer picks the one to deduct.
        case 1:
            return Data().IsEnoughWealth(eWealthType::free_sapphire, need) ||
                   Data().IsEnoughWealth(eWealthType::inapp_sapphire, need);
        default:
            return Data().IsEnoughWealth(mat.ConvertMatTypeToWealthType(), need);
    }
}

// Checks the count against the holdings for the mode before anything leaves the popup. The potion
// mode then hands the count to the design page without a request, type 1 club materials go through
// CheckSapphireUse and skip the animation, and the rest play the strip's animation before
// SendRequest.
void UIPopupSoulSelect::OnClickConfirm() {
    const int count = Count();
    switch (type) {
        case eType::secretLabPotion:
            if (secretLabPotionData && hasCount >= count * secretLabPotionData->req_goods_cnt) {
                if (UIDesign* page = UIManager::Instance().GetCurrentPageInstance<UIDesign>()) {
                    page->OnAddedSecretLabPotionMaterial(*secretLabPotionData, count);
                }
                OnClose();
            } else {
                Toast("txt_item_error");
            }
            return;
        case eType::clubDesign:
            // Nothing left to give, or more than the player holds: nothing goes out.
            if (!clubMatData || clubMax_ < 1 || count > clubMax_ || !ClubEnough(count)) {
                Toast("txt_item_error");
                return;
            }
            if (clubMatData->material_type == 1) {
                engine::Ref<UIPopupSoulSelect> weak(this);
                UIManager::Instance().CheckSapphireUse(clubMatData->material_cnt * count,
                                        [weak] { if (weak) weak->SendRequest(); });
                return;
            }
            Animate();
            return;
        case eType::soul:
        case eType::desire:
            if (!itemExchangeData || hasCount < count * itemExchangeData->exchange_cnt) {
                Toast("txt_item_error");
                return;
            }
            Animate();
            return;
    }
}

// SendRequest runs as the strip's callback; with no strip bound there is no animation to wait for,
// so it runs at once.
void UIPopupSoulSelect::Animate() {
    engine::Ref<UIPopupSoulSelect> weak(this);
    if (CraftMaterialCtrl* strip = materialCtrl.Get()) {
        strip->Play(fxInfoPivot.Get(), [weak] { if (weak) weak->SendRequest(); }, 2);
    } else {
        SendRequest();
    }
}

// Relies on OnClickConfirm having found the mode's table row, since the optionals are read here
// without a test. The answer handlers are reached through a reference that is tested before the
// call.
void UIPopupSoulSelect::SendRequest() {
    NetworkManager& net = NetworkManager::Instance();
    engine::Ref<UIPopupSoulSelect> weak(this);
    const int count = Count();
    auto exchange = [weak](ParameterArray p) { if (weak) weak->OnExchangeAnswer(p); };
    switch (type) {
        case eType::soul:
            net.RequestPostSoulExchange(exchange, itemExchangeData->id, count);
            break;
        case eType::desire:
            net.RequestPostDesireExchange(exchange, itemExchangeData->id, count);
            break;
        case eType::clubDesign:
            net.RequestPostClubCraftDev(clubMatData->dev_id, clubMatData->material_type, count,
                                        clubMatData->material_value,
                                        [weak](ParameterArray p) { if (weak) weak->OnClubAnswer(p); });
            break;
        case eType::secretLabPotion:
            break;
    }
}

// Soul and desire answers differ in type but both carry reward_data, so one handler serves them.
// The paid item is reduced and the gains are booked before the closet page is updated and the
// reward popup opens.
void UIPopupSoulSelect::OnExchangeAnswer(const ParameterArray& p) {
    const boost::json::value* rewardData = nullptr;
    if (const auto* soul = UIParam::Get<RecvSoulExchange>(p, 0)) {
        rewardData = &soul->reward_data;
    } else if (const auto* desire = UIParam::Get<RecvDesireExchange>(p, 0)) {
        rewardData = &desire->reward_data;
    }
    if (rewardData == nullptr || !itemExchangeData) {
        return;
    }
    // Worked out from the holdings at the fill: 25 held, 10 each and a count of 2 leave 5.
    const int left = hasCount - itemExchangeData->exchange_cnt * Count();
    Data().RefreshItem(ServerItemData{itemId, std::max(0, left), {}});
    const std::vector<RecvReward> rewards = ReadList<RecvReward>(*rewardData);
    std::vector<RewardInfo> gained = RewardInfo::CreateRewardList2(rewards);
    Data().OnGainedReward(&gained, false, false);
    UIManager& ui = UIManager::Instance();
    UIClosetItemDetail* detail = ui.GetCurrentPageInstance<UIClosetItemDetail>();
    if (detail != nullptr) {
        detail->ItemSelectResultUpdate();
    }
    // Only an item that is gone closes the closet page; a rest of 5, too small for another
    // exchange at 10, keeps it open.
    const bool usedUp = left < 1;
    engine::Ref<UIClosetItemDetail> page(detail);
    ui.SetCommonRewardPopup(std::make_shared<std::vector<RewardInfo>>(gained), {},
                            [usedUp, page] {
                                if (usedUp && page) {
                                    page->OnClose();
                                }
                            },
                            0, {}, true);
}

// Books the server's answer into the local club and player data, then refreshes the current page
// and closes. The refresh comes after the bookings so that the page can pick up the new holdings
// and progress.
void UIPopupSoulSelect::OnClubAnswer(const ParameterArray& p) {
    const auto* answer = UIParam::Get<RecvClubCraftDevPost>(p, 0);
    if (answer == nullptr || !clubMatData) {
        return;
    }
    FirebaseLogManager::Instance().OnClubWorkshop_Development(Count(), *answer, *clubMatData);
    DataManager& data = Data();
    // The donation counts towards the club's week: the server's new total.
    ServerClubData week;
    if (ReadGameRecord(answer->club_weekly_activity_data, week)) {
        // Only the weekly points are copied, so the other stored club details stay as they are.
        data.serverClubData.detail.weekly_activity_point = week.weekly_activity_point;
    }
    ServerClubCraftDevData dev;
    if (ReadGameRecord(answer->dev_data, dev)) {
        if (dev.complete_yn == "Y") {
            data.serverClubCraftLikeDataSet.erase(dev.dev_id);
        }
        data.serverClubCraftDevDataDic[dev.dev_id] = dev;
        // Stored under the record's id, while the record itself is stored under dev_id; ClubGiven
        // depends on this pairing. The old progress rows are replaced as a whole.
        data.serverClubCraftDevProgDataDic[dev.id] =
            ReadList<ServerClubCraftDevProgData>(answer->dev_prog_data);
    }
    const TableManager::ClubCraftDevMatData& mat = *clubMatData;
    // The server's figure decides what is deducted, not the count times the unit cost.
    const int spent = answer->consume_cnt;
    PlayerData& me = *data.m_cMyInfo;
    if (mat.material_type == 1) {
        // The whole amount goes through one call: UseFreeSapphire if free_sapphire covers it,
        // otherwise UseInappSapphire.
        if (data.IsEnoughWealth(eWealthType::free_sapphire, spent)) {
            me.UseFreeSapphire(spent);
        } else {
            me.UseInappSapphire(spent);
        }
    } else if (mat.material_type == 6) {
        data.UseWearItem(mat.material_value, spent);
    } else if (mat.material_type == 7) {
        data.ChangeNormalItemNum(mat.material_value, -spent);
    } else if (mat.material_type >= 2 && mat.material_type <= 5) {
        data.ChangeWealth(mat.ConvertMatTypeToWealthType(), -spent, false);
    }
    UIManager::Instance().CurrentPageInstanceRefresh();
    OnClose();
}
