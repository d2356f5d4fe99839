#pragma once

#include "framework/animation_controller.h"
#include "framework/zald_node.h"

namespace common {
struct itemInfo;
}

namespace zald::UI {

// An item's picture, centred on the node. Every creator gives null without the item or its picture.
class weaponIcon : public zaldNode, public animationController {
 public:
  using ItemPtr = std::shared_ptr<const common::itemInfo>;

  static weaponIcon* create(const ItemPtr& item) { return createNode<weaponIcon>(item); }
  static weaponIcon* createForSubWeapon(const ItemPtr& item) { return create(item); }
  // Rests at `home`, and flies back there from the point that a TRIGGER message carries.
  static weaponIcon* createForWeapon(const ItemPtr& item, Vec2 home);
  // Its picture starts that far from the node and flies in.
  static weaponIcon* createForSubWeaponWithMoveEffect(const ItemPtr& item, Vec2 startOffset);

  bool init(const ItemPtr& item);
  void change(const ItemPtr& item);

  void onEnter() override;
  void onExit() override;

 private:
  void centerView();

  ItemPtr item_;
};

// The flights of an icon to its slot.
class WeaponIconAIEngine : public FSM::Engine {
 public:
  using Engine::Engine;

  static FSM::EnginePtr createForWeaponChange(weaponIcon* icon, Vec2 home);
  static FSM::EnginePtr createForSubWeapon(weaponIcon* icon, Vec2 startOffset);
};

}  // namespace zald::UI
