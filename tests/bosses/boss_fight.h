#pragma once

#include <set>

#include <gtest/gtest.h>

#include "enemies/enemy.h"
#include "player/bullets/bullet.h"
#include "save/region_clear_results.h"
#include "support/played_game.h"

namespace test {

// A boss in an empty arena, with a hero whom nothing hurts.
class BossFight : public PlayedGame {
 public:
  // A bullet as it first appeared. The position counts from the room's corner.
  struct Fired {
    int projectile;
    Vec2 position;
    float time;
  };

  static constexpr Vec2 kBossStart{320, 300};
  static constexpr Vec2 kHeroStart{320, 200};

  using PlayedGame::PlayedGame;

  void start(int monsterIdx, zald::Difficulty difficulty = zald::DIFFICULTY_NORMAL, Arena room = {}) {
    zald::RegionClearResults::setDifficulty(difficulty);
    room.start.position = kHeroStart;
    room.objects.push_back(placed(PlacedType::kEnemy, monsterIdx, kBossStart));
    enterArena(room);
    hero().damagedSleepOn();
    boss = &first<Enemy>(gameNodeTag::ACTOR);
  }

  // Lands without contact, as the thunder scroll does.
  static void hit(Enemy& enemy, float damage = 1) {
    auto* blow = makeNode<zaldB2Node>();
    blow->setPosition(hero().getPosition());
    blow->atk = static_cast<unsigned>(std::ceil(damage));
    enemy.onDamage(blow);
  }

  // Ticks, noting the enemies' new bullets, until the condition holds; false when the time runs out first.
  bool watchUntil(const std::function<bool()>& condition, float maxSeconds = 60) {
    for (const float end = time + maxSeconds; !condition();) {
      if (time >= end) return false;
      tick();
      time += kTick;
      noteBullets();
    }
    return true;
  }
  void watch(float seconds) {
    watchUntil([] { return false; }, seconds);
  }

  std::vector<Fired> firedOf(int projectile) const {
    std::vector<Fired> some = fired;
    std::erase_if(some, [&](const Fired& shot) { return shot.projectile != projectile; });
    return some;
  }

  RefPtr<Enemy> boss;
  std::vector<Fired> fired;
  float time = 0;

 private:
  void noteBullets() {
    std::set<const Node*> present;
    for (zaldNode* node : tagged(gameNodeTag::ENEMY_BULLET)) {
      present.insert(node);
      if (auto* bullet = dynamic_cast<Bullet*>(node); bullet && !known_.contains(node))
        fired.push_back({bullet->getProjectileIdx(), inRoom(*bullet), time});
    }
    known_ = std::move(present);
  }

  std::set<const Node*> known_;
};

}  // namespace test
