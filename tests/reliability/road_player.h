#pragma once
// A person playing the main road from wherever the client stands: the title, the sign-up of a new
// guest (or the stored account), the table download, the lobby's entry queue, the dress room with
// the look saved into the first slot, the journey's first stage played through its contest, the
// day's missions claimed, a ten-draw of the lucky shop, the closet with the collection's sample
// set, the VIP page with a package of the in-app shop, a photo card, the closet's wear search, a
// set pinned on the wish list, two vending picks, the currency shop's first row bought for coins,
// and the brand zone where the collection's set gives its reward. It looks at the screen before
// each move, as a person does, so it also plays on after a failure: it confirms an error notice,
// starts again at the title after a reset, and walks a leg again from the lobby when the leg was
// broken off.
//
// The legs are rows (kLegs in road_player.cpp): a later feature's road adds its leg there. The
// grand tour's looks at pages no leg walks follow them (tour_legs.cpp).
//
// Every frame goes through Frame(), which advances the client's clock by a frame's time, as the
// runner's --fast does: frames run as fast as the machine allows, except while an answer or a
// worker's result is on its way, when each waits for it (a frame's time at most), so the
// client's real-time time-outs come at no fewer frames than they would in a paced run.
//
// Patience is game time, counted in frames, and only in the frames that start with nothing on
// its way: the time an answer takes is the stand-in's and the machine's, which a loaded machine
// stretches, and the request's own time-out bounds it. So a wait gives the same verdict at any
// load; only its wall time differs.

#include <chrono>
#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/engine.h"

namespace reliability {

// Paths the road taps, where the checks read them too.
namespace road {
inline constexpr const char* kTitleStart = "UI Root/Page/UIPageBeginTitle/btnStart";
inline constexpr const char* kLobbyMenu = "UI Root/Page/UIMainLobby/uiHomeContentsMenu/";
inline constexpr const char* kStoryText = "UI Root/Page/UIStory/Dialog/textBoxCollider";
inline constexpr const char* kNickname = "Runner";
inline constexpr const char* kFirstSpot =
    "UI Root/Page/UIChapter/journeyObj/ScrollPanel/JourneyMap_Korea_1/ChapterBG/Spots/spot1/"
    "UIStageSpot/icon";
inline constexpr const char* kSecondSpot =
    "UI Root/Page/UIChapter/journeyObj/ScrollPanel/JourneyMap_Korea_1/ChapterBG/Spots/spot2/"
    "UIStageSpot/icon";
// The sample brand's one set, which the starter wears complete.
inline constexpr int kSampleSet = 1;
// The monthly package's VIP points.
inline constexpr int kMonthlyVipPoints = 120;
// The lucky shop's ten-draw collects one mileage item a pick.
inline constexpr int kLuckyMileage = 29001;
inline constexpr int kTenDrawMileage = 10;
// The wish list's first slot holds the Moonlight set, which the road leaves unfinished.
inline constexpr int kWishSlot = 1;
inline constexpr int kWishSet = 3;
// The wear search's name, which the popup keeps among its saved names.
inline constexpr const char* kSearchName = "rose";
// The vending tab's machine, with its free pick and one paid pick.
inline constexpr int kVendingMachine = 1;
inline constexpr int kVendingPicks = 2;
// The currency shop's first row: the starter's blouse, which a new account holds once, for coins.
inline constexpr int kShopRow = 1;
inline constexpr int kShopWear = 501;
// The design the design hub leg crafts from the starter materials, and its wear.
inline constexpr int kDesignRecipe = 9001;
inline constexpr int kDesignWear = 601;
// The stand-in's sample club that anyone joins, which the club leg joins.
inline constexpr const char* kClubToJoin = "Petal Parade";
// The sample player the friends leg finds by name and asks as a friend.
inline constexpr const char* kFriendName = "Rosa";
inline constexpr std::int64_t kFriendToAsk = 2024030100005;
// The line the chat leg sends to the lobby room.
inline constexpr const char* kChatLine = "Hello from the runway!";
// The sample player whose diary the road visits and follows.
inline constexpr const char* kDiaryAuthor = "Rosa";
// The fashion-week event's sample set, which the starter wears complete, and the workshop's
// design the workshop leg starts a job of.
inline constexpr int kEventSetGroup = 1;
inline constexpr int kWorkshopWear = 621;
inline constexpr int kFirstChapter = 21100;
inline constexpr int kFirstStage = 21101;
}  // namespace road

bool Shown(std::string_view path);
// The lobby built, its entry queue done, no popup over it and nothing on its way.
bool LobbyIsIdle();
// An error notice over everything: the common one, or the login scene's own.
bool NoticeShown();
// The error notice on top, as a person sees it: the path of the button that confirms it, and the
// notice's texts; empty when none shows. A common popup a failed answer opened over the notice
// (its own offer to try again) is the one on top.
struct ShownNotice {
    std::string confirm;
    std::string texts;
    bool blank = false;  // its body says nothing
};
ShownNotice NoticeOnTop();

// The roads a player can walk: the main road, from an account past the forced tutorials through
// every leg from the lobby; or the tutorials road, from a new account that the forced tutorials
// lead from the sign-in to the lobby, each step played by tapping where the guide's pointer
// points.
enum class Road { Main, Tutorials };

// How long a whole road may take, in game time: the clean main road takes about 240 seconds of
// it (14,400 frames), a failure's notices, retries and legs walked again some more (a reset late
// in the road, its sign-in and the legs walked again, about 30 seconds).
inline constexpr std::chrono::milliseconds kRoadPatience{300000};

class RoadPlayer {
public:
    explicit RoadPlayer(engine::Engine& engine, Road road = Road::Main)
        : engine_(engine), road_(road) {}

    // The game's templates and scenes, then the intro, as the app starts.
    void StartClient();

    // How long a wait may go on: `span` of the player's settled time (SettledSeconds).
    class Patience {
    public:
        Patience(const RoadPlayer& player, std::chrono::milliseconds span);
        bool Spent() const;

    private:
        const RoadPlayer& player_;
        double deadline_;
    };

    // Plays on until the road's end (back in the lobby after the last leg) or until `patience` is
    // spent; false then, with the journal saying how far it got.
    bool PlayToEnd(std::chrono::milliseconds patience);

    // One frame, then the frame hook.
    void Frame();
    // Frames until `done` holds (checked before each) or `patience` is spent.
    bool RunUntil(const std::function<bool()>& done, std::chrono::milliseconds patience);
    // The same for what comes over the chat's socket (its connection, a line shown back): while
    // the socket connects or is open, each frame waits for its next delivery, a frame's time at
    // most, as a paced run's frame would. The socket is no request the frames wait for, so
    // unpaced frames would spend the whole patience in the moments a loaded machine takes to
    // answer.
    bool RunUntilOverSocket(const std::function<bool()>& done, std::chrono::milliseconds patience);
    void SetFrameHook(std::function<void()> hook) { frameHook_ = std::move(hook); }
    std::uint64_t Frames() const { return frames_; }
    // The frames, and the client's time over them, that started with nothing on its way: the
    // clock every patience of the road and the sweep reads.
    std::uint64_t SettledFrames() const { return settledFrames_; }
    double SettledSeconds() const { return settledSeconds_; }

    // Whether the road is at its end: every leg's mark on the client, and the lobby idle.
    static bool AtEnd();
    // Whether the tutorials road is at its end: the forced tutorials complete on the client, none
    // playing, and the lobby idle.
    static bool AtTutorialsEnd();
    // The tutorials road's mark on the client: every forced tutorial complete, none playing.
    static bool TutorialsDone();
    // The journey leg's mark on the client: the first stage cleared.
    static bool StageCleared();
    // The daily missions leg's mark on the client: a cleared mission's reward taken.
    static bool MissionClaimed();
    // The dress room leg's mark on the client: the look in the first slot.
    static bool LookSaved();
    // The lucky shop leg's mark on the client: the ten-draw's mileage collected.
    static bool LuckyDrawn();
    // The closet and collection leg's mark on the client: the sample set reported complete.
    static bool SetCollected();
    static bool BrandRewardTaken();
    // The room leg's mark on the client: the stored layout holds the second sofa.
    static bool RoomFurnished();
    // The room visit leg's mark: a like given today.
    static bool RoomLiked();
    // The diary leg's marks on the client: the sample player followed, a like given and a page
    // made, as the hub's load and the answers hold them.
    static bool DiaryFollowed();
    static bool DiaryLiked();
    static bool DiaryPageMade();
    // The hall of fame leg's mark: its mini-game answered (or found answered) on this account in
    // this process.
    static bool HallSeen();
    // The in-app shop leg's mark on the client: the monthly package's VIP points.
    static bool VipRaised();
    // The photo deco leg's mark on the client (the server holds nothing of it): a card in the
    // gallery.
    static bool PhotoSaved();
    // The wear search leg's mark on the client (the search asks the server nothing): its name
    // among the popup's saved names, in the settings.
    static bool SearchSaved();
    // The wish list leg's mark on the client: the Moonlight set on the first slot.
    static bool WishPinned();
    // The vending leg's mark on the client: the machine's free pick taken and its picks counted.
    static bool VendingPicked();
    // The currency shop leg's mark on the client: one more of the first row's wear than the
    // account held when the leg first opened the shop in this process.
    static bool ShopBought();
    // The bingo leg's mark on the client: a cell of the board opened.
    static bool BingoPicked();
    // The dice leg's mark on the client: the piece has left the start tile.
    static bool DiceRolled();
    // The roulette leg's mark on the client: a spin counted towards the accumulated reward.
    static bool RouletteSpun();
    // The quiz leg's mark on the client: a question answered this season (any answer scores).
    static bool QuizAnswered();
    // The lucky colour leg's mark on the client: the day's reward taken (the next reward time ahead).
    static bool LuckyColorTaken();
    // The ambassador leg's mark: the contest's page opened on this account in this process.
    static bool AmbassadorSeen();
    // The style arena leg's mark: the arena's ranking opened on this account in this process.
    static bool ArenaRanked();
    // The fashion week leg's mark on the client: a vote cast this season, as the record holds it.
    static bool WeekVoted();
    // The temple leg's mark on the client: the first girl raised past level 1 by a gift.
    static bool GiftSent();
    // The design hub leg's mark on the client: one more of the sample design's coat than the
    // account held when the leg first opened the hub in this process.
    static bool DesignCrafted();
    // The mail box leg's mark: the welcome mail received on this account in this process.
    static bool MailReceived();
    // The theatre leg's mark: the garden dug on this account in this process.
    static bool GardenDug();
    // The club leg's mark on the client: a member (no longer asking) of a club whose record is
    // held.
    static bool ClubJoined();
    // The club raid leg's mark on the client: the day's free try spent, as the raid's record
    // holds it (the raid page loads it).
    static bool RaidTried();
    // The friends leg's mark on the client: the sample player asked (or a friend already).
    static bool FriendAsked();
    // The chat leg's mark: the line shown back in the lobby room on this account in this process.
    static bool Chatted();
    // The own profile leg's mark: the popup shown from the top bar on this account in this
    // process.
    static bool OwnProfileOpened();

    // What the player remembers of the legs it played that the client does not hold (the
    // accounts that chatted, received their mail, …, and the counts a leg found before it
    // bought), as text; and that memory taken up again by a player who goes on after the client
    // was killed, so the next PlayToEnd keeps it. False for a text that is no memory.
    static std::string Memory();
    bool Recall(const std::string& memory);

    // The main road's legs by name, in the order it plays them.
    static std::vector<std::string> LegNames();
    // The leg being played (empty before the first), and the frame it was last started at.
    const std::string& LegPlaying() const { return legPlaying_; }
    std::uint64_t LegStartedAt() const { return legStartedAt_; }
    // The dispatch leg's mark on the client: the starter teammates held and none still new, as
    // the collection's teammate tab leaves them.
    static bool DispatchSeen();
    // The event sets leg's mark on the client: the sample set's reward claimed this season.
    static bool EventSetClaimed();
    // A job of the patchwork top in a slot.
    static bool WorkshopJobStarted();
    // The workshop leg's mark on the client: the patchwork top made, its job finished now and
    // collected.
    static bool WorkshopDone();

    // What the player did, one line a move, and the screen as it is now.
    const std::vector<std::string>& Journal() const { return journal_; }
    std::string Report() const;
    // Error notices confirmed so far.
    int NoticesConfirmed() const { return noticesConfirmed_; }
    // The texts of each confirmed notice whose body was blank.
    const std::vector<std::string>& BlankNotices() const { return blankNotices_; }

    // A move: taps the object once it is shown (within `patience`), then runs a few frames.
    bool Tap(std::string_view path,
             std::chrono::milliseconds patience = std::chrono::milliseconds(10000));
    void PressBack();
    // Confirms the error notice on top, if one shows; false when none does.
    bool ConfirmNotices();
    // A failed chapter read asks whether to try again: a person says yes.
    // A page left by the back key that asks first (the diary's page editor, after its send was
    // refused): the road leaves it.
    bool LeaveAnAskingPage();
    bool TakeChapterRetry();
    // Runs `seconds` of game time.
    void Wait(double seconds);
    void Note(std::string line);

private:
    // One move for what the screen shows; false when there is nothing to do this frame.
    bool Move();
    bool PlayLogin();
    bool PlayLobby();
    // One leg from the idle lobby, counting its tries.
    bool PlayLeg(const char* name, bool (*play)(RoadPlayer&));
    bool LeaveAWaitingLobby();
    // One step of the tutorial on screen, as its guide shows it; false when it shows none.
    bool PlayTutorialStep();
    // The tutorials road past the forced tutorials: from the idle lobby, the next page a later
    // tutorial of the tables starts on is opened (false when every one has been); and whether
    // each has been opened or is done.
    bool PlayLaterTutorial();
    static bool LaterTutorialsWalked();

    engine::Engine& engine_;
    Road road_;
    std::function<void()> frameHook_;
    std::uint64_t frames_ = 0;
    std::uint64_t settledFrames_ = 0;
    double settledSeconds_ = 0.0;
    std::chrono::steady_clock::time_point started_ = std::chrono::steady_clock::now();
    std::vector<std::string> journal_;
    int noticesConfirmed_ = 0;
    std::vector<std::string> blankNotices_;
    std::map<std::string, int> legTries_;
    double lastBackAt_ = -1.0;
    std::string legPlaying_;
    std::uint64_t legStartedAt_ = 0;
    bool recalled_ = false;
    bool pacedToSocket_ = false;
};

}  // namespace reliability
