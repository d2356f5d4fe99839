#pragma once

#include <array>

#include "bosses/meditator/both_stages.h"

// Each attack has a Tuning, which depends on the difficulty and the rage, and a Form, which depends on the
// rage alone.
namespace AI::Actor::NS_MeditatorEx {

// A stream of bombs lobbed at the hero, then rings of them all around.
class Attack1Phase : public Meditators::Spell {
 public:
  struct Tuning {
    float interval;
    int shotCount;
  };
  struct Form {
    int rings;
    ani::eIdx ready, end;
  };

  Attack1Phase(const Tuning& tuning, const Form& form)
      : Spell(Stance::kCreeping), tuning_(tuning), form_(form) {}

 private:
  Steps steps() override;
  void lobRing() const;

  Tuning tuning_;
  Form form_;
};

// Pairs of bolts spread like wings and fly at the hero; then spikes rise under him.
class Attack2Phase : public Meditators::Spell {
 public:
  struct Tuning {
    int projectileIdx;
    float interval;
    int pairCount;
    float pause;
    float strikeInterval;
    int strikeCount;
  };
  struct Form {
    ani::eIdx ready, strike, end;
  };

  Attack2Phase(const Tuning& tuning, const Form& form)
      : Spell(Stance::kStill), tuning_(tuning), form_(form) {}

 private:
  Steps steps() override;
  void fireFromWing(Vec2 fan, float degrees) const;

  Tuning tuning_;
  Form form_;
};

// Three orbs gather, and each sweeps a full turn of shots while the boss dashes at the hero.
class Attack3Phase : public SequencePhase {
 public:
  struct Tuning {
    float readySpeedRate;
    float readyTime;
    int projectileIdx;
    int shotCount;
    float interval;
  };
  struct Form {
    ani::eIdx ready, idle, action, end;
  };
  using Orbs = std::array<zald::EffectHandle, 3>;

  Attack3Phase(const Tuning& tuning, const Form& form);

  void onEnter() override;
  void onExit() override;

 private:
  Orbs atk3Effs_;
};

// Wisps appear in a ring around the hero, an opposite pair at a time, and close in on him.
class Attack4Phase : public Meditators::Spell {
 public:
  struct Tuning {
    int projectileIdx;
    float interval;
    int pairCount;
  };
  struct Form {
    float wavePause;
    int waves;
    ani::eIdx ready, end;
  };

  Attack4Phase(const Tuning& tuning, const Form& form)
      : Spell(Stance::kStill), tuning_(tuning), form_(form) {}

 private:
  Steps steps() override;
  Steps placeRing(Vec2 center, Vec2 firstSpoke);

  Tuning tuning_;
  Form form_;
};

}  // namespace AI::Actor::NS_MeditatorEx
