#!/usr/bin/env python3
"""Writes the game screen's own artwork: the puff of smoke ("BombSmoke") that
the pill maker's work leaves behind, a ring of round clouds that swell, drift
apart and fade over twelve frames, resting on its last frame.

    python3 tools/art/gameapp_art.py
"""
import math
import os

ART = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "assets", "art")

OUTLINE = "#4A3428"
WHITE = "#FFFFFF"
CLOUD = "#E8ECEF"
SHADE = "#C9D1D8"

FRAMES = 12
PUFFS = [(0, -60, 52), (-62, -30, 44), (62, -30, 44), (-40, 26, 40), (40, 26, 40), (0, 10, 48)]


def puff(cx, cy, r, opacity):
    return (
        f'<g opacity="{opacity:.2f}">'
        f'<circle cx="{cx:.1f}" cy="{cy:.1f}" r="{r:.1f}" fill="{CLOUD}" stroke="{OUTLINE}" stroke-width="4"/>'
        f'<circle cx="{cx + r * 0.2:.1f}" cy="{cy + r * 0.25:.1f}" r="{r * 0.55:.1f}" fill="{SHADE}"/>'
        f'<circle cx="{cx - r * 0.35:.1f}" cy="{cy - r * 0.35:.1f}" r="{r * 0.22:.1f}" fill="{WHITE}"/>'
        "</g>"
    )


def bomb_smoke():
    frames = []
    for f in range(1, FRAMES + 1):
        t = (f - 1) / (FRAMES - 1)
        grow = 0.35 + 0.85 * math.sin(t * math.pi / 2)
        spread = 0.4 + 0.9 * t
        opacity = 1.0 if t < 0.5 else max(0.0, 1.0 - (t - 0.5) * 2)
        parts = "".join(puff(x * spread, y * spread - 30 * t, r * grow, opacity) for x, y, r in PUFFS)
        frames.append(f'    <g data-frame="{f}">{parts}</g>')
    body = "\n".join(frames)
    return f'  <symbol id="BombSmoke" data-frames="{FRAMES}">\n{body}\n  </symbol>\n'


def main():
    out = os.path.join(ART, "GameApp.svg")
    with open(out, "w", encoding="utf-8") as f:
        f.write('<svg xmlns="http://www.w3.org/2000/svg">\n<defs>\n')
        f.write(bomb_smoke())
        f.write("</defs>\n</svg>\n")


if __name__ == "__main__":
    main()
