// The brand-zone test page over loopback against the stand-in in test mode: opened from the top
// bar's testers' handler, a row per designer of the favour table, and the three favour raises
// tapped where they are drawn.

#ifdef RUNWAY_QA_TOOLS

#include <algorithm>
#include <string>
#include <vector>

#include "engine/input.h"
#include "engine/log.h"
#include "lobby/UIHUD.h"
#include "lobby/lobby_net_fixture.h"
#include "player/DataManager.h"
#include "qatools/UIBrandZoneTest.h"
#include "ui/UIManager.h"

namespace {

class BrandZoneTestPage : public lobbytest::SignedInTest {
protected:
    void SetUp() override {
        SignedInTest::SetUp();
        game.SetQaTools(true);
        engine::Log::SetSink([this](engine::LogLevel, std::string_view line) {
            log.emplace_back(line);
        });
        auto& table = TableManager::Instance().designerFavorPointDic;
        table.clear();
        table[3] = {3, 103, 0};
        table[4] = {4, 104, 0};
        DataManager::Instance().serverDesignerFavorDataDic.clear();
    }
    void TearDown() override {
        engine::Log::SetSink({});
        TableManager::Instance().designerFavorPointDic.clear();
        SignedInTest::TearDown();
    }
    std::vector<UIBrandZoneTestCell*> Rows() const {
        std::vector<UIBrandZoneTestCell*> rows;
        engine::GameObject* page = engine::GameObject::Find("UI Root/Page/UIBrandZoneTest");
        if (page != nullptr) {
            page->GetComponentsInChildren<UIBrandZoneTestCell>(rows);
        }
        std::sort(rows.begin(), rows.end(),
                  [](auto* a, auto* b) { return a->DesignerId() < b->DesignerId(); });
        return rows;
    }
    void TapChild(engine::GameObject* parent, const std::string& name) {
        engine::GameObject* child = parent->FindChild(name);
        ASSERT_NE(child, nullptr) << name;
        engine::Input::Tap(engine::Input::ScreenPointOf(*child));
        engine.RunFrames(2);
    }
    std::string Toast() const {
        engine::GameObject* label =
            engine::GameObject::Find("UI Root/TOAST/UIPopupToastMsg/sprBG/lbMsg");
        auto* text = label != nullptr ? label->GetComponent<engine::Label>() : nullptr;
        return text != nullptr ? text->Text() : "";
    }
    UIPopupBrandZoneTestGift* Gift() const {
        return UIManager::Instance().GetCurrentPopupInstance<UIPopupBrandZoneTestGift>();
    }
    bool Logged(const std::string& text) const {
        return std::any_of(log.begin(), log.end(),
                           [&](const std::string& l) { return l.find(text) != std::string::npos; });
    }
    void OpenPage() {
        UIHUD* hud = UIManager::Instance().UserInformationUI();
        ASSERT_NE(hud, nullptr);
        hud->OnClickGoToDesignerFavorTestPage();
        ASSERT_TRUE(RunUntil([&] { return Rows().size() == 2; }));
        ASSERT_TRUE(Settle());
    }
    std::vector<std::string> log;
};

// Every designer of the table is listed, those without a record at "0", and a character click
// raises the row's points once a day; the second is refused with its toast and changes nothing.
TEST_F(BrandZoneTestPage, TheListShowsEveryDesignerAndACharacterClickCountsOnceADay) {
    OpenPage();
    std::vector<UIBrandZoneTestCell*> rows = Rows();
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0]->lbBrandName->Text(), "디자이너 id: 103");
    EXPECT_EQ(rows[0]->lbBrandFavorPoint->Text(), "현재 호감도: 0");
    EXPECT_EQ(rows[1]->lbBrandName->Text(), "디자이너 id: 104");

    TapChild(rows[0]->Owner(), "btnChara");
    ASSERT_TRUE(RunUntil([&] { return rows[0]->lbBrandFavorPoint->Text() == "현재 호감도: 1"; }));
    EXPECT_EQ(DataManager::Instance().serverDesignerFavorDataDic.at(3).favor_point, "1");
    EXPECT_EQ(rows[0]->lbBrandName->Text(), "디자이너 id: 103") << "the brand label stays";

    TapChild(rows[0]->Owner(), "btnChara");
    ASSERT_TRUE(RunUntil([&] { return Toast() == "오늘 이미 NPC 클릭함!"; }));
    ASSERT_TRUE(Settle());
    EXPECT_EQ(rows[0]->lbBrandFavorPoint->Text(), "현재 호감도: 1");
    EXPECT_TRUE(Logged("code : 58001"));

    TapChild(rows[1]->Owner(), "btnLink");
    ASSERT_TRUE(RunUntil([&] { return rows[1]->lbBrandFavorPoint->Text() == "현재 호감도: 1"; }));
}

// The gift popup sends only two whole numbers; otherwise it logs, stays open and sends nothing.
TEST_F(BrandZoneTestPage, AGiftNeedsTwoWholeNumbersAndARefusedCountShowsItsToast) {
    OpenPage();
    UIBrandZoneTestCell* row = Rows()[1];
    TapChild(row->Owner(), "btnGift");
    UIPopupBrandZoneTestGift* gift = Gift();
    ASSERT_NE(gift, nullptr);
    engine::GameObject* window = gift->Owner()->FindChild("UIPopupNormal");
    ASSERT_NE(window, nullptr);

    TapChild(window, "inputItemId");
    engine::Input::TypeText("37001");
    engine.RunFrames(1);
    received_ = server.Received().size();
    TapChild(window, "btnGift");  // the count is empty
    ASSERT_TRUE(Settle());
    EXPECT_TRUE(Logged("입력한 id나 cnt의 값이 잘못됨."));
    EXPECT_EQ(Gift(), gift) << "stays open";
    EXPECT_TRUE(Sent().empty());

    TapChild(window, "inputItemCnt");
    engine::Input::TypeText("4");
    engine.RunFrames(1);
    TapChild(window, "btnGift");
    ASSERT_TRUE(RunUntil([&] { return row->lbBrandFavorPoint->Text() == "현재 호감도: 4"; }));
    EXPECT_EQ(Gift(), nullptr) << "closed once sent";
    const auto sent = Received("/v1/favor/givePresent");
    ASSERT_EQ(sent.size(), 1u);
    const boost::json::object body = nettest::BodyOf(sent.back());
    EXPECT_EQ(body.at("designer_id"), boost::json::value(4));
    EXPECT_EQ(body.at("item_id"), boost::json::value(37001));
    EXPECT_EQ(body.at("cnt"), boost::json::value(4));

    // A count the server refuses: its toast, and the row as it was.
    row->GiftCallback(37001, 500);
    ASSERT_TRUE(RunUntil([&] { return Toast() == "아이템 타입이 37이 아님!"; }));
    EXPECT_EQ(row->lbBrandFavorPoint->Text(), "현재 호감도: 4");
}

// Opened without its gift action the popup's button only closes it; a refused opening fetch
// leaves the store as it was.
TEST_F(BrandZoneTestPage, WithoutTheTestModeTheListStaysAsTheStoreHadIt) {
    game.SetQaTools(false);
    UIManager::Instance().UserInformationUI()->OnClickGoToDesignerFavorTestPage();
    ASSERT_TRUE(RunUntil([&] { return !Received("/v1/favor/getUserFavor").empty(); }));
    ASSERT_TRUE(Settle());
    EXPECT_TRUE(DataManager::Instance().serverDesignerFavorDataDic.empty());
    EXPECT_TRUE(Rows().empty());

    UIManager::Instance().AddPopup(eUIPopup::UIPopupBrandZoneTestGift, {});
    ASSERT_NE(Gift(), nullptr);
    Gift()->OnClickGift();
    engine.RunFrames(2);
    EXPECT_EQ(Gift(), nullptr);
}

}  // namespace

#endif  // RUNWAY_QA_TOOLS
