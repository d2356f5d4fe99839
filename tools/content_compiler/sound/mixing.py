"""Room sound, loudness and the ceiling that nothing passes."""

import numpy as np

from .synth import RATE, amplitude, samples

# Leaves room for the encoders' overshoot and for effects played over the music.
CEILING = amplitude(-5)
REVERB_SECONDS = 1.4


def _room_response(seed):
    time = np.arange(samples(REVERB_SECONDS)) / RATE
    noise = np.convolve(np.random.RandomState(seed).normal(size=len(time)), np.hanning(11), "same")
    response = noise * np.exp(-7 * time / REVERB_SECONDS) * (time > 0.02)
    return response / np.linalg.norm(response)


def reverberation(signal):
    """The stereo answer of a stone room to a mono signal; longer than the signal by its tail."""
    count = len(signal) + samples(REVERB_SECONDS)
    size = 1 << count.bit_length()
    spectrum = np.fft.rfft(signal, size)
    sides = [np.fft.irfft(spectrum * np.fft.rfft(_room_response(seed), size))[:count]
             for seed in (1, 2)]
    return np.stack(sides, axis=1) / 2


def wrap(signal, count):
    """Folds whatever rings on after `count` samples onto the start, which hides a loop's seam."""
    looped = signal[:count].copy()
    for start in range(count, len(signal), count):
        tail = signal[start:start + count]
        looped[:len(tail)] += tail
    return looped


def loudness(signal, window_seconds):
    """The level of the loud passages: the RMS of the louder half of the windows that sound."""
    window = samples(window_seconds)
    power = (signal ** 2).reshape(len(signal), -1).mean(axis=1)
    power = np.pad(power, (0, -len(power) % window)).reshape(-1, window).mean(axis=1)
    sounding = np.sort(power[power > power.max() / 30])
    return np.sqrt(sounding[len(sounding) // 2:].mean())


def at_level(signal, decibels, window_seconds):
    return signal * (amplitude(decibels) / loudness(signal, window_seconds))


def limit(signal):
    """Bends the top half of the range smoothly under the ceiling and leaves the rest alone."""
    knee = CEILING / 2
    excess = np.maximum(np.abs(signal) - knee, 0)
    return signal - np.sign(signal) * (excess - knee * np.tanh(excess / knee))
