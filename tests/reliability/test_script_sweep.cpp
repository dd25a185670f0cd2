// The failure sweep over the road scripts' own requests (reliability/script_sweep.h): each row's
// request failed in every way while its script plays; the script then plays to its end with the
// player's state whole on both sides. The first test holds the table to the scripts: a clean
// play of each script sends each of its rows.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <cctype>
#include <iostream>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "login/login_fixture.h"
#include "reliability/script_sweep.h"
#include "support/temp_folder.h"

namespace reliability {
namespace {

using devserver::Fault;

// Each play on a stand-in of its own: a script founds a club by its name, which a second play on
// the same stand-in would find taken.
CaseResult PlayOnItsOwnStandIn(const std::filesystem::path& folder, const ScriptRequest& row,
                               std::optional<Fault> fault, std::vector<std::string>* sent = nullptr) {
    support::StandIn standIn;
    logintest::StartStandIn(standIn);
    if (::testing::Test::HasFatalFailure()) {
        return {};
    }
    return PlayScriptWithFailure(standIn, folder, row, fault, sent);
}

class ScriptSweep : public ::testing::Test {
protected:
    support::TempFolder folder{"script-sweep"};
};

TEST_F(ScriptSweep, EachScriptPlayedCleanSendsEveryRowOfItsOwn) {
    std::map<std::string, std::vector<ScriptRequest>> byScript;
    for (const ScriptRequest& row : ScriptRoadRequests()) {
        byScript[row.script].push_back(row);
    }
    int play = 0;
    for (const auto& [script, rows] : byScript) {
        std::vector<std::string> sent;
        const CaseResult clean =
            PlayOnItsOwnStandIn(folder / std::to_string(play++), rows.front(), std::nullopt, &sent);
        EXPECT_TRUE(clean.finished) << script << ": " << clean.report;
        EXPECT_EQ(clean.problems, std::vector<std::string>{}) << script;
        for (const ScriptRequest& row : rows) {
            const std::string key = std::string(row.method) + " " + row.path;
            EXPECT_GT(std::count(sent.begin(), sent.end(), key), row.skip)
                << script << " sends " << key << " #" << row.skip + 1;
        }
    }
}

class ScriptFailureSweep : public ScriptSweep,
                           public ::testing::WithParamInterface<ScriptRequest> {};

TEST_P(ScriptFailureSweep, EachFailureEndsInADefinedStateAndTheScriptPlaysToItsEnd) {
    const ScriptRequest& row = GetParam();
    int kind = 0;
    for (const Fault fault : devserver::kAllFaults) {
        const CaseResult result = PlayOnItsOwnStandIn(folder / std::to_string(kind++), row, fault);
        const std::string line = std::string(row.script) + ": " +
                                 result.Line(row.method, row.path, row.skip, fault);
        std::cout << "sweep: " << line << std::endl;
        EXPECT_TRUE(result.injected) << line;
        EXPECT_TRUE(result.Defined()) << line;
        EXPECT_TRUE(result.finished) << line << "\n" << result.report;
        EXPECT_EQ(result.problems, std::vector<std::string>{}) << line << "\n" << result.report;
    }
}

std::string RowName(const ::testing::TestParamInfo<ScriptRequest>& info) {
    std::string name = std::string(info.param.script) + "_" + info.param.method + info.param.path;
    if (info.param.skip > 0) {
        name += "_" + std::to_string(info.param.skip + 1);
    }
    return ParamName(std::move(name));
}

INSTANTIATE_TEST_SUITE_P(ScriptRoad, ScriptFailureSweep, ::testing::ValuesIn(ScriptRoadRequests()),
                         RowName);

}  // namespace
}  // namespace reliability
