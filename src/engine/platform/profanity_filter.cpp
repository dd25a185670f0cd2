/*
 * Turns word-list text into a matcher and reports which listed words a text contains. Loading
 * parses a file into trimmed lines, appends them to the accumulated list and rebuilds the matcher
 * from the whole of it, while lookups read the matcher alone. The list and the matcher must
 * therefore change together.
 */
#include "engine/platform/profanity_filter.h"

#include <fstream>
#include <sstream>

#include "engine/log.h"

namespace engine {
namespace {

bool IsBlank(char c) {
    return c == ' ' || c == '\t' || c == '\r' || c == '\f' || c == '\v';
}

}  // namespace

// The text "\tfoo \r\n\nbar" gives {"foo", "bar"}: the blank line is dropped and the last line
// needs no newline. Blanks inside a line stay part of the word.
std::vector<std::string> LocalProfanityFilter::ParseWordList(std::string_view text) {
    constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
    if (text.starts_with(kByteOrderMark)) {
        text.remove_prefix(kByteOrderMark.size());
    }
    std::vector<std::string> words;
    while (!text.empty()) {
        const size_t newline = text.find('\n');
        std::string_view line = text.substr(0, newline);
        text = newline == std::string_view::npos ? std::string_view() : text.substr(newline + 1);
        while (!line.empty() && IsBlank(line.front())) {
            line.remove_prefix(1);
        }
        while (!line.empty() && IsBlank(line.back())) {
            line.remove_suffix(1);
        }
        if (!line.empty()) {
            words.emplace_back(line);
        }
    }
    return words;
}

bool LocalProfanityFilter::LoadWordList(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        Log::Error("Profanity", "cannot read word list '" + file.string() + "'");
        return false;
    }
    std::ostringstream text;
    // An empty file makes this insertion set failbit on `text` only, so loading it adds no words
    // and still returns true.
    text << in.rdbuf();
    AddWords(ParseWordList(text.str()));
    return true;
}

void LocalProfanityFilter::AddWords(const std::vector<std::string>& words) {
    words_.insert(words_.end(), words.begin(), words.end());
    matcher_ = WordMatcher(words_);
}

void LocalProfanityFilter::Clear() {
    words_.clear();
    matcher_ = WordMatcher();
}

std::vector<std::string> LocalProfanityFilter::FindBadWords(std::string_view text) const {
    std::vector<std::string> found;
    // The flags are indexed like matcher_.Words(), the list match.word points into: hits on words
    // 2, 0, 2 return word 2, then word 0.
    std::vector<bool> reported(matcher_.Words().size(), false);
    for (const WordMatcher::Match& match : matcher_.FindAll(text)) {
        if (!reported[match.word]) {
            reported[match.word] = true;
            found.push_back(matcher_.Words()[match.word]);
        }
    }
    return found;
}

}  // namespace engine
