#!/usr/bin/env python3
"""Generates the dress room's sample pictures and wear templates.

Every picture is a few flat shapes in a few colours (a PNG of a few KB), written under content/:
the body pieces and default wears (Wear/), one picture per sample wear named by its wear id
(Wear/wear_<id>.png), the wear icons (Icon_Wear/), the skin and background icons (Icon_Other/)
and the dress room backgrounds (BG/). The node trees that place those pictures on the styled
character go to content/Templates/wear_templates.json, keyed by template path.

Run from anywhere: python3 tools/dressroom_content.py
"""

import json
import os
import struct
import zlib

ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "content")


def png(path, width, height, pixels):
    """Writes RGBA rows (a list of bytearrays) as a PNG."""
    raw = b"".join(b"\x00" + bytes(row) for row in pixels)

    def chunk(kind, data):
        body = kind + data
        return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body) & 0xFFFFFFFF)

    data = b"\x89PNG\r\n\x1a\n"
    data += chunk(b"IHDR", struct.pack(">IIBBBBB", width, height, 8, 6, 0, 0, 0))
    data += chunk(b"IDAT", zlib.compress(raw, 9))
    data += chunk(b"IEND", b"")
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "wb") as out:
        out.write(data)


class Canvas:
    def __init__(self, width, height):
        self.width, self.height = width, height
        self.rows = [bytearray(width * 4) for _ in range(height)]

    def put(self, x, y, color):
        if 0 <= x < self.width and 0 <= y < self.height:
            self.rows[y][x * 4:x * 4 + 4] = bytes(color)

    def rect(self, x0, y0, x1, y1, color):
        for y in range(max(0, y0), min(self.height, y1)):
            for x in range(max(0, x0), min(self.width, x1)):
                self.put(x, y, color)

    def ellipse(self, cx, cy, rx, ry, color):
        for y in range(self.height):
            for x in range(self.width):
                if ((x - cx) / rx) ** 2 + ((y - cy) / ry) ** 2 <= 1.0:
                    self.put(x, y, color)

    def trapezoid(self, top_width, bottom_width, color, y0=0, y1=None):
        y1 = self.height if y1 is None else y1
        for y in range(y0, y1):
            t = (y - y0) / max(1, (y1 - y0 - 1))
            half = (top_width + (bottom_width - top_width) * t) / 2
            self.rect(int(self.width / 2 - half), y, int(self.width / 2 + half + 0.5), y + 1, color)

    def save(self, name):
        png(os.path.join(ROOT, name + ".png"), self.width, self.height, self.rows)


WHITE = (255, 255, 255, 255)


def rgb(text, alpha=255):
    return (int(text[0:2], 16), int(text[2:4], 16), int(text[4:6], 16), alpha)


# ---- the body: white pieces the skin controller tints ----

def body_pictures():
    head = Canvas(70, 80)
    head.ellipse(35, 40, 34, 39, WHITE)
    head.save("Wear/body_head")
    torso = Canvas(60, 110)
    torso.trapezoid(30, 56, WHITE)
    torso.save("Wear/body_top")
    arms = Canvas(90, 110)
    arms.rect(0, 0, 12, 110, WHITE)
    arms.rect(78, 0, 90, 110, WHITE)
    arms.save("Wear/body_arms")
    legs = Canvas(60, 200)
    legs.rect(8, 0, 26, 200, WHITE)
    legs.rect(34, 0, 52, 200, WHITE)
    legs.save("Wear/body_legs")
    shade = Canvas(60, 110)
    shade.rect(0, 0, 8, 110, WHITE)
    shade.save("Wear/body_top_tone")
    shade = Canvas(60, 200)
    shade.rect(8, 0, 14, 200, WHITE)
    shade.save("Wear/body_legs_tone")
    eyes = Canvas(40, 10)
    eyes.ellipse(8, 5, 6, 4, rgb("3A2E39"))
    eyes.ellipse(32, 5, 6, 4, rgb("3A2E39"))
    eyes.save("Wear/face_eyes")
    lips = Canvas(16, 8)
    lips.ellipse(8, 4, 7, 3, rgb("D9727E"))
    lips.save("Wear/face_lips")


# ---- wears: (picture name, canvas, shapes) ----

def top_picture(name, color, trim):
    c = Canvas(86, 110)
    c.trapezoid(50, 86, rgb(color))
    c.rect(0, 0, 86, 8, rgb(trim))
    c.save("Wear/" + name)


def bottom_picture(name, color):
    c = Canvas(80, 90)
    c.trapezoid(54, 80, rgb(color))
    c.save("Wear/" + name)


def hair_picture(name, color):
    c = Canvas(100, 130)
    c.ellipse(50, 45, 48, 44, rgb(color))
    c.rect(4, 45, 24, 130, rgb(color))
    c.rect(76, 45, 96, 130, rgb(color))
    # The face shows through below the fringe: the hair is drawn over the head, as a wig sits.
    c.ellipse(50, 80, 30, 36, (0, 0, 0, 0))
    c.save("Wear/" + name)


def onepiece_picture(name, color, trim):
    c = Canvas(100, 220)
    c.trapezoid(50, 100, rgb(color))
    c.rect(20, 90, 80, 98, rgb(trim))
    c.save("Wear/" + name)


def shoes_picture(name, color):
    c = Canvas(80, 20)
    c.ellipse(18, 10, 17, 9, rgb(color))
    c.ellipse(62, 10, 17, 9, rgb(color))
    c.save("Wear/" + name)


def makeup_picture(name, color):
    c = Canvas(40, 12)
    c.ellipse(20, 6, 10, 5, rgb(color))
    c.save("Wear/" + name)


def icon(name, color, shape):
    c = Canvas(48, 48)
    c.rect(0, 0, 48, 48, rgb("F6EEF2"))
    if shape == "round":
        c.ellipse(24, 24, 18, 18, rgb(color))
    else:
        c.trapezoid(20, 40, rgb(color), 8, 40)
    c.save(name)


def backdrop(name, top, bottom):
    c = Canvas(72, 128)
    c.rect(0, 0, 72, 90, rgb(top))
    c.rect(0, 90, 72, 128, rgb(bottom))
    c.save("BG/" + name)
    # A background's middle picture, as the item pictures of a shop's panel and of a reward show
    # it, is read from the other icons under the same name.
    c.save("Icon_Other/" + name)


# The character frame: the widget's origin is the figure's centre, 380 by 1000 reference units.
def node(name, texture=None, pos=(0, 0), size=(0, 0), children=None, color=None, component=None):
    out = {"name": name, "pos": list(pos), "size": list(size)}
    if texture:
        out["texture"] = texture
    if color:
        out["color"] = color
    if component:
        out["component"] = component
    if children:
        out["children"] = children
    return out


def wear(name, picture, pos, size, extra=None):
    """A wear template: a root with one child holding the picture (and any marker)."""
    pieces = [node("image", picture, (0, 0), size)] + (extra or [])
    return node(name, children=[node("pieces", pos=pos, children=pieces)])


def templates():
    body = node("Body_Default", component="SkinColorController", children=[
        node("bodyBottomTexture", "Wear/body_legs", (0, -220), (120, 400)),
        node("bodyBottomToneTexture", "Wear/body_legs_tone", (0, -220), (120, 400)),
        node("bodyTopTexture_0", "Wear/body_top", (0, 90), (120, 220)),
        node("bodyTopTexture_1", "Wear/body_arms", (0, 90), (180, 220)),
        node("bodyTopToneTexture_0", "Wear/body_top_tone", (0, 90), (120, 220)),
        node("headTexture", "Wear/body_head", (0, 300), (140, 160)),
        node("makeupEyeObj", "Wear/face_eyes", (0, 310), (80, 20)),
        node("makeupLipObj", "Wear/face_lips", (0, 260), (32, 16)),
        node("onepiecePoseSkinTr"), node("outerPoseSkinTr"), node("topPoseSkinTr"),
        node("bottomPoseSkinTr"), node("glovesPoseSkinTr"), node("shoesPoseSkinTr"),
    ])
    top_frame = ((0, 120), (172, 220))
    bottom_frame = ((0, -70), (160, 180))
    hair_frame = ((0, 300), (200, 260))
    onepiece_frame = ((0, 0), (200, 440))
    shoes_frame = ((0, -415), (160, 40))
    makeup_frame = ((0, 262), (40, 12))
    entries = {
        "Wear_Lab/Body_Default": body,
        "Wear_Lab/wear_common_irissignature_hair": wear("wear_common_irissignature_hair",
                                                        "Wear/default_hair", *hair_frame),
        "Wear_Lab/wear_common_irissignature_top": wear("wear_common_irissignature_top",
                                                       "Wear/default_top", *top_frame),
        "Wear_Lab/wear_common_irissignature_bottom": wear("wear_common_irissignature_bottom",
                                                          "Wear/default_bottom", *bottom_frame),
        "Wear_Lab/wear_common_irissignature_onepiece": wear(
            "wear_common_irissignature_onepiece", "Wear/default_onepiece", *onepiece_frame,
            extra=[node("onepiece_size", "Wear/default_onepiece", (0, 0), (380, 1000))]),
        "Wear_Lab/wear_common_irissignature_shoes": wear("wear_common_irissignature_shoes",
                                                         "Wear/default_shoes", *shoes_frame),
        "Wear_Lab/MakeUpDafault": wear("MakeUpDafault", "Wear/default_makeup", *makeup_frame),
    }
    for wear_id, frame in ((501, top_frame), (504, top_frame), (601, top_frame),
                           (502, bottom_frame), (503, hair_frame), (701, onepiece_frame),
                           (702, shoes_frame), (703, makeup_frame)):
        name = "wear_%d" % wear_id
        extra = None
        if wear_id == 701:
            extra = [node("onepiece_size", "Wear/" + name, (0, 0), (380, 1000))]
        entries["Wear_Lab/" + name] = wear(name, "Wear/" + name, *frame, extra=extra)
    return entries


def main():
    body_pictures()
    hair_picture("default_hair", "6B4A3A")
    top_picture("default_top", "E8E2DA", "CFC6BC")
    bottom_picture("default_bottom", "9FA7B8")
    onepiece_picture("default_onepiece", "F2D7E2", "C98BA6")
    shoes_picture("default_shoes", "7A6A66")
    makeup_picture("default_makeup", "E59AA5")
    top_picture("wear_501", "E0607E", "FFFFFF")
    top_picture("wear_504", "5A8FD8", "F2F2F2")
    top_picture("wear_601", "F0B93E", "8A5A00")
    bottom_picture("wear_502", "2F3A5A")
    hair_picture("wear_503", "C8A25A")
    onepiece_picture("wear_701", "7B4FBF", "F4D35E")
    shoes_picture("wear_702", "C0392B")
    makeup_picture("wear_703", "B0305A")
    for wear_id, color, shape in ((501, "E0607E", "cloth"), (502, "2F3A5A", "cloth"),
                                  (503, "C8A25A", "round"), (504, "5A8FD8", "cloth"),
                                  (601, "F0B93E", "cloth"), (701, "7B4FBF", "cloth"),
                                  (702, "C0392B", "round"), (703, "B0305A", "round")):
        icon("Icon_Wear/icon_wear_%d" % wear_id, color, shape)
    for skin, color in enumerate(("EEE5DE", "CDA287", "D2C2B9", "EACCB0", "A0715D"), start=1):
        icon("Icon_Other/icon_skin_%d" % skin, color, "round")
    backdrop("bg_labyrinth_14", "F7E6EE", "E2C7D3")
    backdrop("bg_dressroom_garden", "DDEFD9", "A9C79E")
    icon("Icon_Other/icon_bg_labyrinth_14", "E2C7D3", "cloth")
    icon("Icon_Other/icon_bg_dressroom_garden", "A9C79E", "cloth")
    os.makedirs(os.path.join(ROOT, "Templates"), exist_ok=True)
    with open(os.path.join(ROOT, "Templates", "wear_templates.json"), "w") as out:
        json.dump(templates(), out, indent=1)
        out.write("\n")


if __name__ == "__main__":
    main()
