/*
 * Tests two slime bosses that share a fixture: one follows the hero peacefully until he is hit and
 * then attacks in dashes, the other jumps out of sight, lands and fires one pattern per jump.
 * State is read from outside, through the music, sound counts, the visibility of the view and
 * whether the physics body is active. Helpers such as dashesOfNext and nextPattern turn these
 * signs into dash counts and lists of shots. They step time themselves and leave the fight further
 * on, so the order of calls matters.
 */
#include <gmock/gmock.h>

#include "bosses/boss_fight.h"
#include "bosses/slime_kings/bat_king_jump.h"
#include "bosses/slime_kings/shared_states.h"
#include "enemies/behaviour_id.h"
#include "framework/sound.h"

namespace {

using namespace zald::ani;
using test::kTick;
using testing::ElementsAre, testing::FloatNear, testing::Pointwise;

struct SlimeKing : testing::Test, test::BossFight {
  bool recordUntilPlaying(eIdx id) {
    return recordUntil([&] { return monster().isRunAni(id); });
  }
  void enrage() const { hit(enemy().maxHp * 0.7f); }
  Vec2 shape() const { return {monster().getScaleX(), monster().getScaleY()}; }
};

struct BlackKing : SlimeKing {
  // The battle music starts with the fight, so it tells the fight from the friendly and sulking
  // phases before it.
  static bool isFighting() { return common::zaldSound::getLastBgmID() == Music::kBossBattle; }

  void provoke(zald::Difficulty difficulty) {
    meet(BehaviourId::kSlimeOfBlackKing, {100, 0}, difficulty);
    hit(1);
    ASSERT_TRUE(runUntil(isFighting));
  }

  // How many dashes each of his next attacks has.
  std::vector<int> dashesOfNext(size_t attacks) {
    constexpr float kLongestGapInARun = 1.5f;
    std::vector<int> dashes;
    // Each playing of the sound is one dash, and a gap above 1.5 seconds opens a new attack. For
    // three attacks, gaps of 3, 3, 3, 0.5 and 3 give 1, 1, 2. The last gap proves that the third
    // run is over, so the dash after it is used up without being counted.
    for (;;) {
      const int before = audio.count("enemyFire02");
      const float gap = secondsUntil([&] { return audio.count("enemyFire02") > before; });
      if (gap > kLongestGapInARun) {
        if (dashes.size() == attacks) return dashes;
        dashes.push_back(0);
      }
      // If the very first dash came after a short gap, no attack would be open yet; the index
      // would wrap round and at() would throw instead of writing out of bounds.
      ++dashes.at(dashes.size() - 1);
    }
  }
};

TEST_F(SlimeKing, BothNodOffOnceAndASightingOfNobodyStillWakesThem) {
  for (const int king : {BehaviourId::kSlimeOfBlackKing, BehaviourId::kSlimeOfBatKing}) {
    meet(king, {300, 0});
    run(0.1f);
    EXPECT_TRUE(monster().isRunAni(kSleep)) << king;
    EXPECT_TRUE(watchUntil([this] { return !monster().isRunAni(kSleep); }, 5)) << king;
    // The hero is still 300 away, so the message arrives with nobody near.
    monster().send(Message::TARGET_FOUND);
    EXPECT_TRUE(watchUntil([this] { return monster().isRunAni(kWakeup); }, 1)) << king;
  }
}

// A wind-up given no time: the black king's is over on its first update; the bat king's jump winds up for
// a second all the same.
TEST_F(SlimeKing, AWindUpOfNoTime) {
  meet(BehaviourId::kSlimeOfBlackKing, {300, 0});
  // How long the first child of the holder lasts.
  const auto secondsOfFirstStep = [](FSM::Engine& engine, const FSM::Package& holder) {
    engine.onEnter();
    const FSM::State* first = holder.currentChild();
    float seconds = 0;
    // Counts updates until the holder moves on to another child; the limit of 5 seconds stops a
    // step that does not end.
    for (; holder.currentChild() == first && seconds < 5; seconds += kTick) engine.update(kTick);
    engine.onExit();
    return seconds;
  };

  FSM::Engine squash(&monster());
  squash.root()
      .addState(new AI::SlimeKing::SquashState(0, {0.1f, 0.15f}, kNone), true)
      ->addNormalTransition(1);
  // Gives the transition somewhere to go, as the end of the first step is seen by the change of
  // child.
  squash.root().addState(new FSM::State);
  // An exact comparison is sound here, because a single update adds kTick to zero once.
  EXPECT_EQ(secondsOfFirstStep(squash, squash.root()), kTick);

  FSM::Engine jump(&monster());
  const auto* phase = jump.root().addState(new AI::BatKing::NormalAttackPhase({.windUpTime = 0,
                                                                               .landingRestTime = 1,
                                                                               .windUpPose = kAttackReady,
                                                                               .flyPose = kAttack,
                                                                               .restPose = kIdle}),
                                           true);
  // Many ticks are summed here, so two ticks of leeway are allowed.
  EXPECT_NEAR(secondsOfFirstStep(jump, *phase), 1, 2 * kTick);
}

TEST_F(BlackKing, MakesFriendsUntilHeIsHitAndSulksOnlyOnce) {
  meet(BehaviourId::kSlimeOfBlackKing, {100, 0});
  EXPECT_FALSE(runUntil(isFighting, 30));
  EXPECT_NEAR(distanceToHero(), 100, 20);
  // The reference keeps the effect valid after its removal, so that it can be asked below whether
  // it still runs.
  const RefPtr<Node> humming = monster().getChildByTag(gameNodeTag::EFFECT);
  ASSERT_TRUE(humming);

  hit(1);
  EXPECT_NEAR(secondsUntil(isFighting), 5.1f, 0.15f);
  EXPECT_FALSE(humming->isRunning());

  leaveAndReturn();
  EXPECT_FALSE(isFighting());
  // Well short of the 5.1 seconds above, so the sulk was not played again.
  EXPECT_LT(secondsUntil(isFighting), 2);
}

TEST_F(BlackKing, ASecondHitCutsHisSulkShort) {
  meet(BehaviourId::kSlimeOfBlackKing, {100, 0});
  hit(1);
  run(2);
  hit(1);
  EXPECT_LT(secondsUntil(isFighting), 0.06f);
}

TEST_F(BlackKing, EveryThirdAttackIsARunOfDashesAndRageCountsAfresh) {
  provoke(zald::DIFFICULTY_EASY);
  EXPECT_THAT(dashesOfNext(3), ElementsAre(1, 1, 2));
  // The helper has already used up the first dash of a new round. Had the count gone on from
  // there, the next results would begin 1, 4; they begin 1, 1, so rage starts the round afresh.
  enrage();
  EXPECT_THAT(dashesOfNext(3), ElementsAre(1, 1, 4));

  provoke(zald::DIFFICULTY_NORMAL);
  EXPECT_THAT(dashesOfNext(6), ElementsAre(1, 1, 3, 1, 1, 3));
  enrage();
  EXPECT_THAT(dashesOfNext(3), ElementsAre(1, 1, 5));
}

TEST_F(BlackKing, CreepsAndCanBeShovedButHoldsTheCourseOfADash) {
  provoke(zald::DIFFICULTY_NORMAL);
  run(0.5f);
  EXPECT_NEAR(speed(), monster().baseMoveSpeed / 4, 3);
  hit(1);
  run(0.1f);
  // The hero is to the left, so he creeps with negative x; a positive value means that the hit has
  // pushed him back.
  EXPECT_GT(monster().getLinearVelocity().x, 0);

  ASSERT_TRUE(recordUntilPlaying(kAttack));
  EXPECT_EQ(shape(), Vec2(1, 1));
  moveHeroTo({600, 400});
  hit(1);
  run(0.8f);
  // Neither the hero's move to the other side nor the hit may bend the dash: he still goes left at
  // full speed.
  EXPECT_NEAR(monster().getLinearVelocity().x, -monster().baseMoveSpeed, 5);
}

struct BatKing : SlimeKing {
  // Shots leave from this height above his position, so their directions have to be measured from
  // here.
  static constexpr Vec2 kMouth{0, 25};

  void wake(zald::Difficulty difficulty = zald::DIFFICULTY_NORMAL, const test::Arena& room = {}) {
    meet(BehaviourId::kSlimeOfBatKing, {0, 100}, difficulty, room);
  }

  bool isHidden() const { return !monster().getView()->isVisible(); }
  bool recordUntilHidden() {
    return recordUntil([this] { return isHidden(); });
  }
  bool recordUntilLanded() {
    return recordUntil([this] { return monster().isActiveB2Body(); });
  }

  // All that he fires between this jump and the next, at a hero who has stepped well aside.
  std::vector<Fired> nextPattern() {
    moveHeroTo(kHeroSpot);
    // The previous call may have ended with him hidden already; then the wait for the jump is
    // skipped and the landing alone is awaited.
    EXPECT_TRUE((isHidden() || recordUntilHidden()) && recordUntilLanded());
    moveHeroTo(kHeroSpot + Vec2{200, 0});
    // Cleared after the landing, so that the list holds this pattern alone.
    fired.clear();
    EXPECT_TRUE(recordUntilHidden());
    std::erase_if(fired, [](const Fired& shot) { return shot.projectile < 0; });
    // The squashing of the landing and the next wind-up must leave no distortion behind.
    EXPECT_EQ(shape(), Vec2(1, 1));
    return fired;
  }

  // Which pattern comes next is not fixed, so jumps are played until one has the wanted number of
  // shots. After 20 tries the exception fails the test instead of letting it run on.
  std::vector<Fired> nextPatternOf(size_t shots) {
    for (int attempt = 0; attempt < 20; ++attempt) {
      if (auto pattern = nextPattern(); pattern.size() == shots) return pattern;
    }
    throw std::runtime_error("the pattern never came");
  }

  void clearHatchlings() {
    for (zaldNode* actor : tagged(gameNodeTag::ACTOR)) {
      if (actor != &monster()) actor->dead();
    }
    // The dead need a moment to be gone before the room is used again.
    tick(2);
  }

  Vec2 wayOf(const Fired& shot) const { return shot.position - monster().getPosition() - kMouth; }
};

TEST_F(BatKing, OpensWithTwoEggsThatHatchAndAreCounted) {
  wake();
  ASSERT_TRUE(recordUntilPlaying(kAttackReady));
  run(1.4f);
  EXPECT_EQ(zone().getEnemyCount(), 3);
  // The hatchlings are added to the enemies still to be beaten, so the number counted down falls
  // below zero.
  EXPECT_EQ(countedDown(), -2);
}

TEST_F(BatKing, FiresOnePatternAfterEachJumpAndNeverTheSameTwice) {
  const struct {
    zald::Difficulty difficulty;
    bool enraged;
    // The sizes within a row differ, for instance 42, 21 and 2, so the number of shots is enough
    // to tell the patterns apart.
    std::set<size_t> shots;
  } kCases[] = {
      {zald::DIFFICULTY_EASY, false, {2 * 10, 3 * 5, 2}},
      {zald::DIFFICULTY_NORMAL, false, {3 * 14, 3 * 7, 2}},
      {zald::DIFFICULTY_EASY, true, {2 * 14 + 2 * 7, 2 * 8 + 2 * 5, 4}},
      {zald::DIFFICULTY_NORMAL, true, {2 * 18 + 2 * 11, 3 * 10 + 2 * 7, 4}},
  };
  for (const auto& [difficulty, enraged, shots] : kCases) {
    wake(difficulty);
    ASSERT_TRUE(recordUntilPlaying(kAttackReady));
    if (enraged) enrage();
    std::set<size_t> sizes;
    for (size_t jump = 0, last = 0; jump < 20 && sizes.size() < shots.size(); ++jump) {
      // A full room would let a pattern come twice.
      clearHatchlings();
      const size_t size = nextPattern().size();
      // The exchange stores this size and yields the one before. It starts at 0, so the first
      // round also proves that something was fired.
      EXPECT_NE(size, std::exchange(last, size));
      sizes.insert(size);
    }
    EXPECT_EQ(sizes, shots);
  }
}

TEST_F(BatKing, HisRingsTurnBackAndForthAndHisFansCloseInOnTheHero) {
  wake(zald::DIFFICULTY_EASY);
  const std::vector<Fired> rings = nextPatternOf(20);
  EXPECT_NEAR(degreesBetween({0, 1}, wayOf(rings[0])), 171.9f, 0.5f);
  // Ten shots a ring make steps of 36 degrees. Shot 10 opens the second ring, which must turn the
  // other way.
  EXPECT_NEAR(degreesBetween(wayOf(rings[0]), wayOf(rings[1])), -36, 0.5f);
  EXPECT_NEAR(degreesBetween(wayOf(rings[10]), wayOf(rings[11])), 36, 0.5f);

  wake(zald::DIFFICULTY_EASY);
  std::vector<float> degrees;
  for (const Fired& shot : nextPatternOf(15)) degrees.push_back(degreesBetween(shot.bossToHero, wayOf(shot)));
  // Three fans of five close in from 48 degrees to 0, switching sides with each shot; the middle
  // fan is the mirror image of the other two.
  EXPECT_THAT(degrees,
              Pointwise(FloatNear(0.5f), {-48, 36, -24, 12, 0, 48, -36, 24, -12, 0, -48, 36, -24, 12, 0}));
}

TEST_F(BatKing, LandsWhereTheHeroWasEarlyInTheHoverButClearOfWalls) {
  test::Arena room;
  room.picture[12][3] = '#';
  const struct {
    Vec2 hero;
    Vec2 landing;
  } kCases[] = {
      {{405, 205}, {405, 205}},
      {{150, 106}, {144, 112}},  // The block is at a corner of this cell.
      {{153, 86}, {144, 86}},    // And beside this one.
  };
  for (const auto& [heroSpot, landing] : kCases) {
    wake(zald::DIFFICULTY_NORMAL, room);
    ASSERT_TRUE(recordUntilHidden());
    run(0.2f);
    // The expected spots are for the body centre, so its offset from the hero's position is taken
    // off.
    moveHeroTo(heroSpot - (hero().getBodyAreaCenter() - hero().getPosition()));
    run(0.2f);
    // The hero is at the tested spot for just 0.2 seconds. A landing place chosen before or after
    // that would not match.
    moveHeroTo(kHeroSpot);
    run(0.2f);
    EXPECT_LT(monster().getBodyAreaCenter().distance(inWorld(landing)), 0.5f) << heroSpot.x;
  }
}

TEST_F(BatKing, OnATallerWindowHeRisesFartherButFallsFromJustOutOfSight) {
  // The destructor puts the window back even when an assertion leaves the test early, so later
  // tests get the usual size.
  const struct TallWindow {
    TallWindow() { ::director().setDesignResolution({usual.width, usual.height * 2}); }
    ~TallWindow() { ::director().setDesignResolution(usual); }
    // Members are initialised before the constructor's body runs, so this holds the size from
    // before the change.
    const Size usual = ::director().getWinSize();
  } tallWindow;
  wake();
  const auto heightOfView = [this] {
    return monster().getViewPosition().y - monster().getViewPosition_origin().y;
  };
  float risen = 0;
  ASSERT_TRUE(recordUntil([&] {
    risen = std::max(risen, heightOfView());
    return isHidden();
  }));
  // At this height above his place the whole view is beyond the window's upper edge. He rises to
  // twice that but comes back into view at just once.
  const float outOfSight = ::director().getWinSize().height + monster().getViewSize().height;
  EXPECT_NEAR(risen, outOfSight * 2, outOfSight * 0.05f);
  ASSERT_TRUE(recordUntil([this] { return !isHidden(); }));
  EXPECT_NEAR(heightOfView(), outOfSight, 1);
}

TEST_F(BatKing, HurtsByLandingButNotFromTheAir) {
  wake();
  ASSERT_TRUE(recordUntilPlaying(kAttack));
  // Hatchlings could hurt the hero too and spoil the count of his damage sounds.
  clearHatchlings();
  hero().damagedSleepOff();
  moveHeroTo(inRoom(monster()));
  const int before = audio.count("pcdmg01");
  ASSERT_TRUE(recordUntilLanded());
  // The hero has been underneath since the jump, so any harm from the flight would already have
  // been heard.
  EXPECT_EQ(audio.count("pcdmg01"), before);
  run(0.3f);
  EXPECT_EQ(audio.count("pcdmg01"), before + 1);
}

TEST_F(BatKing, RageOrTheHerosLeavingInMidFlightPutsHimBackOnTheGround) {
  for (const bool leaves : {false, true}) {
    wake();
    ASSERT_TRUE(recordUntilHidden());
    leaves ? leaveAndReturn() : enrage();
    tick(2);
    EXPECT_FALSE(isHidden());
    EXPECT_TRUE(monster().isActiveB2Body());
    // The jump lifts the view and not the body, so the view must be back at its origin as well.
    EXPECT_EQ(monster().getViewPosition(), monster().getViewPosition_origin());
  }
}

}  // namespace
