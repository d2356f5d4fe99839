#include "enemies/fly.h"

#include "enemies/flier.h"

namespace AI::Actor {
namespace {

constexpr Flight kEasy{.weaveAngle = 30, .dash = {0.3f, 0.6f}, .hover = {0.7f, 1.1f}};
constexpr Flight kNormal{.weaveAngle = 40, .dash = {0.3f, 0.6f}, .hover = {0.5f, 0.9f}};

}  // namespace

FSM::EnginePtr fly::create(Monster& owner) { return build(owner, &fly::setup, byDifficulty(kEasy, kNormal)); }

void fly::setup(const Flight& flight) {
  setMoveType(MoveType::kFlying);
  root().addState(new FlierPhase(flight), true)->addPlainChase();
}

}  // namespace AI::Actor
