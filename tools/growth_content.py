#!/usr/bin/env python3
"""Generates the growth sample: three temple girls with their levels, forces, lines and pets, the
gift items, the training's tables and the skill cards' tables, with their texts and pictures.

Pictures are flat shapes: a pet per girl under content/Icon_Other/girltemple_pet/, the gift and
training items' icons and the force icons under content/Icon_Other/, the skill card pictures
under content/Icon_Other/Icon_Skill/. Rows, texts and pictures already present are kept.

The stand-in gives a new player these girls (the first open), the gift items and a few skill
cards (tools/devserver/routes/feature_state.cpp); its training prices are the sample's first cost
row (100 coins, 10 sapphires).

Run from anywhere: python3 tools/growth_content.py
"""

import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from dressroom_content import Canvas, rgb  # noqa: E402
from missions_content import CLIENT, ROOT, add_texts, merge_rows, reward  # noqa: E402

GIRLS = {1: ("Aria", "f4a6c0", 1, 3001), 2: ("Belle", "a6c8f4", 4, 3002), 3: ("Coco", "b8e0a0", 5, 3003)}
LEVELS = [(1, 0, 0, 0), (2, 100, 100, 0), (3, 200, 300, 9201), (4, 300, 600, 9202), (5, 400, 1000, 9203)]
FORCES = {1: "journey", 4: "fw_shop", 5: "fa_shop"}
CARD_KINDS = [(301, 1, 7, 1.0, 0.0, 1, 0.5, 0.0, 0, 0.0, 0.0), (302, 2, 2, 2.0, 0.0, 8, 1.0, 0.0, 3, 0.5, 0.0),
              (303, 3, 6, 3.0, 0.0, 4, 1.5, 0.0, 9, 1.0, 0.0), (304, 1, 3, 1.0, 0.0, 0, 0.0, 0.0, 0, 0.0, 0.0)]


def picture(name, size, fill, ring):
    if os.path.exists(os.path.join(ROOT, name + ".png")):
        return
    c = Canvas(size, size)
    half = size // 2
    c.ellipse(half, half, half - 2, half - 2, rgb(ring))
    c.ellipse(half, half, half - size // 8, half - size // 8, rgb(fill))
    c.save(name)


def pet(name, fill):
    if os.path.exists(os.path.join(ROOT, name + ".png")):
        return
    c = Canvas(260, 260)
    c.ellipse(130, 150, 90, 80, rgb(fill))          # body
    c.ellipse(130, 80, 60, 55, rgb(fill))           # head
    c.ellipse(95, 40, 18, 26, rgb(fill))            # ears
    c.ellipse(165, 40, 18, 26, rgb(fill))
    c.ellipse(110, 78, 8, 9, rgb("403040"))         # eyes
    c.ellipse(150, 78, 8, 9, rgb("403040"))
    c.ellipse(130, 100, 10, 6, rgb("e06080"))       # mouth
    c.save(name)


def card(name, fill):
    if os.path.exists(os.path.join(ROOT, name + ".png")):
        return
    c = Canvas(120, 160)
    c.rect(4, 4, 116, 156, rgb("fffaf0"))
    c.rect(12, 12, 108, 148, rgb(fill))
    c.ellipse(60, 70, 30, 30, rgb("fffaf0"))
    c.save(name)


def pictures():
    os.makedirs(os.path.join(ROOT, "Icon_Other", "girltemple_pet"), exist_ok=True)
    os.makedirs(os.path.join(ROOT, "Icon_Other", "Icon_Skill"), exist_ok=True)
    for girl, (name, colour, force, gift) in GIRLS.items():
        pet("Icon_Other/girltemple_pet/pet_%d" % girl, colour)
        picture("Icon_Other/item_%d" % gift, 110, colour, "c05070")
        picture("Icon_Other/force_%s" % FORCES[force], 110, "fff0a0", colour)
    picture("Icon_Other/item_3000", 110, "ffd0e0", "d06080")
    picture("Icon_Other/item_8001", 110, "d0f0e0", "50a070")
    for kind in CARD_KINDS:
        card("Icon_Other/Icon_Skill/skillcard_%d" % kind[0], ("b0c4de", "d8a0e0", "f0c050")[kind[1] - 1])
    card("Icon_Other/Icon_Skill/skillcard_00000000", "dddddd")


def temple_tables():
    merge_rows("temple_girl.json", [{"id": g, "country_id": g, "open_stage_id": 1000 + g, "force_id": f,
                                     "favorite_gift_id": gift} for g, (_, _, f, gift) in GIRLS.items()])
    merge_rows("temple_girl_level.json", [{"level": l, "required_exp": r, "total_exp": t, "force_level": l,
                                           "reward_id": w} for l, r, t, w in LEVELS], key="level")
    merge_rows("reward_table.json", [reward(9201, sapphire=10), reward(9202, sapphire=20), reward(9203, sapphire=30)])
    rows = []
    for force in FORCES:
        for level in range(1, 6):
            value = 1.0 + 0.05 * (level - 1) if force == 1 else 1.0 - 0.05 * (level - 1)
            rows.append({"id": force * 10 + level, "level": level, "multiply_value": round(value, 2), "force_id": force})
    merge_rows("temple_force.json", rows)
    merge_rows("temple_present_exp.json", [{"id": 1, "item_id": 3000, "exp": 20.0}])
    merge_rows("temple_girl_uidata.json", [{
        "id": g, "country_id": g, "character_des_language": "temple_girl_des_%d" % g, "girl_prefab": "pet_%d" % g,
        "pet_illustration": "", "girl_illustration": "", "force_icon": "force_%s" % FORCES[f],
        "force_name_language": "temple_force_name_%d" % g, "force_des_language": "temple_force_des_%d" % g,
        "open_language": "temple_girl_open_%d" % g, "gift_id": "", "character_name_language": "temple_girl_name_%d" % g,
        "force_common_des_language": "temple_force_common_%d" % g,
        "force_popup_name_language": "temple_force_popup_name_%d" % g,
        "force_popup_des_language": "temple_force_popup_des_%d" % g,
        **{"girl_profile_%d" % i: "temple_girl_profile_%d_%d" % (g, i) for i in range(1, 7)}}
        for g, (_, _, f, _) in GIRLS.items()], folder=CLIENT)
    merge_rows("temple_girl_script.json", [{
        "id": g * 10 + l, "girl_id": g, "level": l, "girl_script_levelup": "temple_line_%d_up" % g,
        **{"girl_script_%d" % i: "temple_line_%d_%d" % (g, i) for i in range(1, 5)}, "activaty_profile": l + 1}
        for g in GIRLS for l, _, _, _ in LEVELS], folder=CLIENT)
    merge_rows("item_table.json", [{"id": i} for i in (3000, 3001, 3002, 3003, 8001)])
    merge_rows("item_uidata.json", [{"id": i, "large_image": "item_%d" % i, "middle_image": "item_%d" % i,
                                     "icon_image": "item_%d" % i, "type_text": "item_type_material"}
                                    for i in (3000, 3001, 3002, 3003, 8001)], folder=CLIENT)


def training_tables():
    merge_rows("training_table.json", [{"id": 1, "training_item_id": 8001, "handler": 0}])
    merge_rows("training_cost.json", [{"id": 1, "total_status": 0, "coin": 100, "sapphire": 10}])
    merge_rows("training_difficulty.json", [{"id": c, "chapter_num": c, "easy_point": 10, "normal_point": 25,
                                             "hard_point": 45, "v_hard_point": 70, "limit_point": 100}
                                            for c in range(1, 7)], folder=CLIENT)
    merge_rows("training_status.json", [
        {"id": 1, "ve_min": -1, "ve_max": 4, "e_min": -2, "e_max": 3, "n_min": -2, "n_max": 2, "h_min": -3,
         "h_max": 2, "vh_min": -3, "vh_max": 1},
        {"id": 2, "ve_min": 2, "ve_max": 6, "e_min": 1, "e_max": 5, "n_min": 1, "n_max": 4, "h_min": -1,
         "h_max": 3, "vh_min": -1, "vh_max": 2}], folder=CLIENT)


def card_tables():
    keys = ("id", "grade", "main_status_type", "main_status_value", "main_status_level", "sub_status_type",
            "sub_status_value", "sub_status_level", "opp_status_type", "opp_status_value", "opp_status_level")
    merge_rows("skill_card.json", [dict(zip(keys, kind)) for kind in CARD_KINDS])
    merge_rows("skill_card_max_level.json", [{"id": g, "grade": g, "max_level": m} for g, m in ((1, 3), (2, 5), (3, 8))],
               key="grade")
    merge_rows("skill_card_level.json", [{"id": g * 100 + l, "grade": g, "level": l, "require_cnt": 1 if l > 2 else 0,
                                          "cost": 50 * l * g} for g in (1, 2, 3) for l in range(2, 9)])
    merge_rows("skill_card_formula.json", [{"id": g * 100 + n, "grade": g, "require_cnt": n, "cost": 200 * g * n,
                                            "prob_rate": min(10000, 2500 * n)} for g in (1, 2) for n in range(1, 11)])
    # A new player stands on step 0; each step after it is bought for 100 sapphires.
    merge_rows("card_slot_table.json", [{"id": 0, "step": 0, "cost": 0, "cost_type": 2, "slot_cnt": 10}] +
               [{"id": s, "step": s, "cost": 100, "cost_type": 1, "slot_cnt": 10 + 5 * s} for s in range(1, 5)])
    merge_rows("card_cost.json", [{"id": g * 100 + l, "grade": g, "level": l, "price_type": 2 if g < 3 else 1,
                                   "selling_price": 20 * g * l} for g in (1, 2, 3) for l in range(1, 9)])


def texts():
    entries = {
        "contentname_UIGirlTempleCharacter": "Friendship Note",
        "common_favorability": "Likeability", "common_force": "Force", "common_gift": "Gift",
        "common_force_information": "Force details", "favorability_reward": "Likeability rewards",
        "reward_condition_1": "Reward", "reward_condition_2": "At likeability level {0}",
        "server_error_27001": "Her likeability is already at its highest.",
        "gift_toast_2": "Choose a gift first.", "common_selection_1": "Chosen",
        "common_selection_2": "{0}", "temple_girl_des1": "Opens after {0} stage {1}.",
        "temple_girl_added_profile": "A new profile line has opened!",
        "common_favorability_up": "Likeability up!", "favorability_up_des_1": "You grew closer.",
        "favorability_up_des_3": "Her force grew stronger.",
        "common_gift_sapphire_mailbox": "{0} sapphires were sent to your mailbox.",
        "common_girl_temple_link": "Visit her", "temple_girl_newgirl": "A new friend!",
        "favorability_up_des_2": "She joined your friendship note.",
        "training_normal_training": "Training", "training_high_training": "High training",
        "training_stay": "Keep", "training_confirm": "Accept", "training_running": "Running",
        "training_pilates": "Pilates", "training_desc": "Train your style; a run may also lower a value.",
        "training_desc_max": "Every value is at its cap.", "common_hold_count": "Owned",
    }
    for d in range(5):
        entries["training_difficulty_%d" % d] = ("Very easy", "Easy", "Normal", "Hard", "Very hard")[d]
    lines = {1: ("Hello there!", "Shall we shop?", "I love ribbons.", "Tea time soon."),
             2: ("Good day.", "The sea is calm.", "Blue suits you.", "Read with me?"),
             3: ("Hi hi!", "Let's dance!", "Green is lucky.", "Snack break?")}
    for g, (name, _, _, _) in GIRLS.items():
        entries.update({
            "temple_girl_name_%d" % g: name, "temple_girl_des_%d" % g: "%s watches over your journey." % name,
            "temple_force_name_%d" % g: ("Journey luck", "Week bargain", "Arena bargain")[g - 1],
            "temple_force_des_%d" % g: "{0}% now", "temple_force_common_%d" % g: "Grows with her likeability.",
            "temple_force_popup_name_%d" % g: "{0}% effect", "temple_force_popup_des_%d" % g: "Changes by {0}%.",
            "temple_girl_open_%d" % g: "Nice to meet you!", "temple_line_%d_up" % g: "Thank you, friend!",
            "temple_friend_name_%d" % g: name, "item_name_%d" % GIRLS[g][3]: "%s's favourite" % name,
        })
        for i in range(1, 5):
            entries["temple_line_%d_%d" % (g, i)] = lines[g][i - 1]
        for i in range(1, 7):
            entries["temple_girl_profile_%d_%d" % (g, i)] = ("Spring", "Tea", "Ribbons", "Kites", "Cats", "Stars")[i - 1]
    for i in range(1, 7):
        entries["temple_girl_profile_0_%d" % i] = ("Birthday", "Likes", "Hobby", "Dream", "Pet", "Secret")[i - 1]
    entries.update({"item_name_3000": "Heart cookie", "item_name_8001": "Training ticket"})
    entries.update({
        "skillcard_card": "Skill cards", "skillcard_list": "Cards", "skillcard_levelup": "Level up",
        "skillcard_compose_card": "Compose", "skillcard_sort_grade": "By grade", "skillcard_sort_recent": "Newest",
        "skillcard_card_sell": "Sell", "skillcard_auto_compose": "Auto fill", "skillcard_card_info": "Card",
        "skillcard_card_equip": "Equip", "skillcard_card_unequip": "Take off", "skillcard_material_add": "Materials",
        "skillcard_material_card": "Cards to use", "skillcard_add": "Add", "skillcard_card_sellcard": "Cards to sell",
        "skillcard_compose_confirm_title": "Compose", "skillcard_msg_compose_check1": "Compose {0} cards?",
        "skillcard_msg_compose_check2": "The cards used are gone either way.", "skillcard_slot_extend": "More storage",
        "skillcard_msg_slot_extend_check": "Buy more card storage?", "skillcard_msg_level_condition": "Cards needed",
        "skillcard_msg_superrare_fail": "Super rare cards cannot be composed.",
        "skillcard_msg_maxlevel": "Only cards at their highest level can be composed.",
        "skillcard_msg_same_class_fail": "Compose cards of one grade.",
        "skillcard_msg_insufficient_card": "You have no skill cards yet.",
        "skillcard_msg_slot_extend_fail": "The storage is at its largest.", "skillcard_msg_no_equip": "Equip a card first.",
        "luckycard_automake_fail": "No card can be composed now.", "toast_lack_material2": "Not enough cards.",
        "toast_lack_money": "Not enough coins.", "txt_empty": "No card equipped", "common_obtain": "Obtained",
        "wardrobe_sale": "Sell", "dressroom_search_cancel": "Clear",
    })
    for kind, name in ((301, "Sweet step"), (302, "Bold line"), (303, "Star glow"), (304, "Easy day")):
        entries["skill_card_name_%d" % kind] = name
    add_texts({key: (text,) * 5 for key, text in entries.items()})


def main():
    pictures()
    temple_tables()
    training_tables()
    card_tables()
    texts()


if __name__ == "__main__":
    main()
