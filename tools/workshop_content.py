#!/usr/bin/env python3
"""Generates the workshop's sample: the three catalysts (items 1101 chance, 1102 time, 1103 cost)
with their pictures under content/Icon_Other/ and names, the texts of the job-start popup, the
workshop buff's temple girl (who never opens), and the workshop's rates in hundredths of
a percent as the job-start popup reads them (the recipes' chances of 80 % and 70 %, a chance
catalyst adding 5 %, the time and cost catalysts taking 10 % each), and the slot list's advert
offers.

Rows already present are kept; the recipes' chances and the setting's effects are written over.

Run from anywhere: python3 tools/workshop_content.py
"""

import json
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from dressroom_content import Canvas, rgb  # noqa: E402
from missions_content import CLIENT, ROOT, STATIC, add_texts, merge_rows  # noqa: E402

# id: (name, fill, mark)
CATALYSTS = {
    1101: ("Lucky thread", "e0a030", "fff4c8"),
    1102: ("Quick needle", "4a90c8", "e0f0fc"),
    1103: ("Thrifty button", "5aa060", "e4f4e4"),
}
CHANCES = {1: 8000, 2: 7000}
# What the job-start popup and its notices say.
TEXTS = {
    "workshop_craft_prob": "Chance",
    "workshop_time": "Time",
    "workshop_cost": "Price",
    "luckyday_craftjang": "Lucky day: shorter jobs",
    "workshop_craft_start_msg": "Start {0}? It takes {1}, with a chance of {2}%.",
    "workshop_craft_start_msg_2": "{0} is being made: ready in {1}.",
    "workshop_craft_slot_error_msg": "Every workshop slot is busy.",
    "workshop_craft_start_slot_error_msg": "No free slot for {0}.",
    "workshop_craft_start_metrial_error_msg": "Not enough materials for {0}.",
    "server_error_27004": "You have no more of this catalyst.",
    "workshop_perfect_make": "The chance is already 100%.",
    "workshop_catalyst_limit": "No more catalysts of this kind for one job.",
}
EFFECTS = {"prob_buff_item_effect": 500, "time_buff_item_effect": 1000, "cost_buff_item_effect": 1000}
# The slot list's advert offers, one a slot: workshop slots 1 to 3 (ad type 4) and dispatch slots
# 1 to 3 (ad type 7), each two hours off.
SLOT_ADS = [{"id": base + slot, "ad_type": kind, "limit_cnt": 3, "reward_id": 7200}
            for base, kind in ((4000, 4), (7000, 7)) for slot in (1, 2, 3)]


def catalyst(name, size, fill, mark):
    if os.path.exists(os.path.join(ROOT, name + ".png")):
        return
    c = Canvas(size, size)
    c.ellipse(size // 2, size // 2, size * 2 // 5, size * 2 // 5, rgb(fill))
    c.ellipse(size // 2, size // 2, size // 6, size // 6, rgb(mark))
    c.rect(size // 2 - size // 20, size // 8, size // 2 + size // 20, size // 3, rgb(mark))
    c.save(name)


def rewrite(name, change):
    path = os.path.join(STATIC, name)
    with open(path, encoding="utf-8") as source:
        rows = json.load(source)
    for row in rows:
        change(row)
    with open(path, "w", encoding="utf-8") as out:
        json.dump(rows, out, ensure_ascii=False, indent=1)


def main():
    for item, (_, fill, mark) in CATALYSTS.items():
        catalyst("Icon_Other/item_%d" % item, 110, fill, mark)
    merge_rows("item_table.json", [{"id": i, "return_coin": 0, "type": 1} for i in CATALYSTS])
    merge_rows("item_uidata.json", [{"id": i, "large_image": "item_%d" % i, "middle_image": "item_%d" % i,
                                     "icon_image": "item_%d" % i, "type_text": "item_type_material"}
                                    for i in CATALYSTS], folder=CLIENT)
    # The workshop's friend buff (force 9) has a temple girl of its own, who never opens, so the
    # job-start popup finds her and shows no bonus.
    merge_rows("temple_girl.json", [{"id": 9, "country_id": 1, "open_stage_id": 99999, "force_id": 9,
                                     "favorite_gift_id": 0}])
    merge_rows("advertisement_reward.json", SLOT_ADS)
    rewrite("cloth_workshop.json", lambda row: row.update(work_prob=CHANCES.get(row["id"], row["work_prob"])))
    rewrite("cloth_workshop_setting.json", lambda row: row.update(EFFECTS))
    texts = {"item_name_%d" % i: name for i, (name, _, _) in CATALYSTS.items()}
    texts.update(TEXTS)
    add_texts({key: (text,) * 5 for key, text in texts.items()})


if __name__ == "__main__":
    main()
