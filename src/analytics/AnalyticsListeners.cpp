/*
 * Connects signals of the game, network and player code to the analytics, so those layers need not
 * call it themselves. Handlers keep no state: they pass the signal's arguments on, or pick the
 * analytics call that matches the request.
 */
#include "analytics/AnalyticsListeners.h"

#include <string>

#include "analytics/AnalyticsTool.h"
#include "analytics/FirebaseLogManager.h"
#include "core/GameManager.h"
#include "net/NetworkManager.h"
#include "net/RequestEvents.h"
#include "player/PlayerData.h"

namespace {

// Requests without a case here are ignored, so a newly tracked one needs its own case.
void OnRequestSucceeded(eRequestEvent event) {
    switch (event) {
        case eRequestEvent::FashionAcademyPlay:
            AnalyticsTool::FashionAcademyPlay();
            break;
        case eRequestEvent::FashionAcademyRecharge:
            AnalyticsTool::FashionAcademyRecharge();
            break;
        case eRequestEvent::BingoAllCompleteReward:
            AnalyticsTool::BingoAllCompleteReward();
            break;
    }
}

}  // namespace

// Appends to the caller's list without checking for earlier connections; a second call would
// connect every handler again.
void RegisterAnalyticsListeners(std::vector<engine::Connection>& kept) {
    kept.push_back(
        GameManager::ClearOnReset<FirebaseLogManager>(GameManager::eResetTurn::FirebaseLog));
    // The signal carries no amount, so each firing is recorded as one heart.
    kept.push_back(GameManager::HeartRegenerated().Connect(
        [] { FirebaseLogManager::Instance().OnRechargeHeart(1); }));
    kept.push_back(RequestEvents::InstantFinishPaid().Connect(
        [](eInstantFinish kind, int freeSapphire, int inappSapphire) {
            FirebaseLogManager::Instance().CheckInstantFinishPaid(kind, freeSapphire,
                                                                  inappSapphire);
        }));
    kept.push_back(NetworkManager::SignedUp().Connect(
        [](const std::string& platform, const std::string& userId) {
            AnalyticsTool::SignUp(platform, userId);
        }));
    kept.push_back(RequestEvents::Succeeded().Connect(&OnRequestSucceeded));
    kept.push_back(PlayerData::GoodsChanged().Connect([](bool spent, int rewardType, int count) {
        AnalyticsTool::Goods(spent, rewardType, count);
    }));
}
