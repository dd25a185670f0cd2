// DataManager: the heart maximum and the one-second heart tick on the account record.

#include <algorithm>
#include <climits>
#include <cmath>
#include <string>

#include "core/GameManager.h"
#include "core/SceneBase.h"
#include "core/TimeManager.h"
#include "engine/log.h"
#include "player/DataManager.h"
#include "tables/TableManager.h"

namespace {

// The heart lines keep the tag they have always carried, which the support team reads them by.
constexpr const char* kTag = "GameManager";

// Whole seconds of a span, truncated toward zero and kept in int's range.
int WholeSeconds(double seconds) {
    const double whole = std::trunc(seconds);
    return static_cast<int>(
        std::clamp(whole, static_cast<double>(INT_MIN), static_cast<double>(INT_MAX)));
}

}  // namespace

void DataManager::MaxHeartCountUpdate() {
    const TableManager& tables = TableManager::Instance();
    GameManager& game = GameManager::Instance();
    const int level = m_cMyInfo->level;
    const int vipLevel = serverVipData.level;
    int count = 0;
    if (auto row = tables.heartRechargeDataDic.find(level);
        row != tables.heartRechargeDataDic.end()) {
        count += row->second.heart_cnt;
    } else {
        engine::Log::Error(
            kTag, "MaxHeartCountUpdate : no heart_recharge row for level " + std::to_string(level));
    }
    if (auto row = tables.vipLevelDataDic.find(vipLevel); row != tables.vipLevelDataDic.end()) {
        count += row->second.additional_max_heart_cnt;
    } else {
        engine::Log::Error(
            kTag, "MaxHeartCountUpdate : no vip_level row for level " + std::to_string(vipLevel));
    }
    game.maxHeartCount = count;
}

// A refill time several periods in the past gives one heart per period, each from the old refill
// time, until the maximum is reached or the refill time lies ahead. At the maximum the countdown
// restarts from now.
//
// Written as a loop where each period could be one more tick run at once: the redraws those runs
// would make on their way back leave the top bar as one redraw after the loop does.
void DataManager::HeartRemainTimeTick() {
    GameManager& game = GameManager::Instance();
    PlayerData& info = *m_cMyInfo;
    TimeManager& clock = TimeManager::Instance();
    int regenerated = 0;
    bool counting = false;
    for (;;) {
        const DateTime now = clock.presentServerTime();
        if (info.heart >= game.maxHeartCount) {
            info.heart_remain_time = game.heartRemainTime;
            info.heart_refill_time = now.AddSeconds(game.heartRemainTime);
            break;
        }
        counting = true;
        info.heart_remain_time = WholeSeconds(info.heart_refill_time.SecondsSince(now));
        if (info.heart_remain_time > 0) {
            break;
        }
        info.heart_remain_time = game.heartRemainTime;
        info.heart_refill_time = info.heart_refill_time.AddSeconds(game.heartRemainTime);
        info.heart += 1;
        ++regenerated;
        GameManager::HeartRegenerated().Emit();
    }
    // A full count on the first look restarts the countdown without a redraw.
    if (!counting) {
        return;
    }
    const SceneBase* scene = game.GetCurScene();
    if (scene == nullptr || scene->GetCurSceneType() != eSceneType::MainLobby) {
        return;
    }
    GameManager::heartTicked.Emit(regenerated);
}
