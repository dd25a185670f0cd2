#!/usr/bin/env python3
"""Writes the story's sample content: the chapter and stage tables of the first Korean chapters,
the first Chinese chapter and the labyrinth garden, their map entries, the front story of the first stages with its
characters and choices, play counts, the texts those rows name, the story backgrounds and the
judge's star marks of the contest's end and the Korean flag (flat generated pictures). Run from the repository root; it rewrites its own tables and adds only the texts the language table lacks."""

import json
import math
import os
import struct
import sys
import zlib

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))
from dressroom_content import Canvas, rgb  # noqa: E402

ROOT = os.path.join(os.path.dirname(__file__), "..", "..", "content")
STATIC = os.path.join(ROOT, "Tables", "static", "static_data")
CLIENT = os.path.join(ROOT, "Tables", "client", "client_data")
LANGUAGE = os.path.join(ROOT, "Tables", "language", "language_data", "language_data.json")


def write(folder, name, rows):
    """Writes our rows first; rows of the file with other ids stay after them."""
    path = os.path.join(folder, name)
    ours = {row.get("id") for row in rows}
    if os.path.exists(path):
        with open(path, encoding="utf-8") as source:
            try:
                kept = [row for row in json.load(source) if row.get("id") not in ours]
            except (ValueError, AttributeError):
                kept = []
        rows = rows + kept
    with open(path, "w", encoding="utf-8") as out:
        # As the table files stand: no line feed after the closing bracket.
        json.dump(rows, out, ensure_ascii=False, indent=1)


def chapter(cid, country, num, ctype, difficulty, stages, subs, sub_open, labyrinth=0):
    return {"id": cid, "country_id": country, "chapter_num": num, "chapter_type": ctype,
            "difficulty": difficulty, "require_heart": 5, "num_of_stage": stages,
            "num_of_sub": subs, "sub_open_cnt": sub_open, "labyrinth_open_stage_id": labyrinth}


def stage(sid, cid, num, stype=1, parent=0, open_type=2, brand=0):
    return {"id": sid, "chapter_id": cid, "stage_num": num, "stage_type": stype,
            "parent_stage_num": parent, "open_type": open_type, "star1_point": 1000,
            "star2_point": 2000, "star3_point": 3000, "clear_type": 1, "tag_cnt": 1,
            "require_wear_list": 0, "attribute_1": 1 + num % 5, "attribute_2": 6 + num % 5,
            "attribute_3": 0, "attribute_4": 0, "attribute_5": 0, "brand_id": brand,
            "reward_id": 1}


CHAPTERS = [
    chapter(21100, 20000, 1, 1, 1, 6, 2, 12, labyrinth=10131),
    chapter(21200, 20000, 2, 1, 1, 6, 0, 0),
    chapter(22100, 20000, 1, 1, 2, 6, 0, 0),
    chapter(10100, 10000, 1, 2, 1, 3, 0, 0),
    # The third girl's chapter, the first of China: the secret lab's lesson waits for its fourth stage.
    chapter(51100, 50000, 1, 1, 1, 4, 0, 0),
]

STAGES = []
for cid in (21100, 21200, 22100):
    for n in range(1, 7):
        STAGES.append(stage(cid + n, cid, n))
STAGES.append(stage(21151, 21100, 1, stype=2, parent=2))
STAGES.append(stage(21152, 21100, 2, stype=2, parent=0))
for n in range(1, 4):
    STAGES.append(stage(10130 + n, 10100, n, open_type=4))
for n in range(1, 5):
    STAGES.append(stage(51100 + n, 51100, n))

MAPS = [
    {"id": 21100, "country_id": 20000, "country_chapter_num": 1, "chapter_bgm": "bgm_korea_bgm_01",
     "prefab": "JourneyMap_Korea_1"},
    {"id": 21200, "country_id": 20000, "country_chapter_num": 2, "chapter_bgm": "bgm_korea_bgm_01",
     "prefab": "JourneyMap_Korea_2"},
    {"id": 22100, "country_id": 20000, "country_chapter_num": 1, "chapter_bgm": "bgm_korea_bgm_01",
     "prefab": "JourneyMap_Korea_1"},
    {"id": 10100, "country_id": 10000, "country_chapter_num": 1,
     "chapter_bgm": "bgm_labyrinth_garden_bgm_01", "prefab": "JourneyMap_Labyrinth_1"},
    {"id": 51100, "country_id": 50000, "country_chapter_num": 1, "chapter_bgm": "bgm_china_bgm_01",
     "prefab": "JourneyMap_China_1"},
]

NPCS = [
    {"id": 1, "character_prefab": "Standing_Jiwoo", "country_code": "KR", "animal_type": 0, "common": 0},
    {"id": 2, "character_prefab": "Standing_Rival", "country_code": "KR", "animal_type": 0, "common": 0},
    {"id": 3, "character_prefab": "Standing_Jiwoo", "country_code": "KR", "animal_type": 20, "common": 1},
]


def line(rid, sid, teller, key, left=1, right=2, bg="bg_korea_street", box=1, popup="0", bgm=""):
    return {"id": rid, "stage_id": sid, "type_id": 1, "animation_id": "0", "background_image": bg,
            "character_1_id": left, "character_2_id": right, "character_1_emotion_id": 1,
            "character_2_emotion_id": 2, "teller_id": teller, "popup_image": popup,
            "script_language_id": key, "bgm_sound": bgm, "effect_sound": "", "textbox_type": box}


def special(rid, sid, type_id, animation="0"):
    row = line(rid, sid, 0, "", bg="")
    row.update({"type_id": type_id, "animation_id": animation})
    return row


STORY = [
    line(1, 21101, 1, "story_21101_1", bgm="bgm_korea_bgm_01"),
    line(2, 21101, 2, "story_21101_2"),
    line(3, 21101, 1, "story_21101_3"),
    special(4, 21101, 3),
    line(5, 21101, 2, "story_21101_5", box=3),
    special(6, 21101, 2, "cutscene_korea_1_1_1"),
    line(7, 21102, 1, "story_21102_1"),
    line(8, 21102, 2, "story_21102_2"),
]

CHOICES = [
    {"id": 1, "select_group": 4, "select_order": 1, "language_id": "story_select_4_1"},
    {"id": 2, "select_group": 4, "select_order": 2, "language_id": "story_select_4_2"},
]

STAGE_CHARACTERS = [{"id": n, "stage_id": 21100 + n, "vs_character_id": 2, "vs_emotion_id": 1,
                     "character_image": 2, "character_emotion": 1} for n in range(1, 7)]


def stage_characters(stage_ids):
    """Every other stage of the stage table meets the same rival: a contest on a stage without
    its row shows no opponent (the forced tutorials play the labyrinth garden's)."""
    others = [sid for sid in stage_ids if sid not in range(21101, 21107)]
    return STAGE_CHARACTERS + [
        {"id": len(STAGE_CHARACTERS) + n, "stage_id": sid, "vs_character_id": 2, "vs_emotion_id": 1,
         "character_image": 2, "character_emotion": 1} for n, sid in enumerate(others, start=1)]

TEXTS = {
    "chapter_name_21100": "Seoul Debut",
    "chapter_name_21200": "Han River Nights",
    "chapter_name_22100": "Seoul Debut",
    "chapter_name_10100": "Labyrinth Garden",
    "chapter_name_51100": "Shanghai Lights",
    "stage_name_51101": "Bund Stroll",
    "stage_name_51102": "Tea House",
    "stage_name_51103": "Silk Market",
    "stage_name_51104": "Harbour Gala",
    "contentname_UIChapter": "Chapter",
    "country_name_20000": "Korea",
    "country_name_30000": "Thailand",
    "country_name_40000": "Ukraine",
    "country_name_50000": "China",
    "country_name_10000": "Labyrinth",
    "common_girl": "Girl",
    "common_girl_2": "Goddess",
    "txt_stage_level_1": "Girl level",
    "txt_stage_level_2": "Goddess level",
    "labyrinthgarden_title": "Labyrinth Garden",
    "difficulty_change": "Level",
    "chapter_list": "Chapters",
    "content_name_temple_girl": "Temple",
    "content_name_journey": "Journey",
    "txt_eventstage_exchangeshop": "Exchange",
    "contentname_UIDispatch": "Dispatch",
    "guide_mission_title": "Guide",
    "stage_close_des": "Clear the stage before it to open this one.",
    "sub_stage_open_desc": "Earn {0} crowns in this chapter to open the side stories.",
    "labyrinthgarden_stage_open_desc": "Opens with {0} chapter {1}.",
    "chapter_unlock_error_3": "Clear the Girl chapter of the same number first.",
    "common_sub_txt": "S",
    "txt_stage": "Stage",
    "common_reward2": "Rewards",
    "common_game_ranking": "Ranking",
    "common_friend_ranking": "Friends",
    "txt_auto_clear": "Auto",
    "stage_auto_des": "Win two crowns to play it automatically.",
    "common_rewardlist": "Rewards",
    "common_start": "Start",
    "stage_play_count": "Plays",
    "txt_countmax": "Your plays are full.",
    "stage_play_count_charge": "More plays",
    "stage_play_count_charge_des1": "Get more plays of this stage today.",
    "stage_play_count_charge_des2": "Charges left today",
    "stage_play_count_charge_des4": "Or use a play ticket.",
    "common_sapphirecharge": "Sapphires",
    "txt_item_charge": "Ticket",
    "txt_item_keep_count": "You have {0}",
    "txt_unlimit": "No limit",
    "txt_free": "Free",
    "txt_auto_clear_charge_error1": "No charges are left today.",
    "txt_auto_clear_charge_error2": "You still have plays left.",
    "txt_item_error": "You have no play ticket.",
    "toast_charge_complete_des": "Plays charged.",
    "txt_story_replay": "Replay",
    "txt_story_auto": "Auto",
    "common_skip": "Skip",
    "txt_skip_story": "Skip the story?",
    "txt_stage_story_replay_popup": "Play the story again from the start?",
    "character_name_1": "Jiwoo",
    "character_name_2": "Seyeon",
    "stage_name_21101": "First Steps",
    "stage_name_21102": "Street Snap",
    "stage_name_21103": "Cafe Date",
    "stage_name_21104": "Rain Check",
    "stage_name_21105": "Night Market",
    "stage_name_21106": "Runway Call",
    "stage_name_21151": "Backstage",
    "stage_name_21152": "After Party",
    "stage_name_21201": "River Breeze",
    "stage_name_21202": "Bridge Lights",
    "stage_name_21203": "Picnic",
    "stage_name_21204": "Boat Ride",
    "stage_name_21205": "Fireworks",
    "stage_name_21206": "Last Ferry",
    "stage_name_22101": "First Steps",
    "stage_name_22102": "Street Snap",
    "stage_name_22103": "Cafe Date",
    "stage_name_22104": "Rain Check",
    "stage_name_22105": "Night Market",
    "stage_name_22106": "Runway Call",
    "stage_name_10131": "Rose Gate",
    "stage_name_10132": "Fountain",
    "stage_name_10133": "Hedge Maze",
    "stage_des_10131": "The garden's first lawn: greet the judges in something soft.",
    "stage_des_10132": "The fountain court: a look that shines by the water.",
    "stage_des_10133": "The rose arch: the garden's last stage wants a bold finish.",
    "story_21101_1": "You made it to Seoul! The scouts are waiting on the main street.",
    "story_21101_2": "Then let's not keep them waiting.\nShow me what you brought.",
    "story_21101_3": "Today's theme is [FF6699]spring casual[-]. Keep it light.",
    "story_select_4_1": "Something bright!",
    "story_select_4_2": "Something calm.",
    "story_21101_5": "Good choice. Now, to the dressing room!",
    "story_21102_1": "The street photographers are out today.",
    "story_21102_2": "Let's give them something to shoot.",
    "cutscene_korea_1_1_1_1": "The lights come up on Seoul.",
    "cutscene_korea_1_1_1_2": "A new face walks in.",
    "txt_chapter_select_popup": "Choose a country",
    "common_chapter_info": "Chapter",
    "txt_chapter_select_start": "Start",
    "txt_chapter_select_stage_value": "Stages",
    "txt_chapter_select": "Start {0}?",
    "txt_chapter_select_error_1": "This country is not open yet.",
    "txt_chapter_select_error_2": "You have finished this country.",
}

TEXTS.update({
    "hint_title": "Stage hint",
    "hint_dialog": "Story",
    "hint_wear": "Look",
    "hint_dialog_list": "The story so far",
    "hint_des1": "What the judges look for",
    "hint_des3": "The recommended look is only one way to win.",
    "dressroom_hint_auto": "Find mine",
    "dressroom_hint_error": "This stage has no recommended look.",
    "txt_hot_tag": "Hot tags",
    "txt_stage_hint_word": "Read the story again for the theme.",
    "common_popup_tag_hint_des": "Wears with these tags score more.",
    "tag_type_2_desc": "{0} on {1}",
    "tag_type_3_desc": "{0} wears x{1}",
    "stage_mission_accept": "A new look is needed",
    "stage_mission_accept_des": "Pick your outfit in the dressing room.",
    "common_accept": "Accept",
    "review_des_1": "Enjoying the runway?",
    "review_des_2": "A rating in the store helps us a lot.",
    "review_des_3": "Rate",
})

# The recommended look of the first stage: the sample hair, blouse, skirt and shoes.
HINTS = [dict({column: 0 for column in (
    "hair", "top", "bottom", "one_piece", "outer", "socks_foot", "socks_leg", "shoes", "makeup",
    "hat", "hairpin", "earings", "necklace", "bracelet_left", "bracelet_right", "gloves", "belt",
    "props_left", "props_right", "tattoo", "leg_deco", "eye_deco", "face_deco", "scarf",
    "hand_deco", "shoulder", "foregroundobject", "backgroundobject")},
    id=1, stage_id=21101, total_wear_cnt=4, is_set=0, hair=503, top=501, bottom=502, shoes=702)]

# The first stage's hot tags: a tag on tops and a number of tagged wears.
STAGE_TAGS = [
    {"id": 101, "type": 2, "target_id": 21101, "pos": 1, "tag_id": 11, "target_value": 2},
    {"id": 102, "type": 3, "target_id": 21101, "pos": 2, "tag_id": 12, "target_value": 2},
]

LANGUAGES = ("EN", "KR", "JP", "SC", "TC")


def png(path, width, height, top, bottom):
    """A vertical gradient from `top` to `bottom` (RGB), written as an 8-bit RGB PNG."""
    raw = bytearray()
    for y in range(height):
        t = y / max(1, height - 1)
        colour = bytes(int(a + (b - a) * t) for a, b in zip(top, bottom))
        raw.append(0)
        raw.extend(colour * width)

    def chunk(kind, data):
        body = kind + data
        return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body) & 0xFFFFFFFF)

    header = struct.pack(">IIBBBBB", width, height, 8, 2, 0, 0, 0)
    with open(path, "wb") as out:
        out.write(b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) +
                  chunk(b"IDAT", zlib.compress(bytes(raw), 9)) + chunk(b"IEND", b""))


def star(canvas, cx, cy, outer, color):
    """A five-pointed star, point up, filled where a pixel's centre falls inside it."""
    corners = []
    for i in range(10):
        radius = outer if i % 2 == 0 else outer * 0.42
        angle = -math.pi / 2 + i * math.pi / 5
        corners.append((cx + radius * math.cos(angle), cy + radius * math.sin(angle)))
    for y in range(int(cy - outer), int(cy + outer) + 1):
        for x in range(int(cx - outer), int(cx + outer) + 1):
            px, py = x + 0.5, y + 0.5
            inside = False
            for (x0, y0), (x1, y1) in zip(corners, corners[1:] + corners[:1]):
                if (y0 > py) != (y1 > py) and px < x0 + (py - y0) * (x1 - x0) / (y1 - y0):
                    inside = not inside
            if inside:
                canvas.put(x, y, color)


def jang_pictures():
    """The judge's mark at the contest's end (Character/popup/stage_jang_*): the judge's portrait
    over three star places on a card, as many lit as the stars won; a lost contest's judge frowns
    and the card crosses its dimmed stars out."""
    gold, dim = rgb("f2b705"), rgb("c9c3cf")
    places = [(36, 152, 18), (80, 146, 22), (124, 152, 18)]

    def judge(c, pleased):
        c.ellipse(80, 58, 38, 40, rgb("4a3428"))            # hair
        c.trapezoid(70, 120, rgb("2f4f6f"), 92, 118)         # jacket
        c.ellipse(80, 66, 28, 30, rgb("f4d3c4"))            # face
        c.ellipse(80, 38, 30, 10, rgb("4a3428"))            # fringe
        c.ellipse(69, 64, 3, 3, rgb("2b2b2b"))
        c.ellipse(91, 64, 3, 3, rgb("2b2b2b"))
        mouth = rgb("c0505e")
        # Rows run downwards: a frown's corners lie below its middle.
        if not pleased:
            for x in range(72, 89):
                c.put(x, 80 + (x - 80) ** 2 // 24, mouth)
                c.put(x, 81 + (x - 80) ** 2 // 24, mouth)
        else:
            for x in range(72, 89):
                c.put(x, 84 - (x - 80) ** 2 // 24, mouth)
                c.put(x, 85 - (x - 80) ** 2 // 24, mouth)

    def card(name, lit, crossed=False):
        c = Canvas(160, 190)
        c.rect(0, 0, 160, 190, rgb("7a5c99"))
        c.rect(6, 6, 154, 184, rgb("fbf3ff"))
        judge(c, not crossed)
        for index, (x, y, size) in enumerate(places):
            star(c, x, y, size, gold if index < lit else dim)
        if crossed:
            for t in range(-3, 4):
                for i in range(20, 141):
                    c.put(i, 128 + (i - 20) * 44 // 120 + t, rgb("d64545"))
                    c.put(i, 172 - (i - 20) * 44 // 120 + t, rgb("d64545"))
        c.save(os.path.join("Character", "popup", name))

    for stars in range(4):
        card("stage_jang_%dstar" % stars, stars)
    card("stage_jang_fail", 0, crossed=True)


def flag_picture():
    """The Korean chapters' flag (Icon_Other/Icon_Country/country_kr), beside the rival's name in
    the contest: a white field, a red and blue disc and a dark bar in each corner."""
    c = Canvas(32, 22)
    c.rect(0, 0, 32, 22, rgb("ffffff"))
    c.ellipse(16, 11, 6, 6, rgb("1f4fa8"))
    for y in range(5, 11):  # the disc's upper half is red
        for x in range(10, 23):
            if (x + 0.5 - 16) ** 2 + (y + 0.5 - 11) ** 2 <= 36:
                c.put(x, y, rgb("cd2e3a"))
    for x0, y0 in ((3, 3), (24, 3), (3, 16), (24, 16)):
        c.rect(x0, y0, x0 + 5, y0 + 3, rgb("222222"))
    c.save(os.path.join("Icon_Other", "Icon_Country", "country_kr"))


def main():
    write(STATIC, "chapter.json", CHAPTERS)
    write(STATIC, "stage.json", STAGES)
    write(STATIC, "journey_open_stage.json", [{"id": 1, "stage_id": 21106}])
    write(STATIC, "stage_play_cnt.json", [{"id": 1, "play_cnt": 5}, {"id": 2, "play_cnt": 3},
                                          {"id": 3, "play_cnt": 5}])
    write(STATIC, "stage_play_recharge.json", [
        {"id": 1, "daily_max_cnt": 3, "sapphire_cost": 50, "inapp_sapphire_cost": 50, "recharge_item_id": 1001},
        {"id": 2, "daily_max_cnt": 3, "sapphire_cost": 30, "inapp_sapphire_cost": 30, "recharge_item_id": 1001},
        {"id": 3, "daily_max_cnt": 0, "sapphire_cost": 80, "inapp_sapphire_cost": 80, "recharge_item_id": 1001},
    ])
    write(STATIC, "stage_autoplay_open_vip_level.json", [
        {"id": 1, "min_vip_rank": 0}, {"id": 2, "min_vip_rank": 1}, {"id": 3, "min_vip_rank": 0},
        {"id": 4, "min_vip_rank": 2}])
    write(CLIENT, "chapter_client.json", MAPS)
    write(CLIENT, "character_data.json", NPCS)
    write(CLIENT, "stage_story_f_data.json", STORY)
    write(CLIENT, "stage_story_select.json", CHOICES)
    with open(os.path.join(STATIC, "stage.json"), encoding="utf-8") as source:
        stage_ids = [row["id"] for row in json.load(source)]
    write(CLIENT, "stage_character_uidata.json", stage_characters(stage_ids))
    write(CLIENT, "stage_hint.json", HINTS)
    write(STATIC, "tag_table.json", STAGE_TAGS)

    with open(LANGUAGE, encoding="utf-8") as source:
        rows = json.load(source)
    known = {row["key"]: row for row in rows}
    for key, text in TEXTS.items():
        if key in known:
            continue  # a text the game already has keeps its own words
        row = {"key": key}
        rows.append(row)
        known[key] = row
        for language in LANGUAGES:
            row[language] = text
    with open(LANGUAGE, "w", encoding="utf-8") as out:
        json.dump(rows, out, ensure_ascii=False, indent=1)

    folder = os.path.join(ROOT, "BG")
    os.makedirs(folder, exist_ok=True)
    png(os.path.join(folder, "bg_korea_street.png"), 96, 160, (250, 214, 222), (140, 170, 214))
    jang_pictures()
    flag_picture()


if __name__ == "__main__":
    main()
