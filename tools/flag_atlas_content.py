#!/usr/bin/env python3
"""Generates the flag atlas: every flag a flag sprite names on one sheet.

One picture (content/UI/Atlas/Flags.png) and its sprite list (Flags.atlas.json): "country_" and a
code in lower case for each country of the nation list (Data/CountryMapClient.txt) and for each
country a wear or a chapter belongs to (the tables' country ids: the unknown country "000", Korea,
Thailand, Ukraine, China, Hungary, the United States and the brands' lab, "980000"). Each flag is
a few bands or a disc of flat colour, 60 by 40 pixels in a 64-pixel cell. A country of the nation
list with no drawing stops the script with its code.

Run from anywhere: python3 tools/flag_atlas_content.py
"""

import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from dressroom_content import Canvas, rgb  # noqa: E402
from missions_content import ROOT  # noqa: E402
from ui_atlas_content import save_sheet  # noqa: E402

ATLAS = "UI/Atlas/Flags"
WIDTH, HEIGHT = 60, 40


def bands(colours, vertical=False):
    """Equal bands of colour, top to bottom (or left to right)."""
    def draw():
        c = Canvas(WIDTH, HEIGHT)
        count = len(colours)
        for i, colour in enumerate(colours):
            if vertical:
                c.rect(WIDTH * i // count, 0, WIDTH * (i + 1) // count, HEIGHT, rgb(colour))
            else:
                c.rect(0, HEIGHT * i // count, WIDTH, HEIGHT * (i + 1) // count, rgb(colour))
        return c
    return draw


def disc(ground, colours, rx=11, ry=11):
    """A ground with a disc at its centre, split top and bottom when given two colours."""
    def draw():
        c = Canvas(WIDTH, HEIGHT)
        c.rect(0, 0, WIDTH, HEIGHT, rgb(ground))
        c.ellipse(WIDTH / 2, HEIGHT / 2, rx, ry, rgb(colours[0]))
        if len(colours) > 1:
            lower = Canvas(WIDTH, HEIGHT)
            lower.ellipse(WIDTH / 2, HEIGHT / 2, rx, ry, rgb(colours[1]))
            for y in range(HEIGHT // 2, HEIGHT):
                for x in range(WIDTH):
                    if lower.rows[y][x * 4 + 3]:
                        c.put(x, y, rgb(colours[1]))
        return c
    return draw


def canton(ground, corner, stripes):
    """Stripes across the ground with a block in the upper left corner."""
    def draw():
        c = Canvas(WIDTH, HEIGHT)
        c.rect(0, 0, WIDTH, HEIGHT, rgb(ground))
        for y in range(0, HEIGHT, 6):
            c.rect(0, y, WIDTH, y + 3, rgb(stripes))
        c.rect(0, 0, 26, 20, rgb(corner))
        return c
    return draw


def cross(ground, colour):
    """A cross over the whole ground."""
    def draw():
        c = Canvas(WIDTH, HEIGHT)
        c.rect(0, 0, WIDTH, HEIGHT, rgb(ground))
        c.rect(0, 16, WIDTH, 24, rgb(colour))
        c.rect(26, 0, 34, HEIGHT, rgb(colour))
        return c
    return draw


def unknown():
    """No country of its own: a grey ground with a pale globe."""
    c = Canvas(WIDTH, HEIGHT)
    c.rect(0, 0, WIDTH, HEIGHT, rgb("b9aeb6"))
    c.ellipse(WIDTH / 2, HEIGHT / 2, 13, 13, rgb("f4eff2"))
    c.rect(17, 19, 43, 21, rgb("b9aeb6"))
    c.rect(29, 7, 31, 33, rgb("b9aeb6"))
    return c


def lab():
    """The brands' lab: a white flask on rose."""
    c = Canvas(WIDTH, HEIGHT)
    c.rect(0, 0, WIDTH, HEIGHT, rgb("e86a92"))
    c.rect(26, 6, 34, 18, rgb("ffffff"))
    c.trapezoid(8, 26, rgb("ffffff"), 18, 34)
    return c


DRAWINGS = {
    "country_000": unknown,
    "country_kr": disc("ffffff", ("cd2e3a", "0047a0")),
    "country_us": canton("ffffff", "3c3b6e", "b22234"),
    "country_jp": disc("ffffff", ("bc002d",)),
    "country_cn": disc("de2910", ("ffde00",), 7, 7),
    "country_tw": canton("fe0000", "000095", "fe0000"),
    "country_gb": cross("012169", "c8102e"),
    "country_fr": bands(("002395", "ffffff", "ed2939"), vertical=True),
    "country_th": bands(("a51931", "f4f5f8", "2d2a4a", "2d2a4a", "f4f5f8", "a51931")),
    "country_ua": bands(("0057b7", "ffd700")),
    "country_hu": bands(("ce2939", "ffffff", "477050")),
    "country_980000": lab,
}


def nation_codes():
    with open(os.path.join(ROOT, "Data", "CountryMapClient.txt"), encoding="utf-8") as rows:
        next(rows)
        return [row.split("\t")[0].strip().lower() for row in rows if row.strip()]


def main():
    undrawn = [code for code in nation_codes() if "country_" + code not in DRAWINGS]
    if undrawn:
        sys.exit("flag_atlas_content: no flag for " + ", ".join(undrawn))
    save_sheet(ATLAS, DRAWINGS)


if __name__ == "__main__":
    main()
