/*
 * Plays the scripted rooms of the intro and checks when the hero is held, when the camera leaves
 * him and when both are given back. Most tests enter the region, jump straight to a room and wait
 * on the camera, whose target and shakes mark the stages of a script. WholeIntro jumps nowhere: it
 * goes through the rooms by key presses on both difficulties, until the result scene runs.
 */
#include "enemies/enemy.h"
#include "level/objects/gate.h"
#include "level/play_layer.h"
#include "level/scripted_room.h"
#include "level/scripts/directions.h"
#include "player/bullets/bullet.h"
#include "player/input/input_device.h"
#include "player/items/inventory.h"
#include "player/items/item.h"
#include "scenes/result_scene.h"
#include "tables/item_info.h"
#include "tables/region_info.h"

using namespace AI::ZoneAI;
using enum common::gateInfo::eTYPE;
using zald::Inventory;
namespace ani = zald::ani;

namespace {

constexpr char kEasyIntro[] = "world/easy/easy_intro0000.json";
constexpr char kNormalIntro[] = "world/normal/intro0000.json";
constexpr ZoneCoords kLaboratory{7, 10};
constexpr ZoneCoords kTerrace{8, 10};
constexpr ZoneCoords kGreatHall{10, 10};
constexpr ZoneCoords kGuardroom{10, 9};
constexpr int kPikeman = 105;

struct Intro : ScriptedRoom {
  // Casts dynamically, so a node tagged as a gate that is no Gate is passed over. A missing side
  // throws, which fails the test instead of handing out null.
  static Gate* gateOf(common::gateInfo::eTYPE side) {
    for (Node* node : tagged(gameNodeTag::GATE)) {
      auto* gate = dynamic_cast<Gate*>(node);
      if (gate && gate->getInfo().type == side) return gate;
    }
    throw std::runtime_error("no such gate");
  }

  void jumpTo(ZoneCoords room, int gate = Zone::kStartPoint) {
    region().requestMoveNextZone(room, gate);
    tick(6);
  }

  // The position check shows that he really came in on the west side. A failed ASSERT here ends
  // this helper alone, not the test that called it.
  void enterGreatHall(const char* intro) {
    constexpr int kWestGate = 2;
    enterRegion(intro);
    jumpTo(kGreatHall, kWestGate);
    ASSERT_LT(inRoom(hero()).x, 196);
  }

  // The zone's address is noted before the walk, and a different play zone means that he is
  // through. The target is the gate's position moved by the origin of its body rectangle.
  bool leaveBy(common::gateInfo::eTYPE side) {
    const Zone* room = &zone();
    const Gate* gate = gateOf(side);
    return player.walkUntil(
        gate->getPosition() + gate->getInfo().bodyRect.origin, [&] { return Play::getPlayZone() != room; },
        40);
  }

  // The stop condition never holds and the result is dropped: what counts is pushing that way for
  // the given time, not getting there.
  void pressOnTowards(Vec2 spot, float seconds) {
    player.walkUntil(
        spot, [] { return false; }, seconds);
  }

  // Counts the keys held, not those found by this call, so keys spent at gates must be left out of
  // the count. Twenty tries, each after a second's wait, bound the search.
  bool gatherKeys(int count) {
    for (int tries = 0; tries < 20 && Inventory::getKeys() < count; ++tries) {
      run(1);
      for (zaldNode* node : tagged(gameNodeTag::ITEM)) {
        // Picking the item up kills it, and the stop condition still asks it afterwards, so this
        // reference keeps it alive. The break below starts a new search, because frames have
        // passed during the walk and the list may be out of date.
        const RefPtr<zaldNode> item = node;
        if (static_cast<zald::Item*>(node)->getItemInfo()->idx != common::ItemIdx::kKey) continue;
        player.walkUntil(item->getPosition(), [&] { return item->isDead(); });
        break;
      }
    }
    return Inventory::getKeys() >= count;
  }
};

TEST_F(Intro, VeskSweepsUntilTheFirstShotAndOnlyOnHisFirstVisit) {
  enterRegion(kNormalIntro);
  run(4);
  EXPECT_TRUE(hero().isRunAni(ani::kCleanup));
  EXPECT_FALSE(canHeroWalk(KeyCode::kLeft));
  EXPECT_NE(common::zaldSound::getLastBgmID(), Music::kBattle);
  // The first shake must fall between 4 and 5.5 seconds after entry. It switches the music, and
  // 2.3 seconds later the hero is free.
  ASSERT_TRUE(runUntil([] { return Play::getGameCamera()->isShake(); }, 1.5f));
  EXPECT_EQ(common::zaldSound::getLastBgmID(), Music::kBattle);
  run(2.3f);
  EXPECT_TRUE(canHeroWalk(KeyCode::kLeft));

  // On a second visit he is free at once and the battle music stays, but the shots still come.
  jumpTo(kLaboratory);
  EXPECT_TRUE(canHeroWalk(KeyCode::kLeft));
  EXPECT_EQ(common::zaldSound::getLastBgmID(), Music::kBattle);
  EXPECT_TRUE(runUntil([] { return Play::getGameCamera()->isShake(); }, 6));
}

TEST_F(Intro, TheGunsKeepTheirRhythmAndANewcomerDoesNotFreezeTheTerrace) {
  enterRegion(kNormalIntro);
  jumpTo(kTerrace);
  moveHeroTo({48, 160});
  std::map<int, int> shots;
  std::set<const zaldNode*> falling;
  for (int i = 0; i < 6 * 60; ++i) {
    // A bullet counts as a shot in the first frame it is seen. One that was there a frame earlier
    // is still in flight and is not counted again.
    const std::set<const zaldNode*> before = std::exchange(falling, {});
    for (zaldNode* node : tagged(gameNodeTag::ENEMY_BULLET)) {
      falling.insert(node);
      if (!before.contains(node)) ++shots[static_cast<Bullet*>(node)->getProjectileIdx()];
    }
    tick();
  }
  EXPECT_EQ(shots[Projectile::kHeavyCannonball], 3 + 2);
  EXPECT_EQ(shots[Projectile::kLightCannonball], 3);

  Enemy::spawn(kPikeman, inWorld({700, 240}));
  run(0.5f);
  EXPECT_TRUE(canHeroWalk(KeyCode::kUp));
}

TEST_F(Intro, TheTroopsFormUpBeforeTheHeroIsReleasedToThem) {
  enterGreatHall(kNormalIntro);
  // The camera has to leave the hero first. Without this wait the next one would be met at once,
  // before the scene has begun.
  ASSERT_TRUE(runUntil([] { return !isCameraOnHero(); }));
  EXPECT_FALSE(canHeroWalk(KeyCode::kRight));
  ASSERT_TRUE(runUntil(isCameraOnHero, 25));

  const Cast ranks = troops();
  ASSERT_EQ(ranks.size(), 6u);
  for (int i = 0; i < 6; ++i)
    EXPECT_LT(ranks[i]->getPosition().distance(zone().getGuideInfo(zone().getGuideChain(i).back())), 12) << i;
  // The entrance is still blocked by its body when the camera comes back, and the hero can walk
  // two frames later.
  EXPECT_TRUE(static_cast<zaldB2Node*>(PlayLayer::named(kEntranceDoor))->isActiveB2Body());
  tick(2);
  EXPECT_TRUE(canHeroWalk(KeyCode::kRight));
  const int health = Inventory::getHp();
  EXPECT_TRUE(runUntil([&] { return Inventory::getHp() < health; }, 15));
}

TEST_F(Intro, TheAmbushIsPlayedWithoutItsCastAndNotASecondTime) {
  enterGreatHall(kNormalIntro);
  // One soldier falls before the captain is shown and the rest of the actors during his shot. The
  // script must still run to its end and release the hero.
  PlayLayer::withTags({gameNodeTag::ACTOR}).front()->dead();
  ASSERT_TRUE(runUntil([] { return Play::getGameCamera()->getTarget() == captain().get(); }));
  for (zaldB2Node* actor : PlayLayer::withTags({gameNodeTag::ACTOR})) actor->dead();
  ASSERT_TRUE(runUntil(isCameraOnHero));
  tick(2);
  EXPECT_TRUE(canHeroWalk(KeyCode::kRight));

  // Jumping to the room he is already in enters it anew, this time without the scene.
  jumpTo(kGreatHall);
  EXPECT_TRUE(canHeroWalk(KeyCode::kRight));
}

TEST_F(Intro, TheCaptainOrdersAloneAndKeepsTheCameraUntilItIsBackOnTheHero) {
  enterGreatHall(kNormalIntro);
  ASSERT_TRUE(runUntil([] { return Play::getGameCamera()->getTarget() == captain().get(); }));
  for (const auto& soldier : troops()) soldier->dead();
  ASSERT_TRUE(runUntil([] { return Play::getGameCamera()->isMoveToPosition(); }, 15));
  // While the camera glides back, its target is still the captain; it becomes the hero's again
  // only at the end.
  EXPECT_EQ(Play::getGameCamera()->getTarget(), captain().get());
  EXPECT_EQ(audio.count("WHOOSH Fast 03"), 3);
  EXPECT_TRUE(runUntil(isCameraOnHero));
}

TEST_F(Intro, OnEasyVeskRunsFromTheTroopsByHimselfAndIsNotHit) {
  enterGreatHall(kEasyIntro);
  // No key is pressed here: the script itself takes the hero to the guardroom, with his health
  // untouched.
  ASSERT_TRUE(runUntil([] { return zone().getCoords() == kGuardroom; }, 30));
  EXPECT_EQ(Inventory::getHp(), Inventory::getMaxHp());
  run(2);
  EXPECT_TRUE(canHeroWalk(KeyCode::kDown));
}

struct WholeIntro : Intro, testing::WithParamInterface<const char*> {};

TEST_P(WholeIntro, LeadsToTheResultWithTheKeyboardAlone) {
  // Compares addresses, not text. It works because the suite below is instantiated with these same
  // arrays.
  const bool isEasy = GetParam() == kEasyIntro;
  enterRegion(GetParam());
  ASSERT_TRUE(leaveBy(kEdgeDown));

  // Through the crates, to the chest that holds the key.
  const Vec2 behindCrates = inWorld({336, 170});
  // Down means a smaller y, so the loop ends once the hero has got past the crates, or after ten
  // swings.
  for (int swing = 0; swing < 10 && hero().getPositionY() > behindCrates.y; ++swing) {
    player.hold({KeyCode::kDown});
    run(0.4f);
    player.hold({zald::kAttackKey});
    run(0.4f);
  }
  ASSERT_TRUE(player.walkTo(inWorld({208, 64})));
  pressOnTowards(inWorld({304, 80}), 3);
  ASSERT_TRUE(gatherKeys(1));
  ASSERT_TRUE(leaveBy(kEdgeRight));

  ASSERT_TRUE(player.attackAll(gameNodeTag::ACTOR));
  ASSERT_TRUE(leaveBy(kEdgeUp));
  ASSERT_TRUE(leaveBy(kEdgeRight));

  // No attack key is pressed in this room; the test waits up to 40 seconds for its actors to be
  // gone.
  pressOnTowards(inWorld({396, 176}), 4);
  ASSERT_TRUE(runUntil([] { return tagged(gameNodeTag::ACTOR).empty(); }, 40));
  ASSERT_TRUE(gatherKeys(3));
  ASSERT_TRUE(leaveBy(kEdgeRight));

  if (isEasy) {
    // Lets go of the keys, since on easy the hero is led to the guardroom by the script. On normal
    // he has to walk out by himself.
    player.hold({});
    ASSERT_TRUE(runUntil([] { return zone().getCoords() == kGuardroom; }, 40));
  } else {
    ASSERT_TRUE(leaveBy(kEdgeDown));
  }
  ASSERT_TRUE(player.attackAll(gameNodeTag::ACTOR));
  ASSERT_TRUE(leaveBy(kEdgeDown));

  player.walkUntil(first<zaldNode>(gameNodeTag::WARP).getPosition(), [] { return !Region::running(); });
  EXPECT_TRUE(runUntil([this] { return dynamic_cast<resultScene*>(director.getRunningScene()); }));
}

INSTANTIATE_TEST_SUITE_P(BothDifficulties, WholeIntro, testing::Values(kEasyIntro, kNormalIntro));

}  // namespace
