// The inventory caches' readers over the decrypted text of a cache file. A cache of one account
// reads as empty for any other; the file path (encrypt, write, read, decrypt) reads what the text
// reader reads; and records read for the account, written back by the cache's own writer, read
// back the same (the writer keys them by id, so only a list without repeated ids can round-trip).

#include <cstdint>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include <boost/json.hpp>

#include "core/Utils.h"
#include "engine/crypto.h"
#include "engine/json_record.h"
#include "fuzz_target.h"
#include "player/LocalSaveData.h"
#include "support/targets.h"
#include "support/world.h"

namespace fuzz {

namespace {

constexpr std::string_view kAccount = "fuzz-account";
constexpr std::string_view kOtherAccount = "fuzz-other-account";

template <class T>
std::string TextOf(const std::vector<T>& records) {
    return boost::json::serialize(engine::WriteRecord(records));
}

template <class Id, class T>
bool UniqueIds(const std::vector<T>& records, Id T::*id) {
    std::set<Id> seen;
    for (const T& record : records) {
        if (!seen.insert(record.*id).second) {
            return false;
        }
    }
    return true;
}

// One kind of cache: its reader, its file reader, and its writer fed from the records read.
template <class T, class Parse, class Load, class SaveBack>
void CheckKind(std::string_view text, const char* kind, const char* fileName, Parse parse,
               Load load, SaveBack saveBack) {
    const std::string what = std::string(kind) + " cache";
    const std::vector<T> mine = parse(text, kAccount);
    Require(mine.empty() || parse(text, kOtherAccount).empty(),
            "a " + what + " of one account reads as empty for another");

    const LocalSaveData store;
    const std::string path = LocalSaveData::FilePath(fileName);
    Require(Utils::SaveStringFileWithEncript(path, text), "the " + what + " file is written");
    // Decrypting mends bytes that are no UTF-8 into U+FFFD, which the text reader never sees:
    // only a well-formed text must read the same both ways.
    if (engine::Utf8::IsValid(text)) {
        Require(TextOf(load(store, std::string(kAccount))) == TextOf(mine),
                "the " + what + " file reads what its text reads");
    }

    if (saveBack(store, mine)) {
        Require(TextOf(load(store, std::string(kAccount))) == TextOf(mine),
                "records of the " + what + " written back read back the same");
    }
}

}  // namespace

void SetUpInventoryCache() {
    SetUpWorld();
    std::filesystem::create_directories(LocalSaveData::FolderPath());
}

void OneInventoryCache(Bytes input) {
    // A cache file outside the run's own folder is shared with every other process that writes
    // one, and reads back whatever the last of them wrote.
    Require(std::filesystem::path(LocalSaveData::FolderPath()).parent_path() == Folder(),
            "the caches are written in the run's own folder");
    const std::string_view text = Text(input);
    const std::string account(kAccount);
    using Store = const LocalSaveData&;

    CheckKind<LocalSaveData::WearData>(
        text, "wear", LocalSaveData::WEARDATA_FILENAME, &LocalSaveData::ParseWearCache,
        [](Store store, const std::string& id) { return store.LoadLocalUserWear(id); },
        [&](Store store, const std::vector<LocalSaveData::WearData>& records) {
            if (!UniqueIds(records, &LocalSaveData::WearData::wear_id)) {
                return false;
            }
            // The writer leaves new_mark empty whatever was read, so only such records compare.
            tsl::ordered_map<int, ServerWearData> wears;
            for (const LocalSaveData::WearData& wear : records) {
                if (!wear.new_mark.empty()) {
                    return false;
                }
                wears[wear.wear_id] =
                    ServerWearData{wear.wear_id, wear.cnt, account, wear.id, wear.favorite_yn};
            }
            return store.SaveLocalUserWear(wears, account);
        });

    CheckKind<LocalSaveData::ItemData>(
        text, "item", LocalSaveData::ITEMDATA_FILENAME, &LocalSaveData::ParseItemCache,
        [](Store store, const std::string& id) { return store.LoadLocalUserItem(id); },
        [&](Store store, const std::vector<LocalSaveData::ItemData>& records) {
            if (!UniqueIds(records, &LocalSaveData::ItemData::item_id)) {
                return false;
            }
            tsl::ordered_map<int, ServerItemData> items;
            for (const LocalSaveData::ItemData& item : records) {
                items[item.item_id] = ServerItemData{item.item_id, item.cnt, account};
            }
            return store.SaveLocalUserItem(items, account);
        });

    CheckKind<LocalSaveData::SkillCardData>(
        text, "skill card", LocalSaveData::SKILLCARDDATA_FILENAME,
        &LocalSaveData::ParseSkillCardCache,
        [](Store store, const std::string& id) { return store.LoadLocalSkillCard(id); },
        [&](Store store, const std::vector<LocalSaveData::SkillCardData>& records) {
            if (!UniqueIds(records, &LocalSaveData::SkillCardData::id)) {
                return false;
            }
            tsl::ordered_map<std::uint64_t, ServerCardData> cards;
            for (const LocalSaveData::SkillCardData& card : records) {
                cards[card.id] = ServerCardData{card.id, account, card.card_id, card.level};
            }
            return store.SaveLocalUserSkillCard(cards, account);
        });
}

}  // namespace fuzz
