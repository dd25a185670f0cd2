#include "player/LocalSaveData.h"

#include <algorithm>
#include <filesystem>
#include <functional>
#include <memory>
#include <mutex>
#include <string_view>
#include <system_error>
#include <utility>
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

// A long cache's text is made in shares of about this many rows on the workers, beside the
// writer's thread, which encrypts them in turn. The encryption is one chain that thread runs
// alone, the longest step of a rewrite, and it starts only once the first share's text is made:
// the writer makes a short one itself, and the workers keep a few short shares ahead of it (a
// share takes about half as long to make as to encrypt). With shares of a quarter of the rows,
// the writer made 2,500 rows before its first encryption.
constexpr std::size_t kRowsPerTextShare = 512;
constexpr std::size_t kRowsOfFirstShare = 128;
// Below this, handing shares to the workers and waking them costs more than it saves: the whole
// text is made on the writer's thread.
constexpr std::size_t kRowsOfSharedText = kRowsOfFirstShare + 2 * kRowsPerTextShare;

// A cache is rewritten after every change, and at ten thousand wears its rows and its text are
// each most of a megabyte. Made afresh, each rewrite faults their pages in (the rows on the frame)
// and unmaps them again on the writer's thread, which costs about as much as making them; so
// the memory of the last rewrite is kept for the next, as the file keeps its spare copy.

// The vector a cache's rows were gathered in last, taken on the frame and given back by the
// writer once their text is made. A rewrite that finds it taken (another still queued) makes
// its own.
template <class T>
class KeptRows {
public:
    static std::vector<T> Take() {
        Slot& slot = TheSlot();
        const std::lock_guard lock(slot.mutex);
        return std::exchange(slot.rows, {});
    }
    static void GiveBack(std::vector<T>&& rows) {
        rows.clear();
        Slot& slot = TheSlot();
        const std::lock_guard lock(slot.mutex);
        if (rows.capacity() > slot.rows.capacity()) {
            slot.rows.swap(rows);
        }
    }

private:
    struct Slot {
        std::mutex mutex;
        std::vector<T> rows;
    };
    static Slot& TheSlot() {
        static Slot slot;
        return slot;
    }
};

// The texts of a long cache's shares, kept by the thread that makes them (the disk writer's).
thread_local std::vector<std::string> t_shareTexts;

// One share of a long cache's rows and its text.
struct TextShare {
    std::size_t from = 0;
    std::size_t to = 0;
    std::string text;
    engine::WorkerShare share;
};

// The file's text, as WriteRecordText writes it, handed to `part` in order. A long cache's rows
// are cut into shares whose texts the workers make beside the writer's thread, which makes the
// first share and any no worker has taken; each share goes to `part` (the encryption) as soon as
// it is its turn, so the text is never joined into one copy.
template <class T>
bool CacheText(const CacheFile<T>& file, const std::function<bool(std::string_view)>& part) {
    const std::size_t rows = file.Items.size();
    if (rows < kRowsOfSharedText) {
        return part(engine::WriteRecordText(file));
    }
    // The first share, then the rest cut evenly into shares of about kRowsPerTextShare.
    const std::size_t later =
        (rows - kRowsOfFirstShare + kRowsPerTextShare / 2) / kRowsPerTextShare;
    const std::size_t count = 1 + later;
    auto shares = std::make_shared<std::vector<TextShare>>(count);
    if (t_shareTexts.size() < count) {
        t_shareTexts.resize(count);
    }
    (*shares)[0].to = kRowsOfFirstShare;
    for (std::size_t i = 1; i < count; ++i) {
        (*shares)[i].from = kRowsOfFirstShare + (rows - kRowsOfFirstShare) * (i - 1) / later;
        (*shares)[i].to = kRowsOfFirstShare + (rows - kRowsOfFirstShare) * i / later;
    }
    for (std::size_t i = 0; i < count; ++i) {
        (*shares)[i].text.swap(t_shareTexts[i]);
        (*shares)[i].text.clear();
    }
    // The text around the rows, from the file without them: the list is its last field, so its
    // rows go between the `[` and the `]}` that close it. The first share's rows follow it.
    std::string& text = (*shares)[0].text;
    text.append(engine::WriteRecordText(CacheFile<T>{file.user_id, {}}));  // into the kept memory
    constexpr std::string_view kClose = "]}";
    text.erase(text.size() - kClose.size());
    const std::vector<T>& items = file.Items;
    const auto make = [&items](TextShare& share) {
        engine::AppendListRowsText(items, share.from, share.to, share.text);
    };
    // Queued together, in order, ahead of every waiting job. A job that starts after this thread
    // has made its share and gone on finds it taken and never reads the rows, which may be gone
    // by then; one that takes it is waited for here, even when the text stops early. The workers
    // wake one another: waking all six from here cost this thread 0.15 to 0.4 ms before its
    // first share, while the first share takes a hundredth of that.
    std::vector<std::function<void()>> jobs;
    for (std::size_t i = 1; i < count; ++i) {
        jobs.emplace_back([shares, i, make] {
            TextShare& share = (*shares)[i];
            share.share.DoOnWorker([&] { make(share); });
        });
    }
    engine::Workers::RunNext(std::move(jobs), engine::Workers::Wake::Chained);
    // The first share, no worker's, straight after the text before the rows.
    engine::AppendListRowsText(items, (*shares)[0].from, (*shares)[0].to, text);
    bool going = part(text);
    t_shareTexts[0].swap(text);
    for (std::size_t i = 1; i < count; ++i) {
        TextShare& share = (*shares)[i];
        share.share.DoOrAwait([&] {
            if (going) {
                make(share);
            }
        });
        going = going && part(share.text);
        // No worker touches a share's text once it is done or taken.
        t_shareTexts[i].swap(share.text);
    }
    return going && part(kClose);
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
    Utils::QueueStringFileWithEncriptInParts(
        LocalSaveData::FilePath(fileName),
        [file = std::move(file)](const std::function<bool(std::string_view)>& part) mutable {
            const bool made = CacheText(file, part);
            KeptRows<T>::GiveBack(std::move(file.Items));
            return made;
        },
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
    CacheFile<WearData> file{userId, KeptRows<WearData>::Take()};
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
    CacheFile<ItemData> file{userId, KeptRows<ItemData>::Take()};
    file.Items.reserve(items.size());
    for (const auto& [itemId, item] : items) {
        file.Items.push_back(ItemData{itemId, item.cnt});
    }
    return Save(ITEMDATA_FILENAME, std::move(file));
}

bool LocalSaveData::SaveLocalUserSkillCard(
    const tsl::ordered_map<std::uint64_t, ServerCardData>& cards, const std::string& userId) const {
    CacheFile<SkillCardData> file{userId, KeptRows<SkillCardData>::Take()};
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
