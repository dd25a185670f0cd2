#pragma once
// The unreferenced text-key finder: reads every source file under a source folder as text and
// reports the keys of the loaded language table that stand in none of them (a plain,
// case-sensitive substring test), one per line, in "NotUsingLanguageKey.txt" of the report folder.
// Sources are opened read-only. The keys are looked for in one pass over the texts through an
// automaton of all the keys rather than key by key, so a large table against a large tree stays
// fast; the keys are then gone through a batch a frame, in the order of their names.

#ifdef RUNWAY_QA_TOOLS

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include <tsl/ordered_map.h>

#include "engine/object.h"
#include "engine/routine.h"

namespace qatools {

// Every key found in any of a set of texts, found in one pass over each text (Aho–Corasick).
class KeyOccurrenceIndex {
public:
    explicit KeyOccurrenceIndex(const std::vector<std::string>& keys);
    // Marks the keys standing in `text` as found, and the text as one they stand in.
    void Scan(std::string_view text);
    bool Found(std::size_t key) const { return !textsOf_[key].empty(); }
    // The numbers (in Scan order, from 0) of the texts key `key` stands in.
    const std::vector<std::uint32_t>& Texts(std::size_t key) const { return textsOf_[key]; }

private:
    struct Node {
        std::vector<std::pair<unsigned char, std::uint32_t>> next;  // sorted by byte
        std::uint32_t fail = 0;
        std::uint32_t output = 0;  // nearest node along the fail links that ends a key, 0 none
        std::int32_t key = -1;     // the key this node ends, if any
        std::uint32_t seenIn = UINT32_MAX;  // the last text that reached this node
    };
    std::uint32_t Child(std::uint32_t node, unsigned char byte) const;
    std::uint32_t Step(std::uint32_t node, unsigned char byte) const;
    void Link();

    std::vector<Node> nodes_;
    std::vector<std::vector<std::uint32_t>> textsOf_;
    std::uint32_t texts_ = 0;
};

class FindNotUsingLanguageDataKey : public engine::Component {
public:
    // Settings: the source folder walked, which extensions count as sources (compared
    // lower-cased), where the report goes, and how many keys are tested a frame.
    std::filesystem::path scriptFolder;
    std::vector<std::string> extensions = {".cpp", ".h"};
    std::filesystem::path reportFolder;
    int keysPerFrame = 2000;

    std::vector<std::filesystem::path> fileList;
    std::vector<std::string> readFileStringList;
    // For the key under test, the numbers of the loaded texts it stands in.
    std::vector<std::uint32_t> isUsingList;
    tsl::ordered_map<std::string, bool> isUsingKeyDic;
    bool done = false;
    bool failed = false;

    void Start() override;
    void GetDirFiles(const std::filesystem::path& folder);
    engine::Routine CoLoadCSFile();
    engine::Routine LoadScriptFile(std::filesystem::path fullPath);
    engine::Routine CoCheckLanguageData();
};

}  // namespace qatools

#endif
