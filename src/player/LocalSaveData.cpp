#include "player/LocalSaveData.h"

#include <filesystem>
#include <system_error>

#include <boost/json.hpp>

#include "core/TolerantConverters.h"
#include "core/Utils.h"
#include "core/UtilsFileQueue.h"
#include "engine/disk_writer.h"
#include "engine/log.h"
#include "player/InventoryChecksum.h"

namespace {

constexpr const char* kTag = "LocalSaveData";

// The file's whole content before encryption.
template <class T>
struct CacheFile {
    std::string user_id;
    std::vector<T> Items;
    BOOST_DESCRIBE_CLASS(CacheFile, (), (user_id, Items), (), ())
};

template <class T>
bool Save(const char* fileName, CacheFile<T>&& file) {
    const std::string folder = LocalSaveData::FolderPath();
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    if (error) {
        engine::Log::Error(kTag, "cannot create " + folder + " : " + error.message());
        return false;
    }
    // A cache is rewritten after every change and runs to megabytes: the frame only gathers its
    // records, and the disk writer turns them into text, encrypts and writes them, over the
    // cache's kept spare copy so no write pays for freeing the megabytes it replaces. Its readers
    // settle the file and read it whole on the main thread, never holding it open across a write.
    Utils::QueueStringFileWithEncript(
        LocalSaveData::FilePath(fileName),
        [file = std::move(file)] { return engine::WriteRecordText(file); },
        engine::AtomicWrite::KeepSpare);
    return true;
}

// `what` names the cache in the error lines: "wear", "item", "skill card".
template <class T>
std::vector<T> Parse(std::string_view text, std::string_view userId, const char* what) {
    if (text.empty()) {
        return {};
    }
    engine::JsonParser parser(text.size() + 1024);
    const boost::json::value* json = parser.Parse(text);
    const boost::json::object* object = json != nullptr ? json->if_object() : nullptr;
    const boost::json::value* items = object != nullptr ? object->if_contains("Items") : nullptr;
    CacheFile<T> file;
    if (items == nullptr || !items->is_array() || !ReadGameRecord(*json, file)) {
        engine::Log::Error(kTag, std::string("Local save data error : ") + what);
        return {};
    }
    if (file.user_id != userId) {
        engine::Log::Warning(kTag, std::string("Local save data of another account : ") + what);
        return {};
    }
    return std::move(file.Items);
}

template <class T>
std::vector<T> Load(const char* fileName, const std::string& userId, const char* what) {
    const std::string path = LocalSaveData::FilePath(fileName);
    // A first write still on its way to the disk is the cache.
    engine::DiskWriter::Settle(path);
    std::error_code error;
    if (!std::filesystem::exists(path, error)) {
        return {};
    }
    return Parse<T>(Utils::ReadStringFileWithDecript(path), userId, what);
}

}  // namespace

std::string LocalSaveData::FolderPath() {
    return Utils::PersistentDataPath() + "/Json";
}

std::string LocalSaveData::FilePath(const char* fileName) {
    return FolderPath() + "/" + fileName;
}

bool LocalSaveData::SaveLocalUserWear(const tsl::ordered_map<int, ServerWearData>& wears,
                                      const std::string& userId) const {
    CacheFile<WearData> file{userId, {}};
    file.Items.reserve(wears.size());
    for (const auto& [wearId, wear] : wears) {
        WearData& row = file.Items.emplace_back();
        row.id = wear.id;
        row.wear_id = wearId;
        row.cnt = wear.cnt;
        row.favorite_yn = wear.favorite_yn;
    }
    return Save(WEARDATA_FILENAME, std::move(file));
}

bool LocalSaveData::SaveLocalUserItem(const tsl::ordered_map<int, ServerItemData>& items,
                                      const std::string& userId) const {
    CacheFile<ItemData> file{userId, {}};
    file.Items.reserve(items.size());
    for (const auto& [itemId, item] : items) {
        file.Items.push_back(ItemData{itemId, item.cnt});
    }
    return Save(ITEMDATA_FILENAME, std::move(file));
}

bool LocalSaveData::SaveLocalUserSkillCard(
    const tsl::ordered_map<std::uint64_t, ServerCardData>& cards, const std::string& userId) const {
    CacheFile<SkillCardData> file{userId, {}};
    file.Items.reserve(cards.size());
    for (const auto& [id, card] : cards) {
        file.Items.push_back(SkillCardData{id, card.card_id, card.level});
    }
    return Save(SKILLCARDDATA_FILENAME, std::move(file));
}

std::vector<LocalSaveData::WearData> LocalSaveData::LoadLocalUserWear(
    const std::string& userId) const {
    return Load<WearData>(WEARDATA_FILENAME, userId, "wear");
}

std::vector<LocalSaveData::ItemData> LocalSaveData::LoadLocalUserItem(
    const std::string& userId) const {
    return Load<ItemData>(ITEMDATA_FILENAME, userId, "item");
}

std::vector<LocalSaveData::SkillCardData> LocalSaveData::LoadLocalSkillCard(
    const std::string& userId) const {
    return Load<SkillCardData>(SKILLCARDDATA_FILENAME, userId, "skill card");
}

std::vector<LocalSaveData::WearData> LocalSaveData::ParseWearCache(std::string_view text,
                                                                   std::string_view userId) {
    return Parse<WearData>(text, userId, "wear");
}

std::vector<LocalSaveData::ItemData> LocalSaveData::ParseItemCache(std::string_view text,
                                                                   std::string_view userId) {
    return Parse<ItemData>(text, userId, "item");
}

std::vector<LocalSaveData::SkillCardData> LocalSaveData::ParseSkillCardCache(
    std::string_view text, std::string_view userId) {
    return Parse<SkillCardData>(text, userId, "skill card");
}

std::int64_t LocalSaveData::CalcCheckSumWear(const std::vector<WearData>& list) {
    std::int64_t sum = 0;
    for (const WearData& wear : list) {
        sum = InventoryChecksum::Add(
            sum, InventoryChecksum::WearTerm(wear.wear_id, wear.cnt, wear.favorite_yn));
    }
    engine::Log::Warning(kTag, "CalcCheckSumWear : " + std::to_string(sum));
    return sum;
}

std::int64_t LocalSaveData::CalcCheckSumItem(const std::vector<ItemData>& list) {
    std::int64_t sum = 0;
    for (const ItemData& item : list) {
        sum = InventoryChecksum::Add(sum, InventoryChecksum::ItemTerm(item.item_id, item.cnt));
    }
    engine::Log::Warning(kTag, "CalcCheckSumItem : " + std::to_string(sum));
    return sum;
}

std::int64_t LocalSaveData::CalcCheckSumSkillCard(const std::vector<SkillCardData>& list) {
    std::int64_t sum = 0;
    for (const SkillCardData& card : list) {
        sum = InventoryChecksum::Add(sum, InventoryChecksum::SkillCardTerm(card.id, card.level));
    }
    return sum;
}
