// The QA mail sender over loopback: its orders reach the stand-in's admin route as multipart
// forms and land in the player's mail box; refused, unreadable and live orders are counted and
// logged, never taken for sent.

#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "engine/data_folder.h"
#include "lobby/lobby_net_fixture.h"
#include "net/NetworkManager.h"
#include "player/DataManager.h"
#include "qatools/ItemMailSend.h"
#include "tables/TableManager.h"

namespace {

namespace json = boost::json;
using qatools::ItemMailSend;

class MailSender : public lobbytest::SignedInTest {
protected:
    void SetUp() override {
        SignedInTest::SetUp();
        game.SetQaTools(true);
        SelectServer(eServer::QA);
        // The QA entry has to differ from the LIVE one, because an order whose address equals the
        // live address is refused. The .invalid domain is reserved and never resolves, so a stray
        // order to it could not arrive.
        WriteUris(json::object{{"LIVE", "https://admin.live.invalid"}, {"GS", ""},
                               {"QA", server.BaseUrl()}, {"DEV", ""}});
        // Taken last, so the mark lies past the requests that signing in has made.
        received_ = server.Received().size();
    }
    // Selects `which` as the client's server while it keeps talking to the stand-in.
    void SelectServer(eServer which) {
        NetworkManager& net = network();
        const std::string v1 = net.apiUri_v1, v2 = net.apiUri_v2, table = net.tableUri;
        net.InitServer(which);
        net.apiUri_v1 = v1;
        net.apiUri_v2 = v2;
        net.tableUri = table;
    }
    void WriteUris(const json::object& uris) {
        // The temporary stream is closed at the end of the statement, so the whole file is on disk
        // before a routine reads it. Earlier content is replaced.
        std::ofstream(engine::DataFolder::Get() / "uri.json") << json::serialize(uris);
    }
    ItemMailSend* Sender() {
        sender_ = engine::GameObject::Create("mail")->AddComponent<ItemMailSend>();
        sender_->manager = "qa-bot";
        return sender_;
    }
    bool Ends(engine::Routine routine) {
        // True means only that the routine came to its end in time. A refused order ends it too,
        // so callers check the counters or the log as well.
        engine::RoutineHandle handle = sender_->StartRoutine(std::move(routine));
        return RunUntil([&] { return !handle.IsRunning(); });
    }
    // The text fields of each form the admin route received, in their order.
    std::vector<std::vector<std::pair<std::string, std::string>>> Forms() const {
        std::vector<std::vector<std::pair<std::string, std::string>>> forms;
        for (const auto& request : Received("/mail/")) {
            auto& fields = forms.emplace_back();
            const std::string& body = request.body;
            // The 6 skips the characters of name=" and the 4 skips the blank line after the part's
            // headers. A part with name="quantity", a blank line and 1 becomes the pair quantity
            // and 1. A value ends at its first line break, so this reads single-line fields only.
            for (size_t at = body.find("name=\""); at != std::string::npos;
                 at = body.find("name=\"", at + 1)) {
                const size_t end = body.find('"', at + 6);
                const size_t value = body.find("\r\n\r\n", end) + 4;
                fields.emplace_back(body.substr(at + 6, end - at - 6),
                                    body.substr(value, body.find("\r\n", value) - value));
            }
        }
        return forms;
    }
    json::array Mails() const { return game.UserTable(nettest::kMina, "user_mail"); }

    ItemMailSend* sender_ = nullptr;
};

TEST_F(MailSender, ASetsWearsGoOutOneOrderEachInWearTypeOrderAndLandInTheMailBox) {
    WearTables::WearSetData set;
    // The wears are filled in as shoes, hair, top, so the expected 701, 702, 703 can only come
    // from the sender's own ordering. The wears left unset must produce no order.
    set.id = 9001;
    set.shoes = 703;
    set.hair = 701;
    set.top = 702;
    TableManager::Instance().wearSetDataDic[9001] = set;
    const size_t before = Mails().size();
    ItemMailSend* sender = Sender();
    // The sender removes its object when it is done, which clears this reference. After that
    // neither the raw pointer nor sender_ may be used.
    engine::Ref<ItemMailSend> alive(sender);
    sender->WearSetSend(9001);
    ASSERT_TRUE(RunUntil([&] { return !alive; }));
    const auto forms = Forms();
    ASSERT_EQ(forms.size(), 3u);
    const std::vector<std::string> names = {"send_type", "user_id", "mail_lang_id",
                                            "reward_type", "reward_id", "quantity",
                                            "expire_at", "manager", "comment"};
    std::vector<std::string> wears;
    for (const auto& form : forms) {
        // The size is asserted before indexing. The fixed positions used below rely on the names
        // being checked in order first.
        ASSERT_EQ(form.size(), names.size());
        for (size_t i = 0; i < names.size(); ++i) {
            EXPECT_EQ(form[i].first, names[i]);
        }
        EXPECT_EQ(form[1].second, nettest::kMina);
        EXPECT_EQ(form[3].second, "6");
        EXPECT_EQ(form[5].second, "1");
        EXPECT_EQ(form[7].second, "qa-bot");
        wears.push_back(form[4].second);
    }
    EXPECT_EQ(wears, (std::vector<std::string>{"701", "702", "703"}));
    const json::array mails = Mails();
    ASSERT_EQ(mails.size(), before + 3);
    EXPECT_EQ(mails.back().at("wear_id"), json::value(703));
    EXPECT_TRUE(LoggedLine("[ItemMailSend] Done"));
}

TEST_F(MailSender, EveryItemGoesOutAsFiveHundredAndASingleMailLogsItsTypeByName) {
    auto& items = TableManager::Instance().itemDataDic;
    // Without clearing, the items already in the table would add forms of their own to the three
    // expected.
    items.clear();
    for (const int id : {4001, 4002, 4003}) {
        items[id].id = id;
    }
    ItemMailSend* sender = Sender();
    // Run directly, this routine leaves the object in place, so its counters can still be read and
    // the same sender used again below.
    ASSERT_TRUE(Ends(sender->ItemMailSendCo()));
    auto forms = Forms();
    ASSERT_EQ(forms.size(), 3u);
    for (const auto& form : forms) {
        EXPECT_EQ(form[3].second, "11");
        EXPECT_EQ(form[5].second, "500");
    }
    EXPECT_EQ(sender->sentCnt, 3);
    EXPECT_EQ(Mails().back().at("item_cnt"), json::value(500));

    engine::Ref<ItemMailSend> alive(sender);
    // The arguments are id, count and reward type. Type 2 is logged as Coin, and the amount lands
    // in the mail's coin field.
    sender->MailSend(0, 100, 2);
    ASSERT_TRUE(RunUntil([&] { return !alive; }));
    EXPECT_TRUE(LoggedLine("[ItemMailSend] Type : Coin, ID : 0, Count : 100 Send"));
    EXPECT_EQ(Mails().back().at("coin"), json::value(100));
}

// Refusals: the stand-in out of test mode, an unknown reward kind; orders never sent: the live
// server, a test entry equal to the live address, an empty entry, an unreadable file.
TEST_F(MailSender, RefusedAndUnsendableOrdersAreCountedAndLogged) {
    ItemMailSend* sender = Sender();
    ASSERT_TRUE(Ends(sender->MailDataPost(701, 1, 99, false)));
    EXPECT_EQ(sender->failedCnt, 1);
    EXPECT_TRUE(Logged("code 9902"));
    game.SetQaTools(false);
    ASSERT_TRUE(Ends(sender->MailDataPost(701, 1, 6, false)));
    EXPECT_EQ(sender->failedCnt, 2);
    EXPECT_TRUE(Logged("code 9900"));
    EXPECT_EQ(sender->sentCnt, 0);
    // Both refused orders did reach the admin route. From here on the count must stay the same,
    // which shows that the remaining orders stop inside the client.
    const size_t sent = Received("/mail/").size();

    struct Case {
        eServer server;
        json::object uris;
        const char* logged;
    };
    const std::vector<Case> cases = {
        {eServer::LIVE, {{"LIVE", server.BaseUrl()}, {"QA", server.BaseUrl()}}, "live admin"},
        {eServer::QA, {{"LIVE", server.BaseUrl()}, {"QA", server.BaseUrl()}}, "live admin"},
        {eServer::GS, {{"QA", server.BaseUrl()}}, "TestModeTool uri error!"},
        {eServer::PR, {{"QA", server.BaseUrl()}}, "TestModeTool uri error!"},
    };
    for (const Case& c : cases) {
        SelectServer(c.server);
        WriteUris(c.uris);
        // Read anew for each case, since one sender serves the whole test and its failures add up.
        const int failed = sender->failedCnt;
        ASSERT_TRUE(Ends(sender->MailDataPost(701, 1, 6, false)));
        EXPECT_EQ(sender->failedCnt, failed + 1) << c.logged;
        EXPECT_TRUE(Logged(c.logged));
    }
    // Text that does not parse must end in a logged message, not in an exception leaving the
    // routine.
    std::ofstream(engine::DataFolder::Get() / "uri.json") << "{not json";
    ASSERT_TRUE(Ends(sender->MailDataPost(701, 1, 6, false)));
    EXPECT_TRUE(Logged("TestModeTool uri exception!"));
    EXPECT_EQ(Received("/mail/").size(), sent);
}

TEST_F(MailSender, AllWearsAreGrantedAndThePlayersWearsReloaded) {
    ItemMailSend* sender = Sender();
    ASSERT_TRUE(Ends(sender->WearAllComp()));
    EXPECT_EQ(sender->failedCnt, 0);
    EXPECT_TRUE(LoggedLine("[ItemMailSend] WearAllComp"));
    // One request grants every wear, unlike a set, which goes out as one order per wear.
    EXPECT_EQ(Received("/v1/wear/all").size(), 1u);
    // The sample wear table's first and last wears are now the player's, on both sides.
    for (const int wear : {501, 89001}) {
        // This asks the client's own data, which holds the new wears only once the reload after
        // the grant has finished.
        EXPECT_TRUE(DataManager::Instance().IsHaveWearItemInWearData(wear)) << wear;
    }
}

}  // namespace
