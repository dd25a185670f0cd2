// The failure sweep over the main road: for every request the road sends and every way a request
// fails (devserver/faults.h), the road is played on a fresh install with that one failure
// injected by the stand-in. The client must reach a defined state within a bounded number of
// frames (a notice, a retry, or the reset to the intro), never leave the touch block up with
// nothing over it, and then finish the road with the player's state whole on both sides. One line
// per (request, failure) is printed with its outcome.
//
// The rows are the road's requests in the order a fresh install sends them; a feature whose road
// joins the main road adds its requests here (and its leg in road_player.cpp). The first test
// holds the table to the road: a request the road sends without a row fails it.

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <iostream>
#include <iterator>
#include <map>
#include <string>
#include <vector>

#include "login/login_fixture.h"
#include "reliability/sweep.h"

namespace reliability {
namespace {

using devserver::Fault;

const std::vector<RoadRequest>& kRoad = MainRoadRequests();
const std::vector<RoadRequest>& kTutorialsRoad = TutorialsRoadRequests();

std::string RowKey(const RoadRequest& row) {
    return std::string(row.method) + " " + row.path + " #" + std::to_string(row.skip);
}

// One stand-in for a test's plays: each play signs up a new guest on it.
class RoadSweep : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_NO_FATAL_FAILURE(logintest::StartStandIn(standIn));
        standIn.game.SetNewAccountTutorialsDone(true);
    }
    support::TempFolder folder{"road-sweep"};
    support::StandIn standIn;
};

// Plays `table`'s road clean: it finishes whole, and sends exactly the table's requests.
void ExpectTheCleanRoadSendsExactly(support::StandIn& standIn, const std::filesystem::path& folder,
                                    const std::vector<RoadRequest>& table) {
    std::vector<std::string> sent;
    const CaseResult clean = PlayWithFailure(standIn, folder, table.front(), std::nullopt, &sent);
    ASSERT_TRUE(clean.finished) << clean.report;
    EXPECT_EQ(clean.problems, std::vector<std::string>{}) << clean.report;
    std::cout << "the clean road: " << clean.roadFrames << " frames" << std::endl;
    // Requests outside the client's one queue (the table files, the status checks) may cross
    // those in it: the table holds each request with its count, not their order.
    std::map<std::string, int> occurrences;
    std::vector<std::string> keys;
    std::string inOrder;
    for (const std::string& request : sent) {
        if (request.starts_with("GET /ws/")) {
            continue;
        }
        keys.push_back(request + " #" + std::to_string(occurrences[request]++));
        inOrder += "\n  " + keys.back();
    }
    std::vector<std::string> rows;
    for (const RoadRequest& row : table) {
        rows.push_back(RowKey(row));
    }
    std::sort(keys.begin(), keys.end());
    std::sort(rows.begin(), rows.end());
    std::vector<std::string> unlisted;
    std::vector<std::string> unsent;
    std::set_difference(keys.begin(), keys.end(), rows.begin(), rows.end(),
                        std::back_inserter(unlisted));
    std::set_difference(rows.begin(), rows.end(), keys.begin(), keys.end(),
                        std::back_inserter(unsent));
    EXPECT_EQ(unlisted, std::vector<std::string>{})
        << "every request of the road has its row; the road sent:" << inOrder;
    EXPECT_EQ(unsent, std::vector<std::string>{}) << "every row is sent";
}

TEST_F(RoadSweep, TheCleanRoadFinishesWholeAndSendsExactlyTheTablesRequests) {
    ExpectTheCleanRoadSendsExactly(standIn, folder / "clean", kRoad);
}

TEST_F(RoadSweep, TheCleanTutorialsRoadFinishesWholeAndSendsExactlyItsTablesRequests) {
    standIn.game.SetNewAccountTutorialsDone(false);
    ExpectTheCleanRoadSendsExactly(standIn, folder / "clean", kTutorialsRoad);
}

class FailureSweep : public RoadSweep, public ::testing::WithParamInterface<RoadRequest> {};

TEST_P(FailureSweep, EachFailureEndsInADefinedStateAndTheRoadFinishesWhole) {
    const RoadRequest& row = GetParam();
    standIn.game.SetNewAccountTutorialsDone(row.road == Road::Main);
    int kind = 0;
    for (const Fault fault : devserver::kAllFaults) {
        const CaseResult result =
            PlayWithFailure(standIn, folder / std::to_string(kind++), row, fault);
        std::cout << "sweep: " << result.Line(row, fault) << std::endl;
        EXPECT_TRUE(result.injected) << result.Line(row, fault);
        EXPECT_TRUE(result.Defined()) << result.Line(row, fault);
        EXPECT_TRUE(result.finished) << result.Line(row, fault);
        EXPECT_EQ(result.problems, std::vector<std::string>{})
            << result.Line(row, fault) << "\n" << result.report;
    }
}

std::string RowName(const ::testing::TestParamInfo<RoadRequest>& info) {
    std::string name = std::string(info.param.method) + info.param.path;
    if (info.param.skip > 0) {
        name += "_" + std::to_string(info.param.skip + 1);
    }
    return ParamName(std::move(name));
}

INSTANTIATE_TEST_SUITE_P(MainRoad, FailureSweep, ::testing::ValuesIn(kRoad), RowName);
INSTANTIATE_TEST_SUITE_P(TutorialRoad, FailureSweep, ::testing::ValuesIn(kTutorialsRoad), RowName);

}  // namespace
}  // namespace reliability
