#pragma once
// The returning player's board (eUIPopup 144): seven day buttons, locked until the comeback
// period reaches their day, each with a red dot while its free reward waits, and for the selected
// day its two reward rows (the free reward and the paid package, by their `pay_type`). The
// rewards' own cells and their claim come with the shop's product cells; the board names the row
// each cell shows.
//
// The reward list the server sends may be longer than the seven days, and a day index may come
// from outside 0..6: neither indexes past the buttons.
//
// Template: "UI/Popup/UIPopupAttendanceReturn" (MissionTemplates).

#include <array>
#include <functional>
#include <vector>

#include "engine/object.h"
#include "engine/widgets/label.h"
#include "ui/UIPopup.h"

class AttendanceReturnButton : public engine::Component {
public:
    engine::Ref<engine::Label> buttonLabel;
    engine::Ref<engine::GameObject> newMarkObj;
    engine::Ref<engine::GameObject> inActiveObj;
    engine::Ref<engine::GameObject> selectedObj;
    int buttonNum = 0;
    std::function<void(int)> clickAction;

    void SetButton(int num, bool active, bool newMark, bool selected,
                   std::function<void(int)> action);
    void SetActive(bool active);
    void SetNewMark(bool shown);
    void SetSelect(bool selected);
    void OnClickSlot();
};

class UIPopupAttendanceReturn : public UIPopup {
public:
    static constexpr int kDays = 7;
    static constexpr int kCells = 2;

    // One of the day's two reward cells: the comeback row it shows.
    struct RewardSlot {
        engine::Ref<engine::GameObject> root;
        engine::Ref<engine::Label> label;
        int rowId = 0;
    };

    engine::Ref<engine::Label> titleLabel;
    std::array<engine::Ref<AttendanceReturnButton>, kDays> buttonArr;
    std::array<RewardSlot, kCells> rewardSlotArr;  // index pay_type
    int selectedDay = 0;

    // No parameter: the period's current day; [int day index, 0-based].
    void SetData(const ParameterArray& param) override;
    void OnClose() override;
    void ClickDayButton(int index);
    // After a free claim: the red dots again, from the reward list.
    void CheckNewMark();

    // The unclaimed flag of each day: the reward entries sorted by `comeback_tid`, entry i
    // standing for day i; entries past the seventh are left out.
    static std::array<bool, kDays> UnclaimedFlags();

protected:
    void OnAwake() override;

private:
    void SetButtonArr();
    void SetComebackUserRewardSlot(int cell, int rowId);
};
