#!/usr/bin/env python3
"""Generates the vending machines' sample pictures, table rows and texts.

Pictures are flat shapes under content/: the machines' banner pictures (Image/Event_Gacha/), the
icon of the capsule ticket 29004 and the currencies' middle icons (Icon_Other/). The vending
tables (machines, their looks, rewards, pity rewards, limited rewards and the probability notice
with its groups) are written whole, as the stand-in's catalogue
(tools/devserver/routes/vending_machine.cpp) mirrors them; the item tables and the language table
get their rows added, keeping what is there.

Run from anywhere: python3 tools/vending_content.py
"""

import json
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from dressroom_content import Canvas, rgb  # noqa: E402
from missions_content import CLIENT, STATIC, coin, gem, heart, merge_rows  # noqa: E402
import missions_content  # noqa: E402

TICKET = 29004


def capsule_banner(name, back, shell, top):
    c = Canvas(520, 480)
    c.rect(0, 0, 520, 480, rgb(back))
    for x in range(0, 520, 52):
        c.rect(x, 440, x + 26, 480, rgb(shell))
    for cx, cy in ((150, 250), (260, 200), (370, 250)):
        c.ellipse(cx, cy, 70, 70, rgb(shell))
        c.rect(cx - 70, cy - 70, cx + 70, cy, rgb(top))
        c.ellipse(cx, cy, 22, 22, rgb("ffffff"))
    c.save(name)


def ticket(name, fill):
    c = Canvas(64, 64)
    c.ellipse(32, 32, 28, 28, rgb(fill))
    c.rect(4, 30, 60, 34, rgb("ffffff"))
    c.ellipse(32, 32, 8, 8, rgb("ffffff"))
    c.save(name)


def pictures():
    capsule_banner("Image/Event_Gacha/vending_1_1", "fde2ea", "e8789c", "f7c6d6")
    capsule_banner("Image/Event_Gacha/vending_1_2", "fff3d6", "e0a423", "ffe2a3")
    capsule_banner("Image/Event_Gacha/vending_2_1", "e3efff", "5a8dff", "c7dcff")
    ticket("Icon_Other/item_%d" % TICKET, "7fd1b9")
    # The currencies' middle icons, which the reward cells and the choice of currency show.
    heart("Icon_Other/common_hud_heart_middle", "ff6b8a")
    gem("Icon_Other/common_hud_sapphire_middle", "5aa9ff")
    gem("Icon_Other/common_hud_inapp_sapphire_middle", "2f7fe0")
    coin("Icon_Other/common_hud_coin_middle", "ffd35a", "e0a423")
    coin("Icon_Other/common_hud_honorCoin_middle", "c9a0ff", "8a5ad6")
    coin("Icon_Other/common_hud_upcycleCoin_middle", "8fd694", "4f9a55")
    coin("Icon_Other/common_hud_princessCoin_middle", "ffb3d9", "e0609f")


def write(folder, name, rows):
    with open(os.path.join(folder, name), "w", encoding="utf-8") as out:
        # As the table files stand: no line break after the closing bracket.
        json.dump(rows, out, ensure_ascii=False, indent=1)


def vending_reward(id_, **goods):
    row = {"id": id_, "coin": 0, "free_sapphire": 0, "princess_coin": 0, "upcycle_coin": 0,
           "honor_coin": 0, "heart": 0, "wear_id": 0, "wear_cnt": 0, "item_id": 0, "item_cnt": 0,
           "prop_id": 0, "prop_cnt": 0}
    row.update(goods)
    return row


def tables():
    write(STATIC, "vending.json", [
        {"id": 1, "type1": 1, "type2": 2, "type3": 3, "type1_cnt": 30, "type2_cnt": 30,
         "type3_cnt": 3000, "pity_cnt": 50, "ticket_item_id": 0, "free_pick_delay": 24,
         "start_date": "2024-01-01 00:00:00", "end_date": "2099-12-31 23:59:59", "mileage_id": 0,
         "tenth_bonus": 1},
        {"id": 2, "type1": 4, "type2": 3, "type3": 99, "type1_cnt": 1, "type2_cnt": 1000,
         "type3_cnt": 0, "pity_cnt": 0, "ticket_item_id": TICKET, "free_pick_delay": 0,
         "start_date": "2024-01-01 00:00:00", "end_date": "2099-12-31 23:59:59", "mileage_id": 0,
         "tenth_bonus": 0},
    ])
    write(STATIC, "vending_reward.json", [
        vending_reward(1, coin=500), vending_reward(2, free_sapphire=10),
        vending_reward(3, wear_id=702, wear_cnt=1), vending_reward(4, wear_id=703, wear_cnt=1),
        vending_reward(5, heart=5), vending_reward(6, wear_id=701, wear_cnt=1),
        vending_reward(7, item_id=TICKET, item_cnt=1), vending_reward(8, wear_id=504, wear_cnt=1),
        vending_reward(9, coin=200),
    ])
    write(STATIC, "vending_pity.json",
          [{"id": 1, "vending_id": 1, "reward_id": 6, "prob": 1000000}])
    write(STATIC, "vending_prob_group.json", [
        {"id": 1, "name": "vending_group_wear"}, {"id": 2, "name": "vending_group_goods"},
        {"id": 3, "name": "vending_group_pity"}])
    notice = [
        (1, 1, 1, 1, "wear_name_701", 0), (2, 1, 2, 1, "wear_name_702", 200000),
        (3, 1, 2, 1, "wear_name_703", 200000), (4, 1, 2, 2, "common_coin", 200000),
        (5, 1, 2, 2, "common_free_sapphire", 200000), (6, 1, 2, 2, "common_heart", 200000),
        (7, 1, 3, 3, "wear_name_701", 1000000),
        (8, 2, 2, 2, "item_name_%d" % TICKET, 333333), (9, 2, 2, 1, "wear_name_504", 333333),
        (10, 2, 2, 2, "common_coin", 333334),
    ]
    write(STATIC, "vending_prob_notice.json",
          [{"id": i, "vending_id": v, "type": t, "group_id": g, "reward_name": n, "prob": p}
           for i, v, t, g, n, p in notice])
    write(STATIC, "vending_prob.json", [])

    def look(id_, sequence, images, sets=(0, 0)):
        row = {"id": id_, "sequence": sequence, "category_name": "vending_tab_%d" % id_,
               "vending_name": "vending_name_%d" % id_, "vending_desc": "vending_desc_%d" % id_,
               "set_id_1": sets[0], "set_id_2": sets[1], "cutscene": "vending_capsule",
               "cutscene_rare": "vending_capsule_rare"}
        for i in range(6):
            row["img%d" % (i + 1)] = images[i] if i < len(images) else "0"
        return row
    write(CLIENT, "vending_ui.json",
          [look(1, 1, ["vending_1_1", "vending_1_2"]), look(2, 2, ["vending_2_1"])])
    write(CLIENT, "limited_item.json", [
        {"id": 1, "vending_id": 1, "group_id": 1, "reward_type": 1, "reward_id": 701},
        {"id": 2, "vending_id": 1, "group_id": 1, "reward_type": 1, "reward_id": 702},
        {"id": 3, "vending_id": 1, "group_id": 1, "reward_type": 1, "reward_id": 703},
        {"id": 4, "vending_id": 2, "group_id": 1, "reward_type": 1, "reward_id": 504},
    ])
    # The shop category of the lobby's bottom menu gains the vending page after the in-app shop.
    merge_rows("bottom_menu.json", [
        {"id": 20, "contents_type": 58, "category": 3, "category_sub": 3,
         "icon_image": "icon_menu_vendingshop", "menu_language_id": "menu_vendingshop",
         "menu_lock": False}], folder=CLIENT)
    merge_rows("item_table.json", [{"id": TICKET, "return_coin": 0, "type": 1}])
    merge_rows("item_uidata.json",
               [{"id": TICKET, "large_image": "item_%d" % TICKET,
                 "middle_image": "item_%d" % TICKET, "icon_image": "item_%d" % TICKET,
                 "type_text": "item_type_material"}], folder=CLIENT)


TEXTS = {
    "vending_tab_1": ("Capsules", "캡슐", "カプセル", "扭蛋", "扭蛋"),
    "vending_tab_2": ("Ticket capsules", "티켓 캡슐", "チケットカプセル", "券扭蛋", "券扭蛋"),
    "vending_name_1": ("Rose capsule machine", "로즈 캡슐 머신", "ローズカプセルマシン",
                       "玫瑰扭蛋机", "玫瑰扭蛋機"),
    "vending_desc_1": ("A free capsule every day; a rare wear within 50 picks.",
                       "매일 무료 캡슐 1회, 50회 안에 레어 의상.",
                       "毎日1回無料、50回以内にレア衣装。", "每天免费一次，50次内必得稀有服装。",
                       "每天免費一次，50次內必得稀有服裝。"),
    "vending_name_2": ("Ticket capsule machine", "티켓 캡슐 머신", "チケットカプセルマシン",
                       "券扭蛋机", "券扭蛋機"),
    "vending_desc_2": ("Capsule tickets or coins.", "캡슐 티켓이나 코인으로.",
                       "カプセルチケットかコインで。", "用扭蛋券或金币。", "用扭蛋券或金幣。"),
    "vending_group_wear": ("Wears", "의상", "衣装", "服装", "服裝"),
    "vending_group_goods": ("Goods", "재화", "アイテム", "物品", "物品"),
    "vending_group_pity": ("Guaranteed", "확정 보상", "確定報酬", "保底奖励", "保底獎勵"),
    "item_name_%d" % TICKET: ("Capsule ticket", "캡슐 티켓", "カプセルチケット", "扭蛋券", "扭蛋券"),
    "msg_pickvending_loading1": ("The capsule is rolling...", "캡슐이 굴러가요...",
                                 "カプセルが転がっています...", "扭蛋滚动中...", "扭蛋滾動中..."),
    "msg_pickvending_loading2": ("Turning the handle...", "손잡이를 돌리는 중...",
                                 "ハンドルを回しています...", "正在转动把手...", "正在轉動把手..."),
    "msg_pickvending_loading3": ("Picking a capsule...", "캡슐을 고르는 중...",
                                 "カプセルを選んでいます...", "正在挑选扭蛋...", "正在挑選扭蛋..."),
    "msg_pickvending_loading4": ("Almost there...", "거의 다 됐어요...", "もうすぐです...",
                                 "马上就好...", "馬上就好..."),
    "msg_vendingcurrencynotenough": ("Not enough to pay for the pick.", "뽑기 재화가 부족합니다.",
                                     "支払いが足りません。", "抽取货币不足。", "抽取貨幣不足。"),
    "txt_vending_pity_desc_01": ("Rare wear in {0} picks", "{0}회 안에 레어 의상",
                                 "あと{0}回でレア衣装", "{0}次内必得稀有服装", "{0}次內必得稀有服裝"),
    "txt_vending_pity_desc_02": ("Guaranteed", "확정", "確定", "保底", "保底"),
    "txt_vending_prob_info": ("Pick chances", "뽑기 확률", "排出確率", "抽取概率", "抽取機率"),
    "txt_vending_pity_prob_info": ("Guaranteed chances", "확정 보상 확률", "確定報酬の確率",
                                   "保底概率", "保底機率"),
    "txt_vending_pity_prob_desc": ("One of these comes with the guaranteed pick.",
                                   "확정 뽑기에서 이 중 하나가 나옵니다.",
                                   "確定時にこの中から1つ。", "保底时获得其中之一。",
                                   "保底時獲得其中之一。"),
    "txt_vending_pity_prob_desc_02": ("Chances are per pick.", "확률은 1회 기준입니다.",
                                      "確率は1回あたりです。", "概率按每次计算。", "機率按每次計算。"),
    "txt_vending_currency_select_desc_01": ("Pay with this", "이것으로 결제", "これで支払う",
                                            "用此支付", "用此支付"),
    "common_inapp_sapphire": ("Paid sapphires", "유료 사파이어", "有料サファイア", "付费蓝宝石",
                              "付費藍寶石"),
    "common_free_sapphire": ("Free sapphires", "무료 사파이어", "無料サファイア", "免费蓝宝石",
                             "免費藍寶石"),
    "common_coin": ("Coins", "코인", "コイン", "金币", "金幣"),
    "common_heart": ("Hearts", "하트", "ハート", "爱心", "愛心"),
    "content_name_luckyshop": ("Lucky shop", "럭키샵", "ラッキーショップ", "幸运商店", "幸運商店"),
    "menu_vendingshop": ("Capsules", "캡슐", "カプセル", "扭蛋", "扭蛋"),
}

WRITTEN = [os.path.join(STATIC, "item_table.json"), os.path.join(CLIENT, "item_uidata.json"),
           os.path.join(CLIENT, "bottom_menu.json")]


def trim(paths):
    for path in paths:
        with open(path, encoding="utf-8") as source:
            text = source.read().rstrip("\n")
        with open(path, "w", encoding="utf-8") as out:
            out.write(text)


if __name__ == "__main__":
    pictures()
    tables()
    missions_content.TEXTS = TEXTS
    missions_content.texts()
    trim(WRITTEN)
