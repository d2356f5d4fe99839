/*
 * Hits a monster that has been stripped of its own behaviour and watches how one reaction state
 * plays out: its length, the push, the shake, the flash, the sounds and what is left after a
 * death. The fixture changes the monster's table record before the monster is made, then gives it
 * an engine that waits in an empty state until a hit leads into the state under test. Later hits
 * go through the same message, which shows whether a state restarts, ignores them or counts them.
 */
#include "behaviour/reaction_states.h"

#include "enemies/monster_test.h"
#include "framework/animation_info.h"
#include "tables/item_info.h"

namespace {

using namespace test;
using namespace AI::ActorState;
namespace ani = zald::ani;

constexpr float kAnimationSeconds = 0.3f;

// A monster to the hero's right, with no behaviour but the state that a test gives it.
struct Reactions : MonsterTest {
  // Changes the records that meet builds the monster from. Both animations get a single frame of
  // known length, so the times below do not depend on the game's data.
  Reactions() {
    common::monsterInfo& dummy = record(MonsterIdx::kZombie);
    stat(dummy.idx).hpAmount = 100;
    dummy.behaviourIds = {};
    dummy.contactDamage = {};
    for (const ani::eIdx id : {ani::kDamaged, ani::kDying}) {
      dummy.animation.animations[id] = std::make_shared<zald::animationFrameInfo>(
          zald::animationFrameInfo{.delay = kAnimationSeconds, .frames = {dummy.animation.base}});
    }
  }

  // Hits the monster, which enters the state with the next tick. Its first transition leaves.
  void start(FSM::State* state, bool canLeave = true) {
    meet(MonsterIdx::kZombie, {100, 0});
    // Exactly one item to drop, so that a second drop would show in the count of items.
    enemy().itemIdxs = {common::ItemIdx::kKey};
    spot = monster().getPosition();
    // The sounds add up over all deaths of a test, so each start notes how many were heard before
    // it.
    heardBefore = audio.count("dieBoss");

    auto made = std::make_unique<FSM::Engine>(&monster());
    engine = made.get();
    // The empty state is current at first, so the state under test is entered through a real
    // DAMAGED message.
    engine->root().addState(new FSM::State, true)->addEventTransition(1, Message::DAMAGED);
    engine->root().addState(state);
    if (canLeave) state->addNormalTransition(FSM::kLeave);
    engine->onEnter();
    monster().addEngine(std::move(made));
    strike();
    tick();
  }

  void strike() const { monster().send(Message::DAMAGED, Play::getPlayerNode()); }
  float secondsUntilLeft() {
    return secondsUntil([this] { return !engine->root().currentChild(); });
  }
  // The hero stands to the left, so a positive value is a push away from him.
  float pushed() const { return monster().getPositionX() - spot.x; }
  // Measured on the view against its own resting place, so a movement of the body does not count
  // as shaking.
  float shaken() const { return monster().getViewPositionX() - monster().getViewPosition_origin().x; }
  bool isWhite() const { return monster().getView()->getAdditiveColor()[0] >= 1; }
  int deathCries() const { return audio.count("dieBoss") - heardBefore; }

  FSM::Engine* engine = nullptr;
  Vec2 spot;
  int heardBefore = 0;
};

struct Death {
  const char* name;
  FSM::State* (*make)();
  float seconds;
  int cries;
  bool isPushed;
};

// Gives the table below plain function pointers. Each run needs a new state, because the engine it
// is added to does not outlive that run.
template <class State>
FSM::State* make() {
  return new State;
}

const Death kDeaths[] = {
    {"at once", make<DyingState>, 0, 2, false},
    {"with an animation", make<DyingWithAnimationState>, kAnimationSeconds, 0, false},
    {"knocked back", make<DyingWithAniAndKnockbackState>, kAnimationSeconds, 0, true},
    {"shaking", make<DyingWithVibrationAndExplosionState>, 2, 2, false},
};

TEST_F(Reactions, EachDeathTakesItsTimeHoweverOftenItIsHitThenDropsAndCountsDownOnce) {
  for (const Death& death : kDeaths) {
    // One with no transition is still current in the last update before the removal.
    for (const bool canLeave : {true, false}) {
      SCOPED_TRACE(testing::Message() << death.name << (canLeave ? "" : ", with no transition"));
      start(death.make(), canLeave);
      const float seconds = secondsUntil([this] {
        // A blow with every check, up to the moment of death. A state that began again on a hit
        // would never reach its end and would miss the expected time.
        strike();
        return monster().isMarkedDead();
      });
      EXPECT_NEAR(seconds, death.seconds, kSlack);
      EXPECT_EQ(pushed() > 5, death.isPushed);

      // The removal follows within these ticks. One item and one count show that neither the blows
      // nor the last update repeated the death.
      tick(3);
      EXPECT_FALSE(monster().isRunning());
      EXPECT_EQ(tagged(gameNodeTag::ITEM).size(), 1);
      EXPECT_EQ(countedDown(), 1);
      EXPECT_EQ(deathCries(), death.cries);
    }
  }
}

TEST_F(Reactions, AVibrationShakesOnlyTheViewAmidExplosionsAndPutsItBack) {
  start(new VibrationAndExplosionState);
  EXPECT_FALSE(monster().isActiveB2Body());
  tick();
  EXPECT_EQ(tagged(gameNodeTag::EFFECT).size(), 1);
  EXPECT_EQ(audio.count("damagedBoss"), 1);

  tick();
  EXPECT_FLOAT_EQ(shaken(), 5);
  tick(2);
  EXPECT_FLOAT_EQ(shaken(), -5);

  // Four ticks have passed since start: one, one and two.
  EXPECT_NEAR(secondsUntilLeft(), 2 - 4 * kTick, kSlack);
  // Two seconds with about 19 sounds make one explosion roughly every tenth of a second.
  EXPECT_NEAR(audio.count("damagedBoss"), 19, 1);
  EXPECT_EQ(shaken(), 0);
  EXPECT_EQ(pushed(), 0);
  EXPECT_FALSE(monster().isMarkedDead());
}

TEST_F(Reactions, EveryHitStartsAFlinchOverUpToItsLimit) {
  constexpr float kPace = 0.2f;
  // The number is how many hits are expected to count. The first state has no limit, so its 5 is
  // simply all the blows: one from start and four from the loop.
  const std::pair<FSM::State*, int> cases[] = {{new AniWithKnockbackWithState, 5},
                                               {new AniWithKnockbackState_ReactionLimit, 1},
                                               {new AniWithKnockbackState_ReactionLimit(3), 3}};
  for (const auto& [flinch, reactions] : cases) {
    start(flinch);
    const int pace = std::lround(kPace / kTick);
    int ticks = 0;
    for (; engine->root().currentChild() && ticks < 10 * pace; tick()) {
      // The pace of 0.2 seconds is shorter than the animation of 0.3, so each blow falls into a
      // flinch that is still running.
      if (++ticks % pace == 0 && ticks < 5 * pace) strike();
    }
    // Each counted hit after the first adds one pace: 5 hits take 4 * 0.2 + 0.3 = 1.1 seconds, 3
    // take 0.7 and 1 takes 0.3.
    EXPECT_NEAR(ticks * kTick, (reactions - 1) * kPace + kAnimationSeconds, kSlack) << reactions;
    EXPECT_GT(pushed(), 10 * reactions);
  }
}

TEST_F(Reactions, AHitFlashesWhiteAndOneDuringTheFlashEndsIt) {
  start(new FSM::State);
  ASSERT_TRUE(monster().getView()->hasShader());
  EXPECT_NEAR(secondsUntil([this] { return !isWhite(); }), 0.1f, 1.5f * kTick);

  strike();
  tick();
  EXPECT_TRUE(isWhite());
  // The second blow falls into the flash of the first. It ends that flash and must not start
  // another.
  strike();
  tick();
  EXPECT_FALSE(runUntil([this] { return isWhite(); }, 0.3f));
}

TEST_F(Reactions, WithoutTheShaderAHitLeavesTheMonsterItsColours) {
  files.assets["sh/f.fsh"] = std::nullopt;
  start(new FSM::State);
  ASSERT_FALSE(monster().getView()->hasShader());
  run(0.5f);
  EXPECT_EQ(monster().getView()->getColor(), kWhite);
}

}  // namespace
