#!/usr/bin/env bash
# Each fuzz target starts small: it touches its own reader and what that reader reaches, not the
# whole game, so that the test command's run of them all fits the machine beside everything else.
# Its resident size is taken where libFuzzer first prints it, with one empty input run. And the
# targets stay small on disk together: each one a copy of the game would fill the disk of the
# test build.
#
#   test_fuzz_start_size.sh FUZZ_EXECUTABLE...
set -uo pipefail
limit_mb=200
disk_limit_mb=1024
here=$(cd "$(dirname "$0")" && pwd)
export LSAN_OPTIONS="suppressions=$here/../../fuzz/lsan.supp:print_suppressions=0"
empty=$(mktemp -d)
trap 'rm -rf "$empty"' EXIT
failures=0
for executable in "$@"; do
    name=$(basename "$executable")
    out=$("$executable" -runs=0 "$empty" 2>&1)
    rss=$(grep -ao 'INITED.* rss: [0-9]*Mb' <<< "$out" | sed 's/.* rss: \([0-9]*\)Mb/\1/' | head -1)
    if [ -z "$rss" ]; then
        echo "FAIL $name did not start: $(tail -5 <<< "$out")"
        failures=$((failures + 1))
    elif [ "$rss" -gt "$limit_mb" ]; then
        echo "FAIL $name starts at $rss MB resident, over $limit_mb MB"
        failures=$((failures + 1))
    else
        echo "ok   $name starts at $rss MB"
    fi
done
[ "$#" -gt 0 ] || { echo "FAIL no fuzz executable given"; failures=1; }
# The files the targets are, each counted once however many names it has.
disk_kb=$(for executable in "$@"; do readlink -f "$executable"; done | sort -u |
    xargs -r du -kL | awk '{ kb += $1 } END { print kb + 0 }')
if [ "$(( disk_kb / 1024 ))" -gt "$disk_limit_mb" ]; then
    echo "FAIL the $# targets take $(( disk_kb / 1024 )) MB on disk, over $disk_limit_mb MB"
    failures=$((failures + 1))
else
    echo "ok   the $# targets take $(( disk_kb / 1024 )) MB on disk"
fi
exit $((failures > 0))
