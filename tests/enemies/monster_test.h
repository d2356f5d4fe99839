#pragma once

#include <gmock/gmock.h>

#include "player/bullets/bullet.h"
#include "support/monster_arena.h"
#include "support/test_input.h"

namespace test {

// The records that these tests use.
namespace MonsterIdx {
enum : int {
  kGunship = 100,
  kSoldier = 101,
  kCaptain = 102,
  kMagician = 103,
  kScoutShip = 104,
  kGuard = 200,
  kCrystalGolem = 300,
  kCubeGolem = 303,
  kHand = 501,
  kFly = 601,
  kRedFly = 602,
  kFlyBomb = 603,
  kZombie = 901,
  kShopMaster = 1101,
  kDeadEye = 1201,
  kEvilEye = 1203,
  kLabChief = 2001,
  kLabAssistant = 2011,
};
}  // namespace MonsterIdx

// A timed step may take this much longer than its time, for the updates that start and end it.
inline constexpr float kSlack = 3.5f * kTick;

struct MonsterTest : testing::Test, MonsterArena {
  ~MonsterTest() override {
    common::monsterInfoTable::clear();
    common::monsterStatInfoTable::clear();
  }

  // These may be changed by a test, before it meets the monster.
  static common::monsterInfo& record(int idx) {
    return const_cast<common::monsterInfo&>(*common::monsterInfoTable::get(idx));
  }
  static common::monsterStatInfo& stat(int idx) {
    return const_cast<common::monsterStatInfo&>(*record(idx).getStat(zald::DIFFICULTY_NORMAL));
  }

  // Guide points numbered from 0, and chains of them.
  static Arena withGuides(const std::vector<Vec2>& points, const std::string& chains) {
    Arena room{.guideChains = chains};
    for (const Vec2 point : points) room.info.push_back(guidePoint(room.info.size(), point));
    return room;
  }

  bool plays(zald::ani::eIdx id) const { return monster().isRunAni(id); }
  float secondsUntilItPlays(zald::ani::eIdx id) {
    return secondsUntil([this, id] { return plays(id); });
  }
  float speedRate() const { return monster().moveSpeed / monster().baseMoveSpeed; }
  bool isAt(Vec2 place) const { return inRoom(monster()).distance(place) < 5; }
  void putHeroAt(Vec2 fromMonster) const { moveHeroTo(inRoom(monster()) + fromMonster); }
  static bool isRoomCleared() { return zone().getEngine(0)->blackboard()[Key::kZoneClear].getBoolValue(); }
};

}  // namespace test
