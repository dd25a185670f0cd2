#pragma once
// The server's shared state: what it answers (routes, folders, archives, WebSocket routes), what
// it has received, and the connections it must close on stop. The connections and the Server
// facade all work through it; nothing here touches a socket itself.
//
// Threads: the routing table, the record and the WebSocket count are guarded and safe from any
// thread. The connection registries are touched on the server's thread only.

#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "devserver/http_types.h"
#include "devserver/ws_session.h"

namespace devserver::detail {

class HttpConnection;
class WsConnection;

// An answer on its way out. When `file` is set the body is that file's bytes and response.body
// is ignored, so a large archive is never copied into memory.
struct Reply {
    HttpResponse response;
    std::filesystem::path file;
};

Reply ErrorReply(int status, std::string_view error, std::string_view path);

class ServerCore {
public:
    ServerCore() = default;
    ~ServerCore();  // removes the scratch folder and the archives in it
    ServerCore(const ServerCore&) = delete;
    ServerCore& operator=(const ServerCore&) = delete;

    void AddRoute(std::string method, std::string path, HttpHandler handler);
    void AddPrefixRoute(std::string method, std::string prefix, HttpHandler handler);
    void AddWebSocket(std::string prefix, WsHandlers handlers);
    void AddFolder(std::string prefix, std::filesystem::path folder);
    void AddArchive(std::string url_path, std::filesystem::path folder, std::string password,
                    ArchiveRewrite rewrite = {});

    void SetAnswerFilter(AnswerFilter filter);

    // Builds the archives into the scratch folder: every one, or only those never built yet.
    void BuildArchives(bool only_new);

    // Runs the answer filter, if any, and the matching handler (on the calling thread, with no
    // lock held) or finds the file.
    Reply Answer(const HttpRequest& request) const;
    std::shared_ptr<const WsHandlers> FindWebSocket(const std::string& path) const;

    // Returns the record's serial, for Answered.
    std::uint64_t Record(const HttpRequest& request);
    // Notes on the recorded request what its answer keeps for the record: why its handler
    // refused it (HttpResponse::rejection) and whether it changed the state.
    void Answered(std::uint64_t serial, const HttpResponse& response);
    std::vector<HttpRequest> Received() const;
    void ClearReceived();

    // Server thread only.
    void Track(const std::shared_ptr<HttpConnection>& connection);
    void TrackWs(const std::shared_ptr<WsConnection>& session);  // counts it from now on
    void WsEnded(std::uint64_t id);                              // stops counting it
    std::vector<std::shared_ptr<WsConnection>> WsSessions(const std::string& path_prefix) const;
    std::shared_ptr<WsConnection> FindWs(std::uint64_t id) const;
    void CloseAll();
    std::uint64_t NextSessionId() { return ++last_session_id_; }

    size_t WsCount() const;
    bool WaitForWsCount(size_t count, std::chrono::milliseconds timeout) const;

private:
    using HandlerPtr = std::shared_ptr<const HttpHandler>;
    struct PrefixRoute {
        std::string method;
        std::string prefix;
        HandlerPtr handler;
    };
    struct Archive {
        std::filesystem::path folder;
        std::string password;
        ArchiveRewrite rewrite;
        std::filesystem::path built;  // empty until a build succeeded
        bool attempted = false;
    };

    Reply AnswerUnfiltered(const HttpRequest& request) const;
    HandlerPtr FindHandler(const HttpRequest& request, std::vector<std::string>& allowed) const;
    std::optional<Reply> FindFile(const HttpRequest& request,
                                  std::vector<std::string>& allowed) const;
    std::filesystem::path ScratchFolder();

    mutable std::mutex routes_mutex_;
    std::map<std::string, std::map<std::string, HandlerPtr>> routes_;  // path, then method
    std::vector<PrefixRoute> prefix_routes_;
    std::vector<std::pair<std::string, std::shared_ptr<const WsHandlers>>> websockets_;
    std::vector<std::pair<std::string, std::filesystem::path>> folders_;
    std::map<std::string, Archive> archives_;
    std::shared_ptr<const AnswerFilter> filter_;

    std::mutex build_mutex_;  // one archive build at a time; never taken under routes_mutex_
    std::filesystem::path scratch_;
    std::uint64_t archive_serial_ = 0;

    mutable std::mutex record_mutex_;
    std::vector<HttpRequest> received_;
    std::uint64_t cleared_ = 0;  // the serial of received_[0]

    std::vector<std::weak_ptr<HttpConnection>> connections_;
    std::map<std::uint64_t, std::weak_ptr<WsConnection>> ws_sessions_;
    std::uint64_t last_session_id_ = 0;

    mutable std::mutex count_mutex_;
    mutable std::condition_variable count_changed_;
    size_t ws_count_ = 0;
};

}  // namespace devserver::detail
