/*
 * Checks the functions that turn raw text into values, without starting a server: request targets,
 * percent-decoding, file lookup under a folder and the command line. Most tests run a table of
 * inputs through one function and print the failing input. Only the lookup test creates files, in
 * a temporary folder it removes at the end; the command-line tests borrow the system's temporary
 * folder, because the parser refuses a content folder that doesn't exist.
 */
#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "devserver/command_line.h"
#include "devserver/static_files.h"
#include "devserver/target.h"
#include "engine/web_request.h"

namespace fs = std::filesystem;

namespace {

// The path is kept as sent and only the query is decoded, so /a%20b keeps its escape while
// J%C3%BCrgen+K becomes readable text.
TEST(ParseTarget, SplitsPathAndDecodesQuery) {
    struct Case {
        std::string_view target;
        std::string path;
        std::map<std::string, std::string> query;
    };
    // A repeated key keeps its last value, so x=1&x=2 gives 2. Empty pieces and values without a
    // name are dropped, and a broken escape costs only its own pair: bad and short vanish while ok
    // stays. Pairs are split before decoding, so %3D can be a value, and a fragment is cut off.
    const std::vector<Case> cases = {
        {"/plain", "/plain", {}},
        {"/a%20b?x=1", "/a%20b", {{"x", "1"}}},
        {"/q?name=J%C3%BCrgen+K&sp=a%2Bb", "/q", {{"name", "J\xC3\xBCrgen K"}, {"sp", "a+b"}}},
        {"/q?flag&empty=&=orphan", "/q", {{"flag", ""}, {"empty", ""}}},
        {"/q?x=1&x=2&&y=%3D", "/q", {{"x", "2"}, {"y", "="}}},
        {"/q?bad=%zz&short=%4&ok=1", "/q", {{"ok", "1"}}},
        {"/q?a=1#frag", "/q", {{"a", "1"}}},
        {"/q?", "/q", {}},
    };
    for (const auto& c : cases) {
        const auto parsed = devserver::ParseTarget(c.target);
        EXPECT_EQ(parsed.path, c.path) << c.target;
        EXPECT_EQ(parsed.query, c.query) << c.target;
    }
}

// The second argument decides about + alone; %21 becomes ! either way.
TEST(UrlDecode, PlusIsSpaceOnlyWhenAsked) {
    EXPECT_EQ(engine::UrlDecode("a+b%21", true), "a b!");
    EXPECT_EQ(engine::UrlDecode("a+b%21", false), "a+b!");
    // An escape needs two hex digits after the percent sign. A cut-off one fails the whole string
    // instead of being copied through, so callers must handle nullopt.
    EXPECT_EQ(engine::UrlDecode("%", false), std::nullopt);
    EXPECT_EQ(engine::UrlDecode("ab%2", false), std::nullopt);
    // A round trip with the default second argument: spaces, & and = and multi-byte characters
    // must all come back unchanged.
    EXPECT_EQ(engine::UrlDecode(engine::UrlEncode("ë한 &=")), "ë한 &=");
}

// A lookup yields a path only for an existing regular file below the folder; the other cases give
// no value, without saying why.
TEST(ResolveInFolder, StaysInsideTheFolder) {
    std::string pattern = (fs::temp_directory_path() / "devserver-files-XXXXXX").string();
    ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
    const fs::path root = pattern;
    fs::create_directories(root / "served" / "sub");
    // The space in the name lets the cases ask for one file both as %20 and as a plain space.
    std::ofstream(root / "served" / "sub" / "a file.json") << "{}";
    // Exists one level above the served folder, so the ../ cases are refused for leaving it and
    // not because the file is missing.
    std::ofstream(root / "secret.txt") << "secret";
    const fs::path served = root / "served";

    struct Case {
        std::string_view relative;
        bool found;
    };
    // A doubled slash is accepted, but a "." step is refused even though it stays inside the
    // folder. A directory, a decoded zero byte and a broken escape find nothing either.
    const std::vector<Case> cases = {
        {"sub/a%20file.json", true},  {"sub//a%20file.json", true},
        {"sub/a file.json", true},    {"sub", false},
        {"sub/missing.json", false},  {"../secret.txt", false},
        {"%2e%2e/secret.txt", false}, {"sub/./a%20file.json", false},
        {"sub/%00", false},           {"", false},
        {"sub/%zz", false},
    };
    for (const auto& c : cases) {
        const auto file = devserver::ResolveInFolder(served, c.relative);
        EXPECT_EQ(file.has_value(), c.found) << c.relative;
        if (file) {
            // Each case that is found names this one file. Both sides are made canonical because
            // the temporary folder may be a symbolic link and the result may be spelled
            // differently.
            EXPECT_EQ(fs::canonical(*file), fs::canonical(served / "sub" / "a file.json"));
        }
    }
    // The extension is compared without regard to case, and a name without one falls back to the
    // general binary type.
    EXPECT_EQ(devserver::ContentTypeFor("x/Tables.JSON"), "application/json");
    EXPECT_EQ(devserver::ContentTypeFor("x/blob"), "application/octet-stream");
    fs::remove_all(root);
}

TEST(ParseCommandLine, AcceptsTheDocumentedForms) {
    const std::string content = fs::temp_directory_path().string();
    // Needs a name of its own: the argument list holds string views, and a view of a temporary
    // string would dangle by the time the parser reads it.
    const std::string content_eq = "--content=" + content;
    // Mixes "--name value" with "--name=value", since the parser must take both forms in one
    // command line.
    const std::vector<std::string_view> full = {"--port", "0",      content_eq, "--port-file",
                                                "/tmp/p", "--host", "::1",      "--db=/tmp/d.db",
                                                "--qa", "--veteran"};
    std::string error;
    const auto parsed = devserver::ParseCommandLine(full, &error);
    ASSERT_TRUE(parsed) << error;
    EXPECT_EQ(parsed->port, 0);
    EXPECT_EQ(parsed->content, content);
    EXPECT_EQ(parsed->port_file, "/tmp/p");
    EXPECT_EQ(parsed->host, "::1");
    EXPECT_EQ(parsed->db, "/tmp/d.db");
    EXPECT_TRUE(parsed->qa) << "a flag without a value";
    EXPECT_TRUE(parsed->veteran) << "a flag without a value";
    EXPECT_FALSE(parsed->list_routes);

    // Only the two required options, with the highest port that fits in 16 bits; everything else
    // shows its default.
    const std::vector<std::string_view> minimal = {"--content", content, "--port", "65535"};
    const auto defaults = devserver::ParseCommandLine(minimal, &error);
    ASSERT_TRUE(defaults) << error;
    EXPECT_EQ(defaults->port, 65535);
    EXPECT_EQ(defaults->host, "127.0.0.1");
    EXPECT_TRUE(defaults->port_file.empty());
    EXPECT_TRUE(defaults->db.empty()) << "no file: the database is in memory";
    EXPECT_FALSE(defaults->qa) << "the testers' requests are off unless asked for";
    EXPECT_FALSE(defaults->chaosSeed) << "a well-behaved server unless asked";
    EXPECT_FALSE(defaults->veteran) << "new accounts start afresh unless asked";

    // The seed is given as a separate word and the rate after an equals sign. 0.25 is exact in
    // binary, so comparing it for equality below is sound.
    const std::vector<std::string_view> chaos = {"--content", content, "--port", "0", "--chaos",
                                                 "42", "--chaos-rate=0.25"};
    const auto bad = devserver::ParseCommandLine(chaos, &error);
    ASSERT_TRUE(bad) << error;
    EXPECT_EQ(bad->chaosSeed, 42u);
    EXPECT_EQ(bad->chaosRate, 0.25);

    // The list is split at commas into numbers, and their order is kept.
    const std::vector<std::string_view> stages = {"--content", content, "--port", "0",
                                                  "--stages-won", "21101,22101"};
    const auto won = devserver::ParseCommandLine(stages, &error);
    ASSERT_TRUE(won) << error;
    EXPECT_EQ(won->stagesWon, (std::vector<std::int64_t>{21101, 22101}));
    EXPECT_TRUE(defaults->stagesWon.empty());

    // Listing the routes needs neither a port nor content.
    const std::vector<std::string_view> routes = {"--routes"};
    const auto listing = devserver::ParseCommandLine(routes, &error);
    ASSERT_TRUE(listing) << error;
    EXPECT_TRUE(listing->list_routes);

    // Asking for the usage needs nothing else, in either spelling.
    for (const std::string_view ask : {"--help", "-h"}) {
        const std::vector<std::string_view> help = {ask};
        const auto asked = devserver::ParseCommandLine(help, &error);
        ASSERT_TRUE(asked) << ask << ": " << error;
        EXPECT_TRUE(asked->help);
    }
}

// Each command line holds one mistake and is otherwise valid, so a refusal can be traced to it.
// Options may also depend on each other: 0.5 is a valid rate but is refused without a seed, while
// 1.5 is refused even with one.
TEST(ParseCommandLine, RefusesMistakes) {
    const std::string content = fs::temp_directory_path().string();
    const std::vector<std::vector<std::string_view>> cases = {
        {"--content", content},                                   // no port
        {"--port", "80"},                                         // no content
        {"--port", "65536", "--content", content},                // out of range
        {"--port", "80x", "--content", content},                  // not a number
        {"--port", "-1", "--content", content},                   // negative
        {"--port", "1", "--content", "/no/such/folder/here"},     // missing folder
        {"--port", "1", "--content", content, "--verbose", "1"},  // unknown option
        {"--port", "1", "--content", content, "--host"},          // value missing
        {"--port", "1", "--content="},                            // empty value
        {"--port", "1", "--content", content, "--db"},            // database file missing
        {"--port", "1", "--content", content, "--chaos", "x"},    // a seed that is no number
        {"--port", "1", "--content", content, "--chaos", "1", "--chaos-rate", "1.5"},
        {"--port", "1", "--content", content, "--chaos-rate", "0.5"},  // a rate without chaos
        {"--port", "1", "--content", content, "--stages-won", "21101,,22101"},  // an empty id
        {"--port", "1", "--content", content, "--stages-won", "21101 22101"},   // not commas
    };
    for (const auto& args : cases) {
        // Declared inside the loop so that a message left by an earlier case can't satisfy the
        // check that this refusal explains itself.
        std::string error;
        EXPECT_FALSE(devserver::ParseCommandLine(args, &error)) << args.front() << " ...";
        EXPECT_FALSE(error.empty());
    }
}

}  // namespace
