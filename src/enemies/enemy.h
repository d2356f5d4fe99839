#pragma once

#include "enemies/monster.h"

// Every regular enemy and every boss. Its record gives its look, body, numbers, loot and behaviours.
class Enemy : public Monster {
 public:
  // Null when the record or its picture is missing. The position is that of the body's centre in height;
  // `dropItemIdx` is an extra item that the loot may hold, or 0. The caller adds the enemy to a zone.
  static Enemy* create(int monsterIdx, int dropItemIdx, Vec2 position);
  static Enemy* create(Vec2 mapOrigin, const Properties& properties);
  // Creates an enemy in the current zone, which counts it.
  static Enemy* spawn(int monsterIdx, Vec2 position);

  using Monster::Monster;

  void onEnter() override;
  void onExit() override;
  bool isDead() const override { return hp <= 0 || isMarkedDead(); }
  void onDamage(zaldB2Node* attacker) override;

  // The loot drops in the next tick, and only once.
  void requestDropItem();

  float maxHp = 1;
  std::vector<int> itemIdxs;

 private:
  void initSensor(Size size);
  void onSensor() { setSensorActive(true); }
  void offSensor() { setSensorActive(false); }
  void setSensorActive(bool active);
  void setupContactDamage();

  float damageFrom(const zaldB2Node& attacker) const;
  void die(const zald::ValuePtr& killer);
  void generateItemIdxs(int dropItemIdx);
  void dropItem();

  bool isDropRequested = false;
  bool isItemDropped = false;
};
