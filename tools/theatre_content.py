#!/usr/bin/env python3
"""Generates the designer theatre's sample: one theatre of two designers (wearing the sample's
wear sets 1 and 3) with their magazine interviews and cover, the garden's shovel, shovel ticket and dug items with
their item tickets (garden_detail.json: pick_type 1 the grand prize, 2 the common picks), the
garden's two advert rows (shovels 13, reset 14), and the texts and pictures they show.

Pictures are flat shapes under content/Icon_Other/ (the items) and content/Image/CreationTheater/
(the shovel). Rows, texts and pictures already present are kept.

The stand-in digs from these rows (tools/devserver/routes/theatre.cpp): a garden of 32 cells,
the prize ticket's item under the prize cell, the common tickets' items in turn elsewhere.

Run from anywhere: python3 tools/theatre_content.py
"""

import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from dressroom_content import Canvas, rgb  # noqa: E402
from missions_content import CLIENT, ROOT, add_texts, merge_rows  # noqa: E402

SHOVEL, TICKET = 22007, 22008
# item id: (name, fill, ring)
ITEMS = {
    SHOVEL: ("Garden shovel", "c8a070", "7a5230"),
    TICKET: ("Shovel ticket", "f0e0a0", "b09040"),
    22101: ("Golden rose seed", "ffd860", "c09020"),
    22102: ("Dew drop", "a8d8f8", "4080b0"),
    22103: ("Clover leaf", "a8e0a0", "408040"),
    22104: ("Petal ribbon", "f8b8d0", "c05080"),
}
# designer id: (name, wear set, [(interview id, activate_num, text)])
DESIGNERS = {
    1: ("Lena Ward", 1, [(101, 1, "I sketch every morning by the window."),
                         (102, 2, "My first coat was sewn from curtains."),
                         (103, 3, "A ribbon can change a whole look.")]),
    2: ("Mira Sol", 3, [(201, 1, "Colour is how I say hello."),
                        (202, 2, "I keep a jar of buttons from every city."),
                        (203, 3, "Comfort first, then sparkle.")]),
}
# ticket id: (pick_type, [item ids])
TICKETS = {2201: (1, [22101]), 2202: (2, [22102, 22103, 22104])}


def picture(name, size, fill, ring):
    if os.path.exists(os.path.join(ROOT, name + ".png")):
        return
    c = Canvas(size, size)
    half = size // 2
    c.ellipse(half, half, half - 2, half - 2, rgb(ring))
    c.ellipse(half, half, half - size // 8, half - size // 8, rgb(fill))
    c.save(name)


def shovel(name):
    if os.path.exists(os.path.join(ROOT, name + ".png")):
        return
    c = Canvas(120, 120)
    c.ellipse(60, 84, 26, 30, rgb("9aa0a8"))   # blade
    c.ellipse(60, 40, 7, 30, rgb("8a5a30"))    # handle
    c.ellipse(60, 12, 16, 9, rgb("8a5a30"))    # grip
    c.save(name)


def cover(name, width, height):
    if os.path.exists(os.path.join(ROOT, name + ".png")):
        return
    c = Canvas(width, height)
    c.rect(0, 0, width, height, rgb("f3d8e8"))
    c.rect(width // 12, height // 8, width * 11 // 12, height * 7 // 8, rgb("fff6fb"))
    c.ellipse(width // 2, height // 2, width // 6, height // 4, rgb("d070a0"))
    c.ellipse(width // 2, height // 2, width // 10, height // 7, rgb("fff6fb"))
    c.save(name)


def soil(name, dug):
    if os.path.exists(os.path.join(ROOT, name + ".png")):
        return
    c = Canvas(66, 80)
    if dug:
        c.rect(0, 0, 66, 80, rgb("b08760"))
        c.ellipse(33, 44, 24, 18, rgb("6e4a2e"))
        c.ellipse(33, 40, 18, 12, rgb("553822"))
    else:
        c.rect(0, 0, 66, 80, rgb("8cc57a"))
        for x, y in ((14, 20), (46, 28), (24, 54), (52, 62), (10, 70)):
            c.ellipse(x, y, 4, 7, rgb("5f9e4f"))
    c.save(name)


def pictures():
    os.makedirs(os.path.join(ROOT, "Image", "CreationTheater"), exist_ok=True)
    cover("Image/CreationTheater/theatre_cover_1_middle", 600, 240)
    cover("Image/CreationTheater/theatre_cover_1_icon", 110, 120)
    for item, (_, fill, ring) in ITEMS.items():
        picture("Icon_Other/item_%d" % item, 110, fill, ring)
    shovel("Image/CreationTheater/shovel")
    soil("Image/CreationTheater/field_undug", False)
    soil("Image/CreationTheater/field_dug", True)


def tables():
    merge_rows("theatre_chapter.json", [{"id": d, "theatre_id": 1, "designer_id": d, "wear_set_id": w}
                                        for d, (_, w, _) in DESIGNERS.items()], folder=CLIENT)
    merge_rows("theatre_interview_magazine.json", [
        {"id": i, "theatre_id": 1, "designer_id": d, "interview_order": n + 1, "activate_num": a}
        for d, (_, _, talks) in DESIGNERS.items() for n, (i, a, _) in enumerate(talks)], folder=CLIENT)
    merge_rows("item_table.json", [{"id": i, "return_coin": 0, "type": 1} for i in ITEMS])
    merge_rows("item_uidata.json", [{"id": i, "large_image": "item_%d" % i, "middle_image": "item_%d" % i,
                                     "icon_image": "item_%d" % i, "type_text": "item_type_material"}
                                    for i in ITEMS], folder=CLIENT)
    rows, row_id = [], 220100
    for ticket, (_, items) in TICKETS.items():
        for item in items:
            row_id += 1
            rows.append({"id": row_id, "item_ticket_id": ticket, "item_id": item, "odds": 100, "cnt": 1})
    merge_rows("item_ticket_table.json", rows)
    merge_rows("garden_detail.json", [{"id": n + 1, "pick_type": pick, "item_ticket_id": ticket}
                                      for n, (ticket, (pick, _)) in enumerate(TICKETS.items())])
    merge_rows("advertisement_reward.json", [{"id": 1301, "ad_type": 13, "limit_cnt": 5, "reward_id": 0},
                                             {"id": 1401, "ad_type": 14, "limit_cnt": 1, "reward_id": 0}])


def texts():
    entries = {"item_name_%d" % i: name for i, (name, _, _) in ITEMS.items()}
    entries.update({
        "contentname_UICreationTheaterField": "Dream Garden",
        "contentname_UICreationTheaterMain": "Creation Theatre",
        "txt_garden_reset": "Reset the garden",
        "txt_garden_resetquestion": "Plant a new garden?",
        "txt_garden_resetdes": "Every cell closes again and the prize moves.",
        "dice_event_buy_wealth_4": "You got shovels!",
        "theatre_cover_name_1": "Spring Atelier",
        "theatre_magazineperfection": "Magazine",
        "theatre_contents": "Theatres",
        "theatre_interview_blank": "Talk more to open this interview.",
        "theatre_conversation": "Conversation",
        "txt_empty": "Empty",
        "common_complete_do": "Complete",
    })
    for d, (name, _, talks) in DESIGNERS.items():
        entries["theatre_designer_name_1_%d" % d] = name
        for i, _, text in talks:
            entries["theatre_interview_%d" % i] = text
    add_texts({key: (text,) * 5 for key, text in entries.items()})


def main():
    pictures()
    tables()
    texts()


if __name__ == "__main__":
    main()
