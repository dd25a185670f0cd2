#!/usr/bin/env bash
# The player's build check, run on a runner built with the QA tools (this build's): it must fail,
# naming the testers' functions and request paths it found.
set -uo pipefail
here=$(cd "$(dirname "$0")" && pwd)
source "$here/check_harness.sh"
runner=$1

out=$(bash "$here/../../scripts/player_build_check" "$runner" 2>&1)
rc=$?
verdict "a runner with the QA tools is refused, naming a tester's function" fail "$rc" "$out" \
    'the tester'"'"'s function NetworkManager::RequestChangeWealth'
verdict "and a tester's request path" fail "$rc" "$out" \
    "the tester's request path /v1/favor/getUserFavor"

# A file that is no executable has no symbol table: the check cannot pass on it.
work=$(mktemp -d)
echo "not a program" > "$work/runway"
out=$(bash "$here/../../scripts/player_build_check" "$work/runway" 2>&1)
rc=$?
verdict "a file without symbols is no pass" fail "$rc" "$out" "no symbol table"
rm -rf "$work"

finish
