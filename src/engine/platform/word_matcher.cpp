/*
 * Builds an Aho-Corasick automaton from case-folded words and runs folded text through it. The
 * constructor grows a trie, flattens its edges into shared arrays, then adds the fail and output
 * links. That order matters because linking already calls Next, which reads the flat arrays and
 * the root table. Scan feeds the text to Next byte by byte and reports the words ending at each
 * position; FindAll collects and sorts them, while ContainsAny stops at the first.
 */
#include "engine/platform/word_matcher.h"

#include <algorithm>
#include <deque>
#include <unordered_set>
#include <utility>

namespace engine {
namespace {

// The lower-case code point of a two-byte Latin letter, or `cp` itself.
uint32_t LowerLatin(uint32_t cp) {
    // 0xD7 is the multiplication sign, which sits among the capitals but has no case.
    if (cp >= 0xC0 && cp <= 0xDE && cp != 0xD7) {
        return cp + 0x20;
    }
    // Capitals are even here, so 0x100 becomes 0x101. The gaps at 0x130, 0x131 and 0x138 keep
    // those letters unchanged.
    if ((cp >= 0x100 && cp <= 0x12F) || (cp >= 0x132 && cp <= 0x137) ||
        (cp >= 0x14A && cp <= 0x177)) {
        return (cp % 2 == 0) ? cp + 1 : cp;
    }
    // In these ranges the parity flips: 0x139 becomes 0x13A.
    if ((cp >= 0x139 && cp <= 0x148) || (cp >= 0x179 && cp <= 0x17E)) {
        return (cp % 2 == 1) ? cp + 1 : cp;
    }
    if (cp == 0x178) {
        return 0xFF;
    }
    return cp;
}

bool IsContinuation(unsigned char c) {
    return (c & 0xC0) == 0x80;
}

}  // namespace

std::string WordMatcher::FoldCase(std::string_view text) {
    std::string out(text);
    const size_t n = out.size();
    for (size_t i = 0; i < n;) {
        // Stepping one byte at a time through other characters works because the tests look for
        // ASCII or lead bytes, and UTF-8 continuation bytes (0x80 to 0xBF) are neither.
        const unsigned char c = static_cast<unsigned char>(out[i]);
        if (c >= 'A' && c <= 'Z') {
            out[i] = static_cast<char>(c + 0x20);
            i += 1;
        } else if (c >= 0xC3 && c <= 0xC5 && i + 1 < n &&
                   IsContinuation(static_cast<unsigned char>(out[i + 1]))) {
            const uint32_t cp =
                ((c & 0x1Fu) << 6) | (static_cast<unsigned char>(out[i + 1]) & 0x3Fu);
            const uint32_t lower = LowerLatin(cp);
            // Both bytes are rewritten because the lead byte can change too: 0x13F (C4 BF) folds
            // to 0x140 (C5 80).
            out[i] = static_cast<char>(0xC0 | (lower >> 6));
            out[i + 1] = static_cast<char>(0x80 | (lower & 0x3F));
            i += 2;
        } else if (c == 0xEF && i + 2 < n && static_cast<unsigned char>(out[i + 1]) == 0xBC &&
                   static_cast<unsigned char>(out[i + 2]) >= 0xA1 &&
                   static_cast<unsigned char>(out[i + 2]) <= 0xBA) {
            // Fullwidth A-Z (U+FF21..U+FF3A) to fullwidth a-z (U+FF41..U+FF5A).
            out[i + 1] = static_cast<char>(0xBD);
            out[i + 2] = static_cast<char>(static_cast<unsigned char>(out[i + 2]) - 0x20);
            i += 3;
        } else {
            i += 1;
        }
    }
    return out;
}

WordMatcher::WordMatcher() : nodes_(1) {}

WordMatcher::WordMatcher(const std::vector<std::string>& words) {
    // Build the trie with growable child lists, then lay them out flat for matching.
    std::vector<std::vector<std::pair<uint8_t, int32_t>>> children(1);
    std::vector<int32_t> terminal(1, -1);
    std::unordered_set<std::string> seen;
    for (const std::string& word : words) {
        // An empty word would end at the root, which must keep word -1 for the output links to
        // stop there.
        if (word.empty()) {
            continue;
        }
        std::string folded = FoldCase(word);
        if (!seen.insert(folded).second) {
            continue;
        }
        int32_t node = 0;
        for (unsigned char byte : folded) {
            auto& list = children[node];
            auto it = std::lower_bound(list.begin(), list.end(), byte,
                                       [](const auto& edge, uint8_t b) { return edge.first < b; });
            if (it != list.end() && it->first == byte) {
                node = it->second;
                continue;
            }
            const int32_t created = static_cast<int32_t>(children.size());
            // Inserting at the lower bound keeps the edges sorted for the binary search in Child.
            // It must come before emplace_back, which may move children and leave list and it
            // dangling.
            list.insert(it, {byte, created});
            children.emplace_back();
            terminal.push_back(-1);
            node = created;
        }
        terminal[node] = static_cast<int32_t>(words_.size());
        words_.push_back(word);
        lengths_.push_back(static_cast<uint32_t>(folded.size()));
    }

    nodes_.resize(children.size());
    // For "ab", "abc", "bc" the root's edges a and b take slots 0 and 1, and node 1 (a) starts at
    // slot 2 with its single edge b.
    for (size_t i = 0; i < children.size(); ++i) {
        nodes_[i].word = terminal[i];
        nodes_[i].firstEdge = static_cast<uint32_t>(edgeBytes_.size());
        nodes_[i].edgeCount = static_cast<uint32_t>(children[i].size());
        for (const auto& [byte, target] : children[i]) {
            edgeBytes_.push_back(byte);
            edgeTargets_.push_back(target);
        }
    }
    rootNext_.fill(0);
    for (const auto& [byte, target] : children[0]) {
        rootNext_[byte] = target;
    }

    // Breadth first, so every fail target is finished before the nodes that lean on it.
    std::deque<int32_t> queue;
    // First-level nodes are linked by hand: Next from the root would return the node itself, and
    // its fail link would loop.
    for (const auto& [byte, target] : children[0]) {
        nodes_[target].fail = 0;
        queue.push_back(target);
    }
    while (!queue.empty()) {
        const int32_t node = queue.front();
        queue.pop_front();
        for (const auto& [byte, target] : children[node]) {
            // With "ab", "abc" and "bc", the node for "ab" fails to "b", so adding c finds "bc".
            // That becomes the fail link of "abc", and also its output link because a word ends
            // there.
            const int32_t fail = Next(nodes_[node].fail, byte);
            nodes_[target].fail = fail;
            nodes_[target].outLink = nodes_[fail].word >= 0 ? fail : nodes_[fail].outLink;
            queue.push_back(target);
        }
    }
}

int32_t WordMatcher::Child(int32_t node, uint8_t byte) const {
    const Node& n = nodes_[node];
    const uint8_t* begin = edgeBytes_.data() + n.firstEdge;
    const uint8_t* end = begin + n.edgeCount;
    const uint8_t* it =
        n.edgeCount <= 8 ? std::find(begin, end, byte) : std::lower_bound(begin, end, byte);
    // lower_bound may stop at a larger byte, so reaching a slot is not yet a match.
    if (it == end || *it != byte) {
        return -1;
    }
    return edgeTargets_[n.firstEdge + static_cast<uint32_t>(it - begin)];
}

int32_t WordMatcher::Next(int32_t state, uint8_t byte) const {
    // Each byte goes at most one level deeper and each fail step goes up, so the fail steps over a
    // whole text cannot outnumber its bytes.
    while (state != 0) {
        const int32_t child = Child(state, byte);
        if (child >= 0) {
            return child;
        }
        state = nodes_[state].fail;
    }
    return rootNext_[byte];
}

template <typename OnWord>
void WordMatcher::Scan(std::string_view folded, OnWord onWord) const {
    int32_t state = 0;
    for (size_t i = 0; i < folded.size(); ++i) {
        state = Next(state, static_cast<uint8_t>(folded[i]));
        // At the end of "abc" this reports "abc", then follows the output link to "bc". The end
        // passed on is exclusive.
        for (int32_t hit = nodes_[state].word >= 0 ? state : nodes_[state].outLink; hit >= 0;
             hit = nodes_[hit].outLink) {
            if (!onWord(static_cast<size_t>(nodes_[hit].word), i + 1)) {
                return;
            }
        }
    }
}

std::vector<WordMatcher::Match> WordMatcher::FindAll(std::string_view text) const {
    std::vector<Match> matches;
    if (words_.empty()) {
        return matches;
    }
    Scan(FoldCase(text), [&](size_t word, size_t end) {
        matches.push_back(Match{word, end - lengths_[word], lengths_[word]});
        return true;
    });
    // Ties cannot occur: equal offset and length would mean the same folded word, and duplicates
    // were dropped when building.
    std::sort(matches.begin(), matches.end(), [](const Match& a, const Match& b) {
        return a.offset != b.offset ? a.offset < b.offset : a.length < b.length;
    });
    return matches;
}

bool WordMatcher::ContainsAny(std::string_view text) const {
    bool found = false;
    if (!words_.empty()) {
        // Returning false ends the scan at the first hit, though the whole text has been folded by
        // then.
        Scan(FoldCase(text), [&](size_t, size_t) {
            found = true;
            return false;
        });
    }
    return found;
}

}  // namespace engine
