/*
 * Reports the language keys that occur in none of the script files. Start collects the file paths,
 * then one routine reads the files into memory, builds an index over the table's keys and scans
 * each text once. The index is a byte trie with fallback links (the Aho-Corasick method), so a
 * scan follows all keys at once instead of searching for each in turn. The language table must be
 * loaded before the check runs, since the keys come from it. An unreadable file or folder sets
 * failed but does not stop the run.
 */
#ifdef RUNWAY_QA_TOOLS

#include "qatools/FindNotUsingLanguageDataKey.h"

#include <algorithm>
#include <cctype>
#include <deque>
#include <fstream>
#include <iterator>
#include <system_error>

#include "engine/log.h"
#include "tables/TableManager.h"

namespace qatools {
namespace {

namespace fs = std::filesystem;
constexpr std::string_view kTag = "FindNotUsingLanguageDataKey";

// The unsigned char parameter matters: std::tolower is undefined for negative values other than
// EOF, which a plain char above 127 can become.
std::string Lower(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

}  // namespace

// Node 0 is the root. No node has the root as its child, so index 0 can stand for "no child"
// throughout.
KeyOccurrenceIndex::KeyOccurrenceIndex(const std::vector<std::string>& keys)
    : nodes_(1), textsOf_(keys.size()) {
    for (std::size_t k = 0; k < keys.size(); ++k) {
        if (keys[k].empty()) {
            continue;  // the empty key stands in no text worth a report line
        }
        std::uint32_t node = 0;
        for (const unsigned char byte : keys[k]) {
            std::uint32_t child = Child(node, byte);
            if (child == 0) {
                child = static_cast<std::uint32_t>(nodes_.size());
                // The children stay sorted by byte, as the binary search in Child requires. The
                // reference must not be used after nodes_ grows below, because growth can move the
                // nodes.
                auto& next = nodes_[node].next;
                next.insert(std::lower_bound(next.begin(), next.end(),
                                             std::make_pair(byte, std::uint32_t{0})),
                            {byte, child});
                nodes_.emplace_back();
            }
            node = child;
        }
        // Of two equal keys only the first gets the node, and so only its list of texts is filled.
        if (nodes_[node].key < 0) {
            nodes_[node].key = static_cast<std::int32_t>(k);
        }
    }
    Link();
}

std::uint32_t KeyOccurrenceIndex::Child(std::uint32_t node, unsigned char byte) const {
    const auto& next = nodes_[node].next;
    // Child indices start at 1, so a pair with 0 sorts just before the entry for this byte, if
    // there is one.
    const auto it = std::lower_bound(next.begin(), next.end(), std::make_pair(byte, std::uint32_t{0}));
    return it != next.end() && it->first == byte ? it->second : 0;
}

// On a mismatch, falls back to ever shorter suffixes of what was matched until one can go on with
// this byte, or ends at the root. With the keys "she" and "her", reading "r" after "she" falls
// back to "he" and moves on to "her".
std::uint32_t KeyOccurrenceIndex::Step(std::uint32_t node, unsigned char byte) const {
    for (;;) {
        if (const std::uint32_t child = Child(node, byte); child != 0) {
            return child;
        }
        if (node == 0) {
            return 0;
        }
        node = nodes_[node].fail;
    }
}

// Goes breadth first, because a node's fallback is always shallower and must have its own links
// set before it is used.
void KeyOccurrenceIndex::Link() {
    std::deque<std::uint32_t> queue;
    for (const auto& [byte, child] : nodes_[0].next) {
        queue.push_back(child);
    }
    while (!queue.empty()) {
        const std::uint32_t node = queue.front();
        queue.pop_front();
        for (const auto& [byte, child] : nodes_[node].next) {
            const std::uint32_t fail = node == 0 ? 0 : Step(nodes_[node].fail, byte);
            nodes_[child].fail = fail == child ? 0 : fail;
            const Node& f = nodes_[nodes_[child].fail];
            // Points to the nearest shorter key that ends at the same place, skipping nodes that
            // end no key. With "she" and "he", the node of "she" points to that of "he", so a scan
            // finds both.
            nodes_[child].output = f.key >= 0 ? nodes_[child].fail : f.output;
            queue.push_back(child);
        }
    }
}

// Texts are numbered from 0 in the order of the calls. A key gets a text's number once, however
// often it occurs there, and its list is in rising order.
void KeyOccurrenceIndex::Scan(std::string_view text) {
    const std::uint32_t number = texts_++;
    std::uint32_t node = 0;
    for (const unsigned char byte : text) {
        node = Step(node, byte);
        // Along the chain of keys ending here; a node this text reached before has had its whole
        // chain marked for it already.
        for (std::uint32_t at = nodes_[node].key >= 0 ? node : nodes_[node].output; at != 0;
             at = nodes_[at].output) {
            if (nodes_[at].seenIn == number) {
                break;
            }
            nodes_[at].seenIn = number;
            textsOf_[static_cast<std::size_t>(nodes_[at].key)].push_back(number);
        }
    }
}

// The listing is finished before the routine starts, as the routine loops over fileList.
void FindNotUsingLanguageDataKey::Start() {
    GetDirFiles(scriptFolder);
    engine::Log::Info(kTag, "fileList.Count : " + std::to_string(fileList.size()));
    StartRoutine(CoLoadCSFile());
}

// Adds the folder's own matching files first, then goes into each subfolder. The file's extension
// is lowered before the comparison, so the entries of extensions must be lower case and include
// the dot.
void FindNotUsingLanguageDataKey::GetDirFiles(const fs::path& folder) {
    std::error_code ec;
    std::vector<fs::path> files;
    std::vector<fs::path> folders;
    for (const auto& entry : fs::directory_iterator(folder, ec)) {
        if (entry.is_directory(ec)) {
            folders.push_back(entry.path());
        } else if (entry.is_regular_file(ec) &&
                   std::find(extensions.begin(), extensions.end(),
                             Lower(entry.path().extension().string())) != extensions.end()) {
            files.push_back(entry.path());
        }
    }
    if (ec) {
        engine::Log::Error(kTag, "cannot list " + folder.string());
        failed = true;
    }
    // Directory iteration has no set order; sorting makes the files come in the same order on each
    // run over the same tree.
    std::sort(files.begin(), files.end());
    std::sort(folders.begin(), folders.end());
    fileList.insert(fileList.end(), files.begin(), files.end());
    for (const fs::path& sub : folders) {
        GetDirFiles(sub);
    }
}

engine::Routine FindNotUsingLanguageDataKey::CoLoadCSFile() {
    engine::Log::Info(kTag, "CoLoadCSFile");
    for (const fs::path& file : fileList) {
        co_await LoadScriptFile(file);
    }
    co_await engine::NextFrame{};
    co_await CoCheckLanguageData();
}

engine::Routine FindNotUsingLanguageDataKey::LoadScriptFile(fs::path fullPath) {
    engine::Log::Debug(kTag, "fileName : " + fullPath.string());
    // Read-only: a file that has gone is reported, never made.
    std::ifstream in(fullPath, std::ios::binary);
    if (!in) {
        engine::Log::Error(kTag, "cannot read " + fullPath.string());
        failed = true;
        co_return;
    }
    std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // An empty file is left out, so a text number from the index is a position in
    // readFileStringList, not in fileList.
    if (text.empty()) {
        co_return;
    }
    readFileStringList.push_back(std::move(text));
    co_await engine::NextFrame{};
}

// Scans all texts without giving up a frame; only the loop over the keys is spread out.
// isUsingKeyDic receives just the keys found in no text.
engine::Routine FindNotUsingLanguageDataKey::CoCheckLanguageData() {
    engine::Log::Info(kTag, "CoCheckLanguageData");
    std::vector<std::string> keys;
    for (const auto& [key, text] : TableManager::Instance().languageDataDic) {
        keys.emplace_back(key);
    }
    std::sort(keys.begin(), keys.end());
    KeyOccurrenceIndex index(keys);
    for (const std::string& text : readFileStringList) {
        index.Scan(text);
    }
    for (std::size_t k = 0; k < keys.size(); ++k) {
        engine::Log::Debug(kTag, "CheckKey : " + keys[k]);
        isUsingList = index.Texts(k);
        if (isUsingList.empty() && !isUsingKeyDic.contains(keys[k])) {
            engine::Log::Debug(kTag, "Not Using Key : " + keys[k]);
            isUsingKeyDic.emplace(keys[k], false);
        }
        // The lower bound of 1 avoids a division by zero. With keysPerFrame at 50, the routine
        // yields after keys 50, 100 and so on.
        if ((k + 1) % static_cast<std::size_t>(std::max(1, keysPerFrame)) == 0) {
            co_await engine::NextFrame{};
        }
    }
    const fs::path report = reportFolder / "NotUsingLanguageKey.txt";
    std::ofstream out(report, std::ios::binary | std::ios::trunc);
    for (const auto& [key, used] : isUsingKeyDic) {
        out << key << "\n";
    }
    // Closed before the test, so that a failure while flushing the last bytes is noticed too.
    out.close();
    if (!out) {
        engine::Log::Error(kTag, "cannot write " + report.string());
        failed = true;
    }
    engine::Log::Info(kTag, "Process Done");
    // Set even when the report could not be written; failed tells the two endings apart.
    done = true;
}

}  // namespace qatools

#endif
