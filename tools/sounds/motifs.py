"""Reusable sound shapes built from the nodes of synth.py."""

import random

from synth import Loop, Silence, Tone, at, mix, noise, seq

_NOTES = {"C": -9, "D": -7, "E": -5, "F": -4, "G": -2, "A": 0, "B": 2}


def note(name):
    """Frequency of a note such as "A4", "C#5" or "Bb3" (A4 = 440 Hz)."""
    letter, rest = name[0], name[1:]
    shift = rest.count("#") - rest.count("b")
    octave = int(rest.lstrip("#b"))
    return 440.0 * 2 ** ((_NOTES[letter] + shift + 12 * (octave - 4)) / 12)


def hz(f):
    return note(f) if isinstance(f, str) else f


def decay(dur, attack=0.003):
    """An envelope that rises at once and dies away over the whole length."""
    return f"fade l {attack} {dur} {dur - attack}"


def swell(dur, attack, release):
    return f"fade q {attack} {dur} {release}"


def ping(f, dur=0.4, wave="sine", gain=0):
    return Tone(dur, wave, round(hz(f), 2), decay(dur), gain)


def bell(f, dur=0.8, gain=0):
    """A soft bell: a few inharmonic partials, the higher ones fading sooner."""
    f = hz(f)
    return mix(ping(f, dur, gain=gain),
               ping(f * 2.0, dur * 0.6, gain=gain - 8),
               ping(f * 3.01, dur * 0.35, gain=gain - 14))


def chime(notes, step=0.1, dur=0.6, gain=0):
    """Bells one after another, each ringing on under the next."""
    return mix(*[at(i * step, bell(n, dur, gain)) for i, n in enumerate(notes)])


def chirp(f1, f2, dur, wave="sine", gain=0, fx=""):
    """A pitch glide with a soft envelope."""
    return Tone(dur, wave, f"{hz(f1):.1f}-{hz(f2):.1f}", f"{swell(dur, 0.01, dur * 0.5)} {fx}", gain)


def click(centre=2500, dur=0.03, gain=0):
    """A short, soft tick: a filtered noise burst over a tiny sine knock."""
    return mix(noise(dur, "white", f"bandpass {centre} 1.2q {decay(dur, 0.001)}", gain),
               ping(centre / 4, dur, gain=gain - 6))


def knock(f=180, dur=0.12, gain=0):
    """A muffled wooden knock."""
    return mix(ping(f, dur, "triangle", gain),
               noise(dur * 0.5, "brown", f"lowpass 900 {decay(dur * 0.5, 0.001)}", gain - 4))


def whoosh(dur, lo=300, hi=3000, rising=True, gain=0):
    """Air rushing past: band-limited noise swelling and fading with a faint glide."""
    attack, release = (dur * 0.7, dur * 0.3) if rising else (dur * 0.2, dur * 0.8)
    glide = (lo, hi) if rising else (hi, lo)
    return mix(noise(dur, "pink", f"sinc {lo}-{hi} {swell(dur, attack, release)}", gain),
               chirp(glide[0] / 2, glide[1] / 4, dur, gain=gain - 16))


def hum(f, dur, gain=0, wobble=6):
    """A soft motor hum."""
    return Tone(dur, "sawtooth", f, f"lowpass 500 tremolo {wobble} 30 {swell(dur, 0.05, 0.1)}", gain)


def hiss(dur, lo=1500, hi=8000, gain=0):
    """Spray from a nozzle."""
    return noise(dur, "white", f"sinc {lo}-{hi} tremolo 13 20", gain)


def bubbles(dur, seed, rate=12, lo=500, hi=1400, gain=0):
    """Little rising blips scattered over `dur` seconds, the same every run."""
    rnd = random.Random(seed)
    blips = []
    for _ in range(round(dur * rate)):
        start, f = rnd.uniform(0, dur - 0.05), rnd.uniform(lo, hi)
        blips.append(at(start, chirp(f, f * 1.6, 0.04, gain=gain + rnd.uniform(-6, 0))))
    return mix(Silence(dur), *blips)


def water(dur, seed, gain=0):
    """Running water: rushing noise with a ripple and bubbles."""
    return mix(noise(dur, "pink", "sinc 400-4000 tremolo 7 35", gain),
               bubbles(dur, seed, gain=gain - 6))


def looped(part_of_length, length, xfade=0.25):
    """A seamless loop of `length` seconds cut from a part made a little longer
    than length + xfade, so the part's own fade-out stays outside the cut."""
    return Loop(part_of_length(length + xfade + 0.2), length, xfade)


def pulse(period, beat, count=1):
    """A beat repeated every `period` seconds, silent between, `count` times."""
    return seq(*[mix(Silence(period), beat) for _ in range(count)])


def crunch(seed, count=4, gap=0.16, gain=0):
    """Munching: crunchy bursts with a little jaw thump each."""
    rnd = random.Random(seed)
    bites = []
    for i in range(count):
        d = rnd.uniform(0.06, 0.1)
        bites.append(at(i * gap + rnd.uniform(0, 0.03), mix(
            noise(d, "white", f"sinc 1200-5000 tremolo 40 90 {decay(d, 0.002)}", gain),
            ping(rnd.uniform(110, 150), d, gain=gain - 4))))
    return mix(*bites)
