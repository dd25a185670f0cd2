/*
 * Keeps the routing tables, the request record and the connection registries, and turns a request
 * into a Reply. Answer wraps an optional filter around AnswerUnfiltered, which tries handlers,
 * then archives and folders, and ends in 405 or 404. Tables are read under routes_mutex_, but
 * handlers, filters and archive builds run after it is released, on shared or copied data. The
 * record and the session count have their own mutexes, since other threads read them. The
 * connection and session registries have none, so their callers must stay on the server's thread.
 */
#include "devserver/server_core.h"

#include <stdlib.h>

#include <algorithm>
#include <boost/json.hpp>
#include <fstream>
#include <iterator>
#include <system_error>
#include <utility>

#include "devserver/http_connection.h"
#include "devserver/static_files.h"
#include "devserver/ws_connection.h"
#include "engine/archive.h"
#include "engine/data_folder.h"
#include "engine/log.h"

namespace devserver::detail {
namespace {

constexpr std::string_view kTag = "devserver";

// A copy of `from` under `to` whose files hold what `rewrite` gives for each.
bool StageRewritten(const std::filesystem::path& from, const std::filesystem::path& to,
                    const ArchiveRewrite& rewrite, std::string& error) {
    std::error_code failed;
    // A source folder that cannot be opened gives an end iterator and sets `failed`, so the loop
    // is skipped and the check after it reports the error.
    for (auto it = std::filesystem::recursive_directory_iterator(from, failed);
         !failed && it != std::filesystem::recursive_directory_iterator(); it.increment(failed)) {
        // Keeps the tree's shape: `from`/a/b.json is written to `to`/a/b.json.
        const std::filesystem::path target = to / std::filesystem::relative(it->path(), from);
        if (it->is_directory()) {
            std::filesystem::create_directories(target, failed);
            continue;
        }
        if (!it->is_regular_file()) {
            continue;
        }
        std::filesystem::create_directories(target.parent_path(), failed);
        std::ifstream in(it->path(), std::ios::binary);
        std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        // The rewrite gets the bare file name, so a/x.json and b/x.json look alike to it.
        text = rewrite(it->path().filename().string(), std::move(text));
        std::ofstream out(target, std::ios::binary);
        out << text;
        // Reading through istreambuf_iterator does not set the stream's flags at the end of the
        // file, so `in` tests false here when the file could not be opened, not because it was
        // read to its end.
        if (!in || !out) {
            error = "cannot stage " + it->path().string();
            return false;
        }
    }
    if (failed) {
        error = "cannot stage " + from.string() + ": " + failed.message();
        return false;
    }
    return true;
}

bool MethodServes(const std::string& route_method, const std::string& request_method) {
    return route_method == request_method || (request_method == "HEAD" && route_method == "GET");
}

// compare clamps the length to the text, so a text shorter than the prefix is simply unequal. An
// empty prefix matches everything, which WsSessions("") relies on.
bool StartsWith(const std::string& text, const std::string& prefix) {
    return text.compare(0, prefix.size(), prefix) == 0;
}

void AddAllowed(std::vector<std::string>& allowed, const std::string& method) {
    if (std::find(allowed.begin(), allowed.end(), method) == allowed.end()) {
        allowed.push_back(method);
    }
}

// The closing slash makes a folder match whole path segments: "/static" becomes "/static/" and no
// longer matches "/staticfoo". An empty prefix becomes "/". Route and WebSocket prefixes do not
// pass through here and match as given.
std::string NormalisedPrefix(std::string prefix) {
    if (prefix.empty() || prefix.back() != '/') {
        prefix += '/';
    }
    return prefix;
}

// Turns an exception into a 500 answer here, so it does not reach the event loop and the client
// still gets a reply. The reply's file path is left empty, which marks the body as the content.
Reply CallHandler(const HttpHandler& handler, const HttpRequest& request) {
    try {
        return Reply{handler(request), {}};
    } catch (const std::exception& error) {
        engine::Log::Error(
            kTag, request.method + " " + request.path + ": handler threw: " + error.what());
    } catch (...) {
        engine::Log::Error(kTag, request.method + " " + request.path + ": handler threw");
    }
    return ErrorReply(500, "handler failed", request.path);
}

}  // namespace

// Built through the JSON library so that quotes or backslashes in the requested path are escaped.
Reply ErrorReply(int status, std::string_view error, std::string_view path) {
    boost::json::object body;
    body["error"] = error;
    body["path"] = path;
    Reply reply;
    reply.response.status = status;
    reply.response.body = boost::json::serialize(body);
    return reply;
}

ServerCore::~ServerCore() {
    if (!scratch_.empty()) {
        // The error_code overload is used because a destructor must not throw; a failed removal is
        // ignored.
        std::error_code error;
        std::filesystem::remove_all(scratch_, error);
    }
}

void ServerCore::AddRoute(std::string method, std::string path, HttpHandler handler) {
    // Handlers are held by shared_ptr so that replacing a route while a request is using the old
    // handler does not destroy it mid-call.
    auto shared = std::make_shared<const HttpHandler>(std::move(handler));
    std::lock_guard lock(routes_mutex_);
    routes_[std::move(path)][std::move(method)] = std::move(shared);
}

void ServerCore::AddPrefixRoute(std::string method, std::string prefix, HttpHandler handler) {
    auto shared = std::make_shared<const HttpHandler>(std::move(handler));
    std::lock_guard lock(routes_mutex_);
    // Keeps at most one entry per method and prefix; the tie rule in FindHandler builds on that.
    for (auto& route : prefix_routes_) {
        if (route.method == method && route.prefix == prefix) {
            route.handler = std::move(shared);
            return;
        }
    }
    prefix_routes_.push_back({std::move(method), std::move(prefix), std::move(shared)});
}

void ServerCore::AddWebSocket(std::string prefix, WsHandlers handlers) {
    auto shared = std::make_shared<const WsHandlers>(std::move(handlers));
    std::lock_guard lock(routes_mutex_);
    for (auto& [known, existing] : websockets_) {
        if (known == prefix) {
            existing = std::move(shared);
            return;
        }
    }
    websockets_.emplace_back(std::move(prefix), std::move(shared));
}

void ServerCore::AddFolder(std::string prefix, std::filesystem::path folder) {
    // Normalised before the comparison, so "/files" and "/files/" name the same entry and the
    // later folder replaces the earlier.
    prefix = NormalisedPrefix(std::move(prefix));
    std::lock_guard lock(routes_mutex_);
    for (auto& [known, existing] : folders_) {
        if (known == prefix) {
            existing = std::move(folder);
            return;
        }
    }
    folders_.emplace_back(std::move(prefix), std::move(folder));
}

void ServerCore::AddArchive(std::string url_path, std::filesystem::path folder,
                            std::string password, ArchiveRewrite rewrite) {
    // A replaced entry starts over with no built file and `attempted` false, so its URL answers
    // 500 until BuildArchives has run again.
    std::lock_guard lock(routes_mutex_);
    archives_[std::move(url_path)] =
        Archive{std::move(folder), std::move(password), std::move(rewrite), {}, false};
}

// Creates the folder on first need and returns the same one afterwards. An empty path means
// failure and is not remembered, so the next build tries again. It takes no lock itself;
// BuildArchives calls it while holding build_mutex_.
std::filesystem::path ServerCore::ScratchFolder() {
    if (!scratch_.empty()) {
        return scratch_;
    }
    std::error_code error;
    std::string pattern =
        (std::filesystem::temp_directory_path(error) / "runway-devserver-XXXXXX").string();
    // mkdtemp replaces the X characters in place, so `pattern` holds the real folder name
    // afterwards.
    if (error || ::mkdtemp(pattern.data()) == nullptr) {
        engine::Log::Error(kTag, "cannot make a temporary folder for archives");
        return {};
    }
    scratch_ = pattern;
    return scratch_;
}

// Works in three steps: copy the jobs under routes_mutex_, build without it, then take it again to
// publish each result. Requests can therefore be answered during a slow build. build_mutex_ keeps
// two builds apart and guards the scratch folder and the serial number.
void ServerCore::BuildArchives(bool only_new) {
    std::lock_guard build(build_mutex_);
    struct Job {
        std::string url_path;
        std::filesystem::path folder;
        std::string password;
        ArchiveRewrite rewrite;
    };
    std::vector<Job> jobs;
    {
        std::lock_guard lock(routes_mutex_);
        for (auto& [url_path, archive] : archives_) {
            if (only_new && archive.attempted) {
                continue;
            }
            // Set before the outcome is known, so a failed archive is not retried by an `only_new`
            // call; a full build tries it again.
            archive.attempted = true;
            jobs.push_back({url_path, archive.folder, archive.password, archive.rewrite});
        }
    }
    if (jobs.empty()) {
        return;
    }
    const std::filesystem::path scratch = ScratchFolder();
    for (const Job& job : jobs) {
        std::filesystem::path built;
        std::string error;
        if (scratch.empty()) {
            error = "no temporary folder";
        } else {
            // A new number for each build gives a new file name, so the archive being served is
            // not overwritten while its successor is written.
            const std::string serial = std::to_string(++archive_serial_);
            const auto target = scratch / ("archive-" + serial + ".zip");
            std::filesystem::path folder = job.folder;
            if (job.rewrite) {
                folder = scratch / ("staged-" + serial);
                if (!StageRewritten(job.folder, folder, job.rewrite, error)) {
                    // An empty folder marks failed staging: both steps below are skipped, `built`
                    // stays empty and `error` is logged.
                    folder.clear();
                }
            }
            if (!folder.empty() &&
                engine::ZipWriter::WriteFolder(folder, target, job.password, &error)) {
                built = target;
            }
            if (job.rewrite && !folder.empty()) {
                std::error_code ignored;
                std::filesystem::remove_all(folder, ignored);
            }
        }
        if (built.empty()) {
            engine::Log::Error(kTag, "cannot build the archive for " + job.url_path + ": " + error);
        }
        std::lock_guard lock(routes_mutex_);
        // Looked up again by URL because the table was unlocked during the build and may have
        // changed.
        const auto found = archives_.find(job.url_path);
        if (found != archives_.end()) {
            std::error_code ignored;
            if (!found->second.built.empty()) {
                std::filesystem::remove(found->second.built, ignored);
            }
            // After a failed build this stores an empty path, and FindFile then answers 500.
            found->second.built = std::move(built);
        }
    }
}

// The caller must hold routes_mutex_; the returned shared pointer stays valid after it is
// released. Methods that would have matched this path are collected in `allowed` for a 405. An
// exact path registered under other methods does not end the search: with GET on "/a" and a PUT
// prefix route on "/", a PUT to "/a" reaches the prefix route.
ServerCore::HandlerPtr ServerCore::FindHandler(const HttpRequest& request,
                                               std::vector<std::string>& allowed) const {
    if (const auto exact = routes_.find(request.path); exact != routes_.end()) {
        const auto& methods = exact->second;
        if (const auto found = methods.find(request.method); found != methods.end()) {
            return found->second;
        }
        if (request.method == "HEAD") {
            if (const auto get = methods.find("GET"); get != methods.end()) {
                return get->second;
            }
        }
        for (const auto& [method, handler] : methods) {
            AddAllowed(allowed, method);
        }
    }
    const PrefixRoute* best = nullptr;
    for (const auto& route : prefix_routes_) {
        if (!StartsWith(request.path, route.prefix)) {
            continue;
        }
        if (!MethodServes(route.method, request.method)) {
            AddAllowed(allowed, route.method);
            continue;
        }
        // An exact method match beats the HEAD-to-GET fallback on the same prefix.
        const bool longer = !best || route.prefix.size() > best->prefix.size();
        // Two prefixes of equal length that both match one path are the same string, so a tie is
        // between methods. For HEAD on a prefix with GET and HEAD handlers, HEAD replaces GET if
        // GET came first, and GET does not replace HEAD. A longer prefix still wins: "/api/user/"
        // (10) beats "/api/" (5).
        const bool better_method =
            best && route.prefix.size() == best->prefix.size() && route.method == request.method;
        if (longer || better_method) {
            best = &route;
        }
    }
    return best ? best->handler : nullptr;
}

// Has three outcomes: a reply naming a file, a reply holding an error, or nullopt when nothing
// matches or the method is wrong, in which case `allowed` gets GET and HEAD. The caller must hold
// routes_mutex_, since `matching` points into folders_.
std::optional<Reply> ServerCore::FindFile(const HttpRequest& request,
                                          std::vector<std::string>& allowed) const {
    const bool fetch = request.method == "GET" || request.method == "HEAD";
    if (const auto archive = archives_.find(request.path); archive != archives_.end()) {
        if (!fetch) {
            AddAllowed(allowed, "GET");
            AddAllowed(allowed, "HEAD");
            return std::nullopt;
        }
        if (archive->second.built.empty()) {
            return ErrorReply(500, "archive not built", request.path);
        }
        Reply reply;
        reply.response.content_type = "application/zip";
        // Just the path is set here; the bytes are read later, by Answer when a filter is in
        // place.
        reply.file = archive->second.built;
        return reply;
    }
    std::vector<const std::pair<std::string, std::filesystem::path>*> matching;
    for (const auto& folder : folders_) {
        if (StartsWith(request.path, folder.first)) {
            matching.push_back(&folder);
        }
    }
    if (matching.empty()) {
        return std::nullopt;
    }
    if (!fetch) {
        AddAllowed(allowed, "GET");
        AddAllowed(allowed, "HEAD");
        return std::nullopt;
    }
    // Nested folders: the deepest prefix that holds the file serves it.
    std::sort(matching.begin(), matching.end(),
              [](const auto* a, const auto* b) { return a->first.size() > b->first.size(); });
    // A miss in a deeper folder falls back to a shallower one. For "/files/a/x" with prefixes
    // "/files/a/" and "/files/", the first is asked for "x" and the second for "a/x".
    for (const auto* folder : matching) {
        const std::string_view relative =
            std::string_view(request.path).substr(folder->first.size());
        if (auto file = ResolveInFolder(folder->second, relative)) {
            Reply reply;
            reply.response.content_type = ContentTypeFor(*file);
            reply.file = std::move(*file);
            return reply;
        }
    }
    return ErrorReply(404, "not found", request.path);
}

void ServerCore::SetAnswerFilter(AnswerFilter filter) {
    std::lock_guard lock(routes_mutex_);
    // An empty function is stored as null, so Answer need only test the pointer.
    filter_ = filter ? std::make_shared<const AnswerFilter>(std::move(filter)) : nullptr;
}

Reply ServerCore::Answer(const HttpRequest& request) const {
    std::shared_ptr<const AnswerFilter> filter;
    {
        std::lock_guard lock(routes_mutex_);
        // Copied so the lock can be dropped before the filter runs: `answer` takes the same mutex,
        // which is not recursive. The copy also keeps a filter alive if it is replaced meanwhile.
        filter = filter_;
    }
    if (!filter) {
        return AnswerUnfiltered(request);
    }
    const std::function<HttpResponse()> answer = [this, &request] {
        Reply reply = AnswerUnfiltered(request);
        // The filter works on a plain HttpResponse, which has no file path, so the file's bytes
        // are loaded into the body first. A file that cannot be read becomes a 404.
        if (!reply.file.empty()) {
            std::optional<std::string> bytes = engine::ReadWholeFile(reply.file);
            if (!bytes) {
                return ErrorReply(404, "not found", request.path).response;
            }
            reply.response.body = std::move(*bytes);
        }
        return std::move(reply.response);
    };
    try {
        // An empty result means the filter leaves the request alone; it is then answered below as
        // if no filter were set, with a file still passed on as a path.
        if (std::optional<HttpResponse> filtered = (*filter)(request, answer)) {
            return Reply{std::move(*filtered), {}};
        }
    } catch (const std::exception& error) {
        engine::Log::Error(kTag, request.method + " " + request.path +
                                     ": answer filter threw: " + error.what());
        return ErrorReply(500, "filter failed", request.path);
    }
    return AnswerUnfiltered(request);
}

Reply ServerCore::AnswerUnfiltered(const HttpRequest& request) const {
    std::vector<std::string> allowed;
    HandlerPtr handler;
    std::optional<Reply> file;
    {
        // The lock covers the lookup alone. The handler is called after it, so it may add or
        // replace routes itself without deadlock.
        std::lock_guard lock(routes_mutex_);
        handler = FindHandler(request, allowed);
        if (!handler) {
            file = FindFile(request, allowed);
        }
    }
    if (handler) {
        return CallHandler(*handler, request);
    }
    if (file) {
        return std::move(*file);
    }
    if (!allowed.empty()) {
        Reply reply = ErrorReply(405, "method not allowed", request.path);
        std::string list;
        for (const auto& method : allowed) {
            // Joins without a leading comma: GET and POST give "GET, POST".
            list += list.empty() ? method : ", " + method;
        }
        reply.response.headers.emplace_back("Allow", std::move(list));
        return reply;
    }
    return ErrorReply(404, "not found", request.path);
}

// The longest matching prefix wins. Equal lengths cannot compete, because AddWebSocket keeps one
// entry per prefix.
std::shared_ptr<const WsHandlers> ServerCore::FindWebSocket(const std::string& path) const {
    std::lock_guard lock(routes_mutex_);
    const std::pair<std::string, std::shared_ptr<const WsHandlers>>* best = nullptr;
    for (const auto& route : websockets_) {
        if (StartsWith(path, route.first) && (!best || route.first.size() > best->first.size())) {
            best = &route;
        }
    }
    return best ? best->second : nullptr;
}

std::uint64_t ServerCore::Record(const HttpRequest& request) {
    std::lock_guard lock(record_mutex_);
    received_.push_back(request);
    // Serials count all requests ever recorded, not positions in the list. With 3 cleared and 2
    // recorded since, the newest gets 3 + 2 - 1 = 4.
    return cleared_ + received_.size() - 1;
}

// Turns the serial back into an index: with cleared_ at 3, serial 4 is entry 1. Serial 2 is
// dropped before the subtraction, which is unsigned and would wrap.
void ServerCore::Answered(std::uint64_t serial, const HttpResponse& response) {
    std::lock_guard lock(record_mutex_);
    // A record cleared while its request was answered is gone.
    if (serial >= cleared_ && serial - cleared_ < received_.size()) {
        received_[serial - cleared_].rejection = response.rejection;
        received_[serial - cleared_].changed_state = response.changed_state;
    }
}

std::vector<HttpRequest> ServerCore::Received() const {
    std::lock_guard lock(record_mutex_);
    return received_;
}

void ServerCore::ClearReceived() {
    std::lock_guard lock(record_mutex_);
    // Advanced by the number removed so that serials are not reused, and a late Answered cannot
    // write into a newer request's record.
    cleared_ += received_.size();
    received_.clear();
}

void ServerCore::Track(const std::shared_ptr<HttpConnection>& connection) {
    // Pruned only when the list has doubled, so tracking stays cheap under many short requests.
    if (connections_.size() >= 64 && connections_.size() == connections_.capacity()) {
        // Erasing keeps the vector's capacity, so if 60 of 64 entries have expired, 4 remain and
        // 60 more fit before the next walk. The entries are weak, so tracking does not keep a
        // connection alive.
        std::erase_if(connections_, [](const auto& weak) { return weak.expired(); });
    }
    connections_.push_back(connection);
}

void ServerCore::TrackWs(const std::shared_ptr<WsConnection>& session) {
    // The map belongs to the server's thread and needs no lock; the separate count is guarded
    // because other threads read it and wait on it.
    ws_sessions_[session->Id()] = session;
    std::lock_guard lock(count_mutex_);
    ++ws_count_;
    count_changed_.notify_all();
}

void ServerCore::WsEnded(std::uint64_t id) {
    // A second report for the same session erases nothing and returns, so the count drops once per
    // session.
    if (ws_sessions_.erase(id) == 0) {
        return;
    }
    std::lock_guard lock(count_mutex_);
    --ws_count_;
    count_changed_.notify_all();
}

// Hands out strong references, so a caller can drop sessions, and thereby change the map, while
// walking the result. Entries whose session is already gone are skipped.
std::vector<std::shared_ptr<WsConnection>> ServerCore::WsSessions(
    const std::string& path_prefix) const {
    std::vector<std::shared_ptr<WsConnection>> sessions;
    for (const auto& [id, weak] : ws_sessions_) {
        auto session = weak.lock();
        if (session && StartsWith(session->Path(), path_prefix)) {
            sessions.push_back(std::move(session));
        }
    }
    return sessions;
}

// Null both for an unknown id and for a session that has already been destroyed.
std::shared_ptr<WsConnection> ServerCore::FindWs(std::uint64_t id) const {
    const auto found = ws_sessions_.find(id);
    return found == ws_sessions_.end() ? nullptr : found->second.lock();
}

// Must run on the server's thread, because it walks the unlocked registries; Stop posts it there.
void ServerCore::CloseAll() {
    // Both walks run over copies: closing a session takes it out of the registry.
    for (const auto& session : WsSessions("")) {
        session->Drop();
    }
    const auto connections = connections_;
    for (const auto& weak : connections) {
        if (auto connection = weak.lock()) {
            connection->Close();
        }
    }
    connections_.clear();
}

size_t ServerCore::WsCount() const {
    std::lock_guard lock(count_mutex_);
    return ws_count_;
}

bool ServerCore::WaitForWsCount(size_t count, std::chrono::milliseconds timeout) const {
    std::unique_lock lock(count_mutex_);
    // The predicate is checked before waiting, so a count that already matches returns at once.
    // The lock is released during the wait, which lets TrackWs and WsEnded change the count. The
    // test is for equality, so a value held very briefly can pass unseen.
    return count_changed_.wait_for(lock, timeout, [&] { return ws_count_ == count; });
}

}  // namespace devserver::detail
