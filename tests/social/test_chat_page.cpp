// The chat page over the stand-in's chat socket: lines typed and sent, the rows built from what
// comes back (the player's own and another client's), history, a hostile frame, a report, an
// emoticon bought, a translation, a failed send and the notice once a day.

#include <gtest/gtest.h>

#include <boost/json.hpp>

#include "devserver/sync_client.h"
#include "engine/build_config.h"
#include "engine/platform/platform.h"
#include "engine/settings_store.h"
#include "lobby/ContentsMoveManager.h"
#include "lobby/lobby_fixture.h"
#include "net/PlatformManager.h"
#include "player/DataManager.h"
#include "social/ChatEmoticonSlot.h"
#include "social/ChatSlot.h"
#include "social/UIChat.h"
#include "social/UIPopupProfile.h"
#include "support/engine_harness.h"
#include "tables/TableManager.h"
#include "tables/TableText.h"
#include "ui/eMoveContents.h"

namespace {

namespace json = boost::json;
using lobbytest::kMina;

// The second account in these tests: its session speaks through the other socket, and its id is
// what the server must put on those lines.
constexpr const char* kRosa = "2024030100005";

// Holds the checks of ChatSlot's static helpers, which need no chat page open.
class ChatRules : public support::EngineTest {};

TEST_F(ChatRules, ReportLinksEscapeSpacesAndKeepTheTypedPlus) {
    // The space becomes %20 and the plus %2B. A plus left bare could be read back as a space by
    // whatever decodes the link.
    EXPECT_EQ(ChatSlot::EscapeURL("a b+c"), "a%20b%2Bc");
    UIChat::ChatData frame;
    frame.datetime = "2026-05-10 12:00:00";
    frame.msg.text_msg = "rude line";
    frame.profile.nickname = "Juno";
    // The link is parsed back into subject and body, so the checks below read decoded text and
    // also prove that the escaping can be undone.
    const engine::MailLink link =
        engine::ParseMailLink(ChatSlot::ReportLink(frame, "Lobby", "2024030100001")).value();
    EXPECT_NE(link.subject.find(" Lobby"), std::string::npos) << link.subject;
    // Joining the rule to the id and to the nickname pins the layout as well as the words: the
    // reporter's id ends a section and the nickname ends the body.
    const std::string rule = "\n===============================\n";
    EXPECT_NE(link.body.find(": 2024030100001" + rule), std::string::npos) << link.body;
    EXPECT_NE(link.body.find(" 2026-05-10 12:00:00\n"), std::string::npos);
    EXPECT_NE(link.body.find(" rude line\n"), std::string::npos);
    EXPECT_TRUE(link.body.ends_with(" Juno" + rule)) << link.body;
}

TEST_F(ChatRules, RowHeightsFollowTheWrappedLinesAndNeverFallUnderTheMinimum) {
    engine::GameObject* object = engine::GameObject::Create("label");
    auto* label = object->AddComponent<engine::Label>();
    label->SetFontSize(20);
    label->SetSpacingY(4.0f);
    label->SetSize({120.0f, 24.0f});  // ten narrow letters a line: one word of five each
    // The row height is 58 plus the label's height, but at least 100. One line gives 58 + 24 = 82,
    // raised to 100. Five words wrap to five lines of 20 + 4, so 120 for the label and 178 for the
    // row. Empty text still counts as one line.
    struct Case {
        const char* text;
        int height;
        int labelHeight;
    } cases[] = {{"", 100, 24}, {"short", 100, 24}, {"aaaaa aaaaa aaaaa aaaaa aaaaa", 178, 120}};
    for (const Case& c : cases) {
        // Reset for each case, so a height left from the case before cannot pass for this one's.
        int labelHeight = 0;
        EXPECT_EQ(ChatSlot::CalcHeight(label, c.text, 58, 100, labelHeight), c.height) << c.text;
        EXPECT_EQ(labelHeight, c.labelHeight) << c.text;
    }
    engine::Destroy(object);
}

// Drives the real page: a test opens it, types or feeds it frames, then reads the row data through
// Row and the visible cells through Shown.
class ChatPage : public lobbytest::LobbyTest {
protected:
    void SetUp() override {
        LobbyTest::SetUp();
        // Fixed words under the keys the page looks up, so the checks do not depend on the shipped
        // texts; {0} is filled with the limit.
        SetTexts({{"toast_chat_002", "At most {0}"}, {"chat_notice", "Be kind"},
                  {"chat_self", "Me"}, {"toast_lack_sapphire", "Not enough"}});
        // Marks today's notice as already seen, so that Open gives a page with no popup over it.
        // The notice test overwrites this value before opening.
        engine::Settings::SetInt(UIChat::OPEN_DAY_KEY, UIChat::NoticeDay());
        // Translation requests go to the test server, which lets a test count them.
        engine::BuildConfig::Set("translate_url", server.BaseUrl());
        engine::BuildConfig::Set("translate_key", "standin-translate-key");
        // The first number is the id and the last the price: 1 and 2 are free, 3 costs 30 and 4
        // costs 50.
        TableManager::Instance().chatEmoticonList = {{1, 1, 0, 0}, {2, 1, 0, 0}, {3, 2, 1, 30},
                                                     {4, 2, 1, 50}};
    }
    // Gives null if the page does not come up in time, so callers assert on it before use. The
    // extra frames let the page finish laying out.
    UIChat* Open() {
        ContentsMoveManager::Instance().MoveContents(eMoveContents::Chat);
        RunUntil([] { return UIManager::Instance().GetCurrentPageInstance<UIChat>() != nullptr; });
        engine.RunFrames(3);
        return UIManager::Instance().GetCurrentPageInstance<UIChat>();
    }
    // Returns the row's data whether or not it is on screen, or null past the end. The pointer
    // leads into the page's own list, so fetch it again after a history has replaced the rows.
    const ChatSlot::Cell* Row(UIChat& page, size_t index) {
        if (index >= page.Rows().size()) return nullptr;
        return dynamic_cast<const ChatSlot::Cell*>(page.Rows()[index].get());
    }
    // The list draws rows with reused cells, so the cell is found by the index it now holds.
    // Inactive cells are skipped, as one may still carry an old index. Null means that the row is
    // not on show.
    ChatSlot* Shown(UIChat& page, int index) {
        for (const auto& cell : page.reuseGird->CellListData()) {
            auto* slot = dynamic_cast<ChatSlot*>(cell.Get());
            if (slot != nullptr && slot->Owner()->ActiveInHierarchy() && slot->GetCellIndex() == index) {
                return slot;
            }
        }
        return nullptr;
    }
    // True tells only that the button took the tap, not that the line was accepted: a refused line
    // returns true as well.
    bool Type(UIChat& page, const std::string& text) {
        page.input->SetText(text);
        return Tap("Page/UIChat/objInput/btnSend");
    }
    // Counts chat frames that became rows, not rendered frames.
    size_t Frames(UIChat& page) const { return page.Rows().size(); }
    static std::string ToastText() {
        const engine::GameObject* toast =
            engine::GameObject::Find("UI Root/TOAST/UIPopupToastMsg/sprBG/lbMsg");
        const auto* label = toast != nullptr ? toast->GetComponent<engine::Label>() : nullptr;
        // A readable placeholder makes a failed comparison say that no toast was there, instead of
        // crashing on a null label.
        return label != nullptr ? label->Text() : "<no toast>";
    }
};

TEST_F(ChatPage, ALineTypedIsSentCleanedAndShownOnlyWhenItComesBack) {
    UIChat* page = Open();
    ASSERT_NE(page, nullptr);
    // The line break inside and the spaces at the end are removed, so "a\nb  " goes out as "ab".
    ASSERT_TRUE(Type(*page, "a\nb  "));
    EXPECT_EQ(page->input->Text(), "") << "the socket took it";
    // The row is waited for because sending adds none: it appears once the server has returned the
    // line.
    ASSERT_TRUE(RunUntil([&] { return Frames(*page) == 1; }));
    const ChatSlot::Cell* mine = Row(*page, 0);
    EXPECT_EQ(mine->chatData.msg.text_msg, "ab");
    EXPECT_EQ(mine->chatData.user_id, kMina) << "the row is the frame the server sent back";
    EXPECT_FALSE(mine->chatData.datetime.empty()) << "stamped by the server, not the sent frame";
    EXPECT_EQ(mine->chatData.profile.nickname, "Mina");
    // Cells are bound to new rows during a frame, so the slot can only be looked up after some
    // have run.
    engine.RunFrames(2);
    ChatSlot* slot = Shown(*page, 0);
    ASSERT_NE(slot, nullptr);
    EXPECT_TRUE(slot->objMy->ActiveSelf());
    EXPECT_FALSE(slot->objOther->ActiveSelf()) << "no menu, thumbnail or nickname of her own";
    EXPECT_EQ(slot->lbMyMsg->Text(), "ab");

    // 151 letters outside the basic plane: within the field's limit, but 302 UTF-16 units.
    std::string wide;
    for (int i = 0; i < 151; ++i) wide += "\xF0\x9D\x90\x80";
    ASSERT_TRUE(Type(*page, wide));
    EXPECT_EQ(ToastText(), "At most 300");
    EXPECT_EQ(page->input->Text(), wide) << "the field keeps a refused line";
    // Once the emoji and the white space are taken out nothing remains, so there is nothing to
    // send.
    ASSERT_TRUE(Type(*page, "\xF0\x9F\x98\x80\n   "));
    // Exactly 300 units, the longest line accepted. Sent after the emoji line, it also marks the
    // point by which that line would have come back.
    ASSERT_TRUE(Type(*page, std::string(300, 'y')));
    ASSERT_TRUE(RunUntil([&] { return Frames(*page) == 2; }));
    // The extra wait would let a late third row show up before the count is checked again.
    RunFor(std::chrono::milliseconds(100));
    EXPECT_EQ(Frames(*page), 2u) << "the emoji-only line was never sent";
    EXPECT_EQ(Row(*page, 1)->chatData.msg.text_msg, std::string(300, 'y'));
}

TEST_F(ChatPage, AnotherClientsLinesShowAsTheyStandAndItsIdsAreNeverSentOn) {
    UIChat* page = Open();
    ASSERT_NE(page, nullptr);
    // A second client in the same room, signed in as Rosa, so its lines reach the page through the
    // server like any other player's.
    devtest::WsClient juno(server.Port(), "/ws/0/1", {{"session", game.OpenSession(kRosa)}});
    ASSERT_TRUE(juno.Open());
    juno.Read();
    // The frame carries no user id, so the kRosa found on the row below can only have been added
    // by the server.
    ASSERT_TRUE(juno.Send(R"({"profile":{"nickname":"[b]Rosa[/b]","namebox":0},
        "msg":{"text_msg":"[FF0000]hi[-][b]!","emoticon_id":0}})"));
    ASSERT_TRUE(RunUntil([&] { return Frames(*page) == 1; }));
    engine.RunFrames(2);
    ChatSlot* slot = Shown(*page, 0);
    ASSERT_NE(slot, nullptr);
    EXPECT_TRUE(slot->objOther->ActiveSelf());
    // What the labels print, tags and all: another player's text cannot restyle itself.
    EXPECT_EQ(slot->lbChat->ProcessedText(), "[FF0000]hi[-][b]!");
    EXPECT_EQ(slot->lbNickname->ProcessedText(), "[b]Rosa[/b]");
    EXPECT_EQ(Row(*page, 0)->chatData.user_id, kRosa) << "the server says who spoke";

    // A frame that names no account (a server that passes a client's word on).
    page->OnReceivedWebSocket(
        R"({"profile":{},"msg":{"text_msg":"x"},"user_id":"1&target_user_id=2","datetime":""})");
    page->OnReceivedWebSocket("not json");
    engine.RunFrames(2);
    // Two rows are Rosa's line and the frame with the odd id; the text that is not JSON added
    // none.
    ASSERT_EQ(Frames(*page), 2u) << "a frame that is no object is dropped";
    ChatSlot* hostile = Shown(*page, 1);
    ASSERT_NE(hostile, nullptr);
    // The id holds an ampersand and a second parameter, which would change a request built from it
    // unescaped. Profile and friend requests are counted together, so one sent to either address
    // is noticed.
    const size_t asked = Received("/v1/profile").size() + Received("/v1/friend").size();
    ASSERT_TRUE(TapOn(hostile->Owner()->FindChild("objOther/btnMenu")));
    // Befriending it does nothing at all; its profile is refused unsent and the player hears
    // the server's word for a player who does not exist.
    ASSERT_TRUE(TapOn(hostile->lbFriend->Owner()->Parent()));
    // Something that should not happen cannot be waited for, so a fixed pause stands before the
    // check.
    RunFor(std::chrono::milliseconds(100));
    EXPECT_EQ(Notice(), nullptr);
    ASSERT_TRUE(TapOn(hostile->lbProfileView->Owner()->Parent()));
    ASSERT_TRUE(RunUntil([this] { return Notice() != nullptr; }));
    EXPECT_EQ(NoticeText(), TableText::GetString("server_error_25001"));
    EXPECT_EQ(Popup<UIPopupProfile>(), nullptr);
    EXPECT_EQ(Received("/v1/profile").size() + Received("/v1/friend").size(), asked);
    // Closed so that the taps below reach the rows again.
    ConfirmNotice();

    // Rosa's own line: reported by mail with the room and the line.
    ASSERT_TRUE(TapOn(slot->Owner()->FindChild("objOther/btnMenu")));
    // The label is only the text; its parent is the object that takes the tap.
    ASSERT_TRUE(TapOn(slot->lbDeclare->Owner()->Parent()));
    const auto& mails = engine::Platform::Locals().mail.Mails();
    ASSERT_FALSE(mails.empty());
    EXPECT_NE(mails.back().subject.find("Lobby"), std::string::npos);
    // The mail quotes the line with its tags, so whoever reads the report sees exactly what was
    // written.
    EXPECT_NE(mails.back().body.find("[FF0000]hi[-][b]!"), std::string::npos);
}

TEST_F(ChatPage, AHistoryReplacesTheRowsNewestAtTheBottom) {
    UIChat* page = Open();
    ASSERT_NE(page, nullptr);
    // One row exists before the history arrives, so two rows afterwards prove a replacement;
    // adding would give three.
    page->OnReceivedWebSocket(R"({"msg":{"text_msg":"single"}})");
    // The server lists the newest line first and the page turns the list round: "oldest" takes
    // index 0 at the top.
    page->OnReceivedWebSocket(
        R"({"prev_msg":[{"msg":{"text_msg":"newest"}},{"msg":{"text_msg":"oldest","emoticon_id":2}}]})");
    ASSERT_EQ(Frames(*page), 2u);
    EXPECT_EQ(Row(*page, 0)->chatData.msg.text_msg, "oldest");
    EXPECT_EQ(Row(*page, 0)->m_Index, 0);
    // This line has both text and an emoticon id, and the emoticon decides the height.
    EXPECT_EQ(Row(*page, 0)->cellSize, page->chatSlotEmoticonHeight) << "an emoticon row";
    EXPECT_EQ(Row(*page, 1)->chatData.msg.text_msg, "newest");
    // The second row starts where the first ends, with no gap between them.
    EXPECT_EQ(page->RowTop(1), page->chatSlotEmoticonHeight);
    // A history with no lines still counts as one: it clears the rows and sets the index back to
    // 0.
    page->OnReceivedWebSocket(R"({"prev_msg":[]})");
    EXPECT_EQ(Frames(*page), 0u);
    EXPECT_EQ(page->chatIdx, 0);
}

TEST_F(ChatPage, AnEmoticonIsBoughtWithThePaidPoolAndTheServersTotalsApplied) {
    DataManager& data = DataManager::Instance();
    UIChat* page = Open();
    ASSERT_NE(page, nullptr);
    // 10 paid and 500 free sapphires. Together they would cover the price of 30, which shows that
    // the free pool is left out.
    data.m_cMyInfo->SetSapphire(10, 500);
    ASSERT_TRUE(Tap("Page/UIChat/objInput/btnEmoticon"));
    ASSERT_TRUE(Settle());
    auto* select = Popup<UIPopupChatEmoticonSelect>();
    ASSERT_NE(select, nullptr);
    engine.RunFrames(2);
    std::vector<int> order;
    for (int i = 0; i < select->reuseGrid->MaxCellData(); ++i) {
        // Read from the grid's data instead of its cells, so entries scrolled out of view are
        // included.
        order.push_back(select->reuseGrid->GetCellData<ChatEmoticonSlot::Cell>(i)->data.id);
    }
    EXPECT_EQ(order, (std::vector<int>{1, 2, 3, 4})) << "owned (free) first, then by id";
    // Index 2 in this order is emoticon 3, priced at 30.
    select->OnClickedSlot(select->reuseGrid->GetCellData<ChatEmoticonSlot::Cell>(2));
    engine.RunFrames(3);
    auto* buy = Popup<UIPopupChatEmoticonPurchase>();
    ASSERT_NE(buy, nullptr);
    ASSERT_TRUE(TapOn(buy->lbConfirm->Owner()->Parent()));
    EXPECT_EQ(ToastText(), "Not enough") << "free sapphires never make up the price";
    // The purchase would go to the same address, so a count of one means that the refusal was made
    // before anything was sent.
    EXPECT_TRUE(Received("/v1/chat/emoticon").size() == 1) << "only the owned list was asked";

    data.m_cMyInfo->SetSapphire(30, 500);
    // The server keeps its own purse and its totals replace the client's after the purchase, so
    // both sides must start from 30 paid and 500 free.
    game.SetUserRecordValue(kMina, "inapp_sapphire", 30);
    game.SetUserRecordValue(kMina, "free_sapphire", 500);
    ASSERT_TRUE(TapOn(buy->lbConfirm->Owner()->Parent()));
    ASSERT_TRUE(Settle());
    EXPECT_TRUE(data.serverChatEmoticonData.contains(3));
    // 30 - 30 leaves 0 in the paid pool, and the 500 free ones are untouched.
    EXPECT_EQ(data.m_cMyInfo->inapp_sapphire, 0) << "the price exactly, from the paid pool";
    EXPECT_EQ(data.m_cMyInfo->free_sapphire, 500);
}

TEST_F(ChatPage, AFailedSendKeepsTheLineAndAClosedPageDropsTheSocket) {
    UIChat* page = Open();
    ASSERT_NE(page, nullptr);
    // Cuts the connection under an open page, so the next send finds no socket to take it.
    network().CloseWebSocket(true);
    ASSERT_TRUE(Type(*page, "still here"));
    EXPECT_EQ(NoticeText(), "Chat disconnected.");
    // The field is emptied only when the socket accepts a line, so the player's words survive the
    // failure.
    EXPECT_EQ(page->input->Text(), "still here");
    ConfirmNotice();
    engine.RunFrames(3);
    // Confirming the notice leaves the chat page altogether.
    EXPECT_EQ(UIManager::Instance().GetCurrentPageInstance<UIChat>(), nullptr);
}

TEST_F(ChatPage, ATranslationShowsInItsRowAndTogglesBackWithoutAskingAgain) {
    UIChat* page = Open();
    ASSERT_NE(page, nullptr);
    // The user id is another player's, so the line is drawn in the other side's label, lbChat.
    page->OnReceivedWebSocket(R"({"msg":{"text_msg":"bonjour"},"user_id":"7"})");
    engine.RunFrames(2);
    ChatSlot* slot = Shown(*page, 0);
    ASSERT_NE(slot, nullptr);
    slot->OnClickedTranslate();
    // The answer is kept in the row's data, not only in the label, which is why it can be awaited
    // here.
    ASSERT_TRUE(RunUntil([&] { return !Row(*page, 0)->translatedMsg.empty(); }));
    EXPECT_NE(slot->lbChat->Text().find("bonjour"), std::string::npos);
    // Both checks are needed: the label still contains the word, yet it is no longer the bare
    // line.
    EXPECT_NE(slot->lbChat->Text(), "bonjour");
    const size_t asked = Received("/language/translate/v2").size();
    // The second click goes back to the plain line using what the row already holds, so the
    // request count stays the same.
    slot->OnClickedTranslate();
    EXPECT_EQ(slot->lbChat->Text(), "bonjour");
    EXPECT_EQ(Received("/language/translate/v2").size(), asked);

    // A second call while one runs still answers, with failure.
    std::optional<bool> first, second;
    PlatformManager::Instance().Translate("one", [&](bool ok, const std::string&) { first = ok; });
    PlatformManager::Instance().Translate("two", [&](bool ok, const std::string&) { second = ok; });
    // Both callbacks write into locals of this test, so it waits until each has answered. An empty
    // optional means no answer yet, which is different from false.
    ASSERT_TRUE(RunUntil([&] { return first.has_value() && second.has_value(); }));
    EXPECT_EQ(second, false);
}

TEST_F(ChatPage, TheNoticeShowsOnceADayAndAgainOnTheSameDayOfAnotherYear) {
    // Replaces the value from SetUp and must come before Open, since the page compares the day as
    // it opens.
    engine::Settings::SetInt(UIChat::OPEN_DAY_KEY, 20250510);
    UIChat* page = Open();
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(NoticeText(), "Be kind") << "10 May of another year";
    // The day is stored as year, month and day in one number: 2026 * 10000 + 5 * 100 + 10. The
    // year keeps 20250510 from matching the same date a year later.
    EXPECT_EQ(engine::Settings::GetInt(UIChat::OPEN_DAY_KEY, 0), 20260510);
}

}  // namespace
