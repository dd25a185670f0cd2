#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include "engine/ascii.h"
#include "engine/unicode.h"

namespace {

using engine::Unicode::Compare;
using engine::Unicode::NumberConventionsOf;

TEST(UnicodeTest, Utf16LengthsAndRoundTrips) {
    struct Case {
        std::string utf8;
        std::size_t units;
    };
    const Case cases[] = {
        {"", 0},
        {"abc", 3},
        {"\uAC00\u3042\u4E2D", 3},    // the basic plane: one unit each
        {"\U0001F600\U00020000", 4},  // beyond it: a surrogate pair each
        {"a\xE2\x82", 2},             // a cut-off sequence is one replacement
        {"\xC0\xAF", 2},              // an overlong form: each byte replaced
        {"\xED\xA0\x80", 3},          // an encoded surrogate is not a character
    };
    for (const Case& c : cases) {
        EXPECT_EQ(engine::Unicode::Utf16Length(c.utf8), c.units) << c.utf8;
        EXPECT_EQ(engine::Unicode::ToUtf16(c.utf8).size(), c.units) << c.utf8;
    }
    const std::string text = "Grüße, \uD55C\uAE00 \U0001F44D\U0001F3FD";
    EXPECT_EQ(engine::Unicode::FromUtf16(engine::Unicode::ToUtf16(text)), text);
    EXPECT_EQ(engine::Unicode::ToUtf16("a\xE2\x82"), u"a\uFFFD");
    EXPECT_EQ(engine::Unicode::FromUtf16(std::u16string(u"x") + char16_t(0xD83D) + u"y"),
              "x\uFFFDy");
}

TEST(UnicodeTest, EmojiPropertiesFollowTheUnicodeData) {
    for (char32_t c : {U'\U0001F600', U'\u2764', U'\u00A9', U'7', U'#', U'\U0001FAD7'}) {
        EXPECT_TRUE(engine::Unicode::IsEmoji(c)) << std::hex << static_cast<unsigned>(c);
    }
    for (char32_t c : {U'a', U'\u2605', U'\u266A', U'\uAC00', U'\u200D', U'\uFE0F'}) {
        EXPECT_FALSE(engine::Unicode::IsEmoji(c)) << std::hex << static_cast<unsigned>(c);
    }
    EXPECT_TRUE(engine::Unicode::IsEmojiModifier(U'\U0001F3FB'));
    EXPECT_TRUE(engine::Unicode::IsEmojiModifier(U'\U0001F3FF'));
    EXPECT_FALSE(engine::Unicode::IsEmojiModifier(U'\U0001F3FA'));
    EXPECT_TRUE(engine::Unicode::IsRegionalIndicator(U'\U0001F1E6'));
    EXPECT_TRUE(engine::Unicode::IsRegionalIndicator(U'\U0001F1FF'));
    EXPECT_FALSE(engine::Unicode::IsRegionalIndicator(U'\U0001F200'));
}

TEST(UnicodeTest, ComparisonFollowsTheLocalesCollation) {
    // Accents and case weigh less than letters, unlike a byte comparison.
    EXPECT_LT(Compare("cote", "côte", "fr-FR"), 0);
    EXPECT_LT(Compare("côte", "coter", "fr-FR"), 0);
    EXPECT_LT(Compare("apple", "Banana", "en-US"), 0);
    EXPECT_EQ(Compare("caf\u00E9", "cafe\u0301", "en-US"), 0);  // one letter, two spellings
    EXPECT_NE(Compare("a", "A", "en-US"), 0);
    // Swedish sorts å, ä, ö after z; German sorts ä beside a.
    EXPECT_GT(Compare("\u00E4r", "zon", "sv-SE"), 0);
    EXPECT_LT(Compare("\u00E4r", "zon", "de-DE"), 0);
    // Hangul in its alphabet's order; an unknown locale falls back to the root order.
    EXPECT_LT(Compare("\uAC00\uB098", "\uB2E4\uB77C", "ko-KR"), 0);
    EXPECT_LT(Compare("apple", "Banana", "xx-QQ"), 0);

    std::vector<std::string> names = {"\uC720\uB098", "Zoe", "\u00C9mile", "emma", "Adam"};
    std::sort(names.begin(), names.end(),
              [](const std::string& a, const std::string& b) { return Compare(a, b, "en") < 0; });
    EXPECT_EQ(names,
              (std::vector<std::string>{"Adam", "\u00C9mile", "emma", "Zoe", "\uC720\uB098"}));
}

TEST(UnicodeTest, NumberConventionsComeFromTheLocaleData) {
    struct Case {
        const char* tag;
        const char* currency;
        const char* symbol;
        int decimals;
        const char* group;
        const char* point;
        int groupSize;
        int secondaryGroupSize;
        bool symbolFirst;
        bool symbolSpaced;
        bool percentSpaced;
    };
    const Case cases[] = {
        {"en-IN", "INR", "\u20B9", 2, ",", ".", 3, 2, true, false, false},
        {"de_DE", "EUR", "\u20AC", 2, ".", ",", 3, 3, false, true, true},
        {"de-CH", "CHF", "CHF", 2, "\u2019", ".", 3, 3, true, true, false},
        {"ja-JP", "JPY", "\uFFE5", 0, ",", ".", 3, 3, true, false, false},
        {"zh-TW", "TWD", "$", 2, ",", ".", 3, 3, true, false, false},  // kept as zh_Hant_TW
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.tag);
        const auto got = NumberConventionsOf(c.tag);
        ASSERT_TRUE(got);
        EXPECT_EQ(got->region, std::string_view(c.tag).substr(3));
        EXPECT_EQ(got->currencyCode, c.currency);
        EXPECT_EQ(got->currencySymbol, c.symbol);
        EXPECT_EQ(got->currencyDecimals, c.decimals);
        EXPECT_EQ(got->groupSeparator, c.group);
        EXPECT_EQ(got->decimalSeparator, c.point);
        EXPECT_EQ(got->groupSize, c.groupSize);
        EXPECT_EQ(got->secondaryGroupSize, c.secondaryGroupSize);
        EXPECT_EQ(got->currencySymbolFirst, c.symbolFirst);
        EXPECT_EQ(got->currencySymbolSpaced, c.symbolSpaced);
        EXPECT_EQ(got->percentSymbolSpaced, c.percentSpaced);
    }

    // A language alone names no region and so no currency.
    const auto english = NumberConventionsOf("en");
    ASSERT_TRUE(english);
    EXPECT_TRUE(english->region.empty());
    EXPECT_TRUE(english->currencyCode.empty());

    EXPECT_FALSE(NumberConventionsOf("xx-QQ"));
    EXPECT_FALSE(NumberConventionsOf("not a tag"));
}

// Only the 26 letters change case: the bytes of UTF-8 sequences pass untouched (a Latin-1 C locale
// would turn the lead byte 0xC3 of "É" and "é" into 0xE3), so texts in any language stay whole.
TEST(AsciiTest, OnlyTheAsciiLettersChangeCase) {
    EXPECT_EQ(engine::Ascii::Lower("KR_Seoul-01 \xC3\x89t\xC3\xA9 \uD55C\uAE00"),
              "kr_seoul-01 \xC3\x89t\xC3\xA9 \uD55C\uAE00");
    EXPECT_EQ(engine::Ascii::Upper("ko-kr \xC3\xA9"), "KO-KR \xC3\xA9");
    EXPECT_TRUE(engine::Ascii::EqualsNoCase("Content-Length", "content-LENGTH"));
    EXPECT_FALSE(engine::Ascii::EqualsNoCase("\xC3\x89", "\xC3\xA9")) << "É and é stay apart";
    EXPECT_FALSE(engine::Ascii::EqualsNoCase("abc", "abcd"));
    // Longer than a word: a difference of case or of a byte, in the first eight or in the rest.
    EXPECT_TRUE(engine::Ascii::EqualsNoCase("Transfer-Encoding", "transfer-encodinG"));
    EXPECT_TRUE(engine::Ascii::EqualsNoCase("Transfer-Encoding", "Transfer-Encoding"));
    EXPECT_FALSE(engine::Ascii::EqualsNoCase("Transfer-Encoding", "Transfer_Encoding"));
    EXPECT_FALSE(engine::Ascii::EqualsNoCase("Transfer-Encoding", "Transfer-Encodinh"));
    EXPECT_FALSE(engine::Ascii::EqualsNoCase("ab@defghijk", "ab`defghijk")) << "0x40 is no letter";
    EXPECT_FALSE(engine::Ascii::EqualsNoCase("abcdefghij[", "abcdefghij{")) << "0x5B is no letter";
    EXPECT_TRUE(engine::Ascii::StartsWithNoCase("MAILTO:a@b", "mailto:"));
    EXPECT_FALSE(engine::Ascii::StartsWithNoCase("mail", "mailto:"));
}

}  // namespace
