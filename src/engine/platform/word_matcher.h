#pragma once
// Finds every occurrence of a fixed set of words in a text in one pass (Aho-Corasick over the
// UTF-8 bytes), so the cost grows with the text's length and the number of hits, not with the
// number of words. Matches may overlap and nest: "ab", "abc" and "bc" are all found in "abc".
//
// Matching ignores the case of Latin letters: ASCII, Latin-1 and Latin Extended-A letters and
// the fullwidth Latin forms. Each of those has upper and lower forms of equal UTF-8 length, so
// the folded text keeps every byte offset of the original and matches point into the text as
// given. Other scripts match byte for byte. Immutable once built; safe to share between threads.

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class WordMatcher {
public:
    struct Match {
        size_t word = 0;    // index into Words()
        size_t offset = 0;  // byte offset in the text
        size_t length = 0;  // in bytes
        bool operator==(const Match&) const = default;
    };

    WordMatcher();
    // Empty words are ignored; words equal after case folding are kept once, as first spelled.
    explicit WordMatcher(const std::vector<std::string>& words);

    const std::vector<std::string>& Words() const { return words_; }
    // Every occurrence, ordered by offset, then by length.
    std::vector<Match> FindAll(std::string_view text) const;
    bool ContainsAny(std::string_view text) const;

    static std::string FoldCase(std::string_view text);

private:
    struct Node {
        int32_t fail = 0;
        int32_t word = -1;     // the word ending here, or -1
        int32_t outLink = -1;  // the nearest node on the fail chain where a word ends, or -1
        uint32_t firstEdge = 0;
        uint32_t edgeCount = 0;
    };

    int32_t Child(int32_t node, uint8_t byte) const;
    int32_t Next(int32_t state, uint8_t byte) const;
    template <typename OnWord>
    void Scan(std::string_view folded, OnWord onWord) const;

    std::vector<std::string> words_;
    std::vector<uint32_t> lengths_;  // folded length of each word, in bytes
    std::vector<Node> nodes_;
    std::vector<uint8_t> edgeBytes_;  // per node, sorted by byte
    std::vector<int32_t> edgeTargets_;
    std::array<int32_t, 256> rootNext_{};  // the root's transitions, dense: most steps start there
};

}  // namespace engine
