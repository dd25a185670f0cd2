#!/usr/bin/env python3
"""Generates the shops' sample pictures, table rows and texts.

Pictures are flat shapes under content/: the lucky-shop product pictures (Image/Event_Gacha/) and
the icons of the mileage, ticket and raffle items (Icon_Other/). The tables get the lucky shop's
list order, products, pictures and limited wears, and the items the draws collect; the language
table the shops' texts. The draw rows themselves are lucky_shop.json, which the stand-in's
catalogue (tools/devserver/routes/shop.cpp) mirrors. Rows and texts already present are kept.

Run from anywhere: python3 tools/shop_content.py
"""

import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from dressroom_content import Canvas, rgb  # noqa: E402
from missions_content import CLIENT, STATIC, merge_rows  # noqa: E402
import missions_content  # noqa: E402


def product_picture(name, back, stripe, mark):
    c = Canvas(520, 480)
    c.rect(0, 0, 520, 480, rgb(back))
    for y in range(0, 480, 48):
        c.rect(0, y, 520, y + 16, rgb(stripe))
    c.ellipse(260, 240, 150, 150, rgb(mark))
    c.ellipse(260, 240, 90, 90, rgb("ffffff"))
    c.save(name)


def ticket(name, fill):
    c = Canvas(64, 64)
    c.rect(6, 16, 58, 48, rgb(fill))
    c.ellipse(6, 32, 8, 8, rgb("ffffff"))
    c.ellipse(58, 32, 8, 8, rgb("ffffff"))
    c.rect(40, 18, 42, 46, rgb("ffffff"))
    c.save(name)


def pictures():
    product_picture("Image/Event_Gacha/gacha_10_1", "fde2ea", "f7c6d6", "e8789c")
    product_picture("Image/Event_Gacha/gacha_10_2", "fde2ea", "f2b3c8", "b65f8c")
    product_picture("Image/Event_Gacha/gacha_20_1", "fff3d6", "ffe2a3", "e0a423")
    product_picture("Image/Event_Gacha/gacha_30_1", "e3efff", "c7dcff", "5a8dff")
    product_picture("Image/Event_Gacha/gacha_70_1", "fff6c9", "ffe98a", "d9a400")
    product_picture("Image/Event_Gacha/gacha_100_1", "e6f7ec", "c4ebd2", "3fae6a")
    product_picture("Image/Event_Gacha/gacha_200_1", "f1e6ff", "dcc7ff", "8a5cd6")
    ticket("Icon_Other/item_29001", "b9a6ff")
    ticket("Icon_Other/item_29002", "ff9fb8")
    ticket("Icon_Other/item_29003", "9fc8ff")
    ticket("Icon_Other/item_29013", "ffd35a")


def tables():
    merge_rows("lucky_shop_list_order.json", [
        {"lucky_shop_id": 10, "list_order": 1, "start_date": "2026-01-01 00:00:00",
         "end_date": "2099-12-31 23:59:59", "alltime_shop": 0, "lucky_shop_name": "luckyshop_tab_10"},
        {"lucky_shop_id": 20, "list_order": 2, "start_date": "2026-01-01 00:00:00",
         "end_date": "2099-12-31 23:59:59", "alltime_shop": 0, "lucky_shop_name": "luckyshop_tab_20"},
        {"lucky_shop_id": 30, "list_order": 3, "start_date": "2026-01-01 00:00:00",
         "end_date": "2099-12-31 23:59:59", "alltime_shop": 0, "lucky_shop_name": "luckyshop_tab_30"},
        {"lucky_shop_id": 70, "list_order": 4, "start_date": "2026-01-01 00:00:00",
         "end_date": "2099-12-31 23:59:59", "alltime_shop": 1, "lucky_shop_name": "luckyshop_tab_70"},
        # The two products the lucky-shop tutorial offers, whatever their period: over long ago,
        # so the shop shows them only while that tutorial runs.
        {"lucky_shop_id": 100, "list_order": 5, "start_date": "2020-01-01 00:00:00",
         "end_date": "2020-01-31 23:59:59", "alltime_shop": 1, "lucky_shop_name": "luckyshop_tab_100"},
        {"lucky_shop_id": 200, "list_order": 6, "start_date": "2020-01-01 00:00:00",
         "end_date": "2020-01-31 23:59:59", "alltime_shop": 1, "lucky_shop_name": "luckyshop_tab_200"},
    ], key="lucky_shop_id", folder=CLIENT)

    def product(pid):
        return {"product_id": pid, "ticket_id": 0, "lucky_shop_phrase": "luckyshop_phrase_%d" % pid,
                "category_language_id": "", "lucky_product_image": "gacha_%d_1" % pid,
                "lucky_product_language_id": "luckyshop_name_%d" % pid,
                "lucky_hold_language_id": "luckyshop_desc_%d" % pid,
                "url_prob_language_id": "luckyshop_prob_url"}
    merge_rows("lucky_shop_product.json", [product(p) for p in (10, 20, 30, 50, 70, 100, 200)],
               key="product_id", folder=CLIENT)
    images = [(10, 1, "gacha_10_1"), (10, 2, "gacha_10_2"), (20, 1, "gacha_20_1"),
              (30, 1, "gacha_30_1"), (70, 1, "gacha_70_1"), (100, 1, "gacha_100_1"),
              (200, 1, "gacha_200_1")]
    merge_rows("lucky_shop_event_img.json",
               [{"lucky_shop_id": s, "img_order": o, "img_name": n} for s, o, n in images],
               key="img_name", folder=CLIENT)
    merge_rows("lucky_shop_wear_list.json",
               [{"lucky_shop_id": 10, "wear_id": w} for w in (501, 502, 503, 504, 601, 701)],
               key="wear_id", folder=CLIENT)
    # Their single draws, as the stand-in's catalogue sells them: 100 like the garden draw for
    # 30 sapphires, 200 like the coin draw for 5,000 coins; the tutorial's own draw is row 1.
    def draw(rid, kind, cost_type, cost):
        return {"id": rid, "type": kind, "product_id": rid, "ticket_id": 0, "cost_type": cost_type,
                "cost": cost, "cnt": 1, "free_pick_yn": "N", "free_pick_delay": 0,
                "free_pick_max_cnt": 0, "hold_pick_yn": "N", "hold_pick_ticket_id": 0,
                "dc_start_time": "", "dc_end_time": "", "dc_rate": 0, "ticket_type": 1,
                "mileage_cnt": 0, "mileage_id": 0, "free_pick_item_cnt": 0, "free_pick_item_id": 0}
    # The tutorial's draw hands out a wear from the stand-in's pool, so it is a wear draw.
    tutorial = dict(draw(1, 1, 3, 300), free_pick_yn="Y", free_pick_delay=86400,
                    free_pick_max_cnt=1, mileage_cnt=1)
    merge_rows("lucky_shop.json", [tutorial, draw(100, 2, 3, 30), draw(200, 1, 1, 5000)])
    merge_rows("item_table.json",
               [{"id": i, "return_coin": 0, "type": 1} for i in (29001, 29002, 29003, 29013)])
    merge_rows("item_uidata.json",
               [{"id": i, "large_image": "item_%d" % i, "middle_image": "item_%d" % i,
                 "icon_image": "item_%d" % i, "type_text": "item_type_material"}
                for i in (29001, 29002, 29003, 29013)], folder=CLIENT)


TEXTS = {
    "luckyshop_tab_10": ("Garden", "가든", "ガーデン", "花园", "花園"),
    "luckyshop_tab_20": ("Coins", "코인", "コイン", "金币", "金幣"),
    "luckyshop_tab_30": ("Tickets", "티켓", "チケット", "券", "券"),
    "luckyshop_tab_70": ("Prize", "경품", "景品", "奖品", "獎品"),
    "luckyshop_name_10": ("Garden party draw", "가든 파티 뽑기", "ガーデンパーティーガチャ", "花园派对抽奖", "花園派對抽獎"),
    "luckyshop_desc_10": ("Spring wears, a mileage stamp with every pick.", "봄 의상, 뽑을 때마다 마일리지.",
                          "春の衣装、毎回マイレージ付き。", "春季服装，每抽送积分。", "春季服裝，每抽送積分。"),
    "luckyshop_name_20": ("Coin draw", "코인 뽑기", "コインガチャ", "金币抽奖", "金幣抽獎"),
    "luckyshop_desc_20": ("Everyday wears for coins.", "코인으로 데일리 의상.", "コインで普段着。",
                          "用金币抽日常服装。", "用金幣抽日常服裝。"),
    "luckyshop_name_30": ("Material draw", "재료 뽑기", "素材ガチャ", "材料抽奖", "材料抽獎"),
    "luckyshop_desc_30": ("Materials, for tickets only.", "티켓 전용 재료.", "チケット専用の素材。",
                          "仅限券的材料。", "僅限券的材料。"),
    "luckyshop_name_50": ("Limited draw", "한정 뽑기", "限定ガチャ", "限定抽奖", "限定抽獎"),
    "luckyshop_desc_50": ("A limited pool each season.", "시즌마다 한정 풀.", "シーズンごとの限定。",
                          "每季限定。", "每季限定。"),
    "luckyshop_name_70": ("Prize draw", "경품 뽑기", "景品ガチャ", "奖品抽奖", "獎品抽獎"),
    "luckyshop_desc_70": ("Win a raffle ticket for a real prize.", "실물 경품 응모권을 노려보세요.",
                          "景品の応募券が当たる。", "赢取实物奖品抽奖券。", "贏取實物獎品抽獎券。"),
    "luckyshop_phrase_70": ("Ends in", "종료까지", "終了まで", "距结束", "距結束"),
    "luckyshop_tab_100": ("First", "첫 뽑기", "はじめて", "首抽", "首抽"),
    "luckyshop_tab_200": ("Coins", "코인", "コイン", "金币", "金幣"),
    "luckyshop_name_100": ("Your first draw", "첫 번째 뽑기", "はじめてのガチャ", "你的首次抽奖", "你的首次抽獎"),
    "luckyshop_desc_100": ("A wear to start your closet.", "옷장을 채울 첫 의상.", "クローゼット最初の一着。",
                           "衣柜的第一件服装。", "衣櫃的第一件服裝。"),
    "luckyshop_phrase_100": ("Welcome draw", "환영 뽑기", "ウェルカムガチャ", "欢迎抽奖", "歡迎抽獎"),
    "luckyshop_name_200": ("Coin draw", "코인 뽑기", "コインガチャ", "金币抽奖", "金幣抽獎"),
    "luckyshop_desc_200": ("Everyday wears for coins.", "코인으로 데일리 의상.", "コインで普段着。",
                           "用金币抽日常服装。", "用金幣抽日常服裝。"),
    "luckyshop_phrase_200": ("Welcome draw", "환영 뽑기", "ウェルカムガチャ", "欢迎抽奖", "歡迎抽獎"),
    "luckyshop_prob_url": ("https://example.invalid/prob", "https://example.invalid/prob",
                           "https://example.invalid/prob", "https://example.invalid/prob",
                           "https://example.invalid/prob"),
    "luckyshop_cnt_01": ("Draw", "뽑기", "ガチャ", "抽奖", "抽獎"),
    "luckyshop_free": ("Free", "무료", "無料", "免费", "免費"),
    "content_name_mileageshop_name": ("Mileage", "마일리지", "マイレージ", "积分", "積分"),
    "txt_luckyshop_getwearlist": ("Wears", "의상 목록", "衣装一覧", "服装列表", "服裝列表"),
    "txt_luckyshop_prob_check": ("Odds", "확률", "確率", "概率", "機率"),
    "luckyshop_result_title": ("Results", "결과", "結果", "结果", "結果"),
    "luckyshop_result_again": ("Again", "다시 뽑기", "もう一度", "再抽一次", "再抽一次"),
    "luckyshop_has_mileage": ("Mileage held", "보유 마일리지", "所持マイレージ", "持有积分", "持有積分"),
    "luckyshop_gain_mileage": ("Mileage gained", "획득 마일리지", "獲得マイレージ", "获得积分", "獲得積分"),
    "gacha_confirm_popup_msg_coin": ("Draw for {0} coins?", "{0} 코인으로 뽑을까요?", "{0}コインで引きますか?",
                                     "用{0}金币抽奖?", "用{0}金幣抽獎?"),
    "gacha_confirm_popup_msg_ticket": ("Use tickets for {0} draw(s)?", "티켓으로 {0}회 뽑을까요?",
                                       "チケットで{0}回引きますか?", "用券抽{0}次?", "用券抽{0}次?"),
    "common_complete_buying": ("Purchase complete", "구매 완료", "購入完了", "购买完成", "購買完成"),
    "common_buying": ("Buy", "구매", "購入", "购买", "購買"),
    "sapphire_distinction_text": ("Pay with which sapphires?", "어떤 사파이어로 구매할까요?",
                                  "どのサファイアで支払いますか?", "用哪种蓝宝石支付?", "用哪種藍寶石支付?"),
    "free_sapphire_buy": ("Free sapphires", "무료 사파이어", "無料サファイア", "免费蓝宝石", "免費藍寶石"),
    "cash_sapphire_buy": ("Paid sapphires", "유료 사파이어", "有料サファイア", "付费蓝宝石", "付費藍寶石"),
    "toast_exhausted": ("Sold out", "매진", "完売", "已售罄", "已售罄"),
    "toast_undercount": ("Not enough picks left", "남은 수량 부족", "残りが足りません", "剩余数量不足", "剩餘數量不足"),
    "item_name_29001": ("Garden mileage", "가든 마일리지", "ガーデンマイレージ", "花园积分", "花園積分"),
    "item_name_29002": ("Garden ticket", "가든 티켓", "ガーデンチケット", "花园券", "花園券"),
    "item_name_29003": ("Material ticket", "재료 티켓", "素材チケット", "材料券", "材料券"),
    "item_name_29013": ("Gold ticket", "골드 티켓", "ゴールドチケット", "金券", "金券"),
}


# As the table files stand: they end at the closing bracket.
WRITTEN = [os.path.join(STATIC, name) for name in ("item_table.json", "lucky_shop.json")] + [
    os.path.join(CLIENT, name) for name in (
        "item_uidata.json", "lucky_shop_list_order.json", "lucky_shop_product.json",
        "lucky_shop_event_img.json", "lucky_shop_wear_list.json")]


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
