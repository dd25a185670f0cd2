// Requests the client refuses to send because a value from outside (another client's chat frame,
// a ranking row, the settings file) cannot stand in them: each must end for its caller as the
// server's refusal would, and nothing may reach the server.

#include <functional>
#include <string>
#include <vector>

#include "feature_requests.h"
#include "tables/TableText.h"

namespace featuretest {
namespace {

using RefusedRequests = FeatureTest;
using Callback = NetworkManager::ParamCallBack;

// Values no request may carry as an account: paths, spaces, signs, a number too long for any id,
// digits that are not ASCII, control characters, and query or encoding tricks.
std::vector<std::string> HostileIds() {
    return {"../",
            "1 2",
            "-1",
            "+1",
            std::string(5000, '7'),
            "9223372036854775808",  // one past the largest id
            "\xef\xbc\x91\xef\xbc\x92\xef\xbc\x93",  // full-width "123"
            std::string("2024030100001\0/x", 16),
            "2024030100001\r\nHost: elsewhere",
            "",
            "1/2",
            "1?session=x",
            "%32%30",
            "0x10",
            " 12",
            "random/.."};
}

// How a refused request ends for its caller: its callback runs with what a refusal gives it, or
// the callback is dropped and the common notice shows the refusal's code.
enum class Ending { CallsBack, Notice };

struct Row {
    const char* name;
    Ending ending;
    const char* noticeKey;  // for Ending::Notice
    std::function<void(NetworkManager&, const std::string& value, Callback)> send;
};

const std::vector<Row>& Rows() {
    static const std::vector<Row> rows = {
        {"RequestGetProfile", Ending::Notice, "server_error_25001",
         [](NetworkManager& net, const std::string& id, Callback done) {
             net.RequestGetProfile(id, std::move(done));
         }},
        {"RequestAddFriend", Ending::Notice, "server_error_16001",
         [](NetworkManager& net, const std::string& id, Callback done) {
             net.RequestAddFriend(id, std::move(done));
         }},
        {"RequestMyspaceVisitRoom", Ending::CallsBack, nullptr,
         [](NetworkManager& net, const std::string& id, Callback done) {
             net.RequestMyspaceVisitRoom(id, std::move(done));
         }},
        {"RequestMyspaceGuestbook", Ending::CallsBack, nullptr,
         [](NetworkManager& net, const std::string& id, Callback done) {
             net.RequestMyspaceGuestbook(id, std::move(done));
         }},
        {"RequestMyspaceVote", Ending::CallsBack, nullptr,
         [](NetworkManager& net, const std::string& id, Callback done) {
             net.RequestMyspaceVote(id, std::move(done));
         }},
        // The player's own id as the settings file gave it.
        {"RequestPutProfileCountry", Ending::Notice, "server_error_25005",
         [](NetworkManager& net, const std::string& id, Callback done) {
             net.strUserID = id;
             net.RequestPutProfileCountry("KR", std::move(done));
         }},
        {"RequestWithdrawal", Ending::Notice, "server_error_25005",
         [](NetworkManager& net, const std::string& id, Callback done) {
             net.strUserID = id;
             net.RequestWithdrawal(done ? [done] { done({}); } : NetworkManager::NormalCallBack());
         }},
    };
    return rows;
}

class RefusedTable : public RefusedRequests {
protected:
    void SetUp() override {
        RefusedRequests::SetUp();
        SignIn(kMina);
        SetTexts({{"server_error_25005", "Not your account."},
                  {"server_error_16001", "No such player."}});
    }

    // Plays one refusal to its end: the callback's call, or the notice, and nothing sent.
    void ExpectEnding(const Row& row, const std::string& value, bool withCallback) {
        const std::string what = std::string(row.name) + " with \"" + value.substr(0, 40) + "\"" +
                                 (withCallback ? "" : " and no callback");
        CloseNotice();
        const size_t sentBefore = CountReceived("");
        Results heard;
        row.send(network(), value, withCallback ? heard.Catch() : Callback());
        // Heard as an answer is: never inside the call.
        EXPECT_FALSE(heard.called) << what;
        const bool callsBack = withCallback && row.ending == Ending::CallsBack;
        const bool ended = RunUntil([&] {
            return callsBack ? heard.called : Notice() != nullptr;
        });
        EXPECT_TRUE(ended) << what << ": the caller heard nothing";
        if (callsBack) {
            ASSERT_FALSE(heard.items.empty()) << what;
            const bool* flag = heard.At<bool>(0);
            ASSERT_NE(flag, nullptr) << what;
            EXPECT_FALSE(*flag) << what;
        } else if (row.ending == Ending::Notice) {
            EXPECT_EQ(NoticeText(), Text(row.noticeKey)) << what;
            EXPECT_FALSE(heard.called) << what << ": a refusal drops the callback";
        }
        Settle();
        EXPECT_EQ(CountReceived(""), sentBefore) << what << ": sent to the server";
    }

    static std::string Text(const char* key) { return TableText::GetString(key); }
    void CloseNotice() {
        if (const UIPopupCommonNotice* notice = Notice()) {
            UIManager::Instance().ReleaseCommonPopup(notice);
        }
        engine.RunFrames(2);
        ASSERT_EQ(Notice(), nullptr);
    }
};

TEST_F(RefusedTable, EveryRequestWithAnOutsideIdEndsForItsCallerAndSendsNothing) {
    for (const Row& row : Rows()) {
        for (const std::string& value : HostileIds()) {
            ExpectEnding(row, value, true);
            // A caller that gives no callback still hears it: from the common notice. The rooms'
            // requests tell the room pages, which always listen, and show nothing themselves.
            if (row.ending == Ending::Notice) {
                ExpectEnding(row, value, false);
            }
        }
    }
}

TEST_F(RefusedTable, AProfileRefusedUnsentEndsAsTheServersAnswerForNoSuchAccount) {
    // The stand-in's own refusal of an id it does not hold.
    Results served;
    bool servedFailed = false;
    network().RequestGetProfile("9999999999999", served.Catch(), [&] { servedFailed = true; });
    ASSERT_TRUE(RunUntil([&] { return servedFailed; }));
    const std::string servedNotice = NoticeText();
    EXPECT_EQ(Received("/v1/profile").size(), 1u);
    CloseNotice();

    Results refused;
    bool refusedFailed = false;
    network().RequestGetProfile("1 2", refused.Catch(), [&] { refusedFailed = true; });
    ASSERT_TRUE(RunUntil([&] { return refusedFailed; }));
    EXPECT_EQ(NoticeText(), servedNotice);
    EXPECT_FALSE(served.called);
    EXPECT_FALSE(refused.called);
    EXPECT_EQ(Received("/v1/profile").size(), 1u);
}

}  // namespace
}  // namespace featuretest
