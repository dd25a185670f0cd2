// The QA command in this process against the stand-in: a tool run by name with its parameters,
// its progress printed, its files in the folder it was given, and a mistaken command refused
// with its usage.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "qatools/ProbabilityCheck.h"
#include "qatools/QaCommand.h"
#include "runway/content_dir.h"
#include "support/stand_in.h"
#include "support/temp_folder.h"

namespace {

class QaCommand : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_NO_FATAL_FAILURE(standIn.Start());
        standIn.game.SetQaTools(true);
        const std::string base = standIn.server.BaseUrl();
        std::ofstream(folder / "qa.json")
            << "{\"api\": \"" << base << "\", \"qa_api\": \"" << base << "\", \"global_test\": \""
            << base << "\", \"load_balanced\": \"" << base << "\", \"product_list\": [100]}";
    }

    int Run(std::vector<std::string> args) {
        std::vector<std::string_view> views(args.begin(), args.end());
        output.str("");
        return qatools::RunQaCommand(views, output);
    }

    support::StandIn standIn;
    support::TempFolder folder{"qa-command"};
    std::ostringstream output;
};

TEST_F(QaCommand, MakesAccountsThenLoopsTheirLoginsAndReportsTheFigures) {
    const std::string config = (folder / "qa.json").string();
    const std::string out = (folder / "out").string();
    ASSERT_EQ(Run({"--config", config, "--out", out, "make-accounts", "12"}), 0) << output.str();
    EXPECT_NE(output.str().find("sessions 12 (failed 0), accounts 12"), std::string::npos)
        << output.str();
    std::ifstream list(folder / "out" / "user_ids.txt");
    std::ostringstream ids;
    ids << list.rdbuf();
    EXPECT_EQ(qatools::ReadUserIdList(ids.str()).size(), 12u);

    // The login loop takes its accounts from the configuration.
    std::string accounts;
    for (const std::string& id : qatools::ReadUserIdList(ids.str())) {
        accounts += (accounts.empty() ? "\"" : ", \"") + id + "\"";
    }
    std::ofstream(folder / "login.json")
        << "{\"global_test\": \"" << standIn.server.BaseUrl() << "\", \"login_accounts\": ["
        << accounts << "]}";
    ASSERT_EQ(Run({"--config", (folder / "login.json").string(), "--out", out, "login-loop", "4",
                   "--seconds", "1"}),
              0)
        << output.str();
    for (const char* path : {"/v1/session n=", "/v1/data n=", "/v1/diary n="}) {
        EXPECT_NE(output.str().find(path), std::string::npos) << path << "\n" << output.str();
    }
    EXPECT_NE(output.str().find("passes a second"), std::string::npos) << output.str();
    EXPECT_NE(output.str().find("errors 0"), std::string::npos) << output.str();
}

TEST_F(QaCommand, RefusesAMistakenCommandWithItsUsage) {
    const std::string config = (folder / "qa.json").string();
    EXPECT_EQ(Run({"make-accounts"}), 2);
    EXPECT_NE(output.str().find("usage: runway-qa"), std::string::npos);
    EXPECT_EQ(Run({"--config", config, "--out", (folder / "o").string(), "fly"}), 2);
    EXPECT_NE(output.str().find("unknown tool fly"), std::string::npos);
    EXPECT_EQ(Run({"--config", (folder / "none.json").string(), "--out", "x", "draw-check"}), 2);
    EXPECT_NE(output.str().find("cannot read"), std::string::npos);
}

}  // namespace

namespace {

// The content checkers run on a content folder alone and leave nothing in the result folder but
// their reports.
TEST(QaContentCommand, CheckersRunOnAContentFolderAndReportWhatTheyFound) {
    support::TempFolder folder{"qa-content"};
    std::ostringstream output;
    const auto run = [&output](std::vector<std::string> args) {
        std::vector<std::string_view> views(args.begin(), args.end());
        output.str("");
        return qatools::RunQaCommand(views, output);
    };
    const std::string content = RUNWAY_CONTENT_DIR;
    const std::string out = (folder / "art").string();
    EXPECT_EQ(run({"--content", content, "--out", out, "wear-art-check"}), 0) << output.str();
    EXPECT_NE(output.str().find("0 icons and 0 templates"), std::string::npos);
    std::vector<std::string> files;
    for (const auto& entry : std::filesystem::directory_iterator(out)) {
        files.push_back(entry.path().filename().string());
    }
    std::sort(files.begin(), files.end());
    EXPECT_EQ(files, (std::vector<std::string>{"nullIcon.txt", "nullPrefab.txt"}));

    EXPECT_EQ(run({"--content", content, "--out", (folder / "routes").string(), "route-check"}), 0);
    EXPECT_NE(output.str().find("0 wears without a route"), std::string::npos) << output.str();

    EXPECT_EQ(run({"--content", content, "--out", out, "text-key-check"}), 2);
    EXPECT_NE(output.str().find("--sources is needed"), std::string::npos);
    EXPECT_EQ(run({"--out", out, "route-check"}), 2);
    EXPECT_EQ(run({"--content", (folder / "none").string(), "--out", out, "route-check"}), 2);
    EXPECT_NE(output.str().find("no Tables folder"), std::string::npos);
}

}  // namespace
