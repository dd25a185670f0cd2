#pragma once
// The mail box: three tabs (system mail, friends' hearts, bought products waiting), each a list
// of UIMailBoxItemSlot rows built from the mail maps of DataManager, which the mail box's opener
// fills from the server first. Receiving asks the server, applies what the answer says to the
// player's data, and shows the reward popup in the mail box's place; the popup history brings
// the mail box back afterwards with its tab, toggles and scroll position (SaveParam).
//
// Friend mail can be received until the end of the day it was sent, whatever the server said:
// the rows work that expiry out from `issued_at` for themselves and never write it into the mail.

#include <cstdint>
#include <memory>
#include <vector>

#include <boost/json/fwd.hpp>

#include "core/IReuseCellData.h"
#include "engine/object.h"
#include "engine/widgets/label.h"
#include "player/RewardInfo.h"
#include "player/ServerMailItemData.h"
#include "social/eMailBoxState.h"
#include "ui/CorvenaScrollBar.h"
#include "ui/CustomButton.h"
#include "ui/UIPopup.h"
#include "ui/UIReuseGrid.h"

class MailBoxItemCellData : public ItemCellData {
public:
    ServerMailItemData mailData;
    bool isExpire = false;
    bool isFriendMail = false;
    bool isInappMail = false;
    // A friend mail's end, worked out from its day of issue (the mail keeps the server's).
    DateTime shownExpiresAt;
    UIAction dragStartAction;
    UIAction dragEndAction;
};

class UIPopupMailBox : public UIPopup {
public:
    static constexpr int FRIEND_HEART_COLLECT_MAX = 200;
    static constexpr int kFriendMailLangId = ServerMailItemData::kFriendMailLangId;

    MailBoxState mailBoxState = MailBoxState::SYSTEM;
    bool isHeartInclude = true;
    bool isExpireAsc = false;

    engine::Ref<UIReuseGrid> systemReuseGrid;
    engine::Ref<CorvenaScrollBar> scrollBar;
    engine::Ref<engine::Label> lbTitle;
    engine::Ref<CustomButton> btnReceiveAll;
    engine::Ref<engine::Label> lbReceiveAll;
    std::vector<engine::Ref<engine::GameObject>> tabInactive;  // by tab
    std::vector<engine::Ref<engine::GameObject>> tabNewMark;   // by tab
    std::vector<engine::Ref<engine::Label>> tabLabels;         // by tab
    engine::Ref<engine::Label> lbEmpty;
    engine::Ref<engine::Label> lbHeartCount;
    engine::Ref<engine::GameObject> objHeartToggle;
    engine::Ref<engine::GameObject> objHeartOn;
    engine::Ref<engine::GameObject> objHeartOff;
    engine::Ref<engine::Label> lbHeartToggle;
    engine::Ref<engine::GameObject> objOrderToggle;
    engine::Ref<engine::GameObject> objOrderOn;
    engine::Ref<engine::GameObject> objOrderOff;
    engine::Ref<engine::Label> lbOrderToggle;
    engine::Ref<engine::GameObject> objListPanel;

    void OnAwake() override;
    // [tab] or [tab, scroll offset, heart include] or [..., expiry order ascending].
    void SetData(const ParameterArray& param) override;

    void SetMailList(MailBoxState tab);
    void SetMailBoxEmptyState(MailBoxState tab);
    void SetMailBoxListPanel(MailBoxState tab);
    void SetMailBoxTabButton(MailBoxState tab);
    void OnOpenRewardGrid(MailBoxState tab);
    void RemoveMailData(std::uint64_t mailId, bool rebuild);
    void SetSystemMaillBox();
    void OnClickReceiveAllButton();
    void OnClickSystemTabButton();
    void OnClickFriendTabButton();
    void OnClickInappTabButton();
    void RequestInappList();
    void OnRecvInappList();
    void OnClickHeartInclude();
    void OnClickOrderByExpiresAt();
    void RequestMailReceiveAll();
    void RequestMailReceiveAllCallBack(const boost::json::value& msg);
    // The reward entries of a receive-all answer's "msg", applied to the player as it builds them.
    RewardInfoList GetRewardList(const boost::json::value& msg);
    // The receipt's analytics record: the system mails held, before they leave the box.
    void KeepReceiveAllRecord();
    void SaveParam();

    // The end of a friend mail: midnight after the day it was issued.
    static DateTime FriendMailExpiry(const ServerMailItemData& mail);
    // The expiry order: soonest first, then by id, a strict order on the whole time.
    static bool ExpiresBefore(const ServerMailItemData& a, const ServerMailItemData& b);
    static bool HeartCollectFull();

private:
    void ChangeTab(MailBoxState tab);
    void SetToggleMarks();
    void SetTabNewMarks();
    void ShowReceiveAll(bool shown);
    void RestoreScroll(float offset);
    std::shared_ptr<MailBoxItemCellData> MakeRow(const ServerMailItemData& mail, bool isFriend,
                                                 bool isInapp);
};
