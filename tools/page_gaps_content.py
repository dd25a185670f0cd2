#!/usr/bin/env python3
"""Fills what the pages show that the sample content lacked: the design page's small soul
portraits (Icon_Other/craft_soul_*_small), which its soul tab cycles through (flat faces of a few
KB, one hair colour each), the names of the collection's last two country tabs, and the icons of
the rows a lost stage's guide offers (Icon_Other/pagemove_*_icon: the stage guide's open book, the
tag guide's label, the training's dumbbell).

Run from anywhere: python3 tools/page_gaps_content.py
"""

import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from dressroom_content import Canvas, rgb  # noqa: E402
from missions_content import add_texts  # noqa: E402

# As the other country names stand: the same word in every language.
TEXTS = {
    "country_name_60000": ("Hungary",) * 5,
    "country_name_70000": ("USA",) * 5,
}

SOULS = {"rosa": "c2185b", "mio": "3d2b1f", "lena": "e0b050", "ivy": "2e7d32", "nora": "5e35b1"}


def portrait(name, hair):
    c = Canvas(48, 48)
    c.ellipse(24, 24, 22, 22, rgb("fbe9e7"))
    c.ellipse(24, 20, 15, 13, rgb(hair))
    c.ellipse(24, 27, 11, 12, rgb("f4d3c4"))
    c.ellipse(20, 26, 2, 2, rgb("2b2b2b"))
    c.ellipse(28, 26, 2, 2, rgb("2b2b2b"))
    c.rect(21, 32, 27, 33, rgb("d45d79"))
    c.save(os.path.join("Icon_Other", "craft_soul_" + name + "_small"))


# ---- the lost stage's guide rows ----

INK = "5b4636"


def stage_guide():
    """An open book with a bookmark: the guide to clearing a stage."""
    c = Canvas(80, 80)
    c.ellipse(40, 40, 38, 38, rgb("fde7d8"))
    c.rect(14, 22, 39, 60, rgb("ffffff"))
    c.rect(41, 22, 66, 60, rgb("ffffff"))
    c.rect(12, 58, 68, 62, rgb("c98a5b"))
    c.rect(39, 20, 41, 62, rgb("c98a5b"))
    for y in (29, 35, 41, 47):
        c.rect(18, y, 35, y + 2, rgb("b9a89a"))
        c.rect(45, y, 62, y + 2, rgb("b9a89a"))
    c.rect(54, 16, 60, 34, rgb("e0475f"))
    for x in range(54, 60):
        for y in range(34 - min(x - 54, 59 - x), 35):
            c.put(x, y, rgb("ffffff"))
    c.save(os.path.join("Icon_Other", "pagemove_Stageguide_icon"))


def tag_guide():
    """A label on a string, as a tag stage's tags are shown."""
    c = Canvas(80, 80)
    c.ellipse(40, 40, 38, 38, rgb("e3f1fb"))
    for y in range(24, 58):
        # The tag's pointed end on the left, its square end on the right.
        inset = max(0, 12 - min(y - 24, 57 - y))
        c.rect(16 + inset, y, 64, y + 1, rgb("4f8fd0"))
    c.ellipse(27, 41, 4, 4, rgb("e3f1fb"))
    for y in range(33, 51, 6):
        c.rect(36, y, 58, y + 3, rgb("ffffff"))
    # Its string, tied through the hole.
    for k in range(9):
        c.rect(25 - k, 38 - 2 * k, 27 - k, 40 - 2 * k, rgb(INK))
    c.save(os.path.join("Icon_Other", "pagemove_Tagguide_icon"))


def training():
    """A dumbbell: the training that raises a style's points."""
    c = Canvas(80, 80)
    c.ellipse(40, 40, 38, 38, rgb("e6f4e4"))
    c.rect(22, 37, 58, 43, rgb("7d8a94"))
    for x0, x1 in ((12, 18), (18, 24), (56, 62), (62, 68)):
        top = 26 if x0 in (18, 56) else 31
        c.rect(x0, top, x1, 80 - top, rgb("3f7d4f"))
    c.rect(18, 26, 20, 54, rgb("5fa872"))
    c.rect(60, 26, 62, 54, rgb("5fa872"))
    c.save(os.path.join("Icon_Other", "pagemove_Training_icon"))


if __name__ == "__main__":
    for soul, colour in SOULS.items():
        portrait(soul, colour)
    stage_guide()
    tag_guide()
    training()
    add_texts(TEXTS)
