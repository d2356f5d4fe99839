#include "enemies/fly.h"

#include "enemies/flier.h"

namespace AI::Actor {

FSM::EnginePtr fly::create(Monster& owner) {
  return buildForDifficulty(owner, &fly::setup_forEasy, &fly::setup_forNormal);
}

void fly::setup_forEasy() { setup(30, 0.7f, 1.1f, 0.3f, 0.6f); }
void fly::setup_forNormal() { setup(40, 0.5f, 0.9f, 0.3f, 0.6f); }

void fly::setup(float weaveAngle, float hoverTimeMin, float hoverTimeMax, float dashTimeMin,
                float dashTimeMax) {
  setMoveType(MoveType::kFlying);
  const Flight flight{
      .weaveAngle = weaveAngle, .dash = {dashTimeMin, dashTimeMax}, .hover = {hoverTimeMin, hoverTimeMax}};
  root().addState(new FlierPhase(flight), true)->addPlainChase();
}

}  // namespace AI::Actor
