#!/usr/bin/env python3
"""Writes the closed furniture of the rooms: drawers, cabinets with doors,
the sliding-door cabinet, wardrobes with their garment hangers and the
canteen's fridge. Each piece is drawn round the numbers its class works
with (shelf lines, boxes, hanger places are in the piece's coordinates), so
a piece's registration point is where those numbers put it, not always its
foot: FOOT gives how far below the registration point each piece stands on
the floor, and tools/art/rooms_art.py places the pieces by it.

A door is a two-frame clip `door` (1 shut, 2 open) drawn over the piece's
holder; what the door covers is hidden only by the drawing. The hangers are
one clip, "ClothHanger": frame g shows garment g as the characters wear it
(tools/art/characters.py draws the garments), its last frame the empty hanger.

    python3 tools/art/cabinets_art.py
    python3 tools/art/rooms_art.py      # places the pieces in their rooms
"""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import characters as ch  # noqa: E402
import floors_art as fa  # noqa: E402
from floors_art import (C, CORAL, DARK_WOOD, E, L, LILAC, MINT, OUTLINE, P, PEACH, PINK, R, SKY, STEEL, SUN,  # noqa
                        WHITE, WOOD, frame, group, shadow, symbol, tr, use)

fa.GENERATOR = "tools/art/cabinets_art.py"

HANGER = "ClothHanger"
HANGER_FRAMES = ch.GARMENT_COUNT + 1   # the last one is the empty hanger
GARMENT_SCALE = 1.6                    # as the garment item spreads it in a finger
INSIDE = "#5E7C8C"                     # the dark of an open drawer or cabinet
ICE = "#E8F7FD"

# How far below its registration point each piece meets the floor.
FOOT = {"drawer": 84, "ui.menzhen.YaoGui": 300, "ui.menzhen.XiaoGuiZi": 98, "ui.yake.ChuGui": 150,
        "ui.menzhen.YiGui": 0, "ui.shoushushi.YiChu": 320, "ui.canting.FridgeBottom": 150,
        "ui.canting.FridgeTopper": 160}


def two_state(name, shut, opened, transform=None):
    return group(name, frame(1, shut) + frame(2, opened), frames=2, stops="all", transform=transform)


def handle(x, y, vertical=True):
    return R(x - 6, y - 22, 12, 44, STEEL, 6, "o3") if vertical else R(x - 22, y - 6, 44, 12, STEEL, 6, "o3")


def open_frame(x, y, w, h, colour, rx=16):
    """A cabinet body with an open front: the wall shows through the hole."""
    t = 14
    d = ("M%s %s h%s v%s h%s Z M%s %s v%s h%s v%s Z" %
         tuple(fa.fmt(v) for v in (x, y, w, h, -w, x + t, y + t, h - 2 * t, w - 2 * t, -(h - 2 * t))))
    return '      <path class="o6" fill-rule="evenodd" d="%s" fill="%s"/>\n' % (d, colour)


def prop(cls, name, x, bottom, half_height):
    """A library item standing with its bottom on `bottom` (items are drawn round their centres)."""
    return use(cls, x, bottom - half_height, name)


# ---------------------------------------------------------------- hangers

def hanger_symbol():
    hook = (L("M0 -2 Q-10 -14 0 -22 Q10 -26 12 -16", STEEL, 5) + L("M0 -2 V6", STEEL, 5) +
            L("M-64 24 L0 6 L64 24", STEEL, 6))
    body = ""
    for g in range(1, ch.GARMENT_COUNT + 1):
        garment = group(None, ch.garment_expanded(g), transform="translate(0 70) scale(%s)" % fa.fmt(GARMENT_SCALE))
        body += frame(g, garment + hook)
    body += frame(HANGER_FRAMES, hook + R(-64, 22, 128, 10, "none", 4, None), "empty")
    return symbol(HANGER, body, frames=HANGER_FRAMES, stops="all", comment=(
        "A hanger: frame g shows garment g as the characters wear it, frame %d the empty hanger." % HANGER_FRAMES))


def hanger(name, x, y):
    return use(HANGER, x, y, name)


# ---------------------------------------------------------------- drawers

def drawer(cls, colour, props, w=170):
    """Shut front on frame 1 (its bounds are what the drawer takes); pulled out on frame 2, only its lip
    before the things inside. The holder lies just below the door."""
    hw = w / 2
    body = (shadow(0, 75, hw + 6, 8) + R(-hw, -78, w, 150, colour, 14) +
            R(-hw + 10, -68, w - 20, 118, INSIDE, 10, "o4") + R(-hw + 10, 16, w - 20, 34, ch.shade(INSIDE, -0.15), 8, None))
    shut = R(-hw - 4, -82, w + 8, 156, colour, 14) + handle(0, -4, False) + R(-hw + 14, -68, w - 28, 128, WHITE, 10,
                                                                                 "o3", ' opacity="0.35"')
    opened = R(-hw - 10, 40, w + 20, 44, colour, 12) + handle(0, 62, False)
    return symbol(cls, body + props + two_state("door", shut, opened), cls, comment=(
        "A drawer: a tap pulls it out (`door` frame 2) and pushes it back."))


def ward_drawers():
    out = ""
    bottles = ["ui.bingfang.YaoPing", "ui.bingfang.YaoPing2", "ui.bingfang.YaoPing3", "ui.bingfang.YaoPing4"]
    treats = [("cake1", "ui.bingfang.CupCake1", "cake2", "ui.bingfang.CupCake2"),
              ("strawberry", "ui.bingfang.CaoMei", "grape", "ui.bingfang.PuTao"),
              ("cake1", "ui.bingfang.Cake3", "cake2", "ui.bingfang.Cake4"),
              ("cake1", "ui.bingfang.Icecream", "cake2", "ui.bingfang.MianHuaTang")]
    for n in range(1, 5):
        out += drawer("ui.bingfang.ChouTi%d1" % n, PEACH, prop(bottles[n - 1], "yaoping", 0, 16, 48))
        a, ca, b, cb = treats[n - 1]
        out += drawer("ui.bingfang.ChouTi%d2" % n, PEACH, prop(ca, a, -36, 39, 30) + prop(cb, b, 36, 39, 30))
    return out


def baby_drawers():
    return (drawer("ui.muyingshi.ChouTi11", PINK, "", 160) +
            drawer("ui.muyingshi.ChouTi12", PINK, prop("ui.muyingshi.FuShi3", "fushi1", -34, 39, 30) +
                   prop("ui.muyingshi.WanJu1", "wanju1", 36, 39, 30), 160))


# ---------------------------------------------------------------- cabinets

def medicine_cabinet():
    """Three shelves at -131, 50 and 233 in `container` (at the origin); the clinic's coin on the lowest."""
    cls = "ui.menzhen.YaoGui"
    body = (shadow(-12, 300, 230) + R(-222, -320, 420, 610, WHITE, 20) + R(-232, -340, 440, 30, WOOD, 12) +
            R(-206, -300, 388, 572, ICE, 12, "o4") +
            "".join(R(-210, y, 396, 16, WOOD, 6, "o4") for y in (-131, 50, 233)) +
            R(-210, 282, 30, 18, DARK_WOOD, 4, None) + R(160, 282, 30, 18, DARK_WOOD, 4, None) +
            use("floors.Coin", 120, 208, "coin_menzhen") + group("container", ""))
    shut = (R(-212, -306, 400, 584, WHITE, 16) + R(-38, -200, 52, 150, CORAL, 6, "o4") +
            R(-87, -151, 150, 52, CORAL, 6, "o4") + handle(160, -10))
    opened = R(-280, -306, 58, 584, WHITE, 12) + handle(-262, -10)
    return symbol(cls, body + two_state("door", shut, opened), cls, comment=(
        "The medicine cabinet: a tap opens its `door`; three shelves, and the clinic's coin on the lowest."))


def sliding_cabinet():
    """The low wall cabinet: items rest on 27 in `container`; the door panel slides between x -227 and 227,
    always on the cabinet's face."""
    cls = "ui.menzhen.XiaoGuiZi"
    body = (R(-330, -112, 660, 210, MINT, 18) + R(-342, -126, 684, 26, WOOD, 10) +
            R(-316, -86, 632, 116, ICE, 10, "o4") + R(-318, 27, 636, 16, WOOD, 6, "o4") +
            L("M-316 -92 H316 M-316 36 H316", ch.shade(MINT, -0.25), 6) +
            group("container", ""))
    panel = (R(-100, -92, 200, 132, MINT, 14) + R(-84, -76, 168, 100, WHITE, 10, "o4", ' opacity="0.45"') +
             R(-40, -26, 80, 14, STEEL, 7, "o3") + P("M-66 -64 l24 -8 M-66 -44 l40 -14", "none", "l3"))
    return symbol(cls, body + group("door", panel, transform=tr(-227, 0)), cls, comment=(
        "The low wall cabinet: its `door` slides sideways under a finger; items go into `container`."))


def yake_cabinet(cls, colour, props):
    """Open-backed cabinet (its holder lies behind everything): items rest on 38."""
    body = (shadow(0, 150, 150) + open_frame(-142, -204, 276, 354, colour) +
            R(-128, 38, 248, 14, WOOD, 6, "o4") + R(-136, 90, 262, 52, colour, 10, "o4") + handle(-4, 116, False) +
            props)
    shut = R(-132, -196, 258, 244, WHITE, 14) + handle(100, -70) + C(-4, -74, 30, colour, "o4")
    opened = R(-184, -196, 44, 244, WHITE, 10) + handle(-170, -70)
    return symbol(cls, body + two_state("door", shut, opened), cls, comment=(
        "A cabinet whose `door` opens on a tap (\"FX_DOOR\"); what it holds stands on 38."))


def yake_cabinets():
    return (yake_cabinet("ui.yake.ChuGui1", "#FFE6EF", prop("ui.yake.GlassHat", "yanjing", -10, 38, -30)) +
            yake_cabinet("ui.yake.ChuGui2", SKY, prop("ui.yake.YaoPing1", "yp1", -40, 38, 48) +
                         prop("ui.yake.YaoPing2", "yp2", 40, 38, 48)))


# ---------------------------------------------------------------- wardrobes

def wardrobe_doors(x0, x1, y0, y1, colour):
    mid = (x0 + x1) / 2
    shut = (R(x0, y0, mid - x0, y1 - y0, colour, 12) + R(mid, y0, x1 - mid, y1 - y0, colour, 12) +
            handle(mid - 16, (y0 + y1) / 2) + handle(mid + 16, (y0 + y1) / 2) +
            C((x0 + mid) / 2, y0 + 70, 22, WHITE, "o3", ' opacity="0.6"') +
            C((mid + x1) / 2, y0 + 70, 22, WHITE, "o3", ' opacity="0.6"'))
    opened = (R(x0 - 44, y0, 42, y1 - y0, colour, 10) + R(x1 + 2, y0, 42, y1 - y0, colour, 10) +
              handle(x0 - 23, (y0 + y1) / 2) + handle(x1 + 23, (y0 + y1) / 2))
    return two_state("door", shut, opened)


def clinic_wardrobe(cls, colour):
    """Two hangers one above the other: `cloth1` at y -470, `cloth2` at y -250."""
    body = (shadow(0, 0, 130) + R(-112, -540, 224, 530, colour, 18) + R(-122, -556, 244, 28, WOOD, 10) +
            R(-94, -520, 188, 490, "#FFF8EE", 12, "o4") +
            L("M-80 -492 H80 M-80 -272 H80", STEEL, 8) + hanger("cloth1", 0, -486) + hanger("cloth2", 0, -266) +
            R(-100, -16, 20, 16, DARK_WOOD, 4, None) + R(80, -16, 20, 16, DARK_WOOD, 4, None))
    return symbol(cls, body + wardrobe_doors(-104, 104, -530, -20, colour), cls, comment=(
        "A clinic wardrobe: a tap opens its `door`; garments hang on `cloth1` and `cloth2`."))


def gown_wardrobe(cls, colour):
    """An interior `container` (shown by the open door) with the hanger `cloth1` and shelves at -48, 118, 270."""
    inside = (R(-114, -322, 232, 600, "#FFF8EE", 12, "o4") + L("M-100 -300 H100", STEEL, 8) +
              hanger("cloth1", 0, -294) +
              "".join(R(-118, y, 240, 14, WOOD, 6, "o4") for y in (-48, 118, 270)))
    body = (shadow(0, 320, 150) + R(-128, -340, 256, 660, colour, 18) + R(-138, -356, 276, 28, WOOD, 10) +
            R(-114, -322, 232, 600, ch.shade(colour, -0.2), 12, "o4") +
            group("container", inside))
    return symbol(cls, body + wardrobe_doors(-120, 122, -330, 284, colour), cls, comment=(
        "A gown wardrobe: its `door` shows the interior `container` with the hanger `cloth1` and three shelves."))


# ---------------------------------------------------------------- the fridge

def fridge_bottom():
    cls = "ui.canting.FridgeBottom"
    body = shadow(8, 150, 180) + R(-160, -190, 336, 330, SKY, 20) + R(-150, 130, 30, 20, DARK_WOOD, 4, None) + R(
        136, 130, 30, 20, DARK_WOOD, 4, None)
    door = R(-156, -182, 328, 310, WHITE, 16) + handle(140, -40) + R(-120, -150, 120, 40, SKY, 12, "o3",
                                                                      ' opacity="0.5"')
    inside = (R(-156, -182, 328, 310, ICE, 14, "o4") + L("M8 -176 V124", STEEL, 5) +
              R(-150, 4, 316, 12, WHITE, 5, "o3") +
              R(-236, -182, 72, 310, WHITE, 12) + handle(-220, -40) +
              group("c", use("ui.canting.Apple", -66, -65, "apple")))
    return symbol(cls, body + group("door", door) + group("container", inside), cls, comment=(
        "The fridge's lower part: a tap on `door` shows the inside `container` with its four compartments "
        "(items in `c`); a tap on the inside shuts it."))


def fridge_topper():
    cls = "ui.canting.FridgeTopper"
    body = shadow(0, 160, 10) + R(-290, -200, 360, 360, SKY, 20)
    door = R(-284, -192, 348, 344, WHITE, 16) + handle(40, 20) + R(-250, -160, 140, 44, SKY, 12, "o3",
                                                                    ' opacity="0.5"')
    rack = "".join(R(78, y, 200, 16, WHITE, 6, "o3") + R(78, y - 30, 200, 30, SKY, 6, "o3", ' opacity="0.35"')
                   for y in (-37, 120))
    inside = (R(-284, -192, 348, 344, ICE, 14, "o4") + R(-280, -48, 340, 12, WHITE, 5, "o3") +
              R(-280, 97, 340, 12, WHITE, 5, "o3") + R(70, -192, 222, 344, WHITE, 14) + handle(270, 20) + rack +
              group("c", prop("ui.canting.ChaShao", "chaShao", -150, -48, 8)))
    return symbol(cls, body + group("door", door) + group("container", inside), cls, comment=(
        "The fridge's upper part: a tap on `door` shows the inside `container`: two shelves and the door rack "
        "(items in `c`); a tap on the inside shuts it."))


# ---------------------------------------------------------------- files

def main():
    fa.LIBRARY.update(fa.library_classes())
    style = ch.STYLE
    files = [
        ("ui/clothesstore/hangers.svg", "The wardrobes' hanger with every garment.", hanger_symbol()),
        ("ui/bingfang/cabinets.svg", "The ward's drawers.", ward_drawers()),
        ("ui/muyingshi/cabinets.svg", "The mother-and-baby room's drawers.", baby_drawers()),
        ("ui/menzhen/cabinets.svg", "The outpatient clinic's cabinets and wardrobes.",
         medicine_cabinet() + sliding_cabinet() + clinic_wardrobe("ui.menzhen.YiGui1", LILAC) +
         clinic_wardrobe("ui.menzhen.YiGui2", SKY)),
        ("ui/yake/cabinets.svg", "The eye and dental clinic's cabinets.", yake_cabinets()),
        ("ui/shoushushi/cabinets.svg", "The operating room's gown wardrobes.",
         gown_wardrobe("ui.shoushushi.YiChu1", MINT) + gown_wardrobe("ui.shoushushi.YiChu2", SKY)),
        ("ui/canting/cabinets.svg", "The canteen's fridge.", fridge_bottom() + fridge_topper()),
    ]
    for name, comment, body in files:
        fa.svg_file(name, comment, body, style)


if __name__ == "__main__":
    main()
