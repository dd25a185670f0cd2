#pragma once
// A row of the friends page's lists: one player with the profile look or picture, level,
// collection count, last login, the relation's action and the heart counters and countdowns. The
// row's own actions (a heart, a request, an accept) write the friend store by the player's id.
//
// A row bound again to the player it shows is not redrawn; what changes on it is drawn by the
// page's tick and by the explicit calls below.

#include <cstdint>
#include <memory>
#include <optional>

#include "engine/object.h"
#include "engine/web_request.h"
#include "engine/widgets/label.h"
#include "player/state/social/FriendItemCellData.h"
#include "ui/CustomButton.h"
#include "ui/UIReuseScrollViewCell.h"
#include "ui/UserProfileCmp.h"

class FriendUserSlot : public UIReuseScrollViewCell {
public:
    static constexpr const char* kGraphUrlKey = "social_graph_url";
    enum class eSlotState {
        CanSendHeart = 0,
        HeartSendRemain = 1,
        AlreadyRequested = 2,
        SendRequest = 3,
        AcceptWaiting = 4,
    };

    std::shared_ptr<FriendItemCellData> userData;
    std::int64_t currID = -1;
    engine::Ref<UserProfileCmp> userProfileCmp;
    // Played after a heart and after a request went out.
    engine::Ref<engine::GameObject> heartAnim;
    engine::Ref<engine::GameObject> acceptAnim;

    engine::Ref<engine::Label> lbNickname;
    engine::Ref<engine::Label> lbLevel;
    engine::Ref<engine::Label> lbCollectCount;
    engine::Ref<engine::Label> lbCollectCaption;
    engine::Ref<engine::Label> lbLoginTime;
    engine::Ref<engine::Label> lbRequestRemain;
    engine::Ref<engine::Label> lbHeartRemain;
    engine::Ref<engine::Label> lbHeartRecvCnt;
    engine::Ref<engine::Label> lbHeartSentCnt;
    engine::Ref<engine::GameObject> objHeartRecv;
    engine::Ref<engine::GameObject> objDailyHeartOn;
    engine::Ref<engine::GameObject> objDailyHeartOff;
    engine::Ref<engine::GameObject> objSelect;
    engine::Ref<engine::GameObject> objNew;
    // The five exclusive action parts, by eSlotState.
    engine::Ref<CustomButton> btnSendHeart;
    engine::Ref<engine::GameObject> objHeartRemain;
    engine::Ref<engine::GameObject> objRequested;
    engine::Ref<engine::Label> lbRequested;
    engine::Ref<CustomButton> btnSendRequest;
    engine::Ref<CustomButton> btnAccept;

    int Index() const override { return userData ? userData->m_Index : 0; }
    void UpdateData(const std::shared_ptr<IReuseCellData>& cellData) override;
    void SetSelectState();
    void SlotTimeCheck();
    void SetHeartSentCntLabel();
    void SetStatusUI();

    void OnClickSlot();
    void OnClickHeartSend();
    void OnClickSendRequest();
    void OnClickAcceptRequest();

    // The captions; run once when the row is made.
    void Awake() override;

private:
    // The login line's figure last written; the line changes once a minute at most.
    std::optional<std::int64_t> shownLoginStep_;

    void SetData();
    void SetUserIcon();
    // A social-network friend's picture, asked of the network's graph at the build setting
    // kGraphUrlKey; nothing is asked while the sign-in runs limited, or for an id that is not
    // all digits (it becomes part of the path).
    void LoadNetworkPicture();
    std::shared_ptr<engine::WebRequest> pictureRequest_;
    void ShowOnly(eSlotState state);
    void ShowNone();
};
