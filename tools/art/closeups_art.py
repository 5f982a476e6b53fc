#!/usr/bin/env python3
"""The unlock effects (the twinkling dot, the flying star, the celebration), the germ game's
microscope close-up and the eye-drop game's close-up.

Writes assets/art/effect/effects.svg, assets/art/ui/DestroyVirus.svg and assets/art/ui/TreatEye.svg. Run from anywhere: python3 tools/art/closeups_art.py
"""
import math
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import floors_art  # noqa: E402
from floors_art import C, E, L, P, R, frame, fmt, group, indent, text, tr, use  # noqa: E402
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


WIN_FRAMES = 30


def win_effects(cx=960, cy=540):
    """A mini-game's win: a big star growing in with three small ones under it; the last frame is empty,
    where the clip rests between games."""
    effects = ""
    for f in range(1, WIN_FRAMES + 1):
        if f == WIN_FRAMES:
            effects += frame(f, "")
            continue
        s = min(1.0, f / 8.0)
        effects += frame(f, '      <g transform="translate(%s %s) scale(%s)">\n' % (fmt(cx), fmt(cy), fmt(s)) +
                         P(star_path(200, 90, 5, 0, -30), SUN, "o6") +
                         text(0, 230, "★ ★ ★", 72, CORAL) + "      </g>\n")
    return group("effects", effects, frames=WIN_FRAMES, stops="%d" % WIN_FRAMES)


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
    body = backdrop + view + group("junbox", germs) + win_effects()
    return clip("ui.DestroyVirus", body, "ui.DestroyVirus", None,
                "The germ game: six germs under the microscope, each dying on a tap; `effects` the win.")


# The eye game: the face rises into the doctor's big lens, so everything drawn keeps clear of it.
LENS_X, LENS_Y, LENS_R = 1008, 520, 560
FLOOR_Y = 900
BOTTLE_REST = (1640, 716)   # the bottle in the hand, turned 150 degrees (upright)
# The bottle points from its grip (the registration point) to its nozzle at (75, 170), so that, turned
# 60 degrees over the eyes, the nozzle comes to (-110, 150) where the drops leave it.
NOZZLE = (75, 170)
WALL = "#DDF3F0"


def eye_chart(x, y):
    rows = [(96, 1), (64, 2), (44, 3), (32, 4), (24, 5)]
    out = R(x, y, 320, 520, WHITE, 20) + R(x + 110, y - 30, 100, 40, STEEL, 12, "o4")
    top = y + 40
    for size, n in rows:
        top += size + 18
        gap = 320 / (n + 1)
        for i in range(n):
            out += text(x + gap * (i + 1), top, "E", size, OUTLINE if size > 30 else "#7A665A")
    return out + R(x + 20, y + 470, 280, 14, CORAL, 7, None)


def exam_lamp(x, y):
    return (L("M%s %s V%s" % (fmt(x), fmt(y - 200), fmt(y - 40)), STEEL, 14) +
            P("M%s %s h120 l-30 -60 h-60 Z" % (fmt(x - 60), fmt(y)), ORANGE, "o6") +
            E(x, y + 4, 44, 16, "#FFE66B", "o4") + C(x, y - 62, 12, STEEL, "o4"))


def bottle():
    a = math.degrees(math.atan2(NOZZLE[1], NOZZLE[0]))
    tip = math.hypot(*NOZZLE)
    body = (R(-70, -42, 150, 84, WHITE, 26) + R(-40, -42, 80, 84, SKY, 8, None, ' opacity="0.9"') +
            P("M-24 -16 h14 v-12 h12 v12 h14 v12 h-14 v12 h-12 v-12 h-14 Z", CORAL, None) +
            R(-58, -30, 16, 56, WHITE, 8, None, ' opacity="0.7"') +
            R(80, -26, 36, 52, SKY, 10, "o4") +
            P("M116 -18 L%s -5 Q%s 0 %s 5 L116 18 Z" % (fmt(tip - 8), fmt(tip + 2), fmt(tip - 8)), WHITE, "o4"))
    return '      <g transform="rotate(%s)">\n%s      </g>\n' % (fmt(a), indent(body))


def doctor_arm():
    bx, by = BOTTLE_REST
    sleeve = (P("M%s %s Q%s %s %s %s L2400 %s L2400 %s Z" % (
        fmt(bx + 150), fmt(by - 70), fmt(bx + 300), fmt(by - 120), fmt(bx + 520), fmt(by - 40), fmt(by + 10),
        fmt(by + 180)), WHITE, "o6") +
        R(bx + 90, by - 86, 70, 200, "#4A90E2", 24, "o6"))
    palm = (E(bx + 40, by + 10, 78, 62, "#FFD9B8", "o6") +
            P("M%s %s q-60 -40 -70 10 q20 30 70 30 Z" % (fmt(bx + 20), fmt(by - 36)), "#FFD9B8", "o4"))
    fingers = "".join(E(bx - 30 + 8 * k, by + 34 + 14 * k, 40, 17, "#FFD9B8", "o4") for k in range(3))
    grip = use("TreatEyeBottle", bx, by, "bottle", extra="")
    grip = grip.replace('transform="%s"' % tr(bx, by), 'transform="translate(%s %s) rotate(150)"' % (bx, by))
    return group("arm", sleeve + palm + grip + fingers)


def treat_eye():
    # The wall above the floor line and the floor below it, each cut round the lens.
    dx = math.sqrt(LENS_R ** 2 - (FLOOR_Y - LENS_Y) ** 2)
    left, right = fmt(LENS_X - dx), fmt(LENS_X + dx)
    wall = (P("M-1200 -800 H3120 V%d H%s A%d %d 0 1 0 %s %d H-1200 Z" % (
        FLOOR_Y, right, LENS_R, LENS_R, left, FLOOR_Y), WALL, None) +
            P("M-1200 %d H%s A%d %d 0 0 0 %s %d H3120 V1880 H-1200 Z" % (
                FLOOR_Y, left, LENS_R, LENS_R, right, FLOOR_Y), "#BDE5DF", None))
    scene = (wall +
             L("M-1200 %d H%s M%s %d H3120" % (FLOOR_Y, left, right, FLOOR_Y), "#9FD2CA", 8) +
             eye_chart(90, 170) + exam_lamp(1780, 300) +
             C(LENS_X, LENS_Y, LENS_R + 18, "none", None, ' stroke="%s" stroke-width="48"' % STEEL) +
             C(LENS_X, LENS_Y, LENS_R + 18, "none", None, ' stroke="%s" stroke-width="6"' % OUTLINE) +
             C(LENS_X, LENS_Y, LENS_R + 42, "none", None, ' stroke="%s" stroke-width="6"' % OUTLINE) +
             C(LENS_X, LENS_Y, LENS_R - 6, "none", None, ' stroke="%s" stroke-width="6"' % OUTLINE) +
             P("M%s %s A%s %s 0 0 1 %s %s" % (fmt(LENS_X - LENS_R + 60), fmt(LENS_Y - 120), LENS_R - 60,
                                              LENS_R - 60, fmt(LENS_X - 160), fmt(LENS_Y - LENS_R + 70)),
               "none", None, ' stroke="%s" stroke-width="16" stroke-linecap="round" opacity="0.45"' % WHITE))
    body = scene + doctor_arm() + win_effects(LENS_X, 560)
    return clip("ui.TreatEye", body, "ui.TreatEye", None,
                "The eye-drop game: the red-eyed face rises into the doctor's lens (drawn parts keep clear of "
                "it), the doctor's hand holds the bottle at its rest place; `effects` the win.")


def bottle_symbol():
    return clip("TreatEyeBottle", bottle(), comment="The eye-drop bottle, held at its registration point.")


def droplet():
    body = (P("M0 -30 C12 -12 22 0 22 10 A22 22 0 0 1 -22 10 C-22 0 -12 -12 0 -30 Z", SKY, "o4") +
            E(-7, 6, 5, 8, WHITE, None, ' opacity="0.8"'))
    return clip("TPL_YAN_YAO_SHUI", body, comment="One eye drop, centred on its origin.")


def main():
    floors_art.svg_file("effect/effects.svg", "The unlock effects.", dot_fly() + fly_star() + celebration())
    floors_art.svg_file("ui/DestroyVirus.svg", "The germ game's close-up.", destroy_virus())
    floors_art.svg_file("ui/TreatEye.svg", "The eye-drop game's close-up.", bottle_symbol() + droplet() + treat_eye())


if __name__ == "__main__":
    main()
