/*
 * Plays music and effects by looking an id up in a table of files and volumes and passing the
 * entry to the audio host. One piece of music is current at a time, remembered both by its id and
 * by the handle of the playing sound. Effects pass a once-a-frame counter, and hits also enter a
 * queue that caps how many sound together. The per-frame update has to run for this to work: it
 * reopens the counters and lets old hits leave the queue.
 */
#include "framework/sound.h"

#include <algorithm>
#include <span>
#include <utility>

#include "framework/random_engine.h"
#include "platform/host.h"

namespace common {
namespace {

using platform::Audio;
using platform::audio;

// Hits are also tracked, so that only a few sound at a time. Each limited sound has its counter.
enum class Limit { kNone, kOnceAFrame, kOnceAFrameAndTracked };

// Volume and limit have defaults, so a table row names them just where they differ.
template <class Id>
struct Entry {
  Id id;
  const char* file;
  float volume = 1;
  Limit limit = Limit::kNone;
};

constexpr Entry<Music> kMusic[] = {
    {Music::kOpening, "sound/bgm/opening.mp3"},
    {Music::kLobby, "sound/bgm/lobby.mp3"},
    {Music::kDungeon, "sound/bgm/dungeonNormal01.mp3", 0.9f},
    {Music::kBattle, "sound/bgm/battle.mp3"},
    {Music::kBossBattle, "sound/bgm/dungeonBossBattle02.mp3", 0.85f},
    {Music::kStaffRoll, "sound/bgm/staffroll.mp3"},
};

constexpr Entry<Sound> kEffects[] = {
    {Sound::fx_WhooshFast_03, "sound/fx/WHOOSH Fast 03 (stereo).ogg"},
    {Sound::fx_WhooshShort_03, "sound/fx/WHOOSH Short 03 (mono).ogg"},
    {Sound::fx_WhooshShort_02, "sound/fx/WHOOSH Short 02 (mono).ogg"},
    {Sound::fx_SubWeapon_01, "sound/fx/sw01.ogg"},
    {Sound::fx_SubWeapon_02, "sound/fx/sw02.ogg"},
    {Sound::fx_SubWeapon_03, "sound/fx/sw03.ogg", 0.7f},
    {Sound::fx_EnemyFire_01, "sound/fx/enemyFire01.ogg"},
    {Sound::fx_EnemyFire_02, "sound/fx/enemyFire02.ogg"},
    {Sound::fx_PcDamaged_01, "sound/fx/pcdmg01.ogg", 0.85f},
    {Sound::fx_Damaged_01, "sound/fx/damaged01.ogg", 1, Limit::kOnceAFrameAndTracked},
    {Sound::fx_Damaged_02, "sound/fx/damaged02.ogg", 1, Limit::kOnceAFrameAndTracked},
    {Sound::fx_Damaged_Boss_01, "sound/fx/damagedBoss01.ogg", 1, Limit::kOnceAFrame},
    {Sound::fx_DieBoss_01, "sound/fx/dieBoss01.ogg"},
    {Sound::fx_DieBoss_02, "sound/fx/dieBoss02.ogg"},
    {Sound::fx_PowerUp_03, "sound/fx/powerup03.ogg"},
    {Sound::fx_PowerDown_01, "sound/fx/powerdown01.ogg"},
    {Sound::fx_Pickup_01, "sound/fx/pickup01.ogg", 0.8f},
    {Sound::fx_Pickup_02, "sound/fx/pickup02.ogg", 0.7f},
    {Sound::fx_Pickup_03, "sound/fx/pickup03.ogg", 0.7f},
    {Sound::fx_Pickup_04, "sound/fx/pickup04.ogg", 0.7f},
    {Sound::fx_PcHeal_01, "sound/fx/pcheal01.ogg", 0.85f},
    {Sound::fx_Impact, "sound/fx/IMPACT Concrete Slab on Concrete Slab Deep (mono).ogg"},
    {Sound::fx_DoorOpen_01, "sound/fx/doorOpen01.ogg", 0.65f, Limit::kOnceAFrame},
    {Sound::fx_DoorClose_01, "sound/fx/doorClose01.ogg", 0.65f, Limit::kOnceAFrame},
    {Sound::fx_KeyUse_01, "sound/fx/keyUse01.ogg"},
    {Sound::fx_Click_03, "sound/fx/click03.ogg", 0.4f},
    {Sound::fx_Explosion, "sound/fx/EXPLOSION Medium Plate Reverb (stereo).ogg"},
    {Sound::fx_Earthquake, "sound/fx/earthquake_small.ogg"},
};

constexpr size_t kMaxTrackedHits = 5;
constexpr double kForgetHitAfter = 0.14;
constexpr float kForgetHitEvery = 0.15f;

// Null means that the id has no file, as with Music::kStop or Sound::kSilent; callers then play
// nothing.
template <class Id, size_t kCount>
const Entry<Id>* find(const Entry<Id> (&table)[kCount], Id id) {
  const auto* entry = std::ranges::find(table, id, &Entry<Id>::id);
  return entry != std::end(table) ? entry : nullptr;
}

void stop(Audio::Id id) {
  if (id != Audio::kNoSound) audio().stop(id);
}

}  // namespace

void zaldSound::start() {
  for (const auto& effect : kEffects) audio().preload(effect.file);
}

void zaldSound::end() {
  stopAll();
  clear_Counter();
  // Without an instance the shared generators answer kSilent, which has no file, until they are
  // created again.
  zaldIndexGenerator_EnemyAttackedSound::instance.reset();
  zaldIndexGenerator_SubWeaponUseSound::instance.reset();
}

void zaldSound::pauseAll() { audio().pauseAll(); }

void zaldSound::resumeAll() {
  audio().resumeAll();
  if (bgmID == Audio::kNoSound || audio().isAlive(bgmID)) return;
  // The id is copied first because stopBGM clears it. It has to be cleared, or playBGM would take
  // the music for one that is still playing and return.
  const Music music = lastBgmID;
  stopBGM();
  playBGM(music, true);
}

void zaldSound::stopAll() {
  audio().stopAll();
  bgmID = Audio::kNoSound;
  lastBgmID = Music::kNone;
}

void zaldSound::playBGM(Music music, bool loop) {
  const auto* entry = find(kMusic, music);
  // An id without a file returns before stopBGM, so asking for kNone or kStop leaves the present
  // music on. Silence takes a call to stopBGM.
  if (!entry || music == lastBgmID) return;
  stopBGM();
  bgmID = audio().play(entry->file, loop, entry->volume);
  lastBgmID = music;
}

void zaldSound::stopBGM() {
  stop(std::exchange(bgmID, Audio::kNoSound));
  lastBgmID = Music::kNone;
}

Music zaldSound::getLastBgmID() { return lastBgmID; }

// This switch, not the limit in the table, decides what starts once a frame; playFX reads the
// limit just to spot tracked hits. A newly limited sound needs a case here and a place in
// resetCounters, or it would start once and then stay silent.
int* zaldSound::counterOf(Sound sound) {
  switch (sound) {
    case Sound::fx_Damaged_01: return &counter_fx_Damaged_01;
    case Sound::fx_Damaged_02: return &counter_fx_Damaged_02;
    case Sound::fx_Damaged_Boss_01: return &counter_fx_Damaged_Boss_01;
    case Sound::fx_DoorOpen_01: return &counter_fx_DoorOpen_01;
    case Sound::fx_DoorClose_01: return &counter_fx_DoorClose_01;
    default: return nullptr;
  }
}

void zaldSound::playFX(Sound sound, bool loop) {
  const auto* entry = find(kEffects, sound);
  if (!entry) return;
  if (int* counter = counterOf(sound)) {
    // The counter goes from 0 to 1 and blocks further starts until update_forCounter sets it back.
    if (*counter > 0) return;
    ++*counter;
  }

  const bool isTracked = entry->limit == Limit::kOnceAFrameAndTracked;
  // With five hits held, a sixth stops the oldest and takes its place, so the queue never grows
  // past five.
  if (isTracked && lastFXID_Damaged.size() >= kMaxTrackedHits) {
    stop(lastFXID_Damaged.front());
    lastFXID_Damaged.pop_front();
  }
  const Audio::Id id = audio().play(entry->file, loop, entry->volume);
  if (isTracked) lastFXID_Damaged.push_back(id);
}

void zaldSound::resetCounters() {
  for (int* counter : {&counter_fx_Damaged_01, &counter_fx_Damaged_02, &counter_fx_Damaged_Boss_01,
                       &counter_fx_DoorOpen_01, &counter_fx_DoorClose_01})
    *counter = 0;
}

void zaldSound::update_forCounter(float dt) {
  resetCounters();
  // The clock stands at zero while no hit is held, so the first one gets its full time.
  elapsedTime_forDamagedFX = lastFXID_Damaged.empty() ? 0 : elapsedTime_forDamagedFX + dt;
  // At 60 frames a second the clock passes 0.14 in the ninth frame, at 0.15, and falls back to
  // about 0. So one hit is forgotten roughly every 0.15 seconds. It is not stopped; it just no
  // longer counts towards the five. After a long frame the surplus stays on the clock, and the
  // next updates drop one hit each.
  if (elapsedTime_forDamagedFX > kForgetHitAfter) {
    lastFXID_Damaged.pop_front();
    elapsedTime_forDamagedFX -= kForgetHitEvery;
  }
}

void zaldSound::clear_Counter() {
  resetCounters();
  lastFXID_Damaged.clear();
  elapsedTime_forDamagedFX = 0;
}

std::shared_ptr<zaldIndexGenerator> zaldIndexGenerator::create(const std::vector<Sound>& sounds) {
  constexpr size_t kPicksPerSound = 4;
  constexpr int kMaxRepeats = 2;

  auto generator = std::make_shared<zaldIndexGenerator>();
  // With a single sound the redraw below could never find a different one and would not end; with
  // none there is no range to draw from.
  if (sounds.size() < 2) {
    generator->sequence_ = sounds;
    return generator;
  }

  std::mt19937 engine(platform::entropy().next());
  const auto draw = [&] { return drawInt(engine, 0, static_cast<int>(sounds.size()) - 1); };
  int previous = -1;
  int repeats = 0;
  while (generator->sequence_.size() < kPicksPerSound * sounds.size()) {
    int pick = draw();
    // The count is not reset when the pick changes, so it covers all repeats since the last forced
    // change. A A A uses up both repeats, as does A A B B; the next repeat is redrawn. No sound is
    // thus drawn more than three times in a row.
    if (pick == previous && ++repeats > kMaxRepeats) {
      while (pick == previous) pick = draw();
      repeats = 0;
    }
    generator->sequence_.push_back(sounds[pick]);
    previous = pick;
  }
  return generator;
}

Sound zaldIndexGenerator::get() {
  if (sequence_.empty()) return Sound::kNone;
  if (cursor_ == sequence_.size()) cursor_ = 0;
  return sequence_[cursor_++];
}

}  // namespace common
