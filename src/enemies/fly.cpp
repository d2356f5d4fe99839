/*
 * Sets up a fly as one flight phase that never ends, with sleep, chase and knock-back inside it.
 * Since the phase is the parent of all three, the dashing and curving go on through each of them.
 */
#include "enemies/fly.h"

#include "enemies/flier.h"

namespace AI::Actor {
namespace {

using MainPhase = FlierPhase;
using SleepState = FlierSleep;
using MovePhase = FlierMove;

}  // namespace

FSM::EnginePtr fly::create(Monster& owner) {
  return buildForDifficulty(owner, &fly::setup_forEasy, &fly::setup_forNormal);
}

void fly::setup_forEasy() { setup(30, 0.7f, 1.1f, 0.3f, 0.6f); }
void fly::setup_forNormal() { setup(40, 0.5f, 0.9f, 0.3f, 0.6f); }

// Easy curves by 30 and hovers longer, normal by 40. After a knock-back the fly returns to the
// chase, so once awake it does not sleep again.
void fly::setup(float weaveAngle, float hoverTimeMin, float hoverTimeMax, float dashTimeMin,
                float dashTimeMax) {
  enum Child { kSleep, kMove, kKnockback };

  setMoveType(MoveType::kFlying);
  const Flight flight{
      .weaveAngle = weaveAngle, .dash = {dashTimeMin, dashTimeMax}, .hover = {hoverTimeMin, hoverTimeMax}};
  auto* main = root().addState(new MainPhase(flight), true);
  auto* sleep = main->addState(new SleepState, true);
  auto* move = main->addState(chasing(new MovePhase));
  auto* knockback = main->addState(new ActorState::KnockbackState(kChaseKnockbackSpeed));

  sleep->addEventTransition(kMove, Message::TARGET_FOUND);
  move->addEventTransition(kKnockback, Message::DAMAGED);
  knockback->addNormalTransition(kMove);
}

}  // namespace AI::Actor
