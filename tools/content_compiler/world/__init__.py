"""Compiles *.room and *.region into tile maps, zone data and region files."""

import json
import shutil

from ..art.library import Library
from ..source import write_json_rows, write_text
from ..tables.records import Records
from .region import Region
from .scenery import Scenery, TileSet
from .syntax import Sources
from .tmx import TiledScenery
from .zone import Zone


class World:
    def __init__(self, content_dir, library):
        self.library = library
        self.records = Records(content_dir, library)
        self.sources = Sources(content_dir)
        self._tile_sets = {}

    def region(self, block):
        return Region(block, self.sources, self.records)

    def lone_zone(self, block):
        return Zone(block.name, block, None, self.records)

    def tile_set(self, zone):
        name = str(zone.options.get("tiles"))
        if name not in self._tile_sets:
            self._tile_sets[name] = TileSet(self.library, name, zone.room.line)
        return self._tile_sets[name]

    def scenery(self, zone):
        return Scenery(zone, self.tile_set(zone))


def _write_region(world, region, assets_dir):
    stems = {zone: f"{region.folder}/{zone.name.replace('#', '_')}" for zone in region.zones.values()}
    placed = {difficulty: region.objects(difficulty) for difficulty in region.files()}
    listed = {difficulty: [] for difficulty in placed}
    for zone, stem in stems.items():
        tiled = TiledScenery(world.scenery(zone), assets_dir / f"{stem}.png")
        data = f"{stem}.json" if zone.room.chains else ""
        if data:
            write_json_rows(assets_dir / data, [chain for _, chain in zone.room.chains])
        for difficulty, objects in placed.items():
            path = f"{stem}_{difficulty}.tmx"
            tiled.write_zone(zone, objects[zone], assets_dir / path)
            listed[difficulty].append({
                "x": zone.coordinates[0], "y": zone.coordinates[1], "map": path, "data": data,
                "ai": zone.script(difficulty), "bgm": zone.options.get("bgm", 0),
                "bgcolor": zone.options.get("bgcolor", world.tile_set(zone).background)})
    for difficulty, path in region.files().items():
        document = region.header(difficulty) | {"regions": listed[difficulty]}
        write_text(assets_dir / path, json.dumps(document, indent=1) + "\n")


def build(content_dir, assets_dir):
    world = World(content_dir, Library(content_dir))
    for folder in ("maps", "world"):
        shutil.rmtree(assets_dir / folder, ignore_errors=True)
    for block in world.sources.regions.values():
        _write_region(world, world.region(block), assets_dir)
    for name, block in world.sources.props.items():
        path = assets_dir / "maps" / "props" / f"{name}.tmx"
        TiledScenery(world.scenery(world.lone_zone(block)), path.with_suffix(".png")).write_prop(path)
    for row in world.records.by_idx["tmxObject"].values():
        path = world.records.members(row).get("rsc", {}).get("tmx", "")
        if not (assets_dir / path).is_file():
            raise row.line.error(f"no prop makes the map '{path}'")
