#pragma once
// What a route handler sees and what it answers. These are plain values: the server copies them
// into its request record and onto the wire, and a handler never touches a socket.

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace devserver {

struct HttpRequest {
    std::string method;                          // "GET", "POST", "PUT", "DELETE", "HEAD", ...
    std::string target;                          // path plus query, exactly as received
    std::string path;                            // the target without the query, not decoded
    std::map<std::string, std::string> query;    // percent-decoded; a repeated key keeps the last
    std::map<std::string, std::string> headers;  // names lower-cased; repeats joined with ", "
    std::string body;
    // Why the handler refused the request (a key it lacks, a session it does not hold); empty
    // when it was not refused. Set on the record once the answer is made.
    std::string rejection{};
    // Whether a route took it and kept what it changed (it answered code 0 and its changes were
    // committed, whatever the answer met on its way back). Set on the record once the answer is
    // made; a file, a refusal, a failure a test injected in place of the route: false.
    bool changed_state = false;
    // Which accepted connection carried it: requests sent over one kept-alive connection share
    // the number, and no two connections of one process have the same.
    std::uint64_t connection = 0;
};

struct HttpResponse {
    int status = 200;
    std::string body;
    std::string content_type = "application/json";             // empty sends no Content-Type
    std::vector<std::pair<std::string, std::string>> headers;  // added as given, repeats allowed

    // The answer goes out only after this long. The wait is a timer on the server's event loop,
    // so it never holds up any other connection (tests of the client's time-outs rely on this).
    int delay_ms = 0;
    // Sends the body with chunked encoding and no Content-Length; a HEAD answer then carries
    // neither header, so the client cannot learn the size.
    bool omit_content_length = false;
    // Closes the socket without answering (after delay_ms, if set).
    bool drop_connection = false;
    // Kept on the request's record as HttpRequest::rejection; never sent.
    std::string rejection{};
    // Kept on the request's record as HttpRequest::changed_state; never sent.
    bool changed_state = false;
};

// Runs on the server's own thread, never on the caller's. A handler that throws answers 500.
using HttpHandler = std::function<HttpResponse(const HttpRequest&)>;

// Sees every HTTP request before it is answered (devserver/faults.h is the one the stand-in
// uses). `answer` runs the handler, or reads the file, that would answer it, with a file's bytes
// as the body; it may be called once or not at all. Nothing: the request is answered as usual.
// Runs on the server's own thread; one that throws answers 500.
using AnswerFilter = std::function<std::optional<HttpResponse>(
    const HttpRequest& request, const std::function<HttpResponse()>& answer)>;

// Gives the text a served archive holds for one of its folder's files (its name, its text).
using ArchiveRewrite = std::function<std::string(const std::string& file_name, std::string text)>;

}  // namespace devserver
