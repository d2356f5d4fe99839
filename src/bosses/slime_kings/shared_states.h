#pragma once

#include "bosses/boss_states.h"
#include "enemies/keeps_shape.h"

// What the two slime kings share.
namespace AI::SlimeKing {

using ShapeAction = KeepsShape<BossAction>;
using TimedShapeAction = KeepsShape<TimedBossAction>;

// A wind-up: the king grows evenly wider and flatter, and springs back as he leaves.
class SquashState : public TimedShapeAction {
 public:
  // With kNone for a pose, what is playing goes on.
  SquashState(float seconds, Vec2 squash, ani::eIdx pose) : seconds_(seconds), squash_(squash), pose_(pose) {}

 private:
  Steps steps() override;

  float seconds_;
  Vec2 squash_;
  ani::eIdx pose_;
};

// Plays an animation once on entering.
class PoseState : public MonsterPackage {
 public:
  explicit PoseState(ani::eIdx pose) : pose_(pose) {}

  void onEnter() override;

 private:
  ani::eIdx pose_;
};

// Both kings nod off once and sleep on until the hero is seen or strikes; whoever strikes, the hero gets the
// blame. A sighting that names nobody wakes a king all the same, with no target. The creator adds the
// transitions that wake him.
class SleepPhase : public MonsterPackage {
 public:
  void onEnter() override;
  void onEvent(const FSM::Event& event) override;
};
// Hangs a bubble on the king, with a sound. Null when the effect is unknown.
zald::Effect* exclaim(Node& king, EffectId bubble, Vec2 position);

}  // namespace AI::SlimeKing
