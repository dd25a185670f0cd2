// The chat socket against the stand-in's chat server.

#include "net_fixture.h"
#include "engine/settings_store.h"
#include "player/DataManager.h"
#include "social/ChatSlot.h"
#include "social/UIChat.h"

namespace nettest {
namespace {

class Chat : public NetTest {
protected:
    void SetUp() override {
        NetTest::SetUp();
        RegisterPage<UIChat>(eUIPage::UIChat);
    }
    UIChat* OpenChatPage() {
        // The notice of the day seen: the page's own popups are not what these tests watch.
        engine::Settings::SetInt(UIChat::OPEN_DAY_KEY, UIChat::NoticeDay());
        UIManager::Instance().AddUIBaseInfo(UIBaseInfo::Make(eUIPage::UIChat, false, {}), {});
        return UIManager::Instance().GetCurrentPageInstance<UIChat>();
    }
    // Opens the socket and waits for the opener's answer.
    std::optional<bool> Open(int kind, int channel) {
        // Empty until the callback comes, so an opener that never answers differs from one that
        // answers false, and a comparison with either value fails.
        std::optional<bool> opened;
        network().OpenWebSocket(kind, channel, [&opened](bool ok) { opened = ok; });
        RunUntil([&opened] { return opened.has_value(); });
        return opened;
    }
    int State() const { return network().GetWebSocketState(); }
};

TEST_F(Chat, TheClubChatOpensOnItsPathWithTheHandshakeHeadersAndGetsTheHistory) {
    const std::string token = SignIn(kMina);
    DataManager::Instance().m_cMyInfo->account_state = "N";
    EXPECT_EQ(State(), 4);
    ASSERT_EQ(Open(1, 42), true);
    EXPECT_EQ(State(), 1);
    // No chat page is open yet, so this message can reach the page later only as history of
    // channel 42.
    EXPECT_TRUE(network().SendMsgWebSocket(R"({"msg":{"text_msg":"earlier"}})"));
    // With true the test opens again without waiting for state 4, unlike the close with false
    // further down.
    network().CloseWebSocket(true);

    UIChat* page = OpenChatPage();
    ASSERT_NE(page, nullptr);
    ASSERT_EQ(Open(1, 42), true);
    const auto upgrade = Received("/ws/1/42");
    // The first opening of the channel counts too, so the page's own handshake is the one at index
    // 1.
    ASSERT_EQ(upgrade.size(), 2u);
    EXPECT_EQ(upgrade[1].headers.at("session"), token);
    EXPECT_EQ(upgrade[1].headers.at("accountstate"), "N");
    ASSERT_TRUE(RunUntil([page] { return page->Rows().size() == 1; }));
    const auto* row = dynamic_cast<const ChatSlot::Cell*>(page->Rows()[0].get());
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->chatData.msg.text_msg, "earlier");
    EXPECT_EQ(row->chatData.user_id, kMina);
}

TEST_F(Chat, ASentMessageComesBackThroughTheChannel) {
    UIChat* page = OpenChatPage();
    SignIn(kMina);
    ASSERT_EQ(Open(0, 1), true);
    EXPECT_TRUE(network().SendMsgWebSocket(R"({"msg": {"text_msg": "hello"}})"));
    ASSERT_TRUE(RunUntil([page] { return page->Rows().size() == 1; }));
    EXPECT_EQ(dynamic_cast<const ChatSlot::Cell&>(*page->Rows()[0]).chatData.msg.text_msg,
              "hello");
}

TEST_F(Chat, AMessageWhileAnotherPageIsCurrentIsDropped) {
    SignIn(kMina);
    UIManager::Instance().AddUIBaseInfo(UIBaseInfo::Make(eUIPage::UIShop, false, {}), {});
    ASSERT_EQ(Open(0, 1), true);
    // The test sends nothing itself: what the server sends after the opening is enough to be
    // dropped.
    ASSERT_TRUE(RunUntil([this] { return Logged("OnMessageWebSocket dropped"); }));
}

TEST_F(Chat, SendingWhileConnectingIsRefused) {
    SignIn(kMina);
    network().OpenWebSocket(0, 1, {});
    // No frame has run since the opening, so the socket is still connecting.
    EXPECT_EQ(State(), 0);
    EXPECT_FALSE(network().SendMsgWebSocket("early"));
}

TEST_F(Chat, ASecondOpenEndsTheFirstAndAThirdOpensAgain) {
    SignIn(kMina);
    ASSERT_EQ(Open(0, 1), true);
    std::optional<bool> second;
    network().OpenWebSocket(0, 1, [&second](bool ok) { second = ok; });
    // Read without running a frame: the callback must come from within OpenWebSocket.
    EXPECT_EQ(second, false) << "told at once, so the caller can open again";
    EXPECT_EQ(State(), 4);
    EXPECT_EQ(Open(0, 1), true);
}

TEST_F(Chat, TheServerDroppingTheSocketReachesTheChatPage) {
    OpenChatPage();
    SignIn(kMina);
    ASSERT_EQ(Open(1, 7), true);
    server.WsDropAll();
    ASSERT_TRUE(RunUntil([this] { return State() == 4; }));
    EXPECT_EQ(NoticeText(), "Chat disconnected.");
}

TEST_F(Chat, AClosedSocketIsForgotten) {
    OpenChatPage();
    SignIn(kMina);
    ASSERT_EQ(Open(1, 7), true);
    network().CloseWebSocket(false);
    EXPECT_EQ(State(), 2);
    ASSERT_TRUE(RunUntil([this] { return State() == 4; }));
    EXPECT_EQ(Notice(), nullptr) << "an ordinary close is no error";
}

TEST_F(Chat, AnOpenWithoutALiveSessionOrAChatAddressFails) {
    GameManager::Instance().SetSession("not-a-session");
    EXPECT_EQ(Open(0, 1), false);
    EXPECT_EQ(State(), 4);
    SignIn(kMina);
    network().InitServer(eServer::PR);
    // The session is good this time, so the failure comes from the switch to the other server.
    EXPECT_EQ(Open(0, 1), false);
}

}  // namespace
}  // namespace nettest
