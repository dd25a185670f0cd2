/*
 * Keeps a clock based on server time and runs two kinds of callbacks from the frame update: named
 * one-second ticks and keyed countdowns. Both start from RealTimeNow, but countdowns also subtract
 * m_ServerSyncTime, the offset the server clock uses, while ticks use the raw reading. Update
 * advances the countdowns first, then UpdateTick adds the frame's time and may fire one tick. Both
 * walks go over copies that hold shared references, so callbacks may change the registries.
 * StartTimer discards existing countdowns, so register them after it.
 */
#include "core/TimeManager.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <sstream>
#include <utility>

#include "engine/device_clock.h"
#include "engine/engine.h"
#include "engine/log.h"

namespace {

constexpr const char* kTag = "TimeManager";

// Default stream precision keeps six significant digits: 1234567.0 becomes "1.23457e+06". That
// suits log lines, not calculations.
std::string FormatSeconds(double seconds) {
    std::ostringstream out;
    out << seconds;
    return out.str();
}

// Nearest whole number, halves to the even neighbour, whatever the floating-point rounding mode.
double RoundHalfToEven(double value) {
    // Flooring keeps the fraction between 0 and 1 for negatives too. 2.5 gives 2 and 3.5 gives 4;
    // -2.5 has the odd lower value -3, so it gives -2.
    const double lower = std::floor(value);
    const double fraction = value - lower;
    if (fraction > 0.5) {
        return lower + 1.0;
    }
    if (fraction < 0.5) {
        return lower;
    }
    return std::fmod(lower, 2.0) == 0.0 ? lower : lower + 1.0;
}

}  // namespace

// ---- Timer ----

Timer::Timer(std::string key, const STTime& timeInfo, bool loop, double clockNow)
    : m_TimeInfo(timeInfo),
      m_fTimeCurrent(static_cast<float>(timeInfo.timeStart)),
      m_fLastUpdatedTime(clockNow),
      m_bLoop(loop),
      m_strKey(std::move(key)) {}

bool Timer::Update(double clockNow) {
    const double elapsed = clockNow - m_fLastUpdatedTime;
    m_fLastUpdatedTime = clockNow;
    m_fTimeCurrent -= static_cast<float>(elapsed);
    m_fTimeTickCurrnet += static_cast<float>(elapsed);

    // The count runs below zero by timeDest: a start of 5 with a dest of 3 ends after 8 seconds,
    // at -3. Callbacks then receive 1.0, not the remaining count, and this update makes no
    // progress call.
    if (m_fTimeCurrent + m_TimeInfo.timeDest <= 0.0f) {
        Invoke(1.0f);
        if (m_bLoop) {
            // A new round starts from the full count, so any overshoot is dropped, while time
            // accumulated towards the next progress call is kept.
            m_fTimeCurrent = static_cast<float>(m_TimeInfo.timeStart);
            return false;
        }
        m_bRunning = false;
        return true;
    }
    // At most one progress call per update; the rest carries over. With a timeTick of 1 and 2.5
    // seconds accumulated, this update calls once and leaves 1.5 for the next. A timeTick of 0
    // calls on each update.
    if (m_fTimeTickCurrnet >= m_TimeInfo.timeTick) {
        Invoke(m_fTimeCurrent);
        m_fTimeTickCurrnet -= m_TimeInfo.timeTick;
    }
    return false;
}

void Timer::Invoke(float value) const {
    if (m_pCallBackAction.empty()) {
        return;
    }
    // A callback may detach itself or others; this call reaches the ones attached now.
    const std::vector<TimerAction> callbacks = m_pCallBackAction;
    for (const TimerAction& callback : callbacks) {
        callback(value);
    }
}

// ---- TimeManager: server clock ----

TimeManager::TimeManager() {
    // The first frame counts from the manager's creation, not from the engine's start: time
    // before the manager existed owes no ticks.
    beforeTime = nowTime = RealTimeNow();
}

// Without an engine the reading is 0, so differences between such readings are 0 as well.
double TimeManager::RealTimeNow() {
    return engine::Engine::Exists() ? engine::Engine::Get().Time().realtimeSinceStartup : 0.0;
}

void TimeManager::Initialize() {
    m_pDicTimers = std::make_unique<TimerRegistry>();
}

// The registry is emptied before the sync time moves, so no registered countdown sees the jump as
// elapsed time. Resetting beforeTime keeps time before this call out of the next tick.
void TimeManager::StartTimer(const DateTime& serverTime) {
    Initialize();
    m_StartServerTime = serverTime;
    m_ServerSyncTime = beforeTime = nowTime = RealTimeNow();
    m_bRunning = true;
}

void TimeManager::SetLoginTime() {
    lastLoginTime = RealTimeNow();
}

DateTime TimeManager::presentServerTime() const {
    // If the server said 12:00:00 at reading 40, then at reading 100 this gives 12:01:00.
    return m_StartServerTime.AddSeconds(RealTimeNow() - m_ServerSyncTime);
}

void TimeManager::SetPresentServerTime(const DateTime& serverTime) {
    // The device's local reading as a zone-less date-time, counted from the Unix epoch in the
    // date-time's own microseconds (a nanosecond time point cannot reach its year-1 minimum).
    const auto sinceEpoch = std::chrono::floor<std::chrono::microseconds>(
        engine::DeviceClock::NowLocal().time_since_epoch());
    const DateTime localTime = DateTime::FromParts(1970, 1, 1).value_or(DateTime()).Add(sinceEpoch);
    // The fraction is cut towards zero: 32400.8 is stored as 32400. presentServerTime,
    // realTimeSinceLogin and the keyed timers all subtract this value from now on.
    m_ServerSyncTime = std::trunc(localTime.SecondsSince(serverTime));
    engine::Log::Debug(kTag, "LocalTime : " + localTime.ToString());
    engine::Log::Debug(kTag, "ServerTime : " + serverTime.ToString());
    engine::Log::Debug(kTag, "ElapsedTime : " + FormatSeconds(m_ServerSyncTime));
    engine::Log::Debug(kTag, "realTimeSinceLogin : " + FormatSeconds(realTimeSinceLogin()));
}

double TimeManager::realTimeSinceLogin() const {
    return RealTimeNow() - m_ServerSyncTime;
}

int TimeManager::totalPlayTime() const {
    return static_cast<int>(RoundHalfToEven(RealTimeNow() - lastLoginTime));
}

void TimeManager::UpdateServerTime(const DateTime& serverTime) {
    // The sync time is left alone, so keyed timers, which count on it, see no jump.
    m_StartServerTime = serverTime;
}

void TimeManager::TestFnc(int hours) {
    m_StartServerTime = m_StartServerTime.AddHours(hours);
}

// ---- tick events ----

void TimeManager::AddTickEvent(const std::string& name, std::function<void()> callback) {
    if (tickActionDic.contains(name)) {
        return;
    }
    tickActionDic.emplace(name, std::make_shared<const std::function<void()>>(std::move(callback)));
    // The walk's buffer grows with the registration, so that no tick has to grow it.
    tickSnapshot_.reserve(tickActionDic.size());
}

void TimeManager::RemoveTickEvent(const std::string& name) {
    tickActionDic.erase(name);
}

void TimeManager::Clear() {
    MonoSingleton::Clear();
    tickActionDic.clear();
}

void TimeManager::OnDestroy() {
    MonoSingleton::OnDestroy();
}

// Timers go first, so a tick callback sees countdowns already advanced for this frame.
void TimeManager::Update() {
    UpdateTimers();
    UpdateTick();
}

void TimeManager::UpdateTick() {
    nowTime = RealTimeNow();
    tickTime += static_cast<float>(nowTime - beforeTime);
    beforeTime = nowTime;
    // With 2.3 seconds gathered, one tick fires and 1.3 stays, so the next frame fires again.
    if (tickTime >= 1.0f) {
        tickTime -= 1.0f;
        FireTick();
    }
}

void TimeManager::FireTick() {
    if (tickActionDic.empty()) {
        return;
    }
    // Taken out of the member for the walk, so the buffer is reused without being shared with a
    // walk in progress.
    std::vector<TickAction> snapshot = std::move(tickSnapshot_);
    snapshot.clear();
    // A callback that adds an event reserves space in the member, which the buffer then replaces
    // when it is moved back, so the capacity is checked again here.
    snapshot.reserve(tickActionDic.size());
    for (const auto& [name, action] : tickActionDic) {
        snapshot.push_back(action);
    }
    for (const TickAction& action : snapshot) {
        if (*action) {
            (*action)();
        }
    }
    // Drops the references, so removed callbacks are not kept alive until the next tick, but keeps
    // the capacity.
    snapshot.clear();
    tickSnapshot_ = std::move(snapshot);
}

// ---- calendar boundaries ----

DateTime TimeManager::NextDay() const {
    return presentServerTime().Date().AddDays(1);
}

DateTime TimeManager::FirstDayOfWeek() const {
    return presentServerTime().StartOfWeek();
}

DateTime TimeManager::LastDayOfWeek() const {
    return FirstDayOfWeek().AddDays(6);
}

DateTime TimeManager::FirstDayOfNextWeek() const {
    return FirstDayOfWeek().AddDays(7);
}

DateTime TimeManager::FirstDayOfMonth() const {
    return presentServerTime().StartOfMonth();
}

DateTime TimeManager::LastDayOfMonth() const {
    // Stepping back from the next month's first day copes with every month length: from 1 February
    // to 1 March, then to 28 or 29 February.
    return FirstDayOfMonth().AddMonths(1).AddDays(-1);
}

DateTime TimeManager::FirstDayOfNextMonth() const {
    return FirstDayOfMonth().AddMonths(1);
}

// ---- keyed timers ----

TimeManager::TimerRegistry& TimeManager::Timers() {
    if (!m_pDicTimers) {
        Initialize();
    }
    return *m_pDicTimers;
}

// The pointer does not own the timer; don't keep it past anything that could unregister the timer.
Timer* TimeManager::FindTimer(const std::string& key) const {
    if (!m_pDicTimers) {
        return nullptr;
    }
    const auto it = m_pDicTimers->find(key);
    return it == m_pDicTimers->end() ? nullptr : it->second.get();
}

std::shared_ptr<Timer> TimeManager::Register(const std::string& key, const STTime& timeInfo,
                                             bool loop) {
    TimerRegistry& timers = Timers();
    if (timers.contains(key)) {
        engine::Log::Error(kTag, "TimeManager::Register, duplicated key value : " + key);
        return nullptr;
    }
    auto timer = std::make_shared<Timer>(key, timeInfo, loop, ClockValueNow());
    timer->m_bRunning = true;
    timers.emplace(key, timer);
    return timer;
}

void TimeManager::UnRegister(const std::string& key) {
    if (!m_pDicTimers) {
        return;
    }
    const auto it = m_pDicTimers->find(key);
    if (it == m_pDicTimers->end()) {
        return;
    }
    // Others may still hold the timer through Register or GetTimer; clearing its callbacks keeps
    // it from calling anyone later.
    it->second->m_pCallBackAction.clear();
    m_pDicTimers->erase(it);
}

std::shared_ptr<Timer> TimeManager::GetTimer(const std::string& key) const {
    if (!m_pDicTimers) {
        return nullptr;
    }
    const auto it = m_pDicTimers->find(key);
    return it == m_pDicTimers->end() ? nullptr : it->second;
}

bool TimeManager::isRegistered(const std::string& key) {
    return Timers().contains(key);
}

void TimeManager::AddEvent(const std::string& key, const TimerAction& callback) {
    Timer* timer = FindTimer(key);
    if (timer == nullptr) {
        return;
    }
    auto& callbacks = timer->m_pCallBackAction;
    // Identity decides: two TimerActions built separately from the same lambda count as different
    // and are both attached.
    if (std::find(callbacks.begin(), callbacks.end(), callback) != callbacks.end()) {
        engine::Log::Debug(kTag, "TimeManager::AddEvent - " + key + ", has event already");
    } else {
        callbacks.push_back(callback);
        engine::Log::Debug(kTag, "TimeManager::AddEvent - " + key +
                                     ", callbacks = " + std::to_string(callbacks.size()));
    }
    timer->m_bRunning = true;
}

void TimeManager::RemoveEvent(const std::string& key, const TimerAction& callback) {
    Timer* timer = FindTimer(key);
    if (timer == nullptr) {
        return;
    }
    auto& callbacks = timer->m_pCallBackAction;
    std::erase(callbacks, callback);
    // This is checked even when nothing was erased, so a timer that had no callbacks is paused
    // too.
    if (callbacks.empty()) {
        timer->m_bRunning = false;
    }
}

void TimeManager::Pause(const std::string& key) {
    if (Timer* timer = FindTimer(key)) {
        timer->m_bRunning = false;
    }
}

// Pausing leaves m_fLastUpdatedTime untouched, so the first update after resuming subtracts the
// whole pause: 10 seconds left and 4 paused gives 6.
void TimeManager::Resume(const std::string& key) {
    if (Timer* timer = FindTimer(key)) {
        timer->m_bRunning = true;
    }
}

void TimeManager::Release() {
    m_pDicTimers.reset();
}

void TimeManager::UpdateTimeInfo(const std::string& key, const STTime& timeInfo, bool refresh) {
    Timer* timer = FindTimer(key);
    if (timer == nullptr) {
        return;
    }
    timer->m_TimeInfo = timeInfo;
    timer->m_fTimeCurrent = static_cast<float>(timeInfo.timeStart);
    // Without refresh, time since the last update is charged to the new count: a timer paused for
    // 30 seconds and given 100 drops to about 70 at its next update.
    if (refresh) {
        timer->m_fLastUpdatedTime = ClockValueNow();
    }
    timer->m_bRunning = true;
}

void TimeManager::UpdateTimers() {
    if (!m_bRunning || !m_pDicTimers || m_pDicTimers->empty()) {
        return;
    }
    // The walk holds its own references, so a callback may unregister, release or replace
    // timers; a timer that is no longer the one registered under its key is skipped.
    std::vector<std::pair<std::string, std::shared_ptr<Timer>>> walk(m_pDicTimers->begin(),
                                                                     m_pDicTimers->end());
    for (const auto& [key, timer] : walk) {
        if (GetTimer(key) != timer || !timer->m_bRunning) {
            continue;
        }
        // The callback may have registered a new timer under this key, so the second lookup keeps
        // that replacement from being removed.
        if (timer->Update(ClockValueNow()) && GetTimer(key) == timer) {
            UnRegister(key);
        }
    }
}
