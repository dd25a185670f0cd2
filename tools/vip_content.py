#!/usr/bin/env python3
"""Generates the VIP levels' and the personal offers' sample pictures, table rows and texts.

Pictures are flat shapes under content/Icon_Other/: a badge per VIP level in the three sizes the
screens ask for (the top bar's small one, the VIP page's icon, the level-up popup's middle one)
and the offers' pictures. The tables get the rewards of the first VIP levels (a level's gift and
daily reward, a wear, a collection), filled into the VIP rows that have none yet, and the
common offers opened by levels 10 and 20 with their cash-shop, product and package rows, and
their entries in the store's and the stand-in's catalogues (content/Server/); the language
table the VIP page's and the offers' texts. Rows, texts and pictures already present are kept.

Run from anywhere: python3 tools/vip_content.py
"""

import json
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from dressroom_content import Canvas, rgb  # noqa: E402
from missions_content import CLIENT, ROOT, STATIC, add_texts, merge_rows, reward  # noqa: E402

# Ring and face colours of the badges, level 0 first.
LEVEL_COLOURS = [("b8b0b8", "e8e2e8"), ("e0a46a", "f6d2a8"), ("a8b4c8", "dfe6f2"),
                 ("e8b83a", "fbe39a"), ("6ac8c0", "c4f0ea"), ("c77ae0", "ecc8f8")]
SIZES = {"small": 40, "icon": 110, "middle": 180}


def vip_badge(level, size_name):
    name = "Icon_Other/vip_rank_%d_%s" % (level, size_name)
    if os.path.exists(os.path.join(ROOT, name + ".png")):
        return
    ring, face = LEVEL_COLOURS[level % len(LEVEL_COLOURS)]
    n = SIZES[size_name]
    c = Canvas(n, n)
    half = n // 2
    c.ellipse(half, half, half - 1, half - 1, rgb(ring))
    c.ellipse(half, half, half * 3 // 4, half * 3 // 4, rgb(face))
    # One pip per level along the lower rim, so the levels read apart.
    pip = max(2, n // 16)
    for i in range(level):
        x = half + (i - (level - 1) / 2) * pip * 3
        c.ellipse(int(x), n * 3 // 4, pip, pip, rgb(ring))
    # The crown's three points.
    top = n // 5
    for dx in (-n // 6, 0, n // 6):
        c.rect(half + dx - pip, top, half + dx + pip, half, rgb(ring))
    c.save(name)


def offer_picture(name, fill, ribbon):
    c = Canvas(150, 150)
    c.rect(20, 50, 130, 140, rgb(fill))
    c.rect(68, 50, 82, 140, rgb(ribbon))
    c.rect(20, 88, 130, 100, rgb(ribbon))
    c.ellipse(58, 40, 16, 12, rgb(ribbon))
    c.ellipse(92, 40, 16, 12, rgb(ribbon))
    c.save(name)


def pictures():
    for level in range(len(LEVEL_COLOURS)):
        for size in SIZES:
            vip_badge(level, size)
    offer_picture("Icon_Other/icon_offer_level10", "9fc8ff", "5a7fd6")
    offer_picture("Icon_Other/icon_offer_level20", "ff9fb8", "ffd35a")


# The gifts of VIP levels 1 to 3: currencies; a wear with an item; a collection.
VIP_REWARDS = {1: {"level_up_reward": 4101, "daily_reward_id": 4102},
               2: {"level_up_reward": 4103, "daily_reward_id": 4102},
               3: {"level_up_reward": 4104, "level_up_reward_collection": 1, "daily_reward_id": 4105}}


def vip_tables():
    merge_rows("reward_table.json", [reward(4101, sapphire=50, coin=1000),
                                     reward(4102, coin=500),
                                     reward(4103, wear_id=503, item_id=1001, item_cnt=1),
                                     reward(4104, sapphire=100, heart=10),
                                     reward(4105, coin=800, heart=2)])
    path = os.path.join(STATIC, "vip_level.json")
    with open(path, encoding="utf-8") as source:
        table = json.load(source)
    for row in table:
        for key, value in VIP_REWARDS.get(row["level"], {}).items():
            if row.get(key, 0) == 0:
                row[key] = value
    with open(path, "w", encoding="utf-8") as out:
        json.dump(table, out, ensure_ascii=False, indent=1)


def offer_tables():
    merge_rows("personal_shop.json", [
        {"id": 1, "cash_shop_id": 9001, "type": 3, "rate": 300, "duration": 48, "open_lv": 10},
        {"id": 2, "cash_shop_id": 9002, "type": 3, "rate": 500, "duration": 48, "open_lv": 20}],
        folder=CLIENT)
    merge_rows("cash_shop.json", [
        {"id": 9001, "menu_id": 9, "slot_number": 1, "product_id": 9001, "product_id_first": 0,
         "product_id_date": 0, "icon_image": "icon_offer_level10",
         "name_language_id": "customoffer_name_1", "txt_language_id": "customoffer_txt_1",
         "price_grade": 2, "is_sale": 0},
        {"id": 9002, "menu_id": 9, "slot_number": 2, "product_id": 9002, "product_id_first": 0,
         "product_id_date": 0, "icon_image": "icon_offer_level20",
         "name_language_id": "customoffer_name_2", "txt_language_id": "customoffer_txt_2",
         "price_grade": 3, "is_sale": 0}], folder=CLIENT)
    merge_rows("product_map.json", [
        {"id": 9001, "google_product_id": "custom_offer_level10",
         "apple_product_id": "custom_offer_level10", "vip_exp": 50, "product_id": 9001,
         "product_limit_cnt": 1, "product_type": 5, "product_display_type": 0,
         "display_start_date": "2024-01-01 00:00:00", "display_end_date": "2099-12-31 23:59:59"},
        {"id": 9002, "google_product_id": "custom_offer_level20",
         "apple_product_id": "custom_offer_level20", "vip_exp": 100, "product_id": 9002,
         "product_limit_cnt": 1, "product_type": 5, "product_display_type": 0,
         "display_start_date": "2024-01-01 00:00:00", "display_end_date": "2099-12-31 23:59:59"}])
    merge_rows("cash_package.json", [
        {"id": 9001, "package_product_id": 9001, "reward_type": 5, "reward_id": 0, "reward_cnt": 300},
        {"id": 9002, "package_product_id": 9001, "reward_type": 2, "reward_id": 0, "reward_cnt": 20000},
        {"id": 9003, "package_product_id": 9002, "reward_type": 5, "reward_id": 0, "reward_cnt": 800},
        {"id": 9004, "package_product_id": 9002, "reward_type": 6, "reward_id": 503, "reward_cnt": 1}])


TEXTS = {
    "common_charge2": ("Top up", "충전", "チャージ", "充值", "儲值"),
    "txt_level": ("VIP ", "VIP ", "VIP ", "VIP ", "VIP "),
    "txt_vip_level_needexp_msg": ("{0} more EXP to VIP {1}", "VIP {1}까지 {0} EXP",
                                  "VIP {1}まであと{0} EXP", "距VIP {1}还需{0}经验",
                                  "距VIP {1}還需{0}經驗"),
    "txt_viplevel_buff": ("VIP {0} benefits", "VIP {0} 혜택", "VIP {0} 特典", "VIP {0} 特权",
                          "VIP {0} 特權"),
    # Shown beside every level, the player's own included: it says where the level starts.
    "txt_vip_level_exp_msg": ("VIP {1} starts at {0} VIP EXP", "VIP {1}: VIP EXP {0}부터",
                              "VIP {1}: VIP EXP {0}から", "VIP {1}：VIP经验{0}起",
                              "VIP {1}：VIP經驗{0}起"),
    "txt_viplevel_gift": ("VIP {0} gift", "VIP {0} 선물", "VIP {0} ギフト", "VIP {0} 礼物",
                          "VIP {0} 禮物"),
    "txt_cash_duration_dec": ("Every day: {0} x{1}", "매일 {0} x{1}", "毎日 {0} x{1}",
                              "每天 {0} x{1}", "每天 {0} x{1}"),
    "common_sapphire": ("Sapphires", "사파이어", "サファイア", "蓝宝石", "藍寶石"),
    "common_coin": ("Coins", "코인", "コイン", "金币", "金幣"),
    "common_princess_coin": ("Princess coins", "프린세스 코인", "プリンセスコイン", "公主币",
                             "公主幣"),
    "common_heart": ("Hearts", "하트", "ハート", "爱心", "愛心"),
    "txt_stage_clear_count_charge": ("+{0} stage play recharge(s)", "스테이지 충전 +{0}회",
                                     "ステージ回数チャージ+{0}回", "关卡次数充值+{0}次",
                                     "關卡次數儲值+{0}次"),
    "txt_stage_clear_count_freecharge": ("{0} free stage recharge(s)", "무료 스테이지 충전 {0}회",
                                         "無料ステージチャージ{0}回", "免费关卡充值{0}次",
                                         "免費關卡儲值{0}次"),
    "txt_sub_stage_clear_count_charge": ("+{0} side-stage recharge(s)", "서브 스테이지 충전 +{0}회",
                                         "サブステージチャージ+{0}回", "支线关卡充值+{0}次",
                                         "支線關卡儲值+{0}次"),
    "txt_sub_stage_clear_count_freecharge": ("{0} free side-stage recharge(s)",
                                             "무료 서브 스테이지 충전 {0}회",
                                             "無料サブステージチャージ{0}回",
                                             "免费支线关卡充值{0}次", "免費支線關卡儲值{0}次"),
    "txt_vip_buff_chargeheart_count": ("+{0} heart pack(s) a day", "하트 구매 +{0}회",
                                       "ハート購入+{0}回", "爱心购买+{0}次", "愛心購買+{0}次"),
    "txt_vip_buff_heart_count": ("+{0} maximum hearts", "최대 하트 +{0}", "最大ハート+{0}",
                                 "爱心上限+{0}", "愛心上限+{0}"),
    "txt_vip_buff_chargecoin_count": ("+{0} coin pack(s) a day", "코인 구매 +{0}회",
                                      "コイン購入+{0}回", "金币购买+{0}次", "金幣購買+{0}次"),
    "txt_vip_buff_add_attd_count": ("+{0} make-up attendance day(s)", "보충 출석 +{0}일",
                                    "補充出席+{0}日", "补签+{0}天", "補簽+{0}天"),
    "txt_vip_buff_academy_research_count": ("+{0} academy research", "아카데미 연구 +{0}",
                                            "アカデミー研究+{0}", "学院研究+{0}", "學院研究+{0}"),
    "txt_vip_buff_academy_ticket_buy_count": ("+{0} academy ticket purchase(s)",
                                              "아카데미 티켓 구매 +{0}회",
                                              "アカデミーチケット購入+{0}回",
                                              "学院门票购买+{0}次", "學院門票購買+{0}次"),
    "txt_viplevel_reward_title": ("VIP {0} rewards", "VIP {0} 보상", "VIP {0} 報酬",
                                  "VIP {0} 奖励", "VIP {0} 獎勵"),
    "common_reward": ("Rewards", "보상", "報酬", "奖励", "獎勵"),
    "new_tier_reward": ("New tier reward", "신규 티어 보상", "新ティア報酬", "新段位奖励",
                        "新段位獎勵"),
    "txt_customoffer_buy_limited": ("Each offer can be bought once.", "각 상품은 한 번만 구매할 수 있어요.",
                                    "各商品は1回のみ購入できます。", "每个商品限购一次。",
                                    "每個商品限購一次。"),
    "msg_youpurchasedallitems": ("You bought every offer!", "모든 상품을 구매했어요!",
                                 "すべての商品を購入しました!", "已购买全部商品!",
                                 "已購買全部商品!"),
    "txt_free": ("Free", "무료", "無料", "免费", "免費"),
    "txt_product_limit": ("Limit ", "구매 제한 ", "購入制限 ", "限购 ", "限購 "),
    "customoffer_name_1": ("Level 10 bundle", "레벨 10 패키지", "レベル10パック", "10级礼包",
                           "10級禮包"),
    "customoffer_txt_1": ("300 sapphires and 20,000 coins", "사파이어 300개와 코인 20,000개",
                          "サファイア300個とコイン20,000枚", "300蓝宝石与20,000金币",
                          "300藍寶石與20,000金幣"),
    "customoffer_name_2": ("Level 20 bundle", "레벨 20 패키지", "レベル20パック", "20级礼包",
                           "20級禮包"),
    "customoffer_txt_2": ("800 sapphires and a top", "사파이어 800개와 상의", "サファイア800個とトップス",
                          "800蓝宝石与一件上衣", "800藍寶石與一件上衣"),
}


# The offers' products as the store sells them and as the stand-in grants them (the same
# contents as their package rows).
OFFER_PRODUCTS = [
    (9001, "custom_offer_level10", "Level 10 bundle", "$2.99", 2990000, 50,
     [(5, 0, 300), (2, 0, 20000)]),
    (9002, "custom_offer_level20", "Level 20 bundle", "$6.99", 6990000, 100,
     [(5, 0, 800), (6, 503, 1)]),
]


def merge_server_rows(name, rows, key):
    path = os.path.join(ROOT, "Server", name)
    with open(path, encoding="utf-8") as source:
        table = json.load(source)
    held = {row[key] for row in table}
    table.extend(row for row in rows if row[key] not in held)
    with open(path, "w", encoding="utf-8") as out:
        json.dump(table, out, ensure_ascii=False, indent=1)


def offer_catalogues():
    merge_server_rows("store_catalogue.json", [
        {"id": store, "title": title, "price": price, "price_micros": micros, "currency": "USD"}
        for _, store, title, price, micros, _, _ in OFFER_PRODUCTS], "id")
    merge_server_rows("inapp_products.json", [
        {"id": i, "store_product_id": store, "product_type": 5, "product_id": i,
         "product_limit_cnt": 1, "vip_exp": vip, "duration_days": 0,
         "grants": [{"reward_type": t, "reward_id": r, "reward_cnt": n} for t, r, n in grants]}
        for i, store, _, _, _, vip, grants in OFFER_PRODUCTS], "id")


def texts():
    add_texts(TEXTS)


if __name__ == "__main__":
    pictures()
    vip_tables()
    offer_tables()
    offer_catalogues()
    texts()
