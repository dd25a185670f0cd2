#pragma once
// The reward tables the reward-list popup can show.

enum class eRewardListType {
    FashionWeek = 0,
    FashionAcademy = 1,
    Diary = 2,
    ClubAttendance = 3,
    ClubRaidPoint = 4,
};
