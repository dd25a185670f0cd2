#pragma once
// The game's "now", kept against the server: the server's time at login plus the real time
// elapsed since, never the device clock. Also the one-second tick events every countdown of the
// interface runs on, the calendar boundaries of the server clock, and keyed countdown timers.
//
// Contract:
// - Real time is the engine's real-time clock since start (`FrameTime::realtimeSinceStartup`,
//   seconds in double precision), which keeps running while the app is in the background.
// - Each frame, in this manager's Update: the keyed timers advance (while the registry runs),
//   then at most one tick fires. Time beyond one second carries over, so after a long frame the
//   ticks catch up at one per frame.
// - A tick calls the callbacks registered at the moment it fires, in registration order. A
//   callback that adds or removes tick events changes only the next tick: one removed during a
//   tick by an earlier callback still runs in that tick. The manager keeps each callback alive
//   for as long as a tick that took it is running.
// - The keyed-timer walk works on a copy too: a timer may unregister itself or others from its
//   callback; timers registered during the walk first advance next frame.
// - `Clear` (the game reset) removes every tick event; the server clock and the keyed timers stay.
// - Server times are date-times without a zone (core/DateTime.h). Before the first login the
//   clock has no start: "now" is the smallest date-time plus the real time since start.
//
// Main thread only; callbacks run inside the frame's update.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <tsl/ordered_map.h>

#include "core/DateTime.h"
#include "core/MonoSingleton.h"

// A keyed countdown: it starts at `timeStart` seconds, calls its callbacks with the remaining
// count every `timeTick` seconds, and ends when the remaining count reaches -`timeDest`.
struct STTime {
    STTime() = default;
    STTime(int64_t start, int dest, float tick)
        : timeStart(start), timeDest(static_cast<float>(dest)), timeTick(tick) {}

    int64_t timeStart = 0;
    float timeDest = 0.0f;
    float timeTick = 0.0f;
};

// A callback of a keyed timer, compared by identity: copies of one TimerAction are the same
// callback, so whoever attached it can detach it by passing the copy it kept.
class TimerAction {
public:
    TimerAction() = default;
    explicit TimerAction(std::function<void(float)> callback)
        : callback_(std::make_shared<const std::function<void(float)>>(std::move(callback))) {}

    void operator()(float value) const {
        if (callback_ && *callback_) {
            (*callback_)(value);
        }
    }
    bool operator==(const TimerAction& other) const { return callback_ == other.callback_; }

private:
    std::shared_ptr<const std::function<void(float)>> callback_;
};

// One keyed countdown. Its times are counted on the clock value "real time now minus the clock's
// sync time", so it measures real time, paused or not: a paused timer catches up on resume.
class Timer {
public:
    Timer(std::string key, const STTime& timeInfo, bool loop, double clockNow);

    // Advances to `clockNow`. Returns true when a non-looping countdown has just ended (the
    // timer has stopped; its owner unregisters it).
    bool Update(double clockNow);

    STTime m_TimeInfo;
    float m_fTimeCurrent = 0.0f;      // the remaining count
    float m_fTimeTickCurrnet = 0.0f;  // time accumulated towards the next progress call
    double m_fLastUpdatedTime = 0.0;  // a real-time clock reading: kept in double precision
    bool m_bRunning = false;
    bool m_bLoop = false;
    std::string m_strKey;
    std::vector<TimerAction> m_pCallBackAction;

private:
    void Invoke(float value) const;
};

class TimeManager : public MonoSingleton<TimeManager> {
public:
    TimeManager();

    // ---- server clock ----
    // Re-bases the clock at each login: "now" becomes `serverTime` plus the real time from here.
    // Replaces the keyed-timer registry with an empty one; the tick carry-over stays.
    void StartTimer(const DateTime& serverTime);
    void SetLoginTime();
    DateTime presentServerTime() const;
    // Sets the sync time to the device's local time minus `serverTime`, in whole seconds; the
    // start time stays. Writes four debug lines.
    void SetPresentServerTime(const DateTime& serverTime);
    double realTimeSinceLogin() const;
    // Real seconds since SetLoginTime, rounded to the nearest whole second, halves to even.
    int totalPlayTime() const;
    double presentLocalTime() const { return realTimeSinceLogin(); }
    DateTime startServerTime() const { return m_StartServerTime; }
    // Replaces the start time without re-basing: "now" becomes `serverTime` plus the real time
    // since the clock was started.
    void UpdateServerTime(const DateTime& serverTime);
    // Moves the start time by `hours` (negative: back); "now" and the boundaries follow.
    void TestFnc(int hours);

    // ---- tick events ----
    // A second registration under a name already present is ignored: the first callback stays.
    void AddTickEvent(const std::string& name, std::function<void()> callback);
    void RemoveTickEvent(const std::string& name);
    // Removes every tick event.
    void Clear() override;

    // ---- calendar boundaries of presentServerTime ----
    DateTime NextDay() const;         // the next 00:00
    DateTime FirstDayOfWeek() const;  // 00:00 of this week's Monday
    DateTime LastDayOfWeek() const;   // Sunday 00:00 of this week
    DateTime FirstDayOfNextWeek() const;
    DateTime FirstDayOfMonth() const;
    DateTime LastDayOfMonth() const;  // 00:00 of this month's last day
    DateTime FirstDayOfNextMonth() const;

    // ---- keyed timers ----
    // Null, and an error line, when the key is already registered.
    std::shared_ptr<Timer> Register(const std::string& key, const STTime& timeInfo, bool loop);
    void UnRegister(const std::string& key);
    std::shared_ptr<Timer> GetTimer(const std::string& key) const;
    bool isRegistered(const std::string& key);
    // Both run the timer; adding a callback that is attached already only logs.
    void AddEvent(const std::string& key, const TimerAction& callback);
    // The timer pauses when its last callback goes.
    void RemoveEvent(const std::string& key, const TimerAction& callback);
    void Pause(const std::string& key);
    void Resume(const std::string& key);
    // The whole registry.
    void Pause() { m_bRunning = false; }
    void Stop() { m_bRunning = false; }
    void Resume() { m_bRunning = true; }
    void Begin() { m_bRunning = true; }
    bool isRunning() const { return m_bRunning; }
    void SetIsRunning(bool running) { m_bRunning = running; }
    void Release();
    void UpdateTimeInfo(const std::string& key, const STTime& timeInfo, bool refresh);

protected:
    void OnDestroy() override;
    void Update() override;

private:
    using TimerRegistry = tsl::ordered_map<std::string, std::shared_ptr<Timer>>;
    using TickAction = std::shared_ptr<const std::function<void()>>;

    static double RealTimeNow();
    double ClockValueNow() const { return RealTimeNow() - m_ServerSyncTime; }
    void Initialize();
    TimerRegistry& Timers();
    Timer* FindTimer(const std::string& key) const;
    void UpdateTimers();
    void UpdateTick();
    void FireTick();

    std::unique_ptr<TimerRegistry> m_pDicTimers;
    bool m_bRunning = false;
    // Real-time readings stay in double precision: a float reaches one-second steps after
    // about 97 days of running.
    double m_ServerSyncTime = 0.0;
    double lastLoginTime = 0.0;
    DateTime m_StartServerTime;
    tsl::ordered_map<std::string, TickAction> tickActionDic;
    double beforeTime = 0.0;
    double nowTime = 0.0;
    float tickTime = 0.0f;
    // Reused between ticks so a tick allocates nothing once warmed up.
    std::vector<TickAction> tickSnapshot_;
};
