#!/usr/bin/env bash
# The package setup, shown against a stand-in apt-get and dpkg-query: two setups started together
# both succeed and install once, a lock another apt holds is waited for, other failures are not.
set -uo pipefail
here=$(cd "$(dirname "$0")" && pwd)
script="$here/../../scripts/setup"
source "$here/check_harness.sh"

# A machine on which every package is installed but lld (until an install brings it). The first
# `apt-get update` finds the lists' lock held when HELD is set; an update fails outright when
# BROKEN is set. Every apt-get call is written to calls.
machine() {
    work=$(mktemp -d)
    mkdir -p "$work/bin"
    cat > "$work/bin/dpkg-query" <<'SH'
#!/usr/bin/env bash
package=${!#}
[ "$package" = lld ] && [ ! -e "$WORK/installed" ] && exit 1
printf 'install ok installed'
SH
    cat > "$work/bin/apt-get" <<'SH'
#!/usr/bin/env bash
echo "$*" >> "$WORK/calls"
case " $* " in
    *" update "*)
        if [ -n "${HELD:-}" ] && mkdir "$WORK/held" 2>/dev/null; then
            echo "E: Could not get lock /var/lib/apt/lists/lock. It is held by process 1 (apt-get)" >&2
            exit 100
        fi
        if [ -n "${BROKEN:-}" ]; then
            echo "E: The repository does not have a Release file." >&2
            exit 100
        fi ;;
    *" install "*)
        sleep 1
        touch "$WORK/installed" ;;
esac
SH
    chmod +x "$work/bin/dpkg-query" "$work/bin/apt-get"
}

setup() {
    WORK=$work PATH="$work/bin:$PATH" RUNWAY_SETUP_LOCK="$work/lock" RUNWAY_SETUP_LOCK_WAIT=60 \
        bash "$script" "$@" 2>&1
}

calls() { if [ -e "$work/calls" ]; then grep -cw -- "$1" "$work/calls"; else echo 0; fi; }

# Started together, with the lists' lock held at the first update: both succeed, one installs.
machine
export HELD=1
setup > "$work/first.out" & first=$!
setup > "$work/second.out" & second=$!
wait $first; rc_first=$?
wait $second; rc_second=$?
unset HELD
out="$(cat "$work/first.out" "$work/second.out")"
verdict "two setups at once both succeed" pass $(( rc_first + rc_second )) "$out" "waiting"
installs=$(calls install)
verdict "the package is installed once" pass $(( installs == 1 ? 0 : 1 )) "installs: $installs"
timeout_given=$(grep -c "DPkg::Lock::Timeout=60 install" "$work/calls")
verdict "the install waits on dpkg's lock" pass $(( timeout_given == 1 ? 0 : 1 )) "$(cat "$work/calls")"
rm -rf "$work"

# A failure that is not the lock fails the setup at once, with apt's own words.
machine
export BROKEN=1
out=$(setup); rc=$?
unset BROKEN
verdict "an update that fails otherwise is not waited on" fail $rc "$out" "Release file"
updates=$(calls update)
verdict "and is tried once" pass $(( updates == 1 ? 0 : 1 )) "updates: $updates"
rm -rf "$work"

# With everything installed, apt is not called at all.
machine
touch "$work/installed"
out=$(setup); rc=$?
called=$([ -e "$work/calls" ] && echo 1 || echo 0)
verdict "nothing to install calls no apt" pass $(( rc + called )) "$out"
rm -rf "$work"

finish
