#!/usr/bin/env python3
"""Writes the artwork of the item catalogue: one items.svg per place folder
under assets/art/ui/, each symbol named by the item's qualified class name
("ui.f1.PenZai") and linked to that class.

Items are drawn round their registration point (where a hand or a drag holds
them) and tight: their drawn bounds are the rectangle every drop test
measures. Bottles, books, plates, germs and bubbles repeat with other
colours, so they are written here. Run from anywhere:

    python3 tools/art/items.py
"""
import math
import os
import re
import sys

ART = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "assets", "art", "ui")

# Link every symbol to its class (data-class). Off only while the classes are not registered.
LINKED = True

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from svg_common import (BLUE, BROWN, BULB, CORAL, CREAM, DARK_WOOD, GRASS, LILAC, MINT, OFF, ORANGE,  # noqa: E402
                        OUTLINE, PEACH, PINK, SKY, STEEL, SUN, WHITE, WOOD, outlined, style, write_svg)

LEAF = "#4FB477"
RED = "#E84A4A"
GLASS = "#DDF3FD"

STYLE = style(outlined(4), outlined(3), outlined(2))

DEFS = """    <linearGradient id="itemsGlass%(pkg)s" x1="0" y1="0" x2="1" y2="0">
      <stop offset="0" stop-color="#FFFFFF" stop-opacity="0.75"/>
      <stop offset="0.45" stop-color="#DDF3FD" stop-opacity="0.55"/>
      <stop offset="1" stop-color="#9FD8F6" stop-opacity="0.65"/>
    </linearGradient>"""

_files = {}


def add(pkg, name, comment, body, frames=None, linked=True):
    """Adds the symbol of class ui.<pkg>.<name> to the place's file."""
    qualified = "ui.%s.%s" % (pkg, name)
    attrs = 'id="%s"' % qualified
    if LINKED and linked:
        attrs += ' data-class="%s"' % qualified
    if frames:
        # An item's frames are its states or kinds: it rests on the one shown.
        attrs += ' data-frames="%d" data-stops="all"' % frames
    _files.setdefault(pkg, []).append(
        "    <!-- %s -->\n    <symbol %s>\n%s    </symbol>\n" % (comment, attrs, indent(body, 6)))


def add_plain(pkg, sid, comment, body, frames=None):
    """A library clip that is no item class (an animation the items play)."""
    attrs = 'id="%s"' % sid
    if frames:
        attrs += ' data-frames="%d"' % frames
    _files.setdefault(pkg, []).append(
        "    <!-- %s -->\n    <symbol %s>\n%s    </symbol>\n" % (comment, attrs, indent(body, 6)))


def indent(text, n):
    pad = " " * n
    return "".join(pad + paint_opacity(line.strip()) + "\n" for line in text.strip("\n").split("\n") if line.strip())


def paint_opacity(line):
    """Fades a shape by its paints rather than by group opacity, which would be
    cut off at the drawing's origin (items are drawn round it)."""
    m = re.search(r' opacity="([0-9.]+)"', line)
    if not m:
        return line
    v = m.group(1)
    stroked = ' stroke=' in line or 'class="o' in line
    filled = 'fill="none"' not in line
    paints = (' fill-opacity="%s"' % v if filled else "") + (' stroke-opacity="%s"' % v if stroked else "")
    return line[:m.start()] + paints + line[m.end():]


def write_files():
    for pkg, symbols in sorted(_files.items()):
        write_svg(os.path.join(ART, pkg, "items.svg"),
                  "The items of ui/%s, drawn round their registration points." % pkg, "tools/art/items.py",
                  STYLE, "".join(symbols), DEFS % {"pkg": pkg.capitalize()})


def glass(pkg):
    return "url(#itemsGlass%s)" % pkg.capitalize()


def frame_group(n, body, label=None):
    lab = ' data-label="%s"' % label if label else ""
    return '<g data-frame="%d"%s>\n%s</g>\n' % (n, lab, indent(body, 2))


def face(x, y, s=1.0, mouth="smile", cheeks=True):
    """Round eyes with a highlight, a small smile and pink cheeks."""
    r = 5.5 * s
    dx = 11 * s
    out = ""
    for sx in (-1, 1):
        out += '<circle cx="%.1f" cy="%.1f" r="%.1f" fill="%s"/>\n' % (x + sx * dx, y, r, OUTLINE)
        out += '<circle cx="%.1f" cy="%.1f" r="%.1f" fill="%s"/>\n' % (x + sx * dx + 1.6 * s, y - 2 * s, 1.8 * s, WHITE)
    if cheeks:
        for sx in (-1, 1):
            out += '<circle cx="%.1f" cy="%.1f" r="%.1f" fill="%s" opacity="0.7"/>\n' % (
                x + sx * 19 * s, y + 8 * s, 4.5 * s, PINK)
    if mouth == "smile":
        out += '<path class="o3" d="M%.1f %.1f Q%.1f %.1f %.1f %.1f" fill="none"/>\n' % (
            x - 7 * s, y + 8 * s, x, y + 15 * s, x + 7 * s, y + 8 * s)
    elif mouth == "open":
        out += '<path class="o3" d="M%.1f %.1f Q%.1f %.1f %.1f %.1f Z" fill="%s"/>\n' % (
            x - 7 * s, y + 8 * s, x, y + 20 * s, x + 7 * s, y + 8 * s, CORAL)
    return out


def shine(x, y, w, h):
    return '<path d="M%.1f %.1f q%.1f %.1f %.1f %.1f" stroke="%s" stroke-width="5" stroke-linecap="round" ' \
           'fill="none" opacity="0.8"/>\n' % (x, y + h, 0, -h * 0.6, w, -h, WHITE)


def star(cx, cy, r_out, r_in, points=5):
    pts = []
    for i in range(points * 2):
        r = r_out if i % 2 == 0 else r_in
        a = -math.pi / 2 + i * math.pi / points
        pts.append("%.1f %.1f" % (cx + r * math.cos(a), cy + r * math.sin(a)))
    return "M" + " L".join(pts) + " Z"


def heart(cx, cy, s):
    return ("M%.1f %.1f C%.1f %.1f %.1f %.1f %.1f %.1f C%.1f %.1f %.1f %.1f %.1f %.1f Z"
            % (cx, cy + 12 * s, cx - 22 * s, cy - 4 * s, cx - 12 * s, cy - 22 * s, cx, cy - 10 * s,
               cx + 12 * s, cy - 22 * s, cx + 22 * s, cy - 4 * s, cx, cy + 12 * s))


def cross(cx, cy, s, fill=CORAL):
    return ('<rect x="%.1f" y="%.1f" width="%.1f" height="%.1f" rx="%.1f" fill="%s"/>\n'
            '<rect x="%.1f" y="%.1f" width="%.1f" height="%.1f" rx="%.1f" fill="%s"/>\n'
            % (cx - 5 * s, cy - 15 * s, 10 * s, 30 * s, 3 * s, fill, cx - 15 * s, cy - 5 * s, 30 * s, 10 * s, 3 * s,
               fill))


# ---------------------------------------------------------------- emblems (books, bottles, boxes)

def emblem(kind, cx, cy, s=1.0):
    if kind == "heart":
        return '<path class="o3" d="%s" fill="%s"/>\n' % (heart(cx, cy + 2 * s, s * 0.9), CORAL)
    if kind == "star":
        return '<path class="o3" d="%s" fill="%s"/>\n' % (star(cx, cy, 17 * s, 8 * s), SUN)
    if kind == "leaf":
        return ('<path class="o3" d="M%.1f %.1f Q%.1f %.1f %.1f %.1f Q%.1f %.1f %.1f %.1f Z" fill="%s"/>\n'
                '<path class="o2" d="M%.1f %.1f L%.1f %.1f" fill="none"/>\n'
                % (cx - 14 * s, cy + 12 * s, cx - 14 * s, cy - 16 * s, cx + 14 * s, cy - 14 * s, cx + 14 * s,
                   cy + 12 * s, cx - 14 * s, cy + 12 * s, GRASS, cx - 10 * s, cy + 8 * s, cx + 8 * s, cy - 8 * s))
    if kind == "sun":
        rays = "".join('<path class="o3" d="M%.1f %.1f L%.1f %.1f" fill="none"/>\n'
                       % (cx + 12 * s * math.cos(a), cy + 12 * s * math.sin(a), cx + 18 * s * math.cos(a),
                          cy + 18 * s * math.sin(a)) for a in [i * math.pi / 4 for i in range(8)])
        return rays + '<circle class="o3" cx="%.1f" cy="%.1f" r="%.1f" fill="%s"/>\n' % (cx, cy, 9 * s, SUN)
    if kind == "moon":
        return '<path class="o3" d="M%.1f %.1f A%.1f %.1f 0 1 0 %.1f %.1f A%.1f %.1f 0 0 1 %.1f %.1f Z" fill="%s"/>\n' % (
            cx + 6 * s, cy - 16 * s, 17 * s, 17 * s, cx + 6 * s, cy + 16 * s, 20 * s, 20 * s, cx + 6 * s,
            cy - 16 * s, BULB)
    if kind == "fish":
        return ('<path class="o3" d="M%.1f %.1f Q%.1f %.1f %.1f %.1f Q%.1f %.1f %.1f %.1f Z M%.1f %.1f L%.1f %.1f '
                'L%.1f %.1f Z" fill="%s"/>\n<circle cx="%.1f" cy="%.1f" r="%.1f" fill="%s"/>\n'
                % (cx - 16 * s, cy, cx - 2 * s, cy - 14 * s, cx + 10 * s, cy, cx - 2 * s, cy + 14 * s, cx - 16 * s,
                   cy, cx + 10 * s, cy, cx + 19 * s, cy - 9 * s, cx + 19 * s, cy + 9 * s, SKY, cx - 7 * s,
                   cy - 3 * s, 2.5 * s, OUTLINE))
    if kind == "cross":
        return ('<circle class="o3" cx="%.1f" cy="%.1f" r="%.1f" fill="%s"/>\n' % (cx, cy, 17 * s, WHITE)
                + cross(cx, cy, 0.8 * s))
    if kind == "tooth":
        return ('<path class="o3" d="M%.1f %.1f Q%.1f %.1f %.1f %.1f Q%.1f %.1f %.1f %.1f L%.1f %.1f Q%.1f %.1f '
                '%.1f %.1f Q%.1f %.1f %.1f %.1f L%.1f %.1f Q%.1f %.1f %.1f %.1f Z" fill="%s"/>\n'
                % (cx - 14 * s, cy - 8 * s, cx - 14 * s, cy - 18 * s, cx - 4 * s, cy - 16 * s, cx, cy - 14 * s,
                   cx + 4 * s, cy - 16 * s, cx + 14 * s, cy - 18 * s, cx + 14 * s, cy - 8 * s, cx + 12 * s,
                   cy + 16 * s, cx + 6 * s, cy + 16 * s, cx, cy + 2 * s, cx - 6 * s, cy + 16 * s, cx - 12 * s,
                   cy + 16 * s, cx - 14 * s, cy - 8 * s, WHITE))
    if kind == "bone":
        return ('<g transform="translate(%.1f %.1f) rotate(-35) scale(%.2f)">\n'
                  '<path class="o3" d="M-14 -5 H14 A7 7 0 1 1 17 2 A7 7 0 1 1 14 5 H-14 A7 7 0 1 1 -17 -2 '
                  'A7 7 0 1 1 -14 -5 Z" fill="%s"/>\n</g>\n' % (cx, cy, s, WHITE))
    if kind == "eye":
        return ('<path class="o3" d="M%.1f %.1f Q%.1f %.1f %.1f %.1f Q%.1f %.1f %.1f %.1f Z" fill="%s"/>\n'
                '<circle cx="%.1f" cy="%.1f" r="%.1f" fill="%s"/>\n<circle cx="%.1f" cy="%.1f" r="%.1f" fill="%s"/>\n'
                % (cx - 18 * s, cy, cx, cy - 16 * s, cx + 18 * s, cy, cx, cy + 16 * s, cx - 18 * s, cy, WHITE, cx,
                   cy, 7 * s, BLUE, cx, cy, 3 * s, OUTLINE))
    if kind == "balloon":
        return ('<path class="o2" d="M%.1f %.1f q-3 8 2 14" fill="none"/>\n'
                '<ellipse class="o3" cx="%.1f" cy="%.1f" rx="%.1f" ry="%.1f" fill="%s"/>\n'
                % (cx, cy + 8 * s, cx, cy - 4 * s, 10 * s, 13 * s, CORAL))
    return ""


# ---------------------------------------------------------------- shared pieces

def bottle(pkg, body_color, cap_color, shape, mark, label=CREAM):
    """A medicine bottle centred on its origin, about 64 wide and 96 high."""
    if shape == "round":
        outline = "M-28 -22 Q-32 -30 -18 -34 H18 Q32 -30 28 -22 V38 Q28 48 18 48 H-18 Q-28 48 -28 38 Z"
        neck, cap = (-14, -44, 28, 12), (-20, -52, 40, 18)
    elif shape == "tall":
        outline = "M-22 -24 Q-22 -32 -12 -34 H12 Q22 -32 22 -24 V40 Q22 48 12 48 H-12 Q-22 48 -22 40 Z"
        neck, cap = (-10, -44, 20, 12), (-15, -54, 30, 20)
    elif shape == "squat":
        outline = "M-32 -8 Q-32 -20 -20 -20 H20 Q32 -20 32 -8 V36 Q32 46 20 46 H-20 Q-32 46 -32 36 Z"
        neck, cap = (-14, -30, 28, 12), (-22, -40, 44, 16)
    else:  # dropper
        outline = "M-24 -16 Q-24 -26 -14 -26 H14 Q24 -26 24 -16 V38 Q24 48 14 48 H-14 Q-24 48 -24 38 Z"
        neck, cap = (-9, -36, 18, 12), (-8, -56, 16, 24)
    body = '<path class="o4" d="%s" fill="%s"/>\n' % (outline, body_color)
    body += '<rect class="o3" x="%d" y="%d" width="%d" height="%d" rx="4" fill="%s"/>\n' % (neck + (WHITE,))
    if shape == "dropper":
        body += '<path class="o4" d="M-8 -36 V-48 Q-8 -60 0 -60 Q8 -60 8 -48 V-36 Z" fill="%s"/>\n' % cap_color
    else:
        body += '<rect class="o4" x="%d" y="%d" width="%d" height="%d" rx="6" fill="%s"/>\n' % (cap + (cap_color,))
    lw = {"round": 44, "tall": 34, "squat": 50, "dropper": 38}[shape]
    body += '<rect class="o3" x="%d" y="-6" width="%d" height="40" rx="8" fill="%s"/>\n' % (-lw // 2, lw, label)
    body += emblem(mark, 0, 14, 0.8)
    body += shine(-18 if shape != "squat" else -24, -16 if shape != "squat" else -10, 6, 20)
    return body


def plate(rx=58, ry=16, cy=22, color=WHITE, rim=SKY):
    return ('<ellipse class="o4" cx="0" cy="%d" rx="%d" ry="%d" fill="%s"/>\n'
            '<ellipse cx="0" cy="%d" rx="%d" ry="%d" fill="none" stroke="%s" stroke-width="3" opacity="0.8"/>\n'
            % (cy, rx, ry, color, cy - 2, rx - 12, ry - 5, rim))


def bowl(fill_top, top_body, color=WHITE, band=CORAL):
    """A bowl 100 wide with food heaped on top."""
    return (top_body +
            '<path class="o4" d="M-50 2 H50 Q48 40 14 46 H-14 Q-48 40 -50 2 Z" fill="%s"/>\n'
            '<path d="M-44 18 H44" stroke="%s" stroke-width="6" stroke-linecap="round"/>\n'
            '<rect class="o3" x="-18" y="44" width="36" height="8" rx="4" fill="%s"/>\n' % (color, band, color))


def book(cover, spine, mark):
    """A closed storybook, 76 wide and 96 high, front view."""
    return ('<rect class="o4" x="-34" y="-48" width="72" height="96" rx="8" fill="%s"/>\n'
            '<rect x="-30" y="40" width="64" height="6" rx="3" fill="%s"/>\n'
            '<path d="M-30 38 H34" stroke="%s" stroke-width="2"/>\n'
            '<rect class="o4" x="-38" y="-48" width="16" height="96" rx="6" fill="%s"/>\n'
            '<rect class="o3" x="-14" y="-34" width="44" height="44" rx="10" fill="%s"/>\n'
            % (cover, WHITE, OUTLINE, spine, CREAM)
            + emblem(mark, 8, -12, 1.0) +
            '<path d="M-12 22 H30" stroke="%s" stroke-width="4" stroke-linecap="round" opacity="0.6"/>\n' % spine)


# Open and closed books by the frame of the open picture: cover, spine, emblem.
BOOKS = {
    1: (CORAL, "#E05555", "heart"),
    2: (SKY, BLUE, "star"),
    3: (MINT, GRASS, "leaf"),
    4: (SUN, ORANGE, "sun"),
    5: (LILAC, "#8C72D6", "moon"),
    6: (ORANGE, "#E07F2A", "fish"),
    7: (BLUE, "#356FB8", "cross"),
    8: (PINK, "#E57AA3", "tooth"),
}


def open_book(bid):
    cover, spine, mark = BOOKS[bid]
    return ('<path class="o4" d="M-62 -36 Q-30 -46 0 -34 Q30 -46 62 -36 V40 Q30 30 0 42 Q-30 30 -62 40 Z" fill="%s"/>\n'
            '<path class="o3" d="M-56 -32 Q-28 -40 -2 -30 V36 Q-28 26 -56 34 Z" fill="%s"/>\n'
            '<path class="o3" d="M56 -32 Q28 -40 2 -30 V36 Q28 26 56 34 Z" fill="%s"/>\n'
            % (cover, WHITE, WHITE)
            + emblem(mark, -29, -6, 0.85) +
            '<path d="M12 -18 Q30 -23 46 -18 M12 -4 Q30 -9 46 -4 M12 10 Q30 5 46 10 M12 24 Q26 20 38 23" '
            'stroke="%s" stroke-width="3" stroke-linecap="round" fill="none" opacity="0.8"/>\n'
            '<path d="M0 -34 V42" stroke="%s" stroke-width="3"/>\n' % (spine, OUTLINE))


def sheet(header, lines=3, chart=None, clip=False):
    """A paper sheet 70 wide and 92 high with ruled lines."""
    out = ('<rect class="o4" x="-35" y="-46" width="70" height="92" rx="8" fill="%s"/>\n' % WHITE
           + '<rect x="-27" y="-36" width="54" height="14" rx="5" fill="%s"/>\n' % header)
    for i in range(lines):
        y = -10 + i * 12
        out += '<path d="M-25 %d H%d" stroke="%s" stroke-width="4" stroke-linecap="round" opacity="0.45"/>\n' % (
            y, 25 - (i % 2) * 14, OUTLINE)
    if chart == "bars":
        for i, h in enumerate((12, 22, 16)):
            out += '<rect x="%d" y="%d" width="10" height="%d" rx="2" fill="%s"/>\n' % (
                -22 + i * 16, 38 - h, h, (CORAL, MINT, SKY)[i])
    elif chart == "wave":
        out += '<path d="M-26 28 L-14 28 L-8 16 L0 38 L6 22 L12 28 L26 28" stroke="%s" stroke-width="4" ' \
               'fill="none" stroke-linejoin="round" stroke-linecap="round"/>\n' % CORAL
    elif chart == "heart":
        out += '<path class="o3" d="%s" fill="%s"/>\n' % (heart(16, 28, 0.5), PINK)
    if clip:
        out = ('<rect class="o4" x="-40" y="-52" width="80" height="104" rx="10" fill="%s"/>\n' % WOOD
               + out.replace('x="-35" y="-46" width="70" height="92"', 'x="-33" y="-42" width="66" height="88"')
               + '<rect class="o3" x="-16" y="-58" width="32" height="16" rx="5" fill="%s"/>\n' % STEEL)
    return out


def tissue(color=WHITE, shade=GLASS):
    return ('<path class="o4" d="M-34 -26 Q-30 -38 -18 -36 Q0 -42 18 -36 Q32 -38 34 -24 L36 24 Q38 36 24 36 '
            'Q0 40 -24 36 Q-38 36 -36 24 Z" fill="%s"/>\n'
            '<path d="M-24 -20 Q0 -26 24 -20 M-26 0 Q0 -6 26 0 M-24 20 Q0 14 24 20" stroke="%s" stroke-width="4" '
            'stroke-linecap="round" fill="none"/>\n'
            '<path class="o3" d="M14 36 Q20 18 36 14 L36 24 Q38 36 24 36 Z" fill="%s"/>\n' % (color, shade, shade))


# ---------------------------------------------------------------- the places

def place_f1():
    add("f1", "FirstAidBox", "First-aid box: a white case with a red cross and a handle.",
        '<path class="o4" d="M-22 -34 V-44 Q-22 -50 -14 -50 H14 Q22 -50 22 -44 V-34" fill="none" stroke-width="8"/>\n'
        '<path d="M-22 -34 V-44 Q-22 -50 -14 -50 H14 Q22 -50 22 -44 V-34" fill="none" stroke="%s" stroke-width="3"/>\n'
        '<rect class="o4" x="-50" y="-36" width="100" height="76" rx="14" fill="%s"/>\n'
        '<rect x="-50" y="-36" width="100" height="12" rx="6" fill="%s" opacity="0.9"/>\n'
        '<rect class="o4" x="-50" y="-36" width="100" height="76" rx="14" fill="none"/>\n'
        % (STEEL, WHITE, CORAL) + cross(0, 8, 1.3) +
        '<rect class="o3" x="-8" y="-30" width="16" height="8" rx="3" fill="%s"/>\n' % STEEL)
    add("f1", "PenZai", "Potted plant on the reception counter (its area is fixed by code).", potted_plant(ORANGE))
    add("f1", "No", "Queue ticket: its number is the text field no_txt.",
        '<path class="o4" d="M-32 -42 H32 V-12 Q22 -12 22 -2 Q22 8 32 8 V42 H-32 V8 Q-22 8 -22 -2 Q-22 -12 -32 -12 Z" '
        'fill="%s"/>\n'
        '<rect x="-24" y="-36" width="48" height="10" rx="5" fill="%s"/>\n'
        '<path d="M-14 -2 H14" stroke="%s" stroke-width="3" stroke-dasharray="4 5" stroke-linecap="round"/>\n'
        '<text data-name="no_txt" data-dynamic="true" x="0" y="34" text-anchor="middle" '
        'font-family="Noto Sans CJK SC" font-weight="bold" font-size="30" fill="%s">01</text>\n'
        % (BULB, CORAL, OUTLINE, OUTLINE))


def potted_plant(pot):
    return ('<path class="o4" d="M0 8 Q-40 -6 -48 -40 Q-18 -38 -4 -6 Z" fill="%s"/>\n'
            '<path class="o4" d="M2 8 Q42 -4 48 -36 Q18 -36 4 -6 Z" fill="%s"/>\n'
            '<path class="o4" d="M0 10 Q-24 -30 -2 -62 Q22 -30 0 10 Z" fill="%s"/>\n'
            '<path d="M0 4 V-44" stroke="%s" stroke-width="3" stroke-linecap="round"/>\n'
            '<circle class="o3" cx="-28" cy="-48" r="9" fill="%s"/>\n'
            '<circle class="o3" cx="30" cy="-44" r="8" fill="%s"/>\n'
            '<path class="o4" d="M-38 4 H38 L30 42 Q29 44 26 44 H-26 Q-29 44 -30 42 Z" fill="%s"/>\n'
            '<rect class="o4" x="-44" y="-2" width="88" height="14" rx="7" fill="%s"/>\n'
            % (LEAF, LEAF, GRASS, LEAF, PINK, SUN, pot, pot))


def place_f2():
    add("f2", "Reporter", "Report sheet on a clipboard, for the report racks.", sheet(SKY, 3, "bars", clip=True))
    add("f2", "WeiShengZhi", "Tissue from the dispenser.", tissue())
    hose_rest = ('<path d="M-12 -62 Q-44 -58 -44 -20 Q-44 20 -40 40" stroke="%s" stroke-width="10" fill="none" '
                 'stroke-linecap="round"/>\n'
                 '<path class="o3" d="M-48 36 L-32 36 L-36 56 L-44 56 Z" fill="%s"/>\n' % (OUTLINE, OFF))
    hose_spray = ('<path d="M-12 -62 Q-60 -66 -80 -20 Q-92 10 -112 12" stroke="%s" stroke-width="10" fill="none" '
                  'stroke-linecap="round"/>\n'
                  '<path class="o3" d="M-108 4 L-108 20 L-130 24 L-130 0 Z" fill="%s"/>\n' % (OUTLINE, OFF))
    add("f2", "MieHuoQi", "Hand fire extinguisher; its hose guanZi hangs (1) or aims left to spray (2).",
        '<path class="o4" d="M-8 -70 H30 Q52 -72 64 -62 L60 -56 Q48 -62 30 -60 H-8 Z" fill="%s"/>\n'
        '<rect class="o4" x="-16" y="-74" width="28" height="22" rx="6" fill="%s"/>\n'
        '<path class="o4" d="M-34 -34 Q-34 -56 0 -56 Q34 -56 34 -34 V92 Q34 102 24 102 H-24 Q-34 102 -34 92 Z" '
        'fill="%s"/>\n'
        '<rect class="o3" x="-24" y="-6" width="48" height="44" rx="8" fill="%s"/>\n'
        '<path class="o3" d="M-12 26 Q-14 12 -4 2 Q-2 12 4 10 Q12 16 12 26 Q12 34 0 34 Q-12 34 -12 26 Z" fill="%s"/>\n'
        '<circle class="o3" cx="20" cy="-40" r="10" fill="%s"/>\n'
        '<path d="M20 -40 L25 -45" stroke="%s" stroke-width="3" stroke-linecap="round"/>\n'
        '<rect x="-30" y="82" width="60" height="8" rx="4" fill="%s" opacity="0.5"/>\n'
        % (STEEL, OFF, RED, WHITE, ORANGE, WHITE, OUTLINE, OUTLINE)
        + shine(-24, -40, 6, 40) +
        '<g data-name="guanZi" data-frames="2" data-stops="all">\n'
        + indent(frame_group(1, hose_rest, "rest") + frame_group(2, hose_spray, "spray"), 2) + '</g>\n')


def place_f3():
    c, s, m = BOOKS[5]
    add("f3", "Book", "A storybook of the reading corner (opens on picture 5).", book(c, s, m))


def place_f4():
    for name, bid in (("Book1", 6), ("Book2", 2), ("Book3", 1)):
        c, s, m = BOOKS[bid]
        # Small enough to stand on the little cabinets' inner shelves (at most 67 high).
        add("f4", name, "A small storybook (opens on picture %d)." % bid,
            '<g transform="scale(0.62)">\n%s</g>\n' % book(c, s, m))
    add("f4", "GuaiGun", "Walking cane with a curved handle, for the wall rack's hooks.",
        '<path d="M14 96 V-58 Q14 -86 -10 -86 Q-34 -86 -34 -62" stroke="%s" stroke-width="18" fill="none" '
        'stroke-linecap="round"/>\n'
        '<path d="M14 96 V-58 Q14 -86 -10 -86 Q-34 -86 -34 -62" stroke="%s" stroke-width="10" fill="none" '
        'stroke-linecap="round"/>\n'
        '<rect class="o3" x="5" y="84" width="18" height="16" rx="6" fill="%s"/>\n' % (OUTLINE, WOOD, OFF))
    add("f4", "GuaiZhang", "Underarm crutch, for the wall rack's big hook.",
        '<path class="o4" d="M-22 -108 Q0 -120 22 -108 L20 -98 Q0 -106 -20 -98 Z" fill="%s"/>\n'
        '<path d="M-16 -100 L-8 30 M16 -100 L8 30" stroke="%s" stroke-width="12" stroke-linecap="round"/>\n'
        '<path d="M-16 -100 L-8 30 M16 -100 L8 30" stroke="%s" stroke-width="6" stroke-linecap="round"/>\n'
        '<rect class="o3" x="-18" y="-36" width="36" height="12" rx="6" fill="%s"/>\n'
        '<rect class="o4" x="-7" y="22" width="14" height="80" rx="6" fill="%s"/>\n'
        '<rect class="o3" x="-10" y="96" width="20" height="14" rx="6" fill="%s"/>\n'
        % (PEACH, OUTLINE, STEEL, PEACH, STEEL, OFF))
    add("f4", "BengDaiWa", "Bandage sock: a foot in a soft white cast.",
        '<path class="o4" d="M-30 -52 H12 V12 Q12 20 24 24 Q48 30 48 44 Q48 56 32 56 H-24 Q-34 56 -34 44 V-46 '
        'Q-34 -52 -30 -52 Z" fill="%s"/>\n'
        '<path d="M-32 -34 L12 -40 M-32 -14 L12 -20 M-32 6 L12 0 M-32 26 L20 24" stroke="%s" stroke-width="4" '
        'stroke-linecap="round" fill="none"/>\n'
        '<rect class="o4" x="-36" y="-58" width="52" height="14" rx="7" fill="%s"/>\n'
        '<path class="o3" d="M30 40 q4 6 0 12 M38 40 q4 6 0 12" fill="none"/>\n' % (WHITE, STEEL, SKY))


def place_yake():
    add("yake", "PenZai", "Potted plant of the eye and dental clinic (its area is fixed by code).", potted_plant(SKY))
    add("yake", "ShiLiBiaoGun", "Eye-chart pointer; the hand takes its holder at the bottom.",
        '<path d="M0 56 V-100" stroke="%s" stroke-width="14" stroke-linecap="round"/>\n'
        '<path d="M0 56 V-100" stroke="%s" stroke-width="8" stroke-linecap="round"/>\n'
        '<circle class="o3" cx="0" cy="-104" r="9" fill="%s"/>\n'
        '<rect class="o3" x="-8" y="30" width="16" height="34" rx="7" fill="%s"/>\n'
        '<circle data-name="holder" transform="translate(0 48)" r="5" fill="%s"/>\n'
        % (OUTLINE, WOOD, CORAL, BLUE, OUTLINE))
    add("yake", "ShiLiZheYan", "Eye occluder: a dark paddle that covers one eye; held at the handle end.",
        '<rect class="o4" x="-6" y="-6" width="12" height="66" rx="6" fill="%s"/>\n'
        '<ellipse class="o4" cx="0" cy="-32" rx="30" ry="34" fill="%s"/>\n'
        '<ellipse cx="-8" cy="-42" rx="9" ry="12" fill="%s" opacity="0.35"/>\n'
        '<circle data-name="holder" transform="translate(0 50)" r="4" fill="%s"/>\n' % (WHITE, OFF, WHITE, OUTLINE))
    add("yake", "YaoPing1", "Medicine bottle: eye drops.", bottle("yake", SKY, WHITE, "dropper", "eye"))
    add("yake", "YaoPing2", "Medicine bottle: tooth rinse.", bottle("yake", MINT, BLUE, "tall", "tooth"))


def place_menzhen():
    add("menzhen", "ZheDieLian", "Folding screen of three panels on little feet.", folding_screen())
    add("menzhen", "ReportPaper", "Printed report with a heart-beat line.", sheet(BLUE, 3, "wave"))
    specs = [("YaoPing1", CORAL, WHITE, "round", "cross"), ("YaoPing2", SUN, CORAL, "tall", "heart"),
             ("YaoPing3", LILAC, SUN, "squat", "star"), ("YaoPing4", ORANGE, MINT, "round", "leaf"),
             ("YaoPing5", SKY, PINK, "dropper", "heart")]
    for name, body, cap, shape, mark in specs:
        add("menzhen", name, "Medicine bottle.", bottle("menzhen", body, cap, shape, mark))


def folding_screen():
    out = ""
    for i, x in enumerate((-108, -36, 36)):
        fill = MINT if i != 1 else WHITE
        out += ('<rect class="o4" x="%d" y="-120" width="72" height="196" rx="12" fill="%s"/>\n'
                '<rect x="%d" y="-106" width="52" height="168" rx="8" fill="%s" opacity="0.55"/>\n'
                % (x, fill, x + 10, WHITE if i != 1 else MINT))
    out += cross(0, -60, 1.1)
    for x in (-96, -24, 48, 96):
        out += '<rect class="o3" x="%d" y="74" width="12" height="34" rx="5" fill="%s"/>\n' % (x - 6, STEEL)
        out += '<ellipse class="o3" cx="%d" cy="112" rx="12" ry="6" fill="%s"/>\n' % (x, OFF)
    return out


def place_muyingshi():
    add("muyingshi", "BaoGaoDan", "Report sheet of the mother-and-baby room, with a heart.",
        sheet(PINK, 3, "heart", clip=True))
    add("muyingshi", "NaiPing", "Baby bottle with milk and a teat.",
        '<path class="o4" d="M-10 -50 Q-10 -66 0 -66 Q10 -66 10 -50 Z" fill="%s"/>\n'
        '<rect class="o4" x="-24" y="-52" width="48" height="16" rx="6" fill="%s"/>\n'
        '<path class="o4" d="M-22 -36 H22 V40 Q22 50 12 50 H-12 Q-22 50 -22 40 Z" fill="%s"/>\n'
        '<path d="M-20 -8 H20 V40 Q20 48 12 48 H-12 Q-20 48 -20 40 Z" fill="%s"/>\n'
        '<path class="o4" d="M-22 -36 H22 V40 Q22 50 12 50 H-12 Q-22 50 -22 40 Z" fill="none"/>\n'
        '<path d="M8 -24 H20 M12 -10 H20 M8 4 H20 M12 18 H20" stroke="%s" stroke-width="3" stroke-linecap="round"/>\n'
        % (SUN, PINK, glass("muyingshi"), WHITE, BLUE) + shine(-16, -28, 4, 24))
    add("muyingshi", "FuShi3", "A little jar of baby food with a spoon.",
        '<path class="o4" d="M10 -40 L30 -62 Q36 -68 40 -62 Q42 -58 36 -54 L18 -36 Z" fill="%s"/>\n'
        '<path class="o4" d="M-30 -22 H30 V30 Q30 40 20 40 H-20 Q-30 40 -30 30 Z" fill="%s"/>\n'
        '<path d="M-28 -10 H28 V30 Q28 38 20 38 H-20 Q-28 38 -28 30 Z" fill="%s"/>\n'
        '<path class="o4" d="M-30 -22 H30 V30 Q30 40 20 40 H-20 Q-30 40 -30 30 Z" fill="none"/>\n'
        '<rect class="o4" x="-34" y="-36" width="68" height="16" rx="6" fill="%s"/>\n'
        '<rect class="o3" x="-18" y="4" width="36" height="22" rx="6" fill="%s"/>\n'
        % (STEEL, glass("muyingshi"), ORANGE, PINK, WHITE) + emblem("heart", 0, 14, 0.5))
    add("muyingshi", "WanJu1", "Baby rattle.",
        '<rect class="o4" x="-7" y="0" width="14" height="50" rx="7" fill="%s"/>\n'
        '<circle class="o4" cx="0" cy="56" r="10" fill="%s"/>\n'
        '<circle class="o4" cx="0" cy="-24" r="30" fill="%s"/>\n'
        '<path d="M-30 -24 Q0 -10 30 -24" stroke="%s" stroke-width="6" fill="none"/>\n'
        '<circle cx="-12" cy="-36" r="5" fill="%s"/><circle cx="10" cy="-40" r="5" fill="%s"/>\n'
        '<circle cx="14" cy="-14" r="5" fill="%s"/><circle cx="-14" cy="-12" r="5" fill="%s"/>\n'
        % (SKY, SUN, PINK, WHITE, SUN, MINT, SUN, SKY))


def place_shoushushi():
    g = glass("shoushushi")
    add("shoushushi", "ShaoBei1", "Beaker with blue liquid and marks.",
        '<path class="o4" d="M-30 -42 H34 L30 -34 V36 Q30 46 20 46 H-20 Q-30 46 -30 36 Z" fill="%s"/>\n'
        '<path d="M-28 0 H28 V36 Q28 44 20 44 H-20 Q-28 44 -28 36 Z" fill="%s"/>\n'
        '<path class="o4" d="M-30 -42 H34 L30 -34 V36 Q30 46 20 46 H-20 Q-30 46 -30 36 Z" fill="none"/>\n'
        '<path d="M-30 -18 H-16 M-30 -4 H-20 M-30 10 H-16 M-30 24 H-20" stroke="%s" stroke-width="3" '
        'stroke-linecap="round"/>\n'
        '<circle cx="8" cy="18" r="5" fill="%s" opacity="0.8"/><circle cx="16" cy="30" r="3" fill="%s" opacity="0.8"/>\n'
        % (g, SKY, OUTLINE, WHITE, WHITE))
    add("shoushushi", "ShaoPing", "Round-bottomed flask with green liquid.",
        '<rect class="o4" x="-10" y="-56" width="20" height="40" rx="4" fill="%s"/>\n'
        '<circle class="o4" cx="0" cy="14" r="36" fill="%s"/>\n'
        '<path d="M-33 20 Q0 6 33 20 A34 34 0 0 1 -33 20 Z" fill="%s"/>\n'
        '<circle class="o4" cx="0" cy="14" r="36" fill="none"/>\n'
        '<rect class="o4" x="-14" y="-60" width="28" height="10" rx="4" fill="%s"/>\n'
        '<circle cx="-8" cy="30" r="5" fill="%s" opacity="0.8"/><circle cx="10" cy="38" r="3" fill="%s" opacity="0.8"/>\n'
        % (g, g, MINT, WHITE, WHITE, WHITE) + shine(-24, -4, 6, 16))
    for name, liquid in (("ShiGuan1", PINK), ("ShiGuan2", SUN)):
        add("shoushushi", name, "Test tube with liquid, for the test-tube rack.",
            '<path class="o4" d="M-12 -50 H12 V40 Q12 52 0 52 Q-12 52 -12 40 Z" fill="%s"/>\n'
            '<path d="M-10 0 H10 V40 Q10 50 0 50 Q-10 50 -10 40 Z" fill="%s"/>\n'
            '<path class="o4" d="M-12 -50 H12 V40 Q12 52 0 52 Q-12 52 -12 40 Z" fill="none"/>\n'
            '<rect class="o4" x="-16" y="-56" width="32" height="10" rx="5" fill="%s"/>\n'
            '<path d="M-5 -40 V-10" stroke="%s" stroke-width="4" stroke-linecap="round" opacity="0.8"/>\n'
            % (g, liquid, WHITE, WHITE))
    for name, bid in (("Book1", 8), ("Book2", 7), ("Book3", 4), ("Book4", 1)):
        c, s, m = BOOKS[bid]
        add("shoushushi", name, "A medical book (opens on picture %d)." % bid, book(c, s, m))
    pills = [
        (frame_group(1, capsule(CORAL, WHITE))),
        (frame_group(2, '<circle class="o4" r="24" fill="%s"/>\n<path d="M-16 0 H16" stroke="%s" stroke-width="4" '
                        'stroke-linecap="round"/>\n' % (WHITE, STEEL))),
        (frame_group(3, capsule(BLUE, SUN))),
        (frame_group(4, '<circle class="o4" r="24" fill="%s"/>\n<circle cx="-8" cy="-8" r="6" fill="%s" '
                        'opacity="0.7"/>\n' % (SUN, WHITE))),
        (frame_group(5, capsule(GRASS, WHITE))),
        (frame_group(6, '<path class="o4" d="%s" fill="%s"/>\n' % (heart(0, 2, 1.6), PINK))),
        (frame_group(7, '<ellipse class="o4" rx="30" ry="18" fill="%s"/>\n<path d="M-18 0 H18" stroke="%s" '
                        'stroke-width="4" stroke-linecap="round"/>\n' % (ORANGE, "#E07F2A"))),
    ]
    add("shoushushi", "Pill", "Pill of the pill machine: seven kinds, one a frame.", "".join(pills), frames=7)


def capsule(a, b):
    return ('<g transform="rotate(-30)">\n'
            '<path class="o4" d="M0 -16 H-20 A16 16 0 0 0 -20 16 H0 Z" fill="%s"/>\n'
            '<path class="o4" d="M0 -16 H20 A16 16 0 0 1 20 16 H0 Z" fill="%s"/>\n'
            '<path d="M-22 -8 H-8" stroke="%s" stroke-width="4" stroke-linecap="round" opacity="0.7"/>\n'
            '</g>\n' % (a, b, WHITE))


def apple(color):
    return ('<path class="o4" d="M0 -22 Q-14 -34 -28 -28 Q-46 -18 -42 8 Q-38 36 -18 42 Q-8 44 0 38 Q8 44 18 42 '
            'Q38 36 42 8 Q46 -18 28 -28 Q14 -34 0 -22 Z" fill="%s"/>\n'
            '<path class="o4" d="M0 -22 Q0 -36 6 -44" fill="none"/>\n'
            '<path class="o3" d="M6 -36 Q18 -50 32 -42 Q22 -30 6 -36 Z" fill="%s"/>\n' % (color, GRASS)
            + shine(-30, -10, 8, 16))


def hotdog(sauce):
    return ('<path class="o4" d="M-50 -2 Q-52 -14 -40 -14 H40 Q52 -14 50 -2 Q48 10 36 10 H-36 Q-48 10 -50 -2 Z" '
            'fill="#D9534F"/>\n'
            '<path class="o4" d="M-46 0 Q-48 24 -30 26 H30 Q48 24 46 0 Q30 14 0 14 Q-30 14 -46 0 Z" fill="%s"/>\n'
            '<path class="o4" d="M-46 -6 Q-48 -28 -30 -28 H30 Q48 -28 46 -6 Q30 -16 0 -16 Q-30 -16 -46 -6 Z" '
            'fill="%s"/>\n'
            '<path d="M-34 -2 Q-26 -10 -18 -2 Q-10 6 -2 -2 Q6 -10 14 -2 Q22 6 30 -2" stroke="%s" stroke-width="5" '
            'fill="none" stroke-linecap="round"/>\n' % ("#F2B25C", "#F2B25C", sauce))


def burger(cheese):
    """A burger drawn round its middle: bun, lettuce, patty (and cheese), bun."""
    out = ('<path class="o4" d="M-40 18 H40 Q40 34 28 34 H-28 Q-40 34 -40 18 Z" fill="#F2B25C"/>\n'
           '<rect class="o4" x="-44" y="2" width="88" height="16" rx="8" fill="#8A5A3C"/>\n'
           '<path class="o3" d="M-46 2 Q-36 -8 -26 2 Q-16 -8 -6 2 Q4 -8 14 2 Q24 -8 34 2 Q42 -6 46 2 Z" '
           'fill="%s"/>\n' % GRASS)
    if cheese:
        out += '<path class="o3" d="M-40 -2 H40 L30 10 L20 0 L8 12 L-4 0 L-16 10 L-28 0 Z" fill="%s"/>\n' % SUN
    out += ('<path class="o4" d="M-42 -4 Q-42 -34 0 -34 Q42 -34 42 -4 Z" fill="#F2B25C"/>\n' +
            "".join('<ellipse cx="%d" cy="%d" rx="3" ry="2" fill="%s"/>\n' % (x, y, CREAM)
                    for x, y in ((-20, -20), (-4, -26), (12, -20), (26, -12), (-28, -10), (2, -12))))
    return out


def juice_box(color, fruit):
    return ('<path d="M10 -34 V-52 L22 -60" stroke="%s" stroke-width="6" fill="none" stroke-linecap="round" '
            'stroke-linejoin="round"/>\n' % WHITE +
            '<path d="M10 -34 V-52 L22 -60" stroke="%s" stroke-width="2" fill="none" stroke-linecap="round" '
            'stroke-linejoin="round"/>\n' % CORAL +
            '<rect class="o4" x="-22" y="-34" width="44" height="70" rx="8" fill="%s"/>\n' % color +
            '<path class="o3" d="M-22 -26 L-14 -40 H14 L22 -26 Z" fill="%s"/>\n' % WHITE +
            '<circle class="o3" cx="0" cy="4" r="13" fill="%s"/>\n' % fruit +
            '<path class="o3" d="M2 -9 Q10 -18 16 -12 Q10 -6 2 -9 Z" fill="%s"/>\n' % GRASS + shine(-16, -18, 4, 22))


def milk_glass():
    return ('<path d="M8 -40 L18 -62" stroke="%s" stroke-width="6" stroke-linecap="round"/>\n' % SKY +
            '<path class="o4" d="M-24 -40 H24 L18 36 Q17 40 12 40 H-12 Q-17 40 -18 36 Z" fill="%s"/>\n' % GLASS +
            '<path d="M-21 -18 H21 L18 34 Q17 37 12 37 H-12 Q-17 37 -18 34 Z" fill="%s"/>\n' % WHITE +
            '<path d="M-21 -18 Q-10 -24 0 -18 Q10 -12 21 -18" stroke="%s" stroke-width="3" fill="none"/>\n' % STEEL +
            shine(-16, -34, 4, 14))


def cola_can():
    return ('<rect class="o4" x="-22" y="-40" width="44" height="80" rx="10" fill="%s"/>\n' % RED +
            '<rect class="o3" x="-18" y="-46" width="36" height="10" rx="4" fill="%s"/>\n' % STEEL +
            '<path d="M-22 4 Q-8 -10 4 2 Q14 12 22 -2" stroke="%s" stroke-width="6" fill="none" '
            'stroke-linecap="round"/>\n' % WHITE +
            '<circle cx="-8" cy="22" r="3" fill="%s" opacity="0.8"/>\n' % WHITE +
            '<circle cx="6" cy="28" r="2" fill="%s" opacity="0.8"/>\n' % WHITE + shine(-16, -30, 4, 20))


def fruit_bowl():
    return ('<path class="o4" d="M-30 -24 Q-34 -46 -12 -44 Q-4 -30 -14 -20 Z" fill="%s"/>\n' % SUN +
            '<circle class="o4" cx="-14" cy="-12" r="18" fill="%s"/>\n' % ORANGE +
            '<circle class="o4" cx="16" cy="-14" r="17" fill="%s"/>\n' % CORAL +
            '<path class="o3" d="M16 -30 Q22 -42 32 -38 Q26 -28 16 -30 Z" fill="%s"/>\n' % GRASS +
            "".join('<circle class="o3" cx="%d" cy="%d" r="8" fill="%s"/>\n' % (x, y, LILAC)
                    for x, y in ((-2, -26), (6, -22), (0, -16))) +
            '<path class="o4" d="M-44 -4 H44 Q40 30 0 30 Q-40 30 -44 -4 Z" fill="%s"/>\n' % SKY +
            '<path d="M-30 8 Q0 16 30 8" stroke="%s" stroke-width="4" fill="none" stroke-linecap="round" '
            'opacity="0.8"/>\n' % WHITE)


def place_canting():
    add("canting", "Paper", "Paper napkin from the canteen's tissue box.", tissue(WHITE, "#FFE3EE"))
    for name, color, cap in (("TiaoWeiPing1", RED, WHITE), ("TiaoWeiPing2", SUN, CORAL)):
        add("canting", name, "Squeeze bottle of sauce that tilts when lifted.",
            '<path class="o4" d="M-4 -64 L0 -74 L4 -64 Z" fill="%s"/>\n'
            '<path class="o4" d="M-12 -46 L-6 -64 H6 L12 -46 Z" fill="%s"/>\n'
            '<path class="o4" d="M-22 -34 Q-22 -46 -12 -46 H12 Q22 -46 22 -34 V40 Q22 50 12 50 H-12 Q-22 50 -22 40 Z" '
            'fill="%s"/>\n'
            '<rect class="o3" x="-16" y="-6" width="32" height="30" rx="8" fill="%s"/>\n'
            % (cap, cap, color, CREAM) + shine(-16, -30, 4, 20)
            + ('<path class="o3" d="M-8 16 Q-10 4 0 -2 Q10 4 8 16 Z" fill="%s"/>\n' % (RED if color == RED else ORANGE)))
    add("canting", "Apple", "Red apple with a leaf.", apple(CORAL))
    add("canting", "Beaf", "Beef steak on a plate.",
        plate() + '<path class="o4" d="M-36 4 Q-42 -20 -18 -26 Q0 -34 22 -24 Q44 -16 38 4 Q34 20 0 20 Q-30 22 -36 4 Z" '
                  'fill="#B5533C"/>\n'
                  '<path d="M-24 -4 Q-4 -16 16 -6 Q26 0 20 8" stroke="%s" stroke-width="4" fill="none" '
                  'stroke-linecap="round"/>\n'
                  '<path d="M-12 -20 L-4 -8 M6 -22 L14 -10 M-26 -8 L-18 4" stroke="%s" stroke-width="3" '
                  'stroke-linecap="round" opacity="0.6"/>\n'
                  '<circle class="o3" cx="30" cy="-18" r="7" fill="%s"/>\n' % (WHITE, OUTLINE, GRASS))
    chashao = ""
    for i, x in enumerate((-28, -4, 20)):
        chashao += ('<g transform="translate(%d %d) rotate(%d)">\n'
                    '<rect class="o4" x="-14" y="-18" width="26" height="34" rx="8" fill="#D9534F"/>\n'
                    '<rect x="-10" y="-14" width="18" height="26" rx="6" fill="#F7A28B"/>\n</g>\n'
                    % (x, 0 - (i % 2) * 4, -10 + i * 10))
    add("canting", "ChaShao", "Slices of red roast pork on a plate.", plate() + chashao)
    add("canting", "Hotdog3", "Hot dog with mustard.", hotdog(SUN))
    shrimp = ""
    for i, (x, r) in enumerate(((-22, -20), (14, 14))):
        shrimp += ('<g transform="translate(%d %d) rotate(%d)">\n'
                   '<path class="o4" d="M-20 -6 Q-16 -26 6 -24 Q24 -20 22 0 Q20 14 6 16 Q16 6 8 -4 Q0 -10 -10 -2 Z" '
                   'fill="#F2B25C"/>\n'
                   '<path class="o3" d="M-20 -6 L-30 -16 L-26 0 Z" fill="%s"/>\n'
                   '<path d="M-6 -18 l4 6 M6 -18 l2 7 M14 -10 l-4 5" stroke="%s" stroke-width="3" '
                   'stroke-linecap="round"/>\n</g>\n' % (x, -2, r, CORAL, "#D98A2B"))
    add("canting", "ZhaXia", "Fried shrimps on a plate.", plate() + shrimp)
    add("canting", "ZhaYu", "Fried fish on a plate.",
        plate(62) + '<path class="o4" d="M-44 0 Q-20 -30 16 -18 Q30 -12 34 0 Q30 12 16 18 Q-20 30 -44 0 Z" '
                    'fill="#F2B25C"/>\n'
                    '<path class="o4" d="M32 0 L54 -16 Q50 0 54 16 Z" fill="#F2B25C"/>\n'
                    '<circle cx="-28" cy="-4" r="5" fill="%s"/><circle cx="-27" cy="-6" r="1.6" fill="%s"/>\n'
                    '<path d="M-8 -12 Q-2 0 -8 12 M6 -12 Q12 0 6 12" stroke="%s" stroke-width="3" fill="none" '
                    'stroke-linecap="round"/>\n'
                    '<path class="o3" d="M-10 -26 Q0 -34 8 -20" fill="%s"/>\n'
                    % (OUTLINE, WHITE, "#D98A2B", "#F2B25C"))
    rice = ('<path class="o4" d="M-46 4 Q-44 -30 0 -34 Q44 -30 46 4 Z" fill="%s"/>\n'
            '<path d="M-24 -14 q4 -3 8 0 M-4 -24 q4 -3 8 0 M12 -12 q4 -3 8 0 M-14 -2 q4 -3 8 0 M20 -2 q4 -3 8 0" '
            'stroke="%s" stroke-width="3" fill="none" stroke-linecap="round"/>\n' % (WHITE, STEEL))
    add("canting", "ZhuShi1", "A bowl of rice.", bowl(WHITE, rice))
    noodles = ('<path class="o4" d="M-46 4 Q-40 -18 0 -20 Q40 -18 46 4 Z" fill="%s"/>\n'
               '<path d="M-34 -4 Q-26 -14 -18 -4 Q-10 6 -2 -4 Q6 -14 14 -4 Q22 6 30 -4" stroke="%s" stroke-width="4" '
               'fill="none" stroke-linecap="round"/>\n'
               '<circle class="o3" cx="-20" cy="-12" r="7" fill="%s"/><circle cx="-20" cy="-12" r="3" fill="%s"/>\n'
               '<path class="o3" d="M10 -14 L40 -52 M20 -10 L48 -46" fill="none" stroke-width="5"/>\n'
               '<path d="M10 -14 L40 -52 M20 -10 L48 -46" stroke="%s" stroke-width="2" fill="none"/>\n'
               % (SUN, ORANGE, WHITE, SUN, WOOD))
    add("canting", "ZhuShi2", "A bowl of noodles with chopsticks.", bowl(SUN, noodles, band=BLUE))


def place_bf1():
    add("bf1", "Money", "Banknote from the cash machine.",
        '<rect class="o4" x="-52" y="-28" width="104" height="56" rx="8" fill="%s"/>\n'
        '<rect x="-44" y="-20" width="88" height="40" rx="6" fill="none" stroke="%s" stroke-width="3"/>\n'
        '<circle class="o3" cx="0" cy="0" r="15" fill="%s"/>\n'
        '<path d="M-5 -8 L0 -1 L5 -8 M0 -1 V9 M-5 2 H5" stroke="%s" stroke-width="3" fill="none" '
        'stroke-linecap="round" stroke-linejoin="round"/>\n'
        '<circle cx="-34" cy="-10" r="5" fill="%s"/><circle cx="34" cy="10" r="5" fill="%s"/>\n'
        % (MINT, GRASS, SUN, OUTLINE, GRASS, GRASS))
    add("bf1", "Cake1", "A slice of strawberry cake.", cake_slice(PINK, WHITE, "strawberry"))
    add("bf1", "Cake2", "A slice of chocolate cake.", cake_slice(BROWN, "#F7D9B8", "cherry"))


def cake_slice(cream, sponge, top):
    out = ('<path class="o4" d="M-46 -6 L34 -30 L46 -6 V30 Q46 36 40 36 H-40 Q-46 36 -46 30 Z" fill="%s"/>\n'
           '<path d="M-44 8 H44" stroke="%s" stroke-width="8"/>\n'
           '<path class="o4" d="M-46 -6 L34 -30 L46 -6 Z" fill="%s"/>\n'
           '<path class="o4" d="M-46 -6 L34 -30 L46 -6 V30 Q46 36 40 36 H-40 Q-46 36 -46 30 Z" fill="none"/>\n'
           % (sponge, cream, cream))
    if top == "strawberry":
        out += ('<path class="o3" d="M18 -28 Q8 -44 18 -50 Q28 -44 18 -28 Z" fill="%s"/>\n'
                '<path class="o3" d="M12 -48 L18 -56 L24 -48 Z" fill="%s"/>\n' % (CORAL, GRASS))
    else:
        out += ('<circle class="o3" cx="18" cy="-36" r="9" fill="%s"/>\n'
                '<path class="o3" d="M18 -44 Q20 -54 28 -56" fill="none"/>\n' % RED)
    return out


def place_shiwai():
    tints = [SKY, PINK, MINT, LILAC, SUN, ORANGE, CORAL, BLUE, GRASS]
    for i, tint in enumerate(tints):
        add("shiwai", "Bubble%d" % i, "Soap bubble on a wand; the hand takes its holder.",
            '<path d="M0 34 V78" stroke="%s" stroke-width="10" stroke-linecap="round"/>\n'
            '<path d="M0 34 V78" stroke="%s" stroke-width="5" stroke-linecap="round"/>\n'
            '<circle cx="0" cy="-6" r="38" fill="%s" opacity="0.35"/>\n'
            '<circle cx="0" cy="-6" r="38" fill="none" stroke="%s" stroke-width="5"/>\n'
            '<circle cx="0" cy="-6" r="38" fill="none" stroke="%s" stroke-width="2" opacity="0.6"/>\n'
            '<path d="M-24 -22 Q-18 -34 -6 -38" stroke="%s" stroke-width="6" fill="none" stroke-linecap="round"/>\n'
            '<circle cx="18" cy="14" r="5" fill="%s" opacity="0.9"/>\n'
            '<circle data-name="holder" transform="translate(0 70)" r="4" fill="%s"/>\n'
            % (OUTLINE, tint, tint, tint, OUTLINE, WHITE, WHITE, OUTLINE))


def balloon(color):
    return ('<path d="M0 36 Q-10 60 4 80 Q14 96 0 112" stroke="%s" stroke-width="3" fill="none" '
            'stroke-linecap="round"/>\n'
            '<path class="o4" d="M0 -70 Q36 -70 38 -26 Q38 14 4 30 L9 38 H-9 L-4 30 Q-38 14 -38 -26 Q-36 -70 0 -70 Z" '
            'fill="%s"/>\n'
            '<path d="M-22 -38 Q-20 -54 -6 -58" stroke="%s" stroke-width="7" fill="none" stroke-linecap="round" '
            'opacity="0.8"/>\n'
            '<circle data-name="holder" transform="translate(0 110)" r="5" fill="%s"/>\n'
            % (OUTLINE, color, WHITE, OUTLINE))


def cupcake(cream, case, top):
    out = ('<path class="o4" d="M-32 0 H32 L24 40 Q23 44 18 44 H-18 Q-23 44 -24 40 Z" fill="%s"/>\n'
           '<path d="M-16 4 L-12 40 M0 4 V40 M16 4 L12 40" stroke="%s" stroke-width="3" opacity="0.5"/>\n'
           '<path class="o4" d="M-36 2 Q-44 -14 -28 -18 Q-26 -34 -8 -32 Q0 -46 14 -34 Q32 -36 30 -18 Q44 -14 36 2 Z" '
           'fill="%s"/>\n' % (case, OUTLINE, cream))
    if top == "cherry":
        out += '<circle class="o3" cx="4" cy="-40" r="9" fill="%s"/>\n' % RED
    else:
        for x, y, c in ((-14, -20, SKY), (10, -24, SUN), (-2, -10, MINT), (20, -8, CORAL), (-22, -6, SUN)):
            out += '<rect x="%d" y="%d" width="8" height="4" rx="2" fill="%s" transform="rotate(25 %d %d)"/>\n' % (
                x, y, c, x + 4, y + 2)
    return out


def place_bingfang():
    for i, color in enumerate((CORAL, SUN, SKY)):
        add("bingfang", "BingFangBalloon%d" % (i + 1), "Balloon on a string; the hand takes its holder.",
            balloon(color))
    specs = [("YaoPing", CORAL, WHITE, "round", "cross"), ("YaoPing2", MINT, SUN, "tall", "leaf"),
             ("YaoPing3", SKY, CORAL, "squat", "heart"), ("YaoPing4", LILAC, WHITE, "dropper", "star")]
    for name, body, cap, shape, mark in specs:
        add("bingfang", name, "Medicine bottle of the ward.", bottle("bingfang", body, cap, shape, mark))
    add("bingfang", "CupCake1", "Cupcake with a cherry.", cupcake(PINK, SKY, "cherry"))
    add("bingfang", "CupCake2", "Cupcake with sprinkles.", cupcake("#8A5A3C", SUN, "sprinkles"))
    add("bingfang", "CaoMei", "Strawberry.",
        '<path class="o4" d="M0 40 Q-38 10 -34 -14 Q-30 -30 0 -26 Q30 -30 34 -14 Q38 10 0 40 Z" fill="%s"/>\n'
        '<path class="o3" d="M-22 -24 L-12 -38 L0 -28 L12 -38 L22 -24 Q0 -16 -22 -24 Z" fill="%s"/>\n'
        '<path d="M0 -30 V-42" stroke="%s" stroke-width="5" stroke-linecap="round"/>\n'
        % (CORAL, GRASS, LEAF)
        + "".join('<ellipse cx="%d" cy="%d" rx="2" ry="3" fill="%s"/>\n' % (x, y, SUN)
                  for x, y in ((-16, -8), (0, -10), (16, -8), (-8, 6), (8, 6), (0, 20), (-20, 4), (20, 4))))
    grapes = ""
    for x, y in ((-20, -10), (0, -14), (20, -10), (-10, 6), (10, 6), (0, 22), (-28, 8), (28, 8)):
        grapes += '<circle class="o3" cx="%d" cy="%d" r="13" fill="%s"/>\n' % (x, y, LILAC)
        grapes += '<circle cx="%d" cy="%d" r="3" fill="%s" opacity="0.8"/>\n' % (x - 4, y - 4, WHITE)
    add("bingfang", "PuTao", "A bunch of grapes.",
        '<path class="o4" d="M0 -24 Q2 -36 10 -42" fill="none"/>\n'
        '<path class="o3" d="M4 -30 Q20 -46 34 -34 Q20 -22 4 -30 Z" fill="%s"/>\n' % GRASS + grapes)
    add("bingfang", "Cake3", "A slice of lemon cake.", cake_slice(SUN, "#FFF0B8", "strawberry"))
    add("bingfang", "Cake4", "A slice of mint cake.", cake_slice(MINT, WHITE, "cherry"))
    add("bingfang", "Icecream", "Ice cream cone with two scoops.",
        '<path class="o4" d="M-24 0 L0 54 L24 0 Z" fill="%s"/>\n'
        '<path d="M-14 8 L8 40 M0 4 L14 24 M-8 28 L14 6" stroke="%s" stroke-width="3" opacity="0.6"/>\n'
        '<circle class="o4" cx="0" cy="-30" r="22" fill="%s"/>\n'
        '<path class="o4" d="M-28 0 Q-34 -18 -16 -20 Q0 -28 16 -20 Q34 -18 28 0 Q14 6 0 2 Q-14 6 -28 0 Z" fill="%s"/>\n'
        '<circle cx="-8" cy="-36" r="5" fill="%s" opacity="0.8"/>\n' % (PEACH, DARK_WOOD, PINK, WHITE, WHITE))
    add("bingfang", "MianHuaTang", "Cotton candy on a stick.", cotton_candy())
    # The bedside things on the beds' trays.
    add("bingfang", "HanBao", "A burger.", burger(False))
    add("bingfang", "Drink1", "An orange juice box with a straw.", juice_box(ORANGE, SUN))
    add("bingfang", "Apple", "A green apple.", apple(MINT))
    add("bingfang", "Hotdog", "A hot dog with ketchup.", hotdog(RED))
    add("bingfang", "Fruits", "A bowl of fruit.", fruit_bowl())
    add("bingfang", "Drink2", "A glass of milk with a straw.", milk_glass())
    add("bingfang", "Burger2", "A cheeseburger.", burger(True))
    add("bingfang", "Cole", "A can of cola.", cola_can())


def cotton_candy(color=PINK):
    return ('<path d="M0 10 V62" stroke="%s" stroke-width="10" stroke-linecap="round"/>\n'
            '<path d="M0 10 V62" stroke="%s" stroke-width="5" stroke-linecap="round"/>\n'
            '<path class="o4" d="M-22 16 Q-46 12 -40 -10 Q-52 -30 -30 -40 Q-24 -60 0 -56 Q24 -62 30 -40 '
            'Q52 -30 40 -10 Q46 12 22 16 Q0 26 -22 16 Z" fill="%s"/>\n'
            '<path d="M-24 -20 Q-14 -32 -2 -24 M4 -8 Q16 -18 26 -8 M-16 2 Q-6 -6 4 2" stroke="%s" stroke-width="4" '
            'fill="none" stroke-linecap="round" opacity="0.8"/>\n' % (OUTLINE, WHITE, color, WHITE))


def place_base():
    frames = "".join(frame_group(i, open_book(i)) for i in range(1, 9))
    add("base", "BookInHand", "The open book a hand holds: one picture a frame, chosen by the book.", frames,
        frames=8)
    germs = [
        ("#8FD16A", "spiky"), (LILAC, "bumpy"), (ORANGE, "horns"), (SKY, "blob"), ("#FF8FB5", "star"),
    ]
    for i, (color, kind) in enumerate(germs):
        add("base", "Virus%d" % (i + 1), "A friendly germ (kind %d)." % (i + 1), germ(color, kind))


def germ(color, kind):
    """A germ item; kind by kind the shapes of the germs a character shows while ill."""
    out = ""
    if kind == "spiky":
        for k in range(10):
            a = k * math.pi / 5
            x, y = 32 * math.cos(a), 32 * math.sin(a)
            out += ('<path d="M%.1f %.1f L%.1f %.1f" stroke="%s" stroke-width="10" stroke-linecap="round"/>\n'
                    '<circle class="o3" cx="%.1f" cy="%.1f" r="7" fill="%s"/>\n'
                    % (x * 0.8, y * 0.8, x * 1.3, y * 1.3, OUTLINE, x * 1.35, y * 1.35, color))
        out += '<circle class="o4" r="34" fill="%s"/>\n' % color
    elif kind == "bumpy":
        for k in range(6):
            a = k * math.pi / 3 + 0.3
            out += '<circle class="o4" cx="%.1f" cy="%.1f" r="16" fill="%s"/>\n' % (30 * math.cos(a), 30 * math.sin(a), color)
        out += '<circle r="32" fill="%s"/>\n' % color
    elif kind == "horns":
        out += ('<path class="o3" d="M-26 -18 L-34 -50 L-8 -30 Z M26 -18 L34 -50 L8 -30 Z" fill="%s"/>\n'
                '<ellipse class="o4" rx="40" ry="32" fill="%s"/>\n' % (color, color))
        for x, y, r in ((-24, 14, 5), (26, 10, 4), (20, -18, 3)):
            out += '<circle cx="%d" cy="%d" r="%d" fill="%s" opacity="0.8"/>\n' % (x, y, r, SUN)
    elif kind == "blob":
        out += ('<path class="o4" d="M-38 10 Q-44 -32 -8 -36 Q32 -42 38 -8 Q44 28 8 34 Q-32 40 -38 10 Z" fill="%s"/>\n'
                '<path class="o3" d="M-4 -36 Q4 -54 14 -52" fill="none"/>\n'
                '<circle class="o3" cx="14" cy="-52" r="6" fill="%s"/>\n' % (color, color))
    else:  # star
        out += '<path class="o4" d="%s" fill="%s"/>\n' % (star(0, 0, 44, 26, 6), color)
    return out + face(0, -4, 1.0, "smile")


def place_misc():
    add("toystore", "Toy", "Jack-in-the-box: shut (1), popped open (2).",
        frame_group(1, '<rect class="o4" x="-38" y="-26" width="76" height="70" rx="10" fill="%s"/>\n'
                       '<rect class="o4" x="-42" y="-36" width="84" height="14" rx="6" fill="%s"/>\n'
                       % (SKY, BLUE) + '<path class="o3" d="%s" fill="%s"/>\n' % (star(0, 10, 18, 8), SUN)
                    + '<path class="o4" d="M38 4 H50 V-6" fill="none"/>\n'
                      '<circle class="o3" cx="50" cy="-10" r="6" fill="%s"/>\n' % CORAL, "shut")
        + frame_group(2, '<path d="M0 -22 Q-12 -34 0 -44 Q12 -54 0 -64" stroke="%s" stroke-width="6" fill="none"/>\n'
                         '<circle class="o4" cx="0" cy="-82" r="22" fill="%s"/>\n' % (STEEL, "#FFD9B8")
                      + face(0, -84, 0.75, "open", cheeks=False) +
                      '<path class="o3" d="M-22 -96 L-10 -122 L0 -100 L10 -122 L22 -96 Z" fill="%s"/>\n'
                      '<circle class="o3" cx="0" cy="-78" r="5" fill="%s"/>\n'
                      '<rect class="o4" x="-38" y="-26" width="76" height="70" rx="10" fill="%s"/>\n'
                      '<path class="o4" d="M-38 -26 L-54 -58 L-40 -62 L-28 -28 Z" fill="%s"/>\n'
                      % (SUN, CORAL, SKY, BLUE) + '<path class="o3" d="%s" fill="%s"/>\n' % (star(0, 10, 18, 8), SUN),
                      "open"), frames=2)
    add("caidan", "SpecialMHT", "Big rainbow cotton candy of the easter egg.", cotton_candy(LILAC))
    papers = [(CORAL, WHITE, "dots"), (SKY, SUN, "stripes"), (MINT, WHITE, "stars"), (LILAC, PINK, "hearts")]
    frames = "".join(frame_group(i + 1, gift_box(*p)) for i, p in enumerate(papers))
    add("common", "GiftBox", "Gift box: one wrapping paper a frame.", frames, frames=len(papers))
    add_plain("common", "PACK_ANI", "Sparkles that burst round a wrapped or unwrapped thing, once.", pack_ani(),
              frames=10)
    c, s, m = BOOKS[1]
    add("jinianpindian", "JiNianPin1", "Souvenir photo album (opens on picture 1).", album(c, s, m))
    c, s, m = BOOKS[5]
    add("jinianpindian", "JiNianPin2", "Souvenir picture book (opens on picture 5).", album(c, s, m))
    add("jinianpindian", "JiNianPin3", "Souvenir snow globe with a little hospital.",
        '<circle class="o4" cx="0" cy="-14" r="40" fill="%s"/>\n'
        '<rect class="o3" x="-14" y="-24" width="28" height="26" rx="4" fill="%s"/>\n'
        '<path d="M-6 -14 H6 M0 -20 V-8" stroke="%s" stroke-width="4" stroke-linecap="round"/>\n'
        '<circle cx="-20" cy="-30" r="3" fill="%s"/><circle cx="16" cy="-38" r="3" fill="%s"/>\n'
        '<circle cx="24" cy="-16" r="3" fill="%s"/><circle cx="-24" cy="-6" r="3" fill="%s"/>\n'
        '<path class="o4" d="M-36 20 H36 L42 40 Q42 44 38 44 H-38 Q-42 44 -42 40 Z" fill="%s"/>\n'
        % (glass("jinianpindian"), WHITE, CORAL, WHITE, WHITE, WHITE, WHITE, WOOD) + shine(-28, -30, 8, 20))
    shards = [(WHITE, SKY), (WHITE, CORAL)]
    add("shangdian", "BrokenPlante", "Pieces of a broken plate: one plate a frame.",
        "".join(frame_group(i + 1, broken_plate(*p)) for i, p in enumerate(shards)), frames=len(shards))


def album(cover, spine, mark):
    return ('<rect class="o4" x="-42" y="-36" width="84" height="72" rx="8" fill="%s"/>\n'
            '<rect class="o4" x="-46" y="-36" width="14" height="72" rx="6" fill="%s"/>\n'
            '<rect class="o3" x="-22" y="-26" width="54" height="44" rx="4" fill="%s"/>\n'
            '<path d="M-18 14 L-4 -2 L6 8 L14 0 L28 14 Z" fill="%s"/>\n'
            '<circle cx="16" cy="-14" r="6" fill="%s"/>\n'
            % (cover, spine, WHITE, GRASS, SUN) + emblem(mark, 22, 28, 0.45))


def gift_box(paper, ribbon, pattern):
    out = ('<rect class="o4" x="-40" y="-20" width="80" height="62" rx="8" fill="%s"/>\n'
           '<rect class="o4" x="-46" y="-36" width="92" height="20" rx="6" fill="%s"/>\n' % (paper, paper))
    if pattern == "dots":
        for x, y in ((-26, 0), (22, 4), (-20, 28), (26, 30), (-30, -26), (30, -26)):
            out += '<circle cx="%d" cy="%d" r="5" fill="%s"/>\n' % (x, y, WHITE)
    elif pattern == "stripes":
        for x in (-28, 20):
            out += '<path d="M%d -18 V40" stroke="%s" stroke-width="6"/>\n' % (x, WHITE)
    elif pattern == "stars":
        for x, y in ((-24, 4), (24, 26), (-24, 30), (24, 2)):
            out += '<path d="%s" fill="%s"/>\n' % (star(x, y, 8, 4), SUN)
    else:
        for x, y in ((-24, 4), (24, 26), (-24, 30), (24, 2)):
            out += '<path d="%s" fill="%s"/>\n' % (heart(x, y, 0.4), PINK)
    out += ('<rect x="-7" y="-36" width="14" height="78" fill="%s"/>\n'
            '<path class="o4" d="M0 -36 Q-30 -62 -30 -44 Q-30 -34 0 -36 Q30 -34 30 -44 Q30 -62 0 -36 Z" fill="%s"/>\n'
            '<rect class="o4" x="-40" y="-20" width="80" height="62" rx="8" fill="none"/>\n'
            '<rect class="o4" x="-46" y="-36" width="92" height="20" rx="6" fill="none"/>\n'
            '<circle class="o3" cx="0" cy="-36" r="6" fill="%s"/>\n' % (ribbon, ribbon, ribbon))
    return out


def broken_plate(color, rim):
    pieces = ["M-52 6 L-18 -2 L-26 18 Q-44 16 -52 6 Z",
              "M-14 -4 L20 -8 L10 20 L-22 20 Z",
              "M24 -6 L54 2 Q50 16 30 20 L16 20 Z",
              "M-30 -16 L-8 -20 L-14 -8 Z"]
    out = ""
    for p in pieces:
        out += '<path class="o4" d="%s" fill="%s"/>\n' % (p, color)
    out += '<path d="M-46 8 Q-36 14 -26 14 M-8 16 H6 M24 16 Q38 14 46 6" stroke="%s" stroke-width="4" fill="none" ' \
           'stroke-linecap="round"/>\n' % rim
    return out


def pack_ani():
    out = ""
    n = 10
    for f in range(1, n + 1):
        t = f / n
        r = 20 + 60 * t
        alpha = max(0.15, 1 - max(0, (t - 0.5) * 2))
        s = 1.0 - 0.4 * t
        body = ""
        for k in range(8):
            a = k * math.pi / 4 + t * 0.6
            body += '<path d="%s" fill="%s" opacity="%.2f"/>\n' % (
                star(r * math.cos(a), r * math.sin(a), 12 * s, 5 * s), SUN if k % 2 == 0 else PINK, alpha)
        body += '<circle r="%.1f" fill="none" stroke="%s" stroke-width="6" opacity="%.2f"/>\n' % (
            r * 0.8, WHITE, alpha * 0.8)
        out += frame_group(f, body)
    return out


def main():
    place_f1()
    place_f2()
    place_f3()
    place_f4()
    place_yake()
    place_menzhen()
    place_muyingshi()
    place_shoushushi()
    place_canting()
    place_bf1()
    place_shiwai()
    place_bingfang()
    place_base()
    place_misc()
    write_files()


if __name__ == "__main__":
    main()
