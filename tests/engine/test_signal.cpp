#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/signal.h"
#include "support/engine_harness.h"

using engine::Component;
using engine::Connection;
using engine::GameObject;
using engine::Signal;

namespace {

class Listener : public Component {};

class SignalTest : public support::EngineTest {
protected:
    std::vector<std::string> calls;
};

TEST_F(SignalTest, SlotsRunInConnectionOrderWithTheArguments) {
    Signal<int, const std::string&> changed;
    GameObject* page = GameObject::Create("page");
    auto* listener = page->AddComponent<Listener>();
    const Connection first = changed.Connect(
        [&](int n, const std::string& s) { calls.push_back("a" + s + std::to_string(n)); });
    changed.Connect(*listener, [&](int n, const std::string& s) {
        calls.push_back("b" + s + std::to_string(n));
    });
    const Connection third = changed.Connect(
        [&](int n, const std::string& s) { calls.push_back("c" + s + std::to_string(n)); });
    changed.Emit(7, ":");
    EXPECT_EQ(calls, (std::vector<std::string>{"a:7", "b:7", "c:7"}));
    EXPECT_EQ(changed.ConnectionCount(), 3u);
}

// What a slot does to the connections during the walk, and what the walk and the next one run.
// The walk goes over the list in place: connecting enough to move the list, emitting again from a
// slot, or disconnecting everything must neither run a slot twice nor run one that is gone.
TEST_F(SignalTest, ChangesDuringAnEmitTakeEffectAsTheWalkReachesThem) {
    struct Case {
        const char* name;
        std::vector<std::string> firstEmit;
        std::vector<std::string> secondEmit;
        size_t connectedAfter;
    };
    const std::vector<Case> cases{
        {"self", {"a", "b", "c"}, {"b", "c"}, 2},
        {"later", {"a"}, {"a"}, 1},
        {"connect", {"a", "b", "c"}, {"a", "b", "c", "new"}, 4},
        {"grow",
         {"a", "b", "c"},
         {"a", "b", "c", "new0", "new1", "new2", "new3", "new4", "new5", "new6", "new7"},
         11},
        // b, in the walk that a starts from inside the first, disconnects c: neither walk runs
        // it, and the outer one goes on with the slots it had not reached.
        {"nested", {"a", "a", "b", "b"}, {"a", "a", "b", "b"}, 2},
        {"all", {"a", "b"}, {}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        calls.clear();
        Signal<> signal;
        Connection a;
        Connection b;
        Connection d;
        std::vector<Connection> added;
        int depth = 0;
        const std::string mode = c.name;
        a = signal.Connect([&] {
            calls.push_back("a");
            if (mode == "self") {
                a.Disconnect();
            } else if (mode == "later") {
                b.Disconnect();
                d.Disconnect();
            } else if ((mode == "connect" || mode == "grow") && added.empty()) {
                const int count = mode == "grow" ? 8 : 1;
                for (int i = 0; i < count; ++i) {
                    const std::string name = count == 1 ? "new" : "new" + std::to_string(i);
                    added.push_back(signal.Connect([this, name] { calls.push_back(name); }));
                }
            } else if (mode == "nested" && depth == 0) {
                ++depth;
                signal.Emit();
                --depth;
            }
        });
        b = signal.Connect([&] {
            calls.push_back("b");
            if (mode == "nested" && depth > 0) {
                d.Disconnect();
            } else if (mode == "all") {
                signal.DisconnectAll();
            }
        });
        d = signal.Connect([&] { calls.push_back("c"); });
        signal.Emit();
        EXPECT_EQ(calls, c.firstEmit);
        calls.clear();
        signal.Emit();
        EXPECT_EQ(calls, c.secondEmit);
        EXPECT_EQ(signal.ConnectionCount(), c.connectedAfter);
        EXPECT_EQ(d.Connected(), c.connectedAfter > 2 || mode == "self");
    }
}

TEST_F(SignalTest, AScopedConnectionEndsWithItsHandle) {
    Signal<> signal;
    int count = 0;
    {
        const Connection scoped = signal.Connect([&] { ++count; });
        signal.Emit();
    }
    signal.Emit();
    EXPECT_EQ(count, 1);

    // Moving keeps the one connection; assigning over a handle ends the one it held.
    Connection moved = signal.Connect([&] { count += 10; });
    Connection target = std::move(moved);
    EXPECT_FALSE(moved.Connected());
    EXPECT_TRUE(target.Connected());
    signal.Emit();
    EXPECT_EQ(count, 11);
    target = signal.Connect([&] { count += 100; });
    signal.Emit();
    EXPECT_EQ(count, 111);
    EXPECT_EQ(signal.ConnectionCount(), 1u);

    // An empty slot is refused.
    EXPECT_FALSE(signal.Connect(Signal<>::Slot{}).Connected());
}

TEST_F(SignalTest, EitherSideMayGoFirst) {
    Connection outlives;
    {
        Signal<> signal;
        outlives = signal.Connect([] {});
        EXPECT_TRUE(outlives.Connected());
    }
    EXPECT_FALSE(outlives.Connected());
    outlives.Disconnect();  // nothing left to reach, and no harm

    // A slot that destroys the signal's holder: the rest of the walk still runs safely.
    struct Holder {
        Signal<> changed;
    };
    auto holder = std::make_unique<Holder>();
    int after = 0;
    const Connection first = holder->changed.Connect([&] { holder.reset(); });
    const Connection second = holder->changed.Connect([&] { ++after; });
    holder->changed.Emit();
    EXPECT_EQ(holder, nullptr);
    EXPECT_EQ(after, 1);
}

TEST_F(SignalTest, AnOwnedSlotEndsWhenItsOwnerIsMarkedForDestruction) {
    Signal<> signal;
    GameObject* popup = GameObject::Create("popup");
    GameObject* button = GameObject::Create("button", popup);
    auto* onPopup = popup->AddComponent<Listener>();
    auto* onButton = button->AddComponent<Listener>();
    signal.Connect(*onPopup, [&] { calls.push_back("popup"); });
    signal.Connect(*button, [&] { calls.push_back("button object"); });
    signal.Connect(*onButton, [&] { calls.push_back("button"); });
    signal.Emit();
    EXPECT_EQ(calls, (std::vector<std::string>{"popup", "button object", "button"}));

    // Closing the popup marks it only; its slots and its children's stop at once, not at the end
    // of the frame.
    engine::Destroy(popup);
    calls.clear();
    signal.Emit();
    EXPECT_TRUE(calls.empty());
    engine.RunFrames(1);
    EXPECT_EQ(signal.ConnectionCount(), 0u);

    // A new object in the freed slot does not take the old owner's connections.
    GameObject* reused = GameObject::Create("reused");
    auto* fresh = reused->AddComponent<Listener>();
    signal.Connect(*fresh, [&] { calls.push_back("fresh"); });
    signal.Emit();
    EXPECT_EQ(calls, (std::vector<std::string>{"fresh"}));
}

TEST_F(SignalTest, AComponentDestroyedAloneEndsItsSlotOnly) {
    Signal<> signal;
    GameObject* page = GameObject::Create("page");
    auto* gone = page->AddComponent<Listener>();
    auto* kept = page->AddComponent<Listener>();
    signal.Connect(*gone, [&] { calls.push_back("gone"); });
    signal.Connect(*kept, [&] { calls.push_back("kept"); });
    engine::Destroy(gone);
    signal.Emit();
    EXPECT_EQ(calls, (std::vector<std::string>{"kept"}));
}

TEST_F(SignalTest, AThrowingSlotIsLoggedAndTheOthersStillRun) {
    Signal<> signal("wealthChanged");
    int ran = 0;
    const Connection bad = signal.Connect([] { throw std::runtime_error("no hud"); });
    const Connection good = signal.Connect([&] { ++ran; });
    signal.Emit();
    EXPECT_EQ(ran, 1);
    EXPECT_TRUE(Logged("wealthChanged slot: no hud"));
}

}  // namespace
