#!/usr/bin/env python3
"""Writes the artwork of the props that answer a tap in the rooms (telephone,
hand dryer, bathtub taps, the operating room's drip and microscope) and of the
pop-ups (treasure-map button and map, lion, mouse, balloon burst).

Animated parts are drawn frame by frame, so they are written here. Run from anywhere:

    python3 tools/art/play_art.py
"""
import math
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from shell_art import STYLE, star_path  # noqa
from svg_common import (ART, BLUE, CORAL, CREAM, GRASS, LILAC, MINT, OFF, ORANGE, OUTLINE, PINK, SKY, STEEL,  # noqa
                        SUN, WHITE, WOOD, write_svg)
from svg_common import num as n  # noqa

GENERATOR = "tools/art/play_art.py"
PARCHMENT = "#F6E3B4"
MANE = "#E0903A"
MOUSE_GREY = "#B8B0C0"


def svg_file(name, comment, body):
    write_svg(os.path.join(ART, name), comment, GENERATOR, STYLE, body)


# ---------------------------------------------------------------- the clinic

def telephone(ring):
    """A desk telephone standing on its base line (y 0)."""
    handset_lift = -26 if ring else 0
    return (
        '<rect class="o6" x="-90" y="-80" width="180" height="80" rx="26" fill="%s"/>' % CORAL +
        '<circle class="o4" cx="0" cy="-40" r="26" fill="%s"/>' % CREAM +
        "".join('<circle cx="%s" cy="%s" r="4" fill="%s"/>' % (n(18 * math.cos(a)), n(-40 + 18 * math.sin(a)), OUTLINE)
                for a in [i * math.pi / 4 for i in range(8)]) +
        '<g transform="translate(0 %d)">' % handset_lift +
        '<path class="o6" d="M-100 -96 Q-100 -126 -70 -126 H70 Q100 -126 100 -96 L80 -86 Q60 -104 0 -104 '
        'Q-60 -104 -80 -86 Z" fill="%s"/></g>' % CORAL)


def tel():
    shake = ""
    frames = 36
    for f in range(1, frames + 1):
        angle = 6 * math.sin(f * 1.6) if f < frames - 4 else 0
        waves = ""
        if f < frames - 4:
            r = 20 + (f % 8) * 6
            waves = ('<path d="M%s -150 q%s -%s 0 -%s" stroke="%s" stroke-width="6" stroke-linecap="round" fill="none"/>'
                     '<path d="M-%s -150 q-%s -%s 0 -%s" stroke="%s" stroke-width="6" stroke-linecap="round" fill="none"/>'
                     % (n(100 + r * 0.3), n(r * 0.6), n(r * 0.5), n(r), SUN, n(100 + r * 0.3), n(r * 0.6), n(r * 0.5),
                        n(r), SUN))
        shake += ('      <g data-frame="%d"><g data-name="phone" transform="rotate(%s)">%s</g>%s</g>\n'
                  % (f, n(angle), telephone(True), waves))
    return (
        '    <!-- The ringing of the telephone; it sends the telephone back to rest at its end. -->\n'
        '    <symbol id="ui.menzhen.TelRing" data-class="ui.menzhen.TelRing" data-frames="%d">\n%s    </symbol>\n'
        % (frames, shake) +
        '    <!-- The clinic telephone: frame 1 at rest, frame 2 ringing. -->\n'
        '    <symbol id="ui.menzhen.Tel" data-class="ui.menzhen.Tel" data-frames="2" data-stops="all">\n'
        '      <g data-frame="1"><g transform="scale(0.6)">%s</g></g>\n'
        '      <g data-frame="2"><use href="#ui.menzhen.TelRing" transform="scale(0.6)"/></g>\n'
        '    </symbol>\n' % telephone(False))


def dryer():
    body = ('<rect class="o6" x="-90" y="-70" width="180" height="120" rx="34" fill="%s"/>' % WHITE +
            '<rect class="o4" x="-60" y="40" width="120" height="30" rx="12" fill="%s"/>' % STEEL +
            '<circle class="o4" cx="56" cy="-30" r="14" fill="%s"/>')
    air = ""
    for f in range(1, 13):
        off = (f - 1) * 5
        air += '      <g data-frame="%d">%s</g>\n' % (f, "".join(
            '<path d="M%d %s q12 18 0 36" stroke="%s" stroke-width="8" stroke-linecap="round" fill="none"/>'
            % (x, n(90 + (off + k * 20) % 60), SKY) for k, x in enumerate((-40, 0, 40))))
    return (
        '    <!-- Warm air blowing from the dryer. -->\n'
        '    <symbol id="menzhen.DryerAir" data-frames="12">\n%s    </symbol>\n' % air +
        '    <!-- The hand dryer on the wall: frame 1 off, frame 2 blowing. -->\n'
        '    <symbol id="ui.menzhen.Dryer" data-class="ui.menzhen.Dryer" data-frames="2" data-stops="all">\n'
        '      <g data-frame="1">%s</g>\n' % (body % OFF) +
        '      <g data-frame="2">%s<use href="#menzhen.DryerAir"/></g>\n' % (body % MINT) +
        '    </symbol>\n')


# ---------------------------------------------------------------- the mother-and-baby room

def water_stream():
    frames = ""
    for f in range(1, 9):
        frames += '      <g data-frame="%d">%s</g>\n' % (f, "".join(
            '<circle cx="%s" cy="%d" r="9" fill="%s"/>' % (n(62 + 4 * math.sin(k + f)), 40 + (k * 30 + f * 8) % 120, WHITE)
            for k in range(4)))
    return (
        '    <!-- Water running from a tap. -->\n'
        '    <symbol id="muyingshi.Water" data-frames="8">\n'
        '      <rect x="50" y="30" width="24" height="130" rx="12" fill="%s" fill-opacity="0.85"/>\n%s'
        '    </symbol>\n' % (SKY, frames))


def faucet(cls, knob, comment, mirror=False):
    """A tap over the bath's rim (its origin), its spout to the right, or to the left when mirrored."""
    body = ('<rect class="o6" x="-30" y="-60" width="60" height="70" rx="18" fill="%s"/>' % STEEL +
            '<path class="o6" d="M-10 -40 H60 Q80 -40 80 -20 V20 H44 V0 H-10 Z" fill="%s"/>' % STEEL +
            '<circle class="o4" cx="0" cy="-80" r="26" fill="%s"/>' % knob +
            '<path d="M-14 -80 H14" stroke="%s" stroke-width="6" stroke-linecap="round"/>' % WHITE)
    flip = "scale(-1 1)" if mirror else "scale(1)"
    return (
        '    <!-- %s: frame 1 shut, frame 2 running. -->\n' % comment +
        '    <symbol id="%s" data-class="%s" data-frames="2" data-stops="all">\n' % (cls, cls) +
        '      <g data-frame="1"><g transform="%s">%s</g></g>\n' % (flip, body) +
        '      <g data-frame="2"><g transform="%s"><use href="#muyingshi.Water"/>%s</g></g>\n' % (flip, body) +
        '    </symbol>\n')


# ---------------------------------------------------------------- the operating room

def drip():
    stand = ('<ellipse class="o4" cx="0" cy="0" rx="60" ry="12" fill="%s"/>' % MINT +
             '<rect class="o4" x="-6" y="-360" width="12" height="360" rx="6" fill="%s"/>' % STEEL +
             '<path d="M-40 -360 H40" stroke="%s" stroke-width="6" stroke-linecap="round" fill="none"/>' % OUTLINE +
             '<rect class="o4" x="-30" y="-350" width="60" height="90" rx="16" fill="%s"/>' % WHITE +
             '<path d="M0 -260 Q10 -200 -10 -140" stroke="%s" stroke-width="3" stroke-linecap="round" fill="none"/>'
             % OUTLINE)
    return (
        '    <!-- The operating table\'s drip: frame 1 full, frame 2 its infusion, frame 3 done. -->\n'
        '    <symbol id="ui.shoushushi.DiaoShui" data-class="ui.shoushushi.DiaoShui" data-frames="3" '
        'data-stops="all">\n'
        '      %s\n' % stand +
        '      <g data-frame="1"><rect x="-24" y="-340" width="48" height="70" rx="12" fill="%s" '
        'fill-opacity="0.7"/></g>\n' % SKY +
        '      <g data-frame="2"><use href="#Infusion" transform="translate(0 -300) scale(0.8)"/></g>\n'
        '      <g data-frame="3"><rect x="-24" y="-300" width="48" height="30" rx="10" fill="%s" '
        'fill-opacity="0.7"/></g>\n' % SKY +
        '    </symbol>\n')


def microscope():
    return (
        '    <!-- The microscope: a tap opens the germ game. -->\n'
        '    <symbol id="ui.shoushushi.XianWeiJing" data-class="ui.shoushushi.XianWeiJing">\n'
        '      <rect class="o6" x="-90" y="-30" width="180" height="30" rx="12" fill="%s"/>\n' % LILAC +
        '      <path class="o6" d="M40 -30 Q70 -110 30 -170" stroke-width="26" fill="none"/>\n'
        '      <path d="M40 -30 Q70 -110 30 -170" stroke="%s" stroke-width="14" stroke-linecap="round" '
        'fill="none"/>\n' % LILAC +
        '      <rect class="o6" x="-60" y="-90" width="100" height="18" rx="8" fill="%s"/>\n' % STEEL +
        '      <rect class="o6" x="-22" y="-250" width="44" height="130" rx="16" fill="%s" '
        'transform="rotate(-20 0 -185)"/>\n' % WHITE +
        '      <rect class="o4" x="-14" y="-124" width="28" height="30" rx="8" fill="%s"/>\n' % OFF +
        '      <circle class="o4" cx="-10" cy="-80" r="10" fill="%s"/>\n' % MINT +
        '      <circle class="o3" cx="-44" cy="-300" r="26" fill="%s"/>\n' % MINT +
        '      <circle cx="-52" cy="-306" r="5" fill="%s"/><circle cx="-36" cy="-306" r="5" fill="%s"/>\n'
        % (OUTLINE, OUTLINE) +
        '      <path d="M-54 -292 Q-44 -284 -34 -292" stroke="%s" stroke-width="3" stroke-linecap="round" '
        'fill="none"/>\n' % OUTLINE +
        '    </symbol>\n')


# ---------------------------------------------------------------- pop-ups

MAP_W, MAP_H = 1329, 900


def treasure_map_drawing(cx=0, cy=0, w=MAP_W, h=MAP_H):
    """A parchment map centred on (cx, cy): island, path of dashes, a big X."""
    x0, y0 = cx - w / 2, cy - h / 2
    s = w / MAP_W
    out = ('<rect class="o6" x="%s" y="%s" width="%s" height="%s" rx="%s" fill="%s"/>'
           % (n(x0), n(y0), n(w), n(h), n(40 * s), PARCHMENT))
    out += ('<path class="o4" d="M%s %s q%s -%s %s -%s q%s %s %s %s q-%s %s -%s %s q-%s -%s -%s -%s z" fill="%s"/>'
            % (n(cx - 480 * s), n(cy + 120 * s), n(120 * s), n(360 * s), n(520 * s), n(300 * s),
               n(330 * s), n(20 * s), n(420 * s), n(260 * s), n(40 * s), n(260 * s), n(380 * s), n(230 * s),
               n(420 * s), n(20 * s), n(580 * s), n(210 * s), GRASS))
    out += ('<path d="M%s %s C%s %s %s %s %s %s S%s %s %s %s" stroke="%s" stroke-width="%s" '
            'stroke-dasharray="%s %s" stroke-linecap="round" fill="none"/>'
            % (n(cx - 380 * s), n(cy + 160 * s), n(cx - 200 * s), n(cy - 40 * s), n(cx - 60 * s), n(cy + 200 * s),
               n(cx + 60 * s), n(cy + 40 * s), n(cx + 200 * s), n(cy - 160 * s), n(cx + 300 * s), n(cy - 40 * s),
               CORAL, n(14 * s), n(30 * s), n(24 * s)))
    for tx, ty in ((-300, -60), (-160, -150), (120, 150)):
        out += ('<circle class="o4" cx="%s" cy="%s" r="%s" fill="%s"/>'
                % (n(cx + tx * s), n(cy + ty * s), n(44 * s), "#3FA06A"))
    out += ('<path d="M%s %s l%s %s M%s %s l-%s %s" stroke="%s" stroke-width="%s" stroke-linecap="round"/>'
            % (n(cx + 260 * s), n(cy - 80 * s), n(80 * s), n(80 * s), n(cx + 340 * s), n(cy - 80 * s), n(80 * s),
               n(80 * s), CORAL, n(26 * s)))
    out += ('<g transform="translate(%s %s) scale(%s)"><rect class="o4" x="-60" y="-40" width="120" height="80" '
            'rx="14" fill="%s"/><path d="M-60 -10 H60" stroke="%s" stroke-width="4"/>'
            '<circle class="o3" cx="0" cy="-6" r="12" fill="%s"/></g>'
            % (n(cx + 420 * s), n(cy + 200 * s), n(s), WOOD, OUTLINE, SUN))
    out += ('<g transform="translate(%s %s) scale(%s)"><circle class="o4" r="70" fill="%s"/>'
            '<path d="M0 -60 L14 0 L0 60 L-14 0 Z" fill="%s"/><path d="M-60 0 L0 14 L60 0 L0 -14 Z" fill="%s"/></g>'
            % (n(cx - 520 * s), n(cy - 320 * s), n(s), CREAM, CORAL, OFF))
    return out


def treasure():
    button = ('<circle class="o6" cx="0" cy="0" r="80" fill="%s"/>' % ORANGE +
              '<g transform="rotate(-8)">%s</g>' % treasure_map_drawing(0, 0, 120, 82))
    return (
        '    <!-- The treasure-map button of a scene. -->\n'
        '    <symbol id="ui.maxituan.TreasureMapButton" data-class="ui.maxituan.TreasureMapButton">\n'
        '      %s\n    </symbol>\n' % button +
        '    <!-- The treasure map shown over the scene, drawn round its centre. -->\n'
        '    <symbol id="ui.TreasureMap" data-class="ui.TreasureMap">\n      %s\n    </symbol>\n'
        % treasure_map_drawing())


def lion_face():
    mane = "".join('<circle class="o4" cx="%s" cy="%s" r="62" fill="%s"/>'
                   % (n(150 * math.cos(a)), n(150 * math.sin(a)), MANE)
                   for a in [i * math.pi / 6 for i in range(12)])
    return (mane + '<circle class="o6" r="150" fill="%s"/>' % SUN +
            '<circle cx="-55" cy="-30" r="20" fill="%s"/><circle cx="55" cy="-30" r="20" fill="%s"/>'
            % (OUTLINE, OUTLINE) +
            '<circle cx="-49" cy="-38" r="6" fill="%s"/><circle cx="61" cy="-38" r="6" fill="%s"/>' % (WHITE, WHITE) +
            '<path class="o4" d="M-24 20 Q0 8 24 20 Q0 44 -24 20 Z" fill="%s"/>' % OUTLINE)


def lion():
    frames = 48
    body = ""
    for f in range(1, frames):
        t = min(1.0, f / 12.0)
        y = 1080 + 200 - (1080 + 200 - 600) * (1 - (1 - t) ** 2)
        if f > 36:
            y = 600 + (f - 36) ** 2 * 6
        roar = ""
        if 12 <= f <= 36:
            r = 40 + (f % 6) * 10
            roar = '<ellipse class="o4" cx="0" cy="80" rx="%d" ry="%d" fill="%s"/>' % (r, r * 0.8, CORAL)
        body += ('      <g data-frame="%d"><g data-name="lion" transform="translate(960 %s)">%s%s</g></g>\n'
                 % (f, n(y), lion_face(), roar))
    sparkle = "".join('<path class="o3" d="%s" fill="%s" transform="translate(%d 1000)"/>' % (star_path(30, 13), SUN, x)
                      for x in (880, 1040))
    body += '      <g data-frame="%d">%s</g>\n' % (frames, sparkle)
    return (
        '    <!-- The lion pops up over the 1920 x 1080 design area, roars and leaves two stars where it went; it '
        'rests on its last frame. -->\n'
        '    <symbol id="ui.maxituan.LionPlay" data-class="ui.maxituan.LionPlay" data-frames="%d">\n%s'
        '    </symbol>\n' % (frames, body))


def mouse_figure(step):
    leg = 18 * math.sin(step)
    return ('<ellipse class="o6" cx="0" cy="0" rx="130" ry="90" fill="%s"/>' % MOUSE_GREY +
            '<circle class="o6" cx="-110" cy="-120" r="60" fill="%s"/><circle cx="-110" cy="-120" r="34" fill="%s"/>'
            % (MOUSE_GREY, PINK) +
            '<circle class="o6" cx="-170" cy="-40" r="76" fill="%s"/>' % MOUSE_GREY +
            '<circle cx="-190" cy="-60" r="12" fill="%s"/><circle cx="-186" cy="-64" r="4" fill="%s"/>'
            % (OUTLINE, WHITE) +
            '<circle class="o3" cx="-244" cy="-28" r="14" fill="%s"/>' % PINK +
            '<path d="M126 10 Q220 %s 260 -40" stroke="%s" stroke-width="8" stroke-linecap="round" fill="none"/>'
            % (n(60 + leg), OUTLINE) +
            '<ellipse class="o4" cx="%s" cy="90" rx="30" ry="16" fill="%s"/><ellipse class="o4" cx="%s" cy="90" '
            'rx="30" ry="16" fill="%s"/>' % (n(-60 + leg), PINK, n(60 - leg), PINK))


def mouse():
    frames = 24
    body = ""
    for f in range(1, frames + 1):
        x = 1920 * 0.5 / 0.52 + 260 * math.sin(f * 2 * math.pi / frames)
        body += ('      <g data-frame="%d"><g data-name="mouse" transform="translate(%s %s)">%s</g></g>\n'
                 % (f, n(x), n(1080 * 0.8 / 0.52), mouse_figure(f * 2 * math.pi / 6)))
    return (
        '    <!-- The mouse runs to and fro in the 1920 x 1080 design area (shown at scale 0.52). -->\n'
        '    <symbol id="ui.youleshi.MousePlay" data-class="ui.youleshi.MousePlay" data-frames="%d">\n%s'
        '    </symbol>\n' % (frames, body))


def balloon_bomb():
    frames = 12
    body = ""
    for f in range(1, frames + 1):
        t = f / frames
        pieces = ""
        for k in range(8):
            a = k * math.pi / 4 + 0.3
            d = 30 + 150 * t
            pieces += ('<path class="o3" d="M0 -14 L12 0 L0 14 L-12 0 Z" fill="%s" fill-opacity="%s" '
                       'transform="translate(%s %s) rotate(%d)"/>'
                       % (WHITE, n(1 - t * 0.8), n(d * math.cos(a)), n(d * math.sin(a)), f * 30 + k * 20))
        if f <= 3:
            pieces += '<circle class="o4" r="%d" fill="%s" fill-opacity="0.8"/>' % (30 + f * 20, SUN)
        body += '      <g data-frame="%d"><g data-name="color">%s</g></g>\n' % (f, pieces)
    return (
        '    <!-- A balloon bursting into pieces; the pieces take the balloon\'s colour. -->\n'
        '    <symbol id="ui.base.BalloonBomb" data-class="ui.base.BalloonBomb" data-frames="%d">\n%s'
        '    </symbol>\n' % (frames, body))


# ---------------------------------------------------------------- the escalator

def escalator_path(name, flip, transform=""):
    """One moving stairway rising to the right (or left), from its foot at x 0."""
    sx = -1 if flip else 1
    steps = "".join('<rect class="o3" x="%d" y="%d" width="60" height="14" rx="5" fill="%s"/>'
                    % (sx * (40 + k * 50) - (60 if flip else 0), -40 - k * 36, STEEL) for k in range(8))
    band = ('<path class="o6" d="M0 0 L%d -340 L%d -300 L%d 40 Z" fill="%s"/>' % (sx * 420, sx * 460, sx * 40, OFF))
    rail = ('<path d="M0 -90 L%d -430" stroke="%s" stroke-width="16" stroke-linecap="round" fill="none"/>'
            % (sx * 420, BLUE))
    return ('      <g data-name="%s" data-class="ui.base.AutoEscalator"%s>%s%s%s</g>\n'
            % (name, ' transform="%s"' % transform if transform else "", band, steps, rail))


def escalator():
    return (
        '    <!-- An escalator with its two stairways `up` and `down` and the holder `container`. -->\n'
        '    <symbol id="ui.base.BaseEscalator" data-class="ui.base.BaseEscalator">\n'
        '      <ellipse cx="0" cy="40" rx="520" ry="20" fill="%s" fill-opacity="0.15"/>\n' % OUTLINE +
        escalator_path("up", False) +
        escalator_path("down", True, "translate(-80 0)") +
        '      <g data-name="container"/>\n'
        '    </symbol>\n')


def main():
    svg_file("ui/menzhen/props.svg", "The clinic's telephone and hand dryer.", tel() + dryer())
    svg_file("ui/muyingshi/props.svg", "The bathtub's two taps.",
             water_stream() + faucet("ui.muyingshi.ShuiLongTou", CORAL, "The hot tap") +
             faucet("ui.muyingshi.ShuiLongTou2", BLUE, "The cold tap", mirror=True))
    svg_file("ui/shoushushi/props.svg", "The operating room's drip and microscope.", drip() + microscope())
    svg_file("ui/popups.svg", "The treasure map with its button.", treasure())
    svg_file("ui/maxituan/LionPlay.svg", "The lion pop-up.", lion())
    svg_file("ui/youleshi/MousePlay.svg", "The mouse pop-up.", mouse())
    svg_file("ui/base/BalloonBomb.svg", "The balloon burst.", balloon_bomb())
    svg_file("ui/base/BaseEscalator.svg", "An escalator; no floor places one.", escalator())


if __name__ == "__main__":
    main()
