/*
 * Builds a bullet's behaviour from its recipe number and the record's stat, as a tree of states.
 * create calls build, which picks one function to fill the root package; chain puts states in
 * sequence, and nest puts a sequence inside a state that runs along with it. Pooled bullets keep
 * their tree, so arm writes what changes from shot to shot into the blackboard at each firing. A
 * recipe whose states read the shot needs a case in both build and arm, and one in startsHarmless
 * if its body must begin switched off.
 */
#include "player/bullets/recipes.h"

#include "behaviour/common_packages.h"
#include "behaviour/common_states.h"
#include "framework/json.h"
#include "framework/random.h"
#include "platform/director.h"
#include "player/bullets/bullet_states.h"
#include "player/bullets/skill_states.h"
#include "player/bullets/thrown_states.h"
#include "tables/setting.h"

namespace AI::BulletEngine {
namespace {

using namespace CommonState;
using CommonPackage::B2DistanceCheck;
using CommonPackage::TimeCheck;
using FSM::Package;
using FSM::State;
using zald::ani::kAttack;
using zald::ani::kDying;
using zald::ani::kIdle;
using zald::ani::kWakeup;

constexpr float kDefaultSpeed = 10;
constexpr float kDefaultDistance = 800;

// Starts the package with the first state, and leads each state to the next.
void chain(Package& package, std::initializer_list<State*> states) {
  // Given A, B and C, the package starts in A, A leads to B and B to C. C gets no transition here.
  State* previous = nullptr;
  for (State* state : states) {
    package.addState(state, !previous);
    if (previous) previous->addNormalTransition(state->index());
    previous = state;
  }
}

// The package, with a chain of states inside.
Package* nest(Package* package, std::initializer_list<State*> states) {
  chain(*package, states);
  return package;
}

// The body goes on as the attack animation starts, and the outer state leaves when the animation
// is over.
State* attackOnce() { return nest(new AnimationEndCheck(kAttack), {new startAttackAreaState}); }

// A window 1.5 times the base height turns the default speed of 50 into 75.
void fallThen(Package& root, const Json& stat, State* explosion) {
  constexpr float kDefaultFallSpeed = 50;
  const float speed = stat["spd"].asFloat(kDefaultFallSpeed);
  // A taller screen is a longer fall, in the same time.
  const float heightFactor = director().getWinSize().height / common::Setting::baseHeight;
  chain(root, {new SetupViewnodePosAndAddShadowEffectState, new ViewNodeFallingState(speed * heightFactor),
               explosion, new Destroy});
}

Arc readArc(const Json& stat, float timeToPeak) {
  constexpr float kDefaultPeak = 50;
  return {stat["startY"].asFloat(), stat["maxY"].asFloat(kDefaultPeak), timeToPeak};
}

// The body slides along the ground, so walls turn it aside.
void lobThen(Package& root, const Json& stat, State* landing) {
  constexpr float kTimeToPeak = 0.5f;
  // Move runs inside the arc, so the slide ends when the arc does and the landing follows.
  chain(root,
        {nest(new MoveY_LikelyParabolaState(readArc(stat, kTimeToPeak)), {new Move}), landing, new Destroy});
}

// A flight that ends after its distance, or when the bullet is told to die.
void flyThen(Package& root, float distance, std::initializer_list<State*> flight, State* end) {
  // The flight runs inside the distance check, so the limit and DIE hold in whichever of its
  // states is current.
  State* flying = nest(new B2DistanceCheck(distance), flight);
  chain(root, {flying, end});
  // Added after chain, because `end` has no index in the package before that.
  flying->addEventTransition(end->index(), Message::DIE);
}

State* spin() { return nest(new RotateView(kAttack), {new Move}); }

// Has no transition for DIE, so a hit does not stop it; the distance does.
State* flyThroughEverything(float distance) {
  return nest(new AnimationLoop(kAttack), {nest(new B2DistanceCheck(distance), {new Move}), new Destroy});
}

// Until their attack starts, or for good where an explosion does the harm.
bool startsHarmless(Recipe recipe) {
  using enum Recipe;
  // create switches activateOnEnter off for these. The warning and effect recipes get their body
  // back from startAttackAreaState; the falls and kLobToPoint have no such state, so theirs is not
  // switched on.
  switch (recipe) {
    case kWarnAndAttack:
    case kEffectAndAttack:
    case kWarnAndAttackRepeat:
    case kWarnAndQuake:
    case kFall:
    case kFallAndShake:
    case kLobToPoint: return true;
    default: return false;
  }
}

}  // namespace

// Attacks in one place

void Type01::createDestroyWhenAnimationEnd(Package& root) {
  chain(root, {new AnimationEndCheck(kAttack), new Destroy});
}

// A single state with no way out: the bullet lasts until it is ended from outside.
void Type01::createAnimationLoop(Package& root) { chain(root, {new AnimationLoop(kAttack)}); }

void Type01::createWithTimeLimit(Package& root, float seconds) {
  chain(root, {new TimeCheck(seconds), new Destroy});
}

void Type01::create_Idle_Attack_And_Destroy(Package& root) {
  chain(root, {new AnimationEndCheck(kIdle), attackOnce(), new Destroy});
}

void Type01::create_Idle_Attack_And_DestroyWithDyingAnimation(Package& root) {
  // The shake sits inside the state that switches the body on, so both come as the attack begins.
  // The last state of the chain switches the body off before its dying animation.
  State* quake = nest(new startAttackAreaState, {new CameraShakeOnce_forBulletAI});
  chain(root, {new AnimationEndCheck(kIdle), nest(new AnimationEndCheck(kAttack), {quake}),
               new BulletDestroyWithAnimation});
}

void Type01::create_Idle_AttackRepeat_And_Destroy(Package& root, int repeat) {
  // These numbers follow the order of the addState calls below and must change with them.
  enum Child { kStrike, kCheck, kDestroy };

  auto* attack = new startAttackAreaState;
  attack->addState(new AnimationEndCheck(kAttack), true)->addNormalTransition(kCheck);
  auto* check = attack->addState(new OnEnterCheckState(repeat));
  attack->addState(new Destroy);
  // OnEnterCheckState leaves by transition 0 to go on and by 1 to stop, so the order of these two
  // lines matters. With a repeat of 3 the count goes 1, 2, 3, which gives three strikes; a repeat
  // of 0 or 1 gives one.
  check->addNormalTransition(kStrike);
  check->addNormalTransition(kDestroy);
  chain(root, {new AnimationEndCheck(kIdle), attack});
}

// Nothing in this chain switches the body off after the attack, so it can still hurt during the
// dying animation.
void Type01::create_holdPosition_EffectPlayOnBottom_Attack_Destroy(Package& root, EffectId effect) {
  chain(root, {new EffectPlayAndEndCheck(effect), new AnimationEndCheck(kWakeup), attackOnce(),
               new AnimationEndCheck(kDying), new Destroy});
}

void Type01::createFollowGenerator(Package& root) { chain(root, {new followGenerator, new Destroy}); }

// Things that fall or are thrown

void Type01::create_holdPosition_ViewMoveY_Explosion_Destroy(Package& root, const Json& stat) {
  fallThen(root, stat, new ExplosionState);
}

void Type01::create_holdPosition_ViewMoveY_Explosion_CameraShake_Destroy(Package& root, const Json& stat) {
  fallThen(root, stat, new ExplosionAndCameraShakeState);
}

void Type01::create_MoveToTargetPositionLikelyParabola(Package& root, const Json& stat) {
  // Here the record's spd is the time to the peak of the arc, not a speed.
  chain(root, {new MovePosition_LikelyParabolaState(readArc(stat, stat["spd"].asFloat())),
               new ExplosionState(stat["projectileIdx"].asInt()), new Destroy});
}

void Type01::create_MoveToTargetPositionLikelyParabola_SummonMonster(Package& root, const Json& stat) {
  lobThen(root, stat, new SummonState(stat["summon"].asInts()));
}

void Type01::create_MoveToTargetPositionLikelyParabola_ContactWall(Package& root, const Json& stat) {
  lobThen(root, stat, new ExplosionState2);
}

// Straight flights

void Type01::createMoveToDirection(Package& root, float distance) {
  chain(root, {flyThroughEverything(distance)});
}

// Takes no distance from the record: the limit is kDefaultDistance. The wake-up animation plays
// inside the distance check.
void Type01::createWakeupAndMoveToDirection(Package& root) {
  flyThen(root, kDefaultDistance, {new AnimationEndCheck(kWakeup), new Move}, new BulletDestroyWithAnimation);
}

void Type01::create_MoveToDirectionWithLoopani_DestroyWithAni(Package& root, float distance) {
  flyThen(root, distance, {nest(new AnimationLoop(kAttack), {new Move})}, new BulletDestroyWithAnimation);
}

void Type01::create_MoveToDirectionWithRotateView(Package& root, float distance) {
  flyThen(root, distance, {spin()}, new Destroy);
}

void Type01::create_MoveToDirectionWithRotateView_DestroyWithAni(Package& root, float distance) {
  flyThen(root, distance, {spin()}, new BulletDestroyWithAnimation);
}

void Type01::create_WakeUp_MoveToDirectionWithRotateView_DestroyWithAni(Package& root, float distance) {
  flyThen(root, distance, {new AnimationEndCheck(kWakeup), spin()}, new BulletDestroyWithAnimation);
}

void Type01::createMoveToDirectionWithRaycast(Package& root, const Filter& filter, float distance) {
  enum Child { kFly, kRest, kDestroy };
  constexpr float kRestSeconds = 0.3f;

  auto* flight = new B2DistanceCheck(distance);
  auto* fly = flight->addState(new MoveWithRaycast(filter), true);
  auto* rest = flight->addState(new State);
  flight->addState(new Destroy);
  // The end of the ray flight leads to 0.3 seconds of rest and then to Destroy, while DIE goes
  // straight there. The second Destroy, outside `flight`, serves the distance limit, as these
  // transitions lead to states of the same package.
  fly->addNormalTransition(kRest);
  fly->addEventTransition(kDestroy, Message::DIE);
  rest->addTimerTransition(kDestroy, kRestSeconds);
  chain(root, {nest(new AnimationLoop(kAttack), {flight, new Destroy})});
}

void Type01::createMoveToDirectionAndReflectWithRaycast(Package& root, const Filter& filter, float speed,
                                                        float distance) {
  // Speed and distance are fixed when the state is made, which leaves arm just the direction to
  // supply.
  State* fly = new MoveAndReflectWithRaycast(filter, speed, distance);
  State* destroy = new Destroy;
  chain(root, {nest(new AnimationLoop(kAttack), {fly, destroy})});
  fly->addEventTransition(destroy->index(), Message::DIE);
}

void Type01::create_MeditatorExBullet04(Type01& engine, const Json& stat) {
  constexpr float kDefaultHomingSeconds = 10;
  constexpr float kDefaultLifeSeconds = 800;
  // Put in once, when the engine is built. arm has no case for this recipe, so it does not renew
  // them for a pooled bullet.
  engine.blackboard().addValue(Key::kSpd, stat["spd"].asFloat(kDefaultSpeed));
  engine.blackboard().addValue(Key::kTraceTimeLimit, stat["tracetimelimit"].asFloat(kDefaultHomingSeconds));

  State* homing =
      nest(new Package, {nest(new AnimationLoop(kAttack), {new MoveToPlayer_WithTraceTimeLimit})});
  State* burst = new BulletDestroyWithAnimation;
  chain(engine.root(), {new AnimationEndCheck(kIdle), nest(new startAttackAreaState, {homing, burst})});
  // The time limit and DIE sit on the outer package, so they hold throughout the homing. Both lead
  // to the burst, which lies within startAttackAreaState and switches the body off itself.
  homing->addTimerTransition(burst->index(), stat["timelimit"].asFloat(kDefaultLifeSeconds));
  homing->addEventTransition(burst->index(), Message::DIE);
}

// The hero's skills and sub-weapons

void Type01::create_FistSkillBullet(Package& root, int projectile, int fireLimit) {
  chain(root,
        {new RapierAndFistSkillBulletState({.projectile = projectile, .fireLimit = fireLimit}), new Destroy});
}

// The fist skill's tree with the limit set to 3; the record's fireLimit is not read for it.
void Type01::create_RapierSkillBullet(Package& root, int projectile) {
  constexpr int kThrusts = 3;
  create_FistSkillBullet(root, projectile, kThrusts);
}

void Type01::create_ThrowingKnifeBullet(Package& root, int projectile, int fireLimit) {
  State* volley = new RapierAndFistSkillBulletState({.projectile = projectile,
                                                     .fireLimit = fireLimit,
                                                     .spacing = 7,
                                                     .tag = gameNodeTag::PLAYER_BULLET,
                                                     .layer = common::playLayerIdx::kPlay});
  // followGenerator has no sibling to go to. If the generator dies, the volley goes on from the
  // last place and ends in its own Destroy.
  chain(root, {nest(new followGenerator, {volley, new Destroy})});
}

void Type01::create_WandOfPower_SkillBullet(Package& root, float distance) {
  // There are two ways to end: the inner Destroy after the distance, and the outer one when
  // WandOfPowerBulletState itself leaves.
  chain(root, {nest(new WandOfPowerBulletState, {flyThroughEverything(distance)}), new Destroy});
}

void Type01::create_ScrollOfThunderBullet(Package& root) {
  chain(root, {new ScrollOfThunderBulletState, new Destroy});
}

void Type01::create_OrbOfChaserPackageBullet(Type01& engine, const Json& stat) {
  constexpr float kLongestFlight = 0.5f;
  engine.blackboard().addValue(Key::kCategoryBit, FilterBit::kStopsFlyers | FilterBit::kMapObject);

  State* fly = nest(new MoveWithRaycast2, {new AnimationLoop(kAttack)});
  State* live = nest(new OrbOfChaserPackage_LivePhase, {fly});
  State* attack =
      nest(new OrbOfChaserPackage_AttackPhase(stat["fireLimit"].asInt(1), stat["coolDown"].asFloat(1)),
           {new Player::SlowDownAndStopPackage});
  chain(engine.root(), {live, attack, nest(new OrbOfChaserPackage_DeadPhase, {new Destroy})});
  // The flight has no sibling, so its end is passed out of `live`, which chain has linked to
  // `attack`. The timer leads to the same place after 0.5 seconds.
  fly->addNormalTransition(FSM::kLeave);
  live->addTimerTransition(attack->index(), kLongestFlight);
}

void Type01::create_OrbOfChaserBullet(Package& root) {
  constexpr float kLifeSeconds = 0.1f;
  State* seek = new OrbOfChaser_AttackProcessor;
  State* destroy = new Destroy;
  chain(root, {seek, destroy});
  seek->addTimerTransition(destroy->index(), kLifeSeconds);
}

bool Type01::build(Type01& engine, Recipe recipe, const Json& stat, const Filter& filter) {
  Package& root = engine.root();
  // A missing distance counts as 800. kWandOfPower reads the field again without this default.
  const float distance = stat["distance"].asFloat(kDefaultDistance);
  const int projectile = stat["projectile"].asInt();

  using enum Recipe;
  switch (recipe) {
    case kRapierSkill: create_RapierSkillBullet(root, projectile); break;
    case kFistSkill: create_FistSkillBullet(root, projectile, stat["fireLimit"].asInt()); break;
    case kThrowingKnife: create_ThrowingKnifeBullet(root, projectile, stat["fireLimit"].asInt()); break;
    case kWandOfPower: create_WandOfPower_SkillBullet(root, stat["distance"].asFloat()); break;
    case kScrollOfThunder: create_ScrollOfThunderBullet(root); break;
    case kOrbOfChaser: create_OrbOfChaserPackageBullet(engine, stat); break;
    case kOrbOfChaserShot: create_OrbOfChaserBullet(root); break;
    case kHoming: create_MeditatorExBullet04(engine, stat); break;

    case kAttackOnce: createDestroyWhenAnimationEnd(root); break;
    case kAttackLoop: createAnimationLoop(root); break;
    case kOneSecond: createWithTimeLimit(root, 1); break;
    case kWarnAndAttack: create_Idle_Attack_And_Destroy(root); break;
    case kWarnAndQuake: create_Idle_Attack_And_DestroyWithDyingAnimation(root); break;
    case kWarnAndAttackRepeat: create_Idle_AttackRepeat_And_Destroy(root, stat["repeat"].asInt(1)); break;
    case kEffectAndAttack:
      create_holdPosition_EffectPlayOnBottom_Attack_Destroy(
          root, stat.has("effect") ? stat["effect"].asEnum<EffectId>() : EffectId::kStrikeWarning);
      break;

    case kFall: create_holdPosition_ViewMoveY_Explosion_Destroy(root, stat); break;
    case kFallAndShake: create_holdPosition_ViewMoveY_Explosion_CameraShake_Destroy(root, stat); break;
    case kLobToPoint: create_MoveToTargetPositionLikelyParabola(root, stat); break;
    case kLobAndSummon: create_MoveToTargetPositionLikelyParabola_SummonMonster(root, stat); break;
    case kLobAndExplode: create_MoveToTargetPositionLikelyParabola_ContactWall(root, stat); break;

    case kFollowGenerator: createFollowGenerator(root); break;

    case kFly: createMoveToDirection(root, distance); break;
    case kRayFly: createMoveToDirectionWithRaycast(root, filter, distance); break;
    case kRayBounce:
      createMoveToDirectionAndReflectWithRaycast(root, filter, stat["spd"].asFloat(kDefaultSpeed), distance);
      break;
    case kWakeAndFly: createWakeupAndMoveToDirection(root); break;
    case kFlyAndBurst: create_MoveToDirectionWithLoopani_DestroyWithAni(root, distance); break;
    case kSpin: create_MoveToDirectionWithRotateView(root, distance); break;
    case kSpinAndBurst: create_MoveToDirectionWithRotateView_DestroyWithAni(root, distance); break;
    case kWakeSpinAndBurst: create_WakeUp_MoveToDirectionWithRotateView_DestroyWithAni(root, distance); break;

    default: return false;
  }
  return true;
}

std::unique_ptr<Type01> Type01::create(Bullet& bullet, Recipe recipe, const Json& stat,
                                       const Filter& filter) {
  // The recipe number becomes the engine's id, by which createWithInfo finds the engine and arm
  // picks its case.
  auto engine = std::make_unique<Type01>(&bullet, static_cast<int>(recipe));
  if (!build(*engine, recipe, stat, filter)) return nullptr;
  // The flag belongs to the bullet, so one harmless recipe among several behaviours holds back the
  // body they share.
  if (startsHarmless(recipe)) bullet.activateOnEnter = false;
  return engine;
}

void Type01::arm(const Shot& shot, Vec2 offset, const Json& stat) {
  zald::ValueContainer& values = blackboard();
  // The direction loses its length here: (3, 4) with a spd of 10 gives a velocity of (6, 8).
  const Vec2 direction = shot.direction.normalized();
  const Vec2 velocity = direction * stat["spd"].asFloat(kDefaultSpeed);

  using enum Recipe;
  switch (Recipe{getId()}) {
    case kRapierSkill:
    case kFistSkill:
    case kThrowingKnife:
    case kFollowGenerator:
      // Needed at each firing, as followGenerator erases the generator and the offset when it
      // exits.
      values.replace(Key::kGenerator, shot.generator);
      values.replace(Key::kOffsetToParent, offset);
      values.replace(Key::kMoveDir, direction);
      break;
    case kWandOfPower:
      values.replace(Key::kGenerator, shot.generator);
      values.replace(Key::kMoveSpeed, toB2(velocity));
      break;
    // A pooled bullet still holds its last count. With a limit of 3 it would go from 3 to 4 and
    // stop after a single strike.
    case kWarnAndAttackRepeat: values.replace(Key::kCount, 0); break;
    case kLobToPoint:
      values.replace(Key::kMoveDir, direction);
      values.replace(Key::kMoveDistance, shot.distance);
      break;
    case kLobAndExplode: {
      const float speed = common::FreshRandom().nextFloat(stat["spdMin"].asFloat(), stat["spdMax"].asFloat());
      values.replace(Key::kMoveSpeed, toB2(direction * speed));
      break;
    }
    case kLobAndSummon:
    // spd is read without the default of 10 that `velocity` has.
    case kWakeAndFly: values.replace(Key::kMoveSpeed, toB2(direction * stat["spd"].asFloat())); break;
    // Stored without toB2, unlike the other recipes that use kMoveSpeed, so a state that reads
    // this key cannot simply be moved from one recipe to another.
    case kRayFly: values.replace(Key::kMoveSpeed, velocity); break;
    case kRayBounce: values.replace(Key::kMoveDir, direction); break;
    case kOrbOfChaser:
    case kFly:
    case kFlyAndBurst:
    case kSpin:
    case kSpinAndBurst:
    case kWakeSpinAndBurst: values.replace(Key::kMoveSpeed, toB2(velocity)); break;
    default: break;
  }
}

}  // namespace AI::BulletEngine
