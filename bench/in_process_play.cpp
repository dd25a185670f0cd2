#include "in_process_play.h"

#include <system_error>

#include "engine/build_config.h"
#include "engine/data_folder.h"
#include "engine/log.h"
#include "engine/settings_store.h"

namespace bench {

namespace fs = std::filesystem;

InProcessPlay::InProcessPlay(const fs::path& folder, const std::string& base) {
    std::error_code ignored;
    fs::remove_all(folder / "data", ignored);
    fs::create_directories(folder / "build" / "run");
    before_ = fs::current_path();
    fs::current_path(folder);
    engine_ = std::make_unique<engine::Engine>(std::make_unique<engine::ManualClock>());
    engine::Log::SetEnabled(false);
    engine::DataFolder::Set(folder / "data");
    engine::BuildConfig::Set("server_api", base);
    engine::BuildConfig::Set("server_content", base + "/table");
    engine::BuildConfig::Set("server_chat", "ws" + base.substr(4));
    runner_ = std::make_unique<app::Runner>(*engine_, out_, /*paced=*/false);
}

InProcessPlay::~InProcessPlay() {
    runner_.reset();
    engine_.reset();
    engine::BuildConfig::Clear();
    engine::DataFolder::Reset();
    std::error_code ignored;
    fs::current_path(before_, ignored);
}

void InProcessPlay::Quit() {
    engine_->SendApplicationQuit();
    engine::Settings::Save();
}

}  // namespace bench
