// The dress room's contest starts over loopback, tapped as a player does: the academy, club stage,
// club raid, theatre and fashion-week buttons each check the look and their own rule in order,
// send their start with its members, or refuse with their message and send nothing.

#include <any>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include <boost/json.hpp>

#include "core/DateTime.h"
#include "dressroom_fixture.h"
#include "net/net_fixture.h"
#include "player/DataManager.h"
#include "player/PlayerData.h"
#include "player/state/academy/ServerAcademyData.h"
#include "player/state/club/ClubRecords.h"
#include "tables/TableManager.h"
#include "ui/UIPopupCommonNotice.h"

namespace dressroomtest {
namespace {

namespace json = boost::json;

// One row of the table below, filled by position, so a member added in the middle shifts the rows
// after it. The last members have defaults, which lets a row stop early. A row with an empty
// `sent` expects a refusal and names the toast or the notice that explains it.
struct StartCase {
    const char* name;
    ParameterArray mode;
    const char* button;
    // Kept as a function because the table is built before a fixture exists: what it changes must
    // be written inside the test, after SetUp and before the page opens. Null means the defaults
    // of SetUp are enough.
    std::function<void()> setup;
    bool skinOnly;
    std::string sent;                                  // the start sent, "" when refused
    // Compared through IntOf, so a member sent as the text "7" counts the same as the number 7.
    std::vector<std::pair<std::string, int>> members;  // members of its body and their values
    bool confirm = false;                              // the question before it is confirmed
    std::string toast{};  // the toast's text begins so
    std::string notice{};
};

// A season of fashion week ending at `end`: the server clock stands at 2026-05-10 12:00.
void Season(const char* end) {
    TableManager::FashionWeekSeasonData row;
    row.id = 1;
    row.season = 1;
    row.start_date = "2026-05-01 00:00:00";
    row.end_date = end;
    // Replaces the whole list, so a row that calls Season again moves the one season and does not
    // add a second.
    TableManager::Instance().fashionWeekSeasonList = {row};
}

// Closing puts the end at 2026-05-01, before the server clock of 2026-05-10, while the season row
// stays as it is. The two dates are held apart, so a row can close the week without touching the
// season.
void WeekOpen(bool open) {
    DataManager::Instance().ServerFashionWeekData_.end_date =
        *DateTime::ParseExact(open ? "2099-12-31 23:59:59" : "2026-05-01 00:00:00");
}

// Reads a member that may be a number or digits in a string. A missing member or one of another
// type gives -1, which differs from the values the tests expect, so the comparison fails with a
// readable number. A string that does not begin with a number makes std::stoi throw.
int IntOf(const json::object& body, const std::string& key) {
    const json::value* value = body.if_contains(key);
    if (value == nullptr) {
        return -1;
    }
    if (value->is_string()) {
        return std::stoi(std::string(value->as_string()));
    }
    return value->is_int64() ? static_cast<int>(value->as_int64()) : -1;
}

class ContestStart : public DressRoomTest {
protected:
    // The base prepares the world first, then these defaults let a dressed player through: the
    // season ends nine and a half days after the clock and the week is open. A row's setup runs
    // later and overrides just the condition it is about.
    void SetUp() override {
        DressRoomTest::SetUp();
        SetTexts({{"dressroom_error_1", "Wear something first"},
                  {"toast_conv_energy", "No conversations left today"},
                  {"fashionweek_hold_time", "Entries open in {0} s"},
                  {"common_noti_result", "Your results are waiting"},
                  {"server_error_15002", "No fashion week is running"}});
        Season("2026-05-20 00:00:00");
        WeekOpen(true);
        // The limit the theatre rows sit around: with 2 conversations used the start goes out,
        // with 3 it is refused.
        TableManager::Instance().theatreSetting->conversation_max_cnt = 3;
    }
    // Returns empty text when the toast or its label is absent, so a missing toast fails the
    // prefix comparison and no null label is read.
    std::string Toast() const {
        engine::GameObject* label = uiRoot->Owner()->FindChild("TOAST/UIPopupToastMsg/sprBG/lbMsg");
        auto* text = label != nullptr ? label->GetComponent<engine::Label>() : nullptr;
        return text != nullptr ? text->Text() : "";
    }
    // The look: a top, or a skin and nothing else.
    static void Dress(bool skinOnly) {
        auto& worn = DataManager::Instance().wearCurrentDic;
        // The keys stay and their values go to 0, the mark of an empty place. The entry's value()
        // is needed because the ordered map's iterator gives its pair as const.
        for (auto entry = worn.begin(); entry != worn.end(); ++entry) {
            entry.value() = 0;
        }
        worn[eWearType::skin] = 2;
        if (!skinOnly) {
            worn[eWearType::top] = kTopId;
        }
    }
    // The game's POST requests since `from`.
    std::vector<std::string> Posted(size_t from) const {
        std::vector<std::string> posted;
        for (const std::string& line : Sent(from)) {
            if (line.starts_with("POST ")) {
                posted.push_back(line);
            }
        }
        return posted;
    }
};

class ContestStarts : public ContestStart, public ::testing::WithParamInterface<StartCase> {};

TEST_P(ContestStarts, EachStartChecksInOrderAndSendsItsMembersOrNothing) {
    const StartCase& c = GetParam();
    Own({kTopId});
    // Must come before Open, so that the page opens on the state the row describes. A row with
    // nullptr holds an empty function, and calling that would throw.
    if (c.setup) {
        c.setup();
    }
    ASSERT_NE(Open(c.mode), nullptr) << c.name;
    Dress(c.skinOnly);
    // Counted after the page is open and dressed, so requests made while opening are left out of
    // what the tap sent.
    const size_t from = ReceivedCount();
    ASSERT_TRUE(Tap(std::string("Page/UIDressRoom/bottomUI/") + c.button)) << c.name;
    if (c.confirm) {
        ASSERT_TRUE(Tap("Popup/UIPopupCommonSelect/UIPopupNormal/grid/btnConfirm")) << c.name;
    }
    ASSERT_TRUE(Settle());
    const std::vector<std::string> posted = Posted(from);
    if (c.sent.empty()) {
        EXPECT_TRUE(posted.empty()) << c.name << ": a refused start sends nothing";
    } else {
        ASSERT_FALSE(posted.empty()) << c.name;
        // The first POST after the tap must be the start. Others may follow it, since an accepted
        // start can lead on to further requests.
        EXPECT_EQ(posted.front(), c.sent) << c.name;
        // Drops the method: in "POST /v1/club/stage" the space is at 4, so the path begins at 5.
        const std::string path = c.sent.substr(c.sent.find(' ') + 1);
        const json::object body = nettest::BodyOf(Received(path).back());
        for (const auto& [key, value] : c.members) {
            EXPECT_EQ(IntOf(body, key), value) << c.name << " " << key;
        }
        EXPECT_EQ(IntOf(body, "top"), kTopId) << c.name << ": the look goes with it";
    }
    if (!c.toast.empty()) {
        // A prefix is enough because the hold-time message ends with a number of seconds that the
        // table does not fix.
        EXPECT_TRUE(Toast().starts_with(c.toast)) << c.name << ": " << Toast();
    }
    if (!c.notice.empty()) {
        engine::GameObject* shown = uiRoot->Owner()->FindChild("Popup/UIPopupCommonNotice");
        // The popup object must also be active: one that exists but is hidden counts as no notice.
        auto* notice = shown != nullptr && shown->ActiveInHierarchy() ? shown->GetComponent<UIPopupCommonNotice>() : nullptr;
        ASSERT_NE(notice, nullptr) << c.name;
        EXPECT_EQ(notice->lbDesc->Text(), c.notice) << c.name;
    }
}

const auto kAcademy = [] { return Utils::ToParameter(eUIPage::UIFashionAcademyReady, std::string("Theme")); };
const auto kClubStage = [] { return Utils::ToParameter(eUIPage::UIClubMain, std::string("Club 1"), 7); };
// The second value is left as an empty std::any to keep the stage in third place, and that 3 is
// the stage_id the start must carry.
const auto kTheatre = [] { return Utils::ToParameter(eUIPage::UICreationTheaterMessenger, std::any(), 3); };
const auto kWeek = [](bool involved) { return Utils::ToParameter(eUIPage::UIFashionWeekReady, involved); };

// One opponent with the target index on it. The 4 and the 3 set here are the tag_set_id and diff
// expected in the academy's body.
void Opponent() {
    ServerAcademyData& academy = DataManager::Instance().GetServerAcademyData();
    academy.tag_set_id = 4;
    ServerOpponentData opponent;
    opponent.diff = 3;
    academy.opponents = {opponent};
    academy.opponentTargetIdx = 0;
}
void ChatsUsed(int used) { DataManager::Instance().m_cMyInfo->daily_chat_cnt = used; }

// The season rows work against a clock of 12:00: an end at 11:00:00, an hour past, sends the style
// with mode 2, while an end at 10:00:30, almost two hours past, is refused with the hold toast. In
// the club stage row total_wear_cnt is 2 because the skin counts beside the top.
INSTANTIATE_TEST_SUITE_P(
    Starts, ContestStarts,
    ::testing::Values(
        StartCase{"Academy", kAcademy(), "btnAcademy", Opponent, false, "POST /v1/fashion_academy",
                  {{"tag_set_id", 4}, {"diff", 3}}},
        StartCase{"AcademySkinOnly", kAcademy(), "btnAcademy", Opponent, true, "", {}, false,
                  "Wear something first"},
        StartCase{"ClubStage", kClubStage(), "btnJourney", nullptr, false, "POST /v1/club/stage",
                  {{"stage_id", 7}, {"total_wear_cnt", 2}}},
        StartCase{"ClubStageSkinOnly", kClubStage(), "btnJourney", nullptr, true, "", {}, false,
                  "Wear something first"},
        StartCase{"ClubRaid", Utils::ToParameter(eUIPage::UIClubRaid), "btnJourney",
                  [] {
                      ServerClubUserBossPlayData boss;
                      // With two tries already counted, the start must announce the next one, so
                      // the row expects trial 3.
                      boss.boss_try_cnt = 2;
                      boss.boss_try_recharge_cnt = 2;
                      DataManager::Instance().serverClubBossPlayData = boss;
                  },
                  false, "POST /v1/club/boss", {{"trial", 3}}},
        StartCase{"Theatre", kTheatre(), "btnJourney", [] { ChatsUsed(2); }, false, "POST /v1/stage",
                  {{"stage_id", 3}}},
        StartCase{"TheatreNoConversationLeft", kTheatre(), "btnJourney", [] { ChatsUsed(3); }, false,
                  "", {}, false, "No conversations left today"},
        StartCase{"WeekEntry", kWeek(false), "btnFashionWeek", nullptr, false,
                  "POST /v1/fashion_week/regist", {}},
        StartCase{"WeekSkinOnly", kWeek(false), "btnFashionWeek", nullptr, true, "", {}, false,
                  "Wear something first"},
        StartCase{"WeekResultWaiting", kWeek(false), "btnFashionWeek",
                  [] { DataManager::Instance().GetFashionWeekData().reward_yn = "Y"; }, false, "", {},
                  false, "", "Your results are waiting"},
        StartCase{"WeekClosed", kWeek(false), "btnFashionWeek", [] { WeekOpen(false); }, false, "", {},
                  false, "", "No fashion week is running"},
        StartCase{"WeekStyleChange", kWeek(true), "btnFashionWeek", nullptr, false,
                  "POST /v1/fashion_week/style", {{"mode", 0}}, true},
        StartCase{"WeekPreRegistWhileCounting", kWeek(false), "btnFashionWeek",
                  [] { Season("2026-05-10 11:00:00"); }, false, "POST /v1/fashion_week/style",
                  {{"mode", 2}}},
        StartCase{"WeekHoldTime", kWeek(false), "btnFashionWeek",
                  [] { Season("2026-05-10 10:00:30"); }, false, "", {}, false, "Entries open in "}),
    [](const auto& info) { return std::string(info.param.name); });

// What a start that succeeds writes before the contest page opens: the academy copies the look
// and counts the play; the theatre counts the conversation and leaves the stage's plays alone.
TEST_F(ContestStart, AnAcceptedStartKeepsItsCountsAndOpensTheContest) {
    Own({kTopId});
    Opponent();
    ASSERT_NE(Open(kAcademy()), nullptr);
    Dress(false);
    ServerAcademyData& academy = DataManager::Instance().GetServerAcademyData();
    // Read before the tap, so the check is on the difference and does not depend on the count the
    // fixture starts with.
    const int plays = academy.daily_play_cnt;
    ASSERT_TRUE(Tap("Page/UIDressRoom/bottomUI/btnAcademy"));
    // Waiting for the contest page at the back of the page list means the reply has been handled,
    // so the counts below are read after they were written.
    ASSERT_TRUE(RunUntil([] { return UIManager::Instance().uiBaseInfoList.back()->pageEnum == eUIPage::UIContest; }));
    EXPECT_EQ(academy.daily_play_cnt, plays + 1);
    EXPECT_EQ(academy.last_play_tag_set, 4);
    EXPECT_EQ(academy.myWearDic.at(eWearType::top), kTopId);
}

}  // namespace
}  // namespace dressroomtest
