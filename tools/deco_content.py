#!/usr/bin/env python3
"""Generates the photo-deco composer's sample decorations.

Stickers, frames and name cards, each a few flat shapes in a few colours: the sticker and frame
pictures and their list icons under content/Icon_Other/Icon_Deco/, the name cards and their icons
under content/Icon_Other/Icon_Namecard/. The placeable templates ("<deco_name>_middle") go to
content/Templates/deco_templates.json, keyed by template path, in the node format of the wear
templates; the rows of the decoration table to content/Tables/static/static_data/decoration_item.json.

Run from anywhere: python3 tools/deco_content.py
"""

import json
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from dressroom_content import ROOT, Canvas, rgb  # noqa: E402

CLEAR = (0, 0, 0, 0)

# id, deco_name, deco_type (4 a frame, 5 a name card, else a sticker), sell_type, price, vip level
ROWS = [
    (1, "deco_heart", 1, 0, 0, 0),
    (2, "deco_star", 1, 0, 0, 0),
    (3, "deco_crown", 2, 1, 30, 0),
    (4, "deco_ribbon", 2, 2, 0, 3),
    (11, "frame_lace", 4, 0, 0, 0),
    (12, "frame_gold", 4, 1, 50, 0),
    (21, "card_rose", 5, 0, 0, 0),
    (22, "card_mint", 5, 1, 40, 0),
]


def heart(c, color):
    w, h = c.width, c.height
    c.ellipse(w * 0.3, h * 0.35, w * 0.22, h * 0.22, color)
    c.ellipse(w * 0.7, h * 0.35, w * 0.22, h * 0.22, color)
    for y in range(int(h * 0.35), int(h * 0.92)):
        t = (y - h * 0.35) / (h * 0.57)
        half = (w * 0.46) * (1.0 - t)
        c.rect(int(w / 2 - half), y, int(w / 2 + half + 0.5), y + 1, color)


def star(c, color):
    w, h = c.width, c.height
    c.ellipse(w / 2, h / 2, w * 0.18, h * 0.18, color)
    for i in range(int(w * 0.1), int(w * 0.9)):
        c.rect(i, int(h / 2 - h * 0.06), i + 1, int(h / 2 + h * 0.06), color)
    for j in range(int(h * 0.1), int(h * 0.9)):
        c.rect(int(w / 2 - w * 0.06), j, int(w / 2 + w * 0.06), j + 1, color)


def crown(c, color):
    w, h = c.width, c.height
    c.rect(int(w * 0.15), int(h * 0.55), int(w * 0.85), int(h * 0.85), color)
    for x in (0.2, 0.5, 0.8):
        c.ellipse(w * x, h * 0.4, w * 0.1, h * 0.18, color)


def ribbon(c, color):
    w, h = c.width, c.height
    c.ellipse(w * 0.28, h * 0.5, w * 0.26, h * 0.3, color)
    c.ellipse(w * 0.72, h * 0.5, w * 0.26, h * 0.3, color)
    c.ellipse(w * 0.5, h * 0.5, w * 0.12, h * 0.14, rgb("FFFFFF"))


STICKERS = {
    "deco_heart": (heart, "E8476F"),
    "deco_star": (star, "F2C230"),
    "deco_crown": (crown, "D9A51E"),
    "deco_ribbon": (ribbon, "6C8CE0"),
}

FRAMES = {"frame_lace": "FFFFFF", "frame_gold": "D9A51E"}
CARDS = {"card_rose": ("F6C9D4", "C2456A"), "card_mint": ("C9F0E0", "2E8A66")}


def sticker_pictures(name):
    draw, color = STICKERS[name]
    for suffix, size in (("_middle", 200), ("_icon", 96)):
        c = Canvas(size, size)
        draw(c, rgb(color))
        c.save("Icon_Other/Icon_Deco/" + name + suffix)


def frame_pictures(name):
    color = rgb(FRAMES[name])
    c = Canvas(720, 1280)
    c.rect(0, 0, 720, 36, color)
    c.rect(0, 1244, 720, 1280, color)
    c.rect(0, 0, 36, 1280, color)
    c.rect(684, 0, 720, 1280, color)
    c.save("Icon_Other/Icon_Deco/" + name + "_middle")
    icon = Canvas(96, 96)
    icon.rect(0, 0, 96, 96, color)
    icon.rect(12, 12, 84, 84, CLEAR)
    icon.save("Icon_Other/Icon_Deco/" + name + "_icon")


def card_pictures(name):
    paper, ink = (rgb(c) for c in CARDS[name])
    for suffix, (w, h) in (("", (400, 240)), ("_icon", (96, 96))):
        c = Canvas(w, h)
        c.rect(0, 0, w, h, paper)
        c.rect(0, 0, w, max(4, h // 12), ink)
        c.rect(0, h - max(4, h // 12), w, h, ink)
        c.save("Icon_Other/Icon_Namecard/" + name + suffix)


def templates():
    nodes = {}
    for _, name, kind, *_ in ROWS:
        if kind == 5:
            continue
        size = [720, 1280] if kind == 4 else [200, 200]
        nodes["Icon_Other/Icon_Deco/" + name + "_middle"] = {
            "name": name + "_middle",
            "size": size,
            "texture": "Icon_Other/Icon_Deco/" + name + "_middle",
        }
    return nodes


def main():
    for name in STICKERS:
        sticker_pictures(name)
    for name in FRAMES:
        frame_pictures(name)
    for name in CARDS:
        card_pictures(name)
    with open(os.path.join(ROOT, "Templates", "deco_templates.json"), "w") as out:
        json.dump(templates(), out, indent=1)
        out.write("\n")
    rows = [{"id": i, "deco_name": n, "deco_type": t, "sell_type": s, "deco_price": p, "req_vip_level": v}
            for i, n, t, s, p, v in ROWS]
    table = os.path.join(ROOT, "Tables", "static", "static_data", "decoration_item.json")
    # As the table files stand: no line break after the closing bracket.
    with open(table, "w") as out:
        json.dump(rows, out, indent=1)


if __name__ == "__main__":
    main()
