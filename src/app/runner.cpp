#include "app/runner.h"

#include <poll.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdlib>
#include <deque>
#include <filesystem>
#include <functional>
#include <iostream>
#include <memory>
#include <mutex>
#include <optional>
#include <sstream>
#include <stdexcept>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "app/GameStartup.h"
#include "app/platform_settings.h"
#include "app/screen_printer.h"
#include "engine/disk_writer.h"
#include "engine/find_shown.h"
#include "engine/input.h"
#include "engine/io_loop.h"
#include "engine/log.h"
#include "engine/render/renderer.h"
#include "engine/render/screen_check.h"
#include "engine/widgets/label.h"
#include "engine/widgets/ui_root.h"
#include "engine/work_under_way.h"
#include "engine/workers.h"
#include "core/GameManager.h"
#include "engine/settings_store.h"
#include "net/NetworkManager.h"
#include "tables/TableManager.h"
#include "ui/UIManager.h"
#include "ui/UIPopup.h"

namespace app {
namespace {

using engine::FindShown;

// Never destroyed: a worker may still be drawing a shot while the program ends.
std::mutex& ShotDrawingLock() {
    static auto* lock = new std::mutex;
    return *lock;
}

// A shot's PNG, made on the workers while the next shot is planned, from the picture the shot
// drew; the picture goes to the next shot as its canvas once made, or when no shot waits, is let go.
struct ShotEncoding {
    engine::Image picture;
    std::string bytes;
    engine::WorkerShare share;
};

// The canvas and picture copies of the last shot drawn, kept for the next while one is waiting to
// be drawn: a road's shots come faster than they draw, and a fresh canvas for each was a screen's
// worth of new pages for the kernel to fault in and clear, a sixth of the drawing, and the same
// icons were cut out and shrunk again shot after shot. Kept only while a shot waits, so between
// shots none of it is held; under ShotDrawingLock. One canvas at a time: the next shot is planned
// while the last one's PNG is made from its picture, and drawn once that is done.
struct ShotCanvas {
    engine::DrawReuse spare;
    std::shared_ptr<ShotEncoding> last;  // the last shot's, until the next takes its picture
    std::atomic<int> waiting{0};  // shots recorded and not yet drawn
};

ShotCanvas& TheShotCanvas() {
    static auto* canvas = new ShotCanvas;
    return *canvas;
}

// It never throws: whoever waits for it must see it end. A picture that does not encode leaves no
// bytes.
void EncodeShot(ShotEncoding& encoding) noexcept {
    try {
        encoding.bytes = encoding.picture.EncodePng(engine::Image::PngCompression::Fast);
    } catch (const std::exception&) {
        encoding.bytes.clear();
    }
    // Nothing to draw into it next: let it go now rather than hold a screen's pixels until the
    // next shot, minutes later.
    if (TheShotCanvas().waiting.load() == 0) {
        encoding.picture = engine::Image();
    }
}

// Held by a shot from its recording until it is drawn, or dropped undrawn.
class WaitingShot {
public:
    WaitingShot() { TheShotCanvas().waiting.fetch_add(1); }
    ~WaitingShot() { TheShotCanvas().waiting.fetch_sub(1); }
    WaitingShot(const WaitingShot&) = delete;
    WaitingShot& operator=(const WaitingShot&) = delete;
};

// The shots waiting for a worker, drawn one after another by a single job. A job per shot, each
// waiting its turn on ShotDrawingLock, held a worker apiece: a road's backlog of shots took every
// worker, and the bands each shot hands the workers (its turned pictures, its PNG) were left to
// the drawing thread alone, one after another.
struct ShotQueue {
    std::mutex mutex;
    std::deque<std::function<void()>> waiting;
    bool drawer = false;  // a job is queued or running that takes them up
};

ShotQueue& TheShotQueue() {
    static auto* queue = new ShotQueue;
    return *queue;
}

void DrawQueuedShots() {
    ShotQueue& queue = TheShotQueue();
    while (true) {
        std::function<void()> next;
        {
            const std::lock_guard lock(queue.mutex);
            if (queue.waiting.empty()) {
                queue.drawer = false;
                return;
            }
            next = std::move(queue.waiting.front());
            queue.waiting.pop_front();
        }
        next();
    }
}

// The drawer's job, should the workers stop before it starts, leaves the shots to the next one
// (each is drawn by its file's write meanwhile).
class ShotDrawer {
public:
    ShotDrawer() = default;
    ShotDrawer(const ShotDrawer&) = delete;
    ShotDrawer& operator=(const ShotDrawer&) = delete;
    ~ShotDrawer() {
        if (!ran_) {
            const std::lock_guard lock(TheShotQueue().mutex);
            TheShotQueue().drawer = false;
        }
    }
    void Run() {
        ran_ = true;
        DrawQueuedShots();
    }

private:
    bool ran_ = false;
};

void QueueShotDrawing(std::function<void()> draw) {
    ShotQueue& queue = TheShotQueue();
    {
        const std::lock_guard lock(queue.mutex);
        queue.waiting.push_back(std::move(draw));
        if (queue.drawer) {
            return;
        }
        queue.drawer = true;
    }
    const engine::Workers::Aside aside;
    engine::Workers::Run([drawer = std::make_shared<ShotDrawer>()] { drawer->Run(); });
}

constexpr double kFrameSeconds = 1.0 / 60.0;
constexpr const char* kFirstScene = "Intro";
// How long "waitfor" and "waitscene" wait by default, in seconds of the runner's clock.
constexpr double kDefaultWaitSeconds = 20.0;

std::vector<std::string> Words(std::string_view line) {
    std::vector<std::string> words;
    std::istringstream in{std::string(line)};
    std::string word;
    while (in >> word) {
        words.push_back(word);
    }
    return words;
}

bool ToNumber(const std::string& text, double& out) {
    char* end = nullptr;
    out = std::strtod(text.c_str(), &end);
    return end != text.c_str() && *end == '\0';
}

std::string BodyText(engine::GameObject* popup) {
    const engine::GameObject* body = FindShown(popup, "lbDesc");
    if (body == nullptr) {
        body = FindShown(popup, "descriptionText");
    }
    const auto* label = body != nullptr ? body->GetComponent<engine::Label>() : nullptr;
    return label != nullptr ? label->Text() : std::string();
}

// Whether a notice's text is a server error's, as the error popup words it ("server_error_" and
// the code; the sign-in's own notice adds the code in brackets): the failures' notices, not the
// game's own questions and rules that share the popup.
bool SaysAServerError(const std::string& text) {
    if (text.empty()) {
        return false;
    }
    // The sign-in's notice ends with the code in brackets on a line of its own, its text or not
    // (before the texts are downloaded a code may have none).
    if (const size_t line = text.rfind("\n("); line != std::string::npos && text.back() == ')') {
        const std::string_view code = std::string_view(text).substr(line + 2, text.size() - line - 3);
        if (!code.empty() && std::all_of(code.begin(), code.end(),
                                         [](char c) { return c >= '0' && c <= '9'; })) {
            return true;
        }
    }
    const TableManager& tables = TableManager::Instance();
    const auto saysServerError = [&text](const auto& texts) {
        for (const auto& [key, said] : texts) {
            if (key.starts_with("server_error_") && !said.empty() &&
                (text == said || text.starts_with(std::string(said) + "\n("))) {
                return true;
            }
        }
        return false;
    };
    return saysServerError(tables.languageDataDic) || saysServerError(tables.systemLanguageDataDic);
}

// The failure's notice on top and the path of the button that answers it as `answer` says;
// empty when none shows.
struct FailureNotice {
    std::string button;
    std::string text;
    bool retry = false;
};

FailureNotice FailureNoticeOnTop(NoticeAnswer answer) {
    engine::GameObject* popups = engine::GameObject::Find("UI Root/Popup");
    if (popups == nullptr || !TableManager::IsExist() || !UIManager::IsExist()) {
        return {};
    }
    const UIPopup* latest = UIManager::Instance().commonSelectPopup.Get();
    engine::GameObject* top =
        latest != nullptr && latest->Owner()->ActiveInHierarchy() ? latest->Owner() : nullptr;
    if (top != nullptr && top->Name() == "UIPopupCommonSelect") {
        // The question whether to read a chapter again after its answer was lost.
        if (BodyText(top) == TableManager::Instance().GetString("txt_chapter_retry")) {
            engine::GameObject* button =
                FindShown(top, answer == NoticeAnswer::Retry ? "btnConfirm" : "btnCancel");
            if (button != nullptr) {
                return {button->Path(), BodyText(top), answer == NoticeAnswer::Retry};
            }
        }
        return {};
    }
    if (top == nullptr) {
        top = FindShown(popups, "UIPopupCommonNotice");
    }
    if (top != nullptr && top->Name() == "UIPopupCommonNotice" && SaysAServerError(BodyText(top))) {
        if (engine::GameObject* button = FindShown(top, "btnConfirm")) {
            return {button->Path(), BodyText(top), false};
        }
    }
    // The sign-in's own notice of what stopped the sign-in: a server error, confirmed by its left
    // button, or the game data it could not check, which that button offers to try again. The
    // same popup asks whether to quit at the back key: no failure's, left alone.
    if (engine::GameObject* login = FindShown(popups, "UIPopupNotice")) {
        if (engine::GameObject* button = FindShown(login, "btnLeft")) {
            const engine::GameObject* caption = FindShown(button, "leftBtnText");
            const auto* label = caption != nullptr ? caption->GetComponent<engine::Label>() : nullptr;
            const bool retry = label != nullptr &&
                               label->Text() == TableManager::Instance().GetString("txt_connect_retry");
            if (retry || SaysAServerError(BodyText(login))) {
                return {button->Path(), BodyText(login), retry};
            }
        }
    }
    return {};
}

double NowSeconds() {
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

// A path may hold spaces ("UI Root/Page"), so the words after the command are joined back.
std::string Rest(const std::vector<std::string>& words, size_t from, size_t dropLast = 0) {
    std::string joined;
    for (size_t i = from; i + dropLast < words.size(); ++i) {
        if (!joined.empty()) {
            joined += ' ';
        }
        joined += words[i];
    }
    return joined;
}

// Whether a press at the object's centre would go to it or to one of its children: not while it
// is inactive, under a touch block or a popup's backdrop, or a button not enabled yet (a disabled
// button lets touches through to what lies below it).
bool Tappable(engine::GameObject& target) {
    if (!target.ActiveInHierarchy()) {
        return false;
    }
    for (const engine::GameObject* at =
             engine::Input::TouchedAt(engine::Input::ScreenPointOf(target));
         at != nullptr; at = at->Parent()) {
        if (at == &target) {
            return true;
        }
    }
    return false;
}

// What a shot says of its picture, and whether the screen was clean: nothing missing, no finding.
std::pair<std::string, bool> DescribeShot(const std::string& path, const engine::Image& image,
                                          const engine::RenderStats& stats,
                                          std::vector<engine::ScreenFinding> findings) {
    std::ostringstream said;
    said << "wrote " << path << " (" << image.Width() << " x " << image.Height() << ", "
         << stats.widgets << " widgets)\n";
    if (stats.missingPictures > 0 || stats.missingGlyphs > 0) {
        said << "  missing: " << stats.missingPictures << " pictures, " << stats.missingGlyphs
             << " characters without a font\n";
    }
    // Each missed picture once, with how often it was drawn.
    std::vector<std::pair<std::string, int>> missed;
    for (const std::string& name : stats.missingPictureNames) {
        auto it = std::find_if(missed.begin(), missed.end(),
                               [&name](const auto& seen) { return seen.first == name; });
        if (it == missed.end()) {
            missed.emplace_back(name, 1);
        } else {
            ++it->second;
        }
    }
    for (const auto& [name, times] : missed) {
        said << "    " << name << (times > 1 ? " x" + std::to_string(times) : "") << "\n";
    }
    engine::ScreenCheck::AddDrawn(path, stats, findings);
    for (const engine::ScreenFinding& finding : findings) {
        said << "  screen: " << finding.Line() << "\n";
    }
    return {said.str(), stats.missingPictures == 0 && findings.empty()};
}

}  // namespace

std::optional<NoticeAnswer> ReadNoticeAnswer(std::string_view text) {
    if (text == "retry") {
        return NoticeAnswer::Retry;
    }
    if (text == "confirm") {
        return NoticeAnswer::Confirm;
    }
    return std::nullopt;
}

ScriptHeader ReadScriptHeader(std::istream& in) {
    constexpr std::string_view kAccounts = "# accounts:";
    constexpr std::string_view kAfter = "# after:";
    constexpr std::string_view kStagesWon = "# stages won:";
    ScriptHeader header;
    std::string line;
    while (std::getline(in, line) && line.starts_with('#')) {
        const auto value = [&line](std::string_view key) {
            std::string rest = line.substr(key.size());
            rest.erase(0, rest.find_first_not_of(' '));
            rest.erase(rest.find_last_not_of(" \r") + 1);
            return rest;
        };
        if (line.starts_with(kAccounts)) {
            const std::string accounts = value(kAccounts);
            if (accounts == "past the tutorials") {
                header.tutorialsDone = true;
            } else if (accounts == "new, with the tutorials") {
                header.tutorialsDone = false;
            } else {
                header.problems.push_back("unknown accounts line: " + line);
            }
        } else if (line.starts_with(kAfter)) {
            header.after = value(kAfter);
            if (header.after.empty()) {
                header.problems.push_back("an after line without its script: " + line);
            }
        } else if (line.starts_with(kStagesWon)) {
            std::istringstream ids(value(kStagesWon));
            long long id = 0;
            while (ids >> id) {
                header.stagesWon.push_back(id);
            }
            if (!ids.eof() || header.stagesWon.empty()) {
                header.stagesWon.clear();
                header.problems.push_back("a stages line that is not a list of stage ids: " + line);
            }
        }
    }
    return header;
}

Runner::Runner(engine::Engine& engine, std::ostream& out, bool paced)
    : engine_(engine), out_(out), paced_(paced) {}

void Runner::StartGame() {
    GameStartup::RegisterGame();
    if (const std::string problems = ApplyPlatformSettings(); !problems.empty()) {
        Out() << problems;
    }
    engine_.LoadScene(kFirstScene);
    Frame();
}

bool Runner::RunUntil(const std::function<bool()>& done, double seconds) {
    double waited = 0.0;
    while (!done()) {
        if (waited > seconds || engine_.QuitRequested() || walkBackDue_) {
            return false;
        }
        const bool counts = !WorkUnderWay();
        const double before = engine_.Time().realtimeSinceStartup;
        Frame();
        if (counts) {
            waited += engine_.Time().realtimeSinceStartup - before;
        }
        if (!paced_) {
            WaitForWork();
        }
    }
    return true;
}

void Runner::WaitOnSockets(double until) {
    // What the sockets bring meanwhile is read as it comes, not at the next frame; the game
    // still sees it only in that frame.
    for (double now = NowSeconds(); now < until; now = NowSeconds()) {
        engine::IoLoop::Get().Wait(until - now);
    }
}

bool Runner::WorkUnderWay() {
    return engine::WorkUnderWay();
}

void Runner::WaitForWork() {
    // A frame's time at most, so game time never runs slower than in a paced run.
    engine::WaitForWork(kFrameSeconds);
}

void Runner::Frame() {
    if (paced_) {
        const double now = NowSeconds();
        WaitOnSockets(nextFrameAt_);
        nextFrameAt_ = std::max(nextFrameAt_, now) + kFrameSeconds;
    } else if (engine::ManualClock* clock = engine_.GetManualClock()) {
        clock->Advance(kFrameSeconds);
    }
    if (frameStepper) {
        frameStepper([this] { engine_.Step(); });
    } else {
        engine_.Step();
    }
    ReportShots(false);
    if (noticeAnswer_ != NoticeAnswer::None) {
        AnswerNotice();
        WatchForReset();
    }
}

void Runner::AnswerNotice() {
    const FailureNotice notice = FailureNoticeOnTop(noticeAnswer_);
    const double now = engine_.Time().realtimeSinceStartup;
    if (notice.button.empty()) {
        noticeSeen_.clear();
        return;
    }
    const std::string seen = notice.button + "\n" + notice.text;
    if (seen != noticeSeen_) {
        noticeSeen_ = seen;
        noticeSeenAt_ = now;
        return;
    }
    // Past the popup's guard against a tap that was meant for what stood there before; a tap
    // taken is not repeated while the popup closes.
    if (now - noticeSeenAt_ < UIPopup::kCloseButtonGuardSeconds + 0.1) {
        return;
    }
    // Pressed where a person presses it, and only when the press would reach it: a notice that
    // something else covers waits, as it would for the player.
    engine::GameObject* button = engine::GameObject::Find(notice.button);
    if (button == nullptr) {
        return;
    }
    const engine::Vec2 point = engine::Input::ScreenPointOf(*button);
    const engine::GameObject* touched = engine::Input::TouchedAt(point);
    bool reaches = false;
    for (const engine::GameObject* at = touched; at != nullptr; at = at->Parent()) {
        reaches = reaches || at == button;
    }
    if (!reaches && noticeCovered_ != seen) {
        // Said once a notice: a notice no press reaches leaves the player stuck.
        noticeCovered_ = seen;
        Out() << "notice covered: " << notice.button << " under "
              << (touched != nullptr ? touched->Path() : std::string("nothing")) << "\n";
    }
    if (reaches) {
        engine::Input::Tap(point);
        ++noticesAnswered_;
        retriesTaken_ += notice.retry ? 1 : 0;
        std::string text = notice.text;
        std::replace(text.begin(), text.end(), '\n', ' ');
        Out() << "notice answered: " << (notice.retry ? "Retry" : "OK") << ": " << text << "\n";
        // Seen anew if it still stands a while from now.
        noticeSeenAt_ = now + 1.0;
    }
}

void Runner::RunFor(double seconds) {
    const double until = engine_.Time().realtimeSinceStartup + seconds;
    while (engine_.Time().realtimeSinceStartup + 1e-9 < until && !engine_.QuitRequested() &&
           !walkBackDue_) {
        Frame();
        // As in RunUntil: an unpaced wait lets an answer on its way arrive within the frames it
        // would arrive in at the real pace, so "wait 3" for an answer holds on a loaded machine.
        if (!paced_) {
            WaitForWork();
        }
    }
}

bool Runner::Tap(const std::vector<std::string>& args) {
    double x = 0.0;
    double y = 0.0;
    if (args.size() == 3 && ToNumber(args[1], x) && ToNumber(args[2], y)) {
        // In the picture's frame, as a shot shows the screen: origin at the top-left corner.
        const float height = engine::UIRoot::ScreenSize().y;
        engine::Input::Tap({static_cast<float>(x), height - static_cast<float>(y)});
    } else if (args.size() >= 2) {
        const std::string path = Rest(args, 1);
        engine::GameObject* target = AwaitTappable(path);
        if (target == nullptr) {
            Out() << "no live object at " << path << "\n";
            return false;
        }
        // A live object can still miss the tap: something drawn over it, or nothing at its
        // centre that takes touches. The press says what it reached, so the log can tell.
        const engine::Vec2 point = engine::Input::ScreenPointOf(*target);
        // Read at the press itself: a tap that lands often closes what it reached.
        const engine::Ref<engine::GameObject> wanted(target);
        std::optional<std::string> missedFor;
        bool pressed = false;
        const int listener = engine::Input::AddPressListener([&](engine::GameObject* object) {
            if (pressed) {
                return;
            }
            pressed = true;
            for (const engine::GameObject* at = object; at != nullptr; at = at->Parent()) {
                if (at == wanted.Get()) {
                    return;
                }
            }
            missedFor = object != nullptr ? object->Path() : "nothing that takes touches";
        });
        engine::Input::Tap(point);
        RunFor(0.1);
        engine::Input::RemovePressListener(listener);
        if (missedFor) {
            Out() << "tap on " << path << " at (" << point.x << ", "
                 << engine::UIRoot::ScreenSize().y - point.y << ") reached " << *missedFor
                 << "\n";
            return false;
        }
        return true;
    } else {
        Out() << "usage: tap PATH | tap X Y\n";
        return false;
    }
    RunFor(0.1);
    return true;
}

engine::GameObject* Runner::AwaitTappable(const std::string& path) {
    // As long as a "waitfor" waits by default, counted the same way.
    RunUntil(
        [&path] {
            engine::GameObject* target = engine::GameObject::Find(path);
            return target != nullptr && Tappable(*target);
        },
        kDefaultWaitSeconds);
    return engine::GameObject::Find(path);
}

bool Runner::Drag(const std::vector<std::string>& args) {
    std::vector<double> numbers;
    for (size_t i = 1; i < args.size(); ++i) {
        double v = 0.0;
        if (ToNumber(args[i], v)) {
            numbers.push_back(v);
        }
    }
    engine::Vec2 from;
    engine::Vec2 to;
    double seconds = 0.3;
    const bool allNumbers = numbers.size() + 1 == args.size();
    if (allNumbers && (numbers.size() == 4 || numbers.size() == 5)) {
        from = {static_cast<float>(numbers[0]), static_cast<float>(numbers[1])};
        to = {static_cast<float>(numbers[2]), static_cast<float>(numbers[3])};
        if (numbers.size() == 5) {
            seconds = numbers[4];
        }
    } else if (args.size() >= 4) {
        // drag PATH DX DY [S]: the trailing words are numbers, the rest is the path.
        size_t tail = 2;
        double a = 0, b = 0, c = 0;
        const size_t n = args.size();
        if (n >= 5 && ToNumber(args[n - 3], a) && ToNumber(args[n - 2], b) &&
            ToNumber(args[n - 1], c)) {
            tail = 3;
            seconds = c;
        } else if (!(ToNumber(args[n - 2], a) && ToNumber(args[n - 1], b))) {
            Out() << "usage: drag X1 Y1 X2 Y2 [S] | drag PATH DX DY [S]\n";
            return false;
        }
        const std::string path = Rest(args, 1, tail);
        std::optional<engine::Vec2> centre = engine::Input::ScreenPointOf(path);
        if (!centre) {
            Out() << "no live object at " << path << "\n";
            return false;
        }
        from = *centre;
        to = from + engine::Vec2{static_cast<float>(a), static_cast<float>(b)};
    } else {
        Out() << "usage: drag X1 Y1 X2 Y2 [S] | drag PATH DX DY [S]\n";
        return false;
    }
    // The finger moves a little every frame, as a real one does, so momentum has a speed to keep.
    const int steps = std::max(2, static_cast<int>(seconds / kFrameSeconds));
    engine::Input::Press(from);
    Frame();
    for (int i = 1; i <= steps; ++i) {
        const float t = static_cast<float>(i) / static_cast<float>(steps);
        engine::Input::Move(from + (to - from) * t);
        Frame();
    }
    engine::Input::Release(to);
    RunFor(0.1);
    return true;
}

bool Runner::WaitFor(const std::vector<std::string>& args) {
    double seconds = kDefaultWaitSeconds;
    size_t dropLast = 0;
    if (args.size() >= 3 && ToNumber(args.back(), seconds)) {
        dropLast = 1;
    } else {
        seconds = kDefaultWaitSeconds;
    }
    const std::string target = Rest(args, 1, dropLast);
    if (target.empty()) {
        Out() << "usage: " << args[0] << (args[0] == "waitscene" ? " NAME" : " PATH") << " [S]\n";
        return false;
    }
    const bool scene = args[0] == "waitscene";
    // "PATH | PATH": whichever is shown first, for a page that differs with the account (a club's
    // own page for a member, the club list for anyone else).
    std::vector<std::string> paths;
    for (std::string_view rest = target; !scene;) {
        const size_t bar = rest.find(" | ");
        paths.emplace_back(rest.substr(0, bar));
        if (bar == std::string_view::npos) {
            break;
        }
        rest.remove_prefix(bar + 3);
    }
    const bool reached = RunUntil(
        [&] {
            if (scene) {
                return engine_.ActiveSceneName() == target && !engine_.SceneLoadPending();
            }
            return std::any_of(paths.begin(), paths.end(), [](const std::string& path) {
                const engine::GameObject* object = engine::GameObject::Find(path);
                return object != nullptr && object->ActiveInHierarchy();
            });
        },
        seconds);
    if (!reached) {
        Out() << (scene ? "scene " : "no live object at ") << target << " after " << seconds
             << " s\n";
    }
    return reached;
}

bool Runner::Shot(const std::vector<std::string>& args) {
    if (args.size() < 2) {
        Out() << "usage: shot FILE\n";
        return false;
    }
    const std::string path = Rest(args, 1);
    // The picture is this frame's, recorded now; drawing it and making its PNG happen off the
    // frame, and what the shot says waits until its file has landed (ReportShots).
    engine::DeferredDraw draw = engine::Renderer::RecordScreen();
    std::vector<engine::ScreenFinding> findings = engine::ScreenCheck::OfTree(path);
    PendingShot shot{path, std::make_shared<ShotReport>()};
    // A screen of no size has no picture to write, which says so in its own words.
    const bool blank = draw.Blank();
    if (blank) {
        engine::Log::Warning("Image", "no picture to write to " + path);
    }
    // Shots are drawn in their turn on a worker, each file written in its turn by the disk
    // writer: its write does the drawing itself when no worker has taken it up yet, and otherwise
    // waits for the worker that did. Aside: the frames go on while they draw.
    struct Drawing {
        engine::DeferredDraw draw;
        std::vector<engine::ScreenFinding> findings;
        std::shared_ptr<ShotEncoding> encoding;
        engine::WorkerShare share;
        std::optional<WaitingShot> waiting;
    };
    auto drawing = std::make_shared<Drawing>();
    drawing->waiting.emplace();
    drawing->draw = std::move(draw);
    drawing->findings = std::move(findings);
    drawing->encoding = std::make_shared<ShotEncoding>();
    // It never throws: the write waiting for it must see it end. A drawing that fails leaves no
    // picture to encode, and the write says it could not be made.
    auto drawShot = [drawing, report = shot.report, path]() noexcept {
        try {
            // One shot drawn at a time: each holds a whole screen's canvas and a PNG encoder, and
            // a road's shots come faster than they draw. In turn they hold the memory of one; the
            // frames go on either way.
            const std::lock_guard oneAtATime(ShotDrawingLock());
            ShotCanvas& canvas = TheShotCanvas();
            drawing->waiting.reset();
            engine::RenderStats stats;
            engine::Image image;
            engine::PlannedDraw planned;
            {
                engine::LogCapture capture;
                planned = std::move(drawing->draw).Plan(&stats, &canvas.spare);
                report->logged = capture.Take();
            }
            // The last shot's PNG has been made meanwhile, from the canvas this one draws into
            // (by this thread, should no worker have taken it up).
            if (const std::shared_ptr<ShotEncoding> last = std::exchange(canvas.last, {})) {
                last->share.DoOrAwait([&last] { EncodeShot(*last); });
                canvas.spare.canvas = std::move(last->picture);
            }
            {
                engine::LogCapture capture;
                image = std::move(planned).Draw();
                for (engine::LogCapture::Line& line : capture.Take()) {
                    report->logged.push_back(std::move(line));
                }
            }
            std::tie(report->said, report->clean) =
                DescribeShot(path, image, stats, std::move(drawing->findings));
            if (canvas.waiting.load() == 0) {
                canvas.spare = {};
            }
            const std::shared_ptr<ShotEncoding> encoding = drawing->encoding;
            encoding->picture = std::move(image);
            canvas.last = encoding;
            const engine::Workers::Aside aside;
            engine::Workers::Run(
                [encoding] { encoding->share.DoOnWorker([&encoding] { EncodeShot(*encoding); }); });
        } catch (const std::exception&) {
            drawing->encoding->picture = engine::Image();
        }
    };
    if (!blank) {
        QueueShotDrawing([drawing, drawShot] { drawing->share.DoOnWorker(drawShot); });
    }
    engine::DiskWriter::QueueAside(
        path,
        [drawing, drawShot, path] {
            drawing->share.DoOrAwait(drawShot);
            ShotEncoding& encoding = *drawing->encoding;
            encoding.share.DoOrAwait([&encoding] { EncodeShot(encoding); });
            // A script names its shots' folder; a fresh player folder does not hold it yet.
            if (const std::filesystem::path folder = std::filesystem::path(path).parent_path();
                !folder.empty()) {
                std::error_code made;
                std::filesystem::create_directories(folder, made);
            }
            if (encoding.bytes.empty()) {
                throw std::runtime_error("no picture to write");
            }
            return std::move(encoding.bytes);
        },
        [report = shot.report, path, blank](const std::string&) {
            if (!blank) {
                engine::Log::Warning("Image", "cannot write " + path);
            }
            report->failed = true;
        });
    shots_.push_back(std::move(shot));
    // Whether it was written is known only once it lands: the script's result waits for it.
    return true;
}

int Runner::ShotsToDraw() {
    return TheShotCanvas().waiting.load();
}

void Runner::ReportShots(bool wait) {
    bool said = false;
    while (!shots_.empty()) {
        const PendingShot& shot = shots_.front();
        if (!engine::DiskWriter::Settled(shot.path)) {
            if (!wait) {
                break;
            }
            const double before = NowSeconds();
            engine::DiskWriter::Settle(shot.path);
            shotWaitSeconds_ += NowSeconds() - before;
        }
        engine::LogCapture::Replay(shot.report->logged);
        if (shot.report->failed) {
            out_ << "cannot write " << shot.path << "\n";
            failed_ = true;
        } else {
            out_ << shot.report->said;
            failed_ = failed_ || !shot.report->clean;
        }
        shots_.pop_front();
        said = true;
    }
    if (said) {
        out_.flush();
    }
}

std::ostream& Runner::Out() {
    ReportShots(true);
    return out_;
}

bool Runner::Failed() {
    ReportShots(true);
    return failed_ || misses_ > forgiven_;
}

bool Runner::Execute(std::string_view line) {
    const std::vector<std::string> words = Words(line);
    if (words.empty() || words[0][0] == '#') {
        return true;
    }
    const std::string& command = words[0];
    if (command == "quit" || command == "exit") {
        return false;
    }
    if (command == "leg") {
        // Read by RunScript, where a walk back needs it; typed by hand it marks nothing.
        return true;
    }
    if (command == "screen") {
        Out() << Screen();
    } else if (command == "tap") {
        Miss(Tap(words));
    } else if (command == "drag") {
        Miss(Drag(words));
    } else if (command == "shot") {
        Miss(Shot(words));
    } else if (command == "back") {
        engine::Input::PressKey(engine::Key::Escape);
        RunFor(0.1);
    } else if (command == "wait") {
        double seconds = 0.0;
        if (words.size() != 2 || !ToNumber(words[1], seconds) || seconds < 0.0) {
            Out() << "usage: wait SECONDS\n";
        } else {
            RunFor(seconds);
        }
    } else if (command == "frames") {
        double count = 0.0;
        if (words.size() != 2 || !ToNumber(words[1], count) || count < 0.0) {
            Out() << "usage: frames N\n";
        } else {
            for (int i = 0; i < static_cast<int>(count) && !engine_.QuitRequested(); ++i) {
                Frame();
            }
        }
    } else if (command == "type") {
        // Into the focused text field, as a keyboard types it; a tap on the field focuses it.
        std::string text(line.substr(std::min(line.size(), line.find("type") + 4)));
        text.erase(0, text.find_first_not_of(' '));
        engine::Input::TypeText(text);
        RunFor(0.1);
    } else if (command == "enter") {
        engine::Input::PressKey(engine::Key::Return);
        RunFor(0.1);
    } else if (command == "waitfor" || command == "waitscene") {
        Miss(WaitFor(words));
    } else if (command == "platform") {
        double delay = 0.0;
        std::string error;
        if (words.size() < 3 || words.size() > 4 ||
            (words.size() == 4 && !ToNumber(words[3], delay))) {
            Out() << "usage: platform SERVICE succeed|cancel|fail|never [DELAY]\n";
        } else if (!SetPlatformBehaviour(words[1], words[2], delay, error)) {
            Out() << error << "\n";
        }
    } else if (command == "notifications") {
        Out() << DescribeNotifications();
    } else if (command == "clock") {
        if (!SetDeviceClock(Rest(words, 1))) {
            Out() << "usage: clock YYYY-MM-DD HH:MM[:SS] (UTC)\n";
        }
    } else if (command == "help") {
        Out() << "commands: screen, tap PATH | tap X Y, drag X1 Y1 X2 Y2 [S] | drag PATH DX DY [S], "
                "back, type TEXT, enter, shot FILE, wait SECONDS, frames N, waitfor PATH [S], "
                "waitscene NAME [S], "
                "platform SERVICE MODE [DELAY], notifications, clock TIME, quit; in a script, "
                "leg [popups|once] NAME marks where a walk back takes the road up again\n";
    } else {
        Out() << "unknown command: " << command << " (try help)\n";
        Miss(false);
    }
    out_.flush();
    return !engine_.QuitRequested();
}

namespace {

constexpr std::string_view kTitleStart = "UI Root/Page/UIPageBeginTitle/btnStart";

bool ShownAndTappable(const std::string& path) {
    engine::GameObject* target = engine::GameObject::Find(path);
    return target != nullptr && Tappable(*target);
}

// The loading indicators share the popup layer, but they are no popup: they go when their answer
// comes, and the back key pressed over one reaches what stands beneath it.
bool IsLoadingIndicator(const engine::GameObject& object) {
    return object.Name() == "CommonLoadingPrefab" || object.Name() == "TextLoadingPrefab";
}

// The popup on top of the others: the last shown child of the popup layer that is no loading
// indicator.
engine::GameObject* TopPopup() {
    engine::GameObject* layer = engine::GameObject::Find("UI Root/Popup");
    if (layer == nullptr) {
        return nullptr;
    }
    for (size_t i = layer->ChildCount(); i > 0; --i) {
        if (engine::GameObject* child = layer->Child(i - 1);
            child->ActiveInHierarchy() && !IsLoadingIndicator(*child)) {
            return child;
        }
    }
    return nullptr;
}

// A loading indicator shown on the popup layer, or null.
engine::GameObject* ShownLoadingIndicator() {
    engine::GameObject* layer = engine::GameObject::Find("UI Root/Popup");
    for (size_t i = layer != nullptr ? layer->ChildCount() : 0; i > 0; --i) {
        if (engine::GameObject* child = layer->Child(i - 1);
            child->ActiveInHierarchy() && IsLoadingIndicator(*child)) {
            return child;
        }
    }
    return nullptr;
}

}  // namespace

namespace {

bool IsLegLine(const std::string& line) {
    const std::vector<std::string> words = Words(line);
    return !words.empty() && words[0] == "leg";
}

// The paths a "waitfor" line waits for ("PATH | PATH [S]").
std::vector<std::string> WaitedPaths(const std::vector<std::string>& words) {
    double seconds = 0.0;
    const size_t dropLast = words.size() >= 3 && ToNumber(words.back(), seconds) ? 1 : 0;
    const std::string target = Rest(words, 1, dropLast);
    std::vector<std::string> paths;
    for (std::string_view rest = target;;) {
        const size_t bar = rest.find(" | ");
        paths.emplace_back(rest.substr(0, bar));
        if (bar == std::string_view::npos) {
            break;
        }
        rest.remove_prefix(bar + 3);
    }
    return paths;
}

// Whether the install holds an account of its own: from then on its sign-in needs no sign-up.
bool AccountStored() {
    const std::string id = engine::Settings::GetString(NetworkManager::USER_ID_KEY, "");
    return !id.empty() && id != NetworkManager::strDefaultUserID;
}

}  // namespace

int Runner::RunScript(std::istream& in) {
    ClearFailed();
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);) {
        lines.push_back(std::move(line));
    }
    // Where the leg being played starts (its "leg" line; the road's first stretch has none),
    // what it is called, and how it has gone so far.
    size_t legStart = 0;
    std::string legName = "the sign-up";
    bool legOfPopups = false;
    bool legOnce = false;
    int legWalkBacks = 0;
    int answeredAtLastWalkBack = noticesAnswered_;
    size_t next = 0;
    while (next < lines.size()) {
        const size_t at = next++;
        const std::vector<std::string> words = Words(lines[at]);
        if (!words.empty() && words[0] == "leg") {
            legStart = at;
            // "leg popups NAME": a stretch of the lobby's own popups, which the walk back
            // closes itself; the road goes on at the leg after it. "leg once NAME": a stretch
            // whose purchase, draw or claim a failure can leave done on the server with its
            // answer lost; taken again, it finds nothing more to do, and the road goes on at
            // the leg after it (the account then tells whether it was done once).
            legOfPopups = words.size() > 2 && words[1] == "popups";
            legOnce = words.size() > 2 && words[1] == "once";
            legName = Rest(words, legOfPopups || legOnce ? 2 : 1);
            legWalkBacks = 0;
            continue;
        }
        const int missesBefore = misses_;
        if (!Execute(lines[at])) {
            break;
        }
        if (noticeAnswer_ == NoticeAnswer::None) {
            continue;
        }
        const bool missed = misses_ > missesBefore;
        // A miss once the road has met a failure (a notice answered, a walk back) is taken as
        // the failure's: what a failure leaves (a tutorial resumed, a page half read) can show
        // legs later. A road that met none has no failure to blame.
        const bool metAFailure = noticesAnswered_ > 0 || walkBacks_ > 0;
        if (!walkBackDue_ && !(missed && metAFailure)) {
            continue;
        }
        // A miss the failure caused is the failure's, not the road's: the leg is taken again.
        if (legWalkBacks == kMaxWalkBacks) {
            Out() << "walk back: the leg \"" << legName << "\" failed " << kMaxWalkBacks + 1
                  << " times running; the road stops at line " << at + 1 << " where it stands:\n"
                  << Screen();
            Miss(false);
            break;
        }
        forgiven_ += misses_ - missesBefore;
        ++legWalkBacks;
        ++walkBacks_;
        // The road's first stretch makes the account: before it is made, the road starts again
        // at the title; once it is, the sign-in leads to the lobby and the first leg after it.
        const bool walkBackDue = walkBackDue_;
        const int answeredBeforeWalkBack = noticesAnswered_;
        const bool toLobby = legStart > 0 || AccountStored();
        Out() << "walked back: "
              << (walkBackDue ? "the game was reset" : "a failure stopped the road")
              << " at line " << at + 1 << "; the leg \"" << legName << "\" again from "
              << (toLobby ? "the lobby" : "the title") << "\n";
        std::optional<size_t> resumeAt;
        if (legStart == 0 && toLobby) {
            // Part way through the sign-up: on at the first line that waits for what the screen
            // shows now (the sign-in asks again what it still lacks), else in the lobby.
            std::vector<std::pair<size_t, std::vector<std::string>>> waits;
            for (size_t k = 0; k < lines.size() && !IsLegLine(lines[k]); ++k) {
                if (const std::vector<std::string> wait = Words(lines[k]);
                    wait.size() >= 2 && wait[0] == "waitfor") {
                    // The account made, its title leads to the sign-in, which the walk back
                    // starts itself.
                    std::vector<std::string> paths = WaitedPaths(wait);
                    std::erase(paths, std::string(kTitleStart));
                    if (!paths.empty()) {
                        waits.emplace_back(k, std::move(paths));
                    }
                }
            }
            walkBackFirstWaits_ = [waits, &resumeAt] {
                for (const auto& [line, paths] : waits) {
                    for (const std::string& path : paths) {
                        if (ShownAndTappable(path)) {
                            resumeAt = line;
                            return true;
                        }
                    }
                }
                return false;
            };
        }
        const bool reached = WalkBack(toLobby);
        walkBackFirstWaits_ = {};
        if (!reached) {
            const engine::GameObject* popup = TopPopup();
            Out() << "walk back: " << (toLobby ? "the lobby" : "the title")
                  << " was not reached (" << (signedIn_ ? "signed in" : "not signed in")
                  << ", popup on top: " << (popup != nullptr ? popup->Name() : std::string("none"))
                  << (ShownLoadingIndicator() != nullptr ? ", a loading indicator shown" : "")
                  << (engine_.QuitRequested() ? ", the game asked to quit" : "")
                  << "); the road stops where it stands:\n"
                  << Screen();
            Miss(false);
            break;
        }
        next = legStart > 0 ? legStart + 1 : 0;
        if (resumeAt) {
            next = *resumeAt;
        } else if (legStart == 0 && toLobby) {
            // On at the first leg.
            while (next < lines.size() && !IsLegLine(lines[next])) {
                ++next;
            }
        }
        // Taken again with no failure of its own this time, and still missed: nothing was left.
        // (Not the sign-up: the road needs its account, and its walk back finds the page the
        // sign-in asks on.)
        const bool replayMissed = legStart > 0 && legWalkBacks > 1 && !walkBackDue &&
                                  answeredBeforeWalkBack == answeredAtLastWalkBack;
        answeredAtLastWalkBack = noticesAnswered_;
        if (legOfPopups || replayMissed) {
            if (!legOfPopups) {
                ++walkedOn_;
                Out() << "walked on: the leg \"" << legName << "\" taken again "
                      << (legOnce ? "finds nothing more to do" : "does not meet its first pages")
                      << "; on at the next leg\n";
            }
            for (next = at + 1; next < lines.size() && !IsLegLine(lines[next]); ++next) {
            }
        }
        // A tutorial shows its pointer, which need not be the leg's (the sign-in resumes one whose
        // end the server did not hear of): on at the line that waits for the pointer shown, the
        // last such line up to the end of this leg, else the first after it, in its own leg.
        if (FindShown(engine::GameObject::Find("UI Root"), "PointingEffect") != nullptr) {
            size_t legEnd = at + 1;
            while (legEnd < lines.size() && !IsLegLine(lines[legEnd])) {
                ++legEnd;
            }
            // Back from the leg's end to the road's start, then on past the leg.
            std::vector<size_t> order;
            for (size_t k = legEnd; k-- > 0;) {
                order.push_back(k);
            }
            for (size_t k = legEnd; k < lines.size(); ++k) {
                order.push_back(k);
            }
            for (const size_t k : order) {
                const std::vector<std::string> wait = Words(lines[k]);
                if (wait.size() < 2 || wait[0] != "waitfor") {
                    continue;
                }
                const std::vector<std::string> paths = WaitedPaths(wait);
                const bool shown = std::any_of(paths.begin(), paths.end(), [](const std::string& path) {
                    return path.ends_with("/PointingEffect") && ShownAndTappable(path);
                });
                if (!shown) {
                    continue;
                }
                next = k;
                size_t leg = k;
                while (leg > 0 && !IsLegLine(lines[leg])) {
                    --leg;
                }
                if (leg != legStart) {
                    const std::vector<std::string> mark = Words(lines[leg]);
                    legStart = leg;
                    legOfPopups = false;
                    legName = IsLegLine(lines[leg]) ? Rest(mark, 1) : std::string("the sign-up");
                    Out() << "walked back: a tutorial of the leg \"" << legName
                          << "\" shows its pointer: on at line " << k + 1 << "\n";
                }
                break;
            }
        }
    }
    return Failed() ? 1 : 0;
}


void Runner::WatchForReset() {
    const bool signedIn = GameManager::IsExist() && GameManager::Instance().isLogined;
    if (signedIn_ && !signedIn) {
        walkBackDue_ = true;
    }
    signedIn_ = signedIn;
}


bool Runner::StepTowardsLobby() {
    const double now = engine_.Time().realtimeSinceStartup;
    // A move shows on the screen a moment later; one tap at a time.
    if (lastMoveAt_ >= 0.0 && now - lastMoveAt_ < 1.0) {
        return false;
    }
    const auto tap = [this, now](engine::GameObject& target) {
        engine::Input::Tap(engine::Input::ScreenPointOf(target));
        lastMoveAt_ = now;
    };
    if (walkBackFirstWaits_ && walkBackFirstWaits_()) {
        return true;
    }
    if (ShownAndTappable(std::string(kTitleStart))) {
        tap(*engine::GameObject::Find(std::string(kTitleStart)));
        return false;
    }
    const SceneBase* scene = GameManager::IsExist() ? GameManager::Instance().GetCurScene() : nullptr;
    const bool inLobby = scene != nullptr && scene->GetCurSceneType() == eSceneType::MainLobby &&
                         GameManager::Instance().isLogined;
    engine::GameObject* popup = TopPopup();
    // The failures' notices are answered frame by frame as ever: left to that.
    if (popup != nullptr && !FailureNoticeOnTop(noticeAnswer_).button.empty()) {
        return false;
    }
    if (!inLobby) {
        // The sign-in's own questions on the way: the tables' download, and the agreement to
        // the data's transfer that a failed one leaves to ask again.
        engine::GameObject* left = popup != nullptr ? FindShown(popup, "btnLeft") : nullptr;
        // The terms, asked again after a failure of the sign-in that followed them: agreed to
        // all, as a new player does.
        if (popup != nullptr && popup->Name() == "UIPopupTerms") {
            if (engine::GameObject* all = FindShown(popup, "btnAllAgree");
                all != nullptr && Tappable(*all)) {
                tap(*all);
            }
            return false;
        }
        const bool asks =
            popup != nullptr && (popup->Name() == "UIPopupAssetBundleDownload" ||
                                 (popup->Name() == "UIPopupNotice" &&
                                  BodyText(popup) ==
                                      TableManager::Instance().GetString("data_transfer_desc")));
        if (asks && left != nullptr && Tappable(*left)) {
            tap(*left);
        }
        return false;
    }
    // A tutorial the sign-in resumed leads from here: its leg plays it.
    if (FindShown(engine::GameObject::Find("UI Root"), "PointingEffect") != nullptr) {
        return true;
    }
    // A player waits for the spinner: the back key pressed over it would reach the lobby beneath,
    // which asks whether to quit the game.
    if (ShownLoadingIndicator() != nullptr) {
        return false;
    }
    if (popup != nullptr) {
        // A popup that can be closed or declined is closed, never confirmed: its confirm says yes
        // to what it asks, to quit the game or to spend. Its close refuses presses a moment after
        // it opens; the back key closes it meanwhile as the close would. Confirm only ends a
        // popup that offers nothing else.
        bool declinable = false;
        for (const char* close : {"button_close", "btnClose", "btnCancel"}) {
            if (engine::GameObject* button = FindShown(popup, close); button != nullptr) {
                declinable = true;
                if (Tappable(*button)) {
                    tap(*button);
                    return false;
                }
            }
        }
        engine::GameObject* confirm = declinable ? nullptr : FindShown(popup, "btnConfirm");
        if (confirm != nullptr && Tappable(*confirm)) {
            tap(*confirm);
            return false;
        }
        engine::Input::PressKey(engine::Key::Escape);
        lastMoveAt_ = now;
        return false;
    }
    const UIManager& ui = UIManager::Instance();
    if (!ui.uiBaseInfoList.empty() && ui.uiBaseInfoList.back()->pageEnum != eUIPage::UIMainLobby) {
        engine::Input::PressKey(engine::Key::Escape);
        lastMoveAt_ = now;
        return false;
    }
    // The top bar's character card shows once the lobby has built its room.
    const engine::GameObject* card = engine::GameObject::Find("UI Root/HUD/UIHUD/charInfo");
    return card != nullptr && card->ActiveInHierarchy();
}

bool Runner::WalkBack(bool toLobby) {
    lastMoveAt_ = -1.0;
    const std::function<bool()> there =
        toLobby ? std::function<bool()>([this] { return StepTowardsLobby(); })
                : std::function<bool()>([] { return ShownAndTappable(std::string(kTitleStart)); });
    // A few minutes each time: the sign-in's own failures are answered on the way, and one that
    // resets the game again starts the way back again, a few times at most.
    for (int resets = 0; resets < kMaxSignIns; ++resets) {
        walkBackDue_ = false;
        if (RunUntil(there, 600.0)) {
            // A moment for the page to settle before the leg's first command.
            RunFor(1.0);
            return !walkBackDue_ || WalkBack(toLobby);
        }
        if (!walkBackDue_) {
            return false;
        }
    }
    return false;
}

int Runner::RunInteractive(int fd) {
    if (::isatty(fd)) {
        Out() << "runway: type a command (help lists them), quit to leave\n";
        out_.flush();
    }
    std::string pending;
    char buffer[4096];
    bool open = true;
    while (open && !engine_.QuitRequested()) {
        // Frames keep running while the person thinks: only take input that is already there.
        // Unpaced, game time only moves when a command asks, so wait for the person instead.
        // A shot's lines before the wait for the person: they read what it wrote first.
        ReportShots(!paced_);
        pollfd p{fd, POLLIN, 0};
        int timeout = paced_ ? 0 : -1;
        while (::poll(&p, 1, timeout) > 0 && (p.revents & (POLLIN | POLLHUP)) != 0) {
            timeout = 0;
            const ssize_t n = ::read(fd, buffer, sizeof(buffer));
            if (n <= 0) {
                open = false;
                break;
            }
            pending.append(buffer, static_cast<size_t>(n));
        }
        for (size_t nl = pending.find('\n'); nl != std::string::npos; nl = pending.find('\n')) {
            const std::string line = pending.substr(0, nl);
            pending.erase(0, nl + 1);
            if (!Execute(line)) {
                ReportShots(true);
                return 0;
            }
        }
        if (!open && !pending.empty()) {
            Execute(pending);
        }
        if (paced_) {
            Frame();
        }
    }
    ReportShots(true);
    return 0;
}

std::string Runner::Screen() const {
    return PrintScreen(engine_);
}

}  // namespace app
