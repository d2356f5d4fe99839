#pragma once

#include <memory>

#include "framework/animation_controller.h"
#include "framework/b2_node.h"

class Properties;
namespace common {
struct itemInfo;
}

namespace zald {

class SubWeapon;
class Weapon;

// Something on the floor that the hero can pick up or buy.
class Item : public zaldB2Node, public animationController {
 public:
  enum class Currency { kMoney = 0, kGems = 1 };

  // All give null for an item that has no record or no picture.
  static Item* create(int itemIdx, Vec2 position, bool withDropMotion);
  static Item* createForShop(int itemIdx, Vec2 position);
  static Item* createForMapLoad(Vec2 origin, const Properties& properties);
  // What the hero puts down keeps its reinforce level or its quantity.
  static Item* createWithWeaponData(std::shared_ptr<Weapon> weapon, Vec2 position);
  static Item* createWithSubweaponData(std::shared_ptr<SubWeapon> subWeapon, Vec2 position);

  bool init(std::shared_ptr<const common::itemInfo> info);
  void onEnter() override;

  const std::shared_ptr<const common::itemInfo>& getItemInfo() const { return info_; }
  const std::shared_ptr<Weapon>& getWeapon() const { return weapon_; }
  const std::shared_ptr<SubWeapon>& getSubWeapon() const { return subWeapon_; }

  // False for its first moment, so that what the hero puts down does not come straight back.
  bool isPickupActive() const { return pickupActive_; }
  void pickedUp();

  // 0 for anything but a shop's offer.
  int getCost() const { return cost_; }
  Currency getCurrency() const;
  // By the present state of the run.
  int calculateCost() const;
  void setupCost() { cost_ = calculateCost(); }
  void billing();

 private:
  static Item* createDefault(int itemIdx, Vec2 position, bool withDropMotion);

  void addShadow();
  void initPhysics(bool bouncesOffWalls);
  void setupWeapon(std::shared_ptr<Weapon> weapon);
  void setupSubWeapon(std::shared_ptr<SubWeapon> subWeapon);
  void addCaption(const std::string& text, float offsetX, Color color);
  void addPriceLabel();
  void activePickup() { pickupActive_ = true; }

  std::shared_ptr<const common::itemInfo> info_;
  std::shared_ptr<Weapon> weapon_;
  std::shared_ptr<SubWeapon> subWeapon_;
  bool pickupActive_ = false;
  bool paid_ = true;
  int cost_ = 0;
};

}  // namespace zald
