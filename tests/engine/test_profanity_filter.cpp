/*
 * Checks word matching at two levels: the matcher that reports each hit as word index, byte offset
 * and length, and the profanity filter that turns text into a list of bad words. Fixed examples
 * pin down overlaps, case folding and list loading, while random texts are compared against a
 * plain search that serves as the reference. Hits are expected in text order, and words match
 * inside longer ones. The filter tests touch process-wide state, the log sink and the platform
 * registry, so they put it back afterwards.
 */
#include <gtest/gtest.h>
#include <stdlib.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <vector>

#include "engine/log.h"
#include "engine/platform/platform.h"
#include "engine/platform/profanity_filter.h"
#include "engine/platform/word_matcher.h"
#include "support/temp_folder.h"

namespace fs = std::filesystem;
using engine::LocalProfanityFilter;
using engine::WordMatcher;
using Match = WordMatcher::Match;

namespace {

// Every occurrence by plain search over the folded texts: slow and obviously right.
std::vector<Match> NaiveFindAll(const WordMatcher& matcher, const std::string& text) {
    const std::string folded = WordMatcher::FoldCase(text);
    std::vector<Match> matches;
    for (size_t w = 0; w < matcher.Words().size(); ++w) {
        const std::string word = WordMatcher::FoldCase(matcher.Words()[w]);
        // Stepping one byte rather than a whole word keeps occurrences that overlap themselves,
        // such as "aa" at 0 and 1 in "aaa".
        for (size_t at = folded.find(word); at != std::string::npos;
             at = folded.find(word, at + 1)) {
            matches.push_back({w, at, word.size()});
        }
    }
    // Must mirror the order FindAll returns, as the lists are compared element by element.
    // Different folded words cannot tie on both keys, since equal offset and length mean equal
    // bytes.
    std::sort(matches.begin(), matches.end(), [](const Match& a, const Match& b) {
        return a.offset != b.offset ? a.offset < b.offset : a.length < b.length;
    });
    return matches;
}

TEST(WordMatcherTest, FindsOverlappingNestedAndRepeatedWords) {
    const WordMatcher matcher({"he", "she", "his", "hers"});
    // In "ushers", "she" starts at 1, while "he" and "hers" both start at 2, where the shorter
    // comes first.
    EXPECT_EQ(matcher.FindAll("ushers"), (std::vector<Match>{{1, 1, 3}, {0, 2, 2}, {3, 2, 4}}));
    EXPECT_EQ(matcher.FindAll("hehe"), (std::vector<Match>{{0, 0, 2}, {0, 2, 2}}));
    EXPECT_TRUE(matcher.FindAll("nothing to see").empty());
    EXPECT_TRUE(matcher.ContainsAny("this"));
    EXPECT_FALSE(matcher.ContainsAny("h e"));
    EXPECT_TRUE(WordMatcher().FindAll("anything").empty());
}

TEST(WordMatcherTest, IgnoresTheCaseOfLatinLettersOnly) {
    struct Case {
        std::string word;
        std::string text;
        bool found;
    };
    // The pair × and ÷ lies 0x20 apart, just like É and é, so folding by range alone would wrongly
    // join them. Ÿ and ÿ differ in their lead byte too.
    const std::vector<Case> cases = {
        {"darn", "DaRn it", true},
        {"CAF\xC3\x89", "caf\xC3\xA9", true},                                    // É / é
        {"\xC5\x81\xC3\xB3\x64\xC5\xBA", "\xC5\x82\xC3\x93\x44\xC5\xB9", true},  // Łódź / łÓDŹ
        {"\xC5\xB8", "\xC3\xBF", true},                                          // Ÿ / ÿ
        {"\xEF\xBC\xA2\xEF\xBC\xA1\xEF\xBC\xA4", "\xEF\xBD\x82\xEF\xBD\x81\xEF\xBD\x84", true},
        {"\xEF\xBD\x82\xEF\xBD\x81\xEF\xBD\x84", "bad", false},  // fullwidth is not ASCII
        {"\xC3\x97", "\xC3\xB7", false},                         // × is not a letter
        {"\xCE\xA3", "\xCF\x83", false},                         // Greek keeps its case
        {"\xEB\xB0\x94\xEB\xB3\xB4", "\xEB\x84\x88 \xEB\xB0\x94\xEB\xB3\xB4\xEC\x95\xBC", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.word + " in " + c.text);
        const WordMatcher matcher({c.word});
        EXPECT_EQ(matcher.ContainsAny(c.text), c.found);
    }
    // Folding keeps every offset, so a match points at the text as typed.
    const std::string text = "\xED\x95\x9C \xC3\x89t\xC3\xA9 DARN";
    // The Hangul syllable takes bytes 0 to 2, so the hits are at 4 (length 5) and 10 (length 4),
    // in text order although "darn" is listed first.
    const std::vector<Match> hits = WordMatcher({"darn", "\xC3\xA9T\xC3\x89"}).FindAll(text);
    ASSERT_EQ(hits.size(), 2u);
    EXPECT_EQ(text.substr(hits[0].offset, hits[0].length), "\xC3\x89t\xC3\xA9");
    EXPECT_EQ(text.substr(hits[1].offset, hits[1].length), "DARN");
}

TEST(WordMatcherTest, AgreesWithPlainSearchOnRandomTexts) {
    // A fixed seed repeats the same rounds on every run, so a reported round can be reproduced.
    std::mt19937 random(20240501);
    const std::string alphabet = "abAB\xC3\x89\xC3\xA9";  // ASCII, and é in both cases
    auto randomText = [&](size_t length) {
        std::string text;
        while (text.size() < length) {
            const size_t pick = random() % 6;
            // Picks 0 to 3 take one ASCII byte; 4 and 5 take the byte pairs at 4 and 6. Characters
            // are never split, so a text may end one byte over the requested length.
            text += pick < 4 ? alphabet.substr(pick, 1) : alphabet.substr(4 + (pick - 4) * 2, 2);
        }
        return text;
    };
    for (int round = 0; round < 200; ++round) {
        std::vector<std::string> words;
        const size_t count = 1 + random() % 12;
        for (size_t i = 0; i < count; ++i) {
            // The length is at least 1, because an empty word would match at every offset in the
            // plain search.
            words.push_back(randomText(1 + random() % 5));
        }
        const WordMatcher matcher(words);
        const std::string text = randomText(random() % 80);
        ASSERT_EQ(matcher.FindAll(text), NaiveFindAll(matcher, text))
            << "round " << round << " text " << text;
    }
}

class ProfanityFilterTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Log::SetSink([](engine::LogLevel, std::string_view) {});
    }
    void TearDown() override { engine::Log::SetSink({}); }
    support::TempFolder dir_{"word-lists"};
};

TEST_F(ProfanityFilterTest, LoadsWordListsAndReportsEachWordOnceInTextOrder) {
    const fs::path list = dir_ / "words.txt";
    // The temporary stream closes at the end of this statement, so the list is fully written
    // before it is loaded. Binary mode keeps the mixed line endings as given.
    std::ofstream(list, std::ios::binary)
        << "\xEF\xBB\xBF"
           "darn\r\n  heck \n\n\t\nDARN\n\xE3\x81\xB0\xE3\x81\x8B\n";
    LocalProfanityFilter filter;
    ASSERT_TRUE(filter.LoadWordList(list));
    EXPECT_EQ(filter.WordCount(), 3u);  // "DARN" repeats "darn"

    // "HECK" comes back in the list's spelling, and the later "heck" adds no second entry.
    EXPECT_EQ(filter.FindBadWords("oh HECK, darn, heck and \xE3\x81\xB0\xE3\x81\x8B!"),
              (std::vector<std::string>{"heck", "darn", "\xE3\x81\xB0\xE3\x81\x8B"}));
    EXPECT_TRUE(filter.FindBadWords("a clean line").empty());
    EXPECT_TRUE(filter.FindBadWords("").empty());

    EXPECT_FALSE(filter.LoadWordList(dir_ / "missing.txt"));
    // A failed load leaves the words already held in place.
    EXPECT_EQ(filter.WordCount(), 3u);
    filter.AddWords({"drat"});
    EXPECT_EQ(filter.FindBadWords("drat, darn"), (std::vector<std::string>{"drat", "darn"}));
}

TEST_F(ProfanityFilterTest, RegistryServesTheLoadedFilter) {
    // The registry outlives a single test, so it is reset first to drop words left by others.
    engine::Platform::Reset();
    engine::Platform::Locals().profanity.AddWords({"darn"});
    EXPECT_EQ(engine::Platform::Profanity().FindBadWords("Darned"),
              std::vector<std::string>{"darn"});
    engine::Platform::Reset();
    EXPECT_TRUE(engine::Platform::Profanity().FindBadWords("Darned").empty());
}

}  // namespace
