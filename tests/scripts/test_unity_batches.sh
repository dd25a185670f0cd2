#!/usr/bin/env bash
# The unity build's batching, shown on small trees whose files clash when joined or do not.
set -uo pipefail
here=$(cd "$(dirname "$0")" && pwd)
script="$here/../../scripts/unity_batches"
source "$here/check_harness.sh"

# tree: a fresh tree with the script and an empty manifest; files are written by `file`.
tree() {
    work=$(mktemp -d)
    mkdir -p "$work/scripts" "$work/src/ui"
    cp "$script" "$work/scripts/unity_batches"
    : > "$work/manifest"
}

# file <target> <path under src/> <text> [<weight>]: writes the file and lists it for the target.
file() {
    mkdir -p "$(dirname "$work/src/$2")"
    printf '%s\n' "$3" > "$work/src/$2"
    printf '%s\t%s%s\n' "$1" "$work/src/$2" "${4:+$'\t'$4}" >> "$work/manifest"
}

# batch_of <path under src/>: the batch the script gave the file, or "alone" and the file.
batch_of() {
    if grep -q "^# src/$1: " "$work/out"; then
        echo "alone $1"
    else
        grep -F "\"$work/src/$1\"" "$work/out" | sed 's/.*UNITY_GROUP //; s/)$//'
    fi
}

# expect <name> <same|apart> <file> <file> [<batch size>]
expect() {
    local name=$1 want=$2 a=$3 b=$4 size=${5:-8} out rc first second got
    out=$(python3 "$work/scripts/unity_batches" "$work/manifest" "$size" "$work/out" 2>&1)
    rc=$?
    first=$(batch_of "$a")
    second=$(batch_of "$b")
    if [[ -z "$first" || -z "$second" ]]; then
        got=missing
    elif [[ "$first" == "$second" ]]; then
        got=same
    else
        got=apart
    fi
    [[ "$got" == "$want" ]] && rc=0 || rc=1
    verdict "$name" pass "$rc" "wanted $want, got $got ($first, $second) $out"
    rm -rf "$work"
}

helper='namespace {
constexpr const char* kTag = "Page";
std::string Text(int id) { return std::to_string(id); }
}  // namespace'

tree
file game a.cpp "$helper"
file game b.cpp "$helper"
file game c.cpp 'namespace {
constexpr const char* kTag = "Other";
int Count() { return 1; }
}  // namespace'
expect "two files' helpers of one name are batched apart" apart a.cpp b.cpp

tree
file game a.cpp "$helper"
file game b.cpp "$helper"
file game c.cpp 'namespace {
constexpr const char* kTag = "Other";
int Count() { return 1; }
}  // namespace'
expect "a file of other names joins the first batch, log tags and all" same a.cpp c.cpp

tree
file game a.cpp 'using UIRefs::SetText;
void Page::Open() { SetText(label, "a"); }'
file game b.cpp 'using UIRefs::SetText;'
expect "the same using-declaration twice joins" same a.cpp b.cpp

tree
file game a.cpp 'using UIRefs::SetText;'
file game b.cpp 'namespace {
void SetText(Label* label, int id) { label->Set(id); }
}'
expect "a using-declaration and a helper of its name are apart" apart a.cpp b.cpp

tree
file game a.cpp 'using engine::Log;'
file game b.cpp 'using Log = FirebaseLogManager;'
expect "a using-declaration and a file-scope alias of its name are apart" apart a.cpp b.cpp

tree
printf '%s\n' 'namespace Kit {
void Show(Widget* widget);
struct Row { int id; };
}' > "$work/src/ui/kit.h"
file game a.cpp 'using namespace Kit;
using namespace std::chrono_literals;'
file game b.cpp 'static bool Show(Widget* widget, bool on) { return on; }'
expect "a using-directive is apart from a file naming what its namespace holds" apart a.cpp b.cpp

tree
printf '%s\n' 'namespace Kit {
void Show(Widget* widget);
}' > "$work/src/ui/kit.h"
file game a.cpp 'using namespace Kit;'
file game b.cpp 'namespace {
void Hide(Widget* widget) {}
}'
expect "but joins a file that names none of it" same a.cpp b.cpp

tree
file game a.cpp 'namespace club {
namespace {
struct State { int n; };
}
}'
file game b.cpp 'namespace shop {
namespace {
struct State { int n; };
}
}'
expect "helpers in different namespaces join" same a.cpp b.cpp

tree
file game c.cpp 'namespace {
const std::string_view kNames[] = {"a", "b"};
}
constexpr int kLimit = 3;'
file game d.cpp 'const int kLimit{4};'
expect "namespace-level constants of one name are apart" apart c.cpp d.cpp

tree
file game a.cpp 'namespace {
enum Code { kNoSeat = 1, kSoldOut };
}'
file game b.cpp 'namespace {
constexpr int kSoldOut = 8002;
}'
expect "an unscoped enumeration's enumerators are the file's names" apart a.cpp b.cpp

tree
file game a.cpp '// namespace { int Text(); }
const char* kHelp = "namespace { int Text() { return 0; } }";
void Page::Text() {}
int Page::Count() { return Text(1); }'
file game b.cpp "$helper"
expect "names in comments, strings and members' definitions are not the file's" same a.cpp b.cpp

tree
file game a.cpp 'namespace {
struct Body { int id; };
BOOST_DESCRIBE_STRUCT(Body, (), (id))
struct CraftBody { int id; };
}'
file game b.cpp 'namespace {
struct CraftBody { int count; };
}
BENCHMARK(Measure)->Unit(benchmark::kMillisecond);'
expect "a declaration after a macro call without its semicolon is the file's" apart a.cpp b.cpp

tree
printf '%s\n' 'template <class K, class V> struct Pair { K key; V value; };
namespace Kit { void Show(int id); }' > "$work/src/ui/pair.h"
file game a.cpp 'namespace {
using Pair = std::pair<int, int>;
}'
file game b.cpp 'namespace {
void Show(int id) {}
}
using Kit::Show;'
file game c.cpp 'namespace {
int Count() { return 1; }
}'
expect "a file hiding a header's name is compiled on its own" apart a.cpp c.cpp

tree
printf '%s\n' 'namespace Kit { void Show(int id); }' > "$work/src/ui/kit.h"
file game b.cpp 'using Kit::Show;'
file game c.cpp 'namespace {
int Count() { return 1; }
}'
expect "but a using-declaration of the header's own name is batched" same b.cpp c.cpp

tree
file game a.cpp 'int One() { return 1; }'
file game b.cpp 'int Two() { return 2; }'
file game c.cpp 'int Three() { return 3; }'
expect "a full batch takes no more files" apart a.cpp c.cpp 2

tree
file game a.cpp 'int One() { return 1; }' 3
file game b.cpp 'int Two() { return 2; }'
file game c.cpp 'int Three() { return 3; }'
expect "a heavy file takes the room of its weight" apart a.cpp c.cpp 4

tree
file game a.cpp 'int One() { return 1; }' 3
file game b.cpp 'int Two() { return 2; }'
expect "and the room left still takes a file" same a.cpp b.cpp 4

tree
file game a.cpp 'int One() { return 1; }' 9
file game b.cpp 'int Two() { return 2; }'
expect "a file heavier than a batch has one of its own" apart a.cpp b.cpp 8

tree
printf '%s\n' 'struct Look { int hair; };' > "$work/src/ui/look_answers.h"
printf '%s\n' '#include <map>
using Look = std::map<int, int>;' > "$work/src/ui/dress_room.h"
file game a.cpp 'int One() { return 1; }'
out=$(python3 "$work/scripts/unity_batches" "$work/manifest" 8 "$work/out" 2>&1)
verdict "two headers' types of one name are refused" fail $? "$out" \
    "src/ui/dress_room.h and src/ui/look_answers.h both define Look"
rm -rf "$work"

tree
printf '%s\n' 'struct Look { int hair; };
namespace shop { using Row = std::pair<int, int>; }' > "$work/src/ui/look.h"
printf '%s\n' 'struct Look;
namespace club { struct Look { int id; }; }
namespace shop { using Row = std::pair<int, int>; }
template <> struct std::hash<Look> { int operator()(const Look&) const; };' > "$work/src/ui/club.h"
printf '%s\n' 'template <> struct std::hash<Look> { int operator()(const Look&) const; };' > "$work/src/ui/hash.h"
file game a.cpp 'int One() { return 1; }'
file game b.cpp 'int Two() { return 2; }'
expect "but a declaration, another namespace's, the same alias again and a specialisation pass" \
    same a.cpp b.cpp

tree
file game a.cpp 'int One() { return 1; }' 0
out=$(python3 "$work/scripts/unity_batches" "$work/manifest" 8 "$work/out" 2>&1)
verdict "a weight below 1 is refused" fail $? "$out" "not a whole number of at least 1"
rm -rf "$work"

tree
file fuzz_targets a.cpp "$helper"
file test_fuzz a.cpp "$helper"
file test_fuzz t.cpp 'namespace {
int Count() { return 1; }
}'
expect "a file in two targets keeps its first target's batch" apart a.cpp t.cpp

tree
printf '%s\n' 'struct Bar { static constexpr const char* kTag = "Bar"; };' > "$work/src/ui/bar.h"
file game a.cpp "$helper"
out=$(python3 "$work/scripts/unity_batches" "$work/manifest" 8 "$work/out" 2>&1)
verdict "a header's own log tag is refused" fail $? "$out" "src/ui/bar.h uses kTag"
rm -rf "$work"

finish
