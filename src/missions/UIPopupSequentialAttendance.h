#pragma once
// The sequential attendance (eUIPopup 157): a dated season with a calendar of its days, a row of
// day rewards that the server opens one by one (the row after day 7's is shown as day 7's
// additional reward) and a package tab, open only when the season says so. A claim takes an
// opened day's reward and applies what it gained.
//
// The season's reward rows must not outnumber the cells; rows that would are left out with an
// error line. The discount of a package is hidden when its regular price is not above 0.
//
// Template: "UI/Popup/UIPopupSequentialAttendance" (MissionTemplates).

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "core/DateTime.h"
#include "engine/object.h"
#include "engine/widgets/label.h"
#include "engine/widgets/texture.h"
#include "ui/UIPopup.h"

class UIPopupSequentialAttendance;
class UIReuseGrid;

class SequentialAttendanceButton : public engine::Component {
public:
    enum class eButtonState { wait = 0, active = 1, inactive = 2 };

    engine::Ref<engine::Label> dateLabel;
    engine::Ref<engine::GameObject> waitObj;
    engine::Ref<engine::GameObject> activeObj;
    engine::Ref<engine::GameObject> inActiveObj;
    engine::Ref<engine::GameObject> purchasedObj;
    engine::Ref<engine::GameObject> notPurchasedObj;
    eButtonState state = eButtonState::wait;

    void Set(const DateTime& date, eButtonState buttonState);
};

class AnniversaryRewardSlot : public engine::Component {
public:
    engine::Ref<engine::Label> reward1CountLabel;
    engine::Ref<engine::Label> reward2CountLabel;
    engine::Ref<engine::Label> buttonLabel;
    engine::Ref<engine::Label> openDateLabel;
    engine::Ref<engine::Texture> reward1Texture;
    engine::Ref<engine::Texture> reward2Texture;
    engine::Ref<engine::GameObject> waitObj;
    engine::Ref<engine::GameObject> rewardedObj;
    bool isOpen = false;
    bool rewarded = false;
    int rewardNum = 0;

    void SetSlot(int rewardId, int number, bool opened, bool claimed);
    void SetReward(int rewardId, bool additional);
    void OnClickReward();
};

class UIPopupSequentialAttendance : public UIPopup {
public:
    static constexpr int kCalendarCells = 14;
    static constexpr int kRewardCells = 7;

    engine::Ref<engine::Label> remainTimeLabel;
    engine::Ref<engine::Label> rewardDescLabel;
    engine::Ref<engine::Texture> popupBgTexture;
    engine::Ref<engine::Label> lbAttendanceTab;
    engine::Ref<engine::Label> lbPackageTab;
    engine::Ref<engine::GameObject> attendanceTabActive;
    engine::Ref<engine::GameObject> packageTabActive;
    engine::Ref<engine::GameObject> packageTabBtn_locked;
    std::array<engine::Ref<SequentialAttendanceButton>, kCalendarCells> calendarArr;
    std::array<engine::Ref<AnniversaryRewardSlot>, kRewardCells> rewardArr;
    engine::Ref<engine::GameObject> attendanceObj;
    engine::Ref<engine::GameObject> packageListObj;
    engine::Ref<UIReuseGrid> packageReuseGrid;
    // The cell template of the package list, built on the event package cell.
    static constexpr const char* kPackageCell = "UI/Components/AnniversaryItemSlot";
    int currTab = 0;
    DateTime endDate;

    int season() const { return _season; }

    void OnAwake() override;
    void OnDestroying() override;
    // [season] or [season, tab].
    void SetData(const ParameterArray& param) override;
    void OnClose() override;
    void OnClickTab(int tab);
    // Records the popup with [season, tab] in the page's popup history.
    void SaveParam();

    // The discount shown on a package on sale: 100 x (1 - sale / regular), to the nearest
    // whole number with halves to the even one, and "%"; none while the regular price is not
    // above 0, since no regular variant gives nothing to compare with.
    static std::optional<std::string> DiscountText(int salePrice, int regularPrice);
    // The package cell's date: "1st", "2nd", "3rd", else the group and "th".
    static std::string SlotDate(int productGroup);

    static constexpr const char* kTick = "sequential_att_tick";

    // The season's package groups, one cell each: the group's product on display at a discount
    // when it is the current sale, else its regular product (the discounted one when the group
    // has no regular one), opening at the earliest display start of the group's products.
    void SetPackageList();

private:
    void SetCalendar();
    void SetAttendanceReward();
    void TimeTick();
    int _season = 0;
};
