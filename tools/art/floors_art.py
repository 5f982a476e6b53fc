#!/usr/bin/env python3
"""Writes the artwork of the four hospital floors: the floors themselves with
their night layers, the lift, the doors, lamps, windows, the day/night switch,
and the furniture and machines that stand on the floors.

Floors repeat walls, windows, lamps, seats and shelves with small changes, so
they are written here rather than by hand. Run from anywhere:

    python3 tools/art/floors_art.py

A floor is drawn from x 0 to 6800 with its background reaching 400 px into
each margin; the floor base shifts it right by 400 when it first reaches the
stage. Things standing on the floor are placed by their floor-contact line.
"""
import glob
import math
import os
import re
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from shell_art import STYLE, star_path  # noqa
from svg_common import (ART, BLUE, BULB, CORAL, CREAM, DARK_WOOD, GRASS, LILAC, MINT, OFF, ORANGE, OUTLINE,  # noqa
                        PEACH, PINK, SKY, STEEL, SUN, WHITE, WOOD, write_svg)
from svg_common import num as fmt  # noqa

LAMP_OFF = "#E9E2C8"
GENERATOR = "tools/art/floors_art.py"

FLOOR_W = 6800
FLOOR_H = 1080
MARGIN = 400
WALL_BASE = 760   # where the back wall meets the floor
FLOOR_LINE = 980  # where dropped things come to rest
BACK = 840        # floor-contact line of things standing against the wall
FRONT = 960       # floor-contact line of things standing in the room
LIFT_X = 3050     # the lift stands at the same x on every floor
LIFT_Y = 420      # the housing's origin; its cab floor meets the wall base


# ---------------------------------------------------------------- writing

def svg_file(name, comment, body, defs=""):
    # A whole-element opacity cuts a drawing short where it reaches left of or above its origin, so
    # fills and strokes carry their own opacities instead.
    body = re.sub(r' opacity="([0-9.]+)"', r' fill-opacity="\1" stroke-opacity="\1"', body)
    write_svg(os.path.join(ART, name), comment, GENERATOR, STYLE, body,
              "\n".join(d for d in (GHOST_STYLE, GRADIENTS, defs) if d))


GHOST_STYLE = """    <style>
      .g6, .g4, .g3 { stroke: #D6C6A8; stroke-width: 5; stroke-dasharray: 14 10; stroke-linecap: round; }
    </style>"""

GRADIENTS = """    <radialGradient id="%(p)sGlow">
      <stop offset="0" stop-color="#FFE66B" stop-opacity="0.9"/>
      <stop offset="1" stop-color="#FFD447" stop-opacity="0"/>
    </radialGradient>
    <radialGradient id="%(p)sPatch">
      <stop offset="0" stop-color="#FFFFFF" stop-opacity="1"/>
      <stop offset="0.55" stop-color="#FFFFFF" stop-opacity="0.85"/>
      <stop offset="1" stop-color="#FFFFFF" stop-opacity="0"/>
    </radialGradient>
    <linearGradient id="%(p)sGlass" x1="0" y1="0" x2="1" y2="1">
      <stop offset="0" stop-color="#A9E0FA"/>
      <stop offset="1" stop-color="#6EC6F5"/>
    </linearGradient>
    <linearGradient id="%(p)sNight" x1="0" y1="0" x2="0" y2="1">
      <stop offset="0" stop-color="#1F2A5C"/>
      <stop offset="1" stop-color="#3E4A8C"/>
    </linearGradient>""" % {"p": "fl"}


ALIASES = {"floors.Window": "ui.base.BaseWindow", "floors.DayNightSwitcher": "ui.base.DayNightSwitcher",
           "floors.Clock": "ui.dpstore.Clock", "floors.TV": "ui.base.TV", "floors.Coin": "ui.Coin",
           "floors.LunYi": "ui.base.LunYi", "floors.ZhiTi": "ui.base.ZhiTi", "floors.EVIndicator": "ui.base.EVIndicator"}


def ident(sid):
    """A linked symbol is named by its class; the short names here lack the "ui." of the package."""
    sid = ALIASES.get(sid, sid)
    if sid.startswith(("ui.", "floors.")) or "." not in sid:
        return sid
    return "ui." + sid


def clip_attrs(cls, frames, stops):
    """The linkage and timeline attributes of a symbol or a named group."""
    attrs = ' data-class="%s"' % cls if cls else ""
    if frames:
        attrs += ' data-frames="%d"' % frames
    if stops:
        attrs += ' data-stops="%s"' % stops
    return attrs


def symbol(sid, body, cls=None, frames=None, stops=None, comment=None):
    attrs = ' id="%s"' % (cls or ident(sid)) + clip_attrs(cls, frames, stops)
    head = "    <!-- %s -->\n" % comment if comment else ""
    return "%s    <symbol%s>\n%s    </symbol>\n" % (head, attrs, body)


def tr(x, y, s=None):
    t = "translate(%s %s)" % (fmt(x), fmt(y))
    if s is not None and s != 1:
        t += " scale(%s)" % fmt(s)
    return t


def use(sid, x=0, y=0, name=None, s=None, extra=""):
    n = ' data-name="%s"' % name if name else ""
    return '      <use href="#%s"%s transform="%s"%s/>\n' % (ident(sid), n, tr(x, y, s), extra)


def R(x, y, w, h, fill, rx=10, cls="o6", extra=""):
    c = ' class="%s"' % cls if cls else ""
    return '      <rect%s x="%s" y="%s" width="%s" height="%s" rx="%s" fill="%s"%s/>\n' % (
        c, fmt(x), fmt(y), fmt(w), fmt(h), fmt(rx), fill, extra)


def C(cx, cy, r, fill, cls="o6", extra=""):
    c = ' class="%s"' % cls if cls else ""
    return '      <circle%s cx="%s" cy="%s" r="%s" fill="%s"%s/>\n' % (c, fmt(cx), fmt(cy), fmt(r), fill, extra)


def E(cx, cy, rx, ry, fill, cls="o6", extra=""):
    c = ' class="%s"' % cls if cls else ""
    return '      <ellipse%s cx="%s" cy="%s" rx="%s" ry="%s" fill="%s"%s/>\n' % (
        c, fmt(cx), fmt(cy), fmt(rx), fmt(ry), fill, extra)


def P(d, fill, cls="o6", extra=""):
    c = ' class="%s"' % cls if cls else ""
    return '      <path%s d="%s" fill="%s"%s/>\n' % (c, d, fill, extra)


def L(d, color=OUTLINE, width=4, extra=""):
    return ('      <path d="%s" stroke="%s" stroke-width="%s" stroke-linecap="round" stroke-linejoin="round" '
            'fill="none"%s/>\n' % (d, color, fmt(width), extra))


def shadow(cx, cy, rx, ry=14):
    return E(cx, cy, rx, ry, OUTLINE, cls=None, extra=' opacity="0.15"')


def group(name, body, cls=None, frames=None, stops=None, transform=None, frame=None):
    attrs = (' data-name="%s"' % name if name else "") + clip_attrs(cls, frames, stops)
    if frame:
        attrs += ' data-frame="%s"' % frame
    if transform:
        attrs += ' transform="%s"' % transform
    return "      <g%s>\n%s      </g>\n" % (attrs, indent(body))


def indent(body, n=2):
    pad = " " * n
    return "".join(pad + line + "\n" if line else "\n" for line in body.rstrip("\n").split("\n"))


def frame(n, body, label=None):
    lab = ' data-label="%s"' % label if label else ""
    return '      <g data-frame="%s"%s>\n%s      </g>\n' % (n, lab, indent(body))


def text(x, y, s, size=40, fill=OUTLINE, extra=""):
    return ('      <text x="%s" y="%s" text-anchor="middle" font-family="Noto Sans CJK SC, sans-serif" '
            'font-weight="bold" font-size="%d" fill="%s"%s>%s</text>\n' % (fmt(x), fmt(y), size, fill, extra, s))


def icon(kind, x, y, s=1.0):
    """Small pictures for signs, screens and showcases, centred on (x, y)."""
    d = {
        "whale": P("M-70 10 Q-70 -40 -10 -40 Q50 -40 60 0 L86 -24 Q90 0 80 20 Q60 40 -10 40 Q-70 40 -70 10 Z", BLUE,
                   "o4") + C(-40, -6, 6, OUTLINE, None) + L("M-10 -40 Q-16 -62 -30 -66 M-10 -40 Q-4 -62 10 -66", SKY,
                                                             5),
        "giraffe": R(-10, -50, 20, 90, SUN, 8, "o4") + E(6, -58, 26, 16, SUN, "o4") + C(14, -62, 4, OUTLINE, None) +
        C(-2, -20, 5, ORANGE, None) + C(2, 10, 5, ORANGE, None) + R(-40, 30, 80, 34, SUN, 14, "o4"),
        "balloon": E(0, -14, 32, 40, CORAL, "o4") + L("M0 26 Q-10 46 6 66", OUTLINE, 3),
        "ambulance": R(-60, -30, 120, 56, WHITE, 12, "o4") + R(-10, -22, 20, 40, CORAL, 3, None) +
        R(-20, -12, 40, 20, CORAL, 3, None) + C(-34, 30, 12, OFF, "o3") + C(34, 30, 12, OFF, "o3"),
        "apple": C(0, 4, 30, CORAL, "o4") + L("M0 -26 Q4 -40 12 -44", OUTLINE, 4) + E(14, -32, 10, 6, GRASS, "o3"),
        "burger": P("M-36 -6 Q-36 -36 0 -36 Q36 -36 36 -6 Z", "#E7A552", "o4") + R(-38, -6, 76, 10, GRASS, 5, "o3") +
        R(-36, 4, 72, 12, "#8A5A44", 6, "o3") + R(-34, 16, 68, 12, "#E7A552", 6, "o3"),
        "milk": P("M-20 -30 L-10 -44 H10 L20 -30 V36 H-20 Z", WHITE, "o4") + R(-14, -6, 28, 20, SKY, 4, None),
        "cake": R(-34, -10, 68, 40, PINK, 8, "o4") + R(-34, -16, 68, 14, WHITE, 7, "o3") + C(0, -24, 8, CORAL, "o3"),
        "can": R(-16, -30, 32, 60, CORAL, 8, "o4") + R(-16, -8, 32, 14, WHITE, 0, None),
        "juice": R(-18, -26, 36, 52, SUN, 6, "o4") + L("M8 -26 L14 -44", OUTLINE, 4) + C(0, 4, 9, ORANGE, None),
        "cookie": C(0, 0, 26, "#D9A066", "o4") + C(-8, -6, 4, "#8A5A44", None) + C(8, 4, 4, "#8A5A44", None),
        "choco": R(-28, -18, 56, 36, "#8A5A44", 6, "o4") + L("M-10 -18 V18 M10 -18 V18", "#6B4434", 3),
        "candy": C(0, 0, 18, PINK, "o4") + P("M-18 0 L-36 -14 V14 Z", PINK, "o3") + P("M18 0 L36 -14 V14 Z", PINK, "o3"),
        "water": R(-14, -34, 28, 68, "url(#flGlass)", 8, "o4") + R(-8, -44, 16, 12, BLUE, 4, "o3"),
        "toilet": R(-20, -36, 40, 30, WHITE, 8, "o4") + P("M-30 -6 H30 Q30 24 0 28 Q-30 24 -30 -6 Z", WHITE, "o4") +
        R(-14, 26, 28, 12, WHITE, 4, "o3"),
    }[kind]
    return group(None, d, transform=tr(x, y, s))


def glow(cx, cy, r):
    return C(cx, cy, r, "url(#flGlow)", cls=None)


# ---------------------------------------------------------------- props held by furniture

def library_classes():
    """Linked classes already drawn elsewhere in the library: class -> symbol id."""
    found = {}
    mine = os.path.abspath(__file__)
    for path in glob.glob(os.path.join(ART, "**", "*.svg"), recursive=True):
        with open(path, encoding="utf-8") as f:
            content = f.read()
        if GENERATOR in content:
            continue
        for m in re.finditer(r'<symbol\b[^>]*>', content):
            tag = m.group(0)
            sid = re.search(r'\bid="([^"]+)"', tag)
            cls = re.search(r'\bdata-class="([^"]+)"', tag)
            if sid and cls:
                found[cls.group(1)] = sid.group(1)
            elif sid and sid.group(1).startswith("ui."):
                found[sid.group(1)] = sid.group(1)
    del mine
    return found


LIBRARY = {}


def prop(name, cls, x, y, drawing, s=None):
    """An item that a piece of furniture holds: the item's own symbol once the
    library has one for its class, else a stand-in drawing under the name."""
    if cls in LIBRARY:
        return use(LIBRARY[cls], x, y, name, s)
    return group(name, drawing, transform=tr(x, y, s))


def pot_plant(leaf=GRASS, pot=ORANGE, h=1.0):
    return (P("M-26 0 L-32 -44 H32 L26 0 Z", pot, "o4") +
            C(0, -66 * h, 26, leaf, "o4") + C(-20, -54 * h, 18, MINT, "o4") + C(20, -56 * h, 18, MINT, "o4"))


def flowers(colors=(CORAL, SUN, PINK)):
    out = P("M-22 0 L-28 -36 H28 L22 0 Z", SKY, "o4")
    for i, c in enumerate(colors):
        x = -18 + i * 18
        out += L("M%d -36 Q%d -60 %d -72" % (x, x, x + (i - 1) * 6), GRASS, 4)
        out += C(x + (i - 1) * 6, -76, 11, c, "o3") + C(x + (i - 1) * 6, -76, 4, SUN, None)
    return out


def book(color, w=22, h=70):
    return R(-w / 2, -h, w, h, color, 4, "o3") + L("M%s %s H%s" % (fmt(-w / 2 + 4), fmt(-h + 12), fmt(w / 2 - 4)),
                                                   WHITE, 3)


def cup(fill=WHITE):
    return P("M-18 -40 H18 L14 0 H-14 Z", fill, "o4") + L("M18 -30 Q30 -28 26 -14 Q24 -8 16 -10", OUTLINE, 4)


def tea_pack():
    return R(-16, -40, 32, 40, "#C9E8B0", 6, "o3") + L("M0 -40 V-54", OUTLINE, 2) + R(-6, -62, 12, 10, CORAL, 3, "o3")


def bottle(color=CORAL, h=60):
    return (R(-14, -h, 28, h, color, 8, "o3") + R(-9, -h - 12, 18, 14, WHITE, 4, "o3") +
            R(-10, -h * 0.6, 20, h * 0.3, WHITE, 4, None, ' opacity="0.8"'))


def remote():
    return R(-12, -56, 24, 56, OFF, 8, "o3") + C(0, -44, 5, CORAL, None) + C(0, -28, 4, SUN, None) + C(0, -16, 4,
                                                                                                       MINT, None)


def paper_sheet(lines=3):
    out = R(-30, -40, 60, 80, WHITE, 6, "o3")
    for i in range(lines):
        out += L("M-18 %d H18" % (-24 + i * 16), "#B8C4CC", 4)
    return out


# ---------------------------------------------------------------- lamps, windows, switch

def lamp_symbol(pkg, cls, kind, color):
    """A two-state lamp: `lamp` is the shade (the hit area), frame 2 adds the light."""
    if kind == "pendant":
        shade = (L("M0 -120 V-36", OUTLINE, 4) + P("M-60 0 Q-60 -40 0 -40 Q60 -40 60 0 Z", color, "o6"))
        off = E(0, 4, 22, 12, LAMP_OFF, "o4")
        on = glow(0, 30, 140) + E(0, 4, 22, 12, BULB, "o4")
    elif kind == "round":
        shade = L("M0 -60 V-30", OUTLINE, 4) + E(0, 0, 80, 30, color, "o6")
        off = E(0, 14, 50, 12, LAMP_OFF, "o4")
        on = glow(0, 30, 160) + E(0, 14, 50, 12, BULB, "o4")
    elif kind == "wall":
        shade = (R(-14, -30, 28, 60, DARK_WOOD, 8, "o4") + L("M0 0 Q30 0 34 -30", OUTLINE, 5) +
                 P("M6 -30 L62 -30 L52 -80 L16 -80 Z", color, "o6"))
        off = C(34, -22, 12, LAMP_OFF, "o4")
        on = glow(34, -10, 120) + C(34, -22, 12, BULB, "o4")
    elif kind == "stand":
        shade = (E(0, 0, 40, 10, DARK_WOOD, "o4") + R(-6, -300, 12, 300, DARK_WOOD, 6, "o4") +
                 P("M-56 -300 L-40 -380 H40 L56 -300 Z", color, "o6"))
        off = C(0, -290, 14, LAMP_OFF, "o4")
        on = glow(0, -280, 150) + C(0, -290, 14, BULB, "o4")
    else:  # "chandelier"
        shade = (L("M0 -100 V-40", OUTLINE, 4) + R(-70, -44, 140, 18, SUN, 9, "o4") +
                 "".join(P("M%d -26 L%d 10 H%d L%d -26 Z" % (x - 16, x - 22, x + 22, x + 16), color, "o4")
                         for x in (-50, 0, 50)))
        off = "".join(C(x, 18, 10, LAMP_OFF, "o3") for x in (-50, 0, 50))
        on = glow(0, 40, 170) + "".join(C(x, 18, 10, BULB, "o3") for x in (-50, 0, 50))
    body = (frame(1, group("off", off), "off") + frame(2, group("on", on), "on") + group("lamp", shade))
    return symbol("%s.%s" % (pkg, cls), body, "ui.%s.%s" % (pkg, cls), 2, "all",
                  "%s lamp of %s: frame 1 off, frame 2 lit; `lamp` is what a tap hits." % (cls, pkg))


def lamps():
    return {
        "f1": lamp_symbol("f1", "Lamp1", "pendant", ORANGE) + lamp_symbol("f1", "Lamp2", "stand", SUN),
        "f2": lamp_symbol("f2", "Lamp1", "round", MINT),
        "f3": lamp_symbol("f3", "Lamp1", "pendant", LILAC) + lamp_symbol("f3", "Lamp2", "wall", PINK),
        "f4": lamp_symbol("f4", "Lamp1", "chandelier", CORAL),
    }


def window_symbol():
    w, h = 300, 360
    day = (R(-w / 2, -h, w, h, "url(#flGlass)", 24) +
           C(70, -h + 80, 34, SUN, "o4") +
           P("M-110 -120 Q-120 -150 -90 -150 Q-80 -180 -40 -170 Q-10 -190 10 -160 Q40 -160 30 -130 Z", WHITE,
             "o3") +
           P("M-150 -40 Q-60 -110 40 -60 Q100 -100 150 -60 V-24 H-150 Z", GRASS, None) +
           L("M-110 %d q14 -18 34 -20" % (-h + 40), WHITE, 8))
    night = (R(-w / 2, -h, w, h, "url(#flNight)", 24) +
             P("M60 %d a34 34 0 1 0 30 50 a28 28 0 1 1 -30 -50 Z" % (-h + 50), "#FFF1A8", "o3") +
             "".join(P(star_path(10, 4, 5, x, y), SUN, None) for x, y in ((-90, -290), (-30, -230), (-100, -170),
                                                                           (10, -300), (100, -180))) +
             P("M-150 -40 Q-60 -110 40 -60 Q100 -100 150 -60 V-24 H-150 Z", "#2F6B55", None))
    frame_ = (R(-w / 2 - 14, -h - 14, w + 28, h + 28, "none", 30, "o6", ' stroke-width="10"') +
              L("M0 %d V0 M-150 %d H150" % (-h, -h / 2), WHITE, 10) +
              R(-w / 2 - 30, -10, w + 60, 26, WHITE, 12, "o4"))
    body = group("dayView", day) + group("nightView", night) + frame_
    return symbol("floors.Window", body, "ui.base.BaseWindow", comment=(
        "A window hanging on the wall by its sill: the day view, the night sky drawn over it, the frame on top."))


def switch_symbol():
    plate = R(-54, -80, 108, 160, CREAM, 26) + R(-24, -50, 48, 100, WHITE, 20, "o4")
    sun = C(0, -20, 20, SUN, "o4") + "".join(
        L("M%s %s L%s %s" % (fmt(30 * math.cos(a)), fmt(-20 + 30 * math.sin(a)), fmt(38 * math.cos(a)),
                             fmt(-20 + 38 * math.sin(a))), ORANGE, 5) for a in [i * math.pi / 4 for i in range(8)])
    moon = (C(0, 20, 34, "#3E4A8C", "o4") + P("M-4 2 a20 20 0 1 0 22 26 a16 16 0 1 1 -22 -26 Z", "#FFF1A8", "o3") +
            P(star_path(6, 2.5, 5, -14, 28), SUN, None))
    body = plate + group("sun", sun) + group("moon", moon)
    return symbol("floors.DayNightSwitcher", body, "ui.base.DayNightSwitcher", comment=(
        "The day/night switch on the wall: a press flips day and night; `sun` and `moon` fade."))


def clock_symbol():
    face = C(0, 0, 70, WHITE, "o6") + "".join(
        C(56 * math.cos(a), 56 * math.sin(a), 5, OUTLINE, None) for a in [i * math.pi / 6 for i in range(12)])
    body = (C(0, 0, 84, ORANGE, "o6") + face +
            group("hView", R(-8, -8, 44, 16, OUTLINE, 8, None)) +
            group("mView", R(-5, -5, 60, 10, CORAL, 5, None)) + C(0, 0, 9, SUN, "o3"))
    return symbol("floors.Clock", body, "ui.dpstore.Clock", comment="A wall clock; its hands point to three o'clock.")


def tv_symbol():
    pics = [
        C(-40, -10, 30, SUN, "o4") + P("M-150 70 Q-60 0 20 50 Q80 10 150 60 V90 H-150 Z", GRASS, None),
        icon("whale", 0, 0, 1.4),
        icon("ambulance", 0, 0, 1.5),
        icon("balloon", 0, -10, 1.5),
    ]
    frames = "".join(frame(i + 1, R(-150, -90, 300, 180, ["#BFE8FB", "#9ED7F7", "#DFF3D8", "#FFE1EC"][i], 12, None) +
                           p) for i, p in enumerate(pics))
    body = (R(-180, -120, 360, 240, OFF, 24) + frames + R(-180, -120, 360, 240, "none", 24) +
            R(-40, 116, 80, 20, STEEL, 8, "o4"))
    return symbol("floors.TV", body, "ui.base.TV", 4, "all", "A television on the wall; a tap shows the next picture.")


def coin_symbol():
    face = (C(0, -34, 34, SUN, "o6") + C(0, -34, 22, "none", "o3") + P(star_path(14, 6, 5, 0, -34), ORANGE, None) +
            L("M-16 -54 q8 -8 18 -8", WHITE, 5))
    return (symbol("floors.CoinPicture", face, comment="The picture of a coin.") +
            symbol("floors.Coin", use("floors.CoinPicture"), "ui.Coin",
                   comment="A gold coin lying where the child may find it."))


# ---------------------------------------------------------------- lift

def indicator_symbol():
    buttons = ""
    for i in range(4):
        y = -150 + i * 70
        b = frame(1, C(0, 0, 26, WHITE, "o4") + text(0, 12, str(4 - i), 34)) + frame(
            2, glow(0, 0, 46) + C(0, 0, 26, SUN, "o4") + text(0, 12, str(4 - i), 34))
        buttons += group("f%d" % (4 - i), b, frames=2, stops="all", transform=tr(0, y))
    body = R(-44, -190, 88, 300, STEEL, 40) + buttons
    return symbol("floors.EVIndicator", body, "ui.base.EVIndicator", comment=(
        "The lift's button panel: f1-f4, frame 2 on the chosen floor."))


def cab_symbol():
    n = 21
    inside = (R(-240, -60, 480, 430, "#DCEBF5", 20) + R(-200, -20, 400, 220, "#EAF4FA", 16, "o4") +
              L("M-220 250 H220", STEEL, 10) + R(-240, 340, 480, 30, STEEL, 8, "o4"))
    body = inside + group("container", "")
    for f in range(1, n + 1):
        t = (f - 1) / 10 if f <= 11 else (n + 1 - f) / (n + 1 - 11)
        t = max(0.0, min(1.0, t))
        w = 240 * t
        if w < 2:
            continue
        panels = (R(-240, -60, w, 430, STEEL, 8) + R(240 - w, -60, w, 430, STEEL, 8) +
                  L("M%s 150 V190 M%s 150 V190" % (fmt(-240 + w - 20), fmt(240 - w + 20)), OUTLINE, 6))
        body += frame(f, panels, "open" if f == 1 else "closed" if f == 11 else None)
    body += R(-240, -60, 480, 430, "none", 20)
    return symbol("floors.ZhiTi", body, "ui.base.ZhiTi", n, "1,11", (
        "The lift car: frame 1 open, 1-11 closing, 11 closed, 11 to the last frame opening."))


def ev_symbol(n):
    cls = "EV" if n == 1 else "EV%d" % n
    body = (shadow(0, 372, 330) + R(-300, -140, 600, 520, "#9AA9B5", 30) +
            R(-280, -120, 560, 40, BLUE, 14, "o4") +
            "".join(C(-120 + i * 80, -100, 12, SUN if i == n - 1 else WHITE, "o3") for i in range(4)) +
            use("floors.ZhiTi", 0, 0, "zhiTi") +
            use("floors.EVIndicator", 360, 120, "indicator"))
    return symbol("f%d.%s" % (n, cls), body, "ui.f%d.%s" % (n, cls), comment=(
        "The lift on floor %d: the car `zhiTi` and the button panel `indicator`." % n))


# ---------------------------------------------------------------- doors

DOOR_SIGNS = {
    "MenZhen": lambda: (L("M-26 -30 Q-26 10 0 10 Q26 10 26 -30", OUTLINE, 6) + L("M0 10 V30 Q0 46 20 46", OUTLINE, 6) +
                        C(22, 46, 12, SKY, "o4") + C(-26, -34, 7, STEEL, "o3") + C(26, -34, 7, STEEL, "o3")),
    "YaKe": lambda: (P("M-48 -26 Q-48 -44 -34 -44 Q-26 -44 -22 -38 Q-18 -44 -10 -44 Q4 -44 4 -26 Q4 -10 -2 2 "
                       "L-6 22 Q-8 30 -12 22 L-16 4 Q-18 -2 -22 4 L-26 22 Q-30 30 -32 22 L-36 2 Q-48 -10 -48 -26 Z",
                       WHITE, "o4") +
                     E(30, -10, 24, 16, WHITE, "o4") + C(30, -10, 10, BLUE, None) + C(30, -10, 4, OUTLINE, None)),
    "MuYingShi": lambda: (R(-16, -30, 32, 60, WHITE, 10, "o4") + R(-10, -44, 20, 16, PINK, 6, "o3") +
                          R(-16, -2, 32, 20, "#FFE9A8", 4, None) + L("M-10 -20 H10 M-10 -8 H10", OUTLINE, 3)),
    "ShouShuShi": lambda: (R(-12, -36, 24, 72, WHITE, 6, "o4") + R(-36, -12, 72, 24, WHITE, 6, "o4") +
                           R(-8, -32, 16, 64, CORAL, 4, None) + R(-32, -8, 64, 16, CORAL, 4, None)),
    "BingFang": lambda: (R(-50, -10, 100, 28, WHITE, 8, "o4") + R(-54, -36, 16, 64, DARK_WOOD, 6, "o3") +
                         C(-24, -18, 12, PINK, "o3") + L("M-50 18 V30 M46 18 V30", OUTLINE, 5) +
                         R(-20, -18, 66, 10, SKY, 5, "o3")),
    "CanTing": lambda: (C(0, 0, 36, WHITE, "o4") + C(0, 0, 22, "#FFF8EE", "o3") + L("M-50 -30 V30 M-56 -30 V-10 "
                                                                                    "M-44 -30 V-10", OUTLINE, 4) +
                        L("M50 -30 Q60 -10 50 0 V30", OUTLINE, 4)),
}

DOORS = {
    # class: (floor, room key, minX, maxX, positionY, shut x, open x, colour)
    "MenZhenDoor": (2, "MenZhen", -125, 144, 280, 289, 631, SKY),
    "YaKeDoor": (2, "YaKe", -144, 167, 296, 289, 577, MINT),
    "MuYingShiDoor": (3, "MuYingShi", -135, 134, 347, 289, 661, PINK),
    "ShouShuShiDoor": (3, "ShouShuShi", -228, 235, 296, None, None, MINT),
    "BingFangDoor": (4, "BingFang", -144, 165, 298, 267, 621, LILAC),
    "CanTingDoor": (4, "CanTing", -92, 135, 276, None, None, ORANGE),
}


def door_room(minx, maxx, top, bottom, key):
    """What shows through the open doorway: a glimpse of the room."""
    w = maxx - minx
    tint = {"MenZhen": "#DFF1FB", "YaKe": "#E3F7EC", "MuYingShi": "#FFE6EF", "ShouShuShi": "#DDF5E8",
            "BingFang": "#EEE8FC", "CanTing": "#FFEBD6"}[key]
    return (R(minx, top, w, bottom - top, tint, 8, "o4") + R(minx, bottom - 70, w, 70, "#E8D8BE", 4, None) +
            L("M%s %s H%s" % (fmt(minx + 4), fmt(bottom - 70), fmt(maxx - 4)), PEACH, 6))


def door_symbol(cls):
    floor, key, minx, maxx, py, shut, open_, color = DOORS[cls]
    top = py - 380
    bottom = py + 20
    w = maxx - minx
    sign = DOOR_SIGNS[key]()
    out = shadow((minx + maxx) / 2, bottom + 6, w * 0.7)
    out += door_room(minx, maxx, top, bottom, key)
    frames = None
    stops = None
    if cls == "CanTingDoor":
        # Two swing doors: frame 1 shut, frame 2 open (folded to the sides).
        half = w / 2
        shut_ = (R(minx, top, half, bottom - top, color, 10) + R(minx + half, top, half, bottom - top, color, 10) +
                 C(minx + half - 20, top + 200, 8, OUTLINE, None) + C(minx + half + 20, top + 200, 8, OUTLINE, None) +
                 C(minx + half / 2, top + 110, 34, "url(#flGlass)", "o4") +
                 C(minx + half * 1.5, top + 110, 34, "url(#flGlass)", "o4"))
        opened = (R(minx - 10, top, 26, bottom - top, color, 8) + R(maxx - 16, top, 26, bottom - top, color, 8))
        out += frame(1, shut_, "shut") + frame(2, opened, "open")
        frames, stops = 2, "all"
    elif cls == "ShouShuShiDoor":
        half = 278
        off = -522.5   # panels are drawn around their centres; the view puts them over the doorway
        p1 = R(-half / 2, top, half, bottom - top, color, 10) + R(-60, top + 60, 120, 90, "url(#flGlass)", 16, "o4")
        p2 = p1
        view = (group("door1", p1, transform=tr(387, 0)) + group("door2", p2, transform=tr(665, 0)))
        out += L("M%s %s H%s" % (fmt(minx - 240), fmt(top - 8), fmt(maxx + 240)), STEEL, 12)
        out += group("doorView", view, transform=tr(off, 0))
    else:
        panel = (R(0, top, w, bottom - top, color, 12) + R(w / 2 - 50, top + 50, 100, 110, "url(#flGlass)", 18, "o4") +
                 R(w - 44, top + 190, 14, 70, OUTLINE, 7, None))
        # The panel slides right along its rail, over the wall.
        out += L("M%s %s H%s" % (fmt(minx - 10), fmt(top - 8), fmt(maxx + open_ - shut + 10)), STEEL, 12)
        out += group("doorView", group("door", panel, transform=tr(shut, 0)), transform=tr(minx - shut, 0))
    # Frame and the room's picture above it.
    if cls == "ShouShuShiDoor":
        minx, maxx, w = -280, 288, 568
    out += (R(minx - 26, top - 30, w + 52, bottom - top + 30, "none", 18, None,
              ' stroke-width="22" stroke="%s"' % DARK_WOOD) +
            R(minx - 26, top - 30, w + 52, bottom - top + 30, "none", 18, "o6") +
            C((minx + maxx) / 2, top - 110, 70, WHITE, "o6") + group(None, sign, transform=tr((minx + maxx) / 2,
                                                                                           top - 110, 1.1)))
    comment = "The door of %s on floor %d: the doorway floor line lies at y %d." % (key, floor, py)
    return symbol("f%d.%s" % (floor, cls), out, "ui.f%d.%s" % (floor, cls), frames, stops, comment)


# ---------------------------------------------------------------- seats

def chair_row(pkg, cls, seats, color, comment, sofa=False):
    out = shadow(0, 150, 90 + 110 * len(seats), 16)
    legs = ""
    for x in seats:
        if sofa:
            out += R(x - 120, -60, 240, 150, color, 40) + R(x - 100, 30, 200, 60, WHITE, 24, "o4", ' opacity="0.6"')
        else:
            out += R(x - 80, -80, 160, 110, color, 30) + R(x - 90, 50, 180, 36, color, 16)
            legs += R(x - 70, 86, 18, 64, DARK_WOOD, 8, "o4") + R(x + 52, 86, 18, 64, DARK_WOOD, 8, "o4")
    if sofa:
        span = max(seats) - min(seats) + 280
        out = (shadow(0, 150, span / 2 + 40, 16) + R(-span / 2, -80, span, 120, color, 40) +
               "".join(R(x - 120, 10, 240, 90, color, 30) for x in seats) +
               R(-span / 2 - 30, -10, 60, 140, color, 26) + R(span / 2 - 30, -10, 60, 140, color, 26) +
               R(-span / 2 + 20, 120, 26, 30, DARK_WOOD, 8, "o4") + R(span / 2 - 46, 120, 26, 30, DARK_WOOD, 8, "o4"))
    else:
        out += R(min(seats) - 110, 80, max(seats) - min(seats) + 220, 16, STEEL, 8, "o4") + legs
    return symbol("%s.%s" % (pkg, cls), out, "ui.%s.%s" % (pkg, cls), comment=comment)


def long_chair_body(color=WOOD, foot=DARK_WOOD):
    """A long bench round its seat: `hitView` is the seat area, a character sits at y 4.4."""
    return (shadow(0, 90, 250) + R(-230, -120, 460, 70, color, 24) + R(-240, -20, 480, 40, color, 16) +
            R(-210, 20, 24, 70, foot, 8, "o4") + R(186, 20, 24, 70, foot, 8, "o4") +
            L("M-200 -86 H200", PEACH, 6) +
            group("hitView", R(-230, -60, 460, 80, color, 10, None, ' opacity="0"')))


def long_chair():
    return symbol("f1.LongChair", long_chair_body(), "ui.f1.LongChair", comment="The waiting bench; `hitView` is its seat.")


def rocking_horse():
    horse = (P("M-60 -40 Q-70 -100 -20 -100 H50 Q90 -100 96 -150 Q100 -190 130 -180 Q150 -170 140 -130 Q130 -80 90 -60 "
               "L80 -40 Z", "#FFFFFF", "o6") +
             C(118, -160, 5, OUTLINE, None) + P("M96 -170 Q80 -200 100 -210 Q110 -190 112 -178 Z", CORAL, "o4") +
             P("M-60 -80 Q-100 -90 -96 -40 Q-80 -60 -60 -56 Z", CORAL, "o4") +
             R(-20, -110, 60, 30, CORAL, 12, "o4") +
             L("M-40 -40 V10 M60 -40 V10", OUTLINE, 10) +
             P("M-120 0 Q0 60 120 0", "none", "o6", ' stroke-width="14" stroke="%s"' % DARK_WOOD))
    # The piece's own timeline rocks `horse`, one part turning across the frames: it rests on frame 1.
    frames = ""
    n = 24
    for f in range(1, n + 1):
        a = 10 * math.sin((f - 1) / (n - 1) * 2 * math.pi) if f > 1 else 0
        frames += frame(f, '      <use href="#floors.HorseBody" data-name="horse" transform="rotate(%s 0 40)"/>\n'
                        % fmt(a))
    body = shadow(0, 60, 140) + frames
    return (symbol("floors.HorseBody", horse, comment="The rocking horse's body.") +
            symbol("f2.TanHuangMa", body, "ui.f2.TanHuangMa", frames=n, stops="1", comment=(
                "The rocking horse: it rests on frame 1 and rocks `horse` on frames 2 to the last.")))


def weight_scale():
    n = 30
    jindu = "".join(frame(f, R(-60, -8, 120 * f / n, 16, MINT if f < 20 else CORAL, 8, None)) for f in range(1, n + 1))
    body = (shadow(0, 320, 110) + R(-100, 270, 200, 50, STEEL, 20) + R(-22, -60, 44, 340, STEEL, 12) +
            R(-110, -260, 220, 200, WHITE, 40) + R(-90, -200, 180, 70, "#DFF3D8", 16, "o4") +
            R(-64, -100, 128, 24, CREAM, 12, "o4") +
            group("jindu", jindu, frames=n, stops="all", transform=tr(0, -88)) +
            text(0, -150, "", 44, extra=' data-name="txt" data-dynamic="true" data-width="200"') +
            L("M-60 270 V290 M60 270 V290", OUTLINE, 4))
    return symbol("f3.WeightScale", body, "ui.f3.WeightScale", comment=(
        "The weighing scale: stand on the platform; `jindu` fills over 30 frames, `txt` shows the weight."))


# ---------------------------------------------------------------- counters, desks, shelves

def service_center_f1():
    body = (shadow(0, 160, 470) + R(-460, -60, 900, 220, "#FFFFFF", 30) +
            R(-470, -80, 920, 40, WOOD, 20) + R(-420, 0, 820, 120, SKY, 24, "o4") +
            C(-10, 60, 40, WHITE, "o4") + R(-20, 30, 20, 60, CORAL, 4, None) + R(-40, 50, 60, 20, CORAL, 4, None) +
            R(-425, -140, 110, 70, OFF, 12, "o4") + R(-410, -128, 80, 46, SKY, 8, None) +
            R(-380, -70, 20, 10, STEEL, 4, None))
    return symbol("f1.ServiceCenter", body, "ui.f1.ServiceCenter", comment=(
        "The reception counter of the entrance hall; its attendant stands behind it."))


def service_center_f2():
    # The medicine shelf behind the nurse comes first: the counter puts its attendant between it and the desk.
    shelf = (R(-230, -250, 300, 270, "#FFF8EE", 20) + L("M-220 -160 H60 M-220 -70 H60", WOOD, 8) +
             "".join(R(-200 + i * 50, -204, 26, 40, c, 8, "o3") for i, c in enumerate((CORAL, SKY, SUN, MINT, PINK))) +
             "".join(R(-190 + i * 60, -116, 34, 42, c, 10, "o3") for i, c in enumerate((LILAC, ORANGE, SKY, CORAL))))
    desk_ = (shadow(100, 215, 330) + R(-200, 20, 610, 195, MINT, 30) + R(-210, -5, 630, 36, WOOD, 18) +
             R(-170, 70, 550, 100, WHITE, 20, "o4", ' opacity="0.6"') +
             R(-12, 88, 24, 64, CORAL, 4, None) + R(-32, 108, 64, 24, CORAL, 4, None))
    body = (shelf + group("deskView", desk_) +
            prop("yaoKongQi", "ui.f2.YaoKongQi", 140, -4, remote()) +
            prop("yaoPing1", "ui.f2.YaoPing1", 220, -4, bottle(CORAL)) +
            prop("yaoPing2", "ui.f2.YaoPing2", 270, -4, bottle(SKY, 50)) +
            prop("penZai", "ui.f2.PenZai", 360, -4, pot_plant()))
    return symbol("f2.ServiceCenter", body, "ui.f2.ServiceCenter", comment=(
        "The nurses' desk of the clinics' corridor, with a remote, two bottles and a plant on it."))


def desk(pkg, name, cls, x0, x1, top, foot, color, props, comment):
    body = (shadow((x0 + x1) / 2, foot, (x1 - x0) / 2 + 20) + R(x0, top, x1 - x0, 30, color, 14) +
            R(x0 + 20, top + 30, 26, foot - top - 30, DARK_WOOD, 10, "o4") +
            R(x1 - 46, top + 30, 26, foot - top - 30, DARK_WOOD, 10, "o4") +
            R(x0 + 60, top + 30, (x1 - x0) * 0.42, 70, PEACH, 12, "o4") +
            C(x0 + 60 + (x1 - x0) * 0.21, top + 66, 8, OUTLINE, None) + props)
    return symbol("%s.%s" % (pkg, name), body, cls, comment=comment)


def heng_ban():
    body = (R(-200, 0, 400, 26, WOOD, 12) + P("M-170 26 L-150 80 H-130 L-140 26 Z", DARK_WOOD, "o4") +
            P("M170 26 L150 80 H130 L140 26 Z", DARK_WOOD, "o4") +
            prop("teaPack1", "ui.f3.TeaPack", -140, -32, tea_pack()) +
            prop("cup1", "ui.f3.TeaCup", -50, -32, cup()) +
            prop("cup2", "ui.f3.TeaCup", 40, -32, cup("#E8C7A0")) +
            prop("teaPack2", "ui.f3.TeaPack", 130, -32, tea_pack()))
    return symbol("f3.HengBan", body, "ui.f3.HengBan", comment="The tea board on the wall of the tea corner.")


def table_f3():
    body = (shadow(0, 150, 240) + E(0, -50, 230, 40, WOOD) + R(-20, -20, 40, 160, DARK_WOOD, 10, "o4") +
            E(0, 146, 90, 14, DARK_WOOD, "o4") +
            prop("penZai2", "ui.f1.PenZai", -140, -56, pot_plant()) +
            prop("cup", "ui.f3.TeaCup", 30, -56, cup()) +
            prop("teaPack", "ui.f3.TeaPack", 110, -56, tea_pack()))
    return symbol("f3.Table", body, "ui.f3.Table", comment="The round tea table of the tea corner.")


WATER = "#5BBEF5"     # water pouring (a step deeper than the water in the vessels)
COFFEE = "#8A5A3C"    # the coffee in the vessels
DRINK_TAP = "#DCEBF5"


def rounded_rect_path(x, y, w, h, r):
    """A rounded rectangle as a sub-path, for shapes with holes (fill-rule evenodd)."""
    return ("M%s %s H%s Q%s %s %s %s V%s Q%s %s %s %s H%s Q%s %s %s %s V%s Q%s %s %s %s Z" % tuple(
        fmt(v) for v in (x + r, y, x + w - r, x + w, y, x + w, y + r, y + h - r, x + w, y + h, x + w - r, y + h,
                         x + r, x, y + h, x, y + h - r, y + r, x, y, x + r, y)))


def stream(x, top, bottom, w, color, phase=0, splash=True):
    """A drink falling from (x, top) onto `bottom`: a soft band with light running down it and a splash."""
    out = R(x - w / 2, top, w, max(0, bottom - top), color, w / 2, None, ' opacity="0.92"')
    if bottom - top > 12:
        out += L("M%s %s V%s" % (fmt(x - w * 0.18), fmt(top + 4), fmt(bottom - 4)), WHITE, max(2, w * 0.22),
                 ' opacity="0.75" stroke-dasharray="8 12" stroke-dashoffset="%d"' % (-phase * 7))
    if splash:
        out += (E(x, bottom, w * 0.9, w * 0.32, color, None, ' opacity="0.92"') +
                C(x - w * 0.9 - 3 - phase % 2 * 2, bottom - 6 - phase % 3 * 2, 3, color, None) +
                C(x + w * 0.9 + 3 + (phase + 1) % 2 * 2, bottom - 8 - (phase + 1) % 3 * 2, 3, color, None))
    return out


def pour_once(x, top, bottom, w, color, name="ani", transform=None):
    """A tap's one-shot pour: frame 1 nothing (it rests there), then the stream falls, runs for a while and
    its tail drops into the vessel; after the last frame the clip is back on frame 1."""
    fall, run, tail = 4, 12, 4
    frames_ = [frame(1, "")]
    for i in range(1, fall + 1):
        frames_.append(frame(len(frames_) + 1, stream(x, top, top + (bottom - top) * i / fall, w * 0.8, color,
                                                      i, splash=i == fall)))
    for i in range(run):
        frames_.append(frame(len(frames_) + 1, stream(x, top, bottom, w + (i % 2), color, i)))
    for i in range(1, tail + 1):
        frames_.append(frame(len(frames_) + 1, stream(x, top + (bottom - top) * i / (tail + 1), bottom,
                                                      w * (1 - 0.15 * i), color, i)))
    return group(name, "".join(frames_), frames=len(frames_), stops="1", transform=transform)


def drop(x, y, r, color):
    """A drop of water whose round bottom is centred on (x, y)."""
    return P("M%s %s Q%s %s %s %s A%s %s 0 1 1 %s %s Q%s %s %s %s Z" % tuple(fmt(v) for v in (
        x, y - r * 2.4, x + r * 0.9, y - r * 1.3, x + r, y, r, r, x - r, y, x - r * 0.9, y - r * 1.3, x, y - r * 2.4)),
        color, "o3") + C(x - r * 0.35, y - r * 0.2, r * 0.25, WHITE, None)


def cup_stack(x, y, w, h):
    """A clear tube of nested paper cups, the top one sticking out: where a new cup is taken."""
    n = max(3, int((h - 40) // 22))
    cups = ""
    for i in range(n):
        top = y + 8 + i * 22
        half = w / 2 - 8
        cups += P("M%s %s L%s %s H%s L%s %s Z" % (fmt(x + w / 2 - half), fmt(top), fmt(x + w / 2 - half + 7),
                                                  fmt(top + 40), fmt(x + w / 2 + half - 7), fmt(x + w / 2 + half),
                                                  fmt(top)), "#F4FBFF", "o3")
        cups += E(x + w / 2, top, half, 5, WHITE, "o3")
    return (R(x, y + 14, w, h - 14, "#EAF7FD", 12, "o4", ' opacity="0.7"') + cups +
            R(x + 6, y + 24, 6, h - 34, WHITE, 3, None, ' opacity="0.8"'))


def water_machine_body(tap_x, cup_y, stack, foot):
    """A water cooler: a cup stands under its tap with its bottom on `cup_y`, the stack of cups at `stack`
    (x, y, w, h) on the right; `ani` is the tap's one-shot stream, `paopaoAni` the bubbles of its bottle."""
    dy = cup_y - 125
    top = -120 + dy
    sx, sy, sw, sh = stack
    nozzle = 20 + dy
    jug = (R(-52, top - 26, 42, 30, "#A9E0FA", 8, "o4") +
           R(-96, top - 200, 130, 178, "url(#flGlass)", 44, "o6") +
           R(-92, top - 130, 122, 104, WATER, 36, None, ' opacity="0.55"') +
           R(-78, top - 180, 14, 120, WHITE, 7, None, ' opacity="0.7"') + R(-64, top - 214, 62, 22, BLUE, 10, "o4"))
    body = (shadow(10, foot, 150) + jug + R(-112, top, 254, foot - top, WHITE, 30) +
            R(-98, top + 16, 136, 22, SKY, 11, "o3") +
            # the recess under the tap, with a drop of water over it
            R(-98, nozzle - 44, 136, cup_y - nozzle + 58, DRINK_TAP, 22, "o4") +
            drop(sx + sw / 2, top + 52, 13, SKY) +
            # the tap: a blue push knob and its spout
            R(tap_x - 26, nozzle - 40, 52, 26, BLUE, 12, "o4") + C(tap_x - 12, nozzle - 32, 4, WHITE, None) +
            R(tap_x - 8, nozzle - 16, 16, 18, STEEL, 6, "o4") +
            pour_once(tap_x, nozzle, cup_y - 8, 16, WATER) +
            # the drip tray the cups stand on
            R(-100, cup_y - 6, 146, 22, STEEL, 10, "o4") +
            "".join(L("M%d %s V%s" % (x, fmt(cup_y - 2), fmt(cup_y + 12)), OFF, 3) for x in range(-84, 40, 16)) +
            R(-100, cup_y + 14, 146, 12, OFF, 6, "o4") +
            cup_stack(sx, sy, sw, sh))
    return body


def water_machine():
    body = (water_machine_body(-31, 125, (56, 29, 71, 158), 210) +
            prop("cup", "ui.f1.Cup", -31, 125, cup()) +
            group("paopaoAni", C(-60, -220, 10, WHITE, "o3", ' opacity="0.8"') +
                  C(-30, -260, 7, WHITE, "o3", ' opacity="0.8"') + C(-5, -190, 5, WHITE, "o3", ' opacity="0.8"')))
    return symbol("f1.WaterMachine", body, "ui.f1.WaterMachine", comment=(
        "The water dispenser: a stack of cups on the right, the tap's stream `ani`, a cup under the tap."))


def coffee_machine():
    # Machine coordinates: the cup stands on the drip tray at (2, 41), the spout's stream falls from y -40.
    recess = R(-84, -84, 172, 136, "#F3E6D3", 22, "o4")
    body = (shadow(0, 300, 160) + R(-150, 62, 300, 238, WOOD, 20) + R(-126, 86, 252, 190, PEACH, 14, "o4") +
            C(0, 181, 12, DARK_WOOD, "o3") +
            R(-130, -250, 260, 320, "#B5523B", 40) + R(-110, -230, 220, 120, CREAM, 24, "o4") +
            # a steaming cup on the machine's face
            P("M-34 -190 H26 L20 -140 Q20 -130 10 -130 H-18 Q-28 -130 -28 -140 Z", WHITE, "o4") +
            E(-4, -190, 30, 6, COFFEE, "o3") + L("M26 -178 Q44 -176 40 -160 Q36 -150 22 -152", OUTLINE, 4) +
            L("M-18 -204 Q-26 -214 -18 -224 M0 -204 Q-8 -214 0 -224 M18 -204 Q10 -214 18 -224", OFF, 4) +
            C(-80, -140, 12, MINT, "o3") + C(80, -140, 12, SUN, "o3") +
            recess +
            R(-26, -92, 56, 30, STEEL, 10, "o4") + R(-8, -66, 20, 26, STEEL, 6, "o4") +
            R(-90, 38, 184, 18, STEEL, 8, "o4") +
            "".join(L("M%d 42 V52" % x, OFF, 3) for x in range(-74, 90, 16)) +
            pour_once(2, -40, -6, 14, COFFEE) +
            prop("cup1", "ui.f3.TeaCup", 2, 41, cup()))
    return symbol("f3.CoffeeMachine", body, "ui.f3.CoffeeMachine", comment=(
        "The coffee machine of the tea corner on its cabinet; the stream `ani` pours into the cup."))


def order_machine():
    # The outlet `noC` is a 78 x 78 window whose ticket stands at (39, 39); the slot is drawn behind it.
    body = (shadow(0, 220, 120) + R(-100, -240, 200, 460, CORAL, 40) + R(-80, -210, 160, 110, OFF, 16, "o4") +
            text(0, -140, "01", 56, "#FFE66B") +
            group("clickMc", C(0, -40, 40, SUN, "o6") + C(0, -40, 22, ORANGE, "o4")) +
            R(-54, 30, 108, 100, "#3C4650", 16, "o4") +
            group("noC", "", transform=tr(-39, 40)) +
            group("noResource", R(-70, 140, 140, 50, CREAM, 14, "o4") + C(0, 165, 16, "none", "o4") +
                  L("M-12 177 L12 153", OUTLINE, 4)))
    return symbol("f1.OrderMachine", body, "ui.f1.OrderMachine", comment=(
        "The queue-ticket machine: press `clickMc`, take the ticket from `noC`; `noResource` says none is left."))


SALE_PRODUCTS = {
    "f1": ["ui.bf1.Cake1", "ui.bf1.Cake2", "ui.canting.Apple", "ui.bingfang.CupCake1", "ui.bingfang.CupCake2",
           "ui.bingfang.Icecream"],
    "f4": ["ui.bingfang.CaoMei", "ui.bingfang.PuTao", "ui.bingfang.Cake3", "ui.bingfang.Cake4",
           "ui.bingfang.MianHuaTang", "ui.muyingshi.NaiPing"],
}


def auto_sale(pkg):
    # The showcase holds catalogue items (drawn round their centres); the tray's origin is its top edge.
    icons = ["can", "juice", "cookie", "choco", "water", "candy"]
    products = ""
    for i, cls in enumerate(SALE_PRODUCTS[pkg]):
        x = -80 + (i % 3) * 80
        y = -280 + (i // 3) * 110
        products += prop("p%d" % (i + 1), cls, x, y - 36, icon(icons[i], 0, 0), 0.6)
    body = (shadow(0, 300, 170) + R(-160, -420, 320, 720, BLUE if pkg == "f1" else LILAC, 36) +
            R(-130, -390, 260, 330, "url(#flGlass)", 20, "o4") +
            "".join(L("M-124 %d H124" % y, WHITE, 6) for y in (-280, -170)) +
            group("objContainer", products) +
            R(-130, -30, 260, 60, OFF, 16, "o4") + C(100, -130, 20, SUN, "o4") +
            R(-120, 150, 240, 140, OFF, 20, "o4") +
            group("container", R(-100, 0, 200, 120, "#3C4650", 12, None), transform=tr(0, 165)))
    return symbol("%s.AutoSaleMachine" % pkg, body, "ui.%s.AutoSaleMachine" % pkg, comment=(
        "A vending machine: products in the showcase `objContainer`, the tray `container` below."))


def banknote(w=180, h=77):
    return (R(0, 0, w, h, "#BFE8B0", 10, "o4") + C(w / 2, h / 2, h * 0.3, "#8FD18A", "o3") +
            text(w / 2, h / 2 + 10, "1", 30, "#3E7A3A"))


def atm_machine():
    n = 12
    ani = ""
    for f in range(1, n + 1):
        if f == 1:
            face = C(-30, -250, 8, OUTLINE, None) + C(30, -250, 8, OUTLINE, None) + L("M-26 -222 Q0 -206 26 -222",
                                                                                       OUTLINE, 5)
        else:
            t = (f - 2) / (n - 2)
            face = (C(-30, -250, 8, OUTLINE, None) + C(30, -250, 8, OUTLINE, None) +
                    L("M-30 -226 Q0 -196 30 -226", OUTLINE, 6) +
                    P(star_path(14, 6, 5, -60 + 120 * t, -290 + 20 * math.sin(t * 6)), SUN, "o3"))
        ani += frame(f, face)
    body = (shadow(0, 300, 130) + R(-110, -340, 220, 640, "#5FB0A8", 36) + R(-84, -310, 168, 130, "#DDF5E8", 20, "o4") +
            group("ani", ani, frames=n, stops="1,%d" % n) +
            "".join(R(-76 + (i % 3) * 54, 90 + (i // 3) * 46, 44, 36, WHITE, 10, "o3") for i in range(9)) +
            group("hitView", R(-100, -6, 200, 22, OFF, 11, "o4")) +
            group("moneyView", banknote(), transform=tr(-90, 10)) +
            group("noResource", C(0, -140, 26, WHITE, "o4") + L("M-16 -124 L16 -156", CORAL, 6) +
                  R(-14, -148, 28, 16, "#BFE8B0", 4, "o3")))
    return symbol("bf1.ATMMachine", body, "ui.bf1.ATMMachine", comment=(
        "The cash machine: a tap slides a banknote out of the slot `moneyView`; notes go back in through `hitView`."))


def tissue_box():
    # The outlet `ani` is a 74 x 62 window under the box; its tissue hangs at (37, 31).
    body = (R(-90, -60, 180, 120, WHITE, 24) + R(-70, -40, 140, 30, "#DCEBF5", 12, "o4") +
            C(0, 20, 12, PINK, "o3") + R(-44, 50, 88, 14, STEEL, 7, "o4") +
            group("ani", prop("tissue", "ui.f2.WeiShengZhi", 37, 31, P("M-30 -31 Q-20 21 0 31 Q20 21 30 -31 Z", WHITE,
                                                                             "o3")), transform=tr(-37, 56)))
    return symbol("f2.WeiShengZhiBox", body, "ui.f2.WeiShengZhiBox", comment=(
        "The tissue dispenser on the wall; the waiting tissue hangs from the outlet `ani`."))


def bin_symbol(sid, cls, color, comment):
    lid = R(-60, -110, 120, 24, color, 12)
    body = (shadow(0, 0, 60, 10) + P("M-52 -90 H52 L44 0 H-44 Z", color, "o6") +
            L("M-24 -70 L-20 -16 M0 -70 V-16 M24 -70 L20 -16", OUTLINE, 4, ' opacity="0.4"') +
            group("lid", lid) + R(-14, -122, 28, 14, OUTLINE, 7, None))
    return symbol(sid, body, cls, comment=comment)


def bath_room():
    n = 21
    door_frames = ""
    for f in range(1, n + 1):
        # 1 shut, 11 open, then shutting again to the last frame.
        t = (f - 1) / 10 if f <= 11 else (n + 1 - f) / (n + 1 - 11)
        w = 300 * (1 - 0.85 * t)
        door_frames += frame(f, R(-300, -300, w, 590, SKY, 16) +
                             C(-300 + w - 30, 0, 10, OUTLINE, None) +
                             (R(-300 + w / 2 - 30, -200, 60, 80, WHITE, 20, "o4") if w > 100 else ""),
                             "shut" if f == 1 else "open" if f == 11 else None)
    ma_tong = (frame(1, R(-50, -100, 100, 30, WHITE, 12, "o4")) + frame(2, R(-48, -210, 96, 120, WHITE, 30, "o4")))
    body = (shadow(-50, 290, 270) + R(-310, -320, 480, 610, "#E3F6F7", 20) + R(-300, 200, 460, 90, "#CFE8EC", 8, None) +
            R(-200, 40, 110, 160, WHITE, 30) + E(-146, 160, 70, 36, WHITE) +
            group("maTong", ma_tong, frames=2, stops="all", transform=tr(-146, 150)) +
            use("f2.LaJiTong", 60, 280, "lajitong") +
            use("floors.Coin", 142, 282, "coin_floor2") +
            group("door", door_frames, frames=n, stops="1,11") +
            R(-310, -320, 480, 610, "none", 20) + C(-60, -380, 50, WHITE, "o6") +
            icon("toilet", -60, -380))
    return symbol("f2.BathRoom", body, "ui.f2.BathRoom", comment=(
        "The toilet cubicle: its `door` opens over frames 1-11 and shuts over 11 to the last; the lid `maTong`."))


def static_pen_zai():
    body = shadow(0, 0, 60, 10) + group(None, pot_plant(GRASS, ORANGE, 1.6), transform=tr(0, 0, 1.6))
    return symbol("f1.StaticPenZai", body, "ui.f1.StaticPenZai", comment="A big potted plant standing on the floor.")


def mie_huo_qi():
    view = (R(-30, -120, 60, 160, CORAL, 24) + R(-20, -150, 40, 34, OFF, 10, "o4") +
            L("M20 -140 Q60 -140 54 -90", OUTLINE, 8) + R(-18, -70, 36, 40, WHITE, 8, "o3"))
    body = R(-60, -180, 120, 240, "#FFE1E1", 20, "o4") + group("view", view)
    return symbol("f1.MieHuoQi", body, "ui.f1.MieHuoQi", comment="The wall extinguisher in its case; a tap sprays.")


def drip():
    stand = (E(0, 0, 60, 12, STEEL, "o4") + R(-6, -360, 12, 360, STEEL, 6, "o4") + L("M-40 -360 H40", OUTLINE, 6) +
             R(-30, -350, 60, 90, WHITE, 16, "o4") + L("M0 -260 Q10 -200 -10 -140", OUTLINE, 3))
    bag = R(-24, -340, 48, 70, SKY, 12, None, ' opacity="0.7"')
    body = (stand + frame(1, bag, "full") + frame(2, use("Infusion", 0, -300, None, 0.8)) +
            frame(3, R(-24, -300, 48, 30, SKY, 10, None, ' opacity="0.7"'), "done"))
    return symbol("bingfang.DiaoShui", body, "ui.bingfang.DiaoShui", 3, "all", (
        "A drip stand: frame 1 full, frame 2 the infusion (it sends the drip to frame 3), frame 3 done."))


def bubble_stand():
    """The clown's bubble stand: nine bubbles on sticks (`b0`-`b8`) and the tub they come back to."""
    colors = [SKY, PINK, MINT, SUN, LILAC, CORAL, ORANGE, BLUE, GRASS]
    sticks, slots = "", ""
    for i, c in enumerate(colors):
        x = -120 + (i % 3) * 120 + (30 if i // 3 == 1 else 0)
        y = -300 + (i // 3) * 110
        sticks += L("M0 60 L%d %d" % (x, y + 34), DARK_WOOD, 4)
        slots += group("b%d" % i, C(0, 0, 34, c, "o4", ' fill-opacity="0.55"') + L("M-16 -14 q8 -10 20 -10", WHITE, 5),
                       transform=tr(x, y))
    clown = (C(150, 40, 40, "#FFD9B8", "o4") + C(150, 44, 10, CORAL, None) + C(136, 30, 5, OUTLINE, None) +
             C(164, 30, 5, OUTLINE, None) + P("M120 6 L150 -50 L180 6 Z", SUN, "o4") + C(150, -54, 10, PINK, "o3") +
             L("M136 58 Q150 70 164 58", OUTLINE, 3) + R(120, 80, 60, 150, PINK, 24))
    body = (shadow(0, 250, 190) + sticks + clown + R(-60, 60, 120, 20, DARK_WOOD, 8, "o4") +
            P("M-60 90 H40 L30 240 H-50 Z", SKY, "o6") + E(-10, 90, 50, 12, "#CFEAF8", "o4") + slots)
    return symbol("shiwai.ClawnBubbles", body, "ui.shiwai.ClawnBubbles", comment=(
        "The clown's bubble stand: take a bubble from `b0`-`b8`, bring it back to the tub."))


def rubbish_bin():
    return bin_symbol("base.RubbishBin", "ui.base.RubbishBin", MINT, "A rubbish bin standing in the hall.")


# ---------------------------------------------------------------- robot and ambulance

def robot():
    n = 54
    eat = ""
    for f in range(1, n + 1):
        chew = abs(math.sin(f / 5.0))
        eat += frame(f, R(-50, 40 - 10 * chew, 100, 16 + 20 * chew, OFF, 8, "o4") +
                     (P(star_path(16, 7, 5, 0, -200 - f * 2), SUN, "o3", ' opacity="%.2f"' % (1 - f / n))
                      if f > 20 else ""))
    face = (R(-100, -140, 200, 180, STEEL, 40) + C(-40, -70, 22, WHITE, "o4") + C(40, -70, 22, WHITE, "o4") +
            C(-40, -70, 10, OUTLINE, None) + C(40, -70, 10, OUTLINE, None) + L("M0 -140 V-170", OUTLINE, 6) +
            C(0, -176, 12, CORAL, "o4"))
    idle = R(-50, 40, 100, 16, OFF, 8, "o4") + L("M-30 -10 Q0 10 30 -10", OUTLINE, 5)
    body = (shadow(0, 200, 120) + R(-90, 40, 180, 160, BLUE, 30) + R(-40, 80, 80, 50, SUN, 14, "o4") +
            P(star_path(16, 7, 5, 0, 105), ORANGE, None) + face +
            R(-130, 60, 40, 100, STEEL, 20, "o4") + R(90, 60, 40, 100, STEEL, 20, "o4") +
            frame(1, idle, "idle") + frame(2, group("eat", eat, frames=n)) +
            group("qiPao", E(110, -250, 80, 60, WHITE) + P("M60 -210 L40 -180 L90 -200 Z", WHITE, "o4") +
                  use("floors.CoinPicture", 110, -220, None, 0.9)))
    return symbol("f1.Robot", body, "ui.f1.Robot", 2, "all", (
        "The coin robot: frame 1 idle, frame 2 eating; `qiPao` asks for a coin."))


AMB_PARTS = [
    # slot, class, drawing (in the ambulance's coordinates, around the slot's origin)
    ("footer", "Footer", lambda: R(-320, -20, 640, 40, OFF, 16)),
    ("back", "CarBack", lambda: R(-60, -150, 120, 280, WHITE, 20) + R(-40, -120, 80, 40, SKY, 10, "o4")),
    ("machine", "CarMachine", lambda: R(-90, -60, 180, 120, STEEL, 20) + C(-30, 0, 18, MINT, "o4") + C(30, 0, 18, CORAL,
                                                                                                     "o4")),
    ("medicine", "CarMedicine", lambda: R(-70, -60, 140, 120, WHITE, 20) + R(-12, -40, 24, 80, CORAL, 4, None) +
     R(-40, -12, 80, 24, CORAL, 4, None)),
    ("head", "CarHead", lambda: P("M-110 120 V-60 Q-110 -120 -50 -120 H30 Q80 -120 100 -60 L120 0 V120 Z", WHITE) +
     P("M-70 -90 H20 Q50 -90 64 -50 L74 -20 H-70 Z", SKY, "o4")),
    ("body", "CarBody", lambda: R(-230, -150, 460, 300, WHITE, 30) + R(-230, 30, 460, 30, CORAL, 4, None)),
    ("wheel1", "Wheel", lambda: C(0, 0, 56, OFF) + C(0, 0, 24, STEEL, "o4")),
    ("wheel2", "Wheel", lambda: C(0, 0, 56, OFF) + C(0, 0, 24, STEEL, "o4")),
    ("light", "CarLight", lambda: P("M-30 20 V0 Q-30 -30 0 -30 Q30 -30 30 0 V20 Z", CORAL, "o4") +
     R(-40, 16, 80, 16, STEEL, 6, "o4")),
]
AMB_PLACES = {"footer": (360, 380), "back": (80, 200), "machine": (300, 110), "medicine": (450, 110),
              "head": (690, 230), "body": (370, 190), "wheel1": (220, 390), "wheel2": (620, 390),
              "light": (370, 10)}


def ambulance():
    out = ""
    done = set()
    for slot, cls, draw in AMB_PARTS:
        if cls in done:
            continue
        done.add(cls)
        d = draw()
        # The empty slot: the part's outline, pale and dashed.
        ghost = re.sub(r'fill="[^"]*"', 'fill="#F6EEDC"', re.sub(r'class="o(\d)"', r'class="g\1"', d))
        body = frame(1, ghost, "missing") + frame(2, d, "fitted") + frame(3, d, "loose")
        out += symbol("f1.%s" % cls, body, "ui.f1.%s" % cls, 3, "all", (
            "An ambulance part: frame 1 its empty slot, frame 2 fitted, frame 3 loose."))
    # Each compartment: its clip shape (the lowest child, the mask of `container`), `container` holding the
    # interior and what is loaded, then the door.
    c1 = (R(-150, -10, 420, 220, WHITE, 20, None) + group("container", R(-150, -10, 420, 220, "#EAF4FA", 20, "o4")) +
          group("door", frame(1, R(-150, -10, 420, 220, WHITE, 20) + R(40, 40, 60, 60, CORAL, 8, None)) +
                frame(2, R(-190, -10, 40, 220, WHITE, 12)), frames=2, stops="all"))
    c2 = (R(-140, -50, 200, 210, WHITE, 20, None) + group("container", R(-140, -50, 200, 210, "#EAF4FA", 20, "o4")) +
          group("door", frame(1, R(-140, -50, 200, 210, WHITE, 20) + R(-110, -30, 120, 70, SKY, 12, "o4")) +
                frame(2, R(-170, -50, 30, 210, WHITE, 12)), frames=2, stops="all"))
    out += symbol("f1.AmbulanceC1", c1, "ui.f1.AmbulanceC1", comment="The ambulance's rear compartment with its door.")
    out += symbol("f1.AmbulanceC2", c2, "ui.f1.AmbulanceC2", comment="The ambulance's cab with its door.")
    slots = "".join(use("f1.%s" % cls, AMB_PLACES[slot][0], AMB_PLACES[slot][1], slot) for slot, cls, _ in AMB_PARTS)
    bay = (R(-840, 380, 1680, 40, "#EDE3C8", 20, None) +
           "".join(P("M%d 392 l40 0 l-20 20 l-40 0 Z" % x, SUN, None) for x in range(-820, 820, 90)))
    body = (bay + shadow(400, 410, 420) + slots + use("f1.AmbulanceC1", 170, 150, "c1") +
            use("f1.AmbulanceC2", 700, 180, "c2"))
    out += symbol("f1.Ambulance", body, "ui.f1.Ambulance", comment=(
        "The ambulance to build: nine slots, the compartments `c1` and `c2`; loose parts rest on y 400."))
    return out


# ---------------------------------------------------------------- floors

FLOORS = {
    1: dict(wall="#FFF4DC", lower="#FFE3B8", floor="#E9D3B0", seam="#D9BE96", trim=CORAL, name="entrance hall"),
    2: dict(wall="#E6F7EE", lower="#C8EBD8", floor="#DCE7E2", seam="#C2D3CB", trim=MINT, name="clinics' corridor"),
    3: dict(wall="#F0EBFD", lower="#DDD3F7", floor="#E4DDEE", seam="#CEC4DE", trim=LILAC, name="ward corridor"),
    4: dict(wall="#FFEEDF", lower="#FFD9BA", floor="#EAD7C2", seam="#D8BFA4", trim=ORANGE, name="top floor"),
}


def background(n):
    c = FLOORS[n]
    x0, x1 = -MARGIN, FLOOR_W + MARGIN
    w = x1 - x0
    out = (R(x0, 0, w, WALL_BASE, c["wall"], 0, None) + R(x0, 0, w, 70, c["trim"], 0, None) +
           R(x0, 70, w, 14, WHITE, 0, None, ' opacity="0.6"') +
           R(x0, 520, w, WALL_BASE - 520, c["lower"], 0, None) + R(x0, 508, w, 18, WHITE, 0, None) +
           R(x0, WALL_BASE, w, FLOOR_H - WALL_BASE, c["floor"], 0, None) +
           R(x0, WALL_BASE - 16, w, 24, c["trim"], 0, None))
    # Floor tiles: seams that fan out a little towards the front.
    for x in range(x0 + 120, x1, 240):
        bottom = x + (x - 3400) * 0.12
        if x0 < bottom < x1:
            out += L("M%d %d L%s %d" % (x, WALL_BASE + 8, fmt(bottom), FLOOR_H), c["seam"], 4)
    for y in (840, 940, 1050):
        out += L("M%d %d H%d" % (x0, y, x1), c["seam"], 3)
    # Wall pattern: soft dots near the ceiling.
    for x in range(x0 + 60, x1, 160):
        out += C(x, 120, 8, WHITE, None, ' opacity="0.7"')
    return out


def floor_sign(n, x):
    return (C(x, 230, 70, FLOORS[n]["trim"], "o6") + text(x, 262, str(n), 96, WHITE) +
            L("M%d 320 l0 50" % x, OUTLINE, 6))


def items(*placed):
    """Items of the floor's own package standing in its content layer, where the library draws them."""
    return "".join(use(sid, x, y, name) for sid, name, x, y in placed if sid in LIBRARY.values())


def place(sid, x, floor_y, foot, name=None, s=None):
    """A standing piece whose floor-contact line in its own coordinates is `foot`."""
    return use(sid, x, floor_y - foot * (s or 1), name, s)


def markers(n, blocked):
    """The floor line and blocked areas of a floor, read by the floor base."""
    points = "".join('      <circle data-name="p%d" transform="%s" r="12" fill="%s" opacity="0.6"/>\n'
                     % (i + 1, tr(x, y), CORAL) for i, (x, y) in enumerate(((0, FLOOR_LINE), (FLOOR_W, FLOOR_LINE))))
    line = group("line1", points, cls="ui.disableShapes.DisableLine")
    areas = "".join(group("area%d" % (i + 1), R(x, y, w, h, CORAL, 0, None, ' opacity="0.25"'),
                          cls="ui.disableShapes.%s" % kind) for i, (kind, x, y, w, h) in enumerate(blocked))
    return group("areaViews", line + areas)


def floor_symbol(n, walls, windows, content, lamps_, extras):
    """The background is cut into bitmaps, so what changes (windows, props) stands outside it, behind the
    content layer."""
    body = (group("bg", background(n) + walls) + windows + extras + lamps_ + group("containerView", content) +
            markers(n, [("Disable2Bottom", 0, 0, FLOOR_W, 90)]))
    return symbol("floors.Floor%d" % n, body, "ui.floors.Floor%d" % n, comment=(
        "Floor %d, the %s: 6800 x 1080 drawn from x 0, its background reaching 400 px into each margin." %
        (n, FLOORS[n]["name"])))


def window_row(xs):
    return "".join(use("floors.Window", x, 470) for x in xs)


def ceiling(sid, xs, y, name_from=1):
    return "".join(use(sid, x, y, "lamp%d" % (name_from + i)) for i, x in enumerate(xs))


def patches(lamps_at):
    """Light patches under each lamp: (name, x, y of the light, size)."""
    out = ""
    for name, x, y, r in lamps_at:
        out += group(name, E(x, y + r * 0.9, r, r * 1.25, "url(#flPatch)", None))
    return out


def dark_symbol(n, lamps_at):
    return symbol("floors.Dark%d" % n, patches(lamps_at), "ui.floors.Dark%d" % n, comment=(
        "The night layer of floor %d: one light patch per lamp, named like the lamp." % n))


def wall_deco_f1():
    # The ambulance bay: a big garage door with a red cross, then the glass entrance.
    out = (R(-300, 150, 460, 610, "url(#flGlass)", 20) + L("M-70 150 V760", WHITE, 10) +
           R(-320, 130, 500, 40, CORAL, 18, "o4") +
           R(300, 180, 1200, 580, "#E4E9EE", 24) +
           "".join(L("M310 %d H1490" % y, "#C5CED6", 6) for y in range(240, 760, 60)) +
           C(900, 330, 90, WHITE, "o6") + R(880, 270, 40, 120, CORAL, 6, None) + R(840, 310, 120, 40, CORAL, 6, None))
    # Reception sign above the counter.
    out += (R(2200, 130, 320, 110, WHITE, 30) + C(2260, 185, 34, SKY, "o4") + text(2260, 202, "i", 52, WHITE) +
            R(2320, 168, 160, 34, CORAL, 17, "o4"))
    out += floor_sign(1, LIFT_X + 450)
    return out


def floor1():
    walls = wall_deco_f1()
    windows = window_row([3800, 4900, 6400])
    content = (place("f1.Ambulance", 900, 1000 - 0, 400, "ambulance") +
               place("f1.Robot", 1760, BACK + 40, 200, "robot") +
               place("f1.ServiceCenter", 2330, BACK, 160, "serviceCenter") +
               use("f1.EV", LIFT_X, LIFT_Y, "ev1") +
               place("f1.StaticPenZai", 3480, BACK, 0, "penZai1") +
               place("f1.ThreeChairs", 3900, FRONT, 150, "threeChairs") +
               place("f1.LongChair", 4400, BACK, 90, "longChair") +
               place("f1.WaterMachine", 4950, BACK, 210, "waterMachine") +
               place("f1.OrderMachine", 5300, BACK, 220, "orderMachine") +
               place("f1.AutoSaleMachine", 5650, BACK, 300, "autoSaleMachine") +
               place("bf1.ATMMachine", 6000, BACK, 300, "atmMachine") +
               place("base.RubbishBin", 6230, BACK + 20, 0, "rubbishBin") +
               place("shiwai.ClawnBubbles", 4730, FRONT + 20, 250, "clawnBubbles") +
               place("f1.StaticPenZai", 6500, BACK, 0, "penZai2") +
               items(("ui.f1.FirstAidBox", "firstAidBox", 1950, 560)))
    lamps_ = (ceiling("f1.Lamp1", [1200, 3650], 200) + use("f1.Lamp2", 6360, BACK, "lamp3"))
    extras = (use("floors.DayNightSwitcher", LIFT_X - 380, 400, "switcher") +
              use("floors.Clock", 2360, 340, "clock") + use("floors.TV", 4300, 260, "tv") +
              use("f1.MieHuoQi", 6700, 460, "mieHuoQi") +
              use("floors.Coin", 6590, BACK + 6, "coin_floor1"))
    dark = dark_symbol(1, [("lamp1", 1200, 220, 420), ("lamp2", 3650, 220, 420), ("lamp3", 6360, BACK - 290, 360)])
    return floor_symbol(1, walls, windows, content, lamps_, extras), dark


def floor2():
    windows = window_row([800, 2000, 4550, 6300])
    walls = (floor_sign(2, LIFT_X + 450) +
             R(1930, 220, 240, 160, WHITE, 20) + icon("giraffe", 2050, 300, 1.2))
    content = (use("f2.ReporterC", 5800, 360, "reporterC") +
               use("f2.WeiShengZhiBox", 1700, 400, "weiShengZhiBox") +
               place("f2.BathRoom", 450, BACK, 290, "bathRoom") +
               place("f2.ServiceCenter", 1250, BACK, 215, "serviceCenter") +
               place("f2.TwoSofas", 2050, FRONT, 150, "twoSofas") +
               place("f2.TanHuangMa", 2550, FRONT, 60, "tanHuangMa") +
               use("f2.EV2", LIFT_X, LIFT_Y, "ev2") +
               place("f2.MenZhenDoor", 3950, WALL_BASE + 10, 300, "menZhenDoor") +
               place("f2.Desk", 4700, BACK, 150, "desk") +
               place("base.YiDongLaJiTong", 4300, FRONT, 80, "yiDongLaJiTong") +
               place("f2.YaKeDoor", 5400, WALL_BASE + 10, 316, "yaKeDoor") +
               place("f2.XiaoGui", 6150, BACK, 150, "xiaoGui") +
               items(("ui.f2.MieHuoQi", "mieHuoQi", 830, FRONT - 102)))
    lamps_ = ceiling("f2.Lamp1", [2300, 4700], 120) + use("f1.Lamp2", 6550, BACK, "lamp3")
    extras = (use("floors.DayNightSwitcher", LIFT_X - 380, 400, "switcher") +
              use("floors.Clock", 2850 - 400, 230, "clock"))
    dark = dark_symbol(2, [("lamp1", 2300, 150, 420), ("lamp2", 4700, 150, 420), ("lamp3", 6550, BACK - 290, 360)])
    return floor_symbol(2, walls, windows, content, lamps_, extras), dark


def floor3():
    # The tea corner: tiles behind the tea board and coffee machine.
    corner = (R(5100, 240, 1000, 280, WHITE, 20, "o4") +
              "".join(L("M%d 250 V510" % x, "#E4DDEE", 4) for x in range(5150, 6100, 60)) +
              "".join(L("M5110 %d H6090" % y, "#E4DDEE", 4) for y in range(300, 520, 60)))
    walls = corner + floor_sign(3, LIFT_X + 450)
    windows = window_row([700, 2300, 4600, 6620])
    content = (use("f3.HengBan", 5400, 430, "hengBan") +
               use("f3.InfoCardC", 1700, 400, "infoCardC") +
               place("f3.MuYingShiDoor", 1300, WALL_BASE + 10, 367, "muYingShiDoor") +
               place("f3.ThreeChairs", 1950, FRONT, 150, "threeChairs") +
               place("f3.WeightScale", 2450, BACK, 320, "weightScale") +
               use("f3.EV3", LIFT_X, LIFT_Y, "ev3") +
               place("f3.ShouShuShiDoor", 4000, WALL_BASE + 10, 316, "shouShuShiDoor") +
               place("base.DanJia", 3600, FRONT, 88, "danJia") +
               place("f3.Desk", 4800, BACK, 150, "desk") +
               place("f3.Table", 5450, FRONT, 150, "table") +
               place("f3.CoffeeMachine", 5900, BACK, 300, "coffeeMachine") +
               place("f3.TwoSofas", 6450, FRONT, 150, "twoSofas") +
               place("f3.XiaoGui", 450, BACK, 150, "xiaoGui"))
    lamps_ = (ceiling("f3.Lamp1", [900, 2150, 4400], 200) +
              use("f3.Lamp2", 5300, 230, "lamp4") + use("f3.Lamp2", 6000, 230, "lamp5") +
              use("f1.Lamp2", 3560, BACK, "lamp6"))
    extras = (use("floors.DayNightSwitcher", LIFT_X - 380, 400, "switcher") +
              use("bingfang.DiaoShui", 2270, BACK + 20, "diaoShui") +
              use("floors.Clock", 1800, 200, "clock") + use("floors.TV", 6280, 250, "tv") +
              use("floors.Coin", 680, BACK + 10, "coin_floor3"))
    dark = dark_symbol(3, [("lamp1", 900, 220, 420), ("lamp2", 2150, 220, 420), ("lamp3", 4400, 220, 420),
                           ("lamp4", 5334, 220, 300), ("lamp5", 6034, 220, 300), ("lamp6", 3560, BACK - 290, 360)])
    return floor_symbol(3, walls, windows, content, lamps_, extras), dark


def floor4():
    menu = (R(4500, 200, 260, 300, "#5B4636", 20) + icon("apple", 4570, 280) + icon("burger", 4690, 280) +
            icon("milk", 4570, 410) + icon("cake", 4690, 410))
    walls = menu + floor_sign(4, LIFT_X + 450)
    windows = window_row([800, 2440, 5200, 6550])
    content = (use("f4.WallC", 5950, 470, "wallC") +
               place("f4.AutoSaleMachine", 450, BACK, 300, "autoSaleMachine") +
               place("f4.BingFangDoor", 1500, WALL_BASE + 10, 318, "bingFangDoor") +
               place("f4.ThreeChairs", 2200, FRONT, 150, "threeChairs") +
               place("floors.LunYi", 2650, FRONT, 152, "lunYi") +
               use("floors.Coin", 2640, FRONT - 112, "coin_floor4") +
               place("base.LockedDanJian", 3560, FRONT, 88, "lockedDanJian") +
               use("f4.EV4", LIFT_X, LIFT_Y, "ev4") +
               place("f4.CanTingDoor", 4000, WALL_BASE + 10, 296, "canTingDoor") +
               place("f4.Desk", 4950, BACK, 150, "desk") +
               place("f4.XiaoGui", 5550, BACK, 150, "xiaoGui") +
               place("f4.TwoSofas", 6350, FRONT, 150, "twoSofas") +
               items(("ui.f4.GuaiGun", "guaiGun", 5940, 517), ("ui.f4.GuaiZhang", "guaiZhang", 6156, 470),
                     ("ui.f4.BengDaiWa", "bengDaiWa", 5712, 543), ("ui.f4.BengDai", "bengDai", 4830, 680)))
    lamps_ = ceiling("f4.Lamp1", [1100, 4950], 130) + ceiling("f3.Lamp1", [2200, 6150], 200, 3)
    extras = (use("floors.DayNightSwitcher", LIFT_X - 380, 400, "switcher") +
              use("floors.Clock", 3800, 230, "clock"))
    dark = dark_symbol(4, [("lamp1", 1100, 160, 440), ("lamp2", 4950, 160, 440), ("lamp3", 2200, 220, 420),
                           ("lamp4", 6150, 220, 420)])
    return floor_symbol(4, walls, windows, content, lamps_, extras), dark


# ---------------------------------------------------------------- files

def main():
    LIBRARY.update(library_classes())
    lamp_defs = lamps()
    shared = window_symbol() + switch_symbol() + clock_symbol() + tv_symbol() + coin_symbol()
    shared += indicator_symbol() + cab_symbol()
    svg_file("ui/floors/building.svg", "Pieces every floor shares: window, switch, clock, TV, coin, the lift car.",
             shared)
    floors = ""
    for n, make in ((1, floor1), (2, floor2), (3, floor3), (4, floor4)):
        f, d = make()
        floors += f + d
    svg_file("ui/floors/floors.svg", "The four floors and their night layers.", floors)

    door = door_symbol
    f1 = (lamp_defs["f1"] + ev_symbol(1) + service_center_f1() + chair_row("f1", "ThreeChairs", [-200, 0, 200], SKY, (
        "Three waiting chairs; sitters at x -200, 0 and 200.")) + long_chair() + water_machine() + order_machine() +
        auto_sale("f1") + static_pen_zai() + mie_huo_qi() + robot() + ambulance())
    svg_file("ui/f1/floor1.svg", "The lamps, lift, counter, seats and machines of the entrance hall.", f1)
    f2 = (lamp_defs["f2"] + ev_symbol(2) + door("MenZhenDoor") + door("YaKeDoor") + service_center_f2() +
          chair_row("f2", "TwoSofas", [-137, 137], CORAL, "A two-seat sofa; sitters at x -137 and 137.", True) +
          rocking_horse() + desk("f2", "Desk", "ui.f2.Desk", -250, 240, -30, 150, WOOD,
                                 prop("huaPen", "ui.f2.HuaPen2", 150, -30 - 44, flowers()),
                                 "The desk of the clinics' corridor with a vase.") +
          tissue_box() + bath_room() +
          bin_symbol("f2.LaJiTong", "ui.f2.LaJiTong", SKY, "The small bin of the toilet cubicle."))
    svg_file("ui/f2/floor2.svg", "The lamps, lift, doors, desk, seats and machines of the clinics' corridor.", f2)
    f3 = (lamp_defs["f3"] + ev_symbol(3) + door("MuYingShiDoor") + door("ShouShuShiDoor") +
          chair_row("f3", "ThreeChairs", [-200, 0, 200], LILAC, "Three chairs of the ward corridor.") +
          chair_row("f3", "TwoSofas", [-137, 137], PINK, "The sofa of the tea corner.", True) + weight_scale() +
          desk("f3", "Desk", "ui.f3.Desk", -215, 215, 10, 150, WOOD,
               prop("huaLan", "ui.f3.FlowerBasket", -120, 10 - 44, flowers((SUN, PINK, CORAL))),
               "The desk of the ward corridor with a flower basket.") +
          heng_ban() + table_f3() + coffee_machine())
    svg_file("ui/f3/floor3.svg", "The lamps, lift, doors, tea corner, seats and shelves of the ward corridor.", f3)
    f4 = (lamp_defs["f4"] + ev_symbol(4) + door("BingFangDoor") + door("CanTingDoor") +
          chair_row("f4", "ThreeChairs", [-200, 0, 200], ORANGE, "Three chairs of the top floor.") +
          chair_row("f4", "TwoSofas", [-137, 137], SKY, "The sofa of the top floor.", True) +
          desk("f4", "Desk", "ui.f4.Desk", -220, 220, 10, 150, WOOD,
               prop("flowers", "ui.f4.Flowers", 100, 10 - 44, flowers((PINK, SUN, LILAC))),
               "The desk of the top floor with flowers.") +
          auto_sale("f4"))
    svg_file("ui/f4/floor4.svg", "The lamps, lift, doors, seats and shelves of the top floor.", f4)
    svg_file("ui/bingfang/drip.svg", "The ward's drip stand, also standing on floor 3.", drip())
    svg_file("ui/base/bins.svg", "The rubbish bin of the hall.", rubbish_bin())
    svg_file("ui/shiwai/stands.svg", "The bubble stand of the entrance hall.", bubble_stand())
    svg_file("ui/bf1/atm.svg", "The cash machine of the entrance hall.", atm_machine())


if __name__ == "__main__":
    main()
