#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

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
    EXPECT_EQ(Compare("same", "same", "en-US"), 0);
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
    const auto india = NumberConventionsOf("en-IN");
    ASSERT_TRUE(india);
    EXPECT_EQ(india->region, "IN");
    EXPECT_EQ(india->currencyCode, "INR");
    EXPECT_EQ(india->currencySymbol, "\u20B9");
    EXPECT_EQ(india->groupSize, 3);
    EXPECT_EQ(india->secondaryGroupSize, 2);
    EXPECT_TRUE(india->currencySymbolFirst);
    EXPECT_FALSE(india->currencySymbolSpaced);

    const auto germany = NumberConventionsOf("de_DE");
    ASSERT_TRUE(germany);
    EXPECT_EQ(germany->currencyCode, "EUR");
    EXPECT_EQ(germany->groupSeparator, ".");
    EXPECT_EQ(germany->decimalSeparator, ",");
    EXPECT_EQ(germany->secondaryGroupSize, 3);
    EXPECT_FALSE(germany->currencySymbolFirst);
    EXPECT_TRUE(germany->currencySymbolSpaced);
    EXPECT_TRUE(germany->percentSymbolSpaced);

    const auto japan = NumberConventionsOf("ja-JP");
    ASSERT_TRUE(japan);
    EXPECT_EQ(japan->currencyDecimals, 0);
    EXPECT_FALSE(japan->percentSymbolSpaced);

    // A language alone names no region and so no currency.
    const auto english = NumberConventionsOf("en");
    ASSERT_TRUE(english);
    EXPECT_TRUE(english->region.empty());
    EXPECT_TRUE(english->currencyCode.empty());

    EXPECT_FALSE(NumberConventionsOf("xx-QQ"));
    EXPECT_FALSE(NumberConventionsOf("not a tag"));
}

}  // namespace
