// The rest of what other players wrote, as the stand-in brings it in each reader's answer: the
// guestbook, the club board, the club list and the club home, a visited diary with its photo
// cards, a visited room and the ambassador feed. One table per reader: markup, control
// characters and 200,000 characters are kept as the texts they are; an entry without its id
// (not digits, missing, none above 0) is left out, with the reader's one line for all it left
// out beside the tolerant reader's line for each number that did not read; an answer nested
// 10,000 deep or of 8 MiB cut short leaves what the client held as it was, with the request's
// error lines and the error notice. A room of 100,000 props loads, and soon.

#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include <boost/json.hpp>

#include "brandzone/ambassador/AmbassadorFeed.h"
#include "engine/json_record.h"
#include "hostile_fixture.h"
#include "net/eClubListTab.h"
#include "player/state/brandzone/AmbassadorRecords.h"
#include "player/state/club/ClubRecords.h"
#include "player/state/room/MyspacePageData.h"
#include "player/state/room/MyspaceRecords.h"
#include "player/state/room/MyspaceVisitData.h"

namespace playertest {
namespace {

namespace json = boost::json;
using namespace std::chrono_literals;

// Sends each reader's request, answers it with a body built in the test, and compares what the
// client then holds. A test brings three parts: rows with a body and a check, a `load` that sends
// one request and stores its result, and a `held` that returns a comparable copy of that result.
// RunTable adds two bodies that do not parse and loads a good answer before every row, so that no
// row depends on the one before. The small builders take ids as json::value, which lets a row put
// a number, a text or null in the same place.
constexpr const char* kRosa = "2024030100005";
// Rosa owns the visited guestbook, diary and room; Juno writes the articles, board lines and feed
// posts.
constexpr const char* kJuno = "2024030100006";
constexpr int kClub = 7;

// Code 0 marks the answer as a success, so whatever a reader refuses is refused for the content of
// msg.
std::string Envelope(json::value msg) {
    return json::serialize(json::object{{"code", 0}, {"msg", std::move(msg)}});
}

// One row: the input, the answer that brings it, what the reader kept (none for an answer that
// does not read) and the warning and error lines it wrote, a fragment of each.
struct Row {
    // Shown by SCOPED_TRACE, so a failure names its row.
    std::string what;
    std::string body;
    // Empty for an answer that does not read; RunTable picks its branch by this.
    std::function<void()> check;
    // A fragment is listed once for each line expected, so the same text can stand here several
    // times.
    std::vector<std::string> lines;
};

// The rows of the texts: each hostile text in the answer `bodyOf` makes of it, kept as it is.
std::vector<Row> TextRows(const std::function<std::string(const std::string&)>& bodyOf,
                          const std::function<void(const std::string&)>& kept) {
    std::vector<Row> rows;
    const char* kinds[] = {"markup", "control characters", "200,000 characters"};
    // The length of 10 counts a, NUL, b, ESC, [, 2, J, CR, LF and tab. Without it the text would
    // end at the NUL, after one character. The character added behind it is the right-to-left
    // override.
    const std::vector<std::string> texts = {"<b>[ff0000]{0}</b> %s %n <script>alert(1)</script>",
                                            std::string("a\0b\x1b[2J\r\n\t", 10) + "\u202e",
                                            std::string(200000, 'w')};
    for (size_t i = 0; i < texts.size(); ++i) {
        const std::string text = texts[i];
        // `kept` and `text` are captured by value, because the check runs in RunTable, after this
        // function's locals are gone. The empty list says that a hostile text is no reason for a
        // line.
        rows.push_back(Row{kinds[i], bodyOf(text), [kept, text] { kept(text); }, {}});
    }
    return rows;
}

// Held can be any copyable type with ==. A `load` must leave its stored result alone when nothing
// was delivered, since that is what the unreadable rows compare.
class HostileReaders : public HostileAnswers {
protected:
    // Every row after the good answer `good`: a row that reads is checked and writes its lines and
    // no notice; one that does not leaves what `held` shows as the good answer left it, with the
    // notice and the request's lines.
    template <class Held>
    void RunTable(std::vector<Row> rows, const std::string& good,
                  const std::function<void(std::string)>& load, const std::function<Held()>& held) {
        // These two rows have no check, which sends them into the branch for answers that do not
        // read.
        rows.push_back(Row{"nested 10,000 deep", Nested(R"({"code":0,"msg":{"list":)", "}}"), {}, {}});
        rows.push_back(Row{"8 MiB, cut short", CutShort(), {}, {}});
        for (const Row& row : rows) {
            SCOPED_TRACE(row.what);
            // Loading the good answer again replaces what the previous row left and gives this row
            // a known state to keep.
            load(good);
            ASSERT_EQ(Notice(), nullptr);
            // A copy, taken before the row's answer can change what is held.
            const Held before = held();
            // Taken after the good answer, so lines written while that one loaded are not counted
            // against the row.
            const std::size_t from = lines.size();
            load(row.body);
            if (!row.check) {
                EXPECT_TRUE(held() == before) << "what the client held is kept";
                EXPECT_NE(Notice(), nullptr) << "the player hears of it";
                EXPECT_FALSE(LinesSince(from).empty()) << "nothing said why";
                // The next round asserts that no notice is up once its good answer is loaded, so
                // this one has to be closed.
                CloseNotice();
                continue;
            }
            // A fatal assertion inside a check returns from the check alone; the lines and the
            // notice are still compared, and the later rows still run.
            row.check();
            // Compared after the check, so that lines written by code the check calls count too.
            ExpectLines(from, row.lines, row.what);
            EXPECT_EQ(Notice(), nullptr);
        }
    }
};

// ---- the guestbook ----

json::object Article(json::value ridx, json::value writer, std::string_view body,
                     std::string_view nickname = "Juno") {
    return {{"ridx", std::move(ridx)}, {"userid", std::move(writer)}, {"bodytext", body},
            {"reg_dt", "2026-06-01 12:00:00"}, {"nickname", nickname}, {"using_album", 0},
            {"using_entitle_id", 0}, {"using_name_tag", 0}};
}
std::string Timeline(json::array articles) {
    return Envelope(json::object{{"user_id", kRosa}, {"articlelist", std::move(articles)}});
}

// Two ids decide whether an article stays, its own number and its writer's account id, and a bad
// one of either kind drops the whole article.
TEST_F(HostileReaders, TheGuestbook) {
    // Declared outside the lambdas, as load, the checks and the final comparison share it by
    // reference.
    ResponseGetTimeLine held;
    const auto load = [&](std::string body) {
        Results reply;
        Answer("GET", std::string("/v2/myspace/timeline/") + kRosa, std::move(body),
               [](NetworkManager::ParamCallBack callback) {
                   NetworkManager::Instance().RequestMyspaceGuestbook(kRosa, std::move(callback));
               },
               reply);
        // The first value says whether the answer read, and the record behind it is touched only
        // when that is true. Otherwise `held` keeps the earlier guestbook.
        if (const bool* read = reply.At<bool>(0); read != nullptr && *read) {
            held = *reply.At<ResponseGetTimeLine>(1);
        }
    };
    std::vector<Row> rows = TextRows(
        [](const std::string& text) { return Timeline({Article(7, kJuno, text, text)}); },
        [&held](const std::string& text) {
            ASSERT_EQ(held.articlelist.size(), 1u);
            EXPECT_EQ(held.articlelist[0].bodytext, text);
            EXPECT_EQ(held.articlelist[0].nickname, text);
        });
    // Article "12ab" and article 0 fail by their own id; 8, 9, 10 and 11 fail by their writer,
    // which is letters, null, a path and empty. That makes six left out, and 12 stays. Only the
    // article's id is read as a number, so the writer "12ab" gets no convert line.
    rows.push_back(Row{"ids that are not digits, missing or none",
                       Timeline({Article("12ab", kJuno, "a"), Article(8, "12ab", "b"),
                                 Article(9, nullptr, "c"), Article(10, "../x", "d"),
                                 Article(0, kJuno, "e"), Article(11, "", "f"),
                                 Article(12, kJuno, "kept")}),
                       [&held] {
                           ASSERT_EQ(held.articlelist.size(), 1u);
                           EXPECT_EQ(held.articlelist[0].ridx, 12);
                           EXPECT_EQ(held.articlelist[0].bodytext, "kept");
                       },
                       {"Int64Convert Fail > _str =12ab",
                        "guestbook: 6 articles without an article or writer id were left out"}});
    // The record is compared as its JSON text, which covers the owner and every article at once.
    RunTable<std::string>(std::move(rows), Timeline({Article(1, kJuno, "before")}), load,
                          [&held] { return json::serialize(engine::WriteRecord(held)); });
}

// ---- the club board ----

json::object BoardLine(json::value id, std::string_view msg, std::string_view nickname = "Juno") {
    return {{"id", std::move(id)}, {"msg_type", 1}, {"club_id", kClub},
            {"created_date", "2026-06-01 12:00:00"}, {"msg", msg}, {"user_id", kJuno},
            {"nickname", nickname}, {"type_value", ""}};
}
std::string Board(json::array board) {
    return Envelope(json::object{{"board_data", std::move(board)}});
}

// The board's callback delivers the record itself, with no flag in front of it.
TEST_F(HostileReaders, TheClubBoard) {
    RecvBoardData held;
    const auto load = [&](std::string body) {
        Results reply;
        Answer("GET", "/v1/club/board", std::move(body),
               [](NetworkManager::ParamCallBack callback) {
                   NetworkManager::Instance().RequestGetClubBoard(std::move(callback), kClub);
               },
               reply);
        // A null pointer means that no board was delivered, and the one held stays.
        if (const auto* board = reply.At<RecvBoardData>(0)) {
            held = *board;
        }
    };
    std::vector<Row> rows = TextRows(
        [](const std::string& text) { return Board({BoardLine(3, text, text)}); },
        [&held](const std::string& text) {
            ASSERT_EQ(held.board_data.size(), 1u);
            EXPECT_EQ(held.board_data[0].msg, text);
            EXPECT_EQ(held.board_data[0].nickname, text);
        });
    // Built with an id and then stripped of it, because an absent key is a different input from
    // null or 0.
    json::object missing = BoardLine(0, "e");
    missing.erase("id");
    // Left out are "12ab", null, 0, -2 and the line with no id, five in all. "12ab" and null each
    // cost a convert line, null with an empty text; the absent key and the readable 0 and -2 cost
    // none.
    rows.push_back(Row{"ids that are not digits, missing or none",
                       Board({BoardLine("12ab", "a"), BoardLine(nullptr, "b"), BoardLine(0, "c"),
                              BoardLine(-2, "d"), missing, BoardLine(5, "kept")}),
                       [&held] {
                           ASSERT_EQ(held.board_data.size(), 1u);
                           EXPECT_EQ(held.board_data[0].id, 5);
                       },
                       {"Int64Convert Fail > _str =12ab", "Int64Convert Fail > _str =",
                        "club board: 5 lines without an id were left out"}});
    RunTable<std::string>(std::move(rows), Board({BoardLine(1, "before")}), load,
                          [&held] { return json::serialize(engine::WriteRecord(held)); });
}

// ---- the club list and the club home ----

json::object Club(json::value id, std::string_view name) {
    // The name also fills the notice, so one row tests both texts.
    return {{"id", std::move(id)}, {"name", name}, {"club_notice", name}, {"level", 3},
            {"member_cnt", 4}, {"public_yn", "Y"}, {"country_id", "KR"}};
}
// Clubs, masters and hashtags come as three separate arrays. The reader joins them by club id into
// mergedData.
std::string ClubList(json::array clubs, json::array masters, json::array tags) {
    return Envelope(json::object{{"club_list", json::object{{"club_data", std::move(clubs)},
                                                            {"master_list", std::move(masters)},
                                                            {"club_hash_tag", std::move(tags)}}}});
}
json::object Master(json::value club, std::string_view nickname) {
    return {{"club_id", std::move(club)}, {"nickname", nickname}};
}
json::object Tag(json::value club) {
    return {{"club_id", std::move(club)}, {"tag_id", 1}, {"tag_type", 1}};
}

// Beyond dropping bad clubs, this checks the join: a master or hashtag with an unreadable club id
// must not end up on another club.
TEST_F(HostileReaders, TheClubList) {
    RecvGetClubSearch held;
    const auto load = [&](std::string body) {
        Results reply;
        Answer("GET", "/v1/club/search", std::move(body),
               [](NetworkManager::ParamCallBack callback) {
                   NetworkManager::Instance().RequestGetClubSearch(std::move(callback),
                                                                   eClubListTab::recommend, "");
               },
               reply);
        if (const auto* list = reply.At<RecvGetClubSearch>(0)) {
            held = *list;
        }
    };
    std::vector<Row> rows = TextRows(
        [](const std::string& text) {
            return ClubList({Club(kClub, text)}, {Master(kClub, text)}, {Tag(kClub)});
        },
        [&held](const std::string& text) {
            ASSERT_EQ(held.mergedData.size(), 1u);
            const ServerClubMergedData& club = held.mergedData.at(kClub);
            EXPECT_EQ(club.detail.name, text);
            EXPECT_EQ(club.detail.club_notice, text);
            // Fatal, since a club may have no master and the next line dereferences it.
            ASSERT_TRUE(club.master);
            EXPECT_EQ(club.master->nickname, text);
        });
    json::object missing = Club(0, "d");
    missing.erase("id");
    rows.push_back(Row{
        "ids that are not digits, missing or none",
        ClubList({Club("12ab", "a"), Club(0, "b"), Club(-1, "c"), missing, Club(kClub, "kept")},
                 {Master("12ab", "m"), Master(kClub, "Mina")}, {Tag("12ab"), Tag(kClub)}),
        [&held] {
            // Of five clubs, "12ab", 0, -1 and the one without an id go. The good club keeps its
            // own master and one hashtag; those sent with "12ab" are attached to nothing.
            ASSERT_EQ(held.mergedData.size(), 1u);
            const ServerClubMergedData& club = held.mergedData.at(kClub);
            EXPECT_EQ(club.detail.name, "kept");
            ASSERT_TRUE(club.master);
            EXPECT_EQ(club.master->nickname, "Mina");
            EXPECT_EQ(club.hashTag.size(), 1u);
        },
        // The club's id, its master's and its hashtag's each did not read.
        {"IntConvert Fail > _str  = 12ab", "IntConvert Fail > _str  = 12ab",
         "IntConvert Fail > _str  = 12ab", "club list: 4 clubs without a club id were left out"}});
    // Comparing the ids is enough here: the good answer holds club 1 alone, while the rows that
    // read hold club 7.
    RunTable<std::vector<int>>(std::move(rows), ClubList({Club(1, "before")}, {}, {}), load, [&held] {
        std::vector<int> ids;
        for (const auto& [id, club] : held.mergedData) {
            ids.push_back(id);
        }
        return ids;
    });
}

// Here club_data is a single object, where the club list sends an array.
std::string ClubHome(json::object club, std::string_view master = "Mina") {
    return Envelope(json::object{{"club_data", std::move(club)},
                                 {"master_list", json::array{Master(kClub, master)}},
                                 {"club_hash_tag", json::array{}},
                                 {"last_club_chat_time", ""}});
}

TEST_F(HostileReaders, TheClubHome) {
    // Nothing is taken from `reply`, as the request itself stores the club in Data().
    const auto load = [&](std::string body) {
        Results reply;
        Answer("GET", "/v1/club", std::move(body),
               [](NetworkManager::ParamCallBack callback) {
                   NetworkManager::Instance().RequestGetClub(std::move(callback), kClub);
               },
               reply);
    };
    // Returns a copy, so the state that RunTable remembers does not change with the next answer.
    const auto stored = [] { return Data().serverClubData; };
    std::vector<Row> rows = TextRows(
        [](const std::string& text) { return ClubHome(Club(kClub, text), text); },
        [](const std::string& text) {
            EXPECT_EQ(Data().serverClubData.detail.id, kClub);
            EXPECT_EQ(Data().serverClubData.detail.name, text);
            EXPECT_EQ(Data().serverClubData.detail.club_notice, text);
            ASSERT_TRUE(Data().serverClubData.master);
            EXPECT_EQ(Data().serverClubData.master->nickname, text);
        });
    // An answer without its club's id is not kept: the club held stays.
    ServerClubMergedData before;
    // Captured by reference, because `before` gets its value further down, ahead of RunTable
    // calling this check.
    const auto keptBefore = [&before] { EXPECT_TRUE(Data().serverClubData == before); };
    json::object missing = Club(0, "b");
    missing.erase("id");
    // The three rows differ in their lines: "12ab" fails to convert first and so writes one more
    // than the missing id and the 0.
    for (auto& [what, club, written] :
         std::vector<std::tuple<std::string, json::object, std::vector<std::string>>>{
             {"an id that is not digits", Club("12ab", "a"),
              {"IntConvert Fail > _str  = 12ab", "club: an answer without a club id was not kept"}},
             {"a missing id", missing, {"club: an answer without a club id was not kept"}},
             {"an id of 0", Club(0, "c"), {"club: an answer without a club id was not kept"}}}) {
        // These answers parse, so they take the branch with a check: the held club stays, as with
        // an unreadable answer, but a line is written and the player gets no notice.
        rows.push_back(Row{what, ClubHome(club), keptBefore, written});
    }
    const std::string good = ClubHome(Club(kClub, "before"));
    // Loaded once ahead of the table to fill `before`. RunTable loads the same text before each
    // row, so the comparison stays valid.
    load(good);
    before = Data().serverClubData;
    // Guards the comparison: had the good answer not been stored, the rows would compare one empty
    // club with another.
    ASSERT_EQ(before.detail.name, "before");
    RunTable<ServerClubMergedData>(std::move(rows), good, load, stored);
}

// ---- a visited diary and its photo cards ----

json::object DiaryPage(json::value id) {
    return {{"id", std::move(id)}, {"page_type", 1}, {"page_frame_id", 1},
            {"created_date", "2026-06-01 12:00:00"}};
}
// The page is a json::value so that a card can name a page by text or by a number that no page
// has.
json::object Card(int id, json::value page) {
    return {{"id", id}, {"page_id", std::move(page)}, {"type", 1}, {"deco_id", 5}};
}
std::string Diary(json::array pages, json::array cards, std::string_view answer = "yes",
                  std::string_view nickname = "Rosa") {
    // Each page that has an id gets one answer carrying the same id. A page id that does not read
    // is therefore met twice, once in the page and once in its answer.
    json::array answers;
    for (const json::value& page : pages) {
        if (const json::value* id = page.as_object().if_contains("id")) {
            answers.push_back(json::object{{"page_id", *id}, {"question_id", 1}, {"answer", answer}});
        }
    }
    // The pages are moved into the message here, after the loop above has read their ids.
    return Envelope(json::object{
        {"user_diary_data", json::object{{"user_id", 2024030100005}, {"follow_cnt", 2}}},
        {"user_follower_cnt", 2},
        {"target_nickname",
         json::object{{"user_data_list",
                       json::array{json::object{{"user_id", 2024030100005}, {"nickname", nickname}}}}}},
        {"user_diary_page_data", std::move(pages)},
        {"user_diary_answer_data", std::move(answers)},
        {"user_diary_style_obj_data", std::move(cards)}});
}

TEST_F(HostileReaders, AVisitedDiaryAndItsPhotoCards) {
    const auto load = [&](std::string body) {
        Results reply;
        Answer("GET", "/v1/diary/user", std::move(body),
               [](NetworkManager::ParamCallBack callback) {
                   NetworkManager::Instance().RequestDiaryUserData(kRosa, 1, 0, std::move(callback));
               },
               reply);
        // The request hands over the answer's text, and the test passes it on as the friend's
        // diary. When the callback was not called nothing is parsed, so the diary held stays.
        if (reply.called) {
            Data().InitServerDiaryData(json::parse(reply.TextAt(0)), true);
        }
    };
    // A copy from before the first row, to show that visiting someone never writes to the player's
    // own diary.
    const ServerUserDiaryData own = Data().serverUserDiaryData;
    std::vector<Row> rows = TextRows(
        [](const std::string& text) { return Diary({DiaryPage(41)}, {Card(1, 41)}, text, text); },
        [&own](const std::string& text) {
            const ServerUserDiaryData& diary = Data().serverOtherDiaryData;
            ASSERT_EQ(diary.diaryDetailDataList.size(), 1u);
            const DiaryPageDetailData& page = diary.diaryDetailDataList[0];
            // The answer reaches its page by page id, and the nickname comes from the separate
            // target_nickname list.
            ASSERT_EQ(page.answerList.size(), 1u);
            EXPECT_EQ(page.answerList[0], text);
            EXPECT_EQ(page.nickName, text);
            EXPECT_EQ(page.style_object_list.size(), 1u);
            EXPECT_TRUE(Data().serverUserDiaryData == own) << "the player's own diary is not touched";
        });
    // This page gets no answer either, since Diary skips pages without the key.
    json::object missing = DiaryPage(0);
    missing.erase("id");
    rows.push_back(Row{
        "ids that are not digits, missing or none",
        Diary({DiaryPage("12ab"), DiaryPage(nullptr), DiaryPage(-3), missing, DiaryPage(41)},
              {Card(1, 41), Card(2, "x"), Card(3, 999), Card(4, 0)}),
        [&own] {
            // Four pages go: "12ab", null, -3 and the one with no id. Of the cards only the first
            // names page 41; "x", 999 and 0 match no page that was kept.
            const ServerUserDiaryData& diary = Data().serverOtherDiaryData;
            ASSERT_EQ(diary.diaryDetailDataList.size(), 1u);
            const DiaryPageDetailData& page = diary.diaryDetailDataList[0];
            EXPECT_EQ(page.pageID, 41);
            // The pages carry no author themselves, so this id has to come from the diary's own
            // data.
            EXPECT_EQ(page.userID, 2024030100005);
            ASSERT_EQ(page.style_object_list.size(), 1u) << "a card of no page sent goes with none";
            EXPECT_EQ(page.style_object_list[0].id, 1);
            EXPECT_TRUE(Data().serverUserDiaryData == own);
        },
        // The pages' ids, their answers' page ids and a card's page id that did not read; a card
        // of no page is left out with its page, without a word of its own.
        {"IntConvert Fail > _str  = 12ab", "IntConvert Fail > _str  = 12ab",
         "IntConvert Fail > _str  = x", "IntConvert Fail > _str  = ", "IntConvert Fail > _str  = ",
         "diary: 4 pages without a page or author id were left out"}});
    // The whole visited diary is compared by ==, as a copy from Data().
    RunTable<ServerUserDiaryData>(std::move(rows), Diary({DiaryPage(1)}, {}), load,
                                  [] { return Data().serverOtherDiaryData; });
}

// ---- a visited room ----

constexpr int kSofa = 30001;
constexpr int kWall = 32001;
constexpr int kFigure = 36001;
// SetUp gives this id no table row, so its props have to be set aside.
constexpr int kUnknown = 99999;

json::object Prop(std::int64_t guid, json::value propId, int layer,
                  std::string_view owner = kRosa) {
    // The owner is a text and Rosa by default; a row changes it to test a figure whose owner is no
    // account.
    return {{"guid", guid}, {"prop_id", std::move(propId)}, {"pos_x", 0}, {"pos_y", 0},
            {"scale", 1}, {"rotate", 0}, {"flip", false}, {"layer", layer},
            {"owner_user_id", owner}};
}
std::string Visit(json::array props, std::string_view nick = "Rosa") {
    return Envelope(json::object{{"user_id", kRosa}, {"nick", nick}, {"isFriend", false},
                                 {"score", 4}, {"placed_prop_list", std::move(props)}});
}

// Adds a second stage to the readers: a visit's answer is first read, then loaded as a room over
// several frames, and only a finished load counts as held.
class HostileRoom : public HostileReaders {
protected:
    // The prop table is emptied and given three rows, so that which props are known depends on
    // this test alone. The base class has to be set up first.
    void SetUp() override {
        HostileReaders::SetUp();
        Tables().myspacePropDic.clear();
        Tables().myspaceInitialDic.clear();
        for (const auto& [id, type] : {std::pair{kSofa, ePropType::Furniture},
                                       std::pair{kWall, ePropType::Wall},
                                       std::pair{kFigure, ePropType::OwnerCharacter}}) {
            // operator[] creates the row, and the id is then written into it as well.
            TableManager::MyspaceProp& row = Tables().myspacePropDic[id];
            row.id = id;
            row.prop_type = static_cast<int>(type);
            row.cost = 1;
        }
    }

    // The visit's answer as the friend page takes it: its room, loaded.
    std::shared_ptr<UIMyspacePageData::InteriorData> room;
    void Load(std::string body) {
        Results reply;
        Answer("GET", std::string("/v2/myspace/visit/") + kRosa, std::move(body),
               [](NetworkManager::ParamCallBack callback) {
                   NetworkManager::Instance().RequestMyspaceVisitRoom(kRosa, std::move(callback));
               },
               reply);
        const bool* read = reply.At<bool>(0);
        // Returning here leaves `room` as it was, which the unreadable rows rely on.
        if (read == nullptr || !*read) {
            return;
        }
        auto visited = InteriorDataForVisitRoom(*reply.At<ServerResponseVisitRoomSpace>(1));
        AsyncTask<Unit> load = visited->LoadData({});
        // The load goes on while frames run. The limit of 10 seconds also bounds the row of
        // 100,000 props.
        ASSERT_TRUE(RunUntil([&load] { return load.IsDone(); }, 10s)) << "the load ends";
        ASSERT_TRUE(load.IsCompleted());
        // Assigned last, so a load that fails or does not end leaves the earlier room in place.
        room = visited;
    }
    // What the room holds: its owner, name and the guids of its layers.
    std::vector<std::string> Held() const {
        // Empty while no room has been loaded. The guids follow the order of the layers, so a
        // changed order shows as well as a lost prop.
        std::vector<std::string> held;
        if (room) {
            held = {room->owner_id, room->nick};
            for (const auto& prop : room->layablePropList) {
                held.push_back(std::to_string(prop.guid));
            }
        }
        return held;
    }
};

TEST_F(HostileRoom, AVisitedRoom) {
    std::vector<Row> rows = TextRows(
        [](const std::string& text) { return Visit({Prop(1, kSofa, 1)}, text); },
        [this](const std::string& text) {
            ASSERT_TRUE(room);
            EXPECT_EQ(room->nick, text);
            EXPECT_EQ(room->layablePropList.size(), 1u);
        });
    // Prop 1 has an unreadable id, which becomes 0 and finds no table row. Prop 2 is a plain sofa.
    // Prop 3 is a figure that stays in the room although its owner is no account.
    rows.push_back(Row{"prop and owner ids that are not digits",
                       Visit({Prop(1, "x", 1), Prop(2, kSofa, 2), Prop(3, kFigure, 3, "../x")}),
                       [this] {
                           ASSERT_TRUE(room);
                           ASSERT_EQ(room->unknownPropList.size(), 1u) << "set aside, not drawn";
                           EXPECT_EQ(room->unknownPropList[0].guid, 1);
                           EXPECT_EQ(room->layablePropList.size(), 2u);
                           // Holds only because the rows before this one, and the good visit,
                           // place no figures.
                           EXPECT_TRUE(Received("/v1/profile").empty())
                               << "no figure's look is asked of an owner that is no player";
                       },
                       // The prop's id that did not read, the prop of no row set aside, and the
                       // figure's owner the look is not asked of.
                       {"IntConvert Fail > _str  = x", "placed prop without a table row : 0 (guid 1)",
                        "a figure's owner is no account, its look kept : guid 3"}});
    // 100,000 props: furniture, props of no row, the owner's figures and walls.
    json::array many;
    // Reserved up front, so the array does not grow again and again while it is filled.
    many.reserve(100000);
    for (int i = 0; i < 100000; ++i) {
        // The four kinds take turns, which gives 25,000 of each. The first prop without a row is i
        // = 1, guid 1001, and the other 24,999 are counted on the same line.
        const int kinds[] = {kSofa, kUnknown, kFigure, kWall};
        many.push_back(Prop(1000 + i, kinds[i % 4], i % 50));
    }
    rows.push_back(Row{"100,000 props", Visit(std::move(many)),
                       [this] {
                           ASSERT_TRUE(room);
                           EXPECT_TRUE(room->split);
                           // The 25,000 sofas and the 25,000 figures; walls are not layered.
                           EXPECT_EQ(room->layablePropList.size(), 50000u);
                           // The layers sent run from 0 to 49 and repeat. The load numbers them
                           // anew, and the front one gets 50,000, the count of layered props.
                           EXPECT_EQ(room->layablePropList.front().layer, 50000);
                           EXPECT_EQ(room->unknownPropList.size(), 25000u);
                           EXPECT_TRUE(room->wallProp) << "the first wall, the rest dropped";
                           // The 25,000 figures all belong to Rosa, so one request has to serve
                           // them all.
                           EXPECT_EQ(Received("/v1/profile").size(), 1u) << "one owner, asked once";
                       },
                       {"placed prop without a table row : 99999 (guid 1001) and 24999 more"}});
    // The good room holds the guid 1 under the name "before", so a room replaced by an unreadable
    // answer would show.
    RunTable<std::vector<std::string>>(std::move(rows), Visit({Prop(1, kSofa, 1)}, "before"),
                                       [this](std::string body) { Load(std::move(body)); },
                                       [this] { return Held(); });
}

// ---- the ambassador feed ----

json::object Post(json::value id, json::value owner, std::string_view nickname = "Juno") {
    // The owner is a separate json::value, as a post needs both a readable id of its own and an
    // owner's account id.
    return {{"id", std::move(id)}, {"user_id", std::move(owner)}, {"nickname", nickname},
            {"brand_id", 1}, {"reg_day_index", 1}, {"reg_time", "2026-07-12 09:00:00"}};
}
// Owners and objects may be left out; a post is then sent without the records that would be joined
// to it.
std::string Feed(json::array posts, json::array owners = {}, json::array objects = {}) {
    return Envelope(json::object{{"feed_cloth_data", json::array{}},
                                 {"feed_cloth_object_data", std::move(objects)},
                                 {"user_feed_data", std::move(posts)},
                                 {"user_set_data", json::array{}},
                                 {"user_data", std::move(owners)}});
}

// The page is kept as it was delivered, and the checks look at it through AmbassadorFeed::Read,
// which joins posts, owners and objects.
TEST_F(HostileReaders, TheAmbassadorFeed) {
    RecvAmbOtherUserFeedData held;
    const auto load = [&](std::string body) {
        Results reply;
        Answer("GET", "/v1/amb/feed", std::move(body),
               [](NetworkManager::ParamCallBack callback) {
                   NetworkManager::Instance().RequestGetAmbassadorFeed({}, std::move(callback));
               },
               reply);
        // Without a delivered page `held` stays, so an unreadable answer cannot empty the feed.
        if (const auto* page = reply.At<RecvAmbOtherUserFeedData>(0)) {
            held = *page;
        }
    };
    std::vector<Row> rows = TextRows(
        [](const std::string& text) {
            // The owner's record is tied to the post by user_id and the object by feed_id 9100, so
            // the text has to survive in two places.
            return Feed({Post(9100, kJuno, text)},
                        {json::object{{"user_id", kJuno}, {"nickname", text}}},
                        {json::object{{"feed_id", 9100}, {"deco_id", 3}}});
        },
        [&held](const std::string& text) {
            // Read again from `held` in each check, so the joined posts always belong to the row's
            // own answer.
            const std::vector<AmbassadorFeed::Post> posts = AmbassadorFeed::Read(held);
            ASSERT_EQ(posts.size(), 1u);
            EXPECT_EQ(posts[0].entry.nickname, text);
            EXPECT_EQ(posts[0].owner.nickname, text);
            EXPECT_EQ(posts[0].objects.size(), 1u);
        });
    // Five go: the ids "12ab" and 0, and the owners "12ab", null and "../x". Only a post's own id
    // is read as a number, so there is a single convert line.
    rows.push_back(Row{"ids that are not digits, missing or none",
                       Feed({Post("12ab", kJuno), Post(9101, "12ab"), Post(9102, nullptr),
                             Post(9103, "../x"), Post(0, kJuno), Post(9105, kJuno, "kept")}),
                       [&held] {
                           const std::vector<AmbassadorFeed::Post> posts = AmbassadorFeed::Read(held);
                           // The post that stays has no owner's record in this answer, which is no
                           // reason to drop it.
                           ASSERT_EQ(posts.size(), 1u);
                           EXPECT_EQ(posts[0].entry.id, 9105);
                           EXPECT_EQ(posts[0].entry.nickname, "kept");
                       },
                       {"IntConvert Fail > _str  = 12ab",
                        "feed: 5 posts without a post or owner id were left out"}});
    // The page itself is compared, not the joined posts, so a change in a list that Read does not
    // show would be seen too.
    RunTable<RecvAmbOtherUserFeedData>(std::move(rows), Feed({Post(1, kJuno, "before")}), load,
                                       [&held] { return held; });
}

}  // namespace
}  // namespace playertest
