#pragma once

#include "enemies/monster.h"

// A scripted actor. It has no loot and does no harm, but it counts among a room's enemies.
class NPC : public Monster {
 public:
  // Null when the record or its picture is missing. The caller adds the NPC to a zone.
  static NPC* create(int monsterIdx, Vec2 position);
  static NPC* create(Vec2 mapOrigin, const Properties& properties);

  using Monster::Monster;

  void onDamage(zaldB2Node* attacker) override;

 private:
  void initSensor(Size size) { addSensor(size); }
};
