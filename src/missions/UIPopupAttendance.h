#pragma once
// The attendance board's older layout (eUIPopup 25, which nothing in the game opens any more; the
// id stays usable) with its day cell, the beginner attendance notice (eUIPopup 110) and the
// reinforcement popup, a class that has no behaviour and no id of its own.
//
// The older board lists the season's days in a recycling list with the season's set worn by a
// character beside it. A tap on the day that can be made up buys it for sapphires; the list then
// keeps its place and the day's effect plays once.
//
// Templates: "UI/Popup/UIPopupAttendance", cell "UI/Components/UIAttendanceSlot",
// "UI/Popup/UIPopupAttendanceNew" (MissionTemplates).

#include <array>
#include <memory>

#include "core/IReuseCellData.h"
#include "engine/object.h"
#include "engine/widgets/label.h"
#include "engine/widgets/texture.h"
#include "player/state/missions/MissionRecords.h"
#include "ui/UIPopup.h"
#include "ui/UIReuseScrollViewCell.h"

class UIMultiRoleCharacter;
class UIReuseGrid;

class AttendanceSlotData : public ItemCellData {
public:
    ServerAttendanceDayData attendanceDayData;
    bool isLast = false;
};

class UIAttendanceSlot : public UIReuseScrollViewCell {
public:
    engine::Ref<engine::Label> lbDay;
    engine::Ref<engine::GameObject> objVip;
    engine::Ref<engine::Label> lbVip;
    engine::Ref<engine::GameObject> objComplete;
    engine::Ref<engine::GameObject> objSupplement;
    engine::Ref<engine::Label> lbSupplementCost;
    engine::Ref<engine::Label> lbSupplement;
    engine::Ref<engine::GameObject> objFx;
    engine::Ref<engine::Texture> texReward;
    engine::Ref<engine::Label> lbCount;
    std::shared_ptr<AttendanceSlotData> slotData;

    int Index() const override { return slotData ? slotData->Index() : 0; }
    void UpdateData(const std::shared_ptr<IReuseCellData>& CellData) override;
    // The day that can be made up asks to buy it.
    void OnClickSlot();

    static constexpr const char* kTemplate = "UI/Components/UIAttendanceSlot";
    static constexpr float kWidth = 150.0f;
    static constexpr float kHeight = 200.0f;
    // The reward icon's width: a wear's is a tenth wider.
    static constexpr float kIconWidth = 100.0f;
    static constexpr float kWearIconWidth = 110.0f;
    static engine::GameObject* BuildTemplate(engine::GameObject* parent);
};

class UIPopupAttendance : public UIPopup {
public:
    engine::Ref<engine::Label> lbTitle;
    engine::Ref<UIReuseGrid> reuseGrid;
    engine::Ref<UIMultiRoleCharacter> seasonSetCharacter;
    engine::Ref<engine::Label> setNameLb;

    // [bool: show the attendance toast].
    void SetData(const ParameterArray& param) override;
    void OnClose() override;
    void SendSupplementAttendance(int cost);

    // The same make-up rule as the newer board's.
    static void SetSupplemant(ServerUserAttendanceData& board);
    // Where the list's panel stands for the attended rows: the list shows the latest rows once
    // five or more are attended; 0 before that.
    static float PanelOffset(int attendanceCnt);

    static engine::GameObject* BuildTemplate(engine::GameObject* parent);

private:
    void SetList(bool reposition);
    void SetSeasonWear();
};

// The beginner attendance notice: its texts, and the day slots laid out in the template.
class UIPopupAttendanceNew : public UIPopup {
public:
    static constexpr int kDays = 7;
    engine::Ref<engine::Label> lbTitle, lbSubTitle, lbDesc, lbInfo;
    std::array<engine::Ref<engine::GameObject>, kDays> daySlots;

    void OnAwake() override;
    void SetData(const ParameterArray& param) override;

    static engine::GameObject* BuildTemplate(engine::GameObject* parent);
};

class UIPopupAttendanceReinforcement : public UIPopup {};
