// The content gate's server check, against the stand-in over loopback.

#include <vector>

#include "net/net_fixture.h"
#include "player/DataManager.h"
#include "ui/UIPopupCommonSelect.h"

namespace {

using nettest::kMina;
using nettest::kNoCountry;

// Fixture for the gate check that goes out over the network. SetUp plants a level limit and a
// server record for two contents; each test then signs in, asks the gate and pumps until the
// answer has arrived.
class ContentGateNet : public nettest::NetTest {
protected:
    void SetUp() override {
        NetTest::SetUp();
        // Clubs and design craft need the server's word: gated by level, unlocked for the player.
        auto& rows = TableManager::Instance().contentsLimitDataDic;
        rows[7] = {7, 7, 1, 10};
        rows[8] = {8, 8, 1, 12};
        auto& records = DataManager::Instance().LimitedContentsServerData;
        records[eLimitedContents::Club] = {1, true};
        records[eLimitedContents::DesignCraft] = {2, true};
        SetTexts({{"stage_txt_f_2200614", "You cannot enter yet."}});
        UIManager::Instance().AddUIBaseInfo(UIBaseInfo::Make(eUIPage::UIShop), {}, false);
    }
};

TEST_F(ContentGateNet, TheServersYesCallsBackWithTheContentItWasAskedFor) {
    SignIn(kMina);
    std::vector<eLimitedContents> called;
    UIManager::Instance().CheckContentsJoinable(
        eLimitedContents::Club, [&called](eLimitedContents c) { called.push_back(c); });
    // The answer needs a round trip, so a callback at this point would mean that the gate had
    // decided without the server.
    EXPECT_TRUE(called.empty()) << "never inside the call";
    ASSERT_TRUE(RunUntil([&called] { return !called.empty(); }));
    EXPECT_EQ(called, std::vector<eLimitedContents>{eLimitedContents::Club});
    const auto sent = Received("/v1/contents");
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].method, "POST");
    // The content id travels as a JSON string, so Club has to go out as "7" in quotes and not as a
    // bare number.
    EXPECT_NE(sent[0].body.find(R"("contents_type":"7")"), std::string::npos) << sent[0].body;
}

TEST_F(ContentGateNet, TheServersNoShowsItsPopupsAndNeverCallsBack) {
    SignIn(kNoCountry);  // the stand-in keeps design craft locked for this account
    bool called = false;
    UIManager::Instance().CheckContentsJoinable(eLimitedContents::DesignCraft,
                                                [&called](eLimitedContents) { called = true; });
    // Wait for all traffic to finish first; otherwise called would be false merely because the
    // reply was still on its way.
    ASSERT_TRUE(Settle());
    EXPECT_FALSE(called);
    // One request proves that the gate did ask, so the refusal was not decided locally.
    EXPECT_EQ(Received("/v1/contents").size(), 1u);
    EXPECT_NE(UIManager::Instance().commonSelectPopup.Get(), nullptr);
}

}  // namespace
