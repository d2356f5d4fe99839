"""Labelled pictures of sprites, laid out on one page for their author to look at."""

from PIL import Image, ImageDraw

from .art.canvas import enlarged

PAGE_WIDTH = 1600
_PAGE, _FLOOR, _PIVOT = (24, 22, 32), (78, 80, 100), (255, 255, 0)
_GAP, _LABEL_HEIGHT, _LETTER_WIDTH = 4, 12, 6


def labelled(image, label):
    panel = Image.new("RGB", (max(image.width, _LETTER_WIDTH * len(label)), image.height + _LABEL_HEIGHT), _PAGE)
    panel.paste(image, (0, _LABEL_HEIGHT))
    ImageDraw.Draw(panel).text((0, 0), label.encode("ascii", "replace").decode())
    return panel


def arrange(panels):
    """Lays panels out like words on a page."""
    places, x, y, right, bottom = [], 0, 0, 1, 1
    for panel in panels:
        if x and x + panel.width > PAGE_WIDTH:
            x, y = 0, bottom + _GAP
        places.append((x, y))
        right, bottom = max(right, x + panel.width), max(bottom, y + panel.height)
        x += panel.width + _GAP
    page = Image.new("RGB", (right, bottom), _PAGE)
    for panel, place in zip(panels, places):
        page.paste(panel, place)
    return page


def _on_floor(pixels, anchor, zoom):
    """A frame on a plain floor, with ticks at its edges in line with the pivot."""
    frame = Image.fromarray(enlarged(pixels, zoom), "RGBA")
    image = Image.new("RGB", (frame.width + 2 * _GAP, frame.height + 2 * _GAP), _FLOOR)
    image.paste(frame, (_GAP, _GAP), frame)
    x, y = _GAP + anchor[0] * frame.width, _GAP + (1 - anchor[1]) * frame.height
    draw = ImageDraw.Draw(image)
    draw.line([(x, image.height - 3), (x, image.height)], _PIVOT)
    draw.line([(0, y), (2, y)], _PIVOT)
    return image


def sprite_panels(library, sprite, zoom, by_animation):
    frames, anchor = library.render(sprite)
    images = {frame: _on_floor(pixels, anchor, zoom) for frame, pixels in frames.items()}
    if by_animation and sprite.animations:
        return [labelled(arrange([images[frame] for frame in animation.frames]), f"{sprite.name} {name}")
                for name, animation in sprite.animations.items()]
    height, width = next(iter(frames.values())).shape[:2]
    strip = arrange([labelled(image, frame) if frame else image for frame, image in images.items()])
    return [labelled(strip, f"{sprite.name} {width}x{height}")]
