#!/usr/bin/env python3
"""Generates the common UI atlas: the interface's small icons on one sheet.

One picture (content/UI/Atlas/Common.png) and its sprite list (Common.atlas.json), holding every
icon the sample tables name for the lobby's bottom and side menus and the wardrobe's categories
and types, the closet's fallback icon, the chapter map's two difficulties, the top bar's back and
home buttons, the guestbook cell's profile list (the writer's room, a friend request, the profile)
and the grade stars in their three looks, page and popup.
Each icon is a few flat shapes in a 64-pixel cell; a star is 32 pixels. Icons the menus tint
(their white parts take the tint, the dark details stay dark) are drawn white with dark details;
the others in their own colours. The sheet is this script's alone, so it is drawn whole on every
run; a table naming an icon the script cannot draw stops it with that name.

Run from anywhere: python3 tools/ui_atlas_content.py
"""

import json
import math
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from dressroom_content import Canvas, rgb  # noqa: E402
from missions_content import CLIENT, ROOT  # noqa: E402

ATLAS = "UI/Atlas/Common"
CELL = 64
STAR = 32
COLUMNS = 8

WHITE = rgb("ffffff")
INK = rgb("4a3f48")
SOFT = rgb("b9aeb6")


# ---- shapes beyond the canvas's rectangles and ellipses ----

def polygon(c, points, color):
    """Fills a polygon by the even-odd rule, sampled at pixel centres."""
    ys = [p[1] for p in points]
    for y in range(max(0, int(min(ys))), min(c.height, int(max(ys)) + 1)):
        sy = y + 0.5
        cuts = []
        for (x0, y0), (x1, y1) in zip(points, points[1:] + points[:1]):
            if (y0 <= sy < y1) or (y1 <= sy < y0):
                cuts.append(x0 + (sy - y0) * (x1 - x0) / (y1 - y0))
        cuts.sort()
        for a, b in zip(cuts[0::2], cuts[1::2]):
            for x in range(max(0, int(math.ceil(a - 0.5))), min(c.width, int(math.floor(b - 0.5)) + 1)):
                c.put(x, y, color)


def line(c, x0, y0, x1, y1, width, color):
    """A stroke of `width` pixels with round ends."""
    half = width / 2
    length2 = max(1e-9, (x1 - x0) ** 2 + (y1 - y0) ** 2)
    for y in range(max(0, int(min(y0, y1) - half)), min(c.height, int(max(y0, y1) + half) + 1)):
        for x in range(max(0, int(min(x0, x1) - half)), min(c.width, int(max(x0, x1) + half) + 1)):
            px, py = x + 0.5, y + 0.5
            t = max(0.0, min(1.0, ((px - x0) * (x1 - x0) + (py - y0) * (y1 - y0)) / length2))
            if (px - x0 - t * (x1 - x0)) ** 2 + (py - y0 - t * (y1 - y0)) ** 2 <= half * half:
                c.put(x, y, color)


def star_points(cx, cy, outer, inner, tips=5):
    points = []
    for i in range(tips * 2):
        r = outer if i % 2 == 0 else inner
        a = -math.pi / 2 + i * math.pi / tips
        points.append((cx + r * math.cos(a), cy + r * math.sin(a)))
    return points


def check(c, x, y, size, color):
    line(c, x, y, x + size * 0.35, y + size * 0.35, 4, color)
    line(c, x + size * 0.35, y + size * 0.35, x + size, y - size * 0.45, 4, color)


# ---- the grade stars: gold, then a pink heart-star and a violet crowned star for the top ranks ----

def grade_star(look):
    c = Canvas(STAR, STAR)
    polygon(c, star_points(16, 17, 15, 6.5), rgb("e0a21c"))
    polygon(c, star_points(16, 17, 11, 4.8), rgb("ffd24a"))
    if look == 2:
        polygon(c, star_points(16, 17, 6, 2.6), rgb("ff7aa8"))
    elif look == 3:
        polygon(c, star_points(16, 17, 6, 2.6), rgb("9a5ae0"))
        c.rect(12, 0, 20, 4, rgb("9a5ae0"))
    return c


# ---- the chapter map's difficulty: a flower for the normal chapters, a crown for the hard ones ----

def flower():
    c = Canvas(CELL, CELL)
    for i in range(5):
        a = -math.pi / 2 + i * 2 * math.pi / 5
        c.ellipse(int(32 + 14 * math.cos(a)), int(32 + 14 * math.sin(a)), 11, 11, rgb("f07a9a"))
    c.ellipse(32, 32, 9, 9, rgb("ffd24a"))
    return c


def crown():
    c = Canvas(CELL, CELL)
    polygon(c, [(6, 18), (20, 34), (32, 10), (44, 34), (58, 18), (52, 52), (12, 52)], rgb("9a5ae0"))
    c.rect(12, 46, 52, 54, rgb("6a3aa8"))
    for x, y in ((6, 16), (32, 8), (58, 16)):
        c.ellipse(x, y, 4, 4, rgb("ffd24a"))
    return c


# ---- the wardrobe's categories and types, in their own colours ----

def hair():
    c = Canvas(CELL, CELL)
    c.ellipse(32, 28, 22, 20, rgb("8a5a3c"))
    c.rect(10, 28, 20, 56, rgb("8a5a3c"))
    c.rect(44, 28, 54, 56, rgb("8a5a3c"))
    c.ellipse(32, 34, 13, 14, rgb("f6dcc8"))
    c.ellipse(15, 56, 6, 5, rgb("8a5a3c"))
    c.ellipse(49, 56, 6, 5, rgb("8a5a3c"))
    c.rect(18, 14, 40, 22, rgb("8a5a3c"))
    return c


def dress(fill="d9527a", trim="8c2a4c"):
    c = Canvas(CELL, CELL)
    c.rect(24, 6, 40, 22, rgb(fill))
    line(c, 26, 4, 22, 12, 3, rgb(trim))
    line(c, 38, 4, 42, 12, 3, rgb(trim))
    polygon(c, [(24, 22), (40, 22), (54, 58), (10, 58)], rgb(fill))
    c.rect(22, 22, 42, 26, rgb(trim))
    return c


def clothes():
    c = Canvas(CELL, CELL)
    polygon(c, [(20, 10), (26, 10), (32, 16), (38, 10), (44, 10), (58, 22), (50, 30), (46, 26),
                (46, 56), (18, 56), (18, 26), (14, 30), (6, 22)], rgb("5a8fd8"))
    c.rect(18, 44, 46, 48, rgb("2f5aa0"))
    return c


def top():
    c = clothes()
    c.rect(30, 18, 34, 56, rgb("2f5aa0"))
    return c


def blouse():
    c = Canvas(CELL, CELL)
    polygon(c, [(20, 10), (44, 10), (58, 22), (50, 30), (46, 26), (46, 56), (18, 56), (18, 26),
                (14, 30), (6, 22)], rgb("f2b6c6"))
    polygon(c, [(24, 10), (32, 20), (26, 24)], WHITE)
    polygon(c, [(40, 10), (32, 20), (38, 24)], WHITE)
    for y in (28, 38, 48):
        c.ellipse(32, y, 2, 2, rgb("b0566e"))
    return c


def bottom():
    c = Canvas(CELL, CELL)
    c.rect(18, 8, 46, 14, rgb("2f3a5a"))
    polygon(c, [(18, 14), (46, 14), (56, 56), (8, 56)], rgb("4a5a8a"))
    for x in (22, 32, 42):
        line(c, 32 + (x - 32) * 0.5, 16, x, 54, 2, rgb("2f3a5a"))
    return c


def shoes():
    c = Canvas(CELL, CELL)
    # A high heel seen from the side: the sole, the upper and the heel.
    polygon(c, [(8, 30), (20, 34), (40, 46), (58, 46), (58, 54), (34, 54), (14, 40), (14, 56),
                (8, 56)], rgb("c0392b"))
    polygon(c, [(8, 30), (20, 34), (36, 44), (44, 40), (22, 26), (10, 22)], rgb("e0606e"))
    c.rect(8, 54, 14, 58, rgb("6e1d16"))
    return c


def makeup():
    c = Canvas(CELL, CELL)
    # A lipstick: the case, the band and the slanted bullet.
    c.rect(22, 36, 42, 60, rgb("3a2e39"))
    c.rect(24, 30, 40, 36, rgb("e8c25a"))
    polygon(c, [(26, 30), (38, 30), (38, 10), (26, 18)], rgb("d63a5a"))
    return c


def material():
    c = Canvas(CELL, CELL)
    # A spool of thread.
    c.rect(14, 8, 50, 16, rgb("a07850"))
    c.rect(14, 48, 50, 56, rgb("a07850"))
    c.rect(20, 16, 44, 48, rgb("e0607e"))
    for y in range(19, 46, 5):
        c.rect(20, y, 44, y + 1, rgb("b0405c"))
    line(c, 44, 40, 56, 58, 2, rgb("e0607e"))
    return c


# ---- the side menu's rows, in their own colours ----

def calendar():
    c = Canvas(CELL, CELL)
    c.rect(8, 12, 56, 58, rgb("ffffff"))
    c.rect(8, 12, 56, 24, rgb("e0607e"))
    c.rect(16, 6, 20, 18, INK)
    c.rect(44, 6, 48, 18, INK)
    for row in range(3):
        for col in range(4):
            c.rect(13 + col * 11, 29 + row * 9, 19 + col * 11, 34 + row * 9, SOFT)
    c.rect(35, 38, 41, 43, rgb("e0607e"))
    for x in (8, 55):
        c.rect(x, 12, x + 1, 58, INK)
    c.rect(8, 57, 56, 58, INK)
    return c


def checklist():
    c = Canvas(CELL, CELL)
    c.rect(10, 8, 54, 60, rgb("f3e4c8"))
    c.rect(22, 4, 42, 12, rgb("a07850"))
    for i, y in enumerate((22, 36, 50)):
        c.rect(16, y - 4, 24, y + 4, WHITE)
        if i < 2:
            check(c, 15, y, 10, rgb("3aa060"))
        c.rect(28, y - 2, 48, y + 2, rgb("8a7a6a"))
    return c


# ---- the bottom menu's categories and entries: white, dark details, tinted by the menu ----

def journey():
    c = Canvas(CELL, CELL)
    c.ellipse(32, 24, 18, 18, WHITE)
    polygon(c, [(16, 30), (48, 30), (32, 60)], WHITE)
    c.ellipse(32, 24, 7, 7, INK)
    return c


def book(mark=None):
    c = Canvas(CELL, CELL)
    c.rect(12, 8, 52, 58, WHITE)
    c.rect(12, 8, 18, 58, INK)
    c.rect(22, 16, 46, 19, SOFT)
    c.rect(22, 24, 40, 27, SOFT)
    if mark == "heart":
        c.ellipse(29, 40, 5, 5, INK)
        c.ellipse(39, 40, 5, 5, INK)
        polygon(c, [(24, 42), (44, 42), (34, 52)], INK)
    return c


def album():
    c = Canvas(CELL, CELL)
    c.rect(8, 8, 56, 56, INK)
    for row in range(2):
        for col in range(2):
            c.rect(12 + col * 22, 12 + row * 22, 30 + col * 22, 30 + row * 22, WHITE)
    return c


def wardrobe():
    c = Canvas(CELL, CELL)
    c.rect(10, 6, 54, 56, WHITE)
    c.rect(31, 6, 33, 56, INK)
    c.rect(26, 26, 29, 36, INK)
    c.rect(35, 26, 38, 36, INK)
    c.rect(12, 56, 18, 60, INK)
    c.rect(46, 56, 52, 60, INK)
    return c


def hanger():
    c = Canvas(CELL, CELL)
    line(c, 32, 10, 36, 14, 3, INK)
    c.ellipse(32, 10, 5, 5, INK)
    c.ellipse(32, 10, 2, 2, (0, 0, 0, 0))
    polygon(c, [(32, 18), (60, 44), (60, 50), (4, 50), (4, 44)], WHITE)
    polygon(c, [(32, 26), (50, 44), (14, 44)], (0, 0, 0, 0))
    return c


def curtain():
    c = Canvas(CELL, CELL)
    c.rect(8, 8, 56, 14, INK)
    c.rect(10, 14, 28, 56, WHITE)
    c.rect(36, 14, 54, 56, WHITE)
    c.ellipse(32, 44, 6, 6, SOFT)
    return c


def mirror():
    c = Canvas(CELL, CELL)
    c.ellipse(32, 26, 18, 22, WHITE)
    c.ellipse(32, 26, 13, 17, SOFT)
    line(c, 26, 16, 22, 26, 3, WHITE)
    c.rect(30, 48, 34, 56, WHITE)
    c.rect(20, 56, 44, 60, WHITE)
    return c


def bag():
    c = Canvas(CELL, CELL)
    c.ellipse(32, 18, 10, 10, INK)
    c.ellipse(32, 18, 7, 7, (0, 0, 0, 0))
    polygon(c, [(14, 22), (50, 22), (56, 58), (8, 58)], WHITE)
    c.ellipse(24, 30, 2, 2, INK)
    c.ellipse(40, 30, 2, 2, INK)
    return c


def gift():
    c = Canvas(CELL, CELL)
    c.rect(10, 26, 54, 58, WHITE)
    c.rect(8, 18, 56, 28, WHITE)
    c.rect(29, 18, 35, 58, INK)
    c.ellipse(24, 14, 8, 6, INK)
    c.ellipse(40, 14, 8, 6, INK)
    return c


def gem():
    c = Canvas(CELL, CELL)
    polygon(c, [(16, 14), (48, 14), (58, 26), (32, 58), (6, 26)], WHITE)
    c.rect(6, 26, 58, 28, INK)
    polygon(c, [(24, 14), (40, 14), (32, 26)], SOFT)
    return c


def people(count):
    c = Canvas(CELL, CELL)
    # The one behind in grey, so the two read apart.
    spots = [(32, 1.0, WHITE)] if count == 1 else [(22, 0.8, SOFT), (40, 1.0, WHITE)]
    for x, s, color in spots:
        c.ellipse(x, int(22 + (1 - s) * 8), int(9 * s), int(9 * s), color)
        c.ellipse(x, 56, int(16 * s), int(16 * s), color)
    c.rect(0, 58, CELL, CELL, (0, 0, 0, 0))
    return c


def shield():
    c = Canvas(CELL, CELL)
    polygon(c, [(10, 10), (54, 10), (54, 34), (32, 60), (10, 34)], WHITE)
    polygon(c, star_points(32, 30, 12, 5), INK)
    return c


def dots():
    c = Canvas(CELL, CELL)
    for x in (14, 32, 50):
        c.ellipse(x, 32, 6, 6, WHITE)
    return c


def scissors():
    c = Canvas(CELL, CELL)
    line(c, 18, 8, 42, 44, 5, WHITE)
    line(c, 46, 8, 22, 44, 5, WHITE)
    for x in (18, 46):
        c.ellipse(x, 50, 9, 9, WHITE)
        c.ellipse(x, 50, 5, 5, (0, 0, 0, 0))
    c.ellipse(32, 26, 3, 3, INK)
    return c


def trophy():
    c = Canvas(CELL, CELL)
    polygon(c, [(16, 8), (48, 8), (44, 32), (20, 32)], WHITE)
    c.ellipse(32, 30, 12, 8, WHITE)
    c.ellipse(12, 16, 6, 8, WHITE)
    c.ellipse(12, 16, 3, 5, (0, 0, 0, 0))
    c.ellipse(52, 16, 6, 8, WHITE)
    c.ellipse(52, 16, 3, 5, (0, 0, 0, 0))
    c.rect(29, 36, 35, 48, WHITE)
    c.rect(18, 48, 46, 56, WHITE)
    polygon(c, star_points(32, 20, 7, 3), INK)
    return c


def tasks():
    c = Canvas(CELL, CELL)
    c.rect(10, 8, 54, 60, WHITE)
    c.rect(22, 4, 42, 12, INK)
    for i, y in enumerate((24, 38, 52)):
        if i < 2:
            check(c, 15, y, 10, INK)
        c.rect(30, y - 2, 48, y + 2, SOFT)
    return c


def envelope():
    c = Canvas(CELL, CELL)
    c.rect(6, 16, 58, 52, WHITE)
    line(c, 7, 17, 32, 36, 3, INK)
    line(c, 57, 17, 32, 36, 3, INK)
    return c


def tag():
    c = Canvas(CELL, CELL)
    polygon(c, [(8, 32), (24, 12), (56, 12), (56, 52), (24, 52)], WHITE)
    c.ellipse(24, 32, 4, 4, INK)
    c.rect(32, 26, 50, 29, SOFT)
    c.rect(32, 35, 46, 38, SOFT)
    return c


def vending():
    c = Canvas(CELL, CELL)
    c.rect(12, 4, 52, 60, WHITE)
    for row in range(3):
        for col in range(2):
            c.rect(16 + col * 13, 9 + row * 12, 26 + col * 13, 18 + row * 12, SOFT)
    c.rect(44, 12, 48, 30, INK)
    c.rect(16, 48, 40, 55, INK)
    return c


def arena():
    """The style arena: two crossed ribbons under a crown."""
    c = Canvas(CELL, CELL)
    line(c, 14, 54, 50, 22, 6, WHITE)
    line(c, 50, 54, 14, 22, 6, WHITE)
    polygon(c, [(18, 20), (24, 6), (32, 16), (40, 6), (46, 20)], WHITE)
    c.ellipse(32, 40, 5, 5, INK)
    return c


def runway():
    """The fashion week: a stage's lights over a catwalk."""
    c = Canvas(CELL, CELL)
    polygon(c, [(26, 24), (38, 24), (52, 58), (12, 58)], WHITE)
    for x in (14, 32, 50):
        c.ellipse(x, 12, 5, 5, WHITE)
    c.rect(30, 30, 34, 54, SOFT)
    return c


# ---- the top bar's back and home buttons: white on the button's own colour ----

def bingo_card():
    c = Canvas(CELL, CELL)
    c.rect(10, 10, 54, 54, WHITE)
    for row in range(3):
        for col in range(3):
            x, y = 15 + col * 12, 15 + row * 12
            c.rect(x, y, x + 9, y + 9, rgb("e0607e") if (row + col) % 2 == 0 else SOFT)
    return c


def die_face():
    c = Canvas(CELL, CELL)
    c.rect(10, 10, 54, 54, WHITE)
    for x, y in ((20, 20), (44, 20), (32, 32), (20, 44), (44, 44)):
        c.ellipse(x, y, 4, 4, rgb("6b3361"))
    return c


def wheel():
    c = Canvas(CELL, CELL)
    c.ellipse(32, 32, 26, 26, WHITE)
    c.ellipse(32, 32, 20, 20, rgb("f2c94c"))
    for x, y in ((32, 16), (46, 32), (32, 48), (18, 32)):
        c.ellipse(x, y, 4, 4, rgb("6b3361"))
    polygon(c, [(26, 2), (38, 2), (32, 12)], rgb("e0475a"))
    return c


def quiz_card():
    c = Canvas(CELL, CELL)
    c.rect(10, 8, 54, 56, WHITE)
    c.rect(16, 14, 48, 50, rgb("7b6fd6"))
    c.ellipse(32, 27, 9, 8, WHITE)
    c.ellipse(32, 27, 4, 3, rgb("7b6fd6"))
    c.rect(30, 34, 35, 40, WHITE)
    c.ellipse(32, 45, 3, 3, WHITE)
    return c


def clover():
    c = Canvas(CELL, CELL)
    green = rgb("5cb85c")
    for x, y in ((24, 22), (40, 22), (24, 38), (40, 38)):
        c.ellipse(x, y, 10, 10, green)
    c.rect(30, 44, 34, 60, rgb("3e8e41"))
    c.ellipse(32, 30, 4, 4, rgb("f2c94c"))
    return c


def gem_stack():
    """Three sapphires stacked: the accumulated-purchase event's side-menu icon."""
    c = Canvas(CELL, CELL)
    blue = rgb("4f7fe0")
    for x, y in ((18, 40), (46, 40), (32, 18)):
        polygon(c, [(x - 12, y - 4), (x - 6, y - 12), (x + 6, y - 12), (x + 12, y - 4), (x, y + 12)], blue)
        polygon(c, [(x - 6, y - 12), (x + 6, y - 12), (x, y - 4)], WHITE)
    return c


def back_arrow():
    c = Canvas(CELL, CELL)
    polygon(c, [(8, 32), (30, 12), (30, 24), (56, 24), (56, 40), (30, 40), (30, 52)], WHITE)
    return c


def home():
    c = Canvas(CELL, CELL)
    polygon(c, [(6, 32), (32, 8), (58, 32)], WHITE)
    c.rect(14, 30, 50, 56, WHITE)
    c.rect(27, 40, 37, 56, INK)
    return c


# ---- a guestbook cell's profile list: the writer's room, a friend request, the profile ----

def my_room():
    """A house with a heart in its window: someone's own room, not the top bar's home."""
    c = home()
    c.rect(27, 40, 37, 56, WHITE)
    c.ellipse(28, 41, 4, 4, INK)
    c.ellipse(36, 41, 4, 4, INK)
    polygon(c, [(24, 42), (40, 42), (32, 51)], INK)
    return c


def add_friend():
    """One person with a plus at their shoulder."""
    c = Canvas(CELL, CELL)
    c.ellipse(26, 22, 9, 9, WHITE)
    c.ellipse(26, 56, 16, 16, WHITE)
    c.rect(0, 58, CELL, CELL, (0, 0, 0, 0))
    c.ellipse(48, 40, 11, 11, INK)
    c.rect(46, 33, 50, 47, WHITE)
    c.rect(41, 38, 55, 42, WHITE)
    return c


def person_card():
    """A profile card: a bust beside two lines of text."""
    c = Canvas(CELL, CELL)
    c.rect(6, 14, 58, 50, WHITE)
    c.ellipse(20, 26, 5, 5, INK)
    c.ellipse(20, 41, 9, 7, INK)
    c.rect(10, 44, 32, 50, WHITE)
    c.rect(32, 24, 52, 28, SOFT)
    c.rect(32, 34, 48, 38, SOFT)
    return c


# ---- the skill cards' grade frames (back and front) and the effect rows' signs ----

def card_frame(fill, front):
    def draw():
        c = Canvas(CELL, CELL)
        if front:
            c.rect(2, 2, 62, 8, rgb(fill))
            c.rect(2, 56, 62, 62, rgb(fill))
            c.rect(2, 2, 8, 62, rgb(fill))
            c.rect(56, 2, 62, 62, rgb(fill))
        else:
            c.rect(0, 0, 64, 64, rgb(fill))
        return c
    return draw


def sign(plus):
    def draw():
        c = Canvas(CELL, CELL)
        c.rect(12, 28, 52, 36, WHITE)
        if plus:
            c.rect(28, 12, 36, 52, WHITE)
        return c
    return draw


def room_sofa():
    c = Canvas(CELL, CELL)
    c.rect(10, 22, 54, 40, WHITE)
    c.rect(6, 30, 14, 50, WHITE)
    c.rect(50, 30, 58, 50, WHITE)
    c.rect(12, 40, 52, 48, WHITE)
    return c


def room_box():
    c = Canvas(CELL, CELL)
    c.rect(12, 20, 52, 52, WHITE)
    c.rect(12, 30, 52, 34, INK)
    c.rect(28, 20, 36, 52, INK)
    return c


def room_note():
    c = Canvas(CELL, CELL)
    c.rect(34, 12, 40, 46, WHITE)
    c.rect(34, 12, 52, 18, WHITE)
    c.rect(20, 40, 38, 54, WHITE)
    return c


# ---- the wardrobe's other first categories, each in its own colours ----

def outer():
    # A long coat with its collar and two buttons.
    c = Canvas(CELL, CELL)
    polygon(c, [(20, 8), (44, 8), (58, 22), (52, 30), (48, 26), (50, 60), (14, 60), (16, 26),
                (12, 30), (6, 22)], rgb("9a6a44"))
    polygon(c, [(24, 8), (32, 26), (40, 8)], rgb("f3e6d8"))
    c.rect(31, 26, 33, 60, rgb("6a4428"))
    for y in (36, 46):
        c.ellipse(37, y, 2, 2, rgb("3a2414"))
    return c


def socks():
    # A striped sock.
    c = Canvas(CELL, CELL)
    c.rect(22, 6, 38, 40, rgb("7fb8d8"))
    polygon(c, [(22, 36), (38, 36), (54, 50), (50, 58), (30, 58), (22, 48)], rgb("7fb8d8"))
    for y in (10, 18, 26):
        c.rect(22, y, 38, y + 3, rgb("3f7aa8"))
    c.ellipse(50, 53, 6, 5, rgb("3f7aa8"))
    return c


def accessory():
    # A necklace with its pendant.
    c = Canvas(CELL, CELL)
    for i in range(25):
        a = math.pi * (0.1 + 0.8 * i / 24)
        c.ellipse(int(32 + 20 * math.cos(a)), int(14 + 24 * math.sin(a)), 2, 2, rgb("d8b040"))
    polygon(c, [(32, 40), (40, 48), (32, 58), (24, 48)], rgb("3aa0a0"))
    return c


def handbag():
    # A handbag with its clasp, in leather brown.
    c = Canvas(CELL, CELL)
    c.ellipse(32, 22, 12, 12, rgb("6a3a2a"))
    c.ellipse(32, 22, 8, 8, (0, 0, 0, 0))
    c.rect(10, 26, 54, 56, rgb("b0603a"))
    c.rect(10, 26, 54, 34, rgb("8a4428"))
    c.rect(29, 31, 35, 38, rgb("e8c25a"))
    return c


def bow():
    # A ribbon bow for the decorations.
    c = Canvas(CELL, CELL)
    polygon(c, [(32, 30), (8, 14), (8, 46)], rgb("e06090"))
    polygon(c, [(32, 30), (56, 14), (56, 46)], rgb("e06090"))
    polygon(c, [(30, 32), (22, 58), (28, 56)], rgb("b03a66"))
    polygon(c, [(34, 32), (42, 58), (36, 56)], rgb("b03a66"))
    c.ellipse(32, 30, 6, 6, rgb("b03a66"))
    return c


def ground():
    # A stage floor under a sky: the backgrounds.
    c = Canvas(CELL, CELL)
    c.rect(6, 8, 58, 40, rgb("a8d0f0"))
    c.ellipse(44, 20, 6, 6, rgb("f8d860"))
    polygon(c, [(6, 40), (58, 40), (58, 58), (6, 58)], rgb("c8a070"))
    for x in (14, 30, 46):
        line(c, 32, 40, x + (x - 32) * 0.5, 58, 2, rgb("a07850"))
    return c


def item():
    # A small parcel tied with string: the items.
    c = Canvas(CELL, CELL)
    c.rect(12, 20, 52, 56, rgb("d8b890"))
    c.rect(12, 20, 52, 26, rgb("c0a070"))
    c.rect(30, 20, 34, 56, rgb("7a5a3a"))
    c.rect(12, 36, 52, 40, rgb("7a5a3a"))
    c.ellipse(26, 16, 5, 4, rgb("7a5a3a"))
    c.ellipse(38, 16, 5, 4, rgb("7a5a3a"))
    return c


DRAWINGS = {
    "common_wear_material_icon_1": material,
    "page_icon_difficulty_1": flower,
    "page_icon_difficulty_2": crown,
    "icon_dressroom_hair": hair,
    "icon_dressroom_clothes": clothes,
    "icon_dressroom_shoes": shoes,
    "icon_dressroom_makeup": makeup,
    "icon_dressroom_top": top,
    "icon_dressroom_bottom": bottom,
    "icon_dressroom_onepiece": dress,
    "icon_dressroom_blouse": blouse,
    "icon_dressroom_outer": outer,
    "icon_dressroom_socks": socks,
    "icon_dressroom_accessory": accessory,
    "icon_dressroom_bag": handbag,
    "icon_dressroom_deco": bow,
    "icon_dressroom_ground": ground,
    "icon_dressroom_item": item,
    "icon_dailymission": checklist,
    "icon_attendance": calendar,
    "icon_menu_journey": journey,
    "icon_menu_journey_story": book,
    "icon_menu_collection": album,
    "icon_menu_closet": wardrobe,
    "icon_menu_closet_wear": hanger,
    "icon_menu_dressroom": mirror,
    "icon_menu_shop": bag,
    "icon_menu_luckyshop": gift,
    "icon_menu_inappshop": gem,
    "icon_menu_vendingshop": vending,
    "icon_menu_social": lambda: people(2),
    "icon_menu_friend": lambda: people(1),
    "icon_menu_club": shield,
    "icon_menu_diary": lambda: book("heart"),
    "icon_menu_more": dots,
    "icon_menu_designcraft": scissors,
    "icon_menu_achievement": trophy,
    "icon_menu_dailymission": tasks,
    "icon_menu_mailbox": envelope,
    "icon_menu_brandzone": tag,
    "icon_menu_stylearena": arena,
    "icon_menu_fashionweek": runway,
    "icon_hud_back": back_arrow,
    "icon_hud_home": home,
    "icon_bingo": bingo_card,
    "icon_dice": die_face,
    "frame_normal_b": card_frame("b0c4de", False),
    "frame_normal_f": card_frame("7890b0", True),
    "frame_rare_b": card_frame("d8a0e0", False),
    "frame_rare_f": card_frame("a060b0", True),
    "frame_superrare_b": card_frame("f0d070", False),
    "frame_superrare_f": card_frame("c09020", True),
    "common_plus_icon": sign(True),
    "common_minus_icon": sign(False),
    "icon_menu_interior": room_sofa,
    "icon_menu_propinventory": room_box,
    "icon_roulette": wheel,
    "icon_quiz": quiz_card,
    "icon_luckyday": clover,
    "icon_recharge": gem_stack,
    "icon_menu_theatre": curtain,
    "icon_menu_ambassador": crown,
    "icon_menu_halloffame": trophy,
    "icon_myspace": my_room,
    "icon_addsfriend": add_friend,
    "icon_person": person_card,
}
# The room inventory's tabs, each with its lit "_on" twin.
for _tab, _draw in (("bookmark", lambda: book("heart")), ("character", lambda: people(1)),
                    ("furniture", lambda: room_sofa()), ("background", lambda: home()),
                    ("wallfloor", lambda: room_box()), ("music", lambda: room_note())):
    DRAWINGS["icon_tab_" + _tab] = _draw
    DRAWINGS["icon_tab_" + _tab + "_on"] = _draw
for _prefix in ("page_icon_grade_star", "popup_icon_grade_star"):
    DRAWINGS[_prefix + "_1"] = lambda: grade_star(1)
    DRAWINGS[_prefix + "_1_2"] = lambda: grade_star(2)
    DRAWINGS[_prefix + "_1_3"] = lambda: grade_star(3)
# The diary's page layouts, by their pictures' names.
DRAWINGS["diary_layout_01"] = lambda: book("heart")
DRAWINGS["diary_layout_02"] = lambda: book()


# The club journey's chapter cells: a card in the chapter's colour.
def contents_frame(colour):
    c = Canvas(CELL, CELL)
    c.rect(2, 2, CELL - 2, CELL - 2, rgb(colour))
    c.rect(8, 8, CELL - 8, CELL - 8, rgb("fff7f0"))
    return c


DRAWINGS["popup_contents_frame_1"] = lambda: contents_frame("7fb88a")
DRAWINGS["popup_contents_frame_2"] = lambda: contents_frame("7fa8de")

# The tables whose rows name icons of this atlas.
ICON_TABLES = ("sidemenu.json", "bottom_menu.json", "dressroom_category_data.json",
               "dressroom_subcategory_data.json", "dressroom_type_data.json",
               "myspace_prop_inven_client.json")


def table_icons():
    names = []
    for table in ICON_TABLES:
        with open(os.path.join(CLIENT, table), encoding="utf-8") as source:
            for row in json.load(source):
                name = row.get("icon_image", "")
                if name and name not in names:
                    names.append(name)
    return names


def save_sheet(atlas, drawings, columns=COLUMNS, cell=CELL):
    """Draws every picture of `drawings` (name: drawing function) into cells of a sheet, in
    their order, and writes the sheet and its sprite list as the atlas `atlas`."""
    names = list(drawings)
    rows = (len(names) + columns - 1) // columns
    sheet = Canvas(columns * cell, rows * cell)
    sprites = []
    for index, name in enumerate(names):
        picture = drawings[name]()
        x, y = index % columns * cell, index // columns * cell
        for dy in range(picture.height):
            sheet.rows[y + dy][x * 4:(x + picture.width) * 4] = picture.rows[dy]
        sprites.append({"name": name, "x": x, "y": y, "width": picture.width,
                        "height": picture.height})
    sheet.save(atlas)
    with open(os.path.join(ROOT, atlas + ".atlas.json"), "w", encoding="utf-8") as out:
        json.dump({"texture": atlas, "sprites": sprites}, out, indent=1)
        out.write("\n")


def main():
    undrawn = [name for name in table_icons() if name not in DRAWINGS]
    if undrawn:
        sys.exit("ui_atlas_content: no drawing for " + ", ".join(undrawn))
    save_sheet(ATLAS, DRAWINGS)


if __name__ == "__main__":
    main()
