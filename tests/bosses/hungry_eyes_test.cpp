/*
 * Puts a boss with six trailing segments into a simulated room and checks how the chain moves,
 * fires, closes up, rages and dies; a last test probes the two sight fans without any arena. Each
 * arena test begins with meetChain, which gathers the segments from the names on the boss's
 * blackboard, so an index in the segments list is a place in the chain counted from the head. The
 * test then wakes the boss by message, alert or hit, steps time and reads positions, blackboard
 * links, animations or shots.
 */
#include <algorithm>

#include <gmock/gmock.h>

#include "bosses/hungry_eyes/sight_fan.h"
#include "enemies/behaviour_id.h"
#include "player/bullets/bullet.h"
#include "support/monster_arena.h"

namespace {

using namespace zald::ani;
using AI::Actor::NS_HungryEyes::kNormalFan;
using AI::Actor::NS_HungryEyes::kRageFan;
using BehaviourId::kHungryEyes;

struct HungryEyes : testing::Test, test::MonsterArena {
  // Out of the hero's reach, so that it sleeps.
  void meetChain(zald::Difficulty difficulty = zald::DIFFICULTY_NORMAL) {
    meet(kHungryEyes, {-220, -140}, difficulty);
    segments.clear();
    for (const auto& name : *board(monster()).get(Key::kPartsNames)->getValueList())
      segments.emplace_back(
          static_cast<Enemy*>(zone().getPlayLayer()->getChildByName(name->getStringValue())));
    ASSERT_EQ(segments.size(), 6u);
  }

  // With nobody to charge at, it goes through its rings.
  void wakeWithNoTarget() const { monster().send(Message::TARGET_FOUND); }

  static zald::ValueContainer& board(const Monster& part) {
    // The engine is looked up by the part's own idx, so the same helper reads the head's
    // blackboard and a segment's.
    return part.getEngine(part.getInfo().idx)->blackboard();
  }
  static Node* behind(const Monster& part) { return board(part)[Key::kBackPartsNode].getNodeValue(); }
  bool shows(const AI::Actor::NS_HungryEyes::SightFan& fan) const {
    return monster().getView()->getChildByTag(fan.tag)->isVisible();
  }
  static int shotsBy(const Node* part) {
    return std::ranges::count(shotsOf(Projectile::kFastShot), part, &Bullet::getAttacker);
  }
  void kill(int index) const {
    segments[index]->hp = 0;
    segments[index]->send(Message::DIE);
  }

  // Counted references keep a killed segment valid after it has left the play layer, so tests may
  // still compare its address.
  std::vector<RefPtr<Enemy>> segments;
};

TEST_F(HungryEyes, TheSegmentsStringOutBehindTheHeadAndStayInTheRoom) {
  meetChain();
  wakeWithNoTarget();
  run(12);
  float widestGap = 0;
  for (int i = 0; i < 30 * 60; ++i) {
    tick();
    // The reference moves down the chain with the loop, so each gap is between neighbours and not
    // between a segment and the head.
    const Node* front = &monster();
    for (const auto& segment : segments) {
      widestGap = std::max(widestGap, segment->getPosition().distance(front->getPosition()));
      ASSERT_TRUE((Rect{{}, {640, 480}}.contains(inRoom(*segment))));
      front = segment;
    }
  }
  // A chain still bunched up under the head would fail the lower bound; a segment left behind
  // would fail the upper one.
  EXPECT_GT(widestGap, 40);
  EXPECT_LT(widestGap, 80);
}

TEST_F(HungryEyes, ARingRipplesDownTheChainTwoShotsLarger) {
  meetChain();
  wakeWithNoTarget();
  EXPECT_NEAR(secondsUntil([&] { return shotsBy(&monster()) > 0; }), 1 + 7 + 4, 0.2);
  EXPECT_EQ(shotsBy(&monster()), 5);
  for (const auto& segment : segments) {
    // The wait starts anew when the part in front has fired, so the delays add up: the sixth
    // segment fires about 0.6 seconds after the head.
    EXPECT_NEAR(secondsUntil([&] { return shotsBy(segment) > 0; }), 0.1, 0.04);
    EXPECT_EQ(shotsBy(segment), 7);
  }
}

TEST_F(HungryEyes, TheChainClosesOverItsDeadAndRagesWithThreeGone) {
  meetChain();
  wakeWithNoTarget();
  run(2);
  kill(2);
  // Links must skip the dead: with 2 gone, 1 is followed by 3, and with 0 gone as well, the head
  // is followed by 1.
  EXPECT_EQ(behind(*segments[1]), segments[3].get());
  kill(0);
  EXPECT_EQ(behind(monster()), segments[1].get());
  run(1);
  // Two deaths are not enough for rage, so the normal fan has to be showing still before the
  // third.
  EXPECT_TRUE(shows(kNormalFan));

  kill(5);
  EXPECT_EQ(behind(*segments[4]), nullptr);
  EXPECT_NEAR(secondsUntil([&] { return monster().isRunAni(kIdle2); }), 1, 0.1);
  EXPECT_TRUE(shows(kRageFan) && !shows(kNormalFan));
  // The survivors take up the rage pose in chain order, each about 0.1 seconds after the one
  // before.
  for (const int index : {1, 3, 4})
    EXPECT_NEAR(secondsUntil([&] { return segments[index]->isRunAni(kIdle2); }), 0.1, 0.04);
}

TEST_F(HungryEyes, ALostSegmentTakesOnlyOneEntryOfItsNameOffTheList) {
  meetChain();
  zald::ValueList& names = *board(monster()).get(Key::kPartsNames)->getValueList();
  // The list now has seven entries with one name in it twice. Removing by value would take both
  // and leave five; the message must take one and leave six.
  names.push_back(zald::makeValue(segments[2]->getName()));
  monster().send(Message::PARTS_REMOVED, segments[2].get());
  EXPECT_EQ(std::ranges::count(names, segments[2]->getName(), &zald::iValue::getStringValue), 1);
  EXPECT_EQ(names.size(), segments.size());
}

TEST_F(HungryEyes, TheRaysOfBothFansAreBuiltLit) {
  meetChain();
  for (const auto* fan : {&kNormalFan, &kRageFan}) {
    for (Node* ray : monster().getView()->getChildByTag(fan->tag)->getChildren()) {
      const Sprite* view = zald::animationOf(ray)->getView();
      ASSERT_TRUE(view);
      if (view->hasShader()) {
        // The shader takes the colour as fractions and the plain sprite as bytes, yet both are the
        // same red: 110 / 255 = 0.431373.
        EXPECT_THAT(view->getAdditiveColor(),
                    testing::ElementsAre(1, 0, testing::FloatNear(0.431373f, 1e-6f), 0.5f));
      } else {
        EXPECT_EQ(view->getColor(), (Color{255, 0, 110}));
      }
    }
  }
}

TEST_F(HungryEyes, InRageItFiresItsGreatRingsAfterTwoBoutsOfCharges) {
  meetChain();
  alert();
  run(2);
  // One point above 40 percent, so that the hit of 1 brings the boss down to the mark.
  enemy().hp = enemy().maxHp * 0.4f + 1;
  hit(1);
  ASSERT_TRUE(watchUntil([&] { return monster().isRunAni(kAttack2Ready); }, 60));
  EXPECT_LE(std::ranges::count(log.lines, "trace pc"), 2);
  EXPECT_TRUE(watchUntil([&] { return shotsBy(&monster()) >= 10; }, 2.2f));
  EXPECT_TRUE(watchUntil([&] { return monster().isRunAni(kAttack2End); }, 12));
}

TEST_F(HungryEyes, TheHeadTakesEverySegmentWithIt) {
  meetChain();
  hit(10000);
  run(3);
  EXPECT_EQ(zone().getEnemyCount(), 0);
  // The head and its six segments each count once.
  EXPECT_EQ(countedDown(), 7);
}

TEST_F(HungryEyes, ItKeepsItsHeadingWhenItSitsRightOnTheHero) {
  meetChain();
  hit(enemy().maxHp * 0.7f);
  run(2);
  hit(1);
  for (int i = 0; i < 5 * 60; ++i) {
    // Boss and hero share one spot and the boss stands still, so the direction between them has no
    // length. The heading must stay a unit vector all the same.
    hero().setB2Position(monster().getB2Position());
    monster().clearLinearVelocity();
    hero().setPosition(monster().getBodyAreaCenter());
    // Only the boss is updated, so nothing else can move the two apart between the placing and the
    // check.
    monster().update(test::kTick);
    ASSERT_NEAR(board(monster())[Key::kMoveDir].getb2Vec2Value().Length(), 1, 0.001);
  }
}

TEST(SightFan, ItsEdgesAreOutside) {
  EXPECT_TRUE(kNormalFan.covers({0, 179}, {0, 1}));
  EXPECT_FALSE(kNormalFan.covers({0, 180}, {0, 1}));
  // This point is about 149 away, nearer than the 179 accepted above, but about 48 degrees off the
  // heading. The angle rules it out here, and the wider rage fan takes it in.
  EXPECT_FALSE(kNormalFan.covers({110, 100}, {0, 1}));
  EXPECT_TRUE(kRageFan.covers({110, 100}, {0, 1}));
}

}  // namespace
