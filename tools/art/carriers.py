#!/usr/bin/env python3
"""Writes the artwork of the things that carry or hold other things: the
drink vessels (vessels.svg of ui/f1, ui/f3 and ui/canting), the trays, the
plate, the wheelchair, the stretchers and the mobile bin (carriers.svg of
ui/canting and ui/base) and the baby (ui/muyingshi/baby.svg).

Vessels are clear, so what is in them reads at a glance: blue water, brown
coffee, amber tea with its bag. Everything a carrier holds goes into its
`container`, drawn on top. Run from anywhere:

    python3 tools/art/carriers.py

Items are drawn round their registration point; the trays, the plate and
the seats stand on theirs. The places draw these symbols where they stand.
"""
import os
import re
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import floors_art as fa  # noqa: E402
from floors_art import (BLUE, C, CORAL, CREAM, DARK_WOOD, E, GRASS, L, LILAC, MINT, OFF, ORANGE, OUTLINE, P,  # noqa
                        PEACH, PINK, R, SKY, STEEL, SUN, WHITE, WOOD, frame, group, shadow, symbol, tr, use)

fa.GENERATOR = "tools/art/carriers.py"

BROWN = "#8A5A3C"
COFFEE_TOP = "#B07A50"
TEA = "#D08B3C"
TEA_TOP = "#E6A85C"
WATER = "#8FD3F7"
WATER_TOP = "#C4E9FB"
GLASS_FILL = "#EAF7FD"
BAG = "#EAD2A8"
SKIN = "#FFD9B8"

STOPPED = "all"

# While a preview is written: the frame of every state clip drawn in place of the clip.
INLINE = {"frame": None}


def states(name, frames, transform=None):
    """A clip resting on one of its frames, [(label, drawing)]; drawn flat on one frame for a preview."""
    n = INLINE["frame"]
    if n is not None:
        return group(None, frames[min(n, len(frames)) - 1][1], transform=transform)
    body = "".join(frame(i + 1, d, label) for i, (label, d) in enumerate(frames))
    return group(name, body, frames=len(frames), stops=STOPPED, transform=transform)


# ---------------------------------------------------------------- shared shapes

def liquid(top, bottom, half_top, half_bottom, color, surface, r=4):
    """A drink standing in a tapered vessel from y `top` down to `bottom`."""
    d = "M%s %s L%s %s Q%s %s %s %s H%s Q%s %s %s %s L%s %s Z" % (
        fa.fmt(-half_top), fa.fmt(top), fa.fmt(-half_bottom), fa.fmt(bottom - r), fa.fmt(-half_bottom),
        fa.fmt(bottom), fa.fmt(-half_bottom + r), fa.fmt(bottom), fa.fmt(half_bottom - r), fa.fmt(half_bottom),
        fa.fmt(bottom), fa.fmt(half_bottom), fa.fmt(bottom - r), fa.fmt(half_top), fa.fmt(top))
    return P(d, color, None) + E(0, top, half_top, max(3, half_top * 0.18), surface, None)


def half_width(y, top, bottom, half_top, half_bottom):
    return half_top + (half_bottom - half_top) * (y - top) / (bottom - top)


def tea_bag(x, y, tag=(10, -40)):
    """A tea bag in a cup at (x, y), its string over the rim to the tag hanging outside."""
    tx, ty = tag
    return (R(x - 11, y - 14, 22, 26, BAG, 5, "o3") + C(x - 4, y - 4, 2, DARK_WOOD, None) +
            C(x + 4, y + 4, 2, DARK_WOOD, None) +
            L("M%s %s Q%s %s %s %s" % (fa.fmt(x), fa.fmt(y - 14), fa.fmt(x + 4), fa.fmt(ty - 40), fa.fmt(tx),
                                       fa.fmt(ty - 8)), OUTLINE, 2) +
            R(tx - 8, ty - 8, 16, 16, CORAL, 4, "o3"))


# ---------------------------------------------------------------- vessels

def cup():
    """The water dispensers' clear plastic cup, standing on its origin: water, coffee, nothing."""
    top, bottom, ht, hb = -68, 0, 28, 20
    body = "M-28 -68 L-20 -4 Q-20 0 -16 0 H16 Q20 0 20 -4 L28 -68 Z"
    level = -48
    hl = half_width(level, top, bottom, ht, hb)
    water = [("water", liquid(level, bottom - 3, hl, hb - 2, WATER, WATER_TOP)),
             ("coffee", liquid(level, bottom - 3, hl, hb - 2, BROWN, COFFEE_TOP) +
              E(0, level, hl * 0.55, 3, "#E9C9A3", None)),
             ("empty", "")]
    out = (P(body, GLASS_FILL, None, ' opacity="0.8"') + states("water", water) +
           P(body, "none", "o4") + E(0, top, ht, 5, "none", "o3") +
           L("M-19 -58 L-14 -12", WHITE, 4, ' opacity="0.8"'))
    return symbol("ui.f1.Cup", out, "ui.f1.Cup", comment=(
        "The clear cup of the water dispensers; `water` frame 1 water, 2 coffee, 3 empty."))


def tea_cup():
    """The tea corner's glass mug, standing on its origin."""
    top, bottom, ht, hb = -70, 0, 34, 28
    body = "M-34 -70 L-28 -6 Q-28 0 -22 0 H22 Q28 0 28 -6 L34 -70 Z"
    level = -50
    hl = half_width(level, top, bottom, ht, hb)
    drink = lambda color, surface: liquid(level, bottom - 4, hl - 2, hb - 3, color, surface)  # noqa: E731
    water = [("water", drink(WATER, WATER_TOP)),
             ("coffee", drink(BROWN, COFFEE_TOP) + E(0, level, hl * 0.5, 3, "#E9C9A3", None)),
             ("tea", drink(TEA, TEA_TOP) + tea_bag(-6, -22)),
             ("bag", tea_bag(-6, -20)),
             ("empty", "")]
    handle = L("M32 -58 Q58 -56 54 -32 Q50 -14 28 -16", OUTLINE, 12) + L("M32 -58 Q58 -56 54 -32 Q50 -14 28 -16",
                                                                         WHITE, 6)
    out = (handle + P(body, GLASS_FILL, None, ' opacity="0.8"') + states("water", water) +
           P(body, "none", "o4") + E(0, top, ht, 6, "none", "o3") + L("M-24 -60 L-20 -12", WHITE, 5, ' opacity="0.8"'))
    return symbol("ui.f3.TeaCup", out, "ui.f3.TeaCup", comment=(
        "The tea mug; `water` frame 1 water, 2 coffee, 3 tea with its bag, 4 the bag alone, 5 empty."))


def tea_pack():
    """A tea bag lying on its origin, its string and tag above it."""
    out = (L("M0 -38 Q6 -50 0 -56", OUTLINE, 2) + R(-8, -66, 16, 14, CORAL, 4, "o3") +
           R(-16, -40, 32, 40, BAG, 7, "o3") + C(-6, -26, 2.5, DARK_WOOD, None) + C(6, -16, 2.5, DARK_WOOD, None) +
           C(-4, -8, 2.5, DARK_WOOD, None))
    return symbol("ui.f3.TeaPack", out, "ui.f3.TeaPack", comment="A tea bag with its string and tag.")


COFFEE_DRINKS = [("coffee", BROWN, COFFEE_TOP), ("juice", ORANGE, "#FFC37F"), ("soda", MINT, "#B6EDCD"),
                 ("berry", PINK, "#FFC6DB"), ("water", WATER, WATER_TOP)]


def coffee_cup():
    """The canteen's stacking tumbler, inside its fixed footprint (-26, -37, 54, 79)."""
    body = "M-24 -35 L-19 36 Q-19 40 -15 40 H15 Q19 40 19 36 L24 -35 Z"
    drinks = [(label, liquid(-28, 36, 22, 17, color, surface)) for label, color, surface in COFFEE_DRINKS]
    content = states("content", drinks + [("empty", "")])
    mask = R(-30, -35, 60, 100, WHITE, 0, None)
    out = (P(body, GLASS_FILL, None, ' opacity="0.8"') + content +
           (group("maskView", mask, transform=tr(0, 70)) if INLINE["frame"] is None else "") +
           P(body, "none", "o4") + E(0, -35, 24, 5, "none", "o3") + L("M-16 -26 L-12 30", WHITE, 4, ' opacity="0.8"') +
           group("container", "", transform=tr(0, -14)))
    return symbol("ui.canting.CoffeeCup", out, "ui.canting.CoffeeCup", comment=(
        "The canteen's tumbler: `content` frames 1-4 drinks, 5 water, 6 empty, masked by `maskView` (y 70 empty, "
        "7 full); `container` holds the next cup of a stack."))


# ---------------------------------------------------------------- carriers

def tuo_pan():
    """A canteen tray seen a little from above; things lie on it between y -19 and 14."""
    out = (R(-100, -22, 200, 40, ORANGE, 16) + R(-86, -16, 172, 28, "#FFD1A1", 10, "o3") +
           R(-96, -10, 8, 16, "#D9822E", 4, None) + R(88, -10, 8, 16, "#D9822E", 4, None) +
           L("M-70 -10 H70", WHITE, 3, ' opacity="0.6"'))
    return symbol("ui.canting.TuoPan", out, "ui.canting.TuoPan", comment=(
        "The canteen tray; what it carries goes into `container`, trays stack 18 px apart."))


def pan_zi():
    """A round plate seen a little from above; its face spans y -14 to 13."""
    out = (E(0, 2, 80, 19, WHITE, "o4") + E(0, 0, 56, 11, "#F4F4F4", "o3") +
           E(0, 2, 72, 15, "none", None, ' stroke="%s" stroke-width="3"' % SKY))
    return symbol("ui.canting.PanZi", out, "ui.canting.PanZi", comment="A plate; what lies on it goes into `container`.")


def lun_yi():
    """The wheelchair: a rider stands at (0, 108), the wheels touch the floor at y 152."""
    chair = (shadow(0, 152, 110) + R(-76, -70, 22, 150, BLUE, 10) + L("M-70 -66 H-108", OUTLINE, 10) +
             L("M-70 -66 H-106", STEEL, 5) + R(-64, 52, 128, 22, BLUE, 10) + R(-58, 4, 110, 14, BLUE, 7, "o4") +
             L("M50 74 L70 112 H96", OUTLINE, 9) + L("M50 74 L70 112 H94", STEEL, 4) +
             C(-14, 92, 60, "none", None, ' stroke="%s" stroke-width="18"' % OUTLINE) +
             C(-14, 92, 60, "none", None, ' stroke="%s" stroke-width="10"' % OFF) +
             C(-14, 92, 44, "none", None, ' stroke="%s" stroke-width="4" stroke-dasharray="10 14"' % STEEL) +
             C(-14, 92, 10, OUTLINE, None) + C(78, 138, 14, OFF, "o4") + C(78, 138, 4, STEEL, None))
    view = states("view", [("empty", R(-52, 38, 100, 16, PINK, 8, "o3")),
                           ("occupied", L("M-92 -66 V-150", OUTLINE, 5) +
                            P("M-92 -150 L-40 -132 L-92 -112 Z", SUN, "o3"))])
    return symbol("ui.base.LunYi", chair + view, "ui.base.LunYi", comment=(
        "The wheelchair: `view` frame 1 empty (a cushion), 2 ridden (a flag on its handle); the rider rides in "
        "`container`."))


def stretcher_frame(color, wheel_y=74):
    """A bed on wheels, seen a little from above, its mattress top at y -62."""
    out = shadow(0, wheel_y + 14, 190)
    for x in (-150, 150):
        out += L("M%d -30 L%d %d" % (x, x - 10 * (1 if x > 0 else -1), wheel_y - 12), OUTLINE, 9)
        out += L("M%d -30 L%d %d" % (x, x - 10 * (1 if x > 0 else -1), wheel_y - 12), STEEL, 4)
        out += C(x - 10 * (1 if x > 0 else -1), wheel_y, 14, OFF, "o4")
    out += L("M-170 -34 H170", OUTLINE, 12) + L("M-170 -34 H170", color, 6)
    return out


def mattress(head_x):
    return (R(-196, -64, 392, 30, WHITE, 14) + R(-196, -48, 392, 14, SKY, 7, None, ' opacity="0.55"') +
            E(head_x, -70, 44, 16, WHITE, "o4"))


def dan_jia():
    out = stretcher_frame(STEEL) + mattress(150) + L("M-196 -64 V-92 M196 -64 V-92", OUTLINE, 6)
    return symbol("ui.base.DanJia", out, "ui.base.DanJia", comment=(
        "The stretcher: the rider lies in `container` (turned), head on the pillow to the right."))


def locked_dan_jian():
    lock = (L("M-150 -90 Q0 -40 150 -90", OFF, 8) + L("M-150 -90 Q0 -40 150 -90", STEEL, 4,
                                                             ' stroke-dasharray="12 8"') +
            R(-40, -110, 80, 66, SUN, 14) + P("M-24 -110 V-132 Q-24 -160 0 -160 Q24 -160 24 -132 V-110", "none",
                                               "o6") +
            C(0, -84, 9, OUTLINE, None) + R(-4, -84, 8, 20, OUTLINE, 3, None))
    stars = "".join(P(fa.star_path(14, 6, 5, x, y), SUN, "o3") for x, y in ((-120, -120), (110, -130), (0, -180)))
    out = (stretcher_frame(SUN) + R(-196, -52, 392, 18, "#FFE9A8", 9, "o4") +
           group("bed", mattress(-150)) + group("locker", lock + stars))
    return symbol("ui.base.LockedDanJian", out, "ui.base.LockedDanJian", comment=(
        "The golden stretcher, locked: `locker` (the padlock) shown and `bed` (its mattress) hidden until it opens."))


def yi_dong_la_ji_tong():
    """The wheelie bin; what it swallows flies to its mouth (44, -87)."""
    out = (shadow(0, 78, 80) + P("M-64 -92 H64 L56 56 Q56 64 48 64 H-48 Q-56 64 -56 56 Z", GRASS) +
           L("M-30 -70 L-26 44 M0 -70 V44 M30 -70 L26 44", "#3FA56E", 5) +
           E(0, -92, 66, 12, "#2E3B2F", "o4") +
           P("M-70 -96 L-40 -150 L74 -118 L66 -98 Z", "#4FB477") +
           R(-90, -100, 20, 14, OFF, 6, "o4") + L("M-80 -94 V-40", OUTLINE, 8) +
           C(-40, 66, 14, OFF, "o4") + C(40, 66, 14, OFF, "o4") +
           P("M0 -28 L16 2 H-16 Z", WHITE, "o3", ' opacity="0.85"'))
    return symbol("ui.base.YiDongLaJiTong", out, "ui.base.YiDongLaJiTong", comment=(
        "The mobile rubbish bin on wheels, its lid open."))

# ---------------------------------------------------------------- the baby

def baby_face(mood):
    """The baby's head and face, round (0, -18), and its swaddled body below."""
    body = (E(0, 40, 56, 38, PINK) + P("M-44 22 Q0 52 44 22", "none", "o4") + E(-30, 14, 13, 10, SKIN, "o4") +
            E(30, 14, 13, 10, SKIN, "o4"))
    head = (C(-40, -18, 9, SKIN, "o4") + C(40, -18, 9, SKIN, "o4") + C(0, -18, 40, SKIN) +
            L("M-6 -56 Q0 -70 10 -62 Q14 -56 6 -54", OUTLINE, 4) +
            E(-24, -4, 8, 5, PINK, None, ' opacity="0.7"') + E(24, -4, 8, 5, PINK, None, ' opacity="0.7"'))
    open_eyes = "".join(C(x, -22, 5.5, OUTLINE, None) + C(x + 2, -24, 2, WHITE, None) for x in (-14, 14))
    happy_eyes = L("M-20 -20 Q-14 -28 -8 -20 M8 -20 Q14 -28 20 -20", OUTLINE, 4)
    shut_eyes = L("M-21 -26 L-9 -21 L-21 -16 M21 -26 L9 -21 L21 -16", OUTLINE, 4)
    face = {
        "normal": open_eyes + L("M-9 -4 Q0 4 9 -4", OUTLINE, 4),
        "eat": happy_eyes + E(0, -4, 6, 5, "#C4545E", "o3"),
        "laugh": happy_eyes + P("M-14 -8 Q0 -8 14 -8 Q12 12 0 12 Q-12 12 -14 -8 Z", "#C4545E", "o3") +
        E(0, 6, 6, 3, PINK, None),
        "cry": shut_eyes + E(0, -2, 10, 9, "#C4545E", "o3"),
    }[mood]
    return body + head + face


def baby_bottle(tilt):
    """The baby's bottle at its mouth, turned by `tilt` degrees."""
    bottle = (R(-10, -18, 20, 34, WHITE, 6, "o3") + R(-10, -2, 20, 18, "#FFF6E0", 6, None) +
              R(-11, -24, 22, 8, SKY, 3, "o3") + P("M-5 -24 Q0 -34 5 -24 Z", "#F2C29B", "o3"))
    # Turned so that the teat's tip, (0, -34) of the bottle, touches the mouth.
    return group(None, bottle, transform="translate(15 25) rotate(%s)" % fa.fmt(tilt - 30))


def heart(x, y, s=1.0):
    return group(None, P("M0 6 C-14 -4 -10 -16 0 -8 C10 -16 14 -4 0 6 Z", CORAL, "o3"), transform=tr(x, y, s))


def tear(x, y):
    return P("M%s %s Q%s %s %s %s Q%s %s %s %s Z" % (fa.fmt(x), fa.fmt(y - 8), fa.fmt(x + 6), fa.fmt(y + 2),
                                                     fa.fmt(x), fa.fmt(y + 4), fa.fmt(x - 6), fa.fmt(y + 2),
                                                     fa.fmt(x), fa.fmt(y - 8)), SKY, "o3")


def mood_clip(name, frames, body, extras, comment):
    """A mood animation: the baby moving frame by frame; BabyMood stops it at its last frame."""
    out = ""
    for i in range(frames):
        dx, dy, turn = body(i)
        t = "translate(%s %s)" % (fa.fmt(dx), fa.fmt(dy)) + (" rotate(%s)" % fa.fmt(turn) if turn else "")
        out += frame(i + 1, '      <use href="#ui.muyingshi.BabyFace%s" data-name="baby" transform="%s"/>\n'
                     % (name, t) + extras(i))
    return symbol("ui.muyingshi.Baby%s" % name, out, "ui.muyingshi.Baby%s" % name, frames=frames, comment=comment)


def baby():
    import math
    faces = "".join(symbol("ui.muyingshi.BabyFace%s" % n, baby_face(m), comment="The baby, %s." % m)
                    for n, m in (("Normal", "normal"), ("Eat", "eat"), ("Laugh", "laugh"), ("Cry", "cry")))
    eat = mood_clip("Eat", 58, lambda i: (0, 0, 0), lambda i: baby_bottle(10 * math.sin(i * math.pi / 6)),
                    "Drinking from the bottle (58 frames).")
    laugh = mood_clip("Laugh", 33, lambda i: (0, -8 * abs(math.sin(i * math.pi / 8)), 0),
                      lambda i: heart(-46 + (i % 11) * 2, -50 - (i % 11) * 2, 0.8) +
                      heart(46 - ((i + 5) % 11) * 2, -44 - ((i + 5) % 11) * 2, 0.7),
                      "Laughing, bouncing with hearts (33 frames).")
    cry = mood_clip("Cry", 52, lambda i: (0, 0, 4 * math.sin(i * math.pi / 3)),
                    lambda i: tear(-22, -14 + (i % 8) * 4) + tear(22, -14 + ((i + 4) % 8) * 4),
                    "Crying, shaking its head, tears running (52 frames).")
    n = INLINE["frame"]
    if n is None:
        person = (frame(1, '      <use href="#ui.muyingshi.BabyFaceNormal"/>\n', "normal") +
                  frame(2, use("ui.muyingshi.BabyEat", 0, 0, "eat"), "eat") +
                  frame(3, use("ui.muyingshi.BabyLaugh", 0, 0, "laugh"), "happy") +
                  frame(4, use("ui.muyingshi.BabyCry", 0, 0, "cry"), "sad"))
        picture = group("personView", person, frames=4, stops=STOPPED)
    else:  # a preview: 1 calm, 2 drinking, 3 laughing, 4 crying, 5 calm and wet
        face = ["Normal", "Eat", "Laugh", "Cry", "Normal"][n - 1]
        picture = '      <use href="#ui.muyingshi.BabyFace%s"/>\n' % face + (baby_bottle(0) if n == 2 else "")
    foam = "".join(C(x, y, r, WHITE, "o3") for x, y, r in ((-16, -58, 12), (2, -64, 14), (20, -57, 11), (-30, -48, 8)))
    wet = foam + tear(-46, -30) + tear(48, -24) + tear(-56, 22) + tear(58, 30) + tear(30, 72)
    water = group("waterView", wet) if n in (None, 5) else ""
    return faces + eat + laugh + cry + symbol("ui.muyingshi.Baby", picture + water, "ui.muyingshi.Baby", comment=(
        "The baby: `personView` frames 1 calm, 2 drinking, 3 laughing, 4 crying; `waterView`, wet from the bath."))

# ---------------------------------------------------------------- files

PREVIEWS = [("Cup", cup, 3), ("TeaCup", tea_cup, 5), ("CoffeeCup", coffee_cup, 6), ("LunYi", lun_yi, 2),
            ("TuoPan", tuo_pan, 1), ("PanZi", pan_zi, 1), ("DanJia", dan_jia, 1), ("LockedDanJian", locked_dan_jian, 1),
            ("YiDongLaJiTong", yi_dong_la_ji_tong, 1), ("Baby", baby, 5)]


def preview(folder):
    """Every state of every piece as a frame of its own, for art-preview --assets FOLDER --sheet preview."""
    fa.ART = os.path.join(folder, "art")
    body = ""
    for name, make, n in PREVIEWS:
        frames = ""
        for i in range(1, n + 1):
            INLINE["frame"] = i
            made = make()
            # The piece is the last symbol made; those before it (the baby's faces) stay as they are.
            last = made.rindex("<symbol")
            inner = made[made.index(">", last) + 1:made.rindex("</symbol>")]
            if i == 1:
                body += made[:made.rindex("<!--", 0, last)] if "<!--" in made[:last] else made[:last]
            frames += frame(i, inner)
        INLINE["frame"] = None
        body += symbol("preview.%s" % name, frames, frames=n, stops=STOPPED)
    # Flat and unlinked: art-preview knows no game classes.
    body = re.sub(r' data-class="[^"]*"', "", body)
    fa.svg_file("preview/carriers.svg", "Every state of the carriers and vessels.", body)


def main():
    if len(sys.argv) == 3 and sys.argv[1] == "--preview":
        preview(sys.argv[2])
        return
    fa.svg_file("ui/f1/vessels.svg", "The drinking cup of the water dispensers.", cup())
    fa.svg_file("ui/f3/vessels.svg", "The tea mug and the tea bag of the tea corner.", tea_cup() + tea_pack())
    fa.svg_file("ui/canting/vessels.svg", "The canteen's stacking drink cup.", coffee_cup())
    fa.svg_file("ui/canting/carriers.svg", "The canteen tray and the plate.", tuo_pan() + pan_zi())
    fa.svg_file("ui/base/carriers.svg", "The wheelchair, the stretchers and the mobile rubbish bin.",
                lun_yi() + dan_jia() + locked_dan_jian() + yi_dong_la_ji_tong())
    fa.svg_file("ui/muyingshi/baby.svg", "The baby and its moods.", baby())


if __name__ == "__main__":
    main()
