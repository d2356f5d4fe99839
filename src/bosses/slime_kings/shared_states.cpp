/*
 * Carries out the wind-up, pose and sleep that the kings share, and hangs up their bubbles.
 */
#include "bosses/slime_kings/shared_states.h"

namespace AI::SlimeKing {

Steps SquashState::steps() {
  // With no wind-up the king keeps his shape, and is done on the first update.
  const float rate = seconds_ > 0 ? 1 / seconds_ : 1;
  if (pose_ != ani::kNone) owner().runAniOnce(pose_);
  for (float clock = 0; clock <= seconds_;) {
    // Grows with the share of time gone: halfway through 1.8 seconds, a squash of {0.1, 0.15}
    // makes him 0.05 wider and 0.075 flatter.
    setShape(restShape() + Vec2{squash_.x, -squash_.y} * (clock * rate));
    clock += co_await nextUpdate();
  }
}

void PoseState::onEnter() {
  owner().runAniOnce(pose_);
  Package::onEnter();
}

void SleepPhase::onEnter() {
  owner().runAniOnce(ani::kSleep);
  Package::onEnter();
}

void SleepPhase::onEvent(const FSM::Event& event) {
  noticeTarget(event);
  blameHero(event);
  Package::onEvent(event);
}

zald::Effect* exclaim(Node& king, EffectId bubble, Vec2 position) {
  zald::Effect* effect = zald::Effect::create(position, bubble);
  // The sound plays even when there is no bubble to add.
  if (effect) king.addChild(effect);
  playFX(Sound::fx_WhooshFast_03);
  return effect;
}

}  // namespace AI::SlimeKing
