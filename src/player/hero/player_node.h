#pragma once

#include <deque>

#include "framework/actor.h"

namespace zald {
class Item;
}

// The hero. What outlives the scene (hit points, money, weapon, bonuses) is kept by the inventory.
class playerNode : public zald::Actor {
 public:
  static constexpr int kControllerId = 1;

  // Registers him with the running play. Null when one of his records or his picture is missing.
  static playerNode* create();

  playerNode(std::shared_ptr<const common::monsterInfo> info,
             std::shared_ptr<const common::veskStatInfo> baseStats);

  // Each works one value out again from his base stats and the inventory.
  void updateAtk();
  void updateAtkSpd();
  void updateSpd();
  void updateAcc();
  void updateWeapon() { updateAtkSpd(); }

  // The three stats that the HUD shows; the weapon has no share in them.
  int getAtkStat() const { return static_cast<int>(atk); }
  int getAtkSpdStat() const { return atkSpdStat_; }
  int getMoveSpdStat() const { return moveSpdStat_; }
  // With the weapon's share.
  unsigned getAtk() const override;

  // The drift of a moving floor, which is added to his walk.
  void setupDefaultTranslate(Vec2 drift) { drift_ = drift; }
  Vec2 getDefaultTranslate() const { return drift_; }

  // In between, nothing hurts him.
  void damagedSleepOn() { damagedSleep_ = true; }
  void damagedSleepOff() { damagedSleep_ = false; }
  bool isKilled() const { return killed_; }

  void onEnter() override;
  void onDamage(zaldB2Node* attacker) override;
  void contactBegin(Node* other) override;
  // Moves the node along with the body.
  void setB2Position(Vec2 position) override;

 private:
  void touchItem(zald::Item& item);
  void schedulePickups();
  void updatePickupItem();

  std::shared_ptr<const common::veskStatInfo> baseStats_;
  int atkSpdStat_ = 0;
  int moveSpdStat_ = 0;
  Vec2 drift_;
  bool killed_ = false;
  bool damagedSleep_ = false;
  std::deque<RefPtr<zald::Item>> pickupQueue_;
};
