#!/usr/bin/env bash
# The include check's rules, each shown on a small tree made to keep or break it.
set -uo pipefail
here=$(cd "$(dirname "$0")" && pwd)
script="$here/../../scripts/layers"
source "$here/check_harness.sh"

# tree <file>=<include>[,<include>...] ...   (an empty include list makes an empty file)
tree() {
    work=$(mktemp -d)
    mkdir -p "$work/scripts" "$work/src"
    cp "$script" "$work/scripts/layers"
    : > "$work/scripts/layers.allow"
    local spec file incs
    for spec in "$@"; do
        file=${spec%%=*}
        incs=${spec#*=}
        mkdir -p "$work/src/$(dirname "$file")"
        write_includes "$work/src/$file" "$incs"
    done
}

# expect <name> <pass|fail> [<text the output must hold> [<text it must not hold>]]
expect() {
    local name=$1 want=$2 text=${3:-} absent=${4:-} out rc
    out=$(bash "$work/scripts/layers" 2>&1)
    rc=$?
    verdict "$name" "$want" "$rc" "$out" "$text" "$absent"
    rm -rf "$work"
}

base=(engine/log.h= core/Utils.h=engine/log.h ui/UIManager.h=core/Utils.h
      lobby/UIHUD.h=ui/UIManager.h lobby/UIHUD.cpp=lobby/UIHUD.h,net/Net.h net/Net.h=player/Data.h
      player/Data.h=tables/Table.h tables/Table.h=core/Utils.h app/main.cpp=lobby/UIHUD.h)

tree "${base[@]}"
expect "downward includes pass" pass

tree "${base[@]}" engine/log.cpp=engine/log.h,core/Utils.h
expect "the engine includes nothing above it" fail \
    'src/engine/log.cpp:2: includes "core/Utils.h": rule engine'

tree "${base[@]}" lobby/eMenu.h='<vector>' engine/input.h=lobby/eMenu.h
expect "not even an enum's header" fail 'rule engine'

tree "${base[@]}" player/Data.cpp=player/Data.h,ui/UIManager.h
expect "a floor including a higher one" fail \
    'src/player/Data.cpp:2: includes "ui/UIManager.h": rule floor (player is below ui'

# A record or an enum counts by the folder it stands in, whatever its name or what it includes.
tree "${base[@]}" lobby/ClubRecords.h= tables/Club.cpp=lobby/ClubRecords.h
expect "records and enums are held to their folder's floor" fail \
    'src/tables/Club.cpp:1: includes "lobby/ClubRecords.h": rule floor (tables is below lobby'
tree "${base[@]}" lobby/eMenu.h='<vector>' core/Menu.cpp=lobby/eMenu.h
expect "an enum of a feature included from core" fail \
    'src/core/Menu.cpp:1: includes "lobby/eMenu.h": rule floor (core is below lobby'
tree "${base[@]}" tables/ClubRecords.h=core/Utils.h tables/Club.cpp=tables/ClubRecords.h \
    lobby/UIClub.cpp=tables/ClubRecords.h,lobby/UIHUD.h
expect "a record on the lowest floor that needs it serves the floors above" pass

tree "${base[@]}" story/Story.h= shop/Shop.h= shop/Shop.cpp=shop/Shop.h,story/Story.h \
    story/Story.cpp=story/Story.h,shop/Shop.h
expect "two feature folders in a circle: the one below may not include upward" fail \
    'src/story/Story.cpp:2: includes "shop/Shop.h": rule floor (story is below shop' 'src/shop/Shop.cpp'

tree "${base[@]}" ui/ITopBar.h= lobby/UIHUD.h=ui/ITopBar.h closet/UICloset.cpp=lobby/UIHUD.h,ui/ITopBar.h
expect "a feature may not include the lobby, only its interface below" fail \
    'src/closet/UICloset.cpp:1: includes "lobby/UIHUD.h": rule floor (closet is below lobby' \
    'src/closet/UICloset.cpp:2'

tree "${base[@]}" player/Data.cpp=ui/UIManager.h
echo "player/Data.cpp ui/UIManager.h  # the top bar, until it listens" > "$work/scripts/layers.allow"
expect "an allowed include with its reason passes" pass

tree "${base[@]}" player/Data.cpp=ui/UIManager.h
echo "player/Data.cpp ui/UIManager.h" > "$work/scripts/layers.allow"
expect "an allow-list line needs a reason" fail 'gives no reason'

tree "${base[@]}"
echo "player/Data.cpp ui/UIManager.h  # gone since" > "$work/scripts/layers.allow"
expect "an allow-list line that allows nothing fails" fail 'allows no upward include any more'

finish
