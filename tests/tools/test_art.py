import plistlib
import re

import numpy as np
from PIL import Image

from support import StageTest

from content_compiler import art
from content_compiler.art.library import Library

HEAD = "sheet enemies; colors ab=green1 AB=red1\n"
LETTERS = {"a": "green1", "b": "green2", "A": "red1", "B": "red2", "k": "ink", ".": "clear"}


class ArtTest(StageTest):
    def library(self, source):
        self.write("test.art", HEAD + source)
        return Library(self.folder)

    def letters(self, library, pixels):
        names = {library.palette.color(color): letter for letter, color in LETTERS.items()}
        return " ".join("".join(names[tuple(pixel)] for pixel in row) for row in pixels.tolist())

    def test_commands(self):
        for commands, expected in [
            ("mirror", "abba a..a"),
            ("mirror odd", "aba a.a"),
            ("flip", "ba .a"),
            ("rotate 90", "aa .b"),
            ("outline", ".kk. kabk kak. .k.."),
            ("size 2 2; outline", "ab ak"),
            ("recolor green=red", "AB A."),
            ("at 0 1\n_B", "ab .B"),
            ("under rect 0 0 2 2 A", "ab aA"),
            ("inside rect 0 1 2 1 A", "ab A."),
            ("stamp dab:flip 1 1", "ab. a.A"),
            ("bob -1 1", "ab a. a."),
        ]:
            with self.subTest(commands):
                library = self.library(f"part dab\nA.\npicture p fine\nab\na\n{commands}")
                self.assertEqual(self.letters(library, library.render(library.sprites["p"]).frames[""]), expected)

    def test_frames_of_a_sprite_meet_at_the_pivot(self):
        library = self.library("sprite s pivot=feet outline=none fine\nframe low\naaaa\nframe tall\nbb\nbb\n"
                               "anim idle 0.5 low*2 tall:move(2,0)")
        frames, anchor = library.render(library.sprites["s"])
        self.assertEqual([self.letters(library, pixels) for pixels in frames.values()],
                         ["..... aaaa.", ".bb.. .bb..", "...bb ...bb"])
        self.assertEqual(anchor, (0.4, 0))

    def test_sweep_and_variant(self):
        library = self.library("sprite s outline=none fine\nframes f 3; rect 0 0 1~3 1 a\nanim idle 1 f3..f1\n"
                               "sprite t = s; recolor green=red\nanim die 1 f1")
        frames = library.render(library.sprites["t"]).frames
        self.assertEqual([self.letters(library, pixels) for pixels in frames.values()], ["A..", "AA.", "AAA"])
        self.assertEqual({each["name"]: each["frame"] for each in library.describe("t")["ani"]},
                         {"idle": ["t_f3.png", "t_f2.png", "t_f1.png"], "die": ["t_f1.png"]})

    def test_sheets_hold_every_frame_doubled_with_its_edge_repeated(self):
        library = self.library("sprite s\nframes f 12; disc 0 0 1~9 ball:red\npicture bar; size 70 1; fill h:blue\n"
                               "picture textures/loose.png\nab")
        art.build(self.folder, self.assets)
        textures = self.assets / "textures"
        self.assertEqual(len(list(textures.glob("*.plist"))), 8)
        self.assertEqual(np.array(Image.open(textures / "loose.png")).shape, (2, 4, 4))
        plist = plistlib.loads((textures / "enemy0003.plist").read_bytes())
        sheet = np.array(Image.open(textures / plist["metadata"]["textureFileName"]))
        for sprite in (library.sprites["s"], library.sprites["bar"]):
            for frame, pixels in library.render(sprite).frames.items():
                x, y, width, height = map(int, re.findall(r"\d+", plist["frames"][sprite.frame_name(frame)]["frame"]))
                np.testing.assert_array_equal(sheet[y - 1:y + height + 1, x - 1:x + width + 1],
                                              np.pad(pixels, ((1, 1), (1, 1), (0, 0)), "edge"))

    def test_errors(self):
        self.assert_rejects(art, "test.art", [
            (HEAD + "picture p\naa\naq", 4, "letter 'q'"),
            (HEAD + "picture p\ndisc 0 0 red", 3, "disc X Y RADIUS PAINT"),
            (HEAD + "picture p\ndisc 0 0 3 red9", 3, "ends at step 4"),
            (HEAD + "sprite s\nframe f\naa\nanim walk 1 f", 5, "unknown animation"),
            (HEAD + "sprite s\nframe f\naa\nanim idle 1 g", 5, "unknown picture 'g'"),
            (HEAD + "sprite s\nframe f = g\nframe g = f", 4, "made from itself"),
            (HEAD + "picture s_f\naa\nsprite s\nframe f\naa", 4, "already defined"),
            (HEAD + "picture textures/../../p.png\naa", 2, "belongs in textures/"),
            ("sprite s", 1, "name the sheet"),
        ])
