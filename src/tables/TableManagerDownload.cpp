// Table versions, the size query, the download of changed groups and the unpacking of their
// archives into the data folder.

#include <algorithm>
#include <atomic>
#include <chrono>
#include <charconv>
#include <cstddef>
#include <filesystem>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <system_error>
#include <utility>
#include <vector>

#include <boost/json/object.hpp>
#include <boost/json/string.hpp>
#include <boost/json/value.hpp>

#include "core/ServerLink.h"
#include "core/TolerantConverters.h"
#include "core/Utils.h"
#include "core/UtilsFileQueue.h"
#include "engine/archive.h"
#include "engine/data_folder.h"
#include "engine/disk_writer.h"
#include "engine/dispatch.h"
#include "engine/log_capture.h"
#include "engine/object.h"
#include "engine/json_record.h"
#include "engine/settings_store.h"
#include "engine/web_request.h"
#include "engine/workers.h"
#include "tables/TableArchivePassword.h"
#include "tables/TableLoading.h"
#include "tables/TableManager.h"

namespace fs = std::filesystem;

namespace {

constexpr std::string_view kTag = "TableManager";
// Banner entries are copied through a buffer of this size.
constexpr std::size_t kCopyBufferBytes = 2048;
// How many entries past the one being stored the workers read ahead: enough to keep every worker
// busy, and only a few tables held in memory at a time.
constexpr std::size_t kEntriesReadAhead = 32;
// How long an entry waits for a worker before the unpacking reads it itself, as it would without
// workers: far longer than a worker on a busy machine takes to come to it, for an entry read here
// costs the frame what a worker spares it.
constexpr std::chrono::milliseconds kUnstartedAfter{250};

bool IsNoticeGroup(std::string_view group) {
    return group == TableManager::NOTICE_TABLE;
}

std::unique_ptr<VersionBase> EmptyVersion(std::string_view group) {
    if (IsNoticeGroup(group)) {
        return std::make_unique<NoticeVersionData>();
    }
    return std::make_unique<VersionData>();
}

// A whole number, or the text of one, as a version's numbers are written.
bool IsWholeNumber(const boost::json::value* value) {
    if (value == nullptr) {
        return false;
    }
    if (JsonInteger<int>(*value)) {
        return true;
    }
    const boost::json::string* text = value->if_string();
    int number = 0;
    return text != nullptr && !text->empty() &&
           std::from_chars(text->data(), text->data() + text->size(), number).ptr ==
               text->data() + text->size();
}

// Whether the JSON names a version of the group's kind. The tolerant reader would take an
// object without the version's keys (an error envelope, a page cut short, keys of another type)
// as version 0.0, which equals a fresh install's missing file: the check would then skip the
// group and the game would run without its tables.
bool NamesVersion(std::string_view group, const boost::json::value& json) {
    const boost::json::object* object = json.if_object();
    if (object == nullptr) {
        return false;
    }
    if (IsNoticeGroup(group)) {
        // A notice version is a text; null is the published "no version".
        const boost::json::value* version = object->if_contains("version");
        return version != nullptr &&
               (version->is_null() || version->is_string() || JsonInteger<int>(*version));
    }
    return IsWholeNumber(object->if_contains("major_version")) &&
           IsWholeNumber(object->if_contains("minor_version"));
}

// The record of a version text, or nothing when the text is not a version record.
std::unique_ptr<VersionBase> ParseVersion(std::string_view group, std::string_view text) {
    engine::JsonParser parser(text.size() + 1024);
    const boost::json::value* json = parser.Parse(text);
    if (json == nullptr || !NamesVersion(group, *json)) {
        return nullptr;
    }
    if (IsNoticeGroup(group)) {
        auto version = std::make_unique<NoticeVersionData>();
        if (!ReadGameRecord(*json, *version)) {
            return nullptr;
        }
        return version;
    }
    auto version = std::make_unique<VersionData>();
    if (!ReadGameRecord(*json, *version)) {
        return nullptr;
    }
    return version;
}

std::string VersionText(const VersionBase* version) {
    if (const auto* notice = dynamic_cast<const NoticeVersionData*>(version)) {
        return engine::WriteRecordText(*notice);
    }
    if (const auto* data = dynamic_cast<const VersionData*>(version)) {
        return engine::WriteRecordText(*data);
    }
    return {};
}

std::string_view Trim(std::string_view text) {
    constexpr std::string_view kBlanks = " \t\r\n\v\f";
    const size_t first = text.find_first_not_of(kBlanks);
    if (first == std::string_view::npos) {
        return {};
    }
    return text.substr(first, text.find_last_not_of(kBlanks) - first + 1);
}

std::string VersionFileName(std::string_view group) {
    return "Table/" + std::string(group) + "_version.json";
}

std::string DataPath(std::string_view folder, std::string_view name = {}) {
    const std::string base = Utils::PersistentDataPath() + "/" + std::string(folder);
    return name.empty() ? base : base + "/" + std::string(name);
}

bool EnsureFolder(const std::string& path) {
    std::error_code error;
    fs::create_directories(path, error);
    if (error) {
        engine::Log::Error(kTag, "cannot create the folder " + path + ": " + error.message());
        return false;
    }
    return true;
}

// A request that did not bring a 2xx answer, as the log and the error flag see it.
std::optional<std::string> RequestError(const engine::WebRequest& request) {
    if (!request.Succeeded()) {
        return std::string(engine::WebRequest::StateName(request.GetState())) +
               (request.ErrorText().empty() ? "" : ": " + request.ErrorText());
    }
    if (request.Status() < 200 || request.Status() >= 300) {
        return "HTTP " + std::to_string(request.Status()) + " " + request.StatusText();
    }
    return std::nullopt;
}

std::optional<std::uint64_t> ContentLength(const engine::WebRequest& request) {
    const std::optional<std::string> header = request.ResponseHeader("Content-Length");
    if (!header) {
        return std::nullopt;
    }
    const std::string_view text = Trim(*header);
    std::uint64_t size = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), size);
    if (text.empty() || error != std::errc() || end != text.data() + text.size()) {
        return std::nullopt;
    }
    return size;
}

// Archive entries become files of one folder: only a plain base name may do that. A name with
// folder parts would write elsewhere (or into a folder that does not exist).
bool IsPlainEntryName(std::string_view name) {
    return !name.empty() && name != "." && name != ".." &&
           name.find_first_of(std::string_view("/\\\0", 3)) == std::string_view::npos;
}

bool EndsWith(std::string_view text, std::string_view suffix) {
    return text.size() >= suffix.size() && text.substr(text.size() - suffix.size()) == suffix;
}

}  // namespace

engine::Routine TableManager::CheckTable() {
    catchedError = false;
    isCompletedLoad = false;
    downloadFileSize = 0;
    downloadSizeUnknown = false;
    dicLocalVersion.clear();
    dicWebVersion.clear();
    for (const std::string_view group : kGroupOrder) {
        dicLocalVersion.insert_or_assign(std::string(group), EmptyVersion(group));
        dicWebVersion.insert_or_assign(std::string(group), EmptyVersion(group));
    }
    EnsureFolder(DataPath("Table"));
    for (const std::string_view group : kGroupOrder) {
        LoadLocalVersion(std::string(group));
    }

    for (const std::string_view group : kGroupOrder) {
        co_await DownloadWebVersion(std::string(group));
        if (catchedError) {
            engine::Log::Error(kTag, "downloading table version is error : " + std::string(group));
            co_return;
        }
    }

    AddUsedClientTable();

    for (const std::string_view group : kGroupOrder) {
        const std::string name(group);
        if (!IsGroupChanged(name)) {
            continue;
        }
        const std::string url = GetTableUrl(name, dicDownloadFileName.at(name));
        auto request = engine::WebRequest::Head(url);
        request->Send();
        co_await engine::WaitFor(request);
        if (const auto error = RequestError(*request)) {
            engine::Log::Error(kTag, "Get File size error : " + url + ", " + *error);
            catchedError = true;
            co_return;
        }
        if (const auto size = ContentLength(*request)) {
            downloadFileSize += *size;
        } else {
            // Counting nothing would make a changed group look current: its stale tables would
            // load as if they were new. Count a byte, so the download runs.
            engine::Log::Warning(kTag, "Get File size unknown : " + url);
            downloadSizeUnknown = true;
            downloadFileSize += 1;
        }
    }
}

void TableManager::LoadLocalVersion(const std::string& group) {
    const std::string text = Utils::ReadStringFileWithDecript(VersionFileName(group));
    if (text.empty()) {
        return;
    }
    auto version = ParseVersion(group, Trim(text));
    if (!version) {
        // Read as no version at all: the group is fetched again and its file rewritten.
        engine::Log::Error(kTag, "local table version is not readable : " + group);
        return;
    }
    dicLocalVersion.insert_or_assign(group, std::move(version));
}

engine::Routine TableManager::DownloadWebVersion(std::string group) {
    const std::string file = IsNoticeGroup(group) ? "notice_version.json" : "version.json";
    const std::string url = ServerLink::Get().TableUri() + "/" + group + "/" + file;
    engine::Log::Info(kTag, "table version uri : " + url);
    auto request = engine::WebRequest::Get(url);
    request->SetHeader("Content-Type", "application/json");
    request->Send();
    co_await engine::WaitFor(request);
    if (const auto error = RequestError(*request)) {
        catchedError = true;
        engine::Log::Error(kTag, *error);
        co_return;
    }
    const std::string_view body = Trim(request->Body());
    if (body.empty()) {
        co_return;
    }
    auto version = ParseVersion(group, body);
    if (!version) {
        // What is published cannot be told, so nothing may be taken as current.
        catchedError = true;
        engine::Log::Error(kTag, "published table version is not readable : " + group);
        co_return;
    }
    dicWebVersion.insert_or_assign(group, std::move(version));
}

std::string TableManager::GetTableUrl(const std::string& group, const std::string& fileName) const {
    std::string prefix = ServerLink::Get().TableUri() + "/" + group + "/";
    if (IsNoticeGroup(group)) {
        static constexpr std::array<std::string_view, 4> kCodes = {"KR", "JP", "SC", "TC"};
        const int language = engine::Settings::GetInt("LanguageID", 0);
        if (language <= 1) {
            prefix += "EN/";
        } else if (language - 2 < static_cast<int>(kCodes.size())) {
            prefix += std::string(kCodes[static_cast<size_t>(language - 2)]) + "/";
        } else {
            // A value with no language name is written as its number, as an enum prints.
            prefix += std::to_string(language) + "/";
        }
    }
    const auto published = dicWebVersion.find(group);
    const std::string version = published != dicWebVersion.end() && published->second
                                    ? published->second->GetVersionUri()
                                    : std::string();
    return prefix + version + fileName;
}

engine::Routine TableManager::DownloadTables() {
    if (dicDownloadFileName.empty()) {
        engine::Log::Error(kTag, "DownloadTables : the version check has not run");
        catchedError = true;
        co_return;
    }
    for (const std::string_view group : kGroupOrder) {
        const std::string name(group);
        if (!IsGroupChanged(name)) {
            continue;
        }
        const auto archiveName = dicDownloadFileName.find(name);
        if (archiveName == dicDownloadFileName.end()) {
            continue;
        }
        const std::string& archive = archiveName->second;
        const std::string url = GetTableUrl(name, archive);
        engine::Log::Info(kTag, "Download Table File Name : " + url);
        if (!EnsureFolder(DataPath("Temp"))) {
            catchedError = true;
            co_return;
        }
        const std::string archivePath = DataPath("Temp", archive);
        auto request = engine::WebRequest::Get(url);
        request->SetHeader("Content-Type", "application/zip");
        request->SetDownloadFile(archivePath);
        request->Send();

        std::uint64_t reported = 0;
        while (!request->IsDone()) {
            ReportDownloadedBytes(request->DownloadedBytes() - reported);
            reported = request->DownloadedBytes();
            co_await engine::NextFrame{};
        }
        if (const auto error = RequestError(*request)) {
            engine::Log::Error(kTag, *error);
            catchedError = true;
            co_return;
        }
        ReportDownloadedBytes(request->DownloadedBytes() - reported);
        co_await SaveZipFileData(archivePath);
        if (catchedError) {
            engine::Log::Error(kTag, "downloading table is error");
            co_return;
        }
    }
    // The unpacked files go to the disk on the engine's writer: a file that could not be written
    // fails the download as it would have in its own frame.
    {
        const engine::DiskWriter::Awaiting awaiting;
        while (engine::DiskWriter::Pending() > 0) {
            co_await engine::NextFrame{};
        }
    }
    // A failed write's report is drained at the start of the next frame.
    co_await engine::NextFrame{};
    if (catchedError) {
        engine::Log::Error(kTag, "downloading table is error");
        co_return;
    }
    // Written only now: a download cut off before this point finds every changed group changed
    // again at the next check and fetches all of them.
    for (const std::string_view group : kGroupOrder) {
        if (IsGroupChanged(std::string(group))) {
            SaveLocalVersion(std::string(group));
        }
    }
    // The download ends with its files on the disk, as when they were written in its frames: a
    // version file removed after it (a language change) must not come back from the queue.
    const engine::DiskWriter::Awaiting awaiting;
    while (engine::DiskWriter::Pending() > 0) {
        co_await engine::NextFrame{};
    }
}

namespace {

// Entries are read, and tables encrypted, on workers ahead of their frames: a table entry's key
// derivation alone takes longer than a frame may. Each job reads one entry through a reader of
// its own kept in the pool here, so a reader is on one thread at a time; nothing here touches the
// engine or the game, and an entry's lines are kept for its frame to write.
struct ArchiveReadAhead {
    enum class Kind { Skipped, Table, Banner };
    struct Entry {
        engine::ZipEntryInfo info;
        Kind kind = Kind::Skipped;
        std::string bytes;    // a table's encrypted text, or a banner's bytes
        std::string failure;  // the error line of an entry that could not be read
        std::vector<engine::LogCapture::Line> lines;
        std::chrono::steady_clock::time_point queued;
        std::atomic<bool> claimed{false};
        std::atomic<bool> done{false};

        // Long enough unclaimed that no worker is likely to come to it soon.
        bool Unstarted() const {
            return std::chrono::steady_clock::now() - queued > kUnstartedAfter;
        }
    };

    ArchiveReadAhead(std::string path, std::string password, std::string bannerFolder)
        : path(std::move(path)),
          password(std::move(password)),
          bannerFolder(std::move(bannerFolder)) {}

    // Opens the archive on a worker: its consistency checks read every entry's header. Once
    // `opened` is set, `entries` is its listing, or `openFailure` says why there is none.
    static void Open(const std::shared_ptr<ArchiveReadAhead>& self) {
        engine::Workers::Run([self] {
            {
                engine::LogCapture capture;
                std::string error;
                std::unique_ptr<engine::ZipReader> reader =
                    engine::ZipReader::Open(self->path, self->password, &error);
                if (reader == nullptr) {
                    self->openFailure = error;
                } else {
                    const std::vector<engine::ZipEntryInfo>& infos = reader->Entries();
                    std::vector<Entry> entries(infos.size());
                    for (std::size_t i = 0; i < infos.size(); ++i) {
                        Entry& entry = entries[i];
                        entry.info = infos[i];
                        entry.kind = !IsPlainEntryName(entry.info.name)     ? Kind::Skipped
                                     : EndsWith(entry.info.name, ".json") ? Kind::Table
                                                                          : Kind::Banner;
                    }
                    self->entries.swap(entries);
                    self->GiveBack(std::move(reader));
                    self->MakeBannerFolder();
                }
                self->openLines = capture.Take();
            }
            self->opened.store(true, std::memory_order_release);
        });
    }

    // Hands the entry to a worker, unless no read is wanted.
    static void Queue(const std::shared_ptr<ArchiveReadAhead>& self, std::size_t index) {
        Entry& entry = self->entries[index];
        if (entry.kind == Kind::Skipped) {
            return;
        }
        entry.queued = std::chrono::steady_clock::now();
        engine::Workers::Run([self, index] {
            Entry& entry = self->entries[index];
            if (!self->abandoned.load() && !entry.claimed.exchange(true)) {
                self->Read(entry);
            }
        });
    }

    // Reads a claimed entry on the calling thread.
    void Read(Entry& entry) {
        {
            engine::LogCapture capture;
            std::string error;
            std::unique_ptr<engine::ZipReader> reader = TakeReader(&error);
            if (reader == nullptr) {
                entry.failure = "cannot read the archive entry " + entry.info.name + ": " + error;
            } else if (entry.kind == Kind::Table) {
                std::optional<std::string> bytes = reader->ReadEntry(entry.info.index, &error);
                if (bytes) {
                    entry.bytes = cipher.Encrypt(*bytes);
                } else {
                    entry.failure =
                        "cannot read the archive entry " + entry.info.name + ": " + error;
                }
            } else {
                ReadBanner(*reader, entry);
            }
            GiveBack(std::move(reader));
            entry.lines = capture.Take();
        }
        entry.done.store(true, std::memory_order_release);
    }

    std::string path;
    std::string password;
    // Made on the worker that opens the archive, when it holds a banner: a folder made in a frame
    // was the slowest frame of the unpacking, the disk's metadata written while the frame waited.
    std::string bannerFolder;
    std::string bannerFolderFailure;  // why it could not be made; read once `opened` is set
    Utils::FileCipher cipher;  // the key is taken here, on the main thread
    std::vector<Entry> entries;
    std::string openFailure;
    std::vector<engine::LogCapture::Line> openLines;
    std::atomic<bool> opened{false};
    std::atomic<bool> abandoned{false};  // the unpacking ended: nothing more is read

    // The archive's readers, once every entry has been read and each reader given back: closed
    // on a worker, as closing each one frees its copy of the listing and its file.
    std::vector<std::unique_ptr<engine::ZipReader>> TakeReaders() {
        const std::lock_guard lock(mutex_);
        return std::move(readers_);
    }

private:
    void MakeBannerFolder() {
        const bool banners = std::ranges::any_of(
            entries, [](const Entry& entry) { return entry.kind == Kind::Banner; });
        std::error_code error;
        if (banners && !fs::create_directories(bannerFolder, error) && error) {
            bannerFolderFailure = error.message();
        }
    }

    std::unique_ptr<engine::ZipReader> TakeReader(std::string* error) {
        {
            const std::lock_guard lock(mutex_);
            if (!readers_.empty()) {
                std::unique_ptr<engine::ZipReader> reader = std::move(readers_.back());
                readers_.pop_back();
                return reader;
            }
        }
        return engine::ZipReader::Open(path, password, error);
    }

    void GiveBack(std::unique_ptr<engine::ZipReader> reader) {
        if (reader != nullptr) {
            const std::lock_guard lock(mutex_);
            readers_.push_back(std::move(reader));
        }
    }

    // A banner is copied through a buffer of its own size, as it always was.
    static void ReadBanner(const engine::ZipReader& reader, Entry& entry) {
        std::string error;
        std::unique_ptr<engine::ZipEntryReader> source = reader.OpenEntry(entry.info.index, &error);
        if (!source) {
            entry.failure = "cannot read the archive entry " + entry.info.name + ": " + error;
            return;
        }
        entry.bytes.reserve(static_cast<std::size_t>(entry.info.size));
        char buffer[kCopyBufferBytes];
        while (true) {
            const std::int64_t count = source->Read(buffer);
            if (count == 0) {
                return;
            }
            if (count < 0) {
                entry.bytes.clear();
                entry.failure =
                    "cannot store the archive entry " + entry.info.name + ": " + source->Error();
                return;
            }
            entry.bytes.append(buffer, static_cast<std::size_t>(count));
        }
    }

    std::mutex mutex_;
    std::vector<std::unique_ptr<engine::ZipReader>> readers_;
};

// The next entries up to the read-ahead window, handed to the workers in one batch. Aside: the
// frames go on while the workers read ahead, and wait for them only while the unpacking waits
// for its entry.
void QueueReadAhead(const std::shared_ptr<ArchiveReadAhead>& ahead, std::size_t& queued,
                    std::size_t next) {
    // Topped up once half the window is taken, not by one entry every frame: each batch takes
    // the pool's lock, which on a busy machine a worker may hold while it waits for a core, and
    // the frame would then wait with it. The frame wakes one worker, which wakes the others: woken
    // all at once, they took the frame's own core as often as not, and the frame waited
    // milliseconds behind them.
    if (queued >= ahead->entries.size() || queued > next + kEntriesReadAhead / 2) {
        return;
    }
    const engine::Workers::Aside aside;
    const engine::Workers::Batch batch(engine::Workers::Wake::Chained);
    for (; queued < ahead->entries.size() && queued <= next + kEntriesReadAhead; ++queued) {
        ArchiveReadAhead::Queue(ahead, queued);
    }
}

// A table goes to the table folder encrypted, a banner to its own folder as it is; false when the
// banner folder cannot be made.
bool StoreArchiveEntry(ArchiveReadAhead::Entry& entry, const std::string& tableFolder,
                       const ArchiveReadAhead& ahead, const std::function<void()>& failed) {
    if (entry.kind == ArchiveReadAhead::Kind::Table) {
        Utils::QueueEncryptedFile(tableFolder + "/" + entry.info.name, std::move(entry.bytes),
                                  failed);
        return true;
    }
    if (!ahead.bannerFolderFailure.empty()) {
        engine::Log::Error(kTag, "cannot create the folder " + ahead.bannerFolder + ": " +
                                     ahead.bannerFolderFailure);
        return false;
    }
    const std::string target = ahead.bannerFolder + "/" + entry.info.name;
    engine::DiskWriter::Queue(
        target, [bytes = std::move(entry.bytes)]() mutable { return std::move(bytes); },
        [target, failed](const std::string& why) {
            engine::Log::Error(kTag, "cannot write " + target + ": " + why);
            failed();
        });
    return true;
}

// Closes the archive's readers and removes the archive on a worker, and the frames go on until it
// is gone: closing the readers (a listing and a file each, one per worker that read) was the
// slowest frame of an archive's unpacking, and an unlink of megabytes frees their blocks on the
// spot, a disk's work a frame should not wait on. The download's next step must not find the
// archive still there.
engine::Routine RemoveArchive(std::string filePath,
                              std::vector<std::unique_ptr<engine::ZipReader>> readers) {
    struct Removal {
        std::string path;
        std::vector<std::unique_ptr<engine::ZipReader>> readers;
        std::error_code error;
        std::atomic<bool> done{false};
    };
    auto removal = std::make_shared<Removal>();
    removal->path = std::move(filePath);
    removal->readers = std::move(readers);
    engine::Workers::Run([removal] {
        removal->readers.clear();
        fs::remove(removal->path, removal->error);
        removal->done.store(true, std::memory_order_release);
        engine::Dispatcher::Post([] {});  // ends the frame loop's wait for it
    });
    while (!removal->done.load(std::memory_order_acquire)) {
        const engine::Workers::Awaiting awaiting;
        co_await engine::NextFrame{};
    }
    if (removal->error) {
        engine::Log::Warning(kTag, "cannot delete the table archive " + removal->path + ": " +
                                       removal->error.message());
    }
}

}  // namespace

engine::Routine TableManager::SaveZipFileData(std::string filePath) {
    auto ahead = std::make_shared<ArchiveReadAhead>(filePath, TableArchivePassword(),
                                                    DataPath("EventBanner"));
    // However the routine ends, the workers read no more of it.
    struct Abandon {
        ArchiveReadAhead& ahead;
        ~Abandon() { ahead.abandoned.store(true); }
    };
    const Abandon abandon{*ahead};
    ArchiveReadAhead::Open(ahead);
    while (!ahead->opened.load(std::memory_order_acquire)) {
        co_await engine::NextFrame{};
    }
    engine::LogCapture::Replay(ahead->openLines);
    if (!ahead->openFailure.empty()) {
        engine::Log::Error(kTag,
                           "cannot open the table archive " + filePath + ": " + ahead->openFailure);
        catchedError = true;
        co_return;
    }
    // A file that cannot be written fails the download, which waits for its writes before it
    // records any version.
    const engine::Ref<TableManager> self(this);
    const std::function<void()> failed = [self] {
        engine::Dispatcher::Post([self] {
            if (self) {
                self->catchedError = true;
            }
        });
    };
    const std::string tableFolder = DataPath("Table");
    std::size_t queued = 0;
    for (std::size_t next = 0; next < ahead->entries.size(); ++next) {
        QueueReadAhead(ahead, queued, next);
        ArchiveReadAhead::Entry& entry = ahead->entries[next];
        if (entry.kind == ArchiveReadAhead::Kind::Skipped) {
            engine::Log::Warning(kTag, "skipped the archive entry " + entry.info.name +
                                           ": only plain file names are stored");
            co_await engine::NextFrame{};
            continue;
        }
        // An entry no worker has started by its second frame, and for a while, is read here after
        // all: a machine with no core to spare unpacks at the pace it always did.
        for (int waited = 0; !entry.done.load(std::memory_order_acquire); ++waited) {
            if (waited > 0 && entry.Unstarted() && !entry.claimed.exchange(true)) {
                ahead->Read(entry);
                break;
            }
            // Until its worker is done, a frame finds nothing new here: the frame loop may sleep.
            const engine::Workers::Awaiting awaiting;
            co_await engine::NextFrame{};
        }
        engine::LogCapture::Replay(entry.lines);
        if (!entry.failure.empty()) {
            engine::Log::Error(kTag, entry.failure);
            catchedError = true;
            co_return;
        }
        if (!StoreArchiveEntry(entry, tableFolder, *ahead, failed)) {
            catchedError = true;
            co_return;
        }
        co_await engine::NextFrame{};
    }
    co_await RemoveArchive(filePath, ahead->TakeReaders());
}

bool TableManager::IsGroupChanged(const std::string& group) const {
    const auto local = dicLocalVersion.find(group);
    const auto published = dicWebVersion.find(group);
    if (local == dicLocalVersion.end() || published == dicWebVersion.end() || !local->second ||
        !published->second) {
        return false;
    }
    return !local->second->IsEqual(*published->second);
}

void TableManager::SaveLocalVersion(const std::string& group) {
    const auto published = dicWebVersion.find(group);
    if (published == dicWebVersion.end() || !published->second) {
        return;
    }
    // Queued behind the download's tables, so no crash leaves a version naming tables that never
    // reached the disk.
    Utils::QueueStringFileWithEncript(Utils::PathForDocumentsFile(VersionFileName(group)),
                                      VersionText(published->second.get()));
}
