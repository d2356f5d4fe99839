#pragma once

#include "framework/effect_id.h"
#include "framework/filters.h"
#include "framework/fsm.h"

class Bullet;
class Json;
struct Shot;

namespace AI::BulletEngine {

// The numbers of a projectile record's "ai", with the members of its "stat" that each reads. A bullet runs
// all that its record lists, and the first to end it ends it for all.
enum class Recipe {
  kRapierSkill = 1022,      // Three of "projectile", side by side.
  kWandOfPower = 1041,      // "spd", "distance"; fires the weapon's skill where it hits.
  kFistSkill = 1052,        // "fireLimit" of "projectile".
  kThrowingKnife = 2001,    // The same, from a thrower who may walk on.
  kScrollOfThunder = 2041,  // Hits the whole room.
  kOrbOfChaser = 2051,      // "spd", "fireLimit", "coolDown".
  kOrbOfChaserShot = 2052,
  kHoming = 3001,  // "spd", "tracetimelimit", "timelimit".

  // These stay where they are fired.
  kAttackOnce = 40000,
  kOneSecond = 40002,
  kWarnAndAttack = 40003,
  kEffectAndAttack = 40004,      // "effect".
  kWarnAndAttackRepeat = 40005,  // "repeat".
  kFallAndShake = 40006,         // "spd".
  kFall = 40007,                 // "spd".
  kWarnAndQuake = 40008,
  kAttackLoop = 50000,

  // Arcs from "startY" over "maxY" to the ground.
  kLobToPoint = 40101,     // "spd" is the time to the top; explodes as "projectileIdx".
  kLobAndSummon = 40102,   // "spd", "summon".
  kLobAndExplode = 40103,  // "spdMin", "spdMax".

  kFollowGenerator = 60000,

  // These fly "distance" at "spd". All but the first end when a damage processor says so.
  kFly = 70000,
  kWakeAndFly = 70001,
  kRayFly = 70002,
  kRayBounce = 70003,
  kFlyAndBurst = 70004,
  kSpin = 70005,
  kSpinAndBurst = 70006,
  kWakeSpinAndBurst = 70007,
};

// One behaviour of a bullet. Its tree is built once and replayed at every firing.
class Type01 : public FSM::Engine {
 public:
  // Null for an unknown recipe.
  static std::unique_ptr<Type01> create(Bullet& bullet, Recipe recipe, const Json& stat,
                                        const Filter& filter);

  using Engine::Engine;

  // Writes what differs from firing to firing into the blackboard. `offset` leads from the shot's position
  // to the bullet's.
  void arm(const Shot& shot, Vec2 offset, const Json& stat);

 private:
  using Package = FSM::Package;

  // False for an unknown recipe.
  static bool build(Type01& engine, Recipe recipe, const Json& stat, const Filter& filter);

  // The recipes, each of which lays its tree into the root package.
  static void createDestroyWhenAnimationEnd(Package& root);
  static void createAnimationLoop(Package& root);
  static void createWithTimeLimit(Package& root, float seconds);
  static void create_Idle_Attack_And_Destroy(Package& root);
  static void create_Idle_Attack_And_DestroyWithDyingAnimation(Package& root);
  static void create_Idle_AttackRepeat_And_Destroy(Package& root, int repeat);
  static void create_holdPosition_EffectPlayOnBottom_Attack_Destroy(Package& root, EffectId effect);
  static void createFollowGenerator(Package& root);

  static void create_holdPosition_ViewMoveY_Explosion_Destroy(Package& root, const Json& stat);
  static void create_holdPosition_ViewMoveY_Explosion_CameraShake_Destroy(Package& root, const Json& stat);
  static void create_MoveToTargetPositionLikelyParabola(Package& root, const Json& stat);
  static void create_MoveToTargetPositionLikelyParabola_SummonMonster(Package& root, const Json& stat);
  static void create_MoveToTargetPositionLikelyParabola_ContactWall(Package& root, const Json& stat);

  static void createMoveToDirection(Package& root, float distance);
  static void createWakeupAndMoveToDirection(Package& root);
  static void create_MoveToDirectionWithLoopani_DestroyWithAni(Package& root, float distance);
  static void create_MoveToDirectionWithRotateView(Package& root, float distance);
  static void create_MoveToDirectionWithRotateView_DestroyWithAni(Package& root, float distance);
  static void create_WakeUp_MoveToDirectionWithRotateView_DestroyWithAni(Package& root, float distance);
  static void createMoveToDirectionWithRaycast(Package& root, const Filter& filter, float distance);
  static void createMoveToDirectionAndReflectWithRaycast(Package& root, const Filter& filter, float speed,
                                                         float distance);
  static void create_MeditatorExBullet04(Type01& engine, const Json& stat);

  static void create_FistSkillBullet(Package& root, int projectile, int fireLimit);
  static void create_RapierSkillBullet(Package& root, int projectile);
  static void create_ThrowingKnifeBullet(Package& root, int projectile, int fireLimit);
  static void create_WandOfPower_SkillBullet(Package& root, float distance);
  static void create_ScrollOfThunderBullet(Package& root);
  static void create_OrbOfChaserPackageBullet(Type01& engine, const Json& stat);
  static void create_OrbOfChaserBullet(Package& root);
};

}  // namespace AI::BulletEngine
