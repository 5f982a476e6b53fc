#!/usr/bin/env python3
"""The unlock effects (the twinkling dot, the flying star, the celebration) and the germ game's
microscope close-up.

Writes assets/art/effect/effects.svg and assets/art/ui/DestroyVirus.svg. Run from anywhere: python3 tools/art/closeups_art.py
"""
import math
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import floors_art  # noqa: E402
from floors_art import C, E, L, P, R, frame, fmt, group, text  # noqa: E402
from shell_art import CORAL, LILAC, MINT, ORANGE, OUTLINE, PINK, SKY, STEEL, SUN, WHITE, star_path  # noqa: E402

floors_art.GENERATOR = "tools/art/closeups_art.py"

DOT_FRAMES = 14
CELEBRATION_FRAMES = 47


def clip(sid, body, cls=None, frames=None, comment=None):
    attrs = ' id="%s"' % sid
    if cls:
        attrs += ' data-class="%s"' % cls
    if frames:
        attrs += ' data-frames="%d"' % frames
    return "    <!-- %s -->\n    <symbol%s>\n%s    </symbol>\n" % (comment, attrs, body)


def dot_fly():
    # A white dot (the twinkle tints it) that swells and fades, with a glint.
    body = ""
    for f in range(1, DOT_FRAMES + 1):
        t = f / DOT_FRAMES
        r = 6 + 14 * math.sin(t * math.pi)
        a = 1 - t * t
        body += frame(f, C(0, 0, r, WHITE, None, ' opacity="%.2f"' % a) +
                      P(star_path(r * 0.9, r * 0.3, 4, 0, 0), WHITE, None, ' opacity="%.2f"' % (a * 0.8)))
    return clip("TPL_DOT_FLY", body, frames=DOT_FRAMES, comment="One twinkling dot, 14 frames.")


def fly_star():
    body = P(star_path(30, 13, 5, 0, 0), SUN, "o4") + P(star_path(14, 6, 5, 0, -2), "#FFF3B0", None)
    return clip("TPL_FLY_STAR", body, comment="A star of the burst, centred on its origin.")


def celebration():
    # Confetti and stars bursting from the centre, a ribbon with a big tick, gone by the last frame.
    colours = [SUN, CORAL, SKY, MINT, PINK, LILAC, ORANGE]
    body = ""
    for f in range(1, CELEBRATION_FRAMES + 1):
        t = f / CELEBRATION_FRAMES
        fade = 1 if t < 0.7 else max(0.0, (1 - t) / 0.3)
        parts = ""
        if True:
            for i in range(18):
                a = i * math.pi * 2 / 18 + (i % 3) * 0.2
                d = 60 + 520 * (1 - (1 - t) ** 2) * (0.7 + 0.3 * ((i * 7) % 5) / 4)
                x, y = math.cos(a) * d, math.sin(a) * d * 0.7 + 300 * t * t
                col = colours[i % len(colours)]
                if i % 2:
                    parts += P(star_path(26, 11, 5, x, y), col, "o3", ' opacity="%.2f"' % fade)
                else:
                    parts += P("M%s %s h30 v14 h-30 Z" % (fmt(x - 15), fmt(y - 7)), col, None,
                               ' opacity="%.2f" transform="rotate(%d %s %s)"' % (fade, (f * 25 + i * 40) % 360,
                                                                               fmt(x), fmt(y)))
            s = min(1.0, t * 5)
            parts += ('      <g transform="scale(%s)" opacity="%.2f">\n' % (fmt(s * 1.0), fade) +
                      P(star_path(150, 70, 5, 0, -20), SUN, "o6") +
                      P("M-60 -20 L-15 25 L70 -70", "none", None,
                        ' stroke="%s" stroke-width="26" stroke-linecap="round" stroke-linejoin="round"' % WHITE) +
                      text(0, 190, "★ ★ ★", 64, CORAL) + "      </g>\n")
        body += frame(f, parts)
    return clip("TPL_CELEBRITE", body, "effect.Celebrite", CELEBRATION_FRAMES,
                "The ambulance is complete: a burst of confetti and a big star; the last frame is empty.")


GERM_FRAMES = 16
GERMS = [  # colour, centre in the microscope view
    (MINT, 700, 380), (PINK, 1060, 300), (SUN, 1250, 560), (LILAC, 820, 700), (CORAL, 1130, 780), (SKY, 600, 560)]


def germ_body(colour, wiggle=0.0):
    out = ""
    for k in range(8):
        a = k * math.pi / 4 + wiggle
        x, y = 50 * math.cos(a), 50 * math.sin(a)
        out += L("M%s %s L%s %s" % (fmt(x * 0.8), fmt(y * 0.8), fmt(x * 1.4), fmt(y * 1.4)), OUTLINE, 8)
        out += C(x * 1.45, y * 1.45, 10, colour, "o3")
    out += C(0, 0, 52, colour, "o6")
    out += (C(-18, -10, 12, WHITE, "o3") + C(18, -10, 12, WHITE, "o3") + C(-16, -8, 5, OUTLINE, None) +
            C(20, -8, 5, OUTLINE, None) + L("M-16 20 Q0 8 16 20", OUTLINE, 5))
    return out


def germ_death(colour):
    body = ""
    for f in range(1, GERM_FRAMES + 1):
        t = (f - 1) / (GERM_FRAMES - 1)
        if f < GERM_FRAMES:
            s = 1 + 0.4 * t
            a = 1 - t
            poof = "".join(P(star_path(18, 8, 5, math.cos(k * 1.26) * 90 * t, math.sin(k * 1.26) * 90 * t), SUN,
                             "o3", ' opacity="%.2f"' % a) for k in range(5))
            body += frame(f, '      <g opacity="%.2f" transform="scale(%s %s)">\n' % (a, fmt(s), fmt(1 - 0.6 * t)) +
                          C(0, 0, 52, colour, "o6") + L("M-26 -20 l16 16 m0 -16 l-16 16 M10 -20 l16 16 m0 -16 l-16 16",
                                                        OUTLINE, 5) + "      </g>\n" + poof)
        else:
            body += frame(f, E(0, 30, 40, 10, colour, None, ' opacity="0.5"'))
    return body


def destroy_virus():
    backdrop = R(-1200, -800, 4320, 2680, "#1F2A3A", 0, None)
    view = (C(960, 540, 500, "#3A4B5E", None) + C(960, 540, 470, "#E8F7EC", "o6") +
            C(960, 540, 470, "none", None, ' stroke="#9FC7B0" stroke-width="3" stroke-dasharray="12 18"') +
            E(760, 330, 120, 60, WHITE, None, ' opacity="0.5"') +
            R(1380, 880, 340, 90, STEEL, 40, "o6") + C(1430, 925, 26, SKY, "o4"))
    germs = ""
    for i, (colour, x, y) in enumerate(GERMS):
        alive = "".join(frame(f, germ_body(colour, 0.12 * math.sin(f * math.pi / 6))) for f in range(1, 13))
        germ = (frame(1, group("alive", alive, frames=12)) +
                frame(2, group("die", germ_death(colour), frames=GERM_FRAMES, stops="%d" % GERM_FRAMES)))
        germs += group("j%d" % (i + 1), germ, frames=2, stops="all", transform="translate(%d %d) scale(1.4)" % (x, y))
    effects = ""
    n = 30
    for f in range(1, n + 1):
        if f == n:
            effects += frame(f, "")
            continue
        s = min(1.0, f / 8.0)
        effects += frame(f, '      <g transform="translate(960 540) scale(%s)">\n' % fmt(s) +
                         P(star_path(200, 90, 5, 0, -30), SUN, "o6") +
                         text(0, 230, "★ ★ ★", 72, CORAL) + "      </g>\n")
    body = backdrop + view + group("junbox", germs) + group("effects", effects, frames=n, stops="%d" % n)
    return clip("ui.DestroyVirus", body, "ui.DestroyVirus", None,
                "The germ game: six germs under the microscope, each dying on a tap; `effects` the win.")


def main():
    floors_art.svg_file("effect/effects.svg", "The unlock effects.", dot_fly() + fly_star() + celebration())
    floors_art.svg_file("ui/DestroyVirus.svg", "The germ game's close-up.", destroy_virus())


if __name__ == "__main__":
    main()
