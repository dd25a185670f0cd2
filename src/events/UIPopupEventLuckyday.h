#pragma once
// The lucky-day popup (eUIPopup 146): today's buffs, one row each with its size, and the time
// left until the first of them ends. Opening it marks the day's red dot as seen.
//
// Template: "UI/Popup/UIPopupEventLuckyday" with its rows "UI/Components/EventLuckdaySlot"
// (events/EventTemplates.h).

#include <memory>
#include <string>

#include "core/DateTime.h"
#include "core/IReuseCellData.h"
#include "engine/widgets/label.h"
#include "tables/TableManager.h"
#include "ui/UIPopup.h"
#include "ui/UIReuseGrid.h"
#include "ui/UIReuseScrollViewCell.h"

// One buff of the day.
class EventLuckdaySlot : public UIReuseScrollViewCell {
public:
    class Cell : public ItemCellData {
    public:
        TableManager::Luckyday data;
    };

    engine::Ref<engine::Label> lbDesc;
    std::shared_ptr<Cell> cellData;

    int Index() const override { return cellData ? cellData->Index() : 0; }
    void UpdateData(const std::shared_ptr<IReuseCellData>& data) override;

    // The number a buff's text shows: the rate's gain (coin, experience), its saving (dispatch and
    // workshop times) or its discount (lucky draws), in whole percent rounded half to even; none
    // for no buff.
    static std::optional<int> ShownPercent(const TableManager::Luckyday& row);

    static constexpr const char* kTemplate = "UI/Components/EventLuckdaySlot";
};

class UIPopupEventLuckyday : public UIPopup {
public:
    engine::Ref<engine::Label> lbTitle;
    engine::Ref<engine::Label> lbPeriod;
    engine::Ref<UIReuseGrid> reuseGrid;

    DateTime _endTime = DateTime::MinValue();
    DateTime _curTime = DateTime::MinValue();

    void SetData(const ParameterArray& param) override;
    void Update() override;

private:
    // The remaining seconds the period label shows (-1: none yet): the label is written again
    // only when they change, not in every frame.
    long long shownRemain_ = -1;
};
