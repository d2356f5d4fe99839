#pragma once

#include <memory>
#include <vector>

// Data files name music by these numbers.
enum class Music {
  kNone = 0,
  kOpening = 1,
  kLobby = 2,
  kDungeon = 100,
  kBattle = 200,
  kBossBattle = 201,
  kStaffRoll = 202,
  kStop = 999,  // Asks a region for silence.
};

enum class Sound {
  kNone = 0,
  kSilent = 10000,
  kWhooshFast = 10001,
  kWhooshShort1 = 10002,
  kWhooshShort2 = 10003,
  kSubWeapon1 = 10004,
  kSubWeapon2 = 10005,
  kSubWeapon3 = 10006,
  kEnemyFire1 = 10007,
  kEnemyFire2 = 10008,
  kHeroDamaged = 10009,
  kDamaged1 = 10010,
  kDamaged2 = 10011,
  kBossDamaged = 10012,
  kBossDie1 = 10013,
  kBossDie2 = 10014,
  kPowerUp = 10015,
  kPowerDown = 10016,
  kPickup1 = 10017,
  kPickup2 = 10018,
  kPickup3 = 10019,
  kPickup4 = 10020,
  kHeal = 10021,
  kImpact = 10022,
  kDoorOpen = 10023,
  kDoorClose = 10024,
  kKeyUse = 10025,
  kClick = 10026,
  kExplosion = 10027,
  kEarthquake = 10028,
};

namespace common {

// The one place that plays sound. An id without a file plays nothing.
class zaldSound {
 public:
  static void start();
  static void end();
  static void pauseAll();
  // Also starts the music again if the system dropped it meanwhile.
  static void resumeAll();
  static void stopAll();

  // The music that is already playing goes on undisturbed.
  static void playBGM(Music music, bool loop = true);
  static void stopBGM();
  static Music getLastBgmID();

  // Hits and doors start at most once a frame each, and at most five hits sound together.
  static void playFX(Sound sound, bool loop = false);
  static void update_forCounter(float dt);
  static void clear_Counter();
};

// A fixed cycle through a few sounds that is varied but never repeats one for long.
class zaldIndexGenerator {
 public:
  static std::shared_ptr<zaldIndexGenerator> create(const std::vector<Sound>& sounds);
  Sound get();

 private:
  std::vector<Sound> sequence_;
  size_t cursor_ = 0;
};

// A generator that the whole game shares; it is silent until created.
template <Sound... kSounds>
class SharedIndexGenerator {
 public:
  static void create() { instance = zaldIndexGenerator::create({kSounds...}); }
  static Sound get() { return instance ? instance->get() : Sound::kSilent; }

  static inline std::shared_ptr<zaldIndexGenerator> instance;
};

using zaldIndexGenerator_EnemyAttackedSound = SharedIndexGenerator<Sound::kDamaged1, Sound::kDamaged2>;
using zaldIndexGenerator_SubWeaponUseSound = SharedIndexGenerator<Sound::kSubWeapon1, Sound::kSubWeapon2>;

}  // namespace common

inline void playFX(Sound sound) { common::zaldSound::playFX(sound); }
