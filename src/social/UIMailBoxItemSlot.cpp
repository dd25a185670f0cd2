/*
 * Binds recycled mail box rows to mail data and carries a tap through to its server request and
 * reward popup. UpdateData picks the in-app or the normal layout, and a normal mail that can still
 * be received also starts a per-widget tick that rewrites its time left. A tap branches on the
 * bound row: expired mail is deleted, in-app mail is collected after a confirmation, other mail is
 * received directly. The answers take the mail out of DataManager's dictionaries before building
 * rewardInfoList, which the analytics calls and the popups then share. Requests finish later, so
 * their callbacks hold the widget through a Ref and check it before use. The brand mail row and
 * its popup follow the same binding pattern without a timer.
 */
#include "social/UIMailBoxItemSlot.h"

#include <chrono>
#include <cstdint>

#include <boost/json.hpp>

#include "analytics/FirebaseLogManager.h"
#include "core/ResourceManager.h"
#include "core/TextFormat.h"
#include "core/TimeManager.h"
#include "core/TolerantConverters.h"
#include "core/Utils.h"
#include "core/UtilsRemainTime.h"
#include "core/eRewardType.h"
#include "engine/log.h"
#include "net/NetworkManager.h"
#include "player/DataManager.h"
#include "social/MailReceive.h"
#include "social/MailRewards.h"
#include "tables/TableManager.h"
#include "tables/TableText.h"
#include "ui/AchievementEventManager.h"
#include "ui/UIManager.h"
#include "ui/UIParam.h"
#include "ui/UIRefs.h"

namespace {

constexpr const char* kTag = "UIMailBoxItemSlot";
constexpr int kProductMail = 27;

using UIRefs::SetShown;

// Switches the label's owning object rather than its text, so a hidden label keeps its string
// until the next SetText. A label that isn't wired up is ignored.
void ShowLabel(const engine::Ref<engine::Label>& label, bool shown) {
    if (label) label->Owner()->SetActive(shown);
}

UIPopupMailBox* CurrentMailBox() {
    return UIManager::Instance().GetCurrentPopupInstance<UIPopupMailBox>();
}

// Finds a ticket's icon in two steps. The last row of the ticket's group with a non-zero item_id
// is chosen: rows with item ids 0, 12 and 15 give the row of 15. That row's item_ticket_id is
// looked up in the ticket UI table first, and its item_id in the item UI table only if the first
// lookup misses. An unknown ticket, a group with zero ids alone, or two misses give an empty name.
std::string TicketIcon(int ticketId) {
    const TableManager& tables = TableManager::Instance();
    const auto& groups = tables.itemTicketDataGroupByTicketID();
    const auto group = groups.find(ticketId);
    if (group == groups.end()) return {};
    const WearTables::ItemTicketData* last = nullptr;
    for (const auto& row : group->second) {
        if (row.item_id != 0) last = &row;
    }
    if (last == nullptr) return {};
    if (const auto ui = tables.itemTicketUidataDic.find(last->item_ticket_id);
        ui != tables.itemTicketUidataDic.end()) {
        return ui->second.icon_image;
    }
    const auto item = tables.itemUIDataDic.find(last->item_id);
    return item != tables.itemUIDataDic.end() ? item->second.icon_image : std::string();
}

// Yields the "msg" member of the reply's first parameter, or null when the parameter is absent,
// isn't an object or lacks the key. The pointer refers into the JSON instead of owning a copy, so
// it is used inside the reply callback and not kept.
const boost::json::value* Msg(const ParameterArray& reply) {
    const auto* envelope = UIParam::Get<boost::json::value>(reply, 0);
    if (envelope == nullptr || !envelope->is_object()) return nullptr;
    return envelope->as_object().if_contains("msg");
}

}  // namespace

// Builds a text key, not the text itself; callers pass it to Text(). In-app mail is named by its
// pid, and a Sapphire product whose init_purchase_index converts to yes gets a suffix: pid 501
// gives "mail_name_27_501_Y", otherwise "mail_name_27_501". A pid missing from the product table
// simply goes without the suffix.
std::string UIMailBoxItemSlot::NameKey(const ServerMailItemData& mail, bool inapp) {
    if (inapp) {
        std::string key = "mail_name_27_" + std::to_string(mail.pid);
        const auto& products = TableManager::Instance().productMapDataDic;
        const auto row = products.find(mail.pid);
        using eProductType = ShopTables::ProductMapData::eProductType;
        if (row != products.end() &&
            row->second.product_type == static_cast<int>(eProductType::Sapphire) &&
            Utils::ConvertYN(mail.init_purchase_index)) {
            key += "_Y";
        }
        return key;
    }
    // Normal mail can carry the product language id too. It is then named by pid like in-app mail,
    // but without the "_Y" variant. With any other id, such as 5, the key is "mail_name_5".
    if (mail.mail_lang_id == kProductMail) return "mail_name_27_" + std::to_string(mail.pid);
    return "mail_name_" + std::to_string(mail.mail_lang_id);
}

// In-app mails share a single description, while normal mail with the product id has one per pid.
// The inapp test has to come first, because it decides without looking at mail_lang_id.
std::string UIMailBoxItemSlot::DescKey(const ServerMailItemData& mail, bool inapp) {
    if (inapp) return "mail_des_27";
    if (mail.mail_lang_id == kProductMail) return "mail_des_27_" + std::to_string(mail.pid);
    return "mail_des_" + std::to_string(mail.mail_lang_id);
}

// Gives a texture name for the reward type: fixed names for currencies, table lookups for tickets
// and items. An empty string means no picture name is known, either because the type isn't handled
// here or because its table row is missing. Wear falls in the default case, since ShowReward takes
// its icon from the wear table.
std::string UIMailBoxItemSlot::RewardPicture(const ServerMailItemData& mail) {
    switch (static_cast<eRewardType>(mail.reward_type)) {
        case eRewardType::FreeSapphire: return "common_hud_sapphire_icon";
        case eRewardType::Coin: return "common_hud_coin_icon";
        case eRewardType::Heart: return "common_hud_heart_icon";
        case eRewardType::PrincessCoin: return "common_hud_princessCoin_icon";
        case eRewardType::InappSapphire: return "common_hud_inapp_sapphire_icon";
        case eRewardType::HonorCoin: return "common_hud_honorCoin_icon";
        case eRewardType::UpcycleCoin: return "common_hud_upcycleCoin_icon";
        case eRewardType::ItemTicket: return TicketIcon(mail.item_ticket);
        case eRewardType::Item: {
            const auto& items = TableManager::Instance().itemUIDataDic;
            const auto row = items.find(mail.item_id);
            return row != items.end() ? row->second.icon_image : std::string();
        }
        default: return {};
    }
}

// The widget's address keeps the name distinct among live widgets and unchanged for this widget's
// lifetime, so StopTick removes exactly the event that SetNormalMail added.
std::string UIMailBoxItemSlot::TickName() const {
    return "MailSlotTimer_" + std::to_string(reinterpret_cast<std::uintptr_t>(this));
}

// Can be called at any time: ticking_ makes a second call do nothing. The flag must change
// together with the registration, or a later call would skip an event that is still registered.
void UIMailBoxItemSlot::StopTick() {
    if (ticking_) {
        TimeManager::Instance().RemoveTickEvent(TickName());
        ticking_ = false;
    }
}

void UIMailBoxItemSlot::OnDestroy() {
    StopTick();
    UIReuseScrollViewCell::OnDestroy();
}

// The old tick is stopped before the new data is bound, because both mails would use the same tick
// name. Cell data of another type casts to null; the row then keeps its visuals, and the tap, drag
// and timer handlers return early on the null itemCellData.
void UIMailBoxItemSlot::UpdateData(const std::shared_ptr<IReuseCellData>& cellData) {
    StopTick();
    itemCellData = std::dynamic_pointer_cast<MailBoxItemCellData>(cellData);
    if (itemCellData) Init();
}

// Expects itemCellData to be set, which UpdateData checks. The period icon is set in both
// directions because the widget may have shown the other kind of mail before.
void UIMailBoxItemSlot::Init() {
    SetShown(periodIconObj, !itemCellData->isInappMail);
    if (itemCellData->isInappMail) {
        SetInappMail();
    } else {
        SetNormalMail();
    }
}

// Hides the period and count parts that SetNormalMail shows; each layout must undo the other's
// visibility on a reused widget. No tick is started here, and UpdateData has already stopped any
// earlier one.
void UIMailBoxItemSlot::SetInappMail() {
    const ServerMailItemData& mail = itemCellData->mailData;
    if (nameLbl) nameLbl->SetText(Text(NameKey(mail, true)));
    if (descLbl) descLbl->SetText(Text(DescKey(mail, true)));
    if (receiveButtonLabel) receiveButtonLabel->SetText(Text("common_receive"));
    ShowLabel(periodTitleLbl, false);
    ShowLabel(periodLbl, false);
    ShowLabel(countLbl, false);
    SetShown(objCountBackground, false);
    if (objectIcon) {
        objectIcon->SetImage(ResourceManager::Instance().GetOtherIconTexture("common_gift_icon", true));
        objectIcon->MakePixelPerfect();
    }
}

void UIMailBoxItemSlot::SetNormalMail() {
    const ServerMailItemData& mail = itemCellData->mailData;
    ShowLabel(periodTitleLbl, true);
    ShowLabel(periodLbl, true);
    ShowLabel(countLbl, true);
    SetShown(objCountBackground, true);
    if (nameLbl) nameLbl->SetText(Text(NameKey(mail, false)));
    if (descLbl) descLbl->SetText(Text(DescKey(mail, false)));
    if (receiveButtonLabel) receiveButtonLabel->SetText(Text("common_receive"));
    if (periodTitleLbl) periodTitleLbl->SetText(Text("mailbox_receive_term"));
    // A row already marked as expired gets the fixed text and no tick. Its reward is still drawn
    // below, so the player sees what the mail held.
    if (itemCellData->isExpire) {
        if (periodLbl) periodLbl->SetText(Text("server_error_21004"));
    } else {
        shownRemainStep_.reset();  // another mail's time may read the same
        // Called once by hand so that the label is right at once instead of after the first tick.
        // It also decides whether a tick is needed: if it wrote the expired text, the comparison
        // below fails and nothing is registered. That order matters, since its own StopTick call
        // can't remove an event added afterwards.
        OnChangeMailSlotTimer();
        if (periodLbl && periodLbl->Text() != Text("server_error_21004")) {
            // The tick holds a Ref and tests it on each call, so an event that fires once the
            // widget is gone does nothing.
            engine::Ref<UIMailBoxItemSlot> self(this);
            TimeManager::Instance().AddTickEvent(TickName(), [self] {
                if (UIMailBoxItemSlot* slot = self.Get()) slot->OnChangeMailSlotTimer();
            });
            ticking_ = true;
        }
    }
    ShowReward();
}

// Fills the amount and the picture from the mail field that matches reward_type. For Coin with
// mail.coin at 500, the amount is made from 500 and the picture is "common_hud_coin_icon". Wear
// counts as one piece, and a ticket shows its picture with the count hidden.
void UIMailBoxItemSlot::ShowReward() {
    const ServerMailItemData& mail = itemCellData->mailData;
    const auto type = static_cast<eRewardType>(mail.reward_type);
    ResourceManager& resources = ResourceManager::Instance();
    ResourceManager::TexturePtr picture;
    std::string amount;
    bool hasAmount = true;
    switch (type) {
        case eRewardType::FreeSapphire:
        case eRewardType::InappSapphire: amount = TextFormat::ToString(mail.sapphire, "N0"); break;
        case eRewardType::Coin: amount = TextFormat::ToString(mail.coin, "N0"); break;
        case eRewardType::Heart: amount = TextFormat::ToString(mail.heart, "N0"); break;
        case eRewardType::PrincessCoin: amount = TextFormat::ToString(mail.princess_coin, "N0"); break;
        case eRewardType::HonorCoin: amount = TextFormat::ToString(mail.honor_coin, "N0"); break;
        case eRewardType::UpcycleCoin: amount = TextFormat::ToString(mail.upcycle_coin, "N0"); break;
        case eRewardType::Item: amount = TextFormat::ToString(mail.item_cnt, "N0"); break;
        case eRewardType::Wear: amount = "1"; break;
        // The count parts were switched on by SetNormalMail just before, so a ticket has to switch
        // them off again here. hasAmount stays true in this case, which is why the SetText
        // condition further down excludes tickets by type.
        case eRewardType::ItemTicket:
            ShowLabel(countLbl, false);
            SetShown(objCountBackground, false);
            break;
        default: hasAmount = false; break;
    }
    // Pictures come from three sources: wear through its UI table row, items straight from their
    // item id, and the rest by the name RewardPicture returns. A type without an amount that isn't
    // a ticket asks for no picture.
    if (type == eRewardType::Wear) {
        const auto& ui = TableManager::Instance().wearUIDataDic;
        if (const auto row = ui.find(mail.wear_id); row != ui.end()) {
            picture = resources.GetWearIconTexture(row->second.wear_icon);
        } else {
            engine::Log::Info(kTag, "can not found wear ui data : " + std::to_string(mail.wear_id));
        }
    } else if (hasAmount || type == eRewardType::ItemTicket) {
        picture = type == eRewardType::Item ? resources.GetItemIcon(mail.item_id, eIconSize::icon)
                                            : resources.GetOtherIconTexture(RewardPicture(mail), true);
    }
    if (hasAmount && type != eRewardType::ItemTicket && countLbl) countLbl->SetText(amount);
    if (!objectIcon) return;
    if (picture) {
        objectIcon->SetImage(picture);
        objectIcon->MakePixelPerfect();
    } else {
        engine::Log::Info(kTag, "tex2D = ");
    }
}

// Runs from SetNormalMail and then from each tick. It measures against the server's time, so
// changing the device clock alone doesn't prolong the mail on screen.
void UIMailBoxItemSlot::OnChangeMailSlotTimer() {
    if (!itemCellData || !periodLbl) return;
    const double seconds =
        std::chrono::duration<double>(itemCellData->shownExpiresAt -
                                      TimeManager::Instance().presentServerTime())
            .count();
    // The last second already counts as expired: 0.8 seconds left shows the expired text and ends
    // the tick, while 1.5 seconds goes on to the countdown. A time in the past is negative and
    // takes the same branch.
    if (seconds <= 1.0) {
        periodLbl->SetText(Text("server_error_21004"));
        StopTick();
        return;
    }
    // Ticked every second for every mail shown: the text is made again only when the count or
    // unit it says changes, most often once a day.
    const std::int64_t step = Utils::RemainTimeStep(itemCellData->shownExpiresAt);
    // shownRemainStep_ is an optional, and an empty one never equals a number. After the reset in
    // SetNormalMail the first call therefore always writes the label.
    if (step == shownRemainStep_) return;
    shownRemainStep_ = step;
    periodLbl->SetText(Utils::ConvertRemainTimeToString(itemCellData->shownExpiresAt));
}

void UIMailBoxItemSlot::OnDragSlot() {
    if (itemCellData && itemCellData->dragStartAction) itemCellData->dragStartAction();
}

void UIMailBoxItemSlot::OnDragEndSlot() {
    if (itemCellData && itemCellData->dragEndAction) itemCellData->dragEndAction();
}

// The order of the checks matters. Expiry comes first, so an expired friend mail can be deleted
// even when the heart limit is reached. The limit then stops friend mail before any request is
// sent, and in-app mail waits for the player's confirmation.
void UIMailBoxItemSlot::OnClickBaseSlot() {
    if (!itemCellData) return;
    // A shared copy of the tapped row. The list may bind this widget to another mail while the
    // request is under way, and the copy still names the mail that was tapped.
    const std::shared_ptr<MailBoxItemCellData> row = itemCellData;
    engine::Ref<UIMailBoxItemSlot> self(this);
    if (row->isExpire) {
        NetworkManager::Instance().RequestMailDelete(row->mailData.id, [self] {
            if (UIMailBoxItemSlot* slot = self.Get()) slot->RequestMailDeleteCallBack();
        });
        return;
    }
    if (row->isFriendMail && UIPopupMailBox::HeartCollectFull()) {
        UIManager::Instance().SetToastPopup(Text("txt_daily_get_heart_error"));
        return;
    }
    if (row->isInappMail) {
        UIManager::Instance().SetCommonSelectPopup(Text("mailbox_confirm"),
                                                   Text("cant_refund_warning"), [self] {
                                                       if (UIMailBoxItemSlot* slot = self.Get()) {
                                                           slot->ReceiveInapp();
                                                       }
                                                   });
        return;
    }
    MailReceive::Receive(row->mailData, [self, row](const ParameterArray& reply) {
        UIMailBoxItemSlot* slot = self.Get();
        const boost::json::value* msg = Msg(reply);
        if (slot == nullptr || msg == nullptr) return;
        // Puts the tapped row back before handling the answer, because RequestMailReceiveCallBack
        // reads itemCellData. Without it, a widget rebound in the meantime would remove the wrong
        // mail and build the wrong reward.
        slot->itemCellData = row;
        slot->RequestMailReceiveCallBack(*msg);
    });
}

void UIMailBoxItemSlot::RequestMailDeleteCallBack() {
    UIManager::Instance().SetToastPopup(Text("server_error_21004"));
    if (!itemCellData || itemCellData->isFriendMail) return;
    // An open box is asked to take the mail out itself; with no box open, the entry is erased
    // straight from the system mail dictionary.
    if (UIPopupMailBox* box = CurrentMailBox()) {
        box->RemoveMailData(itemCellData->mailData.id, true);
    } else {
        DataManager::Instance().serverSystemMailItemDataDic.erase(itemCellData->mailData.id);
    }
}

void UIMailBoxItemSlot::RequestMailReceiveCallBack(const boost::json::value& msg) {
    if (!itemCellData) return;
    // Copied by value, so the later steps keep reading the same mail even if itemCellData is
    // replaced while the box and the popups are handled.
    const ServerMailItemData mail = itemCellData->mailData;
    const bool friendRow = itemCellData->isFriendMail;
    // The mail is received, so its countdown must not go on writing to the label.
    StopTick();
    // Friend and system mail live in separate dictionaries, and friendRow picks the one to erase
    // from. The erase comes before SaveParam, so whatever the box reads from these dictionaries
    // while saving no longer includes this mail.
    DataManager& data = DataManager::Instance();
    (friendRow ? data.serverFriendMailItemDataDic : data.serverSystemMailItemDataDic).erase(mail.id);
    if (UIPopupMailBox* box = CurrentMailBox()) box->SaveParam();
    rewardInfoList = MailRewards::ReceiveOne(msg, mail, friendRow);
    FirebaseLogManager::Instance().OnEventNormalMailReceive(&mail, rewardInfoList.get());
    const auto type = static_cast<eRewardType>(mail.reward_type);
    if (type == eRewardType::WearTicket || type == eRewardType::PetTicket) {
        // The draw's cut scene first; its reward shows when the scene ends.
        RewardInfoList rewards = rewardInfoList;
        UIManager::Instance().SetGachaCutScene(
            [rewards] {
                UIManager::Instance().SetCommonRewardPopup(rewards, "mailbox_result_title",
                                                           &UIMailBoxItemSlot::OpenMailBoxPopup, 0,
                                                           {}, true);
            },
            false);
        return;
    }
    OpenRewardPopup();
}

void UIMailBoxItemSlot::OpenRewardPopup() {
    UIManager::Instance().SetCommonRewardPopup(rewardInfoList, "mailbox_result_title",
                                               &UIMailBoxItemSlot::OpenMailBoxPopup, 0, {}, true);
}

void UIMailBoxItemSlot::OpenMailBoxPopup() { UIManager::Instance().CurrentPageInstanceRefresh(); }

RewardInfoList UIMailBoxItemSlot::CreateInappRewardList(const RecvInappReward& reward) {
    return MailRewards::Inapp(reward);
}

void UIMailBoxItemSlot::ReceiveInapp() {
    if (!itemCellData) return;
    engine::Ref<UIMailBoxItemSlot> self(this);
    const std::shared_ptr<MailBoxItemCellData> row = itemCellData;
    NetworkManager::Instance().RequestPostInappBox(
        row->mailData.id, [self, row](const ParameterArray& reply) {
            const boost::json::value* msg = Msg(reply);
            UIMailBoxItemSlot* slot = self.Get();
            if (slot == nullptr || msg == nullptr || !msg->is_object()) return;
            slot->itemCellData = row;
            const boost::json::value* info = msg->as_object().if_contains("product_info");
            // An answer without "product_info" is passed on as a JSON null. OnInappCollected then
            // still removes the mail, and stops before VIP and rewards.
            slot->OnInappCollected(info != nullptr ? *info : boost::json::value());
        });
}

namespace {

// The VIP record of an in-app answer: stored, and the levels gained.
int ApplyVip(const boost::json::value& vip, int& oldLevel) {
    DataManager& data = DataManager::Instance();
    oldLevel = data.serverVipData.level;
    // The answer is read over a copy of the stored record, and the level gain is the difference
    // from the level before. Going from level 3 to 5 returns 2. An unchanged level returns 0 and
    // leaves the free recharge count alone.
    ServerVipData next = data.serverVipData;
    ReadGameRecord(vip, next);
    data.serverVipData = next;
    const int gained = next.level - oldLevel;
    if (gained > 0) {
        const auto& levels = TableManager::Instance().vipLevelDataDic;
        const auto now = levels.find(next.level);
        const auto old = levels.find(oldLevel);
        // Only the difference between the two levels' allowances is added, so recharges already
        // counted stay. If level 3 grants 1 and level 5 grants 3, the player gets 2 more. Both
        // rows are needed; with either missing the count isn't touched.
        if (now != levels.end() && old != levels.end()) {
            data.m_cMyInfo->stage_free_recharge_cnt +=
                now->second.stage_free_recharge_cnt - old->second.stage_free_recharge_cnt;
        }
    }
    return gained;
}

// The dispatch vehicles and teammates a VIP level brings: stored, and their entries.
void AddDispatchGifts(const boost::json::value& info, std::vector<RewardInfo>& out) {
    DataManager& data = DataManager::Instance();
    // Returns null for a missing key or a value that isn't an array, so that kind of gift is
    // skipped. info itself must be an object, since as_object() throws otherwise; OnInappCollected
    // checks this before calling.
    const auto list = [&info](const char* key) -> const boost::json::array* {
        const boost::json::value* found = info.as_object().if_contains(key);
        return found != nullptr ? found->if_array() : nullptr;
    };
    if (const auto* vehicles = list("vehicles")) {
        for (const boost::json::value& row : *vehicles) {
            ServerDispatchVehicle vehicle;
            ReadGameRecord(row, vehicle);
            for (RewardInfo& entry : RewardInfo::CreateRewardListByDispatchVehicle(vehicle.vehicle_id)) {
                out.push_back(entry);
            }
            // Tested before the insert, because afterwards the id would always be found. An owned
            // vehicle is logged, then overwritten by the new record, and its reward entries are
            // listed all the same. Teammates below follow the same steps.
            if (data.serverDispatchVehicleDic.contains(vehicle.vehicle_id)) {
                engine::Log::Info(kTag, "already has dispatch vehicle : " +
                                            std::to_string(vehicle.vehicle_id));
            }
            data.serverDispatchVehicleDic.insert_or_assign(vehicle.vehicle_id, vehicle);
        }
    }
    if (const auto* mates = list("teammates")) {
        for (const boost::json::value& row : *mates) {
            ServerDispatchTeamMate mate;
            ReadGameRecord(row, mate);
            for (RewardInfo& entry : RewardInfo::CreateRewardListByDispatchTeammate(mate.teammate_id)) {
                out.push_back(entry);
            }
            if (data.serverDispatchTeamMateDic.contains(mate.teammate_id)) {
                engine::Log::Info(kTag, "already has dispatch teammate : " +
                                            std::to_string(mate.teammate_id));
            }
            data.serverDispatchTeamMateDic.insert_or_assign(mate.teammate_id, mate);
        }
    }
}

}  // namespace

void UIMailBoxItemSlot::OnInappCollected(const boost::json::value& info) {
    DataManager& data = DataManager::Instance();
    // The mail is removed before the answer is examined, so an answer without usable product info
    // still takes it out of the store.
    data.serverInappMailItemDataDic.erase(itemCellData->mailData.id);
    if (UIPopupMailBox* box = CurrentMailBox()) box->SaveParam();
    if (!info.is_object()) return;
    int oldLevel = data.serverVipData.level;
    int gained = 0;
    // VIP data is applied before the reward is looked for, so a level gain is stored even when
    // "reward_result" is missing. The log call comes after ApplyVip because it reports the new
    // experience and level next to the old level.
    if (const boost::json::value* vip = info.as_object().if_contains("vip_data")) {
        gained = ApplyVip(*vip, oldLevel);
        FirebaseLogManager::Instance().OnMailReceiveGetVipExp(data.serverVipData.total_exp, oldLevel,
                                                              data.serverVipData.level);
    }
    const boost::json::value* result = info.as_object().if_contains("reward_result");
    if (result == nullptr) return;
    RecvInappReward reward;
    ReadGameRecord(*result, reward);
    rewardInfoList = CreateInappRewardList(reward);
    FirebaseLogManager::Instance().OnEventInappMailReceive(&itemCellData->mailData,
                                                           rewardInfoList.get());
    UIManager& ui = UIManager::Instance();
    // These two pages are refreshed at once if one of them is current; the popups opened below
    // pass no refresh callback of their own.
    if (const auto& current = ui.GetCurrentUIBaseInfo();
        current && (current->pageEnum == eUIPage::UISuperKDetail ||
                    current->pageEnum == eUIPage::UIInAppShop)) {
        ui.CurrentPageInstanceRefresh();
    }
    if (gained <= 0) {
        ui.SetCommonRewardPopup(rewardInfoList, {}, {}, 0, {}, true);
        return;
    }
    // Adds to the same list that is handed to the level-up popup, so it must run before AddPopup
    // for the dispatch gifts to be there. It is reached only when the VIP level rose.
    AddDispatchGifts(info, *rewardInfoList);
    ui.AddPopup(eUIPopup::UIPopupVipLevelUp,
                Utils::ToParameter(oldLevel, gained, rewardInfoList, false), false);
}

// ---------------------------------------------------------------------------------------------
// Brand mail

void UIMailBoxBrandSlot::UpdateData(const std::shared_ptr<IReuseCellData>& cellData) {
    itemCellData = std::dynamic_pointer_cast<MailBoxBrandCellData>(cellData);
    if (itemCellData) Init();
}

// Two different ids build the texts: the brand's name uses brand_id, the title uses the mail's own
// id. Mail 12 of brand 4 reads "brand_name_4" and "brand_mail_name_12".
void UIMailBoxBrandSlot::Init() {
    const BrandTables::BrandMailData& mail = itemCellData->brandMailData;
    const auto& brands = TableManager::Instance().clientBrandDataDic;
    if (const auto brand = brands.find(mail.brand_id); brand != brands.end() && brandImage) {
        brandImage->SetSpriteName(brand->second.logo_prefab);
    }
    if (brandNameLabel) brandNameLabel->SetText(Text("brand_name_" + std::to_string(mail.brand_id)));
    if (brandMailTitleLabel) brandMailTitleLabel->SetText(Text("brand_mail_name_" + std::to_string(mail.id)));
    if (openButtonLabel) openButtonLabel->SetText(Text("mailbox_des1"));
}

void UIMailBoxBrandSlot::OnClickBaseSlot() {
    if (!itemCellData) return;
    // The mail record travels as parameter 0, the slot UIPopupMailBoxBrandInfo::SetData reads.
    UIManager::Instance().AddPopup(eUIPopup::UIPopupMailBoxBrandInfo,
                                   Utils::ToParameter(itemCellData->brandMailData), false);
}

void UIPopupMailBoxBrandInfo::OnAwake() {
    UIPopup::OnAwake();
    if (titleLbl) titleLbl->SetText(Text("mailbox_brand"));
    if (moveButtonLabel) moveButtonLabel->SetText(Text("common_move"));
    if (confirmButtonLabel) confirmButtonLabel->SetText(Text("common_confirm"));
}

void UIPopupMailBoxBrandInfo::SetData(const ParameterArray& param) {
    UIPopup::SetData(param);
    // The record is copied into the popup, which then no longer depends on the parameters. Without
    // a record of this type, brandMailData keeps its value and the texts are made from that.
    if (const auto* row = UIParam::Get<BrandTables::BrandMailData>(param, 0)) brandMailData = *row;
    const std::string id = std::to_string(brandMailData.id);
    if (brandMailNameLabel) brandMailNameLabel->SetText(Text("brand_mail_name_" + id));
    if (brandMailDescLabel) brandMailDescLabel->SetText(Text("brand_mail_des_" + id));
}

void UIPopupMailBoxBrandInfo::OnClickConfirmButton() { RequestBrandFollowList(); }

void UIPopupMailBoxBrandInfo::RequestBrandFollowList() {
    engine::Ref<UIPopupMailBoxBrandInfo> self(this);
    NetworkManager::Instance().RequestBrandFollowList([self](const ParameterArray& reply) {
        if (UIPopupMailBoxBrandInfo* popup = self.Get()) popup->RequestBrandFollowListCallBack(reply);
    });
}

void UIPopupMailBoxBrandInfo::RequestBrandFollowListCallBack(const ParameterArray&) {}

void UIPopupMailBoxBrandInfo::OnClickMoveButton() { engine::Log::Info(kTag, "OnClickMoveButton"); }
