// runway: the client, headless. See runner.h for the commands it takes.

#include <fstream>
#include <iostream>
#include <memory>
#include <string>

#include "app/runner.h"
#include "engine/build_config.h"
#include "engine/data_folder.h"
#include "engine/engine.h"
#include "engine/heap.h"
#include "engine/log.h"
#include "engine/settings_store.h"

namespace {

constexpr const char* kUsage =
    "usage: runway [--fast] [--data-dir DIR] [--config FILE] [--script FILE]\n"
    "              [--on-notice retry|confirm] [--verbose]\n"
    "  --fast       no pacing: game time runs as fast as the machine allows\n"
    "  --data-dir   the folder for settings, tables and caches\n"
    "  --config     the build settings file (server addresses and the like)\n"
    "  --script     read commands from FILE instead of standard input\n"
    "  --on-notice  answer each failure's notice as a player would and play on: retry takes\n"
    "               Retry where it is offered and OK elsewhere, confirm takes OK everywhere\n"
    "  --verbose    show the debug log\n"
    "  --help       this text\n"
    "Commands: screen, shot FILE, tap PATH | tap X Y, drag X1 Y1 X2 Y2 [S] | drag PATH DX DY [S],\n"
    "          back, type TEXT, enter, wait SECONDS, frames N, waitfor PATH [S], waitscene NAME [S],\n"
    "          platform SERVICE MODE [DELAY], notifications, clock TIME, help, quit\n"
    "  (tap X Y: a point as a shot shows it, origin at the top-left corner)\n";

}  // namespace

// Exit codes: 2 for a bad option, settings file or script name, 1 when a script ran and something
// in it failed, 0 otherwise. Commands typed by hand end in 0 even when one of them missed.
int main(int argc, char** argv) {
    engine::heap::Configure();
    bool fast = false;
    bool verbose = false;
    std::string dataDir;
    std::string config;
    std::string script;
    std::string onNotice;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        // Takes the next word as the option's value and moves the loop's own index past it, so the
        // value is not read as an option. The word is taken whatever it looks like: "--config
        // --fast" names a settings file called "--fast". With no word left it ends the program.
        auto value = [&](std::string& into) {
            if (i + 1 >= argc) {
                std::cerr << "runway: " << arg << " needs a value\n" << kUsage;
                std::exit(2);
            }
            into = argv[++i];
        };
        if (arg == "--fast") {
            fast = true;
        } else if (arg == "--verbose") {
            verbose = true;
        } else if (arg == "--data-dir") {
            value(dataDir);
        } else if (arg == "--config") {
            value(config);
        } else if (arg == "--script") {
            value(script);
        } else if (arg == "--on-notice") {
            value(onNotice);
            // Checked while the options are read, an empty word being refused too, so a non-empty
            // onNotice further down holds an answer and can be dereferenced without a test.
            if (!app::ReadNoticeAnswer(onNotice)) {
                std::cerr << "runway: --on-notice takes retry or confirm\n" << kUsage;
                return 2;
            }
        } else if (arg == "--help" || arg == "-h") {
            std::cout << kUsage;
            return 0;
        } else {
            std::cerr << "runway: unknown option " << arg << "\n" << kUsage;
            return 2;
        }
    }

    // Stays null in a paced run. With --fast the runner moves this manual clock on by a sixtieth
    // of a second a frame, so 60 frames make one game second however long they take to run.
    std::unique_ptr<engine::Clock> clock;
    if (fast) {
        clock = std::make_unique<engine::ManualClock>();
    }
    // A new engine is a fresh install: the options configure it afterwards.
    engine::Engine engine(std::move(clock));
    engine::Log::SetEnabled(verbose);
    if (!dataDir.empty()) {
        engine::DataFolder::Set(dataDir);
    }
    // Has to come before StartGame, which applies the "platform." settings from what is loaded
    // here.
    if (!config.empty() && !engine::BuildConfig::Load(config)) {
        std::cerr << "runway: cannot read the settings file " << config << "\n";
        return 2;
    }
    // The pacing flag must agree with the clock chosen above: an unpaced runner advances game time
    // only through a manual clock.
    app::Runner runner(engine, std::cout, !fast);
    if (!onNotice.empty()) {
        runner.SetNoticeAnswer(*app::ReadNoticeAnswer(onNotice));
    }
    runner.StartGame();

    int code = 0;
    if (!script.empty()) {
        std::ifstream in(script);
        if (!in) {
            std::cerr << "runway: cannot open " << script << "\n";
            return 2;
        }
        code = runner.RunScript(in);
    } else {
        // Descriptor 0 is standard input. Paced, frames run on between commands; with --fast the
        // runner blocks there until a line comes.
        code = runner.RunInteractive(0);
    }
    // Leaving is the application quitting: managers hear of it, and the settings reach the disk.
    engine.SendApplicationQuit();
    engine::Settings::Save();
    return code;
}
