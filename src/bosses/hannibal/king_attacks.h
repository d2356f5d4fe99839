#pragma once

#include "bosses/hannibal/family.h"

// The three attacks of the hannibal king. Each function builds the phase that holds one.
namespace AI::NS_HANNIBAL_KING {

// The poses of an attack that he casts where he stands.
struct Gestures {
  ani::eIdx ready;
  ani::eIdx hold;
  ani::eIdx end;
};

// How he carries himself: calmly, or in a rage.
struct Manner {
  ani::eIdx idle;
  Gestures ground;
  Gestures pincer;
  float readyWait;
  float restTime;
};

struct GroundAttack {
  int pillarsPerRing;
  int rings;
};

struct PincerAttack {
  int projectile;
  int pairs;
};

struct TeleportAttack {
  int aimedProjectile;
  int aimedShots;
  int fanProjectile;
  float fanDelay;
  Hannibals::Volleys volleys;
  std::optional<float> restTime;
};

// What one set of attacks is made of: a calm set, or the set of his rage.
struct AttackSet {
  float minPatternWait;
  float maxPatternWait;
  GroundAttack ground;
  PincerAttack pincer;
  TeleportAttack teleport;
};

// Rings of fire that spread from him, each twisted against the last.
FSM::State* groundPhase(const Manner& manner, const GroundAttack& attack);
// Pairs of fangs that form on a circle round the hero and close on him.
FSM::State* pincerPhase(const Manner& manner, const PincerAttack& attack);
// He appears beside the hero again and again with a shot, and a last time with three fans.
FSM::State* teleportPhase(const Manner& manner, const TeleportAttack& attack);

}  // namespace AI::NS_HANNIBAL_KING
