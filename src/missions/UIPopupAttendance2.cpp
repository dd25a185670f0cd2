/*
 * Runs the newer attendance board: today's and the next day's reward, the grid of day cells, the
 * make-up purchase and the description balloon. Opening it marks the day that can be made up in
 * DataManager's attendance record, draws the cells from copies of the days and then stamps today's
 * reward. A purchase passes the sapphire check and the server request, then updates the record,
 * moves the next day into today's place and stamps again. Two stored settings decide whether the
 * stamp and the cell effect still have to play, so they outlast the popup. Delayed steps and
 * callbacks hold a Ref and look the popup up again before using it.
 */
#include "missions/UIPopupAttendance2.h"

#include <algorithm>
#include <chrono>
#include <string>

#include "core/ResourceManager.h"
#include "core/SoundManager.h"
#include "core/TimeManager.h"
#include "engine/animator.h"
#include "engine/device_clock.h"
#include "engine/tween.h"
#include "engine/widgets/widget.h"
#include "engine/log.h"
#include "engine/routine.h"
#include "engine/settings_store.h"
#include "engine/templates.h"
#include "net/NetworkManager.h"
#include "player/DataManager.h"
#include "tables/eUserItemType.h"
#include "core/eWealthType.h"
#include "tables/TableManager.h"
#include "tables/TableText.h"
#include "ui/IMainLobbyPage.h"
#include "ui/UIManager.h"
#include "ui/UIParam.h"
#include "ui/UIRefs.h"

using UIRefs::SetShown;
using UIRefs::SetText;

namespace {

constexpr const char* kTag = "UIPopupAttendance2";
// 1 means the stamp for today's reward is still to be played. A make-up purchase sets it and
// ReceiveTodayReward clears it.
constexpr const char* kMainAnim = "AttendanceMainAnimPlay";
// Shared with the older board, which sets it to 1 after a purchase; here it is read and cleared by
// the cell.
constexpr const char* kFx = "AttendanceFxPlay";

// The board the last attendance answer stored; an empty one before any.
ServerUserAttendanceData& Board() {
    auto& held = DataManager::Instance().serverUserAttendanceData;
    if (!held) {
        held.emplace();
    }
    return *held;
}

// The first settings row, or null when the table has none; callers must check. The pointer leads
// into the table's own list.
const MissionTables::AttendanceSettingData* Setting() {
    const auto& rows = TableManager::Instance().attSettingDataList;
    return rows.empty() ? nullptr : &rows.front();
}

void SetImage(const engine::Ref<engine::Texture>& texture,
              std::shared_ptr<const engine::TextureAsset> image) {
    if (engine::Texture* live = texture.Get()) {
        live->SetImage(std::move(image));
    }
}

// The reward of a day drawn on one area (today's, the next day's, or a cell).
void DrawReward(const UIPopupAttendance2::SlotData& slot, const engine::Ref<engine::Texture>& wear,
                const engine::Ref<engine::Texture>& item,
                const engine::Ref<engine::Texture>& currency,
                const engine::Ref<engine::Label>& count) {
    using Kind = UIPopupAttendance2::SlotData::eKind;
    const auto show = [](const engine::Ref<engine::Texture>& texture, bool shown) {
        if (engine::Texture* live = texture.Get()) {
            live->Owner()->SetActive(shown);
        }
    };
    // At most one of the three pictures is shown, the one matching the reward's kind.
    show(wear, slot.kind == Kind::Wear);
    show(item, slot.kind == Kind::Item);
    show(currency, slot.kind == Kind::Currency);
    // Any kind other than wear or item falls to the currency picture. The two hidden pictures keep
    // their old image.
    SetImage(slot.kind == Kind::Wear ? wear : slot.kind == Kind::Item ? item : currency, slot.icon);
    SetText(count, slot.kind == Kind::Wear ? std::string() : slot.count);
}

}  // namespace

// ---- the day cell ----

void UIAttendanceSlot2::UpdateCell() {
    // Draws the cell from its copy of the day, but reads the whole board as well to judge whether
    // the day can still be reached.
    if (!data) {
        return;
    }
    const ServerAttendanceDayData& day = data->attendDayData;
    SetShown(objComplete, day.isComplete);
    SetShown(objSparkle, !day.isComplete);
    SetText(lbDay, std::to_string(day.attd_day));
    // Out of reach: the days still to attend cannot all fit before the season's last date.
    const auto& days = Board().serverAttendanceDayDataList;
    DateTime latestAttended = DateTime::MinValue();
    DateTime latest = DateTime::MinValue();
    bool anyAttended = false;
    for (const ServerAttendanceDayData& other : days) {
        latest = std::max(latest, other.regularDate);
        if (other.isComplete) {
            latestAttended = std::max(latestAttended, other.regularDate);
            anyAttended = true;
        }
    }
    bool outOfReach = false;
    // Without an attended day latestAttended is still the minimum date and the shift would be
    // enormous, so nothing is greyed out then.
    if (anyAttended && !day.isComplete) {
        // The shift is how far the player lags behind: today minus the latest attended date. In a
        // season of days 1 to 28, with day 10 attended last and today day 13, the shift is 3. Day
        // 25 moves to 28 and still fits; day 26 moves to 29 and is shown as out of reach.
        const auto shift = UIPopupAttendance2::DeviceUtcDate() - latestAttended;
        outOfReach =
            day.regularDate.AddSeconds(std::chrono::duration<double>(shift).count()) > latest;
    }
    SetShown(objInactive, outOfReach);
    // The cell's own make-up mark stays hidden; the board's button, set by ApplySupplimentButton,
    // offers the purchase.
    SetShown(objSuppliment, false);
    SetShown(objVip, day.preferential_level > 0);
    SetText(lbVip, std::to_string(day.preferential_level));
    SetText(lbSuppliment, TableText::GetString("attendance_supplement"));
    const UIPopupAttendance2::SlotData slot = UIPopupAttendance2::GetSlotData(day.reward_id);
    using Kind = UIPopupAttendance2::SlotData::eKind;
    // An item writes its count into the item label and every other kind into the currency label.
    // The two checks below empty the label that was not chosen, so no old number stays visible.
    DrawReward(slot, texWear, texItem, texCurrency,
               slot.kind == Kind::Item ? lbItemCount : lbCurrencyCount);
    if (lbItemCount && slot.kind != Kind::Item) {
        SetText(lbItemCount, "");
    }
    if (lbCurrencyCount && slot.kind != Kind::Currency) {
        SetText(lbCurrencyCount, "");
    }
}

// The setting is tested last, so cells without playFx do not read it. While it is not 1 the cell
// keeps playFx and can still play later. Clearing both makes the effect play once.
void UIAttendanceSlot2::Update() {
    if (!data || !data->playFx || engine::Settings::GetInt(kFx, 0) != 1) {
        return;
    }
    // Once per lobby attendance step: the cell of the day just attended sparkles.
    data->playFx = false;
    SoundManager::Instance().PlaySFX(eSoundID::sfx_button_touch_01);
    SetShown(objFx, true);
    engine::Settings::SetInt(kFx, 0);
}

void UIAttendanceSlot2::OnClick() {
    if (data && data->onClickCell) {
        data->onClickCell(this);
    }
}

// ---- the board ----

DateTime UIPopupAttendance2::DeviceUtcDate() {
    // The time of day is cut off, so comparisons with a day's regularDate go by whole dates. This
    // is the device's clock, whereas InitSupplemantData uses the server's time.
    return DateTime::FromTimePoint(
               std::chrono::time_point_cast<std::chrono::nanoseconds>(engine::DeviceClock::NowUtc()))
        .Date();
}

// Flags at most one day and clears the rest, so it can be run again at will. It reads both counts
// and therefore has to run after each change to them; the older board relies on it too.
void UIPopupAttendance2::InitSupplemantData(ServerUserAttendanceData& board) {
    auto& days = board.serverAttendanceDayDataList;
    for (ServerAttendanceDayData& day : days) {
        day.isSupplementary = false;
    }
    // Guards the index used below. A count equal to the number of days means all are attended and
    // none is left to make up.
    if (board.attendance_cnt < 0 || board.attendance_cnt >= static_cast<int>(days.size())) {
        return;
    }
    const auto* setting = Setting();
    const int limit = setting != nullptr ? setting->limit_cnt : 0;
    const auto& vips = TableManager::Instance().vipLevelDataDic;
    const auto vip = vips.find(DataManager::Instance().serverVipData.level);
    // A VIP level without a table row adds nothing. With a limit of 3 and 2 extra, a player who
    // has made up 4 days may buy a fifth; at 5 no day is flagged.
    const int extra = vip != vips.end() ? vip->second.additional_attd_cnt : 0;
    // Days are attended from the front of the list, so the count is also the index of the first
    // one not attended.
    ServerAttendanceDayData& first = days[static_cast<size_t>(board.attendance_cnt)];
    if (board.sup_attendance_cnt < limit + extra &&
        first.regularDate <= TimeManager::Instance().presentServerTime()) {
        first.isSupplementary = true;
    }
}

// Picks one reward to show from a row that may hold several. A later currency replaces an earlier
// one, an item replaces any currency and a wear replaces both. A row with 100 coins and 2 pieces
// of an item gives the item with count 2. An unknown id is logged and gives a slot with no icon.
UIPopupAttendance2::SlotData UIPopupAttendance2::GetSlotData(int rewardId) {
    SlotData slot;
    const TableManager& tables = TableManager::Instance();
    const auto row = tables.rewardDataDic.find(rewardId);
    if (row == tables.rewardDataDic.end()) {
        engine::Log::Error(kTag, "can not found reward id : " + std::to_string(rewardId));
        return slot;
    }
    const auto& r = row->second;
    ResourceManager& resources = ResourceManager::Instance();
    std::string icon;
    const auto currency = [&](const char* name, int amount) {
        if (amount > 0) {
            icon = name;
            slot.count = std::to_string(amount);
            slot.kind = SlotData::eKind::Currency;
        }
    };
    currency("attd_sap", r.sapphire);
    currency("attd_coi", r.coin);
    currency("attd_hea", r.heart);
    currency("attd_pri", r.princess_coin);
    currency("attd_hon", r.honor_coin);
    currency("attd_ups", r.upcycle_coin);
    if (r.item_id > 0) {
        const auto item = tables.itemUIDataDic.find(r.item_id);
        icon = item != tables.itemUIDataDic.end() ? item->second.icon_image : std::string();
        slot.count = std::to_string(r.item_cnt);
        slot.kind = SlotData::eKind::Item;
    }
    if (r.wear_id > 0) {
        slot.kind = SlotData::eKind::Wear;
        slot.wearName = TableText::GetString("wear_name_" + std::to_string(r.wear_id));
        slot.icon = resources.GetWearIcon(r.wear_id);
        // Leaves early because the wear's icon is already set; going on would load the currency's
        // or item's icon over it. A count from those may remain in the slot, but DrawReward writes
        // none for a wear.
        return slot;
    }
    if (!icon.empty()) {
        slot.icon = resources.GetOtherIconTexture(icon, true);
    }
    return slot;
}

void UIPopupAttendance2::SetData(const ParameterArray& param) {
    // Kept for later: the toast appears together with the stamp, not at opening.
    isRewardShow = UIParam::GetOr<bool>(param, 0, false);
    SetShown(objDescBalloon, false);
    SetShown(objTodayVip, false);
    SetShown(objTodayDone, false);
    // A reopening after a page change shows no toast.
    UIManager::Instance().AddPopupDic(eUIPopup::UIPopupAttendance2, Utils::ToParameter(false));
    // Has to precede OpenBoard, where ApplySupplimentButton takes the flag from the record.
    InitSupplemantData(Board());
    const auto* setting = Setting();
    SetText(lbMainTitle, TableText::GetString("txt_nth_attendance_reward"));
    SetText(lbSupplimentCaption, TableText::GetString("attendance_supplement"));
    SetText(lbSupplimentCost,
            "x " + std::to_string(setting != nullptr ? setting->supplement_sapphire_cost : 0));
    SetText(lbPromotion, TableText::GetString("txt_attendance_promotion_ment"));
    if (setting != nullptr) {
        ResourceManager& resources = ResourceManager::Instance();
        SetImage(texBoardBanner, resources.GetEtcImageTexture(setting->title_img));
        SetImage(texMainBanner, resources.GetEtcImageTexture(setting->title_img + "_big"));
    }
    OpenBoard();
}

void UIPopupAttendance2::OpenBoard() {
    SetShown(objBoard, true);
    // The board is filled once. Later calls just show it, until a purchase resets
    // boardInitialized.
    if (boardInitialized) {
        return;
    }
    const ServerUserAttendanceData& board = Board();
    const auto& days = board.serverAttendanceDayDataList;
    SetText(lbTitle, TableText::GetString("txt_attendance_title_" + std::to_string(board.current_attd_id)));
    if (!days.empty()) {
        // The season runs to the end of its last day, hence the added day. A time already past is
        // held at 0 minutes.
        const auto left = days.back().regularDate.AddDays(1) - DateTime::FromTimePoint(
            std::chrono::time_point_cast<std::chrono::nanoseconds>(engine::DeviceClock::NowUtc()));
        const auto minutes =
            std::max<long long>(0, std::chrono::duration_cast<std::chrono::minutes>(left).count());
        const std::string format = TableText::GetString("txt_format_attanedance_remain_time");
        std::string text = format;
        // Splits the minutes into days, hours and minutes: 1505 gives 1, 1 and 5. The first place
        // of each numbered mark is filled in, and a text lacking one is left as it is there.
        const std::string parts[] = {std::to_string(minutes / (24 * 60)),
                                     std::to_string(minutes / 60 % 24), std::to_string(minutes % 60)};
        for (int i = 0; i < 3; ++i) {
            const std::string key = "{" + std::to_string(i) + "}";
            if (const size_t at = text.find(key); at != std::string::npos) {
                text.replace(at, key.size(), parts[i]);
            }
        }
        SetText(lbRemainTime, text);
    }
    SetBoardAttendanceDaySlot();
    boardInitialized = true;
    // Ends up as the index of the last completed day, or -1 when none is.
    todayIdx = -1;
    for (size_t i = 0; i < days.size(); ++i) {
        if (days[i].isComplete) {
            todayIdx = static_cast<int>(i);
        }
    }
    if (todayIdx < 0) {
        SetShown(objTodayVip, false);
        SetShown(objNextVip, false);
        SetShown(objNextReward, false);
        SetShown(objNextInactive, true);
    } else {
        // Both are copies, so later changes to the record do not reach them by themselves. After
        // the season's last day there is no next.
        today = days[static_cast<size_t>(todayIdx)];
        next = static_cast<size_t>(todayIdx) + 1 < days.size()
                   ? std::optional(days[static_cast<size_t>(todayIdx) + 1])
                   : std::nullopt;
        DrawToday();
        DrawNext();
        ApplySupplimentButton();
    }
    ReceiveTodayReward();
}

// With no next day the button is hidden.
void UIPopupAttendance2::ApplySupplimentButton() {
    // The first missed day of the cached board carries the flag (the server clock said so); the
    // button waits until the device's own UTC date has reached it too.
    const auto& days = Board().serverAttendanceDayDataList;
    bool flagged = false;
    if (next) {
        for (const ServerAttendanceDayData& day : days) {
            // Looks the day up by id to refresh the flag in the copy, which may date from before
            // the last InitSupplemantData.
            if (day.id == next->id) {
                next->isSupplementary = day.isSupplementary;
            }
        }
        flagged = next->isSupplementary && next->regularDate <= DeviceUtcDate();
    }
    SetShown(supplimentObj, flagged);
}

// Hides the done mark; ReceiveTodayReward brings it back, at once or with the stamp. It therefore
// has to run after this.
void UIPopupAttendance2::DrawToday() {
    if (!today) {
        return;
    }
    DrawReward(GetSlotData(today->reward_id), texTodayWear, texTodayItem, texTodayCurrency,
               lbTodayCount);
    SetShown(objTodayVip, today->preferential_level > 0);
    SetShown(objTodayDone, false);
    SetText(lbTodayVip, "VIP " + std::to_string(today->preferential_level));
    SetText(lbTodayMultiple, "x2");
}

void UIPopupAttendance2::DrawNext() {
    // Today is the season's last day, or no day is attended: the inactive picture takes the place
    // of the reward.
    if (!next) {
        SetShown(objNextVip, false);
        SetShown(objNextReward, false);
        SetShown(objNextInactive, true);
        return;
    }
    DrawReward(GetSlotData(next->reward_id), texNextWear, texNextItem, texNextCurrency,
               lbNextCount);
    SetShown(objNextVip, next->preferential_level > 0);
    SetShown(objNextReward, true);
    SetShown(objNextInactive, false);
    SetText(lbNextVip, "VIP " + std::to_string(next->preferential_level));
    SetText(lbNextMultiple, "x2");
}

// With the setting at anything but 1 the stamp has already been seen and the done mark appears at
// once. Otherwise it comes after half a second with animation and sound.
void UIPopupAttendance2::ReceiveTodayReward() {
    if (engine::Settings::GetInt(kMainAnim, 0) != 1) {
        SetShown(objTodayDone, true);
        return;
    }
    // The Ref is passed as a parameter and not captured. A coroutine copies its parameters into
    // its own frame, while captures live in the lambda object, which is gone by the time the wait
    // ends.
    StartRoutine([](engine::Ref<UIPopupAttendance2> self) -> engine::Routine {
        co_await engine::WaitForSeconds{0.5f};
        UIPopupAttendance2* live = self.Get();
        if (live == nullptr) {
            co_return;
        }
        // Cleared after the wait, so a popup closed within the half second leaves the setting at 1
        // and the stamp plays at the next opening.
        engine::Settings::SetInt(kMainAnim, 0);
        if (auto* clip = live->Owner()->GetComponent<engine::Animator>()) {
            clip->Play(kStampClip);
        }
        SoundManager::Instance().PlaySFX(eSoundID::sfx_04_stamp);
        if (live->isRewardShow) {
            UIManager::Instance().SetToastPopup(TableText::GetString("toast_attendance"));
            live->isRewardShow = false;
        }
        // The VIP mark gives way to the done mark.
        SetShown(live->objTodayVip, false);
        SetShown(live->objTodayDone, true);
    }(engine::Ref<UIPopupAttendance2>(this)));
}

// Throws away all cells and creates one for each day. The cells copy their day, so this is needed
// after the record has changed.
void UIPopupAttendance2::SetBoardAttendanceDaySlot() {
    engine::Grid* layout = grid.Get();
    if (layout == nullptr) {
        return;
    }
    for (const auto& cell : cells) {
        if (UIAttendanceSlot2* live = cell.Get()) {
            engine::Destroy(live->Owner());
        }
    }
    cells.clear();
    const auto& days = Board().serverAttendanceDayDataList;
    int last = 0;
    for (size_t i = 0; i < days.size(); ++i) {
        if (days[i].isComplete) {
            last = static_cast<int>(i);
        }
    }
    engine::Ref<UIPopupAttendance2> self(this);
    for (size_t i = 0; i < days.size(); ++i) {
        engine::GameObject* object =
            engine::Templates::Instantiate("UI/Components/UIAttendanceSlot2", layout->Owner());
        auto* cell = object != nullptr ? object->GetComponent<UIAttendanceSlot2>() : nullptr;
        if (cell == nullptr) {
            engine::Log::Error(kTag, "no day cell template");
            // Ends the whole fill, since the remaining days would ask for the same template.
            return;
        }
        object->SetName("day" + std::to_string(i + 1));
        cell->data = std::make_shared<UIAttendanceSlot2::Data>();
        cell->data->attendDayData = days[i];
        // The callbacks hold a Ref and not a bare pointer, so a cell that outlives the popup does
        // nothing when used.
        cell->data->onClickSuppliment = [self](int value) {
            if (UIPopupAttendance2* live = self.Get()) {
                live->OnClickSuppliment(value);
            }
        };
        cell->data->onClickCell = [self](UIAttendanceSlot2* tapped) {
            if (UIPopupAttendance2* live = self.Get()) {
                live->OnClickSlot(tapped);
            }
        };
        const bool isLast = static_cast<int>(i) == last;
        cell->data->playFx = isLast;
        cell->data->isLast = isLast;
        // Needs the data assigned above; without it UpdateCell returns at once.
        cell->UpdateCell();
        cells.emplace_back(cell);
    }
    // Asks the grid to arrange the newly added cells.
    layout->MarkDirty();
}

// The price is read once and captured, so the amount checked is also the amount deducted after the
// server's answer.
void UIPopupAttendance2::OnClickSuppliment(int /*ignored*/) {
    const auto* setting = Setting();
    const int cost = setting != nullptr ? setting->supplement_sapphire_cost : 0;
    engine::Ref<UIPopupAttendance2> self(this);
    UIManager::Instance().CheckSapphireUse(cost, [self, cost] {
        NetworkManager::Instance().RequestAttendanceRewardMissReceive([self, cost] {
            DataManager& data = DataManager::Instance();
            // The record is brought up to date before the popup is looked up, so a purchase counts
            // even when the board was closed in the meantime.
            data.m_cMyInfo->UseSapphire(cost);
            ServerUserAttendanceData& board = Board();
            board.attendance_cnt += 1;
            board.sup_attendance_cnt += 1;
            auto& days = board.serverAttendanceDayDataList;
            for (int i = 0; i < board.attendance_cnt; ++i) {
                if (i >= static_cast<int>(days.size())) {
                    engine::Log::Error(kTag, "attendance count is over length");
                    break;
                }
                days[static_cast<size_t>(i)].isComplete = true;
            }
            UIPopupAttendance2* live = self.Get();
            if (live == nullptr) {
                // With the popup gone there is nothing to draw, but the next day to make up still
                // has to be flagged.
                InitSupplemantData(board);
                return;
            }
            if (live->next) {
                // Moves the view one day on: with todayIdx 4 it becomes 5 and next is index 6, or
                // empty when the list ends at 5. The copy was taken before the purchase, so it is
                // marked complete by hand.
                live->today = live->next;
                live->today->isComplete = true;
                live->todayIdx += 1;
                const size_t after = static_cast<size_t>(live->todayIdx) + 1;
                live->next = after < days.size() ? std::optional(days[after]) : std::nullopt;
            }
            SetShown(live->objTodayDone, false);
            live->DrawToday();
            live->DrawNext();
            live->SetBoardAttendanceDaySlot();
            // The next OpenBoard will fill the board anew instead of just showing it.
            live->boardInitialized = false;
            // This setting and isRewardShow have to be in place before ReceiveTodayReward, which
            // then plays the stamp and shows the toast for the bought day.
            engine::Settings::SetInt(kMainAnim, 1);
            live->isRewardShow = true;
            SetShown(live->objTodayVip, false);
            live->ReceiveTodayReward();
            // Must follow the raised counts and precede ApplySupplimentButton, which reads the
            // flag for the new next day.
            InitSupplemantData(board);
            live->ApplySupplimentButton();
        });
    });
}

// A wear opens the item detail popup; any other reward is named in the balloon at the tapped cell.
void UIPopupAttendance2::OnClickSlot(UIAttendanceSlot2* cell) {
    if (cell == nullptr || !cell->data) {
        return;
    }
    const int timer = ++tksrcDescBalloon;
    const ServerAttendanceDayData& day = cell->data->attendDayData;
    const TableManager& tables = TableManager::Instance();
    const auto row = tables.rewardDataDic.find(day.reward_id);
    if (row == tables.rewardDataDic.end()) {
        engine::Log::Error(kTag, "can not found reward id : " + std::to_string(day.reward_id));
        return;
    }
    const auto& r = row->second;
    if (r.wear_id > 0) {
        UIManager::Instance().AddPopup(
            eUIPopup::UIPopupCommonItemDetail,
            Utils::ToParameter(r.wear_id, eRewardType::Wear, r.item_cnt), false);
        return;
    }
    std::string name;
    const auto currency = [&](eWealthType type, int amount) {
        if (amount > 0) {
            name = tables.GetStringName(type) + " x" + std::to_string(amount);
        }
    };
    // Same order as in GetSlotData, so the name belongs to the picture in the cell: the last
    // currency wins and an item wins over it.
    currency(eWealthType::total_sapphire, r.sapphire);
    currency(eWealthType::coin, r.coin);
    currency(eWealthType::heart, r.heart);
    currency(eWealthType::princess_coin, r.princess_coin);
    currency(eWealthType::honor_coin, r.honor_coin);
    currency(eWealthType::upcycle_coin, r.upcycle_coin);
    if (r.item_id > 0) {
        name = tables.GetStringName(eUserItemType::item, r.item_id) + " x" +
               std::to_string(r.item_cnt);
    }
    engine::GameObject* balloon = objDescBalloon.Get();
    if (balloon == nullptr) {
        return;
    }
    // A tap during the fade shows the balloon whole again.
    StopBalloonFade(*balloon);
    // World coordinates place the balloon on the cell whatever parents the two have.
    balloon->SetWorldPosition(cell->Owner()->WorldPosition());
    balloon->SetActive(true);
    SetText(lbBalloonName, name);
    if (engine::Label* vip = lbBalloonVip.Get()) {
        const bool shown = day.preferential_level > 0;
        // Hidden by a scale of zero, so the label's object stays active.
        vip->Owner()->GetTransform().localScale = shown ? engine::Vec2{1.0f, 1.0f}
                                                        : engine::Vec2{0.0f, 0.0f};
        if (shown) {
            std::string text = TableText::GetString("txt_desc_attendance_vip_reward");
            if (const size_t at = text.find("{0}"); at != std::string::npos) {
                text.replace(at, 3, std::to_string(day.preferential_level));
            }
            vip->SetText(text);
        }
    }
    HideBalloonLater(timer);
}

// The fade runs on the balloon's first child. It is stopped before the alpha is set, or the
// running tween would go on lowering it.
void UIPopupAttendance2::StopBalloonFade(engine::GameObject& balloon) {
    if (engine::GameObject* panel = balloon.ChildCount() > 0 ? balloon.Child(0) : nullptr) {
        if (auto* fade = panel->GetComponent<engine::TweenAlpha>()) {
            fade->Stop();
        }
        if (engine::Widget* widget = engine::Widget::On(*panel)) {
            widget->SetAlpha(1.0f);
        }
    }
}

// Hides the balloon after five seconds and a fade, unless a newer tap has changed the number. Say
// a tap takes number 1 and another, three seconds later, takes 2: at five seconds the first
// routine finds 2 and gives up, and the second starts its fade at eight.
void UIPopupAttendance2::HideBalloonLater(int timer) {
    StartRoutine([](engine::Ref<UIPopupAttendance2> self, int timer) -> engine::Routine {
        co_await engine::WaitForSeconds{5.0f};
        UIPopupAttendance2* live = self.Get();
        if (live == nullptr || live->tksrcDescBalloon != timer) {
            co_return;
        }
        engine::GameObject* balloon = live->objDescBalloon.Get();
        engine::GameObject* panel = balloon != nullptr && balloon->ChildCount() > 0 ? balloon->Child(0) : nullptr;
        // Without a child there is nothing to fade and the balloon vanishes at once.
        if (panel != nullptr) {
            engine::TweenAlpha::Begin(*panel, kBalloonFade, 0.0f);
            co_await engine::WaitForSeconds{kBalloonFade};
            // The popup may have closed during the fade as well, so both checks are repeated after
            // the second wait.
            live = self.Get();
            if (live == nullptr || live->tksrcDescBalloon != timer) {
                co_return;  // a later tap owns the balloon now
            }
        }
        SetShown(live->objDescBalloon, false);
        if (engine::Widget* widget = panel != nullptr ? engine::Widget::On(*panel) : nullptr) {
            // Restores full opacity once the balloon is hidden, ready for its next showing.
            widget->SetAlpha(1.0f);
        }
    }(engine::Ref<UIPopupAttendance2>(this), timer));
}

void UIPopupAttendance2::OnClose() {
    UIPopup::OnClose();
    // Closing moves the lobby's flow on, as with the older board; on another page nothing follows.
    if (IMainLobbyPage* lobby = UIManager::Instance().GetCurrentPageInstance<IMainLobbyPage>()) {
        lobby->MainLobbyFlowNext();
    }
}
