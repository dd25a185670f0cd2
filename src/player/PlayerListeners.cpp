/*
 * Ties the player's state to the core and the tables: DataManager joins the game's reset, and the
 * account and the temple girl buff are lent out for reading. The link and the lambda keep no
 * account data of their own; they ask DataManager at each call, so a record replaced later is
 * picked up without registering again.
 */
#include "player/PlayerListeners.h"

#include <algorithm>

#include "core/GameManager.h"
#include "core/PlayerLink.h"
#include "core/ServerLink.h"
#include "core/TimeManager.h"
#include "player/DataManager.h"
#include "tables/TempleGirlBuff.h"

namespace {

// What the game manager and the resource manager ask of the account.
class DataManagerLink final : public PlayerLink {
public:
    const std::string& UserId() const override {
        return DataManager::Instance().m_cMyInfo->user_id;
    }

    void AddPlayTimeSinceLogin() override {
        DataManager* data = DataManager::IsExist();
        if (data == nullptr || !data->m_cMyInfo) {
            return;
        }
        PlayerData& info = *data->m_cMyInfo;
        // Summed in 64 bits because two large int values could overflow before std::min applies
        // the cap.
        const long long sum =
            static_cast<long long>(info.total_play_time) + TimeManager::Instance().totalPlayTime();
        info.total_play_time =
            static_cast<int>(std::min<long long>(sum, ServerLink::kMaxTotalPlayTime));
    }

    int OpenedChapter() const override { return DataManager::Instance().GetOpenedChapter(); }
};

}  // namespace

void RegisterPlayerListeners(std::vector<engine::Connection>& kept) {
    kept.push_back(GameManager::ClearOnReset<DataManager>(GameManager::eResetTurn::Data));
    static DataManagerLink link;
    PlayerLink::Register(link);
    TempleGirlBuff::Register(
        [](int buff) { return DataManager::Instance().GetTempleGirlBuff(buff); });
}
