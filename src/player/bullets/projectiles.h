#pragma once

// The projectile records that the code knows by number; weapons name theirs in their item records.
// A pooled bullet keeps the filter of its first firing, so fire each with the filter of its group.
namespace Projectile {

enum : int {
  // Filters::kEnemyBulletStoppedByWalls, a Shot's default. A "slow" and a "fast" one are the same attack on
  // easy and on normal.
  kGolemCube = 2,
  kCrystalShard = 5,  // Turns to the shot's angle.
  kEmber = 6,         // Grows in place before it flies.
  kSlowShot = 10,
  kFastShot = 11,
  kSlowSaw = 23,
  kFastSaw = 24,
  kSlowComet = 25,
  kFastComet = 27,
  kSlowFang = 26,  // Grows in place before it flies.
  kFastFang = 28,
  kSlowBolt = 42,
  kFastBolt = 43,
  kSlowWisp = 44,  // Needs no direction: it homes on the hero.
  kFastWisp = 45,

  // Filters::kEnemyBullet.
  kGuardBlades = 3,  // Follows its generator until either is dead.
  kLightning = 4,    // These three strike where they are placed, after a warning.
  kFirePillar = 7,
  kVoidSpikes = 34,
  kLob = 12,  // These two land at the shot's distance and explode.
  kHighLob = 13,
  kSmallExplosion = 21,
  kBigExplosion = 22,  // Also what spore bombs and cannonballs end in.
  kHeavyCannonball = 5001,
  kLightCannonball = 5002,

  // Filters::kSpecialShot.
  kStarSeed = 31,  // These two hatch a monster where they land.
  kSlimeEgg = 32,
  kSporeBomb = 33,

  // Fired by the hero's bullets.
  kOrbZap = 2052,
};

}  // namespace Projectile
