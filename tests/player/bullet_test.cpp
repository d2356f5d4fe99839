/*
 * Fires projectiles in a shooting range and checks what becomes of them: where they start, how
 * hard they hit, how they return to a pool, and which contacts they turn into damage. Tests change
 * a projectile's record before firing, so the shot is built from the changed values. Time passes
 * through run and tick, and the dummies keep a list of the damage they took. The DamageModes tests
 * skip the physics and report contacts to the bullet directly, one damage mode at a time.
 */
#include <box2d/b2_fixture.h>

#include "player/bullets/damage_processor.h"
#include "shooting_range.h"

namespace test {
namespace {

using common::eBodyShapeType;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

using Bullets = ShootingRange;

// The plain offset is added as it is, while the other one turns with the shot. At 90 degrees {0,
// 10} becomes {10, 0}, so the bullet starts at the muzzle plus {10, 3}. The view counts clockwise
// in degrees and Box2D counterclockwise in radians, hence the opposite sign. An unknown projectile
// gives null.
TEST_F(Bullets, ArePlacedAndTurnedByTheShotsAngle) {
  auto& info = record(Projectile::kCrystalShard);
  info.offset = {0, 3};
  info.offsetWithDirection = {0, 10};

  const auto bullet = fire(Projectile::kCrystalShard);
  EXPECT_THAT(inRoom(*bullet), IsNear(kMuzzle + Vec2{10, 3}, 0.1f));
  EXPECT_EQ(bullet->getViewAngle(), 90);
  EXPECT_NEAR(bullet->getBody()->GetAngle(), -b2_pi / 2, 0.001);
  EXPECT_EQ(fire(-7), nullptr);
}

TEST_F(Bullets, HitWithTheShootersCurrentAttackTimesTheirWeight) {
  Dummy& shooter = addDummy({100, 100});
  shooter.atk = 9;
  Bullet* bullet =
      Bullet::fire({.projectile = Projectile::kSlowShot, .generator = &shooter, .damageWeight = 0.5f});
  // 9 * 0.5 = 4.5 is cut to 4. With attack 1 the product 0.5 would become 0, but a hit never falls
  // below 1.
  EXPECT_EQ(bullet->getAtk(), 4);
  EXPECT_EQ(bullet->getAttacker(), &shooter);
  shooter.atk = 1;
  EXPECT_EQ(bullet->getAtk(), 1);

  // Without a shooter the bullet falls back on the damage worked out when it was fired, and names
  // itself as the attacker.
  bullet->setGenerator(nullptr);
  EXPECT_EQ(bullet->getAtk(), 4);
  EXPECT_EQ(bullet->getAttacker(), bullet);
  EXPECT_EQ(Bullet::fire({.projectile = Projectile::kSlowShot, .damageWeight = -3})->getAtk(), 1);
}

TEST_F(Bullets, ComeBackFromThePoolOnceAndKeepTheirFirstFilter) {
  Bullet* first = fire(Projectile::kSlowShot);
  run(0.5f);
  first->dead();
  // Dying twice must not put the bullet into the pool twice, or the two shots below would share
  // one object.
  first->dead();
  tick(2);
  EXPECT_THAT(bullets(), IsEmpty());

  const Shot upwards{
      .projectile = Projectile::kSlowShot, .position = inWorld({400, 100}), .direction = {0, 5}};
  ASSERT_EQ(Bullet::fire(upwards), first);
  EXPECT_NE(Bullet::fire(upwards), first);
  // The filter of the first firing stays on the fixture. The velocity does not: x remains 400
  // while the bullet climbs.
  EXPECT_EQ(filterOf(*first->getBody()->GetFixtureList()), Filters::kHeroWeaponBullet);
  run(1);
  EXPECT_NEAR(inRoom(*first).x, 400, 0.1);
  EXPECT_GT(inRoom(*first).y, 140);
}

TEST_F(Bullets, StayInThePoolWhileSomeoneElseHoldsThem) {
  // This variable keeps a reference, unlike the raw pointer in the test before, and a bullet that
  // is still referenced may not be handed out again.
  const auto held = fire(Projectile::kSlowShot);
  held->dead();
  tick(2);
  EXPECT_NE(fire(Projectile::kSlowShot), held);
}

TEST_F(Bullets, FinishDyingAfterTheyWereTakenOutOfTheRoom) {
  const auto bullet = fire(Projectile::kSlowShot);
  bullet->dead();
  bullet->removeFromParent();
  Play::addChildToPlayZone(bullet);
  EXPECT_LT(lifeOf(bullet.get()), 0.1f);
}

TEST_F(Bullets, TouchDamageTakesEveryShapeAndSurvivesBadOnes) {
  Dummy& enemy = addDummy({100, 100});
  // The good shapes are centred 30 to the right of the enemy, so they cover {130, 100} but not the
  // enemy's own centre. Bad ones must leave the bullet without a body: a polygon needs at least
  // three points and Box2D takes at most eight, so two and nine fail, as do a missing height and a
  // missing info.
  const std::pair<const char*, bool> cases[] = {
      {R"({"info": {"shape": 2, "x": 30, "y": 0, "width": 20}})", true},
      {R"({"info": {"shape": 3, "x": 30, "y": 0, "width": 20, "height": 8}})", true},
      {R"({"info": {"shape": 4, "x": 30, "y": 0, "points": [[-5, -5], [5, -5], [0, 5]]}})", true},
      {R"({"info": {"shape": 4, "points": [[0, 0], [5, 5]]}})", false},
      {R"({"info": {"shape": 4, "points": [[0,0],[1,0],[2,1],[3,3],[3,5],[2,7],[1,8],[0,8],[-2,4]]}})",
       false},
      {R"({"info": {"shape": 3, "width": 20}})", false},
      {R"({"type": 3})", false},
  };
  for (const auto& [text, hasBody] : cases) {
    SCOPED_TRACE(text);
    const b2Body* body =
        Bullet::createNoneViewBullet_CustomContactDamage(enemy, Json::parse(text))->getBody();
    ASSERT_EQ(body != nullptr, hasBody);
    if (!body) continue;
    EXPECT_TRUE(body->GetFixtureList()->IsSensor());
    EXPECT_TRUE(body->GetFixtureList()->TestPoint(toB2(inWorld({130, 100}))));
    EXPECT_FALSE(body->GetFixtureList()->TestPoint(toB2(inWorld({100, 100}))));
  }

  // There is no picture to measure here, so the box takes its size from the rectangle passed in.
  const Bullet* viewless = Bullet::createNoneViewBullet(enemy, eBodyShapeType::kViewBox, {{}, {12, 6}});
  EXPECT_EQ(viewless->getBodyAreaSize(), (Size{12, 6}));
  EXPECT_NE(viewless->getBody()->GetFixtureList(), nullptr);
}

TEST_F(Bullets, CanTakeARoundSensorAsWideAsTheirPicture) {
  Bullet* bullet = Bullet::createWithInfo(shotOf(Projectile::kSlowShot));
  bullet->initPhysics(Filters::kEnemyBullet);

  const b2Fixture& fixture = *bullet->getBody()->GetFixtureList();
  EXPECT_TRUE(fixture.IsSensor());
  EXPECT_EQ(filterOf(fixture), Filters::kEnemyBullet);
  EXPECT_EQ(fixture.GetShape()->m_radius, bullet->getViewContentSize().width / 2);
}

TEST_F(Bullets, TouchDamageFollowsItsEnemyAndHurtsEveryThreeSeconds) {
  Dummy& enemy = addDummy({100, 100});
  enemy.atk = 2;
  Dummy& victim = addDummy({300, 300}, gameNodeTag::PLAYER, Filters::kGroundNpcHitArea);
  const RefPtr touch = Bullet::createNoneViewBullet(enemy, eBodyShapeType::kCircle, {{}, {8, 8}});
  Play::addChildToPlayZone(touch);
  run(0.5f);
  EXPECT_THAT(victim.hits, IsEmpty());

  // Three hits fit into 7 seconds: on contact, after 3 and after 6.
  enemy.setB2Position(inWorld({305, 300}));
  run(7);
  EXPECT_THAT(victim.hits, ElementsAre(2, 2, 2));
  EXPECT_EQ(victim.lastAttacker, &enemy);

  enemy.setActiveB2Body(false);
  // Four seconds is longer than the interval, so a fourth hit would have shown up if the inactive
  // enemy still did harm.
  run(4);
  EXPECT_THAT(victim.hits, SizeIs(3));
  enemy.dead();
  EXPECT_LT(lifeOf(touch.get()), 0.1f);
}

// Contacts are reported by hand, to a bullet that bursts when it is told to die.
struct DamageModes : ShootingRange {
  using enum AI::BulletEngine::DamageProcessor::Mode;

  void arm(AI::BulletEngine::DamageProcessor::Mode mode) {
    auto& info = record(Projectile::kSlowShot);
    info.damageProcessIds = {static_cast<int>(mode)};
    // With speed 0 the bullet stays at the muzzle, which keeps the distances to the dummies below
    // exact.
    info.stat = Json::parse(R"({"spd": 0, "refresh": 1})");
    bullet = fire(Projectile::kSlowShot);
  }

  void touch(std::initializer_list<Node*> nodes) const {
    for (Node* node : nodes) bullet->contactBegin(node);
  }

  bool ends() { return lifeOf(bullet.get(), 0.5f) < 1; }

  RefPtr<Bullet> bullet;
  Dummy& far = addDummy(kMuzzle + Vec2{90, 0});
  Dummy& left = addDummy(kMuzzle + Vec2{-50, 0});
  Dummy& right = addDummy(kMuzzle + Vec2{50, 0});
};

TEST_F(DamageModes, OnceHitsOnlyTheFirstContact) {
  arm(kOnce);
  touch({&far, &left});
  EXPECT_TRUE(ends());
  EXPECT_THAT(far.hits, SizeIs(1));
  EXPECT_THAT(left.hits, IsEmpty());
}

// Left and right are both 50 away, so the later contact wins. Left touching again at the end must
// not count as a new contact, or it would take the place of right.
TEST_F(DamageModes, NearestHitsTheLaterOfTwoAsNear) {
  arm(kOnceWithNearestObjects);
  touch({nullptr, &left, &right, &far, &left});
  EXPECT_TRUE(ends());
  EXPECT_THAT(right.hits, SizeIs(1));
  EXPECT_EQ(left.hits.size() + far.hits.size(), 0);
}

TEST_F(DamageModes, OncePerObjectRemembersForOneFiring) {
  arm(kOncePerObject);
  touch({&left, nullptr, &right});
  bullet->contactEnd(&left);
  touch({&left});
  EXPECT_FALSE(ends());
  EXPECT_THAT(left.hits, SizeIs(1));

  // Letting go of the reference allows the pool to reuse the bullet. The same object must then
  // have forgotten whom it hit, although the end of a contact alone did not make it forget.
  Bullet* const first = std::exchange(bullet, nullptr);
  first->dead();
  tick(2);
  bullet = fire(Projectile::kSlowShot);
  ASSERT_EQ(bullet, first);
  touch({&left});
  EXPECT_THAT(left.hits, SizeIs(2));
}

TEST_F(DamageModes, RefreshHitsAgainOnReturnAndAfterTheInterval) {
  arm(kOncePerObjectAndRefresh);
  // Keeps the dummy alive after it leaves the room, so that its hits can still be counted.
  const RefPtr gone = &far;
  touch({&left, &left, &right, &far, nullptr});
  far.removeFromParent();
  bullet->contactEnd(&right);
  touch({&right});
  bullet->contactEnd(&right);
  run(2.5f);
  // Left stays in contact and is hit at 0, 1 and 2 seconds; its doubled contact adds nothing.
  // Right is hit once per arrival and not after leaving. Far gets no second hit once it is out of
  // the room, even though no end of contact was reported.
  EXPECT_THAT(left.hits, SizeIs(3));
  EXPECT_THAT(right.hits, SizeIs(2));
  EXPECT_THAT(far.hits, SizeIs(1));
}

TEST_F(DamageModes, UntilWallEndsOnlyOnWallLikeTags) {
  using namespace gameNodeTag;
  for (const int tag : {ACTOR, TREASURE_BOX, DOOR_KEY, OBJECT, DOOR_REGION_FLAG}) {
    SCOPED_TRACE(tag);
    arm(kRefreshUntilWallOrObject);
    Dummy& thing = addDummy({500, 400}, tag);
    // The hit lands in either case; the tag decides whether the bullet ends with it.
    touch({nullptr, &thing});
    EXPECT_EQ(ends(), tag == OBJECT || tag == DOOR_REGION_FLAG);
    EXPECT_THAT(thing.hits, SizeIs(1));
  }
}

}  // namespace
}  // namespace test
