"""Pictures of rooms with everything placed in them."""

from PIL import Image, ImageDraw

from ..art.canvas import enlarged
from ..art.library import POINTS_PER_LETTER
from ..contact_sheet import labelled
from ..source import Line
from .syntax import Block
from .terrain import TILE_POINTS

_SAMPLE = """\
################
################
#&.,,,.==..oo.&#
#.o,,,.==....o.#
#...I..==..I...#
#......==......#
#~~~~..==.*....#
#~~~~*.==..____#
#~~....++______#
#...I..==......#
#.o....==.###..#
################"""


def _layer(pixels):
    return Image.fromarray(enlarged(pixels, POINTS_PER_LETTER), "RGBA")


def zone_panel(world, zone, objects, zoom, title):
    scenery = world.scenery(zone)
    image, notes = _layer(scenery.ground), []
    frames = {sprite.frame_name(frame): (sprite, frame)
              for sprite in world.library.exported() for frame in sprite.frames}
    for spot, _, name, _, record in sorted(objects, key=lambda each: each.spot.row):
        x, y = spot.column * TILE_POINTS, spot.row * TILE_POINTS
        if base := record.get("rsc", {}).get("base"):
            sprite, frame = frames[base]
            rendering = world.library.render(sprite)
            view = Image.fromarray(rendering.frames[frame], "RGBA")
            corner = x - view.width * rendering.anchor[0], y - view.height * (1 - rendering.anchor[1])
            image.alpha_composite(view, tuple(map(round, corner)))
            if view.getbbox():
                continue
        notes.append((x * zoom, y * zoom, name or str(spot.entry.name)))
    image.alpha_composite(_layer(scenery.top))
    image = image.convert("RGB").resize((image.width * zoom, image.height * zoom), Image.NEAREST)
    draw = ImageDraw.Draw(image)
    for x, y, text in notes:
        draw.rectangle([x - 1, y - 1, x + 1, y + 1], "yellow")
        draw.text((x - 3 * len(text), y + 2 - 14 * (text == "item")), text, "yellow")
    return labelled(image, title)


def room_panels(world, is_wanted, difficulty, zoom):
    """Wanted rooms as they stand in their regions, then those that no region uses."""
    shown = set()
    for block in world.sources.regions.values():
        region = world.region(block)
        zones = [zone for zone in region.zones.values() if is_wanted(block) or is_wanted(zone.room)]
        placed = region.objects(difficulty) if zones else {}
        for zone in zones:
            shown.add(zone.room)
            yield zone_panel(world, zone, placed[zone], zoom, f"{block.name}: {zone.name} {zone.coordinates}")
    for block in (*world.sources.rooms, *world.sources.props.values()):
        if block not in shown and is_wanted(block):
            zone = world.lone_zone(block)
            zone.options.setdefault("tiles", "castle")
            yield zone_panel(world, zone, zone.objects(difficulty, {}), zoom, block.name)


def tile_set_panel(world, sprite, zoom):
    """A sample room that shows every piece of a tile set."""
    rows = [Line(sprite.line.file, sprite.line.number, text) for text in _SAMPLE.splitlines()]
    zone = world.lone_zone(Block(sprite.line, "room", sprite.name, {}, {"tiles": sprite.name}, rows=rows))
    for side in ("north", "east"):
        zone.open_side(side)
    return zone_panel(world, zone, [], zoom, sprite.name)
