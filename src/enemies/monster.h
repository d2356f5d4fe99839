#pragma once

#include "framework/actor.h"

class Properties;

// What enemies and NPCs share: an actor with the stats of the save slot's difficulty.
class Monster : public zald::Actor {
 public:
  explicit Monster(const std::shared_ptr<const common::monsterInfo>& info);

  const std::shared_ptr<const common::monsterStatInfo> stat;
  float hp = 1;

 protected:
  // Null when the record, its stat row for the slot's difficulty or its picture is missing.
  template <class T>
  static T* createFromRecord(int monsterIdx) {
    const auto info = common::monsterInfoTable::get(monsterIdx);
    T* monster = info && hasStatRow(*info) ? makeNode<T>(info) : nullptr;
    return monster && monster->init(true) ? monster : nullptr;
  }
  static bool hasStatRow(const common::monsterInfo& info);

  static Vec2 placeOnMap(Vec2 origin, const Properties& properties);
  static void nameByAlias(Monster* monster, const Properties& properties);

  void initBody(const Filter& walkerBody, const Filter& walkerHit, const Filter& flyerBody,
                const Filter& flyerHit);
  // Null for a size without area.
  zaldB2Node* addSensor(Size size);
  // The last step of creation, after the behaviours have been added.
  void finishSetup();

  // Whether a behaviour ends the death, rather than the killing hit.
  bool hasCustomDeath() const;
  void showHitSpark(Vec2 position) const;
  void showDeathExplosion() const;
};
