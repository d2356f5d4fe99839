/*
 * Plays the hero in a running game and checks how he walks, fights, suffers, picks things up and
 * obeys scripts. Keys, hits, touches and messages go in, and the tests read his velocity,
 * animation and position along with the shared Inventory, where health, money and weapons are
 * kept. Many effects come a few ticks after their cause, so the tests let time run before they
 * look, or wait for an animation with a limit. Keys stay down until they are released, which
 * several tests use to see what he does once he is free again.
 */
#include <gmock/gmock.h>

#include "player/hero/hero_state.h"
#include "player/items/inventory.h"
#include "player/items/item.h"
#include "player/items/sub_weapon.h"
#include "player/items/weapon.h"
#include "support/played_game.h"
#include "support/test_input.h"
#include "tables/item_info.h"
#include "tables/stat_info.h"

namespace {

using namespace test;
using AI::Player::Facing;
using zald::Inventory;
using zald::Item;
namespace ani = zald::ani;
namespace ItemIdx = common::ItemIdx;

constexpr int kShuriken = 10011;

struct Hero : testing::Test, PlayedGame {
  static Facing facing() {
    auto& blackboard = hero().getEngine(playerNode::kControllerId)->blackboard();
    return static_cast<Facing>(blackboard[Key::kMoveDir].getIntValue());
  }
  static float speed() { return hero().getLinearVelocity().length(); }
  static bool showsBubble() {
    // The bubble may not exist at all, which counts as not shown.
    const Node* bubble = hero().getChildByName("ellipse");
    return bubble && bubble->isVisible();
  }
  // Returns as soon as the animation is seen, so the limit is the longest wait allowed. An
  // EXPECT_FALSE on it means that the animation did not appear once in that time.
  bool plays(ani::eIdx animation, float withinSeconds = 3 * kTick) {
    return runUntil([=] { return hero().isRunAni(animation); }, withinSeconds);
  }

  // From his left.
  static void hit(unsigned atk, int tag = gameNodeTag::ENEMY_BULLET) {
    auto* attacker = makeNode<zaldB2Node>();
    attacker->atk = atk;
    attacker->setTag(tag);
    // Standing to his left makes the knock back push him to the right, towards a larger x.
    attacker->setPosition(hero().getPosition() - Vec2{10, 0});
    attacker->attackProcess(&hero());
  }

  // Out of his reach, and ready to be picked up.
  RefPtr<Item> lay(Item* item) {
    // This reference lets a test go on asking about the item after it was picked up and left the
    // room.
    RefPtr<Item> held = item;
    item->setPosition(inWorld({50, 50}));
    item->setB2Position(inWorld({50, 50}));
    Play::addChildToPlayZone(item);
    // An item cannot be taken right after it is made, so a moment has to pass before it is handed
    // to the test.
    run(0.2f);
    return held;
  }
  RefPtr<Item> lay(int itemIdx) { return lay(Item::create(itemIdx, {}, false)); }

  // The ticks from one swing to the next while the key is held.
  int ticksPerSwing() {
    // Swings are counted by their sound, so a measurement is good only while nothing else plays
    // from that folder.
    const auto swings = [this] { return audio.count("sound/fx/"); };
    const auto untilNextSwing = [&] {
      int ticks = 0;
      // The limit of 200 ticks keeps a hero who does not swing from hanging the test.
      for (const int before = swings(); swings() == before && ticks < 200; ++ticks) tick();
      return ticks;
    };
    press(KeyCode::kSpace);
    // The wait from the key press to the first swing is not a full interval, so it is thrown away
    // and the gap after it is measured.
    untilNextSwing();
    const int ticks = untilNextSwing();
    release(KeyCode::kSpace);
    // Lets the last swing run out, so that the next measurement starts from rest.
    run(1);
    return ticks;
  }
};

TEST_F(Hero, WalksAtHisSpeedInAnyDirectionAndStopsDead) {
  enterArena();
  // A stat of 10 gives 16.3 + 81 = 97.3.
  EXPECT_FLOAT_EQ(hero().moveSpeed, hero().getMoveSpdStat() * 1.63f + 81);

  press(KeyCode::kLeft);
  run(0.6f);
  EXPECT_NEAR(hero().getLinearVelocity().x, -hero().moveSpeed, 1);
  EXPECT_TRUE(hero().isRunAni(ani::kMoveSide));
  EXPECT_LT(hero().getViewScaleX(), 0);

  press(KeyCode::kUp);
  run(0.6f);
  // Going up and left together is no faster than going left: the speed is shared between the two
  // axes instead of adding up to 1.41 times as much.
  EXPECT_NEAR(speed(), hero().moveSpeed, 1);

  // Left is still down here, so left and right cancel. He has to stop within one tick, without
  // gliding.
  release(KeyCode::kUp);
  press(KeyCode::kRight);
  tick();
  EXPECT_EQ(speed(), 0) << "opposite keys cancel";
  EXPECT_TRUE(hero().isRunAni(ani::kIdleSide));
}

TEST_F(Hero, KeepsFacingTheDirectionHeTookFirst) {
  enterArena();
  struct Step {
    KeyCode key;
    bool down;
    Facing facing;
  };
  // The older key keeps the facing while it still has an effect. When Down joins Up the two
  // cancel, and Left, pressed before Down, takes over. With Left released Down remains, and
  // letting go of the last key leaves the facing as it was.
  for (const Step& step : {Step{KeyCode::kRight, true, Facing::kRight},
                           {KeyCode::kUp, true, Facing::kRight},
                           {KeyCode::kRight, false, Facing::kUp},
                           {KeyCode::kLeft, true, Facing::kUp},
                           {KeyCode::kDown, true, Facing::kLeft},
                           {KeyCode::kUp, false, Facing::kLeft},
                           {KeyCode::kLeft, false, Facing::kDown},
                           {KeyCode::kDown, false, Facing::kDown}}) {
    step.down ? press(step.key) : release(step.key);
    tick(2);
    EXPECT_EQ(facing(), step.facing) << "key " << static_cast<int>(step.key) << " down " << step.down;
  }
}

TEST_F(Hero, DriftsOnlyWhileHeWalks) {
  enterArena();
  hero().setupDefaultTranslate({0, -30});
  run(0.5f);
  EXPECT_EQ(speed(), 0);
  press(KeyCode::kRight);
  run(1);
  EXPECT_NEAR(hero().getLinearVelocity().y, -30, 1);
}

TEST_F(Hero, SwingsOncePerAttackInterval) {
  enterArena();
  // With a weapon speed of 1 and a stat of 4 this gives 1 * (1 - 0.0612) - 0.09 = 0.8488 seconds.
  // The second deduction stops growing at a stat of 10. The stat is read at each call, so the
  // check after the increase uses the raised value.
  const auto interval = [] {
    const float stat = hero().getAtkSpdStat();
    return Inventory::getWeapon()->getStat().spd * (1 - stat * 0.0153f) - std::min(stat * 0.0225f, 0.225f);
  };
  const int slow = ticksPerSwing();
  // Swings fall on whole ticks, so the measured time may be off by about one.
  EXPECT_NEAR(slow * kTick, interval(), 1.5f * kTick);

  Inventory::IncreaseInstantAtkSpd(4);
  hero().updateAtkSpd();
  const int fast = ticksPerSwing();
  EXPECT_NEAR(fast * kTick, interval(), 1.5f * kTick);
  EXPECT_LT(fast, slow);
}

TEST_F(Hero, UsesHisWeaponsWhileWalking) {
  enterArena();
  Inventory::pickUp(lay(kShuriken));
  const int shurikens = Inventory::getSubWeapons().front()->getQuantity();
  press(KeyCode::kLeft);
  run(0.3f);

  tap(KeyCode::kA);
  tick(2);
  EXPECT_EQ(Inventory::getSubWeapons().front()->getQuantity(), shurikens - 1);
  // The shuriken leaves on the side he is walking to.
  EXPECT_LT(first(gameNodeTag::PLAYER_BULLET).getPositionX(), hero().getPositionX());

  tap(KeyCode::kS);
  tick(2);
  EXPECT_EQ(Inventory::getWeapon()->getSkillStack(), Inventory::getWeapon()->getMaxSkillStack() - 1);
  EXPECT_GT(speed(), 0);

  // Shuriken and skill let him walk on, but the swing stops him although Left is still held.
  tap(KeyCode::kSpace);
  tick();
  EXPECT_EQ(speed(), 0);
  EXPECT_TRUE(hero().isRunAni(ani::kAttackSide));
  // One comes from the skill and one from the swing; the shuriken has a different tag.
  EXPECT_EQ(tagged(gameNodeTag::PLAYER_WEAPON_BULLET).size(), 2u);
}

TEST_F(Hero, AHitBreaksHisSwingKnocksHimBackAndShieldsHimForASecond) {
  enterArena();
  const int hp = Inventory::getHp();
  const float x = hero().getPositionX();
  tap(KeyCode::kSpace);
  tick(2);

  hit(2);
  // Falls into the shield raised by the first hit, so 2 points are lost and not 4.
  hit(2);
  EXPECT_EQ(Inventory::getHp(), hp - 2);
  EXPECT_TRUE(plays(ani::kDamaged));
  EXPECT_EQ(hero().getView()->getOpacity(), 180);
  EXPECT_TRUE(plays(ani::kIdleFront, 0.25f));
  EXPECT_GT(hero().getPositionX(), x + 15);

  run(0.7f);
  // Still inside the second of shielding. A hit that is swallowed must not prolong it either, or
  // he would not be opaque again 0.15 seconds later.
  hit(2);
  EXPECT_EQ(Inventory::getHp(), hp - 2);
  run(0.15f);
  EXPECT_EQ(hero().getView()->getOpacity(), 255);

  // Attackers with these tags cost him a single point, even with an attack of 50.
  for (const int tag : {gameNodeTag::PLAYER_BULLET, gameNodeTag::OBJECT}) {
    const int before = Inventory::getHp();
    hit(50, tag);
    EXPECT_EQ(Inventory::getHp(), before - 1);
    // Outlasts the shield, or the next hit would be swallowed.
    run(1.1f);
  }
}

TEST_F(Hero, DiesEvenWhileHeldAndEndsTheRun) {
  enterArena();
  const RefPtr<Item> coin = lay(ItemIdx::kCoin);
  // The scene is asked whether it still runs after the game has left it, so it must be kept alive.
  const RefPtr<Scene> dungeon = director.getRunningScene();
  hero().send(Message::HOLD_PLAYER);
  tick();

  hit(99);
  // A dying hero is not hurt a second time, and the coin he touches stays where it is.
  hit(99);
  hero().contactBegin(coin);
  EXPECT_EQ(Inventory::getPlayerDamagedCount(), 1);
  EXPECT_TRUE(coin->isVisible());
  EXPECT_TRUE(plays(ani::kDying));
  EXPECT_FALSE(hero().isActiveB2Body());
  EXPECT_FALSE(showsBubble());
  EXPECT_TRUE(plays(ani::kDie, 3));
  // The scene has to outlast the start of the last animation by more than 1.4 seconds before the
  // run ends.
  run(1.4f);
  EXPECT_TRUE(dungeon->isRunning());
  EXPECT_TRUE(runUntil([&] { return !dungeon->isRunning(); }));
}

TEST_F(Hero, IsNotMadeWithoutHisStats) {
  enterArena();
  playerNode* const playing = Play::getPC();
  // An empty table has to be loaded over the good one, as the hero takes his stats from there. The
  // failed attempt must not replace the hero in play.
  files.assets[common::veskStatInfo::kPath] = "[]";
  common::veskStatInfoTable::clear();
  common::veskStatInfoTable::load();
  EXPECT_EQ(playerNode::create(), nullptr);
  EXPECT_EQ(Play::getPC(), playing);
}

TEST_F(Hero, StruckDownInAGateDiesOnItsOtherSide) {
  enterArenas({{}, {.coords = {11, 10}}});
  const RefPtr<Scene> dungeon = director.getRunningScene();
  hit(99);
  tick();
  // The room changes while he is already dying, and the run must still end.
  region().requestMoveNextZone({11, 10}, Zone::kStartPoint);
  EXPECT_TRUE(runUntil([&] { return !dungeon->isRunning(); }));
}

TEST_F(Hero, TakesAHeapOfItemsOneByOneInTheOrderTouched) {
  enterArena();
  const RefPtr<Item> key = lay(ItemIdx::kKey);
  const RefPtr<Item> coin = lay(ItemIdx::kCoin);
  const RefPtr<Item> justDropped = Item::create(ItemIdx::kCoin, {}, false);
  const int keys = Inventory::getKeys();
  const int money = Inventory::getMoney();

  // Touched items vanish at once but are credited one after another: the key within 0.15 seconds,
  // the coin in the next 0.1. The last coin was never laid out, so it is not ready and stays
  // visible.
  for (Item* item : {key, coin, justDropped}) hero().contactBegin(item);
  EXPECT_FALSE(coin->isVisible());
  EXPECT_TRUE(justDropped->isVisible());
  run(0.15f);
  EXPECT_EQ(Inventory::getKeys(), keys + 1);
  EXPECT_EQ(Inventory::getMoney(), money);
  run(0.1f);
  EXPECT_GT(Inventory::getMoney(), money);
}

TEST_F(Hero, PaysOnceAndOnlyWhenHeCan) {
  enterArena();
  const RefPtr<Item> offer = lay(Item::createForShop(ItemIdx::kKey, {}));
  const int price = offer->getCost();
  const int keys = Inventory::getKeys();
  // With an empty purse the touch changes nothing, and the offer can still be bought later.
  Inventory::spendMoney(Inventory::getMoney());

  hero().contactBegin(offer);
  run(0.3f);
  EXPECT_TRUE(offer->isVisible());

  // Money for two, so that paying twice for the two touches would show as 0 instead of one price
  // left.
  Inventory::equipBonusCoin(2 * price);
  hero().contactBegin(offer);
  hero().contactBegin(offer);
  run(0.5f);
  EXPECT_EQ(Inventory::getMoney(), price);
  EXPECT_EQ(Inventory::getKeys(), keys + 1);
}

TEST_F(Hero, KeepsWhatHeTouchedOnHisWayOutOfTheRoom) {
  enterArenas({{}, {.coords = {11, 10}}});
  const int keys = Inventory::getKeys();
  hero().contactBegin(lay(ItemIdx::kKey));

  // He leaves before the queue has credited the key. It must arrive anyway, and must not lie in
  // the first room when he comes back.
  region().requestMoveNextZone({11, 10}, Zone::kStartPoint);
  run(0.3f);
  EXPECT_EQ(Inventory::getKeys(), keys + 1);

  region().requestMoveNextZone({10, 10}, Zone::kStartPoint);
  run(0.3f);
  EXPECT_THAT(tagged(gameNodeTag::ITEM), testing::IsEmpty());
}

TEST_F(Hero, WalksOnThroughAGestureButCannotAttack) {
  enterArena();
  press(KeyCode::kRight);
  run(0.6f);

  hero().send(Message::BUFF_GESTURE);
  EXPECT_TRUE(plays(ani::kBuff));
  EXPECT_NEAR(speed(), hero().moveSpeed, 1);
  tap(KeyCode::kSpace);
  tick(3);
  EXPECT_THAT(tagged(gameNodeTag::PLAYER_WEAPON_BULLET), testing::IsEmpty());

  hero().send(Message::DEBUFF_GESTURE);
  EXPECT_TRUE(plays(ani::kDebuff));
  // Right was never released, so he goes straight back to walking when the gesture is over.
  EXPECT_TRUE(plays(ani::kMoveSide, 1.5f));
}

TEST_F(Hero, WhileHeldIgnoresKeysAndKnockBack) {
  enterArena();
  // The argument turns the bubble off. Holding him again without it brings the bubble out, even
  // though he is held already.
  hero().send(Message::HOLD_PLAYER, false);
  tick();
  EXPECT_FALSE(showsBubble());
  hero().send(Message::HOLD_PLAYER);
  EXPECT_TRUE(showsBubble());

  const Vec2 position = hero().getPosition();
  const int hp = Inventory::getHp();
  press(KeyCode::kUp);
  // The hit takes its point of health but does not move him.
  hit(1);
  run(0.5f);
  EXPECT_EQ(hero().getPosition(), position);
  EXPECT_EQ(Inventory::getHp(), hp - 1);

  hero().send(Message::RELEASE_PLAYER);
  // Up is still down from before, so he starts walking the moment he is let go.
  EXPECT_TRUE(plays(ani::kMoveBack, 0.1f));
  EXPECT_FALSE(showsBubble());
}

TEST_F(Hero, ActsOutAScriptsCommands) {
  enterArena();
  hero().send(Message::HOLD_PLAYER);
  tick();

  hero().send(Message::CLEANUP_GESTURE);
  // This gesture goes on until another command replaces it, whereas the surprise below ends by
  // itself after about a second.
  run(3);
  EXPECT_TRUE(hero().isRunAni(ani::kCleanup));

  hero().send(Message::SURPRISE_GESTURE);
  run(0.9f);
  EXPECT_TRUE(hero().isRunAni(ani::kSupriseFront));
  EXPECT_TRUE(plays(ani::kIdleFront, 0.2f));

  hero().send(Message::ATTACK_GESTURE);
  EXPECT_TRUE(plays(ani::kAttackFront));
  EXPECT_EQ(tagged(gameNodeTag::PLAYER_WEAPON_BULLET).size(), 1u);
  ASSERT_TRUE(runUntil([] { return !hero().isRunAni(ani::kAttackFront); }));
  // He stands still for a while after the swing: between 0.4 and 0.6 seconds pass before he is
  // idle.
  EXPECT_FALSE(plays(ani::kIdleFront, 0.4f));
  EXPECT_TRUE(plays(ani::kIdleFront, 0.2f));
}

TEST_F(Hero, WalksEachGuideChainAfreshAndStandsStillForAnUnknownOne) {
  // Chains are chosen by their index and list guide points by id: chain 0 leads over points 1 and
  // 2, chain 1 to point 3.
  enterArena({.info = {guidePoint(1, {420, 240}), guidePoint(2, {420, 340}), guidePoint(3, {320, 340})},
              .guideChains = "[[1, 2], [3]]"});
  hero().send(Message::HOLD_PLAYER);
  tick();
  const auto walk = [this](int chain) {
    // Leaves the previous chain first, so that the next one starts from its first point.
    hero().send(Message::RETURN_TO_CONTROL);
    tick();
    hero().send(Message::FOLLOW_GUIDE, chain);
  };
  const auto isAt = [](Vec2 point) { return inRoom(hero()).distance(point) < 3; };

  walk(0);
  EXPECT_TRUE(runUntil([&] { return isAt({420, 240}); }));
  EXPECT_EQ(facing(), Facing::kRight);
  run(2);
  EXPECT_TRUE(isAt({420, 340}));
  EXPECT_TRUE(hero().isRunAni(ani::kIdleBack));

  // There is no chain 7, so he stays at the end of the last one.
  walk(7);
  run(1);
  EXPECT_TRUE(isAt({420, 340}));

  walk(1);
  EXPECT_TRUE(runUntil([&] { return isAt({320, 340}); }, 1.5f));
  EXPECT_EQ(facing(), Facing::kLeft);
}

}  // namespace
