/*
 * Plays real files through the mixer on a dummy device and checks the ids it hands out, pausing,
 * and what it logs. Some expectations ask SDL_mixer directly about channel 0, which the first
 * effect playing is expected to hold.
 */
#include <gmock/gmock.h>

#include "desktop/offscreen_host.h"

using platform::Audio;
using testing::ElementsAre;
using testing::HasSubstr;

namespace {

constexpr char kClick[] = "sound/fx/click03.ogg";
constexpr char kTune[] = "sound/bgm/lobby.mp3";

struct Mixer : testing::Test, test::OffscreenHost {};

TEST_F(Mixer, AnIdControlsOnlyItsOwnSound) {
  const auto oldMusic = mixer.play(kTune, true, 1);
  const auto oldEffect = mixer.play(kClick, true, 1);
  mixer.stop(oldEffect);
  const auto music = mixer.play(kTune, true, 1);
  const auto effect = mixer.play(kClick, true, 0.5f);
  // The old music was never stopped by its id; the second tune took its place.
  EXPECT_FALSE(mixer.isAlive(oldMusic) || mixer.isAlive(oldEffect));

  // Ids that have ended, and kNoSound, must not touch the sounds that play now.
  for (const auto id : {oldMusic, oldEffect, Audio::kNoSound}) mixer.stop(id);
  EXPECT_TRUE(mixer.isAlive(music) && mixer.isAlive(effect));
  // The effect was played at 0.5, so its channel stands at half the full volume.
  EXPECT_EQ(Mix_Volume(0, -1), MIX_MAX_VOLUME / 2);
  mixer.stopAll();
  EXPECT_FALSE(mixer.isAlive(music) || mixer.isAlive(effect));
}

TEST_F(Mixer, APausedSoundWaitsAndThenPlaysToItsEnd) {
  const auto music = mixer.play(kTune, true, 1);
  const auto looped = mixer.play(kClick, true, 1);
  const auto once = mixer.play(kClick, false, 1);
  mixer.pauseAll();
  EXPECT_TRUE(Mix_PausedMusic() && Mix_Paused(0) && mixer.isAlive(music) && mixer.isAlive(looped));

  mixer.resumeAll();
  // Waits up to ten seconds, but only as long as the click needs.
  for (int waits = 0; waits < 1000 && mixer.isAlive(once); ++waits) SDL_Delay(10);
  EXPECT_FALSE(mixer.isAlive(once) || Mix_PausedMusic());
  EXPECT_TRUE(mixer.isAlive(looped));
}

TEST_F(Mixer, BadFilesAreNamedOnce) {
  files.assets["bad.ogg"] = files.assets["bad.mp3"] = "not a sound";
  for (const char* path : {"bad.ogg", "bad.mp3", "none.ogg", "bad.ogg", "bad.mp3", "none.ogg"})
    EXPECT_EQ(mixer.play(path, false, 1), Audio::kNoSound) << path;
  // Six attempts leave three lines, in the order of the first failures.
  EXPECT_THAT(log.lines, ElementsAre(HasSubstr("bad.ogg"), HasSubstr("bad.mp3"), HasSubstr("none.ogg")));
}

TEST(SilentMixer, SaysSoOnceAndPlaysNothing) {
  // Must be set before the mixer is built. It names no driver that SDL has, so no device opens.
  setenv("SDL_AUDIODRIVER", "none", true);
  test::RecordedLog log;
  platform::Mixer mixer(log);
  mixer.preload(kClick);
  EXPECT_EQ(mixer.play(kTune, true, 1), Audio::kNoSound);
  mixer.pauseAll();
  mixer.stopAll();
  EXPECT_THAT(log.lines, ElementsAre(HasSubstr("no sound device")));
}

}  // namespace
