"""Synthesises content/sound/ into Ogg effects and looping MP3 music."""

import functools
import subprocess
import tempfile
import wave
from concurrent.futures import ThreadPoolExecutor

import numpy as np

from . import mixing, notation, score, synth

MUSIC_LEVEL = -21.0
MUSIC_WINDOW = 0.4
EFFECT_WINDOW = 0.05
ECHO_STEPS = 3
ECHO_REPEATS = 3
SILENCE = synth.amplitude(-60)


def render_effect(patch):
    signal = synth.render(patch.layers)[:, None]
    if patch.reverb:
        room = mixing.reverberation(signal[:, 0]) * patch.reverb
        room[:len(signal)] += signal
        signal = room
    signal = mixing.limit(mixing.at_level(signal, patch.level, EFFECT_WINDOW))
    return signal[:np.flatnonzero(np.abs(signal).max(axis=1) > SILENCE)[-1] + 1]


def _render_track(track, notes, patch, step_seconds, count):
    @functools.cache
    def sound(key, steps):
        return synth.render(patch.layers, synth.frequency(key), steps * step_seconds * track.legato)

    signal = np.zeros(count + max(len(sound(note.key, note.steps)) for note in notes))
    for note in notes:
        start, part = synth.samples(note.step * step_seconds), sound(note.key, note.steps)
        signal[start:start + len(part)] += part * note.strength
    return mixing.at_level(mixing.wrap(signal, count), track.level, MUSIC_WINDOW)


def _panned(signal, pan):
    angle = (pan + 1) * np.pi / 4
    return np.outer(signal, (np.cos(angle), np.sin(angle)))


def render_tune(tune, instruments):
    step_seconds = 60 / tune.tempo / score.STEPS_PER_BEAT
    count = synth.samples(tune.steps * step_seconds)
    mix, to_room = np.zeros((count, 2)), np.zeros(count)
    for name, track in tune.tracks.items():
        if not tune.notes.get(name):
            continue
        signal = _render_track(track, tune.notes[name], instruments[track.patch], step_seconds, count)
        mix += _panned(signal, track.pan)
        to_room += signal * track.reverb
        for repeat in range(1, ECHO_REPEATS + 1) if track.echo else ():
            delayed = np.roll(signal, synth.samples(repeat * ECHO_STEPS * step_seconds))
            mix += _panned(delayed * track.echo ** repeat, 0.7 * (-1) ** repeat)
    mix += mixing.wrap(mixing.reverberation(to_room), count)
    return mixing.limit(mixing.at_level(mix, MUSIC_LEVEL, MUSIC_WINDOW))


def _encode(signal, path):
    path.parent.mkdir(parents=True, exist_ok=True)
    with tempfile.NamedTemporaryFile(suffix=".wav") as recording:
        with wave.open(recording.name, "wb") as out:
            out.setparams((signal.shape[1], 2, synth.RATE, 0, "NONE", ""))
            out.writeframes(np.round(signal * 32767).astype("<i2").tobytes())
        if path.suffix == ".mp3":
            # A file, not a pipe: lame goes back to record the padding that a loop must skip.
            command = ["lame", "--quiet", "-V", "3", recording.name, path]
        else:
            command = ["oggenc", "--quiet", "--quality=5", "--serial=1", "-o", path, recording.name]
        subprocess.run(command, check=True)


def build(content_dir, assets_dir):
    sources, products = content_dir / "sound", assets_dir / "sound"
    effects = notation.read_patches(sorted(sources.glob("*.effects")))
    instruments = notation.read_patches(sorted(sources.glob("*.instruments")))
    tunes = {path.stem: score.read(path, instruments) for path in sorted(sources.glob("**/*.tune"))}

    def make_tune(name):
        _encode(render_tune(tunes[name], instruments), products / "bgm" / f"{name}.mp3")

    def make_effect(name):
        _encode(render_effect(effects[name]), products / "fx" / f"{name}.ogg")

    with ThreadPoolExecutor(3) as pool:
        for job in ([pool.submit(make_tune, name) for name in tunes]
                    + [pool.submit(make_effect, name) for name in effects]):
            job.result()
