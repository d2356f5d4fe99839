"""Copies the files that the game reads just as they are written."""

import shutil


def build(content_dir, assets_dir):
    if (content_dir / "verbatim").is_dir():
        shutil.copytree(content_dir / "verbatim", assets_dir, dirs_exist_ok=True)
