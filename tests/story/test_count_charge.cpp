// The play-count charge of a hard journey stage over loopback: each refusal in its order (no
// charges left, plays still left, no ticket) sends nothing, a free charge sends at once without a
// price and spends the free charge, and the stage record takes the answer's counts.

#include <string>

#include <boost/json.hpp>

#include "analytics/FirebaseLogManager.h"
#include "engine/platform/platform.h"
#include "lobby/lobby_fixture.h"
#include "net/PlatformManager.h"
#include "story/UIPopupStageCountCharge.h"

namespace {

using lobbytest::LobbyTest;
namespace json = boost::json;

// Puts the same stage counts into the client's records and the server's tables, opens the charge
// popup, taps a button by its path and then compares the toast, the requests received, the
// client's records and the analytics events. The counts must be held before the popup is opened. A
// ticket or a free charge needs one tap, while paid sapphires need a second one in the spend
// popup. The last test uses the same popup in its garden state, where an advertisement stands
// between the tap and the request.
constexpr int kChapter = 22100;
constexpr int kStage = 22101;
// The category slugs of a goddess-level story stage and its ticket.
const std::string kGoddessJourney = "\xEC\x97\xAC\xEC\x8B\xA0\xEA\xB8\x89 \xEC\x97\xAC\xEC\xA0\x95";
const std::string kTicket = "\xED\x8B\xB0\xEC\xBC\x93";

class CountCharge : public LobbyTest {
protected:
    void SetUp() override {
        LobbyTest::SetUp();
        TableManager& tables = TableManager::Instance();
        StoryTables::StageData stage;
        stage.id = kStage;
        stage.chapter_id = kChapter;
        stage.stage_num = 1;
        stage.stage_type = 1;
        tables.stageDataDic[kStage] = stage;
        // The price of 50 and the ticket item 1001 come back in the expected events of the paid
        // charges.
        tables.stagePlayRechargeDataDic[1] = {1, 3, 50, 50, 1001};
        // Each refusal has its own text, so the toast alone tells which check stopped the charge.
        SetTexts({{"txt_auto_clear_charge_error1", "No charges"},
                  {"txt_auto_clear_charge_error2", "Plays left"},
                  {"txt_item_error", "No ticket"},
                  {"toast_charge_complete_des", "Charged"}});
        // The analytics events carry Korean names: the lobby's text table has them.
        PlatformManager::Instance().firebaseApp = "default";
        // The keys end in the stage's and the ticket's ids. The logged stage name puts the chapter
        // and stage numbers in front, which gives "1-1 Runway".
        FirebaseLogManager::Instance().korStringDic = {{"stage_name_22101", "Runway"},
                                                       {"item_name_1001", "Ticket"},
                                                       {"common_free_sapphire", "Free"}};
        StoryTables::ChapterData chapter;
        chapter.id = kChapter;
        chapter.chapter_num = 1;
        chapter.chapter_type = 1;
        chapter.difficulty = 2;
        tables.chapterDataDic[kChapter] = chapter;
        nettest::RegisterPage<nettest::RecordingPage>(eUIPage::UIChapter);
        UIManager::Instance().AddUIBaseInfo(UIBaseInfo::Make(eUIPage::UIChapter), {});
        engine.RunFrames(1);
    }

    // The stage as the client and the stand-in hold it.
    void HoldStage(int plays, int charges) {
        ServerStageData& held =
            DataManager::Instance().serverJourneyData.userChapterDataDic[kChapter].stageDataDic[kStage];
        held.stage_id = kStage;
        held.play_cnt = plays;
        held.recharge_cnt = charges;
        held.is_open = "Y";
        game.SetUserTable(nettest::kMina, "user_stage",
                          json::array{json::object{{"chapter_id", kChapter},
                                                   {"stage_id", kStage},
                                                   {"is_open", "Y"},
                                                   {"play_cnt", plays},
                                                   {"recharge_cnt", charges}}});
    }
    void Open() {
        UIManager::Instance().AddPopup(
            eUIPopup::UIPopupStageCountCharge,
            Utils::ToParameter(UIPopupStageCountCharge::PopupData{
                UIPopupStageCountCharge::ePopupState::normalJourney, kStage, 0}));
        engine.RunFrames(2);
    }
    // Returns whether the tap landed. Callers assert it, so a wrong path fails there and is not
    // taken for a refusal that sent nothing.
    bool Press(const char* button) {
        return Tap(std::string("Popup/UIPopupStageCountCharge/UIPopupNormal/chargeBtnGrid/") + button);
    }
    // Gives an empty string when the label is not there, so a missing toast fails the comparison
    // instead of reading through a null pointer.
    std::string Toast() const {
        engine::GameObject* label = uiRoot->Owner()->FindChild("TOAST/UIPopupToastMsg/sprBG/lbMsg");
        auto* text = label != nullptr ? label->GetComponent<engine::Label>() : nullptr;
        return text != nullptr ? text->Text() : "";
    }
    // The analytics events sent, each as its name and its text and number values in order.
    static std::vector<std::string> Events() {
        std::vector<std::string> shown;
        for (const engine::AnalyticsEvent& event : engine::Platform::Locals().analytics.Events()) {
            std::string line = event.name;
            for (const engine::AnalyticsParameter& parameter : event.parameters) {
                // The two ids are left out, so the expected lines hold just what the charge itself
                // decides.
                if (parameter.name == "player_uuid" || parameter.name == "character_uuid") {
                    continue;
                }
                line += " " + parameter.name + "=";
                if (const auto* text = std::get_if<std::string>(&parameter.value)) {
                    line += *text;
                } else if (const auto* whole = std::get_if<int64_t>(&parameter.value)) {
                    line += std::to_string(*whole);
                } else {
                    // The cast cuts a fraction off: 50.9 would show as 50. A value that is not
                    // text, a whole number or a double makes std::get throw.
                    line += std::to_string(static_cast<int>(std::get<double>(parameter.value)));
                }
            }
            shown.push_back(line);
        }
        return shown;
    }
    // Looks the record up again on each call, so a check made after the answer sees the present
    // counts.
    const ServerStageData& Held() {
        return DataManager::Instance().serverJourneyData.userChapterDataDic[kChapter].stageDataDic[kStage];
    }
};

TEST_F(CountCharge, EachRefusalSendsNothing) {
    struct Case {
        int plays, charges;
        const char* button;
        const char* toast;
    };
    // The sapphire button checks charges and then plays, and the ticket button checks plays and
    // then tickets. So 1 play and 0 charges refuses the ticket with "Plays left", while the
    // sapphire button would answer "No charges". The last row passes the play check and stops
    // because no ticket was given.
    const Case cases[] = {
        {0, 0, "sapphireChargeBtnObj", "No charges"},  // charges are counted first
        {2, 0, "sapphireChargeBtnObj", "No charges"},
        {1, 2, "sapphireChargeBtnObj", "Plays left"},
        {1, 0, "itemChargeBtnObj", "Plays left"},  // a ticket does not need a charge
        {0, 0, "itemChargeBtnObj", "No ticket"},
    };
    for (const Case& c : cases) {
        HoldStage(c.plays, c.charges);
        Open();
        // Counted after the popup has opened, so a request made by opening it would not be
        // mistaken for one sent by the tap.
        const size_t before = ReceivedCount();
        ASSERT_TRUE(Press(c.button)) << c.button;
        EXPECT_EQ(Toast(), c.toast) << c.plays << " plays, " << c.charges << " charges, " << c.button;
        EXPECT_EQ(ReceivedCount(), before);
        EXPECT_NE(UIManager::Instance().GetCurrentPopupInstance<UIPopupStageCountCharge>(), nullptr)
            << "a refusal leaves the popup open";
    }
}

TEST_F(CountCharge, AFreeChargeSendsAtOnceAndTheStageTakesTheAnswer) {
    // No plays left and 2 charges pass both checks, so the tap gets as far as choosing how to pay.
    HoldStage(0, 2);
    PlayerData& me = *DataManager::Instance().m_cMyInfo;
    me.stage_free_recharge_cnt = 1;
    // 10 of each sapphire is less than the price of 50, so the charge can go through only as a
    // free one, and any payment would change these balances.
    me.free_sapphire = 10;
    me.inapp_sapphire = 10;
    game.SetUserRecordValue(nettest::kMina, "stage_free_recharge_cnt", 1);
    Open();
    ASSERT_TRUE(Press("sapphireChargeBtnObj"));
    ASSERT_TRUE(Settle());
    ASSERT_EQ(Received("/v1/stage/play_cnt").size(), 1u);
    const json::object body = nettest::BodyOf(Received("/v1/stage/play_cnt")[0]);
    // The ids and the refill type travel as text: as_string throws if the body holds a number.
    EXPECT_EQ(body.at("stage_id").as_string(), std::to_string(kStage));
    EXPECT_EQ(body.at("refill_type").as_string(), "1");
    // Gives the popup time to close and the toast time to appear before they are checked.
    engine.RunFrames(2);
    EXPECT_EQ(me.stage_free_recharge_cnt, 0);
    EXPECT_EQ(me.free_sapphire, 10);
    EXPECT_EQ(me.inapp_sapphire, 10);
    // The 5 plays are the count the answer brought. One of the 2 charges was used, which leaves 1.
    EXPECT_EQ(Held().play_cnt, 5);
    EXPECT_EQ(Held().recharge_cnt, 1);
    EXPECT_EQ(Toast(), "Charged");
    EXPECT_EQ(UIManager::Instance().GetCurrentPopupInstance<UIPopupStageCountCharge>(), nullptr);
    // A free charge pays nothing: only the stage ticket gained.
    EXPECT_EQ(Events(), (std::vector<std::string>{
                            "GetToken item_slug=" + kGoddessJourney + " " + kTicket +
                            " item_quantity=1 from_category_slug=" + kGoddessJourney +
                            " from_slug=1-1 Runway"}));
}

TEST_F(CountCharge, ChargesPaidWithSapphiresOrATicketLogWhatTheyUsed) {
    struct Case {
        const char* button;
        std::vector<std::string> events;
    };
    // Shared ending of the event that pays, whichever way the charge is paid for. The token gained
    // names the same stage as where it came from.
    const std::string category = " where_to_category_slug=" + kGoddessJourney +
                                 " where_to_slug=1-1 Runway";
    const std::string token = "GetToken item_slug=" + kGoddessJourney + " " + kTicket +
                              " item_quantity=1 from_category_slug=" + kGoddessJourney +
                              " from_slug=1-1 Runway";
    // The sapphire row logs what is left after paying: 60 held less the price of 50 gives 10.
    const Case cases[] = {
        {"sapphireChargeBtnObj",
         {"UseCurrency currency_slug=Free currency_quantity=50 currency_total_quantity=10" + category,
          token}},
        {"itemChargeBtnObj",
         {"UseConsumable item_slug=Ticket item_quantity=1" + category, token}},
    };
    for (const Case& c : cases) {
        // Without this the second case would also see the events of the first.
        engine::Platform::Locals().analytics.ClearRecords();
        HoldStage(0, 2);
        PlayerData& me = *DataManager::Instance().m_cMyInfo;
        // With no free charge left the tap has to pay. Counts and balances are set again in each
        // pass, on both sides, because the pass before has spent some of them.
        me.stage_free_recharge_cnt = 0;
        me.free_sapphire = 60;
        me.inapp_sapphire = 0;
        game.SetUserRecordValue(nettest::kMina, "stage_free_recharge_cnt", 0);
        game.SetUserRecordValue(nettest::kMina, "free_sapphire", 60);
        game.SetUserRecordValue(nettest::kMina, "inapp_sapphire", 0);
        game.SetUserTable(nettest::kMina, "user_item",
                          json::array{json::object{{"item_id", 1001}, {"cnt", 2}}});
        // The call takes a difference, not a total, so 2 less the present count brings the client
        // to exactly 2 tickets whatever it held before.
        DataManager::Instance().ChangeNormalItemNum(
            1001, 2 - DataManager::Instance().GetUserItemCount(eUserItemType::item, 1001));
        Open();
        ASSERT_TRUE(Press(c.button)) << c.button;
        // Sapphires are spent only after this second popup is confirmed. The ticket sends its
        // request from the first tap.
        if (std::string(c.button) == "sapphireChargeBtnObj") {
            ASSERT_TRUE(Tap("Popup/UIPopupCommonSpend/UIPopupNormal/grid/btnConfirm"));
        }
        ASSERT_TRUE(Settle());
        engine.RunFrames(2);
        EXPECT_EQ(Events(), c.events) << c.button;
    }
}

}  // namespace

namespace {

// The garden's free reset is an advertisement's reward: the server hears of a watched
// advertisement only when the platform's advertisement ends watched; a failed or cancelled one
// sends nothing and leaves the popup open.
TEST_F(CountCharge, TheGardenResetAsksOnlyAfterTheAdvertisementWasWatched) {
    struct Case {
        engine::ServiceBehaviour mode;
        size_t sent;
    };
    // The order matters: received requests add up over the passes and are not cleared, so the case
    // that sends one must come last for the first two to expect 0.
    const Case cases[] = {{engine::ServiceBehaviour::Fail, 0},
                          {engine::ServiceBehaviour::Cancel, 0},
                          {engine::ServiceBehaviour::Succeed, 1}};
    for (const Case& c : cases) {
        engine::Platform::Locals().advertisements.Behaviour().Set(c.mode);
        DataManager::Instance().serverAdRewardData.clear();
        // The garden state has no stage, hence the 0. The 6 is the advertisement's id and is what
        // the request must carry at the end.
        UIManager::Instance().AddPopup(
            eUIPopup::UIPopupStageCountCharge,
            Utils::ToParameter(UIPopupStageCountCharge::PopupData{
                UIPopupStageCountCharge::ePopupState::theatreGarden, 0, 6}));
        engine.RunFrames(2);
        // Shown advertisements add up too, so each pass compares with the count from before its
        // own tap.
        const size_t shown = engine::Platform::Locals().advertisements.Shown().size();
        ASSERT_TRUE(Press("sapphireChargeBtnObj"));
        ASSERT_TRUE(Settle());
        engine.RunFrames(3);
        EXPECT_EQ(Received("/v1/ads").size(), c.sent) << static_cast<int>(c.mode);
        // A cancelled advertisement counts as shown although nothing is sent for it, which
        // separates it from one that failed.
        EXPECT_EQ(engine::Platform::Locals().advertisements.Shown().size(),
                  shown + (c.mode == engine::ServiceBehaviour::Fail ? 0 : 1))
            << "a failing service is not ready and shows nothing";
        if (c.sent == 0) {
            EXPECT_NE(UIManager::Instance().GetCurrentPopupInstance<UIPopupStageCountCharge>(),
                      nullptr);
            // The popup is still open after a failure or a cancel, so it is removed by hand and
            // the next pass starts with a new one.
            UIManager::Instance().RemovePopup();
            engine.RunFrames(2);
        }
    }
    ASSERT_EQ(Received("/v1/ads").size(), 1u);
    EXPECT_EQ(nettest::BodyOf(Received("/v1/ads")[0]).at("ads_id").as_int64(), 6);
}

}  // namespace
