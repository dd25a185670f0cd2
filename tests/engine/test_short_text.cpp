// Short texts told apart in place: which of a page's ids are the first with their bytes.

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "engine/short_text.h"

namespace {

// Texts of every length up to a few words, many told apart only by their last byte or by their
// length, each given again later in another order: each is first only where it first stands.
TEST(ShortTextTest, OnlyTheFirstOfEachTextIsFirst) {
    std::vector<std::string> texts{""};
    for (std::size_t size = 1; texts.size() < 40; ++size) {
        texts.push_back(std::string(size, '7'));
        texts.push_back(std::string(size - 1, '7') + "8");
    }
    for (std::size_t i = 0; texts.size() < engine::FirstShortTexts::kMost; i += 3) {
        texts.push_back(texts[i % texts.size()]);
    }
    engine::FirstShortTexts first;
    std::set<std::string> met;
    for (const std::string& text : texts) {
        SCOPED_TRACE(text);
        EXPECT_EQ(first.First(text), met.insert(text).second);
    }
}

}  // namespace
