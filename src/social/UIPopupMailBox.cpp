/*
 * Builds the mail list for the chosen tab from the player's mail maps and handles receiving
 * everything at once. SetData and ChangeTab lead to SetMailList, which picks between the empty
 * state and the list panel; the panel then has OnOpenRewardGrid make, sort and add the rows. The
 * tab and the two toggles are shared state that decides which mails count, how they are ordered
 * and what a receive-all asks for. After a receive-all the maps are trimmed first, then the
 * rewards are applied, and the view is saved before the reward popup opens.
 */
#include "social/UIPopupMailBox.h"

#include <algorithm>

#include <boost/json.hpp>

#include "analytics/FirebaseLogManager.h"
#include "core/TimeManager.h"
#include "core/TolerantConverters.h"
#include "core/Utils.h"
#include "core/eRewardType.h"
#include "engine/log.h"
#include "engine/widgets/panel.h"
#include "net/NetworkManager.h"
#include "player/DataManager.h"
#include "social/MailReceive.h"
#include "social/MailRewards.h"
#include "tables/TableText.h"
#include "ui/AchievementEventManager.h"
#include "ui/INewMarks.h"
#include "ui/ITopBar.h"
#include "ui/UIManager.h"
#include "ui/UIParam.h"
#include "ui/UIRefs.h"
#include "ui/UIReuseScrollView.h"

namespace {

// Yields 0 when the row is not an object, the key is absent or the value does not convert, so a
// malformed row does not stop the others.
int RowInt(const boost::json::value& row, const char* key) {
    const boost::json::value* value = row.is_object() ? row.as_object().if_contains(key) : nullptr;
    return value != nullptr ? JsonInteger<int>(*value).value_or(0) : 0;
}

// A saved scroll position is put back only above this count: 6 rows restore it, 5 rows stay at the
// top.
constexpr int kScrollRestoreRows = 5;

using UIRefs::SetShown;

// The enum is cast to the mail's plain integer, not the other way round, so an unknown reward
// number simply matches nothing.
bool IsType(const ServerMailItemData& mail, eRewardType type) {
    return mail.reward_type == static_cast<int>(type);
}

bool IsTicketMail(const ServerMailItemData& mail) {
    return IsType(mail, eRewardType::WearTicket) || IsType(mail, eRewardType::PetTicket);
}

// Expiry is judged by the server's time rather than the device clock.
DateTime Now() { return TimeManager::Instance().presentServerTime(); }

// Openers may pass the tab as the enum or as a plain int; with neither present, the tab with value
// 0 opens.
MailBoxState TabOf(const ParameterArray& param) {
    if (const auto* tab = UIParam::Get<MailBoxState>(param, 0)) return *tab;
    return static_cast<MailBoxState>(UIParam::GetOr<int>(param, 0, 0));
}

}  // namespace

// Date() drops the time of day before the day is added, so a heart sent at 23:50 ends ten minutes
// later and one sent at 00:10 lasts almost the whole day.
DateTime UIPopupMailBox::FriendMailExpiry(const ServerMailItemData& mail) {
    const DateTime& issued = mail.issued_at;
    return issued.Date().AddDays(1);
}

// Compares the server's expires_at, whereas the sort in OnOpenRewardGrid compares shownExpiresAt,
// which for friend mail is a different time.
bool UIPopupMailBox::ExpiresBefore(const ServerMailItemData& a, const ServerMailItemData& b) {
    if (a.expires_at != b.expires_at) return a.expires_at < b.expires_at;
    return a.id < b.id;
}

// A count of 199 still allows collecting; 200 and above counts as full.
bool UIPopupMailBox::HeartCollectFull() {
    return DataManager::Instance().m_cMyInfo->friend_heart_collect >= FRIEND_HEART_COLLECT_MAX;
}

void UIPopupMailBox::OnAwake() {
    UIPopup::OnAwake();
    if (lbTitle) lbTitle->SetText(Text("content_name_mailbox"));
    if (lbReceiveAll) lbReceiveAll->SetText(Text("common_receive_all"));
    const char* tabs[] = {"common_system", "content_name_friend", "mailbox_inapp_product"};
    for (size_t i = 0; i < tabLabels.size() && i < 3; ++i) {
        if (tabLabels[i]) tabLabels[i]->SetText(Text(tabs[i]));
    }
    if (lbHeartToggle) lbHeartToggle->SetText(Text("heart_mail_include"));
    if (lbOrderToggle) lbOrderToggle->SetText(Text("txt_orderbyexpiresat"));
}

// One parameter picks the tab and leaves the toggles as they are. More parameters restore a saved
// view, in the order SaveParam writes them.
void UIPopupMailBox::SetData(const ParameterArray& param) {
    UIPopup::SetData(param);
    // The grid has to be initialised before rows are added, and IsInit keeps a second SetData from
    // repeating it.
    if (systemReuseGrid && !systemReuseGrid->IsInit()) systemReuseGrid->InitData();
    mailBoxState = TabOf(param);
    if (param.size() > 1) {
        const float offset = UIParam::GetOr<float>(param, 1, 0.0f);
        // The toggles are restored before SetMailList runs, because the filter and the sort read
        // them.
        isHeartInclude = UIParam::GetOr<bool>(param, 2, true);
        if (param.size() == 4) isExpireAsc = UIParam::GetOr<bool>(param, 3, false);
        SetToggleMarks();
        SetMailList(mailBoxState);
        // Checked after the list is filled, since the row count comes from the grid. An offset of
        // 0 is already the top.
        if (offset != 0.0f && systemReuseGrid && systemReuseGrid->MaxCellData() > kScrollRestoreRows) {
            RestoreScroll(offset);
        }
    } else {
        SetMailList(mailBoxState);
    }
    if (ITopBar* bar = UIManager::Instance().PeekTopBar()) bar->UpdateSideMenuNewMarkAll();
    // Runs after SetMailList, which may release the in-app mark; the other order would show a mark
    // that was just cleared.
    SetTabNewMarks();
    SetToggleMarks();
}

void UIPopupMailBox::RestoreScroll(float offset) {
    UIReuseScrollView* view = systemReuseGrid->m_ReuseScrollView.Get();
    if (view == nullptr) return;
    // The view and its clip window move in opposite directions by the same amount: an offset of
    // 240 puts the view at y 240 and the clip at -240, with the clip's x kept.
    view->Owner()->GetTransform().localPosition.y = offset;
    if (engine::Panel* panel = view->GetPanel()) {
        panel->SetClipOffset({panel->ClipOffset().x, -offset});
    }
    // Stops any scroll still running, which could otherwise carry the view away from the restored
    // place. The cells are updated last, once view and clip agree.
    view->StopScroll();
    systemReuseGrid->UpdateAllCellData(false);
}

void UIPopupMailBox::SetTabNewMarks() {
    const INewMarks& checks = INewMarks::Get();
    const bool marks[] = {checks.CheckMailBoxSystemTab(), checks.CheckMailBoxFriendTab(),
                          checks.CheckMailBoxInappTab()};
    for (size_t i = 0; i < tabNewMark.size() && i < 3; ++i)
        SetShown(tabNewMark[i], marks[i]);
}

void UIPopupMailBox::SetToggleMarks() {
    SetShown(objHeartOn, isHeartInclude);
    SetShown(objHeartOff, !isHeartInclude);
    SetShown(objOrderOn, isExpireAsc);
    SetShown(objOrderOff, !isExpireAsc);
}

void UIPopupMailBox::ShowReceiveAll(bool shown) {
    if (btnReceiveAll) btnReceiveAll->Owner()->SetActive(shown);
}

// Both toggles are hidden first and each tab turns its own back on, so nothing stays over from the
// previous tab.
void UIPopupMailBox::SetMailList(MailBoxState tab) {
    const DataManager& data = DataManager::Instance();
    if (lbEmpty) lbEmpty->SetText("");
    SetShown(objHeartToggle, false);
    SetShown(objOrderToggle, false);
    if (tab == MailBoxState::SYSTEM) {
        SetShown(objOrderToggle, true);
        SetShown(objHeartToggle, true);
        // Counts with the same filter that OnOpenRewardGrid uses for its rows, so the panel does
        // not open with nothing in it. With 3 mails shown, all tickets, the receive-all button is
        // hidden; with 4 shown and 3 tickets, it appears.
        int shown = 0;
        int tickets = 0;
        for (const auto& [id, mail] : data.serverSystemMailItemDataDic) {
            if (id == 0 || (!isHeartInclude && IsType(mail, eRewardType::Heart))) continue;
            ++shown;
            tickets += IsTicketMail(mail) ? 1 : 0;
        }
        if (shown == 0) return SetMailBoxEmptyState(tab);
        // Wear and pet tickets are received one at a time.
        ShowReceiveAll(shown > tickets);
        return SetMailBoxListPanel(tab);
    }
    if (tab == MailBoxState::FRIEND) {
        SetShown(objOrderToggle, true);
        if (data.serverFriendMailItemDataDic.empty()) return SetMailBoxEmptyState(tab);
        ShowReceiveAll(true);
        if (lbHeartCount) {
            // Shows what may still be collected: with 180 taken of 200, the label gets 20.
            lbHeartCount->SetText(Utils::CreateStringBuilderStrFormat(
                Text("txt_mailbox_today_heart"),
                {FRIEND_HEART_COLLECT_MAX - data.m_cMyInfo->friend_heart_collect}));
        }
        return SetMailBoxListPanel(tab);
    }
    // Comes before the empty check, so the mark is released even when no product is waiting.
    INewMarks::Get().ReleaseInappMailNewMark();
    if (data.serverInappMailItemDataDic.empty()) return SetMailBoxEmptyState(tab);
    ShowReceiveAll(false);
    SetMailBoxListPanel(tab);
}

void UIPopupMailBox::SetMailBoxEmptyState(MailBoxState tab) {
    SetShown(objListPanel, false);
    SetShown(objHeartToggle, false);
    ShowReceiveAll(false);
    if (lbEmpty) {
        lbEmpty->SetText(Text(tab == MailBoxState::FRIEND ? "mailbox_friend_des1"
                                                          : "mailbox_system_des1"));
    }
    SetShown(objOrderToggle, tab != MailBoxState::INAPP);
    // The heart toggle stays on an empty system tab. When hearts are the sole mails and the toggle
    // hides them, the tab counts as empty, and this button is the way to bring them back.
    SetShown(objHeartToggle, tab == MailBoxState::SYSTEM);
    if (lbHeartCount) lbHeartCount->Owner()->SetActive(false);
    SetMailBoxTabButton(tab);
}

void UIPopupMailBox::SetMailBoxTabButton(MailBoxState tab) {
    for (size_t i = 0; i < tabInactive.size(); ++i) {
        // The inactive look goes to the tabs that are not selected: with tab 1 chosen, entries 0
        // and 2 are shown.
        SetShown(tabInactive[i], static_cast<int>(i) != static_cast<int>(tab));
    }
}

void UIPopupMailBox::SetMailBoxListPanel(MailBoxState tab) {
    if (lbHeartCount) lbHeartCount->Owner()->SetActive(tab == MailBoxState::FRIEND);
    SetShown(objListPanel, true);
    SetMailBoxTabButton(tab);
    OnOpenRewardGrid(tab);
}

// The row holds its own copy of the mail, so erasing the map entry later does not pull data from
// under a row still on screen.
std::shared_ptr<MailBoxItemCellData> UIPopupMailBox::MakeRow(const ServerMailItemData& mail,
                                                             bool isFriend, bool isInapp) {
    auto row = std::make_shared<MailBoxItemCellData>();
    row->mailData = mail;
    row->isFriendMail = isFriend;
    row->isInappMail = isInapp;
    row->shownExpiresAt = isFriend ? FriendMailExpiry(mail) : mail.expires_at;
    // Bought products are never marked expired. For other mail the end is exclusive: a mail whose
    // end equals the present time has expired.
    row->isExpire = !isInapp && row->shownExpiresAt <= Now();
    // The drag actions capture a Ref to the scroll bar instead of the popup and ask it again on
    // each drag, so a bar that is gone is skipped.
    engine::Ref<CorvenaScrollBar> bar = scrollBar;
    row->dragStartAction = [bar] { if (CorvenaScrollBar* b = bar.Get()) b->OnDragStart(); };
    row->dragEndAction = [bar] { if (CorvenaScrollBar* b = bar.Get()) b->OnDragEnd(); };
    return row;
}

// Rebuilds the grid from the map of the given tab: old rows are cleared, then filtered, sorted and
// numbered ones are added. Without the expiry toggle the rows keep the map's order.
void UIPopupMailBox::OnOpenRewardGrid(MailBoxState tab) {
    if (!systemReuseGrid) return;
    const DataManager& data = DataManager::Instance();
    systemReuseGrid->ClearItem(false);
    std::vector<std::shared_ptr<MailBoxItemCellData>> rows;
    const auto& map = tab == MailBoxState::SYSTEM   ? data.serverSystemMailItemDataDic
                      : tab == MailBoxState::FRIEND ? data.serverFriendMailItemDataDic
                                                    : data.serverInappMailItemDataDic;
    for (const auto& [id, mail] : map) {
        // Id 0 is the placeholder other features leave for the red dot: no mail.
        if (id == 0) continue;
        if (tab == MailBoxState::SYSTEM && !isHeartInclude && IsType(mail, eRewardType::Heart)) {
            continue;
        }
        rows.push_back(MakeRow(mail, tab == MailBoxState::FRIEND, tab == MailBoxState::INAPP));
    }
    if (isExpireAsc && tab != MailBoxState::INAPP) {
        std::sort(rows.begin(), rows.end(), [](const auto& a, const auto& b) {
            // Sorts by the expiry the row shows, which for friend mail is the computed one. Equal
            // times fall back to the id, because std::sort does not keep the order of equal
            // entries.
            if (a->shownExpiresAt != b->shownExpiresAt) return a->shownExpiresAt < b->shownExpiresAt;
            return a->mailData.id < b->mailData.id;
        });
    }
    for (size_t i = 0; i < rows.size(); ++i) {
        // Numbered after the sort, so the index matches the position in the grid. The grid is
        // updated once, after the loop.
        rows[i]->m_Index = static_cast<int>(i);
        systemReuseGrid->AddItem(rows[i], false);
    }
    systemReuseGrid->UpdateAllCellData(true);
}

// Touches the system map alone; an id that is not there changes nothing. With rebuild false the
// rows on screen stay as they are, and the caller has to refresh them.
void UIPopupMailBox::RemoveMailData(std::uint64_t mailId, bool rebuild) {
    DataManager& data = DataManager::Instance();
    data.serverSystemMailItemDataDic.erase(mailId);
    if (!rebuild) return;
    if (data.serverSystemMailItemDataDic.empty()) {
        SetMailBoxEmptyState(mailBoxState);
    } else {
        SetMailList(mailBoxState);
    }
}

// A map that is not empty can still end in the empty state, since SetMailList applies the heart
// filter and skips id 0.
void UIPopupMailBox::SetSystemMaillBox() {
    if (DataManager::Instance().serverSystemMailItemDataDic.empty()) {
        SetMailBoxEmptyState(MailBoxState::SYSTEM);
    } else {
        SetMailList(MailBoxState::SYSTEM);
    }
}

void UIPopupMailBox::ChangeTab(MailBoxState tab) {
    // Clicking the open tab does nothing, so its scroll position survives.
    if (tab == mailBoxState) return;
    if (scrollBar) scrollBar->ScrollBarHide();
    mailBoxState = tab;
    const DataManager& data = DataManager::Instance();
    if (tab == MailBoxState::SYSTEM) return SetSystemMaillBox();
    const bool empty = tab == MailBoxState::FRIEND ? data.serverFriendMailItemDataDic.empty()
                                                   : data.serverInappMailItemDataDic.empty();
    if (empty) {
        SetMailBoxEmptyState(tab);
    } else {
        SetMailList(tab);
    }
}

void UIPopupMailBox::OnClickSystemTabButton() { ChangeTab(MailBoxState::SYSTEM); }
void UIPopupMailBox::OnClickFriendTabButton() { ChangeTab(MailBoxState::FRIEND); }
void UIPopupMailBox::OnClickInappTabButton() { RequestInappList(); }
// Goes straight on to the tab change: the list comes from the map already held, with no server
// request here.
void UIPopupMailBox::RequestInappList() { OnRecvInappList(); }
void UIPopupMailBox::OnRecvInappList() { ChangeTab(MailBoxState::INAPP); }

void UIPopupMailBox::OnClickHeartInclude() {
    isHeartInclude = !isHeartInclude;
    SetToggleMarks();
    // Goes through the whole list setup, because hiding hearts can change both the empty state and
    // the receive-all button.
    SetSystemMaillBox();
}

void UIPopupMailBox::OnClickOrderByExpiresAt() {
    isExpireAsc = !isExpireAsc;
    SetToggleMarks();
    // Order does not change which mails are shown, so refilling the grid is enough.
    OnOpenRewardGrid(mailBoxState);
}

void UIPopupMailBox::OnClickReceiveAllButton() {
    engine::Ref<UIPopupMailBox> self(this);
    UIManager::Instance().SetCommonSelectPopup(Text("mailbox_confirm"), Text("mailbox_text"), [self] {
        if (UIPopupMailBox* box = self.Get()) box->RequestMailReceiveAll();
    });
}

void UIPopupMailBox::RequestMailReceiveAll() {
    const bool friendTab = mailBoxState == MailBoxState::FRIEND;
    // The daily limit applies to friends' hearts; a receive-all on the system tab is not held back
    // by it.
    if (friendTab && HeartCollectFull()) {
        UIManager::Instance().SetToastPopup(Text("txt_daily_get_heart_error"));
        return;
    }
    engine::Ref<UIPopupMailBox> self(this);
    MailReceive::ReceiveAll(friendTab, isHeartInclude, [self](const ParameterArray& reply) {
        const auto* envelope = UIParam::Get<boost::json::value>(reply, 0);
        UIPopupMailBox* box = self.Get();
        if (envelope == nullptr || box == nullptr) return;
        const boost::json::value* msg = envelope->is_object()
                                            ? envelope->as_object().if_contains("msg")
                                            : nullptr;
        // An answer without "msg" is passed on as a JSON null, which the callback reads as no
        // heart count.
        box->RequestMailReceiveAllCallBack(msg != nullptr ? *msg : boost::json::value());
    });
}

RewardInfoList UIPopupMailBox::GetRewardList(const boost::json::value& msg) {
    RewardInfoList rewards = MailRewards::ReceiveAll(msg);
    FirebaseLogManager& log = FirebaseLogManager::Instance();
    // Picks up the record KeepReceiveAllRecord stored. Without one, the analytics event is skipped
    // and the rewards are returned all the same.
    if (auto record = log.GetTentuDictionary<FirebaseLogManager::TPMailDatas>(true)) {
        std::vector<RewardInfo> tickets;
        const boost::json::value* rows =
            msg.is_object() ? msg.as_object().if_contains("item_ticket_reward") : nullptr;
        if (rows != nullptr && rows->is_array()) {
            for (const boost::json::value& row : rows->as_array()) {
                // Count comes before id: a row with cnt 3 and item_id 41 becomes an Item reward of
                // 3 pieces of id 41.
                tickets.emplace_back(eRewardType::Item, RowInt(row, "cnt"),
                                     RowInt(row, "item_id"), false);
            }
        }
        log.OnEventMailAllReceive(*record, &tickets);
    }
    return rewards;
}

// Must run before the maps are cleared and before isHeartInclude is reset, because it stores both.
// Heart mails are listed even when the toggle leaves them out; the stored flag tells the two cases
// apart.
void UIPopupMailBox::KeepReceiveAllRecord() {
    if (mailBoxState == MailBoxState::FRIEND) return;
    FirebaseLogManager::TPMailDatas record;
    record.isHeartInclude = isHeartInclude;
    for (const auto& [id, mail] : DataManager::Instance().serverSystemMailItemDataDic) {
        if (id != 0) record.serverMailItemDataList.push_back(mail);
    }
    FirebaseLogManager::Instance().AddTentuDictionary(record);
}

void UIPopupMailBox::RequestMailReceiveAllCallBack(const boost::json::value& msg) {
    KeepReceiveAllRecord();
    DataManager& data = DataManager::Instance();
    // The box keeps only the heart mails that were left out. The ticket mails a receive-all does
    // not take go too: the server still holds them, and the next opening fetches them again.
    if (mailBoxState == MailBoxState::FRIEND) {
        data.serverFriendMailItemDataDic.clear();
    } else if (isHeartInclude) {
        data.serverSystemMailItemDataDic.clear();
    } else {
        std::erase_if(data.serverSystemMailItemDataDic, [](const auto& entry) {
            return !IsType(entry.second, eRewardType::Heart);
        });
    }
    RewardInfoList rewards = GetRewardList(msg);
    if (mailBoxState == MailBoxState::FRIEND && msg.is_object()) {
        if (const boost::json::value* heart = msg.as_object().if_contains("heart");
            heart != nullptr && heart->is_int64()) {
            // Adds the hearts just received to today's count, so 180 plus 15 gives 195 and the
            // label then shows 5 left. A "heart" that is not a signed integer leaves the count
            // alone.
            data.m_cMyInfo->friend_heart_collect += static_cast<int>(heart->as_int64());
        }
    }
    // Reset before SaveParam, so the reopened box shows the heart mails that were left out.
    isHeartInclude = true;
    SaveParam();
    UIManager& ui = UIManager::Instance();
    ui.SetCommonRewardPopup(rewards, "mailbox_result_title", {}, 0, {}, true);
    // The fashion-week page under the box shows the materials the mails just gave.
    if (const auto& current = ui.GetCurrentUIBaseInfo();
        current && current->pageEnum == eUIPage::UISuperKDetail) {
        ui.CurrentPageInstanceRefresh();
    }
}

// Writes exactly four values, since SetData reads the expiry order only at that size. An empty map
// saves offset 0, so an old scroll position is not applied to an emptied list.
void UIPopupMailBox::SaveParam() {
    const DataManager& data = DataManager::Instance();
    const auto& map = mailBoxState == MailBoxState::SYSTEM   ? data.serverSystemMailItemDataDic
                      : mailBoxState == MailBoxState::FRIEND ? data.serverFriendMailItemDataDic
                                                             : data.serverInappMailItemDataDic;
    float offset = 0.0f;
    if (!map.empty() && systemReuseGrid && systemReuseGrid->m_ReuseScrollView) {
        offset = systemReuseGrid->m_ReuseScrollView->Owner()->GetTransform().localPosition.y;
    }
    UIManager::Instance().AddPopupDic(
        eUIPopup::UIPopupMailBox,
        Utils::ToParameter(mailBoxState, offset, isHeartInclude, isExpireAsc));
}
