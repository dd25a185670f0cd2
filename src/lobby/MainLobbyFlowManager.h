#pragma once
// The lobby's entry queue: the day start and the popups shown one after another when the player
// lands in the main lobby (attendance, notices, season results, welcome and returning-player
// rewards, personal offers). Each step is checked only when the queue reaches it; a step that
// shows opens its popup (after its request where it needs server data) and the queue moves on
// when that popup closes and calls UIMainLobby::MainLobbyFlowNext.
//
// A step whose popup cannot open (the stack makes none: no template of that name, or no page
// under it) logs and moves on at once, so one missing popup never holds the whole queue. A step
// whose request fails (non-zero code) moves on once the request layer's error popup has closed,
// instead of leaving the queue stuck until the next build; when that popup's confirm resets the
// game, the reset has emptied the queue first.
//
// Settings keys: "LoginDay" (day key of the last day start), the daily arms "Attendance",
// "AttendanceFxPlay", "SequentialAttendance", "ShowNotice", "ShowNoticeWebView",
// "Notice<id>", "Notice_WebView", "main_lobby_welcome_user", "main_lobby_comeback_user",
// "mainlobbyflow_personalshopnewbie_opened", "mainlobbyflow_personalshopcommon_opened", and the
// keys of other features the day start re-arms ("AttendanceMainAnimPlay", "roulette_newmark",
// "club_boss_play_cnt"). They belong to the device: a logout keeps them.
//
// Owned by its lobby page; main thread only.

#include <deque>
#include <memory>

#include "engine/object.h"
#include "engine/signal.h"
#include "tables/ePersonalShopType.h"
#include "tables/eUIPopup.h"
#include "core/Utils.h"

class UIMainLobby;

class MainLobbyFlowManager {
public:
    enum class eMainLobbyFlow {
        TimeCheck = 0,
        Tutorial = 1,
        Attendance = 2,
        SequentialAttendance = 3,
        Notice = 4,
        NoticeWebView = 5,
        Mission = 6,
        WelcomeMission = 7,
        FashionweekRanking = 8,
        FashionAcademyResult = 9,
        AmbassadorResult = 10,
        ClubTourResult = 11,
        ComebackUser = 12,
        RealPrize = 13,
        PersonalShop_Newbie = 14,
        PersonalShop_Common = 15,
    };

    struct FlowData {
        eMainLobbyFlow mainLobbyFlow = eMainLobbyFlow::TimeCheck;
        float startBuffer = 0.0f;  // no step waits
    };

    MainLobbyFlowManager() = default;
    // The reset's connection holds this queue's address.
    MainLobbyFlowManager(const MainLobbyFlowManager&) = delete;
    MainLobbyFlowManager& operator=(const MainLobbyFlowManager&) = delete;

    // Empties the queue and fills it with the sixteen steps in queue order.
    void Init(UIMainLobby* page);
    // Takes steps off the head until one whose condition holds, and shows it. Nothing with an
    // empty queue.
    void NextFlow();
    bool IsEmpty() const { return flowDataQueue.empty(); }
    size_t Remaining() const { return flowDataQueue.size(); }

    bool CheckCondition(eMainLobbyFlow flow);
    void DisplayFlowWithBuffer(const FlowData& data);
    bool CheckTutorial();
    // Refreshes DataManager::myPersonalShopItems for the kind and tells whether an offer of it
    // is open and not bought.
    static bool CheckPersonalShop(ePersonalShopType type);

    // Today's day key of the server clock: year * 10000 + month * 100 + day.
    static int TodayKey();

    static constexpr const char* kLoginDay = "LoginDay";

private:
    void DayInit();
    void FlowTutorial();
    void FlowRealPrize();
    void FlowAttendance();
    void FlowSequentialAttendance();
    void FlowNotice();
    void FlowNoticeWebView();
    void FlowMissionDataLoad();
    void FlowFashionweekRanking();
    void FlowFashionAcademyResult();
    void FlowAmbassadorReward();
    void FlowClubTourRankReward();
    void FlowComebackUser();
    void FlowWelcomeMission();
    void FlowPersonalShop(ePersonalShopType type);

    void AttendanceReceiveCallback(const ParameterArray& results);
    void MissionUpdateCallBack(const ParameterArray& results);
    void SeasonResultCallBack(const ParameterArray& results, int popupState);

    // Opens a step's popup; a popup that cannot be opened yet (no template) logs and moves on.
    void OpenStepPopup(eUIPopup popup, ParameterArray param, bool recorded);
    // Called right after a step's request is queued: when its answer never reaches the step
    // (the request layer dropped it with its error popup), the queue moves on once that popup
    // has closed. `answered` is set by the step's callback. Called with null by a step whose
    // callback came after its own error notice: the queue moves on at once with no common popup
    // up, else once it has closed.
    void MoveOnWhenDropped(std::shared_ptr<bool> answered);
    // The step's callback, marking its answer as arrived; dropped when the page is gone.
    std::function<void(const ParameterArray&)> StepAnswer(
        const std::shared_ptr<bool>& answered,
        void (MainLobbyFlowManager::*handler)(const ParameterArray&));

    std::deque<FlowData> flowDataQueue;
    engine::Ref<UIMainLobby> mainLobby;
    // The game's reset empties the queue: the page lingers until the scene has changed, and a
    // step waiting out the reset's own notice would go on without a session.
    engine::Connection endOnReset;
};
