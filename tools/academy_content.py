#!/usr/bin/env python3
"""Generates the style arena's sample pictures and its computer rivals' names.

Pictures are flat shapes under content/Icon_Other/Icon_Tier/: a tier badge per tier row of the
sample tier map (a shield whose colour rises with the tier, one pip per step) in the three sizes
the screens ask for (the reward rows' small one, the academy page's icon, the tier-up popup's
middle one). The tables get the names of the three computer rivals the stand-in offers, and the
language table their texts. Rows, texts and pictures already present are kept.

Run from anywhere: python3 tools/academy_content.py
"""

import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from dressroom_content import Canvas, rgb  # noqa: E402
from missions_content import CLIENT, ROOT, add_texts, merge_rows  # noqa: E402

# Shield and face colours per tier badge, the first tier row first.
TIER_COLOURS = [("b07a4a", "e8c8a8"), ("b07a4a", "e8c8a8"), ("9aa4b4", "dde3ec"),
                ("9aa4b4", "dde3ec"), ("d8a830", "f8e29a")]
SIZES = {"small": 40, "icon": 110, "middle": 180}
RIVALS = {1: "Lina", 2: "Sora", 3: "Maud"}


def tier_badge(index, size_name):
    name = "Icon_Other/Icon_Tier/tier_rank_%d_%s" % (index, size_name)
    if os.path.exists(os.path.join(ROOT, name + ".png")):
        return
    ring, face = TIER_COLOURS[index % len(TIER_COLOURS)]
    n = SIZES[size_name]
    c = Canvas(n, n)
    half = n // 2
    c.rect(n // 6, n // 8, n - n // 6, n * 5 // 8, rgb(ring))
    c.ellipse(half, n * 5 // 8, n // 3, n // 3, rgb(ring))
    c.rect(n // 4, n // 5, n - n // 4, n * 9 // 16, rgb(face))
    c.ellipse(half, n * 9 // 16, n // 4, n // 4, rgb(face))
    pip = max(2, n // 14)
    steps = index % 3 + 1
    for i in range(steps):
        x = half + (i - (steps - 1) / 2) * pip * 3
        c.ellipse(int(x), half, pip, pip, rgb(ring))
    c.save(name)


def main():
    os.makedirs(os.path.join(ROOT, "Icon_Other", "Icon_Tier"), exist_ok=True)
    for index in range(len(TIER_COLOURS)):
        for size_name in SIZES:
            tier_badge(index, size_name)
    merge_rows("fashionacademy_bot_nickname.json",
               [{"id": key, "botname_language_id": "fa_bot_name_%d" % key} for key in RIVALS],
               folder=CLIENT)
    add_texts({"fa_bot_name_%d" % key: (name,) * 5 for key, name in RIVALS.items()})


if __name__ == "__main__":
    main()
