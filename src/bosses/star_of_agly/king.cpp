/*
 * Builds separate engines for moving and for fighting. The moving one goes along diagonals and
 * turns at obstacles, either at once or after the hero is found. The fighting one alternates
 * between a rest, which waits for space in the room, and a summon, which throws two seeds.
 * LivePhase sits above both and watches his health. When he rages it writes a new delay and limit
 * to the blackboard, where the rest reads them, so neither state has to know about the rage.
 */
#include "bosses/star_of_agly/king.h"

#include "bosses/ray_bounce.h"
#include "bosses/star_of_agly/star_states.h"
#include "framework/random.h"
#include "level/zone.h"

namespace AI::Actor {
namespace NS_StarOfAglyKing {
namespace {

using common::FreshRandom;

// Sets off along a diagonal, and bounces off walls and other flyers.
class MovePhase : public MonsterPackage {
  // An obstacle must collide with flyers and also be a flyer or something that stops them; either
  // half alone is not enough.
  static bool isObstacle(const Filter& filter) {
    using namespace FilterBit;
    return (filter.mask & kFlyer) && (filter.category & (kStopsFlyers | kFlyer));
  }

  void onEnter() override {
    owner().runAniRepeat(ani::kIdle);
    // Quarter turns added to 45 degrees always end on a diagonal: a draw of 2 gives 225.
    heading_ = turned({0, 1}, 45 + 90 * FreshRandom().nextInt(0, 3));
  }

  void update(float dt) override {
    // With no bounce ahead the old heading stays.
    heading_ = bounceAhead(owner(), heading_, isObstacle).value_or(heading_);
    owner().steer(heading_ * owner().moveSpeed, kMoverGain, dt);
  }

  void onExit() override {
    Package::onExit();
    // Takes away the speed the steering built up, which could otherwise outlast the phase.
    owner().clearLinearVelocity();
  }

  Vec2 heading_;
};

class LivePhase : public NS_StarOfAgly::SpinningPhase {
 public:
  explicit LivePhase(const starOfAglyKing::Tuning& tuning) : tuning_(tuning) {}

 private:
  // Goes one way, from calm to raging. Healing does not calm him; only entering the phase anew
  // does.
  enum class Rage { kCalm, kRising, kRaging };

  zald::Effect* decorate() override {
    constexpr Vec2 kCenter{50, 50};
    constexpr Vec2 kFirstEye{0, -33};
    constexpr Vec2 kCap{61, 56};

    zald::Effect* core = addPart(owner().getView(), EffectId::kStarKingCore, kCenter);
    ragingParts_.push_back(core);
    // The eyes hang on the core's view, 33 from kCenter and 120 degrees apart.
    for (const float degrees : {0, 120, 240})
      ragingParts_.push_back(addEye(core ? core->getView() : nullptr, kCenter + turned(kFirstEye, degrees)));
    ragingParts_.push_back(addPart(owner().getView(), EffectId::kStarKingCap, kCap));
    // Parts that could not be made are dropped, because enrage calls each one without a check.
    std::erase(ragingParts_, nullptr);
    return core;
  }

  void onEnter() override {
    rage_ = Rage::kCalm;
    SpinningPhase::onEnter();
  }

  void update(float dt) override {
    constexpr float kRageShare = 0.3f;
    // Stands before the next test, so the rage breaks out one update after his health falls below
    // 0.3 of the full. Of 1000, 299 sets it off.
    if (rage_ == Rage::kRising) enrage();
    if (rage_ == Rage::kCalm && enemy().hp < enemy().maxHp * kRageShare) rage_ = Rage::kRising;
    SpinningPhase::update(dt);
  }

  void enrage() {
    rage_ = Rage::kRaging;
    // The rest reads both values on its updates, so the new delay counts even for a rest already
    // begun.
    blackboard().set(Key::kSummonDelay, tuning_.rageSummonDelay);
    blackboard().set(Key::kSummonLimit, tuning_.rageSummonLimit);
    setSpeedRate(tuning_.rageSpeedRate);
    for (zald::Effect* part : ragingParts_) part->runAniOnce(ani::kIdle2);
  }

  starOfAglyKing::Tuning tuning_;
  Rage rage_ = Rage::kCalm;
  std::vector<zald::Effect*> ragingParts_;
};

// Looks every so often whether the room has space for more stars, and leaves when it has.
class SleepForSummonState : public MonsterPackage {
  void onEnter() override { clock_.restart(); }

  void update(float dt) override {
    clock_.seconds = blackboard()[Key::kSummonDelay].getFloatValue();
    const Zone* zone = Play::getPlayZone();
    // In a full room, or without a zone, he stays and looks again after another delay. The limit
    // is tested once before a summon and not for each seed, so one free place is enough for two
    // seeds.
    if (clock_.tick(dt) && zone && zone->getEnemyCount() < blackboard()[Key::kSummonLimit].getIntValue())
      onTransition();
  }

  Interval clock_{0};
};

class SummonState : public NS_StarOfAgly::JellyAction {
  Steps steps() override {
    co_await jelly_.swell();
    co_await nextUpdate();
    summon();
    co_await jelly_.wobble();
    co_await nextUpdate();
  }

  void summon() {
    // Has the special shot's mask, so it differs from the other seed in its category alone.
    constexpr Filter kWallLikeSeed{FilterBit::kWallLike, Filters::kSpecialShot.mask};
    const std::optional<Vec2> start = findSeedStart();
    // With nowhere to start from, nothing is thrown and no sound plays, but he still wobbles and
    // goes back to his rest.
    if (!start) return;

    FreshRandom random;
    for (const Filter& filter : {Filters::kSpecialShot, kWallLikeSeed}) {
      // In radians this is dozens of turns, so the seeds may go anywhere.
      direction_ = direction_.rotated(random.nextFloat(45, 315));
      throwSeed(*start, direction_, filter);
    }
    playFX(Sound::fx_EnemyFire_01);
  }

  // Kept from one summon to the next, so each throw turns on from the last.
  Vec2 direction_{0, 1};
};

}  // namespace
}  // namespace NS_StarOfAglyKing

using namespace NS_StarOfAglyKing;

FSM::EnginePtr starOfAglyKing::create_Move(Monster& owner) {
  return build(owner, &starOfAglyKing::setupMove, true);
}

FSM::EnginePtr starOfAglyKing::create_Move2(Monster& owner) {
  return build(owner, &starOfAglyKing::setupMove, false);
}

FSM::EnginePtr starOfAglyKing::create_Battle(Monster& owner) {
  return buildForDifficulty(owner, &starOfAglyKing::setupBattle_forEasy,
                            &starOfAglyKing::setupBattle_forNormal);
}

void starOfAglyKing::setupBattle_forEasy() { setupBattle(3.5f, 5, 2, 8, 2.2f); }
// Calm, he looks every 2 seconds for fewer than 8 enemies; raging, every 0.5 seconds for fewer
// than 14, at a speed rate of 3.
void starOfAglyKing::setupBattle_forNormal() { setupBattle(2, 8, 0.5f, 14, 3); }

void starOfAglyKing::setupMove(bool waitsForHero) {
  enum Child { kWait, kMove };

  if (!waitsForHero) {
    // Here the moving phase is the first and only child, so the places in Child do not apply.
    root().addState(new MovePhase, true);
    return;
  }
  // An empty state, there just to wait for the target.
  root().addState(new FSM::Package, true)->addEventTransition(kMove, Message::TARGET_FOUND);
  root().addState(new MovePhase);
}

void starOfAglyKing::setupBattle(float summonDelay, int summonLimit, float rageSummonDelay,
                                 int rageSummonLimit, float rageSpeedRate) {
  // Transitions go by place, so each enum must keep the order in which the children are added;
  // addDying fills the second place in the root.
  enum RootChild { kLife, kDying };
  enum LifeChild { kWait, kFight };
  enum FightChild { kRest, kSummon };

  // Both start with the calm values. LivePhase gets the whole tuning, as it needs the rest of it
  // for the rage.
  blackboard().addValue(Key::kSummonDelay, summonDelay);
  blackboard().addValue(Key::kSummonLimit, summonLimit);

  auto* life = root().addState(
      new LivePhase({summonDelay, summonLimit, rageSummonDelay, rageSummonLimit, rageSpeedRate}), true);
  auto* wait = life->addState(new CommonPackage::BossBattleReadyBGM, true);
  auto* fight = life->addState(new CommonPackage::BossBattleBGM);
  auto* rest = fight->addState(new SleepForSummonState, true);
  auto* summon = fight->addState(new SummonState);
  addDying(root(), {.duration = 3});

  life->addEventTransition(kDying, Message::DIE);
  wakeOnSightOrHit(*wait, kFight);
  rest->addNormalTransition(kSummon);
  summon->addNormalTransition(kRest);
}

}  // namespace AI::Actor
