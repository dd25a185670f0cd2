/*
 * Declares the member page and the row widget that both of its lists use. The page turns server
 * records into Cell objects and adds them to a UIReuseGrid, which shows them through
 * ClubMemberSlot rows. Clicks travel the other way: the row calls its cell's clickAction with the
 * cell's index, and the page looks the cell up again. memberData is the source for the lists, and
 * the maps beside it are lookup tables that have to be rebuilt when it is replaced.
 */
#pragma once
// The members page (eUIPage 44): the club's members and, for its master and sub-masters, the
// join requests. The master hands over the master role, appoints or dismisses sub-masters (two
// at most) and expels members; a sub-master expels ordinary members; both accept or refuse
// requests; every member but the master may leave. It edits its copy of the GET /v1/club/member
// answer; Refresh replaces it.
//
// Template: "UI/Page/UIClubMember", rows "UI/Components/ClubMemberSlot" (club/ClubTemplates.h).

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "player/state/club/ClubRecords.h"
#include "core/DateTime.h"
#include "core/IReuseCellData.h"
#include "engine/widgets/label.h"
#include "engine/widgets/texture.h"
#include "ui/NationalFlagTexture.h"
#include "ui/UIMultiRoleCharacter.h"
#include "ui/UIPage.h"
#include "ui/UIReuseGrid.h"
#include "ui/UIReuseScrollViewCell.h"

// One row of the member or the request list. It keeps no state of its own beyond the cell it was
// last given, since the grid can hand it another one.
class ClubMemberSlot : public UIReuseScrollViewCell {
public:
    // The data behind a row, owned through shared pointers, so the page can change a flag on it
    // and have the grid redraw the row.
    class Cell : public ItemCellData {
    public:
        std::string nickname;
        std::string user_id;
        std::string country_code;
        int level = 0;
        int contribution_point = 0;
        // The rank as an int; the waiting value also tells the row to show its request form.
        int member_type = 0;
        // Filled for waiting users; cells built for members leave it at 0.
        int collectWearCnt = 0;
        int using_entitle_id = 0;
        int using_album = 0;
        int using_name_tag = 0;
        DateTime lastLoginTIme;
        // Empty when the server sent no look for this user, which differs from a look with nothing
        // in it.
        std::optional<UserProfileSetData::WearDic> profileDic;
        bool isSelected = false;
        // Receives the cell's index in its grid. It may be unset, and the row tests it before
        // calling.
        std::function<void(int)> clickAction;
    };

    engine::Ref<engine::Label> lbNickname;
    engine::Ref<engine::Label> lbLevel;
    engine::Ref<engine::Label> lbLoginTime;
    engine::Ref<engine::Label> lbWearCaption;
    engine::Ref<engine::Label> lbWearCnt;
    engine::Ref<engine::Label> lbAccept;
    engine::Ref<engine::Label> lbPointCaption;
    engine::Ref<engine::Label> lbPoint;
    // The profile thumbnail's template instance (look, flag and frame).
    engine::Ref<engine::GameObject> userProfileCmp;
    engine::Ref<engine::GameObject> objSelected;
    engine::Ref<engine::GameObject> objRequest;
    engine::Ref<engine::GameObject> objMember;
    engine::Ref<engine::GameObject> objMasterMark;
    engine::Ref<engine::GameObject> objSubMasterMark;
    // Null until a first cell arrives, or after one of another type; Index then reports 0.
    std::shared_ptr<Cell> cell;

    int Index() const override { return cell ? cell->m_Index : 0; }
    void Awake() override;
    void UpdateData(const std::shared_ptr<IReuseCellData>& cellData) override;
    void OnClickSlot();
    void OnClickAcceptButton();
};

class UIClubMember : public UIPage {
public:
    // Which of the two lists is on screen: None is the member list, RequestList the join requests.
    enum class eUIState { None = 0, RequestList = 1 };

    eUIState uIState = eUIState::None;
    int club_id = 0;
    // The page's working copy of the server answer. Successful actions edit it in place, and
    // sorting reorders its member list.
    RecvClubMemberData memberData;
    // Looks by user id, for members and waiting users together, so an accepted user keeps theirs.
    tsl::ordered_map<std::string, UserProfileSetData::WearDic> userWearSetDic;
    // Personal data of waiting users. Entries stay after a request is handled, until InitData runs
    // again.
    tsl::ordered_map<std::string, ServerClubWaitingUserData> waitingUserDataDic;
    tsl::ordered_map<std::string, int> waitUserCollectCntDic;
    // Waiting users picked for refusal. The keys are the set and the values carry nothing. It must
    // be emptied whenever the request rows are rebuilt, as new rows start unselected.
    tsl::ordered_map<std::string, int> selectedWaitUserDic;
    bool isPointSort = true;
    // Direction within the active sort key; set back to false when the key changes.
    bool downSort = false;
    // The player's own rank, taken from their record in the member list and used to decide which
    // buttons show.
    int myClass = 0;
    // The selected member by id rather than index, because sorting moves the rows.
    std::string selectedUserId;

    engine::Ref<engine::Label> lbTitle;
    // The page's backdrop, fitted to the screen from its bottom anchor when the page starts.
    engine::Ref<engine::Texture> texBackground;
    engine::Ref<engine::GameObject> bottomTr;
    // The player's own figure in their box, and the selected member's beside the member list.
    engine::Ref<UIMultiRoleCharacter> myCharacter;
    engine::Ref<engine::GameObject> objSelectedCharacter;
    engine::Ref<UIMultiRoleCharacter> selectedCharacter;
    engine::Ref<engine::Label> lbPointSort;
    engine::Ref<engine::Label> lbLoginSort;
    engine::Ref<engine::GameObject> objPointSortOn;
    engine::Ref<engine::GameObject> objLoginSortOn;
    engine::Ref<engine::Label> lbMyPointCaption;
    engine::Ref<engine::Label> lbMyPoint;
    engine::Ref<engine::Label> lbMyLogin;
    engine::Ref<engine::Label> lbMyLevel;
    engine::Ref<engine::Label> lbMyNickname;
    engine::Ref<NationalFlagTexture> myFlag;
    engine::Ref<engine::Label> lbRequestList;
    engine::Ref<engine::GameObject> objRequestListBtn;
    engine::Ref<engine::GameObject> objRequestListOn;
    engine::Ref<engine::GameObject> objRequestNewMark;
    engine::Ref<engine::GameObject> objSelectedBox;
    engine::Ref<engine::Label> lbSelectedRank;
    engine::Ref<engine::GameObject> objSelectedMaster;
    engine::Ref<engine::GameObject> objSelectedSubMaster;
    engine::Ref<engine::GameObject> objReplaceMasterBtn;
    engine::Ref<engine::GameObject> objReplaceSubMasterBtn;
    engine::Ref<engine::GameObject> objDismissSubMasterBtn;
    engine::Ref<engine::GameObject> objExpulsionBtn;
    engine::Ref<engine::GameObject> objLeaveBtn;
    engine::Ref<engine::GameObject> objDeleteBtn;
    engine::Ref<engine::GameObject> objRefreshBtn;
    engine::Ref<engine::Label> lbMandate;
    engine::Ref<engine::GameObject> objMemberList;
    engine::Ref<UIReuseGrid> memberGrid;
    engine::Ref<engine::GameObject> objRequestList;
    engine::Ref<UIReuseGrid> requestGrid;

    void OnAwake() override;
    void OnStart() override;
    void SetData(const ParameterArray& param) override;

    void OnClickPointSortButton();
    void OnClickLoginDateSortButton();
    void OnClickReplaceMasterButton();
    void OnClickReplaceSubMasterButton();
    void OnClickDismissSubMasterButton();
    void OnClickExpulsionButton();
    void OnClickDeleteButton();
    void OnClickRefreshButton();
    void OnClickRequestListButton();
    void OnClickClubLeaveButton();
    void OnClickMyInfo();
    void OnClickMemberSlot(int dataIndex);
    void OnClickWaitUserSlot(int dataIndex);
    // Called by a row once the server has accepted the user, not by a button directly.
    void AddNewMember(const std::string& user_id);

    // Call after memberData is replaced and before a list is built.
    void InitData();
    void SetMyData();
    void SetUI();
    void SetSortUI();
    void SetUserList();
    void SetMemberList();
    void SetWaitUserList();
    // Reads selectedUserId as well as its arguments, so set that first.
    void SetSelectedUserUI(int myMemberType, int selectedMemberType);
    void UpdateMemberCount();
    void SetNewMark();
    int GetSubMasterCount() const;

private:
    // Asks the player, then sends the new rank for the selected member; textKey picks the
    // question.
    void ChangeRank(const char* textKey, eClubMemberType rank);
    // Runs after the server has agreed and brings the local records and buttons into line.
    void OnRankChanged(eClubMemberType rank);
};
