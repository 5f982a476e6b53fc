#!/usr/bin/env python3
"""The cartoon skin: the episode list (cover, page buttons, episode cards, back button), the player screen (its
background, back button, the player with its frame, loading sign and control bar, the thumbnail strip) and the
new-episode popup.

The skin is a file of its own, read when the cartoon feature is loaded, not part of the game's library: its
symbols are the three clips "movieList", "moviesView" and "newMovieHint" and the pieces they use.

Writes assets/skins/cartoon.svg. Run from anywhere: python3 tools/art/movie_art.py
"""
import math
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import floors_art  # noqa: E402
from floors_art import C, E, L, P, R, fmt, frame, group, icon, text, tr  # noqa: E402
from shell_art import (BLUE, CORAL, CREAM, GRASS, LILAC, MINT, ORANGE, OUTLINE, PINK, SKY, SUN, WHITE,  # noqa: E402
                       star_path)

floors_art.GENERATOR = "tools/art/movie_art.py"

EPISODES = 15        # episode cards and thumbnails the skin holds
GROUPS = 5           # page buttons
PAGE = 6             # the cards of a page are laid out for six episodes a page

NIGHT = "#3A3550"    # the cinema's dark walls
NIGHT_LIGHT = "#4B4566"
SEAT = "#8C4A6B"
BULB_OFF = "#E9E2C8"

# The player: its frame, the picture inside it and the control bar over the frame's lower edge.
PLAYER_W, PLAYER_H = 1370, 820
VIDEO_X, VIDEO_Y, VIDEO_W, VIDEO_H = 44, 50, 1280, 720
BAR_Y, BAR_H = 663, 157
TRACK_X, TRACK_Y, TRACK_W, TRACK_H = 191.8, 82.6, 924, 18
LOADING_FRAMES = 12

# Thumbnails of the strip (top-left registration) and cards of the list.
THUMB_W, THUMB_H = 407, 285
CARD_W, CARD_H = 540, 340
CARD_COLS, CARD_GAP_X, CARD_GAP_Y, CARD_LEFT = 3, 60, 60, 90
LIST_Y, GROUPS_Y = 560, 420

SCENES = [("whale", SKY, "#BFE7FB"), ("giraffe", SUN, "#FFF0B3"), ("balloon", PINK, "#FFE0EC"),
          ("ambulance", MINT, "#D5F3E2"), ("apple", ORANGE, "#FFE2C2"), ("cake", LILAC, "#E6DCFB"),
          ("candy", SKY, "#D9F1FD"), ("cookie", GRASS, "#D2F0DF"), ("juice", CORAL, "#FFD6D6"),
          ("milk", BLUE, "#CFE2F8")]


def lang_group(name, words, x, y, size, fill=WHITE, frames=2, transform=None):
    """A text that differs by language: frame 1 English, 2 simplified Chinese, 3 traditional Chinese."""
    body = "".join(frame(i + 1, text(x, y, w, size, fill)) for i, w in enumerate(words[:frames]))
    return group(name, body, frames=frames, stops="all", transform=transform)


def dynamic(name, x, y, size, fill, width, sample, anchor="middle"):
    return ('      <text data-name="%s" data-dynamic="true" x="%s" y="%s" font-size="%d" font-weight="bold" '
            'fill="%s" text-anchor="%s" data-width="%d">%s</text>\n' % (name, fmt(x), fmt(y), size, fill, anchor,
                                                                      width, sample))


def play_sign(cx, cy, r, fill=CORAL):
    return C(cx, cy, r, fill, "o6") + P("M%s %s L%s %s L%s %s Z" % (
        fmt(cx - r * 0.32), fmt(cy - r * 0.45), fmt(cx + r * 0.5), fmt(cy), fmt(cx - r * 0.32), fmt(cy + r * 0.45)),
        WHITE, "o4")


def back_button(r=62):
    """A round button with an arrow pointing back, centred on its registration point."""
    arrow = P("M-30 0 L4 -30 V-14 H30 V14 H4 V30 Z", WHITE, "o4")
    return C(0, 0, r, CORAL, "o6") + C(0, -r * 0.45, r * 0.55, WHITE, None, ' opacity="0.18"') + arrow


def scene(k, x, y, w, h, rx=20):
    """The still of episode k: a sky and a hill with the episode's friend on it."""
    kind, color, sky = SCENES[(k - 1) % len(SCENES)]
    hill = "M%s %s Q%s %s %s %s V%s Q%s %s %s %s H%s Q%s %s %s %s Z" % (
        fmt(x), fmt(y + h * 0.72), fmt(x + w * 0.5), fmt(y + h * 0.48), fmt(x + w), fmt(y + h * 0.7),
        fmt(y + h - rx), fmt(x + w), fmt(y + h), fmt(x + w - rx), fmt(y + h), fmt(x + rx), fmt(x), fmt(y + h), fmt(x),
        fmt(y + h - rx))
    body = (R(x, y, w, h, sky, rx, None) +
            C(x + w * 0.84, y + h * 0.2, h * 0.11, SUN, None) +
            E(x + w * 0.22, y + h * 0.22, w * 0.1, h * 0.06, WHITE, None) +
            P(hill, color, None, ' opacity="0.55"') +
            R(x, y, w, h, "none", rx, "o4"))
    return body + icon(kind, x + w * 0.5, y + h * 0.55, h / 170)


def episode_name(k, x, y, size, frames, anchor_left=True):
    words = ["Episode %d" % k, "第%d集" % k, "第%d集" % k]
    body = ""
    for i, w in enumerate(words[:frames]):
        body += frame(i + 1, '      <text x="%s" y="%s" font-family="Noto Sans CJK SC, sans-serif" '
                             'font-weight="bold" font-size="%d" fill="%s">%s</text>\n' % (
                                 fmt(x), fmt(y), size, OUTLINE, w))
    return group("nameView", body, frames=frames, stops="all")


# ---------------------------------------------------------------- the episode list

def card(k):
    bg = group("bg", R(0, 0, CARD_W, CARD_H, WHITE, 30, "o6") + R(10, CARD_H - 16, CARD_W - 20, 8, OUTLINE, 4, None,
                                                                  ' opacity="0.12"'))
    body = (bg + scene(k, 20, 20, CARD_W - 40, 240) + play_sign(CARD_W - 78, 200, 38) +
            episode_name(k, 30, 312, 36, 2) +
            R(CARD_W - 150, 280, 124, 46, NIGHT_LIGHT, 23, None) +
            dynamic("timeTxt", CARD_W - 88, 313, 26, WHITE, 124, "00:00"))
    return group("item%d" % k, body, transform=tr(*card_place(k)))


def card_place(k):
    slot = (k - 1) % PAGE
    return (CARD_LEFT + (slot % CARD_COLS) * (CARD_W + CARD_GAP_X), (slot // CARD_COLS) * (CARD_H + CARD_GAP_Y))


def to_be_continued():
    dots = "".join(C(CARD_W / 2 + (i - 1) * 70, 130, 22, c, "o4") for i, c in enumerate((CORAL, SUN, SKY)))
    body = (group("bg", R(0, 0, CARD_W, CARD_H, CREAM, 30, "o6", ' stroke-dasharray="24 16"')) + dots +
            lang_group("txt", ["More soon!", "敬请期待", "敬請期待"], CARD_W / 2, 262, 48, OUTLINE, frames=2))
    return group("toBeContinued", body, transform=tr(*card_place(EPISODES + 1)))


def group_button(i):
    x = 960 + (i - (GROUPS + 1) / 2) * 260
    bg = group("bg", frame(1, R(-110, -40, 220, 80, WHITE, 40, "o6")) +
               frame(2, R(-110, -40, 220, 80, NIGHT_LIGHT, 40, None, ' stroke="#6E6790" stroke-width="5"')),
               frames=2, stops="all")
    return group("b%d" % i, bg + dynamic("txt", 0, 14, 38, "#CCCCCC", 200, "%d-%d" % ((i - 1) * PAGE + 1, i * PAGE)),
                 transform=tr(x, 40))


def cover():
    """A marquee sign with lights round it and a film reel."""
    lights = ""
    for i in range(14):
        t = i / 13.0
        lights += C(560 + t * 800, 52, 10, SUN if i % 2 else WHITE, "o3")
        lights += C(560 + t * 800, 268, 10, WHITE if i % 2 else SUN, "o3")
    reel = (C(0, 0, 70, OUTLINE, None) + C(0, 0, 62, "#6E6790", None) +
            "".join(C(36 * math.cos(a * math.pi / 3), 36 * math.sin(a * math.pi / 3), 14, NIGHT, None)
                    for a in range(6)) + C(0, 0, 10, SUN, None))
    body = (R(540, 30, 840, 260, CORAL, 50, "o6") + R(570, 74, 780, 172, "#E24E5C", 34, None) + lights +
            group(None, reel, transform=tr(460, 160)) + group(None, reel, transform=tr(1460, 160)) +
            lang_group("title", ["Cartoons", "动画片", "動畫片"], 960, 196, 96, WHITE, frames=2))
    return group("cover", body)


def list_background():
    # Drawn exactly over 1920 x 1080: the list stretches it to the stage.
    seats = "".join(P("M%d 1080 A110 70 0 0 1 %d 1080 Z" % (10 + i * 240, 230 + i * 240), SEAT, None)
                    for i in range(8))
    glowing = R(0, 0, 1920, 1080, "url(#mvSpot)", 0, None)
    stars = "".join(P(star_path(14, 6, cx=x, cy=y), SUN, None, ' opacity="0.5"')
                    for x, y in ((160, 200), (1760, 160), (300, 560), (1640, 620), (120, 860), (1800, 900)))
    return group("bg", R(0, 0, 1920, 1080, NIGHT, 0, None) + glowing + stars + seats)


def movie_list():
    items = "".join(card(k) for k in range(1, EPISODES + 1)) + to_be_continued()
    content = (cover() +
               lang_group("intro", ["Pick a cartoon!", "选一部动画片吧！", "選一部動畫片吧！"], 960, 370, 44, CREAM,
                          frames=2) +
               group("groupList", "".join(group_button(i) for i in range(1, GROUPS + 1)),
                     transform=tr(0, GROUPS_Y)) +
               group("movieList", items, transform=tr(0, LIST_Y)) +
               group("btnBack", back_button(), transform=tr(120, 120)))
    body = list_background() + group("content", content)
    return ("    <!-- The episode list: the cinema, the sign, the page buttons and the episode cards. -->\n"
            '    <symbol id="movieList">\n%s    </symbol>\n' % body)


# ---------------------------------------------------------------- the player

def loading():
    body = ""
    for f in range(1, LOADING_FRAMES + 1):
        dots = ""
        for k in range(8):
            a = (k + f) * math.pi / 4
            dots += C(60 * math.cos(a), 60 * math.sin(a), 8 + k * 1.6, WHITE, None,
                      ' opacity="%.2f"' % (0.3 + k * 0.09))
        body += frame(f, dots)
    return group("loading", body, frames=LOADING_FRAMES,
                 transform=tr(VIDEO_X + VIDEO_W / 2, VIDEO_Y + VIDEO_H / 2))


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
    parts = (group("ctrlBarBg", R(0, 0, PLAYER_W, BAR_H, NIGHT, 0, None, ' opacity="0.82"')) +
             group("pbarBg", track, transform=tr(TRACK_X, TRACK_Y)) +
             group("progressBar", filled, transform=tr(TRACK_X - TRACK_W, TRACK_Y)) +
             group("pbarMask", R(0, -TRACK_H / 2, TRACK_W, TRACK_H, WHITE, TRACK_H / 2, None),
                   transform=tr(TRACK_X, TRACK_Y)) +
             group("thumb", C(0, 0, 21, SUN, "o4"), transform="translate(213 84)") +
             play_button() + full_screen_button() +
             dynamic("timeTxt", 196, 134, 28, WHITE, 300, "00:00/00:00", anchor="start"))
    return group("ctrlBar", parts, transform=tr(0, BAR_Y))


def player_frame():
    """The television round the picture, with a hole where the picture shows (on a video plane it lies beneath)."""
    outer = "M40 0 H%s Q%s 0 %s 40 V%s Q%s %s %s %s H40 Q0 %s 0 %s V40 Q0 0 40 0 Z" % (
        fmt(PLAYER_W - 40), fmt(PLAYER_W), fmt(PLAYER_W), fmt(PLAYER_H - 40), fmt(PLAYER_W), fmt(PLAYER_H),
        fmt(PLAYER_W - 40), fmt(PLAYER_H), fmt(PLAYER_H), fmt(PLAYER_H - 40))
    hole = "M%s %s V%s H%s V%s Z" % (fmt(VIDEO_X), fmt(VIDEO_Y), fmt(VIDEO_Y + VIDEO_H), fmt(VIDEO_X + VIDEO_W),
                                    fmt(VIDEO_Y))
    bolts = "".join(C(x, y, 9, "#D9CCF8", "o3") for x, y in ((22, 25), (PLAYER_W - 22, 25)))
    return group("vpBg", P(outer + " " + hole, LILAC, "o6", ' fill-rule="evenodd"') +
                 L(hole, OUTLINE, 8) + bolts)


def player():
    return group("vplayer", player_frame() + loading() + control_bar())


# ---------------------------------------------------------------- the player screen and its strip

def thumb(k):
    ring = R(-8, -8, THUMB_W + 16, THUMB_H + 16, "none", 36, None, ' stroke="%s" stroke-width="12"' % SUN)
    bg = group("bg", frame(1, R(0, 0, THUMB_W, THUMB_H, WHITE, 28, "o6")) +
               frame(2, ring + R(0, 0, THUMB_W, THUMB_H, "#FFF6C8", 28, "o6")), frames=2, stops="all")
    body = (bg + scene(k, 16, 16, THUMB_W - 32, 196, 18) + episode_name(k, 24, 262, 30, 3) +
            R(THUMB_W - 128, 230, 108, 42, NIGHT_LIGHT, 21, None) +
            dynamic("timeTxt", THUMB_W - 74, 260, 24, WHITE, 108, "00:00"))
    return group("item%d" % k, body, transform=tr(27 + (k - 1) * (THUMB_W + 27), 8))


def strip():
    # 1920 x 300 for a pad; a phone's strip takes its left 460 and stretches it to the stage's height.
    back = R(0, 0, 1920, 300, "#2B2640", 0, None) + R(0, 0, 1920, 8, LILAC, 0, None) + R(0, 0, 8, 300, LILAC, 0, None)
    return group("movieList", group("listBg", back) + "".join(thumb(k) for k in range(1, EPISODES + 1)))


def player_background():
    """Curtains either side of a dark stage; drawn from -400 to 1480 so that a tall pad shows no edge."""
    top, bottom = -400, 1480
    curtain = ""
    for side, x0 in (("l", 0), ("r", 1920)):
        d = -1 if side == "r" else 1
        for i in range(4):
            x = x0 + d * i * 70
            curtain += P("M%s %d Q%s 540 %s %d H%s Q%s 540 %s %d Z" % (
                fmt(x), top, fmt(x + d * 40), fmt(x), bottom, fmt(x + d * 70), fmt(x + d * 110), fmt(x + d * 70), top),
                "#C2456A" if i % 2 else "#D85A7E", None)
    lights = "".join(C(200 + i * 190, 40, 12, SUN if i % 2 else BULB_OFF, "o3") for i in range(9))
    stars = "".join(P(star_path(14, 6, cx=x, cy=y), SUN, None, ' opacity="0.45"')
                    for x, y in ((420, 1000), (980, 1030), (1500, 990)))
    return group("bg", R(0, top, 1920, bottom - top, NIGHT, 0, None) + curtain + lights + stars)


def movies_view():
    # The back button stays over the player: it shows in full screen, and on a pad it fades with the bar.
    body = player_background() + player() + strip() + group("btnBack", back_button(), transform=tr(98, 98))
    return ("    <!-- The player screen: the curtains, the back button, the player and the thumbnail strip. -->\n"
            '    <symbol id="moviesView">\n%s    </symbol>\n' % body)


# ---------------------------------------------------------------- the new-episode popup

def new_movie_hint():
    tv = (R(-250, -230, 500, 330, LILAC, 46, "o6") + R(-214, -200, 428, 270, SKY, 24, "o4") +
          scene(3, -214, -200, 428, 270, 24) +
          L("M-60 -230 L-120 -320 M60 -230 L120 -320", OUTLINE, 8) + C(-120, -320, 14, CORAL, "o4") +
          C(120, -320, 14, CORAL, "o4"))
    badge = group(None, P(star_path(96, 60), SUN, "o6") + text(0, 16, "NEW", 40, CORAL), transform=tr(250, -240))
    card_body = (R(-520, -380, 1040, 760, CREAM, 60, "o6") + tv + badge +
                 lang_group("txt", ["A new cartoon!", "新动画片来啦！", "新動畫片來啦！"], 0, 180, 64, OUTLINE,
                            frames=2))
    video = group("btnVideo", play_sign(0, 0, 80) + C(0, 0, 96, "none", None,
                                                      ' stroke="%s" stroke-width="10" opacity="0.5"' % CORAL),
                  transform=tr(0, 290))
    close = group("btnClose", C(0, 0, 48, CORAL, "o6") + L("M-18 -18 L18 18 M18 -18 L-18 18", WHITE, 10),
                  transform=tr(490, -350))
    return ("    <!-- The new-episode popup: a television with a new cartoon, the play and close buttons. -->\n"
            '    <symbol id="newMovieHint">\n%s    </symbol>\n' % (card_body + video + close))


DEFS = """    <radialGradient id="mvSpot" cx="0.5" cy="0" r="0.6">
      <stop offset="0" stop-color="#FFE66B" stop-opacity="0.35"/>
      <stop offset="1" stop-color="#FFE66B" stop-opacity="0"/>
    </radialGradient>"""


def main():
    floors_art.svg_file(os.path.join("..", "skins", "cartoon.svg"), "The cartoon skin.",
                        movie_list() + movies_view() + new_movie_hint(), DEFS)
    old = os.path.join(floors_art.ART, "ui", "movie", "player.svg")
    if os.path.exists(old):
        os.remove(old)


if __name__ == "__main__":
    main()
