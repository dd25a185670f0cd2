#!/usr/bin/env python3
"""Generates the chat's and the mail box's sample pictures, table rows and texts.

Pictures are flat faces under content/Icon_Other/Icon_Emoticon/ (one per emoticon of the chat
emoticon table) and the mail box's gift picture. The emoticon table gets two sold emoticons
beside the two free ones; the language table the chat's, the emoticon popups' and the mail box's
texts. Rows, texts and pictures already present are kept.

Run from anywhere: python3 tools/social_content.py
"""

import json
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from dressroom_content import Canvas, rgb  # noqa: E402
from missions_content import CLIENT, ROOT, STATIC, add_texts, merge_rows  # noqa: E402

EMOTICONS = [
    # id, group, sell type, price, face colour, mouth colour
    (1, 1, 0, 0, "ffd766", "9a5a2a"),
    (2, 1, 0, 0, "ffb3c7", "a03a5a"),
    (3, 2, 1, 30, "a8e0ff", "2a5a9a"),
    (4, 2, 1, 50, "c8f0b0", "3a7a2a"),
]


def emoticon_picture(number, face, mouth):
    name = "Icon_Other/Icon_Emoticon/emoticon_%d" % number
    if os.path.exists(os.path.join(ROOT, name + ".png")):
        return
    os.makedirs(os.path.join(ROOT, "Icon_Other", "Icon_Emoticon"), exist_ok=True)
    n = 120
    c = Canvas(n, n)
    c.ellipse(60, 60, 56, 56, rgb(face))
    c.ellipse(40, 48, 7, 9, rgb(mouth))
    c.ellipse(80, 48, 7, 9, rgb(mouth))
    # Each face smiles a little wider than the one before, so they read apart.
    width = 14 + number * 4
    c.rect(60 - width, 78, 60 + width, 86, rgb(mouth))
    c.save(name)


def gift_picture():
    name = "Icon_Other/common_gift_icon"
    if os.path.exists(os.path.join(ROOT, name + ".png")):
        return
    c = Canvas(90, 90)
    c.rect(12, 34, 78, 84, rgb("f29ab2"))
    c.rect(8, 24, 82, 38, rgb("f7c0cf"))
    c.rect(40, 24, 50, 84, rgb("fbe39a"))
    c.ellipse(34, 18, 10, 7, rgb("fbe39a"))
    c.ellipse(56, 18, 10, 7, rgb("fbe39a"))
    c.save(name)


# The flags of the sample players' countries that the content lacks: three bands each.
FLAGS = {"us": ("3c5aa0", "ffffff", "c8323c"), "jp": ("ffffff", "d03040", "ffffff")}


def flag_picture(code, bands):
    name = "Icon_Other/Icon_Country/country_%s" % code
    if os.path.exists(os.path.join(ROOT, name + ".png")):
        return
    c = Canvas(60, 40)
    for i, band in enumerate(bands):
        c.rect(0, i * 13, 60, min(40, (i + 1) * 14), rgb(band))
    c.save(name)


# The profile's own pictures a fresh account shows: the first brand-ambassador level badge and
# the default name tag (item 71001) with its item row.
def profile_pictures():
    badge = "Icon_Other/Icon_Ambassador/amb_level_1"
    if not os.path.exists(os.path.join(ROOT, badge + ".png")):
        os.makedirs(os.path.join(ROOT, "Icon_Other", "Icon_Ambassador"), exist_ok=True)
        c = Canvas(80, 80)
        c.ellipse(40, 40, 36, 36, rgb("f6c85f"))
        c.ellipse(40, 40, 26, 26, rgb("fbe6a8"))
        c.rect(34, 24, 46, 56, rgb("c8962a"))
        c.save(badge)
    tag = "Icon_Other/nametag_71001"
    if not os.path.exists(os.path.join(ROOT, tag + ".png")):
        c = Canvas(220, 56)
        c.rect(0, 0, 220, 56, rgb("f7c0cf"))
        c.rect(6, 6, 214, 50, rgb("fdf0f4"))
        c.save(tag)
    merge_rows("item_uidata.json", [{"id": 71001, "large_image": "nametag_71001",
                                     "middle_image": "nametag_71001", "icon_image": "nametag_71001",
                                     "type_text": "item_type_material"}], folder=CLIENT)


# The decorations a sample guestbook article was written with: a profile frame (item 70001), a
# ring with an open middle the thumbnail's figure shows through, and a second name tag (71002).
def decoration_pictures():
    frame = "Icon_Other/album_70001"
    if not os.path.exists(os.path.join(ROOT, frame + ".png")):
        c = Canvas(120, 120)
        c.rect(0, 0, 120, 120, rgb("d4a24c"))
        c.rect(6, 6, 114, 114, rgb("f6d889"))
        c.rect(12, 12, 108, 108, (0, 0, 0, 0))
        for x, y in ((0, 0), (100, 0), (0, 100), (100, 100)):
            c.ellipse(x + 10, y + 10, 10, 10, rgb("e86a92"))
        c.save(frame)
    tag = "Icon_Other/nametag_71002"
    if not os.path.exists(os.path.join(ROOT, tag + ".png")):
        c = Canvas(220, 56)
        c.rect(0, 0, 220, 56, rgb("9ccbe8"))
        c.rect(6, 6, 214, 50, rgb("eef7fc"))
        c.ellipse(14, 28, 6, 6, rgb("9ccbe8"))
        c.ellipse(206, 28, 6, 6, rgb("9ccbe8"))
        c.save(tag)
    merge_rows("item_uidata.json", [
        {"id": 70001, "large_image": "album_70001", "middle_image": "album_70001",
         "icon_image": "album_70001", "type_text": "item_type_material"},
        {"id": 71002, "large_image": "nametag_71002", "middle_image": "nametag_71002",
         "icon_image": "nametag_71002", "type_text": "item_type_material"}], folder=CLIENT)


def pictures():
    profile_pictures()
    decoration_pictures()
    for number, _group, _sell, _price, face, mouth in EMOTICONS:
        emoticon_picture(number, face, mouth)
    gift_picture()
    for code, bands in FLAGS.items():
        flag_picture(code, bands)


# The sample players met in the friends page and the chat wear what the wear table holds.
SAMPLE_LOOKS = {"2024030100001": {"hair": 503, "top": 501},
                "2024030100005": {"hair": 503, "top": 501, "bottom": 502},
                "2024030100006": {"hair": 503, "top": 501}}


def sample_players():
    """Rewrites the sample players' saved looks in place, line by line, so the file keeps its
    layout."""
    path = os.path.join(ROOT, "Server", "accounts.json")
    with open(path, encoding="utf-8") as source:
        lines = source.read().split("\n")
    owner = None
    for i, line in enumerate(lines):
        for user_id in SAMPLE_LOOKS:
            if '"user_id": "%s"' % user_id in line:
                owner = user_id
        if owner and '"user_set"' in line:
            row = json.loads(line.strip().rstrip(",")[len('"user_set":'):])
            for entry in row:
                entry.update(SAMPLE_LOOKS[owner])
            indent = line[: len(line) - len(line.lstrip())]
            comma = "," if line.rstrip().endswith(",") else ""
            lines[i] = indent + '"user_set": ' + json.dumps(row, ensure_ascii=False) + comma
            owner = None
    with open(path, "w", encoding="utf-8") as out:
        out.write("\n".join(lines))


def tables():
    path = os.path.join(STATIC, "chat_emoticon.json")
    with open(path, encoding="utf-8") as source:
        rows = json.load(source)
    held = {row["id"] for row in rows}
    for number, group, sell, price, _face, _mouth in EMOTICONS:
        if number not in held:
            rows.append({"id": number, "group_id": group, "sell_type": sell, "price": price})
    with open(path, "w", encoding="utf-8") as out:
        json.dump(rows, out, ensure_ascii=False, indent=1)


def same(text):
    return (text, text, text, text, text)


TEXTS = {
    "chat_main": same("Lobby chat"),
    "chat_club": same("Club chat"),
    "chat_send": same("Send"),
    "chat_base_text": same("Say something nice"),
    "chat_notice": same("Be kind in the chat. Lines that break the rules can be reported."),
    "chat_error_connection": same("The chat could not connect."),
    "toast_chat_002": same("A line can hold at most {0} letters."),
    "toast_chat_003": same("That line holds a word that is not allowed."),
    "chat_self": same("Me"),
    "chat_check": same("Profile"),
    "chat_report": same("Report"),
    "friend_add": same("Add friend"),
    "txt_friend_request": same("Requested"),
    "friend_delete_errordes": same("You have already asked this player."),
    # The server's word for a friend request to an id that names no player.
    "server_error_16001": ("This player could not be found.", "플레이어를 찾을 수 없습니다.",
                           "プレイヤーが見つかりません。", "找不到该玩家。", "找不到該玩家。"),
    "server_error_16002": same("This player is already on your list."),
    "server_error_16006": same("Your friend list is full."),
    "emoticon_select": same("Emoticons"),
    "toast_lack_sapphire": same("Not enough sapphires."),
    "club_board_report_title": same("Report from chat:"),
    "club_board_report_time": same("Time:"),
    "club_board_report_msg": same("Line:"),
    "club_board_report_user": same("Player:"),
    "content_name_mailbox": same("Mail box"),
    "common_system": same("System"),
    "mailbox_inapp_product": same("Products"),
    "heart_mail_include": same("Include hearts"),
    "txt_orderbyexpiresat": same("Expiring first"),
    "mailbox_system_des1": same("No mail waiting."),
    "mailbox_friend_des1": same("No hearts from friends yet."),
    "txt_mailbox_today_heart": same("Hearts left today: {0}"),
    "mailbox_confirm": same("Receive mail"),
    "mailbox_text": same("Receive every mail shown?"),
    "txt_daily_get_heart_error": same("You have collected all the hearts you can today."),
    "server_error_21004": same("Expired"),
    "cant_refund_warning": same("A collected product cannot be refunded. Collect it?"),
    "mailbox_result_title": same("Received"),
    "mailbox_receive_term": same("Time left"),
    "mail_name_1": same("Welcome gift"),
    "mail_des_1": same("Coins to start your styling."),
    "mail_name_2": same("Sapphire gift"),
    "mail_des_2": same("Sapphires from the studio."),
    "mail_name_23": same("Heart from a friend"),
    "mail_des_23": same("A friend sent you a heart."),
    "mail_des_27": same("A product you bought."),
    "mailbox_brand": same("Brand mail"),
    "common_move": same("Go"),
    "mailbox_des1": same("Open"),
    # The title of the sample entitle table's one row.
    "entitle_name_1": same("Trendsetter"),
}


def texts():
    add_texts(TEXTS)


if __name__ == "__main__":
    pictures()
    tables()
    sample_players()
    texts()
