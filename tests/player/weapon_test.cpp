/*
 * Tests weapons and sub-weapons, first by their rules and then by what they hit. The rules for
 * skills, stacks, levels and quantities are tried on items built from a few JSON members, where
 * update() is what moves the weapon's time on. Other tests take every weapon and sub-weapon from
 * the item table and let the physics run against dummies. The hero and the Inventory supply the
 * attack values, so changes to them carry through the rest of a test.
 */
#include "player/items/weapon.h"

#include <set>

#include "framework/random.h"
#include "level/objects/object.h"
#include "player/items/inventory.h"
#include "player/items/item.h"
#include "player/items/sub_weapon.h"
#include "save/region_clear_results.h"
#include "shooting_range.h"
#include "tables/item_info.h"
#include "tables/region_info.h"

namespace test {
namespace {

using testing::ElementsAre;
using testing::FloatNear;
using testing::IsEmpty;
using testing::SizeIs;
using zald::SubWeapon;
using zald::Weapon;

// The braces are added here, so callers pass only the members, and an empty string gives an empty
// object.
std::shared_ptr<const common::itemInfo> itemWith(const std::string& members, int idx = 0) {
  return std::make_shared<common::itemInfo>(
      common::itemInfo{.idx = idx, .data = Json::parse('{' + members + '}')});
}

struct Weapons : ShootingRange {
  static Weapon weaponWith(const std::string& members, int level = 0) {
    // The prefix ends in a comma, so the members must not be empty.
    return {itemWith(R"("projectile": 10, "skillProjectile": 11, )" + members), level};
  }

  // What has been fired since the last call: 'n' is a normal shot and 'S' a skill.
  static std::string fired() {
    std::string shots;
    // bullets() returns a list of its own, so removing a bullet does not disturb the loop. The
    // removal is what makes the next call see only new shots.
    for (Bullet* bullet : bullets()) {
      shots += bullet->getProjectileIdx() == 10 ? 'n' : 'S';
      bullet->removeFromParent();
    }
    return shots;
  }

  static std::string attack(Weapon& weapon) {
    weapon.generateBullet(nullptr, inWorld(kMuzzle), 0);
    return fired();
  }

  static std::string pressSkill(Weapon& weapon) {
    weapon.generateSkillBullet(nullptr, inWorld(kMuzzle), 0);
    return fired();
  }
};

TEST_F(Weapons, ARandomSkillComesFirstAndThenAtLeastEverySeventhAttack) {
  Weapon weapon = weaponWith(R"("skillUseType": 1)");
  std::string shots;
  for (int i = 0; i < 500; ++i) shots += attack(weapon);
  // One letter for each attack: a random skill replaces the normal shot and does not join it.
  EXPECT_EQ(shots.size(), 500);
  EXPECT_EQ(shots.front(), 'S');
  EXPECT_TRUE(shots.find("nnnnnnS") != std::string::npos && shots.find("SS") != std::string::npos);
  // Six normal shots in a row are the most, so the seventh attack after a skill is a skill again
  // at the latest.
  EXPECT_EQ(shots.find("nnnnnnn"), std::string::npos);
  EXPECT_NEAR(std::ranges::count(shots, 'S'), 140, 30);
  EXPECT_EQ(pressSkill(weapon), "");
}

TEST_F(Weapons, AnAutomaticSkillJoinsAttacksWhileItsStackAndCoolDownAllow) {
  Weapon weapon = weaponWith(R"("skillUseType": 3, "maxSkillStack": 2)");
  std::vector<std::string> attacks;
  for (int i = 0; i < 10; ++i) {
    attacks.push_back(attack(weapon));
    weapon.update(0.3f);
  }
  // The second skill comes after four updates, 4 * 0.3 = 1.2 seconds, while 0.9 were too few. It
  // spends the second of the two stacks, so no further wait brings a third.
  EXPECT_THAT(attacks, ElementsAre("Sn", "n", "n", "n", "Sn", "n", "n", "n", "n", "n"));
}

TEST_F(Weapons, TheSkillKeySpendsAStackUnlessTheSkillIsFree) {
  Weapon weapon = weaponWith(R"("skillUseType": 2, "maxSkillStack": 2, "stat": {"cool": [0.5]})");
  EXPECT_EQ(attack(weapon), "n");
  EXPECT_EQ(pressSkill(weapon), "S");
  // 0.4 seconds fall short of the cool-down of 0.5, and the next 0.2 complete it. After the second
  // skill the stack is empty, so even 9 seconds do not help.
  weapon.update(0.4f);
  EXPECT_EQ(pressSkill(weapon), "");
  weapon.update(0.2f);
  EXPECT_EQ(pressSkill(weapon), "S");
  weapon.update(9);
  EXPECT_EQ(pressSkill(weapon), "");

  // Type 4 needs neither a stack nor a wait, but without a skill projectile it still fires
  // nothing.
  Weapon free = weaponWith(R"("skillUseType": 4)");
  EXPECT_EQ(pressSkill(free) + pressSkill(free), "SS");
  Weapon withoutSkill(itemWith(R"("skillUseType": 4)"), 0);
  EXPECT_EQ(pressSkill(withoutSkill), "");
}

TEST_F(Weapons, SkillPointsComeOnlyFromTheWeaponsOwnSource) {
  // One hit, two attacks and three half seconds.
  for (const int source : {1, 2, 3}) {
    Weapon weapon = weaponWith(R"("skillUseType": 2, "maxSkillStack": 1, "skillPointPerStack": 9,
                                  "skillPointRegenType": )" +
                               std::to_string(source));
    // Spends the only stack first, since a weapon with a full stack gathers no points. At 9 points
    // to a stack, the 3 at most gathered here stay points.
    pressSkill(weapon);
    weapon.skillPointRegenerateWithHit();
    for (int i = 0; i < 2; ++i) attack(weapon);
    // The timer starts again from zero each time it pays out. Steps of 0.3 pass the half second at
    // 0.6, 1.2 and 1.8, so 2.1 seconds give three points and not four.
    for (int i = 0; i < 7; ++i) weapon.update(0.3f);
    EXPECT_EQ(weapon.getSkillPoint(), source);
  }
}

TEST_F(Weapons, SparePointsCarryOverUntilTheStackIsFull) {
  Weapon weapon =
      weaponWith(R"("skillUseType": 2, "maxSkillStack": 2, "skillPointPerStack": 4, "stat": {"cool": [0]})");
  // Without a cool-down, two presses in a row empty both stacks.
  pressSkill(weapon);
  pressSkill(weapon);
  const auto after = [&](unsigned points) {
    weapon.recoverySkillPoint(points);
    return std::pair(weapon.getSkillStack(), weapon.getSkillPoint());
  };
  EXPECT_EQ(after(3), std::pair(0, 3));
  // At 4 points to a stack, 3 + 3 = 6 makes one stack and leaves 2. Then 2 + 3 = 5 fills the
  // second stack, and the point left over is lost, as are all that follow.
  EXPECT_EQ(after(3), std::pair(1, 2));
  EXPECT_EQ(after(3), std::pair(2, 0));
  EXPECT_EQ(after(3), std::pair(2, 0));
}

TEST_F(Weapons, ReinforcingStopsAtTheLastLevel) {
  const std::string levels = R"("stat": {"atk": [3, 5]})";
  Weapon weapon = weaponWith(levels);
  EXPECT_TRUE(weapon.atkReinforce());
  EXPECT_FALSE(weapon.atkReinforce());
  EXPECT_EQ(weapon.getStat().atk, 5);
  EXPECT_EQ(weapon.getStat().reinforceLevel, 1);

  // A level outside the list takes the nearest end: 7 reads the last value and -1 the first. An
  // empty list gives 0.
  EXPECT_EQ(weaponWith(levels, 7).getStat().atk, 5);
  EXPECT_EQ(weaponWith(levels, -1).getStat().atk, 3);
  EXPECT_EQ(weaponWith(R"("stat": {"atk": []})").getStat().atk, 0);
}

TEST_F(Weapons, EveryOneHurtsWithItsAttackAndWithItsSkillInEveryDirection) {
  moveHeroTo(kMuzzle - Vec2{0, 10});
  for (const auto& [idx, item] : common::itemInfoTable::all()) {
    if (item->type != common::itemInfo::TYPE::WEAPON) continue;
    for (const float angle : {0.f, 90.f, 180.f, 270.f}) {
      SCOPED_TRACE(testing::Message() << "item " << idx << " at " << angle);
      zald::Inventory::pickUp(zald::Item::createWithWeaponData(Weapon::create(item, 0), {}));
      // The weapon that was replaced falls to the floor. It is removed so that the hero does not
      // pick it up during the shots.
      for (zaldNode* dropped : tagged(gameNodeTag::ITEM)) dropped->dead();
      Weapon& weapon = *zald::Inventory::getWeapon();
      const Vec2 facing = common::directionOfAngle(angle);
      Dummy& ahead = addDummy(kMuzzle + facing * 40);
      Dummy& behind = addDummy(kMuzzle - facing * 40);

      weapon.generateBullet(&hero(), inWorld(kMuzzle), angle);
      run(0.4f);
      // Checked before the skill is used, because a skill may reach behind the hero.
      EXPECT_THAT(behind.hits, IsEmpty());
      if (weapon.isSkillReady()) weapon.generateSkillBullet(&hero(), inWorld(kMuzzle), angle);
      ASSERT_TRUE(runUntil([] { return bullets().empty(); }));

      // A random skill comes with the very first attack, in place of the normal shot, so one hit
      // is enough. Any other weapon has to hit with both.
      const bool skillTookItsPlace = weapon.getSkillUseType() == Weapon::SkillUseType::kRandom;
      EXPECT_GE(ahead.hits.size(), skillTookItsPlace ? 1 : 2);
      EXPECT_THAT(ahead.hits, testing::Each(hero().getAtk()));
      ahead.dead();
      behind.dead();
      // Lets the dummies go before the next angle puts new ones in place.
      tick(2);
    }
  }
}

struct SubWeapons : ShootingRange {
  enum { kKnives = 10001, kGreatShuriken = 10012, kBomb = 10031 };

  static void use(int itemIdx, float angle = 0) {
    SubWeapon subWeapon(common::itemInfoTable::get(itemIdx), 1);
    // A new sub-weapon refuses to be used until some time has passed.
    subWeapon.update(1);
    subWeapon.generateBullet(hero().getHitAreaCenter(), angle);
  }

  SubWeapons() {
    // Throws start from the hero, so he has to stand where the dummies are placed around.
    moveHeroTo(kMuzzle);
    tick();
  }
};

TEST_F(SubWeapons, UsesAreAMomentApartAndCountEvenWhenNothingIsThrown) {
  SubWeapon subWeapon(itemWith("", 1), 5);
  // Refused, since no time has passed yet. The use after 0.25 seconds counts although the item
  // names no projectile, and the one 0.1 later comes too soon again.
  subWeapon.generateBullet({}, 0);
  EXPECT_EQ(subWeapon.getQuantity(), 5);
  subWeapon.update(0.25f);
  subWeapon.generateBullet({}, 0);
  subWeapon.update(0.1f);
  subWeapon.generateBullet({}, 0);
  EXPECT_EQ(subWeapon.getQuantity(), 4);
}

TEST_F(SubWeapons, TheQuantityIsDrawnFromItsRangeOrIsTheMinimum) {
  std::set<int> drawn;
  // Both ends belong to the range, and sixty draws make it all but certain that each of the three
  // values turns up.
  for (int i = 0; i < 60; ++i) {
    drawn.insert(SubWeapon::create(itemWith(R"("quantity_min": 2, "quantity_max": 4)"))->getQuantity());
  }
  EXPECT_THAT(drawn, ElementsAre(2, 3, 4));
  EXPECT_EQ(SubWeapon::create(itemWith(R"("quantity_min": 5, "quantity_max": 1)"))->getQuantity(), 5);
}

TEST_F(SubWeapons, TheAttackGrowsWithTheRunsBonusAndNeverFallsBelowOne) {
  using zald::AtkCalculator;
  EXPECT_EQ(AtkCalculator::calculateAtk_forSubweapon(1), 5);
  zald::Inventory::IncreaseInstantAtk(2);
  EXPECT_EQ(AtkCalculator::calculateAtk_forSubweapon(10), 17);

  // The bonus of -9 comes in through the stored result of the level before, and would take the
  // attack below the limit of 1.
  zald::RegionClearResults::add(common::RegionIdx::kLevel1, {.instantATK = -9});
  zald::Inventory::LoadRegionClearData(common::RegionIdx::kLevel2);
  EXPECT_EQ(AtkCalculator::calculateAtk_forSubweapon(10), 1);
}

TEST_F(SubWeapons, AFanSpreadsEvenlyAboutTheHerosFacing) {
  use(kGreatShuriken, 90);
  run(0.3f);
  std::vector<float> bearings;
  for (const Bullet* each : bullets())
    bearings.push_back(common::angleOfDirection(each->getPosition() - hero().getHitAreaCenter()));
  // The four fly 40 degrees apart and centred on the facing: 150 and 30 each lie 60 away from 90.
  EXPECT_THAT(bearings,
              ElementsAre(FloatNear(150, 1), FloatNear(110, 1), FloatNear(70, 1), FloatNear(30, 1)));
}

TEST_F(SubWeapons, EveryOneHurtsAnEnemyInFrontOfTheHero) {
  int count = 0;
  for (const auto& [idx, item] : common::itemInfoTable::all()) {
    if (item->type != common::itemInfo::TYPE::SUB_WEAPON) continue;
    ++count;
    moveHeroTo(kMuzzle);
    tick();
    Dummy& enemy = addDummy(kMuzzle + Vec2{36, 6});
    use(idx, 90);
    run(0.4f);
    // Takes the hero away from late explosions, and the ten seconds after it give every throw time
    // to end.
    moveHeroTo({48, 48});
    run(10);
    EXPECT_THAT(enemy.hits, testing::Not(IsEmpty())) << idx;
    EXPECT_THAT(bullets(), IsEmpty()) << idx;
    enemy.dead();
  }
  // Fixes the number tried, so that an empty table or a new item does not go unnoticed.
  EXPECT_EQ(count, 10);
}

TEST_F(SubWeapons, ABombCanBeKnockedAwayAndStillExplodesOnTime) {
  use(kBomb, 90);
  // The bomb has just been added, so it is the last child of the layer. The reference keeps it
  // alive for lifeOf() after it has left the room.
  const RefPtr bomb = dynamic_cast<zald::Object*>(zone().getPlayLayer()->getChildren().back().get());
  ASSERT_NE(bomb, nullptr);
  EXPECT_THAT(inRoom(*bomb), IsNear(kMuzzle + Vec2{10, 0}, 0.1f));
  run(0.4f);
  EXPECT_FALSE(bomb->isActiveB2Body());
  moveHeroTo(kMuzzle + Vec2{-20, 0});
  run(0.6f);

  // The bomb's body was still inactive after 0.4 seconds; after 1 it takes the blow. The hero
  // stands to its left, so it flies to the right.
  bomb->onDamage(&hero());
  run(1);
  EXPECT_GT(inRoom(*bomb).x, kMuzzle.x + 20);
  EXPECT_THAT(bullets(), IsEmpty());

  moveHeroTo(inRoom(*bomb) + Vec2{0, 24});
  const int hp = zald::Inventory::getHp();
  // 0.4 + 0.6 + 1 seconds have gone by, so the bomb goes off about 3 seconds after the throw, and
  // the blow has not started its time anew.
  EXPECT_NEAR(lifeOf(bomb.get()), 1, 0.1);
  run(0.2f);
  // At a distance of 24 the hero loses one hp to his own bomb.
  EXPECT_EQ(zald::Inventory::getHp(), hp - 1);
}

}  // namespace
}  // namespace test
