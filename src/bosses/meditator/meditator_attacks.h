#pragma once

#include "bosses/meditator/both_stages.h"
#include "bosses/meditator/meditator.h"

namespace AI::Actor::NS_Meditator {

// Closes in while the gem charges, then fires volleys in a fan that widens with every shot.
class Attack1Phase : public SequencePhase {
 public:
  explicit Attack1Phase(const meditator::Volleys& tuning);

  void update(float dt) override;
};

// Lobs bombs at about where the hero stands.
class Attack2Phase : public Meditators::Spell {
 public:
  explicit Attack2Phase(const meditator::Passes& tuning) : Spell(Stance::kCreeping), tuning_(tuning) {}

 private:
  Steps steps() override;

  meditator::Passes tuning_;
};

// Raises spikes under the hero.
class Attack3Phase : public Meditators::Spell {
 public:
  explicit Attack3Phase(const meditator::Passes& tuning) : Spell(Stance::kStill), tuning_(tuning) {}

 private:
  Steps steps() override;

  meditator::Passes tuning_;
};

}  // namespace AI::Actor::NS_Meditator
