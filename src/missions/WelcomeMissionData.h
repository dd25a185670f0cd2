#pragma once
// The welcome-mission popup's parameter, kept across the reopenings that follow claims.

struct WelcomeMissionPopupData {
    int currDay = -1;  // -1: the current day
    bool isMainlobbyFlow = false;
};
