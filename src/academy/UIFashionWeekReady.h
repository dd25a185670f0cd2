#pragma once
// The fashion week's page (eUIPage 5): the season's topic and time left, the player's entry with
// its votes and standing, and the join, style-change, vote, ranking, reward-list, shop and
// topic-link buttons, with the event booster beside them. It reads and writes the one fashion-week
// record DataManager keeps, never a copy, and rebuilds from it whenever it is shown again.
//
// Template: "UI/Page/UIFashionWeekReady" (AcademyTemplates).

#include <cstdint>
#include <string>

#include "engine/object.h"
#include "engine/widgets/label.h"
#include "player/ServerFashionWeekData.h"
#include "ui/UIPage.h"
#include "ui/UIParam.h"

class UIMultiRoleCharacter;
class UICurtainBackground;

class UIFashionWeekReady : public UIPage {
public:
    static constexpr const char* kTick = "weekready";

    ServerFashionWeekData* fashionWeekData = nullptr;
    float fFashionWeekPeriodTime = 0.0f;
    std::string linkUrl;

    engine::Ref<engine::Label> lbTitle;
    engine::Ref<engine::Label> joinLbl;
    engine::Ref<engine::Label> voteLbl;
    engine::Ref<engine::Label> lbStyleChange;
    engine::Ref<engine::Label> lbPoint;
    engine::Ref<engine::Label> lbRate;
    engine::Ref<engine::Label> themeText;
    engine::Ref<engine::Label> themeDate;
    engine::Ref<engine::GameObject> objJoin;
    engine::Ref<engine::GameObject> objStyleChange;
    engine::Ref<engine::GameObject> objLink;
    engine::Ref<engine::GameObject> objVoteNewMark;
    engine::Ref<UIMultiRoleCharacter> character;
    engine::Ref<UICurtainBackground> curtainBackground;

    void OnAwake() override;
    void OnStart() override;
    void SetData(const ParameterArray& param) override;
    void OnDestroying() override;

    void OnClickJoinBtn();
    void OnClickStyleChangeBtn();
    void OnClickVoteBtn();
    void OnClickRankBtn();
    void OnClickRewardList();
    void OnClickedShop();
    void OnClickFashionweekIcon();

    // The player has an entry: in the calculation window the one reserved for the next season.
    static bool IsEntered(const ServerFashionWeekData& week, bool calculating);
    // "12 Rank" for ranks 1 to 20, else the percentile text.
    static std::string RateText(const ServerFashionWeekData& week);
    // The pending-reward notice: its confirm empties the page stack into a fresh main lobby.
    static void ShowPendingReward();

private:
    void SetPageData();
    void CheckPeriod();
    void ShowPeriod();
    // The season runs and no reward waits; otherwise the refusal has been shown.
    bool CheckVoteOrRank();

    // What the period's text shows (UtilityFunc::ConvertToTimeDDHHMMSSStep); none yet at -1.
    std::int64_t shownPeriodStep_ = -1;
};
