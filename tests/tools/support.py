"""Makes the content compiler importable, and gives each test a folder of its own."""

import json
import shutil
import sys
import tempfile
import unittest
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parents[2] / "tools"))

from content_compiler.driver import CONTENT_DIR
from content_compiler.errors import SourceError


class InTemporaryFolder(unittest.TestCase):
    def setUp(self):
        self.folder = Path(self.enterContext(tempfile.TemporaryDirectory()))

    def write(self, name, text):
        path = self.folder / name
        path.parent.mkdir(parents=True, exist_ok=True)
        path.write_text(text, "utf-8")
        return path


class StageTest(InTemporaryFolder):
    """The folder holds the sources, beginning with the game's palette."""

    def setUp(self):
        super().setUp()
        self.assets = self.folder / "assets"
        self.borrow("art/palette.art")

    def borrow(self, *names):
        for name in names:
            shutil.copy(CONTENT_DIR / name, self.folder)

    def read_json(self, name):
        return json.loads((self.assets / name).read_text("utf-8"))

    def assert_rejects(self, stage, name, cases):
        """Each case is a source, the line at fault and a piece of the reason."""
        for source, line, reason in cases:
            with self.subTest(source):
                path = self.write(name, source)
                with self.assertRaises(SourceError) as caught:
                    stage.build(self.folder, self.assets)
                self.assertIn(reason, caught.exception.reason)
                self.assertEqual((caught.exception.file, caught.exception.line), (path, line))
