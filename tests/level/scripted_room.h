#pragma once

#include <gmock/gmock.h>

#include "level/game_camera.h"
#include "support/bot/key_player.h"
#include "support/played_game.h"

// Plays the game's own rooms, and expects that nothing in them is missing.
struct ScriptedRoom : testing::Test, test::PlayedGame {
  void TearDown() override { EXPECT_THAT(log.lines, testing::IsEmpty()); }

  bool canHeroWalk(KeyCode arrow) {
    const Vec2 before = hero().getPosition();
    player.hold({arrow});
    run(0.2f);
    player.hold({});
    return hero().getPosition().distance(before) > 10;
  }

  static bool isCameraOnHero() { return Play::getGameCamera()->getTarget() == &hero(); }

  test::KeyPlayer player{*this};
};
