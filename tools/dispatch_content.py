#!/usr/bin/env python3
"""Generates the dispatch sample: four vehicles and four teammates, one of each way to get them
(held from the start, bought for sapphires, granted at a VIP level, won on a stage), the dispatch
rules (dispatch_detail.json), the mileage stamp item 15000 the trips bring and the options spend,
the first stage's two reward wears (a plain wear and a three-star wear, by wear ticket), the same
two on the hard journey's first stage (where a won stage offers its dispatch), and the texts and
pictures they show.

Pictures are flat shapes under content/Icon_Other/Icon_Dispatch/ (vehicles round, teammates as a
head over shoulders) and content/Icon_Other/ (the stamp). The dispatch tables are written whole;
other rows, texts and pictures already present are kept.

The stand-in starts every new player with vehicle 1, teammates 1 and 2 and two stamps
(tools/devserver/routes/feature_state.cpp).

Run from anywhere: python3 tools/dispatch_content.py
"""

import json
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from dressroom_content import Canvas, rgb  # noqa: E402
from missions_content import CLIENT, ROOT, STATIC, add_texts, merge_rows, reward  # noqa: E402

STAMP = 15000
FIRST_STAGE = 21101
# id: (name, description, sell_type, vip_level, stage_id, price, vehicle_time, max_slot_cnt,
#      earn_wear_cnt, time_rank, fill)
VEHICLES = {
    1: ("Rose Van", "A roomy van for two.", 0, 0, 0, 0, 60, 2, 1, 3, "f0a0b8"),
    2: ("Sky Scooter", "Quick and light, one rider.", 1, 0, 0, 50, 40, 1, 1, 4, "90c8f0"),
    3: ("Royal Coach", "Three seats and a velvet roof.", 2, 3, 0, 0, 90, 3, 2, 2, "d8b060"),
    4: ("Garden Cart", "Won in the first chapter.", 3, 0, 21103, 0, 50, 2, 1, 3, "a8d890"),
}
# id: (name, description, sell_type, vip_level, stage_id, price, decrease_time, earn_coin_cnt,
#      earn_stamp_cnt, name_group, ranks (time, coin, stamp), fill)
TEAMMATES = {
    1: ("Ami", "Finds the shortest road.", 0, 0, 0, 0, 5, 200, 1, 1, (3, 2, 4), "f8c8a0"),
    2: ("Bea", "Haggles for extra coins.", 0, 0, 0, 0, 5, 150, 2, 2, (4, 3, 3), "c0a8e8"),
    3: ("Cleo", "Ami's twin, just as quick.", 1, 0, 0, 30, 10, 100, 1, 1, (2, 4, 4), "f8e090"),
    4: ("Dana", "Met on the first chapter's road.", 3, 0, 21103, 0, 8, 120, 2, 3, (3, 3, 2), "98d8c8"),
}
DETAIL = {"id": 1, "constant_num": 1, "prob_control_num": 1000000, "stamp_cnt_for_reduce_time": 1,
          "reduce_time_amount": 30, "stamp_cnt_for_extra_coin": 1, "extra_coin_cnt": 500,
          "stamp_cnt_for_extra_wear": 1, "extra_wear_cnt": 1, "stamp_item_type": 11,
          "stamp_item_id": STAMP, "complete_cost": 10, "req_sapphire_slot2": 100,
          "req_sapphire_slot3": 300}
# The first stage's reward wears: ticket id: (wear id, odds in millionths).
PLAIN_TICKET, STAR3_TICKET = 9101, 9102
TICKETS = {PLAIN_TICKET: (502, 500000), STAR3_TICKET: (503, 250000)}
STAGE_REWARD = 21101
# The hard journey's first stage, whose reward row had no wear: the trip from it brings the same.
HARD_STAGE = 22101
HARD_STAGE_REWARD = 22101


def write(name, rows):
    with open(os.path.join(STATIC, name), "w", encoding="utf-8") as out:
        json.dump(rows, out, ensure_ascii=False, indent=1)


def vehicle(name, size, fill):
    if os.path.exists(os.path.join(ROOT, name + ".png")):
        return
    c = Canvas(size, size)
    c.rect(size // 8, size // 3, size * 7 // 8, size * 3 // 4, rgb(fill))
    c.rect(size // 4, size // 5, size * 5 // 8, size // 3, rgb("e8f4fc"))
    for x in (size // 4, size * 3 // 4):
        c.ellipse(x, size * 3 // 4, size // 9, size // 9, rgb("4a4050"))
    c.save(name)


def teammate(name, size, fill):
    if os.path.exists(os.path.join(ROOT, name + ".png")):
        return
    c = Canvas(size, size)
    c.ellipse(size // 2, size * 4 // 5, size * 2 // 5, size // 4, rgb(fill))
    c.ellipse(size // 2, size * 2 // 5, size // 5, size // 5, rgb("f8dcc8"))
    c.ellipse(size // 2, size // 4, size // 5, size // 10, rgb("6a4a3a"))
    c.save(name)


def stamp(name, size):
    if os.path.exists(os.path.join(ROOT, name + ".png")):
        return
    c = Canvas(size, size)
    c.ellipse(size // 2, size // 2, size // 2 - 2, size // 2 - 2, rgb("b04060"))
    c.ellipse(size // 2, size // 2, size // 3, size // 3, rgb("f8e8ee"))
    c.ellipse(size // 2, size // 2, size // 7, size // 7, rgb("b04060"))
    c.save(name)


def pictures():
    os.makedirs(os.path.join(ROOT, "Icon_Other", "Icon_Dispatch"), exist_ok=True)
    for size, px in (("icon", 100), ("middle", 170)):
        for i, row in VEHICLES.items():
            vehicle("Icon_Other/Icon_Dispatch/vehicle_%04d_%s" % (i, size), px, row[-1])
        for i, row in TEAMMATES.items():
            teammate("Icon_Other/Icon_Dispatch/teammate_%04d_%s" % (i, size), px, row[-1])
    stamp("Icon_Other/item_%d" % STAMP, 110)


def tables():
    write("dispatch_vehicle.json", [
        {"id": i, "sell_type": s, "vip_level": v, "stage_id": st, "price": p, "vehicle_time": t,
         "max_slot_cnt": m, "earn_wear_cnt": w, "time_rank": r}
        for i, (_, _, s, v, st, p, t, m, w, r, _) in VEHICLES.items()])
    write("dispatch_teammate.json", [
        {"id": i, "sell_type": s, "vip_level": v, "stage_id": st, "price": p, "decrease_time": d,
         "earn_coin_cnt": c, "earn_stamp_cnt": m, "name_group": g, "time_decrease_rank": ranks[0],
         "coin_rank": ranks[1], "stamp_rank": ranks[2]}
        for i, (_, _, s, v, st, p, d, c, m, g, ranks, _) in TEAMMATES.items()])
    write("dispatch_detail.json", [DETAIL])
    merge_rows("item_table.json", [{"id": STAMP, "return_coin": 0, "type": 1}])
    merge_rows("item_uidata.json", [{"id": STAMP, "large_image": "item_%d" % STAMP,
                                     "middle_image": "item_%d" % STAMP, "icon_image": "item_%d" % STAMP,
                                     "type_text": "item_type_material"}], folder=CLIENT)
    merge_rows("wear_ticket_table.json", [{"id": t, "wear_ticket_id": t, "wear_id": w, "odds": o}
                                          for t, (w, o) in TICKETS.items()])
    merge_rows("reward_table.json", [reward(STAGE_REWARD, coin=1000, exp=10, heart=5,
                                            wear_ticket=PLAIN_TICKET, star3_wear_ticket=STAR3_TICKET),
                                     reward(HARD_STAGE_REWARD, coin=1000, exp=10, heart=5,
                                            wear_ticket=PLAIN_TICKET, star3_wear_ticket=STAR3_TICKET)])
    path = os.path.join(STATIC, "stage.json")
    with open(path, encoding="utf-8") as source:
        stages = json.load(source)
    for row in stages:
        if row["id"] == FIRST_STAGE:
            row["reward_id"] = STAGE_REWARD
        elif row["id"] == HARD_STAGE:
            row["reward_id"] = HARD_STAGE_REWARD
    with open(path, "w", encoding="utf-8") as out:
        json.dump(stages, out, ensure_ascii=False, indent=1)


def texts():
    entries = {"item_name_%d" % STAMP: "Mileage stamp"}
    for i, row in VEHICLES.items():
        entries["vehicle_name_%d" % i], entries["vehicle_des_%d" % i] = row[0], row[1]
    for i, row in TEAMMATES.items():
        entries["teammate_name_%d" % i], entries["teammate_des_%d" % i] = row[0], row[1]
    entries.update({
        "dispatch_car": "Vehicles",
        "dispatch_teammate": "Teammates",
        "dispatch_in_stock": "In your garage",
        "content_name_iapshop": "Shop",
        "dispatch_obtain_vip_level": "Granted at VIP level {0}",
        "dispatch_select_wear_title": "Choose the wear",
        "dispatch_select_wear_desc": "Pick the wear this trip should bring back.",
        "dispatch_select_wear_disable": "Clear with three crowns",
        "dispatch_select_item_title": "Vehicle and crew",
        "dispatch_select_item_title_sub": "Fill every seat to see the trip's time.",
        "dispatch_select_item_destination_sub": "Destination",
        "dispatch_time": "Seats empty",
        "dispatch_already_boarding": "This teammate is already on a trip.",
        "dispatch_disable_same_group": "Someone like this is already aboard.",
        "dispatch_already_dispatching": "This vehicle is already on a trip.",
        "dispatch_lack_teammate": "Fill every seat first.",
        "luckyday_dispatch": "Lucky day: shorter trips!",
        "dispatch_info_title": "Trip options",
        "dispatch_info_desc": "Spend mileage stamps on extras.",
        "dispatch_info_confirm": "Send",
        "dispatch_info_back": "Back",
        "dispatch_use_mileage": "{0} stamps",
        "dispatch_option_time": "{0} minutes shorter",
        "dispatch_option_coin": "{0} extra coins",
        "dispatch_option_wear": "{0} extra wear",
        "dispatch_lack_item": "Not enough stamps.",
        "dispatch_begin_success": "The trip has begun!",
        "dispatch_slot_full": "Every dispatch slot is busy.",
        "dispatch_none_car_teammate": "No vehicle or crew is free.",
        "dispatch_direct_complete_popup_msg": "Bring this trip home now?",
        "dispatch_progress_notice": "A trip is on its way here. Open the dispatch?",
        "contents_limit_txt_dispatch": "Dispatch opens after the first chapter.",
        "local_push_message_3": "Your trip is back with {0}!",
        "dispatch_slot": "Trips",
        "dispatch_slot_msg": "Free: send a trip from a cleared stage.",
        "dispatch_slot_done": "Back home!",
        "workshop_craft_slot": "Workshop slots",
        "workshop_craft_slot_msg": "Free: start a job from a design.",
        "workshop_craft_slot_add": "Open another slot",
        "workshop_craft_result": "Collect",
        "common_making_done": "Done!",
    })
    add_texts({key: (text,) * 5 for key, text in entries.items()})


def main():
    pictures()
    tables()
    texts()


if __name__ == "__main__":
    main()
