// The runner answering a failure's notice as a player does (--on-notice): Retry where the game
// offers it, OK elsewhere, and the road goes on.

#include <gtest/gtest.h>

#include <filesystem>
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
