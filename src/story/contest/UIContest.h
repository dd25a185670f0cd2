#pragma once
// The contest page: a contest the server already decided, played back as a short show. The
// player's look and the opponent face each other, five rounds and a training round fill the two
// score boards, then the tag match (when the stage judges tags) or the verdict, the result with
// its rewards, and the end panel with the ways out.
//
// Parameters: [calling page, ...] as the callers give them: the dress room after a stage start
// ([UIJourney or UIEventJourney, the stage record], [UIClubMain, club stage id],
// [UICreationTheaterMessenger, theatre chapter row, stage id], [UIFashionAcademyReady]) and the
// story page after a back story ([UIStory or UIEventJourneyStory, the stage record]), which
// skips the rounds and goes to the verdict.
//
// Time: the rounds, the bars and the slides run on the scaled clock, so an open exit
// confirmation (time scale 0) freezes them; the 2 s reward wait runs in real time. Every path
// that closes a confirmation puts the time scale back to 1. Main thread only.

#include <optional>
#include <string>
#include <vector>

#include <boost/json/object.hpp>

#include "player/state/academy/ServerAcademyData.h"
#include "engine/animator.h"
#include "engine/routine.h"
#include "engine/widgets/grid.h"
#include "engine/widgets/label.h"
#include "engine/widgets/texture.h"
#include "player/ServerJourneyData.h"
#include "story/contest/UIExpBar.h"
#include "tables/TableManager.h"
#include "tables/eUIPage.h"
#include "ui/ContestWidgets.h"
#include "ui/UIMultiRoleCharacter.h"
#include "ui/UIPage.h"

class UIPopupCommonSelect;
class NationalFlagTexture;

class UIContest : public UIPage {
public:
    enum class eType { journey = 0, eventJourney = 1, fashionAcademy = 2, clubJourney = 3, theatre = 4 };
    enum class eBeginPhase { contest = 0, reward = 1 };
    enum class eResult { win = 0, lose = 1, draw = 2 };

    // The tutorial's hold on the first round.
    static constexpr float kProgressBarDelay = 0.5f;
    static constexpr float kTutorialHoldSeconds = 1.0f;
    static constexpr float kRewardWaitSeconds = 2.0f;
    static constexpr const char* kMatchClip = "uicontest_art";

    // ---- state ----
    eUIPage previewPage = eUIPage::UIMainLobby;
    float matchAnimationLength = 0.0f;
    eType type = eType::journey;
    eBeginPhase beginPhase = eBeginPhase::contest;
    eResult contestResult = eResult::draw;
    ServerStageData serverStageData;
    ServerJourneyContestData serverJourneyContestData;
    ServerJourneyRewardData serverJourneyRewardData;
    RecvContestData serverAcademyContestData;
    ServerAcademyData serverAcademyData;
    bool isContestFinish = false;
    engine::Ref<UIPopupCommonSelect> exitNotiPopup;
    int openGirlId = 0;
    bool isLevelUp = false;
    int beforeLevel = 0;
    bool isFirstClear = false;
    int _stageId = 0;
    std::optional<TableManager::TheatreChapter> _theatreChapter;
    bool tutorialStopAnim = false;

    // ---- widgets, from the template ----
    engine::Ref<engine::Label> lbPlayerName, lbNPCName;
    engine::Ref<NationalFlagTexture> playerNationalFlag, npcNationalFlag;
    engine::Ref<engine::GameObject> Player, objPlayerScoreBoard, objPlayerName, objPlayerGem, NPC,
        objNPCScoreBoard, objNPCName, objNPCGem, NPCPosition, ResultObj, ResultWin, ResultLose,
        JangTalkObj, ExpBarObj;
    engine::Ref<UIExpBar> ExpBar;
    engine::Ref<engine::GameObject> WinEffect, LoseEffect, VSObj;
    engine::Ref<UIMultiRoleCharacter> MyCharacter;
    engine::Ref<engine::GameObject> WinObj, objBonusScore, objBonusCoin, clubStageProgressPointObj,
        objBonusSoulDesc;
    engine::Ref<engine::Label> lbBonusScore, lbBonusScoreName, lbBonusCoin, lbBonusSoulDesc,
        lbTrainingBonus;
    std::vector<engine::Ref<engine::GameObject>> Stars;
    std::vector<engine::Ref<engine::Label>> totalScoreLabel;
    engine::Ref<engine::Label> ScoreLabel, LvLabel, GetCoinLabel, GetExpLabel, NeedExpLabel,
        JangTalk, exitLabel, replayLabel, clubStageProgressPointLabel, clubStageProgressDescLabel;
    engine::Ref<engine::Texture> texJang;
    engine::Ref<engine::GameObject> Jangbackground;
    std::vector<engine::Ref<UIContestPlayer>> uiContestPlayers;  // 0 the player, 1 the opponent
    engine::Ref<engine::GameObject> ReplayBtn;
    engine::Ref<engine::Grid> gridJangBtn;
    engine::Ref<engine::Animator> animator;
    engine::Ref<UICurtainBackground> curtainBackground;
    engine::Ref<engine::GameObject> objLuckyday;
    engine::Ref<engine::Label> lbLuckyday;
    engine::Ref<UIMultiRoleCharacter> enemyCharacter;
    // The academy's panels.
    engine::Ref<engine::GameObject> objFaResult, objFaContestResult, objFaScoreResult,
        objFaExitButton, objFaBestScore, objFaUserBonusScore, objFaEnemyBonusScore;
    std::vector<engine::Ref<engine::GameObject>> objFaUserResult, objFaEnemyResult;
    engine::Ref<engine::Label> lbFaTitle, lbFaExitButton, lbFaContestResultTitle,
        lbFaUserRankingTitle, lbFaEnemyRankingTitle, lbFaUserWearCollectTitle,
        lbFaEnemyWearCollectTitle, lbFaUserBestScoreTitle, lbFaUserBonusScoreTitle,
        lbFaEnemyBonusScoreTitle, lbFaUserName, lbFaEnemyName, lbFaUserScore, lbFaEnemyScore,
        lbFaUserRankingValue, lbFaEnemyRankingValue, lbFaUserWearCollectValue,
        lbFaEnemyWearCollectValue, lbFaUserBestScoreValue, lbFaUserBonusScore, lbFaEnemyBonusScore,
        lbPointTotal, lbPointVariation, lbGainCoin, lbGainPrincessCoin;
    engine::Ref<engine::GameObject> rankChangeObj;
    engine::Ref<engine::Label> targetRankSlot, myRankSlot;

    // ---- page life ----
    void OnAwake() override;
    void OnStart() override;
    void SetData(const ParameterArray& param) override;
    void OnClose() override;
    void OnMoveUp() override;

    // ---- playback ----
    void InitUI();
    void TakeContestData(const ParameterArray& param);
    void DecideContestResult();
    void ShowTheatreOpponent();
    void ShowAcademyOpponent();
    void InitContestPlayer();
    void SetEnemyNPC(int stageId);
    std::string OpponentName() const;
    std::string OpponentCountry() const;
    void SetScoreAndAttributeInGem(int round);
    void SetTrainingScore();
    void CheckTagResult();
    void ShowTagMatching();
    void OnFinishedTagMatchingAni();
    bool IsPlaybackRunning() const { return playback_.IsRunning(); }
    void OpenExitConfirmation(const std::string& textKey, bool homeAction);

    // ---- verdict and result ----
    void ShowContestResult();
    void ShowAcademyVerdict();
    void ShowJourneyVerdict();
    void OnFinishedShowContestResult();
    void OnClickedNextInFaContestResult();
    bool HasBackStory() const;
    void CheckBackStory();
    void ShowContestReward();
    void RequestStageResultCallBack(const ParameterArray& reply);
    void RequestTheatreResultCallback(const ParameterArray& reply);
    void RequestClubStageResultCallBack(const ParameterArray& reply);
    void RequestFashionAcademyResultCallBack(const ParameterArray& reply);
    void CheckRankUp();
    void RankFxEnd();
    void SetSkillUI();
    void ShowRewardEffect();
    void DifficultyOpenCheck();
    void AddWinEfx();
    void AddLoseEfx();
    // The page's way on after a won contest whose result request failed.
    void OnResultRequestFailed();

    // ---- end panel and exits ----
    void SetEndPhase();
    void SetBonusSoulData();
    void CheckContentsOpen();
    void CheckReview();
    void CheckTutorial();
    void TierUpProcess();
    void OnClickExitButton();
    void OnClickReplayButton();
    void OnClickMoveGirlTempleCharacter();

    // Which contest step the page is in, for the tools and tests that follow it.
    const std::vector<std::string>& Steps() const { return steps_; }

private:
    const TableManager::StageData* Stage() const;
    const TableManager::ChapterData* StageChapter() const;
    int FinalScore() const { return serverJourneyContestData.user_final_total_point; }
    void SetJangForStars(int clearStar);
    void SetJangFail();
    void ShowPageMoveForLoss(int clearType);
    void ApplyLevelChange(const ServerJourneyRewardData& reward);
    void SetClearStars(int clearStar);
    void SetBonusScoreLine(int bonus);
    void Step(std::string step) { steps_.push_back(std::move(step)); }
    void SendResultRequest();
    engine::Routine PlayAttributeScoreAnimation();
    engine::Routine CoSlidePlayer();
    engine::Routine CoWaitThenBackStory();
    engine::Routine CoShowRewardEffect();
    engine::Routine CoHoldForReward();
    void ShowRewardsOrEnd(const std::vector<RewardInfo>& rewards);
    std::vector<RewardInfo> SettleAcademyContest();
    bool ShowClubJourneyOutcome(bool won);
    bool ShowTheatreOutcome(bool won);
    bool ShowJourneyOutcome(bool won);

    engine::RoutineHandle playback_;
    std::vector<std::string> steps_;
};
