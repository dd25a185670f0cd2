#!/usr/bin/env python3
"""Generates the lobby's and the tutorial guide's own pictures, and the standing figures of the
story's characters.

- content/UI/Atlas/Lobby.png and its sprite list: the top bar's wish-list sign (a heart on a
  hanger tag, on the controls' dark-pink plate), the lobby's chat sign (a speech bubble) and the tutorial's pointer (a pointing hand with
  its finger tip at the picture's top-left corner, so it can stand beside a control and point at
  its corner without hiding its caption), and the chapter map's stage floor (the stone a stage
  stands on).
- content/Character/standing/Standing_*.png: a dressed figure from the hair to the shoes, the
  picture a stage's information and its story show for that character. The face is left without
  eyes: the figure's moods draw them over it.

The pictures are this script's alone and drawn whole on every run.

Run from anywhere: python3 tools/lobby_content.py
"""

import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from dressroom_content import Canvas, rgb  # noqa: E402
from ui_atlas_content import line, polygon, save_sheet  # noqa: E402

ATLAS = "UI/Atlas/Lobby"
CELL = 64

WHITE = rgb("ffffff")
PLATE = rgb("c8507a")
SKIN = rgb("f6dccd")
OUTLINE = rgb("5a3a4a")


def plate():
    c = Canvas(CELL, CELL)
    c.ellipse(32, 32, 30, 30, PLATE)
    return c


def wish_list():
    c = plate()
    # A tag hanging from its string, with a heart on it: the looks the player wishes for.
    line(c, 32, 10, 32, 18, 3, WHITE)
    polygon(c, [(18, 18), (46, 18), (50, 24), (50, 50), (14, 50), (14, 24)], WHITE)
    c.ellipse(27, 31, 6, 6, PLATE)
    c.ellipse(37, 31, 6, 6, PLATE)
    polygon(c, [(21, 33), (43, 33), (32, 45)], PLATE)
    return c


def chat():
    c = plate()
    # A speech bubble with its three dots: the lobby's chat.
    c.ellipse(32, 29, 20, 15, WHITE)
    polygon(c, [(20, 38), (30, 42), (16, 52)], WHITE)
    for x in (23, 32, 41):
        c.ellipse(x, 29, 3, 3, PLATE)
    return c


def pointer():
    c = Canvas(CELL, CELL)
    # The hand points up and to the left: the finger's tip is the picture's corner.
    hand = rgb("ffd34d")
    line(c, 5, 5, 24, 24, 11, OUTLINE)
    line(c, 5, 5, 24, 24, 7, hand)
    polygon(c, [(20, 16), (40, 22), (58, 40), (48, 58), (30, 56), (16, 34)], OUTLINE)
    polygon(c, [(22, 20), (39, 25), (54, 40), (46, 54), (31, 52), (19, 34)], hand)
    for x, y in ((34, 30), (40, 36), (45, 42)):
        line(c, x, y, x + 5, y - 3, 2, OUTLINE)
    return c


def stage_floor():
    c = Canvas(CELL, CELL)
    # The round stone a stage stands on, seen from the side: the map's mark of a stage's place,
    # also where a stage still hidden will be.
    c.ellipse(32, 36, 30, 20, rgb("b9a6b0", 200))
    c.ellipse(32, 30, 30, 20, rgb("f3e6ec", 235))
    c.ellipse(32, 30, 22, 13, rgb("e6d2dc", 235))
    return c


DRAWINGS = {
    "icon_wishlist": wish_list,
    "icon_chat": chat,
    "tutorial_pointer": pointer,
    "stage_floor": stage_floor,
}

# name: (hair, dress, dress trim, shoes)
STANDING = {
    "Standing_Jiwoo": ("4a3024", "f07c96", "ffd3de", "8a3a52"),
    "Standing_Rival": ("1f1f2e", "5a64c8", "c9cffa", "2c2f66"),
}


def standing(hair, dress, trim, shoes):
    c = Canvas(180, 540)
    hair_c, dress_c, trim_c, shoes_c = rgb(hair), rgb(dress), rgb(trim), rgb(shoes)
    # From the back to the front: the long hair behind the shoulders, the legs, the dress with
    # its arms, then the face and its fringe over it.
    c.ellipse(90, 90, 62, 80, hair_c)
    c.rect(34, 90, 146, 200, hair_c)
    c.rect(70, 400, 84, 510, SKIN)
    c.rect(96, 400, 110, 510, SKIN)
    c.ellipse(74, 514, 16, 9, shoes_c)
    c.ellipse(106, 514, 16, 9, shoes_c)
    c.rect(82, 150, 98, 176, SKIN)                                  # neck
    polygon(c, [(60, 172), (120, 172), (150, 410), (30, 410)], dress_c)
    polygon(c, [(60, 172), (120, 172), (112, 196), (68, 196)], trim_c)
    c.rect(30, 396, 150, 410, trim_c)                               # hem
    c.rect(54, 250, 126, 262, trim_c)                               # belt
    line(c, 58, 180, 34, 320, 18, dress_c)                          # arms
    line(c, 122, 180, 146, 320, 18, dress_c)
    c.ellipse(33, 330, 9, 10, SKIN)
    c.ellipse(147, 330, 9, 10, SKIN)
    c.ellipse(90, 96, 44, 54, SKIN)
    c.ellipse(90, 52, 48, 18, hair_c)                               # fringe
    c.ellipse(70, 116, 7, 4, rgb("f4b3b8"))                         # cheeks
    c.ellipse(110, 116, 7, 4, rgb("f4b3b8"))
    c.rect(82, 128, 98, 132, rgb("d45d79"))                         # smile
    return c


def main():
    save_sheet(ATLAS, DRAWINGS, columns=len(DRAWINGS), cell=CELL)
    for name, colours in STANDING.items():
        standing(*colours).save(os.path.join("Character", "standing", name))


if __name__ == "__main__":
    main()
