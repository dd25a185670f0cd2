#pragma once
// The club settings page (eUIPage 41): founds a club (`make`, from the club list) or changes the
// player's own club (`change`, its master only, from the club home): name, emblem, open and join
// type, nation and the four hashtags; and renames or deletes it. UIPopupClubSetting offers
// leaving (members) or deleting and the settings (the master).
//
// Templates: "UI/Page/UIClubSetting", "UI/Popup/UIPopupClubSetting" (club/ClubTemplates.h).

#include <array>
#include <string>

#include "club/ClubWidgets.h"
#include "engine/widgets/input_field.h"
#include "login/UIPopupNationSelectList.h"
#include "player/state/club/ClubRecords.h"
#include "ui/AnimatorEventListener.h"
#include "ui/NationalFlagTexture.h"
#include "ui/TextInputController.h"
#include "ui/UIPage.h"
#include "ui/UIPopup.h"

class UIClubSetting : public UIPage, public NationSelectTarget {
public:
    enum class eType { make = 0, change = 1 };

    eType type = eType::make;
    int selectedMascot = 0;
    int selectedFrame = 0;
    bool isOpenClub = true;
    bool isJoinAuto = true;
    std::string selectedNation;
    tsl::ordered_map<int, int> selectedHash;
    TextInputController inputCtrl;

    engine::Ref<engine::Label> lbTitle;
    engine::Ref<engine::Label> lbName;
    engine::Ref<engine::InputField> inputName;
    engine::Ref<engine::Label> inputNameDefault;
    engine::Ref<engine::Label> lbNameValue;
    engine::Ref<ClubIconCmp> iconCmp;
    engine::Ref<engine::Label> lbIconChange;
    engine::Ref<engine::GameObject> objIconDefault;
    engine::Ref<engine::Label> lbIconDefault;
    engine::Ref<engine::GameObject> objOpenType;
    engine::Ref<engine::Label> lbOpenType;
    engine::Ref<engine::Label> lbOpen;
    engine::Ref<engine::Label> lbClose;
    engine::Ref<engine::GameObject> objOpenCheck;
    engine::Ref<engine::GameObject> objCloseCheck;
    engine::Ref<engine::Label> lbJoinType;
    engine::Ref<engine::Label> lbJoinAuto;
    engine::Ref<engine::Label> lbJoinManual;
    engine::Ref<engine::GameObject> objJoinAutoCheck;
    engine::Ref<engine::GameObject> objJoinManualCheck;
    engine::Ref<engine::Label> lbNation;
    engine::Ref<NationalFlagTexture> nationalFlag;
    engine::Ref<engine::Label> lbSelectNation;
    engine::Ref<engine::Label> lbHashTag;
    std::array<engine::Ref<ClubTagCmp>, TableManager::ClubData::HASHTAG_MAX> lbHashTagValue;
    engine::Ref<engine::Label> lbSelectHashTag;
    engine::Ref<engine::GameObject> objMake;
    engine::Ref<engine::Label> lbCost;
    engine::Ref<engine::Label> lbCostAgree;
    engine::Ref<engine::Label> lbMaster;
    engine::Ref<engine::Label> lbMasterName;
    engine::Ref<engine::Label> lbMasterSign;
    engine::Ref<engine::GameObject> objSignBtn;
    engine::Ref<engine::Label> lbSignBtn;
    engine::Ref<engine::GameObject> objDeleteBtn;
    engine::Ref<engine::Label> lbDeleteBtn;
    engine::Ref<engine::GameObject> objModifyBtn;
    engine::Ref<engine::Label> lbModifyBtn;
    // The seal's fade after founding; only its end matters to the flow.
    engine::Ref<engine::GameObject> aniSignFadeout;
    engine::Ref<AnimatorEventListener> aniEventListener;

    void OnAwake() override;
    void SetData(const ParameterArray& param) override;

    void OnSubmitClubName();
    void OnChangedClubName();
    void OnClickedIconChange();
    void OnClickedOpenType(int value);
    void OnClickedOpen() { OnClickedOpenType(0); }
    void OnClickedClose() { OnClickedOpenType(1); }
    void OnClickedJoinType(int value);
    void OnClickedJoinAuto() { OnClickedJoinType(0); }
    void OnClickedJoinManual() { OnClickedJoinType(1); }
    void OnClickedSelectNation();
    void OnClickedHashTagChange();
    void OnClickedSign();
    void OnClickedEditName();
    void OnClickedDeleteClub();
    void OnFinishedSignAnimation();

    void OnSelectedEmblem(int mascot, int frame);
    void OnSelectedHashTag(const tsl::ordered_map<int, int>& hashTags);
    void OnFinishedChangingName(const std::string& name);
    void OnSelectedCountry(const std::string& countryCode) override;

    // The first failing check's toast key, or "" when the settings may be sent.
    std::string CheckSettings() const;
    // The store's hashtag list as a modify leaves it: one per entry, sorted by tag id.
    static std::vector<ServerClubHashTag> MakeHashTagList(int clubId,
                                                          const tsl::ordered_map<int, int>& hashTags);

private:
    void Redraw();
    void DrawEmblem();
    int EmblemLevel() const;
    void SendChange();
    void SendMake();
    void OnFounded(int clubId);
};

class UIPopupClubSetting : public UIPopup {
public:
    engine::Ref<engine::Label> lbTitle;
    engine::Ref<engine::Label> lbLeave;
    engine::Ref<engine::Label> lbDelete;
    engine::Ref<engine::Label> lbSetting;
    engine::Ref<engine::GameObject> objLeaveBtn;
    engine::Ref<engine::GameObject> objDeleteBtn;
    engine::Ref<engine::GameObject> objSettingBtn;

    void SetData(const ParameterArray& param) override;
    void OnClickkedLeave();
    void OnClickedDelete();
    void OnClickedSetting();
};
