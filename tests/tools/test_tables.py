import contextlib
import io
import json

from support import StageTest

from content_compiler import driver, tables, texts


class TablesTest(StageTest):
    def setUp(self):
        super().setUp()
        self.write("a.art", "sheet enemies\nsprite toad\nframe f\nww\nanim idle 1 f\npicture coin\nww")

    def test_rows_become_json_text_members(self):
        self.write("a.rows", """
            template monster walker { rsc: sprite(toad, scale: 2), bodyArea: circle(20, type: 1), stats: {spd: 60} }
            monster toad 7 extends walker {  // A comment.
              rsc: toad, bodyArea: {width: 30}, stats: {hpAmount: [6, 9]}
              data: {drop: [@item.coin], url: "a//b"}
            }""")
        self.write("b/b.rows", "item coin { rsc: coin, type: 2 }")
        tables.build(self.folder, self.assets)

        (monster,), (item,) = self.read_json("data/monster.json"), self.read_json("data/item.json")
        self.assertEqual(monster["idx"], 7)
        self.assertEqual(json.loads(monster["data"]), {"drop": [item["idx"]], "url": "a//b"})
        self.assertEqual(json.loads(monster["bodyArea"]),
                         {"x": 0, "y": 0, "width": 30, "height": 20, "shape": 2, "type": 1})
        self.assertNotIn("scale", json.loads(monster["rsc"]))
        stats = {row["idx"]: (row["hpAmount"], row["spd"]) for row in self.read_json("data/monsterStat.json")}
        self.assertEqual([stats[idx] for idx in json.loads(monster["statID"])], [(6, 60), (9, 60), (9, 60)])
        # An empty object here would make the item wait for a progress flag.
        self.assertEqual(item["dropCondition"], "null")
        self.assertEqual(self.read_json("data/warp.json"), [])

    def test_errors(self):
        self.assert_rejects(tables, "a.rows", [
            ("ai a 1 {}\nai b 1 {}", 2, "already defined"),
            ("ai a {}\nai a 2 {}", 2, "already defined"),
            ("ai a {\n data: {x: @item.gem}\n}", 2, "unknown item 'gem'"),
            ("ai a { data: {x: nothing.png} }", 1, "unknown frame"),
            ("effect a { rsc: tod }", 1, "did you mean toad"),
            ("effect a { rsc: toad, al: 1 }", 1, "unknown member"),
            ("effect a { ai: 1 }", 1, "needs 'rsc'"),
            ("monster a { rsc: toad, stats: {spd: 1.5} }", 1, "must be an integer"),
            ("ai a extends b {}\nai b extends a {}", 1, "extends itself"),
            ("ai a {\n data: {x: 1}", 2, "ends too early"),
        ])


class TextsTest(StageTest):
    def test_languages(self):
        self.write("a.texts", "ui 2 One\\nTwo | 一\n  | 하나\nui 1 100%")
        texts.build(self.folder, self.assets)
        for language, text in (("EN", "One\\nTwo"), ("JP", "一"), ("KR", "하나")):
            self.assertEqual(self.read_json(f"data/ui_script_{language}.json"),
                             [{"idx": 1, "script": "100%"}, {"idx": 2, "script": text}])

    def test_errors(self):
        self.assert_rejects(texts, "a.texts", [("ui 1 a | b", 1, "Korean"), ("ui 1 a\nui 1 b", 2, "already")])


class DriverTest(StageTest):
    def build(self):
        with contextlib.redirect_stdout(io.StringIO()) as said:
            errors = driver.build(self.folder, self.assets, ["art", "texts"])
        return errors, said.getvalue().removeprefix("Building content:").strip()

    def test_only_what_changed_failed_or_went_missing_is_rebuilt(self):
        self.assertEqual(self.build(), ([], "art, texts"))
        self.assertEqual(self.build(), ([], ""))
        (self.assets / "textures/ui0001.png").unlink()
        self.assertEqual(self.build(), ([], "art"))
        path = self.write("a.texts", "\nnonsense")
        for _ in range(2):
            (error,), rebuilt = self.build()
            self.assertTrue(error.startswith(f"{path}:2: "))
            self.assertEqual(rebuilt, "texts")
