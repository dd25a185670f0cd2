#pragma once
// The club home (eUIPage 40) a member sees: the club's name, emblem, hashtags, master, members,
// level and exp, its points and the player's own, the notice (the master edits it, the others
// may translate it), the mascot, the club chat and the nine contents buttons. It always draws
// from the stored club and membership, which GET /v1/club has just filled.
//
// Template: "UI/Page/UIClubMain" (club/ClubTemplates.h).

#include <array>
#include <optional>
#include <string>

#include "club/ClubWidgets.h"
#include "engine/widgets/input_field.h"
#include "engine/widgets/slider.h"
#include "player/state/club/ClubRecords.h"
#include "ui/CustomButton.h"
#include "ui/TextInputController.h"
#include "ui/UIPage.h"

class UIClubMain : public UIPage {
public:
    engine::Ref<engine::Label> lbTitle;
    engine::Ref<engine::Label> lbClubName;
    engine::Ref<engine::Label> lbMasterName;
    engine::Ref<engine::Label> lbMemberCnt;
    engine::Ref<engine::Label> lbPublicPoint;
    engine::Ref<engine::Label> lbPublicPointValue;
    engine::Ref<engine::Label> lbPrivatePoint;
    engine::Ref<engine::Label> lbPrivatePointValue;
    engine::Ref<engine::Label> lbLevelValue;
    engine::Ref<engine::Label> lbLevelExp;
    engine::Ref<engine::Label> lbNotice;
    engine::Ref<engine::Label> lbNoticeMsg;
    engine::Ref<ClubIconCmp> iconCmp;
    std::array<engine::Ref<ClubTagCmp>, TableManager::ClubData::HASHTAG_MAX> tagCmp;
    engine::Ref<engine::Slider> sliderExp;
    engine::Ref<engine::InputField> inputNotice;
    engine::Ref<engine::GameObject> objNoticeEditBtn;
    engine::Ref<engine::GameObject> objNoticeEditDoneBtn;
    engine::Ref<engine::GameObject> objSettingBtn;
    engine::Ref<engine::GameObject> objTranslateBtn;
    std::array<engine::Ref<ClubContentsBtnCmp>, 9> contentsBtns;
    engine::Ref<engine::GameObject> chatNewNotice;
    engine::Ref<engine::GameObject> trPet;
    TextInputController inputCtrl;

    bool isEditingNotice = false;
    std::string notice;
    std::string translatedNotice;
    bool enableTranlsated = false;

    void OnAwake() override;
    void SetData(const ParameterArray& param) override;

    void OnClickedContents(eClubContents type);
    void OnClickedSetting();
    void OnClickedNoticeEdit();
    void OnSubmitNotice();
    void OnChangedNotice();
    void OnClickedTranslate();
    void OnClickedOpenChat();

    // GET /v1/data for the player's membership, stored; then the callback, when given.
    static void GetClubMemberData(std::function<void()> callback);

private:
    void DrawClub();
    void DrawMascot();
    void EndNoticeEdit();
    void OpenAttendance();
    void ShowNotice(const std::string& text);
};
