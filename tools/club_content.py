#!/usr/bin/env python3
"""Generates the clubs' sample pictures: the nation list's missing flags, the emblem frames (Icon_Other/Icon_Club/
club_emblem_frame_<id>) and the mascots' emblem icons, one per growth grade
(club_emblem_icon_<mascot>_<grade>) on their ground (club_emblem_bg), the raid's three judges
(Icon_Club/club_raid_referee_<id>) and its four score tiers' badges
(club_star_audition_rank_<c|b|a|s>_middle) and the club journey's stage themes
(Icon_Club/club_tag_icon_<stage number, two digits>) and the members page's backdrop
(BG/bg_club_member). The club tables and texts live with the sample tables.

Run from anywhere: python3 tools/club_content.py
"""

import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from dressroom_content import Canvas, rgb  # noqa: E402

FRAMES = {101: "f2c94c", 102: "b58df2"}
MASCOTS = {1: "ff8fb1", 2: "7fd1c7"}


def frame(emblem_id, colour):
    c = Canvas(96, 96)
    c.rect(4, 4, 92, 12, rgb(colour))
    c.rect(4, 84, 92, 92, rgb(colour))
    c.rect(4, 4, 12, 92, rgb(colour))
    c.rect(84, 4, 92, 92, rgb(colour))
    c.save("Icon_Other/Icon_Club/club_emblem_frame_%d" % emblem_id)


def mascot(mascot_id, colour, grade):
    c = Canvas(96, 96)
    size = 20 + grade * 6
    c.ellipse(48, 54, size, size - 4, rgb(colour))
    c.ellipse(48 - size // 2, 54 - size + 4, 7, 7, rgb(colour))
    c.ellipse(48 + size // 2, 54 - size + 4, 7, 7, rgb(colour))
    c.ellipse(40, 50, 4, 4, rgb("3a2f45"))
    c.ellipse(56, 50, 4, 4, rgb("3a2f45"))
    c.save("Icon_Other/Icon_Club/club_emblem_icon_%d_%d" % (mascot_id, grade))


# The nation list's flags the sample lacks: simple bands of colour.
FLAGS = {"cn": ("de2910", "ffde00"), "gb": ("012169", "c8102e"), "jp": ("ffffff", "bc002d"),
         "th": ("a51931", "2d2a4a"), "tw": ("fe0000", "000095"), "us": ("b22234", "3c3b6e")}


# The emblem's ground, which the frame and the mascot stand on.
def emblem_ground():
    c = Canvas(96, 96)
    c.ellipse(48, 48, 44, 44, rgb("fdf1f6"))
    c.ellipse(48, 48, 38, 38, rgb("f6dbe8"))
    c.save("Icon_Other/Icon_Club/club_emblem_bg")


def flag(code, colours):
    c = Canvas(60, 40)
    c.rect(0, 0, 60, 40, rgb(colours[0]))
    c.rect(0, 14, 60, 26, rgb(colours[1]))
    c.save("Icon_Other/Icon_Country/country_%s" % code)


# The raid's judges: a face in a hat of the judge's colour.
REFEREES = {1: ("c9a7ff", "ffe0cc"), 2: ("7fb8e6", "f2d2b6"), 3: ("ff9fb8", "e8c4a0")}
TIERS = {"c": "9fb3c8", "b": "7fd1a0", "a": "ffb347", "s": "f2c94c"}


def referee(referee_id, colours):
    hat, face = colours
    c = Canvas(128, 128)
    c.ellipse(64, 72, 34, 38, rgb(face))
    c.rect(24, 22, 104, 38, rgb(hat))
    c.rect(40, 6, 88, 24, rgb(hat))
    c.ellipse(52, 70, 4, 4, rgb("3a2f45"))
    c.ellipse(76, 70, 4, 4, rgb("3a2f45"))
    c.rect(54, 90, 74, 94, rgb("c0506a"))
    c.save("Icon_Other/Icon_Club/club_raid_referee_%d" % referee_id)


def tier(letter, colour):
    c = Canvas(96, 96)
    c.ellipse(48, 48, 44, 44, rgb(colour))
    c.ellipse(48, 48, 32, 32, rgb("fff7e8"))
    c.ellipse(48, 48, 18 + "cbas".index(letter) * 4, 18 + "cbas".index(letter) * 4, rgb(colour))
    c.save("Icon_Other/club_star_audition_rank_%s_middle" % letter)


# The club journey's stage themes, one per stage number: a tag of its colour.
THEMES = {1: "ff9fb8", 2: "7fd1c7", 3: "f2c94c"}


def theme(number, colour):
    c = Canvas(96, 96)
    c.rect(14, 26, 82, 70, rgb(colour))
    c.ellipse(26, 48, 6, 6, rgb("fff7e8"))
    c.rect(40, 42, 72, 54, rgb("fff7e8"))
    c.save("Icon_Other/Icon_Club/club_tag_icon_%02d" % number)


# The members page's backdrop: a pale wall with a band of the club's pinks below.
def members_backdrop():
    c = Canvas(72, 128)
    c.rect(0, 0, 72, 128, rgb("f7eef5"))
    for x in range(0, 72, 12):
        c.rect(x, 0, x + 6, 96, rgb("f2e4ef"))
    c.rect(0, 96, 72, 128, rgb("ecd3e2"))
    c.save("BG/bg_club_member")


def main():
    members_backdrop()
    for number, colour in THEMES.items():
        theme(number, colour)
    for referee_id, colours in REFEREES.items():
        referee(referee_id, colours)
    for letter, colour in TIERS.items():
        tier(letter, colour)
    for code, colours in FLAGS.items():
        flag(code, colours)
    emblem_ground()
    for emblem_id, colour in FRAMES.items():
        frame(emblem_id, colour)
    for mascot_id, colour in MASCOTS.items():
        for grade in (1, 2, 3):
            mascot(mascot_id, colour, grade)


if __name__ == "__main__":
    main()
