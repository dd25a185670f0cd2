// The stand-in server as a program: serves a content folder on loopback until SIGINT or SIGTERM,
// with the table groups of its Tables folder (devserver/content_host.h) below /table and the game
// API over the accounts of its Server folder (devserver/game_api.h).
//
//   devserver --port N --content DIR [--db FILE] [--host 127.0.0.1] [--port-file F] [--qa]
//             [--tutorials-done] [--veteran] [--chaos SEED [--chaos-rate FRACTION]]
//   devserver --routes    (lists the game API's routes, one line each)

#include <signal.h>
#include <stdlib.h>

#include <cstdio>
#include <fstream>
#include <iostream>
#include <memory>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

#include "devserver/command_line.h"
#include "devserver/content_host.h"
#include "devserver/faults.h"
#include "devserver/game_api.h"
#include "devserver/server.h"
#include "devserver/veteran.h"
#include "tables/TableArchivePassword.h"

namespace {

// Written beside the target and renamed, so a script polling for the file never reads half a
// number.
bool WritePortFile(const std::filesystem::path& file, uint16_t port) {
    std::filesystem::path temporary = file;
    temporary += ".tmp";
    {
        std::ofstream out(temporary, std::ios::trunc);
        out << port << '\n';
        if (!out.flush()) {
            return false;
        }
    }
    std::error_code error;
    std::filesystem::rename(temporary, file, error);
    return !error;
}

// What --help and --routes print instead of serving.
void PrintAndStop(const devserver::CommandLine& options) {
    if (options.help) {
        std::cout << devserver::kCommandLineUsage << '\n';
        return;
    }
    devserver::Server unstarted;
    devserver::GameApi game;
    game.Mount(unstarted, "/table");
    std::cout << game.Routes().Listing();
}

}  // namespace

int main(int argc, char** argv) {
    std::vector<std::string_view> args(argv + 1, argv + argc);
    std::string error;
    const auto options = devserver::ParseCommandLine(args, &error);
    if (!options) {
        std::cerr << "devserver: " << error << '\n' << devserver::kCommandLineUsage << '\n';
        return 2;
    }

    if (options->help || options->list_routes) {
        PrintAndStop(*options);
        return 0;
    }

    // Blocked before the server's thread exists so that only sigwait below ever sees them.
    sigset_t stop_signals;
    sigemptyset(&stop_signals);
    sigaddset(&stop_signals, SIGINT);
    sigaddset(&stop_signals, SIGTERM);
    pthread_sigmask(SIG_BLOCK, &stop_signals, nullptr);

    devserver::Server server({options->host, options->port});
    server.ServeFolder("/content/", options->content);
    // A veteran's world is served from an enlarged copy of the tables, in a folder of its own
    // that goes when the server stops.
    std::filesystem::path tables = options->content / "Tables";
    std::optional<devserver::VeteranWorld> veteran;
    struct FolderRemover {
        std::filesystem::path folder;
        ~FolderRemover() {
            std::error_code ignored;
            if (!folder.empty()) {
                std::filesystem::remove_all(folder, ignored);
            }
        }
    } enlarged;
    if (options->veteran && std::filesystem::is_directory(tables)) {
        std::string pattern =
            (std::filesystem::temp_directory_path() / "devserver-veteran-XXXXXX").string();
        if (mkdtemp(pattern.data()) == nullptr) {
            std::cerr << "devserver: cannot make a folder for the veteran's tables\n";
            return 1;
        }
        enlarged.folder = pattern;
        std::string error;
        veteran = devserver::WriteVeteranTables(tables, enlarged.folder / "Tables", {}, &error);
        if (!veteran) {
            std::cerr << "devserver: cannot enlarge the tables: " << error << '\n';
            return 1;
        }
        tables = enlarged.folder / "Tables";
    }
    // The table groups, when the content has them: the client's table address is
    // <base>/table.
    if (std::filesystem::is_directory(tables)) {
        std::string error;
        if (!devserver::MountTableContent(server, tables,
                                          TableArchivePassword(), "/table", &error)) {
            std::cerr << "devserver: cannot serve the tables: " << error << '\n';
            return 1;
        }
    }
    // The game API over the sample accounts of its Server folder (devserver/game_api.h).
    std::unique_ptr<devserver::GameApi> game;
    try {
        game = options->db.empty() ? std::make_unique<devserver::GameApi>()
                                   : std::make_unique<devserver::GameApi>(options->db);
    } catch (const devserver::StoreError& failure) {
        std::cerr << "devserver: " << failure.what() << '\n';
        return 1;
    }
    if (std::filesystem::is_directory(options->content / "Server")) {
        std::string error;
        if (!game->LoadSeed(options->content / "Server", &error)) {
            std::cerr << "devserver: cannot read the sample accounts: " << error << '\n';
            return 1;
        }
    }
    game->SetQaTools(options->qa);
    game->SetNewAccountTutorialsDone(options->tutorialsDone);
    game->SetNewAccountStagesWon(options->stagesWon);
    game->SetNewAccountVeteran(std::move(veteran));
    if (options->chaosSeed) {
        devserver::FaultPlan& faults = game->Faults();
        faults.OnInjected([](const devserver::FaultPlan::Injected& injected) {
            std::cout << "chaos: " << injected.method << ' ' << injected.path << " -> "
                      << devserver::FaultName(injected.fault) << std::endl;
        });
        faults.SetChaos(*options->chaosSeed, options->chaosRate);
    }
    game->Mount(server, "/table");
    if (!server.Start()) {
        std::cerr << "devserver: cannot listen on " << options->host << ':' << options->port
                  << '\n';
        return 1;
    }
    if (!options->port_file.empty() && !WritePortFile(options->port_file, server.Port())) {
        std::cerr << "devserver: cannot write " << options->port_file << '\n';
        return 1;
    }
    std::cout << "devserver listening on " << server.BaseUrl() << std::endl;

    int signal_number = 0;
    sigwait(&stop_signals, &signal_number);
    server.Stop();
    return 0;
}
