// The unreferenced text-key finder over a small source folder with planted cases, its one-pass
// key index against a plain search, and its read-only handling of sources.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>
#include <string>

#include "qatools/FindNotUsingLanguageDataKey.h"
#include "support/engine_harness.h"
#include "tables/TableManager.h"

namespace qatest {
namespace {

namespace fs = std::filesystem;
using qatools::FindNotUsingLanguageDataKey;

std::string FileText(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

class TextKeyFinder : public support::EngineTest {
protected:
    void SetUp() override {
        src = folder.Path() / "src";
        WriteBytes(src / "a.cpp", "Show(\"common_confirm\"); int prefixLongIdentifier;\n");
        WriteBytes(src / "B.CPP", "Text(\"upper_key\");");
        WriteBytes(src / "empty.h", "");
        WriteBytes(src / "notes.txt", "txt_only_key");
        WriteBytes(src / "sub" / "c.h", "// nested_key and case_key\n\"set_name_\" + id\n");
        fs::create_directories(folder.Path() / "out");
    }
    FindNotUsingLanguageDataKey* Finder() {
        auto* finder = engine::GameObject::Create("finder")
                           ->AddComponent<FindNotUsingLanguageDataKey>();
        finder->scriptFolder = src;
        finder->reportFolder = folder.Path() / "out";
        finder->keysPerFrame = 2;
        return finder;
    }
    TextTable& Keys() {
        return TableManager::Instance().languageDataDic;
    }
    fs::path src;
};

TEST_F(TextKeyFinder, ReportsTheKeysNoSourceHoldsWhole) {
    for (const char* key : {"common_confirm", "prefix", "upper_key", "nested_key", "txt_only_key",
                            "Case_Key", "set_name_1001", "set_name_"}) {
        Keys().Set(key, "text");
    }
    FindNotUsingLanguageDataKey* finder = Finder();
    ASSERT_TRUE(RunUntil([&] { return finder->done; }));
    EXPECT_FALSE(finder->failed);
    // The capital extension is a source; the text file is not; the empty file is read and left.
    EXPECT_EQ(finder->fileList.size(), 4u);
    EXPECT_EQ(finder->readFileStringList.size(), 3u);
    EXPECT_EQ(FileText(folder.Path() / "out" / "NotUsingLanguageKey.txt"),
              "Case_Key\nset_name_1001\ntxt_only_key\n");
    EXPECT_TRUE(LoggedLine("[FindNotUsingLanguageDataKey] fileList.Count : 4"));
    EXPECT_TRUE(LoggedLine("[FindNotUsingLanguageDataKey] Process Done"));
}

TEST_F(TextKeyFinder, AnEmptyTableWritesAnEmptyReport) {
    Keys().clear();
    FindNotUsingLanguageDataKey* finder = Finder();
    ASSERT_TRUE(RunUntil([&] { return finder->done; }));
    EXPECT_TRUE(fs::exists(folder.Path() / "out" / "NotUsingLanguageKey.txt"));
    EXPECT_EQ(FileText(folder.Path() / "out" / "NotUsingLanguageKey.txt"), "");
}

// A source that goes between the walk and its read is reported, never made again.
TEST_F(TextKeyFinder, SourcesAreOpenedReadOnly) {
    Keys().Set("common_confirm", "확인");
    FindNotUsingLanguageDataKey* finder = Finder();
    // The walk and the first read happen as the object starts; the folder's last file is read
    // frames later.
    engine.RunFrames(1);
    ASSERT_EQ(finder->fileList.size(), 4u);
    fs::remove(src / "sub" / "c.h");
    ASSERT_TRUE(RunUntil([&] { return finder->done; }));
    EXPECT_FALSE(fs::exists(src / "sub" / "c.h"));
    EXPECT_TRUE(finder->failed);
    EXPECT_TRUE(Logged("cannot read"));
}

TEST(KeyOccurrenceIndex, FindsWhatAPlainSearchFinds) {
    std::mt19937 random(3);
    const auto word = [&random](size_t max) {
        std::string text;
        const size_t size = 1 + random() % max;
        for (size_t i = 0; i < size; ++i) {
            text += static_cast<char>('a' + random() % 3);
        }
        return text;
    };
    std::vector<std::string> keys;
    for (int k = 0; k < 300; ++k) {
        keys.push_back(word(7));
    }
    keys.push_back("");
    std::vector<std::string> texts;
    for (int t = 0; t < 20; ++t) {
        texts.push_back(word(60));
    }
    qatools::KeyOccurrenceIndex index(keys);
    for (const std::string& text : texts) {
        index.Scan(text);
    }
    for (size_t k = 0; k + 1 < keys.size(); ++k) {
        std::vector<std::uint32_t> expected;
        for (size_t t = 0; t < texts.size(); ++t) {
            if (texts[t].find(keys[k]) != std::string::npos) {
                expected.push_back(static_cast<std::uint32_t>(t));
            }
        }
        // A repeated key is the first one's; its copies stay unfound.
        const bool first = std::find(keys.begin(), keys.begin() + static_cast<long>(k),
                                     keys[k]) == keys.begin() + static_cast<long>(k);
        if (first) {
            EXPECT_EQ(index.Texts(k), expected) << keys[k];
        }
    }
    EXPECT_FALSE(index.Found(keys.size() - 1));
}

}  // namespace
}  // namespace qatest
