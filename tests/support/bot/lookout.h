#pragma once

#include <map>
#include <vector>

#include "support/bot/floor_plan.h"

class Bullet;
class Enemy;

namespace zald {
class Object;
}

namespace test {

// Something to keep away from, and where it is going.
struct Hazard {
  enum class Kind {
    kMoving,
    kTrap,
    kTimedTrap,
    kUnwanted,  // Harmless, but not to be picked up or opened in passing.
    kExit,
  };

  // The enemy, for his touch.
  const zaldB2Node* node;
  Kind kind;
  Area area;
  Vec2 velocity;
  // The seconds until it starts to hurt.
  float from = 0;
};

// What is to be seen in the hero's room. Speeds and the rhythm of traps are learnt by watching.
class Lookout {
 public:
  // True when the floor plan has changed. One who `bargesIn` takes no chest or locked door for an obstacle.
  bool look(float now, bool bargesIn);

  const FloorPlan& floor() const { return *floor_; }
  // Every living node with a body but the hero and his shots. All these hold until the next tick.
  const std::vector<zaldB2Node*>& things() const { return things_; }
  // Those that can be hurt just now.
  const std::vector<Enemy*>& enemies() const { return enemies_; }
  const std::vector<Hazard>& hazards() const { return hazards_; }

  void shun(const zaldB2Node& node, const Area& area) {
    hazards_.push_back({&node, Hazard::Kind::kUnwanted, area});
  }

 private:
  void watchBullet(Bullet& bullet);
  void watchObject(const zald::Object& object);
  Vec2 velocityOf(const zaldB2Node& node);

  float now_ = 0;
  float sinceLastLook_ = 0;
  std::optional<FloorPlan> floor_;
  std::vector<zaldB2Node*> things_;
  std::vector<Enemy*> enemies_;
  std::vector<Hazard> hazards_;
  std::map<const zaldB2Node*, Vec2> positions_;
  std::map<const zaldB2Node*, Vec2> lastPositions_;
  std::map<const zaldB2Node*, float> retractedAt_;
};

}  // namespace test
