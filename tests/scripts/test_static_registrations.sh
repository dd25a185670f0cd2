#!/usr/bin/env bash
# The static-registration check's rules, each shown on a small tree made to keep or break them.
set -uo pipefail
here=$(cd "$(dirname "$0")" && pwd)
script="$here/../../scripts/static-registrations"
source "$here/check_harness.sh"

# expect <name> <pass|fail> <file under src/> <its code> [<text the output must hold>]
expect() {
    local name=$1 want=$2 file=$3 code=$4 text=${5:-} work out rc
    work=$(mktemp -d)
    mkdir -p "$work/src/$(dirname "$file")"
    printf '%s\n' "$code" > "$work/src/$file"
    out=$(python3 "$script" "$work" 2>&1)
    rc=$?
    verdict "$name" "$want" "$rc" "$out" "$text"
    rm -rf "$work"
}

# Registrations made by calls, and everything that only looks like one at namespace scope.
expect "calls, bodies, literals and comments pass" pass ui/Kept.cpp '#include "ui/Kept.h"
#define CONNECT_ALL(x) x.Connect([] {})
// const engine::Connection kOld = Signal().Connect([] {});
/* [[maybe_unused]] const bool kRegistered = (Register(), true); */
namespace ui::inner {
constexpr const char* kJson = R"({"a": "}; Register(); {"})";
const char kBrace = '"'"'{'"'"';
const int kThousand = 1'"'"'000;
struct Listener {
    static inline int count = 0;
    void Listen() { kept = Signal().Connect([] {}); }
    Connection kept;
};
enum class eTurn { Data = 1, UI };
bool Register(std::span<const Row> rows);
void RegisterUIListeners(std::vector<engine::Connection>& kept) {
    static const engine::Connection once = Signal().Connect([] {});
    kept.push_back(GameManager::ClearOnReset<UIManager>(eTurn::UI));
}
Kept::Kept(int a) : a_(a), b_{Register(a)} { Signal().Connect([] {}); }
bool operator==(const Kept& a, const Kept& b) { return a.Register() == b.Register(); }
}  // namespace ui::inner'

expect "a connection at file scope" fail ui/A.cpp \
    'const engine::Connection kLeaving = SceneBase::Leaving().Connect([] { Clear(); });' \
    'src/ui/A.cpp:1: a namespace-scope object registers'
expect "a connection through a pointer, in an unnamed namespace" fail ui/A.cpp 'namespace {

const auto kLeaving =
    signal->Connect([] {});

}  // namespace' 'src/ui/A.cpp:3:'
expect "a reset listener in a named namespace" fail player/Reset.cpp 'namespace player {
const engine::Connection kReset =
    GameManager::ClearOnReset<DataManager>(GameManager::eResetTurn::Data);
}' 'src/player/Reset.cpp:2:'
expect "a registration inside a lambda called at once" fail tutorial/Gate.cpp 'namespace {
[[maybe_unused]] const bool kGate = [] {
    TutorialGate::Register([]() -> TutorialGate& { return Manager(); });
    return true;
}();
}' 'src/tutorial/Gate.cpp:2:'
expect "a registration by the comma operator" fail net/Link.cpp \
    'const bool kLink = (RegisterNetworkServerLink(), true);' 'src/net/Link.cpp:1:'
expect "a registration in braces" fail net/Link.cpp \
    'const Registration kLink{RegisterLink()};' 'src/net/Link.cpp:1:'
expect "a registration in parentheses" fail net/Link.cpp \
    'const engine::Connection kLink(Signal().Connect([] {}));' 'src/net/Link.cpp:1:'
expect "an object named for its registration" fail login/Back.cpp 'namespace {
[[maybe_unused]] const bool kBackKeyRegistered = [] {
    UIManager::SetBackKeyFirst([] { return false; });
    return true;
}();
}' 'src/login/Back.cpp:2:'
expect "a header's inline object" fail ui/Header.h \
    'inline const engine::Connection kHeader = Signal().Connect([] {});' 'src/ui/Header.h:1:'
expect "a static object at file scope" fail ui/A.cpp \
    'static const engine::Connection kListen = Signal().Connect([] {});' 'src/ui/A.cpp:1:'

finish
