#!/usr/bin/env python3
"""Writes the sample where-to-get routes ("get_route.json") and the captions they need.

Each route names a place the sample tables really hand its wear or item out: the shop rows, the
design, reform, upcycle, workshop and soul recipes, the VIP level rewards, the in-app packages and
the collection sets, and for the workshop's material the daily missions and the bingo board.
The route audit of the QA tools finds no wear of these sources without its route.
The table is written whole (it holds only these rows); texts already present are kept.

Run from anywhere: python3 tools/route_content.py
"""

import json
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from missions_content import add_texts  # noqa: E402

ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "content")
CLIENT = os.path.join(ROOT, "Tables", "client", "client_data")

WEAR, ITEM = 2, 1

# (set kind, wear or item id, route type, type value, caption key for the types without a fixed one)
ROUTES = [
    (WEAR, 501, 5, 1, ""),           # the shop's row 1
    (WEAR, 501, 20, 3, "route_vip"),  # VIP level 3's collection
    (WEAR, 502, 20, 3, "route_vip"),
    (WEAR, 502, 2, 21101, ""),        # the first stage's wear tickets
    (WEAR, 503, 20, 2, "route_vip"),  # VIP level 2's reward
    (WEAR, 503, 19, 0, ""),           # the in-app shop's packages
    (WEAR, 503, 2, 21101, ""),
    (WEAR, 504, 6, 5, ""),            # the mileage shop's row 5
    (WEAR, 504, 24, 3, ""),           # the collection's completion reward
    (WEAR, 601, 13, 9001, ""),
    (WEAR, 601, 19, 0, ""),
    (WEAR, 601, 24, 3, ""),
    (WEAR, 602, 13, 9002, ""),
    (WEAR, 611, 14, 1, ""),
    (WEAR, 611, 16, 2, ""),           # the workshop's second recipe
    (WEAR, 621, 15, 1, ""),
    (WEAR, 621, 16, 1, ""),
    (WEAR, 631, 17, 631, ""),
    (WEAR, 701, 19, 0, ""),
    (WEAR, 702, 5, 3, ""),
    (WEAR, 702, 19, 0, ""),
    (WEAR, 703, 5, 4, ""),
    (WEAR, 703, 19, 0, ""),
    (WEAR, 701, 18, 0, "route_closet"),  # already owned: the closet shows it
    (ITEM, 1001, 25, 0, ""),
    (ITEM, 1001, 22, 0, ""),
    # The hard journey's first stage brings the same two wears by ticket (tools/dispatch_content.py).
    (WEAR, 502, 2, 22101, ""),
    (WEAR, 503, 2, 22101, ""),
]

TEXTS = {
    "content_name_iapshop": ("Gem Shop", "보석 상점", "ジェムショップ", "宝石商店", "寶石商店"),
    "content_name_eventbingo": ("Bingo", "빙고", "ビンゴ", "宾果", "賓果"),
    "content_name_attendance": ("Attendance", "출석", "出席", "签到", "簽到"),
    "mail_name_3": ("Collection reward", "컬렉션 보상", "コレクション報酬", "收藏奖励",
                    "收藏獎勵"),
    "content_jang_seasonpass": ("Season Pass", "시즌 패스", "シーズンパス", "季票", "季票"),
    "route_vip": ("VIP reward", "VIP 보상", "VIP報酬", "VIP奖励", "VIP獎勵"),
    "route_closet": ("Closet", "옷장", "クローゼット", "衣橱", "衣櫥"),
    "route_type_msg_type1": ("This item can't be found anywhere right now.",
                             "지금은 얻을 수 있는 곳이 없어요.", "現在入手できる場所がありません。",
                             "目前无法获得。", "目前無法獲得。"),
    "route_type_msg_type1_2": ("This event has ended.", "종료된 이벤트예요.",
                               "このイベントは終了しました。", "该活动已结束。", "該活動已結束。"),
    "route_type_msg_type2": ("Open the journey and clear the stages before this one first.",
                             "여정을 열고 이전 스테이지를 먼저 클리어하세요.",
                             "ジャーニーを開き、前のステージを先にクリアしてください。",
                             "请先打开旅程并通关之前的关卡。", "請先打開旅程並通關之前的關卡。"),
}

# Every route kind of the sample that can refuse says why, in the same words.
for _kind in sorted({row[2] for row in ROUTES} - {2}):
    TEXTS["route_type_msg_type%d" % _kind] = (
        "You can't go there yet.", "아직 갈 수 없어요.", "まだ行けません。", "暂时无法前往。",
        "暫時無法前往。")


def tables():
    rows = []
    for number, (kind, thing, route_type, value, caption) in enumerate(ROUTES, start=1):
        rows.append({"id": number, "set_kind": kind, "set_id": thing, "type": route_type,
                     "type_value": value, "button_language_id": caption})
    with open(os.path.join(CLIENT, "get_route.json"), "w", encoding="utf-8") as out:
        # As the table files stand: no line break after the closing bracket.
        json.dump(rows, out, ensure_ascii=False, indent=1)


if __name__ == "__main__":
    tables()
    add_texts(TEXTS)
