/*
 * Fires projectiles by their behaviour recipe and checks their flight, hits, lifetime and what
 * they leave behind. Tests pick a record through projectileWith(), often with its stat replaced,
 * fire it and run the simulated clock while dummies collect hits. Finished bullets go back to a
 * pool, so several tests fire twice to catch state carried over from the first use, and others
 * clear the pool so that a changed record meets a new bullet.
 */
#include "framework/effect.h"
#include "player/bullets/recipes.h"
#include "shooting_range.h"

namespace test {
namespace {

using AI::BulletEngine::Recipe;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

struct Recipes : ShootingRange {
  using ShootingRange::ShootingRange;

  // The first record that follows the recipe, retuned.
  static int projectileWith(Recipe recipe, const char* stat = nullptr) {
    // Just the first behaviour id is compared. A given stat replaces the record's whole stat, so
    // keys left out are gone, and the change stays in the record for later lookups that pass no
    // stat.
    for (const auto& [idx, info] : common::projectileInfoTable::all()) {
      if (info->behaviourIds.front() != static_cast<int>(recipe)) continue;
      if (stat) record(idx).stat = Json::parse(stat);
      return idx;
    }
    throw std::out_of_range("no projectile has this recipe");
  }
};

// Catches a record that lacks an animation its recipe waits for, names a missing projectile, has no area,
// or behaves differently when it comes out of the pool.
TEST_F(Recipes, EveryProjectileHurtsAndEndsNewOrReused) {
  for (const auto& [idx, info] : common::projectileInfoTable::all()) {
    const Recipe recipe{info->behaviourIds.front()};
    if (recipe == Recipe::kLobAndSummon) continue;

    std::vector<size_t> hits;
    for (int firing = 0; firing < 2; ++firing) {
      SCOPED_TRACE(testing::Message() << "projectile " << idx << ", firing " << firing);
      std::vector<RefPtr<Dummy>> targets;
      // The row of targets reaches from the muzzle to 100 away, so short strikes and long flights
      // both find something to hit.
      for (const float x : {0.f, 30.f, 60.f, 100.f}) targets.emplace_back(&addDummy(kMuzzle + Vec2{x, 0}));
      Dummy& shooter = addDummy(kMuzzle, gameNodeTag::NONE, {});
      Shot shot = shotOf(idx);
      shot.generator = &shooter;
      if (!info->sensor) shot.filter = Filters::kSpecialShot;
      ASSERT_NE(Bullet::fire(shot), nullptr);
      run(1.5f);
      // The shooter dies while bullets may still be out, so one that follows or waits for its
      // shooter must also find an end.
      shooter.dead();
      ASSERT_TRUE(runUntil([] { return bullets().empty(); }, 20));

      hits.push_back(0);
      for (Dummy* target : targets) {
        hits.back() += target->hits.size();
        target->dead();
      }
      EXPECT_GT(hits.back(), 0);
      // A leftover effect would show up here, after a second in which the last ones can finish.
      run(1);
      EXPECT_THAT(tagged(gameNodeTag::EFFECT), IsEmpty());
    }
    // The one lands somewhere else each time, and the other spends the hero's skill.
    if (recipe == Recipe::kLobAndExplode || recipe == Recipe::kWandOfPower) continue;
    EXPECT_EQ(hits[0], hits[1]) << "projectile " << idx;
  }
}

TEST_F(Recipes, StrikesAreHarmlessDuringTheirWarning) {
  for (const int strike : {Projectile::kLightning, Projectile::kFirePillar, Projectile::kVoidSpikes}) {
    for (int firing = 0; firing < 2; ++firing) {
      SCOPED_TRACE(strike);
      Dummy& target = addDummy(kMuzzle);
      fire(strike);
      run(0.5f);
      EXPECT_THAT(target.hits, IsEmpty());
      run(2);
      EXPECT_THAT(target.hits, SizeIs(1));
      target.dead();
    }
  }
}

TEST_F(Recipes, AStrikeGoesOnWithoutItsWarningEffect) {
  // No effect has the id -1, so a strike that waited for its warning animation to finish would
  // hang.
  EXPECT_LT(lifeOf(fire(projectileWith(Recipe::kEffectAndAttack, R"({"effect": -1})")).get()), 1);
}

TEST_F(Recipes, ARepeatedAttackRepeatsAtEveryFiring) {
  const auto lifeWith = [this](const char* stat) {
    // With the pool emptied, the changed repeat count is read by a new bullet and not by one that
    // was set up with the previous count.
    Bullet::clearCachingBullets();
    return lifeOf(fire(projectileWith(Recipe::kWarnAndAttackRepeat, stat)).get());
  };
  const float once = lifeWith(R"({"repeat": 1})");
  // The difference between two strikes and one is the time of a single repeat. If one took 1.0 and
  // two took 1.4, three should take 1.8, and a count of 0 is expected to act like 1.
  const float strike = lifeWith(R"({"repeat": 2})") - once;
  EXPECT_GT(strike, 0.1f);
  EXPECT_NEAR(lifeWith(R"({"repeat": 0})"), once, 0.02);
  EXPECT_NEAR(lifeWith(R"({"repeat": 3})"), once + 2 * strike, 0.04);
  // The pool is not cleared this time and the record still says 3, so a reused bullet must count
  // its repeats from the start again.
  EXPECT_NEAR(lifeOf(fire(projectileWith(Recipe::kWarnAndAttackRepeat)).get()), once + 2 * strike, 0.04);
}

TEST_F(Recipes, OnlySomeFlightsEndWhenToldToDie) {
  using enum Recipe;
  for (const Recipe recipe : {kFly, kWakeAndFly, kRayFly, kRayBounce, kFlyAndBurst, kSpin, kSpinAndBurst,
                              kWakeSpinAndBurst, kHoming}) {
    // The low speed keeps the bullets in flight until the message arrives, so an early end comes
    // from the message and not from a wall.
    const auto bullet = fire(projectileWith(recipe, R"({"spd": 30})"));
    run(1);
    bullet->send(Message::DIE);
    EXPECT_EQ(lifeOf(bullet.get(), 0.5f) < 1, recipe != kFly) << static_cast<int>(recipe);
  }
}

TEST_F(Recipes, ARayShotRestsOnTheWallForAMoment) {
  // At this speed a single step can carry the bullet far past the wall, so the check on x shows
  // that it is stopped there.
  const auto bullet = fire(projectileWith(Recipe::kRayFly, R"({"spd": 60000})"));
  tick(3);
  EXPECT_NEAR(inRoom(*bullet).x, 640, 1);
  bullet->send(Message::DIE);
  EXPECT_NEAR(lifeOf(bullet.get()), 0.3, 0.05);
}

TEST_F(Recipes, ALobRisesToItsPeakAndExplodesAtItsDistance) {
  const auto lob =
      fire(projectileWith(Recipe::kLobToPoint, R"({"spd": 0.5, "maxY": 50, "projectileIdx": 22})"));
  // This is the middle of a flight of about one second over a distance of 100. The height is kept
  // apart from the position on the floor, so inRoom() moves along by 50 while its y stays level.
  run(0.5f);
  EXPECT_NEAR(lob->getViewPositionY(), 50, 0.5);
  EXPECT_THAT(inRoom(*lob), IsNear(kMuzzle + Vec2{50, 0}, 2));
  EXPECT_NEAR(lifeOf(lob.get()), 0.5, 0.08);

  const Bullet* blast = bullets(Projectile::kBigExplosion).at(0);
  EXPECT_THAT(inRoom(*blast), IsNear(kMuzzle + Vec2{100, 0}, 0.1f));
  EXPECT_EQ(blast->getParent(), zone().getBottomLayer());
}

TEST_F(Recipes, AnArcThatCannotBeFlownLandsAtOnce) {
  const std::pair<Recipe, const char*> cases[] = {
      {Recipe::kLobToPoint, R"({"spd": 0})"},
      {Recipe::kLobToPoint, R"({"spd": 1, "startY": 50, "maxY": 50})"},
      {Recipe::kLobToPoint, R"({"spd": 1, "startY": 80, "maxY": 50})"},
      {Recipe::kLobAndExplode, R"({"startY": 50, "maxY": 50})"},
      {Recipe::kLobAndExplode, R"({"startY": -90, "maxY": -10})"},
  };
  for (const auto& [recipe, stat] : cases) {
    Bullet::clearCachingBullets();
    const auto lob = fire(projectileWith(recipe, stat));
    EXPECT_LT(lifeOf(lob.get()), 0.1f) << stat;
    // Zero speed or a start that is not below the peak can lead to a division by zero or the root
    // of a negative number. The sum is not finite if either part is not, so one check covers both.
    EXPECT_TRUE(std::isfinite(lob->getPositionX() + lob->getViewPositionY())) << stat;
  }
}

TEST_F(Recipes, ACannonballFallsAScreenAndThenExplodes) {
  const auto ball = fire(projectileWith(Recipe::kFall, R"({"spd": 192})"));
  const float seconds = director.getVisibleSize().height / 192;
  EXPECT_NEAR(lifeOf(ball.get()), seconds, 0.1);
  EXPECT_THAT(bullets(Projectile::kBigExplosion), SizeIs(1));
}

TEST_F(Recipes, AVolleyLeavesInARowEvenWhenItsThrowerDies) {
  static constexpr int kStill = Projectile::kLightning;
  Dummy& thrower = addDummy(kMuzzle, gameNodeTag::NONE, {});
  const int volley = projectileWith(Recipe::kThrowingKnife, R"({"fireLimit": 3, "projectile": 4})");
  // Without its offsets the volley is centred on the muzzle, and the places below come out as -7,
  // 0 and 7.
  record(volley).offset = record(volley).offsetWithDirection = {};
  Shot shot = shotOf(volley);
  shot.generator = &thrower;
  Bullet::fire(shot);
  ASSERT_TRUE(runUntil([] { return !bullets(kStill).empty(); }));
  // The thrower dies once the first shot is out, so the remaining ones must leave without it.
  thrower.dead();
  run(0.3f);

  std::vector<float> places;
  for (const Bullet* each : bullets(kStill)) places.push_back(inRoom(*each).y - kMuzzle.y);
  EXPECT_THAT(places, ElementsAre(-7, 0, 7));
  EXPECT_THAT(bullets(volley), IsEmpty());
}

TEST_F(Recipes, ABulletBackInItsPoolHoldsOnToNoShooter) {
  Dummy& shooter = addDummy({48, 400}, gameNodeTag::NONE, {});
  // The tick lets go of any temporary reference from creating the dummy, so the count read next is
  // a steady one to compare with.
  tick();
  const int before = shooter.getReferenceCount();
  for (const auto& [recipe, stat] : {std::pair{Recipe::kRapierSkill, R"({"projectile": 4})"},
                                     {Recipe::kThrowingKnife, R"({"fireLimit": 2, "projectile": 4})"}}) {
    Shot shot = shotOf(projectileWith(recipe, stat));
    shot.generator = &shooter;
    Bullet::fire(shot);
    ASSERT_TRUE(runUntil([] { return bullets().empty(); }));
    EXPECT_EQ(shooter.getReferenceCount(), before) << static_cast<int>(recipe);
  }
}

TEST_F(Recipes, ThunderHitsEnemiesAndTreasureBoxesAnywhere) {
  Dummy& enemy = addDummy({600, 440});
  Dummy& box = addDummy({600, 40}, gameNodeTag::TREASURE_BOX);
  Dummy& pot = addDummy(kMuzzle, gameNodeTag::OBJECT);
  lifeOf(fire(projectileWith(Recipe::kScrollOfThunder)).get());
  EXPECT_THAT(enemy.hits, SizeIs(1));
  EXPECT_THAT(box.hits, SizeIs(1));
  EXPECT_THAT(pot.hits, IsEmpty());
}

TEST_F(Recipes, TheOrbZapsTheNearestEnemyOncePerShotAndLeavesItsBurstUndisturbed) {
  // The pot is closer than either enemy but is not one, so the orb must pass it over. All three
  // shots then go to the enemy at 50, not to the one at 70, with the shot's own attack of 7.
  Dummy& pot = addDummy(kMuzzle + Vec2{0, 20}, gameNodeTag::OBJECT);
  Dummy& near = addDummy(kMuzzle + Vec2{0, 50});
  Dummy& far = addDummy(kMuzzle + Vec2{0, -70});
  Shot shot = shotOf(projectileWith(Recipe::kOrbOfChaser, R"({"spd": 0, "fireLimit": 3, "coolDown": 0.4})"));
  shot.filter = Filters::kSpecialShot;
  shot.atk = 7;
  const RefPtr orb = Bullet::fire(shot);

  run(0.9f);
  EXPECT_NEAR(orb->getViewPositionY(), 6.05, 0.06);
  EXPECT_THAT(near.hits, IsEmpty());
  EXPECT_NEAR(lifeOf(orb.get()), 1.55, 0.15);
  EXPECT_THAT(near.hits, ElementsAre(7, 7, 7));
  EXPECT_EQ(far.hits.size() + pot.hits.size(), 0);

  run(2);
  const auto* burst = zald::Effect::create({}, EffectId::kExplosion);
  EXPECT_EQ(burst->getViewPosition(), burst->getViewPosition_origin());
}

// The cells are 32 wide, so 48, 48 is the middle of column 1, row 1. The right block is solid,
// while the left one has openings beside its centre.
struct Summons : Recipes {
  Summons()
      : Recipes({.picture = {"............",  //
                             "....###.###.",  //
                             "....~##.###.",  //
                             "....#.#.###.",  //
                             "............"},
                 .start = {.position = {48, 48}, .name = "start"}}) {}

  void landAt(Vec2 position) {
    Bullet::fire(
        {.projectile = projectileWith(Recipe::kLobAndSummon), .position = inWorld(position), .filter = {}});
    ASSERT_TRUE(runUntil([] { return bullets(Projectile::kStarSeed).empty(); }));
  }
};

TEST_F(Summons, HatchOnTheNearestCellThatAFlyerCanUse) {
  // This is the centre of the solid block, where the neighbouring cells are walls too, so nothing
  // can hatch and just an effect appears.
  landAt({304, 80});
  EXPECT_EQ(zone().getEnemyCount(), 0);
  EXPECT_THAT(tagged(gameNodeTag::EFFECT), testing::Not(IsEmpty()));

  landAt({176, 80});
  ASSERT_EQ(zone().getEnemyCount(), 1);
  // The seed lands on the wall in column 5, and the monster appears one cell to the left, on the
  // "~" at 144, 80.
  EXPECT_THAT(first(gameNodeTag::ACTOR).getBodyAreaCenter(), IsNear(inWorld({144, 80}), 8));
}

TEST_F(Summons, HatchNothingFromAnUnknownMonster) {
  // The call is made just to change the record; landAt() looks up the same recipe without a stat
  // and so fires the changed one. The landing spot is open floor, which leaves the unknown monster
  // as the reason that nothing hatches.
  projectileWith(Recipe::kLobAndSummon, R"({"summon": [-5]})");
  landAt({48, 112});
  EXPECT_EQ(zone().getEnemyCount(), 0);
}

}  // namespace
}  // namespace test
