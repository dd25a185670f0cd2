#pragma once
// A road script played in this process as `scripts/run --fast` plays it: a fresh client whose
// data folder is below `folder`, which is also the working folder its shots are written below,
// the runner's unpaced frames on a manual clock, against the stand-in at `base`. The engine and
// the runner live as long as this; the data folder, the build settings and the working folder
// are put back when it goes.

#include <filesystem>
#include <memory>
#include <sstream>
#include <string>

#include "app/runner.h"
#include "engine/engine.h"

namespace bench {

class InProcessPlay {
public:
    InProcessPlay(const std::filesystem::path& folder, const std::string& base);
    ~InProcessPlay();
    InProcessPlay(const InProcessPlay&) = delete;
    InProcessPlay& operator=(const InProcessPlay&) = delete;

    engine::Engine& Engine() { return *engine_; }
    app::Runner& Runner() { return *runner_; }
    // Quits the game as a player does, its settings saved.
    void Quit();

private:
    std::filesystem::path before_;
    std::unique_ptr<engine::Engine> engine_;
    std::ostringstream out_;
    std::unique_ptr<app::Runner> runner_;
};

}  // namespace bench
