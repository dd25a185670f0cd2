// A designer's conversation over loopback, reached from the theatre's main page: the talk so far
// drawn up to the current chat's answer point, a wrong answer shown for a second and taken back,
// a right one moving the talk on with its reward and the next chat's lines, the energy and the
// hand-in gates that send nothing, the last chat turning the panel into its closing line, and the
// rebuild after a won theatre stage that replays the contest chat's answer once.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>

#include "craft/UICreationTheaterMain.h"
#include "craft/UICreationTheaterMessenger.h"
#include "craft/craft_fixture.h"
#include "lobby/ContentsMoveManager.h"
#include "net/PlatformManager.h"
#include "runway/content_dir.h"
#include "support/analytics_events.h"
#include "tutorial/TutorialManager.h"

namespace crafttest {
namespace {

namespace json = boost::json;

constexpr const char* kStart = "2026-05-10 12:00:00";
// The designer_id that StandAt writes into the conversation record and that Open looks for among
// the cards.
constexpr int kLena = 1;

// The rows of one of the sample's client tables.
json::array ClientRows(const char* table) {
    // The whole file is read before parsing. A missing file gives an empty text, on which
    // json::parse throws, so the test fails here and does not run on with an empty table.
    std::ifstream in(std::filesystem::path(RUNWAY_CONTENT_DIR) / "Tables/client/client_data" / table);
    const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    return json::parse(text).as_array();
}

// Record must be named by the caller, while Put is deduced. A fresh record per row keeps a field
// absent from one row from inheriting the previous row's value. A row that cannot be read ends
// this function with a fatal failure, leaving the later rows unloaded.
template <class Record, class Put>
void LoadClient(const char* table, Put put) {
    for (const json::value& row : ClientRows(table)) {
        Record record;
        ASSERT_TRUE(ReadGameRecord(row, record));
        put(record);
    }
}

// The fixture loads the conversation's tables, StandAt places the talk on the server, Open walks
// from the hub through the main page to the messenger, and Answer taps a choice there. StandAt has
// to come before Open, because the page is built from the state fetched on the way. Replies settle
// in real requests, but bubbles are timed, so tests advance the clock before counting them.
class TheatreTalk : public CraftTest {
protected:
    void SetUp() override {
        CraftTest::SetUp();
        TableManager& t = TableManager::Instance();
        // The loaders below append to these tables, and TableManager is a singleton that outlives
        // a test. Without clearing, each test would add the same rows again, doubling lines and
        // choices.
        t.theatreChapterDic.clear();
        t.theatreConvSettingDic.clear();
        t.theatreConvClientDic.clear();
        t.theatreConvChoiceDic.clear();
        t.theatreConvDetailDic.clear();
        LoadClient<TableManager::TheatreChapter>("theatre_chapter.json",
                                           [&t](const auto& r) { t.theatreChapterDic[r.theatre_id].push_back(r); });
        Load<TableManager::TheatreConvSetting>("conv_setting.json",
                                               [&t](const auto& r) { t.theatreConvSettingDic[r.designer_id].push_back(r); });
        Load<TableManager::TheatreConvDetail>("conv_detail.json",
                                              [&t](const auto& r) { t.theatreConvDetailDic[r.conv_id].push_back(r); });
        // Lines are grouped by designer and then by chat, in the order of the file; the choices
        // below use the same two keys.
        LoadClient<TableManager::TheatreConvClient>("conv_client.json", [&t](const auto& r) {
            t.theatreConvClientDic[r.designer_id][r.chat_id].push_back(r);
        });
        LoadClient<TableManager::TheatreConvChoice>("conv_choice.json", [&t](const auto& r) {
            t.theatreConvChoiceDic[r.designer_id][r.chat_id].push_back(r);
        });
        t.theatreSetting = TableManager::TheatreSetting{1, 5, 1800, 50, 50, 30, 3};
        SetTexts({{"theatre_interview_text_10011", "Hello! I am Lena."},
                  {"theatre_interview_text_10013", "I love it, show me your coats!"},
                  {"theatre_interview_choicetext_10011", "Not really."},
                  {"theatre_interview_choicetext_10012", "I love it, show me your coats!"},
                  {"toast_conv_energy", "No energy"},
                  {"toast_conv_mission", "Mission first"}});
        game.SetNow(kStart);
        SetServerTime(kStart);
        PlatformManager::Instance().firebaseApp = "default";
        engine::Platform::Locals().analytics.ClearRecords();
        // The day's count of talks is kept on the server and in the client. Both are zeroed, so
        // that the battery starts full and an answer's reply agrees with what the page showed.
        SetStandInNumber("daily_chat_cnt", 0);
        DataManager::Instance().m_cMyInfo->daily_chat_cnt = 0;
    }

    // Lena's conversation on the stand-in stands at chat `chat`.
    void StandAt(int chat) {
        // Writes the theatre state whole, replacing any earlier one. The chat given is the one
        // still to be answered: at 1 the progress is 0%, and at 2 one of four chats is done, which
        // is 25%. The shovels are full, so no refill runs beside the talk.
        ASSERT_TRUE(game.SetUserValue(
            kMina, "theatre",
            json::object{{"shovel_data", json::object{{"cnt", 5}, {"max_cnt", 5}, {"refill_remain", 1800},
                                                      {"last_refill_time", kStart}}},
                         {"user_conv_data", json::array{json::object{{"conv_prog_id", chat},
                                                                     {"designer_id", kLena}}}},
                         {"garden_data", json::object{{"winning_reward_ticket", 2201}, {"winning_position_id", 5}}},
                         {"mission_prog_data", json::array()},
                         {"dig_history", json::array()}}));
    }
    // The theatre from the content hub, then Lena's card tapped where it is drawn.
    UICreationTheaterMessenger* Open() {
        ContentsMoveManager::Instance().MoveContents(eMoveContents::Theatre);
        Settle();
        engine.RunFrames(3);
        auto* main = UIManager::Instance().GetCurrentPageInstance<UICreationTheaterMain>();
        if (main == nullptr) {
            return nullptr;
        }
        // Found first, tapped after: the tap rebuilds the grid's cell list.
        CreationTheaterDesignerListSlot* lena = nullptr;
        // Cells of another type and slots with no data bound are passed over, as the cast or _cell
        // is then null.
        for (const auto& cell : main->gridDesigner->CellListData()) {
            auto* slot = dynamic_cast<CreationTheaterDesignerListSlot*>(cell.Get());
            if (slot != nullptr && slot->_cell && slot->_cell->data.designer_id == kLena) {
                lena = slot;
            }
        }
        // When no card matches, nothing is tapped and the main page stays current, so there is no
        // messenger to return and the caller's assertion fails.
        if (lena != nullptr) {
            TapOn(FindNamed(lena->Owner(), "btnDesigner"));
        }
        engine.RunFrames(3);
        return UIManager::Instance().GetCurrentPageInstance<UICreationTheaterMessenger>();
    }
    // The slot counts from 0, while the answer sent counts from 1: slot 0 sends ans 1. The result
    // tells only that the tap landed; an answer stopped by the energy or hand-in gate still
    // returns true. Two frames are enough for the reply to show, not for the timed lines after it.
    bool Answer(UICreationTheaterMessenger& page, size_t slot) {
        const bool tapped = TapOn(page.answerSlots[slot]->Owner());
        Settle();
        engine.RunFrames(2);
        return tapped;
    }
    // Reads the grid's data and not its drawn cells, so the list covers the whole talk in order,
    // whatever is in view.
    static std::vector<std::string> Bubbles(const UICreationTheaterMessenger& page) {
        std::vector<std::string> texts;
        for (int i = 0; i < page.grid->MaxCellData(); ++i) {
            texts.push_back(page.grid->GetCellData<MessageSlot::Cell>(i)->msg);
        }
        return texts;
    }
    static bool Shown(const engine::GameObject* object) { return object != nullptr && object->ActiveSelf(); }
};

TEST_F(TheatreTalk, AWrongAnswerIsTakenBackAndARightOneMovesTheTalkOnWithItsReward) {
    StandAt(1);
    UICreationTheaterMessenger* page = Open();
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->CurrConvId(), 1);
    // The second bubble's text is taken from the page itself, so this line pins the first bubble's
    // words and the number of bubbles.
    EXPECT_EQ(Bubbles(*page), (std::vector<std::string>{"Hello! I am Lena.", page->grid->GetCellData<MessageSlot::Cell>(1)->msg}))
        << "chat 1 up to its answer point";
    EXPECT_EQ(page->grid->MaxCellData(), 2);
    EXPECT_EQ(page->lbBattery->Text(), "3");
    EXPECT_EQ(page->lbSliderValue->Text(), "0%");
    EXPECT_TRUE(Shown(page->answerSlots[2]->objActive.Get()));
    EXPECT_TRUE(Shown(page->answerSlots[3]->objInactive.Get())) << "three choices, four slots";
    EXPECT_TRUE(page->answerSlots[3]->Owner()->ActiveInHierarchy()) << "the empty place stays, greyed";
    EXPECT_FALSE(Shown(page->answerSlots[3]->objActive.Get()));

    // Wrong: one step of energy, the chosen words for a second, then gone; no progress.
    ASSERT_TRUE(Answer(*page, 0));
    EXPECT_EQ(nettest::BodyOf(ReceivedOn("/v1/theatre").back()).at("ans").as_int64(), 1);
    EXPECT_EQ(page->lbBattery->Text(), "2");
    EXPECT_EQ(Bubbles(*page).back(), "Not really.");
    EXPECT_TRUE(Shown(page->objWrongEfx.Get()));
    // Just past the one second for which the wrong answer stays. Its bubble then goes, taking the
    // grid from three cells back to two.
    engine.AdvanceSeconds(1.2);
    engine.RunFrames(2);
    EXPECT_FALSE(Shown(page->objWrongEfx.Get()));
    EXPECT_EQ(page->grid->MaxCellData(), 2);
    EXPECT_EQ(page->CurrConvId(), 1);
    EXPECT_TRUE(Shown(page->objAnswer.Get())) << "the player may answer again";

    // Right: the answer line, then chat 2's lines 0.8 s apart up to its answer point, the reward.
    const int coins = DataManager::Instance().m_cMyInfo->coin;
    ASSERT_TRUE(Answer(*page, 1));
    EXPECT_EQ(page->CurrConvId(), 2);
    EXPECT_EQ(DataManager::Instance().serverTheatreData.user_conv_data[0].conv_prog_id, 2);
    EXPECT_EQ(page->lbBattery->Text(), "1");
    EXPECT_EQ(page->lbSliderValue->Text(), "25%");
    EXPECT_EQ(DataManager::Instance().m_cMyInfo->coin, coins + 100);
    // Leaves time for the timed lines to arrive. Progress, battery and coins were checked before
    // this because they change with the reply and do not wait for the bubbles.
    engine.AdvanceSeconds(3.0);
    engine.RunFrames(3);
    const std::vector<std::string> bubbles = Bubbles(*page);
    ASSERT_EQ(bubbles.size(), 4u)
        << "chat 1 to its answer (its reaction comes only with a new history), chat 2's hand-in";
    EXPECT_EQ(bubbles[2], "I love it, show me your coats!");
    EXPECT_EQ(page->grid->GetCellData<MessageSlot::Cell>(3)->convClientData.output, 3);
    EXPECT_NE(LivePopup(), nullptr) << "the reward popup";
    const std::vector<std::string> names = support::AnalyticsNames();
    // The wrong answer and the right one each cost a step, so the battery went 3, 2, 1 and two
    // uses were recorded.
    EXPECT_EQ(std::count(names.begin(), names.end(), "UseToken"), 2) << "each answer uses a step";
    EXPECT_EQ(std::count(names.begin(), names.end(), "ChangeCustomAbility"), 1)
        << "only the right one moves the progress";
}

TEST_F(TheatreTalk, NoEnergyOrAnOpenHandInSendsNothing) {
    StandAt(2);
    UICreationTheaterMessenger* page = Open();
    ASSERT_NE(page, nullptr);
    // Counted after Open, because opening the page fetches the theatre through this same path.
    const size_t sent = ReceivedOn("/v1/theatre").size();
    // Three used steps empty the battery of 3. Only the client's copy is changed, so the refusal
    // comes from the page itself. The dew drop is missing at this point too, yet the energy toast
    // is the one shown: the energy gate is tested first.
    DataManager::Instance().m_cMyInfo->daily_chat_cnt = 3;
    ASSERT_TRUE(Answer(*page, 0));
    EXPECT_EQ(ToastText(), "No energy");
    EXPECT_EQ(page->lbBattery->Text(), "3") << "the battery is redrawn only after an answer";

    // Energy is given back so that the second tap passes the first gate and reaches the hand-in
    // gate.
    DataManager::Instance().m_cMyInfo->daily_chat_cnt = 0;
    ASSERT_TRUE(Answer(*page, 0));
    EXPECT_EQ(ToastText(), "Mission first") << "no dew drop held";
    EXPECT_EQ(ReceivedOn("/v1/theatre").size(), sent);
}

TEST_F(TheatreTalk, AHandInIsTakenOnARightAnswerAndTheLastChatClosesThePanel) {
    // The first list is wear, the second items. An item hand-in needs just its own count, so one
    // dew drop is enough and the answer takes it down to 0. Wear would need one copy more than the
    // hand-in asks for.
    Hold({}, {{22102, 1}});
    StandAt(2);
    UICreationTheaterMessenger* page = Open();
    ASSERT_NE(page, nullptr);
    ASSERT_TRUE(Answer(*page, 0));
    EXPECT_EQ(page->CurrConvId(), 3);
    EXPECT_EQ(DataManager::Instance().GetHaveItemCount(22102), 0) << "the dew drop was handed in";
    engine.AdvanceSeconds(3.0);
    engine.RunFrames(3);

    // Jumps to the last chat without playing chat 3. The page still holds the old talk, so after
    // the state is rewritten and the reward popup removed, Open has to fetch and build it again.
    StandAt(4);
    UIManager::Instance().RemovePopup();
    page = Open();
    ASSERT_NE(page, nullptr);
    ASSERT_TRUE(Answer(*page, 0));
    // The closing line replaces the answer panel after the timed lines, so the clock is moved on
    // before the panel is checked.
    engine.AdvanceSeconds(3.0);
    engine.RunFrames(3);
    EXPECT_EQ(page->lbSliderValue->Text(), "100%");
    EXPECT_FALSE(Shown(page->objAnswer.Get()));
    EXPECT_TRUE(Shown(page->lbAnswerDone->Owner()));
}

TEST_F(TheatreTalk, ARebuildAfterAWonStageReplaysTheContestChatOnce) {
    StandAt(4);  // the contest page moved the talk past chat 3
    // The messenger is opened directly below, not through a card, so this visit to the theatre is
    // what brings the server's state into the client first.
    ContentsMoveManager::Instance().MoveContents(eMoveContents::Theatre);
    Settle();
    const TableManager::TheatreChapter lena = TableManager::Instance().theatreChapterDic[1][0];
    // The second parameter is the replay flag. With it set, the page draws the talk as if chat 3
    // had just been answered, although the server already stands at chat 4.
    UIManager::Instance().AddUIBaseInfo(UIBaseInfo::Make(eUIPage::UICreationTheaterMessenger),
                                        Utils::ToParameter(lena, true));
    engine.RunFrames(3);
    auto* page = UIManager::Instance().GetCurrentPageInstance<UICreationTheaterMessenger>();
    ASSERT_NE(page, nullptr);
    // Chats 1 and 2 whole (7 lines), chat 3 to its answer point (1), then its answer.
    EXPECT_EQ(page->grid->MaxCellData(), 9);
    // The panel stays hidden while the replay runs, so no answer can be given before chat 4's line
    // has arrived.
    EXPECT_FALSE(Shown(page->objAnswer.Get()));
    engine.AdvanceSeconds(3.0);
    engine.RunFrames(3);
    EXPECT_EQ(page->grid->MaxCellData(), 10) << "then chat 4's line";
    EXPECT_TRUE(Shown(page->objAnswer.Get()));

    // Two parameters went in and one is saved: the flag is dropped once used. Coming back to the
    // page with the saved parameters therefore builds the talk at chat 4 at once, with all 10
    // bubbles and the panel open.
    const ParameterArray saved = UIManager::Instance().GetCurrentUIBaseInfo()->pageParam;
    EXPECT_EQ(saved.size(), 1u);
    page->SetData(saved);
    engine.RunFrames(3);
    EXPECT_EQ(page->grid->MaxCellData(), 10) << "the saved parameters hold no flag: no replay";
    EXPECT_TRUE(Shown(page->objAnswer.Get()));
}

// The advisor's theatre advice explains the main page: started over a conversation it closes the
// conversation first, and on the main page it shuts the designers' detail before its first row.
TEST_F(TheatreTalk, TheTheatreAdviceExplainsTheMainPageWithTheDetailShut) {
    using Advice = TutorialManager::eJangAdvice;
    TableManager::TutorialClientData row;
    // The kind is both a field of the row and its key in the dictionary, so the two have to agree
    // for the advice to find its row.
    row.tutorial_kind = static_cast<int>(Advice::theatre);
    row.tutorial_script_id = "0";
    TableManager::Instance().jangAdviceDic[row.tutorial_kind] = {row};
    TutorialManager& advisor = TutorialManager::Instance();
    // Any chat would do here; the conversation only has to be the current page when the advice
    // starts.
    StandAt(1);
    ASSERT_NE(Open(), nullptr);
    advisor.ActiveJangAdvice(Advice::theatre);
    engine.RunFrames(3);
    auto* main = UIManager::Instance().GetCurrentPageInstance<UICreationTheaterMain>();
    ASSERT_NE(main, nullptr) << "the conversation gives way to the main page";

    main->OnClickedDesignerDetail();
    // Makes sure the detail is really open, since otherwise the later check that it is shut would
    // prove nothing.
    ASSERT_TRUE(main->IsDetailOpen());
    advisor.ActiveJangAdvice(Advice::theatre);
    engine.RunFrames(2);
    EXPECT_FALSE(main->IsDetailOpen());
    // The same instance as before: started on the main page, the advice shuts the detail in place
    // and does not open the page anew.
    EXPECT_EQ(UIManager::Instance().GetCurrentPageInstance<UICreationTheaterMain>(), main);
    // The advisor and the tables are singletons, so a running advice or its row would carry over
    // into the next test.
    advisor.Clear();
    TableManager::Instance().jangAdviceDic.clear();
}

}  // namespace
}  // namespace crafttest
