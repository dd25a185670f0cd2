#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/widgets/listeners.h"

namespace {

// The walk is the same whether a widget's few listeners are copied onto the stack or a long list
// to the heap: the listeners present at the start run in order, one removed during the walk is
// skipped, one added during it waits for the next call.
TEST(ListenersTest, WalkKeepsItsListenersAtEveryLength) {
    for (const int count : {1, 3, 8, 9, 20}) {
        engine::Listeners<int> listeners;
        std::vector<int> ran;
        std::vector<int> ids;
        for (int i = 0; i < count; ++i) {
            ids.push_back(listeners.Add([&ran, &listeners, &ids, i, count](int value) {
                ran.push_back(i * 100 + value);
                if (i == 0) {
                    listeners.Remove(ids[static_cast<size_t>(count - 1)]);
                    listeners.Add([&ran](int) { ran.push_back(-1); });
                }
            }));
        }
        listeners.Invoke("owner", 7);
        std::vector<int> expected;
        for (int i = 0; i < (count == 1 ? 1 : count - 1); ++i) {
            expected.push_back(i * 100 + 7);
        }
        EXPECT_EQ(ran, expected) << count << " listeners";
        ran.clear();
        listeners.Invoke("owner", 1);
        EXPECT_EQ(ran.back(), -1) << count << " listeners: the one added runs the next time";
    }
}

}  // namespace
