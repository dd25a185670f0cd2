#pragma once
// The cached player state for the whole run: the only store features read player data from.
//
// Life: created on first use and ready at once (its creation hook runs Init). Every login starts
// with Init (a fresh account record, empty inventories, a fresh story record); the game reset runs
// Clear. What neither empties stays until the next login's answers overwrite it. Main thread only.
//
// Only the state the running code reads is here so far; the rest of the store comes with the
// player-data subsystem.

#include <boost/json/fwd.hpp>
#include <cstdint>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include <tsl/ordered_map.h>

#include "academy/ServerCardData.h"
#include "academy/ServerTempleGirlData.h"
#include "core/MonoSingleton.h"
#include "core/ServerAssetBundleSizeData.h"
#include "core/eAssetBundleType.h"
#include "engine/math.h"
#include "missions/ServerVipData.h"
#include "net/RecvGetComebackUser.h"
#include "player/PlayerData.h"
#include "player/ServerClubData.h"
#include "player/ServerContentsLimitData.h"
#include "player/ServerDiaryRewardData.h"
#include "player/ServerFashionWeekData.h"
#include "player/ServerJourneyData.h"
#include "player/ServerMailItemData.h"
#include "player/ServerWearData.h"
#include "player/eLimitedContents.h"
#include "player/eUserItemType.h"
#include "player/eWearType.h"
#include "tutorial/ServerTutorialData.h"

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
    // Fills the account record from the text of the session answer's "user" object
    // (PlayerData::Init).
    void InitMyAccount(const std::string& text);
    tsl::ordered_map<int, ServerWearData> ServerWearDataDict;  // owned wears by wear id
    tsl::ordered_map<int, ServerItemData> ServerItemDataDict;  // owned items by item id
    // Owned skill cards by their server id; filled from the server's answers.
    tsl::ordered_map<std::uint64_t, ServerCardData> serverCardDic;
    // Whether the player owns the wear or item: a record with a count above 0. Props are not
    // kept here yet, so a prop reads as not owned.
    bool IsHaveUserItem(eUserItemType type, int id) const;
    // Stores an owned wear record: an existing wear keeps its favorite_yn and is replaced, a new
    // one is added with favorite_yn "N".
    void RefreshWearItem(const ServerWearData& data);
    // The wears of the set's non-empty slots, in slot order, that the player has a record of
    // (whatever its count); empty for a set not in the set table.
    std::vector<int> SetCollectionCompleteWear(int setId) const;

    // ---- display ----
    // The colour of each wear attribute, indexed by attribute id - 1 (ids 1 to 10).
    std::vector<engine::Color> eTypeColor = DefaultTypeColors();
    static std::vector<engine::Color> DefaultTypeColors();

    // The worn set the dress room edits: wear type -> wear id (0 for an empty slot).
    tsl::ordered_map<eWearType, int> wearCurrentDic;

    // ---- story ----
    ServerJourneyData serverJourneyData;
    // Stores the player's record of the chapter "chapter_id" of a chapter answer, creating it
    // (with no stages) when missing; nothing for the theatre chapter (700000). "badges",
    // "current_stage_num", "current_sub_stage_num", "last_stage_id", "cleared_yn" and "is_open"
    // are required and "chapter_num" is taken when present. With `setLastChapter` the chapter
    // becomes the last chapter. A record without a readable id or with a required key missing
    // writes an error line and changes nothing.
    void SetServerChapterData(const boost::json::value& chapter, bool setLastChapter);
    // Stores each stage of a JSON array under `chapterId`, or, with 0, under the chapter the
    // stage table names for it; stages of the theatre chapter are skipped, and so is a stage
    // whose chapter has no record yet (with an error line). A missing stage record is created;
    // is_open, played_yn, recharge_cnt, play_cnt, best_clear_star and bonus_soul_cnt are taken.
    void SetServerStageData(const boost::json::value& stages, int chapterId);

    // ---- mail ----
    std::map<std::uint64_t, ServerMailItemData> serverSystemMailItemDataDic;

    // ---- diary, club, fashion week ----
    std::vector<ServerDiaryRewardData> diaryRewardDataList;
    ServerClubData serverClubData;
    ServerFashionWeekData ServerFashionWeekData_;

    // ---- VIP, returning player, chat ----
    ServerVipData serverVipData;
    RecvGetComebackUser serverComebackUserData;
    std::set<int> serverChatEmoticonData;  // the chat emoticons the player owns

    // ---- temple girls ----
    // Girl id -> the player's state of her; a girl without an entry counts as locked.
    tsl::ordered_map<int, ServerTempleGirlData> serverTempleGirlDataDic;

    // ---- content gates ----
    // The player's unlock records, by content; kept through Init and Clear until the next
    // login's fill replaces them.
    std::map<eLimitedContents, ServerContentsLimitData> LimitedContentsServerData;
    // Whether the content is locked for the player: its contents_limit row has a non-zero
    // limit_type and the unlock record of the row's contents_type is not open (a content without
    // a record counts as locked: the server sends one per row). A content without a row writes
    // "can not found id : <name>" to the error log and is not locked.
    bool IsLimitedContent(eLimitedContents type) const;

    // ---- tutorials ----
    // The server's tutorial progress, by tutorial id.
    std::map<int, ServerTutorialData> serverTutorialDataDic;

    // ---- asset packages ----
    std::map<eAssetBundleType, ServerAssetBundleSizeData> serverAssetbundleSizeDataDic;
    // Replaces the package sizes from the text of the size answer's "msg" (a JSON array): each
    // element's "id" and "d_type" read leniently, "f_type" as text, "size" as an unsigned
    // 64-bit number; an element of d_type 1 is kept under the first kind, in enum order, whose
    // name equals f_type in any letter case (a later one of the same kind replaces it), every
    // other element is dropped. A text that is no JSON array leaves the sizes empty.
    void InitAssetBundleSizeData(const std::string& loaddata);

protected:
    void Awake() override;
    void OnDestroy() override;
};
