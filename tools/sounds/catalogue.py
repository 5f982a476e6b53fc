"""Every sound the game plays: name, kind, recipe and a one-line description.

Kinds: "effect" (played once), "loop" (repeated by the game, so its end meets
its start), "word" (a talking clock's word) and "music" (an endless loop).
"""

import random
from dataclasses import dataclass

import music
from motifs import (bell, bubbles, chime, chirp, click, crunch, decay, hiss, hum, knock, looped, note, ping,
                    pulse, swell, water, whoosh)
from synth import Fx, Silence, Speech, Tone, at, mix, noise, seq


@dataclass
class Sound:
    name: str
    kind: str
    recipe: object
    description: str


def _clip_clop():
    hooves = [at(i * 0.16, knock(f, 0.09)) for i, f in enumerate([520, 390, 520, 390])]
    creak = Tone(0.3, "sawtooth", "160-210", f"bandpass 800 3q tremolo 30 70 {swell(0.3, 0.1, 0.15)}", -10)
    return mix(*hooves, at(0.2, creak))


def _tweets():
    """Two little birds taking turns, a tweet every half second."""
    def tweet(f):
        return seq(chirp(f, f * 1.32, 0.06), chirp(f * 1.09, f * 1.41, 0.06))
    return seq(*[mix(Silence(0.5), at(0.05, tweet(f))) for f in (2200, 1850, 2200, 1850)])


def _siren():
    hi, lo = note("E5"), note("B4")
    tones = [Tone(0.45, "triangle", round(f, 2), f"{swell(0.45, 0.04, 0.06)} lowpass 2500") for f in [hi, lo] * 3]
    return Fx(seq(*tones), f"{swell(2.7, 0.4, 0.8)} tremolo 6 15")


def _ring():
    trill = mix(Tone(0.6, "sine", 880, f"tremolo 18 100 {swell(0.6, 0.02, 0.1)}"),
                Tone(0.6, "sine", 1320, f"tremolo 18 100 {swell(0.6, 0.02, 0.1)}", -8))
    return seq(trill, Silence(0.25), trill)


def _robot_bleeps(seed):
    rnd = random.Random(seed)
    return seq(*[ping(rnd.choice(["C5", "E5", "G5", "A5", "C6"]), 0.09, "square", -14) for _ in range(6)])


def _pop(f):
    return mix(noise(0.07, "white", f"sinc 300-6000 {decay(0.07, 0.001)}"),
               ping(f, 0.12, gain=-2), at(0.03, chirp(f * 6, f * 9, 0.08, gain=-14)))


def _tinkle(seed):
    rnd = random.Random(seed)
    return mix(*[at(rnd.uniform(0.05, 0.45), ping(rnd.uniform(2500, 4200), 0.2, gain=-8)) for _ in range(5)])


def _rustle(dur, seed):
    rnd = random.Random(seed)
    return mix(*[at(rnd.uniform(0, dur - 0.08), noise(0.08, "white", f"sinc 2000-8000 {decay(0.08, 0.005)}", -6))
                 for _ in range(round(dur * 20))])


def _whirr(f, dur):
    return mix(hum(f, dur, wobble=25), noise(dur, "pink", f"sinc 800-3000 tremolo 30 60 {swell(dur, 0.05, 0.1)}", -12))


def _beep(f):
    return Tone(0.12, "sine", f, swell(0.12, 0.005, 0.03))


EFFECTS = [
    Sound("FX_CLICK", "effect", click(), "a soft tick as an item is picked up or something is tapped"),
    Sound("FX_PLAY_BTN", "effect", mix(chirp(300, 900, 0.12), at(0.06, chime(["C6", "G6"], 0.09, 0.5, -3))),
          "the play button: a bright pop rising into a two-note chime"),
    Sound("FX_OPEN_PANEL", "effect", mix(whoosh(0.35), at(0.22, bell("E6", 0.35, -10))),
          "the character panel sliding open with a rising swish"),
    Sound("FX_CLOSE_PANEL", "effect", mix(whoosh(0.3, rising=False), at(0.2, knock(160, 0.1, -4))),
          "the character panel sliding shut with a falling swish"),
    Sound("FX_CLOSE_COLLECTION", "effect", mix(whoosh(0.25, rising=False), at(0.16, knock(200, 0.12))),
          "a collection book snapping shut"),
    Sound("FX_ADD_WECHAT", "effect", mix(chirp(400, 1200, 0.1), at(0.08, chime(["E6", "B6"], 0.08, 0.5, -4))),
          "a friendly pop-up chime as the contact panel appears"),
    Sound("FX_WATCH_ADS", "effect", chime(["G5", "C6", "E6"], 0.12, 0.7), "a gentle three-note prompt chime"),
    Sound("FX_COMPLETE", "effect", chime(["C5", "E5", "G5", "C6", "E6"], 0.11, 0.9),
          "a happy rising jingle for a finished mini-game"),
    Sound("FX_UNLOCK", "effect", mix(click(3000), at(0.05, chime(["G6", "B6", "D7", "G7"], 0.06, 0.5, -3))),
          "a key click and a sparkle as an ambulance part is released"),
    Sound("FX_EAT", "effect", crunch("FX_EAT"), "munching: four crunchy bites"),
    Sound("FX_BABY_HAPPY", "effect", Speech("hee hee hee!", "en-us+f4", 99, 170), "the baby giggling"),
    Sound("FX_IN_RUBBISH_BIN", "effect", mix(whoosh(0.45, 400, 3500, rising=False), at(0.38, knock(120, 0.15))),
          "a whoosh down into the rubbish bin and a soft thud"),
    Sound("FX_DOOR", "effect", mix(knock(220, 0.1), at(0.09, knock(300, 0.08, -6))), "a wooden cupboard door clacking"),
    Sound("FX_DOOR2", "effect", mix(click(1800), at(0.05, Tone(0.45, "sawtooth", "180-260",
                                                              f"bandpass 900 3q tremolo 25 60 {swell(0.45, 0.1, 0.2)}",
                                                              -8))),
          "a door latch and a short creak as the cubicle door swings open"),
    Sound("FX_SWITCH_DOOR", "effect", mix(ping(90, 0.18), noise(0.2, "pink", f"sinc 200-2500 {decay(0.2, 0.01)}", -8)),
          "a fridge or cupboard door opening or shutting with a soft thump"),
    Sound("FX_EV", "effect", mix(bell("E6", 1.2), at(0.35, bell("C6", 1.2)), whoosh(0.9, 200, 1500, gain=-14)),
          "the lift: a two-tone ding-dong over the doors sliding"),
    Sound("FX_LAMP", "effect", mix(click(3000), at(0.07, click(2000, 0.03, -3))), "a lamp's switch clicking"),
    Sound("FX_SWITCH_DAY_NIGHT", "effect", mix(chime(["C6", "D6", "E6", "G6", "A6", "C7"], 0.05, 0.6, -2),
                                               whoosh(0.5, 1000, 6000, gain=-12)),
          "a sparkling glissando as day turns to night and back"),
    Sound("FX_TEL", "effect", _ring(), "a soft telephone trill, ringing twice"),
    Sound("FX_MA_TONG_GAI", "effect", mix(knock(400, 0.08), click(1500, 0.03, -4)), "a plastic toilet lid clacking"),
    Sound("FX_TAN_MA", "effect", _clip_clop(), "the rocking horse rocking: a clip-clop and a creak"),
    Sound("FX_TI_ZHONG", "effect", mix(Tone(0.3, "sine", "150-60", decay(0.3)), at(0.35, bell("A5", 0.6, -4))),
          "the scale's platform settling with a clunk and a ding"),
    Sound("FX_WATER_MACHINE", "effect", mix(bubbles(1.0, "FX_WATER_MACHINE", 8, 200, 500),
                                            noise(1.0, "pink", f"sinc 300-2500 {swell(1.0, 0.1, 0.3)}", -10)),
          "water glugging into a cup"),
    Sound("FX_DOOR_KAO_XIANG", "effect", mix(click(1200), at(0.03, knock(250, 0.1))),
          "the microwave door clicking open or shut"),
    Sound("FX_KAO_XIANG_TIMEOVER", "effect", seq(bell("A6", 0.5), bell("A6", 1.0)),
          "the microwave's ding-ding when heating is done"),
    Sound("FX_WEI_SHENG_ZHI", "effect", noise(0.35, "white", f"sinc 1500-7000 {swell(0.35, 0.12, 0.15)}"),
          "a tissue pulled from its dispenser"),
    Sound("FX_SELL_MACHINE", "effect", seq(_whirr(160, 0.4), mix(knock(110, 0.2), at(0.1, ping("E7", 0.3, gain=-10)))),
          "a vending machine whirring and dropping a snack with a clunk"),
    Sound("FX_NO_MACHINE", "effect", seq(_whirr(300, 0.3), bell("C6", 0.5, -4)),
          "the ticket machine printing a number and dinging"),
    Sound("FX_PRINTER", "effect", _whirr(240, 0.6), "a printer whirring out a sheet"),
    Sound("FX_MAKE_PILL", "effect", mix(bubbles(1.5, "FX_MAKE_PILL", 14), hum(110, 1.5, -8)),
          "the pill machine bubbling and humming"),
    Sound("FX_X_MACHINE", "effect", seq(Tone(0.8, "sine", "400-1200", f"tremolo 20 40 {swell(0.8, 0.1, 0.1)}", -6),
                                        _beep(1000), Silence(0.06), _beep(1000)),
          "an X-ray scan: a soft electronic sweep and two beeps"),
    Sound("FX_MACHINE_MOVE", "effect", hum(80, 5.0), "the scanner bed gliding on its motor"),
    Sound("FX_ATM", "effect", seq(_whirr(150, 0.6), click(2200)), "the cash machine whirring a banknote in or out"),
    Sound("FX_ROBOT", "effect", mix(ping("E7", 0.3, gain=-6), at(0.15, _robot_bleeps("FX_ROBOT")),
                                    at(0.7, crunch("FX_ROBOT", 2, gain=-6))),
          "a coin clink, cheerful robot bleeps and a little munch"),
    Sound("FX_ESLATOR", "effect", mix(hum(100, 1.0), whoosh(1.0, 200, 1200, gain=-8)),
          "an escalator humming as a character steps on"),
    Sound("FX_ITEM_BROKEN", "effect", mix(noise(0.3, "pink", f"lowpass 3000 {decay(0.3, 0.002)}"),
                                          _tinkle("FX_ITEM_BROKEN")),
          "something breaking: a soft crash and tinkling pieces"),
    Sound("FX_DO_UNPACK", "effect", seq(_rustle(0.5, "FX_DO_UNPACK"), mix(_pop(200),
                                                                          chime(["C6", "E6", "G6"], 0.06, 0.5, -4))),
          "wrapping paper torn open and a happy pop"),
    Sound("FX_AMBULANCE", "effect", _siren(), "a friendly two-tone ambulance siren"),
]

BALLOONS = [Sound(f"FX_BALLOON_BOMB_{n}", "effect", _pop(f), f"a balloon popping ({tone})")
            for n, f, tone in [(1, 160, "low"), (2, 240, "high")]]

BRACES = [Sound(f"FX_YA_{n}", "effect",
                mix(click(3500, gain=-10), at(0.04, chime([note(root), note(root) * 1.5], 0.07, 0.5, -3))),
                f"braces of kind {n} snapping on with a sparkle")
          for n, root in enumerate(["C6", "D6", "E6", "F6", "G6", "A6"], start=1)]

_CALLS = ["Meow!", "Woof woof!", "Moo!", "Quack quack!", "Oink oink!", "Baa!", "Hoo hoo!", "Ribbit!",
          "Squeak squeak!", "Roar!", "Neigh!", "Tweet tweet!", "Honk honk!"]
ANIMALS = [Sound(f"FX_ANIMAL_{n}", "effect", Speech(call, "en-us+f3", 70 + 2 * n, 150),
                 f"character {n}'s call: \"{call}\"")
           for n, call in enumerate(_CALLS, start=1)]

LOOPS = [
    Sound("FX_ANTI_FIRE", "loop", looped(hiss, 1.0), "the hand fire extinguisher spraying"),
    Sound("FX_WATER_FIRE", "loop", looped(lambda d: mix(hiss(d, 600, 6000), water(d, "FX_WATER_FIRE", -8)), 1.2),
          "the wall fire extinguisher spraying water"),
    Sound("FX_LIAN", "loop", looped(lambda d: mix(noise(d, "pink", "sinc 800-5000 tremolo 3 50"),
                                                  pulse(0.25, click(4000, 0.03, -6), round(d / 0.25) + 1)), 1.0),
          "curtain rings sliding along the rail"),
    Sound("FX_DRINK", "loop", looped(lambda d: water(d, "FX_DRINK"), 1.5), "a drink pouring from the machine"),
    Sound("FX_CHAIR_UP_DOWN", "loop", looped(lambda d: hum(90, d), 1.0), "the lift chair's motor humming"),
    Sound("FX_ROBOT_ARM", "loop", looped(lambda d: Tone(d, "sawtooth", 220, "lowpass 1500 tremolo 9 40", -4), 0.8),
          "a robot arm's servo whirring"),
    Sound("FX_SHUI_LONG_TOU", "loop", looped(lambda d: water(d, "FX_SHUI_LONG_TOU"), 2.0), "a running tap"),
    Sound("FX_SHOWER", "loop",
          looped(lambda d: mix(hiss(d, 2000, 9000), bubbles(d, "FX_SHOWER", 30, 1500, 3000, -4)), 2.0),
          "a shower spraying"),
    Sound("FX_DRIER", "loop", looped(lambda d: mix(noise(d, "pink", "sinc 300-4000"), hum(140, d, -10)), 1.5),
          "a hand dryer blowing"),
    Sound("FX_TRANS_BELT", "loop", looped(lambda d: mix(hum(70, d), at(0.3, pulse(0.5, knock(180, 0.1, -2), 4))), 2.0),
          "the conveyor belt rumbling with a gentle clack"),
    Sound("FX_XIN_DIAN_TU", "loop", pulse(1.0, _beep(1000)), "a heart monitor's steady beep"),
    Sound("FX_HEART_BEAT", "loop",
          pulse(0.9, Fx(mix(ping(60, 0.15), at(0.22, ping(50, 0.13, gain=-3))), "lowpass 300")),
          "a calm heartbeat, lub-dub"),
    Sound("FX_TOU_YUN", "loop", _tweets(), "little birds tweeting round the head of a dizzy, ill character"),
]

_EN_WORDS = {"now": "It's now", "am": "a.m.", "pm": "PM", "0": "oh"}
_EN_NUMBERS = [str(n) for n in range(0, 21)] + ["30", "40", "50"]
ENGLISH = [Sound(f"en_sd_{w}", "word", Speech(_EN_WORDS.get(w, w), "en-us+f3", 55, 140),
                 f"the English talking clock says \"{_EN_WORDS.get(w, w)}\"")
           for w in ["now", "am", "pm"] + _EN_NUMBERS]

# Spoken from pinyin: espeak-ng's Mandarin dictionary lacks many characters.
_ZH_WORDS = {"time": ("现在时间", "xian4 zai4 shi2 jian1"), "dian": ("点", "dian3"), "fen": ("分", "fen1")} | {
    str(n): (c, p) for n, (c, p) in enumerate(zip("零一二三四五六七八九十",
                                                   "ling2 yi1 er4 san1 si4 wu3 liu4 qi1 ba1 jiu3 shi2".split()))}
CHINESE = [Sound(f"sd_{w}", "word", Speech(pinyin, "cmn-latn-pinyin+f3", 55, 130),
                 f"the Chinese talking clock says \"{text}\" ({pinyin})")
           for w, (text, pinyin) in _ZH_WORDS.items()]

MUSIC = [
    Sound("BG_START", "music", music.BG_START.node(), "start screen music: a gentle plucked tune in C, looping"),
    Sound("BG_GAME", "music", music.BG_GAME.node(), "game music: a bouncy plucked tune in F, looping"),
]

SOUNDS = MUSIC + EFFECTS + BALLOONS + BRACES + ANIMALS + LOOPS + ENGLISH + CHINESE
