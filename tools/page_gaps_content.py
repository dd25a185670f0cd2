#!/usr/bin/env python3
"""Fills what the pages show that the sample content lacked: the design page's small soul
portraits (Icon_Other/craft_soul_*_small), which its soul tab cycles through (flat faces of a few
KB, one hair colour each), and the names of the collection's last two country tabs.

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


if __name__ == "__main__":
    for soul, colour in SOULS.items():
        portrait(soul, colour)
    add_texts(TEXTS)
