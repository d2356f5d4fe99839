/*
 * Plays the charge's two animations in turn and then strikes. If no effect could be made the
 * strike comes without delay, and onExit() ends a charge that is still held.
 */
#include "enemies/lightning_strike.h"

namespace AI {

Steps LightningStrike::steps() {
  charge_.hold(attachEffect(EffectId::kBoltCharge, chargeOffset_));
  if (charge_) {
    co_await animation(*charge_.get(), ani::kWakeup);
    co_await animation(*charge_.get(), ani::kIdle);
  }
  if (!target()) co_return;
  strikeAt(Projectile::kLightning, target()->getPosition());
  playFX(Sound::fx_EnemyFire_01);
}

void LightningStrike::onExit() {
  SteppedPackage::onExit();
  if (charge_) charge_.get()->stopAni();
  charge_.end();
}

}  // namespace AI
