#!/usr/bin/env python3
"""Writes the shelves, racks and slot holders of the floors and rooms, each
drawn to the numbers its class settles items by: a shelf board's top is where
items come to rest, a compartment's walls are where its side clamps push, a
slot is where its sheet hangs. The floors' and rooms' generators only place
them, so run this one first:

    python3 tools/art/shelves_art.py && python3 tools/art/floors_art.py && python3 tools/art/rooms_art.py

Check a piece with `art-preview SYMBOL --holders`: green where an item may be
let go, red where it comes to rest.

A piece whose class keeps items among its own children draws its body as one
`ui.base.FixedPart`, which always stands behind what the piece holds. Every
piece is drawn round its registration point, so each has a foot: how far below
that point it meets the floor (FEET, read by the rooms' generator).
"""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import floors_art as fa  # noqa: E402
from floors_art import (BLUE, C, CORAL, CREAM, DARK_WOOD, E, L, LILAC, MINT, OFF, OUTLINE, P, PEACH, PINK, R, SKY,  # noqa
                        STEEL, SUN, WHITE, WOOD, group, icon, shadow, symbol, text, tr, use)

fa.GENERATOR = "tools/art/shelves_art.py"

FIXED = "ui.base.FixedPart"
INSIDE = "#FFF8EE"      # the back of an open compartment
BOARD = "#E0A46E"       # the top face of a shelf board, a step lighter than wood

FEET = {}


def body(drawing):
    """The drawn body of a piece that sorts items among its own children: always behind them."""
    return group("body", drawing, cls=FIXED)


def prop(cls, name, x, bottom, bottom_of):
    """An item of the catalogue standing with its drawn bottom at `bottom` (`bottom_of`: its drawn bottom
    below its registration point)."""
    return use(cls, x, bottom - bottom_of, name)


def board(x0, x1, top, depth=16, color=WOOD):
    """A shelf board whose top face is at `top`."""
    return R(x0, top, x1 - x0, depth, color, 6, "o4")


def band(x0, x1, back, front, color=BOARD):
    """The top face of a deep shelf, seen from the front: from its back edge to its front edge."""
    return R(x0, back, x1 - x0, front - back, color, 8, "o4")


def opening(x0, x1, top, bottom, color=INSIDE):
    return R(x0, top, x1 - x0, bottom - top, color, 10, "o4")


def piece(sid, drawing, comment, foot=None):
    if foot is not None:
        FEET[sid] = foot
    return symbol(sid, drawing, sid, comment=comment)


# ---------------------------------------------------------------- floors 2 to 4

BOOKS_F4 = [("ui.f4.Book1", "book1"), ("ui.f4.Book2", "book2"), ("ui.f4.Book3", "book3")]
BOOK_F4_BOTTOM = 32   # the floor-4 books are drawn small enough for the little cabinets' shelves
BOOK_BOTTOM = 50


def xiao_gui(pkg, half, color, top_prop=""):
    """The little cabinet: its top at -103, its inner shelf's opening from -26 down to the shelf at 41."""
    drawing = (shadow(0, 150, half + 20) + R(-half, -90, half * 2, 240, color, 24) +
               R(-half - 10, -103, half * 2 + 20, 24, WOOD, 12) + opening(-92, 92, -30, 41) +
               board(-96, 96, 41, 12) + R(-half + 20, 72, half * 2 - 40, 56, PEACH, 12, "o4") +
               C(0, 100, 7, OUTLINE, None))
    books = "".join(prop(cls, name, -52 + i * 50, 41, BOOK_F4_BOTTOM) for i, (cls, name) in enumerate(BOOKS_F4))
    return piece("ui.%s.XiaoGui" % pkg, drawing + books + top_prop,
                 "A low cupboard: books on its inner shelf (41), room on its top (-103).", 150)


def reporter_c():
    """Two slots: the sheets hang with their middles at (0, -89) and (0, 36), each behind its pocket."""
    drawing = (R(-92, -160, 184, 270, WOOD, 22) + R(-78, -150, 156, 250, INSIDE, 14, "o4") +
               use("ui.f2.Reporter", 0, -89, "r1") + R(-82, -74, 164, 44, SKY, 12, "o4") +
               use("ui.f2.Reporter", 0, 36, "r2") + R(-82, 50, 164, 44, SKY, 12, "o4") +
               C(0, -140, 7, STEEL, "o3"))
    return piece("ui.f2.ReporterC", drawing, "A wall rack with two pockets for report sheets, hanging by its "
                                             "middle.")


def info_card_c():
    drawing = (R(-90, -70, 180, 140, SKY, 20) + R(-70, -50, 140, 100, INSIDE, 12, "o4") +
               group("card", R(-40, -26, 80, 52, WHITE, 8, "o3") + C(-20, -6, 10, PINK, "o3") +
                     L("M0 -10 H28 M0 4 H22", OUTLINE, 3), transform=tr(0, -14)))
    return piece("ui.f3.InfoCardC", drawing, "A card holder on the wall of the ward corridor.")


def wall_c():
    """Pegs where the socks (-238, -134), canes (-10, 82) and the crutch (206) hang; shelves at -92."""
    pegs = "".join(R(x - 8, 8, 16, 18, DARK_WOOD, 6, "o4") for x in (-238, -134))
    pegs += "".join(L("M%d -30 V-44 Q%d -54 %d -44" % (x - 6, x + 6, x + 18), STEEL, 8) for x in (-10, 82))
    pegs += R(186, -40, 40, 26, STEEL, 10, "o4")
    shelves_ = ""
    for x0, x1 in ((-300, -85), (-75, 135)):
        shelves_ += (board(x0, x1, -92, 14, DARK_WOOD) + P("M%d -78 L%d -40 H%d L%d -78 Z" % (x0 + 20, x0 + 24, x0 + 34,
                                                                                               x0 + 40), DARK_WOOD,
                                                           "o3") +
                     P("M%d -78 L%d -40 H%d L%d -78 Z" % (x1 - 40, x1 - 34, x1 - 24, x1 - 20), DARK_WOOD, "o3"))
    drawing = R(-320, -30, 640, 40, WOOD, 16) + shelves_ + pegs + group("container", "")
    return piece("ui.f4.WallC", drawing, "A wall rack: pegs for socks, walking sticks and the crutch, two shelves "
                                         "above them.")


# ---------------------------------------------------------------- ward

def toy_set():
    """Two round tiers seen from above: their top faces are the ellipses the stand measures, the upper one
    (12, 2) 208 x 82, the lower one (6, 94) 315 x 129; items let go over them come down onto them."""
    def tier(cx, cy, a, b, face, side, depth):
        # The side band under the front half of the face, then the face.
        rim = "M%s %s A%s %s 0 0 0 %s %s V%s A%s %s 0 0 1 %s %s Z" % (
            fa.fmt(cx - a), fa.fmt(cy), fa.fmt(a), fa.fmt(b), fa.fmt(cx + a), fa.fmt(cy), fa.fmt(cy + depth),
            fa.fmt(a), fa.fmt(b), fa.fmt(cx - a), fa.fmt(cy + depth))
        return P(rim, side, "o6") + E(cx, cy, a, b, face, "o6") + E(cx, cy, a - 26, b - 16, "none", None,
                                                                      ' stroke="#FFFFFF" stroke-width="5" '
                                                                      'opacity="0.7"')
    dots = "".join(C(6 + 300 * __import__("math").cos(t), 94 + 28 + 122 * __import__("math").sin(t), 7, c, None)
                   for t, c in ((0.35, SUN), (0.9, SKY), (1.57, MINT), (2.25, SUN), (2.8, SKY)))
    drawing = (shadow(6, 262, 300) + R(-230, 200, 26, 62, DARK_WOOD, 8) + R(216, 200, 26, 62, DARK_WOOD, 8) +
               R(-6, 240, 30, 22, DARK_WOOD, 8) + tier(6, 94, 315, 129, "#FFD6E6", PINK, 26) + dots +
               R(-6, -10, 36, 140, STEEL, 12) + tier(12, 2, 208, 82, "#FFE3EE", PINK, 20))
    # The ward's bottles on the upper tier, its sweets and fruit on the lower one: the stand's own children.
    things = "".join(prop(cls, name, -95 + i * 70, 30, bottom) for i, (cls, name, bottom) in enumerate((
        ("ui.bingfang.YaoPing", "yaoPing", 50), ("ui.bingfang.YaoPing2", "yaoPing2", 50),
        ("ui.bingfang.YaoPing3", "yaoPing3", 48), ("ui.bingfang.YaoPing4", "yaoPing4", 50))))
    things += "".join(prop(cls, name, x, 175, bottom) for x, cls, name, bottom in (
        (-200, "ui.bingfang.CupCake1", "cupCake1", 47), (-70, "ui.bingfang.CaoMei", "caoMei", 44),
        (80, "ui.bingfang.PuTao", "puTao", 38), (200, "ui.bingfang.Cake3", "cake3", 38)))
    return piece("ui.bingfang.ToySet", body(drawing) + things, "The ward's two-tier toy stand with its bottles, "
                                                                "sweets and fruit.", 262)


# ---------------------------------------------------------------- canteen

def shui_guo_shi_wu():
    """Three compartments (dividers -202..-142 and 142..203) on two levels: -22 and 152."""
    x0, x1 = -483, 486
    drawing = (shadow(0, 220, 500) + R(-500, -350, 1003, 570, PEACH, 22) + opening(x0, x1, -332, -22) +
               opening(x0, x1, -6, 152) + board(x0 - 6, x1 + 6, -22) + board(x0 - 6, x1 + 6, 152, 18) +
               R(-202, -332, 60, 484, PEACH, 8, "o4") + R(142, -332, 61, 484, PEACH, 8, "o4") +
               R(-516, -372, 1035, 30, WOOD, 14) + R(-470, 178, 940, 30, WHITE, 12, "o4", ' opacity="0.6"'))
    # Pictures of what it holds along its cornice.
    signs = "".join(icon(ic, -300 + i * 200, -357, 0.55) for i, ic in enumerate(("apple", "burger", "cake", "juice")))
    return piece("ui.canting.ShuiGuoShiWu", body(drawing + signs), "The fruit-and-food display: three compartments "
                                                                  "on two levels.", 220)


# ---------------------------------------------------------------- outpatient clinic

def gui_zi():
    """Three levels: its top at -134, shelves at -13 and 123."""
    drawing = (shadow(-5, 170, 165) + R(-150, -134, 290, 304, WOOD, 18) + board(-158, 148, -134, 18) +
               opening(-136, 126, -116, -13) + opening(-136, 126, 3, 123) + board(-140, 130, -13) +
               board(-140, 130, 123) + R(-130, 146, 250, 14, DARK_WOOD, 6, None))
    bottles = (prop("ui.menzhen.YaoPing1", "yaoPing1", -88, -13, 50) + prop("ui.menzhen.YaoPing2", "yaoPing2", -5, -13,
                                                                          50) +
               prop("ui.menzhen.YaoPing3", "yaoPing3", 80, -13, 48) + prop("ui.menzhen.YaoPing4", "yaoPing4", -60, 123,
                                                                         50) +
               prop("ui.menzhen.YaoPing5", "yaoPing5", 50, 123, 50))
    return piece("ui.menzhen.GuiZi", body(drawing) + bottles, "Three open shelves of medicine bottles.", 170)


# ---------------------------------------------------------------- mother-and-baby room

def chu_gui1():
    """A low shelf (floor 32..55, a divider -19..5) with a tall compartment on its right (floor -148..-101)."""
    drawing = (shadow(-6, 90, 270) + R(-262, -100, 511, 190, PEACH, 18) + opening(-250, 237, -87, 55) +
               band(-250, 237, 32, 55) + R(-19, -87, 24, 142, PEACH, 6, "o4") +
               R(-31, -520, 268, 436, PEACH, 18) + opening(-19, 225, -504, -101) + band(-19, 225, -148, -101) +
               C(-130, 72, 7, OUTLINE, None) + C(120, 72, 7, OUTLINE, None))
    return piece("ui.muyingshi.ChuGui1", body(drawing), "A shelf unit: a low shelf in two and a tall compartment.", 90)


def chu_gui2():
    """A wide low unit: its top from -45 to 29, its shelf's floor from 156 to 220 in three (-102..-72, 175..205)."""
    drawing = (shadow(16, 250, 410) + R(-383, -45, 798, 295, LILAC, 22) + band(-383, 415, -45, 29, "#D8CBFA") +
               opening(-360, 404, 45, 220) + band(-360, 404, 156, 220) + R(-102, 45, 30, 175, LILAC, 6, "o4") +
               R(175, 45, 30, 175, LILAC, 6, "o4"))
    books = "".join(prop(cls, name, -320 + i * 54, 200, BOOK_F4_BOTTOM) for i, (cls, name) in enumerate(BOOKS_F4))
    return piece("ui.muyingshi.ChuGui2", body(drawing) + books, "A wide shelf unit with books `book1`-`book3`.", 250)


def bao_gao_jia():
    """The sheet hangs with its middle at x 5 and its bottom at 65."""
    drawing = (R(-72, -110, 154, 190, WOOD, 18) + R(-58, -96, 126, 162, INSIDE, 10, "o4") +
               use("ui.muyingshi.BaoGaoDan", 5, 10, "reporter") + R(-22, -116, 54, 26, STEEL, 8, "o4"))
    return piece("ui.muyingshi.BaoGaoJia", drawing, "The report rack with its sheet `reporter`.")


# ---------------------------------------------------------------- operating room

def shi_guan_jia():
    """Tubes stand on 45 behind its front bar."""
    drawing = (shadow(0, 63, 95) + R(-92, 45, 184, 18, WOOD, 8) + R(-92, -50, 18, 100, WOOD, 8) +
               R(74, -50, 18, 100, WOOD, 8) + R(-88, -20, 176, 22, WOOD, 10, "o4") +
               "".join(E(x, -9, 13, 5, DARK_WOOD, None) for x in (-45, 0, 45)))
    tubes = prop("ui.shoushushi.ShiGuan1", "shiGuan1", -45, 45, 54) + prop("ui.shoushushi.ShiGuan2", "shiGuan2", 45,
                                                                           45, 54)
    return piece("ui.shoushushi.ShiGuanJia", tubes + drawing, "A test-tube rack: `shiGuan1`, `shiGuan2`.", 63)


# ---------------------------------------------------------------- eye and dental clinic

def glass_gui():
    """Glasses on its top (-134) and its shelves (8 and 168), between its sides at +-139."""
    drawing = (shadow(0, 230, 165) + R(-155, -134, 310, 364, SKY, 18) + board(-163, 163, -134, 18) +
               opening(-139, 139, -116, 8) + opening(-139, 139, 24, 168) + board(-143, 143, 8) +
               board(-143, 143, 168) + R(-120, 196, 240, 20, WHITE, 8, "o3", ' opacity="0.6"'))
    # Two pairs of glasses a shelf, the second standing further forward on it.
    glasses = (prop("ui.yake.Glass5", "glass5", 0, -134, 30) + prop("ui.yake.Glass1", "glass1", -56, 8, 26) +
               prop("ui.yake.Glass4", "glass4", 56, 40, 22) + prop("ui.yake.Glass3", "glass3", -56, 168, 23) +
               prop("ui.yake.Glass2", "glass2", 56, 196, 29))
    return piece("ui.yake.GlassGui", body(drawing) + glasses, "The shelf of glasses.", 230)


def ya_gui():
    """Its top at -129, its shelf at 76."""
    tooth = group(None, fa.DOOR_SIGNS["YaKe"](), transform=tr(0, 116, 0.45))
    drawing = (shadow(0, 150, 270) + R(-255, -129, 510, 279, WHITE, 18) + board(-263, 263, -129, 18) +
               opening(-239, 239, -108, 76) + board(-243, 243, 76) + C(0, 116, 26, WHITE, "o4") + tooth)
    return piece("ui.yake.YaGui", body(drawing), "The shelf of braces and false teeth.", 150)


def xiao_gui_top():
    """A low cupboard whose top is at 224; the pointer's stand at x 20, the occluder's at 132."""
    drawing = (shadow(21, 424, 190) + R(-154, 234, 350, 190, MINT, 18) + board(-162, 204, 224, 22) +
               R(-134, 262, 150, 140, WHITE, 12, "o4", ' opacity="0.5"') + R(26, 262, 150, 140, WHITE, 12, "o4",
                                                                                ' opacity="0.5"') +
               C(0, 330, 8, OUTLINE, None) + C(42, 330, 8, OUTLINE, None))
    # The tools stand in their holders, behind the stands.
    tools = use("ui.yake.ShiLiBiaoGun", 20, 107, "shiLiBiaoGun") + use("ui.yake.ShiLiZheYan", 132, 129, "shiLiZheYan")
    stands = R(2, 140, 36, 84, SKY, 10, "o4") + R(116, 176, 32, 48, CORAL, 10, "o4")
    return piece("ui.yake.XiaoGuiTop", tools + body(drawing) + stands, "A low cupboard with stands for the eye pointer and "
                                                                 "occluder.", 424)


# ---------------------------------------------------------------- props: plain items drawn round their middles

def item(cls, drawing, comment, bottom):
    """A prop of a holder: an item of the catalogue's kind, drawn round its middle; BOTTOMS keeps its drawn bottom."""
    BOTTOMS[cls] = bottom
    return symbol(cls, drawing, cls, comment=comment)


BOTTOMS = {}


def vase(colors, pot=SKY):
    return group(None, fa.flowers(colors).replace(SKY, pot), transform=tr(0, 44))


def photo(frame_color, picture):
    return (R(-36, -42, 72, 84, frame_color, 10, "o4") + R(-26, -32, 52, 56, picture, 6, "o3") +
            C(-8, -12, 9, SUN, None) + P("M-26 24 L-8 4 L6 16 L14 8 L26 20 V24 Z", fa.GRASS, None))


def props_ward():
    return (item("ui.bingfang.FlowerB1", vase((CORAL, SUN, PINK)), "A vase of flowers for the bedside table.", 44) +
            item("ui.bingfang.PhotoFrame", photo(SUN, SKY), "A photo in a frame.", 42) +
            item("ui.bingfang.ZhiJinHe", R(-40, -20, 80, 40, WHITE, 10, "o4") + E(0, -20, 20, 6, SKY, "o3") +
                 P("M-14 -20 Q0 -44 14 -20 Z", WHITE, "o3"), "A box of paper tissues.", 20) +
            item("ui.bingfang.Flower2", vase((LILAC, SUN, CORAL), PINK), "Flowers in a pink pot.", 44))


def props_f2():
    return item("ui.f2.HuaPen2", vase((CORAL, SUN, PINK)), "A vase of flowers on the corridor's desk.", 44)


def props_f3():
    basket = (P("M-40 10 H40 L30 44 H-30 Z", WOOD, "o4") + L("M-34 10 Q0 -50 34 10", DARK_WOOD, 6) +
              "".join(C(x, y, 12, c, "o3") + C(x, y, 4, SUN, None)
                      for x, y, c in ((-24, 0, CORAL), (0, -8, PINK), (24, 0, SUN), (-10, 6, LILAC), (12, 6, CORAL))))
    return item("ui.f3.FlowerBasket", basket, "A basket of flowers.", 44)


def props_f4():
    return item("ui.f4.Flowers", vase((PINK, SUN, LILAC), MINT), "Flowers in a green pot.", 44)


def props_menzhen():
    return item("ui.menzhen.PenZai4", group(None, fa.pot_plant(), transform=tr(0, 46)),
                "The potted plant on the clinic's cabinet.", 46)


def props_muyingshi():
    dog = (E(0, 14, 34, 24, PEACH, "o4") + C(-26, -14, 22, PEACH, "o4") + E(-44, -22, 10, 16, "#C98B55", "o3") +
           C(-30, -18, 3, OUTLINE, None) + C(-44, -10, 4, OUTLINE, None) + E(30, 6, 8, 4, PEACH, "o3"))
    clown = (C(0, 14, 24, SUN, "o4") + C(0, -22, 18, "#FFD9B8", "o4") + C(0, -18, 4, CORAL, None) +
             C(-6, -26, 2.5, OUTLINE, None) + C(6, -26, 2.5, OUTLINE, None) + P("M-14 -36 L0 -60 L14 -36 Z", CORAL, "o3") +
             C(0, -60, 5, SUN, "o3") + C(-8, 10, 4, CORAL, None) + C(8, 18, 4, SKY, None))
    return (item("ui.muyingshi.XiangKuang", photo(PINK, "#FFF0F5"), "A photo frame on the little table.", 42) +
            item("ui.muyingshi.BabyDog", dog, "The baby's toy dog, which swims in the bath.", 38) +
            item("ui.muyingshi.XiaoChouWanJu", clown, "A toy clown.", 38))


# ---------------------------------------------------------------- open surfaces

def bedside(cls, x0, x1, top, color, props, comment):
    """A bedside table: items rest on its top band from `top` a few px down."""
    drawing = (shadow((x0 + x1) / 2, top + 210, (x1 - x0) / 2 + 10) + R(x0, top + 10, x1 - x0, 200, color, 16) +
               R(x0 + 18, top + 34, x1 - x0 - 36, 150, WHITE, 12, "o4", ' opacity="0.5"') +
               C(x1 - 40, top + 110, 8, OUTLINE, None) + board(x0 - 8, x1 + 8, top, 18))
    return piece(cls, drawing + props, comment, top + 210)


def on(cls, name, x, surface):
    return use(cls, x, surface - BOTTOMS[cls], name)


def ward_desks():
    lamp3 = use("ui.bingfang.Lamp3", 70, -21 - 20, "lamp")
    return (bedside("ui.bingfang.Desk1", -100, 116, -18, WOOD, on("ui.bingfang.FlowerB1", "flower", 8, -15),
                    "A bedside table with flowers.") +
            bedside("ui.bingfang.Desk2", -110, 110, -21, WOOD, on("ui.bingfang.PhotoFrame", "frame", -40, -18) + lamp3,
                    "A bedside table with a photo and its lamp `lamp`.") +
            bedside("ui.bingfang.Desk3", -112, 110, -58, WOOD, use("ui.f1.PenZai", 40, -55 - 47, "penZai") +
                    on("ui.bingfang.ZhiJinHe", "zhiJinHe", -60, -55), "A bedside table with a plant and tissues.") +
            bedside("ui.bingfang.Desk4", -100, 123, -20, WOOD, on("ui.bingfang.Flower2", "flower2", 10, -17),
                    "A bedside table with flowers."))


def food_holder():
    drawing = (shadow(115, 200, 190) + R(-60, 10, 350, 190, WHITE, 18) + board(-68, 298, 0, 18, STEEL) +
               "".join(R(-44 + i * 112, 40, 96, 140, "#E4F3FB", 12, "o4") + C(-6 + i * 112, 110, 7, OUTLINE, None)
                       for i in range(3)))
    return piece("ui.canting.FoodHolder", body(drawing), "The serving counter: trays and food stand on its top.", 200)


def wei_bo_lu_top():
    drawing = (shadow(-88, 305, 180) + board(-265, 88, 85, 22, WHITE) + R(-245, 107, 26, 198, DARK_WOOD, 10, "o4") +
               R(43, 107, 26, 198, DARK_WOOD, 10, "o4") + R(-230, 200, 290, 18, DARK_WOOD, 8, "o3"))
    return piece("ui.canting.WeiBoLuTop", drawing, "The stand of the microwave.", 305)


def dc():
    drawing = (shadow(-6, 237, 90) + board(-76, 64, 67, 20, WHITE) + R(-66, 87, 20, 150, DARK_WOOD, 8, "o4") +
               R(34, 87, 20, 150, DARK_WOOD, 8, "o4") + R(-56, 150, 100, 16, DARK_WOOD, 6, "o3") +
               fa.R(-12, 100, 12, 36, CORAL, 3, None) + fa.R(-24, 112, 36, 12, CORAL, 3, None))
    return "".join(piece("ui.menzhen.DC%d" % i, body(drawing), "A small stand with a red cross.", 237) for i in (1, 2))


def men_zhen_gui():
    drawing = (shadow(1, 205, 220) + R(-200, -80, 402, 285, PEACH, 18) + board(-208, 210, -95, 18) +
               R(-180, -50, 180, 230, WHITE, 12, "o4", ' opacity="0.5"') + R(2, -50, 180, 230, WHITE, 12, "o4",
                                                                             ' opacity="0.5"') +
               C(-20, 60, 8, OUTLINE, None) + C(22, 60, 8, OUTLINE, None))
    return piece("ui.menzhen.MenZhenGui", drawing + on("ui.menzhen.PenZai4", "penZai4", 0, -95),
                 "A cabinet with a plant on top.", 205)


def chu_gui3():
    drawing = (shadow(22, 391, 250) + R(-209, 70, 463, 321, SKY, 18) + band(-209, 254, 51, 85, "#CDEBFB") +
               R(-186, 100, 210, 270, WHITE, 12, "o4", ' opacity="0.5"') + R(30, 100, 210, 270, WHITE, 12, "o4",
                                                                             ' opacity="0.5"') +
               C(6, 230, 8, OUTLINE, None) + C(48, 230, 8, OUTLINE, None))
    return piece("ui.muyingshi.ChuGui3", body(drawing), "A tall cupboard; things stand on its top.", 391)


def xi_yu_yong_pin():
    drawing = (shadow(10, 190, 180) + R(-168, -110, 356, 300, MINT, 18) + opening(-152, 172, -90, 70) +
               band(-152, 172, 70, 88) + board(-176, 196, -112, 18) + C(10, 140, 8, OUTLINE, None) +
               R(-120, 120, 260, 50, WHITE, 12, "o4", ' opacity="0.5"'))
    return piece("ui.muyingshi.XiYuYongPin", body(drawing), "The shelf of bath things.", 190)


def book_store():
    books = "".join(use("ui.shoushushi.Book%d" % (i + 1), -90 + i * 60, 24 - BOOK_BOTTOM, "b%d" % (i + 1))
                    for i in range(4))
    drawing = (shadow(0, 250, 165) + R(-150, -130, 300, 380, WOOD, 18) + opening(-130, 130, -110, 24) +
               board(-134, 134, 24, 16) + opening(-130, 130, 56, 200) + board(-134, 134, 200, 16))
    return piece("ui.shoushushi.BookStore", drawing + books, "A bookcase: books `b1`-`b4` on its shelf.", 250)


def obj_desk():
    drawing = (shadow(0, 356, 540) + R(-545, 154, 1090, 30, WHITE, 14) + R(-520, 184, 28, 172, STEEL, 10, "o4") +
               R(492, 184, 28, 172, STEEL, 10, "o4") + R(-500, 300, 1000, 16, STEEL, 8, "o3"))
    return piece("ui.shoushushi.ObjDesk", drawing + group("container", ""), "The long side table for things; they "
                                                                            "stand in its `container`.", 356)


def ya_ke_tools():
    drawing = (shadow(0, 325, 110) + R(-124, 75, 248, 18, STEEL, 8) + R(-116, 64, 232, 14, WHITE, 6, "o3") +
               R(-12, 93, 24, 232, STEEL, 8, "o4") + E(0, 322, 80, 12, STEEL, "o4") +
               L("M-70 60 l8 -26 M-30 60 v-30 M14 60 l-6 -28 M56 60 l10 -24", STEEL, 5))
    return piece("ui.yake.YaKeTools", drawing + group("container", ""), "The dentist's tool tray.", 325)


# ---------------------------------------------------------------- files

FILES = [
    ("f2", "The little cabinet and the report holder of the clinics' corridor, and the desk's vase.",
     lambda: props_f2() + xiao_gui("f2", 130, PEACH) + reporter_c()),
    ("f3", "The little cabinet and the card holder of the ward corridor, and the desk's flower basket.",
     lambda: props_f3() + xiao_gui("f3", 115, SKY, prop("ui.f3.Book", "book", 60, -103, BOOK_BOTTOM)) + info_card_c()),
    ("f4", "The little cabinet and the wall rack of the top floor, and the desk's flowers.",
     lambda: props_f4() + xiao_gui("f4", 115, LILAC, prop("ui.f1.PenZai", "huaPen", 60, -103, 47)) + wall_c()),
    ("bingfang", "The ward's bedside tables with their things, and its toy stand.",
     lambda: props_ward() + ward_desks() + toy_set()),
    ("canting", "The canteen's serving counter, microwave stand and fruit-and-food display.",
     lambda: food_holder() + wei_bo_lu_top() + shui_guo_shi_wu()),
    ("menzhen", "The outpatient clinic's stands, cabinet top and open shelves.",
     lambda: props_menzhen() + dc() + men_zhen_gui() + gui_zi()),
    ("muyingshi", "The shelves, the cupboard and the report rack of the mother-and-baby room, and its toys.",
     lambda: props_muyingshi() + chu_gui3() + xi_yu_yong_pin() + chu_gui1() + chu_gui2() + bao_gao_jia()),
    ("shoushushi", "The operating room's bookcase, long side table and test-tube rack.",
     lambda: book_store() + obj_desk() + shi_guan_jia()),
    ("yake", "The tool tray, the glasses and dental shelves and the cabinet top of the eye and dental clinic.",
     lambda: ya_ke_tools() + glass_gui() + ya_gui() + xiao_gui_top()),
]


def feet():
    """How far below its registration point each piece meets the floor."""
    if not FEET:
        for _, _, make in FILES:
            make()
    return FEET


def main():
    for pkg, comment, make in FILES:
        fa.svg_file("ui/%s/shelves.svg" % pkg, comment, make())


if __name__ == "__main__":
    main()
