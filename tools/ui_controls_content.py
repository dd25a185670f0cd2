#!/usr/bin/env python3
"""Generates the controls' atlas: the pictures of the small buttons that say what they do by a
sign rather than a word (add, help, search, arrows, share, swap, remove, hint, screenshot, the
side menu, a reward, cancel, a stage spot, a bookmark, an emoticon, settings), and the dress
room's side buttons (favourites, sets, saved looks, skin, backdrop, reset, undo and redo) and the
room's prop handle that turns and sizes a prop.

One picture (content/UI/Atlas/Controls.png) and its sprite list (Controls.atlas.json). Each sign
is white on a round dark-pink plate in a 64-pixel cell, so it reads on any button's colour. The
sheet is this script's alone and drawn whole on every run.

Run from anywhere: python3 tools/ui_controls_content.py
"""

import math
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from dressroom_content import Canvas, rgb  # noqa: E402
from missions_content import ROOT  # noqa: E402
from ui_atlas_content import line, polygon, save_sheet, star_points  # noqa: E402

ATLAS = "UI/Atlas/Controls"
CELL = 64
COLUMNS = 8

WHITE = rgb("ffffff")
PLATE = rgb("c8507a")
DARK = rgb("7a2a4c")


def plate():
    c = Canvas(CELL, CELL)
    c.ellipse(32, 32, 30, 30, PLATE)
    return c


def plus():
    c = plate()
    c.rect(28, 14, 36, 50, WHITE)
    c.rect(14, 28, 50, 36, WHITE)
    return c


def remove():
    c = plate()
    c.rect(14, 28, 50, 36, WHITE)
    return c


def help_sign():
    c = plate()
    for i in range(13):
        a = math.pi * (1.1 - i / 10.0)
        c.ellipse(int(32 + 11 * math.cos(a)), int(24 - 11 * math.sin(a)), 3, 3, WHITE)
    c.rect(29, 32, 35, 42, WHITE)
    c.ellipse(32, 50, 4, 4, WHITE)
    return c


def search():
    c = plate()
    c.ellipse(27, 27, 14, 14, WHITE)
    c.ellipse(27, 27, 9, 9, PLATE)
    line(c, 37, 37, 50, 50, 7, WHITE)
    return c


def arrow(direction):
    c = plate()
    if direction > 0:
        polygon(c, [(22, 14), (46, 32), (22, 50), (22, 40), (32, 32), (22, 24)], WHITE)
    else:
        polygon(c, [(42, 14), (18, 32), (42, 50), (42, 40), (32, 32), (42, 24)], WHITE)
    return c


def share():
    c = plate()
    for x, y in ((44, 18), (20, 32), (44, 46)):
        c.ellipse(x, y, 7, 7, WHITE)
    line(c, 20, 32, 44, 18, 4, WHITE)
    line(c, 20, 32, 44, 46, 4, WHITE)
    return c


def swap():
    c = plate()
    polygon(c, [(12, 24), (24, 14), (24, 20), (48, 20), (48, 28), (24, 28), (24, 34)], WHITE)
    polygon(c, [(52, 40), (40, 30), (40, 36), (16, 36), (16, 44), (40, 44), (40, 50)], WHITE)
    return c


def hint():
    c = plate()
    c.ellipse(32, 26, 13, 13, WHITE)
    c.rect(26, 36, 38, 46, WHITE)
    c.rect(27, 48, 37, 52, WHITE)
    return c


def camera():
    c = plate()
    c.rect(14, 22, 50, 46, WHITE)
    c.rect(24, 17, 36, 22, WHITE)
    c.ellipse(32, 34, 8, 8, PLATE)
    c.ellipse(32, 34, 4, 4, WHITE)
    return c


def side_menu():
    c = plate()
    for y in (20, 30, 40):
        c.rect(16, y, 48, y + 5, WHITE)
    return c


def reward():
    c = plate()
    c.rect(16, 28, 48, 50, WHITE)
    c.rect(13, 22, 51, 29, WHITE)
    c.rect(30, 22, 34, 50, PLATE)
    c.ellipse(26, 18, 6, 5, WHITE)
    c.ellipse(38, 18, 6, 5, WHITE)
    return c


def cancel():
    c = plate()
    line(c, 20, 20, 44, 44, 7, WHITE)
    line(c, 44, 20, 20, 44, 7, WHITE)
    return c


def stage_spot():
    c = Canvas(CELL, CELL)
    c.ellipse(32, 32, 30, 30, DARK)
    c.ellipse(32, 32, 24, 24, WHITE)
    polygon(c, star_points(32, 33, 16, 7), PLATE)
    return c


def crown():
    c = Canvas(CELL, CELL)
    polygon(c, [(6, 18), (20, 34), (32, 10), (44, 34), (58, 18), (52, 52), (12, 52)], rgb("e0a21c"))
    c.rect(12, 46, 52, 54, rgb("b07a10"))
    for x, y in ((6, 16), (32, 8), (58, 16)):
        c.ellipse(x, y, 4, 4, rgb("ff7aa8"))
    return c


def bookmark():
    c = plate()
    polygon(c, star_points(32, 33, 22, 9), WHITE)
    return c


def emoticon():
    c = plate()
    c.ellipse(32, 32, 20, 20, WHITE)
    c.ellipse(25, 27, 3, 4, PLATE)
    c.ellipse(39, 27, 3, 4, PLATE)
    c.ellipse(32, 38, 9, 6, PLATE)
    c.rect(22, 32, 43, 37, WHITE)
    return c


def settings():
    c = plate()
    for step in range(8):
        angle = step * math.pi / 4
        line(c, 32, 32, 32 + 20 * math.cos(angle), 32 + 20 * math.sin(angle), 7, WHITE)
    c.ellipse(32, 32, 14, 14, WHITE)
    c.ellipse(32, 32, 6, 6, PLATE)
    return c


def heart(c, cx, cy, r, color):
    c.ellipse(cx - r // 2, cy - r // 3, r // 2 + 1, r // 2 + 1, color)
    c.ellipse(cx + r // 2, cy - r // 3, r // 2 + 1, r // 2 + 1, color)
    polygon(c, [(cx - r, cy - r // 4), (cx + r, cy - r // 4), (cx, cy + r)], color)


def favourite():
    c = plate()
    heart(c, 32, 30, 16, WHITE)
    return c


def outfit_set():
    # A hanger over a folded garment.
    c = plate()
    c.ellipse(32, 16, 4, 4, WHITE)
    c.ellipse(32, 16, 2, 2, PLATE)
    line(c, 32, 20, 14, 34, 4, WHITE)
    line(c, 32, 20, 50, 34, 4, WHITE)
    c.rect(14, 33, 50, 37, WHITE)
    c.rect(20, 40, 44, 50, WHITE)
    return c


def saved_looks():
    # An album: two pages with a figure on the front one.
    c = plate()
    c.rect(16, 16, 44, 48, WHITE)
    c.rect(20, 12, 48, 44, WHITE)
    c.rect(23, 15, 45, 41, PLATE)
    c.ellipse(34, 22, 4, 4, WHITE)
    polygon(c, [(27, 39), (41, 39), (36, 27), (32, 27)], WHITE)
    return c


def skin():
    # A palette of skin tones.
    c = plate()
    c.ellipse(32, 32, 19, 16, WHITE)
    c.ellipse(40, 40, 5, 5, PLATE)
    for x, y, tone in ((22, 28, "f6d7c3"), (30, 22, "e0b090"), (40, 24, "b57a55"), (24, 38, "7a4a30")):
        c.ellipse(x, y, 4, 4, rgb(tone))
    return c


def backdrop():
    # A framed landscape: a sun and two hills.
    c = plate()
    c.rect(14, 18, 50, 46, WHITE)
    c.rect(17, 21, 47, 43, PLATE)
    c.ellipse(40, 27, 4, 4, WHITE)
    polygon(c, [(17, 43), (28, 29), (38, 43)], WHITE)
    polygon(c, [(30, 43), (40, 34), (47, 41), (47, 43)], WHITE)
    return c


def turn(c, clockwise, color, head=True):
    """A three-quarter turn of an arrow around the cell's centre, its head at the end."""
    steps = 28
    points = []
    for i in range(steps + 1):
        a = math.pi * (0.25 + 1.5 * i / steps)
        if clockwise:
            a = math.pi - a
        points.append((32 + 15 * math.cos(a), 32 - 15 * math.sin(a)))
    for (x0, y0), (x1, y1) in zip(points, points[1:]):
        line(c, x0, y0, x1, y1, 5, color)
    if head:
        x, y = points[-1]
        polygon(c, [(x - 8, y - 6), (x + 8, y - 6), (x, y + 7)] if not clockwise else
                [(x - 8, y - 6), (x + 8, y - 6), (x, y + 7)], color)


def reset():
    c = plate()
    turn(c, True, WHITE)
    c.ellipse(32, 32, 4, 4, WHITE)
    return c


def undo(direction):
    # A bent arrow pointing back (or, redoing, forward).
    c = plate()
    tip = 14 if direction < 0 else 50
    base = 26 if direction < 0 else 38
    polygon(c, [(tip, 26), (base, 14), (base, 38)], WHITE)
    far = 46 if direction < 0 else 18
    c.rect(min(base, far), 22, max(base, far), 30, WHITE)
    c.rect(far - 4 if direction < 0 else far - 4, 22, far + 4, 48, WHITE)
    c.rect(min(far, 32) - 4, 42, max(far, 32) + 4, 48, WHITE)
    return c


def turn_and_size():
    # A corner handle: an arrow out to the corner (size) on a quarter turn (rotation).
    c = plate()
    for i in range(15):
        a = math.pi * (0.6 + 0.8 * i / 14)
        x, y = 32 + 17 * math.cos(a), 34 - 17 * math.sin(a)
        c.ellipse(int(x), int(y), 3, 3, WHITE)
    polygon(c, [(10, 30), (22, 30), (16, 40)], WHITE)
    line(c, 30, 38, 46, 22, 5, WHITE)
    polygon(c, [(50, 16), (50, 30), (36, 16)], WHITE)
    return c


DRAWINGS = {
    "icon_plus": plus,
    "icon_remove": remove,
    "icon_help": help_sign,
    "icon_search": search,
    "icon_arrow_left": lambda: arrow(-1),
    "icon_arrow_right": lambda: arrow(1),
    "icon_share": share,
    "icon_swap": swap,
    "icon_hint": hint,
    "icon_camera": camera,
    "icon_sidemenu": side_menu,
    "icon_reward": reward,
    "icon_cancel": cancel,
    "icon_stage_spot": stage_spot,
    "icon_crown": crown,
    "icon_bookmark": bookmark,
    "icon_emoticon": emoticon,
    "icon_settings": settings,
    "icon_favourite": favourite,
    "icon_outfit_set": outfit_set,
    "icon_saved_looks": saved_looks,
    "icon_skin": skin,
    "icon_backdrop": backdrop,
    "icon_reset": reset,
    "icon_undo": lambda: undo(-1),
    "icon_redo": lambda: undo(1),
    "icon_turn_scale": turn_and_size,
}


def main():
    save_sheet(ATLAS, DRAWINGS)


if __name__ == "__main__":
    main()
