#!/usr/bin/env python3
"""The cartoon player's skin: the player frame with its backdrop, the loading sign and the control bar (play and
pause, full screen, the progress track with its thumb, the time text).

Writes assets/art/ui/movie/player.svg. Run from anywhere: python3 tools/art/movie_art.py
"""
import math
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import floors_art  # noqa: E402
from floors_art import C, L, P, R, fmt, frame, group  # noqa: E402
from shell_art import CORAL, OUTLINE, PINK, SKY, SUN, WHITE  # noqa: E402

floors_art.GENERATOR = "tools/art/movie_art.py"

PLAYER_W, VIDEO_X, VIDEO_Y, VIDEO_W, VIDEO_H = 1368, 44, 50, 1280, 720
BAR_Y, BAR_H = 780, 157
TRACK_X, TRACK_Y, TRACK_W, TRACK_H = 191.8, 82.6, 924, 18
LOADING_FRAMES = 12


def loading():
    body = ""
    for f in range(1, LOADING_FRAMES + 1):
        dots = ""
        for k in range(8):
            a = (k + f) * math.pi / 4
            dots += C(60 * math.cos(a), 60 * math.sin(a), 8 + k * 1.6, WHITE, None, ' opacity="%.2f"' % (0.3 + k * 0.09))
        body += frame(f, dots)
    return group("loading", body, frames=LOADING_FRAMES,
                 transform="translate(%s %s)" % (fmt(VIDEO_X + VIDEO_W / 2), fmt(VIDEO_Y + VIDEO_H / 2)))


def play_button():
    play = P("M-18 -26 L30 0 L-18 26 Z", WHITE, "o4")
    pause = R(-24, -26, 16, 52, WHITE, 6, "o4") + R(8, -26, 16, 52, WHITE, 6, "o4")
    return group("playMc", C(0, 0, 50, CORAL, "o6") + frame(1, play) + frame(2, pause), frames=2, stops="all",
                 transform="translate(110 78)")


def full_screen_button():
    grow = L("M-22 -8 V-22 H-8 M8 -22 H22 V-8 M22 8 V22 H8 M-8 22 H-22 V8", WHITE, 8)
    shrink = L("M-22 -8 H-8 V-22 M8 -22 V-8 H22 M22 8 H8 V22 M-8 22 V8 H-22", WHITE, 8)
    return group("btnFullScreen", C(0, 0, 44, SKY, "o6") + frame(1, grow) + frame(2, shrink), frames=2,
                 stops="all", transform="translate(1210 82)")


def control_bar():
    track = R(0, -TRACK_H / 2, TRACK_W, TRACK_H, WHITE, TRACK_H / 2, "o4")
    filled = R(0, -TRACK_H / 2, TRACK_W, TRACK_H, PINK, TRACK_H / 2, None)
    parts = (group("ctrlBarBg", R(0, 0, PLAYER_W, BAR_H, "#3A3550", 30, None, ' opacity="0.85"')) +
             group("pbarBg", track, transform="translate(%s %s)" % (fmt(TRACK_X), fmt(TRACK_Y))) +
             group("progressBar", filled, transform="translate(%s %s)" % (fmt(TRACK_X - TRACK_W), fmt(TRACK_Y))) +
             group("pbarMask", R(0, -TRACK_H / 2, TRACK_W, TRACK_H, WHITE, TRACK_H / 2, None),
                   transform="translate(%s %s)" % (fmt(TRACK_X), fmt(TRACK_Y))) +
             group("thumb", C(0, 0, 20, SUN, "o4"), transform="translate(%s 84)" % fmt(213)) +
             play_button() + full_screen_button() +
             '      <text data-name="timeTxt" data-dynamic="true" x="194" y="132" font-size="28" fill="#FFFFFF" '
             'data-width="260">00:00/00:00</text>\n')
    return group("ctrlBar", parts, transform="translate(0 %d)" % BAR_Y)


def player():
    backdrop = group("vpBg", R(0, 0, PLAYER_W, BAR_Y + BAR_H + 20, "#2B2640", 40, "o6"))
    screen = R(VIDEO_X - 6, VIDEO_Y - 6, VIDEO_W + 12, VIDEO_H + 12, OUTLINE, 16, None)
    body = backdrop + screen + loading() + control_bar()
    return ("    <!-- The cartoon player: the backdrop, the loading sign over the picture, the control bar. -->\n"
            '    <symbol id="ui.movie.PlayerSkin">\n%s    </symbol>\n' % body)


def main():
    floors_art.svg_file("ui/movie/player.svg", "The cartoon player's skin.", player())


if __name__ == "__main__":
    main()
