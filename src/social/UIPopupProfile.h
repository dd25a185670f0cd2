#pragma once
// A player's profile, the player's own or another's, in three views: the info view (level, VIP,
// club, the profile look, country, title and name tag), the ambassador view (today's post and the
// badges) and, for the own profile, the edit view, where the frame, title and name tag are chosen
// from what the player owns, with a live preview, and the nickname, introduction and country are
// changed. The own profile is also the way to the settings, the dress room and the VIP page;
// another's offers a friend request and a visit to the player's room.

#include <array>
#include <map>
#include <memory>

#include "brandzone/ambassador/AmbassadorSlots.h"
#include "core/AsyncTask.h"
#include "engine/widgets/label.h"
#include "engine/widgets/slider.h"
#include "engine/widgets/texture.h"
#include "player/answers/RecvGetProfile.h"
#include "social/ChatItemSlot.h"
#include "ui/AppellactionSlotCmp.h"
#include "ui/ClubIconCmp.h"
#include "ui/NationalFlagTexture.h"
#include "ui/UIMultiRoleCharacter.h"
#include "ui/UIPopup.h"
#include "ui/UIReuseGrid.h"
#include "ui/UserProfileCmp.h"

class UIPopupProfile : public UIPopup {
public:
    enum class eType { info = 0, brandAmbassador = 1, edit = 2 };
    enum class eEditType { frame = 0, appellation = 1, nameBox = 2 };

    static constexpr const char* kPreviewChat = "Live Your fantasy with CORVENA";

    eType _type = eType::info;
    eType _prevType = eType::info;
    eEditType _editType = eEditType::frame;
    bool _isMyProfile = false;
    RecvGetProfile _profileData;
    std::array<int, 3> _selectedItem{};
    std::map<int, std::shared_ptr<ChatItemSlot::Cell>> _reuseData;

    // head
    engine::Ref<engine::Label> lbTitle;
    engine::Ref<engine::GameObject> objTab;
    engine::Ref<engine::GameObject> tabInfo;
    engine::Ref<engine::GameObject> tabBrand;
    engine::Ref<engine::GameObject> objEditBtn;
    engine::Ref<engine::GameObject> newEditBtn;
    engine::Ref<engine::GameObject> objSettingBtn;
    engine::Ref<engine::GameObject> objConfirmBtn;
    // info page
    engine::Ref<engine::GameObject> objInfoPage;
    engine::Ref<engine::Label> lbNickname;
    engine::Ref<engine::Texture> texNickname;
    engine::Ref<AppellactionSlotCmp> appellcationCmp;
    engine::Ref<engine::Label> lbLevel;
    engine::Ref<engine::Label> lbExp;
    engine::Ref<engine::Slider> sliderExp;
    engine::Ref<engine::Label> lbSetName;
    engine::Ref<UIMultiRoleCharacter> uiCharacter;
    engine::Ref<NationalFlagTexture> nationalFlag;
    engine::Ref<engine::Label> lbInfoAmbassadorLevel;
    engine::Ref<engine::Texture> texInfoAmbassadorLevel;
    engine::Ref<engine::Texture> texVip;
    engine::Ref<engine::Label> lbVipLevel;
    engine::Ref<engine::Label> lbVipRequiredSapphire;
    engine::Ref<engine::Slider> sliderVip;
    engine::Ref<engine::GameObject> objClub;
    engine::Ref<ClubIconCmp> clubIconCmp;
    engine::Ref<engine::Label> lbClubLevel;
    engine::Ref<engine::Label> lbClubName;
    engine::Ref<engine::Label> lbClubNone;
    engine::Ref<engine::GameObject> objDressRoomBtn;
    engine::Ref<engine::GameObject> objVisitSpaceBtn;
    engine::Ref<engine::Label> lbVisitSpaceBtn;
    engine::Ref<engine::GameObject> objAddFriendBtn;
    engine::Ref<engine::GameObject> objAddFriendBtn_inactive;
    // brand page
    engine::Ref<engine::GameObject> objBrandPage;
    engine::Ref<engine::Label> lbAmbassadorNoFeed;
    engine::Ref<engine::GameObject> objAmBassadorPreview;
    engine::Ref<AmbassadorFeedSlot> feedSlot;
    engine::Ref<UIReuseGrid> reuseGridBadge;
    // edit page
    engine::Ref<engine::GameObject> objEditPage;
    engine::Ref<UserProfileCmp> editUserProfile;
    engine::Ref<AppellactionSlotCmp> editAppellcationCmp;
    engine::Ref<engine::Label> lbEditPreviewNickname;
    engine::Ref<engine::Texture> texEditPreviewNameBox;
    engine::Ref<engine::Label> lbEditPreviewChat;
    engine::Ref<NationalFlagTexture> editNationalFlag;
    engine::Ref<engine::Label> lbEditNation;
    engine::Ref<engine::Label> lbEditNickname;
    std::array<engine::Ref<engine::GameObject>, 3> editTabs;
    engine::Ref<engine::GameObject> newFrame;
    engine::Ref<engine::GameObject> newAppellation;
    engine::Ref<engine::GameObject> newNameBox;
    engine::Ref<UIReuseGrid> reuseGrid;
    engine::Ref<engine::Label> lbSelectedItemName;
    engine::Ref<engine::Label> lbSelectedItemDesc;

    void OnAwake() override;
    void SetData(const ParameterArray& param) override;
    void OnClose() override;
    void OnDestroying() override;

    void OnClickedTab(int value);
    void OnClickedEdit();
    void OnClickedEditTab(int value);
    void OnClickedSlot(ChatItemSlot::Cell& cell);
    void OnClickedDone();
    void OnClickedChangeNickname();
    void OnClickedChangeIntroduction();
    void OnClickedChangeNation();
    void OnClickedSetting();
    void OnClickedWearSet();
    void OnClickedVipInfo();
    void OnClickVisitSpace();
    void OnClickAddFriend();
    void OnClickAddFriend_pending();

    void RefreshTab();
    void RefreshPage();
    void RefreshInfoProfile();
    void InitSelectedItems();
    void RefreshItemDesc(int id);
    void RefreshEditPreview();
    void RefreshChatItemStatus();
    void RefreshAmbassadorStatus();

    // Whether the player owns the decoration: the default name tag always counts as owned.
    static bool Owns(eEditType type, int id);
    // Whether a friend request to the profile's player is waiting for an answer.
    bool IsWaitingFriend() const;

private:
    int& Choice(eEditType type) { return _selectedItem[static_cast<size_t>(type)]; }
    void BackToPreviousView();
    void FillLook();
    void FillVipAndClub();
    // Cancels a room visit's loading when the popup goes.
    CancellationTokenSource visitCancel_;
};
