# What the checks' fixture tests share; sourced, not run. Each test makes small trees, runs its
# check over them and says of each case what the check did.

failures=0

# write_includes <file> <include>[,<include>...]   (an empty list makes an empty file; <...>
# stays a system include)
write_includes() {
    local file=$1 inc
    : > "$file"
    IFS=, read -ra list <<< "$2"
    for inc in "${list[@]}"; do
        if [[ "$inc" == \<* ]]; then
            echo "#include $inc" >> "$file"
        elif [[ -n "$inc" ]]; then
            echo "#include \"$inc\"" >> "$file"
        fi
    done
}

# verdict <name> <pass|fail> <exit code> <output> [<text it must hold> [<text it must not hold>]]
verdict() {
    local name=$1 want=$2 rc=$3 out=$4 text=${5:-} absent=${6:-}
    if [[ "$want" == pass && $rc -ne 0 ]] || [[ "$want" == fail && $rc -eq 0 ]]; then
        echo "FAIL $name: wanted $want, got exit $rc: $out"
        failures=$((failures + 1))
    elif [[ -n "$text" && "$out" != *"$text"* ]]; then
        echo "FAIL $name: output lacks \"$text\": $out"
        failures=$((failures + 1))
    elif [[ -n "$absent" && "$out" == *"$absent"* ]]; then
        echo "FAIL $name: output holds \"$absent\": $out"
        failures=$((failures + 1))
    else
        echo "ok   $name"
    fi
}

# The closing line and status of a fixture test.
finish() {
    [[ $failures -eq 0 ]] && echo "all rules hold" || echo "$failures failed"
    exit $((failures > 0))
}
