"""What the sound sources share: lines of words, name=value settings, pitches and patches."""

import dataclasses
import re
import shlex
from contextlib import contextmanager

from ..errors import SourceError
from .synth import WAVES, Layer, frequency

LETTER_KEYS = {"c": 0, "d": 2, "e": 4, "f": 5, "g": 7, "a": 9, "b": 11}
ACCIDENTALS = {"": 0, "#": 1, "b": -1}
PITCH = re.compile(r"([a-g])([#b]?)(\d)")


@contextmanager
def blame(path, number):
    """Reports a ValueError as a fault of the given line."""
    try:
        yield
    except ValueError as error:
        raise SourceError(path, number, str(error)) from None


def lines(path):
    """The number and words of each line that has any. A '#' inside a word is a sharp."""
    for number, line in enumerate(path.read_text("utf-8").splitlines(), 1):
        with blame(path, number):
            words = shlex.split(re.sub(r"(^|\s)#.*", "", line))
        if words:
            yield number, words


def key_number(name):
    """The MIDI key of a pitch such as c4, f#3 or bb5."""
    match = PITCH.fullmatch(name)
    if not match:
        raise ValueError(f"'{name}' is not a pitch")
    return LETTER_KEYS[match[1]] + ACCIDENTALS[match[2]] + 12 * (int(match[3]) + 1)


def _hertz(text):
    hz = frequency(key_number(text)) if text[:1].isalpha() else float(text)
    if hz <= 0:
        raise ValueError("a frequency must be above 0")
    return hz


def settings(kind, words, *leading):
    """Makes the dataclass `kind` from words such as gain=0.5 and hz=900>200."""
    types = {field.name: field.type for field in dataclasses.fields(kind)[len(leading):]}
    values = {}
    for word in words:
        name, _, text = word.partition("=")
        if name not in types:
            raise ValueError(f"unknown setting '{name}'; there are {', '.join(types)}")
        is_sweep = types[name] is tuple
        values[name] = tuple(map(_hertz, text.split(">"))) if is_sweep else types[name](text)
    return kind(*leading, **values)


@dataclasses.dataclass
class Patch:
    name: str
    level: float = -17.0  # Decibels; effects only.
    reverb: float = 0.0  # Effects only.

    def __post_init__(self):
        self.layers = []


def _layers(words):
    """One layer, or one for each pitch of a run: 'pulse length=0.1 run 0.05 c5 e5 g5'."""
    if words[0] not in WAVES:
        raise ValueError(f"unknown wave '{words[0]}'; there are {', '.join(WAVES)}")
    end = words.index("run") if "run" in words else len(words)
    layer = settings(Layer, words[1:end], words[0])
    if min(layer.attack, layer.release) <= 0 or min(layer.at, layer.length, layer.decay) < 0:
        raise ValueError("attack and release must be above 0, and no time below 0")
    if end == len(words):
        return [layer]
    interval, *pitches = words[end + 1:]
    return [dataclasses.replace(layer, hz=(_hertz(pitch),), at=layer.at + index * float(interval))
            for index, pitch in enumerate(pitches)]


def read_patches(paths):
    patches = {}
    for path in paths:
        heads = []
        for number, words in lines(path):
            with blame(path, number):
                match words:
                    case ["patch", name, *rest]:
                        if name in patches:
                            raise ValueError(f"there is already a patch '{name}'")
                        patches[name] = settings(Patch, rest, name)
                        heads.append((number, patches[name]))
                    case _ if heads:
                        heads[-1][1].layers += _layers(words)
                    case _:
                        raise ValueError("expected 'patch NAME'")
        for number, patch in heads:
            if not patch.layers:
                raise SourceError(path, number, f"the patch '{patch.name}' has no layers")
    return patches
