#!/usr/bin/env python3
"""Generates the personal room's sample prop pictures and prop templates.

Each prop is a few flat shapes: its room picture under content/Prop/, its list icon ("_s") and its
detail picture ("_m") under content/Icon_Prop/. The templates the room view loads ("Prop/<prefab>":
a root, its pivot and the picture with its touch outline) go to content/Templates/room_templates.json
in the node format of the wear templates. Backgrounds, walls and floors are drawn as wide tiles:
the room scales them to 2.56 room heights and shows their middle.

Run from anywhere: python3 tools/room_content.py
"""

import json
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from dressroom_content import ROOT, Canvas, rgb  # noqa: E402


def sofa(c):
    w, h = c.width, c.height
    body = rgb("c96f8f")
    c.rect(0, int(h * 0.25), int(w * 0.14), h - 6, body)
    c.rect(int(w * 0.86), int(h * 0.25), w, h - 6, body)
    c.rect(int(w * 0.1), int(h * 0.05), int(w * 0.9), int(h * 0.6), rgb("e08aa8"))
    c.rect(int(w * 0.1), int(h * 0.55), int(w * 0.9), int(h * 0.85), body)
    c.rect(int(w * 0.12), h - 8, int(w * 0.18), h, rgb("5a3a2a"))
    c.rect(int(w * 0.82), h - 8, int(w * 0.88), h, rgb("5a3a2a"))


def lamp(c):
    w, h = c.width, c.height
    c.trapezoid(int(w * 0.4), int(w * 0.95), rgb("f6d365"), 0, int(h * 0.35))
    c.rect(int(w * 0.46), int(h * 0.35), int(w * 0.54), int(h * 0.92), rgb("6b5b4b"))
    c.rect(int(w * 0.2), int(h * 0.92), int(w * 0.8), h, rgb("6b5b4b"))


def jukebox(c):
    w, h = c.width, c.height
    c.rect(0, int(h * 0.2), w, h, rgb("8e44ad"))
    c.ellipse(w / 2, h * 0.22, w / 2, h * 0.2, rgb("8e44ad"))
    c.ellipse(w / 2, h * 0.35, w * 0.32, h * 0.15, rgb("f1c40f"))
    for i in range(4):
        y = int(h * (0.58 + i * 0.09))
        c.rect(int(w * 0.15), y, int(w * 0.85), y + max(2, h // 40), rgb("ecf0f1"))


def tiles(colour_a, colour_b, stripe):
    def draw(c):
        w, h = c.width, c.height
        c.rect(0, 0, w, h, rgb(colour_a))
        step = max(8, w // 12)
        for x in range(0, w, step * 2):
            if stripe == "vertical":
                c.rect(x, 0, x + step // 3, h, rgb(colour_b))
            else:
                c.rect(x, int(h * 0.5), x + step, h, rgb(colour_b))
    return draw


def background(sky, ground):
    # Drawn at 2.56 room heights, the room shows the middle of the picture, about a seventh of
    # its width and two fifths of its height: small motifs, repeated.
    def draw(c):
        w, h = c.width, c.height
        horizon = int(h * 0.56)
        c.rect(0, 0, w, horizon, rgb(sky))
        c.rect(0, horizon, w, h, rgb(ground))
        for x in range(0, w, 12):
            c.rect(x, horizon - 3, x + 6, horizon, rgb(ground))
            c.rect(x + 3, int(h * 0.45), x + 5, int(h * 0.45) + 2, rgb("ffffff", 200))
        for x in range(0, w, 6):
            c.rect(x, int(h * 0.62), x + 3, int(h * 0.62) + 1, rgb("ffffff", 90))
    return draw


def empty_room(c):
    # The default background under every room: papered wall, windows, a skirting board and a
    # plank floor. Drawn at 2.56 room heights, the screen shows about 56 by 100 of its pixels
    # round the middle, so a window comes every 60 pixels and the floor starts just below the
    # middle, where the editor's inventory leaves the room in sight.
    w, h = c.width, c.height
    skirting = int(h * 0.53)
    c.rect(0, 0, w, skirting, rgb("f7e8ee"))
    for x in range(0, w, 8):
        c.rect(x, 0, x + 2, skirting, rgb("efd3de"))
    for centre in range(w // 2 % 60, w, 60):
        c.rect(centre - 11, 96, centre + 11, 120, rgb("ffffff"))
        c.rect(centre - 9, 98, centre + 9, 118, rgb("bfe0f5"))
        c.rect(centre - 1, 98, centre + 1, 118, rgb("ffffff"))
        c.rect(centre - 9, 107, centre + 9, 109, rgb("ffffff"))
        c.rect(centre - 13, 120, centre + 13, 122, rgb("e3c2cf"))
    c.rect(0, skirting, w, skirting + 4, rgb("b98aa0"))
    for row, y in enumerate(range(skirting + 4, h, 5)):
        c.rect(0, y, w, y + 5, rgb("c49a6c" if row % 2 else "b48a5c"))
        c.rect(0, y + 4, w, y + 5, rgb("8a6440"))
        for x in range((row * 23) % 40, w, 40):
            c.rect(x, y, x + 1, y + 4, rgb("8a6440"))


def wall(c):
    # The upper part of the room; small stripes, as the room shows a small part of the picture.
    w, h = c.width, c.height
    c.rect(0, 0, w, int(h * 0.58), rgb("f3e5d8"))
    for x in range(0, w, 8):
        c.rect(x, 0, x + 2, int(h * 0.58), rgb("e7cdb6"))
    c.rect(0, int(h * 0.56), w, int(h * 0.58), rgb("c9a98c"))


def floor(c):
    w, h = c.width, c.height
    for x in range(0, w, 6):
        c.rect(x, int(h * 0.58), x + 5, h, rgb("b0845a" if (x // 6) % 2 else "a0744a"))


def note(c):
    w, h = c.width, c.height
    c.ellipse(w * 0.35, h * 0.72, w * 0.18, h * 0.14, rgb("2c3e50"))
    c.rect(int(w * 0.48), int(h * 0.15), int(w * 0.54), int(h * 0.72), rgb("2c3e50"))
    c.rect(int(w * 0.48), int(h * 0.15), int(w * 0.8), int(h * 0.25), rgb("2c3e50"))


def figure(c):
    w, h = c.width, c.height
    c.ellipse(w / 2, h * 0.22, w * 0.18, h * 0.14, rgb("f5cba7"))
    c.trapezoid(int(w * 0.3), int(w * 0.7), rgb("e91e63"), int(h * 0.36), h)


# prefab, drawing, picture size in pixels, widget size in view units, kind ("bg" for a slot)
PROPS = [
    ("prop_sofa_01", sofa, (150, 90), (300, 180), ""),
    ("prop_lamp_01", lamp, (60, 140), (120, 280), ""),
    ("prop_jukebox_01", jukebox, (80, 130), (160, 260), ""),
    ("prop_bg_01", background("9fd3f5", "8bc48a"), (360, 256), (360, 256), "bg"),
    ("prop_bg_02", background("f7c59f", "d9a066"), (360, 256), (360, 256), "bg"),
    ("prop_bg_default", empty_room, (360, 256), (360, 256), "bg"),
    ("prop_wall_01", wall, (360, 256), (360, 256), "bg"),
    ("prop_floor_01", floor, (360, 256), (360, 256), "bg"),
    ("prop_music_01", note, (64, 64), (64, 64), "icon"),
    ("prop_figure_01", figure, (64, 96), (64, 96), "icon"),
]


def pictures(prefab, draw, size):
    if size[0] * size[1] > 0:
        c = Canvas(*size)
        draw(c)
        c.save("Prop/" + prefab)
    for suffix, box in (("_s", 96), ("_m", 200)):
        c = Canvas(box, box)
        draw(c)
        c.save("Icon_Prop/" + prefab + suffix)


def template(prefab, size, kind):
    w, h = size
    picture = {"name": "tex", "size": [w, h], "texture": "Prop/" + prefab}
    if kind != "bg":
        # The touch outline stands on an object of its own, which switching it off hides.
        picture["children"] = [{"name": "collider", "size": [w, h],
                                "polygon": [[-w / 2, -h / 2], [w / 2, -h / 2], [w / 2, h / 2],
                                            [-w / 2, h / 2]]}]
    return {"name": prefab, "children": [{"name": "pivot", "children": [picture]}]}


def main():
    nodes = {}
    for prefab, draw, pixels, size, kind in PROPS:
        pictures(prefab, draw, pixels)
        if kind != "icon":
            nodes["Prop/" + prefab] = template(prefab, size, kind)
    with open(os.path.join(ROOT, "Templates", "room_templates.json"), "w") as out:
        json.dump(nodes, out, indent=1)
        out.write("\n")


if __name__ == "__main__":
    main()
