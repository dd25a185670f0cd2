#pragma once
// The quiz lobby (eUIPage 45): the season's title and time left, the points gathered on a goal
// bar with its markers, the goal rewards, the play counts with their refill countdown, and a view
// of the wears the goals give on a figure of the page's own. Play opens the question page.
//
// The counts refill here one a tick at most; the question page catches up on every refill due.
// Template: "UI/Page/UIEventQuizMain" (events/QuizTemplates.h).

#include <cstdint>
#include <map>
#include <optional>
#include <vector>

#include "engine/object.h"
#include "engine/widgets/label.h"
#include "engine/widgets/sprite.h"
#include "player/state/events/EventRecords.h"
#include "tables/TableManager.h"
#include "ui/UIMultiRoleCharacter.h"
#include "ui/UIPage.h"
#include "ui/UIReuseGrid.h"

class UIEventQuizMain : public UIPage {
public:
    static constexpr const char* kTick = "EventQuizTick";
    static constexpr const char* kMarkerTemplate = "UI/Components/QuizScoreMarker";

    engine::Ref<engine::Label> lbTitle;
    engine::Ref<engine::Label> lbSeasonTime;
    engine::Ref<engine::Label> lbScoreDesc;
    engine::Ref<engine::Label> lbScore;
    engine::Ref<engine::Label> lbFreeCount;
    engine::Ref<engine::GameObject> objRefill;  // the refill label's parent
    engine::Ref<engine::Label> lbRefillTime;
    engine::Ref<engine::Label> lbPlay;
    engine::Ref<engine::Label> lbWearInfo;
    engine::Ref<engine::GameObject> objPlay;
    engine::Ref<engine::GameObject> objTitle;
    engine::Ref<engine::GameObject> objGoalRewards;
    engine::Ref<engine::GameObject> trMarkerParent;
    engine::Ref<engine::Sprite> sprProgress;
    engine::Ref<UIReuseGrid> rewardGrid;
    engine::Ref<engine::GameObject> objWearInfo;
    engine::Ref<UIMultiRoleCharacter> model;
    engine::Ref<UIReuseGrid> wearGrid;
    engine::Ref<engine::Label> lbSetName;

    int season = 1;
    // What the season label's time left says (Utils::RemainTimeStep), none before it is set.
    std::optional<std::int64_t> shownSeasonStep_;
    bool wearInfoOn = false;
    std::map<int, engine::Ref<engine::GameObject>> scoreMarkers;
    // The bar's value, 0 to 1, as drawn.
    float progress = 0.0f;

    void OnAwake() override;
    void SetData(const ParameterArray& param) override;
    void OnClose() override;
    void OnDestroying() override;
    void Refresh() override;

    void SetRemainTime();
    void SetFreeRecfillTime();
    void SetGoalRewardData();
    void SetServerDataLabel();
    void SetFreeCountData();
    void SetWearInfoUI();
    void SetWearInfoData();
    void CreateMarker(int point, float x);
    void RefreshScoreMarker(int collectPoint);
    void OnClickPlay();
    void OnClickRewardInfo();
    void OnClickSlot(int index);
    void PutEventCallBack(const ParameterArray& param);

    // The season's goal rewards in table order.
    std::vector<TableManager::EventQuizGoalReward> GoalRewards() const;

private:
    static ServerEventQuizData& Quiz();
    const TableManager::EventQuizSeason* Season() const;
};
