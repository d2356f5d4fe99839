#pragma once

#include <memory>

#include "platform/geometry.h"

struct Shot;
namespace common {
struct itemInfo;
}

namespace zald {

// A stack of throwables of one kind.
class SubWeapon {
 public:
  using ItemInfo = std::shared_ptr<const common::itemInfo>;

  // Draws the quantity from the record's range. Empty without a record.
  static std::shared_ptr<SubWeapon> create(ItemInfo item);
  SubWeapon(ItemInfo item, int quantity) : item_(std::move(item)), quantity_(quantity) {}

  // The hero uses one, unless the last use was a moment ago. The angle is degrees clockwise from up.
  void generateBullet(Vec2 position, float angleDeg);
  void update(float dt);
  void beginCool() { coolLeft_ = kCoolSeconds; }

  // A shot of the item's projectile, as strong as the hero makes it now.
  static Shot shotOf(const common::itemInfo& item, Vec2 position);

  const ItemInfo& getItemInfo() const { return item_; }
  int getQuantity() const { return quantity_; }
  void addQuantity(int quantity) { quantity_ += quantity; }

 private:
  static constexpr float kCoolSeconds = 0.2f;

  ItemInfo item_;
  int quantity_;
  float coolLeft_ = kCoolSeconds;
};

struct AtkCalculator {
  // Half the base, plus a share of the run's attack bonus; at least 1.
  static unsigned calculateAtk_forSubweapon(unsigned base);
};

}  // namespace zald
