#!/usr/bin/env bash
# The stand-in's route include check, shown on small route folders made to keep or break it.
set -uo pipefail
here=$(cd "$(dirname "$0")" && pwd)
script="$here/../../scripts/route_includes"
source "$here/check_harness.sh"

# tree <file>=<include>[,<include>...] ...   (files under tools/devserver/routes/; every shared
# helper the check names is there, empty)
tree() {
    work=$(mktemp -d)
    routes="$work/tools/devserver/routes"
    mkdir -p "$work/scripts" "$routes"
    cp "$script" "$work/scripts/route_includes"
    local helper spec file incs
    for helper in routes.h row_helpers.h purse.h feature_state.h exchange.h lent_handlers.h; do
        : > "$routes/$helper"
    done
    for spec in "$@"; do
        file=${spec%%=*}
        incs=${spec#*=}
        write_includes "$routes/$file" "$incs"
    done
}

# expect <name> <pass|fail> [<text the output must hold>]
expect() {
    local name=$1 want=$2 text=${3:-} out rc
    out=$(bash "$work/scripts/route_includes" 2>&1)
    rc=$?
    verdict "$name" "$want" "$rc" "$out" "$text"
    rm -rf "$work"
}

base=(chat.h='<string>,devserver/server.h'
      chat.cpp=devserver/routes/chat.h,devserver/routes/routes.h
      club.cpp='<vector>,devserver/routes/exchange.h,devserver/routes/purse.h,devserver/store.h'
      exchange.cpp=devserver/routes/exchange.h,devserver/routes/row_helpers.h
      mail.cpp=devserver/routes/lent_handlers.h,devserver/routes/feature_state.h)

tree "${base[@]}"
expect "own headers, shared helpers and the stand-in's own headers pass" pass

tree "${base[@]}" story.cpp=devserver/routes/routes.h,devserver/routes/chat.h
expect "a route including another route's header is refused" fail \
    'routes/story.cpp:2: includes "devserver/routes/chat.h": another route'"'"'s header'

tree "${base[@]}" story.h= club.cpp=exchange.h,story.h
expect "nor when it names the header from beside it" fail \
    'routes/club.cpp:2: includes "story.h"'

tree "${base[@]}"
rm "$routes/lent_handlers.h"
expect "a shared helper that is gone fails" fail 'lent_handlers.h is listed but no longer exists'

finish
