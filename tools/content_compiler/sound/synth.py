"""A small synthesiser. Effects, drums and instruments are all patches: stacks of layers."""

import zlib
from dataclasses import dataclass

import numpy as np

RATE = 44100
VIBRATO_HZ = 5.5
FILTER_FRAME = 1024
WAVES = ("sine", "triangle", "saw", "pulse", "noise", "grit")


@dataclass(frozen=True)
class Layer:
    """One oscillator with its filters and envelope. A tuple is a sweep through its values."""

    wave: str
    hz: tuple = ()  # Without it the layer follows the note being played.
    ratio: float = 1.0
    duty: float = 0.5
    fm: float = 0.0  # Depth of frequency modulation; it fades as the layer does.
    fm_ratio: float = 1.0
    vibrato: float = 0.0  # Semitones.
    tremolo: float = 0.0  # Hz.
    below: tuple = ()  # Low-pass corner.
    above: tuple = ()  # High-pass corner.
    at: float = 0.0
    length: float = 0.0  # Without it the layer lasts as long as the note.
    attack: float = 0.002
    decay: float = 0.0  # Seconds to fall two thirds of the way to `sustain`.
    sustain: float = 0.0
    release: float = 0.02
    gain: float = 1.0


def samples(seconds):
    return round(seconds * RATE)


def amplitude(decibels):
    return 10 ** (decibels / 20)


def frequency(key):
    """The pitch of a MIDI key number."""
    return 440 * 2 ** ((key - 69) / 12)


def _sweep(stops, count):
    return np.exp(np.interp(np.linspace(0, len(stops) - 1, count), range(len(stops)), np.log(stops)))


def _saw(phase, step):
    """A sawtooth whose edge is rounded over two samples, which keeps high notes from aliasing."""
    phase = phase % 1
    after, before = np.maximum(1 - phase / step, 0), np.maximum(1 - (1 - phase) / step, 0)
    return 2 * phase - 1 + after ** 2 - before ** 2


def _oscillate(layer, hz, time, envelope):
    step = hz / RATE
    if layer.vibrato:
        depth = layer.vibrato / 12 * np.minimum(time / 0.35, 1)
        step = step * 2 ** (depth * np.sin(2 * np.pi * VIBRATO_HZ * time))
    phase = np.cumsum(step)
    random = np.random.RandomState(zlib.crc32(repr(layer).encode()))
    match layer.wave:
        case "sine":
            bend = layer.fm * envelope * np.sin(2 * np.pi * phase * layer.fm_ratio)
            return np.sin(2 * np.pi * phase + bend)
        case "triangle":
            return 4 * np.abs((phase + 0.75) % 1 - 0.5) - 1
        case "saw":
            return _saw(phase, step)
        case "pulse":
            return _saw(phase, step) - _saw(phase + layer.duty, step)
        case "noise":
            return random.uniform(-1, 1, len(time))
        case "grit":  # Noise that holds each value for one cycle, as old sound chips made it.
            return random.uniform(-1, 1, int(phase[-1]) + 1)[phase.astype(int)]


def _filter(signal, below, above):
    """Filters half-overlapping frames one by one, so that the corners can move."""
    hop = FILTER_FRAME // 2
    padded = np.pad(signal, (hop, FILTER_FRAME - len(signal) % hop))
    frames = np.lib.stride_tricks.sliding_window_view(padded, FILTER_FRAME)[::hop]
    spectra = np.fft.rfft(frames * np.hanning(FILTER_FRAME + 1)[:-1])
    bins = np.fft.rfftfreq(FILTER_FRAME, 1 / RATE) + 1
    if below:
        spectra /= np.sqrt(1 + (bins / _sweep(below, len(frames))[:, None]) ** 4)
    if above:
        spectra /= np.sqrt(1 + (_sweep(above, len(frames))[:, None] / bins) ** 4)
    frames = np.fft.irfft(spectra)
    return (frames[:-1, hop:] + frames[1:, :hop]).ravel()[:len(signal)]


def _render_layer(layer, note_hz, note_seconds):
    held = layer.length or note_seconds
    time = np.arange(samples(held + layer.release)) / RATE
    envelope = np.minimum(time / layer.attack, 1) * np.clip(1 - (time - held) / layer.release, 0, 1)
    if layer.decay:
        fall = np.exp(-np.maximum(time - layer.attack, 0) / layer.decay)
        envelope *= layer.sustain + (1 - layer.sustain) * fall
    if layer.tremolo:
        envelope *= 0.6 + 0.4 * np.cos(2 * np.pi * layer.tremolo * time)
    signal = _oscillate(layer, _sweep(layer.hz or (note_hz,), len(time)) * layer.ratio, time, envelope)
    if layer.below or layer.above:
        signal = _filter(signal, layer.below, layer.above)
    # Filters eat level; evening it out here lets `gain` mean the same on every layer.
    return signal / signal.std() * envelope * layer.gain


def render(patch, note_hz=440.0, note_seconds=0.1):
    parts = [(samples(layer.at), _render_layer(layer, note_hz, note_seconds)) for layer in patch]
    mix = np.zeros(max(start + len(part) for start, part in parts))
    for start, part in parts:
        mix[start:start + len(part)] += part
    return mix
