#!/usr/bin/env python3
"""Writes the artwork of the application shell: the root, the launch screen,
the loading screen, the start screen, the heads-up bar and the scripted clips.

Their animations are many frames of the same parts moved step by step, so
they are written here rather than by hand. Run from anywhere:

    python3 tools/art/shell_art.py
"""
import math
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from svg_common import (ART, BLUE, BULB, CORAL, CREAM, GRASS, LILAC, MINT, OFF, ORANGE, OUTLINE, PINK,  # noqa: E402
                        SKY, STEEL, SUN, WHITE, WOOD, outlined, style, write_svg)

STYLE = style(outlined(6), outlined(4), outlined(3),
              '.title { font-family: "Noto Sans CJK SC", sans-serif; font-weight: bold; font-size: 92px; fill: #FFFFFF;\n'
              '               stroke: #4A3428; stroke-width: 10; paint-order: stroke; stroke-linejoin: round; }',
              '.notice { font-family: "Noto Sans CJK SC", sans-serif; font-weight: bold; font-size: 36px; fill: #4A3428; }')


def svg_file(name, comment, body, defs=""):
    write_svg(os.path.join(ART, name), comment, "tools/art/shell_art.py", STYLE, body, defs)


def steps(first, last, size):
    """Frame ranges [a, b] of `size` frames covering first..last."""
    out = []
    a = first
    while a <= last:
        out.append((a, min(last, a + size - 1)))
        a += size
    return out


def frame_attr(a, b):
    return 'data-frame="%d"' % a if a == b else 'data-frame="%d-%d"' % (a, b)


def ease_out(t):
    return 1 - (1 - t) * (1 - t)


def cloud(x, y, s):
    return ('      <g transform="translate(%g %g) scale(%g)">\n'
            '        <path d="M-90 20 Q-100 -20 -55 -25 Q-45 -70 5 -60 Q40 -90 75 -50 Q115 -45 105 0 Q110 25 80 28 '
            'L-70 28 Q-95 28 -90 20 Z" fill="%s" opacity="0.95"/>\n'
            '      </g>\n' % (x, y, s, WHITE))


def star_path(r_out, r_in, points=5, cx=0.0, cy=0.0):
    pts = []
    for i in range(points * 2):
        r = r_out if i % 2 == 0 else r_in
        a = -math.pi / 2 + i * math.pi / points
        pts.append("%.1f %.1f" % (cx + r * math.cos(a), cy + r * math.sin(a)))
    return "M" + " L".join(pts) + " Z"


# ---------------------------------------------------------------- shared parts

def hospital_parts():
    windows = []
    for row, y in enumerate((-300, -215)):
        for x in (-215, -125, 65, 155):
            windows.append(
                '      <rect class="o4" x="%d" y="%d" width="66" height="58" rx="14" fill="%s"/>\n'
                '      <path d="M%d %d q10 -12 24 -14" stroke="%s" stroke-width="6" stroke-linecap="round" fill="none"/>\n'
                % (x, y, SKY, x + 12, y + 24, WHITE))
    awning = "".join(
        '      <path d="M%d -176 h26 v20 q-13 14 -26 0 Z" fill="%s"/>\n' % (x, CORAL if i % 2 == 0 else WHITE)
        for i, x in enumerate(range(-78, 78, 26)))
    building = (
        '    <!-- The hospital, standing on its registration point. -->\n'
        '    <symbol id="HospitalBuilding">\n'
        '      <ellipse cx="0" cy="4" rx="300" ry="18" fill="%(o)s" opacity="0.15"/>\n'
        '      <rect class="o6" x="-90" y="-455" width="180" height="140" rx="26" fill="%(cream)s"/>\n'
        '      <circle class="o4" cx="0" cy="-392" r="44" fill="%(white)s"/>\n'
        '      <rect x="-12" y="-422" width="24" height="60" rx="7" fill="%(coral)s"/>\n'
        '      <rect x="-30" y="-404" width="60" height="24" rx="7" fill="%(coral)s"/>\n'
        '      <rect class="o6" x="-260" y="-335" width="520" height="335" rx="26" fill="%(cream)s"/>\n'
        '      <rect class="o6" x="-282" y="-360" width="564" height="44" rx="22" fill="%(coral)s"/>\n'
        '      <path d="M-240 -40 H240" stroke="%(peach)s" stroke-width="10" stroke-linecap="round"/>\n'
        '%(windows)s'
        '      <rect class="o6" x="-62" y="-150" width="124" height="150" rx="18" fill="%(sky)s"/>\n'
        '      <path d="M0 -146 V-4" stroke="%(o)s" stroke-width="4"/>\n'
        '      <circle cx="-14" cy="-70" r="6" fill="%(o)s"/>\n'
        '      <circle cx="14" cy="-70" r="6" fill="%(o)s"/>\n'
        '%(awning)s'
        '      <rect class="o4" x="-86" y="-186" width="172" height="16" rx="8" fill="%(coral)s"/>\n'
        '      <circle class="o4" cx="-232" cy="-18" r="40" fill="%(grass)s"/>\n'
        '      <circle class="o4" cx="-186" cy="-8" r="30" fill="%(mint)s"/>\n'
        '      <circle class="o4" cx="232" cy="-18" r="40" fill="%(grass)s"/>\n'
        '      <circle class="o4" cx="186" cy="-8" r="30" fill="%(mint)s"/>\n'
        '    </symbol>\n'
        % dict(o=OUTLINE, cream=CREAM, white=WHITE, coral=CORAL, sky=SKY, grass=GRASS, mint=MINT, peach="#E8B08A",
               windows="".join(windows), awning=awning))

    wheel_frames = "".join(
        '      <g data-frame="%d"><path d="M-18 0 H18 M0 -18 V18" transform="rotate(%d)" stroke="%s" stroke-width="6" '
        'stroke-linecap="round"/></g>\n' % (i + 1, i * 45 // 2, WHITE) for i in range(4))
    wheel = (
        '    <!-- A wheel turning on its own. -->\n'
        '    <symbol id="AmbulanceWheel" data-frames="4">\n'
        '      <circle class="o6" r="30" fill="%s"/>\n'
        '      <circle r="14" fill="%s"/>\n'
        '%s'
        '      <circle class="o3" r="7" fill="%s"/>\n'
        '    </symbol>\n' % (OFF, STEEL, wheel_frames, STEEL))
    siren = (
        '    <!-- The siren, red and blue by turns. -->\n'
        '    <symbol id="AmbulanceSiren" data-frames="12">\n'
        '      <g data-frame="1-6">\n'
        '        <circle cx="0" cy="-14" r="34" fill="%s" opacity="0.35"/>\n'
        '        <path class="o4" d="M-20 0 V-14 Q-20 -34 0 -34 Q20 -34 20 -14 V0 Z" fill="%s"/>\n'
        '      </g>\n'
        '      <g data-frame="7-12">\n'
        '        <circle cx="0" cy="-14" r="34" fill="%s" opacity="0.35"/>\n'
        '        <path class="o4" d="M-20 0 V-14 Q-20 -34 0 -34 Q20 -34 20 -14 V0 Z" fill="%s"/>\n'
        '      </g>\n'
        '      <rect class="o4" x="-28" y="-4" width="56" height="12" rx="6" fill="%s"/>\n'
        '    </symbol>\n' % (CORAL, CORAL, SKY, BLUE, STEEL))
    ambulance = (
        '    <!-- The ambulance, standing on its registration point, facing right. -->\n'
        '    <symbol id="Ambulance">\n'
        '      <ellipse cx="0" cy="2" rx="165" ry="12" fill="%(o)s" opacity="0.15"/>\n'
        '      <path class="o6" d="M-150 -28 V-150 Q-150 -170 -130 -170 H60 Q80 -170 84 -150 L92 -118 H118 '
        'Q140 -118 150 -92 L160 -62 V-28 Z" fill="%(white)s"/>\n'
        '      <path class="o4" d="M94 -110 H116 Q130 -110 136 -94 L142 -76 H94 Z" fill="%(sky)s"/>\n'
        '      <rect x="-150" y="-78" width="310" height="20" fill="%(coral)s"/>\n'
        '      <path class="o6" d="M-150 -28 V-150 Q-150 -170 -130 -170 H60 Q80 -170 84 -150 L92 -118 H118 '
        'Q140 -118 150 -92 L160 -62 V-28 Z" fill="none"/>\n'
        '      <rect class="o4" x="-62" y="-150" width="30" height="64" rx="7" fill="%(coral)s"/>\n'
        '      <rect class="o4" x="-79" y="-133" width="64" height="30" rx="7" fill="%(coral)s"/>\n'
        '      <rect class="o4" x="10" y="-148" width="56" height="46" rx="10" fill="%(sky)s"/>\n'
        '      <rect class="o4" x="148" y="-56" width="20" height="14" rx="6" fill="%(bulb)s"/>\n'
        '      <use href="#AmbulanceSiren" data-name="siren" transform="translate(-40 -170)"/>\n'
        '      <use href="#AmbulanceWheel" data-name="wheel1" transform="translate(-88 -28)"/>\n'
        '      <use href="#AmbulanceWheel" data-name="wheel2" transform="translate(100 -28)"/>\n'
        '    </symbol>\n' % dict(o=OUTLINE, white=WHITE, sky=SKY, coral=CORAL, bulb=BULB))
    svg_file("ui/Hospital.svg", "The hospital and the ambulance, shared by the launch, loading and start screens.",
             building + wheel + siren + ambulance)


def title_text():
    names = ["Little Hospital", "宝宝医院", "寶寶醫院"]
    fonts = ["'Noto Sans CJK SC'", "'Noto Sans CJK SC'", "'Noto Sans CJK TC'"]
    texts = "".join(
        '      <text data-frame="%d" class="title" x="0" y="32" text-anchor="middle" style="font-family: %s, sans-serif">'
        '%s</text>\n' % (i + 1, fonts[i], names[i]) for i in range(3))
    return (
        '    <!-- The game\'s name on a ribbon, one frame per language. -->\n'
        '    <symbol id="GameTitle" data-class="clips.GameTitle" data-frames="3">\n'
        '      <path class="o6" d="M-500 -30 L-560 -40 L-525 10 L-560 60 L-470 60 Z" fill="#E05555"/>\n'
        '      <path class="o6" d="M500 -30 L560 -40 L525 10 L560 60 L470 60 Z" fill="#E05555"/>\n'
        '      <rect class="o6" x="-480" y="-72" width="960" height="132" rx="56" fill="%s"/>\n'
        '      <path d="M-430 -50 H430" stroke="%s" stroke-width="10" stroke-linecap="round" opacity="0.45"/>\n'
        '%s'
        '    </symbol>\n' % (CORAL, WHITE, texts))


# ---------------------------------------------------------------- the screens

def sky_defs():
    return ('    <linearGradient id="shellSky" x1="0" y1="0" x2="0" y2="1">\n'
            '      <stop offset="0" stop-color="#8FD6FA"/>\n'
            '      <stop offset="1" stop-color="#DDF3FD"/>\n'
            '    </linearGradient>\n'
            '    <radialGradient id="shellSunGlow">\n'
            '      <stop offset="0" stop-color="#FFE66B" stop-opacity="0.8"/>\n'
            '      <stop offset="1" stop-color="#FFD447" stop-opacity="0"/>\n'
            '    </radialGradient>')


def sun(x, y):
    rays = "".join(
        '        <path d="M0 -96 V-120" transform="rotate(%d)" stroke="%s" stroke-width="12" stroke-linecap="round"/>\n'
        % (a, SUN) for a in range(0, 360, 30))
    return ('      <g transform="translate(%g %g)">\n'
            '        <circle r="150" fill="url(#shellSunGlow)"/>\n'
            '%s'
            '        <circle class="o6" r="72" fill="%s"/>\n'
            '        <circle cx="-24" cy="-10" r="9" fill="%s"/>\n'
            '        <circle cx="24" cy="-10" r="9" fill="%s"/>\n'
            '        <circle cx="-21" cy="-13" r="3" fill="%s"/>\n'
            '        <circle cx="27" cy="-13" r="3" fill="%s"/>\n'
            '        <path class="o4" d="M-22 16 Q0 34 22 16" fill="none"/>\n'
            '        <circle cx="-44" cy="14" r="10" fill="%s" opacity="0.6"/>\n'
            '        <circle cx="44" cy="14" r="10" fill="%s" opacity="0.6"/>\n'
            '      </g>\n' % (x, y, rays, SUN, OUTLINE, OUTLINE, WHITE, WHITE, PINK, PINK))


def launch_screen():
    body = (
        '    <!-- Behind everything: `bg` is stretched over the stage, `title` centred on it. -->\n'
        '    <symbol id="LaunchScreen" data-class="ui.LaunchScreen">\n'
        '      <g data-name="bg">\n'
        '        <rect x="0" y="0" width="1920" height="1080" fill="url(#shellSky)"/>\n'
        + cloud(260, 180, 1.1) + cloud(1620, 140, 1.3) + cloud(1240, 300, 0.8) + cloud(560, 330, 0.7) +
        '        <path d="M0 880 Q480 820 960 870 Q1440 920 1920 860 V1080 H0 Z" fill="%s"/>\n'
        '        <path d="M0 930 Q520 890 960 920 Q1400 950 1920 910 V1080 H0 Z" fill="%s"/>\n'
        '      </g>\n'
        '      <use href="#LaunchTitle" data-name="title"/>\n'
        '    </symbol>\n'
        '    <!-- The hospital with the game\'s name, 1050 wide, centred on its origin. -->\n'
        '    <symbol id="LaunchTitle">\n'
        '      <use href="#HospitalBuilding" transform="translate(0 70) scale(0.62)"/>\n'
        '      <use href="#GameTitle" data-name="name" transform="translate(0 100) scale(0.9)"/>\n'
        '    </symbol>\n' % (MINT, GRASS)) + title_text()
    svg_file("ui/LaunchScreen.svg", "The launch screen and the game's title.", body, sky_defs())


def loading_screen():
    track_x, track_w, track_y = 560, 800, 1000
    n = 135
    fills, cars = [], []
    for a, b in steps(1, n, 5):
        t = b / n
        w = max(36, track_w * t)
        fills.append('      <rect %s x="%d" y="%d" width="%.0f" height="36" rx="18" fill="%s"/>\n'
                     % (frame_attr(a, b), track_x, track_y - 18, w, MINT))
        cars.append('      <use href="#Ambulance" %s transform="translate(%.0f %d) scale(0.5)"/>\n'
                    % (frame_attr(a, b), track_x + w - 30, track_y - 24))
    hearts = "".join(
        '      <g data-frame="%d-%d"><path class="o4" d="M0 12 C-30 -10 -18 -34 0 -20 C18 -34 30 -10 0 12 Z" '
        'transform="translate(%d %d) scale(%.2f)" fill="%s"/></g>\n'
        % (a, b, track_x + track_w + 70, track_y - 10 - 8 * math.sin(math.pi * (a - 1) / 12),
           1.0 + 0.15 * math.sin(math.pi * (a - 1) / 12), CORAL) for a, b in steps(1, 24, 2))
    pulse = ('    <!-- A heart beating beside the track. -->\n'
             '    <symbol id="LoadingHeart" data-frames="24">\n%s    </symbol>\n' % hearts)
    body = (
        '    <!-- The loading screen, laid over the design area. -->\n'
        '    <symbol id="Loading" data-class="ui.Loading">\n'
        '      <use href="#LoadingAnimation" data-name="loadingAni"/>\n'
        '    </symbol>\n'
        '    <!-- The ambulance drives along the track as it fills; frame 135 ends the loading. -->\n'
        '    <symbol id="LoadingAnimation" data-class="clips.LoadingAnimation" data-frames="%d">\n'
        '      <rect class="o6" x="%d" y="%d" width="%d" height="48" rx="24" fill="%s"/>\n'
        '%s%s'
        '      <use href="#LoadingHeart"/>\n'
        '    </symbol>\n' % (n, track_x - 6, track_y - 24, track_w + 12, CREAM, "".join(fills), "".join(cars))) + pulse
    svg_file("ui/Loading.svg", "The loading screen and its animation.", body)


def play_button():
    tri = "M-34 -52 Q-40 -56 -40 -48 V48 Q-40 56 -34 52 L52 6 Q58 0 52 -6 Z"
    art = ('    <!-- The play button\'s face, round and big. -->\n'
           '    <symbol id="PlayButtonFace">\n'
           '      <circle cx="0" cy="10" r="128" fill="%s" opacity="0.15"/>\n'
           '      <circle class="o6" r="124" fill="%s"/>\n'
           '      <circle cx="0" cy="-6" r="100" fill="%s"/>\n'
           '      <path d="M-70 -50 Q-40 -92 10 -96" stroke="%s" stroke-width="14" stroke-linecap="round" fill="none" '
           'opacity="0.7"/>\n'
           '      <path class="o6" d="%s" fill="%s"/>\n'
           '    </symbol>\n' % (OUTLINE, "#F0524F", CORAL, WHITE, tri, WHITE))
    pulse = "".join(
        '      <use href="#PlayButtonFace" %s transform="scale(%.3f)"/>\n'
        % (frame_attr(a, b), 1 + 0.05 * math.sin(2 * math.pi * (a - 1) / 24)) for a, b in steps(1, 24, 2))
    button = ('    <!-- btnPlay: breathes gently while it waits. -->\n'
              '    <symbol id="PlayButton" data-frames="24">\n%s    </symbol>\n' % pulse)
    return art + button


def movie_button():
    return ('    <!-- The cartoon-video button, a small television. -->\n'
            '    <symbol id="MovieButton">\n'
            '      <path class="o4" d="M-24 -60 L0 -40 L24 -60" fill="none"/>\n'
            '      <rect class="o6" x="-64" y="-44" width="128" height="96" rx="22" fill="%s"/>\n'
            '      <rect class="o4" x="-48" y="-30" width="96" height="68" rx="14" fill="%s"/>\n'
            '      <path d="M-12 -14 V22 L18 4 Z" fill="%s"/>\n'
            '    </symbol>\n' % (LILAC, SKY, WHITE))


def start_scene():
    n = 48
    parts = []
    # The name drops in and bounces.
    for f in range(1, 19):
        t = f / 18
        y = -220 + (410) * min(1.0, ease_out(t)) + (30 * math.sin(t * math.pi * 3) * (1 - t) if t > 0.6 else 0)
        parts.append('      <use href="#GameTitle" data-frame="%d" transform="translate(960 %.0f)"/>\n' % (f, y))
    parts.append('      <use href="#GameTitle" data-frame="19-%d" transform="translate(960 190)"/>\n' % n)
    # The ambulance drives in to the door.
    for a, b in steps(1, 30, 2):
        t = ease_out(b / 30)
        parts.append('      <use href="#Ambulance" %s transform="translate(%.0f 948)"/>\n'
                     % (frame_attr(a, b), -320 + (540 + 320) * t))
    parts.append('      <use href="#Ambulance" data-frame="31-%d" transform="translate(540 948)"/>\n' % n)
    # The play button pops up, then stays live.
    for f, s in ((32, 0.3), (33, 0.6), (34, 0.9), (35, 1.12), (36, 1.06)):
        parts.append('      <use href="#PlayButtonFace" data-frame="%d" transform="translate(1450 790) scale(%.2f)"/>\n'
                     % (f, s))
    parts.append('      <use href="#PlayButton" data-name="btnPlay" data-frame="37-%d" transform="translate(1450 790)"/>\n'
                 % n)
    bg = (
        '      <rect x="-440" y="0" width="2800" height="1080" fill="url(#shellSky)"/>\n'
        + sun(1730, 210) + cloud(260, 200, 1.2) + cloud(-180, 340, 1.0) + cloud(2120, 300, 1.1) + cloud(700, 120, 0.7) +
        '      <path d="M-440 820 Q0 770 480 800 Q960 830 1440 790 Q1900 760 2360 810 V1080 H-440 Z" fill="%s"/>\n'
        '      <path d="M-440 880 Q480 850 960 870 Q1440 890 2360 860 V1080 H-440 Z" fill="%s"/>\n'
        '      <rect x="-440" y="900" width="2800" height="110" fill="%s"/>\n'
        '      <path d="M-400 955 H2320" stroke="%s" stroke-width="10" stroke-dasharray="60 50" stroke-linecap="round"/>\n'
        '      <use href="#HospitalBuilding" transform="translate(960 880) scale(1.2)"/>\n'
        % (MINT, GRASS, "#D9CDB4", WHITE))
    trees = "".join(
        '      <g transform="translate(%d 880)">\n'
        '        <rect class="o4" x="-12" y="-90" width="24" height="90" rx="8" fill="%s"/>\n'
        '        <circle class="o4" cx="0" cy="-120" r="62" fill="%s"/>\n'
        '      </g>\n' % (x, "#A86F4C", GRASS) for x in (-260, 160, 1780, 2180))
    body = (
        '    <!-- The start screen: the intro plays once; btnPlay answers from its last frame. -->\n'
        '    <symbol id="StartScene" data-class="ui.StartScene" data-frames="%d">\n'
        '%s%s%s'
        '      <use href="#MovieButton" data-name="btnMovie" transform="translate(120 250)"/>\n'
        '    </symbol>\n' % (n, bg, trees, "".join(parts))) + play_button() + movie_button()
    svg_file("ui/StartScene.svg", "The start screen with its intro and play button.", body, sky_defs())


def click_effect():
    stars = "".join(
        '      <path class="o3" d="%s" fill="%s"/>\n'
        % (star_path(20, 9, 5, 70 * math.sin(math.radians(a)), -70 * math.cos(math.radians(a))), SUN)
        for a in range(0, 360, 45))
    body = (
        '    <!-- The root: the launch screen on its first frame. -->\n'
        '    <symbol id="MainApplication" data-class="MainApplication">\n'
        '      <use href="#LaunchScreen" data-name="launchScreen"/>\n'
        '    </symbol>\n'
        '    <!-- A ring of little stars shown where the child touched. -->\n'
        '    <symbol id="TPL_CLICK_EFFECT">\n'
        '      <circle r="52" fill="none" stroke="%s" stroke-width="10" opacity="0.8"/>\n'
        '%s'
        '    </symbol>\n' % (WHITE, stars))
    svg_file("MainApplication.svg", "The root and the click effect.", body)


# ---------------------------------------------------------------- the heads-up bar

def round_button(symbol, comment, fill, icon, cls=""):
    return ('    <!-- %s -->\n'
            '    <symbol id="%s"%s>\n'
            '      <circle cx="0" cy="6" r="58" fill="%s" opacity="0.15"/>\n'
            '      <circle class="o6" r="54" fill="%s"/>\n'
            '%s'
            '    </symbol>\n' % (comment, symbol, cls, OUTLINE, fill, icon))


def cross_promo():
    buttons = [
        round_button("HudParent", "The parents' page: a padlock.", LILAC,
                     '      <path class="o4" d="M-16 -8 V-20 Q-16 -36 0 -36 Q16 -36 16 -20 V-8" fill="none"/>\n'
                     '      <rect class="o4" x="-26" y="-10" width="52" height="42" rx="10" fill="%s"/>\n'
                     '      <circle cx="0" cy="10" r="6" fill="%s"/>\n' % (SUN, OUTLINE)),
        round_button("ButtonWechat", "The WeChat button: two speech bubbles.", GRASS,
                     '      <ellipse class="o4" cx="-8" cy="-6" rx="28" ry="22" fill="%s"/>\n'
                     '      <ellipse class="o4" cx="14" cy="12" rx="22" ry="17" fill="%s"/>\n'
                     '      <circle cx="-17" cy="-9" r="4" fill="%s"/>\n'
                     '      <circle cx="1" cy="-9" r="4" fill="%s"/>\n' % (WHITE, "#E9F9EF", OUTLINE, OUTLINE),
                     ' data-class="ui.ButtonWechat"'),
        round_button("HudMore", "More apps: four tiles.", ORANGE, "".join(
            '      <rect class="o3" x="%d" y="%d" width="22" height="22" rx="6" fill="%s"/>\n' % (x, y, WHITE)
            for x in (-25, 3) for y in (-25, 3))),
        round_button("HudMap", "The map: a folded sheet with a pin.", SUN,
                     '      <path class="o4" d="M-32 -22 L-10 -30 L10 -22 L32 -30 V24 L10 32 L-10 24 L-32 32 Z" '
                     'fill="%s"/>\n'
                     '      <path class="o3" d="M0 4 C-14 -10 -10 -24 0 -24 C10 -24 14 -10 0 4 Z" fill="%s"/>\n'
                     % (CREAM, CORAL)),
        round_button("HudBack", "Back to the floor: an arrow.", SKY,
                     '      <path class="o6" d="M22 0 H-24 M-4 -22 L-26 0 L-4 22" fill="none" stroke="%s"/>\n'
                     % WHITE),
        round_button("HudHome", "Home: a little house.", CORAL,
                     '      <path class="o4" d="M-30 -2 L0 -30 L30 -2 V28 H-30 Z" fill="%s"/>\n'
                     '      <rect class="o3" x="-9" y="6" width="18" height="22" rx="4" fill="%s"/>\n'
                     % (CREAM, WOOD)),
        round_button("HudCollection", "The medal collection: a medal.", BLUE,
                     '      <path class="o3" d="M-14 -34 L-4 -8 M14 -34 L4 -8" fill="none"/>\n'
                     '      <circle class="o4" cx="0" cy="8" r="24" fill="%s"/>\n'
                     '      <path d="%s" transform="translate(0 8)" fill="%s"/>\n' % (SUN, star_path(13, 6), WHITE)),
    ]
    places = [("btnParent", "HudParent", 96, 984), ("wechat", "ButtonWechat", 232, 984),
              ("btnMore", "HudMore", 368, 984), ("btnMap", "HudMap", 96, 96), ("btnBack", "HudBack", 96, 96),
              ("btnCollection", "HudCollection", 232, 96), ("btnHome", "HudHome", 960, 96)]
    uses = "".join('      <use href="#%s" data-name="%s" transform="translate(%d %d)"/>\n' % (s, n, x, y)
                   for n, s, x, y in places)
    bar = ('    <!-- The heads-up bar: corner buttons over the design area. -->\n'
           '    <symbol id="CrossPromo" data-class="ui.CrossPromo">\n%s    </symbol>\n' % uses)
    panel = ('    <!-- The follow-us panel: a veil, a card and the frame of the QR code (`wechat`), which\n'
             '         shows the follow-us picture. -->\n'
             '    <symbol id="WechatInfo" data-class="ui.WechatInfo">\n'
             '      <rect x="-2000" y="-2000" width="5920" height="5080" fill="%s" opacity="0.55"/>\n'
             '      <rect class="o6" x="610" y="230" width="700" height="620" rx="40" fill="%s"/>\n'
             '      <rect class="o6" x="610" y="230" width="700" height="110" rx="40" fill="%s"/>\n'
             '      <use href="#ButtonWechat" transform="translate(960 285) scale(0.7)"/>\n'
             '      <g data-name="wechat" transform="translate(960 590)">\n'
             '        <rect class="o4" x="-150" y="-150" width="300" height="300" rx="24" fill="%s"/>\n'
             '      </g>\n'
             '    </symbol>\n' % (OUTLINE, CREAM, GRASS, WHITE))
    svg_file("ui/CrossPromo.svg", "The heads-up bar, its buttons and the follow-us panel.",
             "".join(buttons) + bar + panel)


# ---------------------------------------------------------------- scripted clips

def sparkle(symbol, frames):
    groups = []
    size = max(1, frames // 12)
    for a, b in steps(1, frames, size):
        t = (b - 1) / max(1, frames - 1)
        r = 20 + 90 * ease_out(t)
        s = 0.4 + 0.8 * math.sin(math.pi * min(t * 1.2, 1))
        op = 1 - 0.8 * t
        k = max(0.2, s)
        stars = "".join(
            '        <path class="o3" d="%s" fill="%s" opacity="%.2f"/>\n'
            % (star_path(22 * k, 10 * k, 5, r * math.sin(math.radians(ang)), -r * math.cos(math.radians(ang))),
               SUN if i % 2 == 0 else PINK, op)
            for i, ang in enumerate(range(0, 360, 72)))
        groups.append('      <g %s>\n%s      </g>\n' % (frame_attr(a, b), stars))
    return ('    <!-- A one-shot burst of %d frames; its owner rests on frame 1 afterwards. -->\n'
            '    <symbol id="%s" data-class="clips.%s" data-frames="%d">\n%s    </symbol>\n'
            % (frames, symbol, symbol, frames, "".join(groups)))


def smoke_puff():
    groups = []
    for a, b in steps(1, 71, 3):
        t = (b - 1) / 70
        puffs = "".join(
            '        <circle cx="%.0f" cy="%.0f" r="%.0f" fill="%s" opacity="%.2f"/>\n'
            % (dx * (0.4 + t), -150 * t - dy, 18 + 46 * ease_out(t) * k, "#E6ECEF", (1 - t) * 0.9)
            for dx, dy, k in ((-30, 0, 1.0), (26, 12, 0.8), (0, 30, 1.1)))
        groups.append('      <g %s>\n%s      </g>\n' % (frame_attr(a, b), puffs))
    return ('    <!-- A puff of smoke rising and fading over 71 frames. -->\n'
            '    <symbol id="SmokePuff" data-class="clips.SmokePuff" data-frames="71">\n%s    </symbol>\n'
            % "".join(groups))


def infusion():
    groups = []
    for a, b in steps(1, 60, 2):
        t = ((a - 1) % 20) / 20
        groups.append('      <path %s d="M0 -8 C-7 2 -7 10 0 10 C7 10 7 2 0 -8 Z" transform="translate(0 %.0f)" '
                      'fill="%s"/>\n' % (frame_attr(a, b), -40 + 70 * t * t, SKY))
    return ('    <!-- The infusion dripping on frame 2 of a drip; the drip rests on frame 3 afterwards. -->\n'
            '    <symbol id="Infusion" data-class="clips.Infusion" data-frames="60">\n'
            '      <rect class="o4" x="-22" y="-60" width="44" height="110" rx="18" fill="%s" opacity="0.85"/>\n'
            '      <rect x="-16" y="20" width="32" height="24" rx="10" fill="%s"/>\n'
            '%s'
            '    </symbol>\n' % (WHITE, SKY, "".join(groups)))


def network_notice():
    texts = [("No network connection", "'Noto Sans CJK SC'"), ("网络未连接", "'Noto Sans CJK SC'"),
             ("網絡未連接", "'Noto Sans CJK TC'")]
    lines = "".join(
        '      <text data-frame="%d" class="notice" x="0" y="14" text-anchor="middle" '
        'style="font-family: %s, sans-serif">%s</text>\n' % (i + 1, f, t) for i, (t, f) in enumerate(texts))
    return ('    <!-- The network notice\'s text, one frame per language. -->\n'
            '    <symbol id="NetworkNoticeText" data-class="clips.NetworkNoticeText" data-frames="3">\n'
            '      <rect class="o4" x="-300" y="-40" width="600" height="80" rx="40" fill="%s"/>\n'
            '%s'
            '    </symbol>\n' % (CREAM, lines))


def clips():
    body = "".join(sparkle("OneShot%d" % n, n) for n in (25, 47, 51, 135, 181))
    body += smoke_puff() + infusion() + network_notice()
    svg_file("clips/clips.svg", "The scripted timeline clips.", body)


if __name__ == "__main__":
    hospital_parts()
    launch_screen()
    loading_screen()
    start_scene()
    click_effect()
    cross_promo()
    clips()
