"""Simple looping tunes: a plucked melody over a bass line and soft chord arpeggios.

A tune is written as text: per bar a chord name and the melody's notes, each
note "PITCH/EIGHTHS" ("r" is a rest). Every bar must hold eight eighths. The
loop is rendered through Circular, so its last bar rings on into its first.
"""

from dataclasses import dataclass

from motifs import note
from synth import RATE, Circular, Silence, Tone, mix, seq

_CHORDS = {  # chord name -> bass root and the three notes of its arpeggio
    "C": ("C3", "C4 E4 G4"), "F": ("F2", "F4 A4 C5"), "G": ("G2", "G4 B4 D5"),
    "Am": ("A2", "A4 C5 E5"), "Dm": ("D3", "D4 F4 A4"), "Bb": ("Bb2", "Bb3 D4 F4"),
}
_FIFTH = 2 ** (7 / 12)


@dataclass
class Tune:
    bpm: int
    bars: list  # (chord, melody) pairs

    def eighth(self):
        e = RATE * 60 / self.bpm / 2
        if e != int(e):
            raise ValueError(f"{self.bpm} bpm does not give whole-sample eighths")
        return e / RATE

    def node(self):
        e = self.eighth()
        melody, bass, arps = [], [], []
        for chord, line in self.bars:
            melody += self._melody_bar(line, e)
            root, arp = _CHORDS[chord]
            bass += [_note(note(root), 4 * e, "triangle", -9, 0.3),
                     _note(note(root) * _FIFTH, 4 * e, "triangle", -11, 0.3)]
            arp_notes = arp.split()
            arps += [_note(note(arp_notes[i % 3]), e, "sine", -20, 0.02) if i % 2 else Silence(e) for i in range(8)]
        return Circular(mix(seq(*melody), seq(*bass), seq(*arps)), "lowpass 5000 reverb 35 50 60")

    @staticmethod
    def _melody_bar(line, e):
        notes = [tok.split("/") for tok in line.split()]
        if sum(int(n) for _, n in notes) != 8:
            raise ValueError(f"bar '{line}' does not hold eight eighths")
        return [Silence(int(n) * e) if p == "r" else _note(note(p), int(n) * e, "pluck", -6, 0.01) for p, n in notes]


def _note(f, dur, wave, gain, attack):
    """A note that has died away by the end of its slot, so slots join without clicks."""
    release = min(0.12, dur * 0.4)
    return Tone(dur, wave, round(f, 2), f"fade h {attack} {dur} {release}", gain)


BG_START = Tune(100, [
    ("C", "E5/2 G5/2 E5/2 C5/2"), ("G", "D5/2 G4/2 B4/4"), ("Am", "C5/2 E5/2 A5/2 G5/2"), ("F", "F5/3 E5/1 D5/4"),
    ("C", "E5/2 G5/2 C6/2 G5/2"), ("F", "A5/2 F5/2 C5/2 A4/2"), ("G", "G4/2 B4/2 D5/2 F5/2"), ("C", "E5/6 r/2"),
    ("F", "A4/2 C5/2 F5/2 A5/2"), ("C", "G5/2 E5/2 C5/4"), ("G", "B4/2 D5/2 G5/2 F5/2"), ("Am", "E5/4 C5/2 A4/2"),
    ("F", "F5/2 E5/2 D5/2 C5/2"), ("G", "D5/2 E5/2 F5/2 D5/2"), ("C", "C5/2 E5/2 G5/2 E5/2"), ("G", "D5/4 B4/2 G4/2"),
])

BG_GAME = Tune(126, [
    ("F", "C5/1 F5/1 A5/2 G5/1 F5/1 C5/2"), ("C", "E5/1 G5/1 C6/2 Bb5/1 G5/1 E5/2"),
    ("Dm", "D5/1 F5/1 A5/2 F5/2 D5/2"), ("Bb", "D5/2 F5/2 Bb5/4"),
    ("F", "A5/1 G5/1 F5/1 G5/1 A5/2 C6/2"), ("C", "G5/2 E5/2 C5/4"),
    ("Bb", "D5/1 F5/1 Bb5/2 A5/1 G5/1 F5/2"), ("C", "E5/2 G5/2 C5/2 r/2"),
    ("Dm", "F5/2 A5/2 D6/2 A5/2"), ("Bb", "Bb5/2 F5/2 D5/4"),
    ("F", "C5/1 D5/1 F5/2 A5/2 F5/2"), ("C", "G5/4 E5/2 C5/2"),
    ("Bb", "D5/2 F5/2 A5/2 G5/2"), ("C", "E5/2 G5/2 Bb5/2 G5/2"),
    ("F", "A5/2 F5/2 C5/2 F5/2"), ("C", "G5/2 E5/2 C5/2 r/2"),
])
