"""Compiles *.art into the eight sprite sheets and the loose pictures."""

import shutil

from ..source import add_unique
from .library import Library, blame
from .sheets import save_png, write_sheet
from .syntax import SHEETS


def build(content_dir, assets_dir):
    library = Library(content_dir)
    sheets = {sheet: {} for sheet in SHEETS.values()}
    loose, owners = {}, {}
    for sprite in library.exported():
        if sprite.is_loose and (not sprite.name.startswith("textures/") or ".." in sprite.name):
            raise sprite.line.error("a loose picture belongs in textures/")
        for frame, pixels in library.render(sprite).frames.items():
            name = sprite.frame_name(frame)
            add_unique(owners, name, sprite, f"frame '{name}'")
            (loose if sprite.is_loose else sheets[sprite.sheet])[name] = pixels

    shutil.rmtree(assets_dir / "textures", ignore_errors=True)
    for name, pixels in loose.items():
        save_png(pixels, assets_dir / name)
    for sheet, frames in sheets.items():
        largest = max(frames, key=lambda name: frames[name].size, default=None)
        with blame(owners[largest].line if largest else None):
            write_sheet(frames, assets_dir / "textures" / sheet)
