#pragma once

#include "player/hero/hero_state.h"

namespace AI::Player {

// The hero in a script's hands: he stands still or does as it commands, and the keys do nothing.
// A bubble over his head says so, unless the message that holds him carries false.
class HoldPhase : public HeroPackage {
 public:
  HoldPhase();

  void onEnter() override;
  void onEvent(const FSM::Event& event) override;
  void onExit() override;

 private:
  void showBubble(bool show);
};

}  // namespace AI::Player
