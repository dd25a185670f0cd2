#pragma once
// The profanity filter for typed text (nicknames, chat, club and profile texts).

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "engine/platform/word_matcher.h"

namespace engine {

class ProfanityFilter {
public:
    virtual ~ProfanityFilter() = default;
    // Every bad word found in `text`, once each, in the order of first occurrence, spelled as in
    // the word list. Empty for a clean text.
    virtual std::vector<std::string> FindBadWords(std::string_view text) const = 0;
};

// Matches word lists loaded from files (UTF-8, one word per line; surrounding blanks, a
// byte-order mark and empty lines are ignored). A word is found anywhere in the text, inside
// longer words too (texts in Korean, Japanese or Chinese have no spaces to split on), ignoring
// the case of Latin letters (see WordMatcher).
class LocalProfanityFilter final : public ProfanityFilter {
public:
    std::vector<std::string> FindBadWords(std::string_view text) const override;

    // Adds the file's words to the filter. False (with a log line) when it cannot be read; the
    // words already loaded stay.
    bool LoadWordList(const std::filesystem::path& file);
    void AddWords(const std::vector<std::string>& words);
    void Clear();
    size_t WordCount() const { return matcher_.Words().size(); }
    const WordMatcher& Matcher() const { return matcher_; }

    // The words of a list file's text.
    static std::vector<std::string> ParseWordList(std::string_view text);

private:
    std::vector<std::string> words_;
    WordMatcher matcher_;
};

}  // namespace engine
