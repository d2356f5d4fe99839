"""Starts the real game in a window and plays its first minute with real key and mouse events.

Usage: first_start.py PROGRAM. It waits for what the screen shows and never for the clock, so a slow
machine only makes it slower. On a failure the last picture is kept beside the program.
"""

import contextlib
import os
import signal
import subprocess
import sys
import tempfile
import time
from pathlib import Path

from screen import HEIGHT, PIXELS_PER_POINT, WIDTH, Screen, load_sprites

PATIENCE_SECONDS = 900
SECONDS_BETWEEN_LOOKS = 0.2
WHITE = 0xFFFFFF
TOWER_SCALE = 1.8
TITLE_SCALE = 1.6
# Spots of the touch controls, in points from the bottom left.
ATTACK_BUTTON = (480, 30)
DIRECTION_PAD = (75, 62)

FLAG_FILE = "kvep.salfg.mega"
SLOT_FILES = ["kvep.strelsu.racle.s", "kvep.strelsu.racle1.s", "kvep.strelsu.racle2.s"]
OTHER_FILES = ["kvep.stats.resu", "kvep.stats.resu1", "kvep.stats.resu2", "kvep.tengits.resu"]


def on_screen(x, y):
    return x * PIXELS_PER_POINT, HEIGHT - y * PIXELS_PER_POINT


class Player:
    def __init__(self, program, screen, saves):
        self.program, self.screen, self.saves = program, screen, saves
        self.sprites = load_sprites(program.parent / "assets")

    @contextlib.contextmanager
    def running_game(self):
        environment = {**os.environ, "DISPLAY": self.screen.display, "SDL_VIDEODRIVER": "x11",
                       "SDL_AUDIODRIVER": "dummy"}
        self.game = subprocess.Popen([self.program, "--saves", self.saves], env=environment)
        try:
            self.wait_for("the splash", lambda picture: 0.5 < picture.share_of(WHITE) < 0.99)
            # No window manager is there to do it.
            self.screen.xdotool("mousemove", WIDTH // 2, HEIGHT // 2,
                                "search", "--sync", "--name", "^zald$", "windowfocus", "--sync")
            yield
            # The game takes this as the closing of its window.
            self.game.terminate()
            assert self.game.wait(PATIENCE_SECONDS) == 0, "the game did not end cleanly"
        finally:
            self.game.kill()
            self.game.wait()

    def examine(self, condition):
        """The game stands still meanwhile, so that nothing goes by unseen, however long this takes."""
        self.game.send_signal(signal.SIGSTOP)
        result = condition(self.screen.look())
        self.game.send_signal(signal.SIGCONT)
        return result

    def wait_for(self, what, condition):
        deadline = time.monotonic() + PATIENCE_SECONDS
        while not (result := self.examine(condition)):
            if self.game.poll() is not None or time.monotonic() > deadline:
                self.screen.look().image.save(self.program.parent / "window_test.png")
                sys.exit(f"Never saw {what}; the game's exit status is {self.game.returncode}")
            time.sleep(SECONDS_BETWEEN_LOOKS)
        print("Saw", what, flush=True)
        return result

    def see(self, name, **how):
        return self.wait_for(name, lambda picture: picture.find(self.sprites[name], **how))

    def see_opening(self):
        self.see("towerPiece.png", scale=TOWER_SCALE, least_share=0.7)

    def see_title(self):
        # A caption covers a part of the button.
        return self.see("startbutton.png", scale=TITLE_SCALE, least_share=0.7)

    def see_hero(self, pose):
        poses = [sprite for name, sprite in self.sprites.items() if name.startswith("pc0001_" + pose)]
        self.wait_for(f"the hero's {pose}", lambda picture: any(map(picture.find, poses)))

    @contextlib.contextmanager
    def holding(self, device, code):
        self.screen.xdotool(device + "down", code)
        yield
        self.screen.xdotool(device + "up", code)

    def read_saves(self):
        return {path.name: path.read_text() for path in self.saves.iterdir()}

    def start_a_new_game(self):
        self.see_opening()
        self.screen.click(self.see_title())
        self.see("settingMain_01.png", least_share=0.7)
        self.screen.click(self.see("pauseAndResumeButton_03.png"))
        self.screen.click(self.see("playDataStartGame.png"))
        self.see_hero("sweep")

    def go_on_with_the_saved_game(self):
        # The opening can be skipped now, and the settings do not come up again.
        self.see_opening()
        self.screen.xdotool("key", "space")
        self.see_title()
        self.screen.xdotool("key", "space")
        self.screen.click(self.see("playDataStartGame.png"))
        self.see_hero("back")

    def try_the_controls(self):
        with self.holding("key", "Right"):
            self.see_hero("sideStep")
        with self.holding("key", "space"):
            self.see_hero("sideSwing")

        self.screen.point_at(on_screen(*DIRECTION_PAD))
        with self.holding("mouse", 1):
            self.screen.point_at(on_screen(DIRECTION_PAD[0], DIRECTION_PAD[1] - 30))
            self.see_hero("frontStep")
        self.screen.point_at(on_screen(*ATTACK_BUTTON))
        with self.holding("mouse", 1):
            self.see_hero("frontSwing")

        self.screen.click(self.see("pauseAndResumeButton_01.png"))
        self.screen.click(self.see("playButton.png"))
        self.see("pauseAndResumeButton_01.png")


def main(program):
    with contextlib.closing(Screen()) as screen, tempfile.TemporaryDirectory() as saves:
        player = Player(program, screen, Path(saves))
        with player.running_game():
            player.start_a_new_game()
            player.try_the_controls()

        files = player.read_saves()
        assert sorted(files) == sorted([FLAG_FILE, *SLOT_FILES, *OTHER_FILES]), sorted(files)
        first, second, third = (files[name] for name in SLOT_FILES)
        assert first != second == third, "the first slot, and no other, should be in use"

        with player.running_game():
            player.go_on_with_the_saved_game()
        assert player.read_saves() == files, "a start that achieved nothing changed the saves"


if __name__ == "__main__":
    main(Path(sys.argv[1]).resolve())
