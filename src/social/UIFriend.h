#pragma once
// The friends page: the player's game or social-network friends in the right-hand list with the
// chosen friend's look in front of the friend's profile background; in the centre either search
// and recommendation results or the requests the player received; and the actions on friends
// (accept, refuse, delete, hearts to all, room visits, the social-network link).
//
// The rows are copies of the friend store's records (search results are new records); what a
// row changes it also writes to the store by the player's id, so the store stays the truth and a
// rebuild of the store (a friend-list answer) never leaves a row pointing into a freed record.

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include <tsl/ordered_map.h>

#include "core/AsyncTask.h"
#include "engine/widgets/input_field.h"
#include "engine/widgets/label.h"
#include "engine/widgets/texture.h"
#include "player/state/social/FriendItemCellData.h"
#include "ui/CustomButton.h"
#include "ui/IFacebookFriendsPage.h"
#include "ui/UIMultiRoleCharacter.h"
#include "ui/UIPage.h"
#include "ui/UIReuseGrid.h"

class FriendUserSlot;

// "{0}:{1}:{2}": whole hours (not capped at 24), minutes and seconds, two digits each.
std::string FriendRemainText(double seconds);

class UIFriend : public UIPage, public IFacebookFriendsPage {
public:
    enum class eFriendUIState { RightFriendList = 0, FriendSearch = 1, FriendRequest = 2 };

    static constexpr int kMaxFriendCount = 200;
    static constexpr int kMinSearchLength = 3;
    static constexpr int kMaxSearchLength = 10;
    static constexpr int kDefaultBackgroundItem = 4000;
    static constexpr const char* kTickName = "UIFriend";

    using Row = std::shared_ptr<FriendItemCellData>;

    std::shared_ptr<FriendItemCellData> currFriendData;
    bool isSearchOpen = false;
    bool isRequestOpen = false;
    bool _isInGameFriend = true;
    bool sortByLoginTime = true;
    std::set<std::int64_t> selectUserIdSet;
    tsl::ordered_map<std::int64_t, Row> FriendItemList;

    engine::Ref<UIReuseGrid> rightReuseGrid;
    engine::Ref<UIReuseGrid> centerReuseGrid;
    engine::Ref<UIMultiRoleCharacter> multiRoleCharacter;

    engine::Ref<engine::Label> lbTitle;
    engine::Ref<engine::Label> lbSetName;
    std::vector<engine::Ref<engine::Label>> lbFriendCounts;
    engine::Ref<engine::Texture> texBackground;
    // The page's bottom-right corner, from which the background is fitted to the screen.
    engine::Ref<engine::GameObject> bottomTr;
    engine::Ref<engine::GameObject> objSearchInput;
    engine::Ref<engine::InputField> searchInput;
    engine::Ref<engine::GameObject> objRightPanel;
    engine::Ref<engine::GameObject> objCenterPanel;
    engine::Ref<engine::GameObject> objCountPanel;
    engine::Ref<engine::GameObject> objFacebookPanel;
    engine::Ref<engine::GameObject> objSearchTabOn;
    engine::Ref<engine::GameObject> objRequestTabOn;
    engine::Ref<engine::GameObject> objRequestMark;
    engine::Ref<engine::GameObject> objGameTabOn;
    engine::Ref<engine::GameObject> objFacebookTabOn;
    engine::Ref<engine::GameObject> objSortMark;
    engine::Ref<CustomButton> btnDelete;
    engine::Ref<engine::GameObject> objDeleteEnabled;
    engine::Ref<CustomButton> btnAccept;
    engine::Ref<engine::GameObject> objAcceptEnabled;
    engine::Ref<engine::GameObject> objHeartAllEnabled;
    engine::Ref<engine::GameObject> objHeartAllDisabled;
    engine::Ref<engine::GameObject> objVisitEnabled;
    engine::Ref<engine::GameObject> objVisitDisabled;

    void OnAwake() override;
    void OnStart() override;
    void SetData(const ParameterArray& param) override;
    void OnDestroying() override;
    void OnClose() override;

    void OnClickGameFriend();
    void OnClickFacebookFriend();
    void OnClickFacebookConnect();
    void OnClickFriendSearch();
    void OnSubmitSearch();
    void OnClickFriendRequest();
    void OnClickRequestAccept();
    void OnClickFriendDelete();
    void OnClickHeartAllSend();
    void OnClickVisitMyspace();
    void OnClickSpaceRandomVisit();
    void OnClickLoginTimeSort();
#ifdef RUNWAY_QA_TOOLS
    // Testers only: every received request lapses at the next tick.
    void OnClickTest();
#endif

    void RefreshReuseGrid();
    void InitSelectActiveUI();
    void SetSelectedUI(int index);
    void OnFinishedLoginFacebook() override;
    void OnFinishedReloginFacebook(int result) override;
    void TimeTick();

    // Refuses, with the notice, an accept or a request at the friend limit.
    static bool RefuseAtFriendLimit();

    eFriendUIState State() const { return state_; }
    // How often the page's lists and marks were redrawn on request (RefreshReuseGrid).
    int RedrawCount() const { return redrawCount; }

private:
    void SetState(eFriendUIState state);
    void SetRightFriendData(bool isInGameFriend);
    void ShowRequests();
    void ShowResults(const boost::json::value* results);
    void ShowOwnLook();
    void ShowFriendLook(const FriendItemCellData& record);
    // The profile background of item `item`, the default one for 0.
    void ShowBackground(int item);
    void RefreshCounts();
    void FetchFacebookFriends();
    void ShowFacebookView();
    void BackToGameFriends();
    void AfterDelete(bool requests);
    void OpenRoom(const std::string& ownerId, bool random, const ParameterArray& reply);
    void SetVisitEnabled(bool enabled);
    void ForEachActiveSlot(UIReuseGrid* grid, const std::function<void(FriendUserSlot&)>& visit);

    eFriendUIState state_ = eFriendUIState::RightFriendList;
    // Cancels a room visit's loading when the page goes.
    CancellationTokenSource visitCancel_;
    int redrawCount = 0;
};
