#!/usr/bin/env python3
"""Generates the fashion-week event's set crafting sample: one season running from the start of
2026 to the end of 2027, whose event item (16000, the season's vote reward row's item) is held
as a count, one set (group 1: the sample's set 1 wears 501 and 502) with its recipes (coins in
one row or two, the garden's dew drop, a copy of wear 503) and the set's reward row, and the
texts the page and its popups show; the side menu's row that opens the page.

Rows and texts already present are kept.

The stand-in pays these recipes and set rewards from the purse
(tools/devserver/routes/fashion_week.cpp).

Run from anywhere: python3 tools/event_set_content.py
"""

import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from missions_content import CLIENT, add_texts, merge_rows, reward  # noqa: E402

SEASON = 1
EVENT_ITEM = 16000
VOTE_REWARD, SET_REWARD = 16001, 16002
# (id, group, target wear, material type (1 coins, 2 item, 3 wear), material id, count)
RECIPES = [
    (1, 1, 501, 1, 0, 300),
    (2, 1, 501, 2, 22102, 1),
    (3, 1, 502, 1, 0, 200),
    (4, 1, 502, 1, 0, 100),
    (5, 1, 502, 3, 503, 1),
]


def tables():
    merge_rows("fashion_week_event_season.json", [
        {"season_id": SEASON, "vote_reward_id": VOTE_REWARD, "ticket_reward_id": 0, "buff_duration": 0,
         "start_date": "2026-01-01 00:00:00", "end_date": "2027-12-31 00:00:00"}], key="season_id")
    merge_rows("fashion_week_event_craft.json", [
        {"id": i, "season_id": SEASON, "group_id": g, "target_wear_id": w, "material_type": t,
         "material_type_id": m, "required_cnt": c} for i, g, w, t, m, c in RECIPES])
    merge_rows("fashion_week_event_set_reward.json", [
        {"id": 1, "season_id": SEASON, "group_id": 1, "reward_id": SET_REWARD}])
    merge_rows("reward_table.json", [reward(VOTE_REWARD, item_id=EVENT_ITEM, item_cnt=1),
                                     reward(SET_REWARD, coin=1000, sapphire=20)])
    # The side menu's way in while the season runs: the last row, so the rows before keep their
    # places.
    merge_rows("sidemenu.json", [{"id": 9, "menutype": 14, "menutype_id": 0,
                                  "icon_image": "icon_menu_fashionweek",
                                  "menu_language_id": "side_fashionweek_event"}], folder=CLIENT)


def texts():
    entries = {
        "fashion_week_event_title": "Fashion Week Sets",
        "content_name_fashionweek_event_craft": "Event craft",
        "common_making": "Make",
        "collection_complete2": "Set progress",
        "item_name_%d" % EVENT_ITEM: "Runway ribbon",
        "side_fashionweek_event": "Week Sets",
        "set_reward_check_title": "Set reward",
    }
    add_texts({key: (text,) * 5 for key, text in entries.items()})


def main():
    tables()
    texts()


if __name__ == "__main__":
    main()
