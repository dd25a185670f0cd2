/*
 * Fills a popup with one row per buff of the day and runs a countdown beside them. SetData copies
 * each entry of luckydayToday into a grid cell and takes the end time from the first entry. The
 * cells reach EventLuckdaySlot::UpdateData, which turns a buff's rate into a percent and puts it
 * into that buff's text. Update measures the time left against the server clock and rewrites the
 * label only when the whole second changes.
 */
#include "events/UIPopupEventLuckyday.h"

#include <cmath>

#include "core/TextFormat.h"
#include "core/TimeManager.h"
#include "ui/INewMarks.h"
#include "ui/ITopBar.h"
#include "ui/UIManager.h"

namespace {

using Buff = TableManager::Luckyday::eBuffType;

// The whole number nearest to x, halves to the even neighbour.
int Nearest(double x) {
    return static_cast<int>(std::nearbyint(x));
}

// "mm:ss" under an hour, else "h:mm:ss" with as many hour digits as needed; a lucky day may last
// for years, past what an int of seconds holds.
std::string RemainText(long long seconds) {
    const long long hours = seconds / 3600;
    const long long minutes = seconds % 3600 / 60;
    const long long rest = seconds % 60;
    // 125 seconds give "02:05"; 3725 seconds give "1:02:05".
    if (hours == 0) {
        return TextFormat::Format("{0:D2}:{1:D2}", {minutes, rest});
    }
    return TextFormat::Format("{0}:{1:D2}:{2:D2}", {hours, minutes, rest});
}

}  // namespace

std::optional<int> EventLuckdaySlot::ShownPercent(const TableManager::Luckyday& row) {
    const double rate = static_cast<double>(row.buff_rate);
    switch (row.GetBuffType()) {
        case Buff::coin:
        case Buff::exp:
            // A rate of 1.2 gives 120 - 100 = 20. Rounding before the subtraction absorbs the
            // small error of a binary fraction, which plain truncation could turn into one percent
            // less.
            return Nearest(rate * 100.0) - 100;
        case Buff::dispatchTime:
        case Buff::workshopTime:
            // A time rate of 0.7 gives 100 - 70 = 30, the part of the time saved.
            return 100 - Nearest(rate * 100.0);
        case Buff::luckshopDiscount:
            return Nearest((1.0 - rate) * 100.0);
        default:
            return std::nullopt;
    }
}

void EventLuckdaySlot::UpdateData(const std::shared_ptr<IReuseCellData>& data) {
    // A cell of another type leaves cellData null, and Index() then answers 0.
    cellData = std::dynamic_pointer_cast<Cell>(data);
    if (!cellData || !lbDesc) {
        return;
    }
    const std::optional<int> shown = ShownPercent(cellData->data);
    if (!shown) {
        lbDesc->SetText("");
        return;
    }
    const std::string key = TextFormat::Format("luckyday_desc_{0}", {cellData->data.buff_type});
    lbDesc->SetText(TextFormat::Format(TableManager::Instance().GetString(key), {TextFormat::Format("{0:N0}", {*shown})}));
}

void UIPopupEventLuckyday::SetData(const ParameterArray& param) {
    UIPopup::SetData(param);
    INewMarks::Get().ReleaseLuckyday();
    if (ITopBar* bar = UIManager::Instance().PeekTopBar()) {
        bar->SetLuckydayNewMark(false);
    }
    if (lbTitle) {
        lbTitle->SetText(TableManager::Instance().GetString("content_name_luckyday"));
    }
    if (lbPeriod) {
        lbPeriod->SetText("");
    }
    // Reset together with the blanked label, so that the next Update finds a difference and writes
    // the time.
    shownRemain_ = -1;
    const auto& today = TableManager::Instance().luckydayToday;
    // With no buffs today the end time is not touched; while it is still MinValue, Update returns
    // at once.
    if (!today.empty()) {
        _endTime = today.begin()->second.GetEndTime();
    }
    UIReuseGrid* grid = reuseGrid.Get();
    if (grid == nullptr) {
        return;
    }
    grid->RemoveCellAll();
    for (const auto& [type, row] : today) {
        auto cell = std::make_shared<EventLuckdaySlot::Cell>();
        cell->data = row;
        grid->AddItem(cell, false);
    }
    grid->UpdateAllCellData(true);
}

void UIPopupEventLuckyday::Update() {
    if (_endTime == DateTime::MinValue()) {
        return;
    }
    _curTime = TimeManager::Instance().presentServerTime();
    if (!lbPeriod) {
        return;
    }
    // Past the end the label is empty, which no count of seconds left is.
    const long long remain =
        _endTime < _curTime ? -2 : static_cast<long long>(_endTime.SecondsSince(_curTime));
    if (remain == shownRemain_) {
        return;
    }
    // The past-end value -2 is stored here like a count, so the empty text is also written just
    // once.
    shownRemain_ = remain;
    lbPeriod->SetText(remain < 0 ? std::string() : RemainText(remain));
}
