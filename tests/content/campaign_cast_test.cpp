// Everything that the tables hold is met in play.

#include <set>

#include "content/campaign.h"
#include "enemies/behaviour_id.h"
#include "level/objects/object.h"
#include "tables/item_info.h"
#include "tables/monster_info.h"
#include "tables/object_info.h"
#include "tables/projectile_info.h"

namespace {

using namespace common;
using enum objectInfo::TYPE;

// What the maps of some regions place, or have spawned.
struct Cast {
  void add(const MapObject& placed) {
    const int idx = placed.getInt("idx");
    const Json data = Json::parse(placed.getText("data"));
    // Zero stands for no loot and must stay out of the set, or it would be looked up as an item
    // later.
    if (const int loot = placed.getInt("item")) items.insert(loot);
    switch (PlacedType{placed.getInt("type")}) {
      case PlacedType::kEnemy:
      case PlacedType::kNpc: monsters.insert(idx); break;
      case PlacedType::kItem: items.insert(idx); break;
      case PlacedType::kObject: addObject(idx, data); break;
      default: break;
    }
  }

  // Kinds are recorded instead of single records, and spawners also add what they will bring in.
  // An unknown index fails here and returns before the null record is read.
  void addObject(int idx, const Json& data) {
    const auto info = objectInfoTable::get(idx);
    ASSERT_TRUE(info) << "object " << idx;
    objectKinds.insert(info->type);
    // The pair has the same order as the one canDrop() looks up: type of flag, then its index.
    if (info->type == kShopSpot) flagsOnSale.emplace(data["flagType"].asInt(), data["flagIdx"].asInt());
    if (info->type == kTriggeredObjectSpawner) {
      // What is spawned gets empty data, because the data of the map line describes the spawner.
      for (const int object : data[1].asInts()) addObject(object, {});
    } else if (info->type == kTriggeredMonsterSpawner || info->type == kDelayedMonsterSpawner) {
      // The data comes in two shapes: an array with the monsters in its second row, or an object
      // that holds them under "mon".
      for (const int monster : (data.isArray() ? data[1] : data["mon"]).asInts()) monsters.insert(monster);
    }
  }

  // Unknown monsters are passed over here; the campaign test reports them by itself.
  bool has(int behaviour) const {
    return std::ranges::any_of(monsters, [&](int idx) {
      const auto monster = monsterInfoTable::get(idx);
      return monster && std::ranges::count(monster->behaviourIds, behaviour) > 0;
    });
  }

  std::set<int> monsters;
  std::set<int> items;
  std::set<objectInfo::TYPE> objectKinds;
  std::set<std::pair<int, int>> flagsOnSale;
};

struct CampaignCast : Campaign {
  static void addRegionTo(Cast& cast) {
    for (const auto& [coords, room] : region().getZones()) {
      for (const MapObject& placed : objectsOf(*room)) cast.add(placed);
    }
  }
};

// An item needs a drop category and a condition that can be met in time: none at all, the clearing
// of a group up to 8, or a flag that some shop in the cast sells. A region-clear condition with
// flag 8 passes, while one with flag 9 would need such a shop.
bool canDrop(const itemInfo& item, const Cast& cast) {
  using enum zald::GameFlags::eProgressType;
  constexpr int kLastGroupBeforeTheEnd = 8;
  const auto& [type, flag, value] = item.dropCondition;
  return item.dropCategories.any() &&
         (type == kNoCondition || (type == kRegionClear && flag <= kLastGroupBeforeTheEnd) ||
          cast.flagsOnSale.contains({static_cast<int>(type), flag}));
}

TEST_P(CampaignCast, EveryMonsterWeaponAndKindOfObjectAppears) {
  Cast cast;
  forEachRegion([&] { addRegionTo(cast); });
  // The endings are not among the campaign's regions, so they are entered by name.
  for (const char* ending : {"01", "02", "03", "04", "05", "05_easy", "10", "11", "12"}) {
    enterRegion(std::string("world/ending") + ending + ".json");
    addRegionTo(cast);
  }
  for (const auto& [idx, projectile] : projectileInfoTable::all()) {
    // Summoned monsters stand on no map, so they have to join the cast before it is compared with
    // the table.
    for (const int monster : projectile->stat["summon"].asInts()) cast.monsters.insert(monster);
  }
  for (const int idx : cast.monsters) EXPECT_TRUE(monsterInfoTable::get(idx)) << "monster " << idx;
  for (const int idx : cast.items) EXPECT_TRUE(itemInfoTable::get(idx)) << "item " << idx;

  for (const auto& [idx, monster] : monsterInfoTable::all()) {
    const bool comesWithABoss = idx == BehaviourId::kHungryEyesBody ||
                                std::ranges::count(monster->behaviourIds, BehaviourId::kMeditatorEx);
    // Easy may be spared a tougher variant, but no way of behaving.
    const bool appears =
        GetParam() == zald::DIFFICULTY_EASY
            ? std::ranges::all_of(monster->behaviourIds, [&](int id) { return cast.has(id); })
            : cast.monsters.contains(idx);
    EXPECT_TRUE(appears || comesWithABoss || idx == monsterInfo::kHeroIdx)
        << "monster " << idx << ", " << monster->animation.base;
  }
  for (const auto& [idx, item] : itemInfoTable::all()) {
    if (item->type != itemInfo::TYPE::WEAPON && item->type != itemInfo::TYPE::SUB_WEAPON) continue;
    EXPECT_TRUE(idx == ItemIdx::kStartingWeapon || cast.items.contains(idx) || canDrop(*item, cast))
        << "item " << idx;
  }
  for (const auto& [idx, object] : objectInfoTable::all()) {
    const bool madeByCode = object->type == kBomb || idx == ObjectIdx::kScreenBlink;
    // One placed object speaks for every record of its kind.
    EXPECT_TRUE(madeByCode || cast.objectKinds.contains(object->type))
        << "object kind " << static_cast<int>(object->type);
  }
}

// Both end in the same pooled blast, each with a filter of its own.
TEST_P(CampaignCast, FlyingBombsAndSporeWalkersKeepToDifferentRegions) {
  forEachRegion([] {
    // A new cast for each region lets both behaviours occur in the campaign, as long as no single
    // region has them together.
    Cast cast;
    addRegionTo(cast);
    EXPECT_FALSE(cast.has(BehaviourId::kFlyBomb) && cast.has(BehaviourId::kSilentWalker));
  });
}

INSTANTIATE_TEST_SUITE_P(Difficulty, CampaignCast, kBothDifficulties);

}  // namespace
