// The QA command in this process against the stand-in: a tool run by name with its parameters,
// its progress printed, its files in the folder it was given, and a mistaken command refused
// with its usage.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>

#include <boost/json.hpp>

#include "qatools/ProbabilityCheck.h"
#include "qatools/QaCommand.h"
#include "runway/content_dir.h"
#include "support/stand_in.h"
#include "support/temp_folder.h"

namespace {

class QaCommand : public ::testing::Test {
protected:
    void SetUp() override {
        // An ASSERT that fails inside Start only leaves Start. This wrapper makes SetUp stop as
        // well, so no configuration is written for a server that did not come up.
        ASSERT_NO_FATAL_FAILURE(standIn.Start());
        standIn.game.SetQaTools(true);
        const std::string base = standIn.server.BaseUrl();
        // The stream is a temporary, closed at the end of the statement, so the file is complete
        // before a run reads it. A test that calls Config("qa.json") replaces this file.
        std::ofstream(folder / "qa.json")
            << "{\"api\": \"" << base << "\", \"qa_api\": \"" << base << "\", \"global_test\": \""
            << base << "\", \"load_balanced\": \"" << base << "\", \"product_list\": [100]}";
    }

    // A configuration with every server the stand-in, and `extra` keys (JSON members) besides.
    std::string Config(const std::string& name, const std::string& extra = "") {
        // The quotes are part of the value, so it can be put in wherever JSON expects a string.
        const std::string base = "\"" + standIn.server.BaseUrl() + "\"";
        // The comma is written only when `extra` has members, since a trailing one would make the
        // JSON invalid. `extra` comes last and may repeat a key already written here.
        std::ofstream(folder / name) << "{\"api\": " << base << ", \"qa_api\": " << base
                                     << ", \"global_test\": " << base << ", \"load_balanced\": "
                                     << base << ", \"nickname_api\": " << base
                                     << ", \"admin\": " << base << (extra.empty() ? "" : ", ")
                                     << extra << "}";
        return (folder / name).string();
    }

    // The tests expect three exit codes: 0 for a run without errors, 1 for a run that failed, had
    // findings or was refused by its configuration, and 2 for a command line that cannot be used,
    // including an unreadable configuration or a folder without Tables.
    int Run(std::vector<std::string> args) {
        // The views point into the strings of `args`, which is taken by value and so lives until
        // the command has returned.
        std::vector<std::string_view> views(args.begin(), args.end());
        // Drops the text of the run before, so that a search can only match what this run printed.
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
    // The file is read back with the tools' own reader, so this checks that the list can be used
    // again as well as its length.
    EXPECT_EQ(qatools::ReadUserIdList(ids.str()).size(), 12u);

    // The login loop takes its accounts from the configuration.
    std::string accounts;
    // Builds the members of a JSON array: ids A and B become "A", "B", with the comma put before
    // each id but the first.
    for (const std::string& id : qatools::ReadUserIdList(ids.str())) {
        accounts += (accounts.empty() ? "\"" : ", \"") + id + "\"";
    }
    // Only these two keys are given, so the loop has to manage without the other server addresses.
    std::ofstream(folder / "login.json")
        << "{\"global_test\": \"" << standIn.server.BaseUrl() << "\", \"login_accounts\": ["
        << accounts << "]}";
    // Four workers for one second, with twelve accounts to share; fewer accounts than workers
    // would be refused.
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

// The game's content with one wear an outfit takes: the sample wears are all of rank 4 or less.
std::filesystem::path ContentWithAStrongWear(const std::filesystem::path& at) {
    namespace fs = std::filesystem;
    // Makes both levels, since the recursive copy would not create a missing parent of its target.
    // The copy then fills the existing folder.
    fs::create_directories(at / "Tables");
    // Work on a copy, because the table is rewritten below and the sample content is shared with
    // other tests.
    fs::copy(fs::path(RUNWAY_CONTENT_DIR) / "Tables", at / "Tables", fs::copy_options::recursive);
    const fs::path file = at / "Tables" / "static" / "static_data" / "wear_table.json";
    std::ifstream in(file);
    std::ostringstream text;
    text << in.rdbuf();
    boost::json::array rows = boost::json::parse(text.str()).as_array();
    // A copy of the first row, so the new wear has every column a row needs and the original
    // stays. Only the id, type, rank and five attributes are changed, the attributes to 1 through
    // 5. The table must have at least one row.
    boost::json::object wear = rows.front().as_object();
    wear["id"] = 9001;
    wear["type_id"] = 1;
    wear["rank"] = 5;
    for (int slot = 1; slot <= 5; ++slot) {
        wear["attribute_" + std::to_string(slot)] = slot;
    }
    rows.push_back(std::move(wear));
    std::ofstream(file, std::ios::trunc) << boost::json::serialize(rows);
    return at;
}

TEST_F(QaCommand, QaTestPlaysTheChaptersOfTheTablesAndFailsOnARefusedStep) {
    const std::string content = ContentWithAStrongWear(folder / "content").string();
    standIn.game.SetNewAccountStagesWon({21201, 51101});
    const std::string friendId = standIn.game.UserIds().front();
    const std::string config = Config("qa.json", "\"friend_account\": \"" + friendId + "\"");
    const std::string out = (folder / "out").string();
    ASSERT_EQ(Run({"--config", config, "--out", out, "--content", content, "qa-test", "1"}), 0)
        << output.str();
    EXPECT_NE(output.str().find("errors 0"), std::string::npos) << output.str();
    // Each stage started is also reported: 16 starts and 16 results for one run.
    EXPECT_EQ(standIn.Received("/v1/stage").size(), 16u);
    EXPECT_EQ(standIn.Received("/v1/stage/result").size(), 16u);
    EXPECT_EQ(standIn.Received("/v1/chapter/clear").size(), 3u);
    EXPECT_FALSE(std::filesystem::exists(folder / "out" / ".tables"));

    // With no friend to ask, the friend request is refused: the run has failed.
    ASSERT_EQ(Run({"--config", Config("nofriend.json"), "--out", out, "--content", content,
                   "qa-test", "1"}),
              1)
        << output.str();
    EXPECT_NE(output.str().find("errors 1"), std::string::npos) << output.str();
    // The count includes the first run: 16 + 16 = 32. The refused friend request therefore did not
    // keep the stages from being played.
    EXPECT_EQ(standIn.Received("/v1/stage").size(), 32u);
    // A content folder without tables gives 2, unlike the 1 of a run that started and failed.
    EXPECT_EQ(Run({"--config", config, "--out", out, "--content", (folder / "none").string(),
                   "qa-test", "1"}),
              2);
    EXPECT_NE(output.str().find("no Tables folder"), std::string::npos) << output.str();
}

TEST_F(QaCommand, ClubCreateFoundsAClubAfterEachStageClearRun) {
    const std::string content = ContentWithAStrongWear(folder / "content").string();
    standIn.game.SetNewAccountStagesWon({21201, 51101});
    ASSERT_EQ(Run({"--config", Config("qa.json"), "--out", (folder / "out").string(), "--content",
                   content, "club-create", "2"}),
              0)
        << output.str();
    const auto clubs = standIn.Received("/v1/club");
    // Must stop the test on a wrong count, as clubs[1] is read next.
    ASSERT_EQ(clubs.size(), 2u);
    EXPECT_NE(clubs[1].body.find("\"club_name\":\"Club_001\""), std::string::npos);
    // Two runs of 16 stages each, so the clubs come on top of the full stage play.
    EXPECT_EQ(standIn.Received("/v1/stage").size(), 32u);
}

TEST_F(QaCommand, ADrawCheckWithARefusedProductFailsAndKeepsTheOtherProductsFile) {
    const std::string out = (folder / "out").string();
    // The refused product 101 stands first, so the file of product 100 shows that the check went
    // on after the error.
    EXPECT_EQ(Run({"--config", Config("qa.json", "\"product_list\": [101, 100]"), "--out", out,
                   "draw-check"}),
              1)
        << output.str();
    EXPECT_NE(output.str().find("errors 1"), std::string::npos) << output.str();
    std::ifstream refused(folder / "out" / "ProbResult101.txt");
    std::ostringstream refusedText;
    // If the file does not exist, nothing is inserted and the text stays empty, so the check below
    // holds for an absent file as well as for an empty one.
    refusedText << refused.rdbuf();
    EXPECT_EQ(refusedText.str(), "");
    std::ifstream drawn(folder / "out" / "ProbResult100.txt");
    std::string line;
    // Fails for a missing file as well as for an empty one, so at least one line must have been
    // written.
    ASSERT_TRUE(std::getline(drawn, line));
    EXPECT_NE(line.find('\t'), std::string::npos);
}

// A start the configuration refuses ends the command at once, before anything is sent.
TEST_F(QaCommand, RefusedStartsExitAtOnceAndAMissingListFails) {
    const std::string out = (folder / "out").string();
    // Config has already written `admin` as a plain address, so the file holds the key twice, with
    // this object last.
    const std::string live =
        Config("live.json", "\"admin\": {\"uri\": \"" + standIn.server.BaseUrl() +
                                "\", \"environment\": \"live\"}");
    EXPECT_EQ(Run({"--config", live, "--out", out, "ban-nicknames", "--seconds", "1"}), 1);
    EXPECT_NE(output.str().find("refused:"), std::string::npos) << output.str();
    // The one-second limit was given, yet must not be mentioned: the command ends on the refusal
    // instead of waiting the time out.
    EXPECT_EQ(output.str().find("time limit"), std::string::npos) << output.str();
    EXPECT_TRUE(standIn.Received("/v1/session").empty());

    // This configuration has no login_accounts, so even a single worker has no account to use.
    const std::string none = Config("none.json");
    EXPECT_EQ(Run({"--config", none, "--out", out, "login-loop", "1", "--seconds", "5"}), 1);
    EXPECT_NE(output.str().find("refused:"), std::string::npos) << output.str();
    // Two accounts for three workers: 3 is more than 2, so the loop is refused instead of sharing
    // an account.
    const std::string two = Config("two.json", R"("login_accounts": ["2024030100005", "2024030100006"])");
    EXPECT_EQ(Run({"--config", two, "--out", out, "login-loop", "3", "--seconds", "5"}), 1);
    EXPECT_NE(output.str().find("refused:"), std::string::npos) << output.str();
    // Requests add up over the test, so this covers both login loops and the run before them.
    EXPECT_TRUE(standIn.Received("/v1/session").empty());
    // A missing argument is a mistake in the command line and gives 2, while the same
    // configuration with too many workers gave 1.
    EXPECT_EQ(Run({"--config", two, "--out", out, "login-loop"}), 2);
    EXPECT_NE(output.str().find("login-loop needs WORKERS"), std::string::npos);
    EXPECT_EQ(Run({"--config", none, "--out", out, "hearts"}), 1);
    EXPECT_NE(output.str().find("refused:"), std::string::npos) << output.str();

    // No make-accounts ran in this test, so the result folder has no user_ids.txt to load.
    EXPECT_EQ(Run({"--config", none, "--out", out, "load-user-ids"}), 1);
}

TEST_F(QaCommand, RefusesAMistakenCommandWithItsUsage) {
    const std::string config = (folder / "qa.json").string();
    EXPECT_EQ(Run({"make-accounts"}), 2);
    EXPECT_NE(output.str().find("usage: runway-qa"), std::string::npos);
    // The configuration is a good one here, so the refusal can only come from the tool's name.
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
    // Throws if the folder is missing, so the tool must have made it.
    for (const auto& entry : std::filesystem::directory_iterator(out)) {
        files.push_back(entry.path().filename().string());
    }
    // Directory iteration has no set order, so the names are sorted before the exact comparison,
    // which also fails on any extra file.
    std::sort(files.begin(), files.end());
    EXPECT_EQ(files, (std::vector<std::string>{"nullIcon.txt", "nullPrefab.txt"}));

    EXPECT_EQ(run({"--content", content, "--out", (folder / "routes").string(), "route-check"}), 0);
    EXPECT_NE(output.str().find("0 wears without a route"), std::string::npos) << output.str();
    EXPECT_EQ(run({"--content", content, "--out", (folder / "rows").string(), "route-data-check"}),
              0);
    EXPECT_NE(output.str().find("0 route rows that fail"), std::string::npos) << output.str();
    // The report is written even when there is nothing to put in it.
    EXPECT_TRUE(std::filesystem::exists(folder / "rows" / "RouteError.txt"));

    // The body and make-up bases are templates no wear row names: findings, so the tool fails.
    const std::string match = (folder / "match").string();
    EXPECT_EQ(run({"--content", content, "--out", match, "wear-data-match"}), 1);
    EXPECT_NE(output.str().find("0 icons without a picture"), std::string::npos) << output.str();
    std::ifstream orphans(folder / "match" / "DataMissMatch.txt");
    std::string first;
    ASSERT_TRUE(std::getline(orphans, first));
    EXPECT_EQ(first, "Body_Default");

    // A missing --sources is found before any check is made and gives 2, not the 1 used for
    // findings.
    EXPECT_EQ(run({"--content", content, "--out", out, "text-key-check"}), 2);
    EXPECT_NE(output.str().find("--sources is needed"), std::string::npos);
    EXPECT_EQ(run({"--out", out, "route-check"}), 2);
    EXPECT_EQ(run({"--content", (folder / "none").string(), "--out", out, "route-check"}), 2);
    EXPECT_NE(output.str().find("no Tables folder"), std::string::npos);
}

}  // namespace
