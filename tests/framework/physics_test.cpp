/*
 * Tests the layer over Box2D: nodes with bodies, ray casts, sensors, draw order and collision
 * filters. The fixture owns a world and listens to its contacts, so a test can run code in the
 * middle of a step by setting onContact. Positions are given relative to a far point, kFarOut,
 * where floats are coarse.
 */
#include <climits>

#include <box2d/b2_contact.h>
#include <gmock/gmock.h>

#include "framework/ray.h"
#include "framework/sensor_with_circle.h"
#include "support/physics_bench.h"
#include "tables/area.h"

namespace {

using test::kFarOut;

struct Physics : testing::Test, b2ContactListener, test::PhysicsBench {
  Physics() { world->SetContactListener(this); }
  void BeginContact(b2Contact*) override { onContact(); }

  // Does nothing by default, so a test that sets no handler can still have contacts.
  std::function<void()> onContact = [] {};
};

TEST_F(Physics, ABodyWithoutDensityHasMassAlsoAfterAChangeOfType) {
  zaldB2Node* ball = addBall({});
  EXPECT_EQ(ball->getMass(), 1);
  ball->setStaticB2Body(true);
  ball->setStaticB2Body(false);
  EXPECT_EQ(ball->getMass(), 1);
}

// Box2D locks its world during a step, and bodies can't be moved, switched off or destroyed from a
// contact callback. The callback asks for all of these, and the results are checked after the
// step.
TEST_F(Physics, ChangesAskedForInsideTheStepAreMadeAfterIt) {
  const zald::FixtureOptions touching{.filter = {1, 1}, .sensor = true};
  zaldB2Node* moved = addBall({}, touching);
  zaldB2Node* removed = addBall({100, 0});
  addBall({}, touching);
  // This reference keeps the node alive after its removal, so that the callback is what drops the
  // last hold on it, in mid-step.
  RefPtr<Node> lastHold = removed;
  removed->removeFromParent();
  onContact = [&] {
    moved->setB2Position(kFarOut + Vec2{50, 0});
    moved->setActiveB2Body(false);
    removed->setB2Position({});
    lastHold = nullptr;
  };
  // Lets go of the new nodes without stepping.
  director.pause();
  tick();
  director.resume();
  tick();
  EXPECT_EQ(positionOf(*moved), (Vec2{50, 0}));
  EXPECT_FALSE(moved->isActiveB2Body());
  // Three balls were added and one was let go, which leaves two bodies.
  EXPECT_EQ(world->GetBodyCount(), 2);
}

TEST_F(Physics, ANodeThatOutlivesItsWorldLeavesTheNextOneAlone) {
  zaldB2Node* survivor = addBall({});
  // Assigning the new world destroys the old one together with its bodies, while the surviving
  // node lives on without a body and reports a mass of 0.
  world = std::make_unique<zald::PhysicsWorld>();
  Play::setB2World(world.get());
  addBall({});
  EXPECT_EQ(survivor->getMass(), 0);
  survivor->removeFromParent();
  tick();
  // The one body is the second ball's: removing the survivor must not take anything out of the new
  // world.
  EXPECT_EQ(world->GetBodyCount(), 1);
}

TEST_F(Physics, ShapesWithoutAreaMakeNoFixture) {
  zald::BodyBuilder body(*makeNode<zaldB2Node>());
  // The three points lie on one diagonal, so they enclose nothing, just as the box of 4 by 0 above
  // all has no height.
  const std::vector<Vec2> line{{0, 0}, {5, 5}, {9, 9}};
  const std::vector<Vec2> triangle{{0, 0}, {0, 9}, {9, 0}};
  EXPECT_FALSE(body.area(common::eBodyShapeType::kCircle, {}, {}, {}));
  EXPECT_FALSE(body.area(common::eBodyShapeType::kBox, {{}, {4, 0}}, {}, {}));
  EXPECT_FALSE(body.polygon({}, {}));
  EXPECT_FALSE(body.polygon(line, {}));
  EXPECT_TRUE(body.polygon(triangle, {}));
}

TEST_F(Physics, ARayTooShortForTheFloatsOutThereMeetsNothing) {
  addWall({}, {5, 5});
  // At this distance the added thousandth can round away, which makes both ends equal, and Box2D
  // does not accept a ray without length.
  EXPECT_FALSE(zald::isRayBlocked(kFarOut, kFarOut + Vec2{0.001f, 0.001f}, FilterBit::kAnyWall));
  EXPECT_TRUE(zald::isRayBlocked(kFarOut - Vec2{20, 0}, kFarOut, FilterBit::kAnyWall));
  EXPECT_FALSE(zald::isRayBlocked(kFarOut - Vec2{20, 0}, kFarOut, FilterBit::kHero));
}

TEST_F(Physics, AnAlertSensorCarriedToASleepingHeroNoticesHim) {
  addBall({200, 0}, {.filter = Filters::kHeroBody});
  zaldB2Node* owner = addBall({});
  owner->addChild(sensorWithCircle::create({50, 50}, owner));
  int contacts = 0;
  onContact = [&] { ++contacts; };
  // Box2D puts a resting body to sleep after about half a second, so the hero is asleep by now and
  // the contact has to come from the sensor's move.
  run(3);
  // The owner goes from 200 away to 40 away.
  owner->setB2Position(kFarOut + Vec2{160, 0});
  tick(3);
  EXPECT_EQ(contacts, 1);
}

TEST(Depth, LowerIsInFrontAndTheEndsSaturate) {
  // The fraction is dropped before the subtraction, and values beyond either end are held there,
  // since INT_MAX + 500 or 1e20 would not fit an int.
  EXPECT_EQ(Play::calculateZ(100.7f), INT_MAX - 100);
  EXPECT_EQ(Play::calculateZ(-500), INT_MAX);
  EXPECT_EQ(Play::calculateZ(1e20f), 0);
}

// The filters are written as sums of named bits; these are the numbers that they have to come to.
TEST(Filters, AddUpToTheBitsThatBodiesAgreeOn) {
  using namespace Filters;
  // Each pair is category, then mask. By Box2D's usual rule two bodies meet only if each mask
  // holds a bit of the other's category. The hero (0x0080, 0xCC79) meets a low wall (0x0001,
  // 0x2D80), as 0xCC79 has bit 0x0001 and 0x2D80 has bit 0x0080, but passes a high wall, as 0xCC79
  // lacks 0x0002.
  const std::pair<Filter, Filter> cases[] = {
      {kHeroBody, {0x0080, 0xCC79}},
      {kJostlingWalkerBody, {0x0100, 0x0F01}},
      {kJostlingFlyerBody, {0x0200, 0x0A02}},
      {kGroundNpcHitArea, {0x0080, 0x8038}},
      {kItemBody, {0x2000, 0x0C03}},
      {kPlainWall, {0x0003, 0x3F90}},
      {kLowWall, {0x0001, 0x2D80}},
      {kHighWall, {0x0002, 0x2E00}},
      {kMapBorder, {0x0001, 0x1F90}},
      {kHeroWeaponBullet, {0x0004, 0x0F08}},
      {kHeroSubWeaponBullet, {0x0004, 0x0C08}},
      {kBombExplosion, {0x0034, 0x0C88}},
      {kEnemyBulletStoppedByWalls, {0x0030, 0x0C82}},
      {kTreasureBox, {0x0400, 0x0780}},
      {kRushTrap, {0x0434, 0x04BB}},
      {kBombObject, {0x0400, 0x07B7}},
      {kAnimatedObject, {0x0400, 0x27B4}},
      {kStaticObject, {0x0003, 0x0F90}},
  };
  for (const auto& [named, bits] : cases)
    EXPECT_TRUE(named == bits) << std::hex << bits.category << '/' << bits.mask;
}

}  // namespace
