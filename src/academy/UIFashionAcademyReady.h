#pragma once
// The fashion academy's page (eUIPage 8, the style arena in the game's texts): the week's theme
// and countdown, the opponents on offer, the player's best look for the theme, points, tier and
// crowns, the placement exam, and the battle, auto-play, recharge, crown-reward, ranking, season
// and reward-list buttons. A battle by hand goes through the dress room and the contest page; an
// auto play sends the start and the end from here and shows the result popup.
//
// Template: "UI/Page/UIFashionAcademyReady" (AcademyTemplates).

#include <array>
#include <cstdint>
#include <string>

#include "engine/object.h"
#include "engine/widgets/label.h"
#include "engine/widgets/slider.h"
#include "engine/widgets/texture.h"
#include "player/state/academy/ServerAcademyData.h"
#include "ui/UIBase.h"
#include "ui/UIPage.h"
#include "ui/UIParam.h"

class UIFashionAcademyReady;
class UIMultiRoleCharacter;
class NationalFlagTexture;
class AppellactionSlotCmp;
class UserProfileCmp;
class UICurtainBackground;

// One opponent on offer.
class OpponentSelectSlot : public engine::Component {
public:
    engine::Ref<engine::GameObject> objSelected;
    engine::Ref<engine::GameObject> objNotSelected;
    engine::Ref<engine::GameObject> objInactive;  // the cover of an empty place
    engine::Ref<engine::Label> lbName;
    engine::Ref<engine::Label> lbPoint;
    engine::Ref<engine::Label> lbCollection;
    engine::Ref<UserProfileCmp> profile;  // the offer's flag and look

    void Init(UIFashionAcademyReady* page);
    void EnableSelectedObj(bool selected);
    void Set(const ServerOpponentData& opponent, int index);
    void OnClickedSlot();

    // The name a player sees: a real player's nickname (a 13-character id), else the text of the
    // bot-name row the nickname numbers.
    static std::string DisplayName(const ServerOpponentData& opponent);

private:
    engine::Ref<UIFashionAcademyReady> page_;
    ServerOpponentData data_;
    int index_ = 0;
    bool hasData_ = false;
};

// One placement-exam battle.
class WinCountSlot : public engine::Component {
public:
    enum class eState { none = 0, win = 1, lose = 2 };
    engine::Ref<engine::GameObject> objNone;
    engine::Ref<engine::GameObject> objWin;
    engine::Ref<engine::GameObject> objLose;

    void Set(eState state);
};

class UIFashionAcademyReady : public UIPage {
public:
    static constexpr const char* kTick = "FashionAcademyTick";

    int pointRewardId = 0;
    std::vector<engine::Ref<OpponentSelectSlot>> opponentSlots;
    std::vector<engine::Ref<WinCountSlot>> winCountSlots;
    engine::Ref<engine::Label> lbTitle;
    engine::Ref<engine::Label> themeTitleLabel;
    engine::Ref<engine::Label> themeDateLabel;
    // The honor-coin shop button's caption.
    engine::Ref<engine::Label> shopLabel;
    engine::Ref<engine::Label> lbJoinCount;
    engine::Ref<engine::Label> lbBestScore;
    engine::Ref<engine::Label> lbCollection;
    engine::Ref<engine::Label> lbPoint;
    engine::Ref<engine::Label> lbCrown;
    engine::Ref<engine::Label> lbSelectOpponent;
    engine::Ref<engine::Label> lbWinCount;
    engine::Ref<engine::Label> lbReward;
    engine::Ref<engine::Label> lbCountReward;
    engine::Ref<engine::Label> lbTopPoint;
    std::vector<engine::Ref<engine::Label>> lbAutoPlay;
    engine::Ref<engine::Slider> rankPointSlider;
    engine::Ref<engine::GameObject> rewardActiveObj;
    engine::Ref<engine::GameObject> rewardInactiveObj;
    engine::Ref<engine::GameObject> autoPlayBtnActiveObj;
    engine::Ref<engine::GameObject> autoPlayBtnInactiveObj;
    engine::Ref<engine::GameObject> objWinCount;
    engine::Ref<UIMultiRoleCharacter> myCharacter;
    engine::Ref<engine::Texture> myTierTexture;
    engine::Ref<NationalFlagTexture> myNationalFlag;
    engine::Ref<AppellactionSlotCmp> myAppellaction;
    engine::Ref<UICurtainBackground> curtainBackground;

    void OnAwake() override;
    void SetData(const ParameterArray& param) override;
    void OnDestroying() override;

    void SetInitUI();
    void SetInitCharacter();
    void CheckSeasonTime();
    void SetPointRewardInfo();
    void RefreshSelectedOpponentSlot();
    void RefreshWinCountSlot();
    void SetJoinCount();
    void SetOpponentUIData();
    void SetTierData();

    void ClickBattleStart();
    void OnClickAutoPlay();
    void OnClickRecharge();
    void OnClickPointReward();
    void OnClickRank();
    void OnClickSeasonInfo();
    void OnClickRewardInfo();
    void OnClickedShop();
    void OnClickedOpponentSlot(int index);
    void OnFinishedAutoPlay() {}

    void ConfirmAutoPlay();
    void SendAddBattleKey();
    void RequestFashionAcademyRechargeBattleKeyCallBack();
    void RequestFashionAcademyBattleStartCallBack(const ParameterArray& reply);
    void RequestFashionAcademyResultCallBack(const ParameterArray& reply);
    void FashionAcademyRankCallBack(const ParameterArray& reply);
    void OpenRewardPopup();
    void NeedToGetReward();

    static int GetRecharageCost(int count);
    static int GetResearchCost(int count);

private:
    // The season is running and no reward waits; otherwise the refusal has been shown.
    bool CheckPlayable();
    // Opens the charge popup in recharge mode with SendAddBattleKey.
    void OpenCharge();
    // The crown warning before a battle at five crowns, then `next`.
    void WarnCrownThen(UIAction next);
    void OpenDressRoom();
    std::string ThemeText() const;

    // What the season's time text shows (UtilityFunc::ConvertToTimeDDHHMMSSStep); none at -1.
    std::int64_t shownSeasonStep_ = -1;
};
