#pragma once

#include "player/hero/hero_state.h"

namespace AI::Player {

// Walks the hero along the room's guide chain whose number it is entered with, and leaves him standing
// at its end. A chain that the room does not have is an empty walk.
class followChainGuide : public HeroPackage {
 public:
  followChainGuide();

  void onEnter() override;
  void update(float dt) override;
};

}  // namespace AI::Player
