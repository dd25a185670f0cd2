#pragma once
// The fixture of the tables of hostile answers: what other players wrote, brought by the stand-in
// in place of a request's real answer, over loopback. The request's own debug lines aside, what a
// hostile answer costs is its warnings and errors, kept in `lines`.

#include <algorithm>
#include <chrono>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "devserver/http_types.h"
#include "engine/log.h"
#include "player_fixture.h"

namespace playertest {

class HostileAnswers : public PlayerTest {
protected:
    void SetUp() override {
        PlayerTest::SetUp();
        SignIn(kMina);
        engine::Log::SetSink([this](engine::LogLevel level, std::string_view line) {
            if (level == engine::LogLevel::Warning || level == engine::LogLevel::Error) {
                lines.emplace_back(line);
            }
        });
    }

    // The texts other players write: markup of every kind the labels know, control characters
    // with a NUL and a right-to-left override, and 200,000 characters.
    static std::vector<std::string> HostileTexts() {
        return {"<b>[ff0000]{0}</b> %s %n <script>alert(1)</script>",
                std::string("a\0b\x1b[2J\r\n\t", 10) + "\u202e", std::string(200000, 'w')};
    }
    // `head`, 10,000 brackets deep, then `tail`: JSON no reader goes down.
    static std::string Nested(std::string_view head, std::string_view tail) {
        return std::string(head) + std::string(10000, '[') + std::string(10000, ']') +
               std::string(tail);
    }
    // An answer of 8 MiB that ends before its text does.
    static std::string CutShort() {
        return "{\"code\":0,\"msg\":\"" + std::string(8 << 20, 'x');
    }

    // The next `method` on `path` answered with `body`, for the request `send` makes with the
    // callback it is given: true when the callback ran, with what it was given in `results`.
    bool Answer(const char* method, const std::string& path, std::string body,
                const std::function<void(NetworkManager::ParamCallBack)>& send, Results& results) {
        devserver::HttpResponse answer;
        answer.body = std::move(body);
        game.FailNextHttp(method, path, std::move(answer));
        results = Results{};
        send(results.Catch());
        RunUntil([&results] { return results.called || !NetworkManager::Instance().HasPendingRequest(); },
                 std::chrono::seconds(10));
        engine.RunFrames(2);
        return results.called;
    }

    // The lines a step wrote.
    std::vector<std::string> LinesSince(std::size_t from) const {
        return {lines.begin() + static_cast<std::ptrdiff_t>(from), lines.end()};
    }
    // The lines written since `from` are one line holding each fragment and nothing else.
    void ExpectLines(std::size_t from, std::vector<std::string> fragments, const std::string& what) const {
        std::vector<std::string> written = LinesSince(from);
        std::vector<std::string> shown;
        for (const std::string& line : written) {
            shown.push_back(line.size() > 160 ? line.substr(0, 160) + "..." : line);
        }
        for (const std::string& fragment : fragments) {
            const auto found = std::find_if(written.begin(), written.end(), [&](const std::string& line) {
                return line.find(fragment) != std::string::npos;
            });
            if (found == written.end()) {
                ADD_FAILURE() << what << ": no line holds \"" << fragment << "\" in "
                              << ::testing::PrintToString(shown);
                return;
            }
            written.erase(found);
        }
        EXPECT_TRUE(written.empty()) << what << ": lines besides the expected ones in "
                                     << ::testing::PrintToString(shown);
    }

    // The error notice closed without its confirm, whose own action (a server error's reset) is
    // no part of what the answer left.
    void CloseNotice() {
        if (UIPopupCommonNotice* notice = Notice()) {
            engine::Destroy(notice->Owner());
            UIManager::Instance().commonSelectPopup.Reset();
            engine.RunFrames(1);
        }
    }
};

}  // namespace playertest
