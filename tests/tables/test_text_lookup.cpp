/*
 * Loads text tables and checks what a key lookup gives back. A test picks a language, writes a
 * table or takes the sample content, runs the loader to its end, and then reads the texts through
 * GetString, the dictionaries or the log. The language must be set before the load, because the
 * load picks the column; the scene must be set before GetString, because it decides which table is
 * asked. The Korean texts in FirebaseLogManager are state shared between tests, so tests that
 * check their full order or number clear them first.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <boost/json.hpp>
#include <set>
#include <string>
#include <unordered_map>
#include <vector>

#include "runway/content_dir.h"
#include "analytics/FirebaseLogManager.h"
#include "core/GameManager.h"
#include "core/SceneBase.h"
#include "engine/assets.h"
#include "tables_fixture.h"

namespace tablestest {
namespace {

// A scene of the test's own, of any kind.
class TestScene : public SceneBase {
public:
    // Writes the kind into the base class's field first and registers the scene second, so whoever
    // asks GameManager for the current scene finds the kind already in place.
    void SetType(eSceneType type) {
        m_eCurScene = type;
        GameManager::Instance().SetCurScene(this);
    }
};

using ClubData = TableManager::ClubData;

// Tests that go through GetString need UseLanguage, a load and EnterScene; those that read
// languageDataDic directly can leave the scene out.
class TextLookup : public TablesTest {
protected:
    void EnterScene(eSceneType type) {
        // The scene object is made once, and later calls just change its kind. The pointer is not
        // reset when a test destroys the owner, so EnterScene must not be called after that in the
        // same test.
        if (scene == nullptr) {
            scene = engine::GameObject::Create("Scene")->AddComponent<TestScene>();
        }
        scene->SetType(type);
    }

    void UseLanguage(eLanguageType language) { GameManager::Instance().language = language; }

    // Overwrites the file and runs its loader to the end, so the checks can follow at once and a
    // second call in one test acts as a reload.
    void LoadLanguageTable(std::string_view text) {
        WriteTable("language_data.json", text);
        RunToEnd(Tables().MakeLoader("language_data.json"));
    }

    // The sample content's text table, as the download stores it.
    void LoadSampleLanguageTable() {
        const fs::path sample = fs::path(RUNWAY_CONTENT_DIR) / "Tables" / "language" /
                                "language_data" / "language_data.json";
        const std::string text = ReadBytes(sample);
        // A fatal assertion leaves just this helper: with an empty sample nothing is loaded, and
        // the calling test goes on to fail at its lookups.
        ASSERT_FALSE(text.empty());
        LoadLanguageTable(text);
    }

    // Null until the first EnterScene. The component belongs to its game object, so the fixture
    // does not delete it.
    TestScene* scene = nullptr;
};

// The expected text holds a real line break, so a table text whose break spelling was left
// unconverted would not match.
struct LanguageCase {
    eLanguageType language;
    const char* exitText;
};

class SampleTexts : public TextLookup, public ::testing::WithParamInterface<LanguageCase> {};

TEST_P(SampleTexts, GivesTheLanguagesTextWithLineBreaks) {
    UseLanguage(GetParam().language);
    LoadSampleLanguageTable();
    EnterScene(eSceneType::MainLobby);
    EXPECT_EQ(Tables().GetString("txt_exit_popup"), GetParam().exitText);
    EXPECT_FALSE(Tables().GetString("common_confirm").empty());
    // An unknown key gives the empty text, not the key itself and not an exception.
    EXPECT_EQ(Tables().GetString("no_such_key"), "");
}

INSTANTIATE_TEST_SUITE_P(
    Languages, SampleTexts,
    ::testing::Values(
        LanguageCase{eLanguageType::EN, "Do you want to quit the game?\nYour progress is saved."},
        LanguageCase{eLanguageType::KR, "게임을 종료하시겠습니까?\n진행 상황은 저장됩니다."},
        LanguageCase{eLanguageType::JP, "ゲームを終了しますか？\n進行状況は保存されます。"},
        LanguageCase{eLanguageType::SC, "要退出游戏吗？\n进度已保存。"},
        LanguageCase{eLanguageType::TC, "要退出遊戲嗎？\n進度已保存。"}),
    [](const auto& info) {
        // The language's name becomes the last part of the test name, such as EN. A value without
        // a described name would give "?", which googletest does not accept in a test name.
        return std::string(boost::describe::enum_to_string(info.param.language, "?"));
    });

// The two tables hold different keys, so a lookup that went to the wrong table shows up as an
// empty text. Login and Intro read the built-in table, MainLobby the downloaded one.
TEST_F(TextLookup, EachSceneReadsItsOwnTable) {
    UseLanguage(eLanguageType::EN);
    // Filled by hand, so this test does not depend on the built-in resource file.
    Tables().systemLanguageDataDic = {{"built_in", "from the app"}};
    LoadLanguageTable(R"([{"key": "downloaded", "EN": "from the host"}])");

    EnterScene(eSceneType::Login);
    EXPECT_EQ(Tables().GetString("built_in"), "from the app");
    EXPECT_EQ(Tables().GetString("downloaded"), "");
    EnterScene(eSceneType::Intro);
    EXPECT_EQ(Tables().GetString("built_in"), "from the app");
    EnterScene(eSceneType::MainLobby);
    EXPECT_EQ(Tables().GetString("downloaded"), "from the host");
    EXPECT_EQ(Tables().GetString("built_in"), "");
    // Opening gets nothing from the downloaded table, although that table is still loaded.
    EnterScene(eSceneType::Opening);
    EXPECT_EQ(Tables().GetString("downloaded"), "");

    // The owner is destroyed and one frame is run, so that the scene is gone before the last
    // lookup. The table still holds the key; the empty text comes from the lack of a scene.
    engine::Destroy(scene->Owner());
    engine.RunFrames(1);
    EXPECT_EQ(Tables().GetString("downloaded"), "");  // no live scene
}

// Inside the raw string, "A/nB" is a slash and an n, while "A\\nB" is JSON for a backslash and an
// n. Both pairs turn into one line break. A slash or backslash before another character, or at the
// end of the text, stays: a/b\c/ reads back unchanged.
TEST_F(TextLookup, BothLineBreakSpellingsBecomeLineBreaks) {
    UseLanguage(eLanguageType::EN);
    LoadLanguageTable(R"([{"key": "slash", "EN": "A/nB"}, {"key": "backslash", "EN": "A\\nB"},
                          {"key": "lone", "EN": "a/b\\c/"}])");
    EnterScene(eSceneType::MainLobby);
    EXPECT_EQ(Tables().GetString("slash"), "A\nB");
    EXPECT_EQ(Tables().GetString("backslash"), "A\nB");
    EXPECT_EQ(Tables().GetString("lone"), "a/b\\c/");
}

TEST_F(TextLookup, DownloadedTableKeepsTheFirstRowAndCopiesKoreanTexts) {
    UseLanguage(eLanguageType::KR);
    // The analytics' Korean texts outlive a test: a table loaded before would count here.
    FirebaseLogManager::Instance().korStringDic.clear();
    // Five rows leave three keys: the second "a" loses to the first, the row without a key is
    // dropped, and "c" stays with an empty text because it has no KR member.
    LoadLanguageTable(R"([
        {"key": "a", "EN": "first", "KR": "첫째"},
        {"key": "a", "EN": "second", "KR": "둘째"},
        {"key": "b", "EN": "no korean", "KR": ""},
        {"EN": "no key"},
        {"key": "c", "EN": "missing"}
    ])");
    EXPECT_EQ(Tables().languageDataDic.at("a"), "첫째");
    EXPECT_EQ(Tables().languageDataDic.at("b"), "");
    EXPECT_EQ(Tables().languageDataDic.at("c"), "");
    EXPECT_EQ(Tables().languageDataDic.size(), 3u);
    // A repeated key is passed over without a message.
    EXPECT_FALSE(LoggedPart("Same Key Error"));

    const auto& korean = FirebaseLogManager::Instance().korStringDic;
    // Just "a" has a Korean text that is not empty, so it alone is copied and the logged size is
    // 1. An empty text must not take a place here, or a later row could not supply it.
    EXPECT_EQ(korean.at("a"), "첫째");
    EXPECT_EQ(korean.count("b"), 0u);
    EXPECT_TRUE(Logged("[TableManager] [FBLog] KR language dic loaded size : 1"));
}

// The rows are read straight from the text, not from its tree, and must read as the tree gives
// them: scalars as their text, containers as the empty text, the last of a repeated member, only
// the top array's objects as rows.
TEST_F(TextLookup, RowsReadAsTheirTreeWouldGiveThem) {
    UseLanguage(eLanguageType::EN);
    LoadLanguageTable(R"([
        {"key": 12, "EN": 3.5, "KR": true},
        {"key": null, "EN": "skipped"},
        {"key": "container", "EN": {"EN": "no"}, "KR": ["no"]},
        {"key": "escaped", "EN": "a\"b\\\u00e9\/"},
        {"key": "twice", "EN": "old", "EN": "new"},
        "not a row", 7, [{"key": "nested", "EN": "no"}],
        {"key": "deep", "x": {"key": "inner", "EN": "no"}, "EN": "kept"}
    ])");
    // The row with the null key is missing, as are the bare string, the number and the row inside
    // the nested array. For "deep" the inner object's members do not leak into the outer row.
    // TextTable compares by content, so the order here does not matter.
    const TextTable expected = {{"12", "3.5"},
                                {"container", ""},
                                {"escaped", "a\"b\\\u00e9/"},
                                {"twice", "new"},
                                {"deep", "kept"}};
    EXPECT_EQ(Tables().languageDataDic, expected);
    const auto& korean = FirebaseLogManager::Instance().korStringDic;
    // A boolean reads as True with a capital letter, not as JSON spells it.
    EXPECT_EQ(korean.at("12"), "True");
    EXPECT_EQ(korean.count("container"), 0u);
    // Exactly one message is expected, for the null key. The entries that are no objects are
    // skipped as no rows at all and must not be counted as rows lacking a key.
    EXPECT_EQ(std::count_if(lines.begin(), lines.end(),
                            [](const LogLine& line) {
                                return line.text ==
                                       "[TableManager] language_data.json has a row without a key";
                            }),
              1);

    // A damaged table reads as nothing, with the reason.
    lines.clear();
    // The first row is well formed, yet the missing value in the second empties the whole table:
    // no part of a damaged file is kept, and neither are the rows of the load before.
    LoadLanguageTable(R"([{"key": "a", "EN": "A"}, {"key": "b", "EN": }])");
    EXPECT_TRUE(Tables().languageDataDic.empty());
    EXPECT_TRUE(Logged("[TableManager] language_data.json Parsing Error."));
}

// A large table is read in pieces at once; it must read as one reading gives it, also where a
// text holds what looks like the end of a row, so that a piece begins inside a text, and where
// a key comes again in a later piece: its first row keeps the text, and its first row with a
// Korean text gives the Korean text, in that row's place.
TEST_F(TextLookup, LargeTableReadsAsOneReadingWouldGiveIt) {
    UseLanguage(eLanguageType::EN);
    // Each filler as the file writes it and as it reads.
    const std::vector<std::pair<std::string, std::string>> fillers = {
        {"plain text", "plain text"},
        {R"(a}, {\"key\": \"x\"}, {b)", R"(a}, {"key": "x"}, {b)"},
        {"}, {}, {", "}, {}, {"}};
    // The second and third fillers hold "}, {" inside a text, the very characters that part two
    // rows, so a split that looked for them without regard to quotes would cut a text in half.
    for (const auto& [written, filler] : fillers) {
        std::string text = "[";
        TextTable expected;
        std::vector<std::string> koreanOrder;
        std::set<std::string> koreanKeys;
        constexpr int kRows = 4000;  // a few hundred kilobytes
        // With 4000 rows, row 3998 is "key1" again and row 3999 is "key0" again, which leaves 3998
        // different keys. The repeats stand at the far end so that they fall in another piece than
        // the rows they repeat.
        for (int row = 0; row < kRows; ++row) {
            // The last row repeats the first one's key: the first row stays. The second row has
            // no Korean text; the row before the last repeats its key with one.
            const std::string key = row + 1 == kRows   ? "key0"
                                    : row + 2 == kRows ? "key1"
                                                       : "key" + std::to_string(row);
            const std::string number = std::to_string(row);
            const std::string korean = row == 1           ? ""
                                       : row + 2 == kRows ? "kr late"
                                                          : "kr " + number;
            text += row == 0 ? "\n" : ",\n";
            text += R"( {"key": ")" + key + R"(", "EN": "en )" + number + " " + written +
                    R"(", "KR": ")" + korean + R"("})";
            // Insert refuses a key already present, so the expected table keeps the first row of a
            // key by the same rule the loader has to follow.
            expected.Insert(key, "en " + number + " " + filler);
            // The empty text of row 1 does not claim its key. So "key1" enters the order at row
            // 3998, behind "key3997", while the repeat of "key0" adds nothing.
            if (!korean.empty() && koreanKeys.insert(key).second) {
                koreanOrder.push_back(key);
            }
        }
        text += "\n]";
        // Left uncleared, the texts of the filler before would count towards the size and hold the
        // old order.
        FirebaseLogManager::Instance().korStringDic.clear();
        lines.clear();
        LoadLanguageTable(text);

        EXPECT_EQ(Tables().languageDataDic, expected) << filler;
        const auto& korean = FirebaseLogManager::Instance().korStringDic;
        // Fatal on purpose: the comparison below takes no end for the Korean texts and would run
        // past them if they were fewer.
        ASSERT_EQ(korean.size(), koreanOrder.size()) << filler;
        EXPECT_TRUE(
            std::equal(koreanOrder.begin(), koreanOrder.end(), korean.begin(),
                       [](const std::string& key, const auto& row) { return key == row.first; }))
            << filler;
        EXPECT_EQ(korean.at("key0"), "kr 0");
        EXPECT_EQ(korean.at("key1"), "kr late");
        // Neither the repeated keys nor the row-like text may be reported as an error.
        EXPECT_EQ(ErrorCount(), 0u) << filler;
    }
}

// Bytes that are not UTF-8 read as U+FFFD, as in every table file, whether the table is read in
// one go or in pieces (the bad row is the last, in the last piece).
TEST_F(TextLookup, BytesThatAreNotUtf8ReadAsReplacementCharacters) {
    UseLanguage(eLanguageType::EN);
    // One row stands for the table read in one go, 4000 for the table read in pieces; both must
    // give the same result.
    for (const int rows : {1, 4000}) {
        // A column the language does not read may hold such bytes too, with or without a row
        // whose texts do: its rows read as ever.
        for (const bool bad : {false, true}) {
            std::string text = "[";
            for (int row = 0; row < rows; ++row) {
                const std::string number = std::to_string(row);
                // Each row can end in a comma because the "other" row always follows.
                text += R"({"key": "k)" + number + R"(", "EN": "text )" + number +
                        R"(", "KR": "k"},)";
            }
            // The stray byte sits in the JP text, which an English load does not read, while the
            // Korean text beside it is sound and must still be copied.
            text += "{\"key\": \"other\", \"EN\": \"fine\", \"JP\": \"\xFF\", \"KR\": \"좋아\"}";
            if (bad) {
                // The literal is split before the b because a hex escape takes in every hex digit
                // that follows, and b is one.
                text += ",{\"key\": \"bad\", \"EN\": \"a\xFF\xFF" "b\", \"KR\": \"\xC3\"}";
            }
            text += "]";
            FirebaseLogManager::Instance().korStringDic.clear();
            lines.clear();
            LoadLanguageTable(text);
            auto& texts = Tables().languageDataDic;
            auto& korean = FirebaseLogManager::Instance().korStringDic;
            // The numbered rows plus "other", and "bad" when present: 4000 rows give 4001 or 4002
            // texts.
            EXPECT_EQ(texts.size(), static_cast<std::size_t>(rows) + (bad ? 2 : 1)) << rows;
            EXPECT_EQ(texts.at("k0"), "text 0") << rows;
            EXPECT_EQ(texts.at("other"), "fine") << rows << bad;
            EXPECT_EQ(korean["other"], "좋아") << rows << bad;
            if (bad) {
                // Each bad byte gets a replacement character of its own, so two bytes FF become
                // two U+FFFD, written here as the UTF-8 bytes EF BF BD.
                EXPECT_EQ(texts.at("bad"), "a\xEF\xBF\xBD\xEF\xBF\xBD" "b") << rows;
                // C3 opens a two-byte character that never gets its second byte; it becomes a
                // single U+FFFD.
                EXPECT_EQ(korean["bad"], "\xEF\xBF\xBD") << rows;
            }
            // Replacing bad bytes is no error and must not be logged as one.
            EXPECT_EQ(ErrorCount(), 0u) << rows << bad;
        }
    }
}

// A second load keeps the Korean texts already known, and adds the new ones after them in the
// table's order.
TEST_F(TextLookup, ReloadKeepsKnownKoreanTextsAndAddsNewOnes) {
    UseLanguage(eLanguageType::EN);
    FirebaseLogManager::Instance().korStringDic.clear();
    LoadLanguageTable(R"([{"key": "a", "EN": "A", "KR": "가"}, {"key": "b", "EN": "B", "KR": "나"}])");
    // The second table changes the Korean texts of "a" and "b" and puts "b" last, so both a
    // replaced text and a moved row would show.
    LoadLanguageTable(R"([{"key": "a", "EN": "A2", "KR": "가2"}, {"key": "c", "EN": "C", "KR": "다"},
                          {"key": "d", "EN": "D", "KR": "라"}, {"key": "b", "EN": "B2", "KR": "나2"}])");
    // The lookup table is replaced by the reload; it is the Korean texts alone that keep their
    // first value.
    EXPECT_EQ(Tables().languageDataDic.at("a"), "A2");
    const auto& korean = FirebaseLogManager::Instance().korStringDic;
    const std::vector<std::pair<std::string, std::string>> expected = {
        {"a", "가"}, {"b", "나"}, {"c", "다"}, {"d", "라"}};
    // Given both ends, the comparison also fails when the lengths differ, so no size check is
    // needed before it.
    EXPECT_TRUE(std::equal(expected.begin(), expected.end(), korean.begin(), korean.end(),
                           [](const auto& want, const auto& row) {
                               return want.first == row.first && want.second == row.second;
                           }));
    // The logged size is the total after the load, 4, not the 2 texts it added.
    EXPECT_TRUE(Logged("[TableManager] [FBLog] KR language dic loaded size : 4"));
}

// The same in the loading pass, where the workers read a large table in pieces and keep its
// Korean texts as read for the frame to walk: the known texts keep theirs whatever the reload
// says, a repeated key keeps its first, and the new keys follow in the order the table first
// gives them, escaped texts included.
TEST_F(TextLookup, ReloadInThePassKeepsKnownKoreanTextsAndAddsNewOnes) {
    UseLanguage(eLanguageType::EN);
    FirebaseLogManager::Instance().korStringDic.clear();
    Tables().AddUsedClientTable();
    // A constant expression, so the lambda below can use it without capturing it.
    constexpr int kRows = 3000;
    const auto table = [](bool reload) {
        std::string text = "[";
        for (int row = 0; row < kRows; ++row) {
            const std::string number = std::to_string(row);
            text += row == 0 ? "\n" : ",\n";
            // True for rows 250, 750 and so on up to 2750, which makes six new keys and six
            // repeats of "k0" spread through the table.
            if (reload && row % 500 == 250) {
                // A new key among known ones, and a known key again with another text.
                text += R"({"key": "new)" + number + R"(", "EN": "n", "KR": "새\n)" + number +
                        R"("}, {"key": "k0", "EN": "again", "KR": "다시"},)";
            }
            // The reload puts a prefix before every known Korean text, so one that was wrongly
            // replaced cannot pass for the old one.
            text += R"({"key": "k)" + number + R"(", "EN": "e", "KR": ")" +
                    (reload ? "바뀐 " : "") + number + R"("})";
        }
        if (reload) {
            text += R"(, {"key": "last", "EN": "l", "KR": "끝"})";
        }
        return text + "\n]";
    };
    // Both passes go through LoadTables rather than a single file's loader, because the way the
    // workers hand over the Korean texts is what is under test.
    WriteTable("language_data.json", table(false));
    RunToEnd(Tables().LoadTables());
    WriteTable("language_data.json", table(true));
    RunToEnd(Tables().LoadTables());

    std::vector<std::pair<std::string, std::string>> expected;
    for (int row = 0; row < kRows; ++row) {
        expected.emplace_back("k" + std::to_string(row), std::to_string(row));
    }
    // The new keys follow the 3000 known ones in table order: 3000 + 6 + 1 for "last" makes 3007.
    // The \n in the table is a JSON escape and must arrive as the real line break written here.
    for (int row = 250; row < kRows; row += 500) {
        expected.emplace_back("new" + std::to_string(row), "새\n" + std::to_string(row));
    }
    expected.emplace_back("last", "끝");
    const auto& korean = FirebaseLogManager::Instance().korStringDic;
    ASSERT_EQ(korean.size(), expected.size());
    EXPECT_TRUE(std::equal(expected.begin(), expected.end(), korean.begin(), korean.end(),
                           [](const auto& want, const auto& row) {
                               return want.first == row.first && want.second == row.second;
                           }));
    // The first row of "k0" gives its text; the six later rows that say "again" lose to it.
    EXPECT_EQ(Tables().languageDataDic.at("k0"), "e");
    EXPECT_EQ(Tables().languageDataDic.at("new250"), "n");
}

TEST_F(TextLookup, WhiteSpaceAfterTheArrayIsAllowed) {
    UseLanguage(eLanguageType::EN);
    // Line ends and blanks behind the closing bracket are accepted; another character there, or a
    // blank before the opening bracket, is not.
    LoadLanguageTable("[{\"key\": \"a\", \"EN\": \"A\"}]\r\n  ");
    EXPECT_EQ(Tables().languageDataDic.at("a"), "A");
    EXPECT_FALSE(Logged("[TableManager] language_data.json Parsing Error."));
}

// An object at the top instead of an array counts as one row. It has no JP text, so the key is
// kept with an empty text and the gap is logged; the English text does not step in.
TEST_F(TextLookup, SingleRowFileReportsItsEmptyText) {
    UseLanguage(eLanguageType::JP);
    LoadLanguageTable(R"({"key": "only", "EN": "English only"})");
    EXPECT_EQ(Tables().languageDataDic.at("only"), "");
    EXPECT_TRUE(Logged("[TableManager] key : only Null or Empty Value"));
}

TEST_F(TextLookup, UnreadableTablesLeaveTheTableEmpty) {
    UseLanguage(eLanguageType::EN);
    // A row from before is put in so that an empty table proves the failed load cleared it, not
    // that nothing was ever there.
    Tables().languageDataDic = {{"stale", "from the last load"}};
    LoadLanguageTable(" [{\"key\": \"a\", \"EN\": \"A\"}]");
    EXPECT_TRUE(Tables().languageDataDic.empty());
    EXPECT_TRUE(Logged("[TableManager] language_data.json Parsing Error."));

    lines.clear();
    LoadLanguageTable("[{\"key\": \"a\", \"EN\": \"A\"}]\n;");
    EXPECT_TRUE(Tables().languageDataDic.empty());
    EXPECT_TRUE(Logged("[TableManager] language_data.json Parsing Error."));

    lines.clear();
    // Valid JSON, but a text table without rows is reported as a parsing error.
    LoadLanguageTable("[]");
    EXPECT_TRUE(Logged("[TableManager] language_data.json Parsing Error."));

    // A missing file has a message of its own, different from that of a damaged one.
    std::filesystem::remove(folder / "Table" / "language_data.json");
    RunToEnd(Tables().MakeLoader("language_data.json"));
    EXPECT_TRUE(Logged("[TableManager] language_data.json file is not exist or empty."));
}

// These methods build a key from a kind and an id, then look it up like any other text, which is
// why the lobby scene has to be entered first.
TEST_F(TextLookup, KeyBuildersNameThings) {
    UseLanguage(eLanguageType::EN);
    LoadLanguageTable(R"([
        {"key": "common_sapphire", "EN": "Sapphire"}, {"key": "common_sapphire_des", "EN": "S"},
        {"key": "wear_name_501", "EN": "Rose Blouse"}, {"key": "item_des_7", "EN": "Ribbon"},
        {"key": "brand_name_17", "EN": "Maison"}, {"key": "club_hashtag_2_3", "EN": "Casual"},
        {"key": "country_name_kr", "EN": "Korea"}, {"key": "club_mascot_step_1", "EN": "Egg"},
        {"key": "club_mascot_step_2", "EN": "Chick"}, {"key": "club_mascot_step_3", "EN": "Hen"},
        {"key": "club_emblem_get_condition_2_30", "EN": "Reach 30"},
        {"key": "skill_card_enemydes_8", "EN": "Foe"}, {"key": "vehicle_name_4", "EN": "Van"}
    ])");
    EnterScene(eSceneType::MainLobby);
    RunToEnd(Tables().LoadSystemLanguageData());  // the country table
    Tables().clientBrandDataDic[17].logo_prefab = "logo_maison";
    // The two grades are inclusive lower bounds: below 5 is step 1, from 5 step 2, from 10 step 3.
    Tables().clubData.club_mascot_grade_1 = 5;
    Tables().clubData.club_mascot_grade_2 = 10;
    // The last two numbers, 2 and 30, end the key club_emblem_get_condition_2_30 that is looked up
    // for this emblem.
    Tables().clubEmblemDataDic[3] = {3, 1, 2, 30};
    TableManager& tables = Tables();

    EXPECT_EQ(tables.GetStringName(eWealthType::total_sapphire), "Sapphire");
    // The table does hold common_sapphire_des, but it is inapp_sapphire that reads it;
    // total_sapphire has a name without a description.
    EXPECT_EQ(tables.GetStringDes(eWealthType::total_sapphire), "");
    EXPECT_EQ(tables.GetStringDes(eWealthType::inapp_sapphire), "S");
    EXPECT_EQ(tables.GetStringName(eUserItemType::wear, 501), "Rose Blouse");
    EXPECT_EQ(tables.GetStringDes(eUserItemType::item, 7), "Ribbon");
    // The kind is part of the key, so a prop numbered 501 does not get the name of wear 501.
    EXPECT_EQ(tables.GetStringName(eUserItemType::prop, 501), "");
    // With HASHTAG_MAX as the group, the answer is a brand id, so 17 leads to brand_name_17
    // instead of a hashtag key.
    EXPECT_EQ(tables.GetStringClubHashtagAnswer(ClubData::HASHTAG_MAX, 17), "Maison");
    EXPECT_EQ(tables.GetStringClubHashtagAnswer(2, 3), "Casual");
    EXPECT_EQ(tables.GetStringClubHashtagAnswer(2, 0), "");
    EXPECT_EQ(tables.GetStringBrandLogoSpriteName(17), "logo_maison");
    EXPECT_EQ(tables.GetStringBrandName(5), "");
    EXPECT_TRUE(Logged("[TableManager] cant found brand id : 5"));
    // The code is upper case but the text key is country_name_kr, so the code is lowered on the
    // way.
    EXPECT_EQ(tables.GetStringCountryNameByCode("KR"), "Korea");
    // An empty code, an unknown code and an unknown number share one fallback name instead of
    // giving an empty text.
    EXPECT_EQ(tables.GetStringCountryNameByCode(""), "CORVENA");
    EXPECT_EQ(tables.GetStringCountryNameByCode("ZZ"), "CORVENA");
    EXPECT_EQ(tables.GetStringCountyName(80000), "CORVENA");
    EXPECT_EQ(tables.GetStringClubMascotGrowth(4), "Egg");
    EXPECT_EQ(tables.GetStringClubMascotGrowth(5), "Chick");
    EXPECT_EQ(tables.GetStringClubMascotGrowth(10), "Hen");
    EXPECT_EQ(tables.GetStringClubEmblemGainCondition(3), "Reach 30");
    EXPECT_EQ(tables.GetStringClubMascotName(4), "");
    EXPECT_TRUE(Logged("[TableManager] can not found emblem id : 4"));
    EXPECT_EQ(tables.GetStringCardDes(eSkillCardAttribute::opp, 8), "Foe");
    EXPECT_EQ(tables.GetStringDispatchItemName(eDispatchItem::vehicle, 4), "Van");
}

// Checks the shipped content itself, without a table manager. A key in the built-in table must be
// in the downloadable one too, so that a text used before the download is not lost after it.
TEST(SampleLanguageContent, EveryKeyHasAllFiveLanguagesAndCoversTheBuiltInTable) {
    const fs::path content(RUNWAY_CONTENT_DIR);
    const std::string table = TablesTest::ReadBytes(content / "Tables" / "language" /
                                                    "language_data" / "language_data.json");
    boost::system::error_code error;
    const boost::json::value rows = boost::json::parse(table, error);
    ASSERT_FALSE(error);
    std::set<std::string> keys;
    for (const boost::json::value& row : rows.as_array()) {
        const std::string key(row.at("key").as_string());
        EXPECT_TRUE(keys.insert(key).second) << "repeated key " << key;
        for (const char* language : {"EN", "KR", "JP", "SC", "TC"}) {
            // if_contains gives null for a missing member, so the pointer is tested before the
            // text is read.
            const boost::json::value* text = row.as_object().if_contains(language);
            EXPECT_TRUE(text != nullptr && text->is_string() && !text->as_string().empty())
                << key << " has no " << language << " text";
        }
    }
    const std::string builtIn = TablesTest::ReadBytes(content / "Data" / "FirstLanguage.txt");
    // Without any line break, npos + 1 wraps round to 0 and reading starts at the beginning.
    size_t start = builtIn.find('\n') + 1;  // past the heading
    while (start < builtIn.size()) {
        const size_t end = builtIn.find('\n', start);
        const std::string line = builtIn.substr(start, end - start);
        // The last line may lack a line break; start then jumps to the end of the text, which ends
        // the loop.
        start = end == std::string::npos ? builtIn.size() : end + 1;
        if (line.empty() || line.front() == '\t') {
            continue;
        }
        // Five tabs part six cells: the key and its five languages.
        EXPECT_EQ(std::count(line.begin(), line.end(), '\t'), 5) << line;
        EXPECT_TRUE(keys.count(line.substr(0, line.find('\t')))) << line;
    }
}

struct BuiltInCase {
    eLanguageType language;
    // Holds the text expected for the key common_cancel.
    const char* confirm;
};

class BuiltInTexts : public TextLookup, public ::testing::WithParamInterface<BuiltInCase> {};

TEST_P(BuiltInTexts, TakeTheLanguagesColumn) {
    UseLanguage(GetParam().language);
    const int frames = RunToEnd(Tables().LoadSystemLanguageData());
    EXPECT_EQ(frames, 0);  // ready within the frame it ran in
    EnterScene(eSceneType::Login);
    EXPECT_EQ(Tables().GetString("common_cancel"), GetParam().confirm);
    // The built-in texts get their line breaks converted as well, so no slash of the "/n" spelling
    // may be left.
    EXPECT_EQ(Tables().GetString("txt_exit_popup").find('/'), std::string::npos);
    EXPECT_TRUE(Logged("[TableManager] LoadClientLanguageData"));
    // The heading and the comment line are no rows.
    EXPECT_EQ(Tables().systemLanguageDataDic.count("key"), 0u);
    EXPECT_EQ(Tables().systemLanguageDataDic.count(""), 0u);

    const auto& korea = Tables().countryMapClientDataDic.at("KR");
    EXPECT_EQ(korea.prefix, 82);
    EXPECT_EQ(korea.language_code, "ko");
    // KR has to come first when the country table is walked, not merely be present.
    EXPECT_EQ(Tables().countryMapClientDataDic.begin()->first, "KR");
}

// None reads the English column. SC and TC have the same text here, so these two cases cannot tell
// their columns apart; the next test does that with a table of its own.
INSTANTIATE_TEST_SUITE_P(Languages, BuiltInTexts,
                         ::testing::Values(BuiltInCase{eLanguageType::None, "Cancel"},
                                           BuiltInCase{eLanguageType::EN, "Cancel"},
                                           BuiltInCase{eLanguageType::KR, "취소"},
                                           BuiltInCase{eLanguageType::JP, "キャンセル"},
                                           BuiltInCase{eLanguageType::SC, "取消"},
                                           BuiltInCase{eLanguageType::TC, "取消"}),
                         [](const auto& info) {
                             return std::string(
                                 boost::describe::enum_to_string(info.param.language, "?"));
                         });

TEST_F(TextLookup, MissingBuiltInResourceLoadsNothing) {
    const fs::path content = folder / "content";
    // The folder exists but is empty, so it is the files that are missing. Both dictionaries must
    // end up empty, the stale row included.
    fs::create_directories(content / "Data");
    engine::Assets::SetContentRoot(content);
    Tables().systemLanguageDataDic = {{"stale", "x"}};
    RunToEnd(Tables().LoadSystemLanguageData());
    EXPECT_TRUE(Tables().systemLanguageDataDic.empty());
    EXPECT_TRUE(Tables().countryMapClientDataDic.empty());

    // SC stands last, behind TC, so its cell is followed by the carriage return, which must not
    // end up in the text. "short" stops after its KR cell, and the line that opens with a tab is a
    // comment.
    WriteBytes(content / "Data" / "FirstLanguage.txt",
               "key\tKR\tEN\tJP\tTC\tSC\r\nshort\t가\r\n\tcomment\r\nfull\t가\tA\tあ\t繁\t简\r\n");
    UseLanguage(eLanguageType::SC);
    RunToEnd(Tables().LoadSystemLanguageData());
    EXPECT_EQ(Tables().systemLanguageDataDic.at("full"), "简");
    EXPECT_EQ(Tables().systemLanguageDataDic.at("short"), "");  // a row cut short
    EXPECT_EQ(Tables().systemLanguageDataDic.size(), 2u);
    // The country file is still missing; that does not keep the texts from loading.
    EXPECT_TRUE(Tables().countryMapClientDataDic.empty());
}

}  // namespace
}  // namespace tablestest
