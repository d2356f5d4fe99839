#pragma once

#include "framework/animation_controller.h"
#include "level/objects/contact_hooks.h"
#include "platform/tmx.h"
#include "tables/object_info.h"

// The object records that the code asks for by number.
namespace ObjectIdx {
enum : int {
  kIronChest = 1001,
  kGoldChest = 1002,
  kWoodChest = 1003,
  kScreenBlink = 4001,
  kBridgeGap = 5001
};
}

namespace zald {

class Effect;

// A piece of a room's furniture. The record's type says which: box, trap, door, switch, spawner, scenery.
// Its name is its "alias" on the map, by which triggers and scripts find it.
class Object : public WithView<ContactHookNode> {
 public:
  // Both give null when the record or its picture is missing.
  static Object* create(Vec2 position, int objectIdx, const Properties& properties = {});
  static Object* create(Vec2 mapPosition, const MapObject& placed);

  explicit Object(std::shared_ptr<const common::objectInfo> info);

  const common::objectInfo& getInfo() const { return *info_; }
  int getHp() const { return hp_; }
  // What it drops when it opens.
  const std::vector<int>& getItems() const { return items_; }

  // Hangs the effect that the record's "custom" names on the view; null when there is none.
  Effect* addCustomEffect();
  // Gives back what the hit being handled has cost.
  void refuseHit();

  void onDamage(zaldB2Node* attacker) override;
  void onEnter() override;
  void onExit() override;

 private:
  struct Kind;

  static Kind kindOf(common::objectInfo::TYPE type);

  void generateItemIdxs(const Properties& properties);
  void initPhysics(const Kind& kind);
  bool losesHitPoints() const;
  void showHitSpark(const zaldB2Node& attacker) const;

  std::shared_ptr<const common::objectInfo> info_;
  int hp_;
  std::vector<int> items_;
  bool wasRunBefore_ = false;
};

}  // namespace zald
