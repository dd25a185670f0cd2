/*
 * Fills the returning player's board from two sources: the comeback state cached in DataManager
 * and the daily reward rows in TableManager. SetData sets up the day buttons first and then
 * selects a day, and a tap on a button comes back through the same selection path. Selecting a day
 * moves the highlight and points the reward cells at that day's table rows. When the shop reports
 * a claim, the red dots are redrawn from the cached list without rebuilding the buttons. Closing
 * the board hands control back to the lobby's flow.
 */
#include "missions/UIPopupAttendanceReturn.h"

#include <algorithm>
#include <string>

#include <boost/json.hpp>

#include "core/Utils.h"
#include "core/eSideMenuType.h"
#include "engine/log.h"
#include "missions/MissionSideMenu.h"
#include "player/DataManager.h"
#include "shop/inapp/InAppProductSlots.h"
#include "tables/TableManager.h"
#include "ui/IMainLobbyPage.h"
#include "ui/UIManager.h"
#include "ui/UIParam.h"
#include "ui/UIRefs.h"

using UIRefs::SetShown;
using UIRefs::SetText;

namespace {

constexpr const char* kTag = "UIPopupAttendanceReturn";

// One parsed reward row. A field missing from the JSON keeps its default, so a row without an id
// has 0 and sorts ahead of positive ids.
struct RewardEntry {
    int comeback_tid = 0;
    std::string rewarded_yn;
};

// The reward list as the server sent it; absent or not a list, none.
std::vector<RewardEntry> Entries() {
    std::vector<RewardEntry> entries;
    const boost::json::value& list = DataManager::Instance().serverComebackUserData.user_comeback_reward;
    const boost::json::array* rows = list.if_array();
    if (rows == nullptr) {
        return entries;
    }
    for (const boost::json::value& row : *rows) {
        const boost::json::object* object = row.if_object();
        // A skipped row leaves no gap: the rows after it move up one place, which matters because
        // callers match entries to days by position.
        if (object == nullptr) {
            continue;
        }
        RewardEntry entry;
        // The id may arrive as a JSON string or as a number. A string is used without its quotes,
        // while anything else goes through its JSON text, so "12" and 12 both reach IntConvert as
        // 12.
        if (const auto* id = object->if_contains("comeback_tid")) {
            entry.comeback_tid = Utils::IntConvert(id->is_string() ? std::string(id->get_string())
                                                                   : boost::json::serialize(*id));
        }
        if (const auto* flag = object->if_contains("rewarded_yn"); flag && flag->is_string()) {
            entry.rewarded_yn = std::string(flag->get_string());
        }
        entries.push_back(entry);
    }
    return entries;
}

// Counts from 1. Without a comeback record it is 0, which locks every day button.
int CurrentDayNum() {
    const auto& comeback = DataManager::Instance().serverComebackUserData.user_comeback;
    return comeback ? comeback->current_day_num : 0;
}

}  // namespace

// ---- the day button ----

void AttendanceReturnButton::SetButton(int num, bool active, bool newMark, bool selected,
                                       std::function<void(int)> action) {
    buttonNum = num;
    clickAction = std::move(action);
    std::string text = TableManager::Instance().GetString("common_day");
    // Only the first placeholder is replaced, and the 3 is the length of "{0}". The number shown
    // is one above the index, so button 0 reads as day 1.
    if (const size_t at = text.find("{0}"); at != std::string::npos) {
        text.replace(at, 3, std::to_string(num + 1));
    }
    SetText(buttonLabel, text);
    SetActive(active);
    SetNewMark(newMark);
    SetSelect(selected);
}

void AttendanceReturnButton::SetActive(bool active) {
    SetShown(inActiveObj, !active);
}

void AttendanceReturnButton::SetNewMark(bool shown) {
    SetShown(newMarkObj, shown);
}

void AttendanceReturnButton::SetSelect(bool selected) {
    SetShown(selectedObj, selected);
}

void AttendanceReturnButton::OnClickSlot() {
    if (clickAction) {
        clickAction(buttonNum);
    }
}

// ---- the board ----

std::array<bool, UIPopupAttendanceReturn::kDays> UIPopupAttendanceReturn::UnclaimedFlags() {
    std::vector<RewardEntry> entries = Entries();
    // The sort makes the day depend on id order, not arrival order: ids 12, 10, 11 put 10 on day
    // 0. Being stable, it keeps rows with equal ids in list order.
    std::stable_sort(entries.begin(), entries.end(), [](const RewardEntry& a, const RewardEntry& b) {
        return a.comeback_tid < b.comeback_tid;
    });
    // Starts all false, so a day with no entry gets no dot.
    std::array<bool, kDays> flags{};
    if (entries.size() > static_cast<size_t>(kDays)) {
        engine::Log::Error(kTag, "more comeback rewards than days : " +
                                     std::to_string(entries.size()));
    }
    for (size_t i = 0; i < entries.size() && i < flags.size(); ++i) {
        flags[i] = !Utils::ConvertYN(entries[i].rewarded_yn);
    }
    return flags;
}

void UIPopupAttendanceReturn::OnAwake() {
    UIPopup::OnAwake();
    // The shop's comeback cell claims the rewards this popup lists; only the popup on screen
    // redraws.
    InAppCommonItemSlot::ComebackRewardClaimed().Connect(*this, [this] {
        if (UIManager::Instance().GetCurrentPopupInstance<UIPopupAttendanceReturn>() == this) {
            CheckNewMark();
        }
    });
}

void UIPopupAttendanceReturn::SetData(const ParameterArray& param) {
    const int* given = UIParam::Get<int>(param, 0);
    // A given day is already 0-based, while the period's day counts from 1. With current_day_num
    // 3, buttons 0 to 2 are unlocked and index 2 opens.
    const int day = given != nullptr ? *given : CurrentDayNum() - 1;
    SetText(titleLabel, TableManager::Instance().GetString("comeback_user_title"));
    SetButtonArr();
    // Must follow SetButtonArr, which marks button 0 as selected; this call moves the highlight to
    // the real day.
    ClickDayButton(day);
}

void UIPopupAttendanceReturn::SetButtonArr() {
    const std::array<bool, kDays> flags = UnclaimedFlags();
    const int reached = CurrentDayNum();
    // The buttons keep this callback after the method returns, so it holds a Ref and checks it on
    // each tap instead of capturing a raw pointer.
    engine::Ref<UIPopupAttendanceReturn> self(this);
    for (int i = 0; i < kDays; ++i) {
        if (AttendanceReturnButton* button = buttonArr[static_cast<size_t>(i)].Get()) {
            button->SetButton(i, i < reached, flags[static_cast<size_t>(i)], i == 0,
                              [self](int index) {
                                  if (UIPopupAttendanceReturn* live = self.Get()) {
                                      live->ClickDayButton(index);
                                  }
                              });
        }
    }
}

void UIPopupAttendanceReturn::ClickDayButton(int index) {
    if (index < 0 || index >= kDays) {
        engine::Log::Error(kTag, "day index out of the board : " + std::to_string(index));
        // Clamping keeps the board usable: -1 selects the first day and 9 the last.
        index = std::clamp(index, 0, kDays - 1);
    }
    selectedDay = index;
    for (int i = 0; i < kDays; ++i) {
        if (AttendanceReturnButton* button = buttonArr[static_cast<size_t>(i)].Get()) {
            button->SetSelect(i == index);
        }
    }
    for (const auto& [id, row] : TableManager::Instance().comebackDailyRewardDataDic) {
        // The table counts days from 1, so index 2 picks the rows with day_num 3. Each match fills
        // the cell named by its pay_type.
        if (row.day_num == index + 1) {
            SetComebackUserRewardSlot(row.pay_type, id);
        }
    }
}

void UIPopupAttendanceReturn::SetComebackUserRewardSlot(int cell, int rowId) {
    if (cell < 0 || cell >= kCells) {
        engine::Log::Error(kTag, "no reward cell for pay type " + std::to_string(cell));
        return;
    }
    RewardSlot& slot = rewardSlotArr[static_cast<size_t>(cell)];
    slot.rowId = rowId;
    SetShown(slot.root, true);
    SetText(slot.label, std::to_string(rowId));
}

void UIPopupAttendanceReturn::CheckNewMark() {
    // Clears every dot first, because the loop below only reaches buttons that have an entry.
    for (const auto& button : buttonArr) {
        if (AttendanceReturnButton* live = button.Get()) {
            live->SetNewMark(false);
        }
    }
    MissionSideMenu::UpdateNewMark(eSideMenuType::ComebackUserEvent);
    const std::vector<RewardEntry> entries = Entries();
    for (size_t i = 0; i < entries.size() && i < buttonArr.size(); ++i) {
        if (AttendanceReturnButton* live = buttonArr[i].Get()) {
            live->SetNewMark(entries[i].rewarded_yn == "N");
        }
    }
}

void UIPopupAttendanceReturn::OnClose() {
    UIPopup::OnClose();
    // Null when the current page is not a main lobby page; the popup then closes without advancing
    // any flow.
    if (IMainLobbyPage* lobby = UIManager::Instance().GetCurrentPageInstance<IMainLobbyPage>()) {
        lobby->MainLobbyFlowNext();
    }
}
