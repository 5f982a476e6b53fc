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


# ---------------------------------------------------------------- files

PREVIEWS = [("Cup", cup, 3), ("TeaCup", tea_cup, 5), ("CoffeeCup", coffee_cup, 6)]


def preview(folder):
    """Every state of every piece as a frame of its own, for art-preview --assets FOLDER --sheet preview."""
    fa.ART = os.path.join(folder, "art")
    body = ""
    for name, make, n in PREVIEWS:
        frames = ""
        for i in range(1, n + 1):
            INLINE["frame"] = i
            inner = make()
            inner = inner[inner.index(">", inner.index("<symbol")) + 1:inner.rindex("</symbol>")]
            frames += frame(i, inner)
        INLINE["frame"] = None
        body += symbol("preview.%s" % name, frames, frames=n, stops=STOPPED)
    fa.svg_file("preview/carriers.svg", "Every state of the carriers and vessels.", body)


def main():
    if len(sys.argv) == 3 and sys.argv[1] == "--preview":
        preview(sys.argv[2])
        return
    fa.svg_file("ui/f1/vessels.svg", "The drinking cup of the water dispensers.", cup())
    fa.svg_file("ui/f3/vessels.svg", "The tea mug and the tea bag of the tea corner.", tea_cup() + tea_pack())
    fa.svg_file("ui/canting/vessels.svg", "The canteen's stacking drink cup.", coffee_cup())


if __name__ == "__main__":
    main()
