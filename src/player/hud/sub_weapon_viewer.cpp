/*
 * Keeps a row of icons in which the order of the child nodes is the order of the slots. There is
 * no separate list: adding appends a child, removing takes the front one, and `align` then sets
 * the positions anew. Nothing but slots may therefore be added to this node.
 */
#include "player/hud/sub_weapon_viewer.h"

#include "framework/game_object_manager.h"
#include "platform/label.h"
#include "player/hud/readouts.h"
#include "player/hud/weapon_icon.h"

namespace zald::UI {
namespace {

Vec2 slotPosition(size_t slot) {
  constexpr float kPitch = 28;
  return {kPitch * slot, 0};
}

// The label is found by the tag that `add` gives it; an icon without one is left alone.
void showQuantity(const Node& icon, int quantity) {
  if (auto* label = static_cast<Label*>(icon.getChildByTag(gameNodeTag::AMOUNT_LABEL)))
    label->setString(std::to_string(quantity));
}

}  // namespace

void SubWeaponViewer::add(const std::shared_ptr<const common::itemInfo>& item, int quantity,
                          bool withEffect) {
  constexpr Color kYellow{255, 255, 0};
  constexpr Vec2 kQuantityOffset{1, -21};

  // Measured from the slot the icon is about to take. The number of children is that slot's index
  // only until the icon is added.
  const Vec2 heroOffset =
      convertToNodeSpace(Play::getPlayerWorldPosition() - slotPosition(getChildren().size()));
  Node* icon = withEffect ? weaponIcon::createForSubWeaponWithMoveEffect(item, heroOffset)
                          : weaponIcon::createForSubWeapon(item);
  // A slot without a picture still takes its place, or the row would fall out of step with the inventory.
  if (!icon) icon = makeNode<Node>();

  if (Label* label = addFigures(*icon, std::to_string(quantity), {kQuantityOffset, Anchor::kBottom})) {
    label->setTag(gameNodeTag::AMOUNT_LABEL);
    label->setColor(kYellow);
  }
  addChild(icon);
  align();
}

void SubWeaponViewer::removeFirst() {
  if (isEmpty()) return;
  removeChild(getChildren().front());
  // The others move up by one slot: the icon at x = 28 goes to 0.
  align();
}

void SubWeaponViewer::updateFirst(int quantity) {
  if (!isEmpty()) showQuantity(*getChildren().front(), quantity);
}

void SubWeaponViewer::updateLast(int quantity) {
  if (!isEmpty()) showQuantity(*getChildren().back(), quantity);
}

void SubWeaponViewer::align() {
  for (size_t slot = 0; slot < getChildren().size(); ++slot)
    getChildren()[slot]->setPosition(slotPosition(slot));
}

}  // namespace zald::UI
