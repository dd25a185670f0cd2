// Short texts told apart in place: which of a page's ids are the first with their bytes.

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "engine/short_text.h"

namespace {

// Texts of every length up to a few words, many told apart only by their last byte or by their
// length, more than the table holds, each given again later in another order: each is first only
// where it first stands, held in the table or past it.
TEST(ShortTextTest, OnlyTheFirstOfEachTextIsFirst) {
    std::vector<std::string> texts{""};
    for (std::size_t size = 1; texts.size() < engine::FirstShortTexts::kMost + 40; ++size) {
        texts.push_back(std::string(size, '7'));
        texts.push_back(std::string(size - 1, '7') + "8");
    }
    const std::size_t distinct = texts.size();
    for (std::size_t i = 0; i < 2 * distinct; i += 3) {
        texts.push_back(texts[(i * 7) % distinct]);
    }
    engine::FirstShortTexts first;
    std::set<std::string> met;
    for (const std::string& text : texts) {
        SCOPED_TRACE(text);
        EXPECT_EQ(first.First(text), met.insert(text).second);
    }
}

}  // namespace
