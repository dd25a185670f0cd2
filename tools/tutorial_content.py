#!/usr/bin/env python3
"""Generates the tutorials' sample script, supply rows, texts and the guide's portrait.

The first three tutorials are the forced ones a new player is led through: the first stage from
its story through the dress room into the contest and on to the second stage's dress room, a look
into the shop to buy a second rose blouse and back, the dress room's tabs with the tutorial's coins, then the second stage's look and
its start. Two more follow on the chapter map the second contest ends on: the lucky-shop
tutorial (back to the lobby, the shop menu's vending entry, the tutorial's tab and its free draw,
back to the lobby), then the journey's third (the journey menu, the third stage, its look and its
start); on the map the third contest ends on, the garden's last lesson (6) shows a won stage's
information, after which the journey opens on its own chapters.
The workshop's tutorials (21, and 22 after it), the ambassador's (31), the style arena's (11), fashion
week's (13), the bingo event's (25), the club list's (26) and the profile's (12) play on their
pages, and so do the friend note's (20), the reform craft's (8), the design craft's (14) and the
stage hint's (16); the daily missions' (28) and dispatch's (27) play on the chapter maps of the
stages they wait for, and the closet's (29) and the secret lab's (34) from the maps of the chapters they wait for; the where-to-get lesson (7) and the hard difficulty's (18) play on the
journey's pages once the garden's lessons are done (the second stage asks for a wear:
stage_wear_require.json); the other tutorials of 6 to 34 get a first row and a message step
each, switched off (is_use false), but for the brand ambassador's third (33), which has none. The portrait is a flat drawing (Character/popup/).
Existing rows are replaced; texts already present are kept as they are.

Run from anywhere: python3 tools/tutorial_content.py
"""

import json
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from dressroom_content import Canvas, rgb  # noqa: E402

ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "content")
STATIC = os.path.join(ROOT, "Tables", "static", "static_data")
CLIENT = os.path.join(ROOT, "Tables", "client", "client_data")
LANGUAGE = os.path.join(ROOT, "Tables", "language", "language_data", "language_data.json")

GUIDE = "tutorial_guide"
BLOUSE = 501  # the rose blouse, which a new player owns
CONTEST = 9   # the contest page
DRESS_ROOM = 1
CHAPTER = 26
STAGE_INFO = 48
SHOP = 4
REWARD_POPUP = 4
SHOP_PURCHASE_POPUP = 46
LOBBY = 0
VENDING_SHOP = 69
# The lobby's bottom menus and their entries (bottom_menu.json: category, category_sub).
JOURNEY_MENU = 1
JOURNEY_ENTRY = 1
SHOP_MENU = 3
VENDING_ENTRY = 3
# The lucky-shop tab the lucky-shop tutorial draws on, and the draw it makes.
TUTORIAL_TAB = 100
# The first journey's stages the forced tutorials play: the first and second of the chapter
# whose chapter_type is 2 (the labyrinth garden of the story's sample).
FIRST_STAGE = 10131
SECOND_STAGE = 10132
THIRD_STAGE = 10133


def step(action, params=(), join=False, clean=False):
    return {"action": action, "params": list(params), "join": join, "clean": clean}


def script(key, position, join=False):
    return step(4, [GUIDE, key, position], join=join)


def wait(*event, join=True):
    return step(10003, [str(e) for e in event], join=join)


FORCED = {
    1: {"first": {"start_page": "0", "start_popup": "0", "stage_id": 0, "preceding": 0},
        "steps": [
            script("tutorial_1_welcome", 2),
            step(10001, [2]),
            # Each wait listens before the step that leads to its event.
            wait(0, DRESS_ROOM, join=False), step(5, join=True), step(2, [FIRST_STAGE], join=True),
            script("tutorial_1_dress", 1), step(102, [1], join=True),
            step(110, [0]),
            step(110, [0]),
            step(103, [BLOUSE]),
            wait(0, CONTEST, join=False), script("tutorial_1_start", 1, join=True), step(104, join=True),
            wait(101, join=False), step(201, join=True),
            script("tutorial_1_gems", 1), step(202, join=True),
            step(10001, [3]),
            wait(0, CHAPTER, join=False), step(5, join=True), step(203, join=True),
            wait(1, STAGE_INFO, join=False), script("tutorial_1_next", 3, join=True),
            step(105, [SECOND_STAGE], join=True),
            wait(0, DRESS_ROOM, join=False), step(5, join=True), step(106, join=True),
            step(6, join=True),
        ]},
    2: {"first": {"start_page": "UIDressRoom", "start_popup": "0", "stage_id": SECOND_STAGE,
                  "preceding": 1},
        "steps": [
            script("tutorial_2_shop", 1), wait(0, SHOP), step(301, join=True),
            step(5), script("tutorial_2_buy", 1, join=True), step(303, [BLOUSE], join=True),
            wait(1, SHOP_PURCHASE_POPUP, join=False), step(304, join=True),
            wait(1, REWARD_POPUP, join=False), step(305, join=True),
            # The bought wear's popup is the player's to close.
            step(5), step(6, join=True), step(10004, join=True),
            wait(0, DRESS_ROOM, join=False), script("tutorial_2_back", 1, join=True),
            step(107, join=True),
            step(5), step(101, join=True), script("tutorial_2_tabs", 3),
            step(10001, [2]),
            step(5), step(6, join=True),
            step(7),
        ]},
    3: {"first": {"start_page": "UIDressRoom", "start_popup": "0", "stage_id": SECOND_STAGE,
                  "preceding": 2},
        "steps": [
            script("tutorial_3_dress", 1), step(102, [1], join=True),
            step(110, [0]),
            step(110, [0]),
            step(103, [BLOUSE]),
            wait(0, CONTEST, join=False), step(5, join=True), script("tutorial_3_start", 1, join=True),
            step(104, join=True),
            step(5), step(6, join=True),
        ]},
    4: {"first": {"start_page": "UIChapter", "start_popup": "0", "stage_id": 0, "preceding": 3},
        "steps": [
            script("tutorial_4_lucky", 1), wait(0, LOBBY), step(107, join=True),
            step(5), step(108, [SHOP_MENU], join=True),
            step(5), wait(0, VENDING_SHOP), step(109, [VENDING_ENTRY], join=True),
            step(5), script("tutorial_4_tab", 1, join=True), step(401, [TUTORIAL_TAB], join=True),
            step(5), script("tutorial_4_draw", 1, join=True), step(402, join=True),
            # The pointer goes with the touch; the drawn wear's popup comes after the draw's cut
            # scene and is the player's to close.
            step(5), wait(1, REWARD_POPUP),
            step(5), step(6, join=True), step(10004, join=True),
            script("tutorial_4_back", 1), wait(0, LOBBY), step(107, join=True),
            step(5), step(6, join=True),
        ]},
    5: {"first": {"start_page": "UIMainLobby", "start_popup": "0", "stage_id": 0, "preceding": 4},
        "steps": [
            script("tutorial_5_journey", 1), step(108, [JOURNEY_MENU], join=True),
            step(5), wait(0, CHAPTER), step(109, [JOURNEY_ENTRY], join=True),
            wait(1, STAGE_INFO, join=False), script("tutorial_5_stage", 3, join=True),
            step(105, [THIRD_STAGE], join=True),
            wait(0, DRESS_ROOM, join=False), step(5, join=True), step(106, join=True),
            script("tutorial_5_dress", 1), step(102, [1], join=True),
            step(110, [0]),
            step(110, [0]),
            step(103, [BLOUSE]),
            wait(0, CONTEST, join=False), step(5, join=True), script("tutorial_5_start", 1, join=True),
            step(104, join=True),
            step(5), step(6, join=True),
        ]},
}

# The later tutorials played, each on the page a player opens for it once the forced ones are
# done: the workshop's (on the design hub, opened from the dress room's atelier) starts a job on
# the patchwork top and shows it counting down in the slot list; the ambassador's shows the
# promotion and a brand's join button; the style arena's, fashion week's, the bingo event's and
# the club list's show their pages' controls and lead to their shops or the club's making; the
# profile's shows its popup's buttons. Each starts only when its page is open and tutorial 5 is
# done. None starts on a page it cannot play: the workshop's wants its first slot empty. None
# starts on a page or popup the main road opens.
DESIGN = 14
WORKSHOP_POPUP = 98
WORKSHOP_SLOTS_POPUP = 97
WORKSHOP_TOPS_TAB = 0     # the tops, the one tab the workshop's two recipes show
WORKSHOP_WEAR = 621       # the patchwork top, the first workshop recipe's result

# The daily missions' tutorial (28) waits for the last stage of the first girl's chapter, and
# leads from the side menu's daily-missions entry (sidemenu.json menutype 2) to its popup.
DAILY_MISSION_CHAPTER = 21100
DAILY_MISSION_STAGE = 21106
DAILY_MISSION_MENU = 2
DAILY_MISSION_POPUP = 18

SCRIPTED = {
    21: {"first": {"start_page": "UIDesign", "start_popup": "0", "stage_id": 0, "preceding": 5},
         "steps": [
             # The hub draws its tabs for the workshop a moment after it opens.
             step(11003, [0]), step(10001, [1]),
             script("tutorial_21_workshop", 1), step(801, [WORKSHOP_TOPS_TAB], join=True),
             step(5), wait(1, WORKSHOP_POPUP), step(802, [WORKSHOP_WEAR], join=True),
             step(5), script("tutorial_21_materials", 3, join=True), step(2101, [0], join=True),
             step(2103, join=True), step(10001, [3], join=True),
             step(5), script("tutorial_21_craft", 3, join=True), step(2105, join=True),
             # The craft's confirmation is up as soon as its button is touched.
             step(5), step(114, join=True),
             # The materials fly into the job and the job's start is answered before the close.
             step(5), step(10001, [3], join=True),
             script("tutorial_21_close", 3), step(2106, join=True),
             step(5), wait(1, WORKSHOP_SLOTS_POPUP), script("tutorial_21_slots", 1, join=True),
             step(2107, join=True),
             step(5), script("tutorial_21_time", 3, join=True), step(2108, [WORKSHOP_WEAR], join=True),
             step(10001, [3], join=True),
             # The slot list is the player's to close.
             step(5), step(6, join=True),
         ]},
    31: {"first": {"start_page": "UIBrandAmbassador", "start_popup": "0", "stage_id": 0,
                   "preceding": 5},
         "steps": [
             # The brand rows come with the page's season answer, a moment after it opens.
             step(10001, [1]),
             script("tutorial_31_promotion", 1), step(3101, join=True), step(10001, [3], join=True),
             step(5), script("tutorial_31_join", 1, join=True), step(3102, [0], join=True),
             step(10001, [3], join=True),
             step(5), step(6, join=True),
         ]},
    # The style arena: its theme and period, the player's tier and the opponents, the season's
    # reward, then its shop, where the honor coins the battles earn are spent.
    11: {"first": {"start_page": "UIFashionAcademyReady", "start_popup": "0", "stage_id": 0,
                   "preceding": 5},
         "steps": [
             # The season and the opponents come with the page's answer, a moment after it opens.
             step(10001, [1]),
             script("tutorial_11_theme", 3), step(1101, join=True), step(1102, join=True),
             step(10001, [3], join=True),
             step(5), script("tutorial_11_rivals", 3, join=True), step(1103, join=True),
             step(1104, join=True), step(10001, [3], join=True),
             step(5), script("tutorial_11_reward", 3, join=True), step(1105, join=True),
             step(10001, [3], join=True),
             step(5), script("tutorial_11_shop", 2, join=True), step(1106, join=True),
             # The shop is the player's to leave.
             step(5), step(6, join=True),
         ]},
    # Fashion week: its theme and period, the join and vote entries, then its shop, where the
    # princess coins of the week are spent.
    13: {"first": {"start_page": "UIFashionWeekReady", "start_popup": "0", "stage_id": 0,
                   "preceding": 5},
         "steps": [
             step(10001, [1]),
             script("tutorial_13_theme", 1), step(1301, join=True), step(1302, join=True),
             step(10001, [3], join=True),
             step(5), script("tutorial_13_join", 1, join=True), step(1303, join=True),
             step(1304, join=True), step(10001, [3], join=True),
             step(5), script("tutorial_13_shop", 2, join=True), step(1305, join=True),
             step(5), step(6, join=True),
         ]},
    # The bingo event: the board's rewards are listed behind its reward button.
    25: {"first": {"start_page": "UIEventBingo", "start_popup": "0", "stage_id": 0,
                   "preceding": 5},
         "steps": [
             step(10001, [1]),
             script("tutorial_25_rewards", 3), step(2501, join=True), step(10001, [3], join=True),
             step(5), step(6, join=True),
         ]},
    # The club list: a club of one's own is made from here; the setting page it opens is the
    # player's to fill in or leave.
    26: {"first": {"start_page": "UIClubList", "start_popup": "0", "stage_id": 0,
                   "preceding": 5},
         "steps": [
             step(10001, [1]),
             script("tutorial_26_make", 1), step(2601, join=True),
             step(5), script("tutorial_26_setting", 2, join=True), step(10001, [3], join=True),
             step(5), step(6, join=True),
         ]},
    # The profile, opened from the top bar's character card over the lobby: its settings, its
    # editing and the look it shows.
    12: {"first": {"start_page": "UIMainLobby", "start_popup": "UIPopupProfile", "stage_id": 0,
                   "preceding": 5},
         "steps": [
             step(10001, [1]),
             script("tutorial_12_profile", 3), step(1201, join=True), step(1202, join=True),
             step(10001, [3], join=True),
             step(5), script("tutorial_12_look", 3, join=True), step(1203, join=True),
             step(10001, [3], join=True),
             step(5), step(6, join=True),
         ]},
    # The daily missions, once the first girl's chapter is played through: from its chapter map
    # back to the lobby and into the side menu's daily missions, whose tabs and whose first row's
    # progress button it shows. The popup is the player's to close.
    28: {"first": {"start_page": "UIChapter", "start_popup": "0", "stage_id": 0, "preceding": 5,
                   "chapter_id": DAILY_MISSION_CHAPTER, "preceding_stage": DAILY_MISSION_STAGE},
         "steps": [
             step(10001, [1]),
             script("tutorial_28_missions", 1), wait(0, LOBBY), step(107, join=True),
             step(5), script("tutorial_28_menu", 2, join=True), wait(1, DAILY_MISSION_POPUP),
             step(118, [DAILY_MISSION_MENU], join=True),
             # The list comes with the popup's answer, a moment after it opens.
             step(5), step(10001, [1], join=True),
             script("tutorial_28_tabs", 1), step(2801, [0], join=True), step(2801, [1], join=True),
             step(2801, [2], join=True), step(10001, [3], join=True),
             step(5), script("tutorial_28_progress", 1, join=True), step(2802, [0], join=True),
             step(10001, [3], join=True),
             step(5), step(6, join=True),
         ]},
}

# Dispatch's tutorial (27) waits for the hard journey's first stage, the one whose rewards a trip
# can bring back (tools/dispatch_content.py), and starts on its chapter map with that stage's
# information open: the dispatch button, the wear to bring back (its second cell, the three-crown
# wear), the van and the crew of the teammates' tab, what the trip brings, the stamps its options
# take, and the trip sent.
DISPATCH_CHAPTER = 22100
DISPATCH_STAGE = 22101
DISPATCH_WEAR_SELECT_POPUP = 135
DISPATCH_DETAIL_POPUP = 136
DISPATCH_INFO_POPUP = 137
DISPATCH_THREE_CROWN_CELL = 1
DISPATCH_TEAMMATE_TAB = 1

SCRIPTED[27] = {
    "first": {"start_page": "UIChapter", "start_popup": "0", "stage_id": 0, "preceding": 5,
              "chapter_id": DISPATCH_CHAPTER, "preceding_stage": DISPATCH_STAGE},
    "steps": [
        step(10001, [1]),
        script("tutorial_27_dispatch", 1), wait(1, DISPATCH_WEAR_SELECT_POPUP), step(2701, join=True),
        # The stage's wears come with the popup's answer.
        step(5), step(10001, [1], join=True),
        script("tutorial_27_wear", 1), step(2702, [DISPATCH_THREE_CROWN_CELL], join=True),
        step(5), wait(1, DISPATCH_DETAIL_POPUP), step(2703, join=True),
        step(5), step(10001, [1], join=True),
        script("tutorial_27_vehicle", 1), step(2704, join=True), step(10001, [3], join=True),
        step(5), script("tutorial_27_crew", 1, join=True), step(2707, [DISPATCH_TEAMMATE_TAB], join=True),
        # The tab's cells are laid out a moment after the touch.
        step(5), step(10001, [1], join=True),
        step(2706, [0]),
        step(5), step(2706, [1], join=True),
        step(5), script("tutorial_27_gains", 1, join=True), step(2708, [0], join=True),
        step(2708, [1], join=True), step(10001, [3], join=True),
        step(5), script("tutorial_27_plan", 1, join=True), wait(1, DISPATCH_INFO_POPUP),
        step(2709, join=True),
        step(5), step(10001, [1], join=True),
        script("tutorial_27_stamps", 1), step(2710, join=True), step(10001, [3], join=True),
        step(5), script("tutorial_27_go", 1, join=True), step(2711, join=True),
        # The stage's information, now showing the trip under way, is the player's to close.
        step(5), step(6, join=True),
    ]}

# The friend note, the design craft's card and the stage hint's tags, each on the page or popup a
# player opens for it once tutorial 5 is done: the friend note's list of the garden's girls, a
# design's craft popup, a stage's hint in its dress room. None of them is opened by the main road.
GIRL_TEMPLE_CHARACTER = 18
GIFT_POPUP = 41
COMMON_GIFT = 0           # the gift popup's common gift and its counter
FAVOURITE_GIFT = 1        # the girl's favourite

# The friend note: a girl's page, the two kinds of gift and one common gift given. One common gift
# raises no level, so no popup comes over the gift's; the popup and the pages are the player's
# to leave.
SCRIPTED[20] = {
    "first": {"start_page": "UIGirlTemple", "start_popup": "0", "stage_id": 0, "preceding": 5},
    "steps": [
        # The girls' slots are laid out a moment after the page opens.
        step(10001, [1]),
        script("tutorial_20_girl", 1), wait(0, GIRL_TEMPLE_CHARACTER), step(2002, [0], join=True),
        step(5), script("tutorial_20_gift", 1, join=True), wait(1, GIFT_POPUP), step(2003, join=True),
        step(5), script("tutorial_20_kinds", 3, join=True), step(2004, [COMMON_GIFT], join=True),
        step(2004, [FAVOURITE_GIFT], join=True), step(10001, [3], join=True),
        step(5), script("tutorial_20_count", 3, join=True), step(2005, [COMMON_GIFT], join=True),
        step(5), script("tutorial_20_give", 3, join=True), step(2006, join=True),
        # The gift's answer is in before the guide goes.
        step(5), script("tutorial_20_back", 3, join=True), step(10001, [3], join=True),
        step(5), step(6, join=True),
    ]}

# The reform craft's first lesson, on the first design's craft popup a player opens: what the
# design takes, and where a material comes from: the route is followed, and the page it leads to
# is the player's to leave. The design craft's (14) takes the next craft popup opened.
GET_PATH_POPUP = 27
# The craft popup lists a design's paper, its cloth, then its wears: the coat's first wear is the
# rose blouse, whose first route is the shop.
DESIGN_FIRST_WEAR_MATERIAL = 2

SCRIPTED[8] = {
    "first": {"start_page": "UIDesign", "start_popup": "UIPopupDesignCraft", "stage_id": 0, "preceding": 5},
    "steps": [
        step(10001, [1]),
        script("tutorial_8_materials", 3), step(803, [0], join=True), step(803, [1], join=True),
        step(803, [DESIGN_FIRST_WEAR_MATERIAL], join=True), step(10001, [3], join=True),
        step(5), script("tutorial_8_where", 3, join=True), wait(1, GET_PATH_POPUP),
        step(804, [DESIGN_FIRST_WEAR_MATERIAL], join=True),
        step(5), script("tutorial_8_route", 3, join=True), step(702, [0], join=True),
        step(5), step(6, join=True),
    ]}

SCRIPTED[14] = {
    "first": {"start_page": "UIDesign", "start_popup": "UIPopupDesignCraft", "stage_id": 0, "preceding": 5},
    "steps": [
        # The popup lays its materials out a moment after it opens.
        step(10001, [1]),
        script("tutorial_14_materials", 3), step(803, [0], join=True), step(10001, [3], join=True),
        step(5), script("tutorial_14_card", 3, join=True), step(805, join=True),
        step(5), script("tutorial_14_tag", 3, join=True), step(1401, join=True), step(10001, [3], join=True),
        step(5), script("tutorial_14_craft", 3, join=True), wait(1, REWARD_POPUP), step(806, join=True),
        # The made wear's popup is the player's to close.
        step(5), step(6, join=True),
    ]}

SCRIPTED[16] = {
    "first": {"start_page": "UIDressRoom", "start_popup": "UIPopupHint", "stage_id": 0, "preceding": 5},
    "steps": [
        step(10001, [1]),
        script("tutorial_16_tags", 3), step(1601, join=True), step(10001, [3], join=True),
        step(5), script("tutorial_16_properties", 3, join=True), step(404, join=True),
        step(10001, [3], join=True),
        # The hint is the player's to close.
        step(5), step(6, join=True),
    ]}

# The where-to-get lesson, on the dress room of the journey's second stage once the journey is
# open: the stage asks for a wear the player has none of, so the start opens the wear-need popup,
# whose wear opens its where-to-get, whose first route (the shop) is followed; the shop is the
# player's to leave. The main road's journey goes on in the garden and never opens this stage:
# its stage and the wear it asks for change nothing that road sees.
WEAR_NEED_POPUP = 64
WEAR_NEED_STAGE = 21102
NEEDED_WEAR = 703          # a make-up which no new account owns; its first route is the shop
NEEDED_WEAR_SLOT = "makeup"
JOURNEY_OPEN_TUTORIAL = 6  # the garden's last lesson, after which the journey opens

SCRIPTED[7] = {
    "first": {"start_page": "UIDressRoom", "start_popup": "0", "stage_id": WEAR_NEED_STAGE,
              "preceding": JOURNEY_OPEN_TUTORIAL},
    "steps": [
        step(10001, [1]),
        script("tutorial_7_start", 3), wait(1, WEAR_NEED_POPUP), step(104, join=True),
        # The popup lays its wears out a moment after it opens.
        step(10001, [1]),
        step(5), script("tutorial_7_wear", 3, join=True), wait(1, GET_PATH_POPUP),
        step(701, [0], join=True),
        step(10001, [1]),
        step(5), script("tutorial_7_route", 3, join=True), step(702, [0], join=True),
        step(5), step(6, join=True),
    ]}


def stage_wear_requirements():
    """The journey's second stage asks for the make-up (stage_wear_require.json, by stage id)."""
    slots = ["hair", "top", "bottom", "one_piece", "outer", "socks_foot", "socks_leg", "shoes",
             "makeup", "hat", "hairpin", "earings", "necklace", "bracelet_left", "bracelet_right",
             "gloves", "belt", "props_left", "props_right", "tattoo", "leg_deco", "eye_deco",
             "face_deco", "scarf", "hand_deco", "shoulder", "foregroundobject", "backgroundobject",
             "skin"]
    requirement = {"id": WEAR_NEED_STAGE}
    requirement.update({slot: NEEDED_WEAR if slot == NEEDED_WEAR_SLOT else 0 for slot in slots})
    with open(os.path.join(STATIC, "stage_wear_require.json"), "w", encoding="utf-8") as out:
        json.dump([requirement], out, indent=1)


# The hard difficulty, on the journey's map when the player comes back to it from the stage whose
# clear opens that difficulty (journey_open_stage.json: the first chapter's last stage): the
# difficulty button, which the player may switch while the guide speaks.
FIRST_JOURNEY_CHAPTER = 21100
HARD_OPENING_STAGE = 21106

SCRIPTED[18] = {
    "first": {"start_page": "UIChapter", "start_popup": "0", "stage_id": 0,
              "chapter_id": FIRST_JOURNEY_CHAPTER, "preceding_stage": HARD_OPENING_STAGE,
              "preceding": JOURNEY_OPEN_TUTORIAL},
    "steps": [
        step(10001, [1]),
        script("tutorial_18_hard", 3), step(1801, join=True), step(10001, [3], join=True),
        step(5), script("tutorial_18_rewards", 3, join=True), step(10001, [3], join=True),
        step(5), step(6, join=True),
    ]}

# What the tutorials' supply steps give (tutorial_supply_table.json): the shop's tutorial its
# coins; the blocks below add their own rows.
SUPPLY = [{"id": 1, "tutorial_id": 2, "reward_type": 2, "reward_id": 0, "cnt": 100}]

# The workshop's second lesson follows the first at once, in its slot list: finishing the job now
# for sapphires, then collecting the patchwork top. A new account holds 300 sapphires and the
# hour's job costs up to 600 to finish, so the lesson supplies the rest first.
FINISH_SUPPLY_SAPPHIRES = 300
SUPPLY.append({"id": 2, "tutorial_id": 22, "reward_type": 1, "reward_id": 0,
               "cnt": FINISH_SUPPLY_SAPPHIRES})

SCRIPTED[22] = {
    "first": {"start_page": "UIDesign", "start_popup": "0", "stage_id": 0, "preceding": 21},
    "steps": [
        step(10001, [1]),
        script("tutorial_22_supply", 3),
        # The supply's popup is the player's to confirm.
        step(6, join=True), step(7, join=True),
        step(5), script("tutorial_22_finish", 3, join=True), step(2109, [WORKSHOP_WEAR], join=True),
        # The question and the sapphires' spend come up one after the other, each at its touch.
        step(5), step(114, join=True),
        step(5), step(115, join=True),
        # The slot turns finished when the spend is answered.
        step(5), step(10001, [2], join=True),
        script("tutorial_22_collect", 3), step(2110, [WORKSHOP_WEAR], join=True),
        # The result's animation and the made top's popup are the player's to close.
        step(5), step(6, join=True),
    ]}

# The closet's first lesson, once the second girl's chapter is played through (its last stage of
# the sample), on that chapter's map (the stage's records come with the map): the lesson waits for
# what is open over the map to close, supplies a second copy of the hair piece (the closet shows
# its hair first, where a new account has one wear owned once, and a wear is taken apart only
# while a copy stays), leads back to the lobby and into the closet, then from the piece's cell to
# the detail's disassembly and its count. The disassembly itself is the player's to confirm.
CLOSET_CHAPTER = 21200
CLOSET_CHAPTER_LAST_STAGE = 21206
CLOSET_MENU = 2
CLOSET_ENTRY = 1
CLOSET = 2
CLOSET_DETAIL = 3
CLOSET_SELL_POPUP = 43
CLOSET_HAIR_WEAR = 503
CLOSET_COUNT_PLUS = 2
SUPPLY.append({"id": 3, "tutorial_id": 29, "reward_type": 6, "reward_id": CLOSET_HAIR_WEAR, "cnt": 1})

SCRIPTED[29] = {
    "first": {"start_page": "UIChapter", "start_popup": "0", "stage_id": 0, "preceding": 5,
              "chapter_id": CLOSET_CHAPTER, "preceding_stage": CLOSET_CHAPTER_LAST_STAGE},
    "steps": [
        step(6), step(10004, join=True),
        script("tutorial_29_spare", 1),
        # The supply's popup is the player's to confirm.
        step(6, join=True), step(7, join=True),
        step(5), script("tutorial_29_closet", 1, join=True), wait(0, LOBBY), step(107, join=True),
        step(5), step(108, [CLOSET_MENU], join=True),
        step(5), wait(0, CLOSET), step(109, [CLOSET_ENTRY], join=True),
        # The closet lays its cells out a moment after it opens.
        step(5), step(10001, [1], join=True),
        script("tutorial_29_wear", 1), wait(0, CLOSET_DETAIL), step(2901, [CLOSET_HAIR_WEAR], join=True),
        step(5), script("tutorial_29_disassemble", 1, join=True), wait(1, CLOSET_SELL_POPUP),
        step(2902, join=True),
        step(5), script("tutorial_29_count", 3, join=True), step(2903, [CLOSET_COUNT_PLUS], join=True),
        step(5), script("tutorial_29_confirm", 3, join=True), step(10001, [3], join=True),
        step(5), step(6, join=True),
    ]}

# The garden's last lesson, on the garden's map when the player comes back to it from the third
# stage's contest: a stage won can be played again from its spot, for its crowns and rewards; the
# lesson closes on the stage's information with the news that the journey menu now opens the
# journey's own chapters. It ends on the map, as the lessons before it do, so the lobby the player
# then goes back to is built with no tutorial playing and runs its entry queue.
GARDEN_CHAPTER = 10100

SCRIPTED[JOURNEY_OPEN_TUTORIAL] = {
    "first": {"start_page": "UIChapter", "start_popup": "0", "stage_id": 0,
              "chapter_id": GARDEN_CHAPTER, "preceding_stage": THIRD_STAGE, "preceding": 5},
    "steps": [
        step(10001, [1]),
        wait(1, STAGE_INFO, join=False), script("tutorial_6_garden", 3, join=True),
        step(105, [THIRD_STAGE], join=True),
        step(5), script("tutorial_6_rewards", 3, join=True), step(116, [0], join=True),
        step(10001, [2], join=True),
        step(5), script("tutorial_6_journey", 3, join=True), step(117, join=True),
        step(5), step(6, join=True),
    ]}

# The secret lab's lesson, once the third girl's chapter (the first of China) is played to its
# fourth stage, on that chapter's map (the stage's records come with the map): back to the lobby,
# by the closet menu's secret lab entry (bottom_menu.json) into the design hub's secret lab, then
# the potion it makes and the three currencies that pay for it, the study tab, and the first
# study's wear and its materials. The lab is the player's to leave.
SECRET_LAB_CHAPTER = 51100
SECRET_LAB_CHAPTER_STAGE = 51104
SECRET_LAB_MENU = 2
SECRET_LAB_ENTRY = 3
SECRET_LAB_CONTENT = 18       # the secret lab (eContentsType)
SECRET_LAB_STUDY_TAB = 1
SECRET_LAB_MENU_ROW = {"id": 29, "contents_type": SECRET_LAB_CONTENT, "category": SECRET_LAB_MENU,
                       "category_sub": SECRET_LAB_ENTRY, "icon_image": "icon_menu_designcraft",
                       "menu_language_id": "menu_secretlab", "menu_lock": False}

SCRIPTED[34] = {
    "first": {"start_page": "UIChapter", "start_popup": "0", "stage_id": 0, "preceding": 5,
              "chapter_id": SECRET_LAB_CHAPTER, "preceding_stage": SECRET_LAB_CHAPTER_STAGE},
    "steps": [
        step(6), step(10004, join=True),
        script("tutorial_34_lab", 1), wait(0, LOBBY), step(107, join=True),
        step(5), step(108, [SECRET_LAB_MENU], join=True),
        step(5), wait(0, DESIGN), step(109, [SECRET_LAB_ENTRY], join=True),
        # The lab lays its slots out a moment after it opens.
        step(5), step(10001, [1], join=True),
        script("tutorial_34_potion", 3), step(3402, join=True), step(10001, [2], join=True),
        step(5), script("tutorial_34_goods", 3, join=True), step(3401, [0], join=True),
        step(3401, [1], join=True), step(3401, [2], join=True), step(10001, [3], join=True),
        step(5), script("tutorial_34_study", 3, join=True), step(3403, [SECRET_LAB_STUDY_TAB], join=True),
        # The study list is filled a moment after the tab is touched.
        step(5), step(10001, [1], join=True),
        script("tutorial_34_wear", 3), step(3405, [0], join=True), step(10001, [2], join=True),
        step(5), script("tutorial_34_materials", 3, join=True), step(3404, [0], join=True),
        step(10001, [3], join=True),
        step(5), step(6, join=True),
    ]}


def secret_lab_menu():
    """The closet menu's secret lab entry, after the dress room's."""
    path = os.path.join(CLIENT, "bottom_menu.json")
    with open(path, encoding="utf-8") as source:
        rows = [r for r in json.load(source) if r["id"] != SECRET_LAB_MENU_ROW["id"]]
    rows.append(SECRET_LAB_MENU_ROW)
    with open(path, "w", encoding="utf-8") as out:
        json.dump(rows, out, ensure_ascii=False, indent=1)
        out.write("\n")


# Tutorials 6-34 but those above: the page their first row waits for. The brand ambassador's third
# (33) has no rows: nothing of its lesson is known but the page it would start on.
LATER_PAGES = {
    6: "UIChapter", 7: "UIDressRoom", 8: "UIChapter",
    9: "UIDesign", 10: "UIMainLobby", 11: "UIChapter", 12: "UIMainLobby", 13: "UIChapter",
    14: "UIChapter", 15: "UIDesign", 16: "UIDressRoom", 17: "UIDiaryMain", 18: "UIChapter",
    19: "UIChapter", 20: "UIChapter", 21: "UIMainLobby", 22: "UIDesign", 23: "UIChapter",
    24: "UIMainLobby", 25: "UIEventBingo", 26: "UIChapter", 27: "UIChapter", 28: "UIChapter",
    29: "UIChapter", 30: "UIMainLobby", 31: "UIBrandAmbassador", 32: "UIDressRoom",
    34: "UIChapter",
}

TEXTS = {
    "tutorial_1_welcome": ("Welcome to the runway! Your first show is about to begin.",
                           "런웨이에 오신 걸 환영해요! 첫 무대가 곧 시작돼요.",
                           "ランウェイへようこそ!初めてのショーが始まります。",
                           "欢迎来到T台!你的第一场秀即将开始。", "歡迎來到伸展台!你的第一場秀即將開始。"),
    "tutorial_1_dress": ("Pick your look: open the clothes.", "코디를 골라요: 의상을 열어 보세요.",
                         "コーデを選ぼう:服を開いてね。", "挑选造型:打开服装。", "挑選造型:打開服裝。"),
    "tutorial_1_start": ("Lovely! Now take the stage.", "멋져요! 이제 무대로 나가요.",
                         "素敵!さあステージへ。", "真漂亮!现在登上舞台吧。", "真漂亮!現在登上舞台吧。"),
    "tutorial_1_gems": ("The gems show how well each look fits the theme.",
                        "보석은 코디가 테마에 얼마나 맞는지 보여 줘요.",
                        "ジェムはコーデがテーマにどれだけ合うかを示します。",
                        "宝石显示造型与主题的契合度。", "寶石顯示造型與主題的契合度。"),
    "tutorial_1_next": ("On to the next stage!", "다음 스테이지로 가요!", "次のステージへ!",
                        "前往下一关!", "前往下一關!"),
    "tutorial_2_shop": ("Missing a piece? The shop has it.", "옷이 모자라요? 상점에 있어요.",
                        "足りない服はショップで。", "缺少衣服?商店里有。", "缺少衣服?商店裡有。"),
    "tutorial_2_buy": ("This blouse suits you. Take one more for your closet.",
                       "이 블라우스가 잘 어울려요. 옷장에 하나 더 담아요.",
                       "このブラウスが似合います。クローゼットにもう一枚どうぞ。",
                       "这件衬衫很适合你。再买一件放进衣橱吧。", "這件襯衫很適合你。再買一件放進衣櫥吧。"),
    "tutorial_2_back": ("Now back to the dress room.", "이제 드레스룸으로 돌아가요.",
                        "ドレスルームに戻りましょう。", "现在回到换装间。", "現在回到換裝間。"),
    "tutorial_skip_owned": ("You already have it: on to the next step.", "이미 갖고 있어요: 다음으로 넘어가요.",
                            "もう持っています:次へ進みます。", "你已经拥有了:进入下一步。", "你已經擁有了:進入下一步。"),
    "tutorial_2_tabs": ("Every kind of wear has its own tab.", "옷 종류마다 탭이 있어요.",
                        "服の種類ごとにタブがあります。", "每种服装都有自己的标签。", "每種服裝都有自己的標籤。"),
    "tutorial_3_dress": ("Dress for the second stage.", "두 번째 스테이지를 위해 옷을 입어요.",
                         "2番目のステージのために着替えよう。", "为第二关换装。", "為第二關換裝。"),
    "tutorial_3_start": ("Ready? Show them your style!", "준비됐나요? 스타일을 보여 줘요!",
                         "準備はいい?スタイルを見せて!", "准备好了吗?展示你的风格!", "準備好了嗎?展示你的風格!"),
    "tutorial_4_lucky": ("The third stage wants a new look. Let's try the lucky draw in the lobby!",
                         "세 번째 스테이지엔 새 코디가 필요해요. 로비에서 행운 뽑기를 해 봐요!",
                         "3番目のステージには新しいコーデが必要。ロビーでラッキードローを!",
                         "第三关需要新造型。去大厅试试幸运抽奖吧!", "第三關需要新造型。去大廳試試幸運抽獎吧!"),
    "tutorial_4_tab": ("Pick the beginner's draw.", "초보자 뽑기를 골라요.", "ビギナードローを選んでね。",
                       "选择新手抽奖。", "選擇新手抽獎。"),
    "tutorial_4_draw": ("Your first draw is on the house!", "첫 뽑기는 무료예요!", "最初のドローは無料!",
                        "第一次抽奖免费!", "第一次抽獎免費!"),
    "tutorial_4_back": ("A fine find! Back to the lobby.", "좋은 옷이에요! 로비로 돌아가요.",
                        "いい服!ロビーに戻りましょう。", "好收获!回到大厅吧。", "好收穫!回到大廳吧。"),
    "tutorial_5_journey": ("The journey goes on: open the journey.", "여정이 계속돼요: 여정을 열어요.",
                           "旅は続く:ジャーニーを開いて。", "旅程继续:打开旅程。", "旅程繼續:打開旅程。"),
    "tutorial_5_stage": ("Here is the third stage.", "세 번째 스테이지예요.", "3番目のステージです。",
                         "这是第三关。", "這是第三關。"),
    "tutorial_5_dress": ("Dress for the third stage.", "세 번째 스테이지를 위해 옷을 입어요.",
                         "3番目のステージのために着替えよう。", "为第三关换装。", "為第三關換裝。"),
    "tutorial_5_start": ("You're ready. On stage!", "준비됐어요. 무대로!", "準備OK。ステージへ!",
                         "准备好了。登台吧!", "準備好了。登台吧!"),
    "tutorial_21_workshop": ("The workshop makes wear while you play. Open the tops.",
                             "공방은 플레이하는 동안 옷을 만들어요. 상의를 열어 보세요.",
                             "工房はプレイ中に服を作ります。トップスを開いてね。",
                             "工坊会在你游戏时制作服装。打开上衣吧。", "工坊會在你遊戲時製作服裝。打開上衣吧。"),
    "tutorial_21_materials": ("A job takes these materials, and may fail: here is its chance.",
                              "제작에는 이 재료가 들고 실패할 수도 있어요: 성공 확률은 여기예요.",
                              "製作にはこの素材が必要で、失敗することも:成功率はここ。",
                              "制作需要这些材料,也可能失败:成功率在这里。", "製作需要這些材料,也可能失敗:成功率在這裡。"),
    "tutorial_21_craft": ("Start the job.", "제작을 시작해요.", "製作を始めよう。", "开始制作。", "開始製作。"),
    "tutorial_21_close": ("It is under way. Close the job's window.", "제작이 시작됐어요. 창을 닫아요.",
                          "製作が始まりました。ウィンドウを閉じよう。", "制作开始了。关闭窗口吧。", "製作開始了。關閉視窗吧。"),
    "tutorial_21_slots": ("Your jobs wait in the slots.", "제작 중인 옷은 슬롯에서 기다려요.",
                          "製作中の服はスロットで待っています。", "制作中的服装在槽位里等待。", "製作中的服裝在槽位裡等待。"),
    "tutorial_21_time": ("Here is the time it still needs.", "남은 시간은 여기예요.", "残り時間はここ。",
                         "剩余时间在这里。", "剩餘時間在這裡。"),
    "tutorial_31_promotion": ("Brands look for ambassadors: promote your looks here.",
                              "브랜드가 앰버서더를 찾아요: 여기서 코디를 홍보해요.",
                              "ブランドがアンバサダーを募集中:ここでコーデをアピール。",
                              "品牌在寻找大使:在这里推广你的造型。", "品牌在尋找大使:在這裡推廣你的造型。"),
    "tutorial_31_join": ("Join a brand to take part in its season.", "브랜드에 참가해 시즌에 함께해요.",
                         "ブランドに参加してシーズンに加わろう。", "加入品牌,参与它的赛季。", "加入品牌,參與它的賽季。"),
    "tutorial_11_theme": ("The style arena: each season has a theme, and it runs until this date.",
                          "스타일 아레나: 시즌마다 테마가 있고, 이 날짜까지 열려요.",
                          "スタイルアリーナ:シーズンごとにテーマがあり、この日まで開催されます。",
                          "风格竞技场:每个赛季都有主题,持续到这个日期。", "風格競技場:每個賽季都有主題,持續到這個日期。"),
    "tutorial_11_rivals": ("This is your tier. Beat these rivals with your looks to climb.",
                           "지금 티어예요. 코디로 이 상대들을 이기면 올라가요.",
                           "これがあなたのティア。コーデでライバルに勝って上を目指そう。",
                           "这是你的段位。用造型击败这些对手来晋级。", "這是你的段位。用造型擊敗這些對手來晉級。"),
    "tutorial_11_reward": ("The season's reward waits at the end.", "시즌 보상이 기다리고 있어요.",
                           "シーズンの報酬が待っています。", "赛季奖励在终点等你。", "賽季獎勵在終點等你。"),
    "tutorial_11_shop": ("Battles earn honor coins: spend them in the arena's shop.",
                         "대결에서 명예 코인을 얻어요: 아레나 상점에서 써요.",
                         "バトルで名誉コインがもらえます:アリーナのショップで使おう。",
                         "对战可获得荣誉币:在竞技场商店使用。", "對戰可獲得榮譽幣:在競技場商店使用。"),
    "tutorial_13_theme": ("Fashion week has its own theme and runs until this date.",
                          "패션 위크에는 테마가 있고 이 날짜까지 열려요.",
                          "ファッションウィークにはテーマがあり、この日まで開催されます。",
                          "时装周有自己的主题,持续到这个日期。", "時裝週有自己的主題,持續到這個日期。"),
    "tutorial_13_join": ("Join with a look of your own, or vote for the looks of others.",
                         "내 코디로 참가하거나 다른 코디에 투표해요.",
                         "自分のコーデで参加するか、ほかのコーデに投票しよう。",
                         "用自己的造型参加,或为他人的造型投票。", "用自己的造型參加,或為他人的造型投票。"),
    "tutorial_13_shop": ("The week's princess coins buy wear in its shop.",
                         "위크의 프린세스 코인으로 상점에서 옷을 사요.",
                         "ウィークのプリンセスコインでショップの服が買えます。",
                         "时装周的公主币可以在商店买衣服。", "時裝週的公主幣可以在商店買衣服。"),
    "tutorial_25_rewards": ("Every line of the board pays: its rewards are listed here.",
                            "빙고 줄마다 보상이 있어요: 보상 목록은 여기예요.",
                            "ビンゴのラインごとに報酬があります:一覧はここ。",
                            "每连成一条线都有奖励:奖励列表在这里。", "每連成一條線都有獎勵:獎勵列表在這裡。"),
    "tutorial_26_make": ("Friends play together in clubs. Make a club of your own.",
                         "친구들은 클럽에서 함께 놀아요. 나만의 클럽을 만들어요.",
                         "仲間はクラブで一緒に遊びます。自分のクラブを作ろう。",
                         "朋友们在俱乐部一起玩。创建你自己的俱乐部吧。", "朋友們在俱樂部一起玩。建立你自己的俱樂部吧。"),
    "tutorial_26_setting": ("Give it a name and a badge, or come back when you are ready.",
                            "이름과 배지를 정하거나, 준비되면 다시 와요.",
                            "名前とバッジを決めるか、準備ができたらまた来てね。",
                            "取个名字、选个徽章,或者准备好了再来。", "取個名字、選個徽章,或者準備好了再來。"),
    "tutorial_12_profile": ("Your profile: the settings are here, and here you edit what others see.",
                            "내 프로필: 설정은 여기, 다른 사람에게 보이는 정보는 여기서 고쳐요.",
                            "プロフィール:設定はここ、ほかの人に見える情報はここで編集します。",
                            "你的资料:设置在这里,别人看到的信息在这里编辑。", "你的資料:設定在這裡,別人看到的資訊在這裡編輯。"),
    "tutorial_12_look": ("Choose the look your profile shows.", "프로필에 보일 코디를 골라요.",
                         "プロフィールに表示するコーデを選ぼう。", "选择资料展示的造型。", "選擇資料展示的造型。"),
    "tutorial_28_missions": ("Every day brings missions of its own. Back to the lobby!",
                             "매일 새로운 미션이 있어요. 로비로 돌아가요!",
                             "毎日新しいミッションがあります。ロビーに戻ろう!",
                             "每天都有新的任务。回到大厅吧!", "每天都有新的任務。回到大廳吧!"),
    "tutorial_28_menu": ("The day's missions wait here.", "오늘의 미션은 여기 있어요.",
                         "今日のミッションはここ。", "今天的任务在这里。", "今天的任務在這裡。"),
    "tutorial_28_tabs": ("Daily, weekly and monthly missions each have their tab.",
                         "일일, 주간, 월간 미션마다 탭이 있어요.",
                         "デイリー、ウィークリー、マンスリーのミッションにそれぞれタブがあります。",
                         "每日、每周、每月任务各有标签。", "每日、每週、每月任務各有標籤。"),
    "tutorial_28_progress": ("A mission's button shows how far it has come; claim its reward when it is done.",
                             "미션 버튼에 진행도가 보여요: 완료되면 보상을 받아요.",
                             "ミッションのボタンに進み具合が出ます。達成したら報酬を受け取ろう。",
                             "任务按钮显示进度,完成后领取奖励。", "任務按鈕顯示進度,完成後領取獎勵。"),
    "tutorial_27_dispatch": ("A stage you have won can send a crew to bring back its wear.",
                             "이긴 스테이지에는 팀을 보내 옷을 가져올 수 있어요.",
                             "勝ったステージにはチームを送って服を持ち帰れます。",
                             "赢过的关卡可以派出队伍带回服装。", "贏過的關卡可以派出隊伍帶回服裝。"),
    "tutorial_27_wear": ("Choose the wear the trip brings back.", "가져올 옷을 골라요.",
                         "持ち帰る服を選ぼう。", "选择要带回的服装。", "選擇要帶回的服裝。"),
    "tutorial_27_vehicle": ("This is the vehicle the crew travels in.", "팀이 타고 갈 차량이에요.",
                            "チームが乗っていく乗り物です。", "这是队伍乘坐的交通工具。", "這是隊伍乘坐的交通工具。"),
    "tutorial_27_crew": ("Now the crew: open the teammates and seat two of them.",
                         "이제 팀원: 팀원 탭을 열고 두 명을 태워요.",
                         "次はメンバー:メンバーのタブを開いて二人乗せよう。",
                         "接下来是队员:打开队员标签,安排两个人。", "接下來是隊員:打開隊員標籤,安排兩個人。"),
    "tutorial_27_gains": ("The trip brings coins and stamps as well.", "여행은 코인과 스탬프도 가져와요.",
                          "旅はコインとスタンプも持ち帰ります。", "旅程还会带回金币和印章。", "旅程還會帶回金幣和印章。"),
    "tutorial_27_plan": ("All set: plan the trip.", "준비 완료: 여행을 계획해요.", "準備完了:旅を計画しよう。",
                         "准备就绪:规划旅程。", "準備就緒:規劃旅程。"),
    "tutorial_27_stamps": ("Stamps buy a trip's options: a shorter road, more coins or more wear.",
                           "스탬프로 여행 옵션을 살 수 있어요: 더 빠르게, 코인을 더, 옷을 더.",
                           "スタンプで旅のオプションが買えます:早く、コインを多く、服を多く。",
                           "印章可以购买旅程选项:更快、更多金币或更多服装。", "印章可以購買旅程選項:更快、更多金幣或更多服裝。"),
    "tutorial_27_go": ("Send them off!", "출발시켜요!", "出発させよう!", "出发吧!", "出發吧!"),
    "tutorial_20_girl": ("Pick a girl to see how close you are.", "소녀를 골라 얼마나 친한지 봐요.",
                         "女の子を選んで仲良し度を見よう。", "选一个女孩,看看你们有多亲近。",
                         "選一個女孩,看看你們有多親近。"),
    "tutorial_20_gift": ("Gifts bring you closer.", "선물을 주면 더 친해져요.", "プレゼントで仲良くなれます。",
                         "礼物能拉近你们的距离。", "禮物能拉近你們的距離。"),
    "tutorial_20_kinds": ("Any girl likes the common gift; her favourite counts for more.",
                          "일반 선물은 누구나 좋아하고, 좋아하는 선물은 더 효과가 커요.",
                          "普通のプレゼントは誰でも喜び、好きなものはもっと効きます。",
                          "普通礼物谁都喜欢,她最爱的礼物效果更好。", "普通禮物誰都喜歡,她最愛的禮物效果更好。"),
    "tutorial_20_count": ("Add one common gift.", "일반 선물을 하나 넣어요.", "普通のプレゼントを一つ入れよう。",
                          "放入一份普通礼物。", "放入一份普通禮物。"),
    "tutorial_20_give": ("Now give it to her.", "이제 선물해요.", "さあ渡そう。", "现在送给她吧。", "現在送給她吧。"),
    "tutorial_20_back": ("Come back with more gifts as you play.", "플레이하면서 선물을 더 가지고 와요.",
                         "遊びながらもっとプレゼントを持ってこよう。", "边玩边带更多礼物回来吧。", "邊玩邊帶更多禮物回來吧。"),
    "tutorial_8_materials": ("A design turns wear you own and cloth into new wear: these are its materials.",
                             "디자인은 가진 옷과 천으로 새 옷을 만들어요: 이것이 재료예요.",
                             "デザインは手持ちの服と布で新しい服を作ります:これが素材です。",
                             "设计用你拥有的衣服和布料制作新衣服:这些是材料。", "設計用你擁有的衣服和布料製作新衣服:這些是材料。"),
    "tutorial_8_where": ("Missing one? Touch it to see where it is found.", "모자라요? 눌러서 어디서 얻는지 봐요.",
                         "足りない?タッチして入手先を見よう。", "缺少材料?点一下看看在哪里获得。", "缺少材料?點一下看看在哪裡獲得。"),
    "tutorial_8_route": ("Each route leads straight there.", "경로를 누르면 바로 그곳으로 가요.",
                         "ルートをタッチするとすぐそこへ行けます。", "每条路线都能直达。", "每條路線都能直達。"),
    "tutorial_14_materials": ("A design is made from these materials.", "디자인은 이 재료로 만들어요.",
                              "デザインはこの素材で作ります。", "设计用这些材料制作。", "設計用這些材料製作。"),
    "tutorial_14_card": ("Turn the card over to see the wear it makes.", "카드를 뒤집어 만들어질 옷을 봐요.",
                         "カードを裏返して作れる服を見よう。", "翻开卡片,看看能做出的衣服。", "翻開卡片,看看能做出的衣服。"),
    "tutorial_14_tag": ("Its tags tell which themes it suits.", "태그는 어울리는 테마를 알려 줘요.",
                        "タグは似合うテーマを教えてくれます。", "标签说明它适合哪些主题。", "標籤說明它適合哪些主題。"),
    "tutorial_14_craft": ("Make it.", "만들어요.", "作ろう。", "制作吧。", "製作吧。"),
    "tutorial_16_tags": ("A stage asks for these tags: wear that carries them scores more.",
                         "스테이지는 이 태그를 원해요: 태그가 있는 옷이 점수를 더 받아요.",
                         "ステージはこのタグを求めます:タグ付きの服は高得点。",
                         "关卡需要这些标签:带有标签的衣服得分更高。", "關卡需要這些標籤:帶有標籤的衣服得分更高。"),
    "tutorial_16_properties": ("And these are the styles it judges.", "그리고 이것이 평가하는 스타일이에요.",
                               "そしてこれが審査されるスタイルです。", "这些是它评判的风格。", "這些是它評判的風格。"),
    "tutorial_7_start": ("This stage asks for a wear of its own. Try the start.",
                         "이 스테이지는 정해진 옷을 원해요. 시작을 눌러 봐요.",
                         "このステージには決まった服が必要です。スタートを押してみよう。",
                         "这一关需要指定的服装。点一下开始试试。", "這一關需要指定的服裝。點一下開始試試。"),
    "tutorial_7_wear": ("Here is the wear it asks for. Touch it to see where it is found.",
                        "필요한 옷이에요. 눌러서 어디서 얻는지 봐요.",
                        "必要な服はこれ。タッチして入手先を見よう。",
                        "这就是需要的服装。点一下看看在哪里获得。", "這就是需要的服裝。點一下看看在哪裡獲得。"),
    "tutorial_7_route": ("Each route leads straight there.", "경로를 누르면 바로 그곳으로 가요.",
                         "ルートをタッチするとすぐそこへ行けます。", "每条路线都能直达。", "每條路線都能直達。"),
    "tutorial_18_hard": ("Stages come in a harder difficulty too: switch it here.",
                         "스테이지에는 더 어려운 난이도도 있어요: 여기서 바꿔요.",
                         "ステージにはもっと難しい難易度もあります:ここで切り替えよう。",
                         "关卡还有更难的难度:在这里切换。", "關卡還有更難的難度:在這裡切換。"),
    "tutorial_18_rewards": ("Harder stages judge more strictly and pay more.",
                            "어려운 스테이지는 더 엄격하게 평가하고 보상도 더 커요.",
                            "難しいステージは審査が厳しく、報酬も多め。",
                            "更难的关卡评判更严格,奖励也更多。", "更難的關卡評判更嚴格,獎勵也更多。"),
    "tutorial_22_supply": ("A job can be finished at once for sapphires. Here are some to try it.",
                           "사파이어로 제작을 바로 끝낼 수 있어요. 써 볼 사파이어를 드릴게요.",
                           "サファイアで製作をすぐ終わらせられます。試しに使うサファイアをどうぞ。",
                           "可以用蓝宝石立即完成制作。送你一些试试。", "可以用藍寶石立即完成製作。送你一些試試。"),
    "tutorial_22_finish": ("Finish the job now.", "지금 제작을 끝내요.", "今すぐ製作を終わらせよう。",
                           "现在完成制作。", "現在完成製作。"),
    "tutorial_22_collect": ("It is done: collect what the job made.", "완성됐어요: 만든 옷을 받아요.",
                            "完成しました:作った服を受け取ろう。", "完成了:领取制作的服装。", "完成了:領取製作的服裝。"),
    "tutorial_29_spare": ("Spare copies of a wear can be taken apart. Here is a second of your hair piece.",
                          "남는 옷은 분해할 수 있어요. 헤어를 하나 더 드릴게요.",
                          "余った服は分解できます。ヘアをもう一つどうぞ。",
                          "多余的服装可以分解。再送你一件发型。", "多餘的服裝可以分解。再送你一件髮型。"),
    "tutorial_29_closet": ("Your wear waits in the closet. Back to the lobby!", "옷은 옷장에 있어요. 로비로 돌아가요!",
                           "服はクローゼットにあります。ロビーに戻ろう!", "衣服都在衣橱里。回到大厅吧!",
                           "衣服都在衣櫥裡。回到大廳吧!"),
    "tutorial_29_wear": ("Open the hair piece.", "헤어를 열어 봐요.", "ヘアを開いてみよう。", "打开这件发型。",
                         "打開這件髮型。"),
    "tutorial_29_disassemble": ("Take a copy apart here.", "여기서 하나를 분해해요.", "ここで一つ分解しよう。",
                                "在这里分解一件。", "在這裡分解一件。"),
    "tutorial_29_count": ("Choose how many: one copy always stays.", "몇 개를 분해할지 골라요: 하나는 항상 남아요.",
                          "分解する数を選ぼう:一つは必ず残ります。", "选择分解的数量:总会留下一件。",
                          "選擇分解的數量:總會留下一件。"),
    "tutorial_29_confirm": ("Each copy gives cloth and coins. Confirm when you are ready.",
                            "하나마다 천과 코인을 받아요. 준비되면 확인을 눌러요.",
                            "一つごとに布とコインがもらえます。準備ができたら確認を押そう。",
                            "每件都能换来布料和金币。准备好了就确认。", "每件都能換來布料和金幣。準備好了就確認。"),
    "tutorial_6_garden": ("The garden's three stages are won! A stage won can be played again from its spot.",
                          "정원의 세 스테이지를 모두 이겼어요! 이긴 스테이지는 그 자리에서 다시 할 수 있어요.",
                          "庭園の3つのステージをクリア!クリアしたステージはその場所からもう一度遊べます。",
                          "花园的三关全部获胜!赢过的关卡可以从原处再玩一次。", "花園的三關全部獲勝!贏過的關卡可以從原處再玩一次。"),
    "tutorial_6_rewards": ("Each play pays its rewards again, and a better look wins more crowns.",
                           "다시 할 때마다 보상을 또 받고, 더 좋은 코디는 왕관을 더 받아요.",
                           "遊ぶたびに報酬がもらえ、もっといいコーデならクラウンが増えます。",
                           "每次游玩都能再次获得奖励,造型更好还能赢得更多皇冠。", "每次遊玩都能再次獲得獎勵,造型更好還能贏得更多皇冠。"),
    "tutorial_6_journey": ("The garden's lessons are over: from the lobby, the journey menu now opens the journey's countries.",
                           "정원의 안내는 여기까지예요: 이제 로비의 여정 메뉴에서 여정의 나라들이 열려요.",
                           "庭園のガイドはここまで:これからはロビーのジャーニーメニューでジャーニーの国々が開きます。",
                           "花园的教学到此结束:现在大厅的旅程菜单会打开旅程中的国家。", "花園的教學到此結束:現在大廳的旅程選單會打開旅程中的國家。"),
    "tutorial_34_lab": ("The journey has brought you far: a secret lab is open to you now. Back to the lobby!",
                        "여정 덕분에 비밀 연구소가 열렸어요. 로비로 돌아가요!",
                        "ジャーニーのおかげで秘密のラボが開きました。ロビーに戻ろう!",
                        "旅程让秘密实验室向你开放了。回到大厅吧!", "旅程讓秘密實驗室向你開放了。回到大廳吧!"),
    "tutorial_34_potion": ("The lab brews love potions.", "연구소에서는 사랑의 묘약을 만들어요.",
                           "ラボでは恋の秘薬を作ります。", "实验室可以调制爱情药水。", "實驗室可以調製愛情藥水。"),
    "tutorial_34_goods": ("Honor coins, princess coins and upcycle coins each pay for potions, with some coins.",
                          "명예 코인, 프린세스 코인, 업사이클 코인으로 묘약을 만들 수 있어요. 코인도 조금 들어요.",
                          "名誉コイン、プリンセスコイン、アップサイクルコインで秘薬が作れます。コインも少し必要です。",
                          "荣誉币、公主币和升级币都能换药水,还需要一些金币。", "榮譽幣、公主幣和升級幣都能換藥水,還需要一些金幣。"),
    "tutorial_34_study": ("Potions go into studies: open the study tab.", "묘약은 연구에 써요: 연구 탭을 열어요.",
                          "秘薬は研究に使います:研究タブを開こう。", "药水用于研究:打开研究标签。", "藥水用於研究:打開研究標籤。"),
    "tutorial_34_wear": ("Each study makes this wear.", "연구마다 이 옷을 만들어요.", "研究ごとにこの服が作れます。",
                         "每项研究都能做出这件服装。", "每項研究都能做出這件服裝。"),
    "tutorial_34_materials": ("And these are what it takes.", "그리고 이것이 필요한 재료예요.", "そしてこれが必要な素材です。",
                              "这些是所需的材料。", "這些是所需的材料。"),
    "menu_secretlab": ("Secret lab", "비밀 연구소", "秘密のラボ", "秘密实验室", "秘密實驗室"),
    "tutorial_later": ("A new lesson waits here.", "새로운 안내가 기다려요.", "新しいガイドがあります。",
                       "这里有新的教学。", "這裡有新的教學。"),
    "tutorial_progress_retry": ("Your tutorial progress could not be loaded. Try again?",
                                "튜토리얼 진행을 불러오지 못했어요. 다시 시도할까요?",
                                "チュートリアルの進行を読み込めませんでした。再試行しますか?",
                                "无法载入教学进度。要重试吗?", "無法載入教學進度。要重試嗎?"),
    "tutorial_progress_reset": ("The tutorial progress is still unavailable. The game will restart.",
                                "튜토리얼 진행을 불러올 수 없어요. 게임을 다시 시작합니다.",
                                "チュートリアルの進行を読み込めません。ゲームを再起動します。",
                                "仍无法载入教学进度。游戏将重新启动。", "仍無法載入教學進度。遊戲將重新啟動。"),
}


def row(rid, tutorial, action, params, join, clean, first=None, is_use=True):
    first = first or {}
    return {
        "id": rid,
        "preceding_stage": first.get("preceding_stage", 0),
        "preceding_tutorial": first.get("preceding", 0),
        "tutorial_id": tutorial,
        "start_page": first.get("start_page", "0"),
        "start_popup": first.get("start_popup", "0"),
        "chapter_id": first.get("chapter_id", 0),
        "stage_id": first.get("stage_id", 0),
        "action": action,
        "param_arr": json.dumps([str(p) for p in params]),
        "join_previous": join,
        "clean_effect": clean,
        "is_use": is_use,
    }


def tables():
    rows = []
    rid = 1
    for tutorial, spec in FORCED.items():
        for index, s in enumerate(spec["steps"]):
            rows.append(row(rid, tutorial, s["action"], s["params"], s["join"], s["clean"],
                            spec["first"] if index == 0 else None))
            rid += 1
    for tutorial, spec in SCRIPTED.items():
        for index, s in enumerate(spec["steps"]):
            rows.append(row(rid, tutorial, s["action"], s["params"], s["join"], s["clean"],
                            spec["first"] if index == 0 else None))
            rid += 1
    for tutorial, page in LATER_PAGES.items():
        if tutorial in SCRIPTED:
            continue
        rows.append(row(rid, tutorial, 4, [GUIDE, "tutorial_later", 2], False, False,
                        {"start_page": page, "preceding": tutorial - 1}, is_use=False))
        rid += 1
    with open(os.path.join(CLIENT, "tutorial_new.json"), "w", encoding="utf-8") as out:
        json.dump(rows, out, ensure_ascii=False, indent=1)
    with open(os.path.join(STATIC, "tutorial.json"), "w", encoding="utf-8") as out:
        json.dump([{"id": t, "tutorial_kind": 2} for t in range(1, 35)], out, indent=1)
    with open(os.path.join(STATIC, "tutorial_supply_table.json"), "w", encoding="utf-8") as out:
        json.dump(SUPPLY, out, indent=1)


def texts():
    with open(LANGUAGE, encoding="utf-8") as source:
        table = json.load(source)
    held = {r["key"] for r in table}
    for key, (en, kr, jp, sc, tc) in TEXTS.items():
        if key not in held:
            table.append({"key": key, "EN": en, "KR": kr, "JP": jp, "SC": sc, "TC": tc})
    with open(LANGUAGE, "w", encoding="utf-8") as out:
        json.dump(table, out, ensure_ascii=False, indent=1)


def pictures():
    os.makedirs(os.path.join(ROOT, "Character", "popup"), exist_ok=True)
    c = Canvas(80, 100)
    # Rows run from the top of the picture: the hair, the face over it, then the dress below.
    c.ellipse(40, 38, 24, 26, rgb("3d2b1f"))              # hair
    c.trapezoid(36, 76, rgb("6a4c93"), 62, 100)           # shoulders and dress
    c.ellipse(40, 42, 19, 21, rgb("f4d3c4"))              # face
    c.ellipse(40, 22, 20, 7, rgb("3d2b1f"))               # fringe
    c.ellipse(33, 42, 3, 3, rgb("2b2b2b"))
    c.ellipse(47, 42, 3, 3, rgb("2b2b2b"))
    c.rect(35, 52, 45, 54, rgb("d45d79"))                 # smile
    c.save(os.path.join("Character", "popup", GUIDE))


if __name__ == "__main__":
    pictures()
    tables()
    texts()
    stage_wear_requirements()
    secret_lab_menu()
