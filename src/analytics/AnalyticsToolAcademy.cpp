// The fashion academy's analytics events.

#include "analytics/AnalyticsTool.h"

void AnalyticsTool::FashionAcademyPlay() {
    LogCustomEvent("fashionacademy_play", {});
}

void AnalyticsTool::FashionAcademyRecharge() {
    LogCustomEvent("fashionacademy_recharge", {});
}
