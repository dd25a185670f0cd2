#pragma once
// The cached player state for the whole run: the only store features read player data from.
//
// Life: created on first use and ready at once (its creation hook runs Init). Every login starts
// with Init (a fresh account record, empty inventories, a fresh story record); the game reset runs
// Clear. What neither empties stays until the next login's answers overwrite it. Main thread only.
//
// Only the state the running code reads is here so far; the rest of the store comes with the
// player-data subsystem.

#include <memory>
#include <set>

#include <tsl/ordered_map.h>

#include "core/MonoSingleton.h"
#include "missions/ServerVipData.h"
#include "net/RecvGetComebackUser.h"
#include "player/PlayerData.h"
#include "player/ServerJourneyData.h"
#include "player/ServerWearData.h"

class DataManager : public MonoSingleton<DataManager> {
public:
    // Writes "DataManager Init", replaces the account record and the story record by fresh ones
    // and empties the owned wears and items.
    void Init() override;
    // Empties the owned wears and items and the chat emoticons, and drops the returning-player
    // record's payload.
    void Clear() override;

    // ---- account and inventory ----
    // The account record; never null once the manager exists.
    std::shared_ptr<PlayerData> m_cMyInfo = std::make_shared<PlayerData>();
    tsl::ordered_map<int, ServerWearData> ServerWearDataDict;  // owned wears by wear id
    tsl::ordered_map<int, ServerItemData> ServerItemDataDict;  // owned items by item id

    // ---- story ----
    ServerJourneyData serverJourneyData;

    // ---- VIP, returning player, chat ----
    ServerVipData serverVipData;
    RecvGetComebackUser serverComebackUserData;
    std::set<int> serverChatEmoticonData;  // the chat emoticons the player owns

protected:
    void Awake() override;
    void OnDestroy() override;
};
