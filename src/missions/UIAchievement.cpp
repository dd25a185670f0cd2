#include "missions/UIAchievement.h"

#include "core/Utils.h"
#include "player/DataManager.h"
#include "tables/TableManager.h"

int UIAchievement::GetProcessivity(int type) {
    const auto& stored = DataManager::Instance().achievementServerDataDic;
    int rows = 0;
    int done = 0;
    for (const auto& [id, row] : TableManager::Instance().achievementDataDic) {
        if (static_cast<int>(row.GetGroup()) != type) {
            continue;
        }
        ++rows;
        const auto record = stored.find(id);
        if (record != stored.end() && Utils::ConvertYN(record->second.achieved_yn)) {
            ++done;
        }
    }
    if (rows == 0) {
        return 0;
    }
    // Single precision, as the percent shown beside the stars is computed in the game.
    return static_cast<int>(static_cast<float>(done) / static_cast<float>(rows) * 100.0f);
}

engine::Color UIAchievement::GetAchievementColor(int type) {
    switch (type) {
        case 1: return Utils::HexToColor("5b5ba9");
        case 2: return Utils::HexToColor("a9825b");
        case 3: return Utils::HexToColor("a95b5b");
        case 4: return Utils::HexToColor("5ba970");
        case 5: return Utils::HexToColor("895ba9");
        case 6: return Utils::HexToColor("5b9da9");
        default: return engine::Color{1.0f, 1.0f, 1.0f, 1.0f};
    }
}
