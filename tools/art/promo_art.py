#!/usr/bin/env python3
"""Writes the artwork of the promotion side: the promotion tiles' frames, the
network watch overlay, the map screen (a bright town of the maker's other
apps) and the follow-us picture "wechat.png". With --samples it also writes
the fake site's sample promotion package (tools/fake-site/samples).

Python standard library only; the output is committed. Run from anywhere:

    python3 tools/art/promo_art.py [--samples]
"""
import json
import math
import os
import struct
import sys
import zlib

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.join(HERE, "..", "..")
ART = os.path.join(ROOT, "assets", "art")
PICTURES = os.path.join(ROOT, "assets", "pictures")
SAMPLES = os.path.join(ROOT, "tools", "fake-site", "samples")

sys.path.insert(0, HERE)
from svg_common import (BLUE, CORAL, CREAM, DARK_WOOD, GRASS, LILAC, MINT, OFF, ORANGE, OUTLINE, PEACH,  # noqa: E402
                        PINK, SKY, STEEL, SUN, WHITE, WOOD, outlined, style, write_svg)

LIGHT_GRASS = "#8FDCA8"

STYLE = style(outlined(6), outlined(4), outlined(3),
              '.num { font-family: "Noto Sans CJK SC", sans-serif; font-weight: bold; font-size: 40px; fill: #4A3428; }')

MAP_WIDTH = 4294


def svg_file(name, comment, body, defs=""):
    write_svg(os.path.join(ART, name), comment, "tools/art/promo_art.py", STYLE, body, defs)


def round_button(icon, fill):
    return ('      <circle cx="0" cy="6" r="58" fill="%s" opacity="0.15"/>\n'
            '      <circle class="o6" r="54" fill="%s"/>\n%s' % (OUTLINE, fill, icon))


# ---------------------------------------------------------------- the tiles

def tiles():
    out = []
    for n, (rim, ribbon) in enumerate([(ORANGE, SUN), (SKY, MINT)], start=1):
        out.append(
            '    <!-- A promotion tile: a picture frame of 200 px; `c` receives the picture. -->\n'
            '    <symbol id="TPL_CP%d">\n'
            '      <rect x="-100" y="-94" width="200" height="200" rx="40" fill="%s" opacity="0.15"/>\n'
            '      <rect class="o6" x="-96" y="-96" width="192" height="192" rx="38" fill="%s"/>\n'
            '      <g data-name="c" transform="translate(-80 -80)">\n'
            '        <rect x="0" y="0" width="160" height="160" rx="26" fill="%s"/>\n'
            '      </g>\n'
            '      <rect class="o4" x="-80" y="-80" width="160" height="160" rx="26" fill="none"/>\n'
            '      <circle class="o4" cx="70" cy="-70" r="22" fill="%s"/>\n'
            '      <path d="M62 -80 L82 -70 L62 -60 Z" fill="%s" stroke="%s" stroke-width="3" stroke-linejoin="round"/>\n'
            '    </symbol>\n' % (n, OUTLINE, rim, CREAM, ribbon, WHITE, OUTLINE))
    return "".join(out)


# ---------------------------------------------------------------- the network watch

def network_monitor():
    bar_frames = "".join(
        '          <g data-frame="%d"><rect x="-300" y="-20" width="%d" height="40" rx="20" fill="%s"/></g>\n'
        % (k, max(40, 6 * k), GRASS) for k in range(1, 101))
    dots = []
    for f in range(1, 13):
        parts = []
        for i in range(8):
            a = (i + f) * math.pi / 4
            size = 10 + 2 * i
            parts.append('<circle cx="%.1f" cy="%.1f" r="%d" fill="%s" class="o3"/>'
                         % (70 * math.cos(a), 70 * math.sin(a), size, SKY if i % 2 else SUN))
        dots.append('        <g data-frame="%d">%s</g>\n' % (f, "".join(parts)))
    close = round_button('      <path class="o6" d="M-20 -20 L20 20 M20 -20 L-20 20" stroke="%s" fill="none"/>\n'
                         % WHITE, CORAL)
    retry = round_button('      <path class="o6" d="M20 -12 A24 24 0 1 0 22 10" fill="none" stroke="%s"/>\n'
                         '      <path d="M8 -22 L28 -16 L22 4 Z" fill="%s" class="o3"/>\n' % (WHITE, WHITE), GRASS)
    cloud = ('        <path class="o6" d="M-150 40 Q-190 40 -190 0 Q-190 -44 -140 -44 Q-120 -100 -50 -90 '
             'Q0 -130 60 -90 Q140 -100 150 -30 Q200 -20 190 20 Q185 40 150 40 Z" fill="%s"/>\n' % WHITE)
    return (
        '    <!-- A close button with a cross. -->\n'
        '    <symbol id="NetClose">\n%s    </symbol>\n'
        '    <!-- A retry button: a round arrow. -->\n'
        '    <symbol id="NetRetry">\n%s    </symbol>\n'
        '    <!-- The network watch overlay: backdrop, close button, the hint that the site\n'
        '         cannot be reached (a cloud with a cross), the waiting dots and the progress. -->\n'
        '    <symbol id="NetworkMonitor" data-class="controller.NetworkMonitor">\n'
        '      <g data-name="bg"><rect x="0" y="0" width="1920" height="1080" fill="%s" opacity="0.92"/></g>\n'
        '      <use href="#NetClose" data-name="btnClose" transform="translate(90 86)"/>\n'
        '      <g data-name="hintView">\n'
        '        <rect class="o6" x="-330" y="-250" width="660" height="500" rx="48" fill="%s"/>\n'
        '%s'
        '        <path class="o6" d="M-40 -60 L40 20 M40 -60 L-40 20" stroke="%s" fill="none"/>\n'
        '        <use href="#NetRetry" data-name="retryBtn" transform="translate(0 150)"/>\n'
        '      </g>\n'
        '      <g data-name="waitView" data-frames="12">\n'
        '%s'
        '      </g>\n'
        '      <g data-name="loadingProgressView">\n'
        '        <rect class="o6" x="-360" y="-160" width="720" height="320" rx="48" fill="%s"/>\n'
        '        <rect class="o4" x="-304" y="-24" width="608" height="48" rx="24" fill="%s"/>\n'
        '        <g data-name="progressBar" data-frames="100" data-stops="all">\n'
        '%s'
        '        </g>\n'
        '        <text data-name="loadedTxt" data-dynamic="true" x="-10" y="96" font-size="40" fill="%s"'
        ' text-anchor="end" data-width="300">0</text>\n'
        '        <text data-name="totalTxt" data-dynamic="true" x="-10" y="96" font-size="40" fill="%s"'
        ' text-anchor="start" data-width="300">/0</text>\n'
        '        <text data-name="progressTxt" data-dynamic="true" x="0" y="-60" font-size="56" font-weight="bold"'
        ' fill="%s" text-anchor="middle" data-width="300">0%%</text>\n'
        '      </g>\n'
        '    </symbol>\n' % (close, retry, SKY, CREAM, cloud, CORAL, "".join(dots), CREAM, WHITE, bar_frames,
                            OUTLINE, OUTLINE, OUTLINE))


# ---------------------------------------------------------------- the map

# Place centres along the map (x) and what stands there.
PLACES = [(470, "supermarket"), (1180, "airport"), (1890, "school"), (2600, "farm"), (3310, "restaurant"),
          (3960, "hospital")]
GROUND = 820


def building(kind):
    """A building standing on the ground line at x 0 (its own coordinates)."""
    if kind == "supermarket":
        return (
            '<rect class="o6" x="-230" y="-300" width="460" height="300" rx="24" fill="%s"/>'
            '<path class="o6" d="M-260 -300 H260 L230 -380 H-230 Z" fill="%s"/>'
            '<path d="M-200 -300 V-380 M-120 -300 V-380 M-40 -300 V-380 M40 -300 V-380 M120 -300 V-380 M200 -300 V-380"'
            ' class="o4" fill="none" stroke="%s"/>'
            '<rect class="o4" x="-60" y="-170" width="120" height="170" rx="12" fill="%s"/>'
            '<rect class="o4" x="-200" y="-240" width="110" height="90" rx="12" fill="%s"/>'
            '<rect class="o4" x="90" y="-240" width="110" height="90" rx="12" fill="%s"/>'
            # a shopping cart on the sign
            '<g transform="translate(0 -450)"><rect class="o6" x="-110" y="-60" width="220" height="120" rx="30" fill="%s"/>'
            '<path class="o6" d="M-60 -30 H-40 L-20 20 H50 L64 -14 H-32" fill="none"/>'
            '<circle cx="-10" cy="36" r="9" fill="%s"/><circle cx="40" cy="36" r="9" fill="%s"/></g>'
            % (CREAM, CORAL, WHITE, SKY, SKY, SKY, WHITE, OUTLINE, OUTLINE))
    if kind == "airport":
        return (
            '<rect class="o6" x="-250" y="-200" width="380" height="200" rx="24" fill="%s"/>'
            '<rect class="o4" x="-220" y="-160" width="320" height="70" rx="16" fill="%s"/>'
            '<rect class="o6" x="150" y="-420" width="70" height="420" rx="16" fill="%s"/>'
            '<rect class="o6" x="110" y="-500" width="150" height="100" rx="30" fill="%s"/>'
            # a plane in the sky
            '<g transform="translate(-60 -470) rotate(-12)">'
            '<path class="o6" d="M-160 0 Q-160 -34 -120 -34 H120 Q170 -34 180 0 Q170 34 120 34 H-120 Q-160 34 -160 0 Z" fill="%s"/>'
            '<path class="o6" d="M-20 -20 L-80 -110 H-40 L50 -20 Z" fill="%s"/>'
            '<path class="o6" d="M-20 20 L-80 110 H-40 L50 20 Z" fill="%s"/>'
            '<path class="o6" d="M-150 -20 L-180 -80 H-140 L-110 -26 Z" fill="%s"/>'
            '<circle cx="40" cy="-6" r="10" fill="%s"/><circle cx="80" cy="-6" r="10" fill="%s"/>'
            '<circle cx="120" cy="-6" r="10" fill="%s"/></g>'
            % (STEEL, SKY, WHITE, SKY, WHITE, BLUE, BLUE, CORAL, SKY, SKY, SKY))
    if kind == "school":
        return (
            '<rect class="o6" x="-240" y="-280" width="480" height="280" rx="20" fill="%s"/>'
            '<path class="o6" d="M-270 -270 L0 -420 L270 -270 Z" fill="%s"/>'
            '<circle class="o4" cx="0" cy="-320" r="40" fill="%s"/>'
            '<path class="o4" d="M0 -345 V-320 H18" fill="none"/>'
            '<rect class="o4" x="-50" y="-150" width="100" height="150" rx="50" fill="%s"/>'
            '<rect class="o4" x="-190" y="-220" width="100" height="90" rx="12" fill="%s"/>'
            '<rect class="o4" x="90" y="-220" width="100" height="90" rx="12" fill="%s"/>'
            '<path class="o4" d="M0 -420 V-540" fill="none"/>'
            '<path class="o4" d="M0 -540 L80 -515 L0 -490 Z" fill="%s"/>'
            % (SUN, CORAL, WHITE, WOOD, SKY, SKY, CORAL))
    if kind == "farm":
        return (
            '<rect class="o6" x="-220" y="-260" width="300" height="260" rx="16" fill="%s"/>'
            '<path class="o6" d="M-250 -250 L-70 -400 L110 -250 Z" fill="%s"/>'
            '<path class="o6" d="M-130 0 V-150 H-10 V0" fill="%s"/>'
            '<path class="o4" d="M-130 -150 L-10 0 M-10 -150 L-130 0" fill="none"/>'
            '<rect class="o6" x="110" y="-360" width="120" height="360" rx="20" fill="%s"/>'
            '<path class="o6" d="M110 -350 Q170 -440 230 -350 Z" fill="%s"/>'
            # a cow
            '<g transform="translate(300 -60)"><ellipse class="o4" cx="0" cy="0" rx="70" ry="44" fill="%s"/>'
            '<ellipse cx="-20" cy="-8" rx="22" ry="16" fill="%s"/><ellipse cx="30" cy="10" rx="16" ry="12" fill="%s"/>'
            '<circle class="o4" cx="70" cy="-36" r="30" fill="%s"/><circle cx="78" cy="-42" r="5" fill="%s"/>'
            '<path class="o4" d="M-40 40 V70 M40 40 V70" fill="none"/></g>'
            % (CORAL, DARK_WOOD, WHITE, STEEL, CORAL, WHITE, OUTLINE, OUTLINE, WHITE, OUTLINE))
    if kind == "restaurant":
        return (
            '<rect class="o6" x="-230" y="-280" width="460" height="280" rx="24" fill="%s"/>'
            '<path class="o6" d="M-260 -280 H260 L240 -340 H-240 Z" fill="%s"/>'
            '<rect class="o4" x="-60" y="-160" width="120" height="160" rx="12" fill="%s"/>'
            '<rect class="o4" x="-200" y="-220" width="110" height="90" rx="12" fill="%s"/>'
            '<rect class="o4" x="90" y="-220" width="110" height="90" rx="12" fill="%s"/>'
            # a big chef's hat on the roof
            '<g transform="translate(0 -400)"><rect class="o6" x="-70" y="-10" width="140" height="60" rx="12" fill="%s"/>'
            '<path class="o6" d="M-70 -10 Q-130 -40 -90 -90 Q-60 -140 0 -110 Q60 -140 90 -90 Q130 -40 70 -10 Z" fill="%s"/></g>'
            % (PEACH, ORANGE, WOOD, SUN, SUN, WHITE, WHITE))
    # the hospital: this game
    return (
        '<rect class="o6" x="-260" y="-420" width="520" height="420" rx="28" fill="%s"/>'
        '<rect class="o6" x="-80" y="-500" width="160" height="100" rx="20" fill="%s"/>'
        '<path d="M-16 -486 H16 V-466 H36 V-434 H16 V-414 H-16 V-434 H-36 V-466 H-16 Z" fill="%s"/>'
        '<rect class="o4" x="-70" y="-170" width="140" height="170" rx="16" fill="%s"/>'
        '<rect class="o4" x="-210" y="-350" width="110" height="90" rx="12" fill="%s"/>'
        '<rect class="o4" x="100" y="-350" width="110" height="90" rx="12" fill="%s"/>'
        '<rect class="o4" x="-210" y="-220" width="110" height="90" rx="12" fill="%s"/>'
        '<rect class="o4" x="100" y="-220" width="110" height="90" rx="12" fill="%s"/>'
        % (WHITE, WHITE, CORAL, SKY, SKY, SKY, SKY, SKY))


def marker_icon(kind):
    """A small picture on a place's pin."""
    return {
        "supermarket": '<path class="o4" d="M-26 -14 H-16 L-6 14 H20 L26 -6 H-12" fill="none"/>'
                       '<circle cx="-2" cy="22" r="5" fill="%s"/><circle cx="16" cy="22" r="5" fill="%s"/>'
                       % (OUTLINE, OUTLINE),
        "airport": '<path class="o3" d="M-28 0 L28 -8 L20 4 Z M-6 -2 L-16 -24 H-6 L8 -4 M-6 2 L-14 20 H-4 L8 2" fill="%s"/>'
                   % BLUE,
        "school": '<path class="o3" d="M-24 12 V-12 L0 -24 L24 -12 V12 Z" fill="%s"/><rect x="-6" y="0" width="12" height="12" fill="%s"/>'
                  % (SUN, WOOD),
        "farm": '<path class="o3" d="M-22 16 V-6 L0 -22 L22 -6 V16 Z" fill="%s"/>' % CORAL,
        "restaurant": '<path class="o3" d="M-18 10 Q-30 -10 -10 -16 Q0 -30 10 -16 Q30 -10 18 10 Z" fill="%s"/>'
                      '<rect class="o3" x="-18" y="10" width="36" height="12" rx="3" fill="%s"/>' % (WHITE, WHITE),
        "hospital": '<path d="M-8 -22 H8 V-8 H22 V8 H8 V22 H-8 V8 H-22 V-8 H-8 Z" fill="%s"/>' % CORAL,
    }[kind]


def tree(x, y, s=1.0):
    return ('      <g transform="translate(%d %d) scale(%.2f)"><rect class="o4" x="-14" y="-90" width="28" height="90" rx="8" fill="%s"/>'
            '<circle class="o4" cx="0" cy="-130" r="62" fill="%s"/><circle cx="-20" cy="-150" r="14" fill="%s" opacity="0.6"/></g>\n'
            % (x, y, s, DARK_WOOD, GRASS, LIGHT_GRASS))


def map_symbol():
    w = MAP_WIDTH
    parts = []
    # sky, hills, grass and a road that run on past both edges, so the two copies join
    parts.append('      <rect x="-2" y="0" width="%d" height="1080" fill="url(#mapSky)"/>\n' % (w + 4))
    parts.append('      <circle cx="%d" cy="150" r="70" fill="%s"/>\n' % (w - 300, SUN))
    hills = []
    step = w / 6
    for i in range(7):
        cx = i * step
        hills.append('      <ellipse cx="%d" cy="%d" rx="%d" ry="220" fill="%s"/>\n'
                     % (cx, GROUND + 40, step * 0.7, LIGHT_GRASS))
    parts.extend(hills)
    parts.append('      <rect x="-2" y="%d" width="%d" height="%d" fill="%s"/>\n' % (GROUND, w + 4, 1080 - GROUND, GRASS))
    parts.append('      <rect x="-2" y="%d" width="%d" height="110" fill="%s"/>\n' % (GROUND + 90, w + 4, STEEL))
    parts.append('      <path d="%s" stroke="%s" stroke-width="10" stroke-linecap="round" fill="none"/>\n'
                 % (" ".join("M%d %d H%d" % (x, GROUND + 145, x + 70) for x in range(40, w, 180)), WHITE))
    gaps = [(a[0] + b[0]) // 2 for a, b in zip(PLACES, PLACES[1:])] + [60, w - 60]
    for x in gaps:
        parts.append(tree(x, GROUND + 20, 0.9))
    # the places, their pins, hit areas and download badges
    for i, (x, kind) in enumerate(PLACES, start=1):
        parts.append('      <g transform="translate(%d %d)">%s</g>\n' % (x, GROUND + 10, building(kind)))
    # animated clips
    parts.append('      <g data-name="content">\n'
                 '        <use href="#MapCloud" transform="translate(600 160)"/>\n'
                 '        <use href="#MapCloud" transform="translate(2300 110) scale(0.8)"/>\n'
                 '        <use href="#MapCloud" transform="translate(3500 200) scale(1.1)"/>\n'
                 '        <use href="#MapCar" transform="translate(900 %d)"/>\n'
                 '        <use href="#MapCar" transform="translate(3000 %d) scale(-1 1)"/>\n'
                 '      </g>\n' % (GROUND + 130, GROUND + 130))
    for i, (x, kind) in enumerate(PLACES, start=1):
        parts.append('      <rect data-name="b%d" x="%d" y="%d" width="560" height="620" fill="%s" opacity="0.2"/>\n'
                     % (i, x - 280, GROUND - 560, SUN))
    for i, (x, kind) in enumerate(PLACES, start=1):
        if kind == "hospital":
            continue
        parts.append('      <g data-name="d%d" transform="translate(%d %d)"><circle class="o4" r="36" fill="%s"/>'
                     '<path class="o4" d="M0 -18 V14 M-14 2 L0 16 L14 2" stroke="%s" fill="none"/></g>\n'
                     % (i, x + 230, GROUND - 40, GRASS, WHITE))
    for i, (x, kind) in enumerate(PLACES, start=1):
        parts.append('      <g data-name="s%d" transform="translate(%d %d)">'
                     '<path class="o6" d="M0 70 Q-60 10 -60 -20 A60 60 0 1 1 60 -20 Q60 10 0 70 Z" fill="%s"/>'
                     '<circle class="o4" cx="0" cy="-22" r="40" fill="%s"/><g transform="translate(0 -22)">%s</g></g>\n'
                     % (i, x, 200, CORAL if kind == "hospital" else ORANGE, WHITE, marker_icon(kind)))
    return ('    <!-- One copy of the map: a town of the maker\'s other apps, 4294 px wide; places 1 to 6 with\n'
            '         their pins (s), hit areas (b) and download badges shown on Android (d). -->\n'
            '    <symbol id="NubilandMap">\n%s    </symbol>\n' % "".join(parts))


def map_clips():
    cloud = []
    for f in range(1, 97):
        dx = 60 * math.sin(f / 96 * 2 * math.pi)
        cloud.append('      <g data-frame="%d"><g data-name="puff" transform="translate(%.1f 0)">'
                     '<path class="o4" d="M-110 30 Q-140 30 -140 0 Q-140 -30 -100 -30 Q-80 -70 -30 -60 Q10 -90 50 -56 '
                     'Q110 -60 110 -10 Q140 0 130 20 Q125 30 100 30 Z" fill="%s"/></g></g>\n' % (f, dx, WHITE))
    car = []
    for f in range(1, 25):
        bounce = -4 if f % 12 < 6 else 0
        car.append('      <g data-frame="%d"><g data-name="body" transform="translate(0 %d)">'
                   '<path class="o6" d="M-90 0 V-40 Q-90 -50 -80 -50 H-40 L-20 -90 H40 L70 -50 H80 Q90 -50 90 -40 V0 Z" fill="%s"/>'
                   '<path class="o4" d="M-14 -80 H34 L56 -52 H-28 Z" fill="%s"/></g>'
                   '<circle class="o4" cx="-50" cy="0" r="22" fill="%s"/><circle class="o4" cx="50" cy="0" r="22" fill="%s"/>'
                   '</g>\n' % (f, bounce, SUN, SKY, OFF, OFF))
    return ('    <!-- A cloud drifting to and fro. -->\n'
            '    <symbol id="MapCloud" data-frames="96">\n%s    </symbol>\n'
            '    <!-- A little car bouncing along the road. -->\n'
            '    <symbol id="MapCar" data-frames="24">\n%s    </symbol>\n' % ("".join(cloud), "".join(car)))


def nubiland():
    return ('    <!-- The map screen: a sky backdrop, the two copies of the map and the back button. -->\n'
            '    <symbol id="Nubiland" data-class="ui.Nubiland">\n'
            '      <rect data-name="hookLayer" x="0" y="0" width="1920" height="1080" fill="%s"/>\n'
            '      <use href="#NubilandMap" data-name="mapView"/>\n'
            '      <use href="#NubilandMap" data-name="mapView1" transform="translate(%d 0)"/>\n'
            '      <use href="#HudBack" data-name="btnBack" transform="translate(98 98)"/>\n'
            '    </symbol>\n' % (SKY, MAP_WIDTH))


SKY_GRADIENT = ('    <linearGradient id="mapSky" x1="0" y1="0" x2="0" y2="1">\n'
                '      <stop offset="0" stop-color="#9ADCFA"/><stop offset="0.7" stop-color="#DDF3FD"/>\n'
                '    </linearGradient>')


# ---------------------------------------------------------------- pictures (PNG by hand)

def png(width, height, pixel):
    """A PNG of RGBA pixels from pixel(x, y) -> (r, g, b, a)."""
    rows = bytearray()
    for y in range(height):
        rows.append(0)
        for x in range(width):
            rows.extend(pixel(x, y))
    chunk = lambda kind, data: (struct.pack(">I", len(data)) + kind + data
                                + struct.pack(">I", zlib.crc32(kind + data) & 0xffffffff))
    return (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", width, height, 8, 6, 0, 0, 0))
            + chunk(b"IDAT", zlib.compress(bytes(rows), 9)) + chunk(b"IEND", b""))


def rgb(hexcolour):
    h = hexcolour.lstrip("#")
    return tuple(int(h[i:i + 2], 16) for i in (0, 2, 4))


def wechat_png():
    """The follow-us picture: a QR-like code of big rounded modules with three finder squares."""
    size, modules, quiet = 280, 21, 14
    cell = (size - 2 * quiet) / modules
    ink, paper = rgb(OUTLINE), rgb(WHITE)

    def dark(mx, my):
        for fx, fy in ((0, 0), (modules - 7, 0), (0, modules - 7)):
            if fx <= mx < fx + 7 and fy <= my < fy + 7:
                dx, dy = mx - fx, my - fy
                ring = dx in (0, 6) or dy in (0, 6)
                core = 2 <= dx <= 4 and 2 <= dy <= 4
                return ring or core
            if fx - 1 <= mx <= fx + 7 and fy - 1 <= my <= fy + 7:
                return False
        return (mx * 7 + my * 13 + mx * my * 3) % 5 < 2

    def pixel(x, y):
        mx, my = int((x - quiet) // cell), int((y - quiet) // cell)
        if 0 <= mx < modules and 0 <= my < modules and dark(mx, my):
            return ink + (255,)
        return paper + (255,)
    return png(size, size, pixel)


def sample_picture(colour, shape):
    """A 160 px picture of one of the maker's apps: a bright disc with a simple figure."""
    base, light = rgb(colour), rgb(CREAM)
    ink = rgb(OUTLINE)

    def pixel(x, y):
        cx, cy = x - 80, y - 80
        r = math.hypot(cx, cy)
        if r > 78:
            return light + (255,)
        if r > 72:
            return ink + (255,)
        if shape == "star":
            a = math.atan2(cy, cx)
            edge = 30 + 16 * math.cos(5 * a)
            return (rgb(SUN) if r < edge else base) + (255,)
        if shape == "heart":
            u, v = cx / 40, -cy / 40 + 0.3
            inside = (u * u + v * v - 1) ** 3 - u * u * v ** 3 <= 0
            return (rgb(CORAL) if inside else base) + (255,)
        if shape == "house":
            inside = (abs(cx) < 34 and -6 < cy < 40) or (cy <= -6 and cy > -46 + abs(cx))
            return (rgb(WHITE) if inside else base) + (255,)
        return base + (255,)
    return png(160, 160, pixel)


def write_package(path, pictures):
    data = b""
    index = {"pictures": {}}
    for name, blob in pictures:
        index["pictures"][name] = [len(data), len(blob)]
        data += blob
    text = json.dumps(index, separators=(",", ":")).encode()
    with open(path, "wb") as f:
        f.write(b"HOSPKG1\n" + str(len(text)).encode() + b"\n" + text + data)


def main():
    svg_file("ui/promo.svg", "The promotion tiles, the network watch overlay and the map screen.",
             tiles() + network_monitor() + map_clips() + map_symbol() + nubiland(), SKY_GRADIENT)
    os.makedirs(PICTURES, exist_ok=True)
    with open(os.path.join(PICTURES, "wechat.png"), "wb") as f:
        f.write(wechat_png())
    if "--samples" in sys.argv:
        os.makedirs(os.path.join(SAMPLES, "res"), exist_ok=True)
        write_package(os.path.join(SAMPLES, "res", "promo.pkg"),
                      [("cp_a1", sample_picture(LILAC, "star")), ("cp_a2", sample_picture(MINT, "heart")),
                       ("cp_a3", sample_picture(ORANGE, "house")), ("cp_a4", sample_picture(BLUE, "star")),
                       ("cp_a5", sample_picture(PINK, "heart"))])


if __name__ == "__main__":
    main()
