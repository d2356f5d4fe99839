"""A virtual X screen, with eyes that know the game's sprites and hands on its keyboard and mouse."""

import os
import plistlib
import re
import subprocess

import numpy as np
from PIL import Image, ImageGrab

WIDTH, HEIGHT = 1024, 768
# The window has two pixels to each point of the game's layout.
PIXELS_PER_POINT = 2


def _colours(image):
    """The picture's pixels, each as one number."""
    return np.asarray(image.convert("RGB")).astype(np.int32) @ np.array([1 << 16, 1 << 8, 1], np.int32)


def load_sprites(assets):
    """Every frame of every sheet, by name."""
    sprites = {}
    for path in (assets / "textures").glob("*.plist"):
        sheet = plistlib.loads(path.read_bytes())
        picture = Image.open(path.parent / sheet["metadata"]["textureFileName"]).convert("RGBA")
        for name, frame in sheet["frames"].items():
            x, y, width, height = map(int, re.findall(r"\d+", frame["frame"]))
            sprites[name] = picture.crop((x, y, x + width, y + height))
    return sprites


class Picture:
    """What the screen showed at one moment."""

    def __init__(self, image):
        self.image = image
        self._colours = _colours(image)

    def share_of(self, colour):
        return np.mean(self._colours == colour)

    def find(self, sprite, scale=1, least_share=0.95):
        """The middle of a spot where that share of the sprite's solid pixels shows, or None."""
        zoom = scale * PIXELS_PER_POINT
        solid = np.asarray(sprite)[..., 3] == 255
        colours = _colours(sprite)[solid]
        rows, columns = (((axis + 0.5) * zoom).astype(int) for axis in np.nonzero(solid))
        free_rows, free_columns = HEIGHT - rows.max(), WIDTH - columns.max()

        # A few pixels vote on the likeliest spots, and all of them judge those.
        votes = np.zeros((free_rows, free_columns), np.uint8)
        for i in np.linspace(0, len(colours) - 1, 60).astype(int):
            votes += self._colours[rows[i]:, columns[i]:][:free_rows, :free_columns] == colours[i]
        for top, left in np.argwhere(votes == votes.max())[:20]:
            if np.mean(self._colours[top + rows, left + columns] == colours) >= least_share:
                return left + sprite.width * zoom / 2, top + sprite.height * zoom / 2
        return None


class Screen:
    def __init__(self):
        # The server takes a free display, and tells its number once it is ready.
        self._server = subprocess.Popen(
            ["Xvfb", "-displayfd", "1", "-noreset", "-screen", "0", f"{WIDTH}x{HEIGHT}x24"],
            stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, text=True)
        self.display = f":{int(self._server.stdout.readline())}"

    def close(self):
        self._server.terminate()
        self._server.communicate()

    def look(self):
        return Picture(ImageGrab.grab(xdisplay=self.display))

    def xdotool(self, *arguments):
        subprocess.run(["xdotool", *map(str, arguments)], env={**os.environ, "DISPLAY": self.display},
                       check=True, timeout=120)

    def point_at(self, spot):
        self.xdotool("mousemove", round(spot[0]), round(spot[1]))

    def click(self, spot):
        self.point_at(spot)
        self.xdotool("click", 1)
