/*
 * Pins the exact output of the game's text helpers: tolerant number parsing, placeholder
 * formatting, countdowns, sizes, colours, reward and tag lookups, and records read from JSON. The
 * tests share a fixture that brings up the engine harness, makes a lobby scene current and empties
 * `lines`, the captured log. Many tests compare the log as well as the result, so a step that
 * provokes a message comes after the silence check or is followed by a clear. Tests of localized
 * texts fill the language table first, and tests of end times start the server clock before they
 * build an end from it. The display lookups extend the fixture with a content folder of their own,
 * which has to be swapped back afterwards.
 */
#include <cstdint>
#include <functional>
#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <boost/describe/class.hpp>
#include <boost/json.hpp>

#include "core/EnumExtension.h"
#include "core/GameManager.h"
#include "core/SceneBase.h"
#include "core/TextFormat.h"
#include "core/TimeManager.h"
#include "core/TolerantConverters.h"
#include "core/UtilityFunc.h"
#include "core/Utils.h"
#include "core/UtilsRemainTime.h"
#include "engine/assets.h"
#include "engine/json_record_text.h"
#include "engine/widgets/label.h"
#include "support/engine_harness.h"
#include "tables/TableManager.h"
#include "tables/UtilsTables.h"

namespace {

// Parts that form no valid date fall back to a default DateTime instead of failing, so a mistyped
// date in a test shows up only as a wrong text later on.
DateTime At(int y, int mo, int d, int h = 0, int mi = 0, int s = 0) {
    return DateTime::FromParts(y, mo, d, h, mi, s).value_or(DateTime());
}

// The lobby, where the downloaded language table answers.
class LobbyScene : public SceneBase {
public:
    // Set in the constructor, so the scene already counts as the lobby when the fixture hands it
    // to the GameManager.
    LobbyScene() { m_eCurScene = eSceneType::MainLobby; }
};

// Base of the tests here. `lines`, `folder`, `engine`, `Logged` and `LoggedLine` are not declared
// in it; they come with the harness.
class FormatTest : public support::EngineTest {
protected:
    // The harness has to be up before a game object can be created, and the scene has to be
    // current before a test asks for a language text. The log is emptied last, so that messages
    // from this preparation do not count against a test.
    void SetUp() override {
        support::EngineTest::SetUp();
        engine::GameObject* scene = engine::GameObject::Create("MainLobby");
        GameManager::Instance().SetCurScene(scene->AddComponent<LobbyScene>());
        // Only what the helpers log counts from here.
        lines.clear();
    }

    // Texts as the downloaded language table gives them.
    void SetTexts(std::initializer_list<std::pair<const char*, const char*>> texts) {
        // Writes into the TableManager singleton, one key at a time. Nothing here removes keys, so
        // a second call in the same test adds to the first.
        TableManager& tables = TableManager::Instance();
        for (const auto& [key, text] : texts) {
            tables.languageDataDic.Set(key, text);
        }
    }

    void SetScheduleTexts() {
        // Patterns for days, hours, minutes and seconds, in that order. The count replaces {0}: 2
        // with the minute pattern gives "2분".
        SetTexts({{"common_schedule4", "{0}일"},
                  {"common_schedule5", "{0}시간"},
                  {"common_schedule6", "{0}분"},
                  {"common_schedule7", "{0}초"}});
    }

    // Starts the server clock at `now`; the manual clock stands still unless frames run.
    DateTime StartClockAt(const DateTime& now) {
        // Returns the time the TimeManager reports rather than `now` itself, so that ends built
        // from the result are offset from the same clock the helpers read.
        TimeManager::Instance().StartTimer(now);
        return TimeManager::Instance().presentServerTime();
    }
};

// ---- tolerant number parsing ----

struct ConvertCase {
    const char* what;
    // Wrapped in a function that returns text, because the converters have different result types
    // and could not share one table otherwise. It also delays the call until the log has been
    // cleared for the case.
    std::function<std::string()> call;
    std::string value;
    std::string logLine;  // empty: nothing logged
};

TEST_F(FormatTest, ConvertersParseOrLogTheirExactMessage) {
    // std::to_string prints a bool as 0 or 1, a byte as a number rather than a character, and
    // floating point with six decimals, hence "1250.500000".
    const auto str = [](auto v) { return std::to_string(v); };
    // Input that does not parse or does not fit gives zero and exactly one log line. The empty
    // string gives zero silently, while an absent value and a lone blank are logged. The spacing
    // around "=" differs between converters and is part of what is compared, as is the signed
    // byte's use of the unsigned byte's message.
    const std::vector<ConvertCase> cases = {
        {"empty", [&] { return str(Utils::IntConvert("")); }, "0", ""},
        {"bad int", [&] { return str(Utils::IntConvert("12a")); }, "0",
         "[Utils] IntConvert Fail > _str  = 12a"},
        {"negative", [&] { return str(Utils::IntConvert("-7")); }, "-7", ""},
        {"blanks and plus", [&] { return str(Utils::IntConvert(" +42 ")); }, "42", ""},
        {"int overflow", [&] { return str(Utils::IntConvert("2147483648")); }, "0",
         "[Utils] IntConvert Fail > _str  = 2147483648"},
        {"int minimum", [&] { return str(Utils::IntConvert("-2147483648")); }, "-2147483648", ""},
        {"no fraction", [&] { return str(Utils::IntConvert("1.5")); }, "0",
         "[Utils] IntConvert Fail > _str  = 1.5"},
        {"missing", [&] { return str(Utils::IntConvert(std::nullopt)); }, "0",
         "[Utils] IntConvert Fail > _str  = "},
        {"blank only", [&] { return str(Utils::IntConvert(" ")); }, "0",
         "[Utils] IntConvert Fail > _str  =  "},
        {"uint64 max", [&] { return str(Utils::UInt64Convert("18446744073709551615")); },
         "18446744073709551615", ""},
        {"uint64 negative", [&] { return str(Utils::UInt64Convert("-1")); }, "0",
         "[Utils] UInt64Convert Fail > _str =-1"},
        {"minus zero", [&] { return str(Utils::UInt64Convert("-0")); }, "0", ""},
        {"float", [&] { return str(Utils::FloatConvert("1,250.5")); }, "1250.500000", ""},
        {"bad float", [&] { return str(Utils::FloatConvert("abc")); }, "0.000000",
         "[Utils] FloatConvert Fail > _str  = abc"},
        {"bool any case", [&] { return str(Utils::BoolConvert(" TRUE ")); }, "1", ""},
        {"bool false", [&] { return str(Utils::BoolConvert("False")); }, "0", ""},
        {"bad bool", [&] { return str(Utils::BoolConvert("yes")); }, "0",
         "[Utils] BoolConvert Fail > _str  = yes"},
        {"byte", [&] { return str(Utils::ByteConvert("255")); }, "255", ""},
        {"byte overflow", [&] { return str(Utils::ByteConvert("256")); }, "0",
         "[Utils] ByteConvert Fail > _str =256"},
        {"sbyte minimum", [&] { return str(Utils::SbyteConvert("-128")); }, "-128", ""},
        {"sbyte shares the byte message", [&] { return str(Utils::SbyteConvert("-129")); }, "0",
         "[Utils] ByteConvert Fail > _str =-129"},
        {"ushort overflow", [&] { return str(Utils::UshortConvert("65536")); }, "0",
         "[Utils] UshortConvert Fail > _str =65536"},
        {"short underflow", [&] { return str(Utils::ShortConvert("-32769")); }, "0",
         "[Utils] ShortConvert Fail > _str =-32769"},
        {"uint overflow", [&] { return str(Utils::UIntConvert("4294967296")); }, "0",
         "[Utils] UIntConvert Fail > _str =4294967296"},
        {"int64", [&] { return str(Utils::Int64Convert("-9223372036854775808")); },
         "-9223372036854775808", ""},
        {"bad double", [&] { return str(Utils::DoubleConvert("1e")); }, "0.000000",
         "[Utils] DoubleConvert Fail > _str  = 1e"},
    };
    for (const ConvertCase& c : cases) {
        // Cleared for each case, so that a line left by the previous one cannot pass for this
        // one's.
        lines.clear();
        EXPECT_EQ(c.call(), c.value) << c.what;
        if (c.logLine.empty()) {
            EXPECT_TRUE(lines.empty()) << c.what << ": " << (lines.empty() ? "" : lines[0]);
        } else {
            // Asserted rather than expected: with no line captured, reading lines[0] below would
            // be out of bounds.
            ASSERT_EQ(lines.size(), 1u) << c.what;
            EXPECT_EQ(lines[0], c.logLine) << c.what;
        }
    }
}

TEST_F(FormatTest, FloatsStayInSinglePrecision) {
    // The float nearest 0.95 is 0.949999988…: multiplied in single precision a cost of 100
    // rounds back to 95, but widened to double it would drop to 94.
    const float buff = Utils::FloatConvert("0.95");
    // The exact product is about 94.9999988. Neighbouring floats just below 95 lie about 0.0000076
    // apart, so the nearest float is 95 itself and the cast keeps 95.
    EXPECT_EQ(static_cast<int>(100.0f * buff), 95);
    // A double can hold 94.9999988, and the cast to int cuts it to 94. Widening the factor
    // anywhere on the way to a cost would therefore lose one unit.
    EXPECT_EQ(static_cast<int>(100.0 * static_cast<double>(buff)), 94);
}

// ---- flags ----

TEST_F(FormatTest, FlagsReadOneLetter) {
    // Just the single letter counts, in either case. A longer word such as "yes", the empty text
    // and an absent value are all false.
    EXPECT_TRUE(Utils::ConvertYN("Y"));
    EXPECT_TRUE(Utils::ConvertYN("y"));
    EXPECT_FALSE(Utils::ConvertYN("N"));
    EXPECT_FALSE(Utils::ConvertYN(""));
    EXPECT_FALSE(Utils::ConvertYN("yes"));
    EXPECT_FALSE(Utils::ConvertYN(std::nullopt));
    EXPECT_TRUE(Utils::ConvertSF("S"));
    EXPECT_TRUE(Utils::ConvertSF("s"));
    EXPECT_FALSE(Utils::ConvertSF("F"));
    // Unlike the number converters, the flag readers stay silent even on input they do not
    // recognise.
    EXPECT_TRUE(lines.empty());
}

// ---- numbered placeholders and number formats ----

struct FormatCase {
    const char* format;
    // One argument type takes integers, floats, texts, bools and enums, so a single table can mix
    // them.
    std::vector<FormatArg> args;
    const char* expected;
};

TEST_F(FormatTest, PlaceholdersAndNumberFormats) {
    // Halves go away from zero: 2.5 with F0 gives 3, and -1234.5 with N0 gives -1,235. 1.005 still
    // gives 1.00, because the nearest double lies just below it. A negative that rounds to zero
    // loses its sign. In custom formats # drops a zero, so "#,###" prints nothing for 0, and a
    // comma after the last digit divides by a thousand: 1234567 becomes 1,235K. Semicolons
    // separate the positive, negative and zero forms. A float prints with its own shortest digits,
    // 0.1f as 0.1, and an enum value without a name prints as its number.
    const std::vector<FormatCase> cases = {
        {"{0}", {5}, "5"},
        {"{1} {0}", {"a", "b"}, "b a"},
        {"{0:D2}:{1:D2}", {5, 12}, "05:12"},
        {"{0:D2}", {-5}, "-05"},
        {"{0:D2}", {123}, "123"},
        {"{0:n2} bytes", {0}, "0.00 bytes"},
        {"{0:n2}", {1234.5}, "1,234.50"},
        {"{0:N0}", {1234567}, "1,234,567"},
        {"{0:N0}", {-1234.5}, "-1,235"},
        {"{0:F2}", {0.125}, "0.13"},
        {"{0:F0}", {2.5}, "3"},
        {"{0:F2}", {1.005}, "1.00"},
        {"{0:F2}", {-0.001}, "0.00"},
        {"{0:F2}%", {33.3333}, "33.33%"},
        {"{0:P1}", {0.256}, "25.6 %"},
        {"{0:X4}", {255}, "00FF"},
        {"{0:x}", {-1}, "ffffffff"},
        {"{0:E2}", {12345.0}, "1.23E+004"},
        {"[{0,5}]", {"ab"}, "[   ab]"},
        {"[{0,-5}]", {"ab"}, "[ab   ]"},
        {"{{{0}}}", {1}, "{1}"},
        {"{0:0.##}", {1.5}, "1.5"},
        {"{0:0.##}", {2.0}, "2"},
        {"{0:0.##}", {1.256}, "1.26"},
        {"{0:#,##0}", {0}, "0"},
        {"{0:#,##0}", {1234567}, "1,234,567"},
        {"{0:#,###}", {0}, ""},
        {"{0:00}", {7}, "07"},
        {"{0:.00}", {0.5f}, ".50"},
        {"{0:.00}", {1.5f}, "1.50"},
        {"{0:.00}", {999.999f}, "1000.00"},
        {"{0:0%}", {0.255}, "26%"},
        {"{0:0.00}%", {12.345}, "12.35%"},
        {"{0:0;(0);zero}", {-5}, "(5)"},
        {"{0:0;(0);zero}", {0}, "zero"},
        {"{0:0'x'}", {3}, "3x"},
        {"{0:#,##0,K}", {1234567}, "1,235K"},
        {"{0}", {0.1f}, "0.1"},
        {"{0}", {1e20}, "1E+20"},
        {"{0}", {0.0001}, "0.0001"},
        {"{0}", {0.00001}, "1E-05"},
        {"{0}", {-2.5}, "-2.5"},
        {"{0}", {true}, "True"},
        {"{0}", {eWealthType::coin}, "coin"},
        {"{0}", {static_cast<eWealthType>(42)}, "42"},
        {"{0}", {std::numeric_limits<std::int64_t>::min()}, "-9223372036854775808"},
    };
    for (const FormatCase& c : cases) {
        EXPECT_EQ(TextFormat::Format(c.format, std::span<const FormatArg>(c.args)), c.expected)
            << c.format;
    }
    // The log is not cleared between the cases, so one check after the loop covers them all.
    EXPECT_TRUE(lines.empty());
}

TEST_F(FormatTest, BadPlaceholdersStayInTheTextWithAWarning) {
    // A bad placeholder does not spoil the rest: {0} is still filled while {2} stays as written.
    EXPECT_EQ(TextFormat::Format("{0} of {2}", {1}), "1 of {2}");
    EXPECT_TRUE(Logged("placeholder {2} has no argument"));
    lines.clear();
    EXPECT_EQ(TextFormat::Format("left {0", {1}), "left {0");
    EXPECT_TRUE(Logged("unclosed placeholder"));
    lines.clear();
    EXPECT_EQ(TextFormat::Format("{x}", {1}), "{x}");
    // Pins that there is one warning, not how it is worded.
    EXPECT_EQ(lines.size(), 1u);
    // A damaged language table can ask for any width; past the limit the placeholder is bad.
    for (const char* format : {"{0,501}", "{0,-501}", "{0,2000000000}", "{0,-2147483648:N0}"}) {
        lines.clear();
        EXPECT_EQ(TextFormat::Format(format, {1}), format);
        EXPECT_TRUE(Logged("is wider than 500")) << format;
    }
    // 500 itself is still allowed: one digit and 499 blanks. In the next case the bar after the
    // placeholder makes 501.
    EXPECT_EQ(TextFormat::Format("{0,500}", {1}).size(), 500u);
    EXPECT_EQ(TextFormat::Format("{0,-500}|", {1}).size(), 501u);
    EXPECT_EQ(Utils::CreateStringBuilderStrFormat("{0}/{1}", {3, 10}), "3/10");
    // Pieces are joined without a separator, and an empty piece leaves no trace.
    EXPECT_EQ(Utils::CreateStringBuilderStr({"a", "", "bc"}), "abc");
}

// Ids that share all but their last bytes, ids shorter than a word, and ids that differ only
// before their last eight bytes must each be told apart.
TEST_F(FormatTest, IsAmongFindsOnlyTheSameText) {
    // Lengths of 13, 1 and 9 characters cover texts longer than eight bytes, far shorter, and just
    // past eight.
    const std::vector<std::string> ids = {"1000000000001", "1000000000011", "2000000000021",
                                          "7", "123456789"};
    // The near misses are chosen to defeat a shortcut. "1000000000021" ends in the same eight
    // characters as a listed id but starts like another, "023456789" differs from its neighbour in
    // the first character alone, and two more are a listed id with one zero too few or too many.
    const struct {
        std::string_view text;
        bool among;
    } cases[] = {
        {"1000000000001", true},  {"1000000000011", true},  {"2000000000021", true},
        {"1000000000021", false}, {"3000000000001", false}, {"100000000001", false},
        {"10000000000011", false}, {"7", true},             {"8", false},
        {"", false},              {"123456789", true},      {"023456789", false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Utils::IsAmong(ids, c.text), c.among) << c.text;
    }
    // With an empty list there is nothing to match, so the answer is false.
    EXPECT_FALSE(Utils::IsAmong({}, "1000000000001"));
}

// ---- remaining times ----

TEST_F(FormatTest, RemainingTimeInClockForm) {
    // The overload for a plain number of seconds shows minutes and seconds below an hour and adds
    // the hours from 3600 on. Hours are not folded into days: 360000 / 3600 gives 100.
    EXPECT_EQ(Utils::ConvertRemainTimeToString(59), "00:59");
    EXPECT_EQ(Utils::ConvertRemainTimeToString(3599), "59:59");
    EXPECT_EQ(Utils::ConvertRemainTimeToString(3600), "01:00:00");
    EXPECT_EQ(Utils::ConvertRemainTimeToString(360000), "100:00:00");
    // Halves go to the even second.
    EXPECT_EQ(Utils::ConvertRemainTimeToString(2.5), "00:02");
    EXPECT_EQ(Utils::ConvertRemainTimeToString(3.5), "00:04");
    // Rounding comes before the split into fields, so 59.6 becomes 60 and carries into the minutes
    // instead of showing as 00:60.
    EXPECT_EQ(Utils::ConvertRemainTimeToString(59.6), "01:00");
    // The Hms form keeps all three fields even when the hours are zero. Zero is still shown as a
    // time; below zero the text is empty.
    EXPECT_EQ(Utils::ConvertRemainTimeToStringHms(59), "00:00:59");
    EXPECT_EQ(Utils::ConvertRemainTimeToStringHms(0), "00:00:00");
    EXPECT_EQ(Utils::ConvertRemainTimeToStringHms(-1), "");
    // 90061 is 25 × 3600 + 60 + 1, again without a day field.
    EXPECT_EQ(Utils::ConvertRemainTimeToStringHms(90061), "25:01:01");
}

TEST_F(FormatTest, RemainingTimeToAnEndShowsTheLargestUnit) {
    SetScheduleTexts();
    // The overload that takes an end compares it with the server clock, so the clock has to be
    // started before any end is built.
    const DateTime now = StartClockAt(At(2024, 1, 1, 12));
    struct Case {
        double secondsLeft;
        const char* expected;
    };
    // A unit is used only when more than one whole unit is left, so exactly 3600 seconds read as
    // 60 minutes and 3601 as 1 hour. The count is cut, not rounded: 90 seconds are 1 minute. By
    // the same rule one second or less gives the empty text.
    const Case cases[] = {
        {86400.0 + 23 * 3600.0, "1일"},  // one day and 23 hours
        {2 * 86400.0 + 1.0, "2일"},
        {86400.0, "24시간"},  // exactly a day is not more than a day
        {3600.0, "60분"},
        {3601.0, "1시간"},
        {90.0, "1분"},
        {60.0, "60초"},
        {1.5, "1초"},
        {1.0, ""},
        {0.0, ""},
        {-5.0, ""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Utils::ConvertRemainTimeToString(now.AddSeconds(c.secondsLeft)), c.expected)
            << c.secondsLeft;
    }
    // Fractions are cut when counting towards an end, 59.9 giving 59, although the plain clock
    // form above rounds 59.6 up.
    EXPECT_EQ(Utils::ConvertRemainTimeToStringHms(now.AddSeconds(59.9)), "00:00:59");
    // Half a second past the end already counts as over and gives the empty text, not 00:00:00.
    EXPECT_EQ(Utils::ConvertRemainTimeToStringHms(now.AddSeconds(-0.5)), "");
}

TEST_F(FormatTest, RemainingTimeFollowsTheServerClock) {
    SetScheduleTexts();
    const DateTime now = StartClockAt(At(2024, 1, 1, 12));
    // The end stays fixed for the whole test; only the clock moves.
    const DateTime end = now.AddSeconds(125);
    EXPECT_EQ(Utils::ConvertRemainTimeToString(end), "2분");
    // 125 - 70 leaves 55 seconds, so the text must also drop from the minute to the second
    // pattern.
    engine.AdvanceSeconds(70.0);
    EXPECT_EQ(Utils::ConvertRemainTimeToString(end), "55초");
}

// A countdown keeps its text while the step stays: the step must change whenever the text does,
// across every unit's edge, or a label would keep a stale count.
TEST_F(FormatTest, RemainingTimeStepChangesExactlyWithItsText) {
    SetScheduleTexts();
    const DateTime now = StartClockAt(At(2024, 1, 1, 12));
    // The points where the unit changes or the text becomes empty, plus one negative time. The
    // offsets below put samples before, on and after each of them.
    const double edges[] = {-5.0, 0.0, 1.0, 60.0, 3600.0, 86400.0, 2 * 86400.0};
    std::vector<double> lefts;
    for (const double edge : edges) {
        for (const double offset : {-1.0, -0.5, 0.0, 0.25, 0.5, 1.0, 1.5}) {
            lefts.push_back(edge + offset);
        }
    }
    // Compares every sample with every other, since a step shared by two different texts may lie
    // far from any edge.
    for (std::size_t i = 0; i < lefts.size(); ++i) {
        for (std::size_t j = 0; j < lefts.size(); ++j) {
            const DateTime a = now.AddSeconds(lefts[i]);
            const DateTime b = now.AddSeconds(lefts[j]);
            // Tests both directions at once. 3600 and 3601 seconds read "60분" and "1시간", so their
            // steps must differ; 0 and 1 second both read as empty, so theirs must be equal. Text
            // and step see the same remaining time because the clock stands still.
            EXPECT_EQ(Utils::RemainTimeStep(a) == Utils::RemainTimeStep(b),
                      Utils::ConvertRemainTimeToString(a) == Utils::ConvertRemainTimeToString(b))
                << lefts[i] << " s and " << lefts[j] << " s";
        }
    }
}

// The same for the largest-unit countdown, in both precisions: a page that keeps its text while
// the step stays must never keep a stale one.
TEST_F(FormatTest, LargestUnitStepChangesExactlyWithItsText) {
    // No clock is started here: these functions take the seconds left directly.
    SetScheduleTexts();
    std::vector<double> lefts;
    for (const double edge : {-5.0, 0.0, 1.0, 60.0, 3600.0, 86400.0, 2 * 86400.0}) {
        for (const double offset : {-1.0, -0.5, 0.0, 0.25, 0.5, 1.0, 1.5}) {
            lefts.push_back(edge + offset);
        }
    }
    for (const double a : lefts) {
        for (const double b : lefts) {
            // Equal steps must mean equal texts and the other way round. Times below one second,
            // negatives included, share the all-zero text and so have to share a step too.
            EXPECT_EQ(UtilityFunc::ConvertToTimeDDHHMMSSStep(a) ==
                          UtilityFunc::ConvertToTimeDDHHMMSSStep(b),
                      UtilityFunc::ConvertToTimeDDHHMMSS(a) == UtilityFunc::ConvertToTimeDDHHMMSS(b))
                << a << " s and " << b << " s";
            // The cast selects the float overloads. All samples, up to 172801.5, are exact in a
            // float, so a mismatch here points to the overload and not to a rounded input.
            const float fa = static_cast<float>(a);
            const float fb = static_cast<float>(b);
            EXPECT_EQ(UtilityFunc::ConvertToTimeDDHHMMSSStep(fa) ==
                          UtilityFunc::ConvertToTimeDDHHMMSSStep(fb),
                      UtilityFunc::ConvertToTimeDDHHMMSS(fa) ==
                          UtilityFunc::ConvertToTimeDDHHMMSS(fb))
                << fa << " s and " << fb << " s (single precision)";
        }
    }
}

TEST_F(FormatTest, TimeSinceLastLogin) {
    SetTexts({{"txt_connect_time_day", "{0}일 전"},
              {"txt_connect_time_hour", "{0}시간 전"},
              {"txt_connect_time_min", "{0}분 전"}});
    // Midnight on the first of March of a leap year, so the earlier times fall on 29 February.
    const DateTime now = StartClockAt(At(2024, 3, 1, 0));
    // Here a full unit is enough: 86400 seconds ago is already a day, while an end 86400 seconds
    // ahead still reads as 24 hours.
    EXPECT_EQ(Utils::LastLoginTimeToStr(now.AddSeconds(-86399)), "23시간 전");
    EXPECT_EQ(Utils::LastLoginTimeToStr(now.AddSeconds(-86400)), "1일 전");
    // 3599.9 seconds are 59.998 minutes, which are cut to 59 and not rounded up to an hour.
    EXPECT_EQ(Utils::LastLoginTimeToStr(now.AddSeconds(-3599.9)), "59분 전");
    EXPECT_EQ(Utils::LastLoginTimeToStr(now.AddSeconds(-3600)), "1시간 전");
    // There is no pattern for seconds, so anything under a minute reads as 0 minutes.
    EXPECT_EQ(Utils::LastLoginTimeToStr(now.AddSeconds(-30)), "0분 전");
}

TEST_F(FormatTest, LargestUnitOfSecondsInSinglePrecision) {
    SetScheduleTexts();
    // Below one second the result is a fixed clock-like text, not a pattern from the language
    // table and not the empty text the end-time overload gives.
    EXPECT_EQ(UtilityFunc::ConvertToTimeDDHHMMSS(0.5f), "00:00:00:00");
    EXPECT_EQ(UtilityFunc::ConvertToTimeDDHHMMSS(0.0f), "00:00:00:00");
    EXPECT_EQ(UtilityFunc::ConvertToTimeDDHHMMSS(-3.0f), "00:00:00:00");
    EXPECT_EQ(UtilityFunc::ConvertToTimeDDHHMMSS(86400.0f), "1일");  // exactly one day: 1 day
    EXPECT_EQ(UtilityFunc::ConvertToTimeDDHHMMSS(86399.0f), "23시간");
    EXPECT_EQ(UtilityFunc::ConvertToTimeDDHHMMSS(59.9f), "59초");
    EXPECT_EQ(UtilityFunc::ConvertToTimeDDHHMMSS(125.0f), "2분");
    // A literal without the f suffix picks the double overload, which has to agree with the float
    // one. 90061 seconds are 25 hours, so the largest unit is one day.
    EXPECT_EQ(UtilityFunc::ConvertToTimeDDHHMMSS(90061.0), "1일");
    EXPECT_EQ(UtilityFunc::ConvertToTimeDDHHMMSS(3600.0), "1시간");
    // 3725.9 is 1 hour, 2 minutes and 5.9 seconds; the fraction is cut. As in the other clock
    // forms, hours run past 99.
    EXPECT_EQ(UtilityFunc::ConvertToTime(3725.9f), "01:02:05");
    EXPECT_EQ(UtilityFunc::ConvertToTime(360000.0f), "100:00:00");
    EXPECT_EQ(UtilityFunc::ConvertToTime(0.0f), "00:00:00");
    // A negative time is shown as zero here, where ConvertRemainTimeToStringHms gives an empty
    // text.
    EXPECT_EQ(UtilityFunc::ConvertToTime(-1.0f), "00:00:00");
}

// ---- counts and sizes ----

TEST_F(FormatTest, CountsAndSizes) {
    // Counts below a thousand are printed as they are, without decimals or a suffix.
    EXPECT_EQ(Utils::DiaryLikeCountToString(0), "0");
    EXPECT_EQ(Utils::DiaryLikeCountToString(999), "999");
    EXPECT_EQ(Utils::DiaryLikeCountToString(1500), "1.50K");
    // The suffix is chosen from the count before rounding: 999999 is under a million, so it stays
    // with K although 999.999 rounds to 1000.00.
    EXPECT_EQ(Utils::DiaryLikeCountToString(999999), "1000.00K");
    EXPECT_EQ(Utils::DiaryLikeCountToString(1000000), "1.00M");
    EXPECT_EQ(Utils::DiaryLikeCountToString(2500000), "2.50M");

    // The second argument is the number of decimals. Zero is the one size shown here in bytes, and
    // it follows that number.
    EXPECT_EQ(Utils::SizeSuffix(0, 2), "0.00 bytes");
    EXPECT_EQ(Utils::SizeSuffix(0, 0), "0 bytes");
    // 500000 bytes are about 0.48 MB, yet anything below one megabyte is shown as 1.00 MB. The
    // next line shows that this text keeps two decimals even when none are asked for.
    EXPECT_EQ(Utils::SizeSuffix(500000, 2), "1.00 MB");
    EXPECT_EQ(Utils::SizeSuffix(1048575, 0), "1.00 MB");
    EXPECT_EQ(Utils::SizeSuffix(1048576, 2), "1.00 MB");
    EXPECT_EQ(Utils::SizeSuffix(5242880, 2), "5.00 MB");
    EXPECT_EQ(Utils::SizeSuffix(1572864, 0), "2 MB");  // 1.5 MB, half away from zero
    // Sizes do not move on to a larger unit: 1234.5 MB stay in MB and get a thousands separator.
    EXPECT_EQ(Utils::SizeSuffix(1048576ull * 1234 + 524288, 1), "1,234.5 MB");
    EXPECT_EQ(Utils::SizeSuffix(1048576ull * 999 + 1048575, 2), "1,000.00 MB");
    // One byte over a megabyte is 1.00000095…, which seven decimals round to 1.0000010.
    EXPECT_EQ(Utils::SizeSuffix(1048576ull + 1, 7), "1.0000010 MB");
    // Has to stand before the next call, which logs on purpose.
    EXPECT_TRUE(lines.empty());
    // A negative number of decimals gives an empty text and a log line.
    EXPECT_EQ(Utils::SizeSuffix(5242880, -1), "");
    EXPECT_TRUE(Logged("SizeSuffix"));

    // Despite its name, the function hides no digits; it only groups them in thousands.
    EXPECT_EQ(UtilityFunc::maskMoney(0), "0");
    EXPECT_EQ(UtilityFunc::maskMoney(999), "999");
    EXPECT_EQ(UtilityFunc::maskMoney(1234567), "1,234,567");
    EXPECT_EQ(UtilityFunc::maskMoney(-1234), "-1,234");
}

// ---- names, codes and colours ----

TEST_F(FormatTest, RanksAttributesAndCountries) {
    // Indexed by rank: 1 to 8 run from SSS down to E, and 0 reads as E as well.
    const char* ranks[] = {"E", "SSS", "SS", "S", "A", "B", "C", "D", "E"};
    for (int rank = 0; rank <= 8; ++rank) {
        EXPECT_EQ(Utils::GetAttributeRank(rank), ranks[rank]) << rank;
    }
    EXPECT_EQ(Utils::GetAttributeName(1), "common_attribe_girlish");
    EXPECT_EQ(Utils::GetAttributeName(10), "common_attribe_feminine");
    // 1 and 10 are the ends of the valid range. Just outside it the result is the text "None"
    // rather than an empty one.
    EXPECT_EQ(Utils::GetAttributeName(0), "None");
    EXPECT_EQ(Utils::GetAttributeName(11), "None");

    // Ids without a country, such as 12345, give an empty code.
    const std::pair<int, const char*> codes[] = {{20000, "KR"}, {30000, "TH"}, {40000, "UA"},
                                                 {50000, "CN"}, {60000, "HU"}, {70000, "US"},
                                                 {10000, ""},   {80000, ""},   {12345, ""}};
    for (const auto& [id, code] : codes) {
        EXPECT_EQ(Utils::CountryIdToCode(id), code) << id;
        // The conversion to the enum keeps the number even for an unknown id, so a caller cannot
        // take the enum value as proof that the country exists.
        EXPECT_EQ(static_cast<int>(Utils::CountryIdToEnum(id)), id);
    }
    EXPECT_EQ(Utils::CountryIdToCode(eCorvenaCountry::Kor), "KR");
}

TEST_F(FormatTest, ColoursFromHexTexts) {
    // The colour both readers fall back to when a text cannot be read.
    const engine::Color white{1, 1, 1, 1};
    EXPECT_EQ(Utils::HexToColor("#FF0000"), (engine::Color{1, 0, 0, 1}));
    // Eight digits carry the alpha last: 80 in hex is 128, so 128/255. Without alpha digits the
    // colour is opaque.
    EXPECT_EQ(Utils::HexToColor("00ff0080"), (engine::Color{0, 1, 0, 128 / 255.0f}));
    EXPECT_EQ(Utils::HexToColor("#F00"), (engine::Color{1, 0, 0, 1}));
    // In the short forms each digit stands for itself twice, so the 8 for alpha means 88 in hex.
    // The leading # is optional, as the case without it shows.
    EXPECT_EQ(Utils::HexToColor("#0F08"), (engine::Color{0, 1, 0, 0x88 / 255.0f}));
    EXPECT_TRUE(lines.empty());
    EXPECT_EQ(Utils::HexToColor("zzz"), white);
    EXPECT_TRUE(LoggedLine("[Utils] wrong value : zzz"));
    // Five digits fit none of the forms of three, four, six or eight.
    EXPECT_EQ(Utils::HexToColor("#12345"), white);

    // Six digits scale to 0..1 like every colour of the engine; extra characters are ignored.
    EXPECT_EQ(Utils::HexCodeToColor("FF8000"), (engine::Color{1, 128 / 255.0f, 0, 1}));
    EXPECT_EQ(Utils::HexCodeToColor("336699ZZ"),
              (engine::Color{0x33 / 255.0f, 0x66 / 255.0f, 0x99 / 255.0f, 1}));
    lines.clear();
    // Too short, empty, not hexadecimal, and a blank among the digits. The short three-digit form
    // that HexToColor accepts is refused here.
    for (const char* bad : {"FFF", "", "GG0000", "12 456"}) {
        EXPECT_EQ(Utils::HexCodeToColor(bad), white) << bad;
    }
    // One line for each of the four inputs, counted from the clear just before the loop.
    EXPECT_EQ(lines.size(), 4u);
}

TEST_F(FormatTest, RewardKindsOfCurrenciesAndMaterials) {
    // The free and the total sapphire both become FreeSapphire, so the mapping cannot be turned
    // round.
    const std::pair<eWealthType, eRewardType> wealth[] = {
        {eWealthType::inapp_sapphire, eRewardType::InappSapphire},
        {eWealthType::free_sapphire, eRewardType::FreeSapphire},
        {eWealthType::total_sapphire, eRewardType::FreeSapphire},
        {eWealthType::coin, eRewardType::Coin},
        {eWealthType::princess_coin, eRewardType::PrincessCoin},
        {eWealthType::heart, eRewardType::Heart},
        {eWealthType::upcycle_coin, eRewardType::UpcycleCoin},
        {eWealthType::honor_coin, eRewardType::HonorCoin}};
    for (const auto& [from, to] : wealth) {
        EXPECT_EQ(Utils::ConvertWealthTypeToRewardType(from), to);
    }
    const std::pair<eClubCraftMaterialType, eRewardType> materials[] = {
        {eClubCraftMaterialType::sapphire, eRewardType::FreeSapphire},
        {eClubCraftMaterialType::honorCoin, eRewardType::HonorCoin},
        {eClubCraftMaterialType::princessCoin, eRewardType::PrincessCoin},
        {eClubCraftMaterialType::upcycleCoin, eRewardType::UpcycleCoin},
        {eClubCraftMaterialType::coin, eRewardType::Coin},
        {eClubCraftMaterialType::wear, eRewardType::Wear},
        {eClubCraftMaterialType::item, eRewardType::Item}};
    for (const auto& [from, to] : materials) {
        EXPECT_EQ(Utils::ConvertClubCraftMatTypeToRewardType(from), to);
    }
    EXPECT_TRUE(lines.empty());
    // The two conversions signal an unknown kind differently: this one returns `none`, the one for
    // materials returns `max`. A caller has to test for the right one.
    EXPECT_EQ(Utils::ConvertWealthTypeToRewardType(eWealthType::none), eRewardType::none);
    EXPECT_EQ(Utils::ConvertClubCraftMatTypeToRewardType(static_cast<eClubCraftMaterialType>(0)),
              eRewardType::max);
    ASSERT_EQ(lines.size(), 2u);
    // Only the first line's wording is pinned; the second is merely counted.
    EXPECT_EQ(lines[0], "[Utils] 잘못된 타입");
}

TEST_F(FormatTest, RewardNamesAreLookedUp) {
    SetTexts({{"common_sapphire", "사파이어"},
              {"common_coin", "코인"},
              {"common_heart", "하트"},
              {"common_princess_coin", "프린세스 코인"},
              {"common_honor_coin", "명예 코인"},
              {"common_upcycle_coin", "업사이클 코인"},
              {"wear_name_1001", "트렌치 코트"},
              {"item_name_71001", "이름표"}});
    // Currencies ignore the id, and both kinds of sapphire share one name.
    EXPECT_EQ(Utils::GetRewardString(eRewardType::FreeSapphire, 0), "사파이어");
    EXPECT_EQ(Utils::GetRewardString(eRewardType::InappSapphire, 0), "사파이어");
    EXPECT_EQ(Utils::GetRewardString(eRewardType::Coin, 0), "코인");
    EXPECT_EQ(Utils::GetRewardString(eRewardType::Heart, 0), "하트");
    EXPECT_EQ(Utils::GetRewardString(eRewardType::PrincessCoin, 0), "프린세스 코인");
    EXPECT_EQ(Utils::GetRewardString(eRewardType::HonorCoin, 0), "명예 코인");
    EXPECT_EQ(Utils::GetRewardString(eRewardType::UpcycleCoin, 0), "업사이클 코인");
    // For wears and items the id is part of the key: 1001 looks up "wear_name_1001".
    EXPECT_EQ(Utils::GetRewardString(eRewardType::Wear, 1001), "트렌치 코트");
    EXPECT_EQ(Utils::GetRewardString(eRewardType::Item, 71001), "이름표");
    // A kind without a name of its own gives an empty text.
    EXPECT_EQ(Utils::GetRewardString(eRewardType::Exp, 5), "");
}

TEST_F(FormatTest, NicknameFillersBecomeVisible) {
    engine::GameObject* host = engine::GameObject::Create("Nick");
    engine::Label* label = host->AddComponent<engine::Label>();
    // The name holds three invisible characters, one before the letters and two after them. Each
    // is replaced by one box rather than removed, so a name made up of nothing else would still
    // show something.
    Utils::SetNicknameLabel(label,
                            "\xEF\xBE\xA0"
                            "Mina\xE3\x85\xA4\xE1\x85\x9F");
    EXPECT_EQ(label->Text(), "□Mina□□");
    Utils::SetNicknameLabel(label, std::nullopt);
    // An absent name leaves the label's previous text in place instead of clearing it.
    EXPECT_EQ(label->Text(), "□Mina□□");
    // A null label has to be accepted; the test passes if the call returns.
    Utils::SetNicknameLabel(nullptr, "ignored");
}

TEST_F(FormatTest, SideMenuEntriesOpenTheirContents) {
    using Menu = eSideMenuType;
    // Pairs of menu value and contents value. They follow no common offset (1 gives 32, 2 gives
    // 17), so each is pinned. Values outside 1 to 21 give 0.
    const std::pair<int, int> table[] = {{1, 32},  {2, 17},  {3, 16},  {4, 33},  {5, 41},  {6, 35},
                                         {7, 26},  {8, 34},  {9, 44},  {10, 40}, {11, 36}, {12, 37},
                                         {13, 39}, {14, 38}, {15, 42}, {16, 43}, {17, 45}, {18, 52},
                                         {19, 46}, {20, 47}, {21, 48}, {0, 0},   {22, 0},  {99, 0}};
    for (const auto& [menu, content] : table) {
        EXPECT_EQ(static_cast<int>(EnumExtension::ContentsType(static_cast<Menu>(menu))), content)
            << menu;
    }
}

TEST_F(FormatTest, CurrencyLocalesByCode) {
    // Reused for each currency; a successful lookup replaces its contents.
    NumberLocale locale;
    // Asserted, because the texts below would otherwise be formatted with the wrong locale and
    // fail for a misleading reason.
    ASSERT_TRUE(Utils::CurrencyTools::TryGetISOLanguageCode("KRW", locale));
    EXPECT_EQ(locale.name, "ko-KR");
    EXPECT_EQ(TextFormat::Format("{0:C}", {4900}, locale), "₩4,900");
    // The number of decimals comes from the currency: won have none, so 1234.5 rounds to 1,235,
    // while dollars keep two.
    EXPECT_EQ(TextFormat::Format("{0:C}", {1234.5}, locale), "₩1,235");
    ASSERT_TRUE(Utils::CurrencyTools::TryGetISOLanguageCode("USD", locale));
    EXPECT_EQ(TextFormat::Format("{0:C}", {1234.5}, locale), "$1,234.50");
    // The minus stands before the currency sign, not between it and the digits.
    EXPECT_EQ(TextFormat::Format("{0:C}", {-0.99}, locale), "-$0.99");
    // Several regions use the euro; the first locale by name wins.
    ASSERT_TRUE(Utils::CurrencyTools::TryGetISOLanguageCode("EUR", locale));
    EXPECT_EQ(locale.name, "de-DE");
    // Point and comma swap roles here, and the sign follows the number after a space.
    EXPECT_EQ(TextFormat::Format("{0:C}", {1234.5}, locale), "1.234,50 €");
    ASSERT_TRUE(Utils::CurrencyTools::TryGetISOLanguageCode("JPY", locale));
    EXPECT_EQ(TextFormat::Format("{0:C}", {4900}, locale), "￥4,900");
    // Indian grouping: three digits next to the point, then twos, in every grouped format.
    ASSERT_TRUE(Utils::CurrencyTools::TryGetISOLanguageCode("INR", locale));
    EXPECT_EQ(locale.name, "en-IN");
    EXPECT_EQ(TextFormat::Format("{0:C}", {100000}, locale), "₹1,00,000.00");
    // From the right, 1234567 splits into 567, then 34, then 12. The standard and the custom
    // format have to agree on this.
    EXPECT_EQ(TextFormat::Format("{0:N0}|{0:#,##0}", {-1234567}, locale), "-12,34,567|-12,34,567");
    EXPECT_EQ(TextFormat::Format("{0:N0}", {999}, locale), "999");
    ASSERT_TRUE(Utils::CurrencyTools::TryGetISOLanguageCode("CHF", locale));
    EXPECT_EQ(TextFormat::Format("{0:C}", {1234.5}, locale), "CHF 1’234.50");

    NumberLocale untouched;
    untouched.name = "kept";
    // An unknown currency returns false and leaves the caller's locale as it was, so a preset
    // fallback survives.
    EXPECT_FALSE(Utils::CurrencyTools::TryGetISOLanguageCode("XXX", untouched));
    EXPECT_EQ(untouched.name, "kept");
    const auto known = Utils::CurrencyTools::KnownLocales();
    // "First locale by name" depends on this order; an unsorted list could give the euro a
    // different locale.
    EXPECT_TRUE(std::is_sorted(known.begin(), known.end(),
                               [](const auto& a, const auto& b) { return a.name < b.name; }));
}

// ---- table lookups for display ----

class DisplayLookupTest : public FormatTest {
protected:
    void SetUp() override {
        // Runs first because the folder used below comes with the harness. The sample's path is
        // also worked out before the content root is changed; afterwards it would point into the
        // new, still empty folder.
        FormatTest::SetUp();
        // Icons as files of their own content folder, copies of the sample picture.
        const std::filesystem::path sample =
            engine::Assets::ContentRoot() / "Textures" / "sample.png";
        content = folder / "content";
        for (const char* name :
             {"Icon_Other/common_hud_sapphire_icon", "Icon_Other/common_hud_coin_icon",
              "Icon_Other/common_hud_heart_icon", "Icon_Other/item_71001_icon",
              "Icon_Wear/wear_1001"}) {
            // The names have no extension, as the textures are known by these names; the files on
            // disk need one.
            const std::filesystem::path file = content / (std::string(name) + ".png");
            std::filesystem::create_directories(file.parent_path());
            std::filesystem::copy_file(sample, file);
        }
        // Kept for TearDown, since the content root belongs to the engine's assets and not to this
        // fixture.
        previousRoot = engine::Assets::ContentRoot();
        engine::Assets::SetContentRoot(content);
    }
    void TearDown() override {
        // Put back before the base class tears down, so that later tests do not look for content
        // in this test's folder.
        engine::Assets::SetContentRoot(previousRoot);
        FormatTest::TearDown();
    }

    // A row with just its id set. The tests then fill only the columns whose precedence they want
    // to see.
    static TableManager::RewardData Reward(int id) {
        TableManager::RewardData row;
        row.id = id;
        return row;
    }

    std::filesystem::path content;
    std::filesystem::path previousRoot;
};

TEST_F(DisplayLookupTest, RewardRowShowsItsFirstNonZeroColumn) {
    SetTexts({{"wear_name_1001", "트렌치 코트"}});
    TableManager& tables = TableManager::Instance();
    // Indexing creates the row. The reward row holds just an id, and the icon's name is found
    // through these two tables.
    tables.wearUIDataDic[1001].id = 1001;
    tables.wearUIDataDic[1001].wear_icon = "wear_1001";
    tables.itemUIDataDic[71001].id = 71001;
    tables.itemUIDataDic[71001].icon_image = "item_71001_icon";

    // Each row sets up one question of precedence: sapphire before coin, coin before heart, wear
    // before item, ticket before item, then single columns.
    auto& rows = tables.rewardDataDic;
    rows[1] = Reward(1);
    rows[1].sapphire = 50;
    rows[1].coin = 100;  // sapphire comes first
    rows[2] = Reward(2);
    rows[2].coin = 100;
    rows[2].heart = 5;
    rows[3] = Reward(3);
    rows[3].wear_id = 1001;
    rows[3].item_id = 71001;
    rows[4] = Reward(4);
    // The ticket ends the search although the item after it could be shown. The expected result
    // has no kind and no icon, and a count of 1 rather than the 7 stored here.
    rows[4].star3_wear_ticket = 7;
    rows[4].item_id = 71001;
    rows[5] = Reward(5);
    rows[5].item_id = 71001;
    rows[5].item_cnt = 3;
    rows[6] = Reward(6);
    rows[6].heart = 5;
    rows[7] = Reward(7);
    rows[7].exp = 10;  // nothing this lookup shows

    // The texture may be null, so a visible marker stands in for its name.
    const auto iconOf = [](const RewardTextureCount& shown) {
        return shown.rewardTexture ? shown.rewardTexture->Name() : std::string("(none)");
    };
    struct Case {
        int id;
        eRewardType type;
        int count;
        std::string icon;
        std::string wearName;
    };
    // A wear carries a name but a count of 0. Id 99 has no row at all and gives the same result as
    // row 7, whose only filled column is not shown.
    const Case cases[] = {
        {1, eRewardType::FreeSapphire, 50, "Icon_Other/common_hud_sapphire_icon", ""},
        {2, eRewardType::Coin, 100, "Icon_Other/common_hud_coin_icon", ""},
        {3, eRewardType::Wear, 0, "Icon_Wear/wear_1001", "트렌치 코트"},
        {4, eRewardType::none, 1, "(none)", ""},
        {5, eRewardType::Item, 3, "Icon_Other/item_71001_icon", ""},
        {6, eRewardType::Heart, 5, "Icon_Other/common_hud_heart_icon", ""},
        {7, eRewardType::none, 0, "(none)", ""},
        {99, eRewardType::none, 0, "(none)", ""},
    };
    for (const Case& c : cases) {
        const RewardTextureCount shown = Utils::GetRewardTextureCount(c.id);
        EXPECT_EQ(shown.rewardType, c.type) << c.id;
        EXPECT_EQ(shown.count, c.count) << c.id;
        EXPECT_EQ(iconOf(shown), c.icon) << c.id;
        EXPECT_EQ(shown.wearName, c.wearName) << c.id;
    }
}

TEST_F(DisplayLookupTest, TagsOfWearsAndStages) {
    TableManager& tables = TableManager::Instance();
    const auto tag = [](int id, int type, int target, int tagId) {
        TableManager::TagData row;
        row.id = id;
        row.type = type;
        row.target_id = target;
        row.tag_id = tagId;
        return row;
    };
    // The table is keyed first by tag type, 1 for wears and 2 and 3 for stages, and then by the id
    // of the target.
    tables.tagDataDic[1][1001] = {tag(1, 1, 1001, 30), tag(2, 1, 1001, 20), tag(3, 1, 1001, 30),
                                  tag(4, 1, 1001, 10)};
    tables.tagDataDic[2][5] = {tag(5, 2, 5, 40)};
    tables.tagDataDic[3][5] = {tag(6, 3, 5, 50), tag(7, 3, 5, 99)};
    // Only these two tags get a tag-type row, which is what the filter below depends on.
    for (const int id : {10, 30}) {
        tables.tagTypeDataDic[id].id = id;
        tables.tagTypeDataDic[id].language_id = "tag_" + std::to_string(id);
    }

    // Tag 20 has no tag-type row and is left out; 30 appears once, where it first did.
    const auto ids = Utils::GetWearTagIdSet(1001);
    // The set keeps the order of first appearance and does not sort: 30, 20, 30, 10 becomes 30,
    // 10. Comparing it as a vector makes that order part of the test.
    EXPECT_EQ(std::vector<int>(ids.begin(), ids.end()), (std::vector<int>{30, 10}));
    const auto types = Utils::GetWearTagTypeList(1001);
    ASSERT_EQ(types.size(), 2u);
    EXPECT_EQ(types[0].language_id, "tag_30");
    EXPECT_EQ(types[1].language_id, "tag_10");
    EXPECT_TRUE(Utils::GetWearTagIdSet(2002).empty());

    // Stages list type 2, then type 3, without the tag-type filter.
    std::vector<int> stageTags;
    for (const auto& row : Utils::GetStageTagList(5)) {
        stageTags.push_back(row.tag_id);
    }
    // None of these three tags has a tag-type row, so a filter like the one for wears would leave
    // the list empty.
    EXPECT_EQ(stageTags, (std::vector<int>{40, 50, 99}));
    EXPECT_TRUE(Utils::GetStageTagList(6).empty());
}

// ---- records read through the tolerant converters ----

struct WireRow {
    // Not zero, so that a field the JSON leaves out (-1) can be told from one that was read as bad
    // (0).
    int id = -1;
    std::uint64_t server_id = 0;
    std::int64_t prop_id = 0;
    float buff = 0.0f;
    double ratio = 0.0;
    bool is_open = false;
    std::string favorite_yn = "N";
    std::string nickname = "keep";
    std::int16_t level = 0;
    std::vector<int> slots;
};
// Lists the members by name for the record reader. A member added to the struct has to be added
// here too.
BOOST_DESCRIBE_STRUCT(WireRow, (),
                      (id, server_id, prop_id, buff, ratio, is_open, favorite_yn, nickname, level,
                       slots))

TEST_F(FormatTest, RecordsReadThroughTheTolerantConverters) {
    // Numbers arrive as texts, a text arrives as a number, and a whole number is written with a
    // decimal point.
    const boost::json::value json = boost::json::parse(R"({
        "id": "12", "server_id": "18446744073709551615", "prop_id": -5, "buff": "0.95",
        "ratio": "0.5", "is_open": "true", "favorite_yn": "Y", "nickname": 1234,
        "level": 2.0, "slots": ["1", "", "x", 4]
    })");
    WireRow row;
    ASSERT_TRUE(ReadGameRecord(json, row));
    EXPECT_EQ(row.id, 12);
    // The largest unsigned 64-bit value does not fit a double exactly, so it must not pass through
    // one on the way.
    EXPECT_EQ(row.server_id, 18446744073709551615ull);
    EXPECT_EQ(row.prop_id, -5);
    // Uses the same product as the single precision test above: a price factor read from a record
    // must also behave as a float.
    EXPECT_EQ(static_cast<int>(100.0f * row.buff), 95);
    EXPECT_DOUBLE_EQ(row.ratio, 0.5);
    EXPECT_TRUE(row.is_open);
    EXPECT_TRUE(Utils::ConvertYN(row.favorite_yn));
    EXPECT_EQ(row.nickname, "1234");
    EXPECT_EQ(row.level, 2);
    // Bad elements become 0 but keep their place, so the 4 stays at index 3.
    EXPECT_EQ(row.slots, (std::vector<int>{1, 0, 0, 4}));
    // The empty element is silent and "x" is logged, which leaves one line for the whole record.
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0], "[Utils] IntConvert Fail > _str  = x");
}

enum class WireGrade : std::uint8_t { None, Low, High };

// One member of each kind the reader handles. The defaults are neither zero nor empty, so a field
// left alone differs from one set to zero.
struct EveryWireKind {
    std::int8_t i8 = 1;
    std::uint8_t u8 = 1;
    std::int16_t i16 = 1;
    std::uint16_t u16 = 1;
    std::int32_t i32 = 1;
    std::uint32_t u32 = 1;
    std::int64_t i64 = 1;
    std::uint64_t u64 = 1;
    WireGrade grade = WireGrade::Low;
    float f = 1;
    double d = 1;
    bool b = true;
    std::string text = "keep";
    std::optional<int> maybe = 1;
    // Compares member by member, so one check covers whichever field the text was about.
    bool operator==(const EveryWireKind&) const = default;
};
BOOST_DESCRIBE_STRUCT(EveryWireKind, (),
                      (i8, u8, i16, u16, i32, u32, i64, u64, grade, f, d, b, text, maybe))

// Read from the text, a record ends as its tree reads through the game's converters, which the
// text reader sets some fields past; a value the converter writes a line for is left to the tree.
TEST_F(FormatTest, RecordsReadFromTextAsFromTheirTree) {
    // Sits on and just past the limits of each integer width, and adds a negative zero, fractions,
    // an exponent, quoted numbers, an escaped digit, the literals and empty containers.
    const std::vector<std::string> values{
        "0", "1", "-1", "127", "128", "-128", "-129", "255", "256", "32767", "-32769", "65535",
        "65536", "2147483647", "2147483648", "-2147483648", "-2147483649", "4294967295",
        "4294967296", "999999999999999999", "-999999999999999999", "1234567890123456789",
        "9223372036854775807", "-9223372036854775808", "9223372036854775808",
        "18446744073709551615", "18446744073709551616", "-0", "2.0", "2.5", "-1e2", "\"12\"",
        "\"\"", "\"x\"", "\"-3\"", "\"\\u0031\"", "true", "false", "null", "[]", "{}"};
    // Taken from the description of the struct, so a newly described member is tested without
    // touching this test.
    constexpr auto kNames = engine::detail::kMemberNames<EveryWireKind>;
    for (const std::string& value : values) {
        for (const std::string_view name : kNames) {
            // One field per record, such as {"i8":128}, so that a failure names the exact pair of
            // member and value.
            const std::string text = "{\"" + std::string(name) + "\":" + value + "}";
            SCOPED_TRACE(text);
            lines.clear();
            boost::system::error_code error;
            const boost::json::value tree = boost::json::parse(text, error);
            ASSERT_FALSE(error);
            EveryWireKind fromTree;
            // The record read through the tree is the reference for the direct reader.
            ASSERT_TRUE(ReadGameRecord(tree, fromTree));
            // Remembered before the log is cleared, because a complaint from a converter decides
            // whether the text reader should have declined.
            const bool logged = !lines.empty();
            lines.clear();
            EveryWireKind fromText;
            const bool read = engine::ReadRecordText(text, fromText, GameConverters());
            // The text reader itself writes nothing. It declines, and the message is left to the
            // slower way through the tree, so it is not logged twice.
            EXPECT_TRUE(lines.empty());
            const bool container = value == "[]" || value == "{}";
            // For 128 in an i8 the converter logs, so the text reader has to return false. It must
            // also decline containers, even where the tree reads one without a message.
            EXPECT_EQ(read, !logged && !container);
            // After a refusal the record may be partly filled, so it is compared only on success.
            if (read) {
                EXPECT_EQ(fromText, fromTree);
            }
        }
    }
}

TEST_F(FormatTest, BadWireValuesReadAsZeroWithTheirLine) {
    struct Case {
        const char* json;
        const char* logLine;  // null: nothing logged
        int id;
    };
    // Null is logged with nothing after the sign, while an empty string is silent. The message
    // shows a bool as "True" and an array as JSON. A missing field keeps the default of -1.
    const Case cases[] = {
        {R"({"id": ""})", nullptr, 0},
        {R"({"id": null})", "[Utils] IntConvert Fail > _str  = ", 0},
        {R"({"id": 2.5})", "[Utils] IntConvert Fail > _str  = 2.5", 0},
        {R"({"id": 3000000000})", "[Utils] IntConvert Fail > _str  = 3000000000", 0},
        {R"({"id": true})", "[Utils] IntConvert Fail > _str  = True", 0},
        {R"({"id": [1]})", "[Utils] IntConvert Fail > _str  = [1]", 0},
        {R"({"other": 5})", nullptr, -1},
    };
    for (const Case& c : cases) {
        lines.clear();
        WireRow row;
        // A bad value is no reason to fail: the read still succeeds, with a zero in the field and
        // a line in the log.
        ASSERT_TRUE(ReadGameRecordText(c.json, row)) << c.json;
        EXPECT_EQ(row.id, c.id) << c.json;
        if (c.logLine == nullptr) {
            EXPECT_TRUE(lines.empty()) << c.json;
        } else {
            ASSERT_EQ(lines.size(), 1u) << c.json;
            EXPECT_EQ(lines[0], c.logLine);
        }
    }
    WireRow untouched;
    // Text that is not JSON is what makes the read fail, and the record then keeps its defaults.
    EXPECT_FALSE(ReadGameRecordText("{not json", untouched));
    EXPECT_EQ(untouched.id, -1);
    // Null becomes an absent text, which is why the converter logs it like a missing value instead
    // of taking it for an empty string.
    EXPECT_EQ(JsonScalarText(boost::json::value(nullptr)), std::nullopt);
    EXPECT_EQ(JsonScalarText(boost::json::value(0.25)), "0.25");
}

}  // namespace
