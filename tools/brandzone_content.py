#!/usr/bin/env python3
"""Generates the brand mall's sample brands: their pictures, table rows and texts.

Three brands have a brand home: Maison Rose (17), whose wears, sets and exhibition are the
sample's own, Atelier Lune (18), a home with no shop and no exhibited wear, and the house brand
Studio Vela (8001). Pictures are flat shapes under content/: the brands' logos on their own atlas
(UI/Atlas/BrandZone), the big logos, featured and home banners (Image/Etc/), the home
backgrounds (BG/), the exhibition's product photos (Image/Brand/) and the selection shop's
package icons (Icon_Other/). The designers are wear templates of their own
(Templates/brandzone_templates.json). The free packages of the selection shop are rows of the
client's product tables and of the stand-in's catalogue (Server/inapp_products.json). Rows and
texts already present are kept.

Run from anywhere: python3 tools/brandzone_content.py
"""

import json
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from dressroom_content import Canvas, node, png, rgb  # noqa: E402
from missions_content import CLIENT, ROOT, STATIC, add_texts, merge_rows  # noqa: E402

BRANDS = {17: ("e8789c", "fde2ea"), 18: ("5a6fd6", "e3e8ff"), 8001: ("2f9e8f", "dff5f1")}
ATLAS = "UI/Atlas/BrandZone"
LOGO = (200, 120)


def logo_canvas(fill, back):
    c = Canvas(*LOGO)
    c.rect(0, 0, LOGO[0], LOGO[1], rgb(back))
    c.ellipse(60, 60, 44, 44, rgb(fill))
    c.rect(116, 34, 184, 50, rgb(fill))
    c.rect(116, 70, 164, 86, rgb(fill))
    c.ellipse(60, 60, 18, 18, rgb("ffffff"))
    return c


TAB_ICONS = ["hair", "top", "bottom", "onepiece", "outer", "socks", "shoes", "makeup", "ear", "effect"]


def tab_icon(c, x0, y0, n):
    """A wear category's icon: a rounded tile with a mark of its own in one of the corners."""
    c.ellipse(x0 + 32, y0 + 32, 28, 28, rgb("8c5ca0"))
    c.rect(x0 + 16, y0 + 16 + (n % 5) * 6, x0 + 48, y0 + 22 + (n % 5) * 6, rgb("ffffff"))
    c.ellipse(x0 + 20 + (n // 5) * 24, y0 + 44, 6, 6, rgb("ffffff"))


def atlas():
    sheet = Canvas(LOGO[0] * 2, LOGO[1] * len(BRANDS) + 64 * 2)
    sprites = []
    for row, (brand, (fill, back)) in enumerate(BRANDS.items()):
        piece = logo_canvas(fill, back)
        for col, name in enumerate(("logo_brand_%d" % brand, "brand_logo_%d" % brand)):
            x0, y0 = col * LOGO[0], row * LOGO[1]
            for y in range(LOGO[1]):
                sheet.rows[y0 + y][x0 * 4:(x0 + LOGO[0]) * 4] = piece.rows[y]
            sprites.append({"name": name, "x": x0, "y": y0, "width": LOGO[0], "height": LOGO[1]})
    top = LOGO[1] * len(BRANDS)
    for n, name in enumerate(TAB_ICONS):
        x0, y0 = (n % 6) * 64, top + (n // 6) * 64
        tab_icon(sheet, x0, y0, n)
        sprites.append({"name": "page_icon_category_%s_1" % name, "x": x0, "y": y0, "width": 64, "height": 64})
    sheet.save(ATLAS)
    with open(os.path.join(ROOT, ATLAS + ".atlas.json"), "w", encoding="utf-8") as out:
        json.dump({"texture": ATLAS, "sprites": sprites}, out, indent=1)


def banner(name, fill, back, width, height):
    c = Canvas(width, height)
    c.rect(0, 0, width, height, rgb(back))
    for x in range(0, width, 80):
        c.rect(x, height - 24, x + 40, height, rgb(fill))
    c.ellipse(width // 4, height // 2, height // 3, height // 3, rgb(fill))
    c.rect(width // 2, height // 3, width - 60, height // 3 + 18, rgb(fill))
    c.rect(width // 2, height // 2, width - 140, height // 2 + 18, rgb(fill))
    c.save(name)


def backdrop(name, top, bottom):
    c = Canvas(256, 256)
    for y in range(256):
        t = y / 255
        color = tuple(int(a + (b - a) * t) for a, b in zip(rgb(top)[:3], rgb(bottom)[:3])) + (255,)
        c.rect(0, y, 256, y + 1, color)
    c.save(name)


def package(name, fill):
    c = Canvas(128, 128)
    c.rect(16, 40, 112, 116, rgb(fill))
    c.rect(56, 40, 72, 116, rgb("ffffff"))
    c.rect(10, 28, 118, 46, rgb(fill))
    c.ellipse(48, 22, 14, 10, rgb(fill))
    c.ellipse(80, 22, 14, 10, rgb(fill))
    c.save(name)


def pictures():
    atlas()
    for brand, (fill, back) in BRANDS.items():
        banner("Image/Etc/brand_logo_big_%d" % brand, fill, back, 480, 240)
        banner("Image/Etc/brand_featured_%d" % brand, fill, back, 680, 300)
        for n in (1, 2):
            banner("Image/Etc/brand_banner_%d_%d" % (brand, n), back, fill, 640, 200)
        backdrop("BG/bg_brand_%d" % brand, back, fill)
    for wear, fill in ((501, "e8789c"), (601, "c9a0ff"), (702, "5aa9ff"), (703, "ffb3d9")):
        banner("Image/Brand/product_%d" % wear, fill, "ffffff", 280, 180)
    # The material a set's reward gives (item 1001), in the three sizes the reward cells ask for.
    for size in ("l", "m", "s"):
        package("Icon_Other/item_1001_%s" % size, "c9a0ff")
    for n, fill in ((1, "e8789c"), (2, "5aa9ff"), (3, "2f9e8f")):
        package("Icon_Other/icon_bz_package_%d" % n, fill)
        package("Icon_Other/Icon_Inapp/icon_bz_package_%d" % n, fill)


def designer_templates():
    """The designers: a standing figure with the size marker the brand pages look for."""
    entries = {}
    for brand, (fill, back) in BRANDS.items():
        name = "designer_%d" % brand
        figure = Canvas(200, 460)
        figure.ellipse(100, 60, 46, 52, rgb("f3d5c0"))
        figure.rect(40, 20, 160, 50, rgb(fill))
        figure.trapezoid(80, 200, rgb(fill), 110, 420)
        figure.rect(70, 420, 90, 460, rgb("4a3f48"))
        figure.rect(110, 420, 130, 460, rgb("4a3f48"))
        figure.save("Wear/%s" % name)
        entries["Wear_Lab/%s" % name] = node(name, children=[node("pieces", pos=(0, 0), children=[
            node("image", "Wear/%s" % name, (0, 0), (200, 460)),
            node("wear_size", "Wear/%s" % name, (0, 0.5), (200, 460))])])
    with open(os.path.join(ROOT, "Templates", "brandzone_templates.json"), "w", encoding="utf-8") as out:
        json.dump(entries, out, indent=1)


def tables():
    brands = json.load(open(os.path.join(CLIENT, "brand_client.json"), encoding="utf-8"))
    links = {17: ("https://maison-rose.example/", "0", "https://social.example/maisonrose"),
             18: ("0", "0", "0"),
             8001: ("https://studio-vela.example/", "https://photos.example/studiovela", "0")}
    for row in brands:
        if row["id"] in links:
            row["brandpage_designer"] = 80000 + row["id"] if row["id"] < 1000 else 89001
            row["homepage_link"], row["instagram_link"], row["facebook_link"] = links[row["id"]]
    if not any(row["id"] == 8001 for row in brands):
        brands.append({"country_id": 80000, "id": 8001, "brandpage_designer": 89001, "brandpage_concept": 0,
                       "designer_scale": 1.0, "designer_coordinate_x": 0,
                       "homepage_link": links[8001][0], "instagram_link": links[8001][1],
                       "facebook_link": links[8001][2], "logo_prefab": "logo_brand_8001",
                       "wear_icon_1": "", "wear_icon_2": "", "wear_icon_3": "", "wear_icon_4": "",
                       "wear_icon_5": ""})
    with open(os.path.join(CLIENT, "brand_client.json"), "w", encoding="utf-8") as out:
        json.dump(brands, out, ensure_ascii=False, indent=1)

    designers = {17: 80017, 18: 80018, 8001: 89001}
    merge_rows("brandpage_ui.json", [
        {"brand_id": b, "bg": "bg_brand_%d" % b,
         "banner1": "brand_banner_%d_1" % b, "banner2": "brand_banner_%d_2" % b if b != 18 else "0",
         "banner3": "0", "dialogue_0": "bz_dialogue_%d_0" % b, "dialogue_1": "bz_dialogue_%d_1" % b,
         "dialogue_2": "bz_dialogue_%d_2" % b, "dialogue_3": "bz_dialogue_%d_3" % b, "isuse": True,
         "designer_scale": 0.0 if b == 8001 else 1.0, "designer_x": 0.0, "designer_y": -40.0,
         "designer_story_x": 0.0, "designer_story_y": 0.0} for b in BRANDS], key="brand_id", folder=CLIENT)
    merge_rows("brandpage_cloth.json", [
        {"id": 1, "brand_id": 17, "parts_id": 2, "wear_id": 501},
        {"id": 2, "brand_id": 17, "parts_id": 3, "wear_id": 502},
        {"id": 3, "brand_id": 8001, "parts_id": 4, "wear_id": 701}], folder=CLIENT)
    merge_rows("brandpage_featured.json", [
        {"id": 1, "brand_id": 17, "banner": "brand_featured_17", "open_dt": "2024-01-01 00:00:00",
         "close_dt": "2099-12-31 23:59:59"},
        {"id": 2, "brand_id": 8001, "banner": "brand_featured_8001", "open_dt": "2024-01-01 00:00:00",
         "close_dt": "2099-12-31 23:59:59"}], folder=CLIENT)
    merge_rows("brandpage_shop.json", [
        {"id": 1, "brand_id": 17, "cash_shop_id": 901, "type": 3, "type_value": 503},
        {"id": 2, "brand_id": 17, "cash_shop_id": 902, "type": 0, "type_value": 0},
        {"id": 3, "brand_id": 17, "cash_shop_id": 903, "type": 0, "type_value": 0},
        {"id": 4, "brand_id": 8001, "cash_shop_id": 904, "type": 2, "type_value": 1001}], folder=CLIENT)
    merge_rows("brandpage_story.json", [
        {"id": 1, "brand_id": 17, "stage_id": 801701, "stage_name": "bz_story_name_801701",
         "stage_desc": "bz_story_desc_801701"}], folder=CLIENT)
    merge_rows("cash_shop.json", [
        {"id": 900 + n, "menu_id": 7, "slot_number": n, "product_id": 9900 + n, "product_id_first": 0,
         "product_id_date": 0, "icon_image": "icon_bz_package_%d" % min(n, 3),
         "name_language_id": "bz_package_name_%d" % n, "txt_language_id": "bz_package_txt_%d" % n,
         "price_grade": 0, "is_sale": 0} for n in (1, 2, 3, 4)], folder=CLIENT)
    windows = {1: ("2024-01-01 00:00:00", "2099-12-31 23:59:59"), 2: ("2024-01-01 00:00:00", "2099-12-31 23:59:59"),
               3: ("2024-01-01 00:00:00", "2024-06-30 23:59:59"), 4: ("2024-01-01 00:00:00", "2099-12-31 23:59:59")}
    kinds = {1: (9, 1, 0), 2: (8, 2, 0), 3: (8, 1, 0), 4: (10, 1, 1)}
    merge_rows("product_map.json", [
        {"id": 9900 + n, "google_product_id": "", "apple_product_id": "", "vip_exp": 0, "product_id": 9900 + n,
         "product_limit_cnt": kinds[n][1], "product_type": kinds[n][0], "product_display_type": kinds[n][2],
         "display_start_date": windows[n][0], "display_end_date": windows[n][1]} for n in (1, 2, 3, 4)])
    grants = {1: [(6, 503, 1), (2, 0, 300)], 2: [(2, 0, 200)], 3: [(2, 0, 100)], 4: [(11, 1001, 3)]}
    package_rows = []
    for n, rows in grants.items():
        for i, (kind, rid, cnt) in enumerate(rows):
            package_rows.append({"id": 9900 + n * 10 + i, "package_product_id": 9900 + n, "reward_type": kind,
                                 "reward_id": rid, "reward_cnt": cnt})
    merge_rows("cash_package.json", package_rows)
    catalogue_path = os.path.join(ROOT, "Server", "inapp_products.json")
    catalogue = json.load(open(catalogue_path, encoding="utf-8"))
    held = {row["id"] for row in catalogue}
    for n in (1, 2, 3, 4):
        if 9900 + n not in held:
            catalogue.append({"id": 9900 + n, "store_product_id": "", "product_type": kinds[n][0],
                              "product_id": 9900 + n, "product_limit_cnt": kinds[n][1], "vip_exp": 0,
                              "duration_days": 0,
                              "grants": [{"reward_type": k, "reward_id": r, "reward_cnt": c} for k, r, c in grants[n]]})
    with open(catalogue_path, "w", encoding="utf-8") as out:
        json.dump(catalogue, out, ensure_ascii=False, indent=1)
    merge_rows("shop.json", [
        {"id": 60 + i, "exhibit_type": 6, "pay_type": 0, "amount": price, "product_type": 1, "product_id": wear}
        for i, (wear, price) in enumerate(((501, 120), (702, 89), (703, 45)))])
    merge_rows("wear_catalogue.json", [
        {"id": wear, "image_name_1": "product_%d" % wear, "image_name_2": "", "image_name_3": "",
         "image_name_4": "", "image_name_5": ""} for wear in (501, 601, 702, 703)])
    wear_rows, ui_rows = [], []
    template = json.load(open(os.path.join(STATIC, "wear_table.json"), encoding="utf-8"))[0]
    for brand, wear in designers.items():
        row = dict(template, id=wear, brand_id=brand, type_id=0, type=0, category=0, sub_category=0, set_id=0,
                   rank=0, country_id=10000)
        wear_rows.append(row)
        ui_rows.append({"id": wear, "wear_prefab": "designer_%d" % brand, "wear_icon": "icon_wear_501",
                        "mannequin": 0, "brand_link": "0", "homepage_link": "0", "rot": 0, "pos_x": 0, "pos_y": 0,
                        "wear_type": 0, "effect_bg": "", "effect_fg": "0", "sound_bgm": "", "sound_fx": "0",
                        "mannequin_size": 100})
    merge_rows("wear_table.json", wear_rows)
    merge_rows("wear_uidata.json", ui_rows, folder=CLIENT)
    story_tables()


def line(id_, type_id, text, teller=0, **extra):
    # Narration over the brand's background: the story stage belongs to no chapter, whose folder
    # would hold standing characters.
    row = {"id": id_, "stage_id": 801701, "type_id": type_id, "animation_id": "0",
           "background_image": "bg_brand_17", "character_1_id": 0, "character_2_id": 0,
           "character_1_emotion_id": 1, "character_2_emotion_id": 1, "teller_id": teller, "popup_image": "0",
           "script_language_id": text, "bgm_sound": "", "effect_sound": "", "textbox_type": 1}
    row.update(extra)
    return row


def story_tables():
    # The story's stage, in a chapter of its own that no journey lists (type 9, no difficulty).
    merge_rows("chapter.json", [
        {"id": 801700, "country_id": 0, "chapter_num": 1, "chapter_type": 9, "difficulty": 0, "require_heart": 0,
         "num_of_stage": 1, "num_of_sub": 0, "sub_open_cnt": 0, "labyrinth_open_stage_id": 0}])
    stage = dict(json.load(open(os.path.join(STATIC, "stage.json"), encoding="utf-8"))[0])
    stage.update(id=801701, chapter_id=801700, stage_num=1, brand_id=17)
    merge_rows("stage.json", [stage])
    merge_rows("stage_character_uidata.json", [
        {"id": 801701, "stage_id": 801701, "vs_character_id": 2, "vs_emotion_id": 1, "character_image": 2,
         "character_emotion": 1}], folder=CLIENT)
    merge_rows("stage_story_f_data.json", [
        line(8017011, 1, "bz_story_801701_1"),
        line(8017012, 1, "bz_story_801701_2"),
        line(8017013, 3, "0"),
        line(8017014, 1, "bz_story_801701_3"),
        line(8017015, 1, "bz_story_801701_4", textbox_type=3)], folder=CLIENT)
    merge_rows("stage_story_b_data.json", [
        line(8017021, 1, "bz_story_801701_b1"),
        line(8017022, 1, "bz_story_801701_b2")], folder=CLIENT)
    merge_rows("stage_story_select.json", [
        {"id": 801, "select_group": 8017013, "select_order": 1, "language_id": "bz_story_select_1"},
        {"id": 802, "select_group": 8017013, "select_order": 2, "language_id": "bz_story_select_2"}],
        folder=CLIENT)


def same(text):
    return (text, text, text, text, text)


TEXTS = {
    "brand_name_8001": ("Studio Vela", "스튜디오 벨라", "スタジオ・ヴェラ", "维拉工作室", "維拉工作室"),
    "brand_des_8001": same("The house studio: clean lines and sea colours."),
    "brand_des_18": same("Night-blue tailoring under a crescent moon."),
    "txt_allbrand": ("All brands", "모든 브랜드", "すべてのブランド", "全部品牌", "全部品牌"),
    "txt_orderby_alphabet": ("By name", "이름순", "名前順", "按名称", "按名稱"),
    "txt_orderby_country": ("By country", "국가순", "国順", "按国家", "按國家"),
    "txt_orderby_wearcnt": ("Most wears", "의상 많은순", "服の多い順", "服装最多", "服裝最多"),
    "txt_orderby_recent": ("Newest", "최신순", "新着順", "最新", "最新"),
    "txt_bzpopuptitle_done": ("Done", "완료", "完了", "完成", "完成"),
    "btn_bz_designer": ("Designer", "디자이너", "デザイナー", "设计师", "設計師"),
    "btn_bz_shop": ("Selection", "셀렉션", "セレクション", "精选", "精選"),
    "txt_brandexhibition": ("Exhibition", "전시관", "展示", "展览", "展覽"),
    "btn_bz_collection": ("Collection", "컬렉션", "コレクション", "收藏", "收藏"),
    "btn_bz_story": ("Stories", "스토리", "ストーリー", "故事", "故事"),
    "txt_corvenaselection": same("Selection shop"),
    "txt_memorialstore": same("Memorial store"),
    "txt_bzexhibition_topmsg": same("Real pieces from {0}, as you know them in the game."),
    "txt_bzshop_empty": same("Nothing on show right now."),
    "txt_seedetail": same("Details"),
    "btn_seerealproduct": same("See product"),
    "txt_realprice": same("Price"),
    "txt_bzcollection_wear": same("Wears"),
    "txt_bzitem_empty": same("Nothing here yet."),
    "txt_seasonal": same("Seasonal"),
    "txt_ordinary": same("Always"),
    "btn_bz_designer_hello": same("Hello!"),
    "btn_bz_designer_about": same("About {0}"),
    "brand_title": same("Brand"),
    "follow_des1": same("Follow brands to hear their news."),
    "follow_des2": same("You can change this at any time."),
    "follow_admin": same("Manage"),
    "bz_story_name_801701": same("The Rose Atelier"),
    "bz_story_desc_801701": same("A morning in the workshop before the show."),
    "stage_name_801701": same("The Rose Atelier"),
    "bz_story_801701_1": same("Welcome to the atelier! The show opens tonight."),
    "bz_story_801701_2": same("Then we have a long day ahead.\\nShall we start?"),
    "bz_story_801701_3": same("A good choice. The fabric is waiting."),
    "bz_story_801701_4": same("[ff6b8a]Rose[-] is always in season."),
    "bz_story_801701_b1": same("The show went beautifully."),
    "bz_story_801701_b2": same("Come back for the next collection!"),
    "bz_story_select_1": same("Start with the blouse."),
    "bz_story_select_2": same("Start with the skirt."),
    "wear_name_80017": same("Rosa Marin"),
    "wear_name_80018": same("Luc Armand"),
    "wear_name_89001": same("Vela Sol"),
    "bz_package_name_1": same("Rose weekly gift"),
    "bz_package_txt_1": same("A blouse and coins, once a week."),
    "bz_package_name_2": same("Rose daily coins"),
    "bz_package_txt_2": same("Coins to take twice a day."),
    "bz_package_name_3": same("Spring coins"),
    "bz_package_txt_3": same("Ended in spring."),
    "bz_package_name_4": same("Vela monthly materials"),
    "bz_package_txt_4": same("Materials, once a month."),
}
for brand in BRANDS:
    TEXTS["bz_dialogue_%d_0" % brand] = same("Welcome to {0}. What would you like to talk about?")
    TEXTS["bz_dialogue_%d_1" % brand] = same("Hello, and thank you for visiting us today.")
    TEXTS["bz_dialogue_%d_2" % brand] = same(
        "We began as a small workshop with three tables and one window. Every piece is still cut by "
        "hand, and every colour is chosen in daylight, because colours lie under lamps. We make few "
        "pieces, and we make them to be worn for years rather than for a single season. That is the "
        "whole of our house.")
    TEXTS["bz_dialogue_%d_3" % brand] = same("I draw every morning, before the city wakes up.")


if __name__ == "__main__":
    pictures()
    designer_templates()
    tables()
    add_texts(TEXTS)
