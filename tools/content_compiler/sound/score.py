"""Reads a .tune file into tracks of timed notes. docs/sound.md describes the notation."""

import re
from dataclasses import dataclass, field
from typing import NamedTuple

from ..errors import SourceError
from .notation import ACCIDENTALS, LETTER_KEYS, blame, key_number, lines, settings

STEPS_PER_BEAT = 4
CHORD = re.compile(r"([A-G])([#b]?)(.*)")
QUALITIES = {"": (0, 4, 7), "m": (0, 3, 7), "7": (0, 4, 7, 10), "m7": (0, 3, 7, 10),
             "maj7": (0, 4, 7, 11), "dim": (0, 3, 6), "sus": (0, 5, 7)}
CHORD_DEGREES = {"1": (0, 0), "3": (1, 0), "5": (2, 0), "8": (0, 12), "10": (1, 12), "12": (2, 12)}
STROKES = {"X": 1.0, "x": 0.6, "o": 0.3}
# Roots above this are taken an octave down, which keeps an accompaniment in one register.
HIGHEST_ROOT = LETTER_KEYS["g"]


class Note(NamedTuple):
    step: int
    steps: int
    key: int
    strength: float = 1.0


@dataclass
class Track:
    patch: str
    level: float = 0.0  # Decibels against the other tracks.
    pan: float = 0.0
    octave: int = 3  # Where chord tones lie.
    legato: float = 0.9  # The share of a note's length for which it is held.
    echo: float = 0.0
    reverb: float = 0.2


@dataclass
class Section:
    chords: list = field(default_factory=list)  # For each bar, its chords as lists of keys.
    parts: dict = field(default_factory=dict)  # For each track, its bars as (line, words).


@dataclass
class Score:
    tempo: float = 120.0
    bar_steps: int = 16
    steps: int = 0
    tracks: dict = field(default_factory=dict)
    sections: dict = field(default_factory=dict)
    notes: dict = field(default_factory=dict)


def _bars(words):
    return [bar.split() for bar in " ".join(words).split("|")]


def _chord(name):
    match = CHORD.fullmatch(name)
    if not match or match[3] not in QUALITIES:
        raise ValueError(f"'{name}' is not a chord")
    root = LETTER_KEYS[match[1].lower()] + ACCIDENTALS[match[2]]
    return [root - 12 * (root > HIGHEST_ROOT) + interval for interval in QUALITIES[match[3]]]


def _keys(name, chord, octave):
    if name == "r":
        return []
    base = 12 * (octave + 1)
    if name == "*":
        return [base + key for key in chord]
    if name in CHORD_DEGREES:
        tone, lift = CHORD_DEGREES[name]
        return [base + chord[tone] + lift]
    return [key_number(name)]


def _bar_notes(words, chords, track, bar_steps):
    if len(words) == 1 and set(words[0]) <= {".", *STROKES}:
        total = len(words[0])
        notes = [Note(step, 1, key_number("a4"), STROKES[stroke])
                 for step, stroke in enumerate(words[0]) if stroke != "."]
    else:
        notes, total, steps = [], 0, STEPS_PER_BEAT
        for word in words:
            name, _, length = word.partition(":")
            steps = int(length or steps)
            chord = chords[total * len(chords) // bar_steps % len(chords)]
            notes += [Note(total, steps, key) for key in _keys(name, chord, track.octave)]
            total += steps
    if total != bar_steps:
        raise ValueError(f"the bar '{' '.join(words)}' has {total} steps, not {bar_steps}")
    return notes


def _play(score, name, path):
    """Appends a section. A part shorter than the section's chords repeats."""
    section = _section(score, name)
    for track, bars in section.parts.items():
        if len(section.chords) % len(bars) or not section.chords:
            raise SourceError(path, bars[0][0], f"{len(bars)} bars of '{track}' do not fill the"
                              f" {len(section.chords)} bars of chords in '{name}'")
        for index, chords in enumerate(section.chords):
            number, words = bars[index % len(bars)]
            with blame(path, number):
                notes = _bar_notes(words, chords, score.tracks[track], score.bar_steps)
            start = score.steps + index * score.bar_steps
            score.notes.setdefault(track, []).extend(
                note._replace(step=start + note.step) for note in notes)
    score.steps += len(section.chords) * score.bar_steps


def _section(score, name):
    if name not in score.sections:
        raise ValueError(f"there is no section '{name}'")
    return score.sections[name]


def read(path, instruments):
    score, section, model = Score(), None, None
    for number, words in lines(path):
        with blame(path, number):
            match words:
                case ["tempo", tempo, "beats", beats]:
                    score.tempo, score.bar_steps = float(tempo), int(beats) * STEPS_PER_BEAT
                case ["track", name, patch, *rest]:
                    if patch not in instruments:
                        raise ValueError(f"there is no instrument '{patch}'")
                    score.tracks[name] = settings(Track, rest, patch)
                case ["section", name] | ["section", name, "like", _]:
                    model = _section(score, words[3]) if words[2:] else Section()
                    section = score.sections[name] = Section(model.chords, dict(model.parts))
                case ["chords", *rest] if section:
                    if not all(_bars(rest)):
                        raise ValueError("a bar has no chord")
                    section.chords = [] if section.chords is model.chords else section.chords
                    section.chords += [list(map(_chord, bar)) for bar in _bars(rest)]
                case ["play", *names]:
                    for name in names:
                        _play(score, name, path)
                case [track, *rest] if section and track in score.tracks:
                    if section.parts.get(track) is model.parts.get(track):
                        section.parts[track] = []
                    section.parts[track] += [(number, bar) for bar in _bars(rest)]
                case _:
                    raise ValueError(f"'{words[0]}' is neither a command nor a track of a section")
    if not any(score.notes.values()):
        raise SourceError(path, 1, "the tune plays no notes")
    return score
