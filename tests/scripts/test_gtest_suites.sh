#!/usr/bin/env bash
# How ctest's entries are made from a test program's listing, shown on a stand-in program that
# prints a listing as GoogleTest does: a suite is one entry, and each test of a suite that plays
# whole roads an entry of its own, so those roads play side by side.
set -uo pipefail
here=$(cd "$(dirname "$0")" && pwd)
script="$here/../../cmake/gtest_suites.cmake"
source "$here/check_harness.sh"

work=$(mktemp -d)
cat > "$work/program" <<'LISTING'
#!/usr/bin/env bash
cat <<'END'
Road.
  FirstWalk
  SecondWalk
Rules.
  OneRule
  AnotherRule
Rows/Road.
  Plays/0  # GetParam() = 0
Typed/0.  # TypeParam = int
  Holds
END
LISTING
chmod +x "$work/program"
printf ' ENVIRONMENT [==[A=1]==]' > "$work/properties"
out=$(cmake -D "TEST_EXECUTABLE=$work/program" -D "TEST_WORKING_DIR=$work" \
    -D "PROPERTIES_FILE=$work/properties" -D "CTEST_FILE=$work/suites.cmake" \
    -D "LONG_SUITES=Road,Elsewhere" -P "$script" 2>&1)
verdict "the listing is read" pass $? "$out"
entries=$(sed -n 's/^add_test(\[==\[\([^]]*\)\]==\].*/\1/p' "$work/suites.cmake" | paste -sd' ')
verdict "a road suite's tests are entries of their own, other suites one each" pass \
    "$([[ "$entries" == "Road.FirstWalk Road.SecondWalk Rules.* Rows/Road.* Typed/0.*" ]]; echo $?)" \
    "$entries"
walk=$(grep -F 'set_tests_properties([==[Road.SecondWalk]==]' "$work/suites.cmake")
verdict "a road test runs alone, with the properties and the cost of a long entry" pass 0 \
    "$walk $(grep -F -- '--gtest_filter=Road.SecondWalk]==])' "$work/suites.cmake")" \
    "ENVIRONMENT [==[A=1]==] COST 20"
rule=$(grep -F 'set_tests_properties([==[Rules.*]==]' "$work/suites.cmake")
verdict "an ordinary suite keeps its properties and no cost" pass 0 "$rule" "[==[A=1]==])" "COST"
rm -rf "$work"

finish
