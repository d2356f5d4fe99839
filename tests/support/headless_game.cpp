/*
 * Plays the real application on the test host, and notes which textures are asked for while a
 * region runs.
 */
#include "support/headless_game.h"

#include <gtest/gtest.h>

#include "app/company_scene.h"
#include "level/region.h"

namespace test {

void HeadlessGame::launch() {
  // Set before the launch, so that no request goes unseen; those made outside a region are
  // ignored.
  display.onLoadTexture = [this](const std::string& path) {
    if (Region::running()) picturesOfPlay_.insert(path);
  };
  ASSERT_TRUE(application.onLaunch());
  tick();
}

void HeadlessGame::load() {
  launch();
  ASSERT_TRUE(loadGameData()) << testing::PrintToString(log.lines);
  show();
  log.lines.clear();
}

std::set<std::string> HeadlessGame::decodedInPlay() const {
  std::set<std::string> paths = picturesOfPlay_;
  for (const RecordedAudio::Sound& sound : audio.sounds) {
    if (sound.path.ends_with(".ogg") && !audio.preloaded.contains(sound.path)) paths.insert(sound.path);
  }
  return paths;
}

}  // namespace test
