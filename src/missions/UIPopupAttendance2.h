#pragma once
// The attendance board (eUIPopup 26): one cell per day of the running season with its reward,
// the day reached ("today", stamped when the board opens on the day's first lobby visit) and the
// one after it ("next"), the time left in the season and the make-up button that buys the first
// missed day for sapphires. The server attends the day when the board is fetched; the board only
// shows the counts and, after a make-up the server accepted, moves its cached copy on by a day.
//
// Clocks: the make-up flag compares the day's date with the server clock; the button, the cells'
// out-of-reach look and the time left read the device's UTC clock, as the board has always done.
//
// Template: "UI/Popup/UIPopupAttendance2", day cell "UI/Components/UIAttendanceSlot2"
// (MissionTemplates).

#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "engine/object.h"
#include "engine/widgets/grid.h"
#include "engine/widgets/label.h"
#include "engine/widgets/texture.h"
#include "player/state/missions/MissionRecords.h"
#include "ui/UIPopup.h"

class UIPopupAttendance2;
class UIMultiRoleCharacter;

class UIAttendanceSlot2 : public engine::Component {
public:
    struct Data {
        ServerAttendanceDayData attendDayData;
        std::function<void(int)> onClickSuppliment;
        bool playFx = false;
        bool isLast = false;
        std::function<void(UIAttendanceSlot2*)> onClickCell;
    };

    engine::Ref<engine::GameObject> objFx;
    engine::Ref<engine::GameObject> objComplete;
    engine::Ref<engine::GameObject> objInactive;
    engine::Ref<engine::GameObject> objSuppliment;
    engine::Ref<engine::Label> lbSuppliment;
    engine::Ref<engine::GameObject> objVip;
    engine::Ref<engine::Label> lbVip;
    engine::Ref<engine::Label> lbDay;
    engine::Ref<engine::Texture> texCurrency;
    engine::Ref<engine::Texture> texItem;
    engine::Ref<engine::Texture> texWear;
    engine::Ref<engine::Label> lbCurrencyCount;
    engine::Ref<engine::Label> lbItemCount;
    engine::Ref<engine::GameObject> objSparkle;

    std::shared_ptr<Data> data;

    void UpdateCell();
    void Update() override;
    void OnClick();
};

class UIPopupAttendance2 : public UIPopup {
public:
    // What a day's reward shows (the icon, its count, and the kind that picks the texture).
    struct SlotData {
        enum class eKind { Currency, Item, Wear };
        std::shared_ptr<const engine::TextureAsset> icon;
        std::string count;
        std::string wearName;
        eKind kind = eKind::Currency;
    };

    engine::Ref<engine::GameObject> objBoard;
    engine::Ref<engine::Label> lbMainTitle;
    engine::Ref<engine::Label> lbPromotion;
    engine::Ref<engine::Texture> texBoardBanner;
    engine::Ref<engine::Texture> texMainBanner;
    engine::Ref<engine::Label> lbTitle;
    engine::Ref<engine::Label> lbRemainTime;
    engine::Ref<engine::Grid> grid;
    // today
    engine::Ref<engine::GameObject> objTodayVip;
    engine::Ref<engine::GameObject> objTodayDone;
    engine::Ref<engine::GameObject> objTodayCount;
    engine::Ref<engine::Texture> texTodayWear;
    engine::Ref<engine::Texture> texTodayItem;
    engine::Ref<engine::Texture> texTodayCurrency;
    engine::Ref<engine::Label> lbTodayCount;
    engine::Ref<engine::Label> lbTodayVip;
    engine::Ref<engine::Label> lbTodayMultiple;
    // next
    engine::Ref<engine::GameObject> objNextReward;
    engine::Ref<engine::GameObject> objNextInactive;
    engine::Ref<engine::GameObject> objNextVip;
    engine::Ref<engine::GameObject> objNextCount;
    engine::Ref<engine::Texture> texNextWear;
    engine::Ref<engine::Texture> texNextItem;
    engine::Ref<engine::Texture> texNextCurrency;
    engine::Ref<engine::Label> lbNextCount;
    engine::Ref<engine::Label> lbNextVip;
    engine::Ref<engine::Label> lbNextMultiple;
    // make-up
    engine::Ref<engine::GameObject> supplimentObj;
    engine::Ref<engine::Label> lbSupplimentCaption;
    engine::Ref<engine::Label> lbSupplimentCost;
    // the reward balloon
    engine::Ref<engine::GameObject> objDescBalloon;
    engine::Ref<engine::Label> lbBalloonName;
    engine::Ref<engine::Label> lbBalloonVip;

    // Parts of the template the board does not drive.
    engine::Ref<engine::GameObject> mainObj;
    engine::Ref<engine::GameObject> popupWindowObj;
    bool mainInitialized = false;
    engine::Ref<engine::Label> setNameLb;
    engine::Ref<UIMultiRoleCharacter> mainSeasonSetCharacter;
    engine::Ref<UIMultiRoleCharacter> boardSeasonSetCharacter;

    static constexpr const char* kStampClip = "UIPopupAttendance_Stamp";
    static constexpr float kBalloonFade = 0.5f;

    bool boardInitialized = false;
    int todayIdx = -1;
    std::optional<ServerAttendanceDayData> today;
    std::optional<ServerAttendanceDayData> next;
    bool isRewardShow = false;
    // Ends the balloon's hide timer; bumped by every tap on a cell.
    int tksrcDescBalloon = 0;
    std::vector<engine::Ref<UIAttendanceSlot2>> cells;

    // [bool isRewardShow].
    void SetData(const ParameterArray& param) override;
    void OnClose() override;
    void OnClickSlot(UIAttendanceSlot2* cell);
    void OnClickSuppliment(int ignored);

    // The make-up flag over the board's days: the first day not attended, while the season's
    // make-ups are not spent and its date has come by the server clock.
    static void InitSupplemantData(ServerUserAttendanceData& board);
    static SlotData GetSlotData(int rewardId);
    // The date part of the device's UTC clock.
    static DateTime DeviceUtcDate();

private:
    void OpenBoard();
    void ApplySupplimentButton();
    void DrawToday();
    void DrawNext();
    void ReceiveTodayReward();
    void SetBoardAttendanceDaySlot();
    // After five seconds, unless another tap came, the balloon fades out and hides.
    void HideBalloonLater(int timer);
    static void StopBalloonFade(engine::GameObject& balloon);
};
