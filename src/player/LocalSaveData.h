#pragma once
// The device's copies of the three largest inventories (owned wears, items and skill cards), so a
// login can skip downloading an inventory the device already holds. DataManager owns one instance
// and rewrites a file after every change to its inventory; the login reads them back and asks the
// server, by checksum (player/InventoryChecksum.h), whether each is still current.
//
// Files: <data folder>/Json/wearData.json, itemData.json, skillcardData.json, each the encrypted
// text (Utils::Encrypt) of {"user_id": <account>, "Items": [records]}, records with their fields
// in declaration order. Written atomically: a crash leaves the old file or the new one.
//
// Reading: a missing, empty, undecryptable or unparsable file, and a file written for another
// account, all read as an empty list, which the login takes for "no cache" and downloads that
// inventory. The account check matters because the checksum is 16-bit and collides: without it
// another account's cache could pass the server's check and be taken as this player's.
//
// The Parse* functions are the readers themselves, public so they can be fed any bytes.
// Main thread only. A save gathers the records and hands them to the engine's disk writer, which
// writes the text, encrypts it and replaces the file whole off the frame, in the order asked; a
// load waits for a write of its file still on the way. A save is false only when the folder
// cannot be made; a write that fails later logs its error line then.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include <boost/describe/class.hpp>
#include <tsl/ordered_map.h>

#include "player/ServerWearData.h"
#include "player/state/academy/ServerCardData.h"

class LocalSaveData {
public:
    enum class eType { item = 0, wear = 1, skillcard = 2 };

    struct WearData {
        std::uint64_t id = 0;  // the server's instance id of the owned wear
        int wear_id = 0;
        int cnt = 0;
        std::string new_mark;  // always written empty, ignored when read
        std::string favorite_yn;
    };
    struct ItemData {
        int item_id = 0;
        int cnt = 0;
    };
    struct SkillCardData {
        std::uint64_t id = 0;  // the card's unique id
        int card_id = 0;
        int level = 0;
    };

    static constexpr const char* WEARDATA_FILENAME = "wearData.json";
    static constexpr const char* ITEMDATA_FILENAME = "itemData.json";
    static constexpr const char* SKILLCARDDATA_FILENAME = "skillcardData.json";

    // <data folder>/Json, and a file in it.
    static std::string FolderPath();
    static std::string FilePath(const char* fileName);

    // Write the whole inventory, in the map's order, as the account's cache (see above).
    bool SaveLocalUserWear(const tsl::ordered_map<int, ServerWearData>& wears,
                           const std::string& userId) const;
    bool SaveLocalUserItem(const tsl::ordered_map<int, ServerItemData>& items,
                           const std::string& userId) const;
    bool SaveLocalUserSkillCard(const tsl::ordered_map<std::uint64_t, ServerCardData>& cards,
                                const std::string& userId) const;

    // The account's cached records; empty for no usable cache (see above).
    std::vector<WearData> LoadLocalUserWear(const std::string& userId) const;
    std::vector<ItemData> LoadLocalUserItem(const std::string& userId) const;
    std::vector<SkillCardData> LoadLocalSkillCard(const std::string& userId) const;

    // The readers over the decrypted text of a cache file.
    static std::vector<WearData> ParseWearCache(std::string_view text, std::string_view userId);
    static std::vector<ItemData> ParseItemCache(std::string_view text, std::string_view userId);
    static std::vector<SkillCardData> ParseSkillCardCache(std::string_view text,
                                                          std::string_view userId);

    // The checksums the server compares (player/InventoryChecksum.h). The wear and item ones
    // write "CalcCheckSumWear : <sum>" / "CalcCheckSumItem : <sum>" as a warning line.
    static std::int64_t CalcCheckSumWear(const std::vector<WearData>& list);
    static std::int64_t CalcCheckSumItem(const std::vector<ItemData>& list);
    static std::int64_t CalcCheckSumSkillCard(const std::vector<SkillCardData>& list);
};

BOOST_DESCRIBE_STRUCT(LocalSaveData::WearData, (), (id, wear_id, cnt, new_mark, favorite_yn))
BOOST_DESCRIBE_STRUCT(LocalSaveData::ItemData, (), (item_id, cnt))
BOOST_DESCRIBE_STRUCT(LocalSaveData::SkillCardData, (), (id, card_id, level))
