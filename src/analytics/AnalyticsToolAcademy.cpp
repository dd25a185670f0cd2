// The analytics events of the contests (story stages, the fashion academy, the fashion week) and
// of the periodic missions.

#include "analytics/AnalyticsTool.h"

void AnalyticsTool::FashionAcademyPlay() {
    LogCustomEvent("fashionacademy_play", {});
}

void AnalyticsTool::FashionAcademyRecharge() {
    LogCustomEvent("fashionacademy_recharge", {});
}

void AnalyticsTool::FashionWeekRegi() {
    LogCustomEvent("fashionweek_regi", {});
}

void AnalyticsTool::FashionWeekVote() {
    LogCustomEvent("fashionweek_vote", {});
}

void AnalyticsTool::Stage(bool isClear, int stageID) {
    LogCustomEvent(isClear ? "stage_clear" : "stage_fail", {{"stage_id", stageID}});
}

void AnalyticsTool::DailyMission(const std::vector<int>& missionID) {
    for (const int id : missionID) {
        LogCustomEvent("daily_mission", {{"mission_id", id}});
    }
}
