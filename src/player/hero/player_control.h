#pragma once

#include "player/hero/hero_state.h"

namespace AI::Player {

// The hero in the player's hands. The skill key works whatever else he is doing here.
class controller : public HeroPackage {
 public:
  controller();

  void update(float dt) override;
};

}  // namespace AI::Player
