/*
 * Runs the devserver program as a child process and signs guests up through it. The constructor
 * forks and execs, then polls the port file until it holds a number. A start that fails leaves
 * port_ at 0, which Running() reports. The destructor undoes the steps in reverse: child first,
 * then folder. SignUpGuest needs only a port and an engine, which it steps itself.
 */
#include "stand_in_process.h"

#include <signal.h>
#include <stdlib.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <fstream>
#include <system_error>
#include <thread>

#include <boost/json.hpp>

#include "engine/engine.h"
#include "engine/io_loop.h"
#include "engine/web_request.h"
#include "runway/content_dir.h"

namespace bench {

namespace fs = std::filesystem;

StandInProcess::StandInProcess(const std::string& name, Players players,
                               const std::vector<std::string>& flags) {
    std::string pattern =
        (fs::temp_directory_path() / ("runway-bench-" + name + "-XXXXXX")).string();
    // mkdtemp writes the folder's real name over the six X's, so the pattern has to be a writable
    // string. On failure pid_ stays -1 and folder_ empty, and the destructor then has nothing to
    // undo.
    if (mkdtemp(pattern.data()) == nullptr) {
        return;
    }
    folder_ = pattern;
    const std::string program =
        (fs::read_symlink("/proc/self/exe").parent_path() / "devserver").string();
    const std::string portFile = (folder_ / "port").string();
    std::vector<std::string> words = {program,       "--port", "0", "--content", RUNWAY_CONTENT_DIR,
                                      "--port-file", portFile};
    if (players == Players::OnDisk) {
        words.insert(words.end(), {"--db", (folder_ / "players.db").string()});
    }
    words.insert(words.end(), flags.begin(), flags.end());
    // Made before the fork: the child only calls exec.
    std::vector<char*> arguments;
    // These pointers reach into the strings of `words`, which must not grow or change from here
    // until the exec.
    for (std::string& word : words) {
        arguments.push_back(word.data());
    }
    arguments.push_back(nullptr);
    pid_ = fork();
    if (pid_ == 0) {
        execv(program.c_str(), arguments.data());
        // Reached only when execv fails. _exit skips the exit handlers and stream buffers copied
        // from the parent, which exit would run and flush a second time.
        _exit(127);
    }
    // 200 tries of 25 ms make the five seconds. A failed fork (pid_ -1) skips the loop; a file
    // still absent or empty fails the read and is tried again.
    for (int i = 0; i < 200 && port_ == 0 && pid_ > 0; ++i) {
        std::this_thread::sleep_for(std::chrono::milliseconds(25));
        std::ifstream in(portFile);
        int port = 0;
        if (in >> port) {
            port_ = port;
        }
    }
}

StandInProcess::~StandInProcess() {
    if (pid_ > 0) {
        kill(pid_, SIGTERM);
        // Reaps the child, and holds the folder's removal back until the child has ended and can
        // write nothing more there.
        waitpid(pid_, nullptr, 0);
    }
    if (!folder_.empty()) {
        std::error_code ignored;
        fs::remove_all(folder_, ignored);
    }
}

Guest SignUpGuest(engine::Engine& engine, int port) {
    constexpr double kFrameSeconds = 1.0 / 60.0;
    // Each guest signs up from a device of its own: the stand-in gives a device that signs up
    // again before it was heard from the account it made the first time.
    static int devices = 0;
    auto request = engine::WebRequest::Post(
        "http://127.0.0.1:" + std::to_string(port) + "/v1/session",
        R"({"user_id":"0000000000000","device_id":"bench-)" + std::to_string(++devices) +
            R"(","os_type":"A","push_allowance":"N","night_push_allowance":"N","reg_id":""})",
        "application/json");
    request->Send();
    for (int i = 0; i < 20000 && !request->IsDone(); ++i) {
        engine::IoLoop::Get().Wait(kFrameSeconds);
        engine.Step();
    }
    boost::system::error_code error;
    // With an error code, a body that is not JSON sets `error` instead of throwing, and ends as an
    // empty Guest below.
    const boost::json::value answer = boost::json::parse(request->Body(), error);
    const boost::json::object* msg =
        !error && answer.is_object() && answer.as_object().contains("msg")
            ? answer.as_object().at("msg").if_object()
            : nullptr;
    if (msg == nullptr || !msg->contains("session") || !msg->at("session").is_string()) {
        return {};
    }
    Guest guest;
    guest.session = std::string(msg->at("session").get_string());
    const boost::json::object* user = msg->contains("user") ? msg->at("user").if_object() : nullptr;
    const boost::json::value* id = user != nullptr ? user->if_contains("user_id") : nullptr;
    // A session without a string user_id still counts: the guest keeps its session and userId is
    // empty.
    guest.userId = id != nullptr && id->is_string() ? std::string(id->get_string()) : "";
    return guest;
}

}  // namespace bench
