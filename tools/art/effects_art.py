#!/usr/bin/env python3
"""The unlock effects: the twinkling dot, the flying star and the celebration.

Writes assets/art/effect/effects.svg. Run from anywhere: python3 tools/art/effects_art.py
"""
import math
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import floors_art  # noqa: E402
from floors_art import C, P, frame, fmt, text  # noqa: E402
from shell_art import CORAL, LILAC, MINT, ORANGE, PINK, SKY, SUN, WHITE, star_path  # noqa: E402

floors_art.GENERATOR = "tools/art/effects_art.py"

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


def main():
    floors_art.svg_file("effect/effects.svg", "The unlock effects.", dot_fly() + fly_star() + celebration())


if __name__ == "__main__":
    main()
