/*
 * Compares the armed time with the server clock each frame and from that disarms and hides, waits,
 * starts a sliding reminder or keeps the panel standing. Reminder and standing banner move the
 * same panel, so each stops the other's routine before starting its own. _lastNoticeTime spaces
 * the reminders, and whether _sequence is running tells a reminder from a standing banner. Nothing
 * is shown until Init has set a time.
 */
#include "login/UIGameInspectionNotice.h"

#include <algorithm>
#include <chrono>

#include "core/TextFormat.h"
#include "core/TimeManager.h"
#include "engine/ascii.h"
#include "engine/engine.h"
#include "engine/log.h"
#include "engine/widgets/ui_root.h"
#include "tables/TableText.h"
#include "ui/UITemplateKit.h"

namespace {

constexpr const char* kTag = "UIGameInspectionNotice";

// Quartic curves, the slide's in and out.
float InQuart(float t) {
    return t * t * t * t;
}

// Fast first, slow at the end: t = 0.5 gives 0.9375, where InQuart gives 0.0625.
float OutQuart(float t) {
    const float u = 1.0f - t;
    return 1.0f - u * u * u * u;
}

// The parts of a time left, in whole units (a fraction of a second is not shown).
struct TimeLeft {
    long long hours = 0;
    long long minutes = 0;
    long long seconds = 0;
};

// A negative time left counts as zero, and hours are not capped at a day. 3725.9 seconds become
// 3725, split into 1 hour, 2 minutes and 5 seconds.
TimeLeft Split(DateTime::Duration left) {
    const long long total =
        std::max<long long>(0, std::chrono::floor<std::chrono::seconds>(left).count());
    return {total / 3600, total / 60 % 60, total % 60};
}

// How long after one reminder the next may start, for the time left; zero for the last five
// minutes, which have the standing banner instead.
std::chrono::seconds ReminderInterval(const TimeLeft& left) {
    using namespace std::chrono_literals;
    // Hours must be tested first, since minutes is only the part within the hour: 1 h 03 min has
    // minutes = 3 and would otherwise fall through to the standing banner. 9 min 59 s gives one
    // minute, 4 min 59 s gives zero.
    if (left.hours >= 1) {
        return 10min;
    }
    if (left.minutes >= 10) {
        return 5min;
    }
    if (left.minutes >= 5) {
        return 1min;
    }
    return 0s;
}

}  // namespace

// Null while the panel is not wired or no longer exists; every caller has to check.
engine::GameObject* UIGameInspectionNotice::Panel() const {
    engine::Panel* panel = panelMsg.Get();
    return panel != nullptr ? panel->Owner() : nullptr;
}

bool UIGameInspectionNotice::IsShown() const {
    engine::GameObject* panel = Panel();
    return panel != nullptr && panel->ActiveSelf();
}

void UIGameInspectionNotice::HidePanel() {
    if (engine::GameObject* panel = Panel()) {
        panel->GetTransform().localPosition = POS_START;
        panel->SetActive(false);
    }
}

void UIGameInspectionNotice::Init(const DateTime& time, const std::string& type) {
    engine::Log::Info(kTag, TextFormat::Format("Init inspection notice : {0} : {1}",
                                               {time.ToString(), type}));
    // Routines stop before the panel is hidden, or a running slide would write its own position
    // over POS_START.
    StopAllRoutines();
    // The smallest date-time means no reminder has run for this plan, so the first Update inside
    // the window starts one at once.
    _lastNoticeTime = DateTime::MinValue();
    _sequence = {};
    _slideIn = {};
    _inspectionTime = time;
    _inspectionType = engine::Ascii::Lower(type);
    HidePanel();
}

void UIGameInspectionNotice::Update() {
    if (!IsArmed()) {
        return;
    }
    const DateTime now = TimeManager::Instance().presentServerTime();
    // Strictly earlier: at the exact moment the banner is still armed and counts zero seconds.
    if (_inspectionTime < now) {
        _inspectionTime = DateTime::MinValue();
        StopAllRoutines();
        HidePanel();
        return;
    }
    const DateTime::Duration left = _inspectionTime - now;
    if (DateTime::TotalSeconds(left) > kNoticeWindowSeconds) {
        return;
    }
    const std::chrono::seconds interval = ReminderInterval(Split(left));
    if (interval.count() == 0) {
        ShowStanding();
        return;
    }
    // The interval is taken anew each frame, so a wait can shorten midway. After a reminder at 1 h
    // 04 min left, the next comes just past 59 min, five minutes later, not ten.
    if (_lastNoticeTime != DateTime::MinValue() && now - _lastNoticeTime <= interval) {
        return;
    }
    _lastNoticeTime = now;
    PlayAnimation();
}

void UIGameInspectionNotice::ShowStanding() {
    _lastNoticeTime = TimeManager::Instance().presentServerTime();
    engine::GameObject* panel = Panel();
    if (panel == nullptr) {
        return;
    }
    const bool playing = IsSequencePlaying();
    // Already standing or still sliding in: only the text changes. Without this return the slide
    // would restart every frame and never come down.
    if (panel->ActiveSelf() && !playing) {
        SetMsg();
        return;
    }
    // A reminder on its way down or up gives way to the slide that stays.
    if (playing) {
        StopRoutine(_sequence);
        _sequence = {};
    }
    panel->SetActive(true);
    // Set before the routine starts, because CoSlide takes its starting height from the panel's
    // current position.
    panel->GetTransform().localPosition = POS_START;
    StopRoutine(_slideIn);
    _slideIn = StartRoutine(CoSlide(POS_END.y, true));
    SetMsg();
}

void UIGameInspectionNotice::PlayAnimation() {
    engine::GameObject* panel = Panel();
    if (panel == nullptr) {
        return;
    }
    panel->SetActive(true);
    // Written once per reminder, so its countdown does not tick while the panel is down.
    SetMsg();
    StopRoutine(_sequence);
    StopRoutine(_slideIn);
    _slideIn = {};
    panel->GetTransform().localPosition = POS_START;
    _sequence = StartRoutine(CoSequence());
}

// Takes about eight seconds (0.5 + 7 + 0.5), well under the shortest gap of one minute. Stopped
// midway, it never reaches the hiding below, so whoever stops it must place or hide the panel
// itself.
engine::Routine UIGameInspectionNotice::CoSequence() {
    co_await CoSlide(POS_END.y, true);
    co_await engine::WaitForSeconds{SHOW_DURATION};
    co_await CoSlide(POS_START.y, false);
    if (engine::GameObject* panel = Panel()) {
        panel->SetActive(false);
    }
    _sequence = {};
}

// Moves only y, from wherever the panel is now. Sliding in from 100 to -143, t = 0.5 gives 100 -
// 243 * 0.0625, about 84.8.
engine::Routine UIGameInspectionNotice::CoSlide(float toY, bool easeIn) {
    engine::GameObject* panel = Panel();
    if (panel == nullptr) {
        co_return;
    }
    // The panel is a child of this component's object: it lives as long as this routine may run.
    engine::Ref<engine::GameObject> weak(panel);
    const float fromY = panel->GetTransform().localPosition.y;
    float elapsed = 0.0f;
    while (true) {
        engine::GameObject* live = weak.Get();
        if (live == nullptr) {
            co_return;
        }
        // Capped at 1, so a long frame lands on toY instead of overshooting.
        const float t = std::min(elapsed / POPUP_DURATION, 1.0f);
        const float blend = easeIn ? InQuart(t) : OutQuart(t);
        live->GetTransform().localPosition.y = fromY + (toY - fromY) * blend;
        if (t >= 1.0f) {
            co_return;
        }
        co_await engine::NextFrame{};
        elapsed += engine::Engine::Get().Time().deltaTime;
    }
}

void UIGameInspectionNotice::SetMsg() {
    engine::Label* label = lbMsg.Get();
    if (label == nullptr) {
        return;
    }
    const DateTime now = TimeManager::Instance().presentServerTime();
    if (_inspectionTime < now) {
        label->SetText({});
        return;
    }
    const TimeLeft left = Split(_inspectionTime - now);
    std::string time;
    // Seconds show only below one hour, and zero minutes are left out: 1 h 2 min 5 s shows hours
    // and minutes, 45 s shows seconds alone.
    if (left.hours < 1) {
        if (left.minutes > 0) {
            time = std::to_string(left.minutes) + TableText::GetString("common_min") + " ";
        }
        time += std::to_string(left.seconds) + TableText::GetString("common_sec");
    } else {
        time = std::to_string(left.hours) + TableText::GetString("common_hour") + " " +
               std::to_string(left.minutes) + TableText::GetString("common_min");
    }
    // Stays empty for any type but "r" and "e"; the notice then appears without a kind.
    std::string kind;
    if (_inspectionType == "r") {
        kind = TableText::GetString("periodic_inpection");
    } else if (_inspectionType == "e") {
        kind = TableText::GetString("urgent_inspection");
    }
    label->SetText(
        TextFormat::Format(TableText::GetString("ingame_inspection_notice"), {time, kind}));
}

engine::GameObject* UIGameInspectionNotice::BuildTemplate(engine::GameObject* parent) {
    namespace kit = UITemplateKit;
    engine::GameObject* root = kit::BeginRoot("UIGameInspectionNotice", parent);
    // The top edge of the layout: the panel's positions are measured from it.
    root->GetTransform().localPosition = {0.0f, engine::UIRoot::kReferenceHeight / 2.0f};
    auto* notice = root->AddComponent<UIGameInspectionNotice>();

    // Background, icon and label all hang below this panel, so sliding or hiding it takes them
    // along.
    engine::GameObject* panel = kit::Object("panelMsg", root, POS_START, {720.0f, 110.0f});
    notice->panelMsg = panel->AddComponent<engine::Panel>();
    engine::Sprite* back =
        kit::Sprite("objMsg", panel, {}, {700.0f, 96.0f}, engine::Color{0.12f, 0.12f, 0.16f, 0.9f});
    notice->objMsg = back->Owner();
    notice->sprIcon = kit::Sprite("sprIcon", back->Owner(), {-310.0f, 0.0f}, {56.0f, 56.0f},
                                  engine::Color{0.95f, 0.75f, 0.3f, 1.0f});
    engine::Label* text = kit::Label("lbMsg", back->Owner(), {30.0f, 0.0f}, {600.0f, 80.0f}, 24);
    text->SetColor(engine::Color{1.0f, 1.0f, 1.0f, 1.0f});
    notice->lbMsg = text;
    panel->SetActive(false);
    return kit::Finish(root);
}
