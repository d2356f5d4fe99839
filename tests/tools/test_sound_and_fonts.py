import json

import numpy as np

from support import InTemporaryFolder

from content_compiler import fonts, sound
from content_compiler.driver import CONTENT_DIR
from content_compiler.errors import SourceError
from content_compiler.sound import mixing, notation, score, synth

TUNE_HEAD = "tempo 120 beats 4\ntrack lead flute\nsection verse\nchords Am | F G\n"


class SoundTest(InTemporaryFolder):
    instruments = notation.read_patches(CONTENT_DIR.glob("sound/*.instruments"))

    def tune(self, text):
        return score.read(self.write("test.tune", TUNE_HEAD + text), self.instruments)

    def test_a_pattern_follows_the_chords_and_a_variation_leaves_its_model_alone(self):
        tune = self.tune("lead 1:8 3\nsection end like verse\nlead f#4:16\nplay verse end")
        self.assertEqual([(note.step, note.key) for note in tune.notes["lead"]],
                         [(0, 45), (8, 48), (16, 53), (24, 59), (32, 66), (48, 66)])

    def test_a_faulty_part_is_reported_at_its_line(self):
        for part, reason in (("lead a4:15", "15 steps"), ("lead h4:16", "not a pitch"),
                             ("lead r:16 | r:16 | r:16", "do not fill"), ("tuba a4:16", "tuba")):
            with self.subTest(part), self.assertRaisesRegex(SourceError, f"tune:5: .*{reason}"):
                self.tune(part + "\nplay verse")

    def test_the_last_note_rings_on_into_the_first_bar(self):
        signal = sound.render_tune(self.tune("lead r:16 | r:12 a4:4\nplay verse"), self.instruments)
        self.assertEqual(len(signal), synth.samples(4))
        self.assertGreater(np.abs(signal[:200]).max(), 0.01)
        self.assertLessEqual(np.abs(signal[0] - signal[-1]).max(), np.abs(np.diff(signal, axis=0)).max())

    def test_an_effect_that_asks_for_too_much_stays_under_the_ceiling(self):
        patches = notation.read_patches([self.write("a.effects", "patch boom level=6\nnoise length=.2")])
        self.assertLessEqual(np.abs(sound.render_effect(patches["boom"])).max(), mixing.CEILING + 1e-9)

    def test_every_tune_lasts_half_a_minute(self):
        for path in CONTENT_DIR.glob("sound/music/*.tune"):
            tune = score.read(path, self.instruments)
            self.assertGreaterEqual(tune.steps / score.STEPS_PER_BEAT * 60 / tune.tempo, 30, path.name)


class FontTest(InTemporaryFolder):
    def build(self, text):
        self.write("fonts/story.font", (CONTENT_DIR / "fonts/Opening_KR.font").read_text("utf-8"))
        self.write("story.texts", f"\nui 1 {text}")
        self.write("data/ui_script_KR.json", json.dumps([{"idx": 1, "script": text}]))
        fonts.build(self.folder, self.folder)
        return (self.folder / "fonts/story.fnt").read_text()

    def test_a_font_takes_each_glyph_of_its_texts_from_the_face_that_has_it(self):
        font = self.build("é한あ～")
        for character in "é한あ～Z":
            self.assertRegex(font, rf"char id={ord(character)} x=\d+ y=\d+ width=[1-9]")

    def test_a_character_without_a_glyph_is_reported_at_its_text(self):
        with self.assertRaisesRegex(SourceError, r"story.texts:2: .*U\+1F600"):
            self.build("😀")
