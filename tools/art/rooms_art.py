#!/usr/bin/env python3
"""Writes the artwork of the six rooms behind the floors' doors: each room
with its night layer and lamps, its coin, floor line and blocked areas, and
its furniture and machines as their own symbols with the parts their classes
reach by name.

Rooms repeat cabinets, shelves, beds, machines and chairs with small changes,
so they are written here from a few shapes. The drawing helpers are the
floors' (tools/art/floors_art.py). Run from anywhere:

    python3 tools/art/rooms_art.py

A room is drawn from x 0 to its width with its background reaching 400 px
into each margin; the floor base shifts it right by 400 when it first
reaches the stage. Pieces are drawn round their floor-contact point.
"""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import floors_art as fa  # noqa: E402
import shelves_art  # noqa: E402
from cabinets_art import FOOT  # noqa: E402
from operating_art import FOOT as OR_FOOT  # noqa: E402
from floors_art import (BLUE, C, CORAL, CREAM, DARK_WOOD, DOOR_SIGNS, E, GRASS, L, LILAC, MINT, OFF, ORANGE,  # noqa
                        OUTLINE, P, PEACH, PINK, R, SKY, STEEL, SUN, WHITE, WOOD, bin_symbol, book, bottle, cup,
                        flowers, frame, glow, group, icon, lamp_symbol, paper_sheet, pot_plant, shadow, symbol, text, tr,
                        use)

fa.GENERATOR = "tools/art/rooms_art.py"

H = 1080
WALL_BASE = 760
FLOOR_LINE = 980
BACK = 840    # floor-contact line of pieces against the wall
FRONT = 950   # of pieces standing in the room
MARGIN = 400

SCREEN = "#2E4A6B"


# ---------------------------------------------------------------- pictures on furniture

def sign(key, s=1.0):
    """The room pictures of the doors: MenZhen stethoscope, YaKe tooth and eye, MuYingShi bottle,
    ShouShuShi cross, BingFang bed, CanTing plate."""
    return group(None, C(0, 0, 56, WHITE, "o4") + DOOR_SIGNS[key](), transform=tr(0, 0, s))


def heart_line(x, y, w, color=MINT):
    return L("M%s %s h%s l14 -30 l16 56 l14 -40 l10 14 h%s" % (fa.fmt(x), fa.fmt(y), fa.fmt(w * 0.3), fa.fmt(w * 0.3)),
             color, 5)


def cross(x, y, s=20, color=CORAL):
    return R(x - s / 4, y - s, s / 2, s * 2, color, 3, None) + R(x - s, y - s / 4, s * 2, s / 2, color, 3, None)


# ---------------------------------------------------------------- shapes of furniture

def cabinet(w, h, color, doors=2, knob=OUTLINE, top=WOOD):
    """A closed cupboard standing on y 0."""
    out = shadow(0, 0, w / 2 + 16) + R(-w / 2, -h, w, h - 14, color, 18) + R(-w / 2 - 10, -h - 16, w + 20, 24, top, 10)
    dw = (w - 30) / doors
    for i in range(doors):
        x = -w / 2 + 15 + i * dw
        out += R(x + 4, -h + 20, dw - 8, h - 60, WHITE, 12, "o4", ' opacity="0.5"')
        kx = x + dw - 22 if i % 2 == 0 else x + 18
        out += C(kx, -h / 2, 8, knob, None)
    out += R(-w / 2 + 10, -16, 20, 16, DARK_WOOD, 4, None) + R(w / 2 - 30, -16, 20, 16, DARK_WOOD, 4, None)
    return out


def shelves(w, h, color, rows=3):
    """Open shelves; returns the drawing and the y of each shelf board."""
    out = shadow(0, 0, w / 2 + 16) + R(-w / 2, -h, w, h, color, 16) + R(-w / 2 + 16, -h + 16, w - 32, h - 32,
                                                                         "#FFF8EE", 10, "o4")
    ys = []
    for i in range(1, rows + 1):
        y = -h + 16 + (h - 32) * i / rows
        out += R(-w / 2 + 12, y - 8, w - 24, 14, color, 6, "o4")
        ys.append(y - 8)
    return out, ys


def counter(w, h, color, key):
    return (shadow(0, 0, w / 2 + 20) + R(-w / 2, -h, w, h, color, 20) + R(-w / 2 - 20, -h - 20, w + 40, 30, WOOD, 14) +
            R(-w / 2 + 30, -h + 40, w - 60, 30, WHITE, 12, "o4", ' opacity="0.6"') +
            group(None, sign(key, 0.9), transform=tr(0, -h / 2 + 10)))


def bed(w=420, color=SKY, head=True):
    out = (shadow(0, 0, w / 2 + 30) + R(-w / 2, -150, w, 40, STEEL, 16) +
           R(-w / 2 + 10, -110, 20, 90, STEEL, 8, "o4") + R(w / 2 - 30, -110, 20, 90, STEEL, 8, "o4") +
           C(-w / 2 + 20, -14, 14, OFF, "o4") + C(w / 2 - 20, -14, 14, OFF, "o4") +
           R(-w / 2 + 10, -190, w - 20, 50, WHITE, 20) + R(-w / 2 + 110, -196, w - 130, 58, color, 20) +
           E(-w / 2 + 60, -200, 50, 26, WHITE))
    if head:
        out += R(-w / 2 - 20, -330, 30, 330, STEEL, 12) + R(w / 2 - 10, -250, 30, 250, STEEL, 12)
    return out


def machine(w, h, color, screen=True):
    out = shadow(0, 0, w / 2 + 16) + R(-w / 2, -h, w, h - 10, color, 22)
    if screen:
        out += R(-w / 2 + 24, -h + 24, w - 48, h * 0.4, SCREEN, 14, "o4")
    for i in range(3):
        out += C(-w / 2 + 40 + i * 40, -h * 0.42, 12, [CORAL, SUN, MINT][i], "o3")
    return out


def chair(w=150, color=LILAC):
    return (shadow(0, 0, w / 2 + 10) + R(-w / 2, -230, 30, 150, color, 12) + R(-w / 2, -110, w, 34, color, 14) +
            R(-w / 2 + 6, -78, 16, 78, DARK_WOOD, 6, "o4") + R(w / 2 - 22, -78, 16, 78, DARK_WOOD, 6, "o4"))


def seated(drawing, top):
    """A chair drawn with its seat top at y `top` of the piece; its floor contact lies `top` + 110 below."""
    return group(None, drawing, transform=tr(0, top + 110))


def sink(w=240, color=WHITE, rise=25):
    """A sink on its cupboard: the tap `shuiGuan` (frame 2 running) and the water `water`, which shows through
    its mask `maskView`; the mask rests below the water and grows up over it as the water rises `rise` px."""
    water_y, mask_h = (-4, 5) if rise == 25 else (0, 7.5)
    water = (R(-w / 2 + 30, water_y, w - 60, rise, "#7FCFF5", 12, None, ' opacity="0.9"') +
             group("maskView", R(-w / 2, 0, w, mask_h, "#000000", 0, None), transform=tr(0, water_y + rise)))
    tap = L("M40 -190 V-250 Q40 -270 10 -270 V-240", STEEL, 12) + C(40, -262, 12, CORAL, "o4")
    stream = R(4, -240, 12, 56, "#9FDCF8", 6, None, ' opacity="0.85"')
    return (cabinet(w, 160, SKY, 2) + E(0, -176, w / 2 - 10, 26, color) + E(0, -180, w / 2 - 40, 14, "#CFEAF8", "o3") +
            group("water", water, transform=tr(0, -200 - water_y)) + two_state("shuiGuan", tap, tap + stream))


def table(w, h, color, top=-1):
    return (shadow(0, 0, w / 2 + 10) + R(-w / 2, -h, w, 30, color, 14) + R(-w / 2 + 20, -h + 30, 20, h - 30, DARK_WOOD,
                                                                           8, "o4") +
            R(w / 2 - 40, -h + 30, 20, h - 30, DARK_WOOD, 8, "o4"))


def monitor_screen(w=120, h=90):
    return R(-w / 2, -h / 2, w, h, SCREEN, 12, "o4")


# ---------------------------------------------------------------- pieces

PIECES = {}   # class -> symbol body and comment


def piece(cls, body, comment):
    # A piece drawn by a generator of its own is only placed here.
    if cls not in PIECES and cls not in fa.LIBRARY:
        PIECES[cls] = symbol(cls, body, cls, comment=comment)
    return cls


def two_state(name, off, on, transform=None):
    return group(name, frame(1, off) + frame(2, on), frames=2, stops="all", transform=transform)


def lamp(pkg, cls, kind, color):
    return lamp_symbol(pkg, cls, kind, color)


# --- shared by several rooms

def service_center(pkg, key, color, w=560, h=220, items=""):
    return piece("ui.%s.ServiceCenter" % pkg, counter(w, h, color, key) + items, (
        "The reception counter of %s: its staff sits behind it." % key))


def bin_(pkg, color):
    cls = "ui.%s.LaJiTong" % pkg
    if cls not in PIECES:
        PIECES[cls] = bin_symbol(cls, cls, color, "The rubbish bin of the room.")
    return cls


def plain(cls, body, comment):
    return piece(cls, body, comment)


# ---------------------------------------------------------------- rooms

ROOMS = {}


def background(width, wall, lower, floor, seam, trim, dots=True):
    x0, x1 = -MARGIN, width + MARGIN
    w = x1 - x0
    out = (R(x0, 0, w, WALL_BASE, wall, 0, None) + R(x0, 0, w, 60, trim, 0, None) +
           R(x0, 480, w, WALL_BASE - 480, lower, 0, None) + R(x0, 470, w, 16, WHITE, 0, None) +
           R(x0, WALL_BASE, w, H - WALL_BASE, floor, 0, None) + R(x0, WALL_BASE - 14, w, 22, trim, 0, None))
    for x in range(x0 + 100, x1, 200):
        out += L("M%d %d L%s %d" % (x, WALL_BASE + 8, fa.fmt(x + (x - width / 2) * 0.12), H), seam, 4)
    for y in (850, 950, 1050):
        out += L("M%d %d H%d" % (x0, y, x1), seam, 3)
    if dots:
        for x in range(x0 + 60, x1, 160):
            out += C(x, 110, 7, WHITE, None, ' opacity="0.7"')
    return out


def markers(width, blocked=()):
    points = "".join('      <circle data-name="p%d" transform="%s" r="12" fill="%s" opacity="0.6"/>\n'
                     % (i + 1, tr(x, y), CORAL) for i, (x, y) in enumerate(((0, FLOOR_LINE), (width, FLOOR_LINE))))
    line = group("line1", points, cls="ui.disableShapes.DisableLine")
    areas = "".join(group("area%d" % (i + 1), R(x, y, w, h, CORAL, 0, None, ' opacity="0.25"'),
                          cls="ui.disableShapes.%s" % kind)
                    for i, (kind, x, y, w, h) in enumerate([("Disable2Bottom", 0, 0, width, 90)] + list(blocked)))
    return group("areaViews", line + areas)


def room(pkg, view, dark, width, name, colors, walls, windows, lamps_, content, outside, lamps_at, blocked=()):
    body = (group("bg", background(width, *colors) + walls) + windows + lamps_ + outside +
            group("containerView", content) + markers(width, blocked))
    sid = "ui.%s.%s" % (pkg, view)
    out = symbol(sid, body, sid, comment="The %s: %d x 1080 drawn from x 0, its background reaching 400 px into each "
                                         "margin." % (name, width))
    did = "ui.%s.%s" % (pkg, dark)
    out += symbol(did, fa.patches(lamps_at), did, comment=(
        "The night layer of the %s: one light patch per lamp, named like the lamp." % name))
    return out


def at(cls, x, y, name, s=None):
    return use(cls, x, y, name, s)


def stand(cls, x, floor_y, name):
    """A piece of tools/art/shelves_art.py standing on `floor_y`."""
    return use(cls, x, floor_y - shelves_art.feet()[cls], name)


def window_row(xs, y=440):
    return "".join(use("floors.Window", x, y) for x in xs)


def item(cls, x, y, name, s=None):
    """An item of the catalogue where the library draws it, else nothing."""
    return use(cls, x, y, name, s) if cls in fa.LIBRARY.values() else ""


def items_on(classes, x0, dx, surface, lift=45):
    """Items of the catalogue standing in a row on a surface at y `surface` (they are drawn round their centres)."""
    return "".join(item(cls, x0 + i * dx, surface - lift, name) for i, (cls, name) in enumerate(classes))


def coin(name, x, y):
    return use("floors.Coin", x, y, name)


# ---------------------------------------------------------------- outpatient clinic

def menzhen():
    pkg = "menzhen"
    lamps_ = lamp(pkg, "Lamp1", "round", SKY)
    content = ""
    content += at(service_center(pkg, "MenZhen", SKY, 600, 230,
                                 group("pencil", R(-4, -60, 8, 60, SUN, 4, "o3"), transform=tr(-180, -230)) +
                                 group("note", paper_sheet(2), transform=tr(-100, -262, 0.6)) +
                                 group("books", book(CORAL) + group(None, book(MINT), transform=tr(26, 0)),
                                       transform=tr(150, -230))), 1400, BACK + 20, "serviceCenter")
    content += at(plain("ui.menzhen.Chair", seated(chair(160, SKY), 72), "The doctor's visitor chair: a character "
                                                                         "sits at (0, 86)."), 1900, FRONT - 182, "chair")
    for i, x in ((1, 250), (2, 2300)):
        content += stand("ui.menzhen.DC%d" % i, x + 6, BACK, "dc%d" % i)
    content += stand("ui.menzhen.MenZhenGui", 560, BACK, "menZhenGui")
    content += stand("ui.menzhen.GuiZi", 860, BACK, "guiZi")
    # The cabinets and wardrobes are drawn by tools/art/cabinets_art.py; the low cabinet hangs on the wall
    # between the window and the sign.
    content += at("ui.menzhen.YaoGui", 2600, BACK - FOOT["ui.menzhen.YaoGui"], "yaoGui")
    content += at("ui.menzhen.XiaoGuiZi", 810, 210, "xiaoGuiZi")
    for i, x in ((1, 3250), (2, 3550)):
        content += at("ui.menzhen.YiGui%d" % i, x, BACK - FOOT["ui.menzhen.YiGui"], "yiGui%d" % i)
    printer = (group("ani", "", transform=tr(-69, -17)) + shadow(0, 150, 120) +
               R(-110, 0, 220, 150, WHITE, 22) + R(-90, -10, 180, 26, STEEL, 12, "o4") +
               R(-80, 40, 110, 60, SCREEN, 10, "o4") + C(60, 60, 12, MINT, "o3") + C(60, 100, 12, CORAL, "o3") +
               R(-70, 120, 140, 14, OFF, 6, "o4"))
    content += at(plain("ui.menzhen.DaYinJi", printer, "The printer: a press prints a report that rises out of "
                                                         "`ani` at its top."), 2300, BACK - 150, "daYinJi")
    content += at(plain("ui.menzhen.ShuiCao", sink(), "The clinic's sink."), 2000, BACK, "shuiCao")
    content += at(plain("ui.menzhen.Tel", R(-50, -40, 100, 40, CORAL, 14) + R(-60, -70, 120, 30, CORAL, 14, "o4") +
                        C(0, -20, 12, WHITE, "o3"), "A telephone; a tap rings."), 1250, BACK - 250, "tel")
    content += at(plain("ui.menzhen.Dryer", R(-60, -90, 120, 90, WHITE, 20) + R(-30, 0, 60, 20, STEEL, 8, "o4") +
                        L("M-20 40 v30 M0 40 v40 M20 40 v30", SKY, 4), "A hand dryer; a tap blows."), 2000, 480,
                  "dryer")
    content += item("ui.menzhen.ZheDieLian", 2850, BACK, "zheDieLian")
    content += item("ui.menzhen.ReportPaper", 1520, BACK - 230, "reportPaper")
    walls = (R(1150, 150, 500, 150, WHITE, 30) + group(None, sign("MenZhen", 0.9), transform=tr(1250, 225)) +
             text(1470, 245, "+", 90, CORAL))
    lamps_at = [("lamp1", 1400, 130, 460)]
    return lamps_, room(pkg, "MenZhenStore", "MenZhenDark", 3800, "outpatient clinic",
                        ("#E4F3FB", "#CBE7F6", "#DDE8EE", "#C3D4DE", SKY), walls, window_row([300, 2900]),
                        use("ui.menzhen.Lamp1", 1400, 110, "lamp1"), content, "", lamps_at)


# ---------------------------------------------------------------- eye and dental clinic

def taps():
    """The bath's taps: their own symbols where they are drawn, else stand-ins."""
    if "ui.muyingshi.ShuiLongTou" in fa.LIBRARY:
        return (use("ui.muyingshi.ShuiLongTou", -160, -150, "shuiLongTou1", 0.6) +
                use("ui.muyingshi.ShuiLongTou2", 160, -150, "shuiLongTou2", 0.6))
    return (two_state("shuiLongTou1", L("M-150 -150 V-230 H-120", STEEL, 12), L("M-150 -150 V-230 H-120", STEEL, 12) +
                      L("M-120 -220 V-160", SKY, 6)) +
            two_state("shuiLongTou2", L("M150 -150 V-230 H120", STEEL, 12), L("M150 -150 V-230 H120", STEEL, 12) +
                      L("M120 -220 V-160", SKY, 6)))


def yake():
    pkg = "yake"
    content = ""
    content += at(service_center(pkg, "YaKe", MINT, 520, 210, group("penZai", pot_plant(), transform=tr(180, -210))
                                 if "ui.yake.PenZai" not in fa.LIBRARY.values() else
                                 use("ui.yake.PenZai", 180, -210, "penZai")), 2514, BACK + 30, "serviceCenter")
    chart = "".join(frame(i + 1, R(-110, -150, 220, 300, WHITE, 14, "o4") + "".join(
        text(0, -90 + r * 60, "E" * (r + 1 + i % 2), 60 - r * 12) for r in range(3))) for i in range(4))
    area = (R(-300, -420, 600, 420, "#E3F7EC", 20, "o4") + group("tuan", chart, frames=4, stops="all",
                                                                  transform=tr(-120, -250)) +
            group("pencil", R(-4, -80, 8, 80, SUN, 4, "o3"), transform=tr(120, -60)) +
            group("note", paper_sheet(), transform=tr(200, -60, 0.7)))
    content += at(plain("ui.yake.YanKeArea", area, "The eye-test corner: the chart `tuan` (4 frames), `pencil` and "
                                                   "`note`."), 1000, BACK - 60, "yanke")
    content += at(plain("ui.yake.Chair", seated(chair(200, MINT) + R(-100, -150, 200, 40, MINT, 16), 40),
                        "The eye-examination chair: a character sits at (0, 56)."), 1480, FRONT - 150, "chair")
    # The dentist's chair: the seat `chair` rides between y -275 and -15 (drawn at -63); `btn1` lowers it,
    # `btn2` raises it; the lamp is drawn last, over whoever sits there.
    seat = (R(-18, 40, 36, 180, STEEL, 8, "o4") + R(-170, 20, 340, 44, CORAL, 22) + R(110, -170, 56, 200, CORAL, 22) +
            P("M-170 24 L-250 80 L-226 100 L-150 56 Z", CORAL, "o4") + R(-150, 30, 280, 10, "#FFFFFF", 5, None,
                                                                       ' opacity="0.5"'))
    arrow = lambda up: P("M-14 %s L0 %s L14 %s Z" % ((6, -8, 6) if up else (-6, 8, -6)), WHITE, None)
    tang = (shadow(0, 200, 180) + R(-70, 170, 140, 30, STEEL, 12) + R(-34, -60, 68, 235, STEEL, 12) +
            group("btn1", C(0, 0, 22, SKY, "o4") + arrow(False), transform=tr(-130, 178)) +
            group("btn2", C(0, 0, 22, CORAL, "o4") + arrow(True), transform=tr(-76, 178)) +
            group("chair", seat, transform=tr(0, -63)) +
            L("M60 180 V-420 Q60 -470 10 -470 H-40", STEEL, 8) + C(-60, -470, 34, SUN, "o4") +
            C(-60, -470, 18, "#FFFBE0", None))
    content += at(plain("ui.yake.TangYi", tang, "The dentist's chair under its lamp."), 3600, FRONT - 200, "tangYi")
    content += stand("ui.yake.YaKeTools", 3250, FRONT - 40, "yaKeTools")
    content += at(plain("ui.yake.Robot", R(-60, -220, 120, 140, STEEL, 30) + C(-25, -160, 16, SKY, "o3") +
                        C(25, -160, 16, SKY, "o3") + R(-40, -80, 80, 80, STEEL, 16), "A toy robot on the shelf."),
                  4950, BACK, "robot")
    for i, x in ((1, 1900), (2, 4100)):
        content += at("ui.yake.ChuGui%d" % i, x, BACK - FOOT["ui.yake.ChuGui"], "chuGui%d" % i)
    content += stand("ui.yake.GlassGui", 260, BACK, "glassGui")
    content += stand("ui.yake.YaGui", 4490, BACK, "yaGui")
    content += stand("ui.yake.XiaoGuiTop", 540, BACK + 60, "xiaoGuiTop")
    content += at(plain("ui.yake.ShuiCao", sink(220, rise=30), "The dentist's rinsing sink."), 2950, BACK, "shuiCao")
    # Arm coordinates: the pole's shoulder `arm1` at (0, -260), the elbow `arm2`, the tip `arm3`; each bone is drawn
    # from its joint towards the next one.
    for i, x, ex in ((1, 3850, 90), (2, 4700, -90)):
        e = (ex, -390)
        t = (-10 if i == 1 else 10, -500)
        bone = lambda dx, dy, c: L("M0 0 L%s %s" % (fa.fmt(dx), fa.fmt(dy)), c, 22) + C(0, 0, 16, OFF, "o4")
        tip = (frame(1, C(0, 0, 26, fa.LAMP_OFF, "o4")) + frame(2, glow(0, 0, 70) + C(0, 0, 26, SUN, "o4"))
               if i == 1 else C(0, 0, 24, MINT, "o4") + C(0, 0, 10, WHITE, "o3"))
        arm = (shadow(0, 0, 60) + R(-50, -24, 100, 24, OFF, 10) + R(-12, -260, 24, 240, STEEL, 10, "o4") +
               group("arm1", bone(e[0], e[1] + 260, STEEL), transform=tr(0, -260)) +
               group("arm2", bone(t[0] - e[0], t[1] - e[1], "#9AA8B2"), transform=tr(*e)) +
               group("arm3", tip, frames=2 if i == 1 else None, stops="all" if i == 1 else None, transform=tr(*t)))
        content += at(plain("ui.yake.JiXieBi%d" % i, arm, "A jointed arm with a light at its tip `arm3`; drag the tip."),
                      x, BACK, "jiXieBi%d" % i)
    content += item("ui.yake.ShiLiBiaoGun", 480, BACK - 150, "shiLiBiaoGun")
    content += item("ui.yake.ShiLiZheYan", 600, BACK - 150, "shiLiZheYan")
    walls = (R(2300, 140, 430, 150, WHITE, 30) + group(None, DOOR_SIGNS["YaKe"](), transform=tr(2515, 215, 1.3)))
    outside = coin("coin_yake", 5150, BACK + 40)
    return "", room(pkg, "YaKeStore", "YaKeDark", 5300, "eye and dental clinic",
                    ("#E9F8EF", "#CDEEDA", "#DDE9E2", "#C2D5CA", MINT), walls, window_row([1650, 3300]), "",
                    content, outside, [("lamp1", 2504, 130, 520)])


# ---------------------------------------------------------------- operating room

def shoushushi():
    pkg = "shoushushi"
    content = ""
    # The machines that take a character are drawn by tools/art/operating_art.py.
    for cls, x, y, name in (("XRayMachine", 700, BACK, "xRay"), ("HeCiGongZhenMachine", 1490, FRONT, "heCiGongZhen"),
                            ("ShouShuTai", 3000, FRONT, "shouShuTai")):
        cls = "ui.shoushushi." + cls
        content += at(cls, x, y - OR_FOOT[cls], name)
    plain("ui.shoushushi.DiaoShui", E(0, 0, 50, 10, STEEL, "o4") + R(-6, -340, 12, 340, STEEL, 6, "o4") +
          R(-28, -330, 56, 80, "#FFD6D6", 14, "o4") + L("M0 -250 Q12 -190 -8 -120", CORAL, 3),
          "The operating room's drip stand.")
    content += at(plain("ui.shoushushi.Chair", seated(chair(150, MINT), 84), "The surgeon's chair: a character sits "
                                                                            "at (-9, 96)."), 3600, FRONT - 194, "chair")
    content += stand("ui.shoushushi.BookStore", 300, BACK, "bookStore")
    # On the bookcase's lower shelf, 50 px above its foot.
    content += items_on([("ui.shoushushi.Hat1", "hat1"), ("ui.shoushushi.Hat2", "hat2"),
                         ("ui.shoushushi.ShaoBei1", "shaoBei1")], 210, 90, BACK - 50, 30)
    content += at(plain("ui.shoushushi.ToolBox", cabinet(220, 160, CORAL, 1) + R(-60, -180, 120, 20, STEEL, 8, "o4"),
                        "A tool box."), 4600, BACK, "toolBox")
    # The long side table stands in front of the tool box.
    content += stand("ui.shoushushi.ObjDesk", 4250, FRONT, "objDesk")
    content += stand("ui.shoushushi.ShiGuanJia", 4160, FRONT - 200, "shiGuanJia")
    # Stand coordinates: the left flask hangs in the ring over the burner at (-68, -66), the right one stands on
    # the plate at (81, 33); the table's top is at y 98 and its feet at y 298.
    flame = P("M-68 40 Q-94 12 -68 -16 Q-42 12 -68 40 Z", ORANGE, "o4") + P("M-68 36 Q-80 18 -68 2 Q-56 18 -68 36 Z",
                                                                            SUN, None)
    burner = R(-96, 40, 56, 38, OFF, 10, "o4") + R(-76, 28, 16, 14, STEEL, 4, "o3") + C(-50, 60, 8, CORAL, "o3")
    sp = (group(None, table(360, 200, WHITE), transform=tr(0, 298)) + R(-150, 78, 320, 20, STEEL, 10) +
          L("M-140 78 V-19 H-112", STEEL, 8) +
          two_state("lamp", burner, burner + flame) + E(-68, -19, 42, 7, STEEL, "o4") +
          item("ui.shoushushi.ShaoPing", -68, -66, "shaoping1") + item("ui.shoushushi.ShaoPing", 81, 33, "shaoping2"))
    content += at(plain("ui.shoushushi.ShaoPingJia", sp, "The flask stand on its table: a tap on the burner `lamp` "
                                                         "lights it under the left flask."), 5000, BACK - 298,
                  "shaoPingJia")
    for i, x in ((1, 5400), (2, 5700)):
        content += at("ui.shoushushi.YiChu%d" % i, x, BACK - FOOT["ui.shoushushi.YiChu"], "yiChu%d" % i)
    content += at(bin_(pkg, MINT), 5150, FRONT, "lajitong")
    # Machine coordinates: the tank `bgView` (443 x 105) at (0, -110) where code paints the colour bands under
    # the mask `maskView`; the bubbles `yaoshui`; the buttons; the lever `switcher` (swinging over frames 2-20, the
    # making starting at frame 9); the pill `pill` waiting in the outlet at (2, 93).
    tank = R(-221.5, -52.5, 443, 105, "#EAF6FB", 24, "o4")
    lever = ""
    for f in range(1, 21):
        a = 0 if f == 1 else 70 * (f - 1) / 8 if f <= 9 else 70 * (20 - f) / 11
        lever += frame(f, group(None, L("M0 0 V-90", STEEL, 14) + C(0, -100, 22, CORAL, "o4"),
                                transform="rotate(%s)" % fa.fmt(a)) + C(0, 0, 14, OFF, "o4"))
    bubbles = "".join(C(x, y, r, WHITE, "o3", ' opacity="0.8"') for x, y, r in ((-120, 20, 10), (-40, -10, 14),
                                                                                   (60, 16, 8), (140, -20, 12)))
    pm = (shadow(0, 200, 280) + R(-250, 160, 40, 40, DARK_WOOD, 8, "o4") + R(210, 160, 40, 40, DARK_WOOD, 8, "o4") +
          R(-270, -200, 540, 370, SKY, 36) + group("bgView", tank, transform=tr(0, -110)) +
          group("maskView", R(-221.5, -52.5, 443, 105, "#FFFFFF", 24, None), transform=tr(0, -110)) +
          group("yaoshui", frame(1, "") + frame(2, bubbles), frames=2, stops="all", transform=tr(0, -110)) +
          R(-200, -150, 120, 14, WHITE, 7, None, ' opacity="0.6"') +
          group("btn1", C(0, 0, 32, "#FF3636", "o6") + C(-8, -8, 8, WHITE, None, ' opacity="0.7"'), transform=tr(-170, 10)) +
          group("btn2", C(0, 0, 32, "#3FC6EA", "o6") + C(-8, -8, 8, WHITE, None, ' opacity="0.7"'), transform=tr(-80, 10)) +
          group("btn3", C(0, 0, 32, "#EBD16D", "o6") + C(-8, -8, 8, WHITE, None, ' opacity="0.7"'), transform=tr(10, 10)) +
          R(-70, 60, 144, 66, "#3C4650", 18, "o4") +
          group("switcher", lever, frames=20, stops="1", transform=tr(180, 40)) +
          item("ui.shoushushi.Pill", 2, 93, "pill"))
    content += at(plain("ui.shoushushi.PillMaker", pm, "The pill machine: three colour buttons fill its tank; pull the "
                                                       "`switcher` and a pill comes out at its outlet."), 2200,
                  BACK - 200, "pillMaker")
    ol = (L("M0 0 V120 L-80 200", STEEL, 12) + E(-80, 220, 110, 40, WHITE) + E(-80, 236, 80, 16, "#FFF6C4", "o4"))
    for i, x in ((1, 2750), (2, 3250)):
        content += at(plain("ui.shoushushi.OLamp%d" % i, two_state("lampView", ol, ol + glow(-80, 300, 140)),
                            "A surgical lamp hanging from the ceiling; a tap lights it."), x, 60, "oLamp%d" % i)
    mic = (shadow(0, 0, 80) + R(-70, -30, 140, 30, OFF, 10) + L("M40 -30 V-200 L-10 -260", OFF, 22) +
           R(-30, -300, 40, 90, STEEL, 10, "o4") + R(-40, -120, 80, 14, SUN, 6, "o3"))
    content += at(plain("ui.shoushushi.XianWeiJing", mic, "The microscope: a tap starts the germ game."),
                  4340, FRONT - 200, "xianWeiJing")
    walls = (R(2650, 140, 700, 110, WHITE, 30) + cross(3000, 195, 34))
    lamps_ = use("ui.menzhen.Lamp1", 1900, 110, "lamp1")
    outside = coin("coin_shoushushi", 5900, FRONT + 10)
    return "", room(pkg, "ShouShuShiStore", "ShouShuShiDark", 6000, "operating room",
                    ("#E3F6EE", "#C6ECDC", "#D8E6E0", "#BFD5CC", MINT), walls, window_row([1000, 4000]), lamps_,
                    content, outside, [("lamp1", 1900, 130, 520)])


# ---------------------------------------------------------------- ward

THINGS = [(("ui.bingfang.HanBao", "burger"), ("ui.bingfang.Drink1", "drink")),
          (("ui.bingfang.Apple", "apple"), ("ui.bingfang.Hotdog", "hotdog")),
          (("ui.bingfang.Fruits", "fruits"), ("ui.bingfang.Drink2", "drink2")),
          (("ui.bingfang.Burger2", "burger2"), ("ui.bingfang.Cole", "cole"))]
TRACE_GREEN = "#5CFFA0"


def patient_bed(color, blanket_top, pattern, w=440):
    """A bed seen from its foot, drawn round its floor contact: its first part is what lies behind the one in
    bed (headboard, pillow, sheet); the blanket `blanket` and the foot rail after it are drawn over them, so a
    character set in the bed sits up under the blanket to its tummy."""
    half = w / 2
    back = (shadow(0, 0, half + 30) + R(-half + 10, -360, w - 20, 230, color, 40) +
            R(-half + 40, -330, w - 80, 40, WHITE, 20, "o4", ' opacity="0.45"') +
            C(-half + 10, -350, 18, STEEL, "o4") + C(half - 10, -350, 18, STEEL, "o4") +
            R(-110, -300, 230, 110, WHITE, 46) + L("M-80 -214 Q5 -196 90 -214", "#E4E9F2", 5) +
            R(-half, -180, w, 50, WHITE, 18))
    dots = "".join(pattern(x, y) for x, y in ((-150, -96), (-70, -112), (10, -94), (90, -110), (170, -96)))
    blanket = (P("M%s %s Q0 %s %s %s L%s -58 Q0 -44 %s -58 Z" % (fa.fmt(-half - 10), fa.fmt(blanket_top),
                                                                fa.fmt(blanket_top - 16), fa.fmt(half + 10),
                                                                fa.fmt(blanket_top), fa.fmt(half + 6),
                                                                fa.fmt(-half - 6)), color) +
               R(-half - 12, blanket_top - 8, w + 24, 30, WHITE, 15) + dots)
    rail = (R(-half - 14, -66, w + 28, 30, STEEL, 15) + R(-half + 6, -40, 22, 26, STEEL, 8, "o4") +
            R(half - 28, -40, 22, 26, STEEL, 8, "o4") + C(-half + 17, -12, 14, OFF, "o4") +
            C(half - 17, -12, 14, OFF, "o4"))
    return back + group("blanket", blanket) + group("rail", rail)


def star_dot(color):
    return lambda x, y: P("M%d %d l6 12 13 2 -9 9 2 13 -12 -6 -12 6 2 -13 -9 -9 13 -2 Z" % (x, y - 18), color, "o3")


def heart_dot(color):
    return lambda x, y: P("M%d %d c-8 -12 -24 -4 -16 8 l16 14 16 -14 c8 -12 -8 -20 -16 -8 Z" % (x, y - 8), color,
                          "o3")


def trace_screen(w, h, color=TRACE_GREEN):
    """A heart-trace screen: frame 1 dark, frame 2 a glowing trace with its heart."""
    off = R(-w / 2, -h / 2, w, h, "#1E2B3A", 14, "o4") + L("M%s 0 H%s" % (fa.fmt(-w / 2 + 12), fa.fmt(w / 2 - 12)),
                                                           "#34475C", 4)
    beat = "M%s 6 h24 l10 -30 l14 52 l12 -40 l8 18 h20 l10 -22 l10 26 h%s" % (fa.fmt(-w / 2 + 10), fa.fmt(w / 2 - 53))
    on = (R(-w / 2, -h / 2, w, h, "#12301F", 14, "o4") + L(beat, color, 12, ' opacity="0.3"') + L(beat, color, 5) +
          P("M%s %s c-5 -8 -16 -3 -11 5 l11 10 11 -10 c5 -8 -6 -13 -11 -5 Z" % (fa.fmt(w / 2 - 22),
                                                                               fa.fmt(-h / 2 + 16)), CORAL, None))
    return off, on


def ward_machine1():
    """The heart monitor on its rolling stand, the drip stand beside it and the tube to the bed: its bed stands
    300 px right and 490 px lower, the one lying there with its arm under the blanket near (250, 350)."""
    off, on = trace_screen(150, 96)
    body = (R(-8, 0, 16, 360, STEEL, 8, "o4") + R(-70, 356, 140, 16, STEEL, 8, "o4") + C(-58, 374, 10, OFF, "o3") +
            C(58, 374, 10, OFF, "o3") + R(-94, -130, 188, 136, "#C9D3DB", 22) +
            C(-60, -16, 9, CORAL, "o3") + C(-34, -16, 9, SUN, "o3") + R(20, -24, 50, 14, OFF, 7, "o3") +
            two_state("xindiantu", off, on, transform=tr(0, -72)) +
            use("ui.bingfang.DiaoShui", -150, 380, "diaoShui") +
            group("guan", L("M-160 240 Q-150 330 20 300 Q180 280 250 350", SKY, 6) +
                  L("M-160 240 Q-150 330 20 300 Q180 280 250 350", WHITE, 2)))
    return plain("ui.bingfang.Machine1", body, "A heart monitor: the screen `xindiantu` (frame 1 dark, frame 2 the "
                                               "heart trace), the drip `diaoShui` and its tube `guan` to the bed.")


def ward_machine2():
    """The meter panel on the wall: a dial `yibiao1` that lights up and bars `yibiao2` that bob while on."""
    face = C(0, 0, 34, "#E9EEF2", "o4") + L("M-22 12 A26 26 0 1 1 22 12", STEEL, 6)
    dial_on = (C(0, 0, 34, WHITE, "o4") + L("M-22 12 A26 26 0 0 1 -6 -25", MINT, 7) +
               L("M-6 -25 A26 26 0 0 1 16 -20", SUN, 7) + L("M16 -20 A26 26 0 0 1 22 12", CORAL, 7) +
               L("M0 0 L14 -18", OUTLINE, 5) + C(0, 0, 6, OUTLINE, None) + C(0, 48, 7, TRACE_GREEN, "o3"))
    dial_off = face + L("M0 0 L-18 10", OFF, 5) + C(0, 0, 6, OFF, None) + C(0, 48, 7, OFF, "o3")
    bars = ""
    heights = [(20, 36, 12), (30, 18, 32), (38, 10, 24), (28, 26, 14), (16, 34, 28), (24, 14, 36)]
    colors = (MINT, SUN, SKY)
    for f, hs in enumerate(heights):
        drawn = R(-48, -44, 96, 50, "#1E2B3A", 10, "o3")
        for i, h in enumerate(hs):
            drawn += R(-36 + i * 26, 0 - h, 18, h, colors[i], 4, None)
        bars += frame(f + 1, drawn)
    body = (R(-70, -180, 140, 180, "#DDE3E8", 22) + R(-60, -170, 120, 24, "#C9D3DB", 12, None) +
            two_state("yibiao1", dial_off, dial_on, transform=tr(0, -120)) +
            group("yibiao2", bars, frames=len(heights), transform=tr(0, -14)))
    return plain("ui.bingfang.Machine2", body, "A meter panel: the dial `yibiao1` (frame 2 lit) and the bars "
                                               "`yibiao2`, which bob while on.")


def bingfang():
    pkg = "bingfang"
    lamps_ = lamp(pkg, "Lamp2", "pendant", LILAC) + lamp(pkg, "Lamp3", "wall", SUN)
    content, outside = "", ""
    m1, m2 = ward_machine1(), ward_machine2()
    xs = [700, 1900, 3500, 4700]
    for i, x in enumerate(xs):
        n = i + 1
        color = [SKY, PINK, MINT, SUN][i]
        # The lap tray `desk` (a LittleDesk) lies on the blanket: its board spans x -130..120 at y 0 of the
        # tray, which stands at y -150 of the bed; the two bedside things stand on its ends.
        tray = (R(-120, 0, 14, 26, DARK_WOOD, 6, "o4") + R(100, 0, 14, 26, DARK_WOOD, 6, "o4") +
                R(-134, -10, 258, 18, WOOD, 9, "o4"))
        things = "".join(item(cls, tx, -150 - 48, name) for (cls, name), tx in zip(THINGS[i], (-92, 92)))
        pattern = [star_dot(SUN), heart_dot(CORAL), star_dot(WHITE), heart_dot(PINK)][i]
        b = (patient_bed(color, -140, pattern) + group("desk", tray, cls="ui.bingfang.LittleDesk",
                                                       transform=tr(0, -150)) + things)
        content += at(plain("ui.bingfang.Bed%d" % n, b, "Ward bed %d: a character laid in it sits up under the "
                                                        "blanket; the tray `desk` holds two bedside things; its "
                                                        "monitors are m%d1 and m%d2." % (n, n, n)), x, FRONT,
                      "bed%d" % n)
        # The meter hangs on the wall above the bed's head and its bedside table.
        outside += at(m1, x - 300, BACK - 380, "m%d1" % n) + at(m2, x + 260, BACK - 290, "m%d2" % n)
    for i in range(4):
        content += stand("ui.bingfang.Desk%d" % (i + 1), xs[i] + 330, BACK, "desk%d" % (i + 1))
    for i in range(8):
        bx, row = xs[i // 2], i % 2
        cls = "ui.bingfang.ChouTi%d%d" % (i // 2 + 1, row + 1)
        # Two drawers stacked into a chest beside each bed (drawn by tools/art/cabinets_art.py): left of it,
        # but right of its table for the third bed, whose left is the toy shelf's.
        chest = bx + 530 if i // 2 == 2 else bx - 480
        content += at(cls, chest, BACK - FOOT["drawer"] - (1 - row) * 160, "chouTi%d%d" % (i // 2 + 1, row + 1))
    content += stand("ui.bingfang.ToySet", 2700, BACK, "toySet")
    # The stand's foot lies 280 px below its registration point, so that its return area
    # (-59, 136, 140, 150) covers the drawn basket.
    foot = 280
    content += at("ui.bingfang.BingFangBalloonC", 5250, FRONT - foot, "balloonC")
    if "ui.bingfang.BingFangBalloonC" not in PIECES:
        slots = "".join(group("p%d" % (i + 1), E(0, 0, 40, 50, c, "o4") + L("M0 50 V140", OUTLINE, 3),
                              transform=tr(-60 + i * 60, foot - 340 + (i % 2) * 40))
                        for i, c in enumerate((CORAL, SKY, SUN)))
        basket = P("M-70 %d L-50 %d H50 L70 %d Z" % (foot, foot - 120, foot), LILAC, "o6")
        PIECES["ui.bingfang.BingFangBalloonC"] = symbol(
            "ui.bingfang.BingFangBalloonC", shadow(0, foot, 90) + basket + slots,
            "ui.bingfang.BingFangBalloonC", comment="The balloon stand: take a balloon `p1`-`p3`, bring it back.")
    walls = R(2630, 140, 400, 140, WHITE, 30) + group(None, DOOR_SIGNS["BingFang"](), transform=tr(2830, 210, 1.4))
    lamps_use = (use("ui.bingfang.Lamp2", 1300, 110, "lamp1") + use("ui.bingfang.Lamp2", 2300, 110, "lamp2") +
                 # The wall lamps beside the third bed's heart monitor (x 3106..3294), not behind it.
                 use("ui.bingfang.Lamp3", 2950, 420, "lamp3") + use("ui.bingfang.Lamp3", 3380, 420, "lamp4") +
                 use("ui.bingfang.Lamp2", 4200, 110, "lamp5") + use("ui.bingfang.Lamp2", 5000, 110, "lamp6"))
    outside += coin("coin_bingfang", 2950, FRONT + 10)
    lamps_at = [("lamp1", 1300, 130, 440), ("lamp2", 2300, 130, 440), ("lamp3", 2984, 420, 300),
                ("lamp4", 3414, 420, 300), ("lamp5", 4200, 130, 440), ("lamp6", 5000, 130, 440)]
    return lamps_, room(pkg, "BingFangStore", "BingFangDark", 5630, "ward",
                        ("#F1ECFD", "#DFD6F7", "#E4DEEE", "#CEC5DE", LILAC), walls, window_row([200, 5450]),
                        lamps_use, content, outside, lamps_at)


# ---------------------------------------------------------------- canteen

DRINK_MACHINE_AT = (3040, fa.BACK - 270)
# The drink machine's three drinks, spout by spout: the colours of the tumbler's frames 2-4
# (tools/art/carriers.py) and a fruit that says which drink a switch pours.
DRINKS = ((ORANGE, "orange"), (MINT, "apple"), (PINK, "strawberry"))


def fruit(kind):
    """A fruit about 36 px across centred on the origin, for the drink machine's switches."""
    leaf = E(7, -17, 8, 4, GRASS, "o3", ' transform="rotate(-25 7 -17)"')
    if kind == "orange":
        return (C(0, 2, 16, ORANGE, "o4") + C(-5, -3, 1.6, "#E0832A", None) + C(5, 6, 1.6, "#E0832A", None) +
                C(-2, 9, 1.6, "#E0832A", None) + L("M0 -14 V-18", DARK_WOOD, 3) + leaf)
    if kind == "apple":
        return (P("M0 -9 Q10 -17 16 -6 Q20 8 8 17 Q4 19 0 16 Q-4 19 -8 17 Q-20 8 -16 -6 Q-10 -17 0 -9 Z", "#8FD86B",
                  "o4") + L("M0 -9 Q1 -16 3 -20", DARK_WOOD, 3) + leaf + C(-8, -2, 3, WHITE, None, ' opacity="0.7"'))
    return (P("M-16 -8 Q0 -14 16 -8 Q16 8 0 20 Q-16 8 -16 -8 Z", CORAL, "o4") +
            "".join(C(x, y, 1.6, SUN, None) for x, y in ((-8, -2), (0, 0), (8, -2), (-4, 7), (4, 7), (0, 13))) +
            P("M-12 -10 L-6 -16 L0 -11 L6 -16 L12 -10 Z", GRASS, "o3"))


def drink_machine():
    """The canteen's drink machine in its own coordinates, standing on y 270: the front, drawn over the cups
    (its spout and shelf holders lie beneath it), with an opening for the cups under the spouts (x -102, 1 and
    105; cups stand at y -6.85) and one for the shelf (cups at y 211); and the back of both openings, drawn
    in the room's background behind the machine."""
    cups, shelf = (-166, -124, 332, 170), (-150, 160, 300, 96)
    body = (fa.rounded_rect_path(-186, -290, 372, 552, 36) + fa.rounded_rect_path(*cups, 22) +
            fa.rounded_rect_path(*shelf, 18))
    front = (shadow(0, 270, 210) + P(body, LILAC, "o6", ' fill-rule="evenodd"') +
             R(-160, -270, 320, 44, "#D9CCFA", 22, "o4") +
             "".join(C(x, -248, 9, c, "o3") for x, (c, _) in zip((-60, 0, 60), DRINKS)) +
             R(-176, 40, 352, 18, STEEL, 9, "o4") +
             "".join(L("M%d 44 V54" % x, OFF, 3) for x in range(-160, 170, 20)) +
             R(-160, 250, 320, 18, WOOD, 9, "o4"))
    for n, (x, (color, kind)) in enumerate(zip((-102, 1, 105), DRINKS)):
        # the spout over the cup, fed from the switch above it
        front += R(x - 14, -146, 28, 22, STEEL, 8, "o4") + R(x - 8, -128, 16, 14, OFF, 6, "o3")
        stream = pour_loop(0, -114 + 190, 28 + 190, 14, color)
        front += group("switcher%d" % (n + 1),
                       stream + C(0, 0, 34, color, "o6") + C(0, 0, 25, WHITE, "o4") + fruit(kind) +
                       C(-20, -18, 5, WHITE, None, ' opacity="0.8"'),
                       transform=tr(x, -190))
        front += fa.prop("ct_cup%d" % (n + 1), "ui.canting.CoffeeCup", x, -6.85, fa.cup(WHITE))
    for k, x in enumerate((-90, -30, 30, 90)):
        front += fa.prop("ct_cup%d" % (k + 4), "ui.canting.CoffeeCup", x, 211, fa.cup(WHITE))
    tiles = "".join(L("M%d %d V%d" % (x, y0, y0 + h), "#8E79CF", 3) for x0, y0, w, h in (cups, shelf)
                    for x in range(x0 + 40, x0 + w, 40))
    back = (R(cups[0] - 4, cups[1] - 4, cups[2] + 8, cups[3] + 8, "#9D87DE", 24, None) +
            R(shelf[0] - 4, shelf[1] - 4, shelf[2] + 8, shelf[3] + 8, "#9D87DE", 20, None) + tiles)
    return front, back


def pour_loop(x, top, bottom, w, color):
    """A drink running from a spout while it pours: `ani`, a short loop the machine shows and hides."""
    return group("ani", "".join(frame(i + 1, fa.stream(x, top, bottom, w + i % 2, color, i)) for i in range(3)),
                 frames=3)


def canting():
    pkg = "canting"
    lamps_ = lamp(pkg, "Lamp1", "chandelier", ORANGE)
    content = ""
    # Drawn round the middle of its top's front edge (things stand on y -100 to -60), its feet on y 110.
    desk_body = (shadow(0, 110, 230) + R(-220, -100, 440, 34, WOOD, 14) + R(-160, -66, 22, 176, DARK_WOOD, 8, "o4") +
                 R(138, -66, 22, 176, DARK_WOOD, 8, "o4"))
    if "ui.canting.Desk" not in PIECES:
        PIECES["ui.canting.Desk"] = symbol("ui.canting.Desk", desk_body, "ui.canting.Desk",
                                           comment="A canteen table: things stand on its top at y -100.")
    for i, x in enumerate((1200, 2500, 3600)):
        content += at("ui.canting.Desk", x, FRONT - 110, "desk%d" % (i + 1))
        for side in (-1, 1):
            content += at(plain("ui.canting.Chair", seated(chair(130, ORANGE), 65), "A canteen chair: a character sits "
                                "at (0, 78), an item stands on 65."), x + side * 290, FRONT + 20 - 175,
                          "chair%d%s" % (i + 1, "l" if side < 0 else "r"))
    top = FRONT - 110 - 100  # the tables' top
    content += items_on([("ui.canting.Apple", "apple"), ("ui.canting.Beaf", "beaf"), ("ui.canting.ChaShao", "chaShao"),
                         ("ui.canting.Hotdog3", "hotdog")], 1080, 80, top)
    content += items_on([("ui.canting.ZhaXia", "zhaXia"), ("ui.canting.ZhaYu", "zhaYu"),
                         ("ui.canting.ZhuShi1", "zhuShi1"), ("ui.canting.ZhuShi2", "zhuShi2")], 480, 90, BACK - 200)
    content += item("ui.canting.TiaoWeiPing1", 2450, top - 30, "tiaoweiping1")
    content += item("ui.canting.TiaoWeiPing2", 2550, top - 30, "tiaoweiping2")
    plate = E(0, -8, 70, 16, WHITE) + E(0, -12, 46, 8, "#F2F2F2", "o3")
    mug = cup()
    for i, x in enumerate((3460, 3625)):
        content += (use("ui.canting.PanZi", x, top - 22, "panzi%d" % (i + 1)) if "ui.canting.PanZi" in
                    fa.LIBRARY.values() else group("panzi%d" % (i + 1), plate, transform=tr(x, top)))
    for i, x in enumerate((3728, 3788)):
        content += (use("ui.canting.CoffeeCup", x, top - 44, "cup%d" % (i + 1)) if "ui.canting.CoffeeCup" in
                    fa.LIBRARY.values() else group("cup%d" % (i + 1), mug, transform=tr(x, top)))
    content += stand("ui.canting.FoodHolder", 485, BACK, "foodHolder")
    # The trays after the counter they stand on, so that a drop over them is theirs.
    tray = R(-90, -14, 180, 14, CORAL, 6, "o4")
    for i in range(5):
        content += (use("ui.canting.TuoPan", 600, BACK - 220 - i * 18, "tp%d" % (i + 1)) if "ui.canting.TuoPan" in
                    fa.LIBRARY.values() else group("tp%d" % (i + 1), tray, transform=tr(600, BACK - 260 - i * 18)))
    content += stand("ui.canting.ShuiGuoShiWu", 1900, BACK, "shuiGuoShiWu")
    content += stand("ui.canting.WeiBoLuTop", 4388, BACK, "weiBoLuTop")
    # Oven coordinates: the cavity x -160..64, a dish resting with its bottom on 25..66; the panel on the right.
    glass = R(-166, -78, 236, 156, "#9FD0F0", 16, "o4", ' opacity="0.55"') + R(-150, -64, 60, 14, WHITE, 7, None,
                                                                                ' opacity="0.7"')
    mw = (R(-186, -96, 330, 192, WHITE, 22) + R(-166, -78, 236, 156, SCREEN, 14, "o4") +
          R(-156, 60, 216, 10, STEEL, 5, None) +
          two_state("door", glass, R(-186, -96, 30, 192, "#9FD0F0", 10, "o4")) +
          group("fireMc", R(-160, -72, 224, 144, "#FFD447", 14, None, ' opacity="0.5"')) +
          C(106, -50, 14, CORAL, "o3") + C(106, -10, 14, MINT, "o3") + R(90, 30, 32, 40, OFF, 8, "o3") +
          R(-170, 96, 30, 10, DARK_WOOD, 4, None) + R(110, 96, 30, 10, DARK_WOOD, 4, None))
    content += at(plain("ui.canting.WeiBoLu", mw, "The microwave: open its `door`, set a dish in, shut it and the glow "
                                                  "`fireMc` warms it."), 4300, BACK - 220 - 106, "weiBoLu")
    dm_front, dm_back = drink_machine()
    content += at(plain("ui.canting.DrinkMachine", dm_front, "The drink machine: press a switch `switcher1`-`switcher3` "
                                                             "and its spout pours into the cup below; cups `ct_cup1`-"
                                                             "`ct_cup7`."), *DRINK_MACHINE_AT, "drinkMachine")
    # Belt coordinates: things ride on its top at y 101 from x -60 to its end at 1153.
    belt = (shadow(545, 240, 620) + R(-60, 101, 1213, 40, OFF, 20) +
            "".join(C(-30 + i * 60, 121, 12, STEEL, "o3") for i in range(21)) +
            R(-20, 141, 30, 99, STEEL, 8, "o4") + R(1100, 141, 30, 99, STEEL, 8, "o4") + R(540, 141, 30, 99, STEEL, 8,
                                                                                          "o4"))
    content += at(plain("ui.canting.ChuanSongDai", belt, "The conveyor belt: what is set on it rides to its right end."),
                  3920, FRONT - 240, "chuanSongDai")
    # The fridge's two parts, drawn by tools/art/cabinets_art.py, the upper standing on the lower.
    content += at("ui.canting.FridgeBottom", 300, BACK - FOOT["ui.canting.FridgeBottom"], "fridgeBottom")
    content += at("ui.canting.FridgeTopper", 430, BACK - FOOT["ui.canting.FridgeBottom"] - 190 -
                  FOOT["ui.canting.FridgeTopper"], "fridgeTopper")
    content += at(bin_(pkg, ORANGE), 4000, FRONT, "lajitong")
    napkin = P("M-26 -30 Q0 -36 26 -30 L30 30 Q0 38 -30 30 Z", WHITE, "o4") + L("M-14 -10 Q0 -14 14 -10", "#FFC2D6", 4)
    content += at(plain("ui.canting.PaperBox", group("ani", napkin, transform=tr(0, 86)) +
                        R(-80, -6, 160, 90, WHITE, 20) + R(-60, 16, 120, 30, "#FFE3EE", 12, "o4") +
                        C(0, 31, 10, CORAL, "o3") + R(-40, 72, 80, 12, STEEL, 6, "o4"),
                        "The napkin box on the wall: pull the napkin `ani` hanging from it."), 1400, 330, "paperBox")
    content += at(plain("ui.canting.ShuiCao", sink(260), "The canteen sink."), 4600, BACK, "shuiCao")
    walls = (R(2550, 130, 540, 150, "#5B4636", 24) + icon("apple", 2650, 205) + icon("burger", 2790, 205) +
             icon("milk", 2930, 205) + icon("cake", 3040, 205, 0.8) +
             group(None, dm_back, transform=tr(*DRINK_MACHINE_AT)))
    lamps_use = use("ui.canting.Lamp1", 1800, 100, "lamp1") + use("ui.canting.Lamp1", 3600, 100, "lamp2")
    outside = coin("coin_canting", 2100, FRONT + 10)
    return lamps_, room(pkg, "CanTingStore", "CanTingDark", 5075, "canteen",
                        ("#FFF0DE", "#FFDDBD", "#EAD8C4", "#D8C0A6", ORANGE), walls, window_row([1000, 4400]),
                        lamps_use, content, outside, [("lamp1", 1800, 140, 460), ("lamp2", 3600, 140, 460)])


# ---------------------------------------------------------------- mother-and-baby room

def muyingshi():
    pkg = "muyingshi"
    lamps_ = lamp(pkg, "Lamp3", "round", PINK) + lamp(pkg, "Lamp2", "stand", SUN)
    content, outside = "", ""
    screen_off = R(-60, -40, 120, 80, "#2A2F45", 14, "o4") + C(0, 0, 20, "#3A4058", None)
    screen_on = (R(-60, -40, 120, 80, "#FFE3EE", 14, "o4") + C(-22, -2, 22, "#FFD9B8", "o3") +
                 C(-29, -6, 3, OUTLINE, None) + C(-15, -6, 3, OUTLINE, None) + L("M-29 6 Q-22 12 -15 6", OUTLINE, 3) +
                 L("M8 -10 q8 -12 16 0 t16 0", "#FF5C93", 5) + L("M8 10 q8 -12 16 0 t16 0", "#FF5C93", 5))
    m1 = plain("ui.muyingshi.Machine1", R(-8, 0, 16, 360, STEEL, 8, "o4") + R(-60, 356, 120, 16, STEEL, 8, "o4") +
               C(-48, 374, 10, OFF, "o3") + C(48, 374, 10, OFF, "o3") + R(-84, -120, 168, 130, "#FFD6E5", 24) +
               C(-52, -16, 8, SUN, "o3") + C(52, -16, 8, MINT, "o3") +
               two_state("yiqi", screen_off, screen_on, transform=tr(0, -66)),
               "The baby monitor on its stand: `yiqi` (frame 1 dark, frame 2 a smiling face and waves) while on.")
    m2 = "ui.bingfang.Machine2"  # the ward's meter, drawn with the ward
    # The curtain hangs at the wall, behind what stands in the room.
    cloth = (R(0, -560, 120, 500, PINK, 16, "o4") + "".join(L("M%d -556 V-64" % x, WHITE, 4) for x in (30, 60, 90)) +
             R(0, -560, 120, 30, "#FF7FAE", 12, "o3"))
    content += at(plain("ui.muyingshi.ChuangLian", L("M-200 -570 H200", STEEL, 10) + C(-200, -570, 12, STEEL, "o4") +
                        C(200, -570, 12, STEEL, "o4") + group("lian", cloth, transform=tr(-196, 0)),
                        "The curtain at the window; drag the cloth `lian` sideways to draw it."), 900, BACK, "chuangLian")
    # The two shelf units side by side at the left wall, the second before the curtained window.
    content += stand("ui.muyingshi.ChuGui1", 262, BACK, "chuGui1")
    content += stand("ui.muyingshi.ChuGui2", 905, BACK, "chuGui2")
    for n, x in ((1, 1300), (2, 2300)):
        content += at(plain("ui.muyingshi.Bed", patient_bed(PINK, -140, heart_dot(WHITE), 420),
                            "The mother-and-baby bed: a character sits up under the blanket, the baby sits on "
                            "it."), x, FRONT, "bed%d" % n)
    outside += at(m1, 1000, BACK - 380, "m11") + at(m2, 1600, BACK - 200, "m12") + at(m2, 2600, BACK - 200, "m21")
    for i in (1, 2):
        content += at("ui.muyingshi.ChouTi1%d" % i, 3050 + (i - 1) * 180, BACK - 200 - FOOT["drawer"], "chouTi1%d" % i)
    content += group(None, cabinet(380, 200, WHITE, 2), transform=tr(3140, BACK))  # the chest under the drawers
    content += stand("ui.muyingshi.ChuGui3", 3528, BACK, "chuGui3")
    content += stand("ui.muyingshi.XiYuYongPin", 4090, BACK, "xiYuYongPin")
    content += at("ui.muyingshi.BaoGaoJia", 4450, BACK - 380, "baoGaoJia")
    # What lies in the bath (its bottom 0 to 30 px up) is drawn between the tub and its front, which the class
    # keeps above its fourth child: the dog swims at the water line.
    tub = (shadow(0, 0, 200) + P("M-190 -150 H190 Q180 -10 120 0 H-120 Q-180 -10 -190 -150 Z", WHITE, "o6") +
           E(0, -150, 190, 26, "#BFE6FA", "o4") + use("ui.muyingshi.BabyDog", 0, -80 - 38, "dog") + taps() +
           P("M-186 -92 H186 Q178 -10 120 0 H-120 Q-178 -10 -186 -92 Z", WHITE, "o6") +
           R(-180, -100, 360, 14, "#BFE6FA", 7, "o3"))
    if "ui.muyingshi.YuGang" not in PIECES:
        PIECES["ui.muyingshi.YuGang"] = symbol("ui.muyingshi.YuGang", tub, "ui.muyingshi.YuGang", comment=(
            "The baby bath with the toy dog `dog` and the taps `shuiLongTou1`, `shuiLongTou2`."))
    content += at("ui.muyingshi.YuGang", 4800, FRONT, "yuGang")
    content += at(plain("ui.muyingshi.Desk", table(260, 180, WOOD) + use("ui.muyingshi.XiangKuang", 0, -180 - 42,
                                                                         "xiangKuang"),
                        "A small table with a picture frame."), 1800, BACK, "desk")
    content += item("ui.muyingshi.NaiPing", 1880, BACK - 180 - 50, "naiPing")
    content += item("ui.muyingshi.Baby", 3560, FRONT - 80, "baby")
    tent = (shadow(0, 0, 220) + P("M-200 0 L0 -380 L200 0 Z", PINK, "o6") + P("M-60 0 L0 -200 L60 0 Z", "#FFF0F5",
                                                                              "o4") +
            use("ui.muyingshi.XiaoChouWanJu", 0, -38, "toy"))
    content += at(plain("ui.muyingshi.ZhangPeng", tent, "A play tent with the clown toy `toy`."), 5500, FRONT,
                  "zhangPeng")
    content += at(plain("ui.muyingshi.XiaoDengZi", table(120, 90, SUN), "A little stool."), 1680, FRONT, "xiaoDengZi")
    cot = (shadow(0, 0, 160) + R(-150, -180, 300, 140, WOOD, 16, "o6", ' fill-opacity="0.25"') +
           "".join(L("M%d -180 V-40" % x, WOOD, 6) for x in range(-130, 150, 40)) + R(-160, -40, 320, 30, WOOD, 12) +
           R(-150, -10, 20, 10, DARK_WOOD, 4, None) + R(130, -10, 20, 10, DARK_WOOD, 4, None))
    content += at(plain("ui.muyingshi.LittleBabyCar", cot, "The baby's cot."), 3800, FRONT, "littleBabyCar")
    pram = (shadow(0, 0, 140) + P("M-120 -100 Q-120 -240 0 -240 V-100 Z", SKY, "o6") + R(-130, -110, 240, 70, SKY, 30) +
            C(-80, -20, 24, OFF, "o4") + C(60, -20, 24, OFF, "o4") + L("M110 -100 L170 -200", OUTLINE, 8))
    content += at(plain("ui.muyingshi.YingErChe", pram, "The pram."), 4300, FRONT, "yingErChe")
    content += at(plain("ui.muyingshi.EYuChair", fa.long_chair_body(PINK), "A bench for the mothers; `hitView` is "
                                                                            "its seat."), 2760, FRONT - 90, "eYuChair")
    # Machine coordinates: a cup stands under the tap at (-30, 136); the stack of cups at (55, 68, 63, 127).
    wm = (fa.water_machine_body(-30, 136, (55, 68, 63, 127), 250) + fa.prop("cup", "ui.f1.Cup", -30, 136, cup()) +
          group("paopaoAni", C(-50, -200, 10, WHITE, "o3", ' opacity="0.8"') +
                C(-20, -240, 7, WHITE, "o3", ' opacity="0.8"') + C(5, -170, 5, WHITE, "o3", ' opacity="0.8"')))
    content += at(plain("ui.muyingshi.WaterMachine", wm, "The water machine: take a cup from its stack; set it under "
                                                          "the tap."), 5100, BACK - 250, "waterMachine")
    # The shower stall: characters stand on its tray at y 230, behind the curtain `lian` (drawn closed, 320 wide
    # round its origin; the stall opens it to scale 0.4 at x -124); `btnShower` runs the water on its frame 2.
    water = "".join(L("M%d -196 V282" % x, SKY, 5, ' opacity="0.8"') for x in (-84, -60, -36))  # from the head
    drape = (R(-160, -290, 320, 510, PINK, 18, "o4", ' fill-opacity="0.92"') +
             "".join(L("M%d -290 V220" % x, WHITE, 3) for x in range(-120, 160, 60)))
    shower = (R(-190, -300, 320, 530, "#E2F3FA", 16, "o4") +
              "".join(L("M-190 %d H130" % y, "#C9E6F2", 3) for y in range(-240, 230, 60)) +
              R(-205, 226, 350, 28, WHITE, 12) + L("M60 200 V-270 H40", STEEL, 8) + E(40, -262, 40, 12, STEEL) +
              group("lian", drape, transform=tr(-28, 0)) +
              group("btnShower", frame(1, C(0, 0, 20, OFF, "o4") + C(0, 0, 8, SKY, None)) +
                    frame(2, water + C(0, 0, 20, SKY, "o4") + C(0, 0, 8, WHITE, None)), frames=2, stops="all",
                    transform=tr(100, -60)) +
              L("M-200 -300 H140", STEEL, 8))
    content += at(plain("ui.muyingshi.YuLianC", shower, "The shower stall: a curtain to draw and a button for the "
                                                        "water."), 4580, FRONT - 254, "yuLianC")
    content += at(bin_(pkg, PINK), 5800, FRONT, "lajitong")
    walls = R(2764, 140, 400, 140, WHITE, 30) + group(None, DOOR_SIGNS["MuYingShi"](), transform=tr(2964, 210, 1.4))
    lamps_use = ("".join(use("ui.muyingshi.Lamp3", x, 110, "lamp%d" % (i + 1)) for i, x in
                         enumerate((700, 1800, 3400, 4700))) + use("ui.muyingshi.Lamp2", 5950, BACK, "lamp5"))
    outside += coin("coin_muyingshi", 3200, FRONT + 10)
    lamps_at = [("lamp%d" % (i + 1), x, 130, 440) for i, x in enumerate((700, 1800, 3400, 4700))]
    lamps_at.append(("lamp5", 5950, BACK - 290, 360))
    return lamps_, room(pkg, "MuYingShi", "MuYingShiDark", 6025, "mother-and-baby room",
                        ("#FFEEF4", "#FFD9E6", "#EEDFE5", "#DEC8D1", PINK), walls, window_row([900, 3900]),
                        lamps_use, content, outside, lamps_at)


# ---------------------------------------------------------------- files

def main():
    fa.LIBRARY.update(fa.library_classes())
    for pkg, make, what in (("menzhen", menzhen, "The outpatient clinic"), ("yake", yake, "The eye and dental clinic"),
                            ("shoushushi", shoushushi, "The operating room"), ("bingfang", bingfang, "The ward"),
                            ("canting", canting, "The canteen"), ("muyingshi", muyingshi, "The mother-and-baby room")):
        PIECES.clear()
        lamps_, body = make()
        pieces = "".join(PIECES.values())
        fa.svg_file("ui/%s/room.svg" % pkg, "%s with its night layer, lamps, furniture and machines." % what,
                    lamps_ + pieces + body)


if __name__ == "__main__":
    main()
