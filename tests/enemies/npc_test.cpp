/*
 * Meets scripted characters in a room and checks how they take blows, who can hurt them, and how
 * two of them play their scenes. Stats and records are changed in the tables before the meeting;
 * then time runs, and messages, sounds, items and positions are compared. Message logs are
 * attached after the meeting, so they count from there on.
 */
#include "enemies/behaviour_id.h"
#include "enemies/monster_test.h"
#include "framework/sound.h"
#include "player/items/item.h"
#include "tables/item_info.h"

namespace {

using namespace test;
using namespace test::MonsterIdx;
using namespace zald::ani;

struct Npc : MonsterTest {
  static constexpr Vec2 kFarOff{200, 0};

  // The cast is unchecked, so whatever carries the ITEM tag has to be a zald::Item.
  static int itemsOf(common::itemInfo::TYPE type) {
    return std::ranges::count(tagged(gameNodeTag::ITEM), type, [](zaldNode* item) {
      return static_cast<zald::Item*>(item)->getItemInfo()->type;
    });
  }

  // Moves the hero if he is free, so checks that depend on his place belong before this call.
  bool canHeroWalk() {
    const Vec2 start = hero().getPosition();
    press(KeyCode::kLeft);
    run(0.2f);
    release(KeyCode::kLeft);
    return hero().getPosition().distance(start) > 1;
  }
};

TEST_F(Npc, HearsOfAWoundOrOfItsDeathButNotOfBoth) {
  // Of 5 health the first blow of 3 leaves 2 and the second takes the rest; the third meets a
  // character already dead and must add no message.
  stat(kLabChief).hpAmount = 5;
  for (const bool customDead : {false, true}) {
    record(kLabChief).data = Json::parse(customDead ? R"({"customDead": true})" : "{}");
    meetNpc(kLabChief, kFarOff);
    const MessageLog& heard = MessageLog::attachTo(monster());
    for (int blow = 0; blow < 3; ++blow) hit(3);
    tick(3);
    EXPECT_EQ(heard.count(Message::DAMAGED), 1);
    EXPECT_EQ(heard.count(Message::DIE), 1);
    EXPECT_EQ(countedDown(), 1);
    EXPECT_EQ(monster().isRunning(), customDead);
  }
}

TEST_F(Npc, OnFootIsHurtByEnemiesButNotByTheHero) {
  using Type = common::monsterInfo::TYPE;
  for (const Type type : {Type::kWalker, Type::kFlyer}) {
    record(kLabChief).type = type;
    meetNpc(kLabChief, kFarOff);
    const float hp = monster().hp;
    swingAtIt();
    run(0.5f);
    EXPECT_EQ(monster().hp, hp);

    Bullet::fire(
        {.projectile = Projectile::kFastShot, .position = monster().getPosition(), .direction = {0, 1}});
    run(0.5f);
    // The swing must have cost nothing for this to hold: hp is still the value from before both
    // attacks. The bullet hurts the walker and leaves the flyer as it was.
    EXPECT_EQ(monster().hp < hp, type == Type::kWalker);
  }
}

TEST_F(Npc, TakesNoEnemysBehaviour) {
  record(kLabChief).behaviourIds = {BehaviourId::kSoldier};
  meetNpc(kLabChief, kFarOff);
  alert();
  run(1);
  EXPECT_EQ(speed(), 0);
}

struct LabChief : Npc {
  static constexpr Vec2 kExit{600, 400};

  void meetWith(const std::string& chains) {
    meetNpc(kLabChief, kFarOff, withGuides({kExit, {200, 400}}, chains));
  }
  int pictures() const { return audio.count("WHOOSH Fast"); }
};

TEST_F(LabChief, PlaysHisSceneAndBolts) {
  using Type = common::itemInfo::TYPE;
  meetWith("[[0], [1, 1, 1], [1, 1, 1, 1, 1]]");
  const MessageLog& heroHeard = MessageLog::attachTo(hero());
  // 126 and 124 points lie on either side of the distance that starts the scene, so the first
  // place must leave the hero free for a whole second.
  putHeroAt({-126, 0});
  run(1);
  EXPECT_EQ(heroHeard.count(Message::HOLD_PLAYER), 0);
  putHeroAt({-124, 0});
  tick(2);
  EXPECT_EQ(heroHeard.count(Message::HOLD_PLAYER), 1);
  EXPECT_LT(monster().getScaleX(), 0) << "he turns to the hero";

  // Each wait starts where the last one ended, so these are gaps and not times since the start of
  // the scene.
  EXPECT_NEAR(secondsUntil([&] { return heroHeard.count(Message::SURPRISE_GESTURE) > 0; }), 4.95f, 0.15f);
  EXPECT_EQ(common::zaldSound::getLastBgmID(), Music::kBossBattle);
  const auto hasAnIdea = [this] {
    const Node* bulb = monster().getChildByTag(102);
    return bulb && bulb->isVisible();
  };
  EXPECT_NEAR(secondsUntil(hasAnIdea), 2.45f, 0.1f);
  EXPECT_NEAR(secondsUntil(std::not_fn(hasAnIdea)), 1.5f, kSlack);
  EXPECT_NEAR(secondsUntil([&] { return heroHeard.count(Message::RELEASE_PLAYER) > 0; }), 9.9f, 0.2f);
  // One sound for each entry of the three chains, which hold 1, 3 and 5 entries.
  EXPECT_EQ(pictures(), 1 + 3 + 5);
  EXPECT_EQ(itemsOf(Type::KEY), 3);
  EXPECT_EQ(itemsOf(Type::WEAPON), 2);
  EXPECT_TRUE(canHeroWalk());

  EXPECT_TRUE(runUntil([this] { return !monster().isVisible(); }));
  EXPECT_TRUE(isAt(kExit));
  // He is hidden at the exit first and leaves the scene a second later. Going this way does not
  // count as a death.
  EXPECT_NEAR(secondsUntil([this] { return !monster().isRunning(); }), 1, kSlack);
  EXPECT_EQ(countedDown(), 0);
}

TEST_F(LabChief, SkipsThePicturesThatHaveNoPlaceAndNeverPlaysTwice) {
  meetWith("[[0], [1]]");
  putHeroAt({-100, 0});
  ASSERT_TRUE(runUntil([this] { return plays(kMoveSide); }, 30));
  // The third chain is absent here, so its pictures drop out and the scene still reaches his
  // flight.
  EXPECT_EQ(pictures(), 1 + 1);

  leaveAndReturn();
  // 50 points is well within the distance that started the scene the first time.
  putHeroAt({-50, 0});
  run(1);
  EXPECT_FALSE(monster().isVisible());
  EXPECT_FALSE(monster().isActiveB2Body());
  EXPECT_TRUE(canHeroWalk());
}

TEST_F(Npc, TheAssistantLooksAtTheCapsuleOnHerWayOutAndKeepsTheHeroHeld) {
  constexpr Vec2 kCapsule{200, 300};
  constexpr Vec2 kExit{400, 300};
  meetNpc(kLabAssistant, {-200, 0}, withGuides({kCapsule, kExit}, "[[0], [1]]"));
  // An arena has just let the hero go, which her own room does not do; so she starts again.
  monster().removeFromParent();
  Play::addChildToPlayZone(&monster());
  tick(3);
  EXPECT_FALSE(canHeroWalk());
  // The back view begins on arrival at the capsule, so her place is checked at that moment and not
  // after she has moved on.
  secondsUntilItPlays(kIdleBack);
  EXPECT_TRUE(isAt(kCapsule));
  secondsUntilItPlays(kIdle);
  run(1);
  EXPECT_TRUE(isAt(kExit));
  EXPECT_FALSE(canHeroWalk());
}

}  // namespace
