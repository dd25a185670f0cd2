#include "player/LocalSaveData.h"

#include <algorithm>
#include <filesystem>
#include <functional>
#include <memory>
#include <system_error>
#include <vector>

#include <boost/json.hpp>

#include "core/TolerantConverters.h"
#include "core/Utils.h"
#include "core/UtilsFileQueue.h"
#include "engine/disk_writer.h"
#include "engine/json_record_rows.h"
#include "engine/log.h"
#include "engine/workers.h"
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

// A share of a long cache's text is at least this many rows: below it, handing it to a worker
// and waking one costs more than it saves, so a cache of fewer than twice as many is made on the
// writer's thread alone.
constexpr std::size_t kRowsPerTextShare = 2048;

// One share of a long cache's rows and its text.
struct TextShare {
    std::size_t from = 0;
    std::size_t to = 0;
    std::string text;
    engine::WorkerShare share;
};

// The file's text, as WriteRecordText writes it. A long cache's rows are cut into shares whose
// texts the workers make beside the writer's thread, which makes the first share and any no
// worker has taken, and joins them in order: the text is ready sooner for the encryption after.
template <class T>
std::string CacheText(const CacheFile<T>& file) {
    const std::size_t rows = file.Items.size();
    const std::size_t count =
        std::min(engine::Workers::ThreadCount() + 1, rows / kRowsPerTextShare);
    if (count < 2) {
        return engine::WriteRecordText(file);
    }
    // The text around the rows, from the file without them: the list is its last field, so its
    // rows go between the `[` and the `]}` that close it.
    std::string text = engine::WriteRecordText(CacheFile<T>{file.user_id, {}});
    constexpr std::string_view kClose = "]}";
    text.erase(text.size() - kClose.size());

    auto shares = std::make_shared<std::vector<TextShare>>(count);
    for (std::size_t i = 0; i < count; ++i) {
        (*shares)[i].from = rows * i / count;
        (*shares)[i].to = rows * (i + 1) / count;
    }
    const std::vector<T>& items = file.Items;
    const auto make = [&items](TextShare& share) {
        engine::AppendListRowsText(items, share.from, share.to, share.text);
    };
    // Queued together, in order, ahead of every waiting job. A job that starts after this thread
    // has made its share and gone on finds it taken and never reads the rows, which may be gone
    // by then; one that takes it is waited for here.
    std::vector<std::function<void()>> jobs;
    for (std::size_t i = 1; i < count; ++i) {
        jobs.emplace_back([shares, i, make] {
            TextShare& share = (*shares)[i];
            share.share.DoOnWorker([&] { make(share); });
        });
    }
    engine::Workers::RunNext(std::move(jobs));
    // The first share, no worker's, straight into the text; the others joined after it.
    engine::AppendListRowsText(items, (*shares)[0].from, (*shares)[0].to, text);
    std::size_t size = text.size() + kClose.size();
    for (std::size_t i = 1; i < count; ++i) {
        TextShare& share = (*shares)[i];
        share.share.DoOrAwait([&] { make(share); });
        size += share.text.size();
    }
    text.reserve(size);
    for (std::size_t i = 1; i < count; ++i) {
        text += (*shares)[i].text;
    }
    text += kClose;
    return text;
}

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
        [file = std::move(file)] { return CacheText(file); },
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
