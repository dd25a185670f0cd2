#pragma once
// The club raid (eUIPage 59), the club's daily styling audition: today's three referees with
// their moods and bonus conditions, the member's tries, the club's raid score with its tier, a
// try started through the dress room and the server's judgement played back (three scoring steps
// over the three referees, the referees' bonuses, the training bonus, the final total), the club
// scores raised when the server confirms the end, the raid ranking and the reward popups. The
// page decides no outcome: every figure comes from the play answer.
//
// Parameters: none (ready), a PageData, or [state, RecvClubBossPlay] as the dress room hands
// the answer back. Template "UI/Page/UIClubRaid" (club/ClubRaidTemplates.cpp).

#include <array>
#include <optional>
#include <vector>

#include "club/ClubRaidWidgets.h"
#include "core/DateTime.h"
#include "engine/animator.h"
#include "engine/routine.h"
#include "engine/widgets/label.h"
#include "engine/widgets/panel.h"
#include "engine/widgets/texture.h"
#include "player/state/club/ClubRecords.h"
#include "ui/CustomButton.h"
#include "ui/CustomUIMove.h"
#include "ui/IRankSlotPage.h"
#include "ui/UIMultiRoleCharacter.h"
#include "ui/UIPage.h"
#include "ui/UIPopupCommonSelect.h"
#include "ui/UIReuseGrid.h"
#include "ui/UIReuseScrollViewCell.h"

class UIClubRaid : public UIPage, public IRankSlotPage {
public:
    struct PageData {
        enum class ePageState { ready = 0, contest = 1, result = 2 };
        ePageState state = ePageState::ready;
        RecvClubBossPlay clubRaidContestData;
    };
    using State = PageData::ePageState;
    enum class ePageAnim { Start = 0, Bonus = 1, Result = 2, Intro = 3 };

    static constexpr float kStepSeconds = 2.2f;
    static constexpr float kStepCountSeconds = 1.5f;
    static constexpr float kBonusSeconds = 0.3f;
    static constexpr float kFinalCountSeconds = 2.6f;
    static constexpr float kFinalSeconds = 4.0f;
    static constexpr float kRankSlideSeconds = 0.3f;

    engine::Ref<engine::Label> titleLabel;
    engine::Ref<engine::Label> todayRefereeLabel;
    engine::Ref<engine::Label> timeLabel;
    engine::Ref<engine::Label> totalScoreDescLabel;
    engine::Ref<engine::Texture> totalScoreRankTexture;
    engine::Ref<engine::Label> scoreLabel;
    engine::Ref<engine::Label> trainingScoreLabel;
    engine::Ref<engine::GameObject> trainingScoreObj;
    engine::Ref<engine::Label> resultJangLabel;
    engine::Ref<engine::GameObject> resultObj;
    engine::Ref<engine::GameObject> refereeListObj;
    engine::Ref<engine::Label> bonusLabel;
    engine::Ref<engine::Label> myRankLabel;
    engine::Ref<CustomButton> exitBtn;
    engine::Ref<CustomButton> rewardInfoBtn;
    engine::Ref<CustomButton> startBtn;
    engine::Ref<CustomButton> chargeBtn;
    engine::Ref<CustomButton> rankBtn;
    std::array<engine::Ref<ClubRaidReferee>, 3> clubRaidRefereeArr;
    std::array<engine::Ref<ClubRaideRefereeCommentSlot>, 3> contestRefereeSlotArr;
    engine::Ref<UIMultiRoleCharacter> multiRoleCharacter;
    engine::Ref<engine::GameObject> rankObj;
    engine::Ref<engine::GameObject> rankCharObj;
    engine::Ref<engine::Panel> rankPanel;
    engine::Ref<UIReuseGrid> rankGrid;
    engine::Ref<UIMultiRoleCharacter> rankCharacter;
    engine::Ref<UIReuseScrollViewCell> myRankSlot;
    engine::Ref<CustomUIMove> uIMove;
    engine::Ref<engine::Animator> anim;

    bool rankOpen = false;
    PageData pageData;
    DateTime endTime;
    engine::Ref<UIPopupCommonSelect> selectPopup;

    // The playback's state.
    std::vector<int> refereeList;
    std::vector<std::vector<TableManager::ClubBossAttribute>> attrListList;
    std::vector<ServerClubBossContestData> scoreList;
    int currTotalScore = 0;
    int attrIndex = 0;

    void OnAwake() override;
    void SetData(const ParameterArray& param) override;
    void OnDestroying() override;
    void OnClose() override;
    void OnMoveUp() override;
    // The recharge popup refreshes the page it was opened over.
    void Refresh() override { UpdateChargeLabel(); }
    void Update() override;

    void TimeTick();
    void CheckReward();
    void SetReadyState();
    void SetContestState();
    static std::string GetPointTierIconName(int score);
    void UpdateChargeLabel();
    void OnClickRewardInfo();
    void OnClickStart();
    void OnClickCharge();
    void OnClickRank();
    void OnClickClose() { OnClose(); }
    void OnClickRankSlot(int index);
    void OnRankSlotClicked(int index) override { OnClickRankSlot(index); }
    void TimeReset();
    // Fired as the animator's trigger of that name; our clips' shows and hides are done here.
    void Trigger(ePageAnim which);

    bool ContestRunning() const { return contestRoutine_.IsRunning(); }

private:
    engine::Routine CoContestFlow();
    engine::Routine CoScoreUp(int before, int affter, float animTime);
    engine::Routine CoCharMove(int index);
    void StartScoreUp(int before, int affter, float animTime);
    void OnContestEnd();
    void GiveUp();
    void AskGiveUp(bool home);
    void ShowRanking(const RecvClubMemberData& members);
    void ReleaseTimeScale();

    engine::RoutineHandle contestRoutine_;
    engine::RoutineHandle scoreRoutine_;
    // The give-up question froze the time scale: whichever way it goes away, it is restored.
    bool holdsTimeScale_ = false;
};
