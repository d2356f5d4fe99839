/*
 * Covers music and effects on a headless game whose audio records each started sound and whether
 * it is still alive, and then the random numbers. The same fixture serves both parts. The order in
 * which sounds were started matters, because the tests look them up by index.
 */
#include <gmock/gmock.h>

#include "framework/random.h"
#include "framework/random_engine.h"
#include "framework/sound.h"
#include "support/headless_game.h"

namespace {

using common::ZaldMath;
using common::zaldSound;

struct Sounds : testing::Test, test::HeadlessGame {};

TEST_F(Sounds, MusicGoesOnUntilOtherMusicOrSilenceIsAskedFor) {
  zaldSound::playBGM(Music::kDungeon);
  zaldSound::playBGM(Music::kDungeon);
  // This number starts nothing and also leaves the running music alone.
  zaldSound::playBGM(Music{5});
  ASSERT_EQ(audio.sounds.size(), 1u);
  EXPECT_TRUE(audio.sounds[0].alive);

  zaldSound::stopBGM();
  zaldSound::playBGM(Music::kDungeon);
  zaldSound::playBGM(Music::kBattle);
  // The second start comes after the stop; without it the same music would just have gone on.
  EXPECT_EQ(audio.count("dungeonNormal01"), 2);
  EXPECT_FALSE(audio.sounds[1].alive);
}

TEST_F(Sounds, MusicLostInTheBackgroundStartsAgain) {
  zaldSound::playBGM(Music::kLobby);
  application.onEnterBackground();
  application.onEnterForeground();
  EXPECT_EQ(audio.count("lobby"), 1);

  application.onEnterBackground();
  EXPECT_FALSE(director.isAnimating());
  // Ends the sound while the game is in the background, so coming back finds nothing to resume and
  // has to start the music anew.
  audio.stop(0);
  application.onEnterForeground();
  EXPECT_EQ(audio.count("lobby"), 2);
}

TEST_F(Sounds, BusyEffectsStartOnceAFrameAndTheSixthHitCutsTheFirst) {
  for (const Sound sound :
       {Sound::fx_DoorOpen_01, Sound::fx_DoorOpen_01, Sound::fx_Click_03, Sound::fx_Click_03, Sound::kSilent})
    playFX(sound);
  EXPECT_EQ(audio.sounds.size(), 3u);

  audio.sounds.clear();
  for (int frame = 0; frame < 3; ++frame) {
    // Moves on to the next frame; within a single frame a repeated effect may be held back.
    zaldSound::update_forCounter(test::kTick);
    playFX(Sound::fx_Damaged_01);
    playFX(Sound::fx_Damaged_02);
  }
  ASSERT_EQ(audio.sounds.size(), 6u);
  EXPECT_FALSE(audio.sounds[0].alive);
  EXPECT_TRUE(audio.sounds[1].alive);

  // After this pause a further hit cuts off neither of the next two, so only hits close together
  // count towards the limit.
  zaldSound::update_forCounter(0.15f);
  playFX(Sound::fx_Damaged_01);
  EXPECT_TRUE(audio.sounds[1].alive && audio.sounds[2].alive);
}

TEST_F(Sounds, AGeneratorCyclesAndNeverPlaysOneSoundFourTimesRunning) {
  // The order is random, hence the many trials.
  for (int trial = 0; trial < 200; ++trial) {
    const auto generator = common::zaldIndexGenerator::create({Sound::fx_Damaged_01, Sound::fx_Damaged_02});
    std::string heard;
    for (int i = 0; i < 16; ++i) heard += generator->get() == Sound::fx_Damaged_01 ? 'a' : 'b';
    const std::string cycle = heard.substr(0, 8);
    ASSERT_EQ(heard.substr(8), cycle);
    ASSERT_THAT(cycle, Not(testing::ContainsRegex("aaaa|bbbb")));
  }
}

using Random = Sounds;

TEST_F(Random, RollsUseUpTheDrawsThatTheyAlwaysHave) {
  // A copy of the shared engine, advanced by hand one draw for each that the rolls should take.
  // Even a roll from 5 to 5 takes one, and one more is skipped between the int and the float.
  std::mt19937 mirror = common::getRandomEngine();
  EXPECT_EQ(ZaldMath::getRandom_Int(5, 5), 5);
  mirror();
  // The divisor is a third of the 32-bit range: a draw of 3,000,000,000 gives 2, and so 12.
  EXPECT_EQ(ZaldMath::getRandom_Int(10, 12), static_cast<int>(10 + mirror() / 1431655765));
  mirror();
  EXPECT_NEAR(ZaldMath::getRandom_Float(0, 1), mirror() * 0x1p-32, 1e-6);
  common::FreshRandom().nextInt(0, 9);
  // The fresh roll just before must leave the shared engine where it was, or the two would differ
  // here.
  EXPECT_EQ(common::getRandomEngine(), mirror);
}

TEST_F(Random, FreshDrawsCoverTheirRangeAndNoMore) {
  std::set<int> seen;
  // Both ends belong to the range, and with four values 200 draws practically can't miss one.
  for (int i = 0; i < 200; ++i) seen.insert(common::FreshRandom().nextInt(-1, 2));
  EXPECT_THAT(seen, testing::ElementsAre(-1, 0, 1, 2));
}

}  // namespace
