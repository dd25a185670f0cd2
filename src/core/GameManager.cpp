#include "core/GameManager.h"

#include <array>
#include <filesystem>
#include <optional>
#include <system_error>

#include "core/LocalizedText.h"
#include "core/LoginSettings.h"
#include "core/PlayerLink.h"
#include "core/ResourceManager.h"
#include "core/ServerLink.h"
#include "core/SoundManager.h"
#include "core/TextFormat.h"
#include "core/TimeManager.h"
#include "core/Utils.h"
#include "engine/build_config.h"
#include "engine/disk_writer.h"
#include "engine/engine.h"
#include "engine/input.h"
#include "engine/log.h"
#include "engine/platform/platform.h"
#include "engine/settings_store.h"

// Defined here rather than inline in the header, so the files that include it do not each
// compile their construction.
engine::Signal<int> GameManager::heartTicked{"heartTicked"};

namespace {

constexpr const char* kTag = "GameManager";
constexpr const char* kSessionSecret = "session";
constexpr const char* kSupportAddressKey = "support_address";
constexpr const char* kDefaultSupportAddress = "help@runway.example";

// The display language of a device language tag ("ko-KR", "zh-TW", "en").
eLanguageType LanguageOfDevice(const std::string& tag) {
    const std::string language = tag.substr(0, tag.find('-'));
    if (language == "ko") {
        return eLanguageType::KR;
    }
    if (language == "ja") {
        return eLanguageType::JP;
    }
    if (language == "zh") {
        const std::string rest = tag.size() > 2 ? tag.substr(3) : std::string();
        const bool traditional =
            rest.find("Hant") != std::string::npos || rest == "TW" || rest == "HK" || rest == "MO";
        return traditional ? eLanguageType::TC : eLanguageType::SC;
    }
    return eLanguageType::EN;
}

// Clears each manager that exists, in the order given.
template <class... Managers>
void ClearExisting() {
    (
        [] {
            if (Managers* manager = Managers::IsExist()) {
                manager->Clear();
            }
        }(),
        ...);
}

template <GameManager::eResetTurn... Turns>
void Announce() {
    (GameManager::Resetting(Turns).Emit(), ...);
}

}  // namespace

// ---------------------------------------------------------------------------------------------
// Hooks

void GameManager::Awake() {
    MonoSingleton::Awake();
    Awoken().Emit();
}

void GameManager::OnDestroy() {
    MonoSingleton::OnDestroy();
}

void GameManager::OnApplicationPause(bool paused) {
    engine::Log::Info(kTag, TextFormat::Format("Application PASUE : {0}", {paused}));
    if (!paused) {
        // Releases that happened while the application was away never arrive.
        engine::Input::ClearTouches();
        if (isLogined) {
            DoSendServerStatus();
        }
        return;
    }
    if (isLogined) {
        PlayerLink::Get().AddPlayTimeSinceLogin();
    }
}

void GameManager::OnApplicationQuit() {
    CommonLogOut();
}

// ---------------------------------------------------------------------------------------------
// Accessors and settings

void GameManager::SetSession(const std::string& token) {
    session = token;
    engine::Log::SetSecret(kSessionSecret, session);
}

bool GameManager::ActiveGyro() const {
    return engine::Settings::GetInt(GYRO_KEY, 1) != 0;
}

void GameManager::SetActiveGyro(bool active) {
    engine::Log::Info(kTag, TextFormat::Format("ACTIVE GYRO : {0}", {active}));
    engine::Settings::SetInt(GYRO_KEY, active ? 1 : 0);
}

void GameManager::CheckLanguage() {
    language = eLanguageType::None;
    if (engine::Settings::HasKey(LANGUAGE_KEY)) {
        const int stored = engine::Settings::GetInt(LANGUAGE_KEY, 0);
        // Only a value that names a language counts as stored; anything else (a damaged or
        // foreign value) is replaced as on a first run, so the texts always have a column.
        if (stored >= static_cast<int>(eLanguageType::EN) &&
            stored <= static_cast<int>(eLanguageType::TC)) {
            language = static_cast<eLanguageType>(stored);
            return;
        }
    }
    language = LanguageOfDevice(engine::Platform::Device().Info().language);
    engine::Settings::SetInt(LANGUAGE_KEY, static_cast<int>(language));
}

void GameManager::SetInitSoundConfig() {
    if (!engine::Settings::HasKey(BGM_KEY)) {
        engine::Settings::SetInt(BGM_KEY, 1);
    }
    if (!engine::Settings::HasKey(SFX_KEY)) {
        engine::Settings::SetInt(SFX_KEY, 1);
    }
    SoundManager& sound = SoundManager::Instance();
    sound.SetBGMMute(engine::Settings::GetInt(BGM_KEY, 1) != 1);
    sound.SetSfxVolume(engine::Settings::GetInt(SFX_KEY, 1) == 1 ? 1.0f : 0.0f);
}

// ---------------------------------------------------------------------------------------------
// Reset, logout and quit

void GameManager::ResetGame() {
    // The leaving account's saves reach the disk before anything of the next one can.
    engine::DiskWriter::Flush();
    isLogined = false;
    aosCheckVersion = -1;
    iosCheckVersion = -1;
    maintenancePlanData.reset();
    SetSession({});

    // A running status check is left to finish.
    if (maintenanceRoutine.IsRunning()) {
        StopRoutine(maintenanceRoutine);
    }
    maintenanceRoutine = {};

    // A manager that was never made holds nothing to clear; making one here would only build
    // its host object on the way out.
    Announce<eResetTurn::Data, eResetTurn::UI, eResetTurn::Tutorial, eResetTurn::AchievementEvent,
             eResetTurn::Platform>();
    ClearExisting<SoundManager>();
    Announce<eResetTurn::GetRoute, eResetTurn::UserTouch>();
    ClearExisting<TimeManager, ResourceManager>();
    Announce<eResetTurn::Table, eResetTurn::Network, eResetTurn::IngameEvt,
             eResetTurn::FirebaseLog>();

    // Memory is released as objects go; there is no collection pass to run here.
    if (SceneBase* scene = GetCurScene()) {
        scene->SetNextScene(eSceneType::Intro);
    } else {
        SceneBase::SetNextSceneWithoutScene(eSceneType::Intro);
    }
}

engine::Signal<>& GameManager::Resetting(eResetTurn turn) {
    static std::array<engine::Signal<>, static_cast<size_t>(eResetTurn::Count)> turns;
    return turns.at(static_cast<size_t>(turn));
}

engine::Signal<>& GameManager::Awoken() {
    static engine::Signal<> signal{"gameManagerAwoken"};
    return signal;
}

engine::Signal<>& GameManager::HeartRegenerated() {
    static engine::Signal<> signal{"heartRegenerated"};
    return signal;
}

void GameManager::CommonLogOut() {
    if (session.empty()) {
        return;
    }
    ServerLink::Get().RequestCommonLogOut();
    SetSession({});
}

void GameManager::ChangeLanguageLogOut() {
    if (session.empty()) {
        return;
    }
    ServerLink::Get().RequestChangeLanguageLogOut(
        [] { GameManager::Instance().RequestLogOutCallBack(); });
    SetSession({});
}

void GameManager::RequestLogOutCallBack() {
    engine::Log::Info(kTag, "RequestLogOutCallBack");
    ResetGame();
}

void GameManager::ApplicationQuit() {
    engine::Log::Info(kTag, "ApplicationQuit");
    // The engine asks no handler before it quits: the quit runs the handler's work itself.
    IsKillProcess();
}

bool GameManager::IsKillProcess() {
    engine::Log::Info(kTag, "IsKillProcess");
    CommonLogOut();
    // Ending the process at once would drop the logout that was just queued; it gets a short
    // deadline instead.
    if (!endProcessRoutine.IsRunning()) {
        endProcessRoutine = StartRoutine(CoEndProcessAfterLogOut());
    }
    return true;
}

engine::Routine GameManager::CoEndProcessAfterLogOut() {
    engine::Engine& engine = engine::Engine::Get();
    const double deadline = engine.Time().realtimeSinceStartup + kLogOutDeadlineSeconds;
    co_await engine::WaitUntil{[&engine, deadline] {
        const ServerLink* network = ServerLink::Existing();
        const bool delivered = network == nullptr || !network->HasPendingRequest();
        return delivered || engine.Time().realtimeSinceStartup >= deadline;
    }};
    engine.RequestQuit();
}

void GameManager::MembershipWithdrawal() {
    SetSession({});
    std::error_code ignored;
    std::filesystem::remove(Utils::PathForDocumentsFile(NOTICE_VERSION_FILE), ignored);

    const bool hadToken = engine::Settings::HasKey(LoginSettings::FCM_TOKEN_KEY);
    const std::string token = LoginSettings::PushToken();
    engine::Settings::DeleteAll();
    if (hadToken) {
        LoginSettings::SetPushToken(token);
    }
    // A withdrawn account's settings must not come back after a crash.
    engine::Settings::Save();
    ResetGame();
}

void GameManager::OnAppTrackingAuth(const std::string& status) {
    engine::Log::Info(kTag, TextFormat::Format("App Tracking Auth : {0}", {status}));
}

// ---------------------------------------------------------------------------------------------
// Support mail

void GameManager::OpenQuestionMailApp() {
    OpenQuestionMail(PlayerLink::Get().UserId(), std::nullopt);
}

void GameManager::OpenQuestionMailApp(const std::string& logText) {
    OpenQuestionMail(PlayerLink::Get().UserId(), logText);
}

void GameManager::OpenQuestionMainApp_BeforeLogin() {
    OpenQuestionMail(
        engine::Settings::GetString(ServerLink::USER_ID_KEY, ServerLink::strDefaultUserID),
        std::nullopt);
}

void GameManager::OpenQuestionMail(const std::string& userId,
                                   const std::optional<std::string>& logText) {
    const engine::DeviceInfo device = engine::Platform::Device().Info();
    std::string os = device.osName;
    if (!device.osVersion.empty()) {
        os += (os.empty() ? "" : " ") + device.osVersion;
    }
    std::string body = "===============================\n";
    body += LocalizedText::Get("txt_setting_bug_etc_email_uid") + ": " + userId + "\n";
    body += LocalizedText::Get("txt_setting_bug_etc_email_device") + ": " + device.model + "\n";
    body += LocalizedText::Get("txt_setting_bug_etc_email_os_version") + ": " + os;
    if (logText) {
        body += "\nSystem Msg : \n" + *logText;
    }
    body += '\n';
    body += LocalizedText::Get("txt_setting_bug_etc_email_des");
    body += "\n===============================\n";
    body += LocalizedText::Get("txt_setting_bug_etc_email_msg");

    const std::string address =
        engine::BuildConfig::GetString(kSupportAddressKey, kDefaultSupportAddress);
    const std::string subject = LocalizedText::Get("txt_setting_bug_etc_email");
    const std::string url =
        "mailto:" + address + "?subject=" + EscapeURL(subject) + "&body=" + EscapeURL(body);
    engine::Platform::Mail().OpenMailLink(url);
}

std::string GameManager::EscapeURL(const std::string& text) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string escaped;
    escaped.reserve(text.size() * 3);
    for (const unsigned char c : text) {
        const bool kept = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') ||
                          (c >= '0' && c <= '9') || c == '*' || c == '-' || c == '.' || c == '_';
        if (kept) {
            escaped += static_cast<char>(c);
        } else if (c == ' ') {
            // A form value writes a blank as "+", which mail apps do not read back: "%20".
            escaped += "%20";
        } else {
            escaped += '%';
            escaped += kHex[c >> 4];
            escaped += kHex[c & 0x0F];
        }
    }
    return escaped;
}
