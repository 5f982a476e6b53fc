#!/usr/bin/env python3
"""Writes the three machines of the operating room that take a character, with
their clips: the X-ray booth (its operator, the 135-frame scan that shows the
bones of whoever stands inside, the result screen), the MRI scanner (the bed
clip sliding the patient into the ring, the screen of slices that plays in
step with it, the two buttons) and the operating table (six monitors, two
drips, the holder in which the patient lies). Run from anywhere:

    python3 tools/art/operating_art.py

tools/art/rooms_art.py places them; FOOT says how far below its registration
point each one meets the floor.
"""
import math
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import floors_art as fa  # noqa: E402
from floors_art import (C, CORAL, CREAM, E, L, LILAC, MINT, OFF, OUTLINE, P, PINK, R, SKY, STEEL,  # noqa: E402
                        SUN, WHITE, frame, glow, group, shadow, symbol, tr, use)

fa.GENERATOR = "tools/art/operating_art.py"

SCREEN = "#2E4A6B"
BONE = "#F4FBFF"
XRAY = "#1E4E8C"
NAVY = "#2E3560"
SKIN = "#FFD9B8"

# How far below its registration point each machine stands on the floor.
FOOT = {"ui.shoushushi.XRayMachine": 250, "ui.shoushushi.HeCiGongZhenMachine": 470, "ui.shoushushi.ShouShuTai": 0}

DEFS = []   # clip paths of the scan's sweep


def runs(bodies):
    """Frames 1..n of the bodies given, each run of equal bodies written once for its span."""
    out, first = "", 1
    for f in range(1, len(bodies) + 1):
        if f == len(bodies) or bodies[f] != bodies[first - 1]:
            out += frame(first if first == f else "%d-%d" % (first, f), bodies[first - 1])
            first = f + 1
    return out


def smooth(t):
    return t * t * (3 - 2 * t)


# ---------------------------------------------------------------- the X-ray booth
# Booth coordinates: the patient stands at (-190, 228) in a holder above the back wall, between the pillars at
# x -310 and -30; the console with the operator and the result screen stands right of it.

SPOT = (-190, 228)
TOP = -200          # the opening's top
FLOOR = 228


def bones(cx, foot, extra=""):
    """A friendly skeleton of a character standing with its feet at (cx, foot): big skull, ribs, arms, legs."""
    def at(x, y):
        return "%s %s" % (fa.fmt(cx + x), fa.fmt(foot + y))
    s = ' stroke="%s" stroke-width="%s" stroke-linecap="round" stroke-linejoin="round" fill="none"' % (BONE, 13)
    thin = s.replace('stroke-width="13"', 'stroke-width="9"')
    out = ""
    # The skull, with dark eye holes and a smile.
    out += '      <circle cx="%s" cy="%s" r="62" fill="%s"%s/>\n' % (fa.fmt(cx), fa.fmt(foot - 262), BONE, extra)
    out += '      <ellipse cx="%s" cy="%s" rx="36" ry="22" fill="%s"%s/>\n' % (fa.fmt(cx), fa.fmt(foot - 212), BONE,
                                                                              extra)
    for dx in (-22, 22):
        out += '      <circle cx="%s" cy="%s" r="15" fill="%s"%s/>\n' % (fa.fmt(cx + dx), fa.fmt(foot - 268), XRAY, extra)
    out += ('      <path d="M%s Q%s %s" stroke="%s" stroke-width="5" stroke-linecap="round" fill="none"%s/>\n'
            % (at(-18, -222), at(0, -208), at(18, -222), XRAY, extra))
    # The spine and the ribs.
    out += '      <path d="M%s V%s"%s%s/>\n' % (at(0, -190), fa.fmt(foot - 40), s, extra)
    for i, y in enumerate((-168, -146, -124)):
        w = 34 - i * 4
        out += '      <path d="M%s Q%s %s Q%s %s"%s%s/>\n' % (at(-w, y + 14), at(-w, y), at(0, y),
                                                         at(w, y), at(w, y + 14), thin, extra)
    # The pelvis, arms and legs, each bone with a knob at its ends.
    out += '      <path d="M%s Q%s %s Q%s %s"%s%s/>\n' % (at(-26, -44), at(0, -26), at(0, -40), at(0, -26),
                                                     at(26, -44), s, extra)
    for side in (-1, 1):
        out += '      <path d="M%s L%s L%s"%s%s/>\n' % (at(side * 30, -178), at(side * 58, -122), at(side * 64, -74),
                                                     thin, extra)
        out += '      <path d="M%s L%s L%s"%s%s/>\n' % (at(side * 16, -40), at(side * 20, -12), at(side * 22, 0),
                                                     s, extra)
        for x, y in ((58, -122), (64, -74), (20, -12), (22, 0)):
            out += '      <circle cx="%s" cy="%s" r="8" fill="%s"%s/>\n' % (fa.fmt(cx + side * x), fa.fmt(foot + y),
                                                                           BONE, extra)
    return out


def scan_clip():
    """135 frames in booth coordinates: the booth's glass turns X-ray blue, a glowing bar sweeps down showing the
    bones behind it, holds, sweeps back up, and the glass clears; frame 135 is the end (its class's script).
    Parts that stay the same over several frames are drawn once for the span."""
    left, right = -292, -48
    height = FLOOR - TOP
    tint = lambda a: R(left, TOP, right - left, height, XRAY, 16, None, ' opacity="%s"' % fa.fmt(0.62 * a))
    body = ""
    for f in range(1, 12):
        body += frame(f, tint(f / 12))
    body += frame("12-120", tint(1))
    for f in range(121, 136):
        body += frame(f, tint((136 - f) / 16) + bones(SPOT[0], SPOT[1], ' opacity="%s"' % fa.fmt((136 - f) / 16)))
    # The bones show behind the bar as it comes down, three frames a step, then stay.
    step = 3
    for f in range(13, 61, step):
        reach = TOP + smooth((f + step - 1 - 12) / 48) * height
        cut = "xrShow%d" % f
        DEFS.append('    <clipPath id="%s"><rect x="%s" y="%s" width="%s" height="%s"/></clipPath>'
                    % (cut, left, TOP, right - left, fa.fmt(reach - TOP)))
        body += frame("%d-%d" % (f, f + step - 1), bones(SPOT[0], SPOT[1], ' clip-path="url(#%s)"' % cut))
    body += frame("61-120", bones(SPOT[0], SPOT[1]))
    for f in range(13, 121):
        if f <= 60:
            bar = TOP + smooth((f - 12) / 48) * height
        elif f > 80:
            bar = FLOOR - smooth((f - 80) / 40) * height
        else:
            continue
        body += frame(f, R(left, bar - 16, right - left, 32, "#BFF3FF", 16, None, ' opacity="0.55"') +
                      R(left, bar - 5, right - left, 10, WHITE, 5, None, ' opacity="0.95"'))
    return symbol("clips.XRayScan", body, "clips.XRayScan", frames=135,
                  comment="The X-ray scan inside the booth's operator at work: bones behind a sweeping glow; its "
                          "class stops it at frame 135 and raises XComplete.")


def doctor(x, y, at_work):
    """The operator in a cap and a blue coat standing behind the console, its feet below the desk."""
    out = R(x - 44, y - 150, 88, 150, "#4A90E2", 34)                    # coat
    out += R(x - 12, y - 150, 24, 70, WHITE, 8, "o3")                   # collar
    out += C(x, y - 196, 48, SKIN)                                      # head
    out += P("M%s %s Q%s %s %s %s Z" % (fa.fmt(x - 50), fa.fmt(y - 200), fa.fmt(x), fa.fmt(y - 272), fa.fmt(x + 50),
                                        fa.fmt(y - 200)), MINT, "o4")   # cap
    look = -8 if at_work else 0
    for dx in (-17, 17):
        out += C(x + dx + look, y - 192, 7, OUTLINE, None) + C(x + dx + look + 2, y - 195, 2.5, WHITE, None)
    out += L("M%s %s Q%s %s %s %s" % (fa.fmt(x - 14), fa.fmt(y - 172), fa.fmt(x), fa.fmt(y - 160), fa.fmt(x + 14),
                                      fa.fmt(y - 172)), OUTLINE, 4)
    if at_work:
        # One hand on the big button, the other waving at the booth.
        out += L("M%s %s Q%s %s %s %s" % (fa.fmt(x - 36), fa.fmt(y - 124), fa.fmt(x - 64), fa.fmt(y - 130),
                                          fa.fmt(x - 60), fa.fmt(y - 108)), "#4A90E2", 22)
        out += C(x - 60, y - 102, 14, SKIN, "o4")
        out += L("M%s %s L%s %s" % (fa.fmt(x + 36), fa.fmt(y - 124), fa.fmt(x + 78), fa.fmt(y - 184)), "#4A90E2", 22)
        out += C(x + 80, y - 190, 14, SKIN, "o4")
    else:
        for side in (-1, 1):
            out += L("M%s %s L%s %s" % (fa.fmt(x + side * 38), fa.fmt(y - 124), fa.fmt(x + side * 50),
                                        fa.fmt(y - 62)), "#4A90E2", 22)
            out += C(x + side * 50, y - 56, 14, SKIN, "o4")
    return out


def xray():
    # The back wall with its detector grid, alone: the holder goes right above it.
    back = (shadow(-20, FLOOR + 22, 340) + R(-318, TOP - 20, 296, FLOOR - TOP + 40, "#DDF1FB", 26) +
            R(-280, TOP + 20, 180, FLOOR - TOP - 50, "#C4E4F6", 18, "o3"))
    for i in range(1, 4):
        back += L("M%s %s V%s" % (fa.fmt(-280 + i * 45), TOP + 30, FLOOR - 40), "#A9D3EC", 3)
        back += L("M-272 %s H-108" % fa.fmt(TOP + 20 + i * (FLOOR - TOP - 50) / 4), "#A9D3EC", 3)
    back += R(-330, FLOOR, 320, 24, STEEL, 10)
    # Foot marks where the patient stands.
    back += E(SPOT[0] - 22, FLOOR + 10, 16, 6, SUN, "o3") + E(SPOT[0] + 22, FLOOR + 10, 16, 6, SUN, "o3")
    work_x, work_y = 205, 200
    operator = group("xOperator", frame(1, doctor(work_x, work_y, False)) +
                     frame(2, doctor(work_x, work_y, True) + '      <use href="#clips.XRayScan"/>\n'), frames=2, stops="all")
    # The booth's frame in front of the patient (open, so a press reaches it), a bone sign, the console.
    front = (R(-330, TOP - 40, 28, FLOOR - TOP + 60, STEEL, 12) + R(-38, TOP - 40, 28, FLOOR - TOP + 60, STEEL, 12) +
             R(-344, TOP - 70, 348, 50, LILAC, 20) +
             L("M-282 %s L-262 %s" % (TOP + 30, TOP + 60), WHITE, 7, ' opacity="0.8"') +
             C(-176, TOP - 45, 19, SUN, "o4") +
             L("M-198 %s H-154" % (TOP - 45), OUTLINE, 7) + C(-200, TOP - 52, 6, WHITE, "o3") +
             C(-200, TOP - 38, 6, WHITE, "o3") + C(-152, TOP - 52, 6, WHITE, "o3") + C(-152, TOP - 38, 6, WHITE, "o3"))
    desk = (R(60, 120, 250, 120, LILAC, 22) + R(50, 104, 270, 26, STEEL, 12) +
            C(145, 98, 16, CORAL, "o4") + C(185, 100, 10, SUN, "o3") + C(215, 100, 10, MINT, "o3") +
            R(80, 150, 210, 14, WHITE, 7, "o3", ' opacity="0.6"'))
    film = R(-80, -64, 160, 128, XRAY, 12, None) + group(None, bones(0, 150), transform="scale(0.42)")
    result = group("xResultView",
                   frame(1, R(-90, -72, 180, 144, OFF, 16, "o4") + C(0, 0, 22, "#6F7D87", None) +
                         R(-4, -14, 8, 28, OFF, 3, None) + R(-14, -4, 28, 8, OFF, 3, None)) +
                   frame(2, R(-90, -72, 180, 144, OFF, 16, "o4") +
                         film +
                         C(64, -52, 10, MINT, "o3")),
                   frames=2, stops="all", transform=tr(62, -104))
    stand = R(52, -40, 20, 150, STEEL, 8, "o4")
    body = back + operator + front + stand + desk + result
    return symbol("ui.shoushushi.XRayMachine", body, "ui.shoushushi.XRayMachine",
                  comment="The X-ray booth: a patient stands at (-190, 228) above its back wall; `xOperator` works on "
                          "frame 2 (the scan), `xResultView` shows the bones on frame 2.")


# ---------------------------------------------------------------- the MRI scanner
# Scanner coordinates: the floor at y 470; the ring round (-230, 250) with the screen on top; the bed out lays the patient's feet near
# (346, 227) and slides 380 px left into the ring over frames 1-121, stays in until 149 and comes back over
# 150-190. Inside the bed the holder `container` is turned so that a character lies with its head to the left.

BED_FRAMES = 190
BED_IN, BED_OUT_FROM = 121, 150
BED_OUT_X, BED_Y, BED_TRAVEL = -34, 294, 380
RING = (-230, 250)


def bed_x(f):
    if f <= BED_IN:
        return BED_OUT_X - BED_TRAVEL * smooth((f - 1) / (BED_IN - 1))
    if f < BED_OUT_FROM:
        return BED_OUT_X - BED_TRAVEL
    return BED_OUT_X - BED_TRAVEL * (1 - smooth((f - BED_OUT_FROM) / (BED_FRAMES - BED_OUT_FROM)))


def mri_bed():
    body = (R(-40, 28, 460, 26, STEEL, 12) + R(-44, 0, 468, 32, WHITE, 16) + R(120, 4, 290, 24, "#CDEFE0", 12, "o3") +
            E(40, -4, 56, 14, WHITE, "o4") +
            group("container", "", transform="translate(160 -90) rotate(-90)"))
    return symbol("ui.shoushushi.MriBed", body, comment="The MRI's sliding bed; `container` holds the lying patient.")


def slices_screen(f):
    """The scan screen on frame f: a head and body outline filling with coloured slices while the bed goes in."""
    out = R(-90, -66, 180, 132, "#17233A", 14, None)
    if f <= BED_IN:
        done = (f - 1) / (BED_IN - 1)
    elif f < BED_OUT_FROM:
        done = 1.0
    else:
        done = 1.0
    colours = ("#FF6B6B", "#FF9F43", "#FFD447", "#7ED9A6", "#6EC6F5", "#B49CF2")
    # The patient seen from above: a round head and a body, sliced from the head down.
    out += C(0, -30, 26, "#3A4D6E", None) + R(-26, -6, 52, 62, "#3A4D6E", 20, None)
    n = int(done * 6 + 1e-9)
    for i in range(n):
        y = -52 + i * 18
        out += R(-30 if i < 2 else -26, y, 60 if i < 2 else 52, 12, colours[i], 6, None, ' opacity="0.9"')
    if f <= BED_IN and n < 6:
        y = -52 + done * 108
        out += R(-80, y - 2, 160, 4, "#BFF3FF", 2, None)
    if f >= BED_OUT_FROM:
        out += L("M46 34 l12 12 l22 -26", MINT, 8)
    return out


def mri():
    cx, cy = RING
    back = (shadow(60, 470, 560) +
            R(-460, 330, 880, 22, STEEL, 10) +                        # the rail
            R(130, 350, 240, 100, "#D9D2F5", 20) + R(110, 440, 280, 30, STEEL, 12) +   # the bed's pedestal
            C(cx, cy, 126, NAVY, None) + C(cx + 10, cy - 10, 80, "#3E4A8C", None, ' opacity="0.8"'))
    bed_clip = "".join(frame(f, use("ui.shoushushi.MriBed", bed_x(f), BED_Y, "bed")) for f in range(1, BED_FRAMES + 1))
    ring = (P("M%s %s m-270 0 a270 270 0 1 0 540 0 a270 270 0 1 0 -540 0 Z m144 0 a126 126 0 1 1 252 0 "
              "a126 126 0 1 1 -252 0 Z" % (cx, cy), LILAC, "o6", ' fill-rule="evenodd"') +
            P("M%s %s m-210 0 a210 210 0 1 0 420 0 a210 210 0 1 0 -420 0 Z m30 0 a180 180 0 1 1 360 0 "
              "a180 180 0 1 1 -360 0 Z" % (cx, cy), "#C9B9F7", None, ' fill-rule="evenodd"') +
            C(cx, cy - 224, 16, MINT, "o4") + C(cx - 60, cy - 216, 10, SUN, "o3") + C(cx + 60, cy - 216, 10, CORAL, "o3") +
            R(cx - 190, 456, 380, 24, STEEL, 12))
    # The screen rides on top of the ring, the buttons sit on the bed's pedestal.
    stem = R(cx - 14, -60, 28, 60, STEEL, 8, "o4")
    screen = group("viewUI", runs([slices_screen(f) for f in range(1, BED_FRAMES + 1)]) +
                   R(-100, -76, 200, 152, "none", 20, "o6"),
                   frames=BED_FRAMES, transform=tr(cx, -130))
    arrow = lambda d: P("M%d -12 L%d 0 L%d 12 Z" % ((8, -10, 8) if d < 0 else (-8, 10, -8)), WHITE, None)
    buttons = (group("leftBtn", C(0, 0, 30, MINT, "o4") + arrow(-1), transform=tr(200, 398)) +
               group("rightBtn", C(0, 0, 30, CORAL, "o4") + arrow(1), transform=tr(300, 398)))
    body = (back + group("personContainer", bed_clip, frames=BED_FRAMES) + ring + stem + screen + buttons)
    return symbol("ui.shoushushi.HeCiGongZhenMachine", body, "ui.shoushushi.HeCiGongZhenMachine",
                  comment="The MRI scanner: `personContainer` slides its `bed` into the ring over frames 1-121 and "
                          "out over 150-190; `viewUI` shows the slices in step; `leftBtn` in, `rightBtn` out.")


# ---------------------------------------------------------------- the operating table
# Table coordinates: the floor at y 0, the mattress top at y -190, the pillow at the left end; the holder
# `container` is turned so that a character lies on its back with its head on the pillow.

def monitor(n, on):
    screen = R(-48, -34, 96, 68, SCREEN, 12, "o4")
    if not on:
        return screen + C(36, 22, 5, "#6F7D87", None)
    kinds = {
        1: L("M-38 4 H-16 L-8 -18 L2 22 L10 -4 H38", MINT, 5),
        2: P("M0 20 C-30 0 -30 -22 -14 -22 C-6 -22 0 -14 0 -10 C0 -14 6 -22 14 -22 C30 -22 30 0 0 20 Z", PINK, "o3"),
        3: "".join(R(-34 + i * 18, 20 - h, 12, h, c, 4, None) for i, (h, c) in
                   enumerate(((20, SUN), (36, "#FF9F43"), (28, SUN), (44, MINT)))),
        4: L("M-38 0 Q-28 -22 -18 0 T2 0 T22 0 T42 0", SKY, 5),
        5: C(-14, 0, 14, MINT, "o3") + C(16, 0, 14, SKY, "o3"),
        6: L("M-36 10 Q-18 -24 0 10 Q18 -24 36 10", "#FFD447", 5),
    }
    return screen + kinds[n] + C(36, 22, 5, MINT, None)


def table():
    w = 480
    out = (shadow(0, 0, w / 2 + 30) + R(-40, -150, 80, 130, STEEL, 14) + R(-160, -26, 320, 26, STEEL, 12) +
           C(-130, -8, 14, OFF, "o4") + C(130, -8, 14, OFF, "o4") +
           R(-w / 2, -176, w, 36, STEEL, 16) + R(-w / 2 + 8, -200, w - 16, 36, MINT, 18) +
           E(-w / 2 + 70, -204, 56, 18, WHITE, "o4"))
    # The monitor tower at the head end, two columns of three.
    tower = R(-420, -640, 230, 330, "#DDE6EC", 24) + R(-318, -310, 26, 300, STEEL, 10) + R(-370, -16, 130, 20, STEEL, 10)
    monitors = "".join(group("m%d" % (i + 1), frame(1, monitor(i + 1, False)) + frame(2, monitor(i + 1, True)),
                             frames=2, stops="all",
                             transform=tr(-360 + (i % 2) * 110, -580 + (i // 2) * 96)) for i in range(6))
    body = (tower + out + monitors + group("container", "", transform="translate(40 -240) rotate(-90)") +
            use("ui.shoushushi.DiaoShui", 300, 0, "diaoShui1") + use("ui.bingfang.DiaoShui", -470, 0, "diaoShui2"))
    return symbol("ui.shoushushi.ShouShuTai", body, "ui.shoushushi.ShouShuTai",
                  comment="The operating table: `container` holds the patient lying with its head on the pillow; "
                          "monitors `m1`-`m6`; the drips `diaoShui1`, `diaoShui2`.")


def main():
    DEFS.clear()
    body = scan_clip() + xray() + mri_bed() + mri() + table()
    fa.svg_file("ui/shoushushi/machines.svg", "The operating room's X-ray booth, MRI scanner and operating table.",
                body, "\n".join(DEFS))


if __name__ == "__main__":
    main()
