from xml.etree import ElementTree

import numpy as np

from support import StageTest

from content_compiler import world

ROWS = """
monster toad 7 { rsc: thing }
object battleDoor 50 { type: 301, rsc: thing }
object battleDoorSide 51 { type: 301, rsc: thing }
object keyDoor 52 { type: 302, rsc: thing }
object rock 60 { type: 901, rsc: thing, bodyArea: box(30, 30) }
"""
PLAIN = "room plain\n######\n#....#\n#....#\n#....#\n#....#\n######\n"
HEAD = "region r id=1 tiles=castle\n"


def properties(element):
    return {each.get("name"): each.get("value") for each in element.iterfind("properties/property")}


class WorldTest(StageTest):
    def setUp(self):
        super().setUp()
        self.borrow("tiles/castle.art", "world/gates.rows")
        self.write("a.art", "sheet objects\npicture thing\nww")
        self.write("a.rows", ROWS)
        self.write("plain.room", PLAIN)

    def build(self, source):
        self.write("r.region", source)
        world.build(self.folder, self.assets)

    def maps(self, region_file):
        return {(zone["x"], zone["y"]): ElementTree.parse(self.assets / zone["map"]).getroot()
                for zone in self.read_json(region_file)["regions"]}

    def objects(self, tmx, kind):
        """(row of its table, x, y down) of each object of a type."""
        return [(int(values.get("tableidx") or values["idx"]), float(each.get("x")), float(each.get("y")))
                for each in tmx.iterfind("objectgroup[@name='objects']/object")
                if (values := properties(each))["type"] == str(kind)]

    def grid(self, tmx):
        rows = tmx.find("layer[@name='grid']/data").text.split()
        return np.array([row.strip(",").split(",") for row in rows], int)

    def test_walls_enclose_exactly_what_the_grid_blocks(self):
        self.build(HEAD + "place a 0 0\nroom a islands=true\n#######\n#.o._.#\n#o.__.#\n#.~.I..\n###.###")
        (tmx,) = self.maps("world/normal/r.json").values()
        grid = self.grid(tmx)
        self.assertEqual(grid[1].tolist(), [3, 1, 3, 1, 2, 1, 3])
        # Coming from the west, a cell lies inside the walls of a kind after an odd number of them.
        crossings = {None: np.zeros(grid.shape, int), "1": np.zeros(grid.shape, int)}
        for wall in tmx.find("objectgroup[@name='col']"):
            points = np.array([pair.split(",") for pair in wall.find("polyline").get("points").split()], int)
            points = (points + [int(wall.get("x")), int(wall.get("y"))]) // 32
            self.assertEqual(points[0].tolist(), points[-1].tolist())
            for (x0, y0), (x1, y1) in zip(points, points[1:]):
                self.assertTrue((x0 == x1) != (y0 == y1))
                crossings[properties(wall).get("type")][min(y0, y1):max(y0, y1), x0:] += 1
        np.testing.assert_array_equal(crossings[None] % 2, grid != 3)
        np.testing.assert_array_equal(crossings["1"] % 2, grid == 2)

    def test_paths_cut_doorways_and_pair_their_gates(self):
        self.build(HEAD + "path plain south:keyDoor plain#2 west plain#3")
        self.assertEqual(self.read_json("world/easy/easy_r.json")["start"], {"x": 1, "y": 1})
        maps = self.maps("world/normal/r.json")
        self.assertEqual({place: self.objects(tmx, 2001) for place, tmx in maps.items()}, {
            (1, 1): [(12, 96, 176)], (1, 0): [(11, 96, 16), (13, 16, 128)], (0, 0): [(14, 176, 128)]})
        self.assertEqual(self.grid(maps[1, 1])[-1].tolist(), [3, 3, 1, 1, 3, 3])
        self.assertEqual([self.objects(tmx, 5001) for tmx in maps.values()], [[(52, 96, 176)], [], []])

    def test_difficulties_differ_in_monsters_doors_and_tuning(self):
        self.build(HEAD + "easy={reinforceMax: 5}\npath den east plain\n"
                   "room den\n########\n#t1....D\n#r2....D\n########\nchain 2 1\n"
                   "t monster toad normal dy=8 data={mon: [@monster.toad]}\nr object rock easy")
        easy, normal = (self.maps(name)[0, 0] for name in ("world/easy/easy_r.json", "world/normal/r.json"))
        self.assertEqual((self.objects(easy, 1001), self.objects(easy, 5001)), ([], [(60, 48, 80)]))
        self.assertEqual((self.objects(normal, 1001), self.objects(normal, 5001)), ([(7, 48, 40)], [(51, 240, 64)]))
        self.assertEqual(properties(normal.find(".//object[@name='toad']"))["data"], '{"mon":[7]}')
        self.assertEqual((self.grid(easy)[2, 1], self.grid(normal)[2, 1]), (2, 1))
        region = self.read_json("world/easy/easy_r.json")
        self.assertEqual(region["reinforceMax"], 5)
        self.assertEqual(self.read_json(region["regions"][0]["data"]), [[2, 1]])

    def test_errors(self):
        joined = HEAD + "path plain north a\nroom a\n"
        self.assert_rejects(world, "r.region", [
            (joined + "####\n#...#\n####", 5, "5 cells"),
            (joined + "####\n#.q#\n####", 5, "letter 'q'"),
            (joined + "####\n#..#\n#._#\n####", 3, "does not open onto floor"),
            (joined + "####\n#.@#\n#__#\n#..#\n####", 5, "no floor leads"),
            (joined + "####\n#..#\n#.t#\n####\nt monster toad", 6, "too near"),
            (joined + "####\n#1.#\n####\nchain 1 2", 7, "no guide 2"),
            (joined + "####\n#g.#\n####\ng gate free idx=5 to=plain targetgate=6", 7, "no gate with idx=6"),
            (joined + "####\n#g.#\n####\ng gate free idx=5 to=a targetgate=5", 7, "dirX or dirY"),
            (joined + "ai=boss\n####\n#..#\n####", 3, "type int"),
            (HEAD + "path plain east plain#2 west plain#3", 2, "on top of"),
            (HEAD + "place plain 0 0\npath plain south plain#2", 1, "below"),
            (HEAD + "path plain east plan", 2, "unknown room"),
        ])
