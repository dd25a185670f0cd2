#pragma once
// The application-level manager: the login flag, the session token, the live scene and the
// display language; the application's pause, resume and quit; the way back to a clean state
// (ResetGame); and a few account-wide services: the heart maximum and period that the account
// record's heart tick reads (DataManager::MaxHeartCountUpdate, DataManager::HeartRemainTimeTick),
// logout, account withdrawal, the support mail, and the sound and gyro settings. What it reads of
// the player's state it asks through core/PlayerLink.h.
//
// Contract:
// - Not signed in (at start and after every ResetGame): isLogined false, session empty, check
//   versions -1. The login scene sets isLogined; from then pauses add the play time to the
//   account record (PlayerLink::AddPlayTimeSinceLogin).
// - The session token is registered with the log as a secret while it is set, so no log line
//   ever carries it.
// - ResetGame clears the managers in a fixed order and then switches to the intro scene, which
//   the engine loads at the end of the frame (core/SceneBase.h). A manager above the core clears
//   itself when the reset announces its turn (Resetting); every one clears only when it exists.
// - The heart tick runs as the tick event "HeartRemainTimer" from the first heart update after
//   login until the reset's TimeManager::Clear removes every tick event.
// - The quit: ApplicationQuit and the engine's quit notice both send the logout when a session
//   is set; ApplicationQuit then ends the process once the logout has left the queue and been
//   answered, or after kLogOutDeadlineSeconds of real time, whichever comes first.
//
// Main thread only.

#include <memory>
#include <optional>
#include <string>

#include <boost/describe/class.hpp>

#include "core/DateTime.h"
#include "core/MonoSingleton.h"
#include "core/SceneBase.h"
#include "core/eLanguageType.h"
#include "engine/object.h"
#include "engine/routine.h"
#include "engine/signal.h"
#include "engine/web_request.h"

class GameManager : public MonoSingleton<GameManager> {
public:
    // A planned maintenance, as the maintenance poll reads it.
    struct MaintenancePlanData {
        std::string maintain_type;  // only "r" and "e", in any case, are acted on
        std::string set_time;       // the start of the maintenance

        // set_time as a date-time; the smallest value, with the error "can not parse time", when
        // it cannot be read.
        DateTime GetTime() const;
    };

    static constexpr const char* LANGUAGE_KEY = "LanguageID";
    static constexpr const char* BGM_KEY = "BGMON";
    static constexpr const char* SFX_KEY = "SFXON";
    static constexpr const char* GYRO_KEY = "ACTIVE_GYRO";
    static constexpr const char* NOTICE_VERSION_FILE = "Table/notice_version.json";
    // The longest the quit waits for the logout request before the process ends.
    static constexpr double kLogOutDeadlineSeconds = 2.0;

    // ---- state ----
    bool isLogined = false;
    eLanguageType language = eLanguageType::None;
    int maxHeartCount = 0;
    int heartRemainTime = 300;  // seconds per regenerated heart
    std::string heartRemainTimerKey = "HeartRemainTimer";
    int aosCheckVersion = -1;
    int iosCheckVersion = -1;
    // The running maintenance poll and status check; empty when none runs.
    engine::RoutineHandle maintenanceRoutine;
    engine::RoutineHandle serverStatusRoutine;
    std::optional<MaintenancePlanData> maintenancePlanData;

    // ---- accessors ----
    const std::string& GetSession() const { return session; }
    void SetSession(const std::string& token);
    // The live scene (null between scenes); each scene sets it when it initialises.
    SceneBase* GetCurScene() const { return currentScene.Get(); }
    void SetCurScene(SceneBase* scene) { currentScene = scene; }
    // The gyro effect switch, stored under "ACTIVE_GYRO" (on when absent).
    bool ActiveGyro() const;
    void SetActiveGyro(bool active);

    // ---- start-up ----
    // The stored "LanguageID"; on the first run the device's language, stored.
    void CheckLanguage();
    // Writes "BGMON" and "SFXON" as 1 where missing and applies both to the sound manager.
    void SetInitSoundConfig();

    // ---- hearts ----
    // maxHeartCount is set by DataManager::MaxHeartCountUpdate and read by the account record's
    // heart tick (DataManager::HeartRemainTimeTick), which announces the two signals below.
    // The top bar listens: it redraws its totals when hearts were added, and its countdown while
    // a page other than the story page is open.
    // Class-wide, so a listener never creates the manager to connect.
    static engine::Signal<int> heartTicked;

    // ---- reset, logout, quit ----
    // The turns of the managers above the core in the reset's order; the core's own (sound,
    // time, resources) fall between them.
    enum class eResetTurn {
        Data,
        UI,
        Tutorial,
        AchievementEvent,
        Platform,
        GetRoute,
        UserTouch,
        Table,
        Network,
        IngameEvt,
        FirebaseLog,
        Count,
    };
    void ResetGame();
    // Announced by ResetGame, each turn once, in the order above. Class-wide, so a listener
    // connects at the game's start-up, before any manager is made.
    static engine::Signal<>& Resetting(eResetTurn turn);
    // The usual listener: clears the manager when it exists (a reset makes none).
    template <class Manager>
    static engine::Connection ClearOnReset(eResetTurn turn) {
        return Resetting(turn).Connect([] {
            if (Manager* manager = Manager::IsExist()) {
                manager->Clear();
            }
        });
    }
    // The manager has woken: the touch manager starts its per-frame touch routine.
    static engine::Signal<>& Awoken();
    // One heart regenerated by the tick; the analytics count it.
    static engine::Signal<>& HeartRegenerated();
    // Sends the logout when a session is set, and empties the session.
    void CommonLogOut();
    // Sends the logout for a language change when a session is set, and empties the session at
    // once; the answer resets the game, an error once its popup is confirmed.
    void ChangeLanguageLogOut();
    void RequestLogOutCallBack();
    // The exit confirmation's quit: logs, sends the logout and ends the process (see above).
    void ApplicationQuit();
    // Logs, sends the logout and starts the wait that ends the process. Returns true: the quit
    // goes ahead.
    bool IsKillProcess();
    // The callback of the account-withdrawal request: forgets the session, the notice version
    // file and every stored setting but the push token, then resets the game.
    void MembershipWithdrawal();
    void OnAppTrackingAuth(const std::string& status);

    // ---- support mail ----
    // With the account record's user id.
    void OpenQuestionMailApp();
    // The same, with a system message in the body.
    void OpenQuestionMailApp(const std::string& logText);
    // With the stored user id ("userID"), before login.
    void OpenQuestionMainApp_BeforeLogin();
    // Percent-encoding of a URL form value (UTF-8), each "+" then written "%20".
    static std::string EscapeURL(const std::string& text);

    // ---- server status and maintenance poll ----
    // Both requests go straight to the HTTP client, beside NetworkManager's queue: no touch
    // block, no common error popup, no retry; every failure only logs.
    // The status check on resume: starts it unless one is running. When the server's check
    // version differs from the one read at login, the playing tutorial stops and
    // MaintenanceCompleted is announced: the page stack opens the maintenance-complete notice,
    // whose confirm resets the game.
    void DoSendServerStatus();
    engine::Routine CoSendServerStatus();
    // GET <v1 base>/v1/status; the request, already sent.
    std::shared_ptr<engine::WebRequest> SendServerStatus();
    // The maintenance poll from the lobby: one check now and every 300 seconds until a plan of
    // kind "r" or "e" that lies ahead is found; it then announces MaintenancePlanned with the
    // plan's start and kind (the page stack arms the maintenance banner) and ends. A poll
    // already running is replaced.
    void StartUpdateSendMaintenance();
    engine::Routine UpdateSendMaintenance();
    // One maintenance check; keeps the plan it finds in maintenancePlanData.
    engine::Routine CoSendMaintenanceNotice();
    // GET <v1 base>/v1/maintenance_status with the session in the body; null without a session.
    std::shared_ptr<engine::WebRequest> SendMaintenanceNotice();

    static engine::Signal<>& MaintenanceCompleted();
    static engine::Signal<const DateTime&, const std::string&>& MaintenancePlanned();

    static constexpr double kServerCheckTimeoutSeconds = 40.0;
    static constexpr double kMaintenancePollSeconds = 300.0;

protected:
    // Announces awoken (the touch manager's per-frame touch routine, ProcessNone, starts).
    void Awake() override;
    void OnDestroy() override;
    void OnApplicationPause(bool paused) override;
    // Sends the logout; the base's quit hook does not run for this manager.
    void OnApplicationQuit() override;

private:
    void OpenQuestionMail(const std::string& userId, const std::optional<std::string>& logText);
    engine::Routine CoEndProcessAfterLogOut();

    // Set only through SetSession, which keeps it out of the log.
    std::string session;

    // A weak handle: a scene destroyed by a scene load reads as no scene until the next one
    // registers.
    engine::Ref<SceneBase> currentScene;
    engine::RoutineHandle endProcessRoutine;
};

BOOST_DESCRIBE_STRUCT(GameManager::MaintenancePlanData, (), (maintain_type, set_time))
