#!/usr/bin/env python3
"""Generates the currency shop's and the top-ups' sample rows, picture and texts.

The shop table (shop.json) gets a row or two for each of the six shops, which the stand-in's
catalogue (tools/devserver/routes/shop.cpp, kShopRows) mirrors; the coin top-up its row 1; the
items the potato-chip shop is paid in; the lucky shop's reward list its wear categories; the
lobby's bottom menu its entry; the language table the texts of the shop page, its popups, the
top-ups and the raffle address.
Rows and texts already present are kept.

Run from anywhere: python3 tools/currency_shop_content.py
"""

import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from dressroom_content import Canvas, rgb  # noqa: E402
from missions_content import CLIENT, STATIC, merge_rows  # noqa: E402
import missions_content  # noqa: E402
from shop_content import trim  # noqa: E402


def stamp(name):
    c = Canvas(64, 64)
    c.ellipse(32, 32, 28, 28, rgb("9ad0b5"))
    c.ellipse(32, 32, 18, 18, rgb("ffffff"))
    c.ellipse(32, 32, 10, 10, rgb("4f9e7a"))
    c.save(name)


def chip(name):
    c = Canvas(64, 64)
    c.ellipse(32, 32, 28, 24, rgb("f2c14e"))
    c.ellipse(24, 26, 5, 4, rgb("e09a2b"))
    c.ellipse(40, 38, 6, 4, rgb("e09a2b"))
    c.save(name)


SHOP_ROWS = [
    # id, exhibit_type, pay_type, amount, product_type, product_id
    (1, 1, 0, 500, 1, 501),
    (2, 4, 3, 120, 1, 502),
    (3, 1, 0, 800, 1, 702),
    (4, 1, 2, 30, 1, 703),
    (5, 2, 2001, 10, 1, 504),
    (6, 3, 11000, 5, 1, 503),
    (7, 5, 3, 50, 0, 4001),
    (8, 6, 0, 89, 1, 601),
    (9, 4, 1, 150, 1, 701),
]


def tables():
    merge_rows("shop.json", [
        {"id": i, "exhibit_type": e, "pay_type": p, "amount": a, "product_type": t,
         "product_id": r} for i, e, p, a, t, r in SHOP_ROWS])
    merge_rows("coin_purchase_table.json", [
        {"id": 1, "recharge_cost": 20, "recharge_cost_type": 0, "recharge_quantity": 2000}])
    # The mileage shop is paid in a mileage item the pay types name (2001), the chip shop in chips.
    merge_rows("item_table.json", [{"id": i, "return_coin": 0, "type": 1} for i in (2001, 11000)])
    merge_rows("item_uidata.json", [
        {"id": i, "large_image": "item_%d" % i, "middle_image": "item_%d" % i,
         "icon_image": "item_%d" % i, "type_text": "item_type_material"} for i in (2001, 11000)],
        folder=CLIENT)
    # The shop category of the lobby's bottom menu gains the currency shop after the vending page.
    merge_rows("bottom_menu.json", [
        {"id": 21, "contents_type": 24, "category": 3, "category_sub": 4,
         "icon_image": "icon_menu_shop", "menu_language_id": "content_name_shop",
         "menu_lock": False}], folder=CLIENT)
    merge_rows("lucky_shop_wear_list_get.json", [
        {"lucky_wear_category": c, "lucky_shop_id": 10, "wear_id": w}
        for c, w in ((1, 501), (1, 502), (1, 504), (2, 503), (2, 601), (2, 701))],
        key="wear_id", folder=CLIENT)


TEXTS = {
    "chipshop_name": ("Chip shop", "칩 상점", "チップショップ", "薯片商店", "薯片商店"),
    "content_name_fahsionacademy_shop": ("Academy shop", "아카데미 상점", "アカデミーショップ",
                                         "学院商店", "學院商店"),
    "common_brandshop_message": ("Real pieces from our partner brands.", "파트너 브랜드의 실제 상품.",
                                 "パートナーブランドの実物です。", "合作品牌的真实商品。", "合作品牌的真實商品。"),
    "common_buying2": ("Purchase", "구매하기", "購入する", "购买", "購買"),
    "toast_lack_money": ("Not enough to pay.", "재화가 부족합니다.", "支払いが足りません。", "货币不足。", "貨幣不足。"),
    "txt_good_error": ("Not enough", "부족", "不足", "不足", "不足"),
    "count_select_title": ("How many?", "수량 선택", "数量選択", "选择数量", "選擇數量"),
    "change_count_select_desc": ("Tickets to use", "사용할 티켓 수", "使うチケット数", "使用券数", "使用券數"),
    "txt_craft_item_check": ("One design at a time.", "도안은 하나씩 구매할 수 있어요.",
                             "デザインは一つずつです。", "设计图一次只能买一张。", "設計圖一次只能買一張。"),
    "common_coincharge": ("Coin top-up", "코인 충전", "コインチャージ", "金币充值", "金幣儲值"),
    "common_heartcharge": ("Heart top-up", "하트 충전", "ハートチャージ", "爱心充值", "愛心儲值"),
    "common_charge_des2": ("{0} left today", "오늘 {0}회 남음", "本日あと{0}回", "今日剩余{0}次", "今日剩餘{0}次"),
    "common_charge_des3": ("More top-ups come with VIP levels.", "VIP 레벨이 오르면 충전 횟수가 늘어요.",
                           "VIPレベルで回数が増えます。", "VIP等级越高次数越多。", "VIP等級越高次數越多。"),
    "common_coincharge_complete": ("Coins added.", "코인이 충전되었어요.", "コインをチャージしました。",
                                   "金币已充值。", "金幣已儲值。"),
    "common_heartcharge_complete": ("Hearts added.", "하트가 충전되었어요.", "ハートをチャージしました。",
                                    "爱心已充值。", "愛心已儲值。"),
    "charging_cost": ("Top up", "충전", "チャージ", "充值", "儲值"),
    "dice_event_popup_lack_title": ("Need more?", "부족하신가요?", "足りませんか?", "不够吗?", "不夠嗎?"),
    "dice_event_buy_wealth_1": ("Quiz plays added.", "퀴즈 횟수가 추가되었어요.", "クイズ回数を追加しました。",
                                "已增加答题次数。", "已增加答題次數。"),
    "advertisement_show_ad": ("Watch an ad", "광고 보기", "広告を見る", "观看广告", "觀看廣告"),
    "advertisement_wealth_msg": ("Watch an ad for a top-up.", "광고를 보고 충전하세요.",
                                 "広告を見てチャージ。", "观看广告即可充值。", "觀看廣告即可儲值。"),
    "advertisement_workshop_msg": ("Watch an ad to save {0} hours.", "광고를 보고 {0}시간 단축하세요.",
                                   "広告で{0}時間短縮。", "观看广告缩短{0}小时。", "觀看廣告縮短{0}小時。"),
    "advertisement_show_ad_count": ("Watched {0}/{1}", "시청 {0}/{1}", "視聴 {0}/{1}", "已观看 {0}/{1}",
                                    "已觀看 {0}/{1}"),
    "product_delivery_address_gacha_1": ("You won a gold ticket!", "골드 티켓에 당첨되었어요!",
                                         "ゴールドチケットが当たりました!", "你赢得了金券!", "你贏得了金券!"),
    "product_delivery_address_gacha_2": ("Tell us where to send your prize.", "경품을 받을 주소를 알려주세요.",
                                         "賞品の送り先を教えてください。", "请告诉我们奖品的收货地址。",
                                         "請告訴我們獎品的收貨地址。"),
    "product_delivery_address_popup_button_1": ("Enter address", "주소 입력", "住所を入力", "填写地址", "填寫地址"),
    "product_delivery_address_popup_button_2": ("Ask support", "문의하기", "問い合わせ", "联系客服", "聯絡客服"),
    "lucky_prob_guide": ("Chances among the picks still in the pool.", "남은 상품 중 확률입니다.",
                         "残りの景品の中での確率です。", "剩余奖品中的概率。", "剩餘獎品中的機率。"),
    "lucky_already_gain": ("Already won", "획득 완료", "獲得済み", "已获得", "已獲得"),
    "content_name_diary_2": ("Diary", "다이어리", "ダイアリー", "日记", "日記"),
    "content_name_magazine": ("Magazine", "매거진", "マガジン", "杂志", "雜誌"),
    "item_name_2001": ("Style stamp", "스타일 스탬프", "スタイルスタンプ", "时尚印章", "時尚印章"),
    "item_name_11000": ("Potato chip", "감자칩", "ポテトチップ", "薯片", "薯片"),
    "lucky_wear_cartegory_name_1": ("Tops", "상의", "トップス", "上衣", "上衣"),
    "lucky_wear_cartegory_name_2": ("Everything else", "그 외", "その他", "其他", "其他"),
}


WRITTEN = [os.path.join(STATIC, name) for name in (
    "shop.json", "coin_purchase_table.json", "item_table.json")] + [
    os.path.join(CLIENT, name) for name in ("item_uidata.json", "lucky_shop_wear_list_get.json",
                                            "bottom_menu.json")]


if __name__ == "__main__":
    chip("Icon_Other/item_11000")
    stamp("Icon_Other/item_2001")
    tables()
    missions_content.TEXTS = TEXTS
    missions_content.texts()
    trim(WRITTEN)
