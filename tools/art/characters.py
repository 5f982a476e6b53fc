#!/usr/bin/env python3
"""Writes the thirteen characters and the things they wear.

Every character stands on one shared skeleton: the torso, the shoulder
pivots and the hip pivots are the same for all, so garments are drawn once
per garment number and fit everyone. Heads and tails are each character's
own. Everything is in character coordinates: the origin is between the feet,
y grows downward, one unit is one design pixel.

Each character's look lives in one place: its entry in LOOKS (colours, eye
and mouth places) and its head function (HEADS). Garments are the rows of
GARMENTS; hats, glasses, masks and braces have one function each.

    python3 tools/art/characters.py               # writes assets/art
    python3 tools/art/characters.py --preview DIR # also writes a flattened
                                                  # preview library to DIR
Then:
    art-preview --assets DIR --sheet preview --scale 0.5 -o sheet.png
"""
import math
import os
import shutil
import sys

ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..")
ART = os.path.join(ROOT, "assets", "art")

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from svg_common import (BLUE, CORAL, CREAM, DARK_WOOD, GRASS, LILAC, MINT, ORANGE, OUTLINE, PINK, SKY, STEEL,  # noqa: E402
                        SUN, WHITE, WOOD, lined, outlined, style, write_svg)

MOUTH = "#9E3B3B"
TONGUE = "#FF8C8C"
BLUSH = "#FF9FC2"

STYLE = style(outlined(6), outlined(4), outlined(3), lined(6), lined(4), lined(3))

PEOPLE = range(1, 14)
GARMENT_COUNT = 25
HAT_FRAMES = 25          # the last one is empty
GLASS_FRAMES = 6         # 1-5 glasses, 6 empty
MASK_FRAMES = 5          # 1-4 masks, 5 empty
BRACES_KINDS = 6
BLINK_FRAMES = 72        # the eating face's eyes blink once every three seconds


# ---------------------------------------------------------------- tiny SVG helpers

def n(v):
    s = "%.2f" % v
    s = s.rstrip("0").rstrip(".")
    return "0" if s in ("-0", "") else s


def circle(cx, cy, r, fill, cls="o6", extra=""):
    return '<circle class="%s" cx="%s" cy="%s" r="%s" fill="%s"%s/>' % (cls, n(cx), n(cy), n(r), fill, extra)


def dot(cx, cy, r, fill, extra=""):
    return '<circle cx="%s" cy="%s" r="%s" fill="%s"%s/>' % (n(cx), n(cy), n(r), fill, extra)


def ellipse(cx, cy, rx, ry, fill, cls="o6", rot=0, extra=""):
    t = ' transform="rotate(%s %s %s)"' % (n(rot), n(cx), n(cy)) if rot else ""
    c = ' class="%s"' % cls if cls else ""
    return '<ellipse%s cx="%s" cy="%s" rx="%s" ry="%s" fill="%s"%s%s/>' % (c, n(cx), n(cy), n(rx), n(ry), fill, t, extra)


def path(d, fill, cls="o6", extra=""):
    c = ' class="%s"' % cls if cls else ""
    return '<path%s d="%s" fill="%s"%s/>' % (c, d, fill, extra)


def line(d, cls="l4", extra=""):
    return '<path class="%s" d="%s"%s/>' % (cls, d, extra)


def stroke(d, colour, width, extra=""):
    return ('<path d="%s" fill="none" stroke="%s" stroke-width="%s" stroke-linecap="round" '
            'stroke-linejoin="round"%s/>' % (d, colour, n(width), extra))


def limb(x1, y1, x2, y2, fill, width):
    """A rounded limb from (x1, y1) to (x2, y2) with the soft outline."""
    d = "M%s %s L%s %s" % (n(x1), n(y1), n(x2), n(y2))
    return stroke(d, OUTLINE, width + 6) + stroke(d, fill, width)


def group(content, transform=None, attrs=""):
    t = ' transform="%s"' % transform if transform else ""
    return "<g%s%s>%s</g>" % (t, attrs, content)


def frames_attr(a, b=None):
    return 'data-frame="%d"' % a if b is None or a == b else 'data-frame="%d-%d"' % (a, b)


def shade(colour, f):
    """A lighter (f > 0) or darker (f < 0) step of a colour."""
    c = colour.lstrip("#")
    rgb = [int(c[i:i + 2], 16) for i in (0, 2, 4)]
    out = [round(v + (255 - v) * f) if f > 0 else round(v * (1 + f)) for v in rgb]
    return "#%02X%02X%02X" % tuple(max(0, min(255, v)) for v in out)


def heart(cx, cy, s, fill, cls="o4"):
    d = ("M{x} {b} C{l1} {m1} {l2} {t} {x} {m2} C{r2} {t} {r1} {m1} {x} {b} Z").format(
        x=n(cx), b=n(cy + 10 * s), l1=n(cx - 14 * s), m1=n(cy - 2 * s), l2=n(cx - 8 * s), t=n(cy - 14 * s),
        m2=n(cy - 5 * s), r2=n(cx + 8 * s), r1=n(cx + 14 * s))
    return path(d, fill, cls)


def star(cx, cy, r_out, r_in, fill, cls="o3", points=5, rot=0):
    pts = []
    for i in range(points * 2):
        r = r_out if i % 2 == 0 else r_in
        a = math.radians(rot) - math.pi / 2 + i * math.pi / points
        pts.append("%s %s" % (n(cx + r * math.cos(a)), n(cy + r * math.sin(a))))
    return path("M" + " L".join(pts) + " Z", fill, cls)


# ---------------------------------------------------------------- the shared skeleton

BODY_POS = (0, -55)                       # the `body` and `clothes` containers
LEFT_SHOULDER = (-34, -82)                # arm pivots (registration points of the arms)
RIGHT_SHOULDER = (34, -82)
HAND = 37                                 # the hand point is (-24, 37) / (24, 37) from the pivot
LEFT_HIP = (-17, -32)
RIGHT_HIP = (17, -32)
TAIL_POS = (24, -40)

TORSO = ("M-30 -94 Q-42 -90 -42 -72 Q-44 -44 -36 -32 Q-22 -24 0 -24 Q22 -24 36 -32 "
         "Q44 -44 42 -72 Q42 -90 30 -94 Z")


def rel(p, origin):
    return (p[0] - origin[0], p[1] - origin[1])


# ---------------------------------------------------------------- the characters

class Look:
    """One character: colours and where its eyes and mouth are."""

    def __init__(self, n, animal, fur, light, dark, glasses, eye_y, eye_r, mouth, **kw):
        self.n = n
        self.animal = animal
        self.fur = fur            # head and body
        self.light = light        # muzzle, belly, inner ears
        self.dark = dark          # nose, paws' pads, markings
        self.glasses = glasses    # where glasses sit (the placement table)
        self.eye_y = eye_y
        self.eye_r = eye_r        # radius of the white of the eye
        self.mouth = mouth        # the mouth point
        self.paw = kw.get("paw", fur)
        self.face_x = kw.get("face_x", glasses[0])  # the middle of the eyes and cheeks
        self.eye_ring = kw.get("eye_ring", fur)   # colour around the eyes (hides a far-looking pupil)
        self.mouth_style = kw.get("mouth_style", "muzzle")
        self.mouth_scale = kw.get("mouth_scale", 1.0)
        self.cheeks = kw.get("cheeks", True)
        self.cheek_dx = kw.get("cheek_dx", 54)
        self.cheek_y = kw.get("cheek_y", eye_y + 30)
        self.brow_y = kw.get("brow_y", eye_y - eye_r - 10)

    @property
    def eyes(self):
        """The eyes, 40 px either side of the face's middle, where the eye game's drops land."""
        return ((self.face_x - 40, self.eye_y), (self.face_x + 40, self.eye_y))


LOOKS = {
    1: Look(1, "bear", "#C98B55", "#F2D2A9", "#6B4428", (2, -152), -154, 19, (1, -100)),
    2: Look(2, "rabbit", "#FFFFFF", "#FFD6E6", "#E57BA5", (2, -158), -157, 19, (1, -100), paw="#FFFFFF"),
    3: Look(3, "cat", "#FFA94D", "#FFF1DE", "#E5737D", (2, -160), -158, 19, (1, -100)),
    4: Look(4, "dog", "#F2C98F", "#FFF4E2", "#5A3A26", (2, -160), -158, 18, (1, -100)),
    5: Look(5, "panda", "#FFFFFF", "#FFFFFF", "#3E3A3F", (2, -145), -149, 17, (1, -100), paw="#3E3A3F",
            eye_ring="#3E3A3F"),
    6: Look(6, "penguin", "#46566E", "#FFFFFF", "#FF9F43", (-7, -135), -135, 15, (-3, -100), face_x=-3,
            eye_ring="#FFFFFF", mouth_style="beak", cheek_dx=50, cheek_y=-112, brow_y=-160),
    7: Look(7, "fox", "#F58A3C", "#FFF4E2", "#4A3428", (4, -160), -158, 18, (1, -100)),
    8: Look(8, "giraffe", "#FFCC4D", "#F6E2B0", "#B9763E", (3, -300), -300, 17, (1, -254), cheek_y=-272,
            brow_y=-326),
    9: Look(9, "pig", "#FFB3CF", "#FF8FB5", "#D9668F", (0, -135), -135, 15, (1, -82), mouth_style="snout",
            cheek_dx=50, cheek_y=-112, brow_y=-156),
    10: Look(10, "elephant", "#A9BCD0", "#C9D7E4", "#7F93A8", (3, -150), -152, 17, (-18, -98),
             mouth_style="trunk", cheek_dx=56),
    11: Look(11, "lion", "#FFC857", "#FFF1CF", "#8A5A2E", (-3, -145), -149, 17, (-2, -100)),
    12: Look(12, "monkey", "#A86F4C", "#F6D2AE", "#6B4428", (0, -154), -155, 18, (1, -100), eye_ring="#F6D2AE"),
    13: Look(13, "frog", "#6CCB7E", "#C8F0B8", "#3E9A5A", (0, -193), -189, 17, (1, -106), mouth_style="wide",
             cheek_dx=62, cheek_y=-130, brow_y=-214),
}


# Each head function draws the head without eyes and mouth: (behind, front),
# behind goes under the head outline (ears), front over it (muzzle, nose).

def head_bear(L):
    f, li, d = L.fur, L.light, L.dark
    behind = (circle(-52, -200, 24, f) + dot(-52, -200, 12, li) + circle(54, -200, 24, f) + dot(54, -200, 12, li))
    head = circle(1, -150, 72, f)
    front = (ellipse(1, -112, 38, 28, li) + ellipse(1, -124, 13, 9, d, "o3") + dot(-3, -127, 3.5, WHITE, ' opacity="0.8"')
             + line("M1 -115 V-108", "l3"))
    return behind + head + front


def head_rabbit(L):
    f, li, d = L.fur, L.light, L.dark
    behind = (ellipse(-30, -252, 19, 56, f, rot=-10) + ellipse(-30, -248, 9, 42, li, "", rot=-10)
              + ellipse(32, -252, 19, 56, f, rot=10) + ellipse(32, -248, 9, 42, li, "", rot=10))
    head = circle(1, -150, 72, f)
    front = (ellipse(-13, -112, 19, 16, "#F7F1F4", "o3") + ellipse(15, -112, 19, 16, "#F7F1F4", "o3")
             + path("M-7 -128 Q1 -134 9 -128 Q9 -120 1 -117 Q-7 -120 -7 -128 Z", d, "o3")
             + line("M1 -117 V-109", "l3")
             + line("M-30 -114 H-54 M-30 -106 L-52 -100 M32 -114 H56 M32 -106 L54 -100", "l3"))
    return behind + head + front


def head_cat(L):
    f, li, d = L.fur, L.light, L.dark
    behind = (path("M-66 -170 Q-72 -232 -62 -240 Q-50 -244 -18 -212 Z", f) + path("M-58 -196 Q-60 -224 -55 -228 Q-46 -228 -32 -212 Z", PINK, "")
              + path("M68 -170 Q74 -232 64 -240 Q52 -244 20 -212 Z", f) + path("M60 -196 Q62 -224 57 -228 Q48 -228 34 -212 Z", PINK, ""))
    head = ellipse(1, -150, 76, 70, f)
    front = (stroke("M-14 -214 Q-12 -196 -10 -186 M1 -218 V-192 M16 -214 Q14 -196 12 -186", "#E07B24", 7)
             + stroke("M-74 -146 H-56 M-72 -132 H-58 M76 -146 H58 M74 -132 H60", "#E07B24", 6)
             + ellipse(-14, -110, 20, 16, li, "o3") + ellipse(16, -110, 20, 16, li, "o3")
             + path("M-7 -124 Q1 -128 9 -124 Q5 -116 1 -114 Q-3 -116 -7 -124 Z", d, "o3")
             + line("M-32 -114 H-60 M-32 -104 L-58 -96 M34 -114 H62 M34 -104 L60 -96", "l3"))
    return behind + head + front


def head_dog(L):
    f, li, d = L.fur, L.light, L.dark
    ear = "#B9824F"
    behind = ""
    head = circle(1, -150, 70, f)
    front = (ellipse(30, -166, 22, 20, "#E4B06E", "", extra=' opacity="0.9"')
             + path("M-52 -206 Q-92 -206 -96 -160 Q-98 -122 -78 -112 Q-62 -116 -58 -150 Q-54 -182 -40 -200 Z", ear)
             + path("M54 -206 Q94 -206 98 -160 Q100 -122 80 -112 Q64 -116 60 -150 Q56 -182 42 -200 Z", ear)
             + ellipse(1, -112, 38, 29, li) + ellipse(1, -126, 15, 11, d, "o3") + dot(-4, -129, 4, WHITE, ' opacity="0.8"')
             + line("M1 -115 V-108", "l3"))
    return behind + head + front


def head_panda(L):
    f, d = L.fur, L.dark
    behind = circle(-52, -196, 24, d) + circle(54, -196, 24, d)
    head = ellipse(1, -146, 74, 66, f)
    ex = L.eyes
    front = (ellipse(ex[0][0] - 2, ex[0][1] + 2, 29, 24, d, "", rot=-30) + ellipse(ex[1][0] + 2, ex[1][1] + 2, 29, 24, d, "", rot=30)
             + ellipse(1, -116, 12, 8, d, "o3") + line("M1 -109 V-104", "l3"))
    return behind + head + front


def head_penguin(L):
    f, li = L.fur, L.light
    head = ellipse(-3, -118, 64, 50, f)
    front = (path("M-3 -150 C20 -164 58 -150 58 -120 C58 -96 40 -70 -3 -70 C-46 -70 -64 -96 -64 -120 "
                  "C-64 -150 -26 -164 -3 -150 Z", li, "o4")
             + path("M-64 -112 Q-64 -78 -3 -68 Q58 -78 58 -112", "none", "l6"))
    return head + front


def head_fox(L):
    f, li, d = L.fur, L.light, L.dark
    behind = (path("M-62 -176 Q-76 -240 -64 -250 Q-50 -252 -14 -212 Z", f) + path("M-56 -200 Q-64 -232 -58 -236 Q-48 -236 -30 -214 Z", "#4A3428", "")
              + path("M64 -176 Q78 -240 66 -250 Q52 -252 16 -212 Z", f) + path("M58 -200 Q66 -232 60 -236 Q50 -236 32 -214 Z", "#4A3428", ""))
    head = path("M1 -220 Q66 -220 72 -160 Q76 -118 40 -96 Q20 -84 1 -84 Q-18 -84 -38 -96 Q-74 -118 -70 -160 Q-64 -220 1 -220 Z", f)
    front = (path("M-68 -140 Q-50 -122 -26 -128 Q-12 -132 1 -124 Q14 -132 28 -128 Q52 -122 70 -140 "
                  "Q70 -112 40 -94 Q20 -84 1 -84 Q-18 -84 -38 -94 Q-68 -112 -68 -140 Z", li, "o4")
             + ellipse(1, -124, 12, 9, d, "o3") + dot(-3, -127, 3, WHITE, ' opacity="0.8"') + line("M1 -115 V-108", "l3"))
    return behind + head + front


def head_giraffe(L):
    f, li, d = L.fur, L.light, L.dark
    behind = (limb(-18, -344, -24, -372, f, 9) + circle(-24, -376, 9, d, "o4")
              + limb(22, -344, 28, -372, f, 9) + circle(28, -376, 9, d, "o4")
              + ellipse(-58, -318, 26, 12, f, rot=-25) + ellipse(-58, -318, 14, 5, PINK, "", rot=-25)
              + ellipse(62, -318, 26, 12, f, rot=25) + ellipse(62, -318, 14, 5, PINK, "", rot=25))
    head = path("M2 -350 Q56 -350 58 -300 Q60 -262 40 -244 Q22 -232 2 -232 Q-18 -232 -36 -244 Q-56 -262 -54 -300 "
                "Q-52 -350 2 -350 Z", f)
    front = (ellipse(-28, -334, 9, 7, d, "") + ellipse(34, -336, 7, 6, d, "") + ellipse(2, -344, 6, 4, d, "")
             + ellipse(2, -258, 42, 26, li) + ellipse(-12, -264, 4, 6, d, "") + ellipse(16, -264, 4, 6, d, ""))
    return behind + head + front


def head_pig(L):
    f, li, d = L.fur, L.light, L.dark
    behind = ""
    head = ellipse(0, -122, 68, 55, f)
    front = (path("M-50 -158 Q-62 -188 -52 -194 Q-38 -196 -22 -172 Z", f, "o4")
             + path("M50 -158 Q62 -188 52 -194 Q38 -196 22 -172 Z", f, "o4")
             + ellipse(1, -108, 24, 16, li, "o4") + ellipse(-8, -108, 4, 6, d, "") + ellipse(10, -108, 4, 6, d, ""))
    return behind + head + front


def head_elephant(L):
    f, li, d = L.fur, L.light, L.dark
    behind = (path("M-44 -196 Q-112 -214 -118 -150 Q-120 -98 -66 -104 Q-50 -130 -44 -196 Z", f)
              + path("M-50 -186 Q-100 -198 -104 -150 Q-104 -116 -70 -116 Q-58 -140 -50 -186 Z", "#F2BFD3", "")
              + path("M46 -196 Q114 -214 120 -150 Q122 -98 68 -104 Q52 -130 46 -196 Z", f)
              + path("M52 -186 Q102 -198 106 -150 Q106 -116 72 -116 Q60 -140 52 -186 Z", "#F2BFD3", ""))
    head = circle(1, -146, 64, f)
    front = (path("M-12 -138 Q-14 -108 -6 -92 Q4 -74 24 -74 Q34 -76 32 -86 Q28 -92 20 -90 Q10 -90 10 -104 "
                  "Q12 -124 14 -138 Z", f, "o6")
             + line("M-8 -118 Q2 -114 12 -118 M-6 -106 Q4 -102 11 -106", "l3"))
    return behind + head + front


def head_lion(L):
    f, li, d = L.fur, L.light, L.dark
    mane = []
    for i in range(14):
        a = 2 * math.pi * i / 14
        mane.append(circle(-3 + 80 * math.cos(a), -146 + 74 * math.sin(a), 24, "#D9822B"))
    behind = "".join(mane) + circle(-3, -146, 84, "#D9822B", "") + circle(-48, -198, 16, f) + circle(42, -198, 16, f)
    head = circle(-3, -146, 66, f)
    front = (ellipse(-15, -110, 18, 14, li, "o3") + ellipse(9, -110, 18, 14, li, "o3")
             + path("M-12 -126 Q-3 -132 6 -126 Q2 -116 -3 -114 Q-8 -116 -12 -126 Z", d, "o3")
             + dot(-22, -110, 2.2, d) + dot(-14, -106, 2.2, d) + dot(8, -106, 2.2, d) + dot(16, -110, 2.2, d))
    return behind + head + front


def head_monkey(L):
    f, li, d = L.fur, L.light, L.dark
    behind = circle(-70, -148, 24, f) + dot(-70, -148, 13, li) + circle(70, -148, 24, f) + dot(70, -148, 13, li)
    head = circle(0, -148, 66, f)
    front = (path("M0 -176 C-14 -196 -60 -194 -60 -156 C-60 -130 -48 -118 -36 -112 C-44 -92 -24 -82 0 -82 "
                  "C24 -82 44 -92 36 -112 C48 -118 60 -130 60 -156 C60 -194 14 -196 0 -176 Z", li, "o4")
             + stroke("M-8 -210 Q-4 -222 4 -220", f, 8) + line("M-8 -210 Q-4 -222 4 -220 Q8 -216 6 -212", "l3")
             + dot(-6, -118, 3.5, d) + dot(6, -118, 3.5, d))
    return behind + head + front


def head_frog(L):
    f, li, d = L.fur, L.light, L.dark
    behind = ""
    head = (circle(-40, -189, 27, f) + circle(40, -189, 27, f)
            + path("M0 -182 Q76 -182 82 -136 Q84 -96 40 -90 Q20 -88 0 -88 Q-20 -88 -40 -90 Q-84 -96 -82 -136 "
                   "Q-76 -182 0 -182 Z", f)
            + dot(-40, -189, 24, f) + dot(40, -189, 24, f))
    front = (ellipse(0, -104, 52, 14, li, "", extra=' opacity="0.8"') + dot(-8, -132, 3, d) + dot(8, -132, 3, d)
             + dot(-60, -150, 6, d, ' opacity="0.5"') + dot(64, -158, 5, d, ' opacity="0.5"') + dot(56, -140, 4, d, ' opacity="0.5"'))
    return behind + head + front


HEADS = {1: head_bear, 2: head_rabbit, 3: head_cat, 4: head_dog, 5: head_panda, 6: head_penguin, 7: head_fox,
         8: head_giraffe, 9: head_pig, 10: head_elephant, 11: head_lion, 12: head_monkey, 13: head_frog}


# ---------------------------------------------------------------- eyes and mouths

def open_eye(x, y, r, look=(1, 2), lid=0.0, ring=None):
    """A white eye with a dark pupil and a highlight; `lid` closes its top part."""
    px, py = x + look[0], y + look[1]
    pr = r * 0.6
    s = circle(x, y, r, WHITE, "o4") + dot(px, py, pr, OUTLINE) + dot(px + pr * 0.35, py - pr * 0.4, pr * 0.32, WHITE)
    if lid > 0:
        h = -r + 2 * r * lid
        s += path("M%s %s A%s %s 0 0 1 %s %s Q%s %s %s %s Z" % (n(x - r - 2), n(y + h), n(r + 2), n(r + 2), n(x + r + 2),
                                                           n(y + h), n(x), n(y + h + 5), n(x - r - 2), n(y + h)),
                  ring or WHITE, "o4")
    return s


def eye_pair(L, **kw):
    (lx, ly), (rx, ry) = L.eyes
    return open_eye(lx, ly, L.eye_r, **kw) + open_eye(rx, ry, L.eye_r, look=(-kw.get("look", (1, 2))[0],
                                                                             kw.get("look", (1, 2))[1]),
                                                       **{k: v for k, v in kw.items() if k != "look"})


def arc_eyes(L, up=True):
    out = ""
    for x, y in L.eyes:
        r = L.eye_r
        if up:   # happy: ^ ^
            out += line("M%s %s Q%s %s %s %s" % (n(x - r * 0.9), n(y + 5), n(x), n(y - r * 1.2), n(x + r * 0.9), n(y + 5)), "l6")
        else:    # asleep: closed, curving down
            out += line("M%s %s Q%s %s %s %s" % (n(x - r * 0.9), n(y - 2), n(x), n(y + r * 0.9), n(x + r * 0.9), n(y - 2)), "l6")
            out += line("M%s %s l-5 5 M%s %s l0 7 M%s %s l5 5" % (n(x - r * 0.5), n(y + r * 0.45), n(x), n(y + r * 0.7),
                                                                  n(x + r * 0.5), n(y + r * 0.45)), "l3")
    return out


def cheeks(L, colour=BLUSH, opacity=0.55):
    if not L.cheeks:
        return ""
    return (ellipse(-L.cheek_dx + L.face_x, L.cheek_y, 12, 8, colour, "", extra=' opacity="%s"' % opacity)
            + ellipse(L.cheek_dx + L.face_x, L.cheek_y, 12, 8, colour, "", extra=' opacity="%s"' % opacity))


def brows(L, kind):
    out = ""
    for i, (x, _) in enumerate(L.eyes):
        s = -1 if i == 0 else 1
        y = L.brow_y
        if kind == "sad":      # high in the middle
            out += line("M%s %s L%s %s" % (n(x - 11 * s), n(y - 6), n(x + 11 * s), n(y + 2)), "l4")
        elif kind == "up":
            out += line("M%s %s Q%s %s %s %s" % (n(x - 11), n(y), n(x), n(y - 7), n(x + 11), n(y)), "l4")
    return out


def mouth(L, kind):
    """The mouth for an expression, at the character's mouth point."""
    mx, my = L.mouth
    s = L.mouth_scale
    st = L.mouth_style
    if st == "beak":
        if kind in ("normal", "sleep"):
            return path("M%s %s Q%s %s %s %s Q%s %s %s %s Z" % (n(mx - 14), n(my - 10), n(mx), n(my - 16), n(mx + 14), n(my - 10),
                                                              n(mx + 4), n(my + 8), n(mx - 14), n(my - 10)), ORANGE, "o4")
        if kind == "sad":
            return path("M%s %s Q%s %s %s %s Q%s %s %s %s Z" % (n(mx - 14), n(my - 8), n(mx), n(my - 14), n(mx + 14), n(my - 8),
                                                              n(mx), n(my + 10), n(mx - 14), n(my - 8)), ORANGE, "o4")
        upper = path("M%s %s Q%s %s %s %s L%s %s Z" % (n(mx - 15), n(my - 10), n(mx), n(my - 18), n(mx + 15), n(my - 10),
                                                     n(mx), n(my - 4)), ORANGE, "o4")
        inner = ellipse(mx, my + 2, 10, 8 if kind == "talk" else 10, MOUTH, "o3")
        lower = path("M%s %s Q%s %s %s %s Q%s %s %s %s Z" % (n(mx - 10), n(my + 4), n(mx), n(my + 2), n(mx + 10), n(my + 4),
                                                           n(mx), n(my + 16), n(mx - 10), n(my + 4)), ORANGE, "o4")
        return inner + lower + upper
    w = 13 * s if st != "wide" else 34
    if kind == "normal":
        if st == "wide":
            return line("M%s %s Q%s %s %s %s" % (n(mx - w), n(my - 6), n(mx), n(my + 10), n(mx + w), n(my - 6)), "l4")
        return line("M%s %s Q%s %s %s %s M%s %s Q%s %s %s %s" % (
            n(mx - w), n(my - 4), n(mx - w / 2), n(my + 4), n(mx), n(my - 2),
            n(mx), n(my - 2), n(mx + w / 2), n(my + 4), n(mx + w), n(my - 4)), "l4")
    if kind == "happy":
        ww = w * 1.2
        return (path("M%s %s Q%s %s %s %s Z" % (n(mx - ww), n(my - 6), n(mx), n(my + ww * 1.4), n(mx + ww), n(my - 6)), MOUTH, "o4")
                + path("M%s %s Q%s %s %s %s Q%s %s %s %s Z" % (n(mx - ww * 0.5), n(my + ww * 0.55), n(mx), n(my + ww * 0.2),
                                                             n(mx + ww * 0.5), n(my + ww * 0.55), n(mx), n(my + ww * 0.78),
                                                             n(mx - ww * 0.5), n(my + ww * 0.55)), TONGUE, ""))
    if kind == "talk":
        return (ellipse(mx, my + 3, w * 0.6, w * 0.75, MOUTH, "o4")
                + ellipse(mx, my + 3 + w * 0.4, w * 0.38, w * 0.25, TONGUE, ""))
    if kind == "sad":
        return line("M%s %s Q%s %s %s %s" % (n(mx - w * 0.8), n(my + 6), n(mx), n(my - 6), n(mx + w * 0.8), n(my + 6)), "l4")
    if kind == "sleep":
        return ellipse(mx, my + 1, 4.5, 5.5, MOUTH, "o3")
    if kind == "grin":   # the wide open grin the braces go over
        ww = w * 1.45 if st != "wide" else 30
        return (path("M%s %s Q%s %s %s %s Q%s %s %s %s Z" % (n(mx - ww), n(my - 8), n(mx), n(my - 12), n(mx + ww), n(my - 8),
                                                           n(mx), n(my + ww * 1.1), n(mx - ww), n(my - 8)), MOUTH, "o4")
                + path("M%s %s Q%s %s %s %s L%s %s Q%s %s %s %s Z" % (n(mx - ww + 3), n(my - 7), n(mx), n(my - 11), n(mx + ww - 3),
                                                                    n(my - 7), n(mx + ww - 6), n(my + 3), n(mx), n(my + 6),
                                                                    n(mx - ww + 6), n(my + 3)), WHITE, "o3"))
    raise ValueError(kind)


def grin_place(L):
    """Where the braces go on the grin: (x, y, scale)."""
    mx, my = L.mouth
    if L.mouth_style == "beak":
        return mx, my - 2, 0.7
    w = 13 * L.mouth_scale * 1.45 if L.mouth_style != "wide" else 30
    return mx, my - 3, w / 19.0


def zzz(L):
    x, y = L.eyes[1][0] + 44, L.brow_y - 10
    z = lambda x, y, s: path("M%s %s h%s l-%s %s h%s" % (n(x), n(y), n(12 * s), n(12 * s), n(12 * s), n(12 * s)), "none",
                             "", ' stroke="%s" stroke-width="%s" stroke-linecap="round" stroke-linejoin="round"' % (BLUE, n(4 * s)))
    return z(x, y, 1.0) + z(x + 18, y - 22, 0.75)


def sweat(L):
    x, y = L.eyes[1][0] + 26, L.brow_y - 4
    return path("M%s %s Q%s %s %s %s A7 7 0 1 1 %s %s Q%s %s %s %s Z" % (n(x), n(y - 14), n(x + 3), n(y - 6), n(x + 6), n(y),
                                                                       n(x - 6), n(y), n(x - 3), n(y - 6), n(x), n(y - 14)), SKY, "o3")


def face(L, kind):
    """The whole head of a character with an expression, as one drawing."""
    base = HEADS[L.n](L)
    ring = L.eye_ring
    if kind == "normal":
        return base + cheeks(L) + eye_pair(L) + mouth(L, "normal")
    if kind == "happy":
        return base + cheeks(L, opacity=0.8) + arc_eyes(L, True) + mouth(L, "happy")
    if kind == "talk":
        return base + cheeks(L) + eye_pair(L, look=(1, -2)) + brows(L, "up") + mouth(L, "talk")
    if kind == "sad":
        return (base + cheeks(L, "#A8D98A", 0.8) + eye_pair(L, look=(1, 5), lid=0.38, ring=ring) + brows(L, "sad")
                + mouth(L, "sad") + sweat(L))
    if kind == "sleep":
        return base + cheeks(L) + arc_eyes(L, False) + mouth(L, "sleep") + zzz(L)
    if kind == "grin":
        return base + cheeks(L, opacity=0.8) + eye_pair(L, look=(1, 0)) + brows(L, "up") + mouth(L, "grin")
    if kind == "eat":
        return base + cheeks(L, opacity=0.8)
    raise ValueError(kind)


# The eating face's eyes follow food; these are the clip coordinates of each
# character's eye clips: left centre, left rest, right centre, right rest, radius.
EYE_TABLE = {
    1: ((-70, 5.6), (-54, 7), (81, 3), (57.6, 5.6), 30),
    2: ((-59, 0), (-41, 4), (59, 0), (41, 4), 25),
    3: ((-74, 1), (-56, 7), (76, 7), (59, 5.6), 25),
    4: ((-40, 0), (-34, 10.7), (43, 1.4), (36, 10), 20),
    5: ((-72, 1), (-56, 7), (80, 4), (62, 5.6), 30),
    6: ((-74, 3), (-64, 11), (75, 2.6), (55, 10), 30),
    7: ((-71, 0), (-54, 7), (77, 2), (57, 5.6), 30),
    8: ((-90, 0), (-65, 9), (76, 4), (55, 7.6), 30),
    9: ((-41, 0), (-37, 2), (42, 0), (38, 2), 15),
    10: ((-103, 0), (-87, 7), (75, 1), (59, 5.6), 25),
    11: ((-86, 2), (-72, 7), (78, 1), (62, 5.6), 25),
    12: ((-71, 2), (-56, 7), (78, 1), (57, 5.6), 25),
    13: ((-44, 4), (-33, 7), (48, 2), (35, 7), 15),
}


def eye_clip_place(L):
    """Scale and offset that put the clip's eye centres on the character's eyes."""
    lc, _, rc, _, _ = EYE_TABLE[L.n]
    (lx, ly), (rx, ry) = L.eyes
    s = (rx - lx) / (rc[0] - lc[0])
    tx = lx - s * lc[0]
    ty = ly - s * (lc[1] + rc[1]) / 2
    return s, tx, ty


def lids(cx, cy, r, ring, amount):
    """An eyelid closing `amount` (0..1) of the eye, in clip coordinates."""
    h = -r + 2 * r * amount
    return path("M%s %s A%s %s 0 0 1 %s %s Q%s %s %s %s Z" % (n(cx - r - 3), n(cy + h), n(r + 3), n(r + 3), n(cx + r + 3), n(cy + h),
                                                         n(cx), n(cy + h + 6), n(cx - r - 3), n(cy + h)), ring, "o4")


def eye_clip(L, k, flat=False):
    """The eating face's eye clip k (1: whites and pupils, 2: rims, highlights
    and eyelids). The balls stand at their rest places; the clip blinks."""
    lc, lr, rc, rr, R = EYE_TABLE[L.n]
    s, tx, ty = eye_clip_place(L)
    W = L.eye_r / s                       # the white's radius in clip coordinates
    pr = W * 0.6
    ring = L.eye_ring
    sw = ' stroke-width="%s"' % n(4 / s)
    if k == 1:
        fixed = circle(lc[0], lc[1], W, WHITE, "", sw) + circle(rc[0], rc[1], W, WHITE, "", sw)
        ball = dot(0, 0, pr, OUTLINE)
    else:
        rim = W + 12 / s
        fixed = ""
        for c in (lc, rc):
            fixed += path("M%s %s a%s %s 0 1 0 %s 0 a%s %s 0 1 0 -%s 0 Z M%s %s a%s %s 0 1 1 %s 0 a%s %s 0 1 1 -%s 0 Z" % (
                n(c[0] - rim), n(c[1]), n(rim), n(rim), n(2 * rim), n(rim), n(rim), n(2 * rim),
                n(c[0] - W), n(c[1]), n(W), n(W), n(2 * W), n(W), n(W), n(2 * W)), ring, "", ' fill-rule="evenodd"')
            fixed += circle(c[0], c[1], W, "none", "o4", sw)
        ball = dot(pr * 0.35, -pr * 0.4, pr * 0.32, WHITE)
    lid_frames = {BLINK_FRAMES - 3: 0.5, BLINK_FRAMES - 2: 1.0, BLINK_FRAMES - 1: 1.0, BLINK_FRAMES: 0.5}
    name = "eye%d_%d" % (L.n, k)
    transform = "translate(%s %s) scale(%s)" % (n(tx), n(ty), n(s))
    if flat:
        return group(fixed + group(ball, "translate(%s %s)" % (n(lr[0]), n(lr[1])))
                     + group(ball, "translate(%s %s)" % (n(rr[0]), n(rr[1]))), transform)
    out = '<g data-name="%s" data-frames="%d" transform="%s">' % (name, BLINK_FRAMES, transform)
    out += fixed
    out += '<g data-name="leftBall" transform="translate(%s %s)">%s</g>' % (n(lr[0]), n(lr[1]), ball)
    out += '<g data-name="rightBall" transform="translate(%s %s)">%s</g>' % (n(rr[0]), n(rr[1]), ball)
    for f, a in sorted(lid_frames.items()):
        out += '<g %s>%s</g>' % (frames_attr(f), lids(lc[0], lc[1], W, ring, a).replace('class="o4"', 'class="o4"' + sw)
                                                  + lids(rc[0], rc[1], W, ring, a).replace('class="o4"', 'class="o4"' + sw))
    out += "</g>"
    return out


# ---------------------------------------------------------------- bodies

def tail(L):
    """The tail, in the tail clip's coordinates (registration at the back of the hip)."""
    f, li, d = L.fur, L.light, L.dark
    a = L.animal
    if a == "bear":
        return circle(16, 4, 12, f)
    if a == "rabbit":
        return circle(18, 2, 14, WHITE) + dot(14, -2, 5, "#F4EEF2")
    if a == "cat":
        return path("M0 0 Q40 6 46 -24 Q50 -44 38 -52", "none", "", ' stroke="%s" stroke-width="20" stroke-linecap="round"' % OUTLINE) + \
            path("M0 0 Q40 6 46 -24 Q50 -44 38 -52", "none", "", ' stroke="%s" stroke-width="13" stroke-linecap="round"' % f) + \
            stroke("M36 -4 l6 6 M45 -20 l8 2 M44 -38 l8 -3", "#E07B24", 5)
    if a == "dog":
        return limb(4, 0, 34, -30, f, 13) + circle(36, -32, 8, "#FFF4E2", "o4")
    if a == "panda":
        return circle(14, 6, 11, L.dark)
    if a == "penguin":
        return path("M4 6 L26 14 L20 -2 Z", f, "o4")
    if a == "fox":
        return (path("M0 4 Q30 20 54 -4 Q70 -26 58 -56 Q50 -30 26 -26 Q8 -24 0 -10 Z", f)
                + path("M54 -4 Q70 -26 58 -56 Q52 -40 44 -30 Q52 -20 54 -4 Z", WHITE, "o4"))
    if a == "giraffe":
        return limb(2, 0, 30, 12, f, 6) + ellipse(36, 16, 9, 7, d, "o4", rot=30)
    if a == "pig":
        return line("M0 0 Q18 -4 18 -14 Q18 -22 10 -20 Q4 -16 12 -10 Q20 -6 28 -12", "l6") + \
            stroke("M0 0 Q18 -4 18 -14 Q18 -22 10 -20 Q4 -16 12 -10 Q20 -6 28 -12", f, 3)
    if a == "elephant":
        return limb(2, 0, 26, 14, f, 5) + path("M26 14 l10 4 l-4 6 l-8 -4 Z", L.dark, "o3")
    if a == "lion":
        return limb(2, 0, 34, 6, f, 7) + circle(40, 2, 10, "#D9822B", "o4")
    if a == "monkey":
        return line("M0 0 Q40 10 42 -20 Q44 -44 24 -44 Q10 -42 14 -30", "l6").replace('stroke-width: 6', '') + \
            stroke("M0 0 Q40 10 42 -20 Q44 -44 24 -44 Q10 -42 14 -30", OUTLINE, 16) + \
            stroke("M0 0 Q40 10 42 -20 Q44 -44 24 -44 Q10 -42 14 -30", f, 10)
    if a == "frog":
        return ""
    raise ValueError(a)


def torso(L):
    """The torso (and, for the giraffe, its long neck), in character coordinates."""
    out = ""
    if L.animal == "giraffe":
        out += path("M-20 -240 L-22 -80 L24 -80 L22 -240 Z", L.fur)
        for x, y, r in ((-6, -220, 7), (10, -196, 6), (-8, -170, 8), (8, -142, 7), (-6, -116, 6), (10, -100, 5)):
            out += ellipse(x, y, r + 1, r, L.dark, "")
    out += path(TORSO, L.fur)
    belly = {"penguin": WHITE, "panda": WHITE}.get(L.animal, L.light)
    out += ellipse(0, -52, 26, 22, belly, "", extra=' opacity="0.9"')
    return out


def arm(L, side):
    """An arm, in the arm's coordinates: the pivot at the origin, the hand at (±24, 37)."""
    s = -1 if side == "left" else 1
    hx, hy = 24 * s, HAND
    if L.animal == "penguin":
        return path("M%s -8 Q%s 10 %s 44 Q%s 40 %s 6 Z" % (n(-8 * s), n(30 * s), n(32 * s), n(14 * s), n(10 * s)), L.fur)
    out = limb(0, 0, hx * 0.82, hy * 0.82, L.fur, 20)
    out += circle(hx, hy, 11, L.paw, "o4")
    if L.animal in ("bear", "dog", "cat", "fox", "lion"):
        out += dot(hx, hy + 2, 4.5, L.dark if L.animal != "cat" else PINK, ' opacity="0.7"')
    return out


def leg(L, side):
    """A leg in the leg's coordinates: the hip at the origin, the foot on the floor (y = -hip y)."""
    s = -1 if side == "left" else 1
    floor = -LEFT_HIP[1]
    foot = {"penguin": ORANGE, "frog": L.fur, "panda": L.dark}.get(L.animal, L.fur)
    out = limb(0, 0, 2 * s, floor - 12, L.fur if L.animal != "panda" else L.dark, 20)
    if L.animal == "penguin":
        out += path("M%s %s Q%s %s %s %s Q%s %s %s %s Z" % (n(-12 * s), n(floor), n(4 * s), n(floor - 18), n(20 * s), n(floor),
                                                          n(4 * s), n(floor + 2), n(-12 * s), n(floor)), foot, "o4")
    elif L.animal == "frog":
        out += ellipse(6 * s, floor - 6, 18, 7, foot, "o4")
    else:
        out += ellipse(4 * s, floor - 7, 15, 8, foot, "o4")
    return out


# ---------------------------------------------------------------- garments

class Garment:
    def __init__(self, top, sleeves="short", bottom="trousers", bottom_colour=BLUE, motif=None, collar=None,
                 stripes=None, buttons=False, coat=False):
        self.top = top
        self.sleeves = sleeves            # short or long
        self.bottom = bottom              # trousers, shorts, skirt, dress
        self.bottom_colour = bottom_colour
        self.motif = motif                # (kind, colour)
        self.collar = collar              # colour of a collar
        self.stripes = stripes            # colour of stripes on the top (and trousers of pyjamas)
        self.buttons = buttons
        self.coat = coat                  # a long coat over the trousers


GARMENTS = {
    1: Garment(WHITE, "long", "trousers", SKY, ("cross", CORAL), coat=True, buttons=True),        # doctor's coat
    2: Garment("#FFB8D2", "short", "dress", "#FFB8D2", ("cross", CORAL), collar=WHITE),            # nurse's dress
    3: Garment(WHITE, "long", "trousers", WHITE, None, stripes=SKY, buttons=True),                 # patient's pyjamas
    4: Garment(MINT, "short", "trousers", MINT, ("vneck", "#5BB487")),                            # scrubs
    5: Garment(SUN, "short", "overalls", BLUE, None),                                              # overalls
    6: Garment(CORAL, "short", "shorts", BLUE, ("star", SUN)),
    7: Garment(LILAC, "short", "dress", LILAC, ("dots", WHITE)),
    8: Garment(GRASS, "long", "trousers", "#8C6A4F", None, stripes=WHITE),
    9: Garment(ORANGE, "long", "trousers", STEEL, ("pocket", "#E08526")),
    10: Garment("#A6E07A", "short", "shorts", WHITE, ("leaf", GRASS)),
    11: Garment(WHITE, "short", "trousers", "#34508A", ("sailor", BLUE)),
    12: Garment(SKY, "short", "shorts", CORAL, None, buttons=True, collar=WHITE),
    13: Garment("#C47AE0", "short", "dress", "#C47AE0", ("flower", SUN)),
    14: Garment(WHITE, "short", "trousers", BLUE, ("heart", CORAL)),
    15: Garment(CORAL, "short", "overalls", SUN, None),
    16: Garment(BLUE, "short", "shorts", CORAL, ("bolt", SUN)),
    17: Garment(WHITE, "long", "shorts", GRASS, None, stripes=CORAL),
    18: Garment(SUN, "short", "trousers", "#3FA7A0", ("sun", ORANGE)),
    19: Garment(SKY, "short", "trousers", WHITE, ("cloud", WHITE)),
    20: Garment(CORAL, "short", "dress", CORAL, ("dots", SUN)),
    21: Garment(GRASS, "short", "shorts", WHITE, ("band", WHITE)),
    22: Garment(CREAM, "long", "shorts", "#8C6A4F", ("heart", PINK)),
    23: Garment(LILAC, "long", "trousers", LILAC, ("moon", SUN)),
    24: Garment(ORANGE, "short", "shorts", BLUE, ("fish", SKY)),
    25: Garment(WHITE, "short", "shorts", BLUE, None),
}


def motif(kind, colour, cx=0, cy=-52, s=1.0):
    if kind == "cross":
        return (path("M%s %s h8 v-8 h8 v8 h8 v8 h-8 v8 h-8 v-8 h-8 Z" % (n(cx + 8), n(cy - 4)), colour, "o3")
                if False else
                path("M%s %s h7 v-7 h8 v7 h7 v8 h-7 v7 h-8 v-7 h-7 Z" % (n(cx - 11), n(cy - 4)), colour, "o3"))
    if kind == "star":
        return star(cx, cy, 15 * s, 7 * s, colour)
    if kind == "heart":
        return heart(cx, cy - 2, 1.2 * s, colour, "o3")
    if kind == "dots":
        return "".join(dot(cx + x, cy + y, 4, colour) for x, y in ((-20, -22), (4, -28), (22, -14), (-12, -4), (12, 8),
                                                                   (-24, 14), (26, 20), (0, 22)))
    if kind == "leaf":
        return (path("M%s %s Q%s %s %s %s Q%s %s %s %s Z" % (n(cx - 12), n(cy + 10), n(cx - 14), n(cy - 12), n(cx + 12), n(cy - 14),
                                                           n(cx + 12), n(cy + 8), n(cx - 12), n(cy + 10)), colour, "o3")
                + line("M%s %s L%s %s" % (n(cx - 10), n(cy + 8), n(cx + 6), n(cy - 8)), "l3"))
    if kind == "pocket":
        return path("M%s %s h36 v12 q0 10 -10 10 h-16 q-10 0 -10 -10 Z" % (n(cx - 18), n(cy - 2)), colour, "o3")
    if kind == "flower":
        out = "".join(circle(cx + 9 * math.cos(a), cy + 9 * math.sin(a), 7, WHITE, "o3")
                      for a in [i * 2 * math.pi / 5 for i in range(5)])
        return out + circle(cx, cy, 6, colour, "o3")
    if kind == "bolt":
        return path("M%s %s l-12 18 h10 l-6 16 l18 -22 h-10 l6 -12 Z" % (n(cx + 4), n(cy - 18)), colour, "o3")
    if kind == "sun":
        rays = "".join(line("M%s %s L%s %s" % (n(cx + 12 * math.cos(a)), n(cy + 12 * math.sin(a)), n(cx + 18 * math.cos(a)),
                                               n(cy + 18 * math.sin(a))), "l3") for a in [i * math.pi / 4 for i in range(8)])
        return rays + circle(cx, cy, 9, colour, "o3")
    if kind == "cloud":
        return path("M%s %s q-2 -12 10 -12 q4 -10 14 -4 q12 -2 10 10 q4 10 -6 10 h-22 q-8 0 -6 -4 Z" % (n(cx - 14), n(cy + 4)),
                    colour, "o3")
    if kind == "moon":
        return path("M%s %s a14 14 0 1 0 10 22 a11 11 0 1 1 -10 -22 Z" % (n(cx + 2), n(cy - 12)), colour, "o3") + \
            star(cx + 16, cy - 14, 5, 2.2, colour, "")
    if kind == "fish":
        return (ellipse(cx - 2, cy, 13, 8, colour, "o3") + path("M%s %s l10 -8 v16 Z" % (n(cx + 10), n(cy)), colour, "o3")
                + dot(cx - 8, cy - 2, 2, OUTLINE))
    if kind == "band":
        return (path("M-40 %s H40 V%s H-40 Z" % (n(cy - 8), n(cy + 4)), colour, "")
                + star(cx, cy - 2, 8, 3.5, CORAL, ""))
    raise ValueError(kind)


def garment_torso(g):
    """The garment over the torso, in character coordinates."""
    G = GARMENTS[g]
    clip = ' clip-path="url(#torsoClip)"'
    out = ""
    top = path(TORSO, G.top)
    if G.bottom == "dress":
        top = path("M-30 -94 Q-42 -90 -42 -72 Q-44 -50 -50 -18 Q-26 -10 0 -10 Q26 -10 50 -18 Q44 -50 42 -72 Q42 -90 30 -94 Z",
                   G.top)
    elif G.coat:
        top = path("M-30 -94 Q-42 -90 -42 -72 Q-46 -40 -44 -14 Q-24 -10 -3 -14 L0 -40 L3 -14 Q24 -10 44 -14 "
                   "Q46 -40 42 -72 Q42 -90 30 -94 Z", G.top)
    out += top
    if G.stripes:
        out += group("".join(stroke("M-50 %d H50" % y, G.stripes, 6) for y in range(-86, -20, 14)), attrs=clip)
        out += path(TORSO, "none")
    if G.bottom == "overalls":
        out += path("M-30 -66 H30 V-30 Q18 -22 0 -22 Q-18 -22 -30 -30 Z", G.bottom_colour, "o4")
        out += line("M-26 -66 L-22 -94 M26 -66 L22 -94", "l4").replace("l4", "l4") + \
            stroke("M-26 -66 L-22 -94 M26 -66 L22 -94", G.bottom_colour, 6)
        out += dot(-24, -68, 4, SUN) + dot(24, -68, 4, SUN) + path("M-12 -56 h24 v12 h-24 Z", shade(G.bottom_colour, -0.15), "o3")
    if G.collar:
        out += path("M-24 -92 Q-12 -72 0 -84 Q12 -72 24 -92 Z", G.collar, "o4")
    if G.buttons:
        for y in (-70, -56, -42):
            out += dot(0 if not G.coat else 0, y, 3.2, OUTLINE if G.top == WHITE else WHITE)
    if G.motif:
        kind, colour = G.motif
        if kind == "vneck":
            out += path("M-16 -92 L0 -66 L16 -92 Z", colour, "o4")
        elif kind == "sailor":
            out += path("M-30 -94 L-34 -70 L0 -60 L34 -70 L30 -94 Q0 -74 -30 -94 Z", colour, "o4")
            out += path("M-8 -64 L0 -54 L8 -64 Z", CORAL, "o3")
        elif kind == "cross":
            out += motif(kind, colour, -20 if G.coat else 0, -50 if G.coat else -50)
            if G.coat:
                out += path("M10 -58 h18 v14 q0 6 -6 6 h-6 q-6 0 -6 -6 Z", shade(G.top, -0.08), "o3")
        elif kind == "dots":
            out += group(motif(kind, colour), attrs=clip if G.bottom != "dress" else "")
        else:
            out += motif(kind, colour)
    if G.bottom == "dress":
        out += line("M-48 -26 Q0 -14 48 -26", "l3")
    return out


def garment_sleeve(g, side):
    """A sleeve, in the arm's coordinates."""
    G = GARMENTS[g]
    s = -1 if side == "left" else 1
    reach = 0.72 if G.sleeves == "long" else 0.38
    hx, hy = 24 * s * reach, HAND * reach
    out = stroke("M0 0 L%s %s" % (n(hx), n(hy)), OUTLINE, 30) + stroke("M0 0 L%s %s" % (n(hx), n(hy)), G.top, 24)
    if G.stripes:
        out += stroke("M%s %s L%s %s" % (n(hx * 0.55 - 10), n(hy * 0.55 + 4), n(hx * 0.55 + 10), n(hy * 0.55 - 4)), G.stripes, 5)
    return out


def garment_leg(g, side):
    """A trouser leg (or nothing under a skirt), in the leg's coordinates."""
    G = GARMENTS[g]
    s = -1 if side == "left" else 1
    floor = -LEFT_HIP[1]
    if G.bottom == "dress":
        return ""
    if G.coat:
        length = floor - 14
    else:
        length = {"trousers": floor - 14, "shorts": floor * 0.42, "overalls": floor - 14}[G.bottom]
    colour = G.bottom_colour
    d = "M0 -4 L%s %s" % (n(2 * s * length / (floor - 12)), n(length))
    out = stroke(d, OUTLINE, 30) + stroke(d, colour, 24)
    if G.stripes and G.bottom == "trousers":
        out += stroke("M-11 %s H11" % n(length * 0.5), G.stripes, 5)
    return out


# ---------------------------------------------------------------- a garment as an item

def garment_expanded(g):
    """The garment laid out flat, centred on the origin."""
    G = GARMENTS[g]
    out = ""
    # trousers / skirt below
    if G.bottom in ("trousers", "shorts", "overalls"):
        length = 34 if G.bottom != "shorts" else 16
        out += path("M-20 4 H20 L%s %s H4 L0 14 L-4 %s H-%s Z" % (n(20 + 2), n(4 + length), n(4 + length), n(22)),
                    G.bottom_colour, "o4")
    # sleeves, then the body
    sl = 26 if G.sleeves == "long" else 12
    out += path("M-18 -30 L-%s %s L-%s %s L-20 -14 Z" % (n(20 + sl), n(-30 + sl * 0.7), n(20 + sl - 8), n(-30 + sl * 0.7 + 10)),
                G.top, "o4")
    out += path("M18 -30 L%s %s L%s %s L20 -14 Z" % (n(20 + sl), n(-30 + sl * 0.7), n(20 + sl - 8), n(-30 + sl * 0.7 + 10)),
                G.top, "o4")
    if G.bottom == "dress":
        out += path("M-16 -34 Q0 -28 16 -34 L20 -8 L30 22 Q0 30 -30 22 L-20 -8 Z", G.top, "o4")
    else:
        out += path("M-16 -34 Q0 -28 16 -34 L20 -12 V8 Q0 12 -20 8 V-12 Z", G.top, "o4")
    if G.stripes:
        for y in (-22, -10, 2):
            out += stroke("M-17 %d H17" % y, G.stripes, 4)
    if G.bottom == "overalls":
        out += path("M-14 -12 H14 V8 Q0 12 -14 8 Z", G.bottom_colour, "o3")
    if G.collar:
        out += path("M-12 -33 Q-6 -22 0 -29 Q6 -22 12 -33 Z", G.collar, "o3")
    if G.motif:
        kind, colour = G.motif
        if kind in ("vneck",):
            out += path("M-8 -32 L0 -20 L8 -32 Z", colour, "o3")
        elif kind == "sailor":
            out += path("M-14 -33 L-16 -22 L0 -18 L16 -22 L14 -33 Q0 -24 -14 -33 Z", colour, "o3")
        elif kind != "dots":
            out += motif(kind, colour, 0, -10, 0.6).replace('class="o3"', 'class="o3" stroke-width="2.5"') \
                if kind not in ("cross", "pocket", "band") else group(motif(kind, colour, 0, -10), "translate(0 -4) scale(0.6) translate(0 6.7)")
        else:
            out += "".join(dot(x, y, 2.5, colour) for x, y in ((-10, -20), (6, -24), (10, -8), (-8, -2), (0, 10), (-16, 14), (16, 16)))
    return out


def garment_folded(g):
    """The garment folded into a neat pile, standing on the origin."""
    G = GARMENTS[g]
    out = path("M-26 -4 Q-26 0 -22 0 H22 Q26 0 26 -4 V-12 H-26 Z", G.bottom_colour if G.bottom != "dress" else shade(G.top, -0.1), "o4")
    out += path("M-26 -12 V-30 Q-26 -34 -22 -34 H22 Q26 -34 26 -30 V-12 Z", G.top, "o4")
    if G.stripes:
        out += stroke("M-23 -24 H23 M-23 -17 H23", G.stripes, 3.5)
    out += line("M-26 -24 Q-16 -20 -12 -30", "l3")
    if G.collar:
        out += path("M-8 -34 Q0 -26 8 -34 Z", G.collar, "o3")
    if G.motif and G.motif[0] not in ("vneck", "sailor"):
        kind, colour = G.motif
        if kind == "dots":
            out += dot(-12, -20, 2.5, colour) + dot(4, -26, 2.5, colour) + dot(14, -18, 2.5, colour)
        else:
            out += group(motif(kind, colour, 0, 0), "translate(8 -22) scale(0.45)")
    elif G.motif:
        out += path("M-6 -34 L0 -26 L6 -34 Z", G.motif[1], "o3")
    return out


# ---------------------------------------------------------------- hats, glasses, masks, braces

HAT_LIFT = 20   # hats sit on top of the head: the band is this far above the hat's registration point


def hat_art(key):
    """A hat, its band HAT_LIFT above the origin, where the placement table puts the top of the head."""
    return group(hat_drawing(key), "translate(0 %d)" % -HAT_LIFT)


def hat_drawing(key):
    """A hat standing on its brim: the origin is the middle of the band that sits on the head."""
    if key == "cap_red":        # ui/hats Hat1: a red cap with a white cross
        return (path("M-56 4 Q-58 -58 0 -62 Q58 -58 56 4 Z", CORAL) + path("M-62 6 Q0 -8 62 6 Q0 16 -62 6 Z", WHITE, "o4")
                + circle(0, -36, 15, WHITE, "o4") + path("M-3 -47 h6 v8 h8 v6 h-8 v8 h-6 v-8 h-8 v-6 h8 Z", CORAL, ""))
    if key == "bow":            # Hat2: a pink beret with a bow
        return (ellipse(0, -16, 60, 24, PINK) + circle(0, -40, 8, "#F27AA8", "o4")
                + path("M6 -30 Q30 -50 34 -26 Q30 -8 6 -24 Z", CORAL, "o4") + path("M-6 -30 Q-30 -50 -34 -26 Q-30 -8 -6 -24 Z", CORAL, "o4")
                + circle(0, -27, 8, CORAL, "o4"))
    if key == "cap_blue":       # Hat3: a blue baseball cap with a visor
        return (path("M-50 2 Q-54 -56 0 -58 Q54 -56 52 2 Z", BLUE) + path("M20 0 Q60 -6 86 6 Q62 16 20 8 Z", "#3A78C2", "o4")
                + circle(0, -58, 7, SUN, "o4") + line("M0 -56 V0 M-28 -46 Q-34 -20 -30 0", "l3"))
    if key == "nurse":          # Hat4: a white nurse's cap with a red cross
        return (path("M-50 4 L-42 -40 Q0 -50 42 -40 L50 4 Q0 -8 -50 4 Z", WHITE)
                + path("M-5 -36 h10 v10 h10 v10 h-10 v10 h-10 v-10 h-10 v-10 h10 Z", CORAL, "o3"))
    if key == "party":          # Hat5: a striped party hat with a pompom
        return (path("M-40 2 L0 -90 L40 2 Q0 12 -40 2 Z", SUN) + stroke("M-28 -24 L26 -10 M-14 -56 L16 -48", CORAL, 8)
                + path("M-40 2 L0 -90 L40 2 Q0 12 -40 2 Z", "none") + circle(0, -92, 13, CORAL, "o4"))
    if key == "crown":          # Hat6: a little golden crown
        return group(path("M-44 4 L-50 -48 L-24 -24 L0 -62 L24 -24 L50 -48 L44 4 Q0 12 -44 4 Z", SUN)
                + circle(-50, -50, 7, CORAL, "o4") + circle(0, -64, 8, SKY, "o4") + circle(50, -50, 7, CORAL, "o4")
                + circle(0, -14, 7, CORAL, "o3"), "translate(0 -6) scale(0.72)")
    if key == "tophat":         # Hat7: a tall top hat with a ribbon
        return (path("M-34 -4 L-30 -98 Q0 -104 30 -98 L34 -4 Z", "#4C4A66") + stroke("M-33 -20 H33", CORAL, 12)
                + path("M-34 -4 L-30 -98 Q0 -104 30 -98 L34 -4 Z", "none") + ellipse(0, -2, 58, 10, "#4C4A66"))
    if key == "bonnet":         # Hat8: a sun bonnet with a flower
        return (path("M-70 6 Q-64 -48 0 -52 Q64 -48 70 6 Q0 -4 -70 6 Z", SUN) + path("M-46 -8 Q0 -18 46 -8", "none", "",
                ' stroke="%s" stroke-width="8"' % CORAL) + circle(30, -28, 9, WHITE, "o3") + circle(30, -28, 4, CORAL, ""))
    if key == "cowboy":         # Hat9: a cowboy hat
        return (path("M-32 -4 Q-36 -56 -16 -58 Q0 -46 16 -58 Q36 -56 32 -4 Z", WOOD)
                + path("M-76 -16 Q-70 8 0 8 Q70 8 76 -16 Q60 -4 0 -6 Q-60 -4 -76 -16 Z", WOOD)
                + stroke("M-31 -14 Q0 -8 31 -14", DARK_WOOD, 7) + star(0, -12, 6, 2.6, SUN, ""))
    if key == "beanie":         # Hat10: a knitted beanie with a pompom
        return (path("M-52 0 Q-54 -64 0 -66 Q54 -64 52 0 Z", MINT) + path("M-56 6 Q0 -8 56 6 V-10 Q0 -24 -56 -10 Z", "#5BB487", "o4")
                + line("M-20 -24 Q-24 -44 -16 -58 M0 -26 V-62 M20 -24 Q24 -44 16 -58", "l3") + circle(0, -70, 14, WHITE, "o4"))
    if key == "surgical_green":  # ui/shoushushi Hat1: a green surgical cap
        return (path("M-58 6 Q-62 -50 0 -54 Q62 -50 58 6 Q0 -4 -58 6 Z", MINT) + stroke("M-56 -4 Q0 -14 56 -4", "#5BB487", 6)
                + line("M-30 -36 l4 4 M-6 -44 l4 4 M18 -38 l4 4", "l3"))
    if key == "surgical_blue":   # ui/shoushushi Hat2: a blue surgical cap with a tie
        return (path("M-58 6 Q-62 -50 0 -54 Q62 -50 58 6 Q0 -4 -58 6 Z", SKY) + stroke("M-56 -4 Q0 -14 56 -4", BLUE, 6)
                + path("M52 -2 l16 8 l-4 10 Z M52 -2 l20 -4 l-2 10 Z", BLUE, "o3"))
    if key == "mirror":          # ui/yake GlassHat: a head mirror on a band
        return (path("M-58 4 Q-58 -22 0 -24 Q58 -22 58 4 Q0 -8 -58 4 Z", STEEL, "o4") + path("M-58 4 Q0 -8 58 4", "none", "o6")
                + line("M0 -20 V-34", "l4") + circle(0, -52, 22, "#E6F4FB", "o6") + circle(0, -52, 6, OUTLINE, "")
                + path("M-12 -64 Q-6 -70 2 -70", "none", "", ' stroke="%s" stroke-width="4" stroke-linecap="round"' % WHITE))
    if key == "bandage":         # ui/f4 BengDai: a head bandage with a little knot
        return (path("M-60 4 Q-62 -46 0 -50 Q62 -46 60 4 Q0 -6 -60 4 Z", WHITE)
                + line("M-58 -14 Q0 -26 58 -14 M-52 -32 Q0 -42 52 -32", "l3")
                + path("M52 -10 l20 -12 l2 12 Z M52 -10 l18 10 l-10 8 Z", WHITE, "o3") + circle(52, -10, 6, WHITE, "o3")
                + path("M-22 -30 h10 v-6 h6 v6 h10 v6 h-10 v6 h-6 v-6 h-10 Z", CORAL, ""))
    raise ValueError(key)


def glasses_art(k):
    """Glasses centred on the bridge, lenses at x = ±40."""
    if k == 1:   # round red
        lens = lambda x: circle(x, 0, 23, "#DDF3FD", "o6", ' fill-opacity="0.5" stroke="%s"' % CORAL)
        return (line("M-63 -6 L-78 -12 M63 -6 L78 -12", "l4") + stroke("M-18 -2 Q0 -10 18 -2", CORAL, 6) + lens(-40) + lens(40)
                + stroke("M-52 -10 Q-46 -16 -38 -16 M28 -10 Q34 -16 42 -16", WHITE, 3.5))
    if k == 2:   # yellow stars
        return (stroke("M-14 -2 Q0 -8 14 -2", SUN, 6) + star(-40, 2, 31, 17, SUN, "o4") + star(40, 2, 31, 17, SUN, "o4")
                + dot(-40, 2, 13, "#DDF3FD", ' opacity="0.8"') + dot(40, 2, 13, "#DDF3FD", ' opacity="0.8"'))
    if k == 3:   # blue square
        return (line("M-64 -8 L-80 -12 M64 -8 L80 -12", "l4") + stroke("M-16 -4 H16", BLUE, 6)
                + path("M-64 -18 Q-64 -22 -60 -22 H-20 Q-16 -22 -16 -18 V14 Q-16 20 -22 20 H-58 Q-64 20 -64 14 Z", "#DDF3FD", "o6",
                       ' fill-opacity="0.5" stroke="%s"' % BLUE)
                + path("M16 -18 Q16 -22 20 -22 H60 Q64 -22 64 -18 V14 Q64 20 58 20 H22 Q16 20 16 14 Z", "#DDF3FD", "o6",
                       ' fill-opacity="0.5" stroke="%s"' % BLUE))
    if k == 4:   # sunglasses
        return (line("M-64 -8 L-80 -12 M64 -8 L80 -12", "l4") + stroke("M-18 -6 Q0 -12 18 -6", OUTLINE, 6)
                + path("M-66 -14 H-16 Q-14 18 -40 20 Q-66 18 -66 -14 Z", "#3A3F52", "o4")
                + path("M16 -14 H66 Q66 18 40 20 Q14 18 16 -14 Z", "#3A3F52", "o4")
                + stroke("M-56 -6 L-48 -6 M26 -6 L34 -6", WHITE, 4))
    if k == 5:   # pink hearts
        return (stroke("M-16 -2 Q0 -8 16 -2", PINK, 6) + heart(-40, 2, 2.4, PINK, "o4") + heart(40, 2, 2.4, PINK, "o4")
                + heart(-40, 2, 1.5, "#FFE3EE", "") + heart(40, 2, 1.5, "#FFE3EE", ""))
    raise ValueError(k)


MASK_STYLES = {   # mask picture number: (colour, pleat colour)
    1: ("#8FD0F7", "#5FB2E6"),   # the outpatient clinic's blue mask
    2: (WHITE, "#D6E4EC"),       # the outpatient clinic's white mask
    3: (MINT, "#5BB487"),        # the operating room's green mask
    4: ("#B8E6E0", "#7CC7BD"),   # the operating room's teal mask
}


def mask_art(k):
    """A face mask centred on the origin, about 96 wide."""
    c, pleat = MASK_STYLES[k]
    out = line("M-44 -14 Q-62 -14 -60 4 Q-58 16 -44 14 M44 -14 Q62 -14 60 4 Q58 16 44 14", "l3")
    out += stroke("M-44 -14 Q-62 -14 -60 4 Q-58 16 -44 14 M44 -14 Q62 -14 60 4 Q58 16 44 14", WHITE, 1.5)
    out += path("M-46 -18 Q0 -30 46 -18 Q50 4 40 18 Q0 34 -40 18 Q-50 4 -46 -18 Z", c, "o4")
    out += stroke("M-40 -8 Q0 -18 40 -8 M-40 4 Q0 -4 40 4", pleat, 4)
    if k in (3, 4):
        out += stroke("M-16 -24 Q0 -28 16 -24", STEEL, 4)
    return out


BRACES = {   # kind: bracket colour
    1: STEEL, 2: PINK, 3: SKY, 4: MINT, 5: SUN, 6: LILAC,
}


def braces_worn(k):
    """The braces on the grin: a row of teeth with brackets on a wire, about 38 wide."""
    c = BRACES[k]
    out = stroke("M-17 -1 Q0 -4 17 -1", STEEL, 2.5)
    for i, x in enumerate((-13, -4.5, 4.5, 13)):
        col = c if k != 5 else (CORAL, SUN, MINT, SKY)[i]
        out += path("M%s -4 h6 v6 h-6 Z" % n(x - 3), col, "", ' stroke="%s" stroke-width="1.2"' % OUTLINE)
    return out


def braces_item(k):
    """Braces as an item: a row of teeth on a pink gum arch, standing on the origin."""
    c = BRACES[k]
    out = path("M-34 0 Q-38 -36 0 -38 Q38 -36 34 0 Q24 4 22 -6 Q18 -24 0 -24 Q-18 -24 -22 -6 Q-24 4 -34 0 Z", "#FF9FB0", "o4")
    teeth = [(-26, -10), (-20, -22), (-9, -29), (3, -30), (14, -26), (23, -16)]
    for x, y in teeth:
        out += path("M%s %s h12 v10 q0 5 -6 5 q-6 0 -6 -5 Z" % (n(x - 1), n(y - 4)), WHITE, "o3")
    out += stroke("M-22 -5 Q-18 -22 -4 -25 Q14 -25 25 -12", STEEL, 2.5)
    for i, (x, y) in enumerate(teeth):
        col = c if k != 5 else (CORAL, SUN, MINT, SKY, LILAC, PINK)[i]
        out += path("M%s %s h6 v6 h-6 Z" % (n(x + 2), n(y - 1)), col, "", ' stroke="%s" stroke-width="1.5"' % OUTLINE)
    return out


# ---------------------------------------------------------------- per-character placements of worn things

def mask_place(L):
    """Where a mask sits on character N (x, y, scale), in character coordinates."""
    mx, my = L.mouth
    special = {6: (-3, -106, 0.82), 8: (2, -262, 0.9), 9: (1, -104, 0.88), 10: (-4, -102, 0.95), 13: (0, -108, 1.05),
               5: (1, -110, 0.85)}
    return special.get(L.n, (mx, my - 12, 0.85))


MASK_HOLDER = (0, -120)
BRACES_HOLDER = (0, -160)   # kept braces come back at the holder's y + 160: at the feet
FACE_POS = (0, 0)
HAT_ART = {6: "cap_red", 7: "bow", 8: "cap_blue", 9: "nurse", 10: "party", 11: "crown", 13: "tophat", 14: "bonnet",
           15: "cowboy", 16: "beanie", 5: "surgical_green", 4: "surgical_blue", 21: "mirror", 24: "bandage"}
HAT_CLASS = {6: ("ui.hats", "Hat1"), 7: ("ui.hats", "Hat2"), 8: ("ui.hats", "Hat3"), 9: ("ui.hats", "Hat4"),
             10: ("ui.hats", "Hat5"), 11: ("ui.hats", "Hat6"), 13: ("ui.hats", "Hat7"), 14: ("ui.hats", "Hat8"),
             15: ("ui.hats", "Hat9"), 16: ("ui.hats", "Hat10"), 5: ("ui.shoushushi", "Hat1"),
             4: ("ui.shoushushi", "Hat2"), 21: ("ui.yake", "GlassHat"), 24: ("ui.f4", "BengDai")}
VIRUS_POS = (1, -232)
NEED_BUBBLE_POS = (96, -226)
EAT_ANI_POS = (1, -231)
HEAD_TOP = {1: (1, -222), 2: (1, -222), 3: (1, -222), 4: (1, -222), 5: (1, -210), 6: (-3, -160), 7: (-3, -220),
            8: (0, -349), 9: (-2, -177), 10: (-4, -210), 11: (-4, -210), 12: (-4, -210), 13: (-4, -210)}
HAT_PLACE = {1: (2, -196, 0, 1), 2: (2, -196, 0, 1), 3: (2, -196, 0, 1), 4: (2, -196, 0, 1), 5: (0, -175, 0, 1),
             6: (4, -132, 32, 0.77), 7: (0, -192, 0, 0.87), 8: (0.6, -328, 0, 0.768), 9: (-1, -156, 0, 0.823),
             10: (3, -182, 0, 1), 11: (3, -182, 0, 1), 12: (3, -192, 0, 1), 13: (3, -196, 0, 1)}

# Classes the artwork links (each registered by the game).
LINKED = ({"ui.base.SmallPerson", "ui.base.RedEye", "ui.base.EatMouth", "ui.clothesstore.Cloth"}
          | {"%s.%s" % pc for pc in HAT_CLASS.values()}
          | {"ui.yake.Glass%d" % k for k in range(1, 6)} | {"ui.yake.JiaYa%d" % k for k in range(1, 7)}
          | {"ui.menzhen.KouZhao1", "ui.menzhen.KouZhao2", "ui.shoushushi.KouZhao1", "ui.shoushushi.KouZhao2"})


def cls_attr(qualified):
    return ' data-class="%s"' % qualified if qualified in LINKED else ""


def hat_symbol_id(frame):
    pkg, name = HAT_CLASS[frame]
    return "%s.%s" % (pkg, name)


def tx(p):
    return "translate(%s %s)" % (n(p[0]), n(p[1]))


def untx(p):
    return "translate(%s %s)" % (n(-p[0]), n(-p[1]))


def per_person(name, content, pos=(0, 0), frames=13, stops="all", extra=""):
    """A clip named `name` at `pos` with one frame per character; content(N) is drawn
    in character coordinates."""
    out = '<g data-name="%s" data-frames="%d" data-stops="%s" transform="%s"%s>' % (name, frames, stops, tx(pos), extra)
    for N in range(1, frames + 1):
        c = content(N)
        if c:
            out += '<g %s transform="%s">%s</g>' % (frames_attr(N), untx(pos), c)
    return out + "</g>"


def person_symbol():
    L = LOOKS
    parts = []
    # body: tail, legs, torso, arms (registration points at the pivots)
    body = '<g data-name="body" transform="%s">' % tx(BODY_POS)
    for name, pos, fn in (("tail", TAIL_POS, lambda N: tail(L[N])),
                          ("leftLeg", LEFT_HIP, lambda N: leg(L[N], "left")),
                          ("rightLeg", RIGHT_HIP, lambda N: leg(L[N], "right")),
                          ("body", BODY_POS, None),
                          ("leftArm", LEFT_SHOULDER, lambda N: arm(L[N], "left")),
                          ("rightArm", RIGHT_SHOULDER, lambda N: arm(L[N], "right"))):
        local = rel(pos, BODY_POS)
        out = '<g data-name="%s" data-frames="13" data-stops="all" transform="%s">' % (name, tx(local))
        for N in PEOPLE:
            if name == "body":
                c = group(torso(L[N]), untx(BODY_POS))
            else:
                c = fn(N)
            if c:
                out += '<g %s>%s</g>' % (frames_attr(N), c)
        body += out + "</g>"
    parts.append(body + "</g>")
    # clothes: legs, torso, sleeves
    clothes = '<g data-name="clothes" transform="%s">' % tx(BODY_POS)
    for name, pos, fn in (("leftLeg", LEFT_HIP, lambda g: garment_leg(g, "left")),
                          ("rightLeg", RIGHT_HIP, lambda g: garment_leg(g, "right")),
                          ("clothes", BODY_POS, None),
                          ("leftArm", LEFT_SHOULDER, lambda g: garment_sleeve(g, "left")),
                          ("rightArm", RIGHT_SHOULDER, lambda g: garment_sleeve(g, "right"))):
        local = rel(pos, BODY_POS)
        out = '<g data-name="%s" data-frames="%d" data-stops="all" transform="%s">' % (name, GARMENT_COUNT, tx(local))
        for g in range(1, GARMENT_COUNT + 1):
            c = group(garment_torso(g), untx(BODY_POS)) if name == "clothes" else fn(g)
            if c:
                out += '<g %s>%s</g>' % (frames_attr(g), c)
        clothes += out + "</g>"
    parts.append(clothes + "</g>")
    # faces
    for kind, name in (("normal", "normal"), ("happy", "happy"), ("talk", "talk"), ("sad", "sad"), ("sleep", "sleep")):
        parts.append(per_person(name, lambda N, kind=kind: face(L[N], kind) + red_eye_use(L[N])))
    parts.append(per_person("eat", lambda N: face(L[N], "eat") + eye_clip(L[N], 1) + eat_mouth_use(L[N]) + eye_clip(L[N], 2)
                            + red_eye_use(L[N])))
    parts.append('<circle data-name="eatAni" cx="0" cy="0" r="6" fill="%s" transform="%s"/>' % (CORAL, tx(EAT_ANI_POS)))
    # worn things
    parts.append(mask_holder())
    parts.append(per_person("jiaYaFace", lambda N: face(L[N], "grin") + red_eye_use(L[N]),
                            pos=BRACES_HOLDER))
    parts.append(braces_holder())
    parts.append(glasses_view())
    parts.append(hat_view())
    parts.append('<use href="#PersonVirus" data-name="virus" transform="%s"/>' % tx(VIRUS_POS))
    parts.append('<use href="#NeedBubble" data-name="needBubble" transform="%s"/>' % tx(NEED_BUBBLE_POS))
    return ('    <!-- A character: frame N of every part belongs to character N. -->\n'
            '    <symbol id="SmallPerson"%s>\n      %s\n    </symbol>\n' % (cls_attr("ui.base.SmallPerson"), "\n      ".join(parts)))


def red_eye_use(L):
    (lx, ly), (rx, ry) = L.eyes
    s = L.eye_r / 20.0
    return '<use href="#RedEye" transform="translate(%s %s) scale(%s %s)"/>' % (n((lx + rx) / 2), n(ly), n((rx - lx) / 80.0), n(s))


def eat_mouth_use(L):
    mx, my = L.mouth
    s = L.mouth_scale * (0.8 if L.mouth_style == "beak" else 1.0) * (1.5 if L.mouth_style == "wide" else 1.0)
    # Named per character: one name on every frame would make it one child, stacked where frame 1 puts it.
    return '<use href="#EatMouth" data-name="mouth%d" transform="translate(%s %s) scale(%s)"/>' % (L.n, n(mx), n(my), n(s))


def mask_holder():
    out = '<g data-name="kouZhao" data-frames="13" data-stops="all" transform="%s">' % tx(MASK_HOLDER)
    for N in PEOPLE:
        x, y, s = mask_place(LOOKS[N])
        out += '<g %s>%s</g>' % (frames_attr(N), mask_clip(x - MASK_HOLDER[0], y - MASK_HOLDER[1], s))
    return out + "</g>"


def mask_clip(x, y, s):
    out = '<g data-frames="%d" data-stops="all" transform="translate(%s %s) scale(%s)">' % (MASK_FRAMES, n(x), n(y), n(s))
    for k in range(1, MASK_FRAMES):
        out += '<g %s>%s</g>' % (frames_attr(k), mask_art(k))
    return out + "</g>"


def braces_holder():
    out = '<g data-name="jiaYa" data-frames="13" data-stops="all" transform="%s">' % tx(BRACES_HOLDER)
    for N in PEOPLE:
        x, y, s = grin_place(LOOKS[N])
        out += '<g %s><use href="#PersonBraces" transform="translate(%s %s) scale(%s)"/></g>' % (
            frames_attr(N), n(x - BRACES_HOLDER[0]), n(y - BRACES_HOLDER[1]), n(s))
    return out + "</g>"


def glasses_view():
    out = '<g data-name="glasses" data-frames="%d" data-stops="all">' % GLASS_FRAMES
    for k in range(1, GLASS_FRAMES):
        out += '<g %s>%s</g>' % (frames_attr(k), glasses_art(k))
    return out + "</g>"


def hat_view():
    out = '<g data-name="hat" data-frames="%d" data-stops="all">' % HAT_FRAMES
    for f in range(1, HAT_FRAMES):
        if f in HAT_CLASS:
            out += '<use %s href="#%s"/>' % (frames_attr(f), hat_symbol_id(f))
    return out + "</g>"


def parts_file():
    """Red eyes, the eating mouth, the braces picture, the germ overlay and the need bubble."""
    red = ('    <!-- Red patches over the eyes; shown while the eyes are red, each fades when treated. -->\n'
           '    <symbol id="RedEye"%s>\n'
           '      <g data-name="left" transform="translate(-40 0)">%s</g>\n'
           '      <g data-name="right" transform="translate(40 0)">%s</g>\n'
           '    </symbol>\n' % (cls_attr("ui.base.RedEye"), red_patch(), red_patch()))
    # The mouth: frame 1 waits (opening), frame 2 chews.
    opening = '    <symbol id="EatMouthOpen" data-frames="6" data-stops="all">\n'
    for f in range(1, 7):
        opening += '      <g %s>%s</g>\n' % (frames_attr(f), open_mouth(f / 6.0))
    opening += '    </symbol>\n'
    chew = '    <symbol id="EatMouthChew" data-frames="24" data-stops="all">\n'
    for f in range(1, 25):
        t = (f - 1) / 24.0
        o = 0.15 + 0.85 * abs(math.cos(t * math.pi * 3))
        chew += '      <g %s>%s</g>\n' % (frames_attr(f), open_mouth(o, chewing=True, crumbs=f <= 12))
    chew += '    </symbol>\n'
    mouth = ('    <!-- The eating mouth: frame 1 opens and waits, frame 2 chews. -->\n'
             '    <symbol id="EatMouth"%s data-frames="2" data-stops="all">\n'
             '      <use %s href="#EatMouthOpen"/>\n'
             '      <use %s href="#EatMouthChew"/>\n'
             '    </symbol>\n' % (cls_attr("ui.base.EatMouth"), frames_attr(1), frames_attr(2))) + opening + chew
    braces = '    <!-- Braces as worn on the grin, one frame per kind. -->\n'
    braces += '    <symbol id="PersonBraces" data-frames="%d" data-stops="all">\n' % BRACES_KINDS
    for k in range(1, BRACES_KINDS + 1):
        braces += '      <g %s>%s</g>\n' % (frames_attr(k), braces_worn(k))
    braces += '    </symbol>\n'
    virus = virus_overlay()
    bubble = ('    <!-- A thought bubble asking for eye drops. -->\n'
              '    <symbol id="NeedBubble">%s</symbol>\n' % need_bubble())
    return red + mouth + braces + virus + bubble


def red_patch():
    return (dot(0, 0, 22, "url(#redEyeGlow)")
            + stroke("M-19 -6 Q-13 -4 -10 -8 M-20 6 Q-14 4 -11 8 M19 -6 Q13 -4 10 -8 M20 6 Q14 4 11 8 M-6 -19 Q-4 -13 -8 -11 M6 19 Q4 13 8 11",
                     "#D9363E", 2.5))


def open_mouth(o, chewing=False, crumbs=False):
    """A round mouth opened by o (0 shut .. 1 wide open), centred on the origin."""
    h = 2 + 15 * o
    out = ""
    if o < 0.2:
        out += line("M-12 -2 Q0 6 12 -2", "l4")
    else:
        out += path("M-13 -4 Q0 -7 13 -4 Q14 %s 0 %s Q-14 %s -13 -4 Z" % (n(h - 2), n(h + 2), n(h - 2)), MOUTH, "o4")
        if o > 0.45:
            out += ellipse(0, h * 0.55, 7, h * 0.28, TONGUE, "")
    if chewing:
        out += ellipse(-17, -4, 6, 5, BLUSH, "", extra=' opacity="0.7"') + ellipse(17, -4, 6, 5, BLUSH, "", extra=' opacity="0.7"')
    if crumbs:
        out += dot(-18, 10, 2.2, "#E0A060") + dot(16, 12, 2.5, "#E0A060")
    return out


GERMS = {   # germ kind: (colour, shape)
    1: ("#8FD16A", "spiky"), 2: ("#B49CF2", "bumpy"), 3: ("#FF9F43", "horns"), 4: ("#6EC6F5", "blob"), 5: ("#FF8FB5", "star"),
}


def germ(k, s=1.0):
    c, shape = GERMS[k]
    out = ""
    if shape == "spiky":
        for i in range(8):
            a = i * math.pi / 4
            out += limb(17 * math.cos(a), 17 * math.sin(a), 24 * math.cos(a), 24 * math.sin(a), c, 3)
        out += circle(0, 0, 18, c, "o4")
    elif shape == "bumpy":
        for i in range(6):
            a = i * math.pi / 3 + 0.3
            out += circle(16 * math.cos(a), 16 * math.sin(a), 8, c, "o4")
        out += circle(0, 0, 17, c, "")
    elif shape == "horns":
        out += path("M-14 -10 L-18 -28 L-4 -16 Z M14 -10 L18 -28 L4 -16 Z", c, "o3") + ellipse(0, 0, 20, 17, c, "o4")
    elif shape == "blob":
        out += path("M-20 6 Q-24 -18 -4 -20 Q18 -24 20 -4 Q24 16 4 18 Q-18 22 -20 6 Z", c, "o4")
        out += path("M-2 -20 Q2 -30 8 -28", "none", "l3") + dot(8, -28, 3, c)
    else:
        out += star(0, 0, 24, 14, c, "o4", 6)
    # a dizzy face
    out += line("M-10 -6 l6 6 M-4 -6 l-6 6 M4 -6 l6 6 M10 -6 l-6 6", "l3")
    out += line("M-6 8 Q-3 5 0 8 Q3 11 6 8", "l3")
    return group(out, "scale(%s)" % n(s)) if s != 1 else out


def virus_overlay():
    """Dizzy germs circling over the head while ill."""
    frames = 24
    bob = '    <!-- Germs bobbing, one clip per kind. -->\n'
    for k in GERMS:
        bob += '    <symbol id="PersonGerm%d" data-frames="12">\n' % k
        for f in range(1, 13):
            y = -4 * math.sin(2 * math.pi * (f - 1) / 12)
            r = 8 * math.sin(2 * math.pi * (f - 1) / 12)
            bob += '      <g %s transform="translate(0 %s) rotate(%s)">%s</g>\n' % (frames_attr(f), n(y), n(r), germ(k, 0.8))
        bob += '    </symbol>\n'
    kinds = '<g data-name="virus" data-frames="5" data-stops="all" transform="translate(34 -26)">'
    for k in GERMS:
        kinds += '<use %s href="#PersonGerm%d"/>' % (frames_attr(k), k)
    kinds += "</g>"
    out = '    <!-- The germ overlay: a dizzy ring of stars and the germ that was swallowed. -->\n'
    out += '    <symbol id="PersonVirus" data-frames="%d">\n' % frames
    out += '      %s\n' % kinds
    for f in range(1, frames + 1):
        a0 = 2 * math.pi * (f - 1) / frames
        stars = ""
        for i in range(3):
            a = a0 + i * 2 * math.pi / 3
            x, y = 40 * math.cos(a), -4 + 10 * math.sin(a)
            stars += star(x, y, 9, 4, SUN, "o3", rot=math.degrees(a) * 0.5)
        out += '      <g %s>%s%s</g>\n' % (frames_attr(f), ellipse(0, -4, 40, 10, "none", "", extra=' stroke="%s" stroke-width="3" '
                                                                                  'stroke-dasharray="6 8" opacity="0.6"' % SUN), stars)
    out += '    </symbol>\n'
    return bob + out


def need_bubble():
    out = circle(-46, 4, 6, WHITE, "o3") + circle(-34, -10, 9, WHITE, "o3")
    out += path("M-20 -44 Q-30 -76 2 -80 Q20 -100 44 -84 Q72 -84 68 -56 Q80 -30 56 -20 Q40 -4 16 -14 Q-14 -4 -20 -24 "
                "Q-36 -30 -20 -44 Z", WHITE, "o4")
    # a red eye and a falling drop
    out += ellipse(22, -46, 26, 17, "#FFD3D3", "o4") + dot(22, -46, 10, OUTLINE) + dot(26, -50, 3.5, WHITE)
    out += stroke("M-2 -50 Q4 -48 6 -52 M-2 -40 Q4 -42 6 -38 M46 -50 Q40 -48 38 -52", "#D9363E", 2.5)
    out += path("M48 -88 Q54 -78 54 -74 A6 6 0 1 1 42 -74 Q42 -78 48 -88 Z", SKY, "o3")
    return out


# ---------------------------------------------------------------- the wearable items

def item_symbol(sid, qualified, comment, content):
    return '    <!-- %s -->\n    <symbol id="%s"%s>%s</symbol>\n' % (comment, sid, cls_attr(qualified), content)


def hats_files():
    files = {}
    names = {6: "a red cap with a white cross", 7: "a pink beret with a bow", 8: "a blue baseball cap",
             9: "a nurse's cap", 10: "a party hat", 11: "a golden crown", 13: "a top hat", 14: "a sun bonnet",
             15: "a cowboy hat", 16: "a knitted beanie", 5: "a green surgical cap", 4: "a blue surgical cap",
             21: "a head mirror on a band", 24: "a head bandage"}
    for f in sorted(HAT_CLASS):
        pkg, cls = HAT_CLASS[f]
        sid = hat_symbol_id(f)
        files.setdefault(pkg, []).append(item_symbol(sid, sid, "%s (%s): %s; worn as hat frame %d." % (cls, pkg, names[f], f),
                                                     hat_art(HAT_ART[f])))
    return files


def glasses_masks_braces():
    files = {}
    gnames = {1: "round red glasses", 2: "star glasses", 3: "square blue glasses", 4: "sunglasses", 5: "heart glasses"}
    for k in range(1, 6):
        files.setdefault("ui.yake", []).append(item_symbol("ui.yake.Glass%d" % k, "ui.yake.Glass%d" % k,
                                                           "Glass%d: %s; glasses frame %d." % (k, gnames[k], k), glasses_art(k)))
    for k in range(1, 7):
        files.setdefault("ui.yake", []).append(item_symbol("ui.yake.JiaYa%d" % k, "ui.yake.JiaYa%d" % k,
                                                           "JiaYa%d: braces, kind %d." % (k, k),
                                                           group(braces_item(k), "scale(1.6)")))
    # mask classes and the mask picture they select
    for pkg, cls, pic in (("ui.menzhen", "KouZhao1", 2), ("ui.menzhen", "KouZhao2", 1),
                          ("ui.shoushushi", "KouZhao1", 4), ("ui.shoushushi", "KouZhao2", 3)):
        q = "%s.%s" % (pkg, cls)
        files.setdefault(pkg, []).append(item_symbol(q, q, "%s (%s): a face mask; mask frame %d." % (cls, pkg, pic), mask_art(pic)))
    return files


def cloth_file():
    exp = '    <!-- A garment spread out, one frame per garment. -->\n'
    exp += '    <symbol id="Cloth_Expanded" data-frames="%d" data-stops="all">\n' % GARMENT_COUNT
    fol = '    <!-- A garment folded, one frame per garment. -->\n'
    fol += '    <symbol id="Cloth_Folded" data-frames="%d" data-stops="all">\n' % GARMENT_COUNT
    for g in range(1, GARMENT_COUNT + 1):
        exp += '      <g %s>%s</g>\n' % (frames_attr(g), garment_expanded(g))
        fol += '      <g %s>%s</g>\n' % (frames_attr(g), garment_folded(g))
    exp += '    </symbol>\n'
    fol += '    </symbol>\n'
    body = exp + fol
    if "ui.clothesstore.Cloth" in LINKED:
        body += ('    <!-- A garment as an item; its class adds the two views. -->\n'
                 '    <symbol id="ui.clothesstore.Cloth" data-class="ui.clothesstore.Cloth" data-frames="%d" data-stops="all"/>\n'
                 % GARMENT_COUNT)
    return body


PERSON_DEFS = """    <clipPath id="torsoClip"><path d="%s"/></clipPath>
    <radialGradient id="redEyeGlow">
      <stop offset="0" stop-color="#FF4D4D" stop-opacity="0.55"/>
      <stop offset="0.7" stop-color="#FF3B3B" stop-opacity="0.45"/>
      <stop offset="1" stop-color="#FF3B3B" stop-opacity="0"/>
    </radialGradient>""" % TORSO


def write(rel_path, comment, body, defs=""):
    write_svg(os.path.join(ART, rel_path), comment, "tools/art/characters.py", STYLE, body, defs)


def write_all():
    write("ui/base/SmallPerson.svg", "The thirteen characters on one skeleton.", person_symbol(), PERSON_DEFS)
    write("ui/base/PersonParts.svg", "Parts of the characters: red eyes, the eating mouth, worn braces, the germ overlay, "
          "the need bubble.", parts_file(), PERSON_DEFS)
    write("ui/clothesstore/Cloth.svg", "Garments as items: spread out and folded.", cloth_file())
    folders = {"ui.hats": "ui/hats/Hats.svg", "ui.shoushushi": "ui/shoushushi/wearables.svg",
               "ui.yake": "ui/yake/wearables.svg", "ui.f4": "ui/f4/wearables.svg", "ui.menzhen": "ui/menzhen/wearables.svg"}
    merged = {}
    for d in (hats_files(), glasses_masks_braces()):
        for k, v in d.items():
            merged.setdefault(k, []).extend(v)
    for pkg, symbols in merged.items():
        write(folders[pkg], "Wearables of %s." % pkg.replace(".", "/"), "".join(symbols))


# ---------------------------------------------------------------- a flattened preview

def assembled(N, kind="normal", cloth=None, hat=None, glasses=None, mask=None, braces=None, red=False, ill=False,
              bubble=False):
    """Character N as drawn with everything at rest, as one picture."""
    L = LOOKS[N]
    g = cloth or N + 5
    out = group(tail(L), tx(TAIL_POS))
    out += group(leg(L, "left"), tx(LEFT_HIP)) + group(leg(L, "right"), tx(RIGHT_HIP))
    out += torso(L)
    out += group(arm(L, "left"), tx(LEFT_SHOULDER)) + group(arm(L, "right"), tx(RIGHT_SHOULDER))
    out += group(garment_leg(g, "left"), tx(LEFT_HIP)) + group(garment_leg(g, "right"), tx(RIGHT_HIP))
    out += garment_torso(g)
    out += group(garment_sleeve(g, "left"), tx(LEFT_SHOULDER)) + group(garment_sleeve(g, "right"), tx(RIGHT_SHOULDER))
    if braces:
        out += face(L, "grin")
        x, y, s = grin_place(L)
        out += group(braces_worn(braces), "translate(%s %s) scale(%s)" % (n(x), n(y), n(s)))
    elif kind == "eat":
        out += face(L, "eat") + eye_clip(L, 1, True) + eye_clip(L, 2, True)
        mx, my = L.mouth
        s = L.mouth_scale * (0.8 if L.mouth_style == "beak" else 1.0) * (1.5 if L.mouth_style == "wide" else 1.0)
        out += group(open_mouth(1.0), "translate(%s %s) scale(%s)" % (n(mx), n(my), n(s)))
    else:
        out += face(L, kind)
    if red:
        (lx, ly), (rx, ry) = L.eyes
        out += group(group(red_patch(), "translate(-40 0)") + group(red_patch(), "translate(40 0)"),
                     "translate(%s %s) scale(%s %s)" % (n((lx + rx) / 2), n(ly), n((rx - lx) / 80.0), n(L.eye_r / 20.0)))
    if mask:
        x, y, s = mask_place(L)
        out += group(mask_art(mask), "translate(%s %s) scale(%s)" % (n(x), n(y), n(s)))
    if glasses:
        out += group(glasses_art(glasses), tx(L.glasses))
    if hat is None:
        hat = N + 5 if N + 5 in HAT_ART else 0
    if hat:
        x, y, r, s = HAT_PLACE[N]
        out += group(hat_art(HAT_ART[hat]), "translate(%s %s) rotate(%s) scale(%s)" % (n(x), n(y), n(r), n(s)))
    if ill:
        out += group(group(germ(1 + N % 5, 0.8), "translate(34 -26)") + star(-40, -4, 9, 4, SUN) + star(20, 4, 9, 4, SUN)
                     + star(30, -12, 9, 4, SUN), tx(VIRUS_POS if N != 8 else (4.4, -350)))
    if bubble:
        out += group(need_bubble(), tx(NEED_BUBBLE_POS))
    return out


def write_preview(folder):
    global ART
    shutil.rmtree(folder, ignore_errors=True)
    shutil.copytree(os.path.join(ART), os.path.join(folder, "art"))
    body = ""
    looks = [("normal", {}), ("happy", {}), ("talk", {}), ("sad", {"ill": True}), ("sleep", {"hat": 0}), ("eat", {}),
             ("normal", {"braces": 1}), ("normal", {"red": True, "bubble": True, "hat": 0}),
             ("normal", {"glasses": 1, "mask": 1}), ("happy", {"glasses": 4, "hat": 11, "cloth": 1}),
             ("normal", {"glasses": 5, "hat": 24, "cloth": 2, "mask": 3}), ("talk", {"glasses": 2, "hat": 21, "cloth": 3}),
             ("normal", {"glasses": 3, "hat": 5, "cloth": 4, "mask": 4})]
    for N in PEOPLE:
        body += '    <symbol id="Preview%02d" data-frames="%d" data-stops="all">\n' % (N, len(looks))
        for i, (kind, kw) in enumerate(looks):
            body += '      <g %s>%s</g>\n' % (frames_attr(i + 1), assembled(N, kind, **kw))
        body += '    </symbol>\n'
    g = '    <symbol id="PreviewGarments" data-frames="%d">\n' % GARMENT_COUNT
    for k in range(1, GARMENT_COUNT + 1):
        g += '      <g %s>%s</g>\n' % (frames_attr(k), assembled(1 + (k % 13), "normal", cloth=k, hat=0))
    g += '    </symbol>\n'
    keep = ART
    ART = os.path.join(folder, "art")
    write("preview/preview.svg", "Preview.", body + g, PERSON_DEFS)
    ART = keep


if __name__ == "__main__":
    write_all()
    if len(sys.argv) == 3 and sys.argv[1] == "--preview":
        write_preview(sys.argv[2])
