#!/usr/bin/env python3
"""The house adverts (two posters of the maker's other apps, in English and Chinese, the close button and the
download sign) and the rewarded-video prompt.

Writes assets/art/ui/adverts.svg. Run from anywhere: python3 tools/art/adverts_art.py
"""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import floors_art  # noqa: E402
from floors_art import C, E, L, P, R, fmt, group, text  # noqa: E402
from shell_art import star_path  # noqa: E402
from svg_common import CORAL, GRASS, MINT, ORANGE, OUTLINE, PINK, SKY, SUN, WHITE, WOOD  # noqa: E402

floors_art.GENERATOR = "tools/art/adverts_art.py"

POSTER_W, POSTER_H = 1950, 1144  # drawn from (-15, -32) over the 1920 x 1080 design area


def symbol(sid, body, cls=None, comment=None):
    attrs = ' id="%s"' % sid + (' data-class="%s"' % cls if cls else "")
    return "    <!-- %s -->\n    <symbol%s>\n%s    </symbol>\n" % (comment, attrs, body)


def poster_frame(sky, ground):
    return (R(0, 0, POSTER_W, POSTER_H, sky, 0, None) + R(0, 760, POSTER_W, POSTER_H - 760, ground, 0, None) +
            C(1640, 210, 110, SUN, "o6") + E(420, 200, 150, 50, WHITE, None) + E(520, 180, 100, 60, WHITE, None))


def title(words):
    return (R(480, 60, 990, 170, WHITE, 60, "o6") + text(975, 180, words, 104, CORAL))


def farm(words):
    barn = (P("M560 420 L800 260 L1040 420 V800 H560 Z", CORAL, "o6") + R(720, 580, 160, 220, WHITE, 10, "o6") +
            L("M720 580 L880 800 M880 580 L720 800", OUTLINE, 6) + R(760, 440, 80, 80, SUN, 10, "o4"))
    cow = (E(1360, 680, 190, 110, WHITE, "o6") + C(1240, 640, 40, OUTLINE, None) + C(1430, 700, 34, OUTLINE, None) +
           E(1560, 610, 90, 80, WHITE, "o6") + E(1600, 650, 50, 34, PINK, "o4") + C(1545, 585, 10, OUTLINE, None) +
           "".join(R(x, 760, 34, 90, WHITE, 12, "o4") for x in (1240, 1300, 1400, 1460)))
    fence = "".join(R(x, 820, 26, 130, WOOD, 8, "o4") for x in range(120, 520, 90)) + R(100, 860, 440, 24, WOOD, 8, "o4")
    return poster_frame(SKY, GRASS) + barn + cow + fence + title(words) + download_hint()


def zoo(words):
    lion = (C(760, 560, 230, ORANGE, "o6") + C(760, 580, 160, SUN, "o6") + C(700, 540, 20, OUTLINE, None) +
            C(820, 540, 20, OUTLINE, None) + E(760, 610, 36, 24, OUTLINE, None) +
            L("M720 660 Q760 690 800 660", OUTLINE, 8))
    giraffe = (R(1300, 380, 90, 360, SUN, 40, "o6") + E(1380, 370, 120, 80, SUN, "o6") + C(1420, 350, 14, OUTLINE, None) +
               E(1340, 760, 170, 110, SUN, "o6") + "".join(C(x, y, 22, WOOD, None) for x, y in
                                                        ((1330, 480), (1350, 600), (1300, 760), (1400, 740))))
    trees = "".join(C(x, 700, 110, GRASS, "o6") + R(x - 20, 760, 40, 120, WOOD, 8, "o4") for x in (200, 1750))
    return poster_frame("#BFE7F7", MINT) + trees + lion + giraffe + title(words) + download_hint()


def download_hint():
    # Stars around where the download sign sits on Android.
    return "".join(P(star_path(26, 11, 5, x, y), SUN, "o3") for x, y in ((1440, 960), (1860, 960), (1650, 1040)))


def close_button():
    # Drawn from its corner: the overlay places it at (-74, -74) inside the button.
    return C(74, 74, 56, WHITE, "o6") + L("M52 52 L96 96 M96 52 L52 96", CORAL, 14)


def download_sign():
    return (R(0, 0, 380, 120, GRASS, 60, "o6") + L("M80 30 V80 M56 58 L80 84 L104 58", WHITE, 12) +
            L("M50 96 H110", WHITE, 10) + R(140, 36, 200, 48, WHITE, 24, None, ' opacity="0.85"'))


def watch_video():
    veil = R(-1200, -800, 4320, 2680, OUTLINE, 0, None, ' opacity="0.6"')
    panel = R(560, 240, 800, 600, "#FFF4DC", 40, "o6")
    tv = (R(700, 330, 520, 340, SKY, 30, "o6") + P("M900 420 L1040 500 L900 580 Z", WHITE, "o6") +
          L("M860 330 L800 270 M1060 330 L1120 270", OUTLINE, 8))
    gift = (R(840, 700, 240, 100, SUN, 16, "o6") + R(940, 700, 40, 100, CORAL, 0, "o4") +
            P(star_path(30, 13, 5, 1120, 720), SUN, "o4") + P(star_path(24, 10, 5, 800, 740), SUN, "o4"))
    close = group("btnClose", C(1330, 270, 52, WHITE, "o6") + L("M1310 250 L1350 290 M1350 250 L1310 290", CORAL, 12))
    return symbol("ui.WatchVideo", veil + panel + tv + gift + close, "ui.WatchVideo",
                  "The rewarded-video prompt: a screen with a play sign and a present; `btnClose` closes it.")


def main():
    body = (symbol("ADS_CLOSE", close_button(), comment="The house advert's close button.") +
            symbol("ADS_DOWNLOAD", download_sign(), comment="The house advert's download sign (Android).") +
            symbol("NUBI_AD_FARM_EN", farm("Happy Farm"), comment="House advert: the farm game, in English.") +
            symbol("NUBI_AD_FARM_ZH", farm("快乐农场"), comment="House advert: the farm game, in Chinese.") +
            symbol("NUBI_AD_ZOO_EN", zoo("Little Zoo"), comment="House advert: the zoo game, in English.") +
            symbol("NUBI_AD_ZOO_ZH", zoo("小小动物园"), comment="House advert: the zoo game, in Chinese.") +
            watch_video())
    floors_art.svg_file("ui/adverts.svg", "The house adverts and the rewarded-video prompt.", body)


if __name__ == "__main__":
    main()
