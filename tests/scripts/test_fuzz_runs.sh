#!/usr/bin/env bash
# How scripts/fuzz runs its targets, shown on a small tree of stand-in targets: as many at once
# as the cores and the measured peaks allow, the rest after them, each one's peak kept for the
# next run, and a kept time-out replayed alone before it is called a finding.
set -uo pipefail
here=$(cd "$(dirname "$0")" && pwd)
script="$here/../../scripts/fuzz"
source "$here/check_harness.sh"

# A stand-in for a libFuzzer target. Fuzzing (given -max_total_time), it notes how many targets
# run beside it, takes a second, writes what build/NAME.does says (clean, a time-out that is
# slow only under load, one slow alone too, or a crash) and prints its peak as libFuzzer does.
# Given one input, it replays it, noting how many targets still fuzz.
fake_target() {
    cat > "$1" <<'EOF'
#!/usr/bin/env bash
name=${0##*/fuzz_}
dir=$(dirname "$0")
does=$(cat "$dir/$name.does")
prefix= input= fuzzing=0
for arg in "$@"; do
    case $arg in
        -max_total_time=*) fuzzing=1 ;;
        -artifact_prefix=*) prefix=${arg#*=} ;;
        -*) ;;
        *) input=$arg ;;
    esac
done
if [ "$fuzzing" -eq 0 ]; then
    echo "replay $name beside $(ls "$dir"/running.* 2>/dev/null | wc -l)" >> "$dir/events"
    echo "Running: $input"
    [ "$does" = slow ] && { echo "ALARM: working on the last Unit for 10 seconds"; exit 70; }
    echo "Executed $input in 5 ms"
    exit 0
fi
touch "$dir/running.$name"
echo "start $name beside $(( $(ls "$dir"/running.* | wc -l) - 1 ))" >> "$dir/events"
sleep 1
echo "#2 INITED cov: 10 ft: 10 corp: 1/1b exec/s: 0 rss: 42Mb"
echo "stat::number_of_executed_units: 100"
echo "stat::peak_rss_mb: 77"
rm "$dir/running.$name"
case $does in
    load | slow) echo x > "${prefix}timeout-$name"; exit 70 ;;
    crash) echo x > "${prefix}crash-$name"; exit 1 ;;
esac
EOF
    chmod +x "$1"
}

# tree <name>=<what it does>[:<its recorded peak in MB>] ...
tree() {
    work=$(mktemp -d)
    mkdir -p "$work/scripts" "$work/fuzz/targets" "$work/build/fuzz-sizes" "$work/bin"
    cp "$script" "$work/scripts/fuzz"
    : > "$work/fuzz/lsan.supp"
    # The targets are built: building them does nothing.
    printf '#!/bin/sh\nexit 0\n' > "$work/bin/cmake"
    chmod +x "$work/bin/cmake"
    local spec name rest
    for spec in "$@"; do
        name=${spec%%=*}
        rest=${spec#*=}
        : > "$work/fuzz/targets/$name.cpp"
        mkdir -p "$work/fuzz/corpus/$name"
        echo seed > "$work/fuzz/corpus/$name/seed"
        echo "${rest%%:*}" > "$work/build/$name.does"
        fake_target "$work/build/fuzz_$name"
        if [[ "$rest" == *:* ]]; then
            echo "${rest#*:}" > "$work/build/fuzz-sizes/$name"
            # Measured on an earlier build of the target.
            touch -d '2000-01-01' "$work/build/fuzz-sizes/$name"
        fi
    done
}

# run [<environment>...]: scripts/fuzz --all over the tree. The processor's counters are a file
# that never moves, which says every core is free, unless a case passes its own: the machine
# running the tests is busy with other tests.
run() {
    echo "cpu  100 0 100 100 0 0 0 0 0 0" > "$work/stat"
    out=$(env PATH="$work/bin:$PATH" RUNWAY_FUZZ_BUILD="$work/build" RUNWAY_FUZZ_JOBS=1 \
        RUNWAY_FUZZ_PROC_STAT="$work/stat" "$@" bash "$work/scripts/fuzz" --all 1 2>&1)
    rc=$?
}

# Counters of a machine whose every core is busy (or, given idle, idle), moving as time passes,
# until it is stopped.
moving_counters() {
    local file=$1 what=$2 ticks=0
    while true; do
        ticks=$((ticks + 100))
        if [ "$what" = idle ]; then
            echo "cpu  0 0 0 $ticks 0 0 0 0 0 0" > "$file.new"
        else
            echo "cpu  $ticks 0 0 0 0 0 0 0 0 0" > "$file.new"
        fi
        mv "$file.new" "$file"
        sleep 0.1
    done
}

most_beside() {
    sed -n 's/^start .* beside //p' "$work/build/events" | sort -n | tail -1
}

# check <name> <what must hold> [<what it is, shown when it fails>]
check() {
    if eval "$2"; then
        echo "ok   $1"
    else
        echo "FAIL $1: $2 does not hold (${3:-}): $out"
        failures=$((failures + 1))
    fi
}

# Peaks larger than any machine's memory: each target runs alone, one after the other.
huge=100000000
tree a=clean:$huge b=clean:$huge c=clean:$huge
run
verdict "clean targets pass" pass "$rc" "$out" "at most 1 at once"
check "a target whose peak leaves no room for another runs alone" '[ "$(most_beside)" = 0 ]' \
    "most beside one: $(most_beside)"
check "every target runs" '[ "$(grep -c "^start" "$work/build/events")" = 3 ]'
check "the peak a run measured replaces an earlier build's" \
    '[ "$(cat "$work/build/fuzz-sizes/a")" = 77 ]' "kept: $(cat "$work/build/fuzz-sizes/a")"
rm -rf "$work"

# Small measured peaks: the cores decide.
tree a=clean:1 b=clean:1 c=clean:1
run
check "targets that fit run together" '[ "$(most_beside)" = 2 ]' "most beside one: $(most_beside)"
rm -rf "$work"

tree a=clean:1 b=clean:1 c=clean:1
run RUNWAY_FUZZ_AT_ONCE=2
check "no more run at once than are allowed" '[ "$(most_beside)" = 1 ]' \
    "most beside one: $(most_beside)"
rm -rf "$work"

# A machine busy with other work: past half of the cores, no target starts without an idle
# core for it; an idle machine lets them all run together.
floor=$(( $(nproc) / 2 ))
[ "$floor" -ge 1 ] || floor=1
specs=()
for i in $(seq 0 "$floor"); do specs+=("t$i=clean:1"); done
tree "${specs[@]}"
moving_counters "$work/busy" busy > /dev/null 2>&1 &
counters=$!
run RUNWAY_FUZZ_PROC_STAT="$work/busy"
kill "$counters"
wait "$counters" 2>/dev/null
check "a busy machine runs half of its cores' targets at once" \
    '[ "$(most_beside)" = $((floor - 1)) ]' "most beside one: $(most_beside), half $floor"
check "and every target in turn" '[ "$(grep -c "^start" "$work/build/events")" = $((floor + 1)) ]'
rm -rf "$work"
tree "${specs[@]}"
moving_counters "$work/idle" idle > /dev/null 2>&1 &
counters=$!
run RUNWAY_FUZZ_PROC_STAT="$work/idle"
kill "$counters"
wait "$counters" 2>/dev/null
check "an idle machine runs them together" '[ "$(most_beside)" = "$floor" ]' \
    "most beside one: $(most_beside)"
rm -rf "$work"

tree a=clean:1
run
check "a target never measured has its peak kept" '[ "$(cat "$work/build/fuzz-sizes/a")" = 77 ]'
rm -rf "$work"

tree a=clean:1 b=load:1 c=clean:1
run
verdict "a time-out that is not slow alone does not fail the run" pass "$rc" "$out" \
    "load: timeout-b was slow in the run but not alone"
check "it is replayed with no target fuzzing beside it" \
    'grep -qx "replay b beside 0" "$work/build/events"'
check "it is not kept as a regression" '[ ! -e "$work/fuzz/regressions/b" ]'
rm -rf "$work"

tree a=clean:1 b=slow:1
run
verdict "a time-out slow alone too is a finding" fail "$rc" "$out" \
    "finding kept as fuzz/regressions/b/timeout-b"
check "and is kept" '[ -e "$work/fuzz/regressions/b/timeout-b" ]'
rm -rf "$work"

tree a=crash:1
run
verdict "a crash is a finding" fail "$rc" "$out" "finding kept as fuzz/regressions/a/crash-a"
check "without a replay" '! grep -q "^replay" "$work/build/events"'
rm -rf "$work"

finish
