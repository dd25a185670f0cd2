// The runner answering a failure's notice as a player does (--on-notice): Retry where the game
// offers it, OK elsewhere, and the road goes on.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "devserver/faults.h"
#include "login/login_fixture.h"
#include "reliability/script_play.h"
#include "support/temp_folder.h"

namespace reliability {
namespace {

namespace fs = std::filesystem;

const fs::path kScripts = fs::path(RUNWAY_CONTENT_DIR) / "Scripts";

TEST(NoticeAnswers, ReadText) {
    EXPECT_EQ(app::ReadNoticeAnswer("retry"), app::NoticeAnswer::Retry);
    EXPECT_EQ(app::ReadNoticeAnswer("confirm"), app::NoticeAnswer::Confirm);
    for (const char* other : {"", "Retry", "ok", "retry ", "none"}) {
        EXPECT_FALSE(app::ReadNoticeAnswer(other)) << other;
    }
}

class NoticeAnswerRoad : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_NO_FATAL_FAILURE(logintest::StartStandIn(standIn));
        standIn.PinTheDayFarFromMidnight();
        fs::create_directories(folder / "build" / "run");
        fs::current_path(folder);
    }
    void TearDown() override { fs::current_path(before); }

    support::TempFolder folder{"notice-answers"};
    support::StandIn standIn;
    const fs::path before = fs::current_path();
};

// A chapter's data lost on its way from the lobby: the game asks whether to read it again, the
// runner says yes, and the road reaches its end as a clean one does.
TEST_F(NoticeAnswerRoad, ALostChapterReadIsTakenAgainAndTheRoadPlaysToItsEnd) {
    // The first chapter read is the sign-in's, whose own notice starts the sign-in again; the
    // second is the lobby's.
    standIn.game.Faults().FailNext("GET", "/v1/chapter", devserver::Fault::Http500, 1);
    std::vector<std::string> lines;
    const Played played = PlayScript(standIn, folder / "data", kScripts / "main_road.txt", lines,
                                     app::NoticeAnswer::Retry);
    EXPECT_EQ(played.status, 0) << played.out.substr(played.out.size() > 4000
                                                         ? played.out.size() - 4000
                                                         : 0);
    EXPECT_EQ(played.retriesTaken, 1) << standIn.game.Faults().Seen("GET", "/v1/chapter") << " "
                                      << standIn.game.Faults().Seen("GET", "/v1/chapter/list");
    EXPECT_EQ(played.noticesAnswered, 1);
    const size_t answered = played.out.find("notice answered: ");
    ASSERT_NE(answered, std::string::npos);
    EXPECT_TRUE(played.out.substr(answered).starts_with("notice answered: Retry: "))
        << played.out.substr(answered, 200);
}

// The room's answer spoiled in the forced tutorials: its notice resets the game to the title. The
// runner signs in again and takes the road up where the resumed tutorial points, to its end;
// nothing goes out without a session meanwhile (a tutorial once started on the sign-in's pages
// and asked for its chapter with none, again at every notice).
TEST_F(NoticeAnswerRoad, AResetInTheTutorialsIsWalkedBackAndTheRoadPlaysToItsEnd) {
    standIn.game.Faults().FailNext("GET", "/v2/myspace/interior", devserver::Fault::KeysMissing);
    std::vector<std::string> lines;
    const Played played = PlayScript(standIn, folder / "data", kScripts / "main_road.txt", lines,
                                     app::NoticeAnswer::Retry);
    EXPECT_EQ(played.status, 0) << played.out.substr(played.out.size() > 4000
                                                         ? played.out.size() - 4000
                                                         : 0);
    EXPECT_GE(played.walkBacks, 1);
    EXPECT_NE(played.out.find("walked back: the game was reset"), std::string::npos);
    for (const devserver::HttpRequest& request : standIn.server.Received()) {
        const auto session = request.query.find("session");
        EXPECT_FALSE(session != request.query.end() && session->second.empty())
            << request.method << " " << request.target;
    }
}

// The grand tour's sign-up and the lobby's entry queue, then `legs`: a road of its own from the
// lobby, in the folder.
fs::path TourStartThen(const fs::path& folder, const std::string& legs) {
    std::ifstream tour(kScripts / "grand_tour.txt");
    const fs::path script = folder / "from_the_lobby.txt";
    std::ofstream out(script);
    int legsSeen = 0;
    for (std::string line; std::getline(tour, line);) {
        if (line.starts_with("leg ") && ++legsSeen == 2) {
            break;
        }
        out << line << "\n";
    }
    out << legs;
    return script;
}

// A walk back that finds the lobby asking whether to quit the game (the back key pressed over
// the lobby: a walk back once pressed it under the lobby's loading indicator) declines the
// question, though its close still refuses presses just after it opened: the game plays on and
// the road reaches its end.
TEST_F(NoticeAnswerRoad, AWalkBackDeclinesTheQuestionWhetherToQuitTheGame) {
    // The journey's chapter read lost once: its question answered, the road has met a failure.
    standIn.game.Faults().FailNext("GET", "/v1/chapter", devserver::Fault::Http500, 1);
    const fs::path script = TourStartThen(folder, R"(leg the journey
tap UI Root/Page/UIMainLobby/uiHomeContentsMenu/bottomMenu1
wait 1
tap UI Root/Page/UIMainLobby/uiHomeContentsMenu/bottomMenuPanel1/list/submenu_1
waitfor UI Root/Page/UIChapter/journeyObj/buttons/labyrinthGardenBtnObj 30
wait 1
tap UI Root/HUD/UIHUD/upBtn
waitfor UI Root/Page/UIMainLobby/uiHomeContentsMenu 30
wait 1
leg the question
back
waitfor UI Root/Popup/UIPopupCommonSelect/UIPopupNormal/grid/btnConfirm
waitfor UI Root/Page/UIPageThatNeverShows 0.05
leg the closet
tap UI Root/Page/UIMainLobby/uiHomeContentsMenu/bottomMenu2
wait 1
shot build/run/after_the_question.png
)");
    std::vector<std::string> lines;
    const Played played = PlayScript(standIn, folder / "data", script, lines,
                                     app::NoticeAnswer::Retry);
    EXPECT_EQ(played.status, 0) << played.out.substr(played.out.size() > 4000
                                                         ? played.out.size() - 4000
                                                         : 0);
    EXPECT_GE(played.noticesAnswered, 1);
    EXPECT_GE(played.walkBacks, 1);
    EXPECT_EQ(played.out.find("asked to quit"), std::string::npos);
    EXPECT_NE(played.out.find("wrote build/run/after_the_question.png"), std::string::npos);
}

// Without an answer the same road stops at the question: what the option changes.
TEST_F(NoticeAnswerRoad, UnansweredTheSameLossStopsTheRoad) {
    standIn.game.Faults().FailNext("GET", "/v1/chapter", devserver::Fault::Http500, 1);
    std::vector<std::string> lines;
    const Played played =
        PlayScript(standIn, folder / "data", kScripts / "main_road.txt", lines);
    EXPECT_EQ(played.status, 1);
    EXPECT_EQ(played.noticesAnswered, 0);
}

}  // namespace
}  // namespace reliability
