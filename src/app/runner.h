#pragma once
// The headless client runner: steps the engine's frames and takes commands a person types (or a
// script holds) to look at the screen and touch it.
//
// Commands:
//   screen                 the live scene and the UI tree: pages, popups, labels, buttons
//   tap PATH | tap X Y     a tap on an object's centre, or at a point of the screen as a shot
//                          shows it (720 x 1280, origin at the top-left corner, y downwards);
//                          on a path it first runs frames until the object is live and a press
//                          at its centre would reach it (at most 1,200 frames, 20 seconds)
//   drag X1 Y1 X2 Y2 [S]   a press at one point dragged to another over S seconds (default 0.3)
//   drag PATH DX DY [S]    the same, starting at an object's centre
//   back                   the back key
//   type TEXT              types the text into the focused text field
//   enter                  the return key (submits the focused field)
//   shot FILE              writes the screen as it is now to FILE as a PNG picture, at the
//                          screen's size (720 x 1280 unless the screen was set otherwise), lists
//                          the pictures it drew that did not load and the screen check's
//                          findings (engine/render/screen_check.h), one "  screen: " line each;
//                          the picture is taken at once, the file is written off the frame, and
//                          those lines come once it has landed, before anything said after them
//   wait SECONDS           runs frames for that long
//   frames N               runs N frames
//   waitfor PATH [S]       runs frames until an object at PATH is live and active (at most S
//                          seconds of the runner's clock, 20 by default; see RunUntil)
//   waitscene NAME [S]     runs frames until the scene NAME is loaded (the same)
//   platform SERVICE MODE [DELAY]
//                          how a local platform service answers (app/platform_settings.h)
//   notifications          the scheduled local notifications and the device clock
//   clock TIME             sets the device clock (UTC, "YYYY-MM-DD HH:MM[:SS]")
//   quit

#include <deque>
#include <functional>
#include <iosfwd>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/engine.h"
#include "engine/log_capture.h"

namespace app {

// What a script's first comment lines say about the install it plays on:
//   # accounts: past the tutorials       new accounts start past the forced tutorials
//   # accounts: new, with the tutorials  new accounts play them (also a script without the line)
//   # after: FILE                        the script continues the install FILE (beside it) left
//   # stages won: ID ID ...              new accounts start with these journey stages won with
//                                        three crowns (a road that begins where play has been)
// Only the comment lines before the first command count.
struct ScriptHeader {
    bool tutorialsDone = false;
    std::string after;
    std::vector<long long> stagesWon;
    // A header line that starts as one of these and says something else, one line each.
    std::vector<std::string> problems;
};
ScriptHeader ReadScriptHeader(std::istream& in);

// How the runner answers a failure's notice (the common error notice, the sign-in's own, the
// question whether to read a chapter again) while it plays: not at all (a script taps it or
// stops), as a player who takes Retry where it is offered and OK elsewhere, or OK everywhere.
enum class NoticeAnswer { None, Retry, Confirm };
// "retry" or "confirm"; nothing for anything else.
std::optional<NoticeAnswer> ReadNoticeAnswer(std::string_view text);

class Runner {
public:
    // Paced runs sleep to hold 60 frames per second; unpaced runs advance a manual clock by one
    // frame's time per step, so "wait 2" is two seconds of game time done as fast as possible.
    Runner(engine::Engine& engine, std::ostream& out, bool paced);

    // Registers the game's scenes, applies the platform settings and loads the intro.
    void StartGame();

    // Runs one command, stepping frames as it needs. Returns false once the command was "quit".
    bool Execute(std::string_view line);
    // Runs every command of a script in turn, then stops. Returns the process exit code: 1 when
    // a command could not be carried out (a wait that ran out, a tap that reached something else
    // than its path or nothing, a drag from nowhere) or a shot found something wrong on the
    // screen (a picture that did not load, any finding of engine::ScreenCheck), else 0.
    //
    // A line "leg NAME" starts a stretch of the road that a player can take again from the
    // lobby. With a notice answer set, a failure that leaves the road where its script cannot go
    // on (the game reset to its sign-in, or a command that could not be carried out after a
    // failure's notice was answered in the same leg) walks back as a player would: signs in
    // again where the game asks, back to the lobby, its popups closed, and the leg played again
    // from its first line; the road's first stretch, before any leg, from the title. A leg
    // "leg popups NAME" holds only the lobby's own popups, which the walk back closes: the road
    // goes on at the next leg. Each walk
    // back says so in a line "walked back: ...". A leg taken again that misses again with no
    // failure of its own is walked on from ("walked on: ..."): what it was to do is done or
    // will not come back. A leg that fails kMaxWalkBacks times running stops the road.
    int RunScript(std::istream& in);
    static constexpr int kMaxWalkBacks = 6;
    // The sign-ins a walk back tries, each failure of one starting it again: a sign-in sends a
    // score of requests, and against a server failing one in ten most of them meet a failure.
    static constexpr int kMaxSignIns = 40;
    // Walks taken back so far, and the legs that a walk back went on past (taken again with no
    // failure of their own and still missing their pages: a tutorial that does not come back, a
    // purchase already made).
    int WalkBacks() const { return walkBacks_; }
    int LegsWalkedOn() const { return walkedOn_; }
    // Whether a command since the script began (or since ClearFailed) could not be carried out:
    // how a player of the script line by line hears of each. Waits for the shots' files to land.
    bool Failed();
    // Real time spent waiting for shots' files to land so that what they say could be said, over
    // the runner's life: a script's end, and any line said, waits for the shots taken before it.
    double ShotWaitSeconds() const { return shotWaitSeconds_; }
    // Shots taken, by any runner, whose pictures are still to be drawn.
    static int ShotsToDraw();
    void ClearFailed() {
        ReportShots(true);
        failed_ = false;
        misses_ = 0;
        forgiven_ = 0;
    }
    // Reads commands from a file descriptor while frames keep running; stops at "quit" or end of
    // input. Returns the process exit code.
    int RunInteractive(int fd);

    // The text that "screen" prints.
    std::string Screen() const;

    // Until `until` (seconds of NowSeconds), the time between two frames: spent waiting on the
    // sockets rather than asleep.
    void WaitOnSockets(double until);
    // Between two unpaced frames: no time at all when nothing is under way (WorkUnderWay), else
    // until an answer, a worker's result or a write is ready (a frame's time at most).
    static void WaitForWork();
    // Whether an answer, a worker's result or a disk write the game awaits
    // (DiskWriter::Awaiting) is still to come: what the next frames depend on that comes in real
    // time.
    static bool WorkUnderWay();
    // One frame, paced when the runner is; with a notice answer set, a failure's notice shown
    // long enough to take a tap is answered after it, and a line "notice answered: BUTTON: TEXT"
    // says so.
    void Frame();
    void SetNoticeAnswer(NoticeAnswer answer) { noticeAnswer_ = answer; }
    // Notices answered so far, and of them those answered with Retry.
    int NoticesAnswered() const { return noticesAnswered_; }
    int RetriesTaken() const { return retriesTaken_; }
    // When set, each frame's engine step is handed to it to run: how a measurement times the
    // frames of a script it plays.
    std::function<void(const std::function<void()>& step)> frameStepper;

private:
    void RunFor(double seconds);
    // Frames until `done`, at most `seconds` on the runner's clock; false when it timed out. A
    // frame that starts with work under way (WorkUnderWay) counts nothing: that time is the
    // server's or the machine's, which a loaded machine stretches, and the request's own time-out
    // bounds it. So a wait ends the same way at any load; only its wall time differs.
    bool RunUntil(const std::function<bool()>& done, double seconds);
    bool WaitFor(const std::vector<std::string>& args);
    bool Tap(const std::vector<std::string>& args);
    // Frames, as many as the tap's wait allows, until the object at `path` would take a tap at
    // its centre. The object at the path then, tappable or not; null when there is none.
    engine::GameObject* AwaitTappable(const std::string& path);
    bool Drag(const std::vector<std::string>& args);
    bool Shot(const std::vector<std::string>& args);
    // Prints, in the order taken, what each shot whose file has landed says ("wrote ...", or
    // "cannot write ..." and the script fails); with `wait`, waits for every shot's file first.
    void ReportShots(bool wait);
    // Where every line goes: after what the shots taken before it say.
    std::ostream& Out();

    // Answers the failure's notice on top when it has stood long enough to take a tap.
    void AnswerNotice();
    // Notes a reset of the game from under the road: the account was signed in and is no more.
    void WatchForReset();
    // A command that could not be carried out.
    void Miss(bool done) { misses_ += done ? 0 : 1; }
    // Back where the road's stretch starts again: at the title for the first (`toLobby` false),
    // else signed in, in the lobby with nothing over it (or on a tutorial the sign-in resumed).
    // False when it was not reached within a few minutes of the runner's clock.
    bool WalkBack(bool toLobby);
    // One move of a player finding the way back to the lobby; true once there.
    bool StepTowardsLobby();

    engine::Engine& engine_;
    std::ostream& out_;
    bool paced_;
    NoticeAnswer noticeAnswer_ = NoticeAnswer::None;
    int noticesAnswered_ = 0;
    int retriesTaken_ = 0;
    // The notice last seen on top and since when (the runner's clock): a popup takes no tap in
    // its first moments, and one tapped but still closing is not tapped again.
    std::string noticeSeen_;
    double noticeSeenAt_ = 0.0;
    // The notice last said to be out of a press's reach.
    std::string noticeCovered_;
    double nextFrameAt_ = 0.0;
    // A shot with findings or a file not written.
    bool failed_ = false;
    // Commands that could not be carried out, and of them those a walk back took again.
    int misses_ = 0;
    int forgiven_ = 0;
    // Whether an account was signed in at the last frame, and whether a reset since asks for a
    // walk back; waits end early while one is due.
    bool signedIn_ = false;
    bool walkBackDue_ = false;
    int walkBacks_ = 0;
    int walkedOn_ = 0;
    // While a walk back finds its way into the road's first stretch: whether the screen shows
    // what one of its lines waits for.
    std::function<bool()> walkBackFirstWaits_;
    // The runner's clock at the walk back's last move: a move waits for the last to show.
    double lastMoveAt_ = -1.0;
    // What a shot says, made on the writer's thread with its picture, before its file lands.
    struct ShotReport {
        // What the drawing wrote to the log (a picture that did not decode), for the main
        // thread to write when the shot is reported.
        std::vector<engine::LogCapture::Line> logged;
        std::string said;
        bool clean = true;    // no missing picture, no finding
        bool failed = false;  // the file could not be written
    };
    // A shot whose file is with the disk writer: what it says once the file has landed.
    struct PendingShot {
        std::string path;
        std::shared_ptr<ShotReport> report;
    };
    std::deque<PendingShot> shots_;
    double shotWaitSeconds_ = 0.0;
};

}  // namespace app
