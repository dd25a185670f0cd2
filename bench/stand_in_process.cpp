#include "stand_in_process.h"

#include <signal.h>
#include <stdlib.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <fstream>
#include <system_error>
#include <thread>

#include "runway/content_dir.h"

namespace bench {

namespace fs = std::filesystem;

StandInProcess::StandInProcess(const std::string& name, Players players,
                               const std::vector<std::string>& flags) {
    std::string pattern =
        (fs::temp_directory_path() / ("runway-bench-" + name + "-XXXXXX")).string();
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
    for (std::string& word : words) {
        arguments.push_back(word.data());
    }
    arguments.push_back(nullptr);
    pid_ = fork();
    if (pid_ == 0) {
        execv(program.c_str(), arguments.data());
        _exit(127);
    }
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
        waitpid(pid_, nullptr, 0);
    }
    if (!folder_.empty()) {
        std::error_code ignored;
        fs::remove_all(folder_, ignored);
    }
}

}  // namespace bench
