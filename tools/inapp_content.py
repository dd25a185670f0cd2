#!/usr/bin/env python3
"""Generates the in-app shop's sample rows, store catalogues, pictures and texts.

The client's tables (product_map.json, cash_shop.json, cash_package.json, cash_product.json,
cash_duration_product.json) get the products of the in-app shop's tabs; the platform store's
stand-in its catalogue (content/Server/store_catalogue.json: each paid product's store id, title
and price); the stand-in server its own catalogue of what each product grants
(content/Server/inapp_products.json), which tests hold against the client's tables. Rows and texts
already present are kept.

Run from anywhere: python3 tools/inapp_content.py
"""

import json
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from dressroom_content import Canvas, rgb  # noqa: E402
from missions_content import CLIENT, ROOT, STATIC, merge_rows  # noqa: E402
import missions_content  # noqa: E402
from shop_content import trim  # noqa: E402

SERVER = os.path.join(ROOT, "Server")

# id, store id, vip exp, content product id, limit, type, display type, title, price, micros
PRODUCTS = [
    (1001, "sapphire_small", 10, 1, 0, 1, 0, "60 sapphires", "$0.99", 990000),
    (1002, "sapphire_medium", 50, 2, 0, 1, 0, "330 sapphires", "$4.99", 4990000),
    (2001, "package_event_starter", 100, 201, 1, 2, 1, "Starter package", "$1.99", 1990000),
    (2101, "package_daily", 30, 211, 1, 5, 0, "Daily package", "$0.99", 990000),
    (2102, "", 0, 212, 1, 8, 0, "", "", 0),
    (2103, "package_weekly", 60, 213, 2, 6, 0, "Weekly package", "$2.99", 2990000),
    (2104, "package_monthly", 120, 214, 1, 7, 0, "Monthly package", "$9.99", 9990000),
    (2105, "", 0, 215, 1, 10, 0, "", "", 0),
    (2201, "dress_package_1", 80, 221, 1, 2, 0, "Garden dress set", "$3.99", 3990000),
    (2202, "dress_package_2", 80, 222, 1, 2, 0, "City dress set", "$3.99", 3990000),
    (3001, "monthly_pass", 150, 301, 0, 3, 0, "Monthly pass", "$4.99", 4990000),
    (4001, "season_pass_premium", 100, 401, 0, 4, 0, "Season pass", "$9.99", 9990000),
]

# cash_shop: id, menu, slot, product map id, icon, name key, text key, price grade, sale
SHOP = [
    (2, 3, 2, 1002, "icon_inapp_sapphire_2", "cash_name_2", "cash_txt_2", 2, 1),
    (11, 1, 1, 2001, "icon_inapp_package_event", "cash_name_11", "cash_txt_11", 1, 0),
    (21, 4, 1, 2101, "icon_inapp_package_daily", "cash_name_21", "cash_txt_21", 1, 0),
    (22, 4, 2, 2102, "icon_inapp_package_free", "cash_name_22", "cash_txt_22", 1, 0),
    (23, 4, 3, 2103, "icon_inapp_package_weekly", "cash_name_23", "cash_txt_23", 2, 0),
    (24, 4, 4, 2104, "icon_inapp_package_monthly", "cash_name_24", "cash_txt_24", 3, 0),
    (25, 4, 5, 2105, "icon_inapp_package_free", "cash_name_25", "cash_txt_25", 1, 0),
    (31, 5, 1, 2201, "icon_inapp_dress_1", "cash_name_31", "cash_txt_31", 2, 0),
    (32, 5, 2, 2202, "icon_inapp_dress_2", "cash_name_32", "cash_txt_32", 2, 1),
    (41, 2, 1, 3001, "icon_inapp_monthly", "cash_name_41", "cash_txt_41", 2, 0),
]

# cash_package: id, package product id, reward code, reward id, count
PACKAGES = [
    (1, 201, 5, 0, 300), (2, 201, 2, 0, 5000), (3, 201, 6, 503, 1),
    (11, 211, 5, 0, 60), (12, 211, 3, 0, 10),
    (21, 212, 2, 0, 500), (22, 212, 11, 29002, 1),
    (31, 213, 5, 0, 150), (32, 213, 11, 29003, 5),
    (41, 214, 5, 0, 600), (42, 214, 4, 0, 30), (43, 214, 8, 0, 20),
    (51, 215, 1, 0, 20), (52, 215, 3, 0, 5),
    (61, 221, 6, 601, 1), (62, 221, 6, 701, 1),
    (71, 222, 6, 702, 1), (72, 222, 6, 703, 1), (73, 222, 2, 0, 1000),
]

SAPPHIRES = [(2, 300, 30)]
# The duration product is matched by the cash-shop row's product-map id.
DURATIONS = [(1, 3001, 30, 5, 300, 0)]


def gem_box(name, back, gem):
    c = Canvas(96, 96)
    c.rect(4, 4, 92, 92, rgb(back))
    for y in range(20, 78):
        half = (y - 20) if y < 40 else (78 - y) * 22 // 38
        c.rect(48 - half, y, 48 + half, y + 1, rgb(gem))
    c.save(name)


def gift_box(name, box, ribbon):
    c = Canvas(96, 96)
    c.rect(12, 34, 84, 88, rgb(box))
    c.rect(8, 24, 88, 38, rgb(box))
    c.rect(42, 24, 54, 88, rgb(ribbon))
    c.ellipse(38, 18, 10, 7, rgb(ribbon))
    c.ellipse(58, 18, 10, 7, rgb(ribbon))
    c.save(name)


def dress(name, back, cloth):
    c = Canvas(96, 96)
    c.rect(4, 4, 92, 92, rgb(back))
    c.rect(38, 14, 58, 36, rgb(cloth))
    for y in range(36, 86):
        half = 10 + (y - 36) * 22 // 50
        c.rect(48 - half, y, 48 + half, y + 1, rgb(cloth))
    c.save(name)


# Three by five cells per digit.
DIGITS = [
    ["###", "#.#", "#.#", "#.#", "###"], [".#.", "##.", ".#.", ".#.", "###"],
    ["###", "..#", "###", "#..", "###"], ["###", "..#", "###", "..#", "###"],
    ["#.#", "#.#", "###", "..#", "..#"], ["###", "#..", "###", "..#", "###"],
]


def pictures():
    gem_box("Icon_Other/icon_sapphire_01", "e3f0ff", "5aa9ff")
    gem_box("Icon_Other/icon_inapp_sapphire_2", "d9e8ff", "2f7fe0")
    gift_box("Icon_Other/icon_inapp_package_event", "ff9fb8", "ffffff")
    gift_box("Icon_Other/icon_inapp_package_daily", "ffd35a", "e0a423")
    gift_box("Icon_Other/icon_inapp_package_free", "9ad0b5", "4f9e7a")
    gift_box("Icon_Other/icon_inapp_package_weekly", "9fc8ff", "3f78c8")
    gift_box("Icon_Other/icon_inapp_package_monthly", "b9a6ff", "6a4fd0")
    gift_box("Icon_Other/icon_inapp_monthly", "f2c14e", "b07a10")
    gift_box("Icon_Other/common_hud_inapp_sapphire_icon", "d9e8ff", "2f7fe0")
    dress("Icon_Other/Icon_Inapp/icon_inapp_dress_1", "e9f7ef", "4f9e7a")
    dress("Icon_Other/Icon_Inapp/icon_inapp_dress_2", "f4eefc", "8a64c8")
    for level in range(6):
        c = Canvas(64, 64)
        c.ellipse(32, 32, 30, 30, rgb("f2c14e"))
        c.ellipse(32, 32, 22, 22, rgb("fff3c4"))
        # The level's digit on the face, so the badge says which level it is.
        for row, bits in enumerate(DIGITS[level]):
            for col, bit in enumerate(bits):
                if bit == "#":
                    c.rect(23 + col * 6, 17 + row * 6, 29 + col * 6, 23 + row * 6, rgb("b07a10"))
        c.save("Icon_Other/vip_rank_%d_icon" % level)


def tables():
    merge_rows("product_map.json", [
        {"id": i, "google_product_id": s, "apple_product_id": s, "vip_exp": v, "product_id": p,
         "product_limit_cnt": lim, "product_type": t, "product_display_type": d,
         "display_start_date": "2024-01-01 00:00:00", "display_end_date": "2099-12-31 23:59:59"}
        for i, s, v, p, lim, t, d, _, _, _ in PRODUCTS])
    merge_rows("cash_shop.json", [
        {"id": i, "menu_id": m, "slot_number": n, "product_id": p, "product_id_first": 0,
         "product_id_date": 0, "icon_image": icon, "name_language_id": name,
         "txt_language_id": txt, "price_grade": g, "is_sale": sale}
        for i, m, n, p, icon, name, txt, g, sale in SHOP], folder=CLIENT)
    merge_rows("cash_package.json", [
        {"id": i, "package_product_id": p, "reward_type": t, "reward_id": r, "reward_cnt": n}
        for i, p, t, r, n in PACKAGES])
    merge_rows("cash_product.json", [
        {"id": i, "reward_sapphire": r, "bonus_sapphire": b} for i, r, b in SAPPHIRES])
    merge_rows("cash_duration_product.json", [
        {"id": i, "product_id": p, "take_cnt": n, "one_time_reward_type": t,
         "one_time_reward_cnt": c, "continuous_reward_id": r}
        for i, p, n, t, c, r in DURATIONS])


def catalogues():
    store = [{"id": s, "title": title, "price": price, "price_micros": micros, "currency": "USD"}
             for _, s, _, _, _, _, _, title, price, micros in PRODUCTS if s]
    with open(os.path.join(SERVER, "store_catalogue.json"), "w", encoding="utf-8") as out:
        json.dump(store, out, ensure_ascii=False, indent=1)
    sapphires = {i: (r, b) for i, r, b in SAPPHIRES}
    sapphires[1] = (60, 0)
    durations = {p: (n, t, c) for _, p, n, t, c, _ in DURATIONS}
    products = []
    for i, s, v, p, lim, t, _, _, _, _ in PRODUCTS:
        grants = [{"reward_type": rt, "reward_id": r, "reward_cnt": n}
                  for _, pp, rt, r, n in PACKAGES if pp == p]
        days = 0
        if t == 1:
            paid, bonus = sapphires[p]
            grants = [{"reward_type": 5, "reward_id": 0, "reward_cnt": paid}]
            if bonus:
                grants.append({"reward_type": 1, "reward_id": 0, "reward_cnt": bonus})
        elif t == 3:
            days, kind, count = durations[i]
            grants = [{"reward_type": kind, "reward_id": 0, "reward_cnt": count}]
        products.append({"id": i, "store_product_id": s, "product_type": t, "product_id": p,
                         "product_limit_cnt": lim, "vip_exp": v, "duration_days": days,
                         "grants": grants})
    with open(os.path.join(SERVER, "inapp_products.json"), "w", encoding="utf-8") as out:
        json.dump(products, out, ensure_ascii=False, indent=1)


TEXTS = {
    "contentname_UIInAppShop": ("Shop", "상점", "ショップ", "商店", "商店"),
    "txt_iap_complete_msg": ("Purchases arrive once the store confirms them.",
                             "결제가 확인되면 상품이 지급됩니다.", "決済の確認後に届きます。",
                             "确认付款后发放商品。", "確認付款後發放商品。"),
    "content_name_event": ("Event", "이벤트", "イベント", "活动", "活動"),
    "txt_iapshop_durationproduct": ("Monthly", "월정액", "月額", "月卡", "月卡"),
    "common_sapphire": ("Sapphires", "사파이어", "サファイア", "蓝宝石", "藍寶石"),
    "content_name_package": ("Packages", "패키지", "パッケージ", "礼包", "禮包"),
    "txt_iapshop_wearproduct": ("Outfits", "의상", "衣装", "服装", "服裝"),
    "txt_iapshop_prop": ("Room", "마이룸", "マイルーム", "房间", "房間"),
    "common_daily": ("Daily", "일간", "デイリー", "每日", "每日"),
    "common_weekly": ("Weekly", "주간", "ウィークリー", "每周", "每週"),
    "common_monthly": ("Monthly", "월간", "マンスリー", "每月", "每月"),
    "txt_free": ("Free", "무료", "無料", "免费", "免費"),
    "common_vip_point": ("VIP points", "VIP 포인트", "VIPポイント", "VIP积分", "VIP積分"),
    "txt_product_limit": ("Limit ", "구매 제한 ", "購入制限 ", "限购 ", "限購 "),
    "common_complete_buying": ("Bought", "구매 완료", "購入済み", "已购买", "已購買"),
    "txt_iap_charge": ("First purchase bonus", "첫 구매 보너스", "初回ボーナス", "首充奖励", "首儲獎勵"),
    "txt_product_date_limit": ("On sale for", "판매 기간", "販売期間", "剩余时间", "剩餘時間"),
    "txt_product_soldout": ("Sold out", "판매 종료", "販売終了", "已售罄", "已售罄"),
    "common_rewardlist": ("Contents", "구성품", "内容", "内容", "內容"),
    "common_free_sapphire": ("Sapphires", "사파이어", "サファイア", "蓝宝石", "藍寶石"),
    "common_inapp_sapphire": ("Paid sapphires", "유료 사파이어", "有償サファイア", "付费蓝宝石",
                              "付費藍寶石"),
    "common_coin": ("Coins", "코인", "コイン", "金币", "金幣"),
    "common_heart": ("Hearts", "하트", "ハート", "爱心", "愛心"),
    "common_princess_coin": ("Princess coins", "프린세스 코인", "プリンセスコイン", "公主币", "公主幣"),
    "common_honor_coin": ("Honor coins", "명예 코인", "名誉コイン", "荣誉币", "榮譽幣"),
    "common_upcycle_coin": ("Upcycle coins", "업사이클 코인", "アップサイクルコイン", "升级再造币",
                            "升級再造幣"),
    "toast_search_0002": ("Nothing matches that search.", "검색 결과가 없어요.", "該当なし。",
                          "没有搜索结果。", "沒有搜尋結果。"),
    "txt_btn_jukebox_sample_play": ("Listen", "미리 듣기", "試聴", "试听", "試聽"),
    "txt_iap_pending": ("The store is still waiting for your payment. It arrives once paid.",
                        "결제 대기 중이에요. 결제가 끝나면 지급됩니다.", "決済待ちです。完了後に届きます。",
                        "正在等待付款，完成后发放。", "正在等待付款，完成後發放。"),
    "txt_iap_restored": ("A purchase that was waiting has arrived.", "대기 중이던 구매 상품이 지급되었어요.",
                         "保留中の購入が届きました。", "等待中的购买已发放。", "等待中的購買已發放。"),
    "txt_iap_failed": ("The store could not complete the purchase.", "결제를 완료하지 못했어요.",
                       "決済を完了できませんでした。", "无法完成购买。", "無法完成購買。"),
    "server_error_9201": ("This product is not on sale.", "판매하지 않는 상품이에요.",
                          "販売していない商品です。", "该商品未在售。", "該商品未販售。"),
    "server_error_9202": ("The store's receipt could not be verified.", "영수증을 확인할 수 없어요.",
                          "レシートを確認できません。", "无法验证收据。", "無法驗證收據。"),
    "server_error_9203": ("The receipt is for another product.", "다른 상품의 영수증이에요.",
                          "別の商品のレシートです。", "收据属于其他商品。", "收據屬於其他商品。"),
    "server_error_9204": ("The receipt belongs to another account.", "다른 계정의 영수증이에요.",
                          "別のアカウントのレシートです。", "收据属于其他账号。", "收據屬於其他帳號。"),
    "server_error_9205": ("This receipt was already used.", "이미 사용된 영수증이에요.",
                          "使用済みのレシートです。", "该收据已使用。", "該收據已使用。"),
    "server_error_9206": ("The purchase limit is reached.", "구매 한도에 도달했어요.",
                          "購入上限です。", "已达购买上限。", "已達購買上限。"),
    "cash_name_1": ("60 sapphires", "사파이어 60개", "サファイア60個", "60蓝宝石", "60藍寶石"),
    "cash_txt_1": ("60 paid sapphires", "유료 사파이어 60개", "有償サファイア60個", "付费蓝宝石60",
                   "付費藍寶石60"),
    "cash_name_2": ("330 sapphires", "사파이어 330개", "サファイア330個", "330蓝宝石", "330藍寶石"),
    "cash_txt_2": ("300 paid and 30 bonus sapphires", "유료 300 + 보너스 30", "有償300+ボーナス30",
                   "付费300+赠送30", "付費300+贈送30"),
    "cash_name_11": ("Starter package", "스타터 패키지", "スターターパック", "新手礼包", "新手禮包"),
    "cash_txt_11": ("300 sapphires, 5,000 coins and a skirt", "사파이어 300, 코인 5,000, 스커트",
                    "サファイア300・コイン5,000・スカート", "蓝宝石300、金币5,000和一条裙子",
                    "藍寶石300、金幣5,000和一條裙子"),
    "cash_name_21": ("Daily package", "일간 패키지", "デイリーパック", "每日礼包", "每日禮包"),
    "cash_txt_21": ("60 sapphires and 10 hearts", "사파이어 60, 하트 10", "サファイア60・ハート10",
                    "蓝宝石60和爱心10", "藍寶石60和愛心10"),
    "cash_name_22": ("Daily gift", "일간 선물", "デイリーギフト", "每日赠礼", "每日贈禮"),
    "cash_txt_22": ("500 coins and a draw ticket", "코인 500, 뽑기 티켓", "コイン500・ガチャチケット",
                    "金币500和抽奖券", "金幣500和抽獎券"),
    "cash_name_23": ("Weekly package", "주간 패키지", "ウィークリーパック", "每周礼包", "每週禮包"),
    "cash_txt_23": ("150 sapphires and 5 item tickets", "사파이어 150, 아이템 티켓 5",
                    "サファイア150・アイテムチケット5", "蓝宝石150和道具券5", "藍寶石150和道具券5"),
    "cash_name_24": ("Monthly package", "월간 패키지", "マンスリーパック", "每月礼包", "每月禮包"),
    "cash_txt_24": ("600 sapphires, princess and honor coins", "사파이어 600, 프린세스·명예 코인",
                    "サファイア600・プリンセス／名誉コイン", "蓝宝石600、公主币和荣誉币",
                    "藍寶石600、公主幣和榮譽幣"),
    "cash_name_25": ("Monthly gift", "월간 선물", "マンスリーギフト", "每月赠礼", "每月贈禮"),
    "cash_txt_25": ("20 sapphires and 5 hearts", "사파이어 20, 하트 5", "サファイア20・ハート5",
                    "蓝宝石20和爱心5", "藍寶石20和愛心5"),
    "cash_name_31": ("Garden dress set", "가든 드레스 세트", "ガーデンドレスセット", "花园裙装套组",
                     "花園裙裝套組"),
    "cash_txt_31": ("Two pieces for the garden", "가든 룩 두 벌", "ガーデン向け2点", "花园两件套",
                    "花園兩件套"),
    "cash_name_32": ("City dress set", "시티 드레스 세트", "シティドレスセット", "都市裙装套组",
                     "都市裙裝套組"),
    "cash_txt_32": ("Two city pieces and 1,000 coins", "시티 룩 두 벌, 코인 1,000",
                    "シティ2点・コイン1,000", "都市两件套和金币1,000", "都市兩件套和金幣1,000"),
    "cash_name_41": ("Monthly pass", "월정액 패스", "月額パス", "月卡", "月卡"),
    "cash_txt_41": ("300 sapphires at once, for 30 days", "즉시 사파이어 300, 30일간",
                    "即時サファイア300・30日間", "立得蓝宝石300，持续30天", "立得藍寶石300，持續30天"),
}


WRITTEN = [os.path.join(STATIC, name) for name in (
    "product_map.json", "cash_package.json", "cash_product.json", "cash_duration_product.json")] + [
    os.path.join(CLIENT, "cash_shop.json"),
    os.path.join(SERVER, "store_catalogue.json"), os.path.join(SERVER, "inapp_products.json")]


if __name__ == "__main__":
    os.makedirs(os.path.join(ROOT, "Icon_Other", "Icon_Inapp"), exist_ok=True)
    pictures()
    tables()
    catalogues()
    missions_content.TEXTS = TEXTS
    missions_content.texts()
    trim(WRITTEN)
