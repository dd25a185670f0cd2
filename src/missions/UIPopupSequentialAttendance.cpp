/*
 * Runs the attendance popup: a calendar, a row of day rewards and a list of packages. SetData
 * reads the season and tab, registers a tick and fills the parts from the season table, the reward
 * rows, the shop tables and the server's attendance records. A day counts as opened when a server
 * record exists for it, and as claimed when that record says "Y". A claim starts in a reward slot,
 * which asks the current popup for its season, and the answer marks the record in DataManager
 * before the gains are applied and shown. The tick then keeps the remaining time and the package
 * cells up to date until the popup is destroyed.
 */
#include "missions/UIPopupSequentialAttendance.h"

#include <cmath>
#include <memory>
#include <optional>
#include <string>
#include <utility>

#include <tsl/ordered_map.h>

#include "core/ResourceManager.h"
#include "core/TimeManager.h"
#include "core/Utils.h"
#include "ui/EventPackageCellData.h"
#include "engine/log.h"
#include "missions/MissionSideMenu.h"
#include "net/NetworkManager.h"
#include "player/DataManager.h"
#include "player/RewardInfo.h"
#include "tables/TableManager.h"
#include "tables/TableText.h"
#include "ui/IMainLobbyPage.h"
#include "ui/UIManager.h"
#include "ui/UIParam.h"
#include "ui/UIRefs.h"
#include "ui/UIReuseGrid.h"
#include "core/eSideMenuType.h"

using UIRefs::SetShown;
using UIRefs::SetText;

namespace {

constexpr const char* kTag = "UIPopupSequentialAttendance";

// Null when the table has no such season; the callers test for it and then leave out what depends
// on the row.
const TableManager::SequentialAttendanceSeason* Season(int season) {
    const auto& seasons = TableManager::Instance().sequentialAttSeasonDic;
    const auto found = seasons.find(season);
    return found != seasons.end() ? &found->second : nullptr;
}

// Finds the record by a linear scan and returns a pointer into the shared list, so a claim can
// change it in place. Null means the server has not opened that day. Look it up again after a
// request instead of keeping the pointer, since the list may have changed by then.
ServerSequentialAttData* Record(int season, int number) {
    for (ServerSequentialAttData& record : DataManager::Instance().serverSequentialAttRewardList) {
        if (record.season == season && record.reward_num == number) {
            return &record;
        }
    }
    return nullptr;
}

}  // namespace

// ---- the calendar and the day rewards ----

void SequentialAttendanceButton::Set(const DateTime& date, eButtonState buttonState) {
    state = buttonState;
    // Month and day without leading zeros: the fifth of March reads "3/5".
    SetText(dateLabel, std::to_string(date.Month()) + "/" + std::to_string(date.Day()));
    SetShown(waitObj, state == eButtonState::wait);
    SetShown(activeObj, state == eButtonState::active);
    SetShown(inActiveObj, state == eButtonState::inactive);
    SetShown(purchasedObj, true);
    SetShown(notPurchasedObj, false);
}

void AnniversaryRewardSlot::SetSlot(int rewardId, int number, bool opened, bool claimed) {
    SetText(buttonLabel, TableText::GetString("reward_receive"));
    isOpen = opened;
    rewarded = claimed;
    rewardNum = number;
    std::string day = TableText::GetString("sequential_att_day");
    // Only the first "{0}" is replaced, its 3 characters giving way to the number: "Day {0}" with
    // 3 becomes "Day 3". A text without the mark is shown unchanged; the npos test is needed
    // because replace throws on that position.
    if (const size_t at = day.find("{0}"); at != std::string::npos) {
        day.replace(at, 3, std::to_string(number));
    }
    SetText(openDateLabel, day);
    SetShown(waitObj, !opened);
    SetShown(rewardedObj, claimed);
    SetReward(rewardId, false);
}

// Fills the slot's second texture and count when additional is set, else the first pair. A reward
// id without display data returns early and leaves what the slot showed before.
void AnniversaryRewardSlot::SetReward(int rewardId, bool additional) {
    const auto look = RewardInfo::GetRewardUIData(rewardId, eIconSize::icon);
    if (!look) {
        return;
    }
    const auto& texture = additional ? reward2Texture : reward1Texture;
    if (engine::Texture* live = texture.Get()) {
        live->SetImage(look->texture);
    }
    SetText(additional ? reward2CountLabel : reward1CountLabel, look->count);
}

void AnniversaryRewardSlot::OnClickReward() {
    auto* popup = UIManager::Instance().GetCurrentPopupInstance<UIPopupSequentialAttendance>();
    if (popup == nullptr) {
        return;
    }
    const int season = popup->season();
    const ServerSequentialAttData* record = Record(season, rewardNum);
    // Without a record the day is not open yet, and "Y" means it was already taken; in both cases
    // no request is sent.
    if (record == nullptr || record->rewarded_yn == "Y") {
        return;
    }
    const int number = rewardNum;
    // The callback captures the season and number by value, not the slot or the record, because
    // either may be gone when the answer arrives.
    NetworkManager::Instance().RequestPostSequentialAttendance(
        number, [season, number](const ParameterArray& results) {
            // Saves season and tab in the popup history before the reward popup opens below;
            // skipped if this popup is no longer the current one.
            if (auto* live =
                    UIManager::Instance().GetCurrentPopupInstance<UIPopupSequentialAttendance>()) {
                live->SaveParam();
            }
            if (ServerSequentialAttData* claimed = Record(season, number)) {
                claimed->rewarded_yn = "Y";
            }
            MissionSideMenu::UpdateNewMark(eSideMenuType::AnniversaryEvent);
            const RecvSequentialAttReward* answer =
                UIParam::Get<RecvSequentialAttReward>(results, 0);
            // An answer that cannot be read gives an empty list, so the steps below still run. The
            // list is shared because the reward popup receives it too.
            auto gains = std::make_shared<std::vector<RewardInfo>>(
                answer != nullptr ? RewardInfo::CreateRewardList2(answer->reward_info)
                                  : std::vector<RewardInfo>{});
            DataManager::Instance().OnGainedReward(gains.get(), true, false);
            UIManager::Instance().SetCommonRewardPopup(gains, {}, {}, 0, {}, true);
        });
}

// ---- the popup ----

std::optional<std::string> UIPopupSequentialAttendance::DiscountText(int salePrice,
                                                                     int regularPrice) {
    // Keeps the division below from dividing by zero.
    if (regularPrice <= 0) {
        return std::nullopt;
    }
    // A sale price of 7000 against 10000 gives "30%". 875 against 1000 is exactly 12.5 and gives
    // "12%", since nearbyint rounds halves to the even number in the default rounding mode.
    const double percent = 100.0 * (1.0 - static_cast<double>(salePrice) /
                                              static_cast<double>(regularPrice));
    return std::to_string(static_cast<long long>(std::nearbyint(percent))) + "%";
}

std::string UIPopupSequentialAttendance::SlotDate(int productGroup) {
    switch (productGroup) {
        case 1: return "1st";
        case 2: return "2nd";
        case 3: return "3rd";
        default: return std::to_string(productGroup) + "th";
    }
}

void UIPopupSequentialAttendance::OnAwake() {
    UIPopup::OnAwake();
    SetText(rewardDescLabel, TableText::GetString("sequential_season_des"));
}

void UIPopupSequentialAttendance::OnDestroying() {
    // Removes the tick under the same key that SetData registered it with.
    TimeManager::Instance().RemoveTickEvent(kTick);
    UIPopup::OnDestroying();
}

void UIPopupSequentialAttendance::SetData(const ParameterArray& param) {
    _season = UIParam::GetOr<int>(param, 0, 0);
    currTab = UIParam::GetOr<int>(param, 1, 0);
    const auto* row = Season(_season);
    // An unknown season gets the minimum date as its end; the popup still opens, with the package
    // tab locked and the template's background kept.
    endDate = row != nullptr ? row->GetEndTime() : DateTime::MinValue();
    engine::Ref<UIPopupSequentialAttendance> self(this);
    // The tick holds a Ref, so one that fires after the popup has gone does nothing.
    TimeManager::Instance().AddTickEvent(kTick, [self] {
        if (UIPopupSequentialAttendance* live = self.Get()) {
            live->TimeTick();
        }
    });
    SetText(lbAttendanceTab, TableText::GetString("common_rewardlist"));
    SetText(lbPackageTab, TableText::GetString("content_name_package"));
    SetShown(packageTabBtn_locked, row == nullptr || !row->package_status);
    if (row != nullptr) {
        if (engine::Texture* background = popupBgTexture.Get()) {
            background->SetImage(ResourceManager::Instance().GetEtcImageTexture(row->banner_prefab));
        }
    }
    OnClickTab(currTab);
    SetCalendar();
    SetAttendanceReward();
    SetPackageList();
    // Run once by hand, so the remaining time does not wait for the next tick; it comes after
    // SetPackageList so that the new cells get it too.
    TimeTick();
}

// Works in three steps: index the event's products by product-map id, walk the shop rows to sort
// those products by group into discounted and regular, then build one cell per group.
void UIPopupSequentialAttendance::SetPackageList() {
    constexpr int kEventType = 2;
    const TableManager& tables = TableManager::Instance();
    const auto& products = tables.eventPackageProductList;
    tsl::ordered_map<int, size_t> byMap;  // product-map id to the product's place in the list
    for (size_t i = 0; i < products.size(); ++i) {
        if (products[i].event_type == kEventType) {
            // If two products share a product-map id, the later one in the list wins.
            byMap[products[i].product_map_id] = i;
        }
    }
    tsl::ordered_map<int, size_t> onSale;
    tsl::ordered_map<int, size_t> regular;
    tsl::ordered_map<int, DateTime> opens;
    std::optional<std::pair<size_t, int>> currentSale;  // the product's place and its group
    for (const auto& [id, row] : tables.cashshopClientDataDic) {
        const auto product = byMap.find(row.product_id);
        if (product == byMap.end()) {
            continue;
        }
        // Each group keeps one product per map; a later shop row of the same group and kind
        // replaces the earlier one.
        const int group = products[product->second].product_group;
        (row.is_sale != 0 ? onSale : regular)[group] = product->second;
        const auto map = tables.productMapDataDic.find(row.product_id);
        if (map == tables.productMapDataDic.end()) {
            continue;
        }
        const DateTime start = map->second.display_start_datetime;
        // Keeps the earliest start: with products of one group opening on the 5th and the 3rd, the
        // group opens on the 3rd.
        if (const auto held = opens.find(group); held == opens.end() || start < held->second) {
            opens[group] = start;
        }
        // A single current sale is held for the whole list; if several discounted rows are on
        // display, the last one met wins.
        if (map->second.IsDisplayProduct() && row.is_sale == 1) {
            currentSale = std::pair{product->second, group};
        }
    }
    UIReuseGrid* grid = packageReuseGrid.Get();
    if (grid == nullptr) {
        return;
    }
    grid->ClearItem(false);
    // The larger map decides which groups get a cell and in what order; on a tie it is the
    // discounted one. With 3 regular groups and 1 discounted, the regular map gives 3 cells.
    const auto& groups = regular.size() > onSale.size() ? regular : onSale;
    for (const auto& [group, place] : groups) {
        auto cell = std::make_shared<EventPackageCellData>();
        if (currentSale && currentSale->second == group) {
            cell->isSale = true;
            cell->packageProduct = products[currentSale->first];
        } else {
            // The at() cannot throw: a group missing from the regular map can only have come from
            // the discounted one.
            const auto held = regular.find(group);
            cell->packageProduct = products[held != regular.end() ? held->second : onSale.at(group)];
        }
        const auto open = opens.find(group);
        cell->openDate = open != opens.end() ? open->second : DateTime::MinValue();
        grid->AddItem(cell, false);
    }
    grid->UpdateAllCellData(true);
}

void UIPopupSequentialAttendance::OnClickTab(int tab) {
    const auto* row = Season(_season);
    // A refused package tab returns before anything changes, so the tab shown so far stays.
    if (tab == 1 && (row == nullptr || !row->package_status)) {
        engine::Log::Info(kTag, "package_status false");
        return;
    }
    currTab = tab;
    SetShown(attendanceTabActive, tab == 0);
    SetShown(attendanceObj, tab == 0);
    SetShown(packageTabActive, tab == 1);
    SetShown(packageListObj, tab == 1);
}

void UIPopupSequentialAttendance::SetCalendar() {
    const auto* row = Season(_season);
    if (row == nullptr) {
        return;
    }
    const DateTime now = TimeManager::Instance().presentServerTime();
    const DateTime start = row->GetStartTime();
    using State = SequentialAttendanceButton::eButtonState;
    for (size_t i = 0; i < calendarArr.size(); ++i) {
        SequentialAttendanceButton* cell = calendarArr[i].Get();
        if (cell == nullptr) {
            continue;
        }
        // Cell i stands for the season's start plus i days, the start's time of day included.
        const DateTime day = start.AddDays(static_cast<double>(i));
        // The order of the tests matters: future days are sorted out first, then today is matched
        // by month and day, and the rest is past. With a start at midnight on 1 March and now
        // 10:00 on 3 March, cells 0 and 1 are inactive, cell 2 is active and the others wait.
        const State state = now < day ? State::wait
                            : now.Month() == day.Month() && now.Day() == day.Day() ? State::active
                                                                                   : State::inactive;
        cell->Set(day, state);
    }
}

// Relies on the table listing a season's rows in day order. Days 1 to 6 fill cells 0 to 5 and day
// 7 fills cell 6 without moving on, so the next row lands in cell 6 again as its second reward.
// One more row would need cell 7, which does not exist, and ends the loop with the error line.
void UIPopupSequentialAttendance::SetAttendanceReward() {
    size_t cell = 0;
    bool pastDaySeven = false;
    for (const auto& row : TableManager::Instance().sequentialAttRewardList) {
        if (row.season != _season) {
            continue;
        }
        if (cell >= rewardArr.size()) {
            engine::Log::Error(kTag, "more reward rows than cells : " + std::to_string(row.reward_num));
            break;
        }
        AnniversaryRewardSlot* slot = rewardArr[cell].Get();
        if (pastDaySeven) {
            if (slot != nullptr) {
                slot->SetReward(row.reward_id, true);
            }
            // The cell index moves on even when the slot is null, so a missing slot does not shift
            // the later days.
            ++cell;
            continue;
        }
        // The record alone decides the state: none shows the day as waiting, any record opens it,
        // and "Y" marks it as claimed.
        const ServerSequentialAttData* record = Record(_season, row.reward_num);
        if (slot != nullptr) {
            slot->SetSlot(row.reward_id, row.reward_num, record != nullptr,
                          record != nullptr && record->rewarded_yn == "Y");
        }
        if (row.reward_num == 7) {
            pastDaySeven = true;
        } else {
            ++cell;
        }
    }
}

// Called by SetData and then by the registered tick; passes the tick on to the package cells by
// method name.
void UIPopupSequentialAttendance::TimeTick() {
    SetText(remainTimeLabel, Utils::ConvertRemainTimeToString(endDate));
    if (UIReuseGrid* grid = packageReuseGrid.Get()) {
        grid->SendMessageFromCellList("TimeTick");
    }
}

void UIPopupSequentialAttendance::SaveParam() {
    // Season first, then tab: the same order in which SetData reads them.
    UIManager::Instance().AddPopupDic(eUIPopup::UIPopupSequentialAttendance,
                                      Utils::ToParameter(_season, currTab));
}

void UIPopupSequentialAttendance::OnClose() {
    UIPopup::OnClose();
    // When the popup closes over the main lobby, the lobby goes on with its flow; over any other
    // page nothing more happens.
    if (IMainLobbyPage* lobby = UIManager::Instance().GetCurrentPageInstance<IMainLobbyPage>()) {
        lobby->MainLobbyFlowNext();
    }
}
