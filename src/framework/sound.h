#pragma once

#include <deque>
#include <memory>
#include <vector>

#include "platform/host.h"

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
  fx_WhooshFast_03 = 10001,
  fx_WhooshShort_03 = 10002,
  fx_WhooshShort_02 = 10003,
  fx_SubWeapon_01 = 10004,
  fx_SubWeapon_02 = 10005,
  fx_SubWeapon_03 = 10006,
  fx_EnemyFire_01 = 10007,
  fx_EnemyFire_02 = 10008,
  fx_PcDamaged_01 = 10009,
  fx_Damaged_01 = 10010,
  fx_Damaged_02 = 10011,
  fx_Damaged_Boss_01 = 10012,
  fx_DieBoss_01 = 10013,
  fx_DieBoss_02 = 10014,
  fx_PowerUp_03 = 10015,
  fx_PowerDown_01 = 10016,
  fx_Pickup_01 = 10017,
  fx_Pickup_02 = 10018,
  fx_Pickup_03 = 10019,
  fx_Pickup_04 = 10020,
  fx_PcHeal_01 = 10021,
  fx_Impact = 10022,
  fx_DoorOpen_01 = 10023,
  fx_DoorClose_01 = 10024,
  fx_KeyUse_01 = 10025,
  fx_Click_03 = 10026,
  fx_Explosion = 10027,
  fx_Earthquake = 10028,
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

 private:
  // Null for a sound that may start as often as it likes.
  static int* counterOf(Sound sound);
  static void resetCounters();

  static inline platform::Audio::Id bgmID = platform::Audio::kNoSound;
  static inline Music lastBgmID = Music::kNone;
  // How often each of the busiest sounds has started in this frame.
  static inline int counter_fx_Damaged_01 = 0;
  static inline int counter_fx_Damaged_02 = 0;
  static inline int counter_fx_Damaged_Boss_01 = 0;
  static inline int counter_fx_DoorOpen_01 = 0;
  static inline int counter_fx_DoorClose_01 = 0;
  static inline std::deque<platform::Audio::Id> lastFXID_Damaged;  // Oldest first.
  static inline float elapsedTime_forDamagedFX = 0;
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

using zaldIndexGenerator_EnemyAttackedSound =
    SharedIndexGenerator<Sound::fx_Damaged_01, Sound::fx_Damaged_02>;
using zaldIndexGenerator_SubWeaponUseSound =
    SharedIndexGenerator<Sound::fx_SubWeapon_01, Sound::fx_SubWeapon_02>;

}  // namespace common

inline void playFX(Sound sound) { common::zaldSound::playFX(sound); }
