#include "player/LocalSaveData.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <filesystem>
#include <functional>
#include <limits>
#include <memory>
#include <mutex>
#include <string_view>
#include <system_error>
#include <thread>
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
// its own. Its rows stay as they were: the next rewrite overwrites each in place, where a cleared
// vector would have every row made again before it is filled.
template <class T>
class KeptRows {
public:
    static std::vector<T> Take() {
        Slot& slot = TheSlot();
        const std::lock_guard lock(slot.mutex);
        return std::exchange(slot.rows, {});
    }
    static void GiveBack(std::vector<T>&& rows) {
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

// A cache's rows, filled on the frame while the writer's thread already makes the first ones'
// text: the write is queued before the rows are gathered, and the frame says how many rows are
// filled as it goes. Gathering ten thousand rows takes the frame about a third of a millisecond,
// which the writer otherwise waited for before it could start. The vector is sized before the
// write is queued and not resized until the writer gives it back, so the rows the writer reads
// are rows the frame no longer touches, and no vector changes its size under it.
template <class T>
class GatheredRows {
public:
    GatheredRows(std::string userId, std::size_t count)
        : user_id(std::move(userId)), rows(KeptRows<T>::Take()), count_(count) {
        rows.resize(count);
    }
    GatheredRows(const GatheredRows&) = delete;
    GatheredRows& operator=(const GatheredRows&) = delete;

    const std::string user_id;
    std::vector<T> rows;

    // From the frame: rows [0, count) are filled. Said every kRowsPerSaying rows.
    static constexpr std::size_t kRowsPerSaying = 128;
    void Filled(std::size_t count) { ready_.store(count, std::memory_order_release); }
    // From the frame, once: every row is filled, or (`whole` false) no more will be.
    void Done(bool whole) {
        {
            const std::lock_guard lock(mutex_);
            // Not rows.size(): the writer may be giving the rows back by now.
            ready_.store(whole ? count_ : kAbandoned, std::memory_order_release);
        }
        done_.notify_all();
    }
    // Until rows [0, count) are filled; false when the frame gave up first. The frame fills rows
    // far faster than they are made into text, so a reader rarely waits; one that does watches
    // for a while before it sleeps, as a reader put to sleep waits for a core again once woken.
    bool WaitFor(std::size_t count) {
        std::size_t ready = ready_.load(std::memory_order_acquire);
        if (ready < count) {
            const auto until = std::chrono::steady_clock::now() + std::chrono::microseconds(200);
            while (ready < count && std::chrono::steady_clock::now() < until) {
                std::this_thread::yield();
                ready = ready_.load(std::memory_order_acquire);
            }
        }
        if (ready < count) {
            std::unique_lock lock(mutex_);
            done_.wait(lock, [&] {
                ready = ready_.load(std::memory_order_acquire);
                return ready >= count;
            });
        }
        return ready != kAbandoned;
    }

private:
    static constexpr std::size_t kAbandoned = std::numeric_limits<std::size_t>::max();
    const std::size_t count_;
    std::atomic<std::size_t> ready_{0};
    std::mutex mutex_;  // for a reader that sleeps until Done
    std::condition_variable done_;
};

// Fills a cache's rows on the frame, in the map's order, saying how many as it goes, and says
// the gathering is over however it ends.
template <class T, class Map, class Fill>
void Gather(GatheredRows<T>& gathered, const Map& map, Fill&& fill) {
    bool whole = false;
    struct Over {
        GatheredRows<T>& gathered;
        bool& whole;
        ~Over() { gathered.Done(whole); }
    } over{gathered, whole};
    std::size_t filled = 0;
    for (const auto& [key, value] : map) {
        fill(gathered.rows[filled], key, value);
        if (++filled % GatheredRows<T>::kRowsPerSaying == 0) {
            gathered.Filled(filled);
        }
    }
    whole = true;
}

// The texts of a long cache's shares, kept by the thread that makes them (the disk writer's).
thread_local std::vector<std::string> t_shareTexts;

// One share of a long cache's rows and its text.
struct TextShare {
    std::size_t from = 0;
    std::size_t to = 0;
    std::string text;
    bool made = false;  // its rows were there to be made
    engine::WorkerShare share;
};

// The file's text, as WriteRecordText writes it, handed to `part` in order, each share's rows
// taken as the frame has filled them. A long cache's rows are cut into shares whose texts the
// workers make beside the writer's thread, which makes the first share and any no worker has
// taken; each share goes to `part` (the encryption) as soon as it is its turn, so the text is
// never joined into one copy.
template <class T>
bool CacheText(GatheredRows<T>& gathered, const std::function<bool(std::string_view)>& part) {
    const std::vector<T>& items = gathered.rows;
    const std::size_t rows = items.size();
    // The text around the rows, from the file without them: the list is its last field, so its
    // rows go between the `[` and the `]}` that close it. The first share's rows follow it.
    constexpr std::string_view kClose = "]}";
    const auto textBefore = [&gathered, kClose](std::string& text) {
        text.append(engine::WriteRecordText(CacheFile<T>{gathered.user_id, {}}));
        text.erase(text.size() - kClose.size());
    };
    if (rows < kRowsOfSharedText) {
        std::string text;
        textBefore(text);
        if (!gathered.WaitFor(rows)) {
            return false;
        }
        engine::AppendListRowsText(items, 0, rows, text);
        text.append(kClose);
        return part(text);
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
    std::string& text = (*shares)[0].text;
    textBefore(text);
    // False once the frame gave up gathering: what is made stops there.
    const auto make = [&gathered, &items](TextShare& share) {
        if (!gathered.WaitFor(share.to)) {
            return false;
        }
        engine::AppendListRowsText(items, share.from, share.to, share.text);
        return true;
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
            share.share.DoOnWorker([&] { share.made = make(share); });
        });
    }
    engine::Workers::RunNext(std::move(jobs), engine::Workers::Wake::Chained);
    // The first share, no worker's, straight after the text before the rows.
    bool going = make((*shares)[0]) && part(text);
    t_shareTexts[0].swap(text);
    for (std::size_t i = 1; i < count; ++i) {
        TextShare& share = (*shares)[i];
        share.share.DoOrAwait([&] { share.made = going && make(share); });
        going = going && share.made && part(share.text);
        // No worker touches a share's text once it is done or taken.
        t_shareTexts[i].swap(share.text);
    }
    return going && part(kClose);
}

// Queues the cache's rewrite, then fills its rows from `map` (see GatheredRows) with `fill`.
template <class T, class Map, class Fill>
bool Save(const char* fileName, const std::string& userId, const Map& map, Fill&& fill) {
    const std::string folder = LocalSaveData::FolderPath();
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    if (error) {
        engine::Log::Error(kTag, "cannot create " + folder + " : " + error.message());
        return false;
    }
    auto gathered = std::make_shared<GatheredRows<T>>(userId, map.size());
    // A cache is rewritten after every change and runs to megabytes: the frame only gathers its
    // records, and the disk writer turns them into text, encrypts and writes them, over the
    // cache's kept spare copy so no write pays for freeing the megabytes it replaces. Its readers
    // settle the file and read it whole on the main thread, never holding it open across a write.
    Utils::QueueStringFileWithEncriptInParts(
        LocalSaveData::FilePath(fileName),
        [gathered](const std::function<bool(std::string_view)>& part) {
            const bool made = CacheText(*gathered, part);
            // Every row is filled, or the frame gave up, once the text is made or stopped.
            static_cast<void>(gathered->WaitFor(gathered->rows.size()));
            KeptRows<T>::GiveBack(std::move(gathered->rows));
            return made;
        },
        engine::AtomicWrite::KeepSpare);
    Gather(*gathered, map, std::forward<Fill>(fill));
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
    return Save<WearData>(WEARDATA_FILENAME, userId, wears,
                          [](WearData& row, int wearId, const ServerWearData& wear) {
                              row.id = wear.id;
                              row.wear_id = wearId;
                              row.cnt = wear.cnt;
                              row.new_mark.clear();
                              row.favorite_yn = wear.favorite_yn;
                          });
}

bool LocalSaveData::SaveLocalUserItem(const tsl::ordered_map<int, ServerItemData>& items,
                                      const std::string& userId) const {
    return Save<ItemData>(ITEMDATA_FILENAME, userId, items,
                          [](ItemData& row, int itemId, const ServerItemData& item) {
                              row = ItemData{itemId, item.cnt};
                          });
}

bool LocalSaveData::SaveLocalUserSkillCard(
    const tsl::ordered_map<std::uint64_t, ServerCardData>& cards, const std::string& userId) const {
    return Save<SkillCardData>(
        SKILLCARDDATA_FILENAME, userId, cards,
        [](SkillCardData& row, std::uint64_t id, const ServerCardData& card) {
            row = SkillCardData{id, card.card_id, card.level};
        });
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
