// The gate of every address the client opens in the browser or the web view: only http and
// https, every part percent-encoded, and nothing that holds a secret of the log's.

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "core/WebAddress.h"
#include "engine/log.h"
#include "engine/platform/platform.h"

namespace {

// Runs addresses through WebAddress::Checked and WebAddress::OpenInBrowser and compares the result
// with what the platform's browser records as opened. A sink set before each test copies log lines
// into a shared vector, so a test can also check how many lines a call logged and what they say.
// Secrets and platform state are reset first, because the tests compare the whole list of opened
// addresses.
class WebAddressGate : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Platform::Reset();
        engine::Log::ClearSecrets();
        // The sink captures this, so it must not outlive the fixture; TearDown resets the log for
        // that reason.
        engine::Log::SetSink([this](engine::LogLevel, std::string_view line) {
            lines.emplace_back(line);
        });
    }
    void TearDown() override {
        engine::Log::Reset();
        engine::Platform::Reset();
    }
    std::vector<std::string> lines;
};

TEST_F(WebAddressGate, OpensWebAddressesWithTheirPartsEncoded) {
    struct Case {
        const char* address;
        const char* opened;
    };
    // A valid escape such as %41 stays as it is, while a percent sign without two hex digits after
    // it becomes %25, so %zz% turns into %25zz%25.
    const Case cases[] = {
        {"https://example.org/a/b?x=1&y=2#top", "https://example.org/a/b?x=1&y=2#top"},
        {"HTTP://example.org/", "HTTP://example.org/"},
        {"  https://example.org/page \n", "https://example.org/page"},
        {"https://example.org/a b?q=\"<x>\"", "https://example.org/a%20b?q=%22%3Cx%3E%22"},
        {"https://example.org/%41%zz%", "https://example.org/%41%25zz%25"},
        {"https://example.org/caf\xC3\xA9", "https://example.org/caf%C3%A9"},
        {"https://example.org/\x01\x7F", "https://example.org/%01%7F"},
    };
    for (const Case& c : cases) {
        const std::optional<std::string> checked = WebAddress::Checked(c.address);
        // Stops the test here, since dereferencing an empty optional below would be undefined.
        ASSERT_TRUE(checked) << c.address;
        EXPECT_EQ(*checked, c.opened) << c.address;
    }
    EXPECT_TRUE(lines.empty());
    ASSERT_TRUE(WebAddress::OpenInBrowser("https://example.org/a b"));
    EXPECT_EQ(engine::Platform::Locals().browser.Opened(),
              std::vector<std::string>{"https://example.org/a%20b"});
}

TEST_F(WebAddressGate, RefusesOtherSchemesAndAddressesWithoutAHost) {
    for (const char* address :
         {"javascript:alert(1)", "file:///etc/passwd", "intent://x#Intent;end", "mailto:a@b.c",
          "data:text/html,<b>", "https://", "https:///path", "http:example.org", "example.org",
          "", "   ", "ftp://example.org/"}) {
        // Cleared per address so that the count below covers this one Checked call; OpenInBrowser
        // runs after the count.
        lines.clear();
        EXPECT_FALSE(WebAddress::Checked(address)) << address;
        EXPECT_EQ(lines.size(), 1u) << address;
        EXPECT_FALSE(WebAddress::OpenInBrowser(address)) << address;
    }
    EXPECT_TRUE(engine::Platform::Locals().browser.Opened().empty());
}

TEST_F(WebAddressGate, NeverOpensAnAddressHoldingASecret) {
    engine::Log::SetSecret("session", "tok3n-of-the-session");
    // The space matters: encoded, this value reads ABCD%201234, which a search for the raw secret
    // would miss.
    engine::Log::SetSecret("restore_code", "ABCD 1234");
    for (const char* address : {"https://example.org/page?session=tok3n-of-the-session",
                                "https://example.org/tok3n-of-the-session/x",
                                "https://example.org/restore?code=ABCD 1234"}) {
        lines.clear();
        EXPECT_FALSE(WebAddress::OpenInBrowser(address)) << address;
        ASSERT_EQ(lines.size(), 1u) << address;
        EXPECT_EQ(lines[0].find("tok3n"), std::string::npos) << lines[0];
        EXPECT_EQ(lines[0].find("ABCD"), std::string::npos) << lines[0];
    }
    EXPECT_TRUE(engine::Platform::Locals().browser.Opened().empty());
    // The session parameter is accepted with another value, so the secret's value decides, not the
    // name.
    EXPECT_TRUE(WebAddress::Checked("https://example.org/page?session=other"));
}

}  // namespace
