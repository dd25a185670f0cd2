// The loading pass, the local table file reader, the derived tables, the loader of the files that
// are never read and the loaders of the notices and the constants.

#include <sys/stat.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/JsonHelper.h"
#include "core/Utils.h"
#include "engine/dispatch.h"
#include "engine/settings_store.h"
#include "engine/workers.h"
#include "tables/DT_Constants.h"
#include "tables/KoreanTextSink.h"
#include "tables/TableLoading.h"
#include "tables/TableManager.h"

namespace {

constexpr std::string_view kTag = "TableManager";
// How many files past the one being loaded the workers read ahead: the whole pass. While one
// worker reads the text table, which is most of the bytes, the others read every other file, so
// no frame waits for a worker that has just been woken; all tables together are small beside
// the game's memory, and in a first load there is nothing held twice.
constexpr std::size_t kFilesReadAhead = 256;
// A file this large on disk is started ahead of the files queued before it: read in its turn, at
// the end of the queue, it would keep one worker busy long after the others had run out of work.
constexpr std::uintmax_t kStartedFirstBytes = 64 * 1024;
// How long a file waits for a worker before the pass reads it itself: far longer than a worker
// on a busy machine takes to come to it. A file read here costs its frame what the workers spare
// it (the text table alone, several milliseconds), and leaves the pass's critical path on this
// thread while the workers idle.
constexpr std::chrono::milliseconds kUnstartedAfter{250};
// How long a frame of the pass spends reading queued files itself while it waits for one: the
// frame stays short, and the pass comes back to it at once.
constexpr std::chrono::microseconds kReadHereAFrame{1000};
// A table text in an error line is cut to this many bytes: the whole of a large table would
// drown the log and says nothing more.
constexpr std::size_t kLoggedTextBytes = 512;

// A large table's rows are read in pieces of about this many bytes, a few a worker at most.
constexpr std::size_t kRowPieceBytes = 64 * 1024;
constexpr std::size_t kRowPiecesPerThread = 2;

std::string LoggedText(const std::string& text) {
    if (text.size() <= kLoggedTextBytes) {
        return text;
    }
    return text.substr(0, kLoggedTextBytes) + "… (" + std::to_string(text.size()) + " bytes)";
}

}  // namespace

// `table` belongs to whichever thread claims the slot first, a worker or the main thread; a
// worker's stays its own until it sets `done`, which the main thread then reads.
struct TableManager::PrefetchSlot {
    PreparedTable table;
    Preparer prepare = nullptr;
    std::atomic<bool> claimed{false};
    std::atomic<bool> done{false};  // `table` is filled; set by the thread that filled it
    // Set by the main thread when the pass can go no further until this one is done: only then
    // does the worker that finishes it post, to end the frame loop's wait. A file finished while
    // the pass files others posts nothing, and no frame runs only to find it.
    std::atomic<bool> awaited{false};
    std::chrono::steady_clock::time_point queued = std::chrono::steady_clock::now();

    // Long enough unclaimed that no worker is likely to come to it soon.
    bool Unstarted() const { return std::chrono::steady_clock::now() - queued > kUnstartedAfter; }

    // On a worker: reads the file unless another thread claimed it first, and has its result
    // taken in on the main thread.
    static void PrepareOnWorker(const std::shared_ptr<PrefetchSlot>& slot, bool large = false) {
        if (slot->claimed.exchange(true)) {
            return;
        }
        slot->table.large = large;
        slot->Prepare();
        // Paired with the main thread's store of `awaited` and load of `done` (both in the same
        // single order): either it sees this one done, or this worker sees it awaited.
        slot->done.store(true);
        if (slot->awaited.load()) {
            engine::Dispatcher::Post([] {});  // nothing to run: the frame takes the file up
        }
    }

    // On a worker: has the largest of `slots` read first, the largest ahead of the others; each
    // one's own job, when a worker comes to it, finds it claimed and is done.
    static void StartLargestFirst(const std::vector<std::shared_ptr<PrefetchSlot>>& slots) {
        std::vector<std::pair<std::uintmax_t, std::shared_ptr<PrefetchSlot>>> large;
        // One path text for all, each file's name written over the last one's; asked of the
        // system as text: a path object splits it into components, several allocations a file.
        std::string path = Utils::PathForDocumentsFile("Table/");
        const std::size_t folder = path.size();
        for (const std::shared_ptr<PrefetchSlot>& slot : slots) {
            path.resize(folder);
            path += slot->table.fileName;
            struct stat status {};
            if (::stat(path.c_str(), &status) == 0 && S_ISREG(status.st_mode) &&
                static_cast<std::uintmax_t>(status.st_size) >= kStartedFirstBytes) {
                large.emplace_back(static_cast<std::uintmax_t>(status.st_size), slot);
            }
        }
        std::ranges::sort(large, {}, &decltype(large)::value_type::first);
        // Each goes ahead of every job waiting, so the largest, queued last, is started first.
        for (auto& [bytes, slot] : large) {
            engine::Workers::RunNext([slot = std::move(slot)] { PrepareOnWorker(slot, true); });
        }
    }

    // On the pass's own thread, while it waits for `awaited`: reads the slots of `slots` from
    // `to` back to `from` that no worker has claimed and that are small on disk, until a frame's
    // share of time is spent or `awaited` is done; `to` is left at the last slot looked at. A
    // large file is left to the workers, which start it ahead of the others: read here, it
    // would hold up the frame. False when there was nothing left to read.
    static bool ReadQueuedHere(const std::vector<std::shared_ptr<PrefetchSlot>>& slots,
                               std::size_t from, std::size_t& to, const PrefetchSlot& awaited) {
        const auto start = std::chrono::steady_clock::now();
        std::string path = Utils::PathForDocumentsFile("Table/");
        const std::size_t folder = path.size();
        bool read = false;
        while (to > from) {
            if (read && (awaited.done.load() ||
                         std::chrono::steady_clock::now() - start >= kReadHereAFrame)) {
                return true;
            }
            const std::shared_ptr<PrefetchSlot>& slot = slots[--to];
            if (slot == nullptr || slot->claimed.load()) {
                continue;
            }
            path.resize(folder);
            path += slot->table.fileName;
            struct stat status {};
            if (::stat(path.c_str(), &status) == 0 &&
                static_cast<std::uintmax_t>(status.st_size) >= kStartedFirstBytes) {
                continue;
            }
            if (!slot->claimed.exchange(true)) {
                slot->Prepare();
                slot->done.store(true);
                read = true;
            }
        }
        return read;
    }

    // Fills `table` on the calling thread, its lines captured.
    void Prepare() {
        {
            engine::LogCapture capture;
            try {
                std::optional<table_loading::LargeRead> large;
                if (table.large) {
                    large.emplace();
                }
                prepare(table);
            } catch (...) {
                // The loader reads the file itself and meets the failure where it always did.
                table.rows.reset();
                table.aside.reset();
                table.rowType = nullptr;
            }
            table.lines = capture.Take();
        }
        if (table.rowType == nullptr) {
            table.lines.clear();
        }
    }
};

namespace table_loading {

std::vector<std::size_t> ArrayPieceStarts(std::string_view text, std::size_t pieces) {
    const auto blank = [](char c) { return c == ' ' || c == '\n' || c == '\r' || c == '\t'; };
    std::vector<std::size_t> starts;
    for (std::size_t i = 1; i < pieces; ++i) {
        std::size_t at = std::max(text.size() * i / pieces, starts.empty() ? 1 : starts.back());
        while ((at = text.find(',', at)) != std::string_view::npos) {
            std::size_t before = at;
            while (before > 0 && blank(text[before - 1])) {
                --before;
            }
            std::size_t after = at + 1;
            while (after < text.size() && blank(text[after])) {
                ++after;
            }
            if (before > 0 && text[before - 1] == '}' && after < text.size() &&
                text[after] == '{') {
                break;
            }
            ++at;
        }
        if (at == std::string_view::npos) {
            break;
        }
        starts.push_back(at + 1);
    }
    return starts;
}

std::size_t RowPiecesFor(std::size_t bytes) {
    return std::min(kRowPiecesPerThread * engine::Workers::ThreadCount(),
                    bytes / kRowPieceBytes + 1);
}

bool ReadPieces(std::string_view text, const std::vector<std::size_t>& starts,
                const PieceReader& read) {
    struct Piece {
        engine::WorkerShare share;
        std::vector<engine::LogCapture::Line> lines;
        bool whole = false;
    };
    // Shared with the pieces' jobs, which may start after this thread read their pieces itself
    // and returned: they then find them taken and touch nothing else.
    auto pieces = std::make_shared<std::vector<Piece>>(starts.size() + 1);
    const auto readPiece = [&](std::size_t i) {
        Piece& piece = (*pieces)[i];
        const std::size_t begin = i == 0 ? 0 : starts[i - 1];
        // A piece ends before the comma its successor starts after.
        const std::size_t end = i < starts.size() ? starts[i] - 1 : text.size();
        // The thread's own buffer, kept between pieces; the whole text is in another.
        thread_local std::string pieceText;
        pieceText.clear();
        if (i > 0) {
            pieceText.push_back('[');
        }
        pieceText.append(text.substr(begin, end - begin));
        if (i < starts.size()) {
            pieceText.push_back(']');
        }
        engine::LogCapture capture;
        try {
            piece.whole = read(i, pieceText);
        } catch (...) {
            piece.whole = false;  // the whole read meets the failure where it always did
        }
        piece.lines = capture.Take();
    };
    // Ahead of the files queued, as the text table's pieces are: read by this thread alone, a
    // large table's rows were the last to be done in the pass, long after the files queued
    // behind them. This thread reads from the last piece back while the workers take the first
    // ones as they finish what they were reading.
    {
        std::vector<std::function<void()>> jobs;
        jobs.reserve(pieces->size());
        for (std::size_t i = 0; i < pieces->size(); ++i) {
            jobs.emplace_back([pieces, i, readPiece = &readPiece] {
                (*pieces)[i].share.DoOnWorker([&] { (*readPiece)(i); });
            });
        }
        engine::Workers::RunNext(std::move(jobs));
    }
    for (std::size_t i = pieces->size(); i-- > 0;) {
        (*pieces)[i].share.TryDo([&] { readPiece(i); });
    }
    bool whole = true;
    for (std::size_t i = 0; i < pieces->size(); ++i) {
        // Every piece is waited for, whole or not: each views the text.
        (*pieces)[i].share.DoOrAwait([&] { readPiece(i); });
        whole = whole && (*pieces)[i].whole;
    }
    if (!whole) {
        return false;
    }
    for (const Piece& piece : *pieces) {
        engine::LogCapture::Replay(piece.lines);
    }
    return true;
}

namespace {

thread_local bool t_largeRead = false;

}  // namespace

LargeRead::LargeRead() : outer_(t_largeRead) {
    t_largeRead = true;
}

LargeRead::~LargeRead() {
    t_largeRead = outer_;
}

bool LargeRead::Held() {
    return t_largeRead;
}

}  // namespace table_loading

engine::Routine TableManager::LoadTables() {
    // The pass's files, in its order. A copy: the registry may be rebuilt while the pass is under
    // way (a check run beside it is a caller's fault, but must not invalidate this walk).
    std::vector<std::string> names;
    for (const std::string_view group : kGroupOrder) {
        const auto files = dicTableName.find(std::string(group));
        if (files != dicTableName.end()) {
            names.insert(names.end(), files->second.begin(), files->second.end());
        }
    }
    // Whatever way the pass ends, stopped included, no later read takes what it prepared.
    struct ForgetPrepared {
        std::shared_ptr<PrefetchSlot>& prepared;
        ~ForgetPrepared() { prepared.reset(); }
    };
    const ForgetPrepared forget{prepared_};
    // Workers read the next files while the frames take up the ones before them; a frame only
    // hands a finished file to its loader, and waits for the next frame while it is not done.
    std::vector<std::shared_ptr<PrefetchSlot>> slots(names.size());
    std::size_t queued = 0;
    // The files from here on have been looked at by the frames that read queued files
    // themselves, which go from the last one back.
    std::size_t lookedAtFrom = 0;
    for (std::size_t next = 0; next < names.size(); ++next) {
        const std::string& fileName = names[next];
        engine::Routine loader = MakeLoader(fileName);
        if (!loader.Valid()) {
            engine::Log::Error(kTag, "no loader for " + fileName);
            continue;
        }
        {
            // A file is taken up when the pass comes to it, and one it waits for posts: the
            // others' ends need not each run a frame. Held past the batch, which queues them.
            const engine::Workers::Quiet quiet;
            // One wake-up for the lot, not one per file, and of one worker, which wakes the
            // others from its own core: woken at once, on a busy machine they all waited on this
            // thread's core, and this thread behind them.
            const engine::Workers::Batch batch(engine::Workers::Wake::Chained);
            if (queued < names.size() && queued <= next + kFilesReadAhead) {
                // First of the batch, so the workers come to it before the files: the sizes are
                // looked up on a worker, not in this frame. It is handed over with the files, and
                // so sees them all. Queued on its own ahead of the batch, its wake-up could hand
                // this thread's core to the worker it woke, and on a busy machine the files then
                // waited for this thread's next turn on a core, milliseconds later.
                auto fresh = std::make_shared<std::vector<std::shared_ptr<PrefetchSlot>>>();
                engine::Workers::Run([fresh] {
                    if (fresh->size() > 1) {
                        PrefetchSlot::StartLargestFirst(*fresh);
                    }
                });
                for (; queued < names.size() && queued <= next + kFilesReadAhead; ++queued) {
                    slots[queued] = Prefetch(names[queued]);
                    if (slots[queued] != nullptr) {
                        fresh->push_back(slots[queued]);
                    }
                }
                lookedAtFrom = queued;
            }
        }
        // A file no worker has started by its second frame, and for a while, is read here after
        // all, as it would be without workers: a machine with no core to spare loads at the pace
        // it always did. The while matters where frames come faster than a worker wakes.
        for (int waited = 0; slots[next] != nullptr && !slots[next]->done.load(); ++waited) {
            if (waited > 0 && slots[next]->Unstarted() && !slots[next]->claimed.exchange(true)) {
                slots[next]->Prepare();
                slots[next]->done.store(true);
                break;
            }
            // The frame would only wait: it reads the small files queued last instead, which the
            // workers would come to last. While the text table, first of the pass, kept every
            // worker busy for milliseconds, this thread sat idle, and the files behind it were
            // read only after. Back at the next frame, to keep each one short.
            if (lookedAtFrom > next + 1 &&
                PrefetchSlot::ReadQueuedHere(slots, next + 1, lookedAtFrom, *slots[next])) {
                co_await engine::NextFrame{};
                continue;
            }
            slots[next]->awaited.store(true);
            if (slots[next]->done.load()) {
                break;  // done before the worker could see it awaited
            }
            // Until the worker's post, a frame finds nothing new here: the frame loop may sleep.
            const engine::Workers::Awaiting awaiting;
            co_await engine::NextFrame{};
        }
        prepared_ = std::move(slots[next]);
        co_await std::move(loader);
        // A filled container the loader swapped in left the old rows in the slot. They are
        // freed once the pass is done: freeing the last load's tables (the text table's alone
        // are tens of thousands of strings) is a good share of the workers' time, and every
        // worker is wanted for the files still to read.
        if (prepared_ != nullptr) {
            retired_.push_back(std::move(prepared_));
        }
    }
    InitReconstructedTable();
    HideLoginProgressBar();
    isCompletedLoad = true;
    ReleaseRetired();
}

std::shared_ptr<TableManager::PrefetchSlot> TableManager::Prefetch(
    const std::string& fileName) const {
    const TableFile* row = FindTableFile(fileName);
    if (row == nullptr || row->read.prepare == nullptr) {
        return nullptr;
    }
    auto slot = std::make_shared<PrefetchSlot>();
    slot->table.fileName = fileName;
    slot->table.languageCode = CurrentLanguageCode();
    slot->table.koreanKnown = !KoreanTextSink::Target().empty();
    slot->prepare = row->read.prepare;
    engine::Workers::Run([slot] { PrefetchSlot::PrepareOnWorker(slot); });
    return slot;
}

TableManager::PreparedTable* TableManager::PreparedFor(const std::string& fileName) {
    if (prepared_ == nullptr || !prepared_->done.load(std::memory_order_acquire)) {
        return nullptr;
    }
    PreparedTable& table = prepared_->table;
    if (table.rowType == nullptr || table.fileName != fileName) {
        return nullptr;
    }
    return &table;
}

void TableManager::ReleaseRetired() {
    if (!retired_.empty()) {
        engine::Workers::Run([retired = std::move(retired_)] {});
        retired_.clear();
    }
}

void* TableManager::TakePrepared(const std::string& fileName, const std::type_info& type) {
    PreparedTable* prepared = PreparedFor(fileName);
    if (prepared == nullptr) {
        return nullptr;
    }
    PreparedTable& table = *prepared;
    if (*table.rowType != type) {
        // The registry names another record than the loader reads, a fault of the build: the
        // loader's own read still serves it, and the line makes it seen.
        engine::Log::Error(kTag, fileName + " was read ahead as rows of another record");
        table.rowType = nullptr;
        return nullptr;
    }
    table.rowType = nullptr;  // handed over once
    engine::LogCapture::Replay(table.lines);
    return table.rows.get();
}

engine::JsonParser& TableManager::WorkerParser() {
    // Its texts are table files, made valid UTF-8 as they are decrypted.
    thread_local engine::JsonParser parser{256 * 1024, engine::JsonParser::Texts::ValidUtf8};
    return parser;
}

std::string& TableManager::TableTextBuffer() {
    thread_local std::string text;
    return text;
}

engine::Routine TableManager::LoadMinigameTable() {
    for (const char* fileName :
         {"reward_table.json", "download_reward.json", "brand_client.json"}) {
        co_await MakeLoader(fileName);
    }
}

void TableManager::InitReconstructedTable() {
    CreateUsingMakingWearDic();
}

void TableManager::CreateUsingMakingWearDic() {
    usingMakingWearDic.clear();
    const auto mark = [this](int wearId, eUsingMakingWear flag) {
        usingMakingWearDic.try_emplace(wearId, eUsingMakingWear::none).first.value() |= flag;
    };
    for (const auto& [designId, recipe] : wearCraftMaterialDic) {
        for (const int material :
             {recipe.material_wear_id_1, recipe.material_wear_id_2, recipe.material_wear_id_3}) {
            if (material > 0) {
                mark(material, eUsingMakingWear::craft);
            }
        }
    }
    for (const auto& [designWearId, recipe] : clothReformDataDic) {
        mark(recipe.wear_id, eUsingMakingWear::reform);
    }
    for (const auto& [designWearId, recipe] : jangWorkshopDataDic) {
        mark(recipe.wear_id, eUsingMakingWear::workshop);
    }
}

bool TableManager::ReadLocalTableText(const std::string& fileName, std::string& text) {
    Utils::ReadStringFileWithDecript("Table/" + fileName, text);
    // White space after the value is allowed; the array test then sees the closing bracket.
    JsonHelper::DropTrailingWhiteSpace(text);
    if (text.empty()) {
        engine::Log::Error(kTag, fileName + " file is not exist or empty.");
        return false;
    }
    engine::Log::Debug(kTag, fileName);
    return true;
}

std::string TableManager::RecordTypeName(const std::type_info& type) {
    std::string name = monosingleton_detail::ReadableTypeName(type);
    // The records live in the domain structs TableManager derives from ("StoryTables::…").
    const std::size_t scope = name.find("Tables::");
    if (scope != std::string::npos && name.find("::") == scope + 6) {
        name.replace(0, scope + 8, "TableManager::");
    }
    return name;
}

void TableManager::LogUnreadableArray(const std::string& wrappedText, const std::string& typeName) {
    engine::Log::Error(kTag, "?? : " + LoggedText(wrappedText));
    engine::Log::Error(kTag, typeName);
}

void TableManager::LogNotARecord(const std::string& fileName, const std::string& typeName) {
    engine::Log::Error(kTag, fileName + " is not a record of " + typeName);
}

void TableManager::LogRepeatedKey(const std::string& fileName, std::int64_t key) {
    engine::Log::Error(kTag, fileName + " has same key : " + std::to_string(key));
}

engine::Routine TableManager::LoadNothing(std::string /*_fileName*/) {
    co_await engine::NextFrame{};
}

engine::Routine TableManager::Load_notice(std::string /*_fileName*/, std::vector<NoticeData> rows) {
    noticeDataList.clear();
    const bool firstLoad = engine::Settings::GetInt("NOTICEINIT", 1) == 1;
    for (NoticeData& notice : rows) {
        if (firstLoad) {
            engine::Settings::SetInt("Notice" + std::to_string(notice.id), 1);
        }
        noticeDataList.push_back(std::move(notice));
    }
    engine::Settings::SetInt("NOTICEINIT", 0);
    std::stable_sort(
        noticeDataList.begin(), noticeDataList.end(),
        [](const NoticeData& a, const NoticeData& b) { return a.show_sequence < b.show_sequence; });
    co_await engine::NextFrame{};
}

engine::Routine TableManager::Load_constlist(std::string /*_fileName*/,
                                             std::vector<DT_Constants::Node> rows) {
    DT_Constants constants;
    for (DT_Constants::Node& node : rows) {
        constants.commons.push_back(std::move(node));
        co_await engine::NextFrame{};
    }
    constants.MappingToConstants();
    co_await engine::NextFrame{};
}
