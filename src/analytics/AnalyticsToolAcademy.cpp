// The analytics events of the contests (story stages, the fashion academy, the fashion week) and
// of the periodic missions.

#include "analytics/AnalyticsTool.h"

void AnalyticsTool::FashionAcademyPlay() {
    SendDirect("fashionacademy_play");
}

void AnalyticsTool::FashionAcademyRecharge() {
    SendDirect("fashionacademy_recharge");
}

void AnalyticsTool::FashionWeekRegi() {
    SendDirect("fashionweek_regi");
}

void AnalyticsTool::FashionWeekVote() {
    SendDirect("fashionweek_vote");
}

void AnalyticsTool::Stage(bool isClear, int stageID) {
    SendDirect(isClear ? "stage_clear" : "stage_fail", "stage_id", stageID);
}

void AnalyticsTool::DailyMission(const std::vector<int>& missionID) {
    for (const int id : missionID) {
        SendDirect("daily_mission", "mission_id", id);
    }
}

void AnalyticsTool::FashionAcademyRescan() {
    SendDirect("fashionacademy_rescan");
}
