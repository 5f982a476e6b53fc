"""Sound graph rendered with sox and espeak-ng.

A recipe is a small tree of nodes (tones, noise, speech, sequences, mixes,
effects). Rendering a node writes a mono WAV at RATE into the renderer's
scratch folder and returns its path. Every sox call runs in repeatable mode,
so the same tree always gives the same samples.
"""

import shlex
import subprocess
from dataclasses import dataclass
from pathlib import Path

RATE = 22050
PLUCK_RATE = 44100  # sox plucks only at 44.1-48 kHz; they are resampled to RATE
HEADROOM = -8  # dB taken off every synthesised part, so filters and mixes do not clip


def samples(seconds, rate=RATE):
    """Length in samples, as sox reads it ("1234s")."""
    return f"{round(seconds * rate)}s"


class Renderer:
    def __init__(self, scratch: Path):
        self.scratch = scratch
        self.count = 0

    def new_path(self):
        self.count += 1
        return self.scratch / f"part{self.count:05d}.wav"

    @staticmethod
    def run(*args):
        done = subprocess.run([str(a) for a in args], check=True, capture_output=True, text=True)
        return done.stderr

    def sox(self, *args):
        warnings = self.run("sox", "-R", "-D", *args)
        if "clipped" in warnings:
            raise RuntimeError(f"sox clipped: {warnings.strip()}")

    def render(self, node):
        return node.render(self)

    @staticmethod
    def length(path):
        """Length of a rendered file in samples."""
        out = subprocess.run(["soxi", "-s", str(path)], check=True, capture_output=True, text=True)
        return int(out.stdout.strip())


def effects(fx):
    return shlex.split(fx) if fx else []


@dataclass
class Tone:
    """A synthesised waveform: `freq` may be a sweep such as "300-900"."""
    dur: float
    wave: str = "sine"
    freq: object = 440
    fx: str = ""
    gain: float = 0

    def render(self, r):
        out = r.new_path()
        freq = [] if self.wave.endswith("noise") else [self.freq]
        rate = PLUCK_RATE if self.wave == "pluck" else RATE
        r.sox("-r", rate, "-c", 1, "-n", out, "synth", samples(self.dur, rate), self.wave, *freq,
              "gain", HEADROOM, *effects(self.fx), "gain", self.gain, "rate", RATE)
        return out


def noise(dur, color="pink", fx="", gain=0):
    return Tone(dur, f"{color}noise", None, fx, gain)


@dataclass
class Speech:
    """Words spoken by espeak-ng, trimmed of leading and trailing silence."""
    text: str
    voice: str = "en-us+f3"
    pitch: int = 55
    speed: int = 140

    def render(self, r):
        spoken = r.new_path()
        r.run("espeak-ng", "-v", self.voice, "-p", self.pitch, "-s", self.speed, "-w", spoken, self.text)
        out = r.new_path()
        # Trimmed and faded at each end; fading the reversed sound fades its tail.
        trim = "silence 1 0.01 0.3% fade q 0.005 reverse silence 1 0.01 0.3% fade q 0.02 reverse"
        r.sox(spoken, "-r", RATE, "-c", 1, out, *effects(trim))
        return out


@dataclass
class Seq:
    """Parts one after another."""
    parts: list

    def render(self, r):
        paths = [p.render(r) for p in self.parts]
        out = r.new_path()
        r.sox(*paths, out)
        return out


@dataclass
class Mix:
    """Parts sounding together; the result lasts as long as the longest. Sox
    scales each of n parts by 1/n, which keeps their balance and never clips."""
    parts: list

    def render(self, r):
        paths = [p.render(r) for p in self.parts]
        out = r.new_path()
        r.sox("-m", *paths, out)
        return out


@dataclass
class Fx:
    """Sox effects applied to a part."""
    part: object
    fx: str

    def render(self, r):
        src = self.part.render(r)
        out = r.new_path()
        r.sox(src, out, *effects(self.fx))
        return out


def at(offset, part):
    """The part starting `offset` seconds late."""
    return Fx(part, f"pad {samples(offset)}")


def mix(*parts):
    return Mix(list(parts))


def seq(*parts):
    return Seq(list(parts))


@dataclass
class Silence:
    dur: float

    def render(self, r):
        out = r.new_path()
        r.sox("-r", RATE, "-c", 1, "-n", out, "trim", "0", samples(self.dur))
        return out


@dataclass
class Loop:
    """A seamless loop of `length` seconds: the part (at least length + xfade
    long) is cut at `length` and its next `xfade` seconds are faded over the
    start with an equal-power cross-fade."""
    part: object
    length: float
    xfade: float = 0.25

    def render(self, r):
        src = self.part.render(r)
        n, x = round(self.length * RATE), round(self.xfade * RATE)
        if r.length(src) < n + x:
            raise ValueError(f"loop source shorter than {self.length + self.xfade} s")
        head, body, tail, out = r.new_path(), r.new_path(), r.new_path(), r.new_path()
        r.sox(src, head, "trim", "0", f"{x}s", "fade", "q", f"{x}s")
        r.sox(src, body, "trim", f"{x}s", f"{n - x}s")
        r.sox(src, tail, "trim", f"{n}s", f"{x}s", "fade", "q", "0", f"{x}s", f"{x}s")
        joined = r.new_path()
        r.sox("-m", "-v", 1, head, "-v", 1, tail, joined)
        r.sox(joined, body, out)
        return out


@dataclass
class Circular:
    """Effects with a tail (reverb, echo) on a loop without a seam: the part is
    played twice, the effects run over both, and the second pass is kept, so
    the tail of the loop's end already rings through its start."""
    part: object
    fx: str

    def render(self, r):
        src = self.part.render(r)
        n = r.length(src)
        twice, out = r.new_path(), r.new_path()
        r.sox(src, src, twice, *effects(self.fx))
        r.sox(twice, out, "trim", f"{n}s", f"{n}s")
        return out
